// Chinese calculation reports of foundation beams on a small model with hand-set section records.
#include <algorithm>
#include <filesystem>
#include <utility>
#include <string>
#include <vector>

#include "DiliangFixture.h"
#include "framework/kovProjectInfo.h"
#include "hostapi/VezaHost.h"
#include "session/ProjectFiles.h"
#include "model/CDijiCap.h"
#include "tests/analysis/reports/ReportRun.h"
#include "reports/diliang/CDiliangTxt.h"
#include "platform/winapi/TempDir.h"
#include "reports/ReportFile.h"
#include "common/ReportText.h"
#include "winapi/Headless.h"
#include "winapi/TextCodec.h"

namespace {

// Splits on CRLF and keeps blank lines as "", so an index such as lines[3] counts lines as they
// stand in the file. Text after the last CRLF is dropped, and empty input gives an empty vector,
// which the tests catch with ASSERT_FALSE(lines.empty()).
std::vector<std::string> SplitReportLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(bytes.substr(at, end - at));
  return lines;
}

// The line that starts (after the two blanks) with the label; "" when none.
std::string LineOf(const std::vector<std::string>& lines, const std::string& label) {
  // A prefix test, since rfind with position 0 can match at the start alone, and the first hit
  // wins. Labels carry their own leading blanks beyond the two added here, which tells apart rows
  // that share a text, such as "     V(kN)" and "   V(kN/m)".
  for (const std::string& l : lines)
    if (l.rfind("  " + label, 0) == 0) return l;
  // A line that matched holds at least the two blanks, so "" can mean nothing but absence. Tests
  // compare with "" to prove that a row was left out.
  return "";
}

// The nine cells of a section-table row after its label.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  // Cell i covers bytes 12 + 8i to 19 + 8i; the first 12 are the two blanks and a ten-byte label.
  // The size guard stops at the last complete cell, so a short or missing line yields fewer than
  // nine cells and substr cannot throw.
  for (int i = 0; i < 9 && 12 + 8 * (i + 1) <= static_cast<int>(line.size()); ++i) {
    std::string c = line.substr(12 + 8 * i, 8);
    // For a cell of blanks find_first_not_of gives npos, and erase(0, npos) empties the string, so
    // a blank cell comes back as "".
    c.erase(0, c.find_first_not_of(' '));
    cells.push_back(c);
  }
  return cells;
}

// Runs the report writers against a temporary project folder. A test calls Def first, then
// OneBeam, which needs that definition, then overrides single section values, writes a report and
// reads it back through Report. Log output is gathered so that messages can be checked as well.
class DiliangReport : public DiliangModel {
 protected:
  void SetUp() override {
    VezaSetBuildingCodeType(0);
    VezaSetLanguageCode(0);
    // The stored project path is blanked before the temporary folder becomes the current one;
    // TearDown blanks both again so that the next test does not inherit this folder.
    kovProjectInfo::SetProjectPath(L"");
    kovProjectInfo::LoadProjectPath();
    SetProjectPath(project.win().c_str());
    // The sink captures this fixture, so TearDown has to replace it before the object is
    // destroyed, or a later log call would use a dead pointer. Lines are converted to UTF-8 to be
    // searched with narrow literals.
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(WideToUtf8(l)); });
    CCalPara& p = *M().m_pCalPara;
    const int k = CCalPara::kFBEAM;
    p.nBetonLevel[k] = 30;
    // Grade codes count from 1 while the strength tables count from 0: code 3 reads entry 2, hence
    // fy=360 from dKL[2] below.
    p.nSteelLevel[k] = 3;
    p.nGJLevel[k] = 1;
    // Cover 40 plus 10 is the 50 mm taken off the flange height in the expected depths, for
    // example 400 − 50 = 350.
    p.nBHC[k] = 40;
    p.istander = 0;
    p.dKL[2] = 360.0f;  // grade code 3
  }
  void TearDown() override {
    headless::SetLogSink({});
    SetProjectPath(L"");
    kovProjectInfo::SetProjectPath(L"");
    kovProjectInfo::LoadProjectPath();
    FreeCombKindLists();
  }
  // A beam of 8 m with one dead case, a basic and a standard combination of 1.0 × dead; uniform
  // base pressure p (kPa) and fa 182 / faE 236.6.
  CDiliang& OneBeam(int def, double p) {
    // The beam refers to its definition by index, so def must already have been made with Def. The
    // returned number is the position in m_aDiliang.
    const int d = Beam(Node(0, 0), Node(8000, 0), Axis(), def, 0);
    // The case has to come before the combinations, because each factor list is matched to the
    // cases by position.
    Cases({101});
    AddComb(M(), 1, {1.0});
    AddComb(M(), 2, {1.0});
    M().AddCombResults();
    CDiliang& beam = *M().m_aDiliang[d];
    // Nine sections per beam. Equal pressures make the mean and the maximum the same, so one value
    // of p drives both bearing checks, while the moment ramp 0, 10, … 80 gives each column its own
    // number and would reveal a shifted one.
    for (int j = 0; j < 9; ++j) {
      beam.m_aCaseResult[0]->m_dP[j] = p;
      beam.m_aCaseResult[0]->m_dM[j] = 10.0 * j;
    }
    // Done here, before the test bodies set their own section values, so that initialising cannot
    // overwrite them.
    for (CDiliangSect* s : beam.m_pSect) s->Initialize(M());
    beam.m_pDijiCap = new CDijiCap();
    beam.m_pDijiCap->fa = 182.0;
    // 1.3 × 182 = 236.6. It differs from fa so that a check taking the wrong one of the two would
    // show in the capacity column.
    beam.m_pDijiCap->faE = 236.6;
    return beam;
  }
  // The folder shows the code edition: the plain name for code type 0, the name with EU for 1 and
  // with US for 2.
  std::vector<std::string> Report(const std::string& folder, const std::string& name) {
    return SplitReportLines(project.read(folder + "/" + name));
  }
  TempDir project;
  std::vector<std::string> log;
};

