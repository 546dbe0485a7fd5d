// Polygon routines on 1-based arrays: inside tests, offsets, union, cut, hull, areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "GeoTestUtil.h"
#include "geometry/Ziv.h"

namespace {
constexpr double kTol = 1e-6;

// Vertices are compared in order from index at, so a ring that is right but starts at another
// vertex fails. The ring's length is not checked here, which is why callers test the vertex count
// separately where it can vary.
void ExpectRing(const double* xs, const double* ys, int at, const Pts& expect) {
    for (size_t k = 0; k < expect.size(); ++k) {
        EXPECT_NEAR(xs[at + static_cast<int>(k)], expect[k].first, kTol) << "vertex " << k + 1;
        EXPECT_NEAR(ys[at + static_cast<int>(k)], expect[k].second, kTol) << "vertex " << k + 1;
    }
}

// Counter-clockwise L with an area of 3,000,000 and one re-entrant corner at (1000, 1000).
const Pts kL = {{0, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}, {1000, 2000}, {0, 2000}};
}  // namespace

TEST(ZivRegion, PointInRegionWithHoleBothConventions) {
    // Outer 0..1000 with a hole 400..600; the analysis flag (0 out, 10 on, 1 in) and the mesher codes
    // (0 out, 1 in, 100 on the first ring, 30 on another ring).
    Pts pts = Rect(0, 0, 1000, 1000);
    Pts hole = Reversed(Rect(400, 400, 600, 600));
    pts.insert(pts.end(), hole.begin(), hole.end());
    Arr1 a(pts);
    int sizes[] = {0, 4, 4};
    // One row serves both conventions, flag for the analysis routines and code for the mesher.
    struct Case { double x, y; int flag, code; };
    const Case cases[] = {
        {500, 200, 1, 1},   {1000, 500, 10, 100}, {1000.005, 500, 10, 100}, {500, 500, 0, 0},
        {400, 500, 10, 30}, {2000, 0, 0, 0},      {1000.05, 500, 0, 0},
    };
    // The tolerance is 0.01, so 1000.005 is still on the edge and 1000.05 is outside. The middle
    // of the hole counts as outside, and (400, 500) lies on the second ring, hence 30 and not 100.
    for (const Case& c : cases) {
        int flag = -1;
        EXPECT_EQ(ZivRegionPtFlag(c.x, c.y, 2, a.x.data(), a.y.data(), sizes, 0.01, flag), c.flag) << c.x << "," << c.y;
        EXPECT_EQ(flag, c.flag);
        ZivRegionPtFlag2(c.x, c.y, 2, a.x.data(), a.y.data(), sizes, 0.01, flag);
        EXPECT_EQ(flag, c.flag);
        // The argument order differs from the two calls above: here the ring sizes come before the
        // coordinates.
        EXPECT_EQ(ZivPointInRegion(c.x, c.y, 2, sizes, a.x.data(), a.y.data(), 0.01), c.code) << c.x << "," << c.y;
    }
}

