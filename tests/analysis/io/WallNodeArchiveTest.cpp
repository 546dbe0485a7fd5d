// "jcfea.pre": nodes and edges added along walls, against hand-built bytes.
#include <gtest/gtest.h>

#include <string>

#include "ArchiveBytes.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPoint.h"
#include "hostapi/VezaHost.h"
#include "io/AnalysisArchives.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "platform/winapi/TempDir.h"

namespace {

// SaveJcfeaPre and LoadJcfeaPre take no arguments: they work on g_pCurModel and the current
// project path, so a test sets both before calling them and compares this file byte for byte.
const std::string kWallNodeFile = "基础计算及结果输出/jcfea.pre";

CFeaPoint* Node(int index, double x, double y, int region) {
  auto* p = new CFeaPoint;
  p->m_nIndex = index;
  p->m_pos = gePoint3d(x, y, 0.0);
  p->m_nRegion = region;
  return p;
}

// The line's coordinates and the node indices are set independently, so the caller must pass end
// points that match the nodes bg and ed.
CFeaBrim* Edge(double x1, double y1, double x2, double y2, int bg, int ed, int grid, int region) {
  auto* b = new CFeaBrim;
  b->m_line.Set(gePoint2d(x1, y1), gePoint2d(x2, y2));
  b->m_nBgNode = bg, b->m_nEdNode = ed, b->m_nGridLine = grid, b->m_nRegion = region;
  return b;
}

// Two mesh nodes and one mesh edge, as the mesh databases give them.
void AddMesh(CBaseModel& m) {
  m.m_aFeaPoint.Add(Node(0, 0.0, 0.0, 3));
  m.m_aFeaPoint.Add(Node(1, 1000.0, 0.0, 3));
  m.m_aFeaBrim.Add(Edge(0.0, 0.0, 1000.0, 0.0, 0, 1, -1, 3));
}

// Count, then index, x, y and region mark for each node, 4 + 2 × 24 = 52 bytes. The z coordinate
// has no field.
ArchiveBytes NodeRecords() {
  ArchiveBytes b;
  b.i32(2).i32(2).f64(1500.0).f64(-250.5).i32(-100).i32(3).f64(2100.0).f64(-250.5).i32(-100);
  return b;
}
// Count, then both end points, the two node indices, grid line and region, 4 + 48 = 52 bytes. With
// the stamp and the nodes a full file has 108 bytes.
ArchiveBytes EdgeRecords() {
  ArchiveBytes b;
  b.i32(1).f64(1500.0).f64(-250.5).f64(2100.0).f64(-250.5).i32(2).i32(3).i32(6).i32(-999999999);
  return b;
}

class WallNodeArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VezaSetBuildingCodeType(0);
    SetProjectPath(m_project.win().c_str());
    m_model.m_nCodeType = 0;
    g_pCurModel = &m_model;
  }
  // Runs before the fixture's members are destroyed, so the global never points at a dead m_model.
  void TearDown() override {
    g_pCurModel = nullptr;
    SetProjectPath(L"");
  }
  TempDir m_project;
  CBaseModel m_model;
};

TEST_F(WallNodeArchiveTest, ModelWithoutWallNodesWritesTwelveBytes) {
  AddMesh(m_model);
  SaveJcfeaPre();
  // The stamp and two zero counts: the mesh's own nodes and edge are not stored.
  EXPECT_TRUE(m_project.read(kWallNodeFile) == ArchiveBytes().i32(20191230).i32(0).i32(0).s);
}

