// Raft regions in the drawing: their solids, the pit's outer outline, the prepared-data file on
// value changes, a slab turned into a waterproof slab, erasing and handing dependents over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "data/CalParaRecords.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "entities/MemberKinds.h"
#include "graphics/DrawingDatabase.h"
#include "session/ModellerGlobals.h"
#include "platform/winapi/TempDir.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"

namespace raft_drawing_test {

// Tests here drive raft regions, post-cast strips and assist lines through the working database
// and measure the solids they draw. A test registers entities through Region or AddEntityByKind,
// edits their rec directly, and calls Clean and then ReDraw before reading parts where the result
// is geometry. Sub-regions point to their slab by its lID in nMainRaftId, while strips and lines
// hold its database id in idRaft. Database, drawing and headless answers are global, so the
// fixture empties them before and after each test.
class RaftDrawing : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    headless::ClearAnswers();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
  }
  // Corners run counter-clockwise from the lower left, so edge 0 is the bottom, 1 the right, 2 the
  // top and 3 the left; tests that check indices depend on this order. Pass main as -1 for a slab,
  // otherwise as the owning slab's lID. With nCeng 1, thick 0 makes an opening; the pits use nCeng
  // 3.
  static V_qelAppRaft* Region(double x0, double y0, double x1, double y1, int lID, int main, int nCeng, int thick) {
    auto* r = new V_qelAppRaft;
    r->rec.lID = lID;
    r->rec.nMainRaftId = main;
    r->rec.nCeng = nCeng;
    r->rec.thick = thick;
    r->rec.isBGAbs = 1;
    r->SetOutlinePoints({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    w3nUniqueID id;
    AddEntityByKind(64, r, id, 1);
    return r;
  }
  // BotElevat is in metres but thick in millimetres: -2.0 gives a bottom at -2000 and, with 500 of
  // thickness, a top at -1500.
  static V_qelAppRaft* Slab() {
    V_qelAppRaft* s = Region(0, 0, 10000, 10000, 1, -1, 0, 500);
    s->rec.BotElevat = -2.0;
    return s;
  }
  static int RaftCount() {
    const w3nDbGroup* g = GetMemberGroup(kKindRaft);
    return g != nullptr ? static_cast<int>(g->Members().size()) : 0;
  }
  // The && stops before GetBoundBox when the part is null. A failure is recorded but the test goes
  // on with the box as constructed, since ASSERT cannot be used in a function that returns a
  // value.
  static w3nDbBoundBox Box(const w3nDbBlockMesh& m, int part) {
    w3nDbBoundBox box;
    EXPECT_TRUE(m.GetPart(part) != nullptr && m.GetPart(part)->GetBoundBox(box));
    return box;
  }
};

TEST_F(RaftDrawing, SlabIsOneSolidWithItsOpeningCutOut) {
  V_qelAppRaft* slab = Slab();
  // The opening has to be registered before the slab is redrawn, because it appears only as a
  // second ring in the slab's solid.
  V_qelAppRaft* opening = Region(4000, 4000, 6000, 6000, 2, 1, 1, 0);
  slab->Clean();
  slab->ReDraw();
  ASSERT_EQ(slab->GetPartCount(), 1);
  const w3nDbBoundBox box = Box(*slab, 0);
  EXPECT_DOUBLE_EQ(box.minZ, -2000.0);
  EXPECT_DOUBLE_EQ(box.maxZ, -1500.0);
  EXPECT_DOUBLE_EQ(box.maxX, 10000.0);
  // Outer ring counter-clockwise 100 m², the hole clockwise 4 m².
  const auto& rings = slab->GetPart(0)->planRings;
  ASSERT_EQ(rings.size(), 2u);
  // Shoelace sum, with the modulo closing the ring. The sum is twice the area in mm², so 2e6 both
  // halves it and converts to m². The sign gives the direction: a clockwise 2000 × 2000 hole sums
  // to -8e6 and yields -4.
  auto area = [](const std::vector<w3nPoint3d>& r) {
    double a = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
      const w3nPoint3d& p = r[i];
      const w3nPoint3d& q = r[(i + 1) % r.size()];
      a += p.x * q.y - q.x * p.y;
    }
    return a / 2e6;
  };
  EXPECT_NEAR(area(rings[0]), 100.0, 1e-9);
  EXPECT_NEAR(area(rings[1]), -4.0, 1e-9);
  opening->Clean();
  opening->ReDraw();
  EXPECT_EQ(opening->GetPartCount(), 0);
  EXPECT_EQ(slab->GetLayerId().GetSave(), 64);
}

