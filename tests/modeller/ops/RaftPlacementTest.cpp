// Raft regions placed through their commands with scripted answers: the circle's radius limit,
// merging of equal main rafts, openings inside and across a raft's edge, thickened zones clipped
// to their raft, the concrete of a slab with an opening, the cut that splits a raft.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "data/CalParaRecords.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "dlg/DlgTextValues.h"
#include "dlg/V_Dlg_AppRaft.h"
#include "examples/ModelDbBuilder.h"
#include "platform/winapi/TempDir.h"
#include "entities/EntityServices.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppNode.h"
#include "graphics/DrawingDatabase.h"
#include "ops/clsAppRaft.h"
#include "session/ProjectPaths.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"

namespace raft_placement_test {

class RaftPlacement : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    ClearProjectPaths();
    auto* node = new V_qelAppNode;
    w3nUniqueID id;
    AddEntityByKind(kKindNode, node, id, 0);
  }
  void TearDown() override {
    headless::ClearAnswers();
    headless::SetLogSink({});
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
    ClearProjectPaths();
  }
  static std::vector<V_qelAppRaft*> Rafts() {
    std::vector<V_qelAppRaft*> out;
    if (const w3nDbGroup* g = GetMemberGroup(kKindRaft))
      for (const w3nUniqueID& id : g->Members())
        if (auto* r = BlockAs<V_qelAppRaft>(id)) out.push_back(r);
    return out;
  }
  static void Points(const std::vector<std::pair<double, double>>& pts) {
    for (const auto& [x, y] : pts) headless::PushAnswer(headless::Kind::Prompt, std::to_wstring(x) + L"," + std::to_wstring(y));
    headless::PushAnswer(headless::Kind::Prompt, L"enter");
  }
  // A main raft (free outline, polygon) of the thickness, bottom elevation to 0.0.
  static void PlaceRaft(const std::vector<std::pair<double, double>>& pts, int thick = 500, double bottom = -1.5) {
    headless::PushAnswer(headless::Kind::Dialog, L"13036=1 13033=1 3063=" + std::to_wstring(thick) + L" 13032=1 3062=" +
                                                     std::to_wstring(bottom) + L" IDOK");
    Points(pts);
    RaftAppCommand();
  }
  static void PlaceHole(const std::vector<std::pair<double, double>>& pts) {
    headless::PushAnswer(headless::Kind::Dialog, L"13032=1 13033=1 IDOK");
    Points(pts);
    RaftHoleCommand();
  }
  static std::vector<std::pair<double, double>> Box(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  }
  static double Area(const V_qelAppRaft& r) { return std::fabs(r.GetArea()) / 1e6; }
  bool Logged(const std::wstring& text) const {
    return std::any_of(log.begin(), log.end(), [&](const std::wstring& l) { return l.find(text) != std::wstring::npos; });
  }
  std::vector<std::wstring> log;
};

TEST_F(RaftPlacement, CircleFromTwoPointsNeedsARadiusOf200) {
  // Enveloping mode: the circle inscribed in the box, r = min(|dx|, |dy|) / 2.
  EXPECT_TRUE(clsAppRaft::CircleOutline({0, 0}, {300, 1000}, 0).empty());
  EXPECT_TRUE(Logged(L"半径不能小于200 mm"));
  const std::vector<zorPoint2D> c = clsAppRaft::CircleOutline({0, 0}, {400, 1000}, 0);
  ASSERT_GE(c.size(), 12u);  // turning at most 30° a chord
  for (const zorPoint2D& p : c) EXPECT_NEAR(p.DistanceTo({200, 500}), 200.0, 1e-6);
  EXPECT_NEAR(c.front().x, 400.0, 1e-9);  // from (centre x + r, centre y)
  // The chords stay below min(r / 2, 1000): 250 for r = 500, 1000 for r = 5000.
  for (const auto& [r, bound] : {std::pair{500.0, 250.0}, std::pair{5000.0, 1000.0}}) {
    const std::vector<zorPoint2D> big = clsAppRaft::CircleOutline({0, 0}, {r, 0}, 1);
    ASSERT_GT(big.size(), 3u);
    double longest = 0;
    for (std::size_t i = 0; i < big.size(); ++i) longest = std::max(longest, big[i].DistanceTo(big[(i + 1) % big.size()]));
    EXPECT_LE(longest, bound * 1.0001) << r;
    EXPECT_GT(longest, bound * 0.5) << r;
  }
  EXPECT_TRUE(clsAppRaft::CircleOutline({0, 0}, {400, 1000}, 2).empty());  // no such mode
}

