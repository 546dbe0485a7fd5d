// Node and edge numbering, edge sources, support marks, compaction and smoothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "MeshGeneration.h"

namespace element_bookkeeping_test {

using quorvel::GridMesher;

// All tables here count from 1, with slot 0 as filler. The two squares bring 8 corners and 8
// sides. When the shared corners merge, 8 - 2 = 6 nodes and 8 - 1 = 7 edges remain; at a shift of
// exactly 1.0 nothing merges and both counts stay 8.
TEST(BuildNodeEdgeTables, SharedSideIsOneEdgeAndMergingIsBelowOneMillimetre) {
    struct Case {
        double shift;
        int nodes, edges;
    };
    // Two unit squares side by side; the second's shared corners shifted by `shift` in x and y.
    for (Case c : {Case{0.999, 6, 7}, Case{1.0, 8, 8}}) {
        // The shift applies to x and y together, so at 0.999 the corners lie about 1.41 apart and
        // still merge. The limit therefore holds for each coordinate on its own, not for the
        // straight distance.
        const double d = c.shift;
        std::vector<double> x{0, 0, 0, 1000, 1000, 1000 + d, 1000 + d, 2000, 2000};
        std::vector<double> y{0, 0, 1000, 1000, 0, 0 + d, 1000 + d, 1000, 0};
        // Corners lie in one flat list, polygon after polygon: entries 1 to 4 belong to the first
        // square, 5 to 8 to the second.
        int sizes[3] = {0, 4, 4};
        std::vector<double> nx, ny;
        std::vector<int> pn, ea, eb;
        int nc = 0, ec = 0;
        GridMesher::BuildNodeEdgeTables(2, sizes, x.data(), y.data(), nx, ny, nc, pn, ea, eb, ec);
        EXPECT_EQ(nc, c.nodes) << d;
        EXPECT_EQ(ec, c.edges) << d;
    }
}

TEST(AssignEdgeSources, LastMatchingLineWinsAndBeamUnderWallLosesItsMarker) {
    // Edge 1: nodes 1 (0,0) - 2 (1000,0). Lines through its midpoint.
    std::vector<double> nx{0, 0, 1000}, ny{0, 0, 0};
    int ea[2] = {0, 1}, eb[2] = {0, 2};
    struct Case {
        int ref;
        int expected;
    };
    // A reference above 1000000 is a beam number with 1000000 added, the mark BuildMemberLines
    // leaves on a beam that replaced a wall. It is taken off again, so 1000007 gives 7, while
    // 999999, a plain 12 and the wall value -1 pass unchanged.
    for (Case c : {Case{1000007, 7}, Case{999999, 999999}, Case{-1, -1}, Case{12, 12}}) {
        std::vector<double> lx1{0, -500, -500}, ly1{0, 0, 0}, lx2{0, 2000, 3000}, ly2{0, 0, 0};
        int grid[3] = {0, 5, 6}, ref[3] = {0, 3, c.ref};
        int m[2] = {0, -1}, g[2] = {0, -1};
        GridMesher::AssignEdgeSources(1, ea, eb, nx.data(), ny.data(), 2, lx1.data(), ly1.data(), lx2.data(), ly2.data(),
                                      grid, ref, m, g);
        EXPECT_EQ(m[1], c.expected);
        EXPECT_EQ(g[1], 6);
    }
    // A midpoint on no line keeps -1.
    std::vector<double> lx1{0, 0}, ly1{0, 10}, lx2{0, 1000}, ly2{0, 10};
    // The line runs parallel to the edge at a distance of 10, which is already too far to match.
    // Both outputs must hold -1 before the call, because an unmatched edge is left as it was.
    int grid[2] = {0, 5}, ref[2] = {0, 3}, m[2] = {0, -1}, g[2] = {0, -1};
    GridMesher::AssignEdgeSources(1, ea, eb, nx.data(), ny.data(), 1, lx1.data(), ly1.data(), lx2.data(), ly2.data(), grid,
                                  ref, m, g);
    EXPECT_EQ(m[1], -1);
    EXPECT_EQ(g[1], -1);
}

TEST(MarkSupportNodes, ManhattanReachOfOneMetreAndOneNodePerSupport) {
    struct Case {
        double dx, dy;
        int mark;
    };
    // The reach is the sum |dx| + |dy|: 600 + 400 = 1000 still marks the node, 1001 does not. The
    // straight distance is only about 721 in both cases, so a Euclidean test would mark both.
    for (Case c : {Case{600, 400, 2}, Case{600, 401, 0}}) {
        std::vector<double> nx{0, 0}, ny{0, 0};
        std::vector<int> marks{0, 0};
        double sx[2] = {0, c.dx}, sy[2] = {0, c.dy};
        // With a line count of 0 the line arrays may be null.
        GridMesher::MarkSupportNodes(marks.data(), 1, nx.data(), ny.data(), 1, sx, sy, 0, nullptr, nullptr, nullptr,
                                     nullptr, nullptr);
        EXPECT_EQ(marks[1], c.mark) << c.dx + c.dy;
    }
    // Two supports nearest to node 1: the second takes node 2.
    std::vector<double> nx{0, 0, 500}, ny{0, 0, 0};
    std::vector<int> marks{0, 0, 0};
    // Both supports are closest to node 1 at x = 0. The first takes it, and the second, at x = 20,
    // must pass over the marked node and take node 2, which is 480 away and still within reach.
    double sx[3] = {0, 10, 20}, sy[3] = {0, 0, 0};
    GridMesher::MarkSupportNodes(marks.data(), 2, nx.data(), ny.data(), 2, sx, sy, 0, nullptr, nullptr, nullptr, nullptr,
                                 nullptr);
    EXPECT_EQ(marks[1], 2);
    EXPECT_EQ(marks[2], 2);
}

TEST(MarkSupportNodes, NodesOnWallLinesButNotOnBeamLines) {
    std::vector<double> nx{0, 500, 500}, ny{0, 0, 1000};
    std::vector<int> marks{0, 0, 0};
    double lx1[3] = {0, 0, 0}, ly1[3] = {0, 0, 1000}, lx2[3] = {0, 1000, 1000}, ly2[3] = {0, 0, 1000};
    // Each node lies exactly on one line, so only the sign of the reference separates them: -1
    // marks the node, the beam number 4 does not. The support count is 0 in this call, so no mark
    // can come from a point support.
    int ref[3] = {0, -1, 4};  // a wall along y = 0, a beam along y = 1000
    GridMesher::MarkSupportNodes(marks.data(), 2, nx.data(), ny.data(), 0, nullptr, nullptr, 2, lx1, ly1, lx2, ly2, ref);
    EXPECT_EQ(marks[1], 2);
    EXPECT_EQ(marks[2], 0);
}

TEST(AppendSupportPoints, PileWithinTwoHundredManhattanJoinsTheNodesOnly) {
    struct Case {
        double dx;
        int supports;
    };
    // One support already stands at (0, 0). The pile always becomes a node with flag -1, but joins
    // the supports only from a distance of 200 on; at 199 the existing support stands for it.
    for (Case c : {Case{199, 1}, Case{200, 2}}) {
        double px[2] = {0, c.dx}, py[2] = {0, 0};
        // New entries are written through plain pointers, so the arrays need spare room beyond the
        // current counts before the call.
        std::vector<double> nx(4), ny(4), sx(4), sy(4);
        std::vector<int> flag(4);
        int nc = 0, sc = 1;
        sx[1] = sy[1] = 0;
        GridMesher::AppendSupportPoints(1, px, py, nc, flag.data(), nx.data(), ny.data(), sc, sx.data(), sy.data());
        EXPECT_EQ(nc, 1);
        EXPECT_EQ(flag[1], -1);
        EXPECT_EQ(sc, c.supports) << c.dx;
    }
}

TEST(CompactMarkedEntries, UnownedEntriesLeaveAllArrays) {
    int count = 4;
    // Entries marked -1 are dropped and the others close up in their order, so old entry 3 moves
    // to slot 2 in all six arrays. The checks on slot 2 would show an array that was left out of
    // step.
    int marker[5] = {0, 3, -1, 7, -1};
    double a[5] = {0, 1, 2, 3, 4}, b[5] = {0, 10, 20, 30, 40}, c[5] = {0, 5, 6, 7, 8}, d[5] = {0, 9, 8, 7, 6};
    int k[5] = {0, 11, 12, 13, 14};
    GridMesher::CompactMarkedEntries(count, marker, a, b, c, k, d);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(marker[2], 7);
    EXPECT_EQ(a[2], 3);
    EXPECT_EQ(b[2], 30);
    EXPECT_EQ(c[2], 7);
    EXPECT_EQ(k[2], 13);
    EXPECT_EQ(d[2], 7);
}

TEST(SmoothMeshNodes, FreeNodeMovesToTheCentreOfItsFan) {
    // A free node at (300, 200) inside a fixed square ring of 8 nodes: it moves to the centre (1000, 1000).
    std::vector<double> x{0, 300, 0, 1000, 2000, 2000, 2000, 1000, 0, 0};
    std::vector<double> y{0, 200, 0, 0, 0, 1000, 2000, 2000, 2000, 1000};
    std::vector<unsigned char> fixed{0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
    std::vector<int> count(10, 0), nb(100, 0);
    count[1] = 8;
    // Neighbours lie in rows of ten per node with slot 0 of the row unused, so node 1 has its ring
    // nodes 2 to 9 in entries 11 to 18.
    for (int k = 1; k <= 8; ++k) nb[10 + static_cast<size_t>(k)] = k + 1;  // counter-clockwise order
    GridMesher::SmoothMeshNodes(fixed.data(), 9, x.data(), y.data(), count.data(), nb.data());
    EXPECT_NEAR(x[1], 1000, 1e-6);
    EXPECT_NEAR(y[1], 1000, 1e-6);
    EXPECT_EQ(x[2], 0);  // fixed nodes stay
}

TEST(SmoothMeshNodes, NodesSideBySideMoveAsInTurn) {
    // A 100 x 100 grid of 1 m squares, its free nodes shifted off the grid: a regular grid is where the
    // smoothing ends, and the nodes, in several pieces, move alike on one thread and on four.
    constexpr int n = 100, count = n * n;
    auto at = [](int i, int j) { return j * n + i + 1; };
    std::vector<unsigned char> fixed(count + 1, 0);
    std::vector<int> degree(count + 1, 0), nb(static_cast<size_t>(count + 1) * 10, 0);
    std::vector<double> x0(count + 1), y0(count + 1);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int p = at(i, j);
            const bool edge = i == 0 || j == 0 || i == n - 1 || j == n - 1;
            fixed[p] = edge ? 1 : 0;
            // The offsets are multiples of 37 from -74 to 74 in x and of 29 from -87 to 87 in y,
            // fixed by i and j, so each run starts from the same uneven grid. Border nodes get
            // none, as they are the reference the others settle against.
            x0[p] = 1000.0 * i + (edge ? 0 : 37.0 * ((i * 7 + j * 3) % 5 - 2));
            y0[p] = 1000.0 * j + (edge ? 0 : 29.0 * ((i * 3 + j * 5) % 7 - 3));
            if (edge) continue;
            degree[p] = 4;  // counter-clockwise: right, up, left, down
            const int around[4] = {at(i + 1, j), at(i, j + 1), at(i - 1, j), at(i, j - 1)};
            for (int k = 0; k < 4; ++k) nb[static_cast<size_t>(p) * 10 + k + 1] = around[k];
        }
    auto smoothOn = [&](const char* threads) {
        const char* was = std::getenv("VEZA_THREADS");
        // The value is copied because the pointer from getenv may no longer hold it after setenv.
        // It is put back after the run so that later tests see the setting they started with.
        const std::string before = was != nullptr ? was : "";
        ::setenv("VEZA_THREADS", threads, 1);
        // Each run works on its own copy, since the smoothing changes the coordinates in place.
        std::vector<double> x = x0, y = y0;
        GridMesher::SmoothMeshNodes(fixed.data(), count, x.data(), y.data(), degree.data(), nb.data());
        if (was != nullptr) ::setenv("VEZA_THREADS", before.c_str(), 1);
        else ::unsetenv("VEZA_THREADS");
        return std::make_pair(x, y);
    };
    const auto inTurn = smoothOn("1"), beside = smoothOn("4");
    // The comparison is exact, without a tolerance: the number of threads must not change even the
    // last digit of a coordinate.
    EXPECT_EQ(beside.first, inTurn.first);
    EXPECT_EQ(beside.second, inTurn.second);
    double before = 0, after = 0;
    for (int j = 1; j < n - 1; ++j)
        for (int i = 1; i < n - 1; ++i) {
            const int p = at(i, j);
            // The largest distance from the regular grid is about 114 before smoothing (74 and 87
            // combined). It must fall below half of that, which shows that the equal results above
            // do not come from nodes that never moved.
            before = std::max(before, std::hypot(x0[p] - 1000.0 * i, y0[p] - 1000.0 * j));
            after = std::max(after, std::hypot(inTurn.first[p] - 1000.0 * i, inTurn.second[p] - 1000.0 * j));
        }
    EXPECT_GT(before, 50.0);
    EXPECT_LT(after, 0.5 * before);
}

}  // namespace element_bookkeeping_test
