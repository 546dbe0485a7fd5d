// Every example's model database read into the modeller, saved and read again: no table loses or gains
// rows, and the foundation tables the re-read carries over come back with their values.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"
#include "tests/FileBytes.h"

namespace examples_round_trip_test {

namespace fs = std::filesystem;

// Rows of every table but those the read makes anew from the load cases: the combinations of the
// edition ("LoadZhuHe") and the grid-line load totals ("Load_Line").
const std::set<std::string> kRemade = {"LoadZhuHe", "Load_Line", "sqlite_sequence"};

// Tables of the foundation the re-read copies over unchanged; "nCeng" of RaftSlab is left out: a
// waterproof slab is held as storey −1 by the re-read.
const std::vector<std::string> kCarried = {"DEF_DJ",  "app_DJ",    "DEF_dais",  "dais_stepH", "dais_pt", "dais_Cir",
                                           "app_Pile", "app_dais", "DEF_PILE", "DEF_TJ",     "app_tj",  "DEF_fbeam",
                                           "app_fbeam", "DEF_LL",  "app_LL",   "RaftSlab",   "RaftCornerPoint",
                                           "HouJiaoDai", "DEF_ZD"};

// The example projects that hold a model database.
std::vector<fs::path> ExampleModels() {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(ExampleProject("")))
    if (fs::exists(e.path() / "Dravo_0.MDB")) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

// A copy of the example in dir.
fs::path CopyInto(const TempDir& dir, const fs::path& example) {
  const fs::path project = fs::path(dir.native()) / example.filename();
  CopyExample(example.filename().string(), project);
  return project;
}

// The scripts "read.vzs", "read-save.vzs" and "save-again.vzs" (a read and two saves) in dir.
fs::path WriteScripts(const TempDir& dir) {
  const fs::path scripts = fs::path(dir.native()) / "scripts";
  fs::create_directories(scripts);
  std::ofstream(scripts / "read.vzs") << "label DRAVO_BUILDING\ndravo_read\n";
  std::ofstream(scripts / "read-save.vzs") << "label DRAVO_BUILDING\ndravo_read\ndravo_save\n";
  std::ofstream(scripts / "save-again.vzs") << "label DRAVO_BUILDING\ndravo_read\ndravo_save\ndravo_save\n";
  return scripts;
}

std::string Bytes(const fs::path& file) { return FileBytes(file); }

struct Db {
  explicit Db(const fs::path& file) { EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK); }
  ~Db() { sqlite3_close(db); }
  std::vector<std::vector<std::string>> Rows(const std::string& sql) {
    std::vector<std::vector<std::string>> out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return out;
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        const unsigned char* t = sqlite3_column_text(st, c);
        row.push_back(t != nullptr ? reinterpret_cast<const char*>(t) : "NULL");
      }
      out.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    return out;
  }
  std::map<std::string, long> Counts() {
    std::map<std::string, long> n;
    for (const auto& t : Rows("select name from sqlite_master where type = 'table'"))
      if (kRemade.count(t[0]) == 0) n[t[0]] = std::stol(Rows("select count(*) from \"" + t[0] + "\"")[0][0]);
    return n;
  }
  // The table's rows without "ID" (and "nCeng" of RaftSlab), sorted.
  std::vector<std::vector<std::string>> Content(const std::string& table) {
    std::string cols;
    for (const auto& c : Rows("select name from pragma_table_info('" + table + "')")) {
      if (c[0] == "ID" || (table == "RaftSlab" && c[0] == "nCeng")) continue;
      cols += (cols.empty() ? "\"" : ", \"") + c[0] + "\"";
    }
    if (cols.empty()) return {};
    auto rows = Rows("select " + cols + " from \"" + table + "\"");
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  sqlite3* db = nullptr;
};

// Read: the carried tables as the example holds them. Read and save, read again: every table but the
// remade ones with its rows, and the carried tables as the save left them (the save writes values it
// derives, such as the pile tops under a raft).
TEST(ExamplesRoundTrip, ReadSaveReadKeepsEveryTablesRows) {
  TempDir dir;
  const fs::path scripts = WriteScripts(dir);
  const std::vector<fs::path> examples = ExampleModels();
  for (const fs::path& e : examples) {
    SCOPED_TRACE(e.filename().string());
    const fs::path project = CopyInto(dir, e);
    auto run = [&](const char* script) {
      int status = -1;
      const std::string out = RunVeza("--project " + project.string() + " --script " + (scripts / script).string(), status);
      EXPECT_EQ(status, 0) << script << "\n" << out;
    };
    auto carried = [](Db& db) {
      std::map<std::string, std::vector<std::vector<std::string>>> c;
      for (const std::string& t : kCarried) c[t] = db.Content(t);
      return c;
    };
    auto now = [&] {
      Db db(project / "Dravo_0.MDB");
      return carried(db);
    };
    Db example(e / "Dravo_0.MDB");
    run("read.vzs");
    EXPECT_EQ(now(), carried(example));
    run("read-save.vzs");
    const auto saved = now();
    run("read.vzs");
    EXPECT_EQ(now(), saved);
    // The read records the edition the material table belongs to: one row more of "CalPara".
    auto expected = example.Counts();
    if (example.Rows("select * from CalPara where strSecName = 'MaterialEdition'").empty()) ++expected["CalPara"];
    EXPECT_EQ(Db(project / "Dravo_0.MDB").Counts(), expected);
    EXPECT_EQ(Db(project / "Dravo_0.MDB").Rows("select strValue from CalPara where strSecName = 'MaterialEdition'"),
              (std::vector<std::vector<std::string>>{{"0"}}));
  }
  EXPECT_GE(examples.size(), 13u);
}

