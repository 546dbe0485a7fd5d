// Dialog base and the shared owner-drawn controls.
#include <gtest/gtest.h>

#include <string>

#include "shell/CDllDialog.h"
#include "ui/DialogDriver.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"

namespace {

// Checks which module's resources are current around dialog creation, how the coloured list finds
// a cell's background, and how the folder tree passes checks between parents and children. The
// probe dialog notes the resource handle during initialisation, before the base class runs. The
// list is tested by calling its drawing handlers directly, the tree by clicks sent through the
// dialog driver. The resource handle is global state, so those tests compare it with the host's
// handle taken at their start.
class ResourceProbeDlg : public CDllDialog {
 public:
  ResourceProbeDlg() : CDllDialog(0) {}
  BOOL OnInitDialog() override {
    m_hDuring = AfxGetResourceHandle();
    return CDllDialog::OnInitDialog();
  }
  HINSTANCE m_hDuring = nullptr;
};

TEST(DllDialog, PluginResourcesOnlyWhileTheWindowIsCreated) {
  const HINSTANCE host = AfxGetResourceHandle();
  // If the two handles were equal, the checks below could not tell a switch from no switch.
  ASSERT_NE(GetModuleHandleW(L"qelZoroZari.dll"), host);
  // The modal loop takes this answer, so it has to be queued before DoModal.
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
  ResourceProbeDlg modal;
  EXPECT_EQ(modal.DoModal(), IDOK);
  EXPECT_EQ(modal.m_hDuring, host);  // initialisation already runs with the host's resources
  EXPECT_EQ(AfxGetResourceHandle(), host);

  ResourceProbeDlg modeless;
  ASSERT_TRUE(modeless.Create(static_cast<UINT>(0), nullptr));
  EXPECT_EQ(AfxGetResourceHandle(), host);
  modeless.DestroyWindow();
}

TEST(DllDialog, SwitchAloneMakesThePluginCurrentUntilADialogIsMade) {
  const HINSTANCE host = AfxGetResourceHandle();
  BeginPluginResources();
  EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandleW(L"qelZoroZari.dll"));
  // A plain CDialog, not the plug-in's base class: creating it is enough to end the switch.
  CDialog plain;
  ASSERT_TRUE(plain.Create(static_cast<UINT>(0), nullptr));
  EXPECT_EQ(AfxGetResourceHandle(), host);
  plain.DestroyWindow();
}

TEST(ColorListCtrl, LastRegistrationOfACellWins) {
  CColorListCtrl list;
  list.m_nCellCount = 0;
  // Row, column and colour. The third entry repeats the cell of the first, and its colour 0xFF0000
  // has to win.
  const int cells[][3] = {{0, 2, 0x0000FF}, {1, 2, 0x00FF00}, {0, 2, 0xFF0000}};
  for (const auto& c : cells) {
    list.m_arrCellKeys[list.m_nCellCount] = CColorListCtrl::CellKey(c[0], c[1]);
    list.m_pCellColors[list.m_nCellCount] = c[2];
    ++list.m_nCellCount;
  }
  EXPECT_EQ(list.CellColor(0, 2), 0xFF0000);
  EXPECT_EQ(list.CellColor(1, 2), 0x00FF00);
  // -1 means that no colour is registered for the cell.
  EXPECT_EQ(list.CellColor(0, 1), -1);

  NMLVCUSTOMDRAW cd;
  LRESULT result = -1;
  cd.nmcd.dwDrawStage = CDDS_PREPAINT;
  list.OnCustomDraw(&cd.nmcd.hdr, &result);
  // A list that does not get this answer at the first stage sends no notifications for its items,
  // and no cell would be coloured.
  EXPECT_EQ(result, CDRF_NOTIFYITEMDRAW);
  cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
  cd.nmcd.dwItemSpec = 0;
  cd.iSubItem = 2;
  cd.clrTextBk = 0x123456;
  list.OnCustomDraw(&cd.nmcd.hdr, &result);
  EXPECT_EQ(result, CDRF_DODEFAULT);
  EXPECT_EQ(cd.clrTextBk, 0xFF0000u);
  cd.iSubItem = 1;
  // An arbitrary background; finding it unchanged shows that a cell without a colour is left
  // alone.
  cd.clrTextBk = 0x123456;
  list.OnCustomDraw(&cd.nmcd.hdr, &result);
  EXPECT_EQ(cd.clrTextBk, 0x123456u);

  MEASUREITEMSTRUCT mi;
  list.m_nItemHeight = 40;
  list.ApplyItemHeight();
  list.MeasureItem(&mi);
  EXPECT_EQ(mi.itemHeight, 16u);
}

