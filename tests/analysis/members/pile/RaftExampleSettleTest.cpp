// The raft example read from its model database: start springs of data generation and, with its
// geology, the settlement of every plate. Hand values: 14 m × 14 m = 196 m² on "fSOILK" 20000 kN/m³.
#include "ExampleDirs.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "io/CBaseReader.h"
#include "io/CCalPara.h"
#include "io/ProjectFiles.h"
#include "members/pile/SettleRuns.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/NodeSprings.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

namespace {

class RaftExampleSettle : public ::testing::Test {
 protected:
  void Read(const char* name, void (*extra)(fixtures::ModelDbBuilder&, int)) {
    const fs::path project = fs::path(BuildDir()) / "test-output" / "raft-settle" / name;
    fs::remove_all(project);
    fs::create_directories(project.parent_path());
    ASSERT_TRUE(fixtures::BuildRaftExample(
        ToWindowsPath(project.string()), ToWindowsPath(BuildDir() + "/bin/qeljc"), extra));
    SetProjectPath(CString(ToWindowsPath(project.string()).c_str()));
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    CBaseReader reader;
    ASSERT_EQ(reader.ReadAll(), 1);
    CBaseModel& m = *g_pMainModel;
    m.ApplyMaterialsAndPlateLoads();
    m.InitRfGradeDefs();
    m.BuildBeamSectionDefs();
    m.m_pBaseMap->BuildAll();
    m.CreateMemberResults();
    BuildCombKindLists();
  }
  void TearDown() override { DeleteMainModel(); }
};

}  // namespace

TEST_F(RaftExampleSettle, UniformStartSpringsAddUpToTheRaftArea) {
  Read("uniform", [](fixtures::ModelDbBuilder& b, int) { b.SetParameter(L"RaftCalPara", L"nKMETHOD", L"1"); });
  CBaseModel& m = *g_pMainModel;
  ASSERT_GE(g_nQuasiComb, 0);
  for (CFeaPlate* p : m.m_aFeaPlate) p->m_dSoilK = p->m_dSoilKt = 0.0;
  InitSpringsBySettle2();
  LinkPlatesToNodes();
  SumNodeSprings(3, 0, 0);
  double kv = 0.0;
  for (const CFeaPoint* n : m.m_aFeaPoint) kv += n->m_dKv;
  std::printf("raft.start_sum_Kv = %.0f\n", kv);
  EXPECT_NEAR(kv, 20000.0 * 196.0, 1e-3);
}
