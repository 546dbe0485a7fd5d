/*
 * Builds the parameter windows for placing pile caps and passes their values to the placing
 * commands. Each constructor registers its dialog template if it is not there yet. The automatic,
 * merged-cap and polygon windows live in a slot pointer held by the caller: a create function
 * fills it, a get function reads the window and a close function ends it. Values outlast the
 * windows in different ways: the cap window works on g_capMemory, the merged-cap and polygon
 * windows load settings on opening and write them on closing, and the automatic window starts from
 * its caller's arguments.
 */
#include "dlg/CapPlacementWindows.h"

#include "dlgbase/CheckInputRange.h"
#include "ui/OtherLanguage.h"
#include "dlg/DlgTextValues.h"
#include "dlg/PlacementWindowUtil.h"
#include "dlg/V_Dlg_SetAppPara_DJ.h"
#include "hostapi/VezaHost.h"
#include "entities/EntityUtilities.h"
#include "w3n/w3nInterfaceMgr.h"
#include "ui/Controls.h"
#include "winapi/WinCrt.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

void AddReference(ui::DialogTemplate& t, int first) { AddRadioGroup(t, first, {L"To column bottom", L"To 0.0"}); }

// The fill step is a plain function pointer, so the lambdas passed in cannot capture anything and
// read the host's language themselves.
void Register(UINT id, const wchar_t* caption, void (*fill)(ui::DialogTemplate&)) {
  if (ui::FindDialogTemplate(id) != nullptr) return;
  ui::DialogTemplate t;
  t.id = id;
  t.caption = caption;
  fill(t);
  ui::RegisterDialogTemplate(t);
}

std::wstring ReadProfile(const wchar_t* section, const wchar_t* key, const wchar_t* fallback) {
  return ReadSetting(section, key, fallback).GetString();
}

void WriteProfile(const wchar_t* section, const wchar_t* key, const CString& value) { WriteSetting(section, key, value); }

int IntOf(const std::wstring& text, int fallback) {
  long v = 0;
  // The parser's result decides: a text that is no whole number gives the fallback, whatever v
  // holds by then.
  return ParseWholeNumber(CString(text.c_str()), v) ? static_cast<int>(v) : fallback;
}

double RealOf(const std::wstring& text, double fallback) {
  double v = 0.0;
  return ParseRealNumber(CString(text.c_str()), v) ? v : fallback;
}

// Fails the data exchange after the range message when the value is outside.
bool CreateShown(V_Dlg_Base& wnd, UINT id) {
  if (!wnd.Create(id, nullptr)) return false;
  wnd.ShowWindow(SW_SHOW);
  return true;
}

constexpr const wchar_t* kMultiSection = L"V_Dlg_SetPara_Dais_MultiColWall";
constexpr const wchar_t* kRoundSection = L"Dlg_SetAppPara_RoundDais";

}  // namespace

// ---- cap placement window ----

namespace {
constexpr int kCapCursorKinds = 1 + 4 + 32;  // nodes, columns, pile caps
// Lives as long as the program, so the cap window opens again with the values last taken from it.
CapPlacementValues g_capMemory;
}  // namespace

// Returns the memory itself, not a copy. A change made through it while the window is open appears
// there only after the next UpdateData(FALSE).
CapPlacementValues& CapWindowValues() { return g_capMemory; }

V_Dlg_SetAppPara_Dais::V_Dlg_SetAppPara_Dais() : V_Dlg_Base(IDD, nullptr) {
  const bool en = QGetLanguageCode() == 1;
  // As the template is registered once, its language is that of the host when the first cap window
  // was made.
  if (ui::FindDialogTemplate(IDD) == nullptr) {
    ui::DialogTemplate t;
    t.id = IDD;
    t.caption = en ? L"Pile cap" : L"承台布置参数";
    AddLabelledEdit(t, en ? L"Horizontal eccentricity(mm):" : L"水平偏心(mm)：", kEx);
    AddLabelledEdit(t, en ? L"Vertical eccentricity(mm):" : L"垂直偏心(mm)：", kEy);
    AddLabelledEdit(t, en ? L"Axis angle(°):" : L"轴转角(°)：", kAngle);
    AddLabelledEdit(t, en ? L"Length of cap pile (m):" : L"承台桩长(m)：", kPileLength);
    ui::NoteFormerLabel(L"Length of cap pile (m)", L"length of cap pile(m)");
    AddLabelledEdit(t, en ? L"Bottom elevation(m):" : L"基底标高(m)：", kBottom);
    AddReferenceRadios(t, en);
    AddPickRadios(t, en);
    ui::RegisterDialogTemplate(t);
  }
}

