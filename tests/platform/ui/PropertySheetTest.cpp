// Property sheets answered by the dialog driver: pages created when first shown, Apply, OK and
// Cancel over the created pages, page-qualified answers, and the web-browser control.
#include "ui/afxwin.h"
#include "ui/DialogDriver.h"
#include "ui/WndState.h"
#include "winapi/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests build a sheet of two pages from registered templates, queue answers, run the sheet
// modally and look at what reached the pages. Typed text goes from the edit into m_text by data
// exchange, and a page's OnOK copies it to m_stored, so m_stored tells an applied value from one
// merely typed. The call counters show which pages were created, applied or cancelled. The browser
// test stands apart and uses a plain parent window.
constexpr UINT kPageA = 7101, kPageB = 7102;

// Both pages use the same control ids, so an answer for the second one needs its caption as a
// prefix. The captions set here are the names those answers use.
void RegisterTemplates() {
  for (UINT id : {kPageA, kPageB}) {
    ui::DialogTemplate t;
    t.id = id;
    t.caption = id == kPageA ? L"常规" : L"规范";
    t.cx = 200;
    t.cy = 100;
    ui::DialogItem edit;
    edit.id = 1001;
    edit.kind = ui::CtlKind::Edit;
    ui::DialogItem hidden;
    hidden.id = 1002;
    hidden.kind = ui::CtlKind::Edit;
    hidden.hidden = true;
    t.items = {edit, hidden};
    ui::RegisterDialogTemplate(t);
  }
}

// A page that keeps its edit in a member through data exchange and counts its calls.
class TestPage : public CPropertyPage {
 public:
  explicit TestPage(UINT id) : CPropertyPage(id) {}
  CString m_text = L"old";
  CString m_stored = L"old";
  int inits = 0, applies = 0, resets = 0;
  bool refuseLeave = false;
  BOOL OnInitDialog() override {
    ++inits;
    return CPropertyPage::OnInitDialog();
  }
  // A refusal returns FALSE without reaching the base class, so the sheet stays on this page.
  BOOL OnKillActive() override { return refuseLeave ? FALSE : CPropertyPage::OnKillActive(); }
  // Copies m_text as it stands and does no data exchange itself; the edit must have been read into
  // m_text before this runs.
  void OnOK() override {
    ++applies;
    m_stored = m_text;
  }
  void OnCancel() override { ++resets; }
  void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, 1001, m_text); }
};

// Page a is added first and is therefore the page a sheet opens on. The sheet is given the
// addresses of both pages, so they must exist while it runs.
struct SheetFixture : ::testing::Test {
  void SetUp() override {
    RegisterTemplates();
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    sheet.AddPage(&a);
    sheet.AddPage(&b);
  }
  void TearDown() override {
    headless::SetLogSink(nullptr);
    headless::ClearAnswers();
  }
  // All answers are queued before DoModal, because that call returns only once the sheet has
  // ended.
  INT_PTR Run(std::initializer_list<const wchar_t*> answers) {
    for (const wchar_t* t : answers) headless::PushAnswer(headless::Kind::Dialog, t);
    return sheet.DoModal();
  }
  std::vector<std::wstring> log;
  CPropertySheet sheet{L"参数"};
  TestPage a{kPageA}, b{kPageB};
};

}  // namespace

TEST_F(SheetFixture, OkAppliesOnlyThePagesThatWereShown) {
  EXPECT_EQ(Run({L"1001=new IDOK"}), IDOK);
  EXPECT_EQ(a.inits, 1);
  EXPECT_EQ(b.inits, 0);  // never shown, never created
  EXPECT_EQ(a.m_stored, L"new");
  EXPECT_EQ(b.applies, 0);
  EXPECT_EQ(log.back(), L"[dialog] 参数 | 1001=new IDOK -> IDOK");
}

// Page a is created and applied merely because the sheet opened on it, so its count is 1 although
// its text did not change.
TEST_F(SheetFixture, APageQualifiedAnswerSelectsItsTabFirst) {
  EXPECT_EQ(Run({L"规范:1001=second IDOK"}), IDOK);
  EXPECT_EQ(b.inits, 1);
  EXPECT_EQ(b.m_stored, L"second");
  EXPECT_EQ(a.m_stored, L"old");  // shown first, applied unchanged
  EXPECT_EQ(a.applies, 1);
}

