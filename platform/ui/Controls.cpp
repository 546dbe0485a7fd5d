/*
 * Implements the control classes as thin wrappers over a WndState record: calls find the record
 * through As, then read or change its fields directly. Combo box, list box and tab control share
 * the text helpers, which keep items, itemData, itemSelected and curSel in step, while the list
 * control holds rows and columns and the tree holds nodes addressed by handle. A control whose
 * window is gone works on a throwaway record, so its changes are lost. Setters do not tell the
 * parent, except for tree selection, which sends TVN_SELCHANGED. TreeDefaultClick turns a mouse
 * point into a selection or check change and then reports the click.
 */
#include "ui/Controls.h"

#include <algorithm>
#include <cwctype>

using ui::CtlKind;
using ui::WndState;

namespace {

// State of a control seen as a given kind; a placeholder when the window is gone, so that
// calls on a dead control do nothing instead of crashing.
WndState& As(const CWnd* w, CtlKind kind, DWORD styleBits = 0) {
  // One placeholder is shared by all dead controls and replaced on each such call. A value written
  // to it is therefore gone at the next call, and a reference kept from an earlier one dangles, so
  // hold no more than one at a time.
  WndState* s = ui::Lookup(w->m_hWnd);
  if (!s) {
    static std::unique_ptr<WndState> dead;
    dead = std::make_unique<WndState>();
    return *dead;
  }
  ui::SetKindIfUnknown(*s, kind, styleBits);
  return *s;
}

// Valid indices run from 0 to n - 1, so an empty list accepts none. Insertion code passes size() +
// 1 to admit the slot just past the end as well.
bool InRange(int i, std::size_t n) { return i >= 0 && static_cast<std::size_t>(i) < n; }

// Case-insensitive search that begins after startAfter and wraps round, testing startAfter itself
// last. With exact the lengths must match; otherwise text need only be a prefix, so an empty or
// null text matches the first item tried.
int FindText(const std::vector<std::wstring>& items, int startAfter, LPCTSTR text, bool exact) {
  std::wstring t = text ? text : L"";
  int n = static_cast<int>(items.size());
  for (int k = 1; k <= n; ++k) {
    // With 4 items and startAfter 2 the order is 3, 0, 1, 2; with -1 it is 0, 1, 2, 3. An empty
    // list never enters the loop, so n is not zero in the modulo.
    int i = ((startAfter < 0 ? -1 : startAfter) + k) % n;
    const std::wstring& item = items[i];
    // This length test also keeps item[c] in bounds below, since the item has at least as many
    // characters as t.
    if (exact ? item.size() != t.size() : item.size() < t.size()) continue;
    bool same = true;
    for (std::size_t c = 0; c < t.size() && same; ++c) same = std::towlower(item[c]) == std::towlower(t[c]);
    if (same) return i;
  }
  return -1;
}

// An index outside 0 to size, such as the -1 that AddString passes, appends. The three vectors
// must grow at the same position, because the other helpers check an index against items alone and
// then use it in the others.
int InsertText(WndState& s, int index, LPCTSTR text) {
  int i = InRange(index, s.items.size() + 1) ? index : static_cast<int>(s.items.size());
  s.items.insert(s.items.begin() + i, text ? text : L"");
  s.itemData.insert(s.itemData.begin() + i, 0);
  s.itemSelected.insert(s.itemSelected.begin() + i, false);
  // Keeps the selection on the same item: with curSel 2, inserting at 1 makes it 3. No selection
  // (-1) stays -1, as i is never negative.
  if (s.curSel >= i) ++s.curSel;
  return i;
}

// Returns the number of items left, so 0 is success after removing the last one and -1 means a bad
// index. Callers must test for a negative result, not for zero.
int DeleteText(WndState& s, UINT index) {
  if (!InRange(static_cast<int>(index), s.items.size())) return -1;
  s.items.erase(s.items.begin() + index);
  s.itemData.erase(s.itemData.begin() + index);
  s.itemSelected.erase(s.itemSelected.begin() + index);
  // Deleting the selected item leaves nothing selected; deleting an earlier one moves the index
  // down, so curSel 3 becomes 2 when item 1 goes.
  if (s.curSel == static_cast<int>(index))
    s.curSel = -1;
  else if (s.curSel > static_cast<int>(index))
    --s.curSel;
  return static_cast<int>(s.items.size());
}

int TextLength(const WndState& s, int i) {
  return InRange(i, s.items.size()) ? static_cast<int>(s.items[i].size()) : -1;
}

int SetData(WndState& s, int i, DWORD_PTR d) {
  if (!InRange(i, s.items.size())) return -1;
  s.itemData[i] = d;
  return 0;
}

// A bad index yields all bits set, which looks the same as an item whose stored value is that
// number.
DWORD_PTR GetData(const WndState& s, int i) {
  return InRange(i, s.items.size()) ? s.itemData[i] : static_cast<DWORD_PTR>(-1);
}

// Clears the items and the selection but not s.text, which the combo box has to clear for itself.
void ResetText(WndState& s) {
  s.items.clear();
  s.itemData.clear();
  s.itemSelected.clear();
  s.curSel = -1;
}

}  // namespace

