/*
 * Runs the input windows for footings under one or two beams, which share one base class and
 * differ in beam count, fields and settings section. Opening replaces any window in the caller's
 * slot and loads the stored settings into m_values before showing it. While it is open, the Get
 * functions run a checked exchange from the controls and copy m_values out. Closing stores
 * m_values for the next opening and then closes the window.
 */
#include "dlg/FootingColumnWindows.h"

#include "dlgbase/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "dlg/PlacementWindowUtil.h"
#include "hostapi/VezaHost.h"
#include "ui/Controls.h"
#include "winapi/WinCrt.h"

namespace {

using W = V_Dlg_AppDJ_BeamBase;

void RegisterBeamTemplate(UINT id, int beams) {
  // Each id is registered once, so the language in force at the first construction fixes the
  // labels for later windows of that id.
  if (ui::FindDialogTemplate(id) != nullptr) return;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = id;
  t.items.push_back({IDC_STATIC, ui::CtlKind::Button, en ? L"Base centroid" : L"基础底面形心位置", BS_GROUPBOX});
  AddRadioGroup(t, W::kCentroid, {en ? L"Centroid of the columns" : L"按两柱或多柱的几何形心",
                                  en ? L"Standard combination: dead + live resultant" : L"按标准组合：恒+活合力作用点"});
  t.items.push_back({IDC_STATIC, ui::CtlKind::Button, en ? L"Base elevation" : L"基底标高", BS_GROUPBOX});
  AddReferenceRadios(t, en);
  AddLabelledEdit(t, en ? L"Bottom elevation(m):" : L"基底标高(m)：", W::kBottom);
  t.items.push_back({IDC_STATIC, ui::CtlKind::Button, en ? L"Section" : L"截面信息", BS_GROUPBOX});
  AddLabelledEdit(t, en ? L"Thickness(mm):" : L"基础厚度(mm)：", W::kThickness);
  AddLabelledEdit(t, beams == 2 ? (en ? L"First beam height(mm):" : L"第一梁高(mm)：") : (en ? L"Beam height(mm):" : L"梁高(mm)："),
                  W::kBeamH1);
  AddLabelledEdit(t, beams == 2 ? (en ? L"First beam width(mm):" : L"第一梁宽(mm)：") : (en ? L"Beam width(mm):" : L"梁宽(mm)："),
                  W::kBeamW1);
  // These two edits exist only in the two-beam template, so DoDataExchange must not touch their
  // ids for one beam.
  if (beams == 2) {
    AddLabelledEdit(t, en ? L"Second beam height(mm):" : L"第二梁高(mm)：", W::kBeamH2);
    AddLabelledEdit(t, en ? L"Second beam width(mm):" : L"第二梁宽(mm)：", W::kBeamW2);
  }
  ui::RegisterDialogTemplate(t);
}

void Write(const wchar_t* section, const wchar_t* key, int value) {
  CString text;
  text.Format(L"%d", value);
  WriteSetting(section, key, text);
}

// _wtoi gives 0 for text that does not begin with a number; def does not step in for such text.
int Read(const wchar_t* section, const wchar_t* key, const wchar_t* def) { return _wtoi(ReadSetting(section, key, def)); }

// The checked exchange; the members stay as they were when it fails.
template <class Wnd>
bool Exchange(Wnd* slot) {
  if (slot == nullptr || slot->GetSafeHwnd() == nullptr) return false;
  // The exchange writes members one by one, so a failure can come halfway. Letters in the
  // thickness field, for example, are found only after centre, isBGAbs and bottomElevation have
  // been overwritten; the copy undoes that.
  const BeamFootingValues before = slot->m_values;
  if (slot->UpdateData(TRUE)) return true;
  slot->m_values = before;
  return false;
}

template <class Wnd>
void Open(Wnd*& slot) {
  // A window still in the slot is closed without Store, so its values are not saved; only Close
  // saves them.
  ClosePlacementWindow(slot, false);
  auto* wnd = new Wnd;
  wnd->Load();
  ShowPlacementWindow(slot, wnd);
}

template <class Wnd>
void Close(Wnd*& slot) {
  if (slot == nullptr) return;
  // Writes m_values as they stand, without an exchange of its own, and must come before the window
  // is closed because it reads the window's members.
  slot->Store();
  ClosePlacementWindow(slot, false);
}

}  // namespace

V_Dlg_AppDJ_BeamBase::V_Dlg_AppDJ_BeamBase(UINT id, int beams) : V_Dlg_Base(id, nullptr), m_beams(beams) {
  RegisterBeamTemplate(id, beams);
}

// Separate sections keep the two windows from overwriting each other's thickness, elevation and
// radio choices.
const wchar_t* V_Dlg_AppDJ_BeamBase::Section() const {
  return m_beams == 2 ? L"Dlg_AppDJ_DouBeam" : L"Dlg_AppDJ_OneBeam";
}

