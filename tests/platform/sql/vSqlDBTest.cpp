#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <filesystem>
#include <vector>
#include <cstring>
#include <unistd.h>

#include "platform/winapi/FullFolder.h"
#include "platform/winapi/TempDir.h"
#include "sql/vSqlDB.h"
#include "sql/vSqlException.h"
#include "winapi/PathMap.h"

namespace {

std::wstring TempDbPath(const char* name) {
  auto p = veza_test::PrivateTemp() / ("veza_sql_" + std::to_string(::getpid()) + name);
  std::filesystem::remove(p);
  return ToWindowsPath(p.string());
}

vSqlTableDef RoomTable() {
  vSqlTableDef def;
  def.SetName(L"tblRoom");
  auto& cols = def.Columns();
  cols.resize(4);
  const wchar_t* names[] = {L"ID", L"Name", L"Area", L"Outline"};
  const int types[] = {vSqlInteger, vSqlText, vSqlReal, vSqlBlob};
  for (int i = 0; i < 4; ++i) {
    cols[i].SetName(names[i]);
    cols[i].SetType(types[i]);
  }
  cols[0].SetPrimaryKey(1);
  return def;
}

}  // namespace

// The writing cycle of the result databases: in memory, compiled REPLACE, backup to a file,
// then the file is read back (blob bytes exact, the three typed getters, the null defaults).
TEST(vSqlDB, BlobAndTypedFieldsSurviveBackupAndReload) {
  const std::wstring path = TempDbPath("_room.vdb");
  const std::vector<double> pts = {0.0, 0.0, 6000.5, 0.0, 6000.5, -4000.25};
  {
    vSqlDB db;
    EXPECT_FALSE(db.databaseOpened());
    db.open_v2(L"", 6, nullptr);
    ASSERT_TRUE(db.databaseOpened());
    db.createTable(RoomTable(), 0, 1);
    db.createTable(RoomTable(), 0, 1);  // existing table left alone
    EXPECT_TRUE(db.tableExists(L"TBLROOM"));
    EXPECT_FALSE(db.tableExists(L"tblNone"));
    vSqlStatement st = db.compileStatement(L"REPLACE INTO tblRoom Values (?1,?2,?3,?4)");
    db.beginTransaction(TRANSACTION_EXCLUSIVE);
    st.bind(1, 1);
    st.bind(2, L"房间A");
    st.bind(3, 24.5);
    st.bind(4, reinterpret_cast<const unsigned char*>(pts.data()), int(pts.size() * sizeof(double)));
    EXPECT_EQ(st.execDML(), 1);
    st.bind(1, 2);
    st.bindNull(2);
    st.bindNull(3);
    st.bind(4, nullptr, 0);
    st.execDML();
    st.bind(1, 2);  // same key again: replaces row 2
    st.bind(2, L"B");
    st.execDML();
    db.commitTransaction();
    db.backup(path.c_str());
  }
  vSqlDB db;
  db.open_v2(path.c_str(), 6, nullptr);
  db.setIntoMem();
  vSqlQuery q = db.execQuery(L"SELECT * FROM [tblRoom] ORDER BY ID");
  ASSERT_FALSE(q.eof());
  EXPECT_EQ(q.numFields(), 4);
  EXPECT_EQ(q.getIntField(0, -1), 1);
  EXPECT_EQ(q.getStringField(1, L""), L"房间A");
  EXPECT_DOUBLE_EQ(q.getFloatField(L"area", 0.0), 24.5);
  int len = 0;
  const unsigned char* b = q.getBlobField(3, len);
  ASSERT_EQ(len, int(pts.size() * sizeof(double)));
  std::vector<double> back(pts.size());
  std::memcpy(back.data(), b, len);
  EXPECT_EQ(back, pts);
  q.nextRow();
  ASSERT_FALSE(q.eof());
  EXPECT_EQ(q.getStringField(1, L"-"), L"B");
  EXPECT_DOUBLE_EQ(q.getFloatField(2, -7.0), -7.0);  // null gives the caller's value
  EXPECT_EQ(q.getIntField(2, 42), 42);
  q.getBlobField(3, len);
  EXPECT_EQ(len, 0);
  q.nextRow();
  EXPECT_TRUE(q.eof());
  q.finalize();
  // Changes after setIntoMem stay in memory: the file keeps its two rows.
  db.execDML(L"DELETE FROM tblRoom");
  db.close();
  vSqlDB again;
  again.open_v2(path.c_str(), 6, nullptr);
  EXPECT_EQ(again.execQuery(L"SELECT count(*) FROM tblRoom").getIntField(0, 0), 2);
  again.close();
  std::filesystem::remove(ToNativePath(path));
}

