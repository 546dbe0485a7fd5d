// Raft attribute values that may be inherited from the main raft, and the settlement at the centre of the
// raft's region (GB 50007-2011 5.3.5; JGJ 94-2008 5.5.6 to 5.5.9).
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "model/ModelParams.h"
#include "codes/AlgCode_5_5_9.h"
#include "codes/SettlementCoefficients.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "geometry/geRect2d.h"
#include "model/CCalPara.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjBuilders.h"
#include "members/pile/CjModel.h"
#include "members/pile/MemberSettle.h"
#include "members/raft/CRaft.h"
#include "members/raft/SettleWater.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CDijiCap.h"
#include "model/CLoadComb.h"
#include "model/CPlateLoadDef.h"
#include "model/CRfGradeDef.h"
#include "model/CSpatialIndex.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivPoly.h"
#include "fea/CFsbModel.h"
#include "model/PlanQueries.h"
#include "model/RunContext.h"

namespace {

// Resolves raft attributes that may come from the main raft or the parameters, and computes
// settlement, rebound and recompression for a raft's region. Settlement and rebound share one
// path: loads go into a CjScope's model, its point is placed and given soil, the run is made, and
// the layer tables are copied to the caller's record. Bearing piles and PileRaftMethod decide the
// pressure, the level where it acts and the coefficients. SettleWaterOf supplies the water level
// for the pile-raft pressure, the rebound and the recompression, so that they stay consistent.
constexpr double kInherit = -9998.0;

bool IsSubRegion(const CRaft& r) { return r.nMainRaftId != kMainRaft && r.nMainRaftId != kWaterproofSlab; }

double PlateLoadValue(const CBaseModel& model, int id) {
  CPlateLoadDef* def = nullptr;
  // An unknown id or a null entry gives 0.
  return model.m_mapPlateLoadDef.Lookup(id, def) && def != nullptr ? def->dValue : 0.0;
}

double WaterLoad(const CBaseModel& model, int defId, double level, double bottom) {
  if (defId != -1) return PlateLoadValue(model, defId);
  // Without a definition the load is head times unit weight: level 3, bottom -2 and weight 10 give
  // 50. A level below the bottom gives 0, not uplift of the wrong sign.
  return std::max(0.0, level - bottom) * CalParaOf(model).dWaterVolumeWeight;
}

double SmallerSideM(const gePolygon2d& poly) {
  if (poly.NumVerts() == 0) return 0.0;
  const geRect2d box = poly.RectBound();
  // The box follows the axes, so a rotated outline gives the sides of its box, not its own. A box
  // of 20000 by 12000 mm gives 12 m.
  return std::min(box.right - box.left, box.top - box.bottom) * 0.001;
}

// Bearing piles of the raft, the region's list when the region has one.
std::vector<CPile*> BearingPiles(const CBaseModel& model, const CFsbModel* fsb, const CRaft& raft) {
  std::vector<CPile*> out;
  const CBaseMap* map = model.m_pBaseMap;
  if (map == nullptr) return out;
  const CPileList* list = map->m_mapRaftPile.Find(&raft);
  // The region's list replaces the raft's when it exists, even if it is empty.
  if (const CZivPoly* z = raft.GetZivPolyPtr(model, fsb))
    if (const CPileList* own = map->m_mapZivPolyPile.Find(z)) list = own;
  if (list != nullptr)
    for (CPile* p : *list)
      if (p != nullptr && !p->IsAnchorRod(model)) out.push_back(p);
  return out;
}

// Same precedence as for the piles: the region's plates, then the raft's, and null when neither
// list exists.
const CFeaPlateList* RaftPlates(const CBaseModel& model, const CFsbModel* fsb, const CRaft& raft) {
  const CBaseMap* map = model.m_pBaseMap;
  if (map == nullptr) return nullptr;
  if (const CZivPoly* z = raft.GetZivPolyPtr(model, fsb))
    if (const CFeaPlateList* own = map->m_mapZivPolyFeaPlate.Find(z)) return own;
  return map->m_mapRaftFeaPlate.Find(&raft);
}

CIntArray RegionPlateIndexes(const CBaseModel& model, const CZivPoly& z) {
  CIntArray list;
  if (const CFeaPlateList* plates = model.m_pBaseMap->m_mapZivPolyFeaPlate.Find(&z))
    for (const CFeaPlate* p : *plates)
      if (p != nullptr) list.Add(p->m_nIndex);
  return list;
}

// The depth is 0 for a load at the raft's base, or the longest pile's length for a load at the
// pile tips.
void AddRegionLoads(cjModel& cj, const CBaseModel& model, const CZivPoly& z, double p0, double depth) {
  AddCjLoadsOfMember(cj, model, RegionPlateIndexes(model, z), p0, 0.0, depth);
}

}  // namespace

