// Settlement at a point checked against GB 50007-2011 Appendix K and hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "stages/SoilOfRun.h"
#include "../../codes/CodeTableCsv.h"
#include "model/CCalPara.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CjModel.h"
#include "model/CBaseModel.h"
#include "model/CurCalPara.h"
#include "review/CjRunScope.h"

namespace {

struct Layer {
  double top, bottom, es, gamma;
};

/// A current model (for the parameters) and an empty settlement model with one point at the origin.
class SettlementEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    g_pCjModel = new cjModel;
    g_pCjDispPoint = new cjDispPoint;
  }
  void TearDown() override {
    delete g_pCjDispPoint;
    g_pCjDispPoint = nullptr;
    FreeCjModel();
    DeleteMainModel();
  }
  CCalPara& Para() { return *g_pMainModel->m_pCalPara; }
  cjDispPoint& Point() { return *g_pCjDispPoint; }

  /// Square loads of side 1 m covering size × size m centred on the origin at level z.
  void AddLoadGrid(int size, double p0, double z = 0.0, double p = 0.0) {
    for (int i = 0; i < size; ++i)
      for (int j = 0; j < size; ++j) AddLoad(i + 0.5 - size / 2.0, j + 0.5 - size / 2.0, z, 1.0, p0, p);
  }
  void AddLoad(double x, double y, double z, double side, double p0, double p = 0.0) {
    cjLoad* l = new cjLoad;
    l->m_pos = gePoint3d(x, y, z);
    l->m_dLength = l->m_dWidth = side;
    l->m_dP0 = p0;
    l->m_dP = p;
    g_pCjModel->m_aLoad.Add(l);
  }
  void SetSoil(std::initializer_list<Layer> layers, double water = -100.0) {
    CSoilData* s = Point().m_pSoil;
    int i = 0;
    for (const Layer& l : layers) {
      CSoilLayer* t = s->m_aLayer[i++];
      t->m_dTop = l.top;
      t->m_dBottom = l.bottom;
      t->m_dEs = l.es;
      t->m_dGamma = l.gamma;
    }
    s->m_nUsedLayers = i;
    s->m_dWater = water;
  }
  double StressAt(double z) {
    cjStressPoint sp;
    sp.m_pos = gePoint3d(Point().m_pos.x, Point().m_pos.y, z);
    return CalcuLoadStress(sp, Point(), 0);
  }
  void Run(double dz = 1.0) {
    Point().m_dDz = dz;
    Point().SelectNearMembers(g_pCjModel, -1.0);
    Point().CalcuSettle(CurCalPara());
  }
};

}  // namespace

TEST_F(SettlementEngine, CentreOfAUniformSquareMatchesAppendixK) {
  // 10 m x 10 m at 100 kPa, 5 m down: 4 x 0.1752 x 100 = 70.1 kPa (l/b 1, z/b 1).
  AddLoadGrid(10, 100.0);
  Point().SelectNearMembers(g_pCjModel, -1.0);
  EXPECT_NEAR(StressAt(-5.0), 70.1, 0.02 * 70.1);
}

TEST_F(SettlementEngine, NearGroupIsFourTimesTheCornerCoefficient) {
  // One 2 m x 2 m load under the point: four corner rectangles of 1 m x 1 m.
  AddLoad(0.3, -0.2, 0.0, 2.0, 100.0);
  Point().SelectNearMembers(g_pCjModel, -1.0);
  int checked = 0;
  for (const auto& r : ReadCodeTable("gb50007_appK_alpha_corner_uniform_rect.csv")) {
    if (Num(r[1]) != 1.0 || Num(r[0]) <= 0.0) continue;
    EXPECT_NEAR(StressAt(-Num(r[0])), 4.0 * Num(r[2]) * 100.0, 4.0 * 0.0006 * 100.0) << "z/b " << r[0];
    ++checked;
  }
  EXPECT_GT(checked, 10);
}

