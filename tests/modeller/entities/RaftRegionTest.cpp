// Raft regions: volumes, elevations of sub-regions, arcs split into chords, cuts and edge moves of
// the outline; post-cast strips: their band, width limits and the polyline widening.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/PolylineWidening.h"
#include "entities/RaftEntities.h"
#include "entities/MemberKinds.h"
#include "graphics/DrawingDatabase.h"
#include "w3n/w3nBasicCmds.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"

namespace raft_region_test {

constexpr double kPi = std::numbers::pi;

class RaftRegion : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    headless::ClearAnswers();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
  }
  // A straight-cornered region of the raft group.
  static V_qelAppRaft* Region(const std::vector<zorPoint2D>& pts, int lID, int main, int nCeng, int thick) {
    auto* r = new V_qelAppRaft;
    r->rec.lID = lID;
    r->rec.nMainRaftId = main;
    r->rec.nCeng = nCeng;
    r->rec.thick = thick;
    r->SetOutlinePoints(pts);
    w3nUniqueID id;
    AddEntityByKind(64, r, id, 1);
    return r;
  }
  static std::vector<zorPoint2D> Rect(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  }
  static V_qelAppRaft* Slab() {
    V_qelAppRaft* s = Region(Rect(0, 0, 10000, 10000), 1, -1, 0, 500);
    s->rec.isBGAbs = 1;
    s->rec.BotElevat = -2.0;
    return s;
  }
};

TEST_F(RaftRegion, SlabWithAnOpeningHoldsFortyEightCubicMetres) {
  V_qelAppRaft* slab = Slab();
  Region(Rect(4000, 4000, 6000, 6000), 2, 1, 1, 0);  // opening: thick 0
  EXPECT_NEAR(slab->GetDefArea(), 10.0 * 10.0 * 0.5 - 2.0 * 2.0 * 0.5, 1e-9);
}

TEST_F(RaftRegion, OverlappingDownwardZonesCountTheirCommonAreaOnce) {
  V_qelAppRaft* slab = Slab();
  V_qelAppRaft* a = Region(Rect(1000, 1000, 3000, 3000), 2, 1, 1, 300);
  V_qelAppRaft* b = Region(Rect(2000, 2000, 4000, 4000), 3, 1, 1, 400);
  a->rec.nDire = b->rec.nDire = 1;
  // 50 + 4 × 0.3 + 4 × 0.4 − 1 m² × min(0.3, 0.4)
  EXPECT_NEAR(slab->GetDefArea(), 50.0 + 1.2 + 1.6 - 0.3, 1e-9);
}

TEST_F(RaftRegion, ThickenedZonesStandOnTheSlabTopOrHangBelowItsBottom) {
  Slab();
  V_qelAppRaft* up = Region(Rect(1000, 1000, 2000, 2000), 2, 1, 1, 300);
  up->rec.nDire = 2;
  up->CalcuZRange();
  double top = 0, bottom = 0;
  up->GetZRange(top, bottom);
  EXPECT_DOUBLE_EQ(bottom, -2000.0 + 500.0);
  EXPECT_DOUBLE_EQ(top, -1500.0 + 300.0);

  V_qelAppRaft* down = Region(Rect(3000, 3000, 4000, 4000), 3, 1, 1, 300);
  down->rec.nDire = 1;
  down->FollowParentElevation(down->FindParentRegion());
  EXPECT_DOUBLE_EQ(down->rec.BotElevat, -2.3);
  down->CalcuZRange();
  down->GetZRange(top, bottom);
  EXPECT_NEAR(bottom, -2300.0, 1e-9);
  EXPECT_NEAR(top, -2300.0 + 300.0 + 500.0, 1e-9);
  EXPECT_NEAR(down->GetRegionLevel(0, 0), -2300.0, 1e-9);
}

