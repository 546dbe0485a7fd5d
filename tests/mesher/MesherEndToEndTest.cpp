// NewGrid on copies of the example projects with fresh mesh templates.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "MesherTestSupport.h"
#include "NewGrid.h"
#include "dao/zorDAORecordset.h"

namespace mesher_end_to_end_test {

namespace {

struct Mesh {
  std::vector<double> x, y;
  struct Plate {
    int n[4];
    int section, owner;
  };
  std::vector<Plate> plates;
  struct Edge {
    int a, b, grid;
  };
  std::vector<Edge> edges;
  std::map<std::wstring, long> counts;  // NUMS_ALL
  std::vector<std::pair<double, double>> sections;  // thickness mm, bottom m
};

long Rows(zorDAODatabase& db, const wchar_t* table) {
  zorDAORecordset rs(&db);
  CString sql;
  sql.Format(L"select count(*) as n from %s", table);
  rs.Open(dbOpenDynaset, sql);
  return rs.IsEOF() ? -1 : static_cast<long>(rs.GetFieldValue(L"n").ToInt64());
}

Mesh ReadMesh(const std::wstring& path, bool raftColumns) {
  Mesh m;
  meshtest::OpenDb d(path);
  zorDAORecordset p(&d.db);
  p.Open(dbOpenDynaset, L"select * from Elem_Point order by ID");
  for (; !p.IsEOF(); p.MoveNext()) {
    m.x.push_back(p.GetFieldValue(L"pt0_x").ToDouble());
    m.y.push_back(p.GetFieldValue(L"pt0_y").ToDouble());
  }
  zorDAORecordset e(&d.db);
  e.Open(dbOpenDynaset, L"select * from Elem_Data order by ID");
  for (; !e.IsEOF(); e.MoveNext()) {
    Mesh::Plate pl{};
    const wchar_t* names[4] = {L"nPoint_0", L"nPoint_1", L"nPoint_2", L"nPoint_3"};
    for (int k = 0; k < 4; ++k) pl.n[k] = static_cast<int>(e.GetFieldValue(names[k]).ToInt64());
    pl.section = static_cast<int>(e.GetFieldValue(L"nSection").ToInt64());
    pl.owner = static_cast<int>(e.GetFieldValue(raftColumns ? L"nRaft_CT_DJ" : L"nCT_DJ").ToInt64());
    m.plates.push_back(pl);
  }
  zorDAORecordset b(&d.db);
  b.Open(dbOpenDynaset, L"select * from Elem_Brim order by ID");
  for (; !b.IsEOF(); b.MoveNext())
    m.edges.push_back({static_cast<int>(b.GetFieldValue(L"nbg").ToInt64()),
                       static_cast<int>(b.GetFieldValue(L"ned").ToInt64()),
                       static_cast<int>(b.GetFieldValue(L"nGrid").ToInt64())});
  zorDAORecordset s(&d.db);
  s.Open(dbOpenDynaset, L"select * from JXW_BZB order by ID");
  for (; !s.IsEOF(); s.MoveNext())
    m.sections.push_back({s.GetFieldValue(L"TTB").ToDouble(), s.GetFieldValue(L"BGB").ToDouble()});
  zorDAORecordset c(&d.db);
  c.Open(dbOpenDynaset, L"select * from NUMS_ALL");
  if (!c.IsEOF())
    for (const wchar_t* k : {L"Nums_Elem_Point", L"Nums_Elem_Brim", L"Nums_Elem_Data", L"NPOLY"})
      m.counts[k] = static_cast<long>(c.GetFieldValue(k).ToInt64());
  m.counts[L"rows Elem_Point"] = Rows(d.db, L"Elem_Point");
  m.counts[L"rows Elem_Data"] = Rows(d.db, L"Elem_Data");
  m.counts[L"rows Elem_Brim"] = Rows(d.db, L"Elem_Brim");
  return m;
}

double SignedArea(const Mesh& m, const Mesh::Plate& p) {
  const int n = p.n[3] == -1 ? 3 : 4;
  double s = 0;
  for (int i = 0; i < n; ++i) {
    const int a = p.n[i], b = p.n[(i + 1) % n];
    s += m.x[a] * m.y[b] - m.x[b] * m.y[a];
  }
  return s / 2;
}

// Copies a built example into a fresh folder (model in the result folder, fresh templates) and meshes it.
// The example meshed in a fresh folder; sql, when given, is run on its model database first.
// NewGrid's result and error go to *outcome when given.
std::string MeshExample(const char* example, int meshSize, int writeNodeElevation = 0, const char* tag = "",
                        const wchar_t* sql = nullptr, std::pair<int, CString>* outcome = nullptr) {
  const std::string dir = meshtest::FreshFolder(std::string(example) + std::to_string(meshSize) + tag);
  const std::string result = dir + "/result";
  std::filesystem::create_directories(result);
  const std::string bin = BuildDir();
  std::filesystem::copy_file(bin + "/examples/" + example + "/Dravo_0.MDB", result + "/Dravo_0.MDB");
  std::filesystem::copy_file(bin + "/bin/qeljc/ZIZAZEDU02.mdb", result + "/Dravo_1.MDB");
  std::filesystem::copy_file(bin + "/bin/qeljc/ZIZAZEDU04.mdb", result + "/Dravo_2.MDB");
  if (sql != nullptr) {
    meshtest::OpenDb m(ToWindowsPath(result + "/Dravo_0.MDB"));
    EXPECT_TRUE(m.db.Execute(sql)) << m.db.GetLastErrorText();
  }
  auto w = [&](const char* n) { return CString(ToWindowsPath(result + "/" + n).c_str()); };
  CString error;
  const int ok = NewGrid(meshSize, w("Dravo_0.MDB"), w("Dravo_1.MDB"), w("Dravo_2.MDB"), writeNodeElevation, 0, &error);
  if (outcome != nullptr) *outcome = {ok, error};
  return result;
}

}  // namespace

class RaftExampleMesh : public ::testing::TestWithParam<int> {};

TEST_P(RaftExampleMesh, ConformingCounterClockwisePlatesCoverTheRaft) {
  const std::string result = MeshExample("raft", GetParam());
  const Mesh m = ReadMesh(ToWindowsPath(result + "/Dravo_1.MDB"), true);
  EXPECT_EQ(m.counts.at(L"Nums_Elem_Point"), m.counts.at(L"rows Elem_Point"));
  EXPECT_EQ(m.counts.at(L"Nums_Elem_Data"), m.counts.at(L"rows Elem_Data"));
  EXPECT_EQ(m.counts.at(L"Nums_Elem_Brim"), m.counts.at(L"rows Elem_Brim"));  // no beam lines outside
  EXPECT_EQ(m.counts.at(L"NPOLY"), 1);
  ASSERT_FALSE(m.plates.empty());

  // 14 m × 14 m raft: 196 m², outline 56 m.
  double area = 0;
  int clockwise = 0;
  std::map<std::pair<int, int>, int> sides;
  for (const auto& p : m.plates) {
    const double a = SignedArea(m, p);
    area += a;
    clockwise += a <= 0;
    const int n = p.n[3] == -1 ? 3 : 4;
    for (int i = 0; i < n; ++i) ++sides[std::minmax(p.n[i], p.n[(i + 1) % n])];
  }
  EXPECT_NEAR(area, 196e6, 196e6 * 1e-6);
  EXPECT_EQ(clockwise, 0);
  double boundary = 0;
  int shared = 0;
  for (const auto& [s, c] : sides) {
    if (c > 2) ++shared;
    if (c == 1) boundary += std::hypot(m.x[s.second] - m.x[s.first], m.y[s.second] - m.y[s.first]);
  }
  EXPECT_EQ(shared, 0);
  EXPECT_NEAR(boundary, 56000.0, 1.0);

  // Edge elements of the wall grid lines lie on y = 0.
  for (const auto& e : m.edges) {
    if (e.grid != 0 && e.grid != 1) continue;
    EXPECT_NEAR(m.y[e.a], 0, 1);
    EXPECT_NEAR(m.y[e.b], 0, 1);
  }
  // One section, 600 mm at -1.6 m, on every plate.
  ASSERT_EQ(m.sections.size(), 1u);
  EXPECT_NEAR(m.sections[0].first, 600, 1e-3);
  EXPECT_NEAR(m.sections[0].second, -1.6, 1e-6);
  for (const auto& p : m.plates) EXPECT_EQ(p.section, 0);
}

INSTANTIATE_TEST_SUITE_P(MeshSizes, RaftExampleMesh, ::testing::Values(2000, 1000));

// The wall joint (6000, 0) carries no column and the column (12000, 6000) lies on a straight face
// side: both stay nodes, and the wall edges end at the joint.
TEST(RaftExampleMesh, GridNodesAreMeshNodesAndWallEdgesAddUpTo12m) {
  for (int size : {2000, 1000}) {
    SCOPED_TRACE(size);
    const std::string result = MeshExample("raft", size, 0, size == 2000 ? "g2" : "g1");
    const Mesh m = ReadMesh(ToWindowsPath(result + "/Dravo_1.MDB"), true);
    // The nine grid nodes are mesh nodes.
    for (double gx : {0.0, 6000.0, 12000.0})
      for (double gy : {0.0, 6000.0, 12000.0}) {
        bool found = false;
        for (size_t i = 0; i < m.x.size() && !found; ++i) found = std::fabs(m.x[i] - gx) < 1 && std::fabs(m.y[i] - gy) < 1;
        EXPECT_TRUE(found) << gx << ", " << gy;
      }
    // Edge elements of the two wall grid lines add up to 12 m.
    double wallLength = 0;
    for (const auto& e : m.edges) {
      if (e.grid != 0 && e.grid != 1) continue;
      wallLength += std::hypot(m.x[e.b] - m.x[e.a], m.y[e.b] - m.y[e.a]);
    }
    EXPECT_NEAR(wallLength, 12000.0, 1.0);
  }
}

TEST(WaterproofExampleMesh, SecondPassMeshesTheSlabIntoTheSlabDatabase) {
  const std::string result = MeshExample("waterproof", 1000);
  const Mesh m = ReadMesh(ToWindowsPath(result + "/Dravo_2.MDB"), false);
  ASSERT_FALSE(m.plates.empty());
  EXPECT_EQ(m.counts.at(L"Nums_Elem_Data"), m.counts.at(L"rows Elem_Data"));
  int clockwise = 0;
  for (const auto& p : m.plates) clockwise += SignedArea(m, p) <= 0;
  EXPECT_EQ(clockwise, 0);
}

// Every cap of the "caps" example keeps its piles, the circular cap (no outline points, only its diameter)
// included: two, three, four, four and four piles under the cap codes 10000 to 10004.
TEST(CapsExampleMesh, EveryCapOwnsItsPilesTheCircularOneIncluded) {
  const std::string result = MeshExample("caps", 1000);
  meshtest::OpenDb d(ToWindowsPath(result + "/Dravo_1.MDB"));
  const int expected[5] = {2, 3, 4, 4, 4};
  for (int i = 0; i < 5; ++i) {
    zorDAORecordset rs(&d.db);
    CString sql;
    sql.Format(L"select count(*) as n from Pile_All where nRaft_CT = %d", 10000 + i);
    rs.Open(dbOpenDynaset, sql);
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetFieldValue(L"n").ToInt64(), expected[i]) << 10000 + i;
  }
}

