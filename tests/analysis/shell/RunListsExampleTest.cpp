// Examples analysed in this process as the host runs them (data, analysis, summaries, result database),
// once plainly and once with the session's combination lists emptied while the stages run: the stages
// that make the run's lists afresh do so in the run, and every stage reads the run's.
// Hand value ("tiebeams"): LL-1, 300 × 600 over 6 m fixed at both ends (GB 50010-2010 6.2.23, C20 fc 9.6,
// HRB400 fy 360, a 50, h0 550, compression steel not counted), under 1.3·dead + 1.5·live with dead
// 0.3·0.6·25 + 10 = 14.5 and live 5 kN/m: q = 26.35 kN/m, M = q·6²/12 = 79.05 kN·m at the ends, tension
// N = 0.1·(1.3·1200 + 1.5·400) = 216 kN; large eccentricity e = M/N − 300 + 50, αs = N·e/(fc·b·h0²),
// As = fc·b·ξ·h0/fy + N/fy with ξ = 1 − √(1 − 2αs): 728.4 mm².
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "fea/CFsbModel.h"
#include "framework/CommandFunc.h"
#include "framework/PluginHost.h"
#include "framework/kovProjectInfo.h"
#include "members/laliang/CLaliang.h"
#include "members/laliang/LaliangSteps.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "platform/winapi/TempDir.h"
#include "session/AnalysisDriverState.h"
#include "stages/StagedRun.h"
#include "tests/FileBytes.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

namespace run_lists_example_test {

namespace fs = std::filesystem;

namespace {

// The analysis's clock: at its first reading (the run's context built) the session's lists are emptied
// when `decoy`; at its last (the stages ended), what they hold is kept.
bool g_decoy = false;
int g_clockReadings = 0;
CCombKindLists g_listsAtEnd;
int g_quasiAtEnd = -2;
long long ListsClock() {
  if (g_clockReadings++ == 0) {
    if (g_decoy) {
      g_CombKindLists = CCombKindLists();
      g_nQuasiComb = -1;
    }
  } else {
    g_listsAtEnd = g_CombKindLists;
    g_quasiAtEnd = g_nQuasiComb;
  }
  return 0;
}

std::vector<int> ListOf(const CArray<int, int>& a) {
  std::vector<int> out;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) out.push_back(a[i]);
  return out;
}

// The main model's lists, then the slab model's.
std::vector<std::vector<int>> MainLists(const CCombKindLists& l) {
  return {ListOf(l.BasicCombs),          ListOf(l.BasicNonSeismicCombs), ListOf(l.BasicSeismicCombs),
          ListOf(l.BasicRenfangCombs),   ListOf(l.StandCombs),           ListOf(l.StandNonSeismicCombs),
          ListOf(l.StandNoFloatKfCombs), ListOf(l.StandSeismicCombs)};
}
std::vector<std::vector<int>> SlabLists(const CCombKindLists& l) {
  return {ListOf(l.FsbStandCombs), ListOf(l.FsbBasicCombs), ListOf(l.FsbBasicNoRenfangCombs),
          ListOf(l.FsbBasicRenfangCombs)};
}

struct Road {
  std::map<std::string, std::string> files;  // every file the road left but the logs, by relative path
  CCombKindLists atEnd, after, slabOwn;      // the session's lists when the stages ended, after the analysis;
                                             // the slab model's made afresh from it after the analysis
  int quasiAtEnd = -2, quasiAfter = -2;
  int transfer = 0;
  float top = -1;  // the first tie beam's largest top steel, mm²
};

class RunListsExample : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedClock = g_pfnAnalysisClock;
    g_pfnAnalysisClock = ListsClock;
    headless::SetScriptRunning(true);
  }
  void TearDown() override {
    g_pfnAnalysisClock = m_savedClock;
    g_decoy = false;
    headless::SetScriptRunning(false);
    headless::ClearAnswers();
  }

  // The road on a fresh copy of the example, the session's lists a decoy during the analysis or not.
  static void RunRoad(const char* name, bool decoy, Road& out) {
    const fs::path example = fs::path(VezaBinDir()).parent_path() / "examples" / name;
    ASSERT_TRUE(fs::exists(example / "Dravo_0.MDB")) << example;
    TempDir copy;
    fs::copy(example, copy.native(), fs::copy_options::recursive);
    SetProgramFolder(Utf8ToWide(VezaBinDir()));
    kovProjectInfo::SetProjectPath(ToWindowsPath(copy.native()).c_str());
    kovcmd::PluginHost host;
    std::wstring error;
    ASSERT_TRUE(host.Load(L"qelZoroZari.dll", error)) << WideToUtf8(error);
    ASSERT_TRUE(host.SwitchLabel(L"DRAVO_RESULT"));
    g_decoy = decoy;
    g_clockReadings = 0;
    for (const wchar_t* command : {L"BaseGenData", L"BaseAnalysis"})
      ASSERT_EQ(kovcmd::ExecuteTopLevel(command), kovcmd::RunStatus::Ok) << WideToUtf8(command);
    g_decoy = false;
    ASSERT_EQ(g_clockReadings, 2);
    out.atEnd = g_listsAtEnd;
    out.quasiAtEnd = g_quasiAtEnd;
    out.after = g_CombKindLists;
    out.quasiAfter = g_nQuasiComb;
    BuildFsbCombKindLists(out.slabOwn, g_pFsbModel);
    out.transfer = GetLaliangTransferState();
    ASSERT_NE(g_pCurModel, nullptr);
    if (g_pCurModel->m_aLaliang.GetSize() > 0) {
      float end = 0, mid = 0, bottom = 0;
      g_pCurModel->m_aLaliang[0]->GetRebarSummary(*g_pCurModel, end, mid, out.top, bottom);
    }
    for (const wchar_t* command : {L"OutputResult_script", L"dravo1"})
      ASSERT_EQ(kovcmd::ExecuteTopLevel(command), kovcmd::RunStatus::Ok) << WideToUtf8(command);
    host.UnloadAll();
    for (const auto& e : fs::recursive_directory_iterator(copy.native())) {
      if (!e.is_regular_file() || e.path().extension() == ".log") continue;
      out.files[fs::relative(e.path(), copy.native()).string()] = FileBytes(e.path().string());
    }
  }

 private:
  long long (*m_savedClock)() = nullptr;
};

