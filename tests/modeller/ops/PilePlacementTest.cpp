// Pile placement: the rows between two nodes, rectangular groups, the spacing texts, the three
// pile windows (settings-file values, dialog answers, ranges).
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "data/V_ClsData_Def_Pile.h"
#include "dlg/V_Dlg_APPPILE_BEAM.h"
#include "dlg/V_Dlg_AppPile_Group.h"
#include "dlg/V_Dlg_SetAppPara_Pile.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppNode.h"
#include "entities/V_qelAppPile.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "precalc/PileLayout.h"
#include "ops/clsAppPile.h"
#include "shell/CommandTable.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"
#include "dlg/DlgTextValues.h"

namespace pile_placement_test {

constexpr double kTol = 1e-6;

std::vector<zorPoint2D> RowPoints(int style, int mode, double spacing, int n, double rowSpacing, zorPoint2D a,
                                  zorPoint2D b) {
  std::vector<zorPoint2D> all;
  for (const PileRowLayout& row : LayoutPileRows(style, mode, spacing, n, rowSpacing, a, b))
    for (const zorPoint2D& p : PileRowPoints(row)) all.push_back(p);
  return all;
}

void ExpectPoints(const std::vector<zorPoint2D>& got, const std::vector<zorPoint2D>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, kTol) << what << " pile " << i;
    EXPECT_NEAR(got[i].y, want[i].y, kTol) << what << " pile " << i;
  }
}

TEST(PileRows, PositionsByStyleAndSpacingMode) {
  struct Case {
    const char* what;
    int style, mode;
    double spacing;
    int n;
    zorPoint2D b;
    std::vector<zorPoint2D> want;
  };
  // Row spacing 1500 throughout: the two rows stand 750 to either side of the line.
  const std::vector<Case> cases = {
      // k = 7000 / 1500 = 4 truncated, evened out to 1750.
      {"7000 at 1500", 0, 0, 1500, 0, {7000, 0}, {{0, 0}, {1750, 0}, {3500, 0}, {5250, 0}, {7000, 0}}},
      {"6000 at 1500", 0, 0, 1500, 0, {6000, 0}, {{0, 0}, {1500, 0}, {3000, 0}, {4500, 0}, {6000, 0}}},
      // A 3-4-5 line: L = 5000, exactly five spacings of 1000.
      {"diagonal", 0, 0, 1000, 0, {3000, 4000},
       {{0, 0}, {600, 800}, {1200, 1600}, {1800, 2400}, {2400, 3200}, {3000, 4000}}},
      {"shorter than a spacing", 0, 0, 7001, 0, {7000, 0}, {}},
      {"fixed number 1", 0, 1, 1500, 1, {7000, 0}, {{3500, 0}}},
      {"fixed number 3", 0, 1, 1500, 3, {7000, 0}, {{0, 0}, {3500, 0}, {7000, 0}}},
      {"fixed number 0", 0, 1, 1500, 0, {7000, 0}, {}},
      {"double row", 1, 1, 1500, 2, {7000, 0}, {{0, 750}, {7000, 750}, {0, -750}, {7000, -750}}},
      // Staggered: the +90° row on positions 1 and 3, the other on 0, 2 and 4.
      {"staggered", 2, 0, 1500, 0, {7000, 0},
       {{1750, 750}, {5250, 750}, {0, -750}, {3500, -750}, {7000, -750}}},
      {"unknown style", 3, 0, 1500, 0, {7000, 0}, {}},
      {"one node twice", 0, 1, 1500, 3, {0, 0}, {}},
  };
  for (const Case& c : cases) ExpectPoints(RowPoints(c.style, c.mode, c.spacing, c.n, 1500, {0, 0}, c.b), c.want, c.what);
}

TEST(PileRows, RowsFollowTheLineDirection) {
  // A line along +Y: rows at +90° lie at −X; every row carries the line's angle.
  const auto rows = LayoutPileRows(1, 0, 2000, 0, 1000, {0, 0}, {0, 4000});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NEAR(rows[0].angle, std::numbers::pi / 2, kTol);
  EXPECT_NEAR(rows[0].start.x, -500, kTol);
  EXPECT_NEAR(rows[1].start.x, 500, kTol);
  ExpectPoints(PileRowPoints(rows[0]), {{-500, 0}, {-500, 2000}, {-500, 4000}}, "left row");
}

PileGroupLayout DefaultGroup() {
  PileGroupLayout g;
  g.xSpacings = {3000, 3000, 3000};
  g.ySpacings = {2000, 2000};
  g.pileSize = 500;
  return g;
}

