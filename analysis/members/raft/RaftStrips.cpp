#include "members/raft/RaftStrips.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "classlib/CArchive.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "members/raft/CRaft.h"
#include "members/raft/StripPlateServices.h"
#include "model/CBaseEle.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CSlabSect.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CSpatialIndex.h"
#include "model/CZivRoom.h"
#include "model/MarkArrays.h"
#include "winapi/Threads.h"

CStripPlateServices g_StripPlateServices;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTie = 1e-6;

const CFeaPlateArray& StripPlates(int bFsb) {
  static const CFeaPlateArray none;
  if (bFsb != 0) return g_pFsbModel != nullptr ? g_pFsbModel->m_aFeaPlate : none;
  return g_pCurModel != nullptr ? g_pCurModel->m_aFeaPlate : none;
}

int CodeEdition() { return g_pCurModel != nullptr ? g_pCurModel->m_nCodeType : 0; }

// Tangent direction of an arc at parameter t, rad.
double ArcDirectionAt(const geArc2d& arc, double t) {
  const double sgn = arc.IsClockwise() ? -1.0 : 1.0;
  return arc.StartAngle() + sgn * arc.Sweep() * t + sgn * kPi / 2;
}

// Plate of the list with the largest own steel area at the strip angle. Among plates of equal area
// (within 1e-6, as where the minimum governs them all) the one whose moments need the most steel, so
// that the strip takes a moment wherever its plates carry one; the first of plates equal in both.
CFeaPlate* GoverningPlate(const CIntArray& list, int bFsb, double angle, int face) {
  if (g_StripPlateServices.steelArea == nullptr) return nullptr;
  const CFeaPlateArray& plates = StripPlates(bFsb);
  const int edition = CodeEdition();
  const int n = static_cast<int>(list.GetSize());
  std::vector<double> area(static_cast<std::size_t>(n)), bending(static_cast<std::size_t>(n), 0.0);
  auto design = [&](int k) {
    CFeaPlate* p = plates.GetAt(list[k]);
    const double saved = p->m_dAngle;
    p->m_dAngle = angle;
    area[static_cast<std::size_t>(k)] = g_StripPlateServices.steelArea(*p, face, edition, &bending[static_cast<std::size_t>(k)]);
    p->m_dAngle = saved;
  };
  // The plates side by side (a design writes its own plate): not a plate listed twice, nor under an
  // edition the design switches for the time of each plate.
  std::vector<int> sorted(list.GetData(), list.GetData() + n);
  std::sort(sorted.begin(), sorted.end());
  if ((edition == 0 || edition == 1 || edition == 2) && std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end())
    RunParallel(n, 8, design);
  else
    for (int k = 0; k < n; ++k) design(k);
  CFeaPlate* best = nullptr;
  double bestArea = 0.0, bestBending = 0.0;
  for (int k = 0; k < n; ++k) {
    const double a = area[static_cast<std::size_t>(k)], b = bending[static_cast<std::size_t>(k)];
    const bool tie = best != nullptr && std::fabs(a - bestArea) <= kTie;
    if (best == nullptr || (tie ? b > bestBending + kTie : a > bestArea)) {
      bestArea = a;
      bestBending = b;
      best = plates.GetAt(list[k]);
    }
  }
  return best;
}

void PlateMoments(const CFeaPlate& p, int comb, int kind, double angle, double& a, double& b) {
  a = b = 0.0;
  if (g_StripPlateServices.moments != nullptr) g_StripPlateServices.moments(p, comb, kind, angle, a, b);
}

// Largest positive (sign 1) or most negative (sign -1) moments of the plates along and across the angle.
void Extreme(const CIntArray& list, int bFsb, double angle, int comb, int kind, int sign, double m[2]) {
  m[0] = m[1] = 0.0;
  const CFeaPlateArray& plates = StripPlates(bFsb);
  for (int i : list) {
    double v[2];
    PlateMoments(*plates.GetAt(i), comb, kind, angle, v[0], v[1]);
    for (int d = 0; d < 2; ++d) {
      if (sign > 0 && v[d] > 0.0 && v[d] > m[d] - kTie) m[d] = v[d];
      if (sign < 0 && v[d] < 0.0 && v[d] < m[d] + kTie) m[d] = v[d];
    }
  }
}

