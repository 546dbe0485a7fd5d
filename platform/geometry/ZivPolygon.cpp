// Polygon routines on 1-based coordinate arrays: inside tests, ordering, offsets, booleans, hull, areas.
#include <algorithm>
#include <cmath>

#include "geometry/PolyCore.h"
#include "geometry/Ziv.h"
#include "geometry/gePolygon2d.h"

using zivcore::Ring;

namespace {

// Counter-clockwise, starting at the lowest (then leftmost) vertex, cleaned.
void Normalise(Ring& r, double tol) {
    zivcore::CleanRing(r, tol, true);
    if (zivcore::SignedArea(r) < 0) std::reverse(r.begin(), r.end());
    zivcore::StartAtBottom(r);
}

// Start a ring at its vertex nearest to p.
void StartNearest(Ring& r, const gePoint2d& p) {
    if (r.empty()) return;
    size_t best = 0;
    for (size_t i = 1; i < r.size(); ++i)
        if (r[i].DistanceTo(p) < r[best].DistanceTo(p)) best = i;
    std::rotate(r.begin(), r.begin() + static_cast<long>(best), r.end());
}

Ring BandRing(double x1, double y1, double x2, double y2, double hw) {
    geVector2d d(x2 - x1, y2 - y1);
    double l = d.Length();
    if (l <= 0 || hw <= 0) return {};
    d = d / l;
    geVector2d n = d.Perp() * hw;
    return {gePoint2d(x1, y1) - n, gePoint2d(x2, y2) - n, gePoint2d(x2, y2) + n, gePoint2d(x1, y1) + n};
}

}  // namespace

int ZivRegionPtFlag(double x, double y, int ringCount, const double* xs, const double* ys, const int* ringSizes,
                    double tol, int& flag) {
    int on = 0;
    bool in = zivcore::InsideRingSet(x, y, ringCount, ringSizes, xs, ys, tol, on);
    flag = on ? 10 : (in ? 1 : 0);
    return flag;
}

int ZivRegionPtFlag2(double x, double y, int ringCount, const double* xs, const double* ys, const int* ringSizes,
                     double tol, int& flag) {
    return ZivRegionPtFlag(x, y, ringCount, xs, ys, ringSizes, tol, flag);
}

void ZivMakeCcw(double* xs, double* ys, int n, int& flag) {
    flag = 0;
    if (n < 3) return;
    Ring r = zivcore::FromArrays(xs, ys, n);
    if (zivcore::SignedArea(r) >= 0) return;
    std::reverse(r.begin() + 1, r.end());   // vertex 1 stays first
    zivcore::ToArrays(r, xs, ys, 1, n);
    flag = 1;
}

int ZivOffsetOutline(double scale, double tol, const double* xs, const double* ys, int n, int ringKind, double dist,
                     int& ringCount, int* ringSizes, int* ringKinds, int& extra, double* outXs, double* outYs,
                     double* work) {
    (void)ringKind;
    (void)work;
    ringCount = 0;
    extra = 0;
    Ring r = zivcore::FromArrays(xs, ys, n);
    zivcore::CleanRing(r, tol, false);
    if (r.size() < 3) return 0;
    std::vector<double> d(r.size(), dist * scale);
    Ring o = zivcore::OffsetRight(r, d);
    ringCount = 1;
    ringSizes[1] = zivcore::ToArrays(o, outXs, outYs, 1, kZivMaxVerts);
    ringKinds[1] = kZivRingPlain;
    return 1;
}

int ZivOffsetEdges(const double* xs, const double* ys, const double* dists, int n, double tol, int* outKinds,
                   int* outSizes, double* outXs, double* outYs, int& outCount) {
    (void)tol;
    outCount = 0;
    if (n < 3) return 0;
    Ring r = zivcore::FromArrays(xs, ys, n);
    std::vector<double> d(dists + 1, dists + 1 + n);
    Ring o = zivcore::OffsetRight(r, d);
    outCount = zivcore::ToArrays(o, outXs, outYs, 1, kZivMaxVerts);
    outSizes[1] = outCount;
    outKinds[1] = kZivRingPlain;
    return 1;
}

