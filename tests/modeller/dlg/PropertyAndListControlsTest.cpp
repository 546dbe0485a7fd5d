// The check-box and bounded properties with the grid's owner, and the two report lists: the list
// keeping copies of its cells with an object per row, and the list with coloured rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dlg/CMFCPropertyGridProperty_Vmr.h"
#include "dlg/EntityTreeControls.h"
#include "dlg/LoadPageControls.h"
#include "ui/CDialog.h"
#include "ui/CDC.h"
#include "ui/CWnd.h"

namespace property_list_test {

// The grid's control id, which the name-click notice must carry back in its WPARAM.
constexpr UINT kGrid = 3100;

// The grid's owner, recording its notices.
class Owner : public CWnd {
 public:
  LRESULT OnChanged(WPARAM, LPARAM prop) {
    changed.push_back(reinterpret_cast<CMFCPropertyGridProperty*>(prop));
    return 0;
  }
  LRESULT OnNameClicked(WPARAM id, LPARAM prop) {
    names.push_back({static_cast<UINT>(id), reinterpret_cast<CMFCPropertyGridProperty*>(prop)});
    return 0;
  }
  // Both records hold plain pointers to properties added to the grid, so they are read while the
  // grid still stands.
  std::vector<CMFCPropertyGridProperty*> changed;
  std::vector<std::pair<UINT, CMFCPropertyGridProperty*>> names;

 protected:
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Owner, CWnd)
  ON_MESSAGE(AFX_WM_PROPERTY_CHANGED, &Owner::OnChanged)
  ON_MESSAGE(WM_PROPERTY_NAME_CLICKED, &Owner::OnNameClicked)
END_MESSAGE_MAP()

class Controls : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(owner.Create(nullptr, L"owner", WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    // The grid is a child of the owner, so its notices arrive in the owner's message map; the
    // owner must therefore exist first.
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &owner, kGrid));
  }
  void TearDown() override {
    grid.DestroyWindow();
    owner.DestroyWindow();
  }
  Owner owner;
  CMFCPropertyGridCtrl_Vmr grid;
};

// Row 1 of 20-pixel rows, name column 100 wide: the box is (1, 21)-(19, 39), the name from x 20.
TEST_F(Controls, CheckBoxPropertyFlipsOnItsBoxBesideItAndWithSpace) {
  // This plain property takes row 0 and pushes the check box to row 1, the row the expected
  // rectangles are reckoned for.
  grid.AddProperty(new CMFCPropertyGridProperty(L"其他", COleVariant(1L)));
  auto* box = new CCheckBoxProp(L"考虑深度修正", TRUE);
  grid.AddProperty(box);
  grid.SetLeftColumnWidth(100);
  CDC dc;
  // An unusual colour set before the drawing: finding it again afterwards shows that drawing the
  // name leaves the context's text colour as it was.
  dc.SetTextColor(RGB(10, 20, 30));
  box->OnDrawName(&dc, box->GetNameRect());
  EXPECT_EQ(box->CheckRect(), CRect(1, 21, 19, 39));
  EXPECT_EQ(dc.GetTextColor(), RGB(10, 20, 30));
  // Both points lie in row 1 (y 20 to 40) and in the name column; x 5 falls within the box's 1 to
  // 19, x 60 on the name.
  const CPoint onBox(5, 25), beside(60, 25);
  struct Step {
    const char* what;
    int action;  // 0 click, 1 double click, 2 character
    CPoint at;
    UINT ch;
    BOOL checked;
  };
  // The steps share one property, so their order matters: each expected state follows from the one
  // before, starting at TRUE. The flips are at steps 1, 3, 4 and 6, which gives the four notices
  // counted below.
  const Step steps[] = {
      {"click on the box", 0, onBox, 0, FALSE},
      {"click beside the box", 0, beside, 0, FALSE},
      {"double click beside", 1, beside, 0, TRUE},
      {"double click on the box: its first click flips", 0, onBox, 0, FALSE},
      {"... the double click itself does not", 1, onBox, 0, FALSE},
      {"space", 2, {}, L' ', TRUE},
      {"another character", 2, {}, L'x', TRUE},
  };
  for (const Step& s : steps) {
    const BOOL handled = s.action == 0   ? grid.ClickPropertyName(box, s.at)
                         : s.action == 1 ? grid.DblClkProperty(box, s.at)
                                         : grid.PushCharToProperty(box, s.ch);
    // A gesture counts as handled even where it leaves the state alone, such as the click beside
    // the box.
    EXPECT_TRUE(handled) << s.what;
    EXPECT_EQ(box->IsChecked(), s.checked) << s.what;
  }
  EXPECT_EQ(owner.changed.size(), 4u);  // one notice per flip
  // Disabled, the box ignores both the click and the space; it stays TRUE, as the space step left
  // it.
  box->Enable(FALSE);
  grid.ClickPropertyName(box, onBox);
  grid.PushCharToProperty(box, L' ');
  EXPECT_TRUE(box->IsChecked());
}

