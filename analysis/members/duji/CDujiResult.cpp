/*
 * Resets the result and section records of an isolated footing and moves them to and from an
 * archive. The archive's own state picks the direction. A section record goes out as its counts,
 * twelve floats and then as many table entries as the counts announce, so the counts must be known
 * before any table is read. Counts above a table's capacity are cut when writing and refused when
 * reading. Clear zeroes a section record, and Initialize builds on it to set the starting values.
 */
#include "members/duji/CDujiResult.h"

#include <cfloat>
#include <new>

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CString.h"
#include "framework/CommandFunc.h"

CDujiResult::~CDujiResult() = default;

CDujiResult* CDujiResult::clone() const { return new (std::nothrow) CDujiResult(); }

void CDujiResult::Serialize(CArchive& ar) {
  // Both directions walk this one array, so its order is the file layout; moving an entry would
  // make existing files load into the wrong fields.
  float* f[] = {&m_fMxMax,     &m_fMyMax,      &m_fMxMin,        &m_fMyMin,      &m_fAsx,        &m_fAsy,
                &m_fAsxTop,    &m_fAsyTop,     &m_fVs,           &m_fPmax,       &m_fPmin,       &m_fPavg,
                &m_fZeroArea,  &m_fPunchRatio, &m_fShearRatio,   &m_fCompressRatio, &m_fPCorner[0], &m_fPCorner[1],
                &m_fPCorner[2], &m_fPCorner[3]};
  if (ar.IsStoring()) {
    ar << m_nCombKind;
    for (float* v : f) ar << *v;
  } else {
    ar >> m_nCombKind;
    for (float* v : f) ar >> *v;
  }
}

CDujiSect::CDujiSect() { Clear(); }

void CDujiSect::Clear() {
  m_nSecX = m_nSecY = m_nPunch = m_nShear = m_bCompress = 0;
  m_fAreaX = m_fAreaY = m_fWidthX = m_fWidthY = 0.0f;
  m_fAsx = m_fAsy = m_fRsx = m_fRsy = 0.0f;
  m_fAsx_top = m_fAsy_top = m_fRsx_top = m_fRsy_top = 0.0f;
  for (DujiBendRec& r : m_BendX) r = DujiBendRec{};
  for (DujiBendRec& r : m_BendY) r = DujiBendRec{};
  for (DujiPunchRec& r : m_Punch) r = DujiPunchRec{};
  for (DujiShearRec& r : m_Shear) r = DujiShearRec{};
  m_Compress = DujiCompressRec{};
}

CDujiSect::~CDujiSect() = default;

void CDujiSect::Initialize() {
  // Clear zeroes these four as well, so they are saved first and put back after it.
  const float area[4] = {m_fAreaX, m_fAreaY, m_fWidthX, m_fWidthY};
  Clear();
  m_fAreaX = area[0], m_fAreaY = area[1], m_fWidthX = area[2], m_fWidthY = area[3];
  for (DujiBendRec& r : m_BendX) r.fB = FLT_MAX;
  for (DujiBendRec& r : m_BendY) r.fB = FLT_MAX;
  for (DujiPunchRec& r : m_Punch) r.fRatio = 50.0f;
  for (DujiShearRec& r : m_Shear) r.fRatio = 50.0f;
  m_Compress.fRatio = 50.0f;
}

int DujiArchiveCount(int n, int capacity, const wchar_t* what) {
  // A count equal to the capacity passes: 10 of 10 is accepted, 11 is refused. The exception
  // leaves the function, so no caller goes on with a count that would overrun its table.
  if (n > capacity) {
    CString text;
    text.Format(L"独立基础%s记录数%d超过%d，结果文件无法读取", what, n, capacity);
    CommandFunc::RefPrint(text.GetString(), 1);
    AfxThrowInvalidArgException();
  }
  return n < 0 ? 0 : n;
}

