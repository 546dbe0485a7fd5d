#pragma once
// The project's geology as a run hands it to the member routines, and the run's borehole cache.
#include <optional>

#include "members/pile/CSoilModel.h"

struct RunContext;

/// The soil model and column of the current project (taken where the run is built: stages/CurrentRun.cpp).
SoilState SoilOfRun();
/// The run's borehole cache filled for its model on its geology (nothing without a cache).
void BuildPileSoilCache(const RunContext& run);
/// The run's borehole cache emptied.
void ClearSoilDataCache(const RunContext& run);
/// The run's cached recipe of an element; null when none.
CSoilDataVirtual* FindCachedSoilData(const RunContext& run, const void* element);
/// A filling of the run's cache ahead for its model (PileSoilCacheAhead); nothing without a cache.
class RunSoilCacheAhead {
 public:
  explicit RunSoilCacheAhead(const RunContext& run);
  RunSoilCacheAhead(const RunSoilCacheAhead&) = delete;
  RunSoilCacheAhead& operator=(const RunSoilCacheAhead&) = delete;

 private:
  std::optional<PileSoilCacheAhead> m_ahead;
};
