// The attribute panels and the slab groups panel, shown by the panel host and driven as a user would.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "drawing/CZiziRedave.h"
#include "shell/AttributeEdit.h"
#include "fea/CFeaPlate.h"
#include "shell/PlateLoadEdit.h"
#include "shell/PlateThickEdit.h"
#include "shell/RfGradeEdit.h"
#include "model/CRfGradeDef.h"
#include "shell/SlabGroupEdit.h"
#include "shell/SoilGEdit.h"
#include "framework/CommandFunc.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CPlateLoadDef.h"
#include "model/CPlateThickDef.h"
#include "model/CSlabGroup.h"
#include "shell/AttributePanels.h"
#include "shell/ResultPanels.h"
#include "shell/SlabGroupPanel.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "platform/winapi/TempDir.h"
#include "ui/DialogDriver.h"
#include "winapi/Headless.h"

namespace {

// Stand-ins of the attribute views the panels run by name; each run is recorded.
const wchar_t* const kAttributeViews[] = {
    L"DrawRaftDeadLoad",  L"DrawPlateLiveLoad",       L"DrawFsbPlateWaterLoad", L"DrawPlateRenfangLoad",
    L"FeaPlateThickText", L"FeaPlateThickHatch",      L"FsbFeaPlateThickHatch", L"DrawSoilK",
    L"DrawSoilKCJ",       L"DrawRaftSoilK",           L"DrawPileK",             L"DrawPileKCJ",
    L"DrawSoilGByElem",   L"DrawFeaPlateRebarAngle",  L"DrawFsbRoomRebarAngle"};
std::vector<std::wstring> s_viewsRun;

template <std::size_t N>
void RecordView() {
  s_viewsRun.emplace_back(kAttributeViews[N]);
}

template <std::size_t... I>
void RegisterViewStandIns(std::index_sequence<I...>) {
  (CommandFunc::AddCommand(L"ZoroZari", kAttributeViews[I], &RecordView<I>, 0), ...);
}

std::wstring Cell(CWnd* panel, int row, int column) {
  auto* list = static_cast<CListCtrl*>(panel->GetDlgItem(CAttributePanel::kList));
  return std::wstring(list->GetItemText(row, column).GetString());
}

int Rows(CWnd* panel) { return static_cast<CListCtrl*>(panel->GetDlgItem(CAttributePanel::kList))->GetItemCount(); }

class AttributePanels : public ::testing::Test {
 protected:
  void SetUp() override {
    kovcmd::ResetFramework();
    RegisterViewStandIns(std::make_index_sequence<std::size(kAttributeViews)>());
    s_viewsRun.clear();
    headless::ClearAnswers();
    m_savedDrawer = g_pDrawer;
    m_savedModel = g_pCurModel;
    g_pDrawer = &m_drawer;
    g_pCurModel = &m_model;
    ResetResultPanels();
  }
  void TearDown() override {
    ResetResultPanels();
    g_pCurPlateLoadDef = nullptr;
    g_pCurPlateThickDef = nullptr;
    g_pCurRfGradeDef = nullptr;
    g_pCurSlabGroup = nullptr;
    g_pCurSoilKDef = nullptr;
    g_pCurPileKDef = nullptr;
    g_pCurSoilGDef = nullptr;
    g_pDrawer = m_savedDrawer;
    g_pCurModel = m_savedModel;
    headless::ClearAnswers();
    kovcmd::ResetFramework();
  }
  template <class Panel>
  Panel* Open(int kind) {
    ShowResultPanel(kind);
    return dynamic_cast<Panel*>(g_pResultDlg);
  }
  void AddGroup(int id, const wchar_t* name) {
    auto* g = new CSlabGroup();
    g->nId = id;
    g->strName = name;
    m_model.m_mapSlabGroup.SetAt(id, g);
  }

