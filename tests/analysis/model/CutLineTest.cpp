// Cut lines across the waterproof-slab mesh: crossings, direction factors and integrated moments.
#include <gtest/gtest.h>

#include <cmath>

#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "fea/CutLine.h"
#include "ModelFixture.h"

namespace cut_line_test {

namespace {

// Waterproof-slab mesh: two 1 m plates side by side over 0 … 2000 × 0 … 1000, every node with dead
// moments Mx 10, My 4, Mxy 3 and live moments Mx 5, My 2 (kN·m/m).
class CutLines : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = g_pFsbModel;
    g_pFsbModel = &fsb;
    for (double y : {0.0, 1000.0})
      for (double x : {0.0, 1000.0, 2000.0}) {
        CFeaPoint* n = new CFeaPoint();
        n->m_pos = gePoint3d(x, y, 0);
        n->m_bFsb = 1;
        n->m_nIndex = static_cast<int>(fsb.m_aFeaPoint.GetSize());
        for (int c = 0; c < 5; ++c) {
          CFeaPointResult* r = new CFeaPointResult();
          if (c == 0) r->dValue[4] = 10, r->dValue[5] = 4, r->dValue[6] = 3;
          if (c == 1) r->dValue[4] = 5, r->dValue[5] = 2;
          n->m_aCaseResult.Add(r);
        }
        fsb.m_aFeaPoint.Add(n);
      }
    Plate({0, 1, 4, 3});
    Plate({1, 2, 5, 4});
    fsb.BuildFeaPlateChessBoard_Fsb();
    AddCases(M(), {101, 102, 112});
    M().m_pCalPara->nWaterLoad = 1;
  }
  void TearDown() override {
    for (INT_PTR i = 0; i < fsb.m_aFeaPoint.GetSize(); ++i) fsb.m_aFeaPoint[i]->m_aCaseResult.DeepRemoveAll();
    fsb.m_aFeaPlate.DeepRemoveAll();
    fsb.m_aFeaPoint.DeepRemoveAll();
    g_pFsbModel = saved;
  }
  void Plate(std::initializer_list<int> nodes) {
    CFeaPlate* p = new CFeaPlate();
    p->m_bFsb = 1;
    p->m_nIndex = static_cast<int>(fsb.m_aFeaPlate.GetSize());
    double cx = 0, cy = 0;
    for (int n : nodes) {
      p->m_aNode.Add(n);
      p->m_poly.AddVertex(fsb.m_aFeaPoint[n]->GetCenterPoint2D());
      cx += fsb.m_aFeaPoint[n]->m_pos.x / 4;
      cy += fsb.m_aFeaPoint[n]->m_pos.y / 4;
    }
    p->m_pt = gePoint2d(cx, cy);
    fsb.m_aFeaPlate.Add(p);
  }
  CBaseModel& M() { return s.M(); }
  MainModelScope s;
  CFsbModel fsb;
  CFsbModel* saved = nullptr;
};

TEST_F(CutLines, HorizontalCutIntegratesMxAndMy) {
  const CCutLine cut(M(), &fsb, geLine2d(gePoint2d(-500, 500), gePoint2d(2500, 500)));
  ASSERT_EQ(cut.m_aPoint.size(), 3u);  // enters at 0, crosses at 1000, leaves at 2000
  EXPECT_NEAR(cut.m_aDist.back(), 2.0, 1e-9);
  EXPECT_DOUBLE_EQ(cut.m_dCos, 1.0);
  EXPECT_DOUBLE_EQ(cut.m_dSinCos, 0.0);
  struct Row {
    std::initializer_list<double> coffs;
    double first, second;
  };
  // Crossed length L = 2 m: 1.2·D gives 12·L and 4.8·L; 1.2·D + 1.4·L adds 7·L and 2.8·L.
  const Row rows[] = {{{1.2, 0, 0}, 24.0, 9.6}, {{1.2, 1.4, 0}, 38.0, 15.2}};
  for (const Row& r : rows) {
    const int k = static_cast<int>(M().m_aLoadComb.GetSize());
    AddComb(M(), 2, r.coffs);
    double a = 0, b = 0;
    cut.GetCombMoment(M(), &fsb, k, a, b);
    EXPECT_NEAR(a, r.first, 1e-9);
    EXPECT_NEAR(b, r.second, 1e-9);
  }
  // Without the water switch only a combination with high-water buoyancy counts.
  M().m_pCalPara->nWaterLoad = 0;
  double a = 1, b = 1;
  cut.GetCombMoment(M(), &fsb, 0, a, b);
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(b, 0.0);
  AddComb(M(), 2, {1.0, 0, 1.0});
  cut.GetCombMoment(M(), &fsb, 2, a, b);
  EXPECT_NEAR(a, 20.0, 1e-9);  // dead 10 × 2 m; the buoyancy case holds no moments here
}

TEST_F(CutLines, DirectionFactors) {
  double c = 0, sc = 0;
  CalcuCutDirFactors(geLine2d(gePoint2d(0, 0), gePoint2d(1000, 1000)), c, sc);
  EXPECT_NEAR(c, 0.0, 1e-12);
  EXPECT_NEAR(sc, 0.5, 1e-12);
  CalcuCutDirFactors(geLine2d(gePoint2d(0, 0), gePoint2d(0, -300)), c, sc);
  EXPECT_NEAR(c, -1.0, 1e-12);
  EXPECT_NEAR(sc, 0.0, 1e-12);
  EXPECT_EQ(IntegrateTrapezoid({0.0}, {5.0}), 0.0);
  EXPECT_NEAR(IntegrateTrapezoid({0.0, 1.0, 3.0}, {2.0, 4.0, 0.0}), 3.0 + 4.0, 1e-12);
}

TEST_F(CutLines, VerticalCutTurnsTheMoments) {
  // Along y across plate 0 (0 … 1000): first = integral of My, second = integral of Mx (L = 1 m).
  const CCutLine cut(M(), &fsb, geLine2d(gePoint2d(500, -500), gePoint2d(500, 1500)));
  ASSERT_EQ(cut.m_aPoint.size(), 2u);
  AddComb(M(), 2, {1.0, 0, 0});
  double a = 0, b = 0;
  cut.GetCombMoment(M(), &fsb, 0, a, b);
  EXPECT_NEAR(a, 4.0, 1e-9);
  EXPECT_NEAR(b, 10.0, 1e-9);
}

TEST_F(CutLines, FiveNodePlateAddsNothing) {
  fsb.m_aFeaPlate[0]->m_aNode.Add(0);  // a fifth node: no interpolation
  const CCutLine cut(M(), &fsb, geLine2d(gePoint2d(-500, 500), gePoint2d(900, 500)));
  ASSERT_GE(cut.m_aPoint.size(), 1u);
  for (double w : cut.m_aWeight[0]) EXPECT_EQ(w, 0.0);
  AddComb(M(), 2, {1.0, 0, 0});
  double a = 1, b = 1;
  cut.GetCombMoment(M(), &fsb, 0, a, b);
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(b, 0.0);
}

}  // namespace

}  // namespace cut_line_test
