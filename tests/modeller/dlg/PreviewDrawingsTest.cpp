// The member previews on the fixture's canvas (100 mm per pixel): what the recording context
// holds, against hand values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "PreviewFixture.h"
#include "data/MemberGroups.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/V_ClsData_App.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/clsJcModelDb.h"
#include "dlg/V_Cls_CanvasStatic.h"
#include "dlg/V_Cls_Draw_Ent_Dais.h"
#include "dlg/V_Cls_Draw_Ent_Pile.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/DrawingExport.h"
#include "platform/winapi/TempDir.h"
#include "ui/CWnd.h"
#include "ui/DcToDrawing.h"
#include "winapi/PathMap.h"
#include "w3n/w3nInterfaceMgr.h"

namespace preview_drawings_test {

using preview_fixture::kX;
using preview_fixture::kY;
using preview_fixture::Owner;
using preview_fixture::Previews;
using Kind = ui::DcPrimitive::Kind;

// ---- the preview base -----------------------------------------------------------------------

TEST_F(Previews, ProjectionByView) {
  V_Cls_Draw d;
  const zorPoint3D p(1, 2, 3);
  struct Case {
    int view;
    zorPoint3D out;
  } cases[] = {{0, {1, 2, 3}}, {1, {1, 2, 3}}, {4, {1, 2, 0}}, {5, {2, 3, 0}}, {6, {1, 3, 0}}};
  for (const Case& c : cases) {
    d.m_nViewMode = c.view;
    zorPoint3D q;
    d.ProjectPoint(q, p);
    EXPECT_TRUE(q.QEqual(c.out, 1e-12)) << c.view;
  }
}

TEST_F(Previews, CarryAnEmptyPointStoreOfItsOwnSetting) {
  V_Cls_Draw d;
  EXPECT_EQ(d.m_nSetting, 0);
  EXPECT_EQ(d.m_getSteel.m_nSetting, 32);
  EXPECT_EQ(d.m_getSteel.m_arrPoints1.GetSize(), 0);
  EXPECT_EQ(d.m_getSteel.m_arrPoints2.GetSize(), 0);
}

TEST_F(Previews, PrismOfACubeByView) {
  V_Cls_Draw_Ent d;
  const zorPoint3D bottom[4] = {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}};
  const zorPoint3D top[4] = {{0, 0, 1000}, {1000, 0, 1000}, {1000, 1000, 1000}, {0, 1000, 1000}};
  auto cube = [&] { d.DrawPrism(bottom, top, 4); };
  EXPECT_TRUE(Of(Show(d, kViewNone, cube), Kind::Line).empty());
  // Plan: per corner the bottom edge, the top edge on the same square, a vertical edge of length 0.
  auto lines = Of(Show(d, kViewPlan, cube), Kind::Line);
  ASSERT_EQ(lines.size(), 12u);
  for (int i = 0; i < 4; ++i) {
    const auto* b = lines[3 * i];
    const auto* t = lines[3 * i + 1];
    const auto* v = lines[3 * i + 2];
    EXPECT_EQ(b->points[0].x, t->points[0].x);
    EXPECT_EQ(b->points[1].y, t->points[1].y);
    EXPECT_EQ(v->points[0].x, v->points[1].x);
    EXPECT_EQ(v->points[0].y, v->points[1].y);
  }
  EXPECT_EQ(lines[0]->points[1].x - lines[0]->points[0].x, 10);  // 1000 mm at 100 mm per pixel
  // Front view: the vertical edges stand 10 pixels tall.
  lines = Of(Show(d, kViewFront, cube), Kind::Line);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[2]->points[1].y - lines[2]->points[0].y, 10);
}

TEST_F(Previews, CircleAndPolygonIgnoreTheView) {
  V_Cls_Draw_Ent d;
  for (int view : {kViewPlan, kViewSide, kViewFront}) {
    const auto& r = Show(d, view, [&] { d.DrawCircle(zorPoint3D(kX, kY, 500), 1000); });
    auto e = Of(r, Kind::Ellipse);
    ASSERT_EQ(e.size(), 1u) << view;
    EXPECT_EQ((e[0]->points[0].x + e[0]->points[1].x) / 2, 200) << view;
    EXPECT_EQ((e[0]->points[0].y + e[0]->points[1].y) / 2, 150) << view;
    EXPECT_EQ(e[0]->points[1].x - e[0]->points[0].x, 20) << view;
  }
}

