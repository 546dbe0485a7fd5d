// Governing rows of the shear tables of the design-result database, from hand-made section records.
#include <gtest/gtest.h>

#include <cmath>

#include "members/dais/CDais.h"
#include "members/duji/CDujiResult.h"
#include "geometry/gePoint2d.h"
#include "resultdb/JcSQLiteSections.h"

namespace {

// A 3000 × 2600 base under a 500 × 500 column, h0 690 (depth 750 less the bar level 60).
jcdb::DujiShearGeometry Footing(double bx, double by, double distX) {
  jcdb::DujiShearGeometry g;
  g.bx = bx;
  g.by = by;
  g.bcx = g.bcy = 500.0;
  g.h0 = 690.0;
  // The x distance is handed in and not derived from bx, so a case can move the section towards
  // the edge without changing the base; the y distance follows from by: (2600 − 500) / 2 = 1050,
  // beyond h0 690.
  g.dist[0] = g.dist[1] = distX;
  g.dist[2] = g.dist[3] = (by - 500.0) / 2;
  return g;
}

DujiShearRec Rec(int step, int side, int comb, float ratio, float dist, float h0 = 690.0f) {
  // The force carries the combination number, 302 for combination 2, so a test that reads it back
  // knows which record was taken.
  return DujiShearRec{step, side, comb, 300.0f + comb, 1.5e6f, h0, dist, ratio};
}

TEST(ResultDbShearRows, FootingNotesByWidthSquareAndRecords) {
  // The two records share the ratio 1.3 and differ in their distance alone: 1000 lies beyond h0
  // 690, 600 within it.
  const DujiShearRec far[] = {Rec(1, 0, 2, 1.3f, 1000.0f)};
  const DujiShearRec nearEdge[] = {Rec(1, 0, 2, 1.3f, 600.0f)};
  struct Case {
    jcdb::DujiShearGeometry g;
    const DujiShearRec* recs;
    int count, squareCut, notes;
  };
  jcdb::DujiShearGeometry beamKind = Footing(3000, 2600, 1250);
  // The geometry is that of the first case, so the change of Notes from 1 to 3 comes from the kind
  // alone.
  beamKind.kind = 9;
  const Case cases[] = {
      {Footing(3000, 2600, 1250), far, 1, 1, 1},       // 3000 > 2·690 + 500 both ways, clear of the edge
      {Footing(3000, 2600, 1250), nearEdge, 1, 1, 3},  // a section within h0 of the edge is checked
      {beamKind, far, 1, 1, 3},                        // beam kinds are never "not required"
      {Footing(1800, 1800, 650), far, 1, 0, 0},        // square, nSquareCut 0
      {Footing(1800, 1800, 650), far, 1, 1, 3},        // square, nSquareCut 1: checked
      {Footing(1800, 1600, 650), nullptr, 0, 1, 2},    // no records
  };
  for (const Case& c : cases) {
    const jcdb::DujiShearRow r = jcdb::DujiShearRowOf(c.g, c.recs, c.count, c.squareCut, 1.43);
    // The pointer difference prints the index of the case in the table when an expectation fails.
    EXPECT_EQ(r.notes, c.notes) << &c - cases;
    EXPECT_EQ(r.sResult, c.squareCut == 0 ? L"TRUE" : L"FALSE");
    // Notes up to 2 mean that no section governs: the ratio is the filler 50, and the strength and
    // section count stay 0. The verdict still reads "TRUE" for Notes 0 and 2.
    if (c.notes <= 2) {
      EXPECT_EQ(r.direct, L"NULL");
      EXPECT_EQ(r.ratio, 50.0);
      // Not required is no verdict, as the books' "不需验算".
      EXPECT_EQ(r.rsResult, c.notes == 1 ? L"" : L"TRUE") << &c - cases;
      EXPECT_EQ(r.iSec, 0);
      EXPECT_EQ(r.ft, 0.0);
    } else {
      // The record holds its ratio in single precision, and 1.3f is not the double 1.3, so this
      // compares as float; ft is handed through as a double and must match exactly.
      EXPECT_FLOAT_EQ(r.ratio, 1.3f);
      EXPECT_EQ(r.ft, 1.43);
    }
  }
}

TEST(ResultDbShearRows, FootingSideTextsAtExactlyH0) {
  jcdb::DujiShearGeometry g = Footing(1880, 2600, 690.0);
  // The distances are ordered x+, x-, y+, y-. One equal to h0 counts as within it, one 0.1 more
  // does not; both y distances are 1050.
  g.dist[1] = 690.1;
  const jcdb::DujiShearRow r = jcdb::DujiShearRowOf(g, nullptr, 0, 1, 1.43);
  EXPECT_EQ(r.xResult, L"Dist[x+]<=h0,Dist[x-]>h0");
  EXPECT_EQ(r.yResult, L"Dist[y+]>h0,Dist[y-]>h0");
}

TEST(ResultDbShearRows, FootingScanCountsTakeoversAndTheFirstEqualRatioGoverns) {
  // Ratios 2.0, 1.2, 1.2, 0.9949: three takeovers; the 1.2 tie keeps step 2.
  const DujiShearRec recs[] = {Rec(3, 0, 1, 2.0f, 100, 1250.0f), Rec(2, 1, 2, 1.2f, 100, 1250.0f),
                               Rec(1, 2, 3, 1.2f, 100, 700.0f), Rec(-1, 3, 4, 0.9949f, 100, 2500.0f)};
  // The count 3 keeps the fourth record out of the scan although the array holds it. First 2.0 and
  // then 1.2 take over, which makes iSec 2; the second 1.2 is not smaller and changes nothing, so
  // side 1 ("x-") and force 302 stay.
  jcdb::DujiShearRow r = jcdb::DujiShearRowOf(Footing(1800, 1600, 100), recs, 3, 1, 1.43);
  EXPECT_EQ(r.iSec, 2);
  EXPECT_EQ(r.step, 2);
  EXPECT_EQ(r.direct, L"x-");
  EXPECT_EQ(r.comb, 2);
  EXPECT_FLOAT_EQ(r.vs, 302.0f);
  EXPECT_NEAR(r.betaHs, std::pow(800.0 / 1250.0, 0.25), 1e-12);  // 0.8944
  EXPECT_EQ(r.rsResult, L"TRUE");
  EXPECT_EQ(r.notes, 3);
  // The fourth record at the column edge (step -1) names its axis only; h0 beyond 2000 gives 0.7953.
  r = jcdb::DujiShearRowOf(Footing(1800, 1600, 100), recs, 4, 1, 1.43);
  EXPECT_EQ(r.iSec, 3);
  EXPECT_EQ(r.step, -1);
  EXPECT_EQ(r.direct, L"y");
  // The depth is capped at 2000: (800 / 2000)^0.25 = 0.7953, where the record's own 2500 would
  // give 0.7521.
  EXPECT_NEAR(r.betaHs, 0.7952707288, 1e-10);
  EXPECT_EQ(r.rsResult, L"FALSE");
  EXPECT_EQ(r.notes, 4);
}

// A section without shear across it (VEd1 0, the ratio left at 50) is the books' "not required": governing, it
// writes no verdict and Notes 1 under every edition; a checked section beside it governs by its ratio.
TEST(ResultDbShearRows, FootingSectionWithoutShearIsNotRequired) {
  jcdb::DujiShearGeometry beamKind = Footing(3000, 2600, 100);
  // Kind 9 rules out the "not required" of a wide base, so Notes 1 can come here from the records
  // without shear alone.
  beamKind.kind = 9;
  const DujiShearRec none = {1, 2, 0, 0.0f, 1.5e6f, 690.0f, 100.0f, 50.0f};
  const DujiShearRec zero[] = {none, none};
  const DujiShearRec mixed[] = {none, Rec(1, 0, 2, 1.3f, 100.0f)};
  const struct Case {
    const DujiShearRec* recs;
    int edition, notes;
    double ratio;
    const wchar_t* verdict;
  } cases[] = {{zero, 2, 1, 50.0, L""}, {zero, 1, 1, 50.0, L""}, {zero, 0, 1, 50.0, L""}, {mixed, 2, 3, 1.3, L"TRUE"}};
  for (const Case& c : cases) {
    const jcdb::DujiShearRow r = jcdb::DujiShearRowOf(beamKind, c.recs, 2, 1, 1.43, c.edition);
    EXPECT_EQ(r.notes, c.notes) << &c - cases;
    EXPECT_NEAR(r.ratio, c.ratio, 1e-6) << &c - cases;
    EXPECT_EQ(r.rsResult, c.verdict) << &c - cases;
  }
}

CDaisSect::SecQ Q(int comb, float v, float b0, float rs) {
  CDaisSect::SecQ q;
  q.comb = comb;
  q.V = v;
  q.b0 = b0;
  q.RS = rs;
  return q;
}

TEST(ResultDbShearRows, CapRowsSkipZeroWidthSectionsAndCheckAgainst0995) {
  // The smallest ratio, 0.3, belongs to a section of width 0 and is passed over, so 0.995 of
  // combination 3 governs. Widened to double, 0.995f is about 0.995000005, which is not below the
  // limit.
  const CDaisSect::SecQ mixed[] = {Q(1, 500, 2000, 1.4f), Q(2, 900, 0, 0.3f), Q(3, 700, 2000, 0.995f)};
  const CDaisSect::SecQ failing[] = {Q(5, 800, 1500, 0.9949f)};
  // With nothing but a zero-width section no check was made, so the verdict is empty; an empty
  // list, by contrast, gives "TRUE".
  const CDaisSect::SecQ zero[] = {Q(6, 800, 0, 0.5f)};
  struct Case {
    const CDaisSect::SecQ* recs;
    int count;
    bool single;
    int notes, comb;
    float ratio;
    const wchar_t* text;
  };
  const Case cases[] = {
      {mixed, 3, true, 0, 0, 50.0f, L"TRUE"},
      {nullptr, 0, false, 2, 0, 50.0f, L"TRUE"},
      {mixed, 3, false, 7, 3, 0.995f, L"TRUE"},
      {failing, 1, false, 6, 5, 0.9949f, L"FALSE"},
      {zero, 1, false, 1, 0, 50.0f, L""},
  };
  for (const Case& c : cases) {
    // The single flag outranks the records: the same three that give Notes 7 without it give Notes
    // 0, combination 0 and ratio 50 with it.
    const jcdb::DaisShearRow r = jcdb::DaisShearRowOf(c.recs, c.count, c.single);
    EXPECT_EQ(r.notes, c.notes) << &c - cases;
    EXPECT_EQ(r.comb, c.comb) << &c - cases;
    EXPECT_FLOAT_EQ(static_cast<float>(r.ratio), c.ratio) << &c - cases;
    EXPECT_EQ(r.sResult, c.text) << &c - cases;
  }
}

CDaisSect::SecTwoPile TwoPile(int comb, float asv, float ash, float rshMin) {
  CDaisSect::SecTwoPile t;
  t.combV = comb;
  t.b = 400.0f;
  t.V = 100.0f * comb;
  t.Vmax = 2000.0f;
  t.AsvCalc = asv;
  t.RsvMin = 0.0015f;
  t.AshCalc = ash;
  t.RshMin = rshMin;
  return t;
}

TEST(ResultDbShearRows, TwoPileRowTakesTheLargestStirrupAreaWithItsMinimum) {
  // One row object serves the successive calls, so a later call has to replace what an earlier one
  // left, such as ash going from −1 to 160.
  jcdb::TwoPileShearRow r;
  // s·b = 200 × 400 = 80,000 mm²: minimum 0.0015 × 80,000 = 120 mm².
  const CDaisSect::SecTwoPile plain[] = {TwoPile(1, 100, 0, 0), TwoPile(2, 300, 0, 0)};
  // The count 1 hands over the first record alone: its calculated 100 mm² is below the minimum
  // 120, so the minimum is stored and the ratio is 120 / 80,000 = 0.0015.
  ASSERT_TRUE(jcdb::TwoPileShearRowOf(plain, 1, 200.0, r));
  EXPECT_NEAR(r.asv, 120.0, 1e-3);
  EXPECT_NEAR(r.rsv, 0.0015, 1e-7);
  // With neither a calculated nor a minimum horizontal area, the area is stored as −1 and not 0,
  // while its ratio is 0.
  EXPECT_EQ(r.ash, -1.0);
  EXPECT_EQ(r.rsh, 0.0);
  EXPECT_EQ(r.notes, 0);
  ASSERT_TRUE(jcdb::TwoPileShearRowOf(plain, 2, 200.0, r));
  EXPECT_EQ(r.combV, 2);
  EXPECT_EQ(r.spacing, 200.0);
  EXPECT_NEAR(r.asv, 300.0, 1e-3);
  EXPECT_NEAR(r.rsv, 300.0 / 80000.0, 1e-7);
  // Horizontal bars at 0.002: Ash max(100, 160) = 160.
  const CDaisSect::SecTwoPile deep[] = {TwoPile(1, 99999, 100, 0.002f)};
  ASSERT_TRUE(jcdb::TwoPileShearRowOf(deep, 1, 200.0, r));
  // An area of 99999 is not turned into a ratio: 99999 / 80,000 would be 1.25, but the row holds
  // 999.99.
  EXPECT_EQ(r.rsv, 999.99);
  EXPECT_NEAR(r.ash, 160.0, 1e-3);
  EXPECT_NEAR(r.rsh, 0.002, 1e-7);
  EXPECT_EQ(r.notes, 1);
  const CDaisSect::SecTwoPile three[] = {TwoPile(1, 1, 0, 0), TwoPile(1, 1, 0, 0), TwoPile(1, 1, 0, 0)};
  // One or two records make a row; three or none return false, so a caller has to test the result
  // before using the row.
  EXPECT_FALSE(jcdb::TwoPileShearRowOf(three, 3, 200.0, r));
  EXPECT_FALSE(jcdb::TwoPileShearRowOf(three, 0, 200.0, r));
}

}  // namespace

