#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "kovdata/kovDispatchBar.h"
#include "kovdata/kovHoopBar.h"
#include "kovdata/kovMainBar.h"

namespace {

double BarA(int d) { return std::numbers::pi * d * d / 4.0; }

struct DispatchCase {
  const wchar_t* text;
  int grade, dia, spacing;
  double area1000;  // mm²/m, by hand: 1000 / s × π d² / 4
};

}  // namespace

TEST(DispatchBar, ReadsDiameterSpacingAndAreaPerWidth) {
  const DispatchCase cases[] = {
      {L"C12@200", 3, 12, 200, 565.49},  // 5 × 113.10
      {L"12@200", 3, 12, 200, 565.49},   // no letter reads as C
      {L"A8@150", 1, 8, 150, 335.10},    // 6.667 × 50.27
      {L" e25@100 ", 5, 25, 100, 4908.74},
      {L"D10@250", 4, 10, 250, 314.16},
  };
  for (const auto& c : cases) {
    kovDispatchBar b;
    ASSERT_TRUE(b.CreateFromString(c.text, 0, nullptr)) << c.text;
    EXPECT_EQ(b.Grade(), c.grade) << c.text;
    EXPECT_EQ(b.Dia(), c.dia) << c.text;
    EXPECT_EQ(b.Interval(), c.spacing) << c.text;
    EXPECT_FALSE(b.IsEmpty());
    EXPECT_NEAR(b.Area(1000), c.area1000, 0.01) << c.text;
  }
  kovDispatchBar b;
  b.CreateFromString(L"C12@200");
  EXPECT_NEAR(b.Area(500), 282.74, 0.01);
}

TEST(DispatchBar, TextThatDoesNotParseGivesEmptyBar) {
  const wchar_t* bad[] = {L"", L"C12", L"C12@", L"@200", L"C0@200", L"F12@200", L"C12@200x", L"C12@-200",
                          L"CC12@200", L"C12@200@100"};
  for (const wchar_t* t : bad) {
    kovDispatchBar b;
    b.CreateFromString(L"C12@200");
    EXPECT_FALSE(b.CreateFromString(t, 0, nullptr)) << t;
    EXPECT_TRUE(b.IsEmpty()) << t;
    EXPECT_EQ(b.Area(1000), 0.0f) << t;
    EXPECT_TRUE(b == kovDispatchBar()) << t;
  }
  kovDispatchBar b;
  EXPECT_FALSE(b.CreateFromString(nullptr, 0, nullptr));
}

TEST(DispatchBar, EqualityStartAndEnd) {
  kovDispatchBar a, b, c;
  a.CreateFromString(L"C12@200");
  b.CreateFromString(L"12@200");
  c.CreateFromString(L"C12@150");
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a != c);
  EXPECT_TRUE(a != kovDispatchBar());

  const wchar_t* text = L"C12@200 C10@150";
  const wchar_t* end = nullptr;
  EXPECT_FALSE(c.CreateFromString(text, 0, nullptr));  // the whole text is not one bar
  ASSERT_TRUE(c.CreateFromString(text, 0, &end));
  EXPECT_EQ(c, a);
  EXPECT_EQ(end, text + 8);
  ASSERT_TRUE(c.CreateFromString(text, 8, nullptr));
  EXPECT_EQ(c.Dia(), 10);
  EXPECT_FALSE(c.CreateFromString(text, 40, nullptr));  // past the end: nothing to read
}

TEST(MainBar, GroupsAreaAndSmallestDiameter) {
  struct Case {
    const wchar_t* text;
    int count, diaMin;
    double area;  // Σ n π d² / 4
  } cases[] = {
      {L"4C25", 4, 25, 4 * BarA(25)},                         // 1963.50
      {L"2C25+2C20", 4, 20, 2 * BarA(25) + 2 * BarA(20)},     // 1610.07
      {L"3B16 + 2 22", 5, 16, 3 * BarA(16) + 2 * BarA(22)},   // spaces, missing letter
      {L"2C20+4C12+2C28", 8, 12, 2 * BarA(20) + 4 * BarA(12) + 2 * BarA(28)},
  };
  for (const auto& c : cases) {
    kovMainBar b;
    ASSERT_TRUE(b.CreateFromString(c.text, 0, nullptr)) << c.text;
    EXPECT_EQ(b.Count(), c.count) << c.text;
    EXPECT_EQ(b.DiaMin(), c.diaMin) << c.text;
    EXPECT_NEAR(b.Area(1000), c.area, 0.01) << c.text;
    EXPECT_FALSE(b.IsEmpty());
  }
  kovMainBar b;
  b.CreateFromString(L"3B16+2C22");
  EXPECT_EQ(b.Groups()[0].grade, 2);
  EXPECT_EQ(b.Groups()[1].grade, 3);
  kovMainBar same;
  same.CreateFromString(L"3B16 + 2C22");
  EXPECT_EQ(b, same);
  same.CreateFromString(L"2C22+3B16");
  EXPECT_NE(b, same);  // groups keep their order
}

TEST(MainBar, TextThatDoesNotParseGivesEmptyBar) {
  for (const wchar_t* t : {L"", L"C25", L"4C", L"4C25+", L"4C25++2C20", L"4C25@200", L"0C25"}) {
    kovMainBar b;
    b.CreateFromString(L"4C25");
    EXPECT_FALSE(b.CreateFromString(t, 0, nullptr)) << t;
    EXPECT_TRUE(b.IsEmpty()) << t;
    EXPECT_EQ(b.Area(), 0.0f) << t;
    EXPECT_EQ(b.DiaMin(), 0) << t;
  }
}

TEST(HoopBar, SpacingsLegsAndAreas) {
  kovHoopBar h;
  ASSERT_TRUE(h.CreateFromString(L"A8@100/200(4)", 0, nullptr));
  EXPECT_EQ(h.Grade(), 1);
  EXPECT_EQ(h.Dia(), 8);
  EXPECT_EQ(h.IntervalDense(), 100);
  EXPECT_EQ(h.Interval(), 200);
  EXPECT_EQ(h.Legs(), 4);
  EXPECT_NEAR(h.AreaDense(-1), 4 * BarA(8), 0.01);       // 201.06 per stirrup
  EXPECT_NEAR(h.AreaDense(1000), 10 * 4 * BarA(8), 0.1);  // 2010.6 per metre at 100
  EXPECT_NEAR(h.Area(1000), 5 * 4 * BarA(8), 0.1);        // 1005.3 per metre at 200

  ASSERT_TRUE(h.CreateFromString(L"C10@150", 0, nullptr));  // two legs, one spacing
  EXPECT_EQ(h.Legs(), 2);
  EXPECT_EQ(h.Interval(), 150);
  EXPECT_EQ(h.IntervalDense(), 150);
  EXPECT_NEAR(h.AreaDense(0), 2 * BarA(10), 0.01);

  kovHoopBar same;
  same.CreateFromString(L"C10@150(2)");
  EXPECT_EQ(h, same);

  for (const wchar_t* t : {L"", L"A8", L"A8@100/", L"A8@100(4", L"A8@100()", L"A8@100/200(4)x", L"A8@0"}) {
    EXPECT_FALSE(h.CreateFromString(t, 0, nullptr)) << t;
    EXPECT_TRUE(h.IsEmpty()) << t;
    EXPECT_EQ(h.AreaDense(-1), 0.0f) << t;
  }
}
