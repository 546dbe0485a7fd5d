// Pile placement: the rows between two nodes, rectangular groups, the spacing texts, the three
// pile windows (settings-file values, dialog answers, ranges).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "dlg/V_Dlg_APPPILE_BEAM.h"
#include "dlg/V_Dlg_AppPile_Group.h"
#include "dlg/V_Dlg_SetAppPara_Pile.h"
#include "ops/PileLayout.h"
#include "shell/ModellerGlobals.h"
#include "winapi/Headless.h"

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
    bool ok;
    std::vector<int> want;
  };
  const std::vector<int> thousand(1000, 1000);
  const std::vector<Case> cases = {
      {L"3000*3", true, {3000, 3000, 3000}},
      {L"3*3000", true, {3000, 3000, 3000}},  // the larger is the spacing
      {L"2*3000", true, {3000, 3000}},
      {L"1500+1500", true, {1500, 1500}},
      {L"3500*5,2000*2", true, {3500, 3500, 3500, 3500, 3500, 2000, 2000}},
      {L" 1200 , 1800 ", true, {1200, 1800}},
      {L"1500,,2000", true, {1500}},  // an empty item ends the reading
      {L"", true, {}},
      {L"1000*1000", true, thousand},
      {L"1000*1000+500", true, {}},  // 1001 spacings: none
      {L"3000*1001", true, {}},
      {L"abc", false, {}},
      {L"0", false, {}},
      {L"-1500", false, {}},
      {L"3000*0", false, {}},
      {L"1500.5", false, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> got{7};
    EXPECT_EQ(ParsePileSpacings(c.text, got), c.ok) << std::filesystem::path(c.text).string();
    EXPECT_EQ(got, c.want) << std::filesystem::path(c.text).string();
  }
}

// The windows read and write the project's settings file; the log shows the messages.
class PileWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    m_dir = std::filesystem::temp_directory_path() / ("pile_windows_" + std::to_string(::getpid()));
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

int ReadBeam(V_Dlg_APPPILE_BEAM* wnd, BeamValues& v, int validate) {
  return GetPileBeamParams(wnd, v.style, v.top, v.mode, v.spacing, v.n, v.rowSpacing, v.length, validate);
}

TEST_F(PileWindows, RowWindowDefaultsAnswerAndStoredValues) {
  V_Dlg_APPPILE_BEAM* wnd = nullptr;
  BeamValues v;
  EXPECT_EQ(ReadBeam(wnd, v, 1), 0);  // no window
  ASSERT_TRUE(OpenPileBeamWindow(wnd));  // unanswered: the defaults
  V_Dlg_APPPILE_BEAM* first = wnd;
  headless::PushAnswer(headless::Kind::Dialog, L"3006=999");
  EXPECT_TRUE(OpenPileBeamWindow(wnd));  // already open: nothing, the answer stays queued
  EXPECT_EQ(wnd, first);
  EXPECT_EQ(headless::PendingAnswers(headless::Kind::Dialog), 1u);
  headless::ClearAnswers();
  ASSERT_EQ(ReadBeam(wnd, v, 1), 1);
  EXPECT_EQ(v.style, 0);
  EXPECT_EQ(v.mode, 0);
  EXPECT_EQ(v.spacing, 1500);
  EXPECT_EQ(v.rowSpacing, 1500);
  EXPECT_EQ(v.n, 0);
  EXPECT_DOUBLE_EQ(v.length, 10);
  EXPECT_DOUBLE_EQ(v.top, 0);
  ClosePileBeamWindow(wnd);
  EXPECT_EQ(wnd, nullptr);

  headless::PushAnswer(headless::Kind::Dialog, L"3003=1 3005=1 3006=2000 3007=4 3008=900 3009=12.5 3010=-2");
  ASSERT_TRUE(OpenPileBeamWindow(wnd));
  ClosePileBeamWindow(wnd);  // valid: stored
  ASSERT_TRUE(OpenPileBeamWindow(wnd));  // unanswered: the stored values
  ASSERT_EQ(ReadBeam(wnd, v, 1), 1);
  EXPECT_EQ(v.style, 2);
  EXPECT_EQ(v.mode, 1);
  EXPECT_EQ(v.spacing, 2000);
  EXPECT_EQ(v.n, 4);
  EXPECT_EQ(v.rowSpacing, 900);
  EXPECT_DOUBLE_EQ(v.length, 12.5);
  EXPECT_DOUBLE_EQ(v.top, -2);
  ClosePileBeamWindow(wnd);

  headless::PushAnswer(headless::Kind::Dialog, L"3006=5");
  ASSERT_TRUE(OpenPileBeamWindow(wnd));
  ClosePileBeamWindow(wnd);  // spacing 5 is invalid: nothing stored
  ASSERT_TRUE(OpenPileBeamWindow(wnd));
  ASSERT_EQ(ReadBeam(wnd, v, 1), 1);
  EXPECT_EQ(v.spacing, 2000);
  ClosePileBeamWindow(wnd);
}

