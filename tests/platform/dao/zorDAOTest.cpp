#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

namespace zor_dao_test {

namespace {

namespace fs = std::filesystem;

// A fresh copy of the (empty) slab-mesh template, as Windows-form path.
std::wstring FreshDatabase(const char* name) {
  const char* bin = std::getenv("VEZA_BIN_DIR");
  fs::path from = fs::path(bin ? bin : "bin") / "qeljc" / "ZIZAZEDU04.mdb";
  fs::path to = veza_test::PrivateTemp() / ("veza_dao_" + std::to_string(::getpid()) + "_" + name + ".mdb");
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  return ToWindowsPath(to.string());
}

const wchar_t* kTypesTable =
    L"create table T (ID autoincrement CONSTRAINT ID PRIMARY KEY, L long, S short, B byte, F single, "
    L"D double, X text(20), M memo, Y bit)";

}  // namespace

// Every Access type: written through SetFieldValue (with conversions), read back after
// reopening with the column's own variant type.
TEST(zorDAO, EveryAccessTypeRoundTrips) {
  struct Case {
    const wchar_t* column;
    COleVariant in;
    COleVariant out;
  };
  const std::wstring memo(1000, L'桩');
  const Case cases[] = {
      {L"L", COleVariant(123456), COleVariant(123456)},
      {L"L", COleVariant(2.5), COleVariant(2)},  // halves round to even
      {L"L", COleVariant(3.5), COleVariant(4)},
      {L"L", COleVariant(-2.6), COleVariant(-3)},
      {L"L", COleVariant(L" 42 "), COleVariant(42)},
      {L"L", COleVariant(true), COleVariant(-1)},
      {L"S", COleVariant(static_cast<short>(-1234)), COleVariant(static_cast<short>(-1234))},
      {L"S", COleVariant(32767), COleVariant(static_cast<short>(32767))},
      {L"B", COleVariant(static_cast<BYTE>(200)), COleVariant(static_cast<BYTE>(200))},
      {L"F", COleVariant(0.1), COleVariant(0.1f)},  // single: rounded to float
      {L"F", COleVariant(-1.5f), COleVariant(-1.5f)},
      {L"D", COleVariant(1.0 / 3.0), COleVariant(1.0 / 3.0)},
      {L"D", COleVariant(7), COleVariant(7.0)},
      {L"X", COleVariant(L"承台 CT-1"), COleVariant(L"承台 CT-1")},
      {L"X", COleVariant(12.5), COleVariant(L"12.5")},
      {L"X", COleVariant(-7), COleVariant(L"-7")},
      {L"M", COleVariant(memo.c_str()), COleVariant(memo.c_str())},
      {L"Y", COleVariant(true), COleVariant(true)},
      {L"Y", COleVariant(0), COleVariant(false)},
      {L"D", COleVariant::Null(), COleVariant::Null()},
  };
  const std::wstring path = FreshDatabase("types");
  {
    zorDAODatabase db;
    ASSERT_TRUE(db.Open(path.c_str(), L"", L""));
    ASSERT_TRUE(db.Execute(kTypesTable, dbFailOnError));
    zorDAORecordset rs(&db);
    ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from T"));
    for (const Case& c : cases) {
      ASSERT_TRUE(rs.AddNew());
      EXPECT_TRUE(rs.SetFieldValue(c.column, c.in)) << c.column;
      ASSERT_TRUE(rs.Update());
    }
    EXPECT_EQ(rs.GetRecordCount(), long(std::size(cases)));
    db.Close();
  }
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(path.c_str(), L"", L""));
  zorDAORecordset rs(&db);
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from T order by ID"));
  ASSERT_EQ(rs.GetRecordCount(), long(std::size(cases)));
  EXPECT_EQ(rs.GetFieldCount(), 9);  // "ID" counts
  int row = 0;
  for (const Case& c : cases) {
    ASSERT_FALSE(rs.IsEOF());
    COleVariant v;
    ASSERT_TRUE(rs.GetFieldValue(c.column, v));
    EXPECT_EQ(v.vt, c.out.vt) << "row " << row;
    EXPECT_TRUE(v == c.out) << "row " << row << ": " << WideToUtf8(v.ToString().GetString());
    COleVariant id;
    rs.GetFieldValue(L"id", id);
    EXPECT_EQ(id.vt, VT_I4);
    EXPECT_EQ(id.lVal, row + 1);
    // Columns left unset keep the table's default: NULL here.
    EXPECT_EQ(rs.GetFieldValue(std::wstring(c.column) == L"S" ? L"B" : L"S").vt, VT_NULL);
    rs.MoveNext();
    ++row;
  }
  EXPECT_TRUE(rs.IsEOF());
  db.Close();
  fs::remove(ToNativePath(path));
}

