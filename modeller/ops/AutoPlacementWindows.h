#pragma once
// Modeless windows of the automatic footing and pier placements and the storey-height window of
// the node and grid-line input. The placement windows keep their values in the settings file.
#include "classlib/CString.h"
#include "dlgbase/V_Dlg_Base.h"
#include "ops/clsAppZD.h"

#include <vector>

/// Footing types offered by the automatic footing windows.
constexpr int kAutoFootingTypeCount = 4;
extern const wchar_t* const kAutoFootingTypeNames[kAutoFootingTypeCount];

/// Values of the automatic footing windows.
struct AutoFootingValues {
  int setStyle = 0;            // 0 centroid of the base, 1 resultant of dead + live (standard)
  double bottomElevation = -1.5;  // m, -100 to 100
  int isBGAbs = 1;             // 0 to the column bottom, 1 to the structure's ±0
  int djStyle = 0;             // index of kAutoFootingTypeNames
};

/// Footings under several columns or walls (template 3089, section "Dlg_AutoAppDJ", keys
/// "nSetStyle%u", "dBotElevation%u", "nIsBGAbs%u", "nDjStyle%u" per operation mode).
class V_Dlg_AutoAppDJ : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3089;
  enum : int {
    kBottom = 3093, kType = 3049, kRefColumn = 13031, kRefZero = 13032, kCentroid = 13033, kResultant = 13034
  };
  explicit V_Dlg_AutoAppDJ(UINT id = IDD);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  AutoFootingValues m_values;
};

/// One footing per picked column or node (template 3097, section "Dlg_AutoAppDJ_One", keys
/// "dBotElevat", "nIsBGAbs", "nDjStyle", "nSetStyle"); its placement-point radios are hidden.
class V_Dlg_AutoAppDJ_One : public V_Dlg_AutoAppDJ {
 public:
  static constexpr UINT IDD = 3097;
  V_Dlg_AutoAppDJ_One();
  BOOL OnInitDialog() override;
};

/// Automatic column piers (template 3300, section "Dlg_AutoAppZD_One", key "nZdStyle" written
/// "%d,%.2f,%.3f,%.3f,%.3f"). No range checks; every change of a control updates the values.
class V_Dlg_AutoAppZD_One : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3300;
  enum : int { kType = 3347, kRs = 3355, kLength, kWidth, kHeight };
  V_Dlg_AutoAppZD_One();
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  /// Keeps the controls' values as they change (a text that is no number keeps the last).
  afx_msg void OnChange();
  /// The controls into m_values when every field holds a number; otherwise false, the field named
  /// in a stop box, and m_values as it was.
  bool ReadControls();
  PierAutoValues m_values;

 protected:
  DECLARE_MESSAGE_MAP()
};
/// The stored text split at commas: missing positions keep their defaults, further ones are ignored.
PierAutoValues ParsePierAutoValues(const wchar_t* text);

/// The storey heights of the node and grid-line input: list 3000 of the model's node elevations
/// (template 3149). The index chosen last is kept while the plug-in is loaded.
class V_Dlg_App_NodeGrid : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3149;
  enum : int { kList = 3000 };
  V_Dlg_App_NodeGrid();
  BOOL OnInitDialog() override;
  std::vector<double> m_elevations;  // mm, ascending
};

/// The footing window of the mode (1, 3 or 4) with that mode's stored values.
void ShowAutoAppDJ(V_Dlg_AutoAppDJ*& slot, int mode);
/// False without a window or when the elevation fails its range check (after the message).
bool GetAutoAppDJValues(V_Dlg_AutoAppDJ* slot, int& setStyle, double& bottomElevation, int& isBGAbs, int& djStyle);
/// The values held by the window (as last read, or as loaded) stored under the mode's keys; the
/// window destroyed and the slot cleared.
void CloseAutoAppDJ(V_Dlg_AutoAppDJ*& slot, int mode);
void ShowAutoAppDJOne(V_Dlg_AutoAppDJ_One*& slot);
/// As GetAutoAppDJValues; the placement point is always 0.
bool GetAutoAppDJOneValues(V_Dlg_AutoAppDJ_One* slot, int& setStyle, double& bottomElevation, int& isBGAbs,
                           int& djStyle);
/// The four keys written when the controls read; the window destroyed and the slot cleared.
void CloseAutoAppDJOne(V_Dlg_AutoAppDJ_One*& slot);
void ShowAutoAppZDOne(V_Dlg_AutoAppZD_One*& slot);
/// "nZdStyle" written when the controls read; the window destroyed and the slot cleared.
void CloseAutoAppZDOne(V_Dlg_AutoAppZD_One*& slot);

/// The storey-height window of the command (one per command name).
void ShowStoreyHeightWindow(const wchar_t* command);
/// False without a selection; else the chosen elevation in mm.
bool GetStoreyHeight(const wchar_t* command, double& heightMm);
/// Remembers the chosen index and destroys the window.
void CloseStoreyHeightWindow(const wchar_t* command);
/// The index the next storey-height window selects (-1 none).
int& StoreyHeightIndex();
