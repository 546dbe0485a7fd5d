#include "dlg/CheckInputRange.h"

#include "classlib/CString.h"
#include "ui/CWnd.h"
#include "winapi/WinUser.h"

int CheckInputRange(CWnd* pWnd, double value, double minimum, double maximum, int kind, double tolerance) {
  if (value >= minimum - tolerance && value <= maximum + tolerance) return 1;
  CString text;
  text.Format(kind == 5 ? L"请输入一个在 %.2f 和 %.2f 之间的数字。" : L"请输入一个在 %.0f 和 %.0f 之间的数字。", minimum,
              maximum);
  MessageBoxW(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr, text, L"数据检查", MB_ICONEXCLAMATION);
  return 0;
}
