// Punching and local-compression ratios on the result drawing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PunchHandFixture.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxLayer.h"
#include "model/CCalPara.h"
#include "drawing/punch/PunchDraw.h"
#include "model/CLoadComb.h"
#include "model/RunContext.h"

namespace {

// Fixture for drawing results into the global current drawing and reading the text back. A test
// calls Setup, adds the body and its loads, calls Combine, then hands Context() to a draw
// function; Texts() returns what was drawn, and best holds the lowest ratio offered through Keep.
class PunchDrawing : public punchtest::PunchHandFixture {
 protected:
  // The drawing outlives a test, so entities left by an earlier one would be counted by Texts().
  void SetUp() override { GraphicFunc::ClearCurrentMdl(); }
  void Setup(int code) {
    Build(10000, 10000, code);
    CCalPara& p = *s.M().m_pCalPara;
    for (float& f : p.dKL_k) f = 500.0f;
    p.EuroConcreteCoef = 1.0;
    p.Safety = 1.0f;
  }
  // Copies in drawing order, so texts[0] is the first text drawn and the result survives a later
  // clear.
  static std::vector<drawing::Entity> Texts() {
    std::vector<drawing::Entity> out;
    for (const drawing::Entity& e : drawing::Current().entities)
      if (!e.text.empty()) out.push_back(e);
    return out;
  }
  static std::wstring LayerOf(const drawing::Entity& e) {
    huxLayer layer;
    GraphicFunc::GetLayerAt(e.layer, layer);
    return layer.GetName();
  }
  // The callback gets best through the untyped user pointer. A lower ratio replaces the held one,
  // and so does a ratio within 1e-6 of it, so on a tie the later body number wins.
  static void Keep(void* user, double ratio, const gePoint2d&, int no) {
    auto* best = static_cast<std::pair<double, int>*>(user);
    if (best->first > ratio - 1e-6) *best = {ratio, no};
  }
  // Call after Combine, since the run is taken here. The context points into the fixture (run,
  // best, both workspaces) and must not outlive it; a second call rebuilds run in place, so an
  // earlier context then sees the new run. best is not reset between calls.
  PunchDrawContext Context(int kind) {
    PunchDrawContext ctx;
    ctx.drawKind = kind;
    ctx.textSize = 500.0;
    ctx.offer = &Keep;
    ctx.user = &best;
    run.emplace(RunContextOf(s.M(), nullptr, g_CombKindLists, g_nQuasiComb, {}));  // the model as it now stands
    ctx.run = &*run;
    ctx.punchWs = &punchWs.ws;
    ctx.compressWs = &compressWs.ws;
    return ctx;
  }
  PunchWorkspaceOwner punchWs;
  CompressWorkspaceOwner compressWs;
  std::pair<double, int> best{50.0, -1};
  std::optional<RunContext> run;
};

TEST_F(PunchDrawing, AciColumnRatioOnTheSatisfiedLayer) {
  Setup(2);
  ColumnBody(Column(0, 0, 1000));
  body.m_nNo = 7;
  Combine();
  DrawPunchResult(body, Context(601));
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  // b0 = 4 · (600 + 550) = 4600, so R/S = 1.35561 · 4600 · 550 / 1000e3 = 3.4297.
  EXPECT_EQ(texts[0].text, L"3.43");
  EXPECT_EQ(LayerOf(texts[0]), L"计算结果1");
  // 0.4 × the text size of 500.
  EXPECT_DOUBLE_EQ(texts[0].height, 200.0);
  EXPECT_EQ(best.second, 7);
  // Other draw kinds leave a column body alone.
  GraphicFunc::ClearCurrentMdl();
  DrawPunchResult(body, Context(604));
  EXPECT_TRUE(Texts().empty());
}

// The check runs on the run's model: a decoy made current draws the same ratio.
TEST_F(PunchDrawing, RatioOfTheRunsModelUnderADecoyCurrentModel) {
  Setup(2);
  ColumnBody(Column(0, 0, 1000));
  Combine();
  const PunchDrawContext ctx = Context(601);
  CBaseModel decoy;
  CBaseModel* const saved = g_pCurModel;
  g_pCurModel = &decoy;
  DrawPunchResult(body, ctx);
  // Restored before the assertions: a failing ASSERT returns at once and would leave the global
  // pointing at the destroyed decoy.
  g_pCurModel = saved;
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"3.43");
}

