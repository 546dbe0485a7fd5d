// The import's table writers on a fresh copy of the template, read back with the analysis reader
// (what it reads is what the import must write) and row by row.
#include <gtest/gtest.h>

#include "ExampleDirs.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "entities/PluginLoadModel.h"
#include "examples/SuperstructureBuilder.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "precalc/ClassUpperImport.h"
#include "import/ImportDefaults.h"
#include "import/ImportWriters.h"
#include "loads/JCLoadCase.h"
#include "loads/JCLoadModel.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "platform/winapi/TempDir.h"
#include "precalc/ExistingModel.h"
#include "precalc/FoundationParams.h"
#include "readers/JCBaseReader.h"
#include "superstructure/QELCad.h"
#include "walk/JCModelRoots.h"
#include "winapi/PathMap.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace import_writers_test {

namespace fs = std::filesystem;

std::wstring Tmpl(const char* name) { return ToWindowsPath(BuildDir() + "/bin/qeljc/" + name); }

using Row = std::map<std::wstring, std::wstring>;

// Every row of a query, each column as text.
std::vector<Row> Rows(zorDAODatabase& db, const wchar_t* sql) {
  std::vector<Row> rows;
  zorDAORecordset rs(&db);
  EXPECT_TRUE(rs.Open(dbOpenDynaset, sql)) << sql;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    Row r;
    for (int c = 0; c < rs.GetFieldCount(); ++c) {
      COleVariant v;
      rs.GetFieldValue(c, v);
      CString t;
      if (v.vt == VT_BSTR) t = v.bstrVal;
      else if (v.vt == VT_I4) t.Format(L"%ld", static_cast<long>(v.lVal));
      else if (v.vt == VT_I2) t.Format(L"%d", static_cast<int>(v.iVal));
      else if (v.vt == VT_R8) t.Format(L"%g", v.dblVal);
      else if (v.vt == VT_R4) t.Format(L"%g", static_cast<double>(v.fltVal));
      CString name = rs.GetFieldName(c);
      name.MakeLower();
      r[std::wstring(name.GetString())] = t.GetString();
    }
    rows.push_back(r);
  }
  return rows;
}

class ImportWriters : public ::testing::Test {
 protected:
  void SetUp() override {
    g_FoundationParams = FoundationParams();
    fs::copy_file(fs::path(BuildDir()) / "bin" / "qeljc" / "ZIZAZEDU.mdb", fs::path(dir.native()) / "Dravo_0.MDB");
    fs::copy_file(fs::path(BuildDir()) / "bin" / "qeljc" / "ZIZAZEDU02.mdb", fs::path(dir.native()) / "Dravo_1.MDB");
    ASSERT_TRUE(db.Open(dir.win(L"Dravo_0.MDB").c_str(), L"", L""));
    ReleasePluginLoadModel();
  }
  void TearDown() override {
    db.Close();
    ReleasePluginLoadModel();
    g_FoundationParams = FoundationParams();
    g_CalcVersion = CalcVersionRow();
  }
  // The project read by the analysis reader after the database was closed.
  struct Read {
    JCRaftCenterModel root;
    int result = -1;
    explicit Read(const TempDir& dir) {
      JCBaseReader::SetWorkPath(CString(dir.win().c_str()));
      JCBaseReader reader;
      reader.SetJCModel(&root);
      result = reader.ReadModel();
    }
    ~Read() { JCBaseReader::SetWorkPath(CString()); }
    JCBaseModel& M() { return *root.GetBaseModel(); }
  };
  void Put(const wchar_t* sec, const wchar_t* key, const wchar_t* value) {
    zorDAORecordset rs(&db);
    ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from CalPara"));
    rs.AddNew();
    rs.SetFieldValue(L"strSecName", COleVariant(CString(sec)));
    rs.SetFieldValue(L"strName", COleVariant(CString(key)));
    rs.SetFieldValue(L"strValue", COleVariant(CString(value)));
    ASSERT_TRUE(rs.Update());
  }
  TempDir dir;
  zorDAODatabase db;
};

