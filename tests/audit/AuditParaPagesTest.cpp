// The audit parameter sheet answered as a user would: what the pages show without a settings
// file, what Apply, OK and Cancel store, the clause tips and the sheet's layout.
#include "AuditFixture.h"
#include "JcAuditContext.h"
#include "ui/AuditParaPages.h"

#include "ui/DialogDriver.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

// Command id of the extra button. Wherever "9999" stands in an answer string, the scripted user
// presses it, so an inspection runs at exactly that point between the other inputs.
constexpr int kProbe = 9999;

// The sheet with a probe: each press of button 9999 runs the next inspection.
class ProbeSheet : public CAuditPropSheet {
 public:
  std::deque<std::function<void(ProbeSheet&)>> probes;
  CRect before, beforeOk;
  // Takes the next probe off the queue before running it, so presses and probes pair up in order.
  // A press with nothing queued fails the test and returns, because ASSERT_FALSE leaves the void
  // handler.
  afx_msg void OnProbe() {
    ASSERT_FALSE(probes.empty());
    auto p = std::move(probes.front());
    probes.pop_front();
    p(*this);
  }
  BOOL OnInitDialog() override {
    // Both rectangles must be taken before the base class call, which rearranges the sheet and its
    // buttons. The layout test computes the expected positions from these untouched values.
    GetWindowRect(&before);
    GetDlgItem(IDOK)->GetWindowRect(&beforeOk);
    return CAuditPropSheet::OnInitDialog();
  }
  // Gives null for a page that is not a check-item page, such as page 0 (general parameters) or
  // page 1 (codes). The nine check trees begin at page 2.
  DlgParaAuditPage_CheckItems* CheckPage(int index) { return dynamic_cast<DlgParaAuditPage_CheckItems*>(GetPage(index)); }
  CRect Rect(CWnd* w) {
    CRect r;
    w->GetWindowRect(&r);
    return r;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ProbeSheet, CAuditPropSheet)
  ON_COMMAND(kProbe, &ProbeSheet::OnProbe)
END_MESSAGE_MAP()

HTREEITEM FindItem(CTreeCtrl& tree, HTREEITEM item, const std::wstring& text) {
  for (; item; item = tree.GetNextSiblingItem(item)) {
    if (tree.GetItemText(item).GetString() == text) return item;
    if (HTREEITEM found = FindItem(tree, tree.GetChildItem(item), text)) return found;
  }
  return nullptr;
}

bool Bold(CTreeCtrl& tree, HTREEITEM i) { return (tree.GetItemState(i, TVIS_BOLD) & TVIS_BOLD) != 0; }

struct PagesFixture : ::testing::Test {
  // Answers are queued globally, so one left unused by a failed test would otherwise be fed to the
  // next sheet.
  void SetUp() override { headless::ClearAnswers(); }
  void TearDown() override { headless::ClearAnswers(); }
  // One showing on a fresh sheet, with the probes queued so far.
  void Run(std::initializer_list<const wchar_t*> answers) {
    // Several strings may serve a single showing. Those without a closing button leave the sheet
    // open for the next string, and the last one carries IDOK or IDCANCEL.
    for (const wchar_t* a : answers) headless::PushAnswer(headless::Kind::Dialog, a);
    ProbeSheet sheet;
    sheet.probes = std::move(probes);
    probes.clear();
    RunAuditParameterSheet(sheet);
    // A probe still queued means an answer lacked its 9999, and its expectations would have been
    // skipped silently.
    EXPECT_TRUE(sheet.probes.empty());
  }
  std::vector<std::wstring> Navigations() const {
    std::vector<std::wstring> out;
    // Keeps the file name after the last backslash. The host's log therefore shows which tip pages
    // were opened, in order and with repeats.
    for (const std::wstring& l : project.Log())
      if (l.rfind(L"[browser] navigate ", 0) == 0) out.push_back(l.substr(l.rfind(L'\\') + 1));
    return out;
  }
  // Declared before ctx on purpose: members are built in order, so the project path is set and the
  // audit folder exists when the context is constructed, and both outlast it.
  AuditProject project;
  JcAuditContext ctx;
  std::deque<std::function<void(ProbeSheet&)>> probes;
};

}  // namespace

