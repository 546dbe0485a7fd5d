// Modelling-side plan geometry: polygon operations, inside codes, clean-up and line relations.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/zorZiv.h"

namespace {
double xAngle90() { return M_PI / 2; }
// The corners run counter-clockwise from the lower left when x0 < x1 and y0 < y1, which gives a
// positive PolygonArea.
std::vector<zorPoint2D> Sq(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }
// PolygonArea is signed by direction, so the sign is dropped where a test cares about size alone.
double AbsArea(const std::vector<zorPoint2D>& p) { return std::fabs(zorMath::PolygonArea(p.data(), static_cast<int>(p.size()))); }
}  // namespace

TEST(ZorMath, PolygonOperationsOfOverlappingSquares) {
    // (0,0)-(1000,1000) and (500,500)-(1500,1500): union 1.75e6, intersection 0.25e6, cut 0.75e6 (one L).
    struct Case { int op; size_t polys; double area; };
    // Code 3 joins, 1 keeps the common part, 0 takes the second square from the first, and 2 keeps
    // what belongs to just one of them, leaving two L shapes. The union is 1e6 + 1e6 − 0.25e6 =
    // 1.75e6.
    const Case cases[] = {{3, 1, 1.75e6}, {1, 1, 0.25e6}, {0, 1, 0.75e6}, {2, 2, 0.75e6}};
    for (const Case& c : cases) {
        auto res = zorMath::PolygonOp(Sq(0, 0, 1000, 1000), Sq(500, 500, 1500, 1500), c.op, 0.001);
        ASSERT_EQ(res.size(), c.polys) << c.op;
        // PolygonMaxArea gives an index into the result. For code 2 both pieces have the same
        // area, so either index passes.
        EXPECT_NEAR(AbsArea(res[static_cast<size_t>(zorMath::PolygonMaxArea(res))]), c.area, 1e-3) << c.op;
        EXPECT_GT(zorMath::PolygonArea(res[0].data(), static_cast<int>(res[0].size())), 0);   // counter-clockwise
    }
    std::vector<zorPoint2D> a = Sq(0, 0, 1000, 1000), b = Sq(2000, 0, 2500, 500);
    // This overload packs the resulting polygons one after another into out, with the size of each
    // in counts; the 32 passed below matches the array's length.
    zorPoint2D out[32];
    int counts[4], start = -1, count = 0;
    int n = zorMath::PolygonOp(a.data(), 4, b.data(), 4, out, counts, 32, 3, 0.1);
    ASSERT_EQ(n, 2);
    // The order of the two pieces is not assumed. If the first four points enclose more than 5e5
    // they are the 1e6 square and index 0 is expected; otherwise they are the 2.5e5 square and it
    // is 1.
    EXPECT_EQ(zorMath::PolygonMaxArea(counts, n, out, start, count), n == 2 && AbsArea({out, out + 4}) > 5e5 ? 0 : 1);
    EXPECT_EQ(count, 4);
    EXPECT_NEAR(AbsArea({out + start, out + start + 4}), 1e6, 1e-6);
}

