// Cell-grid index: cell keys, the near-point radius, plate, pile and wall queries, filling once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "geometry/gePoint2dArray.h"
#include "geometry/gePolyCurve.h"
#include "geometry/gePolygon2d.h"
#include "members/pile/CPile.h"
#include "model/CSpatialIndex.h"
#include "model/CWall.h"
#include "ModelFixture.h"

namespace spatial_index_test {

namespace {

gePolygon2d Rect(double x0, double y0, double x1, double y1) {
  return gePolygon2d(std::vector<gePoint2d>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// 1-based arrays of a rectangle.
struct XY {
  double x[5], y[5];
  XY(double x0, double y0, double x1, double y1) : x{0, x0, x1, x1, x0}, y{0, y0, y0, y1, y1} {}
};

// Square plates of side 1000 with their nodes, lower-left corners at (i·1000, 0).
void AddPlates(CBaseModel& m, int count) {
  for (int i = 0; i <= count; ++i)
    for (int j = 0; j < 2; ++j) {
      CFeaPoint* n = new CFeaPoint();
      n->m_nIndex = static_cast<int>(m.m_aFeaPoint.GetSize());
      n->m_pos = gePoint3d(i * 1000.0, j * 1000.0, 0.0);
      m.m_aFeaPoint.Add(n);
    }
  for (int i = 0; i < count; ++i) {
    CFeaPlate* p = new CFeaPlate();
    p->m_nIndex = i;
    for (int k : {2 * i, 2 * i + 2, 2 * i + 3, 2 * i + 1}) {
      p->m_aNode.Add(k);
      p->m_poly.AddVertex(m.m_aFeaPoint[k]->GetCenterPoint2D());
    }
    p->CalcuGemoPara();
    m.m_aFeaPlate.Add(p);
  }
}

CShearWall* AddWall(CBaseModel& m, gePoint2d a, gePoint2d b) {
  CShearWall* w = new CShearWall();
  w->m_nIndex = static_cast<int>(m.m_aShearWall.GetSize());
  w->m_line = geLine2d(a, b);
  w->m_pt = gePoint2d((a.x + b.x) / 2, (a.y + b.y) / 2);
  m.m_aShearWall.Add(w);
  return w;
}

TEST(SpatialIndex, CellKeysAroundTheOrigin) {
  CSpatialIndex index;
  struct Case {
    double x;
    int column;
  } cases[] = {{-2500.0, 32767}, {2499.999, 32767}, {2500.0, 32768}, {-2500.001, 32766}, {7500.0, 32769}};
  for (const Case& c : cases) {
    EXPECT_EQ(index.CellKey(c.x, 0.0) & 0xFFFF, c.column) << c.x;
    EXPECT_EQ((index.CellKey(0.0, c.x) >> 16) & 0xFFFF, c.column) << c.x;
  }
  CSpatialIndex small(200.0);  // cell 1000 mm
  EXPECT_EQ(small.CellKey(500.0, 0.0) & 0xFFFF, 32768);
}

TEST(SpatialIndex, NearPointTakesBelowTheRadiusOnly) {
  CSpatialIndex index;
  CFeaPoint near, edge;
  near.m_pos = gePoint3d(10000.0 + 999.0, 0.0, 0.0);
  edge.m_pos = gePoint3d(10000.0, 1000.0, 0.0);
  index.AddItem(CSpatialIndex::kFeaNodes, &near);
  index.AddItem(CSpatialIndex::kFeaNodes, &edge);
  index.AddItem(CSpatialIndex::kFeaNodes, &near);  // filed once
  index.AddItem(CSpatialIndex::kFeaNodes, nullptr);
  EXPECT_EQ(index.GetCount(CSpatialIndex::kFeaNodes), 2);
  std::vector<void*> out;
  index.QueryItemsNearPoint(CSpatialIndex::kFeaNodes, gePoint2d(10000.0, 0.0), out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], &near);
  index.Clear();
  index.QueryItemsNearPoint(CSpatialIndex::kFeaNodes, gePoint2d(10000.0, 0.0), out);
  EXPECT_TRUE(out.empty());
}

TEST(SpatialIndex, PlatesByCentreOrByTheirNodes) {
  MainModelScope s;
  AddPlates(s.M(), 3);
  CSpatialIndex& index = *s.M().m_pSpatialIndex;
  std::vector<CFeaPlate*> out;
  // Holds the centres of plates 0 and 1.
  index.QueryPlatesInPolygon(Rect(-10, -10, 1600, 1010), 0, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0]->m_nIndex, 0);
  EXPECT_EQ(out[1]->m_nIndex, 1);
  // No centre inside, but the nodes at x = 2000 of plates 1 and 2: found by their nodes.
  index.QueryPlatesInPolygon(Rect(1900, 900, 2100, 1100), 0, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0]->m_nIndex, 1);
  EXPECT_EQ(out[1]->m_nIndex, 2);
  const XY r(1900, 900, 2100, 1100);
  index.QueryPlatesInPolygonXY(r.x, r.y, 4, out);
  EXPECT_EQ(out.size(), 2u);
  index.QueryPlatesInPolygonXY(r.x, r.y, 2, out);  // two vertices: nothing
  EXPECT_TRUE(out.empty());
  index.QueryPlatesWhollyInPolygon(Rect(-1, -1, 2001, 1001), out);
  EXPECT_EQ(out.size(), 2u);
  CFeaPlate* at = nullptr;
  EXPECT_EQ(index.FindPlateAtPoint(gePoint2d(2500, 300), at), 1);
  EXPECT_EQ(at, s.M().m_aFeaPlate[2]);
  EXPECT_EQ(index.FindPlateAtPoint(gePoint2d(3500, 300), at), 0);
  // The queries filled the plate bucket once; the model's fill adds nothing.
  EXPECT_NE(index.m_nBuilt & CSpatialIndex::Flag(CSpatialIndex::kPlates), 0u);
  s.M().IndexPlates();
  EXPECT_EQ(index.GetCount(CSpatialIndex::kPlates), 3);
}

// A plate reaches into a curve by a node inside it or within 0.1 mm of its outline, into a polygon by
// its centre inside it or within 0.001 mm; the outlines pass just beside the nodes and centres.
TEST(SpatialIndex, PlatesJustBesideAnOutline) {
  MainModelScope s;
  AddPlates(s.M(), 6);
  CSpatialIndex& index = *s.M().m_pSpatialIndex;
  struct CurveCase {
    double x0, y0, x1, y1;
    std::vector<int> plates;
  } curves[] = {
      {3000.05, -100, 3999.8, 1100, {2, 3}},  {3000.2, -100, 4000.05, 1100, {3, 4}},
      {3000.2, -100, 3999.8, 1100, {}},       {2500, 1000.08, 3500, 2000, {2, 3}},
      {2500, 1000.15, 3500, 2000, {}},        {-3000, -2000, -0.06, -0.06, {0}},
  };
  for (const CurveCase& c : curves) {
    gePolyCurve curve;
    for (const gePoint2d& q : std::vector<gePoint2d>{{c.x0, c.y0}, {c.x1, c.y0}, {c.x1, c.y1}, {c.x0, c.y1}}) curve.Add(q, 0);
    CIntArray found;
    index.QueryPlatesInCurve(curve, 0, found);
    EXPECT_EQ(std::vector<int>(found.begin(), found.end()), c.plates) << c.x0 << " " << c.y0;
  }
  struct PolygonCase {
    double x1;
    std::vector<int> plates;
  } polygons[] = {{2499.9995, {0, 1, 2}}, {2499.99, {0, 1}}};
  for (const PolygonCase& c : polygons) {
    std::vector<CFeaPlate*> out;
    index.QueryPlatesInPolygon(Rect(-10, -10, c.x1, 1010), 0, out);
    std::vector<int> got;
    for (const CFeaPlate* p : out) got.push_back(p->m_nIndex);
    EXPECT_EQ(got, c.plates) << c.x1;
  }
}

TEST(SpatialIndex, LineThroughPlatesSortedFromItsStart) {
  MainModelScope s;
  AddPlates(s.M(), 3);
  s.M().IndexPlates();
  gePoint2dArray pts;
  std::vector<CFeaPlate*> plates;
  // From right to left along y = 500: crossings at 2500 (inside end), 2000, 1000, 500 (inside end).
  const int n = s.M().m_pSpatialIndex->IntersectLineWithPlates(0, geLine2d({2500, 500}, {500, 500}), pts, plates);
  ASSERT_EQ(n, 4);
  const double xs[4] = {2500, 2000, 1000, 500};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(pts[i].x, xs[i], 1e-6) << i;
  EXPECT_EQ(plates[0]->m_nIndex, 2);
  EXPECT_EQ(plates[3]->m_nIndex, 0);
  EXPECT_EQ(s.M().m_pSpatialIndex->IntersectLineWithPlates(0, geLine2d({0, 0}, {0.05, 0}), pts, plates), 0);
}

TEST(SpatialIndex, PilesFiledOnceAndLaterOnesNotSeen) {
  MainModelScope s;
  for (double x : {0.0, 3000.0}) {
    CPile* p = new CPile();
    p->m_pt = gePoint2d(x, 0.0);
    s.M().m_aPile.Add(p);
  }
  s.M().IndexPiles();
  s.M().IndexPiles();
  EXPECT_EQ(s.M().m_pSpatialIndex->GetCount(CSpatialIndex::kPiles), 2);
  CPile* late = new CPile();
  late->m_pt = gePoint2d(100.0, 0.0);
  s.M().m_aPile.Add(late);
  std::vector<CPile*> out;
  s.M().m_pSpatialIndex->QueryPilesInPolygon(Rect(-500, -500, 500, 500), out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], s.M().m_aPile[0]);
}

