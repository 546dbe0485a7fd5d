// The load-case, reaction and bearing-capacity panels, shown by the panel host and driven as a user would.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "session/AnalysisStatus.h"
#include "shell/BearingPanels.h"
#include "drawing/CBasePrinter.h"
#include "shell/LoadCasePanels.h"
#include "shell/ResultPanels.h"
#include "ui/DialogDriver.h"
#include "winapi/Headless.h"

namespace {

// Names of the drawing commands the panels run, replaced here by recorders. A name's position is
// the template argument of its recorder, so both always come from the same index and the order of
// the list is free.
const wchar_t* const kStandInCommands[] = {
    L"DrawTargetN_max",    L"DrawTargetN_min",    L"DrawTargetMx_max",   L"DrawTargetMx_min",  L"DrawTargetMy_max",
    L"DrawTargetMy_min",   L"DrawTargetMaxSoilR", L"DrawTargetMinSoilR", L"DrawTargetMaxPileR", L"DrawTargetMinPileR",
    L"DrawSoilCap",        L"DrawSoilCapE",       L"DrawSoilCapMin",     L"DrawPileCapV",       L"DrawPileCapVE",
    L"DrawPileCapH",       L"DrawPileCapT",       L"DrawPileCapGD1",     L"DrawPileCapGD2",     L"DrawPileCapGD3",
    L"CalcuLoad"};
// Kept at file scope because the registered commands are plain functions without arguments and
// have nowhere else to leave their record.
std::vector<std::wstring> s_lbRan;

// One instantiation per command: the index is compiled in, since a plain function pointer cannot
// carry the name it was registered under.
template <std::size_t N>
void RecordStandIn() {
  s_lbRan.emplace_back(kStandInCommands[N]);
}

// Expands the index sequence into one AddCommand call per name, pairing each name with the
// recorder of the same index.
template <std::size_t... I>
void RegisterBearingStandIns(std::index_sequence<I...>) {
  (CommandFunc::AddCommand(L"ZoroZari", kStandInCommands[I], &RecordStandIn<I>, 0), ...);
}

// Builds a result on the heap for one of the model's result arrays, which TearDown empties. The
// tests use set 0 for single load cases and set 1 for combinations; number is the position within
// its own array.
CResult* NewBearingResult(int number, int set, int type, const wchar_t* name) {
  auto* r = new CResult();
  r->nNumber = number;
  r->nSet = set;
  r->nType = type;
  r->strName = name;
  return r;
}

class LoadBearingPanels : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before the registration on the next line, which it would otherwise wipe out.
    kovcmd::ResetFramework();
    RegisterBearingStandIns(std::make_index_sequence<std::size(kStandInCommands)>());
    s_lbRan.clear();
    headless::ClearAnswers();
    m_savedDrawer = g_pDrawer;
    m_savedModel = g_pCurModel;
    g_pDrawer = &m_drawer;
    g_pCurModel = &m_model;
    ResetResultPanels();
    g_bRedrawAll = 0;
    VezaSetBuildingCodeType(0);
  }
  void TearDown() override {
    // Done while the globals still point at the fixture's model and drawer, before the results are
    // removed and the old pointers restored.
    ResetResultPanels();
    VezaSetBuildingCodeType(0);
    // The wind test installs a sink that refers to a local vector, so it must be detached before
    // anything else logs.
    headless::SetLogSink({});
    m_model.m_aCaseResult.DeepRemoveAll();
    m_model.m_aCombResult.DeepRemoveAll();
    g_pDrawer = m_savedDrawer;
    g_pCurModel = m_savedModel;
    g_bRedrawAll = 0;
    kovcmd::ResetFramework();
  }
  // Dead, dead without self weight (113), live, low-water buoyancy (111); one basic combination
  // 1.2 dead + 1.4 live and one standard combination. The live case is current.
  void AddResults() {
    m_model.m_aCaseResult.Add(NewBearingResult(0, 0, 101, L"恒载"));
    m_model.m_aCaseResult.Add(NewBearingResult(1, 0, 113, L"恒载(无自重)"));
    m_model.m_aCaseResult.Add(NewBearingResult(2, 0, 102, L"活载"));
    m_model.m_aCaseResult.Add(NewBearingResult(3, 0, 111, L"低水位浮力"));
    auto* basic = new CLoadComb();
    basic->nIndex = 0;
    basic->nType = 1;
    // Coefficients and load types are parallel arrays: each Add to one needs its partner in the
    // other, here 1.2 with 101 and 1.4 with 102.
    basic->arrCoff.Add(1.2);
    basic->arrLoadType.Add(101);
    basic->arrCoff.Add(1.4);
    basic->arrLoadType.Add(102);
    m_model.m_aLoadComb.Add(basic);
    auto* standard = new CLoadComb();
    standard->nIndex = 1;
    standard->nType = 2;
    m_model.m_aLoadComb.Add(standard);
    m_model.m_aCombResult.Add(NewBearingResult(0, 1, 1, L"basic"));
    m_model.m_aCombResult.Add(NewBearingResult(1, 1, 2, L"standard"));
    m_model.m_pCalPara->nLoadKindFlags = 0xFF;
    // Position in the case array, counting the entry of type 113. A panel that hides that entry
    // shows the live case one row higher.
    m_drawer.nCurResult = 2;
    m_drawer.nCurResultKind = 0;
  }
  // First-column texts of list 15060 in display order; the panels share this control id, so one
  // helper serves them all.
  static std::vector<std::wstring> Rows(CWnd* panel) {
    auto* list = static_cast<CListCtrl*>(panel->GetDlgItem(15060));
    std::vector<std::wstring> rows;
    for (int i = 0; i < list->GetItemCount(); ++i) rows.emplace_back(list->GetItemText(i, 0).GetString());
    return rows;
  }
  // Returns -1 when nothing is selected, otherwise the first selected row.
  static int SelectedRow(CWnd* panel) {
    auto* list = static_cast<CListCtrl*>(panel->GetDlgItem(15060));
    POSITION pos = list->GetFirstSelectedItemPosition();
    return pos == nullptr ? -1 : list->GetNextSelectedItem(pos);
  }
  static bool Enabled(CWnd* panel, int id) { return panel->GetDlgItem(id)->IsWindowEnabled() != FALSE; }

  CZiziRedave m_drawer;
  CBaseModel m_model;
  CZiziRedave* m_savedDrawer = nullptr;
  CBaseModel* m_savedModel = nullptr;
};

