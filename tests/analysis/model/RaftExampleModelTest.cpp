// The example projects read in full (model and mesh database) and completed as data generation
// does it: attributes, derived beam sections, geometry-to-element maps, slab panels. Each checked
// figure is printed as "NAME = VALUE"; the expected values are hand values of the examples' inputs
// (examples/ExampleProjects.cpp).
#include "ExampleDirs.h"
#include "tests/PrivateTemp.h"
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "analysis/model/DecoyGlobals.h"
#include "analysis/model/ModelFixture.h"
#include "io/CBaseReader.h"
#include "session/ProjectFiles.h"
#include "members/pile/CPile.h"
#include "model/CBaseMap.h"
#include "fea/CFsbModel.h"
#include "model/CBaseModel.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivPoly.h"
#include "model/CZivRoom.h"
#include "winapi/PathMap.h"

namespace raft_example_model_test {

namespace fs = std::filesystem;

namespace {

void Show(const char* name, double value) { std::printf("%s = %.10g\n", name, value); }

class RaftExampleModel : public ::testing::Test {
 protected:
  void TearDown() override {
    DeleteMainModel();
    g_pCurModel = nullptr;
    SetProjectPath(CString());
    std::error_code ec;
    if (!m_copy.empty()) fs::remove_all(m_copy.parent_path(), ec);
  }

  // Reads a copy of a built example and completes the model.
  void ReadExample(const char* name) {
    const fs::path source = fs::path(BuildDir()) / "examples" / name;
    ASSERT_TRUE(fs::exists(source / "Dravo_0.MDB")) << source;
    m_copy = veza_test::PrivateTemp() / ("example-model-" + std::to_string(::getpid()) + "-" + name) / name;
    fs::remove_all(m_copy.parent_path());
    fs::create_directories(m_copy);
    fs::copy(source, m_copy, fs::copy_options::recursive);
    ASSERT_EQ(ReadMainModelAfresh(m_copy), 1);
    CBaseModel& m = M();
    m.ApplyMaterialsAndPlateLoads();
    m.InitRfGradeDefs();
    m.BuildBeamSectionDefs();
    m.m_pBaseMap->BuildAll(m, g_pFsbModel);
    BuildZivRooms(m);
    m.m_pBaseMap->BuildLineRoomMap();
  }
  CBaseModel& M() { return *g_pMainModel; }

