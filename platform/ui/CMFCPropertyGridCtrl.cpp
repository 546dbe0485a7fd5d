/*
 * Holds a tree of named values and plays a user's edits, clicks and keystrokes on it without a
 * real in-place editor. An edit enters at EditPropertyValue, which parks the text in the property,
 * lets OnUpdateValue convert it through TextToVar and SetValue, and then has the grid message its
 * parent window. Grid and parent properties own their children through unique_ptr, while each
 * property keeps a plain pointer back to its grid, set for a whole subtree at once. Row positions
 * are not stored: they are worked out from the visible properties whenever a rectangle or a click
 * needs them.
 */
#include "ui/CMFCPropertyGridCtrl.h"

#include "ui/CDC.h"
#include "ui/DialogDriver.h"
#include "ui/WndState.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <string>

namespace {

std::wstring TrimmedPropertyText(const std::wstring& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && std::iswspace(s[a])) ++a;
  while (b > a && std::iswspace(s[b - 1])) --b;
  return s.substr(a, b - a);
}

// The whole text as an integer or a real; false when it is no number.
bool ParseWholeInteger(const std::wstring& text, long long& v) {
  const std::wstring t = TrimmedPropertyText(text);
  // Blank text needs its own test: wcstoll would stop at once on the terminator and the check
  // below would accept it as 0.
  if (t.empty()) return false;
  wchar_t* end = nullptr;
  // wcstoll reports overflow only through errno and never resets it, so a stale ERANGE would
  // reject a good number.
  errno = 0;
  v = std::wcstoll(t.c_str(), &end, 10);
  // The end pointer must sit on the terminator, so "12" passes and "12abc" does not.
  return *end == 0 && errno != ERANGE;
}

bool ParseWholeReal(const std::wstring& text, double& v) {
  const std::wstring t = TrimmedPropertyText(text);
  if (t.empty()) return false;
  wchar_t* end = nullptr;
  v = std::wcstod(t.c_str(), &end);
  // wcstod also reads "inf" and "nan" and returns infinity on overflow; isfinite turns all of
  // these away.
  return *end == 0 && std::isfinite(v) && std::fabs(v) <= ui::kMaxFieldMagnitude;
}

// Whether an integer fits the variant type that is to hold it.
bool FitsIntegerType(VARTYPE vt, long long n) {
  switch (vt) {
    case VT_I2: return n >= SHRT_MIN && n <= SHRT_MAX;
    case VT_UI1: return n >= 0 && n <= 255;
    case VT_UI2: return n >= 0 && n <= USHRT_MAX;
    case VT_UI4:
    case VT_UINT: return n >= 0 && n <= static_cast<long long>(UINT_MAX);
    case VT_I8: return true;
    // VT_I4 and VT_INT land here and get the 32-bit signed range.
    default: return n >= INT_MIN && n <= INT_MAX;
  }
}

// Depth-first search, parent before children: a sub-item of the first property is found ahead of a
// later top-level property with the same name.
CMFCPropertyGridProperty* FindPropertyByName(const std::vector<CMFCPropertyGridProperty*>& props, const CString& name) {
  for (CMFCPropertyGridProperty* p : props) {
    if (name == p->GetName()) return p;
    std::vector<CMFCPropertyGridProperty*> subs;
    for (int i = 0; i < p->GetSubItemsCount(); ++i) subs.push_back(p->GetSubItem(i));
    if (CMFCPropertyGridProperty* q = FindPropertyByName(subs, name)) return q;
  }
  return nullptr;
}

}  // namespace

CMFCPropertyGridProperty::CMFCPropertyGridProperty(const CString& strGroupName, DWORD_PTR dwData, BOOL bIsValueList)
    : m_strName(strGroupName), m_dwData(dwData), m_bGroup(TRUE), m_bIsValueList(bIsValueList) {}