TEST_F(RaftPlacement, CircleCommandPlacesOneRegion) {
  headless::PushAnswer(headless::Kind::Dialog, L"13036=1 13034=1 3063=400 IDOK");
  headless::PushAnswer(headless::Kind::Dialog, L"-");  // the circle panel: enveloping
  for (const wchar_t* p : {L"0,0", L"300,1000"}) headless::PushAnswer(headless::Kind::Prompt, p);
  RaftAppCommand();
  EXPECT_TRUE(Rafts().empty());
  EXPECT_TRUE(Logged(L"半径不能小于200 mm"));

  headless::PushAnswer(headless::Kind::Dialog, L"13036=1 13034=1 3063=400 IDOK");
  headless::PushAnswer(headless::Kind::Dialog, L"-");
  for (const wchar_t* p : {L"0,0", L"400,1000", L"5000,5000"}) headless::PushAnswer(headless::Kind::Prompt, p);
  RaftAppCommand();
  ASSERT_EQ(Rafts().size(), 1u);
  const V_qelAppRaft& r = *Rafts()[0];
  EXPECT_EQ(r.rec.thick, 400);
  EXPECT_EQ(r.rec.nMainRaftId, -1);
  // A polygon of chords inside the circle of radius 200: a little less than π r².
  EXPECT_LT(r.GetArea(), 3.14159266 * 200 * 200);
  EXPECT_GT(r.GetArea(), 0.95 * 3.14159266 * 200 * 200);
}

TEST_F(RaftPlacement, MainRaftAcrossTwoEqualRaftsMergesIntoTheFirst) {
  PlaceRaft(Box(0, 0, 4000, 4000));
  PlaceRaft(Box(6000, 0, 10000, 4000));
  PlaceHole(Box(7000, 1000, 8000, 2000));  // in the second raft
  ASSERT_EQ(Rafts().size(), 3u);
  const int firstId = Rafts()[0]->rec.lID, secondId = Rafts()[1]->rec.lID;
  EXPECT_EQ(Rafts()[2]->rec.nMainRaftId, secondId);

  PlaceRaft(Box(3000, 1000, 7000, 3000));
  const std::vector<V_qelAppRaft*> rafts = Rafts();
  ASSERT_EQ(rafts.size(), 2u);
  EXPECT_EQ(rafts[0]->rec.lID, firstId);
  // 16 + 16 + the bridge 2 m × 2 m between them.
  EXPECT_NEAR(Area(*rafts[0]), 36.0, 1e-6);
  EXPECT_EQ(rafts[1]->rec.GetRegionType(), 3);
  EXPECT_EQ(rafts[1]->rec.nMainRaftId, firstId);

  // Another thickness: a raft of its own.
  PlaceRaft(Box(9000, 0, 12000, 4000), 800);
  EXPECT_EQ(Rafts().size(), 3u);
  // Wholly inside a raft of the same kind: no boundary crossed, added.
  PlaceRaft(Box(500, 500, 1500, 1500));
  EXPECT_EQ(Rafts().size(), 4u);
}

