// Result-view commands: each command's picture, redraw, line widths and panel.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "model/CBaseModel.h"
#include "model/CResult.h"
#include "session/AnalysisStatus.h"
#include "shell/CommandTable.h"
#include "shell/ResultPanels.h"
#include "shell/ResultViewCommands.h"
#include "drawing/CBaseLayer.h"
#include "shell/WaterproofPanels.h"
#include "shell/RebarPanels.h"
#include "shell/ForcePanels.h"
#include "winapi/Headless.h"

namespace {

// Runs the result-view commands on a nearly empty model and compares what they leave behind with
// tables of expected values. Callback finds a command's function by name; a test first sets the
// outputs to values the command would not produce, calls it, then reads the drawer's printer,
// layers and selection and the panel globals. Drawer and model belong to the fixture, but panel
// state and contour switches are process-wide, so they are reset or set again before use. The last
// test follows the panel bookkeeping by itself, without the fixture.
struct Expect {
  const wchar_t* name;
  int kind;    // 0: draw kind left as it was
  int panel;   // result panel shown, 0 none
  int redraw;  // a drawing is asked for
  int widths;  // line widths shown
  int close;   // the open result panel closed (no panel of its own)
  // Result selected from none: -1 none, 0 the dead case, 1 first basic, 2 first standard, 3 first
  // quasi-permanent combination.
  int sel = -1;
};

// A row of GetResultViewRows without an entry here fails the test, so a new view command needs a
// line. Example: DrawDispZud sets kind 502, opens no panel, asks for one drawing, leaves line
// widths off and selects the first quasi-permanent combination. Where the last value is missing,
// the selection must stay at none.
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
    {L"DrawDispZud", 502, 0, 1, 0, 0, 3},
    {L"Pier", 101, 1, 1, 0, 0},
    {L"BasePunch", 601, 26, 1, 0, 0},
    {L"DrawUpsideLoad", 201, 7, 1, 0, 0, 0},
    {L"DrawAdditionLoad", 202, 8, 1, 0, 0, 0},
    {L"DrawSoilR", 301, 13, 1, 0, 0, 2},
    {L"DrawCloudPic_SoilR", 301, 0, 1, 0, 0, 2},
    {L"DrawPileR", 302, 14, 1, 0, 0, 2},
    {L"DrawPileH", 303, 15, 1, 0, 0, 2},
    {L"DrawPileCapV", 307, 0, 1, 0, 0},
    {L"DrawMoment", 401, 17, 1, 0, 0, 1},
    {L"DrawShear", 405, 21, 1, 0, 0, 1},
    {L"DrawSlabMx", 403, 19, 1, 0, 0, 1},
    {L"DrawSlabMy", 404, 20, 1, 0, 0, 1},
    {L"DrawSlabQx", 407, 23, 1, 0, 0, 1},
    {L"DrawSlabQy", 408, 24, 1, 0, 0, 1},
    {L"DrawAdditionSoilR", 506, 0, 1, 0, 0, 3},
    {L"DrawAdditionPileR", 507, 0, 1, 0, 0, 3},
    {L"DJTJCT_Punch", 611, 0, 1, 0, 0},
    {L"DJTJCT_Shear", 612, 0, 1, 0, 0},
    {L"DJTJCT_Compress", 613, 0, 1, 0, 0},
    {L"BaseCenterCheck", 0, 27, 0, 0, 0, 3},
    {L"PileCenterCalcu", 704, 0, 1, 0, 0},
    {L"LoadCenterCalcu", 705, 0, 1, 0, 0},
    {L"BaseSteel", 802, 28, 1, 0, 0},
    {L"BaseSteelFsb", 850, 29, 1, 0, 0},  // the waterproof slab's areas
    {L"DrawSlabAsux", 807, 0, 1, 0, 0},
    {L"DrawSlabAsbx", 808, 0, 1, 0, 0},
    {L"DrawSlabAsuy", 809, 0, 1, 0, 0},
    {L"DrawSlabAsby", 810, 0, 1, 0, 0},
    {L"DrawSlabRebarAll", 811, 0, 1, 0, 0},
    {L"DrawFsbSlabMx", 910, 0, 1, 0, 0},
    {L"DrawFsbSlabMy", 911, 0, 1, 0, 0},
    {L"DrawFsbSlabQx", 914, 0, 1, 0, 0},
    {L"DrawFsbSlabQy", 915, 0, 1, 0, 0},
    {L"DrawFsbDisp", 916, 0, 1, 0, 0},
    // Checks that stop on this model (no nodes, wind case, geological data or waterproof slab).
    {L"DrawBaseFea3D", 0, 0, 0, 0, 0},
    {L"DrawPileCapGD2", 0, 0, 0, 0, 0},
    {L"DrawCjZud", 0, 0, 0, 0, 0},
    {L"DrawAvgSettle", 0, 0, 0, 0, 0},
    {L"DrawHuitanZud", 0, 0, 0, 0, 0},
    {L"DrawHuitanPlusZud", 0, 0, 0, 0, 0},
    {L"BaseFlotage", 0, 0, 0, 0, 0},
};

