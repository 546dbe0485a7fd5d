#include "dlg/V_Dlg_DefZD.h"

#include "data/V_ClsData_Def_ZD.h"

namespace {

void RegisterTemplate() {
  ui::DialogTemplate t;
  t.id = V_Dlg_DefZD::IDD;
  t.caption = L"柱墩定义";
  t.items.push_back({IDC_STATIC, ui::CtlKind::Static, L"类型(0上 1下)", 0});
  t.items.push_back({V_Dlg_DefZD::kKindBox, ui::CtlKind::Edit, L"", 0});
  t.items.push_back({IDC_STATIC, ui::CtlKind::Static, L"长(mm)", 0});
  t.items.push_back({V_Dlg_DefZD::kLengthBox, ui::CtlKind::Edit, L"", 0});
  t.items.push_back({IDC_STATIC, ui::CtlKind::Static, L"宽(mm)", 0});
  t.items.push_back({V_Dlg_DefZD::kWidthBox, ui::CtlKind::Edit, L"", 0});
  t.items.push_back({IDC_STATIC, ui::CtlKind::Static, L"高(mm)", 0});
  t.items.push_back({V_Dlg_DefZD::kHeightBox, ui::CtlKind::Edit, L"", 0});
  t.items.push_back({IDC_STATIC, ui::CtlKind::Static, L"端高(mm)/角度(°)", 0});
  t.items.push_back({V_Dlg_DefZD::kFourthBox, ui::CtlKind::Edit, L"", 0});
  t.items.push_back({IDOK, ui::CtlKind::Button, L"确定", BS_DEFPUSHBUTTON});
  t.items.push_back({IDCANCEL, ui::CtlKind::Button, L"取消", 0});
  ui::RegisterDialogTemplate(t);
}

}  // namespace

V_Dlg_DefZD::V_Dlg_DefZD(CWnd* pParent) : CDialog(IDD, pParent) { RegisterTemplate(); }

void V_Dlg_DefZD::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kKindBox, m_kind);
  DDX_Text(pDX, kLengthBox, m_length);
  DDX_Text(pDX, kWidthBox, m_width);
  DDX_Text(pDX, kHeightBox, m_height);
  DDX_Text(pDX, kFourthBox, m_fourth);
}

int ShowDefZDDlg(V_ClsData_Def_ZD& def, int) {
  V_Dlg_DefZD dlg;
  dlg.m_kind = def.kind, dlg.m_length = def.x, dlg.m_width = def.y, dlg.m_height = def.h, dlg.m_fourth = def.h1;
  if (dlg.DoModal() != IDOK) return 0;
  def.kind = dlg.m_kind, def.x = dlg.m_length, def.y = dlg.m_width, def.h = dlg.m_height, def.h1 = dlg.m_fourth;
  return 1;
}
