#pragma once
// Modeless windows of the beam-type isolated footings under one beam (mode 5) and under two
// beams (mode 6). Each keeps its values in its section of the settings file; a read runs the
// checked exchange and answers 0 (after the range message) when it fails.
#include "dlgbase/V_Dlg_Base.h"

/// Values of the beam-type footing windows.
struct BeamFootingValues {
  int centre = 0;                // 0 geometric centroid of the columns, 1 dead + live resultant
  int isBGAbs = 1;               // 0 to the column bottom, 1 to the structure's ±0
  double bottomElevation = -1.5; // m, -100 to 100
  int thickness = 400;           // mm, 300 to 10000
  int beamH[2] = {800, 800}, beamW[2] = {600, 600};  // mm, first and second beam, 300 to 10000
};

/// The one-beam window (template 3104, section "Dlg_AppDJ_OneBeam"; beams 1) and the two-beam
/// window (3105, "Dlg_AppDJ_DouBeam"; beams 2).
class V_Dlg_AppDJ_BeamBase : public V_Dlg_Base {
 public:
  enum : int {
    kCentroid = 13033, kResultant = 13034, kRefColumn = 13031, kRefZero = 13032, kBottom = 3093, kThickness = 3001,
    kBeamH1 = 3061, kBeamW1 = 3062, kBeamH2 = 3077, kBeamW2 = 3078
  };
  V_Dlg_AppDJ_BeamBase(UINT id, int beams);
  void DoDataExchange(CDataExchange* pDX) override;
  /// The stored values into the members.
  void Load();
  /// The members into the settings file as they stand.
  void Store() const;
  const wchar_t* Section() const;
  BeamFootingValues m_values;
  int m_beams;
};

class V_Dlg_AppDJ_OneBeam : public V_Dlg_AppDJ_BeamBase {
 public:
  static constexpr UINT IDD = 3104;
  V_Dlg_AppDJ_OneBeam() : V_Dlg_AppDJ_BeamBase(IDD, 1) {}
};

class V_Dlg_AppDJ_DouBeam : public V_Dlg_AppDJ_BeamBase {
 public:
  static constexpr UINT IDD = 3105;
  V_Dlg_AppDJ_DouBeam() : V_Dlg_AppDJ_BeamBase(IDD, 2) {}
};

/// Opens the window into the slot with the stored values (a window still in it is closed first).
void OpenOneBeamFootingWindow(V_Dlg_AppDJ_OneBeam*& slot);
/// 0 without a window or when the checked exchange fails; else 1 with the values.
int GetOneBeamFootingValues(V_Dlg_AppDJ_OneBeam* slot, int& centre, double& bottomElevation, int& isBGAbs,
                            int& thickness, int& beamH, int& beamW);
/// The members stored as they stand, the window destroyed, the slot cleared.
void CloseOneBeamFootingWindow(V_Dlg_AppDJ_OneBeam*& slot);
void OpenTwoBeamFootingWindow(V_Dlg_AppDJ_DouBeam*& slot);
int GetTwoBeamFootingValues(V_Dlg_AppDJ_DouBeam* slot, int& centre, double& bottomElevation, int& isBGAbs,
                            int& thickness, int& beamH1, int& beamW1, int& beamH2, int& beamW2);
void CloseTwoBeamFootingWindow(V_Dlg_AppDJ_DouBeam*& slot);
