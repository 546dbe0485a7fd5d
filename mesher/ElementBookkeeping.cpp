// Node and edge numbering, edge sources, support marks, compaction and smoothing.
#include <algorithm>
#include <cmath>
#include <vector>

#include "MeshGenUtil.h"
#include "MeshGeneration.h"
#include "geometry/Ziv.h"
#include "winapi/Threads.h"

namespace quorvel {

using namespace util;

// Builds shared node and edge numbers from loose polygon corners, and holds the array passes that
// work on such tables: copying line references onto edges, marking supported nodes, appending
// support points, dropping marked entries and relaxing node places. The methods keep no state of
// their own; what one pass leaves for another lies in the caller's arrays. Nodes, edges, polygons
// and lines are numbered from 1, so index 0 is a filler.
void GridMesher::BuildNodeEdgeTables(int polyCount, const int* sizes, const double* xs, const double* ys,
                                     std::vector<double>& nodeX, std::vector<double>& nodeY, int& nodeCount,
                                     std::vector<int>& pointNode, std::vector<int>& edgeA, std::vector<int>& edgeB,
                                     int& edgeCount) {
    nodeX.assign(1, 0.0);
    nodeY.assign(1, 0.0);
    pointNode.assign(1, 0);
    edgeA.assign(1, 0);
    edgeB.assign(1, 0);
    nodeCount = edgeCount = 0;
    int total = 0;
    for (int p = 1; p <= polyCount; ++p) total += sizes[p];
    for (int i = 1; i <= total; ++i) {
        int found = 0;
        // The first node that is near enough wins and keeps its own place, so the result depends
        // on corner order. With corners at x = 0, 0.8 and 1.6, the second joins node 1, while the
        // third, 1.6 away from it, opens node 2.
        for (int n = 1; n <= nodeCount && !found; ++n)
            if (Near(xs[i], ys[i], nodeX[static_cast<size_t>(n)], nodeY[static_cast<size_t>(n)], 1.0)) found = n;
        if (!found) {
            nodeX.push_back(xs[i]);
            nodeY.push_back(ys[i]);
            found = ++nodeCount;
        }
        pointNode.push_back(found);
    }
    int off = 0;
    for (int p = 1; p <= polyCount; ++p) {
        int n = sizes[p];
        for (int k = 1; k <= n; ++k) {
            int a = pointNode[static_cast<size_t>(off + k)];
            int b = pointNode[static_cast<size_t>(off + (k == n ? 1 : k + 1))];
            bool exists = false;
            // A side walked the other way round counts as the same edge, so two polygons that
            // share it get one entry, directed as the earlier polygon walks it.
            for (int e = 1; e <= edgeCount && !exists; ++e)
                exists = (edgeA[static_cast<size_t>(e)] == a && edgeB[static_cast<size_t>(e)] == b) ||
                         (edgeA[static_cast<size_t>(e)] == b && edgeB[static_cast<size_t>(e)] == a);
            if (!exists) {
                edgeA.push_back(a);
                edgeB.push_back(b);
                ++edgeCount;
            }
        }
        off += n;
    }
}

void GridMesher::AssignEdgeSources(int edgeCount, const int* edgeA, const int* edgeB, const double* nodeX,
                                   const double* nodeY, int lineCount, const double* lx1, const double* ly1,
                                   const double* lx2, const double* ly2, const int* lineGrid, const int* lineRef,
                                   int* memberRef, int* gridId) {
    for (int e = 1; e <= edgeCount; ++e) {
        // The middle of the edge is tested because its ends may also lie on lines that merely meet
        // the edge there.
        double mx = (nodeX[edgeA[e]] + nodeX[edgeB[e]]) / 2, my = (nodeY[edgeA[e]] + nodeY[edgeB[e]]) / 2;
        // The search goes on after a match, so the last matching line decides. An edge without a
        // match keeps what the caller put into memberRef and gridId.
        for (int s = 1; s <= lineCount; ++s) {
            if (ZivPointOnSegment(1.0, mx, my, lx1[s], ly1[s], lx2[s], ly2[s]) != 1) continue;
            // References above 999999 carry an added million: 1000005 becomes 5, while 999999
            // stays as it is.
            memberRef[e] = lineRef[s] > 999999 ? lineRef[s] - 1000000 : lineRef[s];
            gridId[e] = lineGrid[s];
        }
    }
}

void GridMesher::MarkSupportNodes(int* marks, int nodeCount, const double* nodeX, const double* nodeY, int supportCount,
                                  const double* sx, const double* sy, int lineCount, const double* lx1,
                                  const double* ly1, const double* lx2, const double* ly2, const int* lineRef) {
    for (int s = 1; s <= supportCount; ++s) {
        int best = 0;
        double bd = 0;
        for (int n = 1; n <= nodeCount; ++n) {
            // A node already marked 2 is out of reach, so two supports at one place claim two
            // different nodes, in support order.
            if (marks[n] == 2) continue;
            double d = std::fabs(nodeX[n] - sx[s]) + std::fabs(nodeY[n] - sy[s]);
            if (best == 0 || d < bd) {
                best = n;
                bd = d;
            }
        }
        // The limit applies to |dx| + |dy|: a node off by 600 and 500 sums to 1100 and is refused,
        // though it is only about 781 away in a straight line.
        if (best && bd <= 1000) marks[best] = 2;
    }
    for (int n = 1; n <= nodeCount; ++n) {
        if (marks[n] == 2) continue;
        for (int s = 1; s <= lineCount; ++s) {
            // Lines with references from 1 to 999998 are passed over; zero, negative ones and
            // those from 999999 up mark the nodes on them.
            if (lineRef[s] > 0 && lineRef[s] < 999999) continue;
            int c = ZivPointOnSegment(1.0, nodeX[n], nodeY[n], lx1[s], ly1[s], lx2[s], ly2[s]);
            // Code 2 is accepted here as well as 1, unlike in AssignEdgeSources.
            if (c == 1 || c == 2) {
                marks[n] = 2;
                break;
            }
        }
    }
}

void GridMesher::AppendSupportPoints(int pointCount, const double* px, const double* py, int& nodeCount, int* nodeFlag,
                                     double* nodeX, double* nodeY, int& supportCount, double* sx, double* sy) {
    // Every point becomes a new node without a search for an existing one. No bound is checked, so
    // the node and support arrays need room for pointCount more entries.
    for (int i = 1; i <= pointCount; ++i) {
        ++nodeCount;
        nodeX[nodeCount] = px[i];
        nodeY[nodeCount] = py[i];
        nodeFlag[nodeCount] = -1;
        double best = 1e300;
        for (int s = 1; s <= supportCount; ++s) best = std::min(best, std::fabs(sx[s] - px[i]) + std::fabs(sy[s] - py[i]));
        // Supports added earlier in this call count too. Starting from none, points at x = 0, 150
        // and 300 give supports at 0 and 300.
        if (supportCount > 0 && best < 200) continue;
        ++supportCount;
        sx[supportCount] = px[i];
        sy[supportCount] = py[i];
    }
}

void GridMesher::CompactMarkedEntries(int& count, int* marker, double* a, double* b, double* c, int* k, double* d) {
    int m = 0;
    for (int i = 1; i <= count; ++i) {
        // Packing in place works because m never passes i, so no unread entry is overwritten.
        // Order is kept: markers 5, -1, 7 become 5, 7 with a count of 2, and the third slot keeps
        // its old content.
        if (marker[i] == -1) continue;
        ++m;
        marker[m] = marker[i];
        a[m] = a[i];
        b[m] = b[i];
        c[m] = c[i];
        k[m] = k[i];
        d[m] = d[i];
    }
    count = m;
}

void GridMesher::SmoothMeshNodes(const unsigned char* fixed, int nodeCount, double* x, double* y,
                                 const int* neighbourCount, const int* neighbours) {
    std::vector<double> nx(static_cast<size_t>(nodeCount) + 10), ny(nx.size());
    // One char per node, since pieces on different threads write neighbouring entries; the packed
    // bits of a bool vector would share bytes.
    std::vector<char> moved(nx.size(), 0);
    // A pass moves every node from the places of the pass before, so its nodes go side by side in pieces.
    constexpr int kPiece = 2048;
    // Rounded up: 5000 nodes make 3 pieces, 1 to 2048, 2049 to 4096 and 4097 to 5000.
    const int pieces = (std::max(nodeCount, 0) + kPiece - 1) / kPiece;
    std::vector<double> pieceLargest(static_cast<size_t>(pieces), 0.0);
    for (int pass = 0; pass < 2001; ++pass) {
        RunParallel(pieces, 1, [&](int piece) {
            double largest = 0;
            for (int j = piece * kPiece + 1, last = std::min(nodeCount, (piece + 1) * kPiece); j <= last; ++j) {
                moved[static_cast<size_t>(j)] = 0;
                int d = neighbourCount[j];
                if (fixed[j] || d < 3) continue;
                double sa = 0, sx = 0, sy = 0;
                for (int k = 1; k <= d; ++k) {
                    // Row j holds at most nine neighbours, in slots 1 to 9, and they must stand in
                    // order around the node, because each consecutive pair spans one triangle of
                    // the fan.
                    int p = neighbours[j * 10 + k], q = neighbours[j * 10 + (k == d ? 1 : k + 1)];
                    double ax = x[p] - x[j], ay = y[p] - y[j], bx = x[q] - x[j], by = y[q] - y[j];
                    double area = std::fabs(ax * by - ay * bx) / 2;
                    sa += area;
                    // Coordinates are relative to the node, so (a + b) / 3 is the triangle's
                    // centroid and sx / sa the shift itself. Neighbours at (30,0), (0,30), (-10,0)
                    // and (0,-10) have areas 450, 150, 50 and 150 and shift the node by about 6.67
                    // in both x and y.
                    sx += area * (ax + bx) / 3;
                    sy += area * (ay + by) / 3;
                }
                if (!(sa > 0)) continue;  // collinear fan: no defined centre, node stays
                double ox = sx / sa, oy = sy / sa;
                nx[static_cast<size_t>(j)] = x[j] + ox;
                ny[static_cast<size_t>(j)] = y[j] + oy;
                moved[static_cast<size_t>(j)] = 1;
                largest = std::max(largest, std::hypot(ox, oy));
            }
            pieceLargest[static_cast<size_t>(piece)] = largest;
        });
        double largest = 0;
        for (double l : pieceLargest) largest = std::max(largest, l);
        // Places change here, after the pieces are done; writing them inside a piece would let
        // other pieces read a mixture of old and new places.
        for (int j = 1; j <= nodeCount; ++j)
            if (moved[static_cast<size_t>(j)]) {
                x[j] = nx[static_cast<size_t>(j)];
                y[j] = ny[static_cast<size_t>(j)];
            }
        // The shifts of this pass are already applied when the test ends the loop.
        if (largest < 10) break;
    }
}

}  // namespace quorvel
