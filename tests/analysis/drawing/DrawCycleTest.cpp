/*
 * Checks when the result drawer paints again and what it writes, by running it on an emptied
 * current drawing and counting full drawings and entities. A fixture ties one model and one drawer
 * to the global drawer pointer and redraw flags; the redraw cases then change a print option, the
 * selection, the title switch or the forced-redraw flag and call RedrawResult again. Other cases
 * call single helpers for rounding, title position and default selection. The punching title is
 * also tested apart from the redraw cycle: ratios are offered first and drawn afterwards, so the
 * least one offered decides position, text and layer.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "analysis/model/ModelFixture.h"
#include "drawing/CDrawTitle.h"
#include "drawing/CZiziRedave.h"
#include "model/CLoadComb.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "session/AnalysisStatus.h"

namespace {

class DrawCycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drawing::Current().Reset();
    g_bRedrawAll = 0;
    g_bRecalcTitlePos = 1;
    g_pDrawer = &drawer;
  }
  void TearDown() override { g_pDrawer = nullptr; }
  static int CountOnLayer(std::uint64_t layer) {
    int n = 0;
    for (const auto& e : drawing::Current().entities) n += e.layer == layer ? 1 : 0;
    return n;
  }
  // Members are built in the order declared: run reads the model, and bound refers to both drawer
  // and run, so model and drawer have to stay ahead of them.
  MainModelScope model;
  CZiziRedave drawer;
  const RunContext run = RunContextOf(model.M(), nullptr, g_CombKindLists, g_nQuasiComb, {});
  const DrawerRun bound{drawer, &run};
};

TEST_F(DrawCycleTest, SameStateTwiceDrawsOnceAndANewSelectionRedraws) {
  drawer.printer->SetOption_BaseModel();
  drawer.RedrawResult(&run);
  EXPECT_EQ(drawer.fullDrawings, 1);
  drawer.RedrawResult(&run);
  EXPECT_EQ(drawer.fullDrawings, 1);
  // Result 0 of kind 0 differs from the selection of the fresh drawer, so the state last drawn no
  // longer matches and the next call paints.
  drawer.nCurResult = 0;
  drawer.nCurResultKind = 0;
  drawer.RedrawResult(&run);
  EXPECT_EQ(drawer.fullDrawings, 2);
  EXPECT_EQ(drawer.savedNumber, 0);
  drawer.printer->SetOption_Moment();
  drawer.RedrawResult(&run);
  EXPECT_EQ(drawer.fullDrawings, 3);
}

TEST_F(DrawCycleTest, ForcedRedrawOfAPunchingKindWithoutSavedFileDrawsAndClearsTheFlag) {
  drawer.printer->SetOption_ColumnPunch();
  drawer.RedrawResult(&run);
  g_bRedrawAll = 1;
  drawer.RedrawResult(&run);  // no result folder, so no saved drawing to open
  EXPECT_EQ(drawer.fullDrawings, 2);
  EXPECT_EQ(g_bRedrawAll, 0);
}

TEST_F(DrawCycleTest, TitleSwitchOffLeavesNoTitleAndNoPunchingBlock) {
  drawer.printer->SetOption_ColumnPunch();
  drawer.drawTitle = 0;
  drawer.RedrawResult(&run);
  EXPECT_EQ(drawer.punchTitle, nullptr);
  EXPECT_EQ(CountOnLayer(drawer.layer->resultLayer) + CountOnLayer(drawer.layer->titleLayer), 0);
  drawer.drawTitle = 1;
  drawer.nCurResult = 5;  // a new identity, drawn again with its title
  drawer.RedrawResult(&run);
  EXPECT_EQ(drawer.punchTitle, nullptr);
  EXPECT_EQ(CountOnLayer(drawer.layer->resultLayer), 1);
}

TEST_F(DrawCycleTest, CarryDigitRoundsTheFormattedValue) {
  struct Case {
    int carry;
    double value;
    const wchar_t* text;
  };
  // "大于(X)进位" at d = 2 decimals: the third decimal carries when it is greater than X, by the offset
  // (4 - X)·10^-3 added before rounding; X = 4 rounds to nearest.
  const Case cases[] = {{0, 1.0012, L"1.01"}, {0, 1.0004, L"1.00"}, {10, 1.009, L"1.00"}, {9, 1.0099, L"1.00"},
                        {4, 1.0049, L"1.00"}, {4, 1.0051, L"1.01"}, {2, 1.0031, L"1.01"}, {2, 1.0029, L"1.00"}};
  drawer.nDecimals = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.carry);
    model.M().m_pCalPara->nRoundDigits = c.carry;
    // The offsets are recomputed after each change of the carry digit. With X = 0 the offset is
    // 0.004: 1.0012 becomes 1.0052 and prints 1.01, while 1.0004 becomes 1.0044 and prints 1.00.
    // With X = 10 it is -0.006, so even 1.009 drops to 1.003 and prints 1.00.
    drawer.UpdateRoundOffsets();
    EXPECT_EQ(std::wstring(drawer.FormatForce(c.value).GetString()), c.text);
  }
  model.M().m_pCalPara->nRoundDigits = 4;
  drawer.UpdateRoundOffsets();
  for (double o : drawer.roundOffset) EXPECT_EQ(o, 0.0);
}

TEST_F(DrawCycleTest, TitlePositionFiveTextSizesBelowTheExtents) {
  GraphicFunc::OpenCurrentDB(1);
  GraphicFunc::AddLine2d(0, -2000, 30000, 20000);
  GraphicFunc::CloseCurrentDB();
  drawer.CalcTitlePosition();
  // The title is centred on the line's x range, (0 + 30000) / 2, and lies 2500 below its lowest y:
  // -2000 - 2500 = -4500.
  EXPECT_DOUBLE_EQ(drawer.titlePos.x, 15000.0);
  EXPECT_DOUBLE_EQ(drawer.titlePos.y, -4500.0);
}

TEST_F(DrawCycleTest, DeadCaseSelectedOnlyWhenNothingIsSelected) {
  // The dead case, type 101, is added second, so the expected index 1 proves a search by type and
  // not a default to the first case.
  AddCases(model.M(), {102, 101});
  drawer.SelectDeadCaseIfNone(model.M());
  EXPECT_EQ(drawer.nCurResult, 1);
  EXPECT_EQ(drawer.nCurResultKind, 0);
  // A selection made in a panel but not drawn yet is left alone by both helpers.
  drawer.nCurResult = 0;
  drawer.SelectDeadCaseIfNone(model.M());
  drawer.SelectDeadCase(model.M());
  EXPECT_EQ(drawer.nCurResult, 0);
}

TEST_F(DrawCycleTest, BasicCombinationChosenWhenTheSelectionIsGone) {
  AddCases(model.M(), {101, 102});
  AddComb(model.M(), 2, {1.0, 1.0});
  AddComb(model.M(), 1, {1.3, 1.5});
  model.M().AddCombResults();
  // Neither combination has index 7, so the selection must fall back, and it lands on index 1, the
  // one added with kind 1, passing over the kind 2 combination at index 0.
  drawer.nCurResult = 7;
  drawer.nCurResultKind = 1;
  drawer.GetBasicComb(model.M());
  EXPECT_EQ(drawer.nCurResult, 1);
  EXPECT_EQ(drawer.nCurResultKind, 1);
  drawer.nCurResult = 0;
  drawer.nCurResultKind = 0;
  drawer.GetBasicComb(model.M());  // an existing load case stays
  EXPECT_EQ(drawer.nCurResult, 0);
  EXPECT_EQ(drawer.nCurResultKind, 0);
}

TEST(PunchTitleTest, LeastRatioPicksTheLayer) {
  MainModelScope model;
  CZiziRedave drawer;
  drawing::Current().Reset();
  drawer.layer->FindLayerIds();
  struct Case {
    double ratio;
    bool failing;
  };
  // The two ratios 0.994 and 0.995 enclose the limit: the fail layer is used below 0.995, and
  // 0.995 itself already counts as passing.
  for (const Case c : {Case{0.994, true}, Case{0.995, false}, Case{1.2, false}}) {
    SCOPED_TRACE(c.ratio);
    drawing::Current().entities.clear();
    auto t = CDrawTitle::Create(601);
    ASSERT_NE(t, nullptr);
    t->Offer(2.0, {1, 1}, -1);
    t->Offer(c.ratio, {100, 200}, -1);
    t->DrawTitle(&drawer);
    ASSERT_EQ(drawing::Current().entities.size(), 1u);
    const auto& e = drawing::Current().entities[0];
    EXPECT_EQ(e.layer, c.failing ? drawer.layer->failLayer : drawer.layer->resultLayer);
    wchar_t expect[128];
    // The expected text is formatted with %.2f instead of being written out, because 0.995 has no
    // exact double and its last printed digit depends on that.
    std::swprintf(expect, 128, L"最不利位置(x,y)=(100,200)，R/S=%.2f", c.ratio);
    EXPECT_NE(e.text.find(expect), std::wstring::npos) << std::string(e.text.begin(), e.text.end());
  }
  EXPECT_EQ(CDrawTitle::Create(605), nullptr);
}

TEST(PunchTitleTest, EqualRatiosNameTheLaterMember) {
  CDrawTitle t(601);
  t.Offer(0.8, {0, 0}, 3);
  // This ratio is larger by 5e-7 yet still takes over the member, so near-equal ratios count as
  // ties and the later offer wins; 0.9 is clearly larger and changes nothing.
  t.Offer(0.8 + 5e-7, {1, 1}, 4);
  EXPECT_EQ(t.m_nMember, 4);
  t.Offer(0.9, {2, 2}, 5);
  EXPECT_EQ(t.m_nMember, 4);
}

}  // namespace