// Linear search by text, since equal names may sit at different addresses. An unknown name gives
// null, so a caller that invokes the result directly needs a registered name.
CommandCallback Callback(const wchar_t* name) {
  int n = 0;
  const CommandTableEntry* t = GetCommandTable(n);
  for (int i = 0; i < n; ++i)
    if (std::wcscmp(t[i].name, name) == 0) return t[i].callback;
  return nullptr;
}

class ResultViewTest : public ::testing::Test {
 protected:
  // The panel globals may still hold what an earlier test opened, so they are reset once the new
  // drawer and model are current.
  void SetUp() override {
    g_pDrawer = &drawer_;
    g_pCurModel = &model_;
    ResetResultPanels();
  }
  // The globals are set to null, not put back to an earlier value, because the drawer and model
  // they point to die with the fixture.
  void TearDown() override {
    g_pDrawer = nullptr;
    g_pCurModel = nullptr;
    ResetResultPanels();
  }
  CZiziRedave drawer_;
  CBaseModel model_;
};

// Cases 0 (dead) and 1 (live); combinations 0 standard, 1 quasi-permanent, 2 basic, so that the first of
// each kind has its own number.
void AddSelectableResults(CBaseModel& m) {
  // Parallel arrays: number 0 is type 101, number 1 is type 102.
  const int numbers[] = {0, 1}, types[] = {101, 102};
  m.AddCaseResults(numbers, types, 2);
  int i = 0;
  // Types 2, 3 and 1 get numbers 0, 1 and 2. A command that wants the first basic combination must
  // therefore end on number 2; one that simply took the first entry would end on 0 and be caught.
  for (int kind : {2, 3, 1}) {
    CResult* r = new CResult();
    r->nSet = 1;
    r->nNumber = i++;
    r->nType = kind;
    m.m_aCombResult.Add(r);
  }
}

// The index is shifted by one so that -1, no selection, lands on the first slot. For example, sel
// 1 reads number 2 in set 1. The dead case and the first standard combination both have number 0,
// so it is the set, 0 or 1, that tells them apart.
void ExpectSelection(const CZiziRedave& d, int sel, const wchar_t* name) {
  const int number[] = {-1, 0, 2, 0, 1}, set[] = {-1, 0, 1, 1, 1};
  EXPECT_EQ(d.nCurResult, number[sel + 1]) << name;
  EXPECT_EQ(d.nCurResultKind, set[sel + 1]) << name;
}

