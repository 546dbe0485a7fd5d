// Settlement inputs of the region polygons: base width, delta-z, sample points, net pressure, spring
// stiffness from the load shares and the settlement loads of piles and plates.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "geometry/geRect2d.h"
#include "codes/SettlementCoefficients.h"
#include "model/CCalPara.h"
#include "members/pile/CjBuilders.h"
#include "members/pile/CjModel.h"
#include "members/pile/MemberSettle.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "members/raft/CRaft.h"
#include "members/raft/SettleWater.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CZivPoly.h"
#include "loads/LoadSums.h"
#include "model/PlanQueries.h"
#include "model/RunContext.h"
#include "stages/PlateLists.h"
#include "stages/RigidPressure.h"
#include "stages/SettleRuns.h"
#include "winapi/Threads.h"

namespace {


const CFeaPlateList* Plates(const CBaseModel& m, const CZivPoly& z) { return m.m_pBaseMap->m_mapZivPolyFeaPlate.Find(&z); }
const CPileList* Piles(const CBaseModel& m, const CZivPoly& z) { return m.m_pBaseMap->m_mapZivPolyPile.Find(&z); }

// The region's base less its raft's openings inside it, m².
double NetArea(const CBaseModel& m, const CZivPoly& z) {
  const CRaft* raft = z.m_nOwner >= 0 && z.m_nOwner <= 9999 ? m.m_aRaft.GetAt(z.m_nOwner) : nullptr;
  const double openings = raft != nullptr ? raft->GetOpeningArea(m, &z.m_poly) : 0.0;
  return std::max(z.m_dArea - openings, 0.0) * 1e-6;
}

double SmallerSide(const gePolygon2d& poly) {
  const geRect2d box = poly.RectBound();
  return std::min(box.right - box.left, box.top - box.bottom);
}

// Net pressure and pile load ratio from the piles' share; the raft of the region takes p0.
void StoreShares(const CBaseModel& m, CZivPoly& z, double piles, double p0) {
  z.m_dP0 = p0;
  const double t = z.SumPileBearingNoAnchor(m);
  if (piles > 0.001 && t > 1.0) z.m_dPileRatio = piles / t;
  if (z.m_nOwner >= 0 && z.m_nOwner <= 9999) {
    CRaft* raft = m.m_aRaft.GetAt(z.m_nOwner);
    if (raft != nullptr) raft->dNetPressure = p0;
  }
}


// The buoyancy (kPa) a load without it bears: the combination's own when it holds one (over the base it acts
// on, the region less its openings), else the level's.
double RegionBuoyancy(const RunContext& run, const CZivPoly& z, const SettleWater& w) {
  const double area = NetArea(run.model, z);
  if (w.inComb) return area > 0.0 ? z.GetQuasiBuoyancy(run) / area : 0.0;
  return SettleBuoyancyNotInComb(run.para, w, z.m_dBaseElev);
}

}  // namespace

// The region's one settlement water level: the quasi-permanent combination's own buoyancy level when it holds
// one, else the geology's.
SettleWater RegionSettleWater(const RunContext& run, const CZivPoly& z) {
  const int q = run.quasiComb;
  const CLoadComb* quasi = q >= 0 && q < run.model.m_aLoadComb.GetSize() ? run.model.m_aLoadComb[q] : nullptr;
  return SettleWaterOf(run.para, quasi, run.soil, z.m_ptCenter);
}

double RegionSettleOverburden(const RunContext& run, const CZivPoly& z, const SettleWater& w) {
  return SettleOverburden(run.model.m_pCalPara, run.soil, z.m_dBaseElev, z.m_ptCenter, w);
}

void CZivPoly::CalcuBaseWidth() { m_dBaseWidth = SmallerSide(m_poly) * 0.001; }

void CZivPoly::CalcuDeltaZ(const RunContext& run) {
  const CCalPara& p = run.para;
  // Without a delta-z of its own the region follows "指定最大土层厚度(m)"; a step of 0 would sum no layer.
  if (p.bDeltaZ == 0 && p.dDeltaZ > 0.0) {
    m_dDeltaZ = p.dDeltaZ;
    return;
  }
  if (p.bDeltaZ == 0 && p.bNoMaxLayerThick == 0 && p.dMaxLayerThick > 0.0) {
    m_dDeltaZ = p.dMaxLayerThick;
    return;
  }
  const double b = SmallerSide(m_poly) * 0.001;
  m_dDeltaZ = b <= 2.0 ? 0.3 : b <= 4.0 ? 0.6 : b <= 8.0 ? 0.8 : 1.0;
}