  fs::path m_copy;
};

TEST_F(RaftExampleModel, RaftReadInFullAndCompleted) {
  ReadExample("raft");
  CBaseModel& m = M();
  // Fixture mesh: 9 × 9 node lines over 14 m, 8 × 8 quadrilaterals, 32 outline edges and 3 + 3
  // edges along the wall lines.
  Show("raft.plates", static_cast<double>(m.m_aFeaPlate.GetSize()));
  Show("raft.nodes", static_cast<double>(m.m_aFeaPoint.GetSize()));
  Show("raft.edges", static_cast<double>(m.m_aFeaBrim.GetSize()));
  EXPECT_EQ(m.m_aFeaPlate.GetSize(), 64);
  EXPECT_EQ(m.m_aFeaPoint.GetSize(), 81);
  EXPECT_EQ(m.m_aFeaBrim.GetSize(), 38);

  ASSERT_EQ(m.m_aZivPoly.GetSize(), 1);
  CZivPoly* region = m.m_aZivPoly[0];
  Show("raft.region_area_m2", region->m_dArea * 1e-6);
  EXPECT_NEAR(region->m_dArea * 1e-6, 196.0, 1e-6);  // 14 m × 14 m
  const CFeaPlateList* plates = m.m_pBaseMap->m_mapZivPolyFeaPlate.Find(region);
  ASSERT_NE(plates, nullptr);
  Show("raft.plates_in_region0", static_cast<double>(plates->GetSize()));
  EXPECT_EQ(plates->GetSize(), 64);
  EXPECT_NEAR(region->m_dBaseElev, -1.6, 1e-6);  // single-precision "BGB"

  // Edges along the grid lines of the two walls: 2 × 6 m.
  double wallEdges = 0.0;
  std::set<const CFeaBrim*> seen;
  for (int w = 0; w < m.m_aShearWall.GetSize(); ++w) {
    const CZivLine* line = m.m_aZivLine[m.m_aShearWall[w]->ngrid];
    const CFeaBrimList* brims = m.m_pBaseMap->m_mapZivLineFeaBrim.Find(line);
    ASSERT_NE(brims, nullptr) << w;
    for (INT_PTR k = 0; k < brims->GetSize(); ++k)
      if (seen.insert(brims->GetAt(k)).second) wallEdges += brims->GetAt(k)->m_line.Length() * 1e-3;
  }
  Show("raft.wall_edge_m", wallEdges);
  EXPECT_NEAR(wallEdges, 12.0, 1e-6);

  // Walls and columns on every axis: the 3 × 3 grid closes four panels.
  Show("raft.panels", static_cast<double>(m.m_aZivRoom.GetSize()));
  EXPECT_EQ(m.m_aZivRoom.GetSize(), 4);

  // The raft's bounding grid lines, found in the model handed: of the 3 × 3 grid's 12 segments, the 8 of its
  // 12 m square perimeter.
  CIntArray bound, selected;
  {
    const DecoyGlobals decoy;
    GetRaftBoundLines(m, *m.m_aRaft[0], bound, selected);
  }
  EXPECT_EQ(selected.GetSize(), 12);
  ASSERT_EQ(bound.GetSize(), 8);
  double perimeter = 0.0;
  for (INT_PTR k = 0; k < bound.GetSize(); ++k) perimeter += m.m_aZivLine[bound[k]]->GetLine2d().Length();
  EXPECT_NEAR(perimeter, 4 * 12000.0, 1e-6);

  // 0.6 m × 25 kN/m³ on every plate.
  double lo = 1e9, hi = -1e9;
  for (int i = 0; i < m.m_aFeaPlate.GetSize(); ++i) {
    lo = std::min(lo, m.m_aFeaPlate[i]->m_dSelfWeight);
    hi = std::max(hi, m.m_aFeaPlate[i]->m_dSelfWeight);
  }
  Show("raft.selfweight_kPa", hi);
  EXPECT_NEAR(lo, 15.0, 1e-9);
  EXPECT_NEAR(hi, 15.0, 1e-9);

  int counts[4];
  double volume = 0.0;
  m.GetRaftQuantity(counts, volume);
  Show("raft.concrete_m3", volume);
  EXPECT_NEAR(volume, 117.6, 1e-6);  // 196 m² × 0.6 m
  EXPECT_EQ(counts[0], 1);
}

TEST_F(RaftExampleModel, FootingsRegionsHoldTheirCapPiles) {
  ReadExample("footings");
  CBaseModel& m = M();
  Show("footings.regions", static_cast<double>(m.m_aZivPoly.GetSize()));
  EXPECT_EQ(m.m_aZivPoly.GetSize(), 9);  // 4 footings and 5 caps
  // Each of the 20 cap piles lies in exactly one region polygon and is mapped under it.
  int inOne = 0;
  for (int i = 0; i < m.m_aPile.GetSize(); ++i) {
    const CPile* p = m.m_aPile[i];
    int holders = 0, listed = 0;
    for (int k = 0; k < m.m_aZivPoly.GetSize(); ++k) {
      CZivPoly* poly = m.m_aZivPoly[k];
      if (poly->m_poly.PtIn(p->m_pt) != 0) ++holders;
      if (const CPileList* piles = m.m_pBaseMap->m_mapZivPolyPile.Find(poly))
        for (INT_PTR j = 0; j < piles->GetSize(); ++j) listed += piles->GetAt(j) == p ? 1 : 0;
    }
    if (holders == 1 && listed == 1 && p->m_nRegion >= 0) ++inOne;
  }
  Show("footings.piles_in_one_region", inOne);
  EXPECT_EQ(m.m_aPile.GetSize(), 20);
  EXPECT_EQ(inOne, 20);
}

}  // namespace

}  // namespace raft_example_model_test
