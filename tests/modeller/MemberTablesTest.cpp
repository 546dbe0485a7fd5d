// Member tables of the model database read into the drawing and written back: footings on offset
// columns, combined footings, strips relative to their walls, tie beams, foundation beams, columns.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "entities/FoundationEntities.h"
#include "data/MemberGroups.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/V_ClsData_Def_Column.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_TJ.h"
#include "data/clsJcModelDb.h"
#include "examples/ModelDbBuilder.h"
#include "platform/winapi/TempDir.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nDbObjects.h"
#include "winapi/PathMap.h"

namespace {

constexpr double kPiTables = std::numbers::pi;

// A 3 × 1 row of nodes 6 m apart with two grid lines, a column on every node.
class MemberTables : public ::testing::Test {
 protected:
  void SetUp() override {
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    b.Create(ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb", dir.win(L"Dravo_0.MDB"));
    for (int i = 0; i < 3; ++i) b.AddNode(i * 6000.0, 0.0);
    b.AddGridLine(0, 1, -1);
    b.AddGridLine(1, 2, -1);
    const int def = b.AddColumnDef(500, 800);
    for (int n = 0; n < 3; ++n) b.AddColumn(n, def);
  }
  void TearDown() override {
    db.Close();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
  }
  // The database finished, the SQL run on it, the model read into the drawing.
  void Read(std::initializer_list<const wchar_t*> sql = {}) {
    ASSERT_TRUE(b.Finish());
    ASSERT_EQ(db.Open(CString(dir.win(L"Dravo_0.MDB").c_str()), 0), 1);
    for (const wchar_t* s : sql) ASSERT_TRUE(db.GetDatabase()->Execute(s, 128)) << std::wstring(s);
    ReadModelIntoDrawing(db);
  }
  // One column of a table in "ID" order.
  std::vector<double> Values(const wchar_t* table, const wchar_t* column) {
    std::vector<double> v;
    zorDAORecordset rs(db.GetDatabase());
    CString sql;
    sql.Format(L"select * from %s order by ID", table);
    EXPECT_TRUE(rs.Open(dbOpenDynaset, sql));
    for (; !rs.IsEOF(); rs.MoveNext()) {
      COleVariant x;
      rs.GetFieldValue(column, x);
      v.push_back(x.vt == VT_R8 ? x.dblVal : x.vt == VT_NULL ? -999999.0 : static_cast<double>(x.lVal));
    }
    return v;
  }
  template <class T>
  T* First(int kind) {
    const w3nDbGroup* g = GetMemberGroup(kind);
    return g != nullptr && g->GetCount() > 0 ? BlockAs<T>((*g)[0]) : nullptr;
  }
  TempDir dir;
  fixtures::ModelDbBuilder b;
  clsJcModelDb db;
};

TEST_F(MemberTables, FootingConcentricWithAnOffsetColumnIsStoredRelativeToIt) {
  const int def = b.AddFootingDef({{2400, 2400, 400}, {1200, 1200, 300}});
  b.AddFooting(0, def, -1.5);
  b.AddFooting(2, def, -1.5);
  Read({L"update app_column set ex = 100 where nj = 0", L"update app_DJ set ang = 30 where nj = 2"});
  auto* f = First<V_qelAppDJ>(kKindDJ);
  ASSERT_NE(f, nullptr);
  // Stored 0/0/0 on a column 100 mm off its node: read back on the column's centre.
  EXPECT_DOUBLE_EQ(f->rec.ex, 100.0);
  EXPECT_DOUBLE_EQ(f->rec.ey, 0.0);
  const auto* rotated = BlockAs<V_qelAppDJ>((*GetMemberGroup(kKindDJ))[1]);
  EXPECT_NEAR(rotated->rec.ang, kPiTables / 6, 1e-12);
  ASSERT_TRUE(db.WriteAll());
  EXPECT_EQ(Values(L"app_DJ", L"ex"), (std::vector<double>{0.0, 0.0}));
  EXPECT_EQ(Values(L"app_DJ", L"ang")[0], 0.0);
  EXPECT_NEAR(Values(L"app_DJ", L"ang")[1], 30.0, 1e-9);
  EXPECT_NEAR(Values(L"app_DJ", L"ang2")[1], kPiTables / 6, 1e-12);
  // In global axes the centre stands 100 mm from the node.
  EXPECT_DOUBLE_EQ(Values(L"app_DJ", L"ex2")[0], 100.0);
  EXPECT_EQ(Values(L"app_DJ", L"kind"), (std::vector<double>{1, 1}));
  EXPECT_EQ(Values(L"DEF_DJ", L"lID"), (std::vector<double>{1}));
  EXPECT_EQ(Values(L"DEF_DJ", L"h1"), (std::vector<double>{300}));
}

TEST_F(MemberTables, CombinedFootingWritesItsFurtherNodesAsNegativeKinds) {
  b.AddFooting(1, b.AddFootingDef({{2400, 2400, 400}}), -1.5);
  // Further nodes 0 and 2 of the footing on node 1, and a row naming a node that is not there.
  Read({L"insert into app_DJ (nj, kind) values (0, -2)", L"insert into app_DJ (nj, kind) values (2, -2)",
        L"insert into app_DJ (nj, kind) values (1, -10)"});
  const auto* f = First<V_qelAppDJ>(kKindDJ);
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->furtherNodes.size(), 2u);
  EXPECT_EQ(GetGroupCount(kKindDJ), 1);
  ASSERT_TRUE(db.WriteAll());
  EXPECT_EQ(Values(L"app_DJ", L"nj"), (std::vector<double>{1, 0, 2}));
  EXPECT_EQ(Values(L"app_DJ", L"kind"), (std::vector<double>{1, -2, -2}));  // −(1 + 1)
}

TEST_F(MemberTables, ColumnAnglesPiersAndResetsOnSave) {
  Read({L"update app_column set ang = 90, zd_ec = 5, hgh = 1.5 where nj = 1"});
  const w3nDbGroup* columns = GetMemberGroup(kKindPier);
  ASSERT_EQ(columns->GetCount(), 3);
  const auto* c = BlockAs<V_qelAppColumn>((*columns)[1]);
  EXPECT_NEAR(c->rec.ang, kPiTables / 2, 1e-12);
  EXPECT_EQ(c->rec.idPierDef, w3nUniqueID::ERR);
  ASSERT_TRUE(db.WriteAll());
  EXPECT_EQ(Values(L"app_column", L"lZDKind"), (std::vector<double>{-1, -1, -1}));
  EXPECT_EQ(Values(L"app_column", L"zd_ec"), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(Values(L"app_column", L"hgh")[1], 1.5);  // the record's own height again
  EXPECT_EQ(Values(L"app_column", L"ang")[1], 90.0);
  EXPECT_EQ(Values(L"ParaNums", L"Nums_Col"), (std::vector<double>{3}));
  EXPECT_EQ(Values(L"ParaNums", L"Nums_Col_Sec"), (std::vector<double>{1}));
  // A 500 × 800 section: its outline's extents.
  EXPECT_EQ(Values(L"DEF_column", L"bb"), (std::vector<double>{500}));
  EXPECT_EQ(Values(L"DEF_column", L"hh"), (std::vector<double>{800}));
}

TEST_F(MemberTables, StripEccentricityIsStoredRelativeToTheWall) {
  const int def = b.AddStripFootingDef(2000, 500, 0);
  b.AddWall(1, b.AddWallDef(240));
  b.AddStripFooting(0, def, -1.5);  // no wall on grid line 0
  b.AddStripFooting(1, def, -1.5);
  Read({L"update app_wall set ec = 50", L"update app_tj set ec = 70 where ngrid = 1"});
  const auto* strip = BlockAs<V_qelAppTJ>((*GetMemberGroup(kKindTJ))[1]);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->rec.ec, 120);  // 70 relative to the wall at 50
  ASSERT_TRUE(db.WriteAll());
  // The strip without wall gets no row; the one after it keeps its own.
  EXPECT_EQ(Values(L"app_tj", L"ngrid"), (std::vector<double>{1}));
  EXPECT_EQ(Values(L"app_tj", L"ec"), (std::vector<double>{70}));
  EXPECT_EQ(Values(L"DEF_TJ", L"lID"), (std::vector<double>{1}));
  EXPECT_EQ(Values(L"app_wall", L"ngrid"), (std::vector<double>{1}));
  // Saved and read again, the strip stands where it stood: 70 + the wall's 50.
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  ReadModelIntoDrawing(db);
  ASSERT_EQ(GetGroupCount(kKindTJ), 1);
  const auto* again = BlockAs<V_qelAppTJ>((*GetMemberGroup(kKindTJ))[0]);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->rec.ec, 120);
  std::printf("strip.ec_reread = %d\n", static_cast<int>(again->rec.ec));
}

