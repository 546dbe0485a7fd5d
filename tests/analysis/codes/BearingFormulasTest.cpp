// Bearing capacity and settlement coefficients (GB 50007-2011, JGJ 94-2008, GB 50011-2010).
#include <gtest/gtest.h>

#include <cmath>

#include "CodeTableCsv.h"
#include "codes/BearingCapacity.h"
#include "codes/SettlementCoefficients.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class BearingFormulas : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = g_pCurModel;
    g_pCurModel = &m_model;
  }
  void TearDown() override { g_pCurModel = m_saved; }
  CCalPara& Para() { return *m_model.m_pCalPara; }

 private:
  CBaseModel m_model;
  CBaseModel* m_saved = nullptr;
};

TEST_F(BearingFormulas, PileSettlementCoefficientOfJGJ94Table5511) {
  const auto rows = ReadCodeTable("jgj94_2008_table_5_5_11_psi.csv");
  ASSERT_EQ(rows.size(), 5u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_NEAR(CalcuPsiP_JGJ94(Num(rows[i][0])), Num(rows[i][1]), 1e-12) << rows[i][0];
    if (i + 1 < rows.size()) {
      EXPECT_NEAR(CalcuPsiP_JGJ94((Num(rows[i][0]) + Num(rows[i + 1][0])) / 2), (Num(rows[i][1]) + Num(rows[i + 1][1])) / 2,
                  1e-12);
    }
  }
  EXPECT_NEAR(CalcuPsiP_JGJ94(20), 0.65, 1e-12);
  EXPECT_NEAR(CalcuPsiP_JGJ94(35), 0.5, 1e-12);
  struct Case {
    double es, psi;
  };
  for (const Case& c : {Case{15, 0.5}, Case{20, 0.45}, Case{25, 0.4}, Case{30, 0.375}, Case{40, 0.3}, Case{45, 0.25}})
    EXPECT_NEAR(CalcuPsiP_Alt(c.es), c.psi, 1e-12) << c.es;
  // The soil coefficient blends its two rows linearly in p0 (GB 50007-2011 Table 5.3.5).
  EXPECT_NEAR(CalcuPsiS_GB50007(7.0, 150, 150), 1.0, 1e-12);
  EXPECT_NEAR(CalcuPsiS_GB50007(7.0, 0.7 * 150, 150), 0.7, 1e-12);
  EXPECT_NEAR(CalcuPsiS_GB50007(7.0, 0.875 * 150, 150), 0.85, 1e-12);
}

TEST_F(BearingFormulas, AverageAndLargestPressureAgainstCapacity) {
  struct Case {
    double gamma0, p, pmax;
    int pass;
  };
  for (const Case& c : {Case{1.0, 100, 120, 1}, Case{1.0, 100, 121, 0}, Case{1.0, 100.5, 110, 0}, Case{1.1, 100, 110, 0},
                        Case{1.1, 90, 109, 1}, Case{1.1, 90, 110, 0}, Case{0.9, 110, 130, 1}}) {
    Para().dPileImportant = c.gamma0;
    EXPECT_EQ(CheckBearing_GB50007(c.p, c.pmax, 100), c.pass) << c.gamma0 << " " << c.p << " " << c.pmax;
    Para().dPileImportant = 1.0;  // the factor given, not the model's
    EXPECT_EQ(CheckBearing_GB50007(c.p, c.pmax, 100, c.gamma0), c.pass) << c.gamma0 << " " << c.p << " " << c.pmax;
  }
}