TEST(PileGroups, DefaultGridCentredOnThePoint) {
  // 4 × 3 piles over 9000 × 4000: x = 30000 ± 1500, ± 4500; y = 30000, ± 2000; rows from the top.
  std::vector<zorPoint2D> want;
  for (double y : {32000.0, 30000.0, 28000.0})
    for (double x : {25500.0, 28500.0, 31500.0, 34500.0}) want.push_back({x, y});
  ExpectPoints(LayoutPileGroup(DefaultGroup(), {30000, 30000}), want, "centre");
}

TEST(PileGroups, BasePointsStaggeredAndTurned) {
  PileGroupLayout g = DefaultGroup();
  g.basePoint = 4;  // the bottom-right pile, the last one, on the point
  auto points = LayoutPileGroup(g, {1000, 2000});
  ASSERT_EQ(points.size(), 12u);
  EXPECT_NEAR(points.back().x, 1000, kTol);
  EXPECT_NEAR(points.back().y, 2000, kTol);
  EXPECT_NEAR(points.front().x, 1000 - 9000, kTol);
  EXPECT_NEAR(points.front().y, 2000 + 4000, kTol);
  for (auto [base, x, y] : {std::tuple{1, 0.0, 0.0}, {2, -9000.0, 0.0}, {3, 0.0, 4000.0}}) {
    g.basePoint = base;
    points = LayoutPileGroup(g, {0, 0});
    EXPECT_NEAR(points.front().x, x, kTol) << base;
    EXPECT_NEAR(points.front().y, y, kTol) << base;
  }

  g.basePoint = 1;
  g.staggered = 1;  // row 0 columns 0, 2; row 1 columns 1, 3; row 2 columns 0, 2
  ExpectPoints(LayoutPileGroup(g, {0, 0}), {{0, 0}, {6000, 0}, {3000, -2000}, {9000, -2000}, {0, -4000}, {6000, -4000}},
               "staggered");

  g.staggered = 0;
  g.groupAngle = std::numbers::pi / 2;  // rows along +Y, following each other along +X
  points = LayoutPileGroup(g, {0, 0});
  EXPECT_NEAR(points[1].x, 0, kTol);
  EXPECT_NEAR(points[1].y, 3000, kTol);
  EXPECT_NEAR(points[4].x, 2000, kTol);
  EXPECT_NEAR(points[4].y, 0, kTol);
}

TEST(PileGroups, SingleRowOrColumnAndEmpty) {
  PileGroupLayout g;
  g.pileSize = 500;
  g.basePoint = 1;
  g.xSpacings = {1500, 1500};  // one row on the centre line, half the pile size below the point
  ExpectPoints(LayoutPileGroup(g, {100, 100}), {{100, -150}, {1600, -150}, {3100, -150}}, "row");
  g.staggered = 1;
  ExpectPoints(LayoutPileGroup(g, {100, 100}), {{100, -150}, {3100, -150}}, "staggered row");
  g.staggered = 0;
  g.xSpacings.clear();
  g.ySpacings = {1000};
  ExpectPoints(LayoutPileGroup(g, {0, 0}), {{250, 0}, {250, -1000}}, "column");
  g.ySpacings.clear();
  EXPECT_TRUE(LayoutPileGroup(g, {0, 0}).empty());
}

TEST(PileSpacingText, ItemsRepetitionsAndLimits) {
  struct Case {
    const wchar_t* text;
    std::vector<int> want;
  };
  const std::vector<int> thousand(1000, 1000);
  const std::vector<Case> cases = {
      {L"3000*3", {3000, 3000, 3000}},
      {L"3*3000", {3000, 3000, 3000}},  // the larger is the spacing
      {L"1500,2000*2", {1500, 2000, 2000}},
      {L"3000*3,,2000", {3000, 3000, 3000}},  // an empty item ends the list
      {L"3000*", {}},
      {L"1000+2000,3000", {1000, 3000}},  // "," is sought first: "1000+2000" is one item
      {L"1000+2000", {1000, 2000}},
      {L"", {}},
      {L"1000*1000", thousand},
      {L"5000*1001", {}},  // more than 1000 entries
      {L"1000000000*1000000000", {}},  // expanded only up to a bound, then refused as too long
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseGroupSpacings(c.text), c.want) << std::filesystem::path(c.text).string();
}

// The windows read and write the project's settings file; the log shows the messages.
class PileWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    m_dir = veza_test::PrivateTemp() / ("pile_windows_" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_dir);
    m_saved = g_SettingsIniPath;
    g_SettingsIniPath = (m_dir / "Dravo_0").wstring().c_str();
    std::filesystem::remove(m_dir / "Dravo_0");
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
  }
  void TearDown() override {
    headless::SetLogSink({});
    headless::ClearAnswers();
    g_SettingsIniPath = m_saved;
    std::filesystem::remove_all(m_dir);
  }
  bool Logged(const std::wstring& part) const {
    for (const auto& l : log)
      if (l.find(part) != std::wstring::npos) return true;
    return false;
  }
  std::vector<std::wstring> log;

 private:
  std::filesystem::path m_dir;
  CString m_saved;
};