// The slab pass meshes the union of the slab with the footings and caps, and those on the slab edge
// overhang it: the 14 m slab ends 1 m beyond the outer grid lines, the 2.4 m footings (corners) and
// caps (edge midpoints) reach 1.2 m. Each corner footing adds 2.4² - 2.2² = 0.92 m², each edge cap
// 2.4 × 0.2 = 0.48 m²: 196 + 4 × 0.92 + 4 × 0.48 = 201.6 m², above the slab's own 196 m².
TEST(WaterproofExampleMesh, SecondPassMeshesTheSlabWithItsOverhangingFootingsAndCaps) {
  const std::string result = MeshExample("waterproof", 1000);
  const Mesh m = ReadMesh(ToWindowsPath(result + "/Dravo_2.MDB"), false);
  ASSERT_FALSE(m.plates.empty());
  double area = 0;
  for (const auto& p : m.plates) area += std::fabs(SignedArea(m, p));
  EXPECT_NEAR(area / 1e6, 201.6, 201.6 * 1e-6);
}

TEST(RaftExampleMesh, SlabDatabaseStaysAsCopiedWithoutAWaterproofSlab) {
  const std::string result = MeshExample("raft", 2000);
  const std::string copy = BuildDir() + "/bin/qeljc/ZIZAZEDU04.mdb";
  EXPECT_EQ(std::filesystem::file_size(result + "/Dravo_2.MDB"), std::filesystem::file_size(copy));
  std::ifstream a(result + "/Dravo_2.MDB", std::ios::binary), b(copy, std::ios::binary);
  EXPECT_TRUE(std::equal(std::istreambuf_iterator<char>(a), {}, std::istreambuf_iterator<char>(b)));
}

