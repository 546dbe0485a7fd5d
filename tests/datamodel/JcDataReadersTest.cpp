// The data model's readers of the model and mesh databases, the audit copies and the project folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "fea/JCMaterial.h"
#include "geometry/JCZivNode.h"
#include "geometry/RaftGridLoops.h"
#include "analysis/model/ModelFixture.h"
#include "io/CBaseReader.h"
#include "session/ProjectFiles.h"
#include "loads/JCLineLoad.h"
#include "loads/JCLoad.h"
#include "loads/JCLoadComb.h"
#include "loads/JCPointLoad.h"
#include "geometry/JCElemOnNode.h"
#include "members/JCBrace.h"
#include "members/JCColumn.h"
#include "geometry/JCZivPoly.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCElemOnAxis.h"
#include "geometry/JCZivAxis.h"
#include "fea/JCFeaBrim.h"
#include "fea/JCFeaBeam.h"
#include "fea/JCFeaPlate.h"
#include "members/JCPileDef.h"
#include "members/JCTiaoji.h"
#include "members/JCRaftHjd.h"
#include "members/JCDais.h"
#include "members/JCDaisDef.h"
#include "members/JCDijiCap.h"
#include "members/JCDuji.h"
#include "members/JCPile.h"
#include "members/JCRaft.h"
#include "model/CBaseModel.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CPointLoad.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "walk/JCModelRoots.h"
#include "readers/JCBaseReader.h"
#include "readers/JCDataForAuditInterface.h"
#include "model/SharedHelpers.h"
#include "winapi/PathMap.h"

