// The mesh display panel, the local-axis options, the model label panel and the drawing and layer
// option panels, shown by the panel host and driven as a user would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/CZiziRedave.h"
#include "fea/CFeaPoint.h"
#include "framework/CommandFunc.h"
#include "model/CBaseModel.h"
#include "session/AnalysisStatus.h"
#include "shell/DisplayPanels.h"
#include "shell/ForcePanels.h"
#include "shell/LayerPanels.h"
#include "shell/ResultPanels.h"
#include "ui/DialogDriver.h"
#include "ui/QControlBar.h"
#include "winapi/Headless.h"

namespace {

// Shows panels through ShowResultPanel and ShowToolPanel, answers their controls by number with
// ui::ApplyDialogAnswer, and checks what arrives in the draw state, the layer flags and the
// drawer. The panels find their data through the globals g_pDrawer and g_pCurModel, which the
// fixture points at its own objects for the length of a test. In most panels a changed box stays
// in the dialog until the answer "3" applies it, so the tests look at the state before and after
// that step.
class DisplayPanels : public ::testing::Test {
 protected:
  void SetUp() override {
    kovcmd::ResetFramework();
    headless::ClearAnswers();
    m_savedDrawer = g_pDrawer;
    m_savedModel = g_pCurModel;
    g_pDrawer = &m_drawer;
    g_pCurModel = &m_model;
    ResetResultPanels();
    g_bRedrawAll = 0;
  }
  void TearDown() override {
    // Panels go first, while the globals still point at the fixture's drawer and model.
    ResetResultPanels();
    headless::SetLogSink({});
    headless::ClearAnswers();
    // Frees the nodes a test added with new; the pointers are put back only after this.
    m_model.m_aFeaPoint.DeepRemoveAll();
    g_pDrawer = m_savedDrawer;
    g_pCurModel = m_savedModel;
    g_bRedrawAll = 0;
    kovcmd::ResetFramework();
  }
  template <class Panel>
  static Panel* Shown(CDialog* dlg) {
    // Gives nullptr both when no panel is shown and when a panel of another type is, so one check
    // covers the two cases.
    return dynamic_cast<Panel*>(dlg);
  }
  // The control has to exist on the panel, as the result of GetDlgItem is used unchecked.
  static bool Enabled(CWnd* panel, int id) { return panel->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
  // Depth-first index of the tree item with that code, -1 when none.
  static HTREEITEM ItemOfCode(CTreeCtrl& tree, HTREEITEM from, int code) {
    // Tests an item, then everything below it, then its next sibling; nullptr means that the code
    // was not found.
    for (HTREEITEM h = from; h != nullptr; h = tree.GetNextSiblingItem(h)) {
      if (static_cast<int>(tree.GetItemData(h)) == code) return h;
      if (HTREEITEM c = ItemOfCode(tree, tree.GetChildItem(h), code)) return c;
    }
    return nullptr;
  }

  CZiziRedave m_drawer;
  CBaseModel m_model;
  CZiziRedave* m_savedDrawer = nullptr;
  CBaseModel* m_savedModel = nullptr;
};

TEST_F(DisplayPanels, MeshPanelEnablesSolidElementsOnlyForTheSpatialMesh) {
  // Panel 2 is the plane mesh and panel 3 the spatial one; the two further boxes checked below are
  // disabled in both.
  for (const auto& [kind, solid] : {std::pair{2, false}, std::pair{3, true}}) {
    ShowResultPanel(kind);
    auto* p = Shown<CDlgMeshGrid>(g_pResultDlg);
    ASSERT_NE(p, nullptr) << kind;
    EXPECT_EQ(Enabled(p, 15020), solid) << kind;
    EXPECT_FALSE(Enabled(p, 15012));
    EXPECT_FALSE(Enabled(p, 15014));
    EXPECT_EQ(g_pResultBar->GetChildDialog(), p);
  }
}

TEST_F(DisplayPanels, MeshPanelLoadsTheDrawStateAndStoresThePileBoxIntoBothPileSwitches) {
  CBasePrinter& s = *m_drawer.printer;
  // The two pile switches start out different, so the test can tell which of them the box displays
  // and that Apply writes both.
  s.bRaftPile = 0;
  s.bDaisPile = 1;  // the box shows the cap piles' switch
  s.bFeaPlate = 1;
  s.bValueText = 1;
  s.nModel = 0;
  ShowResultPanel(2);
  auto* p = Shown<CDlgMeshGrid>(g_pResultDlg);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->IsDlgButtonChecked(15015), 1u);
  EXPECT_EQ(p->IsDlgButtonChecked(15018), 1u);
  EXPECT_EQ(p->IsDlgButtonChecked(15286), 1u);
  EXPECT_EQ(p->IsDlgButtonChecked(15022), 0u);
  EXPECT_EQ(p->IsDlgButtonChecked(15187), 1u);
  // Unchecking "Pile" hides both kinds of pile; nothing is stored until Apply.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15015=0 15022=1"));
  EXPECT_EQ(s.bDaisPile, 1);
  // Showing the panel may have drawn already, so drawings are counted from here.
  const int drawings = m_drawer.fullDrawings;
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"3"));
  EXPECT_EQ(s.bRaftPile, 0);
  EXPECT_EQ(s.bDaisPile, 0);
  EXPECT_EQ(s.bFeaPoint, 1);
  EXPECT_EQ(m_drawer.fullDrawings, drawings + 1);
  // The model radio applies at once, with the content boxes as they stand.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15019=1 15188=1"));
  // 15019 just ticks the beam box, while 15188 is the radio that stores and redraws. Together the
  // two answers add a single drawing.
  EXPECT_EQ(s.nModel, 1);
  EXPECT_EQ(s.bFeaBeam, 1);
  EXPECT_EQ(m_drawer.fullDrawings, drawings + 2);
}

