// The model parts of the whole read made ahead on a thread of their own, then taken over by the
// read: the same model, reports and result as the read in turn, on one thread and on eight.
#include "ExampleDirs.h"
#include "tests/PrivateTemp.h"
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "dao/zorDAODatabase.h"
#include "io/CBaseReader.h"
#include "members/dais/CDais.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CLoadComb.h"
#include "model/CZivPoly.h"
#include "session/ProjectFiles.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

namespace {

CString Win(const fs::path& p) { return CString(ToWindowsPath(p.string()).c_str()); }

const char kResult[] = "基础计算及结果输出";

// VEZA_THREADS set for one scope.
class Threads {
 public:
  explicit Threads(const char* n) {
    if (const char* v = std::getenv("VEZA_THREADS")) m_before = v;
    ::setenv("VEZA_THREADS", n, 1);
  }
  ~Threads() {
    if (m_before)
      ::setenv("VEZA_THREADS", m_before->c_str(), 1);
    else
      ::unsetenv("VEZA_THREADS");
  }

 private:
  std::optional<std::string> m_before;
};

// What a read gave: its result, its printed lines and the model it left.
struct Read {
  int result = -1;
  std::string out;
  int nodes = 0, lines = 0, axes = 0, polys = 0, columns = 0, walls = 0, rafts = 0, footings = 0, caps = 0, piles = 0,
      points = 0, plates = 0, cases = 0, combinations = 0, materials = 0, braceBase = 0;
  float version = 0.0f;
  double raftThick = 0.0, raftBottom = 0.0, capArea = 0.0, pileLength = 0.0, columnHeight = 0.0;
};

bool operator==(const Read& a, const Read& b) {
  return a.result == b.result && a.out == b.out && a.nodes == b.nodes && a.lines == b.lines && a.axes == b.axes &&
         a.polys == b.polys && a.columns == b.columns && a.walls == b.walls && a.rafts == b.rafts &&
         a.footings == b.footings && a.caps == b.caps && a.piles == b.piles && a.points == b.points &&
         a.plates == b.plates && a.cases == b.cases && a.combinations == b.combinations &&
         a.materials == b.materials && a.braceBase == b.braceBase && a.version == b.version &&
         a.raftThick == b.raftThick && a.raftBottom == b.raftBottom && a.capArea == b.capArea &&
         a.pileLength == b.pileLength && a.columnHeight == b.columnHeight;
}

std::ostream& operator<<(std::ostream& os, const Read& r) {
  return os << "result " << r.result << ", " << r.nodes << " nodes, " << r.columns << " columns, " << r.walls
            << " walls, " << r.rafts << " rafts, " << r.caps << " caps, " << r.piles << " piles, " << r.points
            << " mesh nodes, " << r.plates << " plates, " << r.cases << " cases, " << r.combinations
            << " combinations; printed:\n"
            << r.out;
}

class ReadAheadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = veza_test::PrivateTemp() / ("read-ahead-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
  }
  void TearDown() override {
    SetProjectPath(CString());
    std::error_code ec;
    fs::remove_all(m_dir, ec);
  }

  // A copy of a built example as the project; damage(result folder) changes it.
  fs::path Project(const char* example, const std::function<void(const fs::path&)>& damage = {}) {
    const fs::path p = m_dir / example;
    fs::copy(fs::path(BuildDir()) / "examples" / example, p, fs::copy_options::recursive);
    if (damage) damage(p / kResult);
    SetProjectPath(Win(p));
    return p;
  }

  // The whole read on a model made as data generation makes it: a plan model is current while the
  // model database is read ahead (when ahead), then fresh globals and the read.
  static Read ReadAll(const fs::path& project, bool ahead) {
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    g_fDbVersion = 1.5f;
    g_nColumnDefCountBeforeBraces = 0;
    CBaseModel* plan = g_pMainModel;
    CBaseReader reader;
    if (ahead) {
      reader.StartReadAhead(Win(project / kResult / "Dravo_0.MDB"));
      reader.WaitReadAhead();
      // Waited for: the plan model and the globals are as they were.
      EXPECT_EQ(g_pCurModel, plan);
      EXPECT_EQ(g_pMainModel, plan);
      EXPECT_EQ(plan->m_aColumn.GetSize(), 0);
      EXPECT_EQ(g_fDbVersion, 1.5f);
    }
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    Read r;
    ::testing::internal::CaptureStdout();
    r.result = reader.ReadAll();
    r.out = ::testing::internal::GetCapturedStdout();
    const CBaseModel& m = *g_pCurModel;
    EXPECT_EQ(g_pMainModel, g_pCurModel);
    r.nodes = static_cast<int>(m.m_aZivNode.GetSize());
    r.lines = static_cast<int>(m.m_aZivLine.GetSize());
    r.axes = static_cast<int>(m.m_aZivAxis.GetSize());
    r.polys = static_cast<int>(m.m_aZivPoly.GetSize());
    r.columns = static_cast<int>(m.m_aColumn.GetSize());
    r.walls = static_cast<int>(m.m_aShearWall.GetSize());
    r.rafts = static_cast<int>(m.m_aRaft.GetSize());
    r.footings = static_cast<int>(m.m_aDuji.GetSize());
    r.caps = static_cast<int>(m.m_aDais.GetSize());
    r.piles = static_cast<int>(m.m_aPile.GetSize());
    r.points = static_cast<int>(m.m_aFeaPoint.GetSize());
    r.plates = static_cast<int>(m.m_aFeaPlate.GetSize());
    r.cases = static_cast<int>(m.m_aLoad.GetSize());
    r.combinations = static_cast<int>(m.m_aLoadComb.GetSize());
    r.materials = static_cast<int>(m.m_aMaterial.GetSize());
    r.braceBase = g_nColumnDefCountBeforeBraces;
    r.version = g_fDbVersion;
    if (!m.m_aRaft.IsEmpty()) {
      r.raftThick = m.m_aRaft[0]->thick;
      r.raftBottom = m.m_aRaft[0]->dBotElevat;
    }
    if (!m.m_aDais.IsEmpty()) r.capArea = m.m_aDais[0]->m_poly.Area();
    if (!m.m_aPile.IsEmpty()) r.pileLength = m.m_aPile[0]->m_dLength;
    if (!m.m_aColumn.IsEmpty()) r.columnHeight = m.m_aColumn[0]->hgh;
    DeleteMainModel();
    g_pCurModel = nullptr;
    return r;
  }

