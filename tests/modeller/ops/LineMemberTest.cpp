// Foundation beams, tie beams and strip footings placed on grid lines, the automatic strip
// footings through the design's hand-over (a double stands in for the design), and the defaults
// a strip-footing definition and the parameter records start from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/CalParaRecords.h"
#include "data/MemberGroups.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/V_ClsData_Def_Beam.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "data/V_ClsData_Def_TJ.h"
#include "data/clsJcModelDb.h"
#include "dlg/DlgTextValues.h"
#include "ops/AutoPlacementWindows.h"
#include "ops/LinePlacementWindows.h"
#include "dlg/V_Dlg_AppProperty.h"
#include "session/EditServices.h"
#include "entities/EntityServices.h"
#include "entities/V_qelAppFBeam.h"
#include "entities/V_qelAppLL.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppNode.h"
#include "entities/V_qelAppTJ.h"
#include "entities/V_qelAppWall.h"
#include "graphics/DrawingDatabase.h"
#include "ops/clsAppGrid.h"
#include "ops/clsAppLine.h"
#include "platform/winapi/TempDir.h"
#include "ops/StripFootingDesign.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "tests/analysis/reports/VezaRun.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"

namespace line_member_test {

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

// Unlike a fixture tied to one model, this one starts with an empty drawing; a test calls
// ReadExample when it needs a model. Window and pick answers are queued before a command runs, and
// the outcome is then read back from the member groups, the grid lines' links, the settings and
// the log.
class LinePlacement : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    Db()->Clear();
    ClearProjectPaths();
  }
  void TearDown() override {
    headless::ClearAnswers();
    // Drops the lambda that points to this fixture before the fixture is destroyed.
    headless::SetLogSink({});
    // The definition list is closed before the database it was opened over is cleared.
    CloseDefinitionList();
    Db()->Clear();
    drawing::Current().Reset();
    ClearProjectPaths();
  }
  void ReadExample(const char* name) {
    const std::string folder = dir.native() + "/" + name;
    CopyExample(name, folder);
    // Widens the name character by character, which is right for plain ASCII names only.
    SetWorkFolder(CString(dir.win(std::wstring(name, name + std::strlen(name))).c_str()));
    clsJcModelDb db;
    // A failed assertion here leaves this helper but not the calling test, which then goes on with
    // an empty drawing.
    ASSERT_EQ(db.Open(g_CurDbName, 0), 1);
    ReadModelIntoDrawing(db);
    db.Close();
    w3nInterfaceMgr::Regen();
  }
  static void Pick(const wchar_t* answer) { headless::PushAnswer(headless::Kind::Pick, answer); }
  static void Dialog(const wchar_t* answer) { headless::PushAnswer(headless::Kind::Dialog, answer); }
  // The grid line whose midpoint is (x, y).
  static V_qelAppNet* LineAt(double x, double y) {
    // Midpoints single out one line where end points would not, since neighbouring lines share
    // nodes: 3000,0 means the line from 0,0 to 6000,0. Lines whose end points can't be resolved
    // are passed over, and null is returned when nothing matches.
    for (const w3nUniqueID& id : GetMemberGroup(kKindGrid)->Members()) {
      auto* g = BlockAs<V_qelAppNet>(id);
      w3nPoint3d a, b;
      if (g != nullptr && g->GetEndPoints(a, b) && std::fabs((a.x + b.x) / 2 - x) < 1 && std::fabs((a.y + b.y) / 2 - y) < 1)
        return g;
    }
    return nullptr;
  }
  static V_qelAppNode* NodeAt(double x, double y) {
    for (const w3nUniqueID& id : GetMemberGroup(kKindNode)->Members())
      if (auto* n = BlockAs<V_qelAppNode>(id); n && std::fabs(n->rec.x - x) < 1 && std::fabs(n->rec.y - y) < 1) return n;
    return nullptr;
  }
  // Finds members by the grid line id they store themselves, not by the line's link list, so tests
  // can check the two directions separately. The result follows group order, which puts a later
  // placement after an earlier one. A group that doesn't exist yet gives an empty list.
  template <class T>
  static std::vector<T*> MembersOn(const V_qelAppNet* line, int kind) {
    std::vector<T*> out;
    if (const w3nDbGroup* g = GetMemberGroup(kind))
      for (const w3nUniqueID& id : g->Members())
        if (auto* m = BlockAs<T>(id); m != nullptr && m->rec.idGrid == line->Getid()) out.push_back(m);
    return out;
  }
  // Moves the wall on a line by changing its eccentricity. The write happens between OpenforWrite
  // and Close, and the drawing is regenerated so that a later WallPick sees the outline in its new
  // place. The line must already have a wall.
  static void SetWallEc(V_qelAppNet* line, int ec) {
    auto* wall = dynamic_cast<V_qelAppWall*>(line->FindLinkedMember(256));
    ASSERT_NE(wall, nullptr);
    wall->OpenforWrite(true, true);
    wall->rec.ec = ec;
    wall->Close();
    w3nInterfaceMgr::Regen();
  }
  // A pick on the wall's plan outline where it lies farthest from the line, midway along it (the
  // line itself lies inside the wall, beyond the pick radius of its edges).
  static std::wstring WallPick(const V_qelAppNet* line) {
    auto* wall = dynamic_cast<V_qelAppWall*>(line->FindLinkedMember(256));
    w3nPoint3d a, b;
    line->GetEndPoints(a, b);
    // Any line that isn't level in y counts as vertical, so this helper suits axis-parallel lines
    // only.
    const bool horizontal = std::fabs(a.y - b.y) < 1;
    double offset = 0.0;
    auto take = [&](const w3nPoint3d& p) {
      const double d = horizontal ? p.y - a.y : p.x - a.x;
      // Compares distances but keeps the sign, so the pick lands on the correct side. With a
      // strict comparison, two edges equally far away leave the one met first.
      if (std::fabs(d) > std::fabs(offset)) offset = d;
    };
    // Scans the faces as well as the plan rings, so it doesn't matter which of them a part uses
    // for its outline.
    for (const w3nDbMeshPart& part : wall->Parts()) {
      for (const auto& face : part.faces)
        for (const w3nPoint3d& p : face) take(p);
      for (const auto& ring : part.planRings)
        for (const w3nPoint3d& p : ring) take(p);
    }
    // The coordinate along the line is its midpoint and the other is moved by the offset. A line
    // from 0,0 to 6000,0 with its farthest edge at 120 gives a pick at 3000,120.
    const double x = horizontal ? (a.x + b.x) / 2 : a.x + offset, y = horizontal ? a.y + offset : (a.y + b.y) / 2;
    return L"at " + std::to_wstring(x) + L"," + std::to_wstring(y);
  }
  template <class D>
  static w3nUniqueID AddDef(int kind, D* def) {
    return GetDefinitionGroup(kind, true)->Append(Db()->AddBlock(def));
  }
  bool Logged(const std::wstring& text) const {
    return std::any_of(log.begin(), log.end(), [&](const std::wstring& l) { return l.find(text) != std::wstring::npos; });
  }
  TempDir dir;
  std::vector<std::wstring> log;
};

