#pragma once
// Contour maps of the plate moments and shears of the current draw kind.
class CZiziRedave;

/// The contour map of the current draw kind (plate moments and shears); kinds without one draw nothing.
void DrawContourView(CZiziRedave& d);
