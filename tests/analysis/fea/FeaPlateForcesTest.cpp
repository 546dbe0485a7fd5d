// Plate moments and shears in a direction from node results, buoyancy treatment of combinations, envelopes,
// values by load-case kind and the working-modulus step.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "FeaPlateFixture.h"
#include "analysis/model/DecoyGlobals.h"
#include "fea/PlateMomentTables.h"
#include "geometry/geLine2d.h"
#include "members/pile/CjModel.h"
#include "model/CZivPoly.h"
#include "members/pile/CjModel.h"
#include "stages/CurrentRun.h"

namespace {

class FeaPlateForces : public FeaPlateFixture {};

}  // namespace

TEST_F(FeaPlateForces, MomentsAtAnAngleFollowMohrsCircle) {
  AddCases(M(), {101});
  CFeaPlate* p = AddSquarePlate(1000);
  SetNodeCase(*p, 0, {.mx = 100, .my = 40, .mxy = 30});
  struct Case {
    double angle, first, second;
  };
  // 30°: (L+K)/2 ± (L−K)/2·cos 60° ∓ T·sin 60° by hand; π/2 swaps exactly, π keeps (Mx, My).
  const Case cases[] = {{std::numbers::pi / 6, 59.01923788646684, 80.98076211353316},
                        {std::numbers::pi / 2, 40.0, 100.0},
                        {std::numbers::pi, 100.0, 40.0},
                        {0.0, 100.0, 40.0}};
  for (const Case& c : cases) {
    double a = 0, b = 0;
    p->GetMomentByAngle(CurFeaModels(), p->GetAvgNodes(), 0, 0, c.angle, a, b, 0);
    if (c.angle == std::numbers::pi / 2 || c.angle == std::numbers::pi || c.angle == 0.0) {
      EXPECT_EQ(a, c.first) << c.angle;
      EXPECT_EQ(b, c.second) << c.angle;
    } else {
      EXPECT_NEAR(a, c.first, 1e-9);
      EXPECT_NEAR(b, c.second, 1e-9);
    }
  }
  // A node factor scales its values; a missing result makes the whole plate 0.
  M().m_aFeaPoint[p->m_aNode[0]]->m_dWeight = 0.0;
  double a = 0, b = 0;
  p->GetMomentByAngle(CurFeaModels(), p->GetAvgNodes(), 0, 0, 0.0, a, b, 0);
  EXPECT_DOUBLE_EQ(a, 75.0);
  M().m_aFeaPoint[p->m_aNode[0]]->m_aCaseResult.DeepRemoveAll();
  p->GetMomentByAngle(CurFeaModels(), p->GetAvgNodes(), 0, 0, 0.0, a, b, 0);
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(b, 0.0);
}

// The forces, envelopes, mean displacement and design moment of a plate read the nodes and combinations of
// the models handed in, the current model a decoy: combination 0 = 1.0 × the case, nodes Mx 100, My 40,
// Qx 10, Qy 20, 4 mm, plain means.
TEST_F(FeaPlateForces, FormsWithModelsReadTheModelsGiven) {
  AddCases(M(), {101});
  AddComb(M(), 1, {1.0});
  P().m_nAverage_JDWJ = 2;
  CFeaPlate* p = AddSquarePlate(1000);
  SetNodeCase(*p, 0, {.disp = 4, .mx = 100, .my = 40, .qx = 10, .qy = 20});
  const FeaModels models{&M(), nullptr};
  const int combs[] = {0};
  const DecoyGlobals decoy;
  double a = 0, b = 0;
  p->GetMomentByAngle(models, p->GetAvgNodes(), 0, 1, 0.0, a, b, 0);
  EXPECT_EQ(a, 100.0);
  EXPECT_EQ(b, 40.0);
  p->GetShearByAngle(models, 0, 1, 0.0, a, b, 0, 0);
  EXPECT_EQ(a, 10.0);
  EXPECT_EQ(b, 20.0);
  p->GetCombMaxMomentByAngle(models, std::numbers::pi / 2, a, b, combs, 1);
  EXPECT_EQ(a, 40.0);
  EXPECT_EQ(b, 100.0);
  p->GetCombEnvelopeByAngle(models, 0.0, a, b, combs, 1);
  EXPECT_EQ(a, 10.0);
  EXPECT_EQ(b, 20.0);
  EXPECT_EQ(p->GetAvgNodeDisp(models, 0), 4.0);
  double m = 0;
  int comb = -1;
  p->GetDesignMoment(models, m, comb, 1, combs, 1);  // bottom x
  EXPECT_EQ(m, 100.0);
  EXPECT_EQ(comb, 0);
}

