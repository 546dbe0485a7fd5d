// Foundation beams on the result drawing: labels of the draw kinds and when they stay away.
#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include <string>
#include <vector>

#include "drawing/CZiziRedave.h"
#include "drawing/MemberDrawEntries.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "model/CCalPara.h"
#include "model/CDijiCap.h"
#include "model/CLoadComb.h"
#include "drawing/CBasePrinter.h"
#include "DiliangFixture.h"

namespace {

class DiliangDrawing : public DiliangModel {
 protected:
  void SetUp() override {
    GraphicFunc::ClearCurrentMdl();
    drawer.textSize = 500.0;
    Def(500, 1000);
  }
  void TearDown() override {
    g_CombKindLists.StandNonSeismicCombs.RemoveAll();
    g_CombKindLists.StandSeismicCombs.RemoveAll();
  }
  static std::vector<drawing::Entity>& Entities() { return drawing::Current().entities; }
  static std::wstring LayerOf(const drawing::Entity& e) {
    huxLayer layer;
    GraphicFunc::GetLayerAt(e.layer, layer);
    return layer.GetName();
  }
  // Texts drawn by one kind.
  std::vector<drawing::Entity> Draw(const CDiliang& beam, int kind) {
    GraphicFunc::ClearCurrentMdl();
    drawer.printer->nDrawKind = kind;
    BindRun(drawer);
    DrawDiliangMember(beam, &drawer);
    std::vector<drawing::Entity> texts;
    for (const drawing::Entity& e : Entities())
      if (e.kind == huxEntityKind::Text || e.kind == huxEntityKind::MText) texts.push_back(e);
    return texts;
  }
  CZiziRedave drawer;
};

TEST_F(DiliangDrawing, AxisAndNumberOnlyWhenAsked) {
  const CDiliang& beam = *M().m_aDiliang[Beam(Node(0, 0), Node(6000, 0), Axis())];
  EXPECT_TRUE(Draw(beam, 0).empty());
  EXPECT_TRUE(Entities().empty());
  drawer.printer->bDiliang = 1;
  drawer.printer->bDiliangNum = 1;
  const auto texts = Draw(beam, 0);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"DL-1");
  EXPECT_EQ(Entities().size(), 2u);  // the axis line and the number
}

TEST_F(DiliangDrawing, EdgePressuresBelowTheThresholdDrawNothing) {
  CDiliang& beam = *M().m_aDiliang[Beam(Node(0, 0), Node(6000, 0), Axis())];
  Cases({101});
  drawer.nCurResultKind = 0;
  drawer.nCurResult = 0;
  beam.m_aCaseResult[0]->m_dEdgeP1 = beam.m_aCaseResult[0]->m_dEdgeP2 = 1e-7;
  EXPECT_TRUE(Draw(beam, 301).empty());
  beam.m_aCaseResult[0]->m_dEdgeP1 = -12.0;
  beam.m_aCaseResult[0]->m_dEdgeP2 = 30.0;
  const auto texts = Draw(beam, 301);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"(30.0,-12.0)");  // larger first
}

TEST_F(DiliangDrawing, PressureEnvelopeNeedsACombinationSet) {
  const CDiliang& beam = *M().m_aDiliang[Beam(Node(0, 0), Node(6000, 0), Axis())];
  drawer.targetCombKind = 0;
  EXPECT_TRUE(Draw(beam, 316).empty());
  EXPECT_TRUE(Draw(beam, 315).empty());
}

TEST_F(DiliangDrawing, SmallestFlangeShearRatio) {
  CDiliang& beam = *M().m_aDiliang[Beam(Node(0, 0), Node(6000, 0), Axis())];
  EXPECT_TRUE(Draw(beam, 612).empty());  // no combination
  beam.m_pSect[4]->m_fFlg7 = 0.9f, beam.m_pSect[4]->m_nFlg2 = 2;
  auto texts = Draw(beam, 612);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"0.90(3)");
  EXPECT_EQ(LayerOf(texts[0]), L"不符合要求的计算结果");
  beam.m_pSect[4]->m_fFlg7 = 1.5f;
  texts = Draw(beam, 612);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(LayerOf(texts[0]), L"计算结果1");
}