// ---- CEdit ------------------------------------------------------------------------------

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CreateState(static_cast<int>(CtlKind::Edit), L"Edit", L"", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

// The new text goes at the end of what is there; null adds nothing.
void CEdit::ReplaceSel(LPCTSTR text, BOOL) { As(this, CtlKind::Edit).text += text ? text : L""; }

BOOL CEdit::SetReadOnly(BOOL bReadOnly) {
  WndState& s = As(this, CtlKind::Edit);
  s.style = bReadOnly ? (s.style | ES_READONLY) : (s.style & ~ES_READONLY);
  return TRUE;
}

// Counts line feeds and adds one, so empty text is one line and "a\r\nb" is two.
int CEdit::GetLineCount() const {
  const std::wstring& t = As(this, CtlKind::Edit).text;
  return 1 + static_cast<int>(std::count(t.begin(), t.end(), L'\n'));
}

// ---- CButton, CStatic -------------------------------------------------------------------------

BOOL CButton::Create(LPCTSTR caption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CreateState(static_cast<int>(CtlKind::Button), L"Button", caption, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

int CButton::GetCheck() const { return As(this, CtlKind::Button, BS_AUTOCHECKBOX).check; }

void CButton::SetCheck(int nCheck) {
  // Only a click unchecks the other radios of a group; setting the state does not.
  As(this, CtlKind::Button, BS_AUTOCHECKBOX).check = nCheck;
}

// The low 16 bits hold the button's own style and the high bits the general window style such as
// WS_CHILD. SetButtonStyle keeps to the same split, so changing the button type leaves the window
// bits alone.
UINT CButton::GetButtonStyle() const { return As(this, CtlKind::Button).style & 0xFFFF; }

void CButton::SetButtonStyle(UINT nStyle, BOOL) {
  WndState& s = As(this, CtlKind::Button);
  s.style = (s.style & ~0xFFFFu) | (nStyle & 0xFFFF);
}

UINT CButton::GetState() const { return static_cast<UINT>(As(this, CtlKind::Button).check); }

BOOL CStatic::Create(LPCTSTR text, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CreateState(static_cast<int>(CtlKind::Static), L"Static", text, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

// ---- CComboBox ----------------------------------------------------------------------------

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CreateState(static_cast<int>(CtlKind::ComboBox), L"ComboBox", L"", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

// Each use looks the record up again, so methods that need it more than once bind it to a
// reference first. CBS_DROPDOWNLIST is the style handed over along with the kind.
#define COMBO As(this, CtlKind::ComboBox, CBS_DROPDOWNLIST)

int CComboBox::AddString(LPCTSTR s) { return InsertText(COMBO, -1, s); }
int CComboBox::InsertString(int i, LPCTSTR s) { return InsertText(COMBO, i, s); }
int CComboBox::DeleteString(UINT i) { return DeleteText(COMBO, i); }
// The window text mirrors the selected item (see SetCurSel), so it must go together with the
// items.
void CComboBox::ResetContent() {
  WndState& s = COMBO;
  ResetText(s);
  s.text.clear();
}
int CComboBox::GetCount() const { return static_cast<int>(COMBO.items.size()); }
int CComboBox::GetCurSel() const { return COMBO.curSel; }
// Also copies the item into the window text, so reading the combo's text gives the selected entry.
// An index out of range, -1 included, drops the selection and returns CB_ERR.
int CComboBox::SetCurSel(int n) {
  WndState& s = COMBO;
  if (!InRange(n, s.items.size())) {
    s.curSel = -1;
    return CB_ERR;
  }
  s.curSel = n;
  s.text = s.items[n];
  return n;
}
void CComboBox::GetLBText(int i, CString& r) const {
  WndState& s = COMBO;
  r = InRange(i, s.items.size()) ? s.items[i].c_str() : L"";
}
// The buffer must hold GetLBTextLen(i) + 1 characters, as no size is passed in to limit the copy.
// The result is the length without the terminating zero.
int CComboBox::GetLBText(int i, LPTSTR buf) const {
  WndState& s = COMBO;
  if (!InRange(i, s.items.size()) || !buf) return CB_ERR;
  std::copy(s.items[i].begin(), s.items[i].end(), buf);
  buf[s.items[i].size()] = 0;
  return static_cast<int>(s.items[i].size());
}
int CComboBox::GetLBTextLen(int i) const { return TextLength(COMBO, i); }
int CComboBox::SetItemData(int i, DWORD_PTR d) { return SetData(COMBO, i, d); }
DWORD_PTR CComboBox::GetItemData(int i) const { return GetData(COMBO, i); }
int CComboBox::FindString(int after, LPCTSTR s) const { return FindText(COMBO.items, after, s, false); }
int CComboBox::FindStringExact(int after, LPCTSTR s) const { return FindText(COMBO.items, after, s, true); }
// Matches by prefix, not by whole text, and then selects through SetCurSel, so the window text
// follows. When nothing matches, the current selection stays.
int CComboBox::SelectString(int after, LPCTSTR s) {
  int i = FindString(after, s);
  return i < 0 ? CB_ERR : SetCurSel(i);
}
#undef COMBO

// ---- CListBox -----------------------------------------------------------------------------

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CreateState(static_cast<int>(CtlKind::ListBox), L"ListBox", L"", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

#define LISTBOX As(this, CtlKind::ListBox)

int CListBox::AddString(LPCTSTR s) { return InsertText(LISTBOX, -1, s); }
int CListBox::InsertString(int i, LPCTSTR s) { return InsertText(LISTBOX, i, s); }
int CListBox::DeleteString(UINT i) { return DeleteText(LISTBOX, i); }
void CListBox::ResetContent() { ResetText(LISTBOX); }
int CListBox::GetCount() const { return static_cast<int>(LISTBOX.items.size()); }
int CListBox::GetCurSel() const { return LISTBOX.curSel; }
// Passing -1 is the way to clear the selection; any other index out of range clears it as well and
// counts as an error.
int CListBox::SetCurSel(int n) {
  WndState& s = LISTBOX;
  s.curSel = InRange(n, s.items.size()) ? n : -1;
  return s.curSel < 0 && n != -1 ? LB_ERR : s.curSel;
}
void CListBox::GetText(int i, CString& r) const {
  WndState& s = LISTBOX;
  r = InRange(i, s.items.size()) ? s.items[i].c_str() : L"";
}
int CListBox::GetTextLen(int i) const { return TextLength(LISTBOX, i); }
int CListBox::SetItemData(int i, DWORD_PTR d) { return SetData(LISTBOX, i, d); }
DWORD_PTR CListBox::GetItemData(int i) const { return GetData(LISTBOX, i); }
int CListBox::FindString(int after, LPCTSTR s) const { return FindText(LISTBOX.items, after, s, false); }
int CListBox::FindStringExact(int after, LPCTSTR s) const { return FindText(LISTBOX.items, after, s, true); }
int CListBox::SelectString(int after, LPCTSTR s) {
  int i = FindString(after, s);
  return i < 0 ? LB_ERR : SetCurSel(i);
}
// An item counts as selected through either its own flag, set by SetSel, or curSel, set by
// SetCurSel. GetSelCount and GetSelItems look at the flags only.
int CListBox::GetSel(int i) const {
  WndState& s = LISTBOX;
  if (!InRange(i, s.items.size())) return LB_ERR;
  return (s.itemSelected[i] || s.curSel == i) ? 1 : 0;
}
int CListBox::SetSel(int i, BOOL bSelect) {
  WndState& s = LISTBOX;
  // Index -1 addresses the whole list: each flag is set or cleared at once.
  if (i == -1) {
    s.itemSelected.assign(s.items.size(), bSelect != FALSE);
    return 0;
  }
  if (!InRange(i, s.items.size())) return LB_ERR;
  s.itemSelected[i] = bSelect != FALSE;
  return 0;
}
int CListBox::GetSelCount() const {
  WndState& s = LISTBOX;
  return static_cast<int>(std::count(s.itemSelected.begin(), s.itemSelected.end(), true));
}
// Writes indices in ascending order and stops at nMax, so out needs room for nMax entries; the
// result tells how many were written.
int CListBox::GetSelItems(int nMax, int* out) const {
  WndState& s = LISTBOX;
  int n = 0;
  for (std::size_t i = 0; i < s.itemSelected.size() && n < nMax; ++i)
    if (s.itemSelected[i]) out[n++] = static_cast<int>(i);
  return n;
}
#undef LISTBOX

// ---- CListCtrl ----------------------------------------------------------------------------

int CHeaderCtrl::GetItemCount() const {
  WndState* s = ui::Lookup(m_hWnd);
  WndState* list = s ? ui::Lookup(s->parent) : nullptr;
  return list ? static_cast<int>(list->columns.size()) : 0;
}

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CreateState(static_cast<int>(CtlKind::ListCtrl), L"SysListView32", L"", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

#define LIST As(this, CtlKind::ListCtrl, LVS_REPORT)

// A position outside 0 to the column count appends, and a negative width becomes 80.
int CListCtrl::InsertColumn(int nCol, LPCTSTR heading, int nFormat, int nWidth, int) {
  WndState& s = LIST;
  int i = InRange(nCol, s.columns.size() + 1) ? nCol : static_cast<int>(s.columns.size());
  s.columns.insert(s.columns.begin() + i, ui::ListColumn{heading ? heading : L"", nFormat, nWidth < 0 ? 80 : nWidth});
  // Rows may hold fewer cells than there are columns, so only those reaching past the new column
  // get a blank. Cells {a, b} become {a, blank, b} for column 1 but stay as they are for column 2,
  // where GetItemText already returns an empty string.
  for (ui::ListRow& r : s.rows)
    if (static_cast<int>(r.cells.size()) > i) r.cells.insert(r.cells.begin() + i, L"");
  return i;
}

BOOL CListCtrl::DeleteColumn(int nCol) {
  WndState& s = LIST;
  if (!InRange(nCol, s.columns.size())) return FALSE;
  s.columns.erase(s.columns.begin() + nCol);
  // Short rows that have no cell for this column are left alone.
  for (ui::ListRow& r : s.rows)
    if (static_cast<int>(r.cells.size()) > nCol) r.cells.erase(r.cells.begin() + nCol);
  return TRUE;
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx) {
  WndState& s = LIST;
  if (!InRange(nCol, s.columns.size())) return FALSE;
  s.columns[nCol].width = cx;
  return TRUE;
}

int CListCtrl::GetColumnWidth(int nCol) const {
  WndState& s = LIST;
  return InRange(nCol, s.columns.size()) ? s.columns[nCol].width : 0;
}

// Only the fields named in mask are read, so a caller can change the width without filling in the
// rest.
BOOL CListCtrl::SetColumn(int nCol, const LVCOLUMN* pColumn) {
  WndState& s = LIST;
  if (pColumn == nullptr || !InRange(nCol, s.columns.size())) return FALSE;
  ui::ListColumn& c = s.columns[nCol];
  if (pColumn->mask & LVCF_TEXT) c.text = pColumn->pszText ? pColumn->pszText : L"";
  if (pColumn->mask & LVCF_FMT) c.format = pColumn->fmt;
  if (pColumn->mask & LVCF_WIDTH) c.width = pColumn->cx;
  return TRUE;
}

BOOL CListCtrl::GetColumn(int nCol, LVCOLUMN* pColumn) const {
  WndState& s = LIST;
  if (pColumn == nullptr || !InRange(nCol, s.columns.size())) return FALSE;
  const ui::ListColumn& c = s.columns[nCol];
  if (pColumn->mask & LVCF_TEXT && pColumn->pszText != nullptr && pColumn->cchTextMax > 0) {
    // One place is kept for the terminator: with cchTextMax 4, "Name" comes back as "Nam". The
    // mask test above also requires a buffer and a positive size, so this subtraction cannot go
    // below zero.
    const std::size_t n = std::min(c.text.size(), static_cast<std::size_t>(pColumn->cchTextMax - 1));
    c.text.copy(pColumn->pszText, n);
    pColumn->pszText[n] = 0;
  }
  if (pColumn->mask & LVCF_FMT) pColumn->fmt = c.format;
  if (pColumn->mask & LVCF_WIDTH) pColumn->cx = c.width;
  return TRUE;
}

// The header child is made on first request and found again among the list's children afterwards,
// so repeated calls do not pile up windows.
CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
  WndState& s = LIST;
  // The placeholder record has no handle, which is how a missing window is told apart here and in
  // the insert and sort methods.
  if (!s.hwnd) return nullptr;
  WndState* header = nullptr;
  for (HWND c : s.children)
    if (WndState* cs = ui::Lookup(c); cs && cs->kind == CtlKind::Header) header = cs;
  if (!header) header = &ui::NewWindow(CtlKind::Header, L"SysHeader32", s.hwnd, 0, WS_CHILD | WS_VISIBLE, L"");
  return static_cast<CHeaderCtrl*>(CWnd::FromHandle(header->hwnd));
}

// A new row has just its first cell; SetItemText adds the others as needed. Returns the row
// actually used, which differs from nItem when that was out of range and the row was appended.
int CListCtrl::InsertItem(int nItem, LPCTSTR text) {
  WndState& s = LIST;
  if (!s.hwnd) return -1;
  int i = InRange(nItem, s.rows.size() + 1) ? nItem : static_cast<int>(s.rows.size());
  ui::ListRow row;
  row.cells.push_back(text ? text : L"");
  s.rows.insert(s.rows.begin() + i, row);
  // The mark follows its row, in the same way as curSel in InsertText.
  if (s.selectionMark >= i) ++s.selectionMark;
  return i;
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage) {
  const int i = InsertItem(nItem, lpszItem);
  // The test matters for a dead window, whose fresh placeholder has no rows to index.
  if (i >= 0) LIST.rows[static_cast<std::size_t>(i)].image = nImage;
  return i;
}

int CListCtrl::GetItemImage(int nItem) const {
  const WndState& s = LIST;
  return InRange(nItem, s.rows.size()) ? s.rows[static_cast<std::size_t>(nItem)].image : -1;
}

// Only pointers are exchanged: the previous list is handed back and not deleted here. The two
// valid types, 0 and 1, have separate slots.
CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
  if (nImageListType < 0 || nImageListType > 1) return nullptr;
  CImageList*& slot = LIST.imageLists[nImageListType];
  CImageList* old = slot;
  slot = pImageList;
  return old;
}

CImageList* CListCtrl::GetImageList(int nImageListType) const {
  return nImageListType >= 0 && nImageListType <= 1 ? LIST.imageLists[nImageListType] : nullptr;
}

BOOL CListCtrl::DeleteItem(int nItem) {
  WndState& s = LIST;
  if (!InRange(nItem, s.rows.size())) return FALSE;
  s.rows.erase(s.rows.begin() + nItem);
  // The mark is dropped with its row and moves up one when an earlier row goes.
  if (s.selectionMark == nItem) s.selectionMark = -1;
  else if (s.selectionMark > nItem) --s.selectionMark;
  return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
  WndState& s = LIST;
  s.rows.clear();
  s.selectionMark = -1;
  return TRUE;
}

int CListCtrl::GetItemCount() const { return static_cast<int>(LIST.rows.size()); }

// The callback gets the rows' data values, not their indices, so SetItemData has to be called
// before sorting. A negative result puts a before b, and rows that compare equal keep their order.
// Cells, image and state move along with the row.
BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData) {
  WndState& s = LIST;
  if (!s.hwnd || pfnCompare == nullptr) return FALSE;
  std::stable_sort(s.rows.begin(), s.rows.end(), [&](const ui::ListRow& a, const ui::ListRow& b) {
    return pfnCompare(static_cast<LPARAM>(a.data), static_cast<LPARAM>(b.data), static_cast<LPARAM>(dwData)) < 0;
  });
  // A row index no longer names the same row after sorting, so the mark cannot be kept.
  s.selectionMark = -1;
  return TRUE;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR text) {
  WndState& s = LIST;
  if (!InRange(nItem, s.rows.size()) || nSubItem < 0) return FALSE;
  std::vector<std::wstring>& cells = s.rows[nItem].cells;
  // Cells are created on demand: writing sub-item 3 to a row with one cell grows it to four, with
  // 1 and 2 empty.
  if (static_cast<int>(cells.size()) <= nSubItem) cells.resize(nSubItem + 1);
  cells[nSubItem] = text ? text : L"";
  return TRUE;
}

// An existing column whose cell was never set gives an empty string, the same as a bad index.
CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
  WndState& s = LIST;
  if (!InRange(nItem, s.rows.size()) || !InRange(nSubItem, s.rows[nItem].cells.size())) return CString();
  return CString(s.rows[nItem].cells[nSubItem].c_str());
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR d) {
  WndState& s = LIST;
  if (!InRange(nItem, s.rows.size())) return FALSE;
  s.rows[nItem].data = d;
  return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const {
  WndState& s = LIST;
  return InRange(nItem, s.rows.size()) ? s.rows[nItem].data : 0;
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
  WndState& s = LIST;
  // Bits outside nMask survive: state 3 with nState 2 and nMask 1 becomes 2, as only bit 0 is
  // rewritten, here to zero.
  auto apply = [&](ui::ListRow& r) { r.state = (r.state & ~nMask) | (nState & nMask); };
  if (nItem == -1) {
    for (ui::ListRow& r : s.rows) apply(r);
    return TRUE;
  }
  if (!InRange(nItem, s.rows.size())) return FALSE;
  // With LVS_SINGLESEL, selecting one row first deselects the rest. Clearing a selection or
  // changing other bits does not touch other rows.
  if ((nMask & LVIS_SELECTED) && (nState & LVIS_SELECTED) && (s.style & LVS_SINGLESEL))
    for (ui::ListRow& r : s.rows) r.state &= ~LVIS_SELECTED;
  apply(s.rows[nItem]);
  return TRUE;
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const {
  WndState& s = LIST;
  return InRange(nItem, s.rows.size()) ? s.rows[nItem].state & nMask : 0;
}

// The search starts after nItem, so -1 begins at row 0 and the result can be passed back to
// continue. A row must satisfy both the selected and the focused flag when both are given; with
// neither, it is simply the next row.
int CListCtrl::GetNextItem(int nItem, int nFlags) const {
  WndState& s = LIST;
  for (int i = nItem + 1; i < static_cast<int>(s.rows.size()); ++i) {
    UINT st = s.rows[i].state;
    if ((nFlags & LVNI_SELECTED) && !(st & LVIS_SELECTED)) continue;
    if ((nFlags & LVNI_FOCUSED) && !(st & LVIS_FOCUSED)) continue;
    return i;
  }
  return -1;
}

// The position is the row index plus one, because row 0 would otherwise be a null position and end
// the caller's loop.
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  int i = GetNextItem(-1, LVNI_SELECTED);
  return i < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<ULONG_PTR>(i + 1));
}

// Returns the row held in pos and moves pos on to the next selected one. With rows 0 and 3
// selected, pos starts at 1, the first call returns 0 and sets it to 4, and the second returns 3
// and sets null. Call it only with a non-null pos, and remember that inserting or deleting rows in
// between shifts what it refers to.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
  int i = static_cast<int>(reinterpret_cast<ULONG_PTR>(pos)) - 1;
  int next = GetNextItem(i, LVNI_SELECTED);
  pos = next < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<ULONG_PTR>(next + 1));
  return i;
}

UINT CListCtrl::GetSelectedCount() const {
  WndState& s = LIST;
  return static_cast<UINT>(std::count_if(s.rows.begin(), s.rows.end(), [](const ui::ListRow& r) { return (r.state & LVIS_SELECTED) != 0; }));
}

int CListCtrl::GetSelectionMark() const { return LIST.selectionMark; }

int CListCtrl::SetSelectionMark(int i) {
  WndState& s = LIST;
  int old = s.selectionMark;
  s.selectionMark = i;
  return old;
}

// Replaces the whole value, so to add one style combine it with GetExtendedStyle first.
DWORD CListCtrl::SetExtendedStyle(DWORD style) {
  WndState& s = LIST;
  DWORD old = s.listExStyle;
  s.listExStyle = style;
  return old;
}

DWORD CListCtrl::GetExtendedStyle() const { return LIST.listExStyle; }

// The check mark lives in the state-image bits, from bit 12 up: 1 is unchecked (0x1000) and 2 is
// checked (0x2000). A row never given a check state has 0 there and reads as unchecked.
BOOL CListCtrl::GetCheck(int nItem) const {
  return ((GetItemState(nItem, LVIS_STATEIMAGEMASK) >> 12) == 2) ? TRUE : FALSE;
}

BOOL CListCtrl::SetCheck(int nItem, BOOL fCheck) {
  return SetItemState(nItem, INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1), LVIS_STATEIMAGEMASK);
}

// Computes a fixed layout: rows start at 20 and are 16 high, so row 2 spans 52 to 68, and the
// width is the sum of the columns. Scrolling plays no part.
BOOL CListCtrl::GetItemRect(int nItem, LPRECT r, UINT) const {
  WndState& s = LIST;
  if (!InRange(nItem, s.rows.size()) || !r) return FALSE;
  int width = 0;
  for (const ui::ListColumn& c : s.columns) width += c.width;
  *r = CRect(0, 20 + nItem * 16, width, 36 + nItem * 16);
  return TRUE;
}
#undef LIST

// ---- CTreeCtrl ----------------------------------------------------------------------------

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CreateState(static_cast<int>(CtlKind::TreeCtrl), L"SysTreeView32", L"", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

#define TREE As(this, CtlKind::TreeCtrl)

// Adds a node and returns its handle, which is its position in nodes plus one, so no handle is
// null. A null parent means the top level, like TVI_ROOT, while an unknown parent makes the
// insertion fail.
HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM hParent, HTREEITEM hAfter) {
  WndState& s = TREE;
  if (!s.hwnd) return nullptr;
  ui::TreeNode* parent = hParent == TVI_ROOT ? nullptr : ui::TreeNodeOf(s, hParent);
  if (hParent != TVI_ROOT && hParent != nullptr && !parent) return nullptr;
  ui::TreeNode node;
  node.text = text ? text : L"";
  node.parent = parent ? hParent : nullptr;
  // Starts the item as unchecked (image 1) instead of without a check state.
  if ((s.style & TVS_CHECKBOXES)) node.state |= INDEXTOSTATEIMAGEMASK(1);
  s.nodes.push_back(node);
  auto h = reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(s.nodes.size()));
  // The parent is looked up again, since push_back may have moved the nodes and left the earlier
  // pointer stale; from here that pointer serves only as a flag.
  std::vector<HTREEITEM>& list = parent ? ui::TreeNodeOf(s, hParent)->children : s.treeRoots;
  if (hAfter == TVI_FIRST) {
    list.insert(list.begin(), h);
  } else if (hAfter == TVI_SORT) {
    // Places the item before the first sibling with greater text, so B lands between A and C and
    // equal texts stay in insertion order. The comparison is case-sensitive, and it assumes
    // siblings that are already sorted.
    auto at = std::find_if(list.begin(), list.end(), [&](HTREEITEM o) { return ui::TreeNodeOf(s, o)->text > node.text; });
    list.insert(at, h);
  } else {
    // A handle not found among these siblings, TVI_LAST included, puts the item at the end.
    auto at = std::find(list.begin(), list.end(), hAfter);
    list.insert(at == list.end() ? list.end() : at + 1, h);
  }
  return h;
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int nImage, int nSelectedImage, HTREEITEM hParent, HTREEITEM hAfter) {
  HTREEITEM h = InsertItem(text, hParent, hAfter);
  // Relies on the lookup giving null for the null handle of a failed insertion, which leaves the
  // images unset.
  if (ui::TreeNode* n = ui::TreeNodeOf(TREE, h)) {
    n->image = nImage;
    n->selectedImage = nSelectedImage;
  }
  return h;
}

