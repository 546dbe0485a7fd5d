// Load records of nodes and grid lines: their serialised form and the older-layout load tables,
// the foundation rows of "Points_Load", the counts of "ParaNums" and the grouped writes.
#include <gtest/gtest.h>

#include "ExampleDirs.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/V_ClsData_Def_Dais.h"
#include "tables/LoadTables.h"
#include "data/clsJcModelDb.h"
#include "entities/PluginLoadModel.h"
#include "examples/ModelDbBuilder.h"
#include "loads/UpperResultsBuilder.h"
#include "platform/winapi/TempDir.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "w3n/w3nSerializeFilter.h"
#include "winapi/PathMap.h"

#include <list>
#include <string>

namespace {

TEST(LoadRecord, LastSlotSurvivesAndOldFilesHoldTenCases) {
  LoadCaseValues src;
  src.dValues[4][67] = 12.5;
  src.lCustom = 1;
  w3nSerializeMemory mem(true);
  src.Serialize(&mem);
  std::int32_t after = 77;
  mem << after;
  mem.SetToRead();
  LoadCaseValues back;
  back.Serialize(&mem);
  EXPECT_EQ(back, src);
  EXPECT_TRUE(back.strName.IsEmpty());

  // Version 10024: 5 × 10 values, then the entity's next field.
  w3nSerializeMemory old(true);
  old << CString(L"") << std::int32_t{0};
  for (int i = 0; i < 50; ++i) old << static_cast<double>(i);
  old << std::int32_t{77};
  old.SetToRead();
  g_nDataVersion = 10024;
  LoadCaseValues read;
  read.Serialize(&old);
  g_nDataVersion = kCurrentDataVersion;
  std::int32_t next = 0;
  old >> next;
  EXPECT_EQ(next, 77);
  EXPECT_EQ(read.dValues[1][0], 10.0);  // component 1 starts at the eleventh value
  EXPECT_EQ(read.dValues[4][9], 49.0);
  EXPECT_EQ(read.dValues[4][10], 0.0);
}

// Rows of an older special table by ID: lIndex, lFlag, data0, data9.
std::vector<std::vector<double>> ModelRows(zorDAODatabase& raw, const wchar_t* table) {
  std::vector<std::vector<double>> out;
  zorDAORecordset rs(&raw);
  CString sql;
  sql.Format(L"select * from %s order by ID", table);
  if (!rs.Open(dbOpenDynaset, sql)) return out;
  for (; !rs.IsEOF(); rs.MoveNext())
    out.push_back({double(DbLong(rs, L"lIndex")), double(DbLong(rs, L"lFlag")), DbDouble(rs, L"data0"),
                   DbDouble(rs, L"data9")});
  return out;
}

class LoadTables : public ::testing::Test {
 protected:
  void SetUp() override {
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    g_ProjectFlag = 0;
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb", dir.win(L"Dravo_0.MDB")));
    ASSERT_TRUE(b.Finish());
  }
  void TearDown() override {
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    g_ProjectFlag = 0;
  }
  CString path() const { return CString(dir.win(L"Dravo_0.MDB").c_str()); }
  w3nUniqueID AddNode(double x, double y, int jcAdd = 0) {
    auto* n = new V_qelAppNode;
    n->rec.x = x;
    n->rec.y = y;
    n->rec.jcAdd = jcAdd;
    return GetMemberGroup(kKindNode, true)->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(n));
  }
  TempDir dir;
};

// Case 0 holds N 1, Mx 2, My 3, Qx 4, Qy 5; case 9 ten times that; case 10 is not in the layout.
LoadCaseValues Loads() {
  LoadCaseValues v;
  for (int c = 0; c < 5; ++c) {
    v.dValues[c][0] = c + 1;
    v.dValues[c][9] = 10.0 * (c + 1);
    v.dValues[c][10] = 99.0;
  }
  return v;
}