TEST_F(MemberTables, TieBeamTakesTheGridLineJoiningItsNodes) {
  const int def = b.AddTieBeamDef(300, 600);
  b.AddTieBeam(1, def, -1.0);
  Read({L"insert into app_LL (nbg, ned, ngrid, kind, iHinge) values (0, 2, 0, 0, 1)"});
  const w3nDbGroup* ties = GetMemberGroup(kKindLL);
  ASSERT_EQ(ties->GetCount(), 2);
  auto* joined = BlockAs<V_qelAppLL>((*ties)[0]);
  const auto* loose = BlockAs<V_qelAppLL>((*ties)[1]);
  EXPECT_TRUE(loose->rec.IsStartHinged());
  EXPECT_FALSE(loose->rec.IsEndHinged());
  joined->rec.idGrid = w3nUniqueID::ERR;  // placed between its nodes without grid line
  ASSERT_TRUE(db.WriteAll());
  EXPECT_EQ(Values(L"app_LL", L"ngrid"), (std::vector<double>{1, 0}));
  EXPECT_EQ(joined->rec.idGrid, (*GetMemberGroup(kKindGrid))[1]);
  EXPECT_EQ(Values(L"DEF_LL", L"B"), (std::vector<double>{300}));
}

TEST_F(MemberTables, FoundationBeamsKeepHaunchesAndNeedTheirGridLine) {
  const int def = b.AddBeamDef(400, 1000, 1500, 500, 300);
  b.AddBeam(0, def, -1.8);
  b.AddBeam(1, def, -1.8);
  Read({L"update app_fbeam set strY = '1,0,30,20,20,0,0,0,' where ngrid = 0"});
  const w3nDbGroup* beams = GetMemberGroup(kKindFBeam);
  ASSERT_EQ(beams->GetCount(), 2);
  auto* first = BlockAs<V_qelAppFBeam>((*beams)[0]);
  ASSERT_EQ(first->haunches.size(), 1u);
  EXPECT_EQ(first->haunches[0].sizes[0], 30);
  BlockAs<V_qelAppFBeam>((*beams)[1])->rec.idGrid = w3nUniqueID::ERR;  // its grid line deleted
  ASSERT_TRUE(db.WriteAll());
  EXPECT_EQ(Values(L"app_fbeam", L"ngrid"), (std::vector<double>{0}));
  zorDAORecordset rs(db.GetDatabase());
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from app_fbeam"));
  EXPECT_EQ(std::wstring(rs.GetFieldValue(L"strY").bstrVal), L"1,0,30,20,20,0,0,0,");
  EXPECT_EQ(Values(L"DEF_fbeam", L"bb"), (std::vector<double>{1500}));
}

