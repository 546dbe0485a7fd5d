#pragma once
// The geometry kernel of the preliminary calculation (plan mm, radians, absolute tolerances),
// its planar graph of nodes, lines and arcs with the largest loop and its outline, and the
// member services every calculation class shares: loads of a member under one combination, its
// footprint, the wall groups under a footing, the support reactions of the waterproof slab.
#include "classlib/CString.h"
#include "geometry/zorZiv.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class geShape;

/// Lowest base of the calculation classes.
class ADS_Class {};

/// Status codes of the kernel and the graph.
constexpr int kGeomSuccess = 5100;
constexpr int kGeomFailure = -5001;

/// One node of the planar graph: at most 2 arcs and 12 lines meet at it.
struct GraphNode {
  double x = 0, y = 0, z = 0;
  int arcCount = 0, lineCount = 0;
  int arcs[2] = {};
  int lines[12] = {};
};

/// A circular arc, counter-clockwise from startAngle to endAngle (wrapping through 2π when the
/// start is the greater).
struct GraphArc {
  int node1 = 0, node2 = 0;
  double radius = 0;
  zorZiv::zorPoint3D centre;
  double startAngle = 0, endAngle = 0;
  double tangent1 = 0, tangent2 = 0;  // directions leaving node1 and node2, filled by the adder
  int state = 0;                      // 0 new or removed, 1 kept, 2 processed by the merge
  int group = 0;
};

struct GraphLine {
  zorZiv::zorPoint3D p1, p2;
  int node1 = 0, node2 = 0;
  int state = 0;
  int value = 0;  // the caller's value, later the connected-group number
};

constexpr int kGraphLoopRoom = 3000;

/// The largest closed loop: elements (an arc by its index, a line by arc count + its index) and
/// the nodes between them.
struct GraphLoop {
  int count = 0;
  std::vector<int> elements, nodes;  // count entries each (at most kGraphLoopRoom)
  double area = 0;                   // mm²
};

/// One vertex of a traced outline and the edge that leaves it.
struct GraphOutlineVertex {
  zorZiv::zorPoint3D point;
  double radius = 0;  // 0 straight; an arc: +radius when its start-angle end is at this vertex
  zorZiv::zorPoint3D centre;
  int tag = 200;
};

/// Plan and space geometry on 3-D points, and the planar graph the region builders use.
class ClassGeometory : public ADS_Class {
 public:
  using Point = zorZiv::zorPoint3D;

