// The borehole soil model of the preliminary calculations: the file reader (damaged files refused
// with a message, never read past), the soil column between and outside the boreholes, and the
// material and table helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PileSoilFixture.h"
#include "platform/winapi/TempDir.h"
#include "precalc/qzReadMesh.h"
#include "readers/GeologyFileCheck.h"

namespace soil_model_test {

CString WritePath(const TempDir& dir, const std::string& text) {
  dir.write("geology.txt", text);
  return CString(dir.win(L"geology.txt").c_str());
}

TEST(SoilModel, TestSoilIsReadWithMeansOfTheBoreholes) {
  TempDir dir;
  qzReadMesh soil;
  CString error;
  ASSERT_TRUE(soil.ReadBoreholeFile(WritePath(dir, PileTestGeologyText()), &error));
  EXPECT_TRUE(error.IsEmpty());
  EXPECT_EQ(soil.m_nBoreholes, 3);
  EXPECT_EQ(soil.m_nTriangles, 1);
  ASSERT_EQ(soil.m_nLayers, 2);
  EXPECT_EQ(soil.m_Layers[0].kind, 4);
  EXPECT_EQ(soil.m_Layers[1].kind, 73);
  EXPECT_DOUBLE_EQ(soil.m_Layers[0].gamma, 19.0);
  EXPECT_DOUBLE_EQ(soil.m_Layers[0].state, 0.4);
  EXPECT_DOUBLE_EQ(soil.m_Layers[1].state, 20.0);
  EXPECT_DOUBLE_EQ(soil.m_Layers[1].qpk, 0.0);  // no "Fs,Fp"
  double levels[101] = {}, water = 0;
  soil.GetSoilColumn(6.0, 6.0, levels, water);
  EXPECT_NEAR(levels[0], 0.0, 1e-9);
  EXPECT_NEAR(levels[1], -10.0, 1e-9);
  EXPECT_NEAR(levels[2], -30.0, 1e-9);
  EXPECT_NEAR(water, -3.0, 1e-9);
}

TEST(SoilModel, ColumnInterpolatesInTheTriangleAndTakesTheNearestOutside) {
  // Boreholes at (0,0), (10,0), (0,10) with tops 0, 1, 2 and first bottoms -10, -12, -14.
  TempDir dir;
  const std::string text =
      "3 1 1 0.0 0 0 0\n1 1 2 3\n4\n"
      "1 0 0 0 -1\n1 -10 0 19 0.4 0 0\n"
      "2 10 0 1 -1\n1 -12 0 19 0.4 0 0\n"
      "3 0 10 2 -1\n1 -14 0 19 -0.5 0 0\n"
      "Fs,Fp\n1 55 900 0 0 0 0 0 0\n";
  qzReadMesh soil;
  ASSERT_TRUE(soil.ReadBoreholeFile(WritePath(dir, text)));
  // Properties of 0 or below do not lower a mean: state 0.4 from two boreholes.
  EXPECT_DOUBLE_EQ(soil.m_Layers[0].state, 0.4);
  EXPECT_DOUBLE_EQ(soil.m_Layers[0].qsk, 55.0);
  EXPECT_DOUBLE_EQ(soil.m_Layers[0].qpk, 900.0);
  double levels[101] = {}, water = 0;
  soil.GetSoilColumn(2.0, 3.0, levels, water);  // weights 0.5, 0.2, 0.3
  EXPECT_NEAR(levels[0], 0.2 * 1 + 0.3 * 2, 1e-9);
  EXPECT_NEAR(levels[1], 0.5 * -10 + 0.2 * -12 + 0.3 * -14, 1e-9);
  soil.GetSoilColumn(5.0, 5.0, levels, water);  // on the hypotenuse: inside
  EXPECT_NEAR(levels[0], 1.5, 1e-9);
  soil.GetSoilColumn(30.0, 1.0, levels, water);  // outside: the nearest borehole, unchanged
  EXPECT_NEAR(levels[0], 1.0, 1e-9);
  EXPECT_NEAR(levels[1], -12.0, 1e-9);
}

TEST(SoilModel, DamagedFilesAreRefusedWithAMessageAndLeaveNoSoil) {
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"more boreholes than the model holds", "241 0 1 0.0\n4\n"},
      {"more layers than the model holds", "1 0 101 0.0\n"},
      {"negative count", "-3 1 2 0.0\n"},
      {"triangle naming a borehole that does not exist", "1 1 1 0.0\n1 1 2 3\n4\n1 0 0 0 0\n1 -10 0 19 0.4 0 0\n"},
      {"layer lines missing", "1 0 2 0.0\n4 73\n1 0 0 0 0\n1 -10 0 19 0.4 0 0\n"},
      {"layer kinds missing", "1 0 2 0.0\n"},
      {"header unreadable", "boreholes\n"},
      {"Fs,Fp rows missing", "1 0 2 0.0\n4 73\n1 0 0 0 0\n1 -10 0 19 0.4 0 0\n2 -30 0 20 20 0 0\nFs,Fp\n1 5 5\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    qzReadMesh soil;
    CString error;
    EXPECT_FALSE(soil.ReadBoreholeFile(WritePath(dir, c.text), &error)) << c.what;
    EXPECT_FALSE(error.IsEmpty()) << c.what;
    EXPECT_EQ(soil.m_nLayers, 0) << c.what;
    EXPECT_EQ(soil.m_nBoreholes, 0) << c.what;
    double levels[101] = {1, 1}, water = 1;
    soil.GetSoilColumn(0, 0, levels, water);
    EXPECT_EQ(levels[0], 0.0) << c.what;
  }
  qzReadMesh none;
  CString error;
  EXPECT_FALSE(none.ReadBoreholeFile(CString(L"Z:\\no\\such\\geology.txt"), &error));
  EXPECT_TRUE(error.IsEmpty());  // a missing file is not a damaged one
}

