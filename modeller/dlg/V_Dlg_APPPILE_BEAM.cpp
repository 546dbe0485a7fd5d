/*
 * Runs a modeless window for the parameters of pile rows, from opening to closing.
 * OpenPileRowWindow creates it from the stored settings, GetPileRowValues hands its values to the
 * caller, and ClosePileRowWindow stores them and frees the object. The caller's slot pointer owns
 * the window, and a null slot means that none is open. Values pass from the settings to the
 * members, from there to the controls, and back through DoDataExchange, which checks ranges; a
 * preview reads the controls directly instead.
 */
#include "dlg/V_Dlg_APPPILE_BEAM.h"

#include "dlgbase/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "dlg/PlacementWindowUtil.h"
#include "entities/DefinitionServices.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "ui/Controls.h"
#include "winapi/WinCrt.h"

#include <algorithm>

namespace {

constexpr const wchar_t* kSection = L"AppPile_Beam";
using W = V_Dlg_APPPILE_BEAM;

void RegisterPileRowTemplate() {
  // Registered once; later windows reuse the template with the language of the first registration.
  if (ui::FindDialogTemplate(W::IDD) != nullptr) return;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = W::IDD;
  t.caption = en ? L"Piles under a beam" : L"梁下布桩";
  t.items.push_back({IDC_STATIC, ui::CtlKind::Button, en ? L"Arrangement" : L"排布方式　", BS_GROUPBOX});
  AddRadioGroup(t, W::kSingleRow, {en ? L"Single row" : L"单排", en ? L"Double rows" : L"双排", en ? L"Staggered" : L"交错"});
  t.items.push_back({IDC_STATIC, ui::CtlKind::Button, en ? L"Spacing" : L"间距", BS_GROUPBOX});
  AddRadioGroup(t, W::kFixedSpacing, {en ? L"Fixed spacing" : L"固定距离", en ? L"Fixed number" : L"固定桩数"});
  AddLabelledEdit(t, en ? L"Pile spacing(mm):" : L"桩心间距(mm)：", W::kSpacing, W::kSpacingLabel);
  AddLabelledEdit(t, en ? L"Piles (one row):" : L"桩数量(以单排计)：", W::kPilesPerRow, W::kCountLabel);
  AddLabelledEdit(t, en ? L"Row spacing(mm):" : L"排间距(mm)：", W::kRowSpacing);
  AddLabelledEdit(t, en ? L"pile length(m):" : L"桩长(m)：", W::kLength);
  AddLabelledEdit(t, en ? L"Pile top elev(m):" : L"桩顶标高(m)：", W::kTop);
  t.items.push_back({W::kPileType, ui::CtlKind::Button, en ? L"Pile type..." : L"选桩类型...", 0});
  t.items.push_back({W::kPileText, ui::CtlKind::Static, L"", 0});
  t.items.push_back({IDC_STATIC, ui::CtlKind::Static,
                     en ? L"*auto adjust top to raft and beam" : L"*如上部有筏板与地基梁将自动调整顶标高", 0});
  ui::RegisterDialogTemplate(t);
}


}  // namespace

BEGIN_MESSAGE_MAP(V_Dlg_APPPILE_BEAM, V_Dlg_Base)
  ON_BN_CLICKED(V_Dlg_APPPILE_BEAM::kSingleRow, &V_Dlg_APPPILE_BEAM::OnArrangement)
  ON_BN_CLICKED(V_Dlg_APPPILE_BEAM::kDoubleRow, &V_Dlg_APPPILE_BEAM::OnArrangement)
  ON_BN_CLICKED(V_Dlg_APPPILE_BEAM::kStaggered, &V_Dlg_APPPILE_BEAM::OnArrangement)
  ON_BN_CLICKED(V_Dlg_APPPILE_BEAM::kFixedSpacing, &V_Dlg_APPPILE_BEAM::OnFixedSpacing)
  ON_BN_CLICKED(V_Dlg_APPPILE_BEAM::kFixedCount, &V_Dlg_APPPILE_BEAM::OnFixedCount)
  ON_BN_CLICKED(V_Dlg_APPPILE_BEAM::kPileType, &V_Dlg_APPPILE_BEAM::OnPileType)
