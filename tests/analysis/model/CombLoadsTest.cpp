/*
 * Checks how load cases are summed with their coefficients into the loads of one combination. Each
 * test builds a two-node model, adds cases by type code, puts point or line loads into them and
 * adds a combination with one coefficient per case. AddCombLoads must then run before
 * MakeCombLoads, which fills the combination's load arrays that the checks read. The expected
 * values cover live-load factors, moment amplification, the choice between dead and plan loads for
 * line loads, the limit on the number of cases, and a bad index.
 */
#include <gtest/gtest.h>

#include "model/CColumn.h"
#include "model/CLineLoad.h"
#include "model/CLoadPoint.h"
#include "model/CPointLoad.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "ModelFixture.h"

namespace {

// Sets the node and the five force values but neither position nor angle: the combined loads take
// those from the node or its column.
CPointLoad* MakePoint(int node, double n, double mx, double my, double qx, double qy) {
  CPointLoad* p = new CPointLoad();
  p->nNode = node;
  p->dN = n;
  p->dMx = mx;
  p->dMy = my;
  p->dQx = qx;
  p->dQy = qy;
  return p;
}

CLineLoad* MakeLine(int start, int end, double q, double m1, double m2, double t1, double t2) {
  CLineLoad* l = new CLineLoad();
  // The geometry is fixed from (0, 0) to (6000, 0), matching nodes 0 and 1 of the model. Other
  // node numbers would not move it.
  l->line = geLine2d(gePoint2d(0, 0), gePoint2d(6000, 0));
  l->nStartNode = start;
  l->nEndNode = end;
  l->dN = q;
  l->dMx = m1;
  l->dMy = m2;
  l->dQx = t1;
  l->dQy = t2;
  return l;
}

// Two grid nodes at (0, 0) and (6000, 0); a column on node 1 turned by 0.3 rad at (6100, 50);
// the load point of node 1 has the live-load factor 1.5.
class TwoCaseModel : public ::testing::Test {
 protected:
  void SetUp() override { Build(); }
  void TearDown() override { DeleteMainModel(); }
  // Refers to the model that is current at the time of the call. Tests that call Build in a loop
  // fetch the reference again after it, since the earlier one belongs to the previous model.
  CBaseModel& M() { return *g_pMainModel; }
  // A new main model, current, with the nodes, load points, column and grid line.
  void Build() {
    CreateMainModel();
    // The current-model pointer has to follow the new main model, or it would keep pointing at the
    // one before.
    g_pCurModel = g_pMainModel;
    CBaseModel& m = M();
    for (int i = 0; i < 2; ++i) {
      CZivNode* n = new CZivNode();
      n->SetIndex(i);
      n->SetPos(6000.0 * i, 0, 0);
      m.m_aZivNode.Add(n);
      CLoadPoint* lp = new CLoadPoint();
      lp->nNode = i;
      lp->dLiveFactor = i == 1 ? 1.5 : 1.0;
      m.m_aLoadPoint.Add(lp);
    }
    CColumn* col = new CColumn();
    col->m_pt = gePoint2d(6100, 50);
    col->m_dAng = 0.3;
    m.m_aColumn.Add(col);
    // Index 0 is the column just added, the first in the new model. Node 0 stays without a column,
    // so its loads are placed at the node itself.
    m.m_aZivNode[1]->AddColumnToNode(0);
    m.m_aZivLine.Add(new CZivLine());
  }
  void AddPointLoads(int caseIndex, int pair, double scale) {
    CLoad* l = M().m_aLoad[caseIndex];
    // Both nodes get the same values, so differences between them in the result come from the
    // load-point factor and the column. The pair number selects which of the case's two point load
    // lists is filled.
    for (int k = 0; k < 2; ++k) l->PointLoads(pair).Add(MakePoint(k, 100 * scale, 10 * scale, 20 * scale, 1 * scale, 2 * scale));
  }
};

}  // namespace