TEST(SpatialIndex, WallsInsideCrossingOrOnTheOutline) {
  MainModelScope s;
  CBaseModel& m = s.M();
  // The polygon is the square 0..1000.
  AddWall(m, {200, 200}, {800, 200});       // 0: inside
  AddWall(m, {-500, 500}, {1500, 500});     // 1: crosses; a sample every 250 mm falls inside
  AddWall(m, {-100, 900}, {1100, 900});     // 2: crosses; its second sample (x = 140) is inside
  AddWall(m, {1010, -300}, {1010, 1300});   // 3: beside it
  AddWall(m, {1000, 300}, {1400, 300});     // 4: one end on the outline, the other outside
  AddWall(m, {0, 600}, {1000, 600});        // 5: both ends on the outline
  AddWall(m, {1100, 100}, {900, 100});      // 6: 200 mm, ends outside and inside: taken by its inside end
  const XY r(0, 0, 1000, 1000);
  std::vector<CShearWall*> out;
  EXPECT_EQ(m.m_pSpatialIndex->QueryWallsInPolygonXY(r.x, r.y, 4, out), 5);
  std::vector<int> ids;
  for (CShearWall* w : out) ids.push_back(w->m_nIndex);
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 5, 6}));
  EXPECT_EQ(m.m_pSpatialIndex->QueryWallsWhollyInPolygonXY(r.x, r.y, 4, out), 2);
  EXPECT_EQ(m.m_pSpatialIndex->QueryWallsInPolygonXY(r.x, r.y, 2, out), 1);
  EXPECT_TRUE(out.empty());
}

