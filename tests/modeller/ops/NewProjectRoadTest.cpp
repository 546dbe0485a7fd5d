// A footings project made from nothing but its building's superstructure files: the shipped script
// "new-project.vzs" defines and places footings, caps and tie beams, sets the bearing capacity,
// saves, generates the data and analyses; the stored members, parameter and results are checked
// against hand values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"
#include "tests/modeller/ModelDbQuery.h"

namespace new_project_road_test {

namespace fs = std::filesystem;

// The values of one column, rows in ID order, through the model-database layer.
std::vector<std::wstring> Column(ModelDbQuery& db, const std::wstring& sql) {
  std::vector<std::wstring> out;
  zorDAORecordset rs(&db.raw);
  if (!rs.Open(dbOpenDynaset, sql.c_str())) {
    ADD_FAILURE() << "cannot run the query";
    return out;
  }
  for (; !rs.IsEOF(); rs.MoveNext()) {
    COleVariant v;
    rs.GetFieldValue(0, v);
    out.push_back(v.ToString().GetString());
  }
  return out;
}

std::vector<double> Numbers(ModelDbQuery& db, const std::wstring& sql) {
  std::vector<double> out;
  for (const std::wstring& s : Column(db, sql)) out.push_back(std::wcstod(s.c_str(), nullptr));
  return out;
}

TEST(NewProjectRoad, FootingsCapsAndTieBeamsFromTheSuperstructureAloneAreDesigned) {
  TempDir dir;
  const fs::path folder = fs::path(dir.native()) / "new";
  fs::create_directories(folder / "中间数据");
  const fs::path example = ExampleProject("footings");
  fs::copy_file(example / "footings.qel", folder / "footings.qel");
  fs::copy_file(example / "中间数据" / "dsnjc.data", folder / "中间数据" / "dsnjc.data");
  const std::string source = std::getenv("VEZA_SOURCE_DIR") ? std::getenv("VEZA_SOURCE_DIR") : ".";
  int status = -1;
  const std::string out =
      RunVeza("--project " + folder.string() + " --script " + source + "/examples/scripts/new-project.vzs", status);
  ASSERT_EQ(status, 0) << out;

  {
    ModelDbQuery db(folder / "Dravo_0.MDB");
    EXPECT_EQ(Numbers(db, L"select nj from app_DJ order by nj"), (std::vector<double>{0, 2, 6, 8}));
    EXPECT_EQ(Numbers(db, L"select nj from app_dais order by nj"), (std::vector<double>{1, 3, 4, 5, 7}));
    EXPECT_EQ(db.Number(L"select count(*) from app_LL"), 4);
    EXPECT_EQ(db.Number(L"select count(*) from app_LL where fMD = 10 and fML = 5 and dBotElevat = -1"), 4);
    EXPECT_EQ(db.Number(L"select count(*) from app_dais where idaispilelen = 12 and dBotElevat = -2"), 5);
    EXPECT_EQ(db.Number(L"select count(*) from app_DJ where dBotElevat = -1.5"), 4);
    EXPECT_EQ(db.Number(L"select strValue from CalPara where strSecName = 'JcPara' and strName = 'fk'"), 320);
    // Columns reach the top of their footing (0 − (−1500 + 400 + 300)) or cap (0 − (−2000 + 1000)), mm.
    EXPECT_EQ(Numbers(db, L"select hgh from app_column order by nj"),
              (std::vector<double>{800, 1000, 800, 1000, 1000, 1000, 800, 1000, 800}));
  }

  // Footings 2400 × 2400, tapered 400 + 300: G = 25 (2.4² · 0.4 + 0.3/3 (2.4² + 1.2² + 2.4 · 1.2)) = 82.8 kN.
  // A tie beam puts half of itself on each end: 3 m (0.3 · 0.6 · 25 + 10 + 5) = 58.5 kN. Nodes 0, 2, 6, 8
  // meet 2, 1, 1, 0 beams: pk = (1600 + 82.8 + n · 58.5) / 5.76.
  // Caps 2400 × 2400 × 1000 on four piles: G = 144 kN; nodes 1 and 3 meet two beams, 4, 5, 7 none:
  // Nk = (1600 + 144 + n · 58.5) / 4.
  ModelDbQuery vdb(folder / "基础计算及结果输出" / "dravo_1.vdb");
  const std::vector<double> fa = Numbers(vdb, L"select fa from tblDuji_CZL order by ID");
  EXPECT_EQ(fa, (std::vector<double>(4, 320.0)));
  const std::vector<double> pk = Numbers(vdb, L"select pkavg from tblDuji_CZL order by ID");
  const int footingBeams[] = {2, 1, 1, 0};
  ASSERT_EQ(pk.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(pk[i], (1682.8 + footingBeams[i] * 58.5) / 5.76, 1e-3) << i;
  for (const wchar_t* column : {L"AVG", L"MAX", L"MIN"})
    EXPECT_EQ(Column(vdb, std::wstring(L"select ") + column + L" from tblDuji_CZL"),
              (std::vector<std::wstring>(4, L"TRUE")))
        << column;
  // The superstructure's earthquake cases load no column: no seismic rows, no seismic check.
  for (const wchar_t* column : {L"AVGE", L"MAXE"})
    EXPECT_EQ(Column(vdb, std::wstring(L"select ") + column + L" from tblDuji_CZL"), (std::vector<std::wstring>(4, L"")))
        << column;

  EXPECT_EQ(Numbers(vdb, L"select R from tblDais_PileCZL order by ID"), (std::vector<double>(5, 800.0)));
  const std::vector<double> nk = Numbers(vdb, L"select Nkavg from tblDais_PileCZL order by ID");
  const int capBeams[] = {2, 2, 0, 0, 0};
  ASSERT_EQ(nk.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(nk[i], (1744.0 + capBeams[i] * 58.5) / 4, 1e-6) << i;
  for (const wchar_t* column : {L"AVG", L"MAX", L"AVGW", L"MAXW"})
    EXPECT_EQ(Column(vdb, std::wstring(L"select ") + column + L" from tblDais_PileCZL"),
              (std::vector<std::wstring>(5, L"TRUE")))
        << column;
  // No seismic rows: the seismic pile checks are not made, no verdict.
  for (const wchar_t* column : {L"AVGE", L"MAXE"})
    EXPECT_EQ(Column(vdb, std::wstring(L"select ") + column + L" from tblDais_PileCZL"), (std::vector<std::wstring>(5, L"")))
        << column;
}

}  // namespace new_project_road_test