void CZivPoly::GetSettleSamplePoints(const RunContext& run, std::vector<gePoint2d>& list) const {
  list.clear();
  if (run.soil.model != nullptr)
    for (const CSoilData* hole : run.soil.model->m_aBorehole)
      if (hole != nullptr && m_poly.PtIn(gePoint2d(hole->m_pos.x * 1000.0, hole->m_pos.y * 1000.0)) != 0)
        list.emplace_back(hole->m_pos.x, hole->m_pos.y);
  const gePoint2d c(m_ptCenter.x * 0.001, m_ptCenter.y * 0.001);
  list.push_back(c);
  for (int i = 0; i < m_poly.NumVerts(); ++i) {
    const gePoint2d& v = m_poly[i];
    list.emplace_back((v.x * 0.001 + c.x) * 0.5, (v.y * 0.001 + c.y) * 0.5);
  }
}

void CZivPoly::CalcuNetPressure(const RunContext& run) {
  const CCalPara& p = run.para;
  const double area = NetArea(run.model, *this);
  const SettleWater water = RegionSettleWater(run, *this);
  const double sigma = RegionSettleOverburden(run, *this, water) + RegionBuoyancy(run, *this, water);
  const double f = std::max(GetQuasiLoad(run) - area * sigma, 0.0);
  double soil = 0.0, piles = 0.0;
  if (p.nDIJITYPE == 0) {
    (CountPiles(run.model) == 0 ? soil : piles) = f;
  } else if (p.nFHBL_TYPE == 1) {
    const double m = SumPileBearing(run.model), u = f - m;
    if (u > 1.0) {
      soil = u * f / (u + m);
      piles = m * f / (u + m);
    } else {
      soil = 0.2 * f;
      piles = f;
    }
  } else {
    soil = p.fFHBL * f;
    piles = (1.0 - p.fFHBL) * f;
  }
  StoreShares(run.model, *this, piles, area > 0.0 ? soil / area : 0.0);
}

void CZivPoly::CalcuNetPressureEx(const RunContext& run) {
  const CCalPara& p = run.para;
  const double area = NetArea(run.model, *this);
  const SettleWater water = RegionSettleWater(run, *this);
  const double sigma = RegionSettleOverburden(run, *this, water) + RegionBuoyancy(run, *this, water);
  const double d = GetQuasiLoad(run);
  const double g = std::max(d - area * sigma, 0.0);
  const int n = CountPiles(run.model);
  double soil = 0.0, piles = 0.0;
  if (p.nDIJITYPE == 0 || n == 0) {
    (n > 0 ? piles : soil) = d;
  } else if (p.nFHBL_TYPE == 1) {
    const double m = SumPileBearing(run.model), u = d - m;
    if (u > 1.0) {
      soil = std::max(u / d, 0.2) * d;
      piles = m;
    } else {
      soil = 0.2 * d;
      piles = d;
    }
  } else {
    soil = p.fFHBL * d;
    piles = (1.0 - p.fFHBL) * d;
  }
  m_dSoilPress = area > 0.0 ? soil / area : 0.0;
  StoreShares(run.model, *this, piles, d != 0.0 ? m_dSoilPress * g / d : 0.0);
}

void CZivPoly::CalcuNetPressureByReaction(const RunContext& run) {
  const int q = run.quasiComb;
  if (q < 0) return;
  double piles = 0.0, soil = 0.0;
  CalcuPolyReactionComb(run.model, m_poly, q, 0, piles, soil);
  const double area = NetArea(run.model, *this);
  // The reactions hold the combination's own buoyancy; a level it does not hold comes off with pc.
  const SettleWater water = RegionSettleWater(run, *this);
  const double sigma = RegionSettleOverburden(run, *this, water) + SettleBuoyancyNotInComb(run.para, water, m_dBaseElev);
  m_dSoilPress = area > 0.0 ? soil / area : 0.0;
  const double total = piles + soil;
  StoreShares(run.model, *this, piles, total != 0.0 ? m_dSoilPress * std::max(total - area * sigma, 0.0) / total : 0.0);
}