// The strips example: walls with strips on the grid lines of y = 0 and x = 0.
TEST_F(LinePlacement, BeamsUnderWallsTakeTheWallsEccentricityAndNeverMeetAStrip) {
  ReadExample("strips");
  V_qelAppNet* line0 = LineAt(3000, 0);
  V_qelAppNet* line1 = LineAt(9000, 0);
  ASSERT_TRUE(line0 && line1 && LineAt(3000, 6000));
  // The example has a strip here, which would bar a beam. Removing it leaves a line with a wall
  // and no strip, the one case in which the beam is accepted.
  EraseLinkedMember(line1->FindLinkedMember(kKindTJ)->Getid());
  SetWallEc(line1, 100);
  AddDef(kKindFBeam, new V_ClsData_Def_FBeam);
  // The window says ec 30, range "墙下"; line 0 carries a strip, y = 6000 no wall.
  Dialog(L"-");
  // Each pair sets a control by its number. The checks below show where the values end up: 3091 is
  // the eccentricity, 3093 the bottom elevation and 13036 the range.
  Dialog(L"3091=30 3093=-2.0 13036=1");
  Pick(L"at 9000,0");
  Pick(L"at 3000,0");
  Pick(L"at 3000,6000");
  Pick(L"esc");
  FBeamAppCommand();
  // Three lines were picked and one beam results: the line with a strip and the line without a
  // wall are both passed over.
  ASSERT_EQ(GetGroupCount(kKindFBeam), 1);
  const auto beams = MembersOn<V_qelAppFBeam>(line1, kKindFBeam);
  ASSERT_EQ(beams.size(), 1u);
  // The wall's 100 replaces the window's 30; the two are not added, as they are for strips.
  EXPECT_EQ(beams[0]->rec.ec, 100);
  EXPECT_DOUBLE_EQ(beams[0]->rec.dBotElevat, -2.0);
  EXPECT_EQ(beams[0]->rec.isBGAbs, 1);
  EXPECT_EQ(beams[0]->rec.padd, 99999.0);
  EXPECT_EQ(beams[0]->rec.idStart, line1->rec.idStart);
  // The line must list the beam as well, since FindLinkedMember works from the line's own links.
  EXPECT_EQ(line1->FindLinkedMember(kKindFBeam), beams[0]);
  // The window stored its five keys on closing.
  EXPECT_EQ(std::wstring(ReadSetting(L"Dlg_SetAppPara_FBEAM", L"m_lEc", L"").GetString()), L"30");
  EXPECT_EQ(std::wstring(ReadSetting(L"Dlg_SetAppPara_FBEAM", L"m_nAppField", L"").GetString()), L"1");
  // Compared as a number, so the count of decimals in the stored text doesn't matter.
  EXPECT_EQ(std::stod(ReadSetting(L"Dlg_SetAppPara_FBEAM", L"m_dBotElevat", L"").GetString()), -2.0);

  // A strip on the beam's line is refused, as is a beam on a strip's line above.
  AddDef(kKindTJ, new V_ClsData_Def_TJ);
  const int strips = GetGroupCount(kKindTJ);
  Dialog(L"-");
  Dialog(L"3091=50");
  // Strips are placed by picking a wall, so the pick goes to the wall's outline and not to the
  // grid line as it does for beams.
  Pick(WallPick(line1).c_str());
  Pick(L"esc");
  TJAppCommand();
  EXPECT_EQ(GetGroupCount(kKindTJ), strips);
  EXPECT_TRUE(MembersOn<V_qelAppTJ>(line1, kKindTJ).empty());
}

