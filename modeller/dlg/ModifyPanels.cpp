#include "dlg/ModifyPanels.h"

#include "dlg/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "entities/MemberKinds.h"
#include "hostapi/VezaHost.h"
#include "winapi/WinUser.h"

#include <cwchar>
#include <string>

namespace {

using ui::CtlKind;

ui::DialogItem Box(int id, const wchar_t* text, DWORD extra = 0, bool hidden = false) {
  return {id, CtlKind::Button, text, static_cast<DWORD>(BS_AUTOCHECKBOX | extra), hidden};
}
ui::DialogItem Label(const wchar_t* text) { return {IDC_STATIC, CtlKind::Static, text, 0}; }
ui::DialogItem Edit(int id) { return {id, CtlKind::Edit, L"", 0}; }

void Register(UINT id, const wchar_t* caption, std::vector<ui::DialogItem> items) {
  ui::DialogTemplate t;
  t.id = id;
  t.caption = caption;
  t.items = std::move(items);
  ui::RegisterDialogTemplate(t);
}

template <class Panel>
Panel* Open() {
  auto* panel = new Panel(CWnd::FromHandle(QGetActiveViewhWnd()));
  if (!panel->Create(Panel::IDD, panel->m_pParentWnd)) {
    delete panel;
    return nullptr;
  }
  // The answer's box clicks applied their masks already; the opener applies the final one.
  RestorePickableLayers();
  panel->m_nMask = panel->ComputeMask();
  panel->ShowWindow(SW_SHOW);
  return panel;
}

}  // namespace

V_Dlg_ModifyKinds::V_Dlg_ModifyKinds(UINT nIDTemplate, CWnd* pParent, int baseMask, std::vector<KindBox> boxes)
    : V_Dlg_Base(nIDTemplate, pParent), m_baseMask(baseMask), m_boxes(std::move(boxes)) {}

BOOL V_Dlg_ModifyKinds::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  ReadSettings();
  m_nMask = ComputeMask();
  return TRUE;
}

int V_Dlg_ModifyKinds::ComputeMask() const {
  int mask = m_baseMask;
  for (const KindBox& b : m_boxes) mask |= b.bits;
  for (const KindBox& b : m_boxes)
    if (IsTicked(b.id)) mask &= ~b.bits;
  return mask;
}

BOOL V_Dlg_ModifyKinds::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED)
    for (const KindBox& b : m_boxes)
      if (b.id == id) {
        m_nMask = ComputeMask();
        RestorePickableLayers();
        SetPickableLayers(m_nMask, 0);
        return TRUE;
      }
  return V_Dlg_Base::OnCommand(wParam, lParam);
}

void V_Dlg_ModifyKinds::SaveAndDestroy() {
  if (GetSafeHwnd() == nullptr) return;
  WriteSettings();
  DestroyWindow();
}

bool V_Dlg_ModifyKinds::ReadWhole(int id, long lo, long hi, long& value) {
  CString text;
  GetDlgItemText(id, text);
  const double v = WholeOrNaN(text);
  if (!CheckInputRange(this, v, static_cast<double>(lo), static_cast<double>(hi), 2, 0)) return false;
  value = static_cast<long>(v);
  return true;
}

// Eccentricity.

V_Dlg_ModifyEccentric::V_Dlg_ModifyEccentric(CWnd* pParent)
    : V_Dlg_ModifyKinds(IDD, pParent, 0xfffff, {{kTieBeam, 0x400}, {kBeam, 0x80}}) {
  Register(IDD, L"修改偏心", {Label(L"偏心距(mm)："), Edit(kValue), Box(kTieBeam, L"拉梁"), Box(kBeam, L"地基梁")});
}

void V_Dlg_ModifyEccentric::ReadSettings() {
  const std::vector<long> f = ReadSettingFields(L"ModifyEccentric", {0, 1, 1});
  SetDlgItemInt(kValue, static_cast<int>(f[0]), TRUE);
  CheckDlgButton(kTieBeam, f[1] != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kBeam, f[2] != 0 ? BST_CHECKED : BST_UNCHECKED);
}

