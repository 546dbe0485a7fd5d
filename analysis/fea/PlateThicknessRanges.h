#pragma once
// The thickness test of the plates' directional moments, made once for a design run.
#include <memory>

struct ThicknessRanges;

/// While one lives, the directional moments of the plates of both models take the thinnest and thickest
/// plate about each node from a table made here (the brim option's test), not from the plates about it:
/// no plate's thickness and no node's plate list may change meanwhile. One inside another does nothing.
class PlateThicknessRanges {
 public:
  PlateThicknessRanges();
  PlateThicknessRanges(const PlateThicknessRanges&) = delete;
  PlateThicknessRanges& operator=(const PlateThicknessRanges&) = delete;
  ~PlateThicknessRanges();

 private:
  std::unique_ptr<ThicknessRanges> m_ranges;
};