int PileRaftMethod(const CBaseModel& model) { return CalParaOf(model).iEqualActionMethod; }

SettleWater SettleWaterOf(const CCalPara& para, const CLoadComb* quasi, const SoilState& soil, const gePoint2d& centre) {
  SettleWater w;
  // A combination that contains case type 111 fixes the level at HEADW1 and marks the water as
  // already counted. Otherwise, or without a combination, the soil's level at the centre decides,
  // and wet tells whether there is one.
  if (quasi != nullptr && std::fabs(quasi->GetCoffOfType(111)) > 0.001) {
    w.wet = w.inComb = true;
    w.level = para.HEADW1;
    return w;
  }
  w.wet = SoilWaterLevelAt(soil, centre, w.level);
  return w;
}

double SettleOverburden(const CCalPara* para, const SoilState& soil, double base, const gePoint2d& at,
                        const SettleWater& water) {
  return water.wet ? CalcuSoilOverburdenAtWater(para, soil, base, &at, water.level)
                   : CalcuSoilOverburden(para, soil, base, &at);
}

double SettleBuoyancyNotInComb(const CCalPara& para, const SettleWater& water, double base) {
  // Water already in the combination must not be deducted twice. For level -1, base -5 and weight
  // 10 the deduction is 40 kPa.
  if (!water.wet || water.inComb) return 0.0;
  return std::max(0.0, water.level - base) * para.dWaterVolumeWeight;
}

double CRaft::GetLowWaterLoad(const CBaseModel& model) const {
  return WaterLoad(model, nLowWaterDefId, CalParaOf(model).HEADW1, dBotElevat);
}

double CRaft::GetHighWaterLoad(const CBaseModel& model) const {
  return WaterLoad(model, nHighWaterDefId, CalParaOf(model).HEADWK, dBotElevat);
}

double CRaft::GetRenfangLoad(const CBaseModel& model) const {
  // A definition comes first, then the raft's own value, then the main raft's, then the parameter.
  if (nRfLoadDefId != -1) return PlateLoadValue(model, nRfLoadDefId);
  // Values from -9998 up are real, and lower ones such as -9999 mean inherit.
  if (RfLoad >= kInherit) return RfLoad;
  double v = RfLoad;
  if (IsSubRegion(*this)) {
    const CRaft* main = GetRaftByID(model, nMainRaftId);
    // Reads the main raft's field itself, not its resolved load; an inherit mark found there falls
    // through to the parameter below.
    v = main != nullptr ? main->RfLoad : CalParaOf(model).iRFHZRaft;
  }
  // A mark that nothing resolves is the parameter's civil-defence load.
  return v < kInherit ? static_cast<double>(CalParaOf(model).iRFHZRaft) : v;
}

int CRaft::GetRfGrade(const CBaseModel& model) const {
  if (nRfGradeDefId != -1) {
    CRfGradeDef* def = nullptr;
    // An unresolved definition gives grade 0 and does not fall back to the parameter.
    return model.m_mapRfGradeDef.Lookup(nRfGradeDefId, def) && def != nullptr ? def->m_nGrade : 0;
  }
  if (RfGrade >= kInherit) return RfGrade;
  int v = RfGrade;
  if (IsSubRegion(*this)) {
    const CRaft* main = GetRaftByID(model, nMainRaftId);
    v = main != nullptr ? main->RfGrade : CalParaOf(model).rfdj;
  }
  return v < kInherit ? CalParaOf(model).rfdj : v;
}

