// A combined footing under three columns in a row sized through the host ("dravo_dj_multical" on a copy of
// "piles") and then designed by the analysis under each edition: the footing the sizing gives passes the
// analysis's own bearing check (a rigid base under the plates' resultant) in every row, and the sizing's book
// says which rule it sizes by (a rigid base under the axial load alone, for a footing on several columns).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"
#include "tests/modeller/ModelDbQuery.h"

namespace combined_footing_run_test {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The first value of a list "v1,v2,…," of a result-database text.
double ListValue(const std::wstring& list, int k) {
  size_t at = 0;
  for (int i = 0; i < k && at != std::wstring::npos; ++i) at = list.find(L',', at) + 1;
  return std::wcstod(list.c_str() + at, nullptr);
}

// "piles": the columns of axis A at x = 0, 6 and 12 m fenced together. GB 50007-2011 5.2.1-5.2.2 on the rigid
// base: pk,avg = (Fk + Gk) / A of row (2) with the dead case's load (columns, weight and cover) and the live case's as the
// result database lists them, over the base the sizing gave; the check holds where the sizing said it does
// (pk,avg <= fa, pk,max <= 1.2 fa; under EC2's book pk,max <= fak), in every row.
TEST(CombinedFootingRun, TheSizedFootingPassesItsOwnCheckUnderEveryEdition) {
  const struct Case {
    const char* code;
    const char* folder;
  } cases[] = {{"gb", "基础计算及结果输出"}, {"ec", "基础计算及结果输出EU"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    TempDir dir;
    const fs::path project = fs::path(dir.native()) / "combined";
    CopyExample("piles", project);
    std::ofstream(project / "size.vzs") << "dravo_read\ndravo_dj_multical\ndialog -\nanswer -500,-500\nanswer 12500,-500\n"
                                           "answer 12500,500\nanswer -500,500\nanswer c\ndravo_save\ndravo_dj_bookout_all\n";
    std::ofstream(project / "run.vzs") << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\n";
    int status = -1;
    std::string out = RunVeza(std::string("--code ") + c.code + " --project " + project.string() + " --script " +
                                  (project / "size.vzs").string(),
                              status);
    ASSERT_EQ(status, 0) << out;
    out = RunVeza(std::string("--code ") + c.code + " --project " + project.string() + " --script " +
                      (project / "run.vzs").string(),
                  status);
    ASSERT_EQ(status, 0) << out;
    double s = 0, b = 0, kDead = 0, kLive = 0;
    {
      ModelDbQuery model(project / "Dravo_0.MDB");
      ASSERT_EQ(model.Number(L"select count(*) from app_DJ where kind > 0"), 1);
      s = model.Number(L"select s0 from DEF_DJ");
      b = model.Number(L"select b0 from DEF_DJ");
      // The governing row's factors as the edition's table gives them (EN 1990's characteristic row D + 1.3L).
      kDead = model.Number(L"select XiShu_1_0 from LoadZhuHe where ID = 2");
      kLive = model.Number(L"select XiShu_1_1 from LoadZhuHe where ID = 2");
    }
    ASSERT_GT(s * b, 0.0);
    ModelDbQuery result(project / c.folder / "dravo_1.vdb");
    const std::wstring n = result.Text(L"select N from tblDuji_Load");
    const double fa = result.Number(L"select fa from tblDuji_CZL");
    const double avg = (kDead * ListValue(n, 0) + kLive * ListValue(n, 1)) / (s * b * 1e-6);
    EXPECT_EQ(result.Number(L"select iCombAvg from tblDuji_CZL"), 1);  // (2) D + L, D + 1.3L
    EXPECT_NEAR(result.Number(L"select pkavg from tblDuji_CZL"), avg, 0.01);
    EXPECT_LE(avg, fa);
    EXPECT_EQ(result.Text(L"select AVG from tblDuji_CZL"), L"TRUE");
    EXPECT_EQ(result.Text(L"select MAX from tblDuji_CZL"), L"TRUE");
    EXPECT_LE(result.Number(L"select pkmax from tblDuji_CZL"), std::string(c.code) == "ec" ? fa : 1.2 * fa);
    EXPECT_EQ(result.Text(L"select MIN from tblDuji_CZL"), L"TRUE");
    // The sizing's book states its rule.
    const std::string book = Read(project / "建模—全部独立基础计算书.TXT");
    EXPECT_NE(book.find("注: 基底压力按刚性基础只计荷载的轴力计算(GB50007-2011第5.2.2条，pk = (Fk+Gk)/A；多柱、墙下独基)，"
                        "与基础尺寸确定采用同一规则，不计弯矩。"),
              std::string::npos)
        << book;
    // The same book under the English session.
    std::ofstream(project / "book.vzs") << "dravo_read\ndravo_dj_bookout_all\n";
    out = RunVeza(std::string("--lang en --code ") + c.code + " --project " + project.string() + " --script " +
                      (project / "book.vzs").string(),
                  status);
    ASSERT_EQ(status, 0) << out;
    const std::string en = Read(project / "建模—全部独立基础计算书.TXT");
    EXPECT_NE(en.find("Note: the base pressures are those of a rigid base under the axial load alone (GB50007-2011 5.2.2, "
                      "pk = (Fk+Gk)/A; a footing on several columns or on walls)"),
              std::string::npos)
        << en;
  }
}

// The plate model takes the columns' shears as no load; the bearing's resultant still carries their moment
// about the base. "piles" X wind: three columns of My 50 and Qx 20 kN, 1.5 m over the base, so the footing's My is
// 3·50 + 60·1.5 = 240 kN·m. Row (7) D + L + 0.6Wx, GB 50007-2011 5.2.2-2: pk,max = pk + 0.6·240 / (b·l²/6).
TEST(CombinedFootingRun, TheBearingOfThePlatesCarriesTheColumnsShearMoment) {
  TempDir dir;
  const fs::path project = fs::path(dir.native()) / "combined";
  CopyExample("piles", project);
  std::ofstream(project / "size.vzs") << "dravo_read\ndravo_dj_multical\ndialog -\nanswer -500,-500\nanswer 12500,-500\n"
                                         "answer 12500,500\nanswer -500,500\nanswer c\ndravo_save\n";
  std::ofstream(project / "run.vzs") << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\n";
  int status = -1;
  std::string out = RunVeza("--code gb --project " + project.string() + " --script " + (project / "size.vzs").string(), status);
  ASSERT_EQ(status, 0) << out;
  out = RunVeza("--code gb --project " + project.string() + " --script " + (project / "run.vzs").string(), status);
  ASSERT_EQ(status, 0) << out;
  double s = 0, b = 0;
  {
    ModelDbQuery model(project / "Dravo_0.MDB");
    s = model.Number(L"select s0 from DEF_DJ");
    b = model.Number(L"select b0 from DEF_DJ");
    ASSERT_NEAR(model.Number(L"select XiShu_1_2 from LoadZhuHe where ID = 7"), 0.6, 1e-9);
  }
  ASSERT_EQ(s, 14100.0);
  ASSERT_EQ(b, 2100.0);
  ModelDbQuery result(project / "基础计算及结果输出" / "dravo_1.vdb");
  EXPECT_NEAR(ListValue(result.Text(L"select My from tblDuji_Load"), 2), 240.0, 1e-3);
  EXPECT_NEAR(ListValue(result.Text(L"select Qx from tblDuji_Load"), 2), 60.0, 1e-3);
  const double w = 2.1 * 14.1 * 14.1 / 6;  // m³, the base's section modulus for My
  const double pk = result.Number(L"select pkavg from tblDuji_CZL");
  EXPECT_NEAR(pk, 175.19, 0.01);
  // Rows (7) and (8), D + L with the X wind one way and the other, mirror each other: either governs.
  const double governing = result.Number(L"select iCombMax from tblDuji_CZL");
  EXPECT_TRUE(governing == 6 || governing == 7) << governing;
  EXPECT_NEAR(result.Number(L"select pkmax from tblDuji_CZL"), pk + 0.6 * 240.0 / w, 0.01);  // 177.26
  // The footing's book, row (7): pk,max 177.26 and pk,min 175.19 − 2.07 = 173.12.
  std::ofstream(project / "book.vzs") << "label DRAVO_RESULT\nBaseReadData\nOutputMemberInfoTxt\npick xdata:qz_Duji=0\n"
                                         "pick cancel\n";
  out = RunVeza("--code gb --project " + project.string() + " --script " + (project / "book.vzs").string(), status);
  ASSERT_EQ(status, 0) << out;
  const std::string book = Read(project / "基础计算及结果输出" / "QEL-F独立基础1.out");
  EXPECT_NE(book.find("   (  7)     175.2     177.3     173.1         180.0"), std::string::npos) << book;
  // The book says which rule is whose: the check takes the moments, the sizing the axial load alone.
  EXPECT_NE(book.find("基础尺寸确定只计荷载的轴力(pk = (Fk+Gk)/A)，柱有弯矩时本表的pk,max大于尺寸确定所用的值"), std::string::npos)
      << book;
}

}  // namespace combined_footing_run_test
