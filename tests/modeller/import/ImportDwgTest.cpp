// The member import from drawings: curves joined into outlines, caps from outlines around piles,
// stepped footings from nested squares, the dialog's settings, a cancelled insertion and a DWG file.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/MemberGroups.h"
#include "tests/modeller/edit/EditFixture.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/clsJcModelDb.h"
#include "dlg/DlgTextValues.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppNode.h"
#include "entities/V_qelAppPile.h"
#include "examples/ImportDrawings.h"
#include "graphics/DrawingDatabase.h"
#include "import/clsImportDwg.h"
#include "import/clsImportDwg_Region.h"
#include "platform/winapi/TempDir.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "tests/analysis/reports/VezaRun.h"
#include "tests/modeller/ModelDbQuery.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"

namespace import_dwg_test {

using zorZiv::zorPoint2D;

zorPolyCurve2D Line(double x0, double y0, double x1, double y1) {
  zorPolyCurve2D c;
  c.Add({x0, y0});
  c.Add({x1, y1});
  return c;
}

ImportedItem CapCurve(const zorPolyCurve2D& c) {
  ImportedItem item;
  item.kind = kKindDais;
  item.curve = c;
  return item;
}

TEST(ImportOutlines, FourLinesInAnyOrderAndDirectionCloseOneOutlineThreeStayOpen) {
  // The sides of the square 0..3000 (ends 0.6 mm apart still meet), by index; negative: reversed.
  const zorPolyCurve2D sides[4] = {Line(0, 0, 3000, 0), Line(3000, 0, 3000, 3000.6), Line(3000, 3000, 0, 3000),
                                   Line(0, 3000, 0, 0)};
  const std::vector<std::vector<int>> orders = {{1, 2, 3, 4}, {1, 3, 2, 4}, {-3, 1, -4, 2}, {4, -2, -1, 3}, {2, 4, 1, 3}};
  for (const std::vector<int>& order : orders) {
    std::vector<ImportedItem> items;
    for (int k : order) {
      zorPolyCurve2D c = sides[std::abs(k) - 1];
      if (k < 0) std::reverse(c.points.begin(), c.points.end());
      items.push_back(CapCurve(c));
    }
    std::vector<zorPolyCurve2D> outlines;
    clsImportDwg::BuildOutlines(kKindDais, items, outlines);
    ASSERT_EQ(outlines.size(), 1u) << ::testing::PrintToString(order);
    EXPECT_TRUE(outlines[0].closed) << ::testing::PrintToString(order);
    ASSERT_EQ(outlines[0].points.size(), 4u) << ::testing::PrintToString(order);
    EXPECT_NEAR(std::fabs(zorMath::PolygonArea(outlines[0].points.data(), 4)), 9.0e6, 3000 * 0.6);

    // Without the last of them the outline stays open, and no point list is made of it.
    items.pop_back();
    outlines.clear();
    clsImportDwg::BuildOutlines(kKindDais, items, outlines);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_FALSE(outlines[0].closed);
    clsImportDwg run;
    clsImportDwg::FilterByArea(outlines, 0.2, 0.0);
    run.ToPointLists(outlines, run.m_capPts);
    EXPECT_TRUE(run.m_capPts.empty());
  }
}

TEST(ImportOutlines, PolylineEndsCloseWithinOneMillimetreAndAreaFiltersDropSmallShapes) {
  auto square = [](double side, double gap) {
    zorPolyCurve2D c;
    for (const zorPoint2D& p : std::vector<zorPoint2D>{{0, 0}, {side, 0}, {side, side}, {0, side}, {gap, 0}}) c.Add(p);
    ImportedItem item = CapCurve(c);
    return item;
  };
  std::vector<zorPolyCurve2D> outlines;
  clsImportDwg::BuildOutlines(kKindDais, {square(1000, 0.9), square(1000, 2.0)}, outlines);
  ASSERT_EQ(outlines.size(), 2u);
  EXPECT_TRUE(outlines[0].closed);
  EXPECT_FALSE(outlines[1].closed);

  // Caps below 0.2 m², rafts below 1 m²; footings only rectangles of 0.2 to 400 m².
  auto closed = [](std::vector<zorPoint2D> pts) {
    zorPolyCurve2D c;
    c.SetData(pts, std::vector<double>(pts.size(), 0.0), true);
    return c;
  };
  auto rect = [&](double w, double h) { return closed({{0, 0}, {w, 0}, {w, h}, {0, h}}); };
  std::vector<zorPolyCurve2D> caps = {rect(375, 400), rect(500, 400)};  // 0.15 m², 0.2 m²
  clsImportDwg::FilterByArea(caps, 0.2, 0.0);
  ASSERT_EQ(caps.size(), 1u);
  EXPECT_DOUBLE_EQ(caps[0].points[1].x, 500);
  std::vector<zorPolyCurve2D> rafts = {rect(900, 1000), rect(1000, 1000)};
  clsImportDwg::FilterByArea(rafts, 1.0, 0.0);
  ASSERT_EQ(rafts.size(), 1u);
  EXPECT_DOUBLE_EQ(rafts[0].points[1].x, 1000);
  std::vector<zorPolyCurve2D> footings = {rect(400, 400), rect(25000, 20000), rect(20000, 20000),
                                          closed({{0, 0}, {3000, 0}, {3000, 1000}, {1000, 3000}, {0, 3000}}),
                                          closed({{0, 0}, {1000, 0}, {2000, 0}, {2000, 1000}, {0, 1000}})};
  clsImportDwg::FilterRectangles(footings, 0.2, 400.0);
  ASSERT_EQ(footings.size(), 2u);  // 400 m² stays; a point on a side does not matter
  EXPECT_DOUBLE_EQ(footings[0].points[1].x, 20000);
  EXPECT_DOUBLE_EQ(footings[1].points[2].x, 2000);
}

TEST(ImportOutlines, RegularAndRectangularCapOutlinesTakeTheirShapeCodes) {
  struct Case {
    std::vector<zorPoint2D> outline;
    int ns;
    double angleDeg;
  } cases[] = {
      {{{-1000, -1000}, {1000, -1000}, {1000, 1000}, {-1000, 1000}}, 4, 0},
      {{{-1500, -1000}, {1500, -1000}, {1500, 1000}, {-1500, 1000}}, 2, 0},
      {{{0, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}, {1000, 2000}, {0, 2000}}, -6, 0},
      // A 2000 square turned by 30°: stored unturned, the cap carries the angle.
      {{{0, 0}, {1732.0508, 1000}, {732.0508, 2732.0508}, {-1000, 1732.0508}}, 4, 30},
  };
  for (const Case& c : cases) {
    V_ClsData_Def_Dais def;
    def.ns = -static_cast<int>(c.outline.size());
    for (const zorPoint2D& p : c.outline) def.outline[0].emplace_back(p.x, p.y, 0.0);
    const double angle = clsImportDwg::RegulariseCapShape(def, 5.0);
    EXPECT_EQ(def.ns, c.ns);
    EXPECT_NEAR(angle * 180 / 3.14159265358979323846, c.angleDeg, 1e-4);
    if (c.angleDeg != 0) {
      EXPECT_NEAR(def.outline[0][1].x, 2000, 1e-3);  // the first side along x again
      EXPECT_NEAR(def.outline[0][1].y, 0, 1e-3);
    }
  }
}

// The raft example read into the drawing: nine nodes 6 m apart from (0, 0) to (12000, 12000).
class ImportModel : public EditFixture {
 protected:
  void SetUp() override {
    EditFixture::SetUp();
    ReadExample("raft");
  }
  static w3nUniqueID AddPileDef(int size) {
    auto* def = new V_ClsData_Def_Pile;
    def->kind = 2;
    def->B = size;
    return GetDefinitionGroup(kKindPile, true)->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(def));
  }
  static void AddPile(double x, double y, const w3nUniqueID& def, double length) {
    auto* pile = new V_qelAppPile;
    pile->rec.x = x;
    pile->rec.y = y;
    pile->rec.idDef = def;
    pile->rec.dLength = length;
    w3nUniqueID id;
    AddEntityByKind(kKindPile, pile, id, 0);
  }
  static std::vector<zorPoint2D> Square(double cx, double cy, double half) {
    return {{cx - half, cy - half}, {cx + half, cy - half}, {cx + half, cy + half}, {cx - half, cy + half}};
  }
};

