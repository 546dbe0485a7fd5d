/*
 * Implements modeless windows that collect new eccentricities, end hinges, first-step heights or
 * elevations for picked members. Each constructor registers its dialog template, and the shared
 * base turns the kind boxes into a mask for the pickable layers. A Create function fills an empty
 * slot, the matching Get function reads the window for the running command, and the Close function
 * stores the values before the window is destroyed. ReadSettings loads them again while the next
 * window initialises.
 */
#include "dlg/ModifyPanels.h"

#include "dlg/DlgTextValues.h"
#include "dlg/PlacementWindowUtil.h"
#include "entities/EntityUtilities.h"
#include "entities/MemberKinds.h"
#include "hostapi/VezaHost.h"
#include "ui/DialogDriver.h"
#include "winapi/WinCrt.h"
#include "winapi/WinUser.h"

#include <string>

namespace {

using ui::CtlKind;

ui::DialogItem Box(int id, const wchar_t* text, DWORD extra = 0, bool hidden = false) {
  return {id, CtlKind::Button, text, static_cast<DWORD>(BS_AUTOCHECKBOX | extra), hidden};
}
ui::DialogItem Label(const wchar_t* text, int id = IDC_STATIC, bool hidden = false) {
  return {id, CtlKind::Static, text, 0, hidden};
}
ui::DialogItem Edit(int id) { return {id, CtlKind::Edit, L"", 0}; }
ui::DialogItem Push(int id, const wchar_t* text) { return {id, CtlKind::Button, text, BS_PUSHBUTTON}; }

// Called from the constructors, so the template is known before CreateKindWindow passes the same
// id to Create.
void Register(UINT id, const wchar_t* caption, std::vector<ui::DialogItem> items) {
  ui::DialogTemplate t;
  t.id = id;
  t.caption = caption;
  t.items = std::move(items);
  ui::RegisterDialogTemplate(t);
}

bool English() { return QGetLanguageCode() == 1; }

/// The fields of the key "VALUE" as the class library's split gives them; a short list takes the
/// defaults for its missing fields.
std::vector<std::wstring> StoredFields(const wchar_t* section, const wchar_t* defaultText, std::size_t count) {
  // A stored "250" with the default "0,1,1" gives 250, 1, 1. Callers index the result without
  // checking, so the default text must hold at least count fields.
  std::vector<std::wstring> fields, defaults;
  SplitString(ReadSetting(section, L"VALUE", defaultText).GetString(), L',', fields);
  SplitString(defaultText, L',', defaults);
  for (std::size_t i = fields.size(); i < count && i < defaults.size(); ++i) fields.push_back(defaults[i]);
  return fields;
}

// The values travel as long, which matches %d as well as %ld on Windows, where both are 32 bits. A
// format with three fields leaves d unused.
CString Formatted(const wchar_t* format, long a, long b, long c, long d = 0) {
  CString s;
  s.Format(format, a, b, c, d);
  return s;
}

template <class W>
void CreateKindWindow(W*& slot) {
  // A window already in the slot stays as it is, with its entered values; the settings are not
  // read again.
  if (slot != nullptr) return;
  auto* wnd = new W;
  if (!wnd->Create(W::IDD, ActiveViewWindow())) {
    // The slot is filled only at the very end, so a failed creation leaves it null.
    delete wnd;
    return;
  }
  // The answer's box clicks applied masks of their own; the final one is the boxes'.
  wnd->m_nMask = wnd->ComputeMask();
  wnd->ShowWindow(SW_SHOW);
  slot = wnd;
}

CString EditText(CWnd& wnd, int id) {
  CString text;
  wnd.GetDlgItemText(id, text);
  return text;
}

}  // namespace

// ---- the member-kind pick filter ----

V_Dlg_ModifyKinds::V_Dlg_ModifyKinds(UINT nIDTemplate, CWnd* pParent, int baseMask, std::vector<KindBox> boxes)
    : V_Dlg_Base(nIDTemplate, pParent), m_baseMask(baseMask), m_boxes(std::move(boxes)) {}

BOOL V_Dlg_ModifyKinds::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  // ReadSettings ticks the kind boxes directly but puts exchanged values into members, so
  // UpdateData(FALSE) has to follow it. The mask is computed from the boxes and therefore comes
  // last.
  ReadSettings();
  UpdateData(FALSE);
  m_nMask = ComputeMask();
  return TRUE;
}