TEST_F(ResultViewTest, EveryCommandShowsItsPicture) {
  int rows = 0;
  // Completeness check in one direction: each row of the view table must have an expectation. That
  // the expected names are registered is checked in the loop further down.
  const ResultViewRow* table = GetResultViewRows(rows);
  for (int i = 0; i < rows; ++i) {
    bool listed = false;
    for (const Expect& e : kExpect) listed = listed || std::wcscmp(e.name, table[i].name) == 0;
    EXPECT_TRUE(listed) << table[i].name;
  }
  AddSelectableResults(model_);
  // The views' pick loops stay off; those that always edit end unanswered and close the open panel.
  drawer_.editing = 0;
  // Names the commands that start editing whatever the editing flag says. They are expected to
  // finish with panel 0 instead of the one that was open.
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
    // No row expects 4242, so finding it afterwards proves that the command left the draw kind
    // alone.
    drawer_.printer->nDrawKind = 4242;
    drawer_.printer->nModel = 0;  // some presets keep the model selector
    drawer_.savedPrinter->nDrawKind = -1;  // every state differs from the last drawing
    // Both the current and the saved selection are emptied, so a result found afterwards was
    // chosen by this command.
    drawer_.nCurResult = drawer_.nCurResultKind = drawer_.savedNumber = drawer_.savedSet = -1;
    // Leftover answers would feed the commands that edit, which have to find none here.
    headless::ClearAnswers();
    ResetResultPanels();
    // No row names panel 40, so it serves as the open panel that a command without its own must
    // leave in place. It has to come after the reset, which forgets any open panel.
    ShowResultPanel(40);
    // Starts with widths off, so a 1 afterwards was set by the command.
    CommandFunc::SetShowLineWidth(0);
    if (e.close != 0) {
      EXPECT_EQ(e.panel, 0);
    }
    // The drawer is shared by the whole loop and its counter keeps growing, so the difference is
    // compared.
    const int before = drawer_.fullDrawings;
    cb();
    const int kind = drawer_.printer->nDrawKind;
    // DrawMomentMaxMin, for example, has kind 0: the printer must still hold 4242, no drawing is
    // counted, and panel 18 is open.
    EXPECT_EQ(kind, e.kind == 0 ? 4242 : e.kind) << e.name;
    EXPECT_EQ(drawer_.fullDrawings - before, e.redraw) << e.name;
    EXPECT_EQ(CommandFunc::IsShowLineWidth(), e.widths) << e.name;
    // Three outcomes: 0 for the commands that always edit, the command's own panel where it has
    // one, otherwise the 40 opened above.
    EXPECT_EQ(g_nResultPanelShown, alwaysEdits(e.name) ? 0 : e.panel != 0 ? e.panel : 40) << e.name;
    ExpectSelection(drawer_, e.sel, e.name);
  }
}

// Remembered contour switches (cloud, isoline, isoline value) of the four families, each its own pattern.
struct ContourFamily {
  int* cloud;
  int* isoline;
  int* value;
  // The values written through the three pointers, in the same order, before each command.
  int c, i, v;
};

