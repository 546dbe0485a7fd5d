// Slab sections (larger of two slots, governing moment under key 3) and column-pier bars.
#include <gtest/gtest.h>

#include <cmath>

#include "results/JCColumnPierResult.h"
#include "results/JCSlabSect.h"

namespace {

void ExpectFresh(const JCSlabSect& s) {
  EXPECT_EQ(s.GetAsu(), 0.0f);
  EXPECT_EQ(s.GetAsd(), 0.0f);
  EXPECT_EQ(s.GetRsu(), 0.0f);
  EXPECT_EQ(s.GetRsd(), 0.0f);
  EXPECT_EQ(s.GetM_up(), 0.0f);
  EXPECT_EQ(s.GetM_dn(), 0.0f);
  EXPECT_EQ(s.m_fFactorUp, 1.0f);
  EXPECT_EQ(s.m_nIndexDn, -1);
}

}  // namespace

TEST(JCSlabSect, LargerSlotAndGoverningMoment) {
  JCSlabSect s;
  ExpectFresh(s);
  s.m_fAsu1 = 3.5f;
  s.m_fAsu2 = 2.0f;
  s.m_fAsd1 = 1.0f;
  s.m_fAsd2 = 4.0f;
  s.m_fRsu1 = NAN;  // a NaN pair gives the second value
  s.m_fRsu2 = 0.2f;
  s.m_fRsd1 = 0.3f;
  s.m_fRsd2 = NAN;
  s.m_mapMdn.SetAt(3, 12.0f);
  s.m_mapMdn.SetAt(1, 7.0f);
  s.m_mapMup.SetAt(1, 9.0f);
  EXPECT_EQ(s.GetAsu(), 3.5f);
  EXPECT_EQ(s.GetAsd(), 4.0f);
  EXPECT_EQ(s.GetRsu(), 0.2f);
  EXPECT_TRUE(std::isnan(s.GetRsd()));
  EXPECT_EQ(s.GetM_dn(), 12.0f);
  EXPECT_EQ(s.GetM_up(), 0.0f);  // key 3 absent

  JCSlabSect copy(s);
  s.m_mapMdn.SetAt(3, 1.0f);
  EXPECT_EQ(copy.GetM_dn(), 12.0f);  // own map
  EXPECT_EQ(copy.GetAsu(), 3.5f);

  s.Initialize();
  ExpectFresh(s);
  EXPECT_EQ(s.m_mapMdn.GetCount(), 0);
  EXPECT_EQ(s.m_mapMdn.GetHashTableSize(), 17u);
}

TEST(JCColumnPierResult, CopyHasItsOwnBlock) {
  JCColumnPierResult r;
  EXPECT_TRUE(r.Bars().bar1.IsEmpty());
  EXPECT_EQ(r.Bars().n1, 0);
  r.Bars().bar1.CreateFromString(L"C16@150");
  r.Bars().n2 = 3;
  JCColumnPierResult c(r);
  JCColumnPierResult t;
  t = r;
  r.Bars().n2 = 5;
  r.Bars().bar1.CreateFromString(L"C20@100");
  for (const JCColumnPierResult* x : {&c, &t}) {
    EXPECT_EQ(x->Bars().n2, 3);
    EXPECT_EQ(x->Bars().bar1.Dia(), 16);
  }
}
