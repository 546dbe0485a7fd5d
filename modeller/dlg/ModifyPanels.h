#pragma once
// The modeless panels of the attribute edits: member-kind boxes that keep a mask of the kinds
// locked for picking, and the value to give. Each keeps its values in its settings section.
#include "dlg/V_Dlg_Base.h"

#include <vector>

/// Base of the panels: each kind box clears its bits from the mask while ticked (all kinds of
/// the panel locked, plus the base mask, while none is); a box change applies the mask at once.
class V_Dlg_ModifyKinds : public V_Dlg_Base {
 public:
  struct KindBox {
    int id;
    int bits;
  };
  V_Dlg_ModifyKinds(UINT nIDTemplate, CWnd* pParent, int baseMask, std::vector<KindBox> boxes);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  bool IsTicked(int box) const { return IsDlgButtonChecked(box) == BST_CHECKED; }
  /// The mask from the boxes as they stand.
  int ComputeMask() const;
  /// Saves the values (the subclass's settings) and destroys the window.
  void SaveAndDestroy();

  int m_nMask = 0xfffff;

 protected:
  virtual void ReadSettings() = 0;
  virtual void WriteSettings() = 0;
  /// The whole number of an edit; false with the range message when it is none or out of range.
  bool ReadWhole(int id, long lo, long hi, long& value);

 private:
  int m_baseMask;
  std::vector<KindBox> m_boxes;
};

/// Eccentricity of tie beams and foundation beams (mm). Section "ModifyEccentric".
class V_Dlg_ModifyEccentric : public V_Dlg_ModifyKinds {
 public:
  static constexpr UINT IDD = 3299;
  static constexpr int kValue = 3001, kTieBeam = 3010, kBeam = 3005;
  explicit V_Dlg_ModifyEccentric(CWnd* pParent);
  /// Eccentricity and mask; false when the value is no whole number.
  bool GetValues(long& ecc, int& mask);

 protected:
  void ReadSettings() override;
  void WriteSettings() override;
};

/// Hinged ends of tie beams. Section "ModifyHinge"; the beam box is disabled.
class V_Dlg_ModifyHinge : public V_Dlg_ModifyKinds {
 public:
  static constexpr UINT IDD = 3301;
  static constexpr int kStart = 3359, kEnd = 3360, kTieBeam = 3010, kBeam = 3005;
  explicit V_Dlg_ModifyHinge(CWnd* pParent);
  bool GetValues(bool& start, bool& end, int& mask);

 protected:
  void ReadSettings() override;
  void WriteSettings() override;
};

/// First-step height of isolated footings, pile caps and column piers (mm, 1 to 10000).
/// Section "ModifyStep1H"; the pier box is hidden (answered or stored ticked, piers take part).
class V_Dlg_ModifyStep1H : public V_Dlg_ModifyKinds {
 public:
  static constexpr UINT IDD = 3115;
  static constexpr int kValue = 3001, kCap = 3007, kFooting = 3106, kPier = 3009;
  explicit V_Dlg_ModifyStep1H(CWnd* pParent);
  bool GetValues(long& height, int& mask);

 protected:
  void ReadSettings() override;
  void WriteSettings() override;
};

/// Bottom (or top) elevation of footings, beams, rafts, caps, piles, tie beams and strip
/// footings (m, -100 to 100). Section "SetBotElevate".
class V_Dlg_SetBotElevate : public V_Dlg_ModifyKinds {
 public:
  static constexpr UINT IDD = 3081;
  static constexpr int kValue = 3001, kBottom = 13031, kTop = 13032;
  static constexpr int kFooting = 3106, kBeam = 3005, kRaft = 3006, kCap = 3007, kPile = 3008, kTieBeam = 3010,
                       kStrip = 3011;
  explicit V_Dlg_SetBotElevate(CWnd* pParent);
  /// The seven ticks (footing, beam, raft, cap, pile, tie beam, strip footing), the elevation and
  /// the top flag; an elevation outside -100 to 100 shows "请输入-100~100之间的数！" and gives
  /// false.
  bool GetValues(bool ticks[7], double& elevation, int& topFlag);

 protected:
  void ReadSettings() override;
  /// An elevation outside -100 to 100 is stored as 0.
  void WriteSettings() override;
};

/// Each creates its panel modeless on the active view (it reads its settings and then takes the
/// next dialog answer), applies nothing and shows it; null when it cannot be created.
V_Dlg_ModifyEccentric* OpenEccentricPanel();
V_Dlg_ModifyHinge* OpenHingePanel();
V_Dlg_ModifyStep1H* OpenStep1HPanel();
V_Dlg_SetBotElevate* OpenBotElevPanel();
/// Saves and destroys the panel; the pointer becomes null.
template <class Panel>
void CloseModifyPanel(Panel*& panel) {
  if (panel == nullptr) return;
  panel->SaveAndDestroy();
  delete panel;
  panel = nullptr;
}
