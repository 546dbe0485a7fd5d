/*
 * Shows analysis failures in a single modeless box that is reused while open. Closing it destroys
 * the window but parks the object in s_pClosedFeaWarning, because its own handler is still
 * running; the next show, close or delete call frees it. At most one box is open and one is
 * parked.
 */
#include "shell/CdlgFeaWarning.h"

#include "hostapi/VezaHost.h"
#include "shell/CheckPanelsKit.h"
#include "winapi/WinUser.h"

CdlgFeaWarning* g_pFeaWarning = nullptr;

namespace {

constexpr int kFeaWarningText = 15244;

// A box closed from its own button loses its window at once and its object at the next call here.
CdlgFeaWarning* s_pClosedFeaWarning = nullptr;

// Deleting null does nothing, and clearing the pointer makes repeated calls harmless.
void DeleteClosedFeaWarning() {
  delete s_pClosedFeaWarning;
  s_pClosedFeaWarning = nullptr;
}

void RegisterFeaWarningTemplate() {
  std::vector<ui::DialogItem> items{
      {kFeaWarningText, ui::CtlKind::Static, L"", WS_BORDER},
      panelkit::Button(IDOK, L"Check", L"查看", BS_DEFPUSHBUTTON),
      panelkit::Button(IDCANCEL, L"Close", L"关闭"),
  };
  panelkit::Register(CdlgFeaWarning::kTemplate, std::move(items),
                     panelkit::Text(L"FEA Analysis Results", L"基础有限元计算结果提示"));
}

}  // namespace

BEGIN_MESSAGE_MAP(CdlgFeaWarning, CDllDialog)
END_MESSAGE_MAP()

CdlgFeaWarning::CdlgFeaWarning() : CDllDialog(kTemplate) { RegisterFeaWarningTemplate(); }

CdlgFeaWarning::~CdlgFeaWarning() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

void CdlgFeaWarning::OnOK() {
  ShellExecuteW(nullptr, L"open", L"notepad.exe", m_strLogPath.GetString(), nullptr, SW_SHOWNORMAL);
}

void CdlgFeaWarning::OnCancel() {
  CDllDialog::OnCancel();
  // If this box is no longer the open one, it is not parked again.
  if (g_pFeaWarning != this) return;
  g_pFeaWarning = nullptr;
  // Frees the box parked earlier before its slot is overwritten.
  DeleteClosedFeaWarning();
  s_pClosedFeaWarning = this;
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

void ShowFeaFailure(const CString& message, const CString& logPath) {
  DeleteClosedFeaWarning();
  if (g_pFeaWarning == nullptr) {
    g_pFeaWarning = new CdlgFeaWarning();
    g_pFeaWarning->Create(CdlgFeaWarning::kTemplate, nullptr);
  }
  CdlgFeaWarning* box = g_pFeaWarning;
  box->m_strLogPath = logPath;
  if (box->GetSafeHwnd() != nullptr) {
    CRect frame;
    CRect own;
    if (CWnd* main = QGetMainCWnd()) main->GetWindowRect(&frame);
    box->GetWindowRect(&own);
    // The offset is from the main window's corner: a frame at 100, 50 puts the box at 105, 400, at
    // its own size.
    box->MoveWindow(frame.left + 5, frame.top + 350, own.Width(), own.Height());
    box->ShowWindow(SW_SHOW);
    if (CWnd* text = box->GetDlgItem(kFeaWarningText)) text->SetWindowText(message);
  }
  box->m_bFailureBox = 1;
}

void DeleteFeaWarning() {
  // Both the parked and the open box are freed; the destructor destroys a window that still
  // exists.
  DeleteClosedFeaWarning();
  delete g_pFeaWarning;
  g_pFeaWarning = nullptr;
}