TEST_F(Previews, LabelKeepsOnePixelAndSuppressedDrawingTouchesNothing) {
  V_Cls_Draw_Ent d;
  owner.draw = [&] { d.DrawLabel(zorPoint3D(kX, kY, 0), L"  1", 0.5); };
  canvas.SetView(CPoint(0, 0), 100000, 75000);  // 250 mm per pixel
  d.m_pCanvas = &canvas;
  d.m_nViewMode = kViewPlan;
  canvas.DrawBackground();
  auto t = Of(canvas.GetDrawDC()->Record(), Kind::Text);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0]->fontHeight, 1);  // 0.5 · 400 / 250 = 0.8
  EXPECT_EQ(t[0]->textAlign, static_cast<UINT>(TA_CENTER | TA_TOP));

  d.m_bNoDraw = 1;
  CPen marker(PS_SOLID, 1, RGB(1, 2, 3));
  CDC* dc = canvas.GetDrawDC();
  RECT r{1, 1, 1, 1};
  owner.draw = [&] {
    dc->SelectObject(&marker);
    r = d.DrawDimension(zorPoint3D(0, 0, 0), zorPoint3D(1000, 0, 0), L"1000", 500, 1, 0.5);
    d.DrawLabel(zorPoint3D(0, 0, 0), L"x", 0.5);
    d.DrawLine(zorPoint3D(0, 0, 0), zorPoint3D(1, 1, 0));
    dc->LineTo(5, 5);  // shows the pen that is selected now
  };
  canvas.DrawBackground();
  EXPECT_EQ(r.left | r.top | r.right | r.bottom, 0);
  const auto& pic = canvas.GetDrawDC()->Record();
  ASSERT_EQ(pic.primitives.size(), 2u);  // the clearing and the marker line
  EXPECT_EQ(pic.primitives[1].penColor, RGB(1, 2, 3));
}

TEST_F(Previews, DimensionsOnlyInFlatViews) {
  V_Cls_Draw_Ent d;
  RECT r{};
  auto dim = [&] { r = d.DrawDimension(zorPoint3D(kX, kY, 0), zorPoint3D(kX + 3000, kY, 0), L"3000", 500, 1, 0.5); };
  EXPECT_TRUE(Of(Show(d, kView3D, dim), Kind::Text).empty());
  EXPECT_EQ(r.right - r.left, 0);
  const auto& plan = Show(d, kViewPlan, dim);
  ASSERT_NE(Text(plan, L"3000"), nullptr);
  EXPECT_GT(r.right - r.left, 0);
}

// ---- pile caps and pile groups --------------------------------------------------------------

