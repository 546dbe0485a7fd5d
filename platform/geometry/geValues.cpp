// Small plan and space value types.
#include <algorithm>
#include <cmath>

#include "geometry/geArc2d.h"
#include "geometry/geLine2d.h"
#include "geometry/geLine3d.h"
#include "geometry/geMatrix2d.h"
#include "geometry/gePoint2dArray.h"
#include "geometry/gePoint3d.h"
#include "geometry/geRect2d.h"
#include "geometry/xAngle.h"

namespace {
constexpr double kPi = xAngle::D180;
constexpr double kTwoPi = xAngle::D360;
}  // namespace

// ---- xAngle ----
double xAngle::UniAngle(double a) {
    // fmod keeps the sign of its first argument, so −90° comes out as −90° and needs one full turn
    // added to give 270°.
    double r = std::fmod(a, kTwoPi);
    if (r < 0) r += kTwoPi;
    // Adding a full turn to a tiny negative remainder can round to exactly 2π; folding that to 0
    // keeps the result in [0, 2π).
    if (r >= kTwoPi) r = 0.0;
    return r;
}
double xAngle::Difference(double other) const {
    // Signed shortest turn from this angle to the other, in (−π, π]. From 350° to 10° gives 20°,
    // and from 10° to 350° gives −20°.
    double d = UniAngle(other - m_a);
    return d > kPi ? d - kTwoPi : d;
}
bool xAngle::IsEqualTo(double other, double tol) const { return std::fabs(Difference(other)) <= tol; }
bool xAngle::IsParallelTo(double other, double tol) const {
    double d = std::fabs(Difference(other));
    // Opposite directions count as parallel too.
    return d <= tol || std::fabs(d - kPi) <= tol;
}
bool xAngle::IsPerpTo(double other, double tol) const {
    return std::fabs(std::fabs(Difference(other)) - kPi / 2) <= tol;
}

// ---- geVector2d ----
double geVector2d::Length() const { return std::hypot(x, y); }
geVector2d& geVector2d::Normalize() {
    double l = Length();
    // A zero vector stays zero instead of becoming NaN; geLine2d::OffsetBy and TransMatrix rely on
    // this.
    if (l > 0) { x /= l; y /= l; }
    return *this;
}
geVector2d& geVector2d::RotateBy(double angle) {
    double c = std::cos(angle), s = std::sin(angle);
    // Held in a temporary because the next line still needs the old x.
    double nx = c * x - s * y;
    y = s * x + c * y;
    x = nx;
    return *this;
}
// atan2(0, 0) is 0, so a zero vector reports direction 0.
double geVector2d::Direction() const { return xAngle::UniAngle(std::atan2(y, x)); }
double geVector2d::DirectionTo(const geVector2d& v) const { return xAngle::UniAngle(v.Direction() - Direction()); }
bool geVector2d::IsParallelTo(const geVector2d& v, const xTol& tol) const {
    double l = Length() * v.Length();
    if (l <= 0) return false;
    // The quotient is the sine of the angle between the vectors, so the tolerance does not depend
    // on their lengths. A zero vector is parallel to nothing.
    return std::fabs(CrossProduct(v)) / l <= tol.R();
}
bool geVector2d::IsPerpTo(const geVector2d& v, const xTol& tol) const {
    double l = Length() * v.Length();
    if (l <= 0) return false;
    // Here the quotient is the cosine, which vanishes at a right angle.
    return std::fabs(DotProduct(v)) / l <= tol.R();
}

// ---- gePoint2d ----
double gePoint2d::DistanceTo(const gePoint2d& p) const { return std::hypot(x - p.x, y - p.y); }
gePoint2d& gePoint2d::RotateBy(double angle) { return RotateBy(angle, gePoint2d()); }
gePoint2d& gePoint2d::ScaleBy(double s) { return ScaleBy(s, gePoint2d()); }
gePoint2d& gePoint2d::RotateBy(double angle, const gePoint2d& centre) {
    geVector2d v = *this - centre;
    v.RotateBy(angle);
    x = centre.x + v.x;
    y = centre.y + v.y;
    return *this;
}
gePoint2d& gePoint2d::ScaleBy(double s, const gePoint2d& centre) {
    x = centre.x + (x - centre.x) * s;
    y = centre.y + (y - centre.y) * s;
    return *this;
}
gePoint2d& gePoint2d::TransformBy(const geMatrix2d& m) { return *this = m.Apply(*this); }
// From local to outer coordinates: rotate first, then shift. With origin (10, 0) and angle 90°,
// local (5, 0) becomes (10, 5).
gePoint2d& gePoint2d::CovertFromCoord(const gePoint2d& origin, double angle) {
    geVector2d v(x, y);
    v.RotateBy(angle);
    x = origin.x + v.x;
    y = origin.y + v.y;
    return *this;
}
// The inverse of CovertFromCoord, so the steps run backwards: shift first, then rotate by −angle.
// (10, 5) in the same system returns to (5, 0).
gePoint2d& gePoint2d::CovertToCoord(const gePoint2d& origin, double angle) {
    geVector2d v = *this - origin;
    v.RotateBy(-angle);
    x = v.x;
    y = v.y;
    return *this;
}

