// Load, combination and bookkeeping tables of the import, written into a fresh copy of the template
// from a context filled by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "entities/PluginLoadModel.h"
#include "precalc/ClassUpperImport.h"
#include "import/ImportLoadWriters.h"
#include "loads/JCLoadCase.h"
#include "loads/JCLoadModel.h"
#include "platform/winapi/TempDir.h"
#include "precalc/ExistingModel.h"
#include "precalc/FoundationParams.h"
#include "precalc/PreCalLoadComb.h"
#include "winapi/PathMap.h"

namespace import_load_writers_test {

namespace fs = std::filesystem;

// A fresh model database from the template, opened; the writers' state cleared.
class ImportLoadWriters : public ::testing::Test {
 protected:
  // Copies the template into the test's own temporary folder, so rows a writer adds stay in that
  // copy. The flags, user cases, combinations and version row are globals that outlive a test,
  // hence the reset here as well as in TearDown.
  void SetUp() override {
    const fs::path file = fs::path(dir.native()) / "Dravo_0.MDB";
    fs::copy_file(BuildDir() + "/bin/qeljc/ZIZAZEDU.mdb", file);
    ASSERT_TRUE(db.Open(ToWindowsPath(file.string()).c_str()));
    for (int& f : g_LoadCaseUsed) f = 0;
    g_UserCases.Clear();
    g_PreCalLoadComb.count = 0;
    g_CalcVersion = CalcVersionRow();
    FreeExistingLoadArrays();
    // Freeing before allocating starts the context from the same state in each test, with its
    // arrays ready before a test adds nodes or segments.
    ctx.FreeImportArrays();
    ctx.AllocImportArrays();
  }
  // Closes the database while its folder still exists, then clears the globals again, so that
  // tests elsewhere in the same program do not inherit the load flags or user cases.
  void TearDown() override {
    db.Close();
    ctx.FreeImportArrays();
    g_UserCases.Clear();
    FreeExistingLoadArrays();
    for (int& f : g_LoadCaseUsed) f = 0;
  }
  // Reads the first column of the first row. A failed query or an empty result gives -1 and a NULL
  // field gives -2, so an expected count or value of 0 cannot be met by a missing row.
  double Number(const std::wstring& sql) {
    zorDAORecordset rs(&db);
    if (!rs.Open(dbOpenDynaset, sql.c_str()) || rs.IsEOF()) return -1;
    COleVariant v;
    rs.GetFieldValue(0, v);
    return v.vt == VT_NULL ? -2 : v.ToDouble();
  }
  // The two markers keep a missing row, a NULL field and a stored text apart. The ParaNums test
  // relies on this, as it expects the text "NULL" in some columns and a real NULL in others.
  std::wstring Text(const std::wstring& sql) {
    zorDAORecordset rs(&db);
    if (!rs.Open(dbOpenDynaset, sql.c_str()) || rs.IsEOF()) return L"<none>";
    COleVariant v;
    rs.GetFieldValue(0, v);
    return v.vt == VT_NULL ? L"<null>" : std::wstring(v.ToString().GetString());
  }
  // Collects the first column in query order, so one comparison checks the values, their order and
  // the number of rows. A query that cannot be opened gives an empty list, the same as one without
  // rows.
  std::vector<double> Column(const std::wstring& sql) {
    std::vector<double> out;
    zorDAORecordset rs(&db);
    if (!rs.Open(dbOpenDynaset, sql.c_str())) return out;
    for (; !rs.IsEOF(); rs.MoveNext()) {
      COleVariant v;
      rs.GetFieldValue(0, v);
      out.push_back(v.ToDouble());
    }
    return out;
  }
  // Returns the node stored in the context, not the local copy, so loads set through the reference
  // reach the writers. The tests finish with the reference before they add another node.
  UpNode& AddNode(double x, double y) {
    UpNode n;
    n.x = x, n.y = y;
    n.floorsAbove = 1;
    EXPECT_TRUE(ctx.AddNode(n));
    return ctx.nodes.back();
  }

