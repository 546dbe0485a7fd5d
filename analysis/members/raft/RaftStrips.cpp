// Raft strips: their plates, governing plates, moments and shears at the strip angle, and their archive
// records; what they read comes with the strip models the caller gives.
#include "members/raft/RaftStrips.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "classlib/CArchive.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "members/raft/CRaft.h"
#include "model/StripPlateServices.h"
#include "model/CBaseEle.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CSlabSect.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CSpatialIndex.h"
#include "model/CZivRoom.h"
#include "winapi/Threads.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// The tolerance is absolute, and the same value serves steel areas, moments and shears. A
// comparison with "> m - kTie" lets a later value within 1e-6 replace the current one, so the kept
// extreme can drop by up to that much.
constexpr double kTie = 1e-6;

// Strip plate lists hold indices into the list returned here, so bFsb must be the one the indices
// were collected with. A missing fsb model gives an empty list that outlives the call, which lets
// callers keep the reference.
const CFeaPlateArray& StripPlates(const StripModels& in, int bFsb) {
  static const CFeaPlateArray none;
  if (bFsb != 0) return in.fsb != nullptr ? in.fsb->m_aFeaPlate : none;
  return in.model.m_aFeaPlate;
}

// Plate marks of the strip's model; null when the caller gave none.
int* PlateMarks(const StripModels& in, int bFsb) { return bFsb != 0 ? in.fsbPlateMarks : in.plateMarks; }

// Tangent direction of an arc at parameter t, rad.
double ArcDirectionAt(const geArc2d& arc, double t) {
  // A clockwise arc runs its sweep backwards and its tangent lies a quarter turn behind the
  // radius. With start 0, sweep pi/2 and t = 0.5 the result is pi/4 + pi/2 = 3pi/4
  // counterclockwise and -3pi/4 clockwise. The angle is not brought back into a fixed range.
  const double sgn = arc.IsClockwise() ? -1.0 : 1.0;
  return arc.StartAngle() + sgn * arc.Sweep() * t + sgn * kPi / 2;
}

// Plate of the list with the largest own steel area at the strip angle. Among plates of equal area
// (within 1e-6, as where the minimum governs them all) the one whose moments need the most steel, so
// that the strip takes a moment wherever its plates carry one; the first of plates equal in both.
CFeaPlate* GoverningPlate(const StripModels& in, const CCombKindLists& combs, const CIntArray& list, int bFsb, double angle,
                          int face) {
  // Without the steel area service no plate can be ranked, so the caller gets null, the same
  // answer as for an empty list.
  const auto steelArea = in.services.steelArea;
  if (steelArea == nullptr) return nullptr;
  const CFeaPlateArray& plates = StripPlates(in, bFsb);
  const FeaModels models = StripFeaModels(in);
  const int edition = in.model.m_nCodeType;
  const int n = static_cast<int>(list.GetSize());
  // Results are kept by list position: each design writes only its own two elements, and the
  // choice below runs in list order, so it does not depend on which plate finishes first.
  std::vector<double> area(static_cast<std::size_t>(n)), bending(static_cast<std::size_t>(n), 0.0);
  auto design = [&](int k) {
    CFeaPlate* p = plates.GetAt(list[k]);
    // The plate carries the angle into the design, so the strip angle is lent to it and its own
    // angle put back afterwards. The plate is therefore written during the call, and two strips
    // that share a plate must not be designed at the same time.
    const double saved = p->m_dAngle;
    p->m_dAngle = angle;
    area[static_cast<std::size_t>(k)] = steelArea(models, combs, *p, face, edition, &bending[static_cast<std::size_t>(k)]);
    p->m_dAngle = saved;
  };
  // The plates side by side (a design writes its own plate): not a plate listed twice, nor under an
  // edition the design switches for the time of each plate.
  std::vector<int> sorted(list.GetData(), list.GetData() + n);
  // Only a copy is sorted, because the order of the list decides ties. A plate listed twice would
  // let one task save the strip angle lent by the other as the plate's own angle and leave it
  // there.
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
    // The first plate is taken whatever its area, so a list of plates that need no steel still
    // yields one. With areas 500, 500, 480 and bending 10, 12, 30 the second plate wins: it ties
    // on area and needs more for bending, while the third is out on area.
    if (best == nullptr || (tie ? b > bestBending + kTie : a > bestArea)) {
      bestArea = a;
      bestBending = b;
      best = plates.GetAt(list[k]);
    }
  }
  return best;
}

// Both results are set to 0 first, so a caller without a moment service reads zero moments, not
// unset values.
void PlateMoments(const StripModels& in, const CFeaPlate& p, int comb, int kind, double angle, double& a, double& b) {
  a = b = 0.0;
  if (in.services.moments != nullptr) in.services.moments(StripFeaModels(in), p, comb, kind, angle, a, b);
}

