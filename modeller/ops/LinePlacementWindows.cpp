/*
 * Provides the parameter windows for placing foundation beams, strip footings and tie beams: one
 * base class does the data exchange and reading, and a kind number selects the controls that
 * differ. Each constructor registers its dialog template and fills m_values, which the base then
 * shows in the controls. While a window is open, the Get functions return its values either
 * range-checked or as typed. The Close functions store them for the next opening, in the settings
 * for both beam kinds and in g_stripMemory for strips.
 */
#include "ops/LinePlacementWindows.h"

#include "dlgbase/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "dlg/PlacementWindowUtil.h"
#include "dlg/V_Dlg_AppProperty.h"
#include "hostapi/VezaHost.h"
#include "ui/Controls.h"
#include "w3n/w3nInterfaceMgr.h"

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

constexpr int kFBeam = 0, kStrip = 1, kTie = 2;
constexpr const wchar_t* kFBeamSection = L"Dlg_SetAppPara_FBEAM";
constexpr const wchar_t* kTieSection = L"Dlg_SetAppPara_LL";

void Register(UINT id, const wchar_t* caption, int kind) {
  // A template already registered is kept, so the language is looked up only when the template is
  // first built.
  if (ui::FindDialogTemplate(id) != nullptr) return;
  ui::DialogTemplate t;
  t.id = id;
  const bool en = QGetLanguageCode() == 1;
  static const wchar_t* const kEnglishCaptions[] = {L"Foundation beam placement", L"Strip footing placement",
                                                     L"Tie beam placement"};
  t.caption = en ? kEnglishCaptions[kind == kFBeam ? 0 : kind == kStrip ? 1 : 2] : caption;
  if (kind == kTie) {
    AddLabelledEdit(t, en ? L"Add Dead(kN/m):" : L"附加恒载(kN/m)：", kLineDeadEdit);
    AddLabelledEdit(t, en ? L"Add Live(kN/m):" : L"附加活载(kN/m)：", kLineLiveEdit);
  }
  const wchar_t* ec = !en ? L"偏轴距(mm)：" : kind == kTie ? L"axis ecc(mm):" : L"axis eccentricity(mm):";
  // The foundation beam's label needs an id of its own because its window greys the label together
  // with the edit; the shared IDC_STATIC could not single it out.
  AddLabelledEdit(t, ec, kLineEcEdit, kind == kFBeam ? kLineEcLabel : IDC_STATIC);
  AddLabelledEdit(t, en ? L"Bottom elevation(m):" : L"基底标高(m)：", kLineBottomEdit);
  AddReferenceRadios(t, en);
  AddPickRadios(t, en);
  if (kind == kFBeam) AddRadioGroup(t, kLineRangeAny, {en ? L"arbitrary" : L"任意", en ? L"wall downside" : L"墙下"});
  ui::RegisterDialogTemplate(t);
}

// Parsing stops at the first character that does not fit, and text without a leading number gives
// 0. Whole therefore turns "12.7" into 12.
double Real(const CString& text) { return std::wcstod(text, nullptr); }
long Whole(const CString& text) { return std::wcstol(text, nullptr, 10); }
double RealSetting(const wchar_t* section, const wchar_t* key, const wchar_t* fallback) {
  return Real(::ReadSetting(section, key, fallback));
}
long WholeSetting(const wchar_t* section, const wchar_t* key, const wchar_t* fallback) {
  return Whole(::ReadSetting(section, key, fallback));
}


// Lasts as long as the program runs; unlike the values of the other two windows it is not written
// to the settings here.
LineMemberValues g_stripMemory;

}  // namespace

LineMemberValues& StripPlacementMemory() { return g_stripMemory; }

// ---- the three line-member windows ----

V_Dlg_SetAppPara_LineBase::V_Dlg_SetAppPara_LineBase(UINT id, int kind) : V_Dlg_Base(id, nullptr), m_kind(kind) {}

BOOL V_Dlg_SetAppPara_LineBase::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  UpdateData(FALSE);
  return TRUE;
}

