// Tie beams of older model databases split at the grid lines that lie on them: one new tie beam
// per grid line, linked both ways, the same section and properties; one that covers no grid line
// is kept whole and named; the schema upgrade runs the split once, when "app_LL" lacks "ngrid".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "dao/zorDAODatabase.h"
#include "data/MemberGroups.h"
#include "tables/ReadModelIntoDrawing.h"
#include "tables/TieBeamSplit.h"
#include "data/V_ClsData_Def_Beam.h"
#include "data/clsJcModelDb.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppLL.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppNode.h"
#include "graphics/DrawingDatabase.h"
#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"
#include "tests/modeller/ModelDbQuery.h"
#include "winapi/PathMap.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"

namespace tie_beam_split_test {

// The tests draw nodes, grid lines and tie beams as entities in the one working database of the
// process, and keep a copy of an example model database in a temporary folder; the split works on
// both. Results are then read from two sides: the entities through the member group and their
// links, and the rows of "app_LL" by SQL once the database is closed. The order of drawing
// matters, because the rows name nodes and grid lines by numbers counted from 0 in that order. The
// working database and the log sink outlive a test, so they are reset both before and after it.
class TieBeamSplit : public ::testing::Test {
 protected:
  void SetUp() override {
    Clean();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    // A private copy, since the tests drop columns and rewrite "app_LL".
    std::filesystem::copy_file(BuildDir() + "/examples/footings/Dravo_0.MDB", dir.native() + "/Dravo_0.MDB");
    AddDefinition();
  }
  // Must run again after Clean() wherever Tie() is used: clearing the database leaves `def`
  // pointing at a block that is gone.
  void AddDefinition() {
    auto* d = new V_ClsData_Def_Beam;
    d->B = 300, d->H = 600;
    def = Db()->AddBlock(d);
    GetDefinitionGroup(kKindLL, true)->Append(def);
  }
  void TearDown() override {
    // The sink captures this fixture, so it has to go before the fixture does.
    headless::SetLogSink({});
    Clean();
  }
  static void Clean() {
    headless::ClearAnswers();
    Db()->Clear();
    drawing::Current().Reset();
  }
  static w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }
  CString path() const { return CString(dir.win(L"Dravo_0.MDB").c_str()); }
  // The first node drawn gets save number 0, the next 1, and so on; the SQL checks count on this.
  static w3nUniqueID Node(double x, double y) {
    auto* n = new V_qelAppNode;
    n->rec.x = x, n->rec.y = y;
    w3nUniqueID id;
    AddEntityByKind(kKindNode, n, id, 1);
    return id;
  }
  static V_qelAppNet* Grid(const w3nUniqueID& a, const w3nUniqueID& b) {
    auto* g = new V_qelAppNet;
    g->rec.idStart = a, g->rec.idEnd = b;
    w3nUniqueID id;
    AddEntityByKind(kKindGrid, g, id, 1);
    return BlockAs<V_qelAppNet>(id);
  }
  // idGrid stays unset, as for a beam not yet split. The other properties get distinct values, so
  // that one lost or swapped in the split shows up.
  V_qelAppLL* Tie(const w3nUniqueID& a, const w3nUniqueID& b) {
    auto* t = new V_qelAppLL;
    t->rec.idStart = a, t->rec.idEnd = b;
    t->rec.idDef = def;
    t->rec.ec = 50;
    t->rec.fMD = 3.5, t->rec.fML = 1.5;
    t->rec.dBotElevat = -1.2;
    t->rec.iHinge = 2;
    w3nUniqueID id;
    AddEntityByKind(kKindLL, t, id, 1);
    return BlockAs<V_qelAppLL>(id);
  }
  // Keeps the group's order, which the checks by index rely on. The group must exist, so at least
  // one tie beam has to have been added.
  static std::vector<V_qelAppLL*> Ties() {
    std::vector<V_qelAppLL*> list;
    for (const w3nUniqueID& id : GetMemberGroup(kKindLL)->Members()) list.push_back(BlockAs<V_qelAppLL>(id));
    return list;
  }
  static bool Links(const LinkedMembers& links, const w3nUniqueID& id) {
    const std::vector<w3nUniqueID>& ids = links.GetLinkedIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  TempDir dir;
  w3nUniqueID def;
  std::vector<std::wstring> log;
};

TEST_F(TieBeamSplit, BeamAcrossTwoGridLinesBecomesTwoAndOneOnNoGridLineIsKept) {
  const w3nUniqueID a = Node(0, 0), b = Node(6000, 0), c = Node(12000, 0);
  const w3nUniqueID d = Node(0, 8000), e = Node(9000, 8000);
  V_qelAppNet* ab = Grid(a, b);
  V_qelAppNet* bc = Grid(b, c);
  Grid(a, d);  // crosses the lone tie beam's line only at an end
  Tie(a, c);
  Tie(d, e);  // no grid line lies on it
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  const TieBeamSplitCounts counts = SplitTieBeamsByGrid(db);
  db.Close();
  // `beams` counts the new tie beams, not the old ones that were split: one old beam gives 2 here.
  EXPECT_EQ(counts.beams, 2);
  EXPECT_EQ(counts.kept, 1);

  const std::vector<V_qelAppLL*> ties = Ties();
  ASSERT_EQ(ties.size(), 3u);
  // The kept one first, as it stood; then the new ones in grid order.
  EXPECT_EQ(ties[0]->rec.idStart, d);
  EXPECT_EQ(ties[0]->rec.idEnd, e);
  EXPECT_TRUE(ties[0]->rec.idGrid.IsErr());
  const V_qelAppNet* grids[] = {ab, bc};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // Index 0 is the kept beam, so grid line i belongs to entry i + 1.
    const V_qelAppLL& t = *ties[static_cast<std::size_t>(i) + 1];
    EXPECT_EQ(t.rec.idStart, grids[i]->rec.idStart);
    EXPECT_EQ(t.rec.idEnd, grids[i]->rec.idEnd);
    EXPECT_EQ(t.rec.idGrid, grids[i]->Getid());
    EXPECT_EQ(t.rec.idDef, def);
    EXPECT_EQ(t.rec.ec, 50);
    EXPECT_DOUBLE_EQ(t.rec.fMD, 3.5);
    EXPECT_DOUBLE_EQ(t.rec.fML, 1.5);
    EXPECT_DOUBLE_EQ(t.rec.dBotElevat, -1.2);
    EXPECT_EQ(t.rec.iHinge, 2);
    // The link has to be there from the grid line and the node as well as from the beam's own
    // record.
    EXPECT_TRUE(Links(grids[i]->links, t.Getid()));
    EXPECT_TRUE(Links(BlockAs<V_qelAppNode>(t.rec.idStart)->links, t.Getid()));
  }
  // The old one is gone from the nodes it joined.
  EXPECT_EQ(std::count_if(BlockAs<V_qelAppNode>(c)->links.GetLinkedIds().begin(),
                          BlockAs<V_qelAppNode>(c)->links.GetLinkedIds().end(),
                          [](const w3nUniqueID& id) { return BlockAs<V_qelAppLL>(id) != nullptr; }),
            1);
  // Named once; "app_LL" holds the three with their grid lines (save numbers, 0 for none).
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::wstring& l) { return l.find(L"拉梁(节点4-节点5)") == 0; }), 1);
  ModelDbQuery q(std::filesystem::path(dir.native()) / "Dravo_0.MDB");
  EXPECT_EQ(q.Number(L"select count(*) from app_LL"), 3);
  // ngrid = 0 means both "no grid line" and the first grid line, so the node numbers tell the rows
  // apart: 3 and 4 are the kept beam's, 0 and 1 those of the first grid line.
  EXPECT_EQ(q.Number(L"select count(*) from app_LL where ngrid = 0 and nbg = 3 and ned = 4"), 1);
  EXPECT_EQ(q.Number(L"select count(*) from app_LL where ngrid = 0 and nbg = 0 and ned = 1"), 1);
  EXPECT_EQ(q.Number(L"select count(*) from app_LL where ngrid = 1 and nbg = 1 and ned = 2"), 1);
  std::printf("tiesplit.beams = %d\n", counts.beams);
  std::printf("tiesplit.kept = %d\n", counts.kept);
}

