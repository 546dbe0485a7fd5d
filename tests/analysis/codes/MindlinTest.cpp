// Mindlin influence factors (JGJ 94-2008 Appendix F) and the stress of one pile.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "CodeTableCsv.h"
#include "codes/MindlinStress.h"
#include "codes/MindlinTables.h"
#include "model/CCalPara.h"

namespace {

using Key = std::tuple<std::string, double, double, double>;

// Appendix F cells as published: (table, l/d, m, n) → value.
const std::map<Key, double>& AppendixF() {
  static const std::map<Key, double> cells = [] {
    std::map<Key, double> c;
    for (const auto& r : ReadCodeTable("jgj94_2008_appF_mindlin_Ip_Isr_Ist.csv"))
      c[{r[0], Num(r[1]), Num(r[2]), Num(r[3])}] = Num(r[4]);
    return c;
  }();
  return cells;
}

double Cell(const char* table, double ld, double m, double n) {
  auto it = AppendixF().find({table, ld, m, n});
  EXPECT_NE(it, AppendixF().end()) << table << " " << ld << " " << m << " " << n;
  return it == AppendixF().end() ? std::nan("") : it->second;
}

// The parameters' option of exact integration, set on or off.
bool ExactOption(bool exact) {
  CCalPara para;
  if (exact) para.nCalOption |= 0x10u;
  else para.nCalOption &= ~0x10u;
  return para.IsMindlinExactIntegral() != 0;
}

TEST(MindlinTables, EveryCellEqualsThePublishedTable) {
  ASSERT_EQ(AppendixF().size(), 3u * 12 * 30 * 13);
  for (const auto& [key, value] : AppendixF()) {
    const auto& [table, ld, m, n] = key;
    const double got = table == "Ip" ? GetMindlinIp_JGJ94(ld, m, n)
                       : table == "Isr" ? GetMindlinIsr_JGJ94(ld, m, n)
                                        : LookupMindlinIst(ld, m, n);
    ASSERT_EQ(got, value) << table << " " << ld << " " << m << " " << n;
  }
}

TEST(MindlinTables, TellingEntries) {
  struct Case {
    double ld, m, n, ip, isr;
  };
  for (const Case& c : {Case{10, 0.5, 0.06, -0.600, 0.498}, Case{10, 1.004, 0, 62.563, 2.801},
                        Case{10, 1.6, 0.6, 0.160, 0.155}, Case{50, 1.1, 0.1, 4.007, 1.190},
                        Case{100, 1.004, 0, 4254.172, 25.703}, Case{100, 1.2, 0.2, 1.059, 0.576}}) {
    EXPECT_DOUBLE_EQ(GetMindlinIp_JGJ94(c.ld, c.m, c.n), c.ip) << c.ld << " " << c.m << " " << c.n;
    EXPECT_DOUBLE_EQ(GetMindlinIsr_JGJ94(c.ld, c.m, c.n), c.isr) << c.ld << " " << c.m << " " << c.n;
  }
  // Ist, linearly increasing shaft friction, l/d 10.
  struct IstCase {
    double ld, m, n, ist;
  };
  for (const IstCase& c : {IstCase{10, 0.5, 0.06, -0.899}, IstCase{10, 0.5, 0.6, 0.092}, IstCase{10, 1.004, 0.04, 5.938},
                           IstCase{10, 1.2, 0.1, 1.097}, IstCase{10, 1.6, 0.2, 0.313}, IstCase{100, 1.004, 0, 49.507}})
    EXPECT_DOUBLE_EQ(LookupMindlinIst(c.ld, c.m, c.n), c.ist) << c.ld << " " << c.m << " " << c.n;
}

TEST(MindlinTables, ArgumentsRoundUpToTheNextNodeAndEndPastTheLast) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  // (l/d, m, n) looked up → node it takes, or l/d 0 for a zero result.
  struct Case {
    double ld, m, n, nodeLd, nodeM, nodeN;
  };
  for (const Case& c : {
           Case{12, 1.1, 0.1, 15, 1.1, 0.1},          Case{35, 1.1, 0.1, 40, 1.1, 0.1},
           Case{5, 1.1, 0.1, 10, 1.1, 0.1},           Case{100.0009, 1.1, 0.1, 100, 1.1, 0.1},
           Case{10.0009, 1.1, 0.1, 10, 1.1, 0.1},     Case{10.001, 1.1, 0.1, 15, 1.1, 0.1},
           Case{10, 0.2, 0.1, 10, 0.5, 0.1},          Case{10, 1.0, 0.1, 10, 1.004, 0.1},
           Case{10, 1.05, 0.1, 10, 1.06, 0.1},        Case{10, 1.25, 0.1, 10, 1.3, 0.1},
           Case{10, 1.03, 0.1, 10, 1.04, 0.1},        Case{10, 1.6, 0.1, 10, 1.6, 0.1},
           Case{10, 1.1, -0.1, 10, 1.1, 0},           Case{10, 1.1, 0.001, 10, 1.1, 0.02},
           Case{10, 1.1, 0.25, 10, 1.1, 0.3},         Case{10, 1.1, 0.6, 10, 1.1, 0.6},
           Case{10, 0.52, 0.1, 10, 0.55, 0.1},        Case{10, 0.56, 0.1, 10, 0.6, 0.1},
           Case{5, 0.3, -0.1, 10, 0.5, 0},            Case{12, 0.8, 0.1, 15, 0.8, 0.1},
           Case{100.001, 1.1, 0.1, 0, 0, 0},          Case{150, 1.1, 0.1, 0, 0, 0},
           Case{inf, 1.1, 0.1, 0, 0, 0},              Case{101, 1.0, 0.1, 0, 0, 0},
           Case{10, 1.601, 0.1, 0, 0, 0},             Case{10, 2.0, 0.0, 0, 0, 0},
           Case{10, 1.7, 0.1, 0, 0, 0},               Case{10, 1.1, 0.601, 0, 0, 0},
           Case{10, 1.1, 0.7, 0, 0, 0},               Case{10, 0.8, 0.7, 0, 0, 0},
           Case{nan, 1.1, 0.1, 0, 0, 0},              Case{10, 1.1, nan, 0, 0, 0},
       }) {
    for (const char* t : {"Ip", "Isr", "Ist"}) {
      const double expect = c.nodeLd == 0 ? 0.0 : Cell(t, c.nodeLd, c.nodeM, c.nodeN);
      const double got = t[2] == 0 ? GetMindlinIp_JGJ94(c.ld, c.m, c.n)
                         : t[2] == 'r' ? GetMindlinIsr_JGJ94(c.ld, c.m, c.n)
                                       : LookupMindlinIst(c.ld, c.m, c.n);
      EXPECT_EQ(got, expect) << t << " " << c.ld << " " << c.m << " " << c.n;
    }
  }
  // Inside the pile above its tip the tables hold 0; just outside they do not.
  for (double n : {0.0, 0.03, 0.04}) {
    EXPECT_EQ(GetMindlinIp_JGJ94(10, 0.8, n), 0.0) << n;
    EXPECT_EQ(GetMindlinIsr_JGJ94(10, 0.8, n), 0.0) << n;
    EXPECT_EQ(LookupMindlinIst(10, 0.8, n), 0.0) << n;
  }
  EXPECT_DOUBLE_EQ(LookupMindlinIst(30, 0.8, 0.02), -0.536);
  EXPECT_DOUBLE_EQ(LookupMindlinIst(100, 1.6, 0.6), 0.161);
}

