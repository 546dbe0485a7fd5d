// Result-view commands: each command's picture, redraw, line widths and panel.
#include <gtest/gtest.h>

#include <cwchar>

#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "model/CBaseModel.h"
#include "shell/AnalysisStatus.h"
#include "shell/CommandTable.h"
#include "shell/ResultPanels.h"
#include "shell/ResultViewCommands.h"

namespace {

struct Expect {
  const wchar_t* name;
  int kind;    // 0: draw kind left as it was
  int panel;   // result panel shown, 0 none
  int redraw;  // a drawing is asked for
  int widths;  // line widths shown
  int close;   // the open result panel closed (no panel of its own)
};

const Expect kExpect[] = {
    {L"DrawBaseModel", 101, 1, 1, 0, 0},
    {L"DrawBaseFea", 102, 2, 1, 1, 0},
    {L"DrawPlateThick", 113, 4, 1, 1, 0},
    {L"FeaPlateThickText", 113, 0, 1, 0, 0},
    {L"FsbFeaPlateThickText", 113, 0, 1, 0, 0},
    {L"FeaPlateThickHatch", 113, 0, 1, 0, 0},
    {L"FsbFeaPlateThickHatch", 113, 0, 1, 0, 0},
    {L"DrawRfGrade", 114, 5, 1, 1, 0},
    {L"RfGradeText", 114, 0, 1, 0, 0},
    {L"FsbRfGradeText", 114, 0, 1, 0, 0},
    {L"RfGradeHatch", 114, 0, 1, 0, 0},
    {L"FsbRfGradeHatch", 114, 0, 1, 0, 0},
    {L"DrawRaftRfGrade", 115, 0, 1, 0, 0},
    {L"DrawFsbRfGrade", 116, 0, 1, 0, 0},
    {L"DrawRebarAngle", 117, 6, 1, 1, 0},
    {L"DrawFeaPlateRebarAngle", 117, 0, 1, 0, 0},
    {L"DrawFsbPlateRebarAngle", 118, 0, 1, 0, 0},
    {L"DrawRoomRebarAngle", 119, 0, 1, 0, 0},
    {L"DrawFsbRoomRebarAngle", 120, 0, 1, 0, 0},
    {L"DrawRaftRebarAngle", 121, 0, 1, 0, 0},
    {L"DrawFsbRebarAngle", 122, 0, 1, 0, 0},
    {L"DrawSoilK", 103, 9, 1, 1, 0},
    {L"DrawSoilKCJ", 108, 9, 1, 1, 0},
    {L"DrawRaftSoilK", 110, 9, 1, 1, 0},
    {L"DrawRaftSoilKCJ", 111, 9, 1, 1, 0},
    {L"DrawSoilKt", 104, 0, 1, 1, 1},
    {L"DrawPileK", 105, 10, 1, 0, 0},
    {L"DrawPileKCJ", 109, 10, 1, 0, 0},
    {L"SetGroup", 107, 34, 1, 0, 0},
    {L"DrawPlateLoad", 203, 11, 1, 0, 0},
    {L"DrawRaftDeadLoad", 203, 0, 1, 0, 0},
    {L"DrawRaftLiveLoad", 204, 0, 1, 0, 0},
    {L"DrawRaftLowWaterLoad", 205, 0, 1, 0, 0},
    {L"DrawRaftHighWaterLoad", 206, 0, 1, 0, 0},
    {L"DrawRaftRenfangLoad", 207, 0, 1, 0, 0},
    {L"DrawPlateDeadLoad", 208, 0, 1, 0, 0},
    {L"DrawPlateLiveLoad", 209, 0, 1, 0, 0},
    {L"DrawPlateWaterLoad_Low", 210, 0, 1, 0, 0},
    {L"DrawPlateWaterLoad", 211, 0, 1, 0, 0},
    {L"DrawPlateRenfangLoad", 212, 0, 1, 0, 0},
    {L"DrawFsbDeadLoad", 213, 0, 1, 0, 0},
    {L"DrawFsbLiveLoad", 214, 0, 1, 0, 0},
    {L"DrawFsbLowWaterLoad", 215, 0, 1, 0, 0},
    {L"DrawFsbHighWaterLoad", 216, 0, 1, 0, 0},
    {L"DrawFsbRenfangLoad", 217, 0, 1, 0, 0},
    {L"DrawFsbPlateDeadLoad", 218, 0, 1, 0, 0},
    {L"DrawFsbPlateLiveLoad", 219, 0, 1, 0, 0},
    {L"DrawFsbPlateWaterLoad_Low", 220, 0, 1, 0, 0},
    {L"DrawFsbPlateWaterLoad", 221, 0, 1, 0, 0},
    {L"DrawFsbPlateRenfangLoad", 222, 0, 1, 0, 0},
    {L"DrawSoilGLoad", 223, 12, 1, 0, 0},
    {L"DrawSoilGByRaft", 223, 0, 1, 0, 0},
    {L"DrawSoilGByElem", 224, 0, 1, 0, 0},
    {L"DrawFsbSoilGByRaft", 225, 0, 1, 0, 0},
    {L"DrawFsbSoilGByElem", 226, 0, 1, 0, 0},
    {L"DrawBaseGLoad", 227, 0, 1, 0, 1},
    {L"DrawTargetN_max", 228, 0, 1, 0, 0},
    {L"DrawTargetN_min", 229, 0, 1, 0, 0},
    {L"DrawTargetMx_max", 230, 0, 1, 0, 0},
    {L"DrawTargetMx_min", 231, 0, 1, 0, 0},
    {L"DrawTargetMy_max", 232, 0, 1, 0, 0},
    {L"DrawTargetMy_min", 233, 0, 1, 0, 0},
    {L"DrawDijiCap", 0, 16, 0, 0, 0},
    {L"DrawSoilCap", 304, 0, 1, 0, 0},
    {L"DrawSoilCapE", 305, 0, 1, 0, 0},
    {L"DrawSoilCapMin", 306, 0, 1, 0, 0},
    {L"DrawPileCapVE", 308, 0, 1, 0, 0},
    {L"DrawPileCapH", 309, 0, 1, 0, 0},
    {L"DrawPileCapT", 310, 0, 1, 0, 0},
    {L"DrawPileInfo", 311, 0, 1, 0, 0},
    {L"DrawPileCapGD1", 312, 0, 1, 0, 0},
    {L"DrawPileCapGD3", 314, 0, 1, 0, 0},
    {L"DrawTargetMaxSoilR", 315, 0, 1, 0, 0},
    {L"DrawTargetMinSoilR", 316, 0, 1, 0, 0},
    {L"DrawTargetMaxPileR", 317, 0, 1, 0, 0},
    {L"DrawTargetMinPileR", 318, 0, 1, 0, 0},
    {L"DrawMomentMaxMin", 0, 18, 0, 0, 0},
    {L"DrawShearMaxMin", 0, 22, 0, 0, 0},
    {L"DrawMomentBL", 402, 0, 1, 0, 0},
    {L"DrawShearBL", 406, 0, 1, 0, 0},
    {L"DrawBaseSettle", 0, 25, 0, 0, 0},
    {L"SlabPunchShear", 606, 0, 1, 0, 0},
    {L"RaftCenterCheck", 701, 0, 1, 0, 0},
    {L"PileCenterCheck", 702, 0, 1, 0, 0},
    {L"DaisCenterCheck", 703, 0, 1, 0, 0},
    {L"DrawAs", 802, 0, 1, 0, 0},
    {L"DrawRs", 803, 0, 1, 0, 0},
    {L"DrawRoomAngle", 804, 0, 1, 0, 0},
    {L"DrawPlateAngle", 805, 0, 1, 0, 0},
    {L"DrawRaftAngle", 806, 0, 1, 0, 0},
    {L"DrawFsbModel", 901, 0, 1, 0, 0},
    {L"DrawFsbMesh", 902, 0, 1, 0, 0},
    {L"DrawFsbDead", 903, 0, 1, 0, 0},
    {L"DrawFsbLive", 904, 0, 1, 0, 0},
    {L"DrawFsbFloate", 905, 0, 1, 0, 0},
    {L"DrawFsbFloateKf", 906, 0, 1, 0, 0},
    {L"DrawFsbRenfang", 907, 0, 1, 0, 0},
    {L"DrawFsbMoment", 908, 0, 1, 0, 0},
    {L"DrawFsbMomentBL", 909, 0, 1, 0, 0},
    {L"DrawFsbShear", 912, 0, 1, 0, 0},
    {L"DrawFsbShearBL", 913, 0, 1, 0, 0},
    {L"DrawFsbFeaPointR", 917, 0, 1, 0, 0},
    {L"DrawFsbPileR", 918, 0, 1, 0, 0},
    {L"DrawFsbPileCapT", 920, 0, 1, 0, 0},
    {L"DrawFsbPileK", 919, 0, 1, 0, 0},
    {L"DrawPartialAntiFloat", 923, 0, 1, 0, 0},
    {L"DrawZivPoly", 1001, 0, 1, 0, 0},
    {L"DrawFeaPointK", 1003, 0, 1, 0, 0},
    {L"DrawFeaPointDisp", 1004, 0, 1, 0, 0},
    {L"DrawFeaPointR", 1005, 0, 1, 0, 0},
    {L"Range", 1006, 0, 1, 0, 0},
    {L"MarkIgnoreNode", 1007, 0, 1, 0, 0},
    {L"PJRg", 1008, 0, 1, 0, 0},
    {L"DLGB", 0, 0, 1, 0, 0},
    {L"DrawSlabMxZBL", 409, 0, 1, 0, 0},
    {L"DrawSlabMxFBL", 410, 0, 1, 0, 0},
    {L"DrawSlabMyZBL", 411, 0, 1, 0, 0},
    {L"DrawSlabMyFBL", 412, 0, 1, 0, 0},
    {L"DrawSlabQxBL", 413, 0, 1, 0, 0},
    {L"DrawSlabQyBL", 414, 0, 1, 0, 0},
    {L"DrawDispZud", 502, 0, 1, 0, 0},
};

CommandCallback Callback(const wchar_t* name) {
  int n = 0;
  const CommandTableEntry* t = GetCommandTable(n);
  for (int i = 0; i < n; ++i)
    if (std::wcscmp(t[i].name, name) == 0) return t[i].callback;
  return nullptr;
}

class ResultViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_pDrawer = &drawer_;
    g_pCurModel = &model_;
    ResetResultPanels();
  }
  void TearDown() override {
    g_pDrawer = nullptr;
    g_pCurModel = nullptr;
    ResetResultPanels();
  }
  CZiziRedave drawer_;
  CBaseModel model_;
};

