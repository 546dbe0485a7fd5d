#include "dlg/PileDefinitionDialogs.h"

#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Pile.h"
#include "entities/DefinitionServices.h"
#include "ui/CDialog.h"
#include "ui/Controls.h"

#include <vector>

namespace {

constexpr UINT kChooserIdd = 3210;
constexpr int kChooserList = 3211;
constexpr UINT kEditorIdd = 3212;
// Editor fields: kind, B, H, topd, F0, F1, F2, unit weight.
constexpr int kFirstField = 3213;

class V_Dlg_SelectPileDef : public CDialog {
 public:
  V_Dlg_SelectPileDef(std::vector<w3nUniqueID> ids, int selected)
      : CDialog(kChooserIdd), m_ids(std::move(ids)), m_selected(selected) {
    ui::DialogTemplate t;
    t.id = kChooserIdd;
    t.caption = L"选桩类型";
    t.items = {{kChooserList, ui::CtlKind::ListCtrl, L"", LVS_REPORT},
               {IDOK, ui::CtlKind::Button, L"确定", BS_DEFPUSHBUTTON},
               {IDCANCEL, ui::CtlKind::Button, L"取消", 0}};
    ui::RegisterDialogTemplate(t);
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    auto* list = static_cast<CListCtrl*>(GetDlgItem(kChooserList));
    if (list == nullptr) return TRUE;
    list->InsertColumn(0, L"桩类型", LVCFMT_LEFT, 400);
    for (std::size_t i = 0; i < m_ids.size(); ++i)
      list->InsertItem(static_cast<int>(i), GetPileDefDescription(m_ids[i]));
    if (m_selected >= 0) list->SetItemState(m_selected, LVIS_SELECTED, LVIS_SELECTED);
    return TRUE;
  }
  void OnOK() override {
    auto* list = static_cast<CListCtrl*>(GetDlgItem(kChooserList));
    const int row = list == nullptr ? -1 : list->GetNextItem(-1, LVNI_SELECTED);
    if (row >= 0) m_selected = row;
    CDialog::OnOK();
  }
  int Selected() const { return m_selected; }

 private:
  std::vector<w3nUniqueID> m_ids;
  int m_selected;
};

class V_Dlg_DefinePile : public CDialog {
 public:
  explicit V_Dlg_DefinePile(const V_ClsData_Def_Pile& def) : CDialog(kEditorIdd) {
    m_kind = def.kind, m_b = def.B, m_h = def.H, m_topd = def.topd;
    m_f0 = def.F0, m_f1 = def.F1, m_f2 = def.F2, m_weight = def.weight;
    ui::DialogTemplate t;
    t.id = kEditorIdd;
    t.caption = L"桩定义";
    const wchar_t* captions[] = {L"桩类型", L"B", L"H", L"topd", L"F0", L"F1", L"F2", L"容重"};
    for (int i = 0; i < 8; ++i) {
      t.items.push_back({kFirstField + 8 + i, ui::CtlKind::Static, captions[i], 0});
      t.items.push_back({kFirstField + i, ui::CtlKind::Edit, L"", 0});
    }
    t.items.push_back({IDOK, ui::CtlKind::Button, L"确定", BS_DEFPUSHBUTTON});
    t.items.push_back({IDCANCEL, ui::CtlKind::Button, L"取消", 0});
    ui::RegisterDialogTemplate(t);
  }
  void CopyTo(V_ClsData_Def_Pile& def) const {
    def.kind = m_kind, def.B = m_b, def.H = m_h, def.topd = m_topd;
    def.F0 = m_f0, def.F1 = m_f1, def.F2 = m_f2, def.weight = m_weight;
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kFirstField, m_kind);
    DDX_Text(pDX, kFirstField + 1, m_b);
    DDX_Text(pDX, kFirstField + 2, m_h);
    DDX_Text(pDX, kFirstField + 3, m_topd);
    DDX_Text(pDX, kFirstField + 4, m_f0);
    DDX_Text(pDX, kFirstField + 5, m_f1);
    DDX_Text(pDX, kFirstField + 6, m_f2);
    DDX_Text(pDX, kFirstField + 7, m_weight);
  }

 private:
  int m_kind = 0, m_b = 0, m_h = 0, m_topd = 0;
  double m_f0 = 0, m_f1 = 0, m_f2 = 0, m_weight = 0;
};

}  // namespace

int SelectPileDefinition(w3nUniqueID& id, int& index, int, int) {
  const w3nDbGroup* group = GetDefinitionGroup(kKindPile);
  if (group == nullptr || group->GetCount() == 0) return 0;
  std::vector<w3nUniqueID> ids;
  for (int i = 0; i < group->GetCount(); ++i) ids.push_back((*group)[i]);
  const int current = group->IndexOf(id);
  V_Dlg_SelectPileDef dlg(ids, current >= 0 ? current : 0);
  if (dlg.DoModal() != IDOK) return 0;
  index = dlg.Selected();
  id = ids[static_cast<std::size_t>(index)];
  return 1;
}

int ShowDefinePileDlg(V_ClsData_Def_Pile* def, int) {
  if (def == nullptr) return 0;
  V_Dlg_DefinePile dlg(*def);
  if (dlg.DoModal() != IDOK) return 0;
  dlg.CopyTo(*def);
  return IDOK;
}
