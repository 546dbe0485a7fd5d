// The beam and haunch section previews on the fixture's canvas (100 mm per pixel): outlines and
// dimension texts at hand-computed places (a text stands on its dimension line, 50 inside the
// offset).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PreviewFixture.h"
#include "data/V_ClsData_Def_Beam.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "data/V_ClsData_Def_RaftY.h"
#include "dlg/V_Cls_Draw_Ent_Beam.h"

namespace preview_beam_test {

using preview_fixture::Previews;
using Kind = ui::DcPrimitive::Kind;

TEST_F(Previews, TieBeamSectionWithItsWidthAboveAndHeightBeside) {
  V_Cls_Draw_Ent_Beam d;
  V_ClsData_Def_Beam beam;
  beam.B = 400;
  beam.H = 600;
  const auto& r = Show(d, kViewPlan, [&] { d.Draw(beam); });
  EXPECT_EQ(Texts(r), (std::vector<std::wstring>{L"400", L"600"}));
  EXPECT_TRUE(HasLine(r, Px(-200, 0), Px(200, 0)));
  EXPECT_TRUE(HasLine(r, Px(200, 600), Px(-200, 600)));
  EXPECT_EQ(Of(r, Kind::Line)[0]->penColor, RGB(0, 255, 255));
  // b offset b/2 = 200 above the top; h offset 0.375 · 400 = 150 right of the side.
  EXPECT_EQ(Text(r, L"400")->points[0].y, Px(0, 600 + 150).y);
  EXPECT_EQ(Text(r, L"600")->points[0].x, Px(200 + 100, 0).x);
  EXPECT_EQ(Text(r, L"600")->fontHeight, 1);  // 0.2 · 400 / 100 = 0.8, at least 1
}

TEST_F(Previews, FoundationBeamRectangularOrFlangedWithTheRibClamped) {
  V_Cls_Draw_Ent_FBeam d;
  V_ClsData_Def_FBeam beam;
  beam.b = 400;
  beam.h = 1000;
  beam.bb = 300;  // b ≥ bf: the rectangle
  const auto& rect = Show(d, kViewPlan, [&] { d.Draw(beam); });
  EXPECT_EQ(Texts(rect), (std::vector<std::wstring>{L"1000", L"400"}));
  EXPECT_EQ(Text(rect, L"1000")->points[0].x, Px(200 + 250, 0).x);  // offset 0.75 · 400 = 300
  EXPECT_EQ(Text(rect, L"1000")->fontHeight, 1);                    // 0.3 · 400 / 100 = 1.2, truncated
  beam.bb = 1500;
  beam.nSpare7 = 1;  // the rectangular flag
  EXPECT_EQ(Texts(Show(d, kViewPlan, [&] { d.Draw(beam); })), (std::vector<std::wstring>{L"1000", L"400"}));

  beam.nSpare7 = 0;
  beam.h1 = 500;
  beam.h2 = 300;
  beam.ec = 0;
  // t = 750, the rib from u = −200: all five sizes.
  const auto& flanged = Show(d, kViewPlan, [&] { d.Draw(beam); });
  EXPECT_EQ(Texts(flanged), (std::vector<std::wstring>{L"1000", L"1500", L"300", L"400", L"500"}));
  EXPECT_TRUE(HasLine(flanged, Px(-750, 300), Px(-200, 500)));
  EXPECT_TRUE(HasLine(flanged, Px(200, 500), Px(750, 300)));
  EXPECT_EQ(Text(flanged, L"1500")->points[0].y, Px(0, -150).y);  // offset b/2 = 200 below the bottom
  struct Case {
    int ec;
    double u;
  } cases[] = {{2000, -750}, {-2000, 750 - 400}, {100, -300}};
  for (const Case& c : cases) {
    beam.ec = c.ec;
    const auto& r = Show(d, kViewPlan, [&] { d.Draw(beam); });
    EXPECT_TRUE(HasLine(r, Px(c.u, 500), Px(c.u, 1000))) << c.ec;
    EXPECT_TRUE(HasLine(r, Px(c.u, 1000), Px(c.u + 400, 1000))) << c.ec;
  }
}

TEST_F(Previews, HaunchTriangleStartsHalfItsShorterSideLeftOfTheAnchor) {
  V_Cls_Draw_Ent_AddY d;
  V_ClsData_Def_RaftY haunch;
  haunch.B = 600;
  haunch.H = 300;
  const auto& r = Show(d, kViewPlan, [&] { d.Draw(haunch); });
  // k = 150: Q0 (−150, 0), Q1 (450, 0), Q2 (−150, 300).
  EXPECT_TRUE(HasLine(r, Px(-150, 0), Px(450, 0)));
  EXPECT_TRUE(HasLine(r, Px(450, 0), Px(-150, 300)));
  EXPECT_TRUE(HasLine(r, Px(-150, 300), Px(-150, 0)));
  EXPECT_EQ(Texts(r), (std::vector<std::wstring>{L"300", L"600"}));
  EXPECT_EQ(Text(r, L"600")->points[0].y, Px(0, -100).y);           // offset k below
  EXPECT_EQ(Text(r, L"300")->points[0].x, Px(-150 - 175, 0).x);     // offset 1.5 k to the left
}

}  // namespace preview_beam_test
