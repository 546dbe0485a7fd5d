/*
 * Saves and restores two display values per plate, one result file per face, and rebuilds
 * polygons, nodes and plates from the element archive. Saving first copies the values out of the
 * plates and then writes the copy. Both loaders read the whole archive into local containers and
 * change the model only once the read has succeeded. Values are matched to plates by position
 * alone, so the plate lists must have the same order when saving and loading.
 */
#include "io/ReinforceFiles.h"

#include <utility>
#include <vector>

#include "classlib/CException.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "io/ArchiveFiles.h"
#include "session/ProjectFiles.h"
#include "kovdata/ElementArchive.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CZivPoly.h"
#include "winapi/Threads.h"

namespace {

// Writes the layout that ReadShow expects: three plates give the count 3 and then six doubles.
void StoreValues(CArchive& ar, const std::vector<std::pair<double, double>>& values) {
  ar << static_cast<int>(values.size());
  for (const auto& v : values) ar << v.first << v.second;
}

// Element i of the result belongs to plate i, and an empty slot keeps 0, 0 so that later plates do
// not shift. Each pass writes its own element of a vector sized beforehand, so the parallel loop
// needs no lock. A null list gives an empty vector.
std::vector<std::pair<double, double>> ValuesOf(const CFeaPlateArray* plates) {
  std::vector<std::pair<double, double>> out(plates != nullptr ? static_cast<std::size_t>(plates->GetSize()) : 0);
  RunParallel(static_cast<int>(out.size()), 4096, [&](int i) {
    if (const CFeaPlate* p = plates->GetAt(i)) out[static_cast<std::size_t>(i)] = {p->m_dShow[0], p->m_dShow[1]};
  });
  return out;
}

}  // namespace

const wchar_t* ReinforceFileName(int face) {
  static const wchar_t* const kNames[4] = {L"Asux.data", L"Asdx.data", L"Asuy.data", L"Asdy.data"};
  return face >= 0 && face < 4 ? kNames[face] : nullptr;
}

ReinforceValues TakeReinforceValues(const CBaseModel& model, const CFsbModel* fsb) {
  ReinforceValues v;
  v.main = ValuesOf(&model.m_aFeaPlate);
  v.slab = ValuesOf(fsb != nullptr ? &fsb->m_aFeaPlate : nullptr);
  return v;
}

ReinforceValues TakeReinforceValues() {
  return g_pCurModel != nullptr ? TakeReinforceValues(*g_pCurModel, g_pFsbModel) : ReinforceValues();
}

int SaveReinforceFile(int face) {
  if (g_pCurModel == nullptr) return 0;
  CString folder;
  GetResultPath(folder);
  return SaveReinforceFile(face, TakeReinforceValues(), folder);
}

int SaveReinforceFile(int face, const ReinforceValues& values, const CString& resultFolder) {
  const wchar_t* name = ReinforceFileName(face);
  if (name == nullptr) return 0;
  return StoreResultArchive(resultFolder, name, [&](CArchive& ar) {
    ar << kArchiveVersion;
    StoreValues(ar, values.main);
    StoreValues(ar, values.slab);
  });
}