TEST(ZivOffset, OutlineOffsetKeepsVertexOrderAndMitres) {
    // The library's convention: a counter-clockwise outline grows for a positive distance.
    struct Case { Pts in; double d; Pts out; };
    // Each edge moves to the right of its direction of travel, which is outward on a
    // counter-clockwise ring and inward on a clockwise one. The re-entrant corner of the L
    // therefore goes from (1000, 1000) to (1100, 1100). In the triangle the slanted side becomes x
    // + y = 1000 + 141.42, which meets y = −100 at x = 1241.42.
    const Case cases[] = {
        {Rect(0, 0, 1000, 1000), 100, Rect(-100, -100, 1100, 1100)},
        {Rect(0, 0, 1000, 1000), -100, Rect(100, 100, 900, 900)},
        {kL, 100, {{-100, -100}, {2100, -100}, {2100, 1100}, {1100, 1100}, {1100, 2100}, {-100, 2100}}},
        {Reversed(Rect(0, 0, 1000, 1000)), 100, Reversed(Rect(100, 100, 900, 900))},   // clockwise shrinks
        // Right-angled triangle: the 45° corner mitres out to 100·(1 + √2) along the leg.
        {{{0, 0}, {1000, 0}, {0, 1000}}, 100, {{-100, -100}, {1000 + 100 * (1 + std::sqrt(2.0)), -100},
                                               {-100, 1000 + 100 * (1 + std::sqrt(2.0))}}},
    };
    for (const Case& c : cases) {
        Arr1 in(c.in);
        // An empty point list with an explicit capacity gives an output buffer, since the routine
        // fills raw arrays and cannot grow them.
        Arr1 out(Pts{}, 1024);
        int ringCount = 0, extra = -1, sizes[8] = {}, kinds[8] = {};
        double work[8];
        ASSERT_EQ(ZivOffsetOutline(1.0, 0.1, in.x.data(), in.y.data(), in.n(), 10001, c.d, ringCount, sizes, kinds, extra,
                                   out.x.data(), out.y.data(), work), 1);
        EXPECT_EQ(ringCount, 1);
        EXPECT_EQ(sizes[1], static_cast<int>(c.out.size()));
        EXPECT_EQ(kinds[1], 10001);
        // Output vertex k must be the moved input vertex k, so the offset may not rotate or
        // reorder the ring.
        ExpectRing(out.x.data(), out.y.data(), 1, c.out);
    }
}

TEST(ZivOffset, PerEdgeDistancesAndPerVertexPolyline) {
    Arr1 in(Rect(0, 0, 2000, 1000));
    // Entry k belongs to the edge from vertex k to vertex k + 1, and slot 0 is unused.
    double d[] = {0, 100, 200, 300, 400};   // bottom, right, top, left
    Arr1 out(Pts{}, 16);
    int kinds[4] = {}, sizes[4] = {}, count = 0;
    ASSERT_EQ(ZivOffsetEdges(in.x.data(), in.y.data(), d, 4, 0.001, kinds, sizes, out.x.data(), out.y.data(), count), 1);
    EXPECT_EQ(sizes[1], 4);
    // Each corner is where its two shifted edges meet. The right side moves from 2000 to 2200 and
    // the top from 1000 to 1300, so corner 3 lands on (2200, 1300).
    ExpectRing(out.x.data(), out.y.data(), 1, {{-400, -100}, {2200, -100}, {2200, 1300}, {-400, 1300}});

    // Open polyline moved left by a distance per vertex: tapering from 0 to 100 along a straight run.
    Arr1 pl({{0, 0}, {1000, 0}, {2000, 0}});
    double dv[] = {0, 0, 50, 100};
    Arr1 po(Pts{}, 8);
    // The fifth argument says whether the line is closed, 0 for open and 1 for closed.
    EXPECT_EQ(Xdpy(3, pl.x.data(), pl.y.data(), dv, 0, po.x.data(), po.y.data()), 3);
    ExpectRing(po.x.data(), po.y.data(), 1, {{0, 0}, {1000, 50}, {2000, 100}});
    // Closed square, 100 everywhere to the left (inward for counter-clockwise).
    Arr1 sq(Rect(0, 0, 1000, 1000));
    double d4[] = {0, 100, 100, 100, 100};
    // Positive distances go to the left here, the opposite side from ZivOffsetOutline: the same
    // square and the value 100 give 100..900 and not −100..1100.
    EXPECT_EQ(Xdpy(4, sq.x.data(), sq.y.data(), d4, 1, po.x.data(), po.y.data()), 4);
    ExpectRing(po.x.data(), po.y.data(), 1, Rect(100, 100, 900, 900));
}

