// The combination tables of the "footings" example: the Chinese table prepared from its
// superstructure results (dead, live, wind X/Y; its earthquake cases load nothing), the Eurocode method-1 table
// exported as a table file, the counts of the other editions.
#include <gtest/gtest.h>

#include "ExampleDirs.h"
#include "data/clsJcModelDb.h"
#include "hostapi/VezaHost.h"
#include "loads/LoadSources.h"
#include "loads/LoadZhuHeFile.h"
#include "loads/LoadZhuHeTables.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "winapi/PathMap.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

double Product(const LoadZhuHeItem& r, int slot) { return r.XiShu1[slot] * r.XiShu2[slot] * r.nFuHao[slot]; }

TEST(CombinationTablesExample, FootingsTablesOfTheThreeEditions) {
  const fs::path project = fs::path(BuildDir()) / "test-output" / "footings-zh";
  fs::remove_all(project);
  fs::create_directories(project.parent_path());
  fs::copy(fs::path(BuildDir()) / "examples" / "footings", project, fs::copy_options::recursive);
  SetWorkFolder(CString(ToWindowsPath(project.string()).c_str()));
  clsJcModelDb db;
  ASSERT_EQ(db.Open(g_CurDbName, 0), 1);
  g_DataSource = JCData_DataSource();
  db.ReadDataSource(g_DataSource);

  // Source 1: dead-live and wind families under the reliability standard (dBlp13 1); the example's
  // earthquake cases load no column, so the 20 seismic rows of the 47 are not made.
  EXPECT_EQ(PrepareLoadCombinations(1, db), 27);
  std::vector<LoadZhuHeItem> rows;
  db.ReadLoadZhuHe(rows);
  ASSERT_EQ(rows.size(), 27u);
  EXPECT_EQ(db.ReadLoadFlag(), 1);
  for (const LoadZhuHeItem& r : rows) {
    EXPECT_EQ(r.nEarthQuk, 0);
    for (int slot : {4, 5, 6}) EXPECT_EQ(Product(r, slot), 0.0);
  }

  // Every switch on, the generator alone.
  std::vector<LoadZhuHeItem> table(kLoadZhuHeRows);
  int all = 0;
  LoadCombSwitches every;
  for (int i = 0; i < LoadCombSwitches::kCount; ++i) every[i] = 1;
  LoadCombFactors factors;
  factors.dBlp13 = -1;
  factors.GenerateLoadCombinations(every, table.data(), all, 0, 0, 1.0, 1.2, 1);

  // Eurocode, method 1, "6.10", exported in the project folder.
  VezaSetBuildingCodeType(1);
  int source = 1;
  LoadCombSwitches switches;
  GetCombinationSettings(source, factors, switches);
  LoadZhuHeTableEU eu;
  eu.SetSwitches(switches);
  double twelve[12];
  for (int i = 0; i < 12; ++i) twelve[i] = factors[i];
  eu.SetFactors(twelve, 1);
  eu.SetWaterOptions(0, 0, 1.0, 1.2, 1);
  eu.Generate();
  LoadZhuHeFile file;
  file.m_count = eu.Count();
  std::copy(eu.Rows(), eu.Rows() + eu.Count(), file.m_rows.begin());
  const CString jczh = g_WorkPath + L"\\EN1997.JCZH";
  EXPECT_TRUE(file.WriteFile(jczh));
  const fs::path written = project / "EN1997.JCZH";
  EXPECT_EQ(fs::file_size(written), 8u + 1388u * 36u);
  std::ifstream in(written, std::ios::binary);
  unsigned char head[4] = {};
  in.read(reinterpret_cast<char*>(head), 4);
  EXPECT_EQ(head[0] | head[1] << 8 | head[2] << 16 | head[3] << 24, 20171124);

  // US with the anti-floating rows merged.
  VezaSetBuildingCodeType(2);
  LoadZhuHeTableUS us;
  us.SetSwitches(switches);
  us.SetFactors(twelve, 1);
  us.SetWaterOptions(1, 0, 1.0, 1.2, 1);
  us.Generate();
  VezaSetBuildingCodeType(0);
  db.Close();
  ClearProjectPaths();

  EXPECT_EQ(all, 258);
  EXPECT_EQ(eu.Count(), 36);  // 40 less the four seismic rows
  EXPECT_EQ(us.Count(), 28);  // 48 less the twenty seismic rows
  std::printf("zh.gb.all = %d\nzh.gb.rows = %d\nzh.eu.m1_610 = %d\nzh.us.antifloat_merge = %d\n", all,
              static_cast<int>(rows.size()), eu.Count(), us.Count());
}

}  // namespace
