#include "dlg/CapPlacementWindows.h"

#include "dlg/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "dlg/PlacementWindowUtil.h"
#include "dlg/V_Dlg_SetAppPara_DJ.h"
#include "hostapi/VezaHost.h"
#include "w3n/w3nInterfaceMgr.h"
#include "ui/Controls.h"

#include <cstdio>
#include <string>

namespace {

void AddReference(ui::DialogTemplate& t, int first) { AddRadioGroup(t, first, {L"to col bottom", L"to 0.0"}); }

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
  return ParseWholeNumber(CString(text.c_str()), v) ? static_cast<int>(v) : fallback;
}

double RealOf(const std::wstring& text, double fallback) {
  double v = 0.0;
  return ParseRealNumber(CString(text.c_str()), v) ? v : fallback;
}

// Fails the data exchange after the range message when the value is outside.
void CheckRange(CDataExchange* pDX, CWnd* wnd, double value, double lo, double hi, int kind = 5) {
  if (pDX->m_bSaveAndValidate && !CheckInputRange(wnd, value, lo, hi, kind, 1e-6)) pDX->Fail();
}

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
CapPlacementValues g_capMemory;
}  // namespace

CapPlacementValues& CapWindowValues() { return g_capMemory; }

V_Dlg_SetAppPara_Dais::V_Dlg_SetAppPara_Dais() : V_Dlg_Base(IDD, nullptr) {
  const bool en = QGetLanguageCode() == 1;
  if (ui::FindDialogTemplate(IDD) == nullptr) {
    ui::DialogTemplate t;
    t.id = IDD;
    t.caption = en ? L"Pile cap" : L"承台布置参数";
    AddLabelledEdit(t, en ? L"Horizontal eccentricity(mm):" : L"水平偏心(mm)：", kEx);
    AddLabelledEdit(t, en ? L"Vertical eccentricity(mm):" : L"垂直偏心(mm)：", kEy);
    AddLabelledEdit(t, en ? L"Axis angle(°):" : L"轴转角(°)：", kAngle);
    AddLabelledEdit(t, en ? L" length of cap pile(m):" : L"承台桩长(m)：", kPileLength);
    AddLabelledEdit(t, en ? L"bot elav(m):" : L"基底标高(m)：", kBottom);
    AddReferenceRadios(t, en);
    AddPickRadios(t, en);
    ui::RegisterDialogTemplate(t);
  }
}

V_Dlg_SetAppPara_Dais::~V_Dlg_SetAppPara_Dais() { w3nInterfaceMgr::RecoverPrimPickState(); }

BOOL V_Dlg_SetAppPara_Dais::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  UpdateData(FALSE);
  ApplyPlacementPickMode(g_capMemory.pickStyle == 1 ? 1 : 0, kCapCursorKinds);
  return TRUE;
}

void V_Dlg_SetAppPara_Dais::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_Base::DoDataExchange(pDX);
  CapPlacementValues& v = g_capMemory;
  DDX_Text(pDX, kEx, v.ex);
  DDX_Text(pDX, kEy, v.ey);
  DDX_Text(pDX, kAngle, v.angleDeg);
  CheckRange(pDX, this, static_cast<double>(v.angleDeg), 0, 360, 2);
  DDX_Text(pDX, kPileLength, v.pileLength);
  CheckRange(pDX, this, v.pileLength, 1, 100);
  DDX_Text(pDX, kBottom, v.bottomElevation);
  CheckRange(pDX, this, v.bottomElevation, -100, 100);
  DDX_Radio(pDX, kRefColumn, v.reference);
  DDX_Radio(pDX, kPickCursor, v.pickStyle);
}

BOOL V_Dlg_SetAppPara_Dais::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if ((id == kPickCursor || id == kPickAxis) && HIWORD(wParam) == BN_CLICKED)
    ApplyPlacementPickMode(id - kPickCursor, kCapCursorKinds);
  return V_Dlg_Base::OnCommand(wParam, lParam);
}

