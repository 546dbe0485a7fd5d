// "OutputCommand": the list of hidden commands, through the plug-in's command table and
// through the host program on a copy of the example project "raft".
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "framework/CommandFunc.h"
#include "framework/kovProjectInfo.h"
#include "hostapi/VezaHost.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "platform/winapi/TempDir.h"
#include "reports/summary/HiddenCommandList.h"
#include "shell/ZoroZari_PluginEntry.h"
#include "tests/analysis/reports/GoldenFile.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/Headless.h"
#include "winapi/TextCodec.h"

namespace fs = std::filesystem;

namespace {

// The golden file and the written report share this name. The log check further down spells the
// same name out again as a wide literal, so the two have to change together.
const char* kListName = "QEL-F临时命令一览表.out";

TEST(HiddenCommandList, GoldenFileHoldsThe38Lines) {
  const std::vector<std::string> lines = SplitCrLf(ReadBytes(GoldenPath(kListName)));
  // ASSERT, since a shorter list would make lines[18] below read past the end.
  ASSERT_EQ(lines.size(), 38u);
  EXPECT_EQ(lines.front(), "  关闭工程: ZoroZari_CloseBaseFile");
  EXPECT_EQ(lines[18], "  关闭线宽: CloseLineWidth");  // printed as it stands
  EXPECT_EQ(lines.back(), "  设置地基梁抗震设计等级: ZoroZari_SetDiliangSeismicGrade");
}

// Any language writes the same Chinese list; the command is registered by the plug-in.
TEST(HiddenCommandList, CommandWritesTheListInEveryLanguage) {
  TempDir project;
  kovcmd::ResetFramework();
  // The command is run by its name, so the plug-in has to register it before ExecuteTopLevel is
  // called.
  g_thePlugin.RegisterCommands();
  CBaseModel* saved = g_pCurModel;
  // No model is current during the run, so the list has to come out without one. The earlier
  // pointer is put back at the end for the tests that follow.
  g_pCurModel = nullptr;
  VezaSetBuildingCodeType(0);
  SetProjectPath(project.win().c_str());
  std::vector<std::string> log;
  // The sink keeps a reference to the local log, so it is replaced by an empty one before the test
  // returns.
  headless::SetLogSink([&](const std::wstring& l) { log.push_back(WideToUtf8(l)); });
  for (int language : {0, 1}) {
    VezaSetLanguageCode(language);
    log.clear();
    // Without this the second language could pass on the file left by the first, even if the
    // command wrote nothing.
    std::filesystem::remove(project.native() + "/基础计算及结果输出/" + kListName);
    EXPECT_EQ(kovcmd::ExecuteTopLevel(L"ZoroZari_OutputCommand"), kovcmd::RunStatus::Ok);
    ExpectGolden(kListName, project.read(std::string("基础计算及结果输出/") + kListName));
    const std::string shown = "[shell] open notepad.exe " +
                              WideToUtf8(project.win(L"基础计算及结果输出\\QEL-F临时命令一览表.out")) +
                              " -- not started on this platform";
    // The log is cleared for each language, so a count of 1 means that this run opened the viewer
    // exactly once.
    EXPECT_EQ(std::count(log.begin(), log.end(), shown), 1) << language;
  }
  headless::SetLogSink({});
  VezaSetLanguageCode(0);
  SetProjectPath(L"");
  g_pCurModel = saved;
  g_thePlugin.UnregisterCommands();
}

// As a user would: the host on a copy of the example project, no label entered.
TEST(HiddenCommandList, HostWritesTheListIntoTheExampleProject) {
  const fs::path example = fs::path(VezaBinDir()).parent_path() / "examples" / "raft";
  ASSERT_TRUE(fs::exists(example / "Dravo_0.MDB")) << example;
  struct Case {
    const char* options;
    const char* folder;
  };
  // The folder follows the edition, while the file name and its content stay Chinese even with
  // --lang en.
  for (const Case& c : {Case{"", "基础计算及结果输出"}, Case{"--lang en --code ec", "基础计算及结果输出EU"}}) {
    // A new copy for each case keeps the example itself unwritten and the two outputs apart.
    TempDir copy;
    fs::copy(example, copy.native(), fs::copy_options::recursive);
    // Starts at a failing value, so that only a status really set to 0 passes.
    int status = -1;
    const std::string out = RunVeza("--project " + copy.native() + " " + c.options + " OutputCommand", status);
    EXPECT_EQ(status, 0) << out;
    ExpectGolden(kListName, copy.read(std::string(c.folder) + "/" + kListName));
    EXPECT_NE(out.find("notepad.exe " + WideToUtf8(copy.win(Utf8ToWide(std::string(c.folder) + "\\" + kListName)))),
              std::string::npos)
        << out;
  }
}

}  // namespace
