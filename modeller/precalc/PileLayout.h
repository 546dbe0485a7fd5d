#pragma once
// Plan positions of the pile placements: rows between two points and rectangular groups.
#include "geometry/zorZiv.h"

#include <vector>

using zorZiv::zorPoint2D;

/// Which positions of a row get a pile: all, the odd ones (1, 3 ...), the even ones (0, 2 ...).
enum class PileRowSelector { All, Odd, Even };

/// One straight row: count positions from start along angle (rad) step apart (mm); a single
/// position stands at step / 2.
struct PileRowLayout {
  int count = 0;
  double step = 0;
  double angle = 0;
  zorPoint2D start;
  PileRowSelector selector = PileRowSelector::All;
};

/// The rows between first and second point. Spacing mode 0 (fixed spacing a, mm): k = L / a
/// truncated, none when k is 0, else k + 1 positions L / k apart, piles at both ends; mode 1
/// (fixed number n): L / (n - 1) apart, one pile in the middle for n = 1, none for n <= 0. Row
/// style 0 one row on the line; 1 two rows half the row spacing to either side (at +90° first);
/// 2 the same rows staggered, the first on the odd positions, the second on the even ones; any
/// other style no rows; none either when the two points coincide.
std::vector<PileRowLayout> LayoutPileRows(int rowStyle, int spacingMode, double spacing, int pilesPerRow,
                                          double rowSpacing, const zorPoint2D& first, const zorPoint2D& second);
/// The positions of a row that its selector admits, in order.
std::vector<zorPoint2D> PileRowPoints(const PileRowLayout& row);

/// A rectangular group in its own axes (X along groupAngle, Y at +90°).
struct PileGroupLayout {
  std::vector<int> xSpacings, ySpacings;  // mm between neighbouring columns and rows
  double groupAngle = 0;                  // rad
  int basePoint = 0;                      // 0 centre, 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right
  int staggered = 0;                      // 1: only positions with row + column even
  double pileSize = 0;                    // mm, width or height of a group without spacings that way
};

/// Pile positions of the group whose base point is at point: rows from the top (+Y) down, each
/// from the left (−X) to the right; a group without X spacings is one column on the centre line,
/// without Y spacings one row; none without either. Staggered: a chessboard from the first pile
/// (every second position of a single row or column).
std::vector<zorPoint2D> LayoutPileGroup(const PileGroupLayout& group, const zorPoint2D& point);