TEST_F(LoadBearingPanels, LoadPanelListsTheCasesOfEachSetAndKeepsTheCurrentRowPastTheSkippedCase) {
  AddResults();
  ShowResultPanel(7);
  auto* p = dynamic_cast<CDlgLoadCase*>(g_pResultDlg);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->m_nLineLoadTotal, 1);
  EXPECT_EQ(p->m_nLoadByNode, 0);
  // The dead case without self weight is left out; the live case stays the selected row.
  EXPECT_EQ(Rows(p), (std::vector<std::wstring>{L"恒载", L"活载", L"低水位浮力"}));
  // Result 2 sits in row 1 because the entry of type 113 is skipped. Using the row number as the
  // result index would pick the wrong case.
  EXPECT_EQ(SelectedRow(p), 1);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15005=1"));
  const std::vector<std::wstring> basic = Rows(p);
  ASSERT_EQ(basic.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(basic[0].rfind(L"(1)", 0), 0u) << basic[0];
  EXPECT_NE(basic[0].find(L"1.4"), std::wstring::npos) << basic[0];
  EXPECT_FALSE(Enabled(p, 15224));  // the case-only checks are off for combinations
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15007=1"));
  EXPECT_EQ(Rows(p).size(), 1u);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15292=1"));
  EXPECT_EQ(Rows(p), (std::vector<std::wstring>{L"N_max", L"N_min", L"Mx_max", L"Mx_min", L"My_max", L"My_min"}));
  EXPECT_TRUE(s_lbRan.empty());  // the radios only refill the list
  // The additional-load panel keeps the case radio only.
  ShowResultPanel(8);
  // Panel 8 uses the same class as panel 7, told apart by the two flags, which are the other way
  // round here.
  auto* q = dynamic_cast<CDlgLoadCase*>(g_pResultDlg);
  ASSERT_NE(q, nullptr);
  for (int id : {15005, 15007, 15009, 15292, 15293, 15330, 15331}) EXPECT_FALSE(Enabled(q, id)) << id;
  EXPECT_TRUE(Enabled(q, 15004));
  EXPECT_EQ(q->m_nLineLoadTotal, 0);
  EXPECT_EQ(q->m_nLoadByNode, 1);
}