TEST_F(LinePlacement, ASecondStripReplacesTheFirstAndKeepsItsOffsetFromTheWall) {
  ReadExample("strips");
  V_qelAppNet* line0 = LineAt(3000, 0);
  SetWallEc(line0, -100);
  // Makes sure that there is a strip to replace; without one the unchanged count below would prove
  // nothing.
  ASSERT_EQ(MembersOn<V_qelAppTJ>(line0, kKindTJ).size(), 1u);
  const int strips = GetGroupCount(kKindTJ);
  // The first row of the definition list: the example's 2000 × 500 strip.
  Dialog(L"-");
  Dialog(L"3091=50 3093=-1.8");
  Pick(WallPick(line0).c_str());
  Pick(L"esc");
  TJAppCommand();
  // One strip went and one came, so the total is the same although a placement took place.
  EXPECT_EQ(GetGroupCount(kKindTJ), strips);
  const auto on = MembersOn<V_qelAppTJ>(line0, kKindTJ);
  ASSERT_EQ(on.size(), 1u);
  // 50 from the window plus the wall's −100.
  EXPECT_EQ(on[0]->rec.ec, -50);
  EXPECT_DOUBLE_EQ(on[0]->rec.dBotElevat, -1.8);
  EXPECT_EQ(on[0]->rec.fk, 99999.0);
  // The line's link must lead to the new strip; one left on the replaced strip would point to an
  // erased member.
  EXPECT_EQ(line0->FindLinkedMember(kKindTJ), on[0]);
  EXPECT_EQ(on[0]->GetLayerId().GetSave(), kKindTJ);
  // app_tj keeps the footing's offset from its wall: −50 − (−100).
  clsJcModelDb db;
  ASSERT_EQ(db.Open(g_CurDbName, 1), 1);
  db.WriteAppTJ();
  zorDAORecordset rs(db.GetDatabase());
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select ec, ngrid from app_tj order by ID"));
  // The ngrid column holds the line's position in the grid group, counted from 0, and not its
  // drawing id.
  const long grid = GetMemberGroup(kKindGrid)->IndexOf(line0->Getid());
  // Without this flag the test would pass with no row for the line at all, since the comparison
  // sits inside the loop.
  bool found = false;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    COleVariant ec, g;
    rs.GetFieldValue(L"ec", ec);
    rs.GetFieldValue(L"ngrid", g);
    if (g.ToDouble() != grid) continue;
    found = true;
    // The model holds −50 measured from the grid line and the wall stands at −100, so the saved
    // offset is −50 + 100 = 50.
    EXPECT_EQ(ec.ToDouble(), 50.0);
  }
  rs.Close();
  db.Close();
  EXPECT_TRUE(found);
}