TEST_F(DiliangReport, RectangularBeamBasicInformationAndSectionChecks) {
  Def(500, 1000);
  CDiliang& beam = OneBeam(0, 150.0);
  // Section 0: top ratio exactly 4 %, section 1 just above; section 2 fails the section check.
  beam.m_pSect[0]->m_fRsTopMin = 0.04f;
  beam.m_pSect[1]->m_fRsTopMin = 0.0401f;
  // Far above any shear limit, so column 2 of the V>Vmax row must read YES while its untouched
  // neighbour reads NO.
  beam.m_pSect[2]->m_fV = 99999.0f;
  // The V(kN) row takes its number from key 4 of this map: section 3 prints 321, and section 0,
  // where the test sets no entry, prints 0.
  beam.m_pSect[3]->m_mapVal1.SetAt(4, 321.0f);
  CDiliangTxt txt;
  txt.WriteDiliangReport(ReportRunWithLists(M()), beam);
  const auto lines = Report("基础计算及结果输出", "QEL-F地基梁1.out");
  ASSERT_FALSE(lines.empty());
  // Comparing the whole line also pins the column padding; the find checks that follow look at the
  // value alone.
  EXPECT_EQ(LineOf(lines, "11. 截面类型"), "  " + ReportFormat("%-30s%-30s", "11. 截面类型", "矩形"));
  EXPECT_NE(LineOf(lines, "12. 截面尺寸(mm)").find("b*h=500*1000"), std::string::npos);
  EXPECT_NE(LineOf(lines, "7. 长度(m)").find("8.00"), std::string::npos);
  EXPECT_NE(LineOf(lines, "16. 主筋强度(N/mm2)").find("fy=360"), std::string::npos);
  EXPECT_NE(LineOf(lines, "22. 人防材料强度调整γd").find("钢筋 1.35"), std::string::npos);
  const auto rs = Cells(LineOf(lines, " Rs>Rs,max"));
  ASSERT_EQ(rs.size(), 9u);
  EXPECT_EQ(rs[0], "NO");
  EXPECT_EQ(rs[1], "YES");
  const auto vv = Cells(LineOf(lines, "    V>Vmax"));
  ASSERT_EQ(vv.size(), 9u);
  EXPECT_EQ(vv[2], "YES");
  EXPECT_EQ(vv[3], "NO");
  const auto v = Cells(LineOf(lines, "     V(kN)"));
  ASSERT_EQ(v.size(), 9u);
  EXPECT_EQ(v[3], "321");
  EXPECT_EQ(v[0], "0");
  // A rectangular beam has no flange tables, whatever the web-flange option.
  EXPECT_EQ(LineOf(lines, "*  以下输出倒T形地基梁翼缘悬挑板的配筋设计信息"), "");
  // Chapters in order, with the appendix at the end.
  std::vector<std::string> heads;
  // Chapter headings start at column 0, without the two blanks that LineOf expects. A Chinese
  // character takes three bytes in UTF-8, so substr(0, 3) keeps just the numeral.
  for (const std::string& l : lines)
    if (l.rfind("一、", 0) == 0 || l.rfind("二、", 0) == 0 || l.rfind("三、", 0) == 0 || l.rfind("四、", 0) == 0 ||
        l.rfind("五、", 0) == 0 || l.rfind("附:", 0) == 0)
      heads.push_back(l.substr(0, 3));
  EXPECT_EQ(heads, (std::vector<std::string>{"一", "二", "三", "四", "五", "附"}));
  // Every box line is 82 display columns after its two blanks.
  for (const std::string& l : lines)
    if (l.rfind("  *", 0) == 0) {
      // Measured in display columns, not bytes: a Chinese character is three bytes but two columns
      // wide, so size() would differ between lines that align on screen.
      EXPECT_EQ(DisplayWidth(l), 84) << l;
    }
  // The force table: the basic combination (1) with M at the sections 0, 10, … 80 and Nmax 0.
  const std::string m = LineOf(lines, "(1)");
  // With a factor of 1.0 the combination repeats the case moments. They were entered after
  // AddCombResults, so the sums must be formed from the case results later than that call.
  EXPECT_EQ(m, "  " + ReportFormat("%-6s", "(1)") + ReportFormat("%8s%8s%8s%8s%8s%8s%8s%8s%8s%8s", "0", "10", "20", "30",
                                                                    "40", "50", "60", "70", "80", "0"));
}