void V_Dlg_SetAppPara_Dais::ReadControls(CapPlacementValues& values) {
  values = g_capMemory;
  if (GetSafeHwnd() == nullptr) return;
  values.ex = ControlWhole(*this, kEx);
  values.ey = ControlWhole(*this, kEy);
  values.angleDeg = ControlWhole(*this, kAngle);
  values.bottomElevation = ControlReal(*this, kBottom);
  values.pileLength = ControlReal(*this, kPileLength);
  values.reference = GetCheckedRadioButton(kRefColumn, kRefZero) == kRefColumn ? 0 : 1;
  values.pickStyle = GetCheckedRadioButton(kPickCursor, kPickAxis) == kPickAxis ? 1 : 0;
}

void V_Dlg_SetAppPara_Dais::CloseWindow() {
  if (GetSafeHwnd() == nullptr) return;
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
    AddLabelledEdit(t, en ? L"bot elav(m):" : L"基底标高(m)：", kBottom);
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
  DDX_Text(pDX, kBottom, m_bottom);
  CheckRange(pDX, this, m_bottom, -100, 100);
  DDX_Radio(pDX, kRefColumn, m_reference);
}

void CreateAutoParaDlg(V_Dlg_SetAutoPara*& slot, double botElev, int isBGAbs) {
  if (slot != nullptr) return;
  // The caller's values are in place before the window takes a script's answer.
  auto* wnd = new V_Dlg_SetAutoPara(botElev, isBGAbs);
  if (!wnd->Create(V_Dlg_SetAutoPara::IDD, ActiveViewWindow())) {
    delete wnd;
    return;
  }
  wnd->ShowWindow(SW_SHOW);
  slot = wnd;
}

bool GetAutoParaValues(V_Dlg_SetAutoPara* slot, double& botElev, int& isBGAbs) {
  if (slot == nullptr || slot->GetSafeHwnd() == nullptr || !slot->UpdateData(TRUE)) return false;
  botElev = slot->m_bottom;
  isBGAbs = slot->m_reference;
  return true;
}

void CloseAutoParaDlg(V_Dlg_SetAutoPara*& slot) { ClosePlacementWindow(slot, false); }

// ---- merged-cap window ----

V_Dlg_SetPara_Dais_MultiColWall::V_Dlg_SetPara_Dais_MultiColWall() : V_Dlg_Base(IDD, nullptr) {
  Register(IDD, L"多柱墙承台参数", [](ui::DialogTemplate& t) {
    AddLabelledEdit(t, L"底标高(m)", kBottom);
    AddReference(t, kRefColumn);
    AddRadioGroup(t, kCentreGeometric, {L"Geometric centroid", L"1.0Dead+1.0Live Force Center"});
    t.items.push_back({kSeveral, ui::CtlKind::Button, L"auto generate multi cap", BS_AUTOCHECKBOX | WS_GROUP});
  });
  const std::wstring text = ReadProfile(kMultiSection, L"VALUE", L"-1.5,1,0,1");
  long r = 1, c = 0, s = 1;
  double b = -1.5;
  if (std::swscanf(text.c_str(), L"%lf,%ld,%ld,%ld", &b, &r, &c, &s) == 4) {
    m_bottom = b;
    m_reference = r == 0 ? 0 : 1;
    m_centre = c == 1 ? 1 : 0;
    m_several = s != 0 ? 1 : 0;
  }
}

BOOL V_Dlg_SetPara_Dais_MultiColWall::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  UpdateData(FALSE);
  return TRUE;
}

void V_Dlg_SetPara_Dais_MultiColWall::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_Base::DoDataExchange(pDX);
  DDX_Text(pDX, kBottom, m_bottom);
  CheckRange(pDX, this, m_bottom, -100, 100);
  DDX_Radio(pDX, kRefColumn, m_reference);
  DDX_Radio(pDX, kCentreGeometric, m_centre);
  DDX_Check(pDX, kSeveral, m_several);
}