TEST(RaftExampleMesh, TwoCallsWriteTheSameMeshAndElevationsOnlyWhenAsked) {
  const Mesh first = ReadMesh(ToWindowsPath(MeshExample("raft", 2000, 0, "a") + "/Dravo_1.MDB"), true);
  // The same raft over a column bottom at -1600 mm.
  const std::string again = MeshExample("raft", 2000, 1, "b", L"update RaftSlab set baseZ = -1600");
  const Mesh second = ReadMesh(ToWindowsPath(again + "/Dravo_1.MDB"), true);
  EXPECT_EQ(first.x, second.x);
  EXPECT_EQ(first.y, second.y);
  ASSERT_EQ(first.plates.size(), second.plates.size());
  for (size_t k = 0; k < first.plates.size(); ++k)
    for (int i = 0; i < 4; ++i) EXPECT_EQ(first.plates[k].n[i], second.plates[k].n[i]);
  // The raft's level (mm) is the one level: every node carries it when elevations are asked for.
  meshtest::OpenDb d(ToWindowsPath(again + "/Dravo_1.MDB"));
  zorDAORecordset p(&d.db);
  p.Open(dbOpenDynaset, L"select * from Elem_Point order by ID");
  int rows = 0;
  for (; !p.IsEOF(); p.MoveNext(), ++rows) EXPECT_NEAR(p.GetFieldValue(L"pt0_z").ToDouble(), -1600.0, 1e-6);
  EXPECT_EQ(rows, static_cast<int>(second.x.size()));
}

