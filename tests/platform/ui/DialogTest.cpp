// Modal dialogs driven by scripted answers, data exchange, the creation hook and message maps.
#include "ui/afxwin.h"
#include "ui/DialogDriver.h"
#include "ui/OtherLanguage.h"
#include "winapi/FileApi.h"
#include "winapi/Headless.h"
#include "winapi/Hooks.h"
#include "winapi/Module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace dialog_test {

namespace {

// Runs dialogs without a user: a test queues an answer string, calls DoModal, then checks the
// result, the members written by data exchange and the log lines. CTestDlg is the common dialog,
// and its subclasses change how OK, keys or the template behave. The answer queue, failure counter
// and log sink live outside the dialogs, so the fixture resets the queue and sink around its
// tests, and the failure counter is compared before and after a run. Other tests cover application
// start and exit, the window-creation hook, and the answer parser called directly without a
// window.
constexpr int IDC_NAME = 1001;
constexpr int IDC_FLAG = 1002;
constexpr int IDC_COUNT = 1003;
constexpr int IDC_APPLY = 1004;
constexpr int IDC_KIND = 1010;  // radio group 1010..1012
constexpr int IDC_GRADE = 1020;
constexpr UINT IDD_TEST = 7001;

/// Edit + check + int edit + radio group + combo, with an Apply button counting its clicks.
class CTestDlg : public CDialogEx {
 public:
  CTestDlg() : CDialogEx(IDD_TEST) {}
  CString m_name = L"init";
  int m_flag = 0;
  int m_count = 5;
  int m_kind = 0;
  int m_grade = 0;
  int m_applied = 0;
  int m_initCalls = 0;

 protected:
  // Serves both directions: it fills the controls from the members when the dialog initialises and
  // the members from the controls on OK. Cancel skips the second pass, which is why the cancelled
  // dialogs below keep their old values.
  void DoDataExchange(CDataExchange* pDX) override {
    CDialogEx::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NAME, m_name);
    DDX_Check(pDX, IDC_FLAG, m_flag);
    DDX_Text(pDX, IDC_COUNT, m_count);
    DDX_Radio(pDX, IDC_KIND, m_kind);
    DDX_CBIndex(pDX, IDC_GRADE, m_grade);
  }
  BOOL OnInitDialog() override {
    ++m_initCalls;
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_GRADE));
    // The strings must be in the list before the base call, because that call runs the exchange
    // that selects item m_grade. The order fixes the indexes: C25 is 0, C30 is 1 and C35 is 2.
    for (const wchar_t* g : {L"C25", L"C30", L"C35"}) combo->AddString(g);
    return CDialogEx::OnInitDialog();
  }
  afx_msg void OnApply() { ++m_applied; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestDlg, CDialogEx)
  ON_BN_CLICKED(IDC_APPLY, &CTestDlg::OnApply)
END_MESSAGE_MAP()

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    lines.clear();
    // The sink captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed; a later log call would otherwise write into a dead vector.
    headless::SetLogSink([this](const std::wstring& l) { lines.push_back(l); });
  }
  void TearDown() override {
    headless::SetLogSink({});
    headless::ClearAnswers();
  }
  // One call queues the whole script for one dialog run. A step with "=" sets a control, and a
  // bare number or name presses a button.
  static void Answer(const wchar_t* text) { headless::PushAnswer(headless::Kind::Dialog, text); }
  std::vector<std::wstring> lines;
};

TEST_F(DialogTest, ScriptedAnswerSetsControlsAndReturnsOkThroughDataExchange) {
  // 1012 is the third button of the group starting at 1010, so m_kind becomes 2; C35 is picked by
  // its text and gives index 2.
  Answer(L"1001=abc 1002=1 1003=42 1012=1 1020=C35 IDOK");
  CTestDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_STREQ(dlg.m_name.GetString(), L"abc");
  EXPECT_EQ(dlg.m_flag, 1);
  EXPECT_EQ(dlg.m_count, 42);
  EXPECT_EQ(dlg.m_kind, 2);
  EXPECT_EQ(dlg.m_grade, 2);
  EXPECT_EQ(dlg.m_initCalls, 1);
  EXPECT_EQ(dlg.m_hWnd, nullptr);  // window gone after the modal run
  // Stops the test here if nothing was logged, since back() on an empty vector is undefined.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), L"[dialog] #7001 | 1001=abc 1002=1 1003=42 1012=1 1020=C35 IDOK -> IDOK");
}

