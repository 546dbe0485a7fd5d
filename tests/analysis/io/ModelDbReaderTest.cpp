// Reader of the model database on the example projects and on small databases made by the fixture
// builder. Expected counts and sums come from the builder's inputs (examples/ExampleProjects.cpp).
#include "ExampleDirs.h"
#include "tests/PrivateTemp.h"
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "geometry/Ziv.h"
#include "geometry/geShape.h"
#include "io/CBaseReader.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "members/dais/CDais.h"
#include "model/CDijiCap.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "model/CBrace.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CLineLoad.h"
#include "model/CMaterial.h"
#include "model/CZivNode.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CLoadPoint.h"
#include "model/CPointLoad.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "model/CZivAxis.h"
#include "model/CZivLine.h"
#include "model/CZivPoly.h"
#include "winapi/FileApi.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"
#include "ScriptOf.h"
#include "hostapi/VezaHost.h"

namespace fs = std::filesystem;

namespace {

CString Win(const fs::path& p) { return CString(ToWindowsPath(p.string()).c_str()); }
std::wstring Qeljc() { return ToWindowsPath(BuildDir() + "/bin/qeljc"); }
fs::path Example(const char* name) { return fs::path(BuildDir()) / "examples" / name; }

// A fresh main model, current, with the project folder set; freed afterwards.
class ReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    g_fDbVersion = 1.5f;
  }
  void TearDown() override {
    DeleteMainModel();
    g_pCurModel = nullptr;
    SetProjectPath(CString());
    std::error_code ec;
    if (!m_tmp.empty()) fs::remove_all(m_tmp, ec);
  }
  CBaseModel& M() { return *g_pMainModel; }
  // Replaces the main model by an empty one.
  void FreshModel() {
    DeleteMainModel();
    CreateMainModel();
    g_pCurModel = g_pMainModel;
  }

  // An empty scratch folder.
  fs::path Scratch() {
    if (m_tmp.empty()) {
      m_tmp = veza_test::PrivateTemp() / ("reader-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
      fs::remove_all(m_tmp);
      fs::create_directories(m_tmp);
    }
    return m_tmp;
  }
  // A copy of the raft example written into the scratch folder; it becomes the project.
  fs::path RaftCopy() {
    const fs::path p = Scratch() / "raft";
    EXPECT_TRUE(fixtures::BuildRaftExample(ToWindowsPath(p.string()), Qeljc()));
    SetProjectPath(Win(p));
    return p;
  }
  // A model database built by the caller, as the project's "Dravo_0.MDB".
  fs::path Build(const std::function<void(fixtures::ModelDbBuilder&)>& fill) {
    const fs::path p = Scratch() / "own";
    fs::create_directories(p);
    fixtures::ModelDbBuilder b;
    EXPECT_TRUE(b.Create(Qeljc() + L"\\ZIZAZEDU.mdb", ToWindowsPath((p / "Dravo_0.MDB").string())));
    fill(b);
    EXPECT_TRUE(b.Finish());
    SetProjectPath(Win(p));
    return p;
  }
  // Runs SQL statements on the project's model database (or on its result-folder copy).
  void Exec(const fs::path& project, std::initializer_list<const wchar_t*> sql, bool resultCopy = false) {
    zorDAODatabase db;
    const std::wstring path = resultCopy ? std::wstring(Win(project).GetString()) + L"\\" + fixtures::kResultFolder +
                                               L"\\Dravo_0.MDB"
                                         : ToWindowsPath((project / "Dravo_0.MDB").string());
    ASSERT_TRUE(db.Open(path.c_str(), L"", L""));
    for (const wchar_t* s : sql) EXPECT_TRUE(db.Execute(s)) << db.GetLastErrorText();
    db.Close();
  }
  // Opens the project's model database and runs reader steps on it.
  void WithDb(const fs::path& project, const std::function<void(CBaseReader&, zorDAODatabase&)>& steps) {
    zorDAODatabase db;
    ASSERT_TRUE(db.Open(ToWindowsPath((project / "Dravo_0.MDB").string()).c_str(), L"", L""));
    CBaseReader r;
    steps(r, db);
    db.Close();
  }

  fs::path m_tmp;
};

// The 3×3 grid shared by both examples and a few members.
void SmallGrid(fixtures::ModelDbBuilder& b) {
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) b.AddNode(i * 6000.0, j * 6000.0);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 2; ++i) b.AddGridLine(3 * j + i, 3 * j + i + 1, -1);
  const int def = b.AddColumnDef(600, 600);
  for (int n : {3, 4, 5}) b.AddColumn(n, def);
}

double SumN(const CPointLoadArray& loads) {
  double s = 0.0;
  for (const CPointLoad* p : loads)
    if (p) s += p->dN;
  return s;
}

// Sum of N · length (kN) of line loads in kN/m along lines in mm.
double LineTotal(const CLineLoadArray& loads) {
  double s = 0.0;
  for (const CLineLoad* l : loads)
    if (l) s += l->dN * l->line.Length() * 0.001;
  return s;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Counts on the two example projects.

struct ExampleCounts {
  const char* project;
  int nodes, gridLines, axes, columns, walls, rafts, footings, caps, piles, cases, combinations;
};

class ExampleReadTest : public ReaderTest, public ::testing::WithParamInterface<ExampleCounts> {};

TEST_P(ExampleReadTest, PassesGiveTheBuilderCounts) {
  const ExampleCounts& e = GetParam();
  SetProjectPath(Win(Example(e.project)));
  CBaseReader r;
  ASSERT_EQ(r.ReadPlanModel(), 1);
  EXPECT_EQ(M().m_aZivNode.GetSize(), e.nodes);
  EXPECT_EQ(M().m_aZivLine.GetSize(), e.gridLines);
  EXPECT_EQ(M().m_aZivAxis.GetSize(), e.axes);
  EXPECT_EQ(M().m_aRaft.GetSize(), e.rafts);
  EXPECT_EQ(M().m_aDuji.GetSize(), e.footings);
  EXPECT_EQ(M().m_aDais.GetSize(), e.caps);
  EXPECT_EQ(M().m_aColumn.GetSize(), 0) << "the plan pass reads no columns";

  FreshModel();
  ASSERT_EQ(r.ReadLoadModel(), 1);
  EXPECT_FLOAT_EQ(g_fDbVersion, 3.2f);
  EXPECT_EQ(M().m_aZivNode.GetSize(), e.nodes);
  EXPECT_EQ(M().m_aColumn.GetSize(), e.columns);
  EXPECT_EQ(M().m_aLoad.GetSize(), e.cases);
  EXPECT_EQ(M().m_aCaseResult.GetSize(), e.cases);
  EXPECT_EQ(M().m_aLoadComb.GetSize(), e.combinations);
  EXPECT_EQ(M().m_aCombLoad.GetSize(), e.combinations);
  EXPECT_EQ(M().m_aCombResult.GetSize(), e.combinations);
  EXPECT_EQ(M().m_aLoadPoint.GetSize(), e.nodes);

  // The whole model database and the piles of the mesh database (result-folder copies).
  FreshModel();
  ASSERT_EQ(r.ReadAll(), 1);
  EXPECT_EQ(M().m_aColumn.GetSize(), e.columns);
  EXPECT_EQ(M().m_aShearWall.GetSize(), e.walls);
  EXPECT_EQ(M().m_aRaft.GetSize(), e.rafts);
  EXPECT_EQ(M().m_aDuji.GetSize(), e.footings);
  EXPECT_EQ(M().m_aDais.GetSize(), e.caps);
  EXPECT_EQ(M().m_aPile.GetSize(), e.piles);
  EXPECT_EQ(M().m_aMaterial.GetSize(), 8);
  EXPECT_EQ(M().m_aLoadComb.GetSize(), e.combinations);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleReadTest,
                         ::testing::Values(
                             // 3×3 nodes, 12 grid lines, 6 axes; columns on nodes 3-8, walls on lines 0, 1.
                             ExampleCounts{"raft", 9, 12, 6, 6, 2, 1, 0, 0, 0, 14, 4},
                             // columns on every node, footings on 4 corners, caps on 5 nodes with 4 piles.
                             ExampleCounts{"footings", 9, 12, 6, 9, 0, 0, 4, 5, 20, 14, 4}),
                         [](const auto& info) { return std::string(info.param.project); });

TEST_F(ReaderTest, AxesTakeTheirEndNodesFromTheirGridLines) {
  SetProjectPath(Win(Example("raft")));
  CBaseReader r;
  ASSERT_EQ(r.ReadPlanModel(), 1);
  // Axis j (A-C) runs along x through nodes 3j..3j+2, axis 3+i (1-3) along y through i, 3+i, 6+i.
  struct Case {
    int axis, first, last, lines;
  } cases[] = {{0, 1, 3, 2}, {2, 7, 9, 2}, {3, 1, 7, 2}, {5, 3, 9, 2}};
  for (const Case& c : cases) {
    const CZivAxis* a = M().m_aZivAxis[c.axis];
    EXPECT_EQ(a->GetZivNode1(), c.first) << c.axis;
    EXPECT_EQ(a->GetZivNode2(), c.last) << c.axis;
    EXPECT_EQ(a->GetElemOnAxis()->GetGridLineArray().GetSize(), c.lines) << c.axis;
  }
  EXPECT_EQ(M().m_aZivAxis[0]->GetName(), CString(L"A"));
}

TEST_F(ReaderTest, FoundationMembersOfTheFootingsExample) {
  SetProjectPath(Win(Example("footings")));
  CBaseReader r;
  ASSERT_EQ(r.ReadAll(), 1);
  // Caps 2400 × 2400 × 1000 mm, bottom 2.0 m below the node; project fk 180 kPa (stored 99999).
  const CDais* cap = M().m_aDais[0];
  EXPECT_EQ(cap->m_nZivNode, 1);
  EXPECT_NEAR(cap->m_dBotElevat, -2.0, 1e-9);
  EXPECT_NEAR(cap->m_pDijiCap->fk, 180.0, 1e-9);
  EXPECT_NEAR(cap->m_poly.Area(), 2400.0 * 2400.0, 1e-3);
  // Two-step footings (2400² × 400 + 1200² × 300 mm) on the corner nodes.
  const CDuji* f = M().m_aDuji[3];
  EXPECT_EQ(f->m_nNode, 8);
  EXPECT_NEAR(f->m_dBotElev, -1.5, 1e-9);
  EXPECT_NEAR(f->m_poly.Area(), 2400.0 * 2400.0, 1e-3);
  EXPECT_EQ(f->m_lstNode.GetSize(), 0) << "no other column node lies under the footing";
  // Piles: owner 10000 + cap, four per cap, 12 m long.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(M().m_aPile[i]->m_nDais, i / 4);
    EXPECT_NEAR(M().m_aPile[i]->m_dLength, 12.0, 1e-6);
  }
  EXPECT_NEAR(M().m_aPile[5]->m_pt.x, 0.0 + 800.0, 1e-3);  // cap 1 on node 3 (0, 6000), pile (800, -800)
  EXPECT_NEAR(M().m_aPile[5]->m_pt.y, 6000.0 - 800.0, 1e-3);
  EXPECT_EQ(M().m_aPile[5]->m_bArc, 1);  // round piles of 400 mm
  EXPECT_DOUBLE_EQ(M().m_aPile[5]->m_dArc, 400.0);
  // Region polygons of the mesh database: nine 2400 mm squares, counter-clockwise.
  ASSERT_EQ(M().m_aZivPoly.GetSize(), 9);
  for (const CZivPoly* p : M().m_aZivPoly) {
    EXPECT_NEAR(p->m_dArea, 2400.0 * 2400.0, 1.0);
    EXPECT_FALSE(p->m_poly.IsClockwise());
  }
}

TEST_F(ReaderTest, RaftAndWallsOfTheRaftExample) {
  SetProjectPath(Win(Example("raft")));
  CBaseReader r;
  ASSERT_EQ(r.ReadAll(), 1);
  const CRaft* raft = M().m_aRaft[0];
  EXPECT_DOUBLE_EQ(raft->thick, 600.0);
  EXPECT_DOUBLE_EQ(raft->dBotElevat, -1.6);
  EXPECT_NEAR(raft->dArea, 14000.0 * 14000.0, 1e-3);
  EXPECT_NEAR(raft->m_pt.x, 6000.0, 1e-6);
  EXPECT_NEAR(raft->pDijiCap->fk, 180.0, 1e-9);
  const CShearWall* w = M().m_aShearWall[1];
  EXPECT_EQ(w->ngrid, 1);
  EXPECT_EQ(w->nbg, 1);
  EXPECT_EQ(w->ned, 2);
  EXPECT_EQ(w->m_nThick, 300);
  EXPECT_EQ(M().m_aZivLine[1]->GetElemOnGrid()->m_nWall, 1);
  EXPECT_EQ(M().m_aZivNode[1]->GetElemOnNode()->m_aWall.GetSize(), 2);
  // Materials: concrete grades of the raft (C30) and the footings (C25).
  EXPECT_NEAR(M().m_aMaterial[0]->E, 3.0e4, 1.0);
  EXPECT_NEAR(M().m_aMaterial[5]->E, 2.8e4, 1.0);
  EXPECT_DOUBLE_EQ(M().m_aMaterial[0]->Miu, 0.2);
}