  // ---- kernel (pure: the object is not used)
  static void CopyPoint(Point& out, const Point& in) { out = in; }
  static double GetDistance3D(const Point& p1, const Point& p2);
  /// |dx| + |dy|.
  static double GetManhattanDistance(const Point& p1, const Point& p2);
  /// Plan direction from p1 to p2 in [-1e-8, 2π): π/2 or 3π/2 when |dx| < 1e-6.
  static double GetLineAngle(const Point& p1, const Point& p2);
  static void SwapInt(int& a, int& b);
  static void SwapPoint(Point& a, Point& b);
  static void SwapPointer(void*& a, void*& b);
  /// The point at a plan distance in a direction from p (same z).
  static Point PolarPoint(const Point& p, double angle, double distance);
  static void PolarPoint(const Point& p, double angle, double distance, Point& out);
  static void MidPoint(const Point& p, const Point& q, Point& out);
  /// +1 or -1 by the side of the line a-b that p lies on (-1 on it).
  static double SideOfLine(const Point& a, const Point& b, const Point& p);
  /// Intersection of the lines p1p2 and p3p4; mode 1 also asks it to lie within both segments
  /// (their boxes widened by 1 mm). kGeomSuccess or kGeomFailure.
  static int IntersectLines(const Point& p1, const Point& p2, const Point& p3, const Point& p4, int mode, Point& out);
  /// Circles of centres c1, c2 through a1, a2 (b1, b2: the other arc ends): 0, 1 or 2 points.
  static int IntersectCircles(const Point& c1, const Point& a1, const Point& b1, const Point& c2, const Point& a2,
                              const Point& b2, Point out[2]);
  /// The line p1p2 against the circle of centre c through a: 0, 1 or 2 points.
  static int IntersectLineCircle(const Point& p1, const Point& p2, const Point& c, const Point& a, Point out[2]);
  static void FootOfPerpendicular(const Point& a, const Point& b, const Point& p, Point& out);
  /// One edge a-b against the ray from p towards q: 0, 1 (a crossing ahead) or 2 (p on the edge).
  static int RayCrossing(const Point& p, const Point& q, const Point& a, const Point& b, Point& out);
  /// 0 outside, 1 inside, 2 on the boundary (within 1 mm) of the closed polygon.
  static int IsPointInPolygon(int n, const Point* pts, const Point& p);
  /// The part of the segment a-b inside the polygon; ok 1 when there is one.
  static void ClipSegmentToPolygon(const Point& a, const Point& b, int n, const Point* pts, int& ok, Point& out1,
                                   Point& out2);
  static int IsInBox(const Point& p, const Point& a, const Point& b);
  static int IsInBoxTol(const Point& p, const Point& a, const Point& b, double tol);
  static int IsInRange(double v, double from, double to);
  static int IsInRangeTol(double v, double from, double to, double tol);
  static int UniteAngleRanges(double a0, double a1, double c0, double c1, double& out0, double& out1);
  static int OtherEnd(const int pair[2], int node);
  static int OtherEnd(const GraphLine& line, int node);
  static int OuterPair(const Point& a, const Point& b, const Point& c, Point& out1, Point& out2);
  static void OverlapOfCollinearSegments(const Point& a, const Point& b, const Point& c, const Point& d, Point& out1,
                                         Point& out2, int& count);
  static int FarthestPair(const Point& a, const Point& b, const Point& c, Point& out1, Point& out2);
  static int AreCollinear(const Point& a, const Point& b, const Point& c, const Point& d);
  static int SegmentsOverlap(const Point& a, const Point& b, const Point& c, const Point& d);
  static void SortPointsByKey(double from, double to, int n, Point* pts, double* keys);
  static void SortPointsAlong(const Point& a, const Point& b, int n, Point* pts);
  /// Corners of a w × h rectangle turned by angleDeg about its centre, counter-clockwise from
  /// the (+w/2, +h/2) corner.
  static void RectangleCorners(const Point& centre, double w, double h, double angleDeg, Point out[4]);
  /// Σ (x(i+1) − x(i))·(y(i+1) + y(i))/2: minus the signed area.
  static double TrapezoidSum(int n, const Point* pts);
  static double MaxOfValues(int n, const double* values);
  static double MinOfValues(int n, const double* values);
  static void UpdateRange(int& started, double& maxA, double& minA, double& maxB, double& minB, double a, double b);
  static int RoundUpToMultiple(double x, double step);
  static void TruncateWithTolerance(double& x);
  /// Comma-separated integers; pieces holding "*" skipped; stops at an empty piece.
  static int ParseIntList(const wchar_t* text, int& count, int* values, int capacity = 1 << 30);
  static void FormatIntList(int n, const int* values, CString& out);

  // Kept names of the first callers.
  static bool IsCollinearSegment(const Point& a, const Point& b, const Point& p, const Point& q);
  static bool IsOverlappingSegment(const Point& a, const Point& b, const Point& p, const Point& q);
  static int PointInPolygon(int count, const Point* points, const Point& point) {
    return count <= 0 || points == nullptr ? 0 : IsPointInPolygon(count, points, point);
  }

  // ---- planar graph
  void ClearGraph();
  int AllocateGraph(int nodeCapacity, int arcCapacity, int lineCapacity);
  int FreeGraph(int freeNodes = 1, int freeArcs = 1, int freeLines = 1);
  int FindOrAddNode(const Point& p);
  int FindOrAddNodeTol(const Point& p, float tol);
  void AddLine(const Point& p1, const Point& p2, int value);
  void AddLineSnapped(const Point& p1, const Point& p2, int value, float tol);
  /// Appends an arc record as given (the adder fills its tangents).
  void AddArc(const GraphArc& arc);
  void BuildNodeAdjacency();
  void PruneDanglingElements();
  void FindLargestLoop();
  void KeepLargestLoop(int count, const int* elements, const int* nodes);
  void NextElementAtNode(int cameBy, int node, int element, int& isLine, int& isArc, int& index);
  int MergeOverlappingElements();
  void TraceOutline(int& found);
  void LabelConnectedGroups(int& groupCount);
  int IsPointInGraphRegion(const Point& p);