TEST_F(LinePlacement, TieBeamsOnAnAxisLinkBothEndNodesAndSkipAddedLines) {
  ReadExample("footings");
  // The diagonal is an added line and belongs to no axis, which makes it the one pick that must
  // yield no tie beam.
  V_qelAppNet* added = clsAppGrid_LJ::AddGridLine(NodeAt(0, 0), NodeAt(6000, 6000));
  ASSERT_NE(added, nullptr);
  w3nInterfaceMgr::Regen();
  AddDef(kKindLL, new V_ClsData_Def_Beam);
  // Pick style "轴线" on the line of y = 0: both of its grid lines; the added diagonal gives none.
  Dialog(L"-");
  Dialog(L"3176=12.5 3177=4 3091=20 3093=-1.2 13034=1");
  // One pick gives two beams: the line from 0 to 6000 and the line from 6000 to 12000 on the same
  // axis.
  Pick(L"at 3000,0");
  Pick(L"at 3000,3000");
  Pick(L"esc");
  LLAppCommand();
  ASSERT_EQ(GetGroupCount(kKindLL), 2);
  for (V_qelAppNet* line : {LineAt(3000, 0), LineAt(9000, 0)}) {
    const auto ties = MembersOn<V_qelAppLL>(line, kKindLL);
    ASSERT_EQ(ties.size(), 1u);
    EXPECT_DOUBLE_EQ(ties[0]->rec.fMD, 12.5);
    EXPECT_DOUBLE_EQ(ties[0]->rec.fML, 4.0);
    EXPECT_EQ(ties[0]->rec.ec, 20);
    // A tie beam is listed by the nodes at its ends. The middle node, shared by both lines, must
    // therefore list both beams.
    for (const w3nUniqueID& end : {line->rec.idStart, line->rec.idEnd}) {
      const auto& ids = BlockAs<V_qelAppNode>(end)->links.GetLinkedIds();
      EXPECT_NE(std::find(ids.begin(), ids.end(), ties[0]->Getid()), ids.end());
    }
  }
  EXPECT_TRUE(MembersOn<V_qelAppLL>(added, kKindLL).empty());
  // The window kept its values: the next window offers them.
  Dialog(L"-");
  // Accepts the window without typing anything. The setting still reads 12.5 afterwards, so the
  // window was filled with the earlier values and did not overwrite them with its presets.
  Dialog(L"IDOK");
  Pick(L"esc");
  LLAppCommand();
  EXPECT_EQ(std::wstring(ReadSetting(L"Dlg_SetAppPara_LL", L"m_dMD", L"").GetString()), L"12.5");
}

// Mode 888: copies of a model beam and a model strip on other lines; a strip's offset becomes
// the new line's wall's. The preview of a pick is drawn in magenta.
TEST_F(LinePlacement, CopiesOfAModelMemberTakeItsValues) {
  ReadExample("strips");
  V_qelAppNet* line0 = LineAt(3000, 0);
  V_qelAppNet* line1 = LineAt(9000, 0);
  V_qelAppNet* line2 = LineAt(3000, 6000);
  const w3nUniqueID beamDef = AddDef(kKindFBeam, new V_ClsData_Def_FBeam);
  // The model beam is built by hand on a line without a wall, so its eccentricity of 40 can't have
  // come from one.
  auto* model = new V_qelAppFBeam;
  model->rec.idDef = beamDef;
  model->rec.ec = 40;
  model->rec.dBotElevat = -2.2;
  model->rec.isBGAbs = 1;
  model->SetGridLine(*line2);
  w3nUniqueID modelId;
  AddEntityByKind(kKindFBeam, model, modelId, 0);
  // Completes the pair of references: SetGridLine ties the beam to the line, this ties the line to
  // the beam.
  line2->AddLinkedId(modelId);
  w3nInterfaceMgr::Regen();
  {
    clsAppFBeam op;
    op.SetMode(kModeFromModel);
    op.SetDefId(beamDef);
    // In this mode the operation takes its values from the referenced member and no window opens,
    // so no dialog answer is queued.
    op.SetRefEntity(model);
    Pick(L"at 3000,0");  // a strip's line: refused
    Pick(L"at 3000,12000");
    Pick(L"esc");
    op.PickObjectsLoop(L"请选择要布置地基梁的网格！", &op);
    // Read after the loop has ended, as the record keeps the last preview that was drawn.
    EXPECT_EQ(w3nInterfaceMgr::GetLastDragRecord().colour, 0xFF00FFu);
  }
  V_qelAppNet* line4 = LineAt(3000, 12000);
  const auto copies = MembersOn<V_qelAppFBeam>(line4, kKindFBeam);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0]->rec.ec, 40);
  EXPECT_DOUBLE_EQ(copies[0]->rec.dBotElevat, -2.2);
  EXPECT_EQ(copies[0]->rec.idDef, beamDef);
  // The values are copied but the position is not: the copy's start node is that of the new line.
  EXPECT_EQ(copies[0]->rec.idStart, line4->rec.idStart);
  EXPECT_TRUE(MembersOn<V_qelAppFBeam>(line0, kKindFBeam).empty());

  SetWallEc(line1, 70);
  // Taken with at(), so an example without this strip throws here instead of handing on a bad
  // pointer.
  V_qelAppTJ* strip = MembersOn<V_qelAppTJ>(line0, kKindTJ).at(0);
  {
    clsAppTJ op;
    op.SetMode(kModeFromModel);
    op.SetDefId(strip->rec.idDef);
    op.SetRefEntity(strip);
    Pick(WallPick(line1).c_str());
    Pick(L"esc");
    op.PickObjectsLoop(L"请选择要布置条基的墙！", &op);
  }
  const auto on1 = MembersOn<V_qelAppTJ>(line1, kKindTJ);
  ASSERT_EQ(on1.size(), 1u);
  EXPECT_EQ(on1[0]->rec.ec, 70);
  EXPECT_EQ(on1[0]->rec.idDef, strip->rec.idDef);
  EXPECT_DOUBLE_EQ(on1[0]->rec.dBotElevat, strip->rec.dBotElevat);
}

