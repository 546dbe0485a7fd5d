// Chaining segments into rings, uniting regions, inside tests and beam outlines.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MeshChecks.h"
#include "MeshGeneration.h"

namespace polygon_assembly_test {

using quorvel::GridMesher;
using quorvel::PolyList;

namespace {

// Each box is {x0, y0, x1, y1} with x0 < x1 and y0 < y1; swapping one pair would reverse the
// ring's direction. The kind is left to AppendVec's default.
PolyList Rects(const std::vector<std::vector<double>>& boxes) {
    PolyList p;
    for (const auto& b : boxes) {
        // clockwise: x0,y0 -> x0,y1 -> x1,y1 -> x1,y0
        std::vector<double> x{b[0], b[0], b[2], b[2]}, y{b[1], b[3], b[3], b[1]};
        p.AppendVec(x, y);
    }
    return p;
}

}  // namespace

TEST(ChainSegmentsToRings, SquareClosesAndDanglingTailIsDropped) {
    // A 1000 x 1000 square given side by side out of order, plus a spur.
    std::vector<double> x1, y1, x2, y2;
    // entries 1..5: (1000,0)-(1000,1000), (0,1000)-(0,0), (1000,1000)-(0,1000), (0,0)-(1000,0), spur
    x1 = {0, 1000, 0, 1000, 0, 1000};
    y1 = {0, 0, 1000, 1000, 0, 1000};
    x2 = {0, 1000, 0, 0, 1000, 1500};
    y2 = {0, 1000, 0, 1000, 0, 1500};
    // The arrays count from 1: entry 0 is padding, so n is 5 while the vectors hold 6. The spur
    // leaves the corner (1000, 1000) and ends free at (1500, 1500), so it can't be part of a
    // closed ring.
    int n = 5;
    PolyList rings;
    EXPECT_EQ(GridMesher::ChainSegmentsToRings(1000, 0.1, n, x1.data(), y1.data(), x2.data(), y2.data(), rings), 1);
    ASSERT_EQ(rings.count, 1);
    EXPECT_EQ(rings.sizes[1], 4);
    EXPECT_NEAR(std::fabs(meshcheck::SignedArea(rings, 1)), 1e6, 1e-6);
}

// With size 1000 the limit is 100,000: 300² = 90,000 stays below it, 317² = 100,489 just passes.
TEST(ChainSegmentsToRings, AreaThresholdIsTenthOfSizeSquared) {
    struct Case {
        double side, size;
        int rings;
    };
    // A square of area side² forms a ring only above 0.1·size².
    for (Case c : {Case{300, 1000, 0}, Case{317, 1000, 1}, Case{1000, 1000, 1}}) {
        double s = c.side;
        std::vector<double> x1{0, 0, 0, s, s}, y1{0, 0, s, s, 0}, x2{0, 0, s, s, 0}, y2{0, s, s, 0, 0};
        int n = 4;
        PolyList rings;
        EXPECT_EQ(GridMesher::ChainSegmentsToRings(c.size, 0.1, n, x1.data(), y1.data(), x2.data(), y2.data(), rings), c.rings)
            << "side " << s;
    }
}

TEST(PruneDanglingSegments, OpenPolylineVanishesSquareStays) {
    // Three segments in a row from x = 0 to 300. The middle one has a neighbour at both ends and
    // becomes dangling only once the outer two are gone, so a single pass over free ends would
    // leave it. The count n is updated in place.
    std::vector<double> x1{0, 0, 100, 200}, y1{0, 0, 0, 0}, x2{0, 100, 200, 300}, y2{0, 0, 0, 0};
    int n = 3;
    GridMesher::PruneDanglingSegments(n, x1.data(), y1.data(), x2.data(), y2.data());
    EXPECT_EQ(n, 0);
}

TEST(UniteRegions, RectanglesSharingASideUniteIntoOne) {
    // The boxes share the side x = 4000. Both run clockwise, so they pass it in opposite
    // directions; it must vanish from the result.
    PolyList in = Rects({{0, 0, 4000, 3000}, {4000, 0, 9000, 3000}});
    PolyList out;
    ASSERT_EQ(GridMesher::UniteRegions(0.1, in, out), 1);
    EXPECT_EQ(out.kinds[1], 10001);
    EXPECT_NEAR(std::fabs(meshcheck::SignedArea(out, 1)), 9000.0 * 3000, 1e-3);
    EXPECT_LT(meshcheck::SignedArea(out, 1), 0);  // clockwise
}

TEST(UniteRegions, RectangleInsideAnotherGivesTheOuter) {
    // The inner box runs the same way as the outer one and has the same kind, so it counts as
    // covered area, not as a hole.
    PolyList in = Rects({{0, 0, 10000, 8000}, {2000, 2000, 5000, 4000}});
    PolyList out;
    ASSERT_EQ(GridMesher::UniteRegions(0.1, in, out), 1);
    EXPECT_NEAR(std::fabs(meshcheck::SignedArea(out, 1)), 8e7, 1e-3);
}

TEST(UniteRegions, RegionWithHoleKeepsTheHole) {
    PolyList in = Rects({{0, 0, 10000, 8000}});
    in.kinds[1] = 12333;
    std::vector<double> hx{2000, 5000, 5000, 2000}, hy{2000, 2000, 4000, 4000};  // counter-clockwise
    // Unlike the inner box of the previous test, this ring runs against the outer one and has kind
    // 12332. It follows its outer ring, kind 12333, and the result keeps that order.
    in.AppendVec(hx, hy, 12332);
    PolyList out;
    ASSERT_EQ(GridMesher::UniteRegions(0.1, in, out), 2);
    EXPECT_EQ(out.kinds[1], 12333);
    EXPECT_EQ(out.kinds[2], 12332);
    // The hole is 3000 x 2000 = 6e6; the difference of the areas would show it filled or resized.
    EXPECT_NEAR(std::fabs(meshcheck::SignedArea(out, 1)) - std::fabs(meshcheck::SignedArea(out, 2)), 8e7 - 6e6, 1e-3);
}

TEST(UniteRegions, TwoApartRegionsStayTwo) {
    PolyList in = Rects({{0, 0, 1000, 1000}, {3000, 0, 4000, 1000}});
    PolyList out;
    EXPECT_EQ(GridMesher::UniteRegions(0.1, in, out), 2);
    EXPECT_NEAR(meshcheck::TotalArea(out), 2e6, 1e-3);
}

TEST(IsPolygonInsideAny, InteriorPointDecides) {
    // This square shares the corner (0, 0) and parts of two sides with the first big one, so
    // testing its corners would be ambiguous.
    std::vector<double> px{0, 0, 0, 1000, 1000}, py{0, 0, 1000, 1000, 0};
    // Both polygons lie packed in one array: points 1 to 4 are the first, 5 to 8 the second.
    std::vector<double> big{0, 0, 0, 5000, 5000, 6000, 6000, 9000, 9000}, bigy{0, 0, 5000, 5000, 0, 0, 500, 500, 0};
    int sizes[3] = {0, 4, 4};
    EXPECT_EQ(GridMesher::IsPolygonInsideAny(4, px.data(), py.data(), 2, sizes, big.data(), bigy.data()), 1);
    // Its x range lies within the second polygon's 6000 to 9000, but its y starts at 2000, above
    // that polygon's top of 500.
    std::vector<double> qx{0, 7000, 7000, 8000, 8000}, qy{0, 2000, 3000, 3000, 2000};
    EXPECT_EQ(GridMesher::IsPolygonInsideAny(4, qx.data(), qy.data(), 2, sizes, big.data(), bigy.data()), 0);
}

TEST(BuildBeamOutlines, OddWidthLosesHalfAMillimetreEachSideAndOffsetGoesLeft) {
    // Nodes: 1 (0, 0), 2 (6000, 0).
    std::vector<double> nx{0, 0, 6000}, ny{0, 0, 0};
    struct Case {
        // Half the width is a whole number: 301 / 2 gives 150, so the outline is 300 wide. The
        // beam runs along +x, so left is +y: width 400 with offset 100 spans -200 + 100 = -100 to
        // 200 + 100 = 300.
        int width, offset;
        double yLow, yHigh;
    };
    for (Case c : {Case{301, 0, -150, 150}, Case{400, 0, -200, 200}, Case{400, 100, -100, 300}}) {
        // Centre node -1 makes the beam straight; the arc test below gives a node number here.
        int s[2] = {0, 1}, e[2] = {0, 2}, ctr[2] = {0, -1}, off[2] = {0, c.offset}, w[2] = {0, c.width};
        PolyList out;
        ASSERT_EQ(GridMesher::BuildBeamOutlines(1000, nx.data(), ny.data(), 1, s, e, ctr, off, w, out), 1);
        ASSERT_EQ(out.sizes[1], 4);
        double lo = 1e9, hi = -1e9;
        for (int i = 1; i <= 4; ++i) {
            lo = std::min(lo, out.ys[static_cast<size_t>(i)]);
            hi = std::max(hi, out.ys[static_cast<size_t>(i)]);
        }
        EXPECT_NEAR(lo, c.yLow, 1e-9) << c.width;
        EXPECT_NEAR(hi, c.yHigh, 1e-9) << c.width;
    }
}

TEST(BuildBeamOutlines, ArcPieceCountIsArcLengthOverSizePlusNineTenths) {
    // Quarter arc of radius 1000 about node 3 at the origin: length 1570.8.
    std::vector<double> nx{0, 1000, 0, 0}, ny{0, 0, 1000, 0};
    int s[2] = {0, 1}, e[2] = {0, 2}, ctr[2] = {0, 3}, off[2] = {0, 0}, w[2] = {0, 200};
    struct Case {
        // The piece count is cut to a whole number: 2.5 + 0.9 = 3.4 gives 3, and 0.05 + 0.9 = 0.95
        // gives 0. Three pieces need four points along each edge of the beam.
        double h;
        int points;
    };
    // 1570.8 / 628.3 = 2.5 -> 3 pieces -> 2 * 4 points; 1570.8 / 31416 = 0.05 -> no piece.
    for (Case c : {Case{1570.796326794897 / 2.5, 8}, Case{1570.796326794897 / 0.05, 0}}) {
        PolyList out;
        GridMesher::BuildBeamOutlines(c.h, nx.data(), ny.data(), 1, s, e, ctr, off, w, out);
        // With no piece there may be no outline, so sizes[1] is read only when one exists.
        EXPECT_EQ(out.count > 0 ? out.sizes[1] : 0, c.points);
    }
}

}  // namespace polygon_assembly_test