namespace {

constexpr int kOldestElementData = 20140710;

// Replaces the contents of all three lists, so an element pointer taken before the call no longer
// refers to a member of them.
void Commit(const ElementArchiveModel& light, CZivPolyArray& polys, CFeaPointArray& nodes, CFeaPlateArray& plates,
            int fsb) {
  polys.DeepRemoveAll();
  for (const ElementArchivePoly& r : light.polys) {
    auto* z = new CZivPoly();
    for (const ElementArchivePoint& p : r.points) z->m_poly.AddVertex(gePoint2d(p.x, p.y));
    z->m_bExclude = r.mark;
    z->m_nOwner = r.region;
    z->m_bFsb = fsb;
    polys.Add(z);
  }
  nodes.DeepRemoveAll();
  for (const ElementArchivePoint& p : light.nodes) {
    auto* n = new CFeaPoint();
    n->m_pos = gePoint3d(p.x, p.y, 0.0);
    // Taken before Add, so the size equals the position the node is about to get: 0 for the first.
    n->m_nIndex = static_cast<int>(nodes.GetSize());
    n->m_bFsb = fsb;
    nodes.Add(n);
  }
  plates.DeepRemoveAll();
  for (const ElementArchivePlate& r : light.plates) {
    auto* e = new CFeaPlate();
    e->m_pt = gePoint2d(r.centre.x, r.centre.y);
    e->m_nOwner = r.owner;
    e->m_nColumn = r.column;
    for (int node : r.nodes) e->m_aNode.Add(node);
    e->m_nRegion = r.poly;
    e->m_bFsb = fsb;
    e->m_nIndex = static_cast<int>(plates.GetSize());
    plates.Add(e);
  }
}

void ReadShow(CArchive& ar, std::vector<std::pair<double, double>>& out, INT_PTR held) {
  // One record is two doubles, hence 16 bytes.
  const int n = ReadArchiveCount(ar, 16);
  // One pair per plate: fewer would leave plates with the values of another file.
  if (n != held) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
  out.resize(static_cast<std::size_t>(n));
  for (auto& v : out) {
    v.first = ReadArchiveReal(ar);
    v.second = ReadArchiveReal(ar);
  }
}

// ReadShow has already matched the number of values to the plate count, so the index stays inside
// the list. An empty slot uses up its pair, which keeps the following pairs in step.
void CommitShow(const std::vector<std::pair<double, double>>& values, CFeaPlateArray& plates) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    CFeaPlate* p = plates[static_cast<INT_PTR>(i)];
    if (p == nullptr) continue;
    p->m_dShow[0] = values[i].first;
    p->m_dShow[1] = values[i].second;
  }
}

}  // namespace

int LoadElementData() {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr) return 0;
  ElementArchiveModel main, slab;
  bool read = false;
  const int r = LoadResultArchive(L"element.data", [&](CArchive& ar) {
    if (!ReadArchiveStamp(ar, kOldestElementData, kArchiveVersion)) return;
    ReadElementArchiveModels(ar, main, slab, false);
    read = true;
  });
  if (r <= 0 || !read) return r;
  Commit(main, m->m_aZivPoly, m->m_aFeaPoint, m->m_aFeaPlate, 0);
  // The slab part of the archive is read even without a slab model and is then dropped.
  if (g_pFsbModel != nullptr) Commit(slab, g_pFsbModel->m_aZivPoly, g_pFsbModel->m_aFeaPoint, g_pFsbModel->m_aFeaPlate, 1);
  // The map call takes both models, so it comes after both have received their new lists.
  if (m->m_pBaseMap != nullptr) m->m_pBaseMap->InitMap_ZivPoly_FeaPlate(*m, g_pFsbModel);
  return 1;
}

int LoadPlateAsData(int face) {
  const wchar_t* name = ReinforceFileName(face);
  CBaseModel* m = g_pCurModel;
  if (name == nullptr || m == nullptr) return 0;
  std::vector<std::pair<double, double>> main, slab;
  bool read = false;
  const int r = LoadResultArchive(name, [&](CArchive& ar) {
    if (!ReadArchiveStamp(ar, kOldestElementData, kArchiveVersion)) return;
    ReadShow(ar, main, m->m_aFeaPlate.GetSize());
    // Without a slab model the expected count is 0, so ReadShow refuses a file that holds slab
    // pairs.
    ReadShow(ar, slab, g_pFsbModel != nullptr ? g_pFsbModel->m_aFeaPlate.GetSize() : 0);
    CheckArchiveEnd(ar);
    read = true;
  });
  if (r <= 0 || !read) return r;
  CommitShow(main, m->m_aFeaPlate);
  if (g_pFsbModel != nullptr) CommitShow(slab, g_pFsbModel->m_aFeaPlate);
  return 1;
}