TEST_F(DialogTest, UnansweredDialogTakesItsDefaultButtonAndKeepsTheValues) {
  CTestDlg dlg;
  dlg.m_name = L"kept";
  dlg.m_count = 7;
  dlg.m_kind = 1;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_STREQ(dlg.m_name.GetString(), L"kept");
  EXPECT_EQ(dlg.m_count, 7);
  EXPECT_EQ(dlg.m_kind, 1);
  EXPECT_EQ(lines.back(), L"[dialog] #7001 | (default) -> IDOK");
}

// OK refused (a message box says so) until the tick box is ticked.
class CTickFirstDlg : public CTestDlg {
 protected:
  // UpdateData comes first so that m_flag reflects the box as it stands now, not as it was at
  // opening. Returning without EndDialog leaves the dialog open, which is how a refusal looks to
  // the code driving it.
  void OnOK() override {
    if (!UpdateData(TRUE)) return;
    if (m_flag == 0) {
      AfxMessageBox(L"请先勾选！");
      return;
    }
    EndDialog(IDOK);
  }
};

TEST_F(DialogTest, ADialogThatRefusesItsOkIsCancelledAndFailsTheCommand) {
  // Unanswered, or answered with an OK the dialog refuses: cancelled by no one's answer, a failure.
  for (const wchar_t* answer : {L"", L"1003=8 IDOK"}) {
    headless::ClearAnswers();
    // The empty string is not queued, so that pass runs with no answer at all and the default
    // button is tried.
    if (*answer != 0) Answer(answer);
    const unsigned failures = headless::FailureCount();
    CTickFirstDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL) << answer;
    EXPECT_GT(headless::FailureCount(), failures) << answer;
    const std::wstring said = *answer == 0 ? L"[dialog] #7001 refused its OK (no answer given): cancelled, the command goes no further"
                                           : L"[dialog] #7001 refused its OK: cancelled, the command goes no further";
    // The whole line is searched for anywhere in the log, as it need not be the last one written.
    EXPECT_NE(std::find(lines.begin(), lines.end(), said), lines.end()) << answer;
  }
  // The default OK the dialog takes ends it as asked; a cancel asked for is no failure either.
  for (const auto& [answer, result] : {std::pair{L"1002=1", IDOK}, std::pair{L"IDCANCEL", IDCANCEL}}) {
    headless::ClearAnswers();
    Answer(answer);
    const unsigned failures = headless::FailureCount();
    CTickFirstDlg dlg;
    EXPECT_EQ(dlg.DoModal(), result) << answer;
    EXPECT_EQ(headless::FailureCount(), failures) << answer;
  }
}

// An unanswered dialog presses the button styled BS_DEFPUSHBUTTON, whatever its id. Here that
// style is on IDCANCEL, so the result is IDCANCEL although the template also has an IDOK button.
TEST_F(DialogTest, TemplateDefaultButtonAndCaption) {
  ui::DialogTemplate tpl;
  tpl.id = 7002;
  tpl.caption = L"删除确认";
  tpl.items = {{IDOK, ui::CtlKind::Button, L"确定", BS_PUSHBUTTON},
               {IDCANCEL, ui::CtlKind::Button, L"取消", BS_DEFPUSHBUTTON}};
  ui::RegisterDialogTemplate(tpl);
  CDialog dlg(7002);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(lines.back(), L"[dialog] 删除确认 #7002 | (default) -> IDCANCEL");
}

TEST_F(DialogTest, BadNumberFailsTheCommandAndCancelsTheDialog) {
  // OK fails on "x1" (message box): the answer is refused, the dialog ends cancelled, its value kept.
  Answer(L"1003=x1 IDOK");
  const unsigned failures = headless::FailureCount();
  CTestDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_count, 5);
  EXPECT_GT(headless::FailureCount(), failures);
  int boxes = 0;
  // Each comparison adds 0 or 1. A line counts when it starts with the message box tag and also
  // holds the text asking for an integer, so the check below proves the box appeared once.
  for (const std::wstring& l : lines) boxes += l.find(L"[msgbox]") == 0 && l.find(L"请输入一个整数。") != std::wstring::npos;
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(lines.back(), L"[dialog] #7001 | 1003=x1 IDOK ; refused -> IDCANCEL");
}

