// Queries on the line graph.
#include <gtest/gtest.h>

#include <vector>

#include "MeshGeneration.h"

namespace line_graph_queries_test {

using quorvel::GridMesher;

// Candidates are given by their end nodes. Only a crossing inside the segment counts: 1-2 cuts it
// at (500, 0). The diagonal 1-5 runs exactly through node 4 at (500, 500) without having it as an
// end, and that touch gives 0 as well.
TEST(SegmentCrossesAny, TouchAtASharedEndIsNoCrossing) {
    // Nodes 1 (0,0), 2 (1000,0), 3 (500,-500), 4 (500,500), 5 (1000,1000).
    std::vector<double> x{0, 0, 1000, 500, 500, 1000}, y{0, 0, 0, -500, 500, 1000};
    std::vector<int> s{0, 3}, e{0, 4};  // segment 1: 3-4 crosses 1-2 at (500, 0)
    std::vector<double> b0(2), b1(2), b2(2), b3(2);
    // The bounds of each segment must be filled before the query, which receives them along with
    // the segment's nodes.
    GridMesher::SegmentBounds(x.data(), y.data(), s.data(), e.data(), 1, b0[1], b1[1], b2[1], b3[1]);
    EXPECT_EQ(GridMesher::SegmentCrossesAny(1, 2, x.data(), y.data(), 1, s.data(), e.data(), b0.data(), b1.data(), b2.data(), b3.data()), 1);
    // Candidate 4-5 meets segment 3-4 only at node 4.
    EXPECT_EQ(GridMesher::SegmentCrossesAny(4, 5, x.data(), y.data(), 1, s.data(), e.data(), b0.data(), b1.data(), b2.data(), b3.data()), 0);
    // Candidate 1-5 passes by.
    EXPECT_EQ(GridMesher::SegmentCrossesAny(1, 5, x.data(), y.data(), 1, s.data(), e.data(), b0.data(), b1.data(), b2.data(), b3.data()), 0);
}

TEST(MidpointNearSegment, DistanceMustBeBelowToleranceAndFootClearOfEnds) {
    struct Case {
        double mx, my, tol;
        int flag;
    };
    // Candidate 1 (0,0) - 2 (2000,0); a segment 3-4 of midpoint (mx, my).
    for (Case c : {Case{1000, 300, 301, 1}, Case{1000, 300, 300, 0}, Case{99, 100, 500, 0}, Case{100, 100, 500, 1}}) {
        // The segment is 100 long and parallel to the candidate. In the last case its near end
        // projects to x = 50, yet it is flagged, because only its midpoint is measured.
        std::vector<double> x{0, 0, 2000, c.mx - 50, c.mx + 50}, y{0, 0, 0, c.my, c.my};
        std::vector<int> s{0, 3}, e{0, 4};
        EXPECT_EQ(GridMesher::MidpointNearSegment(1, 2, x.data(), y.data(), 1, s.data(), e.data(), c.tol), c.flag)
            << c.mx << " " << c.my << " " << c.tol;
    }
}

TEST(SortNodeStar, FourDirectionsInAngleOrder) {
    // Node 1 at the origin, neighbours south (2), west (3), north (4), east (5).
    std::vector<double> x{0, 0, 0, -10, 0, 10}, y{0, 0, -10, 0, 10, 0};
    std::vector<int> degree{0, 4, 1, 1, 1, 1};
    std::vector<int> segs(60, 0), nbrs(60, 0);
    for (int k = 1; k <= 4; ++k) {
        // Segment numbers are the neighbour number plus 9, so the check after sorting can tell
        // whether both rows were reordered together.
        segs[10 + static_cast<size_t>(k)] = 10 + k;
        nbrs[10 + static_cast<size_t>(k)] = k + 1;
    }
    std::vector<double> ang(60, 0);
    GridMesher::SortNodeStar(1, x.data(), y.data(), degree.data(), segs.data(), nbrs.data(), ang.data());
    // Angles run counter-clockwise from east, which exactly reverses the order in which the
    // neighbours were entered.
    const int order[5] = {0, 5, 4, 3, 2};
    const double angles[5] = {0, 0, 90, 180, 270};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(nbrs[10 + static_cast<size_t>(k)], order[k]);
        EXPECT_EQ(segs[10 + static_cast<size_t>(k)], order[k] + 9);
        EXPECT_NEAR(ang[10 + static_cast<size_t>(k)], angles[k], 1e-9);
    }
}

TEST(PruneDanglingSegments, SquareWithSpurKeepsTheSquare) {
    // Segments 1 to 4 close the square; segment 5 leaves its corner (1000, 1000) for (2000, 2000),
    // where nothing else ends.
    std::vector<double> x1{0, 0, 0, 1000, 1000, 1000}, y1{0, 0, 1000, 1000, 0, 1000};
    std::vector<double> x2{0, 0, 1000, 1000, 0, 2000}, y2{0, 1000, 1000, 0, 0, 2000};
    int n = 5;
    GridMesher::PruneDanglingSegments(n, x1.data(), y1.data(), x2.data(), y2.data());
    EXPECT_EQ(n, 4);
    // Only the spur has an x2 of 2000, so this shows that it was the one removed, not a side of
    // the square.
    for (int i = 1; i <= n; ++i) EXPECT_LT(x2[static_cast<size_t>(i)], 1500);
}

}  // namespace line_graph_queries_test
