#pragma once
// The calculation model's raft-outline tool: cuts, joins and moves the edges of a region's outline,
// offsets an outline edge by edge and builds raft regions from the grid lines inside a polygon.
// Results are written into the records of g_CalRaftSlabArray.
#include "precalc/ClsData_RaftSlab.h"

#include <vector>

struct V_ClsData_RaftSlab;

class ClsRaftSlab : public ClassGeometory {
 public:
  /// Cuts the outline of the record at list position index between two corners along a straight
  /// line and keeps the larger piece (a tie keeps the piece running forward from corner1); 1.
  int CutRaftOutline(int corner1, int corner2, int& index);
  /// Extends or trims two edges of the record to their intersection; 1 when changed and stored.
  /// "请不要选择相同边!" for one edge twice, "两边有相同交点!" for neighbours.
  int JoinRaftEdges(int edge1, int edge2, int& index);
  /// Moves edge `edge` of a closed straight-edged outline onto the line start-end shifted by
  /// distance (mm); xs, ys receive the corners (single precision). 0 with
  /// "两条线角度差太大，不适合此编辑功能!" when the edge is 45° or more off the line.
  int MoveRaftEdge(double startX, double startY, double endX, double endY, int edge,
                   const std::vector<zorZiv::zorPoint3D>& points, int distance, double* xs, double* ys,
                   int& outCount);
  /// Offsets the working outline edge by edge by amount × ec1 (amount = sign, negated for direction
  /// 0) into the second outline.
  void OffsetOutline(int direction, int sign);

  // Working outlines.
  void LoadOutline(const ClsData_RaftSlab& record);
  void FreeBuffers();
  double GetOutlineArea() const;
  void BuildChain(int last, int first, bool keepEnds);
  void InsertCorner(int position, const ClsData_CornerPoint& corner);
  void DeleteCorner(int corner);
  /// The join of JoinRaftEdges on the loaded outline; result 1 when the working outline changed.
  int JoinEdges(const ClsData_RaftSlab& record, int edge1, int edge2, int& result);
  /// The edge's new ends: R-S shifted by distance to the edge's side, in the edge's direction; 0
  /// (with the message) for an edge 45° or more off the line.
  int ShiftSegmentToLine(int edge, const Point& R, const Point& S, int distance, Point& start, Point& end);
  /// Moves edge `edge` of the working outline (straight corners) onto R-S shifted by distance;
  /// nearly parallel neighbours (under 30°) keep their corner and gain one at its foot.
  int MoveEdgeToLine(int edge, const Point& R, const Point& S, int distance);

  std::vector<ClsData_CornerPoint> m_working;   // the outline being built
  std::vector<ClsData_CornerPoint> m_second;    // offset result or second copy
  std::vector<ClsData_CornerPoint> m_source;    // copy of the record's outline
  std::vector<ClsData_CornerPoint> m_inserted;  // corners BuildChain appends
  std::vector<zorZiv::zorPoint3D> m_polygon;    // polygon picked for the grid-line rafts
};

/// A raft region from the grid lines inside the picked polygon: kind 1 main slab (nMainRaftId -1),
/// else 0; every corner pushed outwards by offset (mm). Returns the list index of the new record in
/// g_CalRaftSlabArray, or -1 ("网格线有重复线!%f %f-->%f %f" for duplicate grid lines).
int CreateRaftFromGridLines(int kind, int nPoints, const float* xs, const float* ys, int offset);
/// The region the grid lines inside a fence bound, for the raft placements: kind 1 main raft, 2 hole,
/// 3 thickened area or pit, 4 waterproof slab; the record's values are taken over, every corner gets
/// the overhang width; the list index of the new record, or -1.
int FindGridRegion(int kind, int nPoints, const float* xs, const float* ys, const V_ClsData_RaftSlab& record,
                   int overhang);
