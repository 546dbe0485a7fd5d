#pragma once
// The dialog driver: answers modal dialogs (and drives open panels) as a user would.
//
// A modal dialog takes the next answer of kind Dialog from the headless queue
// (winapi/Headless.h). An answer is one line of tokens separated by blanks, applied left to
// right:
//
//   ID=VALUE   set control ID (decimal) as a user would, with the control's notification:
//                edit, static       the text (EN_CHANGE, then EN_KILLFOCUS)
//                check box          0 or 1 (or 2 for three states); BN_CLICKED when it changes
//                radio button       1 makes it the checked radio of its group (BN_CLICKED), 0
//                                   clears it; any other value of either is refused
//                combo, list box    the item with that text (case-insensitive), or #N for item N
//                                   (0-based); an editable combo takes any other text as typed
//                                   (CBN_SELCHANGE or CBN_EDITCHANGE, LBN_SELCHANGE)
//                list control       #N or the text of a row's first column (LVN_ITEMCHANGED, NM_CLICK);
//                                   check:#N or check:TEXT toggles the row's check box
//                tree control       #N (depth-first order, or the places the window set with
//                                   SetTreePlaces) or an item's text: a click on its label;
//                                   check:#N or check:TEXT: a click on its check box (the tree's
//                                   own left-button handler, if any, runs as for a mouse click)
//                tab control        #N or a tab's text (TCN_SELCHANGE)
//                spin button        the position (its buddy shows it)
//   LABEL=VALUE, "LABEL"=VALUE
//              the same for the control of that label as the dialog shows it, in the interface's
//              language (ControlLabel below: a button's own caption, else the static text right
//              before the control; mnemonic '&', blanks and a closing colon dropped; letters compared
//              without case). A label that fits no control is tried once more against the labels
//              without their closing unit in parentheses ("板厚(mm)" answers as "板厚"). A label that
//              fits two or more controls at that step is ambiguous; an ambiguous or unknown label
//              fails the command and logs the window's controls with their ids and labels. Static
//              texts and group boxes label others and are not answered. A label that holds blanks,
//              an '=' or a ':' is written in double quotes.
//   ID[R,C]=TEXT a cell of a grid control (row R, column C, 0-based, fixed rows and columns
//              counted; LABEL[R,C] names the grid by its label): the cell is clicked (GVN_SELCHANGING, GVN_SELCHANGED), then edited in
//              place to TEXT (GVN_BEGINLABELEDIT, GVN_ENDLABELEDIT); a combo cell picks the entry
//              TEXT from its list (message WM_GRID_COMBOSELECT first). A fixed or read-only cell
//              refuses the value. ID[R1,C1:R2,C2]=TEXT drags the selection over the range first
//              and edits its top-left cell; TEXT #select only selects, #dblclick double-clicks
//              the cell (the click, then NM_DBLCLK). TEXT paste:ROWS pastes
//              tab-separated rows at the cell as Ctrl+V does, with \t a tab and \n a new row.
//   ID.NAME=VALUE
//              a property of the property grid ID (ui/CMFCPropertyGridCtrl.h) by its name, or a
//              sub-item by its path GROUP.SUB: its value edited in place as a user types it; the
//              property takes it (a bounded one may refuse it with its message) and the grid's
//              owner hears AFX_WM_PROPERTY_CHANGED. A group that lists its sub-items' values takes
//              them comma-separated ("3300,3300,300"). A hidden or disabled property refuses.
//              A name that holds blanks is written in double quotes: ID."NAME (UNIT)"=VALUE.
//   BUTTON     press a button: IDOK, IDCANCEL, IDYES, IDNO, IDABORT, IDRETRY, IDIGNORE, IDCLOSE
//              (or ok, cancel, yes ...), a control id in decimal, or a button's caption ("确定")
//   ENTER, ESC a key: offered to PreTranslateMessage of the focused control and its parents;
//              when none takes it, Enter presses the default button and Esc sends IDCANCEL
//   PAGE:ID=VALUE, PAGE:BUTTON
//              the same on the page whose caption is PAGE (a property page, or a page shown in
//              the window): its tab is selected first when the window has a tab of that text
//   F1, F1:ID  context help on the focused control (F1:ID: on control ID, also of a page): the
//              cursor is put on it and WM_HELP goes to the dialog that holds it (ui/HelpInfo.h)
//
// A control id that the window itself does not hold is looked up among the controls of the pages
// shown inside it (visible child windows, depth first), so a dialog's child pages are answered
// by the ids of their controls.
//
// VALUE may be written in double quotes to hold blanks ("a b"); inside quotes \" and \\ stand
// for " and \. Example: 1001=abc 1002=1 IDOK. A disabled control refuses its value or press (the
// line is logged). Every refusal (a control, property, page, label or cell the window lacks, a
// disabled one, a value it does not take) fails the command and ends it: the rest of the answer
// is not applied, a modal dialog ends cancelled, a modeless window gets back the values it had
// before the answer, and the command's answers still waiting are dropped (headless::WithdrawAnswers),
// so a dialog that opens after it ends cancelled. OK on a grid of list rows (CGridCtrl::SetRowButtons)
// of which an answer set some rows is refused while a row is left that no answer set.
// When the answer leaves the dialog open, the next answer is taken; with no
// answer left the default button is pressed (IDOK unless the template names another), then
// IDCANCEL; a dialog that refuses both ends with IDCANCEL. Each modal run logs one line
// "[dialog] caption #template | answer -> RESULT" through headless::Log; an unanswered dialog (and
// an answer naming no control of it) adds the line "[controls] caption #template: ID kind "label", ...".
// An edit that holds a number (its data exchange is of a number, or MarkNumberField) takes an
// answer that is not a whole number as typed, but the answer fails the command.
#include "ui/CDialog.h"