// Unlinks the item from its siblings, then walks its subtree with an explicit stack and marks each
// node dead. The nodes stay in the vector, because erasing one would shift the positions that the
// remaining handles stand for.
BOOL CTreeCtrl::DeleteItem(HTREEITEM h) {
  WndState& s = TREE;
  if (h == TVI_ROOT) return DeleteAllItems();
  ui::TreeNode* n = ui::TreeNodeOf(s, h);
  if (!n) return FALSE;
  std::vector<HTREEITEM>& list = n->parent ? ui::TreeNodeOf(s, n->parent)->children : s.treeRoots;
  std::erase(list, h);
  std::vector<HTREEITEM> stack{h};
  while (!stack.empty()) {
    HTREEITEM c = stack.back();
    stack.pop_back();
    ui::TreeNode* cn = ui::TreeNodeOf(s, c);
    if (!cn) continue;
    cn->alive = false;
    // If the selected item lies in the deleted subtree, nothing is selected afterwards, and the
    // parent gets no notification.
    if (s.caret == c) s.caret = nullptr;
    stack.insert(stack.end(), cn->children.begin(), cn->children.end());
  }
  return TRUE;
}

// Unlike DeleteItem this empties the vector, so numbering starts again and an old handle may come
// to name a new item. Discard kept handles after this call.
BOOL CTreeCtrl::DeleteAllItems() {
  WndState& s = TREE;
  s.nodes.clear();
  s.treeRoots.clear();
  s.caret = nullptr;
  return TRUE;
}

