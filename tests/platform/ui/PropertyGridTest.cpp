// The property grid: rows by name and path, value types, options, groups that list their
// sub-items, show/hide and enable, refusals, and the dialog driver's answer ID.NAME=VALUE.
#include "ui/CMFCPropertyGridCtrl.h"
#include "ui/DialogDriver.h"
#include "ui/OtherLanguage.h"
#include "ui/afxwin.h"
#include "winapi/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace property_grid_test {

namespace {

constexpr int IDC_PROPS = 100210;
constexpr UINT IDD_PROPS = 7201;

/// An integer property that refuses values outside [lo, hi] and keeps its old value.
class BoundedProperty : public CMFCPropertyGridProperty {
 public:
  BoundedProperty(const CString& name, long value, long lo, long hi)
      : CMFCPropertyGridProperty(name, COleVariant(value), L""), m_lo(lo), m_hi(hi) {}
  BOOL OnUpdateValue() override {
    const long v = std::wcstol(GetInPlaceText().GetString(), nullptr, 10);
    if (v < m_lo || v > m_hi) return FALSE;
    return CMFCPropertyGridProperty::OnUpdateValue();
  }

 private:
  long m_lo, m_hi;
};

/// A dialog holding one grid: "高(mm)" integer bounded 100..10000, "形状" list not editable,
/// "系数" real, group "第一阶" listing 长/宽/高, group "第二阶" hidden, "边数" disabled.
class CPropsDlg : public CDialog {
 public:
  CPropsDlg() : CDialog(IDD_PROPS) {}
  CMFCPropertyGridCtrl m_grid;
  std::vector<std::wstring> changes;  // "name=value" per change heard, in order
  CMFCPropertyGridProperty* m_pStep2 = nullptr;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, CRect(0, 0, 300, 400), this, IDC_PROPS);
    m_grid.EnableHeaderCtrl(TRUE, L"名称", L"内容");
    m_grid.AddProperty(new BoundedProperty(L"高(mm)", 300, 100, 10000));
    auto* shape = new CMFCPropertyGridProperty(L"形状", COleVariant(L"矩形"), L"平面形状");
    for (const wchar_t* o : {L"圆形", L"矩形", L"多边形"}) shape->AddOption(o);
    shape->AllowEdit(FALSE);
    m_grid.AddProperty(shape);
    m_grid.AddProperty(new CMFCPropertyGridProperty(L"系数", COleVariant(1.5), L""));
    auto* step1 = new CMFCPropertyGridProperty(L"第一阶", 0, TRUE);
    for (const wchar_t* n : {L"长S(mm)", L"宽B(mm)", L"高H(mm)"})
      step1->AddSubItem(new CMFCPropertyGridProperty(n, COleVariant(3300L), L""));
    m_grid.AddProperty(step1);
    m_pStep2 = new CMFCPropertyGridProperty(L"第二阶", 0, TRUE);
    m_pStep2->AddSubItem(new CMFCPropertyGridProperty(L"长S(mm)", COleVariant(600L), L""));
    m_pStep2->Show(FALSE);
    m_grid.AddProperty(m_pStep2);
    auto* sides = new CMFCPropertyGridProperty(L"边数", COleVariant(4L), L"");
    sides->Enable(FALSE);
    m_grid.AddProperty(sides);
    return TRUE;
  }
  afx_msg LRESULT OnPropertyChanged(WPARAM wParam, LPARAM lParam) {
    auto* p = reinterpret_cast<CMFCPropertyGridProperty*>(lParam);
    if (static_cast<int>(wParam) == IDC_PROPS)
      changes.push_back(std::wstring(p->GetName()) + L"=" + p->FormatProperty().GetString());
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPropsDlg, CDialog)
  ON_REGISTERED_MESSAGE(AFX_WM_PROPERTY_CHANGED, &CPropsDlg::OnPropertyChanged)
END_MESSAGE_MAP()

class PropertyGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::DialogTemplate tpl;
    tpl.id = IDD_PROPS;
    tpl.items = {{IDOK, ui::CtlKind::Button, L"确定", BS_DEFPUSHBUTTON}};
    ui::RegisterDialogTemplate(tpl);
    headless::ClearAnswers();
    failuresBefore = headless::FailureCount();
    headless::SetLogSink([this](const std::wstring& l) { lines.push_back(l); });
  }
  void TearDown() override {
    headless::SetLogSink({});
    headless::ClearAnswers();
  }
  void Run(CPropsDlg& dlg, const wchar_t* answer) {
    headless::PushAnswer(headless::Kind::Dialog, answer);
    dlg.DoModal();
  }
  unsigned Failures() const { return headless::FailureCount() - failuresBefore; }
  std::vector<std::wstring> lines;
  unsigned failuresBefore = 0;
};