  GraphNode* m_pGraphNodes = nullptr;
  GraphArc* m_pGraphArcs = nullptr;
  GraphLine* m_pGraphLines = nullptr;
  int m_nGraphNodes = 0, m_nGraphArcs = 0, m_nGraphLines = 0;
  int m_nLoopStored = 0;
  GraphLoop m_largestLoop;
  GraphOutlineVertex* m_pOutline = nullptr;  // room for kGraphLoopRoom vertices, given by the owner
  int m_nOutline = 0;
  int m_nOutlineValid = 0;

 private:
  int FindOrAddNodeWithin(const Point& p, double limit);
  int m_nodeRoom = 0, m_arcRoom = 0, m_lineRoom = 0;
};

/// Clamped linear interpolation: y0 within tol of x0, y1 within tol of x1, the nearer end outside.
void InterpolateClamped(const float* x0, const float* y0, const float* x1, const float* y1, const float* x,
                        const float* tol, float* out);

/// Resultant of one combination at a member's centre, in the member's axes (kN, kN·m).
struct MemberLoadResult {
  float N = 0, Mx = 0, My = 0, Vx = 0, Vy = 0;
  int isSeismic = 0;
};

/// A connected group of walls standing on one member, with the columns at their ends.
struct WallGroupRecord {
  int wallCount = 0;
  int walls[20] = {};
  int columnCount = 0;
  int columns[20] = {};
  int firstNode = -1;
};

/// Second base of every calculation class: member loads, footprints and wall groups on the
/// calculation model, and the grid-region workspace of the superstructure import.
class ClassJCCom : public ClassGeometory {
 public:
  static constexpr int kRegionAllocated = kGeomSuccess;
  static constexpr int kRegionNoMemory = kGeomFailure;
  static constexpr int kOutlineRoom = 1000;

  ClassJCCom() = default;

  // ---- member loads (node numbers of the calculation model are 0-based here)
  void GetNodeLoad(int node, int comb, float& N, float& Mx, float& My, float& Qx, float& Qy);
  /// The five components of a grid line's load in the record's order: N per metre, Mx, Qx, Qy, My.
  void GetLineLoad(int line, int comb, float& c0, float& c1, float& c2, float& c3, float& c4);
  void GetColumnCentre(int column, double& x, double& y);
  void FindColumnAtNode(int node, int& column);
  void GetBaseElevation(int isAbsolute, double value, int node, double& out);
  void GetLoadCentroidOfColumns(int n, const int* columns, double& x, double& y);
  void GetCentroidOfWalls(int nWalls, int weighted, const int* walls, int nColumns, const int* columns, double& x,
                          double& y);
  void GetWallCentroid(int nWalls, const int* walls, double& x, double& y);
  void GetWallCorners(int wall, Point out[4]);
  void GetLongestWallAngle(int nWalls, const int* walls, double& angle);
  void GetColumnCorners(int node, int& count, double xs[4], double ys[4]);
  /// Columns whose node and walls whose two nodes lie in the polygon (at most 999 each).
  void CollectMembersInPolygon(int& found, int& firstNode, int n, const double* xs, const double* ys, int& nColumns,
                               int* columns, int& nWalls, int* walls);
  void CollectLinesMeetingMember(int nColumns, const int* columns, int nWalls, const int* walls, int& count, int* lines);
  void FindTieBeamAlignment(double angle, int& parallel, int& perpendicular);
  void GetMemberFootprint(int nColumns, const int* columns, int nWalls, const int* walls, int angleMode, double& centreX,
                          double& centreY, double& sizeX, double& sizeY, double& angle, int useGivenCentre,
                          double givenX, double givenY);
  void SumMemberLoads(int nColumns, const int* columns, int nWalls, const int* walls, int comb, const Point& centre,
                      double angle, int nOutline, const Point* outline, int addAreaLoads, double baseElevation,
                      MemberLoadResult& result, int supportValueB);
  void BuildWallGroups(int n, const double* xs, const double* ys);