TEST(ZorMath, InsideCodesRelationsAndSelfCrossing) {
    std::vector<zorPoint2D> sq = Sq(0, 0, 1000, 1000);
    struct Case { zorPoint2D p; double tol; int code; };
    // Code 2 is a band on both sides of the edge, and it takes precedence over inside and outside.
    // The point at x = 995 lies 5 from the edge: on it with a tolerance of 10, plainly inside with
    // 1.
    const Case cases[] = {{{500, 500}, 10, 1}, {{995, 500}, 10, 2}, {{1005, 500}, 10, 2}, {{1020, 500}, 10, 0}, {{995, 500}, 1, 1}};
    for (const Case& c : cases) EXPECT_EQ(zorMath::PolygonPtIn(c.p, sq.data(), 4, c.tol, 0.001), c.code) << c.p.x;

    std::vector<zorPoint2D> inner = Sq(100, 100, 200, 200), crossing = Sq(900, 900, 1200, 1200), apart = Sq(2000, 0, 2100, 100);
    int n = 0;
    // The code depends on the argument order: 1 when the second polygon lies in the first, 2 when
    // the first lies in the second, 3 when the outlines cross and 0 when they are apart.
    EXPECT_EQ(zorMath::PolygonPLIns(sq.data(), 4, inner.data(), 4, nullptr, n, nullptr, 0.001), 1);
    EXPECT_EQ(zorMath::PolygonPLIns(inner.data(), 4, sq.data(), 4, nullptr, n, nullptr, 0.001), 2);
    EXPECT_EQ(zorMath::PolygonPLIns(sq.data(), 4, crossing.data(), 4, nullptr, n, nullptr, 0.001), 3);
    // The outlines meet at (1000, 900) and (900, 1000).
    EXPECT_EQ(n, 2);
    EXPECT_EQ(zorMath::PolygonPLIns(sq.data(), 4, apart.data(), 4, nullptr, n, nullptr, 0.001), 0);

    // The edges (0,0)-(1000,1000) and (1000,0)-(0,1000) cross at (500, 500).
    std::vector<zorPoint2D> bow = {{0, 0}, {1000, 1000}, {1000, 0}, {0, 1000}};
    EXPECT_TRUE(zorMath::PolygonSelfIns(bow.data(), 4, 1.0));
    EXPECT_FALSE(zorMath::PolygonSelfIns(sq.data(), 4, 1.0));

    zorLine2D l({0, 0}, {1000, 0});
    // The result names the place on the segment: 1 start, 2 end, 3 in between, 0 off it. A point
    // 0.0005 away still counts as the start.
    EXPECT_EQ(l.PtOn({0, 0.0005}), 1);
    EXPECT_EQ(l.PtOn({1000, 0}), 2);
    EXPECT_EQ(l.PtOn({400, 0}), 3);
    EXPECT_EQ(l.PtOn({400, 1}), 0);
    // Here 9 is overlap on the same line, 8 the same line with a gap, 5 parallel at a distance and
    // 1 a crossing.
    EXPECT_EQ(l.Relation(zorLine2D({500, 0}, {1500, 0})), 9);
    EXPECT_EQ(l.Relation(zorLine2D({1500, 0}, {2500, 0})), 8);
    EXPECT_EQ(l.Relation(zorLine2D({0, 10}, {100, 10})), 5);
    EXPECT_EQ(l.Relation(zorLine2D({500, -10}, {500, 10})), 1);
    zorPoint2D p;
    // The second segment ends at y = 100 and never reaches l, so the intersection is that of the
    // extended lines. Parallel lines have none and give false.
    EXPECT_TRUE(zorMath::LineLineIns(l, zorLine2D({300, 100}, {300, 200}), p));
    EXPECT_NEAR(p.x, 300, 1e-12);
    EXPECT_NEAR(p.y, 0, 1e-12);
    EXPECT_FALSE(zorMath::LineLineIns(l, zorLine2D({0, 5}, {10, 5}), p));
}

TEST(ZorMath, CleanSortArcAndCentre) {
    std::vector<zorPoint2D> p = {{1000, 1000}, {500, 1000}, {0, 1000}, {0, 0}, {0.0005, 0}, {1000, 0}};
    int n = 6;
    EXPECT_EQ(zorMath::PolygonCleanPt(p.data(), n, 5, 0.001), 4);   // the repeat and the straight-through point
    zorMath::PolygonSort(p.data(), n);
    // Either (0, 0) or its near repeat (0.0005, 0) may survive the clean-up, so x is compared more
    // loosely than y here and for the centre.
    EXPECT_NEAR(p[0].x, 0, 1e-3);
    EXPECT_NEAR(p[0].y, 0, 1e-12);
    EXPECT_GT(zorMath::PolygonArea(p.data(), n), 0);
    zorPoint2D c = zorMath::PolygonCenter(p.data(), n);
    EXPECT_NEAR(c.x, 500, 1e-3);
    EXPECT_NEAR(c.y, 500, 1e-9);

    // Quarter circle of radius 1000 (length 1571) with chords of at most 1000 and 0.5235 rad: 3 pieces.
    std::vector<zorPoint2D> arc;
    // The angle limit decides: 1.5708 / 0.5235 = 3.0006 gives three pieces, and the small excess
    // does not add a fourth. By length alone two would do.
    EXPECT_EQ(zorMath::ArcVertexEx({1000, 0}, {0, 1000}, {0, 0}, 1000, arc, 2, 1000, 1, 0.5235), 3);
    EXPECT_NEAR(arc[1].x, 1000 * std::cos(M_PI / 6), 1e-9);
    arc.clear();
    // Equal start and end points mean a whole turn, not an empty arc. The length limit of 1e9
    // leaves the count to the angle.
    EXPECT_EQ(zorMath::ArcVertexEx({500, 0}, {500, 0}, {0, 0}, 500, arc, 2, 1e9, 1, 0.5235), 12);   // full circle in 30° steps
    EXPECT_TRUE(zorMath::IsRectangle(Sq(0, 0, 3, 1).data(), 4));
    EXPECT_EQ(zorPoint2D(0, 0).DistanceTo({3, 4}), 5);
    // Directions are measured from 0 up to a full turn, so straight down is 1.5π and not −π/2.
    EXPECT_NEAR(zorPoint2D(0, 0).RadianTo({0, -1}), 1.5 * M_PI, 1e-12);
}