TEST_F(FeaPlateForces, NodesTouchingAnotherThicknessAreLeftOut) {
  AddCases(M(), {101});
  CFeaPlate* p = AddSquarePlate(1000);
  SetNodeCase(*p, 0, {.mx = 10, .my = 20});
  CFeaPlate* thick = new CFeaPlate();
  thick->m_dThick = p->m_dThick + 200;
  const int k = static_cast<int>(M().m_aFeaPlate.Add(thick));
  for (int id : p->m_aNode) M().m_aFeaPoint[id]->m_aPlate.Add(k);
  double a = 0, b = 0;
  P().nBrim_MxMy = 0;
  p->GetMomentByAngle(CurFeaModels(), p->GetAvgNodes(), 0, 0, 0.0, a, b, 0);
  EXPECT_EQ(a, 10.0);
  P().nBrim_MxMy = 1;
  p->GetMomentByAngle(CurFeaModels(), p->GetAvgNodes(), 0, 0, 0.0, a, b, 0);
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(b, 0.0);
  thick->m_dThick = p->m_dThick + 1.0;  // within 1 mm counts as the same thickness
  p->GetMomentByAngle(CurFeaModels(), p->GetAvgNodes(), 0, 0, 0.0, a, b, 0);
  EXPECT_EQ(a, 10.0);
}

// The table of a design run gives each node's plates as the plates about it do: a neighbour more than
// 1 mm thicker or thinner leaves the node out, one within 1 mm (or with no thickness) keeps it.
TEST_F(FeaPlateForces, ThicknessTableOfADesignRunLeavesOutTheSameNodes) {
  AddCases(M(), {101});
  AddComb(M(), 2, {1.0});
  CFeaPlate* p = AddSquarePlate(1000);
  for (int i = 0; i < 4; ++i) SetNodeCase(*p, 0, {.mx = 10.0 * (i + 1)}, i);
  CFeaPlate* other = new CFeaPlate();
  const int k = static_cast<int>(M().m_aFeaPlate.Add(other));
  // Nodes 1 and 3 also touch the other plate: with it left out the mean is (10 + 30) / 2.
  M().m_aFeaPoint[p->m_aNode[1]]->m_aPlate.Add(k);
  M().m_aFeaPoint[p->m_aNode[3]]->m_aPlate.Add(k);
  P().nBrim_MxMy = 1;
  struct Case {
    double difference, mean;
  };
  const Case cases[] = {{200.0, 20.0}, {-200.0, 20.0}, {1.0, 25.0}, {-1.0, 25.0}, {1.0 + 1e-9, 20.0},
                        {-1.0 - 1e-9, 20.0}, {0.0, 25.0}, {std::nan(""), 25.0}};
  const int combs[] = {0};
  for (const Case& c : cases) {
    other->m_dThick = p->m_dThick + c.difference;
    double a = 0, b = 0, table = 0, tableB = 0, design = 0, designB = 0;
    p->GetMomentByAngle(CurFeaModels(), p->GetAvgNodes(), 0, 0, 0.0, a, b, 0);
    {
      const PlateMomentTables tables(M(), nullptr);
      p->GetMomentByAngle(CurFeaModels(), p->GetAvgNodes(), 0, 0, 0.0, table, tableB, 0);
      p->GetCombMaxMomentByAngle(CurFeaModels(), 0.0, design, designB, combs, 1);
    }
    EXPECT_DOUBLE_EQ(a, c.mean) << c.difference;
    EXPECT_EQ(table, a) << c.difference;
    EXPECT_EQ(tableB, b) << c.difference;
    EXPECT_EQ(design, a) << c.difference;  // the combination 1.0 × the case
  }
}