TEST_F(LoadTables, GridLineRowsInTheirOwnOrderAndNodeRowsReadBack) {
  w3nDataBase* wd = w3nDbAdministrator::GetWorkingDataBase();
  const w3nUniqueID a = AddNode(0, 0), b = AddNode(6000, 0), c = AddNode(6000, 6000, 1);
  BlockAs<V_qelAppNode>(a)->SetLoadValues(Loads());
  for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, c}}) {
    auto* g = new V_qelAppNet;
    g->rec.idStart = from;
    g->rec.idEnd = to;
    g->rec.jcAdd = to == c ? 1 : 0;
    GetMemberGroup(kKindGrid, true)->Append(wd->AddBlock(g));
  }
  BlockAs<V_qelAppNet>((*GetMemberGroup(kKindGrid))[1])->SetLoadValues(Loads());

  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  ASSERT_TRUE(db.WriteAll());
  zorDAORecordset rs(db.GetDatabase());
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from LoadsLine order by ID"));
  // Grid line 1's rows follow grid line 0's; "lFlag" 0 N, 1 Mx, 2 Qx, 3 Qy, 4 My.
  const double first[5] = {1, 2, 4, 5, 3};
  for (int g = 0; g < 2; ++g)
    for (int f = 0; f < 5; ++f, rs.MoveNext()) {
      ASSERT_FALSE(rs.IsEOF());
      EXPECT_EQ(DbLong(rs, L"lID"), g);
      EXPECT_EQ(DbLong(rs, L"lFlag"), f);
      EXPECT_EQ(DbLong(rs, L"jcAdd"), g);
      EXPECT_EQ(DbDouble(rs, L"data0"), g == 1 ? first[f] : 0.0) << g << f;
      EXPECT_EQ(DbDouble(rs, L"data9"), g == 1 ? 10 * first[f] : 0.0) << g << f;
    }
  EXPECT_TRUE(rs.IsEOF());
  rs.Close();
  zorDAORecordset loads(db.GetDatabase());
  ASSERT_TRUE(loads.Open(dbOpenDynaset, L"select * from Loads where lIndex = 0 order by ID"));
  ASSERT_EQ(loads.GetRecordCount(), 5);
  loads.MoveLast();
  EXPECT_EQ(DbLong(loads, L"lFlag"), 4);
  EXPECT_EQ(DbDouble(loads, L"data0"), 5.0);  // Qy
  loads.Close();
  // The node added in the foundation model gets its "Points_Load" row; the counts follow the drawing.
  zorDAORecordset points(db.GetDatabase());
  ASSERT_TRUE(points.Open(dbOpenDynaset, L"select * from Points_Load where lNJ = -2"));
  ASSERT_EQ(points.GetRecordCount(), 1);
  EXPECT_EQ(DbLong(points, L"lIndex"), 2);
  points.Close();
  zorDAORecordset counts(db.GetDatabase());
  ASSERT_TRUE(counts.Open(dbOpenDynaset, L"select * from ParaNums order by ID"));
  EXPECT_EQ(DbLong(counts, L"Nums_Grid_Line"), 2);
  EXPECT_EQ(DbLong(counts, L"Nums_Points_All"), 3);
  counts.Close();

  wd->Clear();
  db.ReadNodes();
  db.ReadLoads();
  db.ReadIwag();
  db.ReadLoadsLineV1();
  LoadCaseValues expected = Loads();
  for (auto& component : expected.dValues) component[10] = 0.0;
  LoadCaseValues node = BlockAs<V_qelAppNode>((*GetMemberGroup(kKindNode))[0])->GetLoadValues();
  EXPECT_EQ(std::wstring(node.strName.GetString()), L"Points_Load");
  node.strName.Empty();
  EXPECT_EQ(node, expected);
  EXPECT_EQ(BlockAs<V_qelAppNet>((*GetMemberGroup(kKindGrid))[1])->GetLoadValues(), expected);
  EXPECT_EQ(BlockAs<V_qelAppNet>((*GetMemberGroup(kKindGrid))[0])->GetLoadValues(), LoadCaseValues());
  db.Close();
}