TEST_F(RaftPlacement, OpeningMustLieInsideItsRaft) {
  PlaceRaft(Box(0, 0, 10000, 10000));
  PlaceHole(Box(9000, 4000, 11000, 6000));  // across the edge
  EXPECT_EQ(Rafts().size(), 1u);
  EXPECT_TRUE(Logged(L"洞口不能和筏板,加厚区或洞口相交!"));
  PlaceHole(Box(4000, 4000, 6000, 6000));
  ASSERT_EQ(Rafts().size(), 2u);
  const V_qelAppRaft& hole = *Rafts()[1];
  EXPECT_EQ(hole.rec.nCeng, 1);
  EXPECT_EQ(hole.rec.thick, 0);
  EXPECT_EQ(hole.rec.nMainRaftId, Rafts()[0]->rec.lID);
  // A second opening over the first is refused.
  log.clear();
  PlaceHole(Box(5000, 5000, 7000, 7000));
  EXPECT_EQ(Rafts().size(), 2u);
  EXPECT_TRUE(Logged(L"洞口不能和筏板,加厚区或洞口相交!"));

  // 10 m × 10 m × 0.5 m less the 2 m × 2 m opening.
  const double volume = Rafts()[0]->GetDefArea();
  std::printf("raft.volume_m3 = %g\n", volume);
  EXPECT_NEAR(volume, 48.0, 1e-9);
}

TEST_F(RaftPlacement, ThickenedZoneLiesOnItsRaftAndIsRefusedAcrossItsEdgeOrOverAnOpening) {
  PlaceRaft(Box(0, 0, 10000, 10000), 500, -2.0);
  PlaceHole(Box(1000, 1000, 2000, 2000));
  // Half outside: refused with both areas, never cut to the raft without a word.
  headless::PushAnswer(headless::Kind::Dialog, L"13032=1 13035=1 13033=1 3064=300 IDOK");
  Points(Box(8000, 4000, 12000, 6000));
  RaftThickCommand();
  EXPECT_EQ(Rafts().size(), 2u);
  EXPECT_TRUE(Logged(L"加厚区超出筏板：绘制面积8.000 m²，其中在筏板内4.000 m²"));
  // On the raft: 300 mm downwards under a bottom of −2.0.
  headless::PushAnswer(headless::Kind::Dialog, L"13032=1 13035=1 13033=1 3064=300 IDOK");
  Points(Box(8000, 4000, 10000, 6000));
  RaftThickCommand();
  ASSERT_EQ(Rafts().size(), 3u);
  const V_qelAppRaft& zone = *Rafts()[2];
  EXPECT_EQ(zone.rec.GetRegionType(), 2);
  EXPECT_NEAR(Area(zone), 4.0, 1e-6);
  EXPECT_NEAR(zone.rec.BotElevat, -2.3, 1e-9);
  EXPECT_EQ(zone.rec.isBGAbs, 1);

  headless::PushAnswer(headless::Kind::Dialog, L"13032=1 13035=1 3064=300 IDOK");
  Points(Box(1500, 1500, 3000, 3000));
  RaftThickCommand();
  EXPECT_EQ(Rafts().size(), 3u);
  EXPECT_TRUE(Logged(L"加厚区不能和洞口相交!"));
}

TEST_F(RaftPlacement, SubRegionsNeedARaft) {
  headless::PushAnswer(headless::Kind::MessageBox, L"IDOK");
  RaftHoleCommand();
  EXPECT_TRUE(Logged(L"工程中没有筏板，不能应用此功能!"));
  EXPECT_TRUE(Rafts().empty());
}

TEST_F(RaftPlacement, CutSplittingARaftKeepsTheLargerPart) {
  PlaceRaft(Box(0, 0, 10000, 4000));
  // A band across the raft at x 6000 to 7000: the parts 6 m and 3 m long; the larger stays.
  std::vector<zorPoint2D> band{{6000, -1000}, {7000, -1000}, {7000, 5000}, {6000, 5000}};
  int count = 4;
  EXPECT_EQ(ApplyRegionToRafts(0, 0, band, count, nullptr), 1);
  ASSERT_EQ(Rafts().size(), 1u);
  EXPECT_NEAR(Area(*Rafts()[0]), 24.0, 1e-6);
  // Wholly inside: no boundary crossed, nothing cut.
  std::vector<zorPoint2D> inner{{1000, 1000}, {2000, 1000}, {2000, 2000}, {1000, 2000}};
  count = 4;
  EXPECT_EQ(ApplyRegionToRafts(0, 0, inner, count, nullptr), 0);
  EXPECT_NEAR(Area(*Rafts()[0]), 24.0, 1e-6);
}

