// Cutting regions at their reflex corners.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MeshChecks.h"
#include "MeshGeneration.h"

namespace region_splitting_test {

using quorvel::GridMesher;
using quorvel::PolyList;

namespace {

const std::vector<double> kRingX{0, -1e6, -1e6, 1e6, 1e6}, kRingY{0, -1e6, 1e6, 1e6, -1e6};

int Split(const PolyList& face, double h, PolyList& pieces) {
    return GridMesher::SplitRegionsAtReflexCorners(face, h, 4, kRingX.data(), kRingY.data(), pieces);
}

}  // namespace

TEST(SplitRegionsAtReflexCorners, RectangleGivesNoPieces) {
    PolyList face, pieces;
    face.AppendVec({0, 0, 5000, 5000}, {0, 3000, 3000, 0});
    EXPECT_EQ(Split(face, 1000, pieces), 0);
}

TEST(SplitRegionsAtReflexCorners, LShapeIsCutOnlyToAPointOppositeItsCorner) {
    struct Case {
        bool opposite;
        int pieces;
    };
    for (Case c : {Case{true, 2}, Case{false, 0}}) {
        // Clockwise L; its long lower side holds the point (4000, 0) opposite the reflex corner
        // (4000, 3000), or not.
        std::vector<double> x{0, 0, 4000, 4000, 9000, 9000}, y{0, 7000, 7000, 3000, 3000, 0};
        if (c.opposite) {
            x.push_back(4000);
            y.push_back(0);
        }
        PolyList face, pieces;
        face.AppendVec(x, y);
        EXPECT_EQ(Split(face, 1000, pieces), c.pieces) << c.opposite;
        if (c.pieces) {
            EXPECT_NEAR(meshcheck::TotalArea(pieces), 4000.0 * 7000 + 5000.0 * 3000, 1e-3);
            for (int k = 1; k <= pieces.count; ++k) EXPECT_LT(meshcheck::SignedArea(pieces, k), 0);
        }
    }
}

TEST(SplitRegionsAtReflexCorners, NearlyStraightCornerIsReflexOnlyWithUnequalSides) {
    struct Case {
        double second;  // length of the roof side after the dip
        int pieces;
    };
    // Clockwise pentagon whose roof dips at T by 7.5 degrees on each side (interior angle 195); the
    // floor holds the point below T, where a cut would end.
    for (Case c : {Case{3005, 0}, Case{3020, 2}}) {
        const double a = 7.5 * 3.14159265358979323846 / 180;
        const double tx = 3000 * std::cos(a), ty = 5000 - 3000 * std::sin(a);
        const double rx = tx + c.second * std::cos(a), ry = ty + c.second * std::sin(a);
        PolyList face, pieces;
        face.AppendVec({0, 0, tx, rx, rx, tx}, {0, 5000, ty, ry, 0, 0});
        EXPECT_EQ(Split(face, 1000, pieces), c.pieces) << c.second;
        if (c.pieces) {
            EXPECT_NEAR(meshcheck::TotalArea(pieces), meshcheck::TotalArea(face), 1e-3);
        }
    }
}

TEST(SplitRegionsAtReflexCorners, LongCutIsDividedByTheMeshSize) {
    // L whose cut from the reflex corner (4000, 2500) down to (4000, 0) is 2.5 h long: 3 pieces.
    PolyList face, pieces;
    face.AppendVec({0, 0, 4000, 4000, 9000, 9000, 4000}, {0, 7000, 7000, 2500, 2500, 0, 0});
    ASSERT_EQ(Split(face, 1000, pieces), 2);
    int onCut = 0;
    for (size_t i = 1; i < pieces.xs.size(); ++i)
        if (std::fabs(pieces.xs[i] - 4000) < 1e-6 && pieces.ys[i] > 1 && pieces.ys[i] < 2499) ++onCut;
    EXPECT_EQ(onCut, 2 * 2);  // two inner points, in both pieces
}

}  // namespace region_splitting_test
