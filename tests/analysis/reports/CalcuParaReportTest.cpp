// Calculation-parameter report: the parameter rows of the edge cases, written for an in-memory model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CResult.h"
#include "tests/analysis/reports/ReportRun.h"
#include "reports/LoadCombAppendix.h"
#include "reports/raft/CRaftTxt.h"
#include "reports/summary/CalcuParaReport.h"
#include "tests/analysis/reports/VezaRun.h"

namespace {

// Runs one report writer into a temporary file and returns the bytes it wrote, so a test can
// compare text without a named file. The writer is a plain function pointer, so only a free
// function or a lambda without captures fits.
std::string Written(CBaseModel& model, void (*write)(const RunContext&, FILE*, bool), bool english) {
  FILE* f = std::tmpfile();
  write(ReportRunOf(model), f, english);
  // The stream stands at its end after the write, and C asks for a repositioning call between
  // writing and reading the same stream.
  std::rewind(f);
  std::string text;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  std::fclose(f);
  return text;
}

// Only text closed by a newline counts as a line: "a\nb\n" gives two lines, "a\nb" only the first.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(text.substr(at, end - at));
  return lines;
}

// Trailing blanks of the padded value cell left out.
bool HasRow(const std::vector<std::string>& lines, const std::string& row) {
  return std::any_of(lines.begin(), lines.end(), [&](std::string l) {
    // On an all-blank line the search returns npos, and npos + 1 wraps to 0, so the whole line is
    // erased. The line is a copy, so the caller's lines keep their padding; row itself must come
    // without trailing blanks.
    l.erase(l.find_last_not_of(' ') + 1);
    return l == row;
  });
}

// Makes a fresh model the current one for each test and puts the former pointer back in TearDown,
// which also runs after a failed ASSERT.
struct ParaReport : ::testing::Test {
  void SetUp() override {
    saved = g_pCurModel;
    g_pCurModel = &model;
  }
  void TearDown() override { g_pCurModel = saved; }
  CCalPara& P() { return *model.m_pCalPara; }
  CBaseModel model;
  CBaseModel* saved = nullptr;
};

TEST_F(ParaReport, CodesOutsideTheirTablesPrintTheCode) {
  P().rfdj = 9;
  P().fMxMyCol_Blp = -0.9f;
  const auto fea = Lines(Written(model, WriteParaFea, false));
  EXPECT_TRUE(HasRow(fea, "  5. 人防荷载等级                                   9"));
  EXPECT_TRUE(HasRow(fea, "  15. 柱底峰值弯矩是否按柱宽折减                    是"));
  P().fMxMyCol_Blp = 0.95f;
  EXPECT_TRUE(HasRow(Lines(Written(model, WriteParaFea, false)), "  15. 柱底峰值弯矩是否按柱宽折减                    否"));

  P().nGJLevel[0] = 0;
  P().MINGJ[0] = 0.0;
  P().nBHC[4] = 50;
  P().nBHC_Top = 50;
  const auto material = Lines(Written(model, WriteParaMaterial, false));
  EXPECT_TRUE(HasRow(material, "  独立基础    C20           HPB300      0           50                0.15"));
  EXPECT_TRUE(HasRow(material, "  筏板        C20           HPB300      HPB235      底=50；顶=50      0.15"));
}

TEST_F(ParaReport, BearingMethodLines) {
  struct Case {
    int method;
    bool english;
    const char* first;
    std::size_t rows;  // item 1 rows before item 2
  };
  for (const Case& c : {Case{0, false, "中华人民共和国国家标准GB50007-2011综合法", 4},
                        Case{5, false, " 重庆市建筑地基基础设计规范》(DBJ50-047-2016 综合法", 4},
                        Case{5, true, "China code GB50007-2011 comprehensive method", 4},
                        Case{2, false, "上海市工程建设规范DGJ08-11-2010静载试验法", 3}, Case{7, false, "", 0}}) {
    P().istander = c.method;
    const auto lines = Lines(Written(model, WriteParaGeneral, c.english));
    // heading, empty line, then item 1 and its value rows
    const std::size_t item2 = std::size_t(std::find_if(lines.begin(), lines.end(),
                                                       [](const std::string& l) { return l.rfind("  2. ", 0) == 0; }) -
                                          lines.begin());
    // The heading and the empty line take indexes 0 and 1, so method 0 with its four rows puts
    // item 2 at index 6. Method 7 prints no rows, which puts it at 2.
    EXPECT_EQ(item2, 2 + c.rows) << c.method;
    // Without rows lines[2] is already item 2, and searching for the empty text would match
    // anything.
    if (c.rows > 0) {
      EXPECT_NE(lines[2].find(c.first), std::string::npos) << lines[2];
    }
  }
  P().istander = 5;
  P().fk = 180.0;
  EXPECT_TRUE(HasRow(Lines(Written(model, WriteParaGeneral, false)),
                     "                                                    地基承载力特征值fak=180.00"));
}