TEST_F(Controls, BoundedPropertyNameClickTellsTheOwner) {
  auto* height = new CMFCPropertyGridProperty_Vmr(L"下阶高(mm)", COleVariant(500L), 100, 10000, L"", 7);
  grid.AddProperty(height);
  EXPECT_TRUE(grid.ClickPropertyName(height, CPoint(5, 5)));
  ASSERT_EQ(owner.names.size(), 1u);
  // The cast to the base pointer gives the pair the same type as the recorded one.
  EXPECT_EQ(owner.names[0], std::make_pair(kGrid, static_cast<CMFCPropertyGridProperty*>(height)));
  // The click only notifies: the value is still the 500 it started with.
  EXPECT_EQ(height->GetValue().lVal, 500);
  // A text value is taken unchecked; a real one only within the range its owner set.
  auto* text = new CMFCPropertyGridProperty_Vmr(L"名称", COleVariant(L"A"), 0, 1000);
  grid.AddProperty(text);
  EXPECT_TRUE(grid.EditPropertyValue(text, L"5000"));
  auto* real = new CMFCPropertyGridProperty_Vmr(L"宽", COleVariant(1.5), 0, 0);
  grid.AddProperty(real);
  // With both limits 0 the real value takes 1000000, so 0 to 0 does not act as a range.
  EXPECT_TRUE(grid.EditPropertyValue(real, L"1000000"));
  real->m_dMin = 0.5;
  real->m_dMax = 2.0;
  EXPECT_FALSE(grid.EditPropertyValue(real, L"2.5"));
  // 2.5 is refused above 2.0 and the old value stays, although 1e6 itself lies outside the new
  // limits: setting them does not clamp what is already stored.
  EXPECT_EQ(real->GetValue().dblVal, 1e6);
}

TEST_F(Controls, SortListKeepsCopiesAndObjects) {
  CSortMFCListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &owner, 3101));
  list.InsertColumn(0, L"序号");
  list.InsertColumn(1, L"描述");
  // Each object holds the row it was first given to, so reading the objects in list order spells
  // out the permutation. The list gets their addresses, so the array has to outlive its use.
  int objects[3] = {0, 1, 2};
  const wchar_t* names[] = {L"b", L"c", L"a"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(list.InsertItemCopy(i, std::to_wstring(i + 1).c_str()), i);
    EXPECT_EQ(list.SetItemTextCopy(i, 1, names[i]), 1);
    EXPECT_EQ(list.SetItemObject(i, &objects[i]), 1);
  }
  // Row 3 is one past the end: both setters return 0 and the getter null.
  EXPECT_EQ(list.SetItemObject(3, &objects[0]), 0);
  EXPECT_EQ(list.SetItemTextCopy(3, 1, L"x"), 0);
  EXPECT_EQ(list.GetItemObject(3), nullptr);
  // The stored copy decides the order, not a text changed behind the list's back.
  list.SetItemText(0, 1, L"z");
  // By the stored copies b, c, a the order is 2, 0, 1; by the shown texts z, c, a it would be 2,
  // 1, 0.
  list.OnHeaderClick(1);
  const auto objectsInOrder = [&] {
    std::vector<int> out;
    for (int i = 0; i < list.GetItemCount(); ++i) out.push_back(*static_cast<int*>(list.GetItemObject(i)));
    return out;
  };
  EXPECT_EQ(objectsInOrder(), (std::vector<int>{2, 0, 1}));  // a, b (shown z), c
  // A second click on the same header reverses the order.
  list.OnHeaderClick(1);
  EXPECT_EQ(objectsInOrder(), (std::vector<int>{1, 0, 2}));
  list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  CSortMFCListCtrl::ClearSelection(list);
  EXPECT_EQ(list.GetSelectedCount(), 0u);
  // Row 0 holds object 1 at this point; the remaining rows keep their own objects as they move up.
  list.DeleteItemEx(0);
  EXPECT_EQ(objectsInOrder(), (std::vector<int>{0, 2}));
  list.DeleteAllItemsEx();
  EXPECT_EQ(list.GetItemCount(), 0);
  list.DestroyWindow();
}

