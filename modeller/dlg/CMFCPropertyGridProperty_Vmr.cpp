/*
 * Checks typed numbers against a range before the property grid takes them, and adds a property
 * that is drawn and flipped as a check box. The bounded kind holds an integer range and a real
 * range, and the type of the current value decides which one applies. An accepted text goes on to
 * the framework's own update, while a refused one brings up a message and returns FALSE. The
 * check-box kind keeps the rectangle it last drew, and its mouse handlers test their points
 * against that rectangle.
 */
#include "dlg/CMFCPropertyGridProperty_Vmr.h"

#include "dlgbase/V_Dlg_Base.h"
#include "ui/CDC.h"
#include "winapi/WinUser.h"

#include <cwchar>

CMFCPropertyGridProperty_Vmr::CMFCPropertyGridProperty_Vmr(const CString& name, const COleVariant& value, long intMin,
                                                           long intMax, LPCTSTR description, DWORD_PTR data,
                                                           LPCTSTR editMask, LPCTSTR editTemplate, LPCTSTR validChars)
    : CMFCPropertyGridProperty(name, value, description, data, editMask, editTemplate, validChars), m_nMin(intMin),
      m_nMax(intMax) {}

CMFCPropertyGridProperty_Vmr::CMFCPropertyGridProperty_Vmr(const CString& name, long value, long minimum, long maximum,
                                                           LPCTSTR description)
    : CMFCPropertyGridProperty_Vmr(name, COleVariant(value), minimum, maximum, description) {}

CMFCPropertyGridProperty_Vmr::CMFCPropertyGridProperty_Vmr(const CString& name, double value, double minimum,
                                                           double maximum, LPCTSTR description)
    : CMFCPropertyGridProperty_Vmr(name, COleVariant(value), 0, 0, description) {
  // The 0, 0 passed on as integer range has no effect here: the value is a double, so the real
  // limits set now are the ones checked.
  m_dMin = minimum;
  m_dMax = maximum;
}

namespace {
// One flag per message, set while its box is up: an update arriving meanwhile stores nothing.
bool g_realBoxUp = false, g_intBoxUp = false;
}  // namespace

BOOL CMFCPropertyGridProperty_Vmr::OnUpdateValue() {
  const CString typed = GetInPlaceText();
  // Comparing with the formatted value first means that a value already outside its range raises
  // no message until the user really edits it.
  if (typed == FormatProperty()) return TRUE;
  const VARTYPE type = GetValue().vt;
  const bool real = type == VT_R8 || type == VT_R4, integer = type == VT_I2 || type == VT_I4;
  if (!real && !integer) return CMFCPropertyGridProperty::OnUpdateValue();
  const wchar_t* text = typed.GetString();
  // The limits themselves are allowed: with a range of 0 to 10, a real 10 passes and 10.5 is
  // refused.
  const bool outside = real ? (std::wcstod(text, nullptr) < m_dMin || std::wcstod(text, nullptr) > m_dMax)
                            : (std::wcstol(text, nullptr, 10) < m_nMin || std::wcstol(text, nullptr, 10) > m_nMax);
  if (!outside) return CMFCPropertyGridProperty::OnUpdateValue();
  bool& up = real ? g_realBoxUp : g_intBoxUp;
  if (up) return TRUE;
  CString message;
  if (real)
    message.Format(Say(L"输入值必须在%.2f与%.2f之间", L"The value must be between %.2f and %.2f"), m_dMin, m_dMax);
  else
    message.Format(Say(L"输入值必须在%d与%d之间", L"The value must be between %d and %d"), static_cast<int>(m_nMin),
                   static_cast<int>(m_nMax));
  // The message box runs its own message loop, so another update can reach this method before the
  // box closes. The flag must be set before the call and cleared after it, or boxes could stack
  // up.
  up = true;
  AfxMessageBox(message.GetString(), MB_OK | MB_ICONEXCLAMATION);
  up = false;
  return FALSE;
}

