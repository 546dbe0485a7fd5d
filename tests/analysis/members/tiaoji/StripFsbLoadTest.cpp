// Loads of strip footings from a waterproof slab: supported node reactions per metre, an end node shared
// by the footings meeting there, and the slab's own weight over the footing base taken off in the dead case.
#include <gtest/gtest.h>

#include "StripModel.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "members/tiaoji/TiaojiLoads.h"

namespace {

class StripFsbLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = g_pCurModel;
    g_pCurModel = &m;
    m_savedFsb = g_pFsbModel;
    g_pFsbModel = &fsb;
    b.Node(0, 0);
    b.Node(6000, 0);
    b.Node(0, 6000);
    const int def = b.Def(2000, 500);
    strip = b.Strip(b.Line(0, 1), def);
    b.Strip(b.Line(0, 2), def);  // a second footing meets the first at node 0
  }
  void TearDown() override {
    g_pFsbModel = m_savedFsb;
    g_pCurModel = m_saved;
  }
  // A slab node at (x, y), supported or free, with vertical reaction r in case 0 (dead).
  void SlabNode(double x, double y, bool supported, double r) {
    auto* p = new CFeaPoint();
    p->m_pos = gePoint3d(x, y, 0);
    p->m_nKind = supported ? 7 : 0;
    for (int k = 0; k < CFsbModel::kCaseCount; ++k) {
      auto* res = new CFeaPointResult();
      if (k == 0) res->dValue[0] = r;
      p->m_aCaseResult.Add(res);
    }
    strip->m_aFsbNode.Add(static_cast<int>(fsb.m_aFeaPoint.Add(p)));
  }
  CBaseModel m;
  CBaseModel* m_saved = nullptr;
  CFsbModel fsb;
  CFsbModel* m_savedFsb = nullptr;
  StripModel b{m};
  CTiaoji* strip = nullptr;
};

// Node 0 carries 30 kN shared by two footings, a middle node 60 kN, a free node 100 kN that does not count:
// (30 / 2 + 60) / 6 m = 12.5 kN/m.
TEST_F(StripFsbLoad, SupportedReactionsPerMetre) {
  SlabNode(0, 0, true, 30.0);
  SlabNode(3000, 0, true, 60.0);
  SlabNode(4500, 0, false, 100.0);
  double n = 0.0, my = 1.0;
  {
    const auto l = GetTiaojiFsbReaction(m, g_pFsbModel, 0, 0);
    ASSERT_TRUE(l.has_value());
    n = l->n;
    my = l->my;
  }
  EXPECT_NEAR(n, 12.5, 1e-9);
  EXPECT_NEAR(my, 0.0, 1e-12);
  EXPECT_FALSE(GetTiaojiFsbReaction(m, g_pFsbModel, 0, 5).has_value());
  EXPECT_FALSE(GetTiaojiFsbReaction(m, g_pFsbModel, 1, 0).has_value());  // lists no slab node
}

// One 6 m × 1 m slab plate of 6.25 kPa self weight under the footing top (−1.0 m): ΣA = 2 × 6e6 mm²,
// W = 6.25 × 6 = 37.5 kN; N = −(2000 × 6000 / 12e6) × 37.5 / 6 m = −6.25 kN/m in the dead case, 0 in the live case.
TEST_F(StripFsbLoad, SlabWeightComesOffInTheDeadCase) {
  auto* p = new CFeaPlate();
  p->m_dArea = 6.0e6;
  p->m_dBotElev = -1.3;
  p->m_dSelfWeight = 6.25;
  strip->m_aFsbPlate.Add(static_cast<int>(fsb.m_aFeaPlate.Add(p)));
  double n = 1.0;
  ASSERT_EQ(GetTiaojiFsbPlateLoad(m, g_pFsbModel, 0, 0, &n), 1);
  EXPECT_NEAR(n, -6.25, 1e-9);
  ASSERT_EQ(GetTiaojiFsbPlateLoad(m, g_pFsbModel, 0, 1, &n), 1);
  EXPECT_EQ(n, 0.0);
}

}  // namespace