// Runs in both directions, and the order decides what a failed read leaves behind: a bottom
// elevation of 150, outside ±100, stops the exchange when the eccentricity is already in m_values
// but the radio groups still hold their earlier choice.
void V_Dlg_SetAppPara_LineBase::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_Base::DoDataExchange(pDX);
  if (m_kind == kTie) {
    DDX_Text(pDX, kLineDeadEdit, m_values.addedDead);
    CheckRange(pDX, this, m_values.addedDead, 0, 9999999, 5, 1e-6);
    DDX_Text(pDX, kLineLiveEdit, m_values.addedLive);
    CheckRange(pDX, this, m_values.addedLive, 0, 999999, 5, 1e-6);
  }
  DDX_Text(pDX, kLineEcEdit, m_values.ec);
  // The limit of ±10000 mm applies to foundation beams and strips; a tie beam's eccentricity is
  // taken as entered.
  if (m_kind != kTie) CheckRange(pDX, this, m_values.ec, -10000, 10000, 2, 1e-6);
  DDX_Text(pDX, kLineBottomEdit, m_values.bottomElevation);
  CheckRange(pDX, this, m_values.bottomElevation, -100, 100, 5, 1e-6);
  DDX_Radio(pDX, kLineRefColumn, m_values.reference);
  DDX_Radio(pDX, kLinePickCursor, m_values.pickStyle);
  if (m_kind == kFBeam) DDX_Radio(pDX, kLineRangeAny, m_values.range);
}

// Reads the controls without range checks and leaves m_values alone. Starting from a copy of
// m_values keeps the fields this kind has no control for, and lets the call succeed with the
// stored values when there is no window.
bool V_Dlg_SetAppPara_LineBase::ReadControls(LineMemberValues& values, bool whole) {
  values = m_values;
  if (GetSafeHwnd() == nullptr) return true;
  // This pass only tests that the edits can be read; w and r are thrown away and the texts are
  // parsed again below. On failure the caller's values already hold the copy of m_values.
  if (whole) {
    long w = 0;
    double r = 0;
    if (!ReadControlWhole(*this, kLineEcEdit, w) || !ReadControlReal(*this, kLineBottomEdit, r)) return false;
    if (m_kind == kTie && (!ReadControlReal(*this, kLineDeadEdit, r) || !ReadControlReal(*this, kLineLiveEdit, r)))
      return false;
  }
  CString text;
  GetDlgItemText(kLineEcEdit, text);
  values.ec = static_cast<int>(Whole(text));
  GetDlgItemText(kLineBottomEdit, text);
  values.bottomElevation = Real(text);
  if (m_kind == kTie) {
    GetDlgItemText(kLineDeadEdit, text);
    values.addedDead = Real(text);
    GetDlgItemText(kLineLiveEdit, text);
    values.addedLive = Real(text);
  }
  // With no button checked these fall back to reference 1, pick style 0 and range 0.
  values.reference = GetCheckedRadioButton(kLineRefColumn, kLineRefZero) == kLineRefColumn ? 0 : 1;
  values.pickStyle = GetCheckedRadioButton(kLinePickCursor, kLinePickAxis) == kLinePickAxis ? 1 : 0;
  if (m_kind == kFBeam) values.range = GetCheckedRadioButton(kLineRangeAny, kLineRangeWalls) == kLineRangeWalls ? 1 : 0;
  return true;
}

BOOL V_Dlg_SetAppPara_LineBase::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id == kLinePickCursor || id == kLinePickAxis) {
    // Changing the pick style drops the current selection, since it was made under the other
    // style. The state is restored before the axis state is set, so the latter is what remains.
    w3nInterfaceMgr::ClearSelectObjects();
    w3nInterfaceMgr::RecoverPrimPickState();
    if (id == kLinePickAxis) w3nInterfaceMgr::SetPickState(1, 1);
    w3nInterfaceMgr::Regen();
  }
  return V_Dlg_Base::OnCommand(wParam, lParam);
}

