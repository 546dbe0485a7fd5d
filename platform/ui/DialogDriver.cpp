/*
 * Answers dialogs from script text in place of a user: an answer is parsed into steps, and a step
 * is resolved to a control and carried out with the state changes and notifications that a user's
 * action would cause. RunDialogDriver feeds answers to a modal dialog until it ends, while
 * AnswerModelessWindow takes at most one. Refusals go into one shared counter, and callers compare
 * its value before and after an answer to learn whether something was turned down. A notification
 * may destroy the window, so code that goes on afterwards keeps the handle and looks the state up
 * again. The listing functions near the end print controls in the form in which an answer names
 * them.
 */
#include "ui/DialogDriver.h"

#include "ui/CDialog.h"
#include "ui/CGridCtrl.h"
#include "ui/CMFCPropertyGridCtrl.h"
#include "ui/Controls.h"
#include "ui/HelpInfo.h"
#include "ui/OtherLanguage.h"
#include "ui/WndState.h"
#include "winapi/Headless.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cwctype>

using ui::CtlKind;
using ui::WndState;

namespace ui {
namespace {

// "#3" gives 3, while "#", "#-1" and "#2x" fail and leave n untouched, so callers preset n to -1
// and go on to compare the value as text. There is no upper bound here: a caller has to check n
// against its own list.
bool ParseIndex(const std::wstring& v, int& n) {
  if (v.size() < 2 || v[0] != L'#') return false;
  wchar_t* end = nullptr;
  long k = std::wcstol(v.c_str() + 1, &end, 10);
  if (*end != 0 || k < 0) return false;
  n = static_cast<int>(k);
  return true;
}

// Ignores case. The lengths are compared first, so the loop may index b with a's positions.
bool SameText(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  return true;
}

void Log(const std::wstring& line) { headless::Log(line); }

std::wstring TrimmedText(const std::wstring& t) {
  std::size_t a = 0, b = t.size();
  while (a < b && std::iswspace(t[a])) ++a;
  while (b > a && std::iswspace(t[b - 1])) --b;
  return t.substr(a, b - a);
}

void MarkRowAnswered(CGridCtrl& grid, int row) {
  // Fixed rows are headers and are not marked. RefuseRowsLeft reads the marks later, when OK is
  // pressed.
  if (row >= grid.GetFixedRowCount()) grid.SetRowAnswered(row);
}

bool g_english = false;
// Only ever grows, so a caller keeps a copy from before an answer and tests for a difference;
// resetting it during an answer would hide a refusal.
unsigned g_refusals = 0;  // answers refused (RefuseAnswer)
std::vector<HWND> g_clearedRadios;  // radio buttons the answer being applied set to 0

// A refused answer: the command fails and goes no further, the answers after it are dropped.
void CountRefusal() {
  ++g_refusals;
  headless::RefuseAnswer(L"dialog");
}

const wchar_t* KindName(const WndState& s) { return ControlKindName(s.kind, s.style); }

}  // namespace

// A label as the answer compares it: no mnemonic '&', no blanks around it, no closing colon.
std::wstring LabelText(const std::wstring& text) {
  std::wstring t;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A single '&' before another character is dropped, so "&Open" becomes "Open". Of a doubled
    // "&&" the second one is stepped to and kept, so "A&&B" becomes "A&B".
    if (text[i] == L'&' && i + 1 < text.size() && text[i + 1] != L'&') continue;
    if (text[i] == L'&') ++i;
    t += text[i] == L'\n' || text[i] == L'\r' || text[i] == L'\t' ? L' ' : text[i];
  }
  // Blanks and colons are stripped in turns, because blanks may stand on both sides of a colon:
  // "Name : " loses the blank, then the colon, then the blank before it. A full-width colon counts
  // as well.
  for (;;) {
    while (!t.empty() && std::iswspace(t.back())) t.pop_back();
    if (!t.empty() && (t.back() == L':' || t.back() == L'\uFF1A')) {
      t.pop_back();
      continue;
    }
    break;
  }
  std::size_t a = 0;
  while (a < t.size() && std::iswspace(t[a])) ++a;
  return t.substr(a);
}

namespace {

// The label without a closing unit in parentheses: "板厚(mm)" -> "板厚".
std::wstring WithoutUnit(const std::wstring& label) {
  // An empty result means the label has no such shorter form, and ControlByLabelIn skips it. Only
  // the last pair of parentheses goes, so "A(b)(mm)" becomes "A(b)"; a label that is nothing but a
  // parenthesis yields empty too.
  if (label.empty() || (label.back() != L')' && label.back() != L'\uFF09')) return std::wstring();
  const std::size_t open = label.find_last_of(L"(\uFF08");
  if (open == std::wstring::npos || open == 0) return std::wstring();
  std::wstring t = label.substr(0, open);
  while (!t.empty() && std::iswspace(t.back())) t.pop_back();
  return t;
}

// The answerable controls of a window, in child order, with those of its shown pages (depth first).
void CollectControls(HWND parent, std::vector<WndState*>& out) {
  // The collected pointers are to live window state, so they hold only until something destroys
  // one of the controls; callers use them at once and hand on ids instead.
  WndState* p = Lookup(parent);
  if (!p) return;
  for (HWND c : p->children) {
    WndState* s = Lookup(c);
    if (!s) continue;
    // A container is walked and not listed itself, and a hidden one is left out with all it holds.
    // A plain window without children counts as a control. The visibility of a control itself is
    // not looked at, so hidden controls of a shown page are in the list.
    if (s->kind == CtlKind::Dialog || (s->kind == CtlKind::Window && !s->children.empty())) {
      if (s->visible) CollectControls(c, out);
      continue;
    }
    out.push_back(s);
  }
}

bool Labelled(const WndState& s) {
  // Statics and group boxes carry the words that name other controls and take no value, so a label
  // must not resolve to them.
  return s.kind != CtlKind::Static && !(s.kind == CtlKind::Button && (s.style & BS_TYPEMASK) == BS_GROUPBOX);
}

// "ID kind "label"" of each answerable control, for the log of a dialog's controls.
std::wstring ControlList(HWND window) {
  std::vector<WndState*> controls;
  CollectControls(window, controls);
  std::wstring list;
  for (WndState* s : controls) {
    // A property grid is answered by its number even when that is -1 (ID.NAME=VALUE).
    const bool properties = s->id != 0 && dynamic_cast<CMFCPropertyGridCtrl*>(s->permanent) != nullptr;
    if (properties) {
      list += (list.empty() ? L"" : L", ") + std::to_wstring(s->id) + L" property grid";
      continue;
    }
    if (!Labelled(*s) || s->id == 0 || s->id == IDC_STATIC) continue;
    if (!list.empty()) list += L", ";
    list += std::to_wstring(s->id) + L" " + KindName(*s);
    const std::wstring label = ControlLabel(s->hwnd);
    if (!label.empty()) list += L" \"" + label + L"\"";
  }
  return list.empty() ? std::wstring(L"(none)") : list;
}

void LogControls(HWND window) {
  WndState* w = Lookup(window);
  std::wstring what = w ? w->text : std::wstring();
  if (w && w->templateId) what += (what.empty() ? L"#" : L" #") + std::to_wstring(w->templateId);
  // A line reads like: [controls] Title #120: 5 edit "Width", 6 combo. The title or the number is
  // left out when the window has none.
  Log(L"[controls] " + what + L": " + ControlList(window));
}

// The control of that label among the window's controls and those of its shown pages: a full label
// first, else a label without its unit; 0 with an error when none or more than one fits.
int ControlByLabelIn(HWND window, const std::wstring& wanted, std::wstring& error);

// Tries the label as written, then its translations, then the current spellings of a renamed label
// and their translations. The later attempts report into a throwaway string, so the error the
// caller logs still names the label as the script wrote it.
int ControlByLabel(HWND window, const std::wstring& wanted, std::wstring& error) {
  const int id = ControlByLabelIn(window, wanted, error);
  // An ambiguous label ends the search, since a translation could otherwise settle on a control
  // the script did not clearly name. The case is recognised by a word of the message built in
  // ControlByLabelIn, so the two must change together.
  if (id != 0 || error.find(L" fits ") != std::wstring::npos) return id;
  // The label as the other interface language shows it.
  for (const std::wstring& other : OtherLanguageTexts(LabelText(wanted))) {
    std::wstring why;
    if (const int found = ControlByLabelIn(window, other, why)) return found;
  }
  // A former spelling of a renamed label: the control that shows its new one.
  for (const std::wstring& now : CurrentLabels(LabelText(wanted))) {
    std::wstring why;
    if (const int found = ControlByLabelIn(window, now, why)) return found;
    for (const std::wstring& other : OtherLanguageTexts(now))
      if (const int found = ControlByLabelIn(window, other, why)) return found;
  }
  return 0;
}

int ControlByLabelIn(HWND window, const std::wstring& wanted, std::wstring& error) {
  std::vector<WndState*> controls;
  CollectControls(window, controls);
  const std::wstring key = LabelText(wanted);
  // The second pass runs only when no full label fits. With controls "Width" and "Width(mm)", the
  // answer "Width" finds the first one alone in pass 0; were there only "Width(mm)", pass 1 would
  // find it. Joining the passes would make the first case ambiguous.
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<WndState*> found;
    for (WndState* s : controls) {
      if (!Labelled(*s) || s->id == 0 || s->id == IDC_STATIC) continue;
      const std::wstring label = ControlLabel(s->hwnd);
      if (label.empty()) continue;
      const std::wstring& candidate = pass == 0 ? label : WithoutUnit(label);
      // Controls that share an id count once, because the result is an id and they would not make
      // it ambiguous.
      if (!candidate.empty() && SameText(candidate, key) &&
          std::find_if(found.begin(), found.end(), [&](WndState* f) { return f->id == s->id; }) == found.end())
        found.push_back(s);
    }
    if (found.size() == 1) return found.front()->id;
    if (found.size() > 1) {
      error = L"label \"" + wanted + L"\" fits " + std::to_wstring(found.size()) + L" controls";
      return 0;
    }
  }
  error = L"no control labelled \"" + wanted + L"\"";
  return 0;
}

// " (script line N)" of the answer being applied; an answer that fits no control fails the command.
std::wstring AnswerLine() {
  // Gives an empty string when there is no line number, so messages can append it without a test.
  const int line = headless::LastAnswerLine();
  return line > 0 ? L" (script line " + std::to_wstring(line) + L")" : std::wstring();
}

std::wstring Describe(const WndState& dlg) {
  std::wstring d = L"[dialog] " + dlg.text;
  if (dlg.templateId) d += (dlg.text.empty() ? L"#" : L" #") + std::to_wstring(dlg.templateId);
  return d;
}

std::wstring ResultName(int result) {
  const wchar_t* name = MessageBoxButtonName(result);
  return name && *name ? std::wstring(name) : std::to_wstring(result);
}