// Largest absolute plate shears of the list on the axes along and across the angle.
void ShearExtreme(const CIntArray& list, int bFsb, double angle, int comb, int kind, double m[2]) {
  m[0] = m[1] = 0.0;
  if (g_StripPlateServices.shears == nullptr) return;
  const CFeaPlateArray& plates = StripPlates(bFsb);
  for (int i : list) {
    double v[2];
    g_StripPlateServices.shears(*plates.GetAt(i), comb, kind, angle, v[0], v[1]);
    for (int d = 0; d < 2; ++d)
      if (std::fabs(v[d]) > m[d] - kTie) m[d] = std::fabs(v[d]);
  }
}

// Envelope over a combination list of a per-combination pair; the first combination stays governing
// while every value is 0, equal values within 1e-6 go to the later combination.
template <class F>
void EnvelopeOfCombs(const int* combs, int n, int sign, double m[2], int comb[2], F perComb) {
  m[0] = m[1] = 0.0;
  comb[0] = comb[1] = n > 0 ? combs[0] : -1;
  for (int k = 0; k < n; ++k) {
    double v[2];
    perComb(combs[k], v);
    for (int d = 0; d < 2; ++d) {
      const bool take = sign > 0 ? v[d] > 0.0 && v[d] > m[d] - kTie : v[d] < 0.0 && v[d] < m[d] + kTie;
      if (take) {
        m[d] = v[d];
        comb[d] = combs[k];
      }
    }
  }
}

// Design moments of two governing plates over a combination list (x from the first moment of px, y from
// the second moment of py). sign 1 keeps the largest positive, -1 the most negative, 0 the largest
// without clipping at 0.
void DesignMomentsOf(const CFeaPlate* px, const CFeaPlate* py, const CIntArray& combs, double angle, int sign,
                     double m[2], int comb[2]) {
  m[0] = m[1] = 0.0;
  comb[0] = comb[1] = combs.GetSize() > 0 ? combs[0] : -1;
  const CFeaPlate* plate[2] = {px, py};
  for (int c : combs) {
    for (int d = 0; d < 2; ++d) {
      if (plate[d] == nullptr) continue;
      double v[2];
      PlateMoments(*plate[d], c, 1, angle, v[0], v[1]);
      const double x = v[d];
      bool take = false;
      if (sign > 0) take = x > 0.0 && x > m[d] - kTie;
      else if (sign < 0) take = x < 0.0 && x < m[d] + kTie;
      else take = x > m[d] - kTie;
      if (take) {
        m[d] = x;
        comb[d] = c;
      }
    }
  }
}

void SerializeHead(CArchive& ar, int& bFsb, int& nId, int& nMainRaft, int& nSubRaft, int& member, double& thick) {
  if (ar.IsStoring())
    ar << bFsb << nId << nMainRaft << nSubRaft << member << thick;
  else
    ar >> bFsb >> nId >> nMainRaft >> nSubRaft >> member >> thick;
}

void SerializeFlag(CArchive& ar, unsigned short& flag, int version) {
  if (ar.IsStoring())
    ar << flag;
  else if (version > 20151026)
    ar >> flag;
  else
    flag = 0;
}

// Four crack moments per reference combination, reference-combination major.
void SerializeCrack4(CArchive& ar, float m[4][2]) {
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 4; ++i) {
      if (ar.IsStoring())
        ar << m[i][k];
      else
        ar >> m[i][k];
    }
}

}  // namespace

double AxisDirectionAt(const CBaseEle& member, double t) {
  return member.m_bArc != 0 ? ArcDirectionAt(member.m_arc, t) : member.m_line.Direction1();
}

const CFeaPlateArray& StripPlateList(int bFsb) { return StripPlates(bFsb); }

CFeaPlate* FindGoverningPlateOf(const CIntArray& plates, int bFsb, double angle, int face) {
  return GoverningPlate(plates, bFsb, angle, face);
}

void StripPlateMoments(const CFeaPlate& plate, int comb, int kind, double angle, double& along, double& across) {
  PlateMoments(plate, comb, kind, angle, along, across);
}

