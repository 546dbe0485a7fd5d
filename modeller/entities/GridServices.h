#pragma once
// Services of the plan grid: a grid line split at a node placed on it.
#include "w3n/w3nUniqueID.h"

/// Node tolerance of the grid operations (mm, in each coordinate).
constexpr double kNodeTolerance = 50.0;

/// Splits every straight grid line whose inside passes within kNodeTolerance of the node's plan
/// point into two lines meeting at the node; returns the number split.
int SplitGridAtNode(const w3nUniqueID& node);
