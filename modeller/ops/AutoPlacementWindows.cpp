/*
 * Shows, reads and closes the modeless windows for automatic footings, automatic piers and storey
 * heights. Callers hold a slot pointer per placement window: Show loads stored settings into
 * m_values before the window appears, Get validates the controls and hands the values out, and
 * Close stores settings and clears the slot. The two footing windows share one class and its
 * exchange, but store under different sections. The pier window packs its five values into one
 * comma-separated text. Storey-height windows are kept in a map by command name and share one
 * remembered list index, which lives in memory and is not written to the settings.
 */
#include "ops/AutoPlacementWindows.h"

#include "dlgbase/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "dlg/PlacementWindowUtil.h"
#include "entities/GridServices.h"
#include "hostapi/VezaHost.h"
#include "ui/Controls.h"
#include "winapi/WinCrt.h"

#include <cwchar>
#include <map>
#include <string>

// The position in this table is what djStyle and the stored "nDjStyle" keys hold, so reordering it
// changes the meaning of saved settings. The English table must keep the same order.
const wchar_t* const kAutoFootingTypeNames[kAutoFootingTypeCount] = {L"锥形现浇", L"锥形预制", L"阶形现浇", L"阶形预制"};

namespace {

const wchar_t* const kAutoFootingTypeNamesEn[kAutoFootingTypeCount] = {L"Tapered, cast in place", L"Tapered, precast",
                                                                       L"Stepped, cast in place", L"Stepped, precast"};

constexpr const wchar_t* kFootingSection = L"Dlg_AutoAppDJ";
constexpr const wchar_t* kFootingOneSection = L"Dlg_AutoAppDJ_One";
constexpr const wchar_t* kPierSection = L"Dlg_AutoAppZD_One";
constexpr const wchar_t* kPierDefault = L"0,1.05,2.0,2.0,2.0";

using W = V_Dlg_AutoAppDJ;

// Registers a template once per id. The label language is therefore fixed at the first
// registration, while the combo texts are chosen each time a window initialises.
void RegisterFootingTemplate(UINT id) {
  if (ui::FindDialogTemplate(id) != nullptr) return;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = id;
  t.items.push_back({IDC_STATIC, ui::CtlKind::Button, en ? L"Base centroid" : L"基础底面形心位置", BS_GROUPBOX});
  AddRadioGroup(t, W::kCentroid, {en ? L"Geometric centroid" : L"几何形心",
                                  en ? L"Standard combination: dead + live resultant" : L"按标准组合：恒+活合力作用点"});
  t.items.push_back({IDC_STATIC, ui::CtlKind::Button, en ? L"Base elevation" : L"基底标高", BS_GROUPBOX});
  AddLabelledEdit(t, en ? L"Bottom elevation(m):" : L"基底标高(m)：", W::kBottom);
  AddReferenceRadios(t, en);
  t.items.push_back({IDC_STATIC, ui::CtlKind::Static, en ? L"Footing type:" : L"基础类型：", 0});
  t.items.push_back({W::kType, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST | WS_GROUP});
  ui::RegisterDialogTemplate(t);
}

// Gives each operation mode its own keys: "nSetStyle" with mode 3 becomes "nSetStyle3".
CString Keyed(const wchar_t* name, int mode) {
  CString key;
  key.Format(L"%s%u", name, static_cast<unsigned>(mode));
  return key;
}


// A stored index outside the list falls back to 0, so 7 with a count of 4 gives 0. Text that is no
// number also ends at 0, through _wtoi.
int IndexIn(int value, int count) { return value >= 0 && value < count ? value : 0; }

// The validated exchange; the values stay as they were when it fails.
bool ReadFooting(V_Dlg_AutoAppDJ& wnd) {
  // The exchange writes field by field, so a rejected elevation would otherwise leave an already
  // changed setStyle behind. The copy makes the read all or nothing.
  const AutoFootingValues before = wnd.m_values;
  if (wnd.GetSafeHwnd() != nullptr && wnd.UpdateData(TRUE)) return true;
  wnd.m_values = before;
  return false;
}

}  // namespace

// ---- footing windows ----

V_Dlg_AutoAppDJ::V_Dlg_AutoAppDJ(UINT id) : V_Dlg_Base(id, nullptr) { RegisterFootingTemplate(id); }