struct BeamValues {
  int style = -1, mode = -1, n = -1;
  double top = -1, length = -1;
  long spacing = -1, rowSpacing = -1;
};

// preview 0: the checked exchange; 1: the preview form.
int ReadBeam(V_Dlg_APPPILE_BEAM* wnd, BeamValues& v, int preview) {
  return GetPileRowValues(wnd, v.style, v.top, v.mode, v.spacing, v.n, v.rowSpacing, v.length, preview);
}

TEST_F(PileWindows, RowWindowDefaultsAnswerAndStoredValues) {
  V_Dlg_APPPILE_BEAM* wnd = nullptr;
  BeamValues v;
  EXPECT_EQ(ReadBeam(wnd, v, 0), 0);  // no window: the values left alone
  EXPECT_EQ(v.spacing, -1);
  OpenPileRowWindow(wnd);  // unanswered: the defaults
  ASSERT_NE(wnd, nullptr);
  V_Dlg_APPPILE_BEAM* first = wnd;
  headless::PushAnswer(headless::Kind::Dialog, L"3001=999");
  OpenPileRowWindow(wnd);  // already open: nothing, the answer stays queued
  EXPECT_EQ(wnd, first);
  EXPECT_EQ(headless::PendingAnswers(headless::Kind::Dialog), 1u);
  headless::ClearAnswers();
  ASSERT_EQ(ReadBeam(wnd, v, 0), 1);
  EXPECT_EQ(v.style, 0);
  EXPECT_EQ(v.mode, 0);
  EXPECT_EQ(v.spacing, 1500);
  EXPECT_EQ(v.rowSpacing, 1500);
  EXPECT_EQ(v.n, 0);
  EXPECT_DOUBLE_EQ(v.length, 10);
  EXPECT_DOUBLE_EQ(v.top, 0);
  // "固定距离": the spacing editable, the count not.
  EXPECT_TRUE(wnd->GetDlgItem(V_Dlg_APPPILE_BEAM::kSpacing)->IsWindowEnabled());
  EXPECT_FALSE(wnd->GetDlgItem(V_Dlg_APPPILE_BEAM::kPilesPerRow)->IsWindowEnabled());
  ClosePileRowWindow(wnd);
  EXPECT_EQ(wnd, nullptr);

  headless::PushAnswer(headless::Kind::Dialog, L"3001=2000 13033=1 13035=1 3062=4 3061=900 3002=12.5 3093=-2");
  OpenPileRowWindow(wnd);
  EXPECT_FALSE(wnd->GetDlgItem(V_Dlg_APPPILE_BEAM::kSpacing)->IsWindowEnabled());
  EXPECT_TRUE(wnd->GetDlgItem(V_Dlg_APPPILE_BEAM::kPilesPerRow)->IsWindowEnabled());
  ClosePileRowWindow(wnd);  // valid: stored
  EXPECT_EQ(ReadSetting(L"AppPile_Beam", L"m_dPileL", L""), L"12.500000");
  OpenPileRowWindow(wnd);  // unanswered: the stored values
  ASSERT_EQ(ReadBeam(wnd, v, 0), 1);
  EXPECT_EQ(v.style, 2);
  EXPECT_EQ(v.mode, 1);
  EXPECT_EQ(v.spacing, 2000);
  EXPECT_EQ(v.n, 4);
  EXPECT_EQ(v.rowSpacing, 900);
  EXPECT_DOUBLE_EQ(v.length, 12.5);
  EXPECT_DOUBLE_EQ(v.top, -2);
  ClosePileRowWindow(wnd);

  headless::PushAnswer(headless::Kind::Dialog, L"13034=1 3001=5");
  OpenPileRowWindow(wnd);
  ClosePileRowWindow(wnd);  // spacing 5 is invalid: nothing stored
  OpenPileRowWindow(wnd);
  ASSERT_EQ(ReadBeam(wnd, v, 0), 1);
  EXPECT_EQ(v.spacing, 2000);
  ClosePileRowWindow(wnd);
}

