// Splitting of the boundary strips of a region into pieces, and division of a segment by the mesh size.
#include <algorithm>
#include <cmath>
#include <vector>

#include "MeshGenUtil.h"
#include "MeshGeneration.h"
#include "geometry/Ziv.h"

namespace quorvel {

using namespace util;

int GridMesher::DivideSegment(double factor, double size, double ax, double ay, double bx, double by,
                              std::vector<double>& px, std::vector<double>& py) {
    px.clear();
    py.clear();
    double s = std::fabs(size), L = Dist(ax, ay, bx, by);
    int n = s > 0 ? static_cast<int>(L / s) : 1;
    if (n < 1) n = 1;
    if (L / n > factor * s) ++n;
    for (int k = 0; k <= n; ++k) {
        if (k == n) {
            px.push_back(bx);
            py.push_back(by);
        } else {
            px.push_back(ax + (bx - ax) * k / n);
            py.push_back(ay + (by - ay) * k / n);
        }
    }
    return n + 1;
}

namespace {

struct StripPoint {
    double x, y, angle;
    bool reflex;
    int flag, degree = 2;
    int segs[11] = {};
    int nbrs[11] = {};
};

struct StripSeg {
    double ax, ay, bx, by;
    int a, b, flag;
};

bool NearRight(double a, double t) {
    return (a > 90 - t && a < 90 + t) || (a > 180 - t && a < 180 + t) || (a > 270 - t && a < 270 + t);
}

}  // namespace

void GridMesher::SplitBoundaryStrip(double meshSize, const PolyList& loopsIn, std::vector<double>& cx1,
                                    std::vector<double>& cy1, std::vector<double>& cx2, std::vector<double>& cy2,
                                    PolyList& polygons) {
    const double h = std::fabs(meshSize), G = 1.3 * h;
    cx1.assign(1, 0.0);
    cy1.assign(1, 0.0);
    cx2.assign(1, 0.0);
    cy2.assign(1, 0.0);
    polygons.Clear();
    PolyList loops = loopsIn;
    if (loops.count == 0) return;
    ZivMakeClockwise(1, loops.sizes.data(), loops.xs.data(), loops.ys.data());
    if (loops.count > 1)
        ZivMakeCounterClockwise(loops.count - 1, loops.sizes.data() + 1, loops.xs.data() + loops.sizes[1],
                                loops.ys.data() + loops.sizes[1]);

    std::vector<StripPoint> pt(1);
    std::vector<StripSeg> sg(1);
    int off = 0;
    for (int l = 1; l <= loops.count; ++l) {
        int n = loops.sizes[static_cast<size_t>(l)], flag = loops.flags[static_cast<size_t>(l)];
        int base = static_cast<int>(pt.size()) - 1;
        for (int i = 1; i <= n; ++i) {
            int ip = i == 1 ? n : i - 1, in = i == n ? 1 : i + 1;
            StripPoint p;
            p.x = loops.xs[static_cast<size_t>(off + i)];
            p.y = loops.ys[static_cast<size_t>(off + i)];
            p.angle = InteriorAngle(loops.xs[static_cast<size_t>(off + ip)], loops.ys[static_cast<size_t>(off + ip)], p.x, p.y,
                                    loops.xs[static_cast<size_t>(off + in)], loops.ys[static_cast<size_t>(off + in)]);
            if (p.angle < 1) p.angle = 360;
            p.reflex = p.angle > 181;
            p.flag = flag;
            p.nbrs[1] = base + ip;
            p.nbrs[2] = base + in;
            p.segs[1] = base + ip;  // side ip -> i has the number of its start point
            p.segs[2] = base + i;
            pt.push_back(p);
        }
        for (int i = 1; i <= n; ++i) {
            int in = i == n ? 1 : i + 1;
            const StripPoint& a = pt[static_cast<size_t>(base + i)];
            const StripPoint& b = pt[static_cast<size_t>(base + in)];
            sg.push_back({a.x, a.y, b.x, b.y, base + i, base + in, flag});
        }
        off += n;
    }
    const int np = static_cast<int>(pt.size()) - 1, N = static_cast<int>(sg.size()) - 1;

    auto crossesSomething = [&](int p, int q, double qx, double qy, bool sidesOnly) {
        for (size_t s = 1; s < sg.size(); ++s) {
            const StripSeg& e = sg[s];
            if (sidesOnly && (static_cast<int>(s) > N || e.flag == 0)) continue;
            if (!sidesOnly && (e.a == p || e.b == p || (q > 0 && (e.a == q || e.b == q)))) continue;
            double ix, iy;
            if (ZivLineIntersection(0.001, pt[static_cast<size_t>(p)].x, pt[static_cast<size_t>(p)].y, qx, qy, e.ax, e.ay,
                                    e.bx, e.by, ix, iy) == 4)
                return true;
        }
        return false;
    };
    auto endAngles = [&](int p, int q, double& a1, double& a2, double& b1, double& b2) {
        const StripPoint& P = pt[static_cast<size_t>(p)];
        const StripPoint& Q = pt[static_cast<size_t>(q)];
        std::vector<double> ax{0.0}, ay{0.0}, bx{0.0}, by{0.0};
        for (int k = 1; k <= P.degree; ++k) {
            ax.push_back(pt[static_cast<size_t>(P.nbrs[k])].x);
            ay.push_back(pt[static_cast<size_t>(P.nbrs[k])].y);
        }
        for (int k = 1; k <= Q.degree; ++k) {
            bx.push_back(pt[static_cast<size_t>(Q.nbrs[k])].x);
            by.push_back(pt[static_cast<size_t>(Q.nbrs[k])].y);
        }
        ZivEndAngles(P.x, P.y, Q.x, Q.y, P.degree, ax.data(), ay.data(), Q.degree, bx.data(), by.data(), a1, a2, b1, b2);
    };
    auto blocked = [&](const StripPoint& p) { return p.degree >= 4 || (p.degree == 3 && p.angle < 240); };

    // Corner cuts between close reflex corners.
    for (double t : {10.0, 20.0, 30.0}) {
        for (bool added = true; added;) {
            added = false;
            for (int p = 1; p <= np; ++p) {
                if (!pt[static_cast<size_t>(p)].reflex || blocked(pt[static_cast<size_t>(p)])) continue;
                int best = 0;
                double bestLen = 1e20;
                for (int q = 1; q <= np; ++q) {
                    if (q == p) continue;
                    const StripPoint& Q = pt[static_cast<size_t>(q)];
                    if (blocked(Q) || Q.angle < 120) continue;
                    double L = Dist(pt[static_cast<size_t>(p)].x, pt[static_cast<size_t>(p)].y, Q.x, Q.y);
                    if (L > G) continue;
                    if (crossesSomething(p, q, Q.x, Q.y, false)) continue;
                    if (L > bestLen) continue;
                    double a[4];
                    endAngles(p, q, a[0], a[1], a[2], a[3]);
                    int ok = 0, other = -1;
                    for (int k = 0; k < 4; ++k) {
                        if (NearRight(a[k], t)) ++ok;
                        else other = k;
                    }
                    if (ok == 4 || (ok == 3 && a[other] > 90)) {
                        best = q;
                        bestLen = L;
                    }
                }
                if (!best) continue;
                StripPoint& P = pt[static_cast<size_t>(p)];
                StripPoint& Q = pt[static_cast<size_t>(best)];
                sg.push_back({P.x, P.y, Q.x, Q.y, p, best, 0});
                int s = static_cast<int>(sg.size()) - 1;
                if (P.degree < 10) {
                    ++P.degree;
                    P.segs[P.degree] = s;
                    P.nbrs[P.degree] = best;
                }
                if (Q.degree < 10) {
                    ++Q.degree;
                    Q.segs[Q.degree] = s;
                    Q.nbrs[Q.degree] = p;
                }
                added = true;
            }
        }
    }

    // Perpendicular cuts from boundary points onto the inset loops.
    std::vector<std::vector<double>> divPoints(static_cast<size_t>(N) + 1);
    for (int p = 1; p <= np; ++p) {
        const StripPoint& P = pt[static_cast<size_t>(p)];
        if (P.flag != 0) continue;
        if (!((P.degree == 2 && P.angle > 120) || (P.degree == 3 && P.angle > 240))) continue;
        int made = 0;
        for (int s = 1; s <= N; ++s) {
            const StripSeg side = sg[static_cast<size_t>(s)];
            if (side.flag == 0) continue;
            double fx, fy;
            if (ZivPerpendicularFoot(1.0, P.x, P.y, side.ax, side.ay, side.bx, side.by, fx, fy) != 1) continue;
            if (Dist(fx, fy, side.ax, side.ay) < 100) {
                fx = side.ax;
                fy = side.ay;
            } else if (Dist(fx, fy, side.bx, side.by) < 100) {
                fx = side.bx;
                fy = side.by;
            }
            double len = Dist(P.x, P.y, fx, fy);
            if (!(std::fabs(len - h) < 100)) continue;
            bool reject = false;
            for (int o = 1; o <= N && !reject; ++o) {
                const StripSeg& e = sg[static_cast<size_t>(o)];
                if (o == s || e.flag == 0) continue;
                double ix, iy;
                reject = ZivLineIntersection(0.001, P.x, P.y, fx, fy, e.ax, e.ay, e.bx, e.by, ix, iy) == 4;
            }
            for (size_t o = 1; o < sg.size() && !reject; ++o)
                reject = Near(sg[o].ax, sg[o].ay, P.x, P.y, 1.0) && Near(sg[o].bx, sg[o].by, fx, fy, 1.0);
            if (reject) continue;
            sg.push_back({P.x, P.y, fx, fy, p, 0, 0});
            divPoints[static_cast<size_t>(s)].push_back(Dist(side.ax, side.ay, fx, fy));
            ++made;
            if (P.angle < 190 || made >= 2) break;
        }
    }

    // Division of the inset sides at the cut ends and by the mesh size.
    std::vector<double> px1{0.0}, py1{0.0}, px2{0.0}, py2{0.0};
    for (int s = 1; s <= N; ++s) {
        const StripSeg& side = sg[static_cast<size_t>(s)];
        if (side.flag != 1) continue;
        double len = Dist(side.ax, side.ay, side.bx, side.by);
        std::vector<double> keys{0.0, 0.0}, kx{0.0, side.ax}, ky{0.0, side.ay};
        for (double d : divPoints[static_cast<size_t>(s)]) {
            keys.push_back(d);
            kx.push_back(side.ax + (side.bx - side.ax) * (len > 0 ? d / len : 0));
            ky.push_back(side.ay + (side.by - side.ay) * (len > 0 ? d / len : 0));
        }
        keys.push_back(len);
        kx.push_back(side.bx);
        ky.push_back(side.by);
        int nk = static_cast<int>(keys.size()) - 1;
        ZivSortByKey(0.1, nk, keys.data(), kx.data(), ky.data());
        for (int k = 1; k < nk; ++k) {
            double ax = kx[static_cast<size_t>(k)], ay = ky[static_cast<size_t>(k)];
            double bx = kx[static_cast<size_t>(k) + 1], by = ky[static_cast<size_t>(k) + 1];
            if (Dist(ax, ay, bx, by) < G) {
                px1.push_back(ax);
                py1.push_back(ay);
                px2.push_back(bx);
                py2.push_back(by);
                continue;
            }
            std::vector<double> dx, dy;
            int m = DivideSegment(1.1, h, ax, ay, bx, by, dx, dy);
            for (int i = 0; i + 1 < m; ++i) {
                px1.push_back(dx[static_cast<size_t>(i)]);
                py1.push_back(dy[static_cast<size_t>(i)]);
                px2.push_back(dx[static_cast<size_t>(i) + 1]);
                py2.push_back(dy[static_cast<size_t>(i) + 1]);
            }
        }
    }
    for (size_t s = static_cast<size_t>(N) + 1; s < sg.size(); ++s) {
        cx1.push_back(sg[s].ax);
        cy1.push_back(sg[s].ay);
        cx2.push_back(sg[s].bx);
        cy2.push_back(sg[s].by);
    }
    int pc = static_cast<int>(px1.size()) - 1;
    if (pc > 0) ChainSegmentsToRings(h, 0.1, pc, px1.data(), py1.data(), px2.data(), py2.data(), polygons);
}

}  // namespace quorvel
