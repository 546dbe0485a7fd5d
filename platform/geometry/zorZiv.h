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
    /// 0 inside or on the border; otherwise the outside region as bits: 1 left, 2 right, 4 below, 8 above.
    int PtAtQuarant(const zorPoint2D& p) const;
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
    /// Relation of a to b by their common area: 0 none, 1 b inside a, 2 the outlines cross (each
    /// keeps area outside the other), 3 a inside b (equal outlines: 1). tol as PolygonOp's.
    static int PolygonRelation(const zorPoint2D* a, int na, const zorPoint2D* b, int nb, double tol);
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
    /// Puts the points in counter-clockwise order in place (reversal keeps the first point).
    static void AnticlockPt(zorPoint2D* pts, int count);
    static void AnticlockPt(zorPoint3D* pts, int count);
    /// Removes middle points in place, repeatedly: a point whose turn is below angleTol degrees or that lies
    /// within distTol mm of the line through its neighbours. Returns the new count.
    static int CleanMidPt(zorPoint2D* pts, int& count, double angleTol, double distTol);
    /// Removes narrow spikes in place, repeatedly: a point whose neighbours lie closer than tol to each
    /// other while the outline turns back at it by more than 90°. Returns the new count.
    static int PolygonCleanParallel(zorPoint2D* pts, int& count, double tol);
    /// Segment against a closed polygon: 0 apart, 1 wholly inside (or on it), 2 crossing its boundary;
    /// crossings receives the crossing points ordered from the segment's start.
    static int PolygonLineIns(const zorPoint2D* pts, int count, const zorLine2D& line, std::vector<zorPoint2D>& crossings,
                              double tol = 1e-3);
    /// On the counter-clockwise arc about centre from startAngle to endAngle (radians) within tol.
    static bool PtOnArc(const zorPoint2D& p, const zorPoint2D& centre, double radius, double startAngle, double endAngle,
                        double tol = 1e-3);
    /// Turns the points by angle about a centre in place.
    static void RotatePt(zorPoint2D* pts, int count, double angle, const zorPoint2D& centre);
};

/// Geometry base class of the modelling side's helpers (no state beyond one integer setting).
class zorMathNormal {
public:
    virtual ~zorMathNormal() = default;
    /// Corners of a full-size rectangle width × height centred on the point and turned by angle about the
    /// normal (the z axis; a downward normal turns the other way): lower left, lower right, upper right,
    /// upper left, at the centre's elevation.
    static void GetRectPt(const zorPoint3D& centre, double width, double height, zorPoint3D corners[4], double angle = 0.0,
                          const zorVector3D& normal = zorVector3D(0, 0, 1));
    int m_nSetting = 0;
};

/// Full circle.
class zorCircle {
public:
    zorPoint2D centre;
    double radius = 0.0;
    zorCircle() = default;
    zorCircle(const zorPoint2D& c, double r) : centre(c), radius(r) {}
    /// n points counter-clockwise from startAngle (radians). Returns n.
    int GetPoly(int n, std::vector<zorPoint2D>& pts, double startAngle = 0.0) const;
};

/// Counter-clockwise arc from startAngle to endAngle (radians).
class zorArc {
public:
    zorPoint2D centre;
    double radius = 0.0, startAngle = 0.0, endAngle = 0.0;
    zorArc() = default;
    zorArc(const zorPoint2D& c, double r, double a0, double a1) : centre(c), radius(r), startAngle(a0), endAngle(a1) {}
    /// Points from the start to the end, both included, turning at most step radians between points.
    /// Returns their number (0 for a step or radius of 0).
    int GetAcme(double step, std::vector<zorPoint2D>& pts) const;
};

/// Lines of the modelling side.
struct zorMathLine {
    /// Removes every line equal (either direction, within tol) to an earlier one; returns the new count.
    static int ClearRepeatLine(std::vector<zorLine2D>& lines, double tol = 1e-3);
};

/// Plan poly-curve: vertices with bulges (signed arc heights as gePolyCurve: positive counter-clockwise),
/// open or closed.
class zorPolyCurve2D {
public:
    std::vector<zorPoint2D> points;
    std::vector<double> bulges;
    bool closed = false;

    void SetData(const std::vector<zorPoint2D>& pts, const std::vector<double>& bulge, bool isClosed);
    void Add(const zorPoint2D& p, double bulge = 0.0) { points.push_back(p); bulges.push_back(bulge); }
    /// Plan points with arcs split so that each piece turns at most stepAngle and its sagitta stays within
    /// tol·radius; the end of an open curve included, a closed curve's start not repeated. flag is not read.
    int GetPt(std::vector<zorPoint2D>& pts, int& count, int flag = 0, double stepAngle = 0.5235,
              double tol = 0.00872670164) const;
    /// Offset outline at distance d (mitred corners): an open curve gives the closed outline around it
    /// (ends squared off by d; without squareEnds cut off at the curve's ends), a closed curve the outline
    /// grown by d (shrunk for negative d). False when nothing results.
    bool Offset(double d, zorPolyCurve2D& out, bool squareEnds = true) const;
    /// Shape recognition of a closed curve: 3 circle (size = radius), 2 square (size = side), 1 rectangle
    /// (size = longer side), 0 other; centre the centre of the shape. tol1: length tolerance (mm), tol2 and
    /// tol3: angle tolerances (radians) of right angles and of arc continuity, precision: repeated points,
    /// tol5 relative radius tolerance of a circle given by points.
    int Shape(double tol1, double tol2, double tol3, double precision, double tol5, zorPoint2D* centre = nullptr,
              double* size = nullptr) const;
};

/// Joins open poly-curves whose ends meet within tol into chains (reversing where needed); the list is
/// replaced by the chains. Returns their number.
struct zorMergeCurve {
    static int MergerPlCurve(std::vector<zorPolyCurve2D>& curves, double tol = 1e-3);
};

}  // namespace zorZiv

using zorZiv::zorArc;
using zorZiv::zorCircle;
using zorZiv::zorLine2D;
using zorZiv::zorLine3D;
using zorZiv::zorMath;
using zorZiv::zorMathLine;
using zorZiv::zorMathNormal;
using zorZiv::zorMergeCurve;
using zorZiv::zorPolyCurve2D;
using zorZiv::zorPoint2D;
using zorZiv::zorPoint3D;
using zorZiv::zorPolygon2D;
using zorZiv::zorRect2D;
using zorZiv::zorUtil;
using zorZiv::zorVector2D;
using zorZiv::zorVector3D;
