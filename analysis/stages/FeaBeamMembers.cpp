// CFeaBeam's queries over its foundation beam, beam group, soil definitions and the settlement point.
#include <algorithm>
#include <cmath>
#include <vector>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "fea/FeaBeamInternal.h"
#include "members/diliang/CDiliang.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjModel.h"
#include "model/CBaseModel.h"
#include "model/RunContext.h"
#include "model/CCalPara.h"
#include "model/CZivPoly.h"
#include "model/CurCalPara.h"

namespace {
// Works out a beam element's geometry, load, soil stiffness, settlement and soil pressures from
// what it belongs to. Its beam index leads to a foundation beam and on to that beam's definition,
// while a negative region number stands for a beam group and any other for a region polygon.
// CalcuGemoPara sets the centre and width that the load and settlement methods read. Failed
// look-ups mostly fall back to the element's own values.
const CDiliangDef* FeaBeamDefOf(const CBaseModel& model, const CDiliang* beam) {
  if (beam == nullptr) return nullptr;
  const CDiliangDefArray& defs = model.m_aDiliangDef;
  return beam->m_nDef >= 0 && beam->m_nDef < defs.GetSize() ? defs[beam->m_nDef] : nullptr;
}
}  // namespace

void CFeaBeam::CalcuGemoPara(const CBaseModel* model) {
  const gePoint2d a = m_line.Point1(), b = m_line.Point2();
  m_pt = gePoint2d((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
  m_dLength = m_line.Length();
  // Centre and length are already set here, but the width keeps its old value. A beam found
  // without a definition gets width 0 instead.
  if (model == nullptr || m_nDiliang < 0 || m_nDiliang >= model->m_aDiliang.GetSize()) return;
  const CDiliangDef* def = FeaBeamDefOf(*model, model->m_aDiliang[m_nDiliang]);
  // The wider of the two widths counts: 400 and 600 give 600.
  m_dWidth = def != nullptr ? static_cast<double>(std::max(def->m_nB, def->m_nBf)) : 0.0;
}

double CFeaBeam::GetBaseGLoad(const FeaModels& models) const {
  const CDiliang* beam = models.main != nullptr ? GetDiliangPtr(*models.main) : nullptr;
  double g = beam != nullptr ? beam->m_dSelfWeight : 0.0;
  // Only an element in a region with two nodes gets the plate deduction; otherwise the full beam
  // weight is returned.
  if (m_nRegion < 0 || m_aNode.GetSize() != 2 || models.main == nullptr) return g;
  const CFeaPointArray* nodes = FeaBeamNodeList(models, m_bFsb);
  if (nodes == nullptr) return g;
  const int a = m_aNode[0], b = m_aNode[1];
  std::vector<const CFeaPlate*> beside;
  for (int end : {a, b}) {
    const CFeaPoint* node = nodes->GetAt(end);
    if (node == nullptr) continue;
    const CFeaPlateArray* plates = node->m_bFsb != 0 && models.fsb != nullptr ? &models.fsb->m_aFeaPlate
                                                                               : &models.main->m_aFeaPlate;
    for (INT_PTR i = 0; i < node->m_aPlate.GetSize(); ++i) {
      const CFeaPlate* p = plates->GetAt(node->m_aPlate[i]);
      // A plate along the element turns up at both end nodes. It must be kept once, as the number
      // of plates divides the width below.
      if (p == nullptr || std::find(beside.begin(), beside.end(), p) != beside.end()) continue;
      bool hasA = false, hasB = false;
      for (INT_PTR k = 0; k < p->m_aNode.GetSize(); ++k) {
        hasA = hasA || p->m_aNode[k] == a;
        hasB = hasB || p->m_aNode[k] == b;
      }
      // A plate that touches only one end does not lie along the element and is not deducted.
      if (hasA && hasB) beside.push_back(p);
    }
  }
  if (beside.empty()) return g;
  // Takes off the plate weight within the beam's width, split evenly between the plates. Width 600
  // and two plates give 0.3 each; with plate weights of 25 that removes 15, so a beam weight of 40
  // becomes 25.
  const double share = m_dWidth / static_cast<double>(beside.size()) * 0.001;
  for (const CFeaPlate* p : beside) g -= share * p->m_dSelfWeight;
  // A light beam in heavy plates gives 0, not an uplift.
  return std::max(g, 0.0);
}

double CFeaBeam::AutoCalcuLoad(const FeaModels& models, int flags) const {
  double q = 0.0;
  // The flags are separate bits, so 6 adds both loads. The soil part applies only to elements
  // outside a region.
  if ((flags & 2) != 0) q += GetBaseGLoad(models);
  if ((flags & 4) != 0 && m_nRegion < 0 && models.main != nullptr) {
    const CBaseModel& model = *models.main;
    if (const CDiliang* beam = GetDiliangPtr(model)) q += m_dWidth * 0.001 * beam->GetSoilG(model);
  }
  return q;
}

double CFeaBeam::AutoCalcuLoad(const CBaseModel& model, int flags) const {
  return AutoCalcuLoad(FeaModels{&model, nullptr}, flags);
}

namespace {
const CSoilKDef* FeaBeamSoilKDef(const CBaseModel* model, int id) {
  CSoilKDef* def = nullptr;
  if (id == -1 || model == nullptr || !model->m_mapSoilKDef.Lookup(id, def)) return nullptr;
  return def;
}
}  // namespace

double CFeaBeam::GetKc(const CBaseModel& model) const {
  const CSoilKDef* def = FeaBeamSoilKDef(&model, m_nSoilKDef);
  return def != nullptr ? def->m_dKc : m_dSoilK;
}

double CFeaBeam::GetKt(const CBaseModel& model) const {
  // This field only picks the source: -2 none, -1 the element's own value, anything else the
  // definition that m_nSoilKDef names.
  if (m_nSoilKtDef == -2) return 0.0;
  if (m_nSoilKtDef == -1) return m_dSoilKt;
  const CSoilKDef* def = FeaBeamSoilKDef(&model, m_nSoilKDef);
  return def != nullptr ? def->m_dKt : m_dSoilKt;
}

namespace {
struct SettlePara {
  double dz = 0.3, b = 0.0, coef = 1.0;
};

// Layer step, width and coefficient of the element's region or beam group in model m (fsb: its slab model).
SettlePara SettleParaOf(const CBaseModel* m, const CFsbModel* fsb, const CFeaBeam& e) {
  SettlePara s;
  s.b = e.m_dWidth * 0.001;
  // These elements keep the defaults: step 0.3, their own width in m and coefficient 1.
  if (e.m_nRegion == 99999 || m == nullptr) return s;
  if (e.m_nRegion < 0) {
    // Region -1 is group 0, region -3 is group 2. A group found replaces all three values, the
    // width included.
    const CDiliangGroup* g = m->m_aDiliangGroup.GetAt(-(e.m_nRegion + 1));
    if (g != nullptr) s = {g->m_dDz, g->m_dB, g->m_dPsiS};
    return s;
  }
  const CZivPolyArray& polys = e.m_bFsb != 0 && fsb != nullptr ? fsb->m_aZivPoly : m->m_aZivPoly;
  const CZivPoly* p = polys.GetAt(e.m_nRegion);
  if (p != nullptr) s = {p->m_dDeltaZ, p->m_dBaseWidth, p->m_dPsiS};
  return s;
}

// Layer-wise settlement at the element's centre on the point of cj under its model's loads, mm.
bool FeaBeamSettlePoint(const RunContext& run, const CjCalc& cj, const CFeaBeam& e, double& settle) {
  cjDispPoint* pt = cj.point;
  if (pt == nullptr) return false;
  const CCalPara* para = run.model.m_pCalPara;
  // Without parameters the radius is 50. With them it is ZONE when nAdjacentLoad is 1, and -1
  // otherwise.
  const double radius = para == nullptr ? 50.0 : para->nAdjacentLoad == 1 ? para->ZONE : -1.0;
  const SettlePara s = SettleParaOf(&run.model, run.fsb, e);
  // The plan position goes from mm to m while the elevation is taken as it is. Position, soil data
  // and near members must all be set before CalcuSettle, each step building on the one before.
  pt->m_pos = gePoint3d(e.m_pt.x * 0.001, e.m_pt.y * 0.001, e.m_dBotElev);
  pt->m_bShallow = 1;
  pt->m_dWidth = s.b;
  pt->m_dDz = s.dz;
  CSoilModel* soil = run.soil.model;
  if (soil != nullptr && pt->m_pSoil != nullptr) soil->GetSoilDataAt(pt->m_pos.x, pt->m_pos.y, pt->m_pSoil);
  pt->SelectNearMembers(cj.model, radius);
  pt->CalcuSettle(run.para);
  settle = s.coef * pt->m_dSettle;
  return true;
}
}  // namespace

void CFeaBeam::CalcuLayerSettle(const RunContext& run, const CjCalc& cj) {
  // An element without soil keeps its earlier settlement, as does one whose calculation has no
  // point.
  if (m_bSoil == 0) return;
  FeaBeamSettlePoint(run, cj, *this, m_dSettle);
}

void CFeaBeam::CalcuSettle(const RunContext& run, const CjCalc& cj) {
  // Soft soil, up to 99, takes the mean node displacement under the quasi-permanent combination,
  // or 0 when there is none. Stiffer soil gets the layer-wise sum.
  if (GetKc(run.model) <= 99.0) {
    const int quasi = run.quasiComb;
    m_dSettle = quasi >= 0 ? GetAvgNodeCombDisp({&run.model, run.fsb}, quasi) : 0.0;
    return;
  }
  FeaBeamSettlePoint(run, cj, *this, m_dSettle);
}

void CFeaBeam::GetSoilREnvelope(const FeaModels& models, double& maxP, int& maxComb, double& minP, int& minComb,
                                double& maxMean, int& meanComb, const int* combs, int count) {
  maxP = minP = maxMean = 0.0;
  maxComb = minComb = meanComb = count > 0 ? combs[0] : -1;
  if (count <= 0 || models.main == nullptr) return;
  const CBaseModel& model = *models.main;
  // Starts the range from real values of the first combination. Starting from 0, pressures of 80
  // to 120 would report a minimum of 0.
  WithBeamComb(models, *this, combs[0], [&](const CFeaBeamResult* r) {
    if (r != nullptr) r->GetSoilRStat(maxP, minP, maxMean);
  });
  // Begins at 0 again because the first combination's edge pressures are not yet counted.
  for (int i = 0; i < count; ++i) {
    const int c = combs[i];
    WithBeamComb(models, *this, c, [&](const CFeaBeamResult* r) {
      if (r == nullptr) return;
      double x = 0.0, y = 0.0, m = 0.0;
      r->GetSoilRStat(x, y, m);
      // The foundation beam's edge pressures of a transverse moment widen the range (not the mean).
      if (CDiliang* beam = GetDiliangPtr(model)) {
        double e1 = 0.0, e2 = 0.0;
        beam->MakeCombResult(model, c);
        if (const CDiliangResult* b = beam->GetResult(model, c, 1)) {
          e1 = b->m_dEdgeP1;
          e2 = b->m_dEdgeP2;
        }
        // The edge pressures were copied out above, as the combination result made for them is
        // dropped here.
        beam->DeleteCombResult(c);
        double hi = std::max(e1, e2), lo = std::min(e1, e2);
        if (std::fabs(hi) < 1e-10) hi = 0.0;
        if (std::fabs(lo) < 1e-10) lo = 0.0;
        // A range of 80 to 120 with edges 15 and -15 becomes 65 to 135.
        x += hi;
        y += lo;
      }
      // Strict comparison, so of equal pressures the earlier combination is reported.
      if (x > maxP) maxP = x, maxComb = c;
      if (y < minP) minP = y, minComb = c;
      if (m > maxMean) maxMean = m, meanComb = c;
    });
  }
}
