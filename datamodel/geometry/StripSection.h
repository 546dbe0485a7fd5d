#pragma once
// Section of a strip footing under a wall, x across the section and y up (mm): stepped side faces
// and the area of the closed outline, shared by the modeller and the analysis. Each side's profile
// runs from the bottom edge towards the top face, rising at each step position; both end at the
// common top.
#include "geometry/zorZiv.h"

#include <cstdint>
#include <vector>

using StepProfile = std::vector<zorZiv::zorPoint3D>;

/// Steps of one width and height; the top at least lowestTop. Returns the top height.
double MakeStepOutline(double topLeft, double topRight, double bottomLeft, double bottomRight, double baseY,
                       double stepWidth, double stepHeight, double lowestTop, StepProfile& left, StepProfile& right);
/// Brick step-outs: widths h1 and b1 in turn, rises 2·b1 and b1 in turn. Returns the top height.
double MakeBrickStepOutline(double topLeft, double topRight, double bottomLeft, double bottomRight, double baseY,
                            double b1, double h1, StepProfile& left, StepProfile& right);
/// out := first in order followed by second reversed; untouched when both are empty.
void JoinPolylines3D(const StepProfile& first, const StepProfile& second, StepProfile& out);
/// Absolute shoelace area of a closed outline in the x-y plane.
double OutlineArea(const StepProfile& outline);
/// Step-out width of a kind-2 section for a wall width x: (4·h1 − x)/2 below 4·h1, else the last of
/// the alternating widths b1, h1, b1 ... that the wall still takes twice.
double BrickStepOutWidth(double x, double b1, double h1);

/// The dimensions of a strip section that its outline depends on (mm): material kind 0-7, bottom
/// width and height, wall offset, steps, ring beam, rubble tops, end heights and the walls.
struct StripSectionDims {
  std::int32_t kind = 1, b = 2000, h = 200, ec = 0, b1 = 60, h1 = 60, WLb = 400, WLh = 800;
  std::int32_t BTop4 = 900, BTop6 = 1000, HAll = 1700, HEndL = 200, HEndR = 200;
  std::int32_t bw1 = 250, bw2 = 0, wSpace = 0, lArea_b = 133;
};

/// Cross-section area (mm²) of the closed section outline, 0 for kind 7 or a rubble section narrower
/// than its step or its wall; cuts ec to half the width and raises the rubble steps b1, h1 to 100
/// and 150 in d.
double StripSectionArea(StripSectionDims& d);
/// Outlines of the strip's own body, the section that is weighed at the strip material's unit weight and
/// lifted by the water: kinds 0, 1 and 7 the rectangle b × h (brick step-outs on kinds 0 and 1 are the wall's
/// masonry), kind 2 its concrete outline with its sloped ends (without its step-outs), kind 3 the outline with
/// its ring beam, kind 4 the rubble steps, kind 5 the brick courses on their cushion b × h, kind 6 the base
/// with its rubble tiers. Raises the rubble steps b1, h1 to 100 and 150 and cuts ec to half the width in d.
std::vector<StepProfile> StripBodyOutlines(StripSectionDims& d);
/// Area (mm²) of those outlines.
double StripBodyArea(StripSectionDims& d);
/// The part of that area at or below the height level above the bottom (mm); 0 for a level at or below it.
double StripBodyAreaBelow(StripSectionDims& d, double level);
