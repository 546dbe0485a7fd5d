// Governing standard combinations, importance factors, civil-defence presence and the stiffness ratio
// of the settlement iteration.
#include <initializer_list>

#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "fea/CFsbModel.h"
#include "model/StiffIterRatio.h"

namespace {

CFloatArray F(std::initializer_list<float> v) {
  CFloatArray a;
  for (float x : v) a.Add(x);
  return a;
}

// Cases: 0 dead (101), 1 live (102), 2 wind (103), 3 quake (105), 4 civil defence (108), 5 low water (111),
// 6 high water (112).
void AddAllCases(CBaseModel& m) { AddCases(m, {101, 102, 103, 105, 108, 111, 112}); }

TEST(CombLookups, StandardCombinationsLastOfEachKindWins) {
  struct Case {
    std::vector<std::vector<double>> combs;  // kind 2, coefficients per case
    int std, anti;
    bool found;
  };
  const Case cases[] = {
      {{{1, 0, 0, 0, 0, 0, 1}}, -1, 0, false},                             // dead + high water only
      {{{1, 1, 0, 0, 0, 0, 0}}, 0, 0, true},                               // anti-floating falls back
      {{{1, 1, 0, 0, 0, 0, 0}, {1, 0.5, 0, 0, 0, 1, 0}, {1, 0, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 0, 1}}, 1, 3, true},
      {{{1, 1, 0.6, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}}, -1, -1, false},  // wind term; dead alone
      {{{1, 1, 0, 0, 0, 0, 1}}, -1, 0, false},                             // 112 with live: anti-floating
  };
  for (const Case& c : cases) {
    MainModelScope s;
    AddAllCases(s.M());
    for (const auto& coffs : c.combs) {
      CLoadComb* comb = AddComb(s.M(), 2, {});
      for (size_t j = 0; j < coffs.size(); ++j) {
        comb->arrCoff.Add(coffs[j]);
        comb->arrLoadType.Add(s.M().m_aLoad[static_cast<INT_PTR>(j)]->nType);
      }
    }
    int std = 7, anti = 7;
    EXPECT_EQ(FindStdCombs(std, anti), c.found);
    EXPECT_EQ(std, c.std);
    EXPECT_EQ(anti, c.anti);
  }
}

TEST(CombLookups, ImportanceFactorOnlyForBasicCombinationsWithoutQuakeOrCivilDefence) {
  MainModelScope s;
  AddAllCases(s.M());
  s.M().m_pCalPara->Safety = 1.1f;
  AddComb(s.M(), 1, {1.3, 1.5, 0.9, 0, 0, 0, 0});  // 0 wind: Safety
  AddComb(s.M(), 1, {1.2, 0.6, 0, 1.3, 0, 0, 0});  // 1 quake
  AddComb(s.M(), 1, {1.2, 0, 0, 0, 1.0, 0, 0});    // 2 civil defence
  AddComb(s.M(), 2, {1, 1, 0, 0, 0, 0, 0});        // 3 standard
  s.M().m_aLoadComb.Add(nullptr);                  // 4 empty slot
  const double expect[] = {1.1f, 1.0, 1.0, 1.0, 1.0};
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(CurCombImportanceFactor(i, 0), expect[i]) << i;
  EXPECT_EQ(CurCombImportanceFactor(-1, 0), 1.0);
  EXPECT_EQ(CurCombImportanceFactor(5, 0), 1.0);
  EXPECT_TRUE(HasRenfangComb());  // combination 2
}

TEST(CombLookups, CivilDefenceOfTheWaterproofSlabCountsOnlyWhenSelected) {
  MainModelScope s;
  AddAllCases(s.M());
  AddComb(s.M(), 1, {1.3, 1.5, 0, 0, 0, 0, 0});
  EXPECT_FALSE(HasRenfangComb());
  CFsbModel fsb;
  CFsbModel* saved = g_pFsbModel;
  g_pFsbModel = &fsb;
  CLoadComb* c = new CLoadComb;
  c->nType = 1;
  c->arrCoff.Add(1.0);
  c->arrLoadType.Add(108);
  fsb.m_aLoadComb.Add(c);
  s.M().m_pCalPara->nLoadKindFlags = 0x2F;
  EXPECT_FALSE(HasRenfangComb());
  EXPECT_DOUBLE_EQ(CurCombImportanceFactor(0, 1), 1.0);  // the slab's combination has civil defence
  s.M().m_pCalPara->nLoadKindFlags = 0x10;
  EXPECT_TRUE(HasRenfangComb());
  g_pFsbModel = saved;
}

TEST(StiffIterRatio, HandCases) {
  struct Case {
    std::initializer_list<float> c, b, a;
    double expect;
    const char* why;
  };
  const Case cases[] = {
      {{8, 8}, {12, 10}, {5000, 9000}, 1.0, "two steps"},
      {{8, 8, 8}, {12, 10, 9}, {5000, 5050, 5080}, 19.0 / 16.5, "stiffness steady, moved more"},
      {{8, 8, 8}, {4, 4, 4}, {5000, 5050, 5080}, 8.0 / 16.5, "stiffness steady, moved less"},
      {{8, 8, 8}, {30, 30, 30}, {5000, 5050, 5080}, 1.3, "capped at 1.3"},
      {{8, 8, 8}, {7, 7, 7}, {5000, 5050, 5080}, 0.7, "capped at 0.7"},
      // Fit on C (S_CC 200 > S_BB 128): s = 100, k = 0, t = (20 + 28)/2 → 2400 / 3000.
      {{10, 20, 30}, {12, 20, 28}, {1000, 2000, 3000}, 0.8, "fit on settlement"},
      // The first step differs most and is left out of the fit: same 0.8.
      {{5, 10, 20, 30}, {50, 12, 20, 28}, {9999, 1000, 2000, 3000}, 0.8, "three best steps"},
      // Fit on B (S_BB = S_CC): s = −100, k = 4100, t = 25 → 1600 / 1000.
      {{10, 20, 30}, {11, 21, 31}, {3000, 2000, 1000}, 1.6, "fit on displacement, softer"},
      // Same fit with rising stiffness: 2400 / 3000 = 0.8 while moving more → 1.2.
      {{10, 20, 30}, {11, 21, 31}, {1000, 2000, 3000}, 1.2, "too soft but ratio below 1"},
      // s = −100, k = 4000, t = 24 → 1.6 while moving less → 0.6.
      {{10, 20, 30}, {12, 20, 28}, {3000, 2000, 1000}, 0.6, "too stiff but ratio above 1"},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(CalcuStiffIterRatio(F(c.c), F(c.b), F(c.a), 1.0), c.expect, 1e-5) << c.why;
}

TEST(StiffIterRatio, IdenticalStepsGiveAFiniteRatio) {
  const double r = CalcuStiffIterRatio(F({10, 10, 10}), F({10, 10, 10}), F({1000, 2000, 3000}), 1.0);
  EXPECT_NEAR(r, 2.0 / 3.0, 1e-6);  // no slope: mean stiffness 2000 / last 3000
}

}  // namespace