TEST_F(ResultViewTest, EveryCommandShowsItsPicture) {
  int rows = 0;
  GetResultViewRows(rows);
  EXPECT_EQ(rows, static_cast<int>(std::size(kExpect)));
  // The views' pick loops stay off; those that always edit end unanswered and close the open panel.
  drawer_.editing = 0;
  const auto alwaysEdits = [](const wchar_t* name) {
    for (const wchar_t* n : {L"FeaPlateThickText", L"FsbFeaPlateThickText", L"FeaPlateThickHatch",
                             L"FsbFeaPlateThickHatch", L"RfGradeText", L"FsbRfGradeText", L"RfGradeHatch",
                             L"FsbRfGradeHatch"})
      if (std::wcscmp(n, name) == 0) return true;
    return false;
  };
  for (const Expect& e : kExpect) {
    const CommandCallback cb = Callback(e.name);
    ASSERT_NE(cb, nullptr) << "not registered";
    drawer_.printer->nDrawKind = 4242;
    drawer_.savedPrinter->nDrawKind = -1;  // every state differs from the last drawing
    ResetResultPanels();
    ShowResultPanel(40);
    CommandFunc::SetShowLineWidth(0);
    if (e.close != 0) {
      EXPECT_EQ(e.panel, 0);
    }
    const int before = drawer_.fullDrawings;
    cb();
    const int kind = drawer_.printer->nDrawKind;
    EXPECT_EQ(kind, e.kind == 0 ? 4242 : e.kind);
    EXPECT_EQ(drawer_.fullDrawings - before, e.redraw);
    EXPECT_EQ(CommandFunc::IsShowLineWidth(), e.widths);
    EXPECT_EQ(g_nResultPanelShown, alwaysEdits(e.name) ? 0 : e.panel != 0 ? e.panel : 40) << e.name;
  }
}