TEST_F(DialogTest, ARefusedAnswerEndsTheCommandAndTheNextDialogIsCancelled) {
  // The answers after a refused one are dropped, and a dialog that opens after it ends cancelled
  // rather than by its default button: the command goes no further.
  Answer(L"1003=1e IDOK");
  Answer(L"1003=12 IDOK");
  CTestDlg refused;
  EXPECT_EQ(refused.DoModal(), IDCANCEL);
  EXPECT_EQ(refused.m_count, 5);
  EXPECT_EQ(headless::PendingAnswers(), 0u);
  // The withdrawn state outlasts the emptied queue. Without it the next dialog would look merely
  // unanswered and end with IDOK by its default button.
  EXPECT_TRUE(headless::AnswersWithdrawn());
  CTestDlg next;
  EXPECT_EQ(next.DoModal(), IDCANCEL);
  EXPECT_EQ(next.m_count, 5);
  bool said = false;
  for (const std::wstring& l : lines) said = said || l.find(L"1 answer(s) after it not used") != std::wstring::npos;
  EXPECT_TRUE(said);
}

// The test dialog from a template: a tick box, a three-state box, a radio group of three.
class CTickDlg : public CTestDlg {
 public:
  CTickDlg() {
    // Replaces the 7001 passed on by the CTestDlg constructor, so that DoModal looks up the
    // template registered below.
    m_nIDTemplate = 7011;
    ui::DialogTemplate t;
    t.id = 7011;
    // Item order matters. A static gives its text as label to the edit that follows it, and
    // WS_GROUP on the first radio button and again on the combo box marks where the group of three
    // begins and ends.
    t.items = {{IDC_STATIC, ui::CtlKind::Static, L"名称："},
               {IDC_NAME, ui::CtlKind::Edit, L""},
               {IDC_FLAG, ui::CtlKind::Button, L"同总参数", BS_AUTOCHECKBOX},
               {IDC_STATIC, ui::CtlKind::Static, L"数量："},
               {IDC_COUNT, ui::CtlKind::Edit, L""},
               {IDC_KIND, ui::CtlKind::Button, L"相对于柱底", BS_AUTORADIOBUTTON | WS_GROUP},
               {IDC_KIND + 1, ui::CtlKind::Button, L"相对于结构正负0", BS_AUTORADIOBUTTON},
               {IDC_KIND + 2, ui::CtlKind::Button, L"其它", BS_AUTORADIOBUTTON},
               {IDC_GRADE, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST | WS_GROUP},
               {1005, ui::CtlKind::Button, L"三态", BS_AUTO3STATE},
               {IDOK, ui::CtlKind::Button, L"确定", BS_DEFPUSHBUTTON},
               {IDCANCEL, ui::CtlKind::Button, L"取消", 0}};
    ui::RegisterDialogTemplate(t);
  }
};