// ---------------------------------------------------------------------------------------------
// Loads.

TEST_F(ReaderTest, LoadTotalsOfTheRaftExampleAgainstAHandSum) {
  SetProjectPath(Win(Example("raft")));
  CBaseReader r;
  ASSERT_EQ(r.ReadLoadModel(), 1);
  const CLoad* dead = M().GetLoad(0, 0);
  const CLoad* live = M().GetLoad(1, 0);
  const CLoad* wind = M().GetLoad(2, 0);
  ASSERT_TRUE(dead && live && wind);
  EXPECT_EQ(dead->nType, 101);
  EXPECT_EQ(wind->nType, 103);
  // Six columns at 1200 kN dead and 400 kN live; walls 150 and 30 kN/m on two 6 m grid lines.
  EXPECT_NEAR(SumN(dead->m_aPointLoad2), 6 * 1200.0, 1e-6);
  EXPECT_NEAR(SumN(live->m_aPointLoad2), 6 * 400.0, 1e-6);
  EXPECT_NEAR(LineTotal(dead->m_aLineLoad2), 2 * 150.0 * 6.0, 1e-6);
  EXPECT_NEAR(LineTotal(live->m_aLineLoad2), 2 * 30.0 * 6.0, 1e-6);
  // Wind X: My 50 kN·m and Qx 20 kN at each column.
  double my = 0.0, qx = 0.0;
  for (const CPointLoad* p : wind->m_aPointLoad2) my += p->dMy, qx += p->dQx;
  EXPECT_NEAR(my, 6 * 50.0, 1e-9);
  EXPECT_NEAR(qx, 6 * 20.0, 1e-9);
  // One node load per node and case, copied to the column centres; the live case carries the factor bit.
  EXPECT_EQ(dead->m_aPointLoad2.GetSize(), 9);
  EXPECT_EQ(dead->m_aPointLoad1.GetSize(), 9);
  EXPECT_EQ(live->m_aPointLoad2[0]->nFlags & 1, 1);
  EXPECT_EQ(dead->m_aPointLoad2[0]->nFlags, 0);
  // The dead case without self weight (113) holds the dead loads.
  const CLoad* noWeight = M().GetLoadByType(113);
  ASSERT_TRUE(noWeight);
  EXPECT_NEAR(SumN(noWeight->m_aPointLoad2), 6 * 1200.0, 1e-6);
  EXPECT_NEAR(LineTotal(noWeight->m_aLineLoad2), 2 * 150.0 * 6.0, 1e-6);
}

TEST_F(ReaderTest, CombinationsOfTheRaftExample) {
  SetProjectPath(Win(Example("raft")));
  CBaseReader r;
  ASSERT_EQ(r.ReadLoadModel(), 1);
  // Builder kinds 2 basic, 1 standard, 0 quasi-permanent.
  struct Case {
    int comb, type;
    double dead, live, wind;
  } cases[] = {{0, 1, 1.3, 1.5, 0.0}, {1, 1, 1.3, 1.05, 1.5}, {2, 2, 1.0, 1.0, 0.0}, {3, 3, 1.0, 0.5, 0.0}};
  for (const Case& c : cases) {
    const CLoadComb* comb = M().m_aLoadComb[c.comb];
    EXPECT_EQ(comb->nType, c.type);
    ASSERT_EQ(comb->arrCoff.GetSize(), 14);
    EXPECT_DOUBLE_EQ(comb->arrCoff[0], c.dead);
    EXPECT_DOUBLE_EQ(comb->arrCoff[1], c.live);
    EXPECT_DOUBLE_EQ(comb->arrCoff[2], c.wind);
    EXPECT_EQ(comb->arrLoadType[13], 114);
    EXPECT_EQ(M().m_aCombResult[c.comb]->nType, c.type);
  }
}

TEST_F(ReaderTest, BasicCombinationsMoveDeadToTheCaseWithoutSelfWeight) {
  SetProjectPath(Win(Example("raft")));
  WithDb(Example("raft"), [](CBaseReader& r, zorDAODatabase& db) {
    r.ReadVersion(db);
    r.ReadCalPara(db, nullptr);
    g_pCurModel->m_pCalPara->nLoadSplitOption = 0;
    r.ReadLoads(db);
  });
  const CLoadComb* basic = M().m_aLoadComb[0];
  EXPECT_DOUBLE_EQ(basic->arrCoff[0], 0.0);
  EXPECT_DOUBLE_EQ(basic->arrCoff[12], 1.3);  // type 113
  EXPECT_DOUBLE_EQ(basic->arrCoff[1], 1.5);
  const CLoadComb* standard = M().m_aLoadComb[2];
  EXPECT_DOUBLE_EQ(standard->arrCoff[0], 1.0);
  EXPECT_DOUBLE_EQ(standard->arrCoff[12], 0.0);
}

TEST_F(ReaderTest, ColumnEccentricityMovesNodeLoadsToTheColumn) {
  const fs::path p = Build([](fixtures::ModelDbBuilder& b) {
    SmallGrid(b);
    b.SetNodeLoad(3, fixtures::Dead, fixtures::N, 1000.0);
    b.SetNodeLoad(4, fixtures::Dead, fixtures::N, 0.0004);  // below 0.001 in sum: copied unchanged
    b.AddCombination(2, {{fixtures::Dead, 1.0}});
  });
  Exec(p, {L"update app_column set ey = 100 where nj = 3", L"update app_column set ey = 50 where nj = 4"});
  CBaseReader r;
  ASSERT_EQ(r.ReadLoadModel(), 1);
  const CLoad* dead = M().GetLoad(0, 0);
  const CPointLoad* at3 = dead->m_aPointLoad1[3];
  EXPECT_NEAR(at3->dMx, 1000.0 * 100.0 * 0.001, 1e-9);
  EXPECT_NEAR(at3->pt.y, 6000.0 + 100.0, 1e-9);
  EXPECT_NEAR(dead->m_aPointLoad2[3]->dEy, 100.0, 1e-9);
  EXPECT_NEAR(dead->m_aPointLoad2[3]->dMx, 0.0, 1e-12);
  EXPECT_NEAR(dead->m_aPointLoad1[4]->dMx, 0.0, 1e-12);
  EXPECT_NEAR(dead->m_aPointLoad1[4]->pt.y, 6000.0, 1e-12);
}

TEST_F(ReaderTest, AdditionalLoadsFillTheirSlots) {
  Build([](fixtures::ModelDbBuilder& b) {
    SmallGrid(b);
    b.SetExtraNodeLoad(4, {10, 1, 2, 3, 4, 5, 0, 0, 0, 0});
    b.SetExtraGridLoad(2, {7, 0.5, 8, 0, 0.25, 0});
    b.AddCombination(2, {{fixtures::Dead, 1.0}});
  });
  CBaseReader r;
  ASSERT_EQ(r.ReadLoadModel(), 1);
  const CLoad* dead = M().GetLoadByType(101);
  const CLoad* live = M().GetLoadByType(102);
  const CLoad* planDead = M().GetLoadByType(109);
  ASSERT_EQ(dead->m_aPointLoad3.GetSize(), 9);
  ASSERT_TRUE(dead->m_aPointLoad3[4] && planDead->m_aPointLoad3[4] && live->m_aPointLoad3[4]);
  EXPECT_EQ(dead->m_aPointLoad3[3], nullptr);
  EXPECT_DOUBLE_EQ(dead->m_aPointLoad3[4]->dN, 10.0);
  EXPECT_DOUBLE_EQ(dead->m_aPointLoad3[4]->dQy, 4.0);
  EXPECT_DOUBLE_EQ(live->m_aPointLoad3[4]->dN, 5.0);
  ASSERT_EQ(dead->m_aLineLoad3.GetSize(), 6);
  ASSERT_TRUE(dead->m_aLineLoad3[2] && live->m_aLineLoad3[2]);
  EXPECT_DOUBLE_EQ(dead->m_aLineLoad3[2]->dN, 7.0);
  EXPECT_DOUBLE_EQ(dead->m_aLineLoad3[2]->dMy, 0.25);
  EXPECT_DOUBLE_EQ(live->m_aLineLoad3[2]->dN, 8.0);
  EXPECT_NEAR(dead->m_aLineLoad3[2]->line.Length(), 6000.0, 1e-9);
}

// ---------------------------------------------------------------------------------------------
// Version branches.

TEST_F(ReaderTest, VersionRecord) {
  struct Case {
    const wchar_t* createVer;
    const wchar_t* version;
    float expected;
  } cases[] = {{L"3.2", L"3.2", 3.2f}, {L"0", L"2.9", 2.9f}, {L"3.2", L"1.0", 3.2f}, {L"2.05", L"", 2.05f}};
  const fs::path p = Build([](fixtures::ModelDbBuilder& b) { SmallGrid(b); });
  for (const Case& c : cases) {
    CString sql;
    sql.Format(L"update ver set CreateVer = '%s', version = '%s'", c.createVer, c.version);
    Exec(p, {sql.GetString()});
    WithDb(p, [](CBaseReader& r, zorDAODatabase& db) { r.ReadVersion(db); });
    EXPECT_FLOAT_EQ(g_fDbVersion, c.expected) << c.createVer;
  }
}

// The seventh "Load_Chose" row is the user-load row only above version 2.05; 2.05 read in single
// precision is below 2.05, so there the seventh row starts a second group of six.
TEST_F(ReaderTest, LoadChoiceGroupsFollowTheVersion) {
  struct Case {
    const wchar_t* version;
    int flags;
    int cases;
  } cases[] = {{L"2.05", 0x02 | 0x01, 14}, {L"2.06", 0x02 | 0x80, 15}, {L"3.2", 0x02 | 0x80, 15}};
  const fs::path p = Build([](fixtures::ModelDbBuilder& b) {
    SmallGrid(b);
    b.SetLoadChoice({0, 1, 0, 0, 0, 0, 1});
    b.AddRow(L"ZiDingYi_Name", {{L"nType", 1}, {L"cName", L"设备"}});
    b.AddCombination(2, {{fixtures::Dead, 1.2}});
  });
  for (const Case& c : cases) {
    CString sql;
    sql.Format(L"update ver set CreateVer = '%s', version = '%s'", c.version, c.version);
    Exec(p, {sql.GetString()});
    FreshModel();
    CBaseReader r;
    ASSERT_EQ(r.ReadLoadModel(), 1);
    EXPECT_EQ(M().m_pCalPara->nLoadKindFlags, c.flags) << c.version;
    EXPECT_EQ(M().m_aLoad.GetSize(), c.cases) << c.version;
    if (c.cases == 15) {
      EXPECT_EQ(M().m_aLoad[14]->nType, 501);
      EXPECT_EQ(M().m_aLoad[14]->strName, CString(L"设备"));
    }
  }
}

// Coefficient columns 10-17 are the crane cases with crane loads; without, the 2.0 layout puts
// column 10 on the buoyancy case (type 111) and later layouts drop it.
TEST_F(ReaderTest, CoefficientColumnsFollowTheVersionAndTheCraneChoice) {
  struct Case {
    const wchar_t* version;
    int crane;
    int cases, terms;
    int position;  // where column 10 lands, -1 dropped
  } cases[] = {{L"2.0", 1, 22, 22, 14}, {L"2.0", 0, 14, 14, 10}, {L"3.2", 1, 22, 22, 14}, {L"3.2", 0, 14, 14, -1}};
  for (const Case& c : cases) {
    const fs::path p = Build([&c](fixtures::ModelDbBuilder& b) {
      SmallGrid(b);
      b.SetLoadChoice({0, 1, 0, 0, 0, c.crane, 0});
      b.AddCombination(1, {{fixtures::Dead, 1.0}, {10, 0.7}});
    });
    CString sql;
    sql.Format(L"update ver set CreateVer = '%s', version = '%s'", c.version, c.version);
    Exec(p, {sql.GetString()});
    FreshModel();
    CBaseReader r;
    ASSERT_EQ(r.ReadLoadModel(), 1);
    ASSERT_EQ(M().m_aLoad.GetSize(), c.cases);
    const CLoadComb* comb = M().m_aLoadComb[0];
    ASSERT_EQ(comb->arrCoff.GetSize(), c.terms);
    double sum = 0.0;
    for (INT_PTR i = 0; i < comb->arrCoff.GetSize(); ++i) sum += comb->arrCoff[i];
    EXPECT_DOUBLE_EQ(comb->arrCoff[0], 1.0);
    if (c.position >= 0) {
      EXPECT_DOUBLE_EQ(comb->arrCoff[c.position], 0.7) << c.version << " crane " << c.crane;
      EXPECT_DOUBLE_EQ(sum, 1.7);
    } else {
      EXPECT_DOUBLE_EQ(sum, 1.0) << c.version;
    }
    FreshModel();
    fs::remove_all(p);
  }
}

// ---------------------------------------------------------------------------------------------
// Parameters, missing tables and columns.