END_MESSAGE_MAP()

V_Dlg_APPPILE_BEAM::V_Dlg_APPPILE_BEAM() : V_Dlg_Base(IDD, nullptr) { RegisterPileRowTemplate(); }

// Text that is no number reads as 0. The arrangement is clamped, so a stored 7 becomes 2, and a
// spacing mode other than 1 becomes 0, which keeps both valid as radio indexes. The lengths and
// the elevation are taken as stored.
void V_Dlg_APPPILE_BEAM::Load() {
  m_nAppStyle = std::clamp(_wtoi(ReadSetting(kSection, L"m_nAppStyle", L"0")), 0, 2);
  m_lPileCenterDis = _wtol(ReadSetting(kSection, L"m_lPileCenterDis", L"1500"));
  m_lRowDis = _wtol(ReadSetting(kSection, L"m_lRowDis", L"1500"));
  m_dPileL = _wtof(ReadSetting(kSection, L"m_dPileL", L"10"));
  m_dTopBG = _wtof(ReadSetting(kSection, L"m_dTopBG", L"0"));
  m_nDisMod = _wtoi(ReadSetting(kSection, L"m_nDisMod", L"0")) == 1 ? 1 : 0;
  m_nPileNums = _wtoi(ReadSetting(kSection, L"m_nPileNums", L"0"));
}

void V_Dlg_APPPILE_BEAM::Store() const {
  WriteSetting(kSection, L"m_nAppStyle", Text(m_nAppStyle));
  WriteSetting(kSection, L"m_lPileCenterDis", Text(m_lPileCenterDis));
  WriteSetting(kSection, L"m_lRowDis", Text(m_lRowDis));
  WriteSetting(kSection, L"m_dPileL", Text(L"%f", m_dPileL));
  WriteSetting(kSection, L"m_dTopBG", Text(L"%f", m_dTopBG));
  WriteSetting(kSection, L"m_nDisMod", Text(m_nDisMod));
  WriteSetting(kSection, L"m_nPileNums", Text(m_nPileNums));
}

BOOL V_Dlg_APPPILE_BEAM::OnInitDialog() {
  // The base call comes first, as the later steps need the controls to exist.
  V_Dlg_Base::OnInitDialog();
  ShowPileType();
  EnableBySpacingMode(m_nDisMod);
  return TRUE;
}

void V_Dlg_APPPILE_BEAM::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_Base::DoDataExchange(pDX);
  // DDX_Radio stores the position within the group, so the members are indexes counted from 0 and
  // not control numbers.
  DDX_Radio(pDX, kSingleRow, m_nAppStyle);
  DDX_Text(pDX, kSpacing, m_lPileCenterDis);
  CheckRange(pDX, this, m_lPileCenterDis, 10, 20000, 3);
  DDX_Text(pDX, kRowSpacing, m_lRowDis);
  CheckRange(pDX, this, m_lRowDis, 200, 20000, 3);
  DDX_Text(pDX, kLength, m_dPileL);
  CheckRange(pDX, this, m_dPileL, 1, 200, 5);
  DDX_Text(pDX, kTop, m_dTopBG);
  CheckRange(pDX, this, m_dTopBG, -100, 100, 5);
  DDX_Radio(pDX, kFixedSpacing, m_nDisMod);
  DDX_Text(pDX, kPilesPerRow, m_nPileNums);
}

void V_Dlg_APPPILE_BEAM::EnableBySpacingMode(int mode) {
  for (int id : {kSpacingLabel, kSpacing})
    if (CWnd* c = GetDlgItem(id)) c->EnableWindow(mode == 0);
  for (int id : {kCountLabel, kPilesPerRow})
    if (CWnd* c = GetDlgItem(id)) c->EnableWindow(mode == 1);
}