namespace {

void Bend(CArchive& ar, DujiBendRec& r, int version) {
  if (ar.IsStoring()) {
    ar << r.fM << r.nTop << r.nComb << r.nStep << r.nSide << r.fB << r.fB0 << r.fH0 << r.fAs << r.fAsMin;
    return;
  }
  // Fields that an older file lacks keep the value they had before the call. The two limits
  // differ: version 20180312 itself has no nTop, while version 20191230 itself already has fB and
  // fAsMin.
  ar >> r.fM;
  if (version > kDujiVerBendTop) ar >> r.nTop;
  ar >> r.nComb >> r.nStep >> r.nSide;
  if (version >= kDujiVerBendWidth) ar >> r.fB;
  ar >> r.fB0 >> r.fH0 >> r.fAs;
  if (version >= kDujiVerBendWidth) ar >> r.fAsMin;
}

void Punch(CArchive& ar, DujiPunchRec& r) {
  if (ar.IsStoring())
    ar << r.nStep << r.nSide << r.nComb << r.fFl << r.fAt << r.fAb << r.fH0 << r.fRatio;
  else
    ar >> r.nStep >> r.nSide >> r.nComb >> r.fFl >> r.fAt >> r.fAb >> r.fH0 >> r.fRatio;
}

void Shear(CArchive& ar, DujiShearRec& r, int version) {
  if (ar.IsStoring()) {
    ar << r.nStep << r.nSide << r.nComb << r.fVs << r.fA0 << r.fH0 << r.fDist << r.fRatio;
    return;
  }
  ar >> r.nStep >> r.nSide >> r.nComb >> r.fVs >> r.fA0 >> r.fH0;
  // A file of version 20190620 or older goes straight from fH0 to fRatio; reading fDist there
  // would shift every later value.
  if (version > kDujiVerShearDist) ar >> r.fDist;
  ar >> r.fRatio;
}

}  // namespace

void CDujiSect::Serialize(CArchive& ar, int version) {
  float* f[] = {&m_fAreaX, &m_fAreaY, &m_fWidthX, &m_fWidthY, &m_fAsx,     &m_fAsy,
                &m_fRsx,   &m_fRsy,   &m_fAsx_top, &m_fAsy_top, &m_fRsx_top, &m_fRsy_top};
  if (ar.IsStoring()) {
    version = kDujiVerNewest;
    // Counts beyond the tables never reach the file.
    auto bounded = [](int n, int cap) { return n > cap ? cap : n; };
    // Only the upper end is cut, so an m_nPunch of -1 reaches the file as it is. m_bCompress is a
    // flag and has no table to be bounded by.
    ar << bounded(m_nSecX, kDujiMaxBendSects) << bounded(m_nSecY, kDujiMaxBendSects)
       << bounded(m_nPunch, kDujiMaxPunchSects) << bounded(m_nShear, kDujiMaxShearSects) << m_bCompress;
    for (float* v : f) ar << *v;
  } else {
    int n[5];
    for (int& v : n) ar >> v;
    // Only the exception matters here. The returned value, which turns negatives into 0, is not
    // used, so -1 survives loading. All four checks come before the members are set, so a refused
    // file leaves the old counts in place.
    DujiArchiveCount(n[0], kDujiMaxBendSects, L"x向弯矩截面");
    DujiArchiveCount(n[1], kDujiMaxBendSects, L"y向弯矩截面");
    DujiArchiveCount(n[2], kDujiMaxPunchSects, L"冲切");
    DujiArchiveCount(n[3], kDujiMaxShearSects, L"剪切");
    m_nSecX = n[0];
    m_nSecY = n[1];
    m_nPunch = n[2];
    m_nShear = n[3];
    m_bCompress = n[4];
    for (float* v : f) ar >> *v;
  }
  // When storing, a member may still exceed its table; these limits match the counts just written,
  // so a count of 12 gives 10 entries. A negative count makes the loops run zero times.
  const int nx = m_nSecX > kDujiMaxBendSects ? kDujiMaxBendSects : m_nSecX;
  const int ny = m_nSecY > kDujiMaxBendSects ? kDujiMaxBendSects : m_nSecY;
  const int np = m_nPunch > kDujiMaxPunchSects ? kDujiMaxPunchSects : m_nPunch;
  const int ns = m_nShear > kDujiMaxShearSects ? kDujiMaxShearSects : m_nShear;
  for (int i = 0; i < nx; ++i) Bend(ar, m_BendX[i], version);
  for (int i = 0; i < ny; ++i) Bend(ar, m_BendY[i], version);
  for (int i = 0; i < np; ++i) Punch(ar, m_Punch[i]);
  for (int i = 0; i < ns; ++i) Shear(ar, m_Shear[i], version);
  // The record is present only when the flag is exactly 1. On reading, the flag has already been
  // loaded above, so both directions decide alike.
  if (m_bCompress == 1) {
    DujiCompressRec& c = m_Compress;
    if (ar.IsStoring())
      ar << c.nComb << c.fFl << c.fAln << c.fAb << c.fAl << c.fRatio;
    else
      ar >> c.nComb >> c.fFl >> c.fAln >> c.fAb >> c.fAl >> c.fRatio;
  }
}