// ---- 3-D ----
double geVector3d::Length() const { return std::sqrt(x * x + y * y + z * z); }
geVector3d& geVector3d::Normalize() {
    double l = Length();
    if (l > 0) { x /= l; y /= l; z /= l; }
    return *this;
}
double gePoint3d::DistanceTo(const gePoint3d& p) const { return (*this - p).Length(); }
double geLine3d::DistanceTo(const gePoint3d& p) const {
    geVector3d d = m_p2 - m_p1;
    double l2 = d.DotProduct(d);
    // The clamp makes this the distance to the segment, not to the endless line. A zero-length
    // line is treated as its first point.
    double t = l2 > 0 ? std::clamp((p - m_p1).DotProduct(d) / l2, 0.0, 1.0) : 0.0;
    return PointAt(t).DistanceTo(p);
}

// ---- geMatrix2d ----
geMatrix2d& geMatrix2d::SetCoordSystem(const gePoint2d& origin, const geVector2d& xAxis, const geVector2d& yAxis) {
    // The axes fill the columns and the origin the last column, so the matrix takes local
    // coordinates to outer ones.
    a = xAxis.x; b = yAxis.x; c = origin.x;
    d = xAxis.y; e = yAxis.y; f = origin.y;
    return *this;
}
geMatrix2d& geMatrix2d::SetToRotation(double angle, const gePoint2d& centre) {
    double cs = std::cos(angle), sn = std::sin(angle);
    a = cs; b = -sn; d = sn; e = cs;
    // The shift is chosen so that the centre maps to itself: for 90° about (10, 0), c = 10 and f =
    // −10, and (10, 0) stays in place.
    c = centre.x - cs * centre.x + sn * centre.y;
    f = centre.y - sn * centre.x - cs * centre.y;
    return *this;
}
geMatrix2d& geMatrix2d::SetToTranslation(const geVector2d& v) {
    *this = geMatrix2d();
    c = v.x; f = v.y;
    return *this;
}
geMatrix2d& geMatrix2d::SetToScaling(double s, const gePoint2d& centre) {
    *this = geMatrix2d();
    a = e = s;
    c = centre.x * (1 - s); f = centre.y * (1 - s);
    return *this;
}
bool geMatrix2d::Invert() {
    double det = a * e - b * d;
    // Only an exactly zero determinant counts as singular; the matrix is then left unchanged.
    if (det == 0.0) return false;
    geMatrix2d m;
    m.a = e / det; m.b = -b / det; m.d = -d / det; m.e = a / det;
    // The new shift combines the inverted linear part with the old c and f, so the members may be
    // overwritten only afterwards.
    m.c = -(m.a * c + m.b * f);
    m.f = -(m.d * c + m.e * f);
    *this = m;
    return true;
}
// The product applies m first and this matrix second.
geMatrix2d geMatrix2d::operator*(const geMatrix2d& m) const {
    geMatrix2d r;
    r.a = a * m.a + b * m.d; r.b = a * m.b + b * m.e; r.c = a * m.c + b * m.f + c;
    r.d = d * m.a + e * m.d; r.e = d * m.b + e * m.e; r.f = d * m.c + e * m.f + f;
    return r;
}

// ---- geRect2d ----
bool geRect2d::PtIn(const gePoint2d& p, const xTol& tol) const {
    return p.x >= left - tol.A() && p.x <= right + tol.A() && p.y >= bottom - tol.A() && p.y <= top + tol.A();
}
bool geRect2d::IsIntersect(const geRect2d& r, const xTol& tol) const {
    // Tests for a gap on each of the four sides; rectangles without one overlap or touch.
    return !(r.left > right + tol.A() || r.right < left - tol.A() || r.bottom > top + tol.A() ||
             r.top < bottom - tol.A());
}
void geRect2d::Extend(const gePoint2d& p) {
    // Extends from the current bounds, so a default rectangle always keeps the origin inside.
    left = std::min(left, p.x); right = std::max(right, p.x);
    bottom = std::min(bottom, p.y); top = std::max(top, p.y);
}