// Counts by walking the tree, because nodes still contains the deleted items.
UINT CTreeCtrl::GetCount() const { return static_cast<UINT>(ui::TreeOrder(TREE, false).size()); }

HTREEITEM CTreeCtrl::GetRootItem() const {
  WndState& s = TREE;
  return s.treeRoots.empty() ? nullptr : s.treeRoots.front();
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM h) const {
  WndState& s = TREE;
  // TVI_ROOT and null both stand for the invisible root, whose first child is the first top-level
  // item.
  if (h == TVI_ROOT || h == nullptr) return GetRootItem();
  ui::TreeNode* n = ui::TreeNodeOf(s, h);
  return n && !n->children.empty() ? n->children.front() : nullptr;
}

namespace {
// Finds h in its parent's child list, or in the top-level list, and moves by step. Going past
// either end gives null, which ends a caller's loop over siblings.
HTREEITEM Sibling(WndState& s, HTREEITEM h, int step) {
  ui::TreeNode* n = ui::TreeNodeOf(s, h);
  if (!n) return nullptr;
  const std::vector<HTREEITEM>& list = n->parent ? ui::TreeNodeOf(s, n->parent)->children : s.treeRoots;
  auto it = std::find(list.begin(), list.end(), h);
  long i = (it - list.begin()) + step;
  return i >= 0 && i < static_cast<long>(list.size()) ? list[i] : nullptr;
}
}  // namespace

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM h) const { return Sibling(TREE, h, 1); }
HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM h) const { return Sibling(TREE, h, -1); }

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM h) const {
  ui::TreeNode* n = ui::TreeNodeOf(TREE, h);
  return n ? n->parent : nullptr;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM h, UINT code) const {
  switch (code) {
    case TVGN_ROOT: return GetRootItem();
    case TVGN_NEXT: return GetNextSiblingItem(h);
    case TVGN_PREVIOUS: return GetPrevSiblingItem(h);
    case TVGN_PARENT: return GetParentItem(h);
    case TVGN_CHILD: return GetChildItem(h);
    case TVGN_CARET: return GetSelectedItem();
    case TVGN_FIRSTVISIBLE: return GetFirstVisibleItem();
    case TVGN_NEXTVISIBLE: return GetNextVisibleItem(h);
    case TVGN_DROPHILITE: return GetDropHilightItem();
    default: return nullptr;
  }
}

