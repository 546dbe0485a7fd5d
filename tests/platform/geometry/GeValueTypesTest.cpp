// Plan value types: lines, arcs, polygons, curves, tolerances and section shapes against hand values.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "geometry/geArc2d.h"
#include "geometry/geColSect.h"
#include "geometry/geLine2d.h"
#include "geometry/geLine3d.h"
#include "geometry/geMatrix2d.h"
#include "geometry/gePolyCurve.h"
#include "geometry/gePolygon2d.h"
#include "geometry/geShape.h"
#include "geometry/xAngle.h"
#include "geometry/xTol.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

gePolygon2d Poly(std::vector<gePoint2d> p) { return gePolygon2d(std::move(p)); }
gePolygon2d LShape() { return Poly({{0, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}, {1000, 2000}, {0, 2000}}); }
}  // namespace

TEST(GeTolerance, PresetsAreFixed) {
    EXPECT_DOUBLE_EQ(xTol::kTolDefault.A(), 1e-6);
    EXPECT_DOUBLE_EQ(xTol::kTolApprox.A(), 1e-3);
    EXPECT_DOUBLE_EQ(xTol::kTolEngineer.A(), 0.1);
    xTol t;
    t.SetA(1.0);
    t.SetR(1e-6);
    EXPECT_DOUBLE_EQ(t.A(), 1.0);
    EXPECT_DOUBLE_EQ(t.R(), 1e-6);
}

TEST(GeTolerance, PointOnLineByPreset) {
    geLine2d l({0, 0}, {1000, 0});
    struct Case { double off; const xTol* tol; int on; };
    const Case cases[] = {{0.0005, &xTol::kTolDefault, 0}, {0.0005, &xTol::kTolApprox, 1}, {0.05, &xTol::kTolApprox, 0},
                          {0.05, &xTol::kTolEngineer, 1}, {0.2, &xTol::kTolEngineer, 0}};
    for (const Case& c : cases) EXPECT_EQ(l.PtOn(gePoint2d(500, c.off), 1, *c.tol), c.on) << c.off;
    // Bounded versus infinite line.
    EXPECT_EQ(l.PtOn(gePoint2d(1500, 0), 1), 0);
    EXPECT_EQ(l.PtOn(gePoint2d(1500, 0), 0), 1);
    double t = 0;
    EXPECT_EQ(l.PtOn(gePoint2d(250, 0), t), 1);
    EXPECT_DOUBLE_EQ(t, 0.25);
}

TEST(GeAngle, DirectionsAndComparisons) {
    EXPECT_NEAR(geVector2d(0, -1).Direction(), 1.5 * kPi, 1e-12);
    EXPECT_NEAR(geVector2d(1, 0).DirectionTo(geVector2d(0, -1)), 1.5 * kPi, 1e-12);
    EXPECT_NEAR(geLine2d({0, 0}, {-1, 1}).Direction1(), 0.75 * kPi, 1e-12);
    EXPECT_NEAR(xAngle::UniAngle(-xAngle::D90), 1.5 * kPi, 1e-12);
    EXPECT_TRUE(xAngle(0.1).IsEqualTo(0.1 + xAngle::D360, 1e-9));
    EXPECT_TRUE(xAngle(0.1).IsParallelTo(0.1 + xAngle::D180, 1e-9));
    EXPECT_TRUE(xAngle(0.1).IsPerpTo(0.1 - xAngle::D90, 1e-9));
    EXPECT_FALSE(xAngle(0.1).IsParallelTo(0.2, 1e-9));
}

TEST(GeLine, IntersectionCodes) {
    geLine2d a({0, 0}, {1000, 0});
    struct Case { geLine2d b; int bounded; int code; gePoint2d p1; };
    const Case cases[] = {
        {geLine2d({500, -500}, {500, 500}), 1, 1, {500, 0}},
        {geLine2d({1500, -500}, {1500, 500}), 1, 0, {}},         // beside the segment
        {geLine2d({1500, -500}, {1500, 500}), 0, 1, {1500, 0}},  // infinite lines
        {geLine2d({0, 100}, {1000, 100}), 1, 0, {}},             // parallel
        {geLine2d({600, 0}, {1600, 0}), 1, 3, {600, 0}},         // overlap 600..1000
    };
    for (const Case& c : cases) {
        gePoint2d p1, p2;
        int r = a.IntersectWithLine(c.b, p1, p2, c.bounded, xTol::kTolApprox);
        EXPECT_EQ(r, c.code);
        if (r) {
            EXPECT_NEAR(p1.DistanceTo(c.p1), 0, 1e-9);
        }
        if (r == 3) {
            EXPECT_NEAR(p2.DistanceTo({1000, 0}), 0, 1e-9);
        }
    }
}

