#pragma once
// Plate moments that bend a footing or pile cap across one of its sections.
#include "model/ModelArrays.h"

/// Moment of combination comb about a member section, from the member's analysis plates at the
/// member's angle (kN·m/m): side 0 and 1 the largest positive m1 and m2 (bottom steel), 2 and 3 the
/// most negative (top steel), 0 where the plates give none of that sign. sectPlate, when not -1,
/// is the one plate at the section and is read alone. A plate missing from the model throws.
double MemberPlatesSideMoment(const CIntArray& plates, int sectPlate, int comb, double angle, int side);
