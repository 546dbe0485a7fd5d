// Report files: result folder, text mode, and the two failures (no project folder, a file
// that cannot be created or written), each said in one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/CommandFunc.h"
#include "framework/kovProjectInfo.h"
#include "hostapi/VezaHost.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/RunContext.h"
#include "platform/winapi/TempDir.h"
#include "reports/ReportFile.h"
#include "reports/summary/ProjectReports.h"
#include "common/ReportText.h"
#include "tests/analysis/reports/GoldenFile.h"
#include "winapi/Headless.h"
#include "winapi/TextCodec.h"

namespace fs = std::filesystem;

namespace {

class ReportFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedModel = g_pCurModel;
    g_pCurModel = nullptr;
    VezaSetBuildingCodeType(0);
    VezaSetLanguageCode(0);
    kovProjectInfo::SetProjectPath(L"");
    kovProjectInfo::LoadProjectPath();
    SetProjectPath(project.win().c_str());
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(WideToUtf8(l)); });
  }
  void TearDown() override {
    headless::SetLogSink({});
    SetProjectPath(L"");
    kovProjectInfo::SetProjectPath(L"");
    kovProjectInfo::LoadProjectPath();
    VezaSetLanguageCode(0);
    g_pCurModel = m_savedModel;
  }
  std::string ResultFile(const std::string& name) { return project.read("基础计算及结果输出/" + name); }
  std::string Win(const std::string& relative) { return WideToUtf8(project.win(Utf8ToWide(relative))); }

  TempDir project;
  std::vector<std::string> log;
  CBaseModel* m_savedModel = nullptr;
};

TEST_F(ReportFileTest, WritesTextModeUtf8IntoTheResultFolderAndShowsIt) {
  {
    CReportFile file;
    ASSERT_TRUE(file.Open(L"QEL-F计算参数.out"));
    ReportPrintf(file, "  %-10s%s\n", "编号", "FB-1");
    EXPECT_TRUE(file.CloseAndShow());
  }
  EXPECT_EQ(ResultFile("QEL-F计算参数.out"), "  编号      FB-1\r\n");
  const std::string path = Win("基础计算及结果输出\\QEL-F计算参数.out");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "[shell] open notepad.exe " + path + " -- not started on this platform");

  // rewritten on every call
  CReportFile again;
  ASSERT_TRUE(again.Open(L"QEL-F计算参数.out"));
  ReportPrintf(again, "x\n");
  EXPECT_TRUE(again.Close());
  EXPECT_EQ(ResultFile("QEL-F计算参数.out"), "x\r\n");
}

TEST_F(ReportFileTest, ResultFolderFollowsTheCodeEdition) {
  struct Case {
    int edition;
    const char* folder;
  };
  for (const Case& c : {Case{0, "基础计算及结果输出"}, Case{1, "基础计算及结果输出EU"}, Case{2, "基础计算及结果输出US"}}) {
    CBaseModel model;
    model.m_nCodeType = c.edition;
    g_pCurModel = &model;
    CReportFile file;
    ASSERT_TRUE(file.Open(L"QEL-F平衡校核.out"));
    EXPECT_TRUE(file.Close());
    EXPECT_TRUE(fs::exists(project.native() + "/" + c.folder + "/QEL-F平衡校核.out")) << c.folder;
    g_pCurModel = nullptr;
  }
}

// A run writes into the result folder of its own project folder and edition, whatever folder the session
// holds and whichever model is current.
TEST_F(ReportFileTest, RunWritesIntoTheResultFolderOfItsProjectFolder) {
  TempDir other;
  CBaseModel model;
  model.m_nCodeType = 1;  // Eurocode 2: "基础计算及结果输出EU"
  CCombKindLists combs;
  const RunContext run = RunContextOf(model, nullptr, combs, -1, {}, other.win().c_str());
  EXPECT_TRUE(CheckReportFolder(run));
  EXPECT_EQ(std::wstring(GetReportPath(run, L"QEL-F沉降.out")),
            other.win() + L"\\基础计算及结果输出EU\\QEL-F沉降.out");
  CReportFile file;
  ASSERT_TRUE(OpenProjectReport(run, file, L"QEL-F沉降.out", 0));
  EXPECT_TRUE(file.Close());
  EXPECT_TRUE(fs::exists(other.native() + "/基础计算及结果输出EU/QEL-F沉降.out"));
  EXPECT_FALSE(fs::exists(project.native() + "/基础计算及结果输出EU"));
  EXPECT_FALSE(fs::exists(project.native() + "/基础计算及结果输出/QEL-F沉降.out"));

  // a run without a folder writes nothing, though the session has one
  EXPECT_TRUE(GetReportPath(RunContextOf(model, nullptr, combs, -1, {}), L"QEL-F沉降.out").IsEmpty());
}