TEST_F(PropertyGridTest, AnsweredPropertiesTakeTheirValuesAndTellTheOwner) {
  CPropsDlg dlg;
  Run(dlg, L"100210.高(mm)=1200 100210.形状=多边形 100210.系数=2.25 100210.第一阶.宽B(mm)=2400 IDOK");
  EXPECT_EQ(Failures(), 0u);
  const std::vector<std::wstring> want = {L"高(mm)=1200", L"形状=多边形", L"系数=2.25", L"宽B(mm)=2400"};
  EXPECT_EQ(dlg.changes, want);
  CMFCPropertyGridProperty* h = dlg.m_grid.FindItemByName(L"高(mm)");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->GetValue().lVal, 1200);
  EXPECT_EQ(h->GetValue().vt, VT_I4);
  EXPECT_TRUE(h->IsModified());
  EXPECT_DOUBLE_EQ(dlg.m_grid.FindItemByName(L"系数")->GetValue().dblVal, 2.25);
  // The sub-item's owner is the group; the group lists its sub-items.
  CMFCPropertyGridProperty* step1 = dlg.m_grid.GetProperty(3);
  EXPECT_EQ(step1->GetSubItem(1)->GetParent(), step1);
  EXPECT_STREQ(step1->FormatProperty().GetString(), L"3300, 2400, 3300");
  EXPECT_STREQ(dlg.m_grid.GetHeaderTitle(0).GetString(), L"名称");
}

TEST_F(PropertyGridTest, ValueListGroupTakesCommaSeparatedSubItems) {
  CPropsDlg dlg;
  Run(dlg, L"100210.第一阶=\"3000, 2000,500\" IDOK");
  const std::vector<std::wstring> want = {L"长S(mm)=3000", L"宽B(mm)=2000", L"高H(mm)=500"};
  EXPECT_EQ(dlg.changes, want);
}

TEST_F(PropertyGridTest, RefusedValuesLeaveThePropertyAsItWas) {
  // Each answer is refused for its own reason and fails the command: a value the property refuses,
  // a hidden or a disabled property (as a disabled control does).
  struct Case {
    const wchar_t* answer;
    const wchar_t* name;
    const wchar_t* shown;
    unsigned failures;
  };
  for (const Case& c : {Case{L"100210.高(mm)=99", L"高(mm)", L"300", 1},            // below the bound
                        Case{L"100210.高(mm)=10001", L"高(mm)", L"300", 1},         // above the bound
                        Case{L"100210.系数=abc", L"系数", L"1.5", 1},              // no number
                        Case{L"100210.系数=inf", L"系数", L"1.5", 1},              // no finite number
                        Case{L"100210.系数=1e308", L"系数", L"1.5", 1},            // beyond every bound
                        Case{L"100210.高(mm)=2147483648", L"高(mm)", L"300", 1},    // no int
                        Case{L"100210.形状=五边形", L"形状", L"矩形", 1},          // no option of the list
                        Case{L"100210.第二阶.长S(mm)=700", L"第二阶.长S(mm)", L"600", 1},  // hidden group
                        Case{L"100210.边数=6", L"边数", L"4", 1},                  // disabled
                        Case{L"100210.第一阶=1,2", L"第一阶", L"3300, 3300, 3300", 1}}) {  // too few values
    CPropsDlg dlg;
    const unsigned before = Failures();
    Run(dlg, (std::wstring(c.answer) + L" IDOK").c_str());
    EXPECT_TRUE(dlg.changes.empty()) << c.answer;
    EXPECT_STREQ(dlg.m_grid.FindItemByName(c.name)->FormatProperty().GetString(), c.shown) << c.answer;
    EXPECT_EQ(Failures() - before, c.failures) << c.answer;
  }
  // Shown again, the hidden group takes its value.
  CPropsDlg dlg;
  headless::PushAnswer(headless::Kind::Dialog, L"100210.第二阶.长S(mm)=700 IDOK");
  struct Shower : CPropsDlg {
    BOOL OnInitDialog() override {
      CPropsDlg::OnInitDialog();
      m_pStep2->Show(TRUE);
      return TRUE;
    }
  } shown;
  shown.DoModal();
  EXPECT_STREQ(shown.m_grid.FindItemByName(L"第二阶.长S(mm)")->FormatProperty().GetString(), L"700");
}

