// The section-definition exchange file: the footings example's definitions exported and read
// back, a second export that adds nothing, and the reader on hand-made rows.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "data/MemberGroups.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/SectionExchange.h"
#include "data/clsJcModelDb.h"
#include "platform/winapi/TempDir.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/PathMap.h"

namespace {

namespace fs = std::filesystem;

// Integer cells of a query, row after row.
std::vector<std::vector<long>> Query(const fs::path& file, const char* sql) {
  // An open or prepare that fails gives no rows at all, so callers that use .at(0) throw instead
  // of reading a false zero.
  sqlite3* db = nullptr;
  std::vector<std::vector<long>> rows;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite can hand back a handle even when opening fails, so it is closed here too; closing a
    // null handle does nothing.
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK)
    while (sqlite3_step(s) == SQLITE_ROW) {
      std::vector<long> row;
      // sqlite3_column_int turns a NULL into 0 and cuts a real to an integer, so columns where
      // that difference matters are read through Text.
      for (int i = 0; i < sqlite3_column_count(s); ++i) row.push_back(sqlite3_column_int(s, i));
      rows.push_back(row);
    }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return rows;
}

// Joins the cells into one string, each followed by a semicolon, with NULL written as "null". Rows
// follow one another without a mark of their own: one row of 1, 10000, 10000 gives
// "1;10000;10000;", and so would three rows of one cell.
std::string Text(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK)
      while (sqlite3_step(s) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(s); ++i) {
          // The pointer belongs to the statement and holds until the next step or finalize, so the
          // text is copied into out at once.
          const unsigned char* t = sqlite3_column_text(s, i);
          out += (t ? reinterpret_cast<const char*>(t) : "null") + std::string(";");
        }
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return out;
}

// Runs statements on a file that must already exist, as the open flags do not include creation. A
// failed ASSERT in this helper leaves the helper but not the calling test, which goes on with the
// file unchanged.
void Exec(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  char* err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  // The message is allocated by sqlite3_exec and has to be released with sqlite3_free, which
  // accepts null when there was no error.
  sqlite3_free(err);
  sqlite3_close(db);
}

// Adds up the rows of the twelve exchange tables. A missing table makes Query return nothing, and
// .at(0) then throws, so the sum also proves that all twelve exist.
long TotalRows(const fs::path& file) {
  long n = 0;
  for (const char* t : {"ver", "DEF_DJ", "DEF_dais", "dais_stepH", "app_Pile", "dais_Cir", "dais_pt", "DEF_PILE",
                        "DEF_FBEAM", "DEF_TJ", "DEF_LL", "DEF_ZD"})
    n += Query(file, ("select count(*) from " + std::string(t)).c_str()).at(0).at(0);
  return n;
}

CString Win(const fs::path& p) { return CString(ToWindowsPath(p.string()).c_str()); }

// The working database is shared by all tests in the process. It is emptied on both sides of a
// test so that CollectDrawingDefinitions finds nothing left by another one.
class SectionExchange : public ::testing::Test {
 protected:
  void SetUp() override { w3nDbAdministrator::GetWorkingDataBase()->Clear(); }
  void TearDown() override { w3nDbAdministrator::GetWorkingDataBase()->Clear(); }
};

