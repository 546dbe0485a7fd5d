// Strip-footing section record and result record.
#include <gtest/gtest.h>

#include "datamodel/ArchiveBytes.h"
#include "results/JCLaliangResult.h"
#include "results/JCTiaojiResult.h"
#include "results/JCTiaojiSect.h"

TEST(JCTiaojiSect, GoverningBendingEntry) {
  struct {
    int n;
    float as0, as1;
    int worst;
  } cases[] = {{0, 0, 0, -1}, {2, 500, 500, 0}, {2, 0, 0, 0}, {2, 300, 500, 1}, {1, 0, 900, 0}, {2, -5, -1, 0}};
  for (const auto& c : cases) {
    JCTiaojiSect s;
    s.nBend = c.n;
    s.bend[0].As = c.as0;
    s.bend[1].As = c.as1;
    EXPECT_EQ(s.GetWorstSecM(), c.worst) << c.n << " " << c.as0 << " " << c.as1;
  }
  EXPECT_STREQ(JCTiaojiSect::GetDirectBuf(0).GetString(), L"x+");
  EXPECT_STREQ(JCTiaojiSect::GetDirectBuf(1).GetString(), L"x-");
  EXPECT_TRUE(JCTiaojiSect::GetDirectBuf(2).IsEmpty());
}

TEST(JCTiaojiSect, ArchiveRecordAndItsRoom) {
  JCTiaojiSect s;
  s.nBend = 1;
  s.nShear = 2;
  s.Area = 360000;
  s.As = 800;
  s.Rs = 800 * 1000.0f / 360000;
  s.bend[0].M = 120;
  s.bend[0].As = 760;
  s.shear[1].RS = 1.2f;
  s.shear[1].nComb = 7;
  ArchiveBytes io;
  std::string bytes = io.Store(s);
  ASSERT_EQ(bytes.size(), 88u);  // 5 + 5 + 2 × 6 values
  EXPECT_EQ(bytes.substr(0, 8), ArchiveBytes::I32(1) + ArchiveBytes::I32(2));
  JCTiaojiSect back;
  back.bend[1].As = 33;
  ASSERT_FALSE(io.Load(bytes, back));
  EXPECT_EQ(back.bend[0].M, 120.0f);
  EXPECT_EQ(back.bend[1].As, 33.0f);  // beyond the count: left as it was
  EXPECT_EQ(back.shear[1].nComb, 7);
  EXPECT_EQ(back.shear[1].RS, 1.2f);
  EXPECT_EQ(back.GetAs(), 800.0f);

  std::string three = ArchiveBytes::I32(3) + bytes.substr(4) + std::string(40, '\0');  // fault: a count of 3
  JCTiaojiSect refused = back;
  EXPECT_TRUE(io.Load(three, refused));
  EXPECT_EQ(refused.nBend, 1);
  EXPECT_EQ(refused.bend[0].M, 120.0f);

  back.Initialize();
  EXPECT_EQ(back.nShear, 0);
  EXPECT_EQ(back.shear[0].RS, 50.0f);
  EXPECT_EQ(back.GetAs(), 800.0f);  // kept
  EXPECT_EQ(back.Area, 360000.0f);
}

TEST(JCTiaojiResult, AssignmentCopiesTheBlocks) {
  JCTiaojiResult r;
  r.m_pMoment[0] = 650;
  r.m_pCap->strAvg = L"TRUE";
  r.m_pBars->barMain.CreateFromString(L"C12@150");
  r.m_pBars->nMain = 2;
  r.m_pLoad->vecLoad1 = {150, 160};
  JCTiaojiResult t;
  t = r;
  JCTiaojiResult c(r);
  r.m_pMoment[0] = 0;
  r.m_pCap->strAvg = L"FALSE";
  r.m_pLoad->vecLoad1.clear();
  for (const JCTiaojiResult* x : {&t, &c}) {
    EXPECT_NE(x->m_pMoment, r.m_pMoment);
    EXPECT_EQ(x->m_pMoment[0], 650);
    EXPECT_STREQ(x->m_pCap->strAvg.GetString(), L"TRUE");
    EXPECT_NEAR(x->m_pBars->barMain.Area(1000) * x->m_pBars->nMain, 2 * 753.98, 0.01);
    EXPECT_EQ(x->m_pLoad->vecLoad1.size(), 2u);
  }
}

TEST(JCLaliangResult, AssignmentCopiesTheBlocks) {
  JCLaliangResult r;
  r.m_pMoment->dAsTop = 1200;
  r.m_pShear->strCheck = L"TRUE";
  r.m_pBars->barTopIn.CreateFromString(L"2C20");
  r.m_pBars->barTopOut.CreateFromString(L"2C16");
  r.m_pBars->hoop.CreateFromString(L"A8@100/200(2)");
  JCLaliangResult t;
  t = r;
  JCLaliangResult c(r);
  r.m_pMoment->dAsTop = 0;
  r.m_pShear->strCheck = L"FALSE";
  r.m_pBars->barTopIn = kovMainBar();
  for (const JCLaliangResult* x : {&t, &c}) {
    EXPECT_NE(x->m_pBars, r.m_pBars);
    EXPECT_EQ(x->m_pMoment->dAsTop, 1200);
    EXPECT_STREQ(x->m_pShear->strCheck.GetString(), L"TRUE");
    // Provided top area: 2 × 314.16 + 2 × 201.06.
    EXPECT_NEAR(x->m_pBars->barTopIn.Area() + x->m_pBars->barTopOut.Area(), 1030.44, 0.01);
    EXPECT_EQ(x->m_pBars->hoop.Interval(), 200);
  }
}
