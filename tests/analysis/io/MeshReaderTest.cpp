// Mesh tables of the mesh database read into the model: small databases written by the fixture
// builder, changed with SQL where a case needs it. Expected values come from the rows written.
#include "ExampleDirs.h"
#include "tests/PrivateTemp.h"
#include <gtest/gtest.h>

#include <cstring>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dao/zorDAODatabase.h"
#include "examples/ModelDbBuilder.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaPoint3D.h"
#include "fea/CFeaSolid.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "ScriptOf.h"
#include "io/CBaseReader.h"
#include "model/CCalPara.h"
#include "io/DbRows.h"
#include "members/diliang/CDiliang.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CColumnPierDef.h"
#include "model/CSpatialIndex.h"
#include "model/CZivPoly.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

namespace {

std::wstring Qeljc() { return ToWindowsPath(BuildDir() + "/bin/qeljc"); }

class MeshReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    m_dir = veza_test::PrivateTemp() / ("mesh-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    m_path = ToWindowsPath((m_dir / "Dravo_1.MDB").string());
  }
  void TearDown() override {
    DeleteMainModel();
    g_pCurModel = nullptr;
    std::error_code ec;
    fs::remove_all(m_dir, ec);
  }
  CBaseModel& M() { return *g_pMainModel; }

  // A 3 × 2 node grid at 1000 mm: quads 0-1-4-3 and 1-2-5-4, then the triangle 0-1-3 on its own
  // rows; the edges along the bottom row; one section 400 mm at -1.5 m.
  void BuildMesh(std::initializer_list<const wchar_t*> sql = {}) {
    fixtures::MeshDbBuilder b;
    ASSERT_TRUE(b.Create(Qeljc() + L"\\ZIZAZEDU02.mdb", m_path));
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 3; ++i) b.AddNode(i * 1000.0, j * 1000.0, 0, 0);
    b.AddSection(400.0, -1.5);
    b.AddEdge(0, 1, 0, 7, 0);
    b.AddEdge(1, 2, 0, 7, 0);
    b.AddPlate(0, 1, 4, 3, 0, 0, 0);
    b.AddPlate(1, 2, 5, 4, 0, 0, 0);
    b.AddPlate(0, 1, 3, -1, 0, 0, 0);
    ASSERT_TRUE(b.Finish());
    zorDAODatabase db;
    ASSERT_TRUE(db.Open(m_path.c_str(), L"", L""));
    for (const wchar_t* s : sql) EXPECT_TRUE(db.Execute(s)) << db.GetLastErrorText();
    db.Close();
  }
  // Reads the mesh tables; returns what the reader printed. The rows name regions 0-4 and foundation
  // beams 0-3: the model holds them, as the region table and the model database give them.
  std::string Read() {
    while (M().m_aZivPoly.GetSize() < 5) M().m_aZivPoly.Add(new CZivPoly());
    while (M().m_aDiliang.GetSize() < 4) M().m_aDiliang.Add(new CDiliang());
    zorDAODatabase db;
    EXPECT_TRUE(db.Open(m_path.c_str(), L"", L""));
    CBaseReader r;
    dbrows::ResetFailedQueries();
    ::testing::internal::CaptureStdout();
    r.ReadMesh(db);
    db.Close();
    return ::testing::internal::GetCapturedStdout();
  }

  // The mesh read on one thread and on four, each on a new model after prepare() wrote the database
  // and sql changed it; after() checks each model read.
  struct TwoReads {
    std::string out[2], model[2];
    int failures[2] = {0, 0};
  };
  TwoReads ReadOnOneAndOnFour(const std::function<void()>& prepare, const std::vector<const wchar_t*>& sql,
                              const std::function<void()>& after = {});

  fs::path m_dir;
  std::wstring m_path;
};

