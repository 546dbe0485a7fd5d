// Material strengths by grade and the strength factors (GB 50010-2010, GB 50011-2010, GB 50038-2005).
#include <gtest/gtest.h>

#include "CodeTableCsv.h"
#include "codes/MaterialStrength.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

namespace {

// Makes its own model the global current one for the length of a test, so code that goes through
// g_pCurModel and code given Para() see the same parameters. GoogleTest builds a new fixture
// object per test, so rows edited in one test do not reach the next.
class MaterialStrength : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = g_pCurModel;
    g_pCurModel = &m_model;
  }
  void TearDown() override {
    // TearDown runs before the fixture's members are destroyed, so the global pointer is off
    // m_model by the time that model goes away.
    g_pCurModel = m_saved;
    FreeCombKindLists();
  }
  CCalPara& Para() { return *m_model.m_pCalPara; }

 private:
  CBaseModel m_model;
  CBaseModel* m_saved = nullptr;
};

TEST_F(MaterialStrength, RebarStrengthsComeFromTheParameterRows) {
  // Defaults: GB 50010-2010 Table 4.2.3 design strengths for indexes 1 to 8 (HPB235 of the 2002
  // edition: 210); characteristic strengths for all 14.
  struct Case {
    int grade;
    float fy, fyk;
  };
  // Indexes 0, 15 and -3 lie outside 1 to 14 and must fall back to the values of index 1, 210 and
  // 235. From index 9 on the design value equals the characteristic one.
  for (const Case& c : {Case{1, 210, 235}, Case{2, 270, 300}, Case{3, 300, 335}, Case{4, 360, 400}, Case{5, 435, 500},
                        Case{6, 360, 400}, Case{9, 400, 400}, Case{10, 500, 500}, Case{11, 600, 600}, Case{12, 280, 280},
                        Case{13, 420, 420}, Case{14, 520, 520}, Case{0, 210, 235}, Case{15, 210, 235}, Case{-3, 210, 235}}) {
    float a = -1, fy = 0, fyc = 0, b = -1;
    GetRebarFy_GB(&Para(), &c.grade, &a, &fy, &fyc, &b);
    EXPECT_FLOAT_EQ(fy, c.fy) << c.grade;
    EXPECT_FLOAT_EQ(fyc, c.fy) << c.grade;
    EXPECT_FLOAT_EQ(GetRebarDesignFy(&Para(), c.grade), c.fy) << c.grade;
    float t = 0, k = 0;
    EXPECT_FLOAT_EQ(GetRebarFyk(&Para(), c.grade, &t, &k), c.fyk) << c.grade;
    EXPECT_FLOAT_EQ(t, c.fyk);
    EXPECT_FLOAT_EQ(k, c.fyk);
  }
  // Index 5 (HRB500) takes its "SteelStrength" row even though the library is asked first; the
  // library's second and third outputs come back unchanged (fy' 435, Es 2.0e5).
  Para().ReadCalParaRow(L"dKL_4", L"410", L"SteelStrength");
  // Row names count from 0, so index 5 reads dKL_4 and dKY_4. The first ends up in fy (410), the
  // second in fyc (400).
  Para().ReadCalParaRow(L"dKY_4", L"400", L"SteelStrength");
  const int five = 5;
  float a = 0, fy = 0, fyc = 0, b = 0;
  GetRebarFy_GB(&Para(), &five, &a, &fy, &fyc, &b);
  EXPECT_FLOAT_EQ(fy, 410);
  EXPECT_FLOAT_EQ(fyc, 400);
  EXPECT_FLOAT_EQ(a, 435);
  EXPECT_FLOAT_EQ(b, 2.0e5f);
  // Index 10 (B500) takes "SteelStrength_k".
  Para().ReadCalParaRow(L"dKL_9", L"480", L"SteelStrength_k");
  const int ten = 10;
  // Null is accepted for the two outputs not wanted here. Only dKL_9 was edited, so fyc keeps its
  // default of 500.
  GetRebarFy_GB(&Para(), &ten, nullptr, &fy, &fyc, nullptr);
  EXPECT_FLOAT_EQ(fy, 480);
  EXPECT_FLOAT_EQ(fyc, 500);
  float t = 0, k = 0;
  // After the edit the return value stays at 500 while t follows the edited row, so the two are
  // not interchangeable.
  EXPECT_FLOAT_EQ(GetRebarFyk(&Para(), 10, &t, &k), 500);
  EXPECT_FLOAT_EQ(t, 480);
  // The defaults themselves.
  EXPECT_FLOAT_EQ(GetDefaultRebarFy(4), 360);
  EXPECT_FLOAT_EQ(GetDefaultRebarFy(99), 210);
  GetDefaultRebarFyk(12, &t, &k);
  EXPECT_FLOAT_EQ(t, 280);
  EXPECT_FLOAT_EQ(k, 280);
}