bool V_Dlg_SetPara_Dais_MultiColWall::ReadValues(double& bottomElevation, int& reference, int& centreOption,
                                                 int& severalCaps) {
  reference = centreOption = severalCaps = 0;
  if (GetSafeHwnd() == nullptr || !UpdateData(TRUE)) return false;
  bottomElevation = m_bottom;
  reference = m_reference;
  centreOption = m_centre;
  severalCaps = m_several;
  return true;
}

void V_Dlg_SetPara_Dais_MultiColWall::CloseWindow() {
  if (GetSafeHwnd() == nullptr) return;
  if (UpdateData(TRUE)) {
    CString text;
    text.Format(L"%f,%ld,%ld,%ld", m_bottom, static_cast<long>(m_reference), static_cast<long>(m_centre),
                static_cast<long>(m_several));
    WriteProfile(kMultiSection, L"VALUE", text);
  }
  DestroyWindow();
}

// ---- polygon-cap window ----

V_Dlg_SetAppPara_RoundDais::V_Dlg_SetAppPara_RoundDais() : V_Dlg_Base(IDD, nullptr) {
  Register(IDD, L"承台参数", [](ui::DialogTemplate& t) {
    AddLabelledEdit(t, L"底标高(m)", kBottom);
    AddReference(t, kRefColumn);
    AddLabelledEdit(t, L"承台高度(mm)", kHeight);
  });
  const std::wstring text = ReadProfile(kRoundSection, L"VALUE", L"-1.5,1,500");
  double b = -1.5;
  int r = 1, h = 500;
  if (std::swscanf(text.c_str(), L"%lf,%d,%d", &b, &r, &h) == 3) {
    m_bottom = b;
    m_reference = r == 0 ? 0 : 1;
    m_height = h;
  }
}

BOOL V_Dlg_SetAppPara_RoundDais::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  if (!m_title.IsEmpty()) SetWindowText(m_title);
  UpdateData(FALSE);
  return TRUE;
}

void V_Dlg_SetAppPara_RoundDais::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_Base::DoDataExchange(pDX);
  DDX_Text(pDX, kBottom, m_bottom);
  CheckRange(pDX, this, m_bottom, -100, 100);
  DDX_Radio(pDX, kRefColumn, m_reference);
  DDX_Text(pDX, kHeight, m_height);
  if (pDX->m_bSaveAndValidate && !CheckInputRange(this, m_height, 100, 10000, 2, 1e-6)) pDX->Fail();
}

V_Dlg_SetAppPara_RoundDais* CreateRoundDaisParaDlg(const wchar_t* title) {
  auto* window = new V_Dlg_SetAppPara_RoundDais;
  window->m_title = title != nullptr ? title : L"";
  if (!CreateShown(*window, V_Dlg_SetAppPara_RoundDais::IDD)) {
    delete window;
    return nullptr;
  }
  return window;
}

bool GetRoundDaisParaValues(V_Dlg_SetAppPara_RoundDais* window, double& bottomElevation, int& reference, int& height) {
  if (window == nullptr || window->GetSafeHwnd() == nullptr || !window->UpdateData(TRUE)) return false;
  bottomElevation = window->m_bottom;
  reference = window->m_reference;
  height = window->m_height;
  return true;
}

void CloseRoundDaisParaDlg(V_Dlg_SetAppPara_RoundDais*& window) {
  if (window == nullptr) return;
  if (window->GetSafeHwnd() != nullptr) {
    if (window->UpdateData(TRUE)) {
      CString text;
      text.Format(L"%f,%d,%d", window->m_bottom, window->m_reference, window->m_height);
      WriteProfile(kRoundSection, L"VALUE", text);
    }
    window->DestroyWindow();
  }
  delete window;
  window = nullptr;
}

