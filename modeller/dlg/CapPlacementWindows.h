#pragma once
// Modeless windows of the pile-cap placements: the cap placement window, the automatic-cap
// window, the merged-cap window and the polygon-cap window. Each keeps its values in its section
// of the settings file
// where it has one; a read validates the controls first and answers false when that fails.
#include "classlib/CString.h"
#include "dlg/V_Dlg_Base.h"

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
  void ReadControls(CapPlacementValues& values);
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

/// "dravo_dais_unite": bottom elevation, reference, centre option and several caps (section
/// "V_Dlg_SetPara_Dais_MultiColWall", key "VALUE", "%f,%ld,%ld,%ld", default −1.5, 1, 0, 1).
class V_Dlg_SetPara_Dais_MultiColWall : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3119;
  enum : int { kBottom = 3001, kRefColumn, kRefZero, kCentreGeometric, kCentreForce, kSeveral };
  V_Dlg_SetPara_Dais_MultiColWall();
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  /// True with the four values; a bottom elevation outside −100 to 100 m is reported and gives
  /// false with reference, centre option and several caps 0.
  bool ReadValues(double& bottomElevation, int& reference, int& centreOption, int& severalCaps);
  /// Stores the values and destroys the window.
  void CloseWindow();
  double m_bottom = -1.5;
  int m_reference = 1, m_centre = 0, m_several = 1;
};

/// "dravo_dais_random": bottom elevation, reference and cap height (section
/// "Dlg_SetAppPara_RoundDais", key "VALUE", "%f,%d,%d", default −1.5, 1, 500).
class V_Dlg_SetAppPara_RoundDais : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3092;
  enum : int { kBottom = 3001, kRefColumn, kRefZero, kHeight };
  V_Dlg_SetAppPara_RoundDais();
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  double m_bottom = -1.5;
  int m_reference = 1, m_height = 500;
  CString m_title;
};
/// Creates and shows the window with the title; null when it cannot be created.
V_Dlg_SetAppPara_RoundDais* CreateRoundDaisParaDlg(const wchar_t* title);
/// The three values (bottom −100 to 100 m, height 100 to 10 000 mm); false when they do not validate.
bool GetRoundDaisParaValues(V_Dlg_SetAppPara_RoundDais* window, double& bottomElevation, int& reference, int& height);
/// Stores the values when they are valid and destroys the window.
void CloseRoundDaisParaDlg(V_Dlg_SetAppPara_RoundDais*& window);