TEST(ZivUnion, OverlappingRectanglesNormalised) {
    // Union of (0,0)-(1000,1000) and (500,500)-(1500,1500): counter-clockwise from the lowest-left vertex
    // whatever the input orientation and order.
    const Pts expect = {{0, 0}, {1000, 0}, {1000, 500}, {1500, 500}, {1500, 1500}, {500, 1500}, {500, 1000}, {0, 1000}};
    const Pts a = Rect(0, 0, 1000, 1000), b = Rect(500, 500, 1500, 1500);
    // Bit 0 swaps the two rectangles. Bit 1 reverses the first and starts the second at its third
    // vertex. The four variants therefore cover both orders, each with and without the changed
    // orientation and start.
    for (int variant = 0; variant < 4; ++variant) {
        Pts first = variant & 1 ? b : a, second = variant & 1 ? a : b;
        if (variant & 2) { first = Reversed(first); std::rotate(second.begin(), second.begin() + 2, second.end()); }
        Pts all = first;
        all.insert(all.end(), second.begin(), second.end());
        Arr1 in(all);
        Arr1 out(Pts{}, 1024);
        int sizes[] = {0, 4, 4}, kinds[100], outSizes[100] = {}, outKinds[100] = {}, flag = 0;
        std::fill(std::begin(kinds), std::end(kinds), 10001);
        EXPECT_EQ(ZivUnionOutlines(0.1, 2, 2, sizes, kinds, in.x.data(), in.y.data(), flag, outSizes, outKinds, out.x.data(),
                                   out.y.data()), 1);
        EXPECT_EQ(flag, 1);
        ASSERT_EQ(outSizes[1], 8) << variant;
        // The exact vertex list is the same for all variants, so the result depends on the shape
        // alone. Later code can compare outlines vertex by vertex only while this normal form
        // holds.
        ExpectRing(out.x.data(), out.y.data(), 1, expect);
        double area = 0, work[4];
        ZivPolygonArea(out.x.data(), out.y.data(), 8, work, area);
        // Two squares of 1,000,000 less the shared 500 × 500 give 1,750,000.
        EXPECT_NEAR(area, 1.75e6, 1e-3);
    }
}

TEST(ZivUnion, TouchingAndApart) {
    struct Case { Pts b; int flag; int rings; Pts first; };
    const Case cases[] = {
        {Rect(1000, 0, 2000, 1000), 1, 1, Rect(0, 0, 2000, 1000)},     // shared edge: one rectangle
        {Rect(3000, 0, 3500, 500), 2, 2, Rect(0, 0, 1000, 1000)},      // apart: larger first
    };
    // flag tells the outcomes apart: 1 when the outlines merged and 2 when they stayed separate.
    // With a shared edge the vertices at x = 1000 end up in the middle of straight sides and are
    // dropped, leaving four corners. Apart, both rings come back, the area of 1,000,000 before
    // that of 250,000.
    for (const Case& c : cases) {
        Pts all = Rect(0, 0, 1000, 1000);
        all.insert(all.end(), c.b.begin(), c.b.end());
        Arr1 in(all);
        Arr1 out(Pts{}, 1024);
        int sizes[] = {0, 4, 4}, kinds[100] = {}, outSizes[100] = {}, outKinds[100] = {}, flag = 0;
        EXPECT_EQ(ZivUnionOutlines(0.1, 2, 2, sizes, kinds, in.x.data(), in.y.data(), flag, outSizes, outKinds,
                                   out.x.data(), out.y.data()), c.rings);
        EXPECT_EQ(flag, c.flag);
        ASSERT_EQ(outSizes[1], 4);
        ExpectRing(out.x.data(), out.y.data(), 1, c.first);
    }
}

