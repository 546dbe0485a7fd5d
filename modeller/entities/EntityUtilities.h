#pragma once
// Small routines the member entities and commands share: angles, comma lists, plan-polygon
// helpers, the geometry base of the interactive operations and the elevation rule of members.
#include "geometry/zorZiv.h"
#include "w3n/w3nDbObjects.h"

#include <string>
#include <vector>

double RadToDeg(double x);
double DegToRad(double x);
/// Whole degrees of an angle (radians) for a text that never reads upside down: -89..90. An angle
/// outside that range after folding is turned by half a turn and written back in radians.
int NormalizeAngleDeg(double& angle);
/// Folds degrees into 0..360; values within 0.001 of 0 or 360 become 0.
void NormalizeDeg0To360(double& degrees);

/// Fields of a separated text (leading separators of a field trimmed).
void SplitString(const std::wstring& text, wchar_t separator, std::vector<std::wstring>& out);
/// Number of fields separated by runs of the separator (1 for a text without one, and for "").
int CountSubStrings(const std::wstring& text, wchar_t separator);
/// The 0-based field; the separator is appended to text when it does not end with it.
std::wstring GetSubStringByIndex(std::wstring& text, int index, wchar_t separator);
/// Whole numbers of a spacing list: items end at a comma, else at a plus sign; "n*v" repeats the
/// larger of n and v as many times as the smaller says; an empty item ends the list. Returns the
/// number of leading values whose running sum stays within limit (all of them for limit <= 0).
int ParseSpacingList(const std::wstring& text, std::vector<int>& values, int limit);
inline int ParseRepeatList(const std::wstring& text, std::vector<int>& values, int limit) {
  return ParseSpacingList(text, values, limit);
}
/// "x,y,z" into a point.
void ParseXYZ(const std::wstring& text, zorPoint3D& out);
/// 0 when the value lies below min or above max by more than the tolerance, else 1.
int IsWithinRange(double value, double min, double max, double tolerance);
inline bool IsValueInRange(double value, double min, double max, double tolerance) {
  return IsWithinRange(value, min, max, tolerance) != 0;
}

/// Removes the vertices of a closed polygon that do not turn it (straight on or back, within 5
/// degrees) and those on a zero-length edge. True when any went.
bool RemoveCollinearVertices(std::vector<zorPoint2D>& points);
/// Counter-clockwise, starting at the lowest vertex (ties within 0.001 by the smaller x).
void NormalisePolygonStart(std::vector<zorPoint2D>& points);
void NormalisePolygonStart(std::vector<zorPoint3D>& points);
/// The point of least y; ties within 0.001 go to the larger x. False for no points.
bool LowestPoint2D(const std::vector<zorPoint2D>& points, zorPoint2D& out, int& index);
bool LowestPoint3D(const std::vector<zorPoint3D>& points, zorPoint3D& out, int& index);

/// Bottom elevation (mm) of a member by its elevation mode: 0 elevation + node z, 1 elevation,
/// 2 elevation + node z - height, 3 elevation - height, other modes 0.
double BottomElevationByMode(int mode, double elevation, double nodeZ, double height);
/// "" for an absolute elevation, "（相）" for a relative one.
std::wstring ElevationModeSuffix(int absolute);
/// Direction angles from the centre to p1 and p2, end raised by a turn when below start and
/// lowered by 0.001 when within 0.001 of a full turn.
void ArcAngleRange(const zorPoint3D& p1, const zorPoint3D& p2, const zorPoint3D& centre, double& start, double& end);
/// Chord points of the arc from p1 to p2 about the centre (counter-clockwise for a positive
/// radius, clockwise for a negative one): n = (sweep / step) whole, n + 1 points spaced
/// sweep / (n + 1), then p2. count = n + 2.
void DiscretiseArc(const zorPoint3D& p1, const zorPoint3D& p2, const zorPoint3D& centre, double radius, int& count,
                   std::vector<zorPoint3D>& points, double step);
/// p1 and p2 moved to the given distance from the origin along their own directions.
void SetRayLengths(const zorPoint3D& origin, double length, zorPoint3D& p1, zorPoint3D& p2);
/// A vertical segment moves by -distance in x; any other by distance at its angle + pi/2.
void OffsetSegment(double distance, zorPoint2D& a, zorPoint2D& b);

/// Moves the point by along in the direction of the angle (radians), then by across at angle + pi/2.
void OffsetPointPolar(double along, double across, double angle, double& x, double& y);
/// Coordinates of the plan point in the axes turned by the angle about the origin: along the axis
/// (negative behind the origin) and across it (negative on its right). An angle within 0.001 of a
/// whole turn gives x and y unchanged.
void ProjectToAxis(double x, double y, double angle, double& along, double& across);
/// The same x, y, z as a host point.
w3nPoint3d ToHostPoint3d(const zorPoint3D& p);