TEST_F(DiliangReport, BearingRowsCompareWithTheAreaRatio) {
  Def(500, 1000);
  struct Case {
    double ratio, p;
    const char* avg;
    const char* max;
  } cases[] = {
      {1.0, 150.0, "满足", "满足"},      // 150 ≤ 182, 150 ≤ 218.4
      {0.8, 150.0, "不满足", "满足"},    // 187.5 > 182, 187.5 ≤ 218.4
      {0.5, 150.0, "不满足", "不满足"},  // 300 against 182 and 218.4
  };
  CDiliang& beam = OneBeam(0, 150.0);
  for (const Case& c : cases) {
    // The ratio divides the pressure inside the check: at 0.8, 150 / 0.8 = 187.5 is above fa 182
    // but below 1.2 × 182 = 218.4, so the mean fails and the maximum holds.
    beam.m_dAreaRatio = c.ratio;
    CDiliangTxt txt;
    txt.WriteDiliangReport(ReportRunWithLists(M()), beam);
    const auto lines = Report("基础计算及结果输出", ReportFormat("QEL-F地基梁%d.out", beam.m_nIndex + 1));
    EXPECT_NE(LineOf(lines, "考虑底面积重叠").find(ReportFormat("A'/A = %.0f%%", c.ratio * 100.0)), std::string::npos);
    std::string row;
    // Keeps the last line with this label, whereas LineOf would return the first.
    for (const std::string& l : lines)
      if (l.rfind("     (2)", 0) == 0) row = l;
    ASSERT_FALSE(row.empty()) << c.ratio;
    // The nine pressure cells stay at the raw 150.0 for every ratio; the division shows in the
    // verdicts alone. The label takes 8 bytes and the cells 72, so the summary columns start at
    // byte 80.
    EXPECT_EQ(row.substr(8, 8 * 9), ReportFormat("%8s", "150.0") + ReportFormat("%8s", "150.0") +
                                        ReportFormat("%8s", "150.0") + ReportFormat("%8s", "150.0") +
                                        ReportFormat("%8s", "150.0") + ReportFormat("%8s", "150.0") +
                                        ReportFormat("%8s", "150.0") + ReportFormat("%8s", "150.0") +
                                        ReportFormat("%8s", "150.0"));
    EXPECT_EQ(row.substr(8 + 72), ReportFormat("%8s%10s%8s%8s", "0.0", "182.0", c.avg, c.max)) << c.ratio;
  }
}

TEST_F(DiliangReport, FlangeTablesOnlyForAnInvertedTBeamOfAGroup) {
  Def(500, 1000, 2000, 400, 250);
  CDiliang& beam = OneBeam(0, 100.0);
  // In the flange tables m_fFlg8 is printed as the shear V and m_fFlg7 as the ratio R/S.
  beam.m_pSect[4]->m_fFlg8 = 100.0f;
  beam.m_pSect[4]->m_fFlg7 = 3.5f;
  CDiliangTxt txt;
  txt.WriteDiliangReport(ReportRunWithLists(M()), beam);
  auto lines = Report("基础计算及结果输出", "QEL-F地基梁1.out");
  EXPECT_NE(LineOf(lines, "11. 截面类型").find("倒T形"), std::string::npos);
  EXPECT_NE(LineOf(lines, "12. 截面尺寸(mm)").find("b,h,bb,h1,h2,ec = 500,1000,2000,400,250,0"), std::string::npos);
  EXPECT_EQ(LineOf(lines, "h0="), "");
  // The same beam is reported twice with nothing but m_nGroup changed, so the flange tables that
  // now appear depend on it and not on the inverted T shape alone.
  beam.m_nGroup = ~0;
  txt.WriteDiliangReport(ReportRunWithLists(M()), beam);
  lines = Report("基础计算及结果输出", "QEL-F地基梁1.out");
  // h0 = 400 − (40 + 10); C30 ft 1.43.
  EXPECT_EQ(LineOf(lines, "h0="), "  h0=350 (mm)，A0=350000 (mm*mm)，ft=1.43 (MPa)");
  const auto v = Cells(LineOf(lines, "   V(kN/m)"));
  ASSERT_EQ(v.size(), 9u);
  EXPECT_EQ(v[4], "100.0");
  const auto r = Cells(LineOf(lines, "       R/S"));
  ASSERT_EQ(r.size(), 9u);
  EXPECT_EQ(r[4], "3.50");
  // Section 0 was not touched after Initialize, so it shows the initial ratio of 50.
  EXPECT_EQ(r[0], "50.00");
}