TEST_F(MeshReaderTest, NodesPlatesAndSections) {
  BuildMesh({L"update Elem_Data set fLoad_Dead = 3.5, fLoad_Live = 2, fPadd = 1.25, nPoly = 4, nIn_Poly = 6, "
             L"nRaft_CT_DJ = 10002 where ID = 2",
             L"update Elem_Point set pt0_z = 250 where ID = 6"});
  Read();
  ASSERT_EQ(M().m_aFeaPoint.GetSize(), 6);
  ASSERT_EQ(M().m_aFeaPlate.GetSize(), 3);
  EXPECT_EQ(M().m_aFeaPoint[5]->m_nIndex, 5);
  EXPECT_DOUBLE_EQ(M().m_aFeaPoint[5]->m_pos.z, 250.0);
  const CFeaPlate& q = *M().m_aFeaPlate[1];
  EXPECT_EQ(q.m_aNode.GetSize(), 4);
  EXPECT_DOUBLE_EQ(q.m_dArea, 1.0e6);
  EXPECT_DOUBLE_EQ(q.m_pt.x, 1500.0);
  EXPECT_DOUBLE_EQ(q.m_pt.y, 500.0);
  EXPECT_DOUBLE_EQ(q.m_dThick, 400.0);
  EXPECT_DOUBLE_EQ(q.m_dBotElev, -1.5);
  EXPECT_DOUBLE_EQ(q.m_dDead, 3.5);
  EXPECT_DOUBLE_EQ(q.m_dLive, 2.0);
  EXPECT_DOUBLE_EQ(q.m_dPadd, 1.25);
  EXPECT_EQ(q.m_nRegion, 4);
  EXPECT_EQ(q.m_nInRegion, 6);
  EXPECT_EQ(q.m_nOwner, 10002);
  // "nPoint_3" -1: a triangle of the first three nodes; area 0.5 m², centroid at the thirds.
  const CFeaPlate& t = *M().m_aFeaPlate[2];
  ASSERT_EQ(t.m_aNode.GetSize(), 3);
  EXPECT_EQ(t.m_poly.NumVerts(), 3);
  EXPECT_DOUBLE_EQ(t.m_dArea, 0.5e6);
  EXPECT_NEAR(t.m_pt.x, 1000.0 / 3.0, 1e-9);
  EXPECT_NEAR(t.m_pt.y, 1000.0 / 3.0, 1e-9);
  // Nodes and plates are filed in the model's index once.
  const CSpatialIndex& index = *M().m_pSpatialIndex;
  EXPECT_EQ(index.GetCount(CSpatialIndex::kFeaNodes), 6);
  EXPECT_EQ(index.GetCount(CSpatialIndex::kPlates), 3);
  M().IndexPlates();
  EXPECT_EQ(index.GetCount(CSpatialIndex::kPlates), 3);
}

TEST_F(MeshReaderTest, SectionOutsideTheListLeavesTheDefaultThickness) {
  BuildMesh({L"update Elem_Data set nSection = 5 where ID = 1"});
  Read();
  EXPECT_DOUBLE_EQ(M().m_aFeaPlate[0]->m_dThick, 0.0);
  EXPECT_DOUBLE_EQ(M().m_aFeaPlate[1]->m_dThick, 400.0);
}

TEST_F(MeshReaderTest, BeamsOnlyOnEdgesWithAFoundationBeam) {
  // Edge 2 (nodes 1-2) carries beam 3 in a post-cast strip; a third edge 3-4 carries beam 0.
  BuildMesh({L"update Elem_Brim set nfBeam = 3, nHouJiaoDai = 1 where ID = 2",
             L"insert into Elem_Brim (nbg, ned, nPoly, nfBeam, nGrid, nIn_Poly, nHouJiaoDai) "
             L"values (3, 4, 0, 0, 9, 0, 0)"});
  Read();
  ASSERT_EQ(M().m_aFeaBrim.GetSize(), 3);
  ASSERT_EQ(M().m_aFeaBeam.GetSize(), 2);
  EXPECT_EQ(M().m_aFeaBrim[0]->m_nBeam, -1);
  EXPECT_EQ(M().m_aFeaBrim[1]->m_nBeam, 0);
  EXPECT_EQ(M().m_aFeaBrim[2]->m_nBeam, 1);
  EXPECT_EQ(M().m_aFeaBrim[0]->m_nGridLine, 7);
  const CFeaBeam& b0 = *M().m_aFeaBeam[0];
  EXPECT_EQ(b0.m_bHjd, 1);
  EXPECT_EQ(b0.m_nDiliang, 3);
  EXPECT_EQ(b0.m_aNode[0], 1);
  EXPECT_EQ(b0.m_aNode[1], 2);
  EXPECT_DOUBLE_EQ(b0.m_dLength, 1000.0);
  EXPECT_DOUBLE_EQ(b0.m_pt.x, 1500.0);
  const CFeaBeam& b1 = *M().m_aFeaBeam[1];
  EXPECT_EQ(b1.m_bHjd, 0);
  EXPECT_EQ(b1.m_nGrid, 9);
}

TEST_F(MeshReaderTest, NodeFlagBitZeroStaysOnlyOnPostCastStripNodes) {
  // Plate 2 (nodes 1-2-5-4) in a post-cast strip: nodes 2 and 5 belong to it alone; node 6 of an
  // extra row belongs to nothing. The others are shared with ordinary plates.
  BuildMesh({L"update Elem_Data set nHouJiaoDai = 1 where ID = 2",
             L"insert into Elem_Point (nPoly, nIn_Poly, pt0_x, pt0_y) values (0, 0, 5000, 5000)"});
  Read();
  const bool expected[7] = {false, false, true, false, false, true, true};
  for (int n = 0; n < 7; ++n) EXPECT_EQ((M().m_aFeaPoint[n]->m_nFlags & 1) != 0, expected[n]) << n;
}

