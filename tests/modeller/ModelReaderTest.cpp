// The model reader and the whole-model write: the drawing rebuilt from the model database and
// written back holds every row it read, grid lines with their nodes and haunch definitions.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "entities/FoundationEntities.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/clsJcModelDb.h"
#include "data/clsSerialize.h"
#include "entities/V_qelAppQL.h"
#include "examples/ModelDbBuilder.h"
#include "platform/winapi/TempDir.h"
#include "shell/CommandTable.h"
#include "session/ModellerGlobals.h"
#include "tests/analysis/reports/VezaRun.h"
#include "graphics/DrawingDatabase.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"
#include "framework/CommandFunc.h"
#include "winapi/PathMap.h"
#include "winapi/Profile.h"
#include "entities/RaftEntities.h"

namespace {

std::wstring ReaderTemplateDb() { return ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb"; }

// Rows of a table in "ID" order, every column but "ID" as text.
std::vector<std::wstring> TableRows(zorDAODatabase& db, const wchar_t* table, long* maxId = nullptr) {
  // Each row becomes one string such as "nj=1;kind=-2;", so two tables can be compared as vectors
  // and a mismatch shows the column name. A table that cannot be opened gives one marker row
  // instead of an empty list.
  std::vector<std::wstring> rows;
  zorDAORecordset rs(&db);
  CString sql;
  sql.Format(L"select * from %s order by ID", table);
  if (!rs.Open(dbOpenDynaset, sql)) return {L"cannot open"};
  for (; !rs.IsEOF(); rs.MoveNext()) {
    std::wstring row;
    for (int i = 0; i < rs.GetFieldCount(); ++i) {
      COleVariant v;
      rs.GetFieldValue(i, v);
      const std::wstring name = rs.GetFieldName(i).GetString();
      if (name == L"ID") {
        // IDs stay out of the text and are reported apart as the highest one. The caller's
        // variable must start at 0 or below the real IDs, because it is only ever raised.
        if (maxId) *maxId = std::max(*maxId, static_cast<long>(v.vt == VT_I4 ? v.lVal : v.llVal));
        continue;
      }
      // Floating-point values are turned into text with six decimals, so a difference smaller than
      // that does not count as a change. Types not handled below read as "null".
      row += name + L"=";
      if (v.vt == VT_BSTR) row += v.bstrVal;
      else if (v.vt == VT_R8 || v.vt == VT_R4) row += std::to_wstring(v.dblVal);
      else if (v.vt == VT_I4 || v.vt == VT_I2) row += std::to_wstring(v.lVal);
      else if (v.vt == VT_I8) row += std::to_wstring(v.llVal);
      else row += L"null";
      row += L";";
    }
    rows.push_back(row);
  }
  return rows;
}

// Only the shared drawing is emptied around each test. The fixture creates no database: each test
// copies an example or builds its own file in the temporary folder before it opens path().
class ModelReader : public ::testing::Test {
 protected:
  void SetUp() override { w3nDbAdministrator::GetWorkingDataBase()->Clear(); }
  void TearDown() override { w3nDbAdministrator::GetWorkingDataBase()->Clear(); }
  CString path() const { return CString(dir.win(L"Dravo_0.MDB").c_str()); }
  // The project's model read into the drawing and shown in a fresh view.
  void ReadAndShow() {
    clsJcModelDb db;
    ASSERT_EQ(db.Open(path(), 0), 1);
    ReadModelIntoDrawing(db);
    db.Close();
    // The view is kept apart from the drawing database: it is emptied and then filled again from
    // the members just read. Picking works on this view, so tests that pick must come through here
    // first.
    drawing::Current().Reset();
    w3nInterfaceMgr::Regen();
  }
  TempDir dir;
};

TEST_F(ModelReader, FootingsTablesWrittenBackWithTheValuesTheyHeld) {
  // The test writes to the database, so it works on a copy and leaves the example as it was.
  std::filesystem::copy_file(BuildDir() + "/examples/footings/Dravo_0.MDB", dir.native() + "/Dravo_0.MDB");
  const wchar_t* tables[] = {L"node",     L"iwag",     L"DEF_PILE",  L"app_Pile",  L"DEF_dais",   L"dais_stepH",
                             L"dais_pt",  L"app_dais", L"LoadsLine", L"Loads",     L"Points_Load", L"ParaNums",
                             L"DEF_DJ",   L"app_DJ",   L"app_column", L"DEF_column"};
  std::map<std::wstring, std::vector<std::wstring>> before;
  std::map<std::wstring, long> lastId;
  {
    zorDAODatabase raw;
    ASSERT_TRUE(raw.Open(path()));
    // Taken before the reader opens the file. lastId[t] is created as 0 by the map, which is the
    // start value TableRows needs.
    for (const wchar_t* t : tables) before[t] = TableRows(raw, t, &lastId[t]);
    raw.Close();
  }
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  ReadModelIntoDrawing(db);
  // The example: a 2 × 2 bay grid, five four-pile caps of one definition.
  EXPECT_EQ(GetGroupCount(kKindNode), 9);
  // Three rows of two lines and three columns of two lines: 6 + 6 = 12 for the 2 × 2 bays with
  // their 3 × 3 nodes.
  EXPECT_EQ(GetGroupCount(kKindGrid), 12);
  EXPECT_EQ(GetGroupCount(kKindDais), 5);
  const auto* def = BlockAs<V_ClsData_Def_Dais>((*GetDefinitionGroup(kKindDais))[0]);
  ASSERT_NE(def, nullptr);
  // The piles belong to the cap definition, not to the placed caps, so five caps share these four.
  EXPECT_EQ(def->GetPileCount(), 4);
  EXPECT_EQ(def->outline[0].size(), 4u);
  const auto* pileDef = BlockAs<V_ClsData_Def_Pile>(def->GetFirstPile()->idDef);
  ASSERT_NE(pileDef, nullptr);
  EXPECT_EQ(pileDef->B, 400);
  // Node 4 (6000, 6000) carries its column, the middle cap and its four grid lines.
  const auto* middle = BlockAs<V_qelAppNode>((*GetMemberGroup(kKindNode))[4]);
  ASSERT_NE(middle, nullptr);
  EXPECT_EQ(middle->rec.x, 6000.0);
  EXPECT_EQ(middle->links.GetLinkedIds().size(), 6u);
  // Four footings of one definition and nine columns.
  EXPECT_EQ(GetGroupCount(kKindDJ), 4);
  // Columns are kept in the group of kKindPier.
  EXPECT_EQ(GetGroupCount(kKindPier), 9);

  ASSERT_TRUE(db.WriteAll());
  db.Close();
  // The file is opened anew after the model database is closed, so the comparison sees what was
  // stored and not what the writer still held.
  zorDAODatabase raw;
  ASSERT_TRUE(raw.Open(path()));
  for (const wchar_t* t : tables) {
    // Holds the highest ID after the write, despite its name, and is compared with the highest one
    // from before.
    long newFirst = 0;
    const auto after = TableRows(raw, t, &newFirst);
    // Compares the number of rows and their order as well as their values, so a row lost, doubled
    // or moved fails here too.
    EXPECT_EQ(after, before[t]) << std::wstring(t);
    // Rows written again take back the IDs they had ("Points_Load", "ParaNums" and the import's
    // column rows are edited in place).
    EXPECT_EQ(newFirst, lastId[t]) << std::wstring(t) << ": IDs kept";
  }
  raw.Close();
}

// Builds one straight line, one arc and one row that lacks its start node, then follows them
// through the count, the read and the write. The first two must survive with their references; the
// third is dropped.
TEST_F(ModelReader, GridLinesKeepArcCentreAndHaunchesAndSkipRowsWithoutEnds) {
  {
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(ReaderTemplateDb(), dir.win(L"Dravo_0.MDB")));
    b.AddNode(0, 0);
    b.AddNode(6000, 0);
    b.AddNode(3000, 3000);
    b.AddGridLine(0, 1, 0);
    // An arc about node 2 whose right side holds haunch definition 1; a row without a start node.
    b.AddRow(L"iwag", {{L"nbg", 1}, {L"ned", 0}, {L"ngrid", 2}, {L"lID", 1}, {L"nAxis", -1}, {L"nCeng", 1},
                       {L"cName", L"NO"}, {L"id_old", 7}, {L"jcAdd", 1}, {L"lIDDefY_L", -1}, {L"lIDDefY_R", 1},
                       {L"lIDRaft", -1}});
    b.AddRow(L"iwag", {{L"nbg", -1}, {L"ned", 0}, {L"ngrid", -1}, {L"lID", 2}, {L"nAxis", -1}, {L"nCeng", 1},
                       {L"cName", L"NO"}, {L"id_old", 8}, {L"jcAdd", 1}, {L"lIDDefY_L", -1}, {L"lIDDefY_R", -1},
                       {L"lIDRaft", -1}});
    // The arc names lID 1 on its right side, so it must end up with the second of these two
    // definitions, the one 800 wide.
    b.AddRow(L"DEF_RaftY", {{L"B", 500}, {L"H", 300}, {L"lID", 0}});
    b.AddRow(L"DEF_RaftY", {{L"B", 800}, {L"H", 400}, {L"lID", 1}});
    ASSERT_TRUE(b.Finish());
  }
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  int straight = 0, arcs = 0;
  // Counts straight from the table, before anything is in the drawing. A row counts as an arc when
  // ngrid names a centre node and as straight when it is -1.
  db.ReadGridNos(straight, arcs);
  EXPECT_EQ(straight, 2);  // the skipped row counts: "ngrid" -1
  EXPECT_EQ(arcs, 1);
  ReadModelIntoDrawing(db);
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  ASSERT_EQ(grids->GetCount(), 2);
  const auto* line = BlockAs<V_qelAppNet>((*grids)[0]);
  const auto* arc = BlockAs<V_qelAppNet>((*grids)[1]);
  EXPECT_FALSE(line->HasLinkedId());
  // A -1 in the table becomes the error id in the drawing, and is written back as -1 further down.
  EXPECT_EQ(line->idDefLeft, w3nUniqueID::ERR);
  EXPECT_EQ(line->idDefRight, w3nUniqueID::ERR);
  EXPECT_EQ(arc->rec.idGridNode, (*nodes)[2]);
  EXPECT_EQ(arc->rec.idStart, (*nodes)[1]);
  EXPECT_EQ(arc->idDefLeft, w3nUniqueID::ERR);
  EXPECT_EQ(arc->idDefRight, (*GetDefinitionGroup(kKindRaftY))[1]);
  EXPECT_EQ(arc->id_old, 7);
  EXPECT_EQ(arc->GetJcAdd(), 1);
  // Node 0 starts the straight line and ends the arc, so it carries two links; the skipped row
  // also ended here and must not add a third.
  EXPECT_EQ(BlockAs<V_qelAppNode>((*nodes)[0])->links.GetLinkedIds().size(), 2u);

  ASSERT_TRUE(db.WriteAll());
  zorDAORecordset rs(db.GetDatabase());
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from iwag order by ID"));
  // Three rows were in the table before. The one without a start node never reached the drawing,
  // so the write leaves two.
  ASSERT_EQ(rs.GetRecordCount(), 2);
  // Moves on to the arc. Its references must come out again as positions: centre node 2 and right
  // definition 1.
  rs.MoveNext();
  EXPECT_EQ(rs.GetFieldValue(L"ngrid").lVal, 2);
  EXPECT_EQ(rs.GetFieldValue(L"lID").lVal, 1);
  EXPECT_EQ(rs.GetFieldValue(L"lIDDefY_L").lVal, -1);
  EXPECT_EQ(rs.GetFieldValue(L"lIDDefY_R").lVal, 1);
  rs.Close();
  db.Close();
}

// Two nodes 6 m apart on one grid line, a third 6 m above the second.
void AddThreeNodes(fixtures::ModelDbBuilder& b) {
  // Only nodes 0 and 1 are joined by a grid line. Tests use nodes 1 and 2 for members that have
  // none.
  b.AddNode(0, 0);
  b.AddNode(6000, 0);
  b.AddNode(6000, 6000);
  b.AddGridLine(0, 1, 0);
}

TEST_F(ModelReader, ProjectFlagOneLeavesTheAssistLinesOutOnce) {
  {
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(ReaderTemplateDb(), dir.win(L"Dravo_0.MDB")));
    AddThreeNodes(b);
    // Both points carry nn 0, so they make up a single assist line from (0, 0) to (6000, 0), not
    // two.
    for (double x : {0.0, 6000.0})
      b.AddRow(L"AssistLine", {{L"nn", 0}, {L"lID", -1}, {L"ww", 0}, {L"xx", x}, {L"yy", 0.0}});
    ASSERT_TRUE(b.Finish());
  }
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  // Set directly in the file, because the reader takes the flag from the table and copies it to
  // the global g_ProjectFlag.
  ASSERT_TRUE(db.GetDatabase()->Execute(L"update ver set projflag = 1"));
  ReadModelIntoDrawing(db);
  EXPECT_EQ(g_ProjectFlag, 1);
  EXPECT_EQ(GetGroupCount(kKindAssistLine), 0);
  // The re-read clears the flag; the next one reads the lines.
  g_ProjectFlag = 0;
  // Stores the global flag in the file, so the global has to be reset first; otherwise the next
  // read would find 1 again and leave the lines out once more.
  db.WriteProjFlag();
  // Emptied so that the counts below come from the second read alone.
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  ReadModelIntoDrawing(db);
  EXPECT_EQ(g_ProjectFlag, 0);
  ASSERT_EQ(GetGroupCount(kKindAssistLine), 1);
  EXPECT_EQ(BlockAs<V_qelAppAssistLine>((*GetMemberGroup(kKindAssistLine))[0])->rec.points.size(), 2u);
  db.Close();
}

