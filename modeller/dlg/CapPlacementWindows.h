#pragma once
// Modeless windows of the pile-cap placements: the cap placement window, the automatic-cap
// window, the merged-cap window and the polygon-cap window. Each keeps its values in its section
// of the settings file
// where it has one; a read validates the controls first and answers false when that fails.
#include "classlib/CString.h"
#include "dlgbase/V_Dlg_Base.h"

/// Values of the cap placement window, kept by the plug-in while it is loaded.
struct CapPlacementValues {
  long ex = 0, ey = 0;         // mm
  long angleDeg = 0;           // degrees, 0 to 360
  double pileLength = 10.0;    // m, 1 to 100
  double bottomElevation = -1.5;  // m, -100 to 100
  int reference = 1;           // 0 "相对于柱底", 1 "相对于结构正负0"
  int pickStyle = 0;           // 0 "光标", 1 "轴线"
};
/// The values the next cap window opens with (the last window's at its closing).
CapPlacementValues& CapWindowValues();

/// "dravo_dais_app" (template 3085): edits 3090 and 3091 the eccentricities, 3092 the axis angle,
/// 1293 the caps' pile length, 3093 the base elevation; radios 13031/13032 reference, 13033/13034
/// pick mode. The operation creates, places and closes it itself.
class V_Dlg_SetAppPara_Dais : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3085;
  enum : int { kEx = 3090, kEy = 3091, kAngle = 3092, kPileLength = 1293, kBottom = 3093 };
  enum : int { kRefColumn = 13031, kRefZero = 13032, kPickCursor = 13033, kPickAxis = 13034 };
  V_Dlg_SetAppPara_Dais();
  /// Gives the host its primary pick state back.
  ~V_Dlg_SetAppPara_Dais() override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  /// The controls as they stand (a text that is no number gives 0); the angle in degrees.
  /// The values as the controls stand; with validate, false (the field named) when one holds no number.
  bool ReadControls(CapPlacementValues& values, bool validate = false);
  /// The data exchange in (range checks: angle 0 to 360, pile length 1 to 100 m, base −100 to
  /// 100 m; a failure shows its message) and the window destroyed.
  void CloseWindow();
};

/// The automatic placements' window (template 3106): base elevation 3093 (−100 to 100 m) and
/// reference radios 13031/13032, given by the caller; nothing stored.
class V_Dlg_SetAutoPara : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3106;
  enum : int { kBottom = 3093, kRefColumn = 13031, kRefZero = 13032 };
  V_Dlg_SetAutoPara(double bottomElevation, int reference);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  double m_bottom;
  int m_reference;
};
/// Creates and shows the window with the caller's base elevation and reference, into the slot.
void CreateAutoParaDlg(V_Dlg_SetAutoPara*& slot, double botElev, int isBGAbs);
/// The validated values; false (after the range message) when they do not validate or the slot is empty.
bool GetAutoParaValues(V_Dlg_SetAutoPara* slot, double& botElev, int& isBGAbs);
/// Destroys the window and clears the slot.
void CloseAutoParaDlg(V_Dlg_SetAutoPara*& slot);

/// "dravo_dais_unite" (template 3119): base elevation 3093, reference radios 13031/13032, centroid
/// rule 13033 "按多柱,墙的几何形心" / 13034 "按标准组合：恒+活合力作用点", arrangement 13035 "布置墙垛下多个
/// 承台(自动判断)" / 13036 "布置一个承台". Section "V_Dlg_SetPara_Dais_MultiColWall", key "VALUE",
/// "%f,%ld,%ld,%ld" (elevation and the three radio indices; default −1.5, 1, 0, 1).
class V_Dlg_SetPara_Dais_MultiColWall : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3119;
  enum : int { kBottom = 3093, kRefColumn = 13031, kRefZero = 13032, kCentreGeometric = 13033, kCentreForce = 13034 };
  enum : int { kSeveral = 13035, kOne = 13036 };
  V_Dlg_SetPara_Dais_MultiColWall();
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  double m_bottom = -1.5;
  /// Radio indices: reference, centroid rule, arrangement (0 several caps, 1 one cap).
  int m_reference = 0, m_centre = 0, m_arrangement = 0;
};
/// Creates the window on the active view with its stored values and shows it, into an empty slot.
void CreateMultiColWallParaDlg(V_Dlg_SetPara_Dais_MultiColWall*& slot);
/// The elevation edit read whole (the field named otherwise) and checked against −100 to 100 (the
/// range message and false otherwise); the
/// reference flag, the centroid rule and multipleCaps = 1 exactly when 13035 is selected.
bool GetMultiColWallParaValues(V_Dlg_SetPara_Dais_MultiColWall* slot, double& botElev, int& isBGAbs, int& centroid,
                               int& multipleCaps);
/// The controls into the members, "VALUE" written, the window destroyed and the slot cleared.
void CloseMultiColWallParaDlg(V_Dlg_SetPara_Dais_MultiColWall*& slot);

/// "dravo_dais_round" and "dravo_dais_random" (template 3092): cap height 3001 (10 to 10000 mm),
/// base elevation 3093 (−100 to 100 m), reference radios 13031/13032, hint 3175. Section
/// "Dlg_SetAppPara_RoundDais", keys "lDaisH", "m_dBotElevat", "m_isBGAbs" (defaults 500, 0, 1).
class V_Dlg_SetAppPara_RoundDais : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3092;
  enum : int { kHeight = 3001, kBottom = 3093, kRefColumn = 13031, kRefZero = 13032, kHint = 3175 };
  V_Dlg_SetAppPara_RoundDais();
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  long m_lHeight = 0;
  double m_bottom = 0;
  int m_reference = 0;
  CString m_hint;
};
/// Creates the window on the active view with the hint and the stored values, into an empty slot.
void CreateRoundDaisParaDlg(V_Dlg_SetAppPara_RoundDais*& slot, const wchar_t* hint);
/// The validated values (the range message and false when they fail, or for an empty slot).
bool GetRoundDaisParaValues(V_Dlg_SetAppPara_RoundDais* slot, double& botElev, int& isBGAbs, int& capHeight);
/// Writes the three keys from the members as they stand (the last successful read), destroys the
/// window and clears the slot.
void CloseRoundDaisParaDlg(V_Dlg_SetAppPara_RoundDais*& slot);