// Value and original start out equal, so the property begins unmodified. m_bGroup stays FALSE,
// which makes AddSubItem refuse children here.
CMFCPropertyGridProperty::CMFCPropertyGridProperty(const CString& strName, const COleVariant& varValue,
                                                   LPCTSTR lpszDescr, DWORD_PTR dwData, LPCTSTR, LPCTSTR, LPCTSTR)
    : m_strName(strName), m_strDescr(lpszDescr ? lpszDescr : L""), m_varValue(varValue), m_varValueOrig(varValue),
      m_dwData(dwData) {}

CMFCPropertyGridProperty::~CMFCPropertyGridProperty() = default;

// On success the group owns pProp, which must therefore come from new and have no other owner; on
// FALSE it remains the caller's. The group may not be in a grid yet: m_pWndList is then null, and
// AddProperty later sets it for the whole subtree.
BOOL CMFCPropertyGridProperty::AddSubItem(CMFCPropertyGridProperty* pProp) {
  if (pProp == nullptr || !m_bGroup) return FALSE;
  pProp->m_pParent = this;
  pProp->SetOwnerList(m_pWndList);
  m_subItems.emplace_back(pProp);
  return TRUE;
}

CMFCPropertyGridProperty* CMFCPropertyGridProperty::GetSubItem(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetSubItemsCount()) return nullptr;
  return m_subItems[static_cast<std::size_t>(nIndex)].get();
}

BOOL CMFCPropertyGridProperty::AddOption(LPCTSTR lpszOption, BOOL bInsertUnique) {
  const CString option(lpszOption ? lpszOption : L"");
  if (bInsertUnique)
    for (const CString& o : m_options)
      if (o == option) return FALSE;
  m_options.push_back(option);
  return TRUE;
}

// The pointer refers to the stored string, so use it only until the option list changes.
LPCTSTR CMFCPropertyGridProperty::GetOption(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetOptionCount()) return nullptr;
  return m_options[static_cast<std::size_t>(nIndex)].GetString();
}

void CMFCPropertyGridProperty::SetValue(const COleVariant& varValue) {
  if (m_bGroup && !m_bIsValueList) return;
  m_varValue = varValue;
  // Compared with the original rather than the previous value, so setting the original value again
  // clears the flag.
  m_bIsModified = !(m_varValue == m_varValueOrig);
}

BOOL CMFCPropertyGridProperty::Show(BOOL bShow, BOOL) {
  m_bIsVisible = bShow;
  return TRUE;
}

BOOL CMFCPropertyGridProperty::Enable(BOOL bEnable) {
  m_bEnabled = bEnable;
  return TRUE;
}

// A value list is built recursively from its sub-items, for example "10, 20" from two integers,
// the form EditPropertyValue splits again. A plain group shows nothing.
CString CMFCPropertyGridProperty::FormatProperty() {
  if (m_bGroup) {
    if (!m_bIsValueList) return CString();
    std::wstring out;
    for (std::size_t i = 0; i < m_subItems.size(); ++i) {
      if (i) out += L", ";
      out += m_subItems[i]->FormatProperty().GetString();
    }
    return CString(out);
  }
  switch (m_varValue.vt) {
    case VT_R4:
    case VT_R8: {
      // As the class library shows reals: shortest form of six significant digits.
      wchar_t buf[64];
      // A float is widened for the variadic call, and six digits hide the widening error: 0.1f
      // prints as 0.1. Larger numbers are rounded in the text, 1234567 becoming 1.23457e+06.
      std::swprintf(buf, 64, L"%g", m_varValue.vt == VT_R4 ? static_cast<double>(m_varValue.fltVal) : m_varValue.dblVal);
      return CString(buf);
    }
    case VT_BOOL:
      return CString(m_varValue.boolVal ? L"True" : L"False");
    default:
      return m_varValue.ToString();
  }
}

