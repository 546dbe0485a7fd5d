// The rafts' net base pressure under the quasi-permanent combination, from the loads inside their regions.
#include <algorithm>

#include "loads/RegionLoads.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CZivPoly.h"
#include "model/PlanQueries.h"
#include "model/RunContext.h"

void CalcuRaftNetPressure(const RunContext& run) {
  CBaseModel& m = run.model;
  const int quasiComb = run.quasiComb;
  if (quasiComb < 0 || quasiComb >= m.m_aLoadComb.GetSize()) return;
  const CLoadComb* quasi = m.m_aLoadComb[quasiComb];
  if (quasi == nullptr) return;
  // Coefficient of the case of a load type; a type without a case, or a case beyond the combination's
  // coefficients, contributes nothing.
  const auto coff = [&](int type, int& index) {
    index = m.FindLoadIndexByType(type);
    return index >= 0 && index < quasi->arrCoff.GetSize() ? quasi->arrCoff[index] : 0.0;
  };
  int i101, i102, i109, i110;
  const double c101 = coff(101, i101), c102 = coff(102, i102), c109 = coff(109, i109), c110 = coff(110, i110);
  int dead = -1, live = -1;
  double cd = 0.0, cl = 0.0;
  if (c101 + c102 > 0.1) {
    dead = i101, live = i102, cd = c101, cl = c102;
  } else if (c109 + c110 > 0.1) {
    dead = i109, live = i110, cd = c109, cl = c110;
  }
  const int allLoads = kUpperLoads | kExtraLoads | kPlateLoads | kSelfWeight | kSoilWeight;
  for (CRaft* r : m.m_aRaft) {
    if (r == nullptr || r->nMainRaftId != kMainRaft) continue;
    const CZivPoly* poly = r->GetZivPolyPtr(m, run.fsb);
    if (poly == nullptr) continue;
    double nd = 0.0, nl = 0.0, qx = 0.0, qy = 0.0;
    PolygonPlates inside;
    if (dead >= 0) SumCaseLoadInPolygon(m, poly->m_poly, dead, nd, qx, qy, allLoads, 0, inside);
    if (live >= 0) SumCaseLoadInPolygon(m, poly->m_poly, live, nl, qx, qy, allLoads, 0, inside);
    const double area = std::max(r->dArea - r->GetOpeningArea(m), 0.0) * 1e-6;  // the net base
    const double p = (area > 1e-12 ? (cd * nd + cl * nl) / area : 0.0) - CalcuSoilOverburden(m.m_pCalPara, run.soil, r->dBotElevat, &r->m_pt);
    r->dNetPressure = p > 0.0 ? p : 0.0;
  }
}
