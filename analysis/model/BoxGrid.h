#pragma once
// Boxes filed in a uniform grid. A point look-up gives, in filing order, every box that holds the
// point (borders included): whatever a box stands for that can hold the point is among them.
#include <vector>

#include "geometry/gePoint2d.h"

class gePolygon2d;

class BoxGrid {
 public:
  struct Box {
    double x0, y0, x1, y1;
  };
  /// A box with a coordinate that is not finite (or beyond 1e15) holds every finite point; an empty
  /// box (x1 < x0) holds none.
  explicit BoxGrid(std::vector<Box> boxes);

  /// Bounding boxes of the polygons widened by margin; a null or empty polygon gets an empty box.
  static std::vector<Box> BoxesOf(const std::vector<const gePolygon2d*>& polys, double margin);

  /// Indexes (rising) of the boxes that hold pt; every index for a point that is not finite.
  void Candidates(const gePoint2d& pt, std::vector<int>& out) const;

 private:
  std::vector<Box> m_box;
  std::vector<int> m_wide;   // boxes over many cells or far out: tested at every look-up
  std::vector<int> m_start;  // cell c's boxes are m_entry[m_start[c] .. m_start[c + 1])
  std::vector<int> m_entry;
  double m_x0 = 0, m_y0 = 0, m_cell = 1;
  long long m_nx = 0, m_ny = 0;
};