// No scroll position is kept, so the first visible item is the first top-level one.
HTREEITEM CTreeCtrl::GetFirstVisibleItem() const { return GetRootItem(); }

// Steps through the visible order, so it may go down to a child or back up to a later sibling of
// an ancestor. An item that is not in that order, or is its last, gives null.
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM h) const {
  std::vector<HTREEITEM> order = ui::TreeOrder(TREE, true);
  auto it = std::find(order.begin(), order.end(), h);
  return it == order.end() || it + 1 == order.end() ? nullptr : *(it + 1);
}

HTREEITEM CTreeCtrl::GetSelectedItem() const { return TREE.caret; }

// A null handle clears the selection. Choosing the item already selected succeeds without a second
// notification, which also stops a handler that selects it again from looping.
BOOL CTreeCtrl::SelectItem(HTREEITEM h) {
  WndState& s = TREE;
  if (h && !ui::TreeNodeOf(s, h)) return FALSE;
  if (s.caret == h) return TRUE;
  // A new caret item is announced to the parent, as the tree does for TVM_SELECTITEM.
  NMTREEVIEW nm;
  nm.itemOld = s.caret;
  nm.itemNew = h;
  // Set before the notification, so a handler that calls GetSelectedItem sees the new item; the
  // old one travels in nm.itemOld.
  s.caret = h;
  ui::NotifyParent(s, nm.hdr, TVN_SELCHANGED);
  return TRUE;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM h) const {
  ui::TreeNode* n = ui::TreeNodeOf(TREE, h);
  return n && !n->children.empty() ? TRUE : FALSE;
}

