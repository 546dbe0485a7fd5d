// The dialogs' shared controls: range checks, the bounded property, grid column widths, the
// warning label, the colour list, the water-level guide and the burial-depth explanation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dlg/CChsFile.h"
#include "dlg/CDlgWaterDescription.h"
#include "dlg/CMFCPropertyGridProperty_Vmr.h"
#include "dlgbase/CheckInputRange.h"
#include "dlg/LoadPageControls.h"
#include "dlg/V_DlgHelp_JCMS.h"
#include "hostapi/VezaHost.h"
#include "ui/CDC.h"
#include "ui/CDialog.h"
#include "ui/CMFCPropertyGridCtrl.h"
#include "winapi/Headless.h"
#include "winapi/WinUser.h"
#include "platform/winapi/TempDir.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace dialog_controls_test {

// The host template carries the id 39301 and is registered again in each SetUp. The edit sits in
// that template, while the grid and property grid ids go to child windows that the tests create on
// the host themselves.
constexpr UINT kHostId = 39301;
constexpr int kEdit = 3001, kGrid = 3002, kProps = 3003;

// Each test starts with a live host dialog and an empty log. The controls under test are made as
// children of that host or use it as the message box parent, and their effects are read back from
// the lines the headless layer logs.
class DialogControls : public ::testing::Test {
 protected:
  // The template has to be registered before Create, which finds it by id. Answers left queued are
  // dropped first, so a modal dialog here cannot pick up one meant for another test.
  void SetUp() override {
    headless::ClearAnswers();
    // The sink holds this fixture's address and appends to its log. TearDown puts an empty sink in
    // its place; without that, a line logged after the fixture is gone would write into a
    // destroyed vector.
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    ui::DialogTemplate t;
    t.id = kHostId;
    t.caption = L"参数";
    t.items = {{kEdit, ui::CtlKind::Edit, L"", 0}, {IDOK, ui::CtlKind::Button, L"确定", BS_DEFPUSHBUTTON}};
    ui::RegisterDialogTemplate(t);
    ASSERT_TRUE(host.Create(kHostId, nullptr));
  }
  void TearDown() override {
    host.DestroyWindow();
    // Some tests switch the language and do not switch it back themselves. The reset here also
    // runs after a failed assertion has left a test early, so the next test starts with the
    // Chinese texts.
    VezaSetLanguageCode(0);
    headless::SetLogSink({});
  }
  // The message boxes shown since the last call.
  std::vector<std::wstring> Boxes() {
    // A line counts when it starts with the tag, as rfind from position 0 can match only there.
    // The whole log is emptied afterwards, so lines of other kinds have to be read before this
    // call.
    std::vector<std::wstring> boxes;
    for (const auto& l : log)
      if (l.rfind(L"[msgbox]", 0) == 0) boxes.push_back(l);
    log.clear();
    return boxes;
  }
  CDialog host;
  std::vector<std::wstring> log;
};

// The tolerance widens both ends: with 0.001 the accepted range is about 1.999 to 200.001, so
// 200.0005 and 1.9995 pass while 200.002 and 1.998 do not. The kind selects the wording: 5 prints
// the bounds with two decimals, 2 and 3 print them whole, and 8 still shows a box but with no
// text. A null text in a row means that no box may appear.
TEST_F(DialogControls, RangeCheckWithItsToleranceAndMessages) {
  struct Case {
    double value;
    int kind;
    int ok;
    const wchar_t* text;  // part of the box ("" an empty text)
  };
  const Case cases[] = {
      {200.0005, 5, 1, nullptr},
      {200.002, 5, 0, L"数据检查 | 请输入一个在 2.00 和 200.00 之间的数字。 |"},
      {1.9995, 5, 1, nullptr},
      {1.998, 5, 0, L"请输入一个在 2.00 和 200.00 之间的数字。"},
      {201.0, 3, 0, L"请输入一个在 2 和 200 之间的数字。"},
      {1.0, 2, 0, L"请输入一个在 2 和 200 之间的数字。"},
      {300.0, 8, 0, L"数据检查 |  |"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckInputRange(&host, c.value, 2.0, 200.0, c.kind, 0.001), c.ok) << c.value;
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), c.text ? 1u : 0u) << c.value;
    if (c.text) EXPECT_NE(boxes[0].find(c.text), std::wstring::npos) << boxes[0];
  }
}