TEST_F(ResultViewTest, SwitchesSetAroundThePreset) {
  // Any two patterns differ in at least one switch, so a command that reads the wrong family
  // fails. Settlement and waterproof slab differ in the cloud alone: 0,1,0 against 1,1,0.
  const ContourFamily force{&g_nEnvCloud, &g_nEnvIsoline, &g_nEnvContour, 1, 0, 0};
  const ContourFamily settle{&g_nSettleCloud, &g_nSettleIsoline, &g_nSettleContour, 0, 1, 0};
  const ContourFamily rebar{&g_nRebarCloud, &g_nRebarIsoline, &g_nRebarContour, 0, 0, 1};
  const ContourFamily fsb{&g_nFsbCloud, &g_nFsbIsoline, &g_nFsbContour, 1, 1, 0};
  // Panels opened by earlier commands load their own switches: set every family before each command.
  const auto setFamilies = [&] {
    for (const ContourFamily* f : {&force, &settle, &rebar, &fsb}) {
      *f->cloud = f->c;
      *f->isoline = f->i;
      *f->value = f->v;
    }
  };
  // Expected values, -1 not checked: decimals, beams by segment, the two reaction switches, user contour
  // limits, live reduction, moment coefficient, line loads as forces; plate, pile and cap-pile layers;
  // contour family.
  struct Case {
    const wchar_t* name;
    int decimals, segments, fsbLoad, deadBefore, limits, live, quake, lineForce;
    int plates, piles, capPiles;
    const ContourFamily* family;
  } cases[] = {
      {L"DrawSoilR", 0, 1, 0, 0, -1, -1, -1, -1, 0, 0, 0, nullptr},
      {L"DrawCloudPic_SoilR", 0, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, nullptr},
      {L"DrawPileR", 0, 1, 0, 0, -1, -1, -1, -1, 0, 1, 1, nullptr},
      {L"DrawPileH", 0, 1, 0, 0, -1, -1, -1, -1, -1, 1, 1, nullptr},  // its panel sets the plate layer
      {L"DrawMoment", 0, 1, 0, 0, -1, -1, -1, -1, 1, 1, 1, nullptr},
      {L"DrawShear", 0, 1, 0, 0, -1, -1, -1, -1, 1, 1, 1, nullptr},
      {L"DrawDijiCap", 0, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, nullptr},
      {L"DrawMomentMaxMin", 0, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, nullptr},
      {L"DrawShearMaxMin", 0, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, nullptr},
      {L"DrawSlabMx", 0, 1, 0, 0, 0, -1, -1, -1, 0, 0, 0, nullptr},
      {L"DrawSlabMy", 0, 1, 0, 0, 0, -1, -1, -1, 0, 0, 0, nullptr},
      {L"DrawSlabQx", 0, 1, 0, 0, 0, -1, -1, -1, 0, 0, 0, nullptr},
      {L"DrawSlabQy", 0, 1, 0, 0, 0, -1, -1, -1, 0, 0, 0, nullptr},
      {L"DrawUpsideLoad", 1, -1, -1, -1, -1, 1, 1, 1, 1, 1, 1, nullptr},
      {L"DrawAdditionLoad", 1, -1, -1, -1, -1, 1, 1, 0, 1, 1, 1, nullptr},
      {L"DrawPlateLoad", 0, -1, -1, -1, -1, -1, -1, -1, 1, 1, 1, nullptr},
      {L"DrawSoilGLoad", 0, -1, -1, -1, -1, -1, -1, -1, 1, 1, 1, nullptr},
      {L"DrawSlabMxZBL", -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, &force},
      {L"DrawSlabQyBL", -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, &force},
      {L"DrawDispZud", -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, &settle},
      {L"DrawAdditionSoilR", -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, &settle},
      {L"DrawAdditionPileR", -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, &settle},
      {L"DrawSlabAsux", -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, &rebar},
      {L"DrawSlabRebarAll", -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, &rebar},
      {L"DrawFsbSlabMx", -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, &fsb},
      {L"DrawFsbDisp", -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, &fsb},
  };
  AddSelectableResults(model_);
  drawer_.editing = 0;
  CZiziRedave& d = drawer_;
  CBaseLayer& l = *d.layer;
  for (const Case& c : cases) {
    const CommandCallback cb = Callback(c.name);
    ASSERT_NE(cb, nullptr) << c.name;
    // The value 7 is neither 0 nor 1, so an expected 0 or 1 has to be written by the command and
    // cannot be left over from the previous one.
    d.nDecimals = 7;
    d.nBeamDrawStyle = 7;
    d.bReactionWithFsbLoad = d.bReactionDeadBeforeClosure = d.bUserContourLimits = 7;
    d.bLiveLoadReduced = d.bQuakeMomentCoef = d.bLineLoadAsForce = 7;
    l.nShowPlateElements = l.nShowPiles = l.nShowCapPiles = 7;
    d.printer->bCloud = d.printer->bIsoline = d.printer->bIsolineValue = 7;
    setFamilies();
    cb();
    // Actual values in the order of the expected ones below. The failure message prints the
    // position: switch 4 is the user contour limits, switch 8 the plate layer. A further switch
    // has to be added at the same place in both arrays, and the loop bound of 11 raised with it.
    const int got[] = {d.nDecimals,          d.nBeamDrawStyle,   d.bReactionWithFsbLoad, d.bReactionDeadBeforeClosure,
                       d.bUserContourLimits, d.bLiveLoadReduced, d.bQuakeMomentCoef,     d.bLineLoadAsForce,
                       l.nShowPlateElements, l.nShowPiles,       l.nShowCapPiles};
    const int want[] = {c.decimals, c.segments, c.fsbLoad, c.deadBefore, c.limits, c.live,
                        c.quake, c.lineForce, c.plates, c.piles, c.capPiles};
    for (int i = 0; i < 11; ++i) {
      if (want[i] != -1) {
        EXPECT_EQ(got[i], want[i]) << c.name << " switch " << i;
      }
    }
    // Commands without a family are skipped here, since their contour flags are not part of this
    // table.
    if (c.family != nullptr) {
      // The printer flags must equal the family's pattern; DrawSlabMxZBL, for instance, must end
      // with cloud 1, isolines 0 and values 0.
      EXPECT_EQ(d.printer->bCloud, c.family->c) << c.name;
      EXPECT_EQ(d.printer->bIsoline, c.family->i) << c.name;
      EXPECT_EQ(d.printer->bIsolineValue, c.family->v) << c.name;
    }
  }
  // The last case, DrawFsbDisp, left the printer with cloud and isolines both at 1, so the isoline
  // 0 below has to come from this call.
  Cmd_DrawCloudPic_SoilR();
  EXPECT_EQ(d.printer->bCloud, 1);
  EXPECT_EQ(d.printer->bIsoline, 0);
}