TEST_F(ModelReader, ParameterBlockFirstMembersOnTheirKindsLayersFurtherNodesAfterTheFootings) {
  {
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(ReaderTemplateDb(), dir.win(L"Dravo_0.MDB")));
    AddThreeNodes(b);
    // The further node of the footing on node 0 stands before the footing in ID order.
    b.AddRow(L"app_DJ", {{L"nj", 1}, {L"kind", -1}, {L"dBotElevat", -1.5}});
    const int def = b.AddFootingDef({{2400, 2400, 400}, {1200, 1200, 300}});
    // This row gets a higher ID than the further-node row above, whose kind -1 stands for −(0 +
    // 1), the footing on node 0. The reader therefore cannot attach further nodes while it goes
    // through the rows; it needs the footings first.
    b.AddFooting(0, def, -1.5);
    const int pileDef = b.AddPileDef(400, 800.0);
    b.AddPile(3000, 3000, pileDef, 0.0);
    ASSERT_TRUE(b.Finish());
  }
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  ReadModelIntoDrawing(db);
  db.Close();
  const std::vector<w3nUniqueID> blocks = w3nDbAdministrator::GetWorkingDataBase()->BlockIds();
  ASSERT_FALSE(blocks.empty());
  // Blocks are listed from the first one added, and BlockAs gives null for another type, so this
  // checks that the parameter block went in before any member.
  EXPECT_NE(BlockAs<clsSerialize>(blocks.front()), nullptr);
  ASSERT_EQ(GetGroupCount(kKindDJ), 1);
  const auto* footing = BlockAs<V_qelAppDJ>((*GetMemberGroup(kKindDJ))[0]);
  ASSERT_EQ(footing->furtherNodes.size(), 1u);
  EXPECT_EQ(footing->furtherNodes[0], (*GetMemberGroup(kKindNode))[1]);
  // A free pile stored without a length.
  const auto* pile = BlockAs<V_qelAppPile>((*GetMemberGroup(kKindPile))[0]);
  // The pile was stored with length 0.0; reading replaces that by 0.001, so the length in the
  // drawing is not zero.
  EXPECT_EQ(pile->rec.dLength, 0.001);
  // Layers carry a save number, and a member read from the database must lie on the layer whose
  // number equals its kind.
  EXPECT_EQ(pile->GetLayerId().GetSave(), kKindPile);
  EXPECT_EQ(BlockAs<V_qelAppNode>((*GetMemberGroup(kKindNode))[2])->GetLayerId().GetSave(), kKindNode);
  EXPECT_EQ(BlockAs<V_qelAppNet>((*GetMemberGroup(kKindGrid))[0])->GetLayerId().GetSave(), kKindGrid);
}