TEST_F(ResultViewTest, ChainSwitchTwiceRestores) {
  drawer_.printer->bDiliangByChain = 0;
  Cmd_DLGB();
  EXPECT_EQ(drawer_.printer->bDiliangByChain, 1);
  Cmd_DLGB();
  EXPECT_EQ(drawer_.printer->bDiliangByChain, 0);
  drawer_.printer->bDiliangByChain = 3;
  Cmd_DLGB();
  EXPECT_EQ(drawer_.printer->bDiliangByChain, 0);
}

TEST_F(ResultViewTest, SettlementModulusKeepsHiddenPlates) {
  drawer_.layer->nShowPlateElements = 0;
  drawer_.layer->nShowFeaBeams = 0;
  drawer_.layer->nShowRafts = 0;
  Cmd_DrawSoilKCJ();
  EXPECT_EQ(drawer_.layer->nShowPlateElements, 0);
  EXPECT_EQ(drawer_.layer->nShowFeaBeams, 0);
  EXPECT_EQ(drawer_.layer->nShowRafts, 1);
  Cmd_DrawSoilK();  // shows every layer
  EXPECT_EQ(drawer_.layer->nShowPlateElements, 1);
}

TEST_F(ResultViewTest, LayerAndOptionChangesOfTheTextAndHatchRows) {
  Cmd_FsbFeaPlateThickHatch();
  const CBasePrinter& s = *drawer_.printer;
  EXPECT_EQ(s.nModel, 1);
  EXPECT_EQ(s.bValueHatch, 1);
  EXPECT_EQ(s.bValueText, 0);
  EXPECT_EQ(drawer_.layer->nShowValues1, 0);
  EXPECT_EQ(drawer_.layer->nShowPlateFill, 1);
  Cmd_RfGradeText();
  EXPECT_EQ(s.nModel, 0);
  EXPECT_EQ(s.bValueHatch, 0);
  EXPECT_EQ(drawer_.layer->nShowValues1, 1);
  EXPECT_EQ(drawer_.layer->nShowPlateFill, 0);
  Cmd_PJRg();
  EXPECT_EQ(drawer_.layer->nShowGridLines, 0);
  EXPECT_EQ(s.bRaft + s.bGrid + s.bRoom, 3);
  EXPECT_EQ(s.bFeaPlate, 0);
}

