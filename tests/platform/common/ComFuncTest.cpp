/*
 * Checks the 3×3 solver, the array searches, the number formats, the text readers and a concrete
 * table lookup with hand-checkable values. The ReadTxt number readers share a position passed by
 * reference: each call resumes where the last one stopped, so the order of the reads matters.
 */
#include <gtest/gtest.h>

#include "common/ComFunc.h"

TEST(ComFunc, MatrixSolverSolvesRegularAndRefusesSingular) {
  // Needs a row exchange: the first pivot is zero.
  const double a[9] = {0, 2, 1, 1, 1, 1, 2, 1, 3};
  const double want[3] = {1, -2, 3};
  double b[3];
  // Builds b from a known solution, giving (-1, 2, 9), so the solver must return want.
  for (int i = 0; i < 3; ++i) b[i] = a[3 * i] * want[0] + a[3 * i + 1] * want[1] + a[3 * i + 2] * want[2];
  double x[3];
  ASSERT_EQ(ComFunc::MatrixSolver_3x3(a, x, b), 1);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(x[i], want[i], 1e-12);
  // The second row is twice the first, so the matrix is singular and the solver returns 0.
  const double s[9] = {1, 2, 3, 2, 4, 6, 1, 0, 1};
  EXPECT_EQ(ComFunc::MatrixSolver_3x3(s, x, b), 0);
}

TEST(ComFunc, Searches) {
  CArray<int, int> v;
  for (int k : {4, 7, 4, 9}) v.Add(k);
  // The third argument is the index after which the search begins: -1 includes the first element,
  // while 0 skips the match there and finds the one at 2.
  EXPECT_EQ(ComFunc::FindIntArray(v, 4, -1), 0);
  EXPECT_EQ(ComFunc::FindIntArray(v, 4, 0), 2);
  EXPECT_EQ(ComFunc::FindIntArray(v, 5, -1), -1);
  EXPECT_EQ(ComFunc::FindIntArrayEx(v, 9), 3);
  CArray<double, double> d;
  for (double k : {250.0, 300.004, 400.0}) d.Add(k);
  // 300.004 is 0.004 from 300.0, inside the tolerance; from 300.02 it is 0.016 away, outside it.
  EXPECT_EQ(ComFunc::FindDoubleVec(d, 300.0, 0.01), 1);
  EXPECT_EQ(ComFunc::FindDoubleVec(d, 300.02, 0.01), -1);
  const double list[] = {2, 3, 4, 5, 6};
  // 3.4 is 0.4 from 3 and 0.6 from 4. A value beyond the list gets the last index.
  EXPECT_EQ(ComFunc::GetNearestIndex(3.4, list, 5), 1);
  EXPECT_EQ(ComFunc::GetNearestIndex(9, list, 5), 4);
  const double nine[] = {1, -3, 2, 8, 0, -1, 4, 4, 2};
  EXPECT_EQ(ComFunc::FindMaxValue(nine, 9), 8);
  EXPECT_EQ(ComFunc::FindMinValue(nine, 9), -3);
}

TEST(ComFunc, NumberFormats) {
  CString f;
  ComFunc::GetFormatBuf(f, 2);
  EXPECT_EQ(f, CString(L"%.2f"));
  EXPECT_EQ(ComFunc::GetDoublePrecision(1.5), 0);
  EXPECT_EQ(ComFunc::GetDoublePrecision(-2.0), 0);
  EXPECT_NE(ComFunc::GetDoublePrecision(1.35), 0);
  EXPECT_EQ(ComFunc::GetLogValLarge10000(-250.0), -250.0);
  // Large values are compressed to between 10000 and themselves, and the sign carries over
  // unchanged.
  double big = ComFunc::GetLogValLarge10000(1e6);
  EXPECT_GT(big, 10000);
  EXPECT_LT(big, 1e6);
  EXPECT_EQ(ComFunc::GetLogValLarge10000(-1e6), -big);
  EXPECT_TRUE(ComFunc::IsNumeric(L" -1.5e3 "));
  EXPECT_FALSE(ComFunc::IsNumeric(L"12a"));
  EXPECT_FALSE(ComFunc::IsNumeric(L""));
  // The empty field between the two commas counts as well.
  EXPECT_EQ(ComFunc::GetSubNum(L"1,2,,4", L','), 4);
}

