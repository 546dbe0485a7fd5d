// Pile settlement at the tip and the adders of the settlement model.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analysis/model/ModelFixture.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "members/diliang/CDiliang.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjBuilders.h"
#include "members/pile/CjModel.h"
#include "members/pile/MemberSettle.h"
#include "model/CMaterial.h"
#include "stages/SoilOfRun.h"
#include "model/CurCalPara.h"
#include "review/CjRunScope.h"

namespace {

// Fixture with a 20 m pile of 600 mm diameter, head at -2 m and tip at -22 m, plus a 400 mm square
// type at index 1. The soil model, settlement model and displacement point are globals created
// anew for each test; no borehole exists until AddHole is called.
class PileSettle : public ::testing::Test {
 protected:
  void SetUp() override {
    g_pCurModel = &M();
    // Equal materials in slots 0 to 7, so any of these indices gives the pile the same E of 30000.
    for (int i = 0; i < 8; ++i) {
      CMaterial* mat = new CMaterial;
      mat->E = 30000.0;
      M().m_aMaterial.Add(mat);
    }
    CPileDef* round = new CPileDef;
    round->means = 2;
    round->B = 600;
    M().m_aPileDef.Add(round);
    CPileDef* square = new CPileDef;
    square->B = 400;
    M().m_aPileDef.Add(square);
    pile = new CPile;
    pile->m_nDef = 0;
    pile->m_dLength = 20.0;
    pile->m_dTopZ = -2.0;
    M().m_aPile.Add(pile);
    g_pSoilModel = new CSoilModel;
    g_pCjModel = new cjModel;
    g_pCjDispPoint = new cjDispPoint;
  }
  // Each global is cleared after its object is freed, so nothing later can reach a deleted model
  // through it.
  void TearDown() override {
    delete g_pCjDispPoint;
    g_pCjDispPoint = nullptr;
    FreeCjModel();
    delete g_pSoilModel;
    g_pSoilModel = nullptr;
  }
  CBaseModel& M() { return scope.M(); }
  // Adds a borehole with one uniform layer from 0 to -100 m, well below the pile tip. Coordinates
  // are in metres, while pile points are in millimetres. The mode is set as well, so that the soil
  // is taken from boreholes.
  void AddHole(double x, double y, double es) {
    CSoilData* h = new CSoilData;
    h->m_pos = gePoint3d(x, y, 0.0);
    CSoilLayer* l = new CSoilLayer;
    l->m_dTop = 0.0;
    l->m_dBottom = -100.0;
    l->m_dEs = es;
    l->m_dGamma = 19.0;
    h->m_aLayer.Add(l);
    g_pSoilModel->m_aBorehole.Add(h);
    g_pSoilModel->m_nMode = kSoilBoreholes;
  }
  MainModelScope scope;
  CPile* pile = nullptr;
};

}  // namespace

TEST_F(PileSettle, ElasticCompressionFactor) {
  // JGJ 94-2008 5.5.14: l/d 50 → 0.5, 30 → 2/3, 40 → 0.583; α > 0.9 → 1.0.
  pile->m_dLength = 30.0;
  struct {
    int b;
    double xi;
  } cases[] = {{600, 0.5}, {1000, 0.6666666667}, {750, 0.5833333333}, {400, 0.5}, {1500, 0.6666666667}};
  for (const auto& c : cases) {
    M().m_aPileDef[0]->B = c.b;
    EXPECT_NEAR(pile->GetXiE(M()), c.xi, 1e-9) << c.b;
  }
  // Makes the pile's own share m_dALFQ the α. The last case left l/d at 20, which alone would give
  // 2/3, so the 1.0 comes from α.
  M().m_pCalPara->JS_ALF = 1;
  pile->m_dALFQ = 0.95;
  EXPECT_EQ(pile->GetXiE(M()), 1.0);
}