BOOL V_Dlg_AutoAppDJ::OnInitDialog() {
  // The list is filled before the base initialisation because the exchange selects the type by
  // index, which needs the entries to be there.
  if (auto* box = static_cast<CComboBox*>(GetDlgItem(kType)))
    for (int k = 0; k < kAutoFootingTypeCount; ++k)
      box->AddString(Say(kAutoFootingTypeNames[k], kAutoFootingTypeNamesEn[k]));
  return V_Dlg_Base::OnInitDialog();
}

void V_Dlg_AutoAppDJ::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_Base::DoDataExchange(pDX);
  // A radio group exchanges the zero-based position of the chosen button: kCentroid gives 0 and
  // kResultant 1. The reference radios work the same way from kRefColumn.
  DDX_Radio(pDX, kCentroid, m_values.setStyle);
  DDX_Text(pDX, kBottom, m_values.bottomElevation);
  CheckRange(pDX, this, m_values.bottomElevation, -100, 100, 5);
  DDX_Radio(pDX, kRefColumn, m_values.isBGAbs);
  DDX_CBIndex(pDX, kType, m_values.djStyle);
}

V_Dlg_AutoAppDJ_One::V_Dlg_AutoAppDJ_One() : V_Dlg_AutoAppDJ(IDD) {}

BOOL V_Dlg_AutoAppDJ_One::OnInitDialog() {
  const BOOL rc = V_Dlg_AutoAppDJ::OnInitDialog();
  // The radios are hidden, not removed, because the inherited exchange still addresses them. A
  // stored setStyle thus passes through the window unchanged.
  for (int id : {kCentroid, kResultant})
    if (CWnd* radio = GetDlgItem(id)) radio->ShowWindow(SW_HIDE);
  return rc;
}

void ShowAutoAppDJ(V_Dlg_AutoAppDJ*& slot, int mode) {
  // A window that is already open stays as it is, even when another mode is asked for.
  if (slot != nullptr) return;
  auto* wnd = new V_Dlg_AutoAppDJ;
  AutoFootingValues& v = wnd->m_values;
  v.setStyle = IndexIn(_wtoi(ReadSetting(kFootingSection, Keyed(L"nSetStyle", mode), L"0")), 2);
  v.bottomElevation = _wtof(ReadSetting(kFootingSection, Keyed(L"dBotElevation", mode), L"-1.5"));
  v.isBGAbs = IndexIn(_wtoi(ReadSetting(kFootingSection, Keyed(L"nIsBGAbs", mode), L"1")), 2);
  v.djStyle = IndexIn(_wtoi(ReadSetting(kFootingSection, Keyed(L"nDjStyle", mode), L"0")), kAutoFootingTypeCount);
  ShowPlacementWindow(slot, wnd);
}

bool GetAutoAppDJValues(V_Dlg_AutoAppDJ* slot, int& setStyle, double& bottomElevation, int& isBGAbs, int& djStyle) {
  // On failure the four outputs are left untouched, so callers must test the result before using
  // them.
  if (slot == nullptr || !ReadFooting(*slot)) return false;
  setStyle = slot->m_values.setStyle;
  bottomElevation = slot->m_values.bottomElevation;
  isBGAbs = slot->m_values.isBGAbs;
  djStyle = slot->m_values.djStyle;
  return true;
}

void CloseAutoAppDJ(V_Dlg_AutoAppDJ*& slot, int mode) {
  if (slot == nullptr) return;
  // The controls are not read again here. Edits made since the last successful GetAutoAppDJValues
  // are therefore not stored.
  const AutoFootingValues& v = slot->m_values;
  WriteSetting(kFootingSection, Keyed(L"nSetStyle", mode), Text(v.setStyle));
  WriteSetting(kFootingSection, Keyed(L"dBotElevation", mode), Text(L"%.2f", v.bottomElevation));
  WriteSetting(kFootingSection, Keyed(L"nIsBGAbs", mode), Text(v.isBGAbs));
  WriteSetting(kFootingSection, Keyed(L"nDjStyle", mode), Text(v.djStyle));
  ClosePlacementWindow(slot, false);
}