  // The read in turn and the read ahead on one thread and on eight: all alike.
  static Read ReadEveryWay(const fs::path& project) {
    const Read inTurn = ReadAll(project, false);
    for (const char* n : {"1", "8"}) {
      Threads t(n);
      EXPECT_EQ(ReadAll(project, true), inTurn) << n << " thread(s)";
    }
    return inTurn;
  }

  static void Sql(const fs::path& db, const char* sql) {
    const std::string cmd = "sqlite3 '" + db.string() + "' '" + sql + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }

  fs::path m_dir;
};

TEST_F(ReadAheadTest, TheRaftExampleReadsAsInTurn) {
  const Read r = ReadEveryWay(Project("raft"));
  EXPECT_EQ(r.result, 1) << r;
  // The builder's raft: 3×3 nodes, 12 grid lines, 6 axes, columns on nodes 3-8, walls on two lines,
  // one raft 600 mm thick at -1.6 m; 14 cases, 4 combinations; the mesh of the result folder.
  EXPECT_EQ(r.nodes, 9);
  EXPECT_EQ(r.lines, 12);
  EXPECT_EQ(r.axes, 6);
  EXPECT_EQ(r.columns, 6);
  EXPECT_EQ(r.walls, 2);
  EXPECT_EQ(r.rafts, 1);
  EXPECT_EQ(r.cases, 14);
  EXPECT_EQ(r.combinations, 4);
  EXPECT_EQ(r.materials, 8);
  EXPECT_FLOAT_EQ(r.version, 3.2f);
  EXPECT_DOUBLE_EQ(r.raftThick, 600.0);
  EXPECT_DOUBLE_EQ(r.raftBottom, -1.6);
  EXPECT_GT(r.points, 0);
  EXPECT_GT(r.plates, 0);
}

TEST_F(ReadAheadTest, TheFootingsExampleReadsAsInTurn) {
  const Read r = ReadEveryWay(Project("footings"));
  EXPECT_EQ(r.result, 1) << r;
  // Columns on every node, footings on 4 corners, caps 2400 × 2400 mm on 5 nodes with 4 piles of
  // 12 m each; nine region polygons of the mesh database.
  EXPECT_EQ(r.columns, 9);
  EXPECT_EQ(r.footings, 4);
  EXPECT_EQ(r.caps, 5);
  EXPECT_EQ(r.piles, 20);
  EXPECT_EQ(r.polys, 9);
  EXPECT_NEAR(r.capArea, 2400.0 * 2400.0, 1e-3);
  EXPECT_NEAR(r.pileLength, 12.0, 1e-6);
}

// A damaged model table and a damaged mesh table: the same reports in the same place, the same
// refusal; the parts before and after them read as in turn.
TEST_F(ReadAheadTest, DamagedTablesAreReportedAsInTurn) {
  const char* const kColumn = "ALTER TABLE app_column DROP COLUMN hgh";
  const char* const kNode = "ALTER TABLE Elem_Point DROP COLUMN pt0_x";
  const std::string columnReport = "模型数据库表\"app_column\"缺少列\"hgh\"，未读取", nodeReport = "\"Elem_Point\"";
  struct Case {
    const char* name;
    const char *modelSql, *meshSql;
    int columns;  // a missing column ends the table's rows after the first
  } cases[] = {
      {"model", kColumn, nullptr, 1},
      {"mesh", nullptr, kNode, 6},
      {"both", kColumn, kNode, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(m_dir / "raft");
    const fs::path p = Project("raft", [&](const fs::path& result) {
      if (c.modelSql != nullptr) Sql(result / "Dravo_0.MDB", c.modelSql);
      if (c.meshSql != nullptr) Sql(result / "Dravo_1.MDB", c.meshSql);
    });
    const Read r = ReadEveryWay(p);
    EXPECT_EQ(r.result, 0) << r;
    const std::size_t column = r.out.find(columnReport), node = r.out.find(nodeReport);
    EXPECT_EQ(column != std::string::npos, c.modelSql != nullptr) << r;
    EXPECT_EQ(node != std::string::npos, c.meshSql != nullptr) << r;
    // The model's columns come before the mesh.
    if (c.modelSql != nullptr && c.meshSql != nullptr) EXPECT_LT(column, node) << r;
    EXPECT_EQ(r.columns, c.columns);
    EXPECT_EQ(r.combinations, 4) << "the loads after the mesh are read";
  }
}

}  // namespace
