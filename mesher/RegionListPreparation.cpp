// Meshing polygons of a level, face tracing on a line graph, and line elements along foundation beams.
#include <algorithm>
#include <cmath>
#include <vector>

#include "MeshGenUtil.h"
#include "MeshGeneration.h"
#include "geometry/Ziv.h"

namespace quorvel {

using namespace util;

// Unites the regions of a level into meshing polygons and returns their count. In pass 2 it also
// leaves out polygons whose box coincides with that of a listed item. regions stays unchanged, but
// regionKinds, when given, is overwritten.
int GridMesher::PrepareRegionList(int pass, const PolyList& regions, int* regionKinds, int itemCount, const int* itemIds,
                                  const double* itemMinX, const double* itemMinY, const double* itemMaxX,
                                  const double* itemMaxY, PolyList& polygons) {
    polygons.Clear();
    PolyList loops = regions;
    for (int r = 1; r <= loops.count; ++r) {
        int k = regionKinds ? regionKinds[r] : loops.kinds[static_cast<size_t>(r)];
        // Both limits count: 3998 becomes 10003 and 3999 becomes 10001. On entry regionKinds must
        // still hold its incoming codes, since a 10003 written by an earlier call would fall
        // outside the range and turn into 10001.
        int kind = k >= 3000 && k <= 3998 ? 10003 : 10001;
        if (regionKinds) regionKinds[r] = kind;
        loops.kinds[static_cast<size_t>(r)] = kind;
    }
    PolyList united;
    UniteRegions(0.1, loops, united);
    for (int p = 1; p <= united.count; ++p) {
        int off = united.Offset(p), n = united.sizes[static_cast<size_t>(p)];
        bool drop = false;
        if (pass == 2 && united.kinds[static_cast<size_t>(p)] != kZivRingHole) {
            auto bx = std::minmax_element(united.xs.begin() + off + 1, united.xs.begin() + off + n + 1);
            auto by = std::minmax_element(united.ys.begin() + off + 1, united.ys.begin() + off + n + 1);
            // Ids from 10000 to 29998 take part, and all four box sides must agree to less than 1.
            // Only the boxes are compared, not the outlines.
            for (int i = 1; i <= itemCount && !drop; ++i)
                drop = itemIds[i] > 9999 && itemIds[i] < 29999 && std::fabs(*bx.first - itemMinX[i]) < 1 &&
                       std::fabs(*by.first - itemMinY[i]) < 1 && std::fabs(*bx.second - itemMaxX[i]) < 1 &&
                       std::fabs(*by.second - itemMaxY[i]) < 1;
        }
        // Holes belong to the ring before them, so holes left in place would end up attached to
        // the previous polygon in the output.
        if (drop) {
            while (p + 1 <= united.count && united.kinds[static_cast<size_t>(p) + 1] == kZivRingHole) ++p;  // its holes go too
            continue;
        }
        polygons.Append(n, &united.xs[static_cast<size_t>(off)], &united.ys[static_cast<size_t>(off)],
                        united.kinds[static_cast<size_t>(p)]);
    }
    return polygons.count;
}

// Walks around each face by taking, at every node, the segment that follows the arriving one in
// angular order. Mode 1 keeps the faces that are not counter-clockwise, mode 2 the
// counter-clockwise ones, and other values keep both.
int GridMesher::TraceFaces(int mode, const LineGraph& g, PolyList& faces) {
    faces.Clear();
    constexpr int kMaxNodes = 220000;
    // Counting stops at the first node without segments, so nodes beyond it take no part and a
    // walk that reaches one ends there.
    int nodes = 0;
    while (nodes < *g.nodeCount && nodes < kMaxNodes && g.degree[nodes + 1] > 0) ++nodes;
    // Local copies of the node rows: sorted by direction, dangling ends unlinked once.
    std::vector<std::vector<int>> star(static_cast<size_t>(nodes) + 1);
    auto other = [&](int seg, int n) { return g.segStart[seg] == n ? g.segEnd[seg] : g.segStart[seg]; };
    for (int n = 1; n <= nodes; ++n) {
        auto& st = star[static_cast<size_t>(n)];
        // Each node owns ten slots in nodeSegments with slot 0 unused, so at most nine segments
        // are read to stay within its row.
        for (int k = 1; k <= std::min(g.degree[n], 9); ++k) st.push_back(g.nodeSegments[n * 10 + k]);
        std::stable_sort(st.begin(), st.end(), [&](int u, int v) {
            int a = other(u, n), b = other(v, n);
            return DirAngle(g.x[a] - g.x[n], g.y[a] - g.y[n]) < DirAngle(g.x[b] - g.x[n], g.y[b] - g.y[n]);
        });
    }
    // Goes through the nodes once in number order. With a tail 1-2-3 ending at node 1, clearing 1
    // leaves 2 with one segment, which is then cleared in turn.
    for (int n = 1; n <= nodes; ++n) {
        auto& st = star[static_cast<size_t>(n)];
        if (st.size() >= 2 || st.empty()) {
            if (st.size() < 2) st.clear();
            continue;
        }
        int seg = st.front(), c = other(seg, n);
        st.clear();
        if (c >= 1 && c <= nodes) {
            auto& sc = star[static_cast<size_t>(c)];
            auto it = std::find(sc.begin(), sc.end(), seg);
            if (it != sc.end()) sc.erase(it);
        }
    }
    const int segCount = *g.segmentCount;
    // Bit 1 means walked from the lower to the higher node number, bit 2 the other way, and 3
    // both. Each side of a segment borders one face, so each direction is used once.
    std::vector<unsigned char> mark(static_cast<size_t>(segCount) + 1, 0);
    auto dirBit = [](int from, int to) { return static_cast<unsigned char>(from < to ? 1 : 2); };
    for (int n = 1; n <= nodes; ++n) {
        const auto& sn = star[static_cast<size_t>(n)];
        for (size_t ie = 0; ie < sn.size(); ++ie) {
            int e = sn[ie], c = other(e, n);
            if (mark[static_cast<size_t>(e)] & dirBit(n, c)) continue;
            // p is the segment just before e at the start node. Arriving by p would make e the
            // next step again, which is how the walk knows that it has closed.
            int p = sn[(ie + sn.size() - 1) % sn.size()];
            std::vector<int> pts{n}, segs{e};
            int at = c, via = e;
            bool closed = false;
            // The limit of 5000 steps ends walks that never return to their start.
            for (int guard = 0; guard < 5000 && at >= 1 && at <= nodes; ++guard) {
                const auto& st = star[static_cast<size_t>(at)];
                if (st.empty()) break;
                size_t i = static_cast<size_t>(std::find(st.begin(), st.end(), via) - st.begin());
                if (i == st.size()) break;
                int next = st[(i + 1) % st.size()];
                if (mark[static_cast<size_t>(next)] == 3) break;
                // segs[k] is the segment leaving pts[k]; the two lists must grow together because
                // the marking below pairs them by index.
                if (next == p && other(next, at) == n) {
                    pts.push_back(at);
                    segs.push_back(next);
                    closed = true;
                    break;
                }
                pts.push_back(at);
                segs.push_back(next);
                via = next;
                at = other(next, at);
            }
            if (!closed) continue;
            // Marks are set before the mode test, so a face that is turned away is not walked
            // again from its other nodes. Walks that did not close leave no marks.
            for (size_t k = 0; k < segs.size(); ++k) mark[static_cast<size_t>(segs[k])] |= dirBit(pts[k], other(segs[k], pts[k]));
            // Orientation from the leftmost point.
            const int m = static_cast<int>(pts.size());
            int P = -1;
            for (int k = 0; k < m; ++k) {
                int a = pts[static_cast<size_t>((k + m - 1) % m)], b = pts[static_cast<size_t>((k + 1) % m)], q = pts[static_cast<size_t>(k)];
                // A point on an upright run has no usable turn, so it is passed over. If all
                // points are, P stays -1 and the face counts as not counter-clockwise.
                if (std::fabs(g.x[a] - g.x[q]) < 0.1 && std::fabs(g.x[b] - g.x[q]) < 0.1) continue;
                if (P < 0 || g.x[q] < g.x[pts[static_cast<size_t>(P)]]) P = k;
            }
            bool ccw = false;
            if (P >= 0) {
                int a = pts[static_cast<size_t>((P + m - 1) % m)], b = pts[static_cast<size_t>((P + 1) % m)], q = pts[static_cast<size_t>(P)];
                // Cross product of the sides into and out of the leftmost point. For (0,0), (4,0),
                // (4,4), (0,4) it is 16 at (0,0), hence counter-clockwise; the reverse order gives
                // -16.
                double d = (g.x[a] - g.x[q]) * (g.y[q] - g.y[b]) - (g.x[q] - g.x[b]) * (g.y[a] - g.y[q]);
                ccw = d > 0.1;
            }
            if ((mode == 1 && ccw) || (mode == 2 && !ccw)) continue;
            std::vector<double> fx, fy;
            for (int q : pts) {
                fx.push_back(g.x[q]);
                fy.push_back(g.y[q]);
            }
            faces.AppendVec(fx, fy, kZivRingPlain);
        }
    }
    return faces.count;
}

// Cuts the segments of kind 3 into pieces, joins their ends into nodes and ties free ends to
// existing mesh nodes. Returns the number of pieces. The outputs are 1-based, and newX[i] belongs
// to node existingCount + i.
int GridMesher::SeedLineElements(double h, int existingCount, const double* nodeX, const double* nodeY, int segCount,
                                 const double* x1, const double* y1, const double* x2, const double* y2, const int* kind,
                                 std::vector<int>& pieceStart, std::vector<int>& pieceEnd, std::vector<double>& newX,
                                 std::vector<double>& newY) {
    pieceStart.assign(1, 0);
    pieceEnd.assign(1, 0);
    newX.assign(1, 0.0);
    newY.assign(1, 0.0);
    std::vector<double> px1{0.0}, py1{0.0}, px2{0.0}, py2{0.0};
    for (int s = 1; s <= segCount; ++s) {
        if (kind[s] != 3) continue;
        std::vector<double> dx, dy;
        int m = DivideSegment(1.1, h, x1[s], y1[s], x2[s], y2[s], dx, dy);
        // m points make m - 1 pieces, so fewer than two points add none. dx and dy count from 0,
        // unlike the px and py lists.
        for (int i = 0; i + 1 < m; ++i) {
            px1.push_back(dx[static_cast<size_t>(i)]);
            py1.push_back(dy[static_cast<size_t>(i)]);
            px2.push_back(dx[static_cast<size_t>(i) + 1]);
            py2.push_back(dy[static_cast<size_t>(i) + 1]);
        }
    }
    const int pieces = static_cast<int>(px1.size()) - 1;
    if (pieces == 0) return 0;
    int nodeCount = 0;
    // Two nodes for each piece is the most there can be, and nsegs holds ten slots per node: 3
    // pieces give 8 node slots and 80 segment slots.
    std::vector<double> nx(static_cast<size_t>(2 * pieces) + 2), ny(nx.size());
    std::vector<int> ss(static_cast<size_t>(pieces) + 1), se(ss.size()), deg(nx.size(), 0), nsegs((nx.size()) * 10, 0);
    ZivSegmentNodes(1.0, pieces, px1.data(), py1.data(), px2.data(), py2.data(), nodeCount, nx.data(), ny.data(), ss.data(),
                    se.data(), deg.data(), nsegs.data());
    std::vector<int> merged(static_cast<size_t>(nodeCount) + 1, 0);  // existing node number, or 0
    for (int p = 1; p <= pieces; ++p)
        for (int end : {ss[static_cast<size_t>(p)], se[static_cast<size_t>(p)]}) {
            // Only ends used by a single piece are matched with the existing mesh; joints between
            // pieces always become new nodes.
            if (deg[static_cast<size_t>(end)] != 1 || merged[static_cast<size_t>(end)]) continue;
            // The first existing node close enough wins, even if a later one is nearer.
            for (int n = 1; n <= existingCount; ++n)
                if (Near(nodeX[n], nodeY[n], nx[static_cast<size_t>(end)], ny[static_cast<size_t>(end)], 1.0)) {
                    merged[static_cast<size_t>(end)] = n;
                    break;
                }
        }
    std::vector<int> number(static_cast<size_t>(nodeCount) + 1, 0);
    int below = 0;
    for (int k = 1; k <= nodeCount; ++k) {
        if (merged[static_cast<size_t>(k)]) {
            number[static_cast<size_t>(k)] = merged[static_cast<size_t>(k)];
            ++below;
            continue;
        }
        // Subtracting the merged nodes so far keeps new numbers without gaps. With 10 existing
        // nodes and the second of four merged into 7, the numbers are 11, 7, 12, 13.
        number[static_cast<size_t>(k)] = k + existingCount - below;
        newX.push_back(nx[static_cast<size_t>(k)]);
        newY.push_back(ny[static_cast<size_t>(k)]);
    }
    for (int p = 1; p <= pieces; ++p) {
        pieceStart.push_back(number[static_cast<size_t>(ss[static_cast<size_t>(p)])]);
        pieceEnd.push_back(number[static_cast<size_t>(se[static_cast<size_t>(p)])]);
    }
    return pieces;
}

}  // namespace quorvel
