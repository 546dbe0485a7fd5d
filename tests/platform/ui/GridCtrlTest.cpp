// The grid control: shape, cells, selection, in-place edits and combo picks as the dialog driver
// answers them (ID[r,c]=TEXT), and copy and paste of tab-separated text.
#include "ui/CGridCtrl.h"
#include "ui/afxwin.h"
#include "ui/DialogDriver.h"
#include "winapi/Headless.h"

#include <gtest/gtest.h>
#include <algorithm>

#include <string>
#include <vector>

namespace grid_test {

namespace {

// Two kinds of test share this code. The fixture tests queue an answer string, let the driver play
// it against a modal dialog, and then compare cell texts, recorded notifications and the growth of
// the failure count. The plain tests call a grid object or the answer parser directly, with no
// dialog. Answers, log sink and failure count live outside the fixture, so a template must be
// registered and old answers cleared before a dialog runs, and failures are measured as
// differences.
constexpr int IDC_GRID = 3258;
constexpr UINT IDD_GRID = 7101;

/// A dialog with one 6 x 11 grid: row 0 and column 0 fixed, cell (1, 3) read-only, column 1 of
/// rows 2 and 3 combo cells of "线性" / "非线性"; it records the notifications it hears.
class CGridDlg : public CDialog {
 public:
  CGridDlg() : CDialog(IDD_GRID) {}
  CGridCtrl m_grid;
  std::vector<std::wstring> events;
  // -1 means that no combo message has arrived; the test of a refused pick relies on it.
  int comboRow = -1, comboCol = -1;
  std::wstring comboText;
  // Copied inside the combo message handler, so it shows the selection the owner would find at
  // that moment and not the one left at the end.
  CCellRange rangeAtCombo;
  bool refuseEdits = false;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GRID, m_grid);
  }
  BOOL OnInitDialog() override {
    // The base call runs the data exchange that attaches m_grid to its control, so it comes before
    // the grid is shaped.
    CDialog::OnInitDialog();
    m_grid.SetRowCount(6);
    m_grid.SetColumnCount(11);
    m_grid.SetFixedRowCount(1);
    m_grid.SetFixedColumnCount(1);
    m_grid.SetItemText(0, 1, L"恒载");
    // The flag is ORed into the present state so that other state bits of the cell survive.
    m_grid.SetItemState(1, 3, m_grid.GetItemState(1, 3) | GVIS_READONLY);
    CStringArray options;
    options.Add(L"线性");
    options.Add(L"非线性");
    for (int r : {2, 3}) {
      // Changing the type puts an object of another class in the cell. The cast below is valid
      // only after this call, and a cell pointer fetched earlier must not be used as a combo.
      m_grid.SetCellType(r, 1, RUNTIME_CLASS(CGridCellCombo));
      auto* combo = static_cast<CGridCellCombo*>(m_grid.GetCell(r, 1));
      combo->SetOptions(options);
      // The drop-down-list style is what makes the grid turn down a text that is not among the
      // options.
      combo->SetStyle(CBS_DROPDOWNLIST);
    }
    return TRUE;
  }
  // Reads the header as NM_GRIDVIEW, so it fits just the notifications that carry that structure;
  // the end of an edit carries GV_DISPINFO and has its own handler. A click on row 2, column 1 is
  // stored as "selchanging 2,1", the exact form the tests compare.
  void Record(const wchar_t* what, NMHDR* hdr) {
    auto* nm = reinterpret_cast<NM_GRIDVIEW*>(hdr);
    events.push_back(std::wstring(what) + L" " + std::to_wstring(nm->iRow) + L"," + std::to_wstring(nm->iColumn));
  }
  afx_msg void OnSelChanging(NMHDR* hdr, LRESULT*) { Record(L"selchanging", hdr); }
  afx_msg void OnSelChanged(NMHDR* hdr, LRESULT*) { Record(L"selchanged", hdr); }
  afx_msg void OnBeginEdit(NMHDR* hdr, LRESULT*) { Record(L"begin", hdr); }
  // The event is recorded before the verdict is given, so a refused edit is heard too. A result of
  // -1 makes the grid drop the new text, and 0 lets it stand.
  afx_msg void OnEndEdit(NMHDR* hdr, LRESULT* result) {
    auto* info = reinterpret_cast<GV_DISPINFO*>(hdr);
    events.push_back(L"end " + std::to_wstring(info->item.row) + L"," + std::to_wstring(info->item.col) + L" " +
                     info->item.strText.GetString());
    *result = refuseEdits ? -1 : 0;
  }
  // Here wParam holds the control id, 3258, and the cell and picked text come through lParam.
  afx_msg LRESULT OnComboSelect(WPARAM wParam, LPARAM lParam) {
    auto* info = reinterpret_cast<GV_DISPINFO*>(lParam);
    events.push_back(L"combo " + std::to_wstring(static_cast<int>(wParam)));
    comboRow = info->item.row;
    comboCol = info->item.col;
    comboText = info->item.strText.GetString();
    rangeAtCombo = m_grid.GetSelectedCellRange();
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

// Selection and edit events are notifications filtered by the grid's id. The combo pick is a
// message of its own without such a filter, which is why its handler records the id it was given.
BEGIN_MESSAGE_MAP(CGridDlg, CDialog)
  ON_NOTIFY(GVN_SELCHANGING, IDC_GRID, &CGridDlg::OnSelChanging)
  ON_NOTIFY(GVN_SELCHANGED, IDC_GRID, &CGridDlg::OnSelChanged)
  ON_NOTIFY(GVN_BEGINLABELEDIT, IDC_GRID, &CGridDlg::OnBeginEdit)
  ON_NOTIFY(GVN_ENDLABELEDIT, IDC_GRID, &CGridDlg::OnEndEdit)
  ON_MESSAGE(WM_GRID_COMBOSELECT, &CGridDlg::OnComboSelect)
END_MESSAGE_MAP()

class GridCtrlTest : public ::testing::Test {
 protected:
  // Leftover answers are dropped first, because a queued one would be played into the next dialog.
  // The failure baseline is taken before any dialog of the test runs.
  void SetUp() override {
    ui::DialogTemplate tpl;
    tpl.id = IDD_GRID;
    tpl.items = {{IDC_GRID, ui::CtlKind::Grid, L"", 0}, {IDOK, ui::CtlKind::Button, L"确定", BS_DEFPUSHBUTTON}};
    ui::RegisterDialogTemplate(tpl);
    headless::ClearAnswers();
    failuresBefore = headless::FailureCount();
    headless::SetLogSink([this](const std::wstring& l) { lines.push_back(l); });
  }
  // The sink captures this fixture, so it has to be detached before the fixture is destroyed.
  void TearDown() override {
    headless::SetLogSink({});
    headless::ClearAnswers();
  }
  /// Runs the dialog modally with one answer; the grid's cells stay readable in the object.
  void Run(CGridDlg& dlg, const wchar_t* answer) {
    headless::PushAnswer(headless::Kind::Dialog, answer);
    dlg.DoModal();
  }
  // Counts from SetUp on, not from the last dialog; tests that run several dialogs take their own
  // reading before each one.
  unsigned Failures() const { return headless::FailureCount() - failuresBefore; }
  std::vector<std::wstring> lines;
  unsigned failuresBefore = 0;
};

// "#select" only moves the selection, so cell (2,1) yields a selchanging and selchanged pair and
// no edit. The value for (2,4) yields the same pair followed by begin and end, which fixes the
// order an owner can count on.
TEST_F(GridCtrlTest, AnsweredCellIsClickedThenEditedInPlace) {
  CGridDlg dlg;
  Run(dlg, L"3258[2,1]=#select 3258[2,4]=12.5 IDOK");
  EXPECT_EQ(Failures(), 0u);
  EXPECT_STREQ(dlg.m_grid.GetItemText(2, 4).GetString(), L"12.5");
  EXPECT_TRUE(dlg.m_grid.GetItemState(2, 4) & GVIS_MODIFIED);
  const std::vector<std::wstring> want = {L"selchanging 2,1", L"selchanged 2,1", L"selchanging 2,4",
                                          L"selchanged 2,4",  L"begin 2,4",      L"end 2,4 12.5"};
  EXPECT_EQ(dlg.events, want);
  EXPECT_EQ(dlg.m_grid.GetFocusCell(), CCellID(2, 4));
}

// Row 4 lies in the combo column but below the two combo cells, so a text outside the option list
// is accepted there.
TEST_F(GridCtrlTest, PlainCellTakesTheTypedNumber) {
  CGridDlg dlg;
  Run(dlg, L"3258[4,1]=12.5 IDOK");
  EXPECT_STREQ(dlg.m_grid.GetItemText(4, 1).GetString(), L"12.5");
  EXPECT_EQ(Failures(), 0u);
}

// The cases are the read-only cell, a cell of the fixed row, one of the fixed column, and the
// first index past each edge: row 6 of 6 rows and column 11 of 11 columns. For the last two, row
// -1 says there is no cell to read back.
TEST_F(GridCtrlTest, FixedReadOnlyAndOutsideCellsRefuseTheirValue) {
  struct Case {
    const wchar_t* answer;
    int row, col;
  };
  for (const Case& c : {Case{L"3258[1,3]=4", 1, 3}, Case{L"3258[0,2]=4", 0, 2}, Case{L"3258[3,0]=4", 3, 0},
                        Case{L"3258[6,1]=4", -1, -1}, Case{L"3258[1,11]=4", -1, -1}}) {
    CGridDlg dlg;
    const unsigned before = Failures();
    // The joined string is a temporary that lives until the end of this full statement, so the
    // pointer stays valid while the dialog runs.
    Run(dlg, (std::wstring(c.answer) + L" IDOK").c_str());
    EXPECT_EQ(Failures(), before + 1) << c.answer;
    if (c.row >= 0) {
      EXPECT_STREQ(dlg.m_grid.GetItemText(c.row, c.col).GetString(), L"") << c.answer;
    }
  }
}

TEST_F(GridCtrlTest, ParentRefusingTheEndOfAnEditKeepsTheOldText) {
  CGridDlg dlg;
  dlg.refuseEdits = true;
  Run(dlg, L"3258[1,1]=7 IDOK");
  EXPECT_STREQ(dlg.m_grid.GetItemText(1, 1).GetString(), L"");
}

// The answer selects rows 2 to 3 of column 1 and picks in the first cell of that range. The
// message therefore names (2,1), while the range, whose bounds are inclusive, still covers both
// rows.
TEST_F(GridCtrlTest, ComboPickReportsItsCellAndTextAndTheSelectedRange) {
  CGridDlg dlg;
  Run(dlg, L"3258[2,1:3,1]=非线性 IDOK");
  EXPECT_EQ(Failures(), 0u);
  EXPECT_STREQ(dlg.m_grid.GetItemText(2, 1).GetString(), L"非线性");
  EXPECT_EQ(dlg.comboRow, 2);
  EXPECT_EQ(dlg.comboCol, 1);
  EXPECT_EQ(dlg.comboText, L"非线性");
  EXPECT_EQ(dlg.rangeAtCombo.GetMinRow(), 2);
  EXPECT_EQ(dlg.rangeAtCombo.GetMaxRow(), 3);
  EXPECT_EQ(dlg.rangeAtCombo.GetMinCol(), 1);
  EXPECT_EQ(dlg.rangeAtCombo.GetMaxCol(), 1);
  EXPECT_TRUE(dlg.m_grid.IsCellSelected(3, 1));
  EXPECT_FALSE(dlg.m_grid.IsCellSelected(4, 1));
  // The combo message comes before the end of the edit.
  ASSERT_GE(dlg.events.size(), 2u);
  // size() is unsigned, so the assertion above has to stop the test before this subtraction could
  // wrap on a short list.
  EXPECT_EQ(dlg.events[dlg.events.size() - 2], L"combo 3258");
  EXPECT_EQ(dlg.events.back(), L"end 2,1 非线性");
}

// The text is refused before the owner hears of a pick: one failure, an empty cell and comboRow
// still at -1.
TEST_F(GridCtrlTest, DropDownListComboRefusesATextNotInItsList) {
  CGridDlg dlg;
  Run(dlg, L"3258[3,1]=弹性 IDOK");
  EXPECT_EQ(Failures(), 1u);
  EXPECT_STREQ(dlg.m_grid.GetItemText(3, 1).GetString(), L"");
  EXPECT_EQ(dlg.comboRow, -1);
}

// The doubled backslashes send a backslash and a letter to the driver, which turns them into tab
// and line break. The first block puts 1.5 and 2 in row 1, 4 and 5 in row 2, and drops 3 and 6.
// The second puts 8 in (1,2) and drops the 9 meant for (1,3). Dropped values count as no failure,
// whereas answering such a cell directly does.
TEST_F(GridCtrlTest, PasteOfTabSeparatedRowsSkipsFixedAndReadOnlyCellsAndClipsAtTheEdge) {
  CGridDlg dlg;
  // A 2 x 3 block at (1, 9): column 11 does not exist; cell (1, 3) is not touched.
  Run(dlg, L"3258[1,9]=paste:1.5\\t2\\t3\\n4\\t5\\t6 3258[1,2]=paste:8\\t9 IDOK");
  EXPECT_EQ(Failures(), 0u);
  EXPECT_STREQ(dlg.m_grid.GetItemText(1, 9).GetString(), L"1.5");
  EXPECT_STREQ(dlg.m_grid.GetItemText(1, 10).GetString(), L"2");
  EXPECT_STREQ(dlg.m_grid.GetItemText(2, 9).GetString(), L"4");
  EXPECT_STREQ(dlg.m_grid.GetItemText(2, 10).GetString(), L"5");
  EXPECT_STREQ(dlg.m_grid.GetItemText(1, 2).GetString(), L"8");
  EXPECT_STREQ(dlg.m_grid.GetItemText(1, 3).GetString(), L"");
  // The window hears each pasted cell as a typed one: it keeps its own copy of the table by them.
  EXPECT_NE(std::find(dlg.events.begin(), dlg.events.end(), L"end 2,10 5"), dlg.events.end());
  EXPECT_NE(std::find(dlg.events.begin(), dlg.events.end(), L"end 1,2 8"), dlg.events.end());
}

// Two cells are refused, yet the paste counts as one failure because it is one step of the answer.
TEST_F(GridCtrlTest, PasteTheWindowRefusesFailsAndKeepsTheOldTexts) {
  CGridDlg dlg;
  dlg.refuseEdits = true;
  Run(dlg, L"3258[1,9]=paste:1.5\\t2 IDOK");
  EXPECT_EQ(Failures(), 1u);
  EXPECT_STREQ(dlg.m_grid.GetItemText(1, 9).GetString(), L"");
  EXPECT_STREQ(dlg.m_grid.GetItemText(1, 10).GetString(), L"");
}

// Copied text has a tab between columns and CR LF after every row, the last included. The empty
// cell (2,2) adds nothing after its tab, hence "0\t\r\n". The copy call itself leaves the text
// where the paste finds it, and the paste starts at the focus cell, so 7.3 moves from (1,1) to
// (2,2).
TEST(GridCtrl, CopyOfTheSelectionPastesBackElsewhere) {
  CGridCtrl grid(4, 4, 1, 1);
  grid.SetItemText(1, 1, L"7.3");
  grid.SetItemText(1, 2, L"-2");
  grid.SetItemText(2, 1, L"0");
  // The arguments are first row, first column, last row, last column, with the last ones included.
  grid.SetSelectedRange(1, 1, 2, 2);
  EXPECT_STREQ(grid.CopyTextFromSelection().GetString(), L"7.3\t-2\r\n0\t\r\n");
  grid.SetFocusCell(2, 2);
  grid.OnEditPaste();
  EXPECT_STREQ(grid.GetItemText(2, 2).GetString(), L"7.3");
  EXPECT_STREQ(grid.GetItemText(2, 3).GetString(), L"-2");
  EXPECT_STREQ(grid.GetItemText(3, 2).GetString(), L"0");
}

// Rows 1 to 3 carry the data 10, 20 and 30. Deleting row 2 moves the old row 3 up with its text,
// its 30 and its read-only cell. Growing to 5 rows then appends rows 3 and 4 blank, with data 0
// and editable cells, so nothing of a removed row reappears.
TEST(GridCtrl, RowsKeepTheirItemDataAndStatesThroughDeletionAndGrowth) {
  CGridCtrl grid(4, 3, 1, 1);
  for (int r = 1; r < 4; ++r) {
    grid.SetItemText(r, 0, std::to_wstring(r).c_str());
    grid.SetItemData(r, 0, r * 10);
  }
  grid.SetItemState(3, 2, GVIS_READONLY);
  grid.DeleteRow(2);
  ASSERT_EQ(grid.GetRowCount(), 3);
  EXPECT_STREQ(grid.GetItemText(2, 0).GetString(), L"3");
  EXPECT_EQ(grid.GetItemData(2, 0), 30);
  EXPECT_FALSE(grid.IsCellEditable(2, 2));
  EXPECT_TRUE(grid.IsCellEditable(1, 2));
  grid.SetRowCount(5);
  EXPECT_STREQ(grid.GetItemText(4, 0).GetString(), L"");
  EXPECT_EQ(grid.GetItemData(4, 0), 0);
  EXPECT_TRUE(grid.IsCellEditable(4, 1));
  EXPECT_FALSE(grid.IsCellEditable(4, 0));  // fixed column
  // Outside the grid nothing happens.
  EXPECT_FALSE(grid.SetItemText(5, 0, L"x"));
  // Column 3 is one past the last of three columns. Writes out of range report FALSE, and a read
  // gives an empty string.
  EXPECT_FALSE(grid.SetItemState(0, 3, GVIS_READONLY));
  EXPECT_STREQ(grid.GetItemText(9, 9).GetString(), L"");
}

// Each type change exchanges the cell object but carries text and state over, so the cell must be
// fetched again afterwards. A class that is no grid cell is refused.
TEST(GridCtrl, ComboCellBecomesPlainAgainKeepingItsText) {
  CGridCtrl grid(3, 3, 1, 1);
  grid.SetItemText(1, 1, L"线性");
  grid.SetItemState(1, 1, GVIS_READONLY);
  ASSERT_TRUE(grid.SetCellType(1, 1, RUNTIME_CLASS(CGridCellCombo)));
  EXPECT_TRUE(grid.GetCell(1, 1)->IsKindOf(RUNTIME_CLASS(CGridCellCombo)));
  ASSERT_TRUE(grid.SetCellType(1, 1, RUNTIME_CLASS(CGridCell)));
  EXPECT_FALSE(grid.GetCell(1, 1)->IsKindOf(RUNTIME_CLASS(CGridCellCombo)));
  EXPECT_STREQ(grid.GetItemText(1, 1).GetString(), L"线性");
  EXPECT_TRUE(grid.GetItemState(1, 1) & GVIS_READONLY);
  EXPECT_FALSE(grid.SetCellType(1, 1, RUNTIME_CLASS(CObject)));
}

// Compared as texts the order would be -1, 10, 100, 9; by value it is -1, 9, 10, 100. The
// comparison function has to be set before the sort.
TEST(GridCtrl, NumericCompareSortsTheDataRowsByIntegerValue) {
  CGridCtrl grid(5, 2, 1, 1);
  const wchar_t* texts[] = {L"10", L"9", L"-1", L"100"};
  for (int r = 1; r < 5; ++r) grid.SetItemText(r, 1, texts[r - 1]);
  grid.SetCompareFunction(&CGridCtrl::pfnCellNumericCompare);
  grid.SortItems(1, TRUE);
  EXPECT_STREQ(grid.GetItemText(1, 1).GetString(), L"-1");
  EXPECT_STREQ(grid.GetItemText(2, 1).GetString(), L"9");
  EXPECT_STREQ(grid.GetItemText(3, 1).GetString(), L"10");
  EXPECT_STREQ(grid.GetItemText(4, 1).GetString(), L"100");
}

// Rows come before columns, and the second corner follows the colon inside the brackets. A single
// cell is a range whose two corners are equal, so [2,1] also gives row2 = 2 and col2 = 1. A page
// prefix stands before the control id.
TEST(GridCtrl, AnswerSyntaxOfCellRanges) {
  std::vector<ui::AnswerStep> steps;
  std::wstring error;
  ASSERT_TRUE(ui::ParseDialogAnswer(L"3097[1,1:3,2]=a 3258[2,1]=12.5 页:3097[0,0]=b", steps, error)) << error;
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].row1, 1);
  EXPECT_EQ(steps[0].col1, 1);
  EXPECT_EQ(steps[0].row2, 3);
  EXPECT_EQ(steps[0].col2, 2);
  EXPECT_EQ(steps[1].id, 3258);
  EXPECT_EQ(steps[1].row2, 2);
  EXPECT_EQ(steps[1].col2, 1);
  EXPECT_EQ(steps[1].value, L"12.5");
  EXPECT_EQ(steps[2].page, L"页");
  EXPECT_EQ(steps[2].id, 3097);
  // In turn: no column, no closing bracket, a letter for a row, a range running backwards, no
  // value, and a negative row.
  for (const wchar_t* bad : {L"3258[2]=1", L"3258[2,1", L"3258[a,1]=1", L"3258[3,1:2,1]=1", L"3258[2,1]", L"3258[-1,0]=1"})
    EXPECT_FALSE(ui::ParseDialogAnswer(bad, steps, error)) << bad;
}

}  // namespace

}  // namespace grid_test

