// Pile and soil reactions from node displacements, beam output and the iteration state, by hand.
#include <gtest/gtest.h>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "members/pile/CPile.h"
#include "stages/NodeSprings.h"
#include "stages/CurrentRun.h"
#include "DecoyGlobals.h"
#include "ModelFixture.h"

namespace {

// One 2 m × 2 m plate on four nodes, a pile on node 0, a beam element from node 0 to node 1; one load
// case and one combination with its own run (source 0).
struct Model {
  MainModelScope scope;
  CFeaPlate* plate = nullptr;
  CPile* pile = nullptr;
  CFeaBeam* beam = nullptr;
  CPileDef* def = nullptr;
  Model() {
    CBaseModel& m = scope.M();
    AddCases(m, {101, 112});
    AddComb(m, 2, {1.0, 1.0}, 0);
    m.AddCombResults();
    const double xy[4][2] = {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}};
    plate = new CFeaPlate;
    plate->m_nIndex = 0;
    for (int i = 0; i < 4; ++i) {
      CFeaPoint* n = new CFeaPoint;
      n->m_nIndex = i;
      n->m_pos = gePoint3d(xy[i][0], xy[i][1], 0.0);
      n->m_aPlate.Add(0);
      m.m_aFeaPoint.Add(n);
      plate->m_aNode.Add(i);
      plate->m_poly.AddVertex(gePoint2d(xy[i][0], xy[i][1]));
    }
    plate->CalcuGemoPara();
    plate->m_dSoilK = 20000.0;
    plate->m_dSoilKt = 5000.0;
    plate->m_nFloatSoil = -1;
    m.m_aFeaPlate.Add(plate);
    def = new CPileDef;
    def->F2 = 100.0;
    m.m_aPileDef.Add(def);
    pile = new CPile;
    pile->m_nIndex = 0;
    pile->m_nDef = 0;
    pile->m_dKc = 80000.0;
    pile->m_dKt = 50000.0;
    m.m_aPile.Add(pile);
    beam = new CFeaBeam;
    beam->m_line = geLine2d(gePoint2d(0, 0), gePoint2d(2000, 0));
    beam->m_dWidth = 500.0;
    beam->m_dSoilK = 10000.0;
    beam->m_aNode.Add(0);
    beam->m_aNode.Add(1);
    m.m_aFeaBeam.Add(beam);
    m.m_pCalPara->dAnchorYieldRatio = 1.0;
    m.CreateMemberResults();
    LinkPilesToNodes(CurrentRunContext());
    LinkPlatesToNodes(CurrentRunContext());
  }
  CBaseModel& M() { return scope.M(); }
  // Settlement (mm, downward positive) of each node in a record of a set (0 cases, 3 source combinations).
  void Settle(int set, int record, std::initializer_list<double> mm) {
    int i = 0;
    for (double d : mm) {
      CFeaPoint* n = M().m_aFeaPoint[i++];
      (set == 0 ? n->m_aCaseResult : n->m_aSrcResult).GetAt(record)->dValue[3] = d;
    }
  }
};

TEST(SpringReactions, LoadCaseReactionsUseFullSprings) {
  Model md;
  md.Settle(0, 0, {2, 2, 2, 2});
  md.Settle(0, 1, {-4, -4, -4, -4});
  md.M().CalcuCaseReactions(2);
  // Pile 80000 kN/m × 0.002 m; soil 20000 kN/m³ × 0.002 m.
  EXPECT_NEAR(md.pile->m_aCaseResult[0]->dValue[0], 160.0, 1e-9);
  EXPECT_NEAR(md.plate->m_aCaseResult[0]->dValue[0], 40.0, 1e-9);
  // Lifting nodes enter with the full modulus for load cases.
  EXPECT_NEAR(md.plate->m_aCaseResult[1]->dValue[0], -80.0, 1e-9);

  // Kind 3: the buoyancy case alone, with the tension stiffness and the anti-floating modulus.
  md.pile->m_aCaseResult[0]->dValue[0] = 7.0;
  md.M().CalcuCaseReactions(3);
  EXPECT_EQ(md.pile->m_aCaseResult[0]->dValue[0], 7.0);
  EXPECT_NEAR(md.pile->m_aCaseResult[1]->dValue[0], -200.0, 1e-9);  // 50000 × −0.004
  EXPECT_NEAR(md.plate->m_aCaseResult[1]->dValue[0], -20.0, 1e-9);  // 5000 × −0.004
}

// The anti-floating modulus of the plate's definition in the model reacting (7000 kN/m³ over its own
// 5000), a decoy current model without the definition: 7000 × −0.004 = −28 kPa.
TEST(SpringReactions, BuoyancyReactionTakesTheDefinitionOfItsOwnModel) {
  Model md;
  auto* def = new CSoilKDef;
  def->m_dKc = 20000.0;
  def->m_dKt = 7000.0;
  md.M().m_mapSoilKDef.SetAt(4, def);
  md.plate->m_nSoilKDef = 4;
  md.plate->m_nFloatSoil = 0;
  md.Settle(0, 1, {-4, -4, -4, -4});
  CBaseModel& m = md.M();
  {
    const DecoyGlobals decoy;
    m.CalcuCaseReactions(3);
  }
  EXPECT_NEAR(md.plate->m_aCaseResult[1]->dValue[0], -28.0, 1e-9);
}