// A tree of two branches: A (a1, a2, a3) and B (b1), all unchecked.
class FolderTree : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dialog is the tree's parent window and has to exist before it.
    ASSERT_TRUE(m_dlg.Create(static_cast<UINT>(0), nullptr));
    ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_CHECKBOXES, CRect(0, 0, 200, 300), &m_dlg, kTreeId));
    a = m_tree.InsertItem(L"A");
    a1 = m_tree.InsertItem(L"a1", a);
    a2 = m_tree.InsertItem(L"a2", a);
    a3 = m_tree.InsertItem(L"a3", a);
    b = m_tree.InsertItem(L"B");
    b1 = m_tree.InsertItem(L"b1", b);
    for (HTREEITEM h : {a, a1, a2, a3, b, b1}) {
      // State image 1 is an empty check box and 2 a ticked one. It is set explicitly so that each
      // item starts from a known state.
      m_tree.SetItemState(h, INDEXTOSTATEIMAGEMASK(1), TVIS_STATEIMAGEMASK);
      m_tree.Expand(h, TVE_EXPAND);
    }
  }
  // Destroying the parent window takes the tree's window with it.
  void TearDown() override { m_dlg.DestroyWindow(); }
  // The state image number sits in bits 12 to 15, so a state of 0x2000 gives 2.
  int Image(HTREEITEM h) const { return static_cast<int>(m_tree.GetItemState(h, TVIS_STATEIMAGEMASK) >> 12); }
  bool Bold(HTREEITEM h) const { return (m_tree.GetItemState(h, TVIS_BOLD) & TVIS_BOLD) != 0; }
  // A click as the dialog driver makes it, on the check box or on the label.
  void Click(const wchar_t* text, bool onBox) {
    // With the prefix "check:" the driver clicks the box, without it the label.
    ASSERT_TRUE(ui::SetControlValue(&m_dlg, kTreeId, (onBox ? std::wstring(L"check:") : std::wstring()) + text));
  }

  static constexpr int kTreeId = 1500;
  CDialog m_dlg;
  CFolderTreeCtrl m_tree;
  HTREEITEM a, a1, a2, a3, b, b1;
};

TEST_F(FolderTree, CheckingASubtreeAndTheLastChildChecksTheParent) {
  Click(L"a1", true);
  EXPECT_EQ(Image(a1), 2);
  EXPECT_TRUE(Bold(a1));
  EXPECT_EQ(Image(a), 1);  // a2, a3 still unchecked
  EXPECT_TRUE(Bold(a));     // bold over a checked child
  Click(L"a2", true);
  Click(L"a3", true);
  EXPECT_EQ(Image(a), 2);
  EXPECT_TRUE(Bold(a));
  EXPECT_EQ(Image(b), 1);
  EXPECT_FALSE(Bold(b));
}

TEST_F(FolderTree, UncheckingOneChildUnchecksTheParentButLeavesItBold) {
  Click(L"A", true);
  for (HTREEITEM h : {a, a1, a2, a3}) EXPECT_EQ(Image(h), 2);
  Click(L"a2", true);
  EXPECT_EQ(Image(a2), 1);
  EXPECT_FALSE(Bold(a2));
  // One child is off, so A loses its tick, but a1 and a3 are still ticked and keep it bold.
  EXPECT_EQ(Image(a), 1);
  EXPECT_TRUE(Bold(a));
  Click(L"A", true);  // unchecked parent: the whole subtree is checked again
  for (HTREEITEM h : {a, a1, a2, a3}) EXPECT_EQ(Image(h), 2);
}

TEST_F(FolderTree, ClickOnTheLabelOnlySelectsAndToggles) {
  Click(L"b1", false);
  EXPECT_EQ(m_tree.GetSelectedItem(), b1);
  EXPECT_EQ(Image(b1), 1);
  EXPECT_EQ(Image(b), 1);
  // B was expanded in SetUp, so the click on its label closes it; its check image is not involved.
  Click(L"B", false);
  EXPECT_EQ(m_tree.GetSelectedItem(), b);
  EXPECT_EQ(m_tree.GetItemState(b, TVIS_EXPANDED) & TVIS_EXPANDED, 0u);  // collapsed
}

}  // namespace