// Counterpart of the pick mode applied in OnInitDialog and OnCommand. It runs when the object is
// deleted, not when its window closes.
V_Dlg_SetAppPara_Dais::~V_Dlg_SetAppPara_Dais() { w3nInterfaceMgr::RecoverPrimPickState(); }

BOOL V_Dlg_SetAppPara_Dais::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  UpdateData(FALSE);
  // The pick mode must match the radio button just shown; any remembered style other than 1 counts
  // as 0.
  ApplyPlacementPickMode(g_capMemory.pickStyle == 1 ? 1 : 0, kCapCursorKinds);
  return TRUE;
}

void V_Dlg_SetAppPara_Dais::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_Base::DoDataExchange(pDX);
  // The controls are bound straight to the shared memory. A read that stops at an angle that is no
  // number has therefore already stored both eccentricities.
  CapPlacementValues& v = g_capMemory;
  DDX_Text(pDX, kEx, v.ex);
  DDX_Text(pDX, kEy, v.ey);
  DDX_Text(pDX, kAngle, v.angleDeg);
  // Each range check directly follows the exchange of its own control, because a failing exchange
  // puts the focus on the control handled last.
  CheckRange(pDX, this, static_cast<double>(v.angleDeg), 0, 360, 2, 1e-6);
  DDX_Text(pDX, kPileLength, v.pileLength);
  CheckRange(pDX, this, v.pileLength, 1, 100, 5, 1e-6);
  DDX_Text(pDX, kBottom, v.bottomElevation);
  CheckRange(pDX, this, v.bottomElevation, -100, 100, 5, 1e-6);
  DDX_Radio(pDX, kRefColumn, v.reference);
  DDX_Radio(pDX, kPickCursor, v.pickStyle);
}

BOOL V_Dlg_SetAppPara_Dais::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if ((id == kPickCursor || id == kPickAxis) && HIWORD(wParam) == BN_CLICKED)
    ApplyPlacementPickMode(id - kPickCursor, kCapCursorKinds);
  // The base class still gets every command, including the clicks handled above.
  return V_Dlg_Base::OnCommand(wParam, lParam);
}

bool V_Dlg_SetAppPara_Dais::ReadControls(CapPlacementValues& values, bool validate) {
  // Starts from the remembered values, so a call without a window succeeds with them, and a failed
  // validation leaves them in the output. The memory itself is not written here.
  values = g_capMemory;
  if (GetSafeHwnd() == nullptr) return true;
  if (validate) {
    long whole = 0;
    double real = 0;
    // All numbers are tried before the first one is assigned, so the caller never gets a mix of
    // new and remembered values together with false.
    for (int id : {kEx, kEy, kAngle})
      if (!ReadControlWhole(*this, id, whole)) return false;
    for (int id : {kBottom, kPileLength})
      if (!ReadControlReal(*this, id, real)) return false;
  }
  values.ex = ControlWhole(*this, kEx);
  values.ey = ControlWhole(*this, kEy);
  values.angleDeg = ControlWhole(*this, kAngle);
  values.bottomElevation = ControlReal(*this, kBottom);
  values.pileLength = ControlReal(*this, kPileLength);
  // GetCheckedRadioButton returns 0 when no button is checked; that ends as reference 1 here and
  // as pick style 0 below.
  values.reference = GetCheckedRadioButton(kRefColumn, kRefZero) == kRefColumn ? 0 : 1;
  values.pickStyle = GetCheckedRadioButton(kPickCursor, kPickAxis) == kPickAxis ? 1 : 0;
  return true;
}