TEST(SpringReactions, KindThreeWithoutBuoyancyCaseDoesNothing) {
  MainModelScope scope;
  AddCases(scope.M(), {101, 102});
  CPile* p = new CPile;
  p->m_aCaseResult.Add(new CPileResult);
  p->m_aCaseResult[0]->dValue[0] = 3.0;
  scope.M().m_aPile.Add(p);
  scope.M().CalcuCaseReactions(3);
  EXPECT_EQ(p->m_aCaseResult[0]->dValue[0], 3.0);
}

// A tension pile whose node lifts 2 mm: 50000 × 0.002 = 100 kN uplift, limited at −(F2·a) − 0.05.
TEST(SpringReactions, CombinationUpliftLimitedByCapacity) {
  struct Case {
    double capacity, factor, expect;
  };
  const Case cases[] = {{100.0, 1.0, -100.0}, {150.0, 1.0, -100.0}, {60.0, 1.0, -60.05}, {60.0, 0.5, -60.05},
                        {40.0, 2.0, -80.05}};
  for (const Case& c : cases) {
    Model md;
    md.def->F2 = c.capacity;
    md.M().m_pCalPara->dAnchorYieldRatio = c.factor;
    md.Settle(3, 0, {-2, 1, 1, 1});
    md.M().CalcuCombReactions();
    EXPECT_NEAR(md.pile->m_aSrcResult[0]->dValue[0], c.expect, 1e-9) << c.capacity << " " << c.factor;
  }
}

TEST(SpringReactions, CombinationSoilIsTensionFreeAndBeamGetsNineSections) {
  Model md;
  md.Settle(3, 0, {-1, -3, -1, -1});
  md.M().CalcuCombReactions();
  EXPECT_EQ(md.plate->m_aSrcResult[0]->dValue[0], 0.0);
  // Beam: both ends lift → zeros; then start settles 4 mm, end lifts: 40 kPa falling to 0 in eighths.
  for (int k = 0; k < 9; ++k) EXPECT_EQ(md.beam->m_aSrcResult[0]->dValue[0][k], 0.0);
  md.Settle(3, 0, {4, -3, 4, 4});
  md.M().CalcuCombReactions();
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(md.beam->m_aSrcResult[0]->dValue[0][k], 40.0 - 5.0 * k, 1e-9) << k;
  // Plate: the lifting corner is left out: 20000 × (3 × 1 m² × 0.004) / 4 m² = 60 kPa.
  EXPECT_NEAR(md.plate->m_aSrcResult[0]->dValue[0], 60.0, 1e-9);
  // A pile without tension stiffness: compression 80000 × 0.004.
  md.pile->m_dKt = 0.0;
  md.M().CalcuCombReactions();
  EXPECT_NEAR(md.pile->m_aSrcResult[0]->dValue[0], 320.0, 1e-9);
}

TEST(SpringReactions, BeamOutputOfShortBeamIsDropped) {
  Model md;
  double line[9], forces[54];
  for (int k = 0; k < 9; ++k) line[k] = 10.0 * (k + 1);
  for (int k = 0; k < 54; ++k) forces[k] = k;
  md.M().SetBeamSoilPressure(0, 0, 0, line);
  md.M().SetBeamForces(0, 0, 0, forces);
  const CFeaBeamResult* r = md.beam->m_aCaseResult[0];
  EXPECT_NEAR(r->dValue[0][2], 60.0, 1e-9);  // 30 kN/m over 0.5 m
  EXPECT_EQ(r->dValue[1][2], -17.0);        // section 2, sixth value
  EXPECT_EQ(r->dValue[2][2], 13.0);         // section 2, second value
  ExpectInvalidArg([&] { md.M().SetBeamSoilPressure(0, 5, 0, line); });
  md.beam->m_line = geLine2d(gePoint2d(0, 0), gePoint2d(9, 0));
  md.M().SetBeamSoilPressure(0, 1, 0, line);
  EXPECT_EQ(md.beam->m_aCaseResult[1]->dValue[0][0], 0.0);
}

TEST(SpringReactions, IterationStateResetFixAndTest) {
  {
    MainModelScope empty;
    EXPECT_FALSE(empty.M().HasIteratedStiffness());
  }
  Model md;
  md.M().ResetIterationState();
  EXPECT_EQ(md.pile->m_dCurK, 80000.0);
  EXPECT_EQ(md.plate->m_dCurK, 20000.0);
  EXPECT_EQ(md.beam->m_dCurK, 10000.0);
  EXPECT_TRUE(md.M().HasIteratedStiffness());
  md.pile->m_dCurK = 60000.0;
  md.plate->m_dCurK = 15000.0;
  md.M().FixIteratedStiffness();
  EXPECT_EQ(md.pile->m_dKc, 60000.0);
  EXPECT_EQ(md.pile->m_nKcDef, -1);
  EXPECT_EQ(md.plate->m_dSoilK, 15000.0);
}

}  // namespace