TEST_F(DisplayPanels, MeshSelectAllChecksTheDisabledBoxesTooAndApplyStoresThem) {
  ShowResultPanel(2);
  auto* p = Shown<CDlgMeshGrid>(g_pResultDlg);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15296=1"));
  for (int id : CDlgMeshGrid::kBoxIds) EXPECT_EQ(p->IsDlgButtonChecked(id), 1u) << id;
  EXPECT_EQ(m_drawer.printer->bLaliang, 0);  // not before Apply
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"3"));
  const CBasePrinter& s = *m_drawer.printer;
  EXPECT_EQ(s.bLaliang, 1);
  EXPECT_EQ(s.bTiaoji, 1);
  EXPECT_EQ(s.bFeaSolid, 1);
  EXPECT_EQ(s.bBottomElevText, 1);
  EXPECT_EQ(s.nModel, 0);  // the radios are not part of "all"
  // Clears the boxes and applies in one answer; the parts are carried out from left to right.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15296=0 3"));
  EXPECT_EQ(s.bNode, 0);
  EXPECT_EQ(s.bRaftPile, 0);
}

TEST_F(DisplayPanels, SpatialMeshIsRefusedWithoutFiniteElementNodes) {
  std::vector<std::wstring> log;
  headless::SetLogSink([&log](const std::wstring& line) { log.push_back(line); });
  Cmd_DrawBaseFea3D();
  // The sink refers to the local log, so it is taken off before the test goes on.
  headless::SetLogSink({});
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.back().find(L"该工程基本模型的有限元节点数为0！"), std::wstring::npos);
  EXPECT_EQ(g_pResultDlg, nullptr);
  // A single node is enough for the picture. The model's array holds the pointer and TearDown
  // deletes it.
  m_model.m_aFeaPoint.Add(new CFeaPoint());
  Cmd_DrawBaseFea3D();
  EXPECT_EQ(m_drawer.printer->nDrawKind, 112);
  auto* p = Shown<CDlgMeshGrid>(g_pResultDlg);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(Enabled(p, 15020));
  EXPECT_EQ(g_nResultPanelShown, 3);
}

