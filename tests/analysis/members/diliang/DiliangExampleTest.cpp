// Foundation beams through the host and the engine: a long beam on springs under a point load against
// the closed form of a beam on an elastic foundation, and the "beams" example.
#include "ExampleDirs.h"
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "stages/GenData.h"
#include "session/ProjectFiles.h"
#include "members/diliang/CDiliang.h"
#include "model/CBaseModel.h"
#include "model/CResult.h"
#include "session/PluginGlobals.h"
#include "winapi/FileApi.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "tests/analysis/reports/VezaRun.h"

namespace fs = std::filesystem;

namespace {

std::string RunAnalysis(const fs::path& project, int& status) {
  const fs::path script = project.parent_path() / "run.vzs";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\n";
  return RunVeza("--project " + project.string() + " --script " + script.string(), status);
}

// The stored results of a project, loaded as "BaseReadData" does; released at the end of the scope.
class LoadedResults {
 public:
  explicit LoadedResults(const fs::path& project) {
    SetProgramFolder(ToWindowsPath(BuildDir() + "/bin"));
    SetProjectPath(CString(ToWindowsPath(project.string()).c_str()));
    ok = LoadAnalysisResults() == 1;
  }
  ~LoadedResults() {
    DestroyPluginGlobals();
    g_pCurModel = nullptr;
    SetProjectPath(CString());
    SetProgramFolder(std::wstring());
  }
  bool ok = false;
};

int CaseOfType(const CBaseModel& m, int type) {
  for (int i = 0; i < m.m_aCaseResult.GetSize(); ++i)
    if (m.m_aCaseResult[i]->nType == type) return i;
  return -1;
}

// Design of a rectangular section for bending (GB 50010-2010 6.2.10, α1 = 1).
double HandAs(double M, double b, double h0, double fc, double fy) {
  const double as = M * 1e6 / (fc * b * h0 * h0);
  return fc * b * (1.0 - std::sqrt(1.0 - 2.0 * as)) * h0 / fy;
}

// A 30 m beam, 500 × 1000 mm, C30 (Ec 3.0e4 N/mm²) on fSOILK 20000 kN/m³, live load P = 1000 kN at its
// middle node. EI = 3.0e7 × 0.5 × 1³ / 12 = 1.25e6 kN·m², k·b = 10000 kN/m², λ = (kb / 4EI)^¼ = 0.21147 1/m,
// λL = 6.344. Finite beam with free ends, load at the centre (the 2 m cross beams at the ends, 15 m away,
// change these by less than 0.1 %):
//   M = P / 4λ · (cosh λL − cos λL) / (sinh λL + sin λL) = 1177.8 kN·m,
//   w = Pλ / 2kb · (cosh λL + cos λL + 2) / (sinh λL + sin λL) = 10.683 mm, p = k·w = 213.7 kPa,
//   V = P / 2 = 500 kN either side of the load.
TEST(DiliangEngine, LongBeamUnderAPointLoadMatchesTheClosedForm) {
  const fs::path project = fs::path(BuildDir()) / "test-output" / "diliang-hetenyi" / "beam";
  fs::remove_all(project);
  fs::create_directories(project);
  CreateDirectoryW((ToWindowsPath(project.string()) + L"\\" + fixtures::kResultFolder).c_str(), nullptr);
  const std::wstring qeljc = ToWindowsPath(BuildDir() + "/bin/qeljc");
  {
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(qeljc + L"\\ZIZAZEDU.mdb", ToWindowsPath((project / "Dravo_0.MDB").string())));
    for (int i = 0; i < 3; ++i) b.AddNode(i * 15000.0, 0.0);
    const int axis = b.AddAxis(0, 2, L"A");
    b.AddGridLine(0, 1, axis);
    b.AddGridLine(1, 2, axis);
    // Short cross beams at the far ends hold the line against turning about its axis.
    for (double x : {0.0, 30000.0}) {
      b.AddNode(x, -1000.0);
      b.AddNode(x, 1000.0);
    }
    const int end1 = b.AddAxis(3, 4, L"1"), end3 = b.AddAxis(5, 6, L"3");
    b.AddGridLine(3, 0, end1);
    b.AddGridLine(0, 4, end1);
    b.AddGridLine(5, 2, end3);
    b.AddGridLine(2, 6, end3);
    const int def = b.AddBeamDef(500, 1000);
    for (int g = 0; g < 6; ++g) b.AddBeam(g, def, -1.5);
    b.SetNodeLoad(1, fixtures::Live, fixtures::N, 1000.0);
    for (int n = 0; n < 7; ++n) b.SetLoadPoint(n, 5, 1.0);
    b.SetLoadChoice({0, 1, 1, 0, 0, 0, 0});
    b.AddCombination(2, {{fixtures::Live, 1.0}});
    b.AddCombination(1, {{fixtures::Dead, 1.0}, {fixtures::Live, 1.0}});
    b.AddCombination(0, {{fixtures::Dead, 1.0}, {fixtures::Live, 0.5}});
    b.SetParameter(L"RaftCalPara", L"fSOILK", L"20000");
    b.SetParameter(L"MaterialPara", L"nBetonLevel3", L"30");
    b.SetParameter(L"MaterialPara", L"nSteelLevel3", L"4");
    b.SetParameter(L"MaterialPara", L"nBHC3", L"40");
    ASSERT_TRUE(b.Finish());
  }
  ASSERT_TRUE(CopyFileW((qeljc + L"\\ZIZAZEDU02.mdb").c_str(), ToWindowsPath((project / "Dravo_1.MDB").string()).c_str(),
                        FALSE));
  int status = -1;
  const std::string out = RunAnalysis(project, status);
  ASSERT_EQ(status, 0) << out;
  ASSERT_NE(out.find("计算完成，总耗时："), std::string::npos) << out;
  EXPECT_NE(out.find("地基梁配筋计算"), std::string::npos);
  for (const char* step : {"CompleteDiliangResults", "DesignAllDiliangBars", "MakeAllDiliangCombResults",
                           "SetDiliangOverlapOption", "CalcuDiliangOutPlane", "DistributeDiliangPileForces"})
    EXPECT_EQ(out.find(std::string(step) + "尚未提供"), std::string::npos) << step;