void ShowAutoAppDJOne(V_Dlg_AutoAppDJ_One*& slot) {
  if (slot != nullptr) return;
  auto* wnd = new V_Dlg_AutoAppDJ_One;
  AutoFootingValues& v = wnd->m_values;
  // This section spells the elevation key "dBotElevat", shorter than the "dBotElevation" of the
  // other window, and has no mode suffix. Changing either spelling would orphan saved values.
  v.bottomElevation = _wtof(ReadSetting(kFootingOneSection, L"dBotElevat", L"-1.5"));
  v.isBGAbs = IndexIn(_wtoi(ReadSetting(kFootingOneSection, L"nIsBGAbs", L"1")), 2);
  v.djStyle = IndexIn(_wtoi(ReadSetting(kFootingOneSection, L"nDjStyle", L"0")), kAutoFootingTypeCount);
  v.setStyle = IndexIn(_wtoi(ReadSetting(kFootingOneSection, L"nSetStyle", L"0")), 2);
  ShowPlacementWindow(slot, wnd);
}

bool GetAutoAppDJOneValues(V_Dlg_AutoAppDJ_One* slot, int& setStyle, double& bottomElevation, int& isBGAbs,
                           int& djStyle) {
  if (!GetAutoAppDJValues(slot, setStyle, bottomElevation, isBGAbs, djStyle)) return false;
  // The hidden radios can still carry a stored 1, so the placement point is forced to 0 for the
  // caller.
  setStyle = 0;
  return true;
}

void CloseAutoAppDJOne(V_Dlg_AutoAppDJ_One*& slot) {
  if (slot == nullptr) return;
  // Unlike CloseAutoAppDJ, the controls are read first. When that fails the stored keys keep their
  // old values, and the window closes all the same.
  if (ReadFooting(*slot)) {
    const AutoFootingValues& v = slot->m_values;
    WriteSetting(kFootingOneSection, L"dBotElevat", Text(L"%f", v.bottomElevation));
    WriteSetting(kFootingOneSection, L"nIsBGAbs", Text(v.isBGAbs));
    WriteSetting(kFootingOneSection, L"nDjStyle", Text(v.djStyle));
    WriteSetting(kFootingOneSection, L"nSetStyle", Text(v.setStyle));
  }
  ClosePlacementWindow(slot, false);
}

// ---- pier window ----

PierAutoValues ParsePierAutoValues(const wchar_t* text) {
  // Starts from the defaults of PierAutoValues and overwrites just the positions that hold text.
  // "1,,2.5" gives type 1, the default rs, maxLength 2.5 and default width and height.
  PierAutoValues v;
  double* reals[4] = {&v.rs, &v.maxLength, &v.maxWidth, &v.maxHeight};
  const std::wstring all = text != nullptr ? text : L"";
  std::size_t at = 0;
  // Equality with the size is allowed so that a text ending in a comma yields one last empty part,
  // which substr accepts.
  for (int item = 0; item < 5 && at <= all.size(); ++item) {
    const std::size_t comma = all.find(L',', at);
    const std::wstring part = all.substr(at, comma == std::wstring::npos ? std::wstring::npos : comma - at);
    if (!part.empty()) {
      // Any type number other than 1 becomes 0, so the combo index stays within its two entries.
      if (item == 0) v.type = std::wcstol(part.c_str(), nullptr, 10) == 1 ? 1 : 0;
      else *reals[item - 1] = std::wcstod(part.c_str(), nullptr);
    }
    if (comma == std::wstring::npos) break;
    at = comma + 1;
  }
  return v;
}

BEGIN_MESSAGE_MAP(V_Dlg_AutoAppZD_One, V_Dlg_Base)
  ON_CBN_SELCHANGE(V_Dlg_AutoAppZD_One::kType, &V_Dlg_AutoAppZD_One::OnChange)
  ON_EN_CHANGE(V_Dlg_AutoAppZD_One::kRs, &V_Dlg_AutoAppZD_One::OnChange)
  ON_EN_CHANGE(V_Dlg_AutoAppZD_One::kLength, &V_Dlg_AutoAppZD_One::OnChange)
  ON_EN_CHANGE(V_Dlg_AutoAppZD_One::kWidth, &V_Dlg_AutoAppZD_One::OnChange)
  ON_EN_CHANGE(V_Dlg_AutoAppZD_One::kHeight, &V_Dlg_AutoAppZD_One::OnChange)
END_MESSAGE_MAP()

namespace {
bool g_fillingPier = false;  // the window's own filling of its controls is no change
}