TEST_F(ImportModel, CapOutlineTakesThePilesInsideUpToAHundred) {
  const w3nUniqueID d600 = AddPileDef(600), d800 = AddPileDef(800);
  // Four piles at ±900 about (12100, 50), the first 600 mm of 10 m, one 800 mm of 14 m.
  AddPile(11200, -850, d600, 10);
  AddPile(13000, -850, d800, 14);
  AddPile(13000, 950, d600, 10);
  AddPile(11200, 950, d600, 10);
  clsImportDwg run;
  // Drawn clockwise, with a mid point on its lower side.
  std::vector<zorPoint2D> outline = {{10600, -1450}, {10600, 1550}, {13600, 1550}, {13600, -1450}, {12100, -1450}};
  ASSERT_EQ(run.CreateCap(outline, -2.0, 1, 1000), 1);
  ASSERT_EQ(GetGroupCount(kKindDais), 1);
  EXPECT_EQ(GetGroupCount(kKindPile), 0);  // the piles are the cap's
  const auto* cap = BlockAs<V_qelAppDais>((*GetMemberGroup(kKindDais))[0]);
  EXPECT_EQ(cap->rec.idNode, NodeAt(12000, 0)->Getid());
  EXPECT_NEAR(cap->rec.ex, 100, 1e-9);
  EXPECT_NEAR(cap->rec.ey, 50, 1e-9);
  EXPECT_DOUBLE_EQ(cap->rec.ang, 0);
  EXPECT_DOUBLE_EQ(cap->rec.dBotElevat, -2.0);
  EXPECT_EQ(cap->rec.isBGAbs, 1);
  EXPECT_DOUBLE_EQ(cap->rec.idaispilelen, 10);
  EXPECT_DOUBLE_EQ(cap->rec.fk, 99999.0);
  const auto* def = BlockAs<V_ClsData_Def_Dais>(cap->rec.idDef);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->ns, 4);  // 3000 × 3000: a regular four-gon
  EXPECT_EQ(def->npile, 4);
  EXPECT_EQ(def->H[0], 1000);
  ASSERT_EQ(def->outline[0].size(), 4u);
  for (const auto& p : def->piles) {
    EXPECT_EQ(p.idDef, d600);  // every pile takes the first one's definition and length
    EXPECT_DOUBLE_EQ(p.dLength, 10);
    EXPECT_NEAR(std::fabs(p.x), 900, 1e-9);
    EXPECT_NEAR(std::fabs(p.y), 900, 1e-9);
  }

  // 101 piles inside: no cap; a hundred: one; none: none.
  const w3nUniqueID d = AddPileDef(300);
  for (int i = 0; i < 100; ++i) AddPile(100.0 * (i % 10), 100.0 * (i / 10), d, 12);  // 0 to 900
  AddPile(1000, 1000, d, 12);
  EXPECT_EQ(run.CreateCap(Square(500, 500, 600), -1.5, 0, 300), -2);
  EXPECT_EQ(GetGroupCount(kKindDais), 1);
  EXPECT_EQ(GetGroupCount(kKindPile), 101);
  EXPECT_EQ(run.CreateCap(Square(450, 450, 500), -1.5, 0, 300), 1);  // the hundred up to 900
  EXPECT_EQ(GetGroupCount(kKindDais), 2);
  EXPECT_EQ(GetGroupCount(kKindPile), 1);
  EXPECT_EQ(run.CreateCap(Square(6000, 6000, 500), -1.5, 0, 300), -1);
}

