// The internal-force, envelope, slab-force, settlement and punching panels, shown by the panel host
// and driven as a user would.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "session/AnalysisStatus.h"
#include "shell/ContourRangeDialog.h"
#include "shell/ForcePanels.h"
#include "shell/ResultPanels.h"
#include "shell/ResultViewCommands.h"
#include "ui/DialogDriver.h"
#include "ui/QControlBar.h"
#include "winapi/Headless.h"

namespace {

// Stand-ins of the drawing and sheet commands the panels run by name; each run is recorded.
const wchar_t* const kPanelCommands[] = {
    L"DrawMomentBL",      L"DrawShearBL",       L"DrawSlabMxZBL",      L"DrawSlabMxFBL",      L"DrawSlabMyZBL",
    L"DrawSlabMyFBL",     L"DrawSlabQxBL",      L"DrawSlabQyBL",       L"DrawCjZud",          L"DrawDispZud",
    L"DrawAvgSettle",     L"DrawHuitanZud",     L"DrawHuitanPlusZud",  L"DrawAdditionSoilR",  L"DrawAdditionPileR",
    L"DrawCjCha",         L"OutputMemberCJTxt", L"OutputMemberInfoTxt", L"ColumnPunch",       L"OneColumnPunchTxt",
    L"DJTJCT_Compress",   L"RaftShearTxt"};
// Names of the commands run so far, in running order. `SetUp` empties it, so `back()` is the
// latest run and a difference in `size()` shows how many runs one answer caused.
std::vector<std::wstring> s_ran;

// A registered command is a plain function without arguments and can't be told its own name. Each
// index therefore gets its own instantiation, which looks the name up in `kPanelCommands`.
template <std::size_t N>
void RecordRun() {
  s_ran.emplace_back(kPanelCommands[N]);
}

// The fold over the comma operator makes one `AddCommand` call per index: with the 22 names of the
// table, `I` runs from 0 to 21. A name added to the table is registered without further change
// here.
template <std::size_t... I>
void RegisterStandIns(std::index_sequence<I...>) {
  (CommandFunc::AddCommand(L"ZoroZari", kPanelCommands[I], &RecordRun<I>, 0), ...);
}

// An option panel beside the result panel, counting its reloads.
class StandInOptionPanel : public CDialog, public COptionPanelExchange {
 public:
  StandInOptionPanel() : CDialog(29902) {}
  // Direction 0 counts 1 and any other direction counts 100, so a call in the wrong direction
  // can't pass for the 0 or 1 reloads a test expects.
  void ExchangeDrawOptions(int direction) override { drawReloads += direction == 0 ? 1 : 100; }
  void ExchangeLayerFlags(int direction) override { layerReloads += direction == 0 ? 1 : 100; }
  int drawReloads = 0;
  int layerReloads = 0;
};

// Returns a raw heap object that the caller must hand on. The tests put it into a result array of
// `m_model`, which `TearDown` empties with `DeepRemoveAll`.
CResult* NewResult(int number, int set, int type, const wchar_t* name) {
  auto* r = new CResult();
  r->nNumber = number;
  r->nSet = set;
  r->nType = type;
  r->strName = name;
  return r;
}

// Runs the panels against a drawer and a model of its own by pointing the globals `g_pDrawer` and
// `g_pCurModel` at its members for the length of a test.
class ForcePanels : public ::testing::Test {
 protected:
  void SetUp() override {
    kovcmd::ResetFramework();
    RegisterStandIns(std::make_index_sequence<std::size(kPanelCommands)>());
    s_ran.clear();
    headless::ClearAnswers();
    // Kept for `TearDown`: `m_drawer` and `m_model` end with the fixture, and globals still
    // pointing at them would dangle in the next test.
    m_savedDrawer = g_pDrawer;
    m_savedModel = g_pCurModel;
    g_pDrawer = &m_drawer;
    g_pCurModel = &m_model;
    ResetResultPanels();
    g_bRedrawAll = 0;
    // Both groups of switches start with isolines on and the other two off. A 1 read later from a
    // cloud or contour switch was therefore written during the test.
    g_nEnvIsoline = 1;
    g_nEnvCloud = 0;
    g_nEnvContour = 0;
    g_nSettleIsoline = 1;
    g_nSettleCloud = 0;
    g_nSettleContour = 0;
  }
  // The panels go first, while `g_pDrawer` and `g_pCurModel` still point at live fixture members.
  // Only then are the results removed and the former pointers put back.
  void TearDown() override {
    ResetResultPanels();
    g_pToolDlg = nullptr;
    m_model.m_aCaseResult.DeepRemoveAll();
    m_model.m_aCombResult.DeepRemoveAll();
    g_pDrawer = m_savedDrawer;
    g_pCurModel = m_savedModel;
    g_bRedrawAll = 0;
    kovcmd::ResetFramework();
  }
  // Two load cases and one basic combination; the dead case is current.
  void AddResults() {
    // The number given here is what `nCurResult` refers to: 0 is the dead case and 1 the live
    // case, so choosing the row 活载 must leave `nCurResult` at 1.
    m_model.m_aCaseResult.Add(NewResult(0, 0, 101, L"恒载"));
    m_model.m_aCaseResult.Add(NewResult(1, 0, 102, L"活载"));
    m_model.m_aLoadComb.Add(new CLoadComb());
    m_model.m_pCalPara->nLoadKindFlags = 0x3;
    m_drawer.nCurResult = 0;
    m_drawer.nCurResultKind = 0;
  }
  // Null both when no panel is shown and when the shown one has another type, so callers assert
  // the pointer before using it.
  template <class Panel>
  Panel* Shown() {
    return dynamic_cast<Panel*>(g_pResultDlg);
  }
  // The control is dereferenced unchecked, so `id` must exist on the panel.
  static bool Enabled(CWnd* panel, int id) { return panel->GetDlgItem(id)->IsWindowEnabled() != FALSE; }