TEST_F(PileWindows, RowWindowRangesAndClamps) {
  struct Case {
    const wchar_t* answer;
    bool valid;
    const wchar_t* message;
  };
  const std::vector<Case> cases = {
      {L"3006=10 3008=200 3009=200 3010=100", true, L""},
      {L"3006=9", false, L"请输入一个在 10 和 20000 之间的数字。"},
      {L"3006=20001", false, L"请输入一个在 10 和 20000 之间的数字。"},
      {L"3006=abc", false, L"请输入一个在 10 和 20000 之间的数字。"},
      {L"3008=199", false, L"请输入一个在 200 和 20000 之间的数字。"},
      {L"3009=201", false, L"请输入一个在 1.00 和 200.00 之间的数字。"},
      {L"3010=-101", false, L"请输入一个在 -100.00 和 100.00 之间的数字。"},
  };
  for (const Case& c : cases) {
    log.clear();
    V_Dlg_APPPILE_BEAM* wnd = nullptr;
    headless::PushAnswer(headless::Kind::Dialog, c.answer);
    ASSERT_TRUE(OpenPileBeamWindow(wnd));
    BeamValues v;
    EXPECT_EQ(ReadBeam(wnd, v, 1), c.valid ? 1 : 0) << std::filesystem::path(c.answer).string();
    if (!c.valid) EXPECT_TRUE(Logged(c.message)) << std::filesystem::path(c.answer).string();
    ClosePileBeamWindow(wnd);
  }
  // Without validation (the preview): clamped, the length to 100, piles per row to 1 .. 200.
  V_Dlg_APPPILE_BEAM* wnd = nullptr;
  headless::PushAnswer(headless::Kind::Dialog, L"3006=5 3007=0 3008=30000 3009=150 3010=101");
  ASSERT_TRUE(OpenPileBeamWindow(wnd));
  BeamValues v;
  ASSERT_EQ(ReadBeam(wnd, v, 0), 1);
  EXPECT_EQ(v.spacing, 10);
  EXPECT_EQ(v.n, 1);
  EXPECT_EQ(v.rowSpacing, 20000);
  EXPECT_DOUBLE_EQ(v.length, 100);
  EXPECT_DOUBLE_EQ(v.top, 100);
  ClosePileBeamWindow(wnd);
}

