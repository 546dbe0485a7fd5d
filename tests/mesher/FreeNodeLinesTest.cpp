// Isolated nodes tied into the line graph, node pairs, and lines from reflex corners and free ends.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "MeshGeneration.h"

namespace free_node_lines_test {

using quorvel::GridMesher;
using quorvel::LineGraph;

namespace {

// A graph with room to grow, rows of ten with slot 0 unused.
struct Graph {
    static constexpr int kCap = 200;
    std::vector<double> x = std::vector<double>(kCap, 0.0), y = std::vector<double>(kCap, 0.0);
    std::vector<int> degree = std::vector<int>(kCap, 0), segs = std::vector<int>(kCap * 10, 0), nbrs = std::vector<int>(kCap * 10, 0);
    std::vector<int> s = std::vector<int>(kCap, 0), e = std::vector<int>(kCap, 0), kind = std::vector<int>(kCap, 0);
    std::vector<double> box = std::vector<double>(kCap * 4, 0.0);
    int nodes = 0, count = 0;
    int Node(double px, double py) {
        ++nodes;
        x[static_cast<size_t>(nodes)] = px;
        y[static_cast<size_t>(nodes)] = py;
        return nodes;
    }
    void Seg(int a, int b) {
        ++count;
        s[static_cast<size_t>(count)] = a;
        e[static_cast<size_t>(count)] = b;
        kind[static_cast<size_t>(count)] = 1;
        for (auto [n, m] : {std::pair<int, int>{a, b}, std::pair<int, int>{b, a}}) {
            int d = ++degree[static_cast<size_t>(n)];
            segs[static_cast<size_t>(n) * 10 + static_cast<size_t>(d)] = count;
            nbrs[static_cast<size_t>(n) * 10 + static_cast<size_t>(d)] = m;
        }
    }
    void Ring(const std::vector<std::pair<double, double>>& pts) {
        int first = nodes + 1;
        for (auto [px, py] : pts) Node(px, py);
        for (int i = first; i <= nodes; ++i) Seg(i, i == nodes ? first : i + 1);
    }
    LineGraph View() {
        LineGraph g;
        g.nodeCount = &nodes;
        g.x = x.data();
        g.y = y.data();
        g.degree = degree.data();
        g.nodeSegments = segs.data();
        g.nodeNeighbours = nbrs.data();
        g.segmentCount = &count;
        g.segStart = s.data();
        g.segEnd = e.data();
        g.segBox = box.data();
        g.segKind = kind.data();
        g.nodeCapacity = kCap;
        g.segmentCapacity = kCap;
        return g;
    }
};

const std::vector<double> kBigX{0, -100000, -100000, 100000, 100000}, kBigY{0, -100000, 100000, 100000, -100000};

}  // namespace

TEST(ConnectIsolatedNodes, ColumnBesideAWallCutsItAtTheFootOrJoinsItsEnd) {
    struct Case {
        double footX;
        int nodes, segments;
        int target;  // node the column ends joined to
    };
    // Wall from node 1 (0,0) to node 2 (6000,0); column 50 mm beside it, h = 1000.
    for (Case c : {Case{300, 4, 3, 4}, Case{20, 3, 2, 1}}) {
        Graph gr;
        gr.Node(0, 0);
        gr.Node(6000, 0);
        gr.Seg(1, 2);
        int col = gr.Node(c.footX, 50);
        LineGraph g = gr.View();
        GridMesher::ConnectIsolatedNodes(1000, g);
        EXPECT_EQ(gr.nodes, c.nodes) << c.footX;
        EXPECT_EQ(gr.count, c.segments) << c.footX;
        ASSERT_EQ(gr.degree[static_cast<size_t>(col)], 1);
        EXPECT_EQ(gr.nbrs[static_cast<size_t>(col) * 10 + 1], c.target);
        EXPECT_EQ(gr.kind[static_cast<size_t>(gr.count)], 10);
        if (c.nodes == 4) {
            EXPECT_DOUBLE_EQ(gr.x[4], c.footX);
            EXPECT_DOUBLE_EQ(gr.y[4], 0);
            EXPECT_EQ(gr.degree[4], 3);
            EXPECT_EQ(gr.e[1], 4);               // the wall now ends at the foot
            EXPECT_EQ(gr.s[2], 4);               // its second half starts there
            EXPECT_EQ(gr.nbrs[2 * 10 + 1], 4);   // node 2 sees the foot as its neighbour
            EXPECT_EQ(gr.kind[2], 1);            // and the half keeps the wall's kind
        }
    }
}

TEST(ConnectIsolatedNodes, NodeBeyondOneHundredMeshSizesStaysAlone) {
    Graph gr;
    gr.Node(0, 0);
    gr.Node(6000, 0);
    gr.Seg(1, 2);
    gr.Node(3000, 100001);
    LineGraph g = gr.View();
    GridMesher::ConnectIsolatedNodes(1000, g);
    EXPECT_EQ(gr.count, 1);
    EXPECT_EQ(gr.degree[3], 0);
}

TEST(PairIsolatedNodes, NearestNodeSeenSquarelyInsideTheRing) {
    // A square ring of side 10 m and an isolated node at (5000, 3000): node (5000, 0) would be
    // square but is not a node; corner (0,0) is seen at 31 and 59 degrees; so the pair goes to the
    // other isolated node at (5000, 6000).
    Graph gr;
    gr.Ring({{0, 0}, {0, 10000}, {10000, 10000}, {10000, 0}});
    int a = gr.Node(5000, 3000);
    int b = gr.Node(5000, 6000);
    LineGraph g = gr.View();
    std::vector<double> rx{0, 0, 0, 10000, 10000}, ry{0, 0, 10000, 10000, 0};
    GridMesher::PairIsolatedNodes(1000, 4, rx.data(), ry.data(), g);
    ASSERT_EQ(gr.count, 5);
    EXPECT_EQ(gr.kind[5], 9);
    EXPECT_EQ(gr.s[5], a);
    EXPECT_EQ(gr.e[5], b);
}

TEST(ExtendCornerLines, LShapedRegionGetsTwoLinesFromItsReflexCorner) {
    Graph gr;
    gr.Ring({{0, 0}, {0, 7000}, {4000, 7000}, {4000, 3000}, {9000, 3000}, {9000, 0}});
    LineGraph g = gr.View();
    std::vector<double> rx{0, 0, 0, 4000, 4000, 9000, 9000}, ry{0, 0, 7000, 7000, 3000, 3000, 0};
    GridMesher::ExtendCornerLines(1000, 6, rx.data(), ry.data(), g);
    int lines = 0;
    for (int s = 1; s <= gr.count; ++s) {
        if (gr.kind[static_cast<size_t>(s)] != 4) continue;
        ++lines;
        const double ax = gr.x[static_cast<size_t>(gr.s[static_cast<size_t>(s)])], ay = gr.y[static_cast<size_t>(gr.s[static_cast<size_t>(s)])];
        const double bx = gr.x[static_cast<size_t>(gr.e[static_cast<size_t>(s)])], by = gr.y[static_cast<size_t>(gr.e[static_cast<size_t>(s)])];
        // From the corner (4000, 3000) to (0, 3000) or (4000, 0).
        auto at = [](double px, double py, double qx, double qy) { return std::fabs(px - qx) < 1e-6 && std::fabs(py - qy) < 1e-6; };
        bool fromCorner = at(ax, ay, 4000, 3000) || at(bx, by, 4000, 3000);
        bool toSide = at(ax, ay, 0, 3000) || at(bx, by, 0, 3000) || at(ax, ay, 4000, 0) || at(bx, by, 4000, 0);
        EXPECT_TRUE(fromCorner && toSide) << ax << "," << ay << " " << bx << "," << by;
    }
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(gr.count, 6 + 2 + 2);  // the reached sides are cut at the hit points
    EXPECT_EQ(gr.nodes, 8);
}

TEST(ExtendCornerLines, An82DegreeHitIsTakenOnlyWithinTheLastPassReach) {
    struct Case {
        double distance;
        int lines;
    };
    // A free line end at (0,0) (line to (-1000, 0)) faces a segment tilted 8 degrees from the
    // perpendicular: passes 1 and 2 need 89.9 and 85 degrees, pass 3 takes 80 within 5 h.
    for (Case c : {Case{3000, 1}, Case{6000, 0}}) {
        Graph gr;
        gr.Node(0, 0);
        gr.Node(-1000, 0);
        gr.Seg(1, 2);
        const double t = 1000 * std::tan(8 * 3.14159265358979323846 / 180);
        gr.Node(c.distance - t, -1000);
        gr.Node(c.distance + t, 1000);
        gr.Seg(3, 4);
        LineGraph g = gr.View();
        GridMesher::ExtendCornerLines(1000, 4, kBigX.data(), kBigY.data(), g);
        int lines = 0;
        for (int s = 1; s <= gr.count; ++s) lines += gr.kind[static_cast<size_t>(s)] == 4;
        EXPECT_EQ(lines, c.lines) << c.distance;
    }
}

}  // namespace free_node_lines_test
