// The project's geology as a run hands it to the member routines; the plan queries of the soil on the
// current model.
#include "stages/SoilOfRun.h"

#include "members/pile/CSoilData.h"
#include "model/CBaseModel.h"
#include "model/PlanQueries.h"

SoilState SoilOfRun() { return {g_pSoilModel, g_pSoilData}; }

void BuildPileSoilCache() {
  if (g_pCurModel != nullptr) g_SoilDataCache.Build(*g_pCurModel, g_pSoilModel);
}

void ClearSoilDataCache() { g_SoilDataCache.Clear(); }

CSoilDataVirtual* FindCachedSoilData(const void* element) { return g_SoilDataCache.Find(element); }

RunSoilCacheAhead::RunSoilCacheAhead() {
  if (g_pCurModel != nullptr) m_ahead.emplace(g_SoilDataCache, *g_pCurModel, g_pSoilModel);
}

double CalcuSoilOverburden(double level, const gePoint2d* pt) {
  return CalcuSoilOverburden(g_pCurModel != nullptr ? g_pCurModel->m_pCalPara : nullptr, SoilOfRun(), level, pt);
}

double CalcuSoilAvgBetween(const gePoint2d& pt, double level1, double level2) {
  return CalcuSoilAvgBetween(SoilOfRun(), pt, level1, level2);
}