void V_Dlg_SetAppPara_Dais::CloseWindow() {
  if (GetSafeHwnd() == nullptr) return;
  // The controls are gone after DestroyWindow, so they are read first. The result is not tested:
  // an unreadable field does not keep the window open.
  UpdateData(TRUE);
  DestroyWindow();
}

// ---- automatic cap window ----

V_Dlg_SetAutoPara::V_Dlg_SetAutoPara(double bottomElevation, int reference)
    : V_Dlg_Base(IDD, nullptr), m_bottom(bottomElevation), m_reference(reference == 0 ? 0 : 1) {
  const bool en = QGetLanguageCode() == 1;
  if (ui::FindDialogTemplate(IDD) == nullptr) {
    ui::DialogTemplate t;
    t.id = IDD;
    t.caption = en ? L"Automatic placement" : L"自动布置参数";
    AddLabelledEdit(t, en ? L"Bottom elevation(m):" : L"基底标高(m)：", kBottom);
    AddReferenceRadios(t, en);
    ui::RegisterDialogTemplate(t);
  }
}

BOOL V_Dlg_SetAutoPara::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  UpdateData(FALSE);
  return TRUE;
}

void V_Dlg_SetAutoPara::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_Base::DoDataExchange(pDX);
  // Shows or reads the elevation that the constructor took from the caller; this window loads
  // nothing from the settings.
  DDX_Text(pDX, kBottom, m_bottom);
  CheckRange(pDX, this, m_bottom, -100, 100, 5, 1e-6);
  DDX_Radio(pDX, kRefColumn, m_reference);
}

void CreateAutoParaDlg(V_Dlg_SetAutoPara*& slot, double botElev, int isBGAbs) {
  // While a window is open the new arguments are ignored. For a new one the constructor turns any
  // reference other than 0 into 1, since the radio group has just the positions 0 and 1.
  if (slot != nullptr) return;
  // The caller's values are in place before the window takes a script's answer.
  ShowPlacementWindow(slot, new V_Dlg_SetAutoPara(botElev, isBGAbs));
}

bool GetAutoParaValues(V_Dlg_SetAutoPara* slot, double& botElev, int& isBGAbs) {
  // UpdateData comes last because it needs a live window. When it fails, neither output has been
  // touched.
  if (slot == nullptr || slot->GetSafeHwnd() == nullptr || !slot->UpdateData(TRUE)) return false;
  botElev = slot->m_bottom;
  isBGAbs = slot->m_reference;
  return true;
}

void CloseAutoParaDlg(V_Dlg_SetAutoPara*& slot) { ClosePlacementWindow(slot, false); }

// ---- merged-cap window ----

V_Dlg_SetPara_Dais_MultiColWall::V_Dlg_SetPara_Dais_MultiColWall() : V_Dlg_Base(IDD, nullptr) {
  // The caption is chosen here on every construction but has an effect only when the template is
  // not registered yet.
  Register(IDD, QGetLanguageCode() == 1 ? L"Multi-column cap" : L"多柱墙承台参数", [](ui::DialogTemplate& t) {
    const bool en = QGetLanguageCode() == 1;
    t.items.push_back({IDC_STATIC, ui::CtlKind::Static, en ? L"Bottom elevation" : L"基底标高", 0});
    AddLabelledEdit(t, en ? L"Bottom elevation(m):" : L"基底标高(m)：", kBottom);
    AddReferenceRadios(t, en);
    t.items.push_back({IDC_STATIC, ui::CtlKind::Static, en ? L"Center position of foundation" : L"基础底面形心位置", 0});
    AddRadioGroup(t, kCentreGeometric,
                  {en ? L"Geometric centroid" : L"按多柱,墙的几何形心",
                   en ? L"1.0Dead+1.0Live Force Center" : L"按标准组合：恒+活合力作用点"});
    t.items.push_back({IDC_STATIC, ui::CtlKind::Static, en ? L"Arrangement style" : L"布置方式", 0});
    AddRadioGroup(t, kSeveral,
                  {en ? L"auto generate multi cap" : L"布置墙垛下多个承台(自动判断)", en ? L"Generate one Cap" : L"布置一个承台"});
  });
}

