// An isolated footing's seismic bearing rows under each edition's own table, designed through the host: where the
// table holds no standard seismic row (Eurocode's seismic design situation stands among the basic rows) the basic
// seismic rows with the weight, printed as E rows against faE in the book, the result database and the review.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "members/duji/CDuji.h"
#include "members/duji/DujiDesign.h"
#include "model/CLoadComb.h"
#include "model/CDijiCap.h"
#include "reports/duji/CDujiTxt.h"
#include "reports/duji/DujiReportRows.h"
#include "reports/summary/ProjectReports.h"
#include "shell/AnalysisCommands.h"
#include "tests/analysis/members/SeismicMemberProject.h"

namespace {

namespace fs = std::filesystem;
using namespace fixtures;

// One footing 2000 × 2000 × 500 (bottom −1.5 m) under a 500 × 500 column: dead 500, live 100 kN and the X
// earthquake's moment My 150 kN·m. The own rows: (0) basic 1.3D + 1.5L, (1) standard D + L, (2) standard seismic
// D + 0.5L + 1.0Ex, (3) quasi-permanent D + 0.5L. Eurocode's (method 1): (0) quasi-permanent D + 0.3L,
// (1) standard D + L, (2) basic 1.35D + 1.5L, (3), (4) basic seismic D + 0.3L ± 1.0Ex.
struct Loads {
  double dead = 500.0, live = 100.0, quakeMy = 150.0, deadMy = 0.0;
};
void BuildProject(const fs::path& project, int edition, SeismicRows table, const Loads& loads = {}) {
  ModelDbBuilder b;
  ASSERT_TRUE(BeginProject(project, b));
  const int n = b.AddNode(0.0, 0.0);
  b.AddColumn(n, b.AddColumnDef(500, 500));
  b.SetNodeLoad(n, Dead, N, loads.dead);
  if (loads.live != 0) b.SetNodeLoad(n, Live, N, loads.live);
  if (loads.quakeMy != 0) b.SetNodeLoad(n, QuakeX, My, loads.quakeMy);
  if (loads.deadMy != 0) b.SetNodeLoad(n, Dead, My, loads.deadMy);
  b.AddFooting(n, b.AddFootingDef({{2000, 2000, 500}}), -1.5);
  b.SetLoadPoint(n, 1, 1.0);
  AddSeismicRows(b, table, QuakeX);
  ASSERT_TRUE(FinishProject(project, b, edition));
}

// The footing's book: the stored results read, the member report of the first footing written.
constexpr const char* kDujiBook = "label DRAVO_RESULT\nBaseReadData\nOutputMemberInfoTxt\npick xdata:qz_Duji=0\npick cancel\n";

// GB 50007-2011 5.2.1-5.2.2 on the 2 × 2 m base, W = 2 × 2² / 6 = 1.3333 m³, weight G = 2 × 2 × 0.5 × 25 = 50 kN
// (no cover): the seismic row's N = 500 + ψ·100 + 50, its moment ±150 / W = ±112.5 kPa. Eurocode's seismic
// design situation (ψ2 0.3, EN 1990 6.4.3.4) stands among its basic rows: N 580, pk,avg 145.0, pk,max 257.5,
// pk,min 32.5 in E(4) and E(5), against faE = ζa·fa = 180 (ζa 1.0 under the edition): pk,avg holds, pk,max
// 257.5 > 1.2 × 180 = 216 fails (GB 50011-2010 4.2.4); the standard row D + L 650 / 4 = 162.5 <= fak holds. GB's
// standard seismic row D + 0.5L + Ex: N 600, 150.0 / 262.5 / 37.5 against faE = 1.3 × 180 = 234: holds.
TEST(DujiSeismicBearing, SeismicRowsUnderEveryEdition) {
  const struct Case {
    int edition;
    const char* code;
    SeismicRows table;
    int first;
    size_t count;
    double avg, max, min, faE;
    bool ok;
  } cases[] = {{1, "ec", EuRows, 3, 2, 145.0, 257.5, 32.5, 180.0, false},
               {0, "gb", OwnRows, 2, 1, 150.0, 262.5, 37.5, 234.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    TempDir dir;
    const fs::path project = fs::path(dir.native()) / "seismic-bearing";
    BuildProject(project, c.edition, c.table);
    int status = -1;
    const std::string out = RunProjectScript(project, c.code, "run.vzs", kAnalyse, status);
    ASSERT_EQ(status, 0) << out;
    std::vector<DujiSeismicBearingRow> rows;
    std::vector<DujiBearingRow> book;
    {
      const LoadedResults loaded(project.string(), c.edition);
      ASSERT_TRUE(loaded.Loaded()) << out;
      ASSERT_EQ(g_pCurModel->m_aDuji.GetSize(), 1);
      const CDuji& d = *g_pCurModel->m_aDuji[0];
      const std::optional<RunContext> run = ReportRunContext(false);
      ASSERT_TRUE(run.has_value());
      rows = DujiSeismicBearingRows(run->model, run->combs, d);
      book = c.edition == 1 ? DujiBearingRowsEU(*run, d) : DujiBearingRows(*run, d);
      CDujiTxt().WriteReport(*run, d);
      if (c.edition == 1) CDujiTxtEU_EN().WriteReport(*run, d);
      ShowBearingReport(*run, false, 0);
    }
    ASSERT_EQ(rows.size(), c.count);
    for (const DujiSeismicBearingRow& r : rows) {
      EXPECT_NEAR(r.avg, c.avg, 0.05);
      EXPECT_NEAR(r.max, c.max, 0.05);
      EXPECT_NEAR(r.min, c.min, 0.05);
      EXPECT_FALSE(r.overturns);
    }
    EXPECT_EQ(rows[0].comb, c.first);
    // The book's rows: the seismic ones marked E against faE, both conditions of GB 50011-2010 4.2.4.
    int seismic = 0;
    for (const DujiBearingRow& r : book) {
      if (!r.seismic) continue;
      ++seismic;
      EXPECT_EQ(r.label.substr(0, 2), "E(");
      EXPECT_NEAR(r.cap, c.faE, 0.005);
      EXPECT_TRUE(r.okAvg);
      EXPECT_EQ(r.okMax, c.ok);
    }
    EXPECT_EQ(seismic, static_cast<int>(c.count));
    const char* folder = c.edition == 1 ? "基础计算及结果输出EU" : "基础计算及结果输出";
    char row[64];
    std::snprintf(row, sizeof row, "E(%3d)%10.1f%10.1f%10.1f", c.first + 1, c.avg, c.max, c.min);
    const std::string zh = FileText(project / folder / "QEL-F独立基础1.out");
    EXPECT_NE(zh.find(row), std::string::npos) << zh;
    if (c.edition == 1) {
      EXPECT_NE(zh.find("faE = ζa·fa"), std::string::npos) << zh;
      const std::string en = FileText(project / folder / "QEL-F Footing 1.out");
      EXPECT_NE(en.find(row), std::string::npos) << en;
      EXPECT_NE(en.find("faE = ζa·fa"), std::string::npos) << en;
    }
    // The summary of the bearing checks prints the same seismic rows: under EC2 the book's own line, under the
    // Chinese codes its table of GB 50011-2010 4.2.4's form.
    const std::string summary = FileText(project / folder / "QEL-F地基承载力验算.out");
    const std::size_t at = zh.find(row);
    const std::string bookLine = at == std::string::npos ? row : zh.substr(at, zh.find('\n', at) - at);
    std::snprintf(row, sizeof row, "E(%3d)%10.1f%10.1f%10.1f%13.1f", c.first + 1, c.avg, c.max, c.min, c.faE);
    EXPECT_NE(summary.find(c.edition == 1 ? bookLine : std::string(row)), std::string::npos) << summary;
    // The result database's seismic group as the book takes it.
    const fs::path vdb = project / folder / "dravo_1.vdb";
    EXPECT_EQ(DbCell(vdb, "SELECT iCombMaxE FROM tblDuji_CZL"), std::to_string(c.first));
    EXPECT_NEAR(std::atof(DbCell(vdb, "SELECT pkavgE FROM tblDuji_CZL").c_str()), c.avg, 0.05);
    EXPECT_NEAR(std::atof(DbCell(vdb, "SELECT pkmaxE FROM tblDuji_CZL").c_str()), c.max, 0.05);
    EXPECT_NEAR(std::atof(DbCell(vdb, "SELECT faE FROM tblDuji_CZL").c_str()), c.faE, 0.005);
    EXPECT_EQ(DbCell(vdb, "SELECT MAXE FROM tblDuji_CZL"), c.ok ? "TRUE" : "FALSE");
  }
}

// The same footing under dead N 100 kN and My 200 kN·m alone: GB 50007-2011 5.2.2, e = M / (N + G) beyond b/2 =
// 1.0 m in every row: basic 1.3 × 200 / (1.3 × (100 + 50)) = 1.333 m, standard 200 / 150 = 1.333 m. The footing
// overturns under every basic combination, so nothing is designed or checked: the result database stores no
// verdict for punching, shear and local compression (Comb -1, RS 50, the verdict empty, Notes 5) and the book of
// all footings says why in each chapter.
TEST(DujiSeismicBearing, AFootingThatOverturnsStoresNoVerdict) {
  const struct Case {
    int edition;
    const char* code;
    const char* folder;
  } cases[] = {{0, "gb", "基础计算及结果输出"}, {1, "ec", "基础计算及结果输出EU"}, {2, "aci", "基础计算及结果输出US"}};
  Loads loads;
  loads.dead = 100.0, loads.live = 0.0, loads.quakeMy = 0.0, loads.deadMy = 200.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    TempDir dir;
    const fs::path project = fs::path(dir.native()) / "overturns";
    BuildProject(project, c.edition, OwnRows, loads);
    int status = -1;
    const std::string out = RunProjectScript(project, c.code, "run.vzs", kAnalyse, status);
    ASSERT_EQ(status, 0) << out;
    const fs::path vdb = project / c.folder / "dravo_1.vdb";
    for (const char* table : {"tblDuji_Punch", "tblDuji_Shear", "tblDuji_Compress"}) {
      SCOPED_TRACE(table);
      const std::string from = std::string(" FROM ") + table;
      EXPECT_EQ(DbCell(vdb, "SELECT Comb" + from), "-1");
      EXPECT_EQ(DbCell(vdb, "SELECT Notes" + from), "5");
      EXPECT_NEAR(std::atof(DbCell(vdb, "SELECT RS" + from).c_str()), 50.0, 1e-9);
    }
    EXPECT_EQ(DbCell(vdb, "SELECT SResult FROM tblDuji_Punch"), "");
    EXPECT_EQ(DbCell(vdb, "SELECT RSResult FROM tblDuji_Shear"), "");
    EXPECT_EQ(DbCell(vdb, "SELECT SResult FROM tblDuji_Compress"), "");
    EXPECT_EQ(DbCell(vdb, "SELECT MAX FROM tblDuji_CZL"), "FALSE");
    if (c.edition != 0) continue;
    {
      const LoadedResults loaded(project.string(), c.edition);
      ASSERT_TRUE(loaded.Loaded()) << out;
      const std::optional<RunContext> run = ReportRunContext(false);
      ASSERT_TRUE(run.has_value());
      EXPECT_TRUE(DujiOverturnsUnderEveryBasicComb(run->combs, *run->model.m_aDuji[0]));
      CDujiTxt().WriteNonFeaDujiReport(*run);
    }
    const std::string all = FileText(project / c.folder / "QEL-F独立基础(所有非有限元).out");
    size_t lines = 0;
    for (size_t at = all.find("未进行设计"); at != std::string::npos; at = all.find("未进行设计", at + 1)) ++lines;
    EXPECT_EQ(lines, 4u) << all;  // bending, punching, shear, local compression
  }
}

// Three columns 600 × 600 at x = 0, 3 and 6 m on one footing 7800 × 2000 × 500 (bottom −1.5 m) analysed on its
// plates: each column dead 500, live 100 kN and under the X earthquake My 50 kN·m, Qx 20 kN. The combinations as
// in BuildProject: Eurocode's (3), (4) D + 0.3L ± 1.0Ex basic, GB's (2) D + 0.5L + 1.0Ex standard.
void BuildPlateProject(const fs::path& project, int edition, SeismicRows table, bool tieBeam = false) {
  ModelDbBuilder b;
  ASSERT_TRUE(BeginProject(project, b));
  const int column = b.AddColumnDef(600, 600);
  std::vector<int> nodes;
  for (int i = 0; i < 3; ++i) {
    const int n = b.AddNode(3000.0 * i, 0.0);
    nodes.push_back(n);
    b.AddColumn(n, column);
    b.SetNodeLoad(n, Dead, N, 500.0);
    b.SetNodeLoad(n, Live, N, 100.0);
    b.SetNodeLoad(n, QuakeX, My, 50.0);
    b.SetNodeLoad(n, QuakeX, Qx, 20.0);
    b.SetLoadPoint(n, 1, 1.0);
  }
  b.AddCombinedFooting(nodes, b.AddFootingDef({{7800, 2000, 500}}), -1.5, 3000.0, 0.0);
  if (tieBeam) {
    // A tie beam along y from the middle column to a footing 4 m away, sharing half the moments about x; the
    // middle column's dead load carries Qy 40 kN.
    const int n = b.AddNode(3000.0, 4000.0);
    b.AddColumn(n, column);
    b.SetNodeLoad(n, Dead, N, 100.0);
    b.SetLoadPoint(n, 1, 1.0);
    b.AddFooting(n, b.AddFootingDef({{1000, 1000, 500}}), -1.5);
    b.AddTieBeam(b.AddGridLine(nodes[1], n, b.AddAxis(nodes[1], n, L"2")), b.AddTieBeamDef(300, 600), -1.0);
    b.SetNodeLoad(nodes[1], Dead, Qy, 40.0);
    b.SetParameter(L"JcPara", L"llkw", L"0.500000");
  }
  AddSeismicRows(b, table, QuakeX);
  ASSERT_TRUE(FinishProject(project, b, edition));
}

// GB 50007-2011 5.2.2 on the rigid base under the plates' resultant: A = 7.8 × 2.0 = 15.6 m², W = 2.0 × 7.8² / 6 =
// 20.28 m³, weight G = 15.6 × 0.5 × 25 = 195 kN (no cover), My = 3 × 50 + 3 × 20 × 1.5 = 240 kN·m (the shears'
// moment about the base). Eurocode's seismic design situation D + 0.3L ± Ex: N = 1500 + 90 + 195 = 1785, pk,avg
// 114.42, pk,max 114.42 + 240 / 20.28 = 126.26 in E(4) and E(5), against faE = 180; GB's standard seismic row
// D + 0.5L + Ex: N 1845, 118.27 / 130.10 against faE = 1.3 × 180 = 234. The plates' resultant sums each plate's
// mean pressure at its centroid, which leaves out the moment within each plate (0.3 % here): pk,max within 0.05.
TEST(DujiSeismicBearing, APlateAnalysedFootingChecksTheSeismicRowsUnderEveryEdition) {
  const struct Case {
    int edition;
    const char* code;
    SeismicRows table;
    int first;
    size_t count;
    double avg, max, faE;
  } cases[] = {{1, "ec", EuRows, 3, 2, 114.42, 126.26, 180.0}, {0, "gb", OwnRows, 2, 1, 118.27, 130.10, 234.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    TempDir dir;
    const fs::path project = fs::path(dir.native()) / "plate-seismic";
    BuildPlateProject(project, c.edition, c.table);
    int status = -1;
    for (const auto& [name, script] : {std::pair{"run.vzs", kAnalyse}, std::pair{"book.vzs", kDujiBook}}) {
      const std::string out = RunProjectScript(project, c.code, name, script, status);
      ASSERT_EQ(status, 0) << out;
    }
    const char* folder = c.edition == 1 ? "基础计算及结果输出EU" : "基础计算及结果输出";
    const std::string book = FileText(project / folder / "QEL-F独立基础1.out");
    ASSERT_NE(book.find("FEA(+)"), std::string::npos) << book;  // designed on its plates
    size_t rows = 0;
    for (int k = 0; k < static_cast<int>(c.count); ++k) {
      char row[64];
      std::snprintf(row, sizeof row, "E(%3d)%10.1f", c.first + k + 1, c.avg);
      if (book.find(row) != std::string::npos) ++rows;
    }
    EXPECT_EQ(rows, c.count) << book;
    const fs::path vdb = project / folder / "dravo_1.vdb";
    EXPECT_EQ(DbCell(vdb, "SELECT iCombMaxE FROM tblDuji_CZL"), std::to_string(c.first));
    EXPECT_NEAR(std::atof(DbCell(vdb, "SELECT pkavgE FROM tblDuji_CZL").c_str()), c.avg, 0.005);
    EXPECT_NEAR(std::atof(DbCell(vdb, "SELECT pkmaxE FROM tblDuji_CZL").c_str()), c.max, 0.05);
    EXPECT_NEAR(std::atof(DbCell(vdb, "SELECT faE FROM tblDuji_CZL").c_str()), c.faE, 0.005);
    EXPECT_EQ(DbCell(vdb, "SELECT MAXE FROM tblDuji_CZL"), "TRUE");
  }
}

// The tie beam along y takes half of the middle column's moment about x, the shears' moment about the base with
// the rest (the tie beams' frame is loaded with k·(M + Q·h)): the plates' resultant keeps the other half,
// Mx = 0.5 × 40 × 1.5 = 30 kN·m, which the plate model's loads leave out. GB 50007-2011 5.2.2 on the rigid base,
// W about x = 7.8 × 2.0² / 6 = 5.2 m³: pk,max − pk = 30 / 5.2 = 5.77 kPa in row (2) D + L (it was 0).
TEST(DujiSeismicBearing, APlateAnalysedFootingKeepsItsShareOfATieBeamColumnsShearMoment) {
  TempDir dir;
  const fs::path project = fs::path(dir.native()) / "plate-tie-beam";
  BuildPlateProject(project, 0, OwnRows, true);
  int status = -1;
  const std::string out = RunProjectScript(project, "gb", "run.vzs", kAnalyse, status);
  ASSERT_EQ(status, 0) << out;
  const fs::path vdb = project / "基础计算及结果输出" / "dravo_1.vdb";
  ASSERT_EQ(DbCell(vdb, "SELECT iCombMax FROM tblDuji_CZL WHERE ID = 0"), "1");
  const double pk = std::atof(DbCell(vdb, "SELECT pkavg FROM tblDuji_CZL WHERE ID = 0").c_str());
  const double pkMax = std::atof(DbCell(vdb, "SELECT pkmax FROM tblDuji_CZL WHERE ID = 0").c_str());
  EXPECT_NEAR(pkMax - pk, 30.0 / 5.2, 0.01) << pk << " " << pkMax;
}

}  // namespace
