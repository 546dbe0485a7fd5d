// The combination settings command around the generators' entry points (test doubles): which
// generator runs, what it is given, and when the stored table stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "tables/LoadZhuHeTable.h"
#include "examples/ModelDbBuilder.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "loads/LoadCombGenerators.h"
#include "platform/winapi/TempDir.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "winapi/Headless.h"
#include "winapi/Profile.h"
#include "winapi/WinUser.h"

namespace load_combination_command_test {

struct Calls {
  int chinese = 0, eurocode = 0;
  double factor0 = 0, factor13 = 0;
  int mode = -1;
  double cwater = 0;
};
Calls g_calls;
int g_dialogAnswer = IDOK;
int g_jcnldRuns = 0;

int FillTwo(const double* factors, const int* kinds, const RaftCombinationValues& raft, LoadZhuHeItem* rows) {
  g_calls.factor0 = factors[0];
  g_calls.factor13 = factors[13];
  g_calls.mode = kinds[0];
  g_calls.cwater = raft.cwater;
  rows[0].XiShu1[0] = 1.3;
  rows[1].XiShu1[0] = 1.0;
  return 2;
}

int Chinese(const double* f, const int* k, const RaftCombinationValues& r, const StandardOptionRec&, LoadZhuHeItem* rows,
            int) {
  ++g_calls.chinese;
  return FillTwo(f, k, r, rows);
}

int Eurocode(const double* f, const int* k, const RaftCombinationValues& r, const StandardOptionRec&, LoadZhuHeItem* rows,
             int) {
  ++g_calls.eurocode;
  return FillTwo(f, k, r, rows);
}

// The user changes the first partial factor and switches the last one off.
int Dialog(LoadZhuHeDialogValues& v) {
  v.factors[0] = 1.25;
  v.factors[13] = -5;
  return g_dialogAnswer;
}

void RunJcnld() { ++g_jcnldRuns; }

class LoadCombinationCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb", dir.win(L"Dravo_0.MDB")));
    b.AddCombination(1, {{0, 1.2}, {1, 1.4}});
    b.AddCombination(1, {{0, 1.0}, {1, 1.0}});
    b.AddCombination(2, {{0, 1.0}, {1, 0.5}});
    ASSERT_TRUE(b.Finish());
    SetWorkFolder(CString(dir.win().c_str()));
    g_calls = {};
    g_dialogAnswer = IDOK;
    g_jcnldRuns = 0;
    keptDialog = GetLoadZhuHeDialog();
    SetLoadCombinationGenerators({&Chinese, &Eurocode, nullptr});
    SetLoadZhuHeDialog(&Dialog);
    CommandFunc::AddCommand(L"", L"qelcmp_jcnld", &RunJcnld, 0);
    g_DataSource = JCData_DataSource();
    VezaSetBuildingCodeType(0);
  }
  void TearDown() override {
    SetLoadCombinationGenerators(InstalledLoadCombinationGenerators());
    SetLoadZhuHeDialog(keptDialog);
    VezaSetBuildingCodeType(0);
    g_DataSource = JCData_DataSource();
    ClearProjectPaths();
  }
  int StoredRows() {
    zorDAODatabase db;
    if (!db.Open(dir.win(L"Dravo_0.MDB").c_str())) return -1;
    zorDAORecordset rs(&db);
    if (!rs.Open(dbOpenDynaset, L"select * from LoadZhuHe")) return -1;
    return static_cast<int>(rs.GetRecordCount());
  }
  std::wstring Setting(const wchar_t* key) {
    wchar_t buffer[64] = {};
    GetPrivateProfileStringW(L"LoadZhuHe", key, L"", buffer, 64, g_SettingsIniPath);
    return buffer;
  }
  TempDir dir;
  LoadZhuHeDialogFn keptDialog = nullptr;
};

TEST_F(LoadCombinationCommand, ChineseGeneratorWritesItsRowsWithTheAcceptedFactors) {
  ASSERT_EQ(StoredRows(), 3);
  CommandFunc::RunCommand(L"dravo_setloadzhuhe");
  EXPECT_EQ(g_calls.chinese, 1);
  EXPECT_EQ(g_calls.eurocode, 0);
  EXPECT_DOUBLE_EQ(g_calls.factor0, 1.25);
  EXPECT_DOUBLE_EQ(g_calls.factor13, -1.0);  // a switch: +1 or -1
  EXPECT_EQ(g_calls.mode, 0);                // load flag 0
  EXPECT_DOUBLE_EQ(g_calls.cwater, 1.2);     // the raft record's default
  EXPECT_EQ(StoredRows(), 2);
  EXPECT_EQ(g_HasLoadCombinations, 1);
  EXPECT_EQ(g_ModelModified, 1);
  EXPECT_EQ(Setting(L"dBlp0"), L"1.250000");
  EXPECT_EQ(Setting(L"dBlp13"), L"-1.000000");
  EXPECT_EQ(g_jcnldRuns, 0);
  g_ModelModified = g_ChangedSinceBackup = 0;
}

TEST_F(LoadCombinationCommand, EditionPicksTheGeneratorAndAMissingOneKeepsTheTable) {
  VezaSetBuildingCodeType(1);
  CommandFunc::RunCommand(L"dravo_setloadzhuhe");
  EXPECT_EQ(g_calls.eurocode, 1);
  EXPECT_EQ(g_calls.chinese, 0);
  EXPECT_EQ(StoredRows(), 2);
  // ACI: no generator given; the stored rows stay.
  VezaSetBuildingCodeType(2);
  CommandFunc::RunCommand(L"dravo_setloadzhuhe");
  EXPECT_EQ(StoredRows(), 2);
  EXPECT_EQ(g_calls.eurocode, 1);
  g_ModelModified = g_ChangedSinceBackup = 0;
}

TEST_F(LoadCombinationCommand, CancelOrCombinationsOfTheSuperstructureGenerateNothing) {
  g_dialogAnswer = IDCANCEL;
  CommandFunc::RunCommand(L"dravo_setloadzhuhe");
  EXPECT_EQ(g_calls.chinese, 0);
  EXPECT_EQ(Setting(L"dBlp0"), L"");  // nothing stored
  EXPECT_EQ(StoredRows(), 3);

  // Combinations made by the superstructure program: the settings are stored, the table is not
  // generated again. A project with its results but no foundation loads runs their command first.
  g_dialogAnswer = IDOK;
  g_DataSource.SetItemNeedLoad(2, 1);
  dir.write("WWNL1.OUT", "");
  CommandFunc::RunCommand(L"dravo_setloadzhuhe");
  EXPECT_EQ(g_jcnldRuns, 1);
  EXPECT_EQ(g_calls.chinese, 0);
  EXPECT_EQ(Setting(L"dBlp0"), L"1.250000");
  EXPECT_EQ(StoredRows(), 3);
  g_ModelModified = g_ChangedSinceBackup = 0;
}

}  // namespace load_combination_command_test