TEST_F(SettlementEngine, FarLoadsActAsBoussinesqPointForces) {
  // 3 m away (outside the near group): 3 P z³ / (2π R⁵), P = 100 x 1 x 1.
  AddLoad(3.0, 0.0, 0.0, 1.0, 100.0);
  // Within 2 m but its base 1 m higher: a point force too.
  AddLoad(0.0, 1.0, 1.0, 1.0, 100.0);
  Point().SelectNearMembers(g_pCjModel, -1.0);
  const double z = 4.0;
  auto point = [](double r2, double z) { return 3 * 100.0 * z * z * z / (2 * M_PI * std::pow(r2 + z * z, 2.5)); };
  EXPECT_NEAR(StressAt(-z), point(9.0, z) + point(1.0, z + 1.0), 1e-9);
  // Loads at or below the level add nothing.
  EXPECT_DOUBLE_EQ(StressAt(1.5), 0.0);
}

TEST_F(SettlementEngine, RaftPlatesSummedUnderTheCentreFollowTheCornerPoints) {
  // Plates of 0.5 m at 100 kPa, the layers summed to 10 m under the centre in soil of Es 8 MPa:
  // s' = p0/Es·z·Σ±ᾱ (GB 50007-2011 5.3.5), ᾱ of Table K.0.1-2 interpolated at z = 10 m. The square
  // 14 × 14: 4·ᾱ(7 × 7, z/b 1.429) = 4·0.20281; the long 24 × 6: 4·ᾱ(12 × 3, z/b 3.333) = 4·0.1632;
  // the square with an opening 2 to 4 m off the centre both ways: 4·ᾱ(7 × 7) − ᾱ(4 × 4) + 2·ᾱ(4 × 2)
  // − ᾱ(2 × 2) = 0.81126 − 0.15405 + 0.2338 − 0.0935. The plates within 2 m act as one square of their area,
  // the others as point forces: within 0.5 % of the corner points.
  Para().bMinCalDepth = 1;
  Para().dMinCalDepth = 10.0;
  Para().dDeformRatio = 1.0;  // the depth by the minimum alone
  SetSoil({{0.0, -200.0, 8.0, 18.0}});
  const struct {
    const char* name;
    double l, b;
    bool opening;
    double hand;
  } cases[] = {{"square", 14.0, 14.0, false, 12.5 * 10 * 4 * 0.20281},
               {"long rectangle", 24.0, 6.0, false, 12.5 * 10 * 4 * 0.1632},
               {"square with an opening", 14.0, 14.0, true, 12.5 * 10 * (4 * 0.20281 - 0.15405 + 2 * 0.1169 - 0.0935)}};
  for (const auto& c : cases) {
    FreeCjModel();
    g_pCjModel = new cjModel;
    for (double x = -c.l / 2 + 0.25; x < c.l / 2; x += 0.5)
      for (double y = -c.b / 2 + 0.25; y < c.b / 2; y += 0.5)
        if (!(c.opening && x > 2.0 && x < 4.0 && y > 2.0 && y < 4.0)) AddLoad(x, y, 0.0, 0.5, 100.0);
    Run();
    EXPECT_EQ(Point().m_nLayer, 10) << c.name;
    EXPECT_NEAR(Point().m_dSettle, c.hand, 0.005 * c.hand) << c.name;
  }
}

TEST_F(SettlementEngine, OneLayerByTheDeformationRatio) {
  // Appendix K ᾱ (l/b 1, z/b 3): s' = 4 x 100/10 x 15 x 0.1369 = 82.1 mm over 15 sub-layers.
  AddLoadGrid(10, 100.0);
  SetSoil({{0.0, -200.0, 10.0, 18.0}});
  Run();
  EXPECT_EQ(Point().m_nLayer, 15);
  EXPECT_NEAR(Point().m_dSettle, 82.1, 0.02 * 82.1);
  EXPECT_NEAR(Point().m_dDepth, 15.0, 1e-9);
  EXPECT_NEAR(Point().m_dEsEq, 10.0, 1e-9);
  // ds_n <= 0.025 Σ ds, and the sub-layer before did not yet meet it (GB 50007-2011 5.3.7).
  const int n = Point().m_nLayer;
  EXPECT_LE(Point().m_aDs[n - 1], 0.025 * Point().m_dSettle);
  double before = 0.0;
  for (int i = 0; i < n - 1; ++i) before += Point().m_aDs[i];
  EXPECT_GT(Point().m_aDs[n - 2], 0.025 * before);
  for (int i = n; i < cjDispPoint::kMaxLayers; ++i) ASSERT_EQ(Point().m_aDs[i], 0.0);
}

