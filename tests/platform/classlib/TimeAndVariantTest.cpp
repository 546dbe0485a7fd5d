/*
 * Pins spans, UTC times, day-count dates and variant conversions to fixed values. The CTime checks
 * use the GMT calls, so they don't depend on the machine's time zone. Variant conversions either
 * change the type in place or raise a COleException pointer that the catcher must delete.
 */
#include <gtest/gtest.h>

#include "classlib/afx.h"

namespace time_and_variant_test {

TEST(ClasslibTime, SpanFormatsHoursWithinTheDay) {
  struct Case {
    LONGLONG seconds;
    const wchar_t* want;
  };
  // 3725 s is 3600 + 2·60 + 5, hence 01:02:05. 90061 s is 86400 + 3661, and the hour field shows
  // just the 3661 s part.
  const Case cases[] = {
      {120, L"计算完成，总耗时：00时02分00秒"},
      {3725, L"计算完成，总耗时：01时02分05秒"},
      {90061, L"计算完成，总耗时：01时01分01秒"},  // one day dropped by %H
  };
  for (const auto& c : cases) EXPECT_EQ(CTimeSpan(c.seconds).Format(L"计算完成，总耗时：%H时%M分%S秒"), CString(c.want));
  EXPECT_EQ(CTimeSpan(90061).Format(L"%D %%"), CString(L"1 %"));
  CTimeSpan s(1, 2, 3, 4);
  // 86400 + 2·3600 + 3·60 + 4 = 93784.
  EXPECT_EQ(s.GetTotalSeconds(), 93784);
  EXPECT_EQ(s.GetHours(), 2);
}

TEST(ClasslibTime, UtcFieldsAndFormat) {
  const CTime t(1709643849LL);  // 2024-03-05 13:04:09 UTC
  std::tm u{};
  ASSERT_EQ(t.GetGmtTm(&u), &u);
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
  EXPECT_EQ(u.tm_year + 1900, 2024);
  EXPECT_EQ(u.tm_mon + 1, 3);
  EXPECT_EQ(u.tm_mday, 5);
  EXPECT_EQ(t.FormatGmt(L"%Y-%m-%d %H:%M:%S"), CString(L"2024-03-05 13:04:09"));
  EXPECT_EQ((t - CTime(1709643849LL - 61)).GetTotalSeconds(), 61);
}

TEST(ClasslibTime, OleDateCountsDaysFrom1899) {
  COleDateTime d(2024, 3, 5, 13, 4, 9);
  // The whole part counts days from 30 December 1899; the fraction is 47049 s / 86400 = 0.544549
  // for 13:04:09.
  EXPECT_NEAR(d.m_dt, 45356.54454861111, 1e-9);
  EXPECT_EQ(d.GetYear(), 2024);
  EXPECT_EQ(d.GetDay(), 5);
  EXPECT_EQ(d.GetSecond(), 9);
  EXPECT_EQ(d.GetDayOfWeek(), 3);  // Tuesday
  EXPECT_EQ(d.Format(L"%Y%m%d"), CString(L"20240305"));
  // 2023 has no 29 February, and the date reports this through its status instead of an exception.
  EXPECT_EQ(COleDateTime(2023, 2, 29, 0, 0, 0).GetStatus(), COleDateTime::invalid);
}

TEST(ClasslibVariant, ColumnTypesAndConversions) {
  COleVariant i4(42);
  EXPECT_EQ(i4.vt, VT_I4);
  COleVariant i2(static_cast<short>(-3));
  EXPECT_EQ(i2.vt, VT_I2);
  COleVariant b(true);
  EXPECT_EQ(b.boolVal, VARIANT_TRUE);
  COleVariant s(L"区域");
  EXPECT_EQ(s.vt, VT_BSTR);
  COleVariant copy = s;
  s = 1.5;
  EXPECT_STREQ(copy.bstrVal, L"区域");  // the copy owns its text

  struct Case {
    COleVariant from;
    VARTYPE to;
    double want;
  };
  // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A true boolean reads as -1
  // because VARIANT_TRUE is -1.
  const Case cases[] = {
      {COleVariant(L"2.5"), VT_R8, 2.5},
      {COleVariant(2.5), VT_I4, 2},  // half to even
      {COleVariant(3.5), VT_I2, 4},
      {COleVariant(7), VT_BOOL, -1},
      {COleVariant(static_cast<BYTE>(200)), VT_R4, 200},
  };
  for (const auto& c : cases) {
    COleVariant v = c.from;
    v.ChangeType(c.to);
    EXPECT_EQ(v.vt, c.to);
    EXPECT_EQ(v.ToDouble(), c.want);
  }
  COleVariant n(1.25);
  n.ChangeType(VT_BSTR);
  EXPECT_STREQ(n.bstrVal, L"1.25");

  // Null has no value to convert, "abc" is no number, and 70000 exceeds the 16-bit maximum of
  // 32767.
  const std::vector<std::pair<COleVariant, VARTYPE>> failing = {
      {COleVariant::Null(), VT_I4}, {COleVariant(L"abc"), VT_R8}, {COleVariant(70000), VT_I2}};
  for (const auto& [from, to] : failing) {
    bool raised = false;
    try {
      COleVariant v = from;
      v.ChangeType(to);
    } catch (COleException* e) {
      raised = true;
      e->Delete();
    }
    EXPECT_TRUE(raised);
  }
}

}  // namespace time_and_variant_test