TEST_F(ResultViewTest, OwnDrawStatesKeepLabelsAndSpares) {
  CBasePrinter& s = *drawer_.printer;
  s.SetOption_BaseFea();
  s.nRaftLabels = 334;
  s.nSpare1 = 9;
  s.bHiddenSolids = 1;
  Cmd_RaftCenterCheck();
  EXPECT_EQ(s.nDrawKind, 701);
  EXPECT_EQ(s.bColumn + s.bWall + s.bRaft + s.bMarkedPlates, 4);
  EXPECT_EQ(s.bFeaPoint + s.bFeaBeam + s.bFeaPlate + s.bWallAxisOnly + s.nDaisFilter + s.nDujiFilter + s.bAxis, 0);
  EXPECT_EQ(s.nRaftLabels, 334);
  EXPECT_EQ(s.nSpare1, 9);
  EXPECT_EQ(s.bHiddenSolids, 1);
  Cmd_DrawRaftRebarAngle();
  EXPECT_EQ(s.nDrawKind, 121);
  EXPECT_EQ(s.bRoom, 0);
  EXPECT_EQ(s.bAxis + s.bDiliang, 2);
}

TEST_F(ResultViewTest, GuardedCommandsNeedAModelAndEveryCommandADrawer) {
  g_pCurModel = nullptr;
  drawer_.printer->nDrawKind = 4242;
  Cmd_DrawBaseFea();
  EXPECT_EQ(drawer_.printer->nDrawKind, 4242);
  Cmd_DrawAs();  // unguarded
  EXPECT_EQ(drawer_.printer->nDrawKind, 802);
  g_pDrawer = nullptr;
  Cmd_DrawRs();
  EXPECT_EQ(drawer_.printer->nDrawKind, 802);
}

