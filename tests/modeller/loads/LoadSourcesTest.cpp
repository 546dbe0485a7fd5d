// Load sources of the combinations: the families in the superstructure's results file (current
// and old layouts, damaged files), the TARVO data through the comparison library, the switches
// kept for the families present, and the rebuild of "LoadZhuHe" with "ver".LoadFlag.
#include <gtest/gtest.h>

#include "ExampleDirs.h"
#include "dao/zorDAODatabase.h"
#include "data/clsJcModelDb.h"
#include "examples/ModelDbBuilder.h"
#include "loads/UpperResultsBuilder.h"
#include "loads/LoadSources.h"
#include "platform/winapi/TempDir.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "winapi/Profile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

int g_tarvo[6] = {1, 1, 0, 0, 0, 0};
void TarvoLoadCaceFlag(int* flags) {
  for (int i = 0; i < 6; ++i) flags[i] = g_tarvo[i];
}

class LoadSources : public ::testing::Test {
 protected:
  void SetUp() override {
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb", dir.win(L"Dravo_0.MDB")));
    b.AddCombination(1, {{0, 1.0}, {1, 1.0}});
    b.AddCombination(2, {{0, 1.3}, {1, 1.5}});
    ASSERT_TRUE(b.Finish());
    SetWorkFolder(CString(dir.win().c_str()));
    g_DataSource = JCData_DataSource();
    std::filesystem::create_directories(dir.native() + "/中间数据");
  }
  void TearDown() override {
    UnregisterStandInModule(L"QELCompare.dll");
    g_DataSource = JCData_DataSource();
    ClearProjectPaths();
  }
  // A column that every case loads: an earthquake case counts only where it loads a member.
  static void LoadEveryCase(UpperResultsBuilder& r) {
    UpperMemberLoad column;
    for (const UpperLoadCase& c : r.cases) {
      UpperLoadEntry e;
      e.caseNumber = c.number;
      e.oldCode = c.oldCode;
      e.kind = c.kind;
      e.Qx = 10;
      column.entries.push_back(e);
    }
    r.AddMember(column);
  }
  void WriteCases(const std::vector<int>& kinds) {
    UpperResultsBuilder r;
    int n = 0;
    for (int k : kinds) r.AddCase({k, ++n, 0, 0, "c"});
    LoadEveryCase(r);
    ASSERT_TRUE(r.WriteInto(dir.native()));
  }
  void WriteTarvo(std::size_t bytes) {
    std::ofstream(dir.native() + "/中间数据/dsnjcd.data", std::ios::binary) << std::string(bytes, 'x');
  }
  void SetRaft(const wchar_t* key, const wchar_t* value) {
    zorDAODatabase db;
    ASSERT_TRUE(db.Open(dir.win(L"Dravo_0.MDB").c_str()));
    db.Execute((std::wstring(L"delete from CalPara where strSecName = 'RaftCalPara' and strName = '") + key + L"'")
                   .c_str());
    db.Execute((std::wstring(L"insert into CalPara (strSecName, strName, strValue) values ('RaftCalPara', '") + key +
                L"', '" + value + L"')")
                   .c_str());
  }
  int Prepare(int source, long& loadFlag, std::vector<LoadZhuHeItem>& rows) {
    clsJcModelDb db;
    EXPECT_EQ(db.Open(CString(dir.win(L"Dravo_0.MDB").c_str()), 0), 1);
    const int n = PrepareLoadCombinations(source, db);
    db.ReadLoadZhuHe(rows);
    loadFlag = db.ReadLoadFlag();
    db.Close();
    return n;
  }
  TempDir dir;
};

TEST_F(LoadSources, DeadAndLiveOnlyDropsTheOtherFamilies) {
  WriteCases({1, 2});
  long flag = -1;
  std::vector<LoadZhuHeItem> rows;
  // Every switch ticked by default; the data hold dead and live only: Q, S, B.
  EXPECT_EQ(Prepare(1, flag, rows), 3);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(rows[2].XiShu2[0], 1.3);
  EXPECT_EQ(rows[2].Mark_PM_SATE, 1);
  WriteCases({1, 2, 3, 4, 4, 6, 7});
  EXPECT_EQ(Prepare(1, flag, rows), 257);
}

