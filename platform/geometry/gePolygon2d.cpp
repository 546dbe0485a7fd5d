/*
 * Measures, tests and transforms a closed polygon whose last edge returns to vertex 0 by index
 * wrap-around, without a repeated point. Area, centroid and section values come from sums over the
 * edges, taken about vertex 0 where precision matters. Point tests combine a toleranced distance
 * to the boundary with an exact crossing test. The transforms and Purge change the polygon in
 * place and return it for chaining, while IsRect works on a copy.
 */
#include "geometry/gePolygon2d.h"

#include <algorithm>
#include <cmath>

#include "geometry/PolyCore.h"
#include "geometry/geMatrix2d.h"

using zivcore::Ring;

geLine2d gePolygon2d::EdgeAt(int i) const {
    int n = NumVerts();
    return geLine2d(m_pts.GetAt(i), m_pts.GetAt((i + 1) % n));
}

double gePolygon2d::SignedArea() const { return zivcore::SignedArea(m_pts.Std()); }
double gePolygon2d::Area() const { return std::fabs(SignedArea()); }

double gePolygon2d::Perimeter() const {
    double s = 0;
    for (int i = 0; i < NumVerts(); ++i) s += EdgeAt(i).Length();
    return s;
}

gePoint2d gePolygon2d::BaryCenter() const {
    int n = NumVerts();
    if (n == 0) return {};
    double a = 0, cx = 0, cy = 0;
    const gePoint2d o = m_pts[0];   // about vertex 0 for accuracy far from the origin
    for (int i = 0; i < n; ++i) {
        gePoint2d p = m_pts[i], q = m_pts[(i + 1) % n];
        double px = p.x - o.x, py = p.y - o.y, qx = q.x - o.x, qy = q.y - o.y;
        // Twice the signed area of the triangle formed with vertex 0, so a ends as twice the
        // polygon's area and the divisor below is 3·a. For (0, 0), (6, 0), (0, 3) only the middle
        // edge counts: c = 18, cx = 108, and x = 108 / 54 = 2. Orientation cancels in the
        // quotient.
        double c = px * qy - qx * py;
        a += c;
        cx += (px + qx) * c;
        cy += (py + qy) * c;
    }
    if (std::fabs(a) < 1e-12) {
        double sx = 0, sy = 0;
        for (const gePoint2d& p : m_pts) { sx += p.x; sy += p.y; }
        return {sx / n, sy / n};
    }
    return {o.x + cx / (3 * a), o.y + cy / (3 * a)};
}

geRect2d gePolygon2d::RectBound() const {
    if (NumVerts() == 0) return {};
    // Starts from vertex 0, not from an empty rectangle at the origin, which would stretch the box
    // to include (0, 0).
    geRect2d r(m_pts[0].x, m_pts[0].y, m_pts[0].x, m_pts[0].y);
    for (const gePoint2d& p : m_pts) r.Extend(p);
    return r;
}

gePolygon2d& gePolygon2d::TranslateBy(const geVector2d& v) {
    for (gePoint2d& p : m_pts) p.TranslateBy(v);
    return *this;
}
gePolygon2d& gePolygon2d::RotateBy(double angle, const gePoint2d& centre) {
    for (gePoint2d& p : m_pts) p.RotateBy(angle, centre);
    return *this;
}
gePolygon2d& gePolygon2d::ScaleBy(double s, const gePoint2d& centre) {
    for (gePoint2d& p : m_pts) p.ScaleBy(s, centre);
    return *this;
}
gePolygon2d& gePolygon2d::TransformBy(const geMatrix2d& m) {
    for (gePoint2d& p : m_pts) p = m.Apply(p);
    return *this;
}

gePolygon2d& gePolygon2d::OffsetBy(double d, const xTol& tol) {
    // Must come before the distances are sized, as it can lower the vertex count. With fewer than
    // three vertices left the polygon stays purged but is not moved.
    Purge(tol);
    if (NumVerts() < 3) return *this;
    // Left by d is right by −d.
    std::vector<double> dists(static_cast<size_t>(NumVerts()), -d);
    m_pts.Std() = zivcore::OffsetRight(m_pts.Std(), dists);
    return *this;
}

