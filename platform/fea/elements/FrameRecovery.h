#pragma once
// Frame section forces as one linear map of the end displacements, so that many load cases are
// recovered with a matrix product; element loads add their own part (FrameRecover with zero
// displacements), by superposition.

#include <string>
#include <vector>

#include "fea/elements/ElementApi.h"

namespace qelfea {

/// r is 63 × 12, row-major: rows 0..53 section s (0..8) force j (N Vy Vz T My Mz) at 6·s + j,
/// rows 54..62 the foundation reaction at the 9 sections (BASEBM; 0 otherwise); columns the
/// 12 global end dofs. Conventions as FrameRecover.
bool FrameRecoveryMatrix(const FrameInput& in, std::vector<double>& r, std::string* err);

}  // namespace qelfea