// Largest positive (sign 1) or most negative (sign -1) moments of the plates along and across the angle.
void Extreme(const StripModels& in, const CIntArray& list, int bFsb, double angle, int comb, int kind, int sign,
             double m[2]) {
  // Starting from 0 clips the result: plates with -5, 3 and 8 give 8 for sign 1 and -5 for sign
  // -1, and plates with only positive moments give 0 for sign -1. The two axes are searched
  // separately and may come from different plates.
  m[0] = m[1] = 0.0;
  const CFeaPlateArray& plates = StripPlates(in, bFsb);
  for (int i : list) {
    double v[2];
    PlateMoments(in, *plates.GetAt(i), comb, kind, angle, v[0], v[1]);
    for (int d = 0; d < 2; ++d) {
      // The test against 0 is needed beside the tolerance, since m - kTie is below 0 at the start
      // and would let a tiny negative value through.
      if (sign > 0 && v[d] > 0.0 && v[d] > m[d] - kTie) m[d] = v[d];
      if (sign < 0 && v[d] < 0.0 && v[d] < m[d] + kTie) m[d] = v[d];
    }
  }
}

// Largest absolute plate shears of the list on the axes along and across the angle.
void ShearExtreme(const StripModels& in, const CIntArray& list, int bFsb, double angle, int comb, int kind,
                  double m[2]) {
  // The sign of the shear is dropped, so -7 and 5 give 7. Without a shear service both values stay
  // 0.
  m[0] = m[1] = 0.0;
  const auto shears = in.services.shears;
  if (shears == nullptr) return;
  const CFeaPlateArray& plates = StripPlates(in, bFsb);
  const FeaModels models = StripFeaModels(in);
  for (int i : list) {
    double v[2];
    shears(models, *plates.GetAt(i), comb, kind, angle, v[0], v[1]);
    for (int d = 0; d < 2; ++d)
      if (std::fabs(v[d]) > m[d] - kTie) m[d] = std::fabs(v[d]);
  }
}