TEST_F(Previews, RectangularCapInPlanShowsBothSizesAtFiveUnitsOffset) {
  V_Cls_Draw_Ent_Dais d;
  V_ClsData_Def_Dais cap = RectCap(3000, 2000, 1000);
  V_ClsData_App_Pile lost;  // its definition does not exist: a circle of 300
  lost.x = 1000;
  cap.piles.push_back(lost);
  const auto& plan = Show(d, kViewPlan, [&] { d.Draw(cap); });
  EXPECT_EQ(Texts(plan), (std::vector<std::wstring>{L"2000", L"3000"}));
  // Offset 5 × 100 to the right of each edge; the text stands on the dimension line 50 inside.
  const auto* w = Text(plan, L"3000");
  EXPECT_EQ(w->points[0].x, Px(0, 0).x);
  EXPECT_EQ(w->points[0].y, Px(0, -1000 - 450).y);
  const auto* l = Text(plan, L"2000");
  EXPECT_EQ(l->points[0].x, Px(1500 + 450, 0).x);
  EXPECT_EQ(l->fontEscapement, 900);
  auto piles = Of(plan, Kind::Ellipse);
  ASSERT_EQ(piles.size(), 1u);
  EXPECT_EQ(piles[0]->points[1].x - piles[0]->points[0].x, 6);
  EXPECT_EQ(piles[0]->penColor, RGB(0, 255, 0));
  // The outline: the bottom and top rings on one rectangle, 30 × 20 pixels.
  EXPECT_TRUE(HasLine(plan, Px(-1500, -1000), Px(1500, -1000)));

  // 3-D: the steps, no dimensions.
  EXPECT_TRUE(Texts(Show(d, kView3D, [&] { d.Draw(cap); })).empty());
  // Front: the height of the step, no plan sizes, no piles.
  const auto& front = Show(d, kViewFront, [&] { d.Draw(cap); });
  EXPECT_EQ(Texts(front), (std::vector<std::wstring>{L"1000"}));
  EXPECT_TRUE(Of(front, Kind::Ellipse).empty());
  EXPECT_TRUE(HasLine(front, Px(1500, 0), Px(1500, 1000)));
}

TEST_F(Previews, PolygonCapsShowTheSideOrTheVertexNumbers) {
  V_Cls_Draw_Ent_Dais d;
  V_ClsData_Def_Dais hex = RectCap(0, 0, 800);
  hex.ns = 6;
  hex.outline[0].clear();
  for (int k = 0; k < 6; ++k) hex.outline[0].push_back({1000 * std::cos(k * M_PI / 3), 1000 * std::sin(k * M_PI / 3), 0});
  // A regular hexagon's side equals its radius.
  EXPECT_EQ(Texts(Show(d, kViewPlan, [&] { d.Draw(hex); })), (std::vector<std::wstring>{L"1000"}));

  V_ClsData_Def_Dais poly = RectCap(2000, 1000, 800);
  poly.ns = -4;
  EXPECT_EQ(Texts(Show(d, kViewPlan, [&] { d.Draw(poly); })),
            (std::vector<std::wstring>{L"  1", L"  2", L"  3", L"  4"}));
  // A circular cap has neither.
  V_ClsData_Def_Dais round = RectCap(0, 0, 800);
  round.ns = 0;
  round.outline[0].clear();
  round.D = {2000, 0, 0};
  const auto& r = Show(d, kViewPlan, [&] { d.Draw(round); });
  EXPECT_TRUE(Texts(r).empty());
  EXPECT_EQ(Of(r, Kind::Line).size(), 48u);  // a prism of two 16-point rings
}

TEST_F(Previews, TaperedCapSlopesToTheEccentricUpperStep) {
  V_Cls_Draw_Ent_Dais d;
  V_ClsData_Def_Dais cap = RectCap(3000, 2000, 500);
  cap.means = 11;
  cap.nstep = 2;
  cap.H = {500, 500, 0};
  cap.outline[1] = {{-500, -500, 0}, {500, -500, 0}, {500, 500, 0}, {-500, 500, 0}};
  cap.ecx = 200;
  const auto& front = Show(d, kViewFront, [&] { d.Draw(cap); });
  // From the lower outline's corner at the top of step 0 to the upper one, 200 to the right.
  EXPECT_TRUE(HasLine(front, Px(-500 + 200, 1000), Px(-1500, 500)));
  EXPECT_TRUE(HasLine(front, Px(500 + 200, 1000), Px(1500, 500)));
  EXPECT_EQ(Texts(front), (std::vector<std::wstring>{L"500", L"500"}));
}

