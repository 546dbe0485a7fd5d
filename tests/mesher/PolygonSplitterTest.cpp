// Cutting polygons into pieces of three or four points.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "MeshChecks.h"
#include "MeshGeneration.h"

namespace polygon_splitter_test {

using quorvel::GridMesher;
using quorvel::PolyList;

namespace {

std::set<std::pair<long, long>> Points(const PolyList& p, int k) {
    std::set<std::pair<long, long>> s;
    int off = p.Offset(k);
    for (int i = 1; i <= p.sizes[static_cast<size_t>(k)]; ++i)
        s.emplace(std::lround(p.xs[static_cast<size_t>(off + i)]), std::lround(p.ys[static_cast<size_t>(off + i)]));
    return s;
}

}  // namespace

TEST(SplitPolygonIntoPieces, PentagonWithLongDiagonalsIsCutFromItsLargestCornerAlongTheShorterOne) {
    // Clockwise convex pentagon (area 53.1e6 by the shoelace sum), every diagonal far above 3 h
    // (h = 100). Its largest corner is P = (5000, 1800) (136 degrees); the diagonal to its third
    // successor (3000, -6000), 8,052 mm, is shorter than the one to its second (9000, -6000), 8,766 mm.
    PolyList p;
    p.AppendVec({0, 5000, 9000, 9000, 3000}, {0, 1800, 0, -6000, -6000});
    GridMesher::SplitPolygonIntoPieces(100, p);
    ASSERT_EQ(p.count, 2);
    EXPECT_NEAR(meshcheck::TotalArea(p), 53.1e6, 1e-3);
    EXPECT_EQ(meshcheck::Faults(p), "");
    EXPECT_EQ(Points(p, 1), (std::set<std::pair<long, long>>{{5000, 1800}, {9000, 0}, {9000, -6000}, {3000, -6000}}));
    EXPECT_EQ(Points(p, 2), (std::set<std::pair<long, long>>{{5000, 1800}, {3000, -6000}, {0, 0}}));
}

TEST(SplitPolygonIntoPieces, HexagonWithinReachIsCutAlongItsBestDiagonal) {
    // Regular-ish hexagon of side 1000 with h = 1000: the long diagonal through opposite corners
    // (2000 mm) is divided into two pieces and splits it into two pentagons, then quadrilaterals.
    std::vector<double> x, y;
    for (int k = 0; k < 6; ++k) {
        double a = -k * 3.14159265358979323846 / 3;  // clockwise
        x.push_back(1000 * std::cos(a));
        y.push_back(1000 * std::sin(a));
    }
    PolyList p;
    p.AppendVec(x, y);
    GridMesher::SplitPolygonIntoPieces(1000, p);
    for (int k = 1; k <= p.count; ++k) EXPECT_LE(p.sizes[static_cast<size_t>(k)], 4);
    EXPECT_NEAR(meshcheck::TotalArea(p), 1.5 * std::sqrt(3.0) * 1e6, 1e-3);
    EXPECT_EQ(meshcheck::Faults(p), "");
}

TEST(SplitPolygonIntoPieces, QuadrilateralPassesUnchanged) {
    PolyList p;
    p.AppendVec({0, 0, 1000, 1000}, {0, 1000, 1000, 0});
    GridMesher::SplitPolygonIntoPieces(1000, p);
    ASSERT_EQ(p.count, 1);
    EXPECT_EQ(Points(p, 1), (std::set<std::pair<long, long>>{{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}}));
}

TEST(SplitPolygonIntoPieces, ConcavePolygonNeverTakesACrossingDiagonal) {
    // A U shape with its sides divided every metre: a diagonal between the arms would cross the notch.
    std::vector<double> x{0, 0, 0, 1000, 1000, 2000, 2000, 3000, 3000, 3000, 2000, 1000};
    std::vector<double> y{0, 1000, 2000, 2000, 1000, 1000, 2000, 2000, 1000, 0, 0, 0};
    PolyList p;
    p.AppendVec(x, y);
    GridMesher::SplitPolygonIntoPieces(1000, p);
    EXPECT_NEAR(meshcheck::TotalArea(p), 5e6, 1e-3);
    EXPECT_EQ(meshcheck::Faults(p), "");
}

}  // namespace polygon_splitter_test