TEST_F(RaftRegion, ASubRegionWithoutItsSlabStandsOnLevelZero) {
  V_qelAppRaft* orphan = Region(Rect(0, 0, 1000, 1000), 5, 9, 1, 300);  // slab 9 does not exist
  orphan->rec.nDire = 2;
  orphan->rec.isBGAbs = 1;
  orphan->rec.BotElevat = -3.0;
  EXPECT_EQ(orphan->FindParentRegion(), nullptr);
  orphan->CalcuZRange();
  double top = 0, bottom = 0;
  orphan->GetZRange(top, bottom);
  EXPECT_DOUBLE_EQ(bottom, 0.0);
  EXPECT_DOUBLE_EQ(top, 300.0);
  EXPECT_DOUBLE_EQ(orphan->GetRegionLevel(1, 1), 0.0);
  EXPECT_DOUBLE_EQ(orphan->GetBaseElevation(), 0.0);
  EXPECT_DOUBLE_EQ(orphan->GetDefArea(), 0.0);
  orphan->rec.nCeng = 3;  // a pit without its slab: its own values, no slab thickness
  orphan->rec.thick = 800;
  orphan->CalcuZRange();
  orphan->GetZRange(top, bottom);
  EXPECT_DOUBLE_EQ(bottom, -3000.0);
  EXPECT_DOUBLE_EQ(top, -2200.0);
}

TEST_F(RaftRegion, TopFlushThinningStaysThinnerThanItsSlab) {
  V_qelAppRaft* slab = Slab();
  V_qelAppRaft* thin = Region(Rect(1000, 1000, 2000, 2000), 2, 1, 3, -1);
  thin->rec.lBotH = 600;
  thin->NormalizeTopFlushThinning(nullptr);
  EXPECT_EQ(thin->rec.thick, -1);
  EXPECT_EQ(thin->rec.lBotH, 499);
  thin->rec.lBotH = 300;
  thin->NormalizeTopFlushThinning(slab);
  EXPECT_EQ(thin->rec.thick, -200);
  EXPECT_NEAR(thin->rec.BotElevat, -2.0 + 0.2, 1e-12);
}

TEST_F(RaftRegion, ArcsSplitIntoChordsOfAtMostTheArcStep) {
  struct Case {
    double sweep;
    int chords;
  } cases[] = {{kPi / 2, 3}, {kPi, 6}, {kPi / 5, 2}};  // π/5 = 36°
  for (const Case& c : cases) {
    V_qelAppRaft r;
    const double r0 = 1000;
    r.rec.corners.resize(2);
    r.rec.corners[0].ptx = r0;
    r.rec.corners[0].rad = r0;  // arc about the origin, counter-clockwise
    r.rec.corners[1].ptx = r0 * std::cos(c.sweep);
    r.rec.corners[1].pty = r0 * std::sin(c.sweep);
    const std::vector<zorPoint2D> pts = r.DiscretizeOutline();
    // the arc's start and inner points, then the end corner (start of the straight edge back)
    EXPECT_EQ(static_cast<int>(pts.size()) - 1, c.chords) << c.sweep;
    for (const zorPoint2D& p : pts) EXPECT_NEAR(std::hypot(p.x, p.y), r0, 1e-9);
  }
}

TEST_F(RaftRegion, CutBetweenOppositeCornersKeepsTheLargerTriangle) {
  V_qelAppRaft* r = Region(Rect(0, 0, 10000, 10000), 1, -1, 0, 500);
  EXPECT_EQ(r->CutOutline(0, 1), 0);  // neighbours: nothing
  EXPECT_EQ(r->rec.corners.size(), 4u);
  EXPECT_EQ(r->CutOutline(0, 2), 1);
  ASSERT_EQ(r->rec.corners.size(), 3u);
  // the backward chain 2, 1, 0 made counter-clockwise from its lowest-left corner
  const double expect[3][2] = {{0, 0}, {10000, 0}, {10000, 10000}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(r->rec.corners[static_cast<std::size_t>(i)].ptx, expect[i][0]);
    EXPECT_DOUBLE_EQ(r->rec.corners[static_cast<std::size_t>(i)].pty, expect[i][1]);
  }
  EXPECT_NEAR(r->GetArea(), 5e7, 1e-6);
}

TEST_F(RaftRegion, OutlinesAreStoredCounterClockwise) {
  V_qelAppRaft r;
  r.SetOutlinePointsChecked({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}});
  EXPECT_GT(r.GetArea(), 0);
  EXPECT_EQ(r.IsPointInside({5, 5}, 0.001), 1);
  EXPECT_EQ(r.IsPointInside({15, 5}, 0.001), 0);
}

