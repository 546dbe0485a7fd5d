#pragma once
// Polygon kernel of critical sections: outlines are a vertex count n and 1-based x/y arrays (element 0
// unused, no repeated closing vertex; edge k from vertex k to k + 1, edge n back to vertex 1); free-edge
// flags are 1-based ints per edge (1 = on the slab edge). Lengths mm, angles radians.
#include "model/ModelArrays.h"
#include "geometry/gePoint2dArray.h"
#include "geometry/gePolygon2d.h"

class geLine2d;

// ---- Critical perimeter construction ----------------------------------------------------------------

/// flags[i] = 1 when the square of side size[i] about (x[i], y[i]) lies wholly outside the rectangle of
/// centre (cx, cy) and extent width × height; 0 when it overlaps or touches.
void MarkPilesOutsideRect(int m, const double* x, const double* y, const double* size, int* flags, double cx,
                          double cy, double width, double height);
/// Critical rectangle of a rectangular member (local axes) pulled in to the near faces of square piles
/// lying between inner[k] and outer[k] off side k (1 +x, 2 +y, 3 −x, 4 −y). rx/ry[1..4]: outer
/// rectangle, [6..9]: middle rectangle, counter-clockwise from the lower-left corner; hit[k] set per side
/// moved. selection may be null (every pile).
void CutRectPerimeterByPiles(double cx, double cy, double width, double height, const double* outer,
                             const double* inner, int m, const double* x, const double* y, const double* size,
                             int& count1, int& count2, double* rx, double* ry, int* hit, const int* selection);
/// The same for rectangular obstacles of extent xSize[i] × ySize[i].
void CutRectPerimeterByMembers(double cx, double cy, double width, double height, const double* outer,
                               const double* inner, int m, const double* x, const double* y, const double* xSize,
                               const double* ySize, int& count1, int& count2, double* rx, double* ry, int* hit,
                               const int* selection);
/// Lowers the distance d[k] of each edge of member outline B to the near face of a pile of body A beyond
/// it; inBody receives the number of selected piles belonging to A. A and B are made counter-clockwise.
/// Uses the offset, point-query and pile pools.
void LimitFaceDistancesByPiles(double cx, double cy, int nA, double* xA, double* yA, int nB, double* xB,
                               double* yB, int m, const double* x, const double* y, const double* size,
                               const int* selection, double* d, int& inBody);
/// Reduces an edge offset d[k] far above its neighbours' where the moved neighbour edges meet within it
/// (counter-clockwise outline).
void TrimEdgeOffsets(int n, const double* x, const double* y, double* d);
/// 0 when every vertex lies in the region's outer ring; else the section cut of the outline by the
/// region (arguments after the ring count are the cut's outputs) and 1.
int CutPerimeterByRegion(const double* x, const double* y, int n, const double* rx, const double* ry,
                         const int* ringSizes, const int* ringKinds, const int* ringAux, int ringCount,
                         double* outX, double* outY, int* pieceSizes, int* pieceKinds, int& pieceCount,
                         int& status, double* work1, double* work2, int* iwork1, int* iwork2, int& aux1,
                         int& aux2);
/// 1 when the segment lies along some edge of the outline.
int IsSegmentOnPolyEdge(const double* x, const double* y, int n, double x1, double y1, double x2, double y2);
/// 1 when some edge of outline B lies on an edge of outline A.
int HasEdgeOnPolyEdge(const double* xA, const double* yA, int nA, const double* xB, const double* yB, int nB);
/// 1 when the turn at vertex k is counter-clockwise or straight.
int IsConvexVertex(int k, const double* x, const double* y, int n);
/// Re-orders the outline in place to start at the vertex nearest (px, py) (through the vertex pool).
void RotatePolyStartToNearest(double* x, double* y, int n, double px, double py);
/// Drops repeats of earlier vertices standing at the end of a hull.
void TrimRepeatedHullPoints(int& count, const double* x, const double* y);
/// Re-orders the outline cyclically to start at its lowest vertex.
void StartPolyAtBottomVertex(int count, double* x, double* y);
/// 1 when two edges overlap or cross away from their end points.
int IsPolySelfCrossing(int count, const double* x, const double* y);
/// Flags (1-based) the vertices whose triangle with their neighbours has an area below tol (mm²);
/// returns the number flagged.
int MarkCollinearVertices(int n, const double* x, const double* y, int* flags, double tol);
/// Copies the outline without its collinear vertices (triangle area below 0.1 mm²).
void RemoveCollinearVertices(int n, const double* x, const double* y, int& count, double* xOut, double* yOut);

// ---- Perimeter properties and local axes ------------------------------------------------------------

/// Length of the polyline 1..n, closed when n ≥ 3.
double CalcuPolyPerimeter(const double* x, const double* y, int n);
/// Absolute shoelace area; 0 for n < 3.
double CalcuPolyArea(int n, const double* x, const double* y);
/// Length-weighted centroid of the non-free edges; written only when their length exceeds 1e-6.
void CalcuPerimeterCentroid(const int* flags, const double* x, const double* y, int n, double& cx, double& cy);
/// As CalcuPerimeterCentroid with edge k of a four-vertex outline weighted by factors[k].
void CalcuRectPerimeterCentroid(const int* flags, const double* x, const double* y, int n, const double* factors,
                                double& cx, double& cy);
