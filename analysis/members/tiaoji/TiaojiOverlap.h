#pragma once
#include "model/ModelArrays.h"

/// Strip footings meeting at a grid node (in the node's order) and each one's overlap with the others
/// there, mm²: B1·B2/8 at right angles, times |sin θ| otherwise, none for parallel ones.
void GetTiaojiOverlapsAtNode(int node, CIntArray& strips, CArray<double, double>& values);