double CRaft::GetRebarAngle(const CBaseModel& model) const {
  if (dRebarAngle >= kInherit) return dRebarAngle;
  double v = dRebarAngle;
  if (IsSubRegion(*this)) {
    const CRaft* main = GetRaftByID(model, nMainRaftId);
    v = main != nullptr ? main->dRebarAngle : 0.0;
  }
  // No parameter takes part here, so an unresolved mark ends as 0.
  return v < kInherit ? 0.0 : v;
}

double CRaft::GetAvgPlateSoilK(const CBaseModel& model, int settleModel) const {
  const CBaseMap* map = model.m_pBaseMap;
  const CFeaPlateList* plates = map != nullptr ? map->m_mapRaftFeaPlate.Find(this) : nullptr;
  if (plates == nullptr) return 0.0;
  double sum = 0.0;
  int n = 0;
  for (const CFeaPlate* p : *plates)
    if (p != nullptr) {
      // A plain mean over the plates, not weighted by area: 20000 and 40000 give 30000 whatever
      // the plate sizes. A nonzero settleModel selects the plate's current modulus.
      sum += settleModel != 0 ? p->m_dCurK : p->GetSoilK(model);
      ++n;
    }
  return n > 0 ? sum / n : 0.0;
}

double CRaft::GetFoundationWidth(const CBaseModel& model, const CFsbModel* fsb) const {
  // The region's stored width takes precedence over the smaller side of the raft's box.
  if (const CZivPoly* z = GetZivPolyPtr(model, fsb)) return z->m_dBaseWidth;
  return SmallerSideM(m_poly);
}

namespace {
void SetPlateWaterDef(const CBaseModel& model, const CFsbModel* fsb, const CRaft& raft, int defId,
                      int CFeaPlate::*field) {
  // The member pointer lets low and high water share one selection rule.
  const int n = raft.m_nIndex;
  for (CFeaPlate* p : model.m_aFeaPlate) {
    if (p == nullptr) continue;
    // An embed value of 10000 or more is treated like -1, so ownership is then decided by
    // GetRaftIndex. For index 3, embed 10002 with raft index 3 is set, and embed 5 is not.
    const bool own = p->m_nEmbed == n || ((p->m_nEmbed == -1 || p->m_nEmbed >= 10000) && p->GetRaftIndex() == n);
    if (own) p->*field = defId;
  }
  if (fsb != nullptr)
    for (CFeaPlate* p : fsb->m_aFeaPlate)
      if (p != nullptr && p->m_nEmbed == -1 && p->GetRaftIndex() == n) p->*field = defId;
}
}  // namespace

void CRaft::SetPlateLowWaterDef(const CBaseModel& model, const CFsbModel* fsb, int defId) {
  SetPlateWaterDef(model, fsb, *this, defId, &CFeaPlate::m_nLowWaterDef);
}

void CRaft::SetPlateHighWaterDef(const CBaseModel& model, const CFsbModel* fsb, int defId) {
  SetPlateWaterDef(model, fsb, *this, defId, &CFeaPlate::m_nHighWaterDef);
}

// Returns a flag, not a count: 1 as soon as a wall found by the spatial index has an end outside
// the raft, otherwise 0. No outline or no index also gives 0.
int CRaft::CollectWalls(const CBaseModel& model) const {
  if (m_poly.NumVerts() == 0 || model.m_pSpatialIndex == nullptr) return 0;
  std::vector<CShearWall*> walls;
  model.m_pSpatialIndex->QueryWallsInPolygon(m_poly, walls, m_poly.NumVerts());
  for (const CShearWall* w : walls) {
    if (w == nullptr) continue;
    const geLine2d& line = model.m_aZivLine.GetAt(w->ngrid)->GetLine2d();
    if (m_poly.PtIn(line.Point1(), xTol::kTolApprox) == 0 || m_poly.PtIn(line.Point2(), xTol::kTolApprox) == 0)
      return 1;
  }
  return 0;
}

int CRaft::IsNoPileSettle(const CBaseModel& model, const CFsbModel* fsb) const {
  // Method 1 counts as settling without piles even when bearing piles exist.
  return GetPileNum(model, fsb, 1) == 0 || PileRaftMethod(model) == 1 ? 1 : 0;
}

