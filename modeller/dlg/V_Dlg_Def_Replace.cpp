#include "dlg/V_Dlg_Def_Replace.h"

#include "data/MemberGroups.h"
#include "dlg/L_PropertiesWnd.h"
#include "entities/V_qelAppDais.h"
#include "hostapi/VezaHost.h"
#include "shell/ModuleState.h"
#include "ui/Controls.h"
#include "ui/QControlBar.h"
#include "w3n/w3nInterfaceMgr.h"

#include <algorithm>

V_Dlg_Def_Replace* V_Dlg_Def_Replace::s_pCurrent = nullptr;

namespace {

void RegisterTemplate() {
  using ui::CtlKind;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = V_Dlg_Def_Replace::IDD;
  t.cx = 342;
  t.cy = 423;
  using D = V_Dlg_Def_Replace;
  t.items = {
      {3248, CtlKind::Static, en ? L"Select the defined cap to be replaced:" : L"选择要被替换的定义的承台：", 0, false, 0, 1,
       157, 8},
      {3249, CtlKind::Static, en ? L"Specify new definition" : L"指定新定义：", 0, false, 177, 1, 158, 8},
      {D::kTree, CtlKind::TreeCtrl, L"", 0, false, 7, 13, 161, 398},
      {3072, CtlKind::Static, L"", 0, false, 168, 14, 4, 396},
      {D::kList, CtlKind::ListCtrl, L"", LVS_REPORT | LVS_SINGLESEL, false, 172, 11, 162, 263},
      {3071, CtlKind::Static, L"", 0, false, 173, 279, 163, 5},
      {D::kCanvas, CtlKind::Static, L"", 0, false, 177, 293, 161, 123},
      {D::kClean, CtlKind::Button, en ? L"Clean" : L"清理", BS_PUSHBUTTON, false, 174, 409, 50, 14},
      {D::kReplace, CtlKind::Button, en ? L"Replace" : L"替换", BS_PUSHBUTTON, false, 292, 409, 50, 14},
      {D::kHint, CtlKind::Static,
       en ? L"Press * to expand all children of the selected item" : L"按＊键将展开当前所选节点的所有子项", 0, false, 1,
       411, 168, 8},
  };
  ui::RegisterDialogTemplate(t);
}

}  // namespace

V_Dlg_Def_Replace::V_Dlg_Def_Replace(CWnd* pParent) : V_ChildDlg_Base(IDD, pParent) {
  RegisterTemplate();
  s_pCurrent = this;
}

V_Dlg_Def_Replace::~V_Dlg_Def_Replace() {
  if (s_pCurrent == this) s_pCurrent = nullptr;
}

BOOL V_Dlg_Def_Replace::OnInitDialog() {
  V_ChildDlg_Base::OnInitDialog();
  FillCapEntries();
  return TRUE;
}

void V_Dlg_Def_Replace::FillCapEntries() {
  m_caps.clear();
  for (V_qelAppDais* cap : GroupMembersAs<V_qelAppDais>(kKindDais)) m_caps.push_back({cap->Getid(), false});
}

std::vector<w3nDbBlock*> V_Dlg_Def_Replace::SyncWithSelection() {
  for (CapEntry& e : m_caps) e.checked = false;
  std::vector<w3nDbBlock*> shown;
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  for (const w3nUniqueID& id : w3nInterfaceMgr::GetSelectObjects()) {
    auto it = std::find_if(m_caps.begin(), m_caps.end(), [&](const CapEntry& e) { return e.id == id; });
    if (it == m_caps.end() || it->checked) continue;
    w3nDbBlock* block = db->GetBlock(id);
    if (V_qelAppDais::AsAppDais(block) == nullptr) continue;
    it->checked = true;
    shown.push_back(block);
  }
  return shown;
}

V_Dlg_Def_Replace* ShowDefReplacePage() {
  CloseDefReplacePage();
  if (L_Properties_ReplaceDef::Current() == nullptr)
    ui::CreateRegisteredWindow(L"L_Properties_ReplaceDef", QGetMainCWnd());
  L_Properties_ReplaceDef* panel = L_Properties_ReplaceDef::Current();
  if (panel == nullptr) return nullptr;
  if (panel->m_pBar == nullptr) panel->m_pBar = QGetControlBar(panel);
  if (panel->m_pBar != nullptr) {
    QShowControlBar(panel->m_pBar);
    QAdjustFloatWnd(panel->m_pBar, 0);
  }
  auto* page = new V_Dlg_Def_Replace(panel);
  if (!page->Create(V_Dlg_Def_Replace::IDD, panel)) {
    delete page;
    return nullptr;
  }
  return page;
}

int CloseDefReplacePage() {
  V_Dlg_Def_Replace* page = V_Dlg_Def_Replace::Current();
  if (page == nullptr) return 1;
  page->DestroyWindow();
  delete page;
  return 1;
}