TEST_F(MemberTables, BaseLevelIsTheColumnBottomOfTheNodeInMillimetres) {
  b.AddFooting(0, b.AddFootingDef({{2400, 2400, 400}}), -1.5);
  b.AddCap(1, b.AddCapDef(2000, 2000, 800, {{-500, 0}, {500, 0}}, b.AddPileDef(400, 800.0), 12.0), -2.0, 12.0);
  b.AddBeam(1, b.AddBeamDef(400, 1000), -1.8);  // from node 1 to node 2
  Read({L"update node set Z = -300 where X = 0", L"update node set Z = -450 where X = 6000"});
  ASSERT_TRUE(db.WriteAll());
  EXPECT_EQ(Values(L"app_DJ", L"baseZ"), (std::vector<double>{-300}));
  EXPECT_EQ(Values(L"app_DJ", L"dBotElevat"), (std::vector<double>{-1.5}));
  EXPECT_EQ(Values(L"app_dais", L"baseZ"), (std::vector<double>{-450}));
  EXPECT_EQ(Values(L"app_fbeam", L"baseZ"), (std::vector<double>{-450}));
  EXPECT_EQ(Values(L"app_column", L"baseZ"), (std::vector<double>{-300, -450, 0}));
}

TEST_F(MemberTables, BeamAddedInTheFoundationModelSurvivesASave) {
  b.AddBeam(1, b.AddBeamDef(400, 1000, 400, 0, 0), -1.8);
  Read({L"update app_fbeam set jcAdd = 1"});
  ASSERT_EQ(GetGroupCount(kKindFBeam), 1);
  ASSERT_TRUE(db.WriteAll());
  EXPECT_EQ(Values(L"app_fbeam", L"ngrid"), (std::vector<double>{1}));
}