// Values that do not fit their column are refused, logged, and leave the column unset.
TEST(zorDAO, ConversionsThatDoNotFitAreRefused) {
  struct Case {
    const wchar_t* column;
    COleVariant in;
  };
  const Case cases[] = {{L"B", COleVariant(300)},
                        {L"B", COleVariant(-1)},
                        {L"S", COleVariant(40000)},
                        {L"L", COleVariant(3.0e10)},
                        {L"L", COleVariant(L"abc")},
                        {L"D", COleVariant(L"1.5x")},
                        {L"X", COleVariant(std::wstring(21, L'a').c_str())}};
  const std::wstring path = FreshDatabase("refused");
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(path.c_str(), L"", L""));
  ASSERT_TRUE(db.Execute(kTypesTable, dbFailOnError));
  zorDAORecordset rs(&db);
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from T"));
  for (const Case& c : cases) {
    ASSERT_TRUE(rs.AddNew());
    EXPECT_FALSE(rs.SetFieldValue(c.column, c.in)) << c.column;
    EXPECT_NE(std::wstring(db.GetLastErrorText()), L"");
    EXPECT_TRUE(rs.Update());
  }
  EXPECT_FALSE(rs.SetFieldValue(L"L", COleVariant(1)));  // neither AddNew nor Edit
  EXPECT_FALSE(rs.SetFieldValue(L"nosuch", COleVariant(1)));
  zorDAORecordset back(&db);
  ASSERT_TRUE(back.Open(dbOpenDynaset, L"select * from T where B is not null or S is not null or L is not null "
                                       L"or D is not null or X is not null"));
  EXPECT_EQ(back.GetRecordCount(), 0);
  db.Close();
  fs::remove(ToNativePath(path));
}

// Navigation over five rows: exact counts, MovePrev back past the first row, Edit in place.
TEST(zorDAO, NavigationAndEdit) {
  const std::wstring path = FreshDatabase("nav");
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(path.c_str(), L"", L""));
  ASSERT_TRUE(db.Execute(kTypesTable));
  for (int v : {30, 10, 50, 20, 40}) {
    std::wstring sql = L"insert into T (L) values (" + std::to_wstring(v) + L")";
    ASSERT_TRUE(db.Execute(sql.c_str(), dbFailOnError));
  }
  zorDAORecordset rs(&db);
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from T order by L"));
  EXPECT_EQ(rs.GetRecordCount(), 5);  // exact before MoveLast
  EXPECT_FALSE(rs.IsBOF());
  EXPECT_EQ(rs.GetFieldValue(L"l").lVal, 10);
  rs.MoveLast(0);
  EXPECT_EQ(rs.GetRecordCount(), 5);
  for (int expected : {50, 40, 30, 20, 10}) {
    ASSERT_FALSE(rs.IsBOF());
    EXPECT_EQ(rs.GetFieldValue(L"L").lVal, expected);
    rs.MovePrev();
  }
  EXPECT_TRUE(rs.IsBOF());
  EXPECT_FALSE(rs.IsEOF());
  COleVariant none;
  EXPECT_FALSE(rs.GetFieldValue(L"L", none));
  EXPECT_EQ(none.vt, VT_EMPTY);
  rs.MoveNext();
  EXPECT_EQ(rs.GetFieldValue(L"L").lVal, 10);
  // Edit the row with 10, then add one: the count follows, the position stays.
  ASSERT_TRUE(rs.Edit());
  ASSERT_TRUE(rs.SetFieldValue(L"X", COleVariant(L"ten")));
  ASSERT_TRUE(rs.Update());
  EXPECT_STREQ(rs.GetFieldValue(L"x").bstrVal, L"ten");
  zorDAORecordset anyCase(&db);  // text compares without regard to case, as in Access
  ASSERT_TRUE(anyCase.Open(dbOpenDynaset, L"select * from T where X = 'TEN'"));
  EXPECT_EQ(anyCase.GetRecordCount(), 1);
  ASSERT_TRUE(rs.AddNew());
  rs.SetFieldValue(L"L", COleVariant(60));
  ASSERT_TRUE(rs.Update());
  EXPECT_EQ(rs.GetRecordCount(), 6);
  EXPECT_EQ(rs.GetFieldValue(L"L").lVal, 10);
  rs.MoveLast();
  EXPECT_EQ(rs.GetFieldValue(L"L").lVal, 60);
  EXPECT_EQ(rs.GetFieldValue(L"X").vt, VT_NULL);
  // Other queries are read-only; an expression column takes the type of its value.
  zorDAORecordset counted(&db);
  ASSERT_TRUE(counted.Open(dbOpenDynaset, L"select count(*) as n, max(L) * 0.5 as half from T"));
  EXPECT_EQ(counted.GetFieldValue(L"N").vt, VT_I4);
  EXPECT_EQ(counted.GetFieldValue(L"n").lVal, 6);
  EXPECT_EQ(counted.GetFieldValue(L"half").vt, VT_R8);
  EXPECT_DOUBLE_EQ(counted.GetFieldValue(L"half").dblVal, 30.0);
  EXPECT_FALSE(counted.AddNew());
  // A query without rows is at both ends.
  zorDAORecordset empty(&db);
  ASSERT_TRUE(empty.Open(dbOpenDynaset, L"select * from T where L > 1000"));
  EXPECT_TRUE(empty.IsEOF());
  EXPECT_TRUE(empty.IsBOF());
  empty.MoveLast();
  EXPECT_EQ(empty.GetRecordCount(), 0);
  db.Close();
  EXPECT_FALSE(rs.IsOpen());  // closing the database closes its recordsets
  fs::remove(ToNativePath(path));
}