TEST(ZivCut, OutlineCutByRegionWithHole) {
    Arr1 sq(Rect(0, 0, 1000, 1000));
    struct Case { Pts region; std::vector<int> sizes; int pieces; Pts first; };
    const Case cases[] = {
        // Region overlapping the right half: the piece starts at its vertex nearest to input vertex 1.
        {Rect(500, -500, 1500, 1500), {0, 4}, 1, {{500, 0}, {1000, 0}, {1000, 1000}, {500, 1000}}},
        // A band through the middle leaves two pieces, the larger first.
        {[] { Pts p = Rect(-100, -100, 1100, 1100); Pts h = Reversed(Rect(-200, 600, 1200, 700));
              p.insert(p.end(), h.begin(), h.end()); return p; }(), {0, 4, 4}, 2,
         {{0, 0}, {1000, 0}, {1000, 600}, {0, 600}}},
        // The outline wholly inside: unchanged.
        {Rect(-100, -100, 1100, 1100), {0, 4}, 1, Rect(0, 0, 1000, 1000)},
        // Region beside it: nothing.
        {Rect(2000, 0, 3000, 1000), {0, 4}, 0, {}},
    };
    // In the first row the piece is 500..1000 wide and starts at (500, 0), the vertex nearest to
    // (0, 0). In the second the hole from y = 600 to 700 runs past both sides of the square, so it
    // cuts it in two: 600,000 below and 300,000 above, in that order.
    for (const Case& c : cases) {
        Arr1 rg(c.region);
        Arr1 out(Pts{}, 2048);
        int kinds[12] = {10001, 10001, 10001}, aux[12] = {}, pieceSizes[2048] = {}, pieceKinds[2048] = {};
        int pieceCount = -1, status = -1, a1 = 0, a2 = 0, iw1[4], iw2[4];
        double w1[4], w2[4];
        // The dummy entry in slot 0 is not a ring.
        int rc = static_cast<int>(c.sizes.size()) - 1;
        EXPECT_EQ(ZivCutOutlineByRegion(sq.x.data(), sq.y.data(), 4, rg.x.data(), rg.y.data(), c.sizes.data(), kinds, aux, rc,
                                        out.x.data(), out.y.data(), pieceSizes, pieceKinds, pieceCount, status, w1, w2, iw1,
                                        iw2, a1, a2), c.pieces);
        // An empty cut is reported twice, by a return value of 0 and by status 0, and then there
        // is no first piece to compare.
        EXPECT_EQ(status, c.pieces > 0 ? 1 : 0);
        if (c.pieces == 0) continue;
        ASSERT_EQ(pieceSizes[1], static_cast<int>(c.first.size()));
        ExpectRing(out.x.data(), out.y.data(), 1, c.first);
    }
}

TEST(ZivHull, PointsToCounterClockwiseHull) {
    // The extra points are two inside, (500, 0) in the middle of an edge and a repeated corner.
    // None of them may become a hull vertex.
    Arr1 p({{500, 500}, {1000, 1000}, {0, 0}, {500, 0}, {1000, 0}, {200, 300}, {0, 1000}, {0, 1000}});
    Arr1 h(Pts{}, 1000);
    int m = 0;
    geoduodiantubaozcx(p.n(), p.x.data(), p.y.data(), m, h.x.data(), h.y.data());
    ASSERT_EQ(m, 4);
    ExpectRing(h.x.data(), h.y.data(), 1, Rect(0, 0, 1000, 1000));

    // 5,000 points: every point inside the hull, hull convex and counter-clockwise, order-independent.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    Pts many;
    // Points outside the unit circle are thrown away and drawn again, which leaves an even spread
    // over a disc of radius 10,000.
    while (many.size() < 5000) {
        double x = u(rng), y = u(rng);
        if (x * x + y * y <= 1) many.push_back({x * 10000, y * 10000});
    }
    // 5,000 points need 5,001 slots because index 0 is not used.
    Arr1 in(many, 5001);
    Arr1 hull(Pts{}, 1000);
    ZivConvexHull(5000, in.x.data(), in.y.data(), m, hull.x.data(), hull.y.data());
    ASSERT_GE(m, 3);
    // The hull buffer has 1,000 slots, so 999 is the highest vertex index it can hold.
    ASSERT_LE(m, 999);
    for (int i = 1; i <= m; ++i) {
        // Indexes wrap within 1..m: at i = m, j is 1 and k is 2, so the corners across the seam
        // are tested too.
        int j = i % m + 1, k = j % m + 1;
        double cr = (hull.x[j] - hull.x[i]) * (hull.y[k] - hull.y[j]) - (hull.y[j] - hull.y[i]) * (hull.x[k] - hull.x[j]);
        // Strictly greater than zero means a left turn at each vertex. A point in the middle of a
        // straight side would give 0 and fail.
        EXPECT_GT(cr, 0);
    }
    for (int q = 1; q <= 5000; q += 7) {
        int sizes[] = {0, m}, flag = 0;
        ZivRegionPtFlag(in.x[q], in.y[q], 1, hull.x.data(), hull.y.data(), sizes, 1e-6, flag);
        // Hull vertices are input points themselves and lie on the boundary with flag 10, so the
        // test accepts whatever is not outside. Sampling each seventh point keeps the loop short.
        EXPECT_NE(flag, 0);
    }
    std::shuffle(many.begin(), many.end(), rng);
    Arr1 in2(many, 5001);
    Arr1 hull2(Pts{}, 1000);
    int m2 = 0;
    ZivConvexHull(5000, in2.x.data(), in2.y.data(), m2, hull2.x.data(), hull2.y.data());
    EXPECT_EQ(m2, m);
    // The whole vectors must match exactly, so the hull has to start at the same vertex and not
    // merely have the same shape.
    EXPECT_EQ(hull2.x, hull.x);
}