// ---- gePoint2dArray ----
void gePoint2dArray::Reverse() { std::reverse(m_pts.begin(), m_pts.end()); }

// ---- geLine2d ----
double geLine2d::Direction1() const { return AsVector().Direction(); }

gePoint2d geLine2d::GetPerpFoot(const gePoint2d& p) const {
    double sd, t;
    return GetPerpFoot(p, sd, t);
}
gePoint2d geLine2d::GetPerpFoot(const gePoint2d& p, double& signedDist, double& t) const {
    geVector2d d = AsVector();
    double l2 = d.LenSqure();
    if (l2 <= 0) {
        // A line without length has no direction: the foot is its start, and the distance is plain
        // and not negative.
        t = 0;
        signedDist = p.DistanceTo(m_p1);
        return m_p1;
    }
    // t is not clamped, so the foot may lie beyond either end.
    t = (p - m_p1).DotProduct(d) / l2;
    signedDist = d.CrossProduct(p - m_p1) / std::sqrt(l2);
    return PointAt(t);
}
// Distance to the segment. For a line from (0, 0) to (10, 0) and the point (13, 4) it is 5, while
// DistanceToLine gives 4.
double geLine2d::DistanceTo(const gePoint2d& p) const {
    geVector2d d = AsVector();
    double l2 = d.LenSqure();
    double t = l2 > 0 ? std::clamp((p - m_p1).DotProduct(d) / l2, 0.0, 1.0) : 0.0;
    return PointAt(t).DistanceTo(p);
}
double geLine2d::DistanceToLine(const gePoint2d& p) const {
    double l = Length();
    if (l <= 0) return p.DistanceTo(m_p1);
    return std::fabs(AsVector().CrossProduct(p - m_p1)) / l;
}
int geLine2d::PtOn(const gePoint2d& p, int bounded, const xTol& tol) const {
    if (bounded) return DistanceTo(p) <= tol.A() ? 1 : 0;
    return DistanceToLine(p) <= tol.A() ? 1 : 0;
}
int geLine2d::PtOn(const gePoint2d& p, double& t, const xTol& tol) const {
    double sd;
    GetPerpFoot(p, sd, t);
    // The hit test is against the segment, but t comes from the endless line, so a point accepted
    // near an end may have t slightly below 0 or above 1.
    return DistanceTo(p) <= tol.A() ? 1 : 0;
}
bool geLine2d::IsParallelTo(const geLine2d& l, const xTol& tol) const { return AsVector().IsParallelTo(l.AsVector(), tol); }
bool geLine2d::IsPerpTo(const geLine2d& l, const xTol& tol) const { return AsVector().IsPerpTo(l.AsVector(), tol); }
int geLine2d::OnSameLine(const geLine2d& l, const xTol& tol) const {
    // A line without length cannot carry the test, so its point is checked against the other line
    // instead.
    if (IsZeroLength(tol)) return l.PtOn(m_p1, 0, tol);
    return (PtOn(l.m_p1, 0, tol) && PtOn(l.m_p2, 0, tol)) ? 1 : 0;
}
int geLine2d::IsOverlapToLine(const geLine2d& l, const xTol& tol) const {
    if (!OnSameLine(l, tol)) return 0;
    double len = Length();
    if (len <= tol.A()) return 0;
    geVector2d u = AsVector() / len;
    double a0 = 0, a1 = len;
    double b0 = (l.m_p1 - m_p1).DotProduct(u), b1 = (l.m_p2 - m_p1).DotProduct(u);
    if (b0 > b1) std::swap(b0, b1);
    // Both lines are measured along this one, and the shared stretch must exceed the tolerance. 0
    // to 10 and 8 to 20 share 2 and overlap; 0 to 10 and 10 to 20 merely touch and give 0.
    return std::min(a1, b1) - std::max(a0, b0) > tol.A() ? 1 : 0;
}
// Returns 0 for no intersection, 1 for a single point in p1, and 3 for a shared stretch from p1 to
// p2. Outputs not covered by the result keep their old values.
int geLine2d::IntersectWithLine(const geLine2d& l, gePoint2d& p1, gePoint2d& p2, int bounded, const xTol& tol) const {
    geVector2d d1 = AsVector(), d2 = l.AsVector();
    double l1 = d1.Length(), l2 = d2.Length();
    if (l1 <= tol.A() || l2 <= tol.A()) return 0;
    double cr = d1.CrossProduct(d2);
    if (std::fabs(cr) / (l1 * l2) <= tol.R()) {
        if (!OnSameLine(l, tol)) return 0;
        geVector2d u = d1 / l1;
        double b0 = (l.m_p1 - m_p1).DotProduct(u), b1 = (l.m_p2 - m_p1).DotProduct(u);
        if (b0 > b1) std::swap(b0, b1);
        double lo = bounded ? std::max(0.0, b0) : b0, hi = bounded ? std::min(l1, b1) : b1;
        // Unbounded lines on top of each other share everything, so this line's own extent stands
        // for the stretch.
        if (!bounded) { lo = 0; hi = l1; }
        if (hi < lo - tol.A()) return 0;
        // Segments that meet end to end, or miss by no more than the tolerance, give one point
        // midway: 0 to 10 and 10 to 15 meet at 10.
        if (hi - lo <= tol.A()) {
            p1 = m_p1 + u * ((lo + hi) / 2);
            return 1;
        }
        p1 = m_p1 + u * lo;
        p2 = m_p1 + u * hi;
        return 3;
    }
    // Solves m_p1 + t·d1 = l.m_p1 + s·d2. Taking the cross product with d2 removes s, and with d1
    // removes t; cr is nonzero because near-parallel lines have already returned.
    double t = (l.m_p1 - m_p1).CrossProduct(d2) / cr;
    double s = (l.m_p1 - m_p1).CrossProduct(d1) / cr;
    gePoint2d x = PointAt(t);
    if (bounded) {
        // The parameters are multiplied by the lengths so that the tolerance is a distance along
        // each line, not a fraction of it.
        if (t * l1 < -tol.A() || t * l1 > l1 + tol.A() || s * l2 < -tol.A() || s * l2 > l2 + tol.A()) return 0;
    }
    p1 = x;
    return 1;
}
geLine2d& geLine2d::OffsetBy(double d) {
    geVector2d n = AsVector().Perp();
    // For a zero-length line the normal stays zero and the line does not move.
    n.Normalize();
    m_p1 = m_p1 + n * d;
    m_p2 = m_p2 + n * d;
    return *this;
}
// The pivot is a reference to m_p1 itself. That works because rotating a point about itself adds a
// zero vector, so the pivot is still in place when m_p2 turns.
geLine2d& geLine2d::RotateBy(double angle) { return RotateBy(angle, m_p1); }
geLine2d& geLine2d::RotateBy(double angle, const gePoint2d& pivot) {
    m_p1.RotateBy(angle, pivot);
    m_p2.RotateBy(angle, pivot);
    return *this;
}
geLine2d& geLine2d::TranslateBy(const geVector2d& v) {
    m_p1.TranslateBy(v);
    m_p2.TranslateBy(v);
    return *this;
}
geLine2d& geLine2d::ScaleBy(double s, const gePoint2d& centre) {
    m_p1.ScaleBy(s, centre);
    m_p2.ScaleBy(s, centre);
    return *this;
}
geLine2d& geLine2d::TransformBy(const geMatrix2d& m) {
    m_p1 = m.Apply(m_p1);
    m_p2 = m.Apply(m_p2);
    return *this;
}
geLine2d& geLine2d::SetToPartOf(double t1, double t2) {
    // Both points are computed before either end is written, since PointAt depends on the ends. t1
    // > t2 reverses the line.
    gePoint2d a = PointAt(t1), b = PointAt(t2);
    m_p1 = a;
    m_p2 = b;
    return *this;
}
geMatrix2d geLine2d::TransMatrix(int mode) const {
    geVector2d u = AsVector();
    u.Normalize();
    // Falls back to the x axis so that a zero-length line still gives an invertible matrix.
    if (u.LenSqure() == 0) u = geVector2d(1, 0);
    geMatrix2d m;
    m.SetCoordSystem(m_p1, u, u.Perp());
    // Mode 0 takes outer coordinates to the line's own, with x measured along it from m_p1; other
    // modes go the opposite way. For a line going straight up from (10, 0), mode 0 maps (10, 5) to
    // (5, 0).
    if (mode == 0) m.Invert();
    return m;
}

