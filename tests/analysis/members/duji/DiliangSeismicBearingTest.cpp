// A foundation beam's seismic bearing rows under Eurocode's own table, designed through the host: the seismic
// design situation stands among the basic rows only, and the beam's bearing table takes them against faE.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "hostapi/VezaHost.h"
#include "members/diliang/CDiliang.h"
#include "members/diliang/DiliangBearing.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "reports/summary/ProjectReports.h"
#include "shell/AnalysisCommands.h"
#include "session/PluginGlobals.h"
#include "session/ProjectFiles.h"
#include "stages/GenData.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/FileApi.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"

namespace {

namespace fs = std::filesystem;
using namespace fixtures;

double Number(const fs::path& file, const char* sql) {
  double v = -1;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      v = sqlite3_column_double(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close_v2(db);
  return v;
}

// One rectangular beam 1500 × 800 along a 6 m grid line (bottom −1.5 m) under the line's dead 150, live 30 and
// the Y earthquake's N 30 kN/m; Eurocode's rows: (0) quasi-permanent D + 0.3L, (1) standard D + L, (2) basic
// 1.35D + 1.5L, (3), (4) basic seismic D + 0.3L ± 1.0Ey.
void BuildProject(const fs::path& project) {
  const std::wstring dir = ToWindowsPath(project.string());
  CreateDirectoryW(dir.c_str(), nullptr);
  CreateDirectoryW((dir + L"\\" + kResultFolder).c_str(), nullptr);
  const std::wstring qeljc = ToWindowsPath(VezaBinDir() + "/qeljc");
  ModelDbBuilder b;
  ASSERT_TRUE(b.Create(qeljc + L"\\ZIZAZEDU.mdb", dir + L"\\Dravo_0.MDB"));
  const int a = b.AddNode(0.0, 0.0), e = b.AddNode(6000.0, 0.0);
  const int grid = b.AddGridLine(a, e, b.AddAxis(a, e, L"A"));
  b.AddBeam(grid, b.AddBeamDef(1500, 800), -1.5);
  b.SetGridLoad(grid, Dead, N, 150.0);
  b.SetGridLoad(grid, Live, N, 30.0);
  b.SetGridLoad(grid, QuakeY, N, 30.0);
  for (int n = 0; n < b.NodeCount(); ++n) b.SetLoadPoint(n, 1, 1.0);
  b.SetLoadChoice({0, 1, 0, 1, 0, 0, 0});
  b.AddCombination(0, {{Dead, 1.0}, {Live, 0.3}});
  b.AddCombination(1, {{Dead, 1.0}, {Live, 1.0}});
  b.AddCombination(2, {{Dead, 1.35}, {Live, 1.5}});
  b.AddCombination(2, {{Dead, 1.0}, {Live, 0.3}, {QuakeY, 1.0}}, 1);
  b.AddCombination(2, {{Dead, 1.0}, {Live, 0.3}, {QuakeY, -1.0}}, 1);
  b.SetCombinationEdition(1);
  ASSERT_TRUE(b.Finish());
  ASSERT_TRUE(CopyFileW((qeljc + L"\\ZIZAZEDU02.mdb").c_str(), (dir + L"\\Dravo_1.MDB").c_str(), FALSE));
}

// A free beam under a uniform line load on uniform springs bears it evenly (GB 50007-2011 5.2.2 on its base):
// D + 0.3L with the weight 1.5 × 0.8 × 25 = 30 kN/m (no cover) gives (150 + 9 + 30) / 1.5 = 126.0 kPa, and the
// seismic row D + 0.3L ± 1.0Ey, with the same weight, 126.0 ± 30 / 1.5 = 146.0 / 106.0 kPa in E(4) and E(5),
// checked against faE.
TEST(DiliangSeismicBearing, EurocodeSeismicRowsWithTheWeight) {
  TempDir dir;
  const fs::path project = fs::path(dir.native()) / "beam-seismic";
  BuildProject(project);
  std::ofstream(project / "run.vzs") << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\n";
  int status = -1;
  const std::string out =
      RunVeza("--code ec --project " + project.string() + " --script " + (project / "run.vzs").string(), status);
  ASSERT_EQ(status, 0) << out;
  VezaSetBuildingCodeType(1);
  SetProgramFolder(ToWindowsPath(VezaBinDir()));
  SetProjectPath(CString(ToWindowsPath(project.string()).c_str()));
  const bool loaded = LoadAnalysisResults() == 1 && g_pCurModel != nullptr;
  std::vector<int> combs;
  double quasi = 0, up = 0, down = 0;
  if (loaded) {
    const std::optional<RunContext> run = ReportRunContext(false);
    ASSERT_TRUE(run.has_value());
    ASSERT_EQ(run->model.m_aDiliang.GetSize(), 1);
    CDiliang& beam = *run->model.m_aDiliang[0];
    for (int c : DiliangSeismicBearingCombs(run->combs)) combs.push_back(c);
    const auto mean = [&](int c) {
      beam.MakeCombResult(run->model, c);
      double pmax = 0, pmin = 0, pmean = 0;
      if (const CDiliangResult* r = beam.GetResult(run->model, c, 1)) r->GetMaxMinValue(pmax, pmin, pmean);
      beam.DeleteCombResult(c);
      return pmean;
    };
    quasi = mean(0), up = mean(3), down = mean(4);
    ShowBearingReport(*run, false, 0);
  }
  DestroyPluginGlobals();
  g_pCurModel = nullptr;
  SetProjectPath(CString());
  SetProgramFolder(std::wstring());
  VezaSetBuildingCodeType(0);
  ASSERT_TRUE(loaded) << out;
  EXPECT_EQ(combs, (std::vector<int>{3, 4}));
  EXPECT_NEAR(quasi, 126.0, 0.1);
  EXPECT_NEAR(up, quasi + 20.0, 0.1);
  EXPECT_NEAR(down, quasi - 20.0, 0.1);
  // The bearing summary prints the rows marked E (the beam's own pressures at its nine points, about the mean).
  std::ifstream in(project / "基础计算及结果输出EU" / "QEL-F地基承载力验算.out", std::ios::binary);
  const std::string summary((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(summary.find("    E(4)   146."), std::string::npos) << summary;
  EXPECT_NE(summary.find("    E(5)   106."), std::string::npos) << summary;
  // The result database's seismic group: E(4) governs, 146.0 against faE.
  const fs::path vdb = project / "基础计算及结果输出EU" / "dravo_1.vdb";
  EXPECT_EQ(Number(vdb, "SELECT iCombAvgE FROM tblDiliang_CZL"), 3);
  EXPECT_NEAR(Number(vdb, "SELECT pkavgE FROM tblDiliang_CZL"), 146.0, 0.1);
  EXPECT_GT(Number(vdb, "SELECT faE FROM tblDiliang_CZL"), 0.0);
}

}  // namespace
