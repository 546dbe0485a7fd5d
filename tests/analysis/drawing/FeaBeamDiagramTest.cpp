/*
 * Draws pressure, moment and shear diagrams of foundation beam elements and compares the resulting
 * curves, lines and labels with hand-computed coordinates. Each case puts load cases and elements
 * with nine samples into the model, binds a run to the drawer, calls one drawing function and
 * reads the entities back from the current drawing. Envelope cases also add combinations, compute
 * their results and build the global combination lists before binding. The diagrams share one
 * scale over the elements drawn, so a value on one element changes the ordinates of the others.
 */
#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include <string>
#include <vector>

#include "analysis/model/ModelFixture.h"
#include "drawing/BeamDiagrams.h"
#include "drawing/CBaseLayer.h"
#include "drawing/CZiziRedave.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaResults.h"
#include "graphics/DrawingDatabase.h"
#include "model/CLoadComb.h"

namespace {

// The result points into the current drawing's own entities in drawing order, so it has to be
// fetched after the drawing call and dropped before the drawing is cleared or added to.
std::vector<const drawing::Entity*> EntitiesOf(huxEntityKind kind) {
  std::vector<const drawing::Entity*> out;
  for (const auto& e : drawing::Current().entities)
    if (e.kind == kind) out.push_back(&e);
  return out;
}

class FeaBeamDiagramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drawing::Current().Reset();
    drawer.layer->FindLayerIds();
    // Digit 4 makes the rounding offsets zero and zero decimals are printed, so the labels
    // expected below are plainly rounded whole numbers.
    model.M().m_pCalPara->nRoundDigits = 4;
    drawer.UpdateRoundOffsets();
    drawer.nDecimals = 0;
  }
  // The combination lists are global and would otherwise carry this model's combinations into the
  // next test.
  void TearDown() override { FreeCombKindLists(); }

  // A horizontal element of 1000 mm from x0 holding one load-case record per group values.
  CFeaBeam* Element(double x0, const std::vector<std::vector<double>>& cases, int group, int fsb = 0) {
    auto* e = new CFeaBeam();
    e->m_line = geLine2d({x0, 0}, {x0 + 1000, 0});
    e->m_bFsb = fsb;
    for (const auto& v : cases) {
      auto* r = new CFeaBeamResult();
      // The group selects the quantity: 0 is read by the pressure view, 1 by moment and 2 by
      // shear. Each record must supply nine values, one every 125 mm along the element.
      for (int j = 0; j < 9; ++j) r->dValue[group][j] = v[static_cast<size_t>(j)];
      e->m_aCaseResult.Add(r);
    }
    // The element passes to the model; a test that empties the array midway has to delete the
    // elements itself first.
    model.M().m_aFeaBeam.Add(e);
    return e;
  }

  MainModelScope model;
  CZiziRedave drawer;
};

TEST_F(FeaBeamDiagramTest, MomentViewReachesOneThousandShearViewTwoThousand) {
  AddCases(model.M(), {101});
  // Largest absolute value 100 over both elements: moment ordinates ×10, shear ordinates ×20.
  const std::vector<double> a = {0, 10, 20, 30, 40, 50, 60, 70, 80};
  const std::vector<double> b = {-100, -50, 0, 0, 0, 0, 0, 50, 25};
  for (int group : {1, 2}) {
    SCOPED_TRACE(group);
    drawing::Current().entities.clear();
    for (CFeaBeam* e : model.M().m_aFeaBeam) delete e;
    model.M().m_aFeaBeam.RemoveAll();
    Element(0, {a}, group);
    Element(2000, {b}, group);
    BindRun(drawer);
    if (group == 1)
      DrawFeaBeamMomentDiagram(drawer, 0, 0, 0);
    else
      DrawFeaBeamShearDiagram(drawer, 0, 0, 0);
    // The factor comes from the -100 of the second element: 1000 / 100 = 10 for moment and 2000 /
    // 100 = 20 for shear. The first element's own largest value, 80, therefore reaches only 800 or
    // 1600.
    const double k = group == 1 ? 10.0 : 20.0;
    const auto polys = EntitiesOf(huxEntityKind::PolyCurve2d);
    ASSERT_EQ(polys.size(), 2u);
    // Positive values lie below an element drawn left to right.
    for (int j = 0; j < 9; ++j) {
      EXPECT_NEAR(polys[0]->verts[static_cast<size_t>(j)].x, 125.0 * j, 1e-9);
      EXPECT_NEAR(polys[0]->verts[static_cast<size_t>(j)].y, -k * a[static_cast<size_t>(j)], 1e-9);
      EXPECT_NEAR(polys[1]->verts[static_cast<size_t>(j)].y, -k * b[static_cast<size_t>(j)], 1e-9);
    }
    // Ordinates at both ends only: two lines per element.
    EXPECT_EQ(EntitiesOf(huxEntityKind::Line).size(), 4u);
  }
}