TEST_F(DiliangReport, EurocodeEditionWritesIntoItsFolderWithCharacteristicStrengths) {
  Def(500, 1000, 2000, 400, 250);
  CDiliang& beam = OneBeam(0, 100.0);
  beam.m_nGroup = ~0;
  M().m_nCodeType = 1;
  CDiliangTxt txt;
  txt.WriteDiliangReport(ReportRunWithLists(M()), beam);
  const auto lines = Report("基础计算及结果输出EU", "QEL-F地基梁1.out");
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(LineOf(lines, "15. 混凝土抗压强度(N/mm2)").find("fck=30.0"), std::string::npos);
  EXPECT_EQ(LineOf(lines, "20. 结构重要性系数"), "");
  // Every flange ratio below 0.15 %: ρ1 0.15 %. The section at d = 350 of the root from the web face is
  // 400 − 150 × 350/750 = 330 thick there: d 280, k = 1 + √(200/280) = 1.85.
  EXPECT_EQ(LineOf(lines, "d="), "  d=280 (mm)，fck=30.0 (MPa)，k=1.85，ρ1=0.15%");
}

TEST_F(DiliangReport, EurocodeBearingLegendStatesTheLimitsItsTableApplies) {
  // fak 150 unmodified for every row; p 170: AVG 170 > 150 fails, MAX 170 <= 1.2 × 150 = 180 holds.
  Def(500, 1000);
  CDiliang& beam = OneBeam(0, 170.0);
  // Both capacities are set alike, so the limit is 150 whichever of them a row picks.
  beam.m_pDijiCap->fa = beam.m_pDijiCap->faE = 150.0;
  M().m_nCodeType = 1;
  CDiliangTxt txt;
  txt.WriteDiliangReport(ReportRunWithLists(M()), beam);
  const auto lines = Report("基础计算及结果输出EU", "QEL-F地基梁1.out");
  const std::string rule = LineOf(lines, "*  验算公式: pk,avg");
  EXPECT_NE(rule.find("pk,avg / (A'/A) <= fak"), std::string::npos) << rule;
  EXPECT_NE(rule.find("(pk,max + RM) / (A'/A) <= 1.2*fak"), std::string::npos) << rule;
  // No line may still state the maximum against the plain fak, since the table allows 1.2 times
  // that.
  for (const std::string& l : lines) EXPECT_EQ(l.find("pk,max <= fak"), std::string::npos) << l;
  std::string row;
  for (const std::string& l : lines)
    if (l.rfind("     (2)", 0) == 0) row = l;
  ASSERT_FALSE(row.empty());
  EXPECT_EQ(row.substr(8 + 72), ReportFormat("%8s%10s%8s%8s", "0.0", "150.0", "不满足", "满足"));
}

TEST_F(DiliangReport, AllBeamsReportWithoutBeamsHasTitleTimeAndAppendix) {
  Cases({101});
  AddComb(M(), 1, {1.0});
  AddComb(M(), 3, {1.0});
  M().AddCombResults();
  CDiliangTxt txt;
  txt.WriteAllDiliangReport(ReportRunWithLists(M()));
  const auto lines = Report("基础计算及结果输出", "QEL-F所有地基梁计算书.out");
  // Guards the fixed index lines[3] used for the title.
  ASSERT_GE(lines.size(), 8u);
  EXPECT_NE(lines[3].find("qel-F 地基梁计算书(共计0个）"), std::string::npos);
  EXPECT_NE(LineOf(lines, "计算时间："), "");
  // The quasi-permanent combination is listed before the basic one.
  const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("  (2 )", 0) == 0; });
  const auto second = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("  (1 )", 0) == 0; });
  ASSERT_NE(first, lines.end());
  ASSERT_NE(second, lines.end());
  // The number in brackets is the order of adding, so combination 2, of kind 3, stands above
  // combination 1, of kind 1: the list is ordered by kind. Comparing the iterators makes sense
  // because both were asserted to be found.
  EXPECT_LT(first, second);
  EXPECT_NE(first->find("准永久组合"), std::string::npos);
}

TEST_F(DiliangReport, AllBeamsReportHasNoCompressionChapterAndNoSoilLine) {
  Def(500, 1000);
  OneBeam(0, 100.0);
  CDiliangTxt txt;
  txt.WriteAllDiliangReport(ReportRunWithLists(M()));
  const auto lines = Report("基础计算及结果输出", "QEL-F所有地基梁计算书.out");
  EXPECT_NE(LineOf(lines, "                            下面输出1号地基梁计算书"), "");
  // The report on a single beam does have this chapter, so its absence is particular to the report
  // on all beams.
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("三、", 0) == 0; }));
  EXPECT_NE(LineOf(lines, "未输入地质资料，不计算沉降!"), "");
}