  // Members are destroyed in reverse order: the context, then the database, and the folder last,
  // after the database object that used a file in it is gone.
  TempDir dir;
  zorDAODatabase db;
  ClassUpperImport ctx;
};

// Two nodes give two point rows and 2 × 5 = 10 component rows. lIndex is the node's position,
// counted from 0, and lFlag is the component.
TEST_F(ImportLoadWriters, NodeWithoutLoadsStillGetsItsPointRowAndFiveComponentRows) {
  AddNode(0, 0);
  UpNode& loaded = AddNode(6000, 0);
  // Distinct values per component and slot: component j, slot k holds 100 j + k.
  for (int j = 0; j < 5; ++j)
    for (int k = 0; k < kUpLoadSlots; ++k) loaded.loads.v[j][k] = static_cast<float>(100 * j + k);
  // These three fields belong to the node's point row, not to the component rows: they are read
  // back below as ANG, fLiveLoad_Blp and lNJ.
  loaded.memberAngle = 30.0f;
  loaded.liveReduction = 0.9f;
  loaded.floorsAbove = 5;
  WriteNodeLoadTables(ctx, db);
  EXPECT_EQ(Number(L"select count(*) from Points_Load"), 2);
  EXPECT_EQ(Number(L"select count(*) from Loads"), 10);
  EXPECT_EQ(Number(L"select count(*) from Loads where lIndex = 0 and strTN = 'Points_Load'"), 5);
  EXPECT_EQ(Column(L"select lFlag from Loads where lIndex = 0 order by ID"), (std::vector<double>{0, 1, 2, 3, 4}));
  // Absolute values are summed so that loads of opposite sign could not cancel to 0.
  EXPECT_EQ(Number(L"select sum(abs(data0) + abs(data1) + abs(data5) + abs(data9)) from Loads where lIndex = 0"), 0);
  // Rows 0 N, 1 Mx, 2 My, 3 Qx, 4 Qy; data0-data9 are slots 0-9.
  EXPECT_EQ(Column(L"select data0 from Loads where lIndex = 1 order by ID"), (std::vector<double>{0, 100, 200, 300, 400}));
  // Component 3, slot 9: 100 × 3 + 9 = 309. An exchanged component or slot would give another
  // number.
  EXPECT_EQ(Number(L"select data9 from Loads where lIndex = 1 and lFlag = 3"), 309);
  EXPECT_EQ(Number(L"select lNJ from Points_Load where lIndex = 1"), 5);
  EXPECT_NEAR(Number(L"select ANG from Points_Load where lIndex = 1"), 30.0, 1e-6);
  // 0.9f is not exactly 0.9 once widened to double, hence the tolerance.
  EXPECT_NEAR(Number(L"select fLiveLoad_Blp from Points_Load where lIndex = 1"), 0.9, 1e-6);
  // Families 5 and 6 clear: no crane or user rows though slots 10-67 hold values.
  EXPECT_EQ(Number(L"select count(*) from Loads_DiaoChe"), 0);
  EXPECT_EQ(Number(L"select count(*) from Loads_ZiDingYi_Point"), 0);
}

// With both flags set, slots 10-17 go to the crane table as data0-data7. Slots 18-37 go to the
// user table as data0-data19, and slots 38-67 follow there as one text.
TEST_F(ImportLoadWriters, CraneAndUserRowsOnlyUnderTheirFamilies) {
  UpNode& n = AddNode(0, 0);
  // Each slot holds its own number, so a value read back names the slot it came from.
  for (int k = 0; k < kUpLoadSlots; ++k) n.loads.v[2][k] = static_cast<float>(k);  // My
  g_LoadCaseUsed[5] = g_LoadCaseUsed[6] = 1;
  WriteNodeLoadTables(ctx, db);
  // One row per component, although only My carries loads.
  EXPECT_EQ(Number(L"select count(*) from Loads_DiaoChe"), 5);
  EXPECT_EQ(Number(L"select data0 from Loads_DiaoChe where lFlag = 2"), 10);
  EXPECT_EQ(Number(L"select data7 from Loads_DiaoChe where lFlag = 2"), 17);
  EXPECT_EQ(Number(L"select count(*) from Loads_ZiDingYi_Point where strTN = 'Points_Load'"), 5);
  EXPECT_EQ(Number(L"select data0 from Loads_ZiDingYi_Point where lFlag = 2"), 18);
  EXPECT_EQ(Number(L"select data19 from Loads_ZiDingYi_Point where lFlag = 2"), 37);
  // The text has 30 entries with six decimals and a comma after the last one too:
  // "38.000000,39.000000," up to "67.000000,".
  std::wstring slots;
  for (int k = 38; k < 68; ++k) slots += std::to_wstring(k) + L".000000,";
  EXPECT_EQ(Text(L"select data_Array from Loads_ZiDingYi_Point where lFlag = 2"), slots);
}

// Wall-load end points are written truncated toward zero; the user tables need version > 2.05 and
// a registered user case.
TEST_F(ImportLoadWriters, WallLoadEndsTruncatedAndUserRowsOnlyAfterVersion205) {
  ASSERT_TRUE(ctx.AddGridLine(UpGridLine()));
  ctx.AllocWallLoadArrays();
  UpWallLoad w;
  // Truncation gives 12, 0, 6000 and -1. Rounding would turn 12.9 into 13 and -0.6 into -1, and
  // rounding down would turn -1.5 into -2, so these values tell the three apart.
  w.x1 = 12.9, w.y1 = -0.6, w.x2 = 6000.7, w.y2 = -1.5;
  // Wall loads keep N at index 2, after Mx and My, whereas the node loads have N at index 0.
  for (int c = 0; c < 5; ++c) w.loads.v[c][0] = static_cast<float>(10 * (c + 1));  // Mx 10, My 20, N 30, Qx 40, Qy 50
  // User slots start at 18, so slot 20 is the third of them and comes out as data2.
  w.loads.v[2][20] = 7.0f;
  ASSERT_TRUE(ctx.AddWallLoad(w));
  ASSERT_TRUE(g_UserCases.Register(0, L"装修"));
  struct Case {
    double version;
    int userRows;
  };
  for (const Case c : {Case{2.05, 0}, Case{2.1, 5}}) {
    SCOPED_TRACE(c.version);
    // Both passes write into the same database. Without emptying the tables, the second pass would
    // count four line rows instead of two.
    ASSERT_TRUE(db.Execute(L"delete * from Load_Line"));
    ASSERT_TRUE(db.Execute(L"delete * from Load_ZiDingYi_Line"));
    g_CalcVersion.version = c.version;
    WriteLineLoadTables(ctx, db);
    EXPECT_EQ(Number(L"select count(*) from Load_Line"), 2);
    EXPECT_EQ(Number(L"select bgx from Load_Line order by ID"), 12);
    EXPECT_EQ(Number(L"select bgy from Load_Line order by ID"), 0);
    EXPECT_EQ(Number(L"select edx from Load_Line order by ID"), 6000);
    // Number also answers -1 for an empty result; the row count checked above shows that this one
    // is a stored value.
    EXPECT_EQ(Number(L"select edy from Load_Line order by ID"), -1);
    // One wall load takes two rows: the first holds N with Mx and My, the second puts Qx in the fN
    // column and Qy in the fM column. So fN reads 30, 40 and fM reads 10, 50.
    EXPECT_EQ(Column(L"select fN_0 from Load_Line order by ID"), (std::vector<double>{30, 40}));
    EXPECT_EQ(Column(L"select fM_0 from Load_Line order by ID"), (std::vector<double>{10, 50}));
    EXPECT_EQ(Number(L"select fMy_0 from Load_Line order by ID"), 20);
    EXPECT_EQ(Number(L"select count(*) from Load_ZiDingYi_Line"), c.userRows);
  }
  // Component order N, Mx, My, Qx, Qy: the first row carries N's slot 20.
  EXPECT_EQ(Number(L"select data2 from Load_ZiDingYi_Line order by ID"), 7);
}

// Arc loads use the same two-row layout. N in slot 1 appears as fN_1 of the first row, and Qy in
// slot 1 as fM_1 of the second.
TEST_F(ImportLoadWriters, ArcWallLoadKeepsItsCentreRadiusAndAngles) {
  ASSERT_TRUE(ctx.AddGridArc(UpGridArc()));
  ctx.AllocWallLoadArrays();
  UpArcWallLoad w;
  w.cx = 6000.5, w.cy = -0.6, w.radius = 3000, w.startAngle = 0, w.endAngle = 1.5707963;
  w.loads.v[2][1] = 80;  // N
  w.loads.v[4][1] = 3;  // Qy
  ASSERT_TRUE(ctx.AddArcWallLoad(w));
  WriteArcLoadTables(ctx, db);
  EXPECT_EQ(Number(L"select count(*) from Load_Arc"), 2);
  EXPECT_EQ(Number(L"select cenx from Load_Arc order by ID"), 6000.5);  // real, not truncated
  EXPECT_EQ(Number(L"select rad from Load_Arc order by ID"), 3000);
  EXPECT_NEAR(Number(L"select eda from Load_Arc order by ID"), 1.5707963, 1e-9);
  EXPECT_EQ(Column(L"select fN_1 from Load_Arc order by ID"), (std::vector<double>{80, 0}));
  EXPECT_EQ(Column(L"select fM_1 from Load_Arc order by ID"), (std::vector<double>{0, 3}));
  // No user case is registered in this test, so the user table stays empty.
  EXPECT_EQ(Number(L"select count(*) from Load_ZiDingYi_Arc"), 0);
}

// Superstructure combinations: four cases and P = 4 give six rows per node, the cases' positions
// then 4 and 5.
TEST_F(ImportLoadWriters, SecondPathWritesOneRowPerCaseThenTheTwoPlaneSlots) {
  // The plug-in's load model is shared beyond this test, so a copy is taken before it is changed
  // and assigned back right after the write.
  JCLoadModel* model = GetPluginLoadModel();
  ASSERT_NE(model, nullptr);
  const JCLoadModel saved = *model;
  model->Clear();
  for (int id = 0; id < 4; ++id) {
    auto* c = new JCLoadCase();
    c->m_nID = id;
    model->m_vecLoadCase.push_back(c);
  }
  model->m_nPMDeadPos = 4;
  for (int i = 0; i < 2; ++i) {
    UpNode& n = AddNode(i * 6000.0, 0);
    // Node 1 holds 10 + k in slot k, so the expected 10 to 15 prove both the node and the slot of
    // each row, including the two plane positions 4 and 5.
    for (int k = 0; k < 6; ++k) n.loads.v[0][k] = static_cast<float>(10 * i + k);
  }
  WriteNodeLoadTablesV2(ctx, db);
  *model = saved;
  EXPECT_EQ(Number(L"select count(*) from Points_Load"), 2);
  EXPECT_EQ(Column(L"select LdCaseID from LoadV2_Point where NodeID = 1 order by ID"),
            (std::vector<double>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(Column(L"select fN from LoadV2_Point where NodeID = 1 order by ID"),
            (std::vector<double>{10, 11, 12, 13, 14, 15}));
}

TEST_F(ImportLoadWriters, ParaNumsMarksAndNamesOfTheUserCases) {
  AddNode(0, 0);
  WriteParaNums(ctx, db);
  EXPECT_EQ(Number(L"select count(*) from ParaNums"), 1);
  EXPECT_EQ(Number(L"select Nums_Points_All from ParaNums"), 1);
  // Without user cases the mark columns hold the four-letter text NULL, while the name columns
  // below are left truly NULL.
  EXPECT_EQ(Text(L"select cMark_Dead from ParaNums"), L"NULL");
  EXPECT_EQ(Text(L"select cMark_Live from ParaNums"), L"NULL");
  EXPECT_EQ(Text(L"select Str_ZiDingYi_Dead from ParaNums"), L"<null>");
  EXPECT_EQ(Text(L"select Str_ZiDingYi_Live from ParaNums"), L"<null>");

  for (const wchar_t* name : {L"隔墙", L"设备", L"覆土"}) ASSERT_TRUE(g_UserCases.Register(0, name));
  // Only the first of the three dead cases is merged, which gives the marks "1,0,0".
  g_UserCases.deadMerge[0] = 1;
  // The count of type 8 is set directly and no name is registered for it; the name expected at the
  // end comes from the writer.
  g_UserCases.counts[8] = 1;
  WriteParaNums(ctx, db);
  EXPECT_EQ(Number(L"select count(*) from ParaNums"), 1);  // the template's row, edited
  EXPECT_EQ(Text(L"select cMark_Dead from ParaNums"), L"1,0,0");
  EXPECT_EQ(Number(L"select Nums_ZiDingYi_Dead from ParaNums"), 3);
  EXPECT_EQ(Text(L"select Str_ZiDingYi_Dead from ParaNums"), L"隔墙$设备$覆土");
  WriteUserCaseNames(ctx, db);
  EXPECT_EQ(Column(L"select nType from ZiDingYi_Name order by ID"), (std::vector<double>{0, 0, 0, 8}));
  EXPECT_EQ(Text(L"select cName from ZiDingYi_Name where nType = 8"), L"侧土压力");
}

// The limit applies to the sum of absolute values. Node 0 has 0.5 + 0.4 = 0.9 and is dropped; node
// 1 has 0.5 + 0.5 = 1.0 and stays, although its signed sum is 0.
TEST_F(ImportLoadWriters, AdditionalLoadsBelowOneAreDroppedAndLineLoadsFindTheirArc) {
  // Old model: nodes 0-2 at the same places as the new ones; the additional loads per old node.
  for (int i = 0; i < 3; ++i) AddNode(i * 6000.0, 0).id_old = 10 + i;
  ExistingNode old;
  for (int i = 0; i < 3; ++i) {
    old.x = static_cast<float>(i * 6000.0), old.y = 0, old.id_old = 10 + i;
    g_ExistingModel.nodes.push_back(old);
  }
  g_ExistingModel.nodeCount = 3;
  g_ExistingModel.pointLoads.resize(3);
  g_ExistingModel.pointLoads[0].v[0] = 0.5f, g_ExistingModel.pointLoads[0].v[9] = -0.4f;  // 0.9
  g_ExistingModel.pointLoads[1].v[3] = 0.5f, g_ExistingModel.pointLoads[1].v[7] = -0.5f;  // 1.0
  ctx.readFromUpper = 1;
  WriteExtraPointLoads(ctx, db);
  EXPECT_EQ(Column(L"select lID from LoadsFuJia_Point"), (std::vector<double>{1}));
  EXPECT_EQ(Number(L"select data3 from LoadsFuJia_Point"), 0.5);

  // Two straight segments, then an arc from node 2 to node 0: a load on old nodes 2-0 is the arc's.
  UpGridLine g;
  g.nbg = 0, g.ned = 1;
  ASSERT_TRUE(ctx.AddGridLine(g));
  g.nbg = 1, g.ned = 2;
  ASSERT_TRUE(ctx.AddGridLine(g));
  UpGridArc a;
  a.nbg = 2, a.ned = 0, a.centre = 1;
  ASSERT_TRUE(ctx.AddGridArc(a));
  g_ExistingModel.lineLoads.resize(2);
  // The load runs from 0 to 2 and the arc from 2 to 0, so direction does not matter in the match.
  // The arc counts after the two lines, which makes its lID 2.
  g_ExistingModel.lineLoads[0].n1 = 0, g_ExistingModel.lineLoads[0].n2 = 2, g_ExistingModel.lineLoads[0].v[0] = 20;
  // This load lies on segment 1, but 0.9 is below the limit, so only the arc's load is written.
  g_ExistingModel.lineLoads[1].n1 = 1, g_ExistingModel.lineLoads[1].n2 = 2, g_ExistingModel.lineLoads[1].v[5] = 0.9f;
  WriteExtraLineLoads(ctx, db);
  EXPECT_EQ(Column(L"select lID from LoadsFuJia_Line"), (std::vector<double>{2}));
  EXPECT_EQ(Number(L"select data0 from LoadsFuJia_Line"), 20);
  // The old model is global too; its nodes and their separate count are reset together so that
  // they still agree for the next test.
  g_ExistingModel.nodes.clear();
  g_ExistingModel.nodeCount = 0;
}

// Row 0 is filled by hand and row 1 keeps what Reset gave it; count decides that two rows are
// written.
TEST_F(ImportLoadWriters, CombinationRowsAreLinearWithoutWaterFactor) {
  g_PreCalLoadComb.Reset();
  g_PreCalLoadComb.count = 2;
  PreCalLoadCombRow& r = g_PreCalLoadComb.rows[0];
  r.XiShu1[0] = 1.3f, r.XiShu1[1] = 1.5f, r.XiShu1[40] = 0.7f;
  r.nFuHao[40] = -1;
  r.nType = 2;
  WriteImportedCombinations(ctx, db);
  g_PreCalLoadComb.Reset();
  EXPECT_EQ(Number(L"select count(*) from LoadZhuHe"), 2);
  EXPECT_NEAR(Number(L"select XiShu_1_0 from LoadZhuHe order by ID"), 1.3, 1e-6);
  EXPECT_EQ(Number(L"select nLinearity from LoadZhuHe order by ID"), 1);
  EXPECT_EQ(Number(L"select dWaterXS from LoadZhuHe order by ID"), 0);
  EXPECT_EQ(Number(L"select nType from LoadZhuHe order by ID"), 2);
  const std::wstring first = Text(L"select XiShu_1_Array from LoadZhuHe order by ID");
  // The array text begins with coefficient 38. Each entry takes six characters, so 38 and 39 fill
  // the first twelve and coefficient 40, the 0.7, starts at position 12.
  EXPECT_EQ(first.substr(0, 12), L"0.000,0.000,");
  EXPECT_EQ(first.substr(12, 6), L"0.700,");
  // The signs start at 38 as well: two stay at 1 and the third is the -1 set for index 40.
  EXPECT_EQ(Text(L"select nFuHao_Array from LoadZhuHe order by ID").substr(0, 7), L"1,1,-1,");
}

// 12 straight and 3 arc segments: iwag lID 0-14, arcs with their centre node in ngrid; LoadsLine
// five rows a segment in the order N, Mx, Qx, Qy, My.
TEST_F(ImportLoadWriters, GridSegmentsNumberedAcrossLinesAndArcs) {
  for (int i = 0; i < 12; ++i) {
    UpGridLine g;
    g.nbg = i, g.ned = i + 1;
    // An empty name is written as "NO", and the writer also puts that name into the context's own
    // grid line, as checked below.
    g.cName[0] = 0;
    for (int c = 0; c < 5; ++c) g.loads.v[c][0] = static_cast<float>(c + 1);  // N 1, Mx 2, My 3, Qx 4, Qy 5
    ASSERT_TRUE(ctx.AddGridLine(g));
  }
  for (int i = 0; i < 3; ++i) {
    UpGridArc a;
    a.nbg = i, a.ned = i + 2, a.centre = 20 + i;
    ASSERT_TRUE(ctx.AddGridArc(a));
  }
  // Only the crane flag is set, so 15 segments × 5 components give 75 crane rows and the user
  // table stays empty.
  g_LoadCaseUsed[5] = 1;
  WriteGridLoadTables(ctx, db);
  std::vector<double> ids;
  for (int s = 0; s < 15; ++s) ids.push_back(s);
  EXPECT_EQ(Column(L"select lID from iwag order by ID"), ids);
  // Arcs continue the numbering after the twelve lines, so arc i has lID 12 + i and its centre
  // node 20 + i. Straight segments have -1 in this column.
  EXPECT_EQ(Column(L"select ngrid from iwag where lID >= 12 order by ID"), (std::vector<double>{20, 21, 22}));
  EXPECT_EQ(Number(L"select count(*) from iwag where ngrid = -1"), 12);
  EXPECT_EQ(Text(L"select cName from iwag order by ID"), L"NO");
  EXPECT_EQ(std::wstring(ctx.gridLines[0].cName), L"NO");
  EXPECT_EQ(Number(L"select count(*) from LoadsLine"), 75);
  EXPECT_EQ(Column(L"select data0 from LoadsLine where lID = 0 order by ID"), (std::vector<double>{1, 2, 4, 5, 3}));
  EXPECT_EQ(Number(L"select count(*) from Loads_Line_DiaoChe where strTN = 'LoadsLine'"), 75);
  EXPECT_EQ(Number(L"select count(*) from Loads_ZiDingYi_Line"), 0);
}

// One row is written per flag, in index order, and flags that are not set get a 0 row instead of
// being left out.
TEST_F(ImportLoadWriters, LoadChoiceIsTheSevenFamilyFlags) {
  g_LoadCaseUsed[0] = g_LoadCaseUsed[2] = g_LoadCaseUsed[6] = 1;
  WriteLoadChoice(ctx, db);
  EXPECT_EQ(Column(L"select nMark_Load_Chose from Load_Chose order by ID"), (std::vector<double>{1, 0, 1, 0, 0, 0, 1}));
}

}  // namespace import_load_writers_test
