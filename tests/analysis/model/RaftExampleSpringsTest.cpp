// The example projects read in full with uniform springs ("nKMETHOD" 1 in the copy), completed, then
// given node springs, region load sums and the rigid base plane. Each checked figure is printed as
// "NAME = VALUE"; the expected values are hand values of the examples' inputs (examples/ExampleProjects.cpp).
#include "stages/CurrentRun.h"
#include "ExampleDirs.h"
#include "tests/PrivateTemp.h"
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "dao/zorDAODatabase.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "analysis/model/ModelFixture.h"
#include "io/CBaseReader.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "members/pile/CPile.h"
#include "model/CBaseMap.h"
#include "fea/CFsbModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CZivPoly.h"
#include "model/CZivRoom.h"
#include "stages/NodeSprings.h"
#include "loads/RegionLoads.h"
#include "stages/RigidPressure.h"
#include "winapi/PathMap.h"

namespace raft_example_springs_test {

namespace fs = std::filesystem;

namespace {

void Show(const char* name, double value) { std::printf("%s = %.10g\n", name, value); }

class RaftExampleSprings : public ::testing::Test {
 protected:
  void TearDown() override {
    DeleteMainModel();
    g_pCurModel = nullptr;
    SetProjectPath(CString());
    std::error_code ec;
    if (!m_copy.empty()) fs::remove_all(m_copy.parent_path(), ec);
  }

  // Reads a copy of a built example with "nKMETHOD" 1 and completes the model as data generation does.
  void ReadExample(const char* name) {
    const fs::path source = fs::path(BuildDir()) / "examples" / name;
    ASSERT_TRUE(fs::exists(source / "Dravo_0.MDB")) << source;
    m_copy = veza_test::PrivateTemp() / ("example-springs-" + std::to_string(::getpid()) + "-" + name) / name;
    fs::remove_all(m_copy.parent_path());
    fs::create_directories(m_copy);
    fs::copy(source, m_copy, fs::copy_options::recursive);
    // The model database of the project folder and its copy in the result folder.
    for (const auto& entry : fs::recursive_directory_iterator(m_copy)) {
      if (entry.path().filename() != "Dravo_0.MDB") continue;
      zorDAODatabase db;
      ASSERT_TRUE(db.Open(ToWindowsPath(entry.path().string()).c_str(), L"", L""));
      ASSERT_TRUE(db.Execute(L"update CalPara set strValue = '1' where strName = 'nKMETHOD'"));
      db.Close();
    }
    ASSERT_EQ(ReadMainModelAfresh(m_copy), 1);
    CBaseModel& m = M();
    ASSERT_EQ(m.m_pCalPara->nKMETHOD, 1);
    m.ApplyMaterialsAndPlateLoads();
    m.InitRfGradeDefs();
    m.BuildBeamSectionDefs();
    m.m_pBaseMap->BuildAll(m, g_pFsbModel);
    BuildZivRooms(m);
    m.m_pBaseMap->BuildLineRoomMap();
    BuildCombKindLists();
    m.CreateMemberResults();
    AssignPointLoadsToRegions(m, g_pFsbModel);
    // Uniform springs of "nKMETHOD" 1: plates on soil take "fSOILK", piles "fPILEK" (anchor rods 0).
    for (CFeaPlate* p : m.m_aFeaPlate)
      if (p != nullptr && p->m_bNoSoil == 0) p->m_dSoilK = p->m_dSoilKt = m.m_pCalPara->fSOILK;
    for (CPile* p : m.m_aPile) {
      if (p == nullptr) continue;
      p->m_nKcDef = p->m_nKtDef = -1;
      p->m_dKc = p->GetDefPtr(m)->means == 8 ? 0.0 : m.m_pCalPara->fPILEK;
      p->m_dKt = m.m_pCalPara->fPILEK;
    }
  }
  CBaseModel& M() { return *g_pMainModel; }

