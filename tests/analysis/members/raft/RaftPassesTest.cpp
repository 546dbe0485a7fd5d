// Raft bearing capacity and the model-wide raft passes: bearing values, net base pressure, strip design gate.
#include <gtest/gtest.h>

#include <vector>

#include "model/CCalPara.h"
#include "model/CDijiCap.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "model/StripPlateServices.h"
#include "stages/CurrentRun.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "model/CSlabSect.h"
#include "model/CZivPoly.h"
#include "analysis/model/DecoyGlobals.h"
#include "model/RunContext.h"

namespace {

gePolygon2d Rect(double w, double h) {
  gePolygon2d p;
  p.Add(gePoint2d(0, 0));
  p.Add(gePoint2d(w, 0));
  p.Add(gePoint2d(w, h));
  p.Add(gePoint2d(0, h));
  return p;
}

class RaftPasses : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = g_pCurModel;
    g_pCurModel = &m_model;
    m_savedQuasi = g_nQuasiComb;
  }
  void TearDown() override {
    g_nQuasiComb = m_savedQuasi;
    FreeCombKindLists();
    g_pCurModel = m_saved;
  }
  CRaft* AddRaft(int id, int mainId, double wMm, double hMm) {
    auto* r = new CRaft();
    r->lID = id;
    r->nMainRaftId = mainId;
    r->m_poly = Rect(wMm, hMm);
    r->dArea = wMm * hMm;
    r->m_pt = gePoint2d(wMm / 2, hMm / 2);
    m_model.m_aRaft.Add(r);
    return r;
  }
  CCalPara& Para() { return *m_model.m_pCalPara; }
  CBaseModel m_model;
  CBaseModel* m_saved = nullptr;
  int m_savedQuasi = -1;
};

TEST_F(RaftPasses, BearingCapacityByEditionAndMethod) {
  // GB 50007-2011 5.2.4 by hand: fak 180, ηb 0.3, ηd 1.6, γ 19, γm 18, b 4 m (4 × 10 m raft), d 2 m:
  // fa = 180 + 0.3·19·(4 − 3) + 1.6·18·(2 − 0.5) = 228.9; faE = 1.3·fa (GB 50011-2010 4.2.3) = 297.57.
  CRaft* r = AddRaft(1, -1, 10000, 4000);
  CDijiCap& cap = *r->pDijiCap;
  Para().gama = 19;
  Para().gama0 = 18;
  Para().gamare = 0.8;
  struct Case {
    int edition, method;
    double fak, fa, faE;
  };
  for (const Case& c : {Case{0, 0, 180, 228.9, 297.57}, Case{0, 2, 180, 180, 225}, Case{1, 3, 180, 180, 180},
                        Case{2, 0, 200, 200, 266}, Case{0, 4, 180, 180 + 5.7 + 1.6 * 18 * 0.5, 1.3 * 200.1}}) {
    m_model.m_nCodeType = c.edition;
    Para().istander = c.method;
    cap = CDijiCap();
    cap.fk = c.fak;
    cap.amb = 0.3;
    cap.amd = 1.6;
    cap.dd = 2.0;
    r->CalcuDijiCap(m_model);
    EXPECT_NEAR(cap.fa, c.fa, 0.01) << c.edition << "/" << c.method;
    EXPECT_NEAR(cap.faE, c.faE, 0.01) << c.edition << "/" << c.method;
  }
  // An unknown method leaves the record as it was.
  m_model.m_nCodeType = 0;
  Para().istander = 9;
  cap.fa = 1;
  cap.faE = 2;
  r->CalcuDijiCap(m_model);
  EXPECT_EQ(cap.fa, 1);
  EXPECT_EQ(cap.faE, 2);
}