  CZiziRedave m_drawer;
  CBaseModel m_model;
  CZiziRedave* m_savedDrawer = nullptr;
  CBaseModel* m_savedModel = nullptr;
};

TEST_F(ForcePanels, HostBuildsOnePanelPerKindInTheResultBar) {
  struct Row {
    int kind;
    bool (*is)(CDialog*);
  };
  // The host hands out a plain `CDialog*`, so each row tests the real type by `dynamic_cast`.
  // Several kinds share a class, as 17 and 21 do with `CDlgNeili`; the kind alone doesn't identify
  // the panel type.
  const Row rows[] = {
      {17, [](CDialog* d) { return dynamic_cast<CDlgNeili*>(d) != nullptr; }},
      {21, [](CDialog* d) { return dynamic_cast<CDlgNeili*>(d) != nullptr; }},
      {18, [](CDialog* d) { return dynamic_cast<CDlgNLBL*>(d) != nullptr; }},
      {20, [](CDialog* d) { return dynamic_cast<CDlgSlabNL*>(d) != nullptr; }},
      {24, [](CDialog* d) { return dynamic_cast<CDlgSlabNL*>(d) != nullptr; }},
      {25, [](CDialog* d) { return dynamic_cast<CDlgSettle*>(d) != nullptr; }},
      {26, [](CDialog* d) { return dynamic_cast<CDlgPunch*>(d) != nullptr; }},
  };
  for (const Row& r : rows) {
    ShowResultPanel(r.kind);
    ASSERT_NE(g_pResultDlg, nullptr) << r.kind;
    EXPECT_TRUE(r.is(g_pResultDlg)) << r.kind;
    ASSERT_NE(g_pResultBar, nullptr);
    EXPECT_EQ(g_pResultBar->GetChildDialog(), g_pResultDlg);
    EXPECT_EQ(g_pResultBar->GetZonalStamp(), 4);
    EXPECT_EQ(g_nResultPanelShown, r.kind);
  }
  CDialog* shown = g_pResultDlg;
  ShowResultPanel(26);  // asked again: the same panel stays
  EXPECT_EQ(g_pResultDlg, shown);
  ShowResultPanel(99);  // a kind without a panel: recorded, nothing built
  EXPECT_EQ(g_pResultDlg, nullptr);
  EXPECT_EQ(g_nResultPanelShown, 99);
  // The slab panel records the view it was opened for.
  const std::pair<int, int> slabKinds[] = {{19, 0}, {20, 1}, {23, 2}, {24, 3}};
  // Four kinds share this panel class, and their view numbers don't follow from the kind by one
  // subtraction: 20 gives 1 but 23 gives 2, because 21 and 22 belong to other panels.
  for (const auto& [kind, slab] : slabKinds) {
    ShowResultPanel(kind);
    EXPECT_EQ(Shown<CDlgSlabNL>()->m_nSlabKind, slab);
  }
}

TEST_F(ForcePanels, EnvelopeOpenedForShearsDrawsTheShearEnvelopeWithPlateOptionsOff) {
  ShowResultPanel(22);
  CDlgNLBL* p = Shown<CDlgNLBL>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->IsDlgButtonChecked(15188), 1u);
  // Opening runs one command, not several. The assertion also guards the index 0 below.
  ASSERT_EQ(s_ran.size(), 1u);
  EXPECT_EQ(s_ran[0], L"DrawShearBL");
  for (int id : {15018, 15202, 15201, 15203, 15267, 15256}) EXPECT_FALSE(Enabled(p, id)) << id;
  // A plate envelope enables them and publishes the envelope flag set for its command.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15214=1"));
  EXPECT_EQ(s_ran.back(), L"DrawSlabMxFBL");
  for (int id : {15018, 15202, 15201, 15203, 15267, 15256}) EXPECT_TRUE(Enabled(p, id)) << id;
  EXPECT_EQ(g_nEnvIsoline, 1);
  EXPECT_EQ(g_nEnvCloud, 0);
  EXPECT_EQ(g_nEnvContour, 1);
  // Filled contours on where the draw state has none: Apply redraws through the radio's command.
  m_drawer.printer->bCloud = 0;
  // Two boxes change in one answer, but only the closing 3, the Apply button, may redraw. The
  // count must grow by one, not by two or three.
  const std::size_t before = s_ran.size();
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15201=0 15267=1 3"));
  ASSERT_EQ(s_ran.size(), before + 1);
  EXPECT_EQ(s_ran.back(), L"DrawSlabMxFBL");
  EXPECT_EQ(g_nEnvIsoline, 0);
  EXPECT_EQ(g_nEnvCloud, 1);
  EXPECT_EQ(g_nEnvContour, 1);
  EXPECT_EQ(m_drawer.layer->nShowIsolines, 0);
  EXPECT_EQ(m_drawer.layer->nShowCloud, 1);
  // Beam radios change the draw state and, at Apply, the drawer's style with a redraw.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15193=1"));
  // The radio alone writes the draw state at once and runs nothing, so the count stays at `before
  // + 1`. `nBeamDrawStyle` and the second run follow with Apply.
  EXPECT_EQ(m_drawer.printer->bDiliang, 1);
  EXPECT_EQ(m_drawer.printer->bFeaBeam, 0);
  EXPECT_EQ(s_ran.size(), before + 1);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"3"));
  EXPECT_EQ(m_drawer.nBeamDrawStyle, 0);
  EXPECT_EQ(s_ran.size(), before + 2);
}