TEST_F(DiliangReport, BeamWithoutDefinitionIsNamedAndWritesNothing) {
  Def(500, 1000);
  CDiliang& beam = OneBeam(0, 100.0);
  // The model holds one definition, number 0, so 5 lies past the end of the array.
  beam.m_nDef = 5;
  CDiliangTxt txt;
  txt.WriteDiliangReport(ReportRunWithLists(M()), beam);
  // Not even an empty file may remain, so a writer that opened its file before looking up the
  // definition would fail here.
  EXPECT_FALSE(std::filesystem::exists(project.native() + "/基础计算及结果输出/QEL-F地基梁1.out"));
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.find("DL-1") != std::string::npos; }));
}

// The limits sit half a hundredth below 1.0 and 1.6: 0.995 already passes the first and 1.595 the
// second, the values that round up to 1.00 and 1.60 at two decimals.
TEST(DiliangCompressVerdict, ByRatio) {
  struct Case {
    double r;
    const char* text;
  } cases[] = {{0.99, "不满足"}, {0.995, "配间接钢筋"}, {1.59, "配间接钢筋"}, {1.595, "不配筋满足"}};
  for (const Case& c : cases) EXPECT_STREQ(DiliangCompressVerdict(c.r), c.text) << c.r;
}

}  // namespace

namespace {

TEST_F(DiliangReport, EnglishReportLabelsAndChecks) {
  Def(500, 1000);
  CDiliang& beam = OneBeam(0, 150.0);
  beam.m_dAreaRatio = 0.8;
  AddComb(M(), 3, {1.0});
  // OneBeam has already run AddCombResults for two combinations. The list is emptied first so that
  // the second run builds one set for all three instead of adding to the old one.
  M().m_aCombResult.RemoveAll();
  M().AddCombResults();
  CDiliangTxt_EN txt;
  txt.WriteDiliangReport_EN(ReportRunWithLists(M()), beam);
  const auto lines = Report("基础计算及结果输出", "QEL-F Base Beam 1.out");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(LineOf(lines, "11. Type of section "), "  " + ReportFormat("%-50s%-30s", "11. Type of section ", "Rectangle"));
  // The factors the Chinese book lists (GB 50010-2010 11.1.6, GB 50038-2005 4.2.3) in English.
  EXPECT_EQ(LineOf(lines, "20."), "  " + ReportFormat("%-50s%-30s", "20. Coefficient of structural importance", "1.00"));
  EXPECT_EQ(LineOf(lines, "21."), "  " + ReportFormat("%-50s%-30s", "21. Seismic adjustment coefficient γRE", "Bending 0.75"));
  EXPECT_NE(LineOf(lines, "22. Civil-defence strength adjustment γd"), "");
  // Block 4 of the section table takes the short labels.
  for (const char* label : {"      Vmax", "         V", "    V>Vmax"}) EXPECT_NE(LineOf(lines, label), "") << label;
  // 150 / 0.8 = 187.5 > fa 182: the mean check fails, 1.2 × 182 = 218.4 holds.
  std::string row;
  for (const std::string& l : lines)
    if (l.rfind("     (2)", 0) == 0) row = l;
  ASSERT_FALSE(row.empty());
  // The last two cells of 8 bytes are the verdicts for the mean and for the maximum.
  EXPECT_EQ(row.substr(row.size() - 16), ReportFormat("%8s%8s", "NO", "OK"));
  // The kind text of a quasi-permanent row runs into the name.
  bool quasi = false;
  // The kind text fills its column completely, so the combination name, which starts with 1.0,
  // follows without a blank.
  for (const std::string& l : lines)
    if (l.rfind("  (3 )      Quasi-permanent combination", 0) == 0) quasi = l.find("combination1.0") != std::string::npos;
  EXPECT_TRUE(quasi);
}

TEST_F(DiliangReport, CalcBookNamesTheFirstSectionOfEachZoneWithDefaults) {
  Def(500, 1000);
  CDiliang& beam = OneBeam(0, 100.0);
  M().m_nCodeType = 1;
  for (int eqk : {5, 2}) {
    M().m_pCalPara->nBeamGuJinEQK = eqk;
    CDiliangTxtEU_EN book;
    RunContext run = ReportRunWithLists(M());
    run.projectPath = project.win().c_str();
    book.WriteDiliangCalcBook(run, beam);
    const std::string xml = project.read("基础计算及结果输出EU/ExpCalcBook_BeamBase1.xml");
    // Text elements carry xml:space="preserve".
    const std::string kTitle = "<title1 xml:space=\"preserve\">";
    std::vector<std::string> titles;
    // Each pass moves past the opening tag just found, so the search cannot hit the same title
    // twice and ends at npos.
    for (std::size_t at = 0; (at = xml.find(kTitle, at)) != std::string::npos; at += kTitle.size())
    {
      std::string t = xml.substr(at + kTitle.size(), xml.find('<', at + kTitle.size()) - at - kTitle.size());
      // A title of nothing but blanks gives npos, and npos + 1 wraps to 0, so erase clears it.
      t.erase(t.find_last_not_of(" \n") + 1);
      titles.push_back(t);
    }
    // Titles count sections from 1. All areas are equal here, so each zone of three sections is
    // represented by its first one: 1, 4 and 7.
    std::vector<std::string> expected = {"Beam-N1-Top(Section-1,LoadCom-0)",  "Beam-N1-Top(Section-4,LoadCom-0)",
                                         "Beam-N1-Top(Section-7,LoadCom-0)",  "Beam-N1-Down(Section-1,LoadCom-0)",
                                         "Beam-N1-Down(Section-4,LoadCom-0)", "Beam-N1-Down(Section-7,LoadCom-0)",
                                         "Beam-N1-V(Section-4,LoadCom-0)"};
    // Merged stirrups (5): equal areas keep the middle section; else the end zone and the middle zone apart.
    if (eqk != 5) expected.back() = "Beam-N1-V(Section-1,LoadCom-0)", expected.push_back("Beam-N1-V(Section-4,LoadCom-0)");
    EXPECT_EQ(titles, expected) << eqk;
    EXPECT_NE(xml.find("<setting>"), std::string::npos);
    EXPECT_NE(xml.find("<frontpage xml:space=\"preserve\">false</frontpage>"), std::string::npos);
  }
  EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                          [](const std::string& l) { return l.find("qelOfficeReport.exe") != std::string::npos; }));
}