// The limit holds on both sides of the beam: 4 and −4.9 are within it, 6 and −6 are not.
TEST_F(TieBeamSplit, GridLineCountsWithinFiveMillimetresOfTheBeam) {
  struct Case {
    double offset;  // of both grid nodes beside the tie beam's line, mm
    std::size_t made;
  } cases[] = {{0, 1}, {4, 1}, {-4.9, 1}, {6, 0}, {-6, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.offset);
    // Without this the grid line of the previous offset would still lie there and be counted too.
    Clean();
    AddDefinition();
    const w3nUniqueID a = Node(0, 0), b = Node(12000, 0);
    // It covers only 3000 to 9000 of the beam's 12000, so a grid line need not reach the beam's
    // ends to count.
    Grid(Node(3000, k.offset), Node(9000, k.offset));
    std::vector<V_qelAppLL*> list;
    SplitTieBeamByGrid(*Tie(a, b), list);
    EXPECT_EQ(list.size(), k.made);
    // The single-beam split only hands the new beams over in the list; they are not in the drawing
    // yet and belong to the caller.
    for (V_qelAppLL* t : list) delete t;
  }
}

// Both beams cover a–b, and each gives its own new beam there: nothing is merged. The long beam's
// rest, 6000 to 12000, has no grid line and leaves no beam behind.
TEST_F(TieBeamSplit, OverlappingBeamsEachGetOneOnTheSharedGridLine) {
  const w3nUniqueID a = Node(0, 0), b = Node(6000, 0), c = Node(12000, 0);
  V_qelAppNet* ab = Grid(a, b);
  Tie(a, c);
  Tie(a, b);
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  EXPECT_EQ(SplitTieBeamsByGrid(db).beams, 2);
  db.Close();
  for (V_qelAppLL* t : Ties()) EXPECT_EQ(t->rec.idGrid, ab->Getid());
  // Exactly the two new beams; a link left from an old one would make it more.
  EXPECT_EQ(ab->links.GetLinkedIds().size(), 2u);
}