TEST_F(ModelReader, QBeamsAndFillWallsLinkedToTheGridLinesTheyName) {
  {
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(ReaderTemplateDb(), dir.win(L"Dravo_0.MDB")));
    AddThreeNodes(b);
    // The only definition has lID 3 and stands at position 0. The beams below name it by kind 3,
    // so the lookup has to go by lID and not by position.
    b.AddRow(L"DEF_QL", {{L"B", 250}, {L"H", 500}, {L"lID", 3}});
    b.AddRow(L"app_QL", {{L"nbg", 0}, {L"ned", 1}, {L"kind", 3}, {L"ec", 50}, {L"ngrid", 0}});
    b.AddRow(L"app_QL", {{L"nbg", 1}, {L"ned", 2}, {L"kind", 3}, {L"ngrid", 5}});  // no such grid line
    b.AddRow(L"DEF_fwall", {{L"lW", 200}, {L"lID", 0}});
    b.AddRow(L"app_fwall", {{L"nbg", 0}, {L"ned", 1}, {L"kind", 0}, {L"ngrid", 0}, {L"hgh", 3000.0}});
    b.AddRow(L"app_fwall", {{L"nbg", 1}, {L"ned", 2}, {L"kind", 0}, {L"ngrid", -1}, {L"hgh", 3000.0}});
    ASSERT_TRUE(b.Finish());
  }
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  ReadModelIntoDrawing(db);
  db.Close();
  const w3nDbGroup* beams = GetMemberGroup(2048);
  ASSERT_NE(beams, nullptr);
  ASSERT_EQ(beams->GetCount(), 2);
  const auto* first = BlockAs<V_qelAppQL>((*beams)[0]);
  const auto* second = BlockAs<V_qelAppQL>((*beams)[1]);
  const w3nUniqueID grid = (*GetMemberGroup(kKindGrid))[0];
  EXPECT_EQ(first->rec.idGrid, grid);
  EXPECT_EQ(first->rec.ec, 50);
  EXPECT_EQ(first->rec.idDef, (*GetDefinitionGroup(2048))[0]);
  // A grid line number that matches nothing does not drop the beam: it is kept, with the error id
  // as its grid line.
  EXPECT_TRUE(second->rec.idGrid.IsErr());
  ASSERT_EQ(GetGroupCount(kKindFillWall), 2);
  const auto* linked = BlockAs<V_qelAppWall>((*GetMemberGroup(kKindFillWall))[0]);
  const auto* loose = BlockAs<V_qelAppWall>((*GetMemberGroup(kKindFillWall))[1]);
  // Fill walls share their class with ordinary walls, and nStyle is 1 for a wall read from
  // app_wall as well, so it is the member kind that tells them apart.
  EXPECT_EQ(linked->rec.nStyle, 1);
  EXPECT_EQ(linked->GetMemberKind(), kKindFillWall);
  EXPECT_EQ(linked->rec.idDef, (*GetDefinitionGroup(kKindFillWall))[0]);
  EXPECT_TRUE(loose->rec.idGrid.IsErr());
  // The grid line carries its first QBeam and its first fill wall, nothing else.
  const auto& links = BlockAs<V_qelAppNet>(grid)->links.GetLinkedIds();
  // The second beam and the second fill wall name no existing grid line, so they must not show up
  // among the links: one beam and one wall make two.
  EXPECT_EQ(links.size(), 2u);
  EXPECT_NE(std::find(links.begin(), links.end(), (*beams)[0]), links.end());
  EXPECT_NE(std::find(links.begin(), links.end(), (*GetMemberGroup(kKindFillWall))[0]), links.end());
}