// An unticked box leaves its bits set and a ticked one clears them. With base 0xFFFFF and the
// boxes 0x400 and 0x80, ticking only the first gives 0xFFBFF, ticking both 0xFFB7F.
int V_Dlg_ModifyKinds::ComputeMask() const {
  int mask = m_baseMask;
  // The base may lack the bits of a box, so they are all set first; otherwise an unticked box
  // would have no effect.
  for (const KindBox& b : m_boxes) mask |= b.bits;
  for (const KindBox& b : m_boxes)
    if (IsTicked(b.id)) mask &= ~b.bits;
  return mask;
}

void V_Dlg_ModifyKinds::ApplyMask() {
  m_nMask = ComputeMask();
  // The earlier filter is lifted before the new one is set, so that masks of successive clicks do
  // not add up.
  RestorePickableLayers();
  SetPickableLayers(m_nMask, 0);
}

BOOL V_Dlg_ModifyKinds::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED) {
    // A window without this button passes the command on to the base class.
    if (id == kSelectAll && GetDlgItem(kSelectAll) != nullptr) {
      OnSelectAll();
      return TRUE;
    }
    if (id == kInvert && GetDlgItem(kInvert) != nullptr) {
      OnInvert();
      return TRUE;
    }
    // The boxes are automatic check boxes: they have already toggled when BN_CLICKED arrives, so
    // the mask sees the new ticks.
    for (const KindBox& b : m_boxes)
      if (b.id == id) {
        ApplyMask();
        return TRUE;
      }
  }
  return V_Dlg_Base::OnCommand(wParam, lParam);
}

void V_Dlg_ModifyKinds::OnSelectAll() {
  // The Chinese caption decides, in either language.
  const bool tick = EditText(*this, kSelectAll) != L"全不选";
  // The caption holds the button's state: after ticking everything it reads 全不选, which makes the
  // next click clear the boxes and set 全选 again.
  SetDlgItemText(kSelectAll, tick ? L"全不选" : L"全选");
  for (const KindBox& b : m_boxes) Tick(b.id, tick);
  ApplyMask();
}

// The caption of the select-all button is left alone, so its next click still follows the old
// caption.
void V_Dlg_ModifyKinds::OnInvert() {
  for (const KindBox& b : m_boxes) Tick(b.id, !IsTicked(b.id));
  ApplyMask();
}

// ---- eccentricity ----

namespace {
constexpr const wchar_t* kEccSection = L"ModifyEccentric";
constexpr const wchar_t* kHingeSection = L"ModifyHinge";
constexpr const wchar_t* kStepSection = L"ModifyStep1H";
constexpr const wchar_t* kBotSection = L"SetBotElevate";
}  // namespace

V_Dlg_ModifyEccentric::V_Dlg_ModifyEccentric()
    : V_Dlg_ModifyKinds(IDD, nullptr, 0xfffff, {{kTieBeam, 0x400}, {kBeam, 0x80}}) {
  Register(IDD, Say(L"修改偏心距", L"Modify eccentricity"),
           {Label(Say(L"选择对象", L"Select object")), Box(kTieBeam, Say(L"拉梁", L"Tie beam")), Box(kBeam, Say(L"地基梁", L"Foundation beam")), Label(Say(L"偏心距(mm)：", L"Eccentricity(mm):"), kValueLabel),
            Edit(kValue)});
}

void V_Dlg_ModifyEccentric::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_ModifyKinds::DoDataExchange(pDX);
  DDX_Text(pDX, kValue, m_lEcc);
}

void V_Dlg_ModifyEccentric::ReadSettings() {
  // The field order is value, tie beam, beam; CloseModifyEccentricDlg has to write the same order.
  const std::vector<std::wstring> f = StoredFields(kEccSection, L"0,1,1", 3);
  m_lEcc = _wtoi(f[0].c_str());
  Tick(kTieBeam, _wtoi(f[1].c_str()) != 0);
  Tick(kBeam, _wtoi(f[2].c_str()) != 0);
}

void CreateModifyEccentricDlg(V_Dlg_ModifyEccentric*& slot) { CreateKindWindow(slot); }

bool GetModifyEccentricValues(V_Dlg_ModifyEccentric* slot, long& eccentricity, int& mask) {
  // The exchange runs before any output is written, so a false answer leaves the caller's
  // variables untouched.
  if (slot == nullptr || !slot->UpdateData(TRUE)) return false;
  eccentricity = _wtoi(EditText(*slot, V_Dlg_ModifyEccentric::kValue));
  mask = slot->m_nMask;
  return true;
}