// The right edge of a 10 m square moved 500 mm off a grid line through (12000, 0): the corners go
// to the crossings of the bottom and top edges with the moved line.
TEST_F(RaftRegion, EdgeThirtyDegreesOffAGridLineIsMovedFiftyIsRefused) {
  const double deg = kPi / 180.0;
  V_qelAppRaft* r = Region(Rect(0, 0, 10000, 10000), 1, -1, 0, 500);
  const zorPoint2D s(12000, 0);
  const zorPoint2D far(s.x + 10000 * std::cos(140 * deg), s.y + 10000 * std::sin(140 * deg));
  r->OffsetEdgeFromLine(s, far, 1, 500);
  EXPECT_EQ(r->rec.corners.size(), 4u);
  EXPECT_DOUBLE_EQ(r->rec.corners[1].ptx, 10000);
  EXPECT_DOUBLE_EQ(r->rec.corners[2].ptx, 10000);

  const double a = 120 * deg;  // the edge runs at 90°
  const zorPoint2D t(s.x + 10000 * std::cos(a), s.y + 10000 * std::sin(a));
  r->OffsetEdgeFromLine(s, t, 1, 500);
  // Normal (sin 30°... ) towards the edge's midpoint: n = (cos 30°, sin 30°); moved line through s + 500 n.
  const double ox = s.x + 500 * std::cos(30 * deg), oy = s.y + 500 * std::sin(30 * deg);
  auto xAt = [&](double y) { return ox + (y - oy) * std::cos(a) / std::sin(a); };
  ASSERT_EQ(r->rec.corners.size(), 4u);
  bool bottom = false, top = false;
  for (const V_ClsData_CornerPoint& c : r->rec.corners) {
    if (std::abs(c.pty) < 1e-6 && std::abs(c.ptx - xAt(0)) < 1e-6) bottom = true;
    if (std::abs(c.pty - 10000) < 1e-6 && std::abs(c.ptx - xAt(10000)) < 1e-6) top = true;
  }
  EXPECT_TRUE(bottom) << xAt(0);
  EXPECT_TRUE(top) << xAt(10000);
}

// Trapezoid (0,0) (10000,0) (8000,4000) (2000,4000): its legs meet at (5000, 10000). The top edge put
// 14000 above the grid line y = 0 crosses the legs beyond that point, at (3000, 14000) and
// (7000, 14000): the outline crosses itself and keeps its lower loop, the triangle
// (0,0) (10000,0) (5000,10000) of 10000 × 10000 / 2 = 50 m² (the upper loop holds 8 m²).
TEST_F(RaftRegion, EdgeMovedPastItsNeighboursCrossingKeepsTheLargerLoop) {
  V_qelAppRaft* r = Region({{0, 0}, {10000, 0}, {8000, 4000}, {2000, 4000}}, 1, -1, 0, 500);
  r->OffsetEdgeFromLine({0, 0}, {10000, 0}, 2, 14000);
  ASSERT_EQ(r->rec.corners.size(), 3u);
  EXPECT_NEAR(r->GetArea(), 50.0e6, 1e-3);
  const zorPoint2D expected[] = {{0, 0}, {10000, 0}, {5000, 10000}};
  for (const zorPoint2D& e : expected) {
    bool found = false;
    for (const V_ClsData_CornerPoint& c : r->rec.corners)
      found = found || (std::abs(c.ptx - e.x) < 1e-3 && std::abs(c.pty - e.y) < 1e-3);
    EXPECT_TRUE(found) << e.x << ", " << e.y;
  }
  // Moved to 5000, no crossing: the trapezoid grows to 10 m / 5 m at 5 m height, 37.5 m².
  V_qelAppRaft* t = Region({{0, 0}, {10000, 0}, {8000, 4000}, {2000, 4000}}, 2, -1, 0, 500);
  t->OffsetEdgeFromLine({0, 0}, {10000, 0}, 2, 5000);
  EXPECT_EQ(t->rec.corners.size(), 4u);
  EXPECT_NEAR(t->GetArea(), (10000.0 + 5000.0) / 2 * 5000.0, 1e-3);
}

