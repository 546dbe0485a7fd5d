#pragma once
class CZiziRedave;

/// The contour map of the current draw kind (plate moments and shears); kinds without one draw nothing.
void DrawContourView(CZiziRedave& d);
