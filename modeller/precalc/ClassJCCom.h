#pragma once
// Geometry helpers of the preliminary calculation and its grid-region workspace: the outline of
// a set of plan segments, found as the closed region of largest area they bound.
#include "geometry/zorZiv.h"

#include <vector>

/// Plan and space helpers on 3-D points (mm, radians).
class ClassGeometory {
 public:
  static void CopyPoint(zorZiv::zorPoint3D& out, const zorZiv::zorPoint3D& in) { out = in; }
  static double GetDistance3D(const zorZiv::zorPoint3D& p1, const zorZiv::zorPoint3D& p2);
  /// |dx| + |dy| + |dz|.
  static double GetManhattanDistance(const zorZiv::zorPoint3D& p1, const zorZiv::zorPoint3D& p2);
  /// Plan direction from p1 to p2 in [0, 2π): π/2 or 3π/2 when |dx| < 1e-6, angles below -1e-8
  /// raised by 2π.
  static double GetLineAngle(const zorZiv::zorPoint3D& p1, const zorZiv::zorPoint3D& p2);
  static void SwapInt(int& a, int& b);
  /// The point at a plan distance in a direction from p (same z).
  static zorZiv::zorPoint3D PolarPoint(const zorZiv::zorPoint3D& p, double angle, double distance);
  /// True when p and q both lie on the line a-b: within 1 mm of an end, or off it by a sine below
  /// 0.001.
  static bool IsCollinearSegment(const zorZiv::zorPoint3D& a, const zorZiv::zorPoint3D& b,
                                 const zorZiv::zorPoint3D& p, const zorZiv::zorPoint3D& q);
  /// For collinear segments: true when both end pairs coincide (|dx| + |dy| within 1.001 mm) or an
  /// end lies inside the other segment (its bounding box widened by 1 mm) apart from its ends.
  static bool IsOverlappingSegment(const zorZiv::zorPoint3D& a, const zorZiv::zorPoint3D& b,
                                   const zorZiv::zorPoint3D& p, const zorZiv::zorPoint3D& q);
  /// 0 outside, 1 inside, 2 on the boundary (within 0.001 mm) of the closed polygon; crossings of
  /// the ray towards (x + 1414, y + 1732), odd inside.
  static int PointInPolygon(int count, const zorZiv::zorPoint3D* points, const zorZiv::zorPoint3D& point);
};

/// Base of the preliminary-calculation classes: the grid-region workspace.
class ClassJCCom : public ClassGeometory {
 public:
  static constexpr int kRegionAllocated = 5100;
  static constexpr int kRegionNoMemory = -5001;

  /// Empties the workspace and forgets the outline.
  void ClearRegionWorkspace();
  /// Opens the workspace with room for nodes and segments; kRegionAllocated, or kRegionNoMemory
  /// when the memory runs out.
  int AllocRegionWorkspace(int nodeRoom, int, int segmentRoom, int, int);
  /// Adds a segment and its end nodes (points within 1 mm in |dx| + |dy| of a node share it); a
  /// segment of one node, a repeated one or one past the room is not added (0).
  int AddRegionSegment(const zorZiv::zorPoint3D& p, const zorZiv::zorPoint3D& q, int);
  /// Finds the closed regions of the segments and keeps the one of largest area as the outline.
  void BuildGridRegions();
  /// Frees the node and segment arrays (and the outline).
  void FreeRegionWorkspace(int nodes, int, int segments, int, int);

  bool HasOutline() const { return m_outlineFound; }
  /// Outline corners, counter-clockwise, not closed.
  const std::vector<zorZiv::zorPoint3D>& Outline() const { return m_outline; }
  /// PointInPolygon against the outline; 0 without one.
  int PointInOutline(const zorZiv::zorPoint3D& p) const;

 private:
  std::vector<zorZiv::zorPoint3D> m_regionNodes;
  std::vector<std::pair<int, int>> m_regionSegments;
  std::size_t m_nodeRoom = 0, m_segmentRoom = 0;
  std::vector<zorZiv::zorPoint3D> m_outline;
  bool m_outlineFound = false;
};
