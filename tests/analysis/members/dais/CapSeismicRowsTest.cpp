// A pile cap's seismic rows under each edition's own table, designed through the host: where the table holds no
// standard seismic row (Eurocode's seismic design situation stands among the basic rows) the basic seismic rows
// with the cap's weight, its piles against 1.25 R and 1.5 R as under the Chinese codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/analysis/members/SeismicMemberProject.h"

namespace {

namespace fs = std::filesystem;
using namespace fixtures;

// One 600 × 600 column on a four-pile cap 2400 × 2400 × 1000 (bottom −2.0 m, piles of 400 at ±800 mm, R 800 kN,
// 12 m): dead 1200, live 400 kN and the X earthquake's moment My 200 kN·m. The own rows: (0) basic 1.3D + 1.5L,
// (1) standard D + L, (2) standard seismic D + 0.5L + 1.0Ex, (3) quasi-permanent D + 0.5L. Eurocode's: (0)
// quasi-permanent D + 0.3L, (1) standard D + L, (2) basic 1.35D + 1.5L, (3), (4) basic seismic D + 0.3L ± 1.0Ex.
void BuildProject(const fs::path& project, int edition, SeismicRows table, bool composite = false,
                  const wchar_t* fak = nullptr) {
  ModelDbBuilder b;
  ASSERT_TRUE(BeginProject(project, b));
  const int n = b.AddNode(0.0, 0.0);
  b.AddColumn(n, b.AddColumnDef(600, 600));
  b.SetNodeLoad(n, Dead, N, 1200.0);
  b.SetNodeLoad(n, Live, N, 400.0);
  b.SetNodeLoad(n, QuakeX, My, 200.0);
  const std::vector<Point2> piles = {{-800, -800}, {800, -800}, {800, 800}, {-800, 800}};
  const int pileDef = b.AddPileDef(400, 800.0);
  b.AddCap(n, b.AddCapDef(2400, 2400, 1000, piles, pileDef, 12.0), -2.0, 12.0);
  b.SetLoadPoint(n, 1, 1.0);
  AddSeismicRows(b, table, QuakeX);
  if (composite) b.SetParameter(L"RaftCalPara", L"nDIJITYPE", L"1");
  if (fak != nullptr) b.SetParameter(L"JcPara", L"fk", fak);
  ASSERT_TRUE(FinishProject(project, b, edition, false));
  MeshDbBuilder m;
  ASSERT_TRUE(m.Create(TemplateFolder() + L"\\ZIZAZEDU02.mdb", ToWindowsPath((project / "Dravo_1.MDB").string())));
  m.AddPolygon({{-1200, -1200}, {1200, -1200}, {1200, 1200}, {-1200, 1200}});
  for (const Point2& p : piles) m.AddPile(10000, p.x, p.y, pileDef, 0.0, 12.0);
  ASSERT_TRUE(m.Finish());
}

// The analysis with the summaries and the result database, then the first cap's book from the stored results.
const std::pair<const char*, const char*> kCapScripts[] = {
    {"run.vzs", "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nOutputResult_script\ndravo1\n"},
    {"book.vzs", "label DRAVO_RESULT\nBaseReadData\nOutputMemberInfoTxt\npick xdata:qz_Dais=0\npick cancel\n"}};

// JGJ 94-2008 5.2.1 on the rigid cap: the cap's weight G = 2.4 × 2.4 × 1.0 × 25 = 144 kN (no cover), Σx² = 4 × 0.8²
// = 2.56 m², the moment's share on a pile ±200 × 0.8 / 2.56 = ±62.5 kN. Eurocode's seismic design situation D + 0.3L
// ± Ex stands among the basic rows: Nk,avg = (1200 + 120 + 144) / 4 = 366.0, Nk,max 428.5 in E(4) and E(5) (the
// basic rows' design record leaves the weight out: 330.0 there); the own rows' standard seismic D + 0.5L + Ex: 386.0
// / 448.5. Against 1.25 R = 1000 and 1.5 R = 1200: both hold.
TEST(CapSeismicRows, ThePilesAreCheckedOnTheSeismicRowsUnderEveryEdition) {
  const struct Case {
    int edition;
    const char* code;
    const char* folder;
    int first;
    int count;
    double avg, max;
  } cases[] = {{1, "ec", "基础计算及结果输出EU", 3, 2, 366.0, 428.5},
               {0, "gb", "基础计算及结果输出", 2, 1, 386.0, 448.5},
               {2, "aci", "基础计算及结果输出US", 2, 1, 386.0, 448.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    TempDir dir;
    const fs::path project = fs::path(dir.native()) / "cap-seismic";
    BuildProject(project, c.edition, c.edition == 1 ? EuRows : OwnRows);
    int status = -1;
    for (const auto& [name, script] : kCapScripts) {
      const std::string out = RunProjectScript(project, c.code, name, script, status);
      ASSERT_EQ(status, 0) << out;
    }
    // The cap's book and the pile summary: the same E rows, each against 1.25 R and 1.5 R.
    for (const char* name : {"QEL-F承台1.out", "QEL-F桩承载力验算.out"}) {
      SCOPED_TRACE(name);
      const std::string book = FileText(project / c.folder / name);
      for (int k = 0; k < c.count; ++k) {
        char row[96];
        std::snprintf(row, sizeof row, "E(%3d)%10.1f%10.1f%10.1f%10.1f      满足      满足", c.first + k + 1, c.avg, c.max,
                      2 * c.avg - c.max, 800.0);
        EXPECT_NE(book.find(row), std::string::npos) << row << "\n" << book;
      }
    }
    const fs::path vdb = project / c.folder / "dravo_1.vdb";
    EXPECT_EQ(DbCell(vdb, "SELECT iCombAvgE FROM tblDais_PileCZL"), std::to_string(c.first));
    EXPECT_NEAR(std::atof(DbCell(vdb, "SELECT NkavgE FROM tblDais_PileCZL").c_str()), c.avg, 0.005);
    // The case results share the moment among the piles as the model's rigid cap does (62.45 of the 62.5 by hand).
    EXPECT_NEAR(std::atof(DbCell(vdb, "SELECT NkmaxE FROM tblDais_PileCZL").c_str()), c.max, 0.06);
    EXPECT_EQ(DbCell(vdb, "SELECT MAXE FROM tblDais_PileCZL"), "TRUE");
  }
}

// The same cap as a composite one ("nDIJITYPE" 1, the soil's share "fFHBL" 0.2): the soil under the rigid cap takes
// 0.2/0.8 of the piles' load over the base 2.4 × 2.4 = 5.76 m². D + L: (1344 + 400) × 0.25 / 5.76 = 75.69 kPa against
// fak 180; Eurocode's seismic design situation (1200 + 120 + 144) × 0.25 / 5.76 = 63.54 in E(4) and E(5) against faE =
// fak = 180 (no correction under the edition, as the footings take it); GB's standard seismic row 1544 × 0.25 / 5.76 =
// 67.01 against 1.3 × 180 = 234. ACI's book checks the soil as its footings do, pk,max against fak (ξa·fak).
TEST(CapSeismicRows, TheSoilUnderACompositeCapIsCheckedUnderEveryEdition) {
  const struct Case {
    int edition;
    const char* code;
    const char* folder;
    const char* rows[3];
  } cases[] = {{1, "ec", "基础计算及结果输出EU",
                {"   (  2)      75.7      75.7      75.7   180.0      满足", "  E(  4)      63.5      63.5      63.5   180.0      满足",
                 "  E(  5)      63.5      63.5      63.5   180.0      满足"}},
               {0, "gb", "基础计算及结果输出",
                {"   (  2)      75.7      75.7     180.0      满足      满足", "  E(  3)      67.0      67.0     234.0      满足      满足",
                 nullptr}},
               {2, "aci", "基础计算及结果输出US",
                {"   (  2)      75.7      75.7      75.7        180.0      满足", nullptr, nullptr}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    TempDir dir;
    const fs::path project = fs::path(dir.native()) / "cap-composite";
    BuildProject(project, c.edition, c.edition == 1 ? EuRows : OwnRows, true);
    int status = -1;
    for (const auto& [name, script] : kCapScripts) {
      const std::string out = RunProjectScript(project, c.code, name, script, status);
      ASSERT_EQ(status, 0) << out;
    }
    const std::string book = FileText(project / c.folder / "QEL-F承台1.out");
    EXPECT_NE(book.find("七、地基承载力验算"), std::string::npos) << book;
    for (const char* row : c.rows)
      if (row != nullptr) EXPECT_NE(book.find(std::string("\r\n") + row + "\r\n"), std::string::npos) << row << "\n" << book;
    const fs::path vdb = project / c.folder / "dravo_1.vdb";
    EXPECT_NEAR(std::atof(DbCell(vdb, "SELECT Nkavg FROM tblDais_CZL").c_str()), 75.69, 0.005);
    if (c.edition != 2)
      EXPECT_NEAR(std::atof(DbCell(vdb, "SELECT pkavgE FROM tblDais_CZL").c_str()), c.edition == 1 ? 63.54 : 67.01, 0.005);
  }
}

// The composite cap under EC2 on a soil of fak 70: D + L presses 1744 × 0.25 / 5.76 = 75.69 kPa, above fak and below
// 1.2 fak = 84. The book fails its row (pk,max <= fak); the bearing summary prints the book's row and the database's
// MAX fails with it, where the Chinese codes' pk,max <= 1.2 fa would pass. The E rows 63.54 stay within faE = 70.
TEST(CapSeismicRows, AnEc2CompositeCapAboveFakFailsInTheBookTheSummaryAndTheDatabase) {
  TempDir dir;
  const fs::path project = fs::path(dir.native()) / "cap-fak";
  BuildProject(project, 1, EuRows, true, L"70.000000");
  int status = -1;
  for (const auto& [name, script] : kCapScripts) {
    const std::string out = RunProjectScript(project, "ec", name, script, status);
    ASSERT_EQ(status, 0) << out;
  }
  const fs::path folder = project / "基础计算及结果输出EU";
  const std::string row = "\r\n   (  2)      75.7      75.7      75.7    70.0    不满足\r\n";
  const std::string seismicRow = "\r\n  E(  4)      63.5      63.5      63.5    70.0      满足\r\n";
  for (const char* name : {"QEL-F承台1.out", "QEL-F地基承载力验算.out"}) {
    SCOPED_TRACE(name);
    const std::string text = FileText(folder / name);
    EXPECT_NE(text.find(row), std::string::npos) << text;
    EXPECT_NE(text.find(seismicRow), std::string::npos) << text;
    EXPECT_NE(text.find("pk,max <= fak"), std::string::npos) << text;
  }
  const fs::path vdb = folder / "dravo_1.vdb";
  EXPECT_NEAR(std::atof(DbCell(vdb, "SELECT fa FROM tblDais_CZL").c_str()), 70.0, 1e-6);
  EXPECT_NEAR(std::atof(DbCell(vdb, "SELECT Nkmax FROM tblDais_CZL").c_str()), 75.69, 0.005);
  EXPECT_EQ(DbCell(vdb, "SELECT MAX FROM tblDais_CZL"), "FALSE");
  EXPECT_NEAR(std::atof(DbCell(vdb, "SELECT pkmaxE FROM tblDais_CZL").c_str()), 63.54, 0.005);
  EXPECT_EQ(DbCell(vdb, "SELECT MAXE FROM tblDais_CZL"), "TRUE");
}

}  // namespace