TEST_F(MeshReaderTest, RowNamingAMissingNodeIsReportedAndSkipped) {
  BuildMesh({L"update Elem_Data set nPoint_2 = 99 where ID = 1", L"update Elem_Brim set ned = -4 where ID = 2"});
  const std::string out = Read();
  EXPECT_NE(out.find("Elem_Data"), std::string::npos) << out;
  EXPECT_NE(out.find("99"), std::string::npos) << out;
  EXPECT_NE(out.find("Elem_Brim"), std::string::npos) << out;
  ASSERT_EQ(M().m_aFeaPlate.GetSize(), 2);
  EXPECT_EQ(M().m_aFeaPlate[0]->m_aNode[0], 1);  // the second row, renumbered
  EXPECT_EQ(M().m_aFeaPlate[0]->m_nIndex, 0);
  EXPECT_EQ(M().m_aFeaBrim.GetSize(), 1);
}

// One statement each on the mesh database: an index outside its table (the model holds 5 regions
// and 4 foundation beams), a missing column, a deleted row. Each is named and refuses the read; an
// edge of zero length is only reported.
TEST_F(MeshReaderTest, BadIndexMissingColumnOrDeletedRowRefusesTheRead) {
  const struct {
    const wchar_t* sql;
    const char* message;
    bool refused;
    bool english = false;
  } cases[] = {
      {L"alter table Elem_Point drop column pt0_x", "mesh database table \"Elem_Point\" lacks column \"pt0_x\": not read",
       true, true},
      {L"delete from Elem_Point where ID = 3",
       "mesh database table \"Elem_Point\": the row of ID 2 is followed by that of ID 4 (rows between were deleted): "
       "not read",
       true, true},
      {L"delete from Elem_Brim where ID = 1",
       "mesh database table \"Elem_Brim\": its first row has ID 2 (1 expected: rows before it were deleted): not read",
       true, true},
      {L"update Elem_Point set nPoly = 999999 where ID = 2",
       "mesh database table \"Elem_Point\", row 2: \"nPoly\" = 999999 is beyond its table (5 items): not read", true, true},
      {L"update Elem_Point set nPoly = 999999 where ID = 2", "网格数据库表\"Elem_Point\"第2行的\"nPoly\"=999999超出其表的范围（5项），未读取", true},
      {L"update Elem_Brim set nPoly = 2147483647 where ID = 1", "网格数据库表\"Elem_Brim\"第1行的\"nPoly\"=2147483647超出其表的范围（5项），未读取", true},
      {L"update Elem_Brim set nfBeam = 4 where ID = 2", "网格数据库表\"Elem_Brim\"第2行的\"nfBeam\"=4超出其表的范围（4项），未读取", true},
      {L"update Elem_Data set nPoly = 5 where ID = 3", "网格数据库表\"Elem_Data\"第3行的\"nPoly\"=5超出其表的范围（5项），未读取", true},
      {L"alter table Elem_Brim drop column nfBeam", "网格数据库表\"Elem_Brim\"缺少列\"nfBeam\"，未读取", true},
      {L"alter table Elem_Point drop column pt0_x", "网格数据库表\"Elem_Point\"缺少列\"pt0_x\"，未读取", true},
      {L"delete from Elem_Point where ID = 3", "网格数据库表\"Elem_Point\"ID为2的行之后是ID为4的行（其间的行已删除），未读取", true},
      {L"delete from Elem_Brim where ID = 1", "网格数据库表\"Elem_Brim\"的第一行ID为2（应为1，之前的行已删除），未读取", true},
      {L"update Elem_Brim set ned = 0 where ID = 1", "网格数据库表\"Elem_Brim\"第1行的边长度为0（节点0至0）", false},
  };
  struct Chinese {
    ~Chinese() { VezaSetLanguageCode(0); }
  } chinese;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    VezaSetLanguageCode(c.english ? 1 : 0);
    DeleteMainModel();
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    BuildMesh({c.sql});
    const std::string out = Read();
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
    EXPECT_EQ(dbrows::FailedQueries() > 0, c.refused);
  }
  // The plates of a read that was not refused are all there.
  EXPECT_EQ(M().m_aFeaPlate.GetSize(), 3);
}

// What a read leaves in the model, for comparing two reads.
std::string ModelText(const CBaseModel& m) {
  std::string s;
  for (const CFeaPoint* p : m.m_aFeaPoint)
    s += "n" + std::to_string(p->m_nIndex) + ":" + std::to_string(p->m_pos.x) + "," + std::to_string(p->m_pos.y) + "," +
         std::to_string(p->m_nRegion) + "," + std::to_string(p->m_nFlags) + ";";
  for (const CFeaBrim* e : m.m_aFeaBrim)
    s += "e" + std::to_string(e->m_nBgNode) + "-" + std::to_string(e->m_nEdNode) + "," + std::to_string(e->m_nBeam) + ";";
  for (const CFeaPlate* p : m.m_aFeaPlate) {
    s += "p" + std::to_string(p->m_nIndex) + ":";
    for (INT_PTR k = 0; k < p->m_aNode.GetSize(); ++k) s += std::to_string(p->m_aNode[k]) + ",";
    s += std::to_string(p->m_nRegion) + "," + std::to_string(p->m_dDead) + "," + std::to_string(p->m_dThick) + ";";
  }
  return s;
}