double CRaft::GetBaseArea(const CBaseModel& model, const CFsbModel* fsb) const {
  const CZivPoly* z = GetZivPolyPtr(model, fsb);
  const double outline = z != nullptr ? z->m_dArea : dArea;
  // Both areas are in mm² until the final factor: 400e6 less openings of 30e6 gives 370 m².
  // Openings larger than the outline give 0.
  return std::max(outline - GetOpeningArea(model, z != nullptr ? &z->m_poly : nullptr), 0.0) * 1e-6;
}

double CRaft::GetOpeningArea(const CBaseModel& model, const gePolygon2d* within) const {
  // Openings are looked up by the main raft's id, so other kinds of raft have none.
  if (nMainRaftId != kMainRaft) return 0.0;
  double area = 0.0;
  for (const CRaft* sub : model.m_aRaft) {
    if (sub == nullptr || sub->nMainRaftId != lID || sub->GetRaftType() != 3) continue;
    // The absolute value is needed because a polygon's area can carry the sign of its winding.
    const double a = sub->dArea > 0.0 ? sub->dArea : std::fabs(sub->m_poly.Area());
    // The centroid decides for the whole opening; one that straddles the region is counted in full
    // or not at all. An outline with fewer than three vertices skips this test.
    if (within != nullptr && sub->m_poly.NumVerts() >= 3 && within->PtIn(sub->m_poly.BaryCenter()) == 0) continue;
    area += a;
  }
  return area;
}

double CRaft::GetSpreadOffset(const CBaseModel& model, const CFsbModel* fsb, const SoilState& soil) const {
  if (PileRaftMethod(model) != 1 || GetPileNum(model, fsb, 1) == 0) return 0.0;
  const double length = GetMaxPileLength(model, fsb);
  // With an average φ of 20 degrees and piles of 15 m, tan(5°) × 15 × 1000 gives about 1312 mm.
  const double phi = CalcuSoilAvgBetween(soil, m_pt, dBotElevat, dBotElevat - length);
  // The load spreads by φ/4 from the raft's base down to the pile tips.
  return phi > 1e-6 ? std::tan(phi / 4.0 * std::numbers::pi / 180.0) * length * 1000.0 : 0.0;
}

double CRaft::GetSettleP0(const CBaseModel& model, const CFsbModel* fsb, int quasiComb, const SoilState& soil) const {
  const CZivPoly* z = GetZivPolyPtr(model, fsb);
  const double p0 = z != nullptr ? z->m_dP0 : dNetPressure;
  const std::vector<CPile*> piles = BearingPiles(model, fsb, *this);
  // Without bearing piles the stored net pressure stands; with them it is rebuilt from the
  // reactions below.
  if (piles.empty()) return p0;
  const int q = quasiComb;
  const CFeaPlateList* plates = RaftPlates(model, fsb, *this);
  // The rebuild needs both a combination and plates, otherwise the pressure is 0.
  if (q < 0 || plates == nullptr) return 0.0;
  double n = 0.0, f = 0.0;
  for (CPile* p : piles) {
    p->MakeCombResult(model, fsb, q);
    const CPileResult* r = p->GetResult(model, q, kResultComb);
    // Read before the deletion that follows, because r points into the pile's result. A missing
    // result adds nothing.
    n += r != nullptr ? r->dValue[0] : 0.0;
    p->DeleteCombResult(q);
  }
  for (CFeaPlate* p : *plates) {
    if (p == nullptr) continue;
    p->MakeCombResult(FeaModels{&model, fsb}, q);
    const CFeaPlateResult* r = p->GetResult(FeaModels{&model, fsb}, q, 1);
    // The plate's area becomes m², so its pressure adds to the pile forces in kN.
    f += p->m_dArea * 1e-6 * (r != nullptr ? r->dValue[0] : 0.0);
    p->DeleteCombResult(q);
  }
  const double area = GetSettleArea(model, fsb, soil);
  const gePoint2d at = z != nullptr ? z->m_ptCenter : m_pt;
  // The reactions hold the combination's own buoyancy; a water level it does not hold comes off here.
  const CLoadComb* quasi = q < model.m_aLoadComb.GetSize() ? model.m_aLoadComb[q] : nullptr;
  const SettleWater water = SettleWaterOf(CalParaOf(model), quasi, soil, at);
  // Reactions of 60000 and 4000 kN over 400 m² give 160 kPa; buoyancy of 20 and overburden of 70
  // leave 70. A negative remainder is returned as 0.
  const double v = area > 0.0 ? (n + f) / area - SettleBuoyancyNotInComb(CalParaOf(model), water, dBotElevat) -
                                    SettleOverburden(model.m_pCalPara, soil, dBotElevat, at, water)
                              : 0.0;
  return v > 0.0 ? v : 0.0;
}