// Q 1000 kN, l 10 m, d 1 m, all load at the tip, 15 m below the pile top on its axis:
// σz = 1000 × Ip(10, 1.5, 0) / 10² = 1000 × 0.866 / 100 = 8.66 kPa.
TEST(MindlinStress, TipLoadOnTheAxisByTableAndByIntegration) {
  EXPECT_DOUBLE_EQ(Cell("Ip", 10, 1.5, 0), 0.866);
  for (bool exact : {false, true}) {
    EXPECT_NEAR(CalcuMindlinStress(1000, 1.0, 0.0, 0.35, 10, 0.5, 0.5, 15, 0, ExactOption(exact)), 8.66, exact ? 0.005 : 1e-12) << exact;
  }
}

// Integration against the published cells (accurate integration of the same solution) where the
// coarse rule is adequate: away from the tip to 0.5 %.
TEST(MindlinStress, IntegrationMeetsAppendixFAwayFromTheTip) {
  struct Case {
    double m, n;
  };
  const double l = 10, r = 0.5;  // l/d 10
  for (const Case& c : {Case{1.5, 0}, Case{1.1, 0.2}, Case{1.2, 0.3}, Case{1.6, 0.1}, Case{1.3, 0.6}}) {
    const double rho = std::fmax(c.n * l, 0.002 * l), z = c.m * l;
    EXPECT_NEAR(IntegrateMindlinIp(rho, z, l, r, 0.35), Cell("Ip", 10, c.m, c.n), 0.005 * Cell("Ip", 10, c.m, c.n) + 0.001)
        << c.m << " " << c.n;
    EXPECT_NEAR(IntegrateMindlinIsr(rho, z, l, r, 0.35), Cell("Isr", 10, c.m, c.n), 0.005 * Cell("Isr", 10, c.m, c.n) + 0.001)
        << c.m << " " << c.n;
    EXPECT_NEAR(IntegrateMindlinIst(rho, z, l, r, 0.35), Cell("Ist", 10, c.m, c.n), 0.005 * Cell("Ist", 10, c.m, c.n) + 0.001)
        << c.m << " " << c.n;
  }
  // Beside the shaft, above the tip (shaft factors only; Ip changes sign there).
  for (const Case& c : {Case{0.5, 0.3}, Case{0.8, 0.2}, Case{0.9, 0.6}}) {
    const double rho = c.n * l, z = c.m * l;
    EXPECT_NEAR(IntegrateMindlinIsr(rho, z, l, r, 0.35), Cell("Isr", 10, c.m, c.n), 0.005 * std::fabs(Cell("Isr", 10, c.m, c.n)) + 0.001);
    EXPECT_NEAR(IntegrateMindlinIst(rho, z, l, r, 0.35), Cell("Ist", 10, c.m, c.n), 0.005 * std::fabs(Cell("Ist", 10, c.m, c.n)) + 0.001);
  }
  // The closed form of Ist holds for ν = 0.35 only.
  EXPECT_EQ(CalcuMindlinIstFormula(1.0, 15, 10, 0.3), 0.0);
  EXPECT_NE(CalcuMindlinIstFormula(1.0, 15, 10, 0.35), 0.0);
}