// The parameter table's untyped value column keeps integers and reals as written; the version
// stamp query of the result databases reads the integer back; dropExisting replaces a table.
TEST(vSqlDB, UntypedColumnAndVersionStamp) {
  vSqlTableDef def;
  def.SetName(L"tblAllCalPara");
  def.Columns().resize(3);
  def.Columns()[0].SetName(L"ID");
  def.Columns()[0].SetType(vSqlInteger);
  def.Columns()[0].SetPrimaryKey(1);
  def.Columns()[1].SetName(L"ParaName");
  def.Columns()[1].SetType(vSqlText);
  def.Columns()[2].SetName(L"PareValue");
  def.Columns()[2].SetType(vSqlUntyped);
  vSqlDB db;
  db.open_v2(L"", VSQL_OPEN_READWRITE | VSQL_OPEN_CREATE, nullptr);
  db.createTable(def, 0, 1);
  vSqlStatement st = db.compileStatement(L"REPLACE INTO tblAllCalPara Values (?1,?2,?3)");
  st.bind(1, 1);
  st.bind(2, L"sqlversion");
  st.bind(3, 20190129);
  st.execDML();
  st.bind(1, 2);
  st.bind(2, L"fk");
  st.bind(3, 180.5);
  st.execDML();
  vSqlQuery v = db.execQuery(L"SELECT [PareValue] FROM [tblAllCalPara] WHERE [ID] = 1");
  ASSERT_FALSE(v.eof());
  EXPECT_EQ(v.getIntField(0, 0), 20190129);
  vSqlQuery r = db.execQuery(L"SELECT [PareValue] FROM [tblAllCalPara] WHERE [ID] = 2");
  EXPECT_DOUBLE_EQ(r.getFloatField(0, 0.0), 180.5);
  EXPECT_EQ(r.getIntField(0, 0), 180);  // a real read as integer: its integer part
  v.finalize();
  r.finalize();
  db.createTable(def, 1, 0);  // replaced: empty again
  EXPECT_TRUE(db.execQuery(L"SELECT * FROM tblAllCalPara").eof());
}

// Failures arrive as vSqlException with the engine's result code.
TEST(vSqlDB, FailuresThrowWithTheirCode) {
  struct Case {
    const char* what;
    int code;
  };
  vSqlDB db;
  db.open_v2(L"", 6, nullptr);
  db.createTable(RoomTable(), 0, 1);
  auto codeOf = [](auto&& f) {
    try {
      f();
    } catch (const vSqlException& e) {
      return e.errorCode();
    }
    return 0;
  };
  const Case cases[] = {{"missing table", 1}, {"existing table", 1}, {"duplicate key", 19},
                        {"no create flag", 14}, {"closed database", 21}};
  int got[] = {
      codeOf([&] { db.compileStatement(L"REPLACE INTO tblNone Values(?1)"); }),
      codeOf([&] { db.createTable(RoomTable(), 0, 0); }),
      codeOf([&] { db.execDML(L"INSERT INTO tblRoom(ID) VALUES(1); INSERT INTO tblRoom(ID) VALUES(1)"); }),
      codeOf([] {
        vSqlDB other;
        other.open_v2(L"Z:\\no\\such\\folder\\x.vdb", 2, nullptr);
      }),
      codeOf([] {
        vSqlDB closed;
        closed.execQuery(L"SELECT 1");
      }),
  };
  for (int i = 0; i < 5; ++i) EXPECT_EQ(got[i], cases[i].code) << cases[i].what;
  // The version query of the result databases: no row reads as end of rows.
  vSqlQuery q = db.execQuery(L"SELECT [Name] FROM [tblRoom] WHERE [ID] = 99");
  EXPECT_TRUE(q.eof());
}

// A copy that the disk cannot take fails with the system's reason beside the engine's code.
TEST(vSqlDB, ACopyOnAFullDiskNamesTheSystemsReason) {
  TempDir t;
  FullFolder full(t.native() + "/full");
  vSqlDB db;
  db.open_v2(L"", 6, nullptr);
  db.createTable(RoomTable(), 0, 1);
  vSqlStatement st = db.compileStatement(L"REPLACE INTO tblRoom Values (?1,?2,?3,?4)");
  const std::vector<unsigned char> outline(256 * 1024, 7);
  st.bind(1, 1);
  st.bind(2, L"A");
  st.bind(3, 1.0);
  st.bind(4, outline.data(), int(outline.size()));
  st.execDML();
  int code = 0, sys = 0;
  full.LimitFileSize(true);
  try {
    db.backup(ToWindowsPath(t.native() + "/full/dravo_1.vdb").c_str());
  } catch (const vSqlException& e) {
    code = e.errorCode();
    sys = e.systemErrno();
  }
  full.LimitFileSize(false);
  EXPECT_NE(code, 0);
  EXPECT_EQ(std::string(std::strerror(sys)), full.Reason());
}