void CloseModifyEccentricDlg(V_Dlg_ModifyEccentric*& slot) {
  if (slot == nullptr) return;
  // The window may already be gone while the object remains; then nothing can be read or stored,
  // and only the slot is closed.
  if (slot->GetSafeHwnd() != nullptr) {
    slot->UpdateData(TRUE);
    using W = V_Dlg_ModifyEccentric;
    WriteSetting(kEccSection, L"VALUE",
                 Formatted(L"%1d,%1d,%1d", slot->m_lEcc, slot->IsTicked(W::kTieBeam) ? 1 : 0, slot->IsTicked(W::kBeam) ? 1 : 0));
  }
  ClosePlacementWindow(slot, false);
}

// ---- hinges ----

V_Dlg_ModifyHinge::V_Dlg_ModifyHinge() : V_Dlg_ModifyKinds(IDD, nullptr, 0xfffff, {{kTieBeam, 0x400}, {kBeam, 0x80}}) {
  // The foundation beam box is disabled for the user, yet its stored tick still counts in the mask
  // and is written back on closing.
  Register(IDD, Say(L"修改铰接", L"Modify hinges"),
           {Label(Say(L"选择对象", L"Select object")), Box(kTieBeam, Say(L"拉梁", L"Tie beam")), Box(kBeam, Say(L"地基梁", L"Foundation beam"), WS_DISABLED), Label(Say(L"指定梁端铰接", L"Hinged beam ends")),
            Box(kStart, Say(L"起点铰接", L"Hinged start")), Box(kEnd, Say(L"终点铰接", L"Hinged end"))});
}

void V_Dlg_ModifyHinge::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_ModifyKinds::DoDataExchange(pDX);
  DDX_Check(pDX, kStart, m_nStart);
  DDX_Check(pDX, kEnd, m_nEnd);
}

void V_Dlg_ModifyHinge::ReadSettings() {
  const std::vector<std::wstring> f = StoredFields(kHingeSection, L"0,0,1,0", 4);
  // Only a stored 1 sets a hinge, whereas any number but 0 ticks a kind box below.
  m_nStart = _wtoi(f[0].c_str()) == 1 ? 1 : 0;
  m_nEnd = _wtoi(f[1].c_str()) == 1 ? 1 : 0;
  Tick(kTieBeam, _wtoi(f[2].c_str()) != 0);
  Tick(kBeam, _wtoi(f[3].c_str()) != 0);
}

void CreateModifyHingeDlg(V_Dlg_ModifyHinge*& slot) { CreateKindWindow(slot); }

bool GetModifyHingeValues(V_Dlg_ModifyHinge* slot, int& startHinged, int& endHinged, int& mask) {
  if (slot == nullptr || !slot->UpdateData(TRUE)) return false;
  startHinged = slot->m_nStart;
  endHinged = slot->m_nEnd;
  mask = slot->m_nMask;
  return true;
}

void CloseModifyHingeDlg(V_Dlg_ModifyHinge*& slot) {
  if (slot == nullptr) return;
  if (slot->GetSafeHwnd() != nullptr) {
    slot->UpdateData(TRUE);
    using W = V_Dlg_ModifyHinge;
    WriteSetting(kHingeSection, L"VALUE",
                 Formatted(L"%1d,%1d,%1d,%1d", slot->m_nStart, slot->m_nEnd, slot->IsTicked(W::kTieBeam) ? 1 : 0,
                           slot->IsTicked(W::kBeam) ? 1 : 0));
  }
  ClosePlacementWindow(slot, false);
}

// ---- first-step height ----

V_Dlg_ModifyStep1H::V_Dlg_ModifyStep1H()
    : V_Dlg_ModifyKinds(IDD, nullptr, 0xfffff, {{kFooting, 8}, {kCap, 0x20}, {kPier, 4}}) {
  const bool en = English();
  // The pier box is hidden but still takes part: its stored tick decides bit 4 of the mask and is
  // saved again on closing.
  Register(IDD, en ? L"Modify 1 step H" : L"修改一阶高",
           {Label(en ? L"Select object" : L"选择对象"), Box(kFooting, en ? L"single" : L"独基"),
            Box(kCap, en ? L"cap" : L"承台"), Box(kPier, Say(L"柱墩", L"Pier"), 0, true),
            Label(en ? L"1 step H(mm):" : L"一阶高度(mm)："), Edit(kValue),
            Label(Say(L"＊本功能会造成相关构件定义的冗余，请用［辅助选项］菜单下的［构件管理］中清理命令或其对应的构件定义命令中清理！", L"*This leaves unused member definitions: delete them with the clean-up of [Member manager] under [Auxiliary] or of their definition command!"),
                  kWarning, en)});
}