TEST_F(ReaderTest, ParametersMissingFromTheTableKeepTheirDefaults) {
  const fs::path p = RaftCopy();
  const CCalPara defaults;
  Exec(p, {L"delete * from CalPara where strName = 'fSOILK'"});
  CCalPara para;
  CBaseReader r;
  ASSERT_EQ(r.ReadParameters(&para), 1);
  EXPECT_DOUBLE_EQ(para.Grid_Len, 2.0);   // the example's own value
  EXPECT_DOUBLE_EQ(para.fk, 180.0);       // JcPara/fk
  EXPECT_EQ(para.nBetonLevel[4], 30);     // MaterialPara/nBetonLevel4 (rafts)
  EXPECT_FLOAT_EQ(para.fSOILK, defaults.fSOILK);
  // Without a target the current model's parameters are read.
  ASSERT_EQ(r.ReadParameters(nullptr), 1);
  EXPECT_DOUBLE_EQ(M().m_pCalPara->Grid_Len, 2.0);
}

// Tables and columns an older layout lacks read as empty or at their defaults.
TEST_F(ReaderTest, TablesAndColumnsOfOlderLayoutsReadAsAbsent) {
  const fs::path p = RaftCopy();
  Exec(p, {L"drop table DEF_wall",
           L"create table DEF_wall (ID autoincrement CONSTRAINT ID PRIMARY KEY, lW long, lID long, k long)",
           L"insert into DEF_wall (lW, lID, k) values (300, 0, 0)", L"drop table RaftYInfo"},
       true);
  CBaseReader r;
  ASSERT_EQ(r.ReadAll(), 1);
  ASSERT_EQ(M().m_aShearWallDef.GetSize(), 1);
  EXPECT_EQ(M().m_aShearWallDef[0]->m, 6);
  EXPECT_EQ(M().m_aShearWall.GetSize(), 2);
  EXPECT_EQ(M().m_aRaftJiaYe.GetSize(), 0);
  EXPECT_EQ(M().m_aColumn.GetSize(), 6);
  EXPECT_NEAR(SumN(M().GetLoad(0, 0)->m_aPointLoad2), 6 * 1200.0, 1e-6);
}

TEST_F(ReaderTest, NodeLiesAtTheLowestElevationOffsetOfItsMembers) {
  const fs::path p = RaftCopy();
  // Node 3 carries a column; walls stand on nodes 0, 1, 2.
  Exec(p, {L"update app_column set ez = -500 where nj = 3", L"update app_wall set ez = -800 where ngrid = 0",
           L"update app_wall set ez = -300 where ngrid = 1"},
       true);
  CBaseReader r;
  ASSERT_EQ(r.ReadAll(), 1);
  EXPECT_DOUBLE_EQ(M().m_aZivNode[3]->GetPos().z, -500.0);
  EXPECT_DOUBLE_EQ(M().m_aZivNode[0]->GetPos().z, -800.0);
  EXPECT_DOUBLE_EQ(M().m_aZivNode[1]->GetPos().z, -800.0);
  EXPECT_DOUBLE_EQ(M().m_aZivNode[2]->GetPos().z, -300.0);
  EXPECT_DOUBLE_EQ(M().m_aZivNode[4]->GetPos().z, 0.0);
}

// The model read takes the project's geology: its quasi-permanent combination, given a run of its own,
// counts as active where the geological file holds boreholes (the raft example's) and not where the
// project names none; the session's soil swapped afterwards for a decoy of the other kind changes neither.
TEST_F(ReaderTest, TheModelReadTakesTheProjectsGeology) {
  const fs::path p = RaftCopy();
  CSoilModel* const saved = g_pSoilModel;
  for (const bool named : {true, false}) {
    if (!named) Exec(p, {L"update Ver set strPath = 'NULL'"}, true);
    FreshModel();
    CSoilModel soil, decoy;
    g_pSoilModel = &soil;
    CBaseReader r;
    ASSERT_EQ(r.ReadAll(), 1);
    ASSERT_EQ(soil.m_aBorehole.IsEmpty(), !named);
    if (!named) decoy.m_aBorehole.Add(new CSoilData());
    g_pSoilModel = &decoy;
    int quasi = -1;
    for (INT_PTR i = 0; i < M().m_aLoadComb.GetSize(); ++i)
      if (M().m_aLoadComb[i]->nType == 3) quasi = static_cast<int>(i);
    ASSERT_GE(quasi, 0);
    M().m_aLoadComb[quasi]->nIndexNonL = 0;
    EXPECT_EQ(M().IsCombActive(quasi, 1), named) << named;
    g_pSoilModel = saved;
  }
}

// ---------------------------------------------------------------------------------------------
// Bad input never crashes.

TEST_F(ReaderTest, MissingModelDatabase) {
  SetProjectPath(Win(Scratch()));
  CBaseReader r;
  EXPECT_EQ(r.ReadPlanModel(), 0);
  EXPECT_EQ(r.ReadLoadModel(), 0);
  EXPECT_EQ(r.ReadParameters(nullptr), 0);
  EXPECT_EQ(r.HasGeologyFile(), 0);
  EXPECT_EQ(r.ReadAll(), 0);
  EXPECT_EQ(M().m_aZivNode.GetSize(), 0);
  // The model database is there but the mesh database is not: nothing is read, not even the parameters.
  const fs::path p = RaftCopy();
  fs::remove(ToNativePath(std::wstring(Win(p).GetString()) + L"\\" + fixtures::kResultFolder + L"\\Dravo_1.MDB"));
  EXPECT_EQ(r.ReadAll(), 0);
  EXPECT_EQ(M().m_aZivNode.GetSize(), 0);
  EXPECT_EQ(M().m_aMaterial.GetSize(), 0);
}

TEST_F(ReaderTest, FileThatIsNoDatabaseIsReported) {
  const fs::path p = Scratch();
  std::ofstream(p / "Dravo_0.MDB") << "this is not a database";
  SetProjectPath(Win(p));
  CBaseReader r;
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(r.ReadPlanModel(), 0);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Dravo_0.MDB"), std::string::npos) << out;
  EXPECT_EQ(M().m_aZivNode.GetSize(), 0);
}

TEST_F(ReaderTest, UnknownVersionIsReportedAndRead) {
  const fs::path p = RaftCopy();
  Exec(p, {L"update ver set CreateVer = '9.9', version = '9.9'"});
  CBaseReader r;
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(r.ReadLoadModel(), 1);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("9.9"), std::string::npos) << out;
  EXPECT_FLOAT_EQ(g_fDbVersion, 9.9f);
  EXPECT_EQ(M().m_aLoadComb.GetSize(), 4);
  // No version record at all: read as 1.5, with a message.
  Exec(p, {L"delete * from ver"});
  FreshModel();
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(r.ReadLoadModel(), 1);
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("Ver"), std::string::npos);
  EXPECT_FLOAT_EQ(g_fDbVersion, 1.5f);
  EXPECT_EQ(M().m_aLoad.GetSize(), 14);
}

// A number column of text: every cell is no number, the column is reported once and the pass fails.
TEST_F(ReaderTest, WrongColumnTypeFailsThePassWithAMessage) {
  const fs::path p = RaftCopy();
  Exec(p, {L"drop table node",
           L"create table node (ID autoincrement CONSTRAINT ID PRIMARY KEY, X text(255), Y double, Z double)",
           L"insert into node (X, Y, Z) values ('abc', 10, 0)", L"insert into node (X, Y, Z) values ('def', 20, 0)"});
  CBaseReader r;
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(r.ReadPlanModel(), 0);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("\"X\"不是有效数值，未读取"), std::string::npos) << out;
  EXPECT_EQ(out.find("\"X\""), out.rfind("\"X\"")) << "reported once per column";
  ASSERT_EQ(M().m_aZivNode.GetSize(), 2);
  EXPECT_DOUBLE_EQ(M().m_aZivNode[1]->GetPos().x, 0.0);
  EXPECT_DOUBLE_EQ(M().m_aZivNode[1]->GetPos().y, 20.0);
  // Grid lines name nodes 3 to 8, which this table no longer holds: the table is not read further.
  EXPECT_EQ(M().m_aZivLine.GetSize(), 1);
}

// ---------------------------------------------------------------------------------------------
// Column sections and the geological text file.

TEST(ColumnSectionShape, GeneralConstructorOrRectangle) {
  geEncasedSteel steel;
  geShape* shape = nullptr;
  const int rect[] = {1, 500, 300, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(CBaseReader::CreateColumnSectionShape(11, rect, shape, steel), 1);
  ASSERT_NE(shape, nullptr);
  EXPECT_NEAR(shape->Width(), 500.0, 1e-6);
  delete shape;
  // A kind-26 list that does not describe a polygon becomes the 123 × 123 rectangle.
  // A kind-26 polygon that the library builds is returned as built.
  const int tri[] = {26, 3, 0, 0, 600, 0, 0, 900};
  EXPECT_EQ(CBaseReader::CreateColumnSectionShape(8, tri, shape, steel), 0);
  ASSERT_NE(shape, nullptr);
  EXPECT_NEAR(shape->Width(), 600.0, 1e-6);
  EXPECT_NEAR(shape->Height(), 900.0, 1e-6);
  delete shape;
  const int broken[] = {26, 2, 0, 0};
  EXPECT_EQ(CBaseReader::CreateColumnSectionShape(4, broken, shape, steel), 0);
  ASSERT_NE(shape, nullptr);
  EXPECT_NEAR(shape->Width(), 123.0, 1e-6);
  EXPECT_NEAR(shape->Height(), 123.0, 1e-6);
  delete shape;
}

TEST_F(ReaderTest, GeologicalTextFile) {
  CSoilModel soil;
  g_pSoilModel = &soil;
  const fs::path file = Scratch() / "geo.txt";
  {
    std::ofstream f(file);
    f << "2 1 17 100 0 0 1\n";  // 2 boreholes, 1 triangle, 17 soil types, z0 = 100
    f << "1 1 2 2\n";
    f << "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n17\n";
    for (int b = 0; b < 2; ++b) {
      f << b + 1 << " " << 10.0 * b << " 5 98.5 97\n";
      for (int s = 0; s < 17; ++s) f << s + 1 << " " << 97.0 - s << " 8 18 0.5 20 10\n";
    }
    f << "Fs,Fp\n";
    for (int s = 0; s < 17; ++s) f << s + 1 << " 40 1200 0 9 19 25 12 0.6\n";
    f << "e-p\n";
    for (int s = 0; s < 17; ++s) f << s + 1 << " " << (s == 0 ? 1 : 0) << "\n";
    f << "e-log\n";
    f << "1 100 0.8\n";  // one point: no curve
    for (int s = 1; s < 17; ++s) f << "2 100 0.8 200 0.7\n";
  }
  CBaseReader r;
  ASSERT_EQ(r.ReadGeologyText(Win(file)), 1);
  EXPECT_EQ(soil.m_nMode, 1);
  ASSERT_EQ(soil.m_aSoilType.GetSize(), 17);
  EXPECT_EQ(soil.m_aSoilType[16]->m_nCode, 17);
  ASSERT_EQ(soil.m_aBorehole.GetSize(), 2);
  const CSoilData* hole = soil.m_aBorehole[0];
  EXPECT_DOUBLE_EQ(hole->m_pos.z, -1.5);
  EXPECT_DOUBLE_EQ(hole->m_dWater, -3.0);
  ASSERT_EQ(hole->m_aLayer.GetSize(), 17);
  EXPECT_DOUBLE_EQ(hole->m_aLayer[0]->m_dTop, -1.5);
  EXPECT_DOUBLE_EQ(hole->m_aLayer[0]->m_dBottom, -3.0);
  EXPECT_DOUBLE_EQ(hole->m_aLayer[1]->m_dTop, -3.0);
  EXPECT_DOUBLE_EQ(hole->m_aLayer[0]->m_dEs, 8.0);  // layers keep their own values
  EXPECT_DOUBLE_EQ(hole->m_aLayer[0]->m_dQsk, 40.0);
  EXPECT_DOUBLE_EQ(soil.m_aSoilType[0]->m_dEs, 9.0);
  EXPECT_EQ(hole->m_aLayer[0]->m_nFlags, 2);  // e-p set, one-point curve not usable
  EXPECT_EQ(hole->m_aLayer[1]->m_nFlags, 1);
  ASSERT_EQ(soil.m_aTri.GetSize(), 1);
  EXPECT_EQ(soil.m_aTri[0]->m_poly.NumVerts(), 3);
  g_pSoilModel = nullptr;
}

// ---------------------------------------------------------------------------------------------
// The case-table scheme (version 3.2 with combinations made by the upper structure).

TEST_F(ReaderTest, CaseTableSchemeInsertsTheFoundationCases) {
  Build([](fixtures::ModelDbBuilder& b) {
    SmallGrid(b);
    b.SetParameter(L"DataSource", L"dwContenSFW", L"2");
    // Upper-structure cases: dead, live, wind x, wind y, quake x, quake y, vertical quake, civil
    // defence, then a user case; nID is the row's own number.
    const int old[] = {100, 101, 41, 51, 1, 21, 104, 105};
    for (int r = 0; r < 8; ++r)
      b.AddRow(L"LoadV2_LoadCase", {{L"nIndex", r}, {L"nID", r}, {L"nLDKind", 0}, {L"nLDCaseOld", old[r]},
                                    {L"strName", L"case"}});
    b.AddRow(L"LoadV2_LoadCase", {{L"nIndex", 8}, {L"nID", 10}, {L"nLDKind", 1}, {L"nLDCaseOld", 0},
                                  {L"strName", L"user"}});
    b.AddCombination(2, {{fixtures::Dead, 1.2}, {9, 1.0}, {10, 0.5}});
    const std::pair<int, double> rows[] = {{0, 500.0}, {9, 3.0}, {10, 7.0}, {12, 99.0}};
    for (const auto& [id, n] : rows)
      b.AddRow(L"LoadV2_Point", {{L"LdCaseID", id}, {L"NodeID", 3}, {L"fN", n}});
  });
  CBaseReader r;
  ASSERT_EQ(r.ReadLoadModel(), 1);
  ASSERT_EQ(M().m_aLoad.GetSize(), 15);
  EXPECT_EQ(M().m_nMainCaseCount, 8);
  const int types[] = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 500};
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(M().m_aLoad[i]->nType, types[i]) << i;
    EXPECT_EQ(M().m_aLoad[i]->nNumber, i) << i;
    EXPECT_EQ(M().m_aCaseResult[i]->nNumber, i) << i;
  }
  EXPECT_EQ(M().m_aLoad[0]->nSource, 100);
  EXPECT_EQ(M().m_aLoad[14]->nRowId, 10);
  const CLoadComb* comb = M().m_aLoadComb[0];
  ASSERT_EQ(comb->arrCoff.GetSize(), 15);
  EXPECT_DOUBLE_EQ(comb->arrCoff[0], 1.2);
  EXPECT_DOUBLE_EQ(comb->arrCoff[9], 1.0);   // column 9: plan live
  EXPECT_DOUBLE_EQ(comb->arrCoff[14], 0.5);  // column 10: the first case after the inserted ones
  EXPECT_DOUBLE_EQ(SumN(M().m_aLoad[0]->m_aPointLoad2), 500.0);
  EXPECT_DOUBLE_EQ(SumN(M().m_aLoad[9]->m_aPointLoad2), 3.0);
  EXPECT_DOUBLE_EQ(SumN(M().m_aLoad[14]->m_aPointLoad2), 7.0);
  EXPECT_DOUBLE_EQ(SumN(M().GetLoadByType(113)->m_aPointLoad2), 500.0) << "the dead loads without self weight";
  double all = 0.0;
  for (const CLoad* l : M().m_aLoad)
    if (l->nType != 113) all += SumN(l->m_aPointLoad2);
  EXPECT_DOUBLE_EQ(all, 510.0) << "a row of an unknown case is skipped";
}