bool gePolygon2d::IsRect(const xTol& tol) const {
    gePolygon2d p = *this;
    p.Purge(tol);
    Ring r = p.m_pts.Std();
    zivcore::CleanRing(r, tol.A(), true);
    if (r.size() != 4) return false;
    for (int i = 0; i < 4; ++i) {
        geVector2d a = r[(i + 1) % 4] - r[i], b = r[(i + 2) % 4] - r[(i + 1) % 4];
        // A side within tol has no dependable direction, so it is refused before the right-angle
        // test.
        if (a.Length() <= tol.A() || b.Length() <= tol.A()) return false;
        if (!a.IsPerpTo(b, xTol(tol.A(), std::max(tol.R(), 1e-9)))) return false;
    }
    return true;
}

gePolygon2d& gePolygon2d::Purge(const xTol& tol) {
    // Each vertex is compared with the last one kept, not with its direct predecessor, so small
    // steps cannot add up unseen: with tol 1, x = 0, 0.6, 1.2 keeps 0 and 1.2.
    Ring out;
    for (const gePoint2d& p : m_pts)
        if (out.empty() || !out.back().IsEqualTo(p, tol)) out.push_back(p);
    while (out.size() > 1 && out.back().IsEqualTo(out.front(), tol)) out.pop_back();
    m_pts.Std() = std::move(out);
    return *this;
}

int gePolygon2d::PtOn(const gePoint2d& p, const xTol& tol) const {
    if (NumVerts() == 0) return 0;
    if (NumVerts() == 1) return p.IsEqualTo(m_pts[0], tol) ? 1 : 0;
    return zivcore::RingDist(p, m_pts.Std()) <= tol.A() ? 1 : 0;
}
int gePolygon2d::FastPtIn(const gePoint2d& p) const {
    if (NumVerts() < 3) return 0;
    return zivcore::InsideRing(p, m_pts.Std()) ? 1 : 0;
}
int gePolygon2d::PtIn(const gePoint2d& p, const xTol& tol) const {
    // The boundary goes first because the crossing test has no tolerance and cannot be relied on
    // for points on an edge.
    if (PtOn(p, tol)) return 1;
    return FastPtIn(p);
}

int gePolygon2d::IntersectWithLine(const geLine2d& line, gePoint2dArray& points, std::vector<int>* edges, int bounded,
                                   const xTol& tol) const {
    int found = 0;
    int n = NumVerts();
    for (int i = 0; i < n; ++i) {
        geLine2d e = EdgeAt(i);
        gePoint2d p1, p2;
        // The edge is always bounded; the line is bounded or not.
        int r;
        if (bounded) {
            r = line.IntersectWithLine(e, p1, p2, 1, tol);
        } else {
            // Both lines are taken as infinite here, so a single crossing must still be checked
            // against the edge, and an overlap is cut down to the whole edge.
            r = e.IntersectWithLine(line, p1, p2, 0, tol);
            if (r == 1 && !e.PtOn(p1, 1, tol)) r = 0;
            if (r == 3) { p1 = e.Point1(); p2 = e.Point2(); }
        }
        if (r == 0) continue;
        // A crossing exactly at a vertex is reported once (by the edge starting there).
        auto addPoint = [&](const gePoint2d& q) {
            // Looks only at the last found entries, those of this call, so the caller's earlier
            // points neither block a new one nor get lost.
            for (int k = points.GetCount() - found; k < points.GetCount(); ++k)
                if (points[k].IsEqualTo(q, tol)) return;
            points.Add(q);
            if (edges) edges->push_back(i);
            ++found;
        };
        addPoint(p1);
        if (r == 3) addPoint(p2);
    }
    return found;
}

gePoint2d gePolygon2d::VertexBottom(const xTol& tol) const { return VertexCorner(2, tol); }

