#pragma once
#include <vector>

#include "geometry/gePoint2d.h"

class CPile;

/// Centroid of the piles weighted by the vertical capacity F1 of their definitions into point; 0 (point
/// unchanged) when the capacities add up to nothing, else 1.
int CalcuPileCentroid(const std::vector<const CPile*>& piles, gePoint2d& point);
/// Picks piles on the pile layers until the user ends the picking and marks the centroid of each pick.
void PileGroupCentroidCommand();
/// Command "PileCenterCalcu": the pile view (draw kind 704) first, then the pick loop.
void Cmd_PileCenterCalcu();
