#pragma once
// Modeless windows of the isolated footings sized over picked or fenced columns: the two-column
// and fence window (modes 1, 3, 4), the one-beam and the two-beam footing windows (modes 5, 6).
// Each keeps its values in its section of the settings file; a read validates the texts first
// and answers false (after the range message) when that fails.
#include "classlib/CString.h"
#include "dlg/V_Dlg_Base.h"

/// Values common to the three windows.
struct FootingColumnValues {
  int centreOption = 0;          // 0 geometric centroid, 1 the 1.0 dead + 1.0 live force centre
  double bottomElevation = -1.5; // m, -100 to 100
  int reference = 0;             // 0 to the column bottom, 1 to structure 0.0
  int baseType = 0;              // index of "锥形现浇", "锥形预制", "阶形现浇", "阶形预制"
  int thickness = 400;           // mm, beam-type footings
  int beamH[2] = {800, 800}, beamB[2] = {600, 600};  // mm, first and second beam
};

/// The common controls: radios 3001/3002 centre option, 3003 bottom elevation, radios 3004/3005
/// reference; then per window the base type combo 3006 (two-column), or 3007 thickness, 3008
/// and 3009 the first beam's height and width, 3010 and 3011 the second's (mm, 100 to 10000).
class V_Dlg_FootingColumns : public V_Dlg_Base {
 public:
  static constexpr int kCentroid = 3001, kForceCentre = 3002, kBottom = 3003, kRefColumn = 3004, kRefZero = 3005;
  static constexpr int kBaseType = 3006, kThickness = 3007, kBeamH1 = 3008, kBeamB1 = 3009, kBeamH2 = 3010,
                       kBeamB2 = 3011;
  BOOL OnInitDialog() override;
  /// The controls' values; false after the range message when one does not validate.
  bool ReadValues(FootingColumnValues& values);
  /// Stores the values when they are valid and destroys the window.
  void CloseWindow();

 protected:
  /// beams: 0 (base type), 1 or 2 beams.
  V_Dlg_FootingColumns(UINT id, int beams);
  void Load(const wchar_t* section, const CString& suffix, const FootingColumnValues& defaults);
  int m_beams;
  CString m_section, m_suffix;
  FootingColumnValues m_values;
  CString m_texts[6];  // bottom, thickness, h1, b1, h2, b2 as typed
};

/// Two columns (mode 4) and the fences (modes 1, 3): section "Dlg_AutoAppDJ", keys per mode
/// "nSetStyle%u", "dBotElevation%u", "nIsBGAbs%u", "nBaseType%u".
class V_Dlg_AutoAppDJ : public V_Dlg_FootingColumns {
 public:
  static constexpr UINT IDD = 3089;
  explicit V_Dlg_AutoAppDJ(int mode);
};

/// Beam-type footing with one beam: section "Dlg_AppDJ_OneBeam", keys "m_nRadio", "m_dBotElevat",
/// "m_nIsBGAbs", "m_nThick", "m_nBeamH", "m_nBeamB" (defaults 0, -1.5, 0, 400, 800, 600).
class V_Dlg_AppDJ_OneBeam : public V_Dlg_FootingColumns {
 public:
  static constexpr UINT IDD = 3104;
  V_Dlg_AppDJ_OneBeam();
};

/// Beam-type footing with two beams: section "Dlg_AppDJ_DouBeam", keys as the one-beam window
/// and "m_nBeamH2", "m_nBeamB2" (defaults 800, 600).
class V_Dlg_AppDJ_DouBeam : public V_Dlg_FootingColumns {
 public:
  static constexpr UINT IDD = 3105;
  V_Dlg_AppDJ_DouBeam();
};

/// Creates and shows a window made by new; null (the window deleted) when it cannot be created.
template <class W>
W* OpenFootingColumnWindow(W* wnd) {
  if (!wnd->Create(W::IDD, wnd->m_pParentWnd)) {
    delete wnd;
    return nullptr;
  }
  wnd->ShowWindow(SW_SHOW);
  return wnd;
}
/// Stores, destroys and deletes the window; the pointer becomes null.
template <class W>
void CloseFootingColumnWindow(W*& wnd) {
  if (wnd == nullptr) return;
  wnd->CloseWindow();
  delete wnd;
  wnd = nullptr;
}