TEST_F(ForcePanels, SettlementCentrePointDisablesContoursButKeepsTheirChecks) {
  // Both flags start opposite to what opening the panel must leave, 1 to 0 for the values and 0 to
  // 1 for the grid lines, so an untouched flag would fail.
  m_drawer.layer->nShowIsolineValues = 1;
  m_drawer.layer->nShowGridLines = 0;
  ShowResultPanel(25);
  CDlgSettle* p = Shown<CDlgSettle>();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(s_ran.empty());  // opened without drawing
  EXPECT_EQ(m_drawer.layer->nShowGridLines, 1);  // every layer shown ...
  EXPECT_EQ(m_drawer.layer->nShowIsolineValues, 0);
  EXPECT_EQ(m_drawer.layer->nShowPlateElements, 0);  // ... then the block's own flags
  EXPECT_EQ(m_drawer.layer->nShowLegend, 1);
  // 15267 is checked here while still enabled, so that its check can be seen to survive the
  // disabling that 15231 brings.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15230=1 15267=1"));
  EXPECT_EQ(s_ran.back(), L"DrawDispZud");
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15231=1"));
  EXPECT_EQ(s_ran.back(), L"DrawAvgSettle");
  EXPECT_FALSE(Enabled(p, 15267));
  EXPECT_FALSE(Enabled(p, 15256));
  EXPECT_TRUE(Enabled(p, 15203));
  EXPECT_EQ(p->IsDlgButtonChecked(15267), 1u);
  EXPECT_EQ(g_nSettleCloud, 1);
  EXPECT_EQ(g_nSettleContour, 1);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15228=1"));
  EXPECT_TRUE(Enabled(p, 15267));
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15099 15100"));
  // `size() - 2` is unsigned and would wrap with fewer than two entries. The two buttons are
  // pressed in the order written, so 15099's command is the last but one.
  ASSERT_GE(s_ran.size(), 2u);
  EXPECT_EQ(s_ran[s_ran.size() - 2], L"DrawCjCha");
  EXPECT_EQ(s_ran.back(), L"OutputMemberCJTxt");
}

