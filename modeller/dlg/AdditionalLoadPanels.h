#pragma once
// The additional-load panels: the point load and the line load that the load edit places on
// nodes and grid lines, the choice of which additional loads a deletion picks, and the
// additional dead and live line loads of tie beams.
#include "dlgbase/V_Dlg_Base.h"

/// Ten values kept for the program run: dead N, Mx, My, Vx, Vy, then live (kN, kN·m).
class V_Dlg_Point_Load : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3006;
  static constexpr int kControls[10] = {3114, 3115, 3003, 3004, 3005, 3117, 3119, 3006, 3007, 3008};
  explicit V_Dlg_Point_Load(CWnd* pParent = nullptr);
  BOOL OnInitDialog() override;
  /// The bound values take the texts of the edits (a text that is no number leaves its value).
  void UpdateValues();
  /// The bound values take the texts when every one is a number; otherwise false, the first
  /// field that is none named in a stop box, and no value changed.
  bool ReadValues();
  static double s_values[10];
};

/// Six values kept for the program run: dead Q, dead in-plane moment, live Q, live in-plane
/// moment, dead out-of-plane moment, live out-of-plane moment (kN/m, kN·m/m).
class V_Dlg_Line_Load : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3078;
  static constexpr int kControls[6] = {3114, 3124, 3117, 3004, 3125, 3005};
  explicit V_Dlg_Line_Load(CWnd* pParent = nullptr);
  BOOL OnInitDialog() override;
  void UpdateValues();
  /// As V_Dlg_Point_Load::ReadValues.
  bool ReadValues();
  static double s_values[6];
};

/// Which additional loads a deletion picks: point loads (nodes, columns), line loads (grid lines,
/// beams, walls); a box change applies the mask of locked kinds.
class V_Dlg_Load_Del : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3080;
  static constexpr int kPoint = 3125, kLine = 3005;
  explicit V_Dlg_Load_Del(CWnd* pParent = nullptr);
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  bool IsTicked(int box) const { return IsDlgButtonChecked(box) == BST_CHECKED; }
  int m_nMask = 0;
};

/// Additional dead (0 to 9999999) and live (0 to 999999) line loads of tie beams (kN/m);
/// section "ModifyLoad", key "VALUE", "%.1f,%.1f,%1d" (dead, live, tie-beam box).
class V_Dlg_ModifyLoad : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3298;
  static constexpr int kTieBeam = 3010, kDead = 3176, kLive = 3177;
  explicit V_Dlg_ModifyLoad(CWnd* pParent);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  double m_dDead = 0.0, m_dLive = 0.0;
  int m_nMask = 0xffbff;
};

/// The panel on the active view with the stored values and its mask (0xffbff with the tie-beam
/// box ticked, else 0xfffff); null when it cannot be created.
void OpenModifyLoadPanel(V_Dlg_ModifyLoad*& panel);
/// Dead and live loads and the mask; false without a panel or for a value out of its range (the
/// range message then).
bool GetModifyLoadValues(V_Dlg_ModifyLoad* panel, double& dead, double& live, int& mask);
/// Stores the last accepted values and the box, destroys the panel; the pointer becomes null.
void CloseModifyLoadPanel(V_Dlg_ModifyLoad*& panel);
