// Modeless panels, control notifications, tree and list state, recording device contexts.
#include "ui/afxwin.h"
#include "ui/DialogDriver.h"
#include "winapi/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace window_test {

namespace {

// Exercises the window layer headlessly: each test creates windows, feeds them scripted answers,
// paint requests or timer passes, and compares the recorded result with exact expectations. CPanel
// turns what reaches its handlers into strings in events, so the order of notifications can be
// checked as well as their content. The window-life record lives outside the tests, so the test
// that compares it clears it first. Windows are destroyed explicitly before their C++ objects go
// away.
constexpr int IDC_LIST = 2001;
constexpr int IDC_RADIO0 = 2010;  // 2010..2013
constexpr int IDC_TREE = 2020;

/// A panel: a list with a click handler, a radio range handler, a paint handler and a brush.
class CPanel : public CDialog {
 public:
  CPanel() : m_brush(RGB(240, 240, 240)) {}
  std::vector<std::wstring> events;
  // Optional flag owned by the caller, set when the window is gone. It must outlive the panel's
  // window; null means nobody is told.
  bool* destroyed = nullptr;

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_LIST, m_list); }
  BOOL OnInitDialog() override {
    // The base call comes first because it runs the data exchange that binds m_list; the inserts
    // below need a bound control.
    CDialog::OnInitDialog();
    m_list.InsertColumn(0, L"编号", LVCFMT_LEFT, 60);
    m_list.InsertColumn(1, L"名称", LVCFMT_LEFT, 120);
    for (int i = 0; i < 3; ++i) {
      int row = m_list.InsertItem(i, std::to_wstring(i + 1).c_str());
      m_list.SetItemText(row, 1, (L"荷载" + std::to_wstring(i + 1)).c_str());
      // Item data differs from both index and text (row 2 shows 3 and carries 102), so a click
      // event proves which row was really hit.
      m_list.SetItemData(row, 100 + i);
    }
    CheckRadioButton(IDC_RADIO0, IDC_RADIO0 + 3, IDC_RADIO0);
    return TRUE;
  }
  afx_msg void OnListClick(NMHDR*, LRESULT* pResult) {
    int sel = m_list.GetSelectionMark();
    events.push_back(L"click " + std::to_wstring(m_list.GetItemData(sel)));
    *pResult = 0;
  }
  // Logs the offset within the range, so control 2012 is reported as radio 2.
  afx_msg void OnRadio(UINT id) { events.push_back(L"radio " + std::to_wstring(id - IDC_RADIO0)); }
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    // The panel's brush replaces the one the base chose. m_brush keeps ownership of the handle, so
    // it has to be a member and not a local.
    return m_brush;
  }
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    CPen pen(PS_SOLID, 2, RGB(255, 0, 0));
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(10, 20);
    dc.LineTo(110, 20);
    // The pen is declared after dc and so is destroyed before it; it must be deselected by then.
    // Restoring here also makes the rectangle use the default black pen.
    dc.SelectObject(old);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(0, 0, 50, 30);
    dc.SetTextColor(RGB(0, 0, 255));
    dc.TextOut(5, 40, CString(L"沉降"));
  }
  // Only reports. The panels here are stack objects, so deleting this, as self-owning modeless
  // dialogs do, would be wrong.
  void PostNcDestroy() override {
    if (destroyed) *destroyed = true;
  }
  CListCtrl m_list;
  CBrush m_brush;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPanel, CDialog)
  ON_NOTIFY(NM_CLICK, IDC_LIST, &CPanel::OnListClick)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_RADIO0, IDC_RADIO0 + 3, &CPanel::OnRadio)
  ON_WM_CTLCOLOR()
  ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(ModelessPanel, ControlsNotifyTheirPanelAndTheWindowLifeIsRecorded) {
  bool destroyed = false;
  ui::ClearWindowEvents();
  CPanel panel;
  panel.destroyed = &destroyed;
  ASSERT_TRUE(panel.Create(16014u, nullptr));
  EXPECT_FALSE(panel.IsWindowVisible());  // modeless: hidden until shown
  panel.ShowWindow(SW_SHOW);
  EXPECT_TRUE(panel.IsWindowVisible());

  // The answers run left to right. "#2" selects by zero-based index, giving data 102, while a
  // plain "2" selects the row whose first column reads 2, which is index 1 with data 101.
  EXPECT_TRUE(ui::ApplyDialogAnswer(&panel, L"2001=#2 2012=1 2001=2"));
  std::vector<std::wstring> expected = {L"click 102", L"radio 2", L"click 101"};
  EXPECT_EQ(panel.events, expected);
  EXPECT_EQ(panel.GetCheckedRadioButton(IDC_RADIO0, IDC_RADIO0 + 3), IDC_RADIO0 + 2);

  HBRUSH brush = ui::QueryCtlColor(&panel, panel.GetDlgItem(IDC_LIST), CTLCOLOR_STATIC);
  EXPECT_EQ(ui::ColorOf(brush), RGB(240, 240, 240));

  EXPECT_TRUE(panel.DestroyWindow());
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(panel.m_hWnd, nullptr);
  std::vector<std::wstring> life = {L"create dialog #16014", L"show dialog #16014", L"destroy dialog #16014"};
  EXPECT_EQ(ui::WindowEvents(), life);
}