TEST_F(Previews, PileGroupOfTwelveSixStaggeredOrJustTheMark) {
  V_Cls_Draw_Ent_PileGroup d;
  V_ClsData_Def_Pile pile;
  pile.kind = 2;
  pile.B = 600;
  const std::vector<int> xs = {3000, 3000, 3000}, ys = {2000, 2000};
  const auto& grid = Show(d, kViewPlan, [&] { d.Draw(xs, ys, 0.0, 0.0, 0, pile, 0, 600); });
  auto piles = Of(grid, Kind::Ellipse);
  ASSERT_EQ(piles.size(), 12u);
  // Over 9000 × 4000 about the anchor: the first pile at the upper-left corner.
  EXPECT_EQ((piles[0]->points[0].x + piles[0]->points[1].x) / 2, Px(-4500, 0).x);
  EXPECT_EQ((piles[0]->points[0].y + piles[0]->points[1].y) / 2, Px(0, 2000).y);
  EXPECT_EQ((piles[11]->points[0].x + piles[11]->points[1].x) / 2, Px(4500, 0).x);
  EXPECT_EQ((piles[11]->points[0].y + piles[11]->points[1].y) / 2, Px(0, -2000).y);
  EXPECT_EQ(piles[0]->penColor, RGB(255, 0, 0));
  EXPECT_TRUE(HasLine(grid, Px(-4500, 0), Px(4500, 0)));  // mark 0: the centre lines
  EXPECT_EQ(Of(Show(d, kViewPlan, [&] { d.Draw(xs, ys, 0.0, 0.0, 0, pile, 1, 600); }), Kind::Ellipse).size(), 6u);
  const auto& none = Show(d, kViewPlan, [&] { d.Draw({}, {}, 0.0, 0.0, 1, pile, 0, 600); });
  EXPECT_TRUE(Of(none, Kind::Ellipse).empty());
  EXPECT_EQ(Of(none, Kind::Line).size(), 2u);
  // Mark 1 in a row of square piles: the upper and left edges from the upper-left corner.
  pile.kind = 1;
  const auto& row = Show(d, kViewPlan, [&] { d.Draw({2000}, {}, 0.0, 0.0, 1, pile, 0, 600); });
  EXPECT_TRUE(HasLine(row, Px(-1000, 300), Px(1000, 300)));
  EXPECT_TRUE(HasLine(row, Px(-1000, 300), Px(-1000, -300)));
}

// ---- piles and isolated footings ------------------------------------------------------------

TEST_F(Previews, PileSectionsByKind) {
  V_Cls_Draw_Ent_Pile d;
  V_ClsData_Def_Pile pile;
  struct Case {
    int kind, size, wall, r2;
    std::vector<std::wstring> texts;
  } cases[] = {
      {1, 500, 0, 0, {L"500", L"500"}},
      {2, 800, 0, 0, {L"800"}},
      {-3, 600, 0, 0, {L"600"}},
      {4, 1000, 0, 0, {L"1000"}},
      {5, 500, 100, 0, {L"300", L"500"}},
      {7, 400, 600, 0, {L"400", L"600"}},
      {7, 400, 0, 300, {L"300", L"400"}},
      {0, 500, 0, 0, {}},
      {9, 500, 0, 0, {}},
  };
  for (const Case& c : cases) {
    pile.kind = c.kind;
    pile.B = c.size;
    pile.w = c.wall;
    pile.r2 = c.r2;
    const auto& r = Show(d, kViewPlan, [&] { d.Draw(pile); });
    EXPECT_EQ(Texts(r), c.texts) << c.kind;
    if (c.texts.empty()) EXPECT_EQ(r.primitives.size(), 1u) << c.kind;  // the clearing only
  }
  // Square 500: the sizes 500 / 2.5 = 200 below and right of the square, text 150 out.
  pile.kind = 1;
  pile.B = 500;
  const auto& sq = Show(d, kViewPlan, [&] { d.Draw(pile); });
  EXPECT_EQ(Text(sq, L"500", 0)->points[0].y, Px(0, -250 - 150).y);
  EXPECT_EQ(Text(sq, L"500", 1)->points[0].x, Px(250 + 150, 0).x);
  EXPECT_EQ(Of(sq, Kind::Line)[0]->penColor, RGB(0, 255, 0));
  // Pipe 500, wall 100: "500" 0.8 · 250 = 200 below, "300" 200 above.
  pile.kind = 6;
  pile.w = 100;
  const auto& pipe = Show(d, kViewPlan, [&] { d.Draw(pile); });
  EXPECT_EQ(Text(pipe, L"500")->points[0].y, Px(0, -250 - 150).y);
  EXPECT_EQ(Text(pipe, L"300")->points[0].y, Px(0, 250 + 150).y);
  EXPECT_EQ(Of(pipe, Kind::Ellipse).size(), 2u);
  // Double circle R1 400, d 600: the right half circle and the straight part 600 to the left.
  pile.kind = 7;
  pile.B = 400;
  pile.w = 600;
  pile.r2 = 0;
  const auto& dbl = Show(d, kViewPlan, [&] { d.Draw(pile); });
  EXPECT_EQ(Of(dbl, Kind::Arc).size(), 1u);
  EXPECT_TRUE(HasLine(dbl, Px(0, 400), Px(-600, 400)));
  EXPECT_TRUE(HasLine(dbl, Px(-600, 400), Px(-600, -400)));
  // "600" along the upper line from its far end, 0.3 · 400 = 120 to its right (inside): text 70 in.
  EXPECT_EQ(Text(dbl, L"600")->points[0].y, Px(0, 400 - 70).y);
  EXPECT_EQ(Text(dbl, L"600")->points[0].x, Px(-300, 0).x);
}