TEST_F(FeaPlateForces, MeansAndGoverningNodesByAveragingMode) {
  AddCases(M(), {101});
  CFeaPlate* p = AddSquarePlate(1000);
  // Node values Mx 10, 10, 10, 50 and Qx 10, 10, 10, 50: means 20, governing node 50.
  const double v[4] = {10, 10, 10, 50};
  for (int i = 0; i < 4; ++i) SetNodeCase(*p, 0, {.mx = v[i], .qx = v[i]}, i);
  struct Case {
    int mode;
    double moment, shear;
  };
  const Case cases[] = {{0, 20, 50}, {1, 50, 50}, {2, 20, 20}};
  for (const Case& c : cases) {
    P().m_nAverage_JDWJ = c.mode;
    double a = 0, b = 0, q1 = 0, q2 = 0;
    p->GetMomentByAngle(CurFeaModels(), p->GetAvgNodes(), 0, 0, 0.0, a, b, 0);
    p->GetShearByAngle(CurFeaModels(), 0, 0, 0.0, q1, q2, 0, 0);
    EXPECT_DOUBLE_EQ(a, c.moment) << c.mode;
    EXPECT_DOUBLE_EQ(q1, c.shear) << c.mode;
  }
  // Shears at π/2: V1 = Qy, V2 = −Qx; pile-head nodes (flag 0x80) skipped on request.
  P().m_nAverage_JDWJ = 2;
  double q1 = 0, q2 = 0;
  p->GetShearByAngle(CurFeaModels(), 0, 0, std::numbers::pi / 2, q1, q2, 0, 0);
  EXPECT_DOUBLE_EQ(q1, 0.0);
  EXPECT_DOUBLE_EQ(q2, -20.0);
  M().m_aFeaPoint[p->m_aNode[3]]->m_nFlags |= 0x0080;
  p->GetShearByAngle(CurFeaModels(), 0, 0, 0.0, q1, q2, 0, 1);
  EXPECT_DOUBLE_EQ(q1, 10.0);
}

TEST_F(FeaPlateForces, BuoyancyPartIsCombinedByMagnitude) {
  AddCases(M(), {101, 112});
  CFeaPlate* p = AddSquarePlate(1000);
  AddComb(M(), 2, {1.0, 1.0});  // standard: the node sums plainly
  struct Case {
    double dead, buoyancy, expected;
  };
  // Mean moment of the combination 20, buoyancy part −30: c(−30, 20) = −10; part +30: c(30, 20) = 30.
  const Case cases[] = {{50, -30, -10}, {-10, 30, 30}};
  for (const Case& c : cases) {
    SetNodeCase(*p, 0, {.mx = c.dead});
    SetNodeCase(*p, 1, {.mx = c.buoyancy});
    double a = 0, b = 0;
    p->GetMomentByAngle(CurFeaModels(), p->GetAvgNodes(), 0, 1, 0.0, a, b, 0);
    EXPECT_DOUBLE_EQ(a, c.expected);
    EXPECT_DOUBLE_EQ(b, 0.0);
  }
}