TEST_F(FeaBeamDiagramTest, LabelsAtTheMidpointSmallestNeverAboveZero) {
  AddCases(model.M(), {101});
  Element(0, {{5, 10, 20, 30, 40, 30, 20, 10, 5}}, 1);
  Element(2000, {{-7, -3, 0, 4, 9, -12, 0, 2, 1}}, 1);
  BindRun(drawer);
  DrawFeaBeamMomentDiagram(drawer, 0, 0, 0);
  const auto texts = EntitiesOf(huxEntityKind::Text);
  ASSERT_EQ(texts.size(), 4u);
  struct Want {
    const wchar_t* text;
    int align;
    double x;
  };
  // Each element yields its smallest label first, then its largest. The first element's smallest
  // value is 5, which is written as 0, while -12 on the second is kept. Both labels stand at the
  // element's midpoint, not at the sample holding the extreme: -12 belongs to sample 5 but is
  // written at x = 2500.
  const Want want[] = {{L"0", 17, 500}, {L"40", 49, 500}, {L"-12", 17, 2500}, {L"9", 49, 2500}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(texts[i]->text, want[i].text);
    EXPECT_EQ(texts[i]->align, want[i].align);
    EXPECT_NEAR(texts[i]->pts[0].x, want[i].x, 1e-9);
    EXPECT_NEAR(texts[i]->pts[0].y, 0.0, 1e-9);
    EXPECT_NEAR(texts[i]->height, 0.2 * drawer.textSize, 1e-12);
  }
}

TEST_F(FeaBeamDiagramTest, ReversedElementReadsLeftToRight) {
  AddCases(model.M(), {101});
  auto* e = Element(0, {{10, 10, 10, 10, 10, 10, 10, 10, 10}}, 2);
  // The start point now lies right of the end point. The curve must still fall below the axis, 10
  // × 200 = 2000, and the labels must not be turned upside down.
  e->m_line = geLine2d({1000, 0}, {0, 0});
  BindRun(drawer);
  DrawFeaBeamShearDiagram(drawer, 0, 0, 0);
  for (const auto* p : EntitiesOf(huxEntityKind::PolyCurve2d))
    for (const auto& v : p->verts) EXPECT_NEAR(v.y, -2000.0, 1e-9);
  for (const auto* t : EntitiesOf(huxEntityKind::Text)) EXPECT_NEAR(t->angle, 0.0, 1e-12);
}

