#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "entities/DaisPolygonInfo.h"

namespace {

struct OutlineCase {
  const char* name;
  std::vector<double> xs, ys;
  int64_t shape;
  double angle;
};

constexpr double kPi = std::numbers::pi;

// Hand values: the longest edge a→b (the first of equal ones) with the next edge turning left gives the
// direction b→a.
TEST(DaisPolygonInfo, RectanglesSquaresAndOthers) {
  const OutlineCase cases[] = {
      // Square turned by 45°: edge 0 runs (0, −1000) → (1000, 0); b→a points to 225°.
      {"turned square", {0, 1000, 0, -1000}, {-1000, 0, 1000, 0}, 2, 1.25 * kPi},
      // Axis-parallel rectangle: edge 0 along +x, its reverse is π.
      {"rectangle", {-1000, 1000, 1000, -1000}, {-500, -500, 500, 500}, 1, kPi},
      // The same with a redundant point in the middle of the top edge.
      {"rectangle with a mid point", {-1000, 1000, 1000, 0, -1000}, {-500, -500, 500, 500, 500}, 1, kPi},
      // A trapezium is no recognised shape.
      {"trapezium", {0, 3000, 2000, 1000}, {0, 0, 1000, 1000}, 0, 0.0},
      // A regular hexagon: its three longest edges are adjacent.
      {"regular hexagon",
       {1000, 500, -500, -1000, -500, 500},
       {0, 866.0254037844386, 866.0254037844386, 0, -866.0254037844386, -866.0254037844386},
       0,
       0.0},
  };
  for (const auto& c : cases) {
    std::vector<double> xs = c.xs, ys = c.ys;
    int64_t count = static_cast<int64_t>(xs.size()), shape = -7;
    const double angle = GetDaisPolygonInfo(xs.data(), ys.data(), &count, &shape);
    EXPECT_EQ(shape, c.shape) << c.name;
    EXPECT_NEAR(angle, c.angle, 1e-9) << c.name;
    EXPECT_EQ(count, static_cast<int64_t>(c.xs.size())) << c.name;
  }
}

// Equilateral triangle of side 3000 with 500 cut off along each side at every corner.
TEST(DaisPolygonInfo, CornerCutEquilateralTriangle) {
  const double h = 500 * std::sqrt(3.0) / 2, top = 3000 * std::sqrt(3.0) / 2;
  std::vector<double> xs = {500, 2500, 2750, 1750, 1250, 250};
  std::vector<double> ys = {0, 0, h, top - h, top - h, h};
  int64_t count = 6, shape = 0;
  const double angle = GetDaisPolygonInfo(xs.data(), ys.data(), &count, &shape);
  EXPECT_EQ(shape, 4);
  // Any long edge is a base; the angle is brought to at most π/3: 0 or π/3.
  EXPECT_LE(angle, kPi / 3 + 1e-9);
  EXPECT_TRUE(std::fabs(angle) < 1e-6 || std::fabs(angle - kPi / 3) < 1e-6) << angle;
  // Passed as seven points with a repeat, the outline is cleaned to six but not recognised.
  std::vector<double> xs7 = {500, 2500, 2500, 2750, 1750, 1250, 250};
  std::vector<double> ys7 = {0, 0, 0, h, top - h, top - h, h};
  int64_t count7 = 7, shape7 = 0;
  EXPECT_EQ(GetDaisPolygonInfo(xs7.data(), ys7.data(), &count7, &shape7), 0.0);
  EXPECT_EQ(shape7, 0);
  EXPECT_EQ(count7, 7);
}

// An isosceles cut triangle: the base is the edge opposite the apex.
TEST(DaisPolygonInfo, IsoscelesTriangleTakesItsBase) {
  std::vector<double> pts[2];
  // Apex at (0, 4000) over the base (−1500, 0)–(1500, 0); 300 cut along each side at every corner.
  const double ax = 0, ay = 4000, bx = -1500, by = 0, cx = 1500, cy = 0;
  auto along = [](double x0, double y0, double x1, double y1, double d, double& x, double& y) {
    const double l = std::hypot(x1 - x0, y1 - y0);
    x = x0 + (x1 - x0) * d / l;
    y = y0 + (y1 - y0) * d / l;
  };
  double p[6][2];
  along(bx, by, cx, cy, 300, p[0][0], p[0][1]);
  along(cx, cy, bx, by, 300, p[1][0], p[1][1]);
  along(cx, cy, ax, ay, 300, p[2][0], p[2][1]);
  along(ax, ay, cx, cy, 300, p[3][0], p[3][1]);
  along(ax, ay, bx, by, 300, p[4][0], p[4][1]);
  along(bx, by, ax, ay, 300, p[5][0], p[5][1]);
  std::vector<double> xs, ys;
  for (auto& q : p) xs.push_back(q[0]), ys.push_back(q[1]);
  int64_t count = 6, shape = 0;
  const double angle = GetDaisPolygonInfo(xs.data(), ys.data(), &count, &shape);
  EXPECT_EQ(shape, 4);
  // The base runs along x: direction 0 or π.
  EXPECT_NEAR(std::sin(angle), 0.0, 1e-9) << angle;
}

}  // namespace