V_ClsData_Def_DJ TwoLevels(int kind) {
  V_ClsData_Def_DJ dj;
  dj.kind = kind;
  dj.nSteps = 2;
  dj.s[0] = dj.b[0] = 3000;
  dj.s[1] = dj.b[1] = 1500;
  dj.h[0] = dj.h[1] = 300;
  return dj;
}

TEST_F(Previews, SteppedFootingInPlanShowsCushionSetBacksAndRows) {
  V_Cls_Draw_Ent_DJ d;
  const V_ClsData_Def_DJ dj = TwoLevels(2);
  const auto& plan = Show(d, kViewPlan, [&] { d.Draw(dj, 0.0); });
  EXPECT_EQ(Texts(plan), (std::vector<std::wstring>{L"100", L"100", L"100", L"100", L"1500", L"1500", L"3000", L"3000",
                                                    L"750", L"750", L"750", L"750"}));
  // B = cushion's lower edge − 100 = −1600 − 100; row 1 at 500, row 2 at 1000 (text 50 inside).
  EXPECT_EQ(Text(plan, L"1500", 0)->points[0].y, Px(0, -1700 - 450).y);
  EXPECT_EQ(Text(plan, L"3000", 0)->points[0].y, Px(0, -1700 - 950).y);
  // R = cushion's right edge + 100 = 1700; the lengths at x = R + 450 and R + 950.
  EXPECT_EQ(Text(plan, L"1500", 1)->points[0].x, Px(1700 + 450, 0).x);
  EXPECT_EQ(Text(plan, L"3000", 1)->points[0].x, Px(1700 + 950, 0).x);
  // The cushion: 3200 square, 100 under the footing.
  EXPECT_TRUE(HasLine(plan, Px(-1600, -1600), Px(1600, -1600)));
  EXPECT_EQ(Text(plan, L"100")->fontHeight, 2);  // 0.5 · 400 / 100
  // Side view: cushion 100 and the two level heights, at y = 1600 + 100.
  EXPECT_EQ(Texts(Show(d, kViewSide, [&] { d.Draw(dj, 0.0); })), (std::vector<std::wstring>{L"100", L"300", L"300"}));
  EXPECT_TRUE(Texts(Show(d, kView3D, [&] { d.Draw(dj, 0.0); })).empty());
}