TEST_F(ImportWriters, CalParaOfAFreshProjectIs188RowsOfTheDefaults) {
  ClassUpperImport context;
  ResetImportParameters(context);
  ASSERT_TRUE(WriteCalcParameters(db));
  const auto rows = Rows(db, L"select * from CalPara order by ID");
  ASSERT_EQ(rows.size(), 188u);
  std::map<std::wstring, int> perSection;
  std::map<std::wstring, std::wstring> value;
  for (const Row& r : rows) {
    ++perSection[r.at(L"strsecname")];
    value[r.at(L"strsecname") + L"/" + r.at(L"strname")] = r.at(L"strvalue");
  }
  EXPECT_EQ(perSection.size(), 11u);
  EXPECT_EQ(perSection[L"RaftCalPara"], 42);
  EXPECT_EQ(perSection[L"MaterialPara"], 38);
  // Written order: strName, strValue, strSecName; the first and the last row.
  EXPECT_EQ(rows.front().at(L"strname"), L"istander");
  EXPECT_EQ(rows.back().at(L"strname"), L"GBZC");
  EXPECT_EQ(rows.back().at(L"strsecname"), L"PileSetPara");
  EXPECT_EQ(value[L"TJAutoPara/nTJType"], L"1");  // held 2, written less 1
  EXPECT_EQ(value[L"JcPara/fk"], L"180.000000");
  EXPECT_EQ(value[L"RaftCalPara/m_dNonlinearTol"], L"1.000000e-03");
  EXPECT_EQ(value[L"MaterialPara/nBHC3"], L"50,50");
  EXPECT_EQ(value[L"MaterialPara/nBetonLevel0"], L"25.000000");
  EXPECT_EQ(value[L"DJAutoPara/isBGAbs"], L"1");
  EXPECT_EQ(value[L"DAISAutoPara/bgdais"], L"-1.500000");
  EXPECT_EQ(value[L"otherparas/rfdb"], L"0");
}

TEST_F(ImportWriters, OldDatabaseValuesSurviveAndTheAnalysisReaderReadsThem) {
  // The previous database: fk 150 over the default 180, Grid_Len 2.5, a later duplicate, a
  // stored nTJType 0, a pair, the exponent form, and rows the block has no key for.
  Put(L"JcPara", L"fk", L"120.000000");
  Put(L"JcPara", L"fk", L"150.000000");
  Put(L"RaftCalPara", L"Grid_Len", L"2.500000");
  Put(L"TJAutoPara", L"nTJType", L"0");
  Put(L"MaterialPara", L"nBHC4", L"35,45");
  Put(L"MaterialPara", L"MINGJ0", L"0.200000");
  Put(L"MaterialPara", L"nBetonLevel4", L"35");
  Put(L"RaftCalPara", L"m_dNonlinearTol", L"2.000000e-04");
  Put(L"JcPara", L"padd", L"0.300000");
  Put(L"StandardOption", L"EuropeMethod", L"1");
  Put(L"DataSource", L"dwContenSFW", L"4");
  ClassUpperImport context;
  ResetImportParameters(context);
  {
    zorDAORecordset rs(&db);
    ReadCalParameters(rs);
  }
  EXPECT_EQ(g_FoundationParams.jc.fk, 150.0f);
  EXPECT_EQ(g_FoundationParams.raft.Grid_Len, 2.5f);
  EXPECT_EQ(g_FoundationParams.tj.nTJType, 1);
  EXPECT_EQ(g_FoundationParams.material[4].nBHC[0], 35);
  EXPECT_EQ(g_FoundationParams.material[4].nBHC[1], 45);
  EXPECT_FLOAT_EQ(g_FoundationParams.raft.m_dNonlinearTol, 2e-4f);
  ASSERT_EQ(g_FoundationParams.carried.size(), 3u);

  ASSERT_TRUE(db.Execute(L"delete * from CalPara"));
  ASSERT_TRUE(WriteCalcParameters(db));
  const auto rows = Rows(db, L"select * from CalPara order by ID");
  ASSERT_EQ(rows.size(), 191u);
  std::map<std::wstring, std::wstring> value;
  for (const Row& r : rows) value[r.at(L"strsecname") + L"/" + r.at(L"strname")] = r.at(L"strvalue");
  EXPECT_EQ(value[L"TJAutoPara/nTJType"], L"0");  // stored as read
  EXPECT_EQ(value[L"RaftCalPara/Grid_Len"], L"2.500000");
  // Rows the block has no key for follow its 188, in their order, as they were.
  EXPECT_EQ(rows[188].at(L"strname"), L"padd");
  EXPECT_EQ(rows[188].at(L"strvalue"), L"0.300000");
  EXPECT_EQ(rows[189].at(L"strsecname"), L"StandardOption");
  EXPECT_EQ(rows[190].at(L"strsecname"), L"DataSource");
  EXPECT_EQ(rows[190].at(L"strvalue"), L"4");
  // The next import starts without them.
  ResetImportParameters(context);
  EXPECT_TRUE(g_FoundationParams.carried.empty());
  db.Close();

  Read read(dir);
  ASSERT_EQ(read.result, 1);
  const JCCalPara& p = *read.M().m_pCalPara;
  EXPECT_EQ(p.fk, 150.0);
  EXPECT_EQ(p.Grid_Len, 2.5);
  EXPECT_EQ(p.nBHC4, 35);
  EXPECT_EQ(p.nBHC4_Up, 45);
  EXPECT_EQ(p.nBetonLevel4, 35);
  EXPECT_NEAR(p.MINGJ0, 0.002, 1e-9);  // percent read as a ratio
  EXPECT_NEAR(p.m_dNonlinearTol, 2e-4, 1e-9);
  EXPECT_EQ(p.nCeng_All, 1);
  EXPECT_EQ(p.nGrid_Mark_New, 1);
  EXPECT_NEAR(p.dr0, 0.42, 1e-6);
}

