// "dravo.result" (results and derived objects of the current model) and "jcfsb.result" (results of
// the waterproof-slab model).
#include <string>
#include <utility>
#include <vector>

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "framework/CommandFunc.h"
#include "io/AnalysisArchives.h"
#include "io/ArchiveFiles.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/laliang/CLaliang.h"
#include "members/pile/CPile.h"
#include "model/CPunchMember.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CZivPoly.h"
#include "model/CZivRoom.h"

namespace {

constexpr int kOldestResult = 20140711;
constexpr int kTieLinesAfter = 20190311;
constexpr int kStripGroupsAfter = 20161026;
constexpr int kCompressAfter = 20140823;
constexpr int kColumnFlagsAfter = 20160723;

[[noreturn]] void DoesNotFit(CArchive& ar) { AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName); }

// Count of a section; loading checks it against the bytes left (4 bytes at least per record).
int SectionCount(CArchive& ar, INT_PTR size) {
  int n = static_cast<int>(size);
  ArchiveValue(ar, n);
  if (ar.IsLoading()) {
    if (n < 0) DoesNotFit(ar);
    ar.CheckCount(static_cast<ULONGLONG>(n), 4);
  }
  return n;
}

// A section whose elements exist in the model: loading reads into every element and refuses a
// count other than the list's size (a file of another model, or zeroed counts).
template <class A, class F>
void InPlace(CArchive& ar, A& list, F record) {
  const int n = SectionCount(ar, list.GetSize());
  if (ar.IsLoading() && n != list.GetSize()) DoesNotFit(ar);
  for (int i = 0; i < n; ++i) {
    if (list[i] == nullptr) DoesNotFit(ar);
    record(*list[i]);
  }
}

// A section of derived objects: loading appends one new element per record.
template <class T, class A, class F>
void Appended(CArchive& ar, A& list, F record) {
  if (ar.IsStoring()) {
    SectionCount(ar, list.GetSize());
    for (T* e : list) record(*e, 0);
    return;
  }
  const int n = SectionCount(ar, 0);
  for (int i = 0; i < n; ++i) {
    T* e = new T();
    list.Add(e);
    record(*e, i);
  }
}

// A section of derived objects rebuilt from the file: loading sizes the list to the count.
template <class T, class A, class F>
void Rebuilt(CArchive& ar, A& list, F record) {
  if (ar.IsStoring()) {
    SectionCount(ar, list.GetSize());
    for (T* e : list) record(*e);
    return;
  }
  const int n = SectionCount(ar, 0);
  list.DeepRemoveAll();
  list.SetSize(n);
  for (int i = 0; i < n; ++i) {
    list[i] = nullptr;
    T* e = new T();
    list[i] = e;
    record(*e);
  }
}

// Record of a finite-element node, beam or plate through its own archive method; until a class has
// one, a list holding such elements is neither written nor read.
template <class T>
void FeaRecord(CArchive& ar, T& e, int version) {
  if constexpr (requires { e.Serialize(ar, version); })
    e.Serialize(ar, version);
  else
    DoesNotFit(ar);
}

// A section of finite-element records; from two runs of records up, stored side by side.
template <class A>
void FeaSection(CArchive& ar, A& list, int version) {
  const int n = static_cast<int>(list.GetSize());
  if (ar.IsLoading() || n < 2 * kRecordRun) {
    InPlace(ar, list, [&](auto& e) { FeaRecord(ar, e, version); });
    return;
  }
  SectionCount(ar, n);
  for (int i = 0; i < n; ++i)
    if (list[i] == nullptr) DoesNotFit(ar);
  StoreRecordRuns(ar, n, [&](CArchive& part, int i) { FeaRecord(part, *list[i], version); });
}

void TieBeamLine(CArchive& ar, CLaliangMacro& line) {
  ArchiveValue(ar, line.m_nNode1);
  ArchiveValue(ar, line.m_nNode2);
  line.m_arrLaliang.Serialize(ar);
}