// "tiebeams": the tie beams' reinforcement makes the run's lists afresh; "waterproof": the slab's stage
// makes the run's slab lists afresh. Both keep the four combinations of their columns.
TEST_F(RunListsExample, StagesReadTheRunsListsNotTheSessions) {
  for (const char* name : {"tiebeams", "waterproof"}) {
    SCOPED_TRACE(name);
    const bool ties = std::string(name) == "tiebeams";
    Road plain, decoy;
    ASSERT_NO_FATAL_FAILURE(RunRoad(name, false, plain));
    ASSERT_NO_FATAL_FAILURE(RunRoad(name, true, decoy));

    if (ties) {
      // The tie beams took their loads (the lists were made afresh); LL-1 as by hand.
      EXPECT_NE(decoy.transfer, 0);
      const double q = 1.3 * (0.3 * 0.6 * 25 + 10) + 1.5 * 5, n = 0.1 * (1.3 * 1200 + 1.5 * 400), m = q * 36 / 12;
      const double e = m / n * 1e3 - 300 + 50, as = n * 1e3 * e / (9.6 * 300 * 550.0 * 550);
      const double top = (1 - std::sqrt(1 - 2 * as)) * 9.6 * 300 * 550 / 360 + n * 1e3 / 360;
      for (const Road* r : {&plain, &decoy}) EXPECT_NEAR(r->top, top, 1e-3 * top);
    }

    // No stage wrote the session's lists: the decoy stood to the end of the stages.
    EXPECT_EQ(MainLists(decoy.atEnd), MainLists(CCombKindLists()));
    EXPECT_EQ(SlabLists(decoy.atEnd), SlabLists(CCombKindLists()));
    EXPECT_EQ(decoy.quasiAtEnd, -1);
    // The analysis's end handed the session the run's: basic 0 and 1 (1 with wind), standard 2,
    // quasi-permanent 3; the slab's as its model gives them.
    const std::vector<std::vector<int>> main = {{0, 1}, {0, 1}, {}, {}, {2}, {2}, {2}, {}};
    for (const Road* r : {&plain, &decoy}) {
      EXPECT_EQ(MainLists(r->after), main);
      EXPECT_EQ(r->quasiAfter, 3);
      EXPECT_EQ(SlabLists(r->after), SlabLists(r->slabOwn));
      EXPECT_EQ(SlabLists(r->after).front().empty(), ties);
    }

    // The same results, books and databases either way.
    ASSERT_FALSE(plain.files.empty());
    EXPECT_EQ(decoy.files.size(), plain.files.size());
    for (const auto& [file, bytes] : plain.files) {
      const auto it = decoy.files.find(file);
      ASSERT_NE(it, decoy.files.end()) << file;
      EXPECT_TRUE(it->second == bytes) << file;
    }
  }
}

}  // namespace

}  // namespace run_lists_example_test