TEST(GeLine, FootOffsetAndFrame) {
    geLine2d l({0, 0}, {1000, 0});
    double sd = 0, t = 0;
    gePoint2d f = l.GetPerpFoot({300, -40}, sd, t);
    EXPECT_NEAR(f.x, 300, 1e-12);
    EXPECT_NEAR(sd, -40, 1e-12);   // right of the direction: negative
    EXPECT_NEAR(t, 0.3, 1e-12);
    EXPECT_NEAR(l.DistanceTo({1300, 400}), 500, 1e-9);   // to the segment's end
    geLine2d o = l;
    o.OffsetBy(50);   // to the left
    EXPECT_NEAR(o.Point1().y, 50, 1e-12);
    // Frame at Point1 with x along the line: plan (0, 100) of a line along +y is local (100, 0).
    geMatrix2d m = geLine2d({0, 0}, {0, 10}).TransMatrix(0);
    gePoint2d q = m.Apply(gePoint2d(0, 100));
    EXPECT_NEAR(q.x, 100, 1e-9);
    EXPECT_NEAR(q.y, 0, 1e-9);
    geMatrix2d c;
    c.SetCoordSystem({10, 20}, {0, 1}, {-1, 0});
    c.Invert();
    gePoint2d r = c.Apply(gePoint2d(10, 25));
    EXPECT_NEAR(r.x, 5, 1e-12);
    EXPECT_NEAR(r.y, 0, 1e-12);
    EXPECT_TRUE(geLine2d({0, 0}, {10, 0}).IsOverlapToLine(geLine2d({5, 0}, {20, 0}), xTol::kTolApprox));
    EXPECT_FALSE(geLine2d({0, 0}, {10, 0}).IsOverlapToLine(geLine2d({10, 0}, {20, 0}), xTol::kTolApprox));
}

TEST(GeArc, ArcAndCircleWithLine) {
    geArc2d arc;
    arc.SetC2P({0, 0}, {500, 0}, {0, 500}, 0);   // quarter circle counter-clockwise
    EXPECT_NEAR(arc.Length(), kPi * 250, 1e-9);
    EXPECT_NEAR(arc.ArcH(), 500 * (1 - std::cos(kPi / 4)), 1e-9);
    EXPECT_EQ(arc.PtOn({500 * std::cos(0.3), 500 * std::sin(0.3)}), 1);
    EXPECT_EQ(arc.PtOn({-500, 0}, xTol::kTolApprox), 0);
    geArc2d inner = arc;
    inner.OffsetBy(100);   // left of a counter-clockwise arc is towards the centre
    EXPECT_NEAR(inner.Radius(), 400, 1e-12);
    EXPECT_EQ(arc.OnSameCircle(inner), 0);

    gePolyCurve circle;
    circle.SetCircle({0, 0}, 500);
    gePoint2dArray pts;
    EXPECT_EQ(circle.IntersectWith(geLine2d({-1000, 300}, {1000, 300}), pts), 2);
    EXPECT_NEAR(std::fabs(pts[0].x), 400, 1e-9);   // 3-4-5
    EXPECT_EQ(circle.PtIn({0, 499.99}), 1);
    EXPECT_EQ(circle.PtIn({0, 500.0000005}), 1);   // within the default tolerance
    EXPECT_EQ(circle.PtIn({0, 501}), 0);
    EXPECT_EQ(circle.IsCircle(), true);
    EXPECT_NEAR(circle.ArcHAt(0), 500, 0);

    // Square with one side bulged out into a half circle: area and inside test.
    gePolyCurve d;
    d.Add({0, 0}, 0);
    d.Add({1000, 0}, 500);   // counter-clockwise half circle of radius 500 from (1000,0) to (1000,1000)
    d.Add({1000, 1000}, 0);
    d.Add({0, 1000}, 0);
    EXPECT_NEAR(d.Area(), 1e6 + kPi * 500 * 500 / 2, 1e-3);
    EXPECT_EQ(d.PtIn({1400, 500}), 1);
    EXPECT_EQ(d.PtIn({1600, 500}), 0);
    gePoint2dArray hits;
    EXPECT_EQ(d.IntersectWith(geLine2d({-100, 500}, {2000, 500}), hits), 2);
}

