// Plate settlement: mean node displacement or layer-wise summation at the centre, rebound and its
// recompression.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjBuilders.h"
#include "members/pile/CjModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CZivPoly.h"
#include "model/PlanQueries.h"
#include "model/RunContext.h"
#include "stages/PlateLists.h"
#include "members/raft/SettleWater.h"
#include "members/pile/CSoilData.h"
#include "stages/SettleRuns.h"
#include "winapi/Threads.h"

namespace {


// Builds, reads and frees one combination result of the plate; 0 without one.
double CombValueOf(const FeaModels& models, CFeaPlate& p, int comb) {
  p.MakeCombResult(models, comb);
  const CFeaPlateResult* r = p.GetResult(models, comb, 1);
  const double v = r != nullptr ? r->dValue[0] : 0.0;
  p.DeleteCombResult(comb);
  return v;
}

}  // namespace


namespace {

// Layer step, base width and empirical coefficient of the plate's region; a plate without region takes
// Δz 0.3 m, b its smaller plan side and coefficient 1.0.
void RegionSettleValues(const FeaModels& models, const CFeaPlate& p, double& dz, double& b, double& psi) {
  if (const CZivPoly* poly = p.GetPolyPtr(models)) {
    dz = poly->m_dDeltaZ;
    b = poly->m_dBaseWidth;
    psi = poly->m_dPsiS;
    return;
  }
  dz = 0.3;
  psi = 1.0;
  if (p.m_poly.NumVerts() == 0) {
    b = 0.0;
    return;
  }
  double x0 = p.m_poly[0].x, x1 = x0, y0 = p.m_poly[0].y, y1 = y0;
  for (int i = 1; i < p.m_poly.NumVerts(); ++i) {
    x0 = std::min(x0, p.m_poly[i].x);
    x1 = std::max(x1, p.m_poly[i].x);
    y0 = std::min(y0, p.m_poly[i].y);
    y1 = std::max(y1, p.m_poly[i].y);
  }
  b = std::min(x1 - x0, y1 - y0) * 0.001;
}

// Sets up the point at the plate's centre and runs the summation under the loads of cj; the psi of the
// region is returned.
double RunPoint(const RunContext& run, const CFeaPlate& p, cjDispPoint& pt, const cjModel* cj, int rebound,
                bool fullSum = false) {
  const FeaModels models{&run.model, run.fsb};
  double dz = 0.3, b = 0.0, psi = 1.0;
  RegionSettleValues(models, p, dz, b, psi);
  const CCalPara* para = run.model.m_pCalPara;
  const double radius = para != nullptr && para->nAdjacentLoad == 1 ? para->ZONE : -1.0;
  pt.m_pos = gePoint3d(p.m_pt.x * 0.001, p.m_pt.y * 0.001, p.m_dBotElev);
  pt.m_bShallow = 1;
  pt.m_bRebound = rebound;
  pt.m_dDz = dz;
  pt.m_dWidth = b;
  if (run.soil.model != nullptr) run.soil.model->GetSoilDataAt(pt.m_pos.x, pt.m_pos.y, pt.m_pSoil);
  // One water level for one settlement (the rebound and recompression too): the region's, in the layers'
  // self-weight stress.
  if (const CZivPoly* z = p.GetPolyPtr(models); z != nullptr && pt.m_pSoil != nullptr) {
    const SettleWater water = RegionSettleWater(run, *z);
    if (water.wet) pt.m_pSoil->m_dWater = water.level;
  }
  pt.m_bFullSum = fullSum;
  pt.SelectNearMembers(cj, radius, !fullSum);
  pt.CalcuSettle(run.para);
  pt.m_bFullSum = false;
  return psi;
}

// Points of the check of the fast stress sum: every N-th summed plate for VEZA_SETTLE_CHECK=N (N ≥ 1),
// else none.
int SettleCheckStride() {
  const char* v = std::getenv("VEZA_SETTLE_CHECK");
  if (v == nullptr) return 0;
  char* end = nullptr;
  const long n = std::strtol(v, &end, 10);
  return end != v && *end == '\0' && n >= 1 && n <= 1000000 ? static_cast<int>(n) : 0;
}

// Settlement of every stride-th plate again with its stresses summed load by load; logs the points,
// the largest relative difference of s' and the points whose sub-layers differ.
void CheckAgainstFullSum(const RunContext& run, const cjModel* cj, const std::vector<CFeaPlate*>& summed, int stride) {
  const int n = static_cast<int>((summed.size() + static_cast<std::size_t>(stride) - 1) / static_cast<std::size_t>(stride));
  std::vector<double> difference(static_cast<std::size_t>(n), 0.0);
  std::vector<char> layers(static_cast<std::size_t>(n), 0);
  RunSettlePoints(cj, run.soil.model, n, [&](int i, cjDispPoint& pt) {
    const CFeaPlate& p = *summed[static_cast<std::size_t>(i) * static_cast<std::size_t>(stride)];
    RunPoint(run, p, pt, cj, 0);
    const double fast = pt.m_dSettle;
    const int fastLayers = pt.m_nLayer;
    RunPoint(run, p, pt, cj, 0, true);
    const double full = pt.m_dSettle;
    difference[static_cast<std::size_t>(i)] = full != 0.0 ? std::fabs(fast - full) / std::fabs(full) : std::fabs(fast);
    layers[static_cast<std::size_t>(i)] = pt.m_nLayer != fastLayers ? 1 : 0;
  });
  double largest = 0.0;
  int differ = 0;
  for (int i = 0; i < n; ++i) {
    largest = std::max(largest, difference[static_cast<std::size_t>(i)]);
    differ += layers[static_cast<std::size_t>(i)];
  }
  CString line;
  line.Format(L"沉降校核（逐荷载求和）：%d 点，s' 最大相对差 %.2e，分层不同 %d 点", n, largest, differ);
  QProcessUI_AddLogStr(line);
}

// Layer-wise settlement of the plate on the point under the loads of cj, its rebound's recompression
// with withSecond.
void LayerSettleOn(const RunContext& run, CFeaPlate& p, cjDispPoint& pt, const cjModel* cj, bool withSecond) {
  const double psi = RunPoint(run, p, pt, cj, 0);
  p.m_dSettle[0] = pt.m_dSettle * psi;
  p.m_dSettle[1] = withSecond ? pt.CalcuSettle2(run.para, run.soil) : 0.0;
}

}  // namespace

