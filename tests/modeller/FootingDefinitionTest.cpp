// Isolated-footing definitions: volumes by hand, labels, heights, comparison and the stored form
// across data versions.
#include <gtest/gtest.h>

#include "data/V_ClsData_Def_DJ.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nSerializeFilter.h"

#include <cmath>

namespace {

TEST(FootingDefinition, VolumeOfSlopedAndSteppedFootings) {
  V_ClsData_Def_DJ d;  // 3300 × 3300 × 300 under 600 × 600 × 300
  // 3.3² × 0.3 + (10.89 + 0.36 + √(10.89 × 0.36)) × 0.3 / 3 = 3.267 + 1.323
  EXPECT_NEAR(d.GetArea(), 4.59, 1e-12);
  d.kind = 2;
  EXPECT_NEAR(d.GetArea(), 3.267 + 0.108, 1e-12);
  d.kind = 8;  // the beam replaces the second step
  EXPECT_NEAR(d.GetArea(), 3.267, 1e-12);
  d.kind = 0;
  d.nSteps = 3;
  d.s[2] = d.b[2] = 500;
  d.h[2] = 200;
  EXPECT_NEAR(d.GetArea(), 4.59 + 0.05, 1e-12);
}

TEST(FootingDefinition, TitleLabelHeightAndKinds) {
  V_ClsData_Def_DJ d;
  EXPECT_EQ(d.GetTitle(), L"3300×3300×300");
  EXPECT_EQ(d.GetLabel(), L"3300×3300 锥形现浇");
  EXPECT_EQ(d.GetTotalHeight(), 600.0);
  d.beamH[0] = 700;
  d.beamH[1] = 800;
  d.kind = 9;
  EXPECT_EQ(d.GetTotalHeight(), 800.0);
  d.kind = 8;
  EXPECT_EQ(d.GetTotalHeight(), 700.0);
  EXPECT_EQ(V_ClsData_Def_DJ::KindFromName(L"阶形高杯"), 7);
  EXPECT_EQ(V_ClsData_Def_DJ::KindFromName(L"筏板"), 0);
  EXPECT_EQ(V_ClsData_Def_DJ::GetKindName(10), L"");
  d.SetBottomBars(0, 2, 14, 100);
  d.SetBottomBars(1, 3, 12, 150);
  EXPECT_EQ(d.asx, 214100);
  EXPECT_EQ(d.asy, 312150);
  d.SetBeamDirFromName(L"宽方向");
  EXPECT_EQ(d.beamDir, 1);
  d.SetBeamDirFromName(L"其他");
  EXPECT_EQ(d.beamDir, 0);
}

TEST(FootingDefinition, EccentricitiesAndBeamsDecideEquality) {
  V_ClsData_Def_DJ a, b;
  EXPECT_TRUE(a.IsEqual(b));
  a.ecx = 100;
  b.ecy = 100;
  EXPECT_FALSE(a.IsEqual(b));
  EXPECT_FALSE(a.IsSame(b));
  V_ClsData_Def_DJ c, e;
  c.kind = e.kind = 9;
  e.beamB[1] = 750;  // the second beam counts for the core comparison of kind 9
  EXPECT_FALSE(c.IsSame(e));
  c.kind = e.kind = 8;
  EXPECT_TRUE(c.IsSame(e));
  e.s[3] = 999;  // beyond the steps in use
  EXPECT_TRUE(c.IsEqual(e));
}

TEST(FootingDefinition, StoredStepsAndOlderFilesWithoutBeams) {
  V_ClsData_Def_DJ src;
  src.kind = 9;
  src.nSteps = 3;
  src.s[2] = 400;
  src.beamB[1] = 900;
  src.beamDist[1] = 800;
  w3nSerializeMemory mem(true);
  src.Serialize(&mem);
  mem.SetToRead();
  V_ClsData_Def_DJ back;
  back.s[3] = 77;
  back.Serialize(&mem);
  EXPECT_EQ(back.nSteps, 3);
  EXPECT_EQ(back.s[2], 400);
  EXPECT_EQ(back.s[3], 77);
  EXPECT_EQ(back.beamB[1], 900);
  EXPECT_EQ(back.beamDist[1], 800);

  // Version 10002 ends after the eccentricities: the beams keep their defaults.
  V_ClsData_Def_DJ old;
  old.nSteps = 1;
  old.ecy = 50;
  old.beamB[0] = 1;
  w3nSerializeMemory m2(true);
  static_cast<V_ClsData_Def_Base&>(old).V_ClsData_Def_Base::Serialize(&m2);
  m2 << old.kind << old.nSteps << old.s[0] << old.b[0] << old.h[0] << old.ak << old.asx << old.asy << old.ecx
     << old.ecy << std::int32_t{4321};
  m2.SetToRead();
  g_nDataVersion = 10002;
  V_ClsData_Def_DJ r;
  r.Serialize(&m2);
  g_nDataVersion = kCurrentDataVersion;
  std::int32_t next = 0;
  m2 >> next;
  EXPECT_EQ(next, 4321);
  EXPECT_EQ(r.nSteps, 1);
  EXPECT_EQ(r.ecy, 50);
  EXPECT_EQ(r.beamB[0], 600);
  EXPECT_EQ(r.beamDist[1], 600);
}

// A stepped footing stores no beams: read back (an undo step puts a deleted definition back so)
// it has none, as the model database kept them, whatever the definition in memory suggested.
TEST(FootingDefinition, UnstoredBeamsReadBackAsNone) {
  for (const std::int32_t beam : {0, 600}) {
    V_ClsData_Def_DJ src;
    src.kind = 0;
    src.beamB[0] = src.beamB[1] = beam;
    src.beamH[0] = src.beamH[1] = beam;
    w3nSerializeMemory mem(true);
    src.Serialize(&mem);
    mem.SetToRead();
    V_ClsData_Def_DJ back;
    back.Serialize(&mem);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(back.beamB[i], 0) << beam;
      EXPECT_EQ(back.beamH[i], 0) << beam;
    }
  }
}

}  // namespace