TEST_F(RaftDrawing, SlabOfNoThicknessIsDrawnOneMillimetreThick) {
  V_qelAppRaft* slab = Slab();
  slab->rec.thick = 0;
  slab->Clean();
  slab->ReDraw();
  // ReDraw writes the corrected thickness back into the record, so drawing can change stored data.
  EXPECT_EQ(slab->rec.thick, 1);
  const w3nDbBoundBox box = Box(*slab, 0);
  EXPECT_DOUBLE_EQ(box.maxZ - box.minZ, 1.0);
}

TEST_F(RaftDrawing, PitIsABoxInAFrustumSlopedByItsRatio) {
  Slab();
  V_qelAppRaft* pit = Region(2000, 2000, 4000, 4000, 2, 1, 3, 1000);
  pit->rec.BotElevat = -3.0;  // absolute bottom -3000
  // Raises the floor of the hollow above the pit's bottom: -3000 + 300 = -2700. The top stays at
  // -3000 + thick 1000 = -2000.
  pit->rec.lBotH = 300;
  pit->rec.lOutB = 200;
  pit->rec.b_h = 1.0;
  pit->Clean();
  pit->ReDraw();
  ASSERT_EQ(pit->GetPartCount(), 2);
  const w3nDbBoundBox hollow = Box(*pit, 0);
  EXPECT_DOUBLE_EQ(hollow.minZ, -3000.0 + 300.0);
  EXPECT_DOUBLE_EQ(hollow.maxZ, -2000.0);
  EXPECT_DOUBLE_EQ(hollow.minX, 2000.0);
  // Ring 1 offset by lOutB 200 at -3000, ring 2 by 1000 × 1.0 + 200 at -2000.
  const w3nDbBoundBox frustum = Box(*pit, 1);
  EXPECT_DOUBLE_EQ(frustum.minZ, -3000.0);
  EXPECT_DOUBLE_EQ(frustum.maxZ, -2000.0);
  EXPECT_NEAR(frustum.minX, 2000.0 - 1200.0, 1e-9);
  EXPECT_NEAR(frustum.maxY, 4000.0 + 1200.0, 1e-9);

  std::vector<zorPoint3D> outer;
  int count = 0;
  // count is the number of corners in one ring, not the size of the vector: 12 points make three
  // rings of 4. The first ring is the widest, 1200 outside the pit, which gives 2000 - 1200 = 800
  // and 4000 + 1200 = 5200.
  pit->GetPitOuterOutline(outer, count);
  ASSERT_EQ(count, 4);
  EXPECT_EQ(outer.size(), 12u);
  double minX = 1e9, maxX = -1e9;
  for (int i = 0; i < count; ++i) minX = std::min(minX, outer[i].x), maxX = std::max(maxX, outer[i].x);
  EXPECT_NEAR(minX, 800.0, 1e-9);
  EXPECT_NEAR(maxX, 5200.0, 1e-9);
}