// Shares weight the three factors: tip radius 0.75 m (l/d 6.7 → row 10), shaft radius 0.25 m (l/d 20).
TEST(MindlinStress, SharesWeightTheThreeTables) {
  const double Q = 2000, l = 10;
  struct Case {
    double alpha, beta, m, n;
  };
  for (const Case& c : {Case{0.2, 0.5, 1.1, 0.1}, Case{1.0, 0.0, 1.2, 0.2}, Case{0.0, 1.0, 0.8, 0.3},
                        Case{0.0, 0.0, 1.04, 0.04}, Case{0.3, 0.3, 1.4, 0.6}}) {
    const double gamma = 1 - c.alpha - c.beta;
    const double expect = Q / (l * l) * (c.alpha * Cell("Ip", 10, c.m, c.n) + c.beta * Cell("Isr", 20, c.m, c.n) +
                                         gamma * Cell("Ist", 20, c.m, c.n));
    EXPECT_NEAR(CalcuMindlinStress(Q, c.alpha, c.beta, 0.35, l, 0.25, 0.75, c.m * l, c.n * l, false), expect, 1e-9)
        << c.alpha << " " << c.beta << " " << c.m << " " << c.n;
  }
  // Beyond 0.6·l sideways no stress.
  EXPECT_EQ(CalcuMindlinStress(Q, 0.2, 0.5, 0.35, l, 0.25, 0.75, 12.0, 6.5, false), 0.0);
  EXPECT_EQ(CalcuMindlinStress(Q, 0.2, 0.5, 0.35, l, 0.25, 0.75, 20.0, 6.5, false), 0.0);
}

// Below 1.6·l the tables end; the stress goes on (l/d 10 on the axis: Ip 0.619 at 1.6 from the
// table, about 0.467 at 1.7) and falls off smoothly, in table mode as in integration mode.
TEST(MindlinStress, BelowTheTablesTheStressGoesOn) {
  const double Q = 1000, l = 10;
  const double at16 = CalcuMindlinStress(Q, 1.0, 0.0, 0.35, l, 0.5, 0.5, 16.0, 0, false);
  EXPECT_NEAR(at16, Q * 0.619 / 100, 1e-12);
  const double below = CalcuMindlinStress(Q, 1.0, 0.0, 0.35, l, 0.5, 0.5, 16.02, 0, false);
  EXPECT_NEAR(below, at16, 0.01 * at16);
  EXPECT_NEAR(CalcuMindlinStress(Q, 1.0, 0.0, 0.35, l, 0.5, 0.5, 17.0, 0, false), Q * 0.467 / 100, 0.002 * Q / 100);
  // Shaft shares likewise meet their tables at 1.6·l (n 0.2).
  for (double beta : {1.0, 0.0}) {
    const double table = CalcuMindlinStress(Q, 0.0, beta, 0.35, l, 0.5, 0.5, 16.0, 2.0, false);
    const double past = CalcuMindlinStress(Q, 0.0, beta, 0.35, l, 0.5, 0.5, 16.02, 2.0, false);
    EXPECT_GT(table, 0.0);
    EXPECT_NEAR(past, table, 0.01 * table) << beta;
  }
  // Deeper, the stress decreases.
  double last = below;
  for (double z : {18.0, 20.0, 25.0, 30.0}) {
    const double s = CalcuMindlinStress(Q, 1.0, 0.0, 0.35, l, 0.5, 0.5, z, 1.0, false);
    EXPECT_GT(s, 0.0) << z;
    EXPECT_LT(s, last) << z;
    last = s;
  }
}

}  // namespace