std::vector<int> SharedPlateWaves(const std::vector<StripPlateLists>& strips, INT_PTR mainPlates, INT_PTR fsbPlates) {
  const INT_PTR counts[2] = {mainPlates, fsbPlates};
  std::vector<int> last[2] = {std::vector<int>(static_cast<std::size_t>(std::max<INT_PTR>(mainPlates, 0)), -1),
                              std::vector<int>(static_cast<std::size_t>(std::max<INT_PTR>(fsbPlates, 0)), -1)};
  std::vector<int> wave(strips.size(), -1);
  for (std::size_t i = 0; i < strips.size(); ++i) {
    const StripPlateLists& s = strips[i];
    if (!s.present) continue;
    const int model = s.model != 0 ? 1 : 0;
    std::vector<int>& at = last[model];
    int w = 0;
    for (const CIntArray* list : s.lists)
      for (const int p : *list) {
        if (p < 0 || p >= counts[model]) return {};
        w = std::max(w, at[static_cast<std::size_t>(p)] + 1);
      }
    for (const CIntArray* list : s.lists)
      for (const int p : *list) at[static_cast<std::size_t>(p)] = w;
    wave[i] = w;
  }
  return wave;
}

namespace {

// Whether a plate of a strip of the raft and sub-raft belongs to another member: a cap, a footing, a
// column, another raft or sub-raft.
bool IsForeignPlate(const CFeaPlate& p, int mainRaft, int subRaft) {
  const auto isCapOrFooting = [](int code) {
    if (g_pCurModel == nullptr) return false;
    if (code >= 10000 && code < 20000) return code - 10000 < g_pCurModel->m_aDais.GetSize();
    if (code >= 20000 && code < 30000) return code - 20000 < g_pCurModel->m_aDuji.GetSize();
    return false;
  };
  return isCapOrFooting(p.m_nOwner) || isCapOrFooting(p.m_nEmbed) || p.m_nColumn >= 0 || p.GetRaftIndex() != mainRaft ||
         p.m_nEmbed != subRaft;
}

}  // namespace

void RemoveForeignPlatesOf(CIntArray& plates, int bFsb, int mainRaft, int subRaft) {
  const CFeaPlateArray& all = StripPlates(bFsb);
  // The plates kept move up in their order, in one pass.
  INT_PTR kept = 0;
  for (INT_PTR i = 0; i < plates.GetSize(); ++i) {
    if (IsForeignPlate(*all.GetAt(plates[i]), mainRaft, subRaft)) continue;
    plates[kept++] = plates[i];
  }
  plates.SetSize(kept);
}

double SupportMomentFactor(double d, double reach, double f) {
  if (d < 10.0) return f;
  if (d > reach) return 1.0;
  if (reach <= 10.0) return f;
  const double r = (d - reach) / (10.0 - reach);
  return r * f + (1.0 - r);
}

double ColumnFactorReach(double halfSumOfSides, double thickUnder) {
  return std::min(halfSumOfSides + 1000.0, thickUnder / 2 + halfSumOfSides);
}

int HasRfGradeOf(const CIntArray& plates, int bFsb, int h4Only) {
  const CFeaPlateArray& all = StripPlates(bFsb);
  for (int i : plates) {
    const int g = all.GetAt(i)->m_nRfGrade;
    if (h4Only != 0 ? (g == 1 || g == 2) : g != 0) return 1;
  }
  return 0;
}

int IsOverReinforcedOf(CSlabSect* const* sect) {
  for (int i = 0; i < 2; ++i) {
    const CSlabSect& s = *sect[i];
    for (float r : {s.fRsMinU, s.fRsCalU, s.fRsMinD, s.fRsCalD})
      if (r > 0.04f) return 1;
  }
  return 0;
}

// ---- column strip ----

CColumnSlab::CColumnSlab() {
  for (CSlabSect*& p : pSect) p = new CSlabSect();
}

CColumnSlab::~CColumnSlab() {
  for (CSlabSect*& p : pSect) {
    delete p;
    p = nullptr;
  }
}

double CColumnSlab::GetThick() { return AddStripThickness(dThick, nMainRaft, nSubRaft); }