// ---- two walls for one strip ----

class TwoWalls : public LinePlacement {
 protected:
  // Adds a node without looking for one already at that place, so repeated coordinates give
  // separate nodes.
  V_qelAppNode* AddNode(double x, double y) {
    auto* node = new V_qelAppNode;
    node->rec.x = x;
    node->rec.y = y;
    w3nUniqueID id;
    AddEntityByKind(kKindNode, node, id, 0);
    return node;
  }
  // Both nodes are new on each call, so a line is never refused because its nodes are already
  // joined, even where lines lie on top of each other. No wall is created: the check under test
  // works on the grid lines alone.
  V_qelAppNet* Line(double x0, double y0, double x1, double y1) {
    return clsAppGrid_LJ::AddGridLine(AddNode(x0, y0), AddNode(x1, y1));
  }
};

TEST_F(TwoWalls, ParallelWallsOfEqualLengthAtMostFiveMetresApart) {
  clsAppTJ op;
  // The reference line, 6000 long, which every case below is compared with.
  V_qelAppNet* first = Line(0, 0, 6000, 0);
  struct Case {
    double x0, y0, x1, y1;
    bool passes;
  } cases[] = {
      {0, 4200, 6000, 4200, true},    // 4.2 m
      {0, 5200, 6000, 5200, false},   // 5.2 m: the message
      {0, 3000, 6002, 3000, false},   // 2 mm longer
      {0, 3000, 6000.5, 3000, true},  // half a millimetre
      {0, 3000, 6000, 3600, false},   // not parallel
  };
  // The lengths must agree within a tolerance between 0.5, which passes, and 2, which fails. The
  // slanted case also differs in length: √(6000² + 600²) is about 6030, so it breaks more than one
  // rule.
  for (const Case& c : cases) {
    log.clear();
    EXPECT_EQ(op.CheckTwoWalls(first, Line(c.x0, c.y0, c.x1, c.y1)), c.passes) << c.y0 << " " << c.x1;
  }
  // A wall can't be paired with itself, though it is parallel, equally long and at distance zero.
  EXPECT_FALSE(op.CheckTwoWalls(first, first));
  // Emptied so that the message found below must come from this call and not from the loop's 5.2 m
  // case.
  log.clear();
  EXPECT_FALSE(op.CheckTwoWalls(first, Line(0, 5200, 6000, 5200)));
  EXPECT_TRUE(Logged(L"两墙间距5.20米,不能大于5米！"));
}

// ---- designed strips through the hand-over ----

struct SeenByDesign {
  // The starting values, 99 here and −1 further down, are ones the tests don't expect, so a field
  // the design never filled shows up as a failure.
  int runs = 0, code = 99;
  std::vector<long> gridNumbers, tmpRows;
  double bottom = 0.0;
  int reference = -1, kind = -1;
  std::wstring bgRow;
};
// Global because the design is installed as a plain function, which can't carry a fixture with it.
// Each test that installs the double resets this first.
SeenByDesign g_seen;