MeshReaderTest::TwoReads MeshReaderTest::ReadOnOneAndOnFour(const std::function<void()>& prepare,
                                                            const std::vector<const wchar_t*>& sql,
                                                            const std::function<void()>& after) {
  const char* old = std::getenv("VEZA_THREADS");
  const std::string kept = old != nullptr ? old : "";
  TwoReads r;
  for (int run = 0; run < 2; ++run) {
    ::setenv("VEZA_THREADS", run == 0 ? "1" : "4", 1);
    DeleteMainModel();
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    prepare();
    zorDAODatabase db;
    EXPECT_TRUE(db.Open(m_path.c_str(), L"", L""));
    for (const wchar_t* q : sql) EXPECT_TRUE(db.Execute(q)) << db.GetLastErrorText();
    db.Close();
    r.out[run] = Read();
    r.model[run] = ModelText(M());
    r.failures[run] = dbrows::FailedQueries();
    if (after) after();
  }
  if (old != nullptr) ::setenv("VEZA_THREADS", kept.c_str(), 1);
  else ::unsetenv("VEZA_THREADS");
  return r;
}

// The edge and plate tables are fetched on their own connections while the nodes are read when
// there are threads to spare: every faulty row reads and is reported as on one thread, and of two bad
// cells of a column the first row's is the one reported.
TEST_F(MeshReaderTest, FaultyRowsReadAlikeOnOneThreadAndOnSeveral) {
  const struct {
    std::vector<const wchar_t*> sql;
    const char* message;  // printed on both
    const char* absent;   // printed on neither
  } cases[] = {
      {{L"update Elem_Data set fLoad_Dead = 'x' where ID = 2", L"update Elem_Data set fLoad_Dead = 'y' where ID = 3"},
       "模型数据库表\"Elem_Data\"ID为2的行的列\"fLoad_Dead\"不是有效数值，按0读取",
       "ID为3的行的列\"fLoad_Dead\""},
      {{L"update Elem_Data set nPoint_1 = 1.5 where ID = 3"},
       "模型数据库表\"Elem_Data\"ID为3的行的列\"nPoint_1\"不是有效数值，按无此引用处理", nullptr},
      {{L"update Elem_Brim set nGrid = null where ID = 2"}, "模型数据库表\"Elem_Brim\"ID为2的行的列\"nGrid\"为空，按0读取",
       nullptr},
      {{L"update Elem_Data set nSection = 3000000000 where ID = 1"},
       "模型数据库表\"Elem_Data\"ID为1的行的列\"nSection\"超出整数范围，按0读取", nullptr},
      {{L"update Elem_Data set nPoint_2 = 99 where ID = 1"}, "网格数据库表\"Elem_Data\"第1行的\"nPoint_2\"=99不是已有节点，跳过该行",
       nullptr},
      {{L"create table Copy as select * from Elem_Brim", L"insert into Copy select * from Elem_Brim where ID = 1",
        L"drop table Elem_Brim", L"alter table Copy rename to Elem_Brim"},
       "模型数据库表\"Elem_Brim\"有1行的ID与前面的行重复(首个为ID 1)，只读取每个ID的第一行", nullptr},
      {{L"delete from Elem_Data where ID = 2"}, "网格数据库表\"Elem_Data\"ID为1的行之后是ID为3的行（其间的行已删除），未读取",
       nullptr},
      {{L"alter table Elem_Data drop column fPadd"}, "网格数据库表\"Elem_Data\"缺少列\"fPadd\"，未读取", nullptr},
      // A refused node table: the tables fetched ahead are neither read nor reported.
      {{L"update Elem_Point set nPoly = 7 where ID = 1", L"update Elem_Data set fLoad_Dead = 'x' where ID = 1"},
       "网格数据库表\"Elem_Point\"第1行的\"nPoly\"=7超出其表的范围（5项），未读取", "Elem_Data"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const TwoReads r = ReadOnOneAndOnFour([this] { BuildMesh({}); }, c.sql);
    EXPECT_NE(r.out[0].find(c.message), std::string::npos) << r.out[0];
    if (c.absent != nullptr) EXPECT_EQ(r.out[0].find(c.absent), std::string::npos) << r.out[0];
    EXPECT_EQ(r.out[1], r.out[0]);
    EXPECT_EQ(r.model[1], r.model[0]);
    EXPECT_EQ(r.failures[1], r.failures[0]);
  }
}

// A strip of 2051 unit quads along x, made side by side in runs of 1024: the row naming a missing
// node (the 1024th) is skipped, so every later plate shifts down by one; every other edge carries a beam.
// Each plate keeps its own row's corners, centre and area, each beam its own edge, as on one thread.
TEST_F(MeshReaderTest, ManyPlatesAndBeamsMadeSideBySideKeepTheirRows) {
  constexpr int kQuads = 2 * 1024 + 3, kSkipped = 1023;
  const std::wstring path = m_path;
  {
    fixtures::MeshDbBuilder b;
    ASSERT_TRUE(b.Create(Qeljc() + L"\\ZIZAZEDU02.mdb", path));
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i <= kQuads; ++i) b.AddNode(i * 1000.0, j * 1000.0, 0, 0);
    b.AddSection(400.0, -1.5);
    const int top = kQuads + 1;
    for (int i = 0; i < kQuads; ++i) {
      if (i % 2 == 0)
        b.AddBeamEdge(i, i + 1, i, (i / 2) % 4);
      else
        b.AddEdge(i, i + 1, 0, i, 0);
      b.AddPlate(i, i + 1, top + i + 1, i == kSkipped ? 99999 : top + i, 0, 0, 0);
    }
    ASSERT_TRUE(b.Finish());
  }
  const char* old = std::getenv("VEZA_THREADS");
  const std::string kept = old != nullptr ? old : "";
  ::setenv("VEZA_THREADS", "4", 1);
  const std::string out = Read();
  if (old != nullptr) ::setenv("VEZA_THREADS", kept.c_str(), 1);
  else ::unsetenv("VEZA_THREADS");
  EXPECT_NE(out.find("99999"), std::string::npos) << out;
  ASSERT_EQ(M().m_aFeaPlate.GetSize(), kQuads - 1);
  for (int k = 0; k < kQuads - 1; ++k) {
    const CFeaPlate& p = *M().m_aFeaPlate[k];
    const int i = k < kSkipped ? k : k + 1;  // the row it came from
    ASSERT_EQ(p.m_nIndex, k);
    ASSERT_EQ(p.m_aNode.GetSize(), 4) << k;
    EXPECT_EQ(p.m_aNode[0], i) << k;
    EXPECT_EQ(p.m_aNode[3], kQuads + 1 + i) << k;
    EXPECT_DOUBLE_EQ(p.m_pt.x, i * 1000.0 + 500.0) << k;
    EXPECT_DOUBLE_EQ(p.m_pt.y, 500.0) << k;
    EXPECT_DOUBLE_EQ(p.m_dArea, 1e6) << k;
    EXPECT_DOUBLE_EQ(p.m_dThick, 400.0) << k;
  }
  ASSERT_EQ(M().m_aFeaBrim.GetSize(), kQuads);
  ASSERT_EQ(M().m_aFeaBeam.GetSize(), (kQuads + 1) / 2);
  for (int i = 0; i < kQuads; ++i) ASSERT_EQ(M().m_aFeaBrim[i]->m_nBeam, i % 2 == 0 ? i / 2 : -1) << i;
  for (int k = 0; k < (kQuads + 1) / 2; ++k) {
    const CFeaBeam& b = *M().m_aFeaBeam[k];
    EXPECT_EQ(b.m_nIndex, k);
    EXPECT_EQ(b.m_aNode[0], 2 * k);
    EXPECT_EQ(b.m_nDiliang, k % 4);
    EXPECT_EQ(b.m_nGrid, 2 * k);
    EXPECT_DOUBLE_EQ(b.m_pt.x, 2 * k * 1000.0 + 500.0) << k;
  }
}

