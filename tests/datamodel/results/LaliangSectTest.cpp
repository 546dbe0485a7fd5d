// Tie-beam section: governing values, archive record and its later-version form.
#include <gtest/gtest.h>

#include "datamodel/ArchiveBytes.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "results/JCDujiLiangSect.h"
#include "results/JCLaliangSect.h"

TEST(JCLaliangSect, GoverningValues) {
  JCLaliangSect s;
  EXPECT_EQ(s.GetAsu(), 0.0f);
  EXPECT_EQ(s.GetAsd(), 0.0f);
  EXPECT_EQ(s.GetRsu(), 0.0f);
  EXPECT_EQ(s.GetAsv(), 0.0f);
  EXPECT_EQ(s.GetRsv(), 0.0f);
  s.AsuCal = 1200;
  s.Asu = 900;
  s.AsuD = 1500;
  s.mapTop.SetAt(2, -300.0f);
  EXPECT_EQ(s.GetAsu(), 1500.0f);
  s.RsuCal = 0.002f;  // r = 1500 / 1200 × 0.002 = 0.0025
  EXPECT_NEAR(s.GetRsu(), 0.0025, 1e-9);
  s.AsuCal = 0;
  s.AsuD = 0;
  s.Rsu = 0.001f;
  EXPECT_EQ(s.GetRsu(), 0.002f);  // r is 0
  s.Asv1 = 100;
  s.Asv2 = 60;
  EXPECT_EQ(s.GetRsv(), 0.5f);  // 100 / 200
  s.Ast1st = 3;
  s.Ast2nd = 4;
  EXPECT_EQ(s.GetAst(), 4.0f);
}

TEST(JCLaliangSect, ArchiveRecordAndLaterVersions) {
  JCLaliangSect s;
  s.mapTop.SetAt(0, 50.0f);
  s.mapTop.SetAt(2, -120.0f);
  s.mapShear.SetAt(3, 80.0f);
  s.AsdCal = 900;
  s.CombD = 4;
  s.ExcV = 99999;
  s.Ast1 = 7;
  s.CombT = 2;
  s.mapTorsion.SetAt(1, 5.0f);
  ArchiveBytes io;
  std::string bytes = io.Store(s);
  // Maps: count (2 bytes) + 8 per entry; values 3-29: 27 × 4.
  const std::size_t values = 2 + 16 + 2 + 27 * 4;
  ASSERT_EQ(bytes.size(), values + 2 + 8);

  JCLaliangSect back;
  back.mapTop.SetAt(5, 1.0f);
  ASSERT_FALSE(io.Load(bytes, back));
  float v = 0;
  EXPECT_TRUE(back.mapTop.Lookup(5, v));  // reading adds to the map
  EXPECT_TRUE(back.mapTop.Lookup(2, v));
  EXPECT_EQ(v, -120.0f);
  EXPECT_EQ(back.AsdCal, 900.0f);
  EXPECT_EQ(back.CombD, 4);
  EXPECT_EQ(back.ExcV, 99999.0f);
  EXPECT_EQ(back.CombT, 2);
  EXPECT_TRUE(back.mapShear.Lookup(3, v));
  EXPECT_EQ(v, 80.0f);
  EXPECT_EQ(back.mapTorsion.GetCount(), 0);

  // A later archive carries the section-limit check between the values and the shear map.
  std::string later = bytes.substr(0, values) + ArchiveBytes::I32(6) + ArchiveBytes::F32(150) +
                      ArchiveBytes::F32(400) + bytes.substr(values);
  io.dir.write("later.bin", later);
  CFile f(io.dir.win(L"later.bin").c_str(), CFile::modeRead);
  CArchive ar(&f, CArchive::load);
  JCLaliangSect newer;
  newer.Serialize(ar, 20190311);
  EXPECT_EQ(newer.CombVLimit, 6);
  EXPECT_EQ(newer.VmaxLimit, 400.0f);
  EXPECT_TRUE(newer.mapShear.Lookup(3, v));  // still aligned
  EXPECT_EQ(v, 80.0f);
}

TEST(JCLaliangSect, InitializeTakesTheStirrupSpacing) {
  JCBaseModel m;
  m.m_pCalPara->m_nFBeamSteelSpace = 150;
  JCLaliangSect s;
  s.SetJCModel(&m);
  s.Asu = 5;
  s.mapBtm.SetAt(1, 2.0f);
  s.Initialize();
  EXPECT_EQ(s.Asu, 0.0f);
  EXPECT_EQ(s.fVMin, 99999.0f);
  EXPECT_EQ(s.StirrupS, 150.0f);
  EXPECT_EQ(s.mapBtm.GetCount(), 0);
  EXPECT_EQ(s.GetJCModel(), &m);
  JCLaliangSect c(s);
  EXPECT_EQ(c.StirrupS, 150.0f);
}

TEST(JCDujiLiangSect, GoverningValuesAndArchive) {
  JCDujiLiangSect s;
  EXPECT_EQ(s.GetAsu(), 0.0f);
  EXPECT_EQ(s.GetAsd(), 0.0f);
  EXPECT_EQ(s.GetAsv(), 0.0f);
  EXPECT_EQ(s.F(2), 1.0f);
  EXPECT_EQ(s.F(21), 9999.0f);
  EXPECT_EQ(s.I(15), -1);
  s.SetF(1, 1000);
  s.SetF(3, 0.002f);
  s.SetF(13, 1500);
  EXPECT_NEAR(s.GetRsu(), 0.003, 1e-9);  // 1500 / 1000 × 0.002
  EXPECT_EQ(s.GetAsu(), 1500.0f);
  s.SetF(5, 800);  // item 9 is 0: the scaled bottom ratio is left out
  s.SetF(11, 0.004f);
  EXPECT_EQ(s.GetRsd(), 0.004f);

  JCBaseModel m;
  m.m_pCalPara->m_nFBeamSteelSpace = 200;
  s.SetJCModel(&m);
  s.SetF(22, 100);
  s.SetF(23, 150);
  EXPECT_EQ(s.GetRsv(), 0.75f);  // 150 / 200

  s.SetI(24, 6);
  s.SetF(19, 99999);
  ArchiveBytes io;
  std::string bytes = io.Store(s);
  ASSERT_EQ(bytes.size(), 100u);
  EXPECT_EQ(bytes.substr(6 * 4, 4), ArchiveBytes::I32(-1));  // item 7, an integer
  JCDujiLiangSect back;
  ASSERT_FALSE(io.Load(bytes, back));
  EXPECT_EQ(back.I(24), 6);
  EXPECT_EQ(back.GetExcV(), 99999.0f);
  EXPECT_EQ(back.GetAsu(), 1500.0f);
  back.Initialize();
  EXPECT_EQ(back.GetAsu(), 0.0f);
  EXPECT_EQ(back.F(17), 1.0f);
}
