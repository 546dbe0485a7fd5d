/*
 * Builds, measures and offsets a closed outline held either as a circle or as vertices with one
 * bulge each; m_circle decides which data count. A segment with a nonzero bulge is rebuilt as a
 * geArc2d through ArcSegAt when its geometry is needed, and no arc is stored. PtIn and Area first
 * take the ring of chords and then correct it by the region between each chord and its arc. For
 * vertices, OffsetBy works from the old outline throughout and replaces the members at the end.
 */
#include "geometry/gePolyCurve.h"

#include <algorithm>
#include <cmath>

#include "geometry/PolyCore.h"
#include "geometry/gePolygon2d.h"
#include "geometry/xAngle.h"

namespace {
// Circle through the chord a-b with signed sagitta h (positive: counter-clockwise arc from a to b).
geArc2d ArcFromBulge(const gePoint2d& a, const gePoint2d& b, double h) {
    double c = a.DistanceTo(b) / 2;
    double ah = std::fabs(h);
    // Follows from r² = c² + (r − |h|)², with c the half chord. A chord of 10 with h = 2 gives r =
    // (25 + 4) / 4 = 7.25. h = 0 has no radius, so the methods here test IsArcSeg before asking
    // for an arc.
    double r = (c * c + ah * ah) / (2 * ah);
    geVector2d u = b - a;
    u.Normalize();
    // A counter-clockwise arc lies right of the chord; its centre lies left of the chord at r − |h|
    // (right of it when the arc is more than a half circle).
    geVector2d left = u.Perp();
    gePoint2d m((a.x + b.x) / 2, (a.y + b.y) / 2);
    // Turns negative beyond a half circle, which carries the centre across the chord without a
    // separate case: c = 5 and |h| = 10 give r = 6.25 and s = −3.75.
    double s = (r - ah);
    gePoint2d centre = h > 0 ? m + left * s : m - left * s;
    geArc2d arc;
    arc.SetC2P(centre, a, b, h > 0 ? 0 : 1);
    return arc;
}
}  // namespace

void gePolyCurve::Add(const gePoint2d& p, double bulge) {
    m_circle = false;
    m_pts.Add(p);
    // Points and bulges grow together, because segment i is read from both arrays with the same
    // index.
    m_bulges.push_back(bulge);
}
void gePolyCurve::SetCircle(const gePoint2d& centre, double radius) {
    // RemoveAll also resets m_circle, so the flag must be set after this call.
    RemoveAll();
    m_circle = true;
    m_centre = centre;
    m_radius = radius;
}
gePoint2d gePolyCurve::PointAt(int i) const { return m_circle ? m_centre : m_pts.GetAt(i); }
double gePolyCurve::ArcHAt(int i) const { return m_circle ? m_radius : m_bulges.at(static_cast<size_t>(i)); }
geArc2d gePolyCurve::ArcSegAt(int i) const {
    int n = NumVerts();
    return ArcFromBulge(m_pts[i], m_pts[(i + 1) % n], m_bulges[static_cast<size_t>(i)]);
}
geLine2d gePolyCurve::LineSegAt(int i) const { return geLine2d(m_pts[i], m_pts[(i + 1) % NumVerts()]); }

int gePolyCurve::AsPolygon(gePolygon2d& polygon, const xTol& tol) const {
    (void)tol;
    polygon.RemoveAll();
    if (m_circle) {
        // Chords of sagitta ≤ 1 mm: n ≥ π / acos(1 − 1/r).
        int n = 16;
        // A radius of 1000 gives π / acos(0.999) = 70.2, hence 71 sides. Radii up to 1 skip the
        // formula and keep 16, since acos needs an argument of at least −1.
        if (m_radius > 1) n = static_cast<int>(std::ceil(xAngle::D180 / std::acos(1 - 1 / m_radius)));
        n = std::clamp(n, 16, 256);
        for (int k = 0; k < n; ++k) {
            double a = xAngle::D360 * k / n;
            polygon.AddVertex({m_centre.x + m_radius * std::cos(a), m_centre.y + m_radius * std::sin(a)});
        }
    } else {
        for (const gePoint2d& p : m_pts) polygon.AddVertex(p);
    }
    return polygon.NumVerts();
}