#include "data/V_ClsData_Def_TJ.h"

namespace {

TEST(StripDefinition, BarCodesTextsAndConcreteArea) {
  int g = 0, d = 0, s = 0;
  UnpackBarCode(214100, g, d, s);
  EXPECT_EQ(g * 10000 + d * 100 + s, 2 * 10000 + 14 * 100 + 100);
  UnpackBarCode(0, g, d, s);
  EXPECT_EQ(g * 10000 + d * 100 + s, 1 * 10000 + 0 + 10);
  EXPECT_EQ(PackBarCode(3, 12, 150), 312150);

  V_ClsData_Def_TJ t;
  EXPECT_EQ(t.GetTitle(), L"2000×200");
  EXPECT_EQ(t.GetLabel(), L"2000×200\t,素混凝土基础");
  t.kind = 0;
  EXPECT_NEAR(t.GetConcreteArea(), 0.4, 1e-12);  // 2.0 × 0.2
  // Kind 3, left end 100 below h 300: dh 0.2, ((2000 − 250)/2 − 100) × 0.2 × 0.5 / 1000 + 0.2 × 2 × 0.5,
  // plus the ring beam 0.4 × 0.8.
  t.kind = 3;
  t.h = 300;
  t.HEndL = 100;
  t.HEndR = 300;
  EXPECT_NEAR(t.GetConcreteArea(), 775.0 * 0.2 * 0.5 / 1000 + 0.2 + 0.32, 1e-12);
  t.kind = 4;
  EXPECT_EQ(t.GetConcreteArea(), 0.0);
}

TEST(StripDefinition, StoredFormAndComparisonByKind) {
  V_ClsData_Def_TJ src;
  src.kind = 3;
  src.dBotElev = -2.25;
  src.WLb = 500;
  src.lArea_b = 90;
  src.dArea = 1.5;
  w3nSerializeMemory mem(true);
  src.Serialize(&mem);
  mem << std::int32_t{55};
  mem.SetToRead();
  V_ClsData_Def_TJ back;
  back.Serialize(&mem);
  std::int32_t next = 0;
  mem >> next;
  EXPECT_EQ(next, 55);
  EXPECT_TRUE(back.IsSame(src));
  EXPECT_EQ(back.dArea, 1.5);
  EXPECT_EQ(back.lArea_b, 90);  // kind 3 ignores it in the comparison
  back.lArea_b = 1;
  EXPECT_TRUE(back.IsSame(src));
  back.WLb = 400;
  EXPECT_FALSE(back.IsSame(src));
}

}  // namespace
