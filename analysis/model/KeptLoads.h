#pragma once
// The case and combination loads a run keeps on a member (an isolated footing, a pile cap, a strip
// footing), worked out once by the member's own load routine and read by its design, book and result
// database.
#include <cstddef>
#include <vector>

#include "classlib/CException.h"

/// Loads of one member by case index and combination number, in the member's own load record.
template <class Load>
struct KeptLoads {
  std::vector<Load> cases;  ///< by case index, with self weight, cover and uplift
  std::vector<char> caseHeld;  ///< 0 for an empty case slot (its load stays zero)
  std::vector<Load> combs;  ///< by combination number

  /// A case's load: null for a case past the list or an empty slot; invalid-argument exception for a
  /// negative case.
  const Load* Case(int caseIndex) const {
    if (caseIndex < 0) AfxThrowInvalidArgException();
    const std::size_t k = static_cast<std::size_t>(caseIndex);
    return k < cases.size() && caseHeld[k] != 0 ? &cases[k] : nullptr;
  }
  /// A combination's load; invalid-argument exception outside the list.
  const Load& Comb(int comb) const {
    if (comb < 0 || static_cast<std::size_t>(comb) >= combs.size()) AfxThrowInvalidArgException();
    return combs[static_cast<std::size_t>(comb)];
  }
};
