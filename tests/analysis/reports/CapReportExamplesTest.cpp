// Pile-cap calculation books of the analysed examples, asked for as a user would; the books are kept in
// <build>/test-output/cap-reports.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "reports/dais/DaisIntlRows.h"
#include "reports/dais/DaisReportRows.h"
#include "members/pile/CPile.h"
#include "reports/dais/DaisReportTxt.h"
#include "reports/members/CPileTxt.h"
#include "resultdb/JcSQLiteDB.h"
#include "winapi/PathMap.h"
#include "model/CLoadComb.h"
#include "common/ReportText.h"
#include "tests/ExampleDirs.h"
#include "tests/analysis/reports/AnalysedExample.h"
#include "tests/analysis/reports/GoldenFile.h"
#include "tests/analysis/reports/MemFile.h"
#include "tests/analysis/reports/VezaRun.h"
#include "session/DriverEntries.h"
#include "model/CBaseModel.h"
#include "stages/CurrentRun.h"

namespace {

// The run of the analysed example as the report commands hand it down.
RunContext ExampleRun() {
  BuildCombKindLists();
  return CurrentRunContext();
}

namespace fs = std::filesystem;

// A copy of the example analysed by the host, then the script's further lines; the output folder keeps
// the named result files.
struct CapRun {
  CapRun(const char* example, const std::string& script, const std::string& tag, const std::string& args = "") {
    dir = fs::path(BuildDir()) / "test-output" / "cap-reports" / (std::string(example) + "-" + tag);
    fs::remove_all(dir);
    fs::create_directories(dir.parent_path());
    fs::copy(ExampleProject(example), dir, fs::copy_options::recursive);
    // The golden books of every edition are worked from the example's own combinations.
    const int edition = args.find("--code ec") != std::string::npos ? 1 : args.find("--code aci") != std::string::npos ? 2 : 0;
    if (edition != 0) TakeCombinationsAsMadeFor(dir, edition);
    std::ofstream(dir / "run.vzs") << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\n" << script;
    int status = -1;
    out = RunVeza(args + " --project " + dir.string() + " --script " + (dir / "run.vzs").string(), status);
    ok = status == 0;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir / "基础计算及结果输出" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir;
  std::string out;
  bool ok = false;
};

std::vector<std::string> CapWords(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  for (std::string s; in >> s;) w.push_back(s);
  return w;
}

// The line that starts (after the two blanks) with prefix, after the line holding anchor.
std::string LineAfter(const std::vector<std::string>& lines, const std::string& anchor, const std::string& prefix) {
  std::size_t i = 0;
  while (i < lines.size() && lines[i].find(anchor) == std::string::npos) ++i;
  for (; i < lines.size(); ++i)
    if (lines[i].rfind("  " + prefix, 0) == 0) return lines[i];
  return "";
}

double ItemValue(const std::vector<std::string>& lines, const std::string& label) {
  for (const std::string& l : lines)
    if (l.rfind("  " + label, 0) == 0) return std::strtod(l.c_str() + 2 + 30, nullptr);
  return std::nan("");
}

// "footings" CT-1: a 2400 × 2400 × 1000 cap on four 400 mm piles, C30 (ft 1.43), cover 40 (h0 950), a
// 600 × 600 column. Combination 1, 1.3 × 1200 + 1.5 × 400 = 2160 kN. Column punching (JGJ 94-2008
// 5.9.7): a0 = 800 − 160 − 300 = 340, λ = 340 / 950 = 0.358, β0 = 0.84 / 0.558 = 1.505; βhp at h 1000 =
// 0.9 + 0.1 × 1000 / 1200 = 0.983; R = 2 × [2 × 1.505 × (600 + 340)] × 0.983 × 1.43 × 950 = 7.56 MN,
// R/S = 7560 / 2160 = 3.50. Combination 3 (1.0 dead + 1.0 live, standard): 4 Nk,avg = 1600 + self
// weight + cover × area, Nk,max = Nk,min (a centred column), R 800.
TEST(CapReportExamples, FootingsCapBookShowsEveryChapterAndTheHandValues) {
  CapRun run("footings", "OutputMemberInfoTxt\npick xdata:qz_Dais=0\n", "book");
  ASSERT_TRUE(run.ok) << run.out;
  const std::string text = run.Read("QEL-F承台1.out");
  const std::vector<std::string> lines = SplitCrLf(text);
  ASSERT_FALSE(lines.empty()) << run.out;
  std::size_t at = 0;
  for (const char* h : {"一、基本信息", "二、荷载信息", "三、正截面受弯计算", "四、冲切验算", "五、受剪验算", "六、局部受压验算",
                        "七、地基承载力验算", "八、桩承载力验算", "九、沉降计算", "附、荷载组合表"}) {
    const auto it = std::find(lines.begin() + at, lines.end(), h);
    ASSERT_NE(it, lines.end()) << h << "\n" << text;
    at = static_cast<std::size_t>(it - lines.begin());
  }
  // Column punching of combination 1, and R/S from the printed values.
  const std::vector<std::string> punch = CapWords(LineAfter(lines, "四、冲切验算", "Z-"));
  ASSERT_EQ(punch.size(), 19u) << text;
  EXPECT_EQ(punch[1] + punch[2], "(1)");
  const double fl = std::stod(punch[3]), bx = std::stod(punch[4]), by = std::stod(punch[5]), b = std::stod(punch[6]),
               h = std::stod(punch[7]), ax = std::stod(punch[8]), ay = std::stod(punch[9]), bhp = std::stod(punch[10]),
               ft = std::stod(punch[11]), h0 = std::stod(punch[12]), rs = std::stod(punch[17]);
  EXPECT_NEAR(fl, 2160.0, 0.05);
  EXPECT_NEAR(bhp, 0.98, 1e-9);
  EXPECT_NEAR(h0, 950.0, 1e-9);
  EXPECT_NEAR(ft, 1.43, 1e-9);
  EXPECT_NEAR(rs, 3.50, 0.02);
  const double resist = 2.0 * (bx * (b + ay) + by * (h + ax)) * bhp * ft * h0 / 1000.0;
  EXPECT_NEAR(rs, resist / fl, 0.015 * rs);
  EXPECT_EQ(punch[18], "满足");
  // Pile capacity of combination 3: "(", "3)", Nk,avg, Nk,max, Nk,min, R, AVG, MAX.
  const std::vector<std::string> row = CapWords(LineAfter(lines, "八、桩承载力验算", " (  3)"));
  ASSERT_EQ(row.size(), 8u) << text;
  const double avg = std::stod(row[2]), max = std::stod(row[3]), min = std::stod(row[4]), r = std::stod(row[5]);
  EXPECT_NEAR(avg, 436.0, 0.5);
  EXPECT_DOUBLE_EQ(max, min);
  EXPECT_DOUBLE_EQ(r, 800.0);
  const double weight = ItemValue(lines, "8. 自重(kN)"), cover = ItemValue(lines, "7. 覆土重(kPa)"),
               area = ItemValue(lines, "5. 底面积(m2)");
  EXPECT_NEAR(4 * avg, 1600.0 + weight + cover * area, 0.01 * 4 * avg);
  EXPECT_EQ(row[6], "满足");
  EXPECT_EQ(row[7], "满足");
}

}  // namespace

namespace {

// The same pick in English: the pile-capacity row of combination 3 holds the Chinese book's figures.
TEST(CapReportExamples, FootingsCapBookInEnglishHasTheSameFigures) {
  CapRun cn("footings", "OutputMemberInfoTxt\npick xdata:qz_Dais=0\n", "both-cn");
  CapRun en("footings", "OutputMemberInfoTxt\npick xdata:qz_Dais=0\n", "both-en", "--lang en");
  ASSERT_TRUE(cn.ok && en.ok) << en.out;
  const std::vector<std::string> a = SplitCrLf(cn.Read("QEL-F承台1.out"));
  const std::vector<std::string> b = SplitCrLf(en.Read("QEL-F Platform1.out"));
  const std::vector<std::string> rowCn = CapWords(LineAfter(a, "八、桩承载力验算", " (  3)"));
  const std::vector<std::string> rowEn = CapWords(LineAfter(b, "8 Pile Bearing Capacity Checking", " (  3)"));
  ASSERT_EQ(rowEn.size(), 8u) << en.Read("QEL-F Platform1.out");
  ASSERT_EQ(rowCn.size(), 8u);
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(rowEn[k], rowCn[k]) << k;
  EXPECT_NEAR(std::stod(rowEn[2]), 436.0, 0.5);
  // Every number of the column-punching row is the Chinese one.
  const std::vector<std::string> pCn = CapWords(LineAfter(a, "四、冲切验算", "Z-"));
  const std::vector<std::string> pEn = CapWords(LineAfter(b, "4 Punching Check", "Z-"));
  ASSERT_EQ(pEn.size(), pCn.size());
  for (std::size_t k = 0; k + 1 < pCn.size(); ++k) EXPECT_EQ(pEn[k], pCn[k]) << k;
}

// "caps" CT-1, the two-pile cap 2800 × 1000 × 1000 on round 400 mm piles at x = ±900: combination 1 carries
// 1.3 × 1200 + 1.5 × 400 = 2160 kN, 1080 kN a pile, M = 1080 × (0.9 − 0.3) = 648.0 kN·m at the column face.
// The clear span takes the round piles as squares of 0.8 d (JGJ 94-2008 5.9.7): Ln = 1800 − 320 = 1480,
// L0 = 1.15 Ln = 1702, L0 / h = 1.70: the deep member of GB 50010 Appendix G.
TEST(CapReportExamples, TwoPileCapBookShowsTheBeamOfHandValues) {
  CapRun run("caps", "OutputMemberInfoTxt\npick xdata:qz_Dais=0\n", "two-pile");
  ASSERT_TRUE(run.ok) << run.out;
  const std::string text = run.Read("QEL-F承台1.out");
  const std::vector<std::string> lines = SplitCrLf(text);
  for (const char* l : {"  Ln=1480 mm", "  L0=1702 mm", "  L0/h=1.7", "三、正截面受弯计算和斜截面受剪计算", "附、荷载组合表"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), l), lines.end()) << l << "\n" << text;
  int bending = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string> w = CapWords(lines[i]);
    if (w.size() == 7 && w[0].rfind("No.", 0) == 0 && w[3] == "(1)") {
      EXPECT_NEAR(std::stod(w[2]), 648.0, 6.48) << lines[i];
      ++bending;
    }
  }
  EXPECT_GE(bending, 1) << text;
  const std::vector<std::string> force = CapWords(LineAfter(lines, "组合号         M         V", "( 1)"));
  ASSERT_EQ(force.size(), 4u) << text;  // "(", "1)", M, V
  EXPECT_NEAR(std::stod(force[2]), 648.0, 6.48);
  EXPECT_NEAR(std::stod(force[3]), 1080.0, 10.8);
}