void ResultSections(CArchive& ar, CBaseModel& m, int version) {
  InPlace(ar, m.m_aZivPoly, [&](CZivPoly& e) { e.Serialize(ar, version); });
  Appended<CZivRoom>(ar, m.m_aZivRoom, [&](CZivRoom& e, int) { e.Serialize(ar, version); });
  InPlace(ar, m.m_aRaft, [&](CRaft& e) { e.Serialize(ar, version); });
  InPlace(ar, m.m_aDais, [&](CDais& e) { e.Serialize(ar, version); });
  InPlace(ar, m.m_aDiliang, [&](CDiliang& e) { e.Serialize(ar, version); });
  InPlace(ar, m.m_aLaliang, [&](CLaliang& e) { e.Serialize(ar, version); });
  InPlace(ar, m.m_aTiaoji, [&](CTiaoji& e) { e.Serialize(ar, version); });
  InPlace(ar, m.m_aDuji, [&](CDuji& e) { e.Serialize(ar, version); });
  InPlace(ar, m.m_aPile, [&](CPile& e) { e.Serialize(ar); });
  FeaSection(ar, m.m_aFeaPoint, version);
  FeaSection(ar, m.m_aFeaBeam, version);
  FeaSection(ar, m.m_aFeaPlate, version);
  Appended<CDiliangGroup>(ar, m.m_aDiliangGroup, [&](CDiliangGroup& e, int) { e.Serialize(m, ar, version); });
  Appended<CDiliangMacro>(ar, m.m_aDiliangMacro, [&](CDiliangMacro& e, int index) {
    e.Serialize(m, ar, version);
    if (ar.IsLoading()) {
      e.m_nIndex = index;
      e.CalcuPostion(m);
    }
  });
  if (ar.IsStoring() || version > kTieLinesAfter)
    Appended<CLaliangMacro>(ar, m.m_aLaliangMacro, [&](CLaliangMacro& e, int index) {
      TieBeamLine(ar, e);
      if (ar.IsLoading()) {
        e.m_nIndex = index;
        if (e.m_arrLaliang.GetSize() > 0) e.CalcuPostion();
      }
    });
  if (ar.IsStoring() || version > kStripGroupsAfter)
    Appended<CTiaojiGroup>(ar, m.m_aTiaojiGroup, [&](CTiaojiGroup& e, int) { e.Serialize(ar); });
  Rebuilt<CColumnSlab>(ar, m.m_aColumnSlab, [&](CColumnSlab& e) { e.Serialize(m, ar, version); });
  Rebuilt<CWallSlab>(ar, m.m_aWallSlab, [&](CWallSlab& e) { e.Serialize(m, ar, version); });
  Rebuilt<CRoomSlab>(ar, m.m_aRoomSlab, [&](CRoomSlab& e) { e.Serialize(m, ar); });
  Rebuilt<CGridSlab>(ar, m.m_aGridSlab, [&](CGridSlab& e) { e.Serialize(m, ar); });
  Rebuilt<CDiliangSlab>(ar, m.m_aDiliangSlab, [&](CDiliangSlab& e) { e.Serialize(m, ar); });
  Rebuilt<CPunchMember>(ar, m.m_aPunchMember, [&](CPunchMember& e) { e.Serialize(ar, version); });
  if (ar.IsStoring() || version > kCompressAfter)
    Rebuilt<CCompressMember>(ar, m.m_aCompressMember, [&](CCompressMember& e) { e.Serialize(ar); });
  if (ar.IsStoring() || version > kColumnFlagsAfter)
    InPlace(ar, m.m_aColumn, [&](CColumn& e) { ArchiveValue(ar, e.m_bDeductPier); });
}

// The stamp of a file this code wrote: from the oldest version it reads to the one it writes.
int ReadStamp(CArchive& ar) {
  int stamp = 0;
  ar >> stamp;
  if (stamp < kOldestResult || stamp > kArchiveVersion) DoesNotFit(ar);
  return stamp;
}

}  // namespace

int SaveDravoResult() {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr) return 0;
  return StoreResultArchive(L"dravo.result", [m](CArchive& ar) {
    int stamp = kArchiveVersion;
    ar << stamp;
    ResultSections(ar, *m, kArchiveVersion);
  });
}

int LoadDravoResult() {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr) return 0;
  int read = 0;
  const int r = LoadResultArchive(L"dravo.result", [m, &read](CArchive& ar) {
    const int stamp = ReadStamp(ar);
    ResultSections(ar, *m, stamp);
    read = 1;
  });
  return r < 0 ? r : (r == 1 ? read : 0);
}

namespace {

void FsbSections(CArchive& ar, CFsbModel& f, int version) {
  InPlace(ar, f.m_aPile, [&](CPile& e) { e.Serialize(ar); });
  FeaSection(ar, f.m_aFeaPoint, version);
  FeaSection(ar, f.m_aFeaPlate, version);
  FeaSection(ar, f.m_aFeaBeam, version);
}

}  // namespace

int SaveJcfsbResult() {
  CFsbModel empty;
  CFsbModel* f = g_pFsbModel != nullptr ? g_pFsbModel : &empty;
  return StoreResultArchive(L"jcfsb.result", [f](CArchive& ar) {
    int stamp = kArchiveVersion;
    ar << stamp;
    FsbSections(ar, *f, kArchiveVersion);
  });
}

int LoadJcfsbResult() {
  CFsbModel* f = g_pFsbModel;
  if (f == nullptr) return 0;
  int read = 0;
  const int r = LoadResultArchive(L"jcfsb.result", [f, &read](CArchive& ar) {
    const int stamp = ReadStamp(ar);
    FsbSections(ar, *f, stamp);
    read = 1;
  });
  return r < 0 ? r : (r == 1 ? read : 0);
}