TEST_F(ImportModel, ThreeNestedSquaresMakeOneThreeStepFootingCentredOnItsNode) {
  ImportDJBlock block;
  block.nType = 2;
  block.nStepH[0] = 400;
  block.nStepH[1] = 350;
  block.nStepH[2] = 300;
  block.dBotElevat = -1.8;
  block.isBGAbs = 1;
  block.nCentre = 1;
  auto square = [](double cx, double cy, double side) {
    std::vector<zorPoint3D> pts;
    for (const zorPoint2D& p : Square(cx, cy, side / 2)) pts.emplace_back(p.x, p.y, 0);
    return pts;
  };
  // Drawn 40 mm beside the node; a 3000.9 outline counts 3000, as steps are truncated.
  clsImportDwg_DJ footings;
  footings.Import({square(40, 12000, 2000), square(40, 12000, 3000.9), square(40, 12000, 1000)}, block);
  ASSERT_EQ(GetGroupCount(kKindDJ, 1), 1);
  const auto* def = BlockAs<V_ClsData_Def_DJ>((*GetDefinitionGroup(kKindDJ))[0]);
  EXPECT_EQ(def->nSteps, 3);
  EXPECT_EQ(def->kind, 2);
  const int s[3] = {3000, 2000, 1000}, h[3] = {400, 350, 300};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(def->s[i], s[i]) << i;
    EXPECT_EQ(def->b[i], s[i]) << i;
    EXPECT_EQ(def->h[i], h[i]) << i;
  }
  ASSERT_EQ(GetGroupCount(kKindDJ), 1);
  const auto* footing = BlockAs<V_qelAppDJ>((*GetMemberGroup(kKindDJ))[0]);
  EXPECT_EQ(footing->rec.idNode, NodeAt(0, 12000)->Getid());
  EXPECT_DOUBLE_EQ(footing->rec.ex, 0);  // the one node inside: centred on it
  EXPECT_DOUBLE_EQ(footing->rec.ey, 0);
  EXPECT_DOUBLE_EQ(footing->rec.dBotElevat, -1.8);
  EXPECT_EQ(footing->rec.isBGAbs, 1);

  // Without centring it keeps its drawn place; the node's footing is replaced, the equal
  // definition reused.
  block.nCentre = 0;
  clsImportDwg_DJ again;
  again.Import({square(40, 12000, 3000), square(40, 12000, 2000), square(40, 12000, 1000)}, block);
  EXPECT_EQ(GetGroupCount(kKindDJ, 1), 1);
  ASSERT_EQ(GetGroupCount(kKindDJ), 1);
  const auto* moved = BlockAs<V_qelAppDJ>((*GetMemberGroup(kKindDJ))[0]);
  EXPECT_NEAR(moved->rec.ex, 40, 1e-9);
  EXPECT_NEAR(moved->rec.ey, 0, 1e-9);
}

