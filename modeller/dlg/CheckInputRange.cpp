/*
 * Checks numbers entered in dialogs and reports a refused one in a message box, answering 1 for
 * accepted and 0 for refused. CheckDlgItemRange reads the number from a control and CheckRange
 * works inside a data exchange; both leave the comparison and the message to CheckInputRange.
 */
#include "dlg/CheckInputRange.h"

#include "classlib/CString.h"
#include "hostapi/VezaHost.h"
#include "ui/CDialog.h"
#include "ui/CWnd.h"
#include "ui/Controls.h"
#include "winapi/WinUser.h"

#include <cwchar>

int CheckInputRange(CWnd* pWnd, double value, double minimum, double maximum, int kind, double tolerance) {
  // With bounds 0 and 360 and tolerance 0.5, 360.5 passes and 361 does not; the message still
  // names 0 and 360.
  if (value >= minimum - tolerance && value <= maximum + tolerance) return 1;
  CString text;
  if (kind == 5)
    text.Format(L"请输入一个在 %.2f 和 %.2f 之间的数字。", minimum, maximum);
  else if (kind == 2 || kind == 3)
    text.Format(L"请输入一个在 %.0f 和 %.0f 之间的数字。", minimum, maximum);
  MessageBoxW(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr, text, L"数据检查", MB_ICONEXCLAMATION);
  return 0;
}

int CheckPositiveSize(CWnd* pWnd, const wchar_t* field, double value) {
  if (value > 0) return 1;
  CString text;
  if (QGetLanguageCode() == 1)
    text.Format(L"%ls: enter a number greater than 0 (not %g).", field, value);
  else
    text.Format(L"%ls：请输入大于 0 的数（现为 %g）。", field, value);
  MessageBoxW(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr, text, QGetLanguageCode() == 1 ? L"Data check" : L"数据检查",
              MB_ICONSTOP);
  return 0;
}

int CheckDlgItemRange(CWnd* pDlg, int controlId, double minimum, double maximum, int kind, double tolerance) {
  CWnd* control = pDlg != nullptr ? pDlg->GetDlgItem(controlId) : nullptr;
  // A missing or disabled control counts as valid, so fields switched off never block the window.
  if (control == nullptr || !control->IsWindowEnabled()) return 1;
  CString text;
  control->GetWindowText(text);
  double value = 0.0;
  // Parsing stops at the first character that doesn't fit: "12.7" gives 12.7 for kind 5 but 12 for
  // kinds 2 and 3.
  if (kind == 5)
    value = std::wcstod(text.GetString(), nullptr);
  else if (kind == 2 || kind == 3)
    value = static_cast<double>(std::wcstol(text.GetString(), nullptr, 10));
  if (CheckInputRange(pDlg, value, minimum, maximum, kind, tolerance)) return 1;
  control->SetFocus();
  static_cast<CEdit*>(control)->SetSel(0, -1);
  return 0;
}

void CheckRange(CDataExchange* pDX, CWnd* pWnd, double value, double minimum, double maximum, int kind,
                double tolerance) {
  // Values on their way into the controls are not checked.
  if (pDX->m_bSaveAndValidate && !CheckInputRange(pWnd, value, minimum, maximum, kind, tolerance)) pDX->Fail();
}