// ---- geArc2d ----
geArc2d& geArc2d::SetC2P(const gePoint2d& centre, const gePoint2d& start, const gePoint2d& end, int dir) {
    m_centre = centre;
    // The radius comes from the start alone; the end contributes just its direction and need not
    // lie on the circle.
    m_radius = centre.DistanceTo(start);
    m_startAngle = (start - centre).Direction();
    double endAngle = (end - centre).Direction();
    m_cw = dir != 0;
    // The sweep is kept positive, with the direction in m_cw. From 90° to 0° it is 270°
    // counter-clockwise but 90° clockwise.
    m_sweep = m_cw ? xAngle::UniAngle(m_startAngle - endAngle) : xAngle::UniAngle(endAngle - m_startAngle);
    if (m_sweep <= 1e-12) m_sweep = kTwoPi;   // start and end coincide: full circle
    return *this;
}
geArc2d& geArc2d::SetCircle(const gePoint2d& centre, double radius) {
    m_centre = centre;
    m_radius = radius;
    m_startAngle = 0;
    m_sweep = kTwoPi;
    m_cw = false;
    return *this;
}
gePoint2d geArc2d::PointAt(double t) const {
    double a = m_startAngle + (m_cw ? -1 : 1) * m_sweep * t;
    return {m_centre.x + m_radius * std::cos(a), m_centre.y + m_radius * std::sin(a)};
}
double geArc2d::ArcH() const {
    // Rise of the arc over its chord, negative when clockwise: a half circle gives the radius, a
    // full circle the diameter.
    double h = m_radius * (1 - std::cos(m_sweep / 2));
    return m_cw ? -h : h;
}
double geArc2d::ParamOf(const gePoint2d& p) const {
    double a = (p - m_centre).Direction();
    // Angles past the end split at the middle of the uncovered gap. With a sweep of 90° that is
    // 225°: a point at 200° reads about 2.22, one at 350° about −0.11.
    double d = m_cw ? xAngle::UniAngle(m_startAngle - a) : xAngle::UniAngle(a - m_startAngle);
    // Points just before the start read as slightly negative rather than nearly a full turn.
    if (d > m_sweep && d > (m_sweep + kTwoPi) / 2) d -= kTwoPi;
    return m_sweep > 0 ? d / m_sweep : 0.0;
}
int geArc2d::PtOn(const gePoint2d& p, const xTol& tol) const {
    if (std::fabs(p.DistanceTo(m_centre) - m_radius) > tol.A()) return 0;
    double t = ParamOf(p);
    // Turns the distance tolerance into a parameter by dividing by the arc length; an arc without
    // length gets no slack.
    double slack = m_radius * m_sweep > 0 ? tol.A() / (m_radius * m_sweep) : 0.0;
    return (t >= -slack && t <= 1 + slack) ? 1 : 0;
}
geArc2d& geArc2d::OffsetBy(double d) {
    // A positive d moves the arc to the left of its travel, which is inward when
    // counter-clockwise: radius 100 and d = 10 give 90, or 110 when clockwise.
    m_radius += m_cw ? d : -d;
    if (m_radius < 0) m_radius = 0;
    return *this;
}
int geArc2d::OnSameCircle(const geArc2d& a, const xTol& tol) const {
    // Compares centre and radius only; angles and direction play no part.
    return (m_centre.DistanceTo(a.m_centre) <= tol.A() && std::fabs(m_radius - a.m_radius) <= tol.A()) ? 1 : 0;
}
geArc2d& geArc2d::SetToPartOf(double t1, double t2) {
    // The signed sweep must be read before m_sweep and m_cw change. For a 90° counter-clockwise
    // arc from 0°, the part 0.75 to 0.25 starts at 67.5° and runs 45° clockwise.
    double s = (m_cw ? -1 : 1) * m_sweep;
    double a1 = m_startAngle + s * t1;
    m_sweep = std::fabs(s * (t2 - t1));
    if (t2 < t1) m_cw = !m_cw;
    m_startAngle = xAngle::UniAngle(a1);
    return *this;
}
geArc2d& geArc2d::InvertDirection() {
    // The old end becomes the start, which needs the old direction, so m_cw flips afterwards. The
    // sweep is unchanged.
    m_startAngle = xAngle::UniAngle(m_startAngle + (m_cw ? -1 : 1) * m_sweep);
    m_cw = !m_cw;
    return *this;
}