TEST_F(RaftPlacement, PolygonOfMoreThan500VerticesIsRefused) {
  std::vector<std::pair<double, double>> pts;
  for (int i = 0; i < 501; ++i) {
    const double a = 2 * 3.14159265358979 * i / 501;
    pts.emplace_back(10000 * std::cos(a), 10000 * std::sin(a));
  }
  PlaceRaft(pts);
  EXPECT_TRUE(Rafts().empty());
  EXPECT_TRUE(Logged(L"多边形顶点数不能超过500个!"));
  pts.pop_back();
  PlaceRaft(pts);
  EXPECT_EQ(Rafts().size(), 1u);
}

TEST_F(RaftPlacement, EnclosedAreaWithoutGridLinesPlacesNothingAndSaysSo) {
  headless::PushAnswer(headless::Kind::Dialog, L"13035=1 3061=500 IDOK");
  Points(Box(20000, 20000, 30000, 30000));
  RaftAppCommand();
  EXPECT_TRUE(Rafts().empty());
  EXPECT_TRUE(Logged(L"所围区域内没有由网格线围成的区域，未布置"));
}

TEST_F(RaftPlacement, RaftDialogDefaultsStoredOnOkOnly) {
  TempDir dir;
  SetWorkFolder(CString(dir.win(L"").c_str()));
  headless::PushAnswer(headless::Kind::MessageBox, L"IDOK");  // no model database yet
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
  V_ClsData_RaftSlab rec;
  int out = 300, layout = -1, kind = -1, shape = -1;
  ASSERT_TRUE(RunRaftPlacementDialog(rec, out, layout, kind, shape));
  // An empty settings file: to 0.0, 500 mm, base 0, out width 600, enclosed area, raft, polygon.
  EXPECT_EQ(rec.isBGAbs, 1);
  EXPECT_EQ(rec.thick, 500);
  EXPECT_EQ(rec.BotElevat, 0.0);
  EXPECT_EQ(out, 600);
  EXPECT_EQ(layout, 0);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(shape, 0);
  EXPECT_TRUE(rec.bRfPara);
  EXPECT_EQ(ReadSetting(L"AppRaft_Waterproof", L"thick", L"-"), CString(L"500"));

  // Cancelled: nothing written, nothing handed back.
  headless::PushAnswer(headless::Kind::MessageBox, L"IDOK");
  headless::PushAnswer(headless::Kind::Dialog, L"3063=800 IDCANCEL");
  out = 1;
  EXPECT_FALSE(RunRaftPlacementDialog(rec, out, layout, kind, shape));
  EXPECT_EQ(out, 1);
  EXPECT_EQ(ReadSetting(L"AppRaft_Waterproof", L"thick", L"-"), CString(L"500"));

  // Free outline and circle: the layout is stored, the shape is not.
  headless::PushAnswer(headless::Kind::MessageBox, L"IDOK");
  headless::PushAnswer(headless::Kind::Dialog, L"13036=1 13034=1 13038=1 IDOK");
  ASSERT_TRUE(RunRaftPlacementDialog(rec, out, layout, kind, shape));
  EXPECT_EQ(layout, 1);
  EXPECT_EQ(shape, 1);
  EXPECT_EQ(kind, 1);
  headless::PushAnswer(headless::Kind::MessageBox, L"IDOK");
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
  ASSERT_TRUE(RunRaftPlacementDialog(rec, out, layout, kind, shape));
  EXPECT_EQ(layout, 1);
  EXPECT_EQ(shape, 0);
  // An out width beyond 999999 keeps the dialog open; cancelled then.
  headless::PushAnswer(headless::Kind::MessageBox, L"IDOK");
  headless::PushAnswer(headless::Kind::Dialog, L"13035=1 IDOK");
  ASSERT_TRUE(RunRaftPlacementDialog(rec, out, layout, kind, shape));
  EXPECT_EQ(layout, 0);
  headless::PushAnswer(headless::Kind::MessageBox, L"IDOK");
  headless::PushAnswer(headless::Kind::Dialog, L"3061=1000000 IDOK");
  EXPECT_FALSE(RunRaftPlacementDialog(rec, out, layout, kind, shape));
}