// Works on a copy and calls SetValue only once the text has been converted, so each FALSE return
// leaves the stored value and the modified flag untouched. The type of the current value decides
// how the text is read.
BOOL CMFCPropertyGridProperty::TextToVar(const CString& strText) {
  const std::wstring text = strText.GetString();
  COleVariant v = m_varValue;
  switch (m_varValue.vt) {
    case VT_I2:
    case VT_I4:
    case VT_INT:
    case VT_I8:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_UINT: {
      long long n = 0;
      // The range check comes before the narrowing casts below, which would otherwise wrap: 300
      // for a VT_UI1 is refused instead of becoming 44.
      if (!ParseWholeInteger(text, n) || !FitsIntegerType(m_varValue.vt, n)) return FALSE;
      if (m_varValue.vt == VT_I2) v = static_cast<short>(n);
      else if (m_varValue.vt == VT_I8) v = n;
      else if (m_varValue.vt == VT_UI1) v = static_cast<BYTE>(n);
      else v.lVal = static_cast<int>(n), v.vt = m_varValue.vt;
      break;
    }
    case VT_R4:
    case VT_R8: {
      double d = 0;
      if (!ParseWholeReal(text, d)) return FALSE;
      if (m_varValue.vt == VT_R4) v = static_cast<float>(d);
      else v = d;
      break;
    }
    case VT_BOOL:
      // Matched exactly, with no trimming and with case; the words are the ones FormatProperty
      // writes.
      if (text == L"True" || text == L"1") v = true;
      else if (text == L"False" || text == L"0") v = false;
      else return FALSE;
      break;
    default: {
      // Restricts the text to the options only when free editing is off and at least one option
      // exists.
      if (!m_bAllowEdit && !m_options.empty()) {
        bool found = false;
        for (const CString& o : m_options) found = found || o == strText;
        if (!found) return FALSE;
      }
      v = strText;
      break;
    }
  }
  SetValue(v);
  return TRUE;
}

// Reads the text EditOne has just stored. The grid is told after the value is in place, so its
// parent can read the new value from the property, and it is told even when that value equals the
// old one.
BOOL CMFCPropertyGridProperty::OnUpdateValue() {
  if (!TextToVar(m_strInPlace)) return FALSE;
  if (m_pWndList) m_pWndList->OnPropertyChanged(this);
  return TRUE;
}

// Recurses so that sub-items added before their group joined a grid also learn which grid holds
// them; edits and clicks are refused when this pointer does not match.
void CMFCPropertyGridProperty::SetOwnerList(CMFCPropertyGridCtrl* pWndList) {
  m_pWndList = pWndList;
  for (auto& s : m_subItems) s->SetOwnerList(pWndList);
}

CMFCPropertyGridCtrl::CMFCPropertyGridCtrl() = default;

CMFCPropertyGridCtrl::~CMFCPropertyGridCtrl() = default;

void CMFCPropertyGridCtrl::SetCustomColors(COLORREF clrBackground, COLORREF clrText, COLORREF clrGroupBackground,
                                           COLORREF clrGroupText, COLORREF clrDescriptionBackground,
                                           COLORREF clrDescriptionText, COLORREF clrLine) {
  // The order of this array is the index order GetCustomColors reads back; change both together.
  const COLORREF c[7] = {clrBackground, clrText, clrGroupBackground, clrGroupText, clrDescriptionBackground,
                         clrDescriptionText, clrLine};
  std::copy(c, c + 7, m_colors);
}

void CMFCPropertyGridCtrl::GetCustomColors(COLORREF& clrBackground, COLORREF& clrText, COLORREF& clrGroupBackground,
                                           COLORREF& clrGroupText, COLORREF& clrDescriptionBackground,
                                           COLORREF& clrDescriptionText, COLORREF& clrLine) const {
  clrBackground = m_colors[0], clrText = m_colors[1], clrGroupBackground = m_colors[2], clrGroupText = m_colors[3];
  clrDescriptionBackground = m_colors[4], clrDescriptionText = m_colors[5], clrLine = m_colors[6];
}

