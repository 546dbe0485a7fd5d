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

BOOL CMFCPropertyGridProperty_Vmr::OnUpdateValue() {
  const wchar_t* text = GetInPlaceText().GetString();
  const double v = m_bInteger ? static_cast<double>(std::wcstol(text, nullptr, 10)) : std::wcstod(text, nullptr);
  if (v < m_dMin || v > m_dMax) {
    CString message;
    if (m_bInteger)
      message.Format(L"输入值必须在%d与%d之间", static_cast<int>(m_dMin), static_cast<int>(m_dMax));
    else
      message.Format(L"输入值必须在%.2f与%2.f之间", m_dMin, m_dMax);
    AfxMessageBox(message.GetString(), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  return CMFCPropertyGridProperty::OnUpdateValue();
}
