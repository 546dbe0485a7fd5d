// Whole-region meshes of the region mesher.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MeshChecks.h"
#include "MeshGeneration.h"

namespace region_meshes_test {

using quorvel::GridMesher;
using quorvel::PolyList;

namespace {

// Meshes a set of whole regions, from a plain rectangle to an L with a hole, at one or more mesh
// sizes and checks each result as a whole. Corner loops are first divided into boundary points
// about one mesh size apart, then packed into 1-based arrays and passed to the mesher. The
// elements that come back are checked for faults, for total area against a value worked out by
// hand, and for centres lying in a hole.
constexpr double kPi = 3.14159265358979323846;

// Clockwise loop of points every `step` mm along the corners given (clockwise).
void Divided(const std::vector<double>& cx, const std::vector<double>& cy, double step, std::vector<double>& x,
             std::vector<double>& y) {
    const size_t n = cx.size();
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        double L = std::hypot(cx[j] - cx[i], cy[j] - cy[i]);
        // Rounding makes the pieces equal but not exactly `step` long: 5000 mm at 300 gives 17
        // pieces of about 294 mm. The minimum of 1 keeps the corner of a side shorter than half a
        // step.
        int pieces = std::max(1, static_cast<int>(std::lround(L / step)));
        // Stops before k = pieces, since the end corner is added as the first point of the next
        // side; no corner appears twice.
        for (int k = 0; k < pieces; ++k) {
            x.push_back(cx[i] + (cx[j] - cx[i]) * k / pieces);
            y.push_back(cy[i] + (cy[j] - cy[i]) * k / pieces);
        }
    }
}

}  // namespace

namespace {

struct Region {
    const char* name;
    // Entry l of both lists describes the same loop; entry 0 is the outline, later ones are holes.
    std::vector<std::vector<double>> loopsX, loopsY;  // corners, loop 1 clockwise, holes counter-clockwise
    // Outline less holes, in square mm.
    double area;
};

}  // namespace

TEST(MeshRegion, EveryMeshHasNoInvertedElementConformingEdgesAndTheRegionArea) {
    struct Case {
        Region region;
        double h;
    };
    const Region rectangle{"rectangle 8 x 5", {{0, 0, 8000, 8000}}, {{0, 5000, 5000, 0}}, 4e7};
    const Region lShape{"L shape", {{0, 0, 4000, 4000, 9000, 9000}}, {{0, 7000, 7000, 3000, 3000, 0}}, 4000.0 * 7000 + 5000.0 * 3000};
    // Clockwise (0,0), (2000,6000), (9000,5000), (7000,0): shoelace area 39.5e6.
    const Region skewed{"skewed quadrilateral", {{0, 2000, 9000, 7000}}, {{0, 6000, 5000, 0}}, 39.5e6};
    const Region withHole{"rectangle with hole",
                          {{0, 0, 12000, 12000}, {4000, 8000, 8000, 4000}},
                          {{0, 9000, 9000, 0}, {3000, 3000, 6000, 6000}},
                          12000.0 * 9000 - 4000.0 * 3000};
    // Too narrow around the holes at 1000 mm for a second inset: one face keeps both holes.
    const Region twoHoles{"rectangle with two holes",
                          {{0, 0, 14000, 14000}, {3000, 5000, 5000, 3000}, {9000, 11000, 11000, 9000}},
                          {{0, 9000, 9000, 0}, {3000, 3000, 6000, 6000}, {3000, 3000, 6000, 6000}},
                          14000.0 * 9000 - 2 * 2000.0 * 3000};
    // The outline has more than five points, so the hole's box must survive the slit search.
    const Region lWithHole{"L with hole",
                           {{0, 0, 6000, 6000, 12000, 12000}, {2000, 4000, 4000, 2000}},
                           {{0, 10000, 10000, 5000, 5000, 0}, {2000, 2000, 5000, 5000}},
                           12000.0 * 10000 - 6000.0 * 5000 - 2000.0 * 3000};
    for (const Case& c : {Case{rectangle, 1000}, Case{rectangle, 500}, Case{rectangle, 300}, Case{lShape, 1000},
                          Case{skewed, 1000}, Case{withHole, 1000}, Case{withHole, 500}, Case{twoHoles, 1000},
                          Case{lWithHole, 1000}, Case{lWithHole, 500}}) {
        const Region& r = c.region;
        const double h = c.h;
        {
            // Index 0 is a placeholder in all three arrays: loop sizes and points count from 1,
            // the loops' points following one another.
            std::vector<int> sizes{0};
            std::vector<double> x{0}, y{0};
            for (size_t l = 0; l < r.loopsX.size(); ++l) {
                // Fresh for each loop, because Divided appends and the size taken below must count
                // this loop alone.
                std::vector<double> lx, ly;
                Divided(r.loopsX[l], r.loopsY[l], h, lx, ly);
                sizes.push_back(static_cast<int>(lx.size()));
                x.insert(x.end(), lx.begin(), lx.end());
                y.insert(y.end(), ly.begin(), ly.end());
            }
            PolyList el;
            GridMesher::MeshRegion(h, static_cast<int>(sizes.size()) - 1, sizes.data(), x.data(), y.data(), el);
            EXPECT_EQ(meshcheck::Faults(el), "") << r.name << " h " << h;
            // The tolerance is relative: 40 square mm for the 4e7 rectangle.
            EXPECT_NEAR(meshcheck::TotalArea(el), r.area, r.area * 1e-6) << r.name << " h " << h;
            // No element centre inside a hole (holes are axis-parallel rectangles here).
            for (size_t l = 1; l < r.loopsX.size(); ++l) {
                const auto [x0, x1] = std::minmax_element(r.loopsX[l].begin(), r.loopsX[l].end());
                const auto [y0, y1] = std::minmax_element(r.loopsY[l].begin(), r.loopsY[l].end());
                for (int k = 1; k <= el.count; ++k) {
                    const double cx = meshcheck::Centre(el, k).first, cy = meshcheck::Centre(el, k).second;
                    // Strict comparisons, so a centre exactly on the hole's edge passes.
                    EXPECT_FALSE(cx > *x0 && cx < *x1 && cy > *y0 && cy < *y1)
                        << r.name << " h " << h << " element " << k;
                }
            }
        }
    }
}

}  // namespace region_meshes_test
