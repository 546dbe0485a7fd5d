// A strip footing under a wall's out-of-plane moment from each of its sources, designed through the host: the
// grid line's own rows ("LoadsLine" lFlag 4) under the Y earthquake and under the dead case, and an additional
// line load of the foundation model ("LoadsFuJia_Line", dead out-of-plane moment). Its seismic bearing rows
// under each edition's own table.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "members/tiaoji/CTiaoji.h"
#include "members/tiaoji/TiaojiDesign.h"
#include "reports/tiaoji/CTiaojiTxt.h"
#include "shell/AnalysisCommands.h"
#include "tests/analysis/members/SeismicMemberProject.h"

namespace {

namespace fs = std::filesystem;
using namespace fixtures;

enum Source { QuakeYLine, DeadLine, DeadExtra };

// One strip 2000 × 500 (C20, cover 40 + 10: h0 450) under a 240 mm wall 6 m long, bottom −1.5 m, dead 150 and
// live 30 kN/m and the moment of the source; the stored rows: (0) basic 1.3D + 1.5L (+ 1.3 × the dead
// moment), (1) standard D + L, (2) standard seismic D + 0.5L + 1.0Ey, (3) quasi-permanent D + 0.5L.
// Eurocode's rows: (0) quasi-permanent D + 0.3L, (1) standard D + 1.3L, (2) basic 1.35D + 1.5L, (3), (4) basic
// seismic D + 0.3L ± 1.0Ey.
void BuildProject(const fs::path& project, Source source, int edition, SeismicRows table = OwnRows) {
  ModelDbBuilder b;
  ASSERT_TRUE(BeginProject(project, b));
  const int a = b.AddNode(0.0, 0.0), e = b.AddNode(6000.0, 0.0);
  const int grid = b.AddGridLine(a, e, b.AddAxis(a, e, L"A"));
  b.AddWall(grid, b.AddWallDef(240));
  b.AddStripFooting(grid, b.AddRectStripFootingDef(2000, 500), -1.5);
  b.SetGridLoad(grid, Dead, N, 150.0);
  b.SetGridLoad(grid, Live, N, 30.0);
  if (source == QuakeYLine) b.SetGridLoad(grid, QuakeY, My, 30.0);
  if (source == DeadLine) b.SetGridLoad(grid, Dead, My, 20.0);
  if (source == DeadExtra) b.SetExtraGridLoad(grid, std::array<double, 6>{0, 0, 0, 0, 20.0, 0});
  for (int n = 0; n < b.NodeCount(); ++n) b.SetLoadPoint(n, 1, 1.0);
  AddSeismicRows(b, table, QuakeY, 1.3);
  b.SetParameter(L"MaterialPara", L"nBetonLevel7", L"20");
  b.SetParameter(L"MaterialPara", L"nBHC7", L"40");
  ASSERT_TRUE(FinishProject(project, b, edition));
}

// GB 50007-2011 5.2.2 with W = b²/6 = 0.6667 m³/m and the weight 2.0 × 0.5 × 25 = 25 kN/m: D + L gives
// pk = 205 / 2 = 102.5, D + 0.5L + Ey 190 / 2 = 95.0. The earthquake's 30 kN·m/m: 95.0 + 45.0 = 140.0 and 50.0 in
// row (2); the dead 20 kN·m/m: 102.5 ± 30.0 = 132.5 / 72.5 in row (1), 95.0 ± 30.0 in row (2). Bending at the wall
// faces in row (0), N = 240 kN/m on 2 m and My = 1.3 × 20 = 26: p = 120 + 39·s, the faces at s = ±0.12 with
// a = 0.88 beyond them: M = pf·a²/2 ± 39·a³/3 = 57.135 / 35.793 kN·m/m (46.464 without the moment).
TEST(StripWallMoment, EveryOutOfPlaneMomentEntersThePressureAndTheBending) {
  const struct Case {
    Source source;
    int edition;
    const char* code;
    double max1, min1, max2, min2, mMax, mMin;
  } cases[] = {
      {QuakeYLine, 0, "gb", 102.5, 102.5, 140.0, 50.0, 46.464, 46.464},
      {DeadLine, 0, "gb", 132.5, 72.5, 125.0, 65.0, 57.135, 35.793},
      {DeadExtra, 0, "gb", 132.5, 72.5, 125.0, 65.0, 57.135, 35.793},
      {QuakeYLine, 2, "aci", 102.5, 102.5, 140.0, 50.0, 46.464, 46.464},
      {DeadExtra, 1, "ec", 132.5, 72.5, 125.0, 65.0, 57.135, 35.793},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.source));
    TempDir dir;
    const fs::path project = fs::path(dir.native()) / "wall-moment";
    BuildProject(project, c.source, c.edition);
    int status = -1;
    const std::string out = RunProjectScript(project, c.code, "run.vzs", kAnalyse, status);
    ASSERT_EQ(status, 0) << out;
    {
      const LoadedResults loaded(project.string(), c.edition);
      ASSERT_TRUE(loaded.Loaded()) << out;
      ASSERT_EQ(g_pCurModel->m_aTiaoji.GetSize(), 1);
      const CTiaoji& t = *g_pCurModel->m_aTiaoji[0];
      const CTiaojiResult* r1 = t.GetResult(1, 1);
      const CTiaojiResult* r2 = t.GetResult(2, 1);
      ASSERT_TRUE(r1 != nullptr && r2 != nullptr);
      EXPECT_NEAR(r1->m_fPkMax, c.max1, 0.05);
      EXPECT_NEAR(r1->m_fPkMin, c.min1, 0.05);
      EXPECT_NEAR(r2->m_fPkMax, c.max2, 0.05);
      EXPECT_NEAR(r2->m_fPkMin, c.min2, 0.05);
      const CTiaojiSect& s = *t.m_pSect;
      ASSERT_EQ(s.m_nSecM, 2);
      const double m0 = s.m_secM[0].m_fM, m1 = s.m_secM[1].m_fM;
      EXPECT_NEAR(std::max(m0, m1), c.mMax, 0.002 * c.mMax);
      EXPECT_NEAR(std::min(m0, m1), c.mMin, 0.002 * c.mMin);
    }
  }
}

