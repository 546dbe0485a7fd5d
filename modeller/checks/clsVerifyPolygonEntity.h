#pragma once
// Plan outlines that overlap: piers, isolated footings and pile caps among each other, and the
// main rafts' edges at one level.
#include "geometry/zorZiv.h"
#include "checks/clsVerifyBase.h"

#include <vector>

class v_AppEntityBase;

/// One collected outline.
struct EntityPolygon {
  std::vector<zorPoint2D> points;
  v_AppEntityBase* entity = nullptr;
  int kind = 0;      // 8192 pier, 8 isolated footing, 32 pile cap, 64 raft slab
  double area = 0;   // mm², absolute
};

class clsVerifyPolygonEntity : public clsVerifyBase {
 public:
  /// Piers (their column's pier rectangle), then isolated footings (first step), then caps.
  void CollectFootingPolygons();
  /// Main and waterproof slabs of the raft group.
  void CollectMainRafts();
  /// "柱墩-所在柱编号:%-4d", "独基:%-4d", "承台:%-4d", "筏板:%-4d" by kind; empty for others.
  static CString GetPolygonLabel(const EntityPolygon& outline);
  /// TRUE when a vertex of small lies in large (any non-zero point-in-polygon answer).
  static BOOL HasVertexInside(const EntityPolygon& small, const EntityPolygon& large, double tolerance);
  /// TRUE when two rafts at one level (bottoms or tops within the height difference) have
  /// vertices of small on both sides of large's edge, or (two main slabs) have ground in common.
  BOOL RaftEdgesCross(const EntityPolygon& small, const EntityPolygon& large, double tolerance);
  BOOL CheckFootingIntersections();
  BOOL CheckRaftIntersections();

  const std::vector<EntityPolygon>& Outlines() const { return m_outlines; }
  double m_vertexTolerance = 0.01;
  double m_heightDifference = 500.0;  // mm

 private:
  void Add(std::vector<zorPoint2D> points, v_AppEntityBase* entity, int kind);
  BOOL CheckPairs(bool rafts, const wchar_t* category);
  std::vector<EntityPolygon> m_outlines;
};