TEST_F(LoadTables, ConvertedCapDefinitionsAndTheFlagWrittenBack) {
  // A hexagon whose fifth edge is 5 mm longer than the others, stored by the import (projflag 1).
  {
    zorDAODatabase raw;
    ASSERT_TRUE(raw.Open(path()));
    ASSERT_TRUE(raw.Execute(L"update ver set projflag = 1"));
    ASSERT_TRUE(raw.Execute(L"insert into DEF_dais (lID, ns, means, nstep, npile, DaisFlag, ecx, ecy) "
                            L"values (0, 6, 10, 1, 0, 0, 0, 0)"));
    ASSERT_TRUE(raw.Execute(L"insert into dais_stepH (H, DaisFlag, nstep) values (1000, 0, 0)"));
    const double pts[6][2] = {{1000, 0}, {500, 866.0254}, {-500, 866.0254}, {-1000, 0}, {-500, -866.0254},
                              {505, -866.0254}};
    for (const auto& p : pts) {
      CString sql;
      sql.Format(L"insert into dais_pt (x, y, z, nstep, DaisFlag) values (%f, %f, 0, 0, 0)", p[0], p[1]);
      ASSERT_TRUE(raw.Execute(sql));
    }
    raw.Close();
  }
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  std::list<V_ClsData_Def_Dais*> defs;
  g_ProjectFlag = db.ReadProjFlag();
  ASSERT_EQ(g_ProjectFlag, 1);
  db.ReadDefDais(L"select * from DEF_dais order by ID", defs);
  ASSERT_EQ(defs.size(), 1u);
  EXPECT_EQ(defs.front()->ns, -6);
  GetDefinitionGroup(kKindDais, true)->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(defs.front()));
  g_ProjectFlag = 0;
  ASSERT_TRUE(db.WritePileCapStripDefs());
  EXPECT_EQ(db.ReadProjFlag(), 0);
  zorDAORecordset rs(db.GetDatabase());
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from DEF_dais"));
  EXPECT_EQ(DbLong(rs, L"ns"), -6);
  rs.Close();
  // Read again without the flag: a regular hexagon stays regular.
  {
    std::list<V_ClsData_Def_Dais*> again;
    db.GetDatabase()->Execute(L"update DEF_dais set ns = 6");
    db.ReadDefDais(L"select * from DEF_dais order by ID", again);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again.front()->ns, 6);
    delete again.front();
  }
  db.Close();
}


// GB 50009 storey bands: ≤1, 2-3, 4-5, 6-8, 9-20, above 20; -1 takes no factor, -2 (a node of the
// foundation model) the first.
TEST_F(LoadTables, LiveLoadFactorsByStoreyBands) {
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  const long storeys[] = {1, 2, 3, 4, 5, 6, 8, 9, 20, 21, -2, -1};
  const double expected[] = {0.9, 0.85, 0.85, 0.7, 0.7, 0.65, 0.65, 0.6, 0.6, 0.55, 0.9, 0.33};
  ASSERT_TRUE(db.GetDatabase()->Execute(L"delete * from Points_Load"));
  for (long n : storeys) {
    CString sql;
    sql.Format(L"insert into Points_Load (lNJ, lIndex, Ang, fLiveLoad_Blp) values (%ld, 0, 0, 0.33)", n);
    ASSERT_TRUE(db.GetDatabase()->Execute(sql));
  }
  const double factors[6] = {0.9, 0.85, 0.7, 0.65, 0.6, 0.55};
  db.UpdateLiveLoadFactors(factors);
  zorDAORecordset rs(db.GetDatabase());
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from Points_Load order by ID"));
  for (std::size_t i = 0; i < std::size(storeys); ++i, rs.MoveNext()) {
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(DbDouble(rs, L"fLiveLoad_Blp"), expected[i]) << "lNJ " << storeys[i];
  }
  rs.Close();
  db.Close();
}

