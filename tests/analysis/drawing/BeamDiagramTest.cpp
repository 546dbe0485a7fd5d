/*
 * Checks the moment and shear diagrams of beams: their scale, the text, place and angle of their
 * labels, and the cases in which nothing is drawn. Some tests pass nine sample values straight to
 * a paint function; others add a CLaliang to the main model and let a draw function find it there.
 * Output lands in the one current drawing, from which DiagramTexts collects the labels in drawing
 * order. The fixture resets that drawing for each test, and BindRun precedes each paint or draw
 * call.
 */
#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include <cmath>
#include <string>
#include <vector>

#include "analysis/model/ModelFixture.h"
#include "drawing/BeamDiagrams.h"
#include "drawing/CZiziRedave.h"
#include "graphics/DrawingDatabase.h"
#include "members/laliang/CLaliang.h"
#include "model/CBaseEle.h"

namespace {

std::vector<const drawing::Entity*> DiagramTexts() {
  std::vector<const drawing::Entity*> out;
  for (const auto& e : drawing::Current().entities)
    if (e.kind == huxEntityKind::Text) out.push_back(&e);
  return out;
}

class BeamDiagramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drawing::Current().Reset();
    drawer.layer->FindLayerIds();
    model.M().m_pCalPara->nRoundDigits = 4;
    drawer.UpdateRoundOffsets();
  }
  // Declared before drawer, so the main model is in place when the drawer is built and is still
  // there when it is destroyed.
  MainModelScope model;
  CZiziRedave drawer;
};

TEST_F(BeamDiagramTest, ScaleFromTheLargestValue) {
  // The largest value is drawn 2000 units high: 2000 / 50 = 40 and 2000 / 250 = 8. The small value
  // 0.8 takes the fixed -1 instead of -2500, and so does 0, which could not be divided by.
  EXPECT_DOUBLE_EQ(DiagramScale(50.0), -40.0);
  EXPECT_DOUBLE_EQ(DiagramScale(250.0), -8.0);
  EXPECT_DOUBLE_EQ(DiagramScale(0.8), -1.0);
  EXPECT_DOUBLE_EQ(DiagramScale(0.0), -1.0);
}

TEST_F(BeamDiagramTest, MomentLabelsAndOrdinates) {
  CLaliang beam;
  beam.m_line = geLine2d({0, 0}, {8000, 0});
  const double v[9] = {0, 10, 30, 50, 40, 20, 5, 0, -10};
  drawer.nDecimals = 0;
  BindRun(drawer);
  PaintMemberMomentDiagram(drawer, beam, v, DiagramScale(50.0));
  const auto texts = DiagramTexts();
  ASSERT_EQ(texts.size(), 3u);
  // Start value at sample 1, end value at sample 7, the interior largest at its own sample; positive values
  // lie below a member drawn left to right (ordinate = value × −40 along the upward normal).
  struct Want {
    const wchar_t* text;
    int align;
    double x, y;
  };
  // Nine samples on 8000 lie 1000 apart. The end labels show the end values but sit one sample
  // inwards, at the ordinate found there: "0" at 10 × -40 = -400, and "-10" at sample 7, whose
  // value is 0.
  const Want want[] = {{L"0", 48, 1000, -400}, {L"-10", 18, 7000, 0}, {L"50", 49, 3000, -2000}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(texts[static_cast<size_t>(i)]->text, want[i].text);
    EXPECT_EQ(texts[static_cast<size_t>(i)]->align, want[i].align);
    EXPECT_NEAR(texts[static_cast<size_t>(i)]->pts[0].x, want[i].x, 1e-9);
    EXPECT_NEAR(texts[static_cast<size_t>(i)]->pts[0].y, want[i].y, 1e-9);
  }
}