TEST_F(ForcePanels, SlabListClickMovesTheRangeDialogsLimitsToTheNewDrawing) {
  AddResults();
  m_drawer.rangeMax = 30.0;
  m_drawer.rangeMin = 0.0;
  ShowResultPanel(19);
  CDlgSlabNL* p = Shown<CDlgSlabNL>();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15256"));
  ASSERT_NE(g_pContourRangeDlg, nullptr);
  EXPECT_DOUBLE_EQ(g_pContourRangeDlg->m_dUpper, 28.0);  // 30 − 30 / 15
  // The lower limit moves inwards by the same fifteenth of the span: 0 + 30 / 15 = 2.
  EXPECT_DOUBLE_EQ(g_pContourRangeDlg->m_dLower, 2.0);
  EXPECT_EQ(p->m_nLimitMode, 1);
  // The next drawing's range as the drawer leaves it.
  m_drawer.rangeMax = 75.0;
  m_drawer.rangeMin = -15.0;
  const int drawings = m_drawer.fullDrawings;
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15060=活载"));
  EXPECT_EQ(m_drawer.nCurResult, 1);
  EXPECT_EQ(m_drawer.fullDrawings, drawings + 1);
  EXPECT_EQ(m_drawer.bUserContourLimits, 1);  // stored for this drawing
  // The mode falls back from 1 to 0 with the new drawing, although the limits themselves are
  // stored as user limits.
  EXPECT_EQ(p->m_nLimitMode, 0);
  EXPECT_DOUBLE_EQ(g_pContourRangeDlg->m_dActualMax, 75.0);
  EXPECT_DOUBLE_EQ(g_pContourRangeDlg->m_dActualMin, -15.0);
  EXPECT_DOUBLE_EQ(g_pContourRangeDlg->m_dUpper, 69.0);  // 75 − 90 / 15 (two significant digits kept)
  // The span is 75 − (−15) = 90 and its fifteenth is 6, so the lower limit is −15 + 6 = −9.
  EXPECT_DOUBLE_EQ(g_pContourRangeDlg->m_dLower, -9.0);
  // Esc closes the range dialog with the panel.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"ESC"));
  EXPECT_EQ(g_pContourRangeDlg, nullptr);
}

TEST_F(ForcePanels, SlabApplyRedrawsForTheDeadLoadCheckOnlyWithARowSelected) {
  AddResults();
  ShowResultPanel(20);
  CDlgSlabNL* p = Shown<CDlgSlabNL>();
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->GetSelectedListData(), nullptr);  // the current dead case is selected
  const int drawings = m_drawer.fullDrawings;
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15250=1 3"));
  // Apply stores the flag whether or not a row is selected; the selection decides only about the
  // redraw. The second half shows this: the flag returns to 0 while the count stays at `drawings +
  // 1`.
  EXPECT_EQ(m_drawer.bReactionDeadBeforeClosure, 1);
  EXPECT_EQ(m_drawer.fullDrawings, drawings + 1);
  // Combinations listed: no row is current, so a change redraws nothing.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15005=1"));
  EXPECT_EQ(p->GetSelectedListData(), nullptr);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15250=0 3"));
  EXPECT_EQ(m_drawer.bReactionDeadBeforeClosure, 0);
  EXPECT_EQ(m_drawer.fullDrawings, drawings + 1);
}