// Selects item n of a combo or list box as a user would.
// The index of the item of that text, or of its text in the other interface language; -1 none.
int ItemOfText(const std::vector<std::wstring>& items, const std::wstring& value) {
  // The value as written is compared with every item before a translation is tried, so an item
  // that matches directly wins. Among equal texts the first one is taken.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (SameText(items[i], value)) return static_cast<int>(i);
  for (const std::wstring& other : OtherLanguageTexts(value))
    for (std::size_t i = 0; i < items.size(); ++i)
      if (SameText(items[i], other)) return static_cast<int>(i);
  return -1;
}

bool SelectListItem(WndState& s, const std::wstring& value) {
  int n = -1;
  if (!ParseIndex(value, n)) n = ItemOfText(s.items, value);
  if (n < 0 || n >= static_cast<int>(s.items.size())) {
    // A value that matches no item is still accepted by a combo box with an edit part, as text
    // typed into it; curSel becomes -1 because no item is chosen. A value starting with '#' is
    // meant as an index, so "#9" in a list of three fails rather than being typed.
    if (s.kind == CtlKind::ComboBox && (s.style & 0x3) != CBS_DROPDOWNLIST && value.empty() == false && value[0] != L'#') {
      s.text = value;
      s.curSel = -1;
      NotifyCommand(s, CBN_EDITCHANGE);
      return true;
    }
    return false;
  }
  // The state changes before the notification, because the window's handler reads the selection
  // from it.
  s.curSel = n;
  if (s.kind == CtlKind::ComboBox) {
    s.text = s.items[n];
    NotifyCommand(s, CBN_SELCHANGE);
    // The handler of the first notification may have destroyed the combo box, and s would then
    // refer to state that is gone.
    if (Lookup(s.hwnd)) NotifyCommand(s, CBN_SELENDOK);
  } else {
    if (n < static_cast<int>(s.itemSelected.size())) s.itemSelected.assign(s.itemSelected.size(), false), s.itemSelected[n] = true;
    NotifyCommand(s, LBN_SELCHANGE);
  }
  return true;
}

// Row or item index from "#N" or a text; -1 when none matches.
int FindRow(const WndState& s, const std::wstring& value) {
  int n = -1;
  // An index beyond the rows gives -1 at once and is not tried as text. Otherwise the first cell
  // alone is compared, without regard to case.
  if (ParseIndex(value, n)) return n < static_cast<int>(s.rows.size()) ? n : -1;
  for (std::size_t i = 0; i < s.rows.size(); ++i)
    if (!s.rows[i].cells.empty() && SameText(s.rows[i].cells[0], value)) return static_cast<int>(i);
  return -1;
}

bool ToggleListCheck(WndState& s, const std::wstring& value) {
  int n = FindRow(s, value);
  if (n < 0) return false;
  UINT old = s.rows[n].state;
  // The check box is the state image in bits 12 to 15: 2 is checked, 1 unchecked. Image 2 turns
  // into 1, and anything else, also 0 for no image yet, into 2, so 0x1000 becomes 0x2000. This is
  // a toggle: the same answer given twice ends where it began.
  UINT image = (old & LVIS_STATEIMAGEMASK) >> 12;
  s.rows[n].state = (old & ~LVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(image == 2 ? 1 : 2);
  NMLISTVIEW nm;
  nm.iItem = n;
  nm.uOldState = old;
  nm.uNewState = s.rows[n].state;
  nm.uChanged = 0x8;  // LVIF_STATE
  NotifyParent(s, nm.hdr, LVN_ITEMCHANGED);
  return true;
}

// The place of an answer among the window's places (ui::SetTreePlaces), -1 none.
int FindTreePlace(const WndState& s, const std::wstring& value) {
  int n = -1;
  if (ParseIndex(value, n)) return n < static_cast<int>(s.treePlaces.size()) ? n : -1;
  std::vector<std::wstring> texts;
  for (const TreePlace& p : s.treePlaces) texts.push_back(p.text);
  return ItemOfText(texts, value);
}

// The result is a position in order and not a place number. When the window has set places, "#N"
// counts those: if place 2 holds the item at order[1], "#2" returns 1. A place without an item in
// the tree gives -1. A text is compared with the tree's own items in both cases.
int FindTreeItem(WndState& s, const std::vector<HTREEITEM>& order, const std::wstring& value) {
  int n = -1;
  if (!s.treePlaces.empty() && ParseIndex(value, n)) {
    n = FindTreePlace(s, value);
    if (n < 0 || s.treePlaces[n].item == nullptr) return -1;
    const auto at = std::find(order.begin(), order.end(), s.treePlaces[n].item);
    return at == order.end() ? -1 : static_cast<int>(at - order.begin());
  }
  if (ParseIndex(value, n)) return n < static_cast<int>(order.size()) ? n : -1;
  std::vector<std::wstring> texts;
  for (HTREEITEM h : order) texts.push_back(TreeNodeOf(s, h)->text);
  return ItemOfText(texts, value);
}

// An answer naming a page the window leaves out: refused with the page and where it is shown.
bool RefuseLeftOutPlace(WndState& s, int id, const std::wstring& value) {
  // False means that nothing was refused here and the answer goes on to ClickTreeItem, also when
  // the value matches no place at all; that case is reported by SetControlValue.
  if (s.treePlaces.empty()) return false;
  int n = -1;
  // A text that names an item present in the tree is a valid answer, even if a place left out
  // bears the same text.
  if (!ParseIndex(value, n) && FindTreeItem(s, TreeOrder(s, false), value) >= 0) return false;
  n = FindTreePlace(s, value);
  if (n < 0 || s.treePlaces[n].item != nullptr) return false;
  const TreePlace& p = s.treePlaces[n];
  const std::wstring place = L"#" + std::to_wstring(n);
  if (g_english)
    Log(L"[dialog] control " + std::to_wstring(id) + L": page " + place + L" \"" + p.text +
        L"\" is not shown by this command" + (p.note.empty() ? L"" : L"; " + p.note) + AnswerLine());
  else
    Log(L"[dialog] 控件" + std::to_wstring(id) + L"的第" + place + L"页“" + p.text + L"”本命令不显示" +
        (p.note.empty() ? L"" : L"；" + p.note) + AnswerLine());
  CountRefusal();
  return true;
}

// A mouse click on a tree item of the depth-first order: on its check box or on its label.
bool ClickTreeItemAt(WndState& s, const std::vector<HTREEITEM>& order, int n, bool onCheckBox) {
  if (n < 0 || n >= static_cast<int>(order.size())) return false;
  auto* tree = static_cast<CTreeCtrl*>(CWnd::FromHandle(s.hwnd));
  CRect r;
  if (!tree->GetItemRect(order[n], &r, TRUE)) return false;  // under a collapsed parent
  // The rectangle covers the label only. The check box takes the 16 pixels to its left, so 8
  // pixels left of the label hits the middle of the box, and 2 pixels to the right falls inside
  // the label. A label starting at x 35 is clicked at 27 or 37.
  int x = onCheckBox ? r.left - 8 : r.left + 2;
  int y = (r.top + r.bottom) / 2;
  HWND h = s.hwnd;
  tree->SendMessage(WM_LBUTTONDOWN, 0, MAKELONG(x, y));
  // The handler of the button-down message may destroy the tree. True means that the click was
  // sent, not that the selection changed.
  if (Lookup(h)) tree->SendMessage(WM_LBUTTONUP, 0, MAKELONG(x, y));
  return true;
}

// A mouse click on the tree item an answer names.
bool ClickTreeItem(WndState& s, const std::wstring& value, bool onCheckBox) {
  const std::vector<HTREEITEM> order = TreeOrder(s, false);
  return ClickTreeItemAt(s, order, FindTreeItem(s, order, value), onCheckBox);
}

bool SelectListRow(WndState& s, const std::wstring& value) {
  int n = -1;
  if (!ParseIndex(value, n)) {
    for (std::size_t i = 0; i < s.rows.size() && n < 0; ++i)
      if (!s.rows[i].cells.empty() && SameText(s.rows[i].cells[0], value)) n = static_cast<int>(i);
  }
  if (n < 0 || n >= static_cast<int>(s.rows.size())) return false;
  // Rows are updated and notified one at a time from the top. When the selection moves from row 0
  // to row 2, the window first hears that row 0 lost it, at a moment when no row is selected. Rows
  // whose state stays the same send nothing.
  for (std::size_t i = 0; i < s.rows.size(); ++i) {
    UINT old = s.rows[i].state;
    if (static_cast<int>(i) == n)
      s.rows[i].state |= LVIS_SELECTED | LVIS_FOCUSED;
    else
      s.rows[i].state &= ~(LVIS_SELECTED | LVIS_FOCUSED);
    if (old != s.rows[i].state) {
      NMLISTVIEW nm;
      nm.iItem = static_cast<int>(i);
      nm.uOldState = old;
      nm.uNewState = s.rows[i].state;
      nm.uChanged = 0x8;  // LVIF_STATE
      NotifyParent(s, nm.hdr, LVN_ITEMCHANGED);
      // The handler destroyed the list; the answer was taken, so this counts as success, but s
      // must not be touched again.
      if (!Lookup(s.hwnd)) return true;
    }
  }
  s.selectionMark = n;
  // The click comes after the selection and its mark are in place, so a handler of the click finds
  // the new row.
  NMHDR click;
  NotifyParent(s, click, NM_CLICK);
  return true;
}

bool SelectTab(WndState& s, const std::wstring& value) {
  int n = -1;
  // The change is notified even when the tab is already the current one; SelectPageOfCaption tests
  // for that itself before it calls.
  if (!ParseIndex(value, n)) n = ItemOfText(s.items, value);
  if (n < 0 || n >= static_cast<int>(s.items.size())) return false;
  s.curSel = n;
  NMHDR hdr;
  NotifyParent(s, hdr, TCN_SELCHANGE);
  return true;
}

// A control of a page shown inside the window (a visible child window that has controls of its
// own), searched depth first in child order; null when none holds the id.
WndState* FindPageControl(HWND parent, int id) {
  WndState* p = Lookup(parent);
  if (!p) return nullptr;
  for (HWND c : p->children) {
    WndState* page = Lookup(c);
    // Controls of a hidden page are not found here, so ControlForAnswer goes on to EnsureChild for
    // such an id, on the window itself.
    if (!page || !page->visible || page->children.empty()) continue;
    if (WndState* s = FindChild(c, id)) return s;
    if (WndState* s = FindPageControl(c, id)) return s;
  }
  return nullptr;
}

// The window's own control, else one of a page shown in it, else one made on first use.
WndState* ControlForAnswer(CWnd* pWnd, int id) {
  if (!pWnd) return nullptr;
  if (WndState* s = FindChild(pWnd->m_hWnd, id)) return s;
  if (WndState* s = FindPageControl(pWnd->m_hWnd, id)) return s;
  return EnsureChild(pWnd->m_hWnd, id);
}

// "[R,C]" or "[R1,C1:R2,C2]" into the step's cell range.
bool ParseCellRange(const std::wstring& text, AnswerStep& step) {
  int v[4] = {-1, -1, -1, -1};
  std::size_t i = 1;
  int k = 0;
  if (text.empty() || text[0] != L'[' || text.back() != L']') return false;
  // Numbers fill v in the order R1, C1, R2, C2, with a comma after an even index and a colon after
  // an odd one. At the closing bracket k is the index of the last number: 1 for "[2,3]", 3 for
  // "[1,0:4,2]". Any other k means an incomplete or overlong range.
  for (; k < 4; ++k) {
    wchar_t* end = nullptr;
    const long x = std::wcstol(text.c_str() + i, &end, 10);
    const std::size_t used = static_cast<std::size_t>(end - (text.c_str() + i));
    // wcstol would accept leading blanks and a sign; the digit test refuses both, as in "[ 2,3]"
    // or "[+2,3]".
    if (used == 0 || x < 0 || x > INT_MAX || !std::iswdigit(text[i])) return false;
    v[k] = static_cast<int>(x);
    i += used;
    const wchar_t sep = text[i++];
    if (sep == L']') break;
    if (sep != (k % 2 == 0 ? L',' : L':')) return false;
  }
  // i stands behind the first ']', so text between it and the final bracket is refused here.
  if (i != text.size() || (k != 1 && k != 3)) return false;
  step.row1 = v[0], step.col1 = v[1];
  // A single cell becomes a range of one, so callers handle both forms alike. A range whose end
  // lies before its start fails.
  step.row2 = k == 3 ? v[2] : v[0], step.col2 = k == 3 ? v[3] : v[1];
  return step.row2 >= step.row1 && step.col2 >= step.col1;
}

// "\t" and "\n" of a paste answer as tab and new line.
std::wstring PasteRows(const std::wstring& v) {
  std::wstring out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] == L'\\' && i + 1 < v.size() && (v[i + 1] == L't' || v[i + 1] == L'n')) {
      // The increment steps onto the letter, which is thereby consumed. A backslash before another
      // character is kept as it is.
      out += v[++i] == L't' ? L'\t' : L'\n';
    } else {
      out += v[i];
    }
  }
  return out;
}