int ZivCutOutlineByRegion(const double* xs, const double* ys, int n, const double* rxs, const double* rys,
                          const int* ringSizes, const int* ringKinds, const int* ringAux, int ringCount, double* outXs,
                          double* outYs, int* pieceSizes, int* pieceKinds, int& pieceCount, int& status, double* work1,
                          double* work2, int* iwork1, int* iwork2, int& aux1, int& aux2) {
    (void)ringKinds; (void)ringAux; (void)work1; (void)work2; (void)iwork1; (void)iwork2;
    pieceCount = 0;
    status = 0;
    aux1 = aux2 = 0;
    if (n < 3 || ringCount < 1) return 0;
    Ring subject = zivcore::FromArrays(xs, ys, n);
    bool ccw = zivcore::SignedArea(subject) >= 0;
    std::vector<Ring> region = zivcore::RingSet(ringCount, ringSizes, rxs, rys);
    std::vector<int> outerOf;
    std::vector<Ring> res = zivcore::Boolean({subject}, region, zivcore::BoolOp::Intersection, &outerOf);
    std::vector<Ring> pieces;
    for (size_t k = 0; k < res.size(); ++k)
        if (outerOf[k] == static_cast<int>(k)) pieces.push_back(res[k]);
    std::sort(pieces.begin(), pieces.end(), [](const Ring& a, const Ring& b) {
        return std::fabs(zivcore::SignedArea(a)) > std::fabs(zivcore::SignedArea(b));
    });
    int at = 1;
    for (Ring& p : pieces) {
        zivcore::CleanRing(p, 1e-3, true);
        if (p.size() < 3) continue;
        if (!ccw) std::reverse(p.begin(), p.end());
        StartNearest(p, subject[0]);
        int w = zivcore::ToArrays(p, outXs, outYs, at, kZivMaxCutVerts);
        if (w < static_cast<int>(p.size())) break;
        ++pieceCount;
        pieceSizes[pieceCount] = w;
        pieceKinds[pieceCount] = kZivRingPlain;
        at += w;
    }
    status = pieceCount > 0 ? 1 : 0;
    return pieceCount;
}

int ZivUnionOutlines(double tol, int ringCount, int mode, const int* ringSizes, const int* ringKinds, const double* xs,
                     const double* ys, int& flag, int* outSizes, int* outKinds, double* outXs, double* outYs) {
    (void)mode;
    (void)ringKinds;
    flag = 0;
    if (ringCount < 1) return 0;
    std::vector<Ring> rings = zivcore::RingSet(ringCount, ringSizes, xs, ys);
    for (const Ring& r : rings)
        if (r.size() < 3) return 0;
    std::vector<int> outerOf;
    std::vector<Ring> res = zivcore::UnionAll(rings, &outerOf);
    std::vector<Ring> outers;
    for (size_t k = 0; k < res.size(); ++k)
        if (outerOf[k] == static_cast<int>(k)) outers.push_back(res[k]);
    for (Ring& r : outers) Normalise(r, std::max(tol, 1e-3));
    std::sort(outers.begin(), outers.end(), [](const Ring& a, const Ring& b) {
        return std::fabs(zivcore::SignedArea(a)) > std::fabs(zivcore::SignedArea(b));
    });
    int count = 0, at = 1;
    for (const Ring& r : outers) {
        int w = zivcore::ToArrays(r, outXs, outYs, at, kZivMaxVerts);
        if (w < static_cast<int>(r.size())) break;
        ++count;
        outSizes[count] = w;
        outKinds[count] = kZivRingPlain;
        at += w;
    }
    flag = count == 1 ? 1 : (count > 1 ? 2 : 0);
    return count;
}