V_Dlg_AutoAppZD_One::V_Dlg_AutoAppZD_One() : V_Dlg_Base(IDD, nullptr) {
  if (ui::FindDialogTemplate(IDD) != nullptr) return;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = IDD;
  t.items.push_back({IDC_STATIC, ui::CtlKind::Static, en ? L"Pier type:" : L"柱墩类型：", 0});
  t.items.push_back({kType, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST | WS_GROUP});
  AddLabelledEdit(t, en ? L"R/S control value:" : L"R/S 控制值：", kRs);
  t.items.push_back({IDC_STATIC, ui::CtlKind::Button, en ? L"Upper bounds" : L"尺寸上限", BS_GROUPBOX});
  AddLabelledEdit(t, en ? L"Length(m):" : L"长(m)：", kLength);
  AddLabelledEdit(t, en ? L"Width(m):" : L"宽(m)：", kWidth);
  AddLabelledEdit(t, en ? L"Height(m):" : L"高(m)：", kHeight);
  t.items.push_back({IDC_STATIC, ui::CtlKind::Static, en ? L"Note: analyse the raft without piers first" : L"注：需先按无柱墩筏板计算一次", 0});
  ui::RegisterDialogTemplate(t);
}

BOOL V_Dlg_AutoAppZD_One::OnInitDialog() {
  // The order of the two entries defines the stored type: 0 upper, 1 lower.
  if (auto* combo = static_cast<CComboBox*>(GetDlgItem(kType))) {
    const bool en = QGetLanguageCode() == 1;
    combo->AddString(en ? L"Upper pier" : L"上柱墩");
    combo->AddString(en ? L"Lower pier" : L"下柱墩");
  }
  // Filling an edit raises its change notification. Without the flag, OnChange would read controls
  // back into m_values while some of them are still unfilled.
  g_fillingPier = true;
  const BOOL rc = V_Dlg_Base::OnInitDialog();
  g_fillingPier = false;
  return rc;
}

void V_Dlg_AutoAppZD_One::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_Base::DoDataExchange(pDX);
  DDX_CBIndex(pDX, kType, m_values.type);
  DDX_Text(pDX, kRs, m_values.rs);
  DDX_Text(pDX, kLength, m_values.maxLength);
  DDX_Text(pDX, kWidth, m_values.maxWidth);
  DDX_Text(pDX, kHeight, m_values.maxHeight);
}

void V_Dlg_AutoAppZD_One::OnChange() {
  if (g_fillingPier || GetSafeHwnd() == nullptr) return;
  // Whichever control changed, all five are read again. A combo without a selection returns -1 and
  // keeps the previous type.
  if (auto* combo = static_cast<CComboBox*>(GetDlgItem(kType)); combo != nullptr && combo->GetCurSel() >= 0)
    m_values.type = combo->GetCurSel();
  const int ids[4] = {kRs, kLength, kWidth, kHeight};
  double* fields[4] = {&m_values.rs, &m_values.maxLength, &m_values.maxWidth, &m_values.maxHeight};
  for (int i = 0; i < 4; ++i) {
    CString text;
    GetDlgItemText(ids[i], text);
    ParseRealNumber(text, *fields[i]);
  }
}

bool V_Dlg_AutoAppZD_One::ReadControls() {
  if (GetSafeHwnd() == nullptr) return true;
  // Works on a copy that is committed at the end, so a bad third field cannot leave the first two
  // changed.
  PierAutoValues v = m_values;
  if (!ReadControlReal(*this, kRs, v.rs) || !ReadControlReal(*this, kLength, v.maxLength) ||
      !ReadControlReal(*this, kWidth, v.maxWidth) || !ReadControlReal(*this, kHeight, v.maxHeight))
    return false;
  if (auto* combo = static_cast<CComboBox*>(GetDlgItem(kType)); combo != nullptr && combo->GetCurSel() >= 0)
    v.type = combo->GetCurSel();
  m_values = v;
  return true;
}

void ShowAutoAppZDOne(V_Dlg_AutoAppZD_One*& slot) {
  if (slot != nullptr) return;
  auto* wnd = new V_Dlg_AutoAppZD_One;
  // The fallback text yields type 0, rs 1.05 and 2.0 for each of the three bounds.
  wnd->m_values = ParsePierAutoValues(ReadSetting(kPierSection, L"nZdStyle", kPierDefault).GetString());
  ShowPlacementWindow(slot, wnd);
}

