#include "dlg/V_Dlg_MegerDJ.h"

#include "dlg/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "hostapi/VezaHost.h"
#include "ui/Controls.h"

#include <cwchar>

namespace {

constexpr const wchar_t* kSection = L"V_Dlg_MegerDJ";

void RegisterMegerDJTemplate() {
  ui::DialogTemplate t;
  t.id = V_Dlg_MegerDJ::IDD;
  t.caption = L"Single base merging";
  t.items = {{IDC_STATIC, ui::CtlKind::Static, L"Base plane length=", 0},
             {V_Dlg_MegerDJ::kPlan, ui::CtlKind::Edit, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, L"Base total height=", 0},
             {V_Dlg_MegerDJ::kHeight, ui::CtlKind::Edit, L"", 0},
             {IDOK, ui::CtlKind::Button, L"OK", BS_DEFPUSHBUTTON},
             {IDCANCEL, ui::CtlKind::Button, L"Cancel", 0}};
  ui::RegisterDialogTemplate(t);
}

}  // namespace

V_Dlg_MegerDJ::V_Dlg_MegerDJ(CWnd* pParent) : CDialog(IDD, pParent) {
  RegisterMegerDJTemplate();
  const CString stored = ReadSetting(kSection, L"VALUE", L"100,100");
  int plan = 100, height = 100;
  if (std::swscanf(stored.GetString(), L"%d,%d", &plan, &height) == 2 && Within(plan, 0, 10000) &&
      Within(height, 0, 10000)) {
    m_nPlanTol = plan;
    m_nHeightTol = height;
  }
}

BOOL V_Dlg_MegerDJ::OnInitDialog() {
  CDialog::OnInitDialog();
  CString text;
  text.Format(L"%d", m_nPlanTol);
  SetDlgItemText(kPlan, text);
  text.Format(L"%d", m_nHeightTol);
  SetDlgItemText(kHeight, text);
  return TRUE;
}

void V_Dlg_MegerDJ::OnOK() {
  CString plan, height;
  GetDlgItemText(kPlan, plan);
  GetDlgItemText(kHeight, height);
  const double p = WholeOrNaN(plan), h = WholeOrNaN(height);
  if (!CheckInputRange(this, p, 0, 10000, 2, 0) || !CheckInputRange(this, h, 0, 10000, 2, 0)) return;
  m_nPlanTol = static_cast<int>(p);
  m_nHeightTol = static_cast<int>(h);
  CString text;
  text.Format(L"%d,%d", m_nPlanTol, m_nHeightTol);
  WriteSetting(kSection, L"VALUE", text);
  CDialog::OnOK();
}

bool ShowMegerDJDialog(int& planTol, int& heightTol) {
  V_Dlg_MegerDJ dlg(CWnd::FromHandle(QGetMainhWnd()));
  if (dlg.DoModal() != IDOK) return false;
  planTol = dlg.m_nPlanTol;
  heightTol = dlg.m_nHeightTol;
  return true;
}