double CRaft::GetAvgPileLength(const CBaseModel& model, const CFsbModel* fsb) const {
  const std::vector<CPile*> piles = BearingPiles(model, fsb, *this);
  double sum = 0.0;
  for (const CPile* p : piles) sum += p->m_dLength;
  return piles.empty() ? 0.0 : sum / piles.size();
}

double CRaft::GetMaxPileLength(const CBaseModel& model, const CFsbModel* fsb) const {
  // Starting at 0 makes a raft without piles return 0, which puts the load at the base.
  double v = 0.0;
  for (const CPile* p : BearingPiles(model, fsb, *this)) v = std::max(v, p->m_dLength);
  return v;
}

double CRaft::GetAvgPileDiameter(const CBaseModel& model, const CFsbModel* fsb) const {
  const std::vector<CPile*> piles = BearingPiles(model, fsb, *this);
  double sum = 0.0;
  for (const CPile* p : piles) sum += p->GetEqualD(model);
  return piles.empty() ? 0.0 : sum / piles.size();
}

double CRaft::CalcuPsiE(const CBaseModel& model, const CFsbModel* fsb, const AlgCode_5_5_9* table) const {
  const int n = GetPileNum(model, fsb, 1);
  if (n == 0 || PileRaftMethod(model) == 1) return 1.0;
  const CZivPoly* z = GetZivPolyPtr(model, fsb);
  const geRect2d box = (z != nullptr ? z->m_poly : m_poly).RectBound();
  const double w = box.right - box.left, h = box.top - box.bottom;
  std::unique_ptr<AlgCode_5_5_9> own;
  // The table is built only when the caller gives none. Its owner is declared outside this
  // statement so that it lives until the call below.
  if (table == nullptr) table = (own = std::make_unique<AlgCode_5_5_9>()).get();
  // The larger side of the box is passed first, whichever way the raft lies.
  return PileGroupPsiE(table, n, z != nullptr ? z->m_dArea : dArea, GetAvgPileDiameter(model, fsb),
                       GetAvgPileLength(model, fsb), std::max(w, h), std::min(w, h));
}

namespace {
// Runs the run's point at the plan point (mm) and level (m) and copies its tables into the record.
template <class Result>
void RunRaftSettlePoint(const CBaseModel& model, const CFsbModel* fsb, const CRaft& raft, const SettlePointRun& run,
                        Result& out, const gePoint2d& at, double level, int shallow) {
  cjDispPoint& pt = run.point;
  // Plan coordinates change from mm to m, so 24000 becomes 24; the level is in metres already.
  pt.m_pos = gePoint3d(at.x * 0.001, at.y * 0.001, level);
  pt.m_bShallow = shallow;
  pt.m_bRebound = 0;
  // The caller must have set out.dz before this function runs.
  pt.m_dDz = out.dz;
  pt.m_dWidth = raft.GetFoundationWidth(model, fsb);
  if (run.soil != nullptr) run.soil->GetSoilDataAt(pt.m_pos.x, pt.m_pos.y, pt.m_pSoil);
  const CCalPara& para = run.para;
  // The region's loads must already be in the model, as the point selects from it here and then
  // uses the selection in the run.
  pt.SelectNearMembers(run.model, para.nAdjacentLoad == 1 ? para.ZONE : -1.0);
  pt.CalcuSettle(para);
  // The layer count is capped at the record's size so that the copies below fit. The total
  // settlement is the point's own and does not depend on this cap.
  out.n = std::min(pt.m_nLayer, Result::kMaxLayers);
  std::copy_n(pt.m_aEs, out.n, out.Es);
  std::copy_n(pt.m_aH, out.n, out.h);
  std::copy_n(pt.m_aSigmaZ, out.n, out.sigz);
  std::copy_n(pt.m_aSigmaC, out.n, out.sigc);
  std::copy_n(pt.m_aDs, out.n, out.ds);
  out.EsBar = pt.m_dEsEq;
  out.Zn = pt.m_dDepth;
  out.sigzMean = pt.m_dMeanStress;
  out.sumS = pt.m_dSettle;
}
}  // namespace