TEST_F(BearingFormulas, CorrectedCapacityByWidthAndDepth) {
  // GB 50007-2011 5.2.4: fak 180, ηb 0.3, ηd 1.6, γ 19, γm 18, b 4 m, d 2 m:
  // fa = 180 + 0.3·19·(4 − 3) + 1.6·18·(2 − 0.5) = 228.9 kPa; ζa 1.3 → faE = 297.57 kPa.
  double fa = 0;
  EXPECT_DOUBLE_EQ(CalcuFa_GB50007(&fa, 180, 19, 18, 0.3, 1.6, 4, 2), 1.0);
  EXPECT_NEAR(fa, 228.9, 1e-9);
  double faE = 0;
  CalcuFaE_GB50011(&Para(), &faE, fa, 180);
  EXPECT_NEAR(faE, 297.57, 1e-9);
  // b 8 m counts as 6 m; d 0.3 m adds no depth term; b 2 m no width term.
  EXPECT_DOUBLE_EQ(CalcuFa_GB50007(&fa, 180, 19, 18, 0.3, 1.6, 8, 0.3), 3.0);
  EXPECT_NEAR(fa, 180 + 0.3 * 19 * 3, 1e-9);
  EXPECT_DOUBLE_EQ(CalcuFa_GB50007(&fa, 180, 19, 18, 0.3, 1.6, 2, 0.3), 0.0);
  EXPECT_NEAR(fa, 180, 1e-12);
  // Depth reference 1.5 m: d 2 m adds 1.6·18·0.5; d 1.2 m nothing.
  EXPECT_DOUBLE_EQ(CalcuFa_D15(&fa, 180, 19, 18, 0.3, 1.6, 4, 2), 1.0);
  EXPECT_NEAR(fa, 180 + 5.7 + 14.4, 1e-9);
  CalcuFa_D15(&fa, 180, 19, 18, 0.3, 1.6, 4, 1.2);
  EXPECT_NEAR(fa, 185.7, 1e-9);
}

TEST_F(BearingFormulas, CapacityFromShearStrengthIndices) {
  // GB 50007-2011 5.2.5, φk 20°: Mb 0.515, Md 3.059, Mc 5.657 (Table 5.2.5: 0.51, 3.06, 5.66);
  // ck 10, γ = γm = 18, b 3 m, d 2 m: fa = 0.5147·18·3 + 3.0592·18·2 + 5.6571·10 = 194.5 kPa.
  const double phi = 20 * kPi / 180, cot = 1 / std::tan(phi), D = cot + phi - kPi / 2;
  const double mb = kPi / 4 / D, md = (cot + phi + kPi / 2) / D, mc = kPi * cot / D;
  EXPECT_NEAR(mb, 0.515, 5e-4);
  EXPECT_NEAR(md, 3.059, 5e-4);
  EXPECT_NEAR(mc, 5.657, 5e-4);
  double fa = 0;
  EXPECT_DOUBLE_EQ(CalcuFaByShearIndex_GB50007(&fa, 10, 20, 18, 18, 3, 2, 0), 3.0);
  EXPECT_NEAR(fa, 194.5, 0.05);
  // φk 0: Mb 0, Md 1, Mc 3.14.
  CalcuFaByShearIndex_GB50007(&fa, 10, 0, 18, 18, 3, 2, 0);
  EXPECT_NEAR(fa, 18 * 2 + 31.4, 1e-9);
  // From 22° Mb follows the printed table: 39° → 5.40, 45° → 5.80, 23° → 0.705. Isolate Mb by
  // γ = 1, b = 1 minus the same call with γ = 0.
  auto Mb = [](double phiK) {
    double a = 0, b = 0;
    CalcuFaByShearIndex_GB50007(&a, 0, phiK, 1, 0, 1, 0, 0);
    CalcuFaByShearIndex_GB50007(&b, 0, phiK, 0, 0, 1, 0, 0);
    return a - b;
  };
  EXPECT_NEAR(Mb(39), 5.40, 1e-9);
  EXPECT_NEAR(Mb(45), 5.80, 1e-9);
  EXPECT_NEAR(Mb(23), 0.705, 1e-9);
  EXPECT_NEAR(Mb(22.0005), kPi / 4 / (1 / std::tan(22.0005 * kPi / 180) + 22.0005 * kPi / 180 - kPi / 2), 1e-9);
  // Width: at most 6 m; sand at least 3 m.
  EXPECT_DOUBLE_EQ(CalcuFaByShearIndex_GB50007(&fa, 10, 20, 18, 18, 8, 2, 0), 6.0);
  EXPECT_DOUBLE_EQ(CalcuFaByShearIndex_GB50007(&fa, 10, 20, 18, 18, 2, 2, 1), 3.0);
  EXPECT_DOUBLE_EQ(CalcuFaByShearIndex_GB50007(&fa, 10, 20, 18, 18, 2, 2, 0), 2.0);
}

