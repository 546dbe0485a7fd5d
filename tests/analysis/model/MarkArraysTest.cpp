/*
 * Checks the per-pile mark array through allocation, reuse, growth and release, then the filters
 * that choose which load cases or combinations a view lists. The filter tests share a fixture of
 * fifteen cases and two combinations. They vary combination terms, load-kind flags or drawer
 * state, call the filter and compare what the list then holds.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include "drawing/CZiziRedave.h"
#include "members/pile/CPile.h"
#include "model/MarkArrays.h"
#include "ModelFixture.h"

TEST(MarkArrays, InitAllocatesOnceAndZeroes) {
  MainModelScope s;
  // With no piles the call returns 0 and allocates nothing, and clearing must tolerate the null
  // array.
  EXPECT_EQ(InitPileMarks(), 0);
  EXPECT_EQ(g_pPileMarks, nullptr);
  ClearPileMarks();
  EXPECT_EQ(g_pPileMarks, nullptr);

  for (int i = 0; i < 5; ++i) s.M().m_aPile.Add(new CPile());
  ASSERT_EQ(InitPileMarks(), 1);
  int* first = g_pPileMarks;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(g_pPileMarks[i], 0);
  // Dirty two entries so that the next call has to clear them while keeping the same block.
  g_pPileMarks[2] = 1;
  g_pPileMarks[4] = 1;
  EXPECT_EQ(InitPileMarks(), 1);
  EXPECT_EQ(g_pPileMarks, first);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(g_pPileMarks[i], 0);
  // More piles than the array was made for: a larger array, every entry cleared.
  for (int i = 0; i < 995; ++i) s.M().m_aPile.Add(new CPile());
  ASSERT_EQ(InitPileMarks(), 1);
  // The allocator may round a block up, so its usable size is only bounded from below: 5 + 995 =
  // 1000 entries.
  EXPECT_GE(malloc_usable_size(g_pPileMarks), 1000 * sizeof(int));
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(g_pPileMarks[i], 0) << i;
  FreeMarkArrays();
  EXPECT_EQ(g_pPileMarks, nullptr);
}

namespace {

// Keeps list order, so comparisons with it check the order of the cases too.
std::vector<int> Types(const CResultArray& list) {
  std::vector<int> v;
  for (const CResult* r : list) v.push_back(r->nType);
  return v;
}

class ViewCases : public ::testing::Test {
 protected:
  void SetUp() override {
    AddCases(s.M(), {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 201});
    AddComb(s.M(), 1, {1.2, 1.4});
    AddComb(s.M(), 2, {1.0, 1.0});
    s.M().AddCombResults();
    drawer.nCurResult = 0;
    drawer.nCurResultKind = 0;
    g_pDrawer = &decoy;  // the session's drawer is not the one asked
    decoy.printer->nDrawKind = 202;
  }
  void TearDown() override {
    list.RemoveAll();
    // The decoy is a fixture member; resetting the global keeps it from dangling after the test.
    g_pDrawer = nullptr;
  }
  MainModelScope s;
  CZiziRedave drawer, decoy;
  CResultArray list;
};

}  // namespace

TEST_F(ViewCases, CombinationKindsIgnoreTheDrawer) {
  GetViewLoadCases(s.M(), nullptr, list, 2);
  ASSERT_EQ(list.GetSize(), 1);
  EXPECT_EQ(list[0]->nSet, 1);
  EXPECT_EQ(list[0]->nNumber, 1);
}

TEST_F(ViewCases, LoadChoiceAndPlanTermsFilterTheCases) {
  // Fifteen cases less 109, 110 and 114, and less 103, 104 and 201, leave nine.
  s.M().m_pCalPara->nLoadKindFlags = 0x1 | 0x2 | 0x8 | 0x10;  // wind and crane loads not chosen
  GetViewLoadCases(s.M(), &drawer, list, 0);
  // No plan-load term in the first combination: 109, 110 and 114 go; wind and crane by the choice.
  EXPECT_EQ(Types(list), (std::vector<int>{101, 102, 105, 106, 107, 108, 111, 112, 113}));

  // Coefficient and type are parallel arrays, so both grow to index 8. This one plan term turns
  // the choice round: 109, 110 and 114 enter, while 101, 102, 105 to 108 and 113 leave.
  s.M().m_aLoadComb[0]->arrCoff.SetAtGrow(8, 1.0);
  s.M().m_aLoadComb[0]->arrLoadType.SetAtGrow(8, 109);
  GetViewLoadCases(s.M(), &drawer, list, 0);
  EXPECT_EQ(Types(list), (std::vector<int>{109, 110, 111, 112, 114}));

  drawer.printer->nDrawKind = 202;
  GetViewLoadCases(s.M(), &drawer, list, 5);
  EXPECT_EQ(Types(list), (std::vector<int>{101, 102, 109, 110}));
}

TEST_F(ViewCases, UnknownDrawerResultKeepsAllCases) {
  // Index 40 lies beyond the two combinations, so neither can narrow the list.
  drawer.nCurResult = 40;
  GetViewLoadCases(s.M(), &drawer, list, 0);
  EXPECT_EQ(list.GetSize(), 15);
}

TEST_F(ViewCases, KindZeroWithoutCombinationsShowsNoPlanTerms) {
  s.M().m_aLoadComb.DeepRemoveAll();
  s.M().m_pCalPara->nLoadKindFlags = 0xFF;  // every load kind chosen
  GetViewLoadCases(s.M(), &drawer, list, 0);
  EXPECT_EQ(list.GetSize(), 12);
  for (const CResult* r : list) EXPECT_TRUE(r->nType != 109 && r->nType != 110 && r->nType != 114);
}

TEST_F(ViewCases, CasesExceptTheBuoyancyTypes) {
  CIntArray types;
  types.Add(111);
  types.Add(112);
  // Takes no drawer: the given types alone decide, 15 - 2 = 13.
  GetLoadCasesExcept(s.M(), list, types);
  EXPECT_EQ(list.GetSize(), 13);
  for (const CResult* r : list) EXPECT_TRUE(r->nType != 111 && r->nType != 112);
}