// A user-defined table of 5 × 8 rows for ten nodes, the first and the last added in the foundation
// model: 50 rows, those two nodes zero, the stored rows moved to nodes 1-8; values 20-49 travel in
// "data_Array".
TEST_F(LoadTables, UserLoadTableBroughtUpToTheNodes) {
  for (int i = 0; i < 10; ++i) AddNode(1000.0 * i, 0, i == 0 || i == 9 ? 1 : 0);
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  zorDAODatabase& raw = *db.GetDatabase();
  ASSERT_TRUE(raw.Execute(L"delete * from Loads_ZiDingYi_Point"));
  for (int k = 0; k < 8; ++k)
    for (int c = 0; c < 5; ++c) {
      std::wstring tail;
      for (int d = 20; d < 50; ++d) tail += std::to_wstring(100 * k + 10 * c + d) + L",";
      CString sql;
      sql.Format(L"insert into Loads_ZiDingYi_Point (lIndex, lFlag, strTN, data0, data19, data_Array) "
                 L"values (%d, %d, 'Points_Load', %d, %d, '%s')",
                 k, c, 100 * k + 10 * c, 100 * k + 10 * c + 19, tail.c_str());
      ASSERT_TRUE(raw.Execute(sql));
    }
  db.ReadPointsLoad(50, L"Loads_ZiDingYi_Point");
  zorDAORecordset rs(&raw);
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from Loads_ZiDingYi_Point order by ID"));
  ASSERT_EQ(rs.GetRecordCount(), 50);
  for (int node = 0; node < 10; ++node)
    for (int c = 0; c < 5; ++c, rs.MoveNext()) {
      EXPECT_EQ(DbLong(rs, L"lIndex"), node);
      EXPECT_EQ(DbLong(rs, L"lFlag"), c);
      const int k = node - 1;  // the stored row's node
      const bool zero = node == 0 || node == 9;
      EXPECT_EQ(DbDouble(rs, L"data0"), zero ? 0.0 : 100.0 * k + 10 * c) << node << c;
      EXPECT_EQ(DbDouble(rs, L"data19"), zero ? 0.0 : 100.0 * k + 10 * c + 19) << node << c;
      COleVariant v;
      rs.GetFieldValue(L"data_Array", v);
      const std::wstring text = v.ToString().GetString();
      const std::wstring first = text.substr(0, text.find(L','));
      EXPECT_EQ(first, zero ? L"0.000000" : std::to_wstring(100 * k + 10 * c + 20) + L".000000") << node << c;
    }
  rs.Close();
  // A table holding five rows per node is left as it is.
  ASSERT_TRUE(raw.Execute(L"update Loads_ZiDingYi_Point set data0 = 7"));
  db.ReadPointsLoad(50, L"Loads_ZiDingYi_Point");
  zorDAORecordset again(&raw);
  ASSERT_TRUE(again.Open(dbOpenDynaset, L"select * from Loads_ZiDingYi_Point order by ID"));
  EXPECT_EQ(again.GetRecordCount(), 50);
  EXPECT_EQ(DbDouble(again, L"data0"), 7.0);
  again.Close();
  db.Close();
}

// A save in the older layout brings the crane tables up to the model when the superstructure's
// analysis holds crane loads: four nodes, the second added in the foundation model, and two grid
// lines, the first added; the stored rows of three nodes and one line move to their entities.
// Without the analysis data, or without user-defined loads there, the tables stay as stored.
TEST_F(LoadTables, SaveBringsTheCraneTablesUpToTheModel) {
  SetWorkFolder(CString(dir.win().c_str()));
  const w3nUniqueID n0 = AddNode(0, 0), n1 = AddNode(3000, 0, 1), n2 = AddNode(6000, 0);
  AddNode(9000, 0);
  for (int added : {1, 0}) {
    auto* g = new V_qelAppNet;
    g->rec.idStart = added ? n0 : n1;
    g->rec.idEnd = added ? n1 : n2;
    g->rec.jcAdd = added;
    GetMemberGroup(kKindGrid, true)->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(g));
  }
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  zorDAODatabase& raw = *db.GetDatabase();
  auto store = [&](const wchar_t* table, const wchar_t* name, int entities) {
    ASSERT_TRUE(raw.Execute((std::wstring(L"delete * from ") + table).c_str()));
    for (int k = 0; k < entities; ++k)
      for (int c = 0; c < 5; ++c) {
        CString sql;
        sql.Format(L"insert into %s (lIndex, lFlag, strTN, data0, data9) values (%d, %d, '%s', %d, %d)", table, k, c,
                   name, 100 * k + 10 * c + 1, 100 * k + 10 * c + 9);
        ASSERT_TRUE(raw.Execute(sql));
      }
  };
  store(L"Loads_DiaoChe", L"Points_Load", 3);
  store(L"Loads_Line_DiaoChe", L"LoadsLine", 1);
  store(L"Loads_ZiDingYi_Point", L"Points_Load", 3);
  auto rows = [&](const wchar_t* table) { return ModelRows(raw, table); };

  // No analysis data: nothing to bring up to date.
  ASSERT_TRUE(db.WriteAll());
  EXPECT_EQ(rows(L"Loads_DiaoChe").size(), 15u);

  UpperResultsBuilder upper;
  upper.AddStandardCases();
  upper.AddCase({7, 4, 0, 1, "吊车"});
  ASSERT_TRUE(upper.WriteInto(dir.native()));
  ASSERT_TRUE(db.WriteAll());
  // {lIndex, lFlag, data0, data9} per row; the added entities' rows are zero.
  const std::vector<std::vector<double>> nodes = rows(L"Loads_DiaoChe");
  ASSERT_EQ(nodes.size(), 20u);
  const int stored[4] = {0, -1, 1, 2};
  for (int k = 0; k < 4; ++k)
    for (int c = 0; c < 5; ++c) {
      const std::vector<double>& r = nodes[static_cast<std::size_t>(5 * k + c)];
      const double base = stored[k] < 0 ? 0 : 100.0 * stored[k] + 10 * c;
      EXPECT_EQ(r, (std::vector<double>{double(k), double(c), stored[k] < 0 ? 0 : base + 1, stored[k] < 0 ? 0 : base + 9}))
          << k << c;
    }
  const std::vector<std::vector<double>> lines = rows(L"Loads_Line_DiaoChe");
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[4], (std::vector<double>{0, 4, 0, 0}));
  EXPECT_EQ(lines[7], (std::vector<double>{1, 2, 21, 29}));
  EXPECT_EQ(rows(L"Loads_ZiDingYi_Point").size(), 15u);  // no user-defined loads in the analysis
  db.Close();
  ClearProjectPaths();
}

