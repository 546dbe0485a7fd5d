// Pile results per combination, reaction searches and sums, self weight and the end-resistance share.
//
// Layer  members/pile: the piles' own checks, read by the cap, foundation-beam and raft designs and by the
//        books, drawings and result database; the end-resistance share is set by data generation
//        (GenData.cpp through CalcuInitPileSoilStiffness).
// In     a pile with its case, source and combination results; the model handed in (its combinations'
//        sources and kinds, the pile definitions through CPile) and its slab model; the combination lists
//        (seismic membership of the horizontal check); for the end-resistance share the piles' model, the
//        parameters ("S_ALF") and the geology; for the uplift weight the water of the nearest borehole of
//        soil model handed in where the parameters give no anti-floating level.
// Out    combination results and reactions (N, kN), the worst horizontal force against F0 (1.25 F0 under a
//        seismic combination), stage reactions, self weight (kN), the tension stiffness by displacement,
//        the end-resistance share m_dALFQ.
// Sets   nothing global; a combination result is made and deleted on the spot where a search needs it.
// Steps  the end-resistance share (JGJ 94-2008 5.3.5): the soil column at the pile (layered surfaces or a
//        virtual borehole), Qsk = u Σ qsik li over the length in each layer, Qpk = qpk Ap at the tip,
//        α = Qpk / (Qpk + Qsk); "S_ALF" where no soil is known
#include <algorithm>
#include <cmath>
#include <numbers>

#include "codes/PileCheckFactors.h"
#include "fea/CFsbModel.h"
#include "model/ModelParams.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

CPileResult* CPile::GetSourceResult(int number) const {
  return number >= 0 && number < m_aSrcResult.GetSize() ? m_aSrcResult[number] : nullptr;
}

CPileResult* CPile::GetResult(const CBaseModel& model, int index, int kind) const {
  if (kind == kResultCase) return m_aCaseResult.GetAt(index);
  if (kind != kResultComb) return nullptr;
  const bool active = !IsFsb() && model.IsCombActive(index, kind);
  if (active && m_bFea != 0) return GetSourceResult(model.GetCombSource(index, kResultComb));
  if (index < 0 || index >= m_aCombResult.GetSize()) return nullptr;
  if (m_aCombResult[index] != nullptr) return m_aCombResult[index];
  return active ? GetSourceResult(model.GetCombSource(index, kResultComb)) : nullptr;
}

namespace {
bool IsInPileCombList(const CArray<int, int>& list, int number) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list[i] == number) return true;
  return false;
}

}  // namespace

void CPile::DeleteCombResult(int index) {
  if (index < 0 || index >= m_aCombResult.GetSize()) return;
  delete m_aCombResult[index];
  m_aCombResult[index] = nullptr;
}

namespace {
/// Vertical reaction of one combination, its result made and deleted on the spot.
double PileCombReactionN(const CBaseModel& model, const CFsbModel* fsb, CPile& p, int index) {
  p.MakeCombResult(model, fsb, index);
  const CPileResult* r = p.GetResult(model, index, kResultComb);
  const double n = r != nullptr ? r->dValue[0] : 0.0;
  p.DeleteCombResult(index);
  return n;
}
}  // namespace

PileCombPeak CPile::GetMaxCombReaction(const CBaseModel& model, const CFsbModel* fsb, std::span<const int> combs,
                                       int clamp) {
  PileCombPeak peak;
  double& value = peak.value;
  int& index = peak.comb;
  const int count = static_cast<int>(combs.size());
  if (count <= 0) return peak;
  auto n = [&](int c) {
    const double v = PileCombReactionN(model, fsb, *this, c);
    return clamp != 0 && v < 0.0 ? 0.0 : v;
  };
  value = n(combs[0]);
  index = combs[0];
  for (int i = 0; i < count; ++i) {
    const double v = n(combs[i]);
    if (v > value - 1e-6) value = v, index = combs[i];
  }
  return peak;
}

PileCombPeak CPile::GetMaxCompression(const CBaseModel& model, const CFsbModel* fsb, std::span<const int> combs) {
  return GetMaxCombReaction(model, fsb, combs, 1);
}