TEST_F(PileWindows, SinglePileWindowRotationAndRanges) {
  double top = 0, length = 0, rotation = 0;
  EXPECT_EQ(GetPileParams(nullptr, top, length, rotation, 0), 0);
  headless::PushAnswer(headless::Kind::Dialog, L"3001=90 3002=-1.5 3003=12");
  V_Dlg_SetAppPara_Pile* wnd = OpenPileParaWindow(true);
  ASSERT_NE(wnd, nullptr);
  ASSERT_EQ(GetPileParams(wnd, top, length, rotation, 0), 1);
  EXPECT_NEAR(rotation, std::numbers::pi / 2, 1e-12);
  EXPECT_DOUBLE_EQ(top, -1.5);
  EXPECT_DOUBLE_EQ(length, 12);
  ClosePileParaWindow(wnd);
  wnd = OpenPileParaWindow(false);  // the next command offers the stored values
  ASSERT_EQ(GetPileParams(wnd, top, length, rotation, 0), 1);
  EXPECT_DOUBLE_EQ(length, 12);
  EXPECT_NEAR(rotation, std::numbers::pi / 2, 1e-12);
  ClosePileParaWindow(wnd);

  struct Case {
    const wchar_t* answer;
    const wchar_t* message;
  };
  for (const Case& c : {Case{L"3001=361", L"请输入一个在 0 和 360 之间的数字。"},
                        Case{L"3002=100.5", L"请输入一个在 -100.00 和 100.00 之间的数字。"},
                        Case{L"3003=0.5", L"请输入一个在 1.00 和 200.00 之间的数字。"}}) {
    log.clear();
    headless::PushAnswer(headless::Kind::Dialog, c.answer);
    wnd = OpenPileParaWindow(false);
    EXPECT_EQ(GetPileParams(wnd, top, length, rotation, 0), 0);
    EXPECT_TRUE(Logged(c.message)) << std::filesystem::path(c.answer).string();
    EXPECT_EQ(GetPileParams(wnd, top, length, rotation, 1), 1);  // the preview takes them as they stand
    ClosePileParaWindow(wnd);
  }
}

TEST_F(PileWindows, GroupWindowAnswers) {
  PileGroupParams p;
  ASSERT_EQ(ShowPileGroupDialog(p, false, 0), 1);  // unanswered: OK with the defaults
  EXPECT_EQ(p.xSpacings, (std::vector<int>{3000, 3000, 3000}));
  EXPECT_EQ(p.ySpacings, (std::vector<int>{2000, 2000}));
  EXPECT_DOUBLE_EQ(p.topElevation, -10);
  EXPECT_DOUBLE_EQ(p.length, 10);
  EXPECT_EQ(p.basePoint, 0);
  EXPECT_EQ(p.staggered, 0);
  EXPECT_DOUBLE_EQ(p.groupAngle, 0);

  headless::PushAnswer(headless::Kind::Dialog, L"3001=1500+1500 3002= 3003=45 3006=1 3007=#4 3008=90 IDOK");
  ASSERT_EQ(ShowPileGroupDialog(p, false, 0), 1);
  EXPECT_EQ(p.xSpacings, (std::vector<int>{1500, 1500}));
  EXPECT_TRUE(p.ySpacings.empty());
  EXPECT_NEAR(p.groupAngle, std::numbers::pi / 4, 1e-12);
  EXPECT_NEAR(p.pileRotation, std::numbers::pi / 2, 1e-12);
  EXPECT_EQ(p.staggered, 1);
  EXPECT_EQ(p.basePoint, 4);

  headless::PushAnswer(headless::Kind::Dialog, L"3010");  // "Pick mesh angle": the keys stored too
  EXPECT_EQ(ShowPileGroupDialog(p, false, 0), 2);
  // A grid line at 30.6° presets 30; the stored values come back.
  ASSERT_EQ(ShowPileGroupDialog(p, true, 30.6 * std::numbers::pi / 180), 1);
  EXPECT_NEAR(p.groupAngle, 30 * std::numbers::pi / 180, 1e-12);
  EXPECT_EQ(p.xSpacings, (std::vector<int>{1500, 1500}));

  headless::PushAnswer(headless::Kind::Dialog, L"cancel");
  EXPECT_EQ(ShowPileGroupDialog(p, false, 0), 0);
  log.clear();
  headless::PushAnswer(headless::Kind::Dialog, L"3001=3000*x IDOK");  // refused, then unanswered: cancelled
  EXPECT_EQ(ShowPileGroupDialog(p, false, 0), 0);
  EXPECT_TRUE(Logged(L"桩间距输入有误：“3000*x”"));
  headless::PushAnswer(headless::Kind::Dialog, L"3009=201 IDOK");
  EXPECT_EQ(ShowPileGroupDialog(p, false, 0), 0);
  EXPECT_TRUE(Logged(L"请输入一个在 1.00 和 200.00 之间的数字。"));
}

}  // namespace pile_placement_test
