/*
 * Lets the user set the two limits between which a result panel draws its contours, in one
 * modeless dialog held by g_pContourRangeDlg. OpenContourRangeDialog must come before
 * BindContourRangeOwner, which does nothing while no dialog is open. From then on the edited
 * limits travel through the dialog's members into the bound owner, and Draw makes the owner
 * redraw. Closing sets the owner's limit mode back to 0 before the window and the object go.
 */
#include "shell/ContourRangeDialog.h"

#include "common/ComFunc.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "shell/ResultPanels.h"
#include "ui/QControlBar.h"
#include "winapi/WinUser.h"

CDlgCustomDrawZUD* g_pContourRangeDlg = nullptr;

namespace {

constexpr UINT kContourRangeTemplate = 15022;

// Holds at most one dialog whose window is gone but whose own handler was still running when it
// was destroyed.
CDlgCustomDrawZUD* s_pRetiredRangeDlg = nullptr;

void DeleteRetiredRangeDialog() {
  delete s_pRetiredRangeDlg;
  s_pRetiredRangeDlg = nullptr;
}

void RegisterContourRangeTemplate() {
  // The static initialiser runs once, so the captions keep the language in force at the first
  // opening.
  static const bool registered = [] {
    using ui::CtlKind;
    const bool en = QGetLanguageCode() == 1;
    ui::DialogTemplate tpl;
    tpl.id = kContourRangeTemplate;
    tpl.items = {{15257, CtlKind::Static, en ? L"Up Limit:" : L"指定上限值:", 0},
                 {15259, CtlKind::Edit, L"", 0},
                 {15258, CtlKind::Static, en ? L"Dn Limit:" : L"指定下限值:", 0},
                 {15260, CtlKind::Edit, L"", 0},
                 {IDOK, CtlKind::Button, en ? L"Draw" : L"绘制", BS_DEFPUSHBUTTON},
                 {IDCANCEL, CtlKind::Button, en ? L"Close" : L"关闭", 0}};
    ui::RegisterDialogTemplate(tpl);
    return true;
  }();
  (void)registered;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgCustomDrawZUD, CDllDialog)
  ON_BN_CLICKED(IDOK, &CDlgCustomDrawZUD::OnDraw)
  ON_BN_CLICKED(IDCANCEL, &CDlgCustomDrawZUD::OnClose)
  ON_EN_KILLFOCUS(15259, &CDlgCustomDrawZUD::OnLimitKillFocus)
  ON_EN_KILLFOCUS(15260, &CDlgCustomDrawZUD::OnLimitKillFocus)
END_MESSAGE_MAP()

CDlgCustomDrawZUD::CDlgCustomDrawZUD(double actualMax, double actualMin)
    : CDllDialog(kContourRangeTemplate), m_dActualMax(actualMax), m_dActualMin(actualMin), m_dUpper(actualMax),
      m_dLower(actualMin) {
  RegisterContourRangeTemplate();
  m_brushBk.CreateSolidBrush(QGetDockPanelBkColor());
}

void CDlgCustomDrawZUD::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, 15259, m_dUpper);
  DDX_Text(pDX, 15260, m_dLower);
}

void CDlgCustomDrawZUD::ProposeLimits() {
  // For a range of 0 to 150 the margin is 10, which proposes 140 and 10; when both ends are equal
  // the margin is 0 and the limits coincide.
  const double margin = (m_dActualMax - m_dActualMin) / 15.0;
  m_dUpper = m_dActualMax - margin;
  m_dLower = m_dActualMin + margin;
  ComFunc::SetPrecision(m_dUpper);
  ComFunc::SetPrecision(m_dLower);
}

BOOL CDlgCustomDrawZUD::OnInitDialog() {
  // Has to precede the base call, which as in MFC fills the edit boxes from the members.
  ProposeLimits();
  return CDllDialog::OnInitDialog();
}

