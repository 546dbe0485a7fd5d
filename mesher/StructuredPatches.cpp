// Division of region boundaries by the mesh size, and structured quadrilateral patches.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "MeshGenUtil.h"
#include "MeshGeneration.h"

namespace quorvel {

using namespace util;

namespace {

// Flat index of point k on a side. Sides and points both count from 1, so arrays for four sides
// need S(5, 0) entries, and a side must hold fewer than kSideStride points.
size_t S(int side, int k) { return static_cast<size_t>(side) * kSideStride + static_cast<size_t>(k); }

struct Pt {
    double x, y;
    bool fixed;
};

// Per loop point: its node, and whether its side (to the next point) lies on another loop too.
void LoopSides(const PolyList& loops, std::vector<double>& px, std::vector<double>& py, std::vector<char>& shared) {
    NodeMerger nodes(1.0);
    const int total = loops.PointCount();
    std::vector<int> node(static_cast<size_t>(total) + 1, 0);
    for (int i = 1; i <= total; ++i) node[static_cast<size_t>(i)] = nodes.Add(loops.xs[static_cast<size_t>(i)], loops.ys[static_cast<size_t>(i)]);
    px.assign(static_cast<size_t>(total) + 1, 0.0);
    py.assign(px.size(), 0.0);
    for (int i = 1; i <= total; ++i) {
        // Takes the node's coordinates in place of the loop's own, so that loops meeting at a node
        // meet in exactly the same point.
        px[static_cast<size_t>(i)] = nodes.X()[static_cast<size_t>(node[static_cast<size_t>(i)])];
        py[static_cast<size_t>(i)] = nodes.Y()[static_cast<size_t>(node[static_cast<size_t>(i)])];
    }
    std::map<std::pair<int, int>, int> sideCount;
    std::vector<std::pair<int, int>> ends(static_cast<size_t>(total) + 1);
    int off = 0;
    for (int l = 1; l <= loops.count; ++l) {
        int n = loops.sizes[static_cast<size_t>(l)];
        for (int k = 1; k <= n; ++k) {
            int a = node[static_cast<size_t>(off + k)], b = node[static_cast<size_t>(off + (k == n ? 1 : k + 1))];
            // Ordering the two nodes makes the key independent of direction; neighbouring loops
            // usually run along a common side in opposite senses.
            std::pair<int, int> key = std::minmax(a, b);
            ends[static_cast<size_t>(off + k)] = key;
            // A side whose ends fall on one node is not counted, so it ends up as not shared.
            if (a != b) ++sideCount[key];
        }
        off += n;
    }
    shared.assign(static_cast<size_t>(total) + 1, 0);
    for (int i = 1; i <= total; ++i) shared[static_cast<size_t>(i)] = sideCount[ends[static_cast<size_t>(i)]] > 1;
}

void Divided(double h, double ax, double ay, double bx, double by, std::vector<Pt>& out, bool fixed) {
    std::vector<double> dx, dy;
    int m = GridMesher::DivideSegment(1.1, h, ax, ay, bx, by, dx, dy);
    // The last point is left out because the next side starts with it. A side divided into points
    // 0, 1, 2, 3 adds only 0, 1 and 2, and a closed loop gets no corner twice.
    for (int i = 0; i + 1 < m; ++i) out.push_back({dx[static_cast<size_t>(i)], dy[static_cast<size_t>(i)], fixed});
}

double Angle(const std::vector<Pt>& p, size_t i) {
    // Neighbours wrap round the loop. Adding n before taking 1 away keeps the unsigned index from
    // running below zero at i = 0.
    size_t n = p.size(), ip = (i + n - 1) % n, in = (i + 1) % n;
    return InteriorAngle(p[ip].x, p[ip].y, p[i].x, p[i].y, p[in].x, p[in].y);
}

}  // namespace

// Gives side b as many points as side a, spaced along b's own course in the proportions of a. Both
// sides need at least two points. With a at 0, 1, 2, 3 and b holding only 0 and 3, b becomes 0, 1,
// 2, 3.
void GridMesher::MatchOppositeSide(int a, int b, int* counts, double* sideX, double* sideY) {
    const int na = counts[a], nb = counts[b];
    std::vector<double> ax, ay, bx, by;
    // The sides run round the patch, so a is read backwards to go the same way as b.
    for (int k = na; k >= 1; --k) {
        ax.push_back(sideX[S(a, k)]);
        ay.push_back(sideY[S(a, k)]);
    }
    for (int k = 1; k <= nb; ++k) {
        bx.push_back(sideX[S(b, k)]);
        by.push_back(sideY[S(b, k)]);
    }
    std::vector<int> map(static_cast<size_t>(nb));
    for (int i = 0; i < nb; ++i) {
        int best = 0;
        double bd = 1e300;
        for (int j = 0; j < na; ++j) {
            double d = Dist(bx[static_cast<size_t>(i)], by[static_cast<size_t>(i)], ax[static_cast<size_t>(j)], ay[static_cast<size_t>(j)]);
            if (d < bd) {
                bd = d;
                best = j;
            }
        }
        map[static_cast<size_t>(i)] = best;
    }
    // The ends are tied to each other whatever the nearest-point search found, so the whole of a
    // is spread over the whole of b.
    map[0] = 0;
    map[static_cast<size_t>(nb) - 1] = na - 1;
    std::vector<double> nx(static_cast<size_t>(na)), ny(static_cast<size_t>(na));
    for (int i = 0; i + 1 < nb; ++i) {
        int j = map[static_cast<size_t>(i)], k = map[static_cast<size_t>(i) + 1];
        double span = Dist(ax[static_cast<size_t>(j)], ay[static_cast<size_t>(j)], ax[static_cast<size_t>(k)], ay[static_cast<size_t>(k)]);
        // The map begins at 0 and ends at na - 1, so some rising step passes over every m below na
        // - 1 and no entry is left unset, even if the map falls back in between. A falling or
        // level step adds nothing.
        for (int m = j; m < k; ++m) {
            // The share of the chord from j to k that point m has covered; a zero chord puts the
            // point at the start of b's piece.
            double f = span > 0 ? Dist(ax[static_cast<size_t>(m)], ay[static_cast<size_t>(m)], ax[static_cast<size_t>(j)], ay[static_cast<size_t>(j)]) / span : 0;
            nx[static_cast<size_t>(m)] = bx[static_cast<size_t>(i)] + (bx[static_cast<size_t>(i) + 1] - bx[static_cast<size_t>(i)]) * f;
            ny[static_cast<size_t>(m)] = by[static_cast<size_t>(i)] + (by[static_cast<size_t>(i) + 1] - by[static_cast<size_t>(i)]) * f;
        }
    }
    double endX = bx.back(), endY = by.back();
    for (int m = 0; m + 1 < na; ++m) {
        sideX[S(b, m + 1)] = nx[static_cast<size_t>(m)];
        sideY[S(b, m + 1)] = ny[static_cast<size_t>(m)];
    }
    // The last point is copied, not interpolated, so b's closing corner does not move.
    sideX[S(b, na)] = endX;
    sideY[S(b, na)] = endY;
    counts[b] = na;
}

// Replaces the faces by loops divided to the mesh size h. Plain loops have their sides divided one
// by one. A rectangle with a side of its own gets one pair of opposite sides matched instead where
// possible, which MeshFourSidedPatch needs for equal counts. The sign of h is ignored.
void GridMesher::DiscretiseRegionBoundaries(double h, PolyList& faces, int fixedCount, const double* fixedX,
                                            const double* fixedY) {
    auto holdsFixedPoint = [&](const double* sx, const double* sy, int side, int count) {
        // The end points are skipped: they are corners of the loop, not points that fall inside a
        // side.
        for (int k = 2; k < count; ++k)
            for (int f = 1; f <= fixedCount; ++f)
                if (std::fabs(sx[S(side, k)] - fixedX[f]) < 1.0 && std::fabs(sy[S(side, k)] - fixedY[f]) < 1.0) return true;
        return false;
    };
    h = std::fabs(h);
    std::vector<double> px, py;
    std::vector<char> shared;
    LoopSides(faces, px, py, shared);
    PolyList out;
    int off = 0;
    for (int l = 1; l <= faces.count; ++l) {
        const int n = faces.sizes[static_cast<size_t>(l)];
        std::vector<Pt> loop;
        for (int i = 1; i <= n; ++i) loop.push_back({px[static_cast<size_t>(off + i)], py[static_cast<size_t>(off + i)], false});
        bool anyFree = false;
        for (int i = 1; i <= n; ++i) anyFree = anyFree || !shared[static_cast<size_t>(off + i)];
        bool rectangle = false;
        // Only a loop of this kind with more than four points and at least one side no other loop
        // uses is tried as a rectangle.
        if (faces.kinds[static_cast<size_t>(l)] == 10001 && anyFree && n > 4) {
            int right = 0, straight = 0;
            for (size_t i = 0; i < loop.size(); ++i) {
                double a = Angle(loop, i);
                if (std::fabs(a - 180) < 10) ++straight;
                else if (std::fabs(a - 90) < 10) ++right;
            }
            // Four angles within 10 degrees of 90, and the rest within 10 degrees of 180. An L
            // shape fails, as its inner corner is neither.
            rectangle = right == 4 && straight == n - 4;
        }
        std::vector<Pt> pts;
        if (rectangle) {
            for (int i = 0; i < n; ++i) {
                const Pt& a = loop[static_cast<size_t>(i)];
                const Pt& b = loop[static_cast<size_t>((i + 1) % n)];
                // Shared sides are divided by size alone. Unshared ones add just their start,
                // flagged fixed, which here marks a side that may still be re-spaced.
                if (shared[static_cast<size_t>(off + i + 1)]) Divided(h, a.x, a.y, b.x, b.y, pts, false);
                else pts.push_back({a.x, a.y, true});
            }
            std::vector<size_t> corners;
            // The corners are sought again because dividing the shared sides has changed the
            // indices.
            for (size_t i = 0; i < pts.size(); ++i)
                if (std::fabs(Angle(pts, i) - 180) > 10) corners.push_back(i);
            if (corners.size() == 4) {
                int counts[5] = {};
                std::vector<double> sx(S(5, 0)), sy(S(5, 0));
                bool fixedSide[5] = {};
                for (int s = 1; s <= 4; ++s) {
                    size_t from = corners[static_cast<size_t>(s - 1)], to = corners[static_cast<size_t>(s % 4)];
                    int k = 0;
                    bool fixedAll = true;
                    // Walks from corner to corner, wrapping past the end of the loop. The closing
                    // corner is added after the walk, so neighbouring sides both hold it.
                    for (size_t i = from; i != to; i = (i + 1) % pts.size()) {
                        ++k;
                        sx[S(s, k)] = pts[i].x;
                        sy[S(s, k)] = pts[i].y;
                        // A single point from a shared side clears the flag for the whole side, so
                        // re-spacing cannot move points that another loop has too.
                        fixedAll = fixedAll && pts[i].fixed;
                    }
                    ++k;
                    sx[S(s, k)] = pts[to].x;
                    sy[S(s, k)] = pts[to].y;
                    counts[s] = k;
                    fixedSide[s] = fixedAll;
                }
                // A side through a column or a line end keeps its points: re-spacing would move them off it.
                for (int s = 1; s <= 4; ++s)
                    if (fixedSide[s] && holdsFixedPoint(sx.data(), sy.data(), s, counts[s])) fixedSide[s] = false;
                // The first pair that fits is taken, so at most one side is re-spaced per loop.
                // The model side needs more than its two corners. If side 1 has 5 points and side
                // 3 is free with 2, side 3 gets 5.
                if (counts[1] > 2 && fixedSide[3]) MatchOppositeSide(1, 3, counts, sx.data(), sy.data());
                else if (counts[3] > 2 && fixedSide[1]) MatchOppositeSide(3, 1, counts, sx.data(), sy.data());
                else if (counts[2] > 2 && fixedSide[4]) MatchOppositeSide(2, 4, counts, sx.data(), sy.data());
                else if (counts[4] > 2 && fixedSide[2]) MatchOppositeSide(4, 2, counts, sx.data(), sy.data());
                pts.clear();
                for (int s = 1; s <= 4; ++s)
                    for (int k = 1; k < counts[s]; ++k) pts.push_back({sx[S(s, k)], sy[S(s, k)], false});
            }
        } else {
            for (int i = 0; i < n; ++i) {
                const Pt& a = loop[static_cast<size_t>(i)];
                const Pt& b = loop[static_cast<size_t>((i + 1) % n)];
                Divided(h, a.x, a.y, b.x, b.y, pts, false);
            }
        }
        std::vector<double> fx, fy;
        for (size_t i = 0; i < pts.size(); ++i) {
            const Pt& a = pts[i];
            const Pt& b = pts[(i + 1) % pts.size()];
            // Divides what is still too long, such as free sides left whole above. With h = 500 a
            // gap of 700 is divided and one of 600 is kept. The 1.2 leaves slightly long steps of
            // a matched side as they are.
            if (Dist(a.x, a.y, b.x, b.y) > 1.2 * h) {
                std::vector<Pt> d;
                Divided(h, a.x, a.y, b.x, b.y, d, false);
                for (const Pt& p : d) {
                    fx.push_back(p.x);
                    fy.push_back(p.y);
                }
            } else {
                fx.push_back(a.x);
                fy.push_back(a.y);
            }
        }
        out.AppendVec(fx, fy, faces.kinds[static_cast<size_t>(l)], faces.flags[static_cast<size_t>(l)]);
        // Advances by the old size, since px, py and shared are indexed by the points as they came
        // in. For the same reason faces is replaced only after the loop.
        off += n;
    }
    faces = out;
}

// Fills a patch with quadrilaterals from its four divided sides, which follow one another round
// it. Opposite sides must have equal counts of at least 2; otherwise the result is 0 and elements
// is left empty. Sides of 5 and 4 points give 4 by 3, that is 12 elements.
int GridMesher::MeshFourSidedPatch(const int* counts, const double* sideX, const double* sideY, PolyList& elements) {
    elements.Clear();
    const int n1 = counts[1], n2 = counts[2];
    if (n1 < 2 || n2 < 2 || counts[3] != n1 || counts[4] != n2) return 0;
    std::vector<double> bx(static_cast<size_t>(n1)), by(bx.size()), tx(bx.size()), ty(bx.size());
    for (int l = 0; l < n1; ++l) {
        bx[static_cast<size_t>(l)] = sideX[S(1, l + 1)];
        by[static_cast<size_t>(l)] = sideY[S(1, l + 1)];
        // Sides 3 and 4 are read backwards, so that bottom and top both run from left to right,
        // and left and right both run from bottom to top.
        tx[static_cast<size_t>(l)] = sideX[S(3, n1 - l)];
        ty[static_cast<size_t>(l)] = sideY[S(3, n1 - l)];
    }
    std::vector<double> lx(static_cast<size_t>(n2)), ly(lx.size()), rx(lx.size()), ry(lx.size());
    for (int i = 0; i < n2; ++i) {
        lx[static_cast<size_t>(i)] = sideX[S(4, n2 - i)];
        ly[static_cast<size_t>(i)] = sideY[S(4, n2 - i)];
        rx[static_cast<size_t>(i)] = sideX[S(2, i + 1)];
        ry[static_cast<size_t>(i)] = sideY[S(2, i + 1)];
    }
    auto cumulative = [n1](const std::vector<double>& x, const std::vector<double>& y) {
        std::vector<double> s(static_cast<size_t>(n1), 0.0);
        for (int l = 1; l < n1; ++l)
            s[static_cast<size_t>(l)] = s[static_cast<size_t>(l) - 1] +
                                       Dist(x[static_cast<size_t>(l) - 1], y[static_cast<size_t>(l) - 1], x[static_cast<size_t>(l)], y[static_cast<size_t>(l)]);
        return s;
    };
    std::vector<double> s1 = cumulative(bx, by), s3 = cumulative(tx, ty);
    std::vector<double> gx(static_cast<size_t>(n1 * n2)), gy(gx.size());
    auto G = [n1](int i, int l) { return static_cast<size_t>(i * n1 + l); };
    // The first and last rows are the given sides unchanged, so neighbouring patches still fit.
    // The blending below covers only the rows between, of which there are none when n2 is 2.
    for (int l = 0; l < n1; ++l) {
        gx[G(0, l)] = bx[static_cast<size_t>(l)];
        gy[G(0, l)] = by[static_cast<size_t>(l)];
        gx[G(n2 - 1, l)] = tx[static_cast<size_t>(l)];
        gy[G(n2 - 1, l)] = ty[static_cast<size_t>(l)];
    }
    for (int i = 1; i + 1 < n2; ++i) {
        double Lx = lx[static_cast<size_t>(i)], Ly = ly[static_cast<size_t>(i)];
        double Rx = rx[static_cast<size_t>(i)], Ry = ry[static_cast<size_t>(i)];
        // Moves a copy of the bottom or top curve so that it starts at the left point of this row.
        // The miss at its far end is spread along the curve by the length covered, so that it ends
        // at the right point. Row ends therefore land on sides 4 and 2.
        auto copyAt = [&](const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& s, int l,
                          double& ox, double& oy) {
            double endX = x.back() - x.front() + Lx, endY = y.back() - y.front() + Ly;
            double f = s.back() > 0 ? s[static_cast<size_t>(l)] / s.back() : 0;
            ox = x[static_cast<size_t>(l)] - x.front() + Lx + (Rx - endX) * f;
            oy = y[static_cast<size_t>(l)] - y.front() + Ly + (Ry - endY) * f;
        };
        // The nearer curve weighs more: with n2 = 5, row 1 takes 3/4 of the bottom copy and 1/4 of
        // the top copy.
        double wb = static_cast<double>(n2 - 1 - i) / (n2 - 1), wt = static_cast<double>(i) / (n2 - 1);
        for (int l = 0; l < n1; ++l) {
            double ax, ay, cx, cy;
            copyAt(bx, by, s1, l, ax, ay);
            copyAt(tx, ty, s3, l, cx, cy);
            gx[G(i, l)] = ax * wb + cx * wt;
            gy[G(i, l)] = ay * wb + cy * wt;
        }
    }
    for (int i = 0; i + 1 < n2; ++i)
        for (int l = 0; l + 1 < n1; ++l) {
            // Goes up first and then across, so the elements turn in the opposite sense to the
            // sides.
            std::vector<double> qx{gx[G(i, l)], gx[G(i + 1, l)], gx[G(i + 1, l + 1)], gx[G(i, l + 1)]};
            std::vector<double> qy{gy[G(i, l)], gy[G(i + 1, l)], gy[G(i + 1, l + 1)], gy[G(i, l + 1)]};
            elements.AppendVec(qx, qy);
        }
    return elements.count;
}

}  // namespace quorvel
