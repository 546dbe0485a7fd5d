#pragma once
// Stepped side faces of a strip-footing section: x across the section, y up. Each side's
// profile runs from the bottom edge towards the top face, rising at each step position; both end
// at the common top.
#include "geometry/zorZiv.h"

#include <vector>

class V_ClsData_Def_TJ;
using StepProfile = std::vector<zorZiv::zorPoint3D>;

/// Steps of one width and height; the top at least lowestTop. Returns the top height.
double MakeStepOutline(double topLeft, double topRight, double bottomLeft, double bottomRight, double baseY,
                       double stepWidth, double stepHeight, double lowestTop, StepProfile& left, StepProfile& right);
/// Brick step-outs of a strip definition: widths h1 and b1 in turn, rises 2·b1 and b1 in turn.
double MakeTJStepOutline(double topLeft, double topRight, double bottomLeft, double bottomRight, double baseY,
                         const V_ClsData_Def_TJ& def, StepProfile& left, StepProfile& right);
/// out := first in order followed by second reversed; untouched when both are empty.
void JoinPolylines3D(const StepProfile& first, const StepProfile& second, StepProfile& out);
/// Absolute shoelace area of a closed outline in the x-y plane.
double OutlineArea(const StepProfile& outline);