// The node's split sum of a basic combination with buoyancy comes first, then the plate's rule.
TEST_F(FeaPlateForces, BasicBuoyancyCombinationTakesTheNodeRuleFirst) {
  AddCases(M(), {101, 112});
  CFeaPlate* p = AddSquarePlate(1000);
  // Whole path, basic combination 1.2 dead + 1.0 buoyancy: the node keeps the split sum min(1.2·50, −30)
  // = −30 (its own rule), then c(−30, −30) = −30; My: min(1.2·10, −5) = −5, c(−5, −5) = −5.
  AddComb(M(), 1, {1.2, 1.0});
  SetNodeCase(*p, 0, {.mx = 50, .my = 10});
  SetNodeCase(*p, 1, {.mx = -30, .my = -5});
  double a = 0, b = 0;
  p->GetMomentByAngle(CurFeaModels(), p->GetAvgNodes(), 0, 1, 0.0, a, b, 0);
  EXPECT_DOUBLE_EQ(a, -30.0);
  EXPECT_DOUBLE_EQ(b, -5.0);
  // The same from the tables of a design run, alone and over a list of combinations.
  const PlateMomentTables tables(M(), nullptr);
  a = b = 0;
  p->GetMomentByAngle(CurFeaModels(), p->GetAvgNodes(), 0, 1, 0.0, a, b, 0);
  EXPECT_DOUBLE_EQ(a, -30.0);
  EXPECT_DOUBLE_EQ(b, -5.0);
  const int combs[] = {0};
  p->GetCombMinMomentByAngle(CurFeaModels(), 0.0, a, b, combs, 1);
  EXPECT_DOUBLE_EQ(a, -30.0);
  EXPECT_DOUBLE_EQ(b, -5.0);
}

TEST_F(FeaPlateForces, CivilDefenceTermOnlyForTheDiffractedWaveLoad) {
  AddCases(M(), {101, 108});
  CFeaPlate* p = AddSquarePlate(1000);
  AddComb(M(), 2, {1.0, 1.0});
  SetNodeCase(*p, 0, {.mx = 50});
  SetNodeCase(*p, 1, {.mx = -30});
  double a = 0, b = 0;
  P().nRfLoadType = 0;  // soil reaction: the plain mean
  p->GetMomentByAngle(CurFeaModels(), p->GetAvgNodes(), 0, 1, 0.0, a, b, 0);
  EXPECT_DOUBLE_EQ(a, 20.0);
  P().nRfLoadType = 1;
  p->GetMomentByAngle(CurFeaModels(), p->GetAvgNodes(), 0, 1, 0.0, a, b, 0);
  EXPECT_DOUBLE_EQ(a, -10.0);
  // The tables of a design run take the parameter as it is when they are made.
  // A top face takes the most negative moment, a bottom face the most positive, both from 0.
  for (int type : {0, 1}) {
    P().nRfLoadType = type;
    const PlateMomentTables tables(M(), nullptr);
    const int combs[] = {0};
    double top = 0, bottom = 0;
    int comb = -1;
    p->GetDesignMoment(FeaModels{&M(), nullptr}, top, comb, 0, combs, 1);
    p->GetDesignMoment(FeaModels{&M(), nullptr}, bottom, comb, 1, combs, 1);
    EXPECT_DOUBLE_EQ(top, type == 0 ? 0.0 : -10.0) << type;
    EXPECT_DOUBLE_EQ(bottom, type == 0 ? 20.0 : 0.0) << type;
  }
}

// Kept over the faces of a design run, each combination's moments are those of its first read: along the
// axis for the x faces, across it for the y faces, the governing combination found again.
TEST_F(FeaPlateForces, DesignMomentsKeptOverTheFacesOfARun) {
  AddCases(M(), {101});
  for (double k : {1.0, -2.0}) AddComb(M(), 2, {k});
  CFeaPlate* p = AddSquarePlate(1000);
  SetNodeCase(*p, 0, {.mx = 10, .my = 20});
  const int combs[] = {0, 1};
  struct Case {
    int face;
    double moment;
    int comb;
  };
  // Top faces the most negative of 1.0 and -2.0 times the case, bottom faces the most positive.
  const Case cases[] = {{1, 10.0, 0}, {3, 20.0, 0}, {0, -20.0, 1}, {2, -40.0, 1}, {1, 10.0, 0}};
  const PlateDesignMoments kept(M());
  for (const Case& c : cases) {
    double m = 0;
    int comb = -1;
    p->GetDesignMoment(FeaModels{&M(), nullptr}, m, comb, c.face, combs, 2);
    EXPECT_DOUBLE_EQ(m, c.moment) << c.face;
    EXPECT_EQ(comb, c.comb) << c.face;
  }
}

