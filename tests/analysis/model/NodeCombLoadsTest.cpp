// Combined node loads for the drawings and their envelopes, by hand.
#include <gtest/gtest.h>

#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "model/CZivNode.h"

namespace node_comb_loads_test {

namespace {

// Sets up one node with a dead and a live case acting on it, in a model that is current for the
// length of the test.
class NodeCombLoadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_pCurModel = &m_model;
    m_node = new CZivNode();
    m_node->SetIndex(0);
    m_node->SetPos(1000, 2000, 0);
    m_model.m_aZivNode.Add(m_node);
    // The order matters: a combination's coefficients go by case position, so the first belongs to
    // the dead case and the second to the live one.
    AddCase(101, 500.0, 20.0);  // dead
    AddCase(102, 200.0, 10.0);  // live
  }
  // Runs before the fixture's members are destroyed, so the current pointer never outlasts the
  // model.
  void TearDown() override { g_pCurModel = nullptr; }
  void AddCase(int type, double n, double mx) {
    auto* lc = new CLoad();
    lc->nType = type;
    lc->nSet = 0;
    auto* p = new CPointLoad();
    p->nNode = 0;
    p->dN = n;
    p->dMx = mx;
    lc->m_aPointLoad2.Add(p);
    m_model.m_aLoad.Add(lc);
  }
  // Returns the position of the new combination, which is what the node's load queries take.
  int AddComb(double d, double l) {
    auto* c = new CLoadComb();
    c->arrCoff.Add(d);
    c->arrCoff.Add(l);
    m_model.m_aLoadComb.Add(c);
    return static_cast<int>(m_model.m_aLoadComb.GetSize()) - 1;
  }
  CBaseModel m_model;
  CZivNode* m_node = nullptr;
};

TEST_F(NodeCombLoadsTest, DeadAndLiveUnderTheirCoefficients) {
  const int k = AddComb(1.2, 1.4);
  CPointLoad out;
  ASSERT_EQ(m_node->GetDrawCombLoad(k, out, 0, 0), 1);
  EXPECT_NEAR(out.dN, 1.2 * 500 + 1.4 * 200, 1e-9);   // 880 kN
  EXPECT_NEAR(out.dMx, 1.2 * 20 + 1.4 * 10, 1e-9);    // 38 kN·m
  // One past the last combination and -1 are both out of range and give 0.
  EXPECT_EQ(m_node->GetDrawCombLoad(k + 1, out, 0, 0), 0);
  EXPECT_EQ(m_node->GetDrawCombLoad(-1, out, 0, 0), 0);
}

TEST_F(NodeCombLoadsTest, ColumnOffsetAddsTheMomentOfN) {
  const int k = AddComb(2.0, 0.0);  // N = 1000 kN
  auto* col = new CColumn();
  // The offset agrees with the geometry: the centre's y of 2100 less the node's 2000 is 100 mm.
  col->m_dOffY = 100.0;
  col->m_ptCenter = gePoint2d(1000, 2100);
  m_model.m_aColumn.Add(col);
  m_node->AddColumnToNode(0);
  CPointLoad out;
  ASSERT_EQ(m_node->GetDrawCombLoad(k, out, 0, 0), 1);
  EXPECT_NEAR(out.dN, 1000.0, 1e-9);
  EXPECT_NEAR(out.dMx, 40.0 + 100.0, 1e-9);  // 2·20 + 0.1 m · 1000 kN
  EXPECT_NEAR(out.dMy, 0.0, 1e-12);
  EXPECT_NEAR(out.dEy, 100.0, 1e-12);
}

TEST_F(NodeCombLoadsTest, EnvelopeTiesGoToTheLaterCombination) {
  const int a = AddComb(1.0, 1.0);  // N 700
  const int b = AddComb(1.4, 0.0);  // N 700, Mx 28
  const int c = AddComb(1.0, 0.0);  // N 500
  const int list[3] = {a, b, c};
  CPointLoad out;
  // Starts at a value no combination has, so a call that sets nothing would show.
  int governing = -1;
  m_node->GetEnvMaxN(list, 3, out, governing, 0, 0);
  EXPECT_EQ(governing, b);
  // Combination a would give 30 here, so 28 shows that the loads handed out are those of the
  // governing combination b.
  EXPECT_NEAR(out.dMx, 28.0, 1e-9);
  m_node->GetEnvMinN(list, 3, out, governing, 0, 0);
  EXPECT_EQ(governing, c);
  m_node->GetEnvMaxMx(list, 3, out, governing, 0, 0);
  // The moments are 30, 28 and 20, so there is no tie here and the first combination wins.
  EXPECT_EQ(governing, a);  // 30 kN·m
}

}  // namespace

}  // namespace node_comb_loads_test