// " | "-separated options of a drop-down cell; "" for another cell.
std::wstring CellOptions(const CGridCtrl& grid, int row, int col) {
  // An empty result covers a cell that is no drop-down as well as a drop-down without options yet;
  // GridColumnOptions takes it as the cue to click the cell and ask again.
  const auto* combo = dynamic_cast<const CGridCellCombo*>(grid.GetCell(row, col));
  if (!combo || combo->GetOptions().empty()) return std::wstring();
  std::wstring list;
  for (const CString& o : combo->GetOptions()) list += (list.empty() ? L"" : L" | ") + std::wstring(o.GetString());
  return list;
}

}  // namespace

// Steps are separated by blanks. For example, 101=5 Size:102="a b" ENTER gives three: value 5 for
// control 101, value "a b" for control 102 on page Size, and a press of the Enter key. On an error
// the steps read so far stay in the vector, but ApplyDialogAnswer then applies none of them, so a
// malformed answer changes nothing.
bool ParseDialogAnswer(const std::wstring& answer, std::vector<AnswerStep>& steps, std::wstring& error) {
  steps.clear();
  std::size_t i = 0, n = answer.size();
  while (i < n) {
    while (i < n && std::iswspace(answer[i])) ++i;
    if (i >= n) break;
    std::size_t start = i;
    bool quotedName = false;
    // "LABEL"=VALUE or "LABEL": a label that holds blanks.
    if (answer[i] == L'"') {
      AnswerStep step;
      ++i;
      bool closed = false;
      while (i < n) {
        const wchar_t c = answer[i++];
        // A backslash makes a following quote or backslash part of the label; before anything else
        // it stands for itself.
        if (c == L'\\' && i < n && (answer[i] == L'"' || answer[i] == L'\\')) {
          step.label += answer[i++];
        } else if (c == L'"') {
          closed = true;
          break;
        } else {
          step.label += c;
        }
      }
      if (!closed || step.label.empty()) {
        error = L"unterminated or empty quoted label: " + answer.substr(start);
        return false;
      }
      // "LABEL"[R,C]=VALUE: a cell of the grid of that label.
      if (i < n && answer[i] == L'[') {
        const std::size_t close = answer.find(L']', i);
        // The range has to be followed by '=', since a cell cannot be pressed like a button.
        if (close == std::wstring::npos || !ParseCellRange(answer.substr(i, close - i + 1), step)) {
          error = L"cell expected as [R,C] or [R1,C1:R2,C2] after \"" + step.label + L"\"";
          return false;
        }
        i = close + 1;
        if (i >= n || answer[i] != L'=') {
          error = L"'=' expected after the cell of \"" + step.label + L"\"";
          return false;
        }
      }
      if (i < n && answer[i] == L'=') {
        std::size_t vs = ++i;
        if (i < n && answer[i] == L'"') {
          const std::size_t close = answer.find(L'"', i + 1);
          if (close == std::wstring::npos) {
            error = L"unterminated quoted value for control " + step.label;
            return false;
          }
          step.value = answer.substr(i + 1, close - i - 1);
          i = close + 1;
        } else {
          while (i < n && !std::iswspace(answer[i])) ++i;
          step.value = answer.substr(vs, i - vs);
        }
      } else {
        // A quoted label without '=' presses the control of that label.
        step.press = true;
      }
      steps.push_back(step);
      continue;
    }
    while (i < n && !std::iswspace(answer[i]) && answer[i] != L'=') {
      // ID."NAME": a property name that holds blanks.
      if (answer[i] == L'"' && i > start && answer[i - 1] == L'.') {
        const std::size_t close = answer.find(L'"', i + 1);
        if (close == std::wstring::npos) {
          error = L"unterminated quoted property name: " + answer.substr(start);
          return false;
        }
        quotedName = true;
        // Blanks and '=' between these quotes belong to the property name; without this jump the
        // scan would end the step at the first of them.
        i = close + 1;
        continue;
      }
      ++i;
    }
    std::wstring head = answer.substr(start, i - start);
    AnswerStep step;
    // "ID.NAME": a property of a property grid (the name may hold dots: a path GROUP.SUB).
    if (std::size_t dot = head.find(L'.'); dot != std::wstring::npos && i < n && answer[i] == L'=') {
      const std::wstring before = head.substr(0, dot);
      const std::size_t colon = before.rfind(L':');
      const std::wstring idPart = colon == std::wstring::npos ? before : before.substr(colon + 1);
      wchar_t* end = nullptr;
      (void)std::wcstol(idPart.c_str(), &end, 10);
      if (!idPart.empty() && *end == 0) {
        if (dot + 1 >= head.size()) {
          error = L"property name expected after " + before + L".";
          return false;
        }
        step.property = head.substr(dot + 1);
        if (quotedName && step.property.size() >= 2 && step.property.front() == L'"' && step.property.back() == L'"')
          step.property = step.property.substr(1, step.property.size() - 2);
        head = before;
      }
    }
    // "ID[R,C]" or "ID[R1,C1:R2,C2]": a cell range of a grid control.
    std::wstring cellPart;
    // The range is cut off before the page is looked for, because "[1,0:4,2]" holds a colon of its
    // own that the search from the right would find first.
    if (std::size_t bracket = head.find(L'['); bracket != std::wstring::npos) {
      cellPart = head.substr(bracket);
      head = head.substr(0, bracket);
      if (!ParseCellRange(cellPart, step)) {
        error = L"cell expected as [R,C] or [R1,C1:R2,C2]: " + cellPart;
        return false;
      }
      if (i >= n || answer[i] != L'=') {
        error = L"'=' expected after the cell " + cellPart;
        return false;
      }
    }
    // "PAGE:ID": a control of the page of that caption.
    if (std::size_t colon = head.rfind(L':'); colon != std::wstring::npos && colon > 0 && head.rfind(L"F1:", 0) != 0) {
      step.page = head.substr(0, colon);
      head = head.substr(colon + 1);
    }
    if (i < n && answer[i] == L'=') {
      ++i;
      wchar_t* end = nullptr;
      long id = std::wcstol(head.c_str(), &end, 10);
      // An empty head has to be caught separately: wcstol stops at its end at once, so the test of
      // *end below would take it for the number 0.
      if (head.empty()) {
        error = L"control id or label expected before '='";
        return false;
      }
      if (*end != 0) {
        if (!step.property.empty()) {
          error = L"control id expected before '.': " + head;
          return false;
        }
        step.label = head;  // a control (or a grid's cells) by its label, resolved in the window
      } else if (id < INT_MIN || id > INT_MAX) {
        error = L"control id beyond the range of ids: " + head;
        return false;
      } else {
        step.id = static_cast<int>(id);
      }
      if (i < n && answer[i] == L'"') {
        ++i;
        bool closed = false;
        while (i < n) {
          wchar_t c = answer[i++];
          if (c == L'\\' && i < n && (answer[i] == L'"' || answer[i] == L'\\')) {
            step.value += answer[i++];
          } else if (c == L'"') {
            closed = true;
            break;
          } else {
            step.value += c;
          }
        }
        if (!closed) {
          error = L"unterminated quoted value for control " + head;
          return false;
        }
        // Without this test the characters after the closing quote would be read as the start of a
        // new step.
        if (i < n && !std::iswspace(answer[i])) {
          error = L"blank expected after the quoted value of control " + head;
          return false;
        }
      } else {
        std::size_t vs = i;
        while (i < n && !std::iswspace(answer[i])) ++i;
        step.value = answer.substr(vs, i - vs);
      }
    } else if (head == L"ENTER" || head == L"ESC") {
      step.press = true;
      step.key = true;
      // For a key step, id holds the virtual key code and not a control id. Code that reads id
      // therefore has to look at key first, as IsOkPress does.
      step.id = head == L"ENTER" ? VK_RETURN : VK_ESCAPE;
    } else if (head == L"F1" || head.rfind(L"F1:", 0) == 0) {
      step.press = true;
      step.key = true;
      step.id = VK_F1;
      // "F1" alone, like "F1:", leaves the value empty, which later means the control that has the
      // focus. The id is kept as digits in value, because id is taken by the key code.
      if (head.size() > 3) {
        wchar_t* end = nullptr;
        const long v = std::wcstol(head.c_str() + 3, &end, 10);
        if (*end != 0 || v <= 0) {
          error = L"control id expected after F1: " + head;
          return false;
        }
        step.value = head.substr(3);
      }
    } else {
      step.press = true;
      // The names of the standard buttons come first, and 0 means that head is none of them. Then
      // a whole positive number is a button id, a text that starts with neither a digit nor a
      // minus is a caption, and the rest, such as "12x" or "0", is an error.
      int id = MessageBoxButtonFromText(head.c_str());
      if (id == 0) {
        wchar_t* end = nullptr;
        long v = std::wcstol(head.c_str(), &end, 10);
        if (*end != 0 && !head.empty() && !std::iswdigit(head[0]) && head[0] != L'-') {
          step.label = head;  // a button by its caption, resolved in the window
        } else if (*end != 0 || v <= 0 || v > INT_MAX) {
          error = L"button expected: " + head;
          return false;
        }
        id = static_cast<int>(v);
      }
      step.id = id;
    }
    steps.push_back(step);
  }
  return true;
}

