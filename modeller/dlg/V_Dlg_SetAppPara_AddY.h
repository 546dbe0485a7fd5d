#pragma once
// The haunch panel of foundation beams: vertical or horizontal and six whole sizes, kept in the
// settings section "V_Dlg_SetAppPara_AddY" (key "VALUE": kind and the six sizes).
#include "dlg/V_Dlg_Base.h"

#include <array>

class V_Dlg_SetAppPara_AddY : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3155;
  static constexpr int kVertical = 13031, kHorizontal = 13032;
  static constexpr std::array<int, 6> kSizes = {3001, 3061, 3062, 3077, 3078, 3007};

  explicit V_Dlg_SetAppPara_AddY(CWnd* pParent);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  /// Kind (0 vertical, 1 horizontal) and the six sizes; false when a size is no whole number.
  bool GetValues(int& kind, std::array<int, 6>& sizes);
  /// Stores the values ("%d,%d,%d,%d,%d,%d,%d") when they are whole numbers.
  void StoreValues();

 private:
  /// Captions of the sizes for the kind; the vertical kind hides the last three.
  void ShowKind(int kind);
};

/// The panel on the active view, shown; null when it cannot be created.
V_Dlg_SetAppPara_AddY* OpenAddYPanel();
/// 0 without a panel or when a size is no whole number.
int GetAddYValues(V_Dlg_SetAppPara_AddY* panel, int& kind, std::array<int, 6>& sizes);
/// Stores the values, destroys the panel; the pointer becomes null.
void CloseAddYPanel(V_Dlg_SetAppPara_AddY*& panel);
