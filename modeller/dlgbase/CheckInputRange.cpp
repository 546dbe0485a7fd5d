#include "dlgbase/CheckInputRange.h"

#include "classlib/CString.h"
#include "hostapi/VezaHost.h"
#include "ui/CDialog.h"
#include "ui/CWnd.h"
#include "ui/Controls.h"
#include "ui/DialogDriver.h"
#include "winapi/WinUser.h"

#include <cwchar>
#include <limits>
#include <string>

namespace {
std::wstring FieldText(double value) {
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%.15g", value);
  return buf;
}
}  // namespace

namespace {
const wchar_t* Say(const wchar_t* zh, const wchar_t* en) { return QGetLanguageCode() == 1 ? en : zh; }

// The range check; a refusal names the field when it is known, and the text typed (else the value).
int CheckFieldRange(CWnd* pWnd, const std::wstring& field, double value, double minimum, double maximum, int kind,
                    double tolerance, const std::wstring* typed = nullptr) {
  if (value >= minimum - tolerance && value <= maximum + tolerance) return 1;
  CString text;
  if (kind == 5)
    text.Format(Say(L"请输入一个在 %.2f 和 %.2f 之间的数字。", L"Enter a number between %.2f and %.2f."), minimum,
                maximum);
  else if (kind == 2 || kind == 3)
    text.Format(Say(L"请输入一个在 %.0f 和 %.0f 之间的数字。", L"Enter a number between %.0f and %.0f."), minimum,
                maximum);
  ui::RefuseAnswer(field, std::wstring(), typed != nullptr ? *typed : FieldText(value));
  MessageBoxW(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr, text, Say(L"数据检查", L"Data check"),
              MB_ICONEXCLAMATION);
  return 0;
}
}  // namespace

int CheckInputRange(CWnd* pWnd, double value, double minimum, double maximum, int kind, double tolerance) {
  return CheckFieldRange(pWnd, std::wstring(), value, minimum, maximum, kind, tolerance);
}

int CheckTypedRange(CWnd* pWnd, const wchar_t* field, const wchar_t* typed, double value, double minimum,
                    double maximum, int kind, double tolerance) {
  const std::wstring text = typed != nullptr ? typed : L"";
  return CheckFieldRange(pWnd, field != nullptr ? field : L"", value, minimum, maximum, kind, tolerance, &text);
}

int CheckPositiveSize(CWnd* pWnd, const wchar_t* field, double value) {
  if (value > 0) return 1;
  ui::RefuseAnswer(field != nullptr ? field : L"", std::wstring(), FieldText(value));
  CString text;
  if (QGetLanguageCode() == 1)
    text.Format(L"%ls: enter a number greater than 0 (not %g).", field, value);
  else
    text.Format(L"%ls：请输入大于 0 的数（现为 %g）。", field, value);
  MessageBoxW(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr, text, QGetLanguageCode() == 1 ? L"Data check" : L"数据检查",
              MB_ICONSTOP);
  return 0;
}

int CheckFieldText(CWnd* pWnd, const wchar_t* field, const wchar_t* text, double minimum, double maximum) {
  const std::wstring t = text != nullptr ? text : L"";
  if (ui::IsWholeNumber(t, false)) {
    const double v = std::wcstod(t.c_str(), nullptr);
    if (v >= minimum && v <= maximum) return 1;
  }
  ui::RefuseAnswer(field != nullptr ? field : L"", std::wstring(), t);
  CString message;
  if (QGetLanguageCode() == 1)
    message.Format(L"%ls: enter a number between %g and %g (not \"%ls\").", field, minimum, maximum, t.c_str());
  else
    message.Format(L"%ls：请输入一个在 %g 和 %g 之间的数（现为 \"%ls\"）。", field, minimum, maximum, t.c_str());
  MessageBoxW(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr, message,
              QGetLanguageCode() == 1 ? L"Data check" : L"数据检查", MB_ICONSTOP);
  return 0;
}

int CheckDlgItemRange(CWnd* pDlg, int controlId, double minimum, double maximum, int kind, double tolerance) {
  CWnd* control = pDlg != nullptr ? pDlg->GetDlgItem(controlId) : nullptr;
  if (control == nullptr || !control->IsWindowEnabled()) return 1;
  CString text;
  control->GetWindowText(text);
  double value = 0.0;
  if (kind == 5)
    value = std::wcstod(text.GetString(), nullptr);
  else if (kind == 2 || kind == 3)
    value = static_cast<double>(std::wcstol(text.GetString(), nullptr, 10));
  // Text that is not one number as a whole is out of every range (it would read as 0).
  if ((kind == 5 || kind == 2 || kind == 3) && !ui::IsWholeNumber(text.GetString(), false))
    value = std::numeric_limits<double>::quiet_NaN();
  const std::wstring label = ui::ControlLabel(control->GetSafeHwnd());
  const std::wstring field = L"control " + std::to_wstring(controlId) + (label.empty() ? L"" : L" \"" + label + L"\"");
  const std::wstring typed = text.GetString();
  if (CheckFieldRange(pDlg, field, value, minimum, maximum, kind, tolerance, &typed)) return 1;
  control->SetFocus();
  static_cast<CEdit*>(control)->SetSel(0, -1);
  return 0;
}

void CheckRange(CDataExchange* pDX, CWnd* pWnd, double value, double minimum, double maximum, int kind,
                double tolerance) {
  if (!pDX->m_bSaveAndValidate) return;
  std::wstring field, typed;
  if (CWnd* ctl = pDX->m_idLastControl != 0 ? pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl) : nullptr) {
    const std::wstring label = ui::ControlLabel(ctl->GetSafeHwnd());
    field = L"control " + std::to_wstring(pDX->m_idLastControl) + (label.empty() ? L"" : L" \"" + label + L"\"");
    CString text;
    ctl->GetWindowText(text);
    typed = text.GetString();
  }
  if (!CheckFieldRange(pWnd, field, value, minimum, maximum, kind, tolerance, field.empty() ? nullptr : &typed))
    pDX->Fail();
}