// The superstructure's loads file names a case left unnamed by its kind in Chinese ("恒载", "X向风", "X向地震"):
// an English session's reports name it by the kind's English title, a name the engineer gave stays as given.
TEST_F(ReaderTest, UnnamedSuperstructureCasesTakeTheKindsNameInEnglish) {
  Build([](fixtures::ModelDbBuilder& b) {
    SmallGrid(b);
    b.SetParameter(L"DataSource", L"dwContenSFW", L"2");
    const struct {
      int old;
      const wchar_t* name;
    } cases[] = {{100, L"恒载"}, {101, L"roof and floors"}, {41, L"X向风"}, {1, L"X向地震"}};
    for (int r = 0; r < 4; ++r)
      b.AddRow(L"LoadV2_LoadCase", {{L"nIndex", r}, {L"nID", r}, {L"nLDKind", 0}, {L"nLDCaseOld", cases[r].old},
                                    {L"strName", cases[r].name}});
    b.AddCombination(2, {{fixtures::Dead, 1.0}});
  });
  struct Chinese {
    ~Chinese() { VezaSetLanguageCode(0); }
  } chinese;
  const std::vector<std::wstring> english = {L"Dead", L"roof and floors", L"Wind X", L"Earthquake X"};
  const std::vector<std::wstring> given = {L"恒载", L"roof and floors", L"X向风", L"X向地震"};
  for (const int lang : {1, 0}) {
    VezaSetLanguageCode(lang);
    DeleteMainModel();
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    CBaseReader r;
    ASSERT_EQ(r.ReadLoadModel(), 1);
    ASSERT_GE(M().m_aLoad.GetSize(), 4);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(std::wstring(M().m_aLoad[i]->GetNameEN().GetString()), (lang == 1 ? english : given)[i]) << lang << " " << i;
  }
}

// ---------------------------------------------------------------------------------------------
// Table rules of the foundation readers.

TEST_F(ReaderTest, RaftRowsGiveThicknessElevationAndSoilValues) {
  Build([](fixtures::ModelDbBuilder& b) {
    SmallGrid(b);
    const std::vector<fixtures::Point2> sq = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    b.AddRaft(600, -5.0, sq);                                           // lID 0
    b.AddRaftRegion(0, 3, 0, -6.0, sq);                                 // lID 1: pit
    b.AddRaftRegion(0, 1, 800, -5.0, sq);                               // lID 2
    b.AddRaftRegion(0, 1, 800, -5.0, sq);                               // lID 3
  });
  Exec(m_tmp / "own", {L"update RaftSlab set lBotH = 1500 where lID = 1",
                       L"update RaftSlab set isBGAbs = 2, EndH = 0.3, fk = 150, bRfPara = 0, RfGrade = 5 where lID = 2",
                       L"update RaftSlab set isBGAbs = 3, RebarAngle = 90 where lID = 3"});
  WithDb(m_tmp / "own", [](CBaseReader& r, zorDAODatabase& db) {
    r.ReadCalPara(db, nullptr);
    g_pCurModel->m_pCalPara->rfdj = 6;
    r.ReadNodes(db);
    r.ReadRafts(db);
  });
  ASSERT_EQ(M().m_aRaft.GetSize(), 4);
  EXPECT_DOUBLE_EQ(M().m_aRaft[1]->thick, 900.0);       // 1500 less the parent's 600
  EXPECT_DOUBLE_EQ(M().m_aRaft[2]->dBotElevat, -5.5);   // -5 + 0.3 - 0.8
  EXPECT_DOUBLE_EQ(M().m_aRaft[3]->dBotElevat, -5.8);   // -5 - 0.8
  EXPECT_DOUBLE_EQ(M().m_aRaft[0]->pDijiCap->fk, 180.0);
  EXPECT_DOUBLE_EQ(M().m_aRaft[2]->pDijiCap->fk, 150.0);
  EXPECT_EQ(M().m_aRaft[0]->RfGrade, 6);                // bRfPara set: the project's grade
  EXPECT_EQ(M().m_aRaft[2]->RfGrade, 5);
  EXPECT_NEAR(M().m_aRaft[3]->dRebarAngle, 3.14159265358979 / 2, 1e-12);
}

TEST_F(ReaderTest, CapAndPileTableRules) {
  const fs::path p = Build([](fixtures::ModelDbBuilder& b) {
    SmallGrid(b);
    b.AddRow(L"DEF_dais", {{L"lID", 4}, {L"ns", 0}, {L"means", 10}, {L"nstep", 1}, {L"npile", 1}, {L"DaisFlag", 7}});
    b.AddRow(L"dais_stepH", {{L"H", 900}, {L"DaisFlag", 7}, {L"nstep", 0}});
    b.AddRow(L"dais_Cir", {{L"D", 800.0}, {L"DaisFlag", 7}});
    b.AddRow(L"dais_Cir", {{L"D", 1200.0}, {L"DaisFlag", 7}});
    b.AddCap(4, 4, -1.0, 10.0);
    b.AddRow(L"DEF_PILE", {{L"lID", 0}, {L"B", 300}, {L"H", 500}, {L"means", 7}});
  });
  // Piles of the mesh database: owners 10000 (cap 0), 20003 (no cap).
  fixtures::MeshDbBuilder mesh;
  ASSERT_TRUE(mesh.Create(Qeljc() + L"\\ZIZAZEDU02.mdb", ToWindowsPath((p / "Dravo_1.MDB").string())));
  mesh.AddPile(10000, 6000, 6000, 0, 0.5, 9.0);
  mesh.AddPile(20003, 0, 0, 0, 0.25, 8.0);
  ASSERT_TRUE(mesh.Finish());
  Exec(p, {L"update app_dais set ang = 0.5 where nj = 4"});
  WithDb(p, [](CBaseReader& r, zorDAODatabase& db) {
    r.ReadCalPara(db, nullptr);
    r.ReadNodes(db);
    r.ReadDaisDefs(db);
    r.ReadDais(db);
    r.ReadPileDefs(db);
  });
  zorDAODatabase meshDb;
  ASSERT_TRUE(meshDb.Open(ToWindowsPath((p / "Dravo_1.MDB").string()).c_str(), L"", L""));
  ASSERT_TRUE(meshDb.Execute(L"update Pile_All set fKn = 250000 where nRaft_CT = 10000"));
  CBaseReader().ReadPiles(meshDb);
  meshDb.Close();
  const CDaisDef* d = M().m_aDaisDef[0];
  EXPECT_DOUBLE_EQ(d->m_dD, 1200.0);
  EXPECT_DOUBLE_EQ(d->m_dD2, 800.0);
  EXPECT_EQ(d->m_nHeight1, 900);
  EXPECT_EQ(d->m_nId, 0) << "renumbered with its index";
  const CDais* cap = M().m_aDais[0];
  EXPECT_EQ(cap->m_nDef, 0);
  EXPECT_DOUBLE_EQ(cap->m_dBotElevat, -1.0);
  const CPileDef* pd = M().m_aPileDef[0];
  EXPECT_EQ(pd->B, 1000);
  EXPECT_EQ(pd->H, 600);
  ASSERT_EQ(M().m_aPile.GetSize(), 2);
  EXPECT_EQ(M().m_aPile[0]->m_nDais, 0);
  EXPECT_DOUBLE_EQ(M().m_aPile[0]->m_dAngle, 1.0);  // its own 0.5 plus the cap's 0.5
  EXPECT_EQ(M().m_aPile[1]->m_nDais, -1);
  EXPECT_DOUBLE_EQ(M().m_aPile[1]->m_dAngle, 0.25);
  // The one stored stiffness is the pile's own compression and tension stiffness.
  EXPECT_DOUBLE_EQ(M().m_aPile[0]->GetKnC(M()), 250000.0);
  EXPECT_DOUBLE_EQ(M().m_aPile[0]->GetKnT(M()), 250000.0);
  EXPECT_DOUBLE_EQ(M().m_aPile[1]->GetKnC(M()), 0.0);
}

TEST_F(ReaderTest, StripsAndFootingsTakeTheirExtraLinesAndNodes) {
  const fs::path p = Build([](fixtures::ModelDbBuilder& b) {
    SmallGrid(b);
    const int def = b.AddStripFootingDef(1200, 500);
    b.AddStripFooting(2, def, -1.5);
    b.AddStripFooting(3, def, -1.5);
    const int fdef = b.AddFootingDef({{13000, 2000, 600}});
    b.AddFooting(3, fdef, -2.0);  // 13 m long about node 3: covers column node 4, not node 5
    b.AddFooting(0, fdef, -2.0);
  });
  Exec(p, {L"insert into app_tj (kind, ngrid, nbg, ned) values (-3, 5, 0, 0)",
           L"insert into app_DJ (kind, nj) values (-1, 7)"});
  WithDb(p, [](CBaseReader& r, zorDAODatabase& db) {
    r.ReadNodes(db);
    r.ReadGridLines(db);
    r.ReadPierDefs(db);
    r.ReadColumnDefs(db);
    r.ReadColumns(db);
    r.ReadStripDefs(db);
    r.ReadStrips(db);
    r.ReadFootingDefs(db);
    r.ReadFootings(db);
  });
  ASSERT_EQ(M().m_aTiaoji.GetSize(), 2);
  ASSERT_EQ(M().m_aTiaoji[0]->m_aExtraGrid.GetSize(), 1);  // "kind" -3 belongs to the strip on line 2
  EXPECT_EQ(M().m_aTiaoji[0]->m_aExtraGrid[0], 5);
  EXPECT_EQ(M().m_aTiaoji[1]->m_aExtraGrid.GetSize(), 0);
  ASSERT_EQ(M().m_aDuji.GetSize(), 2);
  // The footing on node 3 (0, 6000) spans x -6500..6500: column node 4 (6000, 6000) lies inside.
  const CDuji* f = M().m_aDuji[0];
  ASSERT_EQ(f->m_lstNode.GetSize(), 1);
  EXPECT_EQ(f->m_lstNode[0], 4);
  // The footing on node 0 has a stored extra node (row "kind" -1 names node 0 + 1).
  ASSERT_EQ(M().m_aDuji[1]->m_lstNode.GetSize(), 1);
  EXPECT_EQ(M().m_aDuji[1]->m_lstNode[0], 7);
}

