#pragma once
// The project's geology as a run hands it to the member routines: the soil model, the soil column and
// the borehole cache of the current project.
#include <optional>

#include "members/pile/CSoilModel.h"

/// The soil model and column of the current project.
SoilState SoilOfRun();
/// The borehole cache of the current project filled for the current model (nothing without one),
/// emptied.
void BuildPileSoilCache();
/// The same filled for a run's model on its geology.
void BuildPileSoilCache(CBaseModel& model, const SoilState& soil);
void ClearSoilDataCache();
/// The current project's cached recipe of an element; null when none.
CSoilDataVirtual* FindCachedSoilData(const void* element);
/// A filling of the current project's cache ahead for the current model (PileSoilCacheAhead).
class RunSoilCacheAhead {
 public:
  RunSoilCacheAhead();
  RunSoilCacheAhead(const RunSoilCacheAhead&) = delete;
  RunSoilCacheAhead& operator=(const RunSoilCacheAhead&) = delete;

 private:
  std::optional<PileSoilCacheAhead> m_ahead;
};