TEST_F(DisplayPanels, LocalAxisDetailsRebuildTheMaskOnOkAndLeaveItOnCancel) {
  ShowToolPanel(1);
  auto* p = Shown<CDlgDrawOption>(g_pToolDlg);
  ASSERT_NE(p, nullptr);
  // One case: the mask before, the answer given in the details dialog, the mask after, and whether
  // the local-axis box ends up ticked.
  struct Row {
    std::uint16_t before;
    const wchar_t* answer;
    std::uint16_t after;
    unsigned localBox;
  };
  // Second row traced: 0x0005 has bits 0 and 2; the answer clears bit 0 and sets bits 3 and 13,
  // giving 0x2000 + 0x0008 + 0x0004 = 0x200C.
  const Row rows[] = {
      {0xC000 | 0x3000, L"15296=1 15296=0 3", 0, 1},       // all cleared: 0, bits 14 and 15 gone
      {0x0005, L"15016=0 15010=1 15029=1 3", 0x2000 | 0x0008 | 0x0004, 1},
      {0x0005, L"15296=1 15087", 0x0005, 0},               // cancel keeps the mask
  };
  for (const Row& r : rows) {
    m_drawer.localSystemKinds = r.before;
    // Cleared before each case, so a ticked box afterwards comes from the OK in the details
    // dialog.
    p->CheckDlgButton(15294, 0);
    // Queued beforehand because the details dialog runs inside the next call and takes its answer
    // from the queue.
    headless::PushAnswer(headless::Kind::Dialog, r.answer);
    ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15295"));
    EXPECT_EQ(m_drawer.localSystemKinds, r.after) << r.answer;
    EXPECT_EQ(p->IsDlgButtonChecked(15294), r.localBox) << r.answer;
  }
  // The local-axis box reaches the drawer at Apply.
  EXPECT_EQ(m_drawer.localSystemOn, 0);
  headless::PushAnswer(headless::Kind::Dialog, L"3");
  // This 3 is the panel's own Apply; the queued 3 above was the OK of the details dialog.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15295 3"));
  EXPECT_EQ(m_drawer.localSystemOn, 1);
}

TEST_F(DisplayPanels, DefaultLabelsGiveTheDefaultWordsAndApplyReadsThemBackFromTheTree) {
  ShowResultPanel(1);
  auto* p = Shown<CDlgBaseModelOption>(g_pResultDlg);
  ASSERT_NE(p, nullptr);
  const CBasePrinter& s = *m_drawer.printer;
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15103"));
  // One word for each kind of member, in the order of the lambda below. Bit n belongs to the tree
  // item whose code ends in n: 334 = 256 + 64 + 8 + 4 + 2 sets bits 1, 2, 3, 6 and 8, so item
  // 10002 is on and 10005 off.
  const int expected[8] = {334, 314, 378, 62, 126, 110, 510, 30};
  auto words = [&s] {
    return std::vector<int>{s.nRaftLabels,    s.nDaisLabels,   s.nDujiLabels, s.nDiliangLabels,
                            s.nLaliangLabels, s.nTiaojiLabels, s.nPileLabels, s.nColumnLabels};
  };
  EXPECT_EQ(words(), std::vector<int>(std::begin(expected), std::end(expected)));
  // The tree shows them: rafts' thickness on, rafts' live load off, pile stiffness off.
  CTreeCtrl& t = p->m_tree;
  EXPECT_TRUE(t.GetCheck(ItemOfCode(t, t.GetRootItem(), 10002)));
  EXPECT_FALSE(t.GetCheck(ItemOfCode(t, t.GetRootItem(), 10005)));
  // The pile word 510 has bits 1 to 8, so item 9 is off.
  EXPECT_FALSE(t.GetCheck(ItemOfCode(t, t.GetRootItem(), 70009)));
  EXPECT_EQ(static_cast<int>(t.GetItemData(t.GetRootItem())), 80000);  // columns first
  // Apply after clearing the words in the draw state reads the same words back from the tree.
  m_drawer.printer->nRaftLabels = 0;
  m_drawer.printer->nPileLabels = 0;
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"3"));
  EXPECT_EQ(words(), std::vector<int>(std::begin(expected), std::end(expected)));
}

TEST_F(DisplayPanels, GroupCheckTakesItsItemsAndSetsBitZeroOnlyWhenAllAreOn) {
  ShowResultPanel(1);
  auto* p = Shown<CDlgBaseModelOption>(g_pResultDlg);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15290=1 15290=0"));  // all off
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15291=check:柱/墙/柱墩 3"));
  // Bits 1 to 4 give 2 + 4 + 8 + 16 = 30, and bit 0 for the complete group makes it 31.
  EXPECT_EQ(m_drawer.printer->nColumnLabels, 0x1F);  // group bit and items 1-4
  EXPECT_EQ(m_drawer.printer->nRaftLabels, 0);
  // One item off: the group's box goes off with it.
  CTreeCtrl& t = p->m_tree;
  HTREEITEM eccentricity = ItemOfCode(t, t.GetRootItem(), 80004);
  ASSERT_NE(eccentricity, nullptr);
  p->m_tree.ToggleCheck(eccentricity);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"3"));
  // Item 4 takes 16 away and the group bit another 1: 31 - 17 = 14.
  EXPECT_EQ(m_drawer.printer->nColumnLabels, 0x0E);
}

