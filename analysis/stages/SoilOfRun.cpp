// The project's geology as a run hands it to the member routines.
#include "stages/SoilOfRun.h"

#include "members/pile/CSoilData.h"
#include "model/CBaseModel.h"
#include "model/PlanQueries.h"

SoilState SoilOfRun() { return {g_pSoilModel, g_pSoilData}; }

void BuildPileSoilCache() {
  if (g_pCurModel != nullptr) g_SoilDataCache.Build(*g_pCurModel, g_pSoilModel);
}

void BuildPileSoilCache(CBaseModel& model, const SoilState& soil) { g_SoilDataCache.Build(model, soil.model); }

void ClearSoilDataCache() { g_SoilDataCache.Clear(); }

CSoilDataVirtual* FindCachedSoilData(const void* element) { return g_SoilDataCache.Find(element); }

RunSoilCacheAhead::RunSoilCacheAhead() {
  if (g_pCurModel != nullptr) m_ahead.emplace(g_SoilDataCache, *g_pCurModel, g_pSoilModel);
}