void CRaft::CalcuSettle(const CBaseModel& model, const CFsbModel* fsb, int quasiComb, const SoilState& soil,
                        const AlgCode_5_5_9* table, RaftSettleResult& out) const {
  // Sub-regions and rafts without a region polygon return with the record untouched.
  if (IsSubRegion(*this)) return;
  const CZivPoly* z = GetZivPolyPtr(model, fsb);
  if (z == nullptr) return;
  // The scope provides the model and point that run refers to, so it must outlive each use of run.
  CjScope call;
  const SettlePointRun run{call.Point(), call.Model(), soil.model, CalParaOf(model)};
  const int piles = GetPileNum(model, fsb, 1);
  const int method = PileRaftMethod(model);
  // With piles the pressure comes from the reactions and acts at the depth of the longest pile;
  // without them the region's stored pressure acts at the base.
  const double p0 = piles >= 1 ? GetSettleP0(model, fsb, quasiComb, soil) : z->m_dP0;
  const double depth = piles >= 1 ? GetMaxPileLength(model, fsb) : 0.0;
  if (piles == 0) {
    AddRegionLoads(*call.Model(), model, *z, p0, 0.0);
  } else if (method == 0) {
    AddRegionLoads(*call.Model(), model, *z, p0, depth);
  } else if (method == 1) {
    const double offset = GetSpreadOffset(model, fsb, soil);
    const double base = GetBaseArea(model, fsb);
    // A settlement area of 441 m² over a base of 400 gives 1.1025. A base of 0 falls back to 1,
    // which avoids the division.
    const double ratio = base > 0.0 ? GetSettleArea(model, fsb, soil) / base : 1.0;
    // With no spread and equal areas the plain region load is enough; otherwise the offset and the
    // ratio go along with the plates.
    if (offset < 1e-6 && std::fabs(ratio - 1.0) < 1e-6)
      AddRegionLoads(*call.Model(), model, *z, p0, depth);
    else
      AddCjLoadsOfRaftPlates(*call.Model(), model, z->m_poly, RegionPlateIndexes(model, *z), offset, p0, depth, ratio);
  }
  // Set before the point is run, which reads it as its layer step; a region without a positive
  // step gets 1.
  out.dz = z->m_dDeltaZ > 0.0 ? z->m_dDeltaZ : 1.0;
  RunRaftSettlePoint(model, fsb, *this, run, out, z->m_ptCenter, z->m_dBaseElev - depth, piles == 0 || method == 1 ? 1 : 0);
  const CCalPara& para = CalParaOf(model);
  out.psi = para.fCJXS;
  // A parameter other than 1 overrides every computed coefficient: 1.2 on a sum of 50 gives 60,
  // with psiE held at 1. Only the value 1 leads on to the formulas below.
  if (std::fabs(out.psi - 1.0) > 1e-6) {
    out.psiE = 1.0;
    out.s = out.psi * out.sumS;
    return;
  }
  if (piles == 0)
    out.psi = CalcuPsiS_GB50007(out.EsBar, p0, GetAvgMainRaftFak(model, *this));
  else if (method == 0)
    out.psi = CalcuPsiP_JGJ94(out.EsBar);
  else if (method == 1)
    out.psi = CalcuPsiP_Alt(out.EsBar);
  out.s = out.sumS * out.psi;
  // Without piles the group coefficient stays at -1, which tells the reader of the record that
  // none was applied.
  out.psiE = -1.0;
  if (piles >= 1) {
    out.psiE = CalcuPsiE(model, fsb, table);
    // A sum of 80 with psi 0.5 and psiE 0.25 ends as 10. Under method 1 CalcuPsiE returns 1, so
    // the product does not change.
    out.s *= out.psiE;
  }
}