TEST_F(TwoCaseModel, PointLoadsAreFactoredSums) {
  CBaseModel& m = M();
  AddCases(m, {101, 102});
  AddPointLoads(0, 2, 1.0);  // dead: N 100, Mx 10, My 20, Qx 1, Qy 2
  AddPointLoads(1, 2, 0.5);  // live: N 50, Mx 5, My 10, Qx 0.5, Qy 1
  AddComb(m, 1, {1.2, 1.4});
  m.AddCombLoads();
  // With the last two arguments 0 the result goes to the second load lists, and the first ones
  // stay empty. With both set to 1 it goes to the first lists.
  m.MakeCombLoads(0, 1, 1, 0, 0);
  const CPointLoadArray& out = m.m_aCombLoad[0]->m_aPointLoad2;
  ASSERT_EQ(out.GetSize(), 2);
  // Node 0: 1.2·dead + 1.4·live.
  EXPECT_NEAR(out[0]->dN, 1.2 * 100 + 1.4 * 50, 1e-9);
  EXPECT_NEAR(out[0]->dMx, 1.2 * 10 + 1.4 * 5, 1e-9);
  EXPECT_NEAR(out[0]->dQy, 1.2 * 2 + 1.4 * 1, 1e-9);
  EXPECT_EQ(out[0]->pt.x, 0.0);
  // Node 1: the live part takes the load-point factor 1.5; the column gives position and angle.
  EXPECT_NEAR(out[1]->dN, 1.2 * 100 + 1.5 * 1.4 * 50, 1e-9);
  // 1.2·20 + 1.5·1.4·10 = 24 + 21 = 45. The factor 1.5 touches the live part alone; applied to the
  // whole sum it would give 57.
  EXPECT_NEAR(out[1]->dMy, 1.2 * 20 + 1.5 * 1.4 * 10, 1e-9);
  EXPECT_EQ(out[1]->pt.x, 6100.0);
  EXPECT_EQ(out[1]->dAngle, 0.3);
  EXPECT_EQ(out[1]->nNode, 1);
  EXPECT_EQ(out[1]->nRegion, 99999);
  EXPECT_EQ(m.m_aCombLoad[0]->m_aPointLoad1.GetSize(), 0);
}

TEST_F(TwoCaseModel, ZeroCombinationStillPlacesOneLoadPerNode) {
  CBaseModel& m = M();
  AddCases(m, {101, 102});
  AddPointLoads(0, 1, 1.0);
  // The loaded case has coefficient 0 and the case with 1e-7 has no loads, so every sum is exactly
  // zero. The loads must exist all the same, with their positions set, one for each node.
  AddComb(m, 1, {0.0, 1e-7});
  m.AddCombLoads();
  m.MakeCombLoads(0, 1, 1, 1, 1);
  const CPointLoadArray& out = m.m_aCombLoad[0]->m_aPointLoad1;
  ASSERT_EQ(out.GetSize(), 2);
  EXPECT_EQ(out[0]->dN, 0.0);
  EXPECT_EQ(out[1]->dMx, 0.0);
  EXPECT_EQ(out[1]->pt.y, 50.0);
}

TEST_F(TwoCaseModel, EarthquakeMomentsAreAmplifiedByGrade) {
  struct Case {
    int grade;
    double factor;
  };
  for (const Case c : {Case{4, 1.7}, Case{0, 1.0}, Case{2, 1.3}}) {
    Build();
    CBaseModel& m = M();
    AddCases(m, {101, 105});
    // Only the case of type 105 carries loads, so the results show the amplified part without any
    // dead share.
    AddPointLoads(1, 2, 1.0);
    m.m_pCalPara->nColuMxMy_Blp = c.grade;
    AddComb(m, 1, {1.0, 1.3});
    m.AddCombLoads();
    m.MakeCombLoads(0, 1, 1, 0, 0);
    const CPointLoad* p = m.m_aCombLoad[0]->m_aPointLoad2[0];
    // For grade 4 this is 1.7·1.3·10 = 22.1. Axial force and shear keep the plain coefficient, so
    // dN stays 1.3·100 = 130 for each grade.
    EXPECT_NEAR(p->dMx, c.factor * 1.3 * 10, 1e-9) << c.grade;
    EXPECT_NEAR(p->dMy, c.factor * 1.3 * 20, 1e-9);
    EXPECT_NEAR(p->dN, 1.3 * 100, 1e-9);
    EXPECT_NEAR(p->dQx, 1.3 * 1, 1e-9);
  }
}

TEST_F(TwoCaseModel, LineLoadsWithoutPlanLoadsFollowTheDeadCase) {
  CBaseModel& m = M();
  AddCases(m, {101, 102});
  m.m_aLoad[0]->m_aLineLoad2.Add(MakeLine(0, 1, 10, 1, 2, 3, 4));
  // The live load runs between the same nodes as the dead one and is added to it: 1.2·10 = 12 plus
  // 1.4·1.25·4 = 7 gives 19.
  m.m_aLoad[1]->m_aLineLoad2.Add(MakeLine(0, 1, 4, 0, 0, 0, 0));
  AddComb(m, 1, {1.2, 1.4});
  m.AddCombLoads();
  m.MakeCombLoads(0, 1, 1, 0, 0);
  const CLineLoadArray& out = m.m_aCombLoad[0]->m_aLineLoad2;
  ASSERT_EQ(out.GetSize(), 1);
  // Live term: mean load-point factor of nodes 0 and 1 = (1.0 + 1.5) / 2.
  EXPECT_NEAR(out[0]->dN, 1.2 * 10 + 1.4 * 1.25 * 4, 1e-9);
  EXPECT_NEAR(out[0]->dQy, 1.2 * 4, 1e-9);
  EXPECT_EQ(out[0]->nStartNode, 0);
  EXPECT_EQ(out[0]->nEndNode, 1);
  EXPECT_EQ(out[0]->line.Point2().x, 6000.0);
}

