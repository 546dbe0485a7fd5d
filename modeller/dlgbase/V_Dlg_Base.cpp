#include "dlgbase/V_Dlg_Base.h"

#include "hostapi/VezaHost.h"
#include "session/ProjectPaths.h"
#include "ui/DialogDriver.h"
#include "winapi/WinUser.h"

BEGIN_MESSAGE_MAP(V_Dlg_Base, CDialog)
  ON_WM_CTLCOLOR()
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

V_Dlg_Base::V_Dlg_Base(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {
  m_brush.CreateSolidBrush(kBackground);
}

BOOL V_Dlg_Base::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  if (!CDialog::Create(nIDTemplate, pParentWnd)) return FALSE;
  ui::AnswerModelessWindow(this);
  return m_hWnd != nullptr;
}

HBRUSH PanelControlColour(CBrush& brush, CDC* pDC, UINT nCtlColor) {
  if (nCtlColor == CTLCOLOR_STATIC && pDC) pDC->SetBkMode(TRANSPARENT);
  return static_cast<HBRUSH>(brush.GetSafeHandle());
}

HBRUSH V_Dlg_Base::OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor) { return PanelControlColour(m_brush, pDC, nCtlColor); }

void V_Dlg_Base::OnLButtonDown(UINT nFlags, CPoint point) {
  // A press on the body starts the same move as one on the caption.
  SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
  (void)nFlags;
}

V_ChildDlg_Base::V_ChildDlg_Base(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

BOOL V_ChildDlg_Base::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  if (!CDialog::Create(nIDTemplate, pParentWnd)) return FALSE;
  ui::AnswerModelessWindow(this);
  return m_hWnd != nullptr;
}

BOOL V_ChildDlg_Base::PreTranslateMessage(MSG* pMsg) {
  if (m_bEscToParent && pMsg && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
    if (CWnd* parent = GetParent()) {
      parent->SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
      return TRUE;
    }
  }
  return CDialog::PreTranslateMessage(pMsg);
}

BOOL OpenPageHelp(CWnd* page, HELPINFO* pHelpInfo, const wchar_t* topicFormat) {
  CString topic;
  topic.Format(topicFormat, PluginFolder().GetString());
  pHelpInfo->MousePos = ui::CursorPos();
  if (ui::WindowUnderCursor() != nullptr) HtmlHelpW(QGetMainhWnd(), topic, HH_DISPLAY_TOPIC, 0);
  return ui::DefaultHelpInfo(page, pHelpInfo);
}
