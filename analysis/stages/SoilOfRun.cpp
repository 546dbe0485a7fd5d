// The run's borehole cache.
#include "stages/SoilOfRun.h"

#include "members/pile/CSoilData.h"
#include "model/CBaseModel.h"
#include "model/RunContext.h"

// Passes the run's model and geology on to its borehole cache. A run may have no cache: building
// and clearing then do nothing, and a lookup gives null, the same answer as for an element without
// a recipe.
void BuildPileSoilCache(const RunContext& run) {
  if (run.soilCache != nullptr) run.soilCache->Build(run.model, run.soil.model);
}

void ClearSoilDataCache(const RunContext& run) {
  if (run.soilCache != nullptr) run.soilCache->Clear();
}

CSoilDataVirtual* FindCachedSoilData(const RunContext& run, const void* element) {
  return run.soilCache != nullptr ? run.soilCache->Find(element) : nullptr;
}

RunSoilCacheAhead::RunSoilCacheAhead(const RunContext& run) {
  if (run.soilCache != nullptr) m_ahead.emplace(*run.soilCache, run.model, run.soil.model);
}
