// Point, segment and ring routines of the mesher.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "geometry/PolyCore.h"
#include "geometry/Ziv.h"
#include "geometry/xAngle.h"

using zivcore::Ring;

int ZivPointInRegion(double x, double y, int ringCount, const int* ringSizes, const double* xs, const double* ys,
                     double tol) {
    int on = 0;
    bool in = zivcore::InsideRingSet(x, y, ringCount, ringSizes, xs, ys, tol, on);
    // The boundary result is decided before inside or outside, so a caller that merely tests for
    // nonzero accepts boundary points too.
    if (on) return on == 1 ? 100 : 30;
    return in ? 1 : 0;
}

int ZivInteriorPoint(double tol, int ringCount, const int* ringSizes, const double* xs, const double* ys, double& px,
                     double& py) {
    (void)tol;   // the point is taken as far from the rings as the scan finds
    gePoint2d p;
    // On failure px and py keep the values the caller had in them.
    if (!zivcore::InteriorPoint(zivcore::RingSet(ringCount, ringSizes, xs, ys), p)) return 0;
    px = p.x;
    py = p.y;
    return 1;
}

int ZivLineIntersection(double tol, double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                        double& px, double& py) {
    gePoint2d a(x1, y1), b(x2, y2), c(x3, y3), d(x4, y4);
    geVector2d u = b - a, v = d - c;
    double t = std::fabs(tol);
    double lu = u.Length(), lv = v.Length();
    double cr = u.CrossProduct(v);
    bool parallel = lu <= 0 || lv <= 0 || std::fabs(cr) <= 1e-10 * lu * lv;
    if (parallel) {
        // Coincident lines: both ends of segment 2 on the line of segment 1.
        double dist = lu > 0 ? std::max(std::fabs(u.CrossProduct(c - a)), std::fabs(u.CrossProduct(d - a))) / lu
                             : std::min(a.DistanceTo(c), a.DistanceTo(d));
        if (dist > t) return 111;
        if (tol < 0) return 222;
        double s0 = lu > 0 ? (c - a).DotProduct(u) / lu : 0, s1 = lu > 0 ? (d - a).DotProduct(u) / lu : 0;
        if (s0 > s1) std::swap(s0, s1);
        // Compares the spans along segment 1. With length 10, a second span of 8 to 15 overlaps
        // because 10 >= 8, while 12 to 15 gives 0 for a tolerance below 2.
        return (std::min(lu, s1) >= std::max(0.0, s0) - t) ? 222 : 0;
    }
    // For (0,0) to (10,0) and (4,0) to (4,6), cr is 60, s = 24 / 60 = 0.4 and r = 0. The point
    // (4,0) is an end of segment 2 alone, so the result is 2.
    double s = (c - a).CrossProduct(v) / cr;   // along segment 1
    double r = (c - a).CrossProduct(u) / cr;   // along segment 2
    gePoint2d x = a + u * s;
    // The point is stored before the range checks, so it is set even when the result is 0.
    px = x.x;
    py = x.y;
    if (tol < 0) return (r * lv >= -t && r * lv <= lv + t) ? 3 : 0;
    bool on1 = s * lu >= -t && s * lu <= lu + t;
    bool on2 = r * lv >= -t && r * lv <= lv + t;
    if (!on1 || !on2) return 0;
    bool end1 = x.DistanceTo(a) <= t || x.DistanceTo(b) <= t;
    bool end2 = x.DistanceTo(c) <= t || x.DistanceTo(d) <= t;
    if (end1 && end2) return 1;
    if (end2) return 2;
    if (end1) return 3;
    return 4;
}