TEST_F(RaftDrawing, LoadChangesBeyondAHundredthDeleteThePreparedData) {
  TempDir dir;
  const CString saved = g_WorkPath;
  g_WorkPath = CString(dir.win(L"").c_str());
  g_WorkPath.TrimRight(L'\\');
  const std::filesystem::path folder = std::filesystem::path(dir.native()) / "基础计算及结果输出";
  std::filesystem::create_directories(folder);
  const std::filesystem::path pre = folder / "dravo.pre";
  // Each case needs the file back, since an earlier one may have deleted it. The temporary stream
  // closes at the end of the statement, so no open handle can block the deletion.
  auto touch = [&] { std::ofstream(pre) << "x"; };
  V_qelAppRaft* slab = Slab();
  slab->rec.FLD = 10.0;
  VexPropertyItemData v;
  v.type = 5;
  struct Case {
    long id;
    double value;
    bool deleted;
  };
  // The cases share one slab and their order matters, because each change is judged against the
  // value already there. 18105 set to 2 deletes the file the first time and keeps it the second,
  // when nothing changes. Elevation (10007), thickness (10008) and 18202 leave the file alone even
  // for large changes.
  for (const Case& c : {Case{18102, 10.005, false}, Case{18102, 10.025, true}, Case{18103, 0.02, true},
                        Case{10007, -3.0, false}, Case{10008, 600, false}, Case{18202, 200, false},
                        Case{18105, 2, true}, Case{18105, 2, false}, Case{18108, 1, true}, Case{18108, 1, false}}) {
    touch();
    v.value = c.value;
    EXPECT_EQ(slab->ChangePropertyValue(c.id, v), 1) << c.id;
    EXPECT_EQ(!std::filesystem::exists(pre), c.deleted) << c.id << " " << c.value;
  }
  EXPECT_DOUBLE_EQ(slab->rec.FLD, 10.025);
  EXPECT_EQ(slab->rec.thick, 600);
  EXPECT_FALSE(slab->rec.bRfPara);
  // The checks above are EXPECTs, so this line is reached even when one fails. An ASSERT would
  // return early and leave the temporary path in the global for later tests.
  g_WorkPath = saved;
}

TEST_F(RaftDrawing, SubRegionShowsItsSlabsLoadAndSlabTheGlobalSoilValue) {
  V_qelAppRaft* slab = Slab();
  slab->rec.FLD = 12.5;
  slab->rec.fk = 99999;
  V_qelAppRaft* zone = Region(1000, 1000, 2000, 2000, 2, 1, 1, 300);
  // The zone stores -9999 but reads back 12.5, the FLD of its slab; likewise the slab stores 99999
  // in fk and reads back g_JcPara.fk.
  zone->rec.FLD = -9999;
  VexPropertyItemData v;
  ASSERT_EQ(zone->GetPropertyValue(18102, v), 1);
  EXPECT_DOUBLE_EQ(v.value, 12.5);
  ASSERT_EQ(slab->GetPropertyValue(18202, v), 1);
  EXPECT_DOUBLE_EQ(v.value, g_JcPara.fk);
  EXPECT_EQ(slab->GetPropertyValue(12345, v), 0);
  std::vector<VexPropertyItemInfo> rows;
  zone->GetPropertiesArray(rows);
  std::vector<int> ids;
  for (const VexPropertyItemInfo& r : rows) ids.push_back(r.id);
  // Comparing the whole list fixes the order as well as the content. Two rows carry id 0, so an id
  // does not identify a row uniquely.
  EXPECT_EQ(ids, (std::vector<int>{0, 10008, 18104, 0, 18102, 18103}));
  std::vector<VexPropertyItemData> grades;
  slab->GetInformofPropertyItemCtrl(18105, grades);
  ASSERT_EQ(grades.size(), 8u);
  EXPECT_EQ(grades[7].text, L"6B级(核)");
}