TEST_F(PileWindows, RowWindowRangesAndClamps) {
  struct Case {
    const wchar_t* answer;
    bool valid;
    const wchar_t* message;
  };
  const std::vector<Case> cases = {
      {L"3001=10 3061=200 3002=200 3093=100", true, L""},
      {L"3001=9", false, L"请输入一个在 10 和 20000 之间的数字。"},
      {L"3001=20001", false, L"请输入一个在 10 和 20000 之间的数字。"},
      {L"3061=199", false, L"请输入一个在 200 和 20000 之间的数字。"},
      {L"3002=150", true, L""},
      {L"3002=201", false, L"请输入一个在 1.00 和 200.00 之间的数字。"},
      {L"3093=-101", false, L"请输入一个在 -100.00 和 100.00 之间的数字。"},
  };
  for (const Case& c : cases) {
    log.clear();
    V_Dlg_APPPILE_BEAM* wnd = nullptr;
    headless::PushAnswer(headless::Kind::Dialog, c.answer);
    OpenPileRowWindow(wnd);
    ASSERT_NE(wnd, nullptr);
    BeamValues v;
    EXPECT_EQ(ReadBeam(wnd, v, 0), c.valid ? 1 : 0) << std::filesystem::path(c.answer).string();
    if (!c.valid) EXPECT_TRUE(Logged(c.message)) << std::filesystem::path(c.answer).string();
    ClosePileRowWindow(wnd);
  }
  // The preview form: clamped, the length to 100 (150 m is placed but previewed at 100 m), the
  // piles per row to 1 .. 200, the clamped count kept in the window.
  V_Dlg_APPPILE_BEAM* wnd = nullptr;
  // (The piles per row are disabled under a fixed spacing: their count, 0 in the settings, is clamped.)
  headless::PushAnswer(headless::Kind::Dialog, L"3001=5 3061=30000 3002=150 3093=101");
  OpenPileRowWindow(wnd);
  BeamValues v;
  ASSERT_EQ(ReadBeam(wnd, v, 1), 1);
  EXPECT_EQ(v.spacing, 10);
  EXPECT_EQ(v.n, 1);
  EXPECT_EQ(wnd->m_nPileNums, 1);
  EXPECT_EQ(v.rowSpacing, 20000);
  EXPECT_DOUBLE_EQ(v.length, 100);
  EXPECT_DOUBLE_EQ(v.top, 100);
  ClosePileRowWindow(wnd);
}

TEST_F(PileWindows, SinglePileWindowRotationAndRanges) {
  double top = 0, length = 0, rotation = 0;
  EXPECT_FALSE(GetPileParaValues(nullptr, top, length, rotation, 0));
  headless::PushAnswer(headless::Kind::Dialog, L"3092=90 3093=-1.5 3094=12");
  V_Dlg_SetAppPara_Pile* wnd = nullptr;
  CreatePileParaDlg(wnd, 1);
  ASSERT_NE(wnd, nullptr);
  ASSERT_TRUE(GetPileParaValues(wnd, top, length, rotation, 0));
  EXPECT_NEAR(rotation, std::numbers::pi / 2, 1e-12);
  EXPECT_DOUBLE_EQ(top, -1.5);
  EXPECT_DOUBLE_EQ(length, 12);
  ClosePileParaDlg(wnd);
  CreatePileParaDlg(wnd, 0);  // the next command offers the stored values
  ASSERT_TRUE(GetPileParaValues(wnd, top, length, rotation, 0));
  EXPECT_DOUBLE_EQ(length, 12);
  EXPECT_NEAR(rotation, std::numbers::pi / 2, 1e-12);
  ClosePileParaDlg(wnd);

  struct Case {
    const wchar_t* answer;
    const wchar_t* message;
  };
  for (const Case& c : {Case{L"3092=361", L"请输入一个在 0 和 360 之间的数字。"},
                        Case{L"3093=100.5", L"请输入一个在 -100.00 和 100.00 之间的数字。"},
                        Case{L"3094=0.5", L"请输入一个在 1.00 和 200.00 之间的数字。"}}) {
    log.clear();
    headless::PushAnswer(headless::Kind::Dialog, c.answer);
    CreatePileParaDlg(wnd, 0);
    EXPECT_FALSE(GetPileParaValues(wnd, top, length, rotation, 0));
    EXPECT_TRUE(Logged(c.message)) << std::filesystem::path(c.answer).string();
    EXPECT_TRUE(GetPileParaValues(wnd, top, length, rotation, 1));  // the preview takes them as they stand
    ClosePileParaDlg(wnd);
  }
}

struct GroupValues {
  double angle = 9, top = 9, length = 9, square = 9;
  int base = 9, align = 9;
  std::vector<int> x{7}, y{7};
};
int RunGroup(GroupValues& v, int useAngle) {
  return RunPileGroupDialog(v.angle, v.base, v.align, v.top, v.length, v.square, v.x, v.y, useAngle);
}