// The foot is taken on the endless line; the return value tells whether it falls on the segment.
// For (12,3) and the segment (0,0) to (10,0), t is 1.2, the foot is (12,0) and the result is 0 for
// a tolerance below 2.
int ZivPerpendicularFoot(double tol, double px, double py, double x1, double y1, double x2, double y2, double& fx,
                         double& fy) {
    gePoint2d a(x1, y1), p(px, py);
    geVector2d u(x2 - x1, y2 - y1);
    double l2 = u.LenSqure();
    if (l2 <= 0) {
        fx = x1;
        fy = y1;
        return p.DistanceTo(a) <= tol ? 1 : 0;
    }
    double t = (p - a).DotProduct(u) / l2;
    fx = x1 + u.x * t;
    fy = y1 + u.y * t;
    double l = std::sqrt(l2);
    return (t * l >= -tol && t * l <= l + tol) ? 1 : 0;
}

int ZivPointOnSegment(double tol, double px, double py, double x1, double y1, double x2, double y2) {
    gePoint2d p(px, py), a(x1, y1), b(x2, y2);
    // The ends are tested first, as they would also pass the distance test below and come back as
    // 1.
    if (p.DistanceTo(a) <= tol || p.DistanceTo(b) <= tol) return 2;
    return zivcore::SegDist(p, a, b) <= tol ? 1 : 0;
}

double geobaaf(double x1, double y1, double x2, double y2) { return geVector2d(x2 - x1, y2 - y1).Direction(); }
double geobaaf(double dx, double dy) { return geVector2d(dx, dy).Direction(); }

// The angle has no sign and lies between 0 and 180; swapping the two lines does not change it. A
// line without length gives 0.
double geojiajiao(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    geVector2d a(x2 - x1, y2 - y1), b(x4 - x3, y4 - y3);
    double l = a.Length() * b.Length();
    if (l <= 0) return 0.0;
    // Rounding can push the quotient just past 1 for parallel lines, where acos would return NaN.
    double c = std::clamp(a.DotProduct(b) / l, -1.0, 1.0);
    return std::acos(c) * 180.0 / xAngle::D180;
}
double ZivAngleBetween(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    return geojiajiao(x1, y1, x2, y2, x3, y3, x4, y4);
}

namespace {
// Counter-clockwise and clockwise angles (degrees) from direction dir to the nearest of the far points.
void NearestAngles(const gePoint2d& at, double dir, int count, const double* xs, const double* ys, double& ccw,
                   double& cw) {
    // With no points at all both angles are 180; with points that all coincide with the corner or
    // lie along dir they stay at 360.
    ccw = cw = 180.0;
    if (count < 1) return;
    ccw = cw = 360.0;
    for (int i = 1; i <= count; ++i) {
        geVector2d v(xs[i] - at.x, ys[i] - at.y);
        if (v.LenSqure() <= 0) continue;
        double a = xAngle::UniAngle(v.Direction() - dir) * 180.0 / xAngle::D180;
        if (a <= 1e-9) continue;   // the candidate itself
        // One angle serves both directions: points at 30 and 200 degrees give 30 counter-clockwise
        // and 360 - 200 = 160 clockwise.
        ccw = std::min(ccw, a);
        cw = std::min(cw, 360.0 - a);
    }
}
}  // namespace

void ZivEndAngles(double ax, double ay, double bx, double by, int aCount, const double* axs, const double* ays,
                  int bCount, const double* bxs, const double* bys, double& a1, double& a2, double& b1, double& b2) {
    double dirAB = geobaaf(ax, ay, bx, by);
    NearestAngles(gePoint2d(ax, ay), dirAB, aCount, axs, ays, a1, a2);
    // At B the reference direction looks back towards A, which swaps the sides: a1 and b2 lie to
    // the left of the line from A to B, a2 and b1 to the right.
    NearestAngles(gePoint2d(bx, by), xAngle::UniAngle(dirAB + xAngle::D180), bCount, bxs, bys, b1, b2);
}

// Turns the axes, not the point: with an angle of a quarter turn in radians, (0,1) becomes (1,0).
void RotateCoordAxis(double x, double y, double angle, double& xr, double& yr) {
    double c = std::cos(angle), s = std::sin(angle);
    xr = x * c + y * s;
    yr = y * c - x * s;
}