// A strip is weighed by the outline of its own body, not by a stored area that disagrees with it. Kind 2,
// 2000 × 500, no wall width or step-outs: edges as high as the body give the rectangle 2000 × 500; edges of
// 0 slope from 0 at the edges to 500 over the wall's 0 + 2 × 50: (2000 + 100) / 2 × 500 = 525,000 mm².
// The brick step-outs beside its wall are masonry, not the strip: a 2000 × 500 strip with steps of 60 beside
// a 240 wall, stored by an older project with them (1,000,000 + 360 × 120 + 240 × 60 = 1,057,600), weighs
// its body 2.0 × 0.5 × 25 = 25.0 kN/m. Self weight = area × 25 kN/m³.
TEST_F(ReaderTest, StripsAreWeighedByTheirOwnBody) {
  const struct {
    int stored;
    int kind;  // 0 sloped edges, 1 edges as high as the body, 2 that with brick step-outs
    double area, weight;
  } cases[] = {
      {1000000, 0, 525000.0, 13.125},  // stored 1,000,000 disagrees: 0.525 m² × 25
      {0, 0, 525000.0, 13.125},        // nothing stored
      {1000000, 1, 1000000.0, 25.0},   // stored and outline agree: 1.0 m² × 25
      {1057600, 2, 1000000.0, 25.0},   // the step-outs left out: 1.0 m² × 25
  };
  const fs::path p = Build([&](fixtures::ModelDbBuilder& b) {
    SmallGrid(b);
    for (int i = 0; i < 4; ++i) {
      const auto& c = cases[i];
      const int def = c.kind == 2   ? b.AddSteppedStripFootingDef(2000, 500, 240, 60, 60, c.stored)
                      : c.kind == 1 ? b.AddRectStripFootingDef(2000, 500)
                                    : b.AddStripFootingDef(2000, 500, c.stored);
      b.AddStripFooting(i, def, -1.5);
    }
  });
  WithDb(p, [](CBaseReader& r, zorDAODatabase& db) {
    r.ReadNodes(db);
    r.ReadGridLines(db);
    r.ReadStripDefs(db);
    r.ReadStrips(db);
  });
  auto* concrete = new CMaterial;
  concrete->m_nKind = 4;  // strip footings
  concrete->Weight = 25.0;
  M().m_aMaterial.Add(concrete);
  M().ApplyMaterialsAndPlateLoads();
  ASSERT_EQ(M().m_aTiaoji.GetSize(), 4);
  for (int i = 0; i < 4; ++i) {
    const CTiaoji& t = *M().m_aTiaoji[i];
    EXPECT_NEAR(M().m_aTiaojiDef[t.m_nDef]->m_dArea, cases[i].area, 1e-6) << i;
    EXPECT_NEAR(t.m_dSelfWeight, cases[i].weight, 1e-9) << i;
  }
}

TEST_F(ReaderTest, RegionPolygonsGroupedByTheirNumber) {
  const fs::path p = Scratch();
  fixtures::MeshDbBuilder mesh;
  ASSERT_TRUE(mesh.Create(Qeljc() + L"\\ZIZAZEDU02.mdb", ToWindowsPath((p / "Dravo_1.MDB").string())));
  ASSERT_TRUE(mesh.Finish());
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(ToWindowsPath((p / "Dravo_1.MDB").string()).c_str(), L"", L""));
  // Two groups in the older table: 5, 5, 5 (clockwise, a hole) and 7, 7.
  const double rows[5][4] = {{5, -3, 0, 0}, {5, -3, 0, 1000}, {5, -3, 1000, 0}, {7, 2, 0, 0}, {7, 2, 10, 10}};
  for (const auto& r : rows) {
    CString sql;
    sql.Format(L"insert into JXW_FBJ_POLY (iPoly, NBJS, LIBX, LIBY, NPOLY_RAFT) values (%d, %d, %g, %g, 4)",
               static_cast<int>(r[0]), static_cast<int>(r[1]), r[2], r[3]);
    ASSERT_TRUE(db.Execute(sql.GetString()));
  }
  M().m_pCalPara->nGrid_Mark_New = 0;
  CBaseReader().ReadRegionPolygons(db);
  db.Close();
  ASSERT_EQ(M().m_aZivPoly.GetSize(), 2);
  EXPECT_EQ(M().m_aZivPoly[0]->m_poly.NumVerts(), 3);
  EXPECT_EQ(M().m_aZivPoly[0]->m_bExclude, 1);
  EXPECT_EQ(M().m_aZivPoly[0]->m_nOwner, 4);
  EXPECT_FALSE(M().m_aZivPoly[0]->m_poly.IsClockwise());
  EXPECT_NEAR(M().m_aZivPoly[0]->m_dArea, 500000.0, 1e-6);
  EXPECT_EQ(M().m_aZivPoly[1]->m_poly.NumVerts(), 2);
}

// ---------------------------------------------------------------------------------------------
// Free line and arc loads, user-defined loads, combination numbering and the stage terms.

TEST_F(ReaderTest, FreeLineAndArcLoadsTakeTwoRowsEach) {
  Build([](fixtures::ModelDbBuilder& b) {
    SmallGrid(b);
    b.AddRow(L"Load_Line", {{L"bgx", 0.0}, {L"bgy", 0.0}, {L"edx", 6000.0}, {L"edy", 0.0}, {L"fN_1", 10.0},
                            {L"fM_1", 2.0}, {L"fMy_1", 5.0}});
    b.AddRow(L"Load_Line", {{L"bgx", 0.0}, {L"bgy", 0.0}, {L"edx", 6000.0}, {L"edy", 0.0}, {L"fN_1", 3.0},
                            {L"fM_1", 4.0}});
    const double halfPi = 1.5707963267948966;
    for (int r = 0; r < 2; ++r)
      b.AddRow(L"Load_Arc", {{L"cenx", 0.0}, {L"ceny", 0.0}, {L"rad", 1000.0}, {L"bga", 0.0}, {L"eda", halfPi},
                             {L"fN_0", r == 0 ? 8.0 : 0.0}});
    b.AddCombination(2, {{fixtures::Dead, 1.0}});
  });
  CBaseReader r;
  ASSERT_EQ(r.ReadLoadModel(), 1);
  const CLoad* live = M().GetLoad(1, 0);
  ASSERT_EQ(live->m_aLineLoad1.GetSize(), 2);
  const CLineLoad* l = live->m_aLineLoad1[0];
  EXPECT_DOUBLE_EQ(l->dN, 10.0);
  EXPECT_DOUBLE_EQ(l->dMx, 2.0);
  EXPECT_DOUBLE_EQ(l->dMy, 5.0);  // "LoadsLine" holds rows of "lFlag" 4
  EXPECT_DOUBLE_EQ(l->dQx, 3.0);
  EXPECT_DOUBLE_EQ(l->dQy, 4.0);
  EXPECT_EQ(l->nStartNode, 0);
  EXPECT_EQ(l->nEndNode, 1);
  EXPECT_EQ(l->nFlags, 1);
  const CLineLoad* arc = M().GetLoad(0, 0)->m_aLineLoad1[1];
  EXPECT_DOUBLE_EQ(arc->dN, 8.0);
  EXPECT_NEAR(arc->line.Point1().x, 1000.0, 1e-9);
  EXPECT_NEAR(arc->line.Point1().y, 0.0, 1e-9);
  EXPECT_NEAR(arc->line.Point2().x, 0.0, 1e-9);
  EXPECT_NEAR(arc->line.Point2().y, 1000.0, 1e-9);
  EXPECT_EQ(arc->nStartNode, 0);  // within the 2000 mm window of node 0
}

// 25 user cases: ordinals from 20 on come from the list columns, also in the combinations.
TEST_F(ReaderTest, UserCasesBeyondTwentyComeFromTheListColumns) {
  struct Case {
    int crane;
    int firstUser;
  } cases[] = {{0, 14}, {1, 22}};
  for (const Case& c : cases) {
    const fs::path p = Build([&c](fixtures::ModelDbBuilder& b) {
      SmallGrid(b);
      b.SetLoadChoice({0, 1, 0, 0, 0, c.crane, 1});
      for (int u = 0; u < 25; ++u) b.AddRow(L"ZiDingYi_Name", {{L"nType", 1}, {L"cName", L"U"}});
      for (int n = 0; n < 9; ++n)
        for (int f = 0; f < 5; ++f) {
          fixtures::Row row = {{L"lIndex", n}, {L"lFlag", f}, {L"strTN", L"Points_Load"}};
          if (n == 4 && f == 0) {
            row.push_back({L"data0", 1.0});
            row.push_back({L"data_Array", L"0,0,0,0,42"});
          }
          b.AddRow(L"Loads_ZiDingYi_Point", row);
        }
      b.AddCombination(1, {{fixtures::Dead, 1.0}, {18, 1.1}});
    });
    Exec(p, {L"update LoadZhuHe set XiShu_1_Array = '0.5,0,0,0,0.7', XiShu_2_Array = '1,1,1,1,1', "
             L"nFuHao_Array = '1,1,1,1,-1'"});
    FreshModel();
    CBaseReader r;
    ASSERT_EQ(r.ReadLoadModel(), 1);
    const int first = c.firstUser;
    ASSERT_EQ(M().m_aLoad.GetSize(), first + 25);
    EXPECT_DOUBLE_EQ(SumN(M().m_aLoad[first]->m_aPointLoad2), 1.0);
    EXPECT_DOUBLE_EQ(SumN(M().m_aLoad[first + 24]->m_aPointLoad2), 42.0);
    const CLoadComb* comb = M().m_aLoadComb[0];
    ASSERT_EQ(comb->arrCoff.GetSize(), first + 25);
    EXPECT_DOUBLE_EQ(comb->arrCoff[first], 1.1);        // column 18
    EXPECT_DOUBLE_EQ(comb->arrCoff[first + 20], 0.5);   // list item 0
    EXPECT_DOUBLE_EQ(comb->arrCoff[first + 24], -0.7);  // list item 4
    fs::remove_all(p);
  }
}

TEST_F(ReaderTest, OwnRunNumbersOfCombinations) {
  const fs::path p = Build([](fixtures::ModelDbBuilder& b) {
    SmallGrid(b);
    for (int i = 0; i < 3; ++i) b.AddCombination(2, {{fixtures::Dead, 1.3}});
    b.AddCombination(0, {{fixtures::Dead, 1.0}});
    b.AddCombination(2, {{fixtures::Dead, 1.3}});
  });
  Exec(p, {L"update LoadZhuHe set nLinearity = 0 where ID = 1 or ID = 3 or ID = 5"});
  CBaseReader r;
  ASSERT_EQ(r.ReadLoadModel(), 1);
  ASSERT_EQ(M().m_pCalPara->CALMETHOD, 1);
  const int expected[] = {0, -1, 1, -1, 3};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(M().m_aLoadComb[i]->nIndexNonL, expected[i]) << i;
}

TEST_F(ReaderTest, WaterCoefficientsInTheOldestLayout) {
  const fs::path p = Build([](fixtures::ModelDbBuilder& b) {
    SmallGrid(b);
    b.AddCombination(1, {{fixtures::Dead, 1.0}});
    b.AddCombination(0, {{fixtures::Dead, 1.0}});
  });
  Exec(p, {L"update LoadZhuHe set nWaterGK = 2, dWaterXS = 1.05", L"update ver set CreateVer = '2.0'"});
  CBaseReader r;
  ASSERT_EQ(r.ReadLoadModel(), 1);
  EXPECT_DOUBLE_EQ(M().m_aLoadComb[0]->arrCoff[11], 1.05);  // type 112 of a standard combination
  EXPECT_DOUBLE_EQ(M().m_aLoadComb[1]->arrCoff[11], 0.0);   // quasi-permanent: none
}

TEST_F(ReaderTest, PostCastStripAndWaterproofSlabTerms) {
  const fs::path p = Build([](fixtures::ModelDbBuilder& b) {
    SmallGrid(b);
    const std::vector<fixtures::Point2> sq = {{0, 0}, {12000, 0}, {12000, 12000}, {0, 12000}};
    b.AddRaft(600, -2.0, sq);
    b.AddRaftRegion(-2, 0, 300, -2.5, sq);
    b.AddPostCastStrip(0, 800, {{3000, 0}, {3000, 12000}});
    b.AddCombination(2, {{fixtures::Dead, 1.3}, {fixtures::Live, 1.5}});
  });
  WithDb(p, [](CBaseReader& r, zorDAODatabase& db) {
    r.ReadVersion(db);
    r.ReadCalPara(db, nullptr);
    r.ReadNodes(db);
    r.ReadGridLines(db);
    r.ReadRafts(db);
    r.ReadPostCastStrips(db);
    r.ReadLoads(db);
  });
  ASSERT_EQ(M().m_aRaftHjd.GetSize(), 1);
  EXPECT_EQ(M().m_aRaftHjd[0]->m_poly.NumVerts(), 2);
  EXPECT_EQ(M().m_aRaftHjd[0]->nRaft, 0);
  const CLoadComb* c = M().m_aLoadComb[0];
  ASSERT_EQ(c->arrHjdCoff.GetSize(), 4);
  EXPECT_EQ(c->arrHjdLoadType[3], 304);
  EXPECT_DOUBLE_EQ(c->arrHjdCoff[0], 1.3);
  EXPECT_DOUBLE_EQ(c->arrHjdCoff[1], 0.0);
  ASSERT_EQ(c->arrFsbCoff.GetSize(), 5);
  EXPECT_EQ(c->arrFsbLoadType[4], 405);
  EXPECT_DOUBLE_EQ(c->arrFsbCoff[0], 1.3);
  EXPECT_DOUBLE_EQ(c->arrFsbCoff[1], 1.5);
}