TEST_F(DiliangReport, ZoneSectionsTakeTheLargestAreaAndMergeStirrups) {
  Def(500, 1000);
  CDiliang& beam = OneBeam(0, 100.0);
  beam.m_pSect[1]->m_fAsTopGov = 900.0f;
  beam.m_pSect[2]->m_fAsTopGov = 900.0f;  // equal: the first wins
  beam.m_pSect[7]->m_fAsBtmGov = 500.0f;
  // The stirrup search joins both end zones, sections 0 to 2 and 6 to 8, so this area in the last
  // section decides endV.
  beam.m_pSect[8]->m_fAsv1 = 200.0f;
  beam.m_pSect[4]->m_fAsv2 = 300.0f;
  // A top moment of −0.1 counts only the governing and compression areas.
  beam.m_pSect[5]->m_fMTop = -0.1f;
  // Larger than every other top area, so if the tiny negative moment did not exclude it, top[1]
  // would be 5. The 10 mm² of compression steel in section 4 wins instead.
  beam.m_pSect[5]->m_fAsTop = 5000.0f;
  beam.m_pSect[4]->m_fAsTopComp = 10.0f;
  int endV = -1, midV = -1, top[3], bottom[3];
  M().m_pCalPara->nBeamGuJinEQK = 2;
  beam.GetZoneGoverningSections(M(), endV, midV, top, bottom);
  EXPECT_EQ(top[0], 1);
  EXPECT_EQ(top[1], 4);
  EXPECT_EQ(bottom[2], 7);
  EXPECT_EQ(endV, 8);
  EXPECT_EQ(midV, 4);
  // With 5 the stirrups are merged over the whole beam: 300 in section 4 beats 200 in section 8,
  // so both results name section 4.
  M().m_pCalPara->nBeamGuJinEQK = 5;
  beam.GetZoneGoverningSections(M(), endV, midV, top, bottom);
  EXPECT_EQ(endV, 4);
  EXPECT_EQ(midV, 4);
}

}  // namespace

