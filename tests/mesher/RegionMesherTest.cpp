// Region mesher: spike removal, inset loop cleaning and whole-region meshes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MeshChecks.h"
#include "MeshGeneration.h"

namespace region_mesher_test {

using quorvel::GridMesher;
using quorvel::PolyList;

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

TEST(RemoveSpikeVertices, FiveDegreeLimitOnBothSides) {
    struct Case {
        double angle;  // interior angle at the tip P
        int left;
    };
    for (Case c : {Case{4, 6}, Case{5, 7}, Case{357, 6}, Case{355, 7}}) {
        const bool outward = c.angle < 180;
        const double yb = 5000 * std::tan((outward ? c.angle : 360 - c.angle) / 2 * kPi / 180);
        // Clockwise loops: a spike P standing out of a block, or a slit of tip P cut into it.
        std::vector<double> x = outward ? std::vector<double>{0, 0, 5000, 5000, 8000, 8000, 5000, 5000}
                                        : std::vector<double>{0, 0, 0, 5000, 0, 0, 8000, 8000};
        std::vector<double> y = outward ? std::vector<double>{0, 0, yb, 3000, 3000, -3000, -3000, -yb}
                                        : std::vector<double>{0, -3000, -yb, 0, yb, 3000, 3000, -3000};
        int n = 7;
        GridMesher::RemoveSpikeVertices(5, n, x.data(), y.data());
        EXPECT_EQ(n, c.left) << c.angle;
    }
}

TEST(CleanInsetLoops, ChangedLoopMustExceedTwiceTheSquareOfTheMeshSize) {
    PolyList loops;
    loops.AppendVec({0, 0, 5000, 5000}, {0, 5000, 5000, 0}, 10001, 0);        // boundary: kept as it is
    loops.AppendVec({0, 0, 2000, 2000}, {0, 1000, 1000, 0}, 10001, 1);        // unchanged, 2e6: kept
    loops.AppendVec({0, 0, 1000, 2000, 2000}, {0, 1000, 1000, 1000, 0}, 10001, 1);  // straight point goes, 2e6: dropped
    loops.AppendVec({0, 0, 1000, 2001, 2001}, {0, 1000, 1000, 1000, 0}, 10001, 1);  // 2.001e6: kept
    loops.AppendVec({0, 0, 2000}, {0, 1000, 0}, 10001, 2);                     // other flags dropped
    GridMesher::CleanInsetLoops(1000, loops);
    ASSERT_EQ(loops.count, 3);
    EXPECT_EQ(loops.sizes[1], 4);
    EXPECT_EQ(loops.flags[1], 0);
    EXPECT_EQ(loops.sizes[2], 4);
    EXPECT_EQ(loops.sizes[3], 4);
    EXPECT_NEAR(std::fabs(meshcheck::SignedArea(loops, 3)), 2.001e6, 1e-6);
}

TEST(MeshRegion, QuadrilateralKeepsA175DegreeCornerAndSplitsAFlatterOne) {
    struct Case {
        double rise;  // the top side's middle corner lies above the straight line by this
        int elements;
    };
    // A four-point region 2 m wide with h = 10 m (no inset loop): the corner at the top middle measures
    // 180 - 2·atan(rise/1000) degrees.
    const double d175 = 1000 * std::tan(2.5 * kPi / 180), d1755 = 1000 * std::tan(2.25 * kPi / 180);
    for (Case c : {Case{d175 * 1.0001, 1}, Case{d1755, 2}}) {
        std::vector<double> x{0, 0, 0, 1000, 2000}, y{0, 0, 1000, 1000 + c.rise, 1000};
        int sizes[2] = {0, 4};
        PolyList el;
        GridMesher::MeshRegion(10000, 1, sizes, x.data(), y.data(), el);
        EXPECT_EQ(el.count, c.elements) << c.rise;
    }
}

}  // namespace region_mesher_test
