// Tie beams on the result drawing: hinge marks, load and rebar labels.
#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include <string>
#include <vector>

#include "analysis/model/ModelFixture.h"
#include "drawing/CZiziRedave.h"
#include "drawing/MemberDrawEntries.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "graphics/huxXData.h"
#include "drawing/CBasePrinter.h"
#include "TieBeamModel.h"

namespace {

// Draws one 6 m tie beam into the process-wide current drawing and checks the entities that come
// out. SetUp builds the beam in the scoped model; a test then changes the beam, its section
// results, the parameters or the printer switches and calls Draw, which redraws from empty. Entity
// ids and layer numbers refer to that shared drawing, so they have to be looked up before the next
// Draw clears it.
class TieBeamDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    GraphicFunc::ClearCurrentMdl();
    // The hinge circles scale with this height, so their expected radius and positions change with
    // it.
    drawer.textSize = 500.0;
    const int a = t.Node(0, 0), b = t.Node(6000, 0);
    beam = t.Tie(t.Line(a, b, 0), t.Def(300, 600), 10.0, 5.0);
  }
  static std::vector<drawing::Entity>& Entities() { return drawing::Current().entities; }
  static std::wstring LayerOf(const drawing::Entity& e) {
    huxLayer layer;
    GraphicFunc::GetLayerAt(e.layer, layer);
    return layer.GetName();
  }
  // Returns copies in drawing order, so a result outlives the next clear. Asking for Text also
  // yields MText, which the two-line rebar label needs.
  std::vector<drawing::Entity> Draw(int kind, huxEntityKind only) {
    GraphicFunc::ClearCurrentMdl();
    drawer.printer->nDrawKind = kind;
    BindRun(drawer);
    DrawLaliangMember(*beam, &drawer);
    std::vector<drawing::Entity> out;
    for (const drawing::Entity& e : Entities())
      if (e.kind == only || (only == huxEntityKind::Text && e.kind == huxEntityKind::MText)) out.push_back(e);
    return out;
  }
  // Must stay declared before t, whose initializer already uses the scope's model.
  MainModelScope scope;
  TieBeamModel t{scope.M()};
  CLaliang* beam = nullptr;
  CZiziRedave drawer;
};

// r = 0.4 H / 2 = 100 with H 500: circles 2r = 200 in from each hinged end.
TEST_F(TieBeamDrawing, HingedEndsGetSmallCircles) {
  drawer.printer->bLaliang = 1;
  struct Case {
    int hinge;
    std::vector<double> x;
  } cases[] = {{0, {}}, {1, {200}}, {2, {5800}}, {3, {200, 5800}}};
  // The hinge value works as two bits: 1 marks the start, 2 the end, and 3 both, with the start
  // circle drawn first.
  for (const Case& c : cases) {
    beam->m_nHinge = c.hinge;
    const auto circles = Draw(0, huxEntityKind::Circle);
    ASSERT_EQ(circles.size(), c.x.size()) << c.hinge;
    for (size_t i = 0; i < c.x.size(); ++i) {
      EXPECT_NEAR(circles[i].pts[0].x, c.x[i], 1e-9);
      EXPECT_NEAR(circles[i].radius, 100.0, 1e-9);
    }
  }
}

// Only the added load is printed: dead shows 10.0, not 14.5 with the 4.5 kN/m self weight.
TEST_F(TieBeamDrawing, LoadLabelByTheCaseType) {
  t.Cases({101, 102, 103});
  drawer.nCurResultKind = 0;
  struct Case {
    int index;
    const wchar_t* text;
  } cases[] = {{0, L"10.0"}, {1, L"5.0"}, {2, L""}};
  for (const Case& c : cases) {
    drawer.nCurResult = c.index;
    const auto texts = Draw(202, huxEntityKind::Text);
    ASSERT_EQ(texts.size(), 1u) << c.index;
    EXPECT_EQ(texts[0].text, c.text);
    huxXDataArray xd;
    EXPECT_EQ(GraphicFunc::GetXDatasetAt(texts[0].id, L"qz_SoilG", xd), 0) << c.index;  // attached even when empty
  }
}

// Areas are set in mm² and printed in cm²: 157 gives 1.57, 900 gives 9.0. Stirrups and top steel
// share the first label; bottom steel is the second.
TEST_F(TieBeamDrawing, RebarLabelsOfTheEndsAndWarnings) {
  beam->m_pSect[0]->m_fAsv1 = 100.0f;  // end zone
  beam->m_pSect[4]->m_fAsv2 = 157.0f;  // middle zone
  beam->m_pSect[4]->m_fAsTopGov = 900.0f;
  beam->m_pSect[8]->m_fAsBtm = 1200.0f;
  scope.M().m_pCalPara->nBeamGuJinEQK = 2;
  auto texts = Draw(802, huxEntityKind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, L"G:1.00\\P9.0");  // stirrups of the ends only
  EXPECT_EQ(texts[1].text, L"12.0");
  EXPECT_EQ(LayerOf(texts[0]), L"拉梁标注");
  scope.M().m_pCalPara->nBeamGuJinEQK = 5;
  texts = Draw(802, huxEntityKind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, L"G:1.57\\P9.0");  // the largest of all nine
  // A top ratio just above 4 % moves both to the warning layer.
  beam->m_pSect[2]->m_fRsTopMin = 0.0401f;
  texts = Draw(802, huxEntityKind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(LayerOf(texts[0]), L"不符合要求的计算结果");
  EXPECT_EQ(LayerOf(texts[1]), L"不符合要求的计算结果");
}

TEST_F(TieBeamDrawing, SmallSectionKeepsAxisAndNumberOnly) {
  drawer.printer->bLaliang = 1;
  drawer.printer->bLaliangNum = 1;
  // The section is shrunk to 100 × 100 mm in the shared definition; the 900 mm² set below must
  // then leave no label.
  scope.M().m_aLaliangDef[0]->B = 100;
  scope.M().m_aLaliangDef[0]->h = 100;
  beam->m_pSect[4]->m_fAsTopGov = 900.0f;
  const auto texts = Draw(802, huxEntityKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"LL-1");
  EXPECT_EQ(Draw(802, huxEntityKind::Line).size(), 1u);
}

}  // namespace
