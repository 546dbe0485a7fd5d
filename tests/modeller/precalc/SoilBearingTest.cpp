// Soil bearing capacity of the preliminary checks: the shear-index factors against GB 50007-2011
// Table 5.2.5 (data/code-tables) and the analysis's own routine, the width and depth corrections,
// the seismic factor and the punching height factor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "codes/BearingCapacity.h"
#include "precalc/ClassJCCom.h"
#include "precalc/FoundationParams.h"
#include "tests/analysis/codes/CodeTableCsv.h"

namespace soil_bearing_test {

// Setting all but one of γ, γm·d and ck to zero, at width 1, makes the returned fa equal to a
// single factor, so each column of the table is compared on its own.
TEST(SoilBearing, ShearIndexFactorsAreThoseOfTable525AndOfTheAnalysis) {
  const auto rows = ReadCodeTable("gb50007_2011_table_5_2_5_Mb_Md_Mc.csv");
  // Stops here on a short table, since the loop would otherwise pass with few or no rows compared.
  ASSERT_EQ(rows.size(), 21u);
  for (const auto& r : rows) {
    const double phi = Num(r[0]);
    double mb = 0, md = 0, mc = 0;
    // fa = Mb·γ·b + Md·γm·d + Mc·ck: one term at a time.
    ClassJCCom::CalcuFaByShearIndex(2.0, 1.0, 1.0, 0.0, 0.0, 0.0, phi, mb);
    ClassJCCom::CalcuFaByShearIndex(2.0, 1.0, 0.0, 1.0, 1.0, 0.0, phi, md);
    ClassJCCom::CalcuFaByShearIndex(2.0, 1.0, 0.0, 0.0, 0.0, 1.0, phi, mc);
    EXPECT_NEAR(mb, Num(r[1]), 0.005) << phi;
    // Md and Mc by their closed forms: the printed values agree to 0.005 or 0.25 %.
    EXPECT_NEAR(md, Num(r[2]), std::max(0.005, 0.0025 * Num(r[2]))) << phi;
    // The relative part takes over above 2: for a printed 6.45 the tolerance is 0.016.
    EXPECT_NEAR(mc, Num(r[3]), std::max(0.005, 0.0025 * Num(r[3]))) << phi;
  }
  double mb24 = 0, mb30 = 0;
  ClassJCCom::CalcuFaByShearIndex(2.0, 1.0, 1.0, 0.0, 0.0, 0.0, 24.0, mb24);
  ClassJCCom::CalcuFaByShearIndex(2.0, 1.0, 1.0, 0.0, 0.0, 0.0, 30.0, mb30);
  // The tight tolerance requires the tabulated Mb itself, not a value that only rounds to it.
  EXPECT_NEAR(mb24, 0.80, 1e-9);
  EXPECT_NEAR(mb30, 1.90, 1e-9);
  double md24 = 0, mc24 = 0;
  ClassJCCom::CalcuFaByShearIndex(2.0, 1.0, 0.0, 1.0, 1.0, 0.0, 24.0, md24);
  ClassJCCom::CalcuFaByShearIndex(2.0, 1.0, 0.0, 0.0, 0.0, 1.0, 24.0, mc24);
  EXPECT_NEAR(md24, 3.87, 0.005);
  EXPECT_NEAR(mc24, 6.45, 0.005);
  double mine = 0, analysis = 0;
  ClassJCCom::CalcuFaByShearIndex(4.0, 2.5, 18.5, 17.0, 1.8, 12.0, 25.0, mine);
  CalcuFaByShearIndex_GB50007(&analysis, 12.0, 25.0, 18.5, 17.0, 2.5, 1.8, 0);
  // 25° lies between the table's 2° steps, so this compares the values in between too. Exact
  // equality needs the same arithmetic in both routines.
  EXPECT_EQ(mine, analysis);
}

TEST(SoilBearing, MethodsOfTheBearingCapacity) {
  ClassJCCom com;
  // A non-zero value here replaces ζa, as the 1.2 below shows, so it must be 0 for the seismic
  // cases.
  g_CalPara.jc.dKZCZLXS = 0;
  struct Case {
    const char* what;
    int seismic, method;
    // The smaller side is the width b: 7 by 9 m gives 180 + 16.2 + 27.2 = 223.4. Side 3 with depth
    // 0.5 cancels both corrections and leaves ζa alone.
    double fak, depth, factor, side1, side2, expected;
  };
  // p1 γ 18, p2 ηb 0.3, p3 γm 17, p4 ηd 1.6 (GB 50007-2011 5.2.4).
  const Case cases[] = {
      {"b 2 m: no width term", 0, 0, 180, 1.5, 1, 2, 8, 180 + 1.6 * 17 * 1.0},
      {"b 7 m taken as 6", 0, 0, 180, 1.5, 1, 7, 9, 180 + 0.3 * 18 * 3 + 1.6 * 17 * 1.0},
      {"depth 0.3 m: no depth term", 0, 5, 180, 0.3, 1, 4, 4, 180 + 0.3 * 18 * 1},
      {"depth term from 1.5 m", 0, 4, 180, 2.5, 1, 4, 4, 180 + 0.3 * 18 * 1 + 1.6 * 17 * 1.0},
      {"fak 100: ζa 1.1", 1, 0, 100, 0.5, 1, 3, 3, 110},
      {"fak 150.001: ζa 1.3", 1, 0, 150.001, 0.5, 1, 3, 3, 150.001 * 1.3},
      {"fak 300.001: ζa 1.5", 1, 0, 300.001, 0.5, 1, 3, 3, 300.001 * 1.5},
      {"fak 90: ζa 1.0", 1, 0, 90, 0.5, 1, 3, 3, 90},
      {"method 2 divides by the factor", 1, 2, 200, 1.5, 0.8, 3, 3, 250},
      {"method 2, factor 0.05 not used", 1, 2, 200, 1.5, 0.05, 3, 3, 200},
      {"method 2 outside a seismic check", 0, 2, 200, 1.5, 0.8, 3, 3, 200},
      {"method 9 leaves the value", 0, 9, 200, 1.5, 1, 3, 3, -7},
  };
  for (const Case& c : cases) {
    // A value no formula here gives, so that method 9 can be seen to leave the output untouched.
    double out = -7;
    com.CalcuFa(out, c.seismic, c.fak, c.depth, c.method, c.factor, 18, 0.3, 17, 1.6, c.side1, c.side2);
    EXPECT_NEAR(out, c.expected, 1e-9) << c.what;
  }
  g_CalPara.jc.dKZCZLXS = 1.2f;
  double out = 0;
  com.CalcuFa(out, 1, 300, 0.5, 0, 1, 18, 0.3, 17, 1.6, 3, 3);
  EXPECT_NEAR(out, 300 * 1.2f, 1e-4);
  // The parameters are global and outlast this test.
  g_CalPara.jc.dKZCZLXS = 0;
  // Method 1 with factor 1: sides raised to 3 m (Mb·γ·3 with Mb 0.80 at 24°).
  com.CalcuFa(out, 0, 0, 0, 1, 1.0, 18, 0, 0, 24, 1.0, 2.0);
  // Method 1 reads the ηd argument as the friction angle. The unraised 1 m side would give 14.4
  // instead of 43.2.
  EXPECT_NEAR(out, 0.80 * 18 * 3, 1e-9);
}

TEST(SoilBearing, PunchHeightAndSeismicFactors) {
  EXPECT_DOUBLE_EQ(ClassJCCom::GetPunchHeightFactor(800), 1.0);
  // Midway on the line from 800 to 2000: 1 − 0.1·600/1200.
  EXPECT_NEAR(ClassJCCom::GetPunchHeightFactor(1400), 0.95, 1e-12);
  EXPECT_DOUBLE_EQ(ClassJCCom::GetPunchHeightFactor(2000), 0.9);
  double a = 0, b = 0;
  ClassJCCom::GetSeismicFactors(1, a, b);
  EXPECT_EQ(a, 0.75);
  EXPECT_EQ(b, 0.85);
  // a and b still hold the reduced factors, so flag 0 must write both.
  ClassJCCom::GetSeismicFactors(0, a, b);
  EXPECT_EQ(a, 1.0);
  EXPECT_EQ(b, 1.0);
}

}  // namespace soil_bearing_test
