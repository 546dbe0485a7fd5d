// The raft example with "nKMETHOD" 1 run through the host: `label DRAVO_RESULT`, `BaseGenData`,
// `BaseAnalysis`. Hand values as for the base run: the raft is 14 m × 14 m = 196 m² on fSOILK =
// 20000 kN/m³, so Σ K = 3,920,000 kN/m; dead = 6 × 1200 + 2 × 6 m × 150 kN/m + 15 kPa × 196 m² =
// 11,940 kN; live = 6 × 400 + 12 m × 30 kN/m = 2,760 kN; the settlement weighted by node stiffness is
// load / Σ K: 3.046 mm and 0.704 mm. The input file and the stored results are read back after the run.
#include "ExampleDirs.h"
#include "RaftExampleRun.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "stages/GenData.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "model/CResult.h"
#include "session/AnalysisStatus.h"
#include "session/PluginGlobals.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "tests/analysis/reports/VezaRun.h"

namespace raft_example_staged_run_test {

namespace fs = std::filesystem;

namespace {

// Sum of K over the vertical springs ("DIR=0,0,1") of an engine input file; count of them.
double SumVerticalSprings(const fs::path& file, int& count) {
  std::ifstream in(file);
  std::string line;
  double sum = 0.0;
  count = 0;
  while (std::getline(in, line)) {
    if (line.find(" DIR=0,0,1") == std::string::npos) continue;
    const std::size_t k = line.find(" K=");
    if (k == std::string::npos) continue;
    sum += std::strtod(line.c_str() + k + 3, nullptr);
    ++count;
  }
  return sum;
}

void Show(const char* name, double value, int digits) { std::printf("%s = %.*f\n", name, digits, value); }

TEST(RaftExampleStagedRun, CommandRunBalancesTheLoadsOnTheSoilSprings) {
  const fs::path project = fs::path(BuildDir()) / "test-output" / "raft-staged-run" / "raft";
  ASSERT_NO_FATAL_FAILURE(WriteRaftExample(
      project, [](fixtures::ModelDbBuilder& b, int) { b.SetParameter(L"RaftCalPara", L"nKMETHOD", L"1"); }));
  const fs::path script = project.parent_path() / "run.vzs";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\n";
  int status = -1;
  const std::string out = RunVeza("--project " + project.string() + " --script " + script.string(), status);
  std::printf("%s\n", out.c_str());
  ASSERT_EQ(status, 0);
  ASSERT_EQ(out.find("桩土刚度为0!"), std::string::npos) << "data generation gave the raft no start springs";
  ASSERT_NE(out.find("计算完成，总耗时："), std::string::npos);

  const fs::path result = project / "基础计算及结果输出";
  int springs = 0;
  const double inputK = SumVerticalSprings(result / "中间数据" / "CAL_MID.dat", springs);
  Show("input.sum_K", inputK, 0);
  EXPECT_GT(springs, 0);
  EXPECT_NEAR(inputK, 3920000.0, 1.0);

  // The stored results, loaded as "BaseReadData" does.
  SetProgramFolder(ToWindowsPath(BuildDir() + "/bin"));
  SetProjectPath(CString(ToWindowsPath(project.string()).c_str()));
  ASSERT_EQ(LoadAnalysisResults(), 1);
  const CBaseModel& m = *g_pCurModel;
  double sumK = 0.0;
  for (const CFeaPoint* p : m.m_aFeaPoint) sumK += p->m_dKv;
  Show("result.sum_Kv", sumK, 0);
  EXPECT_NEAR(sumK, 3920000.0, 1.0);
  const struct {
    int type;
    const char* r;
    const char* w;
    double load;
  } cases[] = {{101, "result.dead.sum_R", "result.dead.mean_w_mm", 11940.0},
               {102, "result.live.sum_R", "result.live.mean_w_mm", 2760.0}};
  for (const auto& c : cases) {
    int index = -1;
    for (int i = 0; i < m.m_aCaseResult.GetSize(); ++i)
      if (m.m_aCaseResult[i]->nType == c.type) index = i;
    ASSERT_GE(index, 0) << c.type;
    double sumR = 0.0, kw = 0.0;
    for (const CFeaPoint* p : m.m_aFeaPoint) {
      ASSERT_LT(index, p->m_aCaseResult.GetSize());
      const CFeaPointResult* r = p->m_aCaseResult[index];
      sumR += r->dValue[0];
      kw += p->m_dKv * r->dValue[3];
    }
    Show(c.r, sumR, 0);
    Show(c.w, kw / sumK, 3);
    EXPECT_NEAR(sumR, c.load, 0.005 * c.load);
    EXPECT_NEAR(kw / sumK, 1000.0 * c.load / 3920000.0, 0.01 * 1000.0 * c.load / 3920000.0);
  }

  // The same results with the stamp zeroed, as an archive without a check file: the reload is refused
  // by the stamp and the analysis is flagged not done.
  {
    std::fstream f(result / "dravo.result", std::ios::in | std::ios::out | std::ios::binary);
    f.write("\0\0\0\0", 4);
  }
  std::filesystem::remove(result / "dravo.result.crc");
  g_bAnalysisDone = 1;
  testing::internal::CaptureStdout();
  EXPECT_EQ(LoadAnalysisResults(), 0);
  const std::string refused = testing::internal::GetCapturedStdout();
  EXPECT_NE(refused.find("dravo.result已损坏或与当前模型不符，未读取"), std::string::npos) << refused;
  EXPECT_EQ(g_bAnalysisDone, 0);
  std::ifstream ini(result / "dravo.ini");
  const std::string iniText((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
  EXPECT_NE(iniText.find("CalculateOK=0"), std::string::npos) << iniText;
  DestroyPluginGlobals();
  g_pCurModel = nullptr;
  SetProjectPath(CString());
  SetProgramFolder(std::wstring());
}

// With "nIterationCalMod" 1 the springs are iterated against the layer-wise settlement of the raft's
// geology (clay of Es 8 MPa under a raft at 20000 kN/m³ settles far more than the start springs give), so
// the first pass cannot be converged; the run ends converged within the "nIterationNums" 10 passes.
TEST(RaftExampleStagedRun, SettlementIterationUpdatesTheSpringsUntilConverged) {
  const fs::path project = fs::path(BuildDir()) / "test-output" / "raft-staged-run" / "raft-iterated";
  ASSERT_NO_FATAL_FAILURE(WriteRaftExample(
      project, [](fixtures::ModelDbBuilder& b, int) { b.SetParameter(L"CJCALPara", L"nIterationCalMod", L"1"); }));
  const fs::path script = project.parent_path() / "run-iterated.vzs";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\n";
  int status = -1;
  const std::string out = RunVeza("--project " + project.string() + " --script " + script.string(), status);
  ASSERT_EQ(status, 0) << out;
  const std::size_t end = out.find("次迭代达到了设定的收敛标准");
  ASSERT_NE(end, std::string::npos) << out;
  const std::string tag = "经过";
  const std::size_t at = out.rfind(tag, end);
  ASSERT_NE(at, std::string::npos);
  const int passes = std::atoi(out.c_str() + at + tag.size());
  EXPECT_GE(passes, 2) << out;
  EXPECT_LE(passes, 10);
  EXPECT_NE(out.find("第2次沉降迭代计算"), std::string::npos);
  EXPECT_NE(out.find("计算完成，总耗时："), std::string::npos);
}

TEST(RaftExampleStagedRun, WaterproofExampleWritesTheSlabInputAndFinishes) {
  ASSERT_TRUE(fs::exists(ExampleProject("waterproof") / "Dravo_0.MDB"));
  const fs::path project = fs::path(BuildDir()) / "test-output" / "waterproof-staged-run" / "waterproof";
  CopyExample("waterproof", project);
  const fs::path script = project.parent_path() / "run.vzs";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\n";
  int status = -1;
  const std::string out = RunVeza("--project " + project.string() + " --script " + script.string(), status);
  std::printf("%s\n", out.c_str());
  ASSERT_EQ(status, 0);
  ASSERT_EQ(out.find("桩土刚度为0!"), std::string::npos) << "data generation gave the example no start springs";
  EXPECT_NE(out.find("计算完成，总耗时："), std::string::npos);
  EXPECT_TRUE(fs::exists(project / "基础计算及结果输出" / "中间数据" / "FSB_MID.dat"));
}

}  // namespace

}  // namespace raft_example_staged_run_test
