// Foundation-beam analysis steps: base-area overlaps and the horizontal forces of a group's piles.
#include <cmath>

#include "DiliangFixture.h"
#include "members/diliang/DiliangStages.h"
#include "members/diliang/DiliangSteps.h"
#include "members/pile/CPile.h"

namespace {

using DiliangStages = DiliangModel;

TEST_F(DiliangStages, FourBeamsAtANodeOverlapOneSquareMetre) {
  // Two 1000 mm beams crossing at node c, each continuing beyond it: 2 × 1000 × 1000 / 8 per beam.
  Def(1000, 800);
  const int ax = Axis(), ay = Axis();
  const int c = Node(0, 0);
  Beam(Node(-5000, 0), c, ax);
  Beam(c, Node(5000, 0), ax);
  Beam(Node(0, -5000), c, ay);
  Beam(c, Node(0, 5000), ay);
  CIntArray beams;
  CArray<double, double> shares;
  GetDiliangOverlaps(M(), *M().m_aZivNode[c], beams, shares);
  ASSERT_EQ(shares.GetSize(), 4);
  double sum = 0.0;
  for (INT_PTR i = 0; i < shares.GetSize(); ++i) {
    EXPECT_NEAR(shares[i], 250000.0, 1e-6);
    sum += shares[i];
  }
  EXPECT_NEAR(sum, 1e6, 1e-6);
  // A'/A of the group: 4 × 5 m × 1 m = 20 m² less 1 m² (a beam's far node lists only itself: share 0).
  BuildDiliangGroups(M());
  ApplyDiliangAreaRatio(M(), 1);
  EXPECT_NEAR(M().m_aDiliang[0]->m_dAreaRatio, 1.0 - 1.0 / 20.0, 1e-9);
  ApplyDiliangAreaRatio(M(), 0);
  EXPECT_EQ(M().m_aDiliang[0]->m_dAreaRatio, 1.0);
}

class DiliangPileShears : public DiliangModel {
 protected:
  // A group with its centre at the origin and piles at the given points (anchors: definition shape 8).
  CDiliangGroup& Group(const std::vector<std::pair<gePoint2d, bool>>& piles) {
    for (int shape : {1, 8}) {
      auto* def = new CPileDef();
      def->means = shape;
      M().m_aPileDef.Add(def);
    }
    auto* g = new CDiliangGroup();
    g->m_nIndex = 0;
    for (const auto& [pt, anchor] : piles) {
      auto* p = new CPile();
      p->m_pt = pt;
      p->m_nDef = anchor ? 1 : 0;
      p->m_nRegion = ~0;
      g->m_aPile.Add(static_cast<int>(M().m_aPile.GetSize()));
      M().m_aPile.Add(p);
    }
    M().m_aDiliangGroup.Add(g);
    Cases({101});
    return *g;
  }
  double Hx(int i) { return M().m_aPile[i]->m_aCaseResult[0]->dValue[1]; }
  double Hy(int i) { return M().m_aPile[i]->m_aCaseResult[0]->dValue[2]; }
};

TEST_F(DiliangPileShears, TranslationAndTorsionByHand) {
  // J = 4 × (1000² + 1000²) = 8e6 mm²; torsion share e·1000/J·Mz = 1414.2 × 1000 / 8e6 × 40 = 7.07 kN.
  const CDiliangGroup& g = Group({{{1000, 1000}, false}, {{-1000, 1000}, false}, {{-1000, -1000}, false}, {{1000, -1000}, false}});
  DistributeDiliangGroupShears(M(), g, 0, 80.0, 0.0, 40.0);
  double sx = 0.0, sy = 0.0, mz = 0.0;
  for (int i = 0; i < 4; ++i) {
    const gePoint2d p = M().m_aPile[i]->m_pt;
    EXPECT_NEAR(std::hypot(Hx(i) - 20.0, Hy(i)), 7.0711, 1e-3) << i;
    sx += Hx(i), sy += Hy(i);
    mz += p.x * 0.001 * Hy(i) - p.y * 0.001 * (Hx(i) - 0.0);
  }
  EXPECT_NEAR(sx, 80.0, 1e-9);
  EXPECT_NEAR(sy, 0.0, 1e-9);
  EXPECT_NEAR(mz, 40.0, 1e-9);
}

TEST_F(DiliangPileShears, AnchorsTakeNoTranslation) {
  const CDiliangGroup& g = Group({{{1000, 1000}, false}, {{-1000, 1000}, false}, {{-1000, -1000}, false},
                                  {{1000, -1000}, false}, {{0, 0}, true}, {{0, 0}, true}});
  DistributeDiliangGroupShears(M(), g, 0, 80.0, 0.0, 0.0);
  double sum = 0.0;
  for (int i = 0; i < 6; ++i) sum += Hx(i);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(Hx(i), 20.0, 1e-9);
  EXPECT_EQ(Hx(4), 0.0);
  EXPECT_NEAR(sum, 80.0, 1e-9);
}

TEST_F(DiliangPileShears, OnePileAtTheCentreTakesTheShearWithoutNaN) {
  const CDiliangGroup& g = Group({{{0, 0}, false}});
  DistributeDiliangGroupShears(M(), g, 0, 30.0, -10.0, 5.0);
  EXPECT_NEAR(Hx(0), 30.0, 1e-12);
  EXPECT_NEAR(Hy(0), -10.0, 1e-12);
}

}  // namespace
