// Paving of three- and four-sided regions and the faces of a line pattern.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MeshChecks.h"
#include "MeshGeneration.h"

namespace region_paving_test {

using quorvel::GridMesher;
using quorvel::PolyList;
using meshcheck::Sides;
using quorvel::kSideStride;

TEST(PaveRegion, TriangleWithThreeMidpointsGivesFourTriangles) {
    // Clockwise triangle (0,0) -> (2000,4000) -> (4000,0), each side with its midpoint.
    Sides s;
    s.Set(1, 3, 0, 0, 2000, 4000);
    s.Set(2, 3, 2000, 4000, 4000, 0);
    s.Set(3, 3, 4000, 0, 0, 0);
    PolyList cells;
    ASSERT_EQ(GridMesher::PaveRegion(3, s.count, s.x.data(), s.y.data(), cells), 4);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(cells.sizes[static_cast<size_t>(k)], 3);
        EXPECT_NEAR(std::fabs(meshcheck::SignedArea(cells, k)), 8e6 / 4, 1e-6);
    }
    EXPECT_EQ(meshcheck::Faults(cells), "");
}

TEST(PaveRegion, FourOrFewerBoundaryPointsGiveOneCell) {
    Sides s;
    s.Set(1, 2, 0, 0, 0, 1000);
    s.Set(2, 3, 0, 1000, 2000, 1000);
    s.Set(3, 2, 2000, 1000, 0, 0);
    PolyList cells;
    ASSERT_EQ(GridMesher::PaveRegion(3, s.count, s.x.data(), s.y.data(), cells), 1);
    EXPECT_EQ(cells.sizes[1], 4);
}

TEST(PaveRegion, ThreeSidedRegionSnapsOnlyBoundaryPointsBackToTheirCurve) {
    // Side 1 bowed outwards by 100 mm at its middle point: the straightened middle point returns to it.
    Sides s;
    s.Set(1, 3, 0, 0, 2000, 4000);
    s.x[static_cast<size_t>(1) * kSideStride + 2] -= 100;
    s.Set(2, 3, 2000, 4000, 4000, 0);
    s.Set(3, 3, 4000, 0, 0, 0);
    PolyList cells;
    GridMesher::PaveRegion(3, s.count, s.x.data(), s.y.data(), cells);
    // The bulge adds the triangle (0,0), (900,2000), (2000,4000): 0.5 * |cross| = 0.5 * 100 * 4000.
    EXPECT_NEAR(meshcheck::TotalArea(cells), 8e6 + 2e5, 1e-6);
    bool found = false;
    for (size_t i = 1; i < cells.xs.size(); ++i) found = found || (std::fabs(cells.xs[i] - 900) < 1e-9 && std::fabs(cells.ys[i] - 2000) < 1e-9);
    EXPECT_TRUE(found);
    EXPECT_EQ(meshcheck::Faults(cells), "");
}

TEST(PaveRegion, FourSidesOfThreeTwoTwoTwoJoinTheNearerFarCorner) {
    struct Case {
        double cx, dx;  // x of the far corners C = (cx, 2000) and D = (dx, 0)
        double tx, ty;  // expected end of the new line
    };
    // Clockwise quadrilateral A (0,0), B (0,2000), C, D; side 1 (A to B) holds its midpoint. The
    // four-sided paver decides on its ideal shape, whose far corners lie |BC| and |DA| from B and A.
    for (Case c : {Case{2000, 3000, 2000, 2000}, Case{3000, 2000, 2000, 0}, Case{2000, 2000, 2000, 2000}}) {
        Sides s;
        s.Set(1, 3, 0, 0, 0, 2000);
        s.Set(2, 2, 0, 2000, c.cx, 2000);
        s.Set(3, 2, c.cx, 2000, c.dx, 0);
        s.Set(4, 2, c.dx, 0, 0, 0);
        PolyList cells;
        ASSERT_EQ(GridMesher::PaveRegion(4, s.count, s.x.data(), s.y.data(), cells), 2) << c.cx;
        int hits = 0;
        for (size_t i = 1; i < cells.xs.size(); ++i)
            if (std::fabs(cells.xs[i] - c.tx) < 1e-6 && std::fabs(cells.ys[i] - c.ty) < 1e-6) ++hits;
        EXPECT_EQ(hits, 2) << c.cx;
        EXPECT_NEAR(meshcheck::TotalArea(cells), 2000.0 * (c.cx + c.dx) / 2, 1e-3);
    }
}

TEST(PaveRegion, RegionsOfManyPointsStayConformingAndKeepTheirArea) {
    struct Case {
        int sides;
        int n[5];
    };
    for (Case c : {Case{4, {0, 6, 4, 6, 4}}, Case{4, {0, 7, 5, 6, 4}}, Case{3, {0, 5, 5, 5}}, Case{3, {0, 6, 5, 4}},
                   Case{4, {0, 9, 9, 9, 9}}, Case{3, {0, 8, 7, 8}}}) {
        Sides s;
        double area;
        if (c.sides == 4) {
            s.Set(1, c.n[1], 0, 0, 0, 4000);
            s.Set(2, c.n[2], 0, 4000, 5000, 4000);
            s.Set(3, c.n[3], 5000, 4000, 5000, 0);
            s.Set(4, c.n[4], 5000, 0, 0, 0);
            area = 2e7;
        } else {
            s.Set(1, c.n[1], 0, 0, 2500, 5000);
            s.Set(2, c.n[2], 2500, 5000, 5000, 0);
            s.Set(3, c.n[3], 5000, 0, 0, 0);
            area = 1.25e7;
        }
        PolyList cells;
        GridMesher::PaveRegion(c.sides, s.count, s.x.data(), s.y.data(), cells);
        PolyList kept;
        for (int k = 1; k <= cells.count; ++k) {
            int m = cells.sizes[static_cast<size_t>(k)], off = cells.Offset(k);
            if (m == 3 || m == 4) kept.Append(m, &cells.xs[static_cast<size_t>(off)], &cells.ys[static_cast<size_t>(off)]);
        }
        EXPECT_NEAR(meshcheck::TotalArea(kept), area, area * 1e-9) << c.n[1] << c.n[2] << c.n[3];
        EXPECT_EQ(meshcheck::Faults(kept), "") << c.n[1] << c.n[2] << c.n[3];
    }
}

TEST(BuildFacesFromSegments, SquareGivesItsBoundedFaceOnlyAndADanglingSegmentMarksItsFace) {
    // Square with one segment hanging inwards from a corner.
    std::vector<double> x1{0, 0, 0, 1000, 1000, 0}, y1{0, 0, 1000, 1000, 0, 0};
    std::vector<double> x2{0, 0, 1000, 1000, 0, 300}, y2{0, 1000, 1000, 0, 0, 300};
    PolyList faces;
    ASSERT_EQ(GridMesher::BuildFacesFromSegments(4, x1.data(), y1.data(), x2.data(), y2.data(), faces), 1);
    EXPECT_EQ(faces.kinds[1], 10001);
    EXPECT_LT(meshcheck::SignedArea(faces, 1), 0);
    ASSERT_EQ(GridMesher::BuildFacesFromSegments(5, x1.data(), y1.data(), x2.data(), y2.data(), faces), 1);
    EXPECT_EQ(faces.kinds[1], 10002);
    EXPECT_EQ(faces.sizes[1], 6);
}

}  // namespace region_paving_test