TEST_F(SettlementEngine, DepthByTheWidthRule) {
  // GB 50007-2011 5.3.8: zn = 4 (2.5 − 0.4 ln 4) = 7.78 m.
  Para().iMultiLayerMethod = 1;
  AddLoadGrid(4, 100.0);
  SetSoil({{0.0, -200.0, 10.0, 18.0}});
  Point().m_dWidth = 4.0;
  struct {
    double dz;
    int n;
  } cases[] = {{1.0, 8}, {0.1, 78}};
  for (const auto& c : cases) {
    Run(c.dz);
    EXPECT_EQ(Point().m_nLayer, c.n) << c.dz;
    EXPECT_NEAR(Point().m_dDepth, c.n * c.dz, 1e-9);
  }
  Point().m_dWidth = 0.0;  // no width: one sub-layer
  Run(1.0);
  EXPECT_EQ(Point().m_nLayer, 1);
}

TEST_F(SettlementEngine, NeverMoreThan500SubLayers) {
  Para().bMinCalDepth = 1;
  Para().dMinCalDepth = 1000.0;
  AddLoadGrid(4, 100.0);
  SetSoil({{0.0, -2000.0, 10.0, 18.0}});
  Run(0.3);
  EXPECT_EQ(Point().m_nLayer, 500);
  EXPECT_NEAR(Point().m_dDepth, 150.0, 1e-6);
}

TEST_F(SettlementEngine, SofterLayerBelowKeepsTheSummationGoing) {
  AddLoadGrid(10, 100.0);
  SetSoil({{0.0, -25.0, 100.0, 18.0}, {-25.0, -200.0, 100.0, 18.0}});
  Run();
  const double stiffDepth = Point().m_dDepth;
  EXPECT_LT(stiffDepth, 25.0);
  SetSoil({{0.0, -25.0, 100.0, 18.0}, {-25.0, -25.005, 1.0, 18.0}, {-25.005, -200.0, 2.0, 18.0}});
  Run();
  EXPECT_GT(Point().m_dDepth, 25.0);
  // The 5 mm layer is skipped: no sub-layer takes its modulus of 1 MPa.
  for (int i = 0; i < Point().m_nLayer; ++i) EXPECT_NE(Point().m_aEs[i], 1.0);
  EXPECT_GT(Point().m_nLayer, static_cast<int>(stiffDepth) + 1);
}

TEST_F(SettlementEngine, StressRatioUnderAPileTip) {
  // Pile point: stop at the first sub-layer with σz <= 0.2 σc (JGJ 94-2008 5.5.8).
  AddLoadGrid(10, 100.0);
  SetSoil({{0.0, -200.0, 10.0, 18.0}});
  Point().m_bShallow = 0;
  Run();
  const int n = Point().m_nLayer;
  ASSERT_GT(n, 1);
  EXPECT_LE(Point().m_aSigmaZ[n - 1], 0.2 * Point().m_aSigmaC[n - 1]);
  EXPECT_GT(Point().m_aSigmaZ[n - 2], 0.2 * Point().m_aSigmaC[n - 2]);
  EXPECT_NEAR(Point().m_aSigmaC[0], 18.0 * 0.5, 1e-9);
}