TEST_F(RaftRegion, PostCastStripIsABandThroughItsRaft) {
  V_qelAppRaft* slab = Slab();
  auto* hjd = new V_qelAppRaftHJD;
  hjd->rec.idRaft = slab->Getid();
  hjd->rec.points = {{0, 5000, 0}, {10000, 5000, 0}};
  EXPECT_EQ(hjd->ChangePropertyValue(10004, 800), 1);
  std::vector<zorPoint3D> band;
  double thickness = 0;
  ASSERT_TRUE(hjd->GetBand(band, thickness));
  ASSERT_EQ(band.size(), 4u);
  EXPECT_DOUBLE_EQ(thickness, 500);
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (const zorPoint3D& p : band) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    EXPECT_DOUBLE_EQ(p.z, -2000);
  }
  EXPECT_NEAR(maxX - minX, 10000, 1e-9);
  EXPECT_NEAR(maxY - minY, 800, 1e-9);
  slab->rec.BotElevat = -3.0;  // the band follows its raft
  hjd->GetBand(band, thickness);
  EXPECT_DOUBLE_EQ(band[0].z, -3000);
  delete hjd;
}

TEST_F(RaftRegion, StripWidthsUpToTwoThousandAreTaken) {
  V_qelAppRaftHJD hjd;
  EXPECT_EQ(hjd.ChangePropertyValue(10004, 2000), 1);
  EXPECT_EQ(hjd.rec.ww, 2000);
  for (double bad : {2001.0, -1.0}) {
    EXPECT_EQ(hjd.ChangePropertyValue(10004, bad), 1);
    EXPECT_EQ(hjd.rec.ww, 2000) << bad;
  }
  EXPECT_EQ(hjd.ChangePropertyValue(10003, 100), 0);
}