// A file that does not read whole is refused by the check of the analysis, with its line: here the
// second borehole's line (line 5) is missing.
TEST(SoilModel, FileEndingBeforeABoreholeIsRefusedWithItsLine) {
  TempDir dir;
  qzReadMesh soil;
  CString error;
  const CString path = WritePath(dir, "2 0 1 0.0 0 0 0\n4\n1 0 0 0 0\n1 -10 0 19 0.4 0 0\n");
  EXPECT_FALSE(soil.ReadBoreholeFile(path, &error));
  GeologyFileFault fault;
  ASSERT_FALSE(CheckGeologyFileReadsWhole(path, &fault));
  EXPECT_EQ(fault.line, 5);
  EXPECT_EQ(std::wstring(error.GetString()), std::wstring(fault.Message(path, false).GetString()));
  EXPECT_EQ(soil.m_nBoreholes, 0);
  EXPECT_EQ(soil.m_nLayers, 0);
  // A header without its four numbers reads in the reader but not whole: refused too.
  EXPECT_FALSE(soil.ReadBoreholeFile(WritePath(dir, "1 0 1 0.0\n4\n1 0 0 0 0\n1 -10 0 19 0.4 0 0\n"), &error));
  EXPECT_NE(std::wstring(error.GetString()).find(L"第1行"), std::wstring::npos) << error.GetString();
}

TEST(SoilModel, SourceFlagAndScalingOfTheFirstProperty) {
  TempDir dir;
  qzReadMesh soil;
  soil.ReadSoilSourceFlag(WritePath(dir, "y surfaces\n"));
  EXPECT_DOUBLE_EQ(soil.m_dUseZivLibrary, 1.0);
  soil.ReadSoilSourceFlag(WritePath(dir, PileTestGeologyText()));
  EXPECT_DOUBLE_EQ(soil.m_dUseZivLibrary, 0.0);
  ASSERT_TRUE(soil.ReadBoreholeFile(
      WritePath(dir, "1 0 2 0.0 0 0 0\n4 73\n1 0 0 0 0\n1 -10 150 19 0.4 0 0\n2 -30 5 20 20 0 0\n")));
  soil.ScaleFirstLayerProperty();  // 5 in the second layer scales all
  EXPECT_DOUBLE_EQ(soil.m_Layers[0].property1, 150000.0);
  EXPECT_DOUBLE_EQ(soil.m_Layers[1].property1, 5000.0);
  soil.ExtendBottomLayers();
  double levels[101] = {}, water = 0;
  soil.GetSoilColumn(0, 0, levels, water);
  EXPECT_NEAR(levels[2], -1030.0, 1e-9);
}