PileWorstHorizontal CPile::GetWorstHorizontal(const CBaseModel& model, const CFsbModel* fsb, const CCombKindLists& lists,
                                         std::span<const int> combs) {
  PileWorstHorizontal worst;
  double& force = worst.force;
  double& capacity = worst.capacity;
  int& index = worst.comb;
  const int count = static_cast<int>(combs.size());
  if (count <= 0) return worst;
  const double f0 = GetDefPtr(model)->F0;
  auto eval = [&](int c, double& h, double& rh) {
    MakeCombResult(model, fsb, c);
    const CPileResult* r = GetResult(model, c, kResultComb);
    h = r != nullptr ? std::hypot(r->dValue[1], r->dValue[2]) : 0.0;
    DeleteCombResult(c);
    const bool seismic = IsInPileCombList(lists.BasicSeismicCombs, c) || IsInPileCombList(lists.StandSeismicCombs, c);
    rh = seismic ? kPileSeismicHorizontalFactor * f0 : f0;
  };
  eval(combs[0], force, capacity);
  index = combs[0];
  if (std::fabs(capacity) < 0.001) return worst;
  double best = force / capacity;
  for (int i = 0; i < count; ++i) {
    double h = 0.0, rh = 0.0;
    eval(combs[i], h, rh);
    if (std::fabs(rh) < 0.001) continue;
    if (h / rh > best) best = h / rh, force = h, capacity = rh, index = combs[i];
  }
  return worst;
}

void CPile::GetStageCaseReaction(int type, double& value, int withSlab) const {
  value = 0.0;
  auto n = [](const CPileResultArray& a, int k) { return k < a.GetSize() && a[k] != nullptr ? a[k]->dValue[0] : 0.0; };
  const double slab = withSlab != 0 ? n(m_aFsbResult, 0) : 0.0;
  switch (type) {
    case 101: value = n(m_aHjdResult, 0) + slab; break;
    case 109: value = n(m_aHjdResult, 1) + slab; break;
    case 113: value = n(m_aHjdResult, 2) + slab; break;
    case 114: value = n(m_aHjdResult, 3) + slab; break;
    case 102:
    case 110: value = withSlab != 0 ? n(m_aFsbResult, 1) : 0.0; break;
    case 111: value = withSlab != 0 ? n(m_aFsbResult, 2) : 0.0; break;
    case 112: value = withSlab != 0 ? n(m_aFsbResult, 3) : 0.0; break;
    case 108: value = withSlab != 0 ? n(m_aFsbResult, 4) : 0.0; break;
    default: break;
  }
}

double CPile::GetCurReaction() const {
  // The parameters hold no switch that takes settlement loads from the quasi-permanent combination: the
  // stored reaction serves.
  return m_dSettleLoad;
}

double CPile::GetSelfWeight(const CBaseModel& model) const {
  const CPileDef* def = GetDefPtr(model);
  double a = GetArea(model) * 1e-6;
  if (def->means == 5 || def->means == 6) {
    const double r = def->B / 2.0 - def->topd;
    a -= std::numbers::pi * r * r * 1e-6;
  } else if (def->means == 7) {
    const double b = def->B, h = def->H;
    a = (std::numbers::pi / 4.0 * b * b / 2.0 + std::numbers::pi / 4.0 * h * h / 2.0 + (b + h) / 2.0 * def->topd) * 1e-6;
  }
  return m_dLength * def->weight * a;
}

bool DesignWaterLevel(const CBaseModel& model, const CSoilModel* soil, const gePoint2d& pt, double& level) {
  const CCalPara& para = CalParaOf(model);
  if (para.IF_WATERK == 1) {
    level = para.HEADWK;
    return true;
  }
  // The water of the borehole nearest the pile (the first of equals), as the modeller's cap check takes it.
  if (soil == nullptr) return false;
  const CSoilData* nearest = nullptr;
  double best = 0.0;
  for (const CSoilData* hole : soil->m_aBorehole) {
    if (hole == nullptr) continue;
    const double d = std::hypot(hole->m_pos.x - pt.x * 0.001, hole->m_pos.y - pt.y * 0.001);
    if (nearest == nullptr || d < best) nearest = hole, best = d;
  }
  if (nearest == nullptr) return false;
  level = nearest->m_dWater;
  return true;
}

bool CPile::GetUpliftWaterLevel(const CBaseModel& model, const CSoilModel* soil, double& level) const {
  return m_dLength > 0.0 && DesignWaterLevel(model, soil, m_pt, level);
}

double CPile::GetUpliftSelfWeight(const CBaseModel& model, const CSoilModel* soil) const {
  // JGJ 94-2008 5.4.5: Gp, the part below the design water level at its buoyant unit weight.
  const double dry = GetSelfWeight(model);
  double water = 0.0;
  if (m_dLength <= 0.0 || !DesignWaterLevel(model, soil, m_pt, water)) return dry;
  const double tip = m_dTopZ - m_dLength;
  const double submerged = std::clamp(water - tip, 0.0, m_dLength);  // m
  const double gamma = GetDefPtr(model)->weight;
  if (gamma <= 0.0) return dry;
  return dry - dry / (m_dLength * gamma) * submerged * CalParaOf(model).dWaterVolumeWeight;
}

double CPile::SetKnTByDisp(const CBaseModel& model, double x) {
  m_dKt = 1000.0 / std::max(x, 0.01) * GetDefPtr(model)->F2;
  return m_dKt;
}