TEST_F(Previews, SlopedFootingRisesAsAFrustumAndEmptyOrBeamKindsAsTheySay) {
  V_Cls_Draw_Ent_DJ d;
  const V_ClsData_Def_DJ sloped = TwoLevels(0);
  const auto& front = Show(d, kViewFront, [&] { d.Draw(sloped, 0.0); });
  // From the 3000 top of level 0 (z 300) to the 1500 outline 300 higher.
  EXPECT_TRUE(HasLine(front, Px(750, 600), Px(1500, 300)));
  EXPECT_TRUE(HasLine(front, Px(-750, 600), Px(-1500, 300)));
  EXPECT_EQ(Texts(front), (std::vector<std::wstring>{L"100", L"300", L"300"}));

  V_ClsData_Def_DJ none = sloped;
  none.nSteps = 0;
  EXPECT_EQ(Show(d, kViewPlan, [&] { d.Draw(none, 0.0); }).primitives.size(), 1u);

  V_ClsData_Def_DJ beams = TwoLevels(8);
  beams.nSteps = 3;
  beams.s[2] = beams.b[2] = 500;
  // Cushion, one level and one beam: three prisms of 12 edges.
  const auto& three = Show(d, kView3D, [&] { d.Draw(beams, 0.0); });
  EXPECT_EQ(Of(three, Kind::Line).size(), 36u);
  beams.kind = 9;
  EXPECT_EQ(Of(Show(d, kView3D, [&] { d.Draw(beams, 0.0); }), Kind::Line).size(), 48u);
}

// ---- the example's cap definition, saved as a picture ----------------------------------------

TEST(DefinitionPreviews, FootingsCapPlanIsSavedWithItsSize) {
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  TempDir dir;
  std::filesystem::copy_file(BuildDir() + "/examples/footings/Dravo_0.MDB", dir.native() + "/Dravo_0.MDB");
  {
    clsJcModelDb db;
    ASSERT_EQ(db.Open(CString(dir.win(L"Dravo_0.MDB").c_str()), 0), 1);
    ReadModelIntoDrawing(db);
    db.Close();
  }
  const w3nDbGroup* caps = GetDefinitionGroup(kKindDais);
  ASSERT_NE(caps, nullptr);
  ASSERT_FALSE(caps->Members().empty());
  const auto* cap = BlockAs<V_ClsData_Def_Dais>(caps->Members().front());
  ASSERT_NE(cap, nullptr);

  Owner owner;
  V_Cls_CanvasStatic canvas;
  ASSERT_TRUE(owner.Create(nullptr, L"定义承台", WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
  ASSERT_TRUE(canvas.Create(L"", WS_VISIBLE | SS_NOTIFY, CRect(0, 0, 400, 300), &owner, 4202));
  V_Cls_Draw_Ent_Dais preview;
  owner.draw = [&] { preview.Draw(*cap); };
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  cap->GetPlanExtents(xmin, ymin, xmax, ymax);
  double w = (xmax - xmin) * 2, h = (ymax - ymin) * 2;
  FitToCanvasAspect(canvas, w, h);
  EXPECT_NEAR(w / h, 400.0 / 300.0, 1e-12);
  SetUpPreview(canvas, preview, kViewPlan, w, h, zorPoint3D(w / 2, h / 2, 0));
  const ui::DcRecord& pic = canvas.GetDrawDC()->Record();
  int sizes = 0, piles = 0;
  for (const auto& p : pic.primitives) {
    if (p.kind == Kind::Text && p.text == L"2400") ++sizes;
    if (p.kind == Kind::Ellipse) ++piles;
  }
  EXPECT_EQ(sizes, 2);  // the 2400 × 2400 cap: both edges
  EXPECT_EQ(piles, cap->GetPileCount());

  drawing::Current().Reset();
  EXPECT_GT(ui::FeedToDrawing(pic), 0);
  const auto out = std::filesystem::path(BuildDir()) / "test-output" / "previews";
  std::filesystem::create_directories(out);
  ASSERT_TRUE(ExportCurrentDrawingSvg(ToWindowsPath((out / "dais-plan.svg").string())));
  ASSERT_TRUE(ExportCurrentDrawingPng(ToWindowsPath((out / "dais-plan.png").string())));
  std::ifstream svg(out / "dais-plan.svg");
  const std::string text((std::istreambuf_iterator<char>(svg)), {});
  EXPECT_NE(text.find(">2400<"), std::string::npos);
  canvas.DestroyWindow();
  owner.DestroyWindow();
  drawing::Current().Reset();
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
}

}  // namespace preview_drawings_test