// The all-caps books of "footings" (five caps) and the centroid check of "caps" (every column centred on
// its piles: ec 0).
void KeepResult(const AnalysedExample& e, const char* name, const std::string& as) {
  const fs::path out = fs::path(BuildDir()) / "test-output" / "cap-reports";
  fs::create_directories(out);
  fs::copy_file(fs::path(e.copy.native()) / kResult / name, out / as, fs::copy_options::overwrite_existing);
}

TEST(CapReportExamples, AllCapsBooksOfFootings) {
  AnalysedExample e("footings");
  ASSERT_TRUE(e.loaded) << e.output;
  ASSERT_EQ(g_pCurModel->m_aDais.GetSize(), 5);
  WriteAllDaisReport(ExampleRun(), 0);
  WriteAllDaisReport(ExampleRun(), 1);
  const std::vector<std::string> cn = e.Lines("QEL-F所有承台计算书.out");
  const std::vector<std::string> en = e.Lines("QEL-F All Platforms.out");
  const auto count = [](const std::vector<std::string>& lines, const std::string& text) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  EXPECT_EQ(count(cn, "号承台计算书"), 5);
  EXPECT_EQ(count(cn, "九、沉降计算"), 5);
  EXPECT_EQ(count(cn, "七、地基承载力验算"), 0);
  EXPECT_EQ(count(cn, "附、荷载组合表"), 1);
  EXPECT_EQ(count(en, "Pile Cap Information"), 5);  // one box per cap
  EXPECT_EQ(count(en, "9 Settlement Calculation"), 5);
  EXPECT_EQ(count(en, "7 Foundation Bearing Capacity Checking"), 0);
  KeepResult(e, "QEL-F所有承台计算书.out", "footings-QEL-F所有承台计算书.out");
  KeepResult(e, "QEL-F All Platforms.out", "footings-QEL-F All Platforms.out");
}