// On failure the caller's values stay untouched, though m_values may have taken some of the
// fields.
bool V_Dlg_SetAppPara_LineBase::ReadValidated(LineMemberValues& values) {
  if (GetSafeHwnd() == nullptr || !UpdateData(TRUE)) return false;
  values = m_values;
  return true;
}

V_Dlg_SetAppPara_FBeam::V_Dlg_SetAppPara_FBeam() : V_Dlg_SetAppPara_LineBase(IDD, kFBeam) {
  Register(IDD, L"地基梁布置参数", kFBeam);
  m_values.ec = static_cast<int>(WholeSetting(kFBeamSection, L"m_lEc", L"0"));
  m_values.bottomElevation = RealSetting(kFBeamSection, L"m_dBotElevat", L"-1.5");
  // Stored numbers are forced to 0 or 1 because they serve as radio button indices: a stored 7
  // becomes reference 1, but pick style 0 or range 0 in the next two lines.
  m_values.reference = WholeSetting(kFBeamSection, L"m_nIsBGAbs", L"1") == 0 ? 0 : 1;
  m_values.pickStyle = WholeSetting(kFBeamSection, L"m_nAppStyle", L"0") == 1 ? 1 : 0;
  m_values.range = WholeSetting(kFBeamSection, L"m_nAppField", L"0") == 1 ? 1 : 0;
  w3nInterfaceMgr::RecoverPrimPickState();
}

BOOL V_Dlg_SetAppPara_FBeam::OnInitDialog() {
  V_Dlg_SetAppPara_LineBase::OnInitDialog();
  // No click arrives when the window opens, so the state that OnCommand keeps up later is set here
  // from the loaded range. Under walls the eccentricity is greyed, yet ReadControls still returns
  // its text.
  const BOOL enable = m_values.range == 0 ? TRUE : FALSE;
  if (CWnd* e = GetDlgItem(kLineEcEdit)) e->EnableWindow(enable);
  if (CWnd* l = GetDlgItem(kLineEcLabel)) l->EnableWindow(enable);
  return TRUE;
}

BOOL V_Dlg_SetAppPara_FBeam::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id == kLineRangeAny || id == kLineRangeWalls) {
    const BOOL enable = id == kLineRangeAny ? TRUE : FALSE;
    if (CWnd* e = GetDlgItem(kLineEcEdit)) e->EnableWindow(enable);
    if (CWnd* l = GetDlgItem(kLineEcLabel)) l->EnableWindow(enable);
  }
  return V_Dlg_SetAppPara_LineBase::OnCommand(wParam, lParam);
}

V_Dlg_SetAppPara_Line::V_Dlg_SetAppPara_Line() : V_Dlg_SetAppPara_LineBase(IDD, kStrip) {
  Register(IDD, L"条基布置参数", kStrip);
  // A copy, so edits in the window reach the memory only when CloseLineParaDlg stores them.
  m_values = g_stripMemory;
  w3nInterfaceMgr::RecoverPrimPickState();
}

V_Dlg_SetAppPara_LL::V_Dlg_SetAppPara_LL() : V_Dlg_SetAppPara_LineBase(IDD, kTie) {
  Register(IDD, L"拉梁布置参数", kTie);
  m_values.addedDead = RealSetting(kTieSection, L"m_dMD", L"0");
  m_values.addedLive = RealSetting(kTieSection, L"m_dML", L"0");
  m_values.ec = static_cast<int>(WholeSetting(kTieSection, L"m_lEc", L"0"));
  m_values.bottomElevation = RealSetting(kTieSection, L"m_dBotElevat", L"0");
  // This key is spelled differently from the foundation beam's m_nIsBGAbs; it must match the one
  // CloseLLParaDlg writes, or the choice is lost between openings.
  m_values.reference = WholeSetting(kTieSection, L"m_isBGAbs", L"1") == 0 ? 0 : 1;
  m_values.pickStyle = WholeSetting(kTieSection, L"m_nAppStyle", L"0") == 1 ? 1 : 0;
}