TEST_F(ModelReader, MembersAreDrawnOnceEverythingIsRead) {
  {
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(ReaderTemplateDb(), dir.win(L"Dravo_0.MDB")));
    AddThreeNodes(b);
    b.AddWall(0, b.AddWallDef(240));
    b.AddStripFooting(0, b.AddStripFootingDef(1000, 500), -1.5);
    ASSERT_TRUE(b.Finish());
  }
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  ReadModelIntoDrawing(db);
  db.Close();
  ASSERT_EQ(GetGroupCount(kKindTJ), 1);
  const auto* strip = BlockAs<V_qelAppTJ>((*GetMemberGroup(kKindTJ))[0]);
  ASSERT_NE(strip, nullptr);
  // Nothing here asks for a redraw, so the parts must come from the read itself. A strip can only
  // be built once its definition and its grid line are both known.
  EXPECT_GT(strip->GetPartCount(), 0);  // its section swept along the grid line
}

TEST_F(ModelReader, TieBeamsLinkTheirNodesAndGridLineWallsTakeStyleOne) {
  {
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(ReaderTemplateDb(), dir.win(L"Dravo_0.MDB")));
    AddThreeNodes(b);
    b.AddTieBeam(0, b.AddTieBeamDef(300, 600), -0.8);
    b.AddWallDef(240);
    // Stored with nStyle 2 and without a grid line; it must be read as style 1 with the error id.
    // Its kind 0 names the wall definition added just before.
    b.AddRow(L"app_wall", {{L"nbg", 0}, {L"ned", 1}, {L"kind", 0}, {L"ngrid", -1}, {L"nStyle", 2}});
    ASSERT_TRUE(b.Finish());
  }
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  ReadModelIntoDrawing(db);
  db.Close();
  ASSERT_EQ(GetGroupCount(kKindLL), 1);
  const w3nUniqueID tie = (*GetMemberGroup(kKindLL))[0];
  for (int i : {0, 1}) {
    const auto& links = BlockAs<V_qelAppNode>((*GetMemberGroup(kKindNode))[i])->links.GetLinkedIds();
    EXPECT_NE(std::find(links.begin(), links.end(), tie), links.end()) << "node " << i;
  }
  const auto& gridLinks = BlockAs<V_qelAppNet>((*GetMemberGroup(kKindGrid))[0])->links.GetLinkedIds();
  EXPECT_NE(std::find(gridLinks.begin(), gridLinks.end(), tie), gridLinks.end());
  ASSERT_EQ(GetGroupCount(kKindWall), 1);
  const auto* wall = BlockAs<V_qelAppWall>((*GetMemberGroup(kKindWall))[0]);
  EXPECT_EQ(wall->rec.nStyle, 1);
  EXPECT_TRUE(wall->rec.idGrid.IsErr());
}

