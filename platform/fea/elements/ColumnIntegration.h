#pragma once
// Plate forces of a vertical column of solid nodes (*INT_LINE): the nodal stresses of the
// column integrated through its depth, so a raft modelled with solids reads like a plate.

#include "fea/elements/ElementApi.h"

namespace qelfea {

/// Column values at a plan node: mx my mxy (kN·m/m, ∫σ·(z - zc) dz with zc the mid-depth of
/// the column, positive with the top face in tension, as PlateNodeForces) and qx = ∫τzx dz,
/// qy = ∫τyz dz (kN/m). `xyz` and `stress` hold `count` nodes from top to bottom; the stress
/// varies linearly between them. False when fewer than two nodes or no depth.
bool IntLineValues(const Vec3* xyz, const SolidNodeStress* stress, int count, double out[5]);

}  // namespace qelfea