TEST_F(RaftDrawing, WaterproofSlabKeepsItsUpwardZoneAsAMainSlab) {
  V_qelAppRaft* slab = Slab();
  V_qelAppRaft* up = Region(1000, 1000, 3000, 3000, 2, 1, 1, 300);
  up->rec.nDire = 2;
  // nDire must be set first, as it decides the side: an upward zone stands on the slab's top, -2.0
  // + 0.5 = -1.5.
  up->FollowParentElevation(slab);
  EXPECT_DOUBLE_EQ(up->rec.BotElevat, -1.5);
  Region(4000, 4000, 6000, 6000, 3, 1, 1, 0);      // opening
  Region(7000, 7000, 8000, 8000, 4, 1, 3, 1000);   // pit
  ASSERT_EQ(RaftCount(), 4);
  VexPropertyItemData v;
  v.value = 1;
  ASSERT_EQ(slab->ChangePropertyValue(18301, v), 1);
  EXPECT_EQ(RaftCount(), 2);
  EXPECT_EQ(slab->rec.nMainRaftId, -2);
  EXPECT_EQ(slab->rec.GetRegionType(), 1);
  EXPECT_EQ(up->rec.GetRegionType(), 0);
  // The zone now reaches down through the former slab: 500 + 300 = 800 thick from -2.0. Its top
  // stays where it was, as -1.5 + 0.3 and -2.0 + 0.8 both give -1.2.
  EXPECT_EQ(up->rec.thick, 800);
  EXPECT_DOUBLE_EQ(up->rec.BotElevat, -2.0);
}

TEST_F(RaftDrawing, ErasingASlabTakesItsRegionsAndStripsAnOpeningLeavesTheSlab) {
  V_qelAppRaft* slab = Slab();
  V_qelAppRaft* opening = Region(4000, 4000, 6000, 6000, 2, 1, 1, 0);
  Region(1000, 1000, 2000, 2000, 3, 1, 1, 300);
  // This slab's outline covers region 3, yet region 3 goes with slab 1: ownership follows
  // nMainRaftId, not position.
  Region(0, 0, 3000, 3000, 9, -1, 0, 400);  // another slab
  auto* strip = new V_qelAppRaftHJD;
  strip->rec.idRaft = slab->Getid();
  w3nUniqueID stripId;
  AddEntityByKind(kKindHouJiaoDai, strip, stripId, 1);
  std::vector<V_qelAppRaftHJD*> strips;
  // Proves the strip is attached before the erase, so that its absence afterwards means something.
  ASSERT_TRUE(slab->GetPostCastStrips(strips));
  opening->Erase();
  EXPECT_EQ(RaftCount(), 3);
  slab->Erase();
  EXPECT_EQ(RaftCount(), 1);
  // Looks the strip up by id instead of touching its pointer, which may no longer be valid once
  // the slab is erased.
  EXPECT_EQ(w3nDbAdministrator::GetWorkingDataBase()->GetBlock(stripId), nullptr);
}

TEST_F(RaftDrawing, ANewSlabTakesTheChildrenElseTheStripsAndZonesAttach) {
  V_qelAppRaft* a = Slab();
  V_qelAppRaft* b = Region(0, 0, 10000, 10000, 7, -1, 0, 600);
  auto* strip = new V_qelAppRaftHJD;
  strip->rec.idRaft = a->Getid();
  w3nUniqueID stripId;
  AddEntityByKind(kKindHouJiaoDai, strip, stripId, 1);
  EXPECT_TRUE(V_qelAppRaft::TransferDependents(a, b));
  EXPECT_EQ(strip->rec.idRaft, b->Getid());
  // The result tells whether anything was moved; the strip already belongs to b, so a second call
  // finds nothing.
  EXPECT_FALSE(V_qelAppRaft::TransferDependents(a, b));

  b->rec.BotElevat = -4.0;
  b->rec.fk = 250;
  V_qelAppRaft* zone = Region(1000, 1000, 2000, 2000, 8, 5, 1, 300);
  zone->rec.nDire = 1;
  // b's level and fk must be set before this call, which takes them over: the downward zone hangs
  // at -4.0 - 0.3 = -4.3. The zone's earlier parent id 5 matches no slab and is replaced.
  V_qelAppRaft::SetParentRaft(zone, b);
  EXPECT_EQ(zone->rec.nMainRaftId, 7);
  EXPECT_DOUBLE_EQ(zone->rec.BotElevat, -4.3);
  EXPECT_DOUBLE_EQ(zone->rec.fk, 250.0);
  EXPECT_TRUE(V_qelAppRaft::TransferDependents(b, a));
  EXPECT_EQ(zone->rec.nMainRaftId, 1);
}

}  // namespace raft_drawing_test