// A strip footing under a fill wall was written only when a wall stood on its grid line; the
// fill walls were not read, so the next save dropped it.
TEST_F(ModelReader, StripUnderAFillWallSurvivesASave) {
  {
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(ReaderTemplateDb(), dir.win(L"Dravo_0.MDB")));
    AddThreeNodes(b);
    // The file has no ordinary wall at all, so only the fill wall can give the strip its reference
    // offset and keep its row in the write.
    b.AddRow(L"DEF_fwall", {{L"lW", 200}, {L"lID", 0}});
    b.AddRow(L"app_fwall", {{L"nbg", 0}, {L"ned", 1}, {L"kind", 0}, {L"ngrid", 0}, {L"ec", 50}, {L"hgh", 3000.0}});
    b.AddStripFooting(0, b.AddStripFootingDef(1000, 500), -1.5);
    ASSERT_TRUE(b.Finish());
  }
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  // Set by SQL before the read, since the builder's call above takes no eccentricity.
  ASSERT_TRUE(db.GetDatabase()->Execute(L"update app_tj set ec = 70"));
  ReadModelIntoDrawing(db);
  ASSERT_EQ(GetGroupCount(kKindTJ), 1);
  EXPECT_EQ(BlockAs<V_qelAppTJ>((*GetMemberGroup(kKindTJ))[0])->rec.ec, 120);  // 70 from the fill wall at 50
  ASSERT_TRUE(db.WriteAll());
  zorDAORecordset rs(db.GetDatabase());
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from app_tj order by ID"));
  ASSERT_EQ(rs.GetRecordCount(), 1);
  // The way back of the sum above: 120 in the drawing less the fill wall's 50 gives the 70 that
  // was stored. Without that subtraction the strip would shift by 50 with each save and read.
  EXPECT_EQ(rs.GetFieldValue(L"ec").lVal, 70);
  rs.Close();
  db.Close();
}