// A disabled field passes whatever it holds, be it "abc" or 999. With kind 2 the text 200.9 passes
// although it lies above 200.001, so the fraction does not count there; 201.9 under kind 3 is too
// large with or without its fraction.
TEST_F(DialogControls, FieldRangeCheckReadsTheTextUnlessDisabled) {
  CWnd* edit = host.GetDlgItem(kEdit);
  struct Case {
    const wchar_t* text;
    BOOL enabled;
    int kind, ok;
  };
  const Case cases[] = {{L"150", TRUE, 5, 1}, {L"200.002", TRUE, 5, 0}, {L"abc", FALSE, 5, 1},
                        {L"999", FALSE, 3, 1},  {L"201.9", TRUE, 3, 0},  {L"200.9", TRUE, 2, 1}};
  for (const Case& c : cases) {
    edit->SetWindowText(c.text);
    edit->EnableWindow(c.enabled);
    // Focus moves to the button before each check. Otherwise a field refused in the row before
    // would still hold it, and an accepted value would look as if it had taken the focus.
    host.GetDlgItem(IDOK)->SetFocus();
    EXPECT_EQ(CheckDlgItemRange(&host, kEdit, 2.0, 200.0, c.kind, 0.001), c.ok) << c.text;
    EXPECT_EQ(Boxes().size(), c.ok ? 0u : 1u) << c.text;
    EXPECT_EQ(CWnd::GetFocus() == edit, c.ok == 0) << c.text;  // a refused field takes the focus
  }
}

// A refused entry leaves the earlier value in place, and both bounds belong to the range, as 10000
// shows. The rows share one property and run in order: the first three expect 500 because only the
// last one changes it.
TEST_F(DialogControls, BoundedIntegerPropertyRefusesOutsideItsRange) {
  CMFCPropertyGridCtrl grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &host, kProps));
  auto* step = new CMFCPropertyGridProperty_Vmr(L"下阶高(mm)", 500L, 100L, 10000L, L"");
  grid.AddProperty(step);
  struct Case {
    const wchar_t* typed;
    BOOL taken;
    long value;
    const wchar_t* box;
  };
  const Case cases[] = {{L"50", FALSE, 500, L"输入值必须在100与10000之间"},
                        {L"500", TRUE, 500, nullptr},
                        {L"10001", FALSE, 500, L"输入值必须在100与10000之间"},
                        {L"10000", TRUE, 10000, nullptr}};
  for (const Case& c : cases) {
    EXPECT_EQ(grid.EditPropertyValue(step, c.typed), c.taken) << c.typed;
    EXPECT_EQ(step->GetValue().lVal, c.value) << c.typed;
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), c.box ? 1u : 0u) << c.typed;
    if (c.box) EXPECT_NE(boxes[0].find(c.box), std::wstring::npos) << boxes[0];
  }
  // Double arguments give a property with real bounds, and its message prints them with two
  // decimals, 0.50 and 2.00, where the long property prints 100 and 10000 whole.
  auto* real = new CMFCPropertyGridProperty_Vmr(L"宽", 1.5, 0.5, 2.0, L"");
  grid.AddProperty(real);
  EXPECT_FALSE(grid.EditPropertyValue(real, L"2.5"));
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find(L"输入值必须在0.50与2.00之间"), std::wstring::npos) << boxes[0];
}