BOOL CMFCPropertyGridCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CreateState(static_cast<int>(ui::CtlKind::Window), L"MFCPropertyGrid", L"", dwStyle, rect, pParentWnd, nID);
}

int CMFCPropertyGridCtrl::AddProperty(CMFCPropertyGridProperty* pProp, BOOL, BOOL) {
  if (pProp == nullptr) return -1;
  pProp->SetOwnerList(this);
  m_props.emplace_back(pProp);
  return GetPropertyCount() - 1;
}

BOOL CMFCPropertyGridCtrl::DeleteProperty(CMFCPropertyGridProperty*& pProp, BOOL, BOOL) {
  if (pProp == nullptr) return FALSE;
  // A sub-item is owned by its parent's list and a top-level property by m_props, so the parent
  // link tells which list to search.
  auto& list = pProp->m_pParent ? pProp->m_pParent->m_subItems : m_props;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() != pProp) continue;
    if (m_pSel == pProp) m_pSel = nullptr;
    // Erasing the unique_ptr deletes the property with all its sub-items and invalidates the
    // iterator, hence the return right after it.
    list.erase(it);
    pProp = nullptr;
    return TRUE;
  }
  return FALSE;
}

void CMFCPropertyGridCtrl::RemoveAll() {
  // The selection is a plain pointer into the properties about to be destroyed, so it is dropped
  // too.
  m_pSel = nullptr;
  m_props.clear();
}

CMFCPropertyGridProperty* CMFCPropertyGridCtrl::GetProperty(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetPropertyCount()) return nullptr;
  return m_props[static_cast<std::size_t>(nIndex)].get();
}

// Breadth-first: all top-level properties are tried before any sub-item. Properties made without
// data hold 0, so looking for 0 returns the first of those.
CMFCPropertyGridProperty* CMFCPropertyGridCtrl::FindItemByData(DWORD_PTR dwData, BOOL bSearchSubItems) const {
  std::vector<CMFCPropertyGridProperty*> todo;
  for (const auto& p : m_props) todo.push_back(p.get());
  // The list grows inside the loop, so it is walked by index; push_back may reallocate and would
  // invalidate iterators.
  for (std::size_t i = 0; i < todo.size(); ++i) {
    if (todo[i]->GetData() == dwData) return todo[i];
    if (bSearchSubItems)
      for (int k = 0; k < todo[i]->GetSubItemsCount(); ++k) todo.push_back(todo[i]->GetSubItem(k));
  }
  return nullptr;
}

CMFCPropertyGridProperty* CMFCPropertyGridCtrl::FindItemByName(const CString& name) const {
  std::vector<CMFCPropertyGridProperty*> level;
  for (const auto& p : m_props) level.push_back(p.get());
  // The whole text is tried as a name first, so a property whose own name contains a dot wins over
  // a path.
  if (CMFCPropertyGridProperty* p = FindPropertyByName(level, name)) return p;
  // A path "GROUP.SUB": each part among the sub-items of the one before.
  const std::wstring path = name.GetString();
  CMFCPropertyGridProperty* cur = nullptr;
  std::size_t start = 0;
  // For "GROUP.SUB" the first pass takes "GROUP" among the top-level properties and moves start to
  // 6; the second finds no further dot and returns "SUB" from that group's sub-items. A part with
  // no match ends the search with null.
  while (start <= path.size()) {
    const std::size_t dot = path.find(L'.', start);
    const std::wstring part = path.substr(start, dot == std::wstring::npos ? std::wstring::npos : dot - start);
    CMFCPropertyGridProperty* next = nullptr;
    for (CMFCPropertyGridProperty* p : level)
      if (part == p->GetName()) next = p;
    if (next == nullptr) return nullptr;
    cur = next;
    if (dot == std::wstring::npos) return cur;
    level.clear();
    for (int k = 0; k < cur->GetSubItemsCount(); ++k) level.push_back(cur->GetSubItem(k));
    start = dot + 1;
  }
  return nullptr;
}