TEST(SpatialIndex, ShortWallCrossingIsSampledAtItsStartOnly) {
  MainModelScope s;
  // A 240 mm wall crossing a 100 mm wide strip with both ends outside: one sample, at its start.
  AddWall(s.M(), {-120, 500}, {120, 500});
  // A 500 mm wall across it: samples at x = -200, -33.3 and 133.3; the second lies inside.
  AddWall(s.M(), {-200, 800}, {300, 800});
  const XY r(-50, 0, 50, 1000);
  std::vector<CShearWall*> out;
  s.M().m_pSpatialIndex->QueryWallsInPolygonXY(r.x, r.y, 4, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]->m_nIndex, 1);
}

// A plate of its own: the rectangle with its centre.
CFeaPlate* OwnPlate(std::vector<std::unique_ptr<CFeaPlate>>& plates, double x0, double y0, double x1, double y1) {
  plates.push_back(std::make_unique<CFeaPlate>());
  plates.back()->m_poly = Rect(x0, y0, x1, y1);
  plates.back()->CalcuGemoPara();
  return plates.back().get();
}

// An index of the given plates only (the current model's are not filled in).
void FileOnly(CSpatialIndex& index, const std::vector<std::unique_ptr<CFeaPlate>>& plates) {
  index.m_nBuilt |= CSpatialIndex::Flag(CSpatialIndex::kPlates);
  for (const auto& p : plates) index.AddPlate(p.get());
}

