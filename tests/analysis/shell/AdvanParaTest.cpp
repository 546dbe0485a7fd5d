// The advanced-parameter dialogs answered as a user would: values by control id, pages chosen
// in the tree, then a button.
#include <gtest/gtest.h>

#include <cwchar>
#include <filesystem>
#include <string>
#include <vector>

#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "members/dais/DaisSettings.h"
#include "model/CBaseModel.h"
#include "platform/winapi/TempDir.h"
#include "session/AnalysisStatus.h"
#include "shell/DlgAdvanPara.h"
#include "ui/DialogDriver.h"
#include "winapi/Headless.h"

namespace fs = std::filesystem;

namespace {

// Page positions in the tree: raft, beam, caps, punching, settlement, other.
constexpr const wchar_t* kAdvOtherPage = L"15313=#5 ";
constexpr const wchar_t* kAdvSettlePage = L"15313=#4 ";

class AdvanParaDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    m_saved = g_pCurModel;
    g_pCurModel = &m_model;
    m_threePile = g_dThreePileTolerance;
  }
  void TearDown() override {
    headless::ClearAnswers();
    g_pCurModel = m_saved;
    g_dThreePileTolerance = m_threePile;
    g_bRedrawAll = 0;
  }
  // Runs the six-page dialog with one answer; its result.
  INT_PTR Run(const std::wstring& answer) {
    headless::PushAnswer(headless::Kind::Dialog, answer);
    CDlgAdvanParaAll dlg;
    return dlg.DoModal();
  }
  CCalPara& Para() { return *m_model.m_pCalPara; }

  CBaseModel m_model;
  CBaseModel* m_saved = nullptr;
  double m_threePile = 0.0;
};

TEST_F(AdvanParaDialog, RaftPageIsShownFirstAndStored) {
  ASSERT_EQ(Run(L"15184=0.5 15120=0 IDOK"), IDOK);
  EXPECT_DOUBLE_EQ(Para().dSupportSpanRatio, 0.5);
  EXPECT_EQ(Para().iWaterAndRenfang, 0);
  EXPECT_EQ(Para().nColumnWallLoadMode, 1);  // the disabled radios store back what they showed
  EXPECT_EQ(Para().nCalOption, 0x2810u);
  EXPECT_EQ(g_bRedrawAll, 1);
}

TEST_F(AdvanParaDialog, CancelStoresNothing) {
  const CCalPara before = Para();
  ASSERT_EQ(Run(L"15184=0.9 15120=0 15313=#5 15207=2 IDCANCEL"), IDCANCEL);
  EXPECT_DOUBLE_EQ(Para().dSupportSpanRatio, before.dSupportSpanRatio);
  EXPECT_EQ(Para().iWaterAndRenfang, before.iWaterAndRenfang);
  EXPECT_EQ(Para().nRoundDigits, before.nRoundDigits);
}

TEST_F(AdvanParaDialog, SpanRatioEditFollowsTheSupportRadio) {
  // Specified length: the ratio edit is disabled and keeps its value; a value typed into it is
  // refused, and the dialog stores nothing.
  const CCalPara before = Para();
  ASSERT_EQ(Run(L"15210=1 15203=1.5 15184=0.7 IDOK"), IDCANCEL);
  EXPECT_EQ(Para().nSupportLenMode, before.nSupportLenMode);
  EXPECT_DOUBLE_EQ(Para().dSupportLen, before.dSupportLen);
  ASSERT_EQ(Run(L"15210=1 15203=1.5 IDOK"), IDOK);
  EXPECT_EQ(Para().nSupportLenMode, 0);
  EXPECT_DOUBLE_EQ(Para().dSupportLen, 1.5);
  EXPECT_DOUBLE_EQ(Para().dSupportSpanRatio, 0.333);
  ASSERT_EQ(Run(L"15211=1 15184=0.7 IDOK"), IDOK);
  EXPECT_EQ(Para().nSupportLenMode, 1);
  EXPECT_DOUBLE_EQ(Para().dSupportSpanRatio, 0.7);
}