TEST_F(LoadBearingPanels, LoadPanelRowDrawsItsCaseAndTargetRowsRunTheirCommands) {
  AddResults();
  ShowResultPanel(7);
  auto* p = dynamic_cast<CDlgLoadCase*>(g_pResultDlg);
  ASSERT_NE(p, nullptr);
  // Rows are picked by their text, and the choice acts at once, without an Apply.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15060=恒载"));
  EXPECT_EQ(m_drawer.nCurResult, 0);
  EXPECT_EQ(m_drawer.nCurResultKind, 0);
  EXPECT_EQ(m_drawer.printer->nDrawKind, 201);
  EXPECT_EQ(m_drawer.bLineLoadAsForce, 1);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15060=低水位浮力"));
  // Low-water buoyancy has a drawing kind of its own, 234, where the dead load gave 201.
  EXPECT_EQ(m_drawer.printer->nDrawKind, 234);
  // A target combination row runs its drawing over the chosen combination set.
  struct Row {
    const wchar_t* answer;
    const wchar_t* command;
    int targetKind;
  };
  // The radio decides the combination set: 15292 gives target kind 1 and 15293 gives 2. The third
  // row goes back to 15292 to show that the kind follows each change.
  const Row rows[] = {{L"15292=1 15060=N_min", L"DrawTargetN_min", 1},
                      {L"15293=1 15060=My_max", L"DrawTargetMy_max", 2},
                      {L"15292=1 15060=Mx_min", L"DrawTargetMx_min", 1}};
  for (const Row& r : rows) {
    ASSERT_TRUE(ui::ApplyDialogAnswer(p, r.answer));
    // Guards the next line, as back() on an empty vector is undefined.
    ASSERT_FALSE(s_lbRan.empty()) << r.answer;
    EXPECT_EQ(s_lbRan.back(), r.command);
    EXPECT_EQ(m_drawer.targetCombKind, r.targetKind);
  }
  // Decimal places changed to -1 alone: nothing drawn.
  const std::size_t runs = s_lbRan.size();
  const int drawings = m_drawer.fullDrawings;
  // Sets the field and then presses button 3, which applies the settings.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15184=-1 3"));
  EXPECT_EQ(s_lbRan.size(), runs);
  EXPECT_EQ(m_drawer.fullDrawings, drawings);
  // A switch changed: the selected target drawn again with the switch.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15225=1 3"));
  // Exactly one more run: Apply repeats the selected target row once, now that a drawing switch
  // has changed.
  EXPECT_EQ(s_lbRan.size(), runs + 1);
  EXPECT_EQ(m_drawer.momentByHeightDiff, 1);
}