BOOL V_Dlg_SetPara_Dais_MultiColWall::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  std::vector<std::wstring> fields, defaults;
  // The order is elevation, reference, centre, arrangement, the same as CloseMultiColWallParaDlg
  // writes.
  SplitString(ReadProfile(kMultiSection, L"VALUE", L"-1.500000,1,0,1"), L',', fields);
  SplitString(L"-1.500000,1,0,1", L',', defaults);
  // A short list takes the defaults for its missing fields.
  for (std::size_t i = fields.size(); i < 4; ++i) fields.push_back(defaults[i]);
  m_bottom = _wtof(fields[0].c_str());
  m_reference = _wtol(fields[1].c_str()) == 0 ? 0 : 1;
  // Only an exact 1 selects the second choice here, while the reference above and the arrangement
  // below take anything but 0 as 1. A stored 5 thus gives 1, 0 and 1 for the three.
  m_centre = _wtol(fields[2].c_str()) == 1 ? 1 : 0;
  m_arrangement = _wtol(fields[3].c_str()) == 0 ? 0 : 1;
  // The base class has initialised the dialog before the settings were read, so the loaded members
  // have to be sent to the controls now.
  UpdateData(FALSE);
  return TRUE;
}

void V_Dlg_SetPara_Dais_MultiColWall::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_Base::DoDataExchange(pDX);
  DDX_Text(pDX, kBottom, m_bottom);
  CheckRange(pDX, this, m_bottom, -100, 100, 5, 1e-6);
  // Each radio member is the position within its own group; the first id of the group identifies
  // it.
  DDX_Radio(pDX, kRefColumn, m_reference);
  DDX_Radio(pDX, kCentreGeometric, m_centre);
  DDX_Radio(pDX, kSeveral, m_arrangement);
}

void CreateMultiColWallParaDlg(V_Dlg_SetPara_Dais_MultiColWall*& slot) { CreatePlacementWindow(slot, false); }

bool GetMultiColWallParaValues(V_Dlg_SetPara_Dais_MultiColWall* slot, double& botElev, int& isBGAbs, int& centroid,
                               int& multipleCaps) {
  if (slot == nullptr || slot->GetSafeHwnd() == nullptr) return false;
  using W = V_Dlg_SetPara_Dais_MultiColWall;
  double z = 0;
  // Reads the control itself instead of calling UpdateData, so the window's members stay as they
  // are. The local z keeps botElev unchanged when the text is no number or lies outside -100 to
  // 100.
  if (!ReadControlReal(*slot, W::kBottom, z) || !CheckInputRange(slot, z, -100, 100, 5, 0.001)) return false;
  botElev = z;
  isBGAbs = slot->GetCheckedRadioButton(W::kRefColumn, W::kRefZero) == W::kRefColumn ? 0 : 1;
  centroid = slot->GetCheckedRadioButton(W::kCentreGeometric, W::kCentreForce) == W::kCentreGeometric ? 0 : 1;
  // The sense is reversed against m_arrangement: the first button has position 0 in the group but
  // gives multipleCaps 1.
  multipleCaps = slot->GetCheckedRadioButton(W::kSeveral, W::kOne) == W::kSeveral ? 1 : 0;
  return true;
}

void CloseMultiColWallParaDlg(V_Dlg_SetPara_Dais_MultiColWall*& slot) {
  if (slot == nullptr) return;
  // Settings are written only while the window exists, as the members are refreshed from its
  // controls just before.
  if (slot->GetSafeHwnd() != nullptr) {
    slot->UpdateData(TRUE);
    CString text;
    // An elevation of -1.5 with the choices 1, 0, 1 is stored as "-1.500000,1,0,1", the form that
    // OnInitDialog splits at the commas.
    text.Format(L"%f,%ld,%ld,%ld", slot->m_bottom, static_cast<long>(slot->m_reference), static_cast<long>(slot->m_centre),
                static_cast<long>(slot->m_arrangement));
    WriteProfile(kMultiSection, L"VALUE", text);
  }
  // Comes last because the members are still needed for the text above; it also runs for a slot
  // whose window is already gone.
  ClosePlacementWindow(slot, false);
}

// ---- polygon-cap window ----