void CColumnSlab::Serialize(CArchive& ar, int version) {
  SerializeHead(ar, bFsb, nId, nMainRaft, nSubRaft, nColumn, dThick);
  SerializeFlag(ar, nFlag, version);
  for (CSlabSect* s : pSect) s->Serialize(ar);
  arrPlate.Serialize(ar);
  for (int k = 0; k < 2; ++k)
    for (int d = 0; d < 2; ++d) {
      if (ar.IsStoring())
        ar << fCrackM[d][k];
      else
        ar >> fCrackM[d][k];
    }
  if (ar.IsLoading() && g_pCurModel != nullptr) g_pCurModel->m_aColumn.GetAt(nColumn)->m_nColumnSlab = nId;
}

double CColumnSlab::GetAngle() const {
  if (g_pCurModel == nullptr || nColumn < 0 || nColumn >= g_pCurModel->m_aColumn.GetSize()) return 0.0;
  return g_pCurModel->m_aColumn.GetAt(nColumn)->m_dAng;
}

CFeaPlate* CColumnSlab::FindGoverningPlate(int face) { return GoverningPlate(arrPlate, bFsb, GetAngle(), face); }
int CColumnSlab::HasRfGrade() const { return HasRfGradeOf(arrPlate, bFsb, 0); }
int CColumnSlab::HasRfGradeH4() const { return HasRfGradeOf(arrPlate, bFsb, 1); }

void CColumnSlab::GetMaxMoment(double& x, double& y, int comb, int kind) const {
  double m[2];
  Extreme(arrPlate, bFsb, GetAngle(), comb, kind, 1, m);
  x = m[0];
  y = m[1];
}

void CColumnSlab::GetMaxMomentOfCombs(double& x, double& y, int& combX, int& combY, const int* combs, int n) const {
  double m[2];
  int c[2];
  EnvelopeOfCombs(combs, n, 1, m, c, [&](int comb, double v[2]) { GetMaxMoment(v[0], v[1], comb, 1); });
  x = m[0];
  y = m[1];
  combX = c[0];
  combY = c[1];
}

void CColumnSlab::GetMaxShear(double& x, double& y, int comb, int kind) const {
  double m[2];
  ShearExtreme(arrPlate, bFsb, GetAngle(), comb, kind, m);
  x = m[0];
  y = m[1];
}

void CColumnSlab::GetMaxShearOfCombs(double& x, double& y, int& combX, int& combY, const int* combs, int n) const {
  double m[2];
  int c[2];
  EnvelopeOfCombs(combs, n, 1, m, c, [&](int comb, double v[2]) { GetMaxShear(v[0], v[1], comb, 1); });
  x = m[0];
  y = m[1];
  combX = c[0];
  combY = c[1];
}

void CColumnSlab::GetDesignMoments(const CFeaPlate* px, const CFeaPlate* py, const CIntArray& combs, double& mx,
                                   double& my, int& combX, int& combY) const {
  double m[2];
  int c[2];
  DesignMomentsOf(px, py, combs, GetAngle(), 0, m, c);
  mx = m[0];
  my = m[1];
  combX = c[0];
  combY = c[1];
}

// ---- wall strip ----

CWallSlab::CWallSlab() : pSect(new CSlabSect()) {}

CWallSlab::~CWallSlab() {
  delete pSect;
  pSect = nullptr;
}

double CWallSlab::GetThick() { return AddStripThickness(dThick, nMainRaft, nSubRaft); }

void CWallSlab::Serialize(CArchive& ar, int version) {
  SerializeHead(ar, bFsb, nId, nMainRaft, nSubRaft, nWall, dThick);
  SerializeFlag(ar, nFlag, version);
  pSect->Serialize(ar);
  arrPlate.Serialize(ar);
  for (float& m : fCrackM) {
    if (ar.IsStoring())
      ar << m;
    else
      ar >> m;
  }
  if (ar.IsLoading() && g_pCurModel != nullptr) g_pCurModel->m_aShearWall.GetAt(nWall)->m_nWallSlab = nId;
}