void V_Dlg_ModifyStep1H::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_ModifyKinds::DoDataExchange(pDX);
  DDX_Text(pDX, kValue, m_nHeight);
  // Has to follow the DDX_Text of the same control directly: a failed check puts the focus on the
  // control exchanged last.
  DDV_MinMaxInt(pDX, m_nHeight, 1, 10000);
}

void V_Dlg_ModifyStep1H::ReadSettings() {
  // Stored as height, cap, footing, pier, which is not the order of the boxes in the constructor.
  // The default is 100 mm with only the cap ticked.
  const std::vector<std::wstring> f = StoredFields(kStepSection, L"100,1,0,0", 4);
  m_nHeight = _wtoi(f[0].c_str());
  Tick(kCap, _wtoi(f[1].c_str()) != 0);
  Tick(kFooting, _wtoi(f[2].c_str()) != 0);
  Tick(kPier, _wtoi(f[3].c_str()) != 0);
}

void CreateModifyStep1HDlg(V_Dlg_ModifyStep1H*& slot) { CreateKindWindow(slot); }

bool GetModifyStep1HValues(V_Dlg_ModifyStep1H* slot, int& height, int& mask) {
  if (slot == nullptr || !slot->UpdateData(TRUE)) return false;
  height = _wtoi(EditText(*slot, V_Dlg_ModifyStep1H::kValue));
  mask = slot->m_nMask;
  return true;
}

void CloseModifyStep1HDlg(V_Dlg_ModifyStep1H*& slot) {
  if (slot == nullptr) return;
  // UpdateData is not run here, so closing brings up no range message.
  if (slot->GetSafeHwnd() != nullptr) {
    using W = V_Dlg_ModifyStep1H;
    // A height that is no whole number keeps the one read last.
    long height = slot->m_nHeight;
    ParseWholeNumber(EditText(*slot, W::kValue), height);
    WriteSetting(kStepSection, L"VALUE",
                 Formatted(L"%ld,%ld,%ld,%ld", height, slot->IsTicked(W::kCap) ? 1 : 0,
                           slot->IsTicked(W::kFooting) ? 1 : 0, slot->IsTicked(W::kPier) ? 1 : 0));
  }
  ClosePlacementWindow(slot, false);
}

// ---- bottom elevation ----

namespace {
// Entry i belongs to kBoxes[i] and to ticks[i] in GetBotElevateValues; the three lists must keep
// one order.
const wchar_t* const kBotKeys[7] = {L"CHECK_DJ", L"CHECK_FBEAM", L"CHECK_RAFT", L"CHECK_DAIS",
                                    L"CHECK_PILE", L"CHECK_LL", L"CHECK_TJ"};
// A NaN fails both comparisons and so counts as out of range.
bool ElevationInRange(double z) { return z <= 100.0 && z >= -100.0; }
}  // namespace

const int V_Dlg_SetBotElevate::kBoxes[7] = {kFooting, kBeam, kRaft, kCap, kPile, kTieBeam, kStrip};

// The base 0x307 holds none of the box bits. With no box ticked the mask is 0x17FF, with all
// ticked it is 0x307 again.
V_Dlg_SetBotElevate::V_Dlg_SetBotElevate()
    : V_Dlg_ModifyKinds(IDD, nullptr, 0x307,
                        {{kFooting, 8}, {kBeam, 128}, {kRaft, 64}, {kCap, 32}, {kPile, 16}, {kTieBeam, 1024},
                         {kStrip, 0x1000}}) {
  const bool en = English();
  // Ring beam and pier are hidden and have no entry in the box list, so they affect neither the
  // mask nor the settings.
  Register(IDD, en ? L"Modify elevation" : L"修改底标高",
           {Label(en ? L"Select object" : L"选择对象"), Box(kFooting, Say(L"独基", L"Footing")), Box(kBeam, Say(L"地基梁", L"Foundation beam")),
            Box(kRaft, Say(L"筏板", L"Raft")), Box(kCap, Say(L"承台", L"Cap")), Box(kPile, Say(L"桩", L"Pile")), Box(kTieBeam, Say(L"拉梁", L"Tie beam")), Box(kStrip, Say(L"条基", L"Strip footing")),
            Box(kRing, Say(L"圈梁", L"Ring beam"), 0, true), Box(kPier, Say(L"柱墩", L"Pier"), 0, true), Push(kSelectAll, en ? L"All" : L"全选"),
            Push(kInvert, en ? L"Invert" : L"反选"), Label(en ? L"elevation setting" : L"标高设置"),
            {kBottom, CtlKind::Button, en ? L"bot" : L"底", BS_AUTORADIOBUTTON | WS_GROUP},
            {kTop, CtlKind::Button, en ? L"top" : L"顶", BS_AUTORADIOBUTTON}, Label(en ? L"elev(m):" : L"标高(m)："),
            Edit(kValue), Label(en ? L"*1 to 0.0" : L"＊1 相对于结构正负0"),
            Label(en ? L"2 always the pile top elevation for piles" : L"2 对于桩任何设置皆视为桩顶标高")});
}