TEST_F(PagesFixture, WithoutASettingsFileThePagesShowTheDefaults) {
  probes.push_back([](ProbeSheet& s) {
    CPropertyPage* p = s.GetPage(0);
    auto* drawings = static_cast<CComboBox*>(p->GetDlgItem(1039));
    CString text;
    drawings->GetLBText(drawings->GetCurSel(), text);
    EXPECT_EQ(text, L"是");
    auto* grade = static_cast<CComboBox*>(p->GetDlgItem(1002));
    grade->GetLBText(grade->GetCurSel(), text);
    EXPECT_EQ(text, L"甲级");
    // The grade box holds its default although the user never sees it.
    EXPECT_FALSE(p->GetDlgItem(1002)->IsWindowVisible());
    const struct {
      int id;
      const wchar_t* text;
    } edits[] = {{1028, L"200"}, {1029, L"0.0030"}, {1032, L"150"}, {1035, L"0.0020"}};
    for (const auto& e : edits) {
      p->GetDlgItemText(e.id, text);
      EXPECT_EQ(text, e.text) << e.id;
    }
  });
  probes.push_back([](ProbeSheet& s) {
    auto* codes = dynamic_cast<DlgParaAuditPage_JcCode*>(s.GetPage(1));
    CTreeCtrl& tree = codes->m_tree;
    HTREEITEM root = tree.GetRootItem();
    EXPECT_EQ(tree.GetItemText(root), L"依据规范");
    EXPECT_FALSE(tree.GetCheck(root));  // code 5 is off
    // n is the one-based position of the code and is raised inside the expectation: all sixteen
    // children must be checked except the fifth.
    int n = 0;
    for (HTREEITEM c = tree.GetChildItem(root); c; c = tree.GetNextSiblingItem(c))
      EXPECT_EQ(tree.GetCheck(c) != FALSE, ++n != 5) << n;
    EXPECT_EQ(n, 16);
    EXPECT_EQ(codes->IsDlgButtonChecked(1004), 1u);
    EXPECT_EQ(codes->IsDlgButtonChecked(1005), 1u);
  });
  probes.push_back([](ProbeSheet& s) {
    CTreeCtrl& tree = s.CheckPage(4)->m_tree;
    HTREEITEM root = tree.GetRootItem();
    EXPECT_EQ(tree.GetItemText(root), L"筏板");
    // Bold marks the root and the group headings; the leaf checked below is ticked but not bold.
    for (const wchar_t* t : {L"筏板", L"构造要求", L"冲切"}) {
      HTREEITEM i = FindItem(tree, root, t);
      EXPECT_TRUE(tree.GetCheck(i) && Bold(tree, i)) << t;
    }
    HTREEITEM leaf = FindItem(tree, root, L"单柱冲板");
    EXPECT_TRUE(tree.GetCheck(leaf));
    EXPECT_FALSE(Bold(tree, leaf));
    EXPECT_EQ(tree.GetSelectedItem(), root);
  });
  Run({L"9999", L"12320=校审规范 9999", L"12320=筏板 9999 IDCANCEL"});
}

TEST_F(PagesFixture, UncheckingOneLeafStoresItsGroupAndRootOffToo) {
  // "check:" flips the box, and every box starts on, so this turns 311 off. The off state climbs
  // to group 309 and root 300, while the sibling 310 and the other group 301 stay on.
  Run({L"筏板:1019=check:柱墩冲板 IDOK"});
  EXPECT_FALSE(ctx.IsCheckOn(311));
  EXPECT_FALSE(ctx.IsCheckOn(309));
  EXPECT_FALSE(ctx.IsCheckOn(300));
  EXPECT_TRUE(ctx.IsCheckOn(310));
  EXPECT_TRUE(ctx.IsCheckOn(301));
  EXPECT_TRUE(ctx.IsCheckOn(102));  // a page never shown stores nothing
}

TEST_F(PagesFixture, LeavesOpenTheirClauseTipsEvenWhileTheTipsAreHidden) {
  // Nine selections give eight pages: 构造要求 is a heading, and selecting it while the tips are
  // hidden navigates nowhere.
  Run({L"筏板:1019=柱墩冲板 1019=加厚区冲板 1019=单桩冲板 1019=变形（沉降） 1019=构造要求",
       L"桩:1021=变形（沉降） 拉梁:1015=#4 独基:1006=变形（沉降） 防水板:1025=承台冲板 IDCANCEL"});
  EXPECT_EQ(Navigations(), (std::vector<std::wstring>{L"筏板-单柱冲板.html", L"筏板-单柱冲板.html", L"筏板-单桩冲板.html",
                                                     L"筏板-变形.html", L"桩-变形.html", L"拉梁-受剪.html", L"独基-变形.html",
                                                     L"防水板-承台冲板.html"}));
}