TEST_F(PileSettle, ElasticCompression) {
  // N 2000 kN, 20 m, 600 mm, Ec 30000: se = ξe x 2000 x 20 / (0.28274 x 30000) = ξe x 4.7157 mm;
  // l/d 33.3 gives ξe = 0.6389 (3.14 mm at ξe 2/3).
  const double xi = (20000.0 / 600 - 30) / 20 * 0.5 - (20000.0 / 600 - 50) / 20 * 0.6666666667;
  EXPECT_NEAR(pile->GetXiE(M()), xi, 1e-12);
  EXPECT_NEAR(pile->GetElasticCompress(M(), 2000.0), xi * 4.71570, 1e-4);
  // With istander 2 elastic compression is left out of the settlement: GetElasticCompress returns
  // 0, but CalcuElasticCompress does not look at the switch.
  M().m_pCalPara->istander = 2;
  EXPECT_EQ(pile->GetElasticCompress(M(), 2000.0), 0.0);
  PileCompressInfo info;
  // Qj is the input in kN; se (mm) and Aps (m², here π/4 · 0.6²) are filled by the call.
  info.Qj = 2000.0;
  pile->CalcuElasticCompress(M(), info);  // the report still shows it
  EXPECT_NEAR(info.se, xi * 4.71570, 1e-4);
  EXPECT_NEAR(info.Aps, 0.282743, 1e-6);
  // Without soil the settlement is the elastic compression alone: 0 here.
  pile->m_dSettleLoad = 2000.0;
  EXPECT_EQ(pile->CalcuSettlePoint(M(), {*g_pCjDispPoint, g_pCjModel, g_pSoilModel, CurCalPara()}), 0.0);
  M().m_pCalPara->istander = 0;
  EXPECT_NEAR(pile->CalcuSettlePoint(M(), {*g_pCjDispPoint, g_pCjModel, g_pSoilModel, CurCalPara()}), xi * 4.71570, 1e-4);
}

TEST_F(PileSettle, EquidistantBoreholesGiveTheMean) {
  pile->m_dSettleLoad = 2000.0;
  M().m_pCalPara->istander = 2;  // soil settlement only
  // Must follow the setting of m_dSettleLoad, because the load is written into the settlement
  // model when the pile is added.
  AddCjPileOfPile(*g_pCjModel, *g_pCurModel, pile);
  auto settle = [&] {
    pile->CalcuSettlePoint(M(), {*g_pCjDispPoint, g_pCjModel, g_pSoilModel, CurCalPara()});
    return pile->m_dSettle;
  };
  AddHole(-5, 0, 10.0);
  const double soft = settle();
  // Leaves the stiff borehole on its own, so soft and stiff are the pure results for Es 10 and 40
  // at the same distance of 5 m.
  g_pSoilModel->m_aBorehole.DeepRemoveAll();
  AddHole(5, 0, 40.0);
  const double stiff = settle();
  ASSERT_GT(soft, stiff * 2);
  AddHole(-5, 0, 10.0);
  EXPECT_NEAR(settle(), (soft + stiff) / 2, 1e-9);
  // The factor multiplies the soil settlement: half of the mean (soft + stiff) / 2 is (soft +
  // stiff) / 4.
  M().m_pCalPara->fCJXS_MDL = 0.5;
  EXPECT_NEAR(settle(), (soft + stiff) / 4, 1e-9);
  // With the cache the pile takes its own virtual borehole (the two mixed 0.5/0.5).
  pile->m_bFea = 1;
  const RunContext run = CurrentRunContext();
  // Built after both boreholes are in place, since the cache is derived from them. Here the soil
  // is mixed rather than the two settlements, so the result need not be their mean; it is only
  // bounded by the two pure results, each halved by the factor 0.5.
  BuildPileSoilCache(run);
  const double simple =
      pile->CalcuSettleSimple(M(), {*g_pCjDispPoint, g_pCjModel, g_pSoilModel, CurCalPara()}, run.soilCache.get());
  EXPECT_GT(simple, stiff / 2);
  EXPECT_LT(simple, soft / 2);
  ClearSoilDataCache(run);
}