TEST(ZivMeasure, AreaCentroidCornerFactorAndOrder) {
    Arr1 l(kL);
    double area = 0, cx = 0, cy = 0, work[8];
    EXPECT_NEAR(ZivPolygonArea(l.x.data(), l.y.data(), 6, work, area), 3e6, 1e-6);
    ASSERT_EQ(ZivPolygonCentroid(l.x.data(), l.y.data(), 6, work, cx, cy, area), 1);
    // The L splits into 2000 × 1000 centred at x = 1000 and 1000 × 1000 centred at x = 500: (2 ·
    // 1000 + 1 · 500) / 3 = 2500 / 3. The L is symmetric about the diagonal, so y is the same.
    EXPECT_NEAR(cx, 2500.0 / 3, 1e-9);
    EXPECT_NEAR(cy, 2500.0 / 3, 1e-9);

    Arr1 r(Rect(0, 0, 2000, 1000));
    double f = 0;
    ZivCornerFactor(4, r.x.data(), r.y.data(), 1, f);
    EXPECT_NEAR(f, 1000, 1e-9);   // depth across the bottom edge
    // Edge 2 is the right side, and the rectangle measures 2000 across from it.
    ZivCornerFactor(4, r.x.data(), r.y.data(), 2, f);
    EXPECT_NEAR(f, 2000, 1e-9);
    // There is no edge 5 in a ring of four, and the factor is then 0.
    ZivCornerFactor(4, r.x.data(), r.y.data(), 5, f);
    EXPECT_EQ(f, 0);

    Arr1 cw(Reversed(Rect(0, 0, 1000, 1000)));
    int flag = -1;
    ZivMakeCcw(cw.x.data(), cw.y.data(), 4, flag);
    // flag is 1 when the ring had to be turned and 0 when it was already counter-clockwise.
    // Turning keeps vertex 1 in place and reverses the others.
    EXPECT_EQ(flag, 1);
    ExpectRing(cw.x.data(), cw.y.data(), 1, {{0, 1000}, {0, 0}, {1000, 0}, {1000, 1000}});
    ZivMakeCcw(cw.x.data(), cw.y.data(), 4, flag);
    EXPECT_EQ(flag, 0);

    int sizes[] = {0, 4};
    int already = -1;
    // The ring arrives counter-clockwise from the calls above, so the order of these calls
    // matters. already has the opposite sense to flag: 0 means that the ring was turned, 1 that
    // nothing was needed.
    ZivMakeClockwise(1, sizes, cw.x.data(), cw.y.data(), &already);
    EXPECT_EQ(already, 0);
    ZivMakeClockwise(1, sizes, cw.x.data(), cw.y.data(), &already);
    EXPECT_EQ(already, 1);
    ZivMakeCounterClockwise(4, cw.x.data(), cw.y.data(), &already);   // one ring
    EXPECT_EQ(already, 0);
    double a = 0, w[2];
    ZivPolygonArea(cw.x.data(), cw.y.data(), 4, w, a);
    // A positive cross product at vertex 2 is a left turn, which is enough to prove a
    // counter-clockwise order for a square.
    EXPECT_GT((cw.x[2] - cw.x[1]) * (cw.y[3] - cw.y[2]) - (cw.y[2] - cw.y[1]) * (cw.x[3] - cw.x[2]), 0);
}