TEST_F(PropertyGridTest, ARefusedPropertyCancelsTheDialogWithTheValuesBeforeIt) {
  // The values answered before the refused one, and those after it, are not stored: the dialog ends
  // cancelled whatever refused the line.
  for (const wchar_t* answer : {L"100210.xyz=1 100210.高(mm)=1200 IDOK", L"100210.高(mm)=1200 100210.xyz=1 IDOK",
                                L"100210.高(mm)=1200 100210.边数=6 IDOK", L"100210.高(mm)=1200 100210.高(mm)=-1 IDOK",
                                L"100210.高(mm)=1200 100211.高(mm)=1 IDOK", L"100210.高(mm)=1200 100210.形状=xyz IDOK"}) {
    CPropsDlg dlg;
    const unsigned before = Failures();
    headless::PushAnswer(headless::Kind::Dialog, answer);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL) << answer;
    EXPECT_EQ(Failures() - before, 1u) << answer;
  }
}

TEST_F(PropertyGridTest, NamesAndOptionsAnswerInTheOtherLanguage) {
  // A script written under the other interface language: its names and options, noted in both
  // languages, answer the grid as it shows them.
  ui::NoteTextPair(L"第一阶", L"Step 1");
  ui::NoteTextPair(L"宽B(mm)", L"Width B(mm)");
  ui::NoteTextPair(L"多边形", L"Polygon");
  ui::NoteTextPair(L"高(mm)", L"Height(mm)");
  CPropsDlg dlg;
  Run(dlg, L"100210.\"Step 1.Width B(mm)\"=2400 100210.形状=Polygon 100210.Height(mm)=1200 IDOK");
  EXPECT_EQ(Failures(), 0u);
  const std::vector<std::wstring> want = {L"宽B(mm)=2400", L"形状=多边形", L"高(mm)=1200"};
  EXPECT_EQ(dlg.changes, want);
}

TEST_F(PropertyGridTest, UnknownGridOrPropertyFailsTheScriptLine) {
  for (const wchar_t* answer : {L"100211.高(mm)=500 IDOK", L"100210.宽(mm)=500 IDOK"}) {
    const unsigned before = headless::FailureCount();
    CPropsDlg dlg;
    Run(dlg, answer);
    EXPECT_EQ(headless::FailureCount() - before, 1u) << answer;
  }
  // "no such property" lists the grid's properties with their values.
  bool listed = false;
  for (const std::wstring& l : lines)
    listed = listed || (l.find(L"宽(mm): no such property") != std::wstring::npos && l.find(L"高(mm) = \"300\"") != std::wstring::npos);
  EXPECT_TRUE(listed);
  std::vector<ui::AnswerStep> steps;
  std::wstring error;
  EXPECT_FALSE(ui::ParseDialogAnswer(L"100210.=5", steps, error));
  ASSERT_TRUE(ui::ParseDialogAnswer(L"页:-1.第一阶.长S(mm)=5 1001=2.5", steps, error));
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].id, -1);
  EXPECT_EQ(steps[0].page, L"页");
  EXPECT_EQ(steps[0].property, L"第一阶.长S(mm)");
  EXPECT_EQ(steps[1].property, L"");
  EXPECT_EQ(steps[1].value, L"2.5");
  // A name with blanks in quotes; an unclosed quote is a syntax error.
  ASSERT_TRUE(ui::ParseDialogAnswer(L"3045.\"fak (kPa)\"=320 IDOK", steps, error)) << error;
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].id, 3045);
  EXPECT_EQ(steps[0].property, L"fak (kPa)");
  EXPECT_EQ(steps[0].value, L"320");
  EXPECT_FALSE(ui::ParseDialogAnswer(L"3045.\"fak (kPa)=320", steps, error));
}

TEST_F(PropertyGridTest, DeletedAndRemovedPropertiesLeaveTheGrid) {
  CMFCPropertyGridCtrl grid;
  auto* a = new CMFCPropertyGridProperty(L"a", COleVariant(1L), L"", 7);
  auto* g = new CMFCPropertyGridProperty(L"g", 8);
  auto* b = new CMFCPropertyGridProperty(L"b", COleVariant(2L), L"", 9);
  g->AddSubItem(b);
  grid.AddProperty(a);
  grid.AddProperty(g);
  EXPECT_EQ(grid.FindItemByData(9), b);
  EXPECT_EQ(grid.FindItemByData(9, FALSE), nullptr);
  EXPECT_EQ(b->m_pWndList, &grid);
  CMFCPropertyGridProperty* gone = b;
  EXPECT_TRUE(grid.DeleteProperty(gone));
  EXPECT_EQ(gone, nullptr);
  EXPECT_EQ(g->GetSubItemsCount(), 0);
  grid.RemoveAll();
  EXPECT_EQ(grid.GetPropertyCount(), 0);
}

}  // namespace

}  // namespace property_grid_test