// Every cap of "caps" stands centred on its piles: the load centre is the pile centroid, ec 0.
TEST(CapReportExamples, CentroidCheckOfCaps) {
  AnalysedExample e("caps");
  ASSERT_TRUE(e.loaded) << e.output;
  ShowDaisCenterCheckReport(ExampleRun());
  const std::vector<std::string> lines = e.Lines("QEL-F桩承台重心校核.out");
  int rows = 0;
  for (const std::string& l : lines) {
    const std::vector<std::string> w = CapWords(l);
    if (w.size() != 6 || w[0].find_first_not_of("0123456789") != std::string::npos) continue;
    ++rows;
    EXPECT_EQ(w[5], "0") << l;
  }
  EXPECT_EQ(rows, static_cast<int>(g_pCurModel->m_aDais.GetSize()));
  KeepResult(e, "QEL-F桩承台重心校核.out", "caps-QEL-F桩承台重心校核.out");
}

}  // namespace

namespace {

// The all-caps books of "caps" (a two-pile, a three-pile, a two-step, a circular cap and one under a wall) and
// of "footings" in both languages, and the centroid checks, against their reviewed golden files (the numbers
// of a line may differ from the golden one by one unit of their last digit).
TEST(CapReportExamples, BooksMatchTheirGoldenFiles) {
  for (const char* example : {"caps", "footings"}) {
    AnalysedExample e(example);
    ASSERT_TRUE(e.loaded) << e.output;
    WriteAllDaisReport(ExampleRun(), 0);
    WriteAllDaisReport(ExampleRun(), 1);
    ShowDaisCenterCheckReport(ExampleRun());
    const std::string folder = std::string(kResult);
    ExpectGoldenWithinLastDigit(std::string(example) + "-QEL-F所有承台计算书.out", e.copy.read(folder + "QEL-F所有承台计算书.out"));
    ExpectGoldenWithinLastDigit(std::string(example) + "-QEL-F All Platforms.out", e.copy.read(folder + "QEL-F All Platforms.out"));
    ExpectGoldenWithinLastDigit(std::string(example) + "-QEL-F桩承台重心校核.out", WithFixedReportDate(e.copy.read(folder + "QEL-F桩承台重心校核.out")));
  }
}

}  // namespace

namespace {

// JGJ 94-2008 5.2.1 and DBJ15-92-2013 13.1.8 on "footings" CT-1, combination 3 (standard, no wind, a centred
// column: Nk,avg = Nk,max = N): with R = 1.05 N the mean passes at γ0 1.0 and fails at γ0 1.1 (1.1 N > 1.05 N);
// with R = 0.95 N the maximum passes against 1.2 R (1.14 N) and fails against 1.0 R under the 1.0 R option;
// the Guangdong rows ignore γ0 and, without wind, take R for the mean (0.95 N: fails) and 1.1 R for the
// maximum (1.045 N: passes).
TEST(CapReportExamples, PileCapacityVerdictsFollowTheImportanceFactorAndTheOptions) {
  AnalysedExample e("footings");
  ASSERT_TRUE(e.loaded) << e.output;
  BuildCombKindLists();
  CBaseModel& m = *g_pCurModel;
  const CDais& cap = *m.m_aDais[0];
  const auto row = [&](bool gd) {
    for (const DaisPileCapRow& r : DaisPileCapRows(ExampleRun(), cap, gd))
      if (r.comb == 2) return r;
    return DaisPileCapRow{};
  };
  const double n = row(false).avg;
  ASSERT_NEAR(n, 436.0, 0.5);
  const auto setR = [&](double r) {
    for (CPileDef* d : m.m_aPileDef) d->F1 = r;
  };
  CCalPara& p = *m.m_pCalPara;
  setR(1.05 * n);
  p.dPileImportant = 1.0;
  EXPECT_TRUE(row(false).okAvg);
  p.dPileImportant = 1.1;
  EXPECT_FALSE(row(false).okAvg);
  EXPECT_TRUE(row(true).okAvg);
  p.dPileImportant = 1.0;
  setR(0.95 * n);
  EXPECT_TRUE(row(false).okMax);
  EXPECT_FALSE(row(true).okAvg);
  EXPECT_TRUE(row(true).okMax);
  p.nCalOption |= 4u;
  EXPECT_FALSE(row(false).okMax);
}

}  // namespace