// ApplyDialogAnswer does not use the result: it notices a refusal by the counter, which
// CountRefusal and RefuseAnswer raise, and then drops the remaining steps.
bool SetControlValue(CWnd* pWnd, int id, const std::wstring& value) {
  WndState* s = ControlForAnswer(pWnd, id);
  if (!s) {
    Log(L"[dialog] no control " + std::to_wstring(id) + AnswerLine());
    if (pWnd) LogControls(pWnd->m_hWnd);
    CountRefusal();
    return false;
  }
  if (!s->enabled) {
    Log(L"[dialog] control " + std::to_wstring(id) + L" is disabled; value " + value + L" refused" + AnswerLine());
    CountRefusal();
    return false;
  }
  bool ok = true;
  switch (s->kind) {
    case CtlKind::Button: {
      const UINT t = s->style & BS_TYPEMASK;
      // A tick box takes 0 or 1 (2 when it has three states), a radio button 1 (chosen) or 0.
      const int most = IsCheckBox(*s) && (t == BS_3STATE || t == BS_AUTO3STATE) ? 2 : 1;
      int want = -1;
      const std::wstring v = TrimmedText(value);
      // Just one digit is accepted, so "2" for a two-state box, "01" or "yes" leave want at -1 and
      // are refused below. Push buttons take no value and end in the ok = false branch.
      if (v.size() == 1 && v[0] >= L'0' && v[0] <= L'0' + most) want = v[0] - L'0';
      if ((IsRadio(*s) || IsCheckBox(*s)) && want < 0) {
        const std::wstring label = ControlLabel(s->hwnd);
        RefuseAnswer(L"control " + std::to_wstring(id) + (label.empty() ? L"" : L" \"" + label + L"\""),
                     IsRadio(*s) ? L"a radio button takes 1 (chosen) or 0"
                                 : most == 2 ? L"a tick box takes 0, 1 or 2" : L"a tick box takes 0 or 1",
                     value);
        return false;
      }
      if (IsRadio(*s)) {
        if (want && !s->check) {
          // The whole group is brought into its new state before the click is notified, so the
          // handler finds exactly one radio button checked.
          for (HWND h : RadioGroup(s->hwnd)) Lookup(h)->check = h == s->hwnd ? 1 : 0;
          NotifyCommand(*s, BN_CLICKED);
        } else if (!want && s->check) {
          // Clearing a radio button sends no click. It is noted instead and judged by
          // RefuseEmptyRadioGroups later, so that "5=0 6=1" is accepted although the group is
          // empty between the two steps.
          s->check = 0;
          g_clearedRadios.push_back(s->hwnd);
        }
      } else if (IsCheckBox(*s)) {
        // A box that already has the wanted state gets no click, since a handler that reacts to
        // clicks would run for a change that did not happen.
        if (want != s->check) {
          s->check = want;
          NotifyCommand(*s, BN_CLICKED);
        }
      } else {
        ok = false;
      }
      break;
    }
    case CtlKind::ComboBox:
    case CtlKind::ListBox:
      ok = SelectListItem(*s, value);
      break;
    case CtlKind::ListCtrl:
      // "check:#2" toggles the box of row 2, while "#2" selects the row. The prefix is 6
      // characters long.
      ok = value.starts_with(L"check:") ? ToggleListCheck(*s, value.substr(6)) : SelectListRow(*s, value);
      break;
    case CtlKind::TreeCtrl: {
      const bool onCheckBox = value.starts_with(L"check:");
      const std::wstring item = onCheckBox ? value.substr(6) : value;
      // The refusal has been logged and counted there; falling through to the end would count it a
      // second time.
      if (RefuseLeftOutPlace(*s, id, item)) return false;
      ok = ClickTreeItem(*s, item, onCheckBox);
      break;
    }
    case CtlKind::TabCtrl:
      ok = SelectTab(*s, value);
      break;
    case CtlKind::Spin: {
      wchar_t* end = nullptr;
      long v = std::wcstol(value.c_str(), &end, 10);
      if (value.empty() || *end != 0) return false;
      // The two bounds may be stored in either order, so they are sorted before clamping: with a
      // range from 10 to 0, the value 15 becomes 10.
      int lo = std::min(s->lower, s->upper), hi = std::max(s->lower, s->upper);
      s->pos = std::min<int>(std::max<int>(static_cast<int>(v), lo), hi);
      if (WndState* b = Lookup(s->buddy)) b->text = std::to_wstring(s->pos);
      break;
    }
    default: {
      // Edit, static, or a control only known by id: the text; a number also sets the check
      // state, so that a later exchange as a check box reads it. A number field takes the text as
      // typed but refuses it (the command fails; the window's own read refuses it again).
      if (s->numeric != 0 && !IsWholeNumber(value, s->numeric == 1)) {
        const std::wstring label = ControlLabel(s->hwnd);
        Log(L"[dialog] control " + std::to_wstring(id) + (label.empty() ? L"" : L" \"" + label + L"\"") + L" takes " +
            (s->numeric == 1 ? L"a whole number" : L"a number") + L", not \"" + value + L"\"" + AnswerLine());
        headless::ReportFailure();
      }
      s->text = value;
      if (s->kind == CtlKind::Unknown) {
        wchar_t* end = nullptr;
        long v = std::wcstol(value.c_str(), &end, 10);
        if (!value.empty() && *end == 0) s->check = static_cast<int>(v);
      }
      // The handle is saved because the handler of the change may destroy the control; the loss of
      // focus is then not sent.
      HWND h = s->hwnd;
      NotifyCommand(*s, EN_CHANGE);
      if (WndState* again = Lookup(h)) NotifyCommand(*again, EN_KILLFOCUS);
      break;
    }
  }
  if (!ok) {
    Log(L"[dialog] control " + std::to_wstring(id) + L" has no value " + value + AnswerLine());
    CountRefusal();
  }
  return ok;
}

bool SetGridCellValue(CWnd* pWnd, const AnswerStep& step) {
  WndState* s = ControlForAnswer(pWnd, step.id);
  CGridCtrl* grid = s ? dynamic_cast<CGridCtrl*>(s->permanent) : nullptr;
  const std::wstring what = L"[dialog] grid " + std::to_wstring(step.id) + L"[" + std::to_wstring(step.row1) + L"," +
                            std::to_wstring(step.col1) + L"]";
  if (!grid) {
    Log(L"[dialog] no grid control " + std::to_wstring(step.id) + AnswerLine());
    CountRefusal();
    return false;
  }
  if (!s->enabled) {
    Log(what + L" is disabled; value " + step.value + L" refused" + AnswerLine());
    CountRefusal();
    return false;
  }
  // A single cell is a range of one here. The bounds are tested before anything reaches the grid,
  // so the calls below may rely on valid indexes for the step's own cells.
  const CCellRange range(step.row1, step.col1, step.row2, step.col2);
  if (!grid->IsValid(range)) {
    Log(what + L" lies outside the grid of " + std::to_wstring(grid->GetRowCount()) + L" rows and " +
        std::to_wstring(grid->GetColumnCount()) + L" columns" + AnswerLine());
    CountRefusal();
    return false;
  }
  HWND h = s->hwnd;
  // Goes to the first cell of the range, before any selection is made, and needs no editable cell.
  if (step.value == L"#dblclick") {
    grid->DoubleClickCell(step.row1, step.col1);
    return true;
  }
  // The cell is selected before it is edited, as by a user's click; a window may create the cell's
  // drop-down list at that moment. If the handler closes the window, the answer counts as taken.
  grid->SelectRange(range);
  if (!Lookup(h)) return true;
  if (step.value == L"#select") return true;
  if (step.value.starts_with(L"paste:")) {
    // Cell by cell as typed, so that the window hears each end of edit and may refuse it; fixed
    // and read-only cells are skipped and the block is clipped at the grid's edge, as a paste is.
    const std::wstring all = PasteRows(step.value.substr(6));
    bool pasted = true;
    int r = step.row1;
    // "paste:1\t2\n3" at [2,1] puts 1 into [2,1], 2 into [2,2] and 3 into [3,1]. A new line at the
    // very end adds no row, because pos then equals the size. An empty line still has one empty
    // field, which goes to the first column.
    for (std::size_t pos = 0; pos < all.size() && Lookup(h); ++r) {
      const std::size_t eol = all.find(L'\n', pos);
      const std::wstring line = all.substr(pos, eol == std::wstring::npos ? std::wstring::npos : eol - pos);
      pos = eol == std::wstring::npos ? all.size() : eol + 1;
      int c = step.col1;
      for (std::size_t fs = 0;; ++c) {
        const std::size_t tab = line.find(L'\t', fs);
        const std::wstring field = line.substr(fs, tab == std::wstring::npos ? std::wstring::npos : tab - fs);
        if (grid->IsCellEditable(r, c)) {
          if (!grid->EditCell(r, c, field.c_str())) {
            Log(L"[dialog] grid " + std::to_wstring(step.id) + L"[" + std::to_wstring(r) + L"," + std::to_wstring(c) +
                L"] has no value " + field + AnswerLine());
            // A refused cell does not stop the paste; the others are still tried and logged, and
            // the refusal is counted once after the loops.
            pasted = false;
          } else if (Lookup(h)) {
            MarkRowAnswered(*grid, r);
          }
        }
        if (tab == std::wstring::npos || !Lookup(h)) break;
        fs = tab + 1;
      }
    }
    if (!pasted) CountRefusal();
    return pasted;
  }
  if (!grid->IsCellEditable(step.row1, step.col1)) {
    Log(what + L" is fixed or read-only; value " + step.value + L" refused" + AnswerLine());
    CountRefusal();
    return false;
  }
  // A cell that holds a number takes a number: a text, a blank or a number beyond every bound would
  // be read as 0 or stored overflowed.
  const CString old = grid->GetItemText(step.row1, step.col1);
  if (IsWholeNumber(old.GetString(), false) && !IsWholeNumber(step.value, false)) {
    // The field as the grid names it: its column's header and its row's caption.
    std::wstring header;
    if (grid->GetFixedRowCount() > 0) header = grid->GetItemText(0, step.col1).GetString();
    if (grid->GetFixedColumnCount() > 0 || step.col1 > 0) {
      const std::wstring row = grid->GetItemText(step.row1, 0).GetString();
      // A row caption that is itself a number, such as a row counter, says nothing about the field
      // and is left out of the message.
      if (!row.empty() && !IsWholeNumber(row, false)) header += (header.empty() ? L"" : L" ") + row;
    }
    RefuseAnswer(L"grid " + std::to_wstring(step.id) + L"[" + std::to_wstring(step.row1) + L"," +
                     std::to_wstring(step.col1) + L"]" + (header.empty() ? L"" : L" \"" + header + L"\""),
                 L"the cell takes a number", step.value);
    return false;
  }
  bool edited = grid->EditCell(step.row1, step.col1, step.value.c_str());
  // The translations are tried only after the value as written has failed, and the first one the
  // grid accepts ends the search.
  if (!edited && Lookup(h))
    for (const std::wstring& other : OtherLanguageTexts(step.value))
      if ((edited = grid->EditCell(step.row1, step.col1, other.c_str()))) break;
  if (!edited) {
    const std::wstring options = Lookup(h) ? CellOptions(*grid, step.row1, step.col1) : std::wstring();
    Log(what + L" has no value " + step.value + (options.empty() ? L"" : L"; it takes " + options) + AnswerLine());
    CountRefusal();
    return false;
  }
  // The row is marked only after the edit succeeded; a refused value must not make the row count
  // as answered.
  MarkRowAnswered(*grid, step.row1);
  return true;
}

