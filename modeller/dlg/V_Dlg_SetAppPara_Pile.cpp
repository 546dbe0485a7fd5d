/*
 * Edits the three values for placing single piles and keeps them in the settings file. The
 * constructor loads the settings into the members, OnInitDialog shows them, and from then on the
 * members change only through UpdateData(TRUE), which also applies the ranges. GetPileParaValues
 * either runs that transfer first or hands out the members as they stand. Closing runs it a last
 * time and stores the result only if it succeeds.
 */
#include "dlg/V_Dlg_SetAppPara_Pile.h"

#include "dlgbase/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "dlg/PlacementWindowUtil.h"
#include "entities/EntityUtilities.h"
#include "hostapi/VezaHost.h"
#include "winapi/WinCrt.h"

namespace {

constexpr const wchar_t* kSection = L"AppOnePile";

void RegisterPileParaTemplate() {
  using W = V_Dlg_SetAppPara_Pile;
  if (ui::FindDialogTemplate(W::IDD) != nullptr) return;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = W::IDD;
  t.caption = en ? L"Pile parameters" : L"布桩参数";
  AddLabelledEdit(t, en ? L"Pile top elev(m):" : L"桩顶标高(m)：", W::kTopElevation);
  AddLabelledEdit(t, en ? L"pile length(m):" : L"桩长(m)：", W::kLength);
  AddLabelledEdit(t, en ? L"rec pile angle(°):" : L"方桩角度(°)：", W::kAngle);
  t.items.push_back({IDC_STATIC, ui::CtlKind::Static,
                     en ? L"*auto adjust top to raft and beam" : L"*如上部有筏板与地基梁将自动调整顶标高", 0});
  ui::RegisterDialogTemplate(t);
}

}  // namespace

V_Dlg_SetAppPara_Pile::V_Dlg_SetAppPara_Pile() : V_Dlg_Base(IDD, nullptr) {
  RegisterPileParaTemplate();
  // The stored values replace the constructor's before the window shows them.
  m_dTopBG = _wtof(ReadSetting(kSection, L"m_dTopBG", L"0"));
  m_dPileL = _wtof(ReadSetting(kSection, L"m_dPileL", L"10"));
  // _wtoi stops at the first character that is no digit, so a stored "45.7" loads as 45.
  m_nAng = _wtoi(ReadSetting(kSection, L"m_nAng", L"0"));
}

BOOL V_Dlg_SetAppPara_Pile::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  UpdateData(FALSE);
  return TRUE;
}

void V_Dlg_SetAppPara_Pile::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_Base::DoDataExchange(pDX);
  DDX_Text(pDX, kTopElevation, m_dTopBG);
  CheckRange(pDX, this, m_dTopBG, -100, 100, 5, 1e-6);
  DDX_Text(pDX, kLength, m_dPileL);
  CheckRange(pDX, this, m_dPileL, 1, 200, 5, 1e-6);
  DDX_Text(pDX, kAngle, m_nAng);
  CheckRange(pDX, this, m_nAng, 0, 360, 2, 1e-6);
}

void CreatePileParaDlg(V_Dlg_SetAppPara_Pile*& slot, int placeBesideList) {
  CreatePlacementWindow(slot, placeBesideList != 0);
}

bool GetPileParaValues(V_Dlg_SetAppPara_Pile* slot, double& topElev, double& pileLength, double& angle,
                       int skipRefresh) {
  if (slot == nullptr || slot->GetSafeHwnd() == nullptr) return false;
  // A non-zero skipRefresh short-circuits the transfer, so edits typed since the last one are not
  // seen. A refused transfer returns before the outputs are touched.
  if (skipRefresh == 0 && !slot->UpdateData(TRUE)) return false;
  topElev = slot->m_dTopBG;
  pileLength = slot->m_dPileL;
  angle = DegToRad(slot->m_nAng);
  return true;
}

void ClosePileParaDlg(V_Dlg_SetAppPara_Pile*& slot) {
  if (slot == nullptr) return;
  // The transfer needs the live controls, so it must come before the window is destroyed below. If
  // it fails, none of the three keys is written and the earlier settings stay.
  if (slot->GetSafeHwnd() != nullptr && slot->UpdateData(TRUE)) {
    CString text;
    // "%f" keeps six decimals: -1.5 is stored as "-1.500000".
    text.Format(L"%f", slot->m_dTopBG);
    WriteSetting(kSection, L"m_dTopBG", text);
    text.Format(L"%f", slot->m_dPileL);
    WriteSetting(kSection, L"m_dPileL", text);
    text.Format(L"%d", slot->m_nAng);
    WriteSetting(kSection, L"m_nAng", text);
  }
  ClosePlacementWindow(slot, false);
}
