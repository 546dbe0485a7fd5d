// The raft example with "nKMETHOD" 1 generated under <build>/test-output/raft-base-run/ and its base model
// run through the real engine. Hand values: the raft is 14 m × 14 m = 196 m² on fSOILK = 20000 kN/m³, so
// Σ K = 3,920,000 kN/m; dead = 6 columns × 1200 + 2 walls × 6 m × 150 kN/m + 15 kPa × 196 m² = 11,940 kN;
// live = 6 × 400 + 12 m × 30 kN/m = 2,760 kN. The spring forces balance the load, so the settlement
// weighted by node stiffness is load / Σ K: 3.046 mm and 0.704 mm.
#include "RaftExampleRun.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/ModelAside.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CZivPoly.h"
#include "model/CResult.h"

namespace raft_example_base_run_test {

namespace fs = std::filesystem;

namespace {

void Show(const char* name, double value, int digits) { std::printf("%s = %.*f\n", name, digits, value); }

TEST(RaftExampleBaseRun, BaseModelBalancesTheLoadsOnTheSoilSprings) {
  fs::path project;
  ASSERT_NO_FATAL_FAILURE(RunRaftExampleBaseModel("raft-base-run", project));
  CBaseModel& m = *g_pMainModel;
  // Given moduli ("nKMETHOD" 1): every plate on soil took fSOILK before the node springs.
  ASSERT_EQ(m.m_pCalPara->nKMETHOD, 1);
  EXPECT_TRUE(fs::exists(project / "基础计算及结果输出" / "中间数据" / "CAL_MID.dat"));

  double sumK = 0.0;
  for (const CFeaPoint* p : m.m_aFeaPoint) sumK += p->m_dKv;
  Show("base.sum_Kv", sumK, 0);
  EXPECT_NEAR(sumK, 3920000.0, 1e-3);
  const struct {
    int type;
    const char* r;
    const char* w;
    double load;
  } cases[] = {{101, "base.dead.sum_R", "base.dead.mean_w_mm", 11940.0}, {102, "base.live.sum_R", "base.live.mean_w_mm", 2760.0}};
  // Plate base pressures of each case from the node displacements and the plates' spring shares.
  m.CalcuCaseReactions(2);
  for (const auto& c : cases) {
    int index = -1;
    for (int i = 0; i < m.m_aCaseResult.GetSize(); ++i)
      if (m.m_aCaseResult[i]->nType == c.type) index = i;
    ASSERT_GE(index, 0);
    double sumR = 0.0, kw = 0.0;
    for (const CFeaPoint* p : m.m_aFeaPoint) {
      const CFeaPointResult* r = p->m_aCaseResult[index];
      sumR += r->dValue[0];
      kw += p->m_dKv * r->dValue[3];
    }
    double sumPA = 0.0;
    for (const CFeaPlate* p : m.m_aFeaPlate) sumPA += p->m_aCaseResult[index]->dValue[0] * p->m_dArea * 1e-6;
    Show(c.r, sumR, 0);
    Show(c.type == 101 ? "base.dead.sum_pA" : "base.live.sum_pA", sumPA, 0);
    EXPECT_NEAR(sumPA, sumR, 1e-3 * sumR);  // no node lifts: Σ p·A = Σ k·w = Σ spring force
    Show(c.w, kw / sumK, 3);
    EXPECT_NEAR(sumR, c.load, 1e-3 * c.load);
    EXPECT_NEAR(kw / sumK, 1000.0 * c.load / 3920000.0, 1e-3);
  }
  // The quasi-permanent additional pressure left for the settlement: the mean over the plates is the
  // combination's load over the raft area less the overburden (Elev_OutRoom - level) x fSoil_GG, which is
  // 0 here: the base at -1.6 m lies 2.9 m above the outdoor ground at -4.5 m, so p0 = p (68 kPa).
  if (g_nQuasiComb >= 0) {
    const CLoadComb& q = *m.m_aLoadComb[g_nQuasiComb];
    double load = 0.0;
    for (int i = 0; i < q.arrCoff.GetSize() && i < q.arrLoadType.GetSize(); ++i)
      load += q.arrCoff[i] * (q.arrLoadType[i] == 101 ? 11940.0 : q.arrLoadType[i] == 102 ? 2760.0 : 0.0);
    double pa = 0.0, area = 0.0, level = 0.0;
    for (const CFeaPlate* p : m.m_aFeaPlate) {
      pa += p->m_dSettlePress * p->m_dArea * 1e-6;
      area += p->m_dArea * 1e-6;
      level = p->m_dSectElev;
    }
    EXPECT_NEAR(level, -1.6, 1e-6);
    EXPECT_LT(m.m_pCalPara->Elev_OutRoom, level);
    Show("base.quasi.mean_p0", pa / area, 3);
    EXPECT_NEAR(pa / area, load / 196.0, 1e-3 * load / 196.0);
  } else {
    ADD_FAILURE() << "the raft example has one quasi-permanent combination";
  }
  ReleaseRaftExample();
}

// Everything of the host set aside while the engine runs (as on a large model: the records before the
// input is written, the arrays, lists, cells and chunks compressed) or all of it in place: the same
// engine input, and every node's and plate's results and arrays the same bits.
TEST(RaftExampleBaseRun, TheModelSetAsideRunsAsInPlace) {
  std::string input[2];
  std::vector<double> values[2];
  std::vector<int> numbers[2];
  for (const int out : {0, 1}) {
    SCOPED_TRACE(out);
    const std::size_t was = ModelAside::PagesFrom();
    if (out == 1) ModelAside::SetPagesFrom(0);
    fs::path project;
    RunRaftExampleBaseModel(out == 1 ? "raft-base-run-out" : "raft-base-run-in", project);
    ModelAside::SetPagesFrom(was);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    std::ifstream file(project / "基础计算及结果输出" / "中间数据" / "CAL_MID.dat", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    input[out] = text.str();
    const CBaseModel& m = *g_pMainModel;
    for (const CFeaPoint* p : m.m_aFeaPoint) {
      for (const CFeaPointResult* r : p->m_aCaseResult) values[out].insert(values[out].end(), r->dValue, r->dValue + 9);
      numbers[out].insert(numbers[out].end(), p->m_aPlate.GetData(), p->m_aPlate.GetData() + p->m_aPlate.GetSize());
    }
    for (const CFeaPlate* p : m.m_aFeaPlate) {
      numbers[out].push_back(static_cast<int>(p->m_aCaseResult.GetSize()));
      numbers[out].insert(numbers[out].end(), p->m_aNode.GetData(), p->m_aNode.GetData() + p->m_aNode.GetSize());
      numbers[out].insert(numbers[out].end(), p->m_aAvgNode.GetData(), p->m_aAvgNode.GetData() + p->m_aAvgNode.GetSize());
      for (const gePoint2d& v : p->m_poly.Vertices().Std()) values[out].insert(values[out].end(), {v.x, v.y});
      for (const CNodeKi* k : p->m_aKiA) values[out].insert(values[out].end(), {k->dK, k->dShare});
    }
    ReleaseRaftExample();
  }
  EXPECT_FALSE(input[0].empty());
  EXPECT_TRUE(input[0] == input[1]);
  ASSERT_GT(values[0].size(), 1000u);
  EXPECT_TRUE(values[0] == values[1]);
  EXPECT_TRUE(numbers[0] == numbers[1]);
}

}  // namespace

}  // namespace raft_example_base_run_test
