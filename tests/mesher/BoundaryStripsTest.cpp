// Division of a segment by the mesh size and the splitting of boundary strips.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MeshChecks.h"
#include "MeshGeneration.h"

namespace boundary_strips_test {

using quorvel::GridMesher;
using quorvel::PolyList;

TEST(DivideSegment, PieceCountByLengthAndFactor) {
    struct Case {
        double length;
        int pieces;
    };
    for (Case c : {Case{2300, 3}, Case{2200, 2}, Case{500, 1}, Case{1000, 1}, Case{1100, 1}, Case{1101, 2}}) {
        std::vector<double> px, py;
        int n = GridMesher::DivideSegment(1.1, 1000, 0, 0, c.length * 0.6, c.length * 0.8, px, py);
        EXPECT_EQ(n, c.pieces + 1) << c.length;
        EXPECT_DOUBLE_EQ(px.back(), c.length * 0.6);
        EXPECT_NEAR(std::hypot(px[1] - px[0], py[1] - py[0]), c.length / c.pieces, 1e-9);
    }
}

namespace {

// Strip between an outer square of side a (flag 0) divided every `step`, and an inner square inset by d
// (flag 1).
PolyList Strip(double a, double step, double d) {
    PolyList loops;
    std::vector<double> x, y;
    const double cx[4] = {0, 0, a, a}, cy[4] = {0, a, a, 0};  // clockwise corners
    for (int s = 0; s < 4; ++s) {
        int t = (s + 1) % 4;
        int n = static_cast<int>(std::lround(a / step));
        for (int k = 0; k < n; ++k) {
            x.push_back(cx[s] + (cx[t] - cx[s]) * k / n);
            y.push_back(cy[s] + (cy[t] - cy[s]) * k / n);
        }
    }
    loops.AppendVec(x, y, 12333, 0);
    std::vector<double> ix{d, a - d, a - d, d}, iy{d, d, a - d, a - d};  // counter-clockwise
    loops.AppendVec(ix, iy, 12332, 1);
    return loops;
}

}  // namespace

TEST(SplitBoundaryStrip, PerpendicularCutAcceptedUpToMeshSizePlus99) {
    struct Case {
        double inset;
        bool cut;
    };
    // A 10 m square divided every 2 m: its side points lie 2 m from the corners, so their
    // perpendiculars onto the inset loop have the inset distance as length.
    for (Case c : {Case{1099, true}, Case{1100, false}, Case{901, true}, Case{900, false}}) {
        PolyList loops = Strip(10000, 2000, c.inset);
        std::vector<double> x1, y1, x2, y2;
        PolyList polys;
        GridMesher::SplitBoundaryStrip(-1000, loops, x1, y1, x2, y2, polys);
        int perpendicular = 0;
        for (size_t i = 1; i < x1.size(); ++i)
            if (std::fabs(std::hypot(x2[i] - x1[i], y2[i] - y1[i]) - c.inset) < 1e-6) ++perpendicular;
        // 4 sides x 4 inner points; corners get no perpendicular (90 degrees).
        EXPECT_EQ(perpendicular, c.cut ? 16 : 0) << c.inset;
    }
}

TEST(SplitBoundaryStrip, InsetLoopComesBackDividedAtTheCutEnds) {
    PolyList loops = Strip(10000, 2000, 1000);
    std::vector<double> x1, y1, x2, y2;
    PolyList polys;
    GridMesher::SplitBoundaryStrip(-1000, loops, x1, y1, x2, y2, polys);
    ASSERT_EQ(polys.count, 1);
    EXPECT_NEAR(std::fabs(meshcheck::SignedArea(polys, 1)), 8000.0 * 8000.0, 1e-3);
    // Every perpendicular foot is a point of the returned loop.
    for (size_t i = 1; i < x1.size(); ++i) {
        bool found = false;
        for (size_t k = 1; k < polys.xs.size(); ++k)
            found = found || (std::fabs(polys.xs[k] - x2[i]) < 0.1 && std::fabs(polys.ys[k] - y2[i]) < 0.1) ||
                    (std::fabs(polys.xs[k] - x1[i]) < 0.1 && std::fabs(polys.ys[k] - y1[i]) < 0.1);
        EXPECT_TRUE(found) << i;
    }
    // Pieces between cut ends are about one mesh size: 8 m sides in at most 1.3 m steps.
    EXPECT_GE(polys.sizes[1], 4 * 7);
}

TEST(SplitBoundaryStrip, ReflexInsetCornerIsCutToTheBoundaryPointsBesideIt) {
    // Outer square divided every 1 m, inset by 1 m: each inset corner is joined to the two outer
    // points opposite it (cuts of length 1 m at right angles).
    PolyList loops = Strip(6000, 1000, 1000);
    std::vector<double> x1, y1, x2, y2;
    PolyList polys;
    GridMesher::SplitBoundaryStrip(-1000, loops, x1, y1, x2, y2, polys);
    auto hasCut = [&](double ax, double ay, double bx, double by) {
        for (size_t i = 1; i < x1.size(); ++i)
            if ((std::fabs(x1[i] - ax) < 1e-6 && std::fabs(y1[i] - ay) < 1e-6 && std::fabs(x2[i] - bx) < 1e-6 &&
                 std::fabs(y2[i] - by) < 1e-6) ||
                (std::fabs(x1[i] - bx) < 1e-6 && std::fabs(y1[i] - by) < 1e-6 && std::fabs(x2[i] - ax) < 1e-6 &&
                 std::fabs(y2[i] - ay) < 1e-6))
                return true;
        return false;
    };
    EXPECT_TRUE(hasCut(1000, 1000, 1000, 0));
    EXPECT_TRUE(hasCut(1000, 1000, 0, 1000));
    EXPECT_FALSE(hasCut(1000, 1000, 0, 0));  // the 90-degree boundary corner takes no cut
}

}  // namespace boundary_strips_test
