/*
 * Keeps the footing window's inputs in one plug-in-wide record, g_footingMemory, which the
 * window's data exchange reads and writes directly, so the values outlive the window object.
 * OnInitDialog copies the record into the controls and then puts the host's picking into the
 * remembered mode; a click on a pick radio changes the picking again while the window is open.
 * GetDJParaValues bypasses the record and reads the controls, so it also sees edits that have not
 * been transferred.
 */
#include "dlg/V_Dlg_SetAppPara_DJ.h"

#include "dlg/PlacementWindowUtil.h"
#include "entities/EntityUtilities.h"
#include "data/MemberGroups.h"
#include "entities/MemberKinds.h"
#include "hostapi/VezaHost.h"
#include "ui/Controls.h"
#include "w3n/w3nInterfaceMgr.h"

namespace {

constexpr int kFootingCursorKinds = 1 + 4 + 8;  // nodes, columns, isolated footings

FootingWindowMemory g_footingMemory;

void RegisterFootingParaTemplate() {
  using W = V_Dlg_SetAppPara_DJ;
  if (ui::FindDialogTemplate(W::IDD) != nullptr) return;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = W::IDD;
  t.caption = en ? L"Isolated footing" : L"独基布置参数";
  AddLabelledEdit(t, en ? L"Horizontal eccentricity(mm):" : L"沿轴偏心(mm)：", W::kAlongEcc);
  AddLabelledEdit(t, en ? L"Vertical eccentricity(mm):" : L"偏轴偏心(mm)：", W::kOffEcc);
  AddLabelledEdit(t, en ? L"Axis angle(°):" : L"轴转角(°)：", W::kAngle);
  AddLabelledEdit(t, en ? L"Bottom elevation(m):" : L"基底标高(m)：", W::kBotElev);
  AddReferenceRadios(t, en);
  AddPickRadios(t, en);
  // The hidden radio still has to be created: it is the third button of the group, and pick mode 2
  // is its index (13035 - 13033).
  t.items.push_back({W::kUnderWalls, ui::CtlKind::Button, en ? L"Under walls" : L"墙下布置", BS_AUTORADIOBUTTON, true});
  ui::RegisterDialogTemplate(t);
}

}  // namespace

FootingWindowMemory& FootingWindowValues() { return g_footingMemory; }

void ApplyPlacementPickMode(int pickMode, int cursorKinds) {
  w3nInterfaceMgr::ClearSelectObjects();
  // The reset comes before the branches because the cursor mode and mode 2 set no pick state
  // themselves; without it, pick state 1 of the axis mode would stay on after leaving that mode.
  w3nInterfaceMgr::RecoverPrimPickState();
  RestorePickableLayers();
  if (pickMode == 1) {
    w3nInterfaceMgr::SetPickState(1, 1);
    SetPickableLayers(kKindGrid, 1);
  } else if (pickMode == 2) {
    SetPickableLayers(0xfffff, 0);
  } else {
    SetPickableLayers(cursorKinds, 1);
  }
  w3nInterfaceMgr::Regen();
}

V_Dlg_SetAppPara_DJ::V_Dlg_SetAppPara_DJ() : V_Dlg_Base(IDD, nullptr) { RegisterFootingParaTemplate(); }

V_Dlg_SetAppPara_DJ::~V_Dlg_SetAppPara_DJ() { w3nInterfaceMgr::RecoverPrimPickState(); }

BOOL V_Dlg_SetAppPara_DJ::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  UpdateData(FALSE);
  // Setting a radio from code sends no BN_CLICKED, so the remembered mode has to be applied to the
  // host explicitly here.
  ApplyPlacementPickMode(g_footingMemory.pickMode, kFootingCursorKinds);
  return TRUE;
}

void V_Dlg_SetAppPara_DJ::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_Base::DoDataExchange(pDX);
  FootingWindowMemory& m = g_footingMemory;
  DDX_Text(pDX, kAlongEcc, m.alongEcc);
  DDX_Text(pDX, kOffEcc, m.offEcc);
  DDX_Text(pDX, kAngle, m.angle);
  DDX_Text(pDX, kBotElev, m.botElev);
  // The base elevation is the one value with a range in this exchange; the eccentricities and the
  // angle only have to be whole numbers.
  DDV_MinMaxDouble(pDX, m.botElev, -100, 100);
  DDX_Radio(pDX, kToColumnBottom, m.isBGAbs);
  DDX_Radio(pDX, kCursor, m.pickMode);
}

BOOL V_Dlg_SetAppPara_DJ::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  // The mode is the distance from the first radio, so the three ids must stay consecutive: 13034 -
  // 13033 = 1, the axis mode.
  if (id >= kCursor && id <= kUnderWalls && HIWORD(wParam) == BN_CLICKED)
    ApplyPlacementPickMode(id - kCursor, kFootingCursorKinds);
  return V_Dlg_Base::OnCommand(wParam, lParam);
}

void CreateDJParaDlg(V_Dlg_SetAppPara_DJ*& slot) { CreatePlacementWindow(slot, true); }

bool GetDJParaValues(V_Dlg_SetAppPara_DJ* slot, double& alongEcc, double& offEcc, double& angle, double& botElev,
                     int& isBGAbs, int& pickMode, bool validate) {
  if (slot == nullptr || slot->GetSafeHwnd() == nullptr) return false;
  using W = V_Dlg_SetAppPara_DJ;
  if (validate) {
    // The window's own exchange takes the eccentricities and the angle as integers.
    long a = 0, b = 0, c = 0;
    double d = 0;
    // The parsed numbers are dropped; this pass only refuses bad input before an output parameter
    // is written.
    if (!ReadControlWhole(*slot, W::kAlongEcc, a) || !ReadControlWhole(*slot, W::kOffEcc, b) ||
        !ReadControlWhole(*slot, W::kAngle, c) || !ReadControlReal(*slot, W::kBotElev, d))
      return false;
  }
  alongEcc = ControlReal(*slot, W::kAlongEcc);
  offEcc = ControlReal(*slot, W::kOffEcc);
  // The edit holds degrees and callers get radians: 90 becomes about 1.5708.
  angle = DegToRad(ControlReal(*slot, W::kAngle));
  botElev = ControlReal(*slot, W::kBotElev);
  // With neither radio checked the result is 1, the same as the record's initial value.
  isBGAbs = slot->GetCheckedRadioButton(W::kToColumnBottom, W::kToZero) == W::kToColumnBottom ? 0 : 1;
  const int pick = slot->GetCheckedRadioButton(W::kCursor, W::kUnderWalls);
  // GetCheckedRadioButton gives 0 when nothing is checked; that case becomes cursor mode instead
  // of 0 - 13033.
  pickMode = pick == 0 ? 0 : pick - W::kCursor;
  return true;
}

void CloseDJParaDlg(V_Dlg_SetAppPara_DJ*& slot) { ClosePlacementWindow(slot, true); }