TEST_F(DisplayPanels, DrawOptionsShowRoomOffWithOnlyGridPointNumbersAndStoreBothRoomWords) {
  CBasePrinter& s = *m_drawer.printer;
  s = CBasePrinter();
  s.bNodeNum = 1;
  // This panel has no control for nSpare1 or bFeaSolid; the values are set so that Apply can be
  // seen to leave them alone.
  s.nSpare1 = 7;
  s.bFeaSolid = 1;
  m_drawer.textSize = 350.0;
  m_drawer.nBeamDrawStyle = 0;
  ShowToolPanel(1);
  auto* p = Shown<CDlgDrawOption>(g_pToolDlg);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(g_pToolBar->GetZonalStamp(), 2);
  // The box is on although bNode is 0: the number switch is enough to show it.
  EXPECT_EQ(p->IsDlgButtonChecked(15042), 1u);
  EXPECT_EQ(p->IsDlgButtonChecked(15025), 0u);
  EXPECT_EQ(p->IsDlgButtonChecked(15189), 1u);
  EXPECT_DOUBLE_EQ(p->m_dTextHeight, 350.0);
  // Room only through its number word still shows the box on.
  s.bRoomNum = 1;
  // Argument 0 loads the draw state into the controls; without this call the open panel would
  // still show the old room setting.
  p->ExchangeDrawOptions(0);
  EXPECT_EQ(p->IsDlgButtonChecked(15025), 1u);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15293=420 15015=1 15190=1 3"));
  EXPECT_EQ(s.bRoom, 1);
  EXPECT_EQ(s.bRoomNum, 1);
  EXPECT_EQ(s.bRaftPile, 1);
  EXPECT_EQ(s.bDaisPile, 1);
  EXPECT_EQ(s.nSpare1, 7);     // kept
  EXPECT_EQ(s.bFeaSolid, 1);   // kept
  EXPECT_EQ(m_drawer.nBeamDrawStyle, 1);
  EXPECT_DOUBLE_EQ(m_drawer.textSize, 420.0);
  // Close hides the panel and ends the option bar.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15087"));
  EXPECT_EQ(g_pToolDlg, nullptr);
  EXPECT_EQ(g_pToolBar, nullptr);
  EXPECT_EQ(g_nToolPanelShown, 0);
}

TEST_F(DisplayPanels, LayerApplyStoresEveryFlagAndCopiesTheResultFlagsIntoTheResultPanel) {
  // Opened before the layer panel, because Apply copies into the result panel that is open at that
  // moment.
  ShowResultPanel(25);  // the settlement panel mirrors the five result flags
  auto* result = Shown<CResultPanelBase>(g_pResultDlg);
  ASSERT_NE(result, nullptr);
  ShowToolPanel(3);
  auto* p = Shown<CDlgLayerOption>(g_pToolDlg);
  ASSERT_NE(p, nullptr);
  const CBaseLayer& l = *m_drawer.layer;
  EXPECT_EQ(p->IsDlgButtonChecked(15203), static_cast<unsigned>(l.nShowIsolineValues));
  // A copy taken before Apply. Its comparison below covers the draw state except bHiddenSolids,
  // which operator== leaves out.
  const CBasePrinter before = *m_drawer.printer;
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15041=0 15021=0 15027=0 15046=0 15018=0 15042=0 15203=1 15267=0 3"));
  EXPECT_EQ(l.nShowGridPoints, 0);
  EXPECT_EQ(l.nShowPostCastStrips, 0);
  EXPECT_EQ(l.nShowCapPiles, 0);
  EXPECT_EQ(l.nShowTitle, 0);
  EXPECT_EQ(l.nShowPiles, 1);
  EXPECT_TRUE(*m_drawer.printer == before);  // visibility only
  EXPECT_EQ(result->m_nEdges, 0);
  EXPECT_EQ(result->m_nValues, 0);
  EXPECT_EQ(result->m_nIsolineValues, 1);
  EXPECT_EQ(result->m_nCloud, 0);
  // The box on the result panel has changed too, so the copy reaches its controls and not just its
  // members.
  EXPECT_EQ(result->IsDlgButtonChecked(15203), 1u);
}

}  // namespace