// A strip of 4099 unit quads along x (edges along its bottom): bad rows at the edges of the runs of
// 2048 rows that are read side by side. Each case's reports, skips, stop and failures are those of
// the rows in turn: one report per column (the first row's), the first bad index in row order stops
// the read, nothing after it is reported; one thread and four read alike.
TEST_F(MeshReaderTest, BadRowsAtTheEdgesOfTheRunsReadSideBySideAsInTurn) {
  constexpr int kQuads = 2 * 2048 + 3;
  const fs::path base = m_dir / "strip.MDB";
  {
    fixtures::MeshDbBuilder b;
    ASSERT_TRUE(b.Create(Qeljc() + L"\\ZIZAZEDU02.mdb", ToWindowsPath(base.string())));
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i <= kQuads; ++i) b.AddNode(i * 1000.0, j * 1000.0, 0, 0);
    b.AddSection(400.0, -1.5);
    for (int i = 0; i < kQuads; ++i) {
      b.AddEdge(i, i + 1, 0, i, 0);
      b.AddPlate(i, i + 1, kQuads + 2 + i, kQuads + 1 + i, 0, 0, 0);
    }
    ASSERT_TRUE(b.Finish());
  }
  const struct {
    std::vector<const wchar_t*> sql;
    std::vector<const char*> printed, absent;
    int points, brims, plates;
    bool refused;
  } cases[] = {
      // Skips and cells read as 0 on both sides of the runs' edges.
      {{L"update Elem_Data set nPoint_2 = 99999 where ID = 2048", L"update Elem_Data set fLoad_Dead = 'x' where ID = 2049",
        L"update Elem_Data set fLoad_Dead = 'y' where ID = 4097", L"update Elem_Data set nSection = 3000000000 where ID = 4096",
        L"update Elem_Brim set nbg = -4 where ID = 2048", L"update Elem_Brim set ned = nbg where ID = 2049"},
       {"网格数据库表\"Elem_Data\"第2048行的\"nPoint_2\"=99999不是已有节点，跳过该行",
        "模型数据库表\"Elem_Data\"ID为2049的行的列\"fLoad_Dead\"不是有效数值，按0读取",
        "模型数据库表\"Elem_Data\"ID为4096的行的列\"nSection\"超出整数范围，按0读取",
        "网格数据库表\"Elem_Brim\"第2048行的\"nbg\"=-4不是已有节点，跳过该行",
        "网格数据库表\"Elem_Brim\"第2049行的边长度为0（节点2048至2048）"},
       {"ID为4097的行"},
       2 * (kQuads + 1), kQuads - 1, kQuads - 1, false},
      // Two bad indices in different runs, the later run's row first in the table: the earlier row stops.
      {{L"update Elem_Data set fPadd = 'q' where ID = 1", L"update Elem_Data set nPoly = 6 where ID = 4097",
        L"update Elem_Data set nPoly = 7 where ID = 2050", L"update Elem_Data set fLoad_Live = 'z' where ID = 3000"},
       {"模型数据库表\"Elem_Data\"ID为1的行的列\"fPadd\"不是有效数值，按0读取",
        "网格数据库表\"Elem_Data\"第2050行的\"nPoly\"=7超出其表的范围（5项），未读取"},
       {"=6", "fLoad_Live"},
       2 * (kQuads + 1), kQuads, 2049, true},
      // An edge stops the read at the last row of the first run; the skip after it is never reached.
      {{L"update Elem_Brim set nfBeam = 4 where ID = 2048", L"update Elem_Brim set ned = 99999 where ID = 2049"},
       {"网格数据库表\"Elem_Brim\"第2048行的\"nfBeam\"=4超出其表的范围（4项），未读取"},
       {"99999"},
       2 * (kQuads + 1), 2047, 0, true},
      // A node's empty cell read as 0, then a bad region at the first row of the third run.
      {{L"update Elem_Point set pt0_x = null where ID = 2049", L"update Elem_Point set nPoly = 5 where ID = 4097"},
       {"模型数据库表\"Elem_Point\"ID为2049的行的列\"pt0_x\"为空，按0读取",
        "网格数据库表\"Elem_Point\"第4097行的\"nPoly\"=5超出其表的范围（5项），未读取"},
       {"Elem_Brim", "Elem_Data"},
       4096, 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printed.back());
    const TwoReads r = ReadOnOneAndOnFour(
        [&] { fs::copy_file(base, m_dir / "Dravo_1.MDB", fs::copy_options::overwrite_existing); }, c.sql, [&] {
          EXPECT_EQ(M().m_aFeaPoint.GetSize(), c.points);
          EXPECT_EQ(M().m_aFeaBrim.GetSize(), c.brims);
          EXPECT_EQ(M().m_aFeaPlate.GetSize(), c.plates);
          // Past the skipped row each plate is the next row's: plate 2047 has row 2049's first corner.
          if (&c == &cases[0]) EXPECT_EQ(M().m_aFeaPlate[2047]->m_aNode[0], 2048);
        });
    for (const char* text : c.printed) EXPECT_NE(r.out[0].find(text), std::string::npos) << text << "\n" << r.out[0];
    for (const char* text : c.absent) EXPECT_EQ(r.out[0].find(text), std::string::npos) << text << "\n" << r.out[0];
    EXPECT_EQ(r.failures[0] > 0, c.refused);
    EXPECT_EQ(r.out[1], r.out[0]);
    EXPECT_EQ(r.model[1], r.model[0]);
    EXPECT_EQ(r.failures[1], r.failures[0]);
  }
}

