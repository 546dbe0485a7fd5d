// Node, haunch and pile-cap tables of the model database: written from the drawing's groups by
// save number and read back in row order.
#include <gtest/gtest.h>

#include <list>
#include <memory>

#include "ExampleDirs.h"
#include "LogLines.h"
#include "examples/ModelDbBuilder.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_RaftY.h"
#include "data/clsJcModelDb.h"
#include "platform/winapi/TempDir.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"

namespace {

std::wstring TemplateDb() { return ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb"; }

// Returns -1 when the query cannot be opened, so a table that is absent never passes for an empty
// one: the checks below that expect 0 rows need the table to be there.
long Count(zorDAODatabase& db, const wchar_t* sql) {
  zorDAORecordset rs(&db);
  if (!rs.Open(dbOpenDynaset, sql)) return -1;
  return rs.GetRecordCount();
}

class ModelDbTables : public ::testing::Test {
 protected:
  // The working drawing is shared by the whole process, so it is emptied before each test as well
  // as after it. The builder is local and gone before a test body starts; the tests open the file
  // it created by path.
  void SetUp() override {
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(TemplateDb(), dir.win(L"Dravo_0.MDB")));
  }
  // The log sink captures this fixture, so it has to be replaced before the fixture and its log
  // are destroyed; otherwise a later message would be written through a dangling pointer.
  void TearDown() override {
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    headless::SetLogSink({});
  }
  CString path() const { return CString(dir.win(L"Dravo_0.MDB").c_str()); }
  // The order of calls fixes the node numbers, because tables name a node by its position in the
  // group: the first node added is 0, the second 1. The returned id is what members store as their
  // node.
  w3nUniqueID AddNode(double x, double y) {
    auto* n = new V_qelAppNode;
    n->rec.x = x;
    n->rec.y = y;
    return GetMemberGroup(kKindNode, true)->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(n));
  }
  TempDir dir;
  std::vector<std::wstring> log;
};

// Both calls return 0 for a file that does not exist. The message is looked for between them, so
// it can only come from the call with 1 as second argument.
TEST_F(ModelDbTables, MissingFileNamedInABox) {
  clsJcModelDb db;
  EXPECT_EQ(db.Open(CString(dir.win(L"none.MDB").c_str()), 1), 0);
  EXPECT_TRUE(LogHas(log, L"没有找到：“" + dir.win(L"none.MDB") + L"”,请先打开工程,然后重新读取!"));
  EXPECT_EQ(db.Open(CString(dir.win(L"none.MDB").c_str()), 0), 0);
}