TEST_F(ParaReport, CombinationsQuasiThenStandardThenBasic) {
  const int kinds[] = {1, 1, 1, 2, 3};
  // Numbers print one higher than nNumber: the type 3 result at i = 4 shows as (5 ), type 2 as (4
  // ), and the three of type 1 as (1 ) to (3 ).
  for (int i = 0; i < 5; ++i) {
    auto* r = new CResult;
    r->nNumber = i;
    r->nSet = 1;
    r->nType = kinds[i];
    r->strName = L"1.0恒";
    model.m_aCombResult.Add(r);
  }
  const auto lines = Lines(Written(model, [](const RunContext& run, FILE* f, bool) { WriteParaCombinations(run, f); }, false));
  // Stops the test here on a wrong count, because the checks below index up to lines[8].
  ASSERT_EQ(lines.size(), 10u);
  // The length is in bytes: 12 up to the name, 15 for its five UTF-8 characters and 5 blanks make
  // 32.
  EXPECT_EQ(lines[4].substr(0, 32), "  (5 )      准永久组合     ");
  EXPECT_EQ(lines[5].substr(0, 10), "  (4 )    ");
  EXPECT_EQ(lines[6].substr(0, 10), "  (1 )    ");
  EXPECT_EQ(lines[8].substr(0, 10), "  (3 )    ");
}

// Without a single quasi-permanent combination the centroid checks say so after the legend.
TEST_F(ParaReport, CentroidCheckWithoutQuasiCombination) {
  const std::string text = Written(
      model,
      [](const RunContext& run, FILE* f, bool) {
        // Each of the two checks writes its own message, hence the same line twice in the expected
        // text.
        CRaftTxt txt;
        txt.WriteCenterCheckAll(run, f);
        txt.WritePileCenterCheckAll(run, f);
      },
      false);
  EXPECT_EQ(text, "  没有唯一的准永久组合，不做重心校核。\n  没有唯一的准永久组合，不做重心校核。\n");
}

}  // namespace

// A book writes the model of the run it is handed, whatever the current model is: two caps and three
// footings in the run's model, none in the current one; the appendix lists the run's one basic combination.
TEST(BooksOfTheRun, WriteTheModelTheyAreHandedNotTheCurrentOne) {
  CBaseModel current, handed;
  CBaseModel* saved = g_pCurModel;
  g_pCurModel = &current;
  for (int i = 0; i < 2; ++i) handed.m_aDais.Add(new CDais);
  for (int i = 0; i < 3; ++i) handed.m_aDuji.Add(new CDuji);
  auto* r = new CResult;
  r->nNumber = 0;
  r->nSet = 1;
  r->nType = 1;
  r->strName = L"1.3恒";
  handed.m_aCombResult.Add(r);
  const auto counts = Lines(Written(handed, WriteParaMemberCounts, false));
  // Finds the line that starts with two blanks and the label, and returns it from the first
  // non-blank after the label; an unknown label gives an empty string, which fails the comparison.
  const auto value = [&](const std::string& label) {
    for (const std::string& l : counts)
      if (l.rfind("  " + label, 0) == 0) return l.substr(l.find_first_not_of(' ', 2 + label.size()));
    return std::string();
  };
  EXPECT_EQ(value("承台").substr(0, 1), "2");
  EXPECT_EQ(value("独立基础").substr(0, 1), "3");
  FILE* f = std::tmpfile();
  WriteLoadCombAppendix(handed, f);
  std::rewind(f);
  char buf[4096] = {};
  // Reads at most 4095 bytes, so the texts looked for must stand within that part of the appendix.
  const std::string appendix(buf, std::fread(buf, 1, sizeof buf - 1, f));
  std::fclose(f);
  EXPECT_NE(appendix.find("(1 )"), std::string::npos) << appendix;
  EXPECT_NE(appendix.find("基本组合"), std::string::npos) << appendix;
  // Both models are locals, so the global must not keep pointing at current after the test. Only
  // EXPECT checks come before, so a failed one still reaches this line.
  g_pCurModel = saved;
}
