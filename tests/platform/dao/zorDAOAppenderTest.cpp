// Rows appended through one prepared insert: stored as a recordset stores them (the same file, byte for
// byte), and every failure reported on the database rather than passed over.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "dao/zorDAOAppender.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

namespace zor_dao_appender_test {

namespace {

namespace fs = std::filesystem;

// Each caller passes its own name, so one test can hold several copies at once. The path comes
// back in Windows form for Open, and must go through ToNativePath before the file system functions
// can use it.
std::wstring FreshDatabase(const char* name) {
  const char* bin = std::getenv("VEZA_BIN_DIR");
  fs::path from = fs::path(bin ? bin : "bin") / "qeljc" / "ZIZAZEDU04.mdb";
  fs::path to = veza_test::PrivateTemp() / ("veza_appender_" + std::to_string(::getpid()) + "_" + name + ".mdb");
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  return ToWindowsPath(to.string());
}

// Call it only after the database is closed, so that the file holds everything written.
std::string Bytes(const std::wstring& path) {
  std::ifstream in(ToNativePath(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One column for each type the appender converts to. TEXT(20) and the byte and short columns also
// supply the limits that the failure test exceeds.
const wchar_t* kTable =
    L"create table T (ID autoincrement CONSTRAINT ID PRIMARY KEY, L long, S short, B byte, F single, "
    L"D double, X text(20), M memo, Y bit)";

// One value as the writers pass it: a long, a float or a double.
struct Value {
  // The number is kept as a double whatever its kind; the kind decides which cast and which setter
  // it goes through. A Float of 0.1 thus reaches the column as 0.1f.
  enum { Long, Float, Double } kind;
  double v;
};
constexpr int kColumns = 8;
// The order is shared: index k means the same column here, in Rows(), in the expected values and
// in the appender's column list.
const wchar_t* const kNames[kColumns] = {L"L", L"S", L"B", L"F", L"D", L"X", L"M", L"Y"};

// Two rows of conversions into every column type, then many rows, so that pages split.
std::vector<std::array<Value, kColumns>> Rows() {
  using V = Value;
  std::vector<std::array<Value, kColumns>> rows = {
      {V{V::Long, 123456}, V{V::Long, -1234}, V{V::Long, 200}, V{V::Double, 0.1}, V{V::Double, 1.0 / 3.0},
       V{V::Long, -7}, V{V::Float, 0.1}, V{V::Long, 5}},
      {V{V::Double, 2.5}, V{V::Float, 3.5}, V{V::Double, 254.6}, V{V::Long, 7}, V{V::Float, -1.5},
       V{V::Double, 12.5}, V{V::Double, 1.0 / 3.0}, V{V::Long, 0}},
  };
  // The remainders keep the values within their columns: i % 300 fits a short and i % 256 a byte.
  // With the two rows above this makes 3002 rows.
  for (int i = 0; i < 3000; ++i)
    rows.push_back({V{V::Long, i * 7.0}, V{V::Long, i % 300}, V{V::Long, i % 256}, V{V::Double, i * 0.37},
                    V{V::Float, i * 1.1}, V{V::Long, i}, V{V::Double, i / 7.0}, V{V::Long, i % 2}});
  return rows;
}

}  // namespace

TEST(zorDAOAppender, StoresTheRowsARecordsetStoresByteForByte) {
  const auto rows = Rows();
  const std::wstring viaRecordset = FreshDatabase("recordset"), viaAppender = FreshDatabase("appender");
  {
    zorDAODatabase db;
    ASSERT_TRUE(db.Open(viaRecordset.c_str()));
    ASSERT_TRUE(db.Execute(kTable));
    zorDAORecordset rs(&db);
    ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from T"));
    for (const auto& row : rows) {
      ASSERT_TRUE(rs.AddNew());
      for (int k = 0; k < kColumns; ++k) {
        const Value& v = row[k];
        // The variant gets the same source type that Int, Single or Double passes on the other
        // side, so both paths start from equal input and only their conversions are compared.
        const COleVariant in = v.kind == Value::Long    ? COleVariant(static_cast<long>(v.v))
                               : v.kind == Value::Float ? COleVariant(static_cast<float>(v.v))
                                                        : COleVariant(v.v);
        ASSERT_TRUE(rs.SetFieldValue(kNames[k], in));
      }
      ASSERT_TRUE(rs.Update());
    }
    db.Close();
  }
  {
    zorDAODatabase db;
    ASSERT_TRUE(db.Open(viaAppender.c_str()));
    ASSERT_TRUE(db.Execute(kTable));
    zorDAOAppender t(&db, L"t", {L"l", L"S", L"B", L"F", L"D", L"X", L"M", L"Y"});  // names in any case
    ASSERT_TRUE(t.IsOpen());
    for (const auto& row : rows) {
      for (int k = 0; k < kColumns; ++k) {
        const Value& v = row[k];
        if (v.kind == Value::Long) t.Int(k, static_cast<long>(v.v));
        else if (v.kind == Value::Float) t.Single(k, static_cast<float>(v.v));
        else t.Double(k, v.v);
      }
      ASSERT_TRUE(t.Append());
    }
    // Rows may still be waiting in a group after the last Append, so the counts below are taken
    // after the flush.
    ASSERT_TRUE(t.Flush());
    EXPECT_EQ(t.Appended(), long(rows.size()));
    EXPECT_EQ(db.FailureCount(), 0);
    db.Close();
  }
  // EXPECT_TRUE on the comparison keeps a mismatch from printing two whole database files, as
  // EXPECT_EQ would.
  EXPECT_TRUE(Bytes(viaRecordset) == Bytes(viaAppender));

  // The two rows of conversions as converted by hand.
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(viaAppender.c_str()));
  zorDAORecordset rs(&db);
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from T order by ID"));
  ASSERT_EQ(rs.GetRecordCount(), long(rows.size()));
  // Halves round to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, while 254.6 becomes 255.
  // The float 0.1 gives the text "0.1", not the digits of its double value, and the bit column
  // turns 5 into true and 0 into false.
  const COleVariant expected[2][kColumns] = {
      {COleVariant(123456), COleVariant(static_cast<short>(-1234)), COleVariant(static_cast<BYTE>(200)),
       COleVariant(0.1f), COleVariant(1.0 / 3.0), COleVariant(L"-7"), COleVariant(L"0.1"), COleVariant(true)},
      {COleVariant(2), COleVariant(static_cast<short>(4)), COleVariant(static_cast<BYTE>(255)), COleVariant(7.0f),
       COleVariant(-1.5), COleVariant(L"12.5"), COleVariant(L"0.3333333333333333"), COleVariant(false)},
  };
  for (int r = 0; r < 2; ++r, rs.MoveNext())
    for (int k = 0; k < kColumns; ++k) {
      COleVariant v;
      ASSERT_TRUE(rs.GetFieldValue(kNames[k], v));
      EXPECT_TRUE(v == expected[r][k]) << "row " << r << " column " << k;
    }
  db.Close();
  fs::remove(ToNativePath(viaRecordset));
  fs::remove(ToNativePath(viaAppender));
}

TEST(zorDAOAppender, EveryFailureIsReportedAndItsRowNotStored) {
  const std::wstring path = FreshDatabase("failures");
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(path.c_str()));
  ASSERT_TRUE(db.Execute(kTable));
  {
    // "ID" is listed as an ordinary column, so the test chooses the keys itself and can repeat
    // one.
    zorDAOAppender t(&db, L"T", {L"ID", L"B", L"S", L"L", L"X"});
    ASSERT_TRUE(t.IsOpen());
    // The long and text columns are fed doubles, so that 3.0e10 and a 24-character number can
    // reach their conversions.
    auto row = [&](long id, long b, long s, double l, double x) {
      t.Int(0, id);
      t.Int(1, b);
      t.Int(2, s);
      t.Double(3, l);
      t.Double(4, x);
      return t.Append();
    };
    // Values their columns do not hold: the row is refused at once, named by its column.
    struct Case {
      long b, s;
      double l, x;
      const char* column;
    } const cases[] = {
        {300, 1, 1.0, 1.0, "B"},  // beyond a byte
        {-1, 1, 1.0, 1.0, "B"},
        {1, 40000, 1.0, 1.0, "S"},  // beyond a short
        {1, 1, 3.0e10, 1.0, "L"},   // beyond a long
        {1, 1, 1.0, -1.2345678901234567e-300, "X"},  // 24 characters into TEXT(20)
    };
    for (const Case& c : cases) {
      // Taken anew for each case, to show that a refused row adds exactly one failure.
      const int before = db.FailureCount();
      EXPECT_FALSE(row(1000, c.b, c.s, c.l, c.x)) << c.column;
      EXPECT_EQ(db.FailureCount(), before + 1) << c.column;
      EXPECT_NE(WideToUtf8(db.GetLastErrorText()).find(std::string(c.column) + ":"), std::string::npos)
          << WideToUtf8(db.GetLastErrorText());
    }
    // A column left unset.
    int before = db.FailureCount();
    // Four of the five columns are left unset, yet the row counts as one failure, not four.
    t.Int(0, 1000);
    EXPECT_FALSE(t.Append());
    EXPECT_EQ(db.FailureCount(), before + 1);
    // IDs 1..150 but the 70th repeats 10: the engine refuses that row alone, in a full group or not.
    before = db.FailureCount();
    int refused = 0;
    // Row 70 carries ID 10, which row 10 already has. The refusal may show at an Append or only at
    // the Flush below, so both add to the same counter, which must end at 1.
    for (long i = 1; i <= 150; ++i) refused += row(i == 70 ? 10 : i, 2, 2, 2.0, 2.0) ? 0 : 1;
    refused += t.Flush() ? 0 : 1;
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(db.FailureCount(), before + 1);
    EXPECT_NE(WideToUtf8(db.GetLastErrorText()).find("UNIQUE"), std::string::npos) << WideToUtf8(db.GetLastErrorText());
    // 150 rows less the repeated one; the rows refused earlier are not counted.
    EXPECT_EQ(t.Appended(), 149);
  }
  for (const auto& [table, column] : {std::pair{L"T", L"nosuch"}, std::pair{L"NoTable", L"L"}}) {
    // Read before the constructor runs, so the two failures expected below cover both the opening
    // and the Append.
    const int before = db.FailureCount();
    zorDAOAppender t(&db, table, {L"L", column});
    EXPECT_FALSE(t.IsOpen());
    // Setting cells on an appender that did not open must do no harm; the Append then returns
    // false.
    t.Int(0, 1);
    t.Int(1, 1);
    EXPECT_FALSE(t.Append());
    EXPECT_EQ(db.FailureCount(), before + 2);
  }
  zorDAORecordset rs(&db);
  // ID 70 was never used, as that row carried 10, and 1000 belonged only to refused rows. Finding
  // either would mean a refused row was stored.
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from T where ID = 70 or ID = 1000"));
  EXPECT_EQ(rs.GetRecordCount(), 0);
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from T"));
  EXPECT_EQ(rs.GetRecordCount(), 149);
  db.Close();
  fs::remove(ToNativePath(path));
}

TEST(zorDAOAppender, ARowBeingMadeOutlivesAFlush) {
  const std::wstring path = FreshDatabase("flush");
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(path.c_str()));
  ASSERT_TRUE(db.Execute(kTable));
  {
    // The inner block ends the appender before the table is read. The second row gets no explicit
    // Flush, so it must be stored by the time the appender is gone.
    zorDAOAppender t(&db, L"T", {L"L", L"X"});
    ASSERT_TRUE(t.IsOpen());
    t.Int(0, 1);
    t.Int(1, 11);
    ASSERT_TRUE(t.Append());
    t.Int(1, 22);  // the text of the second row, set before the first is stored
    // Stores the first row alone. The 22 already set for the second row must survive, since only
    // column 0 is set after this.
    ASSERT_TRUE(t.Flush());
    EXPECT_EQ(t.Appended(), 1);
    t.Int(0, 2);
    ASSERT_TRUE(t.Append());
  }
  EXPECT_EQ(db.FailureCount(), 0);
  zorDAORecordset rs(&db);
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from T order by ID"));
  ASSERT_EQ(rs.GetRecordCount(), 2);
  const std::pair<long, const wchar_t*> expected[] = {{1, L"11"}, {2, L"22"}};
  for (const auto& [l, x] : expected) {
    COleVariant v;
    ASSERT_TRUE(rs.GetFieldValue(L"L", v));
    EXPECT_TRUE(v == COleVariant(l));
    ASSERT_TRUE(rs.GetFieldValue(L"X", v));
    EXPECT_TRUE(v == COleVariant(x));
    rs.MoveNext();
  }
  db.Close();
  fs::remove(ToNativePath(path));
}

TEST(zorDAOAppender, RowsMadeSideBySideAreStoredAsRowsAppendedOneByOne) {
  // The columns without text (converted side by side); a value a byte does not hold at row `bad`.
  const auto rows = Rows();
  const int count = static_cast<int>(rows.size());
  // Positions in Rows() without 5 and 6, the text and memo columns. The index k counts within this
  // list, so k = 5 means column 7, "Y".
  const int columns[] = {0, 1, 2, 3, 4, 7};
  // `set` is either the appender itself or the adapter around RowCells, so both sides get their
  // values from the same code. Position 2 is the byte column, which cannot hold 300.
  auto value = [&](int r, int k, auto& set, int bad) {
    const Value& v = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(columns[k])];
    if (r == bad && k == 2) set.Int(k, 300L);
    else if (v.kind == Value::Long) set.Int(k, static_cast<long>(v.v));
    else if (v.kind == Value::Float) set.Single(k, static_cast<float>(v.v));
    else set.Double(k, v.v);
  };
  // With -1 no row matches and all are stored; 2500 spoils one row well inside the 3002.
  for (const int bad : {-1, 2500}) {
    std::string bytes[2];
    int failures[2];
    long appended[2];
    // Side 0 appends row by row, side 1 hands all rows to AppendRows; each writes a fresh copy of
    // the template.
    for (int side = 0; side < 2; ++side) {
      const std::wstring path = FreshDatabase(side ? "rows" : "one_by_one");
      zorDAODatabase db;
      ASSERT_TRUE(db.Open(path.c_str()));
      ASSERT_TRUE(db.Execute(kTable));
      {
        zorDAOAppender t(&db, L"T", {L"L", L"S", L"B", L"F", L"D", L"Y"});
        ASSERT_TRUE(t.IsOpen());
        if (side) {
          struct Set {
            zorDAOAppender::RowCells& c;
            void Int(int k, long v) { c.Int(k, v); }
            void Single(int k, float v) { c.Single(k, v); }
            void Double(int k, double v) { c.Double(k, v); }
          };
          // The callback only reads the shared rows and writes only to the cells it is handed, so
          // rows can be filled independently of each other.
          t.AppendRows(
              count,
              [&](int r, zorDAOAppender::RowCells& c) {
                Set set{c};
                for (int k = 0; k < 6; ++k) value(r, k, set, bad);
              },
              4);
        } else {
          for (int r = 0; r < count; ++r) {
            for (int k = 0; k < 6; ++k) value(r, k, t, bad);
            // The result is not checked here because the spoiled row is meant to fail; the counts
            // after the loop settle it.
            t.Append();
          }
        }
        t.Flush();
        appended[side] = t.Appended();
      }
      // Read after the appender is gone, so a failure reported while it ends is counted too.
      failures[side] = db.FailureCount();
      db.Close();
      bytes[side] = Bytes(path);
      fs::remove(ToNativePath(path));
    }
    // All 3002 rows, or 3001 when one is spoiled.
    EXPECT_EQ(appended[1], count - (bad < 0 ? 0 : 1)) << bad;
    EXPECT_EQ(appended[0], appended[1]) << bad;
    EXPECT_EQ(failures[0], bad < 0 ? 0 : 1) << bad;
    EXPECT_EQ(failures[0], failures[1]) << bad;
    // Holds for the spoiled run as well: a refused row must leave the same file behind on both
    // paths, including the IDs of the rows after it.
    EXPECT_TRUE(bytes[0] == bytes[1]) << bad;
  }
}

}  // namespace zor_dao_appender_test