TEST(SoilModel, ScannersSplitOnAnySeparator) {
  int pos = 0;
  const CString line(L"12,-3.5e1/ x+7");
  EXPECT_DOUBLE_EQ(qzReadMesh::ReadNumber(pos, line), 12.0);
  EXPECT_DOUBLE_EQ(qzReadMesh::ReadNumber(pos, line), -35.0);
  EXPECT_EQ(qzReadMesh::ReadInteger(pos, line), 7);
  EXPECT_EQ(qzReadMesh::ReadInteger(pos, line), -1);
  pos = 0;
  const CString longToken(CString(L"1") + CString(std::wstring(80, L'0').c_str()));
  EXPECT_GT(qzReadMesh::ReadNumber(pos, longToken), 0.0);  // 49 characters kept, the rest passed over
  EXPECT_EQ(pos, longToken.GetLength());
}

TEST(SoilModel, HelpersByTheirClosedForms) {
  double out = 0;
  const double xs[3] = {0, 0.5, 1}, ys[3] = {0.6, 0.8, 0.95};
  qzReadMesh::InterpolateTable(3, xs, ys, 0.25, out, 3, 1);
  EXPECT_NEAR(out, 0.7, 1e-12);
  qzReadMesh::InterpolateTable(3, xs, ys, 2.0, out, 3, 1);
  EXPECT_NEAR(out, 0.95, 1e-12);
  // GB 50010-2010 Tables 4.1.3-4.1.5, C30: fck 20.1, fc 14.3, ftk 2.01, ft 1.43, Ec 3.00e4 (closed form 29800).
  double fc, ft, fck, ftk, Ec;
  qzReadMesh::GetConcreteStrengths(30.0, fc, ft, fck, ftk, Ec);
  EXPECT_NEAR(fck, 20.1, 0.05);
  EXPECT_NEAR(fc, 14.3, 0.05);
  EXPECT_NEAR(ftk, 2.01, 0.005);
  EXPECT_NEAR(ft, 1.43, 0.005);
  EXPECT_NEAR(Ec, 29800, 50);
  double fy = -1, fyc = -1, Es = -1;
  qzReadMesh::GetRebarStrengths(400, fy, fyc, Es);
  EXPECT_EQ(fy, 360);
  EXPECT_EQ(Es, 200000);
  qzReadMesh::GetRebarStrengths(77, fy, fyc, Es);  // unknown: unchanged
  EXPECT_EQ(fy, 360);
  qzReadMesh::GetStripStepWidth(240, 60, 120, out);
  EXPECT_DOUBLE_EQ(out, 120);
}

TEST(SoilModel, HorizontalCoefficientRanges) {
  qzReadMesh soil;
  soil.m_nLayers = 2;
  soil.m_Layers[0] = {72, 0, 18, 0, 0, 18};  // fine sand N 18: R6
  soil.m_Layers[1] = {4, 0, 19, 0, 0, 0.1};  // clay IL 0.1: R3
  double lo = 0, hi = 0;
  soil.GetHorizontalCoefRange(0, 0, lo, hi);
  EXPECT_EQ(lo, 20);
  EXPECT_EQ(hi, 20);
  soil.GetHorizontalCoefRange(1, 0, lo, hi);
  EXPECT_EQ(lo, 14);
  EXPECT_EQ(hi, 35);
  soil.GetHorizontalCoefRange(1, 1, lo, hi);
  EXPECT_EQ(lo, 6);
  EXPECT_EQ(hi, 10);
}

}  // namespace soil_model_test
