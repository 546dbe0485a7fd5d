// Net pressure, pile share, layer thickness and anchor springs of foundation-beam groups.
#include "DiliangFixture.h"
#include "model/CCalPara.h"
#include "model/CDijiCap.h"
#include "analysis/members/UniformSoilBlock.h"
#include "members/diliang/DiliangSteps.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CjModel.h"
#include "members/pile/MemberSettle.h"
#include "model/CurCalPara.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "review/CjRunScope.h"
#include "stages/CurrentRun.h"

namespace {

// Two beams in an L of 6 m legs (elements 1 m wide), grouped; a dead and a live case and the
// quasi-permanent combination 1.0 dead + 0.5 live; piles of capacity F1 under the first beam.
class GroupScene : public DiliangScene {
 public:
  ~GroupScene() { FreeCombKindLists(); }
  CDiliangGroup& Group(int piles, double f1, int width = 1000, int anchors = 0) {
    Def(width, 800, width);
    const int n0 = Node(0, 0), n1 = Node(6000, 0);
    Beam(n0, n1, Axis(), 0, 3);
    Beam(n1, Node(6000, 6000), Axis(), 0, 3);
    for (int i = 0; i < piles + anchors; ++i) {
      auto* def = new CPileDef();
      def->F1 = f1;
      def->F2 = 50.0;
      def->means = i < piles ? 1 : 8;
      M().m_aPileDef.Add(def);
      auto* p = new CPile();
      p->m_pt = gePoint2d(1000.0 + 1000.0 * i, 0.0);
      p->m_nDef = static_cast<int>(M().m_aPileDef.GetSize() - 1);
      p->m_dKc = p->m_dKt = 999.0;
      M().m_aPile.Add(p);
      M().m_aDiliang[0]->m_aPile.Add(static_cast<int>(M().m_aPile.GetSize() - 1));
    }
    BuildDiliangGroups(M());
    Cases({101, 102});
    AddComb(M(), 3, {1.0, 0.5});
    M().AddCombResults();
    BuildCombKindLists();
    return *M().m_aDiliangGroup[0];
  }
  void Load(int caseIndex, double n) {
    auto* p = new CPointLoad();
    p->pt = M().m_aDiliangGroup[0]->m_ptCenter;
    p->dN = n;
    p->nRegion = ~0;
    M().m_aLoad[caseIndex]->m_aPointLoad2.Add(p);
  }
};

TEST(DiliangGroupSettle, NetLoadSharedBetweenSoilAndPiles) {
  struct Case {
    int sharing, byCapacity, piles;
    double dead, soil, perPile;
  } cases[] = {
      {1, 1, 2, 1000.0, 200.0, 400.0},  // capacity 800 under 1000: soil 200, piles 800
      {1, 1, 2, 700.0, 140.0, 350.0},   // capacity above the load: soil 0.2·h, piles h
      {0, 0, 2, 1000.0, 0.0, 500.0},    // sharing off: all on the piles
      {1, 0, 2, 1000.0, 200.0, 400.0},  // fixed soil ratio 0.2
      {0, 0, 0, 1000.0, 1000.0, 0.0},   // no piles: all on the soil
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sharing << c.byCapacity << " " << c.dead);
    GroupScene s;
    CDiliangGroup& g = s.Group(c.piles, 400.0);
    CCalPara& p = *s.M().m_pCalPara;
    p.nDIJITYPE = c.sharing;
    p.nFHBL_TYPE = c.byCapacity;
    p.fFHBL = 0.2f;
    s.Load(0, c.dead);
    s.Load(1, 400.0);  // live 400 × 0.5
    EXPECT_NEAR(g.GetQuasiLoad(s.M(), g_nQuasiComb), c.dead + 200.0, 1e-6);
    s.M().m_aLoad[1]->m_aPointLoad2.RemoveAll();
    EXPECT_NEAR(g.GetQuasiLoad(s.M(), g_nQuasiComb), c.dead, 1e-6);
    g.CalcuNetPressure(s.M(), g_nQuasiComb, SoilState{g_pSoilModel, g_pSoilData});
    EXPECT_NEAR(g.m_dArea * 1e-6, 12.0, 1e-9);
    EXPECT_NEAR(g.m_dP0 * 12.0, c.soil, 1e-4);
    EXPECT_NEAR(g.m_dPileLoad, c.perPile, 1e-4);
  }
}

TEST(DiliangGroupSettle, LayerThicknessByTheWidthInX) {
  // Each leg is widened across its axis only: the L spans 6 m + half the base width both ways.
  // Widths 0.5 → 6.25 m (0.8), 6 → 9 m (1.0).
  struct Case {
    int width;
    double dz;
  } cases[] = {{500, 0.8}, {6000, 1.0}};
  for (const Case& c : cases) {
    GroupScene s;
    CDiliangGroup& g = s.Group(0, 0.0, c.width);
    g.SetWidthCoef(s.M());
    EXPECT_DOUBLE_EQ(g.m_dDz, c.dz) << c.width;
    double dx = 0, dy = 0;
    g.GetBounds(s.M(), dx, dy);
    EXPECT_NEAR(dx, 6.0 + c.width * 0.0005, 1e-9);
    EXPECT_NEAR(dy, 6.0 + c.width * 0.0005, 1e-9);
    s.M().m_pCalPara->bNoMaxLayerThick = 0;
    s.M().m_pCalPara->dMaxLayerThick = 0.5;
    g.SetWidthCoef(s.M());
    EXPECT_DOUBLE_EQ(g.m_dDz, 0.5);
  }
}

