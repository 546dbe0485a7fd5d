#pragma once
// Plan geometry of cap outlines and polygons: the classification of a cap outline, the
// corner-cut outline of a three-pile cap, corner cuts at piles, polygon clean-up, centre and
// offset, and small tests and copies on points (mm, radians unless degrees are said).
#include "geometry/zorZiv.h"

#include <cstdint>
#include <vector>

/// Triangle with cut corners: 0 when the six points are not one (or the count is not 6), -1 when no two
/// of its angles agree within tolDeg (angle 0), else 1 with the direction of the base in angle (reduced
/// to at most π/3 when all three angles agree).
int HexagonCapTest(const zorPoint2D* pts, int count, double tolDeg, double& angle);
/// Cleans the points in place and recognises the cap shape: the angle of its longest edge for a
/// rectangle (code 1) or square (2), the base direction of a corner-cut triangle (4); 0 with the code
/// untouched otherwise. count is not changed.
double ClassifyDaisPolygon(zorPoint2D* pts, int count, int64_t* shape);
/// Length of the longest edge of the closed polygon and the index of its start (ties: the earlier).
double FindLongestPolygonEdge(const zorPoint2D* pts, int count, int& index);
/// The six corners of a three-pile cap around the pile centres at edge distance d: the triangle
/// grown by d with its corners cut at d from the nearest pile. False for a triangle that is not
/// isosceles (within 5°) or an offset that fails.
bool ThreePileCapOutline(const double xs[3], const double ys[3], double d, double xOut[6], double yOut[6]);
/// Closed outline of the polygon grown by d (room for 100 points); false when the offset fails.
bool OffsetPolygonByEdges(const zorPoint3D* pts, int count, double d, zorPoint2D* out, int& outCount);
/// The two ends of the cut of corner v (between a and b) that keeps edge distance d from pile p;
/// false for a corner above 80° or a pile too far in or a cut longer than the sides.
bool ChamferCorner(const zorPoint2D& a, const zorPoint2D& v, const zorPoint2D& b, const zorPoint2D& p, double d,
                   zorPoint2D out[2]);
/// Inserts n points at position pos (the points from pos on move back); count grows by n.
void InsertPoints(zorPoint2D* pts, int& count, int pos, const zorPoint2D* add, int n);
/// In the bounding box of the segment widened by tol on every side (bounds included).
bool PointInSegmentBox(double x, double y, double x1, double y1, double x2, double y2, double tol);
/// count points on the circle from startAngle at the centre's elevation; 1.
int CirclePoints3D(const zorPoint3D& centre, double radius, int count, zorPoint3D* out, double startAngle,
                   int flag1, int flag2);
void CopyPoint3dArray(int count, const zorPoint3D* from, zorPoint3D* to);
/// Cleans a plan polygon in place; count takes the new number. False for fewer than three points
/// given or left (the points then untouched).
bool SimplifyPolygon(zorPoint2D* pts, int& count);
/// The same on 3-D points, with z 0 in every point returned; false for three points or fewer.
bool SimplifyPolygon3D(zorPoint3D* pts, int& count);
void PolygonCentre(const zorPoint2D* pts, int count, zorPoint2D& centre);
/// Centre of the plan polygon at the first point's elevation.
void PolygonCentre3D(const zorPoint3D* pts, int count, zorPoint3D& centre);
/// The closed plan polyline grown by d, cleaned, at the first point's elevation; out needs room for
/// the sampled outline (its count is returned in outCount, 0 when the offset fails).
void OffsetClosedPolyline(const zorPoint3D* pts, int count, double d, std::vector<zorPoint3D>& out, int& outCount);