void CloseAutoAppZDOne(V_Dlg_AutoAppZD_One*& slot) {
  if (slot == nullptr) return;
  if (slot->GetSafeHwnd() != nullptr && slot->UpdateData(TRUE)) {
    const PierAutoValues& v = slot->m_values;
    CString text;
    // The order must match ParsePierAutoValues, which reads the text back by position. The ratio
    // keeps two decimals and the sizes three.
    text.Format(L"%d,%.2f,%.3f,%.3f,%.3f", v.type, v.rs, v.maxLength, v.maxWidth, v.maxHeight);
    WriteSetting(kPierSection, L"nZdStyle", text);
  }
  ClosePlacementWindow(slot, false);
}

// ---- storey heights ----

int& StoreyHeightIndex() {
  static int index = -1;
  return index;
}

namespace {
std::map<std::wstring, V_Dlg_App_NodeGrid*>& StoreyWindows() {
  static std::map<std::wstring, V_Dlg_App_NodeGrid*> windows;
  return windows;
}
// Uses find, not the index operator, so that asking for a window that is not open adds no empty
// entry. A null command counts as the empty name.
V_Dlg_App_NodeGrid* StoreyWindow(const wchar_t* command) {
  const auto it = StoreyWindows().find(command != nullptr ? command : L"");
  return it != StoreyWindows().end() ? it->second : nullptr;
}
}  // namespace

V_Dlg_App_NodeGrid::V_Dlg_App_NodeGrid() : V_Dlg_Base(IDD, nullptr) {
  if (ui::FindDialogTemplate(IDD) != nullptr) return;
  ui::DialogTemplate t;
  t.id = IDD;
  t.items.push_back({IDC_STATIC, ui::CtlKind::Static, QGetLanguageCode() == 1 ? L"Storey height(m)" : L"选择层高(m)", 0});
  t.items.push_back({kList, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST | WS_GROUP});
  ui::RegisterDialogTemplate(t);
}

BOOL V_Dlg_App_NodeGrid::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  // Entry i of the list shows m_elevations[i], so the two must stay in step. The text is rounded
  // metres, while GetStoreyHeight returns the exact value: 3600.4 mm is shown as 3.60.
  m_elevations = CollectNodeElevations(true);
  if (auto* box = static_cast<CComboBox*>(GetDlgItem(kList))) {
    for (double z : m_elevations) {
      CString item;
      item.Format(L"%.2f", z / 1000.0);
      box->AddString(item);
    }
    // The remembered index may come from a model with more elevations. When it no longer fits, the
    // first entry is chosen.
    const int remembered = StoreyHeightIndex();
    if (!m_elevations.empty())
      box->SetCurSel(remembered >= 0 && remembered < static_cast<int>(m_elevations.size()) ? remembered : 0);
  }
  return TRUE;
}

void ShowStoreyHeightWindow(const wchar_t* command) {
  const std::wstring name = command != nullptr ? command : L"";
  V_Dlg_App_NodeGrid*& slot = StoreyWindows()[name];
  if (slot != nullptr) return;
  ShowPlacementWindow(slot, new V_Dlg_App_NodeGrid);
  // The index operator above has already created the entry. Removing it when no window came up
  // keeps null pointers out of the map.
  if (slot == nullptr) StoreyWindows().erase(name);
}

bool GetStoreyHeight(const wchar_t* command, double& heightMm) {
  V_Dlg_App_NodeGrid* wnd = StoreyWindow(command);
  auto* box = wnd != nullptr ? static_cast<CComboBox*>(wnd->GetDlgItem(V_Dlg_App_NodeGrid::kList)) : nullptr;
  const int sel = box != nullptr ? box->GetCurSel() : -1;
  // A missing window or list has already become -1, so this test also protects the access to wnd
  // below.
  if (sel < 0 || sel >= static_cast<int>(wnd->m_elevations.size())) return false;
  heightMm = wnd->m_elevations[static_cast<std::size_t>(sel)];
  return true;
}

void CloseStoreyHeightWindow(const wchar_t* command) {
  V_Dlg_App_NodeGrid* wnd = StoreyWindow(command);
  if (wnd == nullptr) return;
  auto* box = static_cast<CComboBox*>(wnd->GetDlgItem(V_Dlg_App_NodeGrid::kList));
  StoreyHeightIndex() = box != nullptr ? box->GetCurSel() : -1;
  // ClosePlacementWindow gets the local pointer and cannot clear the map's own entry, so the entry
  // has to be erased here. Otherwise it would still point to the closed window.
  StoreyWindows().erase(command != nullptr ? command : L"");
  ClosePlacementWindow(wnd, false);
}