TEST(zorDAO, CheckFieldTellsMissingTableFromMissingColumn) {
  struct Case {
    const wchar_t* table;
    const wchar_t* column;
    int result;
  };
  const Case cases[] = {{L"Elem_Point", L"pt0_x", 0}, {L"ELEM_POINT", L"PT0_X", 0}, {L"[NUMS_ALL]", L"KBHB", 0},
                        {L"Elem_Point", L"ID", 0},    {L"nosuch", L"ID", 1},       {L"Elem_Point", L"nosuch", 2}};
  const std::wstring path = FreshDatabase("check");
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(path.c_str(), L"", L""));
  for (const Case& c : cases) EXPECT_EQ(db.CheckField(c.table, c.column), c.result) << WideToUtf8(c.table);
  // A column added in the open write transaction is seen at once.
  ASSERT_TRUE(db.Execute(L"alter table Elem_Point add column nNew long"));
  EXPECT_EQ(db.CheckField(L"Elem_Point", L"nNew"), 0);
  db.Close();
  fs::remove(ToNativePath(path));
}

// A failed statement is reported by its result, never thrown, and does not undo the writes
// around it: they are committed together when the database object goes away.
TEST(zorDAO, FailedStatementsAreReportedAndWritesSurvive) {
  const std::wstring path = FreshDatabase("fail");
  {
    zorDAODatabase db;
    ASSERT_TRUE(db.Open(path.c_str()));
    EXPECT_TRUE(db.Execute(L"insert into NUMS_ALL (NPOLY) values (1)", dbFailOnError));
    EXPECT_FALSE(db.Execute(L"insert into NoSuchTable values (1)", dbFailOnError));
    EXPECT_NE(std::wstring(db.GetLastErrorText()), L"");
    EXPECT_FALSE(db.Execute(L"this is no SQL"));
    EXPECT_TRUE(db.Execute(L"insert into NUMS_ALL (NPOLY) values (2)", dbFailOnError));
    zorDAORecordset bad(&db);
    EXPECT_FALSE(bad.Open(dbOpenDynaset, L"select * from NoSuchTable"));
    EXPECT_TRUE(bad.IsEOF());
    EXPECT_FALSE(bad.AddNew());
    zorDAORecordset rs(&db);
    ASSERT_TRUE(rs.Open(dbOpenDynaset, L"NUMS_ALL"));  // a bare table name
    EXPECT_EQ(rs.GetRecordCount(), 2);
    COleVariant v;
    EXPECT_FALSE(rs.GetFieldValue(L"NoSuchColumn", v));
    EXPECT_EQ(v.vt, VT_EMPTY);
    // Another object of the process on the same file sees the pending rows and can write
    // at once (the pending writes are committed first instead of blocking it).
    zorDAODatabase other;
    ASSERT_TRUE(other.Open(path.c_str()));
    zorDAORecordset seen(&other);
    ASSERT_TRUE(seen.Open(dbOpenDynaset, L"select * from NUMS_ALL"));
    EXPECT_EQ(seen.GetRecordCount(), 2);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(other.Execute(L"insert into NUMS_ALL (NPOLY) values (3)"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    other.Close();
    EXPECT_TRUE(db.Execute(L"insert into NUMS_ALL (NPOLY) values (4)"));
  }  // destructor commits
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(path.c_str()));
  zorDAORecordset rs(&db);
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from NUMS_ALL order by ID"));
  ASSERT_EQ(rs.GetRecordCount(), 4);
  for (int expected : {1, 2, 3, 4}) {
    EXPECT_EQ(rs.GetFieldValue(L"NPOLY").lVal, expected);
    rs.MoveNext();
  }
  db.Close();
  // Opening a file that does not exist fails without creating it.
  zorDAODatabase missing;
  EXPECT_FALSE(missing.Open(L"Z:\\no\\such\\Dravo_0.MDB", L"", L""));
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_FALSE(missing.Execute(L"delete * from node"));
  missing.Close();
  fs::remove(ToNativePath(path));
}


// A database whose journal is kept in memory writes no journal file beside it while its rows are
// pending, and its rows are committed as without (the control keeps the journal on the disk).
TEST(zorDAO, JournalKeptInMemoryWritesNoFileBeside) {
  for (const bool inMemory : {false, true}) {
    SCOPED_TRACE(inMemory ? "journal in memory" : "journal on the disk");
    const std::wstring path = FreshDatabase(inMemory ? "journal-memory" : "journal-disk");
    const std::string journal = ToNativePath(path) + "-journal";
    {
      zorDAODatabase db;
      ASSERT_TRUE(db.Open(path.c_str()));
      if (inMemory) ASSERT_TRUE(db.KeepJournalInMemory());
      for (int k = 1; k <= 3; ++k)
        ASSERT_TRUE(db.Execute((L"insert into NUMS_ALL (NPOLY) values (" + std::to_wstring(k) + L")").c_str()));
      EXPECT_EQ(fs::exists(journal), !inMemory);
      db.Close();
      EXPECT_EQ(db.FailureCount(), 0);
    }
    EXPECT_FALSE(fs::exists(journal));
    zorDAODatabase db;
    ASSERT_TRUE(db.Open(path.c_str()));
    zorDAORecordset rs(&db);
    ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from NUMS_ALL order by ID"));
    EXPECT_EQ(rs.GetRecordCount(), 3);
    db.Close();
    fs::remove(ToNativePath(path));
  }
}

// A database opened while another connection commits into the file (its lock held) waits for the
// commit instead of failing with "database is locked": a side reader opening a file that a writer
// thread is committing into.
TEST(zorDAO, OpenWaitsForAnotherConnectionsCommit) {
  const std::wstring path = FreshDatabase("open-busy");
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open_v2(ToNativePath(path).c_str(), &writer, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  // The lock a commit holds while it writes the file: no connection may read meanwhile.
  ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE; insert into NUMS_ALL (NPOLY) values (7)", nullptr, nullptr, nullptr),
            SQLITE_OK);
  std::thread commit([writer] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr);
  });
  zorDAODatabase db;
  const BOOL opened = db.Open(path.c_str());
  commit.join();
  sqlite3_close_v2(writer);
  ASSERT_TRUE(opened) << WideToUtf8(db.GetLastErrorText());
  EXPECT_EQ(db.FailureCount(), 0);
  zorDAORecordset rs(&db);
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from NUMS_ALL"));
  ASSERT_EQ(rs.GetRecordCount(), 1);
  EXPECT_EQ(rs.GetFieldValue(L"NPOLY").lVal, 7);
  db.Close();
  fs::remove(ToNativePath(path));
}
}  // namespace zor_dao_test