TEST_F(FeaPlateForces, EnvelopesAndCaseKindValues) {
  AddCases(M(), {101});
  CFeaPlate* p = AddSquarePlate(1000);
  SetNodeCase(*p, 0, {.mx = 10, .my = -4, .qx = -7});
  for (double k : {1.0, -3.0, 2.0}) AddComb(M(), 2, {k});
  const int list[] = {0, 1, 2};
  double a = 0, b = 0;
  p->GetCombMaxMomentByAngle(CurFeaModels(), 0.0, a, b, list, 3);
  EXPECT_DOUBLE_EQ(a, 20.0);
  EXPECT_DOUBLE_EQ(b, 12.0);
  p->GetCombMinMomentByAngle(CurFeaModels(), 0.0, a, b, list, 3);
  EXPECT_DOUBLE_EQ(a, -30.0);
  EXPECT_DOUBLE_EQ(b, -8.0);
  p->GetCombEnvelopeByAngle(CurFeaModels(), 0.0, a, b, list, 3);
  EXPECT_DOUBLE_EQ(a, 21.0);
  // Kind codes: 110 needs the third set asked for; 101 adds the waterproof-slab dead entry.
  for (double v : {1.0, 2.0, 3.0, 4.0}) p->m_aHjdResult.Add(new CFeaPlateResult()), p->m_aHjdResult[p->m_aHjdResult.GetSize() - 1]->dValue[0] = v;
  for (double v : {10.0, 20.0, 30.0, 40.0, 50.0}) p->m_aFsbResult.Add(new CFeaPlateResult()), p->m_aFsbResult[p->m_aFsbResult.GetSize() - 1]->dValue[0] = v;
  struct Case {
    int code, third;
    double value;
  };
  const Case cases[] = {{110, 0, 0}, {110, 1, 20}, {101, 0, 1}, {101, 1, 11}, {114, 1, 14}, {108, 1, 50}, {999, 1, 0}};
  for (const Case& c : cases) {
    double v = -1;
    p->GetCaseKindResult(c.code, v, c.third);
    EXPECT_EQ(v, c.value) << c.code << " " << c.third;
  }
}

TEST_F(FeaPlateForces, WorkingModulusStep) {
  CFeaPlate* p = AddSquarePlate(1000);
  struct Case {
    double k, s2, s3, factor;
    int result;
    double expected;
  };
  // Uplift: a tenth, at least 10; converged within the tolerance: the factor alone.
  const Case cases[] = {{50, -1, 3, 1.0, 1, 10}, {5000, -1, 3, 1.0, 1, 500}, {5000, 10.0, 10.2, 0.9, 0, 4500}};
  for (const Case& c : cases) {
    p->m_dCurK = c.k;
    p->m_aIterDisp.RemoveAll();
    p->m_aIterSettle.RemoveAll();
    p->m_aIterK.RemoveAll();
    p->m_aIterDisp.Add(static_cast<float>(c.s2));
    p->m_aIterSettle.Add(static_cast<float>(c.s3));
    p->m_aIterK.Add(static_cast<float>(c.k));
    EXPECT_EQ(p->UpdateWorkingModulus(c.factor, 0, 0.5), c.result);
    EXPECT_NEAR(p->m_dCurK, c.expected, 1e-9);
  }
}