namespace raft_drawing_test {

TEST_F(RaftDrawing, NearestCornerAndEdgeSkipTheExcluded) {
  V_qelAppRaft* slab = Slab();
  zorPoint2D c, s, e;
  int index = 0;
  EXPECT_DOUBLE_EQ(slab->FindNearestCorner({9000, 9500}, c, index, -1), std::hypot(1000.0, 500.0));
  EXPECT_EQ(index, 2);
  // Excluding corner 1 skips 0, 1 and 2: corner 3 (0, 10000) is nearest.
  slab->FindNearestCorner({9000, 9500}, c, index, 1);
  EXPECT_EQ(index, 3);
  EXPECT_DOUBLE_EQ(slab->FindNearestEdge({9000, 9500}, s, e, index, nullptr, 0), 500.0);
  EXPECT_EQ(index, 2);
  // Edge exclusion skips just the listed edges, not their neighbours. With top and right gone, the
  // left edge at 9000 beats the bottom at 9500.
  const int excluded[] = {2, 1};
  EXPECT_DOUBLE_EQ(slab->FindNearestEdge({9000, 9500}, s, e, index, excluded, 2), 9000.0);
  EXPECT_EQ(index, 3);
  const int all[] = {0, 1, 2, 3};
  slab->FindNearestEdge({9000, 9500}, s, e, index, all, 4);
  // An index of -1 is the sign that no edge was left, so test it before using the returned end
  // points.
  EXPECT_EQ(index, -1);
}

TEST_F(RaftDrawing, EdgesStretchedToMeetCloseTheChamferedCorner) {
  V_qelAppRaft* slab = Slab();
  slab->SetOutlinePoints({{0, 0}, {10000, 0}, {10000, 8000}, {8000, 10000}, {0, 10000}});
  // Edges 1 and 2 already share a corner, so the call returns 0 and the area keeps its chamfer,
  // 2000 × 2000 / 2 = 2e6 short of the square.
  EXPECT_EQ(slab->StretchEdgesToMeet(1, 2), 0);  // neighbours
  EXPECT_NEAR(slab->GetArea(), 100.0e6 - 2.0e6, 1.0);
  // Edges 1 and 3 are extended to (10000, 10000) and the chamfer between them disappears, taking
  // five corners to four.
  EXPECT_EQ(slab->StretchEdgesToMeet(1, 3), 1);
  EXPECT_EQ(slab->rec.corners.size(), 4u);
  EXPECT_NEAR(std::abs(slab->GetArea()), 100.0e6, 1.0);
  zorPoint2D c;
  int index = 0;
  EXPECT_NEAR(slab->FindNearestCorner({10000, 10000}, c, index, -1), 0.0, 1e-6);
}

TEST_F(RaftDrawing, PickedOutlineMustLieAboutEverySubRegion) {
  V_qelAppRaft* slab = Slab();
  // The first point is repeated at the end, so the count passed is 5 for four corners.
  const std::vector<zorPoint2D> around{{-1000, -1000}, {11000, -1000}, {11000, 11000}, {-1000, 11000}, {-1000, -1000}};
  const std::vector<zorPoint2D> across{{0, 0}, {5000, 0}, {5000, 10000}, {0, 10000}, {0, 0}};
  // Must run before the opening exists; the same outline is refused below because its side x =
  // 5000 cuts through the opening at 4000 to 6000.
  EXPECT_TRUE(slab->IsOutlineEditAllowed(0, across.data(), 5));  // no sub-regions yet
  V_qelAppRaft* opening = Region(4000, 4000, 6000, 6000, 2, 1, 1, 0);
  EXPECT_TRUE(slab->IsOutlineEditAllowed(0, around.data(), 5));
  EXPECT_FALSE(slab->IsOutlineEditAllowed(0, across.data(), 5));
  // The first argument selects the rule: 3 accepts even the crossing outline, whereas 1 refuses
  // even the one that clears the opening.
  EXPECT_TRUE(slab->IsOutlineEditAllowed(3, across.data(), 5));
  EXPECT_FALSE(slab->IsOutlineEditAllowed(1, around.data(), 5));
  EXPECT_TRUE(opening->IsOutlineEditAllowed(3, across.data(), 5));
  EXPECT_FALSE(opening->IsOutlineEditAllowed(2, across.data(), 5));
}

}  // namespace raft_drawing_test

