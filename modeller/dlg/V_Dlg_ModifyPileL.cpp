/*
 * Holds the pile length of a panel that has no OK button of its own. The constructor reads the
 * stored length, UpdateFromControls takes the typed one into m_dPileL, and StoreLength writes that
 * member, so the two are called in this order to keep what was typed.
 */
#include "dlg/V_Dlg_ModifyPileL.h"

#include "dlgbase/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "hostapi/VezaHost.h"
#include "ui/Controls.h"

namespace {

constexpr const wchar_t* kSection = L"ModifyPileL";

void RegisterModifyPileLTemplate() {
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = V_Dlg_ModifyPileL::IDD;
  t.caption = en ? L"Pile length" : L"修改桩长";
  t.items = {{IDC_STATIC, ui::CtlKind::Static, en ? L"Pile length (m):" : L"设置桩长(m)：", 0},
             {V_Dlg_ModifyPileL::kLength, ui::CtlKind::Edit, L"", 0}};
  ui::RegisterDialogTemplate(t);
}

}  // namespace

V_Dlg_ModifyPileL::V_Dlg_ModifyPileL(CWnd* pParent) : V_Dlg_Base(IDD, pParent) {
  RegisterModifyPileLTemplate();
  double stored = 0;
  // A stored text that does not parse leaves the member's initial 10.0.
  if (ParseRealNumber(ReadSetting(kSection, L"m_dPileL", L"10.0"), stored)) m_dPileL = stored;
}

BOOL V_Dlg_ModifyPileL::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  // The shortest text that reads back as the length, with at least one decimal ("10.0").
  CString text;
  text.Format(L"%.10g", m_dPileL);
  if (text.Find(L'.') < 0 && text.Find(L'e') < 0) text += L".0";
  SetDlgItemText(kLength, text);
  return TRUE;
}

bool V_Dlg_ModifyPileL::UpdateFromControls() {
  CString text;
  GetDlgItemText(kLength, text);
  const double length = RealOrNaN(text);
  // The member is assigned only after this check, so StoreLength cannot pick up a refused text.
  if (!CheckInputRange(this, length, 1, 200, 5, 0)) return false;
  m_dPileL = length;
  return true;
}

void V_Dlg_ModifyPileL::StoreLength() const {
  CString text;
  // 12.5 is stored as "12.500000" and shown again as "12.5".
  text.Format(L"%f", m_dPileL);
  WriteSetting(kSection, L"m_dPileL", text);
}
