#pragma once
// What a footing or pile cap takes from its analysis plates.
// Functions defined in higher layers (scripts/layer-check --halves):
//   MemberPlatesSideMoment: shell/CurrentModelForms.cpp
//   MemberUplift: shell/CurrentModelForms.cpp
#include <algorithm>

#include "model/ModelArrays.h"

class CBaseModel;

/// Moment of combination comb about a member section, from the member's analysis plates at the
/// member's angle (kN·m/m): side 0 and 1 the largest positive m1 and m2 (bottom steel), 2 and 3 the
/// most negative (top steel), 0 where the plates give none of that sign. sectPlate, when not -1,
/// is the one plate at the section and is read alone. A plate missing from the model throws.
double MemberPlatesSideMoment(const CBaseModel& model, const CIntArray& plates, int sectPlate, int comb, double angle,
                              int side);
double MemberPlatesSideMoment(const CIntArray& plates, int sectPlate, int comb, double angle, int side);

/// The side's moment, by MemberPlatesSideMoment's rule, from count plates' moments at the member's angle:
/// moment(i, m1, m2) sets those of the i-th.
template <class Moment>
double PlatesSideMoment(INT_PTR count, int side, const Moment& moment) {
  const bool top = side == 2 || side == 3;
  double m1 = 0.0, m2 = 0.0;
  for (INT_PTR i = 0; i < count; ++i) {
    double a = 0.0, b = 0.0;
    moment(i, a, b);
    m1 = top ? std::min(m1, a) : std::max(m1, a);
    m2 = top ? std::min(m2, b) : std::max(m2, b);
  }
  switch (side) {
    case 0: return m1 > 0 ? m1 : 0.0;
    case 1: return m2 > 0 ? m2 : 0.0;
    case 2: return m1 < 0 ? m1 : 0.0;
    case 3: return m2 < 0 ? m2 : 0.0;
    default: return 0.0;
  }
}

/// Uplift (kN, positive) of load type 111 (low water), 112 (high water) or 108 (civil-defence
/// load): over the member's analysis plates when it is analysed by them (byPlates), else over its
/// base area (m²) with the water head above its base elevation (m), at most its depth (m); 0 with a
/// waterproof slab, without analysis parameters or with the water below the base.
struct MemberUpliftInput {
  const CIntArray* plates = nullptr;
  bool byPlates = false;
  bool slab = false;
  double area = 0.0, baseElevation = 0.0, depth = 0.0;
};
double MemberUplift(const CBaseModel& model, const MemberUpliftInput& in, int type);
double MemberUplift(const MemberUpliftInput& in, int type);
