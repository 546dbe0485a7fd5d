// Commands that set single calculation options or a view switch from a command-line answer.
#include <gtest/gtest.h>

#include <string>

#include "analysis/model/ModelFixture.h"
#include "drawing/CZiziRedave.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "model/CCalPara.h"
#include "shell/HiddenCommands.h"
#include "winapi/Headless.h"

namespace {

// Each test runs commands against the model held by MainModelScope and a drawer owned by the
// fixture, then reads the changed option back. Commands find both through globals, so TearDown
// clears the pointers before the members they refer to are destroyed.
class HiddenCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    g_pDrawer = &drawer;
  }
  void TearDown() override {
    g_pDrawer = nullptr;
    // The moment coefficient test points this at a local model that is already gone when TearDown
    // runs.
    g_pFsbModel = nullptr;
    headless::ClearAnswers();
  }
  // Runs the command with one answer ("" leaves the prompt unanswered).
  static void Answer(void (*cmd)(), const wchar_t* answer) {
    // Drops an answer an earlier command may have left unread, so that each run sees its own input
    // or none.
    headless::ClearAnswers();
    if (*answer != L'\0') headless::PushAnswer(headless::Kind::Prompt, answer);
    cmd();
  }
  CCalPara& P() { return *scope.M().m_pCalPara; }
  MainModelScope scope;
  CZiziRedave drawer;
};

// Bit 0 of the answer is the in-plane switch and bit 1 the out-of-plane one: 2 gives 0 and 1, 3
// gives 1 and 1. The rows build on each other, and the last three pass only because 3 was applied
// just before them.
TEST_F(HiddenCommands, WallMomentSwitchesByAnswer) {
  struct Case {
    const wchar_t* answer;
    int in, out;
  } cases[] = {{L"0", 0, 0}, {L"1", 1, 0}, {L"2", 0, 1}, {L"3", 1, 1},
               {L"4", 1, 1},   // outside 0-3: as they were (3 before)
               {L"-1", 1, 1},  // likewise
               {L"", 1, 1}};   // cancelled
  for (const Case& c : cases) {
    Answer(Cmd_WallMoment, c.answer);
    EXPECT_EQ(P().bInPlane, c.in) << c.answer;
    EXPECT_EQ(P().bOutPlane, c.out) << c.answer;
  }
  // Repeats the out-of-range answer from a mixed state. After 3 both switches were on, which could
  // not tell "kept" from "both set".
  P().bInPlane = 0;
  P().bOutPlane = 1;
  Answer(Cmd_WallMoment, L"4");
  EXPECT_EQ(P().bInPlane, 0);
  EXPECT_EQ(P().bOutPlane, 1);
}

TEST_F(HiddenCommands, IntegerOptionsTakeTheAnswerAndKeepItWhenCancelled) {
  struct Case {
    void (*cmd)();
    const wchar_t* answer;
    // A member pointer lets one table cover options held in different fields. Rows run in order on
    // one model, so a cancelled row expects the value left by the row above it.
    int CCalPara::*field;
    int expected;
  } cases[] = {
      {Cmd_SetDiliangSeismicGrade, L"2", &CCalPara::nBeamGuJinEQK, 2},
      {Cmd_SetDiliangSeismicGrade, L"", &CCalPara::nBeamGuJinEQK, 2},
      {Cmd_SetDiliangSeismicGrade, L"9", &CCalPara::nBeamGuJinEQK, 9},  // not range-checked
      {Cmd_SetFsbLoadTransfer, L"1", &CCalPara::nWaterLoad, 1},
      {Cmd_SetFsbLoadTransfer, L"", &CCalPara::nWaterLoad, 1},
      {Cmd_SetFsbLoadTransfer, L"0", &CCalPara::nWaterLoad, 0},
      {Cmd_ZhuangChongQie, L"1", &CCalPara::nPilePunchMode, 1},
      {Cmd_ZhuangChongQie, L"x", &CCalPara::nPilePunchMode, 1},  // not an integer: cancelled
      // The spread switch is held as 1 − the stored mode: answer 0 spreads at 45°.
      {Cmd_SetLoad45, L"1", &CCalPara::nColumnWallLoadMode, 0},
      {Cmd_SetLoad45, L"0", &CCalPara::nColumnWallLoadMode, 1},
      {Cmd_SetLoad45, L"7", &CCalPara::nColumnWallLoadMode, 0},
  };
  for (const Case& c : cases) {
    Answer(c.cmd, c.answer);
    // For the spread switch, 7 ends at 0 and not at 1 − 7 = −6: it is treated like the answer 1.
    EXPECT_EQ(P().*c.field, c.expected) << c.answer;
  }
}