void CMFCPropertyGridCtrl::EnableHeaderCtrl(BOOL bEnable, LPCTSTR lpszLeftColumn, LPCTSTR lpszRightColumn) {
  m_bHeaderCtrl = bEnable;
  m_strLeftTitle = lpszLeftColumn ? lpszLeftColumn : L"";
  m_strRightTitle = lpszRightColumn ? lpszRightColumn : L"";
}

// The message is sent, not posted, so the parent's handler runs before the edit returns. EditOne
// still clears the property's text afterwards, so the handler must leave pProp alive.
void CMFCPropertyGridCtrl::OnPropertyChanged(CMFCPropertyGridProperty* pProp) const {
  ui::WndState* s = ui::Lookup(m_hWnd);
  if (s == nullptr || s->parent == nullptr) return;
  ::SendMessageW(s->parent, AFX_WM_PROPERTY_CHANGED, static_cast<WPARAM>(s->id), reinterpret_cast<LPARAM>(pProp));
}

// The text is held in the property only during the call, where a derived OnUpdateValue can read it
// through GetInPlaceText, and is emptied whether or not it was accepted.
BOOL CMFCPropertyGridCtrl::EditOne(CMFCPropertyGridProperty* pProp, const CString& text) {
  pProp->m_strInPlace = text;
  const BOOL ok = pProp->OnUpdateValue();
  pProp->m_strInPlace.Empty();
  return ok;
}

BOOL CMFCPropertyGridCtrl::EditPropertyValue(CMFCPropertyGridProperty* pProp, const CString& text) {
  if (pProp == nullptr || pProp->m_pWndList != this) return FALSE;
  // Walks up to the top level, since a hidden or disabled ancestor blocks the edit as well.
  for (CMFCPropertyGridProperty* p = pProp; p; p = p->GetParent())
    if (!p->IsVisible() || !p->IsEnabled()) return FALSE;
  if (pProp->IsGroup() && !pProp->IsValueList()) return FALSE;
  // Selected before the text is converted, so a property that refuses the text still becomes the
  // current one.
  m_pSel = pProp;
  if (!pProp->IsGroup()) return EditOne(pProp, text);
  // A value list: "a, b, c" into its sub-items in order, each as a user edits it.
  const std::wstring all = text.GetString();
  std::vector<std::wstring> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = all.find(L',', start);
    parts.push_back(TrimmedPropertyText(all.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start)));
    if (comma == std::wstring::npos) break;
    start = comma + 1;
  }
  // The number of parts must match before anything is changed: "1, 2" for three sub-items is
  // refused whole. Empty text counts as one empty part.
  if (static_cast<int>(parts.size()) != pProp->GetSubItemsCount()) return FALSE;
  // Sub-items are edited one at a time, each with its own notification, and the first refusal
  // stops the loop; with "5, x" for two integers the first already holds 5 when FALSE is returned.
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (!EditOne(pProp->GetSubItem(static_cast<int>(i)), CString(parts[i]))) return FALSE;
  return TRUE;
}

CFont& GetBoldFont() {
  // Built on the first call and never deleted, so the returned reference stays valid until the
  // process ends.
  static CFont* font = [] {
    auto* f = new CFont;
    LOGFONTW bold;
    // Starts from the regular font's description, so only the weight differs.
    GetRegularFont().GetLogFont(&bold);
    bold.lfWeight = 700;
    f->CreateFontIndirect(&bold);
    return f;
  }();
  return *font;
}

CFont& GetRegularFont() {
  static CFont* font = [] {
    auto* f = new CFont;
    NONCLIENTMETRICSW info;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, info.cbSize, &info, 0);
    f->CreateFontIndirect(&info.lfMenuFont);
    return f;
  }();
  return *font;
}

