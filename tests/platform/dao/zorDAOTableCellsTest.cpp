// Whole tables fetched at once: a large table read in spans of IDs on connections of their own gives
// the cells, in the order, that one read on the database gives.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "dao/zorDAOAppender.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAOTableCells.h"
#include "winapi/PathMap.h"

namespace zor_dao_table_cells_test {

namespace {

namespace fs = std::filesystem;

std::string FreshDatabase(const char* name) {
  const char* bin = std::getenv("VEZA_BIN_DIR");
  fs::path from = fs::path(bin ? bin : "bin") / "qeljc" / "ZIZAZEDU04.mdb";
  fs::path to = veza_test::PrivateTemp() / ("veza_cells_" + std::to_string(::getpid()) + "_" + name + ".mdb");
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  return to.string();
}

void ExpectSameCells(const zorDAOTableCells& a, const zorDAOTableCells& b, int width) {
  ASSERT_EQ(a.RowCount(), b.RowCount());
  for (long r = 0; r < a.RowCount(); ++r)
    for (int k = 0; k < width; ++k) {
      double va = 0, vb = 0;
      ASSERT_EQ(a.Cell(r, k, va), b.Cell(r, k, vb)) << "row " << r << " cell " << k;
      ASSERT_EQ(va, vb) << "row " << r << " cell " << k;
    }
}

}  // namespace

TEST(zorDAOTableCells, SpansOfALargeTableReadAsOneRead) {
  const std::string file = FreshDatabase("spans");
  const std::wstring path = ToWindowsPath(file);
  {
    zorDAODatabase db;
    ASSERT_TRUE(db.Open(path.c_str()));
    ASSERT_TRUE(db.Execute(L"create table T (ID autoincrement CONSTRAINT ID PRIMARY KEY, L long, F single, X text(20))"));
    ASSERT_TRUE(db.Execute(L"create table U (ID long, L long)"));
    zorDAOAppender t(&db, L"T", {L"L", L"F", L"X"});
    zorDAOAppender u(&db, L"U", {L"ID", L"L"});
    for (long i = 1; i <= 50000; ++i) {
      t.Int(0, 3 * i);
      t.Single(1, 0.5f * static_cast<float>(i));
      t.Int(2, i);
      ASSERT_TRUE(t.Append());
      u.Int(0, 50001 - i);  // IDs falling: the rowids are not the ID order
      u.Int(1, i);
      ASSERT_TRUE(u.Append());
    }
    ASSERT_TRUE(t.Flush());
    ASSERT_TRUE(u.Flush());
    // A gap of IDs in the middle and an empty cell.
    ASSERT_TRUE(db.Execute(L"delete from T where ID >= 20000 and ID < 21000"));
    ASSERT_TRUE(db.Execute(L"update T set F = null where ID = 30000"));
    db.Close();
  }
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(path.c_str()));
  ASSERT_EQ(zorDAOTableCells::FileOf(db.Handle()).empty(), false);

  zorDAOTableCells once(L"T", {L"L", L"F", L"X"}), spans(L"T", {L"L", L"F", L"X"});
  once.Fetch(db.Handle());
  ASSERT_FALSE(once.Failed());
  EXPECT_EQ(spans.ShareCount(db.Handle(), 4), 2);  // 49,000 rows: two spans of at least 16,384
  ASSERT_TRUE(spans.FetchFile(zorDAOTableCells::FileOf(db.Handle()), 4));
  ExpectSameCells(once, spans, 4);
  // By hand: IDs 1..50,000 without 20,000..20,999, L = 3 ID, F = ID / 2, empty at 30,000.
  ASSERT_EQ(spans.RowCount(), 49000);
  for (long r = 0; r < spans.RowCount(); ++r) {
    const double id = r < 19999 ? r + 1 : r + 1001;
    double v = 0;
    ASSERT_EQ(spans.Cell(r, zorDAOTableCells::kIdColumn, v), zorDAORecordset::kNumber);
    ASSERT_EQ(v, id);
    ASSERT_EQ(spans.Cell(r, spans.Kept(L"L"), v), zorDAORecordset::kNumber);
    ASSERT_EQ(v, 3 * id);
    const auto f = spans.Cell(r, spans.Kept(L"F"), v);
    if (id == 30000) {
      EXPECT_EQ(f, zorDAORecordset::kEmpty);
    } else {
      ASSERT_EQ(f, zorDAORecordset::kNumber);
      ASSERT_EQ(v, id / 2);
    }
    ASSERT_EQ(spans.Cell(r, spans.Kept(L"X"), v), zorDAORecordset::kNoNumber);  // a text
  }

  // An "ID" that is not the rowid: one read, in "ID" order.
  zorDAOTableCells plain(L"U", {L"L"}), asked(L"U", {L"L"});
  EXPECT_EQ(asked.ShareCount(db.Handle(), 4), 0);
  plain.Fetch(db.Handle());
  ASSERT_TRUE(asked.FetchFile(zorDAOTableCells::FileOf(db.Handle()), 4));
  ExpectSameCells(plain, asked, 2);
  double first = 0;
  asked.Cell(0, asked.Kept(L"L"), first);
  EXPECT_EQ(first, 50000);

  // A table the file lacks: nothing kept, for the caller to read and report on its database.
  zorDAOTableCells missing(L"NoTable", {L"L"});
  EXPECT_FALSE(missing.FetchFile(zorDAOTableCells::FileOf(db.Handle()), 4));
  EXPECT_FALSE(missing.Fetched());
  db.Close();
  fs::remove(file);
}

}  // namespace zor_dao_table_cells_test
