#pragma once
// The 17 standard pile arrangements of a pile cap, in units of the pile spacing, and their layout
// in a pile-cap definition with the cap outline at an edge distance.
#include "entities/EntityUtilities.h"

#include <array>
#include <vector>

class V_ClsData_Def_Dais;

class PileCapLayoutTemplates : public zorMathEx {
 public:
  static constexpr int kCount = 17;
  PileCapLayoutTemplates();

  /// Replaces the piles and the outline of cap by arrangement index (0-16) at spacing a and edge
  /// distance e (mm): a rectangle round the piles (outline code 2), the triangle of arrangement 4 a
  /// six-point outline (code -6). An index outside 0-16 changes nothing.
  void ApplyTemplate(int index, double spacing, double edge);

  V_ClsData_Def_Dais* cap = nullptr;  ///< not owned; set by the caller
  std::array<std::vector<zorPoint3D>, kCount> templates;
  int pileDefNo = 1;
};