TEST_F(HiddenCommands, IterationModeIsBitZeroOfTheOptions) {
  // Bit 0 starts clear while higher bits are set, so the checks also show that the other options
  // survive. Answer 5 yields 0x2811, not 0x2815: it switches the mode on and its own bits are not
  // copied.
  P().nCalOption = 0x2810;
  Answer(Cmd_Diedaijisuan, L"5");
  EXPECT_EQ(P().nCalOption, 0x2811u);
  Answer(Cmd_Diedaijisuan, L"");
  EXPECT_EQ(P().nCalOption, 0x2811u);
  Answer(Cmd_Diedaijisuan, L"0");
  EXPECT_EQ(P().nCalOption, 0x2810u);
}

TEST_F(HiddenCommands, DepthAndWallLoadDrawing) {
  Answer(Cmd_SetDepth, L"25.5");
  EXPECT_EQ(P().dMinCalDepth, 25.5);
  Answer(Cmd_SetDepth, L"");
  EXPECT_EQ(P().dMinCalDepth, 25.5);
  drawer.bWallLoadByMesh = 0;
  Answer(Cmd_WallLoadDrawOption, L"1");
  EXPECT_EQ(drawer.bWallLoadByMesh, 1);
  // Only 0 and 1 are taken here; 2 leaves the switch on, unlike the spread option, where 7 still
  // counts as an answer.
  Answer(Cmd_WallLoadDrawOption, L"2");
  EXPECT_EQ(drawer.bWallLoadByMesh, 1);
  Answer(Cmd_WallLoadDrawOption, L"0");
  EXPECT_EQ(drawer.bWallLoadByMesh, 0);
}

// A factor f between the old minimum b and 1 keeps its relative position when the minimum becomes
// v: t = (f − b) / (1 − b), then f = t + (1 − t)·v. Points of the current model and of the
// CFsbModel are both rescaled.
TEST_F(HiddenCommands, MomentCoefficientRescalesReducedFactors) {
  CFsbModel fsb;
  g_pFsbModel = &fsb;
  P().fMxMyCol_Blp = 0.5f;
  // An unreduced factor, one at the minimum and one halfway between them.
  for (double f : {1.0, 0.5, 0.75}) {
    CFeaPoint* n = new CFeaPoint;
    n->m_dWeight = f;
    scope.M().m_aFeaPoint.Add(n);
  }
  CFeaPoint* s = new CFeaPoint;
  // Same start as point 2 of the main model, so both must end equal.
  s->m_dWeight = 0.75;
  fsb.m_aFeaPoint.Add(s);
  const auto factor = [&](int i) { return scope.M().m_aFeaPoint[i]->m_dWeight; };
  // v = b leaves every factor as it was.
  Answer(Cmd_SetMomentCoff, L"0.5");
  EXPECT_DOUBLE_EQ(factor(1), 0.5);
  EXPECT_DOUBLE_EQ(factor(2), 0.75);
  // v = 0.6: t = (f − 0.5) / 0.5; 0.5 → 0.6, 0.75 → 0.5·0.6 + 0.5 = 0.8; 1 untouched.
  Answer(Cmd_SetMomentCoff, L"0.6");
  EXPECT_EQ(factor(0), 1.0);
  // The answer passes through a float. 0.6f differs from 0.6 by about 2.4e-8, far more than the
  // tolerance, so the expected value needs the same cast.
  EXPECT_NEAR(factor(1), static_cast<double>(0.6f), 1e-12);
  EXPECT_NEAR(factor(2), 0.5 * static_cast<double>(0.6f) + 0.5, 1e-12);
  EXPECT_NEAR(s->m_dWeight, factor(2), 1e-12);
  // The command rescales the points but does not store the new minimum, which is why the next step
  // sets it by hand.
  EXPECT_EQ(P().fMxMyCol_Blp, 0.5f);
  // Unanswered: v is 0.5; with b = 0.6 now, 0.6 → 0.5 and 0.8 → 0.5·0.5 + 0.5.
  P().fMxMyCol_Blp = 0.6f;
  Answer(Cmd_SetMomentCoff, L"");
  // Looser tolerance than above, because the stored minimum is itself a float. For point 2, t =
  // (0.8 − 0.6) / 0.4 = 0.5 and the result is 0.75.
  EXPECT_NEAR(factor(1), 0.5, 1e-7);
  EXPECT_NEAR(factor(2), 0.75, 1e-7);
}

TEST_F(HiddenCommands, NothingWithoutAModel) {
  g_pCurModel = nullptr;
  // One answer stays queued across three commands. Had one of them prompted before checking for a
  // model, the count would drop to 0.
  headless::PushAnswer(headless::Kind::Prompt, L"1");
  Cmd_WallMoment();
  Cmd_SetDepth();
  Cmd_SetMomentCoff();
  EXPECT_EQ(headless::PendingAnswers(), 1u);  // nothing was asked
}

}  // namespace
