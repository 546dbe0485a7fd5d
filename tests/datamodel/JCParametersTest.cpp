// Data source, calculation parameters and the shared geometry and steel helpers.
#include <gtest/gtest.h>

#include "geometry/JCZivLine.h"
#include "members/JCRaft.h"
#include "model/JCCalPara.h"
#include "model/JCData_DataSource.h"
#include "model/SharedHelpers.h"

TEST(JCData_DataSource, ItemsSourceAndPath) {
  JCData_DataSource s;
  EXPECT_EQ(s.m_eSourceSFW, 1);
  EXPECT_EQ(s.LoadState(), 1u);
  // Items are bit masks, and all bits of the mask must be set. With state 1, mask 3 fails because
  // bit 2 is missing; mask 0 asks for no bit and passes.
  EXPECT_EQ(s.IsItemNeedLoad(0), 1);
  EXPECT_EQ(s.IsItemNeedLoad(3), 0);
  EXPECT_EQ(s.IsNotLoadCombByJC(), 0);
  // Setting mask 6 gives 1 | 6 = 7, and clearing it removes both bits again, leaving 1.
  s.SetItemNeedLoad(6, 1);
  EXPECT_EQ(s.LoadState(), 7u);
  EXPECT_EQ(s.IsNotLoadCombByJC(), 1);
  s.SetItemNeedLoad(6, 0);
  EXPECT_EQ(s.LoadState(), 1u);

  struct Row {
    int code;
    int pm;
  };
  // Unlike the items, source codes are compared as whole values: 1 and 2 each have PM loads, but 3
  // does not, although it contains both bits.
  for (Row r : {Row{1, 1}, Row{2, 1}, Row{0, 0}, Row{3, 0}, Row{16, 0}, Row{256, 0}, Row{-1, 0}}) {
    s.SetFromThisSoft(r.code);
    EXPECT_EQ(s.IsHasPMLoad(), r.pm) << r.code;
    EXPECT_EQ(s.IsFromThisSoft(r.code), 1);
  }

  s.m_strFilePath = L"D:\\model\\a.s2k";
  EXPECT_EQ(s.GetFilePath(), CString(L"D:\\model"));
  JCData_DataSource t(s);
  t.m_strFilePath = L"a.s2k";
  // Without a backslash there is no folder part, so the result is empty, not the file name.
  EXPECT_EQ(t.GetFilePath(), CString());
  EXPECT_EQ(t.IsSame(s), 1);  // the path is not compared
  // State 1 becomes 5 in t only, so the two sources now differ.
  t.SetItemNeedLoad(4, 1);
  EXPECT_EQ(t.IsSame(s), 0);
  t = s;
  EXPECT_EQ(t.m_strFilePath, s.m_strFilePath);
}

TEST(JCCalPara, DefaultsAndDerivedRules) {
  JCCalPara p;
  EXPECT_EQ(p.GetPletePJWith(), 1000.0);
  EXPECT_EQ(p.GetSlabBandWith(), 1000.0);
  EXPECT_EQ(p.ConsiderPileImportantCoef(), 0);
  EXPECT_EQ(p.bHasDeepBeam(), 0);
  EXPECT_EQ(p.bHighDegreeRenFang(), 1);
  EXPECT_EQ(p.HaveRenFangLoad(), 0);
  EXPECT_EQ(p.m_nCalOption, 0x2810u);
  EXPECT_EQ(p.IsMindlinGuass(), 1);
  EXPECT_EQ(p.IsOutputAsdFbYy(), 1);
  EXPECT_EQ(p.IsWallPunchMoment(), 1);
  EXPECT_EQ(p.IsGenLongLegPunch(), 0);
  EXPECT_EQ(p.IsVersionBTest(), 0);
  p.SetGenLongLegPunch(1);
  // Each switch owns one bit. This one adds 0x100000 to 0x2810, and the next call clears 0x10
  // without touching the others.
  EXPECT_EQ(p.m_nCalOption, 0x102810u);
  p.SetMindlinGuass(0);
  EXPECT_EQ(p.m_nCalOption, 0x102800u);
  p.SetSolidFeaAnaysis(1);
  EXPECT_EQ(p.m_nCalOption2, 1u);

  // The width is Grid_Len times 1000, but at least 1000: 0.5 would give 500 and is raised, while
  // 1.5 gives 1500.
  p.Grid_Len = 0.5;
  EXPECT_EQ(p.GetPletePJWith(), 1000.0);
  p.Grid_Len = 1.5;
  EXPECT_EQ(p.GetPletePJWith(), 1500.0);
  p.nWALL_MODEL = 1;
  // Wall model 1 alone is not enough; the height must also be above zero.
  p.fDEEP_BEAMH = 0;
  EXPECT_EQ(p.bHasDeepBeam(), 0);
  p.fDEEP_BEAMH = 10;
  EXPECT_EQ(p.bHasDeepBeam(), 1);
  for (int g : {0, 3}) {
    p.rfdj = g;
    EXPECT_EQ(p.bHighDegreeRenFang(), 0) << g;
  }
  p.iRFHZRaft = 1;
  EXPECT_EQ(p.HaveRenFangLoad(), 1);
  p.m_dPileImportance = 1.1;
  EXPECT_EQ(p.ConsiderPileImportantCoef(), 1);

  // The position in the array is the code. The factor rises up to code 4, and code 5 falls back to
  // 1.0.
  const double coff[] = {1.0, 1.2, 1.3, 1.5, 1.7, 1.0};
  for (int code = 0; code <= 5; ++code) {
    p.nColuMxMy_Blp = code;
    EXPECT_EQ(p.GetColumnMomentCoff(), coff[code]) << code;
  }

  // The ratio rises in steps with the concrete grade, and 35 still belongs to the lowest step.
  EXPECT_EQ(JCCalPara::GetMinAsRenFang(35), 0.0025);
  EXPECT_EQ(JCCalPara::GetMinAsRenFang(36), 0.003);
  EXPECT_EQ(JCCalPara::GetMinAsRenFang(56), 0.0035);
  p.nBetonLevel0 = 30;
  p.MINGJ0 = 0.003;
  // The larger value wins: grade 30 requires 0.0025, so 0.003 stands and 0.002 is raised.
  EXPECT_EQ(p.GetMinAsRenFang_Duji(), 0.003);
  p.MINGJ0 = 0.002;
  EXPECT_EQ(p.GetMinAsRenFang_Duji(), 0.0025);
  EXPECT_EQ(p.nBHC4_Up, 40);
  EXPECT_EQ(p.m_dDiliangFlangeRsMin, 0.002);
}