void V_Dlg_SetBotElevate::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_ModifyKinds::DoDataExchange(pDX);
  // Gives 0 for bottom and 1 for top, counted from kBottom, which opens the radio group with
  // WS_GROUP. The elevation is not exchanged here; it is read from its field when needed.
  DDX_Radio(pDX, kBottom, m_nMode);
}

void V_Dlg_SetBotElevate::ReadSettings() {
  for (int i = 0; i < 7; ++i) Tick(kBoxes[i], _wtoi(ReadSetting(kBotSection, kBotKeys[i], L"1")) != 0);
  // Shown as stored; a text that is no number reads as 0.
  const CString stored = ReadSetting(kBotSection, L"BotElevate", L"0.0");
  SetDlgItemText(kValue, stored);
  ui::MarkNumberField(this, kValue, false);
  const double z = _wtof(stored);
  // The fallback for closing. A stored 250 is still shown as 250, but the fallback then starts at
  // 0.0.
  m_dLastValid = ElevationInRange(z) ? z : 0.0;
  m_nMode = _wtoi(ReadSetting(kBotSection, L"ElevateFlag", L"0")) == 1 ? 1 : 0;
}

void CreateBotElevateDlg(V_Dlg_SetBotElevate*& slot) {
  CreateKindWindow(slot);
  // Sets the layer filter at opening, without waiting for a box click; this also happens when the
  // window was already open.
  if (slot != nullptr) slot->ApplyMask();
}

bool GetBotElevateValues(V_Dlg_SetBotElevate* slot, int& footing, int& foundationBeam, int& raft, int& cap, int& pile,
                         int& tieBeam, int& stripFooting, double& elevation, int& topMode) {
  if (slot == nullptr) return false;
  using W = V_Dlg_SetBotElevate;
  double z = 0;
  if (!ReadControlReal(*slot, W::kValue, z)) return false;
  if (!ElevationInRange(z)) {
    MessageBoxW(QGetMainhWnd(),
                (QGetLanguageCode() == 1 ? L"Enter a number between -100 and 100!" : L"请输入-100~100之间的数！"),
                (QGetLanguageCode() == 1 ? L"Data" : L"数据"), MB_ICONEXCLAMATION);
    return false;
  }
  // Remembered only after both checks, so CloseBotElevateDlg can fall back on it.
  slot->m_dLastValid = z;
  int* ticks[7] = {&footing, &foundationBeam, &raft, &cap, &pile, &tieBeam, &stripFooting};
  for (int i = 0; i < 7; ++i) *ticks[i] = slot->IsTicked(W::kBoxes[i]) ? 1 : 0;
  elevation = z;
  // Read from the buttons because no UpdateData has refreshed m_nMode here; anything but the
  // bottom button counts as top.
  topMode = slot->GetCheckedRadioButton(W::kBottom, W::kTop) == W::kBottom ? 0 : 1;
  return true;
}

void CloseBotElevateDlg(V_Dlg_SetBotElevate*& slot) {
  if (slot == nullptr) return;
  if (slot->GetSafeHwnd() != nullptr) {
    using W = V_Dlg_SetBotElevate;
    // Brings m_nMode up to date for the ElevateFlag written below.
    slot->UpdateData(TRUE);
    for (int i = 0; i < 7; ++i) WriteSetting(kBotSection, kBotKeys[i], slot->IsTicked(W::kBoxes[i]) ? L"1" : L"0");
    // An elevation that is no number or out of range is never stored: the last valid one stays.
    double z = 0;
    // With -1.5 as the last valid value, both "abc" and 150 in the field store "-1.50".
    if (!ParseRealNumber(EditText(*slot, W::kValue), z) || !ElevationInRange(z)) z = slot->m_dLastValid;
    CString text;
    // Two decimals are kept, so -1.234 comes back as -1.23 in the next window.
    text.Format(L"%.2f", z);
    WriteSetting(kBotSection, L"BotElevate", text);
    text.Format(L"%d", slot->m_nMode);
    WriteSetting(kBotSection, L"ElevateFlag", text);
  }
  // Comes last because the ticks and the elevation text are read from the live controls.
  ClosePlacementWindow(slot, false);
}