void CMFCPropertyGridProperty_Vmr::OnClickName(CPoint) {
  if (m_pWndList == nullptr) return;
  CWnd* owner = m_pWndList->GetOwner();
  if (owner == nullptr) return;
  // SendMessage returns only after the owner has handled it. The lParam is the grid's selection at
  // that moment, not this property's own pointer.
  owner->SendMessage(WM_PROPERTY_NAME_CLICKED, static_cast<WPARAM>(m_pWndList->GetDlgCtrlID()),
                     reinterpret_cast<LPARAM>(m_pWndList->GetCurSel()));
}

// ---- check-box property ----------------------------------------------------------------------

CCheckBoxProp::CCheckBoxProp(const CString& name, BOOL checked, LPCTSTR description, DWORD_PTR data)
    : CMFCPropertyGridProperty(name, COleVariant(static_cast<long>(checked ? 1 : 0)), description, data) {}

// Reading lVal is valid because the constructor and Flip both store the value as a long.
BOOL CCheckBoxProp::IsChecked() const { return GetValue().lVal != 0 ? TRUE : FALSE; }

void CCheckBoxProp::OnDrawName(CDC* pDC, CRect rect) {
  // For a cell from (0,0) to (200,20) the box becomes (1,1) to (19,19), and the name starts at x =
  // 20.
  m_rectCheck = rect;
  m_rectCheck.DeflateRect(1, 1);
  m_rectCheck.right = m_rectCheck.left + m_rectCheck.Height();
  CRect text = rect;
  text.left = m_rectCheck.right + 1;
  CMFCPropertyGridProperty::OnDrawName(pDC, text);
  if (pDC == nullptr) return;
  const COLORREF keep = pDC->GetTextColor();
  pDC->Rectangle(m_rectCheck.left, m_rectCheck.top, m_rectCheck.right, m_rectCheck.bottom);
  if (IsChecked()) {  // the tick
    // In a box from (1,1) to (19,19) the tick runs from (4,10) down to (10,16) and up to (16,4).
    const CPoint a(m_rectCheck.left + 3, m_rectCheck.CenterPoint().y), b(m_rectCheck.CenterPoint().x, m_rectCheck.bottom - 3),
        c(m_rectCheck.right - 3, m_rectCheck.top + 3);
    pDC->MoveTo(a);
    pDC->LineTo(b);
    pDC->LineTo(c);
  }
  pDC->SetTextColor(keep);
}

void CCheckBoxProp::Flip() {
  // The new value is set before the grid is told, so whoever handles the change already reads the
  // flipped state.
  SetValue(COleVariant(static_cast<long>(IsChecked() ? 0 : 1)));
  Redraw();
  if (m_pWndList != nullptr) m_pWndList->OnPropertyChanged(this);
}

void CCheckBoxProp::OnClickName(CPoint point) {
  if (IsEnabled() && m_rectCheck.PtInRect(point)) Flip();
}

BOOL CCheckBoxProp::OnDblClk(CPoint point) {
  if (!IsEnabled()) return TRUE;
  // The first click of a double click on the box has already gone through OnClickName; flipping
  // again would undo it.
  if (!m_rectCheck.PtInRect(point)) Flip();
  return TRUE;
}

BOOL CCheckBoxProp::PushChar(UINT nChar) {
  if (nChar == L' ' && IsEnabled()) Flip();
  return TRUE;
}

CString CMFCPropertyGridProperty_Vmr::GetRangeText() const {
  CString text;
  const VARTYPE vt = GetValue().vt;
  if (vt == VT_R4 || vt == VT_R8) {
    // A real range with neither limit set gives an empty text; limits of 0 and 1.5 give "0 ..
    // 1.5".
    if (m_dMin > -DBL_MAX || m_dMax < DBL_MAX) text.Format(L"%g .. %g", m_dMin, m_dMax);
  } else if (vt == VT_I2 || vt == VT_I4 || vt == VT_INT || vt == VT_I8 || vt == VT_UI1 || vt == VT_UI2 || vt == VT_UI4 ||
             vt == VT_UINT) {
    text.Format(L"%ld .. %ld", m_nMin, m_nMax);
  }
  return text;
}
