#pragma once
#include "geometry/gePoint2d.h"
#include "geometry/gePolygon2d.h"
#include "graphics/huxColor.h"

/// Label point of the raft checks: the middle of the outline's bounding box in x, its lowest edge
/// less d in y.
gePoint2d RaftCheckLabelPoint(const gePolygon2d& poly, double d);
/// e / (0.1·W / A) in metres from e (mm), W (mm³) and A (mm²); 0 without a section.
double RaftEccentricityRatio(double e, double W, double A);
/// Colour of the eccentricity line: red above 0.995, else configured colour 15.
huxColor RaftEccentricityColour(double ratio);