int ZivConvexHull(int n, const double* xs, const double* ys, int& m, double* hxs, double* hys) {
    m = 0;
    std::vector<gePoint2d> p;
    for (int i = 1; i <= n; ++i) p.emplace_back(xs[i], ys[i]);
    std::sort(p.begin(), p.end(), [](const gePoint2d& a, const gePoint2d& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) {
        for (const gePoint2d& q : p) { ++m; hxs[m] = q.x; hys[m] = q.y; }
        return m;
    }
    // Monotone chain by y (lowest point first), collinear points dropped.
    auto cross = [](const gePoint2d& o, const gePoint2d& a, const gePoint2d& b) { return (a - o).CrossProduct(b - o); };
    std::vector<gePoint2d> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {   // right chain going up
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {   // left chain coming down
        while (k >= t && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    h.resize(k - 1);
    for (const gePoint2d& q : h) {
        if (m >= 999) break;
        ++m;
        hxs[m] = q.x;
        hys[m] = q.y;
    }
    return m;
}

void geoduodiantubaozcx(int n, const double* x, const double* y, int& m, double* hx, double* hy) {
    ZivConvexHull(n, x, y, m, hx, hy);
}

void ZivCornerFactor(int n, const double* xs, const double* ys, int k, double& factor) {
    factor = 0;
    if (k < 1 || k > n || n < 3 || n > 50) return;
    int k2 = k % n + 1;
    gePoint2d a(xs[k], ys[k]), b(xs[k2], ys[k2]);
    geVector2d d = b - a;
    double l = d.Length();
    if (l <= 0) return;
    for (int i = 1; i <= n; ++i) factor = std::max(factor, std::fabs(d.CrossProduct(gePoint2d(xs[i], ys[i]) - a)) / l);
}

double ZivPolygonArea(const double* xs, const double* ys, int n, double* work, double& area) {
    (void)work;
    area = n >= 3 ? std::fabs(zivcore::SignedArea(zivcore::FromArrays(xs, ys, n))) : 0.0;
    return area;
}

int ZivPolygonCentroid(const double* xs, const double* ys, int n, double* work, double& cx, double& cy, double& area) {
    (void)work;
    if (n < 1) return 0;
    gePolygon2d poly(zivcore::FromArrays(xs, ys, n));
    gePoint2d c = poly.BaryCenter();
    cx = c.x;
    cy = c.y;
    area = poly.Area();
    return 1;
}

int ZivBandUnion(int ringCount, const int* ringSizes, const double* ringXs, const double* ringYs, int bandCount,
                 const double* bx1, const double* by1, const double* bx2, const double* by2, const double* halfWidths,
                 int& outCount, double* outXs, double* outYs) {
    outCount = 0;
    std::vector<Ring> parts;
    if (ringCount > 0) {
        for (Ring& r : zivcore::RingSet(ringCount, ringSizes, ringXs, ringYs))
            if (r.size() >= 3) parts.push_back(std::move(r));
    }
    for (int b = 1; b <= bandCount; ++b) {
        Ring r = BandRing(bx1[b], by1[b], bx2[b], by2[b], halfWidths[b]);
        if (!r.empty()) parts.push_back(std::move(r));
    }
    if (parts.empty()) return 0;
    std::vector<int> outerOf;
    std::vector<Ring> res = zivcore::UnionAll(parts, &outerOf);
    const Ring* best = nullptr;
    for (size_t k = 0; k < res.size(); ++k)
        if (outerOf[k] == static_cast<int>(k) &&
            (!best || std::fabs(zivcore::SignedArea(res[k])) > std::fabs(zivcore::SignedArea(*best))))
            best = &res[k];
    if (!best) return 0;
    Ring r = *best;
    Normalise(r, 1e-3);
    outCount = zivcore::ToArrays(r, outXs, outYs, 1, kZivMaxVerts);
    return 1;
}

int ZivClipPolyline(const double* xs, const double* ys, int n, int ringCount, const int* ringSizes, const double* rxs,
                    const double* rys, double tol, int* pieceSizes, double* outXs, double* outYs, int capacity) {
    std::vector<Ring> rings = zivcore::RingSet(ringCount, ringSizes, rxs, rys);
    auto inside = [&](const gePoint2d& p) {
        int on = 0;
        bool in = zivcore::InsideRingSet(p.x, p.y, ringCount, ringSizes, rxs, rys, tol, on);
        return in || on != 0;
    };
    std::vector<Ring> pieces;
    Ring cur;
    auto flush = [&]() {
        if (cur.size() >= 2) pieces.push_back(cur);
        cur.clear();
    };
    for (int i = 1; i < n; ++i) {
        gePoint2d a(xs[i], ys[i]), b(xs[i + 1], ys[i + 1]);
        geVector2d u = b - a;
        double l2 = u.LenSqure();
        if (l2 <= 0) continue;
        // Parameters where the segment crosses a ring edge.
        std::vector<double> ts{0.0, 1.0};
        for (const Ring& r : rings)
            for (size_t k = 0; k < r.size(); ++k) {
                gePoint2d c = r[k], d = r[(k + 1) % r.size()];
                geVector2d v = d - c;
                double cr = u.CrossProduct(v);
                if (std::fabs(cr) <= 1e-12 * std::sqrt(l2) * v.Length()) continue;
                double t = (c - a).CrossProduct(v) / cr, s = (c - a).CrossProduct(u) / cr;
                if (t > 0 && t < 1 && s >= 0 && s <= 1) ts.push_back(t);
            }
        std::sort(ts.begin(), ts.end());
        for (size_t k = 0; k + 1 < ts.size(); ++k) {
            if (ts[k + 1] - ts[k] <= 1e-12) continue;
            gePoint2d p0 = a + u * ts[k], p1 = a + u * ts[k + 1], m = a + u * ((ts[k] + ts[k + 1]) / 2);
            if (inside(m)) {
                if (cur.empty() || cur.back().DistanceTo(p0) > tol) { flush(); cur.push_back(p0); }
                cur.push_back(p1);
            } else {
                flush();
            }
        }
    }
    flush();
    int count = 0, at = 1;
    for (Ring& p : pieces) {
        zivcore::Ring q;
        for (const gePoint2d& v : p)   // straight-through points of one segment out
            if (q.size() < 2 || std::fabs((q.back() - q[q.size() - 2]).CrossProduct(v - q.back())) > 1e-9 * (1 + v.DistanceTo(q.back())))
                q.push_back(v);
            else
                q.back() = v;
        if (at - 1 + static_cast<int>(q.size()) > capacity) break;
        ++count;
        pieceSizes[count] = zivcore::ToArrays(q, outXs, outYs, at, capacity);
        at += pieceSizes[count];
    }
    return count;
}