void CRaft::CalcuSettleEx(const CBaseModel& model, const CFsbModel* fsb, CSoilModel* soil,
                          RaftSettleResultEx& out) const {
  // A sub-region is treated like a raft without a region: no region loads are added, and the point
  // still runs at the raft's own point and bottom level.
  const CZivPoly* z = IsSubRegion(*this) ? nullptr : GetZivPolyPtr(model, fsb);
  CjScope call;
  const SettlePointRun run{call.Point(), call.Model(), soil, CalParaOf(model)};
  const int piles = GetPileNum(model, fsb, 1);
  const double depth = piles != 0 ? GetMaxPileLength(model, fsb) : 0.0;
  // Uses the region's stored pressure with piles too; only the depth changes.
  if (z != nullptr) AddRegionLoads(*call.Model(), model, *z, z->m_dP0, depth);
  out.dz = z != nullptr && z->m_dDeltaZ > 0.0 ? z->m_dDeltaZ : 1.0;
  RunRaftSettlePoint(model, fsb, *this, run, out, z != nullptr ? z->m_ptCenter : m_pt,
                     (z != nullptr ? z->m_dBaseElev : dBotElevat) - depth, piles == 0 ? 1 : 0);
  out.psi = CalParaOf(model).fCJXS;
  // The parameter is the sole coefficient here; no psi formula or group coefficient enters.
  out.s = out.psi * out.sumS;
}

namespace {

// The raft's one settlement water level (its settlement's: SettleWaterOf at the region's centre under the
// quasi-permanent combination) and its overburden pc at the base with the soil below it buoyant (kPa).
double RaftSettleOverburden(const CBaseModel& model, const CRaft& raft, const CZivPoly* z, const SoilState& soil,
                            int quasi, SettleWater& water) {
  const gePoint2d at = z != nullptr ? z->m_ptCenter : raft.m_pt;
  const CLoadComb* comb = quasi >= 0 && quasi < model.m_aLoadComb.GetSize() ? model.m_aLoadComb[quasi] : nullptr;
  // The level is handed back through water so that the rebound can give the same one to its point.
  water = SettleWaterOf(CalParaOf(model), comb, soil, at);
  return SettleOverburden(model.m_pCalPara, soil, raft.dBotElevat, at, water);
}

}  // namespace

void CRaft::CalcuCenterSettle(const CBaseModel& model, const CFsbModel* fsb, const SoilState& soil, int quasi,
                              RaftReboundResult& out) const {
  CjScope call;
  const CZivPoly* z = GetZivPolyPtr(model, fsb);
  // The rebound and the settlement take one water level.
  SettleWater water;
  // Comes before the loading, because pc is the load and the call also fills in the water level
  // used further down.
  const double pc = RaftSettleOverburden(model, *this, z, soil, quasi, water);
  // The overburden acts at the base with depth 0, even when the raft has piles.
  if (z != nullptr) AddRegionLoads(*call.Model(), model, *z, pc, 0.0);
  out.dz = z != nullptr ? z->m_dDeltaZ : 1.0;
  cjDispPoint& pt = call.Point();
  const gePoint2d c = z != nullptr ? z->m_poly.BaryCenter() : m_poly.BaryCenter();
  pt.m_pos = gePoint3d(c.x * 0.001, c.y * 0.001, z != nullptr ? z->m_dBaseElev : dBotElevat);
  pt.m_bShallow = 1;
  pt.m_bRebound = 1;
  pt.m_dDz = out.dz;
  pt.m_dWidth = GetFoundationWidth(model, fsb);
  if (soil.model != nullptr) soil.model->GetSoilDataAt(pt.m_pos.x, pt.m_pos.y, pt.m_pSoil);
  // Must follow GetSoilDataAt, so that the soil data just fetched carries the settlement's water
  // level during the run.
  if (water.wet && pt.m_pSoil != nullptr) pt.m_pSoil->m_dWater = water.level;
  const CCalPara& para = CalParaOf(model);
  pt.SelectNearMembers(call.Model(), para.nAdjacentLoad == 1 ? para.ZONE : -1.0);
  pt.CalcuSettle(para);
  out.n = std::min(pt.m_nLayer, RaftReboundResult::kMaxLayers);
  // Scaled only in the record and after the run: a modulus of 8 with factor 5 is stored as 40,
  // while the point keeps 8.
  for (int i = 0; i < out.n; ++i) out.Es[i] = pt.m_aEs[i] * para.CEHUIT;
  std::copy_n(pt.m_aH, out.n, out.h);
  std::copy_n(pt.m_aSigmaZ, out.n, out.sigz);
  std::copy_n(pt.m_aDs, out.n, out.ds);
  out.EsBar = pt.m_dEsEq * para.CEHUIT;
  out.Zn = pt.m_dDepth;
  out.sigzMean = pt.m_dMeanStress;
  out.sumS = pt.m_dSettle;
  out.psiC = para.dPs_c;
  out.s = out.psiC * out.sumS;
}

