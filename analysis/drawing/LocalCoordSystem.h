#pragma once
// The local coordinate-system mark of a member.
#include "geometry/gePoint2d.h"
#include "geometry/geVector2d.h"

class CZiziRedave;

/// Draws the x axis (configured colour 12) and the y axis (colour 10) from origin, each length long with
/// two arrow strokes, line weight 18, on the current layer.
void DrawLocalCoordSystem(CZiziRedave* drawer, const gePoint2d& origin, const geVector2d& xDir,
                          const geVector2d& yDir, double length);