TEST_F(RaftPasses, BearingPassUnifiesParametersAndCopiesToThickenedAreasOnly) {
  Para().bSoilCapOption = 1;
  Para().fk = 150;
  Para().amb = 0;
  Para().amd = 1.0;
  Para().fk_dd = 1.5;
  Para().gama = 18;
  Para().gama0 = 18;
  m_model.m_nCodeType = 0;
  Para().istander = 0;
  CRaft* main = AddRaft(10, -1, 20000, 20000);
  CRaft* thick = AddRaft(11, 10, 2000, 2000);
  thick->thick = 300;
  CRaft* opening = AddRaft(12, 10, 1000, 1000);
  CRaft* fsb = AddRaft(13, -2, 5000, 5000);
  thick->pDijiCap->fk = 999;
  ApplyRaftDijiCapPara(m_model);
  const double fa = 150 + 1.0 * 18 * (1.5 - 0.5);  // 168, no width term for b 20 m with ηb 0
  EXPECT_NEAR(main->pDijiCap->fa, fa, 1e-9);
  EXPECT_NEAR(main->pDijiCap->faE, 1.3 * fa, 1e-9);
  EXPECT_EQ(thick->pDijiCap->fk, 150);  // overwritten by the general value
  EXPECT_NEAR(thick->pDijiCap->fa, fa, 1e-9);
  EXPECT_NEAR(thick->pDijiCap->faE, 1.3 * fa, 1e-9);
  EXPECT_EQ(opening->pDijiCap->fa, 0.0);
  EXPECT_EQ(fsb->pDijiCap->fk, 150);
  EXPECT_EQ(fsb->pDijiCap->fa, 0.0);
}

TEST_F(RaftPasses, NetPressureFromTheQuasiPermanentCombination) {
  // 10 × 10 m raft; dead 1000 kN, live 500 kN inside its region; quasi-permanent 1.0 D + 0.5 L;
  // overburden (0 − (−1)) · 2 = 2 kPa: p = (1000 + 250) / 100 − 2 = 10.5 kPa.
  Para().Elev_OutRoom = 0.0;
  Para().fSoil_GG = 2.0;
  CRaft* r = AddRaft(1, -1, 10000, 10000);
  r->dBotElevat = -1.0;
  r->nZivPolyIndex = 0;
  auto* poly = new CZivPoly();
  poly->m_poly = r->m_poly;
  m_model.m_aZivPoly.Add(poly);
  CRaft* noPoly = AddRaft(2, -1, 10000, 10000);
  noPoly->dNetPressure = 33.0;
  for (auto [type, n] : {std::pair{101, 1000.0}, std::pair{102, 500.0}}) {
    auto* lc = new CLoad();
    lc->nType = type;
    auto* pl = new CPointLoad();
    pl->pt = gePoint2d(5000, 5000);
    pl->dN = n;
    lc->m_aPointLoad2.Add(pl);
    m_model.m_aLoad.Add(lc);
  }
  auto* quasi = new CLoadComb();
  quasi->nType = 3;
  quasi->arrCoff.Add(1.0);
  quasi->arrCoff.Add(0.5);
  m_model.m_aLoadComb.Add(quasi);

  // The run's model handed down, the current one a decoy: the pressure is of the run's model.
  const DecoyGlobals decoy;
  CCombKindLists combs;
  const auto run = [&](int quasiComb) { CalcuRaftNetPressure(RunContextOf(m_model, nullptr, combs, quasiComb, {})); };
  r->dNetPressure = 7.0;
  run(-1);
  EXPECT_EQ(r->dNetPressure, 7.0);  // no quasi-permanent combination: kept

  run(0);
  EXPECT_NEAR(r->dNetPressure, 10.5, 1e-9);
  EXPECT_EQ(noPoly->dNetPressure, 33.0);

  // Loads below the overburden give 0; so do missing dead and live cases (their terms count 0).
  Para().fSoil_GG = 20.0;
  run(0);
  EXPECT_EQ(r->dNetPressure, 0.0);
  // Without loads p0 = 0 − σc; a base 1 m above the outdoor ground has no soil over it: σc = 0, not
  // (−2 − (−1)) · 2 = −2 kPa, so p0 = 0 (missing dead and live cases count 0).
  Para().fSoil_GG = 2.0;
  Para().Elev_OutRoom = -2.0;
  m_model.m_aLoad.DeepRemoveAll();
  run(0);
  EXPECT_EQ(r->dNetPressure, 0.0);
}

