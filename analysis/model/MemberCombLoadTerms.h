#pragma once
// Terms shared by the combined member loads of the main and the waterproof-slab model.

namespace member_comb_loads {

// Combination coefficients below this are skipped.
inline constexpr double kZeroCoff = 1e-6;

// Live load, plain or as a plan load.
inline bool IsLiveType(int t) { return t == 102 || t == 110; }

}  // namespace member_comb_loads