  CZiziRedave m_drawer;
  CBaseModel m_model;
  CZiziRedave* m_savedDrawer = nullptr;
  CBaseModel* m_savedModel = nullptr;
};

TEST_F(AttributePanels, PlateLoadIdsReuseTheFreedNumberAndTheListShowsOneKind) {
  auto* p = Open<CDlgFeaPlateLoad>(11);
  ASSERT_NE(p, nullptr);
  for (const wchar_t* v : {L"10", L"20", L"30"}) ASSERT_TRUE(ui::ApplyDialogAnswer(p, std::wstring(L"15194=") + v + L" 15069"));
  ASSERT_EQ(m_model.m_mapPlateLoadDef.GetCount(), 3);
  ASSERT_EQ(Rows(p), 3);
  EXPECT_EQ(g_pCurPlateLoadDef->nId, 2);
  // Delete id 1 (row 2), then Add: the freed id 1 comes back.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15067=#1 15073"));
  EXPECT_EQ(g_pCurPlateLoadDef, nullptr);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15194=40 15069"));
  ASSERT_NE(g_pCurPlateLoadDef, nullptr);
  EXPECT_EQ(g_pCurPlateLoadDef->nId, 1);
  EXPECT_DOUBLE_EQ(g_pCurPlateLoadDef->dValue, 40.0);
  EXPECT_EQ(Cell(p, 0, 0), L"1");
  EXPECT_EQ(Cell(p, 1, 1), L"40.0");
  EXPECT_EQ(Cell(p, 2, 2), L"恒载");
  // A kind without definitions: empty list, no current definition, its drawing command runs.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15152=1 15196=1"));
  EXPECT_EQ(Rows(p), 0);
  EXPECT_EQ(g_pCurPlateLoadDef, nullptr);
  ASSERT_FALSE(s_viewsRun.empty());
  EXPECT_EQ(s_viewsRun.back(), L"DrawPlateLiveLoad");
  // Add makes the definition in the radio's kind, shown with its half-width list text.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15153=1 15194=-5 15069"));
  EXPECT_EQ(g_pCurPlateLoadDef->nKind, 3);
  EXPECT_EQ(g_pCurPlateLoadDef->nId, 3);
  EXPECT_EQ(Cell(p, 0, 2), L"水浮力(高)");
  EXPECT_EQ(p->m_nShownKind, 3);
}

TEST_F(AttributePanels, ThicknessOffersTheColourAfterTheLargestUserIdAndAddsTheNextId) {
  for (int id : {1, 2, 7, 10001}) {
    auto* d = new CPlateThickDef();
    d->m_nID = id;
    d->m_dThick = 100.0 * id;
    m_model.m_mapPlateThickDef.SetAt(id, d);
  }
  auto* p = Open<CDlgFeaPlateThick>(4);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->m_nColor, static_cast<int>(RGB(0, 0, 255)));  // (7 + 1) mod 6 = 2
  EXPECT_EQ(Rows(p), 4);                                     // automatic definitions listed too
  EXPECT_EQ(g_pCurPlateThickDef->m_nID, 1);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15204=800 15069"));
  ASSERT_NE(g_pCurPlateThickDef, nullptr);
  EXPECT_EQ(g_pCurPlateThickDef->m_nID, 8);
  EXPECT_DOUBLE_EQ(g_pCurPlateThickDef->m_dThick, 800.0);
  EXPECT_EQ(g_pCurPlateThickDef->m_nColor, RGB(0, 0, 255));
  EXPECT_EQ(p->m_list.CellColor(3, 2), static_cast<int>(RGB(0, 0, 255)));  // row of id 8, before 10001
  // The hatch radio switches the view and runs the basic model's hatch command.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15190=1"));
  ASSERT_FALSE(s_viewsRun.empty());
  EXPECT_EQ(s_viewsRun.back(), L"FeaPlateThickHatch");
  EXPECT_EQ(m_drawer.layer->nShowPlateFill, 1);
  EXPECT_EQ(m_drawer.layer->nShowValues1, 0);
}