namespace grid_test {
namespace {

// The grid has no fixed column, so column 0 can be edited. A check cell reads an edit as its tick
// and leaves the label text alone: "1" ticks, "0" clears, and other text such as "yes" returns
// FALSE with the tick unchanged.
TEST(GridCtrl, CheckCellTicksOnOneAndClearsOnZero) {
  CGridCtrl grid(3, 1, 1, 0);
  grid.SetItemText(1, 0, L"土压力");
  ASSERT_TRUE(grid.SetCellType(1, 0, RUNTIME_CLASS(CGridCellCheck)));
  auto* check = static_cast<CGridCellCheck*>(grid.GetCell(1, 0));
  EXPECT_FALSE(check->GetCheck());
  EXPECT_TRUE(grid.EditCell(1, 0, L"1"));
  EXPECT_TRUE(check->GetCheck());
  EXPECT_STREQ(grid.GetItemText(1, 0).GetString(), L"土压力");
  EXPECT_FALSE(grid.EditCell(1, 0, L"yes"));
  EXPECT_TRUE(check->GetCheck());
  EXPECT_TRUE(grid.EditCell(1, 0, L"0"));
  EXPECT_FALSE(check->GetCheck());
}

}  // namespace
// A grid of list rows (a pile a row) opened with default rows, its Add and Delete buttons.
class CRowsDlg : public CDialog {
 public:
  CRowsDlg() : CDialog(7302) {}
  CGridCtrl m_grid;

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 1682, m_grid); }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_grid.SetColumnCount(3);
    // Starts with the heading row alone, so the first InsertRow returns 1 and the four default
    // rows become rows 1 to 4.
    m_grid.SetRowCount(1);
    m_grid.SetFixedRowCount(1);
    // Ties the buttons to the grid: the driver's listing names 1016 as the one that adds a row and
    // 1017 as the one that deletes, and its refusal text points to 1017.
    m_grid.SetRowButtons(1016, 0, 1017);
    const wchar_t* xy[4][2] = {{L"-750", L"-750"}, {L"-750", L"750"}, {L"750", L"750"}, {L"750", L"-750"}};
    for (int k = 0; k < 4; ++k) {
      const int r = m_grid.InsertRow(std::to_wstring(k + 1).c_str());
      m_grid.SetItemText(r, 1, xy[k][0]);
      m_grid.SetItemText(r, 2, xy[k][1]);
      // There is no fixed column here, so the row number is protected by its state instead.
      m_grid.SetItemState(r, 0, GVIS_READONLY);
    }
    return TRUE;
  }
  // The new row has an empty first cell and two zeros, which is how the refusal quotes it: "5 (,
  // 0, 0)".
  afx_msg void OnAdd() {
    const int r = m_grid.InsertRow(L"");
    m_grid.SetItemText(r, 1, L"0");
    m_grid.SetItemText(r, 2, L"0");
  }
  afx_msg void OnDelete() {
    // Without a selection the range is invalid and nothing is deleted. With several rows selected,
    // just the topmost goes.
    if (m_grid.GetSelectedCellRange().IsValid()) m_grid.DeleteRow(m_grid.GetSelectedCellRange().GetMinRow());
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRowsDlg, CDialog)
  ON_BN_CLICKED(1016, &CRowsDlg::OnAdd)
  ON_BN_CLICKED(1017, &CRowsDlg::OnDelete)