void V_Dlg_AppDJ_BeamBase::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_Base::DoDataExchange(pDX);
  DDX_Radio(pDX, kCentroid, m_values.centre);
  DDX_Radio(pDX, kRefColumn, m_values.isBGAbs);
  DDX_Text(pDX, kBottom, m_values.bottomElevation);
  CheckRange(pDX, this, m_values.bottomElevation, -100, 100, 5);
  // The order matters: the first three ids belong to both windows and the last two only to the
  // two-beam one, so the loop bound of 3 or 5 selects the fields. ids and sizes must stay in step.
  const int ids[5] = {kThickness, kBeamH1, kBeamW1, kBeamH2, kBeamW2};
  int* sizes[5] = {&m_values.thickness, &m_values.beamH[0], &m_values.beamW[0], &m_values.beamH[1], &m_values.beamW[1]};
  for (int i = 0; i < (m_beams == 2 ? 5 : 3); ++i) {
    DDX_Text(pDX, ids[i], *sizes[i]);
    CheckRange(pDX, this, *sizes[i], 300, 10000, 2);
  }
}

void V_Dlg_AppDJ_BeamBase::Load() {
  const wchar_t* s = Section();
  // Anything but 1 falls back to 0, so a stored 7 still selects an existing radio button. isBGAbs
  // below works the other way round: anything but 0 becomes 1.
  m_values.centre = Read(s, L"m_nRadio", L"0") == 1 ? 1 : 0;
  m_values.thickness = Read(s, L"m_nThick", L"400");
  // The first beam's keys carry a number only in the two-beam section. Store uses the same names,
  // and a change on one side alone would lose the setting.
  m_values.beamH[0] = Read(s, m_beams == 2 ? L"m_nBeamH1" : L"m_nBeamH", L"800");
  m_values.beamW[0] = Read(s, m_beams == 2 ? L"m_nBeamW1" : L"m_nBeamW", L"600");
  if (m_beams == 2) {
    m_values.beamH[1] = Read(s, L"m_nBeamH2", L"800");
    m_values.beamW[1] = Read(s, L"m_nBeamW2", L"600");
  }
  m_values.bottomElevation = _wtof(ReadSetting(s, L"dBotElevation", L"-1.5"));
  m_values.isBGAbs = Read(s, L"nIsBGAbs", L"1") == 0 ? 0 : 1;
}

void V_Dlg_AppDJ_BeamBase::Store() const {
  const wchar_t* s = Section();
  Write(s, L"m_nRadio", m_values.centre);
  Write(s, L"m_nThick", m_values.thickness);
  Write(s, m_beams == 2 ? L"m_nBeamH1" : L"m_nBeamH", m_values.beamH[0]);
  Write(s, m_beams == 2 ? L"m_nBeamW1" : L"m_nBeamW", m_values.beamW[0]);
  if (m_beams == 2) {
    Write(s, L"m_nBeamH2", m_values.beamH[1]);
    Write(s, L"m_nBeamW2", m_values.beamW[1]);
  }
  CString text;
  // Two decimals are kept, so -1.256 is stored as -1.26 and comes back that way.
  text.Format(L"%.2f", m_values.bottomElevation);
  WriteSetting(s, L"dBotElevation", text);
  Write(s, L"nIsBGAbs", m_values.isBGAbs);
}

void OpenOneBeamFootingWindow(V_Dlg_AppDJ_OneBeam*& slot) { Open(slot); }

// Returns 0 and leaves all outputs untouched when there is no live window or the exchange fails,
// so callers must test the result before using them.
int GetOneBeamFootingValues(V_Dlg_AppDJ_OneBeam* slot, int& centre, double& bottomElevation, int& isBGAbs,
                            int& thickness, int& beamH, int& beamW) {
  if (!Exchange(slot)) return 0;
  const BeamFootingValues& v = slot->m_values;
  centre = v.centre;
  bottomElevation = v.bottomElevation;
  isBGAbs = v.isBGAbs;
  thickness = v.thickness;
  beamH = v.beamH[0];
  beamW = v.beamW[0];
  return 1;
}

void CloseOneBeamFootingWindow(V_Dlg_AppDJ_OneBeam*& slot) { Close(slot); }

void OpenTwoBeamFootingWindow(V_Dlg_AppDJ_DouBeam*& slot) { Open(slot); }

// Follows the same contract as the one-beam version; index 0 of the beam arrays is the first beam
// and index 1 the second.
int GetTwoBeamFootingValues(V_Dlg_AppDJ_DouBeam* slot, int& centre, double& bottomElevation, int& isBGAbs,
                            int& thickness, int& beamH1, int& beamW1, int& beamH2, int& beamW2) {
  if (!Exchange(slot)) return 0;
  const BeamFootingValues& v = slot->m_values;
  centre = v.centre;
  bottomElevation = v.bottomElevation;
  isBGAbs = v.isBGAbs;
  thickness = v.thickness;
  beamH1 = v.beamH[0];
  beamW1 = v.beamW[0];
  beamH2 = v.beamH[1];
  beamW2 = v.beamW[1];
  return 1;
}

void CloseTwoBeamFootingWindow(V_Dlg_AppDJ_DouBeam*& slot) { Close(slot); }