// Under English the range checks speak English alone, and a refusal of a typed field names the text as
// typed (not the number it read as).
TEST_F(DialogControls, RangeMessagesInEnglishNameTheTypedText) {
  VezaSetLanguageCode(1);
  CMFCPropertyGridCtrl grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &host, kProps));
  auto* step = new CMFCPropertyGridProperty_Vmr(L"Lower step height(mm)", 500L, 100L, 10000L, L"");
  auto* real = new CMFCPropertyGridProperty_Vmr(L"Width", 1.5, 0.5, 2.0, L"");
  grid.AddProperty(step);
  grid.AddProperty(real);
  // The checks take different arguments, so each is wrapped in a call that returns true when the
  // value is accepted. Every row here is a refusal. In the typed check the number passed is 0.0
  // and the text "abc", and the log line has to quote the text.
  const struct {
    std::function<bool()> check;
    const wchar_t* box;
    const wchar_t* refusal;  // part of the refusal line, or none
  } cases[] = {
      {[&] { return CheckInputRange(&host, 201.0, 2.0, 200.0, 5, 0.001) != 0; },
       L"Data check | Enter a number between 2.00 and 200.00. |", nullptr},
      {[&] { return CheckInputRange(&host, 1.0, 2.0, 200.0, 3, 0.001) != 0; }, L"Enter a number between 2 and 200.",
       nullptr},
      {[&] { return CheckTypedRange(&host, L"grid 3045 \"fak\"", L"abc", 0.0, 10.0, 10000.0, 5, 0.001) != 0; },
       L"Data check | Enter a number between 10.00 and 10000.00. |", L"grid 3045 \"fak\" refused \"abc\""},
      {[&] { return grid.EditPropertyValue(step, L"50") != FALSE; }, L"The value must be between 100 and 10000",
       nullptr},
      {[&] { return grid.EditPropertyValue(real, L"2.5") != FALSE; }, L"The value must be between 0.50 and 2.00",
       nullptr},
  };
  for (const auto& c : cases) {
    // The log is cleared for each row and the refusal lines are gathered before Boxes(), which
    // would throw them away.
    log.clear();
    EXPECT_FALSE(c.check()) << c.box;
    std::wstring refusal;
    for (const auto& l : log)
      if (l.rfind(L"[dialog]", 0) == 0) refusal += l;
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u) << c.box;
    EXPECT_NE(boxes[0].find(c.box), std::wstring::npos) << boxes[0];
    // The range runs from the CJK punctuation through the unified ideographs, so one Chinese
    // character left in an English box fails the test.
    for (wchar_t ch : boxes[0]) EXPECT_FALSE(ch >= 0x3000 && ch <= 0x9fff) << boxes[0];
    if (c.refusal) EXPECT_NE(refusal.find(c.refusal), std::wstring::npos) << refusal;
  }
}

// Widths in proportion to the header lengths over client width ÷ factor: 2, 4 and 2 characters
// in 400 pixels give 100, 200, 100; factor 0.4 gives 250, 500, 250.
TEST_F(DialogControls, ColumnWidthsFollowTheHeaderLengths) {
  zorGridCtrl grid;
  // The grid has no window yet and so no client width to share out; the call has to return without
  // harm.
  FitColumnWidths(grid, 1.0);  // no window: nothing
  ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 300), &host, kGrid));
  grid.SetRowCount(2);
  grid.SetColumnCount(3);
  grid.SetFixedRowCount(1);
  grid.SetItemText(0, 0, L"序号");
  grid.SetItemText(0, 1, L"组合名称");
  grid.SetItemText(0, 2, L"恒载");
  CRect client;
  grid.GetClientRect(&client);
  // The expected widths hold only for a client area of exactly 400 pixels, so this is settled
  // before they are compared.
  ASSERT_EQ(client.Width(), 400);
  struct Case {
    double factor;
    std::vector<int> widths;
  };
  // The headers have 8 characters in all. Factor 1.0 gives 400 / 8 = 50 pixels a character; factor
  // 0.4 gives 400 / 0.4 = 1000 pixels, or 125 a character, so the columns together become wider
  // than the client area.
  for (const Case& c : {Case{1.0, {100, 200, 100}}, Case{0.4, {250, 500, 250}}}) {
    FitColumnWidths(grid, c.factor);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(grid.GetColumnWidth(i), c.widths[static_cast<std::size_t>(i)]) << c.factor;
  }
  // Both directions are checked on the same cell (1, 2), so the second call has to clear the flag
  // the first one set.
  SetCellsReadOnly(grid, true);
  EXPECT_TRUE(grid.GetItemState(1, 2) & GVIS_READONLY);
  EXPECT_FALSE(grid.GetItemState(0, 2) & GVIS_READONLY);  // fixed row untouched
  SetCellsReadOnly(grid, false);
  EXPECT_FALSE(grid.GetItemState(1, 2) & GVIS_READONLY);
}