// A mesh table the file lacks never reads as empty (a mesh without its edges or supports): the read
// fails naming it, and reads no table after it.
TEST_F(MeshReaderTest, MissingTableFailsTheReadNamingIt) {
  for (const char* table : {"Elem_Point", "Elem_Brim", "JXW_BZB", "Elem_Data"}) {
    SCOPED_TRACE(table);
    DeleteMainModel();
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    const std::wstring drop = L"drop table " + std::wstring(table, table + std::strlen(table));
    BuildMesh({drop.c_str()});
    const std::string out = Read();
    EXPECT_NE(out.find(std::string("网格数据库缺少表\"") + table + "\"，未读取"), std::string::npos) << out;
    EXPECT_GT(dbrows::FailedQueries(), 0);
  }
}

// Each report of a damaged mesh database in the session's language: under English no Chinese
// character, under Chinese no English word outside the quoted table and column names.
TEST_F(MeshReaderTest, ReportsOfADamagedMeshDatabaseAreInTheSessionsLanguage) {
  const struct {
    std::vector<const wchar_t*> sql;
    const char* table;
  } cases[] = {
      {{L"update Elem_Data set nPoint_2 = 99 where ID = 1"}, "Elem_Data"},
      {{L"drop table JXW_BZB"}, "JXW_BZB"},
      {{L"create table Copy as select * from Elem_Brim", L"insert into Copy select * from Elem_Brim where ID = 1",
        L"drop table Elem_Brim", L"alter table Copy rename to Elem_Brim"},
       "Elem_Brim"},
      {{L"update Elem_Point set nPoly = 999999 where ID = 2"}, "Elem_Point"},
      {{L"alter table Elem_Data drop column fPadd"}, "Elem_Data"},
      {{L"delete from Elem_Data where ID = 2"}, "Elem_Data"},
      {{L"update Elem_Brim set ned = 0 where ID = 1"}, "Elem_Brim"},
      {{L"update Elem_Data set fLoad_Dead = 'x' where ID = 2"}, "Elem_Data"},
  };
  struct Chinese {
    ~Chinese() { VezaSetLanguageCode(0); }
  } chinese;
  for (const auto& c : cases)
    for (const bool english : {false, true}) {
      SCOPED_TRACE(std::string(english ? "en " : "zh ") + c.table);
      VezaSetLanguageCode(english ? 1 : 0);
      DeleteMainModel();
      CreateMainModel();
      g_pCurModel = g_pMainModel;
      BuildMesh({});
      zorDAODatabase db;
      ASSERT_TRUE(db.Open(m_path.c_str(), L"", L""));
      for (const wchar_t* q : c.sql) EXPECT_TRUE(db.Execute(q)) << db.GetLastErrorText();
      db.Close();
      const std::string out = Read();
      EXPECT_NE(out.find(c.table), std::string::npos) << out;
      EXPECT_EQ(english ? scriptof::ChineseIn(out) : scriptof::EnglishIn(out), "") << out;
    }
}