namespace jc_data_readers_test {

namespace fs = std::filesystem;

namespace {

// Turns a host path into the Windows form that the database and reader classes are given here.
CString Win(const fs::path& p) { return CString(ToWindowsPath(p.string()).c_str()); }

// Deletes and recreates the folder, so nothing of an earlier run is read. The name must differ
// between cases, since a second call with the same name wipes the first one's files.
fs::path Scratch(const std::string& name) {
  const fs::path dir = fs::path(BuildDir()) / "test-output" / "datamodel" / ("readers-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// A copy of a built example in a scratch folder.
fs::path CopyExample(const char* example, const std::string& name) {
  // The tests rewrite, rename and delete databases, so they work on this copy and leave the built
  // example as it was.
  const fs::path dir = Scratch(name) / example;
  fs::copy(fs::path(BuildDir()) / "examples" / example, dir, fs::copy_options::recursive);
  return dir;
}

// An empty project: the template database as model and as mesh database.
fs::path EmptyProject(const std::string& name) {
  const fs::path dir = Scratch(name);
  const fs::path tmpl = fs::path(BuildDir()) / "bin" / "qeljc" / "ZIZAZEDU.mdb";
  // In every project folder here Dravo_0 is the model database and Dravo_1 the mesh database.
  fs::copy_file(tmpl, dir / "Dravo_0.MDB");
  fs::copy_file(fs::path(BuildDir()) / "bin" / "qeljc" / "ZIZAZEDU02.mdb", dir / "Dravo_1.MDB");
  return dir;
}

// Runs the statements in order on one database and closes it before a reader opens the file. A
// failed ASSERT leaves only this helper, so the calling test goes on, already marked as failed.
void Sql(const fs::path& db, const std::vector<std::wstring>& statements) {
  zorDAODatabase d;
  ASSERT_TRUE(d.Open(Win(db)));
  for (const std::wstring& s : statements) ASSERT_TRUE(d.Execute(s.c_str())) << std::string(s.begin(), s.end());
  d.Close();
}

// Reads a project folder in full into a raft-centre model (its folder is the work path itself).
struct Read {
  JCRaftCenterModel root;
  // Neither 0 nor 1, the two results the tests expect from a reader.
  int result = -1;
  explicit Read(const fs::path& project) {
    // The work path is static, shared by all readers, so it is set before reading and emptied
    // again by the destructor. Two Read objects alive together would disturb each other's path.
    JCBaseReader::SetWorkPath(Win(project));
    JCBaseReader reader;
    reader.SetJCModel(&root);
    result = reader.ReadModel();
  }
  ~Read() { JCBaseReader::SetWorkPath(CString()); }
  // The model belongs to root, so the reference is good only while this Read lives.
  JCBaseModel& M() { return *root.GetBaseModel(); }
};

// Rows of "Load_Chose" with these marks.
std::vector<std::wstring> Chose(std::initializer_list<int> marks) {
  // Row order carries the meaning: the reader turns rows into bits of m_nLoadChoseMask. Rows 1, 2
  // and 3 give 1 + 2 + 4 and the sixth gives 32, but the seventh, for user cases, gives 128.
  std::vector<std::wstring> rows;
  for (int v : marks) rows.push_back(L"insert into Load_Chose (nMark_Load_Chose) values (" + std::to_wstring(v) + L")");
  return rows;
}

void Show(const char* name, double value) { std::printf("%s = %.10g\n", name, value); }

// Dead load of case 0: design point loads plus grid-line loads over their lengths, kN.
double DeadTotal(JCBaseModel& m) {
  // Relies on the dead case being at position 0. Point loads come from the design list and line
  // loads from the calculation list, because the dead case has no design copies of its grid-line
  // loads.
  JCLoad* dead = m.m_LoadArray.GetAt(0);
  double total = 0;
  for (int i = 0; i < dead->m_arrPointLoad_Show.GetSize(); ++i) total += dead->m_arrPointLoad_Show.GetAt(i)->m_dN;
  for (int i = 0; i < dead->m_arrLineLoad_Cal.GetSize(); ++i) {
    const JCLineLoad* l = dead->m_arrLineLoad_Cal.GetAt(i);
    // The line load is per metre and the length is in mm, hence 0.001: 150 kN/m over 6000 mm adds
    // 900 kN.
    total += l->m_dN * l->GetLength() * 0.001;
  }
  return total;
}

// The analysis plug-in's own reader on the calculation-folder copies of a project.
struct AnalysisRead {
  int result = -1;
  explicit AnalysisRead(const fs::path& project) {
    // This reader fills the global g_pMainModel instead of a member, so only one AnalysisRead can
    // be in use at a time.
    result = ReadMainModelAfresh(project);
  }
  ~AnalysisRead() {
    // Takes down the global state step by step: the main model, the pointer to the current model,
    // then the project path, so that the next test starts without them.
    DeleteMainModel();
    g_pCurModel = nullptr;
    SetProjectPath(CString());
  }
  // Dereferences the global pointer, so a test checks result before it calls this.
  CBaseModel& M() { return *g_pMainModel; }
};

}  // namespace

// Counts of both built examples equal the fixture builder's inputs and what the analysis reader
// reads of the same files.
TEST(JcDataReadExamples, BothExamplesAsBuilt) {
  {
    // Each example has its own block, so the destructors of both reads reset the shared paths and
    // models before the next example starts.
    const fs::path raft = CopyExample("raft", "examples-raft");
    Read r(raft);
    ASSERT_EQ(r.result, 1);
    JCBaseModel& m = r.M();
    Show("raft.nodes", m.m_ZivNodeArray.GetSize());
    Show("raft.lines", m.m_ZivLineArray.GetSize());
    Show("raft.columns", m.m_ColumnArray.GetSize());
    Show("raft.walls", m.m_ShearWallArray.GetSize());
    Show("raft.rafts", m.m_RaftArray.GetSize());
    Show("raft.cases", m.m_LoadArray.GetSize());
    Show("raft.combs", m.m_LoadCombArray.GetSize());
    Show("raft.dead_kN", DeadTotal(m));
    EXPECT_EQ(m.m_ZivNodeArray.GetSize(), 9);
    EXPECT_EQ(m.m_ZivLineArray.GetSize(), 12);
    EXPECT_EQ(m.m_ColumnArray.GetSize(), 6);
    EXPECT_EQ(m.m_ShearWallArray.GetSize(), 2);
    ASSERT_EQ(m.m_RaftArray.GetSize(), 1);
    EXPECT_NEAR(m.m_RaftArray.GetAt(0)->m_dArea * 1e-6, 196.0, 1e-9);  // 14 m × 14 m
    // Fourteen is the fixed number of load cases without user or crane cases; each also has one
    // entry in the result array.
    EXPECT_EQ(m.m_LoadArray.GetSize(), 14);
    EXPECT_EQ(m.m_ResultArray.GetSize(), 14);
    EXPECT_EQ(m.m_LoadCombArray.GetSize(), 4);
    EXPECT_EQ(m.m_LoadCombLoadArray.GetSize(), 4);
    // 7200 kN from the columns plus 12 m × 150 kN/m = 1800 kN from the walls, 9000 kN in all.
    EXPECT_NEAR(DeadTotal(m), 6 * 1200.0 + 12.0 * 150.0, 1e-9);  // six columns, two 6 m walls

    // The second reader keeps its own model, so both results can be held and compared side by
    // side.
    AnalysisRead a(raft);
    ASSERT_EQ(a.result, 1);
    EXPECT_EQ(a.M().m_aZivNode.GetSize(), m.m_ZivNodeArray.GetSize());
    EXPECT_EQ(a.M().m_aZivLine.GetSize(), m.m_ZivLineArray.GetSize());
    EXPECT_EQ(a.M().m_aColumn.GetSize(), m.m_ColumnArray.GetSize());
    EXPECT_EQ(a.M().m_aShearWall.GetSize(), m.m_ShearWallArray.GetSize());
    EXPECT_EQ(a.M().m_aRaft.GetSize(), m.m_RaftArray.GetSize());
    EXPECT_EQ(a.M().m_aLoadComb.GetSize(), m.m_LoadCombArray.GetSize());
    // Mesh sizes have no fixed figure here; the two readers only have to agree with each other.
    EXPECT_EQ(a.M().m_aFeaPlate.GetSize(), m.m_FeaPlateArray.GetSize());
    EXPECT_EQ(a.M().m_aFeaPoint.GetSize(), m.m_FeaPointArray.GetSize());
  }
  {
    const fs::path footings = CopyExample("footings", "examples-footings");
    Read r(footings);
    ASSERT_EQ(r.result, 1);
    JCBaseModel& m = r.M();
    Show("footings.footings", m.m_DujiArray.GetSize());
    Show("footings.caps", m.m_DaisArray.GetSize());
    Show("footings.piles", m.m_PileArray.GetSize());
    EXPECT_EQ(m.m_DujiArray.GetSize(), 4);
    EXPECT_EQ(m.m_DaisArray.GetSize(), 5);
    // Five caps with four piles each.
    EXPECT_EQ(m.m_PileArray.GetSize(), 20);
    EXPECT_EQ(m.m_ColumnArray.GetSize(), 9);
    EXPECT_EQ(m.m_ShearWallArray.GetSize(), 0);

    AnalysisRead a(footings);
    ASSERT_EQ(a.result, 1);
    EXPECT_EQ(a.M().m_aDuji.GetSize(), m.m_DujiArray.GetSize());
    EXPECT_EQ(a.M().m_aDais.GetSize(), m.m_DaisArray.GetSize());
    EXPECT_EQ(a.M().m_aPile.GetSize(), m.m_PileArray.GetSize());
    EXPECT_EQ(a.M().m_aColumn.GetSize(), m.m_ColumnArray.GetSize());
  }
}

// Pile caps, their piles and isolated footings of the "footings" example, with a soil cover and a
// raised node added: elevations, soil sentinels and the soil above by hand.
TEST(JcDataReaders, CapsPilesAndFootingsOfTheFootingsExample) {
  const fs::path dir = CopyExample("footings", "caps");
  // Both statements concern the same place: nj counts nodes from 0, while the ID column counts
  // rows from 1. Node 0 therefore gets the 2.0 m cover and a height of 300 mm.
  Sql(dir / "Dravo_0.MDB", {L"update app_DJ set hsoil_dd = 2.0, fk = 150 where nj = 0",
                            L"update node set Z = 300 where ID = 1"});
  Read r(dir);
  ASSERT_EQ(r.result, 1);
  JCBaseModel& m = r.M();
  ASSERT_EQ(m.m_DaisArray.GetSize(), 5);
  JCDais* cap = m.m_DaisArray.GetAt(0);
  // Cap 0 stands on node 1, which was not raised, so its elevation stays free of the 300 mm given
  // to node 0.
  EXPECT_EQ(cap->m_nZivNode, 1);
  EXPECT_EQ(cap->m_nDef, 0);
  EXPECT_DOUBLE_EQ(cap->m_dBotElev, -2.0);  // "isBGAbs" 0: −2.0 + node z 0
  EXPECT_DOUBLE_EQ(cap->DijiCap().m_fak, 180.0);  // 99999 takes the project's fk
  EXPECT_DOUBLE_EQ(cap->DijiCap().m_amd, 1.0);
  EXPECT_NEAR(cap->GetCenter().x, 6000.0, 1e-9);
  EXPECT_NEAR(cap->GetCenter().y, 0.0, 1e-9);
  EXPECT_NEAR(cap->GetPoly().Area(), 2400.0 * 2400.0, 1e-6);
  EXPECT_EQ(cap->DefCopy().m_nID, 0);
  ASSERT_EQ(cap->m_arrPile.GetSize(), 4);
  ASSERT_EQ(m.m_PileArray.GetSize(), 20);
  JCPile* pile = m.m_PileArray.GetAt(0);
  // The owner number is 10000 plus the cap's position, while m_nDais holds the plain position. The
  // piles of cap 1 therefore carry 10001.
  EXPECT_EQ(pile->m_nOwnerID, 10000);
  EXPECT_EQ(pile->m_nDais, 0);
  EXPECT_EQ(pile->m_nDef, 0);
  // The cap's centre (6000, 0) plus the pile's own offset (-800, -800).
  EXPECT_NEAR(pile->GetCenter().x, 5200.0, 1e-9);
  EXPECT_NEAR(pile->GetCenter().y, -800.0, 1e-9);
  EXPECT_DOUBLE_EQ(pile->m_dLength, 12.0);

  ASSERT_EQ(m.m_DujiArray.GetSize(), 4);
  JCDuji* footing = m.m_DujiArray.GetAt(0);
  EXPECT_EQ(footing->m_nZivNode, 0);
  EXPECT_EQ(footing->m_nDefIndex, 0);
  // The node height is stored in mm and the elevation in m, so 300 is added as 0.3.
  EXPECT_DOUBLE_EQ(footing->m_dBotElevat, -1.2);  // −1.5 + 0.3 m
  EXPECT_DOUBLE_EQ(footing->m_pDijiCap->m_fak, 150.0);
  // Height of a 2400² × 400 step under a tapered 300 mm step to 1200²: volume 2400² × 400 +
  // 300/3 × (2400² + 1200² + 2400 × 1200) = 3.312e9 mm³ over 2400² = 575 mm; (2.0 − 0.575) × 20 kN/m³.
  EXPECT_NEAR(footing->m_dSoilPress, (2.0 - 0.575) * 20.0, 1e-9);
  EXPECT_DOUBLE_EQ(m.m_DujiArray.GetAt(1)->m_dSoilPress, 0.0);  // cover 0 − 0.575 is not positive
  // Reading also fills the links back from a node to what stands on it, as positions in the
  // footing and cap arrays.
  EXPECT_EQ(m.m_ZivNodeArray.GetAt(0)->GetElemOnNode()->m_nDuji, 0);
  EXPECT_EQ(m.m_ZivNodeArray.GetAt(1)->GetElemOnNode()->m_nDais, 0);
}

// The reduced read of the raft centre check: model database alone, the piles of "app_Pile" per cap
// (definition 0 holds four rows: 5 caps × 4), no footings; a second read reads nothing.
TEST(JcDataReaders, ReducedReadForTheCentreCheck) {
  const fs::path dir = CopyExample("footings", "reduced");
  // With the mesh database gone, a result of 1 shows that this read needs the model database
  // alone.
  fs::remove(dir / "Dravo_1.MDB");
  // The Read helper calls ReadModel, so this test sets the path by hand and empties it at its end.
  JCBaseReader::SetWorkPath(Win(dir));
  JCRaftCenterModel root;
  JCBaseReader reader;
  reader.SetJCModel(&root);
  ASSERT_EQ(reader.ReadModelForCenter(), 1);
  JCBaseModel& m = *root.GetBaseModel();
  EXPECT_EQ(m.m_ZivNodeArray.GetSize(), 9);
  EXPECT_EQ(m.m_DaisArray.GetSize(), 5);
  EXPECT_EQ(m.m_DujiArray.GetSize(), 0);
  ASSERT_EQ(m.m_PileArray.GetSize(), 20);
  // Piles are stored cap by cap, four at a time, so position 4 is the first pile of cap 1.
  EXPECT_EQ(m.m_PileArray.GetAt(4)->m_nOwnerID, 10001);
  EXPECT_NEAR(m.m_PileArray.GetAt(0)->GetCenter().x, 6000.0 - 800.0, 1e-9);  // cap 0 at (6000, 0)
  EXPECT_NEAR(m.m_PileArray.GetAt(0)->GetCenter().y, -800.0, 1e-9);
  EXPECT_EQ(m.m_LoadArray.GetSize(), 14);
  // The second call still returns 1. Had it read again, the arrays would hold 18 nodes and 28 load
  // cases.
  EXPECT_EQ(reader.ReadModelForCenter(), 1);
  EXPECT_EQ(m.m_ZivNodeArray.GetSize(), 9);
  EXPECT_EQ(m.m_LoadArray.GetSize(), 14);
  JCBaseReader::SetWorkPath(CString());
}

// Five component rows per load point of "Points_Load" (nodes 0-8) with user-case values: point 0
// carries 100 + code in "data0" (first user case) and 200 + code in "data1" (second).
std::vector<std::wstring> UserPointRows() {
  // The seventh Load_Chose row switches user cases on, and the two names define them. Their types
  // 0 and 2 become the kinds 500 and 502.
  std::vector<std::wstring> rows = {L"update Load_Chose set nMark_Load_Chose = 1 where ID = 7",
                                    L"insert into ZiDingYi_Name (nType, cName) values (0, 'U1')",
                                    L"insert into ZiDingYi_Name (nType, cName) values (2, 'U2')"};
  // Writes 45 rows, five in code order for each node. Nodes other than 0 get zero rows instead of
  // none, so each load point has its full five rows.
  for (int node = 0; node < 9; ++node)
    for (int code = 0; code < 5; ++code)
      rows.push_back(L"insert into Loads_ZiDingYi_Point (lIndex, lFlag, data0, data1) values (" +
                     std::to_wstring(node) + L", " + std::to_wstring(code) + L", " +
                     std::to_wstring(node == 0 ? 100 + code : 0) + L", " + std::to_wstring(node == 0 ? 200 + code : 0) +
                     L")");
  return rows;
}

// Crane cases in use (sixth "Load_Chose" row) with five rows per point and per grid line: point 0
// and grid line 0 carry 10 + code in "data0" (crane 1).
std::vector<std::wstring> CraneRows() {
  // The sixth Load_Chose row switches the crane cases on; the reader then adds eight of them after
  // the fixed fourteen.
  std::vector<std::wstring> rows = {L"update Load_Chose set nMark_Load_Chose = 1 where ID = 6"};
  for (int node = 0; node < 9; ++node)
    for (int code = 0; code < 5; ++code)
      rows.push_back(L"insert into Loads_diaoche (lIndex, lFlag, data0) values (" + std::to_wstring(node) + L", " +
                     std::to_wstring(code) + L", " + std::to_wstring(node == 0 ? 10 + code : 0) + L")");
  // The twelve grid lines get the same values 10 to 14 as the points, so the check can show that
  // equal codes mean different components in the two tables.
  for (int line = 0; line < 12; ++line)
    for (int code = 0; code < 5; ++code)
      rows.push_back(L"insert into Loads_line_diaoche (lIndex, lFlag, data0) values (" + std::to_wstring(line) +
                     L", " + std::to_wstring(code) + L", " + std::to_wstring(line == 0 ? 10 + code : 0) + L")");
  return rows;
}

// Table steps on a copy of the raft example, one change and one read per case.
TEST(JcDataReaders, TableStepCasesOnTheRaftExample) {
  // One table change with its check: model holds statements for Dravo_0, mesh those for Dravo_1,
  // and either may be empty. The check gets the model after a successful read.
  struct Case {
    const char* what;
    std::vector<std::wstring> model, mesh;
    std::function<void(JCBaseModel&)> check;
  };
  // Every case works on a fresh copy of the raft example, so changes don't add up. Expected sizes
  // count the example's own content too: one raft, six columns, nine nodes, twelve grid lines.
  const Case cases[] = {
      {"a pit: lBotH 1500 less the main raft's 600; isBGAbs 2: −5.0 + 1.0 − 1.5; fk 99999 takes the project's, 99998 stays",
       {L"insert into RaftSlab (lID, nMainRaftId, thick, nCeng, lBotH, isBGAbs, BotElevat, EndH, fk, amb) "
        L"values (7, 0, 1500, 3, 1500, 2, -5.0, 1.0, 99999, 99998)"},
       {},
       [](JCBaseModel& m) {
         // The example's raft stays at position 0 and the inserted row becomes position 1.
         ASSERT_EQ(m.m_RaftArray.GetSize(), 2);
         const JCRaft* pit = m.m_RaftArray.GetAt(1);
         // The thickness follows from the depth below the main raft, 1500 - 600 = 900, and not
         // from the row's own thick of 1500.
         EXPECT_DOUBLE_EQ(pit->m_dThick, 900.0);
         // The elevation is in m, so the depth of 1500 mm enters as 1.5: -5.0 + 1.0 - 1.5 = -5.5.
         EXPECT_DOUBLE_EQ(pit->m_dBotElev, -5.5);
         EXPECT_DOUBLE_EQ(const_cast<JCRaft*>(pit)->DijiCap().m_fak, m.m_pCalPara->fk);
         // Only 99999 stands for the project's value; 99998 is kept as an ordinary number.
         EXPECT_DOUBLE_EQ(const_cast<JCRaft*>(pit)->DijiCap().m_amb, 99998.0);
         EXPECT_DOUBLE_EQ(m.m_RaftArray.GetAt(0)->m_dBotElev, -1.6);  // isBGAbs 1
       }},
      {"post-cast strips grouped by nn 4, 4, 4, 7, 7",
       {L"insert into HouJiaoDai (xx, yy, ww, lID, nn) values (0, 0, 800, 0, 4)",
        L"insert into HouJiaoDai (xx, yy, ww, lID, nn) values (0, 6000, 800, 0, 4)",
        L"insert into HouJiaoDai (xx, yy, ww, lID, nn) values (0, 12000, 800, 0, 4)",
        L"insert into HouJiaoDai (xx, yy, ww, lID, nn) values (3000, 0, 800, 0, 7)",
        L"insert into HouJiaoDai (xx, yy, ww, lID, nn) values (3000, 12000, 800, 0, 7)",
        L"update LoadZhuHe set XiShu_1_8 = 1.0, XiShu_2_8 = 1.0, nFuHao8 = 1 where ID = 1"},
       {},
       [](JCBaseModel& m) {
         // Rows with the same nn become the points of one strip, so five rows give two strips with
         // three and two points.
         ASSERT_EQ(m.m_RaftHjdArray.GetSize(), 2);
         EXPECT_EQ(m.m_RaftHjdArray.GetAt(0)->m_nNumber, 4);
         EXPECT_EQ(m.m_RaftHjdArray.GetAt(0)->m_aPoints.GetCount(), 3);
         EXPECT_EQ(m.m_RaftHjdArray.GetAt(1)->m_nNumber, 7);
         EXPECT_EQ(m.m_RaftHjdArray.GetAt(1)->m_aPoints.GetCount(), 2);
         EXPECT_EQ(m.m_RaftHjdArray.GetAt(0)->m_nRaft, 0);
         // 1.3 × dead + 1.0 × plan dead: strip coefficients 1.3, 1.0, 0, 0 for 301-304.
         const JCLoadComb* c = m.m_LoadCombArray.GetAt(0);
         // The strip list has four places, for the types 301 to 304. Its second value comes from
         // column 8, which the update set to 1.0 × 1.0 with sign 1.
         ASSERT_EQ(c->m_arrCoff3.GetSize(), 4);
         EXPECT_DOUBLE_EQ(c->m_arrCoff3[0], 1.3);
         EXPECT_DOUBLE_EQ(c->m_arrCoff3[1], 1.0);
         EXPECT_DOUBLE_EQ(c->m_arrCoff3[2], 0.0);
         EXPECT_EQ(c->m_arrLoadType3[3], 304);
       }},
      {"pile definition of means 7: B 300, H 500 become 1000, 600; circular caps 1200/800 and 800 alone",
       {L"insert into DEF_PILE (lID, B, H, means) values (3, 300, 500, 7)",
        L"insert into DEF_dais (lID, ns, means, nstep, npile, DaisFlag) values (5, 0, 10, 1, 4, 9)",
        L"insert into DEF_dais (lID, ns, means, nstep, npile, DaisFlag) values (6, 0, 10, 1, 4, 10)",
        L"insert into dais_Cir (D, DaisFlag) values (1200, 9)", L"insert into dais_Cir (D, DaisFlag) values (800, 9)",
        L"insert into dais_Cir (D, DaisFlag) values (800, 10)"},
       {},
       [](JCBaseModel& m) {
         ASSERT_EQ(m.m_PileDefArray.GetSize(), 1);
         // For this kind the stored size replaces the row's own, so neither 300 nor 500 may show
         // up.
         EXPECT_EQ(m.m_PileDefArray.GetAt(0)->m_nB, 1000);
         EXPECT_EQ(m.m_PileDefArray.GetAt(0)->m_nH, 600);
         ASSERT_EQ(m.m_DaisDefArray.GetSize(), 2);
         // Circles join their cap by DaisFlag, in row order. Flag 9 has two rows and fills both
         // diameters; flag 10 has one, so its second diameter stays 0.
         EXPECT_DOUBLE_EQ(m.m_DaisDefArray.GetAt(0)->m_dCircle1, 1200.0);
         EXPECT_DOUBLE_EQ(m.m_DaisDefArray.GetAt(0)->m_dCircle2, 800.0);
         EXPECT_DOUBLE_EQ(m.m_DaisDefArray.GetAt(1)->m_dCircle1, 800.0);
         EXPECT_DOUBLE_EQ(m.m_DaisDefArray.GetAt(1)->m_dCircle2, 0.0);
       }},
      {"a strip footing's kind −3 row adds grid line 11 to the footing on grid line 2",
       {L"insert into DEF_TJ (lID, kind, b, h) values (1, 2, 1200, 400)",
        L"insert into app_TJ (nbg, ned, ngrid, kind, dBotElevat, isBGAbs) values (3, 4, 2, 1, -1.5, 0)",
        L"insert into app_TJ (nbg, ned, ngrid, kind) values (0, 0, 11, -3)"},
       {},
       [](JCBaseModel& m) {
         // The row of kind -3 makes no footing of its own; its grid line goes into the list of
         // further lines of the existing one.
         ASSERT_EQ(m.m_TiaojiArray.GetSize(), 1);
         const JCTiaoji* t = m.m_TiaojiArray.GetAt(0);
         ASSERT_EQ(t->m_lstZivLine2.GetCount(), 1);
         EXPECT_EQ(t->m_lstZivLine2.GetHead(), 11);
         // The row's kind 1 names the definition with lID 1, and the model stores its position, 0.
         EXPECT_EQ(t->m_nDefIndex, 0);
         EXPECT_DOUBLE_EQ(t->m_dBotElevat, -1.5);
       }},
      {"axis number 1005 names the axis of id_old 1005 (row 3); 1006 names none; axis A keeps line 1",
       {L"update iwag set nAxis = 1005 where ID = 1", L"update axis set id_old = 1005 where ID = 4",
        L"update iwag set nAxis = 1006 where ID = 3"},
       {},
       [](JCBaseModel& m) {
         EXPECT_EQ(m.m_ZivLineArray.GetAt(0)->GetAxisID(), 3);
         EXPECT_EQ(m.m_ZivLineArray.GetAt(2)->GetAxisID(), 1006);
         // Axis A now holds line 1 alone (nodes 1 and 2, along x): j1, j2 = 2, 3.
         EXPECT_EQ(m.m_ZivAxisArray.GetAt(0)->GetZivNode1(), 2);
         EXPECT_EQ(m.m_ZivAxisArray.GetAt(0)->GetZivNode2(), 3);
         // Axis "1" (x = 0) gains line 0: x spans 6000, y 12000, so the y extremes 1 and 7 stay.
         EXPECT_EQ(m.m_ZivAxisArray.GetAt(3)->GetZivNode1(), 1);
         EXPECT_EQ(m.m_ZivAxisArray.GetAt(3)->GetZivNode2(), 7);
         EXPECT_EQ(m.m_ZivAxisArray.GetAt(3)->GetElemOnAxis()->GetGridLineArray().GetSize(), 3);
       }},
      {"JXW_FBJ_POLY rows iPoly 5, 5, 7, 5 give three polygons",
       {L"update CalPara set strValue = '0' where strName = 'nGrid_Mark_New'"},
       {L"insert into JXW_FBJ_POLY (iPoly, NBJS, LIBX, LIBY, NPOLY_RAFT) values (5, -1, 0, 0, 0)",
        L"insert into JXW_FBJ_POLY (iPoly, NBJS, LIBX, LIBY, NPOLY_RAFT) values (5, 0, 1000, 0, 2)",
        L"insert into JXW_FBJ_POLY (iPoly, NBJS, LIBX, LIBY, NPOLY_RAFT) values (7, 0, 0, 0, 0)",
        L"insert into JXW_FBJ_POLY (iPoly, NBJS, LIBX, LIBY, NPOLY_RAFT) values (5, 0, 0, 0, 0)"},
       [](JCBaseModel& m) {
         // A new polygon starts whenever iPoly changes, so the last row opens a third one although
         // number 5 was used before.
         ASSERT_EQ(m.m_ZivPolyArray.GetSize(), 3);
         // The mark comes from NBJS -1 in the polygon's first row.
         EXPECT_EQ(m.m_ZivPolyArray.GetAt(0)->m_bHole, 1);
         EXPECT_EQ(m.m_ZivPolyArray.GetAt(0)->m_nRaftID, 2);  // the last row decides
         EXPECT_EQ(m.m_ZivPolyArray.GetAt(0)->m_Poly.NumVerts(), 2);
       }},
      {"JXW_FBJ_POLY0: NBJS 2 reads two vertex rows and skips the next",
       {},
       {L"delete from JXW_FBJ_POLY0",
        L"insert into JXW_FBJ_POLY0 (iPoly, NBJS, LIBX, LIBY) values (1, 2, 0, 0)",
        L"insert into JXW_FBJ_POLY0 (iPoly, NBJS, LIBX, LIBY) values (1, 0, 1000, 0)",
        L"insert into JXW_FBJ_POLY0 (iPoly, NBJS, LIBX, LIBY) values (2, 0, 5, 5)",
        L"insert into JXW_FBJ_POLY0 (iPoly, NBJS, LIBX, LIBY) values (3, 3, 0, 0)",
        L"insert into JXW_FBJ_POLY0 (iPoly, NBJS, LIBX, LIBY) values (3, 0, 1000, 0)",
        L"insert into JXW_FBJ_POLY0 (iPoly, NBJS, LIBX, LIBY) values (3, 0, 0, 1000)"},
       [](JCBaseModel& m) {
         // The first row of a polygon gives its vertex count. After 2 vertices the row (5, 5) is
         // passed over, and the next row starts a polygon of 3.
         ASSERT_EQ(m.m_ZivPolyArray.GetSize(), 2);
         EXPECT_EQ(m.m_ZivPolyArray.GetAt(1)->m_Poly.NumVerts(), 3);
         // A right triangle with legs of 1000 mm: 1000 × 1000 / 2 = 0.5e6 mm².
         EXPECT_NEAR(m.m_ZivPolyArray.GetAt(1)->m_dArea, 0.5e6, 1e-6);
       }},
      {"a 2000 × 2000 pier 500 high under the centre column thickens its four plates 600 → 1100",
       {L"update CalPara set strValue = '0' where strName = 'nGrid_Mark_New'",
        L"insert into DEF_ZD (lID, x, y, h, h1, kind) values (1, 2000, 2000, 500, 0, 0)",
        L"update app_column set lZDKind = 1 where nj = 4"},
       // The old grid reads its region polygon from the old table: the raft's outline, which the mesh names.
       {L"insert into JXW_FBJ_POLY (iPoly, NBJS, LIBX, LIBY, NPOLY_RAFT) select iPoly, 0, LIBX, LIBY, 0 from JXW_FBJ_POLY0",
        L"insert into Elem_Data (nPoint_0, nPoint_1, nPoint_2, nPoint_3, nSection) values (0, 1, 10, -1, 0)"},
       [](JCBaseModel& m) {
         int thick = 0, column = -1;
         for (int i = 0; i < m.m_FeaPlateArray.GetSize(); ++i)
           if (m.m_FeaPlateArray.GetAt(i)->m_dThick > 1000.0) {
             ++thick;
             column = m.m_FeaPlateArray.GetAt(i)->m_nColumnPier;
           }
         // The pier covers 2 × 2 plates of 1 m around the centre node.
         EXPECT_EQ(thick, 4);
         EXPECT_DOUBLE_EQ(m.m_FeaPlateArray.GetAt(0)->m_dThick, 600.0);
         // The plate keeps the position of the column above it, which must be the one standing on
         // node 4.
         EXPECT_EQ(column, m.m_ZivNodeArray.GetAt(4)->GetElemOnNode()->m_nColumn);
         // The inserted element is the last plate. Its fourth point is -1, so it must be read as a
         // triangle with three points and three vertices.
         const JCFeaPlate* tri = m.m_FeaPlateArray.GetAt(m.m_FeaPlateArray.GetSize() - 1);
         EXPECT_EQ(tri->m_aPoints.GetSize(), 3);
         EXPECT_EQ(tri->m_Poly.NumVerts(), 3);
       }},
      {"the same pier with the new mesh tables marks its plates without thickening them",
       {L"insert into DEF_ZD (lID, x, y, h, h1, kind) values (1, 2000, 2000, 500, 0, 0)",
        L"update app_column set lZDKind = 1 where nj = 4"},
       {},
       [](JCBaseModel& m) {
         int marked = 0;
         for (int i = 0; i < m.m_FeaPlateArray.GetSize(); ++i) {
           // Here the pier must not show in the thickness at all; only m_nColumnPier tells which
           // plates it covers.
           EXPECT_DOUBLE_EQ(m.m_FeaPlateArray.GetAt(i)->m_dThick, 600.0);
           // Column positions start at 0, so a negative value means that no pier covers the plate.
           if (m.m_FeaPlateArray.GetAt(i)->m_nColumnPier >= 0) ++marked;
         }
         EXPECT_EQ(marked, 4);
       }},
      {"an edge with nfBeam 0 makes a beam element, −1 none",
       // nfBeam names foundation beam 0: a 500 × 1000 beam on grid line 0.
       {L"insert into DEF_fbeam (lID, b, h, bb, h1, h2, ec) values (1, 500, 1000, 500, 0, 0, 0)",
        L"insert into app_fbeam (kind, nbg, ned, ngrid, ec) values (1, 0, 1, 0, 0)"},
       {L"insert into Elem_Brim (nbg, ned, nPoly, nfBeam, nGrid, nIn_Poly, nHouJiaoDai) values (0, 1, 0, 0, 0, 0, 0)",
        L"insert into Elem_Brim (nbg, ned, nPoly, nfBeam, nGrid, nIn_Poly, nHouJiaoDai) values (1, 2, 0, -1, 0, 0, 0)"},
       [](JCBaseModel& m) {
         // Two edges were added, but only the one that names a foundation beam gives an element.
         ASSERT_EQ(m.m_FeaBeamArray.GetSize(), 1);
         EXPECT_NEAR(m.m_FeaBeamArray.GetAt(0)->m_dLength, 1000.0, 1e-6);  // (−1000, −1000) to (0, −1000)
         EXPECT_DOUBLE_EQ(m.m_FeaBeamArray.GetAt(0)->m_dWidth, 500.0);  // the beam's b
         const int n = static_cast<int>(m.m_FeaBrimArray.GetSize());
         // The inserted edges are the last two, so they are found from the end of the array
         // whatever the mesh holds before them.
         EXPECT_EQ(m.m_FeaBrimArray.GetAt(n - 2)->m_nFeaBeam, 0);
         EXPECT_EQ(m.m_FeaBrimArray.GetAt(n - 1)->m_nFeaBeam, -1);
       }},
      {"additional node loads of node 7: dead N 100 to cases 0 and 8, live N 20 to 1 and 9",
       {L"insert into LoadsFuJia_Point (lID, data0, data5) values (7, 100, 20)"},
       {},
       [](JCBaseModel& m) {
         for (int pos : {0, 8}) EXPECT_DOUBLE_EQ(m.m_LoadArray.GetAt(pos)->m_arrPointLoad_Add.GetAt(7)->m_dN, 100.0);
         for (int pos : {1, 9}) {
           const JCPointLoad* p = m.m_LoadArray.GetAt(pos)->m_arrPointLoad_Add.GetAt(7);
           EXPECT_DOUBLE_EQ(p->m_dN, 20.0);
           // The load isn't flagged as live, even though it belongs to the live cases.
           EXPECT_EQ(p->IsLiveLoad(), 0);
         }
         // This list has one place per node, so a node number is also a position. Nodes without a
         // row hold a null pointer, which users of the list must test for.
         EXPECT_EQ(m.m_LoadArray.GetAt(0)->m_arrPointLoad_Add.GetSize(), 9);
         EXPECT_EQ(m.m_LoadArray.GetAt(0)->m_arrPointLoad_Add.GetAt(6), nullptr);
       }},
      {"an arc load about (0, 0) of radius 1000 from 0 to π/2 runs from (1000, 0) to (0, 1000); a grid-line addition",
       {L"insert into Load_Arc (cenx, ceny, rad, bga, eda, fN_0, fM_0) values (0, 0, 1000, 0, 1.5707963267948966, 8, 2)",
        L"insert into Load_Arc (cenx, ceny, rad, bga, eda, fN_0, fM_0) values (0, 0, 0, 0, 0, 3, 4)",
        L"insert into LoadsFuJia_Line (lID, data0, data1, data4) values (3, 30, 0, 5)"},
       {},
       [](JCBaseModel& m) {
         const JCLoad* dead = m.m_LoadArray.GetAt(0);
         // The second row has radius 0 and makes no load of its own; its two values complete the
         // arc of the row before.
         ASSERT_EQ(dead->m_arrLineLoad_Show.GetSize(), 1);
         const JCLineLoad* l = dead->m_arrLineLoad_Show.GetAt(0);
         // The end points follow from the angles: 1000 × cos 0 and 1000 × sin 0 first, then the
         // same at π/2.
         EXPECT_NEAR(l->m_line.Point1().x, 1000.0, 1e-9);
         EXPECT_NEAR(l->m_line.Point1().y, 0.0, 1e-9);
         EXPECT_NEAR(l->m_line.Point2().x, 0.0, 1e-9);
         EXPECT_NEAR(l->m_line.Point2().y, 1000.0, 1e-9);
         EXPECT_EQ(l->m_nBgPointIndex, 0);
         EXPECT_DOUBLE_EQ(l->m_dN, 8.0);
         EXPECT_DOUBLE_EQ(l->m_dMx, 2.0);
         EXPECT_DOUBLE_EQ(l->m_dQx, 3.0);  // second row: Qx from fN, Qy from fM
         EXPECT_DOUBLE_EQ(l->m_dQy, 4.0);
         const JCLineLoad* a = dead->m_arrLineLoad_Add.GetAt(3);
         ASSERT_NE(a, nullptr);
         EXPECT_DOUBLE_EQ(a->m_dN, 30.0);
         EXPECT_DOUBLE_EQ(a->m_dMy, 5.0);
         EXPECT_DOUBLE_EQ(a->m_dQx, 0.0);
       }},
      {"two user cases: the five rows of a point carry both; a further load point per node",
       UserPointRows(),
       {},
       [](JCBaseModel& m) {
         ASSERT_EQ(m.m_LoadArray.GetSize(), 16);
         // The kind is 500 plus the nType of the name row, so types 0 and 2 give 500 and 502.
         EXPECT_EQ(m.m_LoadArray.GetAt(14)->m_nKind, 500);
         EXPECT_EQ(m.m_LoadArray.GetAt(15)->m_nKind, 502);
         EXPECT_EQ(m.m_LoadArray.GetAt(15)->m_strName, CString(L"U2"));
         // Nine points from the table plus one more for each of the nine nodes.
         EXPECT_EQ(m.m_LoadPointArray.GetSize(), 18);
         const JCPointLoad* a = m.m_LoadArray.GetAt(14)->m_arrPointLoad_Cal.GetAt(0);
         const JCPointLoad* b = m.m_LoadArray.GetAt(15)->m_arrPointLoad_Cal.GetAt(0);
         EXPECT_DOUBLE_EQ(a->m_dN, 100);
         EXPECT_DOUBLE_EQ(a->m_dMy, 102);  // node code 2
         EXPECT_DOUBLE_EQ(a->m_dQy, 104);
         EXPECT_DOUBLE_EQ(b->m_dN, 200);
         EXPECT_DOUBLE_EQ(b->m_dQx, 203);
         EXPECT_EQ(m.m_LoadArray.GetAt(15)->m_arrPointLoad_Cal.GetSize(), 9);
         // A point with zero values still gets its load, which keeps list positions equal to point
         // numbers.
         EXPECT_DOUBLE_EQ(m.m_LoadArray.GetAt(15)->m_arrPointLoad_Cal.GetAt(1)->m_dN, 0);
         // Combinations carry 14 + 2 positions, the user block after the fixed cases.
         EXPECT_EQ(m.m_LoadCombArray.GetAt(0)->m_arrLoadType.GetSize(), 16);
         EXPECT_EQ(m.m_LoadCombArray.GetAt(0)->m_arrLoadType[15], 502);
       }},
      {"a brace on the free node 0 becomes column 6; one on node 3, which has a column, does not",
       {L"insert into DEF_brace (name, k, b, h, m, lID, poly, bb, hh) values ('b', 1, 300, 300, 6, 1, '', 300, 300)",
        L"insert into app_brace (nj, kind, ang, vX, vY, vZ, ptX, ptY, ptZ) values (0, 1, 0, 0, 0, 1, 0, 0, 0)",
        L"insert into app_brace (nj, kind, ang, vX, vY, vZ, ptX, ptY, ptZ) values (3, 1, 0, 0, 0, 1, 0, 6000, 0)"},
       {},
       [](JCBaseModel& m) {
         ASSERT_EQ(m.m_BraceArray.GetSize(), 2);
         // Six columns of the example plus the one made from the brace on node 0.
         ASSERT_EQ(m.m_ColumnArray.GetSize(), 7);
         EXPECT_EQ(m.m_ZivNodeArray.GetAt(0)->GetElemOnNode()->m_nColumn, 6);
         // Node 3 keeps its own column, position 0, because the example's six columns start at
         // that node.
         EXPECT_EQ(m.m_ZivNodeArray.GetAt(3)->GetElemOnNode()->m_nColumn, 0);
         // Static counters, so they tell of the latest read and not of a particular model. The
         // first leaves out the column made from a brace: 6, although the array holds 7. The
         // second counts both braces.
         EXPECT_EQ(JCColumn::m_nColumn, 6);
         EXPECT_EQ(JCColumn::m_nBrace, 2);
         // The column definitions end with the brace definition turned into one; the brace names
         // its definition by position among the brace definitions, the column made from it by
         // position among the column definitions.
         ASSERT_EQ(m.m_ColumnDefArray.GetSize(), 2);
         EXPECT_EQ(m.m_BraceArray.GetAt(0)->GetDefID(), 0);
         EXPECT_EQ(m.m_ColumnArray.GetAt(6)->GetDefID(), 1);
       }},
      {"crane cases: node codes at point 0, grid-line codes on line 0, the grid-line loads copied to the design list",
       CraneRows(),
       {},
       [](JCBaseModel& m) {
         // Fourteen fixed cases plus eight crane cases; the first crane case is at position 14
         // with kind 201.
         ASSERT_EQ(m.m_LoadArray.GetSize(), 22);
         const JCLoad* crane = m.m_LoadArray.GetAt(14);
         EXPECT_EQ(crane->m_nKind, 201);
         const JCPointLoad* p = crane->m_arrPointLoad_Cal.GetAt(0);
         EXPECT_DOUBLE_EQ(p->m_dN, 10);
         // In the node table code 2 is My, so 10 + 2 = 12.
         EXPECT_DOUBLE_EQ(p->m_dMy, 12);
         EXPECT_DOUBLE_EQ(p->m_dQy, 14);
         const JCLineLoad* g = crane->m_arrLineLoad_Cal.GetAt(0);
         // In the grid-line table code 2 is Qx and code 4 is My, unlike the node table. Reading
         // both with one order would swap these values.
         EXPECT_DOUBLE_EQ(g->m_dQx, 12);
         EXPECT_DOUBLE_EQ(g->m_dMy, 14);
         ASSERT_EQ(crane->m_arrLineLoad_Show.GetSize(), 12);
         EXPECT_DOUBLE_EQ(crane->m_arrLineLoad_Show.GetAt(0)->m_dN, 10);  // unchanged, per metre
         EXPECT_EQ(m.m_LoadCombArray.GetAt(0)->m_arrLoadType.GetSize(), 22);
         // The sixth row sets bit 5, which is 32; the mask is tested by bit because other rows may
         // be set as well.
         EXPECT_EQ(m.m_pCalPara->m_nLoadChoseMask & 32, 32);
       }},
      {"plan live N 20 kN/m on the 6000 mm grid line 2 gives a design load of 120 kN; the dead case copies none",
       {L"update LoadsLine set data9 = 20 where lID = 2 and lFlag = 0"},
       {},
       [](JCBaseModel& m) {
         const JCLoad* live = m.m_LoadArray.GetAt(9);
         EXPECT_EQ(live->m_nKind, 110);
         ASSERT_EQ(live->m_arrLineLoad_Show.GetSize(), 12);
         // The design copy holds the total, 20 kN/m × 6 m = 120 kN, while the calculation list
         // keeps the value per metre.
         EXPECT_DOUBLE_EQ(live->m_arrLineLoad_Show.GetAt(2)->m_dN, 120.0);
         EXPECT_DOUBLE_EQ(live->m_arrLineLoad_Cal.GetAt(2)->m_dN, 20.0);
         EXPECT_EQ(m.m_LoadArray.GetAt(0)->m_arrLineLoad_Show.GetSize(), 0);
         // The dead case without self weight holds copies of every list of the dead case.
         const JCLoad* d113 = m.m_LoadArray.GetAt(12);
         EXPECT_EQ(d113->m_arrLineLoad_Cal.GetSize(), m.m_LoadArray.GetAt(0)->m_arrLineLoad_Cal.GetSize());
         EXPECT_EQ(d113->m_arrPointLoad_Add.GetSize(), 9);
       }},
  };
  int i = 0;
  for (const Case& c : cases) {
    // Adds the case's text to failures, including those raised inside the check function, where
    // the line alone wouldn't tell which case was running.
    SCOPED_TRACE(c.what);
    const fs::path dir = CopyExample("raft", "steps-" + std::to_string(i++));
    if (!c.model.empty()) Sql(dir / "Dravo_0.MDB", c.model);
    if (!c.mesh.empty()) Sql(dir / "Dravo_1.MDB", c.mesh);
    Read r(dir);
    // A failed read ends the whole test, so a check never runs on a model that wasn't read.
    ASSERT_EQ(r.result, 1);
    c.check(r.M());
  }
}

// Separate-analysis numbers: CALMETHOD 1 numbers the non-linear combinations; "rfdb" stored 1
// (parameter 0) takes the number back from a combination with a civil-defence coefficient.
TEST(JcDataReaders, SeparateAnalysisNumbers) {
  // The third field lists the expected m_nIndexNonL of the three combinations, where -1 means no
  // number.
  struct Case {
    const wchar_t* rfdb;
    double civil;  // coefficient of column 7 (civil defence) of the first combination
    int expect[3];
  };
  // Combination 1 is linear, so the others get 0 and 1. In the second case combination 0 has a
  // civil-defence coefficient and loses its number; combination 2 then gets 0, so the numbering
  // has no gap.
  const Case cases[] = {{L"0", 0.0, {0, -1, 1}}, {L"1", 1.0, {-1, -1, 0}}};
  int i = 0;
  for (const Case& c : cases) {
    const fs::path dir = EmptyProject("nonlinear-" + std::to_string(i++));
    std::vector<std::wstring> sql = {
        L"insert into CalPara (strSecName, strName, strValue) values ('RaftCalPara', 'CALMETHOD', '1')",
        std::wstring(L"insert into CalPara (strSecName, strName, strValue) values ('otherparas', 'rfdb', '") + c.rfdb +
            L"')"};
    // Only the middle row is marked linear, and only the first takes the case's coefficient in
    // column 7. A coefficient of 0 there counts as no civil defence.
    for (int k = 0; k < 3; ++k)
      sql.push_back(L"insert into LoadZhuHe (nType, nLinearity, XiShu_1_0, XiShu_2_0, nFuHao0, XiShu_1_7, XiShu_2_7, "
                    L"nFuHao7) values (2, " + std::to_wstring(k == 1 ? 1 : 0) + L", 1, 1, 1, " +
                    std::to_wstring(k == 0 ? c.civil : 0.0) + L", 1, 1)");
    Sql(dir / "Dravo_0.MDB", sql);
    Read r(dir);
    ASSERT_EQ(r.result, 1);
    ASSERT_EQ(r.M().m_LoadCombArray.GetSize(), 3);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(r.M().m_LoadCombArray.GetAt(k)->m_nIndexNonL, c.expect[k]) << k;
  }
}

// Grid lines inside the raft read from the raft example: all 12 lie inside the 14 m × 14 m raft and
// the outer 8 form its one outline, each line once.
TEST(JcDataReaders, GridLinesInTheReadRaft) {
  const fs::path raft = CopyExample("raft", "grid-loops");
  Read r(raft);
  ASSERT_EQ(r.result, 1);
  std::vector<std::vector<int>> outlines;
  std::vector<int> inside;
  // The second list holds every line inside the raft, those of the outline included: 8 + 4 = 12.
  CollectGridLinesInRaft(&r.root, r.M().m_RaftArray.GetAt(0), outlines, inside);
  EXPECT_EQ(inside.size(), 12u);
  ASSERT_EQ(outlines.size(), 1u);
  std::vector<int> outer = outlines[0];
  // Sorted, because the test is about which lines form the outline and not about where the loop
  // starts or which way it runs.
  std::sort(outer.begin(), outer.end());
  // Lines 0, 1 (y 0), 4, 5 (y 12000), 6, 7 (x 0), 10, 11 (x 12000); 2, 3, 8, 9 run inside.
  EXPECT_EQ(outer, (std::vector<int>{0, 1, 4, 5, 6, 7, 10, 11}));
}

// Load post-processing on a model built in memory: node 0 carries a column at (1000, 2000) with the
// initial eccentricity, steel-section values and angle of each case; node 1 carries none.
TEST(JcDataReaders, PostProcessingOfPointLoadsByHand) {
  // Each case gives the column's offsets, the load at the node and the expected design copy.
  // movedToColumn tells whether the copy takes over the column's position and angle.
  struct Case {
    const char* what;
    int node;
    double ex, ey, s1, s2, turn;  // column: initial eccentricity, steel-section values (mm, rad)
    double n, mx, my, qx, qy;     // node load of the dead case
    double dn, dmx, dmy, dqx, dqy;  // its design copy
    bool movedToColumn;
  };
  const double q = 1.5707963267948966;
  // With N in kN and offsets in mm, Mx grows by N × ey × 0.001 and My falls by N × ex × 0.001. The
  // last case adds both offsets: 500 × (60 + 40) × 0.001 = 50. The first has an offset of 100 too,
  // but all its components are below 0.001, so it is copied as it stands.
  const Case cases[] = {
      {"below 0.001 in all: an unchanged copy", 0, 100, 0, 0, 0, 0, 0.0002, 0.0002, 0, 0, 0, 0.0002, 0.0002, 0, 0, 0, false},
      {"a node without a column: an unchanged copy", 1, 0, 0, 0, 0, 0, 1000, 5, 6, 7, 8, 1000, 5, 6, 7, 8, false},
      {"eccentricity (100, 0) under N 1000: My −100", 0, 100, 0, 0, 0, 0, 1000, 0, 0, 0, 0, 1000, 0, -100, 0, 0, true},
      {"eccentricity (0, 50) under N 1000: Mx +50", 0, 0, 50, 0, 0, 0, 1000, 0, 0, 0, 0, 1000, 50, 0, 0, 0, true},
      {"a quarter turn of Mx 10 and Qx 3: My −10, Qy −3", 0, 0, 0, 0, 0, q, 0, 10, 0, 3, 0, 0, 0, -10, 0, -3, true},
      {"steel-section offset (40, 0) adds to the eccentricity", 0, 60, 0, 40, 0, 0, 500, 0, 0, 0, 0, 500, 0, -50, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JCRaftCenterModel root;
    JCBaseModel& m = *root.GetBaseModel();
    for (int i = 0; i < 2; ++i) {
      auto* n = new JCZivNode();
      n->SetIndex(i);
      n->SetPos(i * 6000.0, 0, 0);
      m.m_ZivNodeArray.Add(n);
    }
    auto* col = new JCColumn();
    col->SetJCModel(&root);
    col->SetIndex(0);
    col->SetZivNode(0);
    // The column's centre is put far from its node at (0, 0), so the position of the copy shows
    // plainly whether the load moved.
    col->SetCenterPos(1000, 2000);
    // Differs from the load's own angle of 0.1, so the check can tell which of the two the copy
    // took.
    col->SetAngle(0.25);
    col->m_dExInput = c.ex;
    col->m_dEyInput = c.ey;
    col->m_dShapeDx = c.s1;
    col->m_dShapeDy = c.s2;
    col->m_dShapeValue3 = c.turn;
    m.m_ColumnArray.Add(col);
    // The load finds its column through the node, so this link has to be set by hand when no
    // database is read.
    m.m_ZivNodeArray.GetAt(0)->GetElemOnNode()->m_nColumn = 0;
    // Sets up the fourteen fixed cases, with the kinds 101 to 114 at positions 0 to 13.
    for (int i = 0; i < 14; ++i) {
      auto* l = new JCLoad();
      l->m_nIndex = i;
      l->m_nType1 = 0;
      l->m_nKind = 101 + i;
      m.m_LoadArray.Add(l);
    }
    auto* p = new JCPointLoad();
    p->m_ptLoad = gePoint2d(c.node * 6000.0, 0);
    p->m_nPointIndex = c.node;
    p->m_dAngle = 0.1;
    p->SetLoad(c.n, c.mx, c.my, c.qx, c.qy);
    m.m_LoadArray.GetAt(0)->m_arrPointLoad_Cal.Add(p);
    JCBaseReader reader;
    reader.SetJCModel(&root);
    // Only this one step is run; the model was built by hand and no database is touched.
    reader.TransferPointLoadsToColumns();
    ASSERT_EQ(m.m_LoadArray.GetAt(0)->m_arrPointLoad_Show.GetSize(), 1);
    const JCPointLoad* d = m.m_LoadArray.GetAt(0)->m_arrPointLoad_Show.GetAt(0);
    EXPECT_NEAR(d->m_dN, c.dn, 1e-12);
    EXPECT_NEAR(d->m_dMx, c.dmx, 1e-12);
    EXPECT_NEAR(d->m_dMy, c.dmy, 1e-12);
    EXPECT_NEAR(d->m_dQx, c.dqx, 1e-12);
    EXPECT_NEAR(d->m_dQy, c.dqy, 1e-12);
    // A moved copy lies at the column's centre x of 1000; an unmoved one stays at its node, 0 or
    // 6000.
    EXPECT_DOUBLE_EQ(d->m_ptLoad.x, c.movedToColumn ? 1000.0 : c.node * 6000.0);
    EXPECT_DOUBLE_EQ(d->m_dAngle, c.movedToColumn ? 0.25 : 0.1);
    // The step works on a copy: the calculation list keeps the load as it was at the node.
    EXPECT_EQ(p->m_dMy, c.my);  // the node load itself stays
  }
}

// Plan dead loads on a column node move to the column centre plus the steel-section offset turned
// by the load's angle, their moments dropped; the dead case without self weight is left alone.
TEST(JcDataReaders, PlanLoadsMoveToTheColumnCentre) {
  JCRaftCenterModel root;
  JCBaseModel& m = *root.GetBaseModel();
  auto* n = new JCZivNode();
  n->SetIndex(0);
  m.m_ZivNodeArray.Add(n);
  auto* col = new JCColumn();
  col->SetCenterPos(1000, 2000);
  // An offset in x only, so the quarter turn below shifts it wholly into y.
  col->m_dShapeDx = 50;
  m.m_ColumnArray.Add(col);
  n->GetElemOnNode()->m_nColumn = 0;
  for (int i = 0; i < 14; ++i) {
    auto* l = new JCLoad();
    l->m_nKind = 101 + i;
    m.m_LoadArray.Add(l);
  }
  const double q = 1.5707963267948966;
  // Positions 8 and 12 hold kinds 109 and 113. Both get the same two loads, so any difference
  // afterwards comes from the kind.
  for (int pos : {8, 12}) {
    for (double angle : {0.0, q}) {
      auto* p = new JCPointLoad();
      p->m_nPointIndex = 0;
      p->m_dAngle = angle;
      p->SetLoad(300, 10, 20, 1, 2);
      m.m_LoadArray.GetAt(pos)->m_arrPointLoad_Cal.Add(p);
    }
  }
  JCBaseReader reader;
  reader.SetJCModel(&root);
  reader.MovePlanLoadsToColumns();
  const JCPointLoad* a = m.m_LoadArray.GetAt(8)->m_arrPointLoad_Cal.GetAt(0);
  // At angle 0 the offset is simply added: 1000 + 50.
  EXPECT_DOUBLE_EQ(a->m_ptLoad.x, 1050.0);
  EXPECT_DOUBLE_EQ(a->m_ptLoad.y, 2000.0);
  // The moments are set to zero, not recalculated for the new position; N and the shear forces
  // stay.
  EXPECT_DOUBLE_EQ(a->m_dMx, 0.0);
  EXPECT_DOUBLE_EQ(a->m_dMy, 0.0);
  EXPECT_DOUBLE_EQ(a->m_dN, 300.0);
  EXPECT_DOUBLE_EQ(a->m_dQy, 2.0);
  const JCPointLoad* b = m.m_LoadArray.GetAt(8)->m_arrPointLoad_Cal.GetAt(1);  // offset turned a quarter
  // Turned by π/2 the offset (50, 0) becomes (0, 50), which leaves x at 1000 and gives y 2050.
  EXPECT_NEAR(b->m_ptLoad.x, 1000.0, 1e-9);
  EXPECT_NEAR(b->m_ptLoad.y, 2050.0, 1e-9);
  const JCPointLoad* c = m.m_LoadArray.GetAt(12)->m_arrPointLoad_Cal.GetAt(0);  // kind 113
  // The moment is still there, which shows that this case was passed over.
  EXPECT_DOUBLE_EQ(c->m_dMx, 10.0);
}

// Arc axes: "j1" becomes −(centre + 1) and "j2" 1 + the last end node turned less far from the
// centre than the first line's start node, or that start node itself when none is.
TEST(JcDataReaders, ArcAxisEndNodes) {
  // Holds two arc lines about node 0 and the expected end number, which is a node number plus one.
  struct Case {
    const char* what;
    int lines[2][2];  // begin and end node of the two arc lines about node 0
    int j2;
  };
  // Nodes: 0 centre (0, 0); 1 at 0; 2 at π/2; 3 at π; 4 at 3π/2.
  const Case cases[] = {{"all candidates turn further than node 1", {{1, 2}, {2, 3}}, 2},
                        {"from node 3 (π): node 2 (π/2) is the last less far", {{3, 2}, {2, 4}}, 3}};
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = EmptyProject("arc-axis-" + std::to_string(i++));
    std::vector<std::wstring> sql = {
        L"insert into node (X, Y, Z) values (0, 0, 0)", L"insert into node (X, Y, Z) values (1000, 0, 0)",
        L"insert into node (X, Y, Z) values (0, 1000, 0)", L"insert into node (X, Y, Z) values (-1000, 0, 0)",
        L"insert into node (X, Y, Z) values (0, -1000, 0)",
        L"insert into axis (j1, j2, id_old, cname) values (2, 4, 1, 'NO')"};
    // Both lines have node 0 as centre in ngrid and belong to axis 0, the only axis row.
    for (int k = 0; k < 2; ++k)
      sql.push_back(L"insert into iwag (nbg, ned, ngrid, lID, nAxis) values (" + std::to_wstring(c.lines[k][0]) + L", " +
                    std::to_wstring(c.lines[k][1]) + L", 0, " + std::to_wstring(k) + L", 0)");
    Sql(dir / "Dravo_0.MDB", sql);
    Read r(dir);
    ASSERT_EQ(r.result, 1);
    const JCZivAxis* axis = r.M().m_ZivAxisArray.GetAt(0);
    // The centre is node 0, so j1 is -(0 + 1). The added one matters: without it node 0 would have
    // no negative form.
    EXPECT_EQ(axis->GetZivNode1(), -1);
    // In the first case both end nodes lie beyond the start at angle 0, so start node 1 gives 2.
    // In the second the start is at π; node 2 at π/2 is nearer and node 4 at 3π/2 is not, so the
    // answer is 2 + 1 = 3. The 4 stored in the axis row is replaced both times.
    EXPECT_EQ(axis->GetZivNode2(), c.j2);
    EXPECT_TRUE(const_cast<JCZivAxis*>(axis)->GetName().IsEmpty());  // "NO" reads as no name
  }
}

// Component codes: grid-line tables 0 N, 1 Mx, 2 Qx, 3 Qy, 4 My; node tables 0 N, 1 Mx, 2 My, 3 Qx,
// 4 Qy. Each row's dead value is 10·code + 1, so every component tells its code; both readers agree.
TEST(JcDataReaders, ComponentCodesOfLineAndNodeTablesInBothReaders) {
  const fs::path raft = CopyExample("raft", "codes");
  // The two readers open different copies of the model database, one in the project folder and one
  // in the calculation folder. Both copies need the same change for the comparison to mean
  // anything.
  for (const char* db : {"Dravo_0.MDB", "基础计算及结果输出/Dravo_0.MDB"})
    Sql(raft / db, {L"update LoadsLine set data0 = lFlag * 10 + 1 where lID = 5",
                    L"update Loads set data0 = lFlag * 10 + 1 where lIndex = 7"});
  Read r(raft);
  ASSERT_EQ(r.result, 1);
  JCLoad* dead = r.M().m_LoadArray.GetAt(0);
  const JCLineLoad* g = dead->m_arrLineLoad_Cal.GetAt(5);
  EXPECT_EQ(g->m_nZivLineIndex, 5);
  // The added 1 keeps code 0 apart from a value that was not read at all.
  EXPECT_DOUBLE_EQ(g->m_dN, 1);
  EXPECT_DOUBLE_EQ(g->m_dMx, 11);
  EXPECT_DOUBLE_EQ(g->m_dQx, 21);
  EXPECT_DOUBLE_EQ(g->m_dQy, 31);
  EXPECT_DOUBLE_EQ(g->m_dMy, 41);
  const JCPointLoad* p = dead->m_arrPointLoad_Cal.GetAt(7);
  EXPECT_EQ(p->m_nPointIndex, 7);
  EXPECT_DOUBLE_EQ(p->m_dN, 1);
  EXPECT_DOUBLE_EQ(p->m_dMx, 11);
  // Code 2 gives My here, where the grid-line table gave Qx.
  EXPECT_DOUBLE_EQ(p->m_dMy, 21);
  EXPECT_DOUBLE_EQ(p->m_dQx, 31);
  EXPECT_DOUBLE_EQ(p->m_dQy, 41);

  AnalysisRead a(raft);
  ASSERT_EQ(a.result, 1);
  CLoad* adead = a.M().GetLoad(0, 0);
  ASSERT_NE(adead, nullptr);
  // The analysis model looks a line load up by its grid line, whereas its point loads are taken by
  // position.
  const CLineLoad* ag = adead->FindLineLoad(5);
  ASSERT_NE(ag, nullptr);
  EXPECT_DOUBLE_EQ(ag->dN, g->m_dN);
  EXPECT_DOUBLE_EQ(ag->dMx, g->m_dMx);
  EXPECT_DOUBLE_EQ(ag->dMy, g->m_dMy);
  EXPECT_DOUBLE_EQ(ag->dQx, g->m_dQx);
  EXPECT_DOUBLE_EQ(ag->dQy, g->m_dQy);
  const CPointLoad* ap = adead->m_aPointLoad2.GetAt(7);
  EXPECT_DOUBLE_EQ(ap->dN, p->m_dN);
  EXPECT_DOUBLE_EQ(ap->dMx, p->m_dMx);
  EXPECT_DOUBLE_EQ(ap->dMy, p->m_dMy);
  EXPECT_DOUBLE_EQ(ap->dQx, p->m_dQx);
  EXPECT_DOUBLE_EQ(ap->dQy, p->m_dQy);
}

// A column with an initial eccentricity of 100 mm in x under N 1200: My = −1200 × 100 × 0.001.
TEST(JcDataReaders, DesignPointLoadMovesToTheColumnAxis) {
  const fs::path raft = CopyExample("raft", "eccentric");
  Sql(raft / "Dravo_0.MDB", {L"update app_column set ex = 100 where nj = 3"});
  Read r(raft);
  ASSERT_EQ(r.result, 1);
  JCLoad* dead = r.M().m_LoadArray.GetAt(0);
  // Both lists are in node order, so position 3 is the load of the changed column before and after
  // the move.
  const JCPointLoad* design = dead->m_arrPointLoad_Show.GetAt(3);
  const JCPointLoad* node = dead->m_arrPointLoad_Cal.GetAt(3);
  EXPECT_DOUBLE_EQ(node->m_dN, 1200.0);
  EXPECT_DOUBLE_EQ(node->m_dMy, 0.0);
  EXPECT_DOUBLE_EQ(design->m_dN, 1200.0);
  EXPECT_NEAR(design->m_dMy, -120.0, 1e-9);
  EXPECT_NEAR(design->m_dMx, 0.0, 1e-9);
}

// Parameters and versions of table "CalPara" and "Ver", one read per case.
TEST(JcDataReaders, ParameterAndVersionCases) {
  // The statements run on an empty project, so the model holds what the case inserts and otherwise
  // the reader's defaults.
  struct Case {
    const char* what;
    std::vector<std::wstring> sql;
    std::function<void(JCBaseModel&)> check;
  };
  auto para = [](const wchar_t* sec, const wchar_t* key, const wchar_t* value) {
    return std::wstring(L"insert into CalPara (strSecName, strName, strValue) values ('") + sec + L"', '" + key +
           L"', '" + value + L"')";
  };
  // One combination with column 12 (the dead case without self weight in the oldest layout) and
  // column 18 (the first user case in the later layouts) at 1.0 × 1.0 × 1.
  const std::vector<std::wstring> comb = {
      L"insert into LoadZhuHe (nType, XiShu_1_0, XiShu_2_0, nFuHao0, XiShu_1_12, XiShu_2_12, nFuHao12, "
      L"XiShu_1_18, XiShu_2_18, nFuHao18, nLinearity) values (2, 1.3, 1.0, -1, 1, 1, 1, 1, 1, 1, 1)",
      L"insert into ZiDingYi_Name (nType, cName) values (0, 'U1')"};
  // Takes the first list by value and appends the second, so the shared lists stay unchanged and
  // the calls can be nested.
  auto with = [](std::vector<std::wstring> a, const std::vector<std::wstring>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<std::wstring> chose = Chose({0, 0, 0, 0, 0, 0, 1});  // user cases in use
  const Case cases[] = {
      {"CreateVer 0 reads version 2.5",
       {L"update Ver set CreateVer = '0', version = '2.5'"},
       [](JCBaseModel&) { EXPECT_EQ(ModelDbVersion, 2.5f); }},
      {"2.05 as single is below 2.05: the oldest layout keeps column 12 at position 12, no user case",
       with(with({L"update Ver set CreateVer = '2.05'"}, chose), comb),
       [](JCBaseModel& m) {
         // The nearest single to 2.05 is about 2.04999995. Compared as a double it is below 2.05,
         // and this alone puts the database into the oldest layout.
         EXPECT_LT(static_cast<double>(ModelDbVersion), 2.05);
         ASSERT_EQ(m.m_LoadCombArray.GetSize(), 1);
         const JCLoadComb* c = m.m_LoadCombArray.GetAt(0);
         ASSERT_EQ(c->m_arrCoff.GetSize(), 14);
         // A coefficient is the product of the two factors and the sign: 1.3 × 1.0 × -1.
         EXPECT_DOUBLE_EQ(c->m_arrCoff[0], -1.3);
         EXPECT_DOUBLE_EQ(c->m_arrCoff[12], 1.0);
         EXPECT_EQ(c->m_arrLoadType[12], 113);
         EXPECT_EQ(c->m_nKind, 1);
         // User cases are switched on and one is named, but this layout takes none, so the
         // fourteen fixed cases remain.
         EXPECT_EQ(m.m_LoadArray.GetSize(), 14);
       }},
      {"2.1: the middle layout drops column 12 and gives column 18 to the user case",
       with(with({L"update Ver set CreateVer = '2.1'"}, chose), comb),
       [](JCBaseModel& m) {
         ASSERT_EQ(m.m_LoadCombArray.GetSize(), 1);
         const JCLoadComb* c = m.m_LoadCombArray.GetAt(0);
         // Fourteen fixed positions plus one for the user case.
         ASSERT_EQ(c->m_arrCoff.GetSize(), 15);
         EXPECT_DOUBLE_EQ(c->m_arrCoff[12], 0.0);
         // Column 18 of the table goes to position 14, the first place after the fixed cases.
         EXPECT_DOUBLE_EQ(c->m_arrCoff[14], 1.0);
         EXPECT_EQ(c->m_arrLoadType[14], 500);
         EXPECT_EQ(m.m_LoadArray.GetSize(), 15);
         EXPECT_EQ(m.m_pCalPara->m_nLoadChoseMask, 128);
       }},
      {"nBHC4 50,-1 stores 50 and 50", {para(L"MaterialPara", L"nBHC4", L"50,-1")},
       [](JCBaseModel& m) {
         // A second value of -1 means that the first one applies to both.
         EXPECT_EQ(m.m_pCalPara->nBHC4, 50);
         EXPECT_EQ(m.m_pCalPara->nBHC4_Up, 50);
       }},
      {"nBHC4 50,40 stores 50 and 40", {para(L"MaterialPara", L"nBHC4", L"50,40")},
       [](JCBaseModel& m) {
         EXPECT_EQ(m.m_pCalPara->nBHC4, 50);
         EXPECT_EQ(m.m_pCalPara->nBHC4_Up, 40);
       }},
      {"nBHC0 45,30 stores 45", {para(L"MaterialPara", L"nBHC0", L"45,30")},
       [](JCBaseModel& m) { EXPECT_EQ(m.m_pCalPara->nBHC0, 45); }},
      {"MINGJ3 0.2 (percent) stores 0.002", {para(L"MaterialPara", L"MINGJ3", L"0.2")},
       [](JCBaseModel& m) { EXPECT_DOUBLE_EQ(m.m_pCalPara->MINGJ3, 0.002); }},
      {"rfdb 0 gives 1", {para(L"otherparas", L"rfdb", L"0")},
       [](JCBaseModel& m) { EXPECT_EQ(m.m_pCalPara->rfdb, 1); }},
      {"rfdb 2 gives 0", {para(L"otherparas", L"rfdb", L"2")},
       [](JCBaseModel& m) { EXPECT_EQ(m.m_pCalPara->rfdb, 0); }},
      {"nColumnWallLoadMode 1 stores 0", {para(L"RaftCalPara", L"nColumnWallLoadMode", L"1")},
       [](JCBaseModel& m) { EXPECT_EQ(m.m_pCalPara->nColumnWallLoadMode, 0); }},
      {"3.9 truncates for nCeng_All and leads for nCengZaiLi",
       {para(L"JcPara", L"nCeng_All", L"3.9"), para(L"JcPara", L"nCengZaiLi", L"3.9")},
       [](JCBaseModel& m) {
         // Both values end at 3, so 3.9 isn't rounded up for either key.
         EXPECT_EQ(m.m_pCalPara->nCeng_All, 3);
         EXPECT_EQ(m.m_pCalPara->nCengZaiLi, 3);
       }},
      {"nColumnLoad under JcPara is not its key", {para(L"JcPara", L"nColumnLoad", L"7")},
       [](JCBaseModel& m) { EXPECT_EQ(m.m_pCalPara->nColumnLoad, 0); }},
      {"a later row overwrites; C30 raft material", {para(L"MaterialPara", L"nBetonLevel4", L"25"),
                                                     para(L"MaterialPara", L"nBetonLevel4", L"30")},
       [](JCBaseModel& m) {
         // Rows are taken in order, and the last one for a key stays.
         EXPECT_EQ(m.m_pCalPara->nBetonLevel4, 30);
         ASSERT_EQ(m.m_MaterialArray.GetSize(), 8);
         EXPECT_NEAR(m.m_MaterialArray.GetAt(0)->GetE(), 3.00e4, 1e-6);  // GB 50010-2010 Table 4.1.5
         // No row was inserted for the footings, so their C20 comes from the defaults.
         EXPECT_NEAR(m.m_MaterialArray.GetAt(5)->GetE(), 2.55e4, 1e-6);  // footings C20
       }},
      {"nGrid3D 1 sets the solid-element option", {para(L"JcPara", L"nGrid3D", L"1")},
       [](JCBaseModel& m) { EXPECT_EQ(m.m_pCalPara->IsSolidFeaAnaysis(), 1); }},
      {"Load_Chose of three rows reads those", Chose({1, 1, 1}),
       [](JCBaseModel& m) { EXPECT_EQ(m.m_pCalPara->m_nLoadChoseMask, 1 + 2 + 4); }},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own folder, numbered by i, so parameters of one case can't reach the
    // next.
    const fs::path dir = EmptyProject("para-" + std::to_string(i++));
    Sql(dir / "Dravo_0.MDB", c.sql);
    Read r(dir);
    ASSERT_EQ(r.result, 1);
    c.check(r.M());
  }
}

// More than 50 user cases: the first 50 are taken and every combination stays within the table.
TEST(JcDataReaders, MoreUserCasesThanTheCombinationTableHolds) {
  const fs::path dir = EmptyProject("users");
  // Without the seventh row the user cases would be left out and the limit wouldn't be reached.
  std::vector<std::wstring> sql = Chose({0, 0, 0, 0, 0, 0, 1});
  sql.push_back(L"insert into LoadZhuHe (nType, nLinearity) values (2, 1)");
  // 55 names are five more than are taken; type 1 gives each of them kind 501.
  for (int k = 0; k < 55; ++k) sql.push_back(L"insert into ZiDingYi_Name (nType, cName) values (1, 'U')");
  Sql(dir / "Dravo_0.MDB", sql);
  Read r(dir);
  ASSERT_EQ(r.result, 1);
  EXPECT_EQ(r.M().m_LoadArray.GetSize(), 14 + 50);
  ASSERT_EQ(r.M().m_LoadCombArray.GetSize(), 1);
  EXPECT_EQ(r.M().m_LoadCombArray.GetAt(0)->m_arrCoff.GetSize(), 14 + 50);
  // The last position, 14 + 50 - 1 = 63, must already be filled with a user kind.
  EXPECT_EQ(r.M().m_LoadCombArray.GetAt(0)->m_arrLoadType[63], 501);
}

// GetUserLoadValue: "data" k below 20, field k − 19 of "data_Array" from 20 on.
TEST(JcDataReaders, UserLoadValueFromColumnsAndList) {
  const fs::path dir = EmptyProject("user-value");
  Sql(dir / "Dravo_0.MDB", {L"insert into Loads_ZiDingYi_Point (lFlag, lIndex, data19, data_Array) "
                            L"values (0, 0, 9.5, '1.5,2.5,3.5,')"});
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(Win(dir / "Dravo_0.MDB")));
  // The function is static and reads the current row of an open recordset, so no reader or model
  // is needed here.
  zorDAORecordset rs(&db);
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from Loads_ZiDingYi_Point"));
  EXPECT_DOUBLE_EQ(JCBaseReader::GetUserLoadValue(rs, 19), 9.5);
  // List fields count from 1, so k 20 takes field 1 and k 21 takes field 2.
  EXPECT_DOUBLE_EQ(JCBaseReader::GetUserLoadValue(rs, 20), 1.5);
  EXPECT_DOUBLE_EQ(JCBaseReader::GetUserLoadValue(rs, 21), 2.5);
  // Field 4 lies after the last comma and is empty, which gives 0 and no error.
  EXPECT_DOUBLE_EQ(JCBaseReader::GetUserLoadValue(rs, 23), 0.0);
  // The recordset is closed before the database it was opened on.
  rs.Close();
  db.Close();
}

// A missing file, or a file that is no database, reads nothing and gives 0.
TEST(JcDataReaders, MissingOrDamagedDatabaseGivesZero) {
  const fs::path dir = EmptyProject("damaged");
  {
    // The model database is still in order, so the 0 comes from the missing mesh database alone.
    fs::remove(dir / "Dravo_1.MDB");
    Read r(dir);
    EXPECT_EQ(r.result, 0);
  }
  {
    // Puts a plain text file under the mesh database's name, so the file is found but can't be
    // opened as a database.
    std::FILE* f = std::fopen((dir / "Dravo_1.MDB").string().c_str(), "wb");
    std::fputs("not a database at all, only text", f);
    std::fclose(f);
    Read r(dir);
    EXPECT_EQ(r.result, 0);
    // Nothing of the intact model database may be left in the model either.
    EXPECT_EQ(r.M().m_MaterialArray.GetSize(), 0);
  }
  {
    JCBaseModel base;  // type 2 has no files
    JCBaseReader reader;
    reader.SetJCModel(&base);
    EXPECT_EQ(reader.ReadModel(), 0);
  }
}

// The audit copies: a failed copy or a database that cannot be opened gives 0, and the stale copy in
// the audit folder is not read as the project's model.
TEST(JcDataReaders, AuditInitModelTestsCopiesAndReader) {
  const fs::path project = CopyExample("raft", "audit-init");
  // The audit copies its databases from this calculation folder into the audit folder named below.
  const fs::path calc = project / "基础计算及结果输出";
  const fs::path audit = project / "工程校审";
  {
    JCDataForAuditInterface face;
    face.SetWorkPath(Win(project));
    // No drawing-model database yet: 0, nothing read and no copy left in the audit folder.
    EXPECT_EQ(face.InitModel(), 0);
    EXPECT_EQ(face.GetModel()->m_ZivNodeArray.GetSize(), 0);
    // The model copies are taken away again as well, so a later audit can't find them and take
    // them for current ones.
    EXPECT_FALSE(fs::exists(audit / "Dravo_0.mdb"));
    EXPECT_FALSE(fs::exists(audit / "Dravo_1.mdb"));
    EXPECT_EQ(face.ReadDravo_1(), 0);  // no design results
    EXPECT_EQ(face.ReadJCPlan(), 0);
    face.CloseModel();
    // CloseModel also clears the global pointer to the detail model.
    EXPECT_EQ(GetDetailModel(), nullptr);
  }
  {
    // An earlier audit's copy of the model.
    fs::copy_file(calc / "Dravo_0.MDB", audit / "Dravo_0.mdb");
    // The model database cannot be copied (here a folder in its place): 0, and the earlier copy
    // in the audit folder is not read as if it were the project's.
    const fs::path saved = project / "Dravo_0.saved";
    // A folder under the file's name makes the copy fail while something of that name still
    // exists. The real file waits outside the calculation folder and is moved back at the end of
    // the block.
    fs::rename(calc / "Dravo_0.MDB", saved);
    fs::create_directories(calc / "Dravo_0.MDB");
    // Makes sure the old copy is there; without it the next check would prove nothing.
    ASSERT_TRUE(fs::exists(audit / "Dravo_0.mdb"));
    JCDataForAuditInterface face;
    face.SetWorkPath(Win(project));
    EXPECT_EQ(face.InitModel(), 0);
    // The example has nine nodes, so any other count than 0 would mean that the earlier copy had
    // been read.
    EXPECT_EQ(face.GetModel()->m_ZivNodeArray.GetSize(), 0);
    face.CloseModel();
    // The folder must go first, or the file could not take its name back.
    fs::remove_all(calc / "Dravo_0.MDB");
    fs::rename(saved, calc / "Dravo_0.MDB");
  }
  {
    // The calculation folder's mesh database is damaged: 0, nothing read.
    std::FILE* f = std::fopen((calc / "Dravo_1.MDB").string().c_str(), "wb");
    std::fputs("garbage", f);
    std::fclose(f);
    JCDataForAuditInterface face;
    face.SetWorkPath(Win(project));
    EXPECT_EQ(face.InitModel(), 0);
    EXPECT_EQ(face.GetModel()->m_ZivNodeArray.GetSize(), 0);
    face.CloseModel();
  }
  {
    // Now the model database is missing altogether, not merely impossible to copy.
    fs::remove(calc / "Dravo_0.MDB");
    JCDataForAuditInterface face;
    face.SetWorkPath(Win(project));
    EXPECT_EQ(face.InitModel(), 0);
    face.CloseModel();
  }
  JCBaseReader::SetWorkPath(CString());
}

// On the "audit" example every copy and read succeeds: 1; with the model database uncopyable the
// same project gives 0 and the audit copy made before is not read.
TEST(JcDataReaders, AuditInitModelOfTheAuditExample) {
  const fs::path project = CopyExample("audit", "audit-example");
  const fs::path calc = project / "基础计算及结果输出";
  {
    JCDataForAuditInterface face;
    face.SetWorkPath(Win(project));
    // The good run comes first. It also leaves the audit copies that the second block needs.
    EXPECT_EQ(face.InitModel(), 1);
    EXPECT_EQ(face.GetModel()->m_ZivNodeArray.GetSize(), 9);
    EXPECT_NE(GetDetailModel(), nullptr);
    EXPECT_EQ(face.ReadDravo_1(), 1);
    // Once read, not again: a later copy failing would show.
    fs::rename(calc / "dravo_1.vdb", project / "dravo_1.saved");
    // The source file has been moved away, so a result of 1 shows that the data was kept from the
    // first call.
    EXPECT_EQ(face.ReadDravo_1(), 1);
    fs::rename(project / "dravo_1.saved", calc / "dravo_1.vdb");
    // No plan database: 0, and it is tried again once the file is there.
    fs::rename(project / "基础施工图" / "JCPlan.vdb", project / "JCPlan.saved");
    EXPECT_EQ(face.ReadJCPlan(), 0);
    fs::rename(project / "JCPlan.saved", project / "基础施工图" / "JCPlan.vdb");
    // A failed plan read isn't remembered, unlike a successful design read, so the second call
    // works.
    EXPECT_EQ(face.ReadJCPlan(), 1);
    face.CloseModel();
  }
  {
    // The project now has no usable model file, while the copy from the block above is still in
    // the audit folder.
    fs::rename(calc / "Dravo_0.MDB", project / "Dravo_0.saved");
    fs::create_directories(calc / "Dravo_0.MDB");
    JCDataForAuditInterface face;
    face.SetWorkPath(Win(project));
    EXPECT_EQ(face.InitModel(), 0);
    EXPECT_EQ(face.GetModel()->m_ZivNodeArray.GetSize(), 0);
    face.CloseModel();
  }
  JCBaseReader::SetWorkPath(CString());
}

// Steel strengths of the parameters, concrete ft, nearest node and the folder names.
TEST(JcDataReaders, SharedHelpersByHand) {
  JCDataForAuditInterface face;
  EXPECT_FLOAT_EQ(face.GetSteel_fy(9), 400.0f);  // characteristic table, grade 9
  // Grade 0 is treated like grade 1, and grade 1 takes its value from the design table, not the
  // characteristic one.
  EXPECT_FLOAT_EQ(face.GetSteel_fy(0), face.GetSteel_fy(1));
  EXPECT_FLOAT_EQ(face.GetSteel_fy(1), GetRebarFyDesign(1));
  EXPECT_NEAR(face.GetConcrete_ft(30), 1.43f, 1e-6);  // GB 50010-2010 Table 4.1.4-2
  JCBaseModel* m = face.GetModel();
  // The first two nodes are both 100 mm from the origin, to test a tie; the third lies far away at
  // (9000, 9000).
  for (auto [x, y] : {std::pair{100.0, 0.0}, std::pair{0.0, 100.0}, std::pair{9000.0, 9000.0}}) {
    auto* n = new JCZivNode();
    n->SetIndex(static_cast<int>(m->m_ZivNodeArray.GetSize()));
    n->SetPos(x, y, 0);
    m->m_ZivNodeArray.Add(n);
  }
  EXPECT_EQ(FindZivNodeNear(face.m_pAuditModel, 0, 0, 10000)->GetIndex(), 0);  // equal distances: first
  // Node 2 is 1000 mm away and well within the limit of 9000.
  EXPECT_EQ(FindZivNodeNear(face.m_pAuditModel, 9000, 8000, 9000)->GetIndex(), 2);
  // The nearest node is again number 2, about 14213 mm away. That is beyond the limit of 10000, so
  // the result is null.
  EXPECT_EQ(FindZivNodeNear(face.m_pAuditModel, 20000, 0, 10000), nullptr);
  face.CloseModel();

  JCBaseReader::SetWorkPath(CString());
  {
    // An empty work path makes no folder and finds no database.
    const fs::path here = Scratch("empty-work-path");
    const fs::path was = fs::current_path();
    // With an empty work path a relative folder would appear in the current directory, so an empty
    // one is made current for this check.
    fs::current_path(here);
    JCDataForAuditInterface empty;
    EXPECT_EQ(empty.InitModel(), 0);
    empty.CloseModel();
    // Goes back before the check on the folder, so the rest of the run has its usual current
    // directory.
    fs::current_path(was);
    EXPECT_TRUE(fs::is_empty(here));
  }
  CString path, folder = L"unchanged";
  GetModelDbPath(path);
  // The file name is appended even to an empty path, which leaves only a leading backslash.
  EXPECT_EQ(path, CString(L"\\Dravo_0.MDB"));
  GetAuditFolder(folder);
  // With no work path the function leaves its argument untouched, so a caller can't take an empty
  // result as the sign.
  EXPECT_EQ(folder, CString(L"unchanged"));
}

}  // namespace jc_data_readers_test
