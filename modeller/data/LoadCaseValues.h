#pragma once
// Load record of a node or grid line: five force components (0 N, 1 Mx, 2 My, 3 Qx, 4 Qy; kN,
// kN·m) for each of 68 load cases indexed by load-case id, a hand-input flag and a name.
#include "classlib/CString.h"

#include <array>
#include <cstdint>

class w3nSerializeFilter;

struct LoadCaseValues {
  static constexpr int kComponents = 5;
  static constexpr int kCases = 68;
  /// Writes or reads name, flag and the values component by component; files before data version
  /// 10025 hold 10 load cases per component, the others keep their values.
  void Serialize(w3nSerializeFilter* filter);
  bool operator==(const LoadCaseValues&) const = default;
  /// Sum of the absolute values of the five components of a load case (0 outside 0..67).
  double AbsSum(int loadCase) const;

  std::array<std::array<double, kCases>, kComponents> dValues{};
  std::int32_t lCustom = 0;
  CString strName;
};

/// Component held by each "lFlag" row of a grid line's line-load rows: 0 N, 1 Mx, 2 Qx, 3 Qy, 4 My.
inline constexpr int kGridLoadRowComponent[LoadCaseValues::kComponents] = {0, 1, 3, 4, 2};
