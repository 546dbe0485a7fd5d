#pragma once
// Capacity-weighted centroid of a group of piles (its pick command on the drawing: shell/PileCentroidCommand.h).
#include <vector>

#include "geometry/gePoint2d.h"

class CPile;

/// Centroid of the piles weighted by the vertical capacity F1 of their definitions into point; 0 (point
/// unchanged) when the capacities add up to nothing, else 1.
int CalcuPileCentroid(const CBaseModel& model, const std::vector<const CPile*>& piles, gePoint2d& point);
