// Beam-element results carried onto the nine sections of a foundation beam.
#include <cmath>

#include "DiliangFixture.h"
#include "fea/CFeaResults.h"
#include "members/diliang/DiliangTransfer.h"

namespace {

TEST(DiliangStations, SearchCases) {
  struct Case {
    const char* name;
    std::vector<double> starts, ends;
    double t;
    int element, s0, s1;
    double w0, w1;
  } cases[] = {
      {"two elements meeting at 0.5: the second wins", {0.0, 0.5}, {0.5, 1.0}, 0.5, 1, 0, 1, 1.0, 0.0},
      {"element against the axis", {0.5}, {0.25}, 0.375, 0, 4, 5, 1.0, 0.0},
      {"at the element end", {0.0}, {0.5}, 0.5, 0, 8, 8, 1.0, 0.0},
      {"quarter of an element", {0.0}, {0.5}, 0.125, 0, 2, 3, 1.0, 0.0},
      {"between stations", {0.0}, {1.0}, 0.2, 0, 1, 2, 0.4, 0.6},
      {"zero-length element", {0.3}, {0.3}, 0.3, 0, 0, 1, 1.0, 0.0},
      {"nothing covers it", {0.0}, {0.25}, 0.5, -1, -1, -1, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    const FeaStation s = FindFeaStation(c.starts, c.ends, c.t);
    EXPECT_EQ(s.element, c.element) << c.name;
    EXPECT_EQ(s.s0, c.s0) << c.name;
    EXPECT_EQ(s.s1, c.s1) << c.name;
    EXPECT_NEAR(s.w0, c.w0, 1e-9) << c.name;
    EXPECT_NEAR(s.w1, c.w1, 1e-9) << c.name;
  }
}

using DiliangTransfer = DiliangModel;

// A simply supported span of 8 m under q = 10 kN/m, built of two elements that both start at the supports
// and meet at midspan (the second runs against the beam's axis). Each element's results follow its own
// direction, as the engine gives them: M(x) = q x (L − x) / 2, V(x) = q (L/2 − x) from the element's start.
TEST_F(DiliangTransfer, OppositeElementsGiveSymmetricMomentAndAntisymmetricShear) {
  Def(500, 1000);
  const int ax = Axis();
  const int d = Beam(Node(0, 0), Node(8000, 0), ax, 0, 2);
  M().m_aFeaBeam[1]->m_line.InvertDirection();
  Cases({101});
  const double q = 10.0, L = 8.0;
  for (int k = 0; k < 2; ++k) {
    CFeaBeamResult& r = *M().m_aFeaBeam[k]->m_aCaseResult[0];
    for (int s = 0; s < 9; ++s) {
      const double x = s * (L / 2) / 8.0;  // from the element's own start
      r.dValue[0][s] = 20.0;
      r.dValue[1][s] = q * x * (L - x) / 2.0;
      r.dValue[2][s] = q * (L / 2 - x);
    }
  }
  TransferDiliangFeaResults(M());
  const CDiliangResult& r = *M().m_aDiliang[d]->m_aCaseResult[0];
  for (int j = 0; j < 9; ++j) {
    const double x = j * L / 8.0;
    EXPECT_NEAR(r.m_dM[j], q * x * (L - x) / 2.0, 1e-9) << j;
    EXPECT_NEAR(r.m_dV[j], q * (L / 2 - x), 1e-9) << j;
    EXPECT_NEAR(r.m_dP[j], 20.0, 1e-12) << j;
  }
}

TEST_F(DiliangTransfer, BeamWithoutElementsKeepsItsValues) {
  Def(500, 1000);
  const int d = Beam(Node(0, 0), Node(8000, 0), Axis(), 0, 0);
  Cases({101});
  M().m_aDiliang[d]->m_aCaseResult[0]->m_dM[4] = 7.0;
  TransferDiliangFeaResults(M());
  CCombKindLists lists;
  int quasi = 0;
  BuildCombKindLists(&M(), lists, quasi);
  ASSERT_EQ(quasi, -1);
  TransferDiliangQuasiResults(M(), quasi);  // no quasi-permanent combination: nothing
  EXPECT_EQ(M().m_aDiliang[d]->m_aCaseResult[0]->m_dM[4], 7.0);
}

}  // namespace

namespace {

TEST_F(DiliangTransfer, SpansEndAtANullElement) {
  Def(500, 1000);
  const int d = Beam(Node(0, 0), Node(8000, 0), Axis(), 0, 2);
  delete M().m_aFeaBeam[0];
  M().m_aFeaBeam[0] = nullptr;
  std::vector<double> starts, ends;
  M().m_aDiliang[d]->GetFeaBeamSpans(&M().m_aFeaBeam, starts, ends, 0);
  // The second element would otherwise sit at parameter 0 and capture section I.
  EXPECT_TRUE(starts.empty() && ends.empty());
  EXPECT_EQ(FindFeaStation(starts, ends, 0.0).element, -1);
}

}  // namespace