// Eurocode's seismic design situation 1.0G + 0.3Q ± 1.0E (EN 1990 6.4.3.4) stands among its basic rows only; the
// bearing check takes it with the weight: N = 150 + 25 + 0.3 × 30 = 184 kN/m, pk,avg 92.0, the earthquake's
// 30 kN·m/m ± 45.0: 137.0 / 47.0, against faE. Where a table holds standard seismic rows (the four own rows) those
// are the seismic rows, as before: E(3) 140.0 under every edition.
TEST(StripWallMoment, SeismicBearingRowsUnderEveryEdition) {
  const struct Case {
    int edition;
    const char* code;
    SeismicRows table;
    int first;
    double avg, max, min;
  } cases[] = {{1, "ec", EuRows, 3, 92.0, 137.0, 47.0},
               {0, "gb", OwnRows, 2, 95.0, 140.0, 50.0},
               {1, "ec", OwnRows, 2, 95.0, 140.0, 50.0},
               {2, "aci", OwnRows, 2, 95.0, 140.0, 50.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.table));
    TempDir dir;
    const fs::path project = fs::path(dir.native()) / "seismic-bearing";
    BuildProject(project, QuakeYLine, c.edition, c.table);
    int status = -1;
    const std::string out = RunProjectScript(project, c.code, "run.vzs", kAnalyse, status);
    ASSERT_EQ(status, 0) << out;
    std::vector<TiaojiBearingRow> rows;
    {
      const LoadedResults loaded(project.string(), c.edition);
      ASSERT_TRUE(loaded.Loaded()) << out;
      ASSERT_EQ(g_pCurModel->m_aTiaoji.GetSize(), 1);
      const CTiaoji& t = *g_pCurModel->m_aTiaoji[0];
      const std::optional<RunContext> run = ReportRunContext(false);
      ASSERT_TRUE(run.has_value());
      rows = TiaojiSeismicBearingRows(run->model, run->combs, t);
      CTiaojiTxt().WriteTiaojiReport(*run, t);
    }
    ASSERT_EQ(rows.size(), c.table == EuRows ? 2u : 1u);
    EXPECT_EQ(rows[0].comb, c.first);
    EXPECT_NEAR(rows[0].avg, c.avg, 0.05);
    EXPECT_NEAR(rows[0].max, c.max, 0.05);
    EXPECT_NEAR(rows[0].min, c.min, 0.05);
    if (rows.size() > 1) EXPECT_NEAR(rows[1].max, c.max, 0.05);  // −Ey loads the other edge as much
    // The book prints the row marked E.
    const char* folder = c.edition == 1 ? "基础计算及结果输出EU" : c.edition == 2 ? "基础计算及结果输出US" : "基础计算及结果输出";
    const std::string book = FileText(project / folder / "QEL-F条形基础1.out");
    char row[64];
    std::snprintf(row, sizeof row, "E(%3d)%10.1f%10.1f%10.1f", c.first + 1, c.avg, c.max, c.min);
    EXPECT_NE(book.find(row), std::string::npos) << book;
  }
}

}  // namespace
