// Mesh-table numbering and writing, and the extrusion into solid layers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "MeshTableWriter.h"
#include "MesherTestSupport.h"
#include "SolidLayers.h"
#include "dao/zorDAORecordset.h"

namespace mesh_tables_test {

using meshtest::Job;

TEST(MeshTables, NumbersShiftToZeroBasedWithThePolygonRule) {
  EXPECT_EQ(NodeColumn(1), 0);
  EXPECT_EQ(NodeColumn(-1), -1);
  EXPECT_EQ(NodeColumn(10000), 9999);     // node columns have no 10,000 rule
  EXPECT_EQ(PolygonColumn(10000), 10000);  // internal 10,000 passes unchanged
  EXPECT_EQ(PolygonColumn(10001), 10000);
  EXPECT_EQ(PolygonColumn(1), 0);
  EXPECT_EQ(PolygonColumn(-1), -1);
  EXPECT_EQ(NodeOwnerColumn(-1), 0);
  EXPECT_EQ(NodeOwnerColumn(10000), 10001);
  EXPECT_EQ(NodeOwnerColumn(1005), 1005);
}

namespace {

std::wstring FreshMeshDb(const std::string& name, const char* tmpl) {
  const std::string dir = meshtest::FreshFolder(name);
  std::filesystem::copy_file(BuildDir() + "/bin/qeljc/" + tmpl, dir + "/mesh.mdb");
  return ToWindowsPath(dir + "/mesh.mdb");
}

}  // namespace

TEST(MeshTables, RowsOfPolygonsNodesAndCounts) {
  const std::wstring path = FreshMeshDb("tables", "ZIZAZEDU02.mdb");
  {
    meshtest::OpenDb m(path);
    const int sizes[2] = {0, 3};
    const double x[4] = {0, 0.0005, 2000, 0}, y[4] = {0, 0, 0, 1000};
    WritePolygons(&m.db, 4, 1, sizes, x, y);
    MeshTableWriter w;
    w.SetDatabase(&m.db, 1);
    const int poly[3] = {0, 10000, -1}, owner[3] = {0, -1, 10000};
    const double nx[3] = {0, 1, 2}, ny[3] = {0, 3, 4}, nz[3] = {0, -1600, -1600};
    g_writeNodeElevation = 0;
    w.WriteNodes(2, poly, owner, nx, ny, nz);
    w.WriteCounts(2, 5, 6, 7, 8, 9, 10);
  }
  meshtest::OpenDb m(path);
  zorDAORecordset p(&m.db);
  p.Open(dbOpenDynaset, L"select * from JXW_FBJ_POLY0 order by ID");
  ASSERT_FALSE(p.IsEOF());
  EXPECT_EQ(p.GetFieldValue(L"iPoly").ToInt64(), 5);
  EXPECT_EQ(p.GetFieldValue(L"NBJS").ToInt64(), 3);
  EXPECT_EQ(p.GetFieldValue(L"LIBX").ToDouble(), 0.0);  // below 0.001 written as 0
  zorDAORecordset n(&m.db);
  n.Open(dbOpenDynaset, L"select * from Elem_Point order by ID");
  ASSERT_FALSE(n.IsEOF());
  EXPECT_EQ(n.GetFieldValue(L"nPoly").ToInt64(), 10000);
  EXPECT_EQ(n.GetFieldValue(L"nIn_Poly").ToInt64(), 0);
  EXPECT_EQ(n.GetFieldValue(L"pt0_z").ToDouble(), 0.0);  // elevation switch off: the template default
  n.MoveNext();
  EXPECT_EQ(n.GetFieldValue(L"nPoly").ToInt64(), -1);
  EXPECT_EQ(n.GetFieldValue(L"nIn_Poly").ToInt64(), 10001);
  zorDAORecordset c(&m.db);
  c.Open(dbOpenDynaset, L"select * from NUMS_ALL");
  ASSERT_FALSE(c.IsEOF());
  EXPECT_EQ(c.GetFieldValue(L"Nums_Elem_Point").ToInt64(), 2);
  EXPECT_EQ(c.GetFieldValue(L"NPOLY").ToInt64(), 7);
  EXPECT_EQ(c.GetFieldValue(L"Nums_GD_Sect").ToInt64(), 10);
}

namespace {

std::string Bytes(const std::wstring& path) {
  std::ifstream in(ToNativePath(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes a small pass through the writer on `threads` threads; the sections' table is gone, so that
// one table's rows fail. Returns the failures, the last failure text and the file.
struct Written {
  int failures = 0;
  std::wstring lastError;
  std::string bytes;
};
Written WriteOn(const char* threads) {
  const std::wstring path = FreshMeshDb(std::string("background-") + threads, "ZIZAZEDU02.mdb");
  const char* was = std::getenv("VEZA_THREADS");
  const std::optional<std::string> before = was ? std::optional<std::string>(was) : std::nullopt;
  ::setenv("VEZA_THREADS", threads, 1);
  Written out;
  {
    meshtest::OpenDb m(path);
    EXPECT_TRUE(m.db.Execute(L"drop table JXW_BZB"));
    g_writeNodeElevation = 1;
    constexpr int n = 300;  // several groups of rows a table
    std::vector<int> a(n + 1), b(n + 1), minus(n + 1, -1);
    std::vector<double> x(n + 1), y(n + 1);
    for (int i = 1; i <= n; ++i) {
      a[i] = i;
      b[i] = i % n + 1;
      x[i] = 500.0 * i;
      y[i] = 0.25 * i;
    }
    const int sizes[2] = {0, n};
    MeshTableWriter w;
    w.SetDatabase(&m.db, 1);
    w.StartBackground();
    w.WritePolygons(0, 1, sizes, x.data(), y.data());
    w.WriteSections(n, x.data(), y.data());  // refused: no such table
    for (int round = 0; round < 2; ++round) {
      w.WriteNodes(n, a.data(), b.data(), x.data(), y.data(), y.data());
      w.WriteEdges(n, a.data(), b.data(), a.data(), b.data(), minus.data(), a.data(), minus.data());
      w.WritePlates(n, a.data(), b.data(), a.data(), minus.data(), a.data(), b.data(), a.data(), b.data(), x.data(),
                    y.data(), x.data());
      for (int i = 1; i <= n; ++i) x[i] += 1.0;  // the values copied, not looked at later
    }
    w.WritePiles(n, a.data(), x.data(), y.data(), b.data(), y.data(), x.data());
    w.Finish();
    w.WriteCounts(2 * n, 2 * n, 2 * n, 1, 1, n, 0);
    g_writeNodeElevation = 0;
    m.db.Close();
    out.failures = m.db.FailureCount();
    out.lastError = m.db.GetLastErrorText();
  }
  if (before) ::setenv("VEZA_THREADS", before->c_str(), 1);
  else ::unsetenv("VEZA_THREADS");
  out.bytes = Bytes(path);
  return out;
}

}  // namespace

TEST(MeshTables, RowsStoredOnTheirOwnThreadAsInTurn) {
  const Written inTurn = WriteOn("1"), beside = WriteOn("4");
  EXPECT_EQ(inTurn.failures, 301);  // the insert, then each of its 300 rows
  EXPECT_EQ(beside.failures, inTurn.failures);
  EXPECT_EQ(beside.lastError, inTurn.lastError);
  EXPECT_NE(inTurn.lastError.find(L"JXW_BZB"), std::wstring::npos);
  EXPECT_TRUE(beside.bytes == inTurn.bytes);
  EXPECT_GT(inTurn.bytes.size(), 0u);
}

TEST(SolidLayers, LevelsWithinThreeMillimetresAreOne) {
  std::vector<double> list(1);
  int n = 0;
  for (double v : {-1600.0, -1000.0, -998.0, -994.0, -1300.0}) InsertLevel(list, n, v);
  ASSERT_EQ(n, 4);
  EXPECT_DOUBLE_EQ(list[1], -1600);
  EXPECT_DOUBLE_EQ(list[2], -1300);
  EXPECT_DOUBLE_EQ(list[3], -1000);
  EXPECT_DOUBLE_EQ(list[4], -994);
}

namespace {

// A unit square quad and a triangle beside it over one section.
void PlatesOnOneSection(MeshJob& job, double bottomMm, double thickness, double layer) {
  job.passNodeCount = 5;
  const double x[6] = {0, 0, 1000, 1000, 0, 2000}, y[6] = {0, 0, 0, 1000, 1000, 0};
  for (int i = 1; i <= 5; ++i) {
    job.passNodeX[i] = x[i];
    job.passNodeY[i] = y[i];
  }
  job.sectionCount = 1;
  job.sectionElevation[1] = bottomMm / 1000.0;
  job.sectionThickness[1] = thickness;
  job.layerHeight3D = layer;
  job.beamCount = 0;
}

}  // namespace

TEST(SolidLayers, SixHundredMillimetresAtThreeHundredGiveTwoLayers) {
  MeshJob& job = Job();
  PlatesOnOneSection(job, -1600, 600, 300);
  SolidLayers s;
  s.AddPlate(1, 1, 2, 3, 4, 1);
  s.AddPlate(2, 2, 5, 3, -1, 1);
  s.Build(job);
  ASSERT_EQ(s.Levels().size(), 3u);
  EXPECT_DOUBLE_EQ(s.Levels()[1], -1300);
  ASSERT_EQ(s.Solids().size(), 4u);  // two bricks, two wedges
  int wedges = 0;
  for (const auto& solid : s.Solids()) wedges += solid.bottom[3] == -1 && solid.top[3] == -1;
  EXPECT_EQ(wedges, 2);
  EXPECT_EQ(s.Nodes().size(), 15u);  // five plate nodes at three levels
}

TEST(SolidLayers, LayerCountRoundsTheGapOverTheLayerHeight) {
  const struct {
    double gap;
    size_t levels;
  } cases[] = {{450, 3}, {149, 2}, {600, 3}, {1000, 4}};
  for (const auto& c : cases) {
    MeshJob& job = Job();
    PlatesOnOneSection(job, -1000, c.gap, 300);
    SolidLayers s;
    s.AddPlate(1, 1, 2, 3, 4, 1);
    s.Build(job);
    EXPECT_EQ(s.Levels().size(), c.levels) << c.gap;
    EXPECT_EQ(s.Solids().size(), c.levels - 1) << c.gap;
  }
}

}  // namespace mesh_tables_test