// What the design leaves: the model's definitions and strips, then one new 1500-wide definition
// and one strip on each grid line handed over, ec 20, bottom at the handed-over elevation.
int DesignDouble(int code, const std::vector<long>& numbers, clsAppTJ& op) {
  // Works in two halves: it first records what the command handed over, in memory and in the
  // database, then fills the shared results and lets the operation read them back as it would
  // after a real design.
  ++g_seen.runs;
  g_seen.code = code;
  g_seen.gridNumbers = numbers;
  const StripDesignHandOver& h = GetStripDesignHandOver();
  g_seen.bottom = h.bottomElevation;
  g_seen.reference = h.reference;
  g_seen.kind = h.stripKind;
  clsJcModelDb db;
  // Runs while the command is still active, so it sees the rows as the design would. If the
  // database can't be opened the records stay empty and the test's comparisons fail.
  if (db.Open(g_CurDbName, 1)) {
    zorDAORecordset rs(db.GetDatabase());
    if (rs.Open(dbOpenDynaset, L"select nn from TmpData order by ID"))
      for (; !rs.IsEOF(); rs.MoveNext()) {
        COleVariant v;
        rs.GetFieldValue(L"nn", v);
        g_seen.tmpRows.push_back(static_cast<long>(v.ToDouble()));
      }
    rs.Close();
    zorDAORecordset bg(db.GetDatabase());
    if (bg.Open(dbOpenDynaset, L"select strValue from CalPara where strName = 'bg' and strSecName = 'TJAutoPara'") && !bg.IsEOF()) {
      COleVariant v;
      bg.GetFieldValue(0, v);
      g_seen.bgRow = v.ToString().GetString();
    }
    bg.Close();
    db.Close();
  }
  StripDesignResults& r = GetStripDesignResults();
  // The results are shared by all runs, so those of an earlier design are dropped first.
  r.Clear();
  const w3nDbGroup* defs = GetDefinitionGroup(kKindTJ);
  r.definitionsBefore = defs != nullptr ? defs->GetCount() : 0;
  // Blank definitions stand in for the ones already in the model and keep the numbering. With 3 in
  // the model, the new one lands at index 3 and gets number 4.
  for (int i = 0; i < r.definitionsBefore; ++i) r.definitions.push_back(std::make_unique<V_ClsData_Def_TJ>());
  auto designed = std::make_unique<V_ClsData_Def_TJ>();
  designed->b = 1500;
  r.definitions.push_back(std::move(designed));
  r.placementsBefore = GetGroupCount(kKindTJ);
  // Placements follow the same pattern: the first placementsBefore entries are fillers, and what
  // comes after them is new.
  r.placements.resize(static_cast<std::size_t>(r.placementsBefore));
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  for (long n : numbers) {
    // The numbers handed over are positions in the grid group counted from 0, so they index it
    // directly.
    const auto* line = BlockAs<V_qelAppNet>((*grids)[static_cast<int>(n)]);
    StripResultPlacement p;
    p.startNode = GetMemberGroup(kKindNode)->IndexOf(line->rec.idStart);
    p.endNode = GetMemberGroup(kKindNode)->IndexOf(line->rec.idEnd);
    p.gridLine = static_cast<int>(n);
    // Definition numbers count from 1, unlike the node and grid positions above.
    p.definitionNo = r.definitionsBefore + 1;
    p.ec = 20;
    p.bottomElevation = h.bottomElevation;
    p.reference = h.reference;
    r.placements.push_back(p);
    // With code -1 the two numbers are the two walls of one strip, so a single placement on the
    // first line serves both.
    if (code == -1) break;
  }
  return op.ReadDesignedStripFootings();
}

TEST_F(LinePlacement, DesignedStripsComeFromTheHandOverRows) {
  ReadExample("strips");
  g_seen = SeenByDesign();
  // The previous function is kept and put back right after the command, ahead of the assertions,
  // because a failed ASSERT leaves the test and would let the double reach later ones.
  const StripFootingDesignFunction before = SetStripFootingDesign(&DesignDouble);
  V_qelAppNet* line7 = LineAt(0, 9000);
  const long number = GetMemberGroup(kKindGrid)->IndexOf(line7->Getid());
  // The second argument 1 counts definitions; without it the placed members are counted.
  const int defs = GetGroupCount(kKindTJ, 1), strips = GetGroupCount(kKindTJ);
  // The automatic window: bottom −2.5 m to 0.0.
  Dialog(L"3093=-2.5 13032=1");
  Pick(WallPick(line7).c_str());
  Pick(L"esc");
  TJAutoAppCommand();
  SetStripFootingDesign(before);
  ASSERT_EQ(g_seen.runs, 1);
  EXPECT_EQ(g_seen.code, 0);
  // The same grid number must arrive twice: as a row of TmpData and in the list passed to the
  // function.
  EXPECT_EQ(g_seen.tmpRows, std::vector<long>{number});
  EXPECT_EQ(g_seen.gridNumbers, std::vector<long>{number});
  EXPECT_DOUBLE_EQ(g_seen.bottom, -2.5);
  EXPECT_EQ(g_seen.reference, 1);
  EXPECT_EQ(g_seen.kind, 2);  // nTJType preset
  EXPECT_EQ(std::stod(g_seen.bgRow), -2.5);
  // One new definition 1500 wide; the designed strip joins the one already on the line.
  EXPECT_EQ(GetGroupCount(kKindTJ, 1), defs + 1);
  EXPECT_EQ(GetGroupCount(kKindTJ), strips + 1);
  const auto on = MembersOn<V_qelAppTJ>(line7, kKindTJ);
  // The strip that was there comes first and the designed one second, which is why on[1] is
  // examined. A designed strip doesn't replace the old one as a strip placed by hand does.
  ASSERT_EQ(on.size(), 2u);
  const V_qelAppTJ* designed = on[1];
  const auto* def = BlockAs<V_ClsData_Def_TJ>(designed->rec.idDef);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->b, 1500);
  EXPECT_EQ(def->lID, static_cast<std::uint32_t>(defs + 1));
  EXPECT_EQ(designed->rec.ec, 20);  // no wall eccentricity added
  EXPECT_DOUBLE_EQ(designed->rec.dBotElevat, -2.5);
  EXPECT_EQ(designed->rec.hsoil_dd, 99999.0);
  // Strips placed by hand lie on the layer numbered kKindTJ; designed ones get a layer of their
  // own.
  EXPECT_EQ(designed->GetLayerId().GetSave(), 4099);  // "TJ_BASE"
}