// A pile adds stress only below its top (JGJ 94-2008 Appendix F: z from the pile top down): a point of a
// shallow footing 3.7 m above the tops of a pile group's piles, 6 m beside one, takes nothing from it,
// by tables and by integration, while a point as far beside and 3.7 m below the top does.
TEST_F(SettlementEngine, NoPileStressAboveThePileTop) {
  cjPileArray piles;
  cjPile* p = new cjPile;
  p->m_pos = gePoint3d(0.0, 0.0, -6.0);
  p->m_dLength = 15.0;
  p->m_dDiameter = p->m_dEndDiameter = 0.6;
  p->m_dAlpha = 0.2;
  p->m_dBeta = 0.4;
  p->m_dQ = 2000.0;
  piles.Add(p);
  cjStressPoint above, below;
  above.m_pos = gePoint3d(6.0, 0.0, -2.3);
  below.m_pos = gePoint3d(6.0, 0.0, -9.7);
  for (bool exact : {false, true}) {
    EXPECT_EQ(CalcuPileStress(above, piles, exact), 0.0) << exact;
    EXPECT_GT(CalcuPileStress(below, piles, exact), 0.0) << exact;
  }
  piles.DeepRemoveAll();
}

TEST_F(SettlementEngine, ReboundModeDividesByTheReboundFactor) {
  // Unloading of p − p0 = 50 kPa with CEHUIT 2 and 4: the ordinary settlement under 50 kPa over CEHUIT.
  Para().Elev_OutRoom = 0.0;
  Para().fSoil_GG = 20.0;
  SetSoil({{-5.0, -200.0, 10.0, 18.0}});
  Point().m_pos = gePoint3d(0, 0, -5.0);
  AddLoadGrid(10, 50.0, -5.0);
  Run();
  const double ordinary = Point().m_dSettle;
  ASSERT_GT(ordinary, 10.0);
  for (double factor : {2.0, 4.0}) {
    Para().CEHUIT = factor;
    for (cjLoad* l : g_pCjModel->m_aLoad) l->m_dP0 = 100.0, l->m_dP = 150.0;
    Point().SelectNearMembers(g_pCjModel, -1.0);
    const double recompression = Point().CalcuSettle2(CurCalPara(), SoilOfRun());
    EXPECT_NEAR(Point().m_dSettle, ordinary / factor, 1e-9 * ordinary);
    // pc = 20 x 5 = 100 kPa < p = 150: s'c = r'R sc (GB 50007-2011 5.3.11).
    EXPECT_NEAR(recompression, 1.0 * Point().m_dSettle, 1e-9);
    for (cjLoad* l : g_pCjModel->m_aLoad) l->m_dP0 = 50.0, l->m_dP = 0.0;
  }
  // A pile point computes nothing and keeps its results.
  Point().m_bShallow = 0;
  const double kept = Point().m_dSettle;
  EXPECT_EQ(Point().CalcuSettle2(CurCalPara(), SoilOfRun()), 0.0);
  EXPECT_EQ(Point().m_dSettle, kept);
}

TEST_F(SettlementEngine, Recompression) {
  Para().Elev_OutRoom = 0.0;
  Para().fSoil_GG = 20.0;  // pc = 100 kPa at -5 m
  Point().m_pos = gePoint3d(0, 0, -5.0);
  AddLoad(0, 0, -5.0, 4.0, 0.0);
  Point().SelectNearMembers(g_pCjModel, -1.0);
  const double sc = 10.0, k = (1.0 - 0.42) / (1.0 - 0.25);
  struct {
    double R0, p, expected;
  } cases[] = {
      {0.25, 100.0, sc},                              // P = Pc: r'R sc
      {0.25, 150.0, sc},                              // above Pc
      {0.25, 50.0, (k * (0.5 - 0.25) + 0.42) * sc},   // reloading branch
      {0.25, 20.0, 0.42 * sc * 20.0 / 25.0},          // below R'0 Pc
      {1.0, 50.0, 0.42 * sc * 0.5},                   // R'0 = 1: no reloading branch
      {1.0, 100.0, 0.42 * sc},
      {1.0, 150.0, 1.0 * sc},
  };
  for (const auto& c : cases) {
    Para().dRR0 = c.R0;
    g_pCjModel->m_aLoad[0]->m_dP = c.p;
    double record[42] = {sc};
    Point().CalcuRecompression(CurCalPara(), SoilOfRun(), record);
    EXPECT_NEAR(record[6], c.expected, 1e-9) << c.R0 << " " << c.p;
    EXPECT_TRUE(std::isfinite(record[36]));
    EXPECT_DOUBLE_EQ(record[2], 100.0);
    EXPECT_NEAR(record[16], std::min(c.p, 100.0), 1e-9);  // p10 = min(P, Pc)
    EXPECT_NEAR(record[26], 1.0, 1e-12);  // p10 / min(P, Pc)
  }
  // Without a nearest load everything but sc is 0.
  Point().m_nNearest = -1;
  double record[42] = {sc, 7, 7};
  Point().CalcuRecompression(CurCalPara(), SoilOfRun(), record);
  EXPECT_EQ(record[0], sc);
  EXPECT_EQ(record[1], 0.0);
  EXPECT_EQ(record[2], 0.0);
}