END_MESSAGE_MAP()

TEST_F(GridCtrlTest, OkIsRefusedWhileAListRowNoAnswerSetIsLeft) {
  // The static text gives the grid a second name: one case addresses it by that label without its
  // colon instead of by 1682.
  ui::DialogTemplate tpl;
  tpl.id = 7302;
  tpl.items = {{IDC_STATIC, ui::CtlKind::Static, L"桩坐标："}, {1682, ui::CtlKind::Grid, L"", 0},
               {1016, ui::CtlKind::Button, L"增加"},          {1017, ui::CtlKind::Button, L"删除"},
               {IDOK, ui::CtlKind::Button, L"确定", BS_DEFPUSHBUTTON}, {IDCANCEL, ui::CtlKind::Button, L"取消"}};
  ui::RegisterDialogTemplate(tpl);
  // Answers rows 1 to 3 and leaves the default row 4 untouched, which is enough to have OK
  // refused. Selecting row 4 and pressing 1017 removes it, and OK passes with 3 rows. Answering
  // row 4 but then adding a fifth brings the refusal back, since the added row is unanswered. A
  // paste over all four rows passes, and so does a bare OK that answers no row.
  const std::wstring three = L"1682[1,1]=-800 1682[1,2]=-800 1682[2,1]=800 1682[2,2]=-800 1682[3,1]=0 1682[3,2]=800 ";
  struct Case {
    std::wstring answer;
    INT_PTR result;
    int rows;           // data rows kept
    const wchar_t* said;  // a text of the refusal
  } cases[] = {
      {three + L"IDOK", IDCANCEL, 4, L"row(s) 4 (4, 750, -750) left as the dialog opened them"},
      {three + L"ENTER", IDCANCEL, 4, L"then button 1017 \"删除\""},
      {three, IDCANCEL, 4, L"row(s) 4 (4, 750, -750)"},  // the default OK, pressed for want of an answer
      {three + L"1682[4,0]=#select 1017 IDOK", IDOK, 3, nullptr},
      {three + L"1682[4,1]=1 1682[4,2]=1 1016 IDOK", IDCANCEL, 5, L"row(s) 5 (, 0, 0)"},
      {L"\"桩坐标\"[1,1]=paste:1\\t2\\n3\\t4\\n5\\t6\\n7\\t8 IDOK", IDOK, 4, nullptr},
      {L"IDOK", IDOK, 4, nullptr},  // no row answered: the rows the dialog opened with, as listed
  };
  for (const Case& c : cases) {
    // The lines of earlier cases must go, or a refusal logged by one of them could satisfy the
    // search below.
    lines.clear();
    headless::ClearAnswers();
    headless::PushAnswer(headless::Kind::Dialog, c.answer);
    const unsigned before = Failures();
    CRowsDlg dlg;
    EXPECT_EQ(dlg.DoModal(), c.result) << c.answer;
    // The heading row is taken off the count.
    EXPECT_EQ(dlg.m_grid.GetRowCount() - 1, c.rows) << c.answer;
    EXPECT_EQ(Failures() - before, c.said ? 1u : 0u) << c.answer;
    if (!c.said) continue;
    bool said = false;
    for (const std::wstring& l : lines) said = said || l.find(c.said) != std::wstring::npos;
    EXPECT_TRUE(said) << c.answer;
  }
  // The listing shows every row as the dialog opens it and how rows are added and deleted.
  CRowsDlg dlg;
  // A modeless dialog shows the grid as opened, with no answer played into it. The listing needs
  // the live window, which is destroyed by hand at the end.
  ASSERT_TRUE(dlg.Create(7302, nullptr));
  const std::wstring listed = ui::ListLiveControls(dlg.m_hWnd);
  EXPECT_NE(listed.find(L"row [4] \"4\" \"750\" \"-750\""), std::wstring::npos) << listed;
  EXPECT_NE(listed.find(L"added (at the end) by button 1016 \"增加\""), std::wstring::npos) << listed;
  EXPECT_NE(listed.find(L"deleted (the selected row) by button 1017 \"删除\""), std::wstring::npos) << listed;
  dlg.DestroyWindow();
}

}  // namespace grid_test