// A valid selection survives the command; the default is chosen only when there is none.
TEST_F(ResultViewTest, ReactionContourKeepsTheSelectedResult) {
  AddSelectableResults(model_);
  drawer_.nCurResult = 1;  // the live case
  drawer_.nCurResultKind = 0;
  Cmd_DrawCloudPic_SoilR();
  EXPECT_EQ(drawer_.nCurResult, 1);
  EXPECT_EQ(drawer_.nCurResultKind, 0);
  // Emptying current and saved selection makes the next call start from nothing. It then picks
  // number 0 in set 1; the dead case also has number 0, but in set 0.
  drawer_.nCurResult = drawer_.nCurResultKind = drawer_.savedNumber = drawer_.savedSet = -1;
  Cmd_DrawCloudPic_SoilR();
  EXPECT_EQ(drawer_.nCurResult, 0);  // the first standard combination
  EXPECT_EQ(drawer_.nCurResultKind, 1);
}

// The model stays as constructed, without nodes, wind case or waterproof slab, which is what makes
// each of these commands stop.
TEST_F(ResultViewTest, ChecksStopWithTheirMessages) {
  struct Case {
    const wchar_t* name;
    const wchar_t* message;
  } cases[] = {
      {L"DrawBaseFea3D", L"该工程基本模型的有限元节点数为0！"},
      {L"DrawPileCapGD2", L"本工程无风工况!"},
      {L"BaseFlotage", L"无防水板!"},
  };
  for (const Case& c : cases) {
    std::vector<std::wstring> lines;
    // The sink writes into a vector local to this pass of the loop, so it has to be removed before
    // the vector goes out of scope.
    headless::SetLogSink([&](const std::wstring& l) { lines.push_back(l); });
    drawer_.printer->nDrawKind = 4242;
    Callback(c.name)();
    headless::SetLogSink(nullptr);
    bool shown = false;
    // Searches within each line, so text around the message does not matter.
    for (const std::wstring& l : lines) shown = shown || l.find(c.message) != std::wstring::npos;
    EXPECT_TRUE(shown) << c.name;
    // An untouched kind shows that the check comes before the preset is applied.
    EXPECT_EQ(drawer_.printer->nDrawKind, 4242) << c.name;
  }
}

