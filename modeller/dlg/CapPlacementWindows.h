#pragma once
// Modeless windows of the pile-cap placements and of the automatic isolated footings at nodes: the
// cap placement window, the automatic-cap window, the merged-cap window, the polygon-cap window and
// the automatic-footing window. Each keeps its values in its section of the settings file
// where it has one; a read validates the controls first and answers false when that fails.
#include "classlib/CString.h"
#include "dlg/V_Dlg_Base.h"

/// Values of the cap placement window.
struct CapPlacementValues {
  double ex = 0.0, ey = 0.0;   // mm
  double angleDeg = 0.0;       // degrees
  double pileLength = 10.0;    // m
  double bottomElevation = -1.5;  // m
  int reference = 1;           // 0 "to col bottom", 1 "to 0.0"
  int pickStyle = 0;           // 0 "cursor", 1 "asix"
};

/// "dravo_dais_app": eccentricities, axis angle, pile length, bottom elevation, reference and pick
/// style (section "Dlg_SetAppPara_Dais", key "VALUE", "%.1f,%.1f,%.3f,%.3f,%.3f,%d,%d").
class V_Dlg_SetAppPara_Dais : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3085;
  enum : int { kEx = 3001, kEy, kAngle, kPileLength, kBottom, kRefColumn, kRefZero, kPickCursor, kPickAxis };
  V_Dlg_SetAppPara_Dais();
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  /// The controls' values, range-checked (bottom −100 to 100 m, pile length 1 to 200 m, angle
  /// −360° to 360°, eccentricities ±100 000 mm); false after the range message.
  bool ReadValues(CapPlacementValues& values);
  /// Stores the values when they are valid and destroys the window.
  void CloseWindow();
  CapPlacementValues m_values;
};

/// "dravo_dais_auto": bottom elevation (−100 to 100 m) and reference, given by the caller; nothing
/// stored.
class V_Dlg_SetAutoPara : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3106;
  enum : int { kBottom = 3001, kRefColumn, kRefZero };
  V_Dlg_SetAutoPara(double bottomElevation, int reference);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  /// 1 with the two values; 0 when they do not validate.
  int ReadValues(double& bottomElevation, int& reference);
  double m_bottom;
  int m_reference;
};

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

/// Base types of the automatic footings.
constexpr int kFootingBaseTypes = 4;
extern const wchar_t* const kFootingBaseTypeNames[kFootingBaseTypes];

/// "dravo_dj_auto": bottom elevation, reference, base type (section "Dlg_AutoAppDJ_One", keys
/// "dBotElevation", "nIsBGAbs", "nSetStyle"; defaults −1.5, 0, 0); the centre option is always 0.
class V_Dlg_AutoAppDJ_One : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3097;
  enum : int { kBottom = 3001, kRefColumn, kRefZero, kBaseType };
  V_Dlg_AutoAppDJ_One();
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  /// False when the values do not validate (bottom −100 to 100 m).
  bool ReadValues(int& centreOption, double& bottomElevation, int& reference, int& baseType);
  /// Stores the values when valid and destroys the window.
  void CloseWindow();
  double m_bottom = -1.5;
  int m_reference = 0, m_baseType = 0;
};