TEST_F(AttributePanels, PlateLoadDoubleClickPicksAndTheCancelledLoopClosesThePanel) {
  auto* p = Open<CDlgFeaPlateLoad>(11);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15194=7.5 15069 15067=#0"));
  LRESULT result = 0;
  p->OnListDblClk(nullptr, &result);  // no pick answer: the loop ends at once
  EXPECT_EQ(g_pResultDlg, nullptr);
  EXPECT_EQ(g_nResultPanelShown, 0);
  ASSERT_NE(g_pCurPlateLoadDef, nullptr);
  EXPECT_DOUBLE_EQ(g_pCurPlateLoadDef->dValue, 7.5);
  EXPECT_EQ(g_pCurPlateLoadDef->nUsed, 0);  // nothing picked
}

TEST_F(AttributePanels, GradePanelOpensOnTheDefaultGradeAndSetsLoadsOfTheTickedGrades) {
  TempDir project;
  SetProjectPath(project.win().c_str());
  m_model.m_pCalPara->rfdj = 3;
  m_model.InitRfGradeDefs();
  auto* plate = new CFeaPlate();
  plate->m_nRfGrade = 3;
  auto* other = new CFeaPlate();
  other->m_nRfGrade = 1;
  m_model.m_aFeaPlate.Add(plate);
  m_model.m_aFeaPlate.Add(other);
  auto* p = Open<CDlgRfGrade>(5);
  ASSERT_NE(p, nullptr);
  ASSERT_NE(g_pCurRfGradeDef, nullptr);
  EXPECT_EQ(g_pCurRfGradeDef->m_nGrade, 3);
  EXPECT_EQ(p->m_nColor, static_cast<int>(RGB(255, 128, 0)));
  EXPECT_EQ(p->m_nGrade, 3);
  // Grade 3 ticked with 60 kPa, grade 1 unticked: only the grade-3 plate takes a load.
  other->m_dRfLoad = 5.0;
  headless::PushAnswer(headless::Kind::Dialog, L"15121=1 15195=60 15119=0 15193=99 IDOK");
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15301"));
  EXPECT_DOUBLE_EQ(plate->m_dRfLoad, 60.0);
  EXPECT_DOUBLE_EQ(other->m_dRfLoad, 5.0);
  headless::PushAnswer(headless::Kind::Dialog, L"15121=1 15195=80 IDCANCEL");
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15301"));
  EXPECT_DOUBLE_EQ(plate->m_dRfLoad, 60.0);
  SetProjectPath(L"");
}

TEST_F(AttributePanels, RebarAngleOpensAtZeroMeasuresALineAndRunsTheViewOfItsRadios) {
  m_drawer.rebarAngle = 12.0;
  auto* p = Open<CDlgRebarAngle>(6);
  ASSERT_NE(p, nullptr);
  EXPECT_DOUBLE_EQ(m_drawer.rebarAngle, 0.0);
  headless::PushAnswer(headless::Kind::Pick, L"0,0;1000,986.18");  // tan 44.6 degrees
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15302"));
  EXPECT_DOUBLE_EQ(p->m_dAngle, 45.0);
  EXPECT_DOUBLE_EQ(m_drawer.rebarAngle, 45.0);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15302"));  // cancelled: the angle stays
  EXPECT_DOUBLE_EQ(m_drawer.rebarAngle, 45.0);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15188=1 15198=1"));
  ASSERT_FALSE(s_viewsRun.empty());
  EXPECT_EQ(s_viewsRun.back(), L"DrawFsbRoomRebarAngle");
}

TEST(RebarAnglePanel, MeasuredDirectionRoundsHalvesAwayFromZero) {
  const struct {
    double degrees, expected;
  } cases[] = {{44.5, 45.0}, {44.4, 44.0}, {-44.5, -45.0}, {-44.4, -44.0}, {0.0, 0.0}, {179.6, 180.0}};
  for (const auto& c : cases) {
    const double r = c.degrees * 3.14159265358979323846 / 180.0;
    EXPECT_DOUBLE_EQ(CDlgRebarAngle::RoundedDirection(std::cos(r), std::sin(r)), c.expected) << c.degrees;
  }
}