/// Geometry base of the interactive operations and previews.
class zorMathEx : public zorMathNormal {
 public:
  /// Plan area, positive counter-clockwise; 0 for no points.
  static double SignedArea(const std::vector<zorPoint3D>& points);
  /// Points of an arc from start to end angle in steps (equal angles: a full circle without its
  /// start repeated); the end is added when the sweep exceeds the whole steps by over 0.001 step.
  /// Points are written only with bWrite 1. Returns their number.
  static int ArcToPoints(const zorPoint3D& centre, double radius, double start, double end, std::vector<zorPoint3D>& out,
                         double step, int bWrite);
  static bool RegularPolygonPoints(const zorPoint3D& centre, double radius, int count, std::vector<zorPoint3D>& out,
                                   double start, bool circumscribed, bool clockwise);
  static bool RegularPolygonRadius(double size, int count, double& radius, int mode);
  static double GetPoint3dAngle(const zorPoint3D& a, const zorPoint3D& b) { return a.RadianTo(b); }
  static double GetPoint3dDistance(const zorPoint3D& a, const zorPoint3D& b) { return a.DistanceTo(b); }
  static zorPoint3D PolarPoint3D(const zorPoint3D& base, double distance, double angle) { return base.Polar(angle, distance); }
  /// 2 within the tolerance of a, 3 of b, 1 on the segment, 0 off it.
  static int PointOnSegment(const zorPoint3D& p, const zorPoint3D& a, const zorPoint3D& b, double tolerance);
  /// Plan crossing of the lines a1-a2 and b1-b2: 0 parallel (slopes within 0.001) or both vertical;
  /// else the point (z of a2) and 1 when it lies on both segments, -1 otherwise.
  static int IntersectSegments(const zorPoint3D& a1, const zorPoint3D& a2, const zorPoint3D& b1, const zorPoint3D& b2,
                               zorPoint3D& out);
  static bool PointsEqual(const zorPoint3D& a, const zorPoint3D& b, double tolerance) { return a.QEqual(b, tolerance); }
  /// Rotation about the x (0: y and z turn), y (1: z and x turn) or z axis (2: x and y turn); other
  /// axes leave out unchanged.
  static void RotateAboutAxis(const zorPoint3D& p, zorPoint3D& out, double angle, int axis);
  /// Turns the point in place about the axis through the centre (right-handed).
  static void RotatePointAbout(const zorPoint3D& centre, const zorVector3D& axis, double angle, zorPoint3D& p);
  static void MidPoint3D(const zorPoint3D& a, const zorPoint3D& b, zorPoint3D& m) {
    m = {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
  }
  /// Distance from the point to the line through a and b, with the foot of the perpendicular;
  /// a and b closer than the precision: the distance to a.
  static double DistanceToLine(const zorPoint3D& p, const zorPoint3D& a, const zorPoint3D& b, zorPoint3D& foot);
  /// The polyline cut at the closed polygon's boundary in plan: the pieces' points one after the
  /// other (a piece ends where the next begins), one flag per piece (1 inside, 0 outside); at most
  /// 200 points. Returns the number of pieces.
  static int PolygonPolylineIntersect(const std::vector<zorPoint3D>& polygon, const std::vector<zorPoint3D>& polyline,
                                      std::vector<zorPoint3D>& points, std::vector<int>& counts, std::vector<int>& flags,
                                      double tolerance);
  /// Plan boolean of two polygons (0 a minus b, 1 intersection, 2 exclusive or, 3 union): the
  /// regions' points (z 0, at most 1000 in all) and their counts. Returns the number of regions.
  static int PolygonBoolean(const std::vector<zorPoint3D>& a, const std::vector<zorPoint3D>& b,
                            std::vector<zorPoint3D>& points, std::vector<int>& counts, int operation, double tolerance);
  /// On the counter-clockwise arc about the centre from start to end angle (radians), in plan.
  static bool PointOnArc(const zorPoint3D& p, const zorPoint3D& centre, double radius, double start, double end,
                         double tolerance);
  /// Each coordinate of p becomes (1 - t) q + t p with its own factor.
  static void Interpolate(zorPoint3D& p, const zorPoint3D& q, double tx, double ty, double tz);
  static void OffsetPoint(zorPoint3D& p, double dx, double dy, double dz) { p.x += dx, p.y += dy, p.z += dz; }
  /// 3 when w has no length or u, v and w point the same way; 0 when u or v has no length; 2 when
  /// only u and v point the same way; 0 otherwise.
  static int VectorsRelation(const zorVector3D& u, const zorVector3D& v, const zorVector3D& w);
};
