// Splitter bars: a drag moves the bar by the pointer's travel, the sides follow to one pixel
// before and after it, and the minimum sizes stop the bar.
#include <gtest/gtest.h>

#include "dlg/CxSplitterWnd.h"
#include "ui/CWnd.h"

#include <utility>
#include <vector>

namespace splitter_test {

constexpr UINT kFirst = 1001, kBar = 1002, kSecond = 1003;

struct Case {
  bool vertical;
  int travel;     // pointer travel along the axis (pixels)
  int barEdge;    // expected leading edge of the bar afterwards
};

class Splitter : public ::testing::TestWithParam<Case> {};

// A 500 x 300 window: first side 0-200, a 4-pixel bar at 201, second side 206 to 500 (vertical)
// or the same along y in a 300 x 500 window; minimum sizes 10 (first) and 20 (second). The
// pointer travels in two moves, in the bar's own coordinates, which follow the bar.
TEST_P(Splitter, DragMovesTheBarWithinTheMinimumSizes) {
  const Case c = GetParam();
  auto along = [&](int a0, int a1) { return c.vertical ? CRect(a0, 0, a1, 300) : CRect(0, a0, 300, a1); };
  CWnd owner;
  ASSERT_TRUE(owner.Create(nullptr, L"split", WS_VISIBLE, c.vertical ? CRect(0, 0, 500, 300) : CRect(0, 0, 300, 500),
                           nullptr, 0));
  CStatic first, bar, second;
  ASSERT_TRUE(first.Create(L"", WS_VISIBLE, along(0, 200), &owner, kFirst));
  ASSERT_TRUE(bar.Create(L"", WS_VISIBLE, along(201, 205), &owner, kBar));
  ASSERT_TRUE(second.Create(L"", WS_VISIBLE, along(206, 500), &owner, kSecond));
  bar.Detach();  // the splitter takes the bar over
  CxSplitterWnd vertical;
  CySplitterWnd horizontal;
  CSplitterWndBase& s = c.vertical ? static_cast<CSplitterWndBase&>(vertical) : horizontal;
  ASSERT_TRUE(s.AttachToStatic(&owner, kBar));
  EXPECT_NE(s.GetStyle() & SS_NOTIFY, 0u);
  s.SetMinSizes(10, 20);
  s.AddFirstPane(kFirst);
  s.AddSecondPane(kSecond);
  auto axis = [&](int a) { return c.vertical ? MAKELPARAM(a, 5) : MAKELPARAM(5, a); };
  s.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, axis(2));
  s.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, axis(2 + c.travel / 2));
  s.SendMessage(WM_LBUTTONUP, 0, axis(2 + c.travel - c.travel / 2));
  auto rect = [&](UINT id) {
    CRect r;
    owner.GetDlgItem(static_cast<int>(id))->GetWindowRect(&r);
    owner.ScreenToClient(&r);
    return r;
  };
  const CRect b = rect(kBar), f = rect(kFirst), g = rect(kSecond);
  const int lead = c.vertical ? b.left : b.top, tail = c.vertical ? b.right : b.bottom;
  EXPECT_EQ(lead, c.barEdge);
  EXPECT_EQ(tail - lead, 4);
  EXPECT_EQ(c.vertical ? f.right : f.bottom, c.barEdge - 1);
  EXPECT_EQ(c.vertical ? g.left : g.top, c.barEdge + 5);
  EXPECT_EQ(c.vertical ? g.right : g.bottom, 500);
  EXPECT_EQ(c.vertical ? f.left : f.top, 0);
}

// 201 + 50 = 251; the bar's leading edge stays 10 pixels inside the first side's edge and the
// client area: 0 + 10 = 10; its trailing edge 20 inside the second side's far edge: 500 - 20 - 4 = 476.
INSTANTIATE_TEST_SUITE_P(Drags, Splitter,
                         ::testing::Values(Case{true, 50, 251}, Case{true, -120, 81}, Case{true, -300, 10},
                                           Case{true, 1000, 476}, Case{false, 50, 251}, Case{false, -300, 10},
                                           Case{false, 1000, 476}));

// The parent of a bar, recording the move notices.
class Owner : public CWnd {
 public:
  LRESULT OnMoved(WPARAM distance, LPARAM id) {
    notices.push_back({static_cast<int>(static_cast<INT_PTR>(distance)), static_cast<int>(id)});
    return 0;
  }
  std::vector<std::pair<int, int>> notices;

 protected:
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Owner, CWnd)
  ON_MESSAGE(WM_SPLITTER_MOVED, &Owner::OnMoved)
END_MESSAGE_MAP()

// A first-side control 15 pixels from the parent's edge with the default margin 10: the bar
// stops 25 pixels from the edge; Esc ends a drag and keeps its distance; the parent hears it.
TEST(SplitterMargins, FirstSideControlEdgeAndEsc) {
  Owner owner;
  ASSERT_TRUE(owner.Create(nullptr, L"split", WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0));
  CStatic first, bar, second;
  ASSERT_TRUE(first.Create(L"", WS_VISIBLE, CRect(15, 0, 200, 300), &owner, kFirst));
  ASSERT_TRUE(bar.Create(L"", WS_VISIBLE, CRect(201, 0, 205, 300), &owner, kBar));
  ASSERT_TRUE(second.Create(L"", WS_VISIBLE, CRect(206, 0, 500, 300), &owner, kSecond));
  bar.Detach();
  CxSplitterWnd s;
  ASSERT_TRUE(s.BindWithControl(&owner, kBar));
  EXPECT_EQ(s.AttachAsFirstPane(kFirst), 1);
  EXPECT_EQ(s.AttachAsSecondPane(kSecond), 1);
  const auto leftOf = [&](UINT id) {
    CRect r;
    owner.GetDlgItem(static_cast<int>(id))->GetWindowRect(&r);
    owner.ScreenToClient(&r);
    return r.left;
  };
  s.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 5));
  s.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(2 - 400, 5));
  s.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(leftOf(kBar), 25);
  EXPECT_EQ(leftOf(kSecond), 30);  // the layout followed
  ASSERT_EQ(owner.notices.size(), 1u);
  EXPECT_EQ(owner.notices[0], std::make_pair(25 - 201, static_cast<int>(kBar)));
  // The drag is over: a later move does nothing.
  s.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, 5));
  EXPECT_EQ(leftOf(kBar), 25);
}

}  // namespace splitter_test