TEST_F(PileWindows, GroupDialogDefaultsAnswersAndStoredValues) {
  GroupValues v;
  EXPECT_EQ(RunGroup(v, 0), 0);  // unanswered: Enter moves on, the dialog stays; then cancelled
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
  ASSERT_EQ(RunGroup(v, 0), 1);  // the defaults
  EXPECT_EQ(v.x, (std::vector<int>{3000, 3000, 3000}));
  EXPECT_EQ(v.y, (std::vector<int>{2000, 2000}));
  EXPECT_DOUBLE_EQ(v.top, -10);
  EXPECT_DOUBLE_EQ(v.length, 10);
  EXPECT_EQ(v.base, 0);
  EXPECT_EQ(v.align, 0);
  EXPECT_DOUBLE_EQ(v.angle, 0);
  EXPECT_DOUBLE_EQ(v.square, 0);

  headless::PushAnswer(headless::Kind::Dialog, L"3061=1500+1500 3062= 3001=45 13032=1 3000=#4 3004=90 IDOK");
  ASSERT_EQ(RunGroup(v, 0), 1);
  EXPECT_EQ(v.x, (std::vector<int>{1500, 1500}));
  EXPECT_TRUE(v.y.empty());  // an empty list is handed on
  EXPECT_NEAR(v.angle, std::numbers::pi / 4, 1e-12);
  EXPECT_NEAR(v.square, std::numbers::pi / 2, 1e-12);
  EXPECT_EQ(v.align, 1);
  EXPECT_EQ(v.base, 4);
  EXPECT_EQ(ReadSetting(L"AppGroupPile", L"m_strX", L""), L"1500+1500");  // the text as typed

  headless::PushAnswer(headless::Kind::Dialog, L"3209");  // "拾取网格角度": result 2, the keys stored too
  EXPECT_EQ(RunGroup(v, 0), 2);
  // A grid line at 30.7° reopens with 30; the stored values come back.
  v.angle = 30.7 * std::numbers::pi / 180;
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
  ASSERT_EQ(RunGroup(v, 1), 1);
  EXPECT_NEAR(v.angle, 30 * std::numbers::pi / 180, 1e-12);
  EXPECT_EQ(v.x, (std::vector<int>{1500, 1500}));

  GroupValues untouched;
  headless::PushAnswer(headless::Kind::Dialog, L"cancel");
  EXPECT_EQ(RunGroup(untouched, 0), 0);
  EXPECT_EQ(untouched.x, std::vector<int>{7});  // nothing written on cancel
  EXPECT_DOUBLE_EQ(untouched.top, 9);
  struct Case {
    const wchar_t* answer;
    const wchar_t* message;
  };
  for (const Case& c : {Case{L"3003=201 IDOK", L"请输入一个在 1.00 和 200.00 之间的数字。"},
                        Case{L"3001=361 3209", L"请输入一个在 0 和 360 之间的数字。"},
                        Case{L"3002=-100.5 IDOK", L"请输入一个在 -100.00 和 100.00 之间的数字。"}}) {
    log.clear();
    headless::PushAnswer(headless::Kind::Dialog, c.answer);  // refused, then unanswered: cancelled
    EXPECT_EQ(RunGroup(untouched, 0), 0) << std::filesystem::path(c.answer).string();
    EXPECT_TRUE(Logged(c.message)) << std::filesystem::path(c.answer).string();
  }
}

TEST_F(PileWindows, GroupPreviewGridOfTheDefaultSpacings) {
  // "3000*3" × "2000*2": 4 columns and 3 rows of piles (12), 3 + 4 grid lines.
  V_Dlg_AppPile_Group dlg;
  dlg.m_xList = ParseGroupSpacings(L"3000*3");
  dlg.m_yList = ParseGroupSpacings(L"2000*2");
  EXPECT_EQ(dlg.DrawSpacingGrid(), 7);
}

// The pile commands on a drawing of nodes (and grid lines, rafts, pile definitions) put straight
// into the working drawing; answers as a script gives them.
class PileCommands : public PileWindows {
 protected:
  void SetUp() override {
    PileWindows::SetUp();
    Db()->Clear();
    drawing::Current().Reset();
    g_nCurPileDefId = w3nUniqueID::ERR;
    static const int registered = RegisterModellerCommands();
    (void)registered;
  }
  void TearDown() override {
    Db()->Clear();
    drawing::Current().Reset();
    g_nCurPileDefId = w3nUniqueID::ERR;
    PileWindows::TearDown();
  }
  static w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }
  static w3nUniqueID AddNode(double x, double y) {
    auto* node = new V_qelAppNode;
    node->rec.x = x;
    node->rec.y = y;
    w3nUniqueID id;
    AddEntityByKind(kKindNode, node, id, 0);
    return id;
  }
  static w3nUniqueID AddPileDef(int kind, int b) {
    auto* def = new V_ClsData_Def_Pile;
    def->kind = kind;
    def->B = b;
    return GetDefinitionGroup(kKindPile, true)->Append(Db()->AddBlock(def));
  }
  static std::vector<const V_qelAppPile*> Piles() {
    std::vector<const V_qelAppPile*> piles;
    if (const w3nDbGroup* g = GetMemberGroup(kKindPile))
      for (const w3nUniqueID& id : g->Members()) piles.push_back(BlockAs<V_qelAppPile>(id));
    return piles;
  }
  static std::vector<zorPoint2D> PilePoints() {
    std::vector<zorPoint2D> points;
    for (const V_qelAppPile* p : Piles()) points.push_back({p->rec.x, p->rec.y});
    return points;
  }
  // Runs the command with the answers of each kind queued; what is left is dropped.
  void Run(const wchar_t* command, std::vector<std::pair<headless::Kind, std::wstring>> answers) {
    w3nInterfaceMgr::Regen();
    for (auto& [kind, text] : answers) headless::PushAnswer(kind, text);
    CommandFunc::RunCommand(command);
    headless::ClearAnswers();
  }
};