// The dialog through its answers on the drawing members.dxf (written beside the project).
class ImportDialog : public ImportModel {
 protected:
  void SetUp() override {
    ImportModel::SetUp();
    drawingPath = dir.win(L"raft\\members.dxf");
    ASSERT_TRUE(fixtures::WriteImportMembersDxf(drawingPath));
  }
  static void Answer(headless::Kind kind, const std::wstring& text) { headless::PushAnswer(kind, text); }
  std::wstring drawingPath;
};

TEST_F(ImportDialog, CancellingTheInsertionLeavesNoNewDefinitionNorMember) {
  using headless::Kind;
  Answer(Kind::Dialog, L"3046");
  Answer(Kind::Dialog, L"1152=\"" + drawingPath + L"\" IDOK");
  Answer(Kind::Dialog, L"3222");
  Answer(Kind::Pick, L"at 12900,900");
  Answer(Kind::Pick, L"cancel");
  Answer(Kind::Dialog, L"3090");
  Answer(Kind::Pick, L"at 13500,0");
  Answer(Kind::Pick, L"cancel");
  Answer(Kind::Dialog, L"3162");
  Answer(Kind::Prompt, L"0,0");
  Answer(Kind::Dialog, L"IDOK");
  Answer(Kind::Prompt, L"cancel");  // the insertion point in the model
  drawing::Database& model = drawing::Current();
  ImportPileCommand();
  EXPECT_EQ(&drawing::Current(), &model);  // the preview is gone
  EXPECT_EQ(headless::PendingAnswers(), 0u);
  EXPECT_EQ(GetGroupCount(kKindPile, 1), 0);
  EXPECT_EQ(GetGroupCount(kKindDais, 1), 0);
  EXPECT_EQ(GetGroupCount(kKindPile), 0);
  EXPECT_EQ(GetGroupCount(kKindDais), 0);
  // OK wrote the page values back, the ratio as "%f".
  EXPECT_EQ(std::wstring(ReadSetting(L"ImportDwg", L"parentdlg", L"").GetString()), L"1.000000");
}

TEST_F(ImportDialog, ADwgFileIsRefusedAndOkWithoutADrawingKeepsTheDialogOpen) {
  using headless::Kind;
  Answer(Kind::Dialog, L"3046");
  Answer(Kind::Dialog, L"1152=\"" + dir.win(L"raft\\plan.dwg") + L"\" IDOK");
  Answer(Kind::Dialog, L"IDOK");  // no drawing: stays open
  Answer(Kind::Dialog, L"IDCANCEL");
  ImportPileCommand();
  EXPECT_TRUE(Logged(L"不能读取DWG文件，请将图纸另存为DXF格式后导入！"));
  EXPECT_TRUE(Logged(L"IDOK ; IDCANCEL -> IDCANCEL"));
  EXPECT_EQ(std::wstring(ReadSetting(L"ImportDwg", L"parentdlg", L"-").GetString()), L"-");  // Cancel writes nothing
}