TEST(ZivBand, ColumnAndWallBandUnion) {
    // Column 400 × 400 at the origin and a wall band from (0,0) to (3000,0), half width 100:
    // area 400² + (3000 − 200)·200 = 720,000.
    Arr1 col(Rect(-200, -200, 200, 200));
    int sizes[] = {0, 4};
    double bx1[] = {0, 0}, by1[] = {0, 0}, bx2[] = {0, 3000}, by2[] = {0, 0}, hw[] = {0, 100};
    Arr1 out(Pts{}, 1024);
    int n = 0;
    // The band starts at the column's centre, so its first 200 lie within the column and must not
    // be counted twice.
    ASSERT_EQ(ZivBandUnion(1, sizes, col.x.data(), col.y.data(), 1, bx1, by1, bx2, by2, hw, n, out.x.data(), out.y.data()), 1);
    ASSERT_EQ(n, 8);
    // The band's two starting corners vanish inside the column. What remains is four column
    // corners, two points where the band leaves the right face and two at the far end, eight in
    // all.
    ExpectRing(out.x.data(), out.y.data(), 1,
               {{-200, -200}, {200, -200}, {200, -100}, {3000, -100}, {3000, 100}, {200, 100}, {200, 200}, {-200, 200}});
    double area = 0, work[2];
    EXPECT_NEAR(ZivPolygonArea(out.x.data(), out.y.data(), n, work, area), 720000, 1e-3);
}

TEST(ZivCut, PolylineClippedByRegionWithHole) {
    // Square 0..1000 with a hole 400..600; a horizontal line at y = 500 from −500 to 1500 keeps
    // 0..400 and 600..1000; a bent line leaving and re-entering gives two pieces.
    Pts pts = Rect(0, 0, 1000, 1000);
    Pts hole = Reversed(Rect(400, 400, 600, 600));
    pts.insert(pts.end(), hole.begin(), hole.end());
    Arr1 rg(pts);
    int sizes[] = {0, 4, 4};
    struct Case { Pts line; int pieces; Pts first; };
    const Case cases[] = {
        {{{-500, 500}, {1500, 500}}, 2, {{0, 500}, {400, 500}}},
        {{{100, 100}, {100, 1500}, {200, 1500}, {200, 100}}, 2, {{100, 100}, {100, 1000}}},
        {{{100, 100}, {300, 100}, {300, 300}}, 1, {{100, 100}, {300, 100}, {300, 300}}},
        {{{2000, 0}, {3000, 0}}, 0, {}},
    };
    // Pieces come in order along the line, and bends are kept. In the second row the line leaves
    // through the top at (100, 1000) and returns at x = 200, so the first piece stops at the edge.
    // The third row never leaves the region and keeps its middle vertex.
    for (const Case& c : cases) {
        Arr1 pl(c.line);
        int ps[16] = {};
        double ox[64], oy[64];
        EXPECT_EQ(ZivClipPolyline(pl.x.data(), pl.y.data(), pl.n(), 2, sizes, rg.x.data(), rg.y.data(), 0.01, ps, ox, oy, 63),
                  c.pieces);
        // Nothing was written for a line wholly outside, so there is no first piece to compare.
        if (c.pieces == 0) continue;
        ASSERT_EQ(ps[1], static_cast<int>(c.first.size()));
        ExpectRing(ox, oy, 1, c.first);
    }
}