TEST_F(ModelReader, PicksAtANodeInsideACapAndOnNothing) {
  std::filesystem::copy_file(BuildDir() + "/examples/footings/Dravo_0.MDB", dir.native() + "/Dravo_0.MDB");
  ReadAndShow();
  struct Case {
    const wchar_t* answer;
    int bits;
    w3nUniqueID object;
  };
  // Node 0 at (0, 0) where two grid lines meet; the middle cap is 2400 mm square about node 4
  // (6000, 6000) with piles 800 mm off its centre; (3000, 3000) is 3 m from every grid line.
  const Case cases[] = {
      {L"at 10,-10", W3N_RT_NORMAL, (*GetMemberGroup(kKindNode))[0]},
      {L"at 6500,6400", W3N_RT_NORMAL, (*GetMemberGroup(kKindDais))[2]},
      {L"at 3000,3000", W3N_RT_NONE, w3nUniqueID::ERR},
  };
  // The first point lies 10 mm off node 0 in both directions, and the node must win over the grid
  // lines that meet there. The second lies 500 and 400 mm from the cap's centre, inside its half
  // width of 1200 but short of the piles, which begin 800 − 200 = 600 mm out.
  for (const Case& c : cases) {
    headless::PushAnswer(headless::Kind::Pick, c.answer);
    std::vector<w3nUniqueID> picked;
    EXPECT_EQ(w3nInterfaceMgr::PickSCObject(picked, nullptr, L"选择", 0), c.bits) << std::wstring(c.answer);
    // A pick that hits nothing leaves the vector empty, so the error id stands in for its first
    // element.
    EXPECT_EQ(picked.empty() ? w3nUniqueID::ERR : picked[0], c.object) << std::wstring(c.answer);
  }
  // The view is shared by the whole process and would otherwise still show this model in the next
  // test.
  drawing::Current().Reset();
}