// ---------------------------------------------------------------------------------------------
// Axes, braces and the geological file's location.

TEST_F(ReaderTest, OldAxisNumbersAndArcAxes) {
  const fs::path p = Build([](fixtures::ModelDbBuilder& b) {
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) b.AddNode(i * 6000.0, j * 6000.0);
    for (int a = 0; a < 3; ++a) b.AddRow(L"axis", {{L"j1", 1}, {L"j2", 2}, {L"id_old", a + 1}, {L"cname", L"NO"}});
    b.AddRow(L"axis", {{L"j1", 1}, {L"j2", 2}, {L"id_old", 1001}, {L"cname", L"D"}});
    b.AddGridLine(0, 1, 1001);
    b.AddGridLine(1, 2, 1001);
    b.AddGridLine(2, 8, 0);  // an arc about node 5 on axis 0
  });
  Exec(p, {L"update iwag set ngrid = 5 where lID = 2"});
  WithDb(p, [](CBaseReader& r, zorDAODatabase& db) {
    r.ReadNodes(db);
    r.ReadGridLines(db);
    r.ReadAxes(db);
  });
  EXPECT_EQ(M().m_aZivLine[0]->GetAxisID(), 3);
  EXPECT_EQ(M().m_aZivLine[1]->GetAxisID(), 3);
  EXPECT_EQ(M().m_aZivAxis[3]->GetZivNode1(), 1);
  EXPECT_EQ(M().m_aZivAxis[3]->GetZivNode2(), 3);
  EXPECT_EQ(M().m_aZivAxis[3]->GetName(), CString(L"D"));
  EXPECT_TRUE(M().m_aZivAxis[1]->GetName().IsEmpty()) << "\"NO\" is no name";
  EXPECT_EQ(M().m_aZivAxis[0]->GetZivNode1(), -6) << "arc axis about node 5";
  EXPECT_TRUE(M().m_aZivLine[2]->IsArcGrid());
}

TEST_F(ReaderTest, BracesGetColumnsFromCopiesOfTheirDefinitions) {
  const fs::path p = Build([](fixtures::ModelDbBuilder& b) {
    SmallGrid(b);  // one column definition; columns on nodes 3, 4, 5
    for (int i = 1; i < 10; ++i) b.AddColumnDef(400 + i, 400);
    for (int i = 0; i < 3; ++i)
      b.AddRow(L"DEF_brace", {{L"lID", i}, {L"k", 1}, {L"b", 200 + 100 * i}, {L"h", 200}, {L"poly", L""}});
    b.AddRow(L"app_brace", {{L"nj", 0}, {L"kind", 2}, {L"ptX", 0.0}, {L"ptY", 0.0}});
    b.AddRow(L"app_brace", {{L"nj", 3}, {L"kind", 1}, {L"ptX", 0.0}, {L"ptY", 6000.0}});
  });
  WithDb(p, [](CBaseReader& r, zorDAODatabase& db) {
    r.ReadNodes(db);
    r.ReadGridLines(db);
    r.ReadColumnDefs(db);
    r.ReadColumns(db);
    r.ReadBraceDefs(db);
    r.ReadBraces(db);
  });
  ASSERT_EQ(M().m_aColumnDef.GetSize(), 13);
  EXPECT_EQ(g_nColumnDefCountBeforeBraces, 10);
  EXPECT_DOUBLE_EQ(M().m_aColumnDef[12]->B, 400.0);  // copy of the third brace definition
  ASSERT_EQ(M().m_aBrace.GetSize(), 2);
  EXPECT_EQ(M().m_aBrace[0]->m_nDef, 2);
  ASSERT_EQ(M().m_aColumn.GetSize(), 4) << "node 3 has its column already";
  EXPECT_EQ(M().m_aColumn[3]->m_nDef, 12);
  EXPECT_EQ(M().m_aColumn[3]->m_nZivNode, 0);
  EXPECT_EQ(M().m_aZivNode[0]->GetElemOnNode()->m_nColumn, 3);
}

TEST_F(ReaderTest, GeologicalFileLocation) {
  CSoilModel soil;
  g_pSoilModel = &soil;
  const fs::path p = RaftCopy();
  fs::create_directories(p / "sub");
  // One borehole with one layer.
  const char* oneHole = "1 0 1 0 0 0 0\n1\n1 0 0 0 0\n1 -5 8 18 0.5 20 10\n";
  std::ofstream(p / "geo.txt") << oneHole;
  std::ofstream(p / "sub" / "geo.txt") << oneHole;
  std::ofstream(p / "surf.txt") << "Y\nWATER -1\nSURFACE 0 0 0 0 0 0 0 0\n0 0 0\nSURFACE 4 50 2000 8 19 0 20 10\n0 0 -30\n";
  const std::wstring absolute = ToWindowsPath((p / "surf.txt").string());
  struct Case {
    std::wstring stored;
    int has, mode;
  } cases[] = {{L"NULL", 0, 0}, {L"geo.txt", 1, 1}, {L"sub\\geo.txt", 1, 1}, {absolute, 1, 2}};  // relative: in the project
  for (const Case& c : cases) {
    CString sql;
    sql.Format(L"update ver set strPath = '%s'", c.stored.c_str());
    Exec(p, {sql.GetString()});
    CBaseReader r;
    EXPECT_EQ(r.HasGeologyFile(), c.has) << sql.GetString();
    soil.m_nMode = -1;
    WithDb(p, [](CBaseReader& r, zorDAODatabase& db) { r.ReadGeology(db); });
    EXPECT_EQ(soil.m_nMode, c.mode) << sql.GetString();
  }
  // The surfaces of the last file answer for every plan point: one layer from 0 to −30 m.
  CSoilData column;
  soil.GetSoilDataAt(12.0, 5.0, &column);
  ASSERT_EQ(column.GetUsedLayerCount(), 1);
  EXPECT_NEAR(column.m_aLayer[0]->m_dBottom, -30.0, 1e-9);
  EXPECT_EQ(column.m_aLayer[0]->m_dQpk, 2000.0);
  ZivLoadSoilSurfaces(L"Z:\\no\\such\\file.txt");
  g_pSoilModel = nullptr;
}

TEST_F(ReaderTest, BeamsOnArcGridLinesAndTheirLine) {
  // Arc grid lines run counter-clockwise from their start node about their centre node.
  const fs::path p = Build([](fixtures::ModelDbBuilder& b) {
    b.AddNode(0, 0);        // centre
    b.AddNode(1000, 0);     // A
    b.AddNode(0, 1000);     // B
    b.AddNode(-1000, 0);    // C
    b.AddGridLine(1, 2, -1);
    b.AddGridLine(2, 3, -1);
    const int def = b.AddBeamDef(500, 1000);
    b.AddBeam(0, def, -1.0);
    b.AddBeam(1, def, -1.0);
    b.AddBeam(1, def, -1.0);
  });
  Exec(p, {L"update iwag set ngrid = 0", L"update app_fbeam set nbg = 3, ned = 2 where ID = 3"});
  WithDb(p, [](CBaseReader& r, zorDAODatabase& db) {
    r.ReadNodes(db);
    r.ReadGridLines(db);
    r.ReadBeamDefs(db);
    r.ReadBeams(db);
  });
  ASSERT_EQ(M().m_aDiliang.GetSize(), 3);
  for (const CDiliang* b : M().m_aDiliang) {
    EXPECT_EQ(b->m_bArc, 1);
    EXPECT_NEAR(b->m_arc.Radius(), 1000.0, 1e-9);
    EXPECT_NEAR(b->m_arc.Sweep(), 3.14159265358979 / 2, 1e-9);
  }
  // The third beam runs from C back to B along the same quarter circle.
  const CDiliang* back = M().m_aDiliang[2];
  EXPECT_TRUE(back->m_arc.IsClockwise());
  EXPECT_NEAR(back->m_arc.StartPoint().x, -1000.0, 1e-9);
  EXPECT_NEAR(back->m_arc.EndPoint().y, 1000.0, 1e-9);
  CDiliangMacro line;
  line.m_aDiliang.Add(0);
  line.m_aDiliang.Add(1);
  line.CalcuPostion(M());
  EXPECT_EQ(line.m_bArc, 1);
  EXPECT_NEAR(line.m_arc.Sweep(), 3.14159265358979, 1e-9);
  EXPECT_NEAR(line.m_arc.EndPoint().x, -1000.0, 1e-9);
  // Area of the section: web 500 × 1000 (no flange); mean height = area / width.
  EXPECT_DOUBLE_EQ(M().m_aDiliangDef[0]->m_dArea, 500000.0);
  EXPECT_DOUBLE_EQ(M().m_aDiliangDef[0]->GetMeanHeight(), 1000.0);
}

TEST(BeamSection, FlangedAreaAndMeanHeight) {
  CDiliangDef d;
  d.SetSectPara(500, 1200, 2000, 300, 500, 0);
  // Web 500 × 1200 plus the overhangs (2000 - 500) of mean thickness (300 + 500) / 2.
  EXPECT_DOUBLE_EQ(d.m_dArea, 500.0 * 1200 + 1500.0 * 400);
  EXPECT_DOUBLE_EQ(d.GetMeanHeight(), (500.0 * 1200 + 1500.0 * 400) / 2000);
}

// Grid-line load tables hold their components as "lFlag" 0 N, 1 Mx, 2 Qx, 3 Qy, 4 My (node tables
// keep 0 N, 1 Mx, 2 My, 3 Qx, 4 Qy). Each row's value is 10 + its flag, so the flag can be read back.
TEST_F(ReaderTest, GridLineLoadComponentsInTheirTablesOrder) {
  struct Case {
    const char* what;
    int crane, user;                  // load choices
    const wchar_t* table;             // rows of five flags per grid line, or none
    const wchar_t* sql;               // sets the rows of grid line 2 (line column "lID" or "lIndex")
    int loadIndex;                    // case that gets them
  };
  const Case cases[] = {
      {"LoadsLine", 0, 0, nullptr, L"update LoadsLine set data0 = 10 + lFlag where lID = 2", 0},
      {"crane", 1, 0, L"Loads_line_diaoche", L"update Loads_line_diaoche set data0 = 10 + lFlag where lIndex = 2", 14},
      {"user", 0, 1, L"Loads_ZiDingYi_Line", L"update Loads_ZiDingYi_Line set data0 = 10 + lFlag where lIndex = 2", 14},
  };
  for (const Case& c : cases) {
    const fs::path p = Build([&c](fixtures::ModelDbBuilder& b) {
      SmallGrid(b);
      b.SetLoadChoice({0, 1, 0, 0, 0, c.crane, c.user});
      if (c.user) b.AddRow(L"ZiDingYi_Name", {{L"nType", 1}, {L"cName", L"U"}});
      if (c.table != nullptr)
        for (int g = 0; g < 6; ++g)
          for (int f = 0; f < 5; ++f) b.AddRow(c.table, {{L"lIndex", g}, {L"lFlag", f}});
      b.AddCombination(2, {{fixtures::Dead, 1.0}});
    });
    Exec(p, {c.sql});
    FreshModel();
    CBaseReader r;
    ASSERT_EQ(r.ReadLoadModel(), 1) << c.what;
    const CLineLoad* l = M().GetLoad(c.loadIndex, 0)->m_aLineLoad2[2];
    EXPECT_EQ(l->nLine, 2) << c.what;
    const double got[5] = {l->dN, l->dMx, l->dQx, l->dQy, l->dMy};
    for (int f = 0; f < 5; ++f) EXPECT_DOUBLE_EQ(got[f], 10.0 + f) << c.what << " lFlag " << f;
    fs::remove_all(p);
  }
  // The fixture builder writes that order too: its components come back by name.
  Build([](fixtures::ModelDbBuilder& b) {
    SmallGrid(b);
    b.SetGridLoad(2, fixtures::Dead, fixtures::N, 10.0);
    b.SetGridLoad(2, fixtures::Dead, fixtures::Mx, 1.0);
    b.SetGridLoad(2, fixtures::Dead, fixtures::My, 2.0);
    b.SetGridLoad(2, fixtures::Dead, fixtures::Qx, 3.0);
    b.SetGridLoad(2, fixtures::Dead, fixtures::Qy, 4.0);
    b.AddCombination(2, {{fixtures::Dead, 1.0}});
  });
  FreshModel();
  CBaseReader r;
  ASSERT_EQ(r.ReadLoadModel(), 1);
  const CLineLoad* l = M().GetLoad(0, 0)->m_aLineLoad2[2];
  const double got[5] = {l->dN, l->dMx, l->dMy, l->dQx, l->dQy};
  const double want[5] = {10.0, 1.0, 2.0, 3.0, 4.0};
  for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(got[k], want[k]) << k;
}

