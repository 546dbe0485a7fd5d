// Raft strip beside a foundation beam on the result drawing: steel labels, their layer and extended data,
// and the filters that draw nothing; section stations of beam-line zones.
#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include <string>
#include <vector>

#include "analysis/drawing/LayerTexts.h"
#include "DiliangFixture.h"
#include "drawing/CZiziRedave.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxSelection.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "model/CLoadComb.h"
#include "model/CSlabSect.h"
#include "drawing/CBasePrinter.h"

namespace {

class BeamSlabDrawing : public DiliangModel {
 protected:
  void SetUp() override {
    g_pDrawer = &drawer;
    Beam(Node(0, 0), Node(6000, 0), Axis(), Def(500, 1000));
    strip.nId = 4;
    strip.nDiliang = 0;
    strip.arrPlate.Add(0);
    CSlabSect& s = *strip.pSect;
    s.fAsMinU = 900.0f, s.fAsCalU = 1234.0f, s.fRsCalU = 0.02f, s.nCombU = 2;
    s.fAsMinD = 900.0f, s.fAsCalD = 450.0f, s.fRsMinD = 0.0015f, s.nCombD = 0;
    drawer.printer->bRaft = 1;
  }
  void TearDown() override {
    g_pDrawer = nullptr;
    GraphicFunc::ClearCurrentMdl();
    FreeCombKindLists();
  }
  void Draw(int kind) {
    GraphicFunc::ClearCurrentMdl();
    drawer.printer->nDrawKind = kind;
    BindRun(drawer);
    strip.DrawResult(&drawer);
  }
  CDiliangSlab strip;
  CZiziRedave drawer;
};

// Steel in cm² per metre, the larger of the minimum and the calculated area of each face.
TEST_F(BeamSlabDrawing, SteelLabelCarriesTheStripNumber) {
  Draw(802);
  const auto labels = TextsOnLayer(L"计算结果1");
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, L"12.3\\P9.0");
  huxXData data;
  ASSERT_EQ(GraphicFunc::GetXDataAt(labels[0].id, L"qz_DiliangSlabPJ", 0, data), 0);
  EXPECT_EQ(data.Int(), 4);
  drawer.showWorstComb = 1;
  Draw(802);
  EXPECT_EQ(TextsOnLayer(L"计算结果1")[0].text, L"12.3(3)\\P9.0(1)");
}

// A ratio above 4 % in either face moves both labels to the warning layer; the ratio label has no data.
TEST_F(BeamSlabDrawing, RatioAboveFourPerCentGoesToTheWarningLayer) {
  const struct {
    float top, bottom;
    bool warn;
  } cases[] = {{0.04f, 0.0015f, false}, {0.041f, 0.0015f, true}, {0.02f, 0.041f, true}};
  for (const auto& c : cases) {
    strip.pSect->fRsCalU = c.top;
    strip.pSect->fRsCalD = c.bottom;
    for (int kind : {802, 803}) {
      Draw(kind);
      EXPECT_EQ(TextsOnLayer(L"不符合要求的计算结果").size(), c.warn ? 1u : 0u) << c.top << " " << c.bottom << " " << kind;
      EXPECT_EQ(TextsOnLayer(L"计算结果1").size(), c.warn ? 0u : 1u) << c.top << " " << c.bottom << " " << kind;
    }
  }
  strip.pSect->fRsCalU = 0.041f;
  strip.pSect->fRsCalD = 0.0f;
  Draw(803);
  const auto labels = TextsOnLayer(L"不符合要求的计算结果");
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, L"4.10\\P0.15");
  EXPECT_NE(GraphicFunc::HasXDatasetAt(labels[0].id, L"qz_DiliangSlabPJ"), 0);
}