TEST_F(TieBeamSplit, UpgradeOfATableWithoutGridColumnSplitsOnce) {
  {
    zorDAODatabase raw;
    ASSERT_TRUE(raw.Open(path()));
    // Makes the table look like that of an older database, which is what sets off the split in the
    // upgrade.
    ASSERT_TRUE(raw.Execute(L"alter table app_LL drop column ngrid"));
    raw.Close();
  }
  const w3nUniqueID a = Node(0, 0), b = Node(6000, 0), c = Node(12000, 0);
  Grid(a, b);
  Grid(b, c);
  Tie(a, c);
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  db.UpgradeSchema();
  // One beam over two grid lines has become two; with the one added below, an upgrade that leaves
  // them alone ends at 3.
  EXPECT_EQ(Ties().size(), 2u);
  // Once the column is there the upgrade leaves the tie beams alone.
  Tie(a, c);
  db.UpgradeSchema();
  db.Close();
  EXPECT_EQ(Ties().size(), 3u);
  ModelDbQuery q(std::filesystem::path(dir.native()) / "Dravo_0.MDB");
  // Still two rows although the drawing now holds three beams: the second upgrade did not write
  // the table again.
  EXPECT_EQ(q.Number(L"select count(*) from app_LL"), 2);
  EXPECT_EQ(q.Number(L"select count(*) from app_LL where ngrid = 0 and nbg = 0 and ned = 1"), 1);
  EXPECT_EQ(q.Number(L"select count(*) from app_LL where ngrid = 1 and nbg = 1 and ned = 2"), 1);
}

// The "tiebeams" example: four tie beams, each on its own grid line, come through the upgrade as
// they were, with the same rows.
TEST_F(TieBeamSplit, TieBeamsOnOneGridLineEachComeThroughTheUpgradeUnchanged) {
  // The example brings its own sections and beams, so the definition made in SetUp is dropped and
  // not added again.
  Clean();
  const std::filesystem::path project = std::filesystem::path(dir.native()) / "tiebeams";
  CopyExample("tiebeams", project);
  const CString db0(ToWindowsPath((project / "Dravo_0.MDB").string()).c_str());
  std::vector<double> before;
  {
    ModelDbQuery q(project / "Dravo_0.MDB");
    for (int i = 0; i < 4; ++i) {
      CString sql;
      // Packs the three numbers into one: nbg 2, ned 3, ngrid 1 gives 2003001. This is unambiguous
      // while ned and ngrid stay below 1000.
      sql.Format(L"select nbg * 1000000 + ned * 1000 + ngrid from app_LL where ID = %d", i + 1);
      before.push_back(q.Number(sql));
    }
  }
  clsJcModelDb db;
  ASSERT_EQ(db.Open(db0, 0), 1);
  // The drawing is filled while the table still has its column; only then is the column dropped,
  // so the upgrade must find the grid lines from the geometry.
  ReadModelIntoDrawing(db);
  ASSERT_TRUE(db.GetDatabase()->Execute(L"alter table app_LL drop column ngrid"));
  db.UpgradeSchema();
  db.Close();
  // A beam that found no grid line would be named in the log.
  EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](const std::wstring& l) { return l.find(L"拉梁(") == 0; }));
  ASSERT_EQ(Ties().size(), 4u);
  for (const V_qelAppLL* t : Ties()) {
    EXPECT_FALSE(t->rec.idGrid.IsErr());
    EXPECT_DOUBLE_EQ(t->rec.fMD, 10.0);
    EXPECT_DOUBLE_EQ(t->rec.dBotElevat, -1.0);
  }
  ModelDbQuery q(project / "Dravo_0.MDB");
  EXPECT_EQ(q.Number(L"select count(*) from app_LL"), 4);
  for (int i = 0; i < 4; ++i) {
    CString sql;
    // Looks the row up by its packed value and not by its ID, so the order of the rows may change;
    // `%.0f` prints the double without decimals.
    sql.Format(L"select count(*) from app_LL where nbg * 1000000 + ned * 1000 + ngrid = %.0f", before[static_cast<std::size_t>(i)]);
    EXPECT_EQ(q.Number(sql), 1) << before[static_cast<std::size_t>(i)];
  }
}

// The split has to cope with a missing group and must not create one on the way.
TEST_F(TieBeamSplit, NothingWithoutTieBeams) {
  Grid(Node(0, 0), Node(6000, 0));
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  const TieBeamSplitCounts counts = SplitTieBeamsByGrid(db);
  db.Close();
  EXPECT_EQ(counts.beams, 0);
  EXPECT_EQ(counts.kept, 0);
  EXPECT_EQ(GetMemberGroup(kKindLL), nullptr);
}

}  // namespace tie_beam_split_test