TEST_F(LoadSources, CaseKindsOfTheCurrentLayoutAndUserCases) {
  UpperResultsBuilder r;
  r.AddCase({3, 1, 41, 0, "风"});
  r.AddCase({5, 2, 104, 0, "竖向地震"});
  r.AddCase({2, 3, 0, 1, "活载布置"});  // a live arrangement is no user case
  LoadEveryCase(r);
  ASSERT_TRUE(r.WriteInto(dir.native()));
  UpperLoadKindFlags f;
  ASSERT_TRUE(ReadUpperStructCaseKinds(dir.win(L"中间数据\\dsnjc.data").c_str(), f));
  const int expected[7] = {0, 1, 1, 1, 0, 0, 0};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(f[i], expected[i]) << i;
  r.AddCase({3, 4, 0, 0, "自定义"});
  ASSERT_TRUE(r.WriteInto(dir.native()));
  ASSERT_TRUE(ReadUpperStructCaseKinds(dir.win(L"中间数据\\dsnjc.data").c_str(), f));
  EXPECT_EQ(f[6], 1);
}

// A file cut anywhere, or with a count no file could hold, is read as far as it goes.
TEST_F(LoadSources, DamagedFilesNeverCrash) {
  UpperResultsBuilder r;
  r.AddStandardCases();
  r.AddColumnLoads(1, 0, 0, 100, 50);
  const std::string bytes = r.Bytes();
  const std::string path = dir.native() + "/中间数据/dsnjc.data";
  for (std::size_t cut = 0; cut < 60 && cut < bytes.size(); ++cut) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(cut));
    UpperLoadKindFlags f;
    const bool read = ReadUpperStructCaseKinds(dir.win(L"中间数据\\dsnjc.data").c_str(), f);
    EXPECT_EQ(read, cut >= 4) << cut;
  }
  std::string huge = bytes;
  huge[8] = '\xff', huge[9] = '\xff', huge[10] = '\xff', huge[11] = '\x7f';  // case count 2^31-1
  std::ofstream(path, std::ios::binary).write(huge.data(), static_cast<std::streamsize>(huge.size()));
  UpperLoadKindFlags f;
  EXPECT_TRUE(ReadUpperStructCaseKinds(dir.win(L"中间数据\\dsnjc.data").c_str(), f));
  EXPECT_EQ(f[1], 0);
  // A first word other than 0: no families, but the source counts as there.
  std::string marked = bytes;
  marked[0] = 1;
  std::ofstream(path, std::ios::binary).write(marked.data(), static_cast<std::streamsize>(marked.size()));
  EXPECT_FALSE(ReadUpperStructCaseKinds(dir.win(L"中间数据\\dsnjc.data").c_str(), f));
  int suite[7], tarvo[7];
  EXPECT_EQ(ReadUpperStructLoadCases(suite, 7, tarvo, 7), 1);
  long flag = -1;
  std::vector<LoadZhuHeItem> rows;
  EXPECT_EQ(Prepare(1, flag, rows), 0);
  EXPECT_EQ(flag, 1);
}

std::string Ints(std::initializer_list<std::int32_t> v) {
  std::string s;
  for (std::int32_t x : v)
    for (int k = 0; k < 4; ++k) s += static_cast<char>((static_cast<std::uint32_t>(x) >> (8 * k)) & 0xff);
  return s;
}

