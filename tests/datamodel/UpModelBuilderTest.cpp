// The upper-structure builder and its writer into the model database: id translation, the built-in
// quasi-permanent combination, grid loads moved to their reference point, the rows of every written
// table, a failed write that leaves the old database intact, and the raft example written back.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "builders/JCUpModelBuilder.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "geometry/JCZivAxis.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "analysis/model/ModelFixture.h"
#include "io/CBaseReader.h"
#include "session/ProjectFiles.h"
#include "loads/JCLoad.h"
#include "loads/JCLoadBase.h"
#include "loads/JCLoadCombFD.h"
#include "loads/JCLoadModel.h"
#include "loads/JCPointLoad.h"
#include "members/JCColumn.h"
#include "members/JCColumnDef.h"
#include "members/JCShearWall.h"
#include "members/JCShearWallDef.h"
#include "model/CBaseModel.h"
#include "model/JCBaseModel.h"
#include "walk/JCModelRoots.h"
#include "readers/JCBaseReader.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

namespace {

// Hosts use native paths while the builder and the database classes are given Windows ones, so
// paths passed to them go through here first.
std::wstring Win(const fs::path& p) { return ToWindowsPath(p.string()); }

// Empties the folder before handing it out, so a file left by an earlier run cannot satisfy a
// check. It returns the native path, which callers wrap in Win. The program folder has to be set
// before a write into an empty folder, since that write starts from the template.
fs::path Scratch(const std::string& name) {
  const fs::path dir = fs::path(BuildDir()) / "test-output" / "datamodel" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  SetProgramFolder(Win(fs::path(BuildDir()) / "bin"));  // the template's "qeljc" folder
  return dir;
}

// Rows of a query, each as its column texts joined by '|'.
std::vector<std::wstring> Rows(const fs::path& db, const std::wstring& sql) {
  std::vector<std::wstring> rows;
  zorDAODatabase d;
  // A database or query that will not open gives an empty list, the same as a table without rows.
  // A test that expects no rows therefore needs another check that the file can be read.
  if (!d.Open(Win(db).c_str())) return rows;
  zorDAORecordset rs(&d);
  if (!rs.Open(dbOpenDynaset, sql.c_str())) return rows;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    std::wstring row;
    for (int i = 0; i < rs.GetFieldCount(); ++i) {
      COleVariant v;
      rs.GetFieldValue(i, v);
      CString text;
      // Numbers become plain text, so 12000.0 reads "12000"; %g keeps six significant digits. A
      // value of a type not listed here, such as a database null, leaves the column empty.
      if (v.vt == VT_BSTR) text = v.bstrVal;
      else if (v.vt == VT_R8 || v.vt == VT_R4) text.Format(L"%g", v.vt == VT_R8 ? v.dblVal : v.fltVal);
      else if (v.vt == VT_I4) text.Format(L"%ld", static_cast<long>(v.lVal));
      else if (v.vt == VT_I2) text.Format(L"%d", static_cast<int>(v.iVal));
      else if (v.vt == VT_I8) text.Format(L"%lld", v.llVal);
      row += (i ? L"|" : L"") + std::wstring(text.GetString());
    }
    rows.push_back(row);
  }
  rs.Close();
  d.Close();
  return rows;
}

// Reads every row to count them, and gives 0 as well when the table cannot be queried.
size_t Count(const fs::path& db, const wchar_t* table) {
  return Rows(db, std::wstring(L"select * from ") + table).size();
}

// Nodes 7, 9, 11 on a line, a 600 × 600 column definition 5 and a column on node 11.
void ThreeNodesOneColumn(JCUpModelBuilder& b) {
  // Opening comes first, then nodes and the definition, then the column: a reference is looked up
  // when the member is written, and one that is not found drops the member.
  b.Open_JCUpModelBuilder();
  b.WriteNode(7, 0.0, 0.0, 0.0);
  b.WriteNode(9, 6000.0, 0.0, 0.0);
  b.WriteNode(11, 12000.0, 0.0, 0.0);
  // The first three entries come back as k, b and h of the DEF_column row, here 1, 600 and 600.
  int sect[12] = {1, 600, 600, 0, 0, 0, 0, 0, 6, 0, 0, 0};
  b.WriteColumnDef(5, sect, L"", L"");
  b.WriteColumn(31, 11, 5, 0, 0, 0.0, 0.0);
}

