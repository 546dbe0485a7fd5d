// Settlement of a strip footing by layer-wise summation (GB 50007-2011 5.3.5 to 5.3.8).
#include <algorithm>

#include "fea/CFeaPlate.h"
#include "model/CDijiCap.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjBuilders.h"
#include "members/pile/CjModel.h"
#include "members/pile/MemberSettle.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "model/ModelParams.h"
#include "model/RunContext.h"

// Settles the footing at its reference point m_pt on the caller's work point and keeps the result
// in m_dSettle. Plan coordinates and width turn from mm to m, so a 2000 mm width enters as 2.0.
// m_dP0 must be set beforehand.
double CTiaoji::CalcuSettleRun(const CBaseModel& model, const SettlePointRun& run) {
  const double b = GetDefPtr(model)->b * 0.001;
  const double s = RunSettlePoint(run, m_pt.x * 0.001, m_pt.y * 0.001, m_dBotElevat, 1, GetSettleDz(model), b);
  const double fak = m_pDijiCap != nullptr ? m_pDijiCap->fk : fk;
  // m_dEsEq is read from the same run.point that RunSettlePoint was given, so this has to follow
  // that call.
  m_dSettle = ShallowSettleCoef(CalParaOf(model), run.point.m_dEsEq, m_dP0, fak) * s;
  return m_dSettle;
}

// Same sum as CalcuSettleRun, but it records the layers in d and leaves m_dSettle alone. Without a
// cj the scope is given BuildCjModel and its model is used.
double CTiaoji::CalcuSettle(const RunContext& run, CSettleDetail& d, const cjModel* cj) {
  const double b = GetDefPtr(run.model)->b * 0.001;
  CjScope scope(cj == nullptr ? BuildCjModel : nullptr, &run, false, cj == nullptr);
  d.dDz = GetSettleDz(run.model);
  const SettlePointRun at{scope.Point(), cj != nullptr ? cj : scope.Model(), run.soil.model, CalParaOf(run.model)};
  const double sum = RunSettlePoint(at, m_pt.x * 0.001, m_pt.y * 0.001, m_dBotElevat, 1, d.dDz, b);
  const cjDispPoint& pt = scope.Point();
  // Layers past kMaxLayers are left out of the copied tables only; the sum, depth and coefficient
  // still come from the full run.
  d.nLayer = std::min(pt.m_nLayer, CSettleDetail::kMaxLayers);
  std::copy_n(pt.m_aEs, d.nLayer, d.aEs);
  std::copy_n(pt.m_aH, d.nLayer, d.aH);
  std::copy_n(pt.m_aSigmaZ, d.nLayer, d.aSigmaZ);
  std::copy_n(pt.m_aSigmaC, d.nLayer, d.aSigmaC);
  std::copy_n(pt.m_aDs, d.nLayer, d.aDs);
  d.dEsEq = pt.m_dEsEq;
  d.dDepth = pt.m_dDepth;
  d.dMeanStress = pt.m_dMeanStress;
  d.dSumS = sum;
  d.dCoef = ShallowSettleCoef(CalParaOf(run.model), pt.m_dEsEq, m_dP0, m_pDijiCap != nullptr ? m_pDijiCap->fk : fk);
  d.dSettle = d.dCoef * sum;
  return d.dSettle;
}
