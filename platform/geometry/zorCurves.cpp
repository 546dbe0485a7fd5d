// Modelling-side curves: circles, arcs, poly-curves, shape recognition and the smaller polygon routines.
#include <algorithm>
#include <cmath>

#include "geometry/PolyCore.h"
#include "geometry/geArc2d.h"
#include "geometry/xAngle.h"
#include "geometry/zorZiv.h"

namespace zorZiv {

namespace {
using zivcore::Cross;
// Unsigned turn at b in degrees, 0 for straight on and 180 for doubling back. A side of no length
// counts as no turn.
double TurnDeg(const zorPoint2D& a, const zorPoint2D& b, const zorPoint2D& c) {
    zorVector2D u(b.x - a.x, b.y - a.y), v(c.x - b.x, c.y - b.y);
    if (u.Length() <= 0 || v.Length() <= 0) return 0.0;
    double t = u.RadianTo(v);
    // RadianTo answers in [0, 2π), so a right turn of 10° arrives as 350° and must become −10°
    // before the sign is dropped.
    if (t > xAngle::D180) t -= xAngle::D360;
    return std::fabs(t) * 180.0 / xAngle::D180;
}
void Erase(zorPoint2D* pts, int& count, int i) {
    for (int k = i; k + 1 < count; ++k) pts[k] = pts[k + 1];
    --count;
}
}  // namespace

// Bits 1, 2, 4 and 8 mean left, right, below and above; 0 means inside or on the edge. A point
// left of and above the rectangle gives 1 | 8 = 9.
int zorRect2D::PtAtQuarant(const zorPoint2D& p) const {
    int code = 0;
    if (p.x < minPt.x) code |= 1;
    if (p.x > maxPt.x) code |= 2;
    if (p.y < minPt.y) code |= 4;
    if (p.y > maxPt.y) code |= 8;
    return code;
}

void zorMath::AnticlockPt(zorPoint2D* pts, int count) {
    // Reversing from the second point keeps the first vertex in place: 0,1,2,3 becomes 0,3,2,1.
    if (count >= 3 && PolygonArea(pts, count) < 0) std::reverse(pts + 1, pts + count);
}
void zorMath::AnticlockPt(zorPoint3D* pts, int count) {
    double a = 0;
    // Twice the signed plan area; just its sign matters, and each z travels with its point.
    for (int i = 0; i < count; ++i) a += Cross(pts[i].x, pts[i].y, pts[(i + 1) % count].x, pts[(i + 1) % count].y);
    if (count >= 3 && a < 0) std::reverse(pts + 1, pts + count);
}

// angleTol is in degrees, distTol in the units of the points. Passes repeat until one removes
// nothing, because an erased vertex gives its neighbours a new turn to be judged by. Three
// vertices are left at the least.
int zorMath::CleanMidPt(zorPoint2D* pts, int& count, double angleTol, double distTol) {
    bool changed = true;
    while (changed && count > 3) {
        changed = false;
        for (int i = 0; i < count && count > 3; ++i) {
            const zorPoint2D &a = pts[(i + count - 1) % count], &b = pts[i], &c = pts[(i + 1) % count];
            bool mid = TurnDeg(a, b, c) < angleTol || zorLine2D(a, c).DisToEX(b) < distTol || a.DistanceTo(b) <= 1e-9;
            if (mid) {
                Erase(pts, count, i);
                changed = true;
                // The next vertex has moved into slot i, so the index steps back to look at it. a,
                // b and c refer into the array and no longer name the tested points after Erase.
                --i;
            }
        }
    }
    return count;
}

int zorMath::PolygonCleanParallel(zorPoint2D* pts, int& count, double tol) {
    bool changed = true;
    while (changed && count > 3) {
        changed = false;
        for (int i = 0; i < count && count > 3; ++i) {
            const zorPoint2D &a = pts[(i + count - 1) % count], &b = pts[i], &c = pts[(i + 1) % count];
            // A spike: the path runs out to b and returns to within tol of where it left. With tol
            // 0.1 the points (0,0), (50,0), (0,0.01) lose (50,0).
            if (a.DistanceTo(c) < tol && TurnDeg(a, b, c) > 90.0) {
                Erase(pts, count, i);
                changed = true;
                --i;
            }
        }
    }
    return count;
}

// Returns 0 when nothing is crossed and the segment is not inside, 1 when it stays inside or on
// the boundary, otherwise 2. On 1, crossings can still hold points where the boundary is touched.
int zorMath::PolygonLineIns(const zorPoint2D* pts, int count, const zorLine2D& line, std::vector<zorPoint2D>& crossings,
                            double tol) {
    crossings.clear();
    if (count < 3) return 0;
    for (int i = 0; i < count; ++i) {
        zorLine2D e(pts[i], pts[(i + 1) % count]);
        zorPoint2D p;
        // Relation 1 is a meeting at one point. Edges collinear with the line are passed over
        // here; their ends are found through the adjoining edges that leave the line.
        if (line.Relation(e, tol) != 1 || !line.IntersectLine(e, p, tol)) continue;
        bool dup = false;
        // A line through a vertex meets both edges there, so the same point turns up twice.
        for (const zorPoint2D& q : crossings) dup = dup || q.DistanceTo(p) <= tol;
        if (!dup) crossings.push_back(p);
    }
    // The points lie on the segment, so distance from its start is their order along it; the walk
    // over stops below relies on that.
    std::sort(crossings.begin(), crossings.end(),
              [&](const zorPoint2D& a, const zorPoint2D& b) { return line.start.DistanceTo(a) < line.start.DistanceTo(b); });
    // Only points where the segment really passes the boundary count as crossings.
    bool startIn = PolygonPtIn(line.start, pts, count, tol) != 0, endIn = PolygonPtIn(line.end, pts, count, tol) != 0;
    bool midIn = PolygonPtIn(zorMath::MidPt(line.start, line.end), pts, count, tol) != 0;
    if (crossings.empty()) return (startIn && endIn && midIn) ? 1 : 0;
    if (startIn && endIn && midIn) {
        // Touching the boundary from inside only.
        bool out = false;
        std::vector<zorPoint2D> stops{line.start};
        stops.insert(stops.end(), crossings.begin(), crossings.end());
        stops.push_back(line.end);
        // Between neighbouring stops the segment does not change sides, so one midpoint answers
        // for the whole piece. This finds a notch that the tests of start, end and middle miss.
        for (size_t k = 0; k + 1 < stops.size(); ++k) out = out || !PolygonPtIn(MidPt(stops[k], stops[k + 1]), pts, count, tol);
        if (!out) return 1;
    }
    return 2;
}

bool zorMath::PtOnArc(const zorPoint2D& p, const zorPoint2D& centre, double radius, double startAngle, double endAngle,
                      double tol) {
    if (std::fabs(p.DistanceTo(centre) - radius) > tol) return false;
    // Equal start and end angles mean a full circle, not an empty arc.
    double sweep = xAngle::UniAngle(endAngle - startAngle);
    if (sweep <= 0) sweep = xAngle::D360;
    // Measuring from the start angle removes the wrap at 0: for an arc from 350° to 10° the sweep
    // is 20°, and a point at 5° comes out as 15°, on the arc.
    double a = xAngle::UniAngle(centre.RadianTo(p, 0.0) - startAngle);
    double slack = radius > 0 ? tol / radius : 0;
    // slack is tol as an angle: 0.1 at radius 100 is 0.001 rad. The second test takes in points
    // just before the start, which wrap to nearly a full turn.
    return a <= sweep + slack || a >= xAngle::D360 - slack;
}

void zorMath::RotatePt(zorPoint2D* pts, int count, double angle, const zorPoint2D& centre) {
    for (int i = 0; i < count; ++i) pts[i].Rotate(angle, centre);
}

void zorMathNormal::GetRectPt(const zorPoint3D& c, double width, double height, zorPoint3D corners[4], double angle,
                              const zorVector3D& normal) {
    // Of the normal just the sign of z counts: pointing down, it turns the rectangle the other
    // way. The corners stay at the height of c.
    double a = normal.z < 0 ? -angle : angle;
    double cs = std::cos(a), sn = std::sin(a);
    const double lx[4] = {-width / 2, width / 2, width / 2, -width / 2}, ly[4] = {-height / 2, -height / 2, height / 2, height / 2};
    for (int k = 0; k < 4; ++k) corners[k] = zorPoint3D(c.x + lx[k] * cs - ly[k] * sn, c.y + lx[k] * sn + ly[k] * cs, c.z);
}

// Appends to pts and does not repeat the first point: n = 4 from angle 0 gives 0°, 90°, 180° and
// 270°.
int zorCircle::GetPoly(int n, std::vector<zorPoint2D>& pts, double startAngle) const {
    for (int k = 0; k < n; ++k) {
        double a = startAngle + xAngle::D360 * k / n;
        pts.emplace_back(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
    }
    return std::max(n, 0);
}

int zorArc::GetAcme(double step, std::vector<zorPoint2D>& pts) const {
    if (step <= 0 || radius <= 0) return 0;
    double sweep = xAngle::UniAngle(endAngle - startAngle);
    if (sweep <= 0) sweep = xAngle::D360;
    // The small deduction stops rounding from adding a piece: 90° in steps of 30° stays 3 even if
    // the quotient comes out a hair above 3.
    int n = std::max(1, static_cast<int>(std::ceil(sweep / step - 1e-9)));
    // Both ends are included, so n pieces give n + 1 points and a full circle ends on its first
    // point again.
    for (int k = 0; k <= n; ++k) {
        double a = startAngle + sweep * k / n;
        pts.emplace_back(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
    }
    return n + 1;
}

// A line with its ends swapped counts as a repeat. The first of equal lines stays, and the order
// is kept.
int zorMathLine::ClearRepeatLine(std::vector<zorLine2D>& lines, double tol) {
    std::vector<zorLine2D> kept;
    for (const zorLine2D& l : lines) {
        bool rep = false;
        for (const zorLine2D& k : kept)
            rep = rep || (l.start.QEqual(k.start, tol) && l.end.QEqual(k.end, tol)) ||
                  (l.start.QEqual(k.end, tol) && l.end.QEqual(k.start, tol));
        if (!rep) kept.push_back(l);
    }
    lines.swap(kept);
    return static_cast<int>(lines.size());
}

void zorPolyCurve2D::SetData(const std::vector<zorPoint2D>& pts, const std::vector<double>& bulge, bool isClosed) {
    points = pts;
    bulges = bulge;
    // One slot per point: missing bulges become straight segments and surplus ones are dropped.
    bulges.resize(points.size(), 0.0);
    closed = isClosed;
}

int zorPolyCurve2D::GetPt(std::vector<zorPoint2D>& pts, int& count, int flag, double stepAngle, double tol) const {
    (void)flag;
    pts.clear();
    size_t n = points.size();
    // A closed curve has one more segment, from the last point back to the first. The test for n >
    // 0 keeps the unsigned n - 1 from wrapping.
    size_t segs = closed ? n : (n > 0 ? n - 1 : 0);
    for (size_t i = 0; i < segs; ++i) {
        const zorPoint2D &a = points[i], &b = points[(i + 1) % n];
        pts.push_back(a);
        double h = i < bulges.size() ? bulges[i] : 0.0;
        if (h == 0.0 || a.DistanceTo(b) <= 0) continue;
        // Circle of the bulge as gePolyCurve: centre left of the chord for a counter-clockwise arc.
        double c = a.DistanceTo(b) / 2, ah = std::fabs(h), r = (c * c + ah * ah) / (2 * ah);
        double ux = (b.x - a.x) / (2 * c), uy = (b.y - a.y) / (2 * c);
        // s is the distance from chord to centre, 3 in that case. Past a half circle it turns
        // negative and moves the centre across the chord: bulge 8 gives r = 5, s = -3.
        double s = r - ah, mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
        zorPoint2D ctr = h > 0 ? zorPoint2D(mx - uy * s, my + ux * s) : zorPoint2D(mx + uy * s, my - ux * s);
        geArc2d arc;
        arc.SetC2P({ctr.x, ctr.y}, {a.x, a.y}, {b.x, b.y}, h > 0 ? 0 : 1);
        // tol is the allowed chord height as a share of the radius, from 1 - cos(step / 2) = tol:
        // 0.01 allows about 0.283 rad. Outside (0, 1) it sets no limit of its own.
        double byTol = tol > 0 && tol < 1 ? 2 * std::acos(1 - tol) : xAngle::D360;
        double step = std::min(stepAngle > 0 ? stepAngle : xAngle::D360, byTol);
        int k = std::max(1, static_cast<int>(std::ceil(arc.Sweep() / step - 1e-9)));
        // Inner points only: a is already stored and b is added as the start of the next segment
        // or as the end of an open curve.
        for (int j = 1; j < k; ++j) {
            gePoint2d q = arc.PointAt(static_cast<double>(j) / k);
            pts.emplace_back(q.x, q.y);
        }
    }
    if (!closed && n > 0) pts.push_back(points.back());
    count = static_cast<int>(pts.size());
    return count;
}

// Works on the flattened curve, so the result has straight segments only. It is the largest
// counter-clockwise outline; other rings are dropped. On false, out is left as it was.
bool zorPolyCurve2D::Offset(double d, zorPolyCurve2D& out, bool squareEnds) const {
    std::vector<zorPoint2D> pts;
    int count = 0;
    GetPt(pts, count);
    zivcore::Ring r;
    for (const zorPoint2D& p : pts) r.emplace_back(p.x, p.y);
    if (r.size() < (closed ? 3u : 2u)) return false;
    std::vector<zivcore::Ring> res = zivcore::OffsetArea(r, closed, d, squareEnds);
    const zivcore::Ring* best = nullptr;
    for (const zivcore::Ring& q : res)
        if (zivcore::SignedArea(q) > 0 && (!best || zivcore::SignedArea(q) > zivcore::SignedArea(*best))) best = &q;
    if (!best) return false;
    zivcore::Ring q = *best;
    zivcore::CleanRing(q, 1e-3, true);
    // The source is not read from here on, so out may be this same curve.
    out = zorPolyCurve2D();
    for (const gePoint2d& p : q) out.Add({p.x, p.y}, 0.0);
    out.closed = true;
    return true;
}

// Returns 3 for a circle, 2 for a square, 1 for another rectangle and 0 for none. size receives
// the radius, the side or the longer side. Both pointers may be null and are written only on a
// match.
int zorPolyCurve2D::Shape(double tol1, double tol2, double tol3, double precision, double tol5, zorPoint2D* centre,
                          double* size) const {
    if (!closed || points.size() < 2) return 0;
    std::vector<zorPoint2D> pts(points);
    // Circle given by arcs: every segment an arc about one centre with one radius.
    bool allArcs = std::all_of(bulges.begin(), bulges.end(), [](double h) { return h != 0.0; }) && bulges.size() == points.size();
    if (allArcs) {
        std::vector<zorPoint2D> sample;
        int cnt = 0;
        GetPt(sample, cnt, 0, tol3 > 0 ? std::max(tol3, 0.05) : 0.1, 0.0);
        zorPoint2D c = zorMath::PolygonCenter(sample.data(), cnt);
        double r0 = c.DistanceTo(points[0]);
        bool ok = r0 > 0;
        // tol5 is a percentage of the radius: at r0 = 1000 and tol5 = 0.5 points may be 5 off,
        // unless tol1 allows more.
        for (const zorPoint2D& p : sample) ok = ok && std::fabs(c.DistanceTo(p) - r0) <= std::max(tol1, r0 * tol5 * 1e-2);
        if (ok) {
            if (centre) *centre = c;
            if (size) *size = r0;
            return 3;
        }
        return 0;
    }
    int n = static_cast<int>(pts.size());
    // Cleaning lowers n but not the size of pts, so the code below must count with n.
    zorMath::PolygonCleanPt(pts.data(), n, 5, std::max(precision, 1e-9));
    // An outline that mixes arcs with straight segments matches no shape.
    for (double h : bulges)
        if (h != 0.0) return 0;
    // Circle given by many points at one distance from their centre.
    if (n >= 8) {
        zorPoint2D c = zorMath::PolygonCenter(pts.data(), n);
        double r0 = c.DistanceTo(pts[0]);
        bool ok = r0 > 0;
        for (int i = 0; i < n && ok; ++i) ok = std::fabs(c.DistanceTo(pts[static_cast<size_t>(i)]) - r0) <= std::max(tol1, r0 * tol5 * 1e-2);
        if (ok) {
            if (centre) *centre = c;
            if (size) *size = r0;
            return 3;
        }
    }
    if (n != 4 || !zorMath::IsRectangle(pts.data(), 4, std::max(tol2, 1e-9))) return 0;
    double a = pts[0].DistanceTo(pts[1]), b = pts[1].DistanceTo(pts[2]);
    // The diagonals of a rectangle halve each other, so the middle of one is the centre.
    if (centre) *centre = zorMath::MidPt(pts[0], pts[2]);
    if (std::fabs(a - b) <= tol1) {
        if (size) *size = (a + b) / 2;
        return 2;
    }
    if (size) *size = std::max(a, b);
    return 1;
}

// Joins open curves end to end in either direction and replaces the list with the chains. Closed
// and empty curves pass through unchanged.
int zorMergeCurve::MergerPlCurve(std::vector<zorPolyCurve2D>& curves, double tol) {
    // Bulge slot i belongs to the segment from point i to i + 1; the last slot of an open curve is free.
    auto reversed = [](const zorPolyCurve2D& c) {
        zorPolyCurve2D r;
        size_t n = c.points.size();
        for (size_t i = 0; i < n; ++i) {
            size_t src = n - 1 - i;
            // Walking backwards, the segment leaving src is the one stored in slot src - 1, with
            // its sign flipped. Points A, B, C with bulges 1, 2 become C, B, A with -2, -1 and a
            // free 0.
            r.Add(c.points[src], src >= 1 && src - 1 < c.bulges.size() ? -c.bulges[src - 1] : 0.0);
        }
        return r;
    };
    auto append = [](zorPolyCurve2D a, const zorPolyCurve2D& b) {   // a's end meets b's start
        a.bulges.resize(a.points.size(), 0.0);
        // The shared point is kept from a, so its free slot must take over the bulge of b's first
        // segment.
        a.bulges.back() = b.bulges.empty() ? 0.0 : b.bulges.front();
        for (size_t i = 1; i < b.points.size(); ++i) a.Add(b.points[i], i < b.bulges.size() ? b.bulges[i] : 0.0);
        return a;
    };
    std::vector<zorPolyCurve2D> chains;
    std::vector<char> used(curves.size(), 0);
    for (size_t s = 0; s < curves.size(); ++s) {
        if (used[s]) continue;
        used[s] = 1;
        zorPolyCurve2D chain = curves[s];
        if (chain.closed || chain.points.empty()) {
            chains.push_back(chain);
            continue;
        }
        for (bool grown = true; grown;) {
            grown = false;
            // The scan restarts after each join, since a curve that did not fit before may fit the
            // new end.
            for (size_t k = 0; k < curves.size() && !grown; ++k) {
                const zorPolyCurve2D& c = curves[k];
                if (used[k] || c.closed || c.points.empty()) continue;
                // The four end pairings are tried in turn. The last two put the curve in front, so
                // the chain keeps its own direction.
                if (chain.points.back().QEqual(c.points.front(), tol)) chain = append(chain, c);
                else if (chain.points.back().QEqual(c.points.back(), tol)) chain = append(chain, reversed(c));
                else if (chain.points.front().QEqual(c.points.back(), tol)) chain = append(c, chain);
                else if (chain.points.front().QEqual(c.points.front(), tol)) chain = append(reversed(c), chain);
                else continue;
                used[k] = 1;
                grown = true;
            }
        }
        if (chain.points.size() > 2 && chain.points.front().QEqual(chain.points.back(), tol)) {
            // The repeated end point goes together with its free slot. For A, B, C, A the slot of
            // C now describes the closing segment C to A.
            chain.points.pop_back();
            chain.bulges.resize(chain.points.size() + 1, 0.0);
            chain.bulges.pop_back();
            chain.closed = true;
        }
        chains.push_back(chain);
    }
    curves.swap(chains);
    return static_cast<int>(curves.size());
}

}  // namespace zorZiv