TEST_F(WallNodeArchiveTest, WritesTheAddedTailAndAppendsItAgain) {
  AddMesh(m_model);
  m_model.m_aFeaPoint.Add(Node(2, 1500.0, -250.5, -100));
  m_model.m_aFeaPoint.Add(Node(3, 2100.0, -250.5, -100));
  m_model.m_aFeaBrim.Add(Edge(1500.0, -250.5, 2100.0, -250.5, 2, 3, 6, -999999999));
  SaveJcfeaPre();
  const ArchiveBytes expected = ArchiveBytes().i32(20191230).add(NodeRecords()).add(EdgeRecords());
  const std::string written = m_project.read(kWallNodeFile);
  ASSERT_TRUE(written == expected.s);

  CBaseModel rebuilt;
  rebuilt.m_nCodeType = 0;
  // The file holds just the added tail, so the mesh must be there first; loading then appends to
  // it, 2 + 2 nodes and 1 + 1 edges.
  AddMesh(rebuilt);
  g_pCurModel = &rebuilt;
  ASSERT_EQ(LoadJcfeaPre(), 1);
  ASSERT_EQ(rebuilt.m_aFeaPoint.GetSize(), 4);
  ASSERT_EQ(rebuilt.m_aFeaBrim.GetSize(), 2);
  const CFeaPoint* p = rebuilt.m_aFeaPoint[3];
  EXPECT_EQ(p->m_nIndex, 3);
  EXPECT_EQ(p->m_pos.x, 2100.0);
  EXPECT_EQ(p->m_pos.y, -250.5);
  EXPECT_EQ(p->m_pos.z, 0.0);
  EXPECT_EQ(p->m_nRegion, -100);
  EXPECT_EQ(p->m_nFlags, 0x41);  // the wall flag comes back with the mark
  EXPECT_EQ(rebuilt.m_aFeaPoint[1]->m_nFlags, 0x01);
  const CFeaBrim* b = rebuilt.m_aFeaBrim[1];
  EXPECT_EQ(b->m_line.Point2().x, 2100.0);
  EXPECT_EQ(b->m_nBgNode, 2);
  EXPECT_EQ(b->m_nEdNode, 3);
  EXPECT_EQ(b->m_nGridLine, 6);
  EXPECT_EQ(b->m_nRegion, -999999999);
  EXPECT_EQ(b->m_nBeam, -1);
  // Saving the reloaded model shows that the restored marks are enough for the writer to find the
  // same tail again.
  SaveJcfeaPre();
  EXPECT_TRUE(m_project.read(kWallNodeFile) == written);
  // The local rebuilt dies before TearDown runs, so the global is moved off it here.
  g_pCurModel = &m_model;
}

TEST_F(WallNodeArchiveTest, DateGates) {
  struct Case {
    int stamp;
    bool edgesInFile;
    int result, nodes, edges;  // after reading into the mesh alone
  };
  // Stamps on both sides of each gate: nodes are read from 20140711, edges from 20160820. The
  // 20160819 file ends after its nodes and still gives 1, so no edge count is expected there.
  const Case cases[] = {
      {20140710, false, 0, 2, 1}, {20140711, false, 1, 4, 1}, {20160819, false, 1, 4, 1},
      {20160820, true, 1, 4, 2},  {20200101, true, 1, 4, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stamp);
    // A fresh model for each stamp keeps the counts from adding up.
    CBaseModel model;
    model.m_nCodeType = 0;
    AddMesh(model);
    g_pCurModel = &model;
    ArchiveBytes file = ArchiveBytes().i32(c.stamp).add(NodeRecords());
    if (c.edgesInFile) file.add(EdgeRecords());
    m_project.write(kWallNodeFile, file.s);
    EXPECT_EQ(LoadJcfeaPre(), c.result);
    EXPECT_EQ(model.m_aFeaPoint.GetSize(), c.nodes);
    EXPECT_EQ(model.m_aFeaBrim.GetSize(), c.edges);
  }
  g_pCurModel = &m_model;
}

TEST_F(WallNodeArchiveTest, DamagedFileAppendsNothing) {
  const std::string full = ArchiveBytes().i32(20191230).add(NodeRecords()).add(EdgeRecords()).s;
  // The first cut loses the last edge's region; the second, at 4 + 4 + 4 + 8 = 20 bytes, stops
  // before the first node's y. The others carry a count without records and a negative edge count.
  const std::string files[] = {full.substr(0, full.size() - 4), full.substr(0, 20),
                               ArchiveBytes().i32(20191230).i32(1000000).s,
                               ArchiveBytes().i32(20191230).i32(0).i32(-5).s};
  AddMesh(m_model);
  for (const std::string& bytes : files) {
    SCOPED_TRACE(bytes.size());
    m_project.write(kWallNodeFile, bytes);
    EXPECT_EQ(LoadJcfeaPre(), -1);
    // The first file's nodes are intact and its fault comes last, so 2 here means nodes already
    // read are not kept.
    EXPECT_EQ(m_model.m_aFeaPoint.GetSize(), 2);
    EXPECT_EQ(m_model.m_aFeaBrim.GetSize(), 1);
  }
}

}  // namespace
