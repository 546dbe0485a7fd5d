/*
 * Lets the user tick member kinds and deletes the definitions of those kinds that are not in use.
 * The dialog only collects the choice and remembers it as a comma-separated setting;
 * CleanUnusedDefinitions does the deleting and can be called without the dialog. Two tables hold
 * the kinds in different orders: kBoxes fixes the place of each tick in the setting, kCleanOrder
 * the sequence of deletion. OnRun ties the steps together: read the ticks, clean, store them,
 * recheck the current pile definition, close.
 */
#include "dlg/V_Dlg_AllDefClean.h"

#include "data/MemberGroups.h"
#include "dlg/DlgTextValues.h"
#include "dlg/V_Dlg_AppProperty.h"
#include "entities/DefinitionServices.h"
#include "entities/EntityServices.h"
#include "entities/EntityUtilities.h"
#include "hostapi/VezaHost.h"
#include "ui/Controls.h"

#include <algorithm>
#include <string>

namespace {

constexpr const wchar_t* kSection = L"V_Dlg_AllDefClean";
constexpr const wchar_t* kKey = L"VALUE";

/// The check boxes in the order of the stored value, with the member kinds they clean.
struct KindBox {
  int box;
  int memberKind;
};
// Changing this order changes the meaning of values already stored.
constexpr KindBox kBoxes[] = {{V_Dlg_AllDefClean::kFBeam, kKindFBeam}, {V_Dlg_AllDefClean::kDJ, kKindDJ},
                              {V_Dlg_AllDefClean::kDais, kKindDais},   {V_Dlg_AllDefClean::kPier, kKindPier},
                              {V_Dlg_AllDefClean::kPile, kKindPile},   {V_Dlg_AllDefClean::kLL, kKindLL},
                              {V_Dlg_AllDefClean::kTJ, kKindTJ}};

/// Caps before piles, so that a pile definition only a removed cap listed goes in the same run.
constexpr int kCleanOrder[] = {kKindDJ, kKindFBeam, kKindDais, kKindPile, kKindPier, kKindLL, kKindTJ};

void RegisterTemplate() {
  using ui::CtlKind;
  using D = V_Dlg_AllDefClean;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = D::IDD;
  t.caption = en ? L"Delete Defines" : L"统一清理定义";
  t.cx = 165;
  t.cy = 111;
  t.items = {
      {IDC_STATIC, CtlKind::Button, en ? L"Define Types" : L"选择要清理的构件定义", BS_GROUPBOX, false, 7, 7, 151, 60},
      {D::kFBeam, CtlKind::Button, en ? L"Base Beam" : L"地基梁", BS_AUTOCHECKBOX, false, 14, 20, 40, 10},
      {D::kDJ, CtlKind::Button, en ? L"Single" : L"独基", BS_AUTOCHECKBOX, false, 62, 20, 40, 10},
      {D::kDais, CtlKind::Button, en ? L"Cap" : L"承台", BS_AUTOCHECKBOX, false, 110, 20, 40, 10},
      {D::kPier, CtlKind::Button, en ? L"Pier" : L"柱墩", BS_AUTOCHECKBOX, false, 14, 35, 40, 10},
      {D::kPile, CtlKind::Button, en ? L"Pile" : L"桩", BS_AUTOCHECKBOX, false, 62, 35, 40, 10},
      {D::kLL, CtlKind::Button, en ? L"Link Beam" : L"拉梁", BS_AUTOCHECKBOX, false, 110, 35, 40, 10},
      {D::kTJ, CtlKind::Button, en ? L"Strip" : L"条基", BS_AUTOCHECKBOX, false, 14, 50, 40, 10},
      {D::kSelectAll, CtlKind::Button, en ? L"All" : L"全选", BS_PUSHBUTTON, false, 7, 73, 36, 14},
      {D::kInvert, CtlKind::Button, en ? L"Reverse" : L"反选", BS_PUSHBUTTON, false, 46, 73, 36, 14},
      {D::kRun, CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON, false, 85, 90, 36, 14},
      {IDCANCEL, CtlKind::Button, en ? L"Cancel" : L"取消", BS_PUSHBUTTON, false, 122, 90, 36, 14},
  };
  ui::RegisterDialogTemplate(t);
}

}  // namespace

