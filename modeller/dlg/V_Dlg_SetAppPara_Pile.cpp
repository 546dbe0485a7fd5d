#include "dlg/V_Dlg_SetAppPara_Pile.h"

#include "dlg/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "dlg/L_PropertiesWnd.h"
#include "hostapi/VezaHost.h"
#include "ui/Controls.h"
#include "winapi/WinCrt.h"

#include <cmath>
#include <numbers>

namespace {

constexpr const wchar_t* kSection = L"AppOnePile";

void RegisterPileParaTemplate() {
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = V_Dlg_SetAppPara_Pile::IDD;
  t.caption = en ? L"Pile parameters" : L"布桩参数";
  t.items = {{IDC_STATIC, ui::CtlKind::Static, en ? L"Rotation (deg)" : L"转角(度)", 0},
             {V_Dlg_SetAppPara_Pile::kAngle, ui::CtlKind::Edit, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Pile top (m)" : L"桩顶标高(m)", 0},
             {V_Dlg_SetAppPara_Pile::kTopElevation, ui::CtlKind::Edit, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Pile length (m)" : L"桩长(m)", 0},
             {V_Dlg_SetAppPara_Pile::kLength, ui::CtlKind::Edit, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, L"*atuo adjust top to raft and beam", 0}};
  ui::RegisterDialogTemplate(t);
}

}  // namespace

V_Dlg_SetAppPara_Pile::V_Dlg_SetAppPara_Pile(CWnd* pParent) : V_Dlg_Base(IDD, pParent) {
  RegisterPileParaTemplate();
  m_angle = ReadSetting(kSection, L"m_nAng", L"0");
  m_topElevation = ReadSetting(kSection, L"m_dTopBG", L"0");
  m_length = ReadSetting(kSection, L"m_dPileL", L"10");
}

BOOL V_Dlg_SetAppPara_Pile::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  SetDlgItemText(kAngle, m_angle);
  SetDlgItemText(kTopElevation, m_topElevation);
  SetDlgItemText(kLength, m_length);
  return TRUE;
}

bool V_Dlg_SetAppPara_Pile::ReadValues(double& topElevation, double& length, double& rotation, bool validate) {
  GetDlgItemText(kAngle, m_angle);
  GetDlgItemText(kTopElevation, m_topElevation);
  GetDlgItemText(kLength, m_length);
  double degrees = 0;
  if (validate) {
    degrees = WholeOrNaN(m_angle);
    topElevation = RealOrNaN(m_topElevation);
    length = RealOrNaN(m_length);
    if (!CheckInputRange(this, degrees, 0, 360, 2, 0) || !CheckInputRange(this, topElevation, -100, 100, 5, 0) ||
        !CheckInputRange(this, length, 1, 200, 5, 0))
      return false;
  } else {
    degrees = _wtoi(m_angle);
    topElevation = _wtof(m_topElevation);
    length = _wtof(m_length);
  }
  rotation = degrees * std::numbers::pi / 180.0;
  return true;
}

void V_Dlg_SetAppPara_Pile::StoreValues() {
  GetDlgItemText(kAngle, m_angle);
  GetDlgItemText(kTopElevation, m_topElevation);
  GetDlgItemText(kLength, m_length);
  const double degrees = WholeOrNaN(m_angle), top = RealOrNaN(m_topElevation), length = RealOrNaN(m_length);
  if (!Within(degrees, 0, 360) || !Within(top, -100, 100) || !Within(length, 1, 200)) return;
  CString text;
  text.Format(L"%d", static_cast<int>(degrees));
  WriteSetting(kSection, L"m_nAng", text);
  text.Format(L"%f", top);
  WriteSetting(kSection, L"m_dTopBG", text);
  text.Format(L"%f", length);
  WriteSetting(kSection, L"m_dPileL", text);
}

V_Dlg_SetAppPara_Pile* OpenPileParaWindow(bool bBesidePanel) {
  auto* wnd = new V_Dlg_SetAppPara_Pile(CWnd::FromHandle(QGetActiveViewhWnd()));
  if (!wnd->Create(V_Dlg_SetAppPara_Pile::IDD, wnd->m_pParentWnd)) {
    delete wnd;
    return nullptr;
  }
  if (L_PropertiesWnd* panel = L_PropertiesWnd::Current(); bBesidePanel && panel != nullptr) {
    CRect own, beside;
    wnd->GetWindowRect(&own);
    panel->GetWindowRect(&beside);
    wnd->MoveWindow(beside.Width() + 30, own.top, own.Width(), own.Height());
  }
  wnd->ShowWindow(SW_SHOW);
  return wnd;
}

int GetPileParams(V_Dlg_SetAppPara_Pile* pWnd, double& topElevation, double& length, double& rotation,
                  int bNoValidation) {
  if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr) return 0;
  return pWnd->ReadValues(topElevation, length, rotation, bNoValidation == 0) ? 1 : 0;
}

void ClosePileParaWindow(V_Dlg_SetAppPara_Pile*& pWnd) {
  if (pWnd == nullptr) return;
  if (pWnd->GetSafeHwnd() != nullptr) {
    pWnd->StoreValues();
    pWnd->DestroyWindow();
  }
  delete pWnd;
  pWnd = nullptr;
}