TEST_F(ModelReader, PileCopyAndMoveByTwoPoints) {
  {
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(ReaderTemplateDb(), dir.win(L"Dravo_0.MDB")));
    b.AddNode(0, 0);
    const int def = b.AddPileDef(400, 800.0);
    b.AddPile(1000, 1000, def, 12.0);
    ASSERT_TRUE(b.Finish());
  }
  ReadAndShow();
  headless::ClearAnswers();
  // Queues the answers in the order the command asks for them: the selection, then the two points.
  // The queue is cleared afterwards because a command that selects nothing stops early, and its
  // unused points would answer the next run.
  auto run = [](const wchar_t* command, const wchar_t* pick, const wchar_t* from, const wchar_t* to) {
    headless::PushAnswer(headless::Kind::Pick, pick);
    headless::PushAnswer(headless::Kind::Prompt, from);
    headless::PushAnswer(headless::Kind::Prompt, to);
    CommandFunc::RunCommand(command);
    headless::ClearAnswers();
  };
  const w3nDbGroup* piles = GetMemberGroup(kKindPile);
  // Only piles can be selected: the node under (0, 0) is not taken.
  run(L"dravo_pile_copy", L"at 0,0", L"0,0", L"500,0");
  EXPECT_EQ(piles->GetCount(), 1);
  // The pick is 100 mm off the centre of a 400 mm pile, so it hits. The copy is shifted by the
  // difference of the two points, (2000, 500), which takes it from (1000, 1000) to (3000, 1500).
  run(L"dravo_pile_copy", L"at 1100,1000", L"1000,1000", L"3000,1500");
  ASSERT_EQ(piles->GetCount(), 2);
  const auto* source = BlockAs<V_qelAppPile>((*piles)[0]);
  const auto* copy = BlockAs<V_qelAppPile>((*piles)[1]);
  EXPECT_EQ(copy->rec.x, 3000.0);
  EXPECT_EQ(copy->rec.y, 1500.0);
  EXPECT_EQ(copy->rec.idDef, source->rec.idDef);
  EXPECT_EQ(copy->rec.dLength, 12.0);
  EXPECT_EQ(source->rec.x, 1000.0);
  // Only the difference of the points counts, so they need not lie on the pile: (0, 500) raises y
  // from 1500 to 2000. The move changes the pile in place, which is why the pointer taken above
  // still shows the new values.
  run(L"dravo_pile_move", L"at 3000,1500", L"0,0", L"0,500");
  EXPECT_EQ(copy->rec.x, 3000.0);
  EXPECT_EQ(copy->rec.y, 2000.0);
  EXPECT_EQ(source->rec.y, 1000.0);
  // The layers are pickable again after the commands, and the view shows the moved pile.
  for (const auto& layer : drawing::Current().layers) EXPECT_FALSE(layer.rec.IsLocked()) << layer.rec.GetName();
  // Picks at the new position without a redraw by the test, so the command itself must have
  // updated the view.
  headless::PushAnswer(headless::Kind::Pick, L"at 3000,2000");
  std::vector<w3nUniqueID> picked;
  EXPECT_EQ(w3nInterfaceMgr::PickSCObject(picked, nullptr, L"选择", 0), W3N_RT_NORMAL);
  EXPECT_EQ(picked, std::vector<w3nUniqueID>{(*piles)[1]});
  drawing::Current().Reset();
}

// Each run of a command object is one undo step of the drawing: the move is taken back and done
// again; a run that changes nothing leaves no step.
TEST_F(ModelReader, PileMoveUndoneAndRedone) {
  {
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(ReaderTemplateDb(), dir.win(L"Dravo_0.MDB")));
    b.AddNode(0, 0);
    b.AddPile(1000, 1000, b.AddPileDef(400, 800.0), 12.0);
    ASSERT_TRUE(b.Finish());
  }
  ReadAndShow();
  RegisterModellerCommands();
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  // Drops whatever steps reading the model left, so that the counts below include only the
  // commands run here.
  db->ClearUndo();
  headless::ClearAnswers();
  headless::PushAnswer(headless::Kind::Pick, L"at 1000,1000");
  headless::PushAnswer(headless::Kind::Prompt, L"0,0");
  headless::PushAnswer(headless::Kind::Prompt, L"2000,0");
  CommandFunc::RunCommand(L"dravo_pile_move");
  headless::ClearAnswers();
  // The id is kept and looked up again after each command, so no check depends on a pointer that
  // has to outlive an undo or redo.
  const w3nUniqueID pile = (*GetMemberGroup(kKindPile))[0];
  EXPECT_EQ(BlockAs<V_qelAppPile>(pile)->rec.x, 3000.0);
  ASSERT_EQ(db->UndoStepCount(), 1);
  EXPECT_EQ(db->LastUndoStepName(), L"dravo_pile_move");
  // Picking nothing changes nothing.
  headless::PushAnswer(headless::Kind::Pick, L"none");
  CommandFunc::RunCommand(L"dravo_pile_move");
  headless::ClearAnswers();
  // Still the one step of the move: a run without a selection must not add an empty step that the
  // user would have to undo.
  EXPECT_EQ(db->UndoStepCount(), 1);

  CommandFunc::RunCommand(L"dravo_undo");
  EXPECT_EQ(BlockAs<V_qelAppPile>(pile)->rec.x, 1000.0);
  EXPECT_EQ(BlockAs<V_qelAppPile>(pile)->rec.y, 1000.0);
  EXPECT_EQ(db->UndoStepCount(), 0);
  CommandFunc::RunCommand(L"dravo_redo");
  EXPECT_EQ(BlockAs<V_qelAppPile>(pile)->rec.x, 3000.0);
  EXPECT_EQ(db->RedoStepCount(), 0);
  // Puts the pile back at (1000, 1000) and leaves one step to redo, which the next move has to
  // discard.
  CommandFunc::RunCommand(L"dravo_undo");
  // A new change drops what could be redone.
  headless::PushAnswer(headless::Kind::Pick, L"at 1000,1000");
  headless::PushAnswer(headless::Kind::Prompt, L"0,0");
  headless::PushAnswer(headless::Kind::Prompt, L"0,500");
  CommandFunc::RunCommand(L"dravo_pile_move");
  headless::ClearAnswers();
  EXPECT_EQ(db->RedoStepCount(), 0);
  CommandFunc::RunCommand(L"dravo_redo");
  // The redo had nothing left to do, so the pile stays where the second move put it, at (1000,
  // 1500). Had the old step survived, x would be 3000.
  EXPECT_EQ(BlockAs<V_qelAppPile>(pile)->rec.x, 1000.0);
  EXPECT_EQ(BlockAs<V_qelAppPile>(pile)->rec.y, 1500.0);
  drawing::Current().Reset();
}