// Two walls for one strip: the wall of y = 0 and a copy on a new line at y = 4200 (6000 long); the
// wall of y = 6000 is refused first (6.00 m apart).
TEST_F(LinePlacement, TwoParallelWallsGiveOneDesignedStrip) {
  ReadExample("strips");
  V_qelAppNet* line0 = LineAt(3000, 0);
  auto addWallCopy = [&](V_qelAppNet* line) {
    auto* copy = dynamic_cast<V_qelAppWall*>(line0->FindLinkedMember(256)->Clone());
    copy->rec.idGrid = line->Getid();
    copy->rec.idStart = line->rec.idStart;
    copy->rec.idEnd = line->rec.idEnd;
    const w3nUniqueID layer(static_cast<std::int64_t>(SetCurrentLayerByKind(kKindWall)), kKindWall);
    const w3nUniqueID id = GetMemberGroup(kKindWall, true)->Append(InsertBlockEntity(copy, layer));
    // WallPick finds a wall through the line's links, so without this the copy could not be
    // picked.
    line->AddLinkedId(id);
    copy->OpenforWrite(true, false);
    copy->Close();
  };
  auto addNode = [](double x, double y) {
    auto* node = new V_qelAppNode;
    node->rec.x = x;
    node->rec.y = y;
    w3nUniqueID id;
    AddEntityByKind(kKindNode, node, id, 0);
    return node;
  };
  V_qelAppNet* near = clsAppGrid_LJ::AddGridLine(addNode(0, 4200), addNode(6000, 4200));
  V_qelAppNet* far = LineAt(3000, 6000);
  ASSERT_TRUE(near && far);
  addWallCopy(near);
  // The line at y = 6000 has no wall in the example; it needs one to be picked and then refused
  // for its distance.
  addWallCopy(far);
  w3nInterfaceMgr::Regen();
  g_seen = SeenByDesign();
  const StripFootingDesignFunction before = SetStripFootingDesign(&DesignDouble);
  const int strips = GetGroupCount(kKindTJ);
  Dialog(L"IDOK");
  Pick(WallPick(line0).c_str());
  Pick(WallPick(far).c_str());
  Pick(WallPick(near).c_str());
  Pick(L"esc");
  TJAutoAppDoubleCommand();
  SetStripFootingDesign(before);
  EXPECT_TRUE(Logged(L"两墙间距6.00米,不能大于5米！"));
  ASSERT_EQ(g_seen.runs, 1);
  EXPECT_EQ(g_seen.code, -1);
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  // In picking order, first wall then second, which decides the line that carries the strip.
  EXPECT_EQ(g_seen.gridNumbers, (std::vector<long>{grids->IndexOf(line0->Getid()), grids->IndexOf(near->Getid())}));
  EXPECT_EQ(g_seen.tmpRows, g_seen.gridNumbers);
  EXPECT_EQ(GetGroupCount(kKindTJ), strips + 1);
}

