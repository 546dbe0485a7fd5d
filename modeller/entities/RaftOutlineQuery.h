#pragma once
// The outline of a raft region as a chain of 3-D points, its arcs sampled at an angular step, and
// the arc edge through a point.
#include "entities/EntityUtilities.h"

#include <vector>

struct V_ClsData_RaftSlab;

class RaftOutlineQuery : public zorMathEx {
 public:
  /// Outline at elevation z: a corner point per straight edge, the sampled points (end excluded)
  /// per arc edge (|rad| > 0.001); count = the number appended to out.
  void GetOutlinePoints3D(double z, std::vector<zorPoint3D>& out, int& count, double step) const;
  /// Index of the first counter-clockwise arc edge through the point (within 0.001), or -1.
  int FindArcEdgeAtPoint(const zorPoint3D& point) const;

  const V_ClsData_RaftSlab* slab = nullptr;  ///< set by the owner before each use
};

/// The points of the arc from start to end about centre (counter-clockwise for a positive radius,
/// clockwise for a negative one) at the centre's elevation: n = sweep / step whole, n + 1 points
/// spaced sweep / (n + 1) from the start, the end excluded; count = n + 1.
void SampleArcPoints3D(const RaftOutlineQuery& query, const zorPoint3D& start, const zorPoint3D& end,
                       const zorPoint3D& centre, double radius, int& count, std::vector<zorPoint3D>& out, double step);
