#include "dlg/CMFCPropertyGridProperty_Vmr.h"

#include "winapi/WinUser.h"

#include <cwchar>

CMFCPropertyGridProperty_Vmr::CMFCPropertyGridProperty_Vmr(const CString& name, long value, long minimum, long maximum,
                                                           LPCTSTR description)
    : CMFCPropertyGridProperty(name, COleVariant(value), description), m_bInteger(true), m_dMin(minimum),
      m_dMax(maximum) {}

CMFCPropertyGridProperty_Vmr::CMFCPropertyGridProperty_Vmr(const CString& name, double value, double minimum,
                                                           double maximum, LPCTSTR description)
    : CMFCPropertyGridProperty(name, COleVariant(value), description), m_bInteger(false), m_dMin(minimum),
      m_dMax(maximum) {}

namespace {
// One flag per message, set while its box is up: an update arriving meanwhile stores nothing.
bool g_realBoxUp = false, g_intBoxUp = false;
}  // namespace

BOOL CMFCPropertyGridProperty_Vmr::OnUpdateValue() {
  const CString typed = GetInPlaceText();
  if (typed == FormatProperty()) return TRUE;
  const wchar_t* text = typed.GetString();
  const double v = m_bInteger ? static_cast<double>(std::wcstol(text, nullptr, 10)) : std::wcstod(text, nullptr);
  if (v < m_dMin || v > m_dMax) {
    bool& up = m_bInteger ? g_intBoxUp : g_realBoxUp;
    if (up) return TRUE;
    CString message;
    if (m_bInteger)
      message.Format(L"输入值必须在%d与%d之间", static_cast<int>(m_dMin), static_cast<int>(m_dMax));
    else
      message.Format(L"输入值必须在%.2f与%.2f之间", m_dMin, m_dMax);
    up = true;
    AfxMessageBox(message.GetString(), MB_OK | MB_ICONEXCLAMATION);
    up = false;
    return FALSE;
  }
  return CMFCPropertyGridProperty::OnUpdateValue();
}
