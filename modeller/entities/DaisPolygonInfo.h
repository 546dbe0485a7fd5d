#pragma once
// Pile-cap outline classification exported to the analysis plug-in, and the outline services of
// the shell that the plan-geometry helpers use.
#include "entities/CapPolygonGeometry.h"

#include <cstdint>
#include <vector>

/// The curve offset by d, sampled into points (arcs in steps of 0.5235 rad); false when the offset
/// leaves nothing.
bool OffsetCurvePoints(const zorPolyCurve2D& curve, double d, std::vector<zorPoint2D>& pts);
/// Joins the segments into curves, offsets each by d and unites them, keeping the outline of
/// largest area (at most 100 points). False for no segments or when nothing is left.
bool OffsetLineListOutline(const std::vector<zorZiv::zorLine3D>& segments, double d, zorPoint2D* out, int& count);
/// The line through p parallel to r → u crossed with the lines o–r and o–u: the two points of the
/// cut of corner o. False when a line is parallel to the cut.
bool CutCornerParallel(const zorPoint2D& p, const zorPoint2D& o, const zorPoint2D& r, const zorPoint2D& u,
                       zorPoint2D out[2]);

extern "C" {
/// Shape code (0 unless recognised) and the angle (radians) by which the outline is turned from its
/// normal orientation; the cleaned points are written back, the count stays.
double GetDaisPolygonInfo(double* xs, double* ys, int64_t* count, int64_t* shape);
}