void V_Dlg_ModifyEccentric::WriteSettings() {
  CString text;
  GetDlgItemText(kValue, text);
  long ecc = 0;
  if (!ParseWholeNumber(text, ecc)) ecc = ReadSettingFields(L"ModifyEccentric", {0, 1, 1})[0];
  WriteSettingFields(L"ModifyEccentric", {ecc, IsTicked(kTieBeam) ? 1L : 0L, IsTicked(kBeam) ? 1L : 0L});
}

bool V_Dlg_ModifyEccentric::GetValues(long& ecc, int& mask) {
  if (!ReadWhole(kValue, -100000, 100000, ecc)) return false;
  mask = m_nMask;
  return true;
}

// Hinges.

V_Dlg_ModifyHinge::V_Dlg_ModifyHinge(CWnd* pParent)
    : V_Dlg_ModifyKinds(IDD, pParent, 0xfffff, {{kTieBeam, 0x400}, {kBeam, 0x80}}) {
  Register(IDD, L"修改铰接", {Box(kStart, L"起点铰接"), Box(kEnd, L"终点铰接"), Box(kTieBeam, L"拉梁"),
                             Box(kBeam, L"地基梁", WS_DISABLED)});
}

void V_Dlg_ModifyHinge::ReadSettings() {
  const std::vector<long> f = ReadSettingFields(L"ModifyHinge", {0, 0, 1, 0});
  CheckDlgButton(kStart, f[0] != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kEnd, f[1] != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kTieBeam, f[2] != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kBeam, f[3] != 0 ? BST_CHECKED : BST_UNCHECKED);
}

void V_Dlg_ModifyHinge::WriteSettings() {
  WriteSettingFields(L"ModifyHinge", {IsTicked(kStart) ? 1L : 0L, IsTicked(kEnd) ? 1L : 0L, IsTicked(kTieBeam) ? 1L : 0L,
                               IsTicked(kBeam) ? 1L : 0L});
}

bool V_Dlg_ModifyHinge::GetValues(bool& start, bool& end, int& mask) {
  start = IsTicked(kStart);
  end = IsTicked(kEnd);
  mask = m_nMask;
  return true;
}

// First-step height.

V_Dlg_ModifyStep1H::V_Dlg_ModifyStep1H(CWnd* pParent)
    : V_Dlg_ModifyKinds(IDD, pParent, 0xfffff, {{kFooting, 8}, {kCap, 0x20}, {kPier, 4}}) {
  Register(IDD, L"修改一阶高",
           {Label(L"一阶高度(mm)："), Edit(kValue), Box(kCap, L"承台"), Box(kFooting, L"独基"),
            Box(kPier, L"柱墩", 0, true),
            Label(L"＊本功能会造成相关构件定义的冗余，请用［辅助选项］菜单下的［构件管理］中清理命令或其对应的构件定义命令中清理！")});
}

void V_Dlg_ModifyStep1H::ReadSettings() {
  const std::vector<long> f = ReadSettingFields(L"ModifyStep1H", {100, 1, 0, 0});
  SetDlgItemInt(kValue, static_cast<int>(f[0]), TRUE);
  CheckDlgButton(kCap, f[1] != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kFooting, f[2] != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kPier, f[3] != 0 ? BST_CHECKED : BST_UNCHECKED);
}

void V_Dlg_ModifyStep1H::WriteSettings() {
  CString text;
  GetDlgItemText(kValue, text);
  long h = 0;
  if (!ParseWholeNumber(text, h) || h < 1 || h > 10000) h = ReadSettingFields(L"ModifyStep1H", {100, 1, 0, 0})[0];
  WriteSettingFields(L"ModifyStep1H", {h, IsTicked(kCap) ? 1L : 0L, IsTicked(kFooting) ? 1L : 0L, IsTicked(kPier) ? 1L : 0L});
}

bool V_Dlg_ModifyStep1H::GetValues(long& height, int& mask) {
  if (!ReadWhole(kValue, 1, 10000, height)) return false;
  mask = m_nMask;
  return true;
}

// Bottom elevation.