TEST_F(ReaderTest, CraneLoadsGoToTheCraneCases) {
  Build([](fixtures::ModelDbBuilder& b) {
    SmallGrid(b);
    b.SetLoadChoice({0, 1, 0, 0, 0, 1, 0});
    for (int n = 0; n < 9; ++n)
      for (int f = 0; f < 5; ++f)
        b.AddRow(L"Loads_diaoche", {{L"lIndex", n}, {L"lFlag", f}, {L"data3", n == 4 && f == 0 ? 55.0 : 0.0}});
    for (int g = 0; g < 6; ++g)
      for (int f = 0; f < 5; ++f)
        b.AddRow(L"Loads_line_diaoche", {{L"lIndex", g}, {L"lFlag", f}, {L"data7", g == 1 && f == 0 ? 6.0 : 0.0}});
    b.AddCombination(2, {{fixtures::Dead, 1.0}});
  });
  CBaseReader r;
  ASSERT_EQ(r.ReadLoadModel(), 1);
  ASSERT_EQ(M().m_aLoad.GetSize(), 22);
  const CLoad* crane4 = M().GetLoad(17, 0);
  EXPECT_EQ(crane4->nType, 204);
  EXPECT_DOUBLE_EQ(SumN(crane4->m_aPointLoad2), 55.0);
  EXPECT_EQ(crane4->m_aPointLoad2.GetSize(), 9);
  const CLoad* crane8 = M().GetLoad(21, 0);
  EXPECT_DOUBLE_EQ(LineTotal(crane8->m_aLineLoad2), 6.0 * 6.0);
  // Crane line loads are also copied into the first pair with N · length.
  ASSERT_EQ(crane8->m_aLineLoad1.GetSize(), 6);
  EXPECT_DOUBLE_EQ(crane8->m_aLineLoad1[1]->dN, 6.0 * 6000.0 * 0.001);
}

TEST_F(ReaderTest, GeologicalFileWithCountsBeyondItsLines) {
  CSoilModel soil;
  g_pSoilModel = &soil;
  const fs::path file = Scratch() / "short.txt";
  std::ofstream(file) << "1000000000 1000000000 2000000000 0 0 0 0\n1 1 2 3\n";
  CBaseReader r;
  ASSERT_EQ(r.ReadGeologyText(Win(file)), 1);
  EXPECT_EQ(soil.m_aTri.GetSize(), 1);
  EXPECT_EQ(soil.m_aSoilType.GetSize(), 0);
  EXPECT_EQ(soil.m_aBorehole.GetSize(), 0);
  EXPECT_EQ(soil.m_nMode, 0);
  // An empty file and a missing one read nothing.
  std::ofstream(Scratch() / "empty.txt");
  EXPECT_EQ(r.ReadGeologyText(Win(Scratch() / "empty.txt")), 1);
  EXPECT_EQ(r.ReadGeologyText(Win(Scratch() / "none.txt")), 0);
  EXPECT_EQ(soil.m_aBorehole.GetSize(), 0);
  g_pSoilModel = nullptr;
}

TEST_F(ReaderTest, DatabaseWithoutTheModelTables) {
  const fs::path p = Scratch();
  ASSERT_TRUE(CopyFileW((Qeljc() + L"\\ZIZAZEDU02.mdb").c_str(), ToWindowsPath((p / "Dravo_0.MDB").string()).c_str(),
                        FALSE));
  SetProjectPath(Win(p));
  CBaseReader r;
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(r.ReadLoadModel(), 0);
  EXPECT_EQ(r.ReadPlanModel(), 0);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("模型数据库缺少表\"node\"，未读取"), std::string::npos) << out;
  EXPECT_EQ(M().m_aZivNode.GetSize(), 0);
}

// A column of a polygon section: node loads move to its centroid, 150 mm below the centre of the
// section's bounding box for the triangle (0, 0), (600, 0), (300, 900).
TEST_F(ReaderTest, PolygonSectionsMoveLoadsToTheirCentroid) {
  const fs::path p = Build([](fixtures::ModelDbBuilder& b) {
    SmallGrid(b);
    b.SetNodeLoad(3, fixtures::Dead, fixtures::N, 1000.0);
    b.SetNodeLoad(3, static_cast<fixtures::LoadCase>(8), fixtures::N, 200.0);  // plan dead
    b.SetNodeLoad(3, static_cast<fixtures::LoadCase>(8), fixtures::Mx, 9.0);
    b.AddCombination(2, {{fixtures::Dead, 1.0}});
  });
  Exec(p, {L"update DEF_column set poly = '26,3,0,0,600,0,300,900'"});
  CBaseReader r;
  ASSERT_EQ(r.ReadLoadModel(), 1);
  const CColumn* c = M().m_aColumn[0];
  EXPECT_NEAR(c->m_dShapeX, 0.0, 1e-9);
  EXPECT_NEAR(c->m_dShapeY, -150.0, 1e-9);
  const CPointLoad* moved = M().GetLoad(0, 0)->m_aPointLoad1[3];
  EXPECT_NEAR(moved->dMx, 1000.0 * -150.0 * 0.001, 1e-9);
  EXPECT_NEAR(moved->dMy, 0.0, 1e-9);
  const CPointLoad* plan = M().GetLoadByType(109)->m_aPointLoad2[3];
  EXPECT_DOUBLE_EQ(plan->dMx, 0.0);
  EXPECT_NEAR(plan->pt.x, c->m_pt.x, 1e-9);
  EXPECT_NEAR(plan->pt.y, c->m_pt.y - 150.0, 1e-9);
  // The plan dead case without self weight (114) takes the plan dead loads.
  EXPECT_DOUBLE_EQ(SumN(M().GetLoadByType(114)->m_aPointLoad2), 200.0);
}

TEST_F(ReaderTest, LoadPointFactorFromTheRowOrTheProject) {
  struct Case {
    const wchar_t* type;
    double expected4, expected0;
  } cases[] = {{L"0", 0.9, 0.9}, {L"1", 0.85, 1.0}};
  for (const Case& c : cases) {
    const fs::path p = Build([&c](fixtures::ModelDbBuilder& b) {
      SmallGrid(b);
      b.SetParameter(L"Load_XiShu", L"nLiveLoad_Type", c.type);
      b.SetParameter(L"Load_XiShu", L"fLiveLoad_Blp", L"0.90");
      b.SetLoadPoint(4, 5, 0.85);
      b.AddCombination(2, {{fixtures::Dead, 1.0}});
    });
    FreshModel();
    CBaseReader r;
    ASSERT_EQ(r.ReadLoadModel(), 1);
    ASSERT_EQ(M().m_aLoadPoint.GetSize(), 9);
    EXPECT_DOUBLE_EQ(M().m_aLoadPoint[4]->dLiveFactor, c.expected4) << c.type;
    EXPECT_DOUBLE_EQ(M().m_aLoadPoint[0]->dLiveFactor, c.expected0) << c.type;
    fs::remove_all(p);
  }
}

TEST_F(ReaderTest, RaftTableOfAnOlderLayout) {
  const fs::path p = Build([](fixtures::ModelDbBuilder& b) { SmallGrid(b); });
  Exec(p, {L"drop table RaftSlab",
           L"create table RaftSlab (ID autoincrement CONSTRAINT ID PRIMARY KEY, lID long, thick long, "
           L"nMainRaftId long, nCeng long, BotElevat double, isBGAbs long, fk double)",
           L"insert into RaftSlab (lID, thick, nMainRaftId, nCeng, BotElevat, isBGAbs, fk) values (0, 500, -1, 0, -2, 1, 99999)"});
  WithDb(p, [](CBaseReader& r, zorDAODatabase& db) {
    r.ReadCalPara(db, nullptr);
    g_pCurModel->m_pCalPara->rfdj = 5;
    g_pCurModel->m_pCalPara->iRFHZRaft = 60;
    r.ReadNodes(db);
    r.ReadRafts(db);
  });
  ASSERT_EQ(M().m_aRaft.GetSize(), 1);
  const CRaft* raft = M().m_aRaft[0];
  EXPECT_EQ(raft->RfGrade, 5);
  EXPECT_DOUBLE_EQ(raft->RfLoad, 60.0);
  EXPECT_DOUBLE_EQ(raft->dRebarAngle, 0.0);
  EXPECT_DOUBLE_EQ(raft->pDijiCap->fk, 180.0);
  EXPECT_DOUBLE_EQ(raft->FLD, 0.0);
  EXPECT_DOUBLE_EQ(raft->dBotElevat, -2.0);
  EXPECT_EQ(raft->m_poly.NumVerts(), 0) << "no corner points";
}

// ---------------------------------------------------------------------------------------------
// Damaged and hostile cells, rows and pages.

namespace {

// Runs a reader pass and returns what it printed.
std::string Printed(const std::function<void()>& pass) {
  ::testing::internal::CaptureStdout();
  pass();
  return ::testing::internal::GetCapturedStdout();
}

int64_t QueryInt(const fs::path& db, const wchar_t* sql) {
  zorDAODatabase d;
  EXPECT_TRUE(d.Open(ToWindowsPath(db.string()).c_str(), L"", L""));
  zorDAORecordset rs(&d);
  double v = 0.0;
  EXPECT_TRUE(rs.Open(dbOpenDynaset, sql));
  EXPECT_TRUE(rs.GetStoredNumber(rs.GetFieldName(0).GetString(), v));
  rs.Close();
  d.Close();
  return static_cast<int64_t>(v);
}

}  // namespace

// A damaged page ends no table silently, and a query whose condition names a missing column is
// no empty table: both are reported with the table's name and the pass fails.
TEST_F(ReaderTest, FailedQueriesAreReportedAndFailThePass) {
  {
    const fs::path p = RaftCopy();
    const fs::path db = p / "Dravo_0.MDB";
    const int64_t page = QueryInt(db, L"select rootpage from sqlite_master where name = 'iwag'");
    const int64_t size = QueryInt(db, L"pragma page_size");
    ASSERT_GT(page, 1);
    std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp((page - 1) * size);
    const std::string junk(static_cast<std::size_t>(size), '\xFF');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    f.close();
    CBaseReader r;
    int rc = -1;
    const std::string out = Printed([&] { rc = r.ReadPlanModel(); });
    EXPECT_EQ(rc, 0);
    EXPECT_NE(out.find("\"iwag\""), std::string::npos) << out;
    EXPECT_EQ(M().m_aZivLine.GetSize(), 0);
  }
  FreshModel();
  const fs::path p = RaftCopy();
  Exec(p, {L"drop table app_DJ", L"create table app_DJ (ID autoincrement CONSTRAINT ID PRIMARY KEY, nj long)"});
  CBaseReader r;
  int rc = -1;
  const std::string out = Printed([&] { rc = r.ReadPlanModel(); });
  EXPECT_EQ(rc, 0);
  EXPECT_NE(out.find("\"app_DJ\""), std::string::npos) << out;
  EXPECT_NE(out.find("kind"), std::string::npos) << out;
}

// A column dropped from a model table never reads as 0 (every node at x = 0): the table is refused
// with its name and the column, and the pass fails.
TEST_F(ReaderTest, AColumnMissingFromAModelTableRefusesTheTable) {
  struct Case {
    const wchar_t* sql;
    bool loadPass;  // ReadLoadModel, else ReadPlanModel
    const char* printed;
  };
  const Case cases[] = {
      {L"alter table node drop column X", false, "模型数据库表\"node\"缺少列\"X\"，未读取"},
      {L"alter table iwag drop column nAxis", false, "模型数据库表\"iwag\"缺少列\"nAxis\"，未读取"},
      {L"alter table RaftSlab drop column BotElevat", false, "模型数据库表\"RaftSlab\"缺少列\"BotElevat\"，未读取"},
      {L"alter table app_column drop column ex", true, "模型数据库表\"app_column\"缺少列\"ex\"，未读取"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printed);
    FreshModel();
    const fs::path p = RaftCopy();
    Exec(p, {c.sql});
    CBaseReader r;
    int rc = -1;
    const std::string out = Printed([&] { rc = c.loadPass ? r.ReadLoadModel() : r.ReadPlanModel(); });
    EXPECT_EQ(rc, 0);
    EXPECT_NE(out.find(c.printed), std::string::npos) << out;
  }
  FreshModel();
  RaftCopy();
  CBaseReader r;
  const std::string out = Printed([&] { EXPECT_EQ(r.ReadPlanModel(), 1); });
  EXPECT_EQ(out.find("缺少列"), std::string::npos) << out;
}