// A picture 1600 px across a plan's frame: the plan grown by its axis bubbles and the 5 % margins,
// 22 613 mm over the 18 m raft example (1.26 of its span).
TEST_F(PunchDrawing, RatioTextReadableOnThePicturesOfLargePlans) {
  Setup(2);
  ColumnBody(Column(0, 0, 1000));
  Combine();
  struct Case {
    double span, height;
  };
  // 18 m: 200 mm prints 14 px, kept; 52 m: 200 mm would print 4.9 px, 520 mm prints 12.7 px.
  for (const Case c : {Case{18000.0, 200.0}, Case{52000.0, 520.0}}) {
    GraphicFunc::ClearCurrentMdl();
    PunchDrawContext ctx = Context(601);
    // A floor under the usual 0.4 · 500 = 200 mm: it changes nothing at 18 m and lifts the text to
    // 520 mm at 52 m.
    ctx.leastText = PlanRatioTextHeight(c.span);
    DrawPunchResult(body, ctx);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_DOUBLE_EQ(texts[0].height, c.height) << c.span;
    EXPECT_GE(texts[0].height * 1600.0 / (1.26 * c.span), 12.0) << c.span;
  }
}

class PunchDrawingLimit : public PunchDrawing, public ::testing::WithParamInterface<double> {};

// ACI: φvc = 0.75·0.33·√30 against V / (4600·550), loads giving R/S just above and just below 0.995.
TEST_P(PunchDrawingLimit, RatioAboveTheLimitIsSatisfiedAndBelowItFails) {
  const double target = GetParam();
  Setup(2);
  const double phiVc = 0.75 * 0.33 * std::sqrt(30.0);
  // The ratio solved for the load, in kN: 3429.70 / 0.9951 = 3446.6 and 3429.70 / 0.9949 = 3447.3.
  ColumnBody(Column(0, 0, phiVc * 4600 * 550 / target / 1000));
  Combine();
  DrawPunchResult(body, Context(601));
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(LayerOf(texts[0]), target > 0.995 ? L"计算结果1" : L"不符合要求的计算结果");
}

// 0.995 is also where two decimals round up to 1.00, so a ratio that would print as 1.00 counts as
// satisfied and 0.99 does not.
INSTANTIATE_TEST_SUITE_P(Limit, PunchDrawingLimit, ::testing::Values(0.9951, 0.9949));

TEST_F(PunchDrawing, Ec2ColumnShowsPerimeterAndFaceRatios) {
  Setup(1);
  ColumnBody(Column(0, 0, 1000));
  Combine();
  DrawPunchResult(body, Context(601));
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  // At 2d: u1 = 2400 + 4π · 550 = 9311.5 and vmin = 0.3891, so 0.3891 · 9311.5 · 550 / 1000e3 =
  // 1.99.
  EXPECT_EQ(texts[0].text, L"1.99");
  EXPECT_EQ(texts[0].align, 17);
  // At the column face: u0 = 2400 and 0.5 · 0.528 · 20 = 5.28 MPa, so 5.28 · 2400 · 550 / 1000e3 =
  // 6.97.
  EXPECT_EQ(texts[1].text, L"6.97");
  EXPECT_EQ(texts[1].align, 49);
  EXPECT_NEAR(best.first, 1.99, 0.01);
}

struct CompressColour {
  int code;
  const wchar_t* text;
};
class CompressDrawing : public PunchDrawing, public ::testing::WithParamInterface<CompressColour> {};