TEST_F(PileSettle, SettlementPilesAndLoads) {
  pile->m_nDef = 1;
  pile->m_pt = gePoint2d(3000, -2000);
  pile->m_dALFQ = 0.3;
  M().m_pCalPara->S_ALF = 0.2;
  M().m_pCalPara->S_BETA = 0.5;
  // This call takes its load as an argument and, with JS_ALF not yet set, α from S_ALF (0.2).
  // AddCjPileOfPile below takes m_dSettleLoad and, with JS_ALF 1, the pile's own 0.3.
  AddCjPile(*g_pCjModel, *g_pCurModel, pile, 1500.0);
  M().m_pCalPara->JS_ALF = 1;
  pile->m_dSettleLoad = 900.0;
  AddCjPileOfPile(*g_pCjModel, *g_pCurModel, pile);
  ASSERT_EQ(g_pCjModel->m_aPile.GetSize(), 2);
  const cjPile& a = *g_pCjModel->m_aPile[0];
  EXPECT_EQ(a.m_pos.x, 3.0);
  EXPECT_EQ(a.m_pos.z, -2.0);
  EXPECT_NEAR(a.m_dDiameter, 0.45135, 1e-5);  // equal diameter of a 400 mm square
  EXPECT_EQ(a.m_dAlpha, 0.2);
  // For this pile S_BETA is not passed on as it stands but multiplied by 0.8, giving 0.4.
  EXPECT_NEAR(a.m_dBeta, 0.8 * 0.5, 1e-12);
  EXPECT_EQ(a.m_dQ, 1500.0);
  EXPECT_NEAR(a.m_dArea, 0.16, 1e-12);
  EXPECT_EQ(g_pCjModel->m_aPile[1]->m_dAlpha, 0.3);
  EXPECT_EQ(g_pCjModel->m_aPile[1]->m_dQ, 900.0);

  CFeaPlate* plate = new CFeaPlate;
  plate->m_pt = gePoint2d(1000, 2000);
  plate->m_dArea = 4e6;
  plate->m_dBotElev = -3.0;
  M().m_aFeaPlate.Add(plate);
  // The plate becomes a square of equal area: 4e6 mm² gives 2.0 m sides. The fourth argument
  // lowers the load below the plate's bottom (-3.0 - 0.5 = -3.5). An area factor this close to 1
  // leaves the side at exactly 2.0.
  AddCjLoadOfPlateAt(*g_pCjModel, plate, 80.0, 0.5, nullptr, 1.000001);
  const gePoint2d moved(1500, 2500);
  // The given point replaces the plate's own, and the area factor 2.25 scales each side by its
  // root 1.5, from 2.0 to 3.0 m.
  AddCjLoadOfPlateAt(*g_pCjModel, plate, 80.0, 0.0, &moved, 2.25);
  CIntArray plates;
  plates.Add(0);
  AddCjLoadsOfMember(*g_pCjModel, *g_pCurModel, plates, 60.0, 90.0, 1.0);
  ASSERT_EQ(g_pCjModel->m_aLoad.GetSize(), 3);
  const cjLoad& l0 = *g_pCjModel->m_aLoad[0];
  EXPECT_EQ(l0.m_dLength, 2.0);
  EXPECT_EQ(l0.m_pos.z, -3.5);
  EXPECT_EQ(l0.m_dP, 0.0);
  const cjLoad& l1 = *g_pCjModel->m_aLoad[1];
  EXPECT_NEAR(l1.m_dWidth, 3.0, 1e-12);
  EXPECT_EQ(l1.m_pos.x, 1.5);
  const cjLoad& l2 = *g_pCjModel->m_aLoad[2];
  EXPECT_EQ(l2.m_dP, 90.0);
  EXPECT_EQ(l2.m_pos.z, -4.0);

  // A beam group: every FEA beam of each of its foundation beams.
  for (int i = 0; i < 2; ++i) {
    CFeaBeam* b = new CFeaBeam;
    b->m_pt = gePoint2d(1000.0 * i, 0);
    b->m_line = geLine2d(gePoint2d(0, 0), gePoint2d(0, 1000));
    b->m_dLength = 1000;
    b->m_dWidth = 600;
    b->m_dBotElev = -2.0;
    M().m_aFeaBeam.Add(b);
  }
  CDiliang* beam = new CDiliang;
  // The order is reversed on purpose for the check below: loads follow the beam's list, so load 3
  // comes from FEA beam 1 at x = 1.0 m.
  beam->m_aFeaBeam.Add(1);
  beam->m_aFeaBeam.Add(0);
  M().m_aDiliang.Add(beam);
  CDiliangGroup group;
  group.m_aDiliang.Add(0);
  AddCjLoadsOfBeamGroup(*g_pCjModel, M(), &group, 50.0, 70.0, 0.5);
  ASSERT_EQ(g_pCjModel->m_aLoad.GetSize(), 5);
  const cjLoad& b3 = *g_pCjModel->m_aLoad[3];
  EXPECT_EQ(b3.m_pos.x, 1.0);
  // The bottom at -2.0 is lowered by the last argument, 0.5.
  EXPECT_EQ(b3.m_pos.z, -2.5);
  EXPECT_NEAR(b3.m_dWidth, 0.6, 1e-12);
  // The FEA beam's line runs along y, which gives the load an angle of 90°.
  EXPECT_NEAR(b3.m_dAngle, std::numbers::pi / 2, 1e-12);
}