// The steel tables of a new block equal the strength tables: design strengths of grades 1-8 from
// the member library (grade 4 is HRB400, fy 360 N/mm², GB 50010-2010 Table 4.2.3-1), characteristic
// strengths of grades 1-14.
TEST(JCCalPara, SteelTablesOfANewBlock) {
  JCCalPara p;
  for (int i = 0; i < 8; ++i) {
    // Tables count from 0 and grades from 1, so index 3 holds grade 4.
    EXPECT_EQ(p.dKL[i], GetRebarFyDesign(i + 1)) << i;
    EXPECT_EQ(p.dKY[i], p.dKL[i]) << i;
  }
  EXPECT_EQ(p.dKL[3], 360.0f);
  EXPECT_EQ(p.dKL[0], 210.0f);  // grade 1, HPB235: fy 210 N/mm²
  const float fyk[14] = {235, 300, 335, 400, 500, 400, 600, 630, 400, 500, 600, 280, 420, 520};
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(p.dKL_k[i], fyk[i]) << i;
    EXPECT_EQ(p.dKY_k[i], fyk[i]) << i;
  }
  float a = 0, b = 0;
  // A grade past the 14 known ones falls back to the value of grade 1, as grade 0 does for the
  // design strength below.
  GetRebarFykDefault(15, a, b);
  EXPECT_EQ(a, 235.0f);
  EXPECT_EQ(b, 235.0f);
  EXPECT_EQ(GetRebarFyDesign(0), GetRebarFyDesign(1));
}

TEST(SharedHelpers, LineDirectionRotationAndGridLineInside) {
  struct Row {
    double x1, y1, x2, y2;
    int positive;
  };
  // The last argument is a tolerance on x. A difference of 0.5 is within 1.0, so y decides and 100
  // makes the line positive. With a difference of 10, x decides despite the falling y. A line of
  // zero length is not positive.
  for (Row r : {Row{0, 0, 0.5, 100, 1}, Row{100, 0, 0, 500, 0}, Row{0, 0, 10, -5, 1}, Row{0, 0, 0, 0, 0}}) {
    EXPECT_EQ(IsLinePositive(geLine2d({r.x1, r.y1}, {r.x2, r.y2}), 1.0), r.positive) << r.x2;
  }

  gePolygon2d out;
  out.AddVertex({9, 9});
  gePoint2dArray src;
  src.Add({1000, 0});
  src.Add({0, 1000});
  // The points are expressed in a frame whose first axis is the given vector: (1000, 0) has no
  // part along +y and lies 1000 to its right, giving (0, -1000).
  RotatePolygon(out, src, geVector2d(0, 1));  // first axis along +y
  ASSERT_EQ(out.NumVerts(), 3);               // appended, not emptied
  EXPECT_DOUBLE_EQ(out[1].x, 0);
  EXPECT_DOUBLE_EQ(out[1].y, -1000);
  EXPECT_DOUBLE_EQ(out[2].x, 1000);
  EXPECT_DOUBLE_EQ(out[2].y, 0);

  JCRaft raft;
  double square[4][2] = {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}};
  raft.SetPosArray(square, 4);
  JCZivLine line;
  EXPECT_EQ(IsGridLineInRoom(line, raft), 0);  // no vertices yet
  line.GetPosArray().Add({0, 0});
  line.GetPosArray().Add({6000, 3000});
  EXPECT_EQ(IsGridLineInRoom(line, raft), 1);  // an end on the outline counts
  // One unit outside is enough to fail, even though the other end still lies on a corner of the
  // raft.
  line.GetPosArray().SetAt(1, {6001, 3000});
  EXPECT_EQ(IsGridLineInRoom(line, raft), 0);
}