TEST(ZorCurves, ShapesOffsetsAndChains) {
    // Shape recognition: square (size = side), rectangle (longer side), circle by arcs and by points.
    struct Case { std::vector<zorPoint2D> pts; std::vector<double> bulges; int code; double size, cx, cy; };
    // The curve's bulge is a length here, 500 for a half circle of radius 500, unlike the DXF
    // bulge, which is a ratio and equals 1 for any half circle.
    const double h = 500.0;   // two half circles of radius 500 about (500, 0)
    const Case cases[] = {
        {Sq(0, 0, 600, 600), {0, 0, 0, 0}, 2, 600, 300, 300},
        {Sq(0, 0, 1200, 600), {0, 0, 0, 0}, 1, 1200, 600, 300},
        {{{0, 0}, {1000, 0}}, {h, h}, 3, 500, 500, 0},
        {{{0, 0}, {1000, 0}, {1000, 600}, {500, 800}, {0, 600}}, {0, 0, 0, 0, 0}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        zorPolyCurve2D pc;
        pc.SetData(c.pts, c.bulges, true);
        zorPoint2D ctr;
        double size = 0;
        EXPECT_EQ(pc.Shape(2, 0.01, 0.01, 0.001, 2, &ctr, &size), c.code);
        // Without a recognised shape there is no centre or size to compare.
        if (c.code == 0) continue;
        EXPECT_NEAR(size, c.size, 1e-6);
        EXPECT_NEAR(ctr.x, c.cx, 1e-6);
        EXPECT_NEAR(ctr.y, c.cy, 1e-6);
    }
    std::vector<zorPoint2D> ring;
    zorCircle({0, 0}, 1000).GetPoly(36, ring, 0);
    zorPolyCurve2D byPoints;
    // An empty bulge list makes every side straight, so the circle has to be recognised from its
    // 36 points alone.
    byPoints.SetData(ring, {}, true);
    double r = 0;
    EXPECT_EQ(byPoints.Shape(2, 0.01, 0.01, 0.001, 2, nullptr, &r), 3);
    EXPECT_NEAR(r, 1000, 1e-6);

    // Outline around an open chain at distance 100 (squared ends): (−100..1100) × (−100..100).
    zorPolyCurve2D line;
    line.Add({0, 0});
    line.Add({1000, 0});
    zorPolyCurve2D band;
    ASSERT_TRUE(line.Offset(100, band));
    EXPECT_TRUE(band.closed);
    EXPECT_NEAR(std::fabs(zorMath::PolygonArea(band.points.data(), static_cast<int>(band.points.size()))), 1200 * 200, 1e-3);
    // Without squared ends the outline stops at the chain's ends: (0..1000) × (−100..100).
    ASSERT_TRUE(line.Offset(100, band, false));
    EXPECT_NEAR(std::fabs(zorMath::PolygonArea(band.points.data(), static_cast<int>(band.points.size()))), 1000 * 200, 1e-3);
    zorPolyCurve2D sq;
    sq.SetData(Sq(0, 0, 1000, 1000), {}, true);
    ASSERT_TRUE(sq.Offset(100, band));
    // The corners stay square: rounded ones would lose (4 − π) · 100² ≈ 8584 of this area.
    EXPECT_NEAR(std::fabs(zorMath::PolygonArea(band.points.data(), static_cast<int>(band.points.size()))), 1200 * 1200, 1e-3);

    // Half circle sampled at 30°: 7 points from (1000,0) to (−1000,0).
    zorPolyCurve2D arc;
    arc.Add({1000, 0}, 1000);   // counter-clockwise half circle about the origin
    arc.Add({-1000, 0});
    std::vector<zorPoint2D> pts;
    int n = 0;
    // The step is a hair above π/6, so 180° divides into six steps and not seven; the fourth point
    // then falls on the top of the arc.
    arc.GetPt(pts, n, 0, 0.5235988, 1.0);
    ASSERT_EQ(n, 7);
    EXPECT_NEAR(pts[3].x, 0, 1e-9);
    EXPECT_NEAR(pts[3].y, 1000, 1e-9);

    // Three segments of a square's outline given in mixed directions join into one chain; with the fourth
    // the chain closes.
    std::vector<zorPolyCurve2D> parts(4);
    parts[0].SetData({{0, 0}, {1000, 0}}, {}, false);
    // This side runs against the others, so the merge has to turn it round to join it.
    parts[1].SetData({{1000, 1000}, {1000, 0}}, {}, false);
    parts[2].SetData({{1000, 1000}, {0, 1000}}, {}, false);
    parts[3].SetData({{0, 1000}, {0, 0}}, {}, false);
    // The merge changes the list it is given, so the first call works on a copy and leaves parts
    // whole for the second.
    std::vector<zorPolyCurve2D> three(parts.begin(), parts.begin() + 3);
    EXPECT_EQ(zorMergeCurve::MergerPlCurve(three), 1);
    EXPECT_EQ(three[0].points.size(), 4u);
    EXPECT_FALSE(three[0].closed);
    EXPECT_EQ(zorMergeCurve::MergerPlCurve(parts), 1);
    EXPECT_TRUE(parts[0].closed);
    // A closed chain does not repeat its first point at the end.
    EXPECT_EQ(parts[0].points.size(), 4u);
    EXPECT_NEAR(std::fabs(zorMath::PolygonArea(parts[0].points.data(), 4)), 1e6, 1e-6);
}

TEST(ZorCurves, SmallRoutines) {
    zorPoint3D c[4];
    zorMathNormal::GetRectPt({100, 0, 5}, 400, 200, c, xAngle90());
    EXPECT_NEAR(c[0].x, 200, 1e-9);    // lower left (−200, −100) turned 90° → (100, −200) + centre
    EXPECT_NEAR(c[0].y, -200, 1e-9);
    // The upper right corner (200, 100) turns to (−100, 200), and adding the centre gives x = 0.
    // The centre's z is carried to the corners.
    EXPECT_NEAR(c[2].x, 0, 1e-9);
    EXPECT_NEAR(c[2].z, 5, 0);

    std::vector<zorPoint2D> p = {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}};
    zorMath::AnticlockPt(p.data(), 4);
    EXPECT_GT(zorMath::PolygonArea(p.data(), 4), 0);
    // Reversing the whole list would put (1000, 0) first; the start has to stay on the left side.
    EXPECT_EQ(p[0].x, 0);

    std::vector<zorPoint2D> mid = {{0, 0}, {500, 2}, {1000, 0}, {1000, 1000}, {0, 1000}};
    int n = 5;
    EXPECT_EQ(zorMath::CleanMidPt(mid.data(), n, 1, 5), 4);   // (500, 2) is 2 mm off the line
    std::vector<zorPoint2D> spike = {{0, 0}, {1000, 0}, {1000, 1000}, {600, 1000}, {550, 3000}, {500, 1000}, {0, 1000}};
    n = 7;
    // The tip's neighbours (600, 1000) and (500, 1000) are 100 apart, under the limit of 200, so
    // only the tip is dropped.
    EXPECT_EQ(zorMath::PolygonCleanParallel(spike.data(), n, 200), 6);   // the 100 mm wide spike's tip goes

    std::vector<zorPoint2D> sq = Sq(0, 0, 1000, 1000), hits;
    EXPECT_EQ(zorMath::PolygonLineIns(sq.data(), 4, zorLine2D({-500, 500}, {1500, 500}), hits), 2);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].x, 0, 1e-9);
    EXPECT_NEAR(hits[1].x, 1000, 1e-9);
    // The result is a code and not a count of hits: a segment wholly inside meets no edge and
    // still gives 1, while one wholly outside gives 0.
    EXPECT_EQ(zorMath::PolygonLineIns(sq.data(), 4, zorLine2D({100, 500}, {900, 500}), hits), 1);
    EXPECT_EQ(zorMath::PolygonLineIns(sq.data(), 4, zorLine2D({2000, 500}, {3000, 500}), hits), 0);

    EXPECT_TRUE(zorMath::PtOnArc({0, 1000}, {0, 0}, 1000, 0, M_PI));
    // This point is at the right radius but at 270°, outside the arc's range of 0 to 180°.
    EXPECT_FALSE(zorMath::PtOnArc({0, -1000}, {0, 0}, 1000, 0, M_PI));
    std::vector<zorPoint2D> acme;
    // A quarter turn in steps of 18° makes five pieces and so six points, both ends included.
    EXPECT_EQ(zorArc({0, 0}, 1000, 0, M_PI / 2).GetAcme(M_PI / 10, acme), 6);
    zorRect2D box({0, 0}, {10, 10});
    EXPECT_EQ(box.PtAtQuarant({5, 5}), 0);
    // The point is left of the box and above it, and the code joins one bit for each side passed.
    EXPECT_EQ(box.PtAtQuarant({-1, 11}), 1 | 8);
    std::vector<zorLine2D> lines = {zorLine2D({0, 0}, {1, 0}), zorLine2D({1, 0}, {0, 0}), zorLine2D({0, 0}, {0, 1})};
    // The second line is the first one reversed and counts as a repeat.
    EXPECT_EQ(zorMathLine::ClearRepeatLine(lines), 2);
    zorMath::RotatePt(sq.data(), 4, M_PI, {500, 500});
    EXPECT_NEAR(sq[0].x, 1000, 1e-9);
}
