#pragma once
// Waterproof-slab reactions that a footing or pile cap takes from the slab plates over it (kN).
// Functions defined in higher layers (scripts/layer-check --halves):
//   GetFsbPlatesNodeReaction: shell/CurrentModelForms.cpp
#include "model/ModelArrays.h"

class CBaseModel;
class CFsbModel;

/// Vertical reactions of slab case s at the supported or sprung nodes (spring above 1e-6) of the listed
/// slab plates, each node once; 0 without a slab model.
double GetFsbPlatesNodeReaction(const CIntArray& plates, int s);
/// The same in the slab model given (null: 0).
double GetFsbPlatesNodeReaction(const CFsbModel* fsb, const CIntArray& plates, int s);
/// −(memberArea / S)·W in the dead slab case (type 101): the member's share of the slab's self weight and
/// soil cover W (by the definitions of the main model) over the plates' area S (mm²) of the slab model
/// given; 0 in other cases, without plate area or without a slab model.
double GetFsbPlatesWeightShare(const CBaseModel& model, const CFsbModel* fsb, const CIntArray& plates, int s,
                               double memberArea);