BEGIN_MESSAGE_MAP(V_Dlg_AllDefClean, CDialog)
  ON_BN_CLICKED(V_Dlg_AllDefClean::kSelectAll, &V_Dlg_AllDefClean::OnSelectAll)
  ON_BN_CLICKED(V_Dlg_AllDefClean::kInvert, &V_Dlg_AllDefClean::OnInvert)
  ON_BN_CLICKED(V_Dlg_AllDefClean::kRun, &V_Dlg_AllDefClean::OnRun)
END_MESSAGE_MAP()

V_Dlg_AllDefClean::V_Dlg_AllDefClean(CWnd* pParent) : CDialog(IDD, pParent) { RegisterTemplate(); }

BOOL V_Dlg_AllDefClean::OnInitDialog() {
  CDialog::OnInitDialog();
  std::vector<std::wstring> fields;
  // Without a stored value the default ticks each box. A stored "1,0,1" ticks the first and third
  // box; a field that is no number counts as 0.
  SplitString(std::wstring(ReadSetting(kSection, kKey, L"1,1,1,1,1,1,1").GetString()), L',', fields);
  // A hand-edited value with fewer fields leaves the boxes it does not reach clear.
  for (std::size_t i = 0; i < std::size(kBoxes); ++i)
    CheckDlgButton(kBoxes[i].box, i < fields.size() && std::wcstol(fields[i].c_str(), nullptr, 10) != 0 ? 1 : 0);
  return TRUE;
}

// The button's caption holds the state: it decides whether this click ticks or clears, and is then
// swapped for the next click.
void V_Dlg_AllDefClean::OnSelectAll() {
  CWnd* button = GetDlgItem(kSelectAll);
  CString text;
  if (button != nullptr) button->GetWindowText(text);
  const bool clear = text == L"全不选";
  for (const KindBox& k : kBoxes) CheckDlgButton(k.box, clear ? 0 : 1);
  if (button != nullptr) button->SetWindowText(clear ? L"全选" : L"全不选");
}

void V_Dlg_AllDefClean::OnInvert() {
  for (const KindBox& k : kBoxes) CheckDlgButton(k.box, IsDlgButtonChecked(k.box) ? 0 : 1);
}

void V_Dlg_AllDefClean::OnRun() {
  std::vector<int> kinds;
  CString value;
  for (const KindBox& k : kBoxes) {
    const int ticked = IsDlgButtonChecked(k.box) ? 1 : 0;
    if (ticked) kinds.push_back(k.memberKind);
    CString field;
    // Unticked boxes are written too, so the value has one field per box: with only the third
    // ticked it is "0,0,1,0,0,0,0".
    field.Format(value.IsEmpty() ? L"%ld" : L",%ld", static_cast<long>(ticked));
    value += field;
  }
  // With nothing ticked the dialog stays open and the stored value is left alone.
  if (kinds.empty()) return;
  CleanUnusedDefinitions(kinds);
  WriteSetting(kSection, kKey, value);
  // Comes after the cleaning, which may have deleted the current pile definition.
  CheckCurrentPileDef(0);
  EndDialog(IDOK);
}

int CleanUnusedDefinitions(const std::vector<int>& memberKinds) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  int removed = 0;
  BeginEditEntityNested();
  // The loop follows kCleanOrder and looks each kind up in the argument, so the caller's order and
  // duplicates have no effect.
  for (int kind : kCleanOrder) {
    if (std::find(memberKinds.begin(), memberKinds.end(), kind) == memberKinds.end()) continue;
    const w3nDbGroup* group = GetGroupByKind(kind, 1);
    if (group == nullptr) continue;
    // The unused ones are gathered first and erased afterwards, so the group is not changed while
    // its members are being walked.
    std::vector<w3nUniqueID> unused;
    for (const w3nUniqueID& id : group->Members())
      if (db->GetBlock(id) != nullptr && !IsDefinitionUsed(kind, id)) unused.push_back(id);
    // Erases from the last to the first and counts only the erasures that succeed.
    for (auto it = unused.rbegin(); it != unused.rend(); ++it) removed += db->EraseBlock(*it) ? 1 : 0;
  }
  EndEditEntityNested();
  return removed;
}