TEST(SpatialIndex, PlateAtAPointIsTheFirstInColumnsThenRowsThenFilingOrder) {
  // Cells of 5000 mm have borders at x, y = 2500 + 5000 k; a point is taken within 0.001 of an outline.
  std::vector<std::unique_ptr<CFeaPlate>> plates;
  CFeaPlate* b = OwnPlate(plates, 2500, 0, 3000, 500);  // centre in the column right of the border
  CFeaPlate* a = OwnPlate(plates, 2000, 0, 2500, 500);  // filed after b, in the column left of it
  CFeaPlate* d = OwnPlate(plates, 0, 2500, 500, 3000);  // the row above the border
  CFeaPlate* c = OwnPlate(plates, 0, 2000, 500, 2500);  // the row below it
  CFeaPlate* l = OwnPlate(plates, 0, 10000, 30000, 10500);  // long: centre at x = 15000, three columns on
  CSpatialIndex index;
  FileOnly(index, plates);
  const double nan = std::nan("");
  struct Case {
    gePoint2d pt;
    CFeaPlate* plate;
  } cases[] = {
      {{2500, 250}, a},         // on the shared edge: the left column first, though filed later
      {{2500.0009, 250}, a},    // within the tolerance of a's edge
      {{2500.0011, 250}, b},    // beyond it: b only
      {{250, 2500}, c},         // on the shared edge: the lower row first
      {{250, 2500.0011}, d},
      {{1000, 10250}, nullptr},  // inside l, whose centre is beyond the window
      {{14000, 10250}, l},
      {{5000, 5000}, nullptr},
      {{nan, 250}, nullptr},
  };
  std::vector<gePoint2d> pts;
  for (const Case& k : cases) pts.push_back(k.pt);
  std::vector<CFeaPlate*> found;
  index.FindPlatesAtPoints(pts, found);
  ASSERT_EQ(found.size(), pts.size());
  for (std::size_t i = 0; i < pts.size(); ++i) {
    SCOPED_TRACE(i);
    CFeaPlate* one = nullptr;
    EXPECT_EQ(index.FindPlateAtPoint(pts[i], one), cases[i].plate != nullptr ? 1 : 0);
    EXPECT_EQ(one, cases[i].plate);
    EXPECT_EQ(found[i], cases[i].plate);
  }
}