// Civil defence: the project's "rfdj" 3 and "iRFHZRaft" 75 with "同总参数" checked; a grade chosen
// with the box cleared sets its load; checking the box again brings the project's values back.
// The record takes the project's bearing values, not the dialog's stored copies.
TEST_F(RaftPlacement, CivilDefenceGradeSetsItsLoadAndTheBoxBringsTheProjectsValuesBack) {
  TempDir dir;
  {
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb", dir.win(L"Dravo_0.MDB")));
    b.SetParameter(L"RaftCalPara", L"rfdj", L"3");
    b.SetParameter(L"RaftCalPara", L"iRFHZRaft", L"75");
    ASSERT_TRUE(b.Finish());
  }
  SetWorkFolder(CString(dir.win(L"").c_str()));
  const JcParaRec saved = g_JcPara;
  g_JcPara.fk = 150.0;
  g_JcPara.amb = 0.3;
  g_JcPara.amd = 1.6;
  struct Case {
    const wchar_t* answer;
    int grade;
    double load;
    bool same;
  };
  const Case cases[] = {
      {L"IDOK", 3, 75, true},
      {L"3364=0 IDOK", 3, 75, false},           // unchecking keeps the values
      {L"3364=0 3000=#2 IDOK", 2, 140, false},  // "4B级(核)"
      {L"3364=0 3000=#4 IDOK", 4, 0, false},    // "5级(常规)"
      {L"3364=0 3000=#6 IDOK", 6, 0, false},    // "6级(常规)"
      {L"3364=0 3000=#1 3002=200 3364=1 IDOK", 3, 75, true},
  };
  for (const Case& c : cases) {
    headless::PushAnswer(headless::Kind::Dialog, c.answer);
    V_ClsData_RaftSlab rec;
    int out = 300, layout = -1, kind = -1, shape = -1;
    ASSERT_TRUE(RunRaftPlacementDialog(rec, out, layout, kind, shape)) << std::wstring(c.answer);
    EXPECT_EQ(rec.RfGrade, c.grade) << std::wstring(c.answer);
    EXPECT_EQ(rec.RfLoad, c.load) << std::wstring(c.answer);
    EXPECT_EQ(rec.bRfPara, c.same) << std::wstring(c.answer);
    EXPECT_EQ(rec.fk, 150.0);
    EXPECT_EQ(rec.amb, 0.3);
    EXPECT_EQ(rec.amd, 1.6);
  }
  // "fk", "amb" and "amd" have no control: written back as read ("0.0" when missing).
  EXPECT_EQ(ReadSetting(L"AppRaft_Waterproof", L"fk", L"-"), CString(L"0.000000"));
  g_JcPara = saved;
}

TEST_F(RaftPlacement, ThinnedZoneFlushAtTheTopNoThickerThanItsRaft) {
  PlaceRaft(Box(0, 0, 10000, 10000), 500, -2.0);
  // "顶平" with a remaining thickness 600 of a 500 raft: thick -1, lBotH 499.
  headless::PushAnswer(headless::Kind::Dialog, L"13032=1 13033=1 13039=1 3062=600 IDOK");
  Points(Box(2000, 2000, 4000, 4000));
  RaftThinCommand();
  ASSERT_EQ(Rafts().size(), 2u);
  const V_qelAppRaft& zone = *Rafts()[1];
  EXPECT_EQ(zone.rec.nCeng, 3);
  EXPECT_EQ(zone.rec.thick, -1);
  EXPECT_EQ(zone.rec.lBotH, 499);
  EXPECT_EQ(zone.rec.nDire, 1);
  EXPECT_NEAR(zone.rec.BotElevat, -2.0 + 0.001, 1e-9);
  // A pit must lie wholly inside its raft.
  headless::PushAnswer(headless::Kind::Dialog, L"13032=1 13033=1 3064=1000 IDOK");
  Points(Box(9000, 5000, 11000, 6000));
  RaftElevatorCommand();
  EXPECT_EQ(Rafts().size(), 2u);
  EXPECT_TRUE(Logged(L"电梯井/减薄区\u3000必须全在筏板内"));
}

}  // namespace raft_placement_test