bool CDlgCustomDrawZUD::ValidateLimits() {
  const bool en = QGetLanguageCode() == 1;
  CString message = en ? L"The values are not valid:\n\n" : L"输入数值存在异常：\n\n";
  bool ok = true;
  // Collects instead of stopping at the first fault, so one message box can show several lines;
  // each line also goes to RefPrint.
  auto fault = [&](const wchar_t* format, double a, double b) {
    CString line;
    line.Format(format, a, b);
    message += line;
    CommandFunc::RefPrint(line, 0);
    ok = false;
  };
  // The comparisons are strict, so equal limits and limits exactly on the ends of the range pass.
  // They use the full values while the text shows two decimals: 10.001 over 10.004 is refused
  // although both print as 10.00.
  if (m_dUpper < m_dLower)
    fault(en ? L"The upper limit (%.2f) is below the lower limit (%.2f)\n" : L"指定上限值(%.2f)小于指定下限值(%.2f)\n", m_dUpper, m_dLower);
  if (m_dUpper > m_dActualMax)
    fault(en ? L"The upper limit (%.2f) is above the largest value (%.2f)\n" : L"指定上限值(%.2f)大于实际最大值(%.2f)\n", m_dUpper,
          m_dActualMax);
  if (m_dUpper < m_dActualMin)
    fault(en ? L"The upper limit (%.2f) is below the smallest value (%.2f)\n" : L"指定上限值(%.2f)小于实际最小值(%.2f)\n", m_dUpper,
          m_dActualMin);
  if (m_dLower > m_dActualMax)
    fault(en ? L"The lower limit (%.2f) is above the largest value (%.2f)\n" : L"指定下限值(%.2f)大于实际最大值(%.2f)\n", m_dLower,
          m_dActualMax);
  if (m_dLower < m_dActualMin)
    fault(en ? L"The lower limit (%.2f) is below the smallest value (%.2f)\n" : L"指定下限值(%.2f)小于实际最小值(%.2f)\n", m_dLower,
          m_dActualMin);
  if (!ok) MessageBoxW(m_hWnd, message, en ? L"Note" : L"提示", MB_OK);
  return ok;
}

void CDlgCustomDrawZUD::OnDraw() {
  if (!UpdateData(TRUE)) return;
  // Validation stands first so that faults are reported even when no owner is bound.
  if (!ValidateLimits() || m_pOwner == nullptr) return;
  m_pOwner->m_nLimitMode = 1;
  m_pOwner->m_dUpperLimit = m_dUpper;
  m_pOwner->m_dLowerLimit = m_dLower;
  // Takes no arguments: the owner works from its own fields, so they must be set before this call.
  m_pOwner->ApplyContourLimits();
}

// Hands the limits over as soon as an edit box loses focus, without the range check or the redraw,
// which belong to OnDraw.
void CDlgCustomDrawZUD::OnLimitKillFocus() {
  if (!UpdateData(TRUE) || m_pOwner == nullptr) return;
  m_pOwner->m_dUpperLimit = m_dUpper;
  m_pOwner->m_dLowerLimit = m_dLower;
}

void CDlgCustomDrawZUD::OnClose() {
  CDllDialog::OnCancel();
  CloseContourRangeDialog();
}

void CDlgCustomDrawZUD::PostNcDestroy() {
  if (g_pContourRangeDlg == this) g_pContourRangeDlg = nullptr;
  // A current message means a handler of this object is still on the stack, and deleting here
  // would pull the object from under it.
  if (m_pCurrentMsg != nullptr) {  // closed from its own handler: deleted at the next opening or closing
    DeleteRetiredRangeDialog();
    s_pRetiredRangeDlg = this;
    return;
  }
  delete this;
}

void OpenContourRangeDialog(double actualMax, double actualMin) {
  DeleteRetiredRangeDialog();
  // An open dialog keeps the range it was created with; a new range takes effect only after
  // closing it.
  if (g_pContourRangeDlg != nullptr) return;
  g_pContourRangeDlg = new CDlgCustomDrawZUD(actualMax, actualMin);
  if (!g_pContourRangeDlg->Create(kContourRangeTemplate, nullptr)) {
    delete g_pContourRangeDlg;
    g_pContourRangeDlg = nullptr;
    return;
  }
  const RECT view = QGetActiveViewRect();
  CRect r, bar;
  g_pContourRangeDlg->GetWindowRect(&r);
  if (g_pResultBar != nullptr && g_pResultBar->GetSafeHwnd() != nullptr) g_pResultBar->GetClientRect(&bar);
  const int w = r.Width(), h = r.Height();
  // With the view's right edge at 1600, a bar 300 wide and a dialog 200 wide, the left edge lands
  // at 1079.
  g_pContourRangeDlg->MoveWindow(view.right - bar.Width() - w - 21, view.top, w, h);
  g_pContourRangeDlg->ShowWindow(SW_SHOW);
}

// The owner is borrowed, not owned: a panel that goes away must first be replaced, or unbound with
// null, because later handlers write through this pointer.
void BindContourRangeOwner(ContourRangeOwner* owner) {
  if (g_pContourRangeDlg == nullptr) return;
  g_pContourRangeDlg->m_pOwner = owner;
  if (owner != nullptr) owner->m_nLimitMode = 1;
}

void CloseContourRangeDialog() {
  DeleteRetiredRangeDialog();
  CDlgCustomDrawZUD* dlg = g_pContourRangeDlg;
  if (dlg == nullptr) return;
  // Must happen before DestroyWindow, after which dlg may already be deleted.
  if (dlg->m_pOwner != nullptr) dlg->m_pOwner->m_nLimitMode = 0;
  if (dlg->GetSafeHwnd() != nullptr) {
    dlg->DestroyWindow();  // PostNcDestroy deletes it and clears the pointer
    return;
  }
  delete dlg;
  g_pContourRangeDlg = nullptr;
}
