// Report text: display-width padding, locale-free numbers, boxes, time lines, the choice of
// report class and the progress range.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/laliang/CLaliang.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "members/dais/CDais.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "model/ReportTime.h"
#include "reports/LoadCombAppendix.h"
#include "reports/ReportClass.h"
#include "reports/ReportProgress.h"
#include "common/ReportText.h"
#include "tests/analysis/reports/GoldenFile.h"
#include "tests/analysis/reports/MemFile.h"
#include "winapi/TextCodec.h"
#include "tests/analysis/reports/MemFile.h"

namespace {

// Widths and precisions of string cells count display columns, not bytes, so that Chinese and
// Latin cells line up; numeric conversions are expected to give what printf gives.
TEST(ReportText, FormatPadsStringsByDisplayWidthAndNumbersLikePrintf) {
  struct Case {
    std::string actual, expected;
  };
  // Two Chinese characters take 4 columns, so "%10s" puts 6 spaces before them, and "%.4s" keeps
  // two characters of four. The integer row goes beyond 32 signed bits on purpose: 1LL << 40 needs
  // the ll length, and 4000000000 would turn negative if read as a signed int.
  const Case cases[] = {
      // a Chinese cell of "%-30s" ends at display column 30 (4 characters = 8 columns)
      {ReportFormat("%-30s|", "计算参数"), "计算参数" + std::string(22, ' ') + "|"},
      {ReportFormat("%10s|", "满足"), "      满足|"},
      {ReportFormat("%-6s|", "不满足"), "不满足|"},
      {ReportFormat("%-4s|", "不满足"), "不满足|"},  // longer than the width: whole
      {ReportFormat("%-10ls|", L"上部荷载"), "上部荷载  |"},
      {ReportFormat("%*s|%-*s|", 6, "满足", 4, "ab"), "  满足|ab  |"},
      {ReportFormat("%.4s|", "筏板信息"), "筏板|"},
      {ReportFormat("%.3s|", "筏板信息"), "筏|"},  // a character is never split
      {ReportFormat("%.2f", 196.0), "196.00"},
      {ReportFormat("%.1f(>10)", 12.5), "12.5(>10)"},
      {ReportFormat("%15.1f|", 1234.56), "         1234.6|"},
      {ReportFormat("%.4f", 2.5e12 * 1e-12), "2.5000"},
      {ReportFormat("%5d|%-5d|%03d", 42, 7, 5), "   42|7    |005"},
      {ReportFormat("(%3d)", 12), "( 12)"},
      {ReportFormat("%lld %u %x", 1LL << 40, 4000000000u, 255u), "1099511627776 4000000000 ff"},
      {ReportFormat("%e", 2.5e12), "2.500000e+12"},
      {ReportFormat("%c%%", 'A'), "A%"},
      {ReportFormat("%s", "plain"), "plain"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// Report numbers need a decimal point whatever locale the host process has set. printf itself
// would follow LC_NUMERIC and print 1,50 here.
TEST(ReportText, NumbersIgnoreTheProcessLocale) {
  const char* comma[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};
  const char* set = nullptr;
  // setlocale returns null and changes nothing when a locale is not installed, so the loop stops
  // at the first name that works and leaves that locale active for the checks below.
  for (const char* l : comma)
    if ((set = std::setlocale(LC_NUMERIC, l)) != nullptr) break;
  // scripts/install-deps generates de_DE.UTF-8; without a comma locale the test could prove nothing.
  ASSERT_NE(set, nullptr) << "no locale with a decimal comma installed (scripts/install-deps makes de_DE.UTF-8)";
  // Proves that the active locale really uses a comma; otherwise the next check would pass without
  // testing anything.
  ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
  EXPECT_EQ(ReportFormat("%.2f", 1.5), "1.50");
  // The locale belongs to the whole process, so it is put back for the tests that run later.
  std::setlocale(LC_NUMERIC, "C");
}

TEST(ReportText, PaddingTable) {
  struct Case {
    std::string text;
    int width;
    std::string right, left;
  };
  // The third text is the result of PadRight, the fourth that of PadLeft. Padding fills up to the
  // width and never cuts: "abcdef" at width 3 comes back unchanged, while an empty text becomes
  // all spaces.
  const Case cases[] = {
      {"FB-1", 8, "FB-1    ", "    FB-1"},
      {"筏板", 6, "筏板  ", "  筏板"},
      {"φ12", 5, "φ12 ", " φ12"},  // Greek letter: 2 columns in the Chinese code page
      {"：", 3, "： ", " ："},
      {"", 2, "  ", "  "},
      {"abcdef", 3, "abcdef", "abcdef"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PadRight(c.text, c.width), c.right) << c.text;
    EXPECT_EQ(PadLeft(c.text, c.width), c.left) << c.text;
  }
}

TEST(ReportText, BoxesAre82ColumnsWide) {
  // The default width of 82 counts both stars, which leaves 80 dashes between them.
  EXPECT_EQ(BoxBorder(), "*" + std::string(80, '-') + "*");
  for (const char* text : {"", "E:        地震组合标记", "以下输出筏板平均、最大、最小基底压力(kPa)，适用于无桩的梁板式、平板式筏基"}) {
    const std::string line = BoxLine(text);
    EXPECT_EQ(DisplayWidth(line), 82) << text;
    // The prefix is compared in bytes, 3 for the star and two spaces plus the UTF-8 length of the
    // text, while the width above is measured in display columns.
    EXPECT_EQ(line.substr(0, 3 + std::string(text).size()), "*  " + std::string(text));
    EXPECT_EQ(line.back(), '*');
  }
  EXPECT_EQ(DisplayWidth(BoxLine("x", 106)), 106);
  // a text wider than the box is kept whole and closed right after it
  const std::string wide(90, 'w');
  // The line grows to 3 + 90 + 1 = 94 columns, so a long legend text pushes the border out rather
  // than losing characters.
  EXPECT_EQ(BoxLine(wide), "*  " + wide + "*");
}

// A small report through every writer of the layer, against a hand-built file.
TEST(ReportText, LayerSampleMatchesGolden) {
  MemFile f;
  WriteHeaderBox(f.fp(), "*                                  qel-F 筏板信息                                *");
  WriteSectionHeading(f.fp(), "1. 基本信息");
  ReportPrintf(f.fp(), "  %-30s%-30s\n", "1. 编号", ReportFormat("FB-%d", 1).c_str());
  ReportPrintf(f.fp(), "  %-30s%-30s\n", "2. 面积(m2)", ReportFormat("%.2f", 196.0).c_str());
  ReportPrintf(f.fp(), "  %-50s%-30s\n", "5. Cover Thickness (mm)", ReportFormat("Bottom=%d; Top=%d", 50, 50).c_str());
  std::fputs("\n", f.fp());
  WriteLegendBox(f.fp(), {"pk,avg:   基底压力平均值(kPa)", "E:        地震组合标记",
                          "fak:      Characteristic value of foundation bearing capacity(kPa), the default value is 1.33"});
  // Numeric cells are formatted first and then padded as strings, because a cell may also hold
  // "--" or a mark such as "(>10)". The temporary strings live until the end of the full call, so
  // their c_str() pointers stay valid while it prints.
  ReportPrintf(f.fp(), "  %6s%15s%15s%15s%10s\n", "(  1)", ReportFormat("%.1f", 1234.5).c_str(), "--",
               ReportFormat("%.1f(>10)", 12.5).c_str(), "满足");
  // The second row is put together with PadLeft instead of a format string, using the same widths
  // 6, 15, 15, 15 and 10, so the golden file also shows that both ways give the same columns.
  std::string row = PadLeft("(  2)", 6) + PadLeft(ReportFormat("%.1f", -12.3), 15) +
                    PadLeft(ReportFormat("%.2f", 4.0), 15) + PadLeft(ReportFormat("%.1f(>%.1f)", 12.5, 10.0), 15) +
                    PadLeft("不满足", 10);
  WriteReportLine(f.fp(), row);
  // the golden file holds what a text-mode report file holds: CR LF line ends
  std::string crlf;
  for (char c : f.text()) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  ExpectGolden("layer-sample.out", crlf);
}

// Pins the host's version text to V2.5 so that the expected lines can be literal. The version and
// language are global to the process, so both are set back after each test.
class ReportTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The host's version has to be read before it is overwritten, or TearDown would restore V2.5.
    QGetVEZAInfo(saved_, 0);
    VezaSetVersionText(L"V2.5");
  }
  // later tests of the same process print the host's own version
  void TearDown() override {
    VezaSetLanguageCode(0);
    VezaSetVersionText(saved_);
  }
  CString saved_;
};

TEST_F(ReportTimeTest, DateAndVersionTextPerEditionAndLanguage) {
  struct Case {
    int edition;
    bool english;
    const wchar_t* expected;
  };
  // Edition 1 adds the European suffix, 2 the US one and 0 none. The date is passed in, so the
  // result does not depend on the clock; month and day are printed without leading zeros.
  const Case cases[] = {
      {0, false, L"2026年1月5日    当前版本：V2.5"},
      {2, false, L"2026年1月5日    当前版本：V2.5(美国规范版)"},
      {1, false, L"2026年1月5日    当前版本：V2.5(欧洲规范版)"},
      {0, true, L"2026-1-5     Version: V2.5"},
      {2, true, L"2026-1-5     Version: V2.5(US)"},
      {1, true, L"2026-1-5     Version: V2.5(EU)"},
  };
  for (const Case& c : cases) {
    CString text;
    FormatReportTime(text, c.edition, c.english, 2026, 1, 5, L"V2.5");
    EXPECT_STREQ(text, c.expected) << c.edition << c.english;
  }
}

TEST_F(ReportTimeTest, TimeLinesCarryTodaysUtcDateAndFollowTheHostLanguage) {
  using Writer = void (*)(FILE*);
  struct Case {
    int language;
    Writer write;
    const char* format;
  };
  // The writer fixes the edition suffix and the host language picks the wording. Each format takes
  // year, month and day in that order.
  const Case cases[] = {
      {0, WriteReportTimeCN, "  计算时间：%d年%d月%d日    当前版本：V2.5\n\n"},
      {0, WriteReportTimeUS, "  计算时间：%d年%d月%d日    当前版本：V2.5(美国规范版)\n\n"},
      {0, WriteReportTimeEU, "  计算时间：%d年%d月%d日    当前版本：V2.5(欧洲规范版)\n\n"},
      {1, WriteReportTimeCN, "  Calculated On: %d-%d-%d     Version: V2.5\n\n"},
      {1, WriteReportTimeUS, "  Calculated On: %d-%d-%d     Version: V2.5(US)\n\n"},
      {1, WriteReportTimeEU, "  Calculated On: %d-%d-%d     Version: V2.5(EU)\n\n"},
  };
  for (const Case& c : cases) {
    VezaSetLanguageCode(c.language);
    std::string written, expected;
    for (int attempt = 0; attempt < 2; ++attempt) {  // a call across midnight is taken again
      // The clock is read on both sides of the call. If the UTC day is the same in both, the date
      // printed must be that day; if midnight fell in between, either date could be right, so the
      // loop goes round once more.
      const std::time_t before = std::time(nullptr);
      MemFile f;
      c.write(f.fp());
      written = f.text();
      const std::time_t after = std::time(nullptr);
      std::tm a{}, b{};
      gmtime_r(&before, &a);
      gmtime_r(&after, &b);
      char buf[256];
      // tm counts years from 1900 and months from 0, hence the two additions.
      std::snprintf(buf, sizeof buf, c.format, a.tm_year + 1900, a.tm_mon + 1, a.tm_mday);
      expected = buf;
      if (a.tm_mday == b.tm_mday) break;
    }
    EXPECT_EQ(written, expected);
  }
}

// Report classes of the three editions in two languages.
struct Cn { static constexpr const char* kName = "CRaftTxt"; };
// Each edition class hides the kName of its language base. Being static, the name follows the type
// through which it is read, so it tells which class was picked.
struct CnEu : Cn { static constexpr const char* kName = "CRaftTxtEU"; };
struct CnUs : Cn { static constexpr const char* kName = "CRaftTxtUS"; };
struct En { static constexpr const char* kName = "CRaftTxt_EN"; };
struct EnEu : En { static constexpr const char* kName = "CRaftTxtEU_EN"; };
struct EnUs : En { static constexpr const char* kName = "CRaftTxtUS_EN"; };

TEST(ReportClass, ClassByLanguageAndEdition) {
  struct Case {
    int language, edition;
    const char* expected;
  };
  // Only language 1 selects English, so language 2 falls back to the Chinese classes. An unknown
  // edition such as 7 gets the base class of its language.
  const Case cases[] = {
      {0, 0, "CRaftTxt"}, {0, 1, "CRaftTxtEU"}, {0, 2, "CRaftTxtUS"},     {2, 1, "CRaftTxtEU"},
      {1, 0, "CRaftTxt_EN"}, {1, 1, "CRaftTxtEU_EN"}, {1, 2, "CRaftTxtUS_EN"}, {1, 7, "CRaftTxt_EN"},
  };
  CBaseModel model;
  CBaseModel* saved = g_pCurModel;
  g_pCurModel = &model;
  for (const Case& c : cases) {
    VezaSetLanguageCode(c.language);
    model.m_nCodeType = c.edition;
    std::string chosen;
    // The generic lambda is called with an object of the chosen class; decay_t strips the
    // reference from decltype(txt) so that kName can be read from the type itself.
    WithReportClass<Cn, CnEu, CnUs, En, EnEu, EnUs>(IsEnglishReport(), ReportCodeEdition(&model),
                                                     [&](auto& txt) { chosen = std::decay_t<decltype(txt)>::kName; });
    EXPECT_EQ(chosen, c.expected) << c.language << " " << c.edition;
  }
  g_pCurModel = nullptr;  // no model: the host's code setting
  VezaSetBuildingCodeType(2);
  EXPECT_EQ(ReportCodeEdition(nullptr), 2);
  VezaSetBuildingCodeType(0);
  VezaSetLanguageCode(0);
  // The local model is about to go out of scope, so the global pointer must not be left on it.
  g_pCurModel = saved;
}

TEST(ReportProgress, RangeCountsMembersWithFootingsTwiceAndIsAtLeast100) {
  struct Case {
    int rafts, beams, ties, strips, footings, caps, expected;
  };
  // The range is the larger of 100 and rafts + beams + ties + strips + 2 × footings. The mixed
  // case gives 30 + 20 + 10 + 5 + 2 × 20 = 105, and its 200 caps add nothing; 50 footings land
  // exactly on 100, and 101 rafts just pass it.
  const Case cases[] = {
      {0, 0, 0, 0, 60, 0, 120}, {10, 0, 0, 0, 0, 0, 100}, {0, 0, 0, 0, 0, 0, 100}, {0, 0, 0, 0, 50, 0, 100},
      {30, 20, 10, 5, 20, 200, 105},  // pile caps do not count
      {101, 0, 0, 0, 0, 0, 101},
  };
  for (const Case& c : cases) {
    CBaseModel model;
    for (int i = 0; i < c.rafts; ++i) model.m_aRaft.Add(new CRaft);
    for (int i = 0; i < c.beams; ++i) model.m_aDiliang.Add(new CDiliang);
    for (int i = 0; i < c.ties; ++i) model.m_aLaliang.Add(new CLaliang);
    for (int i = 0; i < c.strips; ++i) model.m_aTiaoji.Add(new CTiaoji);
    for (int i = 0; i < c.footings; ++i) model.m_aDuji.Add(new CDuji);
    for (int i = 0; i < c.caps; ++i) model.m_aDais.Add(new CDais);
    EXPECT_EQ(ReportProgressRange(model), c.expected);
  }
}

TEST(ReportProgress, BarRunsFromZeroToTheRangeAndIsRestored) {
  // The bar's state is global, so it is cleared first to keep earlier tests from affecting the
  // positions checked here.
  kovcmd::ResetFramework();
  {
    // The bar lives as long as this object: the inner scope ends it, and the checks after the
    // brace see what its destructor left. Step is static and moves the shared bar, so code that
    // reports progress needs no access to the object.
    CReportProgress progress(false, 120);
    EXPECT_TRUE(CommandFunc::IsProgressBarShown());
    EXPECT_EQ(CommandFunc::GetProgressBarPos(), 0);
    for (int i = 0; i < 3; ++i) CReportProgress::Step();
    EXPECT_EQ(CommandFunc::GetProgressBarPos(), 3);
  }
  EXPECT_FALSE(CommandFunc::IsProgressBarShown());
  EXPECT_EQ(CommandFunc::GetProgressBarPos(), 120);  // set full before it was restored
}

}  // namespace

// The English appendix of combinations names the buoyancy cases in words where an English session stored
// their keys ("Floate_dbkf", "Flotage"); the Chinese appendix prints the stored name as it is.
TEST(ReportText, EnglishCombinationAppendixNamesBuoyancyInWords) {
  CBaseModel model;
  auto* r = new CResult();
  r->nSet = 1, r->nType = 1, r->nNumber = 0;
  // Both keys stand in one name, so each must get its own wording: Floate_dbkf becomes high water
  // and Flotage low water.
  r->strName = L"1.0Dead+1.0Floate_dbkf+1.0Flotage";
  model.m_aCombResult.Add(r);
  MemFile en, cn;
  WriteLoadCombAppendix_EN(model, en.fp());
  WriteLoadCombAppendix(model, cn.fp());
  EXPECT_NE(en.text().find("1.0Dead+1.0Buoyancy(high water)+1.0Buoyancy(low water)"), std::string::npos) << en.text();
  EXPECT_EQ(en.text().find("Floate_dbkf"), std::string::npos);
  EXPECT_NE(cn.text().find("1.0Dead+1.0Floate_dbkf+1.0Flotage"), std::string::npos) << cn.text();
}

// A model analysed by a Chinese session stores its combinations' names in Chinese ("1.3恒+1.5活+0.6X风");
// the English appendix prints the combination's formula in English words: the Chinese case names by
// their types, a case named by the upper structure in Chinese by its type's key.
TEST(ReportText, EnglishCombinationAppendixOfAChineseModel) {
  CBaseModel model;
  const struct {
    int type;
    const wchar_t* name;
  } cases[] = {{101, L"恒载"}, {102, L"活载"}, {103, L"X风"}};
  for (int i = 0; i < 3; ++i) {
    auto* lc = new CLoad();
    lc->nSet = 0, lc->nNumber = i, lc->nType = cases[i].type, lc->strName = cases[i].name;
    model.m_aLoad.Add(lc);
  }
  auto* comb = new CLoadComb();
  comb->nIndex = 0, comb->nType = 1;
  // Type and factor go into two parallel arrays, so they must be added together to keep the same
  // index. Only the first pair names its type; the bare braces after it take theirs from it.
  for (const auto& [type, coff] : {std::pair{101, 1.3}, {102, 1.5}, {103, 0.6}}) {
    comb->arrLoadType.Add(type);
    comb->arrCoff.Add(coff);
  }
  model.m_aLoadComb.Add(comb);
  auto* r = new CResult();
  // The stored name is wholly Chinese, so the English words expected below can only come from the
  // combination's types and factors set above.
  r->nSet = 1, r->nType = 1, r->nNumber = 0, r->strName = L"1.3恒+1.5活+0.6X风";
  model.m_aCombResult.Add(r);
  CBaseModel* const current = g_pCurModel;
  // The model is made current only while the two appendices are written, and the former pointer is
  // back before the checks, so a failing check cannot leave it on a local object.
  g_pCurModel = &model;
  MemFile en, cn;
  WriteLoadCombAppendix_EN(model, en.fp());
  WriteLoadCombAppendix(model, cn.fp());
  g_pCurModel = current;
  EXPECT_NE(en.text().find("1.3Dead+1.5Live+0.6WindX"), std::string::npos) << en.text();
  // The load cases are named 恒载 and 活载, yet the shorter 恒 and 活 are expected: the Chinese appendix
  // prints the stored name and does not rebuild it from the cases.
  EXPECT_NE(cn.text().find("1.3恒+1.5活+0.6X风"), std::string::npos) << cn.text();
}
