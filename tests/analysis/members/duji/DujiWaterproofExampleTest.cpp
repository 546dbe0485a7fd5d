// The "waterproof-footings" example through the host: four corner footings (nodes 0, 2, 6 and 8 of the
// 6 m grid) under a 14 m × 14 m waterproof slab whose load cases act in every combination. The slab is
// carried at the four footing nodes; its results are read back with the project.
#include "ExampleDirs.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "session/AnalysisDriverState.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "stages/PostLoadTopology.h"
#include "session/ProjectFiles.h"
#include "members/duji/CDuji.h"
#include "members/duji/DujiFsb.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/FeaCutLine.h"
#include "winapi/PathMap.h"
#include "tests/analysis/reports/VezaRun.h"

namespace fs = std::filesystem;

namespace {

std::string RunVezaOnWaterproofFootings(const fs::path& project, int& status) {
  const fs::path script = project.string() + ".vzs";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nDRAVO_Result_Save\n";
  return RunVeza("--project " + project.string() + " --code gb --script " + script.string(), status);
}

class WaterproofFootings : public ::testing::Test {
 protected:
  // Each test analyses its own copy, so that tests may run side by side.
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const fs::path project = fs::path(BuildDir()) / "test-output" / "waterproof-footings" / name;
    CopyExample("waterproof-footings", project);
    int status = -1;
    const std::string log = RunVezaOnWaterproofFootings(project, status);
    ASSERT_EQ(status, 0) << log;
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    NewFsbModel();
    SetProjectPath(CString(ToWindowsPath(project.string()).c_str()));
    ASSERT_EQ(LoadGeneratedProject(), 1);
    BuildModelTopology(*g_pCurModel, g_pFsbModel);
    ASSERT_NE(g_pFsbModel, nullptr);
    ASSERT_GT(g_pFsbModel->m_aFeaPlate.GetSize(), 0);
    ASSERT_EQ(g_pCurModel->m_aDuji.GetSize(), 4);
  }
  void TearDown() override {
    DeleteMainModel();
    g_pCurModel = nullptr;
    SetProjectPath(CString());
  }
  // Load of a slab case on every plate (kN): dead = self weight, surface dead and soil; buoyancy upward.
  static double PlateLoad(const CFeaPlate& p, int s) {
    const int flags[CFsbModel::kCaseCount] = {1 | 2 | 4, 8, 0x10, 0x20, 0x40};
    return p.CurAutoCalcuLoad(flags[s]);
  }
  static int CombOfKind(int kind) {
    const CBaseModel& m = *g_pCurModel;
    for (int c = 0; c < m.m_aLoadComb.GetSize(); ++c)
      if (m.m_aLoadComb[c] != nullptr && m.m_aLoadComb[c]->nType == kind) return c;
    return -1;
  }
};

// Equilibrium: the node reactions the four footings take from the slab add up to the load on the slab,
// for the dead case and the buoyancy case (γw 9.8 kN/m³ up to level 0.0 on the slab's underside), and
// by symmetry each footing takes a quarter.
TEST_F(WaterproofFootings, FootingReactionsCarryTheSlabLoad) {
  for (int s : {0, 2}) {
    SCOPED_TRACE(s);
    double load = 0.0;
    for (const CFeaPlate* p : g_pFsbModel->m_aFeaPlate)
      if (p != nullptr) load += PlateLoad(*p, s);
    ASSERT_GT(std::fabs(load), 1000.0);
    double sum = 0.0;
    for (int d = 0; d < 4; ++d) {
      const std::optional<DujiLoad> r = GetDujiFsbCaseNodeReaction(*g_pCurModel, g_pFsbModel, d, s);
      ASSERT_TRUE(r.has_value());
      EXPECT_NEAR(r->n, load / 4, std::fabs(load) * 2e-4) << d;
      EXPECT_EQ(r->mx, 0.0);
      EXPECT_EQ(r->my, 0.0);
      sum += r->n;
    }
    EXPECT_NEAR(sum, load, std::fabs(load) * 1e-4);
  }
  // The slab carries no live load.
  const std::optional<DujiLoad> live = GetDujiFsbCaseNodeReaction(*g_pCurModel, g_pFsbModel, 0, 1);
  ASSERT_TRUE(live.has_value());
  EXPECT_EQ(live->n, 0.0);
}

