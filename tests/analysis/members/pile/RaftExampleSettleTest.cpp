// The raft example read from its model database: start springs of data generation and, with its
// geology, the settlement of every plate. Hand values: 14 m × 14 m = 196 m² on "fSOILK" 20000 kN/m³.
#include "stages/CurrentRun.h"
#include "ExampleDirs.h"
#include "members/pile/CSoilData.h"
#include "RaftExampleRun.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "analysis/model/ModelFixture.h"
#include "io/CBaseReader.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "codes/AlgCode_5_5_9.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjModel.h"
#include "stages/SettleRuns.h"
#include "members/raft/CRaft.h"
#include "model/CBaseMap.h"
#include "fea/CFsbModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CZivPoly.h"
#include "model/CZivRoom.h"
#include "analysis/model/DecoyGlobals.h"
#include "loads/RegionLoads.h"
#include "stages/NodeSprings.h"
#include "members/pile/CSettlePoint.h"
#include "winapi/PathMap.h"
#include "review/CjRunScope.h"

namespace fs = std::filesystem;

namespace {

class RaftExampleSettle : public ::testing::Test {
 protected:
  void Read(const char* name, void (*extra)(fixtures::ModelDbBuilder&, int)) {
    const fs::path project = fs::path(BuildDir()) / "test-output" / "raft-settle" / name;
    ASSERT_NO_FATAL_FAILURE(WriteRaftExample(project, extra));
    m_saved = g_pSoilModel;
    g_pSoilModel = new CSoilModel;
    ASSERT_EQ(ReadMainModelAfresh(project), 1);
    CBaseModel& m = *g_pMainModel;
    m.ApplyMaterialsAndPlateLoads();
    m.InitRfGradeDefs();
    m.BuildBeamSectionDefs();
    m.m_pBaseMap->BuildAll(m, g_pFsbModel);
    BuildZivRooms(m);
    m.m_pBaseMap->BuildLineRoomMap();
    BuildCombKindLists();
    m.CreateMemberResults();
    AssignPointLoadsToRegions(*g_pCurModel, g_pFsbModel);
  }
  void TearDown() override {
    DeleteMainModel();
    delete g_pSoilModel;
    g_pSoilModel = m_saved;
  }
  CSoilModel* m_saved = nullptr;
};

}  // namespace

TEST_F(RaftExampleSettle, UniformStartSpringsAddUpToTheRaftArea) {
  Read("uniform", [](fixtures::ModelDbBuilder& b, int) { b.SetParameter(L"RaftCalPara", L"nKMETHOD", L"1"); });
  CBaseModel& m = *g_pMainModel;
  ASSERT_GE(g_nQuasiComb, 0);
  for (CFeaPlate* p : m.m_aFeaPlate) p->m_dSoilK = p->m_dSoilKt = 0.0;
  InitSpringsBySettle2(CurrentRunContext());
  LinkPlatesToNodes(CurrentRunContext());
  SumNodeSprings(CurrentRunContext(), 3, 0, 0);
  double kv = 0.0;
  for (const CFeaPoint* n : m.m_aFeaPoint) kv += n->m_dKv;
  std::printf("raft.start_sum_Kv = %.0f\n", kv);
  EXPECT_NEAR(kv, 20000.0 * 196.0, 1e-3);
}