namespace {

// ACI 318M-14 edition: a beam of 8 m with dead (200 kPa), wind, live and earthquake cases and five
// standard combinations; fa 182, ξa 1.33.
class DiliangAciReport : public DiliangReport {
 protected:
  // Needs definition 0 to exist, so tests call Def first. It also switches the model to code type
  // 2, which sends the report to the US folder.
  CDiliang& AciBeam() {
    M().m_nCodeType = 2;
    CCalPara& p = *M().m_pCalPara;
    // The fixture leaves 360 in dKL[2], so a report that prints fy=420 must have read dKL_k.
    p.dKL_k[2] = 420.0f;  // grade code 3
    p.dKL_k[0] = 280.0f;  // grade code 1
    p.UsSoilCapModify = 1.33;
    const int d = Beam(Node(0, 0), Node(8000, 0), Axis(), 0, 0);
    // The order fixes the meaning of the factor lists below: dead, wind, live, earthquake.
    // Swapping two codes here would change which combinations count as wind or earthquake alone.
    Cases({101, 103, 102, 105});
    AddComb(M(), 2, {1.0, 0.0, 0.0, 0.0});  // dead: fa
    AddComb(M(), 2, {1.0, 1.0, 0.0, 0.0});  // wind alone: ξa fa
    AddComb(M(), 2, {1.0, 1.0, 1.0, 0.0});  // wind and live: fa
    AddComb(M(), 2, {1.0, 1.0, 0.0, 1.0});  // wind and earthquake: fa
    AddComb(M(), 2, {1.0, 0.0, 0.0, 1.0});  // earthquake alone: ξa fa
    M().AddCombResults();
    CDiliang& beam = *M().m_aDiliang[d];
    // Pressure is given to the dead case alone, and every combination has it with factor 1.0, so
    // all rows show 200 and differ only in capacity.
    for (int j = 0; j < 9; ++j) beam.m_aCaseResult[0]->m_dP[j] = 200.0;
    for (CDiliangSect* s : beam.m_pSect) s->Initialize(M());
    beam.m_pDijiCap = new CDijiCap();
    beam.m_pDijiCap->fa = 182.0;
    return beam;
  }
  // Bearing rows by their label: the capacity and the verdict cells.
  static std::pair<std::string, std::string> CapacityAndVerdict(const std::vector<std::string>& lines, const std::string& label) {
    // A bearing row is two blanks, a label right-aligned to 6, ten cells of 8 bytes, a capacity of
    // 15 and the verdict. The length test skips shorter rows of other tables with the same label.
    for (const std::string& l : lines)
      if (l.rfind("  " + ReportFormat("%6s", label.c_str()), 0) == 0 && l.size() >= 2 + 6 + 80 + 25) {
        std::string cap = l.substr(2 + 6 + 80, 15), verdict = l.substr(2 + 6 + 80 + 15);
        cap.erase(0, cap.find_first_not_of(' '));
        verdict.erase(0, verdict.find_first_not_of(' '));
        return {cap, verdict};
      }
    // No match returns two empty strings, which the callers' comparisons then report as a failure.
    return {};
  }
};

TEST_F(DiliangAciReport, ChineseReportMaterialsBearingByLateralKindAndNoSoilData) {
  Def(500, 1000);
  CDiliang& beam = AciBeam();
  CDiliangTxt txt;
  txt.WriteDiliangReport(ReportRunWithLists(M()), beam);
  const auto lines = Report("基础计算及结果输出US", "QEL-F地基梁1.out");
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[1].find("qel-F 地基梁信息"), std::string::npos);
  EXPECT_EQ(LineOf(lines, "11. 截面类型"), "  " + ReportFormat("%-30s%-30s", "11. 截面类型", "矩形"));
  EXPECT_NE(LineOf(lines, "12. 截面尺寸(mm)").find("b*h=500*1000"), std::string::npos);
  EXPECT_NE(LineOf(lines, "15. 混凝土轴心抗压强度").find("fc'=30.0"), std::string::npos);
  EXPECT_NE(LineOf(lines, "16. 主筋强度(N/mm2)").find("fy=420"), std::string::npos);
  EXPECT_NE(LineOf(lines, "17. 箍筋强度(N/mm2)").find("fyv=280"), std::string::npos);
  EXPECT_EQ(LineOf(lines, "20."), "");
  // pmax 200: fa 182 fails, 1.33 × 182 = 242.06 holds for wind alone and earthquake alone.
  const struct {
    const char* label;
    const char* cap;
    const char* verdict;
  } rows[] = {{"(  1)", "182.0", "不满足"}, {"W(  2)", "242.1", "满足"}, {"W(  3)", "182.0", "不满足"},
              {"E(  4)", "182.0", "不满足"}, {"E(  5)", "242.1", "满足"}};
  for (const auto& r : rows) {
    const auto [cap, verdict] = CapacityAndVerdict(lines, r.label);
    EXPECT_EQ(cap, r.cap) << r.label;
    EXPECT_EQ(verdict, r.verdict) << r.label;
  }
  // No column on the beam: the compression chapter is its heading and legend only.
  const auto at = std::find(lines.begin(), lines.end(), "三、局部受压验算");
  ASSERT_NE(at, lines.end());
  const auto next = std::find(at, lines.end(), "四、地基承载力验算");
  ASSERT_NE(next, lines.end());
  EXPECT_EQ(std::count_if(at, next, [](const std::string& l) { return l.rfind("  Z-", 0) == 0 || l.rfind("  柱编号", 0) == 0; }), 0);
  EXPECT_NE(LineOf(lines, "未输入地质资料，不计算沉降!"), "");
  EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](const std::string& l) { return l.find("尚未提供") != std::string::npos; }));
}