// The sizing itself on grid line 7 (240 wall, basic 240 kN/m, project fk 180, kind 3): a new
// 1200 × 300 definition (1.161 m by bearing to 1200; the least kind-3 height 0.3 m) and the strip on
// the line beside the one placed there.
TEST_F(LinePlacement, TheSizingPlacesAStripOfTheHandWidth) {
  ReadExample("strips");
  // Passing null takes out any replacement, so the command runs the built-in sizing.
  const StripFootingDesignFunction before = SetStripFootingDesign(nullptr);
  V_qelAppNet* line7 = LineAt(0, 9000);
  const int defs = GetGroupCount(kKindTJ, 1), strips = GetGroupCount(kKindTJ);
  Dialog(L"IDOK");
  Pick(WallPick(line7).c_str());
  Pick(L"esc");
  TJAutoAppCommand();
  SetStripFootingDesign(before);
  // Checked before the counts, so a sizing that gave up is told apart from a strip that was lost
  // later.
  EXPECT_FALSE(Logged(L"无法自动布置！"));
  ASSERT_EQ(GetGroupCount(kKindTJ), strips + 1);
  EXPECT_EQ(GetGroupCount(kKindTJ, 1), defs + 1);
  const auto on = MembersOn<V_qelAppTJ>(line7, kKindTJ);
  ASSERT_EQ(on.size(), 2u);
  const auto* def = BlockAs<V_ClsData_Def_TJ>(on[1]->rec.idDef);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->kind, 2);
  EXPECT_EQ(def->b, 1200);
  EXPECT_EQ(def->h, 300);
  EXPECT_EQ(on[1]->rec.ec, 0);
}

TEST(PierWindow, StoredTextSplitAtCommas) {
  // The fields are type, rs, length, width and height, in that order. This text stops after the
  // second, so the length and height keep their preset of 2.0.
  const PierAutoValues some = ParsePierAutoValues(L"1,1.10");
  EXPECT_EQ(some.type, 1);
  EXPECT_DOUBLE_EQ(some.rs, 1.10);
  EXPECT_DOUBLE_EQ(some.maxLength, 2.0);
  EXPECT_DOUBLE_EQ(some.maxHeight, 2.0);
  const PierAutoValues none = ParsePierAutoValues(L"");
  EXPECT_EQ(none.type, 0);
  EXPECT_DOUBLE_EQ(none.rs, 1.05);
  const PierAutoValues all = ParsePierAutoValues(L"0,1.20,1.500,1.600,0.900");
  // The fourth field is the width and the fifth the height.
  EXPECT_DOUBLE_EQ(all.maxWidth, 1.6);
  EXPECT_DOUBLE_EQ(all.maxHeight, 0.9);
}

// ---- defaults ----

TEST(OperationDefaults, StripDefinitionAndSteelStrengths) {
  const V_ClsData_Def_TJ def;
  EXPECT_EQ(def.kind, 1);  // "素混凝土基础"
  EXPECT_EQ(def.b, 2000);
  EXPECT_EQ(def.h, 200);
  // One number packs a bar layout as grade × 100000 + diameter × 1000 + spacing: 2 × 100000 + 14 ×
  // 1000 + 100 = 214100. In the same way 110090 is grade 1, 10 mm at 90.
  EXPECT_EQ(def.zj, 214100);  // grade 2, 14 mm at 100
  EXPECT_EQ(def.gj, 110090);  // grade 1, 10 mm at 90
  EXPECT_EQ(def.zj_l, 214100);
  EXPECT_EQ(def.gj_l, 110090);
  EXPECT_EQ(def.HAll, 1700);
  EXPECT_EQ(def.bw1, 250);
  EXPECT_EQ(def.lArea_b, 133);
  SteelStrengthRec steel;
  InitSteelStrengthTable(steel);
  EXPECT_EQ(steel.nSteelLevel[4], 5);
  EXPECT_DOUBLE_EQ(steel.dKL[4], 435.0);
  EXPECT_DOUBLE_EQ(steel.dKY[4], 435.0);
  EXPECT_EQ(steel.nSteelLevel_k[4], 5);
  // The _k tables hold other strengths than the plain ones: entry 4 has 500 here and 435 in dKL.
  EXPECT_DOUBLE_EQ(steel.dKL_k[4], 500.0);
  EXPECT_DOUBLE_EQ(steel.dKY_k[13], 520.0);
  RaftCalParaRec raft;
  // Set to a wrong value first, so the check shows that the initialiser overwrites the field and
  // doesn't merely leave a constructor's preset in place.
  raft.fSOILK = 1.0;
  InitRaftCalPara(raft);
  EXPECT_DOUBLE_EQ(raft.fSOILK, 20000.0);
  EXPECT_DOUBLE_EQ(raft.fPILEK, 100000.0);
  EXPECT_EQ(raft.nBeamGuJinEQK, 5);
  EXPECT_DOUBLE_EQ(raft.m_dNonlinearTol, 0.001);
}

}  // namespace line_member_test