TEST_F(SectionExchange, FootingsExampleExportedTwiceAndReadBack) {
  TempDir dir;
  // The model is opened from a copy in the temporary folder, which keeps the built example out of
  // reach of the test.
  fs::copy_file(BuildDir() + "/examples/footings/Dravo_0.MDB", dir.native() + "/Dravo_0.MDB");
  {
    clsJcModelDb db;
    ASSERT_EQ(db.Open(CString(dir.win(L"Dravo_0.MDB").c_str()), 0), 1);
    ReadModelIntoDrawing(db);
    db.Close();
  }
  const fs::path out = fs::path(BuildDir()) / "test-output" / "section-exchange";
  fs::create_directories(out);
  const fs::path file = out / "footings.gjdb";
  // The output folder outlives the run, and an export merges into a file it finds. An earlier file
  // must go first, or the counts below would not describe this export alone.
  fs::remove(file);

  ExchangeLists chosen = CollectDrawingDefinitions();
  ASSERT_EQ(chosen.footings.size(), 1u);
  ASSERT_EQ(chosen.caps.size(), 1u);
  ASSERT_EQ(chosen.piles.size(), 1u);
  ASSERT_TRUE(ExportDefinitions(Win(file), chosen));

  // Together with TotalRows, which needs its twelve tables to exist, this shows that the file has
  // no others.
  EXPECT_EQ(Query(file, "select count(*) from sqlite_master where type = 'table'"), (std::vector<std::vector<long>>{{12}}));
  EXPECT_EQ(Text(file, "select ID, update_ver, original_ver from ver"), "1;10000;10000;");
  // The example's footing: 2400 × 2400 × 400 under 1200 × 1200 × 300.
  EXPECT_EQ(Query(file, "select n, s0, b0, h0, s1, b1, h1, lID from DEF_DJ"),
            (std::vector<std::vector<long>>{{2, 2400, 2400, 400, 1200, 1200, 300, 1}}));
  // The cap: its number twice, its four piles on the one pile definition 0.
  EXPECT_EQ(Query(file, "select lID, DaisFlag, npile from DEF_dais"), (std::vector<std::vector<long>>{{0, 0, 4}}));
  // The cap has four pile rows; distinct folds them into one, which proves that they all name pile
  // definition 0 and cap 0.
  EXPECT_EQ(Query(file, "select distinct kind, DaisFlag from app_Pile"), (std::vector<std::vector<long>>{{0, 0}}));
  EXPECT_EQ(Query(file, "select B, F1, lID from DEF_PILE"), (std::vector<std::vector<long>>{{400, 800, 0}}));
  // Read as text because Query would show these NULL cells as 0.
  EXPECT_EQ(Text(file, "select lNewFlag, lIsUsed, lBeamNums from DEF_DJ"), "null;null;null;");

  // The total over all tables is compared, so a repeated row in a subordinate table such as
  // app_Pile or dais_pt would show up as well as a repeated definition.
  const long rows = TotalRows(file);
  ExchangeLists again = CollectDrawingDefinitions();
  ASSERT_TRUE(ExportDefinitions(Win(file), again));
  const long added = TotalRows(file) - rows;
  EXPECT_EQ(added, 0);
  std::printf("exchange.second_export_added = %ld\n", added);

  ExchangeLists read;
  ASSERT_TRUE(ImportDefinitions(Win(file), read));
  ASSERT_EQ(read.footings.size(), 1u);
  // Footings are numbered from 1 in the file, while caps and piles start at 0.
  EXPECT_EQ(read.footings[0]->lID, 1u);
  EXPECT_TRUE(read.footings[0]->IsEqual(*chosen.footings[0]));
  ASSERT_EQ(read.caps.size(), 1u);
  EXPECT_EQ(read.caps[0]->lID, 0u);
  EXPECT_EQ(read.caps[0]->GetPileCount(), 4);
  EXPECT_EQ(read.caps[0]->H[0], 1000);
  ASSERT_EQ(read.piles.size(), 1u);
  EXPECT_EQ(read.piles[0].def->lID, 0u);
  EXPECT_EQ(read.piles[0].def->B, 400);
}

// Lists with one polygon cap of two steps, one circular cap and two pile definitions (3 and 5).
ExchangeLists HandLists() {
  ExchangeLists l;
  auto poly = std::make_unique<V_ClsData_Def_Dais>();
  // A cap with ns other than 0 is described here by its outlines, one per step; the circular cap
  // below has ns 0 and uses D.
  poly->ns = 2;
  poly->nstep = 2;
  // The 80 is there to be raised: ReaderRulesOnCapRows expects it back as 100, and the 300
  // unchanged.
  poly->H = {80, 300, 0};
  poly->outline[0] = {{-1000, -1000, 0}, {1000, -1000, 0}, {1000, 1000, 0}};
  poly->outline[1] = {{-500, -500, 0}, {500, -500, 0}, {500, 500, 0}};
  V_ClsData_App_Pile p;
  p.nDefNo = 7;  // names a pile definition the file lacks
  poly->AddPile(p);
  p.x = 1200;
  // This is the lID of the second pile definition, not its place in the list. The reader test
  // expects place 1 for it.
  p.nDefNo = 5;
  poly->AddPile(p);
  poly->lID = 0;
  l.caps.push_back(std::move(poly));
  auto circle = std::make_unique<V_ClsData_Def_Dais>();
  circle->ns = 0;
  circle->nstep = 1;
  circle->D = {1500.7, 0, 0};
  circle->lID = 1;
  l.caps.push_back(std::move(circle));
  ExchangePile pile{std::make_unique<V_ClsData_Def_Pile>(), -1};
  // The numbers 3 and 5 leave gaps on purpose of the data: a number can then not be mistaken for a
  // place, since 3 stands at place 0 and 5 at place 1.
  pile.def->lID = 3;
  l.piles.push_back(std::move(pile));
  ExchangePile second{std::make_unique<V_ClsData_Def_Pile>(), -1};
  second.def->B = 600;
  second.def->lID = 5;
  l.piles.push_back(std::move(second));
  return l;
}

