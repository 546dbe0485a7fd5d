// Polygon kernel of critical sections: perimeters of columns against hand values, point, segment and
// polygon queries.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/geLine2d.h"
#include "geometry/gePolygon2d.h"
#include "model/PolygonKernel.h"
#include "model/ScratchPools.h"

namespace {

/// 1-based outline arrays.
struct Outline {
  std::vector<double> x{0.0}, y{0.0};
  Outline(std::initializer_list<std::pair<double, double>> pts) {
    for (auto [px, py] : pts) x.push_back(px), y.push_back(py);
  }
  int n() const { return static_cast<int>(x.size()) - 1; }
};

gePolygon2d Poly(std::initializer_list<std::pair<double, double>> pts) {
  gePolygon2d p;
  for (auto [px, py] : pts) p.Add(gePoint2d(px, py));
  return p;
}

/// Critical rectangle of a 400 × 400 column at the origin, 100 off every face (h0 = 200), no piles.
Outline ColumnPerimeter() {
  const double outer[5] = {0, 100, 100, 100, 100}, inner[5] = {0, 0, 0, 0, 0};
  double rx[10], ry[10];
  int hit[5], c1 = 0, c2 = 0;
  CutRectPerimeterByPiles(0, 0, 400, 400, outer, inner, 0, nullptr, nullptr, nullptr, c1, c2, rx, ry, hit, nullptr);
  Outline o{};
  for (int k = 1; k <= 4; ++k) o.x.push_back(rx[k]), o.y.push_back(ry[k]);
  return o;
}

}  // namespace