TEST_F(MemberTables, SectionNamesStepColumnsAndBraces) {
  b.AddFooting(0, b.AddFootingDef({{2400, 2400, 400}, {1200, 1200, 300}}), -1.5);
  Read({L"update DEF_column set name = 'ABCDEFGHIJKLMNOPQRST'"});
  const auto* section = BlockAs<V_ClsData_Def_Column>((*GetDefinitionGroup(kKindColumn))[0]);
  EXPECT_EQ(section->GetName(), L"ABCDEFGHIJKLMNO");
  // Two steps in use: the third step's sizes are not written.
  auto* def = BlockAs<V_ClsData_Def_DJ>((*GetDefinitionGroup(kKindDJ))[0]);
  def->s[2] = def->b[2] = def->h[2] = 500;
  // Three brace sections; braces on the third, one of them on a deleted node.
  w3nDataBase* drawing = w3nDbAdministrator::GetWorkingDataBase();
  w3nDbGroup* braceDefs = GetDefinitionGroup(kKindBrace, true);
  w3nUniqueID third;
  for (int i = 0; i < 3; ++i) {
    auto* d = new V_ClsData_Def_Brace;
    d->k = 1;
    d->b = d->h = 300 + 100 * i;
    third = braceDefs->Append(drawing->AddBlock(d));
  }
  w3nDbGroup* braces = GetMemberGroup(kKindBrace, true);
  for (const w3nUniqueID& node : {(*GetMemberGroup(kKindNode))[2], w3nUniqueID::ERR}) {
    auto* brace = new V_qelAppBrace;
    brace->rec.idDef = third;
    brace->rec.idNode = node;
    braces->Append(drawing->AddBlock(brace));
  }
  ASSERT_TRUE(db.WriteAll());
  db.WriteDefBrace();
  db.WriteAppBrace();
  EXPECT_EQ(Values(L"DEF_DJ", L"h1"), (std::vector<double>{300}));
  EXPECT_EQ(Values(L"DEF_DJ", L"s2"), (std::vector<double>{0}));
  EXPECT_EQ(Values(L"DEF_brace", L"lID"), (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(Values(L"DEF_brace", L"bb"), (std::vector<double>{300, 400, 500}));
  EXPECT_EQ(Values(L"app_brace", L"kind"), (std::vector<double>{2}));
  EXPECT_EQ(Values(L"app_brace", L"nj"), (std::vector<double>{2}));
}

TEST_F(MemberTables, StripOverThreeGridLinesWritesItsFurtherLines) {
  const int def = b.AddStripFootingDef(2000, 500, 0);
  const int wall = b.AddWallDef(240);
  b.AddWall(0, wall);
  b.AddStripFooting(0, def, -1.5);
  // A third grid line from node 2 back to node 0, and the strip's two further lines.
  Read({L"insert into iwag (nbg, ned, ngrid, lID, jcAdd, lIDDefY_L, lIDDefY_R, lIDRaft) values (2, 0, -1, 2, 0, -1, -1, -1)",
        L"insert into app_tj (nbg, ned, ngrid, kind, ec) values (0, 1, 1, -1, 0)",
        L"insert into app_tj (nbg, ned, ngrid, kind, ec) values (0, 1, 2, -1, 0)"});
  const auto* strip = First<V_qelAppTJ>(kKindTJ);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->furtherGrids.size(), 2u);
  ASSERT_TRUE(db.WriteAll());
  EXPECT_EQ(Values(L"app_tj", L"ngrid"), (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(Values(L"app_tj", L"kind"), (std::vector<double>{1, -1, -1}));  // −(0 + 1)
  EXPECT_EQ(Values(L"app_tj", L"dBotElevat"), (std::vector<double>{-1.5, -1.5, -1.5}));
}

// A definition the superstructure import wrote (project flag 1): the overhang of a plain-concrete
// strip from its height and bar code, h / (zj × 0.001) = 200 / 0.1, written back with the flag.
TEST_F(MemberTables, ImportedStripDefinitionsAreConvertedAndWrittenBack) {
  b.AddStripFootingDef(2000, 200, 0);
  Read({L"update ver set projflag = 1", L"update DEF_TJ set kind = 1, zj = 100, lArea_b = 5"});
  const auto* def = BlockAs<V_ClsData_Def_TJ>((*GetDefinitionGroup(kKindTJ))[0]);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->lArea_b, 2000);
  g_ProjectFlag = 0;
  ASSERT_TRUE(db.WritePileCapStripDefs());
  EXPECT_EQ(Values(L"DEF_TJ", L"lArea_b"), (std::vector<double>{2000}));
  EXPECT_EQ(Values(L"ver", L"projflag"), (std::vector<double>{0}));
}

// Walls pair with the import's rows by position: a surplus wall is not written, a surplus row keeps
// its values.
TEST_F(MemberTables, WallRowsPairWithTheWallsByPosition) {
  const int def = b.AddWallDef(240);
  b.AddWall(0, def);
  b.AddWall(1, def);
  Read({L"update app_wall set hgh = 2.5"});
  w3nDbGroup* walls = GetMemberGroup(kKindWall);
  ASSERT_EQ(walls->GetCount(), 2);
  BlockAs<V_qelAppWall>((*walls)[0])->rec.hgh = 1.2;
  walls->Remove((*walls)[1]);
  ASSERT_TRUE(db.WriteAll());
  EXPECT_EQ(Values(L"app_wall", L"hgh"), (std::vector<double>{1.2, 2.5}));
  w3nDataBase* drawing = w3nDbAdministrator::GetWorkingDataBase();
  for (int i = 0; i < 2; ++i) {
    auto* extra = new V_qelAppWall;
    extra->rec.hgh = 9.0;
    walls->Append(drawing->AddBlock(extra));
  }
  ASSERT_TRUE(db.WriteAll());
  EXPECT_EQ(Values(L"app_wall", L"hgh"), (std::vector<double>{1.2, 9.0}));
  EXPECT_EQ(Values(L"app_wall", L"ngrid"), (std::vector<double>{0, 1}));  // no grid line: kept
}

}  // namespace
