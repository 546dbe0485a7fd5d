// The load-combination parameter dialog and its custom-load dialog, answered as a user would.
#include "loads/V_Dlg_LoadZhuHe.h"

#include "winapi/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace load_zhuhe_dialog_test {

class LoadZhuHeDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
  }
  void TearDown() override {
    headless::SetLogSink({});
    headless::ClearAnswers();
  }
  static void Answer(const wchar_t* a) { headless::PushAnswer(headless::Kind::Dialog, a); }
  int Boxes(const wchar_t* text) const {
    int n = 0;
    for (const std::wstring& l : log) n += l.find(L"[msgbox]") == 0 && l.find(text) != std::wstring::npos;
    return n;
  }
  /// Own analysis results with every kind, no TARVO results.
  static void OwnResults(V_Dlg_LoadZhuHe& d) {
    for (int& f : d.m_nOwnAvailable) f = 1;
  }
  std::vector<std::wstring> log;
};

TEST_F(LoadZhuHeDialog, StoreyFactorBelowTheRangeIsRefusedOnlyWhileTheReductionIsTicked) {
  {
    V_Dlg_LoadZhuHe d;
    OwnResults(d);
    Answer(L"1031=1 3192=0.005 IDOK");  // refused: the dialog ends cancelled
    EXPECT_EQ(d.DoModal(), IDCANCEL);
    EXPECT_EQ(Boxes(L"请输入一个在 0.01 和 1.00 之间的数字。"), 1);
    EXPECT_DOUBLE_EQ(d.m_dStorey[0], 0.9);
  }
  log.clear();
  {
    V_Dlg_LoadZhuHe d;
    OwnResults(d);
    Answer(L"1031=0 3192=0.005 IDOK");  // the factor is disabled while unticked: refused, nothing stored
    EXPECT_EQ(d.DoModal(), IDCANCEL);
    EXPECT_EQ(Boxes(L"之间的数字"), 0);
    EXPECT_DOUBLE_EQ(d.m_dStorey[0], 0.9);
  }
  log.clear();
  {
    V_Dlg_LoadZhuHe d;
    OwnResults(d);
    headless::ClearAnswers();
    Answer(L"1031=0 IDOK");
    EXPECT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(Boxes(L"之间的数字"), 0);
    EXPECT_DOUBLE_EQ(d.m_dStorey[0], 0.9);  // not read
  }
  {
    V_Dlg_LoadZhuHe d;
    OwnResults(d);
    Answer(L"1031=1 3192=0.01 3006=1 IDOK");
    EXPECT_EQ(d.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(d.m_dStorey[0], 0.01);
    EXPECT_DOUBLE_EQ(d.m_dStorey[5], 1.0);
  }
}

TEST_F(LoadZhuHeDialog, EveryClickOnGB50068ResetsTheThirteenFactors) {
  V_Dlg_LoadZhuHe d;
  OwnResults(d);
  Answer(L"1263=1.1 1290=1.6 1329=0.9 3501=1 IDOK");
  EXPECT_EQ(d.DoModal(), IDOK);
  EXPECT_EQ(d.m_nGB50068, 1);
  EXPECT_DOUBLE_EQ(d.m_dFactors[1], 1.3);  // GB 50068-2018: permanent 1.3
  EXPECT_DOUBLE_EQ(d.m_dFactors[2], 1.5);  // variable 1.5
  EXPECT_DOUBLE_EQ(d.m_dFactors[5], 0.6);
  V_Dlg_LoadZhuHe e;
  OwnResults(e);
  e.m_nGB50068 = 1;
  Answer(L"1290=1.7 3501=0 IDOK");
  EXPECT_EQ(e.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(e.m_dFactors[1], 1.2);
  EXPECT_DOUBLE_EQ(e.m_dFactors[2], 1.4);
}

TEST_F(LoadZhuHeDialog, SourcesAvailabilityAndTheirResults) {
  {
    // Nothing available: OK disabled, only Cancel closes.
    V_Dlg_LoadZhuHe d;
    Answer(L"IDOK");
    EXPECT_EQ(d.DoModal(), IDCANCEL);
    EXPECT_EQ(d.m_nResult, -1);
  }
  {
    // A saved own-analysis source without own results opens on the plan values (another command:
    // the refused OK above ended the one before).
    headless::ClearAnswers();
    V_Dlg_LoadZhuHe d;
    d.m_nOwnAvailable[0] = 1;
    d.m_nSource = 1;
    EXPECT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.m_nResult, 0);
  }
  {
    // TARVO results of cranes alone: refused with its message.
    V_Dlg_LoadZhuHe d;
    d.m_nTarvoAvailable[5] = 1;
    d.m_nSource = 2;
    Answer(L"IDOK");
    Answer(L"IDCANCEL");
    EXPECT_EQ(d.DoModal(), IDCANCEL);
    EXPECT_EQ(Boxes(L"没有发现TARVO荷载！"), 1);
  }
  {
    // The own analysis always ticks dead and live in the result.
    V_Dlg_LoadZhuHe d;
    OwnResults(d);
    Answer(L"13032=1 3103=0 3104=1 IDOK");
    EXPECT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.m_nResult, 1);
    EXPECT_EQ(d.m_nOwnKinds[0], 1);
    EXPECT_EQ(d.m_nOwnKinds[1], 1);
  }
}

TEST_F(LoadZhuHeDialog, CustomLoadGridsKeepOneRowPerNameWithAFlag) {
  V_Dlg_LoadZhuHe_Custom c;
  c.m_strDeadFlags = L"1,0,1";
  c.m_strDeadNames = L"土1$土2$";  // two names: the third flag is dropped
  c.m_strLiveFlags = L"";
  c.m_strLiveNames = L"";
  Answer(L"3097[2,0]=1 IDOK");  // the second dead row ticked; the live grid shows one empty row
  EXPECT_EQ(c.DoModal(), IDOK);
  EXPECT_EQ(c.m_nDeadRows, 2);
  EXPECT_STREQ(c.m_strDeadFlags.GetString(), L"1,1");
  EXPECT_EQ(c.m_nLiveRows, 1);
  EXPECT_STREQ(c.m_strLiveFlags.GetString(), L"0");
}

}  // namespace load_zhuhe_dialog_test
