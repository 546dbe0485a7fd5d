#pragma once
// Modeless windows of the line-member placements: foundation beams (3098, section
// "Dlg_SetAppPara_FBEAM"), strip footings (3055, values kept in the plug-in while it is loaded)
// and tie beams (3095, section "Dlg_SetAppPara_LL"). Creation reads the stored values, closing
// stores them when they validate; a validated read fails after the range message.
#include "dlgbase/V_Dlg_Base.h"
#include "ops/clsAppLine.h"
#include "ops/clsAppZD.h"

/// Control ids shared by the placement windows.
enum : int {
  kLineEcEdit = 3091, kLineBottomEdit = 3093, kLineDeadEdit = 3176, kLineLiveEdit = 3177, kLineEcLabel = 3180,
  kLineRefColumn = 13031, kLineRefZero = 13032, kLinePickCursor = 13033, kLinePickAxis = 13034,
  kLineRangeAny = 13035, kLineRangeWalls = 13036
};

/// Values of a line-member window; mode 0 foundation beam, 1 strip footing, 2 tie beam.
class V_Dlg_SetAppPara_LineBase : public V_Dlg_Base {
 public:
  V_Dlg_SetAppPara_LineBase(UINT id, int kind);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  /// The control texts as they stand (no range check; a text that is no number gives 0). With
  /// whole, false (the field named) when a field holds no number.
  bool ReadControls(LineMemberValues& values, bool whole = false);
  /// The data exchange with its ranges: false after the range message.
  bool ReadValidated(LineMemberValues& values);
  /// A pick-style radio clears the selection and brings the host's pick state in line (the axis
  /// style sets pick state 1).
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LineMemberValues m_values;

 protected:
  int m_kind;
};

class V_Dlg_SetAppPara_FBeam : public V_Dlg_SetAppPara_LineBase {
 public:
  static constexpr UINT IDD = 3098;
  V_Dlg_SetAppPara_FBeam();
  BOOL OnInitDialog() override;
  /// The range radios enable (any line) or disable (under walls) the eccentricity.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

class V_Dlg_SetAppPara_Line : public V_Dlg_SetAppPara_LineBase {
 public:
  static constexpr UINT IDD = 3055;
  V_Dlg_SetAppPara_Line();
};

class V_Dlg_SetAppPara_LL : public V_Dlg_SetAppPara_LineBase {
 public:
  static constexpr UINT IDD = 3095;
  V_Dlg_SetAppPara_LL();
};

/// Create (beside the definition panel), read, and close (store, destroy, clear the slot).
void CreateFBeamParaDlg(V_Dlg_SetAppPara_FBeam*& slot);
bool GetFBeamParaValues(V_Dlg_SetAppPara_FBeam* slot, LineMemberValues& values, int validate);
void CloseFBeamParaDlg(V_Dlg_SetAppPara_FBeam*& slot);
void CreateLineParaDlg(V_Dlg_SetAppPara_Line*& slot);
bool GetLineParaValues(V_Dlg_SetAppPara_Line* slot, LineMemberValues& values, bool whole = false);
void CloseLineParaDlg(V_Dlg_SetAppPara_Line*& slot);
void CreateLLParaDlg(V_Dlg_SetAppPara_LL*& slot);
/// validate 0: the controls as they stand (with whole, false when a field holds no number);
/// otherwise the data exchange with its ranges.
bool GetLLParaValues(V_Dlg_SetAppPara_LL* slot, LineMemberValues& values, int validate, bool whole = false);
void CloseLLParaDlg(V_Dlg_SetAppPara_LL*& slot);
/// The strip-footing values the plug-in keeps while loaded (ec 0, bottom −1.5, reference 1,
/// pick style 0 at load).
LineMemberValues& StripPlacementMemory();