// A row goes when its column-1 cell is selected; rows are deleted from the last, so every selected
// row goes and none of the others; the fixed row stays.
TEST_F(DialogControls, SelectedRowsAreDeletedFromTheLast) {
  struct Case {
    int minRow, minCol, maxRow, maxCol;
    const wchar_t* left;  // first-column texts of the rows left
  };
  // Rows 2 to 5 with column 1 in the selection leave 0, 1 and 6. The same rows selected in column
  // 0 alone lose nothing. A selection over rows 0 and 1 removes only row 1, because row 0 is
  // fixed.
  const Case cases[] = {{2, 0, 5, 1, L"016"}, {2, 0, 5, 0, L"0123456"}, {0, 1, 1, 1, L"023456"}, {6, 1, 6, 1, L"012345"}};
  for (const Case& c : cases) {
    zorGridCtrl grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 300), &host, kGrid));
    grid.SetRowCount(7);
    grid.SetColumnCount(2);
    grid.SetFixedRowCount(1);
    // Each row carries its original number as text, so the joined texts tell which rows survived
    // even after the indexes have moved up.
    for (int r = 0; r < 7; ++r) grid.SetItemText(r, 0, std::to_wstring(r).c_str());
    grid.SetSelectedRange(c.minRow, c.minCol, c.maxRow, c.maxCol);
    grid.DeleteSelectedRows();
    std::wstring left;
    for (int r = 0; r < grid.GetRowCount(); ++r) left += grid.GetItemText(r, 0).GetString();
    EXPECT_EQ(left, c.left) << c.minRow << "-" << c.maxRow;
    // Each case builds a new grid under the same control id, so the window goes before the next
    // one is created.
    grid.DestroyWindow();
  }
}

TEST_F(DialogControls, WarningLabelPaintsOnlyOnceItsColoursAreSet) {
  V_StaticWarring label;
  EXPECT_EQ(label.m_text, RGB(255, 0, 0));
  CDC dc;
  // Before SetColors there is no brush, and the null result leaves the painting to the default
  // handling, although the text colour is already red.
  EXPECT_EQ(label.CtlColor(&dc, CTLCOLOR_STATIC), nullptr);
  label.SetColors(GetSysColor(COLOR_BTNFACE), RGB(255, 0, 0));
  const HBRUSH brush = label.CtlColor(&dc, CTLCOLOR_STATIC);
  ASSERT_NE(brush, nullptr);
  // The handle returned is the label's own brush, so a caller must not delete it.
  EXPECT_EQ(brush, static_cast<HBRUSH>(label.m_brush));
  EXPECT_EQ(dc.GetTextColor(), RGB(255, 0, 0));
  // SetBkMode returns the mode it replaces, so this call reads back the transparent mode that
  // CtlColor left in the device context.
  EXPECT_EQ(dc.SetBkMode(OPAQUE), TRANSPARENT);
}

// Colour, value and text come from a record beside the list item, not from the list string. Item 2
// was added as a plain string, so its text reads empty and it answers just like index 5, which
// does not exist.
TEST_F(DialogControls, ColourListKeepsARecordPerItem) {
  CListBoxColorPickerST list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &host, 3004));
  ASSERT_EQ(list.AddItem(L"加厚区", RGB(255, 0, 0)), 0);
  ASSERT_EQ(list.AddItem(L"电梯井", RGB(0, 0, 255)), 1);
  ASSERT_EQ(list.AddString(L"无记录"), 2);  // a plain string: no record yet
  const COLORREF none = static_cast<COLORREF>(-1);
  struct Case {
    int index;
    COLORREF color;
    DWORD_PTR value;
    const wchar_t* text;
  };
  const Case before[] = {{0, RGB(255, 0, 0), 0, L"加厚区"}, {1, RGB(0, 0, 255), 0, L"电梯井"},
                         {2, none, static_cast<DWORD_PTR>(-1), L""}, {5, none, static_cast<DWORD_PTR>(-1), L""}};
  for (const Case& c : before) {
    CString text;
    list.GetItemText(c.index, text);
    EXPECT_EQ(list.GetItemColor(c.index), c.color) << c.index;
    EXPECT_EQ(list.GetItemValue(c.index), c.value) << c.index;
    EXPECT_EQ(std::wstring(text.GetString()), c.text) << c.index;
  }
  EXPECT_EQ(list.SetItemValue(1, 42), 0);
  EXPECT_EQ(list.SetItemValue(2, 7), 0);  // an empty record made: colour 0
  // A missing record can be made on demand, as for item 2 above, but only for an item that is in
  // the list.
  EXPECT_EQ(list.SetItemValue(5, 7), LB_ERR);
  EXPECT_EQ(list.GetItemValue(1), 42u);
  EXPECT_EQ(list.GetItemValue(2), 7u);
  EXPECT_EQ(list.GetItemColor(2), 0u);
  list.ResetItems();
  EXPECT_EQ(list.GetCount(), 0);
  // The records go together with the items, so index 0 no longer gives the red it had.
  EXPECT_EQ(list.GetItemColor(0), none);
}

