// The check tree: clicks and the space key toggle check images with their rules down and up,
// branches are copied and dragged, a drop on a descendant copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dlg/EntityTreeControls.h"
#include "ui/CWnd.h"
#include "winapi/FileApi.h"

namespace check_tree_test {

constexpr int kRow = 16, kIndent = 19;  // the platform tree's row height and indent

// The tree's parent, recording the toggle notices.
class Owner : public CWnd {
 public:
  LRESULT OnToggled(WPARAM item, LPARAM image) {
    notices.push_back({reinterpret_cast<HTREEITEM>(item), static_cast<int>(image)});
    return 0;
  }
  std::vector<std::pair<HTREEITEM, int>> notices;

 protected:
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Owner, CWnd)
  ON_MESSAGE(WM_TREE_CHECK_TOGGLED, &Owner::OnToggled)
END_MESSAGE_MAP()

// R ─ A ─ a1, a2, a3
//   └ B
class CheckTree : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(owner.Create(nullptr, L"owner", WS_VISIBLE, CRect(0, 0, 300, 400), nullptr, 0));
    ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_CHECKBOXES, CRect(0, 0, 300, 400), &owner, 100));
    r = tree.InsertCheckItem(L"R", nullptr);
    a = tree.InsertCheckItem(L"A", r);
    for (const wchar_t* t : {L"a1", L"a2", L"a3"}) as.push_back(tree.InsertCheckItem(t, a));
    b = tree.InsertCheckItem(L"B", r);
    for (HTREEITEM h : {r, a}) tree.Expand(h, TVE_EXPAND);
    for (int i = 0; i < 3; ++i) tree.SetItemData(as[i], 10 + i);
  }
  void TearDown() override {
    tree.DestroyWindow();
    owner.DestroyWindow();
  }
  // Images of R, A, a1, a2, a3, B as a string ("222131").
  std::string Images() const {
    std::string s;
    for (HTREEITEM h : {r, a, as[0], as[1], as[2], b}) s += static_cast<char>('0' + (tree.GetItemState(h, TVIS_STATEIMAGEMASK) >> 12));
    return s;
  }
  // Press (and release) on the check image of a visible row.
  void Click(int row, int level, bool release = true) {
    const LPARAM at = MAKELPARAM(level * kIndent + 4, row * kRow + 4);
    tree.SendMessage(WM_LBUTTONDOWN, 0, at);
    if (release) tree.SendMessage(WM_LBUTTONUP, 0, at);
  }
  std::vector<std::wstring> Texts(HTREEITEM root) const {
    std::vector<HTREEITEM> items;
    tree.CollectBranchItems(root, items);
    std::vector<std::wstring> out;
    for (HTREEITEM h : items) out.push_back(tree.GetItemText(h).GetString());
    return out;
  }
  Owner owner;
  V_Cls_DragMulitTree tree;
  HTREEITEM r{}, a{}, b{};
  std::vector<HTREEITEM> as;
};

TEST_F(CheckTree, ClicksFollowTheRulesDownAndUp) {
  // Rows: R 0, A 1, a1 2, a2 3, a3 4, B 5.
  struct Step {
    int row, level;
    const char* images;  // R A a1 a2 a3 B afterwards
  };
  const Step steps[] = {
      {2, 2, "223111"},  // one of three siblings: parent and every ancestor partly checked
      {3, 2, "223311"},
      {4, 2, "233331"},  // the last sibling: the parent checked, R still partly (B unchecked)
      {5, 1, "333333"},  // and upward on to R
      {1, 1, "211113"},  // A unchecked: its children follow, R partly
      {0, 0, "333333"},  // a partly checked item becomes checked
  };
  for (const Step& s : steps) {
    Click(s.row, s.level);
    EXPECT_EQ(Images(), s.images) << "row " << s.row;
  }
  ASSERT_EQ(owner.notices.size(), 6u);  // one notice per click, not per release
  EXPECT_EQ(owner.notices[0], std::make_pair(as[0], 3));
  EXPECT_EQ(owner.notices[4], std::make_pair(a, 1));
  // A release over a check image pressed elsewhere toggles it without a notice; so does the space key.
  tree.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2 * kIndent + 4, 3 * kRow + 4));
  EXPECT_EQ(Images(), "223133");
  tree.SelectItem(as[1]);
  tree.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(Images(), "333333");
  EXPECT_EQ(owner.notices.size(), 6u);
}