// Combinations from the superstructure: one row per node and load case (ids 0, 1, 5), the five
// components in their columns; a grid line's My goes to "fMy". Read back, each record is whole.
TEST_F(LoadTables, NewerLayoutRowsPerLoadCase) {
  w3nDataBase* wd = w3nDbAdministrator::GetWorkingDataBase();
  const w3nUniqueID a = AddNode(0, 0), b = AddNode(6000, 0);
  LoadCaseValues node;
  node.dValues[1][0] = 7.0;   // Mx of case 0
  node.dValues[0][5] = 300.0;  // N of case 5
  node.lCustom = 1;
  BlockAs<V_qelAppNode>(a)->SetLoadValues(node);
  auto* g = new V_qelAppNet;
  g->rec.idStart = a;
  g->rec.idEnd = b;
  g->rec.jcAdd = 1;
  LoadCaseValues line;
  line.dValues[0][1] = 240.0;
  line.dValues[3][1] = 5.0;
  line.dValues[2][1] = 15.0;
  g->SetLoadValues(line);
  GetMemberGroup(kKindGrid, true)->Append(wd->AddBlock(g));

  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  zorDAODatabase& raw = *db.GetDatabase();
  ASSERT_TRUE(raw.Execute(L"delete * from LoadV2_LoadCase"));
  for (int id : {0, 1, 5}) {
    CString sql;
    sql.Format(L"insert into LoadV2_LoadCase (nIndex, nID, nLDKind, nLDCaseID, nLDCaseOld, nXFC, strName, nDwFlag) "
               L"values (%d, %d, 1, %d, %d, 0, 'case', 0)",
               id, id, id, id == 5 ? 21 : id + 101);
    ASSERT_TRUE(raw.Execute(sql));
  }
  ReleasePluginLoadModel();
  const JCData_DataSource kept = g_DataSource;
  g_DataSource.SetItemNeedLoad(2, 1);
  ASSERT_EQ(g_DataSource.IsNotLoadCombByJC(), 1);
  ASSERT_TRUE(db.WriteAll());
  zorDAORecordset points(&raw);
  ASSERT_TRUE(points.Open(dbOpenDynaset, L"select * from LoadV2_Point order by ID"));
  ASSERT_EQ(points.GetRecordCount(), 6);
  const long cases[] = {0, 1, 5};
  for (int n = 0; n < 2; ++n)
    for (long id : cases) {
      EXPECT_EQ(DbLong(points, L"NodeID"), n);
      EXPECT_EQ(DbLong(points, L"LdCaseID"), id);
      EXPECT_EQ(DbDouble(points, L"fMx"), n == 0 && id == 0 ? 7.0 : 0.0);
      EXPECT_EQ(DbDouble(points, L"fN"), n == 0 && id == 5 ? 300.0 : 0.0);
      EXPECT_EQ(DbLong(points, L"lCustom"), n == 0 ? 1 : 0);
      points.MoveNext();
    }
  points.Close();
  zorDAORecordset lines(&raw);
  ASSERT_TRUE(lines.Open(dbOpenDynaset, L"select * from LoadV2_Line_Cal where LdCaseID = 1"));
  ASSERT_EQ(lines.GetRecordCount(), 1);
  EXPECT_EQ(DbDouble(lines, L"fN"), 240.0);
  EXPECT_EQ(DbDouble(lines, L"fQx"), 5.0);
  EXPECT_EQ(DbDouble(lines, L"fMy"), 15.0);
  EXPECT_EQ(DbLong(lines, L"jcAdd"), 1);
  lines.Close();

  // The model reader takes the layout the save wrote.
  wd->Clear();
  ReadModelIntoDrawing(db);
  g_DataSource = kept;
  EXPECT_EQ(BlockAs<V_qelAppNode>((*GetMemberGroup(kKindNode))[0])->GetLoadValues(), node);
  EXPECT_EQ(BlockAs<V_qelAppNode>((*GetMemberGroup(kKindNode))[1])->GetLoadValues(), LoadCaseValues());
  EXPECT_EQ(BlockAs<V_qelAppNet>((*GetMemberGroup(kKindGrid))[0])->GetLoadValues(), line);
  db.Close();
  ReleasePluginLoadModel();
}