// An item 200 × 20 at the top: the row filled, the swatch (2, 2)-(50, 18) in the item's colour framed
// in black, the text at 200 / 4 + 2 = 52; selected: highlight behind the inverted text colour;
// disabled: grey text and swatch.
TEST_F(DialogControls, ColourListDrawsItsSwatchAndText) {
  CListBoxColorPickerST list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &host, 3005));
  ASSERT_EQ(list.AddItem(L"加厚区", RGB(255, 0, 0)), 0);
  struct Case {
    UINT state;
    COLORREF back, text, swatch;
  };
  const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT), grey = GetSysColor(17);
  // The complement of a colour also sets its top byte, and the mask clears it again: black text,
  // 0x000000, becomes 0xFFFFFFFF and then 0xFFFFFF.
  const Case cases[] = {{0, GetSysColor(COLOR_WINDOW), ink, RGB(255, 0, 0)},
                        {ODS_SELECTED, GetSysColor(COLOR_HIGHLIGHT), ~ink & 0xFFFFFF, RGB(255, 0, 0)},
                        {0x0004, GetSysColor(COLOR_WINDOW), grey, grey}};
  for (const Case& c : cases) {
    DRAWITEMSTRUCT item;
    item.itemID = 0;
    item.itemState = c.state;
    item.rcItem = CRect(0, 0, 200, 20);
    // A new device context for each state keeps the record to the primitives of one DrawItem call;
    // the count and the indexes below depend on that and on the drawing order: background, text,
    // swatch, frame.
    CDC dc;
    list.DrawItem(dc, item);
    const auto& p = dc.Record().primitives;
    ASSERT_EQ(p.size(), 4u) << c.state;
    EXPECT_EQ(p[0].kind, ui::DcPrimitive::FillRect);
    EXPECT_EQ(p[0].brushColor, c.back) << c.state;
    EXPECT_EQ(p[1].kind, ui::DcPrimitive::Text);
    EXPECT_EQ(p[1].text, L"加厚区");
    EXPECT_EQ(CPoint(52, 2), p[1].points[0]);
    EXPECT_EQ(p[1].textColor, c.text) << c.state;
    EXPECT_EQ(p[1].bkMode, TRANSPARENT);
    ASSERT_EQ(p[2].points.size(), 2u);
    EXPECT_EQ(CPoint(2, 2), p[2].points[0]);
    // The right edge is a quarter of the item width, 200 / 4 = 50, and the bottom is the item
    // height less the margin of 2, so 20 - 2 = 18.
    EXPECT_EQ(CPoint(50, 18), p[2].points[1]);
    EXPECT_EQ(p[2].brushColor, c.swatch) << c.state;
    EXPECT_EQ(p[3].kind, ui::DcPrimitive::FrameRect);
    EXPECT_EQ(p[3].penColor, RGB(0, 0, 0));
  }
  // An item without a record: only its row.
  list.AddString(L"无记录");
  DRAWITEMSTRUCT bare;
  bare.itemID = 1;
  bare.rcItem = CRect(0, 20, 200, 40);
  CDC dc;
  list.DrawItem(dc, bare);
  EXPECT_EQ(dc.Record().primitives.size(), 1u);
}