TEST_F(FeaPlateForces, MeanNodeDisplacementAndSettlementPaths) {
  AddCases(M(), {101});
  CFeaPlate* p = AddSquarePlate(1000);
  const double d[4] = {10, 12, 14, 16};
  for (int i = 0; i < 4; ++i) SetNodeCase(*p, 0, {.disp = d[i]}, i);
  AddComb(M(), 3, {1.0});
  EXPECT_DOUBLE_EQ(p->GetAvgNodeDisp(CurFeaModels(), 0), 13.0);
  double mean = 0;
  EXPECT_EQ(p->GetAvgNodeDispEx(CurFeaModels(), 0, 0, mean, 0), 4.0);
  EXPECT_DOUBLE_EQ(mean, 13.0);
  // Working modulus 99 takes the displacement path (no settlement point needed).
  g_nQuasiComb = 0;
  p->m_dCurK = 99.0;
  p->CalcuSettle(CurrentRunContext(), CjCalc{}, false, false);
  EXPECT_DOUBLE_EQ(p->m_dSettle[0], 13.0);
  g_nQuasiComb = -1;
  p->CalcuSettle(CurrentRunContext(), CjCalc{}, false, false);
  EXPECT_EQ(p->m_dSettle[0], 0.0);
}

TEST(FeaPlateRebound, RecompressionByHand) {
  // R'0 0.25, r'0 0.42, r'R 1.0: at p = R'0·pc → r'0·sc; at p = pc → sc; above pc stays sc; below scales.
  const double sc = 8.0, pc = 100.0;
  struct Case {
    double p, expected;
  };
  const Case cases[] = {{25.0, 0.42 * sc}, {100.0, sc}, {150.0, sc}, {12.5, 0.21 * sc}, {-5.0, 0.0},
                        {62.5, sc * (0.42 + 0.58 / 0.75 * 0.375)}};
  for (const Case& c : cases) EXPECT_NEAR(ReboundRecompressOf(sc, c.p, pc, 0.25, 0.42, 1.0), c.expected, 1e-12) << c.p;
  EXPECT_EQ(ReboundRecompressOf(sc, 50, 0.0, 0.25, 0.42, 1.0), 0.0);
}

TEST_F(FeaPlateForces, MeanShearAcrossACutLine) {
  AddCases(M(), {101});
  CFeaPlate* a = AddSquarePlate(1000);
  CFeaPlate* b = AddSquarePlate(2000);
  SetNodeCase(*a, 0, {.qx = 10});
  SetNodeCase(*b, 0, {.qx = 40});
  AddComb(M(), 2, {1.0});
  P().m_nAverage_JDWJ = 2;
  // A line along y: its direction less π/2 is the x axis; areas 1 and 4 m²: (10 + 160) / 5.
  CFeaPlate* plates[] = {a, b};
  const geLine2d line(gePoint2d(0, 0), gePoint2d(0, 5000));
  EXPECT_NEAR(GetLineMeanShear(FeaModels{&M(), nullptr}, 0, 0, line, plates, 2), 34.0, 1e-9);
  EXPECT_EQ(GetLineMeanShear(FeaModels{&M(), nullptr}, 0, 0, line, plates, 0), 0.0);
}

TEST_F(FeaPlateForces, LayeredSettlementTakesTheRegionOrTheFallbackValues) {
  CFeaPlate* p = AddSquarePlate(1500);
  p->m_dBotElev = -2.0;
  p->m_dCurK = 20000.0;
  cjDispPoint pt;
  struct Case {
    bool region;
    double dz, width;
  };
  // Without a region polygon: Δz 0.3 m and b the plate's smaller side, 1.5 m.
  const Case cases[] = {{false, 0.3, 1.5}, {true, 0.6, 4.0}};
  CZivPoly* poly = new CZivPoly();
  poly->m_dDeltaZ = 0.6;
  poly->m_dBaseWidth = 4.0;
  M().m_aZivPoly.Add(poly);
  for (const Case& c : cases) {
    p->m_nRegion = c.region ? 0 : 99999;
    p->CalcuSettle(CurrentRunContext(), {nullptr, &pt}, false, true);
    EXPECT_EQ(pt.m_dDz, c.dz);
    EXPECT_EQ(pt.m_dWidth, c.width);
    EXPECT_EQ(pt.m_pos.x, 0.75);
    EXPECT_EQ(pt.m_pos.z, -2.0);
    EXPECT_EQ(p->m_dSettle[1], 0.0);
  }
}
