// What the whole-model builders put into the settlement model, and how members map onto its loads and piles.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/model/ModelFixture.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiResult.h"
#include "members/pile/CPile.h"
#include "members/pile/CjBuilders.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjModel.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CMaterial.h"
#include "model/CurCalPara.h"
#include "review/CjRunScope.h"
#include "stages/CurrentRun.h"

namespace {

gePolygon2d CjRect(double x0, double y0, double x1, double y1) {
  return gePolygon2d(std::vector<gePoint2d>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// One dead-load case and its quasi-permanent combination; an empty settlement model.
struct Builders {
  Builders() {
    CBaseModel& m = M();
    for (int i = 0; i < 8; ++i) {
      CMaterial* mat = new CMaterial;
      mat->E = 30000.0;
      m.m_aMaterial.Add(mat);
    }
    CPileDef* def = new CPileDef;
    def->means = 2;
    def->B = 600;
    m.m_aPileDef.Add(def);
    AddCases(m, {101});
    AddComb(m, 3, {1.0});
    m.AddCombResults();
    BuildCombKindLists();
    g_pCjModel = new cjModel;
  }
  ~Builders() {
    FreeCjModel();
    g_nQuasiComb = savedQuasi;
  }
  CBaseModel& M() { return scope.M(); }
  CPile* Pile(int fea, int cap, double load) {
    CPile* p = new CPile;
    p->m_nDef = 0;
    p->m_dLength = 12.0;
    p->m_dTopZ = -2.5;
    p->m_pt = gePoint2d(1000, 2000);
    p->m_bFea = fea;
    if (cap >= 0) p->m_nOwner = 10000 + cap;
    p->m_dSettleLoad = load;
    M().m_aPile.Add(p);
    return p;
  }
  CDais* Cap(int fea, int region) {
    CDais* d = new CDais;
    d->m_poly = CjRect(0, 0, 2000, 2000);
    d->m_pt = gePoint2d(1000, 1000);
    d->m_bFea = fea;
    d->m_nZivPoly = region;
    M().m_aDais.Add(d);
    return d;
  }
  void Rebuild(bool iteration) {
    FreeCjModel();
    g_pCjModel = new cjModel;
    const RunContext run = CurrentRunContext();
    if (iteration)
      BuildCjModelForIteration(*g_pCjModel, run);
    else
      BuildCjModel(*g_pCjModel, run);
  }

  MainModelScope scope;
  int savedQuasi = g_nQuasiComb;
};

}  // namespace

// Which piles and caps the two builders take by the cap method, the piles' reactions and the caps' plates.
TEST(CjBuilders, PilesAndCapsTakenByTheCapMethod) {
  Builders f;
  f.Cap(1, 0);   // analysed by plates, in a region: a load of the settlement run only
  f.Cap(1, -1);  // analysed by plates, in no region: its plates stand for it
  f.Cap(0, -1);  // rigid cap: always a load
  f.Pile(1, -1, 0.0009);  // below the threshold
  f.Pile(1, -1, 0.001);
  f.Pile(0, -1, 500.0);   // not in the finite-element model
  f.Pile(1, 0, 500.0);    // under the cap in the region
  const struct {
    int daisMode;
    bool iteration;
    int piles, loads;
  } cases[] = {
      {0, false, 1, 2},
      {0, true, 2, 1},
      {1, false, 3, 0},
      {1, true, 3, 0},
  };
  for (const auto& c : cases) {
    f.M().m_pCalPara->nDaisMode = c.daisMode;
    f.Rebuild(c.iteration);
    EXPECT_EQ(g_pCjModel->m_aPile.GetSize(), c.piles) << c.daisMode << c.iteration;
    EXPECT_EQ(g_pCjModel->m_aLoad.GetSize(), c.loads) << c.daisMode << c.iteration;
  }
  f.M().m_pCalPara->nDaisMode = 0;
  f.Rebuild(false);
  EXPECT_EQ(g_pCjModel->m_aPile[0]->m_dQ, 0.001);
}

TEST(CjBuilders, NoQuasiPermanentCombinationNothingIsBuilt) {
  Builders f;
  f.Cap(0, -1);
  f.Pile(1, -1, 500.0);
  g_nQuasiComb = -1;
  for (bool iteration : {false, true}) {
    f.Rebuild(iteration);
    EXPECT_EQ(g_pCjModel->m_aPile.GetSize(), 0);
    EXPECT_EQ(g_pCjModel->m_aLoad.GetSize(), 0);
  }
}

TEST(CjBuilders, FootingIsTheRectangleOfItsOutline) {
  Builders f;
  CDuji d;
  d.m_poly = CjRect(0, 0, 2000, 3000);
  d.m_pt = gePoint2d(1000, 1500);
  d.m_dBotElev = -1.5;
  d.m_dP0 = 80.0;
  AddCjLoadOfDuji(*g_pCjModel, g_nQuasiComb, &d);
  const int q = g_nQuasiComb;
  ASSERT_GE(q, 0);
  d.m_aCombResult.SetSize(q + 1);
  d.m_aCombResult[q] = new CDujiResult;
  d.m_aCombResult[q]->m_fPavg = 120.0f;
  AddCjLoadOfDuji(*g_pCjModel, g_nQuasiComb, &d);
  d.m_nBaseFlag = 1;
  AddCjLoadOfDuji(*g_pCjModel, g_nQuasiComb, &d);
  ASSERT_EQ(g_pCjModel->m_aLoad.GetSize(), 3);
  const cjLoad& a = *g_pCjModel->m_aLoad[0];
  EXPECT_NEAR(a.m_dLength, 2.0, 1e-12);  // along the footing's angle
  EXPECT_NEAR(a.m_dWidth, 3.0, 1e-12);
  EXPECT_TRUE(a.m_bOwnShape);
  EXPECT_NEAR(a.m_pos.x, 1.0, 1e-12);
  EXPECT_NEAR(a.m_pos.y, 1.5, 1e-12);
  EXPECT_EQ(a.m_pos.z, -1.5);
  EXPECT_EQ(a.m_dP0, 80.0);
  EXPECT_EQ(a.m_dP, 0.0);  // no record of the combination
  EXPECT_EQ(g_pCjModel->m_aLoad[1]->m_dP, 120.0);
  EXPECT_EQ(g_pCjModel->m_aLoad[2]->m_dLength, 0.0);  // member-kind flag set
}

TEST(CjBuilders, StripWithoutAxisHasNoLength) {
  Builders f;
  CTiaojiDef* def = new CTiaojiDef;
  def->b = 1200;
  f.M().m_aTiaojiDef.Add(def);
  CTiaoji t;
  t.m_nDef = 0;
  t.m_dP0 = 90.0;
  AddCjLoadOfTiaoji(*g_pCjModel, f.M(), g_nQuasiComb, &t);
  t.m_bLine = 1;
  t.m_line = geLine2d(gePoint2d(0, 0), gePoint2d(3000, 4000));
  AddCjLoadOfTiaoji(*g_pCjModel, f.M(), g_nQuasiComb, &t);
  ASSERT_EQ(g_pCjModel->m_aLoad.GetSize(), 2);
  EXPECT_EQ(g_pCjModel->m_aLoad[0]->m_dLength, 0.0);
  EXPECT_NEAR(g_pCjModel->m_aLoad[0]->m_dWidth, 1.2, 1e-12);
  EXPECT_NEAR(g_pCjModel->m_aLoad[1]->m_dLength, 5.0, 1e-12);
}

TEST(CjBuilders, PlateAtAPointAndAreaFactor) {
  Builders f;
  CFeaPlate plate;
  plate.m_pt = gePoint2d(500, 500);
  plate.m_dArea = 4e6;
  plate.m_dBotElev = -3.0;
  const gePoint2d moved(800, 200);
  const struct {
    double factor, side;
    const gePoint2d* at;
  } cases[] = {{1.000001, 2.0, nullptr}, {2.25, 3.0, &moved}, {0.5, 2.0, nullptr}};
  for (const auto& c : cases) AddCjLoadOfPlateAt(*g_pCjModel, &plate, 70.0, 12.0, c.at, c.factor);
  ASSERT_EQ(g_pCjModel->m_aLoad.GetSize(), 3);
  for (int i = 0; i < 3; ++i) {
    const cjLoad& l = *g_pCjModel->m_aLoad[i];
    EXPECT_NEAR(l.m_dLength, cases[i].side, 1e-12) << i;
    EXPECT_NEAR(l.m_dWidth, cases[i].side, 1e-12) << i;
    EXPECT_NEAR(l.m_pos.x, cases[i].at != nullptr ? 0.8 : 0.5, 1e-12);
    EXPECT_EQ(l.m_pos.z, -15.0);
    EXPECT_EQ(l.m_dP0, 70.0);
    EXPECT_EQ(l.m_dP, 0.0);
  }
}

// A plate's quasi-permanent pressure: the combination of its case results (1.0 × 100 kPa), or, when the
// combination is checked against the soil by its own run (a source number and boreholes), that run's
// result; nothing for a source number past the plate's results; a waterproof-slab plate always combines.
TEST(CjBuilders, PlatePressureFromTheCombinationOrItsSourceRun) {
  Builders f;
  const int q = g_nQuasiComb;
  ASSERT_GE(q, 0);
  CFeaPlate plate;
  plate.m_pt = gePoint2d(1000, 1000);
  plate.m_dArea = 4e6;
  plate.m_dBotElev = -2.0;
  plate.m_dSettlePress = 60.0;
  plate.m_aCaseResult.Add(new CFeaPlateResult);
  plate.m_aCaseResult[0]->dValue[0] = 100.0;
  for (double v : {40.0, 55.0}) {
    plate.m_aSrcResult.Add(new CFeaPlateResult);
    plate.m_aSrcResult[plate.m_aSrcResult.GetSize() - 1]->dValue[0] = v;
  }
  CSoilModel soil;
  soil.m_aBorehole.Add(new CSoilData);
  CFsbModel fsb;
  CLoadComb* fsbComb = new CLoadComb(*f.M().m_aLoadComb[q]);
  for (int i = 0; i < q; ++i) fsb.m_aLoadComb.Add(new CLoadComb);
  fsb.m_aLoadComb.Add(fsbComb);
  CFsbModel* savedFsb = g_pFsbModel;
  g_pFsbModel = &fsb;
  const struct {
    int source;
    bool boreholes;
    int fsb;
    double p;
  } cases[] = {
      {-1, true, 0, 100.0},  // no source run
      {1, false, 0, 100.0},  // not checked against the soil without boreholes
      {1, true, 0, 55.0},
      {0, true, 0, 40.0},
      {2, true, 0, 0.0},     // past the plate's source results
      {1, true, 1, 100.0},   // waterproof-slab plate
  };
  for (const auto& c : cases) {
    f.M().m_aLoadComb[q]->nIndexNonL = c.source;
    fsbComb->nIndexNonL = c.source;
    f.M().TakeGeology(c.boreholes ? &soil : nullptr);
    plate.m_bFsb = c.fsb;
    FreeCjModel();
    g_pCjModel = new cjModel;
    AddCjLoadOfFeaPlate(*g_pCjModel, CurFeaModels(), g_nQuasiComb, &plate);
    ASSERT_EQ(g_pCjModel->m_aLoad.GetSize(), 1);
    const cjLoad& l = *g_pCjModel->m_aLoad[0];
    EXPECT_NEAR(l.m_dP, c.p, 1e-9) << c.source << c.boreholes << c.fsb;
    EXPECT_EQ(l.m_dP0, 60.0);
    EXPECT_NEAR(l.m_dLength, 2.0, 1e-12);
    EXPECT_EQ(l.m_pos.z, -2.0);
    EXPECT_TRUE(q >= plate.m_aCombResult.GetSize() || plate.m_aCombResult[q] == nullptr);  // freed again
  }
  g_pFsbModel = savedFsb;
}

// Loads of many plates filled side by side keep the plates' order (all plates) or the list's order (a
// member's plates): plate i at x = i m, side √(i + 1) m, quasi-permanent pressure i kPa (1.0 × its case).
TEST(CjBuilders, ManyPlatesKeepTheirOrder) {
  Builders f;
  const int n = 1000;
  std::vector<CFeaPlate*> plates;
  for (int i = 0; i < n; ++i) {
    CFeaPlate* p = new CFeaPlate;
    p->m_nIndex = i;
    p->m_pt = gePoint2d(1000.0 * i, 0.0);
    p->m_dArea = 1e6 * (i + 1);
    p->m_dBotElev = -2.0;
    p->m_dSettlePress = 30.0;
    p->m_aCaseResult.Add(new CFeaPlateResult);
    p->m_aCaseResult[0]->dValue[0] = i;
    f.M().m_aFeaPlate.Add(p);
    plates.push_back(p);
  }
  AddCjLoadsOfFeaPlates(*g_pCjModel, CurFeaModels(), g_nQuasiComb, plates);
  CIntArray reversed;
  for (int i = n - 1; i >= 0; --i) reversed.Add(i);
  AddCjLoadsOfMember(*g_pCjModel, *g_pCurModel, reversed, 10.0, 20.0, 1.0);
  ASSERT_EQ(g_pCjModel->m_aLoad.GetSize(), 2 * n);
  for (int k = 0; k < 2 * n; ++k) {
    const int i = k < n ? k : 2 * n - 1 - k;
    const cjLoad& l = *g_pCjModel->m_aLoad[k];
    EXPECT_EQ(l.m_pos.x, i) << k;
    EXPECT_NEAR(l.m_dLength, std::sqrt(i + 1.0), 1e-12) << k;
    EXPECT_EQ(l.m_pos.z, k < n ? -2.0 : -3.0) << k;
    EXPECT_EQ(l.m_dP0, k < n ? 30.0 : 10.0) << k;
    EXPECT_NEAR(l.m_dP, k < n ? i : 20.0, 1e-9) << k;
  }
}

// α from "S_ALF" or the pile's own share by "JS_ALF"; β = (1 − α) "S_BETA"; the pile's top and sizes.
TEST(CjBuilders, PileMapping) {
  Builders f;
  CPile* p = f.Pile(1, -1, 800.0);
  p->m_dALFQ = 0.3;
  CCalPara& para = *f.M().m_pCalPara;
  para.S_ALF = 0.1;
  para.S_BETA = 0.5;
  for (int own : {0, 1}) {
    para.JS_ALF = own;
    AddCjPileOfPile(*g_pCjModel, *g_pCurModel, p);
  }
  AddCjPile(*g_pCjModel, *g_pCurModel, p, 250.0);
  ASSERT_EQ(g_pCjModel->m_aPile.GetSize(), 3);
  const cjPile& a = *g_pCjModel->m_aPile[0];
  const cjPile& b = *g_pCjModel->m_aPile[1];
  EXPECT_EQ(a.m_dAlpha, 0.1);
  EXPECT_NEAR(a.m_dBeta, 0.45, 1e-12);
  EXPECT_EQ(b.m_dAlpha, 0.3);
  EXPECT_NEAR(b.m_dBeta, 0.35, 1e-12);
  EXPECT_EQ(a.m_dQ, 800.0);
  EXPECT_EQ(g_pCjModel->m_aPile[2]->m_dQ, 250.0);
  EXPECT_NEAR(a.m_pos.x, 1.0, 1e-12);
  EXPECT_NEAR(a.m_pos.y, 2.0, 1e-12);
  EXPECT_EQ(a.m_pos.z, -2.5);
  EXPECT_EQ(a.m_dLength, 12.0);
  EXPECT_NEAR(a.m_dDiameter, 0.6, 1e-12);
  EXPECT_NEAR(a.m_dArea, 0.09 * M_PI, 1e-9);
}
