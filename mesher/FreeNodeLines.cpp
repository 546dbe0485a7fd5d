// Completion of a region's line graph: isolated nodes tied in, paired, and lines drawn from reflex
// corners and free ends.
#include <algorithm>
#include <cmath>
#include <vector>

#include "MeshGenUtil.h"
#include "MeshGeneration.h"
#include "MeshJob.h"
#include "MesherLinks.h"
#include "geometry/Ziv.h"

namespace quorvel {

using namespace util;

namespace {

// Adds connecting lines to a region's line graph. ConnectIsolatedNodes ties nodes without segments
// to the nearest suitable segment, PairIsolatedNodes joins such nodes to a node that lies squarely
// to them, and ExtendCornerLines draws lines from reflex corners and free ends and then rebuilds
// the graph. All three change the caller's LineGraph in place and begin by computing the segment
// boxes, on which their searches rely. A node's row has ten slots with slot 0 unused, so it lists
// nine segments at most.
constexpr int kSlots = 10;

void Box(LineGraph& g, int s) {
    GridMesher::SegmentBounds(g.x, g.y, g.segStart, g.segEnd, s, g.segBox[4 * s], g.segBox[4 * s + 1], g.segBox[4 * s + 2],
                              g.segBox[4 * s + 3]);
}

void AllBoxes(LineGraph& g) {
    for (int s = 1; s <= *g.segmentCount; ++s) Box(g, s);
}

// A quick rejection by the box, stored as low x, low y, high x, high y. True does not mean that
// the segment is within R: for (0,0)-(100,100) and the point (90,10) with R = 5 the box reaches,
// though the line is about 57 away.
bool BoxReaches(const LineGraph& g, int s, double x, double y, double R) {
    return g.segBox[4 * s] <= x + R && g.segBox[4 * s + 1] <= y + R && g.segBox[4 * s + 2] >= x - R && g.segBox[4 * s + 3] >= y - R;
}

// Registers segment s at node n with neighbour m (rows of ten, slot 0 unused).
void Register(LineGraph& g, int n, int s, int m) {
    // A full row stays as it is; the segment then exists without being listed at this node.
    if (g.degree[n] >= kSlots - 1) return;
    ++g.degree[n];
    g.nodeSegments[n * kSlots + g.degree[n]] = s;
    g.nodeNeighbours[n * kSlots + g.degree[n]] = m;
}

int AddSegment(LineGraph& g, int a, int b, int kind, bool registerEnds) {
    // A capacity of 0 means no limit. Otherwise the last usable number is one below it: with 100,
    // segment 99 is still added and the next call returns 0, which is no valid segment number.
    if (*g.segmentCount + 1 >= g.segmentCapacity && g.segmentCapacity > 0) return 0;
    int s = ++*g.segmentCount;
    g.segStart[s] = a;
    g.segEnd[s] = b;
    if (g.segKind) g.segKind[s] = kind;
    if (g.segX1) {
        g.segX1[s] = g.x[a];
        g.segY1[s] = g.y[a];
        g.segX2[s] = g.x[b];
        g.segY2[s] = g.y[b];
    }
    // Callers that pass false either fill the rows themselves or rebuild them later.
    if (registerEnds) {
        Register(g, a, s, b);
        Register(g, b, s, a);
    }
    Box(g, s);
    return s;
}

int AddNode(LineGraph& g, double x, double y) {
    if (*g.nodeCount + 1 >= g.nodeCapacity && g.nodeCapacity > 0) return 0;
    int n = ++*g.nodeCount;
    g.x[n] = x;
    g.y[n] = y;
    // A new node starts with an empty row, whatever an earlier use of the slot left there.
    g.degree[n] = 0;
    return n;
}

bool InRing(int ringSize, const double* rx, const double* ry, double x, double y) {
    // Describes a single ring, with the filler in front that the numbering from 1 needs.
    int sz[2] = {0, ringSize};
    return ZivPointInRegion(x, y, 1, sz, rx, ry, 0.01) != 0;
}

}  // namespace

void GridMesher::ConnectIsolatedNodes(double h, LineGraph& g) {
    h = std::fabs(h);
    AllBoxes(g);
    const double R = 100 * h;
    // Nodes created as feet get numbers above this and are not visited.
    const int entry = *g.nodeCount;
    for (int j = 1; j <= entry; ++j) {
        if (g.degree[j] != 0) continue;
        const double px = g.x[j], py = g.y[j];
        int bestSeg = 0, bestTarget = 0;  // target: 1 start, 2 end, 3 foot
        double bestC = 1e300, bfx = 0, bfy = 0;
        for (int k = 1; k <= *g.segmentCount; ++k) {
            if (!BoxReaches(g, k, px, py, R)) continue;
            const int s = g.segStart[k], e = g.segEnd[k];
            double fx, fy;
            if (ZivPerpendicularFoot(0.1, px, py, g.x[s], g.y[s], g.x[e], g.y[e], fx, fy) != 1) continue;
            const double C = Dist(px, py, fx, fy);
            if (C > R) continue;
            const double Ds = Dist(fx, fy, g.x[s], g.y[s]), De = Dist(fx, fy, g.x[e], g.y[e]);
            const double as = ZivAngleBetween(px, py, fx, fy, px, py, g.x[s], g.y[s]);
            const double ae = ZivAngleBetween(px, py, fx, fy, px, py, g.x[e], g.y[e]);
            int target = 3;
            double tx = fx, ty = fy;
            // The line goes to the start instead of a foot close beside it, either when the foot
            // is within h and the angle seen from the node is under 10 degrees, or when the node
            // itself is near. With h = 100, C = 80 and Ds = 30 the angle is about 21 degrees, but
            // 30 is under half of 80, so the start is taken if De is no smaller.
            if ((Ds < h && Ds <= De && as < 10) || (C < h && Ds < C / 2 && Ds < h && Ds <= De)) {
                target = 1;
                tx = g.x[s];
                ty = g.y[s];
            } else if ((De < h && Ds > De && ae < 10) || (C < h && De < C / 2 && De < h && Ds >= De)) {
                target = 2;
                tx = g.x[e];
                ty = g.y[e];
            }
            // The check runs on the line to the chosen target, and a refusal lets a farther
            // segment win. Ranking below still uses C, the distance to the foot, even when the
            // target is an end.
            if (ConnectionPassesNearNodeHook(g, j, 0, px, py, tx, ty, s, e, C / 3) == 1) continue;
            if (!(C < bestC)) continue;
            bestC = C;
            bestSeg = k;
            bestTarget = target;
            bfx = fx;
            bfy = fy;
        }
        if (!bestSeg) continue;
        const int s = g.segStart[bestSeg], e = g.segEnd[bestSeg];
        if (bestTarget == 3) {
            // Splitting keeps the old number for the first half. If segment 7 runs from node 2 to
            // 5 and the graph has 8 nodes and 12 segments, the foot is node 9, segment 7 becomes
            // 2-9, 13 is 9-5 and 14 links the isolated node to 9.
            const int k = AddNode(g, bfx, bfy);
            if (!k) continue;
            // The cut segment ends at k; its second half runs from k to the old end.
            g.segEnd[bestSeg] = k;
            if (g.segX1) {
                g.segX2[bestSeg] = bfx;
                g.segY2[bestSeg] = bfy;
            }
            const int kind = g.segKind ? g.segKind[bestSeg] : 0;
            // Not registered, because the old end already lists the cut segment; that entry is
            // redirected to the new half below, where registering would add a second one.
            const int half = AddSegment(g, k, e, kind, false);
            for (int slot = 1; slot <= g.degree[e]; ++slot)
                if (g.nodeSegments[e * kSlots + slot] == bestSeg) {
                    g.nodeSegments[e * kSlots + slot] = half;
                    g.nodeNeighbours[e * kSlots + slot] = k;
                }
            // The start keeps the segment's number, and just its neighbour changes to the new
            // node.
            for (int slot = 1; slot <= g.degree[s]; ++slot)
                if (g.nodeSegments[s * kSlots + slot] == bestSeg) g.nodeNeighbours[s * kSlots + slot] = k;
            // The segment has become shorter, so its box has to be computed again for later nodes.
            Box(g, bestSeg);
            const int link = AddSegment(g, j, k, 10, false);
            Register(g, k, bestSeg, s);
            Register(g, k, half, e);
            Register(g, k, link, j);
            Register(g, j, link, k);
        } else {
            AddSegment(g, j, bestTarget == 1 ? s : e, 10, true);
        }
    }
}

void GridMesher::PairIsolatedNodes(double h, int ringSize, const double* ringX, const double* ringY, LineGraph& g) {
    (void)h;
    AllBoxes(g);
    for (int k = 1; k <= *g.nodeCount; ++k) {
        if (g.degree[k] != 0) continue;
        int best = 0;
        double bestD = 1e300;
        for (int l = 1; l <= *g.nodeCount; ++l) {
            if (l == k) continue;
            // Collects the far ends of the segments at the candidate, against which the angles
            // there are measured. The node being joined has none, hence the zero and the null
            // pointers in the call.
            std::vector<double> lx{0.0}, ly{0.0};
            for (int slot = 1; slot <= g.degree[l]; ++slot) {
                lx.push_back(g.x[g.nodeNeighbours[l * kSlots + slot]]);
                ly.push_back(g.y[g.nodeNeighbours[l * kSlots + slot]]);
            }
            double a1, a2, b1, b2;
            ZivEndAngles(g.x[k], g.y[k], g.x[l], g.y[l], 0, nullptr, nullptr, g.degree[l], lx.data(), ly.data(), a1, a2, b1, b2);
            // Accepts angles less than 30 degrees off 90, 180 or 270: 75 and 200 pass, 135 and 20
            // do not.
            auto square = [](double b) { return (b > 60 && b < 120) || (b > 150 && b < 210) || (b > 240 && b < 300); };
            if (!square(b1) || !square(b2)) continue;
            // The boxes lie four values to a segment, which is why the pointers are offset by 0 to
            // 3 and the step is 4.
            if (SegmentCrossesAny(k, l, g.x, g.y, *g.segmentCount, g.segStart, g.segEnd, g.segBox, g.segBox + 1, g.segBox + 2,
                                  g.segBox + 3, 4))
                continue;
            // A line may cross nothing and still run outside the region, so its middle must lie in
            // the ring.
            if (!InRing(ringSize, ringX, ringY, (g.x[k] + g.x[l]) / 2, (g.y[k] + g.y[l]) / 2)) continue;
            double d = Dist(g.x[k], g.y[k], g.x[l], g.y[l]);
            if (d < bestD) {
                bestD = d;
                best = l;
            }
        }
        // Added before the next node is looked at, so the new line already counts in later
        // crossing tests, and an isolated partner is no longer isolated.
        if (best) AddSegment(g, k, best, 9, true);
    }
}

void GridMesher::ExtendCornerLines(double h, int ringSize, const double* ringX, const double* ringY, LineGraph& g) {
    h = std::fabs(h);
    const int entry = *g.nodeCount;
    std::vector<char> done(static_cast<size_t>(entry) + 1, 0);
    AllBoxes(g);
    std::vector<double> angles(static_cast<size_t>(entry + 1) * kSlots, 0.0);
    // Sorting puts each row in angular order, so that the gaps between consecutive segments can be
    // read from the angles.
    for (int n = 1; n <= entry; ++n) SortNodeStar(n, g.x, g.y, g.degree, g.nodeSegments, g.nodeNeighbours, angles.data());
    struct Extension {
        int seg, reached;
    };
    std::vector<Extension> added;
    // The passes go from strict and far to loose and near. With h = 50 they allow 0.1, 5 and 10
    // degrees and reach 5000, 1500 and 250.
    const double passV[3] = {0.1, 5, 10}, passR[3] = {100 * h, 30 * h, 5 * h};
    for (int pass = 0; pass < 3; ++pass) {
        const double v = passV[pass], R = passR[pass];
        for (int p = 1; p <= entry; ++p) {
            const int d = std::min(g.degree[p], kSlots - 1);
            // A node that got a line in an earlier pass is left out. Lines added here are not
            // registered at their ends, so degrees and angles stay as sorted until the rebuild.
            if (done[static_cast<size_t>(p)] || d == 0) continue;
            const double* a = &angles[static_cast<size_t>(p) * kSlots];
            double start = 0, gap = 0;
            bool reflex = false, found = false;
            for (int m = 1; m <= d && !found; ++m) {
                // The last gap wraps past 360. A node with a single segment has one gap of 360 and
                // counts as a free end; segments at 0 and 90 leave a gap of 270, which is a reflex
                // corner.
                double gm = m < d ? a[m + 1] - a[m] : 360 - a[d] + a[1];
                if (gm > 270 - v && gm < 270 + v) {
                    reflex = found = true;
                } else if (gm > 360 - v) {
                    found = true;
                }
                if (found) {
                    start = a[m];
                    gap = gm;
                }
            }
            if (!found) continue;
            std::vector<double> dirs;
            // Divides the open gap evenly. The gap of 270 that starts at 90 gives directions 180
            // and 270, which continue the two segments; a free end with its segment at 0 gives 90,
            // 180 and 270.
            if (reflex) dirs = {start + gap / 3, start + 2 * gap / 3};
            else dirs = {start + gap / 4, start + 2 * gap / 4, start + 3 * gap / 4};
            const double px = g.x[p], py = g.y[p];
            for (double dir : dirs) {
                const double ux = std::cos(dir * kPi / 180), uy = std::sin(dir * kPi / 180);
                int hitSeg = 0;
                double hx = 0, hy = 0, bestD = 1e300;
                for (int s = 1; s <= *g.segmentCount; ++s) {
                    const int S = g.segStart[s], E = g.segEnd[s];
                    // Segments that end at the node would be hit at the node itself.
                    if (S == p || E == p) continue;
                    if (!BoxReaches(g, s, px, py, R)) continue;
                    double ix = 0, iy = 0;
                    // Coordinates are relative to the node, so the result is the offset of the hit
                    // and its length the distance. Lines added earlier take part as targets.
                    int code = ZivLineIntersection(-0.001, 0, 0, 10 * ux, 10 * uy, g.x[S] - px, g.y[S] - py, g.x[E] - px,
                                                   g.y[E] - py, ix, iy);
                    if (code != 3) continue;
                    // Drops hits behind the node by comparing signs on the larger component of the
                    // direction, as the smaller one may be close to zero.
                    if (std::fabs(ux) > std::fabs(uy) ? (ux < 0) != (ix < 0) : (uy < 0) != (iy < 0)) continue;
                    const double D = std::hypot(ix, iy);
                    if (D <= R && D < bestD) {
                        bestD = D;
                        hitSeg = s;
                        hx = px + ix;
                        hy = py + iy;
                    }
                }
                if (!hitSeg) continue;
                const int S = g.segStart[hitSeg], E = g.segEnd[hitSeg];
                if (ConnectionPassesNearNodeHook(g, p, 0, px, py, hx, hy, S, E, bestD / 3) == 1) continue;
                const double toEnd = std::min(Dist(hx, hy, g.x[S], g.y[S]), Dist(hx, hy, g.x[E], g.y[E]));
                // A hit near a segment end is dropped only if it is near by both measures. With h
                // = 100 and 30 to the end, a line of 200 is dropped, but one of 50 stays because
                // 30 is more than half its length.
                if (toEnd < h / 2 && toEnd < bestD / 2) continue;
                // The angles to the two ends add up to 180, so asking for at least 90 - v on both
                // keeps the line within v degrees of square.
                if (ZivAngleBetween(hx, hy, px, py, hx, hy, g.x[S], g.y[S]) < 90 - v ||
                    ZivAngleBetween(hx, hy, px, py, hx, hy, g.x[E], g.y[E]) < 90 - v)
                    continue;
                if (!InRing(ringSize, ringX, ringY, (px + hx) / 2, (py + hy) / 2)) continue;
                const int node = AddNode(g, hx, hy);
                if (!node) continue;
                // The kind carries the number of the segment hit, which is not cut here; the
                // rebuild cuts it and turns such kinds into 4.
                const int seg = AddSegment(g, p, node, 1000000 + hitSeg, false);
                if (!seg) continue;
                added.push_back({seg, hitSeg});
                done[static_cast<size_t>(p)] = 1;
            }
        }
    }
    // Hits on one segment closer than h/2: the longer line moves onto the shorter one's hit.
    for (size_t i = 0; i < added.size(); ++i)
        for (size_t j = i + 1; j < added.size(); ++j) {
            if (added[i].reached != added[j].reached) continue;
            const int ki = g.segEnd[added[i].seg], kj = g.segEnd[added[j].seg];
            if (Dist(g.x[ki], g.y[ki], g.x[kj], g.y[kj]) >= h / 2) continue;
            const int si = g.segStart[added[i].seg], sj = g.segStart[added[j].seg];
            const double Li = Dist(g.x[si], g.y[si], g.x[ki], g.y[ki]), Lj = Dist(g.x[sj], g.y[sj], g.x[kj], g.y[kj]);
            // The line moves only if it is longer than 3h. With h = 100, hits 40 apart and lengths
            // 500 and 200, the first takes over the second's hit; lines of equal length stay.
            if (Lj < Li && Li > 3 * h) {
                g.x[ki] = g.x[kj];
                g.y[ki] = g.y[kj];
            } else if (Lj > Li && Lj > 3 * h) {
                g.x[kj] = g.x[ki];
                g.y[kj] = g.y[ki];
            }
        }

    // Rebuild the lines: split at crossings, duplicates out, graph indexed anew.
    int n = *g.segmentCount;
    // Splitting can multiply the lines, so the work room is at least eight times their number plus
    // 64: 864 for 100 lines. The result is cut to the graph's own room afterwards.
    const int capacity = std::max(g.segmentCapacity - 1, 8 * n + 64);
    // Zeros whose pages come as they are first written: of the whole room only what the lines reach.
    MeshStore<double> x1, y1, x2, y2;
    MeshStore<int> kind;
    for (MeshStore<double>* v : {&x1, &y1, &x2, &y2}) v->Allocate(static_cast<size_t>(capacity) + 1);
    kind.Allocate(static_cast<size_t>(capacity) + 1);
    // Ends are read from the nodes, not from segX1 and its companions, because nodes may just have
    // been moved.
    for (int s = 1; s <= n; ++s) {
        x1[static_cast<size_t>(s)] = g.x[g.segStart[s]];
        y1[static_cast<size_t>(s)] = g.y[g.segStart[s]];
        x2[static_cast<size_t>(s)] = g.x[g.segEnd[s]];
        y2[static_cast<size_t>(s)] = g.y[g.segEnd[s]];
        const int k = g.segKind ? g.segKind[s] : 0;
        kind[static_cast<size_t>(s)] = k > 999999 ? 4 : k;
    }
    ZivSplitAtCrossings(1.0, n, x1.data(), y1.data(), x2.data(), y2.data(), kind.data(), capacity);
    // Follows the split so that coinciding pieces produced by it are removed as well.
    ZivRemoveCoincidentSegments(1, 1.0, n, x1.data(), y1.data(), x2.data(), y2.data(), kind.data());
    if (g.segmentCapacity > 0) n = std::min(n, g.segmentCapacity - 1);
    const int nodeCap = g.nodeCapacity > 0 ? g.nodeCapacity - 1 : 0;
    // A segment brings at most two nodes, and the indexes start at 1.
    std::vector<double> nx(static_cast<size_t>(2 * n) + 2), ny(nx.size());
    std::vector<int> ss(static_cast<size_t>(n) + 1), se(ss.size()), deg(nx.size(), 0), rows(nx.size() * kSlots, 0), far(rows.size(), 0);
    int nodes = 0;
    ZivSegmentNodes2(1.0, n, x1.data(), y1.data(), x2.data(), y2.data(), nodes, nx.data(), ny.data(), ss.data(), se.data(),
                     deg.data(), rows.data(), far.data(), nodeCap);
    // Runs to the larger of the old and new node counts, so that nodes beyond the new count keep
    // no old degree.
    for (int i = 1; i <= std::max(nodes, *g.nodeCount); ++i)
        if (g.nodeCapacity == 0 || i < g.nodeCapacity) g.degree[i] = 0;
    for (int i = 1; i <= nodes; ++i) {
        g.x[i] = nx[static_cast<size_t>(i)];
        g.y[i] = ny[static_cast<size_t>(i)];
        const int d = std::min(deg[static_cast<size_t>(i)], kSlots - 1);
        g.degree[i] = d;
        for (int k = 1; k <= d; ++k) {
            // The rows just built start at slot 0 and the graph's at slot 1, hence the shift by
            // one.
            g.nodeSegments[i * kSlots + k] = rows[static_cast<size_t>(i) * kSlots + static_cast<size_t>(k) - 1];
            g.nodeNeighbours[i * kSlots + k] = far[static_cast<size_t>(i) * kSlots + static_cast<size_t>(k) - 1];
        }
    }
    for (int s = 1; s <= n; ++s) {
        g.segStart[s] = ss[static_cast<size_t>(s)];
        g.segEnd[s] = se[static_cast<size_t>(s)];
        if (g.segKind) g.segKind[s] = kind[static_cast<size_t>(s)];
        // The optional end coordinates must follow the new segment numbers, as the kinds do.
        if (g.segX1) {
            g.segX1[s] = x1[static_cast<size_t>(s)];
            g.segY1[s] = y1[static_cast<size_t>(s)];
            g.segX2[s] = x2[static_cast<size_t>(s)];
            g.segY2[s] = y2[static_cast<size_t>(s)];
        }
    }
    *g.nodeCount = nodes;
    *g.segmentCount = n;
    // Segments have been renumbered and cut, so none of the earlier boxes can be relied on.
    AllBoxes(g);
}

}  // namespace quorvel