CString CTreeCtrl::GetItemText(HTREEITEM h) const {
  ui::TreeNode* n = ui::TreeNodeOf(TREE, h);
  return n ? CString(n->text.c_str()) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM h, LPCTSTR text) {
  ui::TreeNode* n = ui::TreeNodeOf(TREE, h);
  if (!n) return FALSE;
  n->text = text ? text : L"";
  return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM h) const {
  ui::TreeNode* n = ui::TreeNodeOf(TREE, h);
  return n ? n->data : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM h, DWORD_PTR d) {
  ui::TreeNode* n = ui::TreeNodeOf(TREE, h);
  if (!n) return FALSE;
  n->data = d;
  return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM h, UINT mask) const {
  WndState& s = TREE;
  ui::TreeNode* n = ui::TreeNodeOf(s, h);
  if (!n) return 0;
  // Selection belongs to the tree's caret, so the selected bit is added on reading and need not be
  // in the node's own state.
  UINT st = n->state | (s.caret == h ? TVIS_SELECTED : 0);
  return st & mask;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM h, UINT state, UINT mask) {
  ui::TreeNode* n = ui::TreeNodeOf(TREE, h);
  if (!n) return FALSE;
  n->state = (n->state & ~mask) | (state & mask);
  return TRUE;
}

BOOL CTreeCtrl::GetCheck(HTREEITEM h) const { return (GetItemState(h, TVIS_STATEIMAGEMASK) >> 12) == 2 ? TRUE : FALSE; }

// Uses the same image numbers as CListCtrl: 1 unchecked, 2 checked. Just those bits change, so
// expansion and drop highlight are kept.
BOOL CTreeCtrl::SetCheck(HTREEITEM h, BOOL fCheck) {
  return SetItemState(h, INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1), TVIS_STATEIMAGEMASK);
}