// Tables that end up without rows when the model is empty. ParaNums is left out because it still
// receives its one row of counts.
const wchar_t* const kWrittenTables[] = {
    L"node", L"Loads", L"iwag", L"LoadsLine", L"Load_Line", L"Load_Arc", L"axis", L"DEF_column", L"app_column",
    L"DEF_wall", L"app_wall", L"DEF_fwall", L"app_fwall", L"DEF_brace", L"app_brace", L"LoadV2_LoadCase",
    L"LoadZhuHe", L"Points_Load", L"LoadV2_Point", L"LoadV2_Line_Cal"};

}  // namespace

TEST(UpModelBuilder, IdsMapToPositionsAndUnresolvedReferencesAddNothing) {
  JCUpModelBuilder b;
  b.Open_JCUpModelBuilder();
  b.WriteNode(7, 0, 0, 0);
  b.WriteNode(9, 1000, 0, 0);
  // Positions count from 0 in the order of writing: id 7 went in first and has 0, id 9 has 1. An
  // id never written gives -1.
  EXPECT_EQ(b.GetNewNodeID(9), 1);
  EXPECT_EQ(b.GetNewNodeID(8), -1);
  int sect[12] = {1, 400, 400, 0, 0, 0, 0, 0, 6, 0, 0, 0};
  b.WriteColumnDef(3, sect, L"", L"");
  // Node 8 does not exist, so the column is dropped although its definition 3 does.
  b.WriteColumn(1, 8, 3, 0, 0, 0, 0);
  JCBaseModel& m = *b.GetUpModel()->GetBaseModel();
  EXPECT_EQ(m.m_ColumnArray.GetSize(), 0);
  // The definition was written with an empty name, which is replaced by this default.
  EXPECT_EQ(m.m_ColumnDefArray[0]->GetName(), CString(L"name"));
  EXPECT_DOUBLE_EQ(m.m_ColumnDefArray[0]->GetRectB(), 400.0);
  // Arc lines need all three nodes.
  b.WriteNode(20, 500, 500, 0);
  // Node 21 was never written; 7 and 9 alone are not enough to add the arc.
  b.WriteLineArc(50, 0, 7, 9, 21, 0);
  EXPECT_EQ(m.m_ZivLineArray.GetSize(), 0);
  // Ids 7, 9 and 20 resolve to positions 0, 1 and 2, the last being the centre.
  b.WriteLineArc(50, 0, 7, 9, 20, 0);
  ASSERT_EQ(m.m_ZivLineArray.GetSize(), 1);
  EXPECT_EQ(m.m_ZivLineArray[0]->GetBgZivNode(), 0);
  EXPECT_EQ(m.m_ZivLineArray[0]->GetEdZivNode(), 1);
  EXPECT_EQ(m.m_ZivLineArray[0]->GetArcCenter(), 2);
  EXPECT_EQ(b.GetNewLoadRgGridID(50), 0);
  b.WriteLine2d(60, 9, 20, 4, 0);
  b.AddLoadRgGrid(60, 0);
  EXPECT_EQ(b.GetNewLoadRgGridID(60), 0);  // the load-range-grid position replaces the line's
  // A shear-wall and an infill-wall definition of one id: the later one wins.
  b.WriteShearWallDef(4, 200);
  b.WriteFillWallDef(4, 120);
  b.WriteShearWall(70, 60, 4, 9, 20, 0, 0, 0);
  ASSERT_EQ(m.m_ShearWallArray.GetSize(), 1);
  EXPECT_EQ(m.m_ShearWallArray[0]->GetDefID(), 0);  // position of the infill-wall definition
  // A second node of an existing id remaps it but adds no second range point.
  b.WriteNode(9, 2000, 0, 0);
  // Ids 7, 9 and 20 took positions 0 to 2, so the repeated 9 lands at 3. The range points stay at
  // three, one for each distinct id.
  EXPECT_EQ(b.GetNewNodeID(9), 3);
  EXPECT_EQ(b.GetLoadModel(0)->m_vecLoadRgPoint.size(), 3u);
  // Closing drops the model, so the reference m must not be used after this.
  b.Close_JCUpModelBuilder();
  EXPECT_EQ(b.GetUpModel(), nullptr);
}