TEST(DiliangGroupSettle, AnchorRodsTakeNoCompression) {
  GroupScene s;
  CDiliangGroup& g = s.Group(2, 400.0, 1000, 1);
  EXPECT_EQ(g.GetBearingPileNum(s.M()), 2);
  g.SetAnchorPileK(s.M());
  const CPile& anchor = *s.M().m_aPile[2];
  EXPECT_EQ(anchor.m_dKc, 0.0);
  EXPECT_EQ(anchor.m_dKt, 5000.0);
  EXPECT_EQ(s.M().m_aPile[0]->m_dKc, 999.0);
  // A group without beams keeps ψs 1.
  CDiliangGroup empty;
  empty.m_dPsiS = 0.5;
  empty.CalcuSettle(s.M(), g_pSoilModel);
  EXPECT_EQ(empty.m_dPsiS, 1.0);
}

// One soil layer Es 10 MPa under 10 m × 10 m at 100 kPa on the base: GB 50007-2011 Appendix K ᾱ (l/b 1,
// z/b 3) gives s' = 4 × 100 / 10 × 15 × 0.1369 = 82.1 mm at the centre with 1 m layers.
class DiliangSettlePoint : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeUniformSoilBlock();
    g_pCjDispPoint = new cjDispPoint;
  }
  void TearDown() override {
    delete g_pCjDispPoint;
    g_pCjDispPoint = nullptr;
    FreeUniformSoilBlock();
  }
  GroupScene s;
};

TEST_F(DiliangSettlePoint, ScaledByTheParameterOrTheCodeTable) {
  CDiliangGroup& g = s.Group(0, 0.0);
  g.m_dP0 = 100.0;
  g.m_dB = 10.0;
  // ψs from GB 50007-2011 Table 5.3.5 with p0 ≤ 0.75 fak: 0.7 − 0.3 × (10 − 7) / 8 = 0.5875 at Es 10; with
  // p0 = fak of the beams (100): 1.0 − 0.6 × 3 / 8 = 0.775.
  struct Case {
    double fcjxs, fak, psi;
  } cases[] = {{1.2, 0.0, 1.2}, {1.0, 10000.0, 0.5875}, {1.0, 100.0, 0.775}};
  for (const Case& c : cases) {
    s.M().m_pCalPara->fCJXS = c.fcjxs;
    for (CDiliang* d : s.M().m_aDiliang) d->m_pDijiCap->fk = c.fak > 0.0 ? c.fak : 150.0;
    DiliangSettleRecord rec;
    rec.dz = 1.0;
    ASSERT_EQ(g.CalcuSettlePoint(s.M(), {*g_pCjDispPoint, g_pCjModel, g_pSoilModel, CalParaOf(s.M())}, rec, 0.0, 0.0, 0.0), 1);
    EXPECT_EQ(rec.n, 15);
    EXPECT_NEAR(rec.EsEq, 10.0, 1e-9);
    EXPECT_NEAR(rec.Zn, 15.0, 1e-9);
    EXPECT_NEAR(rec.sumS, 82.1, 0.02 * 82.1);
    EXPECT_NEAR(rec.psi, c.psi, 1e-6) << c.fcjxs << " " << c.fak;
    EXPECT_NEAR(rec.s, c.psi * rec.sumS, 1e-9);
  }
  // Without a settlement model nothing is computed.
  DiliangSettleRecord rec;
  EXPECT_EQ(g.CalcuSettlePoint(s.M(), {*g_pCjDispPoint, nullptr, g_pSoilModel, CalParaOf(s.M())}, rec, 0.0, 0.0, 0.0), 0);
  EXPECT_EQ(rec.n, 0);
}

// The same beam settles alike both ways; the group's ψs serves one, "fCJXS" the other.
TEST_F(DiliangSettlePoint, TheParameterScalesEveryBeamUnderTheAmericanCode) {
  CDiliangGroup& g = s.Group(0, 0.0);
  g.m_dPsiS = 0.7;
  s.M().m_pCalPara->fCJXS = 1.3;
  CDiliang& beam = *s.M().m_aDiliang[0];
  // The point and model come from the beam's own call; its elements load the soil at 100 kPa.
  delete g_pCjDispPoint;
  g_pCjDispPoint = nullptr;
  FreeCjModel();
  for (CFeaBeam* e : s.M().m_aFeaBeam) e->m_dP0 = 100.0;
  const int saved = g_nQuasiComb;
  g_nQuasiComb = 0;
  DiliangSettleRecord own, us;
  beam.CalcuSettle(CurrentRunContext(), own, nullptr);
  beam.CalcuSettle_US(CurrentRunContext(), us);
  g_nQuasiComb = saved;
  EXPECT_GT(own.sumS, 0.0);
  EXPECT_NEAR(us.sumS, own.sumS, 1e-9);
  EXPECT_DOUBLE_EQ(own.psi, 0.7);
  EXPECT_DOUBLE_EQ(us.psi, 1.3);
  EXPECT_NEAR(us.s, 1.3 * own.sumS, 1e-9);
  EXPECT_EQ(g_pCjModel, nullptr);
}

}  // namespace
