// Local compression of columns, walls and piles on rafts and foundation beams against hand values.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "PunchHandFixture.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "analysis/members/punch/PunchTestInputs.h"

namespace {

constexpr double kQuarterPi = std::numbers::pi / 4;

class LocalCompress : public punchtest::PunchHandFixture {
 protected:
  // Raft of the fixture (600 mm, C30) under the code edition; αcc 1.0, importance factor 1.0.
  void Setup(int code, double right = 10000, double top = 10000) {
    Build(right, top, code);
    s.M().m_pCalPara->EuroConcreteCoef = 1.0;
    s.M().m_pCalPara->Safety = 1.0f;
  }
  CCompressMember& Member(int kind, int index, int bear = 0) {
    member.m_nKind = kind;
    (kind == kCompressColumn ? member.m_aColumn : kind == kCompressWall ? member.m_aWall : member.m_aPile).Add(index);
    member.m_nBearId = bear;
    return member;
  }
  double Check() {
    ResetCompressWorkspace();
    return member.CalcuCompress(TestCompressInput());
  }
  CCompressMember member;
};

// Column 600 × 600 in the middle of the 600 mm C30 raft, 2160 kN.
struct EditionCase {
  int code;
  double Ab, ratio, hand;
};
class LocalCompressEdition : public LocalCompress, public ::testing::WithParamInterface<EditionCase> {};

TEST_P(LocalCompressEdition, ColumnInTheMiddleOfTheRaft) {
  const EditionCase c = GetParam();
  Setup(c.code);
  Member(kCompressColumn, Column(0, 0, 2160));
  Combine();
  const double rs = Check();
  const CompressWorkspace& w = g_CompressWorkspace;
  EXPECT_NEAR(w.dAl, 360000, 1e-6);
  EXPECT_NEAR(w.dAb, c.Ab, 1e-3);
  EXPECT_NEAR(w.dGovFl, 2160, 1e-9);
  EXPECT_NEAR(rs, c.ratio, 1e-6);
  EXPECT_NEAR(rs, c.hand, 0.005);
}

// GB: Ab = 1800², βl = 3, R = 1.35·1.0·3·14.3·360000 = 20849.4 kN; EC2 (t/2 = 300): Ac1 = 1200²,
// R = 360000·20·2 = 14400 kN; ACI (2t = 1200): √(A2/A1) = 5 → 2, R = 0.65·2·0.85·30·360000 = 11934 kN.
INSTANTIATE_TEST_SUITE_P(Editions, LocalCompressEdition,
                         ::testing::Values(EditionCase{0, 1800.0 * 1800, 20849.4 / 2160, 9.65},
                                           EditionCase{1, 1200.0 * 1200, 14400.0 / 2160, 6.67},
                                           EditionCase{2, 3000.0 * 3000, 11934.0 / 2160, 5.525}));

// GB, column 600 × 600 near the raft's right edge: the free distance on that side limits the symmetric
// extension; a column over the edge has no extension at all.
struct CompressEdgeCase {
  double right, Ab;
};
class LocalCompressEdge : public LocalCompress, public ::testing::WithParamInterface<CompressEdgeCase> {};

TEST_P(LocalCompressEdge, RaftEdgeLimitsTheDistributionArea) {
  const CompressEdgeCase c = GetParam();
  Setup(0, c.right);
  Member(kCompressColumn, Column(0, 0, 2160));
  Combine();
  const double rs = Check();
  EXPECT_NEAR(g_CompressWorkspace.dAb, c.Ab, 1e-3);
  const double betaL = std::sqrt(c.Ab / 360000.0);
  EXPECT_NEAR(rs, 1.35 * betaL * 14.3 * 360000 * 0.001 / 2160, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Edges, LocalCompressEdge,
                         ::testing::Values(CompressEdgeCase{400, 1800.0 * 800},    // 100 mm beyond the face
                                           CompressEdgeCase{300, 1800.0 * 600},    // face on the edge
                                           CompressEdgeCase{0, 600.0 * 600}));     // edge through the column

TEST_F(LocalCompress, Ec2PerEdgeOffsetOnAThickRaft) {
  // t = 1000 against a 400 × 600 column: sides along local y may move min(500, 400), along x min(500, 600);
  // EN 1992-1-1 6.7(3) keeps Ac1 similar to Ac0, so the 600 side's 1000 (d2 − d1 ≤ h) sets the scale 8/3:
  // Ac1 = 1066.7 × 1600, √(Ac1/Ac0) = 8/3 (the rectangle 1200 × 1600 gave √8 = 2.83).
  Setup(1);
  s.M().m_aRaft[0]->thick = 1000;
  auto* def = new CColumnDef();
  def->B = 400, def->H = 600, def->k = 1, def->b = 400, def->h = 600;
  def->sect.SetShapeValue(1, 400, 600, 0, 0, 0, 0, 0, 0, 0, 0);
  s.M().m_aColumnDef.Add(def);
  const int c = Column(0, 0, 1000);
  s.M().m_aColumn[c]->m_nDef = 1;
  Member(kCompressColumn, c);
  Combine();
  Check();
  EXPECT_NEAR(g_CompressWorkspace.dAb, 1600.0 * 1600 * 400 / 600, 1e-3);
  EXPECT_NEAR(g_CompressWorkspace.dBetaL, 8.0 / 3, 1e-9);
}

TEST_F(LocalCompress, RoundPileUsesCirclesOfDAndThreeD) {
  Setup(0);
  CBaseModel& m = s.M();
  auto* def = new CPileDef();
  def->B = 600;
  def->means = 2;
  m.m_aPileDef.Add(def);
  auto* pile = new CPile();
  pile->m_nIndex = 0;
  pile->m_nDef = 0;
  pile->m_pt = gePoint2d(0, 0);
  m.m_aPile.Add(pile);
  ASSERT_TRUE(pile->IsRound(m));
  Member(kCompressPile, 0);
  Combine();
  pile->m_aCaseResult.RemoveAll();
  for (double v : {2000.0, 0.0}) {
    auto* r = new CPileResult();
    r->dValue[0] = v;
    pile->m_aCaseResult.Add(r);
  }
  const double rs = Check();
  EXPECT_NEAR(g_CompressWorkspace.dAl, kQuarterPi * 600 * 600, 1e-6);
  EXPECT_NEAR(g_CompressWorkspace.dAb, kQuarterPi * 1800 * 1800, 1e-6);
  EXPECT_LT(g_CompressWorkspace.dSizeB, 0.0);
  EXPECT_NEAR(rs, 1.35 * 3 * 14.3 * kQuarterPi * 360000 * 0.001 / 2000, 1e-6);
}

// A round 600 mm pile at the origin carrying 2000 kN, on a raft of the given thickness whose right edge
// lies at `right`. The loaded area is the pile's circle A1 = π/4·600² = 282743 mm² in every case; the
// distribution area is a concentric figure.
// Inner pile (right 10 m, uncut):
//   EC2, h 600: EN 1992-1-1 6.7(3) b2 = min(3d, d + h) = 1200: FRdu = 282743 × 20 × 1200/600 = 11309.7 kN;
//   EC2, h 1500: b2 = min(1800, 2100) = 1800, √(Ac1/Ac0) = 3: 16964.6 kN;
//   ACI, t 600: A2 = π/4 (600 + 4·600)², √ 5 → 2: 0.65 × 2 × 0.85 × 30 × 282743 = 9372.9 kN.
// Edge pile, raft edge 100 mm beyond the pile's face (right 400), the cut outline limits the extension
// on that side to 100, the others keep their offset beyond d/2 = 300 from the 480 square's offset:
//   GB (offset 600, half 840): W 100, Y 540 → Ab = π/4 × 800 × 1680, βl = √(800·1680/600²) = 1.9322,
//     R = 1.35 × 1.0 × 1.9322 × 14.3 × 282743 = 10546.6 kN;
//   EC2 and ACI (EN 1992-1-1 6.7(3), ACI 318M-14 22.8.3.2) take a concentric circle, so the edge's 100
//   sets it: 800, √ = 4/3; EC2 R = 282743 × 20 × 4/3 = 7539.8 kN (the ellipse 800 × 1080 gave 8760.5);
//   ACI R = 0.65 × 0.85 × 30 × 282743 × 4/3 = 6248.6 kN (the ellipse 800 × 2880 gave 9372.9).
struct RoundPileCase {
  int code;
  double thick, right, Ab, R;
};
class LocalCompressRoundPile : public LocalCompress, public ::testing::WithParamInterface<RoundPileCase> {};

TEST_P(LocalCompressRoundPile, OwnCircleAndADistributionLimitedByEdgeAndDepth) {
  const RoundPileCase c = GetParam();
  Setup(c.code, c.right);
  CBaseModel& m = s.M();
  m.m_aRaft[0]->thick = c.thick;
  auto* def = new CPileDef();
  def->B = 600;
  def->means = 2;
  m.m_aPileDef.Add(def);
  auto* pile = new CPile();
  pile->m_nIndex = 0;
  pile->m_nDef = 0;
  pile->m_pt = gePoint2d(0, 0);
  m.m_aPile.Add(pile);
  ASSERT_TRUE(pile->IsRound(m));
  Member(kCompressPile, 0);
  Combine();
  pile->m_aCaseResult.RemoveAll();
  for (double v : {2000.0, 0.0}) {
    auto* r = new CPileResult();
    r->dValue[0] = v;
    pile->m_aCaseResult.Add(r);
  }
  const double rs = Check();
  EXPECT_NEAR(g_CompressWorkspace.dAl, kQuarterPi * 600 * 600, 1e-6);
  EXPECT_NEAR(g_CompressWorkspace.dAb, c.Ab, 1e-3);
  EXPECT_NEAR(rs, c.R / 2000, 0.0005);
}

INSTANTIATE_TEST_SUITE_P(
    InnerAndEdge, LocalCompressRoundPile,
    ::testing::Values(RoundPileCase{1, 600, 10000, kQuarterPi * 1200 * 1200, 11309.7},
                      RoundPileCase{1, 1500, 10000, kQuarterPi * 1800 * 1800, 16964.6},
                      RoundPileCase{2, 600, 10000, kQuarterPi * 3000 * 3000, 9372.9},
                      RoundPileCase{0, 600, 400, kQuarterPi * 800 * 1680, 10546.6},
                      RoundPileCase{1, 600, 400, kQuarterPi * 800 * 800, 7539.8},
                      RoundPileCase{2, 600, 400, kQuarterPi * 800 * 800, 6248.6}));

TEST_F(LocalCompress, NoLoadGivesFiftyAndTheLastCombination) {
  Setup(0);
  Member(kCompressColumn, Column(0, 0, 0));
  Combine();
  EXPECT_DOUBLE_EQ(Check(), 50.0);
  EXPECT_EQ(g_CompressWorkspace.nGovComb, 1);
}

TEST_F(LocalCompress, GenerationSkipsShortWallsAndNumbersInOrder) {
  Setup(0);
  CBaseModel& m = s.M();
  auto* def = new CShearWallDef();
  def->lW = 300;
  m.m_aShearWallDef.Add(def);
  for (double len : {250.0, 300.0}) {
    auto* wall = new CShearWall();
    wall->m_nIndex = static_cast<int>(m.m_aShearWall.GetSize());
    wall->m_nDef = 0;
    wall->m_bLine = 1;
    wall->m_line.Set(gePoint2d(2000, 0), gePoint2d(2000 + len, 0));
    wall->m_pt = gePoint2d(2000 + len / 2, 0);
    m.m_aShearWall.Add(wall);
  }
  Column(0, 0, 100);
  CreateCompressMembers(TestModel());
  AssignCompressBearings(TestModel());
  ASSERT_EQ(m.m_aCompressMember.GetSize(), 2);
  EXPECT_EQ(m.m_aCompressMember[0]->m_nKind, kCompressWall);
  EXPECT_EQ(m.m_aCompressMember[0]->m_aWall[0], 1);
  EXPECT_EQ(m.m_aCompressMember[1]->m_nKind, kCompressColumn);
  EXPECT_EQ(m.m_aCompressMember[1]->m_nNo, 1);
  for (const CCompressMember* c : m.m_aCompressMember) EXPECT_EQ(c->m_nBearId, 0);
}

// A 400 × 400 column on foundation beams running straight through its node.
class LocalCompressBeam : public LocalCompress {
 protected:
  void Beams(int width, double offset, int code = 0, int height = 1000) {
    Setup(code, -5000, -5000);  // the raft lies away from the column
    CBaseModel& m = s.M();
    auto* def = new CColumnDef();
    def->B = def->H = 400, def->k = 1, def->b = def->h = 400;
    def->sect.SetShapeValue(1, 400, 400, 0, 0, 0, 0, 0, 0, 0, 0);
    m.m_aColumnDef.Add(def);
    const int c = Column(0, offset, 1000);
    m.m_aColumn[c]->m_nDef = 1;
    auto* bdef = new CDiliangDef();
    bdef->SetSectPara(width, height, 0, 0, 0, 0);
    m.m_aDiliangDef.Add(bdef);
    CZivNode* node = m.m_aZivNode[m.m_aColumn[c]->m_nZivNode];
    for (int k = 0; k < 2; ++k) {
      auto* b = new CDiliang();
      b->m_nIndex = k;
      b->m_nDef = 0;
      b->m_bLine = 1;
      b->m_line.Set(gePoint2d(0, 0), gePoint2d(k == 0 ? 3000 : -3000, 0));
      m.m_aDiliang.Add(b);
      node->AddDiliangToNode(k);
    }
    m.m_pCalPara->nBetonLevel[CCalPara::kFBEAM] = 30;
    Member(kCompressColumn, c, kCompressOnDiliang);
    Combine();
  }
};

TEST_F(LocalCompressBeam, BandsOfBeamsWiderThanTheColumn) {
  Beams(600, 0);
  ASSERT_EQ(member.IsColumnOnDiliang(TestModel()), 1);
  const double rs = Check();
  // Band 600 wide cut to the column grown by 400: 1200 × 600.
  EXPECT_NEAR(g_CompressWorkspace.dAl, 160000, 1e-6);
  EXPECT_NEAR(g_CompressWorkspace.dAb, 720000, 1.0);
  EXPECT_NEAR(rs, 1.35 * std::sqrt(4.5) * 14.3 * 160000 * 0.001 / 1000, 1e-3);
}

TEST_F(LocalCompressBeam, BandsOfBeamsNarrowerThanTheColumn) {
  Beams(300, 0);
  Check();
  // 1200 × 300 strip plus the column's parts outside it (400 × 100).
  EXPECT_NEAR(g_CompressWorkspace.dAb, 400000, 1.0);
}

TEST_F(LocalCompressBeam, ColumnOffTheBeamAxis) {
  Beams(600, 150);
  Check();
  // e = 600 − 2·150 = 300: a band 300 wide centred on the column, 1200 long, plus the column outside it.
  EXPECT_NEAR(g_CompressWorkspace.dAb, 1200.0 * 300 + 400.0 * 100, 1.0);
}

// The same column on 600 wide beams of depth h under each edition: the band (600 across) is cut to the
// column grown along the beams by its size 400 (b2 ≤ 3 b1), and by the depth: EN 1992-1-1 6.7(3)
// h ≥ b2 − b1 grows h/2 a side, ACI 318M-14 22.8.3.2 (1:2 frustum) 2h a side, GB 50010 6.6.2 none.
//   GB, h 1000 or 400: Ab = 1200 × 600, R = 1.35 × 1.0 × √4.5 × 14.3 × 160000 = 6552.5 kN;
//   EC2, h 1000 (500 ≥ 400): Ac1 = 1200 × 600, FRdu = 160000 × 20 × √4.5 = 6788.2 kN;
//   EC2, h 400 (b2 = 400 + 400): Ac1 = 800 × 600, FRdu = 160000 × 20 × √3 = 5542.6 kN;
//   ACI, h 1000: A2 = 1200 × 600, √4.5 → 2, φBn = 0.65 × 0.85 × 30 × 160000 × 2 = 5304.0 kN;
//   ACI, h 100 (2h = 200): A2 = 800 × 600, 0.65 × 0.85 × 30 × 160000 × √3 = 4593.4 kN.
struct BeamDepthCase {
  int code, height;
  double Ab, R;
};
class LocalCompressBeamDepth : public LocalCompressBeam, public ::testing::WithParamInterface<BeamDepthCase> {};

TEST_P(LocalCompressBeamDepth, DistributionAreaWithinTheBeamDepth) {
  const BeamDepthCase c = GetParam();
  Beams(600, 0, c.code, c.height);
  const double rs = Check();
  EXPECT_NEAR(g_CompressWorkspace.dAl, 160000, 1e-6);
  EXPECT_NEAR(g_CompressWorkspace.dAb, c.Ab, 1.0);
  EXPECT_NEAR(rs, c.R / 1000, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Editions, LocalCompressBeamDepth,
    ::testing::Values(BeamDepthCase{0, 1000, 720000, 1.35 * std::sqrt(4.5) * 14.3 * 160},
                      BeamDepthCase{0, 400, 720000, 1.35 * std::sqrt(4.5) * 14.3 * 160},
                      BeamDepthCase{1, 1000, 720000, 160 * 20 * std::sqrt(4.5)},
                      BeamDepthCase{1, 400, 480000, 160 * 20 * std::sqrt(3.0)},
                      BeamDepthCase{2, 1000, 720000, 0.65 * 0.85 * 30 * 160 * 2},
                      BeamDepthCase{2, 100, 480000, 0.65 * 0.85 * 30 * 160 * std::sqrt(3.0)}));

}  // namespace