TEST(SpatialIndex, PlatesAtManyPointsAreThoseFoundOneByOne) {
  // A skewed 300 mm mesh over cell borders, a few plates over all of it and slivers, and points on
  // corners, edges, just inside and outside the tolerance, and at random.
  std::mt19937 rng(97);
  std::uniform_real_distribution<double> jitter(-60.0, 60.0), any(-3000.0, 15000.0);
  std::vector<std::unique_ptr<CFeaPlate>> plates;
  const int n = 40;
  std::vector<gePoint2d> corner((n + 1) * (n + 1));
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i)
      corner[static_cast<std::size_t>(j * (n + 1) + i)] =
          gePoint2d(i * 300.0 + (i % n != 0 ? jitter(rng) : 0.0), j * 300.0 + (j % n != 0 ? jitter(rng) : 0.0));
  auto at = [&](int i, int j) { return corner[static_cast<std::size_t>(j * (n + 1) + i)]; };
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      plates.push_back(std::make_unique<CFeaPlate>());
      plates.back()->m_poly = gePolygon2d(std::vector<gePoint2d>{at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
      plates.back()->CalcuGemoPara();
    }
  OwnPlate(plates, -500, -500, 12500, 12500);
  OwnPlate(plates, 2400, -100, 2600, 12100);
  OwnPlate(plates, 2499.9995, 0, 2500.0005, 12000);
  std::shuffle(plates.begin(), plates.end(), rng);
  CSpatialIndex index;
  FileOnly(index, plates);
  std::vector<gePoint2d> pts;
  for (const gePoint2d& c : corner) {
    pts.push_back(c);
    for (double d : {0.0009, 0.0011, -0.0011}) pts.emplace_back(c.x + d, c.y);
  }
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) pts.emplace_back(0.5 * (at(i, j).x + at(i + 1, j).x) + 0.001, 0.5 * (at(i, j).y + at(i + 1, j).y));
  for (int k = 0; k < 2000; ++k) pts.emplace_back(any(rng), any(rng));
  std::vector<CFeaPlate*> found;
  index.FindPlatesAtPoints(pts, found);
  ASSERT_EQ(found.size(), pts.size());
  int none = 0, mismatches = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    CFeaPlate* one = nullptr;
    index.FindPlateAtPoint(pts[i], one);
    none += one == nullptr ? 1 : 0;
    if (found[i] != one && ++mismatches <= 5) ADD_FAILURE() << "point " << pts[i].x << ", " << pts[i].y;
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(none, 100);  // random points outside every plate are among them
}

TEST(SpatialIndex, PlatesOfAListFiledAsOneByOne) {
  // A shuffled 300 mm mesh over cell borders, two plates on one place (the first filed is found), a
  // null and a plate listed twice (filed once): the list filed whole answers as the plates filed in turn.
  std::mt19937 rng(5);
  std::vector<std::unique_ptr<CFeaPlate>> plates;
  for (int j = 0; j < 60; ++j)
    for (int i = 0; i < 60; ++i) OwnPlate(plates, i * 300.0, j * 300.0, i * 300.0 + 300.0, j * 300.0 + 300.0);
  std::shuffle(plates.begin(), plates.end(), rng);
  CFeaPlate* first = OwnPlate(plates, 20450, 20450, 20550, 20550);
  OwnPlate(plates, 20450, 20450, 20550, 20550);
  CFeaPlateArray list;
  for (const auto& p : plates) list.Add(p.get());
  list.InsertAt(100, static_cast<CFeaPlate*>(nullptr));
  list.Add(plates[7].get());
  CSpatialIndex one, whole;
  one.m_nBuilt = whole.m_nBuilt = CSpatialIndex::Flag(CSpatialIndex::kPlates);
  for (CFeaPlate* p : list) one.AddPlate(p);
  whole.AddPlates(list);
  EXPECT_EQ(whole.GetCount(CSpatialIndex::kPlates), static_cast<int>(plates.size()));
  std::vector<gePoint2d> pts{{20500, 20500}};
  for (int k = 0; k < 3000; ++k) pts.emplace_back(std::uniform_real_distribution<double>(-500, 18500)(rng),
                                                  std::uniform_real_distribution<double>(-500, 18500)(rng));
  std::vector<CFeaPlate*> a, b;
  one.FindPlatesAtPoints(pts, a);
  whole.FindPlatesAtPoints(pts, b);
  EXPECT_EQ(b[0], first);
  EXPECT_EQ(a, b);
  list.RemoveAll();
}

}  // namespace

}  // namespace spatial_index_test