TEST(RecordingDC, PaintHandlerPrimitivesCarryPenBrushAndText) {
  CPanel panel;
  ASSERT_TRUE(panel.Create(16015u, nullptr));
  // Read everything needed through this reference before painting again, since the next paint
  // starts the record anew.
  const ui::DcRecord& rec = ui::PaintWindow(&panel);
  ASSERT_EQ(rec.primitives.size(), 3u);
  const ui::DcPrimitive& line = rec.primitives[0];
  EXPECT_EQ(line.kind, ui::DcPrimitive::Line);
  EXPECT_EQ(line.penColor, RGB(255, 0, 0));
  EXPECT_EQ(line.penWidth, 2);
  EXPECT_EQ(line.points[0].x, 10);
  EXPECT_EQ(line.points[1].x, 110);
  const ui::DcPrimitive& box = rec.primitives[1];
  EXPECT_EQ(box.kind, ui::DcPrimitive::Rectangle);
  EXPECT_EQ(box.penColor, RGB(0, 0, 0));  // the red pen was deselected
  EXPECT_TRUE(box.nullBrush);
  const ui::DcPrimitive& text = rec.primitives[2];
  EXPECT_EQ(text.text, L"沉降");
  EXPECT_EQ(text.textColor, RGB(0, 0, 255));
  // A second paint restarts the record.
  EXPECT_EQ(ui::PaintWindow(&panel).primitives.size(), 3u);
  panel.DestroyWindow();
}

// Check boxes of a tree, as the folder tree of the report options uses them.
TEST(TreeControl, CheckStatesOrderAndHitTest) {
  CDialog host;
  ASSERT_TRUE(host.Create(16016u, nullptr));
  CTreeCtrl tree;
  ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_CHECKBOXES, CRect(0, 0, 200, 300), &host, IDC_TREE));
  tree.SetItemHeight(20);
  HTREEITEM root = tree.InsertItem(L"结果简图");
  HTREEITEM a = tree.InsertItem(L"基础布置图", root);
  HTREEITEM b = tree.InsertItem(L"筏板厚度图", root);
  // Children take up rows only while the root is expanded; the hit points below count on root, a
  // and b being rows 0, 1 and 2.
  tree.Expand(root, TVE_EXPAND);
  EXPECT_FALSE(tree.GetCheck(a));
  tree.SetCheck(b, TRUE);
  EXPECT_TRUE(tree.GetCheck(b));
  EXPECT_EQ(tree.GetChildItem(root), a);
  EXPECT_EQ(tree.GetNextSiblingItem(a), b);
  EXPECT_EQ(tree.GetParentItem(b), root);
  EXPECT_EQ(tree.GetCount(), 3u);

  // Rows of 20 pixels; level 1 is indented 19 pixels; its check box is the next 16.
  struct Hit {
    CPoint pt;
    HTREEITEM item;
    UINT flags;
  };
  // For {25, 45} the row is 45 / 20 = 2, which is b, and x lies in its box from 19 to 34. At x =
  // 40 the label has begun, at x = 5 a child has only indent, and y = 65 would be row 3, which
  // does not exist.
  const Hit hits[] = {{{5, 5}, root, TVHT_ONITEMSTATEICON},
                      {{25, 45}, b, TVHT_ONITEMSTATEICON},
                      {{40, 25}, a, TVHT_ONITEMLABEL},
                      {{5, 30}, a, TVHT_ONITEMINDENT},
                      {{5, 65}, nullptr, TVHT_NOWHERE}};
  for (const Hit& h : hits) {
    UINT flags = 0;
    EXPECT_EQ(tree.HitTest(h.pt, &flags), h.item) << h.pt.x << "," << h.pt.y;
    EXPECT_EQ(flags, h.flags) << h.pt.x << "," << h.pt.y;
  }
  tree.Expand(root, TVE_COLLAPSE);
  // Collapsed, the tree has one row, so y = 25 is below it. The same point hit a before.
  EXPECT_EQ(tree.HitTest(CPoint(40, 25)), nullptr);
  tree.DeleteItem(root);
  EXPECT_EQ(tree.GetCount(), 0u);
  host.DestroyWindow();
}