namespace {
bool OptionOf(CMFCPropertyGridProperty& p, const std::wstring& value) {
  // The comparison is exact, case included, unlike SameText.
  for (int i = 0; i < p.GetOptionCount(); ++i)
    if (value == p.GetOption(i)) return true;
  return false;
}

// A property by its name or path, else by the names of the other interface language, part by part.
CMFCPropertyGridProperty* FindPropertyInEitherLanguage(CMFCPropertyGridCtrl& grid, const std::wstring& path) {
  if (CMFCPropertyGridProperty* p = grid.FindItemByName(CString(path.c_str()))) return p;
  for (const std::wstring& other : OtherLanguageTexts(path))
    if (CMFCPropertyGridProperty* p = grid.FindItemByName(CString(other.c_str()))) return p;
  // The whole path has found nothing in either language, so it is put together from translated
  // parts: in "A.B", each part is replaced by its first translation, or kept if it has none. A
  // path of one part was already tried as a whole, hence the early return.
  std::vector<std::wstring> parts;
  for (std::size_t start = 0;;) {
    const std::size_t dot = path.find(L'.', start);
    parts.push_back(path.substr(start, dot == std::wstring::npos ? std::wstring::npos : dot - start));
    if (dot == std::wstring::npos) break;
    start = dot + 1;
  }
  if (parts.size() < 2) return nullptr;
  std::wstring translated;
  for (const std::wstring& part : parts) {
    const std::vector<std::wstring> other = OtherLanguageTexts(part);
    translated += (translated.empty() ? L"" : L".") + (other.empty() ? part : other.front());
  }
  return grid.FindItemByName(CString(translated.c_str()));
}

// The property grid of that id among the window's controls and those of its pages, depth first.
CMFCPropertyGridCtrl* FindPropertyGrid(HWND parent, int id) {
  WndState* p = Lookup(parent);
  if (!p) return nullptr;
  for (HWND c : p->children) {
    WndState* s = Lookup(c);
    if (!s) continue;
    if (s->id == id)
      if (auto* grid = dynamic_cast<CMFCPropertyGridCtrl*>(s->permanent)) return grid;
  }
  // The window's direct children are all looked at before a page is entered, so a grid of the
  // window itself wins over one of the same id on a page. Hidden pages are skipped.
  for (HWND c : p->children) {
    WndState* s = Lookup(c);
    if (!s || !s->visible || s->children.empty()) continue;
    if (CMFCPropertyGridCtrl* grid = FindPropertyGrid(c, id)) return grid;
  }
  return nullptr;
}
}  // namespace

bool SetPropertyValue(CWnd* pWnd, const AnswerStep& step) {
  const std::wstring what = L"[dialog] property " + std::to_wstring(step.id) + L"." + step.property;
  CMFCPropertyGridCtrl* grid = pWnd ? FindPropertyGrid(pWnd->m_hWnd, step.id) : nullptr;
  if (!grid) {
    Log(L"[dialog] no property grid " + std::to_wstring(step.id) + AnswerLine());
    CountRefusal();
    return false;
  }
  CMFCPropertyGridProperty* prop = FindPropertyInEitherLanguage(*grid, step.property);
  if (!prop) {
    Log(what + L": no such property" + AnswerLine() + L"; the grid holds:\n" + ListProperties(*grid));
    CountRefusal();
    return false;
  }
  if (!grid->IsWindowEnabled()) {
    Log(what + L": the grid is disabled; value " + step.value + L" refused" + AnswerLine());
    CountRefusal();
    return false;
  }
  // The walk goes up through the parents, because a property inside a hidden or disabled group is
  // out of a user's reach even if it is enabled itself.
  for (CMFCPropertyGridProperty* p = prop; p; p = p->GetParent())
    if (!p->IsVisible() || !p->IsEnabled()) {
      Log(what + L" is hidden or disabled; value " + step.value + L" refused" + AnswerLine());
      CountRefusal();
      return false;
    }
  bool taken = false;
  // A translation is looked for only if the value is not an option as it stands. If the grid does
  // not take the translated option, taken stays false and the value as written is tried next; only
  // when that fails too is the answer refused.
  if (prop->GetOptionCount() > 0 && !OptionOf(*prop, step.value))
    // An option as the other interface language names it.
    for (const std::wstring& other : OtherLanguageTexts(step.value))
      if (OptionOf(*prop, other)) {
        taken = grid->EditPropertyValue(prop, CString(other.c_str()));
        break;
      }
  if (!taken && !grid->EditPropertyValue(prop, CString(step.value.c_str()))) {
    RefuseAnswer(L"property " + std::to_wstring(step.id) + L"." + step.property, std::wstring(), step.value);
    return false;
  }
  return true;
}

bool PressButton(CWnd* pWnd, int id) {
  if (!pWnd || !Lookup(pWnd->m_hWnd)) return false;
  WndState* s = FindChild(pWnd->m_hWnd, id);
  if (!s) s = FindPageControl(pWnd->m_hWnd, id);
  // True here means that the command was sent, not that the window had a handler for it.
  if (!s) {
    // A standard button the window never named (a dialog without template): its command.
    pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    return true;
  }
  // A hidden button is refused as well, while SetControlValue tests enabled alone.
  if (!s->enabled || !s->visible) {
    Log(L"[dialog] button " + std::to_wstring(id) + L" is disabled or hidden; press refused" + AnswerLine());
    CountRefusal();
    return false;
  }
  ClickButton(s->hwnd);
  return true;
}

void PressKey(CWnd* pWnd, UINT vk) {
  if (!pWnd || !Lookup(pWnd->m_hWnd)) return;
  CWnd* focus = CWnd::GetFocus();
  HWND target = pWnd->m_hWnd;
  // The focused control when it belongs to this window, else the window itself.
  for (WndState* s = focus ? Lookup(focus->m_hWnd) : nullptr; s; s = Lookup(s->parent))
    if (s->hwnd == pWnd->m_hWnd) target = focus->m_hWnd;
  MSG msg{target, WM_KEYDOWN, vk, 0};
  // The message is offered from the target up to the window, and the first one that takes it ends
  // the key press. The loop stops at the window, so an outer window does not see keys meant for
  // this one.
  for (HWND h = target; h; h = ::GetParent(h)) {
    CWnd* w = CWnd::FromHandlePermanent(h);
    if (w && w->PreTranslateMessage(&msg)) return;
    if (h == pWnd->m_hWnd) break;
  }
  if (!Lookup(pWnd->m_hWnd)) return;
  // Reached only when no one took the key. Enter presses the default button and is refused if that
  // is disabled or hidden; Escape sends the cancel command directly, whatever the state of a
  // cancel button.
  if (vk == VK_RETURN) {
    WndState* s = Lookup(pWnd->m_hWnd);
    PressButton(pWnd, s->defId);
  } else if (vk == VK_ESCAPE) {
    pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  }
}

namespace {
// Stand in for the mouse cursor: PressHelpKey sets both, and CursorPos and WindowUnderCursor
// report them to a help handler.
HWND g_helpCursorWnd = nullptr;
POINT g_helpCursorPos{};

// The dialog that holds a window (the window itself when it is one); null when none.
HWND HoldingDialog(HWND h) {
  for (WndState* s = Lookup(h); s; s = Lookup(s->parent))
    if (s->kind == CtlKind::Dialog) return s->hwnd;
  return nullptr;
}
}  // namespace