TEST_F(AttributePanels, PileStiffnessListHidesDefinitionsFromAThousandAndNumbersById) {
  const std::pair<int, double> defs[] = {{0, 1000.0}, {3, 2000.0}, {1000, 9000.0}, {1002, 9500.0}};
  for (const auto& [id, kc] : defs) {
    auto* d = new CPileKDef();
    d->m_nId = id;
    d->m_dKc = kc;
    m_model.m_mapPileKDef.SetAt(id, d);
  }
  auto* p = Open<CDlgPileK>(10);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(Rows(p), 2);
  EXPECT_EQ(Cell(p, 0, 0), L"1");
  EXPECT_EQ(Cell(p, 1, 0), L"4");  // id 3: the gap shows
  EXPECT_EQ(Cell(p, 1, 1), L"2000");
  // The settlement model disables editing and runs its view once; the active radio runs nothing.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15188=1"));
  ASSERT_EQ(s_viewsRun.size(), 1u);
  EXPECT_EQ(s_viewsRun.back(), L"DrawPileKCJ");
  EXPECT_FALSE(p->GetDlgItem(15069)->IsWindowEnabled());
  p->OnSettleModel();
  EXPECT_EQ(s_viewsRun.size(), 1u);
}

TEST_F(AttributePanels, PileDefinitionDialogWritesTheThousandDefinitionAndTheTickedReferences) {
  auto* def = new CPileDef();
  def->B = 600;
  m_model.m_aPileDef.Add(def);
  auto* pile = new CPile();
  pile->m_nDef = 0;
  pile->m_nKhDef = 7;
  m_model.m_aPile.Add(pile);
  auto* p = Open<CDlgPileK>(10);
  ASSERT_NE(p, nullptr);
  // The headless dialog cannot type into cells: its OK reads the cells as filled (zeros), ticked row 0.
  headless::PushAnswer(headless::Kind::Dialog, L"15067=check:#0 IDOK");
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15303"));
  CPileKDef* made = nullptr;
  ASSERT_TRUE(m_model.m_mapPileKDef.Lookup(1000, made));
  EXPECT_EQ(pile->m_nKcDef, 1000);
  EXPECT_EQ(pile->m_nKtDef, 1000);
  EXPECT_EQ(pile->m_nKhDef, 7);  // bending not ticked by default
  EXPECT_EQ(Rows(p), 0);
}

TEST_F(AttributePanels, StiffnessCellsAreTypedInPlaceAndOkWritesTheTickedRow) {
  for (int b : {600, 800}) {
    auto* def = new CPileDef();
    def->B = b;
    m_model.m_aPileDef.Add(def);
  }
  auto* pile = new CPile();
  pile->m_nDef = 1;
  m_model.m_aPile.Add(pile);
  CDlgPileKByDef dlg;
  ASSERT_TRUE(dlg.Create(CDlgPileKByDef::kTemplate, nullptr));
  ASSERT_EQ(dlg.m_list.GetItemCount(), 2);
  EXPECT_EQ(std::wstring(dlg.m_list.GetItemText(1, 2).GetString()), L"800");
  EXPECT_FALSE(dlg.m_list.EditCell(1, 1));  // only the stiffness columns
  EXPECT_EQ(dlg.m_list.Editor(), nullptr);
  ASSERT_TRUE(dlg.m_list.EditCell(1, 3));
  ASSERT_NE(dlg.m_list.Editor(), nullptr);
  dlg.m_list.Editor()->SetWindowText(L"250000");
  dlg.m_list.SendMessage(WM_COMMAND, MAKEWPARAM(V_Cls_ListCtrl_DlgPileKByDef::kEditId, EN_KILLFOCUS), 0);
  EXPECT_EQ(dlg.m_list.Editor(), nullptr);
  EXPECT_EQ(std::wstring(dlg.m_list.GetItemText(1, 3).GetString()), L"250000");
  ASSERT_TRUE(dlg.m_list.EditCell(1, 4));
  dlg.m_list.Editor()->SetWindowText(L"abc");  // not a number: stored as 0
  dlg.m_list.EndCellEdit();
  dlg.m_list.SetCheck(1, TRUE);
  dlg.OnOK();
  CPileKDef* made = nullptr;
  ASSERT_TRUE(m_model.m_mapPileKDef.Lookup(1001, made));
  EXPECT_DOUBLE_EQ(made->m_dKc, 250000.0);
  EXPECT_DOUBLE_EQ(made->m_dKt, 0.0);
  EXPECT_EQ(pile->m_nKcDef, 1001);
  EXPECT_FALSE(m_model.m_mapPileKDef.Lookup(1000, made));  // row 0 not ticked
  dlg.DestroyWindow();
}