// A strength typed with decimals (fc' 20.7 MPa under ACI) survives two reads and saves: its float printed "%f"
// would be "20.700001", which the books then print.
TEST_F(ImportWriters, DecimalStrengthSurvivesTwoReadsAndSaves) {
  Put(L"MaterialPara", L"nBetonLevel4", L"20.7");
  ClassUpperImport context;
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    ResetImportParameters(context);
    {
      zorDAORecordset rs(&db);
      ReadCalParameters(rs);
    }
    EXPECT_EQ(g_FoundationParams.material[4].nBetonLevel, 20.7f);
    ASSERT_TRUE(db.Execute(L"delete * from CalPara"));
    ASSERT_TRUE(WriteCalcParameters(db));
    std::map<std::wstring, std::wstring> value;
    for (const Row& r : Rows(db, L"select * from CalPara order by ID"))
      value[r.at(L"strsecname") + L"/" + r.at(L"strname")] = r.at(L"strvalue");
    EXPECT_EQ(value[L"MaterialPara/nBetonLevel4"], L"20.700000");
    EXPECT_EQ(std::wcstod(value[L"MaterialPara/nBetonLevel4"].c_str(), nullptr), 20.7);
  }
}

TEST_F(ImportWriters, VersionRowHeldUntilRead) {
  CalcVersionRow row;
  EXPECT_EQ(row.version, 2.1);
  {
    zorDAORecordset rs(&db);
    ReadCalVersionRow(rs, row);  // the template's row
  }
  ASSERT_TRUE(db.Execute(L"delete * from Ver"));
  ASSERT_TRUE(db.Execute(L"insert into Ver (CreateVer, version, strPath, projflag, LoadFlag) values "
                         L"('2.3', '2.3', 'C:\\p\\geo.ziv', 1, 2)"));
  zorDAORecordset rs(&db);
  ReadCalVersionRow(rs, row);
  EXPECT_DOUBLE_EQ(row.version, 2.3);
  EXPECT_EQ(std::wstring(row.strPath.GetString()), L"C:\\p\\geo.ziv");
  EXPECT_EQ(row.projflag, 1);
  EXPECT_EQ(row.LoadFlag, 2);
}