  // ---- support reactions of the waterproof slab (ReadFsbSupport)
  float SumSupportSumA(int n, const float* xs, const float* ys);
  float SumSupportValueB(int n, const float* xs, const float* ys);
  /// Count of the selected rows of the preliminary combination table ("%12d"), then their titles.
  /// kind -1 every row, 2 kind 2, 3 the seismic rows.
  void WriteCombinationList(FILE* file, int kind);
  void WriteCombinationListOwnTitles(FILE* file, int kind);
  /// What WriteCombinationList writes, as text (LF line ends).
  std::string CombinationListText(int kind);

  // ---- soil bearing capacity and check factors (BearingFactors.cpp; kN, m, kPa, degrees)
  /// fa by the method of "istander": 0, 5 GB 50007-2011 5.2.4 (p1, p3 the unit weights below and
  /// above the base, p2, p4 the width and depth factors), 4 the same with depth − 1.5, 1 the shear
  /// indices (p1 γ, p2 ck, p3 γm, p4 φk; sides raised to 3 m when factor is 1), 2 fak, 3 Hansen;
  /// the seismic factor ζa of GB 50011-2010 4.2.3 ("dKZCZLXS" when set) multiplies methods 0, 1,
  /// 4, 5 (and leaves methods 2, 3, which divide by factor, alone). Another method leaves out.
  void CalcuFa(double& out, int seismic, double fak, double depth, int method, double factor, double p1, double p2,
               double p3, double p4, double side1, double side2);
  /// GB 50007-2011 5.2.5 (Mb of Table 5.2.5, as the analysis).
  static void CalcuFaByShearIndex(double side2, double side1, double gamma, double gammaM, double depth, double ck,
                                  double phi, double& out);
  static void CalcuFaHansen(double side2, double side1, double gamma, double gammaM, double depth, double ck,
                            double phi, double& out);
  /// βhp of GB 50010-2010 6.5.1 for a section height h (mm).
  static double GetPunchHeightFactor(double h);
  /// βhs of GB 50010-2010 6.3.3 and JGJ 94-2008 5.9.10 for an effective height h0 (mm): 1 up to
  /// 800, 0.79527 from 2000, (800/h0)^0.25 between.
  static double GetShearHeightFactor(double h0);
  /// 0.75, 0.85 for seismic 1, else 1.0, 1.0.
  static void GetSeismicFactors(int seismic, double& first, double& second);

  // ---- the member's outline and wall groups
  int m_nOutlinePoints = 0;
  float m_outlineX[kOutlineRoom] = {};
  float m_outlineY[kOutlineRoom] = {};
  WallGroupRecord* m_pWallGroups = nullptr;
  int m_nWallGroups = 0;

  // ---- grid-region workspace of the superstructure import
  /// Empties the workspace and forgets the outline.
  void ClearRegionWorkspace();
  /// Opens the workspace with room for nodes and segments; kRegionAllocated, or kRegionNoMemory
  /// when the memory runs out.
  int AllocRegionWorkspace(int nodeRoom, int, int segmentRoom, int, int);
  /// Adds a segment and its end nodes (points within 1 mm in |dx| + |dy| of a node share it); a
  /// segment of one node, a repeated one or one past the room is not added (0).
  int AddRegionSegment(const Point& p, const Point& q, int);
  /// Finds the closed regions of the segments and keeps the one of largest area as the outline.
  void BuildGridRegions();
  /// Frees the node and segment arrays (and the outline).
  void FreeRegionWorkspace(int nodes, int, int segments, int, int);

  bool HasOutline() const { return m_outlineFound; }
  /// Outline corners, counter-clockwise, not closed.
  const std::vector<Point>& Outline() const { return m_outline; }
  /// PointInPolygon against the outline; 0 without one.
  int PointInOutline(const Point& p) const;

 private:
  std::vector<Point> m_regionNodes;
  std::vector<std::pair<int, int>> m_regionSegments;
  std::size_t m_nodeRoom = 0, m_segmentRoom = 0;
  std::vector<Point> m_outline;
  bool m_outlineFound = false;
};

/// "0.40": the section shape of a column (kind 11) or brace (kind 13) definition of the drawing,
/// null when there is none; the caller deletes it.
void GetColumnSectionShape(int kind, int definitionIndex, std::unique_ptr<geShape>& out);
/// Turns (x, y) about the origin by angleDeg (counter-clockwise).
void RotateOffset(double& x, double& y, double angleDeg);