// A combination passes its coefficients times the case reactions (node reaction less the slab's weight
// over the footing); the edge moments of that reaction F on the 2.4 m × 2.4 m base are
// −0.5 F / (B + L) · 0.1 · B L = −0.06 F, and per step (2.4 − 1.2) · (−0.5 F / 4.8 · 0.1) = −0.0125 F and
// 2.4 · (−0.5 F / 4.8 · 0.1) = −0.025 F.
TEST_F(WaterproofFootings, CombinationReactionAndItsEdgeMoments) {
  const int basic = CombOfKind(1), standard = CombOfKind(2);
  ASSERT_GE(basic, 0);
  ASSERT_GE(standard, 0);
  for (int d = 0; d < 4; ++d) {
    SCOPED_TRACE(d);
    double deduct = 0, mx, my;
    const std::optional<DujiLoad> nodeReaction = GetDujiFsbCaseNodeReaction(*g_pCurModel, g_pFsbModel, d, 0);
    ASSERT_TRUE(nodeReaction.has_value());
    const double node = nodeReaction->n;
    ASSERT_EQ(GetDujiFsbCaseDeduction(*g_pCurModel, g_pFsbModel, d, 0, deduct), 1);
    // The slab's own weight over the footing lies between that of the 250 mm slab and of the footing.
    EXPECT_LT(deduct, -5.76 * 0.25 * 25);
    const std::optional<DujiLoad> caseReaction = GetDujiFsbCaseReaction(*g_pCurModel, g_pFsbModel, d, 0);
    ASSERT_TRUE(caseReaction.has_value());
    const double one = caseReaction->n;
    EXPECT_NEAR(one, node + deduct, 1e-9);
    // 1.3 D + 1.5 L, no live load on the slab.
    EXPECT_NEAR(GetDujiFsbCombReaction(*g_pCurModel, g_pFsbModel, d, basic).n, 1.3 * one, 1e-9);
    const double F = GetDujiFsbCombReaction(*g_pCurModel, g_pFsbModel, d, standard).n;
    EXPECT_NEAR(F, one, 1e-9);
    const CDuji& f = *g_pCurModel->m_aDuji[d];
    f.GetFsbReactMoment(*g_pCurModel, g_pFsbModel, standard, mx, my);
    EXPECT_NEAR(mx, -0.06 * F, 1e-9);
    EXPECT_NEAR(my, -0.06 * F, 1e-9);
    std::vector<double> first, second;
    g_pCurModel->m_aDuji[d]->GetFsbReactStepMoment(*g_pCurModel, g_pFsbModel, standard, first, second);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NEAR(first[0], -0.0125 * F, 1e-9);
    EXPECT_NEAR(first[1], -0.025 * F, 1e-9);
    EXPECT_NEAR(second[0], -0.0125 * F, 1e-9);
  }
}

// A cut along x = 6000 (the slab's line of symmetry) from y −2000 to 14000 crosses the slab over its 14 m,
// the plates' stations following one another from 1 m to 15 m. The bending moment it integrates equals,
// by statics of the part x < 6000, the two footing reactions at 6 m less the plate loads times their
// distances from the cut (3 % for the mean of each plate's node moments).
TEST_F(WaterproofFootings, CutAcrossTheSlabMatchesTheStatics) {
  FeaCutLine cut(geLine2d(gePoint2d(6000, -2000), gePoint2d(6000, 14000)));
  ASSERT_FALSE(cut.Plates().empty());
  std::vector<std::pair<double, double>> st = cut.Stations();
  std::sort(st.begin(), st.end());
  double len = 0.0;
  for (std::size_t i = 0; i < st.size(); ++i) {
    EXPECT_LT(st[i].first, st[i].second);
    if (i > 0) {
      EXPECT_NEAR(st[i].first, st[i - 1].second, 1e-6) << i;
    }
    len += st[i].second - st[i].first;
  }
  EXPECT_NEAR(st.front().first, 1.0, 1e-6);
  EXPECT_NEAR(st.back().second, 15.0, 1e-6);
  EXPECT_NEAR(len, 14.0, 1e-6);

  const int standard = CombOfKind(2);
  ASSERT_GE(standard, 0);
  double statics = 0.0;
  for (int d = 0; d < 4; ++d) {
    const CDuji& f = *g_pCurModel->m_aDuji[d];
    if (f.m_pt.x > 6000) continue;
    const std::optional<DujiLoad> r = GetDujiFsbCaseNodeReaction(*g_pCurModel, g_pFsbModel, d, 0);
    ASSERT_TRUE(r.has_value());
    statics += r->n * (6000 - f.m_pt.x) * 0.001;
  }
  for (const CFeaPlate* p : g_pFsbModel->m_aFeaPlate)
    if (p != nullptr && p->m_pt.x < 6000) statics -= PlateLoad(*p, 0) * (6000 - p->m_pt.x) * 0.001;
  ASSERT_GT(statics, 500.0);
  double along = 0, across = 0;
  cut.GetCombMoments(standard, along, across);
  EXPECT_NEAR(across, statics, 0.03 * statics);
}

}  // namespace