// Every answer the window refuses cancels the whole dialog: the values answered before it are not stored.
TEST_F(DialogTest, ARefusedValueCancelsTheWholeDialog) {
  // The answers all begin with a valid name and a valid count, then add one bad step. Finding
  // m_name still "init" and m_count still 5 shows that the good steps were dropped along with the
  // bad one. In the case 1010=0, the button cleared is the one chosen by m_kind 0, so the group
  // ends up empty. A quoted "1002" is taken as a label rather than a control number, hence the
  // message about labels.
  struct Case {
    const wchar_t* answer;
    const wchar_t* said;
  } cases[] = {
      {L"1001=abc 1003=9 1002=abc IDOK", L"control 1002 \"同总参数\" refused \"abc\": a tick box takes 0 or 1"},
      {L"1001=abc 1003=9 相对于柱底=abc IDOK", L"control 1010 \"相对于柱底\" refused \"abc\": a radio button takes"},
      {L"1001=abc 1003=9 1005=3 IDOK", L"a tick box takes 0, 1 or 2"},
      {L"1001=abc 1003=9 1002=2 IDOK", L"a tick box takes 0 or 1"},
      {L"1001=abc 1003=9 1002=-1 IDOK", L"a tick box takes 0 or 1"},
      {L"1001=abc 1003=9 1002=nan IDOK", L"a tick box takes 0 or 1"},
      {L"1001=abc 1003=9 \"1002\"= IDOK", L"no control labelled"},
      {L"1001=abc 1003=9 1002=\"\" IDOK", L"a tick box takes 0 or 1"},
      {L"1001=abc 1003=9 1011=abc IDOK", L"a radio button takes 1 (chosen) or 0"},
      {L"1001=abc 1003=9 1011=inf IDOK", L"a radio button takes 1 (chosen) or 0"},
      {L"1001=abc 1003=9 1011=2147483648 IDOK", L"a radio button takes 1 (chosen) or 0"},
      {L"1001=abc 1003=9 1011=1e308 IDOK", L"a radio button takes 1 (chosen) or 0"},
      {L"1001=abc 1003=9 1010=0 IDOK", L"its radio group is left with none chosen"},
      {L"1001=abc 1003=9 1020=C99 IDOK", L"control 1020 has no value C99"},
      {L"1001=abc 1003=9 1099=1 IDOK", L"no control 1099"},
      {L"1001=abc 1003=9 xyz:1002=1 IDOK", L"no page xyz"},
  };
  for (const Case& c : cases) {
    // Empties the log so that a message from an earlier case cannot satisfy the search for this
    // one.
    lines.clear();
    headless::ClearAnswers();
    Answer(c.answer);
    const unsigned failures = headless::FailureCount();
    CTickDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL) << c.answer;
    EXPECT_STREQ(dlg.m_name.GetString(), L"init") << c.answer;
    EXPECT_EQ(dlg.m_count, 5) << c.answer;
    EXPECT_EQ(dlg.m_flag, 0) << c.answer;
    EXPECT_EQ(dlg.m_kind, 0) << c.answer;
    EXPECT_GT(headless::FailureCount(), failures) << c.answer;
    bool said = false;
    for (const std::wstring& l : lines) said = said || l.find(c.said) != std::wstring::npos;
    EXPECT_TRUE(said) << c.answer;
  }
  // 0 and 1 are taken; a radio cleared and another chosen is a choice.
  headless::ClearAnswers();
  // 1010=0 empties the group for a moment and 1012=1 fills it again, so an empty group must not be
  // refused at the step that causes it. 1005 is the three-state box, which also takes 2.
  Answer(L"1002=1 1010=0 1012=1 1005=2 IDOK");
  CTickDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_flag, 1);
  EXPECT_EQ(dlg.m_kind, 2);
}

TEST_F(DialogTest, ButtonPressRunsItsHandlerAndCancelDiscardsValues) {
  // 1004 appears twice without "=", so it is pressed twice and OnApply runs twice. The name typed
  // before is lost because IDCANCEL ends the dialog without reading the controls back.
  Answer(L"1001=zzz 1004 1004 IDCANCEL");
  CTestDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_applied, 2);
  EXPECT_STREQ(dlg.m_name.GetString(), L"init");
}

TEST_F(DialogTest, LabelsCaptionsAndItemsAnswerInTheOtherLanguage) {
  // The pairs must be noted before the dialog runs, because the answer's words are matched against
  // the Chinese captions through them.
  ui::NoteTextPair(L"相对于结构正负0", L"to 0.0");
  ui::NoteTextPair(L"Same as general", L"同总参数");  // noted either way round
  ui::NoteTextPair(L"确定", L"OK");
  ui::NoteTextPair(L"C35", L"Grade C35");
  // Lower-case "same as general" still finds the pair noted with a capital S. "to 0.0" leads to
  // the second radio button, so m_kind is 1, and "Grade C35" leads to item 2 of the combo.
  Answer(L"\"to 0.0\"=1 \"same as general\"=1 1020=\"Grade C35\" OK");
  CTickDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_kind, 1);
  EXPECT_EQ(dlg.m_flag, 1);
  EXPECT_EQ(dlg.m_grade, 2);
}

TEST_F(DialogTest, DisabledControlRefusesItsValueAndTheDialogIsCancelled) {
  class CLockedDlg : public CTestDlg {
    BOOL OnInitDialog() override {
      // The base call comes first so that the exchange has already filled the edit with "init"
      // when it is disabled.
      CTestDlg::OnInitDialog();
      GetDlgItem(IDC_NAME)->EnableWindow(FALSE);
      return TRUE;
    }
  } dlg;
  // The valid count comes before the refused name on purpose: m_count staying at 5 shows that
  // earlier steps are not kept.
  Answer(L"1003=7 1001=abc IDOK");
  const unsigned failures = headless::FailureCount();
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_STREQ(dlg.m_name.GetString(), L"init");
  EXPECT_EQ(dlg.m_count, 5);
  EXPECT_GT(headless::FailureCount(), failures);
}