TEST(ZivEdgeCases, DegenerateInputsGiveClearResults) {
    // A straight-through vertex moves along its normal, so the offset keeps it and its neighbours in line.
    Arr1 in({{0, 0}, {500, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    Arr1 out(Pts{}, 16);
    int rc = 0, sizes[4] = {}, kinds[4] = {}, extra = 0;
    double work[2];
    ASSERT_EQ(ZivOffsetOutline(1.0, 0.1, in.x.data(), in.y.data(), 5, 10001, 100, rc, sizes, kinds, extra, out.x.data(),
                               out.y.data(), work), 1);
    // All five vertices remain. (500, 0) has no corner to mitre and simply drops to (500, −100),
    // between (−100, −100) and (1100, −100).
    ExpectRing(out.x.data(), out.y.data(), 1, {{-100, -100}, {500, -100}, {1100, -100}, {1100, 1100}, {-100, 1100}});
    // Too few vertices: nothing.
    EXPECT_EQ(ZivOffsetOutline(1.0, 0.1, in.x.data(), in.y.data(), 2, 10001, 100, rc, sizes, kinds, extra, out.x.data(),
                               out.y.data(), work), 0);
    // The count is reset to 0 as well, so a caller does not go on with the ring count from the
    // previous call.
    EXPECT_EQ(rc, 0);

    // Hull of collinear points is the segment between the extremes; of no points, nothing.
    Arr1 line({{0, 0}, {300, 300}, {100, 100}, {200, 200}});
    Arr1 h(Pts{}, 16);
    int m = -1;
    // The extremes are (0, 0) and (300, 300), and the two points between them are dropped.
    ZivConvexHull(4, line.x.data(), line.y.data(), m, h.x.data(), h.y.data());
    EXPECT_EQ(m, 2);
    // With no points the count must still be written, or m would keep the 2 from the call above.
    ZivConvexHull(0, line.x.data(), line.y.data(), m, h.x.data(), h.y.data());
    EXPECT_EQ(m, 0);

    // Union of an outline with itself is the outline; a ring of two points is bad input (flag 0).
    Pts twice = Rect(0, 0, 1000, 500);
    Pts again = Reversed(Rect(0, 0, 1000, 500));
    twice.insert(twice.end(), again.begin(), again.end());
    Arr1 u(twice);
    int us[] = {0, 4, 4}, uk[4] = {}, os[4] = {}, ok[4] = {}, flag = -1;
    Arr1 uo(Pts{}, 64);
    // The second copy runs the other way round, so each edge coincides with one of opposite
    // direction. The two must not cancel out.
    EXPECT_EQ(ZivUnionOutlines(0.1, 2, 2, us, uk, u.x.data(), u.y.data(), flag, os, ok, uo.x.data(), uo.y.data()), 1);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(os[1], 4);
    // The first ring now has only two points and encloses no area. flag 0 marks bad input, as
    // distinct from 1 for merged and 2 for apart.
    int bad[] = {0, 2, 4};
    EXPECT_EQ(ZivUnionOutlines(0.1, 2, 2, bad, uk, u.x.data(), u.y.data(), flag, os, ok, uo.x.data(), uo.y.data()), 0);
    EXPECT_EQ(flag, 0);

    // Area and centroid of a segment (no area): 0 and its midpoint.
    Arr1 seg({{0, 0}, {1000, 0}});
    // area starts at −1 so that a result of 0 can only come from the routine.
    double area = -1, cx = 0, cy = 0;
    EXPECT_EQ(ZivPolygonArea(seg.x.data(), seg.y.data(), 2, work, area), 0);
    // A centroid weighted by area would divide by zero here, so the expected answer is the mean of
    // the ends, (0 + 1000) / 2 = 500.
    ZivPolygonCentroid(seg.x.data(), seg.y.data(), 2, work, cx, cy, area);
    EXPECT_NEAR(cx, 500, 1e-12);
}