TEST_F(AttributePanels, SoilModulusSuggestionAddsTheChosenRowsLowerEnd) {
  const struct {
    const wchar_t* answer;
    const wchar_t* shown;
  } cases[] = {{L"15080=#0 IDOK", L"1000"}, {L"15080=#20 IDOK", L"5000"}, {L"15080=#21 IDOK", L"8000000"}};
  auto* p = Open<CDlgSoilK>(9);
  ASSERT_NE(p, nullptr);
  int row = 0;
  for (const auto& c : cases) {
    headless::PushAnswer(headless::Kind::Dialog, c.answer);
    ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15305"));
    ASSERT_EQ(Rows(p), row + 1);
    EXPECT_EQ(Cell(p, row, 1), c.shown);
    ++row;
  }
  // The arrangement radio already active runs nothing; the other runs the member view once.
  p->OnByElement();
  EXPECT_TRUE(s_viewsRun.empty());
  p->OnByMember();
  ASSERT_EQ(s_viewsRun.size(), 1u);
  EXPECT_EQ(s_viewsRun.back(), L"DrawRaftSoilK");
}

TEST_F(AttributePanels, SoilCoverOverhangIsUpdatedNotAddedAndResetRemovesIt) {
  m_model.m_aRaft.Add(new CRaft());
  auto* plate = new CFeaPlate();
  plate->m_nOwner = 0;
  m_model.m_aFeaPlate.Add(plate);
  auto* p = Open<CDlgSoilG>(12);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15204=18 15069"));
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15205=25 15304"));
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15205=30 15304"));
  ASSERT_EQ(Rows(p), 2);
  EXPECT_EQ(Cell(p, 1, 1), L"30.0");
  EXPECT_EQ(Cell(p, 1, 2), L"筏板外挑区");
  EXPECT_EQ(p->m_nArrange, 1);
  EXPECT_EQ(plate->m_nSoilGDef, 1);  // a raft plate outside every room
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15103"));
  ASSERT_EQ(Rows(p), 1);
  EXPECT_EQ(Cell(p, 0, 1), L"18.0");
}

TEST_F(AttributePanels, SlabGroupsListInIdOrderAndNewGroupsTakeTheNextIdAndColour) {
  auto* p = Open<CDlgSlabGroup>(34);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(g_pCurSlabGroup, nullptr);
  headless::PushAnswer(headless::Kind::Dialog, L"15272");
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15069"));
  headless::PushAnswer(headless::Kind::Dialog, L"15272");
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15069"));
  CSlabGroup* g1 = nullptr;
  CSlabGroup* g2 = nullptr;
  ASSERT_TRUE(m_model.m_mapSlabGroup.Lookup(1, g1));
  ASSERT_TRUE(m_model.m_mapSlabGroup.Lookup(2, g2));
  EXPECT_EQ(std::wstring(g1->strName.GetString()), L"区域-1");
  EXPECT_EQ(g1->crColor, 0x8000);
  EXPECT_EQ(g2->crColor, 0xff0000);
  EXPECT_EQ(p->m_list.CellColor(0, 2), 0x8000);

  // Cancel changes nothing; ids 5, 2, 9 list as rows 1 to 3 in id order.
  headless::PushAnswer(headless::Kind::Dialog, L"15087");
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15069"));
  EXPECT_EQ(m_model.m_mapSlabGroup.GetCount(), 2);
  m_model.m_mapSlabGroup.RemoveKey(1);
  delete g1;
  AddGroup(5, L"五");
  AddGroup(9, L"九");
  p->FillGroupList();
  ASSERT_EQ(Rows(p), 3);
  const wchar_t* const names[] = {L"区域-2", L"五", L"九"};
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(Cell(p, r, 0), std::to_wstring(r + 1));
    EXPECT_EQ(Cell(p, r, 1), names[r]);
  }
}

