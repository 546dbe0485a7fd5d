// Bearing-capacity record: seismic coefficient and its five-double archive record.
#include <gtest/gtest.h>

#include <memory>

#include "datamodel/ArchiveBytes.h"
#include "members/JCDijiCap.h"

// The factor is m_faE / m_fa, as in 225 / 180 = 1.25, unless m_fa is zero, negative or tiny. The
// 0.0005 and -0.0009 rows show that near-zero values fall back to 1.0 instead of giving a huge or
// negative ratio.
TEST(JCDijiCap, SeismicAdjustmentCoefficient) {
  struct {
    double fa, faE, k;
  } cases[] = {{0, 0, 1.0}, {0.0005, 200, 1.0}, {-0.0009, 200, 1.0}, {180, 225, 1.25}, {200, 200, 1.0}};
  for (const auto& c : cases) {
    JCDijiCap d;
    d.m_fa = c.fa;
    d.m_faE = c.faE;
    EXPECT_DOUBLE_EQ(d.CalKZXS(), c.k) << c.fa << " " << c.faE;
  }
}

TEST(JCDijiCap, ArchiveHoldsFiveValuesAndNotFkDd) {
  JCDijiCap d;
  d.m_faE = 225;
  d.m_fa = 180;
  d.m_fak = 150;
  d.m_amb = 0.3;
  d.m_amd = 1.6;
  d.m_fk_dd = 77;
  ArchiveBytes io;
  std::string bytes = io.Store(d);
  EXPECT_EQ(bytes, ArchiveBytes::F64(225) + ArchiveBytes::F64(180) + ArchiveBytes::F64(150) +
                       ArchiveBytes::F64(0.3) + ArchiveBytes::F64(1.6));

  JCDijiCap back;
  // The 5 is a marker: it must survive the load, since the record has no slot for m_fk_dd.
  back.m_fk_dd = 5;
  ASSERT_FALSE(io.Load(bytes, back));
  EXPECT_EQ(back.m_faE, 225);
  EXPECT_EQ(back.m_fa, 180);
  EXPECT_EQ(back.m_fak, 150);
  EXPECT_EQ(back.m_amb, 0.3);
  EXPECT_EQ(back.m_amd, 1.6);
  EXPECT_EQ(back.m_fk_dd, 5);

  JCDijiCap cut;
  // Twenty bytes hold two doubles and half of the third, so Load reports failure by returning
  // true.
  EXPECT_TRUE(io.Load(bytes.substr(0, 20), cut));
  EXPECT_EQ(cut.m_faE, 225);  // values read before the end stay
  EXPECT_EQ(cut.m_fa, 180);
}

TEST(JCDijiCap, CopiesCarryFiveValuesButNotFkDd) {
  JCDijiCap d;
  d.m_fa = 180;
  d.m_amd = 1.6;
  d.m_fk_dd = 77;
  JCDijiCap target;
  target.m_fk_dd = 9;
  target = d;
  EXPECT_EQ(target.m_fa, 180);
  EXPECT_EQ(target.m_amd, 1.6);
  EXPECT_EQ(target.m_fk_dd, 9);
  // Self-assignment must leave the values intact.
  target = target;
  EXPECT_EQ(target.m_fa, 180);
  std::unique_ptr<JCDijiCap> c(d.clone());
  EXPECT_EQ(c->m_fa, 180);
  EXPECT_EQ(c->m_amd, 1.6);
  // The clone must not take the source's 77; its actual value is left open.
  EXPECT_NE(c->m_fk_dd, 77);
}