namespace {

// EC2 6.2.2(1) k = 1 + √(200/d) ≤ 2 and the minimum ratio max(0.078·fck^(2/3)/fyk, 0.0013) of 9.2.1.1.
TEST(CapReportExamples, Ec2FactorsOfTheBooks) {
  struct Case { double d, k; } ks[] = {{800, 1.5}, {200, 2.0}, {100, 2.0}, {3200, 1.25}, {950, 1.4588}};
  for (const Case& c : ks) EXPECT_NEAR(DaisEc2K(c.d), c.k, 1e-4) << c.d;
  EXPECT_NEAR(DaisEc2RhoMinOf(30, 500), 0.078 * 9.6549 / 500, 1e-6);  // 0.00151
  EXPECT_DOUBLE_EQ(DaisEc2RhoMinOf(20, 500), 0.0013);                // 0.00115 below the floor
  EXPECT_NEAR(DaisEc2RhoMinOf(30, 335), 0.002248, 1e-6);
}

std::vector<std::string> CapNumbersOf(const std::vector<std::string>& lines, const std::string& from, const std::string& to) {
  static const std::regex number(R"(-?\d+(\.\d+)?)");
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& l : lines) {
    if (l == from) in = true;
    if (l.rfind(to, 0) == 0) in = false;
    if (!in || l.rfind("  ", 0) != 0 || l.rfind("  *", 0) == 0) continue;
    for (std::sregex_iterator i(l.begin(), l.end(), number), end; i != end; ++i) out.push_back(i->str());
  }
  return out;
}

// The number of the first word of the lines that starts with key ("s=" is not "∑s=").
double WordValue(const std::vector<std::string>& lines, const std::string& key) {
  for (const std::string& l : lines)
    for (const std::string& w : CapWords(l))
      if (w.rfind(key, 0) == 0) return std::strtod(w.c_str() + key.size(), nullptr);
  return std::nan("");
}

// The first row's column of a query on a database, NaN without one.
double DbValue(const fs::path& file, const char* sql) {
  double v = std::nan("");
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) v = sqlite3_column_double(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close_v2(db);
  return v;
}