void PressHelpKey(CWnd* pWnd, int id) {
  // An id of 0 means the focused control, or the window itself when the focus lies elsewhere. An
  // unknown id is logged but not counted as a refusal, so the rest of the answer goes on.
  if (!pWnd || !Lookup(pWnd->m_hWnd)) return;
  HWND target = pWnd->m_hWnd;
  if (id != 0) {
    WndState* s = FindChild(pWnd->m_hWnd, id);
    if (!s) s = FindPageControl(pWnd->m_hWnd, id);
    if (!s) {
      Log(L"[dialog] F1: no control " + std::to_wstring(id));
      return;
    }
    target = s->hwnd;
  } else if (CWnd* focus = CWnd::GetFocus()) {
    for (WndState* s = Lookup(focus->m_hWnd); s; s = Lookup(s->parent))
      if (s->hwnd == pWnd->m_hWnd) target = focus->m_hWnd;
  }
  WndState* t = Lookup(target);
  // The position has to be set before the message goes out, because the handler may ask for the
  // cursor while it runs.
  g_helpCursorWnd = target;
  g_helpCursorPos = t->rect.CenterPoint();
  HELPINFO info;
  info.iCtrlId = t->id;
  info.hItemHandle = target;
  info.MousePos = g_helpCursorPos;
  if (HWND dlg = HoldingDialog(target)) ::SendMessageW(dlg, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

BOOL DefaultHelpInfo(CWnd* pWnd, HELPINFO* pHelpInfo) {
  if (!pWnd) return TRUE;
  WndState* s = Lookup(pWnd->m_hWnd);
  // The search for a dialog starts at the parent. Starting at the window itself would, for a page
  // that is a dialog, send the message back to the same page over and over; this way it climbs one
  // dialog at a time and ends at a window that is no child.
  if (s && s->parent && (s->style & WS_CHILD) != 0)
    if (HWND dlg = HoldingDialog(s->parent)) ::SendMessageW(dlg, WM_HELP, 0, reinterpret_cast<LPARAM>(pHelpInfo));
  return TRUE;
}

POINT CursorPos() { return g_helpCursorPos; }

// The stored handle may belong to a window destroyed since the help key, so it is looked up anew.
HWND WindowUnderCursor() { return Lookup(g_helpCursorWnd) ? g_helpCursorWnd : nullptr; }

namespace {
// A page window of that caption below the window, shown ones first; null when none.
WndState* FindPageByCaption(HWND parent, const std::wstring& caption, bool visibleOnly) {
  WndState* p = Lookup(parent);
  if (!p) return nullptr;
  for (HWND c : p->children) {
    WndState* s = Lookup(c);
    if (!s || (visibleOnly && !s->visible)) continue;
    if (s->kind == CtlKind::Dialog && SameText(s->text, caption)) return s;
    if (WndState* inner = FindPageByCaption(c, caption, visibleOnly)) return inner;
  }
  return nullptr;
}
}  // namespace

CWnd* SelectPageOfCaption(CWnd* pWnd, const std::wstring& caption);

CWnd* SelectPageForAnswer(CWnd* pWnd, const std::wstring& caption) {
  // The caption as written is tried in full, tabs and hidden pages included, before its
  // translations.
  if (CWnd* page = SelectPageOfCaption(pWnd, caption)) return page;
  for (const std::wstring& other : OtherLanguageTexts(caption))
    if (CWnd* page = SelectPageOfCaption(pWnd, other)) return page;
  return nullptr;
}

CWnd* SelectPageOfCaption(CWnd* pWnd, const std::wstring& caption) {
  if (!pWnd || !Lookup(pWnd->m_hWnd)) return nullptr;
  WndState* w = Lookup(pWnd->m_hWnd);
  // Works on a copy of the child list, because a tab change may make the window create or destroy
  // pages while the loop runs.
  for (HWND c : std::vector<HWND>(w->children)) {
    WndState* tab = Lookup(c);
    if (!tab || tab->kind != CtlKind::TabCtrl) continue;
    for (std::size_t i = 0; i < tab->items.size(); ++i)
      if (SameText(tab->items[i], caption) && tab->curSel != static_cast<int>(i)) SelectTab(*tab, L"#" + std::to_wstring(i));
  }
  if (!Lookup(pWnd->m_hWnd)) return nullptr;
  // A shown page is preferred; a hidden one of that caption is taken only when no shown one
  // exists.
  WndState* page = FindPageByCaption(pWnd->m_hWnd, caption, true);
  if (!page) page = FindPageByCaption(pWnd->m_hWnd, caption, false);
  return page ? CWnd::FromHandle(page->hwnd) : nullptr;
}

namespace {
// The rows of a grid of list rows (CGridCtrl::SetRowButtons) that no answer set, when an answer set
// another of its rows: OK would keep rows the script never named (a default pile). Refused, naming
// each row and how a row is deleted; true when refused.
bool RefuseRowsLeft(HWND window) {
  std::vector<WndState*> controls;
  CollectControls(window, controls);
  for (WndState* s : controls) {
    auto* grid = dynamic_cast<CGridCtrl*>(s->permanent);
    if (!grid || !grid->HasRowButtons()) continue;
    std::vector<int> left;
    bool answered = false;
    for (int r = grid->GetFixedRowCount(); r < grid->GetRowCount(); ++r) {
      if (grid->IsRowAnswered(r)) answered = true;
      else left.push_back(r);
    }
    // A grid that no answer touched is accepted as it opened, and so is one with all its rows
    // answered. Of rows 1 to 3 with only row 1 answered, rows 2 and 3 are left and OK is refused.
    if (!answered || left.empty()) continue;
    std::wstring rows;
    for (int r : left) {
      rows += rows.empty() ? L"" : L"; ";
      rows += std::to_wstring(r) + L" (";
      for (int c = 0; c < grid->GetColumnCount(); ++c) rows += (c ? L", " : L"") + std::wstring(grid->GetItemText(r, c).GetString());
      rows += L")";
    }
    const std::wstring id = std::to_wstring(s->id);
    std::wstring how = L"answer each row the dialog is to keep";
    // Row button 2 is the one that deletes; 0 means the grid has none, and the hint is then left
    // out.
    if (const int del = grid->GetRowButton(2)) {
      WndState* b = FindChild(s->parent, del);
      const std::wstring caption = b ? LabelText(b->text) : std::wstring();
      how += L", or delete a row: " + id + L"[" + std::to_wstring(left.front()) + L",0]=#select, then button " +
             std::to_wstring(del) + (caption.empty() ? L"" : L" \"" + caption + L"\"");
    }
    const std::wstring label = ControlLabel(s->hwnd);
    RefuseAnswer(L"grid " + id + (label.empty() ? L"" : L" \"" + label + L"\"") + L": OK", 
                 L"row(s) " + rows + L" left as the dialog opened them, no answer set them; " + how, L"IDOK");
    return true;
  }
  return false;
}

// A radio group the answer left with none chosen (its checked radio set to 0, no other chosen):
// the window would read a choice nobody made. Refused; true when refused.
bool RefuseEmptyRadioGroups() {
  for (HWND radio : g_clearedRadios) {
    WndState* s = Lookup(radio);
    if (!s) continue;
    std::wstring names;
    bool chosen = false;
    for (HWND h : RadioGroup(radio)) {
      WndState* r = Lookup(h);
      if (!r) continue;
      // The walk goes on after a chosen button is found, as names is built in the same loop; it is
      // used only if none is chosen.
      chosen = chosen || r->check != 0;
      const std::wstring label = ControlLabel(h);
      names += (names.empty() ? L"" : L", ") + std::to_wstring(r->id) + (label.empty() ? L"" : L" \"" + label + L"\"");
    }
    if (chosen) continue;
    const std::wstring label = ControlLabel(radio);
    RefuseAnswer(L"control " + std::to_wstring(s->id) + (label.empty() ? L"" : L" \"" + label + L"\""),
                 L"its radio group is left with none chosen; choose one of " + names + L" (=1)", L"0");
    return true;
  }
  return false;
}

// Whether pressing that button (or Enter) of the window is its OK.
bool IsOkPress(HWND window, const AnswerStep& step) {
  // Enter counts as OK whatever the default button is, and so does a press of the default button
  // even if its id is not IDOK. Other keys do not count.
  if (step.key) return step.id == VK_RETURN;
  WndState* w = Lookup(window);
  return step.id == IDOK || (w && step.id == w->defId);
}

// The values of a window's controls (and of its pages'), put back when an answer is refused.
struct ControlValues {
  struct One {
    HWND hwnd;
    std::wstring text;
    int check, curSel, pos;
    std::vector<bool> itemSelected;
  };
  std::vector<One> all;
  // Children are noted depth first with their handles, hidden ones included, and not by pointer,
  // so PutBack can pass over controls destroyed in between.
  void Take(HWND parent) {
    WndState* p = Lookup(parent);
    if (!p) return;
    for (HWND c : p->children)
      if (WndState* s = Lookup(c)) {
        all.push_back({c, s->text, s->check, s->curSel, s->pos, s->itemSelected});
        Take(c);
      }
  }
  void PutBack() const {
    // The values are written straight into the state and no notification is sent, so the window's
    // handlers do not run for the restoration.
    for (const One& o : all)
      if (WndState* s = Lookup(o.hwnd)) s->text = o.text, s->check = o.check, s->curSel = o.curSel, s->pos = o.pos, s->itemSelected = o.itemSelected;
  }
};
}  // namespace

namespace {
// The window whose OK the last answer pressed and which stayed open (it refused its OK).
HWND g_okLeftOpen = nullptr;
}  // namespace

// False means only that the answer could not be parsed. Whether a value was refused is read from
// RefusedAnswers, as both callers do.
bool ApplyDialogAnswer(CWnd* pWnd, const std::wstring& answer) {
  std::vector<AnswerStep> steps;
  std::wstring error;
  if (!ParseDialogAnswer(answer, steps, error)) {
    Log(L"[dialog] bad answer: " + error + AnswerLine());
    CountRefusal();
    return false;
  }
  HWND h = pWnd->m_hWnd;
  const unsigned refusals = RefusedAnswers();
  // The radios this answer clears; a modal dialog opened by one of its steps has its own.
  struct Cleared {
    std::vector<HWND> saved = std::move(g_clearedRadios);
    ~Cleared() { g_clearedRadios = std::move(saved); }
  } cleared;
  // The list was moved from, which leaves its content unspecified, so it is emptied explicitly.
  g_clearedRadios.clear();
  bool okLeftOpen = false;
  // Writes the result when the function ends, after any nested dialog has written its own, so the
  // outer window has the last word. It refers to the local okLeftOpen, which is declared earlier
  // and therefore still exists when this destructor runs.
  struct OkLeftOpen {
    const bool& open;
    HWND h;
    ~OkLeftOpen() { g_okLeftOpen = open ? h : nullptr; }
  } note{okLeftOpen, h};
  for (AnswerStep step : steps) {
    WndState* s = Lookup(h);
    // Steps after the one that closed the window are dropped silently; that is no refusal.
    if (!s || s->ended) break;
    // After a refused value the rest of the answer (its OK too) is not applied.
    if (RefusedAnswers() != refusals) {
      Log(L"[dialog] the rest of the answer is not applied" + AnswerLine());
      break;
    }
    CWnd* page = nullptr;
    if (!step.page.empty()) {
      page = SelectPageForAnswer(pWnd, step.page);
      if (!page) {
        Log(L"[dialog] no page " + step.page + AnswerLine());
        CountRefusal();
        // The next round finds the raised counter, logs that the rest is dropped, and leaves the
        // loop.
        continue;
      }
    }
    if (!step.label.empty()) {
      std::wstring why;
      HWND in = page ? page->m_hWnd : h;
      // Labels are resolved when their step is reached and not in advance, since an earlier step
      // may have changed which page is shown.
      step.id = ControlByLabel(in, step.label, why);
      if (step.id == 0) {
        Log(L"[dialog] " + why + AnswerLine());
        LogControls(in);
        CountRefusal();
        continue;
      }
    }
    if (page) {
      if (step.press)
        PressButton(page, step.id);
      else if (!step.property.empty())
        SetPropertyValue(page, step);
      else if (step.row1 >= 0)
        SetGridCellValue(page, step);
      else
        SetControlValue(page, step.id, step.value);
      continue;
    }
    // Both tests come before the press, because afterwards the window may have read its controls
    // and closed. A refusal leaves the dialog open, and RunDialogDriver then cancels it.
    if (step.press && IsOkPress(h, step) && (RefuseEmptyRadioGroups() || RefuseRowsLeft(h))) break;
    // Computed before the step runs, as IsOkPress reads the default button from window state that
    // the press may destroy.
    const bool ok = (step.press || step.key) && IsOkPress(h, step);
    if (step.key && step.id == VK_F1)
      PressHelpKey(pWnd, step.value.empty() ? 0 : std::stoi(step.value));
    else if (step.key)
      PressKey(pWnd, static_cast<UINT>(step.id));
    else if (step.press)
      PressButton(pWnd, step.id);
    else if (!step.property.empty())
      SetPropertyValue(pWnd, step);
    else if (step.row1 >= 0)
      SetGridCellValue(pWnd, step);
    else
      SetControlValue(pWnd, step.id, step.value);
    // Set anew by every step that is carried out here, so a step after the OK makes it false
    // again: only an OK that came last and left the window open counts.
    okLeftOpen = ok && Lookup(h) && !Lookup(h)->ended;
  }
  // An answer without an OK may leave a group empty as well. After an earlier refusal the test is
  // skipped, so that one answer is not refused twice.
  if (RefusedAnswers() == refusals && Lookup(h) && !Lookup(h)->ended) RefuseEmptyRadioGroups();
  return true;
}

void AnswerModelessWindow(CWnd* pWnd) {
  if (!pWnd || !Lookup(pWnd->m_hWnd)) return;
  const std::wstring header = Describe(*Lookup(pWnd->m_hWnd)) + L" (modeless)";
  std::wstring answer;
  if (!headless::PopAnswer(headless::Kind::Dialog, answer)) {
    Log(header + L" | (kept)");
    LogControls(pWnd->m_hWnd);
    return;
  }
  const std::size_t first = answer.find_first_not_of(L" \t"), last = answer.find_last_not_of(L" \t");
  // A lone '-', with blanks or tabs around it, keeps the window as it is: first and last then
  // point to the same character.
  const bool keep = first != std::wstring::npos && first == last && answer[first] == L'-';
  Log(header + L" | " + (keep ? std::wstring(L"(kept)") : answer));
  if (keep) return;
  // A refused answer leaves the window as it was created: its values before the answer.
  ControlValues before;
  before.Take(pWnd->m_hWnd);
  const unsigned refusals = RefusedAnswers();
  const HWND h = pWnd->m_hWnd;
  ApplyDialogAnswer(pWnd, answer);
  // The window may be gone after its answer; then there is nothing to restore.
  if (RefusedAnswers() != refusals && Lookup(h)) {
    before.PutBack();
    Log(Describe(*Lookup(h)) + L" (modeless): answer refused, the values it was created with kept" + AnswerLine());
  }
}

void RunDialogDriver(CDialog* pDlg) {
  HWND h = pDlg->m_hWnd;
  // Looks the handle up on every call, since any press or notification may have ended or destroyed
  // the dialog.
  auto open = [h] {
    WndState* s = Lookup(h);
    return s && !s->ended;
  };
  std::wstring header = Describe(*Lookup(h));
  std::wstring answers;
  std::wstring answer;
  bool refused = false;
  bool okRefusedByAnswer = false;
  // An answer that leaves the dialog open is followed by the next one from the script; the loop
  // ends with the dialog, with the answers, or with a refusal.
  while (open() && headless::PopAnswer(headless::Kind::Dialog, answer)) {
    if (!answers.empty()) answers += L" ; ";
    answers += answer;
    const unsigned refusals = RefusedAnswers();
    // Cleared here because an answer that cannot be parsed returns before ApplyDialogAnswer writes
    // it, and the value of an earlier answer would remain.
    g_okLeftOpen = nullptr;
    ApplyDialogAnswer(pDlg, answer);
    // The dialog kept itself open on the OK this answer pressed (what it said tells why): unless a
    // later answer is its own, the OK is not pressed again by default (the message once).
    okRefusedByAnswer = g_okLeftOpen == h && open();
    // A refused value ends the dialog as cancelled, and the command goes no further (CountRefusal).
    if (RefusedAnswers() != refusals) {
      refused = true;
      break;
    }
  }
  // After a refused answer of the command the dialog is not answered by default: it is cancelled.
  if ((refused || headless::AnswersWithdrawn()) && open()) {
    answers += refused ? L" ; refused" : L"(refused before: cancelled)";
    PressButton(pDlg, IDCANCEL);
    // A cancel button that is disabled, or a handler that keeps the dialog open, must not leave
    // the driver with an open dialog, so the end is forced.
    if (open()) pDlg->EndDialog(IDCANCEL);
  }
  if (answers.empty() && open()) LogControls(h);
  bool okRefused = okRefusedByAnswer && open();
  if (open() && !okRefused) {
    answers += answers.empty() ? L"(default)" : L" ; default";
    const int def = LOWORD(pDlg->GetDefID());
    // On a refusal the default button is not pressed, and the dialog falls through to the cancel
    // below.
    if (!RefuseRowsLeft(h)) {
      PressButton(pDlg, def);
      // The dialog kept itself open on its OK (what it said tells why): the cancel below is no one's answer.
      okRefused = def == IDOK && open();
    }
  }
  if (open()) {
    answers += L" ; cancel";
    PressButton(pDlg, IDCANCEL);
  }
  if (open()) pDlg->EndDialog(IDCANCEL);
  WndState* s = Lookup(h);
  // The state may be gone along with the window, in which case the result is logged as cancel.
  Log(header + L" | " + answers + L" -> " + ResultName(s ? s->result : IDCANCEL));
  if (okRefused) {
    // The text starts with "(default)" only if no answer was applied before the default press.
    Log(header + L" refused its OK" + (answers.rfind(L"(default)", 0) == 0 ? L" (no answer given)" : L"") +
        L": cancelled, the command goes no further");
    CountRefusal();
  }
}

std::wstring ControlLabel(HWND control) {
  WndState* s = Lookup(control);
  if (!s) return std::wstring();
  // A button is named by its own caption. For other controls only the static directly before it
  // counts: with an edit in between, or as the first child, a control has no label.
  if (s->kind == CtlKind::Button) return LabelText(s->text);
  WndState* p = Lookup(s->parent);
  if (!p) return std::wstring();
  // The static right before the control in child (tab) order.
  for (std::size_t i = 0; i < p->children.size(); ++i) {
    if (p->children[i] != control) continue;
    WndState* before = i > 0 ? Lookup(p->children[i - 1]) : nullptr;
    return before && before->kind == CtlKind::Static ? LabelText(before->text) : std::wstring();
  }
  return std::wstring();
}

const wchar_t* ControlKindName(CtlKind kind, DWORD style) {
  // The style is used for buttons alone; for other kinds the caller may pass anything.
  const DWORD type = style & BS_TYPEMASK;
  switch (kind) {
    case CtlKind::Edit: return L"edit";
    case CtlKind::Button:
      if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) return L"radio";
      if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE) return L"check";
      return type == BS_GROUPBOX ? L"group" : L"button";
    case CtlKind::Static: return L"static";
    case CtlKind::ComboBox: return L"combo";
    case CtlKind::ListBox: return L"list";
    case CtlKind::ListCtrl: return L"list-control";
    case CtlKind::TreeCtrl: return L"tree";
    case CtlKind::TabCtrl: return L"tab";
    case CtlKind::Spin: return L"spin";
    case CtlKind::Progress: return L"progress";
    case CtlKind::Grid: return L"grid";
    case CtlKind::Dialog: return L"page";
    default: return L"control";
  }
}

