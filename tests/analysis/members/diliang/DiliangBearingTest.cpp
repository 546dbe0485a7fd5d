// Bearing capacity of foundation beams by code edition and method.
#include "DiliangFixture.h"
#include "model/CDijiCap.h"
#include "members/diliang/DiliangSteps.h"

namespace {

// Each row gets a fresh scene, so no result carries over. Its inputs go into the project
// parameters and the beam's own cap, ApplyDiliangDijiCapPara works on the whole model, and fa and
// faE are read back from that same cap.
TEST(DiliangBearing, ByEditionAndMethod) {
  struct Case {
    const char* name;
    int edition, method;
    double fak, gamare, fa, faE;
  } cases[] = {
      // GB 50007-2011 5.2.4: b = 2.4 m < 3 gives no width term; 1.6 × 20 × (1.5 − 0.5) = 32 → 182;
      // GB 50011-2010 4.2.3: ζa = 1.3 for 150 ≤ fak < 300.
      {"GB method 0", 0, 0, 150.0, 20.0, 182.0, 1.3 * 182.0},
      {"GB method 2", 0, 2, 150.0, 2.0, 150.0, 75.0},
      {"GB method 7 keeps the values", 0, 7, 150.0, 20.0, 11.0, 12.0},
      {"ACI", 2, 0, 200.0, 20.0, 200.0, 266.0},
      {"EC2", 1, 0, 200.0, 20.0, 200.0, 200.0},
  };
  for (const Case& c : cases) {
    DiliangScene t;
    t.Def(500, 1000, 2400, 300, 200);
    const int d = t.Beam(t.Node(0, 0), t.Node(6000, 0), t.Axis());
    CCalPara& p = *t.M().m_pCalPara;
    t.M().m_nCodeType = c.edition;
    p.istander = c.method;
    p.gama = p.gama0 = 20.0;
    // Only the method 2 row depends on this divisor: its fa stays at fak without a depth term, and
    // faE is 150 / 2.0 = 75.
    p.gamare = c.gamare;
    p.dKZCZLXS = 0.0;
    CDijiCap& cap = *t.M().m_aDiliang[d]->m_pDijiCap;
    cap.fk = c.fak;
    cap.amb = 0.3;
    cap.amd = 1.6;
    cap.dd = 1.5;
    // Marker values no formula here yields: the method 7 row must find 11 and 12 untouched, while
    // the other rows fail if the call leaves them in place.
    cap.fa = 11.0;
    cap.faE = 12.0;
    ApplyDiliangDijiCapPara(t.M());
    EXPECT_NEAR(cap.fa, c.fa, 1e-9) << c.name;
    EXPECT_NEAR(cap.faE, c.faE, 1e-9) << c.name;
  }
}

TEST(DiliangBearing, ProjectValuesReplaceTheBeamsUnderTheSwitch) {
  DiliangScene t;
  t.Def(500, 1000, 2400, 300, 200);
  const int d = t.Beam(t.Node(0, 0), t.Node(6000, 0), t.Axis());
  CCalPara& p = *t.M().m_pCalPara;
  // The beam's own cap is left unset here, so the expected 100 and 110 can come only from the
  // project values below.
  p.bSoilCapOption = 1;
  p.fk = 100.0, p.amb = 0.0, p.amd = 1.0, p.fk_dd = 0.5;
  p.istander = 0;
  ApplyDiliangDijiCapPara(t.M());
  // 100 + 0 + 1.0 × 20 × 0 = 100; ζa = 1.1 for 100 ≤ fak < 150.
  EXPECT_NEAR(t.M().m_aDiliang[d]->m_pDijiCap->fa, 100.0, 1e-9);
  EXPECT_NEAR(t.M().m_aDiliang[d]->m_pDijiCap->faE, 110.0, 1e-9);
}

// The seismic adjustment coefficient faE / fa: 225 / 180 = 1.25; no fa (below 0.001) gives 1.
TEST(DiliangBearing, SeismicAdjustmentCoefficient) {
  // The rows straddle the threshold: 0.0009 returns 1 despite a faE of 200, while 0.002 already
  // divides, 0.003 / 0.002 = 1.5.
  const struct {
    double fa, faE, k;
  } rows[] = {{180, 225, 1.25}, {0, 0, 1.0}, {0.0009, 200, 1.0}, {-0.0005, 200, 1.0}, {0.002, 0.003, 1.5}};
  for (const auto& r : rows) {
    CDijiCap cap;
    cap.fa = r.fa;
    cap.faE = r.faE;
    EXPECT_DOUBLE_EQ(cap.CalKZXS(), r.k) << r.fa;
  }
}

}  // namespace