// A load model without cases (made before any project database was set) writes no rows: the newer
// tables keep theirs instead of being emptied.
TEST_F(LoadTables, NewerLayoutKeptWithoutLoadCases) {
  AddNode(0, 0);
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  zorDAODatabase& raw = *db.GetDatabase();
  ASSERT_TRUE(raw.Execute(L"delete * from LoadV2_LoadCase"));
  ASSERT_TRUE(raw.Execute(L"insert into LoadV2_Point (LdCaseID, NodeID, fN) values (0, 0, 1200)"));
  ReleasePluginLoadModel();
  const JCData_DataSource kept = g_DataSource;
  g_DataSource.SetItemNeedLoad(2, 1);
  ASSERT_TRUE(db.WriteAll());
  g_DataSource = kept;
  zorDAORecordset rs(&raw);
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from LoadV2_Point"));
  ASSERT_EQ(rs.GetRecordCount(), 1);
  EXPECT_EQ(DbDouble(rs, L"fN"), 1200.0);
  rs.Close();
  db.Close();
  ReleasePluginLoadModel();
}

TEST_F(LoadTables, LoadChoiceAndUserCaseNames) {
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  zorDAODatabase& raw = *db.GetDatabase();
  ASSERT_TRUE(raw.Execute(L"delete * from Load_Chose"));
  for (int v : {1, 0, 1}) {
    CString sql;
    sql.Format(L"insert into Load_Chose (nMark_Load_Chose) values (%d)", v);
    ASSERT_TRUE(raw.Execute(sql));
  }
  int flags[2] = {-1, -1};
  EXPECT_EQ(db.ReadLoadChose(flags, 2), 2);
  EXPECT_EQ(flags[0], 1);
  EXPECT_EQ(flags[1], 0);
  ASSERT_TRUE(raw.Execute(L"insert into ZiDingYi_Name (nType, cName) values (3, '吊车荷载')"));
  db.ReadZiDingYiName();
  ASSERT_EQ(g_CustomLoadCaseNames.size(), 1u);
  EXPECT_EQ(std::wstring(g_CustomLoadCaseNames[0].first.GetString()), L"吊车荷载");
  EXPECT_EQ(g_CustomLoadCaseNames[0].second, 3);
  // Without the column "nType" the list stays empty.
  ASSERT_TRUE(raw.Execute(L"drop table ZiDingYi_Name"));
  ASSERT_TRUE(raw.Execute(L"create table ZiDingYi_Name (ID INTEGER PRIMARY KEY AUTOINCREMENT, cName TEXT)"));
  ASSERT_TRUE(raw.Execute(L"insert into ZiDingYi_Name (cName) values ('x')"));
  db.ReadZiDingYiName();
  EXPECT_TRUE(g_CustomLoadCaseNames.empty());
  db.Close();
}

}  // namespace