void CZivPoly::SetPlateSoilK(const CBaseModel& model, double k) {
  if (const CFeaPlateList* plates = Plates(model, *this))
    for (CFeaPlate* p : *plates)
      if (p != nullptr) p->m_dSoilK = p->m_dSoilKt = k;
}

void CZivPoly::CalcuSoilKByShare(const RunContext& run) {
  double k = 0.0;
  if (const CPileList* piles = Piles(run.model, *this))
    for (const CPile* p : *piles)
      if (p != nullptr) k += p->m_dKc;
  const double r = run.para.fFHBL;
  double area = m_dArea * 1e-6;
  if (area <= 1.0) area = 1.0;
  SetPlateSoilK(run.model, r / std::max(1.0 - r, 1e-4) * k / area);
}

void CZivPoly::ResetAnchorPileK(const CBaseModel& model) {
  if (const CPileList* piles = Piles(model, *this))
    for (CPile* p : *piles)
      if (p != nullptr && p->IsAnchorRod(model)) {
        p->m_dKc = 0.0;
        p->m_dKt = 100.0 * p->GetDefPtr(model)->F2;
      }
}

namespace {

// Overburden pressure at every plate of the list passing `take` (0 at the others): the plates' soil
// columns side by side (those of the geology's surfaces, shared state, in turn).
template <class Take>
std::vector<double> PlateOverburdens(const RunContext& run, const CFeaPlateList& plates, Take take) {
  const int n = static_cast<int>(plates.GetSize());
  std::vector<double> sigma(static_cast<std::size_t>(n), 0.0);
  const int threads = run.soil.model != nullptr && run.soil.model->m_nMode == 2 ? 1 : 0;
  RunParallel(n, 256, [&](int i) {
    const CFeaPlate* p = plates.GetAt(i);
    if (p != nullptr && take(*p))
      sigma[static_cast<std::size_t>(i)] = CalcuSoilOverburden(run.model.m_pCalPara, run.soil, p->m_dSectElev, &p->m_pt);
  }, threads);
  return sigma;
}

}  // namespace

double CZivPoly::SumSoilOverburden(const RunContext& run) const {
  const CFeaPlateList* plates = Plates(run.model, *this);
  if (plates == nullptr) return 0.0;
  const std::vector<double> sigma = PlateOverburdens(run, *plates, [](const CFeaPlate&) { return true; });
  double sum = 0.0;
  for (INT_PTR i = 0; i < plates->GetSize(); ++i)
    if (const CFeaPlate* p = plates->GetAt(i)) sum += p->m_dArea * 1e-6 * sigma[static_cast<std::size_t>(i)];
  return sum;
}

void CZivPoly::CalcuSettleLoads(const RunContext& run) {
  const int c = run.quasiComb;
  if (c < 0) return;
  CBaseModel& m = run.model;
  const FeaModels models{&m, run.fsb};
  double f = 1.0;
  const bool overburden = run.para.bOverburden != 0;
  if (overburden) {
    m_dOverburden = SumSoilOverburden(run) / std::max(GetQuasiLoad(run), 1.0);
    f = 1.0 - m_dOverburden;
  }
  if (CountPiles(m) > 0) {
    if (const CPileList* piles = Piles(m, *this))
      for (CPile* p : *piles) {
        if (p == nullptr) continue;
        p->MakeCombResult(m, run.fsb, c);
        const CPileResult* r = p->GetResult(m, c, kResultComb);
        double reaction = r != nullptr ? r->dValue[0] : 0.0;
        if (overburden) reaction = p->GetSelfWeight(m) + reaction * f;
        p->m_dSettleLoad = std::max(reaction, 0.0);
        p->DeleteCombResult(c);
      }
  }
  if (const CFeaPlateList* plates = Plates(m, *this)) {
    const std::vector<double> overburden =
        PlateOverburdens(run, *plates, [](const CFeaPlate& p) { return p.m_dCurK > 99.0; });
    const auto press = [&](int i) {
      CFeaPlate* p = plates->GetAt(i);
      if (p == nullptr || p->m_dCurK <= 99.0) return;
      const double sigma = overburden[static_cast<std::size_t>(i)];
      p->MakeCombResult(models, c);
      const CFeaPlateResult* r = p->GetResult(models, c, 1);
      p->m_dSettlePress = std::max((r != nullptr ? r->dValue[0] : 0.0) - sigma, 0.0);
      p->DeleteCombResult(c);
    };
    // Each plate builds and frees its own combination: side by side when no plate is listed twice.
    const int n = static_cast<int>(plates->GetSize());
    if (NoPlateTwice(*plates, true))
      RunParallel(n, 256, press);
    else
      for (int i = 0; i < n; ++i) press(i);
  }
}