// A table the layout holds and the file lacks never reads as empty (the walls and their loads left
// out): the read fails naming it, in the session's language, and no database text is printed.
TEST_F(ReaderTest, AMissingModelTableFailsTheReadWithItsName) {
  const wchar_t* const tables[] = {L"app_wall", L"DEF_wall", L"app_fbeam", L"LoadsFuJia_Point",
                                   L"app_column", L"RaftSlab"};
  for (const bool english : {false, true}) {
    for (const wchar_t* table : tables) {
      const std::string name = WideToUtf8(table);
      SCOPED_TRACE(name + (english ? " en" : " zh"));
      FreshModel();
      const fs::path p = RaftCopy();
      const std::wstring drop = std::wstring(L"drop table ") + table;
      Exec(p, {drop.c_str()}, true);
      VezaSetLanguageCode(english ? 1 : 0);
      CBaseReader r;
      int rc = -1;
      const std::string out = Printed([&] { rc = r.ReadAll(); });
      VezaSetLanguageCode(0);
      EXPECT_EQ(rc, 0);
      const std::string said = english ? "model database lacks table \"" + name + "\": not read"
                                       : "模型数据库缺少表\"" + name + "\"，未读取";
      EXPECT_NE(out.find(said), std::string::npos) << out;
      EXPECT_EQ(out.find("zorADO"), std::string::npos) << out;
      EXPECT_EQ(out.find("no such table"), std::string::npos) << out;
    }
  }
}

// A reference cell that holds no int (too large, a text, empty, infinite) is reported with its
// table, row ID and column and is a missing reference, never node 0 (nor the int it wraps to); a
// cell that holds no number fails the pass, as does an int that names no node (the table read in part).
TEST_F(ReaderTest, BadReferenceCellsAreMissingReferences) {
  struct Case {
    const wchar_t* sql;
    const char* printed;
    int rc = 0;
  };
  const Case cases[] = {
      {L"update iwag set nbg = 2147483647 where ID = 1", "2147483647"},
      {L"update iwag set nbg = 4294967299 where ID = 1", "\"iwag\"ID为1的行的列\"nbg\""},
      {L"update iwag set nbg = 1e308 where ID = 1", "\"iwag\"ID为1的行的列\"nbg\""},
      {L"update iwag set nbg = 1e999 where ID = 1", "\"iwag\"ID为1的行的列\"nbg\""},
      {L"update iwag set nbg = 'abc' where ID = 1", "\"iwag\"ID为1的行的列\"nbg\""},
      {L"update iwag set nbg = null where ID = 1", "\"iwag\"ID为1的行的列\"nbg\""},
      {L"update iwag set ngrid = 'x' where ID = 1", "\"iwag\"ID为1的行的列\"ngrid\""},
  };
  for (const Case& c : cases) {
    FreshModel();
    const fs::path p = RaftCopy();
    Exec(p, {c.sql});
    CBaseReader r;
    int rc = -1;
    const std::string out = Printed([&] { rc = r.ReadPlanModel(); });
    EXPECT_EQ(rc, c.rc) << out;
    EXPECT_NE(out.find(c.printed), std::string::npos) << out;
    EXPECT_EQ(M().m_aZivLine.GetSize(), 0) << "the first row is bad: the table is not read further";
    EXPECT_EQ(M().m_aZivNode.GetSize(), 9);
    fs::remove_all(p);
  }
}

// A number column holding text ("1,5"), nothing, or a value beyond ±1e100 is reported once per
// column with the first such row, and the pass fails: read as 0 the node would stand at x = 0.
TEST_F(ReaderTest, BadNumberCellsFailThePassAndAreReportedOncePerColumn) {
  const fs::path p = RaftCopy();
  Exec(p, {L"update node set X = '1,5' where ID = 2", L"update node set X = null where ID = 3",
           L"update node set Y = 1e200 where ID = 4"});
  CBaseReader r;
  const std::string out = Printed([&] { EXPECT_EQ(r.ReadPlanModel(), 0); });
  const std::string x = "\"node\"ID为2的行的列\"X\"";
  EXPECT_NE(out.find(x), std::string::npos) << out;
  EXPECT_EQ(out.find("列\"X\""), out.rfind("列\"X\"")) << "once per column: " << out;
  EXPECT_NE(out.find("\"node\"ID为4的行的列\"Y\""), std::string::npos) << out;
  ASSERT_EQ(M().m_aZivNode.GetSize(), 9);
  EXPECT_DOUBLE_EQ(M().m_aZivNode[1]->GetPos().x, 0.0);  // not 1
  EXPECT_DOUBLE_EQ(M().m_aZivNode[2]->GetPos().x, 0.0);
  EXPECT_DOUBLE_EQ(M().m_aZivNode[3]->GetPos().y, 0.0);
}

// A load point at no node, a component flag outside 0-4 and a row of another "strTN" are reported.
TEST_F(ReaderTest, LoadRowsThatAreLeftOutAreReported) {
  struct Case {
    const wchar_t* sql;
    const char* printed;
    int loadPoints;
    int rc = 1;  // 0: a cell that holds no number, or a reference outside its list, fails the pass
  };
  const Case cases[] = {
      {L"update Points_Load set lIndex = 99 where ID = 1", "\"Points_Load\"引用的节点99不存在", 8, 0},
      {L"update Points_Load set lIndex = 'a' where ID = 1", "\"Points_Load\"ID为1的行的列\"lIndex\"", 8, 0},
      {L"update Loads set lFlag = 7 where ID = 1", "\"Loads\"ID为1的行的列\"lFlag\"", 9},
      {L"update Loads set strTN = 'Points_X' where ID = 3", "\"Loads\"ID为3的行的列\"strTN\"", 9},
  };
  for (const Case& c : cases) {
    FreshModel();
    const fs::path p = RaftCopy();
    Exec(p, {c.sql});
    CBaseReader r;
    const std::string out = Printed([&] { EXPECT_EQ(r.ReadLoadModel(), c.rc); });
    EXPECT_NE(out.find(c.printed), std::string::npos) << out;
    EXPECT_EQ(M().m_aLoadPoint.GetSize(), c.loadPoints);
    fs::remove_all(p);
  }
}

// A raft of thickness -600 mm (or 0) once read without a word: named with its row, the pass fails.
TEST_F(ReaderTest, NonPositiveRaftThicknessRefusesThePass) {
  const std::pair<const wchar_t*, const char*> cases[] = {{L"update RaftSlab set thick = -600", "-600"},
                                                          {L"update RaftSlab set thick = 0", "0"}};
  for (const auto& [sql, value] : cases) {
    const fs::path p = RaftCopy();
    Exec(p, {sql});
    CBaseReader r;
    int rc = -1;
    const std::string out = Printed([&] { rc = r.ReadPlanModel(); });
    EXPECT_EQ(rc, 0);
    EXPECT_NE(out.find(std::string("模型数据库表\"RaftSlab\"ID为1的行的列\"thick\"=") + value + "不是正的板厚，未读取"),
              std::string::npos)
        << out;
  }
}

// An opening as the modeller stores it (a sub-region of level 1, thickness 0) is read as an opening; a
// negative sub-region, or a level-2 zone of thickness 0, is still refused.
TEST_F(ReaderTest, OpeningOfARaftIsReadAndImpossibleSubRegionsAreNot) {
  const struct {
    int level, thick;
    bool read;
  } cases[] = {{1, 0, true}, {1, -5, false}, {2, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.thick));
    FreshModel();
    const fs::path p = RaftCopy();
    const std::wstring sql = L"insert into RaftSlab (nCeng, lID, nMainRaftId, thick) select " +
                             std::to_wstring(c.level) + L", 99, lID, " + std::to_wstring(c.thick) +
                             L" from RaftSlab where nMainRaftId = -1";
    Exec(p, {sql.c_str()});
    CBaseReader r;
    int rc = -1;
    const std::string out = Printed([&] { rc = r.ReadPlanModel(); });
    EXPECT_EQ(rc, c.read ? 1 : 0) << out;
    EXPECT_EQ(out.find("不是正的板厚"), c.read ? std::string::npos : out.find("不是正的板厚")) << out;
    if (c.read) {
      ASSERT_EQ(M().m_aRaft.GetSize(), 2);
      EXPECT_EQ(M().m_aRaft[1]->GetRaftType(), 3);
    } else {
      EXPECT_NE(out.find("\"thick\"=" + std::to_string(c.thick) + "不是正的板厚，未读取"), std::string::npos) << out;
    }
    fs::remove_all(p);
  }
}

// Rows that repeat an earlier row's "ID" are left out with one message.
TEST_F(ReaderTest, RowsWithARepeatedIdAreLeftOut) {
  const fs::path p = RaftCopy();
  Exec(p, {L"create table n2 (ID long, X double, Y double, Z double)", L"insert into n2 select ID, X, Y, Z from node",
           L"insert into n2 select ID, X + 1, Y, Z from node", L"drop table node", L"alter table n2 rename to node"});
  CBaseReader r;
  const std::string out = Printed([&] { EXPECT_EQ(r.ReadPlanModel(), 1); });
  EXPECT_NE(out.find("\"node\"有9行"), std::string::npos) << out;
  ASSERT_EQ(M().m_aZivNode.GetSize(), 9);
  EXPECT_EQ(M().m_aZivLine.GetSize(), 12);
}

// A file cut inside the last borehole's layer lines: the borehole is named with its line and the
// file is refused (it once read as success with the missing layer at bottom -z0 and Es = γ = 0).
TEST_F(ReaderTest, GeologicalFileCutInsideABoreholeIsRefused) {
  CSoilModel soil;
  g_pSoilModel = &soil;
  const fs::path file = Scratch() / "cut.txt";
  std::ofstream(file) << "1 0 1 0 0 0 1\n3\n1 0 0 10 -2\n";
  CBaseReader r;
  const std::string out = Printed([&] { EXPECT_EQ(r.ReadGeologyText(Win(file)), 0); });
  EXPECT_NE(out.find("cut.txt第3行的第1个钻孔只有0层，少于1种土层"), std::string::npos) << out;
  EXPECT_EQ(soil.m_aBorehole.GetSize(), 0);
  EXPECT_EQ(soil.m_aSoilType.GetSize(), 0);
  EXPECT_EQ(soil.m_nMode, 0);
  g_pSoilModel = nullptr;
}

TEST_F(ReaderTest, GeologicalCountsBeyondTheIntRangeOrTheLine) {
  CSoilModel soil;
  g_pSoilModel = &soil;
  CBaseReader r;
  // "3e9" boreholes is no int: the file is refused.
  const fs::path big = Scratch() / "big.txt";
  std::ofstream(big) << "3e9 0 1 0 0 0 1\n3\n";
  std::string out = Printed([&] { EXPECT_EQ(r.ReadGeologyText(Win(big)), 0); });
  EXPECT_NE(out.find("big.txt"), std::string::npos) << out;
  EXPECT_EQ(soil.m_aSoilType.GetSize(), 0);
  // An e-log curve of 2e9 points on a line of two: two points are read, with a message.
  const fs::path curve = Scratch() / "curve.txt";
  std::ofstream(curve) << "0 0 1 0 0 0 1\n3\nx\ny\ne-log\n2000000000 0.9 100 0.8 200\n";
  out = Printed([&] { EXPECT_EQ(r.ReadGeologyText(Win(curve)), 1); });
  EXPECT_NE(out.find("2000000000"), std::string::npos) << out;
  ASSERT_EQ(soil.m_aSoilType.GetSize(), 1);
  const CSoilType* t = soil.m_aSoilType[0];
  EXPECT_EQ(t->m_aVoidRatio, (std::vector<double>{0.9, 0.8}));
  EXPECT_EQ(t->m_aPressure, (std::vector<double>{100.0, 200.0}));
  EXPECT_EQ(t->m_nFlags & 1, 1);
  g_pSoilModel = nullptr;
}

// Each refusal of a damaged model database in the session's language: under English no Chinese
// character, under Chinese no English word outside the quoted table and column names.
TEST_F(ReaderTest, RefusalsOfADamagedModelDatabaseAreInTheSessionsLanguage) {
  struct Case {
    const wchar_t* sql;
    bool loadPass;      // ReadLoadModel, else ReadPlanModel
    const char* table;  // named in the report
  };
  const Case cases[] = {
      {L"delete * from ver", true, "Ver"},
      {L"update ver set CreateVer = '9.9', version = '9.9'", true, "9.9"},
      {L"update iwag set nbg = 99 where ID = 1", false, "iwag"},
      {L"update iwag set nbg = 'abc' where ID = 1", false, "iwag"},
      {L"alter table node drop column X", false, "node"},
      {L"alter table app_column drop column ex", true, "app_column"},
  };
  struct Chinese {
    ~Chinese() { VezaSetLanguageCode(0); }
  } chinese;
  for (const Case& c : cases)
    for (const bool english : {false, true}) {
      SCOPED_TRACE(std::string(english ? "en " : "zh ") + c.table);
      VezaSetLanguageCode(english ? 1 : 0);
      FreshModel();
      const fs::path p = RaftCopy();
      Exec(p, {c.sql});
      CBaseReader r;
      const std::string out = Printed([&] { c.loadPass ? r.ReadLoadModel() : r.ReadPlanModel(); });
      EXPECT_NE(out.find(c.table), std::string::npos) << out;
      EXPECT_EQ(english ? scriptof::ChineseIn(out) : scriptof::EnglishIn(out), "") << out;
      fs::remove_all(p);
    }
}