TEST_F(AdvanParaDialog, RoundingDigitIsClampedToZeroToTen) {
  const struct {
    const wchar_t* typed;
    int stored;
  } cases[] = {{L"12", 10}, {L"-3", 0}, {L"7", 7}, {L"10", 10}, {L"0", 0}};
  for (const auto& c : cases) {
    ASSERT_EQ(Run(std::wstring(kAdvOtherPage) + L"15207=" + c.typed + L" IDOK"), IDOK);
    EXPECT_EQ(Para().nRoundDigits, c.stored) << c.typed;
  }
}

TEST_F(AdvanParaDialog, LayerThicknessIsPositiveAndAtLeastOneTenth) {
  const struct {
    const wchar_t* typed;
    double stored;
  } cases[] = {{L"0.05", 0.1}, {L"-2", 2.0}, {L"1.5", 1.5}, {L"0", 0.1}};
  for (const auto& c : cases) {
    // The thickness edit is enabled only while its box is checked.
    ASSERT_EQ(Run(std::wstring(kAdvSettlePage) + L"15119=1 15215=" + c.typed + L" IDOK"), IDOK);
    EXPECT_DOUBLE_EQ(Para().dMaxLayerThick, c.stored) << c.typed;
    EXPECT_EQ(Para().bNoMaxLayerThick, 0);
  }
  // Refused while disabled: the dialog stores nothing; unchecked alone it stores the box.
  ASSERT_EQ(Run(std::wstring(kAdvSettlePage) + L"15119=0 15215=5 IDOK"), IDCANCEL);
  EXPECT_EQ(Para().bNoMaxLayerThick, 0);
  ASSERT_EQ(Run(std::wstring(kAdvSettlePage) + L"15119=0 IDOK"), IDOK);
  EXPECT_EQ(Para().bNoMaxLayerThick, 1);
  EXPECT_DOUBLE_EQ(Para().dMaxLayerThick, 0.1);
}

TEST_F(AdvanParaDialog, MemoryTextIsANumberOrTheDefault) {
  std::vector<std::wstring> log;
  headless::SetLogSink([&](const std::wstring& line) { log.push_back(line); });
  ASSERT_EQ(Run(std::wstring(kAdvOtherPage) + L"15282=3.5 IDOK"), IDOK);
  EXPECT_DOUBLE_EQ(Para().dFeaMemoryGB, 3.5);
  // The next run shows "3.5": pressing OK at once keeps it.
  ASSERT_EQ(Run(std::wstring(kAdvOtherPage) + L"IDOK"), IDOK);
  EXPECT_DOUBLE_EQ(Para().dFeaMemoryGB, 3.5);
  ASSERT_EQ(Run(std::wstring(kAdvOtherPage) + L"15282=默认值 IDOK"), IDOK);
  EXPECT_DOUBLE_EQ(Para().dFeaMemoryGB, 0.0);
  Para().dFeaMemoryGB = 8.0;
  ASSERT_EQ(Run(std::wstring(kAdvOtherPage) + L"15282=lots IDOK"), IDOK);
  EXPECT_DOUBLE_EQ(Para().dFeaMemoryGB, 0.0);
  headless::SetLogSink(nullptr);
}

TEST_F(AdvanParaDialog, MindlinBoxClearsOnlyItsBit) {
  Para().nCalOption = 0xFFFFFFFFu;
  ASSERT_EQ(Run(std::wstring(kAdvSettlePage) + L"15121=0 IDOK"), IDOK);
  EXPECT_EQ(Para().nCalOption, 0xFFFFFFFFu & ~0x10u);
  ASSERT_EQ(Run(std::wstring(kAdvSettlePage) + L"15121=1 IDOK"), IDOK);
  EXPECT_EQ(Para().nCalOption, 0xFFFFFFFFu);
}

TEST_F(AdvanParaDialog, PagesAreCreatedOnceAndOnlyShownPagesStore) {
  headless::PushAnswer(headless::Kind::Dialog, L"15313=#2 15298=25 15313=#0 15313=#2 IDOK");
  CDlgAdvanParaAll dlg;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_nPagesCreated, 2);  // raft, then caps once
  EXPECT_DOUBLE_EQ(g_dThreePileTolerance, 25.0);
  EXPECT_EQ(Para().nSettleIterMax, 6);  // the settlement page was never shown
}