// Nine nodes of a 2 × 2 grid of 6 m bays, 12 straight segments and three arcs.
ClassUpperImport Grid() {
  ClassUpperImport c;
  c.AllocImportArrays();
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      UpNode n;
      n.x = 6000.0 * i;
      n.y = 6000.0 * j;
      n.elevation = -1500.0f;
      n.id_old = 100 + 3 * j + i;
      n.JcAdd = (i == 2 && j == 2) ? 1 : 0;
      c.AddNode(n);
    }
  auto line = [&c](int a, int b, int axis) {
    UpGridLine g;
    g.nbg = a;
    g.ned = b;
    g.naxis = axis;
    g.nceng = 1;
    g.id_old = 1000 + static_cast<int>(c.gridLines.size());
    g.cName[0] = L'\0';
    g.JcAdd = static_cast<int>(c.gridLines.size()) == 11 ? 1 : 0;
    g.loads.v[0][0] = 10.0f * static_cast<float>(c.gridLines.size() + 1);  // N, dead
    c.AddGridLine(g);
  };
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 2; ++i) line(3 * j + i, 3 * j + i + 1, j);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) line(3 * j + i, 3 * (j + 1) + i, 3 + i);
  for (int k = 0; k < 3; ++k) {
    UpGridArc a;
    a.nbg = k;
    a.ned = k + 1 < 3 ? k + 1 : 0;
    a.centre = 4;
    a.naxis = 7;
    a.nceng = 1;
    a.id_old = 2000 + k;
    std::wcscpy(a.cName, L"A1");
    a.loads.v[4][9] = 3.5f;  // Qy, plan live
    c.AddGridArc(a);
  }
  return c;
}

TEST_F(ImportWriters, NodesAndGridSegmentsNumberedStraightThenArcs) {
  ClassUpperImport c = Grid();
  ASSERT_TRUE(WriteNodes(c, db));
  ASSERT_TRUE(WriteGridLines(c, db));
  ASSERT_TRUE(WriteAxes(c, db));
  const auto nodes = Rows(db, L"select * from node order by ID");
  ASSERT_EQ(nodes.size(), 9u);
  EXPECT_EQ(nodes[5].at(L"x"), L"12000");
  EXPECT_EQ(nodes[5].at(L"y"), L"6000");
  EXPECT_EQ(nodes[5].at(L"z"), L"-1500");
  EXPECT_EQ(nodes[5].at(L"id_old"), L"105");
  EXPECT_EQ(nodes[8].at(L"jcadd"), L"1");
  const auto grid = Rows(db, L"select * from iwag order by ID");
  ASSERT_EQ(grid.size(), 15u);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(grid[i].at(L"lid"), std::to_wstring(i));
  EXPECT_EQ(grid[0].at(L"ngrid"), L"-1");
  EXPECT_EQ(grid[0].at(L"cname"), L"NO");
  EXPECT_EQ(std::wstring(c.gridLines[0].cName), L"NO");  // also in the record
  EXPECT_EQ(grid[11].at(L"jcadd"), L"1");
  EXPECT_EQ(grid[12].at(L"ngrid"), L"4");
  EXPECT_EQ(grid[12].at(L"jcadd"), L"0");
  EXPECT_EQ(grid[14].at(L"cname"), L"A1");
  EXPECT_EQ(grid[14].at(L"id_old"), L"2002");
  EXPECT_EQ(grid[13].at(L"naxis"), L"7");
  // A load model without cases: the two plane-load slots P and P + 1 for each segment.
  const int p = GetPluginLoadModel(&db)->GetPMDeadPos();
  const auto loads = Rows(db, L"select * from LoadV2_Line_Cal order by ID");
  ASSERT_EQ(loads.size(), 30u);
  EXPECT_EQ(loads[0].at(L"ldcaseid"), std::to_wstring(p));
  EXPECT_EQ(loads[1].at(L"ldcaseid"), std::to_wstring(p + 1));
  EXPECT_EQ(loads[29].at(L"lid"), L"14");
  db.Close();

  Read read(dir);
  ASSERT_EQ(read.result, 1);
  JCBaseModel& m = read.M();
  ASSERT_EQ(m.m_ZivNodeArray.GetSize(), 9);
  ASSERT_EQ(m.m_ZivLineArray.GetSize(), 15);
  EXPECT_EQ(m.m_ZivLineArray.GetAt(13)->GetArcCenter(), 4);
  EXPECT_EQ(m.m_ZivLineArray.GetAt(3)->GetBgZivNode(), 4);
  EXPECT_EQ(m.m_ZivLineArray.GetAt(3)->GetEdZivNode(), 5);
}

