// The column-pier preview on the fixture's canvas (100 mm per pixel): the pier's edges in the
// front view, the dash-dot context, the sizes of each view and the ground-angle mark.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PreviewFixture.h"
#include "data/V_ClsData_Def_ZD.h"
#include "dlg/V_Cls_Draw_Ent_ZD.h"

namespace preview_pier_test {

using preview_fixture::Previews;
using Kind = ui::DcPrimitive::Kind;

V_ClsData_Def_ZD Pier(int kind, int x, int y, int h, int h1) {
  V_ClsData_Def_ZD d;
  d.kind = kind, d.x = x, d.y = y, d.h = h, d.h1 = h1;
  return d;
}

TEST_F(Previews, UpperPierBlockUnderAFrustumWithItsHeightsAndPlanSizes) {
  V_Cls_Draw_Ent_ZD d;
  const V_ClsData_Def_ZD pier = Pier(0, 3000, 2000, 1000, 400);
  // Front view (x, z): the block ±1500 up to 400, the frustum to ±750 at 1000.
  const auto& front = Show(d, kViewFront, [&] { d.Draw(pier); });
  EXPECT_EQ(Texts(front), (std::vector<std::wstring>{L"400", L"600"}));
  EXPECT_TRUE(HasLine(front, Px(-1500, 0), Px(1500, 0)));
  EXPECT_TRUE(HasLine(front, Px(1500, 400), Px(750, 1000)));
  // Column stub 500 square from 1000 to 2000, raft 1.5 L below: dash-dot.
  EXPECT_TRUE(HasLine(front, Px(250, 1000), Px(250, 2000)));
  EXPECT_TRUE(HasLine(front, Px(-2250, -1000), Px(2250, -1000)));
  int dashDot = 0, pierPen = 0;
  for (const auto* p : Of(front, Kind::Line)) {
    dashDot += p->penStyle == PS_DASHDOT && p->penColor == RGB(170, 170, 0) ? 1 : 0;
    pierPen += p->penColor == RGB(0, 255, 153) ? 1 : 0;
  }
  EXPECT_EQ(dashDot, 2 * 12);   // two blocks of 12 edges
  EXPECT_EQ(pierPen, 2 * 2 * 12);  // block and frustum, drawn twice
  // The heights stand left of the left face, offset min(B/2, 300) = 300: the text 50 inside.
  EXPECT_EQ(Text(front, L"400")->points[0].x, Px(-1500 - 250, 0).x);
  // Without an end height only the frustum's height; the plan shows L and B.
  const V_ClsData_Def_ZD flat = Pier(0, 3000, 2000, 1000, 0);
  EXPECT_EQ(Texts(Show(d, kViewSide, [&] { d.Draw(flat); })), (std::vector<std::wstring>{L"1000"}));
  const auto& plan = Show(d, kViewPlan, [&] { d.Draw(pier); });
  EXPECT_EQ(Texts(plan), (std::vector<std::wstring>{L"2000", L"3000"}));
  EXPECT_EQ(Text(plan, L"3000")->points[0].y, Px(0, -1000 - 250).y);  // below the lower edge
}

TEST_F(Previews, LowerPierWidensByTwiceItsHeightOverTheTangentOfTheGroundAngle) {
  V_Cls_Draw_Ent_ZD d;
  struct Case {
    int angle;
    double w;
  } cases[] = {{45, 1200.0}, {60, 1200.0 / std::sqrt(3.0)}, {30, 1200.0 * std::sqrt(3.0)}, {90, 0.0}};
  for (const Case& c : cases) {
    const V_ClsData_Def_ZD pier = Pier(1, 3000, 2000, 600, c.angle);
    EXPECT_NEAR(V_Cls_Draw_Ent_ZD::Widening(pier), c.w, 1e-9) << c.angle;
  }
  // 45°: the front view's faces from ±1500 at the base to ±2100 at 600; the raft above.
  const V_ClsData_Def_ZD pier = Pier(1, 3000, 2000, 600, 45);
  const auto& front = Show(d, kViewFront, [&] { d.Draw(pier); });
  EXPECT_TRUE(HasLine(front, Px(1500, 0), Px(2100, 600)));
  EXPECT_TRUE(HasLine(front, Px(-2250, 1600), Px(2250, 1600)));
  EXPECT_EQ(Texts(front), (std::vector<std::wstring>{L"3000", L"4200", L"45", L"600"}));
  EXPECT_EQ(Of(front, Kind::Arc).size(), 1u);
  // The ground line from the right base corner out by 2r = H/2 = 300.
  EXPECT_TRUE(HasLine(front, Px(1800, 0), Px(1500, 0)));
  EXPECT_EQ(Texts(Show(d, kViewPlan, [&] { d.Draw(pier); })),
            (std::vector<std::wstring>{L"2000", L"3000", L"3200", L"4200"}));

  // 90°: a vertical block, the right-angle mark 50 × 50 with "90" and no widened size.
  const V_ClsData_Def_ZD vertical = Pier(1, 3000, 2000, 600, 90);
  const auto& side = Show(d, kViewSide, [&] { d.Draw(vertical); });
  EXPECT_EQ(Texts(side), (std::vector<std::wstring>{L"2000", L"600", L"90"}));
  EXPECT_TRUE(Of(side, Kind::Arc).empty());
  const auto& square = Show(d, kViewFront, [&] { d.Draw(vertical); });
  EXPECT_TRUE(HasLine(square, Px(1550, 0), Px(1550, 50)));
  EXPECT_TRUE(HasLine(square, Px(1550, 50), Px(1500, 50)));
  EXPECT_EQ(Texts(square), (std::vector<std::wstring>{L"3000", L"600", L"90"}));
}

}  // namespace preview_pier_test