double CWallSlab::GetAngle() const {
  if (g_pCurModel == nullptr || nWall < 0 || nWall >= g_pCurModel->m_aShearWall.GetSize()) return kPi / 2;
  const CShearWall* w = g_pCurModel->m_aShearWall.GetAt(nWall);
  const double dir = w->m_bArc != 0 ? ArcDirectionAt(w->m_arc, 0.5) : w->m_line.Direction1();
  return dir + kPi / 2;
}

CFeaPlate* CWallSlab::FindGoverningPlate() { return GoverningPlate(arrPlate, bFsb, GetAngle(), 1); }
void CWallSlab::RemoveForeignPlates() { RemoveForeignPlatesOf(arrPlate, bFsb, nMainRaft, nSubRaft); }
int CWallSlab::HasRfGrade() const { return HasRfGradeOf(arrPlate, bFsb, 0); }
int CWallSlab::HasRfGradeH4() const { return HasRfGradeOf(arrPlate, bFsb, 1); }

void CWallSlab::GetMaxMoment(double& m, int comb, int kind) const {
  double v[2];
  Extreme(arrPlate, bFsb, GetAngle(), comb, kind, 1, v);
  m = v[0];
}

void CWallSlab::GetMaxMomentOfCombs(double& m, int& comb, const int* combs, int n) const {
  double v[2];
  int c[2];
  EnvelopeOfCombs(combs, n, 1, v, c, [&](int k, double out[2]) {
    GetMaxMoment(out[0], k, 1);
    out[1] = 0.0;
  });
  m = v[0];
  comb = c[0];
}

void CWallSlab::GetMaxShear(double& v, int comb, int kind) const {
  double m[2];
  ShearExtreme(arrPlate, bFsb, GetAngle(), comb, kind, m);
  v = m[0];
}

void CWallSlab::GetMaxShearOfCombs(double& v, int& comb, const int* combs, int n) const {
  double m[2];
  int c[2];
  EnvelopeOfCombs(combs, n, 1, m, c, [&](int k, double out[2]) {
    GetMaxShear(out[0], k, 1);
    out[1] = 0.0;
  });
  v = m[0];
  comb = c[0];
}

void CWallSlab::GetDesignMoment(const CFeaPlate* plate, const CIntArray& combs, double& m, int& comb) const {
  double v[2];
  int c[2];
  DesignMomentsOf(plate, nullptr, combs, GetAngle(), 1, v, c);
  m = v[0];
  comb = v[0] > 0.0 ? c[0] : -1;
}

// ---- grid strip ----

CGridSlab::CGridSlab() {
  for (CSlabSect*& p : pSect) p = new CSlabSect();
}

CGridSlab::~CGridSlab() {
  for (CSlabSect*& p : pSect) {
    delete p;
    p = nullptr;
  }
}

double CGridSlab::GetThick() { return AddStripThickness(dThick, nMainRaft, nSubRaft); }

void CGridSlab::Serialize(CArchive& ar) {
  SerializeHead(ar, bFsb, nId, nMainRaft, nSubRaft, nZivLine, dThick);
  for (CSlabSect* s : pSect) s->Serialize(ar);
  arrPlate.Serialize(ar);
  SerializeCrack4(ar, fCrackM);
  if (ar.IsLoading() && g_pCurModel != nullptr) g_pCurModel->m_aZivLine.GetAt(nZivLine)->SetGridSlab(nId);
}

double CGridSlab::GetAngle() const {
  if (g_pCurModel == nullptr || nZivLine < 0 || nZivLine >= g_pCurModel->m_aZivLine.GetSize()) return 0.0;
  const CZivLine* l = g_pCurModel->m_aZivLine.GetAt(nZivLine);
  return l->IsArcGrid() ? ArcDirectionAt(l->GetArc2d(), 0.5) : l->GetLine2d().Direction1();
}

CFeaPlate* CGridSlab::FindGoverningPlate(int face) { return GoverningPlate(arrPlate, bFsb, GetAngle(), face); }

void CGridSlab::RemoveForeignPlates() { RemoveForeignPlatesOf(arrPlate, bFsb, nMainRaft, nSubRaft); }

int CGridSlab::IsOverReinforced() const { return IsOverReinforcedOf(pSect); }