void SumPileListStageReaction(const CPileArray& piles, int type, double& sum) {
  sum = 0.0;
  for (const CPile* p : piles) {
    if (p == nullptr) continue;
    double v = 0.0;
    p->GetStageCaseReaction(type, v, 1);
    sum += v;
  }
}

double SumPileCombReaction(const CBaseModel& model, const CFsbModel* fsb, int index, const CPileArray& piles) {
  double sum = 0.0;
  for (CPile* p : piles)
    if (p != nullptr) sum += PileCombReactionN(model, fsb, *p, index);
  return sum;
}

double GetPileGroupReaction(const CBaseModel& model, const CFsbModel* fsb, const CIntArray& pileNumbers, int index) {
  double sum = 0.0;
  for (INT_PTR i = 0; i < pileNumbers.GetSize(); ++i) {
    CPile* p = model.m_aPile.GetAt(pileNumbers[i]);
    if (p != nullptr) sum += PileCombReactionN(model, fsb, *p, index);
  }
  return sum;
}

void SumPileListReaction(const CBaseModel& model, const CFsbModel* fsb, const CSoilModel* soil, const CPileArray& piles,
                         int index, int kind, double& capacity, double& reaction, int mode) {
  capacity = reaction = 0.0;
  double f = 0.0, u = 0.0;
  for (CPile* p : piles) {
    if (p == nullptr) continue;
    if (kind == kResultComb) {
      reaction += PileCombReactionN(model, fsb, *p, index);
    } else {
      const CPileResult* r = p->GetResult(model, index, kind);
      reaction += r != nullptr ? r->dValue[0] : 0.0;
    }
    if (p->m_nDef < 0) continue;
    const CPileDef* def = p->GetDefPtr(model);
    f += def->F1;
    u += p->GetUpliftSelfWeight(model, soil) + def->F2;
  }
  switch (mode) {
    case 1: capacity = reaction >= 0.0 ? f : u; break;
    case 2:
      capacity = f;
      if (!(reaction > 0.0)) reaction = 0.0;
      break;
    case 3:
      capacity = u;
      if (!(reaction < 0.0)) reaction = 0.0;
      break;
    default: break;
  }
}

void CalcuPileEndRatio(const CBaseModel& defs, CBaseModel* piles, const CCalPara& para, const SoilState& soil) {
  CBaseModel* m = piles;
  if (m == nullptr) return;
  const double fallback = para.S_ALF;
  CSoilModel* const model = soil.model;
  for (CPile* p : m->m_aPile) {
    if (p == nullptr || p->m_nDef < 0) continue;
    CSoilData column(soil.column != nullptr ? *soil.column : CSoilData());
    if (soil.column == nullptr) column.InitLayerSlots();
    const double x = p->m_pt.x * 0.001, y = p->m_pt.y * 0.001;
    if (model == nullptr) {
      column.m_nUsedLayers = 0;  // no geology: the parameter's share
    } else if (model->m_nMode == kSoilSurfaces) {
      model->GetSoilDataFromSurfaces(x, y, &column);
    } else {
      CSoilDataVirtual rec;
      MakeVirtualBorehole(model, &rec, x, y);
      model->FillSoilDataFromVirtual(&rec, &column);
    }
    double qs = 0.0, qp = 0.0;
    if (column.GetUsedLayerCount() > 0) {
      // JGJ 94-2008 5.3.5: Qsk = u Σ qsik li, Qpk = qpk Ap.
      const CPileDef* def = p->GetDefPtr(defs);
      const double perimeter = (p->IsRound(defs) ? std::numbers::pi * def->B : 4.0 * def->B) * 0.001;
      // Each layer over the length of the pile inside it; the first layer runs up to the pile top, the
      // last one down to the tip, as the layer at a level is read.
      const double top = p->m_dTopZ, tipZ = top - p->m_dLength;
      const int n = column.GetUsedLayerCount();
      for (int k = 0; k < n; ++k) {
        const CSoilLayer* layer = column.m_aLayer[k];
        if (layer == nullptr) continue;
        const double upper = k == 0 ? top : std::min(top, column.m_aLayer[k - 1]->m_dBottom);
        const double lower = k == n - 1 ? tipZ : std::max(tipZ, layer->m_dBottom);
        if (upper > lower) qs += perimeter * (upper - lower) * layer->m_dQsk;
      }
      const CSoilLayer* tip = column.GetLayerAt(p->m_dTopZ - p->m_dLength);
      if (tip != nullptr) qp = p->GetArea(defs) * 1e-6 * tip->m_dQpk;
    }
    p->m_dALFQ = qp + qs > 1.0 ? qp / (qp + qs) : fallback;
  }
}