TEST_F(DiliangAciReport, EnglishReportKeepsTheChineseFileNameAndTables) {
  Def(500, 1000);
  CDiliang& beam = AciBeam();
  ShowDiliangReport(ReportRunWithLists(M()), beam, true);
  const auto lines = Report("基础计算及结果输出US", "QEL-F地基梁1.out");
  ASSERT_FALSE(lines.empty());
  // This is the name the English writer of the other edition uses; here the English text goes into
  // the file with the Chinese name.
  EXPECT_FALSE(std::filesystem::exists(project.native() + "/基础计算及结果输出US/QEL-F Base Beam 1.out"));
  EXPECT_TRUE(std::find(lines.begin(), lines.end(), "1 Basic Information") != lines.end());
  EXPECT_TRUE(std::find(lines.begin(), lines.end(), "4  Foundation Bearing Capacity Checking") != lines.end());
  EXPECT_EQ(LineOf(lines, "11. Type of section "), "  " + ReportFormat("%-50s%-30s", "11. Type of section ", "Rectangle"));
  EXPECT_NE(LineOf(lines, "组合号     M-I"), "");
  EXPECT_NE(LineOf(lines, "LoadComb   -I-"), "");
  EXPECT_NE(LineOf(lines, "Consider overlapping, A'/A = 100%"), "");
  EXPECT_EQ(CapacityAndVerdict(lines, "(  1)").second, "NOT OK");
  EXPECT_EQ(CapacityAndVerdict(lines, "W(  2)").second, "OK");
  EXPECT_NE(LineOf(lines, "Settlement is not calculated without geological data input!"), "");
}

// Flange shear at d from the web face: b 500, bb 2000, h1 400, h2 250, cover 40 + 10. The overhang is
// 750; at x = 400 − 50 = 350 the flange is 250 + 150 × (750 − 350) / 750 = 330 high, d = 280.
TEST_F(DiliangAciReport, FlangeShearDepthAtTheCheckedSection) {
  Def(500, 1000, 2000, 400, 250);
  CDiliang& beam = AciBeam();
  CDiliangTxtUS txt;
  CReportFile file;
  // The bare name ends up in the US folder, so the code type set by AciBeam has to be in place
  // before the file is opened.
  ASSERT_TRUE(file.Open(L"flange.out"));
  txt.WriteDiliangFlangeShearTableUS(ReportRunWithLists(M()), file, beam);
  beam.m_nGroup = ~0;
  beam.m_pSect[3]->m_fFlg8 = 85.0f;
  beam.m_pSect[3]->m_fFlg7 = 2.25f;
  // Combinations count from 0 in the record and from 1 in print, so 1 appears as (2).
  beam.m_pSect[3]->m_nFlg2 = 1;
  txt.WriteDiliangFlangeShearTableUS(ReportRunWithLists(M()), file, beam);
  // With a non-zero ec the two overhangs differ, so the depth is no longer one number in the
  // heading but a row with a value per section, taken from m_fFlg9.
  M().m_aDiliangDef[0]->m_nEc = 100;
  beam.m_pSect[3]->m_fFlg9 = 312.0f;
  txt.WriteDiliangFlangeShearTableUS(ReportRunWithLists(M()), file, beam);
  // Closed before reading, so that everything written has reached the disk.
  file.Close();
  const auto lines = Report("基础计算及结果输出US", "flange.out");
  // Nothing for the beam outside a group; then the ec = 0 table; then the ec ≠ 0 table with its d row.
  ASSERT_FALSE(lines.empty());
  // Being the first line of the file, this also proves that the call made before m_nGroup was set
  // wrote nothing.
  EXPECT_EQ(lines[0], "  d=280 (mm)，A0=280000 (mm*mm)，fc'=30.0 (MPa)");
  EXPECT_EQ(Cells(LineOf(lines, "   V(kN/m)"))[3], "85.0");
  EXPECT_EQ(Cells(LineOf(lines, "  LoadComb"))[3], "(2)");
  EXPECT_EQ(Cells(LineOf(lines, "       R/S"))[3], "2.25");
  EXPECT_NE(LineOf(lines, "fc'=30.0 (MPa)"), "");
  const auto d = Cells(LineOf(lines, "         d"));
  ASSERT_EQ(d.size(), 9u);
  EXPECT_EQ(d[3], "312");
  // Searching backwards from position 2 returns 2 when the label starts right after the two
  // blanks. The count of 1 shows that the table for ec = 0 has no such row.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("         d", 2) == 2; }), 1);
}

TEST(DiliangDefFlange, HeightAcrossTheOverhangBySide) {
  CDiliangDef def;
  def.SetSectPara(500, 1000, 2000, 400, 250, 100);
  // ec 100: the positive side overhangs 850, the negative 650.
  EXPECT_DOUBLE_EQ(def.GetFlangeThick(0.0), 400.0);
  // Halfway along the 850 mm side the height is 250 + 75 = 325; the sign of the argument chooses
  // the side, so −325 on the 650 mm side gives the same height.
  EXPECT_DOUBLE_EQ(def.GetFlangeThick(425.0), 250.0 + 150.0 * 425.0 / 850.0);
  EXPECT_DOUBLE_EQ(def.GetFlangeThick(-325.0), 250.0 + 150.0 * 325.0 / 650.0);
  // Past the tip at 850 the height stays at h2; carrying the slope on would give about 241.
  EXPECT_DOUBLE_EQ(def.GetFlangeThick(900.0), 250.0);
}

}  // namespace
