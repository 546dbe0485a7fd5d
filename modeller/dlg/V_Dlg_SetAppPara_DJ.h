#pragma once
// The placement window of isolated footings ("dravo_dj_app"): its values live in the plug-in
// while it is loaded and serve the next window of the same kind.
#include "dlgbase/V_Dlg_Base.h"

/// The footing window's values kept by the plug-in (0, 0, 0, −1.5, 1, 0 at load).
struct FootingWindowMemory {
  long alongEcc = 0, offEcc = 0;  // mm
  long angle = 0;                 // degrees
  double botElev = -1.5;          // m
  int isBGAbs = 1;                // 0 to the column bottom, 1 to structure 0.0
  int pickMode = 0;               // 0 cursor, 1 axis, 2 under walls (hidden)
};
FootingWindowMemory& FootingWindowValues();

/// Modeless window (template 3039). Edits 3090 eccentricity along the axis, 3091 across it (mm),
/// 3092 angle (degrees), 3093 base elevation (m); radios 13031/13032 reference, 13033 "光标",
/// 13034 "轴线", 13035 (hidden) pick mode. No range checks.
class V_Dlg_SetAppPara_DJ : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3039;
  enum : int { kAlongEcc = 3090, kOffEcc = 3091, kAngle = 3092, kBotElev = 3093 };
  enum : int { kToColumnBottom = 13031, kToZero = 13032, kCursor = 13033, kAxis = 13034, kUnderWalls = 13035 };

  V_Dlg_SetAppPara_DJ();
  /// Gives the host its primary pick state back.
  ~V_Dlg_SetAppPara_DJ() override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  /// The pick buttons clear the selection and bring the host's pick state and pickable kinds in line.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

/// Creates the window on the active view beside the section list, shown, in the slot.
void CreateDJParaDlg(V_Dlg_SetAppPara_DJ*& slot);
/// The controls as they stand (a text that is no number gives 0): eccentricities (mm), angle in
/// radians, base elevation (m), reference flag and pick mode; false for an empty slot.
bool GetDJParaValues(V_Dlg_SetAppPara_DJ* slot, double& alongEcc, double& offEcc, double& angle, double& botElev,
                     int& isBGAbs, int& pickMode,
                     bool validate = false);
/// Keeps the controls' values in the plug-in, destroys the window and clears the slot.
void CloseDJParaDlg(V_Dlg_SetAppPara_DJ*& slot);

/// The pick-mode state of a placement window: clears the selection, restores the primary pick
/// state; the axis mode (1) sets pick state 1 and only grid lines pickable, the cursor mode only
/// cursorKinds, mode 2 locks every member kind; then regenerates.
void ApplyPlacementPickMode(int pickMode, int cursorKinds);