void CFeaPlate::CalcuSettle(const RunContext& run, const CjCalc& cj, bool withSecond, bool layered) {
  const FeaModels models{&run.model, run.fsb};
  if (!layered && (m_dCurK <= 99.0 || HasPileNode(models) != 0)) {
    m_dSettle[0] = run.quasiComb >= 0 ? GetAvgNodeDisp(models, run.quasiComb) : 0.0;
    return;
  }
  if (cj.point == nullptr) return;
  LayerSettleOn(run, *this, *cj.point, cj.model, withSecond);
}

void CalcuSettleOfPlates(const RunContext& run, const CjCalc& cj, std::vector<CFeaPlate*> plates, bool withSecond,
                         bool layered) {
  const FeaModels models{&run.model, run.fsb};
  // Each plate once: in the order given when no plate is there twice, else in the order of their places.
  if (!NoPlateTwice(plates, false)) {
    std::sort(plates.begin(), plates.end());
    plates.erase(std::unique(plates.begin(), plates.end()), plates.end());
  }
  std::vector<CFeaPlate*> summed;
  if (cj.point == nullptr) {
    for (CFeaPlate* p : plates)
      if (p != nullptr) p->CalcuSettle(run, cj, withSecond, layered);
  } else {
    // The plates not summed take their nodes' mean settlement, each into its own value: side by side.
    std::vector<char> sums(plates.size(), 0);
    RunParallel(static_cast<int>(plates.size()), 256, [&](int i) {
      CFeaPlate* p = plates[static_cast<std::size_t>(i)];
      if (p == nullptr) return;
      if (layered || (p->m_dCurK > 99.0 && p->HasPileNode(models) == 0))
        sums[static_cast<std::size_t>(i)] = 1;
      else
        p->CalcuSettle(run, cj, withSecond, false);
    });
    for (std::size_t i = 0; i < plates.size(); ++i)
      if (sums[i] != 0) summed.push_back(plates[i]);
  }
  RunSettlePoints(cj.model, run.soil.model, static_cast<int>(summed.size()), [&](int i, cjDispPoint& pt) {
    LayerSettleOn(run, *summed[static_cast<std::size_t>(i)], pt, cj.model, withSecond);
  });
  if (const int stride = SettleCheckStride(); stride > 0 && !summed.empty())
    CheckAgainstFullSum(run, cj.model, summed, stride);
}