TEST(RaftExampleMesh, WithoutBaseLevelsNoNodeElevationIsWritten) {
  const std::string dir = meshtest::FreshFolder("nobase");
  const std::string result = dir + "/result";
  std::filesystem::create_directories(result);
  const std::string bin = BuildDir();
  std::filesystem::copy_file(bin + "/examples/raft/Dravo_0.MDB", result + "/Dravo_0.MDB");
  std::filesystem::copy_file(bin + "/bin/qeljc/ZIZAZEDU02.mdb", result + "/Dravo_1.MDB");
  std::filesystem::copy_file(bin + "/bin/qeljc/ZIZAZEDU04.mdb", result + "/Dravo_2.MDB");
  {
    meshtest::OpenDb m(ToWindowsPath(result + "/Dravo_0.MDB"));
    ASSERT_TRUE(m.db.Execute(L"ALTER TABLE RaftSlab DROP COLUMN baseZ")) << m.db.GetLastErrorText();
    ASSERT_EQ(m.db.CheckField(L"RaftSlab", L"baseZ"), 2);
  }
  auto w = [&](const char* n) { return CString(ToWindowsPath(result + "/" + n).c_str()); };
  NewGrid(2000, w("Dravo_0.MDB"), w("Dravo_1.MDB"), w("Dravo_2.MDB"), 1, 0);
  meshtest::OpenDb d(ToWindowsPath(result + "/Dravo_1.MDB"));
  zorDAORecordset p(&d.db);
  p.Open(dbOpenDynaset, L"select * from Elem_Point order by ID");
  ASSERT_FALSE(p.IsEOF());
  for (; !p.IsEOF(); p.MoveNext()) EXPECT_EQ(p.GetFieldValue(L"pt0_z").ToDouble(), 0.0);
}