TEST_F(SettlementEngine, SelectionByRadiusAndNearestMember) {
  AddLoad(5.0, 0.0, 0.0, 1.0, 100.0);
  AddLoad(1.0, 1.0, 0.0, 1.0, 100.0);
  AddLoad(0.002, 0.002, 0.0, 1.0, 100.0);
  Point().SelectNearMembers(g_pCjModel, 3.0);
  ASSERT_EQ(Point().m_aLoad.GetSize(), 2);
  EXPECT_EQ(Point().m_nNearest, 1);
  Point().SelectNearMembers(g_pCjModel, -1.0);
  EXPECT_EQ(Point().Loads().GetSize(), 3);
  EXPECT_EQ(Point().m_nNearest, 2);
  Point().m_bShallow = 0;  // a pile point looks among the piles
  Point().FindNearestMember();
  EXPECT_EQ(Point().m_nNearest, -1);
}

TEST(SettlementModel, RecordsAndOwnership) {
  cjPile pile;
  EXPECT_EQ(pile.m_dAlpha, -1.0);
  EXPECT_EQ(pile.m_dBeta, 0.0);
  EXPECT_EQ(pile.m_dQ, 0.0);
  cjStressPoint sp;
  cjPileArray piles;
  piles.Add(new cjPile);
  EXPECT_EQ(CalcuPileStress(sp, piles, false), 0.0);  // Q 0 adds nothing
  piles.DeepRemoveAll();

  cjModel* model = new cjModel;
  for (int i = 0; i < 1000; ++i) model->m_aLoad.Add(new cjLoad);
  EXPECT_EQ(model->m_aLoad.GetSize(), 1000);
  g_pCjModel = model;
  {
    cjDispPoint point;
    EXPECT_EQ(point.m_pSoil->m_aLayer.GetSize(), 500);
    point.SelectNearMembers(g_pCjModel, -1.0);
    EXPECT_EQ(point.Loads().GetSize(), 1000);
  }  // the point leaves the model's loads alone
  EXPECT_NE(g_pCjModel->m_aLoad[999], nullptr);
  FreeCjModel();
  EXPECT_EQ(g_pCjModel, nullptr);
}

// Loads from the model's blocks and loads added by hand in one list: the list keeps their order, and
// freeing the model deletes each hand-added load once and none of the block's.
TEST(SettlementModel, BlockLoadsAndHandLoadsFreedOnce) {
  struct Counted : cjLoad {
    explicit Counted(int* n) : freed(n) {}
    ~Counted() override { ++*freed; }
    int* freed;
  };
  int freed = 0;
  auto* model = new cjModel;
  const int n = 10000;  // more than one block
  for (int i = 0; i < n; ++i) {
    if (i % 1000 == 0) model->m_aLoad.Add(new Counted(&freed));
    model->NewLoad()->m_dP0 = i;
  }
  ASSERT_EQ(model->m_aLoad.GetSize(), n + 10);
  for (int j = 0; j < n + 10; ++j)  // a hand-added load at every 1001st place
    if (j % 1001 != 0) EXPECT_EQ(model->m_aLoad[j]->m_dP0, j - j / 1001 - 1) << j;
  delete model;
  EXPECT_EQ(freed, 10);
}