// A page that ignores Enter, as the docked pages do; Esc still cancels.
class CNoEnterDlg : public CTestDlg {
 public:
  int m_keys = 0;
  // Returning TRUE marks the key as handled, so Enter never reaches the default button. Other
  // messages go on to the base class, which lets Esc cancel the dialog.
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
      ++m_keys;
      return TRUE;
    }
    return CTestDlg::PreTranslateMessage(pMsg);
  }
};

TEST_F(DialogTest, KeysGoThroughPreTranslateMessageFirst) {
  Answer(L"1001=typed ENTER");
  CTestDlg plain;
  EXPECT_EQ(plain.DoModal(), IDOK);  // Enter presses the default button
  EXPECT_STREQ(plain.m_name.GetString(), L"typed");

  Answer(L"1001=typed ENTER ESC");
  CNoEnterDlg page;
  EXPECT_EQ(page.DoModal(), IDCANCEL);
  EXPECT_EQ(page.m_keys, 1);
  EXPECT_STREQ(page.m_name.GetString(), L"init");
}

TEST(Application, LoaderInitialisesEachApplicationOnce) {
  // Constructing the object is enough to register it: AfxGetApp returns it and the loader finds it
  // with no further call.
  struct CPluginApp : CWinApp {
    int inits = 0, exits = 0;
    // The comma operator counts the call and then yields TRUE, which reports a successful start.
    BOOL InitInstance() override { return ++inits, TRUE; }
    int ExitInstance() override { return ++exits, 0; }
  };
  CPluginApp app;
  EXPECT_EQ(AfxGetApp(), &app);
  EXPECT_EQ(AfxInitLoadedApps(), 1);
  // The return value is the number of applications started by this call, so a second call finds
  // nothing left to start and gives 0.
  EXPECT_EQ(AfxInitLoadedApps(), 0);
  EXPECT_EQ(AfxExitApps(), 1);
  EXPECT_EQ(app.inits, 1);
  EXPECT_EQ(app.exits, 1);
}

TEST_F(DialogTest, NoResourceModuleMeansNoTemplateAndDoModalFails) {
  HINSTANCE saved = AfxGetResourceHandle();
  AfxSetResourceHandle(nullptr);
  CTestDlg dlg;
  // -1 tells a dialog that could not be created from one that was closed by a button. OnInitDialog
  // is not reached, so m_initCalls stays 0.
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_FALSE(dlg.Create(IDD_TEST, nullptr));
  // The handle is put back before the remaining checks. The checks in between are EXPECT, which do
  // not leave the test on failure, so later tests get their resource module back.
  AfxSetResourceHandle(saved);
  EXPECT_EQ(dlg.m_initCalls, 0);
  EXPECT_EQ(lines.back(), L"[dialog] template 7001 not found: no resource module");
}

TEST_F(DialogTest, ColourDialogAnswers) {
  // 706, 707 and 708 take red, green and blue. A refused or cancelled run must leave GetColor at
  // the starting colour: 706=300 exceeds 255 and gives IDCANCEL, while an unanswered dialog
  // accepts the starting colour with IDOK.
  struct Case {
    const wchar_t* answer;  // null: unanswered
    INT_PTR result;
    COLORREF colour;
  };
  const COLORREF start = RGB(10, 20, 30);
  const Case cases[] = {
      {L"706=255 707=128 708=0 IDOK", IDOK, RGB(255, 128, 0)},
      {L"706=300 IDOK", IDCANCEL, start},  // out of range: refused, then cancelled
      {L"706=0 IDCANCEL", IDCANCEL, start},
      {nullptr, IDOK, start},
  };
  for (const Case& c : cases) {
    headless::ClearAnswers();
    if (c.answer) Answer(c.answer);
    CColorDialog dlg(start, CC_FULLOPEN | CC_RGBINIT);
    EXPECT_EQ(dlg.DoModal(), c.result) << (c.answer ? c.answer : L"-");
    EXPECT_EQ(dlg.GetColor(), c.colour) << (c.answer ? c.answer : L"-");
  }
}

