/*
 * Exercises plate and node records against a small model that the fixture makes current for one
 * test. The weight tests run in two steps: LoadNodeCoords takes a plate's corners from the model
 * handed to it, then CalcuTriWeights or CalcuQuadWeights, which are given no plate, work on the
 * corners last loaded. The other tests set owner numbers and flags, or node positions, and check
 * the class or order that comes back.
 */
#include <gtest/gtest.h>

#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "model/CBaseModel.h"

namespace fea_records_test {

namespace {

// A current model holding the given nodes (mm) and one plate over them.
class PlateModel : public ::testing::Test {
 protected:
  void SetUp() override { g_pCurModel = &m; }
  // m is destroyed after this, so the global pointer must not go on pointing at it.
  void TearDown() override { g_pCurModel = nullptr; }
  // The plate stores the list indices of its nodes in the order given, so weight k belongs to the
  // k-th point here.
  CFeaPlate* AddPlate(std::initializer_list<std::pair<double, double>> pts) {
    CFeaPlate* plate = new CFeaPlate();
    for (const auto& p : pts) {
      CFeaPoint* n = new CFeaPoint();
      n->m_pos = gePoint3d(p.first, p.second, 0);
      plate->m_aNode.Add(static_cast<int>(m.m_aFeaPoint.Add(n)));
    }
    m.m_aFeaPlate.Add(plate);
    return plate;
  }
  CBaseModel m;
};

}  // namespace

TEST_F(PlateModel, TriangleWeightsAreAreaCoordinates) {
  AddPlate({{0, 0}, {3000, 0}, {0, 3000}})->LoadNodeCoords(FeaModels{&m, nullptr});
  struct Case {
    double x, y, w0, w1, w2;
  };
  // At (1000, 1000) each sub-triangle has 1.5 of the 4.5 m², so one third; (1500, 0) halves edge
  // 0–1, so node 2 gets 0.
  const Case cases[] = {{0, 0, 1, 0, 0}, {1000, 1000, 1.0 / 3, 1.0 / 3, 1.0 / 3}, {1500, 0, 0.5, 0.5, 0}};
  for (const Case& c : cases) {
    double w[3];
    EXPECT_EQ(CalcuTriWeights(c.x, c.y, w), 3);
    EXPECT_NEAR(w[0], c.w0, 1e-12);
    EXPECT_NEAR(w[1], c.w1, 1e-12);
    EXPECT_NEAR(w[2], c.w2, 1e-12);
  }
}

TEST_F(PlateModel, QuadrilateralWeights) {
  AddPlate({{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}})->LoadNodeCoords(FeaModels{&m, nullptr});
  double w[4];
  EXPECT_EQ(CalcuQuadWeights(1000, 1000, w), 4);
  for (double v : w) EXPECT_NEAR(v, 0.25, 1e-12);
  // Bilinear shape functions on a square: at (1500, 500) node 1 weighs 0.75·0.75.
  CalcuQuadWeights(1500, 500, w);
  EXPECT_NEAR(w[0] + w[1] + w[2] + w[3], 1.0, 1e-12);
  EXPECT_NEAR(w[1], 0.5625, 1e-12);
  EXPECT_NEAR(w[3], 0.0625, 1e-12);
  CalcuQuadWeights(5000, -3000, w);  // outside the plate
  for (double v : w) {
    EXPECT_GE(v, 0.0);
    EXPECT_LE(v, 1.0);
  }
}

TEST_F(PlateModel, PlatesOfSeparateCapsAndFootings) {
  m.m_aDais.Add(new CDais());
  m.m_aDuji.Add(new CDuji());
  CFeaPlate* p = AddPlate({{0, 0}, {1, 0}, {0, 1}});
  struct Case {
    int owner, capFea, footingFea, expected;
  };
  // Owners 10000 and 20000 are cap 0 and footing 0; the answer is 1 while that member's flag is 0.
  // Owner 3 is neither.
  const Case cases[] = {{10000, 0, 0, 1}, {10000, 1, 0, 0}, {20000, 0, 0, 1}, {20000, 0, 1, 0}, {3, 0, 0, 0}};
  for (const Case& c : cases) {
    p->m_nOwner = c.owner;
    m.m_aDais[0]->m_bFea = c.capFea;
    m.m_aDuji[0]->m_bFeaPlate = c.footingFea;
    EXPECT_EQ(p->IsInNonFeaBase(m), c.expected) << c.owner;
  }
}

TEST(FeaPointList, SortsAlongItsLine) {
  CFeaPoint a, b, c;
  struct Case {
    double ax, ay, bx, by, cx, cy;
    std::vector<CFeaPoint*> expected;
  };
  // The first row sorts by x. In the second the x values differ by under 0.001 and count as equal,
  // so y decides: 2, 5, 7.
  const Case cases[] = {{3, 0, 1, 5, 2, 9, {&b, &c, &a}},
                        {100.0004, 7, 100, 2, 100.0008, 5, {&b, &c, &a}}};
  for (const Case& k : cases) {
    a.m_pos = gePoint3d(k.ax, k.ay, 0);
    b.m_pos = gePoint3d(k.bx, k.by, 0);
    c.m_pos = gePoint3d(k.cx, k.cy, 0);
    CFeaPointList list;
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    SortFeaPointList(list);
    EXPECT_EQ(std::vector<CFeaPoint*>(list.begin(), list.end()), k.expected);
  }
}

}  // namespace fea_records_test