TEST(PolylineWidening, BandsAndMitres) {
  std::vector<zorPoint3D> out;
  EXPECT_EQ(WidenPolyline({{0, 0, 0}}, 100, out), 0);
  EXPECT_TRUE(out.empty());
  ASSERT_EQ(WidenPolyline({{0, 0, 0}, {1000, 0, 0}}, 100, out), 1);
  const double rect[4][2] = {{0, -100}, {1000, -100}, {1000, 100}, {0, 100}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(out[static_cast<std::size_t>(i)].x, rect[i][0], 1e-9);
    EXPECT_NEAR(out[static_cast<std::size_t>(i)].y, rect[i][1], 1e-9);
  }
  WidenPolyline({{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}}, 100, out);  // collinear: plain offsets
  ASSERT_EQ(out.size(), 6u);
  EXPECT_NEAR(out[1].x, 500, 1e-9);
  EXPECT_NEAR(out[1].y, -100, 1e-9);
  WidenPolyline({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, 100, out);  // right angle
  EXPECT_NEAR(std::hypot(out[1].x - 1000, out[1].y), 100 * std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(std::hypot(out[4].x - 1000, out[4].y), 100 * std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(out[1].x, 1100, 1e-9);
  EXPECT_NEAR(out[4].x, 900, 1e-9);
}

}  // namespace raft_region_test

namespace raft_region_test {

TEST_F(RaftRegion, ACutThroughAPointKeepsTheLargerPartClosedByIt) {
  V_qelAppRaft* r = Region(Rect(0, 0, 10000, 10000), 1, -1, 0, 500);
  EXPECT_FALSE(r->InsertPointOnCut(0, 7, {2000, 8000}));
  EXPECT_TRUE(r->InsertPointOnCut(0, 2, {2000, 8000}));
  ASSERT_EQ(r->rec.corners.size(), 4u);
  // the triangle below the diagonal and the triangle (0,0), (10000,10000), (2000,8000)
  EXPECT_NEAR(std::abs(r->GetArea()), 5e7 + 0.5 * (10000.0 * 8000 - 2000.0 * 10000), 1e-3);
}

TEST_F(RaftRegion, ClipKeepsTheLargestPiece) {
  V_qelAppRaft* r = Region(Rect(0, 0, 10000, 10000), 1, -1, 0, 500);
  r->ClipOutline(Rect(5000, -1000, 15000, 11000), 0);  // the square less its right half
  EXPECT_NEAR(r->GetArea(), 5e7, 1e-3);
  EXPECT_EQ(r->IsPointInside({2500, 5000}, 0.001), 1);
  EXPECT_EQ(r->IsPointInside({7500, 5000}, 0.001), 0);
}

TEST_F(RaftRegion, TipsNameTheRegionAndItsRelativeElevation) {
  V_qelAppRaft* slab = Slab();
  CString tip;
  slab->ShowTip(tip);
  EXPECT_EQ(std::wstring(tip.GetString()), L"筏板 厚:500 底标高:-2.00 ");
  slab->rec.isBGAbs = 0;
  slab->ShowTip(tip);
  EXPECT_EQ(std::wstring(tip.GetString()), L"筏板 厚:500 底标高（相）:-2.00 ");
  V_qelAppRaft* opening = Region(Rect(1000, 1000, 2000, 2000), 2, 1, 1, 0);
  tip = L"kept";
  opening->ShowTip(tip);
  EXPECT_EQ(std::wstring(tip.GetString()), L"kept");
}

}  // namespace raft_region_test

namespace raft_region_test {

// The slab's centroid (5000, 5000) lies in an opening 4500…6500 × 4200…6000: its nearest corner
// (4500, 4200) and the nearest slab edge (0, 0)-(10000, 0) move the point to their centroid
// (4833, 1400); the node with members nearest to it gives the column bottom.
TEST_F(RaftRegion, BaseElevationOfASlabWhoseCentreLiesInAnOpening) {
  V_qelAppRaft* slab = Slab();
  auto node = [](double x, double y, double z) {
    auto* n = new V_qelAppNode;
    n->SetPosition(x, y, z, 0);
    w3nUniqueID id;
    AddEntityByKind(kKindNode, n, id, 0);
    n->AddLinkedId(n->Getid());  // stands for a column on it
    return n;
  };
  node(5000, 5000, -900);
  node(4800, 1400, -1800);
  EXPECT_DOUBLE_EQ(slab->GetBaseElevation(), -900.0);
  Region(Rect(4500, 4200, 6500, 6000), 2, 1, 1, 0);  // an opening of slab 1
  EXPECT_DOUBLE_EQ(slab->GetBaseElevation(), -1800.0);
  EXPECT_DOUBLE_EQ(slab->RefreshReferenceElevation(), -1.8);
  EXPECT_DOUBLE_EQ(slab->rec.EndH, -1.8);
}

TEST_F(RaftRegion, SameRegionByKindThicknessAndLevel) {
  V_qelAppRaft* a = Slab();
  V_qelAppRaft* b = Slab();
  EXPECT_TRUE(V_qelAppRaft::IsSameRegion(*a, *b));
  b->rec.BotElevat = -2.0005;  // 0.5 mm lower
  EXPECT_TRUE(V_qelAppRaft::IsSameRegion(*a, *b));
  b->rec.BotElevat = -2.002;
  EXPECT_FALSE(V_qelAppRaft::IsSameRegion(*a, *b));
  b->rec.BotElevat = -2.0;
  b->rec.thick = 600;
  EXPECT_FALSE(V_qelAppRaft::IsSameRegion(*a, *b));
}

TEST_F(RaftRegion, EdgeByItsEndPointsAndTheOutlineMovedByAMatrix) {
  V_qelAppRaft* slab = Slab();
  int edge = -1;
  EXPECT_TRUE(slab->FindEdgeByEndPoints(10000, 0, 10000, 10000, edge));
  EXPECT_EQ(edge, 1);
  EXPECT_TRUE(slab->FindEdgeByEndPoints(0, 10000, 0, 0, edge));  // last corner to the first
  EXPECT_EQ(edge, 3);
  EXPECT_TRUE(slab->FindEdgeByEndPoints(10000, 0, 0, 0, edge));
  EXPECT_EQ(edge, 0);
  EXPECT_FALSE(slab->FindEdgeByEndPoints(5000, 0, 10000, 0, edge));  // no corner, no arc
  w3nMatrix3d shift;
  shift.m[3][0] = 1000;
  shift.m[3][1] = -500;
  slab->rec.corners[1].rad = 7000;
  slab->TransformOutline(shift);
  EXPECT_DOUBLE_EQ(slab->rec.corners[2].ptx, 11000.0);
  EXPECT_DOUBLE_EQ(slab->rec.corners[2].pty, 9500.0);
  EXPECT_DOUBLE_EQ(slab->rec.corners[1].rad, 7000.0);
}

TEST_F(RaftRegion, ChildrenFollowTheSlabAndAreClosedAgain) {
  V_qelAppRaft* slab = Slab();
  V_qelAppRaft* up = Region(Rect(1000, 1000, 2000, 2000), 2, 1, 1, 300);
  up->rec.nDire = 2;
  slab->rec.BotElevat = -3.0;
  slab->UpdateChildRegions();
  EXPECT_DOUBLE_EQ(up->rec.BotElevat, -3.0 + 0.5);
  EXPECT_EQ(up->IsOpenForWrite(), 0);
}

}  // namespace raft_region_test

namespace raft_region_test {

TEST_F(RaftRegion, PlanOutlineLabelPointAndOutlineAtAnElevation) {
  V_qelAppRaft* slab = Slab();  // 0…10000 square, bottom −2 m absolute
  // The right edge bulges out as a half circle of radius 5000 about (10000, 5000).
  slab->rec.corners[1].rad = 5000;
  slab->rec.corners[1].cx = 10000;
  slab->rec.corners[1].cy = 5000;
  slab->RebuildPlanOutline();
  const std::vector<zorPoint2D>& plan = slab->GetPlanOutline();
  EXPECT_EQ(plan.size(), slab->DiscretizeOutline().size());
  EXPECT_GT(plan.size(), 4u);
  w3nPoint3d topLeft, bottomRight;
  slab->GetPlanOutlineBox(topLeft, bottomRight);
  EXPECT_NEAR(topLeft.x, 0.0, 1e-6);
  EXPECT_NEAR(topLeft.y, 10000.0, 1e-6);
  // The crest of the arc at x 15000, or a chord's sagitta short of it.
  EXPECT_NEAR(bottomRight.x, 15000.0, 5000 * (1 - std::cos(V_qelAppRaft::kArcStep / 2)) + 1e-6);
  EXPECT_NEAR(bottomRight.y, 0.0, 1e-6);

  w3nPoint3d at;
  double angle = 1;
  slab->GetLabelPosition(at, angle, 1);
  EXPECT_EQ(at.x, 0.0);
  EXPECT_EQ(at.y, 0.0);
  EXPECT_DOUBLE_EQ(at.z, -2000.0);
  EXPECT_EQ(angle, 0.0);

  std::vector<w3nPoint3d> outline;
  int count = 0;
  slab->GetOutline3D(outline, count, 250.0);
  EXPECT_EQ(count, static_cast<int>(plan.size()));
  for (const w3nPoint3d& p : outline) EXPECT_EQ(p.z, 250.0);
}

// A slab 0…10000 with a thickened zone 4000…6000: a new outline that runs around the zone is
// taken, one that crosses it is not; of the sub-regions only a thickened zone may be reshaped.
TEST_F(RaftRegion, ThreeDimensionalOutlineEditsKeepClearOfTheSubRegions) {
  V_qelAppRaft* slab = Slab();
  V_qelAppRaft* zone = Region(Rect(4000, 4000, 6000, 6000), 2, 1, 1, 300);
  V_qelAppRaft* opening = Region(Rect(1000, 1000, 2000, 2000), 3, 1, 1, 0);
  const std::vector<w3nPoint3d> around = {{-500, -500, 0}, {11000, -500, 0}, {11000, 11000, 0}, {-500, 11000, 0}};
  const std::vector<w3nPoint3d> across = {{-500, 5000, 0}, {11000, 5000, 0}, {11000, 11000, 0}, {-500, 11000, 0}};
  EXPECT_TRUE(slab->IsOutlineEditAllowed3D(0, around.data(), 4));
  EXPECT_FALSE(slab->IsOutlineEditAllowed3D(0, across.data(), 4));
  EXPECT_TRUE(slab->IsOutlineEditAllowed3D(3, across.data(), 4));
  EXPECT_FALSE(slab->IsOutlineEditAllowed3D(1, around.data(), 4));
  EXPECT_TRUE(zone->IsOutlineEditAllowed3D(3, around.data(), 4));
  EXPECT_FALSE(zone->IsOutlineEditAllowed3D(1, around.data(), 4));
  EXPECT_FALSE(opening->IsOutlineEditAllowed3D(0, around.data(), 4));
  EXPECT_TRUE(opening->IsOutlineEditAllowed(0, nullptr, 0));  // the plan test allows openings
}

}  // namespace raft_region_test