namespace {
void MakeOrder(int ringCount, const int* ringSizes, double* xs, double* ys, int* flag, bool clockwise) {
    bool all = true;
    int at = 1;
    for (int k = 1; k <= ringCount; ++k) {
        int n = ringSizes[k];
        Ring r = zivcore::FromArrays(xs, ys, n, at);
        double a = zivcore::SignedArea(r);
        // Rings with fewer than three points or without area have no orientation; they stay as
        // they are and do not clear the flag, which is 1 when nothing had to be reversed.
        if (n >= 3 && ((clockwise && a > 0) || (!clockwise && a < 0))) {
            all = false;
            std::reverse(r.begin(), r.end());
            zivcore::ToArrays(r, xs, ys, at, at + n - 1);
        }
        at += n;
    }
    if (flag) *flag = all ? 1 : 0;
}
}  // namespace

void ZivMakeClockwise(int ringCount, const int* ringSizes, double* xs, double* ys, int* flag) {
    MakeOrder(ringCount, ringSizes, xs, ys, flag, true);
}
void ZivMakeCounterClockwise(int ringCount, const int* ringSizes, double* xs, double* ys, int* flag) {
    MakeOrder(ringCount, ringSizes, xs, ys, flag, false);
}

void ZivMakeClockwise(int n, double* xs, double* ys, int* flag) {
    // Ring sizes are read from index 1, so entry 0 is a filler.
    int sizes[2] = {0, n};
    MakeOrder(1, sizes, xs, ys, flag, true);
}
void ZivMakeCounterClockwise(int n, double* xs, double* ys, int* flag) {
    int sizes[2] = {0, n};
    MakeOrder(1, sizes, xs, ys, flag, false);
}

int ZivSortByKey(double tol, int& n, double* keys, double* xs, double* ys) {
    std::vector<int> idx(static_cast<size_t>(std::max(n, 0)));
    std::iota(idx.begin(), idx.end(), 1);
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    std::vector<double> k2, x2, y2;
    for (int i : idx) {
        // The distance is measured from the last key kept, not from the previous one. With tol
        // 0.1, keys 1.0, 1.05 and 1.12 keep 1.0 and 1.12. With tol 0 equal keys stay, in their
        // input order thanks to the stable sort.
        if (!k2.empty() && keys[i] - k2.back() < tol) continue;
        k2.push_back(keys[i]);
        x2.push_back(xs[i]);
        y2.push_back(ys[i]);
    }
    n = static_cast<int>(k2.size());
    for (int i = 0; i < n; ++i) {
        keys[i + 1] = k2[static_cast<size_t>(i)];
        xs[i + 1] = x2[static_cast<size_t>(i)];
        ys[i + 1] = y2[static_cast<size_t>(i)];
    }
    return n;
}

int ZivRemoveDuplicatePoints(double tol, int& n, double* xs, double* ys, int capacity) {
    Ring r = zivcore::FromArrays(xs, ys, n);
    zivcore::CleanRing(r, tol, false);
    n = zivcore::ToArrays(r, xs, ys, 1, capacity > 0 ? capacity : n);
    return n;
}

int ZivRemoveCollinear(double tol, int& n, double* xs, double* ys, int capacity) {
    Ring r = zivcore::FromArrays(xs, ys, n);
    zivcore::CleanRing(r, tol, true);
    n = zivcore::ToArrays(r, xs, ys, 1, capacity > 0 ? capacity : n);
    return n;
}