  fs::path m_copy;
};

TEST_F(RaftExampleSprings, NodeSpringsRegionSumsAndRigidPlane) {
  ReadExample("raft");
  CBaseModel& m = M();
  ASSERT_EQ(m.m_aZivPoly.GetSize(), 1);
  CZivPoly& region = *m.m_aZivPoly[0];

  // Node springs of the basic model: 20000 kN/m³ over 14 m × 14 m.
  EXPECT_EQ(CheckSupportStiffness(CurrentRunContext()), 0);
  ClearNodeLinks(CurrentRunContext());
  LinkPilesToNodes(CurrentRunContext());
  LinkPlatesToNodes(CurrentRunContext());
  SumNodeSprings(CurrentRunContext(), 3, 0, 0);
  double kv = 0.0;
  for (const CFeaPoint* n : m.m_aFeaPoint) kv += n->m_dKv;
  Show("raft.sum_Kv", kv);
  EXPECT_NEAR(kv, 20000.0 * 196.0, 3920000.0 * 1e-6);

  // Dead: columns 6 × 1200 kN at y = 6 m and 12 m, walls 2 × 6 m × 150 kN/m at y = 0, plates 15 kPa
  // over 196 m²; the centroid is at (6, 6) m. Mx = −Σ N·dy = −(3 × 1200 × 6) + 1800 × 6 = −10800.
  const int dead = m.FindLoadIndexByType(101);
  const int live = m.FindLoadIndexByType(102);
  ASSERT_GE(dead, 0);
  ASSERT_GE(live, 0);
  double n = 0, mx = 0, my = 0;
  gePoint2d at;
  region.SumCaseLoads(dead, n, mx, my, 1);
  Show("raft.dead.N", n);
  Show("raft.dead.Mx", mx);
  EXPECT_NEAR(n, 7200.0 + 1800.0 + 2940.0, 1e-6);
  EXPECT_NEAR(mx, -10800.0, 1e-6);
  EXPECT_NEAR(my, 0.0, 1e-6);
  region.GetLoadResultant(dead, 0, n, mx, my, at);
  Show("raft.dead.yN", at.y);
  EXPECT_NEAR(at.y, 6000.0 + 10800.0 / 11940.0 * 1000.0, 0.05);  // 6904.5 mm
  EXPECT_NEAR(at.x, 6000.0, 1e-6);

  // Live: 6 × 400 kN and 12 m × 30 kN/m; Mx = −(3 × 400 × 6) + 360 × 6 = −5040.
  region.GetLoadResultant(live, 0, n, mx, my, at);
  Show("raft.live.N", n);
  Show("raft.live.yN", at.y);
  EXPECT_NEAR(n, 2760.0, 1e-6);
  EXPECT_NEAR(at.y, 6000.0 + 5040.0 / 2760.0 * 1000.0, 0.05);  // 7826.1 mm

  // Rigid plane of the dead case: Σ p·A = N and Σ p·A·dy = −Mx about the centroid.
  CalcuZivPolyRigidPressure(CurrentRunContext());
  double sum = 0.0, moment = 0.0, momentY = 0.0;
  for (const CFeaPlate* p : m.m_aFeaPlate) {
    const double force = p->m_aCaseResult.GetAt(dead)->dValue[0] * p->m_dArea * 1e-6;
    sum += force;
    moment += force * (p->m_pt.y - region.m_ptCenter.y) * 0.001;
    momentY += force * (p->m_pt.x - region.m_ptCenter.x) * 0.001;
  }
  Show("raft.dead.plane_sum", sum);
  Show("raft.dead.plane_moment", moment);
  EXPECT_NEAR(sum, 11940.0, 1e-6);
  EXPECT_NEAR(moment, 10800.0, 1e-6);
  EXPECT_NEAR(momentY, 0.0, 1e-6);
}

// Caps of the footings example: every pile of a cap region takes its plane reaction, and for every load
// case the reactions of a region add up to its N.
TEST_F(RaftExampleSprings, CapPilesCarryTheirRegionLoads) {
  ReadExample("footings");
  CBaseModel& m = M();
  CalcuZivPolyRigidPressure(CurrentRunContext());
  int regions = 0, cases = 0;
  for (CZivPoly* region : m.m_aZivPoly) {
    const CPileList* piles = m.m_pBaseMap->m_mapZivPolyPile.Find(region);
    if (piles == nullptr || piles->GetSize() == 0) continue;
    ++regions;
    for (int j = 0; j < m.m_aLoad.GetSize(); ++j) {
      double n = 0, mx = 0, my = 0;
      region->SumCaseLoads(j, n, mx, my, 1);
      double sum = 0.0;
      for (const CPile* p : *piles) sum += p->m_aCaseResult.GetAt(j)->dValue[0];
      EXPECT_NEAR(sum, n, 1e-6 * std::max(1.0, std::fabs(n))) << region->m_nIndex << " case " << j;
      if (std::fabs(n) > 1.0) ++cases;
    }
  }
  Show("footings.cap_regions_with_piles", regions);
  Show("footings.loaded_cap_cases", cases);
  EXPECT_EQ(regions, 5);
  EXPECT_GT(cases, 0);
}

}  // namespace

}  // namespace raft_example_springs_test
