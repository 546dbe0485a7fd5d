#pragma once
// Nodal stresses of a solid as one linear map, so that many load cases are recovered with a
// matrix product instead of re-forming the element for every case.

#include <string>
#include <vector>

#include "fea/elements/ElementApi.h"

namespace qelfea {

/// r is (6 × nodeCount) × (6 × nodeCount), row-major: rows node by node in the order
/// sx sy sz txy tyz tzx (kN/m², RFK included), columns the element dofs (rotation columns 0).
bool SolidRecoveryMatrix(const SolidInput& in, std::vector<double>& r, std::string* err);

}  // namespace qelfea