TEST_F(ImportWriters, EachLoadCaseOfTheModelAndThePlaneSlotsPerSegment) {
  JCLoadModel* model = GetPluginLoadModel(&db);
  CString dead = L"恒载", live = L"活载";
  model->m_vecLoadCase.push_back(new JCLoadCase(0, 0, 1, 1, 1, 0, dead));
  model->m_vecLoadCase.push_back(new JCLoadCase(1, 1, 2, 2, 2, 0, live));
  const int p = model->GetPMDeadPos();
  CString plane = L"平面恒载";
  model->m_vecLoadCase.push_back(new JCLoadCase(2, p, 1, 3, 1, 0, plane));  // a case on slot P itself
  ClassUpperImport c;
  c.AllocImportArrays();
  UpGridLine g;
  g.nbg = 0;
  g.ned = 1;
  g.loads.v[0][0] = 150.0f;  // N, dead
  g.loads.v[1][1] = -2.5f;   // Mx, live
  g.loads.v[3][p] = 7.0f;    // Qx, plane dead
  c.AddGridLine(g);
  ASSERT_TRUE(WriteGridLines(c, db));
  const auto loads = Rows(db, L"select * from LoadV2_Line_Cal order by ID");
  ASSERT_EQ(loads.size(), 5u);  // k + 2, even with a case on slot P
  EXPECT_EQ(loads[0].at(L"ldcaseid"), L"0");
  EXPECT_EQ(loads[0].at(L"fn"), L"150");
  EXPECT_EQ(loads[1].at(L"ldcaseid"), L"1");
  EXPECT_EQ(loads[1].at(L"fmx"), L"-2.5");
  EXPECT_EQ(loads[2].at(L"ldcaseid"), std::to_wstring(p));
  EXPECT_EQ(loads[3].at(L"ldcaseid"), std::to_wstring(p));
  EXPECT_EQ(loads[3].at(L"fqx"), L"7");
  EXPECT_EQ(loads[4].at(L"ldcaseid"), std::to_wstring(p + 1));
  EXPECT_EQ(loads[4].at(L"fqx"), L"0");
}

TEST_F(ImportWriters, WallsOnArcsTakeTheGridNumberAfterTheStraightSegments) {
  ClassUpperImport c = Grid();
  UpWall straight;
  straight.segment = 3;
  straight.segmentKind = 1;
  straight.nbg = 4;
  straight.ned = 5;
  straight.kind = 0;
  straight.ec = 50;
  straight.ndist_bg = 1200;
  straight.nlen_hole = 900;
  UpWall arc = straight;
  arc.segment = 1;
  arc.segmentKind = 2;
  c.AddWall(straight);
  c.AddWall(arc);
  ASSERT_TRUE(WriteAppWall(c, db));
  const auto walls = Rows(db, L"select * from App_Wall order by ID");
  ASSERT_EQ(walls.size(), 2u);
  EXPECT_EQ(walls[0].at(L"ngrid"), L"3");
  EXPECT_EQ(walls[1].at(L"ngrid"), L"13");
  EXPECT_EQ(walls[0].at(L"ec"), L"50");
  EXPECT_EQ(walls[0].at(L"ndist_bg"), L"1200");
  EXPECT_EQ(walls[0].at(L"nlen_hole"), L"900");

  // An older template's table of seven columns: no opening columns.
  ASSERT_TRUE(db.Execute(L"drop table app_wall"));
  ASSERT_TRUE(db.Execute(L"create table app_wall (ID counter primary key, nbg long, ned long, kind long, "
                         L"ngrid long, ec long, ez long)"));
  ASSERT_TRUE(WriteAppWall(c, db));
  EXPECT_EQ(Rows(db, L"select * from App_Wall").size(), 2u);
}

