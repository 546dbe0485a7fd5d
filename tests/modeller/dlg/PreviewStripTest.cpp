// The strip-footing section preview: outlines, walls and bars at hand-computed places (the
// fixture's 100 mm per pixel; the bar rows at 1 mm per pixel).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "PreviewFixture.h"
#include "data/MemberGroups.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/V_ClsData_Def_TJ.h"
#include "data/clsJcModelDb.h"
#include "dlg/V_Cls_Draw_Ent_TJ.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/DrawingExport.h"
#include "platform/winapi/TempDir.h"
#include "winapi/PathMap.h"
#include "w3n/w3nInterfaceMgr.h"

namespace preview_strip_test {

using preview_fixture::Owner;
using preview_fixture::Previews;
using Kind = ui::DcPrimitive::Kind;

constexpr COLORREF kCyan = RGB(0, 255, 255), kMagenta = RGB(255, 0, 255), kYellow = RGB(255, 255, 0),
                   kRed = RGB(255, 0, 0);

V_ClsData_Def_TJ Strip(int kind, int b, int h) {
  V_ClsData_Def_TJ def;
  def.kind = kind;
  def.b = b;
  def.h = h;
  def.ec = 0;
  def.b1 = def.h1 = 60;
  def.bw1 = 240;
  def.wSpace = def.bw2 = 0;
  def.lArea_b = 0;
  def.HEndL = def.HEndR = 200;
  return def;
}

int Lines(const ui::DcRecord& r, COLORREF color, int width) {
  int n = 0;
  for (const auto& p : r.primitives)
    if (p.kind == Kind::Line && p.penColor == color && p.penWidth == width) ++n;
  return n;
}

class StripPreview : public Previews {
 protected:
  const ui::DcRecord& Plan(V_ClsData_Def_TJ& def) { return Show(d, kViewPlan, [&] { d.Draw(def); }); }
  V_Cls_Draw_Ent_TJ d;
};

TEST_F(StripPreview, NothingIsDrawnForKindSevenAWallOffTheFootingOrRubbleTooNarrow) {
  struct Case {
    const char* what;
    int kind, b, ec, b1, wall;
  } cases[] = {
      {"kind 7", 7, 2000, 0, 60, 240},
      {"b/2 = 500 < |e| = 600", 1, 1000, 600, 60, 240},
      {"rubble narrower than its step", 4, 1000, 0, 1200, 240},
      {"rubble narrower than its wall", 6, 1000, 0, 60, 1200},
  };
  for (const Case& c : cases) {
    V_ClsData_Def_TJ def = Strip(c.kind, c.b, 300);
    def.ec = c.ec;
    def.b1 = c.b1;
    def.bw1 = c.wall;
    EXPECT_EQ(Plan(def).primitives.size(), 1u) << c.what;  // the clearing only
  }
  // |e| = b/2 still draws.
  V_ClsData_Def_TJ edge = Strip(1, 1000, 300);
  edge.ec = 500;
  EXPECT_GT(Plan(edge).primitives.size(), 1u);
}

TEST_F(StripPreview, BrickStepsOnAConcreteBaseRaiseTheirSizesAndGiveTheTotalHeight) {
  V_ClsData_Def_TJ def = Strip(1, 1200, 300);
  def.b1 = def.h1 = 40;
  const auto& r = Plan(def);
  EXPECT_EQ(def.b1, 60);
  EXPECT_EQ(def.h1, 60);
  // From x = ±600 to the wall faces ±120: 8 set-backs of 60, rising 120, 60, ... over 9 positions:
  // 5 · 120 + 4 · 60 = 840 above the 300 base.
  EXPECT_EQ(def.HAll, 1140);
  // The base 1200 × 300 in cyan; 18 points a side joined into one open outline of 35 segments.
  EXPECT_EQ(Lines(r, kCyan, 2), 4);
  EXPECT_TRUE(HasLine(r, Px(-600, 0), Px(600, 0)));
  EXPECT_TRUE(HasLine(r, Px(-600, 300), Px(-600, 420)));  // the first rise of 120
  EXPECT_TRUE(HasLine(r, Px(-120, 1140), Px(120, 1140)));  // across the top
  // The wall: faces ±120 from the top 1100 up, one cut 100 below its top.
  EXPECT_TRUE(HasLine(r, Px(-120, 1140), Px(-120, 2240)));
  EXPECT_TRUE(HasLine(r, Px(120, 1140), Px(120, 2240)));
  EXPECT_TRUE(HasLine(r, Px(-120, 2140), Px(120, 2140)));
  EXPECT_EQ(Lines(r, kMagenta, 2), 35 + 3);
  EXPECT_EQ(Lines(r, kRed, 2) + Lines(r, kRed, 6), 0);  // plain concrete: no bars
}

TEST_F(StripPreview, ReinforcedSlabUnderEccentricBrickStepsWithItsBottomBar) {
  V_ClsData_Def_TJ def = Strip(2, 1600, 300);
  def.ec = 100;
  const auto& r = Plan(def);
  // Wall 240 < 4 · 60: the first set-back is 60 < 2 · 60 + 240, so the steps stand on 120 + 60
  // either side of the wall's centre x0 = −100: from −280 and 80 to the faces −220 and 20, one
  // set-back each, rising 120 + 60.
  EXPECT_EQ(def.HAll, 300 + 180);
  EXPECT_TRUE(HasLine(r, Px(-280, 300), Px(-280, 420)));
  EXPECT_TRUE(HasLine(r, Px(80, 300), Px(80, 420)));
  // The slab: end heights 200, its top 50 beyond the steps' foot.
  EXPECT_TRUE(HasLine(r, Px(800, 200), Px(130, 300)));
  EXPECT_TRUE(HasLine(r, Px(130, 300), Px(-330, 300)));
  EXPECT_TRUE(HasLine(r, Px(-330, 300), Px(-800, 200)));
  EXPECT_TRUE(HasLine(r, Px(-220, 480), Px(-220, 1580)));
  // The bottom bar 50 inside the edges, 15 up; its two end dots and two distribution bars.
  EXPECT_TRUE(HasLine(r, Px(-750, 15), Px(750, 15)));
  EXPECT_EQ(Lines(r, kRed, 2), 1);
  EXPECT_EQ(Lines(r, kRed, 6), 4);
}

TEST_F(StripPreview, GroundBeamUnderADoubleWall) {
  V_ClsData_Def_TJ def = Strip(3, 2000, 300);
  def.WLb = 400;
  def.WLh = 800;
  def.bw1 = 250;
  def.wSpace = 100;
  def.bw2 = 240;
  const auto& r = Plan(def);
  // W = 250 + 100 + 240 = 590: the beam reaches the faces ±295 + 50 = ±345 (wider than 400 / 2).
  EXPECT_TRUE(HasLine(r, Px(1000, 200), Px(345, 300)));
  EXPECT_TRUE(HasLine(r, Px(345, 300), Px(345, 800)));
  EXPECT_TRUE(HasLine(r, Px(345, 800), Px(-345, 800)));
  EXPECT_EQ(Lines(r, kCyan, 2), 8);
  // Two walls: outer faces ±295, inner faces −295 + 250 and 295 − 240, a cut across each.
  for (double x : {-295.0, 295.0, -45.0, 55.0}) EXPECT_TRUE(HasLine(r, Px(x, 800), Px(x, 1900))) << x;
  EXPECT_TRUE(HasLine(r, Px(-295, 1800), Px(-45, 1800)));
  EXPECT_TRUE(HasLine(r, Px(55, 1800), Px(295, 1800)));
  EXPECT_EQ(Lines(r, kMagenta, 2), 6);
}

TEST_F(StripPreview, GroundBeamSideBarRowsByItsHeight) {
  struct Case {
    int height, rows, spacing;
  } cases[] = {{700, 0, 0}, {800, 1, 400}, {1100, 2, 366}};
  for (const Case& c : cases) {
    V_ClsData_Def_TJ def = Strip(3, 2000, 300);
    def.WLb = 400;
    def.WLh = c.height;
    owner.draw = [&] { d.Draw(def); };
    SetUpPreview(canvas, d, kViewPlan, 400, 300, zorPoint3D(0, 0, 0));  // 1 mm per pixel
    const auto& r = canvas.GetDrawDC()->Record();
    // Two stirrups, the rows, the bottom bar; dots at eight stirrup corners, two per row, four below.
    EXPECT_EQ(Lines(r, kRed, 2), 8 + c.rows + 1) << c.height;
    EXPECT_EQ(Lines(r, kRed, 6), 8 + 2 * c.rows + 4) << c.height;
    // Row k from the stirrup's lower-left corner (−185, 30) raised 10 + k·s to its lower-right
    // corner (185, 30) raised k·s − 10.
    std::vector<int> left;
    for (const auto& p : r.primitives)
      if (p.kind == Kind::Line && p.penColor == kRed && p.penWidth == 2 && p.points[0].x == -185 &&
          p.points[1].x == 185 && p.points[0].y != p.points[1].y) {
        EXPECT_EQ(p.points[0].y - p.points[1].y, -20) << c.height;
        left.push_back(300 - p.points[0].y);
      }
    std::vector<int> want;
    for (int k = 1; k <= c.rows; ++k) want.push_back(30 + 10 + k * c.spacing);
    EXPECT_EQ(left, want) << c.height;
  }
}

TEST_F(StripPreview, RubbleStepsUpToTheirTopAndTheWallOnIt) {
  V_ClsData_Def_TJ def = Strip(4, 1200, 900);
  def.BTop4 = 400;
  const auto& r = Plan(def);
  // Steps of 100 × 150 (the least rubble step) from ±600 to the top face ±200: five positions,
  // 750 high, the last rise carried to the height 900.
  EXPECT_TRUE(HasLine(r, Px(-600, 0), Px(-600, 150)));
  EXPECT_TRUE(HasLine(r, Px(-600, 150), Px(-500, 150)));
  EXPECT_TRUE(HasLine(r, Px(-200, 600), Px(-200, 900)));
  EXPECT_TRUE(HasLine(r, Px(-200, 900), Px(200, 900)));
  EXPECT_TRUE(HasLine(r, Px(-600, 0), Px(600, 0)));  // closed along the bottom
  EXPECT_EQ(Lines(r, kYellow, 2), 20);
  EXPECT_TRUE(HasLine(r, Px(-120, 900), Px(-120, 2000)));
  EXPECT_EQ(Lines(r, kRed, 2), 0);
}

TEST_F(StripPreview, RubbleOnReinforcedConcreteInOneOrTwoSteps) {
  V_ClsData_Def_TJ def = Strip(6, 2000, 300);
  def.HAll = 1200;
  def.BTop6 = 1000;
  // Two steps: 1200 ≥ 300 + 60, 1200 − 300 − 150 ≠ 0, 2 · 100 ≤ 2000 − 1000.
  const auto& two = Plan(def);
  EXPECT_TRUE(HasLine(two, Px(-600, 300), Px(-600, 450)));
  EXPECT_TRUE(HasLine(two, Px(-600, 450), Px(-500, 450)));
  EXPECT_TRUE(HasLine(two, Px(-500, 450), Px(-500, 1200)));
  EXPECT_TRUE(HasLine(two, Px(-500, 1200), Px(500, 1200)));
  EXPECT_TRUE(HasLine(two, Px(600, 450), Px(600, 300)));
  EXPECT_EQ(Lines(two, kYellow, 2), 7);
  EXPECT_TRUE(HasLine(two, Px(1000, 200), Px(600, 300)));  // the base meets the rubble's foot
  EXPECT_TRUE(HasLine(two, Px(-120, 1200), Px(-120, 2300)));
  EXPECT_EQ(Lines(two, kRed, 2), 1);
  // One step when 2 · 100 > 2000 − 1900: the rubble's faces at ±950.
  def.BTop6 = 1900;
  const auto& one = Plan(def);
  EXPECT_TRUE(HasLine(one, Px(-950, 300), Px(-950, 1200)));
  EXPECT_EQ(Lines(one, kYellow, 2), 3);
}

// ---- the example's strip definition, saved as a picture ---------------------------------------

TEST(DefinitionPreviews, StripsSectionIsSaved) {
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  TempDir dir;
  std::filesystem::copy_file(BuildDir() + "/examples/strips/Dravo_0.MDB", dir.native() + "/Dravo_0.MDB");
  {
    clsJcModelDb db;
    ASSERT_EQ(db.Open(CString(dir.win(L"Dravo_0.MDB").c_str()), 0), 1);
    ReadModelIntoDrawing(db);
    db.Close();
  }
  const w3nDbGroup* strips = GetDefinitionGroup(kKindTJ);
  ASSERT_NE(strips, nullptr);
  ASSERT_FALSE(strips->Members().empty());
  auto* def = BlockAs<V_ClsData_Def_TJ>(strips->Members().front());
  ASSERT_NE(def, nullptr);
  V_ClsData_Def_TJ copy = *def;

  Owner owner;
  V_Cls_CanvasStatic canvas;
  ASSERT_TRUE(owner.Create(nullptr, L"条基截面", WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
  ASSERT_TRUE(canvas.Create(L"", WS_VISIBLE | SS_NOTIFY, CRect(0, 0, 400, 300), &owner, 4203));
  V_Cls_Draw_Ent_TJ preview;
  owner.draw = [&] { preview.Draw(copy); };
  // The section's width and its height with the wall, anchored at (W/2, H/4).
  double w = copy.b * 1.5, h = (copy.HAll + 1100.0) * 1.5;
  FitToCanvasAspect(canvas, w, h);
  SetUpPreview(canvas, preview, kViewPlan, w, h, zorPoint3D(w / 2, h / 4, 0));
  const ui::DcRecord& pic = canvas.GetDrawDC()->Record();
  // Reinforced, 2000 × 500, no wall given: steps from ±(0 + (4 · 60 − 0) / 2) to the wall's line,
  // positions ±120, ±60, 0 rising 120, 60, 120; the bottom bar with its four dots.
  EXPECT_EQ(copy.kind, 2);
  EXPECT_EQ(copy.b, 2000);
  EXPECT_EQ(copy.HAll, 500 + 300);
  EXPECT_EQ(Lines(pic, kRed, 2), 1);
  EXPECT_EQ(Lines(pic, kRed, 6), 4);

  drawing::Current().Reset();
  EXPECT_GT(ui::FeedToDrawing(pic), 0);
  const auto out = std::filesystem::path(BuildDir()) / "test-output" / "previews";
  std::filesystem::create_directories(out);
  ASSERT_TRUE(ExportCurrentDrawingSvg(ToWindowsPath((out / "strip-section.svg").string())));
  EXPECT_GT(std::filesystem::file_size(out / "strip-section.svg"), 0u);
  canvas.DestroyWindow();
  owner.DestroyWindow();
  drawing::Current().Reset();
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
}

}  // namespace preview_strip_test