void CFeaPlate::GetSettleDetail(const RunContext& run, CSettleDetail& detail) {
  detail = CSettleDetail();
  // A settlement model of the run and a point of its own, beside those of a calculation under way.
  const CjScope own(BuildCjModel, &run);
  cjDispPoint& pt = own.Point();
  double dz = 0.3, b = 0.0, psi = 1.0;
  RegionSettleValues({&run.model, run.fsb}, *this, dz, b, psi);
  RunPoint(run, *this, pt, own.Model(), 0);
  detail.dCoef = psi;
  detail.dDz = dz;
  detail.nLayer = std::clamp(pt.m_nLayer, 0, CSettleDetail::kMaxLayers);
  std::copy_n(pt.m_aEs, detail.nLayer, detail.aEs);
  std::copy_n(pt.m_aH, detail.nLayer, detail.aH);
  std::copy_n(pt.m_aSigmaZ, detail.nLayer, detail.aSigmaZ);
  std::copy_n(pt.m_aSigmaC, detail.nLayer, detail.aSigmaC);
  std::copy_n(pt.m_aDs, detail.nLayer, detail.aDs);
  detail.dEsEq = pt.m_dEsEq;
  detail.dDepth = pt.m_dDepth;
  detail.dMeanStress = pt.m_dMeanStress;
  detail.dSumS = pt.m_dSettle;
  detail.dSettle = psi * pt.m_dSettle;
}

double CFeaPlate::CalcuRebound(const RunContext& run, const CjCalc& cj) {
  if (cj.point == nullptr) return 0.0;
  cjDispPoint& pt = *cj.point;
  RunPoint(run, *this, pt, cj.model, 1);
  const CCalPara* para = run.model.m_pCalPara;
  return (para != nullptr ? para->dPs_c : 1.0) * pt.m_dSettle;
}

double ReboundRecompressOf(double sc, double p, double pc, double rR0, double r0, double rR) {
  if (pc < 1e-6) return 0.0;
  p = std::max(p, 0.0);
  const double m = std::fabs(1.0 - rR0) > 1e-12 ? (rR - r0) / (1.0 - rR0) : 0.0;
  if (p < rR0 * pc) return sc * r0 * p / (rR0 * pc);
  if (p <= pc) return sc * (r0 + m * (p / pc - rR0));
  return sc * (r0 + m * (1.0 - rR0));
}

double CFeaPlate::CalcuReboundRecompress(const RunContext& run, double sc) {
  const FeaModels models{&run.model, run.fsb};
  const CCalPara* para = run.model.m_pCalPara;
  const CZivPoly* z = GetPolyPtr(models);
  if (z == nullptr || run.quasiComb < 0 || para == nullptr) return 0.0;
  const double p = CombValueOf(models, *this, run.quasiComb);
  // At the region's one settlement water level.
  const double pc = SettleOverburden(para, run.soil, m_dBotElev, m_pt, RegionSettleWater(run, *z));
  return ReboundRecompressOf(sc, p, pc, para->dRR0, para->dr0, para->dr_R);
}
