#pragma once
// Contour library "qelZudDrawer": a colour legend of scattered values in the current drawing.
#include <cstdint>

class zudInterface {
 public:
  /// Starts a drawer; an open one is emptied first. 0.
  static int OpenZudDrawer();
  /// Takes count points (x, y in mm) with their values; 0, or 1 when count is below 1 or no
  /// drawer is open.
  static int SetZudPara(const double* x, const double* y, const double* values, int count);
  /// Draws the legend of the values beside the points: ten colour bands from the smallest to
  /// the largest value, each with its lower bound; 0, or 1 without values.
  static int DrawLegend();
  /// Layers of the legend: frame, colour bands, texts (0 before the first legend).
  static int GetLegendLayerID(std::uint64_t& frame, std::uint64_t& bands, std::uint64_t& texts);
  /// Ends the drawer and drops its values. 0.
  static int CloseZudDrawer();
};
