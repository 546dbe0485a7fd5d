#pragma once
// The named axes of the plan under the foundation results.
#include <vector>

struct RunContext;
struct stpPlanAxis;

/// Axes of the run's model: straight ones across the nodes and region outlines and 2 m beyond, arc
/// ones over the nodes of their grid lines; none without a run.
std::vector<stpPlanAxis> UpperPlanAxes(const RunContext* run);