// Zone areas in cm² (one decimal; stirrups two): a beam drawn right to left turns its text by half a turn,
// so the left and right values change places.
TEST_F(DiliangDrawing, RebarLabelsKeepEachValueAtItsOwnEnd) {
  for (bool reversed : {false, true}) {
    const int a = Node(0, 0), b = Node(6000, 0);
    CDiliang& beam = *M().m_aDiliang[reversed ? Beam(b, a, Axis()) : Beam(a, b, Axis())];
    CDiliangSect* const* s = beam.m_pSect;
    // Zone I-2 of the beam (its start) holds 900 mm² top, zone 6-J 2500 mm²; stirrups 200 / 300.
    s[1]->m_fAsTopGov = 900.0f, s[7]->m_fAsTopGov = 2500.0f, s[4]->m_fAsTopGov = 400.0f;
    s[0]->m_fAsBtmGov = 1000.0f;
    s[8]->m_fAsv1 = 200.0f, s[4]->m_fAsv2 = 300.0f;
    M().m_pCalPara->nBeamGuJinEQK = 2;
    const auto texts = Draw(beam, 802);
    ASSERT_EQ(texts.size(), 2u);
    if (!reversed) {
      EXPECT_EQ(texts[0].text, L"G2.00-3.00\\P9.0-4.0-25.0");
      EXPECT_EQ(texts[1].text, L"10.0-0.0-0.0");
    } else {
      EXPECT_EQ(texts[0].text, L"G2.00-3.00\\P25.0-4.0-9.0");
      EXPECT_EQ(texts[1].text, L"0.0-0.0-10.0");
    }
    EXPECT_EQ(texts[0].align, 17);
    EXPECT_EQ(texts[1].align, 49);
  }
}

// ACI 318 labels: fa 200, ξa 1.33 on a combination of dead load and earthquake alone.
TEST_F(DiliangDrawing, AciBearingLabelOfTheGoverningCombination) {
  CDiliang& beam = *M().m_aDiliang[Beam(Node(0, 0), Node(6000, 0), Axis())];
  M().m_aFeaBeam[beam.m_aFeaBeam[0]]->m_bSoil = 1;
  M().m_nCodeType = 2;
  beam.m_pDijiCap->fa = 200.0;
  Cases({101, 102, 105});
  AddComb(M(), 2, {1.0, 1.0, 0.0});
  AddComb(M(), 2, {1.0, 0.0, 1.0});
  M().AddCombResults();
  g_CombKindLists.StandNonSeismicCombs.Add(0);
  g_CombKindLists.StandNonSeismicCombs.Add(1);
  const double p[3] = {100.0, 50.0, 120.0};
  for (int c = 0; c < 3; ++c)
    for (double& v : beam.m_aCaseResult[c]->m_dP) v = p[c];
  // Dead + live 150: 200 / 150 = 1.33; dead + quake 220: 1.33 × 200 / 220 = 1.21 governs.
  auto texts = Draw(beam, 304);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"Pk,max=220.0(2)\\P[ξa*fak=266.0]\\PA'/A=100%");
  EXPECT_EQ(LayerOf(texts[0]), L"计算结果1");
  // Quake 50: dead + quake 1.33 × 200 / 150 = 1.77, dead + live governs with the plain line.
  for (double& v : beam.m_aCaseResult[2]->m_dP) v = 50.0;
  texts = Draw(beam, 304);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"Pk,max=150.0(1)\\Pfak=200.0\\PA'/A=100%");
  // Live 250: 200 / 350 below 1, on the warning layer.
  for (double& v : beam.m_aCaseResult[1]->m_dP) v = 250.0;
  texts = Draw(beam, 304);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(LayerOf(texts[0]), L"不符合要求的计算结果");
  // The seismic kind reads its own (empty) list.
  EXPECT_TRUE(Draw(beam, 305).empty());
}

// The edge pressure RM enters the ACI check as in the book and the database, (pk,max + RM) / (A'/A) <= fak:
// live load's edges ±60 make dead + live (150 + 60)/1.0 = 210 > 200 (0.952) govern over dead + quake
// 1.33 × 200 / 220 = 1.209, and fail; left out, 200/150 = 1.33 would hold and dead + quake govern.
TEST_F(DiliangDrawing, AciBearingLabelCountsTheEdgePressure) {
  CDiliang& beam = *M().m_aDiliang[Beam(Node(0, 0), Node(6000, 0), Axis())];
  M().m_aFeaBeam[beam.m_aFeaBeam[0]]->m_bSoil = 1;
  M().m_nCodeType = 2;
  beam.m_pDijiCap->fa = 200.0;
  Cases({101, 102, 105});
  AddComb(M(), 2, {1.0, 1.0, 0.0});
  AddComb(M(), 2, {1.0, 0.0, 1.0});
  M().AddCombResults();
  g_CombKindLists.StandNonSeismicCombs.Add(0);
  g_CombKindLists.StandNonSeismicCombs.Add(1);
  const double p[3] = {100.0, 50.0, 120.0};
  for (int c = 0; c < 3; ++c)
    for (double& v : beam.m_aCaseResult[c]->m_dP) v = p[c];
  beam.m_aCaseResult[1]->m_dEdgeP1 = 60.0;
  beam.m_aCaseResult[1]->m_dEdgeP2 = -60.0;
  const auto texts = Draw(beam, 304);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"Pk,max=150.0(1)\\Pfak=200.0\\PA'/A=100%");
  EXPECT_EQ(LayerOf(texts[0]), L"不符合要求的计算结果");
}

}  // namespace
