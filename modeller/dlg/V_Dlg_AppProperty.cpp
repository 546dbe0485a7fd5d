#include "dlg/V_Dlg_AppProperty.h"

#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Base.h"
#include "dlg/L_PropertiesWnd.h"
#include "hostapi/VezaHost.h"
#include "shell/ModuleState.h"
#include "ui/Controls.h"
#include "ui/QControlBar.h"

V_Dlg_AppProperty* V_Dlg_AppProperty::s_pCurrent = nullptr;

namespace {

void RegisterTemplate() {
  using ui::CtlKind;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = V_Dlg_AppProperty::IDD;
  t.caption = en ? L"Section list" : L"基础截面列表";
  t.items = {{V_Dlg_AppProperty::kList, CtlKind::ListCtrl, L"", LVS_REPORT | LVS_SINGLESEL}};
  ui::RegisterDialogTemplate(t);
}

}  // namespace

V_Dlg_AppProperty::V_Dlg_AppProperty(int kind, CWnd* pParent) : V_ChildDlg_Base(IDD, pParent), m_kind(kind) {
  RegisterTemplate();
  s_pCurrent = this;
}

V_Dlg_AppProperty::~V_Dlg_AppProperty() {
  if (s_pCurrent == this) s_pCurrent = nullptr;
}

BOOL V_Dlg_AppProperty::OnInitDialog() {
  V_ChildDlg_Base::OnInitDialog();
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kList));
  if (list == nullptr) return TRUE;
  list->InsertColumn(0, L"编号", LVCFMT_LEFT, 60);
  list->InsertColumn(1, L"截面", LVCFMT_LEFT, 200);
  const w3nDbGroup* defs = GetDefinitionGroup(m_kind);
  if (defs == nullptr) return TRUE;
  int row = 0;
  for (int i = 0; i < defs->GetCount(); ++i) {
    auto* def = BlockAs<V_ClsData_Def_Base>((*defs)[i]);
    if (def == nullptr) continue;
    CString number;
    number.Format(L"%d", i + 1);
    list->InsertItem(row, number);
    list->SetItemText(row, 1, def->GetLabel());
    list->SetItemData(row, static_cast<DWORD_PTR>((*defs)[i].GetHandle()));
    ++row;
  }
  if (row > 0) list->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  return TRUE;
}

int V_Dlg_AppProperty::GetSelectedRow() const {
  auto* list = static_cast<CListCtrl*>(const_cast<V_Dlg_AppProperty*>(this)->GetDlgItem(kList));
  return list == nullptr ? -1 : list->GetNextItem(-1, LVNI_SELECTED);
}

w3nUniqueID V_Dlg_AppProperty::GetSelectedDefId() const {
  const int row = GetSelectedRow();
  const w3nDbGroup* defs = GetDefinitionGroup(m_kind);
  if (row < 0 || defs == nullptr) return w3nUniqueID::ERR;
  auto* list = static_cast<CListCtrl*>(const_cast<V_Dlg_AppProperty*>(this)->GetDlgItem(kList));
  const w3nUniqueID id(static_cast<std::int64_t>(list->GetItemData(row)));
  const int save = defs->IndexOf(id);
  return save < 0 ? w3nUniqueID::ERR : (*defs)[save];
}

w3nDbBlock* V_Dlg_AppProperty::GetSelectedDef() const {
  const w3nUniqueID id = GetSelectedDefId();
  return id.IsErr() ? nullptr : w3nDbAdministrator::GetWorkingDataBase()->GetBlock(id);
}

V_Dlg_AppProperty* ShowDefinitionList(int kind) {
  CloseDefinitionList();
  if (L_PropertiesWnd::Current() == nullptr) ui::CreateRegisteredWindow(L"L_PropertiesWnd", QGetMainCWnd());
  ShowDefinitionPanel();
  auto* dlg = new V_Dlg_AppProperty(kind, L_PropertiesWnd::Current());
  if (!dlg->Create(V_Dlg_AppProperty::IDD, L_PropertiesWnd::Current())) {
    delete dlg;
    return nullptr;
  }
  return dlg;
}

void CloseDefinitionList() {
  V_Dlg_AppProperty* dlg = V_Dlg_AppProperty::Current();
  if (dlg == nullptr) return;
  dlg->DestroyWindow();
  delete dlg;
}