// A pile's settlement opens its own point inside a table writer's scope: the writer's model and point
// come back (before, the point was cleared and the writer's one never freed).
TEST(SettlementModel, InnerScopeGivesTheOuterModelAndPointBack) {
  {
    CjRunScope outer;
    cjModel* const model = g_pCjModel;
    cjDispPoint* const point = g_pCjDispPoint;
    ASSERT_NE(model, nullptr);
    ASSERT_NE(point, nullptr);
    {
      CjRunScope samePoint(nullptr, nullptr, false, false);
      EXPECT_EQ(g_pCjModel, model);
      EXPECT_NE(g_pCjDispPoint, point);
    }
    EXPECT_EQ(g_pCjDispPoint, point);
    {
      CjRunScope ownModel;
      EXPECT_NE(g_pCjModel, model);
    }
    EXPECT_EQ(g_pCjModel, model);
    EXPECT_EQ(g_pCjDispPoint, point);
  }
  EXPECT_EQ(g_pCjModel, nullptr);
  EXPECT_EQ(g_pCjDispPoint, nullptr);
}

// One pile group by the Appendix F tables and by integration of Mindlin's solution: piles 18 m, 600 mm
// (l/d 30), 2500 kN each, α 0.2, β 0.4, at 1.8 m (3d); Es 20 MPa, water at the ground; the point under
// the group centre at the tips (between piles for 4 × 4, on the centre pile's axis for 5 × 5). The tables
// take m and n rounded up to their next node, and below the tips the factors fall with both, so the
// tables give less than the integration in both groups, by well under a quarter.
TEST_F(SettlementEngine, PileGroupByTablesAndByIntegration) {
  SetSoil({{0.0, -200.0, 20.0, 19.0}}, 0.0);
  Point().m_bShallow = 0;
  const int savedOption = Para().nCalOption;
  const int groups[] = {4, 5};
  double s[2][2] = {};
  for (int g = 0; g < 2; ++g) {
    const int group = groups[g];
    FreeCjModel();
    g_pCjModel = new cjModel;
    for (int i = 0; i < group; ++i)
      for (int j = 0; j < group; ++j) {
        cjPile* p = new cjPile;
        p->m_pos = gePoint3d((i - (group - 1) / 2.0) * 1.8, (j - (group - 1) / 2.0) * 1.8, 0.0);
        p->m_dLength = 18.0;
        p->m_dDiameter = p->m_dEndDiameter = 0.6;
        p->m_dAlpha = 0.2;
        p->m_dBeta = 0.4;
        p->m_dQ = 2500.0;
        g_pCjModel->m_aPile.Add(p);
      }
    Point().m_pos = gePoint3d(0.0, 0.0, -18.0);
    for (int mode : {0, 1}) {
      Para().nCalOption = mode != 0 ? (savedOption | 0x10) : (savedOption & ~0x10);
      Run();
      s[g][mode] = Point().m_dSettle;
      std::printf("%d x %d group: %s s' = %.2f mm over %d sub-layers\n", group, group,
                  mode != 0 ? "integration" : "tables     ", Point().m_dSettle, Point().m_nLayer);
    }
    std::printf("%d x %d group: integration - tables = %.2f mm (%.1f %%)\n", group, group, s[g][1] - s[g][0],
                100.0 * (s[g][1] - s[g][0]) / s[g][0]);
  }
  Para().nCalOption = savedOption;
  for (const auto& g : s)
    for (double v : g) EXPECT_GT(v, 0.0);
  for (const auto& g : s) {
    EXPECT_GT(g[1], g[0]);
    EXPECT_LT(g[1] - g[0], 0.25 * g[0]);
  }
}