TEST_F(FeaBeamDiagramTest, PressureViewSkipsWaterproofSlabElementsAndWritesNoText) {
  AddCases(model.M(), {101});
  Element(0, {{100, 110, 120, 150, 130, 90, 80, 100, 100}}, 0);
  // The waterproof slab element must be left out of the scale as well as the picture: if its 500
  // counted, the 150 of the other element would reach only 600 instead of 2000.
  Element(2000, {{500, 500, 500, 500, 500, 500, 500, 500, 500}}, 0, 1);
  BindRun(drawer);
  DrawFeaBeamPressureDiagram(drawer, 0, 0);
  const auto polys = EntitiesOf(huxEntityKind::PolyCurve2d);
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_NEAR(polys[0]->verts[3].y, -2000.0, 1e-9);  // the largest, 150, reaches 2000
  EXPECT_TRUE(EntitiesOf(huxEntityKind::Text).empty());
  // Ends, the largest at sample 3; the smallest (none below 0) adds nothing.
  const auto lines = EntitiesOf(huxEntityKind::Line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NEAR(lines[2]->pts[0].x, 375.0, 1e-9);
}

TEST_F(FeaBeamDiagramTest, NoSelectionOrForeignResultDrawsNothing) {
  AddCases(model.M(), {101});
  Element(0, {{1, 2, 3, 4, 5, 6, 7, 8, 9}}, 1);
  BindRun(drawer);
  DrawFeaBeamMomentDiagram(drawer, -1, -1, 0);
  BindRun(drawer);
  DrawFeaBeamMomentDiagram(drawer, 4, 0, 0);  // a case the element does not hold
  DrawFeaBeamMomentDiagram(drawer, 2, 1, 0);  // no such combination
  DrawFeaBeamMomentDiagram(drawer, 0, 0, 1);  // no waterproof-slab model
  // One check at the end covers all four calls, since an entity from any of them would still be in
  // the drawing.
  EXPECT_TRUE(drawing::Current().entities.empty());
}

TEST_F(FeaBeamDiagramTest, MomentEnvelopeLabelsCarryTheGoverningCombination) {
  AddCases(model.M(), {101});
  // Combination 4 (1.5 × dead) governs the largest moments; no moment is negative.
  for (double c : {1.0, 1.1, 1.2, 0.5, 1.5}) AddComb(model.M(), 1, {c});
  // Combination results have to exist before the lists are built and the run is bound, because the
  // envelope is taken over the listed basic combinations.
  model.M().AddCombResults();
  BuildCombKindLists();
  ASSERT_EQ(g_CombKindLists.BasicCombs.GetSize(), 5);
  Element(0, {{0, 10, 20, 30, 40, 30, 20, 10, 0}}, 1);
  Element(2000, {{0, 0, 0, 0, 0, 0, 0, 0, 0}}, 1);
  BindRun(drawer);
  // Unlike the single-case moment view, the envelope writes the largest label before the smallest
  // and scales its peak of 60 to 2000. The number in brackets is the combination index plus one,
  // so index 4 reads as 5, and 0 means that no combination governs.
  DrawFeaBeamMomentEnvelope(drawer, 0);
  const auto texts = EntitiesOf(huxEntityKind::Text);
  ASSERT_EQ(texts.size(), 4u);
  // 1.5 × 40 = 60 at sample 4 by combination 4; the smallest curve has nothing below 0: "0(0)".
  EXPECT_EQ(texts[0]->text, L"60(5)");
  EXPECT_EQ(texts[0]->align, 49);
  EXPECT_EQ(texts[1]->text, L"0(0)");
  EXPECT_EQ(texts[1]->align, 17);
  EXPECT_EQ(texts[2]->text, L"0(0)");
  EXPECT_EQ(texts[3]->text, L"0(0)");
  // Only the interior extreme of the first element gets a line; its ordinate is the whole 2000.
  const auto lines = EntitiesOf(huxEntityKind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0]->pts[0].x, 500.0, 1e-9);
  EXPECT_NEAR(lines[0]->pts[0].y, -2000.0, 1e-9);
}

TEST_F(FeaBeamDiagramTest, ShearEnvelopeAndNoBasicCombination) {
  AddCases(model.M(), {101});
  // The end values have opposite signs so that the label has to compare absolute values: with
  // factor 2 the ends give 16 and 20, and the right one wins.
  Element(0, {{-8, 4, 4, 4, 4, 4, 4, 4, 10}}, 2);
  BindRun(drawer);
  DrawFeaBeamShearEnvelope(drawer, 0);
  BindRun(drawer);
  DrawFeaBeamMomentEnvelope(drawer, 0);
  // No combination exists yet, so both envelopes must return without leaving even an axis or a
  // zero label.
  EXPECT_TRUE(drawing::Current().entities.empty());
  AddComb(model.M(), 1, {1.0});
  AddComb(model.M(), 1, {2.0});
  model.M().AddCombResults();
  BuildCombKindLists();
  BindRun(drawer);
  DrawFeaBeamShearEnvelope(drawer, 0);
  const auto texts = EntitiesOf(huxEntityKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, L"20(2)");  // |2 × 10| at the end, combination 1
  EXPECT_EQ(EntitiesOf(huxEntityKind::Line).size(), 2u);  // both ends above 0
}

}  // namespace