// Panel kinds 13, 14 and 15 share one class with modes 0, 1 and 2. The target list depends on the
// mode, and the last mode has no targets, so its list must be empty instead of keeping rows from
// another choice.
TEST_F(LoadBearingPanels, ReactionPanelTargetsFollowTheModeAndARowSelectsItsCase) {
  AddResults();
  const struct {
    int kind;
    std::vector<std::wstring> targets;
    bool side;
  } modes[] = {{13, {L"Pmax", L"Pmin"}, true}, {14, {L"Qmax", L"Qmin"}, false}, {15, {}, false}};
  for (const auto& m : modes) {
    ShowResultPanel(m.kind);
    auto* p = dynamic_cast<CDlgFanli*>(g_pResultDlg);
    ASSERT_NE(p, nullptr) << m.kind;
    EXPECT_EQ(p->m_nMode, m.kind - 13);
    EXPECT_EQ(Enabled(p, 15018), m.side) << m.kind;
    EXPECT_EQ(Enabled(p, 15267), m.side) << m.kind;
    EXPECT_EQ(Enabled(p, 15201), m.kind != 15) << m.kind;
    ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15293=1"));
    EXPECT_EQ(Rows(p), m.targets) << m.kind;
  }
  ShowResultPanel(13);
  // Fetched again, because the loop ended on kind 15 and its pointers belonged to earlier panels.
  auto* p = dynamic_cast<CDlgFanli*>(g_pResultDlg);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15293=1 15060=Pmin"));
  EXPECT_EQ(s_lbRan.back(), L"DrawTargetMinSoilR");
  EXPECT_EQ(m_drawer.targetCombKind, 2);
  // The parts of an answer are applied from left to right: the radio first refills the list with
  // cases, and only then can the row be found.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15004=1 15060=恒载"));
  EXPECT_EQ(m_drawer.nCurResult, 0);
  EXPECT_EQ(m_drawer.printer->nDrawKind, 301);
  // The type 113 entry stays visible here, unlike in the load panel.
  EXPECT_EQ(Rows(p).size(), 4u);  // the reaction panel lists every case
}

TEST_F(LoadBearingPanels, BearingPanelClassFollowsTheBuildingCodeSetting) {
  const struct {
    int code;
    int checks;
    bool chinese;
  } rows[] = {{0, 10, true}, {1, 7, false}, {2, 7, false}, {5, 10, true}};
  for (const auto& r : rows) {
    VezaSetBuildingCodeType(r.code);
    // Goes through panel 0 first, so that panel 16 is opened anew under the code just set and not
    // merely shown again.
    ShowResultPanel(0);
    ShowResultPanel(16);
    auto* p = dynamic_cast<CDlgDijiCapBase*>(g_pResultDlg);
    ASSERT_NE(p, nullptr) << r.code;
    EXPECT_EQ(p->m_nChecks, r.checks) << r.code;
    EXPECT_EQ(dynamic_cast<CDlgDijiCap*>(p) != nullptr, r.chinese) << r.code;
    // Codes 1 and 2 both have 7 checks, so the count cannot separate them; the class and the
    // dialog template do. Code 5 falls back to the same panel as code 0.
    EXPECT_EQ(dynamic_cast<CDlgDijiCapUS*>(p) != nullptr, r.code == 2) << r.code;
    EXPECT_EQ(p->m_nIDTemplate, r.code == 2 ? 16058u : r.code == 1 ? 16059u : 16018u) << r.code;
    EXPECT_FALSE(Enabled(p, 15256));  // "Set limit" starts disabled
    EXPECT_TRUE(s_lbRan.empty());     // opening draws nothing
  }
}

TEST_F(LoadBearingPanels, VerticalPileCaptionShowsTheImportanceFactorOnlyWhenItIsNotOne) {
  // 1.0 + 1e-7 must count as one: the factor is compared with a tolerance, so rounding noise does
  // not change the caption. 1.1 is clearly different and brings r0 into the formula.
  const std::pair<double, bool> rows[] = {{1.1, true}, {1.0 + 1e-7, false}, {1.0, false}};
  for (const auto& [gamma0, marked] : rows) {
    m_model.m_pCalPara->dPileImportant = gamma0;
    ShowResultPanel(0);
    ShowResultPanel(16);
    CString caption;
    g_pResultDlg->GetDlgItemText(15115, caption);
    EXPECT_EQ(std::wstring(caption.GetString()).find(L"r0*Nk<=R,r0*Nkmax<=1.2R") != std::wstring::npos, marked)
        << gamma0;
  }
}