TEST_F(DialogTest, FileDialogAddsTheDefaultExtension) {
  // The path is quoted because it contains a blank. In an answer a backslash escapes a quote or
  // another backslash; before a letter, as in \work, it stays as it is.
  Answer(L"1152=\"Z:\\work\\新 模型\\base\" IDOK");
  CFileDialog dlg(FALSE, L"qlc", nullptr, OFN_OVERWRITEPROMPT, L"基础数据(*.qlc)|*.qlc||");
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_STREQ(dlg.GetPathName().GetString(), L"Z:\\work\\新 模型\\base.qlc");
  EXPECT_STREQ(dlg.GetFileTitle().GetString(), L"base");
  EXPECT_STREQ(dlg.GetFolderPath().GetString(), L"Z:\\work\\新 模型");
  CFileDialog unanswered(TRUE, L"qlc");
  EXPECT_EQ(unanswered.DoModal(), IDCANCEL);  // no file name: OK does nothing, then Cancel
}

TEST_F(DialogTest, FileDialogTakesABareNameInItsInitialFolderElseTheCurrentOne) {
  wchar_t cwd[1024] = {};
  ASSERT_GT(GetCurrentDirectoryW(1024, cwd), 0u);
  const CString here = CString(cwd) + L"\\";
  // A bare name is joined to the initial folder with one backslash, whether or not the folder
  // already ends in one. A full path such as Y:\other\b.dxf ignores the folder, and sub\b.dxf
  // comes back as typed. The default extension turns "a" into a.dxf.
  struct Case {
    const wchar_t* initial;
    const wchar_t* typed;
    CString path;
  } cases[] = {
      {L"Z:\\work\\图纸", L"members.dxf", L"Z:\\work\\图纸\\members.dxf"},
      {L"Z:\\work\\", L"a", L"Z:\\work\\a.dxf"},
      {nullptr, L"members.dxf", here + L"members.dxf"},
      {L"Z:\\work", L"Y:\\other\\b.dxf", L"Y:\\other\\b.dxf"},
      {L"Z:\\work", L"sub\\b.dxf", L"sub\\b.dxf"},
  };
  for (const Case& c : cases) {
    headless::ClearAnswers();
    Answer((L"1152=\"" + std::wstring(c.typed) + L"\" IDOK").c_str());
    CFileDialog dlg(TRUE, L"dxf", nullptr, 0, L"dxf File|*.dxf||");
    dlg.m_ofn.lpstrInitialDir = c.initial;
    ASSERT_EQ(dlg.DoModal(), IDOK) << c.typed;
    EXPECT_STREQ(dlg.GetPathName().GetString(), c.path.GetString()) << c.typed;
  }
}

// ---- window-creation hook ---------------------------------------------------------------

struct HookSeen {
  int creations = 0;
  ULONG_PTR atom = 0;
  bool beforeInit = false;
};
// The hook is a plain function pointer with no user data, so it shares its findings with the test
// through these globals.
HookSeen g_seen;
HHOOK g_hook = nullptr;
bool g_initRan = false;

LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    ++g_seen.creations;
    g_seen.atom = GetClassLongPtrW(reinterpret_cast<HWND>(wParam), GCW_ATOM);
    g_seen.beforeInit = !g_initRan;
    // The handle is still needed here, so the next hook is called before this one is removed and
    // cleared.
    LRESULT r = CallNextHookEx(g_hook, code, wParam, lParam);
    UnhookWindowsHookEx(g_hook);  // as the resource switch does: first window only
    g_hook = nullptr;
    return r;
  }
  return CallNextHookEx(g_hook, code, wParam, lParam);
}

class CInitFlagDlg : public CDialog {
 public:
  CInitFlagDlg() : CDialog(7003) {}
  BOOL OnInitDialog() override {
    g_initRan = true;
    return CDialog::OnInitDialog();
  }
};