void V_Dlg_APPPILE_BEAM::ShowPileType() {
  if (CheckCurrentPileDef(0)) SetDlgItemText(kPileText, GetPileDefDescription(g_nCurPileDefId));
}

void V_Dlg_APPPILE_BEAM::OnArrangement() {
  // Returns 0 when no button is checked, and the member then keeps its value. Staggered gives
  // 13033 - 13031 = 2.
  const int checked = GetCheckedRadioButton(kSingleRow, kStaggered);
  if (checked != 0) m_nAppStyle = checked - kSingleRow;
}

// Only the enabling changes here; m_nDisMod follows at the next UpdateData(TRUE).
void V_Dlg_APPPILE_BEAM::OnFixedSpacing() { EnableBySpacingMode(0); }
void V_Dlg_APPPILE_BEAM::OnFixedCount() { EnableBySpacingMode(1); }

void V_Dlg_APPPILE_BEAM::OnPileType() {
  if (SelectCurrentPileDef(1, 0) == 1) ShowPileType();
}

void OpenPileRowWindow(V_Dlg_APPPILE_BEAM*& slot) {
  if (slot != nullptr) return;
  auto* wnd = new V_Dlg_APPPILE_BEAM;
  // Must run before the window is shown, because OnInitDialog uses the loaded members.
  wnd->Load();
  ShowPlacementWindow(slot, wnd);
}

int GetPileRowValues(V_Dlg_APPPILE_BEAM* slot, int& arrangement, double& topElevation, int& spacingMode,
                     long& spacing, int& pilesPerRow, long& rowSpacing, double& length, int preview) {
  if (slot == nullptr || slot->GetSafeHwnd() == nullptr) return 0;
  using P = V_Dlg_APPPILE_BEAM;
  // The preview skips UpdateData, so a half-typed number brings up no range message. Out-of-range
  // input is pulled to the nearest limit: a row spacing of 150 is returned as 200.
  if (preview != 0) {
    const int checked = slot->GetCheckedRadioButton(P::kSingleRow, P::kStaggered);
    arrangement = checked == P::kSingleRow ? 0 : checked == P::kDoubleRow ? 1 : 2;
    topElevation = std::clamp(ControlReal(*slot, P::kTop), -100.0, 100.0);
    spacing = std::clamp(ControlWhole(*slot, P::kSpacing), 10L, 20000L);
    rowSpacing = std::clamp(ControlWhole(*slot, P::kRowSpacing), 200L, 20000L);
    length = std::clamp(ControlReal(*slot, P::kLength), 1.0, 100.0);
    spacingMode = slot->IsDlgButtonChecked(P::kFixedSpacing) ? 0 : 1;
    // The count is also written to the member, unlike the other preview values.
    slot->m_nPileNums = std::clamp(static_cast<int>(ControlWhole(*slot, P::kPilesPerRow)), 1, 200);
    pilesPerRow = slot->m_nPileNums;
    return 1;
  }
  // A failed check returns before any output is assigned, so the caller's variables keep their
  // values.
  if (!slot->UpdateData(TRUE)) return 0;
  arrangement = slot->m_nAppStyle;
  topElevation = slot->m_dTopBG;
  spacingMode = slot->m_nDisMod;
  spacing = slot->m_lPileCenterDis;
  pilesPerRow = slot->m_nPileNums;
  rowSpacing = slot->m_lRowDis;
  length = slot->m_dPileL;
  return 1;
}

void ClosePileRowWindow(V_Dlg_APPPILE_BEAM*& slot) {
  if (slot == nullptr) return;
  if (slot->GetSafeHwnd() != nullptr) {
    // The values are read while the controls still exist. If the check fails, the settings keep
    // their earlier values and the window closes all the same.
    if (slot->UpdateData(TRUE)) slot->Store();
    slot->DestroyWindow();
  }
  delete slot;
  // Clearing the slot lets OpenPileRowWindow create a new window.
  slot = nullptr;
}