// Envelope over a combination list of a per-combination pair; the first combination stays governing
// while every value is 0, equal values within 1e-6 go to the later combination.
template <class F>
void EnvelopeOfCombs(const int* combs, int n, int sign, double m[2], int comb[2], F perComb) {
  m[0] = m[1] = 0.0;
  // An empty combination list reports -1 with a value of 0. Otherwise a real combination is named
  // even if no value is taken.
  comb[0] = comb[1] = n > 0 ? combs[0] : -1;
  for (int k = 0; k < n; ++k) {
    double v[2];
    // The callback must fill both entries, as v is not initialised here; callers with a single
    // value set the second to 0.
    perComb(combs[k], v);
    for (int d = 0; d < 2; ++d) {
      // Each component keeps its own combination. For combinations 3, 7, 9 with values 4, 6, 6 and
      // sign 1 the result is 6 from combination 9.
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
void DesignMomentsOf(const StripModels& in, const CFeaPlate* px, const CFeaPlate* py, const CIntArray& combs,
                     double angle, int sign, double m[2], int comb[2]) {
  m[0] = m[1] = 0.0;
  comb[0] = comb[1] = combs.GetSize() > 0 ? combs[0] : -1;
  const CFeaPlate* plate[2] = {px, py};
  for (int c : combs) {
    for (int d = 0; d < 2; ++d) {
      // A null plate leaves its component at 0 with the first combination of the list, which is
      // how a caller asks for one direction only.
      if (plate[d] == nullptr) continue;
      double v[2];
      // The service gives both moments of a plate, but only the one of the plate's own direction
      // is used: v[0] of px and v[1] of py. The kind is fixed at 1 for design moments.
      PlateMoments(in, *plate[d], c, 1, angle, v[0], v[1]);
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

// The order of these fields is the archive layout shared by the four strip types, and both
// branches must keep it the same. The member is the index of the strip's column, wall, grid line
// or room.
void SerializeHead(CArchive& ar, int& bFsb, int& nId, int& nMainRaft, int& nSubRaft, int& member, double& thick) {
  if (ar.IsStoring())
    ar << bFsb << nId << nMainRaft << nSubRaft << member << thick;
  else
    ar >> bFsb >> nId >> nMainRaft >> nSubRaft >> member >> thick;
}

// Older archives hold no flag, and reading one from them would shift every later field, so it is
// set to 0 instead. Storing writes the flag whatever the version, so the version recorded with a
// new archive must lie above the limit tested here.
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
  // The second array index runs in the outer loop: m[0][0], m[1][0], m[2][0], m[3][0], then
  // m[0][1] and so on. Swapping the loops would mix up the values of existing archives.
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 4; ++i) {
      if (ar.IsStoring())
        ar << m[i][k];
      else
        ar >> m[i][k];
    }
}

}  // namespace

// The parameter t matters for arcs only; a straight member has one direction along its whole
// length.
double AxisDirectionAt(const CBaseEle& member, double t) {
  return member.m_bArc != 0 ? ArcDirectionAt(member.m_arc, t) : member.m_line.Direction1();
}

const CFeaPlateArray& StripPlateList(const StripModels& in, int bFsb) { return StripPlates(in, bFsb); }

// The fsb pointer is passed on as given and may be null.
FeaModels StripFeaModels(const StripModels& in) { return {&in.model, in.fsb}; }

CFeaPlate* FindGoverningPlateOf(const StripModels& in, const CCombKindLists& combs, const CIntArray& plates, int bFsb,
                                double angle, int face) {
  return GoverningPlate(in, combs, plates, bFsb, angle, face);
}

void StripPlateMoments(const StripModels& in, const CFeaPlate& plate, int comb, int kind, double angle, double& along,
                       double& across) {
  PlateMoments(in, plate, comb, kind, angle, along, across);
}

// Gives each strip a wave number one above the highest wave of the earlier strips that share a
// plate with it in the same model. Strips of one wave share no plate, and strips that do share one
// keep their order. Lists {1,2}, {2,3}, {4}, {3} get waves 0, 1, 0, 2.
std::vector<int> SharedPlateWaves(const std::vector<StripPlateLists>& strips, INT_PTR mainPlates, INT_PTR fsbPlates) {
  const INT_PTR counts[2] = {mainPlates, fsbPlates};
  // One table per model holds the last wave that used each plate. The start value -1 makes the
  // first use come out as wave 0, and a negative plate count is treated as 0.
  std::vector<int> last[2] = {std::vector<int>(static_cast<std::size_t>(std::max<INT_PTR>(mainPlates, 0)), -1),
                              std::vector<int>(static_cast<std::size_t>(std::max<INT_PTR>(fsbPlates, 0)), -1)};
  std::vector<int> wave(strips.size(), -1);
  for (std::size_t i = 0; i < strips.size(); ++i) {
    const StripPlateLists& s = strips[i];
    // A strip that is not present keeps wave -1 and does not hold back later strips.
    if (!s.present) continue;
    const int model = s.model != 0 ? 1 : 0;
    std::vector<int>& at = last[model];
    int w = 0;
    for (const CIntArray* list : s.lists)
      for (const int p : *list) {
        // One index outside the model's plates voids the whole result. The caller can tell this
        // from the size: an empty vector although strips were given.
        if (p < 0 || p >= counts[model]) return {};
        w = std::max(w, at[static_cast<std::size_t>(p)] + 1);
      }
    // The plates are marked only after the wave is settled. Marking them in the first pass would
    // make a plate that appears in two lists of the same strip push that strip behind itself.
    for (const CIntArray* list : s.lists)
      for (const int p : *list) at[static_cast<std::size_t>(p)] = w;
    wave[i] = w;
  }
  return wave;
}

namespace {

// Whether a plate of a strip of the raft and sub-raft belongs to another member: a cap, a footing, a
// column, another raft or sub-raft.
bool IsForeignPlate(const CBaseModel& model, const CFeaPlate& p, int mainRaft, int subRaft) {
  // Codes from 10000 and from 20000 carry an index into m_aDais and m_aDuji, and count only if
  // that entry exists. Code 10003 matches with five entries in m_aDais but not with two.
  const auto isCapOrFooting = [&model](int code) {
    if (code >= 10000 && code < 20000) return code - 10000 < model.m_aDais.GetSize();
    if (code >= 20000 && code < 30000) return code - 20000 < model.m_aDuji.GetSize();
    return false;
  };
  // m_nEmbed is read in two ways: as a cap or footing code, and as the sub-raft index that has to
  // equal the strip's own.
  return isCapOrFooting(p.m_nOwner) || isCapOrFooting(p.m_nEmbed) || p.m_nColumn >= 0 || p.GetRaftIndex() != mainRaft ||
         p.m_nEmbed != subRaft;
}

}  // namespace

void RemoveForeignPlatesOf(const StripModels& in, CIntArray& plates, int bFsb, int mainRaft, int subRaft) {
  const CFeaPlateArray& all = StripPlates(in, bFsb);
  // The plates kept move up in their order, in one pass.
  INT_PTR kept = 0;
  // The write position never passes the read position, so no entry is overwritten before it has
  // been examined. SetSize then cuts off the leftover tail; a list of only foreign plates ends
  // empty.
  for (INT_PTR i = 0; i < plates.GetSize(); ++i) {
    if (IsForeignPlate(in.model, *all.GetAt(plates[i]), mainRaft, subRaft)) continue;
    plates[kept++] = plates[i];
  }
  plates.SetSize(kept);
}

// Scales from the full factor f near the support to 1 beyond the reach, linearly in between. With
// f = 0.8, reach 410 and d = 210, r is -200 / -400 = 0.5 and the result 0.4 + 0.5 = 0.9.
double SupportMomentFactor(double d, double reach, double f) {
  if (d < 10.0) return f;
  if (d > reach) return 1.0;
  // Only d = reach = 10 arrives here with so short a reach, and the division below would then be
  // by zero.
  if (reach <= 10.0) return f;
  const double r = (d - reach) / (10.0 - reach);
  return r * f + (1.0 - r);
}

double ColumnFactorReach(double halfSumOfSides, double thickUnder) {
  // The sum comes to halfSumOfSides plus half the thickness, with that half capped at 1000. For
  // 600 and a thickness of 1500 it is min(1600, 1350) = 1350; from a thickness of 2000 on it stays
  // at 1600.
  return std::min(halfSumOfSides + 1000.0, thickUnder / 2 + halfSumOfSides);
}

int HasRfGradeOf(const StripModels& in, const CIntArray& plates, int bFsb, int h4Only) {
  const CFeaPlateArray& all = StripPlates(in, bFsb);
  for (int i : plates) {
    const int g = all.GetAt(i)->m_nRfGrade;
    // With h4Only set, only grades 1 and 2 count; otherwise any grade other than 0 does. The first
    // match ends the search, and an empty list gives 0.
    if (h4Only != 0 ? (g == 1 || g == 2) : g != 0) return 1;
  }
  return 0;
}

// The argument must point to two sections, as the strips' pSect arrays do. Each contributes four
// ratios, and one above the limit is enough; a ratio equal to 0.04f does not count.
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
  // The strip owns its sections and deletes them in the destructor. They exist from construction
  // on, so Serialize can load into them directly.
  for (CSlabSect*& p : pSect) p = new CSlabSect();
}

CColumnSlab::~CColumnSlab() {
  // The loop variable is a reference so that the null reaches the array and not a copy of the
  // pointer.
  for (CSlabSect*& p : pSect) {
    delete p;
    p = nullptr;
  }
}

double CColumnSlab::GetThick(const CBaseModel& model) { return AddStripThickness(model, dThick, nMainRaft, nSubRaft); }

void CColumnSlab::Serialize(CBaseModel& model, CArchive& ar, int version) {
  SerializeHead(ar, bFsb, nId, nMainRaft, nSubRaft, nColumn, dThick);
  SerializeFlag(ar, nFlag, version);
  for (CSlabSect* s : pSect) s->Serialize(ar);
  arrPlate.Serialize(ar);
  // The second index runs outermost here as well, so the archive holds both directions of the
  // first combination before those of the second.
  for (int k = 0; k < 2; ++k)
    for (int d = 0; d < 2; ++d) {
      if (ar.IsStoring())
        ar << fCrackM[d][k];
      else
        ar >> fCrackM[d][k];
    }
  // The link from the column back to its strip is rebuilt on loading. The model's columns must
  // therefore be loaded before the strips, and nColumn must be a valid index, as it is not checked
  // here.
  if (ar.IsLoading()) model.m_aColumn.GetAt(nColumn)->m_nColumnSlab = nId;
}

double CColumnSlab::GetAngle(const CBaseModel& model) const {
  // A strip without a valid column falls back to angle 0, so its moments are taken along the
  // model's x direction.
  if (nColumn < 0 || nColumn >= model.m_aColumn.GetSize()) return 0.0;
  return model.m_aColumn.GetAt(nColumn)->m_dAng;
}

CFeaPlate* CColumnSlab::FindGoverningPlate(const StripModels& in, const CCombKindLists& combs, int face) {
  return GoverningPlate(in, combs, arrPlate, bFsb, GetAngle(in.model), face);
}
int CColumnSlab::HasRfGrade(const StripModels& in) const { return HasRfGradeOf(in, arrPlate, bFsb, 0); }
int CColumnSlab::HasRfGradeH4(const StripModels& in) const { return HasRfGradeOf(in, arrPlate, bFsb, 1); }

// x is the largest positive moment along the column's angle and y the one across it; either is 0
// if no plate has a positive one.
void CColumnSlab::GetMaxMoment(const StripModels& in, double& x, double& y, int comb, int kind) const {
  double m[2];
  Extreme(in, arrPlate, bFsb, GetAngle(in.model), comb, kind, 1, m);
  x = m[0];
  y = m[1];
}

StripPairEnvelope CColumnSlab::GetMaxMomentOfCombs(const StripModels& in, const int* combs, int n) const {
  StripPairEnvelope e;
  // Each combination is first reduced to its extreme over the plates, then the extremes are
  // compared, so the x and y of the result may belong to different combinations. The kind is fixed
  // at 1.
  EnvelopeOfCombs(combs, n, 1, e.m, e.comb, [&](int comb, double v[2]) { GetMaxMoment(in, v[0], v[1], comb, 1); });
  return e;
}

void CColumnSlab::GetMaxShear(const StripModels& in, double& x, double& y, int comb, int kind) const {
  double m[2];
  ShearExtreme(in, arrPlate, bFsb, GetAngle(in.model), comb, kind, m);
  x = m[0];
  y = m[1];
}

StripPairEnvelope CColumnSlab::GetMaxShearOfCombs(const StripModels& in, const int* combs, int n) const {
  StripPairEnvelope e;
  // Shears arrive as absolute values, so the positive envelope covers both signs.
  EnvelopeOfCombs(combs, n, 1, e.m, e.comb, [&](int comb, double v[2]) { GetMaxShear(in, v[0], v[1], comb, 1); });
  return e;
}

// Uses only the two plates passed in, normally found before by FindGoverningPlate, and not the
// strip's whole plate list.
StripPairEnvelope CColumnSlab::GetDesignMoments(const StripModels& in, const CFeaPlate* px, const CFeaPlate* py,
                                                const CIntArray& combs) const {
  StripPairEnvelope e;
  DesignMomentsOf(in, px, py, combs, GetAngle(in.model), 0, e.m, e.comb);
  return e;
}

// ---- wall strip ----

CWallSlab::CWallSlab() : pSect(new CSlabSect()) {}

CWallSlab::~CWallSlab() {
  delete pSect;
  pSect = nullptr;
}

double CWallSlab::GetThick(const CBaseModel& model) { return AddStripThickness(model, dThick, nMainRaft, nSubRaft); }

void CWallSlab::Serialize(CBaseModel& model, CArchive& ar, int version) {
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
  // As with columns, the walls must already be in the model when their strips are loaded.
  if (ar.IsLoading()) model.m_aShearWall.GetAt(nWall)->m_nWallSlab = nId;
}

// The strip runs at right angles to its wall: a wall in direction 0 gives pi/2, which is also the
// answer for a missing wall. An arc wall is represented by its tangent at mid-length.
double CWallSlab::GetAngle(const CBaseModel& model) const {
  if (nWall < 0 || nWall >= model.m_aShearWall.GetSize()) return kPi / 2;
  const CShearWall* w = model.m_aShearWall.GetAt(nWall);
  const double dir = w->m_bArc != 0 ? ArcDirectionAt(w->m_arc, 0.5) : w->m_line.Direction1();
  return dir + kPi / 2;
}

// The face is fixed at 1, as a wall strip has a single section and one design moment.
CFeaPlate* CWallSlab::FindGoverningPlate(const StripModels& in, const CCombKindLists& combs) {
  return GoverningPlate(in, combs, arrPlate, bFsb, GetAngle(in.model), 1);
}
void CWallSlab::RemoveForeignPlates(const StripModels& in) {
  RemoveForeignPlatesOf(in, arrPlate, bFsb, nMainRaft, nSubRaft);
}
int CWallSlab::HasRfGrade(const StripModels& in) const { return HasRfGradeOf(in, arrPlate, bFsb, 0); }
int CWallSlab::HasRfGradeH4(const StripModels& in) const { return HasRfGradeOf(in, arrPlate, bFsb, 1); }

void CWallSlab::GetMaxMoment(const StripModels& in, double& m, int comb, int kind) const {
  double v[2];
  Extreme(in, arrPlate, bFsb, GetAngle(in.model), comb, kind, 1, v);
  // Only the moment along the strip angle, that is across the wall, is kept; the other component
  // is dropped.
  m = v[0];
}

void CWallSlab::GetMaxMomentOfCombs(const StripModels& in, double& m, int& comb, const int* combs, int n) const {
  double v[2];
  int c[2];
  EnvelopeOfCombs(combs, n, 1, v, c, [&](int k, double out[2]) {
    GetMaxMoment(in, out[0], k, 1);
    // The shared envelope compares pairs, so the unused second value is set to 0 and is never
    // taken.
    out[1] = 0.0;
  });
  m = v[0];
  comb = c[0];
}

void CWallSlab::GetMaxShear(const StripModels& in, double& v, int comb, int kind) const {
  double m[2];
  ShearExtreme(in, arrPlate, bFsb, GetAngle(in.model), comb, kind, m);
  v = m[0];
}

void CWallSlab::GetMaxShearOfCombs(const StripModels& in, double& v, int& comb, const int* combs, int n) const {
  double m[2];
  int c[2];
  EnvelopeOfCombs(combs, n, 1, m, c, [&](int k, double out[2]) {
    GetMaxShear(in, out[0], k, 1);
    out[1] = 0.0;
  });
  v = m[0];
  comb = c[0];
}

void CWallSlab::GetDesignMoment(const StripModels& in, const CFeaPlate* plate, const CIntArray& combs, double& m,
                                int& comb) const {
  double v[2];
  int c[2];
  // The null second plate keeps the second component out of the search, leaving the first for the
  // wall.
  DesignMomentsOf(in, plate, nullptr, combs, GetAngle(in.model), 1, v, c);
  m = v[0];
  // Combination -1 tells the caller that no positive moment was found. The shared search alone
  // would name the first combination in that case.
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

double CGridSlab::GetThick(const CBaseModel& model) { return AddStripThickness(model, dThick, nMainRaft, nSubRaft); }

// Grid and room strips have no flag in their records, so unlike column and wall strips they need
// no version here.
void CGridSlab::Serialize(CBaseModel& model, CArchive& ar) {
  SerializeHead(ar, bFsb, nId, nMainRaft, nSubRaft, nZivLine, dThick);
  for (CSlabSect* s : pSect) s->Serialize(ar);
  arrPlate.Serialize(ar);
  SerializeCrack4(ar, fCrackM);
  if (ar.IsLoading()) model.m_aZivLine.GetAt(nZivLine)->SetGridSlab(nId);
}

// The strip runs along its grid line, not across it as with a wall. An arc grid uses the tangent
// at its middle, and an invalid index gives 0.
double CGridSlab::GetAngle(const CBaseModel& model) const {
  if (nZivLine < 0 || nZivLine >= model.m_aZivLine.GetSize()) return 0.0;
  const CZivLine* l = model.m_aZivLine.GetAt(nZivLine);
  return l->IsArcGrid() ? ArcDirectionAt(l->GetArc2d(), 0.5) : l->GetLine2d().Direction1();
}

CFeaPlate* CGridSlab::FindGoverningPlate(const StripModels& in, const CCombKindLists& combs, int face) {
  return GoverningPlate(in, combs, arrPlate, bFsb, GetAngle(in.model), face);
}

void CGridSlab::RemoveForeignPlates(const StripModels& in) {
  RemoveForeignPlatesOf(in, arrPlate, bFsb, nMainRaft, nSubRaft);
}

int CGridSlab::IsOverReinforced() const { return IsOverReinforcedOf(pSect); }

void CGridSlab::GetMaxMoment(const StripModels& in, double m[2], int comb, int kind) const {
  Extreme(in, arrPlate, bFsb, GetAngle(in.model), comb, kind, 1, m);
}
// The results are the most negative moments, or 0 where no plate has a negative one.
void CGridSlab::GetMinMoment(const StripModels& in, double m[2], int comb, int kind) const {
  Extreme(in, arrPlate, bFsb, GetAngle(in.model), comb, kind, -1, m);
}

void CGridSlab::GetMaxMomentOfCombs(const StripModels& in, double m[2], int comb[2], const int* combs, int n) const {
  EnvelopeOfCombs(combs, n, 1, m, comb, [&](int k, double v[2]) { GetMaxMoment(in, v, k, 1); });
}

void CGridSlab::GetMinMomentOfCombs(const StripModels& in, double m[2], int comb[2], const int* combs, int n) const {
  // The sign must be -1 in both steps, over the plates and over the combinations. With 1 in the
  // envelope every negative value would be rejected and the result would stay 0.
  EnvelopeOfCombs(combs, n, -1, m, comb, [&](int k, double v[2]) { GetMinMoment(in, v, k, 1); });
}

// The top face takes the most negative moments of the two plates and the bottom face the largest
// positive ones, each with its own combination.
StripPairEnvelope CGridSlab::GetDesignMomentsTop(const StripModels& in, const CFeaPlate* px, const CFeaPlate* py,
                                                 const CIntArray& combs) const {
  StripPairEnvelope e;
  DesignMomentsOf(in, px, py, combs, GetAngle(in.model), -1, e.m, e.comb);
  return e;
}

StripPairEnvelope CGridSlab::GetDesignMomentsBottom(const StripModels& in, const CFeaPlate* px, const CFeaPlate* py,
                                                    const CIntArray& combs) const {
  StripPairEnvelope e;
  DesignMomentsOf(in, px, py, combs, GetAngle(in.model), 1, e.m, e.comb);
  return e;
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

double CRoomSlab::GetThick(const CBaseModel& model) { return AddStripThickness(model, dThick, nMainRaft, nSubRaft); }

void CRoomSlab::Serialize(CBaseModel& model, CArchive& ar) {
  SerializeHead(ar, bFsb, nId, nMainRaft, nSubRaft, nRoom, dThick);
  for (CSlabSect* s : pSect) s->Serialize(ar);
  arrPlate.Serialize(ar);
  // The room record carries a second plate list, read and written straight after the first;
  // changing this order would break existing archives.
  arrPlateAll.Serialize(ar);
  SerializeCrack4(ar, fCrackM);
  if (ar.IsLoading()) model.m_aZivRoom.GetAt(nRoom)->m_nRoomSlab = nId;
}

double CRoomSlab::GetAngle(const CBaseModel& model) const {
  if (nRoom < 0 || nRoom >= model.m_aZivRoom.GetSize()) return 0.0;
  return model.m_aZivRoom.GetAt(nRoom)->m_dAng;
}

CFeaPlate* CRoomSlab::FindGoverningPlate(const StripModels& in, const CCombKindLists& combs, int face) {
  return GoverningPlate(in, combs, arrPlate, bFsb, GetAngle(in.model), face);
}
// Works on the full list, including plates that rooms handled earlier have already claimed and
// that are absent from arrPlate.
CFeaPlate* CRoomSlab::FindGoverningPlateAll(const StripModels& in, const CCombKindLists& combs, int face) {
  return GoverningPlate(in, combs, arrPlateAll, bFsb, GetAngle(in.model), face);
}
// The search only fills the result object, while taking changes the strip and the marks shared by
// all rooms. The split lets a caller do the searches apart and then take the plates in a fixed
// room order.
void CRoomSlab::FindPlates(const StripModels& in) {
  StripPlateSearch found;
  SearchPlates(in, found);
  TakePlates(in, found);
}

void CRoomSlab::SearchPlates(const StripModels& in, StripPlateSearch& found) const {
  const CBaseModel& m = in.model;
  // Without a spatial index the found flag is not set, and the take step then leaves the strip
  // untouched.
  if (m.m_pSpatialIndex == nullptr) return;
  // nRoom must be valid here; the range check of GetAngle is not repeated.
  const CZivRoom* room = m.m_aZivRoom.GetAt(nRoom);
  std::vector<CFeaPlate*> plates;
  m.m_pSpatialIndex->QueryPlatesInPolygon(room->m_poly, bFsb, plates);
  found.found = true;
  for (const CFeaPlate* p : plates) found.plates.Add(p->m_nIndex);
}

void CRoomSlab::TakePlates(const StripModels& in, StripPlateSearch& found) {
  if (!found.found) return;
  int* marks = PlateMarks(in, bFsb);
  const INT_PTR count = StripPlates(in, bFsb).GetSize();
  for (const int p : found.plates) {
    // Every plate found goes into arrPlateAll, but arrPlate receives only plates no earlier room
    // has marked. If one room finds 4, 5 and the next 5, 6, the second has 5, 6 in arrPlateAll and
    // only 6 in arrPlate. Both lists are appended to, not cleared.
    arrPlateAll.Add(p);
    // Without marks, or with an index outside the model's plates, nothing can be claimed and the
    // plate goes into both lists.
    if (marks != nullptr && p >= 0 && p < count) {
      if (marks[p] != 0) continue;
      marks[p] = 1;
    }
    arrPlate.Add(p);
  }
}

void CRoomSlab::RemoveForeignPlates(const StripModels& in) {
  RemoveForeignPlatesOf(in, arrPlate, bFsb, nMainRaft, nSubRaft);
  RemoveForeignPlatesOf(in, arrPlateAll, bFsb, nMainRaft, nSubRaft);
}

// Adds to the search a flag per plate, in the same order as the plates, telling whether it belongs
// to this raft and sub-raft. It still writes only to the result object.
void CRoomSlab::SearchOwnPlates(const StripModels& in, StripPlateSearch& found) const {
  SearchPlates(in, found);
  const CFeaPlateArray& all = StripPlates(in, bFsb);
  found.own.resize(static_cast<size_t>(found.plates.GetSize()));
  for (INT_PTR i = 0; i < found.plates.GetSize(); ++i)
    found.own[static_cast<size_t>(i)] =
        IsForeignPlate(in.model, *all.GetAt(found.plates[i]), nMainRaft, nSubRaft) ? 0 : 1;
}

// Starting from empty lists, this gives the same lists as TakePlates followed by
// RemoveForeignPlates. The result must come from SearchOwnPlates, because SearchPlates leaves the
// own flags unfilled.
void CRoomSlab::TakeOwnPlates(const StripModels& in, StripPlateSearch& found) {
  if (!found.found) return;
  int* marks = PlateMarks(in, bFsb);
  const INT_PTR count = StripPlates(in, bFsb).GetSize();
  for (INT_PTR i = 0; i < found.plates.GetSize(); ++i) {
    const int p = found.plates[i];
    const bool own = found.own[static_cast<size_t>(i)] != 0;
    if (own) arrPlateAll.Add(p);
    if (marks != nullptr && p >= 0 && p < count) {
      if (marks[p] != 0) continue;
      // A foreign plate is marked too, though it enters neither list. Skipping the mark would let
      // a later room take a plate that the two-step way denies it.
      marks[p] = 1;
    }
    if (own) arrPlate.Add(p);
  }
}

int CRoomSlab::HasRfGrade(const StripModels& in) const { return HasRfGradeOf(in, arrPlate, bFsb, 0); }
int CRoomSlab::HasRfGradeH4(const StripModels& in) const { return HasRfGradeOf(in, arrPlate, bFsb, 1); }
// The two variants ending in All test arrPlateAll, so they can report a grade from a plate that
// another room has claimed.
int CRoomSlab::HasRfGradeAll(const StripModels& in) const { return HasRfGradeOf(in, arrPlateAll, bFsb, 0); }
int CRoomSlab::HasRfGradeH4All(const StripModels& in) const { return HasRfGradeOf(in, arrPlateAll, bFsb, 1); }

int CRoomSlab::IsOverReinforced() const { return IsOverReinforcedOf(pSect); }

void CRoomSlab::GetMaxMoment(const StripModels& in, double& x, double& y, int comb, int kind) const {
  double m[2];
  Extreme(in, arrPlate, bFsb, GetAngle(in.model), comb, kind, 1, m);
  x = m[0];
  y = m[1];
}

void CRoomSlab::GetMinMoment(const StripModels& in, double& x, double& y, int comb, int kind) const {
  double m[2];
  Extreme(in, arrPlate, bFsb, GetAngle(in.model), comb, kind, -1, m);
  x = m[0];
  y = m[1];
}

void CRoomSlab::GetMaxShear(const StripModels& in, double& x, double& y, int comb, int kind) const {
  double m[2];
  ShearExtreme(in, arrPlate, bFsb, GetAngle(in.model), comb, kind, m);
  x = m[0];
  y = m[1];
}

void CRoomSlab::GetMaxShearOfCombs(const StripModels& in, double m[2], int comb[2], const int* combs, int n) const {
  // GetMaxShear yields magnitudes, so a single envelope with sign 1 is enough and no minimum
  // counterpart is needed.
  EnvelopeOfCombs(combs, n, 1, m, comb, [&](int k, double v[2]) { GetMaxShear(in, v[0], v[1], k, 1); });
}

void CRoomSlab::GetMaxMomentOfCombs(const StripModels& in, double m[2], int comb[2], const int* combs, int n) const {
  EnvelopeOfCombs(combs, n, 1, m, comb, [&](int k, double v[2]) { GetMaxMoment(in, v[0], v[1], k, 1); });
}

void CRoomSlab::GetMinMomentOfCombs(const StripModels& in, double m[2], int comb[2], const int* combs, int n) const {
  // Negative extremes per combination go into a negative envelope; where no combination gives a
  // negative moment the value is 0 and the first combination is reported.
  EnvelopeOfCombs(combs, n, -1, m, comb, [&](int k, double v[2]) { GetMinMoment(in, v[0], v[1], k, 1); });
}

StripPairEnvelope CRoomSlab::GetDesignMomentsTop(const StripModels& in, const CFeaPlate* px, const CFeaPlate* py,
                                                 const CIntArray& combs) const {
  StripPairEnvelope e;
  // Sign -1 selects the most negative moments for the top face, matching the grid strip, while the
  // angle is the room's own m_dAng.
  DesignMomentsOf(in, px, py, combs, GetAngle(in.model), -1, e.m, e.comb);
  return e;
}

StripPairEnvelope CRoomSlab::GetDesignMomentsBottom(const StripModels& in, const CFeaPlate* px, const CFeaPlate* py,
                                                    const CIntArray& combs) const {
  StripPairEnvelope e;
  DesignMomentsOf(in, px, py, combs, GetAngle(in.model), 1, e.m, e.comb);
  return e;
}