int gePolyCurve::PtIn(const gePoint2d& p, const xTol& tol) const {
    if (m_circle) return p.DistanceTo(m_centre) <= m_radius + tol.A() ? 1 : 0;
    int n = NumVerts();
    if (n < 2) return 0;
    // Two vertices have no chord ring to be inside of, but arcs between them can enclose an area;
    // such a curve starts as outside and depends on the toggles below.
    bool in = n >= 3 && zivcore::InsideRing(p, m_pts.Std());
    // Inside a curve of straight segments alone: in, whatever the distances to its segments.
    if (in && m_bulges.size() >= static_cast<size_t>(n) &&
        std::all_of(m_bulges.begin(), m_bulges.begin() + n, [](double h) { return h == 0.0; }))
        return 1;
    for (int i = 0; i < n; ++i) {
        if (!IsArcSeg(i)) {
            if (zivcore::SegDist(p, m_pts[i], m_pts[(i + 1) % n]) <= tol.A()) return 1;
            continue;
        }
        geArc2d arc = ArcSegAt(i);
        if (arc.PtOn(p, tol)) return 1;
        // Toggle inside the circular segment between chord and arc.
        bool inDisc = p.DistanceTo(arc.Center()) < arc.Radius();
        geVector2d ch = m_pts[(i + 1) % n] - m_pts[i];
        double side = ch.CrossProduct(p - m_pts[i]);   // > 0 left of the chord
        bool arcSide = (m_bulges[static_cast<size_t>(i)] > 0) ? side < 0 : side > 0;
        // An arc bulging outward adds its circular segment to the chord ring and one bulging
        // inward cuts it away. Flipping the state serves both: outside becomes inside in the first
        // case, inside becomes outside in the second.
        if (inDisc && arcSide) in = !in;
    }
    return in ? 1 : 0;
}

int gePolyCurve::IntersectWith(const geLine2d& line, gePoint2dArray& points, const xTol& tol) const {
    int before = points.GetCount();
    auto addArc = [&](const geArc2d& arc) {
        // Segment against circle, then the arc's extent.
        geVector2d d = line.AsVector();
        geVector2d f = line.Point1() - arc.Center();
        // Puts Point1 + t·d into the circle equation and solves a·t² + b·t + c = 0. A line from
        // (0, 0) to (10, 0) and a circle of radius 3 about (5, 0) give a = 100, b = −100, c = 16,
        // so t = 0.2 and 0.8.
        double a = d.LenSqure(), b = 2 * f.DotProduct(d), c = f.LenSqure() - arc.Radius() * arc.Radius();
        double disc = b * b - 4 * a * c;
        if (a <= 0 || disc < 0) return;
        double sq = std::sqrt(disc);
        double ts[2] = {(-b - sq) / (2 * a), (-b + sq) / (2 * a)};
        int cnt = sq == 0 ? 1 : 2;
        double len = std::sqrt(a);
        for (int k = 0; k < cnt; ++k) {
            // t is multiplied by the length so that the tolerance at the segment's ends is a
            // distance, not a fraction of the line.
            if (ts[k] * len < -tol.A() || ts[k] * len > len + tol.A()) continue;
            gePoint2d q = line.PointAt(ts[k]);
            // The floor of 1e-6 keeps a computed point from being rejected for its rounding error
            // when the caller's tolerance is tighter.
            if (arc.PtOn(q, xTol(std::max(tol.A(), 1e-6), tol.R()))) points.Add(q);
        }
    };
    if (m_circle) {
        geArc2d c;
        c.SetCircle(m_centre, m_radius);
        addArc(c);
    } else {
        int n = NumVerts();
        for (int i = 0; i < n; ++i) {
            if (IsArcSeg(i)) {
                addArc(ArcSegAt(i));
            } else {
                gePoint2d p1, p2;
                int r = line.IntersectWithLine(LineSegAt(i), p1, p2, 1, tol);
                if (r >= 1) points.Add(p1);
                if (r == 3) points.Add(p2);
            }
        }
    }
    // Drop repeats at shared vertices.
    std::vector<gePoint2d>& v = points.Std();
    std::vector<gePoint2d> kept(v.begin(), v.begin() + before);
    for (size_t k = static_cast<size_t>(before); k < v.size(); ++k) {
        bool dup = false;
        // Compares only with points found by this call; entries the caller already had are kept
        // even if they coincide with a new one.
        for (size_t j = static_cast<size_t>(before); j < kept.size(); ++j) dup = dup || kept[j].IsEqualTo(v[k], tol);
        if (!dup) kept.push_back(v[k]);
    }
    v = kept;
    return points.GetCount() - before;
}

