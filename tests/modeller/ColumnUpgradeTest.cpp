// Columns of older model databases: each group added once, in its order, whatever the others hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "tables/ColumnUpgrade.h"
#include "data/clsJcModelDb.h"
#include "platform/winapi/TempDir.h"

namespace {

// Returns the names in field order, which lets the tests check the position of a column as well as
// its presence. A table that cannot be opened gives an empty list, and the comparisons then fail.
std::vector<std::wstring> Columns(zorDAODatabase& db, const wchar_t* table) {
  std::vector<std::wstring> names;
  zorDAORecordset rs(&db);
  CString sql;
  sql.Format(L"select * from %s", table);
  if (!rs.Open(dbOpenDynaset, sql)) return names;
  for (int i = 0; i < rs.GetFieldCount(); ++i) names.push_back(rs.GetFieldName(i).GetString());
  return names;
}

std::vector<std::wstring> Tail(const std::vector<std::wstring>& v, std::size_t n) {
  // A list shorter than n is returned whole, since stepping back n places would leave the vector.
  return v.size() < n ? v : std::vector<std::wstring>(v.end() - static_cast<std::ptrdiff_t>(n), v.end());
}

// Each test turns its own copy of the current database into an older one by dropping columns, then
// lets UpgradeSchema add them again.
class ColumnUpgrade : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(BuildDir() + "/examples/footings/Dravo_0.MDB", dir.native() + "/Dravo_0.MDB");
  }
  CString path() const { return CString(dir.win(L"Dravo_0.MDB").c_str()); }
  // Works on a plain connection and closes it before the test opens the same file through
  // clsJcModelDb.
  void Drop(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> columns) {
    zorDAODatabase raw;
    ASSERT_TRUE(raw.Open(path()));
    for (const auto& [table, column] : columns) {
      CString sql;
      sql.Format(L"alter table %s drop column %s", table, column);
      ASSERT_TRUE(raw.Execute(sql)) << table << L"." << column;
    }
    raw.Close();
  }
  TempDir dir;
};

TEST_F(ColumnUpgrade, EveryGroupAddedInItsOrderAndOnlyOnce) {
  const std::vector<std::wstring> footing = {L"lBeamB1", L"lBeamB2",      L"lBeamH1", L"lBeamH2",
                                             L"lBeamNums", L"lBeamBearing", L"lDis1",   L"lDis2"};
  // Fourteen columns in four tables go, so all four groups have to be added in one upgrade.
  Drop({{L"DEF_DJ", L"lBeamB1"}, {L"DEF_DJ", L"lBeamB2"}, {L"DEF_DJ", L"lBeamH1"}, {L"DEF_DJ", L"lBeamH2"},
        {L"DEF_DJ", L"lBeamNums"}, {L"DEF_DJ", L"lBeamBearing"}, {L"DEF_DJ", L"lDis1"}, {L"DEF_DJ", L"lDis2"},
        {L"app_wall", L"ndist_bg"}, {L"app_wall", L"nlen_hole"}, {L"app_wall", L"nStyle"}, {L"RaftSlab", L"lOutB"},
        {L"RaftSlab", L"lBotH"}, {L"DEF_ZD", L"kind"}});
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  zorDAODatabase& raw = *db.GetDatabase();
  // The column is still missing after Open, so its later presence is the work of UpgradeSchema.
  EXPECT_NE(HasNoColumn(raw, L"DEF_DJ", L"lBeamB1"), 0);
  db.UpgradeSchema();
  // Added columns go to the end of the table, so comparing the last eight names checks that all
  // are there and in the right order.
  EXPECT_EQ(Tail(Columns(raw, L"DEF_DJ"), 8), footing);
  EXPECT_EQ(Tail(Columns(raw, L"app_wall"), 3), (std::vector<std::wstring>{L"ndist_bg", L"nlen_hole", L"nStyle"}));
  EXPECT_EQ(Tail(Columns(raw, L"RaftSlab"), 2), (std::vector<std::wstring>{L"lOutB", L"lBotH"}));
  EXPECT_EQ(Tail(Columns(raw, L"DEF_ZD"), 1), (std::vector<std::wstring>{L"kind"}));
  EXPECT_EQ(HasNoColumn(raw, L"DEF_DJ", L"lBeamB1"), 0);
  // The stored version stays: the file is newer than the steps that ran.
  CString created, version;
  db.ReadVersion(created, version);
  EXPECT_EQ(std::wstring(version.GetString()), L"3.2");

  // Twice: nothing changes, and a routine called on a table that has its marker adds nothing.
  const std::vector<std::wstring> before = Columns(raw, L"DEF_DJ");
  // An unchanged count shows that the second upgrade ran no statement at all, which is more than
  // equal column lists could show.
  const int statements = db.StatementCount();
  db.UpgradeSchema();
  EXPECT_EQ(db.StatementCount(), statements);
  // Called directly, without UpgradeSchema deciding first: the routine finds its columns present,
  // returns 1 and leaves the table alone.
  EXPECT_EQ(AddFootingBeamColumns(raw), 1);
  EXPECT_EQ(AddPierKindColumn(raw), 1);
  EXPECT_EQ(Columns(raw, L"DEF_DJ"), before);
  const std::vector<std::wstring> pier = Columns(raw, L"DEF_ZD");
  EXPECT_EQ(std::count(pier.begin(), pier.end(), L"kind"), 1);
  db.Close();
}

TEST_F(ColumnUpgrade, APierTableWithoutKindGetsThatColumnAlone) {
  Drop({{L"DEF_ZD", L"kind"}});
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  zorDAODatabase& raw = *db.GetDatabase();
  // Whole lists taken before the upgrade, because these tables must not change anywhere: the
  // missing pier column may not cause the footing or wall group to be added a second time.
  const std::vector<std::wstring> footing = Columns(raw, L"DEF_DJ"), wall = Columns(raw, L"app_wall");
  db.UpgradeSchema();
  EXPECT_EQ(Tail(Columns(raw, L"DEF_ZD"), 1), (std::vector<std::wstring>{L"kind"}));
  EXPECT_EQ(Columns(raw, L"DEF_DJ"), footing);
  EXPECT_EQ(Columns(raw, L"app_wall"), wall);
  db.Close();
}

}  // namespace