namespace {

TEST(ResultDbGlobalRows, BalanceDividesByAtLeastOneKilonewton) {
  const struct {
    double f, r, dif, ratio;
  } cases[] = {
      {9000.0, 8910.0, -90.0, -1.0},  // -90 / 9000 × 100
      {0.5, 1.5, 1.0, 100.0},         // F below 1 kN divides by 1
      {-3.0, 0.0, 3.0, 300.0},
      {0.0, 0.0, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    // The difference is R − F, and the divisor is F with its sign, raised to at least 1: F = −3
    // gives 3 / 1 × 100 = 300, where its absolute value would give 100.
    const jcdb::BalanceRow b = jcdb::BalanceRowOf(c.f, c.r);
    EXPECT_DOUBLE_EQ(b.dif, c.dif) << c.f;
    EXPECT_NEAR(b.ratio, c.ratio, 1e-12) << c.f;
  }
}

TEST(ResultDbGlobalRows, CentroidRatioIsAreaTimesEccentricityOverATenthOfTheModulus) {
  // Resultant 600, 800 mm from the centroid: e = 1 m; W = 20 m³, A = 2 m² → 2 × 1 / 2 = 1.
  const jcdb::CenterRow c =
      jcdb::CenterRowOf(5000, 10, 20, gePoint2d(1600, 1800), gePoint2d(1000, 1000), 2.0e10, 2.0e6);
  // Lengths go in as millimetres and come out as metres: √(600² + 800²) = 1000 mm, 2.0e10 mm³ = 20
  // m³ and 2.0e6 mm² = 2 m². The divisor of the ratio is 0.1 × 20 = 2.
  EXPECT_NEAR(c.e, 1.0, 1e-12);
  EXPECT_NEAR(c.w, 20.0, 1e-12);
  EXPECT_NEAR(c.a, 2.0, 1e-12);
  EXPECT_NEAR(c.ratio, 1.0, 1e-12);
}

TEST(ResultDbGlobalRows, AntiFloatingRatioAndCheck) {
  const struct {
    int edition;
    double gk, nwk, pfk;
    bool piles;
    double ratio, factor;
    bool ok;
  } cases[] = {
      {0, 1000, 0.5, 0, false, -1.0, 1.05, true},    // buoyancy below 1 kN
      {0, 1.0, 1.0, 0, false, -1.0, 1.05, false},    // exactly 1 kN: not shown, still checked 1/1 < 1.05
      {0, 1050, 1000, 0, false, 1.05, 1.05, true},
      {0, 1049, 1000, 0, false, 1.049, 1.05, false},
      {0, 800, 1000, 300, true, 1.1, 1.05, true},    // (800 + 300) / 1000
      {0, 800, 1000, 300, false, 0.8, 1.05, false},  // the first pass leaves the piles out
      {0, 1070, 1000, 0, false, 1.07, 1.05, true},   // GB 50007 5.4.3: 1.07 >= 1.05
      {1, 1070, 1000, 0, false, 0.963, 1.0, false},  // EN 1997-1 UPL: 0.9 · 1070 = 963 < 1.0 · 1000
      {1, 1200, 1000, 0, false, 1.08, 1.0, true},    // 0.9 · 1200 = 1080
      {1, 800, 1000, 300, true, (720 + 300 / 1.4) / 1000, 1.0, false},  // 0.9 Gk + PFk/γs;t 1.4
      {2, 1200, 1000, 0, false, 1.2, 1.3, false},    // Fs 1.3
      {2, 1000, 1000, 300, true, 1.3, 1.3, true},
  };
  for (const auto& c : cases) {
    // Ratio and verdict are separate results: at exactly 1 kN the ratio is −1 and the check still
    // fails. Equality passes, as 1050 / 1000 = 1.05 shows. Edition 1 reduces the piles, (720 +
    // 214.3) / 1000 = 0.934 < 1.0; edition 2 counts them in full, (1000 + 300) / 1000 = 1.3.
    const jcdb::KangfuRow k = jcdb::KangfuRowOf(c.edition, c.gk, c.nwk, c.pfk, c.piles);
    EXPECT_NEAR(k.ratio, c.ratio, 1e-12) << c.edition << " " << c.gk << " " << c.nwk;
    EXPECT_EQ(k.factor, c.factor) << c.edition;
    EXPECT_EQ(k.ok, c.ok) << c.edition << " " << c.gk << " " << c.nwk;
  }
}

TEST(ResultDbGlobalRows, AntiFloatingRegionSelection) {
  // Areas are in mm², so 5e7 is 50 m². The first two cases differ in the number of regions alone;
  // at 500 m² kind 1 is taken while kinds 2 and 3 are not.
  const struct {
    double area;
    int kind;
    bool fsb;
    std::size_t total;
    bool taken;
  } cases[] = {
      {5e7, 1, false, 5, true},    // five regions or fewer: every one
      {5e7, 1, false, 6, false},   // under 100 m²
      {5e8, 1, false, 6, true},
      {5e8, 2, false, 6, false},   // a cap under 1000 m²
      {5e8, 3, false, 6, false},   // a footing
      {1e9, 3, false, 6, true},    // 1000 m² or more
      {5e7, 1, true, 6, true},     // waterproof-slab regions always
  };
  for (const auto& c : cases)
    EXPECT_EQ(jcdb::KangfuRegionTaken(c.area, c.kind, c.fsb, c.total), c.taken) << c.area << " " << c.kind;
}

}  // namespace

namespace {

TEST(ResultDbDrawingRows, CapBarStyleByLayoutClassAndTopBars) {
  CDaisSect plain, top, negative;
  // A tiny area in one direction is enough to count as top bars, and so is the negative one below:
  // what matters is that the area differs from zero.
  top.Asy_top = 0.00001f;
  negative.Asx_top = -1.0f;
  const struct {
    int layout;
    const CDaisSectBase* s;
    int style;
  } cases[] = {{1, &plain, 1}, {1, &top, 2}, {2, &plain, 5}, {3, &plain, 6}, {4, &plain, 3},
               {4, &negative, 4}, {0, &top, 0}, {1, nullptr, 1}};
  // Top bars turn style 1 into 2 for layout 1 and 3 into 4 for layout 4. Layout 0 stays 0 even
  // with them, and a null section is read as one without top bars.
  for (const auto& c : cases) EXPECT_EQ(jcdb::CapBarStyle(c.layout, c.s), c.style) << c.layout;
}

}  // namespace