// The region's net pressure on the clay and sand beneath settles every plate, the centre more than the
// corners; layers of 1.0 m under the 14 m wide raft (GB 50007-2011 Table 5.3.7).
TEST_F(RaftExampleSettle, GeologyGivesEveryPlateASettlement) {
  Read("geology", nullptr);
  CBaseModel& m = *g_pMainModel;
  ASSERT_EQ(g_pSoilModel->m_nMode, kSoilBoreholes);
  ASSERT_EQ(g_pSoilModel->m_aBorehole.GetSize(), 3);
  ASSERT_GE(g_nQuasiComb, 0);
  InitSpringsBySettle2(CurrentRunContext());
  CZivPoly& region = *m.m_aZivPoly[0];
  EXPECT_GT(region.m_dP0, 0.0);
  double sumK = 0.0;
  for (const CFeaPlate* p : m.m_aFeaPlate) {
    EXPECT_GT(p->m_dCurK, 99.0);
    sumK += p->m_dCurK;
  }
  std::printf("raft.mean_start_K = %.0f\n", sumK / m.m_aFeaPlate.GetSize());
  CalcuRegionNetPressures(CurrentRunContext());
  EXPECT_EQ(region.m_dDeltaZ, 1.0);
  CalcuAllSettlement(CurrentRunContext());
  EXPECT_EQ(g_pCjModel, nullptr);
  EXPECT_EQ(g_pCjDispPoint, nullptr);
  double smin = 1e9, smax = 0.0;
  for (const CFeaPlate* p : m.m_aFeaPlate) {
    smin = std::min(smin, p->m_dSettle[0]);
    smax = std::max(smax, p->m_dSettle[0]);
  }
  std::printf("raft.settle_min_mm = %.2f\nraft.settle_max_mm = %.2f\n", smin, smax);
  EXPECT_GT(smin, 0.0);
  EXPECT_GT(smax, smin);  // the centre settles more than the corners

  RaftSettleResult r;
  m.m_aRaft[0]->nZivPolyIndex = 0;  // as the topology of data generation links it
  m.m_aRaft[0]->CalcuSettle(*g_pCurModel, g_pFsbModel, g_nQuasiComb, SoilState{g_pSoilModel, g_pSoilData}, g_pCode559, r);
  std::printf("raft.centre_settle_mm = %.2f (psi %.3f, Es %.2f, zn %.1f)\n", r.s, r.psi, r.EsBar, r.Zn);
  EXPECT_GT(r.n, 0);
  EXPECT_EQ(r.psiE, -1.0);
  EXPECT_NEAR(r.s, r.psi * r.sumS, 1e-9);
  EXPECT_LE(r.s, smax * 1.05);

  BuildSettlePointList(*g_pCurModel, g_arrSettlePoint);
  EXPECT_EQ(g_arrSettlePoint.GetSize(), m.m_aFeaPlate.GetSize());
  ClearSettlePointList(g_arrSettlePoint);
  EXPECT_EQ(g_arrSettlePoint.GetSize(), 0);
}

// The settlement of every plate on the run handed down equals the run on the real model alone while the
// current models, lists and geology are a decoy. Off while the plates' and piles' settlements read the
// quasi-permanent combination and the settlement model of the session.
TEST_F(RaftExampleSettle, SettlementTakesTheRunsModelUnderADecoy) {
  Read("geology-decoy", nullptr);
  CBaseModel& m = *g_pMainModel;
  InitSpringsBySettle2(CurrentRunContext());
  CalcuRegionNetPressures(CurrentRunContext());
  CalcuAllSettlement(CurrentRunContext());
  std::vector<double> alone;
  for (CFeaPlate* p : m.m_aFeaPlate) alone.push_back(std::exchange(p->m_dSettle[0], 0.0));
  {
    const RunContext run = CurrentRunContext();
    const DecoyGlobals decoy;
    CalcuAllSettlement(run);
  }
  for (INT_PTR i = 0; i < m.m_aFeaPlate.GetSize(); ++i)
    EXPECT_EQ(m.m_aFeaPlate[i]->m_dSettle[0], alone[static_cast<std::size_t>(i)]) << i;
}

TEST_F(RaftExampleSettle, StartSpringsAndRegionPressuresTakeTheRunsModelUnderADecoy) {
  Read("springs-decoy", nullptr);
  CBaseModel& m = *g_pMainModel;
  const RunContext run = CurrentRunContext();
  // Net pressure, coefficient and layer step of each region, then each plate's modulus.
  const auto take = [&m] {
    std::vector<double> v;
    for (CZivPoly* z : m.m_aZivPoly) {
      v.insert(v.end(), {std::exchange(z->m_dP0, 0.0), std::exchange(z->m_dPsiS, 0.0), std::exchange(z->m_dDeltaZ, 0.0)});
    }
    for (CFeaPlate* p : m.m_aFeaPlate) v.push_back(std::exchange(p->m_dCurK, 0.0));
    return v;
  };
  InitSpringsBySettle2(run);
  CalcuRegionNetPressures(run);
  const std::vector<double> alone = take();
  ASSERT_FALSE(m.m_aZivPoly.GetSize() == 0);
  EXPECT_GT(alone[0], 0.0);
  EXPECT_NE(alone.back(), run.para.fSOILK);  // the modulus by settlement, not the uniform start value
  {
    const DecoyGlobals decoy;
    InitSpringsBySettle2(run);
    CalcuRegionNetPressures(run);
  }
  EXPECT_EQ(take(), alone);
}