using K = headless::Kind;

TEST_F(PileCommands, RowBetweenTwoNodesWithTheDefaultPileDefinition) {
  AddNode(0, 0);
  AddNode(6000, 0);
  // No pile definition: the first one is defined (unanswered: the default), then the window
  // unanswered keeps its settings-file values: single row, spacing 1500, length 10, top 0.
  Run(L"dravo_pile_beamdown", {{K::Pick, L"at 0,0"}, {K::Pick, L"at 6000,0"}});
  ASSERT_EQ(GetDefinitionGroup(kKindPile)->GetCount(), 1);
  const auto* def = BlockAs<V_ClsData_Def_Pile>((*GetDefinitionGroup(kKindPile))[0]);
  EXPECT_EQ(def->kind, 2);
  EXPECT_EQ(def->B, 500);
  EXPECT_DOUBLE_EQ(def->F1, 800);
  EXPECT_EQ(g_nCurPileDefId, (*GetDefinitionGroup(kKindPile))[0]);
  ExpectPoints(PilePoints(), {{0, 0}, {1500, 0}, {3000, 0}, {4500, 0}, {6000, 0}}, "row");
  for (const V_qelAppPile* p : Piles()) {
    EXPECT_EQ(p->rec.idDef, g_nCurPileDefId);
    EXPECT_DOUBLE_EQ(p->rec.z, 0);
    EXPECT_DOUBLE_EQ(p->rec.dLength, 10);
    EXPECT_DOUBLE_EQ(p->rec.ang, 0);
    EXPECT_EQ(p->rec.NIK, 0);
    EXPECT_DOUBLE_EQ(p->rec.fKn + p->rec.fKm + p->rec.fALFQ, 0);
  }
  EXPECT_TRUE(Logged(L"(modeless) | (kept)"));
}

TEST_F(PileCommands, StaggeredRowsTurnedWithTheLineAndPairsRepeated) {
  g_nCurPileDefId = AddPileDef(1, 400);
  AddNode(0, 0);
  AddNode(0, 7000);
  AddNode(7000, 7000);
  // Staggered double row 1000 apart, 1500 evened out to 1750; then a second pair of nodes.
  Run(L"dravo_pile_beamdown", {{K::Dialog, L"13033=1 3061=1000 3093=-1.2"},
                               {K::Pick, L"at 0,0"},
                               {K::Pick, L"at 0,7000"},
                               {K::Pick, L"at 0,7000"},
                               {K::Pick, L"at 7000,7000"}});
  // Line along +Y: the +90° row (odd positions) at x = −500, the other at +500.
  ExpectPoints(PilePoints(),
               {{-500, 1750}, {-500, 5250}, {500, 0}, {500, 3500}, {500, 7000},  // first line
                {1750, 7500}, {5250, 7500}, {0, 6500}, {3500, 6500}, {7000, 6500}},  // second line
               "staggered");
  const auto piles = Piles();
  EXPECT_NEAR(piles[0]->rec.ang, std::numbers::pi / 2, kTol);
  EXPECT_NEAR(piles[5]->rec.ang, 0, kTol);
  EXPECT_DOUBLE_EQ(piles[0]->rec.z, -1200);
}