TEST_F(MaterialStrength, ConcreteStrengthsOfGB50010) {
  const auto rows = ReadCodeTable("gb50010_2010_concrete_strengths.csv");
  // An empty table would let the loop below run zero times and the test pass without a check.
  ASSERT_FALSE(rows.empty());
  for (const auto& r : rows) {
    // The grade may be written C30 or 30. The offset skips a leading C, on which atoi would stop
    // and return 0.
    const int grade = std::atoi(r[0].c_str() + (r[0][0] == 'C' ? 1 : 0));
    EXPECT_NEAR(GetConcreteFc(grade), Num(r[3]), 1e-4) << r[0];
    EXPECT_NEAR(GetConcreteFt(grade), Num(r[4]), 1e-4) << r[0];
  }
}

TEST_F(MaterialStrength, BetaFactorsOfGB50010) {
  struct Case {
    double arg, value;
  };
  // Linear between C50 and C80 and held outside them: 65 is half way, so 1.0 - 0.2 × 15 / 30 =
  // 0.9.
  for (const Case& c : {Case{49, 1.0}, Case{50, 1.0}, Case{65, 0.9}, Case{80, 0.8}, Case{81, 0.8}})
    EXPECT_NEAR(CalcuBetaC_GB50010(static_cast<int>(c.arg)), c.value, 1e-12) << c.arg;
  // The same shape between depths 800 and 2000: 1400 is half way from 1.0 to 0.9, hence 0.95.
  for (const Case& c : {Case{800, 1.0}, Case{1400, 0.95}, Case{2000, 0.9}, Case{2500, 0.9}, Case{500, 1.0}})
    EXPECT_NEAR(CalcuBetaHp_GB50010(c.arg), c.value, 1e-12) << c.arg;
}

TEST_F(MaterialStrength, StrengthAdjustmentByCombination) {
  // Combination 3 seismic, 5 civil defence (main model), 7 civil defence of the waterproof slab, 9 plain.
  CCombKindLists lists;
  lists.BasicSeismicCombs.Add(3);
  lists.BasicRenfangCombs.Add(5);
  lists.FsbBasicRenfangCombs.Add(7);
  struct Case {
    int comb, kind, bySteel, grade, fsb;
    double factor;
  };
  // Seismic rows expect a reciprocal chosen by kind, with 1.0 for kind 4. Civil defence rows go by
  // material grade, and for concrete kind 1 takes 0.8 of the value: 1.5 × 0.8 = 1.2 and 1.4 × 0.8
  // = 1.12, while steel index 4 keeps 1.2. The last argument selects the list: combination 7
  // counts only with fsb 1 and combination 5 only with fsb 0. With fsb 1 the seismic combination 3
  // gives 1.0 as well.
  for (const Case& c : {
           Case{3, 0, 0, 30, 0, 1 / 0.75},     Case{3, 1, 0, 30, 0, 1 / 0.85},     Case{3, 2, 1, 3, 0, 1 / 0.85},
           Case{3, 4, 0, 30, 0, 1.0},          Case{5, 2, 0, 55, 0, 1.5},          Case{5, 2, 0, 60, 0, 1.4},
           Case{5, 1, 0, 55, 0, 1.2},          Case{5, 1, 0, 60, 0, 1.12},         Case{5, 0, 1, 1, 0, 1.5},
           Case{5, 0, 1, 2, 0, 1.5},           Case{5, 0, 1, 3, 0, 1.35},          Case{5, 0, 1, 4, 0, 1.2},
           Case{5, 0, 1, 5, 0, 1.1},           Case{5, 0, 1, 7, 0, 1.07},          Case{5, 0, 1, 8, 0, 1.07},
           Case{5, 1, 1, 4, 0, 1.2},           Case{9, 0, 0, 30, 0, 1.0},          Case{7, 0, 0, 30, 0, 1.0},
           Case{7, 0, 0, 30, 1, 1.5},          Case{5, 0, 0, 30, 1, 1.0},          Case{3, 0, 0, 30, 1, 1.0},
       })
    EXPECT_DOUBLE_EQ(GetStrengthAdjustFactor(lists, c.comb, c.kind, c.bySteel, c.grade, c.fsb), c.factor)
        << c.comb << " " << c.kind << " " << c.bySteel << " " << c.grade << " " << c.fsb;
}

}  // namespace