// Changes nothing but the expanded flag, even for an item without children, and does not notify
// the parent.
BOOL CTreeCtrl::Expand(HTREEITEM h, UINT code) {
  ui::TreeNode* n = ui::TreeNodeOf(TREE, h);
  if (!n) return FALSE;
  if (code == TVE_EXPAND) n->state |= TVIS_EXPANDED;
  if (code == TVE_COLLAPSE) n->state &= ~TVIS_EXPANDED;
  if (code == TVE_TOGGLE) n->state ^= TVIS_EXPANDED;
  return TRUE;
}

// Both outputs keep their former values when the item does not exist.
BOOL CTreeCtrl::GetItemImage(HTREEITEM h, int& nImage, int& nSelectedImage) const {
  ui::TreeNode* n = ui::TreeNodeOf(TREE, h);
  if (!n) return FALSE;
  nImage = n->image;
  nSelectedImage = n->selectedImage;
  return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM h, int nImage, int nSelectedImage) {
  ui::TreeNode* n = ui::TreeNodeOf(TREE, h);
  if (!n) return FALSE;
  n->image = nImage;
  n->selectedImage = nSelectedImage;
  return TRUE;
}

// The highlight is removed from all nodes before one is marked, so at most one carries it after
// the call. Null only removes it.
BOOL CTreeCtrl::SelectDropTarget(HTREEITEM h) {
  WndState& s = TREE;
  if (h && !ui::TreeNodeOf(s, h)) return FALSE;
  for (ui::TreeNode& n : s.nodes) n.state &= ~TVIS_DROPHILITED;
  if (h) ui::TreeNodeOf(s, h)->state |= TVIS_DROPHILITED;
  return TRUE;
}

HTREEITEM CTreeCtrl::GetDropHilightItem() const {
  WndState& s = TREE;
  for (HTREEITEM h : ui::TreeOrder(s, false))
    if (ui::TreeNodeOf(s, h)->state & TVIS_DROPHILITED) return h;
  return nullptr;
}

UINT CTreeCtrl::GetVisibleCount() const {
  WndState& s = TREE;
  // Whole rows only: a height of 100 with items 16 high gives 6. A negative height counts as 0.
  return s.itemHeight > 0 ? static_cast<UINT>(std::max(0, s.rect.Height()) / s.itemHeight) : 0;
}

SHORT CTreeCtrl::SetItemHeight(SHORT cy) {
  WndState& s = TREE;
  SHORT old = static_cast<SHORT>(s.itemHeight);
  // Zero or a negative height becomes 16, because HitTest divides by this value.
  s.itemHeight = cy > 0 ? cy : 16;
  return old;
}

SHORT CTreeCtrl::GetItemHeight() const { return static_cast<SHORT>(TREE.itemHeight); }

namespace {
// GetItemRect and HitTest share these two widths, so what one reports as the text area the other
// recognises as the label; change them together.
constexpr int kIndent = 19;
constexpr int kBox = 16;

// Counts the steps up to the top level, so a top-level item is 0 and its child 1.
int Level(WndState& s, HTREEITEM h) {
  int level = 0;
  for (ui::TreeNode* n = ui::TreeNodeOf(s, h); n && n->parent; n = ui::TreeNodeOf(s, n->parent)) ++level;
  return level;
}
}  // namespace