void CRaft::CalcuRecompress(const RunContext& run, RaftRecompressResult& r) const {
  // Entries 1 to 36 are cleared, and entry 0 is not touched. Clearing first means that every early
  // return leaves zeros.
  std::fill(r.v + 1, r.v + 37, 0.0);
  std::fill(r.branch, r.branch + 10, 0);
  const CBaseModel& model = run.model;
  const CZivPoly* z = GetZivPolyPtr(model, run.fsb);
  const int q = run.quasiComb;
  if (z == nullptr || q < 0 || q >= model.m_aLoadComb.GetSize() || model.m_aLoadComb[q] == nullptr) return;
  const CLoadComb& comb = *model.m_aLoadComb[q];
  // Dead and live, else plan dead and plan live, by their coefficients in the combination.
  int types[2] = {101, 102};
  if (comb.GetCoffOfType(101) + comb.GetCoffOfType(102) <= 0.1) {
    // The second pair is tried only when the first pair's coefficients sum to 0.1 or less. If that
    // pair fails too, the -1 marks skip both passes of the loop and the force stays 0.
    types[0] = 109, types[1] = 110;
    if (comb.GetCoffOfType(109) + comb.GetCoffOfType(110) <= 0.1) types[0] = types[1] = -1;
  }
  double force = 0.0;
  for (int t : types) {
    const int index = t > 0 ? model.FindLoadIndexByType(t) : -1;
    if (index < 0) continue;
    double n = 0.0, mx = 0.0, my = 0.0;
    z->SumCaseLoads(run, index, n, mx, my, 1);
    // With coefficients 1.0 and 0.5, case forces of 40000 and 10000 kN give 45000. The moments are
    // received but not used.
    force += comb.GetCoffOfType(t) * n;
  }
  const double area = z->m_dArea * 1e-6;
  const double p = area > 0.0 ? force / area : 0.0;
  SettleWater water;
  const double pc = RaftSettleOverburden(model, *this, z, run.soil, q, water);
  // Without overburden there is nothing to recompress, so the zeros stay.
  if (pc < 1e-6) return;
  FillRecompression(CalParaOf(model), r.v, p, pc, r.branch);
}

double GetAvgMainRaftFak(const CBaseModel& model, const CRaft& raft) {
  double area = 0.0, sum = 0.0;
  for (const CRaft* r : model.m_aRaft) {
    // Main rafts without pDijiCap are left out of both sums, so they do not pull the average down.
    if (r == nullptr || r->nMainRaftId != kMainRaft || r->pDijiCap == nullptr) continue;
    area += r->dArea * 1e-6;
    sum += r->dArea * 1e-6 * r->pDijiCap->fk;
  }
  // Areas of 200 and 100 m² with fk 180 and 240 give 60000 / 300 = 200. When no main raft
  // qualifies, the given raft's own fk is used, or 0.
  if (area > 1e-6) return sum / area;
  return raft.pDijiCap != nullptr ? raft.pDijiCap->fk : 0.0;
}