namespace raft_drawing_test {

TEST_F(RaftDrawing, StripIsABoxThroughItsRaftAndFollowsItsLevel) {
  V_qelAppRaft* slab = Slab();
  auto* strip = new V_qelAppRaftHJD;
  strip->rec.idRaft = slab->Getid();
  // The points form the centre line, so a width of 800 spans y 4600 to 5400. Their z of 0 is not
  // used: the box takes bottom and top from the slab.
  strip->rec.points = {{0, 5000, 0}, {10000, 5000, 0}};
  strip->rec.ww = 800;
  w3nUniqueID id;
  AddEntityByKind(kKindHouJiaoDai, strip, id, 1);
  strip->Clean();
  strip->ReDraw();
  ASSERT_EQ(strip->GetPartCount(), 1);
  w3nDbBoundBox box = Box(*strip, 0);
  EXPECT_DOUBLE_EQ(box.maxX - box.minX, 10000.0);
  EXPECT_DOUBLE_EQ(box.maxY - box.minY, 800.0);
  EXPECT_DOUBLE_EQ(box.minZ, -2000.0);
  EXPECT_DOUBLE_EQ(box.maxZ, -1500.0);
  VexPropertyItemData v;
  v.value = -3.0;
  slab->ChangePropertyValue(10007, v);  // redraws its strips
  // Box returns a copy, so it has to be fetched again after the slab's redraw.
  box = Box(*strip, 0);
  EXPECT_DOUBLE_EQ(box.minZ, -3000.0);
  ASSERT_EQ(strip->GetPropertyValue(10004, v), 1);
  EXPECT_EQ(v.type, 3);
  EXPECT_DOUBLE_EQ(v.value, 800.0);
  CString tip;
  strip->ShowTip(tip);
  EXPECT_EQ(std::wstring(tip.GetString()), L"后浇带  宽800(mm)");
  v.value = -1;
  // A return of 1 means the id was handled, not that the value was taken: the negative width is
  // dropped and 800 stays.
  EXPECT_EQ(strip->ChangePropertyValue(10004, v), 1);
  EXPECT_EQ(strip->rec.ww, 800);
}

TEST_F(RaftDrawing, AssistLineLiesAtItsRaftsBottom) {
  V_qelAppRaft* slab = Slab();
  auto* line = new V_qelAppAssistLine;
  line->rec.idRaft = slab->Getid();
  // The z of 777 matches neither face of the slab, so a flat box at -2000 shows that the level
  // comes from the raft's BotElevat.
  line->rec.points = {{0, 0, 777}, {5000, 5000, 777}, {10000, 0, 777}};
  w3nUniqueID id;
  AddEntityByKind(65, line, id, 1);
  line->Clean();
  line->ReDraw();
  ASSERT_EQ(line->GetPartCount(), 1);
  const w3nDbBoundBox box = Box(*line, 0);
  EXPECT_DOUBLE_EQ(box.minZ, -2000.0);
  EXPECT_DOUBLE_EQ(box.maxZ, -2000.0);
  CString tip;
  line->ShowTip(tip);
  EXPECT_EQ(std::wstring(tip.GetString()), L"大筏板网格划分问辅助线");
}

}  // namespace raft_drawing_test