TEST(RaftExampleMesh, SolidLayersOfThreeHundredMillimetresDoubleThePlates) {
  const std::string dir = meshtest::FreshFolder("solid3d");
  const std::string result = dir + "/result";
  std::filesystem::create_directories(result);
  const std::string bin = BuildDir();
  std::filesystem::copy_file(bin + "/examples/raft/Dravo_0.MDB", result + "/Dravo_0.MDB");
  std::filesystem::copy_file(bin + "/bin/qeljc/ZIZAZEDU02.mdb", result + "/Dravo_1.MDB");
  std::filesystem::copy_file(bin + "/bin/qeljc/ZIZAZEDU04.mdb", result + "/Dravo_2.MDB");
  {
    meshtest::OpenDb m(ToWindowsPath(result + "/Dravo_0.MDB"));
    ASSERT_TRUE(m.db.Execute(L"update CalPara set strValue = '1' where strName = 'nGrid3D'"));
    ASSERT_TRUE(m.db.Execute(L"update CalPara set strValue = '0.3' where strName = 'dGridH3D'"));
  }
  auto w = [&](const char* n) { return CString(ToWindowsPath(result + "/" + n).c_str()); };
  NewGrid(2000, w("Dravo_0.MDB"), w("Dravo_1.MDB"), w("Dravo_2.MDB"), 0, 0);
  meshtest::OpenDb d(ToWindowsPath(result + "/Dravo_1.MDB"));
  const long plates = Rows(d.db, L"Elem_Data"), nodes = Rows(d.db, L"Elem_Point");
  ASSERT_GT(plates, 0);
  // 600 mm section at 300 mm layers: two solids per plate, nodes at three levels.
  EXPECT_EQ(Rows(d.db, L"Elem_Data_3D"), 2 * plates);
  EXPECT_EQ(Rows(d.db, L"Elem_Point_3D"), 3 * nodes);
}

// A column dropped from a model table refuses the mesh with the table and the column, and no plate
// is written (the reader would have put every node at x = 0).
TEST(RaftExampleMesh, TableWithoutAColumnIsRefusedByName) {
  const struct {
    const wchar_t* table;
    const wchar_t* column;
  } cases[] = {{L"node", L"X"}, {L"RaftSlab", L"BotElevat"}, {L"RaftCornerPoint", L"ptx"}, {L"app_column", L"nj"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::wstring(c.table) + L"." + c.column);
    const std::wstring sql = std::wstring(L"ALTER TABLE ") + c.table + L" DROP COLUMN " + c.column;
    std::pair<int, CString> outcome;
    const std::string result = MeshExample("raft", 2000, 0, "dropped", sql.c_str(), &outcome);
    EXPECT_EQ(outcome.first, 0);
    EXPECT_EQ(std::wstring(outcome.second.GetString()),
              std::wstring(L"模型数据库表\"") + c.table + L"\"缺少列\"" + c.column + L"\"，未读取");
    meshtest::OpenDb d(ToWindowsPath(result + "/Dravo_1.MDB"));
    EXPECT_EQ(Rows(d.db, L"Elem_Data"), 0);
  }
}

// A coordinate no model holds (infinite, or far beyond any building) refuses the mesh naming its row
// and column; no plate is written.
TEST(RaftExampleMesh, ACoordinateNoModelHoldsIsRefusedByRowAndColumn) {
  for (const char* value : {"2e308", "-1e300", "1e13"}) {
    SCOPED_TRACE(value);
    const std::string sql = std::string("UPDATE RaftCornerPoint SET ptx = ") + value + " WHERE ID = 1";
    std::pair<int, CString> outcome;
    const std::string result = MeshExample("raft", 2000, 0, "far", std::wstring(sql.begin(), sql.end()).c_str(), &outcome);
    EXPECT_EQ(outcome.first, 0);
    EXPECT_EQ(std::wstring(outcome.second.GetString()), L"模型数据库表\"RaftCornerPoint\"ID为1的行的列\"ptx\"不是有效数值，未读取");
    meshtest::OpenDb d(ToWindowsPath(result + "/Dravo_1.MDB"));
    EXPECT_EQ(Rows(d.db, L"Elem_Data"), 0);
  }
}

}  // namespace mesher_end_to_end_test
