// Start springs and net pressures of foundation-beam groups through the whole-model settlement runs.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "analysis/model/DecoyGlobals.h"
#include "stages/CurrentRun.h"
#include "analysis/model/ModelFixture.h"
#include "fea/CFeaBeam.h"
#include "model/CDijiCap.h"
#include "members/diliang/CDiliang.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjModel.h"
#include "stages/SettleRuns.h"
#include "model/CMaterial.h"
#include "model/CPointLoad.h"
#include "review/CjRunScope.h"

namespace {

// One borehole of one layer (Es 10 MPa, ground 0.0) and one foundation-beam group: a single beam
// 10 m long and 10 m wide with its base at the ground, carrying 10,000 kN of dead load (1.0 D
// quasi-permanent), so p0 = 100 kPa over 100 m².
class BeamGroupSettle : public ::testing::Test {
 protected:
  void SetUp() override {
    CBaseModel& m = M();
    for (int i = 0; i < 8; ++i) {
      CMaterial* mat = new CMaterial;
      mat->E = 30000.0;
      m.m_aMaterial.Add(mat);
    }
    saved = g_pSoilModel;
    g_pSoilModel = new CSoilModel;
    CSoilData* h = new CSoilData;
    CSoilLayer* l = new CSoilLayer;
    l->m_dTop = 0.0;
    l->m_dBottom = -200.0;
    l->m_dEs = 10.0;
    l->m_dGamma = 18.0;
    h->m_aLayer.Add(l);
    g_pSoilModel->m_aBorehole.Add(h);
    g_pSoilModel->m_nMode = kSoilBoreholes;

    CPileDef* round = new CPileDef;
    round->means = 2;
    round->B = 600;
    round->F1 = 3000.0;
    round->F2 = 500.0;
    m.m_aPileDef.Add(round);
    CPileDef* anchor = new CPileDef;
    anchor->means = 8;
    anchor->B = 300;
    anchor->F2 = 200.0;
    m.m_aPileDef.Add(anchor);

    CDiliangDef* def = new CDiliangDef;
    def->m_nB = 10000;
    m.m_aDiliangDef.Add(def);
    beam->m_nDef = 0;
    beam->m_line = geLine2d(gePoint2d(-5000, 0), gePoint2d(5000, 0));
    beam->m_pt = gePoint2d(0, 0);
    beam->m_nGroup = ~0;
    beam->m_pDijiCap = new CDijiCap;
    beam->m_pDijiCap->fk = 80.0;
    beam->m_aFeaBeam.Add(0);
    m.m_aDiliang.Add(beam);
    fea->m_line = beam->m_line;
    fea->m_pt = gePoint2d(0, 0);
    fea->m_dLength = 10000.0;
    fea->m_dWidth = 10000.0;
    fea->m_nRegion = ~0;
    m.m_aFeaBeam.Add(fea);
    group->m_nIndex = 0;
    group->m_aDiliang.Add(0);
    group->m_aFeaBeam.Add(0);
    group->CalcuCenter(m);
    m.m_aDiliangGroup.Add(group);

    AddCases(m, {101});
    CPointLoad* load = new CPointLoad;
    load->pt = gePoint2d(0, 0);
    load->nRegion = ~0;
    load->dN = 10000.0;
    m.m_aLoad[0]->m_aPointLoad2.Add(load);
    AddComb(m, 3, {1.0});
    m.AddCombResults();
    BuildCombKindLists();
    m.m_pCalPara->fCJXS = 1.0;
  }
  void TearDown() override {
    delete g_pSoilModel;
    g_pSoilModel = saved;
  }
  CBaseModel& M() { return scope.M(); }
  CPile* AddPile(int def) {
    CPile* p = new CPile;
    p->m_nDef = def;
    p->m_dLength = 20.0;
    p->m_dTopZ = 0.0;
    p->m_pt = gePoint2d(0, 0);
    p->m_bFea = 1;
    p->m_nRegion = ~0;
    group->m_aPile.Add(static_cast<int>(M().m_aPile.GetSize()));
    M().m_aPile.Add(p);
    return p;
  }

  MainModelScope scope;
  CSoilModel* saved = nullptr;
  CDiliang* beam = new CDiliang;
  CFeaBeam* fea = new CFeaBeam;
  CDiliangGroup* group = new CDiliangGroup;
};

// s' = 4 × 100/10 × 15 × 0.1369 = 82.1 mm (GB 50007-2011 Appendix K, z/b 1.5); ψs(Es 10, p0 ≥ fak 80)
// = 0.775; s = 63.6 mm.
constexpr double kGroupSettle = 0.775 * 82.1;

}  // namespace

