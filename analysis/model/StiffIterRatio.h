#pragma once
#include "model/ModelArrays.h"

/// Factor on an element's spring stiffness for the next settlement-iteration step, from its histories
/// of settlement (settle), finite-element displacement (disp) and stiffness (stiff), one entry per step;
/// tolerance in mm. 1.0 with two steps or fewer.
double CalcuStiffIterRatio(const CFloatArray& settle, const CFloatArray& disp, const CFloatArray& stiff,
                           double tolerance);