// ---- rows, clicks and drawing of names ----------------------------------------------------

namespace {
// Shown properties in depth-first order.
void ShownRows(const CMFCPropertyGridProperty* p, std::vector<const CMFCPropertyGridProperty*>& rows) {
  // Returning here leaves out the whole subtree: sub-items of a hidden group get no row even if
  // they are visible themselves.
  if (!p->IsVisible()) return;
  rows.push_back(p);
  for (int i = 0; i < p->GetSubItemsCount(); ++i) ShownRows(p->GetSubItem(i), rows);
}
}  // namespace

// The row list is rebuilt on each call, so it follows Show, additions and deletions with nothing
// to update, at the cost of walking the whole tree.
int CMFCPropertyGridCtrl::RowOf(const CMFCPropertyGridProperty* pProp) const {
  std::vector<const CMFCPropertyGridProperty*> rows;
  for (const auto& p : m_props) ShownRows(p.get(), rows);
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i] == pProp) return static_cast<int>(i);
  return -1;
}

CRect CMFCPropertyGridProperty::GetNameRect() const {
  const int row = m_pWndList != nullptr ? m_pWndList->RowOf(this) : -1;
  if (row < 0) return CRect();
  CRect client;
  m_pWndList->GetClientRect(&client);
  const int h = m_pWndList->GetRowHeight();
  // Without a positive column width the client area is halved. In a client 300 wide with 20-pixel
  // rows, row 2 then has its name cell at x 0 to 150 and y 40 to 60.
  const int split = m_pWndList->GetLeftColumnWidth() > 0 ? m_pWndList->GetLeftColumnWidth() : client.Width() / 2;
  return CRect(0, row * h, split, (row + 1) * h);
}

CRect CMFCPropertyGridProperty::GetValueRect() const {
  CRect name = GetNameRect();
  // An empty name cell also covers a property without a grid, so m_pWndList must not be used
  // before this return.
  if (name.IsRectEmpty()) return name;
  CRect client;
  m_pWndList->GetClientRect(&client);
  return CRect(name.right, name.top, client.right, name.bottom);
}

void CMFCPropertyGridProperty::OnDrawName(CDC* pDC, CRect rect) {
  if (pDC != nullptr) pDC->TextOut(rect.left, rect.top, m_strName);
}

void CMFCPropertyGridProperty::Redraw() {
  if (m_pWndList != nullptr && m_pWndList->GetSafeHwnd() != nullptr) {
    const CRect row(GetNameRect().left, GetNameRect().top, GetValueRect().right, GetNameRect().bottom);
    m_pWndList->InvalidateRect(&row);
  }
}

// The row test refuses hidden properties, including those under a hidden group, but a disabled
// property still takes the click, unlike an edit. Selection comes first, so OnClickName already
// sees the property as the grid's current one.
BOOL CMFCPropertyGridCtrl::ClickPropertyName(CMFCPropertyGridProperty* pProp, CPoint point) {
  if (pProp == nullptr || pProp->m_pWndList != this || RowOf(pProp) < 0) return FALSE;
  m_pSel = pProp;
  pProp->OnClickName(point);
  return TRUE;
}

BOOL CMFCPropertyGridCtrl::DblClkProperty(CMFCPropertyGridProperty* pProp, CPoint point) {
  if (pProp == nullptr || pProp->m_pWndList != this || RowOf(pProp) < 0) return FALSE;
  m_pSel = pProp;
  return pProp->OnDblClk(point);
}

// FALSE means either that the property is hidden or not in this grid, or that its PushChar did not
// take the character; in the second case the selection has already moved to it.
BOOL CMFCPropertyGridCtrl::PushCharToProperty(CMFCPropertyGridProperty* pProp, UINT nChar) {
  if (pProp == nullptr || pProp->m_pWndList != this || RowOf(pProp) < 0) return FALSE;
  m_pSel = pProp;
  return pProp->PushChar(nChar);
}
