#pragma once
// Blocks that several result records share.
#include <vector>

/// Load block: five lists of numbers (comma-separated number texts of the load tables) and the
/// notes.
struct LoadListBlock {
  std::vector<double> N, Mx, My, Qx, Qy;
  int Notes = 0;
};

/// A check with its combination and ratio.
struct CombRatioRecord {
  int Comb = 0;
  double RS = 0.0;
  int Notes = 0;
};
