// Saving result pictures: the batch export under a script and through its dialog, the PDF of its
// pictures, and the host's own save.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LogLines.h"
#include "analysis/model/ModelFixture.h"
#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "session/ProjectFiles.h"
#include "members/pile/CSoilModel.h"
#include "platform/winapi/TempDir.h"
#include "shell/ExportCommands.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"

#include "tests/analysis/shell/BatchPictureNames.h"

namespace fs = std::filesystem;

namespace {

class ExportCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    kovcmd::ResetFramework();
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& line) { m_log.push_back(line); });
    drawing::Current().Reset();
    g_pDrawer = &m_drawer;
    fs::create_directories(Results());
    SetProjectPath(CString(ToWindowsPath(m_project.native()).c_str()));
  }
  void TearDown() override {
    g_pDrawer = nullptr;
    delete g_pSoilModel;
    g_pSoilModel = nullptr;
    SetProjectPath(CString());
    headless::SetScriptRunning(false);
    headless::SetLogSink({});
    headless::ClearAnswers();
    kovcmd::ResetFramework();
  }
  fs::path Results() const { return fs::path(m_project.native()) / "基础计算及结果输出"; }
  int SavedCount() const {
    int n = 0;
    for (const char* name : kPictures) n += fs::exists(Results() / (std::string(name) + ".dwv")) ? 1 : 0;
    return n;
  }
  bool Saved(const char* name) const { return fs::exists(Results() / (std::string(name) + ".dwv")); }
  bool Logged(const std::wstring& text) const {
    return LogHas(m_log, text);
  }
  // Pages of a PDF file as cairo writes them ("/Type /Page" objects besides the one "/Type /Pages").
  int PdfPages() const {
    const std::string pdf = m_project.read("基础计算及结果输出/drravo.pdf");
    int n = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
      n += pdf.compare(at, 12, "/Type /Pages") == 0 ? 0 : 1;
    return n;
  }

  MainModelScope m_model;
  CZiziRedave m_drawer;
  TempDir m_project;
  std::vector<std::wstring> m_log;
};

TEST_F(ExportCommands, ScriptSavesEveryPictureButTheSettlementWithoutGeology) {
  headless::SetScriptRunning(true);
  Cmd_SaveDwvMulti();
  EXPECT_EQ(SavedCount(), 21);
  EXPECT_FALSE(Saved("QEL-F沉降图"));
  EXPECT_TRUE(Logged(L"未输入地质资料，不计算沉降!"));
  // Each picture drew from its own preset; the last is the local compression picture.
  EXPECT_EQ(m_drawer.fullDrawings, 21);
  EXPECT_EQ(m_drawer.printer->nDrawKind, 607);
  EXPECT_FALSE(fs::exists(Results() / "drravo.pdf"));
}

TEST_F(ExportCommands, WithGeologyTheSettlementPictureIsSavedToo) {
  g_pSoilModel = new CSoilModel;
  g_pSoilModel->m_nMode = kSoilBoreholes;
  headless::SetScriptRunning(true);
  Cmd_SaveDwvMulti();
  EXPECT_EQ(SavedCount(), 22);
  EXPECT_FALSE(Logged(L"不计算沉降"));
}

TEST_F(ExportCommands, DialogChoosesThePicturesDwgCopiesAndPdfPages) {
  // None but the seismic bearing picture and the reinforcement picture, as DWG and PDF too.
  headless::PushAnswer(headless::Kind::Dialog, L"15119=0 15127=1 15138=1 15140=1 15246=1 IDOK");
  Cmd_SaveDwvMulti();
  EXPECT_EQ(SavedCount(), 2);
  EXPECT_TRUE(Saved("QEL-F地基承载力图(地震组合)"));
  EXPECT_TRUE(Saved("QEL-F配筋图"));
  EXPECT_FALSE(Saved("QEL-F地基承载力图"));
  EXPECT_TRUE(fs::exists(Results() / "QEL-F配筋图.dwv.dxf"));  // the exchange copy of "To DWG"
  EXPECT_EQ(PdfPages(), 2);
}

// Under a script the dialog takes the script's answer when there is one: the reinforcement picture
// alone, as a PDF page too, and no DWG copy.
TEST_F(ExportCommands, ScriptAnswersTheDialogForAPdfBook) {
  headless::SetScriptRunning(true);
  headless::PushAnswer(headless::Kind::Dialog, L"15119=0 15138=1 15246=1 IDOK");
  Cmd_SaveDwvMulti();
  EXPECT_EQ(SavedCount(), 1);
  EXPECT_TRUE(Saved("QEL-F配筋图"));
  EXPECT_FALSE(fs::exists(Results() / "QEL-F配筋图.dwv.dxf"));
  EXPECT_EQ(PdfPages(), 1);
  EXPECT_EQ(headless::PendingAnswers(headless::Kind::Dialog), 0u);
}

TEST_F(ExportCommands, PdfWithoutPicturesIsStartedAndEnded) {
  headless::PushAnswer(headless::Kind::Dialog, L"15119=0 15246=1 IDOK");
  Cmd_SaveDwvMulti();
  EXPECT_EQ(SavedCount(), 0);
  ASSERT_TRUE(fs::exists(Results() / "drravo.pdf"));
  EXPECT_EQ(m_project.read("基础计算及结果输出/drravo.pdf").rfind("%PDF", 0), 0u);
}

TEST_F(ExportCommands, HeldPdfStopsTheExportBeforeAnyPicture) {
  fs::create_directories(Results() / "drravo.pdf");  // cannot be replaced
  headless::PushAnswer(headless::Kind::Dialog, L"15246=1 IDOK");
  Cmd_SaveDwvMulti();
  EXPECT_TRUE(Logged(L"PDF文件正被其他程序占用，无法打印！"));
  EXPECT_EQ(SavedCount(), 0);
  EXPECT_EQ(m_drawer.fullDrawings, 0);
}

TEST_F(ExportCommands, CancelSavesNothing) {
  headless::PushAnswer(headless::Kind::Dialog, L"IDCANCEL");
  Cmd_SaveDwvMulti();
  EXPECT_EQ(SavedCount(), 0);
}

TEST_F(ExportCommands, HostSaveWritesTheDrawingUnderTheAnsweredName) {
  const std::string file = m_project.native() + "/own.dwv";
  headless::PushAnswer(headless::Kind::Prompt, ToWindowsPath(file));
  Cmd_SaveDwv();
  EXPECT_TRUE(fs::exists(file));
  Cmd_SaveDwv();  // unanswered: nothing saved, nothing fails
  EXPECT_TRUE(Logged(L"cancelled"));
}

}  // namespace