TEST_F(PileCommands, RowUnderARaftTakesItsBottomAndAnInvalidWindowAsksAgain) {
  g_nCurPileDefId = AddPileDef(2, 500);
  auto* raft = new V_qelAppRaft;
  raft->rec.lID = 1;
  raft->rec.nMainRaftId = -1;
  raft->rec.thick = 500;
  raft->rec.isBGAbs = 1;
  raft->rec.BotElevat = -2.5;
  raft->SetOutlinePoints({{-1000, -1000}, {4000, -1000}, {4000, 1000}, {-1000, 1000}});
  w3nUniqueID id;
  AddEntityByKind(kKindRaft, raft, id, 1);
  raft->CalcuZRange();
  AddNode(0, 0);
  AddNode(6000, 0);
  // Spacing 5 is refused at the first node (the message), the node is asked again.
  Run(L"dravo_pile_beamdown",
      {{K::Dialog, L"3001=5"}, {K::Pick, L"at 0,0"}, {K::Pick, L"at 0,0"}, {K::Pick, L"at 6000,0"}});
  EXPECT_TRUE(Logged(L"请输入一个在 10 和 20000 之间的数字。"));
  EXPECT_TRUE(Piles().empty());
  Run(L"dravo_pile_beamdown", {{K::Pick, L"at 0,0"}, {K::Pick, L"at 6000,0"}});
  const auto piles = Piles();
  ASSERT_EQ(piles.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(piles[i]->rec.z, piles[i]->rec.x < 4000 ? -2500 : 0) << i;
}

TEST_F(PileCommands, GroupWithTheDefaultsAtAnEnteredPoint) {
  AddNode(0, 0);
  // The first pile definition (confirmed as offered), the window confirmed: "3000*3" × "2000*2",
  // centre on the point, top −10 m, length 10 m.
  Run(L"dravo_pile_group", {{K::Dialog, L"IDOK"}, {K::Dialog, L"IDOK"}, {K::Prompt, L"30000,30000"}});
  std::vector<zorPoint2D> want;
  for (double y : {32000.0, 30000.0, 28000.0})
    for (double x : {25500.0, 28500.0, 31500.0, 34500.0}) want.push_back({x, y});
  ExpectPoints(PilePoints(), want, "group");
  for (const V_qelAppPile* p : Piles()) {
    EXPECT_DOUBLE_EQ(p->rec.z, -10000);
    EXPECT_DOUBLE_EQ(p->rec.dLength, 10);
    EXPECT_EQ(p->rec.idDef, g_nCurPileDefId);
  }
  // Base point 4 on the last pile; two groups of one command.
  Db()->Clear();
  g_nCurPileDefId = AddPileDef(2, 500);
  Run(L"dravo_pile_group", {{K::Dialog, L"3000=#4 3004=90 IDOK"}, {K::Prompt, L"0,0"}, {K::Prompt, L"20000,0"}});
  const auto piles = Piles();
  ASSERT_EQ(piles.size(), 24u);
  EXPECT_NEAR(piles[11]->rec.x, 0, kTol);
  EXPECT_NEAR(piles[11]->rec.y, 0, kTol);
  EXPECT_NEAR(piles[23]->rec.x, 20000, kTol);
  EXPECT_NEAR(piles[0]->rec.x, -9000, kTol);
  EXPECT_NEAR(piles[0]->rec.y, 4000, kTol);
  EXPECT_NEAR(piles[0]->rec.ang, std::numbers::pi / 2, kTol);
}

TEST_F(PileCommands, GroupAngleFromAPickedGridLineOrCancelled) {
  g_nCurPileDefId = AddPileDef(2, 500);
  const w3nUniqueID a = AddNode(0, 0), b = AddNode(10000, 5910);  // 30.58°
  auto* grid = new V_qelAppNet;
  grid->rec.idStart = a;
  grid->rec.idEnd = b;
  w3nUniqueID id;
  AddEntityByKind(kKindGrid, grid, id, 0);
  // "拾取网格角度", the grid line, then the window again, confirmed with the preset 30.
  Run(L"dravo_pile_group", {{K::Dialog, L"3061=1500 3062=\"\" 3000=#1 3209"}, {K::Pick, L"at 5000,2955"},
                            {K::Dialog, L"IDOK"}, {K::Prompt, L"100,200"}});
  const double t = 30 * std::numbers::pi / 180;
  ExpectPoints(PilePoints(),
               {{100 + 250 * std::sin(t), 200 - 250 * std::cos(t)},
                {100 + 250 * std::sin(t) + 1500 * std::cos(t), 200 - 250 * std::cos(t) + 1500 * std::sin(t)}},
               "turned row");
  Db()->Clear();
  g_nCurPileDefId = AddPileDef(2, 500);
  Run(L"dravo_pile_group", {{K::Dialog, L"3209"}, {K::Prompt, L"0,0"}});  // the grid pick cancelled
  EXPECT_TRUE(Piles().empty());
  Run(L"dravo_pile_group", {{K::Dialog, L"cancel"}, {K::Prompt, L"0,0"}});
  EXPECT_TRUE(Piles().empty());
}

TEST_F(PileCommands, SinglePilesByPointWithTheWindowValues) {
  AddPileDef(1, 400);
  const w3nUniqueID second = AddPileDef(2, 600);
  // The list row 1, the window: 90°, top −2 m, length 15 m; two points, then cancelled.
  Run(L"dravo_pile_app", {{K::Dialog, L"3069=#1"},
                          {K::Dialog, L"3092=90 3093=-2 3094=15"},
                          {K::Prompt, L"1000,2000"},
                          {K::Prompt, L"3000,2000"}});
  auto piles = Piles();
  ASSERT_EQ(piles.size(), 2u);
  EXPECT_EQ(piles[0]->rec.idDef, second);
  EXPECT_NEAR(piles[0]->rec.ang, std::numbers::pi / 2, 1e-12);
  EXPECT_DOUBLE_EQ(piles[0]->rec.z, -2000);
  EXPECT_DOUBLE_EQ(piles[0]->rec.dLength, 15);
  EXPECT_DOUBLE_EQ(piles[1]->rec.x, 3000);
  // The next command offers the stored values; an invalid length places nothing.
  Run(L"dravo_pile_app", {{K::Prompt, L"5000,0"}});
  piles = Piles();
  ASSERT_EQ(piles.size(), 3u);
  EXPECT_DOUBLE_EQ(piles[2]->rec.dLength, 15);
  EXPECT_DOUBLE_EQ(piles[2]->rec.z, -2000);
  Run(L"dravo_pile_app", {{K::Dialog, L"-"}, {K::Dialog, L"3094=0.5"}, {K::Prompt, L"7000,0"}});
  EXPECT_EQ(Piles().size(), 3u);
  EXPECT_TRUE(Logged(L"请输入一个在 1.00 和 200.00 之间的数字。"));
}

// Counts the bracket of the point loop.
class CountingPile : public clsAppPile {
 public:
  int BeginPick() override {
    ++begins;
    return clsAppPile::BeginPick();
  }
  void EndPick() override {
    ++ends;
    clsAppPile::EndPick();
  }
  int begins = 0, ends = 0;
};

TEST_F(PileCommands, CancelledFirstPointStillBracketsTheLoopAndCopiesTakeThePickedPile) {
  {
    CountingPile op;
    op.SetMode(clsAppPile::kModePlace);
    op.PickPilePointsLoop();  // nothing answered: cancelled at once
    EXPECT_EQ(op.begins, 1);
    EXPECT_EQ(op.ends, 1);
  }
  EXPECT_TRUE(Piles().empty());
  EXPECT_TRUE(Logged(L"布桩参数"));  // the window was opened and closed

  // Mode 888: the picked pile's record, its top before the rule, at each point.
  const w3nUniqueID def = AddPileDef(1, 400);
  V_qelAppPile* model = NewPlacedPile(def, 0, 0, -3000, 0.5, 22);
  model->rec.NIK = 3;
  w3nUniqueID id;
  AddEntityByKind(kKindPile, model, id, 0);
  CountingPile op;
  op.SetMode(kModeFromModel);
  op.SetDefId(def);
  op.SetRefEntity(model);
  headless::PushAnswer(K::Prompt, L"4000,1000");
  op.PickPilePointsLoop();
  const auto piles = Piles();
  ASSERT_EQ(piles.size(), 2u);
  EXPECT_EQ(piles[1]->rec.idDef, def);
  EXPECT_DOUBLE_EQ(piles[1]->rec.x, 4000);
  EXPECT_DOUBLE_EQ(piles[1]->rec.z, -3000);
  EXPECT_DOUBLE_EQ(piles[1]->rec.ang, 0.5);
  EXPECT_DOUBLE_EQ(piles[1]->rec.dLength, 22);
  EXPECT_EQ(piles[1]->rec.NIK, 3);
}

// Circles a preview draws.
class CircleRecorder : public w3nDrawContext {
 public:
  void Point(double, double) override {}
  void Line(double, double, double, double) override { ++lines; }
  void Polyline(const std::vector<double>&, bool) override {}
  void Circle(double cx, double cy, double r) override { circles.push_back({cx, cy, r}); }
  std::vector<std::tuple<double, double, double>> circles;
  int lines = 0;
};

TEST_F(PileCommands, PreviewsDrawTheGroupAtTheCursorAndMarkTheNode) {
  g_nCurPileDefId = AddPileDef(2, 500);
  clsAppPile_Group group;
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
  group.PlacePileGroupsLoop();  // the window confirmed (defaults), no point: nothing placed
  EXPECT_TRUE(Piles().empty());
  CircleRecorder view;
  group.OnDraw(&view, w3nPoint3d{30000, 30000, 0});
  ASSERT_EQ(view.circles.size(), 12u);
  EXPECT_EQ(view.circles.front(), std::make_tuple(25500.0, 32000.0, 250.0));
  EXPECT_EQ(view.circles.back(), std::make_tuple(34500.0, 28000.0, 250.0));
  EXPECT_TRUE(Piles().empty());  // drawn, not added

  const w3nUniqueID node = AddNode(1000, 2000);
  clsAppPile_Beam row;
  CircleRecorder marks;
  row.OnDraw(&marks, Db()->GetBlock(node), w3nPoint3d{1010, 2000, 0});
  ASSERT_EQ(marks.circles.size(), 1u);
  EXPECT_EQ(std::get<0>(marks.circles[0]), 1000.0);
  EXPECT_EQ(std::get<1>(marks.circles[0]), 2000.0);
  EXPECT_EQ(marks.lines, 0);
}

}  // namespace pile_placement_test
