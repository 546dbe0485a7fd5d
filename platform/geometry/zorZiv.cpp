// Modelling-side plan geometry on top of the library's ring helpers.
#include "geometry/zorZiv.h"

#include <algorithm>
#include <cmath>

#include "geometry/PolyCore.h"
#include "geometry/xAngle.h"

namespace zorZiv {

namespace {
zivcore::Ring ToRing(const zorPoint2D* p, int n) {
    zivcore::Ring r;
    for (int i = 0; i < n; ++i) r.emplace_back(p[i].x, p[i].y);
    return r;
}
std::vector<zorPoint2D> FromRing(const zivcore::Ring& r) {
    std::vector<zorPoint2D> v;
    for (const gePoint2d& p : r) v.emplace_back(p.x, p.y);
    return v;
}
using zivcore::Cross;
}  // namespace

double zorVector2D::Length() const { return std::hypot(x, y); }
double zorVector2D::Radian() const { return xAngle::UniAngle(std::atan2(y, x)); }
// Counter-clockwise turn from this vector to v: from 350° to 10° it is 20°, not -340°.
double zorVector2D::RadianTo(const zorVector2D& v) const { return xAngle::UniAngle(v.Radian() - Radian()); }

// Mode 1 takes the larger of the two axis differences, any other mode the straight distance: an
// offset of (3, 4) gives 4 or 5.
double zorPoint2D::DistanceTo(const zorPoint2D& p, int mode) const {
    if (mode == 1) return std::max(std::fabs(x - p.x), std::fabs(y - p.y));
    return std::hypot(x - p.x, y - p.y);
}
// Compared per axis, so two points a little more than tol apart along a diagonal can still be
// equal.
bool zorPoint2D::QEqual(const zorPoint2D& p, double tol) const { return std::fabs(x - p.x) <= tol && std::fabs(y - p.y) <= tol; }
double zorPoint2D::RadianTo(const zorPoint2D& p, double tol) const {
    // With tol 0 this shortcut is off, and the direction is computed however near the points are.
    if (DistanceTo(p) <= tol && tol > 0) return 0.0;
    return zorVector2D(p.x - x, p.y - y).Radian();
}
zorPoint2D& zorPoint2D::Rotate(double angle, const zorPoint2D& c) {
    // The offsets are taken before x is overwritten, because the new y needs the old x.
    double cs = std::cos(angle), sn = std::sin(angle), dx = x - c.x, dy = y - c.y;
    x = c.x + dx * cs - dy * sn;
    y = c.y + dx * sn + dy * cs;
    return *this;
}

double zorVector3D::Length() const { return std::sqrt(x * x + y * y + z * z); }
// Returns 1 for the same direction, 2 for opposite, 3 for perpendicular, and 0 for none of these
// or a zero vector. tol is an angle in radians.
int zorVector3D::Relation(const zorVector3D& v, double tol) const {
    double l = Length() * v.Length();
    if (l <= 0) return 0;
    // Comparing cosines needs no acos, so a value that rounding lifts just above 1 still counts as
    // parallel.
    double c = (x * v.x + y * v.y + z * v.z) / l;
    if (c >= std::cos(tol)) return 1;
    if (c <= -std::cos(tol)) return 2;
    if (std::fabs(c) <= std::sin(tol)) return 3;
    return 0;
}

double zorPoint3D::DistanceTo(const zorPoint3D& p) const { return std::sqrt((x - p.x) * (x - p.x) + (y - p.y) * (y - p.y) + (z - p.z) * (z - p.z)); }
bool zorPoint3D::QEqual(const zorPoint3D& p, double tol) const {
    return std::fabs(x - p.x) <= tol && std::fabs(y - p.y) <= tol && std::fabs(z - p.z) <= tol;
}
// Plan direction: both z values are ignored.
double zorPoint3D::RadianTo(const zorPoint3D& p, double tol) const { return zorPoint2D(x, y).RadianTo(zorPoint2D(p.x, p.y), tol); }
zorPoint3D zorPoint3D::Polar(double angle, double dist) const { return {x + dist * std::cos(angle), y + dist * std::sin(angle), z}; }
zorPoint3D& zorPoint3D::RotateBy(double angle, const zorPoint3D& c) {
    zorPoint2D p(x, y);
    p.Rotate(angle, zorPoint2D(c.x, c.y));
    x = p.x;
    y = p.y;
    return *this;
}

// Returns 1 at the start, 2 at the end, 3 between them and 0 off the segment. The ends are tested
// first, so 3 also says that p is more than tol from both; PolygonPLIns depends on this.
int zorLine2D::PtOn(const zorPoint2D& p, double tol) const {
    if (p.DistanceTo(start) <= tol) return 1;
    if (p.DistanceTo(end) <= tol) return 2;
    return zivcore::SegDist({p.x, p.y}, {start.x, start.y}, {end.x, end.y}) <= tol ? 3 : 0;
}
// Treats both lines as unbounded, so p can lie beyond either segment. Relation adds the test that
// it lies on both.
int zorLine2D::IntersectLine(const zorLine2D& l, zorPoint2D& p, double tol) const {
    (void)tol;
    return zorMath::LineLineIns(*this, l, p) ? 1 : 0;
}
// Returns 1 when the segments meet at one point, ends included, 5 when parallel but apart, 8 when
// collinear without an overlap longer than tol, 9 when they overlap, and 0 for no contact or a
// segment no longer than tol.
int zorLine2D::Relation(const zorLine2D& l, double tol) const {
    double ux = end.x - start.x, uy = end.y - start.y, vx = l.end.x - l.start.x, vy = l.end.y - l.start.y;
    double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    if (lu <= tol || lv <= tol) return 0;
    // The cross product is lu * lv times the sine of the angle, so scaling by both lengths makes
    // the test independent of size.
    if (std::fabs(Cross(ux, uy, vx, vy)) <= 1e-9 * lu * lv) {
        if (DisToEX(l.start) > tol || DisToEX(l.end) > tol) return 5;
        // The ends of l are projected onto this segment, which runs from 0 to lu. For lu = 10 and
        // an l from 12 to 7 the swap gives 7 to 12, and the overlap 10 - 7 = 3 returns 9. An l
        // from 10 to 15 overlaps by 0 and returns 8.
        double a = ((l.start.x - start.x) * ux + (l.start.y - start.y) * uy) / lu;
        double b = ((l.end.x - start.x) * ux + (l.end.y - start.y) * uy) / lu;
        if (a > b) std::swap(a, b);
        return std::min(lu, b) - std::max(0.0, a) > tol ? 9 : 8;
    }
    zorPoint2D p;
    if (!IntersectLine(l, p, tol)) return 0;
    return (PtOn(p, tol) && l.PtOn(p, tol)) ? 1 : 0;
}
// Distance to the unbounded line, not to the segment; a line without length is taken as its start
// point.
double zorLine2D::DisToEX(const zorPoint2D& p) const {
    double ux = end.x - start.x, uy = end.y - start.y, l = std::hypot(ux, uy);
    if (l <= 0) return p.DistanceTo(start);
    return std::fabs(Cross(ux, uy, p.x - start.x, p.y - start.y)) / l;
}
zorPoint2D zorLine2D::FootOfPerpendicular(const zorPoint2D& p) const { return zorMath::PtToLineFoot(p, *this); }
// The strip reaches w to each side, so it is 2w wide. For (0,0) to (10,0) with w = 2 the corners
// are (0,-2), (10,-2), (10,2), (0,2). A line without length gives four equal points.
void zorLine2D::GetWLinePt(double w, zorPoint2D out[4]) const {
    double ux = end.x - start.x, uy = end.y - start.y, l = std::hypot(ux, uy);
    double nx = l > 0 ? -uy / l * w : 0, ny = l > 0 ? ux / l * w : 0;   // left normal times w
    out[0] = {start.x - nx, start.y - ny};
    out[1] = {end.x - nx, end.y - ny};
    out[2] = {end.x + nx, end.y + ny};
    out[3] = {start.x + nx, start.y + ny};
}

// Compared in plan, so lines at different heights can still be reported as meeting.
int zorLine3D::RelationEx(const zorLine3D& l, double tol) const {
    return zorLine2D({start.x, start.y}, {end.x, end.y}).Relation(zorLine2D({l.start.x, l.start.y}, {l.end.x, l.end.y}), tol);
}

// Any two opposite corners will do. PtIn and PtAtQuarant rely on minPt not exceeding maxPt.
zorRect2D::zorRect2D(const zorPoint2D& a, const zorPoint2D& b)
    : minPt(std::min(a.x, b.x), std::min(a.y, b.y)), maxPt(std::max(a.x, b.x), std::max(a.y, b.y)) {}
bool zorRect2D::PtIn(const zorPoint2D& p, double tol) const {
    return p.x >= minPt.x - tol && p.x <= maxPt.x + tol && p.y >= minPt.y - tol && p.y <= maxPt.y + tol;
}

double zorPolygon2D::Area() const { return zorMath::PolygonArea(points.data(), static_cast<int>(points.size())); }
zorPoint2D zorPolygon2D::Center() const { return zorMath::PolygonCenter(points.data(), static_cast<int>(points.size())); }

// Signed: positive for counter-clockwise points, which AnticlockPt uses to decide on a reversal.
double zorMath::PolygonArea(const zorPoint2D* pts, int count) { return count < 3 ? 0.0 : zivcore::SignedArea(ToRing(pts, count)); }

zorPoint2D zorMath::PolygonCenter(const zorPoint2D* pts, int count) {
    if (count < 1) return {};
    zivcore::Ring r = ToRing(pts, count);
    double a = zivcore::SignedArea(r);
    // The centroid divides by the area, so points on one line or a repeated point fall back to the
    // mean of the vertices.
    if (std::fabs(a) < 1e-12) {
        double sx = 0, sy = 0;
        for (const gePoint2d& p : r) { sx += p.x; sy += p.y; }
        return {sx / count, sy / count};
    }
    double cx = 0, cy = 0;
    for (int i = 0; i < count; ++i) {
        const gePoint2d &p = r[static_cast<size_t>(i)], &q = r[static_cast<size_t>((i + 1) % count)];
        // Each edge is weighted by its cross product; a clockwise ring flips these and the area
        // alike, so the signs cancel. The rectangle (0,0), (4,0), (4,2), (0,2) has area 8 and cx =
        // 96, giving x = 96 / 48 = 2.
        double c = p.x * q.y - q.x * p.y;
        cx += (p.x + q.x) * c;
        cy += (p.y + q.y) * c;
    }
    return {cx / (6 * a), cy / (6 * a)};
}

// Returns 2 on the boundary, 1 inside and 0 outside or for fewer than three points. Callers that
// test for nonzero therefore count the boundary as inside.
int zorMath::PolygonPtIn(const zorPoint2D& p, const zorPoint2D* pts, int count, double tol, double precision) {
    if (count < 3) return 0;
    zivcore::Ring r = ToRing(pts, count);
    gePoint2d q(p.x, p.y);
    // The boundary is tested first, because the inside test alone does not tell a point on an edge
    // from one within.
    if (zivcore::RingDist(q, r) <= std::max(tol, precision)) return 2;
    return zivcore::InsideRing(q, r) ? 1 : 0;
}

// op 0 is a minus b, 1 the common part, 2 the parts covered by just one of them, and any other
// value the union. Holes come back as separate clockwise polygons.
std::vector<std::vector<zorPoint2D>> zorMath::PolygonOp(const std::vector<zorPoint2D>& a, const std::vector<zorPoint2D>& b,
                                                        int op, double tol) {
    std::vector<std::vector<zorPoint2D>> result;
    zivcore::Ring ra = ToRing(a.data(), static_cast<int>(a.size())), rb = ToRing(b.data(), static_cast<int>(b.size()));
    // Looping over pointers turns ra and rb themselves counter-clockwise, whichever way the
    // caller's points run.
    for (zivcore::Ring* r : {&ra, &rb})
        if (zivcore::SignedArea(*r) < 0) std::reverse(r->begin(), r->end());
    std::vector<zivcore::Ring> res;
    switch (op) {
        case 0: res = zivcore::Boolean({ra}, {rb}, zivcore::BoolOp::Difference); break;
        case 1: res = zivcore::Boolean({ra}, {rb}, zivcore::BoolOp::Intersection); break;
        case 2: {
            std::vector<zivcore::Ring> d1 = zivcore::Boolean({ra}, {rb}, zivcore::BoolOp::Difference);
            std::vector<zivcore::Ring> d2 = zivcore::Boolean({rb}, {ra}, zivcore::BoolOp::Difference);
            res = d1;
            res.insert(res.end(), d2.begin(), d2.end());
            break;
        }
        default: res = zivcore::UnionAll({ra, rb}); break;
    }
    for (zivcore::Ring& r : res) {
        // The orientation is read before cleaning changes the ring. Holes keep the start point
        // they come with.
        bool hole = zivcore::SignedArea(r) < 0;
        zivcore::CleanRing(r, std::max(tol, 1e-6), true);
        if (r.size() < 3) continue;
        if (!hole) zivcore::StartAtBottom(r);
        result.push_back(FromRing(r));
    }
    return result;
}

// Packs the polygons one after another into out, with the size of each in counts. capacity is in
// points and does not cover counts, which needs a slot for each polygon written.
int zorMath::PolygonOp(const zorPoint2D* a, int na, const zorPoint2D* b, int nb, zorPoint2D* out, int* counts, int capacity,
                       int op, double tol) {
    std::vector<std::vector<zorPoint2D>> res =
        PolygonOp(std::vector<zorPoint2D>(a, a + na), std::vector<zorPoint2D>(b, b + nb), op, tol);
    int at = 0, polys = 0;
    for (const std::vector<zorPoint2D>& p : res) {
        // Stops at the first polygon that does not fit and never writes part of one: with capacity
        // 10, sizes 4, 8, 4 yield just the first.
        if (at + static_cast<int>(p.size()) > capacity) break;
        std::copy(p.begin(), p.end(), out + at);
        counts[polys++] = static_cast<int>(p.size());
        at += static_cast<int>(p.size());
    }
    return polys;
}

// Reads the packed layout that PolygonOp writes; start is the index in out of the chosen polygon's
// first point. Without polygons the result is -1, with start and count at 0.
int zorMath::PolygonMaxArea(const int* counts, int polyCount, const zorPoint2D* out, int& start, int& count) {
    int best = -1, at = 0;
    double bestA = 0;
    start = count = 0;
    for (int k = 0; k < polyCount; ++k) {
        double a = std::fabs(PolygonArea(out + at, counts[k]));
        // The first polygon is taken even if its area is 0, and the strict comparison keeps the
        // earlier of two equal ones.
        if (best < 0 || a > bestA) { best = k; bestA = a; start = at; count = counts[k]; }
        at += counts[k];
    }
    return best;
}
int zorMath::PolygonMaxArea(const std::vector<std::vector<zorPoint2D>>& polys) {
    int best = -1;
    double bestA = 0;
    for (size_t k = 0; k < polys.size(); ++k) {
        double a = std::fabs(PolygonArea(polys[k].data(), static_cast<int>(polys[k].size())));
        if (best < 0 || a > bestA) { best = static_cast<int>(k); bestA = a; }
    }
    return best;
}

// Returns 0 when the areas share nothing, 1 when b lies in a, 3 when a lies in b and 2 for a
// partial overlap. Missing input also gives 0.
int zorMath::PolygonRelation(const zorPoint2D* a, int na, const zorPoint2D* b, int nb, double tol) {
    if (a == nullptr || b == nullptr || na < 3 || nb < 3) return 0;
    const std::vector<zorPoint2D> pa(a, a + na), pb(b, b + nb);
    double common = 0;
    // Holes of the result come back clockwise: the signed sum is the common area.
    for (const auto& p : PolygonOp(pa, pb, 1, tol)) common += PolygonArea(p.data(), static_cast<int>(p.size()));
    common = std::fabs(common);
    const double areaA = std::fabs(PolygonArea(a, na)), areaB = std::fabs(PolygonArea(b, nb));
    // Clipper works on rounded coordinates: areas agree within a relative 1e-7 (at least 1 mm²).
    const double eps = std::max(1.0, 1e-7 * std::max(areaA, areaB));
    // Areas of 1e8 and 4e6 give eps = 10, so a shared sliver of 8 counts as apart. Equal polygons
    // pass the next test first and return 1.
    if (common <= eps) return 0;
    if (std::fabs(common - areaB) <= eps) return 1;
    if (std::fabs(common - areaA) <= eps) return 3;
    return 2;
}

// Returns 3 when edges cross, 1 when b lies in a, 2 when a lies in b and 0 otherwise. These codes
// differ from those of PolygonRelation. n receives the number of crossings.
int zorMath::PolygonPLIns(const zorPoint2D* a, int na, const zorPoint2D* b, int nb, zorPoint2D* work, int& n, int* counts,
                          double tol) {
    (void)work;
    (void)counts;
    n = 0;
    for (int i = 0; i < na; ++i)
        for (int j = 0; j < nb; ++j) {
            zorLine2D ea(a[i], a[(i + 1) % na]), eb(b[j], b[(j + 1) % nb]);
            int r = ea.Relation(eb, tol);
            zorPoint2D p;
            // A crossing counts only if it is inside both edges, away from their ends, so polygons
            // that touch at a corner or share an edge add nothing.
            if (r == 1 && ea.IntersectLine(eb, p) && ea.PtOn(p, tol) == 3 && eb.PtOn(p, tol) == 3) ++n;
        }
    if (n > 0) return 3;
    bool bInA = true, aInB = true;
    // Without crossings the vertices decide. Those on the boundary count as inside, so equal
    // polygons return 1.
    for (int j = 0; j < nb && bInA; ++j) bInA = PolygonPtIn(b[j], a, na, tol) != 0;
    for (int i = 0; i < na && aInB; ++i) aInB = PolygonPtIn(a[i], b, nb, tol) != 0;
    if (bInA) return 1;
    if (aInB) return 2;
    return 0;
}

bool zorMath::PolygonSelfIns(const zorPoint2D* pts, int count, double tol) {
    // Edges i and i + 1 share a vertex, so comparison starts at i + 2.
    for (int i = 0; i < count; ++i)
        for (int j = i + 2; j < count; ++j) {
            if (i == 0 && j == count - 1) continue;   // adjacent through the closing edge
            zorLine2D a(pts[i], pts[(i + 1) % count]), b(pts[j], pts[(j + 1) % count]);
            int r = a.Relation(b, tol);
            if (r == 1 || r == 9) return true;
            // These tests catch contacts that Relation reports under other codes, such as
            // collinear edges that meet end to end and return 8.
            for (const zorPoint2D& p : {b.start, b.end})
                if (a.PtOn(p, tol)) return true;
            for (const zorPoint2D& p : {a.start, a.end})
                if (b.PtOn(p, tol)) return true;
        }
    return false;
}

// Mode 5 uses the library's ring cleaning, mode 2 compares true distances and other modes compare
// per axis. The shortened polygon is written back over pts.
int zorMath::PolygonCleanPt(zorPoint2D* pts, int& count, int mode, double tol) {
    zivcore::Ring r = ToRing(pts, count);
    if (mode == 5) {
        zivcore::CleanRing(r, tol, true);
    } else {
        zivcore::Ring out;
        for (const gePoint2d& p : r) {
            // Compared with the last point kept, not the last one read: at x = 0, 0.6 and 1.2 with
            // tol 1, just 0.6 goes.
            bool near = !out.empty() && (mode == 2 ? out.back().DistanceTo(p) <= tol
                                                   : std::fabs(out.back().x - p.x) <= tol && std::fabs(out.back().y - p.y) <= tol);
            if (!near) out.push_back(p);
        }
        while (out.size() > 1 && out.back().DistanceTo(out.front()) <= tol) out.pop_back();
        r = out;
    }
    count = static_cast<int>(r.size());
    for (int i = 0; i < count; ++i) pts[i] = {r[static_cast<size_t>(i)].x, r[static_cast<size_t>(i)].y};
    return count;
}

void zorMath::PolygonSort(zorPoint2D* pts, int count, int order, int start) {
    (void)order;
    (void)start;
    if (count < 3) return;
    zivcore::Ring r = ToRing(pts, count);
    if (zivcore::SignedArea(r) < 0) std::reverse(r.begin(), r.end());
    // Reversal changes which vertex comes first, so the start is chosen after it.
    zivcore::StartAtBottom(r);
    for (int i = 0; i < count; ++i) pts[i] = {r[static_cast<size_t>(i)].x, r[static_cast<size_t>(i)].y};
}

// Appends the arc from s without its end point e, so that consecutive arcs and lines can be
// chained without repeats. A nonzero dir runs counter-clockwise.
int zorMath::ArcVertexEx(const zorPoint2D& s, const zorPoint2D& e, const zorPoint2D& c, double r, std::vector<zorPoint2D>& pts,
                         int mode, double step, int dir, double maxAngle) {
    (void)mode;
    double a0 = c.RadianTo(s, 0.0), a1 = c.RadianTo(e, 0.0);
    double sweep = dir ? xAngle::UniAngle(a1 - a0) : xAngle::UniAngle(a0 - a1);
    // s and e in the same direction from c mean a full circle.
    if (sweep <= 1e-12) sweep = xAngle::D360;
    double arcLen = r * sweep;
    // The stricter of the length and angle limits sets the number of pieces. A quarter circle with
    // maxAngle 0.5235 gives 3.0005, which would round up to 4 without the slack.
    int n = std::max(1, static_cast<int>(std::ceil(std::max(step > 0 ? arcLen / step : 1.0, maxAngle > 0 ? sweep / maxAngle : 1.0) - 0.01)));   // 1 % slack: 0.5235 means 30°
    for (int k = 0; k < n; ++k) {
        double a = a0 + (dir ? 1 : -1) * sweep * k / n;
        pts.emplace_back(c.x + r * std::cos(a), c.y + r * std::sin(a));
    }
    return n;
}

// Intersects the unbounded lines; on false p is left as it was.
bool zorMath::LineLineIns(const zorLine2D& a, const zorLine2D& b, zorPoint2D& p, double precision, double angleTol) {
    (void)precision;
    double ux = a.end.x - a.start.x, uy = a.end.y - a.start.y, vx = b.end.x - b.start.x, vy = b.end.y - b.start.y;
    double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    double cr = Cross(ux, uy, vx, vy);
    if (lu <= 0 || lv <= 0 || std::fabs(cr) <= std::sin(angleTol) * lu * lv) return false;
    // t is the position along a, 0 at its start and 1 at its end, and is not limited to that
    // range. For (0,0)-(10,0) and (4,-5)-(4,5) it is 40 / 100 = 0.4, so p = (4, 0).
    double t = Cross(b.start.x - a.start.x, b.start.y - a.start.y, vx, vy) / cr;
    p = {a.start.x + ux * t, a.start.y + uy * t};
    return true;
}

zorPoint2D zorMath::PtToLineFoot(const zorPoint2D& p, const zorLine2D& l) {
    double ux = l.end.x - l.start.x, uy = l.end.y - l.start.y, l2 = ux * ux + uy * uy;
    if (l2 <= 0) return l.start;
    // Not clamped: the foot can lie beyond the ends of l.
    double t = ((p.x - l.start.x) * ux + (p.y - l.start.y) * uy) / l2;
    return {l.start.x + ux * t, l.start.y + uy * t};
}

int zorMath::PtOnLine(const zorPoint2D& p, const zorLine2D& l, double tol) { return l.PtOn(p, tol); }

bool zorMath::IsRectangle(const zorPoint2D* pts, int count, double tol) {
    if (count != 4) return false;
    for (int i = 0; i < 4; ++i) {
        const zorPoint2D &a = pts[i], &b = pts[(i + 1) % 4], &c = pts[(i + 2) % 4];
        double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
        double l = std::hypot(ux, uy) * std::hypot(vx, vy);
        // The dot product over l is the cosine of the corner, so each corner may be off 90° by at
        // most tol radians. Sides without length are refused, since they have no direction.
        if (l <= 0 || std::fabs(ux * vx + uy * vy) > std::sin(tol) * l) return false;
    }
    return true;
}

}  // namespace zorZiv
