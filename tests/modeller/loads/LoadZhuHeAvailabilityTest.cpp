// The combination dialog as the settings command runs it: which load families of the own analysis
// and of TARVO can be chosen follows what their results hold. A saved tick of a family the results
// lack is dropped; a saved own-analysis source without own results falls back to the plan values.
#include <gtest/gtest.h>

#include "loads/UpperResultsBuilder.h"
#include "loads/LoadCombGenerators.h"
#include "loads/V_Dlg_LoadZhuHe.h"
#include "platform/winapi/TempDir.h"
#include "session/ProjectPaths.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace load_zhuhe_availability_test {

// TARVO results with dead and live and wind (the comparison library's six families).
void TarvoDeadLiveWind(int* flags) {
  const int six[6] = {1, 1, 0, 0, 0, 0};
  for (int i = 0; i < 6; ++i) flags[i] = six[i];
}

struct UpperCase {
  int kind, oldCode;
};

class LoadZhuHeAvailability : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    SetWorkFolder(CString(dir.win().c_str()));
    std::filesystem::create_directories(dir.native() + "/中间数据");
  }
  void TearDown() override {
    headless::ClearAnswers();
    UnregisterStandInModule(L"QELCompare.dll");
    ClearProjectPaths();
  }
  // quakeLoad: the base force of every earthquake case on a column and on a wall (0: the cases carry
  // nothing); cut: the file ends inside the member loads.
  void WriteOwnResults(const std::vector<UpperCase>& cases, float quakeLoad = 10, bool cut = false) {
    UpperResultsBuilder r;
    int n = 0;
    for (const UpperCase& c : cases) r.AddCase({c.kind, ++n, c.oldCode, 0, "c"});
    r.AddColumnLoads(1, 0, 0, 1000, 200);
    r.AddWallLoads(1, 0, 0, 6000, 0, 100, 20);
    UpperMemberLoad& column = r.members[0];
    UpperMemberLoad& wall = r.members[1];
    wall.arc = true;
    n = 0;
    for (const UpperCase& c : cases) {
      ++n;
      if (c.kind != 4 && c.kind != 5) continue;
      UpperLoadEntry e;
      e.caseNumber = n;
      e.oldCode = c.oldCode;
      e.kind = c.kind;
      e.Qx = quakeLoad;
      column.entries.push_back(e);
      wall.entries.push_back(e);
    }
    std::string bytes = r.Bytes();
    if (cut) bytes.resize(r.Boundaries().at(1 + cases.size()) + 6);
    std::filesystem::create_directories(dir.native() + "/中间数据");
    std::ofstream(dir.native() + "/中间数据/dsnjc.data", std::ios::binary) << bytes;
  }
  void WriteTarvoResults() {
    std::ofstream(dir.native() + "/中间数据/dsnjcd.data", std::ios::binary) << std::string(1000, 'x');
    RegisterStandInModule(L"QELCompare.dll", {{"TarvoLoadCaceFlag", reinterpret_cast<void*>(&TarvoDeadLiveWind)}});
  }
  // The dialog accepted as it opens, from a saved source with every family ticked.
  static LoadZhuHeDialogValues Accept(long savedSource) {
    LoadZhuHeDialogValues v;
    v.loadFlag = savedSource;
    for (int& k : v.kinds) k = 1;
    for (int& k : v.values) k = 1;
    headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
    EXPECT_EQ(RunLoadZhuHeDialog(v), IDOK);
    return v;
  }
  static std::vector<int> Own(const LoadZhuHeDialogValues& v) { return {v.kinds, v.kinds + 6}; }
  static std::vector<int> Tarvo(const LoadZhuHeDialogValues& v) { return {v.values, v.values + 5}; }
  TempDir dir;
};

TEST_F(LoadZhuHeAvailability, OwnFamiliesFollowTheResultsFile) {
  struct Case {
    std::vector<UpperCase> cases;
    std::vector<int> own;  // dead and live, wind, earthquake, civil defence, crane, user cases
    float quakeLoad = 10;
    bool cut = false;
  };
  const std::vector<Case> table = {
      {{{1, 100}, {2, 101}}, {1, 0, 0, 0, 0, 0}},
      {{{1, 100}, {2, 101}, {3, 41}, {4, 1}}, {1, 1, 1, 0, 0, 0}},
      {{{1, 100}, {6, 105}, {7, 131}}, {1, 0, 0, 1, 1, 0}},
      {{{1, 100}, {3, 0}}, {1, 1, 0, 0, 0, 1}},  // a case of old code 0: a user case
      // Earthquake cases that load no member are no earthquake: no seismic rows.
      {{{1, 100}, {2, 101}, {3, 41}, {4, 1}, {4, 21}}, {1, 1, 0, 0, 0, 0}, 0},
      {{{1, 100}, {2, 101}, {5, 104}}, {1, 0, 1, 0, 0, 0}, -0.5f},
      // Member loads that do not read whole: the cases decide, as before.
      {{{1, 100}, {2, 101}, {4, 1}}, {1, 0, 1, 0, 0, 0}, 0, true},
  };
  for (std::size_t i = 0; i < table.size(); ++i) {
    WriteOwnResults(table[i].cases, table[i].quakeLoad, table[i].cut);
    const LoadZhuHeDialogValues v = Accept(1);
    EXPECT_EQ(v.loadFlag, 1) << i;
    EXPECT_EQ(Own(v), table[i].own) << i;
  }
}

TEST_F(LoadZhuHeAvailability, TarvoFamiliesFollowTheComparisonLibrary) {
  WriteTarvoResults();
  // Saved TARVO source: only dead and live and wind stay ticked.
  LoadZhuHeDialogValues v = Accept(2);
  EXPECT_EQ(v.loadFlag, 2);
  EXPECT_EQ(Tarvo(v), (std::vector<int>{1, 1, 0, 0, 0}));
  // Saved own-analysis source without own results: the plan values.
  v = Accept(1);
  EXPECT_EQ(v.loadFlag, 0);
  // Without the library the TARVO file alone offers no family: OK on the saved TARVO source is
  // refused ("没有发现TARVO荷载！") and the dialog ends only by cancel.
  UnregisterStandInModule(L"QELCompare.dll");
  v = LoadZhuHeDialogValues();
  v.loadFlag = 2;
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
  EXPECT_EQ(RunLoadZhuHeDialog(v), IDCANCEL);
}

}  // namespace load_zhuhe_availability_test
