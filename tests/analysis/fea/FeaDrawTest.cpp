// Result-view drawings of nodes and plates: values by draw kind, raised 3-D texts and outlines, the
// civil-defence grade as text or hatch.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include "analysis/drawing/TestRun.h"

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "FeaPlateFixture.h"
#include "drawing/CZiziRedave.h"
#include "fea/CFeaPoint3D.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/DrawingExport.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "model/CLoadComb.h"
#include "model/CRfGradeDef.h"
#include "model/MarkArrays.h"

namespace fea_draw_test {

namespace {

// Draws hand-made plates and nodes through a CZiziRedave and checks the entities that land in the
// current drawing. Results are written straight into the nodes' value arrays; nCurResultKind then
// picks cases (0) or combinations (1), nCurResult the entry, and the printer's nDrawKind the
// quantity shown. BindRun comes before every draw call, after the drawer and the model have been
// set. The drawing is one shared list that grows with each draw, so the tests call Clear where
// entities are counted afresh.
class FeaDraw : public FeaPlateFixture {
 protected:
  void SetUp() override {
    GraphicFunc::ClearCurrentMdl();
    drawer.textSize = 500;
    drawer.nDecimals = 1;
    AddCases(M(), {101});
  }
  // The base version must still run: it frees the combination kind lists and sets g_nQuasiComb
  // back to -1, state that would otherwise carry over into later tests.
  void TearDown() override {
    FreeMarkArrays();
    FeaPlateFixture::TearDown();
  }
  // Returns the live list, so references and pointers taken from it do not outlast a Clear or a
  // further draw.
  static std::vector<drawing::Entity>& Entities() { return drawing::Current().entities; }
  // An entity holds a layer id; the name has to be looked up through GraphicFunc.
  static std::wstring LayerOf(const drawing::Entity& e) {
    huxLayer layer;
    GraphicFunc::GetLayerAt(e.layer, layer);
    return layer.GetName();
  }
  static void Clear() { GraphicFunc::ClearCurrentMdl(); }
  CZiziRedave drawer;
};

}  // namespace

TEST_F(FeaDraw, NodeValuesByDrawKind) {
  CFeaPlate* p = AddSquarePlate(1000);
  // The displacement lies beyond the 99999 limit on purpose, so that kind 1004 shows the clipped
  // value.
  SetNodeCase(*p, 0, {.disp = 123456.0, .mx = 40.0, .my = -7.5});
  CFeaPoint& n = *M().m_aFeaPoint[p->m_aNode[2]];
  // Zero-based; the number drawn further down is 3.
  n.m_nIndex = 2;
  n.m_nRegion = 0;
  n.m_dKv = 12345.6;
  // Multiplies the moments when they are shown (40 × 2 = 80) and is itself the value marked by
  // kind 1007.
  n.m_dWeight = 2.0;
  drawer.nCurResult = 0;
  drawer.nCurResultKind = 0;
  struct Case {
    int kind;
    std::wstring text;
    const wchar_t* layer;
    double angle;
  };
  const Case cases[] = {
      {1003, L"12346", L"结点", 0.0},
      {1004, L"99999.0", L"计算结果1", 0.0},              // clipped
      {403, L"80.0", L"结点", 0.0},                       // Mx × display factor 2
      {404, L"-15.0", L"结点", std::numbers::pi / 2},      // My, turned
  };
  for (const Case& c : cases) {
    Clear();
    drawer.printer->nDrawKind = c.kind;
    BindRun(drawer);
    n.Draw(&drawer);
    ASSERT_EQ(Entities().size(), 1u) << c.kind;
    const drawing::Entity& e = Entities()[0];
    EXPECT_EQ(e.text, c.text) << c.kind;
    EXPECT_EQ(LayerOf(e), c.layer) << c.kind;
    EXPECT_NEAR(e.angle, c.angle, 1e-12) << c.kind;
    EXPECT_EQ(e.align, 48);
    // This height belongs to the textSize of 500 given in SetUp.
    EXPECT_NEAR(e.height, 100.0, 1e-12);
    EXPECT_EQ(e.pts[0].x, 1000.0);
  }
  // Number first, then the value; a node without region shows no moment; the value offset is added.
  Clear();
  drawer.printer->bFeaPointNum = 1;
  // Added after the display factor: 40 × 2 + 0.25 = 80.25, which one decimal prints as 80.2
  // because the exact tie rounds to even. Added before the factor it would give 80.5.
  drawer.dValueOffset = 0.25;
  drawer.printer->nDrawKind = 403;
  BindRun(drawer);
  n.Draw(&drawer);
  ASSERT_EQ(Entities().size(), 2u);
  EXPECT_EQ(Entities()[0].text, L"3");
  EXPECT_EQ(Entities()[1].text, L"80.2");
  Clear();
  // The moment drops out without a region, while the node number stays, hence one entity instead
  // of two.
  n.m_nRegion = -1;
  BindRun(drawer);
  n.Draw(&drawer);
  EXPECT_EQ(Entities().size(), 1u);
  // The display factor mark: circle of 50 mm and the factor.
  Clear();
  drawer.printer->bFeaPointNum = 0;
  drawer.printer->nDrawKind = 1007;
  n.m_nRegion = 0;
  BindRun(drawer);
  n.Draw(&drawer);
  ASSERT_EQ(Entities().size(), 2u);
  EXPECT_EQ(Entities()[0].kind, huxEntityKind::Circle);
  EXPECT_EQ(Entities()[0].radius, 50.0);
  // Always two decimals here, although nDecimals is 1.
  EXPECT_EQ(Entities()[1].text, L"2.00");
  EXPECT_EQ(LayerOf(Entities()[1]), L"不符合要求的计算结果");
  Clear();
  // A factor of 1 changes nothing and gets no mark, neither circle nor text.
  n.m_dWeight = 1.0;
  BindRun(drawer);
  n.Draw(&drawer);
  EXPECT_TRUE(Entities().empty());
}

TEST_F(FeaDraw, SupportMarkWithItsSpringForce) {
  CFeaPlate* p = AddSquarePlate(1000);
  // All values are zero; the call is needed because it creates the case record that the next lines
  // write into.
  SetNodeCase(*p, 0, {});
  CFeaPoint& n = *M().m_aFeaPoint[p->m_aNode[0]];
  // Slot 0 is the spring force. SetNodeCase fills slots 3 to 8, so it has to be set directly.
  n.m_aCaseResult[0]->dValue[0] = 250.0;
  drawer.nCurResult = 0;
  drawer.nCurResultKind = 0;
  drawer.printer->nDrawKind = 917;
  BindRun(drawer);
  n.Draw(&drawer);
  EXPECT_TRUE(Entities().empty());  // not a supported node
  n.m_nKind = 7;
  BindRun(drawer);
  n.Draw(&drawer);
  // The order is fixed: closed outline, solid fill, then the force as multi-line text. No Clear
  // was needed before this draw since the first one left nothing.
  ASSERT_EQ(Entities().size(), 3u);
  EXPECT_TRUE(Entities()[0].closed);
  EXPECT_EQ(Entities()[1].kind, huxEntityKind::Hatch);
  EXPECT_EQ(Entities()[1].pattern, L"SOLID");
  EXPECT_EQ(Entities()[2].kind, huxEntityKind::MText);
  EXPECT_EQ(Entities()[2].text, L"250.0");
  EXPECT_NEAR(Entities()[2].lineSpace, 0.7, 1e-12);
}

// A soil-solid node under plate node 2: raised number at its own z, values of the plane node's region only,
// a combination summed from the node's own case results and freed after the read.
TEST_F(FeaDraw, SolidNodeValuesByDrawKind) {
  CFeaPlate* p = AddSquarePlate(1000);
  CFeaPoint& plane = *M().m_aFeaPoint[p->m_aNode[2]];
  plane.m_nRegion = 0;
  auto* n = new CFeaPoint3D();
  n->m_pos = gePoint3d(1000, 1000, -2500);
  n->m_nIndex = 6;
  // An index into the plane nodes; region and support state are read through it, the values from
  // the solid node itself.
  n->m_nLink = p->m_aNode[2];
  n->m_dKv = 4321.4;
  n->m_aCaseResult.Add(new CFeaPointResult());
  double* v = n->m_aCaseResult[0]->dValue;
  // Six different values reveal which slot a draw kind reads: 1005 takes slots 0 to 2, 1004 slot
  // 3, 403 slot 4 and 911 slot 5. Moments appear without decimals, so 40.4 becomes 40 and -7.6
  // becomes -8.
  v[0] = 12.5, v[1] = -3.0, v[2] = 0.25, v[3] = 7.0, v[4] = 40.4, v[5] = -7.6;
  M().m_aFeaPoint3D.Add(n);
  // One term of 1.3 times the load type 101, the type of the case added in SetUp.
  auto* comb = new CLoadComb();
  comb->nIndex = 0;
  comb->nType = 1;
  comb->arrCoff.Add(1.3);
  comb->arrLoadType.Add(101);
  M().m_aLoadComb.Add(comb);
  drawer.nCurResult = 0;
  drawer.nCurResultKind = 0;
  struct Case {
    int set, kind;
    huxEntityKind entity;
    std::wstring text;
    const wchar_t* layer;
  };
  const Case cases[] = {
      {0, 403, huxEntityKind::Text, L"40", L"计算结果1"},
      {0, 911, huxEntityKind::Text, L"-8", L"计算结果1"},
      {0, 1005, huxEntityKind::MText, L"12.5\\P-3.0\\P0.2", L"计算结果1"},  // %.1f of 0.25 rounds to even
      {0, 1003, huxEntityKind::Text, L"4321", L"结点"},
      {0, 1004, huxEntityKind::Text, L"7.0", L"计算结果1"},
      {1, 403, huxEntityKind::Text, L"53", L"计算结果1"},                  // 1.3 × 40.4 = 52.52
      {1, 1005, huxEntityKind::MText, L"16.2\\P-3.9\\P0.3", L"计算结果1"},  // 16.25 → 16.2, 0.325 → 0.3
  };
  for (const Case& c : cases) {
    Clear();
    drawer.nCurResultKind = c.set;
    drawer.printer->nDrawKind = c.kind;
    BindRun(drawer);
    n->Draw(&drawer);
    ASSERT_EQ(Entities().size(), 1u) << c.set << " " << c.kind;
    const drawing::Entity& e = Entities()[0];
    EXPECT_EQ(e.kind, c.entity) << c.kind;
    EXPECT_EQ(e.text, c.text) << c.set << " " << c.kind;
    EXPECT_EQ(LayerOf(e), c.layer) << c.kind;
    // The list may be empty or keep a null slot after the release; both count as freed.
    EXPECT_EQ(n->m_aCombResult.GetSize() > 0 ? n->m_aCombResult[0] : nullptr, nullptr);  // freed after the read
  }
  // Number first, raised to the node's own elevation.
  Clear();
  drawer.nCurResultKind = 0;
  drawer.printer->bFeaPointNum = 1;
  drawer.printer->nDrawKind = 0;
  BindRun(drawer);
  n->Draw(&drawer);
  ASSERT_EQ(Entities().size(), 1u);
  EXPECT_EQ(Entities()[0].text, L"7");
  ASSERT_EQ(Entities()[0].pts3.size(), 1u);
  EXPECT_EQ(Entities()[0].pts3[0].z, -2500.0);
  EXPECT_EQ(LayerOf(Entities()[0]), L"结点");
  // No moment where the plane node has no region or the link is bad; the support mark needs a supported
  // plane node.
  drawer.printer->bFeaPointNum = 0;
  drawer.printer->nDrawKind = 403;
  // The region is -1 in all three passes. Links -1 and 99 fall outside the four plane nodes and
  // must lead to an empty drawing, not to an access by index.
  for (int link : {p->m_aNode[2], -1, 99}) {
    Clear();
    plane.m_nRegion = -1;
    n->m_nLink = link;
    BindRun(drawer);
    n->Draw(&drawer);
    EXPECT_TRUE(Entities().empty()) << link;
  }
  // The loop left the link at 99, so it is set back before the support mark is tried.
  n->m_nLink = p->m_aNode[2];
  drawer.printer->nDrawKind = 917;
  Clear();
  BindRun(drawer);
  n->Draw(&drawer);
  EXPECT_TRUE(Entities().empty());
  // The plane node's support makes the solid node draw its mark, with the force from the solid
  // node's own slot 0 (12.5). The region is still -1, so this mark does not depend on it.
  plane.m_nKind = 1;
  BindRun(drawer);
  n->Draw(&drawer);
  ASSERT_EQ(Entities().size(), 3u);
  EXPECT_EQ(Entities()[1].kind, huxEntityKind::Hatch);
  EXPECT_EQ(Entities()[2].text, L"12.5");
}

// Raised by GetLogValLarge10000(−scale·v) + 50: 10 mm × 100 → −950; 200 mm × 100 → −(10000 + 1000 ln 2) + 50.
TEST_F(FeaDraw, RaisedDisplacementTexts) {
  CFeaPlate* p = AddSquarePlate(1000);
  drawer.d3DScale = 100.0;
  drawer.nCurResult = 0;
  drawer.nCurResultKind = 0;
  struct Case {
    double disp, z;
  };
  // The second value passes the logarithmic branch: 200 × 100 = 20000 is above 10000, giving
  // -(10000 + 693.15) + 50, about -10643.15.
  for (const Case c : {Case{10.0, -950.0}, Case{200.0, -(10000.0 + 1000.0 * std::log(2.0)) + 50.0}}) {
    Clear();
    // The second pass overwrites the same record, as SetNodeCase adds records only where they are
    // missing.
    SetNodeCase(*p, 0, {.disp = c.disp});
    BindRun(drawer);
    M().m_aFeaPoint[p->m_aNode[1]]->DrawDisp3D(&drawer);
    ASSERT_EQ(Entities().size(), 1u);
    const drawing::Entity& e = Entities()[0];
    ASSERT_EQ(e.pts3.size(), 1u);
    EXPECT_NEAR(e.pts3[0].z, c.z, 1e-9) << c.disp;
    EXPECT_EQ(e.pts3[0].x, 1000.0);
    EXPECT_EQ(LayerOf(e), L"计算结果1");
  }
}

// Two plates sharing two nodes: two closed 3-D outlines and six node texts, each node once per view.
TEST_F(FeaDraw, RaisedOutlinesDrawEachNodeOnce) {
  CFeaPlate* a = AddSquarePlate(1000);
  CFeaPlate* b = new CFeaPlate();
  b->m_nIndex = static_cast<int>(M().m_aFeaPlate.Add(b));
  // Nodes 1 and 2 of the first plate lie at x = 1000 and come first, so that the node order
  // matches the vertices added next. Node k and vertex k must stay the same corner.
  for (int k : {1, 2}) b->m_aNode.Add(a->m_aNode[k]);
  for (const gePoint2d v : {gePoint2d(1000, 0), gePoint2d(1000, 1000), gePoint2d(2000, 1000), gePoint2d(2000, 0)})
    b->m_poly.AddVertex(v);
  for (const gePoint2d v : {gePoint2d(2000, 1000), gePoint2d(2000, 0)}) {
    CFeaPoint* n = new CFeaPoint();
    n->m_pos = gePoint3d(v.x, v.y, 0);
    b->m_aNode.Add(static_cast<int>(M().m_aFeaPoint.Add(n)));
  }
  b->m_bHjd = 1;
  SetNodeCase(*a, 0, {.disp = 2.0});
  SetNodeCase(*b, 0, {.disp = 2.0});
  // Must follow SetNodeCase, which would overwrite it. One differing corner shows that each
  // outline vertex takes its own node's value.
  M().m_aFeaPoint[a->m_aNode[0]]->m_aCaseResult[0]->dValue[3] = 5.0;
  drawer.d3DScale = 10.0;
  drawer.nCurResult = 0;
  // Called once, with all six nodes in the model and before the first plate. Clearing again
  // between the plates would draw the two shared nodes twice and give eight texts.
  drawer.ClearDrawnNodes(M().m_aFeaPoint.GetSize());
  BindRun(drawer);
  a->Draw3DDisp(&drawer);
  BindRun(drawer);
  b->Draw3DDisp(&drawer);
  int texts = 0;
  std::vector<const drawing::Entity*> outlines;
  for (const drawing::Entity& e : Entities()) {
    if (e.kind == huxEntityKind::Text) ++texts;
    if (e.kind == huxEntityKind::PolyLine3d) outlines.push_back(&e);
  }
  EXPECT_EQ(texts, 6);
  ASSERT_EQ(outlines.size(), 2u);
  EXPECT_TRUE(outlines[0]->closed);
  ASSERT_EQ(outlines[0]->pts3.size(), 4u);
  // The outline lies at -scale·v without the 50 added for texts: -10 × 5 = -50, and -10 × 2 = -20
  // at the next corner.
  EXPECT_NEAR(outlines[0]->pts3[0].z, -50.0, 1e-12);
  EXPECT_NEAR(outlines[0]->pts3[1].z, -20.0, 1e-12);
  EXPECT_NE(LayerOf(*outlines[0]), LayerOf(*outlines[1]));  // the post-cast-strip plate's own layer
  ASSERT_EQ(outlines[1]->xdata.count(L"qz_FeaPlate3D"), 1u);
  // The outline carries its plate's index, here 1 for the second plate.
  EXPECT_EQ(outlines[1]->xdata.at(L"qz_FeaPlate3D")[0].Int(), 1);
  // The drawing as a picture.
  const std::filesystem::path svg = veza_test::PrivateTemp() / "fea-draw-3d.svg";
  EXPECT_TRUE(ExportCurrentDrawingSvg(svg.wstring()));
  EXPECT_GT(std::filesystem::file_size(svg), 0u);
  std::filesystem::remove(svg);
}

TEST_F(FeaDraw, CivilDefenceGradeTextOrHatch) {
  // Fills the table that m_nRfGradeDef points into; definitions 2 and 6 below rely on it.
  M().InitRfGradeDefs();
  CFeaPlate* p = AddSquarePlate(1000);
  p->m_nRfGrade = 3;
  // Text: the short name of the grade at the centre; the attribute colour only with a definition.
  BindRun(drawer);
  p->DrawRfGrade(&drawer);
  ASSERT_EQ(Entities().size(), 1u);
  const drawing::Entity t = Entities()[0];
  EXPECT_EQ(t.text, L"H5");
  EXPECT_EQ(t.align, 33);
  EXPECT_NEAR(t.pts[0].x, 500.0, 1e-9);
  EXPECT_TRUE(t.color.IsByLayer());
  EXPECT_EQ(LayerOf(t), L"计算结果1");
  ASSERT_EQ(t.xdata.count(L"qz_RfGradeText"), 1u);
  EXPECT_EQ(t.xdata.at(L"qz_RfGradeText")[1].String(), std::wstring(L"qz_FeaPlate"));
  Clear();
  // The definition wins over the plate's own grade, which is still 3: the text changes from H5 to
  // H4B and the colour no longer comes from the layer.
  p->m_nRfGradeDef = 2;
  BindRun(drawer);
  p->DrawRfGrade(&drawer);
  EXPECT_EQ(Entities()[0].text, L"H4B");
  EXPECT_EQ(Entities()[0].color, huxColor::ColorCFG[11]);
  // Hatch colours: by the own grade without a definition, the definition's, grey for a missing one.
  drawer.printer->bValueHatch = 1;
  struct Case {
    int def;
    huxColor color;
  };
  // -1 means no definition, so grade 3 gives the orange. 42 is a definition that does not exist;
  // it turns grey and does not fall back to the grade.
  for (const Case c : {Case{-1, huxColor(255, 128, 0)}, Case{6, huxColor(0, 0, 255)}, Case{42, huxColor(150, 150, 150)}}) {
    Clear();
    p->m_nRfGradeDef = c.def;
    BindRun(drawer);
    p->DrawRfGrade(&drawer);
    ASSERT_EQ(Entities().size(), 1u) << c.def;
    const drawing::Entity& h = Entities()[0];
    EXPECT_EQ(h.kind, huxEntityKind::Hatch);
    EXPECT_EQ(h.color, c.color) << c.def;
    EXPECT_EQ(LayerOf(h), L"板元填充");
    EXPECT_EQ(h.xdata.count(L"qz_RfGradeHatch"), 1u);
  }
}

}  // namespace fea_draw_test