TEST_F(ResultViewTest, UnchangedPictureOnlyRegenerates) {
  g_bRedrawAll = 0;
  Cmd_DrawPileK();
  const int n = drawer_.fullDrawings;
  Cmd_DrawPileK();
  EXPECT_EQ(drawer_.fullDrawings, n);
  g_bRedrawAll = 1;
  Cmd_DrawPileK();
  EXPECT_EQ(drawer_.fullDrawings, n + 1);
  EXPECT_EQ(g_bRedrawAll, 0);
}

}  // namespace

namespace {

TEST(ResultPanels, KindsShownClosedAndRebuiltAfterAReset) {
  struct Step {
    void (*show)(int);
    int kind;
    int* shown;
    int* asked;
    int expectShown;
    int expectAsked;
  };
  ResetResultPanels();
  EXPECT_EQ(g_nResultPanelShown, -1);
  EXPECT_EQ(g_nToolPanelShown, -1);
  const Step steps[] = {
      {ShowResultPanel, 13, &g_nResultPanelShown, &g_nResultPanelKind, 13, 13},
      {ShowResultPanel, 13, &g_nResultPanelShown, &g_nResultPanelKind, 13, 13},  // shown again: kept
      {ShowResultPanel, 0, &g_nResultPanelShown, &g_nResultPanelKind, 0, 0},     // closed
      {ShowResultPanel, 0, &g_nResultPanelShown, &g_nResultPanelKind, 0, 0},
      {ShowToolPanel, 2, &g_nToolPanelShown, &g_nToolPanelKind, 2, 2},
      {ShowToolPanel, 3, &g_nToolPanelShown, &g_nToolPanelKind, 3, 3},
      {ShowToolPanel, 0, &g_nToolPanelShown, &g_nToolPanelKind, 0, 0},
  };
  for (const Step& s : steps) {
    s.show(s.kind);
    EXPECT_EQ(*s.shown, s.expectShown) << s.kind;
    EXPECT_EQ(*s.asked, s.expectAsked) << s.kind;
  }
  ShowResultPanel(1);
  ShowToolPanel(1);
  ResetResultPanels();
  for (int* k : {&g_nResultPanelKind, &g_nResultPanelShown, &g_nToolPanelKind, &g_nToolPanelShown}) EXPECT_EQ(*k, -1);
  const wchar_t* const tools[] = {L"DrawOption", L"SearchMember", L"LayerOption"};
  for (int i = 0; i < 3; ++i) {
    const CommandCallback cb = Callback(tools[i]);
    ASSERT_NE(cb, nullptr);
    cb();
    EXPECT_EQ(g_nToolPanelShown, i + 1);
  }
  ShowResultPanel(1);  // the same kind after a reset is built again
  EXPECT_EQ(g_nResultPanelShown, 1);
  ResetResultPanels();
}

}  // namespace