V_Dlg_SetAppPara_RoundDais::V_Dlg_SetAppPara_RoundDais() : V_Dlg_Base(IDD, nullptr) {
  Register(IDD, QGetLanguageCode() == 1 ? L"Cap parameters" : L"承台参数", [](ui::DialogTemplate& t) {
    const bool en = QGetLanguageCode() == 1;
    AddLabelledEdit(t, en ? L"Cap Height(mm):" : L"承台高(mm)：", kHeight);
    AddLabelledEdit(t, en ? L"Bottom elevation(m):" : L"基底标高(m)：", kBottom);
    AddReferenceRadios(t, en);
    t.items.push_back({kHint, ui::CtlKind::Static,
                       en ? L"(Take points of pile centers to form polygon)" : L"(逐个点取桩心形成一个多边形)", 0});
  });
}

BOOL V_Dlg_SetAppPara_RoundDais::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  // The hint replaces the template's label only when the caller gave one; otherwise the standard
  // text on picking pile centres stays.
  if (!m_hint.IsEmpty()) SetDlgItemText(kHint, m_hint);
  // Each value has its own key and fallback: without stored settings the window opens with a
  // height of 500 mm, an elevation of 0 m and reference 1.
  m_lHeight = _wtol(ReadProfile(kRoundSection, L"lDaisH", L"500").c_str());
  m_bottom = _wtof(ReadProfile(kRoundSection, L"m_dBotElevat", L"0").c_str());
  m_reference = _wtoi(ReadProfile(kRoundSection, L"m_isBGAbs", L"1").c_str()) == 0 ? 0 : 1;
  UpdateData(FALSE);
  return TRUE;
}

void V_Dlg_SetAppPara_RoundDais::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_Base::DoDataExchange(pDX);
  // Reference and elevation are exchanged before the height, so a height that is no number leaves
  // the first two already taken into the members.
  DDX_Radio(pDX, kRefColumn, m_reference);
  DDX_Text(pDX, kBottom, m_bottom);
  CheckRange(pDX, this, m_bottom, -100, 100, 5, 1e-6);
  DDX_Text(pDX, kHeight, m_lHeight);
  CheckRange(pDX, this, static_cast<double>(m_lHeight), 10, 10000, 2, 1e-6);
}

void CreateRoundDaisParaDlg(V_Dlg_SetAppPara_RoundDais*& slot, const wchar_t* hint) {
  if (slot != nullptr) return;
  auto* wnd = new V_Dlg_SetAppPara_RoundDais;
  // The hint must be set before the window is shown, because OnInitDialog reads it. A null pointer
  // becomes an empty text, which keeps the template's label.
  wnd->m_hint = hint != nullptr ? hint : L"";
  ShowPlacementWindow(slot, wnd);
}

bool GetRoundDaisParaValues(V_Dlg_SetAppPara_RoundDais* slot, double& botElev, int& isBGAbs, int& capHeight) {
  // The tests run from left to right, so UpdateData is called only on an existing window, and a
  // failure leaves all three outputs unchanged.
  if (slot == nullptr || slot->GetSafeHwnd() == nullptr || !slot->UpdateData(TRUE)) return false;
  botElev = slot->m_bottom;
  isBGAbs = slot->m_reference;
  capHeight = static_cast<int>(slot->m_lHeight);
  return true;
}

void CloseRoundDaisParaDlg(V_Dlg_SetAppPara_RoundDais*& slot) {
  if (slot == nullptr) return;
  // Unlike the merged-cap window, this one is not read again on closing. Input typed after the
  // last GetRoundDaisParaValues call is therefore not stored.
  if (slot->GetSafeHwnd() != nullptr) {
    // The members as they stand: what the last successful read took, else what was loaded.
    CString text;
    // The three keys must stay the same as those OnInitDialog reads, or the next window would open
    // with the fallbacks.
    text.Format(L"%ld", slot->m_lHeight);
    WriteProfile(kRoundSection, L"lDaisH", text);
    text.Format(L"%f", slot->m_bottom);
    WriteProfile(kRoundSection, L"m_dBotElevat", text);
    text.Format(L"%d", slot->m_reference);
    WriteProfile(kRoundSection, L"m_isBGAbs", text);
  }
  ClosePlacementWindow(slot, false);
}