TEST_F(ImportWriters, SectionDefinitionsFromTheSuperstructureLibrary) {
  fixtures::SuperstructureBuilder b;
  b.AddColumnSection({1, 600, 600, 3, 4, 5, 6, 7, 8, 9}, {1, 600, 400});  // a 600 x 400 rectangle
  b.AddColumnSection({1, 500, 500, 13, 14, 15, 16, 17, 18, 19});        // no parameter list
  b.AddBraceSection({2, 300, 0, 23}, {3, 300});                          // a circle of 300
  b.AddWallSection({1, 200, 0, 0, 9});
  b.AddWallSection({2, 250, 0, 0, 0});
  ASSERT_TRUE(b.Write(dir.native() + "/proj.qel"));
  qelcad::Reset();
  qelSetPrjName(dir.win(L"proj").c_str());
  ASSERT_TRUE(WriteUpperColumnDefs(db));
  ASSERT_TRUE(WriteUpperWallDefs(db));
  qelcad::Reset();
  const auto defs = Rows(db, L"select * from DEF_column order by ID");
  ASSERT_EQ(defs.size(), 3u);
  EXPECT_EQ(defs[0].at(L"k"), L"1");
  EXPECT_EQ(defs[0].at(L"b"), L"600");
  EXPECT_EQ(defs[0].at(L"h"), L"400");
  EXPECT_EQ(defs[0].at(L"u"), L"3");
  EXPECT_EQ(defs[0].at(L"p"), L"9");
  EXPECT_EQ(defs[0].at(L"poly"), L"1,600,400,");
  // Named by its section: rectangle 600 × 400.
  EXPECT_EQ(defs[0].at(L"name"), L"600x400");
  EXPECT_EQ(defs[0].at(L"igzz"), L"1");
  EXPECT_EQ(defs[0].at(L"lid"), L"0");
  // An empty list keeps the template's k, b and h and gets an empty poly.
  EXPECT_EQ(defs[1].at(L"k"), L"0");
  EXPECT_EQ(defs[1].at(L"b"), L"0");
  EXPECT_EQ(defs[1].at(L"poly"), L"");
  EXPECT_EQ(defs[1].at(L"u"), L"13");
  EXPECT_EQ(defs[1].at(L"name"), L"name");
  // The brace section continues the numbering.
  EXPECT_EQ(defs[2].at(L"lid"), L"2");
  EXPECT_EQ(defs[2].at(L"b"), L"300");
  EXPECT_EQ(defs[2].at(L"u"), L"23");
  const auto walls = Rows(db, L"select * from DEF_Wall order by ID");
  ASSERT_EQ(walls.size(), 2u);
  EXPECT_EQ(walls[0].at(L"lw"), L"200");
  EXPECT_EQ(walls[0].at(L"k"), L"1");
  EXPECT_EQ(walls[0].at(L"m"), L"9");
  EXPECT_EQ(walls[1].at(L"lid"), L"1");
  EXPECT_EQ(walls[1].at(L"lw"), L"250");
}

TEST_F(ImportWriters, APierFollowsItsColumnByIdOldAfterTheNodesWereReordered) {
  // The previous model: nodes with ids 100-102 and two without id, piers under four columns.
  auto old = [](float x, float y, int id) {
    ExistingNode n;
    n.x = x;
    n.y = y;
    n.id_old = id;
    return n;
  };
  g_ExistingModel = ExistingModel();
  g_ExistingModel.nodes = {old(0, 0, 100), old(6000, 0, 101), old(12000, 0, 102), old(0, 6000, -1),
                           old(6000, 6000, 200), old(12000, 6000, -1)};
  g_ExistingModel.columns = {{2, 1}, {0, 2}, {3, 3}, {5, 4}, {6, 5}, {7, 6}, {8, -6}};
  // The import: the same ids in another order, node 4 found within 1 mm, node 5 (id 200 gone)
  // moved 1.5 mm, node 6 found by position (twice: the later row wins).
  ClassUpperImport c;
  c.AllocImportArrays();
  auto node = [&c](double x, double y, int id) {
    UpNode n;
    n.x = x;
    n.y = y;
    n.id_old = id;
    c.AddNode(n);
  };
  node(12000, 0, 102);
  node(0, 0, 100);
  node(6000, 0, 101);
  node(0.9, 6000.9, 7);
  node(6001.5, 6000, 8);
  node(12000, 6000, 9);
  for (int nj = 0; nj < 6; ++nj) {
    UpColumn col;
    col.nj = nj;
    col.kind = 0;
    col.ang = 30.0f;
    col.Hgh = 3000;
    c.AddColumn(col);
  }
  ASSERT_TRUE(WriteUpperColumns(c, db));
  g_ExistingModel = ExistingModel();
  const auto cols = Rows(db, L"select * from app_column order by ID");
  ASSERT_EQ(cols.size(), 6u);
  const wchar_t* const piers[6] = {L"2", L"1", L"-1", L"4", L"-1", L"7"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(cols[i].at(L"lzdkind"), piers[i]) << i;
  EXPECT_EQ(cols[1].at(L"ang"), L"30");
  EXPECT_EQ(cols[1].at(L"hgh"), L"3000");
}

}  // namespace import_writers_test