TEST_F(BeamGroupSettle, NetPressureWidthLayerAndCoefficient) {
  {
    // The settlement stage's entry on the run's model, the current one a decoy.
    const RunContext run = CurrentRunContext();
    const DecoyGlobals decoy;
    CalcuRegionNetPressures(run);
  }
  EXPECT_NEAR(group->m_dP0, 100.0, 1e-9);
  EXPECT_DOUBLE_EQ(group->m_dB, 10.0);  // x-extent of the 10 m wide outline
  EXPECT_DOUBLE_EQ(group->m_dDz, 1.0);  // GB 50007-2011 Table 5.3.7, b > 8 m
  EXPECT_NEAR(group->m_dPsiS, 0.775, 1e-6);
  EXPECT_EQ(g_pCjModel, nullptr);
  EXPECT_EQ(g_pCjDispPoint, nullptr);
}

TEST_F(BeamGroupSettle, BeamsWithoutPilesTakeTheModulusOfTheirSettlement) {
  // k = (σc 0 + p0 100) / s, with or without the soil share, by either trial method.
  constexpr double kK = 100.0 / (kGroupSettle * 0.001);
  for (int share : {0, 1})
    for (bool second : {false, true}) {
      M().m_pCalPara->nDIJITYPE = share;
      fea->m_dSoilK = fea->m_dSoilKt = fea->m_dCurK = 0.0;
      if (second)
        InitSpringsBySettle2(CurrentRunContext());
      else
        InitSpringsBySettle(CurrentRunContext());
      EXPECT_EQ(fea->m_bSoil, 1);
      EXPECT_NEAR(fea->m_dSoilK, kK, 0.02 * kK) << share << second;
      EXPECT_EQ(fea->m_dSoilKt, fea->m_dSoilK);
      EXPECT_EQ(fea->m_dCurK, fea->m_dSoilK);
      EXPECT_EQ(g_pCjModel, nullptr);
      EXPECT_EQ(g_pCjDispPoint, nullptr);
    }
}

TEST_F(BeamGroupSettle, AnchorRodsOnlyTakeTheirTensionRule) {
  CPile* anchor = AddPile(1);
  InitSpringsBySettle(CurrentRunContext());
  EXPECT_EQ(anchor->m_dKc, 0.0);
  EXPECT_EQ(anchor->m_dKt, 100.0 * 200.0);  // not the uniform 100,000
}

TEST_F(BeamGroupSettle, BearingPilesCarryTheGroupWithoutSoilShare) {
  M().m_pCalPara->nDIJITYPE = 0;
  CPile* a = AddPile(0);
  CPile* b = AddPile(0);
  fea->m_dSoilK = 5000.0;
  InitSpringsBySettle(CurrentRunContext());
  EXPECT_EQ(fea->m_dSoilK, 0.0);
  EXPECT_EQ(fea->m_dCurK, 0.0);
  // 10,000 kN over two piles; each stiffness = its load over its own settlement.
  for (CPile* p : {a, b}) {
    EXPECT_NEAR(p->m_dSettleLoad, 5000.0, 1e-9);
    ASSERT_GT(p->m_dSettle, 0.0);
    EXPECT_NEAR(p->m_dKc, 5000.0 / (p->m_dSettle * 0.001), 1e-6 * p->m_dKc);
    EXPECT_EQ(p->m_dCurK, p->m_dKc);
    EXPECT_EQ(p->m_dKt, 100.0 * 500.0);
  }
}

TEST_F(BeamGroupSettle, UniformMethodLeavesTheParameterValues) {
  M().m_pCalPara->nKMETHOD = 1;
  InitSpringsBySettle(CurrentRunContext());
  EXPECT_EQ(fea->m_dSoilK, 20000.0);
  EXPECT_EQ(fea->m_dCurK, 20000.0);
}

TEST_F(BeamGroupSettle, SettlementOfTheBeamTakesTheRunUnderADecoy) {
  const RunContext run = CurrentRunContext();
  InitSpringsBySettle2(run);
  CalcuAllSettlement(run);
  const double alone = std::exchange(fea->m_dSettle, 0.0);
  ASSERT_GT(alone, 0.0);
  {
    const DecoyGlobals decoy;
    CalcuAllSettlement(run);
  }
  EXPECT_EQ(fea->m_dSettle, alone);
}
