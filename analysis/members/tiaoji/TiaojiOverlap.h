#pragma once
// Base-area overlap of strip footings meeting at a grid node.
#include "model/ModelArrays.h"

class CBaseModel;

/// Strip footings meeting at a grid node (in the node's order) and each one's overlap with the others
/// there, mm²: B1·B2/8 at right angles, times |sin θ| otherwise, none for parallel ones.
void GetTiaojiOverlapsAtNode(const CBaseModel& model, int node, CIntArray& strips, CArray<double, double>& values);