// Fails for an item hidden in the visible order. An item on level 1 with check boxes has its text
// at 19 + 16 = 35, and "abc" ends at 35 + 24 + 4 = 63; without bTextOnly the rectangle spans the
// tree's full width.
BOOL CTreeCtrl::GetItemRect(HTREEITEM h, LPRECT r, BOOL bTextOnly) const {
  WndState& s = TREE;
  std::vector<HTREEITEM> order = ui::TreeOrder(s, true);
  auto it = std::find(order.begin(), order.end(), h);
  if (it == order.end() || !r) return FALSE;
  int row = static_cast<int>(it - order.begin());
  int x = Level(s, h) * kIndent + ((s.style & TVS_CHECKBOXES) ? kBox : 0);
  *r = CRect(bTextOnly ? x : 0, row * s.itemHeight, bTextOnly ? x + 8 * static_cast<int>(ui::TreeNodeOf(s, h)->text.size()) + 4 : s.rect.Width(),
             (row + 1) * s.itemHeight);
  return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const {
  WndState& s = TREE;
  std::vector<HTREEITEM> order = ui::TreeOrder(s, true);
  // Negative y is handled apart because integer division rounds towards zero: -5 / 16 would give
  // row 0.
  int row = pt.y < 0 ? -1 : pt.y / s.itemHeight;
  if (pFlags) *pFlags = TVHT_NOWHERE;
  if (row < 0 || row >= static_cast<int>(order.size())) return nullptr;
  HTREEITEM h = order[row];
  int x0 = Level(s, h) * kIndent;
  UINT flags;
  // On level 1 with check boxes, x below 19 is the indent, 19 to 34 the box and 35 onwards the
  // label. The label has no right limit, so a point beyond the text still hits it.
  if (pt.x < x0)
    flags = TVHT_ONITEMINDENT;
  else if ((s.style & TVS_CHECKBOXES) && pt.x < x0 + kBox)
    flags = TVHT_ONITEMSTATEICON;
  else
    flags = TVHT_ONITEMLABEL;
  if (pFlags) *pFlags = flags;
  return h;
}
#undef TREE

// ---- CTabCtrl -----------------------------------------------------------------------------

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CreateState(static_cast<int>(CtlKind::TabCtrl), L"SysTabControl32", L"", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

LONG CTabCtrl::InsertItem(int nItem, LPCTSTR text) {
  WndState& s = As(this, CtlKind::TabCtrl);
  int i = InsertText(s, nItem, text);
  // The first tab added becomes the selected one.
  if (s.curSel < 0) s.curSel = 0;
  return i;
}
// A negative index becomes a large UINT here, turns negative again inside DeleteText and is
// refused there.
BOOL CTabCtrl::DeleteItem(int nItem) { return DeleteText(As(this, CtlKind::TabCtrl), nItem) >= 0; }
BOOL CTabCtrl::DeleteAllItems() {
  ResetText(As(this, CtlKind::TabCtrl));
  return TRUE;
}
int CTabCtrl::GetItemCount() const { return static_cast<int>(As(this, CtlKind::TabCtrl).items.size()); }
int CTabCtrl::GetCurSel() const { return As(this, CtlKind::TabCtrl).curSel; }
BOOL CTabCtrl::GetItemRect(int nItem, LPRECT r) const {
  WndState& s = As(this, CtlKind::TabCtrl);
  if (!InRange(nItem, s.items.size()) || r == nullptr) return FALSE;
  // Tabs lie side by side from x 2, each 12 plus 8 per character wide: "Map" spans 2 to 38 and a
  // following "Log" 38 to 74.
  int x = 2;
  for (int i = 0; i < nItem; ++i) x += 12 + 8 * static_cast<int>(s.items[static_cast<size_t>(i)].size());
  *r = CRect(x, 2, x + 12 + 8 * static_cast<int>(s.items[static_cast<size_t>(nItem)].size()), 22);
  return TRUE;
}

// Returns the previous index, so -1 can mean either a bad index or that no tab was selected
// before. The parent is not notified.
int CTabCtrl::SetCurSel(int n) {
  WndState& s = As(this, CtlKind::TabCtrl);
  if (!InRange(n, s.items.size())) return -1;
  int old = s.curSel;
  s.curSel = n;
  return old;
}

// ---- CSpinButtonCtrl, CProgressCtrl ---------------------------------------------------------

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CreateState(static_cast<int>(CtlKind::Spin), L"msctls_updown32", L"", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}
void CSpinButtonCtrl::SetRange(short lo, short hi) { SetRange32(lo, hi); }
void CSpinButtonCtrl::SetRange32(int lo, int hi) {
  WndState& s = As(this, CtlKind::Spin);
  s.lower = lo;
  s.upper = hi;
}
void CSpinButtonCtrl::GetRange32(int& lo, int& hi) const {
  WndState& s = As(this, CtlKind::Spin);
  lo = s.lower;
  hi = s.upper;
}
int CSpinButtonCtrl::GetPos() const { return As(this, CtlKind::Spin).pos; }
int CSpinButtonCtrl::SetPos(int nPos) {
  WndState& s = As(this, CtlKind::Spin);
  int old = s.pos;
  // Ordering the limits first allows a reversed range such as 100 to 0; std::clamp requires its
  // lower bound not to exceed the upper.
  s.pos = std::clamp(nPos, std::min(s.lower, s.upper), std::max(s.lower, s.upper));
  // The buddy shows the clamped value, not the one asked for, and is skipped when none is set.
  if (WndState* b = ui::Lookup(s.buddy)) b->text = std::to_wstring(s.pos);
  return old;
}
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pBuddy) {
  WndState& s = As(this, CtlKind::Spin);
  CWnd* old = CWnd::FromHandle(s.buddy);
  // Keeps the handle, not the CWnd pointer, so SetPos looks the window up each time. Null detaches
  // the buddy.
  s.buddy = pBuddy ? pBuddy->m_hWnd : nullptr;
  return old;
}
CWnd* CSpinButtonCtrl::GetBuddy() const { return CWnd::FromHandle(As(this, CtlKind::Spin).buddy); }

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CreateState(static_cast<int>(CtlKind::Progress), L"msctls_progress32", L"", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}
void CProgressCtrl::SetRange(short lo, short hi) { SetRange32(lo, hi); }
void CProgressCtrl::SetRange32(int lo, int hi) {
  WndState& s = As(this, CtlKind::Progress);
  s.lower = lo;
  s.upper = hi;
}
// Stores the position without limiting it to the range, unlike the spin control.
int CProgressCtrl::SetPos(int nPos) {
  WndState& s = As(this, CtlKind::Progress);
  int old = s.pos;
  s.pos = nPos;
  return old;
}
int CProgressCtrl::GetPos() const { return As(this, CtlKind::Progress).pos; }
int CProgressCtrl::SetStep(int nStep) {
  WndState& s = As(this, CtlKind::Progress);
  int old = s.step;
  s.step = nStep;
  return old;
}
int CProgressCtrl::StepIt() {
  WndState& s = As(this, CtlKind::Progress);
  int old = s.pos;
  s.pos += s.step;
  // Passing the top carries the excess over from the bottom: range 0 to 100, position 95 and step
  // 10 give 105, stored as 5. Landing exactly on 100 stays there.
  if (s.pos > s.upper) s.pos = s.lower + (s.pos - s.upper);
  return old;
}

namespace ui {

// Applies a click at pt: on the check box it toggles the check, on the label it selects the item.
// The indent and empty space change nothing but still lead to NM_CLICK.
void TreeDefaultClick(WndState& tree, POINT pt) {
  auto* ctl = static_cast<CTreeCtrl*>(CWnd::FromHandle(tree.hwnd));
  UINT flags = 0;
  HTREEITEM h = ctl->HitTest(CPoint(pt), &flags);
  // The handle is copied because a TVN_SELCHANGED handler may destroy the tree, after which the
  // tree reference must not be used.
  HWND self = tree.hwnd;
  if (h && (flags & TVHT_ONITEMSTATEICON)) {
    ctl->SetCheck(h, !ctl->GetCheck(h));
  } else if (h && (flags & (TVHT_ONITEMLABEL | TVHT_ONITEMICON)) && tree.caret != h) {
    NMTREEVIEW nm;
    nm.itemOld = tree.caret;
    nm.itemNew = h;
    // The caret changes before the parent hears of it, as in SelectItem, and a click on the item
    // already selected sends no change.
    tree.caret = h;
    NotifyParent(tree, nm.hdr, TVN_SELCHANGED);
  }
  // Looks the tree up afresh, so NM_CLICK goes out after any selection change and only if the
  // window still exists.
  if (WndState* s = Lookup(self)) {
    NMHDR click;
    NotifyParent(*s, click, NM_CLICK);
  }
}

}  // namespace ui