void CalcuZivPolySettleLoads(const RunContext& run) {
  if (run.quasiComb < 0) return;
  for (CZivPoly* z : run.model.m_aZivPoly)
    if (z != nullptr && z->m_bExclude != 1) z->CalcuSettleLoads(run);
}

// ---- settlement runs -------------------------------------------------------------------------------

namespace {

// The region's plates as loads of the settlement model cj.
void AddRegionPlateLoads(cjModel& cj, const CBaseModel& m, const CZivPoly& z, double p0, double p) {
  CIntArray list;
  if (const CFeaPlateList* plates = Plates(m, z))
    for (CFeaPlate* plate : *plates)
      if (plate != nullptr) {
        list.Add(plate->m_nIndex);
        plate->m_dSettlePress = p0;
      }
  AddCjLoadsOfMember(cj, m, list, p0, p, 0.0);
}

// Settlement s' (mm) of a base point of the region at (x, y) m and a level, m, on the point of cj.
double RunBasePoint(const RunContext& run, const CjCalc& cj, const CZivPoly& z, double x, double y, double level,
                    double dz) {
  cjDispPoint& pt = *cj.point;
  pt.m_pos = gePoint3d(x, y, level);
  pt.m_bShallow = 1;
  pt.m_dDz = dz;
  pt.m_dWidth = z.m_dBaseWidth;
  if (run.soil.model != nullptr) run.soil.model->GetSoilDataAt(x, y, pt.m_pSoil);
  // One water level for one settlement: the layers' self-weight stress takes the region's.
  const SettleWater water = RegionSettleWater(run, z);
  if (water.wet && pt.m_pSoil != nullptr) pt.m_pSoil->m_dWater = water.level;
  const CCalPara& p = run.para;
  pt.SelectNearMembers(cj.model, p.nAdjacentLoad == 1 ? p.ZONE : -1.0);
  pt.CalcuSettle(p);
  return pt.m_dSettle;
}

}  // namespace

void CZivPoly::CalcuSettlePoint(const RunContext& run, const CjCalc& cj, ZivPolySettleRecord& record, double x,
                                double y, double level) {
  record.s = RunBasePoint(run, cj, *this, x, y, level, record.dz);
  record.layers = cj.point->m_nLayer;
  record.es = cj.point->m_dEsEq;
  const double psi = run.para.fCJXS;
  if (std::fabs(psi - 1.0) < 1e-6) {
    record.psi = CalcuPsiS_GB50007(record.es, m_dP0, GetBearingFk(run.model));
    record.flag = -1;
  } else {
    record.psi = psi;
    record.flag = 1;
  }
  record.settle = record.psi * record.s;
}

namespace {

// Mean settlement coefficient over the region's sample points under the loads of the settlement model.
double MeanPsiS(const RunContext& run, cjModel* cj, CZivPoly& z) {
  ZivPolySettleRecord record;
  record.dz = z.m_dDeltaZ;
  std::vector<gePoint2d> points;
  z.GetSettleSamplePoints(run, points);
  if (points.empty()) return 1.0;
  // The sample points side by side, each on a settlement point of its own (the soil of mode 2 is read in
  // turn); their coefficients added in the points' order.
  std::vector<double> psi(points.size(), 0.0);
  const bool sharedSoil = run.soil.model != nullptr && run.soil.model->m_nMode == 2;
  RunParallel(static_cast<int>(points.size()), 1, [&](int i) {
    ZivPolySettleRecord own = record;
    cjDispPoint point;
    const gePoint2d& p = points[static_cast<std::size_t>(i)];
    z.CalcuSettlePoint(run, {cj, &point}, own, p.x, p.y, z.m_dBaseElev);
    psi[static_cast<std::size_t>(i)] = own.psi;
  }, sharedSoil ? 1 : 0);
  double sum = 0.0;
  for (double v : psi) sum += v;
  return sum / static_cast<double>(points.size());
}

// Plates' modulus (σ + p0) / s at the outline's barycentre under the loads of the settlement model, on a
// settlement point of its own.
double SoilKAtCentre(const RunContext& run, cjModel* cj, const CZivPoly& z) {
  double k = run.para.fSOILK;
  const CjScope point(nullptr, nullptr, false, false);
  const gePoint2d c = z.m_poly.BaryCenter();
  const double s =
      RunBasePoint(run, point.Calc(cj), z, c.x * 0.001, c.y * 0.001, z.m_dBaseElev, z.m_dDeltaZ) * z.m_dPsiS;
  const SettleWater water = RegionSettleWater(run, z);
  const double sigma = RegionSettleOverburden(run, z, water) + RegionBuoyancy(run, z, water);
  if (s > 1e-6) k = (sigma + z.m_dP0) / (s * 0.001);
  return k;
}

}  // namespace

