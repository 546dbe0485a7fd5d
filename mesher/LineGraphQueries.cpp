// Queries on the node-and-segment line graph, and dangling-segment pruning.
#include <algorithm>
#include <cmath>
#include <vector>

#include "MeshGenUtil.h"
#include "MeshGeneration.h"
#include "geometry/Ziv.h"

namespace quorvel {

using namespace util;

// Answers geometric questions about a 1-based graph of nodes and segments, and trims segments with
// a loose end. The two tests for a candidate line between nodes a and b pass over segments sharing
// a node with it and reject distant ones by bounds before any exact geometry. Star sorting orders
// the parallel per-node lists by direction, while pruning works on bare end coordinates and finds
// shared ends by distance.
void GridMesher::SegmentBounds(const double* x, const double* y, const int* segStart, const int* segEnd, int seg,
                               double& xmin, double& ymin, double& xmax, double& ymax) {
    int a = segStart[seg], b = segEnd[seg];
    xmin = std::min(x[a], x[b]);
    xmax = std::max(x[a], x[b]);
    ymin = std::min(y[a], y[b]);
    ymax = std::max(y[a], y[b]);
}

int GridMesher::SegmentCrossesAny(int a, int b, const double* x, const double* y, int segCount, const int* segStart,
                                  const int* segEnd, const double* bxmin, const double* bymin, const double* bxmax,
                                  const double* bymax, int boxStride) {
    for (int i = 1; i <= segCount; ++i) {
        // The stride lets the four bounds lie interleaved in one array: with a stride of 4,
        // segment 3 is read at index 12 from each pointer.
        const int j = i * boxStride;
        // Rejects only when both ends lie strictly beyond the same side, so a line touching the
        // box still gets the exact test.
        if ((bxmin[j] > x[a] && bxmin[j] > x[b]) || (bymin[j] > y[a] && bymin[j] > y[b]) ||
            (x[a] > bxmax[j] && x[b] > bxmax[j]) || (y[a] > bymax[j] && y[b] > bymax[j]))
            continue;
        int s = segStart[i], e = segEnd[i];
        if (s == a || s == b || e == a || e == b) continue;
        double px, py;
        // Result 4 alone counts as a crossing; with any other code the scan goes on.
        if (ZivLineIntersection(0.001, x[a], y[a], x[b], y[b], x[s], y[s], x[e], y[e], px, py) == 4) return 1;
    }
    return 0;
}

int GridMesher::MidpointNearSegment(int a, int b, const double* x, const double* y, int segCount, const int* segStart,
                                    const int* segEnd, double tol) {
    for (int i = 1; i <= segCount; ++i) {
        int s = segStart[i], e = segEnd[i];
        if (s == a || s == b || e == a || e == b) continue;
        double mx = (x[s] + x[e]) / 2, my = (y[s] + y[e]) / 2;
        if ((mx < x[a] - tol && mx < x[b] - tol) || (my < y[a] - tol && my < y[b] - tol) ||
            (x[a] < mx - tol && x[b] < mx - tol) || (y[a] < my - tol && y[b] < my - tol))
            continue;
        double fx, fy;
        if (ZivPerpendicularFoot(1.0, mx, my, x[a], y[a], x[b], y[b], fx, fy) != 1) continue;
        double d = Dist(mx, my, fx, fy);
        // A midpoint within 1 of the line counts as lying on it and is passed over. With tol 50,
        // one 30 away whose foot is 400 from both ends returns 1; a foot closer than 100 to an end
        // does not count.
        if (d > 1 && d < tol && Dist(fx, fy, x[a], y[a]) >= 100 && Dist(fx, fy, x[b], y[b]) >= 100) return 1;
    }
    return 0;
}

void GridMesher::SortNodeStar(int n, const double* x, const double* y, const int* degree, int* nodeSegments,
                              int* nodeNeighbours, double* angles) {
    int d = degree[n];
    // Each node owns ten slots and uses them from the second on, so node 3 starts at index 31 and
    // a degree above 9 would run into the next node's slots.
    int* segs = nodeSegments + n * 10;
    int* nbrs = nodeNeighbours + n * 10;
    double* ang = angles + n * 10;
    for (int k = 1; k <= d; ++k) ang[k] = DirAngleDeg(x[nbrs[k]] - x[n], y[nbrs[k]] - y[n]);
    // A bubble sort is enough for so few entries. The three lists are swapped together, because
    // slot k must describe the same segment in each.
    for (int i = 1; i < d; ++i)
        for (int k = 1; k <= d - i; ++k)
            if (ang[k] > ang[k + 1]) {
                std::swap(ang[k], ang[k + 1]);
                std::swap(segs[k], segs[k + 1]);
                std::swap(nbrs[k], nbrs[k + 1]);
            }
}

void GridMesher::PruneDanglingSegments(int& segCount, double* x1, double* y1, double* x2, double* y2) {
    // Dropping a segment can leave its neighbour loose, so the search starts afresh: a chain of
    // three hanging from a loop goes one segment per round. Each further round has dropped at
    // least one segment, so the loop ends.
    for (;;) {
        std::vector<double> px, py;
        std::vector<int> cnt, first;
        auto visit = [&](double x, double y, int seg) {
            for (size_t p = 0; p < px.size(); ++p)
                if (Near(px[p], py[p], x, y, 1.0)) {
                    ++cnt[p];
                    return;
                }
            px.push_back(x);
            py.push_back(y);
            cnt.push_back(1);
            // Read only for points met once, where the first user is also the sole one.
            first.push_back(seg);
        };
        for (int i = 1; i <= segCount; ++i) {
            visit(x1[i], y1[i], i);
            visit(x2[i], y2[i], i);
        }
        std::vector<char> drop(static_cast<size_t>(segCount) + 1, 0);
        bool any = false;
        for (size_t p = 0; p < px.size(); ++p)
            if (cnt[p] == 1) {
                drop[static_cast<size_t>(first[p])] = 1;
                any = true;
            }
        if (!any) return;
        int k = 0;
        // Compacts in place; k never passes i, so no unread segment is overwritten.
        for (int i = 1; i <= segCount; ++i) {
            if (drop[static_cast<size_t>(i)]) continue;
            ++k;
            x1[k] = x1[i];
            y1[k] = y1[i];
            x2[k] = x2[i];
            y2[k] = y2[i];
        }
        segCount = k;
    }
}

}  // namespace quorvel
