// The calculation-phases dialog driven through the host on a copy of the raft example: "Run" with
// only the settlement phase checked runs that phase alone. Prints NAME = VALUE lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/CommandFunc.h"
#include "framework/PluginHost.h"
#include "framework/kovProjectInfo.h"
#include "hostapi/VezaHost.h"
#include "model/CBaseModel.h"
#include "platform/winapi/TempDir.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

namespace fs = std::filesystem;

namespace {

// Log line of each switchable phase, in run order (either wording of the edition).
const std::vector<std::vector<std::wstring>> kPhaseLogLines = {
    {L"防水板有限元计算"},
    {L"整体式基础计算", L"整体式基础计算分析"},
    {L"分离式基础计算", L"分离式基础计算分析"},
    {L"桩基水平力计算"},
    {L"各类基础配筋计算"},
    {L"沉降计算"},
    {L"地基承载力计算", L"地基承载力验算"},
};

class AttributePanelsExample : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path example = fs::path(VezaBinDir()).parent_path() / "examples" / "raft";
    ASSERT_TRUE(fs::exists(example / "Dravo_0.MDB")) << example;
    fs::copy(example, m_copy.native(), fs::copy_options::recursive);
    SetProgramFolder(Utf8ToWide(VezaBinDir()));
    kovProjectInfo::SetProjectPath(ToWindowsPath(m_copy.native()).c_str());
    headless::SetScriptRunning(true);
    std::wstring error;
    ASSERT_TRUE(m_host.Load(L"qelZoroZari.dll", error)) << WideToUtf8(error);
    ASSERT_TRUE(m_host.SwitchLabel(L"DRAVO_RESULT"));
  }
  void TearDown() override {
    m_host.UnloadAll();
    headless::SetScriptRunning(false);
    headless::ClearAnswers();
  }
  void Run(const std::wstring& command) {
    ASSERT_EQ(kovcmd::ExecuteTopLevel(command), kovcmd::RunStatus::Ok) << WideToUtf8(command);
    headless::ClearAnswers();
  }
  // Phases whose log line appears after position `from` of the process log.
  static std::vector<int> PhasesLogged(std::size_t from) {
    const auto& log = vezahost::State().processLog;
    std::vector<int> phases;
    for (std::size_t k = 0; k < kPhaseLogLines.size(); ++k) {
      bool found = false;
      for (std::size_t i = from; i < log.size() && !found; ++i)
        for (const auto& text : kPhaseLogLines[k]) found = found || log[i] == text;
      if (found) phases.push_back(static_cast<int>(k));
    }
    return phases;
  }

  TempDir m_copy;
  kovcmd::PluginHost m_host;
};

TEST_F(AttributePanelsExample, PhasesDialogRunsTheSettlementPhaseAlone) {
  Run(L"BaseGenData");
  ASSERT_NE(g_pCurModel, nullptr);
  const std::size_t before = vezahost::State().processLog.size();
  headless::PushAnswer(headless::Kind::Dialog, L"15218=0 15216=0 15215=0 15217=0 15219=0 15220=1 15221=0 15099");
  Run(L"BaseAnalysis_Option");
  const std::vector<int> phases = PhasesLogged(before);
  std::printf("raft.stages_run = %zu\n", phases.size());
  ASSERT_EQ(phases.size(), 1u);
  EXPECT_EQ(phases[0], 5);  // settlement
  // Started by its own command, the analysis runs every phase again.
  const std::size_t again = vezahost::State().processLog.size();
  Run(L"BaseAnalysis");
  const std::vector<int> all = PhasesLogged(again);
  ASSERT_GE(all.size(), 6u);
  EXPECT_EQ(all[1], 1);  // the integral-foundation phase among them
}

}  // namespace