TEST_F(DialogControls, WaterLevelGuideShowsItsLinesAndCloses) {
  struct Case {
    int language;
    const wchar_t *caption, *first, *last;
  };
  const Case cases[] = {{0, L"说明", L"1、布置一块临时防水板；", L"抗压桩数量计算用低水位；抗拔桩数量计算用高水位。"},
                        {1, L"Guide", L"1 Build a waterproof;",
                         L"5 Push pile Cal using Lowest Water;\nPull pile Cal using Highest Water;"}};
  for (const Case& c : cases) {
    VezaSetLanguageCode(c.language);
    CDlgWaterDescription guide;
    ASSERT_TRUE(guide.Create(CDlgWaterDescription::kTemplate, nullptr));
    CString text;
    guide.GetWindowText(text);
    EXPECT_EQ(std::wstring(text.GetString()), c.caption);
    // The guide holds one control per line; 1000 is the first and 1004 the last.
    guide.GetDlgItem(1000)->GetWindowText(text);
    EXPECT_EQ(std::wstring(text.GetString()), c.first);
    guide.GetDlgItem(1004)->GetWindowText(text);
    EXPECT_EQ(std::wstring(text.GetString()), c.last);
    guide.DestroyWindow();
    CDlgWaterDescription modal;
    // No answer is queued for this run, so the guide has to end with IDOK by itself.
    EXPECT_EQ(modal.DoModal(), IDOK);
  }
  // The burial-depth explanation: its last line keeps its trailing blank; "确定" closes it. Under
  // --lang en the text and the button are English.
  const Case depthCases[] = {{0, L"确定", L"d——基础埋置深度(m)一般", L"\n应从室内地面标高算起。 "},
                             {1, L"OK", L"d - embedment ", L"indoor floor level."}};
  for (const Case& c : depthCases) {
    VezaSetLanguageCode(c.language);
    V_DlgHelp_JCMS depth;
    ASSERT_TRUE(depth.Create(V_DlgHelp_JCMS::kTemplate, nullptr));
    CString text;
    depth.GetDlgItem(V_DlgHelp_JCMS::kText)->GetWindowText(text);
    const std::wstring first = c.first, last = c.last;
    EXPECT_EQ(std::wstring(text.GetString()).substr(0, first.size()), first);
    EXPECT_EQ(std::wstring(text.GetString()).substr(text.GetLength() - last.size()), last);
    depth.GetDlgItem(IDOK)->GetWindowText(text);
    EXPECT_EQ(std::wstring(text.GetString()), c.caption);
    depth.DestroyWindow();
    V_DlgHelp_JCMS modal;
    // Unlike the guide above, this dialog is given its answer, which has to be queued before
    // DoModal starts.
    headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
    EXPECT_EQ(modal.DoModal(), IDOK);
  }
}

TEST_F(DialogControls, TextReportIsUtf8WithOneCrLfPerLineEnd) {
  TempDir dir;
  // The file has two spellings: the native path for reading it back here and the Windows path that
  // CChsFile opens.
  const std::filesystem::path path = std::filesystem::path(dir.native()) / "verify.txt";
  // Binary mode keeps each carriage return visible; the file is read afresh on every call.
  const auto bytes = [&] {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  {
    CChsFile file;
    ASSERT_TRUE(file.Open(dir.win(L"verify.txt").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    file.WriteString(L"桩心距较验\r\n");
    file.WriteString(L"a\tb\n");
    EXPECT_FALSE(std::filesystem::exists(path));  // put in place only when whole
    EXPECT_TRUE(file.CloseAndShow());
  }
  // The five characters take three bytes each, with no byte order mark before them. The line that
  // already ended in CR LF is not doubled, the bare LF gains its CR, and the tab passes unchanged.
  EXPECT_EQ(bytes(), "\xE6\xA1\xA9\xE5\xBF\x83\xE8\xB7\x9D\xE8\xBE\x83\xE9\xAA\x8C\r\na\tb\r\n");
  EXPECT_EQ(log.back(), L"[shell] open notepad.exe " + dir.win(L"verify.txt") + L" -- not started on this platform");
  // An abandoned report leaves the last one; a report closed by its destructor is kept.
  {
    CChsFile file;
    ASSERT_TRUE(file.Open(dir.win(L"verify.txt").c_str(), CFile::modeCreate | CFile::modeWrite));
    file.WriteString(L"x");
    // Abort drops the text written so far. The first three bytes checked below are still those of
    // the earlier report, not the "x".
    file.Abort();
  }
  EXPECT_EQ(bytes().substr(0, 3), "\xE6\xA1\xA9");
  {
    // The inner block ends the file's life before the bytes are read. The destructor alone puts
    // the report in place, and it replaces the earlier one entirely instead of adding to it.
    CChsFile file;
    ASSERT_TRUE(file.Open(dir.win(L"verify.txt").c_str(), CFile::modeCreate | CFile::modeWrite));
    file.WriteString(L"y\r\n");
  }
  EXPECT_EQ(bytes(), "y\r\n");
  // A folder in its place: one message, FALSE.
  std::filesystem::create_directory(path.parent_path() / "sub");
  CChsFile bad;
  EXPECT_FALSE(bad.Open(dir.win(L"sub").c_str(), CFile::modeCreate | CFile::modeWrite));
}

}  // namespace dialog_controls_test