TEST_F(AdvanParaDialog, CaptionAndGroupNameTheSelectedPage) {
  CDlgAdvanParaAll dlg;
  ASSERT_TRUE(dlg.Create(16050, nullptr));
  dlg.ShowWindow(SW_SHOW);
  CString caption, group;
  dlg.GetWindowText(caption);
  EXPECT_EQ(std::wstring(caption), L"高级参数-筏板/防水板设计");
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"15313=#4"));
  dlg.GetWindowText(caption);
  dlg.GetDlgItemText(15312, group);
  EXPECT_EQ(std::wstring(caption), L"高级参数-沉降计算");
  EXPECT_EQ(std::wstring(group), L"沉降计算");
  EXPECT_TRUE(dlg.m_pageSettle.IsWindowVisible());
  EXPECT_FALSE(dlg.m_pageRaft.IsWindowVisible());
  dlg.DestroyWindow();
}

TEST_F(AdvanParaDialog, OneNumberUnreadableKeepsItAndTheRestOfThePage) {
  std::vector<std::wstring> log;
  headless::SetLogSink([&](const std::wstring& line) { log.push_back(line); });
  ASSERT_EQ(Run(std::wstring(kAdvOtherPage) + L"15217=2.5 15322=abc 15218=0.6 IDOK"), IDOK);
  headless::SetLogSink(nullptr);
  EXPECT_DOUBLE_EQ(Para().dAnchorYieldRatio, 2.5);  // read before the bad one
  EXPECT_DOUBLE_EQ(Para().dPileImportant, 1.0);
  EXPECT_DOUBLE_EQ(Para().dSolidStiffReduce, 0.8);
}

TEST_F(AdvanParaDialog, OneRaftPageDialogAppliesTheSameRules) {
  headless::PushAnswer(headless::Kind::Dialog, L"15207=12 15119=1 15215=-2 15214=0.3 IDOK");
  CDlgRaftPeijinCoff dlg;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(Para().nRoundDigits, 10);
  EXPECT_DOUBLE_EQ(Para().dMaxLayerThick, 2.0);
  EXPECT_DOUBLE_EQ(Para().dLLTorsionModify, 0.3);
  EXPECT_EQ(g_bRedrawAll, 1);
}

// The command writes the archive whether the dialog ended with OK or Cancel.
TEST_F(AdvanParaDialog, CommandWritesTheArchiveAfterOkAndCancel) {
  TempDir project;
  SetProjectPath(project.win().c_str());
  const fs::path archive = fs::path(project.native()) / "基础计算及结果输出" / "jcdlg.pre";
  for (const wchar_t* button : {L"IDOK", L"IDCANCEL"}) {
    std::error_code ec;
    fs::remove(archive, ec);
    headless::PushAnswer(headless::Kind::Dialog, button);
    RunAdvancedParameters();
    EXPECT_TRUE(fs::exists(archive)) << std::string(button, button + std::wcslen(button));
  }
  SetProjectPath(L"");
}

}  // namespace

namespace {

TEST_F(AdvanParaDialog, F1OnAPageOpensItsHelpTopicInTheProgramFolder) {
  std::vector<std::wstring> log;
  headless::SetLogSink([&log](const std::wstring& l) { log.push_back(l); });
  // F1 on the settlement page's first edit, then on the dialog's own tree (no page: no topic).
  const INT_PTR result = Run(std::wstring(kAdvSettlePage) + L"F1:15215 F1:15313 IDCANCEL");
  headless::SetLogSink(nullptr);
  ASSERT_EQ(result, IDCANCEL);
  CString folder;
  GetExeFolder(folder);
  const std::wstring expected = L"[help] " + std::wstring(folder.GetString()) +
                                L"\\veza.chm::基础帮助\\高级参数\\沉降计算参数页.htm command 0";
  std::vector<std::wstring> help;
  for (const std::wstring& l : log)
    if (l.rfind(L"[help]", 0) == 0) help.push_back(l);
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0], expected);
}

}  // namespace
