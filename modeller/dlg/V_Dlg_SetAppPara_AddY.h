#pragma once
// The haunch window of foundation beams: vertical or horizontal haunch and six whole sizes (cm),
// kept in the settings section "V_Dlg_SetAppPara_AddY" (key "VALUE": direction and the sizes).
#include "dlgbase/V_Dlg_Base.h"

#include <array>

class V_Dlg_SetAppPara_AddY : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3155;
  static constexpr int kVertical = 13031, kHorizontal = 13032, kHiddenDefault = 3046;
  static constexpr std::array<int, 6> kSizes = {3001, 3061, 3062, 3077, 3078, 3007};
  static constexpr std::array<int, 6> kLabels = {3248, 3249, 3315, 3316, 3317, 3318};

  V_Dlg_SetAppPara_AddY();
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* pDX) override;

  /// 0 vertical, 1 horizontal.
  int m_nDirection = 0;
  std::array<int, 6> m_sizes{};

 private:
  /// The controls into the members; the vertical captions, the right-side sizes hidden, only when
  /// the direction then is vertical.
  void OnVertical();
  /// The six horizontal captions, all sizes shown.
  void OnHorizontal();
};

/// Creates the window on the active view with its stored values and shows it, into an empty slot.
void CreateAddYParaDlg(V_Dlg_SetAppPara_AddY*& slot);
/// The direction (0 when 13031 is selected, else 1) and the six sizes of the edits as they stand
/// (_wtoi, hidden ones included); false for an empty slot. With validate, false (the field named)
/// when a size is no whole number.
bool GetAddYParaValues(V_Dlg_SetAppPara_AddY* slot, int& direction, int dims[6], bool validate = false);
/// The controls into the members (outcome ignored), "VALUE" written, the window destroyed and the
/// slot cleared.
void CloseAddYParaDlg(V_Dlg_SetAppPara_AddY*& slot);