TEST_F(AttributePanels, DeletingAGroupFreesItsPlatesAndSelectsTheFirstRemainingRow) {
  AddGroup(2, L"A");
  AddGroup(4, L"B");
  auto* plate = new CFeaPlate();
  plate->m_nSlabGroup = 4;
  m_model.m_aFeaPlate.Add(plate);
  auto* p = Open<CDlgSlabGroup>(34);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15067=#1 15073"));
  EXPECT_EQ(plate->m_nSlabGroup, -1);
  EXPECT_EQ(m_model.m_mapSlabGroup.GetCount(), 1);
  ASSERT_NE(g_pCurSlabGroup, nullptr);
  EXPECT_EQ(g_pCurSlabGroup->nId, 2);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15073"));
  EXPECT_EQ(g_pCurSlabGroup, nullptr);
}

TEST_F(AttributePanels, RenamingAGroupKeepsItsColourAndTheColourDialogChangesIt) {
  AddGroup(1, L"A");
  CSlabGroup* g = nullptr;
  ASSERT_TRUE(m_model.m_mapSlabGroup.Lookup(1, g));
  g->crColor = 255;
  auto* p = Open<CDlgSlabGroup>(34);
  ASSERT_NE(p, nullptr);
  headless::PushAnswer(headless::Kind::Dialog, L"15203=北区 15272");
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15074"));
  EXPECT_EQ(std::wstring(g->strName.GetString()), L"北区");
  EXPECT_EQ(g->crColor, 255);
  headless::PushAnswer(headless::Kind::Dialog, L"15277 15272");
  headless::PushAnswer(headless::Kind::Dialog, L"706=0 707=0 708=255 IDOK");
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15074"));
  EXPECT_EQ(g->crColor, static_cast<int>(RGB(0, 0, 255)));
  EXPECT_EQ(p->m_list.CellColor(0, 2), static_cast<int>(RGB(0, 0, 255)));
}

TEST_F(AttributePanels, ThicknessByColourListsOneAutomaticDefinitionPerThicknessAndShowsHatch) {
  for (double t : {500.0, 800.0, 500.0}) {
    auto* plate = new CFeaPlate();
    plate->m_dThick = t;
    m_model.m_aFeaPlate.Add(plate);
  }
  auto* p = Open<CDlgFeaPlateThick>(4);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Rows(p), 0);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15300"));
  ASSERT_EQ(Rows(p), 2);
  EXPECT_EQ(Cell(p, 0, 1), L"500");
  EXPECT_EQ(Cell(p, 1, 1), L"800");
  EXPECT_EQ(p->m_nDisplay, 1);
  EXPECT_EQ(p->m_bByColour, 0);
  ASSERT_FALSE(s_viewsRun.empty());
  EXPECT_EQ(s_viewsRun.back(), L"FeaPlateThickHatch");
}

TEST_F(AttributePanels, GroupParametersAllCheckedSetTenBitsAndReportThePlateCount) {
  AddGroup(1, L"A");
  CSlabGroup* g = nullptr;
  ASSERT_TRUE(m_model.m_mapSlabGroup.Lookup(1, g));
  g->arrPlates.Add(0);
  g->arrPlates.Add(1);
  g->arrPlates.Add(2);
  std::vector<std::wstring> lines;
  headless::SetLogSink([&](const std::wstring& l) { lines.push_back(l); });
  auto* p = Open<CDlgSlabGroup>(34);
  ASSERT_NE(p, nullptr);
  headless::PushAnswer(headless::Kind::Dialog, L"15276=1 15211=250 15281=#3 15272");
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15272"));
  headless::SetLogSink({});
  EXPECT_EQ(g->nParamFlags, 0x3FF);
  EXPECT_DOUBLE_EQ(g->dSoilCapacity, 250.0);
  EXPECT_EQ(g->nRfGrade, 3);
  bool reported = false;
  for (const auto& l : lines) reported = reported || l.find(L"修改完成，共修改单元3个") != std::wstring::npos;
  EXPECT_TRUE(reported);
}

}  // namespace