TEST_P(CompressDrawing, ColumnRatioOnTheResultLayer) {
  Setup(GetParam().code);
  CCompressMember c;
  c.m_nKind = kCompressColumn;
  c.m_aColumn.Add(Column(0, 0, 2160));
  c.m_nBearId = 0;
  Combine();
  DrawCompressRatioText(c, Context(607));
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, GetParam().text);
  EXPECT_EQ(LayerOf(texts[0]), L"计算结果1");
}

// Over the 600 × 600 column under 2160 kN (6 MPa): GB 1.35 · 3 · 14.3 / 6 = 9.65; EC2 20 · 2 / 6 =
// 6.67; ACI 0.65 · 0.85 · 30 · 2 / 6 = 5.525.
INSTANTIATE_TEST_SUITE_P(Editions, CompressDrawing,
                         ::testing::Values(CompressColour{0, L"9.65"}, CompressColour{1, L"6.67"},
                                           CompressColour{2, L"5.53"}));

}  // namespace

namespace {

// Check-point labels: one per vertex touching a counting side, numbered in order, 0.16 × the text size,
// in the failure colour where the record of that number is below 0.995.
struct LabelCase {
  // Nonzero takes a side out of the count. Side i runs from vertex i to the next one; entry 0 is
  // filler because the workspace arrays start at 1.
  int off[5];                       // pSectSideOff[1..4]
  std::vector<std::wstring> texts;  // labels in order
  std::vector<double> xs;           // their x (section 1000 × 1000 about the origin, 50 inside)
};

class PunchPointLabels : public PunchDrawing, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(PunchPointLabels, NumberTheCountingVertices) {
  const LabelCase& c = GetParam();
  Setup(0);
  ResetPunchWorkspace();
  PunchWorkspace& w = g_PunchWorkspace;
  const double x[] = {0, -500, 500, 500, -500}, y[] = {0, -500, -500, 500, 500};
  w.nSectCount = 4;
  for (int i = 1; i <= 4; ++i) w.pSectX[i] = x[i], w.pSectY[i] = y[i], w.pSectSideOff[i] = c.off[i];
  w.nSectRecCount = 4;
  // Records count from 0 and labels from 1, so record 0 colours P1. The others sit exactly on
  // 0.995, which must not take the failure colour.
  for (int r = 0; r < 4; ++r) w.pSectRec[r] = PunchSectRec(), w.pSectRec[r].dRatio = r == 0 ? 0.99 : 0.995;
  DrawPunchPointLabels(Context(601), w);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), c.texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(texts[i].text, c.texts[i]);
    EXPECT_NEAR(texts[i].pts[0].x, c.xs[i], 1e-6);
    EXPECT_DOUBLE_EQ(texts[i].height, 0.16 * 500.0);
    EXPECT_EQ(texts[i].align, 33);
    EXPECT_EQ(texts[i].color == huxColor::ColorCFG[12], i == 0);
  }
}

// With side 2 alone off, each vertex still touches a counting side. With sides 1 and 2 off, vertex
// 2 loses both and is skipped, and the numbering closes up: vertex 3 becomes P2.
INSTANTIATE_TEST_SUITE_P(
    Sides, PunchPointLabels,
    ::testing::Values(LabelCase{{0, 0, 1, 0, 0}, {L"P1", L"P2", L"P3", L"P4"}, {-450, 450, 450, -450}},
                      LabelCase{{0, 1, 1, 0, 0}, {L"P1", L"P2", L"P3"}, {-450, 450, -450}}));

// One record cannot be matched to separate vertices, so no label appears although all four sides
// count.
TEST_F(PunchDrawing, NoLabelsWithOneRecord) {
  Setup(0);
  ResetPunchWorkspace();
  g_PunchWorkspace.nSectCount = 4;
  g_PunchWorkspace.nSectRecCount = 1;
  DrawPunchPointLabels(Context(601), g_PunchWorkspace);
  EXPECT_TRUE(Texts().empty());
}

}  // namespace