// Through the host: the footings example re-read and saved, then its model file opened again.
TEST(ModellerHost, FootingsReadSavedAndReopenedWriteTheSameRows) {
  TempDir copy;
  // The model is named after the project folder: "footings_F".
  const std::string folder = copy.native() + "/footings";
  CopyExample("footings", folder);
  // Each stream is a temporary that closes at the end of its statement, so the scripts are
  // complete on disk before the host is started.
  std::ofstream(folder + "/read.txt") << "label DRAVO_BUILDING\ndravo_read\ndravo_save\n";
  std::ofstream(folder + "/open.txt") << "open footings_F.qlc\ndravo_save\n";
  const wchar_t* tables[] = {L"node",     L"iwag",     L"app_dais", L"DEF_dais", L"dais_pt",
                             L"app_Pile", L"DEF_PILE", L"app_DJ",   L"DEF_DJ"};
  const std::wstring db = ToWindowsPath(folder + "/Dravo_0.MDB");
  auto snapshot = [&](std::map<std::wstring, std::vector<std::wstring>>& rows, std::map<std::wstring, long>& last) {
    zorDAODatabase raw;
    ASSERT_TRUE(raw.Open(CString(db.c_str())));
    // The map creates last[t] as 0, the start value TableRows needs for the highest ID.
    for (const wchar_t* t : tables) rows[t] = TableRows(raw, t, &last[t]);
    raw.Close();
  };
  std::map<std::wstring, std::vector<std::wstring>> stored, first, second;
  std::map<std::wstring, long> storedId, firstId, secondId;
  snapshot(stored, storedId);
  int status = -1;
  std::string out = RunVeza("--project " + folder + " --script " + folder + "/read.txt", status);
  // The host's output is added to the message, as it is the only trace of what went wrong inside
  // the run.
  ASSERT_EQ(status, 0) << out;
  for (const char* f : {"footings_F.qlc", "footings_F.tmp", "Dravo_0.dat", "package.ini"})
    EXPECT_TRUE(std::filesystem::exists(folder + "/" + f)) << f;
  wchar_t count[16] = {};
  GetPrivateProfileStringW(L"dravo", L"FNCount", L"", count, 16, ToWindowsPath(folder + "/package.ini").c_str());
  EXPECT_EQ(std::wstring(count), L"3");  // model file, database and the geological file
  snapshot(first, firstId);
  // Fixed counts guard the comparisons below, which two empty tables would pass as well. The five
  // caps share one definition with four corners and four piles.
  EXPECT_EQ(first[L"node"].size(), 9u);
  EXPECT_EQ(first[L"iwag"].size(), 12u);
  EXPECT_EQ(first[L"app_dais"].size(), 5u);
  EXPECT_EQ(first[L"dais_pt"].size(), 4u);
  EXPECT_EQ(first[L"app_Pile"].size(), 4u);
  for (const wchar_t* t : tables) {
    EXPECT_EQ(first[t], stored[t]) << std::wstring(t);
    EXPECT_EQ(firstId[t], storedId[t]) << std::wstring(t) << ": IDs kept";
  }
  // Node 0 moved in the live and the committed database: the drawing of the model file wins.
  for (const char* f : {"/Dravo_0.MDB", "/Dravo_0.dat"}) {
    zorDAODatabase raw;
    ASSERT_TRUE(raw.Open(CString(ToWindowsPath(folder + f).c_str())));
    // The lowest ID belongs to node 0. If the 111 is still there in the last snapshot, the save
    // took its nodes from a database and not from the model file.
    ASSERT_TRUE(raw.Execute(L"update node set X = 111 where ID = (select min(ID) from node)"));
    raw.Close();
  }
  out = RunVeza("--project " + folder + " --script " + folder + "/open.txt", status);
  ASSERT_EQ(status, 0) << out;
  snapshot(second, secondId);
  for (const wchar_t* t : tables) {
    // The model file keeps the beam sizes of beam-type footings only: a sloped footing has none
    // when it comes back, as the database kept it.
    EXPECT_EQ(second[t], first[t]) << std::wstring(t);
    EXPECT_EQ(secondId[t], firstId[t]) << std::wstring(t);
  }
}

}  // namespace