void CGridSlab::GetMaxMoment(double m[2], int comb, int kind) const { Extreme(arrPlate, bFsb, GetAngle(), comb, kind, 1, m); }
void CGridSlab::GetMinMoment(double m[2], int comb, int kind) const { Extreme(arrPlate, bFsb, GetAngle(), comb, kind, -1, m); }

void CGridSlab::GetMaxMomentOfCombs(double m[2], int comb[2], const int* combs, int n) const {
  EnvelopeOfCombs(combs, n, 1, m, comb, [&](int k, double v[2]) { GetMaxMoment(v, k, 1); });
}

void CGridSlab::GetMinMomentOfCombs(double m[2], int comb[2], const int* combs, int n) const {
  EnvelopeOfCombs(combs, n, -1, m, comb, [&](int k, double v[2]) { GetMinMoment(v, k, 1); });
}

void CGridSlab::GetDesignMomentsTop(const CFeaPlate* px, const CFeaPlate* py, const CIntArray& combs, double m[2],
                                    int comb[2]) const {
  DesignMomentsOf(px, py, combs, GetAngle(), -1, m, comb);
}

void CGridSlab::GetDesignMomentsBottom(const CFeaPlate* px, const CFeaPlate* py, const CIntArray& combs, double m[2],
                                       int comb[2]) const {
  DesignMomentsOf(px, py, combs, GetAngle(), 1, m, comb);
}

// ---- room strip ----

CRoomSlab::CRoomSlab() {
  for (CSlabSect*& p : pSect) p = new CSlabSect();
}

CRoomSlab::~CRoomSlab() {
  for (CSlabSect*& p : pSect) {
    delete p;
    p = nullptr;
  }
}

double CRoomSlab::GetThick() { return AddStripThickness(dThick, nMainRaft, nSubRaft); }

void CRoomSlab::Serialize(CArchive& ar) {
  SerializeHead(ar, bFsb, nId, nMainRaft, nSubRaft, nRoom, dThick);
  for (CSlabSect* s : pSect) s->Serialize(ar);
  arrPlate.Serialize(ar);
  arrPlateAll.Serialize(ar);
  SerializeCrack4(ar, fCrackM);
  if (ar.IsLoading() && g_pCurModel != nullptr) g_pCurModel->m_aZivRoom.GetAt(nRoom)->m_nRoomSlab = nId;
}

double CRoomSlab::GetAngle() const {
  if (g_pCurModel == nullptr || nRoom < 0 || nRoom >= g_pCurModel->m_aZivRoom.GetSize()) return 0.0;
  return g_pCurModel->m_aZivRoom.GetAt(nRoom)->m_dAng;
}

CFeaPlate* CRoomSlab::FindGoverningPlate(int face) { return GoverningPlate(arrPlate, bFsb, GetAngle(), face); }
CFeaPlate* CRoomSlab::FindGoverningPlateAll(int face) { return GoverningPlate(arrPlateAll, bFsb, GetAngle(), face); }
void CRoomSlab::FindPlates() {
  StripPlateSearch found;
  SearchPlates(found);
  TakePlates(found);
}

void CRoomSlab::SearchPlates(StripPlateSearch& found) const {
  if (g_pCurModel == nullptr || g_pCurModel->m_pSpatialIndex == nullptr) return;
  const CZivRoom* room = g_pCurModel->m_aZivRoom.GetAt(nRoom);
  std::vector<CFeaPlate*> plates;
  g_pCurModel->m_pSpatialIndex->QueryPlatesInPolygon(room->m_poly, bFsb, plates);
  found.found = true;
  for (const CFeaPlate* p : plates) found.plates.Add(p->m_nIndex);
}

void CRoomSlab::TakePlates(StripPlateSearch& found) {
  if (!found.found) return;
  int* marks = bFsb != 0 ? g_pFsbModelPlateMarks : g_pFeaPlateMarks;
  const INT_PTR count = StripPlates(bFsb).GetSize();
  for (const int p : found.plates) {
    arrPlateAll.Add(p);
    if (marks != nullptr && p >= 0 && p < count) {
      if (marks[p] != 0) continue;
      marks[p] = 1;
    }
    arrPlate.Add(p);
  }
}