TEST_F(ModelDbTables, HaunchDefinitionsReadInLIDOrder) {
  {
    zorDAODatabase raw;
    ASSERT_TRUE(raw.Open(path()));
    // The rows go in as lID 2, 0, 1 with B = 100 × (lID + 1). Reading them by row ID would give
    // 300, 100, 200; the loop at the end expects 100, 200, 300.
    for (auto [lid, b] : {std::pair{2, 300}, std::pair{0, 100}, std::pair{1, 200}}) {
      CString sql;
      sql.Format(L"insert into DEF_RaftY (B, H, lID) values (%d, %d, %d)", b, b + 1, lid);
      ASSERT_TRUE(raw.Execute(sql));
    }
    raw.Close();
  }
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  db.ReadDefRaftY();
  const w3nDbGroup* defs = GetDefinitionGroup(kKindRaftY);
  ASSERT_NE(defs, nullptr);
  ASSERT_EQ(defs->GetCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(BlockAs<V_ClsData_Def_RaftY>((*defs)[i])->B, 100 * (i + 1)) << i;
  db.Close();
}

TEST_F(ModelDbTables, CircularAndRectangularCapsWriteTheirStepTables) {
  w3nDataBase* wd = w3nDbAdministrator::GetWorkingDataBase();
  const w3nUniqueID n0 = AddNode(0, 0), n1 = AddNode(6000, 0);
  // A pile definition the cap piles refer to.
  w3nDbGroup* pileDefs = GetDefinitionGroup(kKindPile, true);
  // The definition must be in the drawing before the caps are built, since each cap pile keeps its
  // id.
  const w3nUniqueID pileDef = pileDefs->Append(wd->AddBlock(new V_ClsData_Def_Base));
  w3nDbGroup* capDefs = GetDefinitionGroup(kKindDais, true);
  auto* round = new V_ClsData_Def_Dais;
  // With ns at 0 the definition counts as circular: its steps go to dais_Cir and it gets no
  // outline points in dais_pt.
  round->ns = 0;
  round->nstep = 2;
  round->H = {80, 400, 0};  // 80 comes back as 100
  auto* rect = new V_ClsData_Def_Dais;
  // The outline is not closed by repeating its first corner, so the rectangle gives exactly four
  // dais_pt rows.
  rect->outline[0] = {{-1200, -600, 0}, {1200, -600, 0}, {1200, 600, 0}, {-1200, 600, 0}};
  for (double x : {-600.0, 600.0}) {
    V_ClsData_App_Pile p;
    p.x = x;
    p.idDef = pileDef;
    p.dLength = 15.0;
    rect->AddPile(p);
  }
  capDefs->Append(wd->AddBlock(round));
  capDefs->Append(wd->AddBlock(rect));
  w3nDbGroup* caps = GetMemberGroup(kKindDais, true);
  auto* cap = new V_qelAppDais;
  // The cap uses the second definition and the second node, so its row must hold kind 1 and nj 1;
  // DaisFlag in the step tables counts the definitions the same way.
  cap->rec.idDef = (*capDefs)[1];
  cap->rec.idNode = n1;
  cap->rec.ex = 100;
  caps->Append(wd->AddBlock(cap));
  (void)n0;

  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  ASSERT_TRUE(db.WriteAll());
  zorDAODatabase& raw = *db.GetDatabase();
  EXPECT_EQ(Count(raw, L"select * from node"), 2);
  EXPECT_EQ(Count(raw, L"select * from dais_stepH where DaisFlag = 0"), 2);
  EXPECT_EQ(Count(raw, L"select * from dais_Cir where DaisFlag = 0"), 2);
  EXPECT_EQ(Count(raw, L"select * from dais_pt where DaisFlag = 0"), 0);
  EXPECT_EQ(Count(raw, L"select * from dais_Cir where DaisFlag = 1"), 0);
  EXPECT_EQ(Count(raw, L"select * from dais_pt where DaisFlag = 1"), 4);
  EXPECT_EQ(Count(raw, L"select * from app_Pile where DaisFlag = 1"), 2);
  EXPECT_EQ(Count(raw, L"select * from app_dais where nj = 1 and kind = 1"), 1);

  // Read back into a fresh drawing: nodes first, then the definitions and the cap.
  wd->Clear();
  // Clearing the drawing removed the pile definition too. One is put back at position 0 so that
  // the piles read with the cap definition have something to refer to.
  GetDefinitionGroup(kKindPile, true)->Append(wd->AddBlock(new V_ClsData_Def_Base));
  db.ReadNodes();
  std::list<V_ClsData_Def_Dais*> defs;
  db.ReadDefDais(L"select * from DEF_dais order by ID", defs);
  ASSERT_EQ(defs.size(), 2u);
  const V_ClsData_Def_Dais* r = defs.front();
  EXPECT_EQ(r->H[0], 100);
  EXPECT_EQ(r->H[1], 400);
  EXPECT_EQ(r->D[1], 2000.0);
  const V_ClsData_Def_Dais* q = defs.back();
  EXPECT_EQ(q->GetPileCount(), 2);
  // The number of piles is held in npile as well as in the pile list, and both must agree after
  // reading.
  EXPECT_EQ(q->npile, 2);
  EXPECT_EQ(q->outline[0].size(), 4u);
  EXPECT_EQ(q->GetFirstPile()->idDef, (*GetDefinitionGroup(kKindPile))[0]);
  EXPECT_DOUBLE_EQ(q->GetFirstPile()->dLength, 15.0);
  std::list<V_qelAppDais*> placed;
  db.ReadAppDais(L"select * from app_dais  order by ID", placed);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed.front()->nDefNo, 1);
  EXPECT_EQ(placed.front()->rec.idNode, (*GetMemberGroup(kKindNode))[1]);
  EXPECT_EQ(placed.front()->rec.ex, 100.0);
  // ReadDefDais and ReadAppDais only fill the lists here; the objects were not added to the
  // drawing, so the test has to delete them. ReadNodes, by contrast, puts its nodes into the
  // drawing's group.
  for (auto* d : defs) delete d;
  for (auto* c : placed) delete c;
  db.Close();
}