TEST_F(DialogTest, CreationHookSeesTheDialogWindowBeforeItsInitialisation) {
  // Globals keep their values between runs, so both are reset before the hook is installed.
  g_seen = {};
  g_initRan = false;
  g_hook = SetWindowsHookExW(WH_CBT, &CreationHook, nullptr, GetCurrentThreadId());
  ASSERT_NE(g_hook, nullptr);
  CInitFlagDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // The hook removes itself at the first creation, so the count is 1 however many windows follow.
  // The atom check then shows that the first window was the dialog itself.
  EXPECT_EQ(g_seen.creations, 1);
  EXPECT_EQ(g_seen.atom, WC_DIALOG_ATOM);
  EXPECT_TRUE(g_seen.beforeInit);
  EXPECT_EQ(g_hook, nullptr);
}

// ---- answer syntax ----------------------------------------------------------------------

TEST(DialogAnswerSyntax, ParsesTokens) {
  // The expected steps list press, id, value, key and page in that order, and fields left out keep
  // their defaults. ENTER becomes a press whose id is VK_RETURN with key set, which separates it
  // from a button number. The text before a colon goes to page, so 桩:1007 presses 1007 on page 桩.
  struct Case {
    const wchar_t* text;
    std::vector<ui::AnswerStep> steps;
  };
  const Case cases[] = {
      {L"1001=abc 1002=1 IDOK", {{false, 1001, L"abc"}, {false, 1002, L"1"}, {true, IDOK, L""}}},
      {L"  15259=\"12 5\"  cancel ", {{false, 15259, L"12 5"}, {true, IDCANCEL, L""}}},
      {L"1=\"a\\\"b\\\\c\" 15177", {{false, 1, L"a\"b\\c"}, {true, 15177, L""}}},
      {L"1001= IDYES", {{false, 1001, L""}, {true, IDYES, L""}}},
      {L"3001=#2", {{false, 3001, L"#2"}}},
      {L"ENTER ESC", {{true, VK_RETURN, L"", true, L""}, {true, VK_ESCAPE, L"", true, L""}}},
      {L"校审参数:1028=250 桩:1007", {{false, 1028, L"250", false, L"校审参数"}, {true, 1007, L"", false, L"桩"}}},
      {L"", {}},
  };
  for (const Case& c : cases) {
    std::vector<ui::AnswerStep> steps;
    std::wstring error;
    ASSERT_TRUE(ui::ParseDialogAnswer(c.text, steps, error)) << c.text;
    // Must stop on a mismatch, since the loop below indexes both vectors by the same i.
    ASSERT_EQ(steps.size(), c.steps.size()) << c.text;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      EXPECT_EQ(steps[i].press, c.steps[i].press) << c.text;
      EXPECT_EQ(steps[i].id, c.steps[i].id) << c.text;
      EXPECT_EQ(steps[i].value, c.steps[i].value) << c.text;
      EXPECT_EQ(steps[i].key, c.steps[i].key) << c.text;
      EXPECT_EQ(steps[i].page, c.steps[i].page) << c.text;
    }
  }
}

TEST(DialogAnswerSyntax, RejectsMalformedAnswers) {
  // A word before "=" or alone is a label (resolved in the window); a malformed cell, a cell without
  // "=", or an open quote, is not; nor is a button number, a control id or a cell beyond an int (cut to
  // an int, "4294968297" would name control 1001 and "[4294967296,0]" row 0).
  for (const wchar_t* text : {L"abc[1,x]=1", L"abc[1,2]", L"1001=\"open", L"1001=\"a\"b", L"\"open=1", L"-5",
                              L"2147483648", L"99999999999999999999", L"4294968297=abc", L"1001[4294967296,0]=x",
                              L"1001[0,2147483648]=x", L"1001[0,0:88988898893,0]=x"}) {
    std::vector<ui::AnswerStep> steps;
    std::wstring error;
    EXPECT_FALSE(ui::ParseDialogAnswer(text, steps, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

// A grid named by its label takes its cells as one named by its number.
TEST(DialogAnswerSyntax, GridCellsByTheGridsLabel) {
  std::vector<ui::AnswerStep> steps;
  std::wstring error;
  ASSERT_TRUE(ui::ParseDialogAnswer(L"桩坐标[2,1]=-800", steps, error)) << error;
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].label, L"桩坐标");
  // A grid named by its label keeps id 0; the number is not known until the label is looked up in
  // the window.
  EXPECT_EQ(steps[0].id, 0);
  EXPECT_EQ(steps[0].row1, 2);
  EXPECT_EQ(steps[0].col1, 1);
  EXPECT_EQ(steps[0].value, L"-800");
  // A label with blanks, quoted, takes its cells too; the next step stays a step of its own.
  ASSERT_TRUE(ui::ParseDialogAnswer(L"\"Cap Size\"[1,2]=3000 IDOK", steps, error)) << error;
  // The vector still held the one step of the call before, so a size of 2 shows that parsing
  // replaces its content instead of appending.
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].label, L"Cap Size");
  EXPECT_FALSE(steps[0].press);
  EXPECT_EQ(steps[0].row1, 1);
  EXPECT_EQ(steps[0].col1, 2);
  EXPECT_EQ(steps[0].value, L"3000");
  EXPECT_TRUE(steps[1].press);
  EXPECT_EQ(steps[1].id, IDOK);
  for (const wchar_t* bad : {L"\"Cap Size\"[1,x]=1", L"\"Cap Size\"[1,1]", L"\"Cap Size\"[1,1"})
    EXPECT_FALSE(ui::ParseDialogAnswer(bad, steps, error)) << bad;
}

}  // namespace