TEST_F(ImportModel, SettingsKeepWholeCapacitiesAndTruncateTheLargestDiameter) {
  ImportDwgSettings s;
  ReadImportDwgSettings(s);  // no settings file: the defaults
  EXPECT_DOUBLE_EQ(s.pile.dVertical, 800);
  EXPECT_EQ(s.pile.nMaxD, 3000);
  EXPECT_EQ(s.raft.nDire, 1);
  EXPECT_EQ(s.dj.nCentre, 1);
  EXPECT_EQ(s.zd.nAngle, 45);
  s.pile.dHorizontal = 12.5;
  s.pile.dTopElevat = -1.25;
  s.dRatio = 2.5;
  WriteImportDwgSettings(s);
  WriteSetting(L"ImportDwg", L"pile", CString(L"800,12.500000,300,-1.25,10,0,100,3000.9"));
  WriteSetting(L"ImportDwg", L"zd", CString(L"1,900"));  // too short: the rest from the defaults
  ImportDwgSettings back;
  ReadImportDwgSettings(back);
  EXPECT_DOUBLE_EQ(back.pile.dHorizontal, 12);
  EXPECT_DOUBLE_EQ(back.pile.dTopElevat, -1.25);
  EXPECT_EQ(back.pile.nMaxD, 3000);
  EXPECT_DOUBLE_EQ(back.dRatio, 2.5);
  EXPECT_EQ(back.zd.nKind, 1);
  EXPECT_EQ(back.zd.nTotalH, 900);
  EXPECT_EQ(back.zd.nAngle, 45);
}

// The script through the host on a copy of "raft" with the drawing beside it.
TEST(ImportDxfScript, PilesCapAndSteppedFootingReachTheModelDatabase) {
  TempDir copy;
  const std::string folder = copy.native() + "/raft";
  CopyExample("raft", folder);
  std::filesystem::copy_file(ExampleProject("import") / "members.dxf", folder + "/members.dxf");
  const std::string source = std::getenv("VEZA_SOURCE_DIR") ? std::getenv("VEZA_SOURCE_DIR") : ".";
  int status = -1;
  const std::string out =
      RunVeza("--project " + folder + " --script " + source + "/examples/scripts/import-dxf.vzs", status);
  ASSERT_EQ(status, 0) << out;
  ModelDbQuery db(folder + "/Dravo_0.MDB");
  EXPECT_EQ(db.Number(L"select count(*) from DEF_dais"), 1);
  EXPECT_EQ(db.Number(L"select npile from DEF_dais"), 4);
  EXPECT_EQ(db.Number(L"select count(*) from app_dais"), 1);
  EXPECT_EQ(db.Number(L"select count(*) from DEF_DJ"), 1);
  EXPECT_EQ(db.Number(L"select n from DEF_DJ"), 3);
  EXPECT_EQ(db.Number(L"select s0 from DEF_DJ"), 3000);
  EXPECT_EQ(db.Number(L"select s1 from DEF_DJ"), 2000);
  EXPECT_EQ(db.Number(L"select s2 from DEF_DJ"), 1000);
  EXPECT_EQ(db.Number(L"select count(*) from app_DJ"), 1);
  EXPECT_EQ(db.Number(L"select B from DEF_PILE"), 600);
}

// An arc whose angles no drawing holds (start 1e300°, end 0°) on the cap's layer, far from the piles:
// the import takes it within one turn (a circle of 0.03 m², below the caps' 0.2 m²), ends in a
// moment and imports what it did without it.
TEST(ImportDxfScript, AnArcOfAnyAnglesComesWithinOneTurn) {
  TempDir copy;
  const std::string folder = copy.native() + "/raft";
  CopyExample("raft", folder);
  std::ifstream in(ExampleProject("import") / "members.dxf", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t entities = text.find("ENTITIES");
  ASSERT_NE(entities, std::string::npos);
  const std::size_t end = text.find("0\nENDSEC", entities);
  ASSERT_NE(end, std::string::npos);
  text.insert(end, "0\nARC\n8\nCT\n10\n50000\n20\n50000\n30\n0\n40\n100\n50\n1e300\n51\n0\n");
  std::ofstream(folder + "/members.dxf", std::ios::binary) << text;
  const std::string source = std::getenv("VEZA_SOURCE_DIR") ? std::getenv("VEZA_SOURCE_DIR") : ".";
  int status = -1;
  const auto t0 = std::chrono::steady_clock::now();
  const std::string out =
      RunVeza("--project " + folder + " --script " + source + "/examples/scripts/import-dxf.vzs", status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 30.0);
  ModelDbQuery db(folder + "/Dravo_0.MDB");
  EXPECT_EQ(db.Number(L"select count(*) from app_dais"), 1);
  EXPECT_EQ(db.Number(L"select npile from DEF_dais"), 4);
  EXPECT_EQ(db.Number(L"select count(*) from app_DJ"), 1);
}

}  // namespace import_dwg_test
