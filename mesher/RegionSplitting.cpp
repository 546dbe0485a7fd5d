// Cutting a region into simpler pieces along straight lines between its reflex corners.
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

// Links per node row; with slot 0 unused, a node holds at most nine.
constexpr int kSlots = 10;

// A possible end node for a cut, with the largest and the summed deviation of its four end angles
// and the cut's length.
struct Candidate {
    int node;
    double maxDev, sumDev, length;
};

// Distance in degrees to the nearest of 90, 180 and 270: 100 gives 10, 135 gives 45 and 0 gives
// 90.
double Deviation(double a) {
    double d90 = std::fabs(a - 90), d180 = std::fabs(a - 180), d270 = std::fabs(a - 270);
    return std::min({d90, d180, d270});
}

}  // namespace

// Cuts the face from its reflex corners to other nodes, divides the cuts at about h, and rebuilds
// the faces from sides and cuts together. The first loop of faceIn is the outer one and the others
// are holes. Returns the number of rings in pieces, holes included, or 0 with pieces empty when
// there is no reflex corner or no cut was possible.
int GridMesher::SplitRegionsAtReflexCorners(const PolyList& faceIn, double h, int ringSize, const double* ringX,
                                            const double* ringY, PolyList& pieces) {
    (void)ringSize;
    (void)ringX;
    (void)ringY;
    pieces.Clear();
    h = std::fabs(h);
    PolyList face = faceIn;
    // Holes reversed, each keeping its first point.
    for (int l = 2; l <= face.count; ++l) {
        // Swapping the direction of a hole swaps the neighbours before and after each corner, so
        // InteriorAngle measures the other side of it. Points 1, 2, 3, 4 become 1, 4, 3, 2.
        int off = face.Offset(l), n = face.sizes[static_cast<size_t>(l)];
        std::reverse(face.xs.begin() + off + 2, face.xs.begin() + off + n + 1);
        std::reverse(face.ys.begin() + off + 2, face.ys.begin() + off + n + 1);
    }
    // Sides and reflex corners.
    std::vector<double> sx1{0.0}, sy1{0.0}, sx2{0.0}, sy2{0.0};
    std::vector<double> fx, fy;  // flagged corners
    for (int l = 1; l <= face.count; ++l) {
        int off = face.Offset(l), n = face.sizes[static_cast<size_t>(l)];
        // The index wraps round the loop: 0 gives the last point and n + 1 the first.
        auto X = [&](int i) { return face.xs[static_cast<size_t>(off + ((i - 1 + n) % n) + 1)]; };
        auto Y = [&](int i) { return face.ys[static_cast<size_t>(off + ((i - 1 + n) % n) + 1)]; };
        for (int i = 1; i <= n; ++i) {
            double a = InteriorAngle(X(i - 1), Y(i - 1), X(i), Y(i), X(i + 1), Y(i + 1));
            double l1 = Dist(X(i - 1), Y(i - 1), X(i), Y(i)), l2 = Dist(X(i), Y(i), X(i + 1), Y(i + 1));
            bool reflex = a > 190 || a == 0;
            // A slight bend between nearly equal sides is not a corner: 195 degrees between sides
            // of 500 and 505 is passed over, between 500 and 900 it counts.
            if (a > 190 && a < 200 && std::fabs(l1 - l2) < 10) reflex = false;
            if (reflex) {
                fx.push_back(X(i));
                fy.push_back(Y(i));
            }
            sx1.push_back(X(i));
            sy1.push_back(Y(i));
            sx2.push_back(X(i + 1));
            sy2.push_back(Y(i + 1));
        }
    }
    if (fx.empty()) return 0;
    int segCount = static_cast<int>(sx1.size()) - 1;

    // Node graph of the sides (rows of ten, slot 0 unused), with room for the cut points.
    double diag = 0;
    {
        auto bx = std::minmax_element(sx1.begin() + 1, sx1.end());
        auto by = std::minmax_element(sy1.begin() + 1, sy1.end());
        diag = Dist(*bx.first, *by.first, *bx.second, *by.second);
    }
    // Estimates the nodes one cut adds, since no cut is longer than the diagonal: 14142 with h =
    // 500 gives 28 + 4 = 32. The capacity below allows two cuts per flagged corner, one for each
    // pass. The x and y arrays do not grow later, so the check before a node is added has to stay.
    const int perCut = static_cast<int>(diag / std::max(h, 1.0)) + 4;
    const int nodeCap = 2 * segCount + 2 * static_cast<int>(fx.size()) * perCut + 64;
    int nodes = 0;
    std::vector<double> x(static_cast<size_t>(nodeCap) + 1), y(x.size());
    std::vector<int> degree(x.size(), 0), rowsZ(x.size() * kSlots, 0), farZ(rowsZ.size(), 0);
    std::vector<int> segStart(static_cast<size_t>(segCount) + 1), segEnd(segStart.size());
    ZivSegmentNodes2(1.0, segCount, sx1.data(), sy1.data(), sx2.data(), sy2.data(), nodes, x.data(), y.data(), segStart.data(),
                     segEnd.data(), degree.data(), rowsZ.data(), farZ.data());
    std::vector<int> rows(rowsZ.size(), 0), nbrs(rowsZ.size(), 0);
    for (int i = 1; i <= nodes; ++i) {
        // Entries move up by one to free slot 0, which leaves room for nine; further links are
        // ignored.
        degree[static_cast<size_t>(i)] = std::min(degree[static_cast<size_t>(i)], kSlots - 1);
        for (int k = 1; k <= degree[static_cast<size_t>(i)]; ++k) {
            rows[static_cast<size_t>(i) * kSlots + static_cast<size_t>(k)] = rowsZ[static_cast<size_t>(i) * kSlots + static_cast<size_t>(k) - 1];
            nbrs[static_cast<size_t>(i) * kSlots + static_cast<size_t>(k)] = farZ[static_cast<size_t>(i) * kSlots + static_cast<size_t>(k) - 1];
        }
    }
    std::vector<int> flag(x.size(), 0), kind(static_cast<size_t>(segCount) + 1, 1);
    // The node index may have merged points, so a corner is matched to the first node within 1.0
    // instead of by position in the list.
    for (size_t c = 0; c < fx.size(); ++c)
        for (int i = 1; i <= nodes; ++i)
            if (Near(x[static_cast<size_t>(i)], y[static_cast<size_t>(i)], fx[c], fy[c], 1.0)) {
                flag[static_cast<size_t>(i)] = 1;
                break;
            }
    std::vector<double> box(static_cast<size_t>(segCount + 1) * 4);
    // Fills the four box values of segment s, growing the array when a cut adds segments. The
    // segment's ends and their coordinates must be set beforehand.
    auto boxOf = [&](int s) {
        if (box.size() < static_cast<size_t>(s + 1) * 4) box.resize(static_cast<size_t>(s + 1) * 4);
        SegmentBounds(x.data(), y.data(), segStart.data(), segEnd.data(), s, box[static_cast<size_t>(4 * s)],
                      box[static_cast<size_t>(4 * s + 1)], box[static_cast<size_t>(4 * s + 2)], box[static_cast<size_t>(4 * s + 3)]);
    };
    for (int s = 1; s <= segCount; ++s) boxOf(s);
    int segCapacity = segCount + 1;
    LineGraph view;
    // Takes the pointers afresh, because adding segments can move the storage of the segment, kind
    // and box arrays. An old view would then point to freed memory, so this comes before each use
    // of the view.
    auto refreshView = [&]() {
        view.nodeCount = &nodes;
        view.x = x.data();
        view.y = y.data();
        view.degree = degree.data();
        view.nodeSegments = rows.data();
        view.nodeNeighbours = nbrs.data();
        view.segmentCount = &segCount;
        view.segStart = segStart.data();
        view.segEnd = segEnd.data();
        view.segBox = box.data();
        view.segKind = kind.data();
        view.nodeCapacity = nodeCap + 1;
        view.segmentCapacity = segCapacity;
    };
    std::vector<int> regionSizes{0};
    for (int l = 1; l <= face.count; ++l) regionSizes.push_back(face.sizes[static_cast<size_t>(l)]);
    auto inRegion = [&](double px, double py) {
        return ZivPointInRegion(px, py, face.count, regionSizes.data(), face.xs.data(), face.ys.data(), 0.01) != 0;
    };
    // Records segment s and its far node m at node n. When the row is full the link is left out,
    // though the segment itself remains in the list.
    auto register_ = [&](int n, int s, int m) {
        if (degree[static_cast<size_t>(n)] >= kSlots - 1) return;
        int d = ++degree[static_cast<size_t>(n)];
        rows[static_cast<size_t>(n) * kSlots + static_cast<size_t>(d)] = s;
        nbrs[static_cast<size_t>(n) * kSlots + static_cast<size_t>(d)] = m;
    };

    // Cuts start only at nodes present before cutting. Nodes made by a cut can still serve as end
    // points in the second pass.
    const int startNodes = nodes;
    bool cut = false;
    // The first pass joins flagged corners only and asks for end angles above 80; the second
    // accepts any node and angles above 60. An end angle of 75 thus fails at first and can pass
    // later.
    for (double K : {80.0, 60.0}) {
        const bool firstPass = K == 80.0;
        for (int m = 1; m <= startNodes; ++m) {
            if (flag[static_cast<size_t>(m)] == 0) continue;
            std::vector<Candidate> cand;
            for (int p = 1; p <= nodes && cand.size() < 500; ++p) {
                if (p == m || (firstPass && flag[static_cast<size_t>(p)] != 1)) continue;
                // A cut along a side of m is no cut (the end angles leave the side itself out).
                bool neighbour = false;
                for (int k = 1; k <= degree[static_cast<size_t>(m)] && !neighbour; ++k)
                    neighbour = nbrs[static_cast<size_t>(m) * kSlots + static_cast<size_t>(k)] == p;
                if (neighbour) continue;
                std::vector<double> mx{0.0}, my{0.0}, px{0.0}, py{0.0};
                for (int k = 1; k <= degree[static_cast<size_t>(m)]; ++k) {
                    mx.push_back(x[static_cast<size_t>(nbrs[static_cast<size_t>(m) * kSlots + static_cast<size_t>(k)])]);
                    my.push_back(y[static_cast<size_t>(nbrs[static_cast<size_t>(m) * kSlots + static_cast<size_t>(k)])]);
                }
                for (int k = 1; k <= degree[static_cast<size_t>(p)]; ++k) {
                    px.push_back(x[static_cast<size_t>(nbrs[static_cast<size_t>(p) * kSlots + static_cast<size_t>(k)])]);
                    py.push_back(y[static_cast<size_t>(nbrs[static_cast<size_t>(p) * kSlots + static_cast<size_t>(k)])]);
                }
                double a1, a2, a3, a4;
                ZivEndAngles(x[static_cast<size_t>(m)], y[static_cast<size_t>(m)], x[static_cast<size_t>(p)], y[static_cast<size_t>(p)],
                             degree[static_cast<size_t>(m)], mx.data(), my.data(), degree[static_cast<size_t>(p)], px.data(), py.data(),
                             a1, a2, a3, a4);
                if (!(a1 > K && a2 > K && a3 > K && a4 > K)) continue;
                if (a1 + a2 < 190 && a3 + a4 < 190) break;
                if (SegmentCrossesAny(m, p, x.data(), y.data(), segCount, segStart.data(), segEnd.data(), box.data(), box.data() + 1,
                                      box.data() + 2, box.data() + 3, 4))
                    continue;
                const double L = Dist(x[static_cast<size_t>(m)], y[static_cast<size_t>(m)], x[static_cast<size_t>(p)], y[static_cast<size_t>(p)]);
                // Clearance that the cut has to keep from other nodes and segments. It is limited
                // by length so that short cuts are not rejected outright: with h = 500, a cut of
                // 900 gets 300 and one of 3000 gets 600.
                const double t = std::min(L / 3, 1.2 * h);
                refreshView();
                if (ConnectionPassesNearNodeHook(view, m, p, x[static_cast<size_t>(m)], y[static_cast<size_t>(m)], x[static_cast<size_t>(p)],
                                                 y[static_cast<size_t>(p)], 0, 0, t) == 1)
                    continue;
                if (MidpointNearSegment(m, p, x.data(), y.data(), segCount, segStart.data(), segEnd.data(), t) == 1) continue;
                // Crossings are already ruled out, so the midpoint can speak for the whole cut;
                // this rejects cuts through a hole or outside the outline.
                if (!inRegion((x[static_cast<size_t>(m)] + x[static_cast<size_t>(p)]) / 2, (y[static_cast<size_t>(m)] + y[static_cast<size_t>(p)]) / 2))
                    continue;
                const double d[4] = {Deviation(a1), Deviation(a2), Deviation(a3), Deviation(a4)};
                cand.push_back({p, std::max({d[0], d[1], d[2], d[3]}), d[0] + d[1] + d[2] + d[3], L});
            }
            if (cand.empty()) continue;
            // A has the smallest worst deviation, B the smallest sum and C the shortest length; on
            // a tie the earlier candidate stays.
            size_t A = 0, B = 0, C = 0;
            for (size_t i = 1; i < cand.size(); ++i) {
                if (cand[i].maxDev < cand[A].maxDev) A = i;
                if (cand[i].sumDev < cand[B].sumDev) B = i;
                if (cand[i].length < cand[C].length) C = i;
            }
            const double lc = cand[C].length, la = cand[A].length, lb = cand[B].length, da = cand[A].maxDev;
            // B is the normal choice. C replaces it when shorter than h, or when far shorter than
            // both others while A's worst deviation is small. With h = 500, lengths 900 for C and
            // 3000 for A and B, and da = 8, C wins since 900 < 1000; with da = 12 it stays B.
            const Candidate& chosen =
                ((lc < la / 3 && lc < lb / 3 && da < 10) || (lc < la / 2 && lc < lb / 2 && da < 5) || lc < h) ? cand[C] : cand[B];
            const int far = chosen.node;
            // The value 2 takes the node out of the first pass as a target, but being nonzero it
            // still lets the node start a cut of its own.
            flag[static_cast<size_t>(far)] = 2;
            std::vector<double> dx, dy;
            int pts = DivideSegment(1.1, h, x[static_cast<size_t>(m)], y[static_cast<size_t>(m)], x[static_cast<size_t>(far)],
                                    y[static_cast<size_t>(far)], dx, dy);
            int prev = m;
            // Entry 0 is the start m and the last entry stands for the far node, so only those
            // between become new nodes. With pts = 4 there are two new nodes and three segments.
            for (int i = 1; i < pts; ++i) {
                int next = far;
                if (i < pts - 1) {
                    if (nodes + 1 > nodeCap) break;
                    next = ++nodes;
                    x[static_cast<size_t>(next)] = dx[static_cast<size_t>(i)];
                    y[static_cast<size_t>(next)] = dy[static_cast<size_t>(i)];
                    degree[static_cast<size_t>(next)] = 0;
                }
                const int s = ++segCount;
                segStart.push_back(prev);
                segEnd.push_back(next);
                kind.push_back(7);
                segCapacity = segCount + 1;
                boxOf(s);
                // Linked at both ends, so that later candidates see the cut in their angle and
                // neighbour tests.
                register_(prev, s, next);
                register_(next, s, prev);
                prev = next;
            }
            cut = true;
        }
    }
    if (!cut) return 0;

    // Faces of all sides and cuts; those inside the region are the pieces.
    std::vector<double> px1{0.0}, py1{0.0}, px2{0.0}, py2{0.0};
    for (int s = 1; s <= segCount; ++s) {
        px1.push_back(x[static_cast<size_t>(segStart[static_cast<size_t>(s)])]);
        py1.push_back(y[static_cast<size_t>(segStart[static_cast<size_t>(s)])]);
        px2.push_back(x[static_cast<size_t>(segEnd[static_cast<size_t>(s)])]);
        py2.push_back(y[static_cast<size_t>(segEnd[static_cast<size_t>(s)])]);
    }
    // A segment has two sides and so borders at most two rings; four points per segment leave room
    // beyond that.
    const int ringCap = segCount + 16, pointCap = 4 * segCount + 64;
    int rc = 0;
    std::vector<int> rs(static_cast<size_t>(ringCap) + 1), rk(rs.size(), kZivRingPlain);
    std::vector<double> rx(static_cast<size_t>(pointCap) + 1), ry(rx.size());
    ZivBuildFaces(1.0, segCount, px1.data(), py1.data(), px2.data(), py2.data(), rc, rs.data(), rx.data(), ry.data(), ringCap,
                  pointCap);
    ZivTidyRings(rc, rs.data(), rk.data(), rx.data(), ry.data());
    PolyList arranged;
    {
        int off = 0;
        for (int r = 1; r <= rc; ++r) {
            arranged.Append(rs[static_cast<size_t>(r)], &rx[static_cast<size_t>(off)], &ry[static_cast<size_t>(off)], rk[static_cast<size_t>(r)]);
            off += rs[static_cast<size_t>(r)];
        }
    }
    for (int r = 1; r <= arranged.count; ++r) {
        if (arranged.kinds[static_cast<size_t>(r)] == kZivRingHole) continue;
        // Holes follow the ring they belong to, so the run up to last is one face, and its
        // interior point is sought with the holes taken into account.
        int last = r;
        while (last + 1 <= arranged.count && arranged.kinds[static_cast<size_t>(last) + 1] == kZivRingHole) ++last;
        std::vector<int> sz{0};
        std::vector<double> gx{0.0}, gy{0.0};
        for (int q = r; q <= last; ++q) {
            int off = arranged.Offset(q), n = arranged.sizes[static_cast<size_t>(q)];
            sz.push_back(n);
            gx.insert(gx.end(), arranged.xs.begin() + off + 1, arranged.xs.begin() + off + n + 1);
            gy.insert(gy.end(), arranged.ys.begin() + off + 1, arranged.ys.begin() + off + n + 1);
        }
        double ix, iy;
        // Building faces also yields those that fill a hole of the region. Their interior point is
        // not in the region, so the whole group is skipped.
        if (!ZivInteriorPoint(1.0, static_cast<int>(sz.size()) - 1, sz.data(), gx.data(), gy.data(), ix, iy) || !inRegion(ix, iy)) {
            r = last;
            continue;
        }
        // The outer ring goes first with its holes behind it, so a reader of pieces can group them
        // by kind in the same way.
        for (int q = r; q <= last; ++q) {
            int off = arranged.Offset(q);
            pieces.Append(arranged.sizes[static_cast<size_t>(q)], &arranged.xs[static_cast<size_t>(off)], &arranged.ys[static_cast<size_t>(off)],
                          arranged.kinds[static_cast<size_t>(q)]);
        }
        r = last;
    }
    return pieces.count;
}

}  // namespace quorvel
