#pragma once
// Stepped side faces of a strip-footing definition's section (the shared outline routines in
// geometry/StripSection.h).
#include "geometry/StripSection.h"

class V_ClsData_Def_TJ;

/// Brick step-outs of a strip definition: widths h1 and b1 in turn, rises 2·b1 and b1 in turn.
double MakeTJStepOutline(double topLeft, double topRight, double bottomLeft, double bottomRight, double baseY,
                         const V_ClsData_Def_TJ& def, StepProfile& left, StepProfile& right);