TEST(UpModelBuilder, QuasiPermanentCombinationAndMovedGridLoads) {
  JCUpModelBuilder b;
  EXPECT_EQ(b.Add1QuasiLoadCombFD(), 0);  // no dead case
  // Taken before the builder is opened and still read after it, so opening must keep this load
  // model and the cases already in it.
  JCLoadModel& loads = *b.GetLoadModel(1);
  EXPECT_TRUE(loads.m_vecLoadCombFD.empty());
  CString dead(L"恒载"), live(L"活载"), wind(L"风载");
  b.AddLdCase(1, 10, 100, 0, dead);
  b.AddLdCase(2, 11, 101, 0, live);
  b.AddLdCase(5, 12, 102, 0, wind);
  ASSERT_EQ(b.Add1QuasiLoadCombFD(), 1);
  ASSERT_EQ(loads.m_vecLoadCombFD.size(), 1u);
  std::vector<double> f1, f2;
  std::vector<int> sign;
  // One entry per load case, in the order the cases were added: dead counts fully, live by half,
  // wind not at all. The second factors and the signs stay at 1 for all three.
  loads.m_vecLoadCombFD[0]->GetCoff(f1, f2, sign);
  EXPECT_DOUBLE_EQ(f1[0], 1.0);
  EXPECT_DOUBLE_EQ(f1[1], 0.5);
  EXPECT_DOUBLE_EQ(f1[2], 0.0);
  for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(f2[k], 1.0);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(sign[k], 1);
  EXPECT_EQ(loads.m_vecLoadCombFD[0]->m_strName, CString(L"软件内置准永久组合"));
  // A repeated call still reports success but finds the combination in place and adds no second
  // one.
  EXPECT_EQ(b.Add1QuasiLoadCombFD(), 1);
  EXPECT_EQ(loads.m_vecLoadCombFD.size(), 1u);

  // N = 100 kN at 200 mm right of and 300 mm above the reference point: My' = 100 × 0.2 = 20,
  // Mx' = −100 × 0.3 = −30 kN·m; a second call adds onto the same grid load.
  b.Open_JCUpModelBuilder();
  b.WriteNode(1, 0, 0, 0);
  b.WriteNode(2, 6000, 0, 0);
  b.WriteLine2d(3, 1, 2, 0, 0);
  b.AddLoadRgGrid(3, 0);
  // The last four numbers are the reference point (1000, 1000) and the point of the load (1200,
  // 1300), in mm. The offsets are 200 and 300, or 0.2 and 0.3 m in the moments.
  for (int k = 0; k < 2; ++k) b.AddLoad_Grid(0, 3, 100, 0, 0, 0, 0, 1000, 1000, 1200, 1300);
  ASSERT_EQ(loads.m_vecGridLoad.size(), 1u);
  const JCGridLoad& g = *loads.m_vecGridLoad[0];
  // Two equal calls sum up: N = 2 × 100, Mx = 2 × −30, My = 2 × 20.
  EXPECT_DOUBLE_EQ(g.m_dN, 200.0);
  EXPECT_DOUBLE_EQ(g.m_dMx, -60.0);
  EXPECT_DOUBLE_EQ(g.m_dMy, 40.0);
  // Turned by 90°: Mx'' = −My', My'' = Mx'.
  double t[2][2] = {{0.0, -1.0}, {1.0, 0.0}};
  // Another load case on the same grid line starts its own entry. The moments are first moved to
  // (−30, 20), then turned: Mx = 0 × −30 − 1 × 20 = −20, My = 1 × −30 = −30. The shear (5, 0)
  // turns the same way into (0, 5).
  b.AddLoad_Grid(1, 3, 100, 0, 0, 5, 0, 1000, 1000, 1200, 1300, t);
  ASSERT_EQ(loads.m_vecGridLoad.size(), 2u);
  EXPECT_DOUBLE_EQ(loads.m_vecGridLoad[1]->m_dMx, -20.0);
  EXPECT_DOUBLE_EQ(loads.m_vecGridLoad[1]->m_dMy, -30.0);
  EXPECT_DOUBLE_EQ(loads.m_vecGridLoad[1]->m_dQy, 5.0);
  // A negative case adds nothing, so the list keeps its two entries.
  b.AddLoad_Grid(-1, 3, 100, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(loads.m_vecGridLoad.size(), 2u);
  b.Close_JCUpModelBuilder();
}

TEST(UpModelWriter, EmptyModelEmptiesEveryWrittenTableAndWritesOneCountRow) {
  const fs::path dir = Scratch("upmodel-empty");
  // Starts from a filled database, so the write has old rows to remove.
  fs::copy_file(fs::path(BuildDir()) / "examples" / "raft" / "Dravo_0.MDB", dir / "Dravo_0.MDB");
  const size_t calPara = Count(dir / "Dravo_0.MDB", L"CalPara");
  // Without rows here the zero counts below would prove nothing, as an unreadable file also counts
  // as 0.
  ASSERT_GT(Count(dir / "Dravo_0.MDB", L"node"), 0u);
  JCUpModel model;
  ASSERT_EQ(model.WriteAccessDb(Win(dir).c_str()), 1);
  for (const wchar_t* t : kWrittenTables) EXPECT_EQ(Count(dir / "Dravo_0.MDB", t), 0u) << fs::path(t).string();
  const std::vector<std::wstring> counts =
      Rows(dir / "Dravo_0.MDB",
           L"select Nums_Points_All, Nums_Grid_Line, Nums_Grid_Arc, naxis, Nums_Col, Nums_Wall_UP, cMark_Dead, cc "
           L"from ParaNums");
  // The query has no filter, so the old count row must have been replaced, not joined by a second
  // one.
  ASSERT_EQ(counts.size(), 1u);
  // The two marks hold the word NULL as text; a real null would show as an empty column.
  EXPECT_EQ(counts[0], L"0|0|0|0|0|0|NULL|NULL");
  EXPECT_EQ(Count(dir / "Dravo_0.MDB", L"CalPara"), calPara);  // not a written table
  for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().string().find("~new"), std::string::npos) << e.path();
}