TEST_F(BearingFormulas, UltimateCapacityWithReducedIndices) {
  // φk 31.5 → φd 21: Nγ 3.50, Nq' 2.46, Nc 15.82; ψ halfway between 1.17 and 1.30; ck 27 → cd 8.
  // Strip: fu = 1.235·(0.5·3.50·18·2 + 15.82·8) + 2.46·17·1.5.
  double fu = 0;
  CalcuUltimateBearing_Hansen(&fu, 27, 31.5, 18, 17, 2, 10, 1.5, 1);
  const double strip = 1.235 * (0.5 * 3.50 * 18 * 2 + 15.82 * 8) + 2.46 * 17 * 1.5;
  EXPECT_NEAR(fu, strip, 1e-9);
  double other = 0;
  CalcuUltimateBearing_Hansen(&other, 27, 31.5, 18, 17, 2, 3, 1.5, 1);
  EXPECT_NEAR(other, strip, 1e-9);  // a strip does not depend on L
  // Rectangle B/L = 0.5: ζc 1.1, ζγ 0.8, ζq 1 + sin 21°·0.5.
  CalcuUltimateBearing_Hansen(&fu, 27, 31.5, 18, 17, 2, 4, 1.5, 0);
  const double zq = 1 + std::sin(21 * kPi / 180) * 0.5;
  EXPECT_NEAR(fu, 1.235 * (0.5 * 3.50 * 0.8 * 18 * 2 + 15.82 * 1.1 * 8) + 2.46 * zq * 17 * 1.5, 1e-9);
  // φd 21.5 (φk 32.25): halfway to the row 22, Nq' 2.49; ψ 1.2675.
  CalcuUltimateBearing_Hansen(&fu, 0, 32.25, 0, 10, 2, 10, 1, 1);
  EXPECT_NEAR(fu, 2.49 * 10, 1e-9);
  // φd 0: first row; φd above 25 (φk 45 → 30): last row and ψ 1.50.
  CalcuUltimateBearing_Hansen(&fu, 27, 0, 18, 17, 2, 10, 1.5, 1);
  EXPECT_NEAR(fu, 0.9 * (5.14 * 8) + 2.0 * 17 * 1.5, 1e-9);
  CalcuUltimateBearing_Hansen(&fu, 27, 45, 18, 17, 2, 10, 1.5, 1);
  EXPECT_NEAR(fu, 1.5 * (0.5 * 6.76 * 18 * 2 + 20.72 * 8) + 2.72 * 17 * 1.5, 1e-9);
}

TEST_F(BearingFormulas, SeismicCapacityByFak) {
  struct Case {
    double zeta, fak, factor;
  };
  for (const Case& c : {Case{0, 99, 1.0}, Case{0, 100, 1.1}, Case{0, 149.9, 1.1}, Case{0, 150, 1.3}, Case{0, 299, 1.3},
                        Case{0, 300, 1.5}, Case{1.2, 99, 1.2}, Case{1.2, 400, 1.2}}) {
    Para().dKZCZLXS = c.zeta;
    double faE = 0;
    CalcuFaE_GB50011(&Para(), &faE, 200, c.fak);
    EXPECT_NEAR(faE, 200 * c.factor, 1e-9) << c.zeta << " " << c.fak;
  }
}

}  // namespace