void CZivPoly::CalcuPsiS(const RunContext& run) {
  const CjScope scope;
  AddRegionPlateLoads(*scope.Model(), run.model, *this, m_dP0, 0.0);
  m_dPsiS = MeanPsiS(run, scope.Model(), *this);
}

void CZivPoly::CalcuSoilKBySettle(const RunContext& run) {
  double k = 0.0;
  {
    const CjScope scope;
    AddRegionPlateLoads(*scope.Model(), run.model, *this, m_dP0, 0.0);
    k = SoilKAtCentre(run, scope.Model(), *this);
  }
  SetPlateSoilK(run.model, k);
}

void CZivPoly::CalcuPsiSAndSoilKBySettle(const RunContext& run) {
  double k = 0.0;
  {
    // Both under the same loads: p0 and the plates do not change between them.
    const CjScope scope;
    AddRegionPlateLoads(*scope.Model(), run.model, *this, m_dP0, 0.0);
    m_dPsiS = MeanPsiS(run, scope.Model(), *this);
    k = SoilKAtCentre(run, scope.Model(), *this);
  }
  SetPlateSoilK(run.model, k);
}

void CZivPoly::CalcuSoilKByPlateSettle(const RunContext& run) {
  double k = run.para.fSOILK;
  {
    const CjScope scope;
    AddRegionPlateLoads(*scope.Model(), run.model, *this, m_dP0, m_dSoilPress);
    const CFeaPlateList* plates = Plates(run.model, *this);
    const INT_PTR n = plates != nullptr ? plates->GetSize() : 0;
    if (n == 0) return;
    const INT_PTR step = n >= 500 ? std::max<INT_PTR>(n / 500, 1) : 1;
    const bool second = run.para.IFHUIT != 0;
    double total = 0.0;
    int visited = 0;
    // 1-based positions 1, step, 2·step, …
    for (INT_PTR pos = 1; pos <= n; pos = pos == 1 && step > 1 ? step : pos + step) {
      CFeaPlate* p = plates->GetAt(pos - 1);
      ++visited;
      if (p == nullptr) continue;
      p->CalcuSettle(run, scope.Calc(), second, true);
      total += p->m_dSettle[0] + p->m_dSettle[1];
    }
    const double mean = total / visited;
    if (mean > 1e-6) k = m_dSoilPress / (mean * 0.001);
  }
  SetPlateSoilK(run.model, k);
}

void CZivPoly::CalcuPileKBySettle(const RunContext& run) {
  const CBaseModel& m = run.model;
  const CPileList* piles = Piles(m, *this);
  if (piles == nullptr) return;
  const double fallback = run.para.fPILEK;
  CjScope scope(nullptr, nullptr, false, false);  // the point for all piles; each pile gets a settlement model of its own
  for (CPile* p : *piles) {
    if (p == nullptr) continue;
    const CPileDef* def = p->GetDefPtr(m);
    if (def->IsAnchorRod()) {
      p->m_dKc = 0.0;
      p->m_dKt = 100.0 * def->F2;
      continue;
    }
    const double load = def->F1 * m_dPileRatio;
    p->m_dSettleLoad = load;
    cjModel cj;
    AddCjPile(cj, m, p, load);
    const double s = p->CalcuSettlePoint(m, {scope.Point(), &cj, run.soil.model, run.para});
    p->m_dKc = s > 1e-6 ? load / (s * 0.001) : fallback;
    p->m_dKt = 100.0 * def->F2;
  }
}