int gePolygon2d::VertexCornerIndex(int code, const xTol& tol) const {
    int n = NumVerts();
    if (n == 0) return -1;
    int best = 0;
    for (int i = 1; i < n; ++i) {
        const gePoint2d& p = m_pts[i];
        const gePoint2d& b = m_pts[best];
        double key = 0, bkey = 0, other = 0, bother = 0;
        // Negating the coordinate turns a search for the greatest into one for the least, so a
        // single comparison serves all codes. Any code other than 0, 1 and 2 is treated as
        // greatest y.
        switch (code) {
            case 0: key = p.x; bkey = b.x; other = p.y; bother = b.y; break;
            case 1: key = -p.x; bkey = -b.x; other = p.y; bother = b.y; break;
            case 2: key = p.y; bkey = b.y; other = p.x; bother = b.x; break;
            default: key = -p.y; bkey = -b.y; other = p.x; bother = b.x; break;
        }
        if (key < bkey - tol.A() || (std::fabs(key - bkey) <= tol.A() && other < bother - tol.A())) best = i;
    }
    return best;
}
gePoint2d gePolygon2d::VertexCorner(int code, const xTol& tol) const {
    int i = VertexCornerIndex(code, tol);
    // An empty polygon yields the point (0, 0); VertexCornerIndex tells that case apart by
    // returning −1.
    return i < 0 ? gePoint2d() : m_pts[i];
}

void gePolygon2d::GetZivPara(double v[6]) const {
    // Green's theorem over the edges, taken about vertex 0, then moved to the centroid.
    for (int k = 0; k < 6; ++k) v[k] = 0;
    int n = NumVerts();
    if (n < 3) return;
    const gePoint2d o = m_pts[0];
    double a = 0, sx = 0, sy = 0, ixx = 0, iyy = 0, ixy = 0;
    for (int i = 0; i < n; ++i) {
        double x0 = m_pts[i].x - o.x, y0 = m_pts[i].y - o.y;
        double x1 = m_pts[(i + 1) % n].x - o.x, y1 = m_pts[(i + 1) % n].y - o.y;
        double c = x0 * y1 - x1 * y0;
        a += c / 2;
        sy += (x0 + x1) * c / 6;                                   // ∫x dA
        sx += (y0 + y1) * c / 6;                                   // ∫y dA
        ixx += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12;             // ∫y² dA
        iyy += (x0 * x0 + x0 * x1 + x1 * x1) * c / 12;             // ∫x² dA
        ixy += (x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0) * c / 24;
    }
    // A clockwise polygon makes each sum negative; flipping all of them together gives the same
    // values for both orientations.
    if (a < 0) { a = -a; sx = -sx; sy = -sy; ixx = -ixx; iyy = -iyy; ixy = -ixy; }
    if (a <= 0) return;
    double xc = sy / a, yc = sx / a;   // about vertex 0
    v[0] = a;
    v[1] = sx + o.y * a;               // about the plan x axis
    v[2] = sy + o.x * a;               // about the plan y axis
    // Parallel axis theorem, from vertex 0 to the centroid. A rectangle 6 wide and 3 high starting
    // at its lower left corner has ixx = 54, a = 18, yc = 1.5, giving 54 − 40.5 = 13.5 = 6·3³ /
    // 12.
    v[3] = ixx - a * yc * yc;
    v[4] = iyy - a * xc * xc;
    v[5] = ixy - a * xc * yc;
}

int gePolygon2d::IsCoincideWith(const gePolygon2d& other, int mode, const xTol& tol, int* startOffset) const {
    (void)mode;
    int n = NumVerts();
    if (n != other.NumVerts()) return 0;
    if (n == 0) return 1;
    for (int s = 0; s < n; ++s) {
        // A failed start does not end the search: several vertices of the other polygon may lie
        // within tol of vertex 0.
        if (!m_pts[0].IsEqualTo(other.m_pts[s], tol)) continue;
        for (int dir : {1, -1}) {
            bool ok = true;
            // The second % is needed because the first can be negative when walking backwards: s =
            // 0, i = 1, n = 4 gives −1, then 3.
            for (int i = 1; i < n && ok; ++i) ok = m_pts[i].IsEqualTo(other.m_pts[((s + dir * i) % n + n) % n], tol);
            if (ok) {
                // Written only on a match with vertices; two empty polygons also return 1 but
                // leave it untouched.
                if (startOffset) *startOffset = s;
                return 1;
            }
        }
    }
    return 0;
}
