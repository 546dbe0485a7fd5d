#include "dlg/V_Dlg_Fbeam_Stretch.h"

#include "dlgbase/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "dlg/PlacementWindowUtil.h"
#include "hostapi/VezaHost.h"
#include "ui/Controls.h"
#include "winapi/WinCrt.h"

namespace {
constexpr const wchar_t* kSection = L"Dlg_FBamStretch";
}

V_Dlg_Fbeam_Stretch::V_Dlg_Fbeam_Stretch() : V_Dlg_Base(IDD, nullptr) {
  if (ui::FindDialogTemplate(IDD) != nullptr) return;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = IDD;
  t.caption = en ? L"Extension" : L"延伸";
  AddLabelledEdit(t, en ? L"Extension length(mm):" : L"延伸长度(mm)：", kLength);
  t.items.push_back({IDC_STATIC, ui::CtlKind::Static, en ? L"Rule:" : L"规则：", 0});
  t.items.push_back({IDC_STATIC, ui::CtlKind::Static,
                     en ? L"Only beam ends without a foundation beam are extended." : L"梁端部没有地基梁才会被延伸。", 0});
  ui::RegisterDialogTemplate(t);
}

void V_Dlg_Fbeam_Stretch::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_Base::DoDataExchange(pDX);
  DDX_Text(pDX, kLength, m_lStretch);
  if (pDX->m_bSaveAndValidate && !CheckInputRange(this, m_lStretch, 0, 10000, 3, 0)) pDX->Fail();
}

bool V_Dlg_Fbeam_Stretch::PreviewLength(long& length) {
  if (GetSafeHwnd() == nullptr) return false;
  CString text;
  GetDlgItemText(kLength, text);
  const double v = WholeOrNaN(text);
  if (!Within(v, 0, 10000)) return false;
  length = static_cast<long>(v);
  return true;
}

void OpenExtensionLengthWindow(V_Dlg_Fbeam_Stretch*& slot) {
  CloseExtensionLengthWindow(slot);
  auto* wnd = new V_Dlg_Fbeam_Stretch;
  wnd->m_lStretch = _wtol(ReadSetting(kSection, L"m_lStretch", L"0"));
  ShowPlacementWindow(slot, wnd);
}

int GetExtensionLength(V_Dlg_Fbeam_Stretch* slot, long& length) {
  if (slot == nullptr || slot->GetSafeHwnd() == nullptr) return 0;
  const long before = slot->m_lStretch;
  if (!slot->UpdateData(TRUE)) {
    slot->m_lStretch = before;
    return 0;
  }
  length = slot->m_lStretch;
  return 1;
}

void CloseExtensionLengthWindow(V_Dlg_Fbeam_Stretch*& slot) {
  if (slot == nullptr) return;
  CString text;
  text.Format(L"%ld", slot->m_lStretch);
  WriteSetting(kSection, L"m_lStretch", text);
  if (slot->GetSafeHwnd() != nullptr) slot->DestroyWindow();
  delete slot;
  slot = nullptr;
}