TEST_F(BeamDiagramTest, ReversedMemberKeepsPositiveValuesBelow) {
  CLaliang beam;
  // Running right to left turns the member's normal over; the ordinate 10 × -10 = -100 must still
  // lie below and the text stay upright.
  beam.m_line = geLine2d({8000, 0}, {0, 0});
  const double v[9] = {10, 10, 10, 10, 10, 10, 10, 10, 10};
  BindRun(drawer);
  PaintMemberShearDiagram(drawer, beam, v, -10.0);
  for (const auto* t : DiagramTexts()) {
    EXPECT_NEAR(t->pts[0].y, -100.0, 1e-9);
    EXPECT_NEAR(t->angle, 0.0, 1e-12);
  }
}

TEST_F(BeamDiagramTest, AngleIntoTheFirstOrFourthQuadrant) {
  struct Case {
    double in, out;
    int turned;
  };
  const double pi = std::acos(-1.0);
  // The angle is changed in place and the result tells whether half a turn was taken off: 3π/4 - π
  // = -π/4 gives 1. π/2 itself stays as it is.
  for (const Case c : {Case{0, 0, 0}, Case{pi, 0, 1}, Case{pi / 2, pi / 2, 0}, Case{3 * pi / 2, pi / 2, 1},
                       Case{-pi / 4, -pi / 4, 0}, Case{3 * pi / 4, -pi / 4, 1}}) {
    double a = c.in;
    EXPECT_EQ(AngleTo14_EX(a), c.turned) << c.in;
    EXPECT_NEAR(a, c.out, 1e-12) << c.in;
  }
}

TEST_F(BeamDiagramTest, FixedEndTieBeamUnderUniformLoad) {
  // q = 14.5 kN/m on 6 m with fixed ends: M(x) = q·L·x/2 − q·x²/2 − q·L²/12.
  CLaliang* beam = new CLaliang();
  beam->m_line = geLine2d({0, 0}, {6000, 0});
  auto* r = new CLaliangResult();
  const double q = 14.5, L = 6.0;
  for (int i = 0; i < 9; ++i) {
    const double x = L * i / 8.0;
    // The ends give -14.5 × 36 / 12 = -43.5. The middle, sample 4, gives 14.5 × 36 / 8 - 43.5 =
    // 21.75, shown as 21.8 with one decimal.
    r->m_dM[i] = q * L * x / 2 - q * x * x / 2 - q * L * L / 12;
  }
  beam->m_arrCaseResult.Add(r);
  model.M().m_aLaliang.Add(beam);
  drawer.nDecimals = 1;
  BindRun(drawer);
  DrawLaliangMomentDiagram(drawer, 0, 0);
  std::vector<std::wstring> labels;
  for (const auto* t : DiagramTexts()) labels.push_back(t->text);
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[0], L"-43.5");
  EXPECT_EQ(labels[1], L"-43.5");
  EXPECT_EQ(labels[2], L"21.8");
  // Nothing selected, or a case the beam does not hold: no diagram.
  drawing::Current().entities.clear();
  BindRun(drawer);
  DrawLaliangMomentDiagram(drawer, -1, -1);
  BindRun(drawer);
  // The beam holds a single result, at index 0, so case 3 finds none.
  DrawLaliangMomentDiagram(drawer, 3, 0);
  EXPECT_TRUE(drawing::Current().entities.empty());
}

TEST_F(BeamDiagramTest, EnvelopeWithoutBasicCombinationsDrawsNothing) {
  CLaliang* beam = new CLaliang();
  beam->m_line = geLine2d({0, 0}, {6000, 0});
  model.M().m_aLaliang.Add(beam);
  // The lists are built although this test adds no combination, and the beam carries no results,
  // so the envelopes have nothing to span.
  BuildCombKindLists();
  BindRun(drawer);
  DrawLaliangMomentEnvelope(drawer);
  BindRun(drawer);
  DrawLaliangShearEnvelope(drawer);
  EXPECT_TRUE(drawing::Current().entities.empty());
}

}  // namespace