TEST_F(SectionExchange, ReaderRulesOnCapRows) {
  TempDir dir;
  const fs::path file = fs::path(dir.native()) / "hand.gjdb";
  ExchangeLists lists = HandLists();
  ASSERT_TRUE(ExportDefinitions(Win(file), lists));
  // Two caps the reader cannot share out: no steps, and three steps on two points.
  Exec(file,
       "insert into DEF_dais(ns,means,nstep,npile,DaisFlag,ecx,ecy,lID) values(2,10,0,0,5,0,0,5);"
       "insert into dais_pt(DaisFlag,nstep,x,y,z) values(5,0,0,0,0);"
       "insert into DEF_dais(ns,means,nstep,npile,DaisFlag,ecx,ecy,lID) values(2,10,3,0,6,0,0,6);"
       "insert into dais_pt(DaisFlag,nstep,x,y,z) values(6,0,0,0,0);"
       "insert into dais_pt(DaisFlag,nstep,x,y,z) values(6,0,1,0,0);"
       "insert into DEF_dais(ns,means,nstep,npile,DaisFlag,ecx,ecy,lID) values(0,10,1,0,8,0,0,8);"
       "insert into dais_Cir(DaisFlag,D) values(8,900.0);");

  ExchangeLists read;
  ASSERT_TRUE(ImportDefinitions(Win(file), read));
  // Caps 5 and 6 are refused and counted, yet the import still succeeds and goes on to cap 8 after
  // them.
  EXPECT_EQ(read.refusedCaps, 2);
  ASSERT_EQ(read.caps.size(), 3u);  // the two written caps and the last good one, renumbered
  // Numbers follow the list of accepted caps, so the row stored with lID 8 comes back as 2.
  for (std::size_t i = 0; i < read.caps.size(); ++i) EXPECT_EQ(read.caps[i]->lID, i);
  const V_ClsData_Def_Dais& poly = *read.caps[0];
  EXPECT_EQ(poly.H[0], 100);  // a step of 80 reads as 100
  EXPECT_EQ(poly.H[1], 300);
  ASSERT_EQ(poly.outline[0].size(), 3u);  // six points, three a step, in file order
  ASSERT_EQ(poly.outline[1].size(), 3u);
  // Six points over two steps give three each, so the fourth point in the file opens the second
  // outline.
  EXPECT_DOUBLE_EQ(poly.outline[1][0].x, -500);
  ASSERT_EQ(poly.GetPileCount(), 2);
  auto pile = poly.GetFirstPile();
  EXPECT_EQ(pile->nDefNo, 0);  // definition 7 is not in the file
  ++pile;
  EXPECT_EQ(pile->nDefNo, 1);  // definition 5: the file's second pile, number 1
  EXPECT_DOUBLE_EQ(read.caps[1]->D[0], 1500.0);  // the fraction dropped
  EXPECT_DOUBLE_EQ(read.caps[2]->D[0], 900.0);
}

TEST_F(SectionExchange, MergeNumbersNewDefinitionsAfterTheFiles) {
  TempDir dir;
  const fs::path file = fs::path(dir.native()) / "merge.gjdb";
  ExchangeLists first = HandLists();
  ASSERT_TRUE(ExportDefinitions(Win(file), first));
  // A second pile definition and a cap on it; the first pile again, which the file has.
  ExchangeLists more;
  // Apart from its lID this equals the first pile of HandLists, 0 here against 3 there. It has to
  // be recognised all the same, so the number takes no part in the comparison.
  ExchangePile same{std::make_unique<V_ClsData_Def_Pile>(), -1};
  same.def->lID = 0;
  more.piles.push_back(std::move(same));
  ExchangePile other{std::make_unique<V_ClsData_Def_Pile>(), -1};
  other.def->B = 800;
  other.def->F1 = 2500.0;
  other.def->lID = 1;
  more.piles.push_back(std::move(other));
  auto cap = std::make_unique<V_ClsData_Def_Dais>();
  cap->ns = 0;
  cap->D = {2400, 0, 0};
  V_ClsData_App_Pile p;
  // Within this list 1 means the 800 pile, but in the file 1 is already the 600 pile. The export
  // must rewrite the reference to 2, or the cap would silently stand on the wrong pile.
  p.nDefNo = 1;
  cap->AddPile(p);
  more.caps.push_back(std::move(cap));
  auto dj = std::make_unique<V_ClsData_Def_DJ>();
  more.footings.push_back(std::move(dj));
  ASSERT_TRUE(ExportDefinitions(Win(file), more));

  // The numbers 3 and 5 from the first export are stored as 0 and 1; the repeated pile adds no row
  // and the 800 pile takes 2.
  EXPECT_EQ(Query(file, "select B, lID from DEF_PILE order by ID"), (std::vector<std::vector<long>>{{500, 0}, {600, 1}, {800, 2}}));
  EXPECT_EQ(Query(file, "select lID, DaisFlag from DEF_dais order by ID"),
            (std::vector<std::vector<long>>{{0, 0}, {1, 1}, {2, 2}}));
  // The new cap's pile names the new pile definition by its number in the file.
  EXPECT_EQ(Query(file, "select kind from app_Pile where DaisFlag = 2"), (std::vector<std::vector<long>>{{2}}));
  EXPECT_EQ(Query(file, "select lID from DEF_DJ"), (std::vector<std::vector<long>>{{1}}));
  // One pair of values means one row: the second export did not add another version record.
  EXPECT_EQ(Text(file, "select update_ver, original_ver from ver"), "10000;10000;");
}

TEST_F(SectionExchange, AFileThatCannotBeOpenedIsReported) {
  TempDir dir;
  ExchangeLists none;
  EXPECT_FALSE(ImportDefinitions(Win(fs::path(dir.native()) / "missing.gjdb"), none));
  // An export can create a missing file, as the other tests rely on, so the failure is provoked
  // with a folder that does not exist.
  EXPECT_FALSE(ExportDefinitions(Win(fs::path(dir.native()) / "no-folder" / "x.gjdb"), none));
}

}  // namespace