TEST_F(LoadSources, OldLayoutsByLoadCode) {
  // Version 20120101: a column record (type 3) with dead and wind X entries, a wall record with a
  // civil-defence entry and a crane code (cranes count in columns and braces only).
  std::string b = Ints({0, 20120101, 2, 3}) + std::string(10 * 4 + 9 * 8, '\0') + Ints({2}) +
                  Ints({100, 0, 0, 0, 0, 0, 0}) + Ints({41, 0, 0, 0, 0, 0, 0});
  b += Ints({1, 0, 1, 7, 7, 0, 0, 1, 0, 0, 0}) + std::string(12 * 4 + 9 * 8, '\0') + Ints({2}) +
       Ints({105, 0, 0, 0, 0, 0, 0}) + Ints({131, 0, 0, 0, 0, 0, 0});
  std::ofstream(dir.native() + "/中间数据/dsnjc.data", std::ios::binary) << b;
  UpperLoadKindFlags f;
  ASSERT_TRUE(ReadUpperStructCaseKinds(dir.win(L"中间数据\\dsnjc.data").c_str(), f));
  const int expected[7] = {0, 1, 1, 0, 1, 0, 0};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(f[i], expected[i]) << i;
  // From 20130410 an entry is nine ints, the code second.
  const std::string c = Ints({0, 20130501, 1, 5}) + std::string(10 * 4 + 9 * 8, '\0') + Ints({1}) +
                        Ints({0, 21, 0, 0, 0, 0, 0, 0, 0});
  std::ofstream(dir.native() + "/中间数据/dsnjc.data", std::ios::binary) << c;
  UpperLoadKindFlags g;
  ASSERT_TRUE(ReadUpperStructCaseKinds(dir.win(L"中间数据\\dsnjc.data").c_str(), g));
  EXPECT_EQ(g[3], 1);
  EXPECT_EQ(g[1], 0);
}

TEST_F(LoadSources, TarvoDataFromOneThousandBytesThroughTheComparisonLibrary) {
  RegisterStandInModule(L"QELCompare.dll", {{"TarvoLoadCaceFlag", reinterpret_cast<void*>(&TarvoLoadCaceFlag)}});
  int suite[7], tarvo[7];
  WriteTarvo(999);
  EXPECT_EQ(ReadUpperStructLoadCases(suite, 7, tarvo, 7), 0);
  WriteTarvo(1000);
  EXPECT_EQ(ReadUpperStructLoadCases(suite, 7, tarvo, 7), 2);
  EXPECT_EQ(tarvo[1], 1);
  EXPECT_EQ(tarvo[2], 1);
  EXPECT_EQ(tarvo[3], 0);
  WriteCases({1, 2});
  EXPECT_EQ(ReadUpperStructLoadCases(suite, 7, tarvo, 7), 3);
  // Source 2 takes the "VALUE" switches as stored: dead and live with wind: 14 + 13 rows.
  WritePrivateProfileStringW(L"LoadZhuHe", L"VALUE", L"1,1,0,0,0", g_SettingsIniPath);
  long flag = -1;
  std::vector<LoadZhuHeItem> rows;
  EXPECT_EQ(Prepare(2, flag, rows), 27);
  EXPECT_EQ(flag, 2);
  // Without the library the TARVO source is not there.
  UnregisterStandInModule(L"QELCompare.dll");
  std::filesystem::remove(dir.native() + "/中间数据/dsnjc.data");
  EXPECT_EQ(ReadUpperStructLoadCases(suite, 7, tarvo, 7), 0);
  EXPECT_EQ(Prepare(2, flag, rows), 3);
  EXPECT_EQ(flag, 0);
}

// Combinations of the upper-structure program: the stored rows stay, the buoyancy rows are added
// once however often the table is prepared.
TEST_F(LoadSources, UpperStructureCombinationsGetTheAntiFloatingRowsOnce) {
  g_DataSource.m_dwContenSFW = 3;
  SetRaft(L"IF_WATERK", L"1");
  SetRaft(L"IF_WATER1", L"1");
  SetRaft(L"cwater", L"1.15");
  long flag = -1;
  std::vector<LoadZhuHeItem> rows;
  EXPECT_EQ(Prepare(1, flag, rows), 5);
  EXPECT_EQ(Prepare(1, flag, rows), 5);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(rows[1].nWaterGK, 1);
  EXPECT_DOUBLE_EQ(rows[1].dWaterXS, 1.15);
  EXPECT_EQ(rows[2].nWaterGK, 2);
  EXPECT_DOUBLE_EQ(rows[3].XiShu1[0], static_cast<double>(1.2f));
  EXPECT_EQ(rows[4].nType, 1);
  // The page's default rows: the stored rows with the water rows, through the model database.
  std::vector<LoadZhuHeItem> table(kLoadZhuHeRows);
  int count = 0, source = 1;
  BuildCombinationRows(table.data(), count, source, 0, 0, 1.0, 1.2, 0);
  EXPECT_EQ(count, 5);
}

}  // namespace
