// The docked load panels fitted to a new size of 290 × 800 pixels. Template places in dialog units
// become pixels at 3/2 across and 13/8 down (truncated).
// Load editing panel: the hidden buttons from (4, 420) 14 high → (6, 682), 22 high; each a fifth
// of 290 = 58 wide side by side; the hidden list below them to the bottom.
// Load viewer: the case group 84 high → 136, kept; 4 from the left, 290/2 − 12 = 133 wide, its
// bottom 12 above 800 (top 652); radios 10 high → 16, from the bottom up 12 apart starting 12
// above the group's bottom; the hidden height group mirrored at the bottom right (left 290 − 4 −
// 133 = 153); the list over the width down to 652 − 12 = 640.
#include <gtest/gtest.h>

#include "loads/LoadPanel.h"
#include "loads/UpperLoadViewer.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nDbObjects.h"
#include "winapi/Headless.h"

#include <vector>

namespace panel_layout_test {

CRect RectOf(CWnd& dlg, int id) {
  CRect r;
  dlg.GetDlgItem(id)->GetWindowRect(&r);
  dlg.ScreenToClient(&r);
  return r;
}

struct Expected {
  int id;
  CRect rect;
};

class PanelLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
  }
  void TearDown() override { headless::ClearAnswers(); }
  static void ExpectRects(CWnd& dlg, const std::vector<Expected>& table) {
    for (const Expected& e : table) {
      const CRect r = RectOf(dlg, e.id);
      EXPECT_EQ(r, e.rect) << e.id << ": " << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }
  }
};

TEST_F(PanelLayout, LoadEditingPanelLaysOutItsHiddenButtonsAndList) {
  V_DLG_Load_Customization dlg;
  ASSERT_TRUE(dlg.Create(V_DLG_Load_Customization::IDD, nullptr));
  dlg.MoveWindow(0, 0, 290, 800);
  ExpectRects(dlg, {{1013, CRect(6, 682, 64, 704)},
                    {3047, CRect(64, 682, 122, 704)},
                    {1014, CRect(122, 682, 180, 704)},
                    {3049, CRect(180, 682, 238, 704)},
                    {3050, CRect(238, 682, 296, 704)},
                    {3069, CRect(6, 704, 296, 800)}});
  // A second size keeps the first button's place and the heights.
  dlg.MoveWindow(0, 0, 200, 690);
  ExpectRects(dlg, {{1013, CRect(6, 682, 46, 704)}, {3050, CRect(166, 682, 206, 704)}, {3069, CRect(6, 704, 206, 704)}});
  dlg.DestroyWindow();
}

TEST_F(PanelLayout, LoadViewerKeepsItsCaseGroupAtTheBottomLeftAndTheListAbove) {
  V_Dlg_ShowUpLoad dlg;
  ASSERT_TRUE(dlg.Create(V_Dlg_ShowUpLoad::IDD, nullptr));
  dlg.MoveWindow(0, 0, 290, 800);
  using D = V_Dlg_ShowUpLoad;
  ExpectRects(dlg, {{D::kCaseGroup, CRect(4, 652, 137, 788)},
                    {D::kQuasi, CRect(12, 760, 102, 776)},
                    {D::kStandard, CRect(12, 732, 102, 748)},
                    {D::kBasic, CRect(12, 704, 102, 720)},
                    {D::kCase, CRect(12, 676, 102, 692)},
                    {D::kHeightGroup, CRect(153, 652, 286, 788)},
                    // "+" from (108, 389) in the group from (101, 360): 11 and 47 pixels inside.
                    {D::kBigger, CRect(164, 699, 185, 718)},
                    {D::kList, CRect(0, 0, 290, 640)}});
  dlg.DestroyWindow();
}

}  // namespace panel_layout_test
