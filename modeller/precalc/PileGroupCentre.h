#pragma once
// Load centre of a pile group: where the superstructure's vertical resultant on a drawn polygon
// acts, against the capacity-weighted centre of the piles inside it, drawn as marks on the layer
// "DRAVO_TMP_DELAY" that stay until "dravo_clear_tempobj".
#include "geometry/gePoint2d.h"

#include <string>
#include <vector>

/// What the checker gave for the polygon.
struct PileGroupCentreResult {
  double N = 0;       ///< kN, vertical resultant on the polygon
  gePoint2d load;     ///< its point of action, mm
  double R = 0;       ///< kN, total capacity of the piles inside
  gePoint2d piles;    ///< their capacity-weighted centre, mm
  bool HasLoad() const;
  bool HasPiles() const;
};

/// The lines of the marks' tip, in order: the load line (with a load), the pile line (with piles;
/// the distance measured from (0, 0) without a load), the offset line (with both).
std::vector<std::wstring> PileGroupCentreLines(const PileGroupCentreResult& r);

/// Draws the marks on the current layer inside an open edit bracket: the closed polygon, the load
/// circle and text (yellow), the pile centre's diagonals and text (green); the tip (all lines,
/// one per line) on the circle and both diagonals. Returns the tip.
std::wstring DrawPileGroupCentreMarks(const std::vector<gePoint2d>& polygon, const PileGroupCentreResult& r,
                                      std::uint64_t layer);

/// The extended-data set that holds a mark's tip text.
constexpr const wchar_t* kMarkTipSet = L"DRAVO_TIP";