// Controls by their labels: the static right before an edit, a button's own caption, a label
// without its unit; two controls of one label are ambiguous, and a failed label lists the labels.
TEST_F(DialogTest, ControlsAnswerByTheirLabels) {
  ui::DialogTemplate t;
  t.id = 7003;
  t.caption = L"标签";
  // Two edits share the label 长度(mm) to make it ambiguous. The label "&Width (mm):" is matched
  // without its ampersand and colon, and also without the unit, as plain "width".
  t.items = {{IDC_STATIC, ui::CtlKind::Static, L"长度(mm)："},
             {1101, ui::CtlKind::Edit, L""},
             {IDC_STATIC, ui::CtlKind::Static, L"&Width (mm):"},
             {1102, ui::CtlKind::Edit, L""},
             {IDC_STATIC, ui::CtlKind::Static, L"长度(mm)："},
             {1103, ui::CtlKind::Edit, L""},
             {1104, ui::CtlKind::Button, L"同总参数", BS_AUTOCHECKBOX},
             {IDOK, ui::CtlKind::Button, L"确定", BS_DEFPUSHBUTTON},
             {IDCANCEL, ui::CtlKind::Button, L"取消", 0}};
  ui::RegisterDialogTemplate(t);
  struct Dlg : CDialog {
    Dlg() : CDialog(7003) {}
    CString width, first;
    int same = 0;
    void DoDataExchange(CDataExchange* pDX) override {
      DDX_Text(pDX, 1102, width);
      DDX_Text(pDX, 1101, first);
      DDX_Check(pDX, 1104, same);
    }
  };
  {
    // Both width steps reach control 1102, and the later one wins, leaving 400. The last word has
    // no "=", so it presses the button with that caption.
    Answer(L"width=300 \"Width (mm)\"=400 同总参数=1 确定");
    Dlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_STREQ(dlg.width.GetString(), L"400");
    EXPECT_EQ(dlg.same, 1);
  }
  const struct {
    const wchar_t* answer;
    const wchar_t* why;
  } refused[] = {{L"长度=5 确定", L"label \"长度\" fits 2 controls"}, {L"高度=5 确定", L"no control labelled \"高度\""}};
  for (const auto& c : refused) {
    lines.clear();
    // ClearAnswers is not called between the two cases: a newly queued answer is read even though
    // the dialog before it was refused.
    Answer(c.answer);
    const unsigned failures = headless::FailureCount();
    Dlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL) << c.answer;
    EXPECT_STREQ(dlg.first.GetString(), L"") << c.answer;
    EXPECT_GT(headless::FailureCount(), failures) << c.answer;
    bool why = false, listed = false;
    for (const std::wstring& l : lines) {
      why = why || l.find(c.why) != std::wstring::npos;
      // The list follows template order and leaves out the statics, whose text shows up as the
      // label of the edit after them. Numbers 1 and 2 are IDOK and IDCANCEL.
      listed = listed || l == L"[controls] 标签 #7003: 1101 edit \"长度(mm)\", 1102 edit \"Width (mm)\", 1103 edit "
                              L"\"长度(mm)\", 1104 check \"同总参数\", 1 button \"确定\", 2 button \"取消\"";
    }
    EXPECT_TRUE(why) << c.answer;
    EXPECT_TRUE(listed) << c.answer;
  }
}

}  // namespace dialog_test