TEST(UpModelWriter, ThreeNodesAndOneColumnAndTheSameRowsOnASecondWrite) {
  const fs::path dir = Scratch("upmodel-three");
  JCUpModelBuilder b;
  ThreeNodesOneColumn(b);
  ASSERT_EQ(b.WriteDb(Win(dir).c_str()), 1);  // from the template
  // A database made from the template gets a lower-case extension, unlike the copied example,
  // which keeps its own.
  const fs::path db = dir / "Dravo_0.mdb";
  EXPECT_EQ(Rows(db, L"select X, id_old, jcAdd from node order by ID"),
            (std::vector<std::wstring>{L"0|7|-1", L"6000|9|-1", L"12000|11|-1"}));
  const std::vector<std::wstring> loads = Rows(db, L"select lIndex, lFlag, strTN from Loads order by ID");
  // Three nodes with lFlag running from 0 to 4 give 3 × 5 = 15 rows, from 0|0 to 2|4.
  ASSERT_EQ(loads.size(), 15u);
  EXPECT_EQ(loads[0], L"0|0|Points_Load");
  EXPECT_EQ(loads[14], L"2|4|Points_Load");
  EXPECT_EQ(Rows(db, L"select lNJ, ANG, fLiveLoad_Blp, lIndex from Points_Load order by ID"),
            (std::vector<std::wstring>{L"1|0|1|0", L"1|0|1|1", L"1|0|1|2"}));
  // The node is stored by position, 2 for node id 11, while idUp keeps the caller's column id 31.
  EXPECT_EQ(Rows(db, L"select nj, kind, idUp from app_column"), (std::vector<std::wstring>{L"2|0|31"}));
  EXPECT_EQ(Rows(db, L"select k, b, h, name, lID, bb, hh from DEF_column"),
            (std::vector<std::wstring>{L"1|600|600|name|0|600|600"}));
  std::vector<std::vector<std::wstring>> first;
  for (const wchar_t* t : kWrittenTables) first.push_back(Rows(db, std::wstring(L"select * from ") + t));
  // This time the database exists, so its rows must be replaced; appending would double the
  // counts.
  ASSERT_EQ(b.WriteDb(Win(dir).c_str()), 1);
  size_t i = 0;
  for (const wchar_t* t : kWrittenTables) {
    const std::vector<std::wstring> again = Rows(db, std::wstring(L"select * from ") + t);
    // The key counts on; the rest of each row repeats.
    ASSERT_EQ(again.size(), first[i].size()) << fs::path(t).string();
    // Cuts each row at its first separator, which drops the leading key. A row of a single column
    // has no separator, and substr would throw.
    for (size_t r = 0; r < again.size(); ++r)
      EXPECT_EQ(again[r].substr(again[r].find(L'|')), first[i][r].substr(first[i][r].find(L'|')));
    ++i;
  }
  b.Close_JCUpModelBuilder();
}

