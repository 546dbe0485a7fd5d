#pragma once
// Plan geometry of the modelling side: points, lines, rectangles, polygons and polygon routines.
#include <vector>

namespace zorZiv {

/// Library precision (mm) used where callers pass "the library's precision".
struct zorUtil {
    static double GetPrecision() { return 1e-3; }
};

class zorVector2D {
public:
    double x = 0.0, y = 0.0;
    constexpr zorVector2D() = default;
    constexpr zorVector2D(double vx, double vy) : x(vx), y(vy) {}
    double Length() const;
    /// Direction angle in [0, 2π).
    double Radian() const;
    /// Counter-clockwise angle in [0, 2π) from this vector to v.
    double RadianTo(const zorVector2D& v) const;
};

class zorPoint2D {
public:
    double x = 0.0, y = 0.0;
    constexpr zorPoint2D() = default;
    constexpr zorPoint2D(double px, double py) : x(px), y(py) {}
    /// mode 0: plan distance; 1: the larger coordinate difference.
    double DistanceTo(const zorPoint2D& p, int mode = 0) const;
    /// Equal within tol in both coordinates.
    bool QEqual(const zorPoint2D& p, double tol = 1e-3) const;
    /// Direction angle in [0, 2π) from this point to p (0 when closer than tol).
    double RadianTo(const zorPoint2D& p, double tol = 1e-3) const;
    /// Turns the point by angle about a centre.
    zorPoint2D& Rotate(double angle, const zorPoint2D& centre);
};

class zorVector3D {
public:
    double x = 0.0, y = 0.0, z = 0.0;
    constexpr zorVector3D() = default;
    constexpr zorVector3D(double vx, double vy, double vz) : x(vx), y(vy), z(vz) {}
    double Length() const;
    /// 1 parallel (same sense), 2 opposite, 3 perpendicular, 0 other (angles within tol radians).
    int Relation(const zorVector3D& v, double tol = 1e-6) const;
};

class zorPoint3D {
public:
    double x = 0.0, y = 0.0, z = 0.0;
    constexpr zorPoint3D() = default;
    constexpr zorPoint3D(double px, double py, double pz = 0.0) : x(px), y(py), z(pz) {}
    double DistanceTo(const zorPoint3D& p) const;
    bool QEqual(const zorPoint3D& p, double tol = 1e-3) const;
    /// Plan direction angle in [0, 2π) to p.
    double RadianTo(const zorPoint3D& p, double tol = 1e-3) const;
    /// The point at a plan distance in a plan direction from this one (same z).
    zorPoint3D Polar(double angle, double dist) const;
    /// Plan turn about a centre.
    zorPoint3D& RotateBy(double angle, const zorPoint3D& centre);
};

/// Plan segment from start to end.
class zorLine2D {
public:
    zorPoint2D start, end;
    zorLine2D() = default;
    zorLine2D(const zorPoint2D& s, const zorPoint2D& e) : start(s), end(e) {}
    double Length() const { return start.DistanceTo(end); }
    double Radian() const { return start.RadianTo(end, 0.0); }
    /// 0 not on the segment, 1 at the start, 2 at the end, 3 strictly between (within tol).
    int PtOn(const zorPoint2D& p, double tol = 1e-3) const;
    /// 1 and the crossing point of the two infinite lines; 0 when parallel.
    int IntersectLine(const zorLine2D& l, zorPoint2D& p, double tol = 1e-3) const;
    /// 1 crossing at one point of both segments, 5 parallel, 8 on one line apart, 9 on one line
    /// overlapping, 0 otherwise.
    int Relation(const zorLine2D& l, double tol = 1e-3) const;
    /// Distance from p to the infinite line.
    double DisToEX(const zorPoint2D& p) const;
    zorPoint2D FootOfPerpendicular(const zorPoint2D& p) const;
    /// Corners of the band of half width w about the segment: start right, end right, end left, start left.
    void GetWLinePt(double w, zorPoint2D out[4]) const;
};

class zorLine3D {
public:
    zorPoint3D start, end;
    zorLine3D() = default;
    zorLine3D(const zorPoint3D& s, const zorPoint3D& e) : start(s), end(e) {}
    /// Relation of the plan projections as zorLine2D::Relation (9: overlapping on one line).
    int RelationEx(const zorLine3D& l, double tol = 1e-3) const;
};

class zorRect2D {
public:
    zorPoint2D minPt, maxPt;
    zorRect2D() = default;
    zorRect2D(const zorPoint2D& a, const zorPoint2D& b);
    /// Inside or within tol of the border.
    bool PtIn(const zorPoint2D& p, double tol = 0.0) const;
};

class zorPolygon2D {
public:
    std::vector<zorPoint2D> points;
    /// Signed area, positive counter-clockwise.
    double Area() const;
    zorPoint2D Center() const;
};

/// Polygon routines on point arrays (no repeated closing point).
struct zorMath {
    /// Signed shoelace area, positive counter-clockwise.
    static double PolygonArea(const zorPoint2D* pts, int count);
    /// Area centroid (mean of the points when the area vanishes).
    static zorPoint2D PolygonCenter(const zorPoint2D* pts, int count);
    /// 1 inside and farther than tol from the boundary, 2 within tol of the boundary, 0 outside.
    static int PolygonPtIn(const zorPoint2D& p, const zorPoint2D* pts, int count, double tol, double precision = 1e-3);
    /// Boolean operation: 0 cut (a minus b), 1 intersection, 2 exclusive or, 3 union. Result polygons
    /// counter-clockwise, one after the other in out (capacity points), their sizes in counts. Returns the
    /// number of polygons (holes of a result are returned as further polygons, clockwise).
    static int PolygonOp(const zorPoint2D* a, int na, const zorPoint2D* b, int nb, zorPoint2D* out, int* counts,
                         int capacity, int op, double tol);
    static std::vector<std::vector<zorPoint2D>> PolygonOp(const std::vector<zorPoint2D>& a, const std::vector<zorPoint2D>& b,
                                                          int op, double tol);
    /// The largest result polygon: start index in out and count. Returns its position (0-based), −1 if none.
    static int PolygonMaxArea(const int* counts, int polyCount, const zorPoint2D* out, int& start, int& count);
    static int PolygonMaxArea(const std::vector<std::vector<zorPoint2D>>& polys);
    /// Relation of b to a: 0 apart, 1 b inside a, 2 a inside b, 3 their boundaries cross; n receives the
    /// number of crossing points (work and counts are not written).
    static int PolygonPLIns(const zorPoint2D* a, int na, const zorPoint2D* b, int nb, zorPoint2D* work, int& n, int* counts,
                            double tol);
    /// True when two non-adjacent edges touch or cross (within tol).
    static bool PolygonSelfIns(const zorPoint2D* pts, int count, double tol);
    /// Removes points in place: mode 1 repeats within tol; 2 points within tol of their kept predecessor;
    /// 5 repeats and points within tol of the line through their neighbours. Returns the new count.
    static int PolygonCleanPt(zorPoint2D* pts, int& count, int mode, double tol);
    /// Consistent order: counter-clockwise starting at the lowest (then leftmost) point (the two integer
    /// arguments are accepted as given by the callers, 1 and 4).
    static void PolygonSort(zorPoint2D* pts, int count, int order = 1, int start = 4);
    /// Points of the arc about c of radius r from s to e (counter-clockwise for dir 1, clockwise for 0; a
    /// full circle when s equals e): s and the inner points, not e, with chords no longer than step and
    /// turning at most maxAngle radians (1 % slack). Appended to pts; returns the number appended.
    static int ArcVertexEx(const zorPoint2D& s, const zorPoint2D& e, const zorPoint2D& c, double r,
                           std::vector<zorPoint2D>& pts, int mode = 2, double step = 1000.0, int dir = 1,
                           double maxAngle = 0.5235);
    /// Crossing point of two infinite lines; false when parallel within angleTol (radians).
    static bool LineLineIns(const zorLine2D& a, const zorLine2D& b, zorPoint2D& p, double precision = 1e-3,
                            double angleTol = 1e-6);
    static zorPoint2D PtToLineFoot(const zorPoint2D& p, const zorLine2D& l);
    /// Position code of zorLine2D::PtOn.
    static int PtOnLine(const zorPoint2D& p, const zorLine2D& l, double tol = 1e-3);
    static zorPoint2D MidPt(const zorPoint2D& a, const zorPoint2D& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
    /// Four points forming right angles within tol (radians).
    static bool IsRectangle(const zorPoint2D* pts, int count, double tol = 1e-6);
};

}  // namespace zorZiv

using zorZiv::zorLine2D;
using zorZiv::zorLine3D;
using zorZiv::zorMath;
using zorZiv::zorPoint2D;
using zorZiv::zorPoint3D;
using zorZiv::zorPolygon2D;
using zorZiv::zorRect2D;
using zorZiv::zorUtil;
using zorZiv::zorVector2D;
using zorZiv::zorVector3D;