TEST_F(TwoCaseModel, NoDeadCaseAndNoPlanLoadsGiveNoLineLoads) {
  CBaseModel& m = M();
  // Neither type is the dead case, so there is no line load to serve as the template and the live
  // one is not carried over. Point loads are gathered by node and do not depend on it.
  AddCases(m, {102, 103});
  m.m_aLoad[0]->m_aLineLoad2.Add(MakeLine(0, 1, 4, 0, 0, 0, 0));
  AddPointLoads(0, 2, 1.0);
  AddComb(m, 1, {1.4, 0.6});
  m.AddCombLoads();
  m.MakeCombLoads(0, 1, 1, 0, 0);
  EXPECT_EQ(m.m_aCombLoad[0]->m_aPointLoad2.GetSize(), 2);
  EXPECT_EQ(m.m_aCombLoad[0]->m_aLineLoad2.GetSize(), 0);
}

TEST_F(TwoCaseModel, PlanLoadBranchNeedsMoreThanOneTenth) {
  struct Case {
    double pmDead, pmLive;
    double expectedQ;  // first value of the one line load, or -1 for the branch without plan loads
  };
  // Without plan loads the dead case (coefficient 1.0, q 10) is the template; with them the plan cases
  // (q 20 and 8 on the grid line) enter, the live part with the mean factor 1.25.
  for (const Case c : {Case{0.05, 0.05, 10.0}, Case{0.06, 0.05, 0.06 * 20 + 0.05 * 1.25 * 8}}) {
    Build();
    CBaseModel& m = M();
    AddCases(m, {101, 109, 110});
    m.m_aLoad[0]->m_aLineLoad2.Add(MakeLine(0, 1, 10, 0, 0, 0, 0));
    m.m_aLoad[1]->m_aLineLoad2.Add(MakeLine(0, 1, 20, 2, 0, 0, 0));
    m.m_aLoad[2]->m_aLineLoad2.Add(MakeLine(0, 1, 8, 0, 0, 0, 0));
    AddComb(m, 1, {1.0, c.pmDead, c.pmLive});
    m.AddCombLoads();
    m.MakeCombLoads(0, 1, 1, 0, 0);
    const CLineLoadArray& out = m.m_aCombLoad[0]->m_aLineLoad2;
    ASSERT_EQ(out.GetSize(), 1);
    // The second row gives 0.06·20 + 0.05·1.25·8 = 1.2 + 0.5 = 1.7. The dead case's 10 is absent
    // from it, so the plan cases replace that load and do not add to it.
    EXPECT_NEAR(out[0]->dN, c.expectedQ, 1e-9) << c.pmDead;
  }
}

TEST_F(TwoCaseModel, CaseCapFollowsTheLoadChoice) {
  struct Case {
    int choice;
    int considered;
  };
  for (const Case c : {Case{0, 14}, Case{0x80, 64}, Case{0xA0, 72}}) {
    Build();
    CBaseModel& m = M();
    std::vector<double> coffs(80, 1.0);
    for (int i = 0; i < 80; ++i) {
      AddCases(m, {101});
      // Each case adds 1.0 at node 0, whose load-point factor is 1.0, so the combined axial force
      // is simply the number of cases taken into account.
      m.m_aLoad[i]->m_aPointLoad2.Add(MakePoint(0, 1.0, 0, 0, 0, 0));
    }
    // The combination starts empty and gets its 80 coefficients and matching type codes below. The
    // two arrays run in parallel and must grow together.
    CLoadComb* comb = AddComb(m, 1, {});
    for (int i = 0; i < 80; ++i) {
      comb->arrCoff.Add(1.0);
      comb->arrLoadType.Add(101);
    }
    m.m_pCalPara->nLoadKindFlags = c.choice;
    m.AddCombLoads();
    m.MakeCombLoads(0, 1, 1, 0, 0);
    // Of the 80 cases 14 count with no bits set and 64 with 0x80; 0xA0, which is 0x80 and 0x20
    // together, brings it to 72.
    EXPECT_NEAR(m.m_aCombLoad[0]->m_aPointLoad2[0]->dN, c.considered, 1e-9) << c.choice;
  }
}

TEST_F(TwoCaseModel, BadCombinationIndexAppendsNothing) {
  CBaseModel& m = M();
  AddCases(m, {101});
  AddComb(m, 1, {1.0});
  m.AddCombLoads();
  // The one combination has index 0, so 1 is just past the end. The index must be rejected before
  // anything is written, which the empty list afterwards confirms.
  ExpectInvalidArg([&] { m.MakeCombLoads(1, 1, 1, 0, 0); });
  EXPECT_EQ(m.m_aCombLoad[0]->m_aPointLoad2.GetSize(), 0);
}