TEST_F(RaftPasses, StripDesignTouchesNothingWithoutBasicCombinationsOrPlateResults) {
  auto* s = new CColumnSlab();
  s->pSect[0]->fAsCalD = 55.0f;  // a value left by an earlier run
  m_model.m_aColumnSlab.Add(s);
  RunContext run = RunContextOf(m_model, nullptr, CCombKindLists(), -1, {});
  run.stripPlates = FeaStripPlateServices();
  DesignAllRaftStrips(run);
  EXPECT_EQ(s->pSect[0]->fAsCalD, 55.0f);
  run.combs.BasicCombs.Add(0);
  run.stripPlates = CStripPlateServices();
  DesignAllRaftStrips(run);  // no plate results: a message, nothing designed
  EXPECT_EQ(s->pSect[0]->fAsCalD, 55.0f);
}

// Strips sharing a plate never run side by side and meet their plates in the array's order; each goes
// into the first wave after the strips before it that share a plate.
TEST(StripWaves, StripsSharingAPlateFollowInOrder) {
  struct Strip {
    bool present;
    int model;
    std::vector<std::vector<int>> lists;
  };
  struct Case {
    const char* name;
    std::vector<Strip> strips;
    std::vector<int> waves;
  };
  const std::vector<Case> cases = {
      {"disjoint", {{true, 0, {{0, 1}}}, {true, 0, {{2, 3}}}, {true, 0, {{4}}}}, {0, 0, 0}},
      {"one plate, three strips", {{true, 0, {{5}}}, {true, 0, {{5}}}, {true, 0, {{5}}}}, {0, 1, 2}},
      // Crossing lines: the second direction after the first; the last shares only with wave 0.
      {"crossing", {{true, 0, {{0, 1, 2}}}, {true, 0, {{6, 7, 8}}}, {true, 0, {{1, 7}}}, {true, 0, {{2, 8}}}, {true, 0, {{0}}}},
       {0, 0, 1, 1, 1}},
      // A chain: 0-1 share plate 1, 1-2 plate 2, so 2 after 1 although it shares nothing with 0.
      {"chain", {{true, 0, {{0, 1}}}, {true, 0, {{1, 2}}}, {true, 0, {{2, 3}}}, {true, 0, {{9}}}}, {0, 1, 2, 0}},
      // The second list of a panel (all its plates) counts as well.
      {"two lists", {{true, 0, {{0}, {0, 4}}}, {true, 0, {{4}}}}, {0, 1}},
      // Plate 3 of the waterproof slab is not plate 3 of the raft; an empty slot has no wave.
      {"two models", {{true, 0, {{3}}}, {false, 0, {}}, {true, 1, {{3}}}, {true, 1, {{3}}}}, {0, -1, 0, 1}},
      {"plate out of range", {{true, 0, {{0}}}, {true, 1, {{4}}}}, {}},
      {"negative plate", {{true, 0, {{-1}}}}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::vector<CIntArray>> arrays(c.strips.size());
    std::vector<StripPlateLists> in(c.strips.size());
    for (std::size_t i = 0; i < c.strips.size(); ++i) {
      in[i].present = c.strips[i].present;
      in[i].model = c.strips[i].model;
      arrays[i].resize(c.strips[i].lists.size());
      for (std::size_t k = 0; k < arrays[i].size(); ++k) {
        for (const int p : c.strips[i].lists[k]) arrays[i][k].Add(p);
        in[i].lists.push_back(&arrays[i][k]);
      }
    }
    EXPECT_EQ(SharedPlateWaves(in, 10, 4), c.waves) << c.name;
  }
}

}  // namespace
