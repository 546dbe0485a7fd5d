#include "dlg/V_Dlg_SetAppPara_AddY.h"

#include "dlg/DlgTextValues.h"
#include "hostapi/VezaHost.h"

#include <cwchar>

namespace {

constexpr const wchar_t* kSection = L"V_Dlg_SetAppPara_AddY";
constexpr int kCaptionBase = 4001;  // the captions beside the six sizes
const wchar_t* const kVerticalCaptions[3] = {L"腋长 (cm)：", L"腋高1(cm)：", L"腋高2(cm)："};
const wchar_t* const kHorizontalCaptions[6] = {L"左腋长 (cm)：", L"左腋宽1(cm)：", L"左腋宽2(cm)：",
                                               L"右腋长(cm)：",  L"右腋宽1(cm)：", L"右腋宽2(cm)："};

void RegisterAddYTemplate() {
  using W = V_Dlg_SetAppPara_AddY;
  ui::DialogTemplate t;
  t.id = W::IDD;
  t.caption = L"地基梁加腋";
  t.items = {{W::kVertical, ui::CtlKind::Button, L"竖向加腋 ", BS_AUTORADIOBUTTON | WS_GROUP},
             {W::kHorizontal, ui::CtlKind::Button, L"水平加腋", BS_AUTORADIOBUTTON}};
  for (int i = 0; i < 6; ++i) {
    t.items.push_back({kCaptionBase + i, ui::CtlKind::Static, kHorizontalCaptions[i], 0});
    t.items.push_back({W::kSizes[static_cast<std::size_t>(i)], ui::CtlKind::Edit, L"", 0});
  }
  ui::RegisterDialogTemplate(t);
}

}  // namespace

V_Dlg_SetAppPara_AddY::V_Dlg_SetAppPara_AddY(CWnd* pParent) : V_Dlg_Base(IDD, pParent) { RegisterAddYTemplate(); }

BOOL V_Dlg_SetAppPara_AddY::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  long v[7] = {0, 1000, 500, 0, 1000, 500, 0};
  const CString text = ReadSetting(kSection, L"VALUE", L"");
  const wchar_t* p = text;
  for (int i = 0; i < 7 && p != nullptr && *p != 0; ++i) {
    wchar_t* end = nullptr;
    const long x = std::wcstol(p, &end, 10);
    if (end != p) v[i] = x;
    p = std::wcschr(p, L',');
    if (p != nullptr) ++p;
  }
  const int kind = v[0] == 0 ? 0 : 1;
  CheckRadioButton(kVertical, kHorizontal, kind == 0 ? kVertical : kHorizontal);
  for (int i = 0; i < 6; ++i) SetDlgItemInt(kSizes[static_cast<std::size_t>(i)], static_cast<int>(v[i + 1]), TRUE);
  ShowKind(kind);
  return TRUE;
}

BOOL V_Dlg_SetAppPara_AddY::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && (id == kVertical || id == kHorizontal)) {
    ShowKind(id == kVertical ? 0 : 1);
    return TRUE;
  }
  return V_Dlg_Base::OnCommand(wParam, lParam);
}

void V_Dlg_SetAppPara_AddY::ShowKind(int kind) {
  for (int i = 0; i < 6; ++i) {
    const bool shown = kind == 1 || i < 3;
    SetDlgItemText(kCaptionBase + i, kind == 0 ? (i < 3 ? kVerticalCaptions[i] : L"") : kHorizontalCaptions[i]);
    if (CWnd* edit = GetDlgItem(kSizes[static_cast<std::size_t>(i)])) edit->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    if (CWnd* caption = GetDlgItem(kCaptionBase + i)) caption->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  }
}

bool V_Dlg_SetAppPara_AddY::GetValues(int& kind, std::array<int, 6>& sizes) {
  kind = IsDlgButtonChecked(kVertical) == BST_CHECKED ? 0 : 1;
  for (std::size_t i = 0; i < 6; ++i) {
    CString text;
    GetDlgItemText(kSizes[i], text);
    long v = 0;
    if (!ParseWholeNumber(text, v)) return false;
    sizes[i] = static_cast<int>(v);
  }
  return true;
}

void V_Dlg_SetAppPara_AddY::StoreValues() {
  int kind = 0;
  std::array<int, 6> s{};
  if (!GetValues(kind, s)) return;
  CString text;
  text.Format(L"%d,%d,%d,%d,%d,%d,%d", kind, s[0], s[1], s[2], s[3], s[4], s[5]);
  WriteSetting(kSection, L"VALUE", text);
}

V_Dlg_SetAppPara_AddY* OpenAddYPanel() {
  auto* panel = new V_Dlg_SetAppPara_AddY(CWnd::FromHandle(QGetActiveViewhWnd()));
  if (!panel->Create(V_Dlg_SetAppPara_AddY::IDD, panel->m_pParentWnd)) {
    delete panel;
    return nullptr;
  }
  panel->ShowWindow(SW_SHOW);
  return panel;
}

int GetAddYValues(V_Dlg_SetAppPara_AddY* panel, int& kind, std::array<int, 6>& sizes) {
  if (panel == nullptr || panel->GetSafeHwnd() == nullptr) return 0;
  return panel->GetValues(kind, sizes) ? 1 : 0;
}

void CloseAddYPanel(V_Dlg_SetAppPara_AddY*& panel) {
  if (panel == nullptr) return;
  if (panel->GetSafeHwnd() != nullptr) {
    panel->StoreValues();
    panel->DestroyWindow();
  }
  delete panel;
  panel = nullptr;
}