class CMFCPropertyGridCtrl;

#include <string>
#include <vector>

namespace ui {

/// A label as an answer compares it: no mnemonic '&', no blanks around it, no closing colon.
std::wstring LabelText(const std::wstring& text);

/// One step of an answer.
struct AnswerStep {
  bool press = false;  // true: press button id (or key, below); false: set control id to value
  int id = 0;          // control id; VK_RETURN or VK_ESCAPE for a key
  std::wstring value;
  bool key = false;
  std::wstring page;  // caption of the page that holds the control ("" the window itself)
  int row1 = -1, col1 = -1, row2 = -1, col2 = -1;  // a grid cell range ID[R1,C1:R2,C2] (-1 none)
  std::wstring property;  // the property of a property grid ID.NAME ("" none)
  std::wstring label;     // the control given by its label (LABEL=VALUE, a button by its caption); id 0
};

/// Splits an answer into steps; false (and a message) on a syntax error.
bool ParseDialogAnswer(const std::wstring& answer, std::vector<AnswerStep>& steps, std::wstring& error);
/// Sets one control of an open window as a user would; false when the control refuses the value.
bool SetControlValue(CWnd* pWnd, int id, const std::wstring& value);
/// Sets a cell range of a grid control as a user would (the ID[R1,C1:R2,C2]=TEXT form).
bool SetGridCellValue(CWnd* pWnd, const AnswerStep& step);
/// Sets a property of a property grid as a user would (the ID.NAME=VALUE form); false when the
/// property refuses the value.
bool SetPropertyValue(CWnd* pWnd, const AnswerStep& step);
/// Presses a button of an open window; false when the control is disabled or hidden.
bool PressButton(CWnd* pWnd, int id);
/// A key pressed in an open window (VK_RETURN or VK_ESCAPE), as the message loop handles it.
void PressKey(CWnd* pWnd, UINT vk);
/// F1 on control id of an open window (0: the focused control, else the window).
void PressHelpKey(CWnd* pWnd, int id);
/// The page of that caption inside an open window, its tab selected first as a user would; null
/// when the window shows no such page.
CWnd* SelectPageForAnswer(CWnd* pWnd, const std::wstring& caption);
/// Applies a whole answer to an open window (a modal dialog or a modeless panel).
bool ApplyDialogAnswer(CWnd* pWnd, const std::wstring& answer);
/// A modeless window just created (a placement or parameter panel) takes the next dialog answer
/// of the running command and applies it as ApplyDialogAnswer does; no default button is pressed
/// after it. The answer "-", or none waiting, leaves the values the window was created with.
/// Logs "[dialog] caption #template (modeless) | answer" ("(kept)" for "-" or none).
void AnswerModelessWindow(CWnd* pWnd);
/// Runs an open modal dialog to its end (called by CDialog::DoModal).
void RunDialogDriver(CDialog* pDlg);

/// A control's label as its dialog shows it: a button's own caption, else the text of the static
/// right before it in tab order; without a mnemonic '&', blanks around it and a closing colon
/// (":" or "："). "" when it has none.
std::wstring ControlLabel(HWND control);
/// The kind of a control as the lists name it: "edit", "button", "check", "radio", "group",
/// "static", "combo", "list", "grid" ...
const wchar_t* ControlKindName(CtlKind kind, DWORD style);
/// The label of item index of a template, by the same rule (a static text: its own text).
std::wstring TemplateItemLabel(const DialogTemplate& tpl, std::size_t index);
/// The largest magnitude a number field takes where its window declares no range of its own: beyond
/// any length, load or stiffness of a foundation, and far below the overflow of a product of two.
constexpr double kMaxFieldMagnitude = 1e15;
/// Whether the text, blanks around it allowed, is one number as a whole (an integer when asked):
/// finite, within kMaxFieldMagnitude, an integer within the range of an int.
bool IsWholeNumber(const std::wstring& text, bool integer);
/// A refused answer: logged as "[dialog] FIELD refused "TEXT": REASON (script line N)" (no reason when
/// a message box gives it) and counted as a failure of the running command, which goes no further.
void RefuseAnswer(const std::wstring& field, const std::wstring& reason, const std::wstring& text);
/// Number of refused answers since the process started. A dialog answer during which it grows is
/// not applied further, and its modal dialog ends cancelled.
unsigned RefusedAnswers();
/// Marks control id of the window as a number field (the data exchange of a number marks its
/// edit itself): a scripted answer that is not a whole number fails the command.
void MarkNumberField(CWnd* pWnd, int id, bool integer);
/// What an opened window fills in, one line per item, for a listing: each property grid with every
/// property by its answer path (GROUP.SUB), its current value, the unit its name holds, its range
/// and options, "(hidden)" or "(disabled)"; each grid with its column headers and row captions; each
/// tree with its items (the pages of a parameter tree); each list box, combo box and list control
/// with its items or columns. Controls of shown pages included. A tree of a window that shows pages
/// names the page template of each leaf (found by clicking it, the selection put back after); with
/// pages given, each such page is added with its leaf's text.
struct TreePage {
  UINT page = 0;
  std::wstring name;
};
std::wstring ListLiveControls(HWND window, std::vector<TreePage>* pages = nullptr);
/// The properties of a property grid as ListLiveControls lists them (one per line, indented).
std::wstring ListProperties(CMFCPropertyGridCtrl& grid);

/// The places ID=#N of a tree answers, as a listing of every page numbers them, whichever pages the
/// window shows (by default the tree's items in depth-first order). A place without an item is one
/// the window leaves out: #N or its text is refused with the place's text and its note.
void SetTreePlaces(CWnd* tree, std::vector<TreePlace> places);

/// The language of the driver's and the data exchange's messages (the host sets it with --lang).
void SetDriverEnglish(bool english);
bool DriverEnglish();

}  // namespace ui