// Inside, on the outline (within the default tolerance) or outside: an L of straight sides, and a square
// whose right side is bowed inwards by a half circle of radius 500 about (1000, 500).
TEST(GePolyCurve, PointInStraightAndBowedCurves) {
    gePolyCurve l;
    for (const gePoint2d& q : std::vector<gePoint2d>{{0, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}, {1000, 2000}, {0, 2000}})
        l.Add(q, 0);
    gePolyCurve bowed;
    bowed.Add({0, 0}, 0);
    bowed.Add({1000, 0}, -500);
    bowed.Add({1000, 1000}, 0);
    bowed.Add({0, 1000}, 0);
    struct Case {
        const gePolyCurve* curve;
        gePoint2d p;
        int in;
    } cases[] = {
        {&l, {500, 500}, 1},        {&l, {1500, 500}, 1},  {&l, {1500, 1500}, 0},      {&l, {1500, 1000}, 1},
        {&l, {2000.0000005, 500}, 1}, {&l, {1500, 1000.5}, 0}, {&l, {-1, 500}, 0},     {&bowed, {300, 500}, 1},
        {&bowed, {800, 500}, 0},    {&bowed, {500, 500}, 1},  {&bowed, {600, 50}, 1},  {&bowed, {1000.5, 500}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.curve->PtIn(c.p), c.in) << c.p.x << " " << c.p.y;
}

TEST(GePolygon, LShapeAreaCentroidAndMoments) {
    // Hand values: A = 3e6; Sx = Sy = 2.5e9; centroid (833.33, 833.33);
    // I about the centroidal axes: 2000·1000³/12 + 2e6·(333.33)² ... = 9.1667e11 each; product −3.3333e11.
    for (bool cw : {false, true}) {
        gePolygon2d p = LShape();
        if (cw) p.Reverse();
        double v[6];
        p.GetZivPara(v);
        EXPECT_NEAR(v[0], 3e6, 1e-3);
        EXPECT_NEAR(v[1], 2.5e9, 1);
        EXPECT_NEAR(v[2], 2.5e9, 1);
        EXPECT_NEAR(v[2] / v[0], 833.3333333, 1e-6);
        EXPECT_NEAR(v[3], 11e12 / 12, 1e3);
        EXPECT_NEAR(v[4], 11e12 / 12, 1e3);
        EXPECT_NEAR(v[5], -1e12 / 3, 1e3);
        EXPECT_NEAR(p.Area(), 3e6, 1e-6);
        EXPECT_EQ(p.IsClockwise(), cw);
        gePoint2d c = p.BaryCenter();
        EXPECT_NEAR(c.x, 2500.0 / 3, 1e-9);
        EXPECT_NEAR(c.y, 2500.0 / 3, 1e-9);
    }
}

TEST(GePolygon, OffsetMovesEdgesLeftWithMitredCorners) {
    struct Case { bool reverse; double d; std::vector<gePoint2d> expect; };
    // Counter-clockwise L: left is inside, so negative d grows it; the reflex corner (1000,1000) moves to
    // (1100,1100) and every vertex k stays facing input vertex k.
    const Case cases[] = {
        {false, -100, {{-100, -100}, {2100, -100}, {2100, 1100}, {1100, 1100}, {1100, 2100}, {-100, 2100}}},
        {false, 100, {{100, 100}, {1900, 100}, {1900, 900}, {900, 900}, {900, 1900}, {100, 1900}}},
        {true, 100, {{-100, 2100}, {1100, 2100}, {1100, 1100}, {2100, 1100}, {2100, -100}, {-100, -100}}},
    };
    for (const Case& c : cases) {
        gePolygon2d p = LShape();
        if (c.reverse) p.Reverse();
        p.OffsetBy(c.d);
        ASSERT_EQ(p.NumVerts(), 6);
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(p[k].DistanceTo(c.expect[static_cast<size_t>(k)]), 0, 1e-9) << k;
    }
}

TEST(GePolygon, QueriesOnASquare) {
    gePolygon2d sq = Poly({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    EXPECT_EQ(sq.PtIn({500, 500}), 1);
    EXPECT_EQ(sq.PtIn({1000.0005, 500}, xTol::kTolApprox), 1);   // on the boundary within tol
    EXPECT_EQ(sq.PtIn({1000.01, 500}, xTol::kTolApprox), 0);
    EXPECT_EQ(sq.FastPtIn({999, 999}), 1);
    EXPECT_TRUE(sq.IsRect(xTol::kTolApprox));
    EXPECT_FALSE(LShape().IsRect(xTol::kTolApprox));
    geRect2d r = LShape().RectBound();
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 2000);
    EXPECT_EQ(r.right, 2000);
    EXPECT_EQ(r.bottom, 0);
    gePoint2dArray pts;
    std::vector<int> edges;
    EXPECT_EQ(sq.IntersectWithLine(geLine2d({-500, 500}, {1500, 500}), pts, &edges), 2);
    EXPECT_EQ(edges, (std::vector<int>{1, 3}));
    pts.RemoveAll();
    EXPECT_EQ(sq.IntersectWithLine(geLine2d({-500, -500}, {1500, 1500}), pts), 2);   // through two corners once each
    gePolygon2d dup = Poly({{0, 0}, {0, 0}, {1000, 0}, {1000, 1000}, {1000, 1000.0000001}, {0, 1000}, {0, 0}});
    dup.Purge();
    EXPECT_EQ(dup.NumVerts(), 4);
    gePolygon2d tri = Poly({{500, -10}, {1000, 300}, {0, 300}});
    EXPECT_NEAR(tri.VertexCorner(0).x, 0, 0);
    EXPECT_NEAR(tri.VertexCorner(1).x, 1000, 0);
    EXPECT_NEAR(tri.VertexBottom().y, -10, 0);
    gePolygon2d shifted = Poly({{1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}});
    int off = -1;
    EXPECT_EQ(sq.IsCoincideWith(shifted, 0, xTol::kTolApprox, &off), 1);
    EXPECT_EQ(off, 3);
}

TEST(GeShape, SectionsByKind) {
    geEncasedSteel steel;
    float area = 0;
    struct Case { std::vector<int> v; double w, h, a; };
    const Case cases[] = {
        {{1, 500, 600}, 500, 600, 300000},
        {{2, 300, 600, 20, 30}, 300, 600, 2 * 300 * 30 + 20 * 540},
        {{6, 600, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}, 600, 600, 180000},   // square inscribed in d = 600
    };
    for (const Case& c : cases) {
        geShape* s = geShape::CreateByValue(steel, area, static_cast<int>(c.v.size()), c.v.data());
        ASSERT_NE(s, nullptr);
        EXPECT_NEAR(s->Width(), c.w, 1e-9 * c.w + 1e-9);
        EXPECT_NEAR(s->Area(), c.a, 1e-6 * c.a);
        EXPECT_NEAR(area, c.a, 1e-3 * c.a);
        delete s;
    }
    geShape* circ = geShape::CreateByValue(steel, area, 3, 600, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_NE(circ, nullptr);
    EXPECT_NEAR(circ->Area(), kPi * 300 * 300, 0.005 * kPi * 300 * 300);
    delete circ;
    EXPECT_EQ(geShape::CreateByValue(steel, area, 1, 0, 600, 0, 0, 0, 0, 0, 0, 0, 0), nullptr);
    int poly[] = {26, 3, 0, 0, 900, 0, 0, 600};
    geShape* tri = geShape::CreateBy26Sect(8, poly, nullptr);
    EXPECT_NEAR(tri->Area(), 270000, 1e-6);
    delete tri;
    int bad[] = {26, 3, 0, 0, 900};
    EXPECT_THROW(geShape::CreateBy26Sect(5, bad, nullptr), std::invalid_argument);
}

TEST(GeShape, ColumnSectionAndRectangle) {
    geColSect s;
    s.SetShapeValue(1, 400, 700, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(s.IsRect());
    EXPECT_NEAR(s.GetWidth(), 400, 1e-9);
    EXPECT_NEAR(s.GetHeight(), 700, 1e-9);
    geColSect c;
    c.Copy(s);
    c.SetShapeValue(3, 800, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(c.IsCircle());
    EXPECT_NEAR(c.GetDiameter(), 800, 0);
    gePolyCurve curve;
    c.GetPolyCurve(curve);
    EXPECT_TRUE(curve.IsCircle());
    EXPECT_NEAR(curve.ArcHAt(0), 400, 0);
    // Solid rectangle: β = 1/3 − 0.21·r·(1 − r⁴/12); square: 0.140833·a⁴.
    geRectShape sq(1000, 1000);
    EXPECT_NEAR(sq.JTorsion(), (1.0 / 3 - 0.21 * (1 - 1.0 / 12)) * 1e12, 1e3);
    geRectShape r(300, 600);
    EXPECT_NEAR(r.Inertia(), 300.0 * 600 * 600 * 600 / 12, 1e-3);
    EXPECT_NEAR(geRectShape::RectJTorsion(300, 600), (1.0 / 3 - 0.21 * 0.5 * (1 - 0.0625 / 12)) * 600 * 2.7e7, 1e3);
    geFlangeSet fl;
    fl[2].SetWidth(200);
    fl[2].SetH1(300);
    fl[3].SetWidth(200);
    fl[3].SetH1(300);
    geFlangedShape t(400, 1000, fl);   // inverted T: web 400 × 1000 with a 800 × 300 foot
    EXPECT_NEAR(t.Area(), 400 * 1000 + 2 * 200 * 300, 1e-6);
    // Parallel axes: centroid (4e5·500 + 1.2e5·150) / 5.2e5 above the base.
    double yc = (4e5 * 500 + 1.2e5 * 150) / 5.2e5;
    double i = 400 * 1e9 / 12 + 4e5 * (500 - yc) * (500 - yc) + 2 * 200 * 2.7e7 / 12 + 1.2e5 * (150 - yc) * (150 - yc);
    EXPECT_NEAR(t.Inertia(), i, 1e-6 * i);
    EXPECT_NEAR(t.Inertia2(), 1000 * 6.4e7 / 12 + 300 * (5.12e8 - 6.4e7) / 12, 1e-3);
}

TEST(GeTransform, MovesTurnsAndParts) {
    // Point turned by 90° about (100, 0): (200, 0) → (100, 100); local (10, 0) in a frame at (5, 5)
    // turned 90° is plan (5, 15).
    gePoint2d p(200, 0);
    p.RotateBy(xAngle::D90, gePoint2d(100, 0));
    EXPECT_NEAR(p.x, 100, 1e-9);
    EXPECT_NEAR(p.y, 100, 1e-9);
    gePoint2d q(10, 0);
    q.CovertFromCoord({5, 5}, xAngle::D90);
    EXPECT_NEAR(q.x, 5, 1e-9);
    EXPECT_NEAR(q.y, 15, 1e-9);
    q.CovertToCoord({5, 5}, xAngle::D90);
    EXPECT_NEAR(q.x, 10, 1e-9);

    gePolygon2d sq = Poly({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    sq.TranslateBy({10, 20}).RotateBy(xAngle::D180, {10, 20}).ScaleBy(2, {10, 20});
    EXPECT_NEAR(sq[2].x, -190, 1e-9);   // (110, 120) → (−90, −80) → (−190, −180)
    EXPECT_NEAR(sq[2].y, -180, 1e-9);
    EXPECT_NEAR(sq.Area(), 40000, 1e-6);
    geMatrix2d m;
    m.SetToTranslation({-10, -20});
    sq.TransformBy(m);
    EXPECT_NEAR(sq[0].x, 0, 1e-9);

    geLine2d l({0, 0}, {300, 400});
    EXPECT_NEAR(l.Length(), 500, 1e-12);
    EXPECT_NEAR(l.LenSqure(), 250000, 1e-9);
    EXPECT_NEAR(l.PointAt(0.2).y, 80, 1e-12);
    geLine2d part = l.PartOfLine(0.2, 0.6);
    EXPECT_NEAR(part.Length(), 200, 1e-9);
    geLine2d turned = l;
    turned.RotateBy(xAngle::D90);   // about Point1
    EXPECT_TRUE(turned.IsPerpTo(l));
    EXPECT_NEAR(turned.Point2().x, -400, 1e-9);
    EXPECT_TRUE(geLine2d({0, 0}, {10, 0}).IsParallelTo(geLine2d({5, 5}, {-5, 5})));   // either sense
    geVector2d v(3, 4);
    v.Normalize().RotateBy(-xAngle::D90);
    EXPECT_NEAR(v.x, 0.8, 1e-12);
    EXPECT_NEAR(v.y, -0.6, 1e-12);
    EXPECT_NEAR(xAngle(0.1).Difference(0.1 - 0.3 + xAngle::D360), -0.3, 1e-12);

    geArc2d arc;
    arc.SetC2P({0, 0}, {100, 0}, {-100, 0}, 0);   // upper half circle
    geArc2d half = arc.PartOfArc(0.5, 1.0);
    EXPECT_NEAR(half.StartPoint().x, 0, 1e-9);
    EXPECT_NEAR(half.StartPoint().y, 100, 1e-9);
    EXPECT_NEAR(half.EndPoint().x, -100, 1e-9);
    EXPECT_NEAR(arc.Vector1().x, 100, 1e-12);

    EXPECT_NEAR(gePoint3d(0, 0, 0).DistanceTo(gePoint3d(2, 3, 6)), 7, 1e-12);
    EXPECT_NEAR(geLine3d({0, 0, 0}, {10, 0, 0}).DistanceTo({20, 3, 4}), std::sqrt(100 + 25.0), 1e-12);
    EXPECT_TRUE(geRect2d(0, 10, 10, 0).IsIntersect(geRect2d(10, 20, 20, 10)));   // touching corners
    EXPECT_FALSE(geRect2d(0, 10, 10, 0).IsIntersect(geRect2d(10.1, 20, 20, 10)));
}

TEST(GePolyCurve, OffsetAndChordsOfABulgedOutline) {
    // Counter-clockwise 1000 square whose right side bulges out into a half circle of radius 500:
    // moving every segment 100 to its left gives 100..1000 × 100..900 whose right side is the half circle
    // of radius 400 about the same centre (1000, 500) (the arc meets its neighbours tangentially).
    gePolyCurve d;
    d.Add({0, 0}, 0);
    d.Add({1000, 0}, 500);
    d.Add({1000, 1000}, 0);
    d.Add({0, 1000}, 0);
    gePolyCurve o = d;
    o.OffsetBy(100);
    EXPECT_NEAR(o.PointAt(0).DistanceTo({100, 100}), 0, 1e-9);
    EXPECT_NEAR(o.PointAt(1).DistanceTo({1000, 100}), 0, 1e-9);
    EXPECT_NEAR(o.PointAt(2).DistanceTo({1000, 900}), 0, 1e-9);
    EXPECT_NEAR(o.ArcHAt(1), 400, 1e-9);
    EXPECT_NEAR(o.Area(), 900 * 800 + kPi * 400 * 400 / 2, 1e-3);
    gePolygon2d chords;
    EXPECT_EQ(d.AsPolygon(chords), 4);   // each arc by its chord
    EXPECT_NEAR(chords.Area(), 1e6, 1e-6);
    gePolyCurve c;
    c.SetCircle({0, 0}, 1000);
    c.AsPolygon(chords);
    EXPECT_GE(chords.NumVerts(), 16);
    for (int i = 0; i < chords.NumVerts(); ++i) EXPECT_NEAR(chords[i].DistanceTo({0, 0}), 1000, 1e-9);
    // Sagitta of each chord at most 1 mm.
    EXPECT_LE(1000 * (1 - std::cos(kPi / chords.NumVerts())), 1.0);

    geColSect s;
    int list[] = {26, 4, 0, 0, 600, 0, 600, 400, 0, 400};
    s.SetSectValue(10, list);
    EXPECT_TRUE(s.IsOutlineAsIs());
    EXPECT_NEAR(s.GetWidth(), 600, 1e-9);
    EXPECT_NEAR(s.GetShape()->Inertia(), 600.0 * 400 * 400 * 400 / 12, 1e-3);
}