TEST_F(ForcePanels, ForcePanelApplyIgnoresNegativeDecimalsAndBeamRadiosDoNotRedraw) {
  AddResults();
  ShowResultPanel(21);
  CDlgNeili* p = Shown<CDlgNeili>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->m_nForceKind, 1);
  EXPECT_EQ(p->IsDlgButtonChecked(15004), 1u);
  EXPECT_EQ(m_drawer.nDecimals, 0);
  const int drawings = m_drawer.fullDrawings;
  // A negative count is dropped as a whole: the old decimals stay, no full redraw is requested and
  // nothing is drawn. The valid 2 that follows shows that Apply itself works.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15184=-1 3"));
  EXPECT_EQ(m_drawer.nDecimals, 0);
  EXPECT_EQ(g_bRedrawAll, 0);
  EXPECT_EQ(m_drawer.fullDrawings, drawings);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15184=2 3"));
  EXPECT_EQ(m_drawer.nDecimals, 2);
  EXPECT_EQ(m_drawer.fullDrawings, drawings + 1);
  // Unlike in the envelope panel, the radio sets `nBeamDrawStyle` at once, without Apply. 15187
  // gives style 0 and 15188 style 1, with `bDiliang` and `bFeaBeam` swapping values.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15187=1"));
  EXPECT_EQ(m_drawer.nBeamDrawStyle, 0);
  EXPECT_EQ(m_drawer.printer->bDiliang, 1);
  EXPECT_EQ(m_drawer.printer->bFeaBeam, 0);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15188=1"));
  EXPECT_EQ(m_drawer.nBeamDrawStyle, 1);
  EXPECT_EQ(m_drawer.printer->bDiliang, 0);
  EXPECT_EQ(m_drawer.printer->bFeaBeam, 1);
  // Still the one drawing made by the decimals; neither beam radio added another.
  EXPECT_EQ(m_drawer.fullDrawings, drawings + 1);
  // A click on another row makes it current and draws it; the same row again does not.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15060=活载"));
  EXPECT_EQ(m_drawer.nCurResult, 1);
  EXPECT_EQ(m_drawer.fullDrawings, drawings + 2);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15060=活载"));
  EXPECT_EQ(m_drawer.fullDrawings, drawings + 2);
}

TEST_F(ForcePanels, PunchRadiosRunTheirCommandsAndCloseEndsThePanel) {
  ShowResultPanel(26);
  CDlgPunch* p = Shown<CDlgPunch>();
  ASSERT_NE(p, nullptr);
  const std::pair<const wchar_t*, const wchar_t*> rows[] = {
      {L"15110=1", L"OneColumnPunchTxt"},  // a single-member sheet
      {L"15251=1", L"RaftShearTxt"},
      {L"15226=1", L"DJTJCT_Compress"},    // the last of the group
      {L"15115=1", L"ColumnPunch"},
      {L"15099", L"OutputMemberInfoTxt"},
  };
  for (const auto& [answer, command] : rows) {
    ASSERT_TRUE(ui::ApplyDialogAnswer(p, answer));
    // `back()` on an empty vector is undefined, so a first answer that ran nothing has to stop the
    // test here.
    ASSERT_FALSE(s_ran.empty());
    EXPECT_EQ(s_ran.back(), command) << answer;
  }
  const int aborts = kovcmd::AbortCount();
  const int drawings = m_drawer.fullDrawings;
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15104"));
  // A lower bound only, since further aborts do no harm, whereas the drawing count must grow by
  // exactly one.
  EXPECT_GE(kovcmd::AbortCount(), aborts + 1);
  EXPECT_EQ(m_drawer.fullDrawings, drawings + 1);
  // Closing comes last because it clears the panel and bar globals; `p` must not be used after it.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15087"));
  EXPECT_EQ(g_pResultDlg, nullptr);
  EXPECT_EQ(g_pResultBar, nullptr);
  EXPECT_EQ(g_nResultPanelShown, 0);
}