TEST_F(MeshReaderTest, SolidTablesOnlyWithSoilLayers) {
  BuildMesh({L"insert into Elem_Point_3D (pt0_x, pt0_y, pt0_z, nfrom, nplace) values (0, 0, -1000, 0, 2)",
             L"insert into Elem_Point_3D (pt0_x, pt0_y, pt0_z, nfrom, nplace) values (1000, 0, -1000, 1, 0)",
             L"insert into Elem_Point_3D (pt0_x, pt0_y, pt0_z, nfrom, nplace) values (0, 1000, -1000, 3, 1)",
             L"insert into Elem_Point_3D (pt0_x, pt0_y, pt0_z, nfrom, nplace) values (0, 0, -2000.25, 0, 0)",
             L"insert into Elem_Data_3D (nPoint_0, nPoint_1, nPoint_2, nPoint_3, nPoint_4, nfrom) "
             L"values (0, 1, 2, 3, -1, 8)",
             L"insert into Elem_Data_3D (nPoint_0, nPoint_1, nPoint_2, nPoint_3, nPoint_4, nPoint_5, nPoint_6, nfrom) "
             L"values (0, 1, 2, -1, 3, 3, 3, 9)",
             L"insert into Elem_Data_3D (nPoint_0, nPoint_1, nPoint_2, nPoint_3, nPoint_4, nfrom) "
             L"values (0, 1, 2, 3, 7, 10)"});
  Read();
  EXPECT_EQ(M().m_aFeaPoint3D.GetSize(), 0);
  EXPECT_EQ(M().m_aFeaSolid.GetSize(), 0);

  DeleteMainModel();
  CreateMainModel();
  g_pCurModel = g_pMainModel;
  M().m_pCalPara->nCalOption2 |= 1u;
  const std::string out = Read();
  ASSERT_EQ(M().m_aFeaPoint3D.GetSize(), 4);
  EXPECT_DOUBLE_EQ(M().m_aFeaPoint3D[3]->m_pos.z, -2000.25);
  EXPECT_EQ(M().m_aFeaPoint3D[0]->m_nFlags & 0x300, 0x100);
  EXPECT_EQ(M().m_aFeaPoint3D[1]->m_nFlags & 0x300, 0x200);
  EXPECT_EQ(M().m_aFeaPoint3D[2]->m_nFlags & 0x300, 0);
  EXPECT_EQ(M().m_aFeaPoint3D[2]->m_nFrom, 3);
  // Tetrahedron and wedge; the hexahedron names node 7, which does not exist.
  ASSERT_EQ(M().m_aFeaSolid.GetSize(), 2);
  EXPECT_EQ(M().m_aFeaSolid[0]->m_aNode.GetSize(), 4);
  EXPECT_EQ(M().m_aFeaSolid[0]->m_nFrom, 8);
  EXPECT_EQ(M().m_aFeaSolid[1]->m_aNode.GetSize(), 6);
  EXPECT_EQ(M().m_aFeaSolid[1]->m_aNode[3], 3);
  EXPECT_EQ(M().m_aFeaSolid[1]->m_poly.NumVerts(), 6);
  EXPECT_NE(out.find("Elem_Data_3D"), std::string::npos) << out;
}

