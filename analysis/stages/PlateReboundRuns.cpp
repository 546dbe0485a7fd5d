// Rebound and recompression of the excavation under every plate of the run's model.
#include "stages/PlateReboundRuns.h"
#include "members/pile/CSoilModel.h"

#include <algorithm>
#include <optional>

#include "fea/CFeaPlate.h"
#include "framework/CommandFunc.h"
#include "model/CCalPara.h"
#include "members/pile/CjBuilders.h"
#include "members/pile/CjModel.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CZivPoly.h"
#include "members/raft/SettleWater.h"
#include "stages/SettleRuns.h"
#include "model/RunContext.h"
#include "model/PlanQueries.h"
#include "hostapi/VezaHost.h"

namespace {

// The overburden at each region's base level and centre, as settlement loads of its plates, with the soil below
// the region's settlement water level buoyant.
void AddRegionOverburdenLoads(const RunContext& run, cjModel& cj) {
  const CBaseModel& m = run.model;
  for (const CZivPoly* z : m.m_aZivPoly) {
    if (z == nullptr) continue;
    const CFeaPlateList* plates = m.m_pBaseMap != nullptr ? m.m_pBaseMap->m_mapZivPolyFeaPlate.Find(z) : nullptr;
    if (plates == nullptr) continue;
    CIntArray list;
    for (const CFeaPlate* p : *plates)
      if (p != nullptr) list.Add(p->m_nIndex);
    // The overburden at the settlement's one water level.
    const double sigma = RegionSettleOverburden(run, *z, RegionSettleWater(run, *z));
    AddCjLoadsOfMember(cj, m, list, sigma, 0.0, 0.0);
  }
}

void RunPlateRebound(const RunContext& run, const CjCalc* underWay, bool withSettle) {
  CBaseModel& m = run.model;
  const int total = std::max<int>(100, static_cast<int>(m.m_aRaft.GetSize() + m.m_aDiliang.GetSize() +
                                                        m.m_aLaliang.GetSize() + m.m_aTiaoji.GetSize() +
                                                        2 * m.m_aDuji.GetSize()));
  CommandFunc::InitProgressBar(QGetLanguageCode() == 1 ? L"Calculating rebound and recompression" : L"正在计算回弹再压缩", 0, total);
  // A settlement model of a calculation under way is used and left in place.
  std::optional<CjScope> own;
  if (underWay == nullptr || underWay->model == nullptr) own.emplace();
  const CjCalc cj = own ? own->Calc() : *underWay;
  AddRegionOverburdenLoads(run, *cj.model);
  CommandFunc::SetProgressBarPos(0);
  const bool on = run.para.IFHUIT != 0;
  const INT_PTR count = m.m_aFeaPlate.GetSize();
  double next = -0.1;
  for (INT_PTR i = 0; i < count; ++i) {
    CFeaPlate* p = m.m_aFeaPlate[i];
    if (p == nullptr) continue;
    const double settle = withSettle ? p->m_dSettle[0] : 0.0;
    if (!on || p->m_dCurK <= 99.0) {
      p->m_dShow[0] = settle;
      continue;
    }
    p->m_dShow[0] = settle + p->CalcuReboundRecompress(run, p->CalcuRebound(run, cj));
    if (static_cast<double>(i) > next) {
      CommandFunc::OffsetProgressBar(1);
      next += static_cast<double>(count) / 100.0;
    }
  }
  CommandFunc::SetProgressBarPos(total);
  CommandFunc::RestoreProgressBar();
}

}  // namespace

void CalcuAllPlateRebound(const RunContext& run, const CjCalc* underWay) { RunPlateRebound(run, underWay, false); }

void CalcuAllPlateReboundSettle(const RunContext& run, const CjCalc* underWay) {
  RunPlateRebound(run, underWay, true);
}
