// Structured quadrilateral patches and the division of region boundaries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "MeshChecks.h"
#include "MeshGeneration.h"

namespace structured_patches_test {

using quorvel::GridMesher;
using quorvel::PolyList;
using meshcheck::Sides;
using quorvel::kSideStride;

namespace {

bool HasPoint(const PolyList& p, double x, double y) {
    for (size_t i = 1; i < p.xs.size(); ++i)
        if (std::fabs(p.xs[i] - x) < 1e-6 && std::fabs(p.ys[i] - y) < 1e-6) return true;
    return false;
}

}  // namespace

TEST(MeshFourSidedPatch, ThreeByTwoGivesTwoQuadrilaterals) {
    Sides s;
    s.Set(1, 3, 0, 0, 0, 2000);
    s.Set(2, 2, 0, 2000, 1000, 2000);
    s.Set(3, 3, 1000, 2000, 1000, 0);
    s.Set(4, 2, 1000, 0, 0, 0);
    PolyList q;
    ASSERT_EQ(GridMesher::MeshFourSidedPatch(s.count, s.x.data(), s.y.data(), q), 2);
    EXPECT_NEAR(meshcheck::TotalArea(q), 2e6, 1e-6);
    EXPECT_EQ(meshcheck::Faults(q), "");
}

TEST(MeshFourSidedPatch, ParallelogramGivesTheEvenParallelogramGrid) {
    // Clockwise parallelogram A (0,0), B (1000,3000), C (5000,3000), D (4000,0); 4 x 3 cells.
    Sides s;
    s.Set(1, 4, 0, 0, 1000, 3000);
    s.Set(2, 5, 1000, 3000, 5000, 3000);
    s.Set(3, 4, 5000, 3000, 4000, 0);
    s.Set(4, 5, 4000, 0, 0, 0);
    PolyList q;
    ASSERT_EQ(GridMesher::MeshFourSidedPatch(s.count, s.x.data(), s.y.data(), q), 12);
    for (int i = 0; i <= 4; ++i)
        for (int l = 0; l <= 3; ++l) EXPECT_TRUE(HasPoint(q, 1000.0 * i + 1000.0 * l / 3, 1000.0 * l)) << i << " " << l;
    for (int k = 1; k <= 12; ++k) EXPECT_NEAR(std::fabs(meshcheck::SignedArea(q, k)), 1e6, 1e-6);
    EXPECT_EQ(meshcheck::Faults(q), "");
}

TEST(MeshFourSidedPatch, UnequalOppositeSidesGiveNothing) {
    Sides s;
    s.Set(1, 3, 0, 0, 0, 2000);
    s.Set(2, 2, 0, 2000, 1000, 2000);
    s.Set(3, 4, 1000, 2000, 1000, 0);
    s.Set(4, 2, 1000, 0, 0, 0);
    PolyList q;
    EXPECT_EQ(GridMesher::MeshFourSidedPatch(s.count, s.x.data(), s.y.data(), q), 0);
}

// The 10 m x 2 m cell (clockwise from (0,0)) with a straight point in the middle of its lower side,
// whose halves are shared with two neighbouring cells below.
TEST(DiscretiseRegionBoundaries, TenByTwoCellMatchesItsFreeSideToTheDividedSharedSide) {
    PolyList faces;
    faces.AppendVec({0, 0, 10000, 10000, 5000}, {0, 2000, 2000, 0, 0}, 10001);
    faces.AppendVec({0, 5000, 5000, 0}, {0, 0, -3000, -3000}, 10001);
    faces.AppendVec({5000, 10000, 10000, 5000}, {0, 0, -3000, -3000}, 10001);
    GridMesher::DiscretiseRegionBoundaries(1000, faces);
    // Lower side: 2 x 5 pieces; upper side: 10 pieces opposite; short sides: 2 pieces each.
    ASSERT_EQ(faces.sizes[1], 10 + 10 + 2 + 2);
    for (int i = 0; i <= 10; ++i) {
        EXPECT_TRUE(HasPoint(faces, 1000.0 * i, 0)) << i;
        EXPECT_TRUE(HasPoint(faces, 1000.0 * i, 2000)) << i;
    }
    EXPECT_TRUE(HasPoint(faces, 0, 1000));
    EXPECT_TRUE(HasPoint(faces, 10000, 1000));
}

TEST(DiscretiseRegionBoundaries, FreeSideThroughAColumnKeepsTheColumn) {
    // The 10 x 2 cell with a column at (3300, 2000) and another point at (3400, 2000) on its free upper
    // side: matching the upper side to the lower one maps both to (3000, 0) and drops the column.
    auto cell = [] {
        PolyList faces;
        faces.AppendVec({0, 0, 3300, 3400, 10000, 10000, 5000}, {0, 2000, 2000, 2000, 2000, 0, 0}, 10001);
        faces.AppendVec({0, 5000, 5000, 0}, {0, 0, -3000, -3000}, 10001);
        faces.AppendVec({5000, 10000, 10000, 5000}, {0, 0, -3000, -3000}, 10001);
        return faces;
    };
    PolyList matched = cell();
    GridMesher::DiscretiseRegionBoundaries(1000, matched);
    EXPECT_FALSE(HasPoint(matched, 3300, 2000));
    PolyList kept = cell();
    const double fx[] = {0, 3300}, fy[] = {0, 2000};
    GridMesher::DiscretiseRegionBoundaries(1000, kept, 1, fx, fy);
    EXPECT_TRUE(HasPoint(kept, 3300, 2000));
    EXPECT_TRUE(HasPoint(kept, 3400, 2000));
    // The upper side is divided piece by piece instead: 0-3300 in three pieces of 1100.
    for (double x : {1100.0, 2200.0}) EXPECT_TRUE(HasPoint(kept, x, 2000)) << x;
    for (int i = 0; i <= 10; ++i) EXPECT_TRUE(HasPoint(kept, 1000.0 * i, 0)) << i;
}

TEST(DiscretiseRegionBoundaries, CornersOnlyLoopIsDividedSideBySide) {
    PolyList faces;
    faces.AppendVec({0, 0, 2300, 2300}, {0, 2200, 2200, 0}, 10001);
    GridMesher::DiscretiseRegionBoundaries(1000, faces);
    // 2,200 mm sides in 2 pieces, 2,300 mm sides in 3.
    EXPECT_EQ(faces.sizes[1], 2 + 3 + 2 + 3);
}

TEST(DiscretiseRegionBoundaries, OpposedOrientationIsNotARectangleCase) {
    // The same 10 x 2 cell run counter-clockwise: corners measure 270 degrees, sides divided one by one.
    PolyList faces;
    faces.AppendVec({5000, 0, 0, 10000, 10000}, {0, 0, 2000, 2000, 0}, 10001);
    std::reverse(faces.xs.begin() + 1, faces.xs.end());
    std::reverse(faces.ys.begin() + 1, faces.ys.end());
    faces.AppendVec({0, 0, 5000, 5000}, {0, -3000, -3000, 0}, 10001);
    GridMesher::DiscretiseRegionBoundaries(1000, faces);
    EXPECT_EQ(faces.sizes[1], 5 + 5 + 2 + 10 + 2);
}

}  // namespace structured_patches_test
