// The raft example read in full (model and fixture mesh) and completed: wall groups, strips, slab
// groups, wall drawings and piers stored into a copy of its model database. Each checked figure is
// printed as "NAME = VALUE"; the expected values are hand values of the example's inputs
// (examples/ExampleProjects.cpp: 3 × 3 grid at 6 m, walls of 300 mm on nodes 0-1-2, columns of
// 600 mm on nodes 3-8, raft −1000 … 13000 with a 2 m fixture mesh whose lines pass through the nodes).
#include "ExampleDirs.h"
#include "tests/PrivateTemp.h"
#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "drawing/CZiziRedave.h"
#include "fea/CFeaPlate.h"
#include "graphics/DrawingExport.h"
#include "graphics/GraphicFunc.h"
#include "analysis/model/DecoyGlobals.h"
#include "analysis/model/ModelFixture.h"
#include "io/CBaseReader.h"
#include "session/ProjectFiles.h"
#include "model/CPunchMember.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseMap.h"
#include "fea/CFsbModel.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnPierDef.h"
#include "model/CSlabGroup.h"
#include "model/CWall.h"
#include "model/CZivRoom.h"
#include "model/ColumnPiers.h"
#include "model/RaftRegions.h"
#include "model/WallGroups.h"
#include "winapi/PathMap.h"