// Moves a polyline sideways by a distance per vertex, positive to the left, and joins the moved
// segments where their lines meet. For (0,0), (10,0), (10,10) and distance 1 the middle vertex
// goes to (9,1). The input is read completely before output starts, so both may use the same
// arrays.
int Xdpy(int n, const double* xs, const double* ys, const double* dists, int closed, double* outXs, double* outYs) {
    if (n < 2) {
        for (int i = 1; i <= n; ++i) { outXs[i] = xs[i]; outYs[i] = ys[i]; }
        return n;
    }
    int segs = closed ? n : n - 1;
    // Moved segment k: from P_k + nL·d_k to P_{k+1} + nL·d_{k+1}, nL the left unit normal.
    std::vector<gePoint2d> s0(static_cast<size_t>(segs) + 1), s1(static_cast<size_t>(segs) + 1);
    for (int k = 1; k <= segs; ++k) {
        // The remainder wraps the closing segment from vertex n to vertex 1; an open line stops at
        // n - 1 and does not reach the wrap.
        int j = k % n + 1;
        geVector2d d(xs[j] - xs[k], ys[j] - ys[k]);
        d.Normalize();
        geVector2d nl = d.Perp();
        s0[static_cast<size_t>(k)] = gePoint2d(xs[k], ys[k]) + nl * dists[k];
        s1[static_cast<size_t>(k)] = gePoint2d(xs[j], ys[j]) + nl * dists[j];
    }
    for (int i = 1; i <= n; ++i) {
        int kin = i - 1, kout = i;   // segments meeting at vertex i
        if (closed && kin == 0) kin = n;
        // Segment 0 stands for none, so the first and last vertex of an open line just take the
        // moved end of their one segment.
        if (!closed && i == n) kout = 0;
        gePoint2d p;
        if (kin == 0) {
            p = s0[static_cast<size_t>(kout)];
        } else if (kout == 0) {
            p = s1[static_cast<size_t>(kin)];
        } else {
            gePoint2d a = s0[static_cast<size_t>(kin)], b = s1[static_cast<size_t>(kin)];
            gePoint2d c = s0[static_cast<size_t>(kout)], d = s1[static_cast<size_t>(kout)];
            geVector2d u = b - a, v = d - c;
            double cr = u.CrossProduct(v);
            if (std::fabs(cr) <= 1e-9 * u.Length() * v.Length()) {
                // Parallel neighbours have no usable intersection. On a straight run both moved
                // ends coincide, so the midpoint is that same point.
                p = gePoint2d((b.x + c.x) / 2, (b.y + c.y) / 2);
            } else {
                double t = (c - a).CrossProduct(v) / cr;
                p = a + u * t;
            }
        }
        outXs[i] = p.x;
        outYs[i] = p.y;
    }
    return n;
}

// Copies one boundary and the holes directly behind it, and so expects the ring order that tidying
// produces. A hole or a number out of range gives 0. pointOffset is the number of points before
// the ring: with sizes 4, 4, 3 ring 3 has offset 8.
int ZivExtractFace(int ringCount, const int* ringSizes, const int* ringKinds, const double* xs, const double* ys, int ring,
                   int& pointOffset, int& outRingCount, int* outSizes, int* outKinds, int& outPointCount, double* outXs,
                   double* outYs) {
    outRingCount = 0;
    outPointCount = 0;
    pointOffset = 0;
    if (ring < 1 || ring > ringCount || ringKinds[ring] == kZivRingHole) return 0;
    for (int k = 1; k < ring; ++k) pointOffset += ringSizes[k];
    int at = pointOffset;
    for (int k = ring; k <= ringCount; ++k) {
        if (k > ring && ringKinds[k] != kZivRingHole) break;
        ++outRingCount;
        outSizes[outRingCount] = ringSizes[k];
        outKinds[outRingCount] = ringKinds[k];
        for (int i = 1; i <= ringSizes[k]; ++i) {
            ++outPointCount;
            outXs[outPointCount] = xs[at + i];
            outYs[outPointCount] = ys[at + i];
        }
        at += ringSizes[k];
        if (ringKinds[ring] != kZivRingOuter) break;   // only a 12333 ring has holes following
    }
    return outRingCount;
}