TEST_F(ReportFileTest, ShowExistingReportOnlyShowsWhatExists) {
  EXPECT_FALSE(ShowExistingReport(L"QEL-F沉降.out"));
  EXPECT_TRUE(log.empty());
  project.write("基础计算及结果输出/QEL-F沉降.out", "old\r\n");
  EXPECT_TRUE(ShowExistingReport(L"QEL-F沉降.out"));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("notepad.exe " + Win("基础计算及结果输出\\QEL-F沉降.out")), std::string::npos);
  EXPECT_EQ(ResultFile("QEL-F沉降.out"), "old\r\n");
}

// Without a project folder the path would be "\" + name at the drive's root: nothing is
// written and one line says why, in the host language.
TEST_F(ReportFileTest, NoProjectFolderWritesNothingAndSaysSoOnce) {
  SetProjectPath(L"");
  struct Case {
    int language;
    const char* line;
  };
  for (const Case& c : {Case{0, "没有打开工程目录，不输出计算结果文本。"},
                        Case{1, "No project folder is open: no report is written."}}) {
    VezaSetLanguageCode(c.language);
    log.clear();
    EXPECT_FALSE(CheckReportFolder());
    CReportFile file;
    EXPECT_FALSE(file.Open(L"QEL-F平衡校核.out"));
    EXPECT_EQ(file.Fp(), nullptr);
    EXPECT_FALSE(ShowExistingReport(L"QEL-F平衡校核.out"));
    EXPECT_EQ(log, (std::vector<std::string>{c.line, c.line}));  // once per check or open
  }
  EXPECT_FALSE(fs::exists("/QEL-F平衡校核.out"));
  EXPECT_TRUE(GetReportPath(L"QEL-F平衡校核.out").IsEmpty());
}

// A command run outside the result label takes the host's project folder.
TEST_F(ReportFileTest, HostProjectFolderServesWhenThePlugInHasNone) {
  SetProjectPath(L"");
  kovProjectInfo::SetProjectPath(project.win().c_str());
  CReportFile file;
  ASSERT_TRUE(file.Open(L"QEL-F计算参数.out"));
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(std::wstring(g_strProjectPath), project.win());
  EXPECT_TRUE(fs::exists(project.native() + "/基础计算及结果输出/QEL-F计算参数.out"));
}

TEST_F(ReportFileTest, FileThatCannotBeCreatedIsNamedInOneLineAndNotShown) {
  // a folder in the file's place cannot be opened for writing
  fs::create_directories(project.native() + "/基础计算及结果输出/QEL-F计算参数.out");
  struct Case {
    int language;
    std::string line;
  };
  const std::string path = Win("基础计算及结果输出\\QEL-F计算参数.out");
  for (const Case& c : {Case{0, "无法创建文件" + path + "：Is a directory。"},
                        Case{1, "Cannot create the report file " + path + ": Is a directory."}}) {
    VezaSetLanguageCode(c.language);
    log.clear();
    CReportFile file;
    EXPECT_FALSE(file.Open(L"QEL-F计算参数.out"));
    EXPECT_FALSE(file.CloseAndShow());
    EXPECT_EQ(log, std::vector<std::string>{c.line});
  }
}

// A report takes the place of the last one only when it is closed whole.
TEST_F(ReportFileTest, LastReportStaysUntilTheNewOneIsClosed) {
  const std::string file = "基础计算及结果输出/QEL-F计算参数.out";
  {
    CReportFile report;
    ASSERT_TRUE(report.Open(L"QEL-F计算参数.out"));
    ReportPrintf(report, "old\n");
    ASSERT_TRUE(report.Close());
  }
  {
    CReportFile report;
    ASSERT_TRUE(report.Open(L"QEL-F计算参数.out"));
    ReportPrintf(report, "new, never closed\n");
    EXPECT_EQ(project.read(file), "old\r\n");
  }
  EXPECT_EQ(project.read(file), "old\r\n");
  for (const auto& e : fs::directory_iterator(project.native())) EXPECT_EQ(e.path().string().find("~new"), std::string::npos) << e.path();
}

TEST_F(ReportFileTest, FileThatCannotBeWrittenIsNamedInOneLineAndNotShown) {
  CReportFile file;
  ASSERT_TRUE(file.OpenPath(L"Z:\\dev\\full"));
  for (int i = 0; i < 2000; ++i) ReportPrintf(file, "  %-30s%10.2f\n", "上部荷载", 9000.0);
  EXPECT_FALSE(file.CloseAndShow());
  EXPECT_EQ(log, std::vector<std::string>{"文件Z:\\dev\\full未能完整写出：No space left on device。"});
}

}  // namespace