// Column 400 × 400, perimeter square of side 600 about the column's centre, band thickness t = 200.
// Each slab outline leaves the column on the slab's inside; perimeter edges lying on the slab edge are free.
//
// Interior (no free edge): L = 4·600 = 2400; centroid (0, 0);
//   Ix = Iy = 2·(600·200)·300² + 2·(600·200)·(600² + 200²)/12 = 2.16e10 + 8.0e9 = 2.96e10 mm⁴.
// Edge (slab edge x = −300, left edge free): L = 1800; centroid x = 300·600/1800 = 100, y = 0;
//   about the centroid: top/bottom at y = ±300, x from −400 to 200 (mid −100); right at x' = 200.
//   Ix = 2·120000·300² + 120000·(600² + 200²)/12 = 2.16e10 + 4.0e9 = 2.56e10;
//   Iy = 2·120000·((600² + 200²)/12 + 100²) + 120000·200² = 1.04e10 + 4.8e9 = 1.52e10.
// Corner (slab edges x = −300 and y = −300): right and top edges only; L = 1200; centroid (150, 150);
//   right: x' = 150, y' from −450 to 150 (mid −150); top: y' = 150, x' mid −150.
//   Ix = 120000·((600² + 200²)/12 + 150²) + 120000·150² = 6.7e9 + 2.7e9 = 9.4e9 = Iy.
TEST(CriticalPerimeter, ColumnsAgainstHandValues) {
  struct Case {
    const char* name;
    double slabLeft, slabBottom;
    double length, cx, cy, ix, iy;
  };
  const Case cases[] = {
      {"interior", -3000, -3000, 2400, 0, 0, 2.96e10, 2.96e10},
      {"edge", -300, -3000, 1800, 100, 0, 2.56e10, 1.52e10},
      {"corner", -300, -300, 1200, 150, 150, 9.4e9, 9.4e9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outline p = ColumnPerimeter();
    ASSERT_EQ(p.n(), 4);
    EXPECT_DOUBLE_EQ(p.x[1], -300);
    EXPECT_DOUBLE_EQ(p.y[1], -300);
    EXPECT_DOUBLE_EQ(p.x[3], 300);
    EXPECT_DOUBLE_EQ(p.y[3], 300);

    const Outline slab{{c.slabLeft, c.slabBottom}, {3000, c.slabBottom}, {3000, 3000}, {c.slabLeft, 3000}};
    int flags[5] = {0, 0, 0, 0, 0};
    double length = 0.0;
    for (int k = 1; k <= 4; ++k) {
      const int j = k % 4 + 1;
      flags[k] = IsSegmentOnPolyEdge(slab.x.data(), slab.y.data(), 4, p.x[k], p.y[k], p.x[j], p.y[j]);
      if (!flags[k]) length += std::hypot(p.x[j] - p.x[k], p.y[j] - p.y[k]);
    }
    EXPECT_DOUBLE_EQ(length, c.length);

    double cx = -1, cy = -1, angle = -1;
    CalcuPerimeterCentroid(flags, p.x.data(), p.y.data(), 4, cx, cy);
    EXPECT_NEAR(cx, c.cx, 1e-9);
    EXPECT_NEAR(cy, c.cy, 1e-9);
    GetLongestEdgeAngle(flags, p.x.data(), p.y.data(), 4, angle);
    EXPECT_DOUBLE_EQ(angle, 0.0);

    std::vector<double> lx(5), ly(5);
    ToLocalAxes(p.x.data(), p.y.data(), lx.data(), ly.data(), 4, cx, cy, angle);
    double ix = 0, iy = 0;
    CalcuPerimeterInertia(flags, lx.data(), ly.data(), 4, 200.0, ix, iy);
    EXPECT_NEAR(ix, c.ix, c.ix * 1e-12);
    EXPECT_NEAR(iy, c.iy, c.iy * 1e-12);
  }
  EXPECT_DOUBLE_EQ(CalcuPolyPerimeter(ColumnPerimeter().x.data(), ColumnPerimeter().y.data(), 4), 2400.0);
}

// An oblique band integrated with the three-point table. A square ring's line integral of y² does not
// change when the square turns (Ix = Iy, Ixy = 0), so the centre-line part of the square of side b = 600
// turned by 45° is that of the unturned one: 2·b·t·(b/2)² + 2·b·t·b²/12 = 2.88e10 (t = 200). The band
// term t²/12 is weighted by |Δy|/L = |Δx|/L = √½ on every edge: + 4·(b·t)·t²/12·√½ = 1.1314e9.
TEST(PerimeterProperties, ObliqueBandMatchesTurnedSquare) {
  const double h = 300.0 * std::sqrt(2.0);
  const Outline d{{0, -h}, {h, 0}, {0, h}, {-h, 0}};
  double ix = 0, iy = 0;
  CalcuPerimeterInertia(nullptr, d.x.data(), d.y.data(), 4, 200.0, ix, iy);
  const double expected = 2.88e10 + 4.0 * 120000.0 * (200.0 * 200.0 / 12.0) * std::sqrt(0.5);
  // The ten-digit table is exact for the quadratic integrand up to its rounding.
  EXPECT_NEAR(ix, expected, expected * 1e-9);
  EXPECT_NEAR(iy, expected, expected * 1e-9);
}

TEST(PerimeterProperties, LongestEdgeAngleAndSmallHelpers) {
  struct Case {
    double deg, expected;
  };
  for (const Case& c : {Case{30, std::numbers::pi / 6}, Case{90.05, 0.0}, Case{120, std::numbers::pi / 6},
                        Case{0, 0.0}, Case{180, 0.0}}) {
    SCOPED_TRACE(c.deg);
    const double a = c.deg * std::numbers::pi / 180, ux = std::cos(a) * 1000, uy = std::sin(a) * 1000;
    const double vx = -std::sin(a) * 300, vy = std::cos(a) * 300;  // short edges
    const Outline r{{0, 0}, {ux, uy}, {ux + vx, uy + vy}, {vx, vy}};
    double angle = -1;
    GetPolyLongestEdgeAngle(r.x.data(), r.y.data(), 4, angle);
    EXPECT_NEAR(angle, c.expected, 1e-9);
  }

  const Outline two{{0, 0}, {3, 4}};
  EXPECT_DOUBLE_EQ(CalcuPolyPerimeter(two.x.data(), two.y.data(), 2), 5.0);
  const Outline unit{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  EXPECT_DOUBLE_EQ(CalcuPolyPerimeter(unit.x.data(), unit.y.data(), 4), 4.0);
  EXPECT_DOUBLE_EQ(CalcuPolyArea(4, unit.x.data(), unit.y.data()), 1.0);

  int allFree[5] = {0, 1, 1, 1, 1};
  double cx = 7, cy = 8;
  CalcuPerimeterCentroid(allFree, unit.x.data(), unit.y.data(), 4, cx, cy);
  EXPECT_EQ(cx, 7);
  EXPECT_EQ(cy, 8);

  // Weighted rectangle centroid: bottom edge weighted 3 → cy = (3·0 + 1·0.5 + 1·1 + 1·0.5)/6 = 1/3.
  const double factors[5] = {0, 3, 1, 1, 1};
  CalcuRectPerimeterCentroid(nullptr, unit.x.data(), unit.y.data(), 4, factors, cx, cy);
  EXPECT_NEAR(cx, 0.5, 1e-12);
  EXPECT_NEAR(cy, 1.0 / 3.0, 1e-12);

  double sx = 0, sy = 0;
  const Outline horiz{{-500, 200}, {500, 200}};
  int closingFree[3] = {0, 0, 1};
  CalcuPerimeterAbsMoment(closingFree, horiz.x.data(), horiz.y.data(), 2, sx, sy);
  EXPECT_DOUBLE_EQ(sx, 1000.0 * 200.0);
  sx = sy = 0;
  const Outline vert{{300, -100}, {300, 300}};
  CalcuPerimeterAbsMoment(closingFree, vert.x.data(), vert.y.data(), 2, sx, sy);
  EXPECT_DOUBLE_EQ(sx, 100.0 * 100.0 / 2 + 300.0 * 300.0 / 2);
  EXPECT_DOUBLE_EQ(sy, 300.0 * 400.0);

  double a, b, c, d;
  GetLineAxes(geLine2d({0, 0}, {0, 0.0005}), a, b, c, d);
  EXPECT_EQ((std::vector<double>{a, b, c, d}), (std::vector<double>{1, 0, 0, 1}));
  GetLineAxes(geLine2d({0, 0}, {10, 0}), a, b, c, d);
  EXPECT_EQ((std::vector<double>{a, b, c, d}), (std::vector<double>{0, -1, 1, 0}));

  geLine2d par;
  GetParallelLineThroughPoint(geLine2d({0, 0}, {10, 0}), gePoint2d(3, 5), par);
  EXPECT_TRUE(par.Point1().IsEqualTo({0, 5}));
  EXPECT_TRUE(par.Point2().IsEqualTo({10, 5}));

  double lx[2], ly[2], bx[2], by[2];
  const double px[2] = {0, 110}, py[2] = {0, 20};
  ToLocalAxes(px, py, lx, ly, 1, 100, 10, std::numbers::pi / 2);
  EXPECT_NEAR(lx[1], 10, 1e-12);
  EXPECT_NEAR(ly[1], -10, 1e-12);
  FromLocalAxes(lx, ly, bx, by, 1, 100, 10, std::numbers::pi / 2);
  EXPECT_NEAR(bx[1], 110, 1e-12);
  EXPECT_NEAR(by[1], 20, 1e-12);
}

// Rectangle cut by piles: a pile face exactly on the outer offset or on the inner limit does not move the
// boundary; one just inside the window does.
TEST(CriticalPerimeter, RectangleCutByPiles) {
  const double outer[5] = {0, 300, 300, 300, 300}, inner[5] = {0, 50, 50, 50, 50};
  struct Case {
    double pileX;  // pile of size 400 on the +x side, centre y = 0
    int hit;
    double right;  // outer rectangle's right side
  };
  // Column 400 × 400: face at x = 200; window for the near face f = x − 200: 250 < f < 500.
  for (const Case& c : {Case{700, 0, 500}, Case{450, 0, 500}, Case{650, 1, 450}, Case{460, 1, 260}}) {
    SCOPED_TRACE(c.pileX);
    const double x[2] = {0, c.pileX}, y[2] = {0, 0}, size[2] = {0, 400};
    double rx[10], ry[10];
    int hit[5], c1 = 0, c2 = 0;
    CutRectPerimeterByPiles(0, 0, 400, 400, outer, inner, 1, x, y, size, c1, c2, rx, ry, hit, nullptr);
    EXPECT_EQ(hit[1], c.hit);
    EXPECT_EQ(hit[2] + hit[3] + hit[4], 0);
    EXPECT_DOUBLE_EQ(rx[2], c.right);
    EXPECT_DOUBLE_EQ(rx[1], -500);
    EXPECT_DOUBLE_EQ(ry[3], 500);
    // Middle rectangle halfway between faces and boundary.
    EXPECT_DOUBLE_EQ(rx[7], (c.right + 200) / 2);
    EXPECT_DOUBLE_EQ(rx[6], -350);
    EXPECT_EQ(rx[0] + rx[5], 0.0);
    EXPECT_EQ(c1 + c2, 8);
  }
  // A deselected pile is ignored; the member form uses separate half extents.
  const double x[2] = {0, 650}, y[2] = {0, 0}, xs[2] = {0, 400}, ys[2] = {0, 2000};
  const int none[2] = {0, 0};
  double rx[10], ry[10];
  int hit[5], c1, c2;
  CutRectPerimeterByMembers(0, 0, 400, 400, outer, inner, 1, x, y, xs, ys, c1, c2, rx, ry, hit, none);
  EXPECT_EQ(hit[1], 0);
  CutRectPerimeterByMembers(0, 0, 400, 400, outer, inner, 1, x, y, xs, ys, c1, c2, rx, ry, hit, nullptr);
  EXPECT_EQ(hit[1], 1);
  EXPECT_DOUBLE_EQ(rx[2], 450);

  int flags[4];
  const double px[4] = {0, 800, 700, 0}, py[4] = {0, 0, 0, 900}, ps[4] = {0, 200, 400, 200};
  MarkPilesOutsideRect(3, px, py, ps, flags, 0, 0, 1000, 1000);
  EXPECT_EQ(flags[1], 1);  // 700..900 beyond 500
  EXPECT_EQ(flags[2], 0);  // face at 500 touches
  EXPECT_EQ(flags[3], 1);
}

TEST(CriticalPerimeter, FaceDistancesLimitedByPilesOfTheBody) {
  ResetPilePool();
  // Body: cap 2000 × 2000; member: column 400 × 400; piles of size 400.
  struct Case {
    double px, py;
    int inBody;
    double d[5];
  };
  // (700, 0): 300 between the column's right face (x = 200) and the pile's near face (x = 500).
  // (700, 800): centre beside the right face's stretch widened by 500 (y up to 700), its extent (600..1000)
  //   reaches in: limits the right face to 300; it also faces the top edge (y = 200) across 600 − 200 = 400.
  // (2000, 0): outside the body grown by the pile's half size.
  const Case cases[] = {{700, 0, 1, {0, 500, 300, 500, 500}},
                        {700, 800, 1, {0, 500, 300, 400, 500}},
                        {2000, 0, 0, {0, 500, 500, 500, 500}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.px + c.py);
    Outline a{{-1000, -1000}, {1000, -1000}, {1000, 1000}, {-1000, 1000}};
    Outline b{{-200, -200}, {200, -200}, {200, 200}, {-200, 200}};
    const double x[2] = {0, c.px}, y[2] = {0, c.py}, s[2] = {0, 400};
    double d[5] = {0, 500, 500, 500, 500};
    int inBody = -1;
    LimitFaceDistancesByPiles(0, 0, 4, a.x.data(), a.y.data(), 4, b.x.data(), b.y.data(), 1, x, y, s, nullptr, d,
                              inBody);
    EXPECT_EQ(inBody, c.inBody);
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(d[k], c.d[k], 1e-9) << k;
  }
  FreeZivScratchPools();
}

TEST(CriticalPerimeter, EdgeOffsetsTrimmedWhereNeighboursMeet) {
  // Triangle: the offset edges 2 and 3 meet on x = 500 at 100 + 100/sin(atan 5) = 201.98 above edge 1.
  const Outline t{{0, 0}, {1000, 0}, {500, 100}};
  double d[4] = {0, 300, 100, 100};
  TrimEdgeOffsets(3, t.x.data(), t.y.data(), d);
  EXPECT_NEAR(d[1], 100 + 100 / std::sin(std::atan(5.0)) - 10, 1e-6);
  EXPECT_EQ(d[2], 100);

  // A vertex with a turn triangle of area 9.9 stops the trim.
  const Outline thin{{0, 0}, {1000, 0}, {500, 0.0198}};
  double e[4] = {0, 300, 100, 100};
  TrimEdgeOffsets(3, thin.x.data(), thin.y.data(), e);
  EXPECT_EQ(e[1], 300);

  // Rectangle: the neighbours of an edge are parallel.
  const Outline r{{0, 0}, {1000, 0}, {1000, 500}, {0, 500}};
  double f[5] = {0, 400, 100, 100, 100};
  TrimEdgeOffsets(4, r.x.data(), r.y.data(), f);
  EXPECT_EQ(f[1], 400);
}

TEST(CriticalPerimeter, OutlineHelpers) {
  const Outline convex{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const Outline bowTie{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
  EXPECT_EQ(IsPolySelfCrossing(4, convex.x.data(), convex.y.data()), 0);
  EXPECT_EQ(IsPolySelfCrossing(4, bowTie.x.data(), bowTie.y.data()), 1);

  const Outline notch{{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}};
  EXPECT_EQ(IsConvexVertex(2, notch.x.data(), notch.y.data(), 5), 1);
  EXPECT_EQ(IsConvexVertex(3, notch.x.data(), notch.y.data(), 5), 0);

  Outline r = convex;
  RotatePolyStartToNearest(r.x.data(), r.y.data(), 4, 1, 1);
  EXPECT_EQ(r.x, convex.x);
  RotatePolyStartToNearest(r.x.data(), r.y.data(), 4, 9, 9);
  EXPECT_EQ(r.x, (std::vector<double>{0, 10, 0, 0, 10}));
  EXPECT_EQ(r.y, (std::vector<double>{0, 10, 10, 0, 0}));
  StartPolyAtBottomVertex(4, r.x.data(), r.y.data());
  EXPECT_EQ(r.x, convex.x);
  EXPECT_EQ(r.y, convex.y);

  Outline hull{{0, 0}, {10, 0}, {10, 10}, {0, 0}, {10, 0}};
  int count = 5;
  TrimRepeatedHullPoints(count, hull.x.data(), hull.y.data());
  EXPECT_EQ(count, 3);

  const Outline withMid{{0, 0}, {5, 0.001}, {10, 0}, {10, 10}, {0, 10}};
  int flags[6];
  EXPECT_EQ(MarkCollinearVertices(5, withMid.x.data(), withMid.y.data(), flags, 0.1), 1);
  std::vector<double> ox(6), oy(6);
  RemoveCollinearVertices(5, withMid.x.data(), withMid.y.data(), count, ox.data(), oy.data());
  EXPECT_EQ(count, 4);
  EXPECT_EQ(ox[2], 10);

  // Edge sharing and segments on edges.
  const Outline inner{{2, 0}, {6, 0}, {6, 3}, {2, 3}};
  EXPECT_EQ(HasEdgeOnPolyEdge(convex.x.data(), convex.y.data(), 4, inner.x.data(), inner.y.data(), 4), 1);
  const Outline apart{{2, 1}, {6, 1}, {6, 3}, {2, 3}};
  EXPECT_EQ(HasEdgeOnPolyEdge(convex.x.data(), convex.y.data(), 4, apart.x.data(), apart.y.data(), 4), 0);
  EXPECT_EQ(IsSegmentOnPolyEdge(convex.x.data(), convex.y.data(), 4, 10, 2, 10, 8), 1);
  EXPECT_EQ(IsSegmentOnPolyEdge(convex.x.data(), convex.y.data(), 4, 10, 2, 10, 2), 1);
  EXPECT_EQ(IsSegmentOnPolyEdge(convex.x.data(), convex.y.data(), 4, 9, 2, 9, 8), 0);
}

TEST(CriticalPerimeter, PerimeterCutBySlabRegion) {
  ResetSectionCutPool();
  ZivSectionCutPool& p = g_zivSectionCutPool;
  // Region 0..1000 square with a hole 400..600; perimeter over the hole but inside the outer ring.
  const double rx[9] = {0, 0, 1000, 1000, 0, 400, 400, 600, 600};
  const double ry[9] = {0, 0, 0, 1000, 1000, 400, 600, 600, 400};
  p.ringSizes[1] = 4;
  p.ringSizes[2] = 4;
  const Outline over{{300, 300}, {700, 300}, {700, 700}, {300, 700}};
  EXPECT_EQ(CutPerimeterByRegion(over.x.data(), over.y.data(), 4, rx, ry, p.ringSizes.data(), p.ringKinds.data(),
                                 p.ringAux.data(), 2, p.outX.data(), p.outY.data(), p.pieceSizes.data(),
                                 p.pieceKinds.data(), p.pieceCount, p.status, p.work1.data(), p.work2.data(),
                                 p.iwork1.data(), p.iwork2.data(), p.aux1, p.aux2),
            0);
  // Perimeter crossing the region's left edge: cut to the part inside, x from 0 to 200.
  const Outline across{{-200, 100}, {200, 100}, {200, 300}, {-200, 300}};
  EXPECT_EQ(CutPerimeterByRegion(across.x.data(), across.y.data(), 4, rx, ry, p.ringSizes.data(),
                                 p.ringKinds.data(), p.ringAux.data(), 2, p.outX.data(), p.outY.data(),
                                 p.pieceSizes.data(), p.pieceKinds.data(), p.pieceCount, p.status, p.work1.data(),
                                 p.work2.data(), p.iwork1.data(), p.iwork2.data(), p.aux1, p.aux2),
            1);
  ASSERT_EQ(p.pieceCount, 1);
  EXPECT_NEAR(CalcuPolyArea(p.pieceSizes[1], p.outX.data(), p.outY.data()), 200.0 * 200.0, 1e-6);
  FreeSectionCutPool();
}

TEST(PolygonQueries, PointsInOutlines) {
  const Outline sq{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
  struct Case {
    double x, y;
    int in;
  };
  for (const Case& c : {Case{500, 500, 1}, Case{1000, 500, 1}, Case{1000.005, 500, 1}, Case{1000.02, 500, 0},
                        Case{-1, -1, 0}}) {
    EXPECT_EQ(IsPointInPoly(c.x, c.y, sq.x.data(), sq.y.data(), 4), c.in) << c.x << "," << c.y;
  }
  // Pile 400 with its face on the outline x = 1000, centre 200 outside: corners moved 1 inward stay outside.
  EXPECT_EQ(IsPileSquareInPoly(sq.x.data(), sq.y.data(), 4, 0.0, 400, gePoint2d(1200, 500)), 0);
  EXPECT_EQ(IsPileSquareInPoly(sq.x.data(), sq.y.data(), 4, 0.0, 400, gePoint2d(1198, 500)), 1);
  // Turned by 45°: a corner reaches 199·√2 = 281.4 towards the outline.
  EXPECT_EQ(IsPileSquareInPoly(sq.x.data(), sq.y.data(), 4, std::numbers::pi / 4, 400, gePoint2d(1280, 500)), 1);
  EXPECT_EQ(IsPileSquareInPoly(sq.x.data(), sq.y.data(), 4, std::numbers::pi / 4, 400, gePoint2d(1290, 500)), 0);

  const gePolygon2d outer = Poly({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
  EXPECT_EQ(IsPolyInsidePoly(outer, Poly({{100, 100}, {900, 100}, {900, 900}}), 50), 1);
  // The tip of a triangle pokes out between the sample points only when it is a vertex: it is sampled.
  EXPECT_EQ(IsPolyInsidePoly(outer, Poly({{100, 100}, {1100, 500}, {100, 900}}), 5000), 0);
  // L-shaped outer: an edge across the notch has its ends inside; a step of 100 finds the middle outside.
  const gePolygon2d ell = Poly({{0, 0}, {1000, 0}, {1000, 400}, {400, 400}, {400, 1000}, {0, 1000}});
  const gePolygon2d bridge = Poly({{200, 200}, {800, 200}, {200, 800}});
  EXPECT_EQ(IsPolyInsidePoly(ell, bridge, 5000), 1);
  EXPECT_EQ(IsPolyInsidePoly(ell, bridge, 100), 0);
}

TEST(PolygonQueries, SegmentsClippedBySquare) {
  const gePolygon2d sq = Poly({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
  gePoint2dArray pts;
  struct Case {
    gePoint2d a, b;
    std::vector<gePoint2d> expected;
  };
  const Case cases[] = {
      {{100, 100}, {900, 200}, {{100, 100}, {900, 200}}},            // inside: both ends
      {{-500, 500}, {1500, 500}, {{1000, 500}, {0, 500}}},           // crossing: in edge order
      {{500, 500}, {1500, 500}, {{500, 500}, {1000, 500}}},          // start inside
      {{-500, 0}, {1500, 0}, {{0, 0}, {1000, 0}}},                   // along an edge: overlap, repeats dropped
      {{100, 100}, {100.05, 100}, {}},                               // too short
      {{2000, 2000}, {3000, 2500}, {}},                              // apart
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a.x + c.b.y);
    ASSERT_EQ(ClipSegmentByPoly(geLine2d(c.a, c.b), sq, pts), static_cast<int>(c.expected.size()));
    for (int i = 0; i < pts.GetCount(); ++i) EXPECT_TRUE(pts[i].IsEqualTo(c.expected[i], xTol::kTolApprox));
  }

  gePoint2dArray target;
  CIntArray owners;
  AddUniquePoint({1, 1}, target);
  AddUniquePoint({1.0005, 1}, target);
  EXPECT_EQ(target.GetCount(), 1);
  gePoint2dArray src;
  src.Add({1, 1});
  src.Add({2, 2});
  MergeUniquePoints(src, 7, target, owners);
  EXPECT_EQ(target.GetCount(), 2);
  ASSERT_EQ(owners.GetSize(), 1);
  EXPECT_EQ(owners[0], 7);

  EXPECT_DOUBLE_EQ(DistPointToLine({5, 5}, geLine2d({0, 0}, {1, 0})), 5.0);  // infinite line
  EXPECT_DOUBLE_EQ(DistPointToLine({3, 4}, geLine2d({0, 0}, {0.0001, 0})), 5.0);
  EXPECT_DOUBLE_EQ(DistPointToPolyEdges(sq, {500, 1300}), 300.0);
  EXPECT_DOUBLE_EQ(DistPointToPolyEdges(gePolygon2d(), {0, 0}), 1e12);
  EXPECT_EQ(IsLineAlongDirection(1, 0, geLine2d({0, 0}, {5, 1})), 1);
  EXPECT_EQ(IsLineAlongDirection(0, 1, geLine2d({0, 0}, {5, 0})), 0);
  gePoint2d label;
  GetPolyLabelPoint(sq, label, 50);
  EXPECT_TRUE(label.IsEqualTo({500, 1050}));
}

TEST(PolygonQueries, SplitUniteAndScale) {
  const gePolygon2d sq = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  gePolygon2d p1, p2;
  ASSERT_EQ(SplitPolyByChord(sq, {5, 0}, {5, 10}, p1, p2), 1);
  const gePolygon2d e1 = Poly({{5, 0}, {10, 0}, {10, 10}, {5, 10}});
  const gePolygon2d e2 = Poly({{5, 10}, {0, 10}, {0, 0}, {5, 0}});
  ASSERT_EQ(p1.NumVerts(), 4);
  ASSERT_EQ(p2.NumVerts(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(p1[i].IsEqualTo(e1[i]));
    EXPECT_TRUE(p2[i].IsEqualTo(e2[i]));
  }
  EXPECT_EQ(SplitPolyByChord(sq, {5, 1}, {5, 10}, p1, p2), 0);

  // Two overlapping rectangles: union area 2·(1000·500) − 500·500 = 750000.
  gePolygon2d u;
  u.Add({-1, -1});  // the out polygon is appended to, not emptied
  ASSERT_EQ(UniteOutlines(Poly({{0, 0}, {1000, 0}, {1000, 500}, {0, 500}}),
                          Poly({{500, 0}, {1000, 0}, {1000, 1000}, {500, 1000}}), u, 0.1),
            1);
  u.RemoveAt(0);
  EXPECT_NEAR(u.Area(), 750000.0, 1e-6);
  gePolygon2d none;
  EXPECT_EQ(UniteOutlines(Poly({{0, 0}, {10, 0}, {10, 10}}), gePolygon2d(), none, 0.1), 0);

  // 501 vertices use the explicit 1.0 mm tolerance: a vertex 0.5 mm from its predecessor goes.
  for (int n : {500, 501}) {
    gePolygon2d circle;
    for (int i = 0; i < n - 1; ++i) {
      const double a = 2 * std::numbers::pi * i / (n - 1);
      circle.Add({100000 * std::cos(a), 100000 * std::sin(a)});
    }
    circle.InsertAt(1, {100000, 0.5});
    PurgePolygon(circle);
    EXPECT_EQ(circle.NumVerts(), n == 501 ? n - 1 : n) << n;
  }

  // Square 0..1000 about its centre grown by 100: a point on the outline moves 100/500 out, as does any.
  const gePolygon2d big = Poly({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
  const gePoint2d in[3] = {{1000, 500}, {750, 750}, {500, 500}};
  gePoint2d out[3] = {in[0], in[1], in[2]};
  ScalePointsToOffsetPoly(big, 100, in, out, 3);
  EXPECT_TRUE(out[0].IsEqualTo({1100, 500}, xTol::kTolApprox));
  EXPECT_TRUE(out[1].IsEqualTo({800, 800}, xTol::kTolApprox));
  EXPECT_TRUE(out[2].IsEqualTo({500, 500}));
  ScalePointsToOffsetPoly(big, 0, in, out, 2);
  EXPECT_TRUE(out[0].IsEqualTo(in[0], xTol::kTolApprox));
  EXPECT_TRUE(out[1].IsEqualTo(in[1], xTol::kTolApprox));
}