// A table that refuses its rows fails the write: 0, the old file as it was, no copy left beside it.
TEST(UpModelWriter, FailedStepLeavesTheOldDatabaseIntact) {
  const fs::path dir = Scratch("upmodel-refused");
  JCUpModelBuilder b;
  ThreeNodesOneColumn(b);
  ASSERT_EQ(b.WriteDb(Win(dir).c_str()), 1);
  const fs::path db = dir / "Dravo_0.mdb";
  {
    // The block closes the database before the write below replaces or keeps it. The trigger is
    // stored in the file itself, so the write meets it by starting from the old database.
    zorDAODatabase d;
    ASSERT_TRUE(d.Open(Win(db).c_str()));
    ASSERT_TRUE(d.Execute(L"CREATE TRIGGER refuse_columns BEFORE INSERT ON app_column "
                          L"BEGIN SELECT RAISE(ABORT, 'read-only'); END"));
    d.Close();
  }
  // A fourth node makes the new content differ from the old: a count of 3 nodes afterwards shows
  // that the old file was kept, as a finished write would give 4.
  b.WriteNode(13, 18000.0, 0.0, 0.0);
  EXPECT_EQ(b.WriteDb(Win(dir).c_str()), 0);
  EXPECT_EQ(Count(db, L"node"), 3u);
  EXPECT_EQ(Count(db, L"app_column"), 1u);
  EXPECT_EQ(Count(db, L"Loads"), 15u);
  for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().string().find("~new"), std::string::npos) << e.path();
  b.Close_JCUpModelBuilder();
}