TEST(ReadTxt, NumbersAdvanceThroughALine) {
  CString line(L"  12, -3.5e2\t7 x 8");
  int pos = 0;
  EXPECT_EQ(ReadTxt::ReadInt(pos, line), 12);
  EXPECT_DOUBLE_EQ(ReadTxt::ReadDouble(pos, line), -350.0);
  EXPECT_EQ(ReadTxt::ReadInt(pos, line), 7);
  EXPECT_EQ(ReadTxt::ReadInt(pos, line), 0);  // a word is skipped and reads as 0
  EXPECT_EQ(ReadTxt::ReadInt(pos, line), 8);
  EXPECT_EQ(ReadTxt::ReadInt(pos, line), 0);  // past the end
  // Reading past the end leaves pos at the line's length, not beyond it.
  EXPECT_EQ(pos, line.GetLength());
}

// Integers beyond the int range are refused, never cast (the cast is undefined).
TEST(ReadTxt, IntegersOutsideTheIntRangeAreRefused) {
  struct Case {
    const wchar_t* text;
    bool ok;
    int value;
  };
  const Case cases[] = {
      {L"2147483647", true, 2147483647}, {L"-2147483648", true, -2147483647 - 1}, {L"12.7", true, 12},
      {L"3e9", false, 0},                {L"-2147483649", false, 0},              {L"1e999", false, 0},
      {L"x", false, 0},
  };
  for (const Case& c : cases) {
    // Starting v at -1 shows that a refused read sets it to 0 instead of leaving it alone.
    int pos = 0, v = -1;
    EXPECT_EQ(ReadTxt::ReadInt(pos, CString(c.text), v), c.ok) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
    // The first read moved pos, so it must be reset before the second overload reads the same
    // text.
    pos = 0;
    EXPECT_EQ(ReadTxt::ReadInt(pos, CString(c.text)), c.value) << c.text;
  }
  EXPECT_TRUE(ReadTxt::HasNumber(0, L"x 8"));
  // From index 2 only "x" and blanks remain; the 1 lies before the start.
  EXPECT_FALSE(ReadTxt::HasNumber(2, L"1 x "));
}

TEST(ReadTxt, SplittingAndKeywords) {
  CStringArray items;
  EXPECT_EQ(ReadTxt::GetAllSubString(L"1.2,3,,x", L',', items), 4);
  EXPECT_EQ(items[1], CString(L"3"));
  EXPECT_EQ(items[2], CString(L""));
  EXPECT_EQ(ReadTxt::GetSubString(L"a;b;c", L';', 2), CString(L"c"));
  EXPECT_EQ(ReadTxt::GetSubString(L"a;b;c", L';', 3), CString(L""));
  // Positions count wide characters: the eight before the match are 1.0恒+1.0.
  EXPECT_EQ(ReadTxt::FindKeyWordsPos(L"浮", L"1.0恒+1.0浮", 0), 8);
  EXPECT_LT(ReadTxt::FindKeyWordsPos(L"浮", L"1.0恒", 0), 0);
}

TEST(TableConcrete, FindEcScalesByTheMillion) {
  EXPECT_NEAR(TableConcrete::FindEc(30e6) * 1e-6, 3.00e4, 1e-6);
  EXPECT_NEAR(TableConcrete::FindEc(35e6) * 1e-6, 3.15e4, 1e-6);
  // 32.5 lies midway between 30 and 35, so the result is the mean of 3.00e4 and 3.15e4.
  EXPECT_NEAR(TableConcrete::FindEc(32.5e6) * 1e-6, 3.075e4, 1e-6);
}