gePolyCurve& gePolyCurve::OffsetBy(double d, const xTol& tol) {
    (void)tol;
    if (m_circle) {
        // A circle runs counter-clockwise: its left is inside.
        m_radius = std::max(0.0, m_radius - d);
        return *this;
    }
    int n = NumVerts();
    if (n < 2) return *this;
    // Corner points from the segments' tangent directions at the vertex (mitre), then new bulges.
    std::vector<geArc2d> arcs(static_cast<size_t>(n));
    std::vector<geVector2d> tIn(static_cast<size_t>(n)), tOut(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        if (IsArcSeg(i)) {
            arcs[static_cast<size_t>(i)] = ArcSegAt(i);
            const geArc2d& a = arcs[static_cast<size_t>(i)];
            geVector2d rs = m_pts[i] - a.Center(), re = m_pts[j] - a.Center();
            // The tangent is the radius turned a quarter turn in the running direction. tOut[i] is
            // the direction leaving vertex i, tIn[j] the one arriving at vertex j.
            geVector2d ts = a.IsClockwise() ? geVector2d(rs.y, -rs.x) : rs.Perp();
            geVector2d te = a.IsClockwise() ? geVector2d(re.y, -re.x) : re.Perp();
            tOut[static_cast<size_t>(i)] = ts.Normalize();
            tIn[static_cast<size_t>(j)] = te.Normalize();
        } else {
            geVector2d t = m_pts[j] - m_pts[i];
            t.Normalize();
            tOut[static_cast<size_t>(i)] = t;
            tIn[static_cast<size_t>(j)] = t;
        }
    }
    std::vector<gePoint2d> np(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        geVector2d a = tIn[static_cast<size_t>(i)], b = tOut[static_cast<size_t>(i)];
        geVector2d na = a.Perp(), nb = b.Perp();
        // Cosine of half the turning angle at the vertex. The corner moves along the bisector by d
        // / cosHalf so that both sides move by d: at a right angle cosHalf is 0.707, and d = 10
        // moves the corner by 14.14. Where the outline doubles back cosHalf nears 0, and plain d
        // avoids the division.
        double cosHalf = std::sqrt(std::max(0.0, (1 + a.DotProduct(b)) / 2));
        geVector2d bis = na + nb;
        bis.Normalize();
        double f = cosHalf > 1e-6 ? d / cosHalf : d;
        np[static_cast<size_t>(i)] = m_pts[i] + bis * f;
    }
    std::vector<double> nb(static_cast<size_t>(n), 0.0);
    for (int i = 0; i < n; ++i) {
        if (!IsArcSeg(i)) continue;
        geArc2d a = arcs[static_cast<size_t>(i)];
        a.OffsetBy(d);
        double c = np[static_cast<size_t>(i)].DistanceTo(np[static_cast<size_t>((i + 1) % n)]) / 2;
        double r = a.Radius();
        // Height of the minor arc over the new chord, c being half of it. When the radius does not
        // exceed c a half circle is taken, which also keeps the root's argument from going
        // negative. With r = 6.25 and c = 5 the minor height is 2.5 and the major one 12.5 − 2.5 =
        // 10.
        double h = r > c ? r - std::sqrt(r * r - c * c) : r;
        // Keep the major/minor side of the original arc.
        if (arcs[static_cast<size_t>(i)].Sweep() > xAngle::D180) h = 2 * r - h;
        nb[static_cast<size_t>(i)] = m_bulges[static_cast<size_t>(i)] > 0 ? h : -h;
    }
    // Replaced only now, since the loops above read the old points and bulges.
    m_pts.Std() = np;
    m_bulges = nb;
    return *this;
}

double gePolyCurve::Area() const {
    if (m_circle) return xAngle::D180 * m_radius * m_radius;
    int n = NumVerts();
    double a = zivcore::SignedArea(m_pts.Std());
    for (int i = 0; i < n; ++i) {
        if (!IsArcSeg(i)) continue;
        geArc2d arc = ArcSegAt(i);
        double r = arc.Radius(), th = arc.Sweep();
        // A half circle of radius 5 gives 25·π / 2 = 39.27; bulging out of a counter-clockwise 10
        // by 10 square it makes the total 139.27.
        double seg = r * r * (th - std::sin(th)) / 2;   // circular segment between chord and arc
        // A counter-clockwise arc bulges right of the chord, out of a counter-clockwise outline.
        a += m_bulges[static_cast<size_t>(i)] > 0 ? seg : -seg;
    }
    // The sum stays signed until here, so the same bulge signs also hold for a clockwise outline,
    // whose chord area is negative.
    return std::fabs(a);
}
