// The pile-cap and isolated-footing definition dialogs laid out from their templates (dialog units
// × 3/2 across, × 13/8 down): the splitter bars between their panes, a dragged bar and the panes'
// new widths, and the property grids' font (the menu font's height and weight × 1.1), the strip dialog's too.
#include <gtest/gtest.h>

#include <string>

#include "dlg/V_Dlg_DefDJ.h"
#include "dlg/V_Dlg_DefDais.h"
#include "dlg/V_Dlg_DefTJ.h"
#include "ui/CDC.h"
#include "w3n/w3nDbBlock.h"

namespace definition_dialog_layout_test {

CRect InDialog(CWnd& dlg, CWnd* w) {
  CRect r;
  w->GetWindowRect(&r);
  dlg.ScreenToClient(&r);
  return r;
}

// A press at x 2 of the bar, a move by travel and the release where the pointer stays (in the
// bar's own coordinates, which follow the bar).
void Drag(CWnd& bar, int travel) {
  bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 5));
  bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(2 + travel, 5));
  bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2, 5));
}

// Menu font lfHeight −12, weight 400: −13.2 → −13 and 440, truncated; upright.
void ExpectGridFont(CWnd& grid) {
  CFont* font = grid.GetFont();
  ASSERT_NE(font, nullptr);
  LOGFONTW lf;
  ASSERT_NE(font->GetLogFont(&lf), 0);
  EXPECT_EQ(lf.lfHeight, -13);
  EXPECT_EQ(lf.lfWeight, 440);
  EXPECT_EQ(lf.lfItalic, 0);
  EXPECT_EQ(std::wstring(lf.lfFaceName), L"Microsoft YaHei UI");
}

class DefinitionDialogLayout : public ::testing::Test {
 protected:
  void SetUp() override { w3nDbAdministrator::GetWorkingDataBase()->Clear(); }
  void TearDown() override { w3nDbAdministrator::GetWorkingDataBase()->Clear(); }
};

TEST_F(DefinitionDialogLayout, CapDialogBarsSplitThePreviewFromTheGridAndTheTwoGrids) {
  V_Dlg_DefDais dlg;
  ASSERT_TRUE(dlg.Create(3040));
  // Canvas 1009 at 12,32 252×197 → x 18-396; bar 1015 at 266 4 wide → 399-405; the property grid
  // in 3042 at 271 154 wide → 406-637. Laid out: the canvas to 399 − 1, the grid from 405 + 1.
  struct Pane {
    int id, left, right;
  };
  auto expect = [&](std::initializer_list<Pane> panes, const char* when) {
    for (const Pane& p : panes) {
      const CRect r = InDialog(dlg, p.id == 100210 ? static_cast<CWnd*>(&dlg.m_grid) : dlg.GetDlgItem(p.id));
      EXPECT_EQ(r.left, p.left) << p.id << " " << when;
      EXPECT_EQ(r.right, p.right) << p.id << " " << when;
    }
  };
  expect({{1009, 18, 398}, {1015, 399, 405}, {100210, 406, 637}, {3042, 406, 637}}, "laid out");
  // 30 pixels right: bar 429-435, the canvas 410 wide, the grid 201.
  Drag(dlg.m_previewBar, 30);
  expect({{1009, 18, 428}, {1015, 429, 435}, {100210, 436, 637}, {3042, 436, 637}}, "dragged");
  // Size grid 1672 at 12,248 251 wide → 18-394; bar 1018 at 264 → 396-402; pile grid 1682 at 267
  // 158 wide → 400-637. Laid out: 18-395 and 403-637; 50 pixels left: 18-345 and 353-637.
  expect({{1672, 18, 395}, {1018, 396, 402}, {1682, 403, 637}}, "laid out");
  Drag(dlg.m_gridsBar, -50);
  expect({{1672, 18, 345}, {1018, 346, 352}, {1682, 353, 637}}, "dragged");
  // Far left the bar stays its 10-pixel margin inside the size grid's left edge: 18 + 10 = 28.
  Drag(dlg.m_gridsBar, -1000);
  expect({{1672, 18, 27}, {1018, 28, 34}, {1682, 35, 637}}, "at the minimum");
  ExpectGridFont(dlg.m_grid);
  dlg.DestroyWindow();
}

TEST_F(DefinitionDialogLayout, FootingDialogBarSplitsThePreviewFromTheGrid) {
  V_Dlg_DefDJ dlg;
  ASSERT_TRUE(dlg.Create(3033));
  // Canvas 1009 at 7,7 236 wide → 10-364; bar 1015 at 242 → 363-369; the grid in 3042 at 249 265
  // wide → 373-770. Laid out: the canvas to 362, the grid from 370 (400 wide); 40 pixels right:
  // bar 403-409, the canvas to 402 (392 wide), the grid from 410 (360 wide).
  CWnd* canvas = dlg.GetDlgItem(1009);
  CWnd* bar = dlg.GetDlgItem(1015);
  ASSERT_NE(canvas, nullptr);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(InDialog(dlg, canvas).right, 362);
  EXPECT_EQ(InDialog(dlg, &dlg.m_grid).left, 370);
  EXPECT_EQ(InDialog(dlg, &dlg.m_grid).Width(), 400);
  Drag(dlg.m_splitter, 40);
  EXPECT_EQ(InDialog(dlg, bar).left, 403);
  EXPECT_EQ(InDialog(dlg, canvas).right, 402);
  EXPECT_EQ(InDialog(dlg, canvas).Width(), 392);
  EXPECT_EQ(InDialog(dlg, &dlg.m_grid).left, 410);
  EXPECT_EQ(InDialog(dlg, &dlg.m_grid).Width(), 360);
  EXPECT_EQ(InDialog(dlg, dlg.GetDlgItem(3042)).left, 410);
  ExpectGridFont(dlg.m_grid);
  dlg.DestroyWindow();
}

TEST_F(DefinitionDialogLayout, StripDialogGridTakesTheEnlargedMenuFont) {
  V_Dlg_DefTJ dlg;
  ASSERT_TRUE(dlg.Create(V_Dlg_DefTJ::IDD));
  ExpectGridFont(dlg.m_grid);
  dlg.DestroyWindow();
}

}  // namespace definition_dialog_layout_test
