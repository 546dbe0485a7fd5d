// The check-box tree of the audit pages: subtree and ancestor propagation, bold branches, the
// posted change message, and clicks that only select.
#include "ui/CFolderTreeCtrl.h"

#include "ui/CDialog.h"
#include "ui/DialogDriver.h"
#include "winapi/Headless.h"

#include <gtest/gtest.h>

namespace {

constexpr int kTree = 1006;
constexpr UINT kTemplate = 7201;

class TreeHost : public CDialog {
 public:
  TreeHost() : CDialog(kTemplate) {}
  CFolderTreeCtrl tree;
  int changes = 0, selChanges = 0;
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kTree, tree); }
  afx_msg LRESULT OnChanged(WPARAM, LPARAM) {
    ++changes;
    return 0;
  }
  afx_msg void OnSel(NMHDR*, LRESULT*) { ++selChanges; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TreeHost, CDialog)
  ON_MESSAGE(CFolderTreeCtrl::kCheckChangedMessage, &TreeHost::OnChanged)
  ON_NOTIFY(TVN_SELCHANGED, kTree, &TreeHost::OnSel)
END_MESSAGE_MAP()

struct TreeFixture : ::testing::Test {
  void SetUp() override { Build(TVS_HASBUTTONS | TVS_HASLINES | TVS_CHECKBOXES); }
  void Build(DWORD style) {
    ui::DialogTemplate t;
    t.id = kTemplate;
    t.caption = L"树";
    ui::DialogItem item;
    item.id = kTree;
    item.kind = ui::CtlKind::TreeCtrl;
    item.style = style;
    t.items = {item};
    ui::RegisterDialogTemplate(t);
    ASSERT_TRUE(host.Create(kTemplate));
    // root ─ group (a, b), c; the leaves checked as a page loads them, then the ancestors.
    root = host.tree.InsertItem(L"根");
    group = host.tree.InsertItem(L"组", root);
    a = host.tree.InsertItem(L"甲", group);
    b = host.tree.InsertItem(L"乙", group);
    c = host.tree.InsertItem(L"丙", root);
    for (HTREEITEM i : {group, a, b, c}) host.tree.SetCheck(i, TRUE);
    host.tree.UpdateAncestorChecks(b);
    host.tree.UpdateAncestorChecks(c);
    for (HTREEITEM i : {root, group}) host.tree.Expand(i, TVE_EXPAND);
    host.selChanges = 0;
  }
  void TearDown() override { host.DestroyWindow(); }
  void Click(const std::wstring& what) { ASSERT_TRUE(ui::SetControlValue(&host, kTree, what)); }
  bool Checked(HTREEITEM i) { return host.tree.GetCheck(i) != FALSE; }
  bool Bold(HTREEITEM i) { return (host.tree.GetItemState(i, TVIS_BOLD) & TVIS_BOLD) != 0; }
  TreeHost host;
  HTREEITEM root{}, group{}, a{}, b{}, c{};
};

}  // namespace

TEST_F(TreeFixture, LoadedAncestorsAreCheckedAndBoldLeavesAreNot) {
  EXPECT_TRUE(Checked(root) && Bold(root));
  EXPECT_TRUE(Checked(group) && Bold(group));
  EXPECT_TRUE(Checked(a) && !Bold(a));
}

TEST_F(TreeFixture, UncheckingAGroupUnchecksItsSubtreeAndTheRoot) {
  Click(L"check:组");
  for (HTREEITEM i : {group, a, b}) EXPECT_FALSE(Checked(i) || Bold(i));
  EXPECT_FALSE(Checked(root));
  EXPECT_FALSE(Bold(root));  // 丙 was never clicked, so it is not bold
  EXPECT_TRUE(Checked(c));
  EXPECT_EQ(host.changes, 1);
  EXPECT_EQ(host.tree.GetSelectedItem(), group);
}

TEST_F(TreeFixture, CheckingTheLastUncheckedChildChecksTheGroupAndTheRoot) {
  Click(L"check:甲");  // unchecks 甲: group and root follow
  EXPECT_FALSE(Checked(a));
  EXPECT_FALSE(Checked(group));
  EXPECT_FALSE(Checked(root));
  Click(L"check:甲");
  EXPECT_TRUE(Checked(a) && Bold(a));
  EXPECT_TRUE(Checked(group) && Bold(group));
  EXPECT_TRUE(Checked(root) && Bold(root));
  EXPECT_EQ(host.changes, 2);
}

TEST_F(TreeFixture, AnUncheckedGroupStaysBoldWhileAChildIsBold) {
  Click(L"check:甲");
  Click(L"check:甲");  // 甲 checked and bold now
  Click(L"check:乙");  // 乙 unchecked: group and root unchecked, bold through 甲
  EXPECT_FALSE(Checked(group));
  EXPECT_TRUE(Bold(group));
  EXPECT_FALSE(Checked(root));
  EXPECT_TRUE(Bold(root));
}

TEST_F(TreeFixture, LabelAndEmptyClicksOnlySelect) {
  Click(L"乙");
  EXPECT_EQ(host.tree.GetSelectedItem(), b);
  EXPECT_EQ(host.selChanges, 1);
  EXPECT_TRUE(Checked(b));
  EXPECT_EQ(host.tree.GetItemState(group, TVIS_EXPANDED) & TVIS_EXPANDED, static_cast<UINT>(TVIS_EXPANDED));
  EXPECT_EQ(host.changes, 0);
  // Below the last row: nothing happens.
  host.tree.SendMessage(WM_LBUTTONDOWN, 0, MAKELONG(5, 20 * 16));
  EXPECT_EQ(host.tree.GetSelectedItem(), b);
  EXPECT_EQ(host.changes, 0);
}

TEST(FolderTree, WithoutCheckBoxesClicksOnlySelect) {
  struct Plain : TreeFixture {
    void SetUp() override { Build(TVS_HASBUTTONS | TVS_HASLINES); }
    void TestBody() override {}
  } f;
  f.SetUp();
  // Where the box would be: the label.
  f.host.tree.SendMessage(WM_LBUTTONDOWN, 0, MAKELONG(19 + 8, 16 + 8));
  EXPECT_EQ(f.host.tree.GetSelectedItem(), f.group);
  EXPECT_TRUE(f.Checked(f.group));
  EXPECT_EQ(f.host.changes, 0);
  f.TearDown();
}