// 12321 is the id of the Apply button. Neither typed text reaches m_stored, and the one page that
// was created hears the cancel once.
TEST_F(SheetFixture, CancelStoresNothingButAnEarlierApplyStays) {
  EXPECT_EQ(Run({L"1001=applied", L"12321", L"1001=later IDCANCEL"}), IDCANCEL);
  // Apply is disabled while no page is marked modified.
  EXPECT_EQ(a.m_stored, L"old");
  EXPECT_EQ(a.resets, 1);
}

TEST_F(SheetFixture, ApplyIsEnabledByAModifiedPage) {
  class Marking : public TestPage {
   public:
    using TestPage::TestPage;
    BOOL OnInitDialog() override {
      TestPage::OnInitDialog();
      // Marking the page is what enables Apply. It then stores "applied" and clears the mark;
      // "later" is typed afterwards and is lost with the cancel, so applies stays at 1.
      SetModified(TRUE);
      return TRUE;
    }
  } marking{kPageA};
  CPropertySheet s(L"参数");
  s.AddPage(&marking);
  headless::PushAnswer(headless::Kind::Dialog, L"1001=applied 12321 1001=later IDCANCEL");
  EXPECT_EQ(s.DoModal(), IDCANCEL);
  EXPECT_EQ(marking.m_stored, L"applied");
  EXPECT_EQ(marking.applies, 1);
  EXPECT_FALSE(marking.IsModified());
}

// Leaving page a is refused, so the second page is not created and the driver logs that it found
// no such page. The check wants that text at the very start of a log line.
TEST_F(SheetFixture, APageThatRefusesToBeLeftKeepsItsTab) {
  a.refuseLeave = true;
  Run({L"规范:1001=x", L"IDCANCEL"});
  EXPECT_EQ(b.inits, 0);
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::wstring& l) { return l.find(L"[dialog] no page 规范") == 0; }));
}

TEST_F(SheetFixture, TemplateSizesAndHiddenControls) {
  struct Probe : CPropertySheet {
    using CPropertySheet::CPropertySheet;
    CRect page, tab;
    // Both flags start at the opposite of what is expected, so the test fails if OnInitDialog does
    // not run.
    bool hiddenVisible = true, editVisible = false;
    BOOL OnInitDialog() override {
      // Sizes and visibility are read here because the windows exist only while the sheet is open.
      GetActivePage()->GetWindowRect(&page);
      GetTabControl()->GetWindowRect(&tab);
      hiddenVisible = GetActivePage()->GetDlgItem(1002)->IsWindowVisible() != FALSE;
      editVisible = GetActivePage()->GetDlgItem(1001)->IsWindowVisible() != FALSE;
      return TRUE;
    }
  } probe(L"参数");
  probe.AddPage(&a);
  headless::PushAnswer(headless::Kind::Dialog, L"IDCANCEL");
  probe.DoModal();
  // 200 × 100 dialog units: 300 × 162 pixels.
  EXPECT_EQ(probe.page.Width(), 300);
  EXPECT_EQ(probe.page.Height(), 162);
  // Both rectangles are in screen coordinates, so they can be compared directly: the tab control
  // must reach at least as far down as the page.
  EXPECT_GE(probe.tab.bottom, probe.page.bottom);
  EXPECT_FALSE(probe.hiddenVisible);
  EXPECT_TRUE(probe.editVisible);
}

// The address is empty before the first call and afterwards holds the latest one, while the count
// and the log keep both calls in order.
TEST(WebBrowser, NavigateRecordsTheAddressAndLogsIt) {
  std::vector<std::wstring> log;
  headless::SetLogSink([&](const std::wstring& l) { log.push_back(l); });
  CWnd parent;
  parent.Create(L"", L"", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
  CWebBrowser browser;
  ASSERT_TRUE(browser.Create(L"", WS_CHILD, CRect(0, 0, 5, 5), &parent, 1009));
  EXPECT_EQ(browser.GetLocationURL(), L"");
  browser.Navigate(L"C:\\tips\\default.htm");
  browser.Navigate(L"C:\\tips\\桩-变形.html");
  EXPECT_EQ(browser.GetLocationURL(), L"C:\\tips\\桩-变形.html");
  EXPECT_EQ(browser.NavigateCount(), 2);
  // The sink refers to the local log, so it is removed before that vector goes out of scope.
  headless::SetLogSink(nullptr);
  EXPECT_EQ(log, (std::vector<std::wstring>{L"[browser] navigate C:\\tips\\default.htm", L"[browser] navigate C:\\tips\\桩-变形.html"}));
  parent.DestroyWindow();
}