// "footings" CT-1 under EC2 and ACI 318M-14, asked for as a user would: every chapter; the pile row of
// combination 3 (1.0 dead + 1.0 live: 4 Nk,avg = 1200 + 400 + self weight 144, Nk,avg = 436, R 800); EC2
// punching rows print k = 1 + √(200/950) = 1.46 and the cap's ρ1, here ρmin = 0.078·30^(2/3)/335 = 0.2248 %
// (the bars are the minimum); the English book prints the same numbers in every table.
TEST(CapReportExamples, FootingsCapBooksUnderEc2AndAci) {
  struct Case {
    const char* code;
    const char* folder;
    std::vector<const char*> chapters;
    const char* pileChapter;
    const char* enPileChapter;
  };
  const Case cases[] = {
      {"ec", "基础计算及结果输出EU",
       {"一、基本信息", "二、荷载信息", "三、正截面受弯计算", "四、冲切验算，直剪验算", "五、受剪验算", "六、局部受压验算",
        "七、地基承载力验算", "八、桩承载力验算", "九、沉降计算", "附、荷载组合表"},
       "八、桩承载力验算", "8 Pile Bearing Capacity Checking"},
      {"aci", "基础计算及结果输出US",
       {"一、基本信息", "二、荷载信息", "三、正截面受弯计算", "四、冲切验算", "五、受剪验算", "六、局部受压验算",
        "七、地基承载力验算", "八、桩承载力验算", "九、沉降计算", "附、荷载组合表"},
       "八、桩承载力验算", "8 Pile Bearing Capacity Checking"}};
  for (const Case& c : cases) {
    const std::string args = std::string("--code ") + c.code;
    CapRun cn("footings", "OutputMemberInfoTxt\npick xdata:qz_Dais=0\ndravo1\n", std::string(c.code) + "-cn", args);
    CapRun en("footings", "OutputMemberInfoTxt\npick xdata:qz_Dais=0\n", std::string(c.code) + "-en", args + " --lang en");
    ASSERT_TRUE(cn.ok && en.ok) << cn.out << en.out;
    const auto read = [](const CapRun& r, const std::string& folder, const char* name) {
      std::ifstream in(r.dir / folder / name, std::ios::binary);
      return SplitCrLf(std::string(std::istreambuf_iterator<char>(in), {}));
    };
    const std::vector<std::string> a = read(cn, c.folder, "QEL-F承台1.out"), b = read(en, c.folder, "QEL-F Platform1.out");
    std::size_t at = 0;
    for (const char* h : c.chapters) {
      const auto it = std::find(a.begin() + at, a.end(), h);
      ASSERT_NE(it, a.end()) << c.code << " " << h;
      at = static_cast<std::size_t>(it - a.begin());
    }
    const std::vector<std::string> row = CapWords(LineAfter(a, c.pileChapter, " (  3)"));
    // JGJ 94-2008 5.2.1 under every edition: Nk,avg 436 <= R 800, Nk,max 436 <= 1.2 R = 960.
    ASSERT_EQ(row.size(), 8u) << c.code;  // "(", "3)", Nk,avg, Nk,max, Nk,min, R, AVG, MAX
    EXPECT_NEAR(std::stod(row[2]), 436.0, 0.5);
    EXPECT_EQ(row[3], row[4]);
    EXPECT_DOUBLE_EQ(std::stod(row[5]), 800.0);
    EXPECT_EQ(row[6], "满足");
    EXPECT_EQ(row[7], "满足");
    const std::vector<std::string> rowEn = CapWords(LineAfter(b, c.enPileChapter, " (  3)"));
    ASSERT_EQ(rowEn.size(), 8u) << c.code;
    for (int k = 2; k <= 5; ++k) EXPECT_EQ(rowEn[k], row[k]);
    EXPECT_EQ(rowEn[6], "OK");
    EXPECT_EQ(rowEn[7], "OK");
    const std::vector<std::string> na = CapNumbersOf(a, "三、正截面受弯计算", "附、"), nb = CapNumbersOf(b, "3 Calculation of normal section bending", "Attached");
    EXPECT_GT(na.size(), 100u);
    EXPECT_EQ(na, nb) << c.code;
    // Settlement of the equivalent pier, s = ψ·ψe·∑s (JGJ 94-2008 5.5.9): the legend says so, the book's s
    // follows from its own printed ψ ("%.2f"), ψe ("%.3f") and ∑s, and equals the result database's s.
    const double dbS = DbValue(cn.dir / c.folder / "dravo_1.vdb", "SELECT s FROM tblDais_Settle WHERE ID = 0");
    ASSERT_FALSE(std::isnan(dbS)) << c.code << cn.out;
    for (const auto& [book, formula] : {std::pair{&a, "计算公式: s = ψ * ψe * ∑s"}, std::pair{&b, "Formula: s = ψ * ψe * ∑s"}}) {
      EXPECT_TRUE(std::any_of(book->begin(), book->end(), [&](const std::string& l) { return l.find(formula) != std::string::npos; }))
          << c.code << " " << formula;
      const double psi = WordValue(*book, "ψ="), psiE = WordValue(*book, "ψe="), sum = WordValue(*book, "∑s="), s = WordValue(*book, "s=");
      ASSERT_FALSE(std::isnan(psi) || std::isnan(psiE) || std::isnan(sum) || std::isnan(s)) << c.code;
      EXPECT_LT(psiE, 1.0) << c.code;
      EXPECT_NEAR(s, psi * psiE * sum, s * (0.005 / psi + 0.0005 / psiE) + 1e-4) << c.code;
      EXPECT_NEAR(s, dbS, 5e-5 + 1e-9) << c.code;
    }
    if (std::string(c.code) == "ec") {
      const std::vector<std::string> punch = CapWords(LineAfter(a, "四、冲切验算，直剪验算", "Column"));
      ASSERT_EQ(punch.size(), 15u);
      EXPECT_EQ(punch[9], "1.46");
      EXPECT_EQ(punch[10], "0.2248");
      EXPECT_EQ(punch[11], "30.0");
      // EN 1992-1-1 6.2.2(6): av 380 below 0.5d counts as 475, β = 475 / 1900 = 0.25; ρ1 the minimum, so
      // vmin = 0.035·k^1.5·√30 governs: R/S = vmin·B·d / (β·VEd1), equal to the database's.
      const std::vector<std::string> shear = CapWords(LineAfter(a, "五、受剪验算", "No.1"));
      ASSERT_EQ(shear.size(), 15u);  // No.1 COL 0 ( 1) VEd1 B d av β k ρ1 fck R/S result
      EXPECT_EQ(shear[8], "380");
      EXPECT_EQ(shear[9], "0.25");
      const double k = 1 + std::sqrt(200.0 / 950), vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0);
      const double rs = vmin * 2400 * 950 / 1000 / (0.25 * std::stod(shear[5]));
      EXPECT_NEAR(std::stod(shear[13]), rs, 0.005);
      EXPECT_NEAR(DbValue(cn.dir / c.folder / "dravo_1.vdb", "SELECT RS FROM tblDais_Shear WHERE ID = 0"), rs, 1e-4);
    }
  }
}

