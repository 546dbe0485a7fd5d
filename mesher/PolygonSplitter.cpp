// Cutting a polygon into pieces of three or four points.
#include <algorithm>
#include <cmath>
#include <vector>

#include "MeshGenUtil.h"
#include "MeshGeneration.h"
#include "MesherLinks.h"
#include "geometry/Ziv.h"

namespace quorvel {

using namespace util;

namespace {

// Cuts the first polygon of a PolyList in place, using a worklist. SplitPolygonIntoPieces takes up
// polygons of more than four points, tries MeshSmallPolygonHook first and otherwise cuts along the
// diagonal that leaves the best corners, measured with Angles. A cut polygon stays in the list
// marked as replaced, while its pieces go to the end and may be cut again. Leftovers of five or
// six points are finally cut from their largest corner. PolyList arrays are 1-based and Poly is
// 0-based, so points shift by one on the way in.
struct Poly {
    std::vector<double> x, y;  // 0-based
    bool replaced = false;
};

// Hands over predecessor, corner and successor in list order, so the points must keep the
// direction set by ZivMakeClockwise for the results to be the inside angles. Adding n before the
// modulo keeps the index from going negative: for i = 0 and n = 5 the predecessor is 4.
std::vector<double> Angles(const Poly& p) {
    int n = static_cast<int>(p.x.size());
    std::vector<double> a(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        int ip = (i + n - 1) % n, in = (i + 1) % n;
        a[static_cast<size_t>(i)] = InteriorAngle(p.x[static_cast<size_t>(ip)], p.y[static_cast<size_t>(ip)],
                                                  p.x[static_cast<size_t>(i)], p.y[static_cast<size_t>(i)],
                                                  p.x[static_cast<size_t>(in)], p.y[static_cast<size_t>(in)]);
    }
    return a;
}

}  // namespace

// An empty list returns unchanged; otherwise the list ends up holding just the pieces of its first
// polygon. A polygon of more than six points for which no cut is found goes out whole, so callers
// cannot rely on at most four points.
void GridMesher::SplitPolygonIntoPieces(double meshSize, PolyList& polys) {
    const double h = std::fabs(meshSize);
    std::vector<Poly> work;
    if (polys.count < 1) return;
    {
        int n = polys.sizes[1];
        // Slot 0 is copied along because the Ziv call works on 1-based arrays; it is dropped again
        // when the Poly is made.
        std::vector<double> x(polys.xs.begin(), polys.xs.begin() + n + 1), y(polys.ys.begin(), polys.ys.begin() + n + 1);
        ZivMakeClockwise(n, x.data(), y.data());
        work.push_back({std::vector<double>(x.begin() + 1, x.end()), std::vector<double>(y.begin() + 1, y.end())});
    }
    constexpr size_t kMaxPolygons = 4999;
    // The loop goes by index and works on a copy, since push_back may move the storage. A cut with
    // inner points can give pieces as large as their parent, so the limit on entries also bounds
    // the loop.
    for (size_t w = 0; w < work.size() && work.size() < kMaxPolygons; ++w) {
        if (work[w].x.size() <= 4) continue;
        Poly cur = work[w];
        const int n = static_cast<int>(cur.x.size());
        PolyList simple;
        std::vector<double> x1(cur.x), y1(cur.y);
        x1.insert(x1.begin(), 0.0);
        y1.insert(y1.begin(), 0.0);
        if (MeshSmallPolygonHook(2, h, n, x1.data(), y1.data(), simple) > 0) {
            work[w].replaced = true;
            int off = 0;
            for (int p = 1; p <= simple.count; ++p) {
                int m = simple.sizes[static_cast<size_t>(p)];
                if (m == 3 || m == 4)
                    work.push_back({std::vector<double>(simple.xs.begin() + off + 1, simple.xs.begin() + off + 1 + m),
                                    std::vector<double>(simple.ys.begin() + off + 1, simple.ys.begin() + off + 1 + m)});
                // Advances past skipped pieces too, so that the next piece starts at its own
                // points.
                off += m;
            }
            continue;
        }
        std::vector<double> ang = Angles(cur);
        // In a convex polygon a diagonal stays inside, so the crossing test is spent on concave
        // ones alone. The margin above 180 keeps nearly straight corners from counting as concave.
        bool concave = std::any_of(ang.begin(), ang.end(), [](double a) { return a > 181.001; });
        int bestR = -1, bestT = -1;
        double best = 0;
        for (int r = 0; r < n; ++r) {
            // Starting at r + 2 leaves out the successor and visits each pair once. For n = 5 the
            // pairs are 0-2, 0-3, 1-3, 1-4 and 2-4.
            for (int t = r + 2; t < n; ++t) {
                if (r == 0 && t == n - 1) continue;  // the predecessor of r
                double rx = cur.x[static_cast<size_t>(r)], ry = cur.y[static_cast<size_t>(r)];
                double tx = cur.x[static_cast<size_t>(t)], ty = cur.y[static_cast<size_t>(t)];
                if (concave) {
                    bool crosses = false;
                    for (int s = 0; s < n && !crosses; ++s) {
                        int s2 = (s + 1) % n;
                        double ix, iy;
                        crosses = ZivLineIntersection(1.0, rx, ry, tx, ty, cur.x[static_cast<size_t>(s)], cur.y[static_cast<size_t>(s)],
                                                      cur.x[static_cast<size_t>(s2)], cur.y[static_cast<size_t>(s2)], ix, iy) == 4;
                    }
                    if (crosses) continue;
                }
                int rp = (r + n - 1) % n, rn = (r + 1) % n, tp = (t + n - 1) % n, tn = (t + 1) % n;
                double r1 = InteriorAngle(cur.x[static_cast<size_t>(rp)], cur.y[static_cast<size_t>(rp)], rx, ry, tx, ty);
                double r2 = InteriorAngle(tx, ty, rx, ry, cur.x[static_cast<size_t>(rn)], cur.y[static_cast<size_t>(rn)]);
                double t1 = InteriorAngle(cur.x[static_cast<size_t>(tp)], cur.y[static_cast<size_t>(tp)], tx, ty, rx, ry);
                double t2 = InteriorAngle(rx, ry, tx, ty, cur.x[static_cast<size_t>(tn)], cur.y[static_cast<size_t>(tn)]);
                // The cut divides the corner at either end into two parts. A part larger than the
                // whole corner means that the cut leaves towards the outside.
                if (r1 > ang[static_cast<size_t>(r)] || r2 > ang[static_cast<size_t>(r)] || t1 > ang[static_cast<size_t>(t)] ||
                    t2 > ang[static_cast<size_t>(t)])
                    continue;
                if (Dist(rx, ry, tx, ty) > 3 * h) continue;
                double smallest = std::min({r1, r2, t1, t2});
                // Maximises the smallest of the four new angles; on a tie the pair found first
                // stays.
                if (smallest > best) {
                    best = smallest;
                    bestR = r;
                    bestT = t;
                }
            }
        }
        // Without an admissible cut the polygon stays unreplaced and passes to the last resort
        // below.
        if (bestR < 0) continue;
        std::vector<double> dx, dy;
        int m = DivideSegment(1.1, h, cur.x[static_cast<size_t>(bestR)], cur.y[static_cast<size_t>(bestR)],
                              cur.x[static_cast<size_t>(bestT)], cur.y[static_cast<size_t>(bestT)], dx, dy);
        Poly a, b;
        // Piece a follows the outline to bestR, crosses over and continues from bestT; piece b
        // takes the rest. With n = 6, bestR = 1, bestT = 4 and no inner points, a is 0, 1, 4, 5
        // and b is 1, 2, 3, 4.
        for (int i = 0; i <= bestR; ++i) {
            a.x.push_back(cur.x[static_cast<size_t>(i)]);
            a.y.push_back(cur.y[static_cast<size_t>(i)]);
        }
        // The first and last division points are the corners bestR and bestT, which are added from
        // cur, so they are skipped here.
        for (int i = 1; i + 1 < m; ++i) {
            a.x.push_back(dx[static_cast<size_t>(i)]);
            a.y.push_back(dy[static_cast<size_t>(i)]);
        }
        for (int i = bestT; i < n; ++i) {
            a.x.push_back(cur.x[static_cast<size_t>(i)]);
            a.y.push_back(cur.y[static_cast<size_t>(i)]);
        }
        for (int i = bestR; i <= bestT; ++i) {
            b.x.push_back(cur.x[static_cast<size_t>(i)]);
            b.y.push_back(cur.y[static_cast<size_t>(i)]);
        }
        // Runs backwards so that b closes from bestT to bestR and keeps the parent's direction,
        // which Angles depends on.
        for (int i = m - 2; i >= 1; --i) {
            b.x.push_back(dx[static_cast<size_t>(i)]);
            b.y.push_back(dy[static_cast<size_t>(i)]);
        }
        work[w].replaced = true;
        work.push_back(a);
        work.push_back(b);
    }
    std::vector<Poly> kept;
    for (const Poly& p : work)
        if (!p.replaced) kept.push_back(p);

    // Last resort from the largest corner.
    std::vector<Poly> out;
    for (const Poly& p : kept) {
        const int n = static_cast<int>(p.x.size());
        if (n != 5 && n != 6) {
            out.push_back(p);
            continue;
        }
        std::vector<double> ang = Angles(p);
        int P = static_cast<int>(std::max_element(ang.begin(), ang.end()) - ang.begin());
        auto pt = [&](int k, Poly& q) {
            int i = ((P + k) % n + n) % n;
            q.x.push_back(p.x[static_cast<size_t>(i)]);
            q.y.push_back(p.y[static_cast<size_t>(i)]);
        };
        auto dist = [&](int k) {
            int i = (P + k) % n;
            return Dist(p.x[static_cast<size_t>(P)], p.y[static_cast<size_t>(P)], p.x[static_cast<size_t>(i)], p.y[static_cast<size_t>(i)]);
        };
        Poly a, b;
        if (n == 5) {
            // Cuts to the nearer of the two corners not adjacent to P, leaving a triangle and a
            // quadrilateral; on a tie the corner two steps on is taken.
            if (dist(3) >= dist(2)) {
                for (int k : {0, 1, 2}) pt(k, a);
                for (int k : {0, 2, 3, 4}) pt(k, b);
            } else {
                for (int k : {0, 1, 2, 3}) pt(k, a);
                for (int k : {0, 3, 4}) pt(k, b);
            }
        } else {
            // Joining P to the opposite corner, three steps on, gives two quadrilaterals.
            for (int k : {0, 1, 2, 3}) pt(k, a);
            for (int k : {0, 3, 4, 5}) pt(k, b);
        }
        out.push_back(a);
        out.push_back(b);
    }
    polys.Clear();
    for (const Poly& p : out) polys.AppendVec(p.x, p.y);
}

}  // namespace quorvel