// The raft example's superstructure handed over in ids of its own (100 + position), written into
// an empty folder and read back by the analysis plug-in's reader.
TEST(UpModelBuilderRoundTrip, RaftExampleWrittenIntoAnEmptyFolder) {
  const fs::path raft = fs::path(BuildDir()) / "examples" / "raft";
  JCRaftCenterModel source;
  JCBaseReader::SetWorkPath(CString(Win(raft).c_str()));
  {
    JCBaseReader reader;
    reader.SetJCModel(&source);
    ASSERT_EQ(reader.ReadModel(), 1);
  }
  // The work path is shared by all readers, so it is cleared once the example is in memory.
  JCBaseReader::SetWorkPath(CString());
  JCBaseModel& s = *source.GetBaseModel();

  const fs::path dir = Scratch("upmodel");
  JCUpModelBuilder b;
  b.Open_JCUpModelBuilder();
  // The offset of 100 keeps ids and positions apart: node 0 is handed over as id 100, so a
  // position used where an id belongs would not resolve. Nodes go first, then lines, then each
  // definition before its members, because references are looked up on writing.
  for (INT_PTR i = 0; i < s.m_ZivNodeArray.GetSize(); ++i) {
    const gePoint3d p = s.m_ZivNodeArray[i]->GetPos();
    b.WriteNode(100 + static_cast<int>(i), p.x, p.y, p.z);
  }
  for (INT_PTR i = 0; i < s.m_ZivLineArray.GetSize(); ++i) {
    JCZivLine* l = s.m_ZivLineArray[i];
    b.WriteLine2d(100 + static_cast<int>(i), 100 + l->GetBgZivNode(), 100 + l->GetEdZivNode(), l->GetAxisID(),
                  l->GetCeng());
  }
  for (INT_PTR i = 0; i < s.m_ColumnDefArray.GetSize(); ++i) {
    int para[12] = {};
    s.m_ColumnDefArray[i]->GetPolyPara(para);
    b.WriteColumnDef(100 + static_cast<int>(i), para, s.m_ColumnDefArray[i]->GetPolyText(),
                     s.m_ColumnDefArray[i]->GetName());
  }
  for (INT_PTR i = 0; i < s.m_ColumnArray.GetSize(); ++i) {
    JCColumn* c = s.m_ColumnArray[i];
    // The reference to node and definition is shifted by the same 100 as their ids. The
    // eccentricities are passed as whole numbers, so a fraction is cut off.
    b.WriteColumn(100 + static_cast<int>(i), 100 + c->GetZivNode(), 100 + c->GetDefID(),
                  static_cast<int>(c->Get_ex()), static_cast<int>(c->Get_ey()), c->GetAngle(), c->GetBaseZ());
  }
  for (INT_PTR i = 0; i < s.m_ShearWallDefArray.GetSize(); ++i)
    b.WriteShearWallDef(100 + static_cast<int>(i), s.m_ShearWallDefArray[i]->GetW());
  for (INT_PTR i = 0; i < s.m_ShearWallArray.GetSize(); ++i) {
    JCShearWall* w = s.m_ShearWallArray[i];
    b.WriteShearWall(100 + static_cast<int>(i), 100 + w->GetZivLine(), 100 + w->GetDefID(), 100 + w->GetBgZivNode(),
                     100 + w->GetEdZivNode(), w->Get_ec(), w->GetHoleDis(), w->GetHoleLen());
  }
  CString dead(L"恒载");
  b.AddLdCase(1, 500, 100, 0, dead);
  JCLoad* deadLoads = s.m_LoadArray.GetAt(0);
  for (INT_PTR i = 0; i < deadLoads->m_arrPointLoad_Show.GetSize(); ++i) {
    const JCPointLoad* p = deadLoads->m_arrPointLoad_Show.GetAt(i);
    // Points without any load are skipped, which leaves one LoadV2_Point row for each of the six
    // columns.
    if (p->m_dN == 0.0 && p->m_dMx == 0.0 && p->m_dMy == 0.0 && p->m_dQx == 0.0 && p->m_dQy == 0.0) continue;
    // 500 is the id given to the dead case above; the written rows carry its position, 0.
    b.AddLoad_Point(500, 100 + p->m_nPointIndex, p->m_dN, p->m_dMx, p->m_dMy, p->m_dQx, p->m_dQy);
  }
  // Must come before closing, which discards the model to be written.
  ASSERT_EQ(b.WriteDb(Win(dir).c_str()), 1);
  b.Close_JCUpModelBuilder();

  const fs::path db = dir / "Dravo_0.mdb";
  std::printf("up.node = %zu\nup.iwag = %zu\nup.app_column = %zu\nup.app_wall = %zu\n", Count(db, L"node"),
              Count(db, L"iwag"), Count(db, L"app_column"), Count(db, L"app_wall"));
  EXPECT_EQ(Count(db, L"node"), 9u);
  EXPECT_EQ(Count(db, L"iwag"), 12u);
  EXPECT_EQ(Count(db, L"app_column"), 6u);
  EXPECT_EQ(Count(db, L"app_wall"), 2u);
  const std::vector<std::wstring> point = Rows(db, L"select LdCaseID, fN from LoadV2_Point");
  std::printf("up.LoadV2_Point = %zu\n", point.size());
  EXPECT_EQ(point, std::vector<std::wstring>(6, L"0|1200"));  // six columns, dead case at position 0

  // The analysis reads the copies of its result folder, beside an empty mesh database.
  const fs::path calc = dir / "基础计算及结果输出";
  fs::create_directories(calc);
  fs::copy_file(db, calc / "Dravo_0.MDB");
  fs::copy_file(fs::path(BuildDir()) / "bin" / "qeljc" / "ZIZAZEDU02.mdb", calc / "Dravo_1.MDB");
  ReadMainModelAfresh(dir);
  const CBaseModel& up = *g_pMainModel;
  std::printf("up.nodes = %d\nup.columns = %d\nup.walls = %d\n", static_cast<int>(up.m_aZivNode.GetSize()),
              static_cast<int>(up.m_aColumn.GetSize()), static_cast<int>(up.m_aShearWall.GetSize()));
  EXPECT_EQ(up.m_aZivNode.GetSize(), 9);
  EXPECT_EQ(up.m_aColumn.GetSize(), 6);
  EXPECT_EQ(up.m_aShearWall.GetSize(), 2);
  // The reference up ends with the main model. The globals are reset too, so that later tests in
  // this process do not start from this project.
  DeleteMainModel();
  g_pCurModel = nullptr;
  SetProjectPath(CString());
}