  LoadedResults loaded(project);
  ASSERT_TRUE(loaded.ok);
  const CBaseModel& m = *g_pCurModel;
  ASSERT_EQ(m.m_aDiliang.GetSize(), 6);
  const int live = CaseOfType(m, 102);
  ASSERT_GE(live, 0);
  const CDiliangResult& left = *m.m_aDiliang[0]->m_aCaseResult.GetAt(live);
  const CDiliangResult& right = *m.m_aDiliang[1]->m_aCaseResult.GetAt(live);
  std::printf("M %.1f / %.1f kN·m, V %.1f / %.1f kN, p %.1f kPa\n", left.m_dM[8], right.m_dM[0], left.m_dV[8],
              right.m_dV[0], left.m_dP[8]);
  EXPECT_NEAR(left.m_dM[8], 1177.8, 0.01 * 1177.8);
  EXPECT_NEAR(right.m_dM[0], 1177.8, 0.01 * 1177.8);
  EXPECT_NEAR(std::fabs(left.m_dV[8]), 500.0, 0.01 * 500.0);
  EXPECT_NEAR(left.m_dV[8], -right.m_dV[0], 0.01 * 500.0);
  EXPECT_NEAR(left.m_dP[8], 213.7, 0.015 * 213.7);
  // Symmetry about the load.
  for (int j = 0; j < 9; ++j) EXPECT_NEAR(left.m_dM[j], right.m_dM[8 - j], 0.005 * 1177.8) << j;

  // The section at the load under 1.0 × live: h0 = 1000 − 50, C30, HRB400.
  const CDiliangSect& s = *m.m_aDiliang[0]->m_pSect[8];
  const double as = HandAs(left.m_dM[8], 500.0, 950.0, 14.3, 360.0);
  EXPECT_NEAR(s.m_fAsBtmGov, as, 0.005 * as);
  EXPECT_NEAR(s.m_fMBtm, left.m_dM[8], 0.01);
}

// The "beams" example: twelve inverted-T beams on the 3×3 grid, one rigid group, a line per grid line and
// the overhang of grid line 0 as a line of its own; the soil takes the dead load: 9 × 1200 kN of the
// columns and 73 m × 0.9875 m² × 25 kN/m³ of the beams = 12,602 kN = Σ ∫ p · 2.0 m dx. The integral runs
// over the nine sections of each beam (trapezoid rule on 0.75 m), which flattens the pressure peaks under
// the columns: 3 %.
TEST(DiliangEngine, BeamsExampleGroupsLinesAndBalancedPressures) {
  ASSERT_TRUE(fs::exists(ExampleProject("beams") / "Dravo_0.MDB"));
  const fs::path project = fs::path(BuildDir()) / "test-output" / "diliang-beams" / "beams";
  CopyExample("beams", project);
  int status = -1;
  const std::string out = RunAnalysis(project, status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("地基梁合并处理"), std::string::npos);
  EXPECT_NE(out.find("地基梁配筋计算"), std::string::npos);
  ASSERT_NE(out.find("计算完成，总耗时："), std::string::npos) << out;

  LoadedResults loaded(project);
  ASSERT_TRUE(loaded.ok);
  const CBaseModel& m = *g_pCurModel;
  ASSERT_EQ(m.m_aDiliang.GetSize(), 12);
  EXPECT_EQ(m.m_aDiliangGroup.GetSize(), 1);
  EXPECT_EQ(m.m_aDiliangMacro.GetSize(), 13);
  const int dead = CaseOfType(m, 101);
  ASSERT_GE(dead, 0);
  double sum = 0.0;
  for (const CDiliang* d : m.m_aDiliang) {
    const CDiliangResult& r = *d->m_aCaseResult.GetAt(dead);
    double mean = (r.m_dP[0] + r.m_dP[8]) * 0.5;
    for (int j = 1; j < 8; ++j) mean += r.m_dP[j];
    sum += mean / 8.0 * d->m_line.Length() * 0.001 * 2.0;
  }
  std::printf("sum p·B·L = %.0f kN\n", sum);
  EXPECT_NEAR(sum, 10800.0 + 73.0 * 0.9875 * 25.0, 0.03 * 12602.0);
}

}  // namespace