TEST_F(CheckTree, BranchCheckAndCollection) {
  tree.SetCheckTree(a, TRUE);
  EXPECT_EQ(Images(), "233331");
  std::vector<DWORD_PTR> data;
  tree.CollectCheckedBranchItems(r, data, TRUE);
  EXPECT_EQ(data, (std::vector<DWORD_PTR>{0, 10, 11, 12}));  // A, a1, a2, a3
  // Unchecking leaves the ancestors as they were.
  tree.SetCheckTree(a, FALSE);
  EXPECT_EQ(Images(), "211111");
  EXPECT_EQ(Texts(nullptr), (std::vector<std::wstring>{L"R", L"A", L"a1", L"a2", L"a3", L"B"}));
  // A copied branch keeps texts, data and images; the rules run from each copy.
  tree.SetItemStateEx(as[1], INDEXTOSTATEIMAGEMASK(3), TVIS_STATEIMAGEMASK, TRUE);
  HTREEITEM copy = tree.CopyBranch(a, b);
  EXPECT_EQ(Texts(b), (std::vector<std::wstring>{L"A", L"a1", L"a2", L"a3"}));
  HTREEITEM c2 = tree.GetNextSiblingItem(tree.GetChildItem(copy));
  EXPECT_EQ(tree.GetItemData(c2), 11u);
  EXPECT_EQ(tree.GetItemState(c2, TVIS_STATEIMAGEMASK) >> 12, 3u);
  EXPECT_EQ(tree.GetItemState(copy, TVIS_STATEIMAGEMASK) >> 12, 2u);
  EXPECT_EQ(tree.GetItemState(b, TVIS_STATEIMAGEMASK) >> 12, 2u);
}

TEST_F(CheckTree, DraggedBranchesMoveOrCopy) {
  tree.EnableDrag(TRUE);
  const auto drag = [&](HTREEITEM item, CPoint to) {
    Sleep(70);  // a drag starts only 60 ms after the press
    NMTREEVIEW nm;
    nm.hdr.hwndFrom = tree.GetSafeHwnd();
    nm.hdr.idFrom = 100;
    nm.hdr.code = TVN_BEGINDRAG;
    nm.itemNew = item;
    LRESULT result = 0;
    owner.OnNotify(100, reinterpret_cast<LPARAM>(&nm), &result);
    ASSERT_TRUE(tree.IsDragging());
    tree.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(to.x, to.y));
    tree.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    EXPECT_FALSE(tree.IsDragging());
  };
  // A onto its own child a2 (row 3): the branch stays and a copy of it goes under a2.
  drag(a, CPoint(60, 3 * kRow + 4));
  EXPECT_EQ(Texts(a), (std::vector<std::wstring>{L"a1", L"a2", L"A", L"a1", L"a2", L"a3", L"a3"}));
  EXPECT_EQ(tree.GetNextSiblingItem(r), nullptr);  // the root-level step is gone
  // B dropped in the left 20 pixels over R: it moves to the root level.
  drag(b, CPoint(10, 0 * kRow + 4));
  EXPECT_EQ(Texts(r).back(), L"a3");
  HTREEITEM moved = tree.GetNextSiblingItem(r);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(tree.GetItemText(moved), CString(L"B"));
  EXPECT_EQ(tree.GetSelectedItem(), moved);
  // Without the drag switch nothing starts.
  tree.EnableDrag(FALSE);
  NMTREEVIEW nm;
  nm.hdr.hwndFrom = tree.GetSafeHwnd();
  nm.hdr.code = TVN_BEGINDRAG;
  nm.itemNew = r;
  LRESULT result = 0;
  owner.OnNotify(100, reinterpret_cast<LPARAM>(&nm), &result);
  EXPECT_FALSE(tree.IsDragging());
}

// While dragging, the pointer 31 pixels above the tree (d = (0 + 31 + 10) / 20 = 2) scrolls on
// every fourth tick of the scroll timer and makes the first visible item the drop target; below
// the tree the target is the last visible item; hovering over an item selects and expands it.
TEST_F(CheckTree, DragScrollsAtTheEdgesAndHoverOpensTheTarget) {
  tree.EnableDrag(TRUE);
  tree.Expand(a, TVE_COLLAPSE);
  Sleep(70);
  NMTREEVIEW nm;
  nm.hdr.hwndFrom = tree.GetSafeHwnd();
  nm.hdr.code = TVN_BEGINDRAG;
  nm.itemNew = b;
  LRESULT result = 0;
  owner.OnNotify(100, reinterpret_cast<LPARAM>(&nm), &result);
  ASSERT_TRUE(tree.IsDragging());
  tree.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(60, -31));
  for (int tick = 1; tick <= 4; ++tick) {
    tree.SendMessage(WM_TIMER, V_Cls_DragMulitTree::kScrollTimer, 0);
    EXPECT_EQ(tree.GetDropHilightItem(), tick < 4 ? nullptr : r) << tick;
  }
  tree.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(60, 400 + 30));
  for (int tick = 5; tick <= 8; ++tick) tree.SendMessage(WM_TIMER, V_Cls_DragMulitTree::kScrollTimer, 0);
  EXPECT_EQ(tree.GetDropHilightItem(), b);  // R, A (closed), B: the last visible row
  // Over A (row 1): the hover timer selects and expands it.
  tree.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(60, 1 * kRow + 4));
  EXPECT_EQ(tree.GetDropHilightItem(), a);
  tree.SendMessage(WM_TIMER, V_Cls_DragMulitTree::kHoverTimer, 0);
  EXPECT_EQ(tree.GetSelectedItem(), a);
  EXPECT_NE(tree.GetItemState(a, TVIS_EXPANDED), 0u);
  // Dropped there: B moves under A.
  tree.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(60, 1 * kRow + 4));
  EXPECT_EQ(Texts(a).back(), L"B");
  EXPECT_EQ(tree.GetDropHilightItem(), nullptr);
}

}  // namespace check_tree_test