V_Dlg_SetBotElevate::V_Dlg_SetBotElevate(CWnd* pParent)
    : V_Dlg_ModifyKinds(IDD, pParent, 775,
                        {{kFooting, 8}, {kBeam, 128}, {kRaft, 64}, {kCap, 32}, {kPile, 16}, {kTieBeam, 1024},
                         {kStrip, 4096}}) {
  Register(IDD, L"修改底标高",
           {Box(kFooting, L"独基"), Box(kBeam, L"地基梁"), Box(kRaft, L"筏板"), Box(kCap, L"承台"), Box(kPile, L"桩"),
            Box(kTieBeam, L"拉梁"), Box(kStrip, L"条基"), Label(L"标高(m)："), Edit(kValue),
            {kBottom, CtlKind::Button, L"底", BS_AUTORADIOBUTTON | WS_GROUP},
            {kTop, CtlKind::Button, L"顶", BS_AUTORADIOBUTTON}, Label(L"2 对于桩任何设置皆视为桩顶标高")});
}

namespace {
const wchar_t* const kBotKeys[7] = {L"CHECK_DJ", L"CHECK_FBEAM", L"CHECK_RAFT", L"CHECK_DAIS",
                                    L"CHECK_PILE", L"CHECK_LL", L"CHECK_TJ"};
const int kBotBoxes[7] = {V_Dlg_SetBotElevate::kFooting, V_Dlg_SetBotElevate::kBeam, V_Dlg_SetBotElevate::kRaft,
                          V_Dlg_SetBotElevate::kCap,     V_Dlg_SetBotElevate::kPile, V_Dlg_SetBotElevate::kTieBeam,
                          V_Dlg_SetBotElevate::kStrip};
constexpr const wchar_t* kBotSection = L"SetBotElevate";
}  // namespace

void V_Dlg_SetBotElevate::ReadSettings() {
  for (int i = 0; i < 7; ++i)
    CheckDlgButton(kBotBoxes[i], ReadSetting(kBotSection, kBotKeys[i], L"1") == L"0" ? BST_UNCHECKED : BST_CHECKED);
  SetDlgItemText(kValue, ReadSetting(kBotSection, L"BotElevate", L"0.0"));
  const bool top = ReadSetting(kBotSection, L"ElevateFlag", L"0") == L"1";
  CheckRadioButton(kBottom, kTop, top ? kTop : kBottom);
}

void V_Dlg_SetBotElevate::WriteSettings() {
  for (int i = 0; i < 7; ++i) WriteSetting(kBotSection, kBotKeys[i], IsTicked(kBotBoxes[i]) ? L"1" : L"0");
  CString text;
  GetDlgItemText(kValue, text);
  double z = RealOrNaN(text);
  if (!Within(z, -100, 100)) z = 0.0;
  text.Format(L"%.2f", z);
  WriteSetting(kBotSection, L"BotElevate", text);
  WriteSetting(kBotSection, L"ElevateFlag", IsTicked(kTop) ? L"1" : L"0");
}

bool V_Dlg_SetBotElevate::GetValues(bool ticks[7], double& elevation, int& topFlag) {
  CString text;
  GetDlgItemText(kValue, text);
  const double z = RealOrNaN(text);
  if (!Within(z, -100, 100)) {
    MessageBoxW(GetSafeHwnd(), L"请输入-100~100之间的数！", L"数据", MB_ICONEXCLAMATION);
    return false;
  }
  for (int i = 0; i < 7; ++i) ticks[i] = IsTicked(kBotBoxes[i]);
  elevation = z;
  topFlag = IsTicked(kTop) ? 1 : 0;
  return true;
}

V_Dlg_ModifyEccentric* OpenEccentricPanel() { return Open<V_Dlg_ModifyEccentric>(); }
V_Dlg_ModifyHinge* OpenHingePanel() { return Open<V_Dlg_ModifyHinge>(); }
V_Dlg_ModifyStep1H* OpenStep1HPanel() { return Open<V_Dlg_ModifyStep1H>(); }
V_Dlg_SetBotElevate* OpenBotElevPanel() {
  V_Dlg_SetBotElevate* panel = Open<V_Dlg_SetBotElevate>();
  // This panel applies its own mask.
  if (panel != nullptr) SetPickableLayers(panel->m_nMask, 0);
  return panel;
}