std::wstring TemplateItemLabel(const DialogTemplate& tpl, std::size_t index) {
  const DialogItem& item = tpl.items[index];
  if (item.kind == CtlKind::Button || item.kind == CtlKind::Static) return LabelText(item.text);
  // Follows the rule of ControlLabel, except that a label stored with the item goes before the
  // static in front of it. The index has to be within the template's items.
  if (!item.label.empty()) return LabelText(item.label);
  return index > 0 && tpl.items[index - 1].kind == CtlKind::Static ? LabelText(tpl.items[index - 1].text) : std::wstring();
}

bool IsWholeNumber(const std::wstring& text, bool integer) {
  std::size_t a = 0, b = text.size();
  while (a < b && std::iswspace(text[a])) ++a;
  while (b > a && std::iswspace(text[b - 1])) --b;
  // Blank text is no number; wcstod and wcstoll would quietly yield 0 for it.
  if (a == b) return false;
  const std::wstring t = text.substr(a, b - a);
  wchar_t* end = nullptr;
  // The conversion sets errno on overflow but does not reset it on success, so an old ERANGE would
  // otherwise refuse a valid number.
  errno = 0;
  if (integer) {
    const long long v = std::wcstoll(t.c_str(), &end, 10);
    // Fields hold an int, so "2147483648" is refused although it fits the wider type.
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  } else {
    const double v = std::wcstod(t.c_str(), &end);
    // wcstod also reads words for infinity and not-a-number, and returns infinity on overflow;
    // both are refused here. With integer false, decimals such as "2.5" pass in spite of the
    // function's name.
    if (!std::isfinite(v) || std::fabs(v) > kMaxFieldMagnitude) return false;
  }
  // The text has to be used up: "12mm" stops at 'm' and fails, and so does "abc", where nothing is
  // converted.
  return *end == 0;
}

unsigned RefusedAnswers() { return g_refusals; }

void RefuseAnswer(const std::wstring& field, const std::wstring& reason, const std::wstring& text) {
  Log(L"[dialog] " + (field.empty() ? std::wstring(L"the value") : field) + L" refused \"" + text + L"\"" +
      (reason.empty() ? std::wstring() : L": " + reason) + AnswerLine());
  CountRefusal();
}

void MarkNumberField(CWnd* pWnd, int id, bool integer) {
  // SetControlValue checks answers against this mark. Only what FindChild finds for the window is
  // marked; an unknown id is ignored.
  if (WndState* s = pWnd ? FindChild(pWnd->m_hWnd, id) : nullptr) s->numeric = integer ? 1 : 2;
}