TEST_F(ModelDbTables, FailedStatementEndsTheWriteNamingTheTable) {
  {
    zorDAODatabase raw;
    ASSERT_TRUE(raw.Open(path()));
    ASSERT_TRUE(raw.Execute(L"drop table dais_stepH"));
    raw.Close();
  }
  // The drawing holds one node and no cap, so the write fails on the statement run for dais_stepH
  // itself, not on a row meant for it.
  AddNode(0, 0);
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  EXPECT_FALSE(db.WriteAll());
  EXPECT_EQ(std::wstring(db.FailedTable().GetString()), L"dais_stepH");
  int boxes = 0;
  // The comparison adds 1 for each line that holds a message box. Exactly one is allowed: the
  // failure is reported once, not again for later tables.
  for (const auto& l : log) boxes += l.find(L"[msgbox]") != std::wstring::npos;
  EXPECT_EQ(boxes, 1);
  EXPECT_TRUE(LogHas(log, L"模型数据库表写入失败：dais_stepH"));
  db.Close();
}

}  // namespace

namespace {

TEST_F(ModelDbTables, UpgradeOfACurrentFileRunsNothing) {
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  db.UpgradeSchema();
  EXPECT_EQ(db.StatementCount(), 0);
  CString created, version;
  db.ReadVersion(created, version);
  EXPECT_EQ(std::wstring(version.GetString()), L"3.2");
  db.Close();
}

TEST_F(ModelDbTables, UpgradeOfVersion30WithoutWallEz) {
  {
    zorDAODatabase raw;
    ASSERT_TRUE(raw.Open(path()));
    ASSERT_TRUE(raw.Execute(L"alter table app_wall drop column ez"));
    ASSERT_TRUE(raw.Execute(L"update ver set version = '3.0'"));
    raw.Close();
  }
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  db.UpgradeSchema();
  EXPECT_EQ(db.StatementCount(), 2);  // the column, then the version
  // CheckField returns 0 when the field exists, so this confirms that the dropped column is back.
  EXPECT_EQ(db.GetDatabase()->CheckField(L"app_wall", L"ez"), 0);
  CString created, version;
  db.ReadVersion(created, version);
  EXPECT_EQ(std::wstring(version.GetString()), L"3.2");
  db.Close();
}

TEST_F(ModelDbTables, UpgradeOfAnOldFileAddsTablesByVersion) {
  {
    zorDAODatabase raw;
    ASSERT_TRUE(raw.Open(path()));
    ASSERT_TRUE(raw.Execute(L"drop table AssistLine"));
    ASSERT_TRUE(raw.Execute(L"drop table LoadV2_Point"));
    ASSERT_TRUE(raw.Execute(L"alter table app_dais drop column baseZ"));
    ASSERT_TRUE(raw.Execute(L"update ver set version = '1.2'"));
    ASSERT_TRUE(raw.Execute(
        L"insert into CalPara (strName, strValue, strSecName) values ('nGJLevel6', '-1', 'MaterialPara')"));
    raw.Close();
  }
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  db.UpgradeSchema();
  zorDAODatabase& raw = *db.GetDatabase();
  EXPECT_EQ(raw.CheckField(L"AssistLine", L"nn"), 0);
  EXPECT_EQ(raw.CheckField(L"LoadV2_Point", L"lCustom"), 0);
  EXPECT_EQ(raw.CheckField(L"app_dais", L"baseZ"), 0);
  CString created, version;
  db.ReadVersion(created, version);
  // Unlike the file in the test before, this one still has the ez column of app_wall, and its
  // version ends at 3.0 rather than 3.2.
  EXPECT_EQ(std::wstring(version.GetString()), L"3.0");  // the last version step that ran
  // The upgrade also repairs stored parameters: the -1 inserted above for nGJLevel6 must have
  // become 2.
  zorDAORecordset rs(&raw);
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from CalPara where strName = 'nGJLevel6'"));
  COleVariant v;
  rs.GetFieldValue(L"strValue", v);
  EXPECT_EQ(std::wstring(CString(v.bstrVal).GetString()), L"2");
  rs.Close();
  db.Close();
}

}  // namespace