void CRoomSlab::RemoveForeignPlates() {
  RemoveForeignPlatesOf(arrPlate, bFsb, nMainRaft, nSubRaft);
  RemoveForeignPlatesOf(arrPlateAll, bFsb, nMainRaft, nSubRaft);
}

void CRoomSlab::SearchOwnPlates(StripPlateSearch& found) const {
  SearchPlates(found);
  const CFeaPlateArray& all = StripPlates(bFsb);
  found.own.resize(static_cast<size_t>(found.plates.GetSize()));
  for (INT_PTR i = 0; i < found.plates.GetSize(); ++i)
    found.own[static_cast<size_t>(i)] = IsForeignPlate(*all.GetAt(found.plates[i]), nMainRaft, nSubRaft) ? 0 : 1;
}

void CRoomSlab::TakeOwnPlates(StripPlateSearch& found) {
  if (!found.found) return;
  int* marks = bFsb != 0 ? g_pFsbModelPlateMarks : g_pFeaPlateMarks;
  const INT_PTR count = StripPlates(bFsb).GetSize();
  for (INT_PTR i = 0; i < found.plates.GetSize(); ++i) {
    const int p = found.plates[i];
    const bool own = found.own[static_cast<size_t>(i)] != 0;
    if (own) arrPlateAll.Add(p);
    if (marks != nullptr && p >= 0 && p < count) {
      if (marks[p] != 0) continue;
      marks[p] = 1;
    }
    if (own) arrPlate.Add(p);
  }
}

int CRoomSlab::HasRfGrade() const { return HasRfGradeOf(arrPlate, bFsb, 0); }
int CRoomSlab::HasRfGradeH4() const { return HasRfGradeOf(arrPlate, bFsb, 1); }
int CRoomSlab::HasRfGradeAll() const { return HasRfGradeOf(arrPlateAll, bFsb, 0); }
int CRoomSlab::HasRfGradeH4All() const { return HasRfGradeOf(arrPlateAll, bFsb, 1); }

int CRoomSlab::IsOverReinforced() const { return IsOverReinforcedOf(pSect); }

void CRoomSlab::GetMaxMoment(double& x, double& y, int comb, int kind) const {
  double m[2];
  Extreme(arrPlate, bFsb, GetAngle(), comb, kind, 1, m);
  x = m[0];
  y = m[1];
}

void CRoomSlab::GetMinMoment(double& x, double& y, int comb, int kind) const {
  double m[2];
  Extreme(arrPlate, bFsb, GetAngle(), comb, kind, -1, m);
  x = m[0];
  y = m[1];
}

void CRoomSlab::GetMaxShear(double& x, double& y, int comb, int kind) const {
  double m[2];
  ShearExtreme(arrPlate, bFsb, GetAngle(), comb, kind, m);
  x = m[0];
  y = m[1];
}

void CRoomSlab::GetMaxShearOfCombs(double m[2], int comb[2], const int* combs, int n) const {
  EnvelopeOfCombs(combs, n, 1, m, comb, [&](int k, double v[2]) { GetMaxShear(v[0], v[1], k, 1); });
}

void CRoomSlab::GetMaxMomentOfCombs(double m[2], int comb[2], const int* combs, int n) const {
  EnvelopeOfCombs(combs, n, 1, m, comb, [&](int k, double v[2]) { GetMaxMoment(v[0], v[1], k, 1); });
}

void CRoomSlab::GetMinMomentOfCombs(double m[2], int comb[2], const int* combs, int n) const {
  EnvelopeOfCombs(combs, n, -1, m, comb, [&](int k, double v[2]) { GetMinMoment(v[0], v[1], k, 1); });
}

void CRoomSlab::GetDesignMomentsTop(const CFeaPlate* px, const CFeaPlate* py, const CIntArray& combs, double m[2],
                                    int comb[2]) const {
  DesignMomentsOf(px, py, combs, GetAngle(), -1, m, comb);
}

void CRoomSlab::GetDesignMomentsBottom(const CFeaPlate* px, const CFeaPlate* py, const CIntArray& combs, double m[2],
                                       int comb[2]) const {
  DesignMomentsOf(px, py, combs, GetAngle(), 1, m, comb);
}