TEST_F(ForcePanels, OptionPanelReloadsAndLayerFlagsComeBackToTheResultPanel) {
  auto* option = new StandInOptionPanel();  // the host deletes it with the option bar
  g_pToolDlg = option;
  ASSERT_TRUE(option->Create(29902, nullptr));
  struct Row {
    int result;
    int tool;
    int draw;
    int layers;
  };
  const Row rows[] = {
      {25, 3, 0, 1},  // settlement beside the layer options
      {25, 1, 0, 0},  // settlement has nothing for the drawing options
      {18, 1, 1, 0},  // envelope beside the drawing options
      {18, 3, 0, 1},
  };
  for (const Row& r : rows) {
    ShowResultPanel(r.result);
    g_nToolPanelShown = r.tool;
    // Zeroed after the panel is shown and before Apply, so that only reloads caused by Apply are
    // counted.
    option->drawReloads = option->layerReloads = 0;
    auto* panel = dynamic_cast<CResultPanelBase*>(g_pResultDlg);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(ui::ApplyDialogAnswer(panel, L"3"));
    EXPECT_EQ(option->drawReloads, r.draw) << r.result << " " << r.tool;
    EXPECT_EQ(option->layerReloads, r.layers) << r.result << " " << r.tool;
  }
  // The loop left the envelope panel open, so the settlement panel is shown again before the flags
  // are set. Showing it writes layer flags itself and would overwrite values set earlier.
  ShowResultPanel(25);
  m_drawer.layer->nShowPlateElements = 1;
  m_drawer.layer->nShowIsolines = 0;
  m_drawer.layer->nShowIsolineValues = 1;
  m_drawer.layer->nShowCloud = 1;
  // Carries the layer flags into the check boxes. Isolines are the only one off, so a box tied to
  // the isoline flag by mistake, or the reverse, shows up below.
  SyncResultPanelFromOptions();
  for (const auto& [id, checked] : {std::pair{15018, 1u}, {15201, 0u}, {15203, 1u}, {15267, 1u}})
    EXPECT_EQ(g_pResultDlg->IsDlgButtonChecked(id), checked) << id;
}

TEST_F(ForcePanels, PlateEnvelopeCommandsTakeTheEnvelopeSwitches) {
  struct Row {
    void (*command)();
    int kind;
    int isoline, cloud, contour;
  };
  // Each row mixes the switches differently, and the last has all three off, so a command that
  // kept its preset's isolines would fail there.
  const Row rows[] = {
      {Cmd_DrawSlabMxZBL, 409, 1, 0, 1},
      {Cmd_DrawSlabMyFBL, 412, 0, 1, 1},
      {Cmd_DrawSlabQyBL, 414, 0, 0, 0},
  };
  for (const Row& r : rows) {
    g_nEnvIsoline = r.isoline;
    g_nEnvCloud = r.cloud;
    g_nEnvContour = r.contour;
    // Called directly rather than by name, so the real command runs and not the recorder
    // registered in `SetUp`. The switches must be set before this call.
    r.command();
    EXPECT_EQ(m_drawer.printer->nDrawKind, r.kind);
    EXPECT_EQ(m_drawer.printer->bIsoline, r.isoline) << r.kind;  // the preset's isolines give way
    EXPECT_EQ(m_drawer.printer->bCloud, r.cloud) << r.kind;
    EXPECT_EQ(m_drawer.printer->bIsolineValue, r.contour) << r.kind;
  }
}

TEST_F(ForcePanels, DisplacementIsolinesTakeTheSettlementSwitchesAndAQuasiPermanentCombination) {
  AddResults();
  // The combination has number 4 but is the first entry of its array. The 4 expected in
  // `nCurResult` at the end is thus the result's number, not its index 0.
  m_model.m_aCombResult.Add(NewResult(4, 1, 3, L"准永久组合"));
  g_nSettleIsoline = 0;
  g_nSettleCloud = 1;
  g_nSettleContour = 1;
  Cmd_DrawDispZud();
  EXPECT_EQ(m_drawer.printer->nDrawKind, 502);
  EXPECT_EQ(m_drawer.printer->bIsoline, 0);
  EXPECT_EQ(m_drawer.printer->bCloud, 1);
  EXPECT_EQ(m_drawer.printer->bIsolineValue, 1);
  EXPECT_EQ(m_drawer.nCurResultKind, 1);  // the dead case gave way to the quasi-permanent combination
  EXPECT_EQ(m_drawer.nCurResult, 4);
}

}  // namespace