TEST_F(Controls, ColourListTintsRowsAndSortsNumbersInColumnZero) {
  V_Ctrl_ColorListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &owner, 3102));
  list.InsertColumn(0, L"序号");
  list.InsertColumn(1, L"名称");
  list.InsertColumn(2, L"值");
  // As texts the numbers would sort 10, 100, 9, so the order 9, 10, 100 can only come from
  // comparing values.
  const wchar_t* rows[][2] = {{L"10", L"b"}, {L"9", L"A"}, {L"100", L"c"}};
  for (int i = 0; i < 3; ++i) {
    list.InsertItem(i, rows[i][0]);
    list.SetItemText(i, 1, rows[i][1]);
  }
  // Colouring off: the list's own colours.
  EXPECT_EQ(list.OnGetCellBkColor(0, 1), list.GetBkColor());
  EXPECT_EQ(list.OnGetCellTextColor(1, 1), list.GetTextColor());
  list.m_bColor = 1;
  list.OnHeaderClick(0);
  std::vector<std::wstring> first;
  for (int i = 0; i < 3; ++i) first.push_back(list.GetItemText(i, 0).GetString());
  EXPECT_EQ(first, (std::vector<std::wstring>{L"9", L"10", L"100"}));
  list.OnHeaderClick(1);  // case-blind: A, b, c
  EXPECT_EQ(std::wstring(list.GetItemText(0, 1).GetString()), L"A");
  // The 100 has travelled with its name c to the last row: sorting moves whole rows.
  EXPECT_EQ(std::wstring(list.GetItemText(2, 0).GetString()), L"100");
  struct Case {
    int row, column;
    COLORREF bk, text;
  };
  // These colours depend on the sort by column 1 just above. The marked column is the row's
  // background less 20 in each component, 253, 241, 249 becoming 233, 221, 229; the text colour
  // stays the row's.
  const Case cases[] = {{0, 0, RGB(253, 241, 249), RGB(128, 37, 0)},
                        {1, 0, RGB(196, 238, 254), RGB(0, 0, 0)},
                        {0, 1, RGB(233, 221, 229), RGB(128, 37, 0)},  // the marked sorted column
                        {1, 1, RGB(176, 218, 234), RGB(0, 0, 0)}};
  for (const Case& c : cases) {
    EXPECT_EQ(list.OnGetCellBkColor(c.row, c.column), c.bk) << c.row << "," << c.column;
    EXPECT_EQ(list.OnGetCellTextColor(c.row, c.column), c.text) << c.row << "," << c.column;
  }
  // Without the mark, column 1 falls back to the plain background of row 0.
  list.EnableMarkSortedColumn(FALSE);
  EXPECT_EQ(list.OnGetCellBkColor(0, 1), RGB(253, 241, 249));
  list.m_bBold = 1;
  // Row and column both decide: (4, 2) gets a font, its neighbours (3, 2) and (4, 1) none. The
  // list has just three rows, so the answer does not need an existing item.
  EXPECT_NE(list.OnGetCellFont(4, 2), nullptr);
  EXPECT_EQ(list.OnGetCellFont(3, 2), nullptr);
  EXPECT_EQ(list.OnGetCellFont(4, 1), nullptr);
  list.DestroyWindow();
}

// Two pages below the tabs of a 300 x 200 tab control: tab 0 is 2..22 high, so the pages sit at
// (2, 23), 300 - 2 - 1 wide and 200 - 22 - 2 high.
TEST_F(Controls, TabControlShowsThePageOfItsTab) {
  // The pages are added by these template ids, so the templates are registered beforehand.
  for (UINT id : {39311u, 39312u}) {
    ui::DialogTemplate t;
    t.id = id;
    ui::RegisterDialogTemplate(t);
  }
  V_Cls_TabCtrl tabs;
  ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &owner, 3103));
  auto* first = new CDialog;
  auto* second = new CDialog;
  tabs.AddPage(first, 39311, L"桩");
  tabs.AddPage(second, 39312, L"承台");
  tabs.InitPages();
  ASSERT_EQ(tabs.GetPageCount(), 2);
  CRect r;
  second->GetWindowRect(&r);
  // The page's rectangle comes in screen coordinates and is compared in the tab control's own: 2 +
  // 297 = 299 and 23 + 176 = 199.
  tabs.ScreenToClient(&r);
  EXPECT_EQ(r, CRect(2, 23, 299, 199));
  EXPECT_TRUE(first->IsWindowVisible());
  EXPECT_FALSE(second->IsWindowVisible());
  tabs.SelectPage(5);  // no such tab: nothing changes
  EXPECT_EQ(tabs.GetCurPage(), 0);
  EXPECT_TRUE(first->IsWindowVisible());
  // The user picks tab 1.
  tabs.SetCurSel(1);
  // SetCurSel sends no TCN_SELCHANGE, so the notice a user's click would cause is built by hand.
  NMHDR hdr;
  hdr.hwndFrom = tabs.GetSafeHwnd();
  hdr.idFrom = 3103;
  hdr.code = TCN_SELCHANGE;
  LRESULT result = 0;
  // The notice goes to the parent, as Windows sends it. The owner's map has no entry for it, so
  // the page change shows that it reaches the tab control.
  owner.OnNotify(3103, reinterpret_cast<LPARAM>(&hdr), &result);
  EXPECT_EQ(tabs.GetCurPage(), 1);
  EXPECT_FALSE(first->IsWindowVisible());
  EXPECT_TRUE(second->IsWindowVisible());
  tabs.DestroyWindow();
}

}  // namespace property_list_test