// A tree whose own click handler checks a whole subtree, as a folder tree does.
class CSubtreeTree : public CTreeCtrl {
 protected:
  afx_msg void OnLButtonDown(UINT, CPoint point) {
    UINT flags = 0;
    HTREEITEM h = HitTest(point, &flags);
    // Clicks beside a check box are dropped, and the base handler is not called, so they do not
    // select either.
    if (!h || !(flags & TVHT_ONITEMSTATEICON)) return;
    BOOL check = !GetCheck(h);
    SetCheck(h, check);
    // Children receive the parent's new state instead of being toggled one by one, so mixed states
    // become equal. The loop covers direct children only, which is the full depth of the tree
    // built below.
    for (HTREEITEM c = GetChildItem(h); c; c = GetNextSiblingItem(c)) SetCheck(c, check);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSubtreeTree, CTreeCtrl)
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

TEST(TreeControl, ScriptedClicksOnCheckBoxesAndLabels) {
  CDialog host;
  ASSERT_TRUE(host.Create(16017u, nullptr));
  CTreeCtrl plain;
  CSubtreeTree own;
  ASSERT_TRUE(plain.Create(WS_VISIBLE | TVS_CHECKBOXES, CRect(0, 0, 200, 300), &host, 2021));
  ASSERT_TRUE(own.Create(WS_VISIBLE | TVS_CHECKBOXES, CRect(0, 0, 200, 300), &host, 2022));
  for (CTreeCtrl* t : {static_cast<CTreeCtrl*>(&plain), static_cast<CTreeCtrl*>(&own)}) {
    HTREEITEM root = t->InsertItem(L"简图");
    t->InsertItem(L"基础布置图", root);
    t->InsertItem(L"沉降等值线图", root);
    t->Expand(root, TVE_EXPAND);
  }
  // "check:" aims at the box of an item, named by text or by row index; without it the label is
  // clicked. Row 2 is the second child, as the root is row 0.
  EXPECT_TRUE(ui::ApplyDialogAnswer(&host, L"2021=check:简图 2021=#2 2022=check:#0"));
  HTREEITEM root = plain.GetRootItem();
  EXPECT_TRUE(plain.GetCheck(root));                              // the default click toggles only the item
  EXPECT_FALSE(plain.GetCheck(plain.GetChildItem(root)));
  EXPECT_EQ(plain.GetItemText(plain.GetSelectedItem()), CString(L"沉降等值线图"));  // a label click selects
  HTREEITEM ownRoot = own.GetRootItem();
  EXPECT_TRUE(own.GetCheck(ownRoot));
  EXPECT_TRUE(own.GetCheck(own.GetNextSiblingItem(own.GetChildItem(ownRoot))));
  EXPECT_EQ(own.GetSelectedItem(), nullptr);  // its handler replaced the default processing
  host.DestroyWindow();
}

TEST(Timers, IdlePassFiresEachTimerOnceUntilKilled) {
  // Static, so the callback can use it without a capture; a capturing lambda would not convert to
  // a plain timer procedure. The reset keeps repeated runs in one process independent.
  static int procCalls = 0;
  procCalls = 0;
  CWnd frame;
  ASSERT_TRUE(frame.Create(L"Frame", L"", WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
  frame.SetTimer(1002, 600, [](HWND h, UINT, UINT_PTR id, DWORD) {
    ++procCalls;
    KillTimer(h, id);  // fires once, as a one-shot timer does
  });
  EXPECT_EQ(ui::FireTimers(), 1);
  EXPECT_EQ(ui::FireTimers(), 0);
  EXPECT_EQ(procCalls, 1);
  frame.DestroyWindow();
}

TEST(DockingBar, CloseRunsTheHandlerOnceAndTheHandlerMayDeleteTheBar) {
  static QControlBar* s_bar = nullptr;
  static int s_closed = 0;
  s_closed = 0;
  CWnd frame;
  ASSERT_TRUE(frame.Create(L"Frame", L"", WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
  s_bar = new QControlBar;
  ASSERT_TRUE(s_bar->Create(L"", &frame, 0, nullptr, nullptr));
  s_bar->SetZonalStamp(4);
  // The handler deletes the bar while CloseBar is still running on it, so CloseBar must not touch
  // the object once the handler returns. Clearing s_bar lets the test see that this happened.
  s_bar->SetCloseHandler([]() -> int {
    ++s_closed;
    s_bar->DestroyWindow();
    delete s_bar;
    s_bar = nullptr;
    return 1;
  });
  auto* page = new CDialog;
  ASSERT_TRUE(page->Create(15022u, nullptr));
  EXPECT_FALSE(s_bar->IsWindowVisible());
  ASSERT_TRUE(s_bar->SetChildDialog(page, 1, nullptr));
  EXPECT_TRUE(s_bar->IsWindowVisible());
  EXPECT_TRUE(page->IsWindowVisible());
  EXPECT_EQ(QGetControlBar(page), s_bar);
  EXPECT_TRUE(s_bar->CloseBar());
  EXPECT_EQ(s_closed, 1);
  EXPECT_EQ(s_bar, nullptr);
  // The page's object was not deleted along with the bar, so the test destroys its window and
  // frees it.
  page->DestroyWindow();
  delete page;
  frame.DestroyWindow();
}

}  // namespace

}  // namespace window_test
