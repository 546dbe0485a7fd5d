// A foundation beam's seismic bearing rows under Eurocode's own table, designed through the host: the seismic
// design situation stands among the basic rows only, and the beam's bearing table takes them against faE.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "members/diliang/CDiliang.h"
#include "members/diliang/DiliangBearing.h"
#include "model/CLoadComb.h"
#include "reports/summary/ProjectReports.h"
#include "shell/AnalysisCommands.h"
#include "tests/analysis/members/SeismicMemberProject.h"

namespace {

namespace fs = std::filesystem;
using namespace fixtures;

double Number(const fs::path& file, const char* sql) { return std::atof(DbCell(file, sql).c_str()); }

// One rectangular beam 1500 × 800 along a 6 m grid line (bottom −1.5 m) under the line's dead 150, live 30 and
// the Y earthquake's N 30 kN/m; Eurocode's rows: (0) quasi-permanent D + 0.3L, (1) standard D + L, (2) basic
// 1.35D + 1.5L, (3), (4) basic seismic D + 0.3L ± 1.0Ey.
void BuildProject(const fs::path& project) {
  ModelDbBuilder b;
  ASSERT_TRUE(BeginProject(project, b));
  const int a = b.AddNode(0.0, 0.0), e = b.AddNode(6000.0, 0.0);
  const int grid = b.AddGridLine(a, e, b.AddAxis(a, e, L"A"));
  b.AddBeam(grid, b.AddBeamDef(1500, 800), -1.5);
  b.SetGridLoad(grid, Dead, N, 150.0);
  b.SetGridLoad(grid, Live, N, 30.0);
  b.SetGridLoad(grid, QuakeY, N, 30.0);
  for (int n = 0; n < b.NodeCount(); ++n) b.SetLoadPoint(n, 1, 1.0);
  AddSeismicRows(b, EuRows, QuakeY);
  ASSERT_TRUE(FinishProject(project, b, 1));
}

// A free beam under a uniform line load on uniform springs bears it evenly (GB 50007-2011 5.2.2 on its base):
// D + 0.3L with the weight 1.5 × 0.8 × 25 = 30 kN/m (no cover) gives (150 + 9 + 30) / 1.5 = 126.0 kPa, and the
// seismic row D + 0.3L ± 1.0Ey, with the same weight, 126.0 ± 30 / 1.5 = 146.0 / 106.0 kPa in E(4) and E(5),
// checked against faE.
TEST(DiliangSeismicBearing, EurocodeSeismicRowsWithTheWeight) {
  TempDir dir;
  const fs::path project = fs::path(dir.native()) / "beam-seismic";
  BuildProject(project);
  int status = -1;
  const std::string out = RunProjectScript(project, "ec", "run.vzs", kAnalyse, status);
  ASSERT_EQ(status, 0) << out;
  std::vector<int> combs;
  double quasi = 0, up = 0, down = 0;
  {
    const LoadedResults loaded(project.string(), 1);
    ASSERT_TRUE(loaded.Loaded()) << out;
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
  EXPECT_EQ(combs, (std::vector<int>{3, 4}));
  EXPECT_NEAR(quasi, 126.0, 0.1);
  EXPECT_NEAR(up, quasi + 20.0, 0.1);
  EXPECT_NEAR(down, quasi - 20.0, 0.1);
  // The bearing summary prints the rows marked E (the beam's own pressures at its nine points, about the mean).
  const std::string summary = FileText(project / "基础计算及结果输出EU" / "QEL-F地基承载力验算.out");
  EXPECT_NE(summary.find("    E(4)   146."), std::string::npos) << summary;
  EXPECT_NE(summary.find("    E(5)   106."), std::string::npos) << summary;
  // The result database's seismic group: E(4) governs, 146.0 against faE.
  const fs::path vdb = project / "基础计算及结果输出EU" / "dravo_1.vdb";
  EXPECT_EQ(Number(vdb, "SELECT iCombAvgE FROM tblDiliang_CZL"), 3);
  EXPECT_NEAR(Number(vdb, "SELECT pkavgE FROM tblDiliang_CZL"), 146.0, 0.1);
  EXPECT_GT(Number(vdb, "SELECT faE FROM tblDiliang_CZL"), 0.0);
}

}  // namespace