namespace {
std::wstring Quoted(const std::wstring& t) { return L"\"" + t + L"\""; }

void ListProperty(CMFCPropertyGridProperty* p, const std::wstring& path, std::wstring& out) {
  const std::wstring name = p->GetName();
  const std::wstring full = path.empty() ? name : path + L"." + name;
  // The path is printed so that it can be copied into an answer. Names with a blank, '=' or ':'
  // are quoted, since the parser would end or split the step there.
  std::wstring line = L"        " + (full.find_first_of(L" =:") != std::wstring::npos ? Quoted(full) : full);
  // A plain group has no value to show, but a group that is a value list has one.
  if (!p->IsGroup() || p->IsValueList()) line += L" = " + Quoted(p->FormatProperty().GetString());
  const std::size_t open = name.find_last_of(L"(\uFF08");
  if (open != std::wstring::npos && (name.back() == L')' || name.back() == L'\uFF09'))
    line += L"  unit " + name.substr(open + 1, name.size() - open - 2);
  const CString range = p->GetRangeText();
  if (!range.IsEmpty()) line += L"  range " + std::wstring(range.GetString());
  if (p->GetOptionCount() > 0) {
    line += L"  options";
    for (int i = 0; i < p->GetOptionCount(); ++i) line += (i ? L" | " : L" ") + std::wstring(p->GetOption(i));
  }
  if (!p->IsVisible()) line += L"  (hidden)";
  else if (!p->IsEnabled()) line += L"  (disabled)";
  out += line + L"\n";
  for (int i = 0; i < p->GetSubItemsCount(); ++i) ListProperty(p->GetSubItem(i), full, out);
}

// The options of the drop-down cells of each column, as a click on a cell makes them (a window may make
// its drop-downs on the click): one line for a column whose cells offer the same, else one per cell.
std::wstring GridColumnOptions(CGridCtrl& grid, HWND h) {
  std::wstring out;
  // At most 50 rows below the fixed ones are looked at, as each may need a click.
  const int rows = std::min(grid.GetRowCount(), grid.GetFixedRowCount() + 50);
  for (int col = grid.GetFixedColumnCount(); col < grid.GetColumnCount() && Lookup(h); ++col) {
    std::vector<std::pair<int, std::wstring>> cells;
    for (int row = grid.GetFixedRowCount(); row < rows && Lookup(h); ++row) {
      if (!grid.IsCellEditable(row, col)) continue;
      // Only a cell without options is clicked, and the click may close the window, hence the test
      // that follows.
      if (CellOptions(grid, row, col).empty()) grid.SelectRange(CCellRange(row, col, row, col));
      if (!Lookup(h)) break;
      const std::wstring options = CellOptions(grid, row, col);
      if (!options.empty()) cells.emplace_back(row, options);
    }
    if (cells.empty()) continue;
    const std::wstring header = grid.GetFixedRowCount() > 0 ? std::wstring(grid.GetItemText(0, col).GetString()) : L"";
    const bool same = std::all_of(cells.begin(), cells.end(), [&](const auto& c) { return c.second == cells.front().second; });
    // A column with one drop-down cell is printed by its cell, because a line for the whole column
    // would claim options for rows that have none.
    if (same && cells.size() > 1) {
      out += L"        options of [" + std::to_wstring(col) + L"]" + (header.empty() ? L"" : L" " + Quoted(header)) + L": " +
             cells.front().second + L"\n";
      continue;
    }
    for (const auto& [row, options] : cells) {
      const std::wstring caption = grid.GetColumnCount() > 0 ? std::wstring(grid.GetItemText(row, 0).GetString()) : L"";
      out += L"        options of [" + std::to_wstring(row) + L"," + std::to_wstring(col) + L"]" +
             (caption.empty() || col == 0 ? L"" : L" " + Quoted(caption)) + L": " + options + L"\n";
    }
  }
  return out;
}

// The page template shown inside the window (a visible child dialog with a template, depth first); 0 none.
UINT ShownPageTemplate(HWND window) {
  WndState* w = Lookup(window);
  if (!w) return 0;
  for (HWND c : w->children) {
    WndState* s = Lookup(c);
    if (!s || !s->visible || (s->kind != CtlKind::Dialog && s->kind != CtlKind::Window)) continue;
    // The outer page is returned before its inner windows are searched; those count only if the
    // window has no template number itself.
    if (auto* page = dynamic_cast<CDialog*>(s->permanent); page && page->m_nIDTemplate != 0) return page->m_nIDTemplate;
    if (const UINT inner = ShownPageTemplate(c)) return inner;
  }
  return 0;
}

HWND TopWindow(HWND h) {
  // Climbs as long as the parent exists, so an unknown handle is returned unchanged.
  for (WndState* s = Lookup(h); s && Lookup(s->parent); s = Lookup(h)) h = s->parent;
  return h;
}

// The page each leaf of a page tree shows, by a click on it as a user would; 0 for inner items, and all
// 0 when the window shows no page (a tree of another purpose). The selection is put back.
std::vector<UINT> TreeLeafPages(WndState& tree, const std::vector<HTREEITEM>& order) {
  std::vector<UINT> pages(order.size(), 0);
  const HWND top = TopWindow(tree.hwnd), h = tree.hwnd;
  // Asked before any click: if no page is shown, the tree is left alone, since clicks on it might
  // start something else.
  if (ShownPageTemplate(top) == 0) return pages;
  auto* ctl = static_cast<CTreeCtrl*>(CWnd::FromHandle(h));
  const HTREEITEM selected = ctl->GetSelectedItem();
  for (std::size_t i = 0; i < order.size() && Lookup(h); ++i) {
    const TreeNode* node = TreeNodeOf(tree, order[i]);
    if (!node || !node->children.empty()) continue;
    if (ClickTreeItemAt(tree, order, static_cast<int>(i), false)) pages[i] = ShownPageTemplate(top);
  }
  const auto back = std::find(order.begin(), order.end(), selected);
  // Put back by a click as well, so that the page shown changes back along with the selection.
  // Nothing happens if no item was selected.
  if (back != order.end() && Lookup(h))
    ClickTreeItemAt(tree, order, static_cast<int>(back - order.begin()), false);
  return pages;
}

// Lists controls whose content is known only from the live window, such as grids, trees and filled
// lists, and walks into shown pages. Clicking through a tree or a grid may destroy it, so the
// handle is looked up after those steps.
void ListWindowControls(HWND parent, std::wstring& out, std::vector<TreePage>* pages) {
  WndState* p = Lookup(parent);
  if (!p) return;
  // A copy: a click on a page tree may create pages below the window.
  const std::vector<HWND> children = p->children;
  for (HWND c : children) {
    WndState* s = Lookup(c);
    if (!s) continue;
    const std::wstring id = std::to_wstring(s->id);
    if (auto* grid = dynamic_cast<CMFCPropertyGridCtrl*>(s->permanent)) {
      out += L"    " + id + L"  property grid: ID.NAME=VALUE\n" + ListProperties(*grid);
      continue;
    }
    if (auto* grid = dynamic_cast<CGridCtrl*>(s->permanent)) {
      out += L"    " + id + L"  grid " + Quoted(ControlLabel(c)) + L": " + std::to_wstring(grid->GetRowCount()) +
             L" rows, " + std::to_wstring(grid->GetColumnCount()) + L" columns; ID[R,C]=VALUE, R and C from 0\n";
      if (grid->GetFixedRowCount() > 0) {
        out += L"        columns:";
        for (int col = 0; col < grid->GetColumnCount(); ++col)
          out += L" [" + std::to_wstring(col) + L"] " + Quoted(grid->GetItemText(0, col).GetString());
        out += L"\n";
      }
      if (!Lookup(c)) continue;
      out += GridColumnOptions(*grid, c);
      if (!Lookup(c)) continue;
      // Every row with its cells as the dialog opened it (on a project, the project's values).
      for (int row = grid->GetFixedRowCount(); row < grid->GetRowCount(); ++row) {
        out += L"        row [" + std::to_wstring(row) + L"]";
        for (int col = 0; col < grid->GetColumnCount(); ++col) out += L" " + Quoted(grid->GetItemText(row, col).GetString());
        out += L"\n";
      }
      if (grid->HasRowButtons()) {
        // A list of rows: the buttons that add, insert and delete rows.
        std::wstring how;
        const wchar_t* what[3] = {L"added (at the end)", L"inserted (before the selected row)", L"deleted (the selected row)"};
        for (int k = 0; k < 3; ++k)
          if (const int b = grid->GetRowButton(k)) {
            WndState* bs = FindChild(s->parent, b);
            how += (how.empty() ? L"" : L", ") + std::wstring(what[k]) + L" by button " + std::to_wstring(b) +
                   (bs ? L" " + Quoted(LabelText(bs->text)) : std::wstring());
          }
        out += L"        rows are " + how + L"; select a row by " + id + L"[R,0]=#select; OK is refused while a row is" +
               L" left that no answer set, once an answer set one\n";
      }
      continue;
    }
    if (s->kind == CtlKind::TreeCtrl) {
      out += L"    " + id + L"  tree: ID=TEXT or ID=#N\n";
      const std::vector<HTREEITEM> order = TreeOrder(*s, false);
      const std::vector<UINT> leafPages = TreeLeafPages(*s, order);
      if (!Lookup(c)) continue;
      // place is the number printed and i the position in order; they differ when the window has
      // set places. The depth is the number of parents, shown as two blanks per level. pages may
      // be null, and then the page numbers are only printed.
      const auto line = [&](std::size_t place, std::size_t i, const std::wstring& note) {
        int depth = 0;
        for (HTREEITEM h = order[i]; h && TreeNodeOf(*s, h) && TreeNodeOf(*s, h)->parent; h = TreeNodeOf(*s, h)->parent) ++depth;
        const std::wstring text = TreeNodeOf(*s, order[i])->text;
        out += L"        #" + std::to_wstring(place) + L" " + std::wstring(2 * depth, L' ') + Quoted(text);
        if (leafPages[i] != 0) {
          out += L"  page " + std::to_wstring(leafPages[i]);
          if (pages) pages->push_back({leafPages[i], text});
        }
        out += (note.empty() ? L"" : L"  (" + note + L")") + L"\n";
      };
      // Without places the position itself is the number, and FindTreeItem reads "#N" in the same
      // way; the two have to stay in step for the printed numbers to work as answers.
      if (s->treePlaces.empty())
        for (std::size_t i = 0; i < order.size(); ++i) line(i, i, L"");
      for (std::size_t n = 0; n < s->treePlaces.size(); ++n) {
        const TreePlace& p = s->treePlaces[n];
        const auto at = std::find(order.begin(), order.end(), p.item);
        if (p.item != nullptr && at != order.end())
          line(n, static_cast<std::size_t>(at - order.begin()), p.note);
        else
          out += L"        #" + std::to_wstring(n) + L" " + Quoted(p.text) + L"  (not shown here" +
                 (p.note.empty() ? L"" : L"; " + p.note) + L")\n";
      }
      continue;
    }
    if ((s->kind == CtlKind::ComboBox || s->kind == CtlKind::ListBox || s->kind == CtlKind::TabCtrl) && !s->items.empty()) {
      out += L"    " + id + L"  " + KindName(*s) + L" " + Quoted(ControlLabel(c)) + L":";
      for (std::size_t i = 0; i < s->items.size(); ++i) out += L" #" + std::to_wstring(i) + L" " + Quoted(s->items[i]);
      out += L"\n";
      continue;
    }
    if (s->kind == CtlKind::ListCtrl && !s->columns.empty()) {
      out += L"    " + id + L"  list-control: columns";
      for (const auto& col : s->columns) out += L" " + Quoted(col.text);
      out += L"\n";
      continue;
    }
    if ((s->kind == CtlKind::Dialog || s->kind == CtlKind::Window) && !s->children.empty() && s->visible) {
      // A page shown inside the dialog: its template lists its plain controls, which answer this dialog.
      if (auto* page = dynamic_cast<CDialog*>(s->permanent); page && page->m_nIDTemplate != 0)
        out += L"    page " + std::to_wstring(page->m_nIDTemplate) +
               L" shown: its controls (veza --dialogs " + std::to_wstring(page->m_nIDTemplate) + L") answer this dialog\n";
      ListWindowControls(c, out, pages);
    }
  }
}
}  // namespace

std::wstring ListProperties(CMFCPropertyGridCtrl& grid) {
  std::wstring out;
  for (int i = 0; i < grid.GetPropertyCount(); ++i) ListProperty(grid.GetProperty(i), std::wstring(), out);
  return out;
}

std::wstring ListLiveControls(HWND window, std::vector<TreePage>* pages) {
  std::wstring out;
  ListWindowControls(window, out, pages);
  return out;
}

void SetTreePlaces(CWnd* tree, std::vector<TreePlace> places) {
  // A null tree or an unknown window is ignored. An empty list brings back the numbering by tree
  // position.
  if (WndState* s = tree != nullptr ? Lookup(tree->m_hWnd) : nullptr) s->treePlaces = std::move(places);
}

void SetDriverEnglish(bool english) { g_english = english; }
bool DriverEnglish() { return g_english; }

}  // namespace ui