TEST_F(BeamSlabDrawing, FiltersDrawNothing) {
  const auto nothing = [this](int kind) {
    Draw(kind);
    return TextsOnLayer(L"计算结果1").empty() && TextsOnLayer(L"不符合要求的计算结果").empty();
  };
  EXPECT_FALSE(nothing(802));
  drawer.printer->nModel = 1;  // waterproof-slab view, main-model strip
  EXPECT_TRUE(nothing(802));
  strip.bFsb = 1;
  EXPECT_FALSE(nothing(802));
  drawer.printer->nModel = 0;
  EXPECT_TRUE(nothing(802));
  strip.bFsb = 0;
  drawer.printer->bRaft = 0;
  EXPECT_TRUE(nothing(802));
  drawer.printer->bRaft = 1;
  strip.arrPlate.RemoveAll();
  EXPECT_TRUE(nothing(802));
  strip.arrPlate.Add(0);
  EXPECT_TRUE(nothing(501));
}

// One 8 m beam: the zones 0 … 0.375 − 0.001, 0.375 − 0.001 … 0.625 + 0.001 and 0.625 + 0.001 … 1 take the
// stations I-2, 3-5 and 6-J.
TEST(BeamLineZones, StationsOfTheThreeZones) {
  DiliangScene t;
  const int axis = t.Axis();
  const int def = t.Def(500, 1000);
  const int n0 = t.Node(0, 0), n1 = t.Node(8000, 0);
  t.Beam(n0, n1, axis, def);
  CDiliangMacro line;
  line.m_aDiliang.Add(0);
  line.CalcuPostion(*g_pCurModel);
  const struct {
    double a, b, c, d;
    std::vector<int> sects;
  } zones[] = {{0.0, 0.375, 0.0, -0.001, {0, 1, 2}}, {0.375, 0.625, -0.001, 0.001, {3, 4, 5}}, {0.625, 1.0, 0.001, 0.0, {6, 7, 8}}};
  for (const auto& z : zones) {
    int beams[CDiliangMacro::kZoneBeams], counts[CDiliangMacro::kZoneBeams], sects[CDiliangMacro::kZoneBeams][9];
    ASSERT_EQ(line.GetZoneSects(*g_pCurModel, z.a, z.b, z.c, z.d, beams, counts, sects), 1) << z.a;
    EXPECT_EQ(beams[0], 0);
    EXPECT_EQ(std::vector<int>(sects[0], sects[0] + counts[0]), z.sects) << z.a;
  }
  // A line starting at 0.25 of its beam: the beam's stations before that lie outside every zone.
  line.m_dStart = 0.25;
  line.CalcuPostion(*g_pCurModel);
  int beams[CDiliangMacro::kZoneBeams], counts[CDiliangMacro::kZoneBeams], sects[CDiliangMacro::kZoneBeams][9];
  ASSERT_EQ(line.GetZoneSects(*g_pCurModel, 0.0, 0.375, 0.0, -0.001, beams, counts, sects), 1);
  // 0.25 + 0.374 × 0.75 = 0.5305 of the beam: stations 2, 3, 4.
  EXPECT_EQ(std::vector<int>(sects[0], sects[0] + counts[0]), (std::vector<int>{2, 3, 4}));
}

// At most twenty beams of a zone are listed.
TEST(BeamLineZones, AtMostTwentyBeams) {
  DiliangScene t;
  const int axis = t.Axis();
  const int def = t.Def(500, 1000);
  CDiliangMacro line;
  int prev = t.Node(0, 0);
  for (int k = 0; k < 25; ++k) {
    const int next = t.Node(1000.0 * (k + 1), 0);
    line.m_aDiliang.Add(t.Beam(prev, next, axis, def));
    prev = next;
  }
  line.CalcuPostion(*g_pCurModel);
  int beams[CDiliangMacro::kZoneBeams], counts[CDiliangMacro::kZoneBeams], sects[CDiliangMacro::kZoneBeams][9];
  EXPECT_EQ(line.GetZoneSects(*g_pCurModel, 0.0, 1.0, 0.0, 0.0, beams, counts, sects), CDiliangMacro::kZoneBeams);
  EXPECT_EQ(beams[19], 19);
}

}  // namespace