// EN 1992-1-1 6.4.4(2) with a taken at least 0.5d (6.2.2(6)): "caps" CT-3 (rigid: two steps, 2400² × 600
// under 1200² × 400) and CT-5 (by plates: 2400² × 1000) are 1000 deep, C30, d 950 at the column, on four
// piles nearer the column than 0.5d. Both paths raise vmin by 2d/a = 4 at most (a taken as 0.5d = 475) and
// print where the perimeter stands, at the piles' inner faces: the rigid cap a = 800 − 200 − 300 = 300, the
// plates (round piles as squares of 0.8d) a = 800 − 160 − 300 = 340.
// vmin = 0.035·k^1.5·√30 with k = 1 + √(200/d) (ρ1 the minimum, so vRd,c is the smaller term);
// R/S = 4·vmin / (β·VEd2·1000 / (Pcr·d)) from the row's own VEd2, Pcr and β. CT-3's upper step punches its
// lower one on d = 600 − 50 = 550, its perimeter at the step outline (a 0, taken as 275), by the same
// formula; the result database stores the least ratio
// of the cap. CT-3 weighs 25 × (2.4² × 0.6 + 1.2² × 0.4) = 100.8 kN.
TEST(CapReportExamples, Ec2CapColumnPunchingRaiseIsTheSameThroughPlatesAndRigidCap) {
  CapRun run("caps", "OutputMemberInfoTxt\npick xdata:qz_Dais=2\nOutputMemberInfoTxt\npick xdata:qz_Dais=4\ndravo1\n",
             "ec-raise", "--code ec");
  ASSERT_TRUE(run.ok) << run.out;
  const auto raised = [](double d) { return 4 * 0.035 * std::pow(1 + std::sqrt(200 / d), 1.5) * std::sqrt(30.0); };
  const fs::path folder = run.dir / "基础计算及结果输出EU";
  for (const auto& [name, prefix, id, a] :
       {std::tuple{"QEL-F承台3.out", "Column", 2, "300"}, std::tuple{"QEL-F承台5.out", "Z-5", 4, "340"}}) {
    std::ifstream in(folder / name, std::ios::binary);
    const std::vector<std::string> book = SplitCrLf(std::string(std::istreambuf_iterator<char>(in), {}));
    struct Row {
      std::string prefix, a;
      double d;
    };
    std::vector<Row> rows = {{prefix, a, 950}};
    if (id == 2) rows.push_back({"Step-2", "0", 550});
    double least = 1e9;
    for (const Row& r : rows) {
      const std::vector<std::string> row = CapWords(LineAfter(book, "四、冲切验算，直剪验算", r.prefix));
      ASSERT_GE(row.size(), 15u) << name << " " << r.prefix;
      // prefix ( n) VEd2 MEd,x MEd,y Pcr d β k ρ1 fck a R/S result
      EXPECT_EQ(row[7], ReportFormat("%.0f", r.d)) << name << " " << r.prefix;
      EXPECT_EQ(row[12], r.a) << name << " " << r.prefix;
      const double V = std::stod(row[3]), P = std::stod(row[6]), beta = std::stod(row[8]);
      const double rs = raised(r.d) / (beta * V * 1000 / (P * r.d));
      EXPECT_NEAR(std::stod(row[13]), rs, 0.01 + rs * 0.005 / beta) << name << " " << r.prefix;
      least = std::min(least, std::stod(row[13]));
    }
    const double db = DbValue(folder / "dravo_1.vdb", ("SELECT Column_RS FROM tblDais_Punch WHERE ID = " + std::to_string(id)).c_str());
    EXPECT_NEAR(db, least, 0.005) << name;
    EXPECT_LT(db, 2.7) << name;  // 3.67 with the raise 5.59 of a = 340 unfloored
    if (id == 2) {
      EXPECT_NEAR(ItemValue(book, "8. 自重(kN)"), 100.8, 0.05);
    }
  }
}

// The all-caps books under EC2 and ACI write every cap, two-pile caps included, with the chapters of its
// edition (not those of the Chinese codes), and match their reviewed golden files with the per-edition chapters of each kind of cap.
TEST(CapReportExamples, AllCapsBooksOfEachEdition) {
  for (const int edition : {1, 2}) {
    for (const char* example : {"caps", "footings"}) {
      AnalysedExample e(example, edition);
      ASSERT_TRUE(e.loaded) << e.output;
      WriteAllDaisReport(ExampleRun(), 0);
      WriteAllDaisReport(ExampleRun(), 1);
      const std::string cn = e.copy.read(e.Folder() + "QEL-F所有承台计算书.out");
      const std::string en = e.copy.read(e.Folder() + "QEL-F All Platforms.out");
      const std::vector<std::string> lines = SplitCrLf(cn);
      const int caps = static_cast<int>(g_pCurModel->m_aDais.GetSize());
      const auto count = [&](const char* text) { return std::count(lines.begin(), lines.end(), std::string(text)); };
      EXPECT_EQ(count(edition == 1 ? "四、冲切验算，直剪验算" : "四、冲切验算"), caps) << example << edition;
      EXPECT_EQ(count("九、沉降计算"), caps) << example << edition;
      EXPECT_EQ(count("附、荷载组合表"), 1);
      const std::string tag = std::string(example) + (edition == 1 ? "-ec-" : "-aci-");
      ExpectGoldenWithinLastDigit(tag + "QEL-F所有承台计算书.out", cn);
      ExpectGoldenWithinLastDigit(tag + "QEL-F All Platforms.out", en);
    }
  }
}

}  // namespace