/// Angle in [0, π/2) that turns the longest non-free edge onto a local axis (0 when every edge is free).
void GetLongestEdgeAngle(const int* flags, const double* x, const double* y, int n, double& angle);
/// The same over all edges.
void GetPolyLongestEdgeAngle(const double* x, const double* y, int n, double& angle);
/// Plan to local axes of origin (cx, cy) turned by theta.
void ToLocalAxes(const double* x, const double* y, double* xOut, double* yOut, int n, double cx, double cy,
                 double theta);
/// Local axes of origin (cx, cy) turned by theta to plan.
void FromLocalAxes(const double* xl, const double* yl, double* xOut, double* yOut, int n, double cx, double cy,
                   double theta);
/// The point moved by (dx, dy) given in axes turned by theta.
void OffsetPointInLocalAxes(const gePoint2d& pt, double dx, double dy, double theta, gePoint2d& out);
/// Adds the second moments (mm⁴) of a band of thickness t along the non-free edges (local axes).
void CalcuPerimeterInertia(const int* flags, const double* x, const double* y, int n, double t, double& Ix,
                           double& Iy);
/// The same for the four edges of a rectangle, edge k with thickness t[k].
void CalcuRectPerimeterInertia(const int* flags, const double* x, const double* y, const double* t, double& Ix,
                               double& Iy);
/// Adds ∫|y| ds (Sx) and ∫|x| ds (Sy) along the non-free edges (local axes), mm².
void CalcuPerimeterAbsMoment(const int* flags, const double* x, const double* y, int n, double& Sx, double& Sy);
/// (sin, −cos, cos, sin) of the line's direction: right normal, then direction; (1, 0, 0, 1) below 0.001.
void GetLineAxes(const geLine2d& line, double& nx, double& ny, double& ux, double& uy);
/// Stretch of the parallel through the point beside the line.
void GetParallelLineThroughPoint(const geLine2d& line, const gePoint2d& pt, geLine2d& out);

// ---- Point, segment and polygon queries --------------------------------------------------------------

/// 1 when the point lies in the outline or on it (tolerance 0.01).
int IsPointInPoly(double x, double y, const double* xs, const double* ys, int n);
/// Area (mm²) of the part of the axis-parallel rectangle of centre (cx, cy) and sides a (along x) × b inside
/// the outline, with that part's centroid in (gx, gy) (the centre when nothing is inside). Exact for cells
/// cut by the outline, as the base cells of footings are by their section lines.
double RectAreaInPoly(double cx, double cy, double a, double b, const double* xs, const double* ys, int n, double& gx,
                      double& gy);
/// 1 when the centre of a square pile, or a corner moved 1 inward, lies in the outline.
int IsPileSquareInPoly(const double* xs, const double* ys, int n, double angle, double size, const gePoint2d& centre);
/// 1 when the line runs along (dx, dy).
int IsLineAlongDirection(double dx, double dy, const geLine2d& line);
/// Distance to the infinite line (to its start for a line of no length).
double DistPointToLine(const gePoint2d& pt, const geLine2d& line);
/// Smallest distance to an edge; 1e12 for a polygon without vertices.
double DistPointToPolyEdges(const gePolygon2d& poly, const gePoint2d& pt);
/// Middle of the bounding rectangle in x, its top plus offset in y.
void GetPolyLabelPoint(const gePolygon2d& poly, gePoint2d& out, double offset);
/// Points where the segment lies in the polygon (its inside ends, else its crossings); returns their count.
int ClipSegmentByPoly(const geLine2d& seg, const gePolygon2d& poly, gePoint2dArray& points);
/// Appends the point unless an equal one (0.001 mm) is present.
void AddUniquePoint(const gePoint2d& pt, gePoint2dArray& points);
/// Appends the source points the target lacks, with the owner for each.
void MergeUniquePoints(const gePoint2dArray& source, int owner, gePoint2dArray& target, CIntArray& owners);
/// Removes repeated vertices.
void PurgePolygon(gePolygon2d& poly);
/// Appends the first ring of the union of A and B to out; 1 on success, 0 when the union fails.
int UniteOutlines(const gePolygon2d& a, const gePolygon2d& b, gePolygon2d& out, double tol);
/// Splits the polygon along the chord P-Q (both on the outline) into two; 0 when either is off it.
int SplitPolyByChord(const gePolygon2d& poly, const gePoint2d& p, const gePoint2d& q, gePolygon2d& part1,
                     gePolygon2d& part2);
/// 1 when the inner polygon's edges, sampled every step (mm), lie in the outer one.
int IsPolyInsidePoly(const gePolygon2d& outer, const gePolygon2d& inner, double step);
/// Moves each point along the ray from the barycentre in the ratio of the outline offset by dist (grows for
/// dist > 0) to the outline; a point whose ray misses either outline is not written.
void ScalePointsToOffsetPoly(const gePolygon2d& poly, double dist, const gePoint2d* in, gePoint2d* out, int count);