TEST_F(ResultViewTest, CentrePicksRedrawOnlyWhenTheirViewIsNotShown) {
  for (const wchar_t* name : {L"LoadCenterCalcu", L"PileCenterCalcu"}) {
    // The saved state matches no view, so the first call has to set up and draw its own. Kind and
    // drawing count are taken after it, and the second call must change neither.
    drawer_.savedPrinter->nDrawKind = -1;
    Callback(name)();
    const int kind = drawer_.printer->nDrawKind;
    const int n = drawer_.fullDrawings;
    drawer_.printer->bColumn = 5;  // a preset would reset it
    Callback(name)();
    EXPECT_EQ(drawer_.fullDrawings, n) << name;
    EXPECT_EQ(drawer_.printer->nDrawKind, kind) << name;
    EXPECT_EQ(drawer_.printer->bColumn, 5) << name;
  }
}

// Each call flips the switch and redraws, so two calls bring it back to where it was.
TEST_F(ResultViewTest, ChainSwitchTwiceRestores) {
  drawer_.printer->bDiliangByChain = 0;
  Cmd_DLGB();
  EXPECT_EQ(drawer_.printer->bDiliangByChain, 1);
  Cmd_DLGB();
  EXPECT_EQ(drawer_.printer->bDiliangByChain, 0);
  // Any nonzero value counts as on, so 3 goes to 0. A flip written as one minus the value would
  // give -2.
  drawer_.printer->bDiliangByChain = 3;
  Cmd_DLGB();
  EXPECT_EQ(drawer_.printer->bDiliangByChain, 0);
}

