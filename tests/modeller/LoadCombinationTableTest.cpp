// The combination table "LoadZhuHe": cases 0-37 in their own columns, 38-67 as comma-ended texts,
// the readers' clearing and capacity, the check for an empty table.
#include <gtest/gtest.h>

#include "ExampleDirs.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"
#include "tables/LoadZhuHeTable.h"
#include "data/clsJcModelDb.h"
#include "examples/ModelDbBuilder.h"
#include "loads/LoadSources.h"
#include "platform/winapi/TempDir.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"

#include <string>
#include <vector>

namespace {

// The field must bring its own comma, as nothing is put between the n copies.
std::wstring Repeat(const wchar_t* field, int n) {
  std::wstring s;
  for (int i = 0; i < n; ++i) s += field;
  return s;
}

// Each test gets its own temporary folder and database file, so rows written by one test do not
// reach another.
class CombinationTable : public ::testing::Test {
 protected:
  void SetUp() override {
    fixtures::ModelDbBuilder b;
    // A failed ASSERT here leaves SetUp and skips the test body, but TearDown still runs, so Close
    // is then called without a successful Open.
    ASSERT_TRUE(b.Create(ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb", dir.win(L"Dravo_0.MDB")));
    ASSERT_TRUE(b.Finish());
    ASSERT_EQ(db.Open(CString(dir.win(L"Dravo_0.MDB").c_str()), 0), 1);
  }
  void TearDown() override { db.Close(); }
  // Opens a new recordset on each call and never moves it, so the value comes from the row with
  // the lowest ID. The check is EXPECT because ASSERT cannot return from a function with a result.
  std::wstring Text(const wchar_t* column) {
    zorDAORecordset rs(db.GetDatabase());
    EXPECT_TRUE(rs.Open(dbOpenDynaset, L"select * from LoadZhuHe order by ID"));
    COleVariant v;
    rs.GetFieldValue(column, v);
    return v.ToString().GetString();
  }
  // Declared before db so that it is destroyed after it: the database object goes first, then the
  // folder holding its file.
  TempDir dir;
  clsJcModelDb db;
};

TEST_F(CombinationTable, TextsHoldThreeDecimalsAndColumnsFullPrecision) {
  LoadZhuHeItem row;
  InitLoadZhuHeItem(row);
  // Four decimals make the rounding visible: slot 12 comes back as 1.2346 from its own column,
  // slot 40 as 1.235 from the text.
  row.XiShu1[12] = 1.2346;
  row.XiShu1[40] = 1.2346;
  row.XiShu2[40] = 1.0;
  row.nFuHao[41] = -1;
  row.nType = 2;
  row.nWaterGK = 2;
  row.dWaterXS = 1.05;
  row.Mark_PM_SATE = 7;
  db.WriteLoadZhuHe(&row, 1);
  // Cases 38, 39 zero, case 40 "1.235,", then 27 zeros: thirty fields, each with its comma.
  EXPECT_EQ(Text(L"XiShu_1_Array"), L"0.000,0.000,1.235," + Repeat(L"0.000,", 27));
  EXPECT_EQ(Text(L"XiShu_2_Array"), L"0.000,0.000,1.000," + Repeat(L"0.000,", 27));
  // Slot 41 is field 41 - 38 = 3 of the text, so three signs stand before the -1 and 26 follow: 3
  // + 1 + 26 = 30.
  EXPECT_EQ(Text(L"nFuHao_Array"), L"1,1,1,-1," + Repeat(L"1,", 26));
  {
    zorDAORecordset rs(db.GetDatabase());
    ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from LoadZhuHe order by ID"));
    EXPECT_EQ(DbDouble(rs, L"XiShu_1_12"), 1.2346);
    EXPECT_EQ(DbLong(rs, L"nDefault"), 1);
    EXPECT_EQ(DbLong(rs, L"nLinearity"), 1);
  }
  std::vector<LoadZhuHeItem> back;
  db.ReadLoadZhuHe(back);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].XiShu1[12], 1.2346);
  EXPECT_EQ(back[0].XiShu1[40], 1.235);
  EXPECT_EQ(back[0].nFuHao[41], -1);
  EXPECT_EQ(back[0].nFuHao[67], 1);
  EXPECT_EQ(back[0].nType, 2);
  EXPECT_EQ(back[0].nWaterGK, 2);
  EXPECT_EQ(back[0].dWaterXS, 1.05);
  EXPECT_EQ(back[0].Mark_PM_SATE, 7);
}

// Text fields fill slots 38, 39, ... and never more than 30 of them; a NULL text keeps the cleared
// slots; a missing final comma is supplied.
TEST_F(CombinationTable, ShortLongAndMissingTexts) {
  struct Case {
    int fields;
    bool null;
  } cases[] = {{10, false}, {35, false}, {0, true}};
  for (const Case& c : cases) {
    // Empties the table so that the row inserted in this pass is the only one read back.
    db.WriteLoadZhuHe(nullptr, 0);
    std::wstring factors, signs;
    for (int i = 0; i < c.fields; ++i) {
      // The factors end without a comma and the signs with one, so a single row covers both
      // endings.
      factors += std::to_wstring(i + 1) + (i + 1 < c.fields ? L"," : L"");
      signs += L"-1,";
    }
    CString sql;
    // Columns left out of the insert stay NULL; XiShu_2_Array is left out in all three cases.
    if (c.null)
      sql = L"insert into LoadZhuHe (XiShu_1_0, nType) values (1.4, 1)";
    else
      sql.Format(L"insert into LoadZhuHe (XiShu_1_0, XiShu_1_Array, nFuHao_Array, nType) values (1.4, '%s', '%s', 1)",
                 factors.c_str(), signs.c_str());
    ASSERT_TRUE(db.GetDatabase()->Execute(sql));
    std::vector<LoadZhuHeItem> back;
    db.ReadLoadZhuHe(back);
    ASSERT_EQ(back.size(), 1u);
    const LoadZhuHeItem& r = back[0];
    EXPECT_EQ(r.XiShu1[0], 1.4);
    for (int k = 38; k < 68; ++k) {
      const int i = k - 38;
      // With 10 fields slot 47 holds 10 and slot 48 is 0; with 35 fields slot 67 holds 30 and the
      // values 31 to 35 are dropped.
      const bool filled = i < c.fields;
      EXPECT_EQ(r.XiShu1[k], filled ? i + 1.0 : 0.0) << c.fields << " slot " << k;
      EXPECT_EQ(r.nFuHao[k], filled ? -1 : 1) << c.fields << " slot " << k;
      EXPECT_EQ(r.XiShu2[k], 0.0);
    }
  }
}

TEST_F(CombinationTable, EmptyTableWarnsAndTheArrayReaderKeepsToItsCapacity) {
  db.WriteLoadZhuHe(nullptr, 0);
  std::vector<std::wstring> log;
  headless::SetLogSink([&](const std::wstring& line) { log.push_back(line); });
  EXPECT_EQ(db.CheckLoadCombinations(), 0);
  // The sink refers to the local log, so it must be removed before that vector goes out of scope.
  headless::SetLogSink(nullptr);
  EXPECT_EQ(g_HasLoadCombinations, 0);
  bool warned = false;
  for (const auto& line : log) warned = warned || line.find(L"荷载组合数据没有找到") != std::wstring::npos;
  EXPECT_TRUE(warned);

  std::vector<LoadZhuHeItem> rows(8);
  for (int i = 0; i < 8; ++i) {
    InitLoadZhuHeItem(rows[static_cast<std::size_t>(i)]);
    rows[static_cast<std::size_t>(i)].XiShu1[0] = i + 1;
  }
  db.WriteLoadZhuHe(rows.data(), 8);
  EXPECT_EQ(db.CheckLoadCombinations(), 1);
  EXPECT_EQ(g_HasLoadCombinations, 1);
  std::vector<LoadZhuHeItem> five(5);
  // Stale values in slots the reader has to reset: without its clearing, 9.0 and 0 would survive
  // in place of 0.0 and 1.
  for (auto& r : five) r.XiShu1[50] = 9.0, r.nFuHao[60] = 0;
  // Starts at a value no read can give, so the 5 must come from the reader, which stops there
  // although eight rows are stored.
  int count = -1;
  db.ReadLoadZhuHeRows(five.data(), 5, count);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(five[4].XiShu1[0], 5.0);
  EXPECT_EQ(five[4].XiShu1[50], 0.0);
  EXPECT_EQ(five[4].nFuHao[60], 1);
  // Without superstructure data the preparation falls back to the plan loads: Q, S and B
  // (dBlp13 1 under the reliability standard), "LoadFlag" 0 whatever was asked for.
  EXPECT_EQ(PrepareLoadCombinations(1, db), 3);
  std::vector<LoadZhuHeItem> kept;
  db.ReadLoadZhuHe(kept);
  // The three fallback rows replace the eight written above; appended rows would make eleven.
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[2].XiShu2[8], 1.3);
  EXPECT_EQ(db.ReadLoadFlag(), 0);
}

}  // namespace