namespace raft_example_groups_test {

namespace fs = std::filesystem;

namespace {

void Show(const char* name, double value) { std::printf("%s = %.10g\n", name, value); }

class RaftExampleGroups : public ::testing::Test {
 protected:
  void TearDown() override {
    g_pfnPunchCheck = nullptr;
    DeleteMainModel();
    g_pCurModel = nullptr;
    SetProjectPath(CString());
    std::error_code ec;
    if (!m_copy.empty()) fs::remove_all(m_copy.parent_path(), ec);
  }
  void ReadExample() {
    const fs::path source = fs::path(BuildDir()) / "examples" / "raft";
    ASSERT_TRUE(fs::exists(source / "Dravo_0.MDB")) << source;
    m_copy = veza_test::PrivateTemp() / ("example-groups-" + std::to_string(::getpid())) / "raft";
    fs::remove_all(m_copy.parent_path());
    fs::create_directories(m_copy);
    fs::copy(source, m_copy, fs::copy_options::recursive);
    ASSERT_EQ(ReadMainModelAfresh(m_copy), 1);
    CBaseModel& m = M();
    m.ApplyMaterialsAndPlateLoads();
    m.InitRfGradeDefs();
    m.BuildBeamSectionDefs();
    m.m_pBaseMap->BuildAll(m, g_pFsbModel);
    {
      const DecoyGlobals decoy;  // the passes work on the model handed
      BuildZivRooms(m);
    }
    m.m_pBaseMap->BuildLineRoomMap();
    // Data generation records the raft under each column.
    for (INT_PTR c = 0; c < m.m_aColumn.GetSize(); ++c)
      if (m.m_aRaft[0]->m_poly.PtIn(m.m_aColumn[c]->m_pt)) m.m_aColumn[c]->m_nRaft = 0;
  }
  CBaseModel& M() { return *g_pMainModel; }
  fs::path m_copy;
};

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(RaftExampleGroups, GroupsStripsAndWallDrawings) {
  ReadExample();
  CBaseModel& m = M();

  CWallGroupArray groups;
  BuildWallGroups(m, groups);
  Show("raft.wallgroups", static_cast<double>(groups.GetSize()));
  ASSERT_EQ(groups.GetSize(), 1);  // the two walls meet at node 1
  double length = 0, thick = 0;
  groups[0]->GetLengthAndThick(m, length, thick);
  Show("raft.wallgroup0.length", length);
  Show("raft.wallgroup0.thick", thick);
  EXPECT_NEAR(length, 12000.0, 1e-6);  // 2 × 6000 in a straight run
  EXPECT_NEAR(thick, 300.0, 1e-9);
  groups.DeepRemoveAll();

  {
    CFsbModel* fsb = g_pFsbModel;
    const DecoyGlobals decoy;
    BuildRaftStrips(m, fsb);
  }
  Show("raft.wallstrips", static_cast<double>(m.m_aWallSlab.GetSize()));
  Show("raft.columnstrips", static_cast<double>(m.m_aColumnSlab.GetSize()));
  Show("raft.roomslabs", static_cast<double>(m.m_aRoomSlab.GetSize()));
  EXPECT_EQ(m.m_aWallSlab.GetSize(), 2);
  EXPECT_EQ(m.m_aColumnSlab.GetSize(), 6);
  EXPECT_EQ(m.m_aRoomSlab.GetSize(), 4);  // the four panels of the grid, all on the raft
  EXPECT_EQ(m.m_aZivRoom.GetSize(), 4);
  for (int w = 0; w < 2; ++w) EXPECT_EQ(m.m_aShearWall[w]->m_nWallSlab, w);

  // Slab groups: plate centres at −500, 1000, 3000 … 11000, 12500 each way; the panels cover
  // 0 … 12000, so 6 × 6 = 36 plates lie in panels with room slabs and the 64 − 36 = 28 of the
  // outer ring overhang the panels.
  {
    const DecoyGlobals decoy;
    AutoPartitionSlabGroups(m);
  }
  Show("raft.slabgroups", static_cast<double>(m.m_mapSlabGroup.GetCount()));
  EXPECT_EQ(m.m_mapSlabGroup.GetCount(), 2);
  CSlabGroup* overhang = nullptr;
  CSlabGroup* main = nullptr;
  ASSERT_TRUE(m.m_mapSlabGroup.Lookup(1, overhang));
  ASSERT_TRUE(m.m_mapSlabGroup.Lookup(2, main));
  EXPECT_EQ(overhang->strName, CString(L"筏板外挑区"));
  EXPECT_EQ(main->strName, CString(L"主筏板区"));
  Show("raft.slabgroup1.plates", static_cast<double>(overhang->arrPlates.GetSize()));
  Show("raft.slabgroup2.plates", static_cast<double>(main->arrPlates.GetSize()));
  EXPECT_EQ(overhang->arrPlates.GetSize(), 28);
  EXPECT_EQ(main->arrPlates.GetSize(), 36);

  // Wall drawings for draw kinds 101, 1006 and 1008 (model information: number and thickness).
  const fs::path out = fs::path(BuildDir()) / "test-output";
  fs::create_directories(out);
  CZiziRedave drawer;
  drawer.printer->nColumnLabels = 2 | 4;
  drawer.printer->bWall = 1;
  for (int kind : {101, 1006, 1008}) {
    GraphicFunc::ClearCurrentMdl();
    drawer.printer->nDrawKind = kind;
    BindRun(drawer);
    for (INT_PTR w = 0; w < m.m_aShearWall.GetSize(); ++w) m.m_aShearWall[w]->Draw(&drawer);
    const fs::path file = out / ("raft-walls-" + std::to_string(kind) + ".svg");
    ASSERT_TRUE(ExportCurrentDrawingSvg(ToWindowsPath(file.string()))) << file;
    const std::string svg = ReadFile(file);
    if (kind == 101) {
      EXPECT_NE(svg.find("W-1"), std::string::npos);
      EXPECT_NE(svg.find("W-2"), std::string::npos);
      EXPECT_NE(svg.find("厚度: 300mm"), std::string::npos);
    } else {
      EXPECT_NE(svg.find("<path"), std::string::npos) << kind;
    }
    std::printf("raft.walls.%d.svg = %s\n", kind, file.string().c_str());
  }
}

// Column ratio 0.6 without a pier; on its pier 0.6 + 0.002·h; the pier's group body
// 0.6 + 0.001·(x − 600) below x = 1600 and nothing applies from 1600 on.
int StandInCheck(CPunchMember& body, const PunchInput& ctx) {
  const CColumnPierDef* pier = ctx.model.m_aColumn[body.m_aColumn[0]]->GetPierDefPtr(ctx.model);
  double r = 0.6;
  if (pier != nullptr) {
    if (body.m_nKind == 0)
      r = 0.6 + 0.002 * pier->h;
    else if (pier->x >= 1600)
      return 0;
    else
      r = 0.6 + 0.001 * (pier->x - 600);
  }
  ctx.ws.pSectRec[0].dRatio = r;
  ctx.ws.nSectRecCount = 1;
  return 1;
}

std::vector<int> Column(zorDAODatabase& db, const wchar_t* table, const wchar_t* field) {
  std::vector<int> v;
  zorDAORecordset rs(&db);
  CString sql;
  sql.Format(L"select * from %s order by ID", table);
  if (!rs.Open(dbOpenDynaset, sql)) return v;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    COleVariant value = rs.GetFieldValue(field);
    value.ChangeType(VT_I4);
    v.push_back(static_cast<int>(value.lVal));
  }
  return v;
}

TEST_F(RaftExampleGroups, PiersStoredInTheModelDatabase) {
  ReadExample();
  g_pfnPunchCheck = &StandInCheck;
  AutoColumnPiers();
  CBaseModel& m = M();
  // Coarse 1600 → 50; back-off g = int(49·10/49.4)·100 = 900 → 700 (0.7), up to 1100 (1.1);
  // height 200 → 1.0, 300 → 1.2. All six columns share the one definition.
  ASSERT_EQ(m.m_aColumnPierDef.GetSize(), 1);
  const CColumnPierDef* d = m.m_aColumnPierDef[0];
  Show("raft.pier0.x", d->x);
  Show("raft.pier0.h", d->h);
  EXPECT_EQ(d->x, 1100);
  EXPECT_EQ(d->y, 1100);
  EXPECT_EQ(d->h, 300);
  EXPECT_EQ(d->h1, 300);
  for (INT_PTR c = 0; c < m.m_aColumn.GetSize(); ++c) EXPECT_EQ(m.m_aColumn[c]->m_nPier, 0);

  zorDAODatabase db;
  ASSERT_TRUE(db.Open(ToWindowsPath((m_copy / "Dravo_0.MDB").string()).c_str()));
  EXPECT_EQ(Column(db, L"DEF_ZD", L"x"), (std::vector<int>{1100}));
  EXPECT_EQ(Column(db, L"DEF_ZD", L"h"), (std::vector<int>{300}));
  EXPECT_EQ(Column(db, L"app_column", L"lZDKind"), (std::vector<int>(6, 0)));
}

}  // namespace

}  // namespace raft_example_groups_test