namespace {

// The book of each kind of cap of "caps" (two-pile, three-pile, two-step, circular, under a wall) picked as a
// user picks it, under every edition and in both languages, against its reviewed golden file (time line
// masked).
TEST(CapReportExamples, BookOfEachCapKindPerEditionAndLanguage) {
  std::string script;
  for (int i = 0; i < 5; ++i) script += "OutputMemberInfoTxt\npick xdata:qz_Dais=" + std::to_string(i) + "\n";
  for (const char* code : {"gb", "ec", "aci"}) {
    for (const bool en : {false, true}) {
      const std::string tag = std::string(code) + (en ? "-en" : "-cn");
      CapRun run("caps", script, "kinds-" + tag, std::string("--code ") + code + (en ? " --lang en" : ""));
      ASSERT_TRUE(run.ok) << run.out;
      const std::string folder = std::string("基础计算及结果输出") + (code[0] == 'e' ? "EU" : code[0] == 'a' ? "US" : "");
      for (int i = 1; i <= 5; ++i) {
        // The English book of a Chinese-code two-pile cap is "QEL-F Platform 1.out".
        const std::string name = en ? (std::string(code) == "gb" && i == 1 ? "QEL-F Platform 1.out" : "QEL-F Platform" + std::to_string(i) + ".out")
                                    : "QEL-F承台" + std::to_string(i) + ".out";
        std::ifstream in(run.dir / folder / name, std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        ASSERT_FALSE(text.empty()) << tag << " " << name << "\n" << run.out;
        if (std::string(code) == "ec" && i == 1) {
          // The two-pile cap's face shears (EN 1992-1-1 6.4.5(3)) that the result database stores:
          // vRd,max = 0.5 × 0.6 (1 − 30/250) × 30/1.5 = 5.28 MPa; a pile face u0 = π·400 = 1257 under 1080 kN:
          // 5.28 × 1256.6 × 950 / 1080e3 = 5.84.
          const std::string pile = ReportFormat("%.2f", 5.28 * 3.14159265358979 * 400 * 950 / 1080e3);
          EXPECT_EQ(pile, "5.84");
          EXPECT_NE(text.find("1080.0    1257   950  30.0  " + pile), std::string::npos) << text;
        }
        if (i == 3) {
          std::istringstream lines(text);
          std::vector<std::string> rows;
          for (std::string l; std::getline(lines, l);)
            if (l.rfind(std::string("  ") + (std::string(code) == "ec" ? "Step-2" : "STEP "), 0) == 0) rows.push_back(l);
          if (std::string(code) == "gb") {
            // The upper step's piles (faces at the step edge, within λ·h0 = 0.25 × 550) are counted in its
            // cone, so nothing punches: the row says the check is not required and gives no ratio.
            ASSERT_EQ(rows.size(), 1u) << text;
            const std::vector<std::string> w = CapWords(rows[0]);
            EXPECT_EQ(w[w.size() - (en ? 3 : 2)], "-") << rows[0];
            EXPECT_EQ(w.back(), en ? "required" : "不需验算") << rows[0];
            EXPECT_NE(text.find(en ? "critical punching span ratio[λ] = 0.25" : "临界冲跨比[λ]=0.25"), std::string::npos);
            EXPECT_NE(text.find(en ? "λ*h0 = 138 mm" : "λ*h0=138mm"), std::string::npos);
          } else if (std::string(code) == "ec") {
            // The perimeter of the step stands at its outline (u 4 × 1200): a 0, 2d/a raised with a = d/2.
            ASSERT_FALSE(rows.empty()) << text;
            const std::vector<std::string> w = CapWords(rows[0]);
            EXPECT_EQ(w[6], "4800") << rows[0];  // "( 2)" is two words
            EXPECT_EQ(w[w.size() - 3], "0") << rows[0];
          }
        }
        ExpectGoldenWithinLastDigit("caps-" + tag + "-CT" + std::to_string(i) + ".out", WithFixedReportDate(text));
      }
    }
  }
}

}  // namespace

namespace {

// "caps" CT-5 under GB, a 2400² × 1000 cap by plates (the wall on its axis) on four 400 mm piles at ±800 under
// a 600 × 600 column, C30 (ft 1.43), h0 950. The piles (squares of 0.8d = 320) stop the cone at 800 − 160 =
// 640 from the centre, so the section stands midway, at (300 + 640) / 2 = 470: um = 4 × 940 = 3760, not the
// cap outline. a0 = 640 − 300 = 340, λ = 0.358, β0 = 0.84 / 0.558 = 1.505, βhp = 0.9 + 0.1 × 200 / 1200 =
// 0.983 (h 1000); R = βhp·β0·um·ft·h0 = 7561 kN. Fl of combination 1: the column's 1.3 × 1200 + 1.5 × 400 =
// 2160 kN and the cap's own weight over the cone, 1.3 × 25 × 1.28² × 1.0 = 53.2 kN: R/S = 7561 / 2213.2 = 3.42
// (the rigid reading of the same cap, "footings" CT-1, gives 3.50 without the weight).
TEST(CapReportExamples, PlateCapColumnPunchingStopsAtThePilesNotAtTheCapEdge) {
  CapRun run("caps", "OutputMemberInfoTxt\npick xdata:qz_Dais=4\n", "gb-ct5");
  ASSERT_TRUE(run.ok) << run.out;
  const std::vector<std::string> lines = SplitCrLf(run.Read("QEL-F承台5.out"));
  const std::vector<std::string> w = CapWords(LineAfter(lines, "四、冲切验算", "Z-5"));
  // Z-5 ( n) FL βhp β0 um ft h0 R/S result
  ASSERT_EQ(w.size(), 11u);
  EXPECT_EQ(w[1] + w[2], "(1)");
  const double bhp = 0.9 + 0.1 * (2000 - 1000) / 1200.0, beta0 = 0.84 / ((640.0 - 300) / 950 + 0.2);
  const double um = 4 * (600 + 340.0), R = bhp * beta0 * um * 1.43 * 950 / 1000;
  const double Fl = 1.3 * 1200 + 1.5 * 400 + 1.3 * 25 * 1.28 * 1.28 * 1.0;
  EXPECT_EQ(w[6], "3760");
  EXPECT_NEAR(std::stod(w[3]), Fl, 0.1);
  EXPECT_NEAR(std::stod(w[5]), beta0, 0.005);
  EXPECT_NEAR(std::stod(w[9]), R / Fl, 0.01);
  EXPECT_EQ(w[10], "满足");
}

// Rows whose check the design does not make print no ratio, but "-", "not required" and the reason, in both
// languages:
//  - "caps" CT-2 (equilateral three piles on a circle of 1600/√3 = 923.8 mm), section at the column face
//    y = −300 (θ 270): the two base piles' centres stand at −461.9, 161.9 mm beyond it, less than 0.25·h0 =
//    237.5, so no pile counts and V = 0;
//  - "footings" DJ-1 (2400² two steps under a 600 column, h0 650): every section of the column edge stands
//    (2400 − 600) / 2 = 900 from the edge, Dist/h0 = 1.38 > 1.0, so GB 50007-2011 8.2.9 is not checked.
TEST(CapReportExamples, RowsNotCheckedSaySoWithTheirReason) {
  struct Case {
    const char* example;
    const char* script;
    const char* args;
    const char* folder;
    const char* book;
    const char* row;
    const char* note;
  };
  const std::vector<Case> cases = {
      {"caps", "OutputMemberInfoTxt\npick xdata:qz_Dais=1\n", "", "基础计算及结果输出", "QEL-F承台2.out", "No.4 ",
       "No.4: 截面外无计入剪力的桩(桩中心距截面小于0.25*h0=238mm的桩不计入)，V=0，不需验算"},
      {"caps", "OutputMemberInfoTxt\npick xdata:qz_Dais=1\n", "--lang en", "基础计算及结果输出", "QEL-F Platform2.out", "No.4 ",
       "No.4: no pile beyond the section counts toward its shear (piles centred within 0.25*h0 = 238 mm of the section are "
       "not counted), V = 0: not required"},
      {"footings", "OutputMemberInfoTxt\npick xdata:qz_Duji=0\n", "", "基础计算及结果输出", "QEL-F独立基础1.out", "No.1  ",
       "No.1: 第2阶各方向Dist/h0都大于1.0，不需验算"},
      {"footings", "OutputMemberInfoTxt\npick xdata:qz_Duji=0\n", "--lang en", "基础计算及结果输出", "QEL-F Footing 1.out", "No.1  ",
       "No.1: every section of step 2 stands farther than h0 from the footing edge (Dist/h0 > 1.0): not required"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    CapRun run(c.example, c.script, "skip-" + std::to_string(i), c.args);
    ASSERT_TRUE(run.ok) << run.out;
    std::ifstream in(run.dir / c.folder / c.book, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    const std::vector<std::string> lines = SplitCrLf(text);
    bool sawRow = false;
    for (const std::string& l : lines) {
      if (l.rfind(std::string("  ") + c.row, 0) != 0 || l.find("  -  ") == std::string::npos) continue;
      sawRow = true;
      EXPECT_EQ(l.find("50.00"), std::string::npos) << c.book << "\n" << l;
      const std::vector<std::string> w = CapWords(l);
      EXPECT_EQ(w.back(), std::string(c.args) == "--lang en" ? "required" : "不需验算") << l;
    }
    EXPECT_TRUE(sawRow) << c.example << " " << c.book << "\n" << text;
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("    ") + c.note), lines.end()) << c.book << "\n" << text;
  }
}

}  // namespace

namespace {

// A cap's pile in its own book is held to the rule of the cap's pile table and of the database under every
// edition and in both languages (JGJ 94-2008 5.2.1). "caps" CT-1: two piles under a centred column of
// 1200 + 400 kN on a 2800 × 1000 × 1000 cap (70 kN): Nk = (1600 + 70) / 2 = 835.0 under the standard
// combination (3), above Ra 800 and within 1.2·Ra = 960: each pile holds in its book and the database, the
// cap's mean (5.2.1-1) fails in the cap's table.
TEST(CapReportExamples, CapPilesOfEachEditionHoldByOneRule) {
  for (int edition : {0, 1, 2}) {
    SCOPED_TRACE(edition);
    AnalysedExample e("caps", edition);
    ASSERT_TRUE(e.loaded) << e.output;
    RunContext run = ExampleRun();
    const CDais& cap = *g_pCurModel->m_aDais[0];
    ASSERT_EQ(cap.m_aPile.GetSize(), 2);
    for (bool english : {false, true}) {
      for (INT_PTR k = 0; k < cap.m_aPile.GetSize(); ++k) {
        const int index = cap.m_aPile[k];
        const CPile& pile = *g_pCurModel->m_aPile[index];
        if (!english)
          CPileTxt().WriteReport(run, pile);
        else if (edition == 2)
          CPileTxtUS_EN().WriteReport(run, pile);
        else
          CPileTxt_EN().WriteReport(run, pile);
        const std::string name = (english ? "QEL-F Pile " : "QEL-F基桩") + std::to_string(index + 1) + ".out";
        const std::vector<std::string> book = SplitCrLf(e.copy.read(e.Folder() + name));
        const std::string header = english ? "  Comb          Nk        Ra      Nk<1.2*Ra      Nk<1.5*Ra"
                                           : "  组合号        Nk        Ra      Nk<1.2*Ra      Nk<1.5*Ra";
        const std::string row = english ? "   (  3)     835.0     800.0             OK            ---"
                                        : "   (  3)     835.0     800.0           满足            ---";
        EXPECT_NE(std::find(book.begin(), book.end(), header), book.end()) << name;
        EXPECT_NE(std::find(book.begin(), book.end(), row), book.end()) << name;
      }
    }
    MemFile table;
    WriteDaisPileSection(run, table.fp(), cap);
    EXPECT_NE(table.text().find("   (  3)     835.0     835.0     835.0     800.0    不满足      满足\n"), std::string::npos)
        << table.text();
    run.projectPath = ToWindowsPath(e.copy.native()).c_str();
    ASSERT_EQ(SaveJcSQLiteDB(run), 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((e.copy.native() + "/" + e.Folder() + "dravo_1.vdb").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    for (INT_PTR k = 0; k < cap.m_aPile.GetSize(); ++k) {
      sqlite3_stmt* st = nullptr;
      const std::string query = "SELECT Nk, Ra, Result FROM tblPile_VerticalCZL WHERE ID = " + std::to_string(cap.m_aPile[k]);
      ASSERT_EQ(sqlite3_prepare_v2(db, query.c_str(), -1, &st, nullptr), SQLITE_OK);
      ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
      EXPECT_NEAR(sqlite3_column_double(st, 0), 835.0, 0.05);
      EXPECT_DOUBLE_EQ(sqlite3_column_double(st, 1), 800.0);
      EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)), "TRUE");
      sqlite3_finalize(st);
    }
    sqlite3_close_v2(db);
  }
}

}  // namespace