void CreateFBeamParaDlg(V_Dlg_SetAppPara_FBeam*& slot) { CreatePlacementWindow(slot, true); }

bool GetFBeamParaValues(V_Dlg_SetAppPara_FBeam* slot, LineMemberValues& values, int validate) {
  if (slot == nullptr) return false;
  // Only the validated path can refuse once the window object exists; the plain read ignores the
  // result of ReadControls, which cannot fail without the whole test.
  if (validate != 0) return slot->ReadValidated(values);
  slot->ReadControls(values);
  return true;
}

void CloseFBeamParaDlg(V_Dlg_SetAppPara_FBeam*& slot) {
  if (slot == nullptr) return;
  // A range failure keeps what the exchange took before it; the keys are written all the same.
  if (slot->GetSafeHwnd() != nullptr) {
    slot->UpdateData(TRUE);
    // v refers into the window object, so the settings are written before ClosePlacementWindow is
    // called on the slot.
    const LineMemberValues& v = slot->m_values;
    WriteSetting(kFBeamSection, L"m_lEc", Text(static_cast<long>(v.ec)));
    WriteSetting(kFBeamSection, L"m_dBotElevat", Text(L"%f", v.bottomElevation));
    WriteSetting(kFBeamSection, L"m_nIsBGAbs", Text(static_cast<long>(v.reference)));
    WriteSetting(kFBeamSection, L"m_nAppStyle", Text(static_cast<long>(v.pickStyle)));
    WriteSetting(kFBeamSection, L"m_nAppField", Text(static_cast<long>(v.range)));
  }
  ClosePlacementWindow(slot, false);
}

void CreateLineParaDlg(V_Dlg_SetAppPara_Line*& slot) { CreatePlacementWindow(slot, true); }

bool GetLineParaValues(V_Dlg_SetAppPara_Line* slot, LineMemberValues& values, bool whole) {
  if (slot == nullptr) return false;
  return slot->ReadControls(values, whole);
}

void CloseLineParaDlg(V_Dlg_SetAppPara_Line*& slot) {
  if (slot == nullptr) return;
  if (slot->GetSafeHwnd() != nullptr) {
    slot->UpdateData(TRUE);
    // Stored whether or not the exchange succeeded, so after a range failure the memory mixes
    // newly read fields with earlier ones.
    g_stripMemory = slot->m_values;
  }
  ClosePlacementWindow(slot, false);
}

void CreateLLParaDlg(V_Dlg_SetAppPara_LL*& slot) { CreatePlacementWindow(slot, true); }

bool GetLLParaValues(V_Dlg_SetAppPara_LL* slot, LineMemberValues& values, int validate, bool whole) {
  if (slot == nullptr) return false;
  // whole has no effect when validate is set, as the range-checked exchange then does the reading.
  if (validate != 0) return slot->ReadValidated(values);
  return slot->ReadControls(values, whole);
}

void CloseLLParaDlg(V_Dlg_SetAppPara_LL*& slot) {
  if (slot == nullptr) return;
  if (slot->GetSafeHwnd() != nullptr) {
    slot->UpdateData(TRUE);
    const LineMemberValues& v = slot->m_values;
    // Loads are kept to one decimal, so 12.34 comes back as 12.3 at the next opening, while the
    // elevation below keeps six decimals.
    WriteSetting(kTieSection, L"m_dMD", Text(L"%.1f", v.addedDead));
    WriteSetting(kTieSection, L"m_dML", Text(L"%.1f", v.addedLive));
    WriteSetting(kTieSection, L"m_lEc", Text(static_cast<long>(v.ec)));
    WriteSetting(kTieSection, L"m_dBotElevat", Text(L"%f", v.bottomElevation));
    WriteSetting(kTieSection, L"m_isBGAbs", Text(static_cast<long>(v.reference)));
    WriteSetting(kTieSection, L"m_nAppStyle", Text(static_cast<long>(v.pickStyle)));
  }
  ClosePlacementWindow(slot, false);
}