TEST_F(PagesFixture, AppliedValuesStayAfterCancel) {
  // Flipping a tree box is what enables Apply, and Apply then stores the 250 of the general page
  // as well. The second flip turns 受弯 back on, but Cancel drops it, so 308 remains off.
  Run({L"校审参数:1028=250 筏板:1019=check:受弯 12321", L"筏板:1019=check:受弯 IDCANCEL"});
  EXPECT_DOUBLE_EQ(ctx.Settings().GetRealParam(1), 250.0);
  EXPECT_FALSE(ctx.IsCheckOn(308));
}

TEST_F(PagesFixture, GeneralParametersAloneLeaveApplyDisabledButOkStoresThem) {
  // No tree box is touched here, so the press of Apply does nothing and Cancel discards both
  // edits: the limit stays 200 and the drawings choice 1.
  Run({L"校审参数:1028=300 1039=否 12321 IDCANCEL"});
  EXPECT_DOUBLE_EQ(ctx.Settings().GetRealParam(1), 200.0);
  EXPECT_EQ(ctx.Settings().GetIntParam(2), 1);
  Run({L"校审参数:1028=200.7 1029=0.123456 1032=abc 1039=否 校审规范:1004=0 IDOK"});
  EXPECT_DOUBLE_EQ(ctx.Settings().GetRealParam(1), 200.7);  // stored as typed
  EXPECT_DOUBLE_EQ(ctx.Settings().GetRealParam(2), 0.123456);
  EXPECT_DOUBLE_EQ(ctx.Settings().GetRealParam(5), 0.0);  // no leading number
  EXPECT_EQ(ctx.Settings().GetIntParam(2), 0);
  EXPECT_FALSE(ctx.Settings().GetSwitch(1));
  EXPECT_TRUE(ctx.Settings().GetSwitch(2));
  EXPECT_FALSE(ctx.Settings().IsCodeOn(5));  // written back as loaded
  EXPECT_TRUE(ctx.Settings().IsCodeOn(6));
  // Shown again: the limit rounded to a whole number, the ratio to four decimals.
  probes.push_back([](ProbeSheet& s) {
    CString text;
    s.GetPage(0)->GetDlgItemText(1028, text);
    EXPECT_EQ(text, L"201");
    s.GetPage(0)->GetDlgItemText(1029, text);
    EXPECT_EQ(text, L"0.1235");
  });
  // OK reads the edit boxes back as text, so merely showing and confirming the sheet rounds the
  // settings: 0.123456 is shown as 0.1235 and stored as that.
  Run({L"9999 IDOK"});
  EXPECT_DOUBLE_EQ(ctx.Settings().GetRealParam(2), 0.1235);
}

TEST_F(PagesFixture, ButtonsStackAtTheRightAndTheTipsMakeTheSheetTaller) {
  probes.push_back([](ProbeSheet& s) {
    const CRect w = s.before, b = s.beforeOk;
    // g is the gap that lay under the OK button, reused as the spacing of the stack. With g = 10
    // and bh = 20 the three buttons would start at 10, 40 and 70.
    const int bh = b.Height(), g = w.bottom - b.bottom;
    const int ids[] = {IDOK, IDCANCEL, ID_APPLY_NOW};
    for (int i = 0; i < 3; ++i) {
      const CRect r = s.Rect(s.GetDlgItem(ids[i]));
      EXPECT_EQ(r.left, w.Width() - 5) << i;
      EXPECT_EQ(r.top, g * (i + 1) + bh * i) << i;
    }
    const CRect sheetRect = s.Rect(&s);
    EXPECT_EQ(sheetRect.bottom, b.top - 150);
    EXPECT_EQ(sheetRect.right, w.right - 5 + b.Width() + g);
    EXPECT_EQ(s.Rect(s.GetTabControl()).bottom, sheetRect.bottom - 25);
    EXPECT_EQ(s.Rect(s.GetActivePage()).bottom, sheetRect.bottom - 27);
  });
  // Lives outside the probes, which capture it by reference: the second one measures the sheet
  // with the tips open, and the later two compare against that.
  int height = 0;
  probes.push_back([&](ProbeSheet& s) {
    height = s.Rect(&s).Height();
    EXPECT_TRUE(s.IsClauseTipsShown());
    CString text;
    s.GetPage(6)->GetDlgItemText(1007, text);
    EXPECT_EQ(text, L"隐藏条文");
    EXPECT_TRUE(s.CheckPage(6)->m_browser.IsWindowVisible());
    EXPECT_EQ(s.Rect(s.GetActivePage()).bottom, s.Rect(&s).bottom - 27);
  });
  // The tips stay switched on when the page changes, but the general page has no tip area, so the
  // sheet shrinks by 150 there and regains it on the codes page.
  probes.push_back([&](ProbeSheet& s) { EXPECT_EQ(s.Rect(&s).Height(), height - 150); });
  probes.push_back([&](ProbeSheet& s) { EXPECT_EQ(s.Rect(&s).Height(), height); });
  Run({L"9999 桩:1007 9999 12320=校审参数 9999 12320=校审规范 9999 IDCANCEL"});
  EXPECT_EQ(Navigations(), (std::vector<std::wstring>{L"default.htm"}));  // the root is selected
}

