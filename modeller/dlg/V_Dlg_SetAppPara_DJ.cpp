#include "dlg/V_Dlg_SetAppPara_DJ.h"

#include "dlg/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "dlg/L_PropertiesWnd.h"
#include "hostapi/VezaHost.h"
#include "ui/Controls.h"
#include "winapi/WinCrt.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr const wchar_t* kSection = L"Dlg_SetAppPara_DJ";

void RegisterFootingParaTemplate() {
  using W = V_Dlg_SetAppPara_DJ;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = W::IDD;
  t.caption = en ? L"Isolated footing" : L"独基布置参数";
  t.items = {{IDC_STATIC, ui::CtlKind::Static, en ? L"Horizontal eccentricity(mm)" : L"水平偏心(mm)", 0},
             {W::kEx, ui::CtlKind::Edit, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Vertical eccentricity(mm)" : L"竖向偏心(mm)", 0},
             {W::kEy, ui::CtlKind::Edit, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Axis angle(degree)" : L"轴线转角(度)", 0},
             {W::kAngle, ui::CtlKind::Edit, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Bottom elevation(m)" : L"底标高(m)", 0},
             {W::kBotElevation, ui::CtlKind::Edit, L"", 0},
             {W::kToColumnBottom, ui::CtlKind::Button, en ? L"to col bottom" : L"相对柱底", BS_AUTORADIOBUTTON | WS_GROUP},
             {W::kToZero, ui::CtlKind::Button, en ? L"to 0.0" : L"相对正负0", BS_AUTORADIOBUTTON},
             {W::kCursor, ui::CtlKind::Button, en ? L"cursor" : L"光标", BS_AUTORADIOBUTTON | WS_GROUP},
             {W::kAxis, ui::CtlKind::Button, en ? L"asix" : L"轴线", BS_AUTORADIOBUTTON},
             {W::kHidden, ui::CtlKind::Button, L"", BS_AUTORADIOBUTTON, true}};
  ui::RegisterDialogTemplate(t);
}

}  // namespace

V_Dlg_SetAppPara_DJ::V_Dlg_SetAppPara_DJ(CWnd* pParent) : V_Dlg_Base(IDD, pParent) {
  RegisterFootingParaTemplate();
  m_ex = ReadSetting(kSection, L"m_dEx", L"0");
  m_ey = ReadSetting(kSection, L"m_dEy", L"0");
  m_angle = ReadSetting(kSection, L"m_dAng", L"0");
  m_botElevation = ReadSetting(kSection, L"m_dBotElevat", L"-1.5");
  m_isBGAbs = std::clamp(_wtoi(ReadSetting(kSection, L"m_nIsBGAbs", L"0")), 0, 1);
  m_pickStyle = std::clamp(_wtoi(ReadSetting(kSection, L"m_nPickStyle", L"0")), 0, 2);
}

BOOL V_Dlg_SetAppPara_DJ::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  SetDlgItemText(kEx, m_ex);
  SetDlgItemText(kEy, m_ey);
  SetDlgItemText(kAngle, m_angle);
  SetDlgItemText(kBotElevation, m_botElevation);
  CheckRadioButton(kToColumnBottom, kToZero, kToColumnBottom + m_isBGAbs);
  CheckRadioButton(kCursor, kHidden, kCursor + m_pickStyle);
  return TRUE;
}

void V_Dlg_SetAppPara_DJ::TakeTexts() {
  GetDlgItemText(kEx, m_ex);
  GetDlgItemText(kEy, m_ey);
  GetDlgItemText(kAngle, m_angle);
  GetDlgItemText(kBotElevation, m_botElevation);
  if (const int r = GetCheckedRadioButton(kToColumnBottom, kToZero); r != 0) m_isBGAbs = r - kToColumnBottom;
  if (const int r = GetCheckedRadioButton(kCursor, kHidden); r != 0) m_pickStyle = r - kCursor;
}

bool V_Dlg_SetAppPara_DJ::ReadValues(double& ex, double& ey, double& angle, double& botElevation, int& isBGAbs,
                                     int& pickStyle, bool validate) {
  TakeTexts();
  double degrees = 0;
  if (validate) {
    ex = RealOrNaN(m_ex);
    ey = RealOrNaN(m_ey);
    degrees = RealOrNaN(m_angle);
    botElevation = RealOrNaN(m_botElevation);
    if (!CheckInputRange(this, ex, -10000, 10000, 3, 0) || !CheckInputRange(this, ey, -10000, 10000, 3, 0) ||
        !CheckInputRange(this, degrees, -360, 360, 5, 0) || !CheckInputRange(this, botElevation, -100, 100, 5, 0))
      return false;
  } else {
    ex = _wtof(m_ex);
    ey = _wtof(m_ey);
    degrees = _wtof(m_angle);
    botElevation = _wtof(m_botElevation);
  }
  angle = degrees * std::numbers::pi / 180.0;
  isBGAbs = m_isBGAbs;
  pickStyle = m_pickStyle;
  return true;
}

void V_Dlg_SetAppPara_DJ::StoreValues() {
  TakeTexts();
  const double ex = RealOrNaN(m_ex), ey = RealOrNaN(m_ey), degrees = RealOrNaN(m_angle),
               bottom = RealOrNaN(m_botElevation);
  if (!Within(ex, -10000, 10000) || !Within(ey, -10000, 10000) || !Within(degrees, -360, 360) ||
      !Within(bottom, -100, 100))
    return;
  CString text;
  text.Format(L"%f", ex);
  WriteSetting(kSection, L"m_dEx", text);
  text.Format(L"%f", ey);
  WriteSetting(kSection, L"m_dEy", text);
  text.Format(L"%f", degrees);
  WriteSetting(kSection, L"m_dAng", text);
  text.Format(L"%f", bottom);
  WriteSetting(kSection, L"m_dBotElevat", text);
  text.Format(L"%d", m_isBGAbs);
  WriteSetting(kSection, L"m_nIsBGAbs", text);
  text.Format(L"%d", m_pickStyle);
  WriteSetting(kSection, L"m_nPickStyle", text);
}

V_Dlg_SetAppPara_DJ* OpenFootingParaWindow() {
  auto* wnd = new V_Dlg_SetAppPara_DJ(CWnd::FromHandle(QGetActiveViewhWnd()));
  if (!wnd->Create(V_Dlg_SetAppPara_DJ::IDD, wnd->m_pParentWnd)) {
    delete wnd;
    return nullptr;
  }
  if (L_PropertiesWnd* panel = L_PropertiesWnd::Current(); panel != nullptr) {
    CRect own, beside;
    wnd->GetWindowRect(&own);
    panel->GetWindowRect(&beside);
    wnd->MoveWindow(beside.Width() + 30, own.top, own.Width(), own.Height());
  }
  wnd->ShowWindow(SW_SHOW);
  return wnd;
}

void CloseFootingParaWindow(V_Dlg_SetAppPara_DJ*& pWnd) {
  if (pWnd == nullptr) return;
  if (pWnd->GetSafeHwnd() != nullptr) {
    pWnd->StoreValues();
    pWnd->DestroyWindow();
  }
  delete pWnd;
  pWnd = nullptr;
}