TEST_F(ResultViewTest, SettlementModulusKeepsHiddenPlates) {
  // All three layers start hidden. The rafts coming back to 1 proves that the command did set
  // layers, while plates and beams were left as found.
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

// The commands run one after another on the same drawer, so each also has to undo what the
// previous one switched on: the hatch gives way to text, and the model selector goes from 1 back
// to 0.
TEST_F(ResultViewTest, LayerAndOptionChangesOfTheTextAndHatchRows) {
  Cmd_FsbFeaPlateThickHatch();
  // A reference to the live printer, not a copy, so the later checks see the later commands.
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
  // Layer and printer are separate: the grid line layer is hidden although the printer's grid flag
  // is on.
  EXPECT_EQ(drawer_.layer->nShowGridLines, 0);
  EXPECT_EQ(s.bRaft + s.bGrid + s.bRoom, 3);
  EXPECT_EQ(s.bFeaPlate, 0);
}

// These commands set flags one by one instead of loading a whole preset, so fields they do not
// name must carry over.
TEST_F(ResultViewTest, OwnDrawStatesKeepLabelsAndSpares) {
  CBasePrinter& s = *drawer_.printer;
  // Starts from the mesh view and then adds three values that the check below must find again.
  s.SetOption_BaseFea();
  s.nRaftLabels = 334;
  s.nSpare1 = 9;
  s.bHiddenSolids = 1;
  Cmd_RaftCenterCheck();
  EXPECT_EQ(s.nDrawKind, 701);
  // The flags are 0 or 1, so a sum of 4 means that all four are on, and the sum of 0 below means
  // that all those are off.
  EXPECT_EQ(s.bColumn + s.bWall + s.bRaft + s.bMarkedPlates, 4);
  EXPECT_EQ(s.bFeaPoint + s.bFeaBeam + s.bFeaPlate + s.bWallAxisOnly + s.nDaisFilter + s.nDujiFilter + s.bAxis, 0);
  EXPECT_EQ(s.nRaftLabels, 334);
  EXPECT_EQ(s.nSpare1, 9);
  EXPECT_EQ(s.bHiddenSolids, 1);
  // Runs on the state left by the check above, not on a fresh one.
  Cmd_DrawRaftRebarAngle();
  EXPECT_EQ(s.nDrawKind, 121);
  EXPECT_EQ(s.bRoom, 0);
  EXPECT_EQ(s.bAxis + s.bDiliang, 2);
}

// Three stages: a guarded command without a model does nothing, an unguarded one still sets its
// kind, and without a drawer nothing changes.
TEST_F(ResultViewTest, GuardedCommandsNeedAModelAndEveryCommandADrawer) {
  g_pCurModel = nullptr;
  drawer_.printer->nDrawKind = 4242;
  Cmd_DrawBaseFea();
  EXPECT_EQ(drawer_.printer->nDrawKind, 4242);
  Cmd_DrawAs();  // unguarded
  EXPECT_EQ(drawer_.printer->nDrawKind, 802);
  // The printer is still read through the fixture's member. DrawRs would have set 803, so the 802
  // left by DrawAs shows that it returned early.
  g_pDrawer = nullptr;
  Cmd_DrawRs();
  EXPECT_EQ(drawer_.printer->nDrawKind, 802);
}

TEST_F(ResultViewTest, UnchangedPictureOnlyRegenerates) {
  // A request left by an earlier test would force a full drawing and spoil the counts.
  g_bRedrawAll = 0;
  Cmd_DrawPileK();
  // Taken after the first call, which had to draw; the second finds the same picture and adds
  // nothing.
  const int n = drawer_.fullDrawings;
  Cmd_DrawPileK();
  EXPECT_EQ(drawer_.fullDrawings, n);
  g_bRedrawAll = 1;
  Cmd_DrawPileK();
  EXPECT_EQ(drawer_.fullDrawings, n + 1);
  // The request is used up by the drawing it caused, so it forces one drawing and not all later
  // ones.
  EXPECT_EQ(g_bRedrawAll, 0);
}

}  // namespace

namespace {

TEST(ResultPanels, KindsShownClosedAndRebuiltAfterAReset) {
  // One request and the values expected afterwards; the pointers let result and tool panels share
  // the same loop.
  struct Step {
    void (*show)(int);
    int kind;
    int* shown;
    int* asked;
    int expectShown;
    int expectAsked;
  };
  ResetResultPanels();
  // After a reset the value is -1, which differs from 0, the state after a panel was closed on
  // request.
  EXPECT_EQ(g_nResultPanelShown, -1);
  EXPECT_EQ(g_nToolPanelShown, -1);
  // The steps build on each other, so their order matters: 13 twice, then closed twice, then the
  // tool panels. The kind shown and the kind asked for are tracked separately, and here both end
  // up equal.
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
  // Opens one panel of each sort, so that the reset has something to forget in all four globals.
  ShowResultPanel(1);
  ShowToolPanel(1);
  ResetResultPanels();
  for (int* k : {&g_nResultPanelKind, &g_nResultPanelShown, &g_nToolPanelKind, &g_nToolPanelShown}) EXPECT_EQ(*k, -1);
  // In the order of their panel kinds, since the loop expects kind i + 1: DrawOption opens 1,
  // SearchMember 2 and LayerOption 3.
  const wchar_t* const tools[] = {L"DrawOption", L"SearchMember", L"LayerOption"};
  for (int i = 0; i < 3; ++i) {
    const CommandCallback cb = Callback(tools[i]);
    ASSERT_NE(cb, nullptr);
    cb();
    EXPECT_EQ(g_nToolPanelShown, i + 1);
  }
  ShowResultPanel(1);  // the same kind after a reset is built again
  EXPECT_EQ(g_nResultPanelShown, 1);
  // The globals outlive the test, so no panel is left behind for the next one.
  ResetResultPanels();
}

}  // namespace