TEST_F(PagesFixture, EveryLeafOfTheNineTreesHasItsTipPageBesideTheLibrary) {
  probes.push_back([](ProbeSheet& s) {
    int leaves = 0;
    for (int i = 2; i < s.GetPageCount(); ++i) {
      // The page must be activated before its tree is read, since a property page creates its
      // controls when first shown.
      ASSERT_TRUE(s.SetActivePage(i));
      DlgParaAuditPage_CheckItems* page = s.CheckPage(i);
      CTreeCtrl& tree = page->m_tree;
      std::vector<HTREEITEM> stack{tree.GetRootItem()};
      while (!stack.empty()) {
        HTREEITEM item = stack.back();
        stack.pop_back();
        for (HTREEITEM c = tree.GetChildItem(item); c; c = tree.GetNextSiblingItem(c)) stack.push_back(c);
        // Headings are passed over; only items without children need a tip page of their own.
        if (tree.ItemHasChildren(item)) continue;
        ++leaves;
        const std::wstring path = GetClauseTipPath(page->TipName(tree.GetItemText(item).GetString()));
        EXPECT_TRUE(std::filesystem::exists(ToNativePath(path))) << ToNativePath(path);
      }
    }
    // The total of 65 guards the loop itself: a tree that came up empty or short would otherwise
    // pass for want of leaves to test.
    EXPECT_EQ(leaves, 9 + 8 + 18 + 10 + 4 + 7 + 2 + 3 + 4);
    EXPECT_TRUE(std::filesystem::exists(ToNativePath(GetClauseTipPath(L""))));
  });
  Run({L"9999 IDCANCEL"});
}

TEST(ClauseTips, AMissingPageIsAMessageAndTheBrowserKeepsItsPage) {
  AuditProject project;
  CWnd parent;
  parent.Create(L"", L"", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
  CWebBrowser browser;
  browser.Create(L"", WS_CHILD, CRect(0, 0, 5, 5), &parent, 1009);
  // The blanks around the name are trimmed before the path is built, so this page is found and
  // counts as the one navigation.
  ShowClauseTip(browser, L"  桩-变形 ", false);
  EXPECT_EQ(browser.NavigateCount(), 1);
  const std::wstring missing = GetClauseTipPath(L"桩-无此项");
  EXPECT_EQ(missing.substr(missing.size() - 29), L"\\AppRes\\JcCodeTips\\桩-无此项.html");
  ShowClauseTip(browser, L"桩-无此项", false);
  // Still 1: the file is looked for before the browser is told to navigate.
  EXPECT_EQ(browser.NavigateCount(), 1);
  EXPECT_EQ(project.Log().back().find(L"[msgbox] "), 0u);
  EXPECT_NE(project.Log().back().find(missing + L"不存在!"), std::wstring::npos) << project.Log().back();
  // A name of blanks only trims to nothing and falls back to the default page.
  EXPECT_EQ(GetClauseTipPath(L" ").substr(GetClauseTipPath(L" ").size() - 12), L"\\default.htm");
  parent.DestroyWindow();
}

TEST(ClauseTips, RaftPunchingItemsButSinglePilesShareOnePage) {
  // Column, pier and thickened-area punching share a page, the bracketed part of 变形（沉降） is
  // dropped, and other texts just gain the 筏板- prefix.
  const struct {
    const wchar_t* text;
    const wchar_t* tip;
  } cases[] = {{L"单柱冲板", L"筏板-单柱冲板"}, {L"柱墩冲板", L"筏板-单柱冲板"}, {L"加厚区冲板", L"筏板-单柱冲板"},
               {L"单桩冲板", L"筏板-单桩冲板"}, {L"变形（沉降）", L"筏板-变形"},    {L"重心校核", L"筏板-重心校核"}};
  for (const auto& c : cases) EXPECT_EQ(RaftTipName(c.text), c.tip) << c.text;
}