// The wind check 15120 leaves control 15202 as the check before it did. It stays disabled after
// 15117, but is enabled after the soil check 15142, so the same radio is pressed twice with a
// different check in front.
TEST_F(LoadBearingPanels, WindRadioKeepsTheOptionsOfThePreviousCheckAndApplyRedrawsOnlyWhenNeeded) {
  ShowResultPanel(16);
  auto* p = dynamic_cast<CDlgDijiCap*>(g_pResultDlg);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15117=1"));
  EXPECT_EQ(s_lbRan.back(), L"DrawPileCapH");
  EXPECT_FALSE(Enabled(p, 15202));
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15120=1"));
  EXPECT_EQ(s_lbRan.back(), L"DrawPileCapGD2");
  EXPECT_FALSE(Enabled(p, 15202));
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15142=1"));
  EXPECT_EQ(s_lbRan.back(), L"DrawSoilCapE");
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15120=1"));
  EXPECT_TRUE(Enabled(p, 15202));
  // Back on a soil check: isolines published for the capacity presets, Apply with new decimals redraws.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15141=1 15201=1"));
  EXPECT_TRUE(Enabled(p, 15256));
  // Taken after the radios have drawn, so the next check counts only what Apply triggers.
  std::size_t runs = s_lbRan.size();
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15184=2 3"));
  // New decimals alter the printed numbers, so the current check, 15141, is drawn again, and only
  // once.
  ASSERT_EQ(s_lbRan.size(), runs + 1);
  EXPECT_EQ(s_lbRan.back(), L"DrawSoilCap");
  EXPECT_EQ(m_drawer.nDecimals, 2);
  EXPECT_EQ(g_nCapIsoline, 1);
  EXPECT_EQ(g_nCapIsolineValue, 1);
  // Only "Value" changed: the layers switch, nothing is drawn.
  runs = s_lbRan.size();
  // Hiding values needs no new drawing, just a layer switch, so the run count must stay the same
  // while the layer flag drops to 0.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15202=0 3"));
  EXPECT_EQ(s_lbRan.size(), runs);
  EXPECT_EQ(m_drawer.layer->nShowValues1, 0);
}

TEST_F(LoadBearingPanels, EditionPanelsWriteTheirOwnContourSets) {
  // A global that SetUp does not reset. The previous test leaves it at 1 when both run in one
  // process, which would spoil the check that it stays 0.
  g_nCapIsoline = 0;
  for (int code : {1, 2}) {
    VezaSetBuildingCodeType(code);
    ShowResultPanel(0);
    ShowResultPanel(16);
    // The isoline box is ticked before the check is chosen, so the choice is made with isolines
    // on.
    ASSERT_TRUE(ui::ApplyDialogAnswer(g_pResultDlg, L"15201=1 15142=1"));
  }
  EXPECT_EQ(g_nCapIsolineEU, 1);
  EXPECT_EQ(g_nCapIsolineUS, 1);
  EXPECT_EQ(g_nCapIsoline, 0);  // the presets' set stays the Chinese panel's
  EXPECT_EQ(m_drawer.layer->nShowIsolines, 1);
}

TEST_F(LoadBearingPanels, WindChecksAreRefusedWithoutAWindCase) {
  std::vector<std::wstring> log;
  // Installed before the command runs, since the refusal is observed through the log.
  headless::SetLogSink([&log](const std::wstring& line) { log.push_back(line); });
  m_model.m_aCaseResult.Add(NewBearingResult(0, 0, 101, L"恒载"));
  const int kind = m_drawer.printer->nDrawKind;
  Cmd_DrawPileCapGD2();
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.back().find(L"本工程无风工况!"), std::wstring::npos);
  // The refusal has to come before the drawing kind is touched, so the view keeps describing what
  // is on screen.
  EXPECT_EQ(m_drawer.printer->nDrawKind, kind);
  // A single case of type 103 is enough for the same call to go through and set kind 313.
  m_model.m_aCaseResult.Add(NewBearingResult(1, 0, 103, L"X风"));
  Cmd_DrawPileCapGD2();
  EXPECT_EQ(m_drawer.printer->nDrawKind, 313);
}

}  // namespace