TEST_F(MeshReaderTest, FiveProgressStepsOverTheRowsOfThePlates) {
  fixtures::MeshDbBuilder b;
  ASSERT_TRUE(b.Create(Qeljc() + L"\\ZIZAZEDU02.mdb", m_path));
  for (int i = 0; i < 24; ++i) b.AddNode(i * 1000.0, 0.0, 0, 0);
  for (int i = 0; i < 24; ++i) b.AddNode(i * 1000.0, 1000.0, 0, 0);
  for (int i = 0; i < 23; ++i) b.AddPlate(i, i + 1, 25 + i, 24 + i, 0, -1, 0);
  ASSERT_TRUE(b.Finish());
  M().m_aZivPoly.Add(new CZivPoly());  // region 0, which the rows name
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(m_path.c_str(), L"", L""));
  CBaseReader r;
  r.ReadFeaPoints(db);
  CommandFunc::SetProgressBarPos(0);
  r.ReadFeaPlates(db);
  db.Close();
  // Step 23 / 5 = 4: the bar moves before rows 6, 10, 14, 18 and 22.
  EXPECT_EQ(CommandFunc::GetProgressBarPos(), 5);
  EXPECT_EQ(M().m_aFeaPlate.GetSize(), 23);
}

// Plates under column piers, on an in-memory model: 1000 mm plates, a 600 × 600 column with a
// 1200 × 1200 pier at (1500, 500) covers the centre of plate 1 only.
class PierThickeningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    CColumnDef* def = new CColumnDef();
    def->B = 600;
    def->H = 600;
    M().m_aColumnDef.Add(def);
    for (int i = 0; i < 3; ++i) {
      CFeaPlate* p = new CFeaPlate();
      p->m_nIndex = i;
      for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}})
        p->m_poly.AddVertex(gePoint2d((i + x) * 1000.0, y * 1000.0));
      p->CalcuGemoPara();
      p->m_dThick = 400.0;
      M().m_aFeaPlate.Add(p);
    }
  }
  void TearDown() override {
    DeleteMainModel();
    g_pCurModel = nullptr;
  }
  CBaseModel& M() { return *g_pMainModel; }
  void AddPier(int height) {
    CColumnPierDef* pier = new CColumnPierDef();
    pier->x = pier->y = 1200;
    pier->h = height;
    M().m_aColumnPierDef.Add(pier);
    CColumn* c = new CColumn();
    c->m_nIndex = static_cast<int>(M().m_aColumn.GetSize());
    c->m_nDef = 0;
    c->m_nPier = static_cast<int>(M().m_aColumnPierDef.GetSize()) - 1;
    c->m_pt = c->m_ptCenter = gePoint2d(1500.0, 500.0);
    M().m_aColumn.Add(c);
  }
};

TEST_F(PierThickeningTest, ThickestPierWinsOrWithTheNewMeshOnlyTheHighestIsRecorded) {
  struct Case {
    int markNew;
    std::vector<int> heights;
    double thick;
    int column;
  } cases[] = {
      {0, {600}, 1000.0, 0},
      {0, {600, 800}, 1200.0, 1},
      {0, {800, 600}, 1200.0, 0},
      {1, {600, 800}, 400.0, 1},
      {1, {700, 700}, 400.0, 0},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    M().m_pCalPara->nGrid_Mark_New = c.markNew;
    for (int h : c.heights) AddPier(h);
    CBaseReader().ThickenPlatesUnderPiers();
    EXPECT_DOUBLE_EQ(M().m_aFeaPlate[1]->m_dThick, c.thick) << c.markNew << " " << c.heights.size();
    EXPECT_EQ(M().m_aFeaPlate[1]->m_nColumn, c.column) << c.markNew << " " << c.heights[0];
    EXPECT_DOUBLE_EQ(M().m_aFeaPlate[0]->m_dThick, 400.0);
    EXPECT_EQ(M().m_aFeaPlate[0]->m_nColumn, -1);
  }
}

}  // namespace