// The first read-save of every example keeps the section names, the stored counts (each equal to
// its table), the axes' end nodes and every other table's rows; a second save of the unchanged
// model writes every row again with its ID: a second read and save leaves the file byte for byte,
// two saves after one read hold the same rows.
TEST(ExamplesRoundTrip, FirstReadSaveKeepsNamesCountsAndAxisEndsAndSavesAlike) {
  TempDir dir;
  const fs::path scripts = WriteScripts(dir);
  // Every table but the remade ones, each row with its ID.
  auto dump = [](const fs::path& file) {
    Db db(file);
    std::map<std::string, std::vector<std::vector<std::string>>> all;
    for (const auto& t : db.Rows("select name from sqlite_master where type = 'table' order by name"))
      all[t[0]] = db.Rows("select * from \"" + t[0] + "\" order by rowid");
    return all;
  };
  // ParaNums counts and the table rows each counts.
  const std::vector<std::pair<std::string, std::string>> counts = {
      {"naxis", "select count(*) from axis"},
      {"Nums_Points_All", "select count(*) from node"},
      {"Nums_Grid_Line", "select count(*) from iwag where ngrid = -1"},
      {"Nums_Col_Sec", "select (select count(*) from DEF_column) + (select count(*) from DEF_brace)"},
      {"Nums_Col", "select (select count(*) from app_column) + (select count(*) from app_brace)"}};
  const std::vector<fs::path> examples = ExampleModels();
  for (const fs::path& e : examples) {
    SCOPED_TRACE(e.filename().string());
    const fs::path project = CopyInto(dir, e);
    int status = -1;
    std::string out = RunVeza("--project " + project.string() + " --script " + (scripts / "read-save.vzs").string(), status);
    ASSERT_EQ(status, 0) << out;
    {
      Db example(e / "Dravo_0.MDB"), saved(project / "Dravo_0.MDB");
      for (const char* sql : {"select name from DEF_column order by name", "select j1, j2 from axis order by ID"})
        EXPECT_EQ(saved.Rows(sql), example.Rows(sql)) << sql;
      for (const auto& [column, table] : counts) {
        const std::string stored = "select " + column + " from ParaNums";
        EXPECT_EQ(saved.Rows(stored), example.Rows(stored)) << column;
        EXPECT_EQ(saved.Rows(stored), saved.Rows(table)) << column;
      }
    }
    const auto first = dump(project / "Dravo_0.MDB");
    const std::string firstBytes = Bytes(project / "Dravo_0.MDB");
    // A second read and save: the file page for page.
    out = RunVeza("--project " + project.string() + " --script " + (scripts / "read-save.vzs").string(), status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_TRUE(Bytes(project / "Dravo_0.MDB") == firstBytes);
    // Two saves after one read: every row (a table emptied and filled again may take its free
    // pages in another order).
    out = RunVeza("--project " + project.string() + " --script " + (scripts / "save-again.vzs").string(), status);
    ASSERT_EQ(status, 0) << out;
    const auto again = dump(project / "Dravo_0.MDB");
    ASSERT_EQ(again.size(), first.size());
    for (const auto& [table, rows] : first) EXPECT_EQ(again.at(table), rows) << table;
  }
  EXPECT_GE(examples.size(), 13u);
}

// A cap whose shape code says rectangle (2) while its outline holds the six corners of the three-pile
// cap CT-2 of "caps": the re-read keeps all six, the column at the centre stays on the cap.
TEST(ExamplesRoundTrip, CapOutlineKeepsEveryVertexWhateverItsShapeCode) {
  TempDir dir;
  const fs::path project = fs::path(dir.native()) / "caps";
  CopyExample("caps", project);
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((project / "Dravo_0.MDB").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "update DEF_dais set ns = 2 where DaisFlag = 1", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  std::ofstream(project / "read.vzs") << "label DRAVO_BUILDING\ndravo_read\n";
  int status = -1;
  const std::string out = RunVeza("--project " + project.string() + " --script " + (project / "read.vzs").string(), status);
  ASSERT_EQ(status, 0) << out;
  Db before(ExampleProject("caps") / "Dravo_0.MDB"), after(project / "Dravo_0.MDB");
  const std::string sql = "select x, y from dais_pt where DaisFlag = 1 order by ID";
  EXPECT_EQ(after.Rows(sql).size(), 6u);
  EXPECT_EQ(after.Rows(sql), before.Rows(sql));
}

}  // namespace examples_round_trip_test
