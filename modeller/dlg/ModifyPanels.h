#pragma once
// The modeless windows of the attribute edits: member-kind boxes that keep a mask of the kinds
// locked for picking, and the value to give. Each keeps its values in its settings section.
#include "dlgbase/V_Dlg_Base.h"

#include <vector>

/// Base of the windows with a member-kind pick filter: a ticked kind box clears its bits from the
/// lock mask, an unticked one sets them; every change re-applies the mask (lock-these form).
/// Buttons 3155 "全选"/"全不选" and 3156 "反选" act on all the kind boxes where present.
class V_Dlg_ModifyKinds : public V_Dlg_Base {
 public:
  struct KindBox {
    int id;
    int bits;
  };
  static constexpr int kSelectAll = 3155, kInvert = 3156;

  V_Dlg_ModifyKinds(UINT nIDTemplate, CWnd* pParent, int baseMask, std::vector<KindBox> boxes);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  bool IsTicked(int box) const { return IsDlgButtonChecked(box) == BST_CHECKED; }
  void Tick(int box, bool ticked) { CheckDlgButton(box, ticked ? BST_CHECKED : BST_UNCHECKED); }
  /// The mask from the boxes as they stand: the base mask plus the bits of every unticked kind.
  int ComputeMask() const;
  /// The mask recomputed and applied with RestorePickableLayers and SetPickableLayers.
  void ApplyMask();

  int m_nMask = 0xfffff;

 protected:
  /// Reads the settings into the controls (before the dialog answer of the running command).
  virtual void ReadSettings() = 0;

 private:
  void OnSelectAll();
  void OnInvert();
  int m_baseMask;
  std::vector<KindBox> m_boxes;
};

/// Eccentricity of tie beams and foundation beams (mm). Section "ModifyEccentric".
class V_Dlg_ModifyEccentric : public V_Dlg_ModifyKinds {
 public:
  static constexpr UINT IDD = 3299;
  static constexpr int kValue = 3336, kValueLabel = 3216, kTieBeam = 3010, kBeam = 3005;
  V_Dlg_ModifyEccentric();
  void DoDataExchange(CDataExchange* pDX) override;
  long m_lEcc = 0;

 protected:
  void ReadSettings() override;
};

/// Hinged ends of tie beams. Section "ModifyHinge"; the beam box is created disabled.
class V_Dlg_ModifyHinge : public V_Dlg_ModifyKinds {
 public:
  static constexpr UINT IDD = 3301;
  static constexpr int kStart = 3359, kEnd = 3360, kTieBeam = 3010, kBeam = 3005;
  V_Dlg_ModifyHinge();
  void DoDataExchange(CDataExchange* pDX) override;
  int m_nStart = 0, m_nEnd = 0;

 protected:
  void ReadSettings() override;
};

/// First-step height of isolated footings, pile caps and column piers (mm, 1 to 10000).
/// Section "ModifyStep1H"; the pier box is hidden (stored ticked, piers take part).
class V_Dlg_ModifyStep1H : public V_Dlg_ModifyKinds {
 public:
  static constexpr UINT IDD = 3115;
  static constexpr int kValue = 3228, kWarning = 3229, kCap = 3007, kFooting = 3106, kPier = 3009;
  V_Dlg_ModifyStep1H();
  void DoDataExchange(CDataExchange* pDX) override;
  int m_nHeight = 100;

 protected:
  void ReadSettings() override;
};

/// Bottom (or top) elevation of footings, beams, rafts, caps, piles, tie beams and strip
/// footings (m, -100 to 100, relative to ±0.0). Section "SetBotElevate".
class V_Dlg_SetBotElevate : public V_Dlg_ModifyKinds {
 public:
  static constexpr UINT IDD = 3081;
  static constexpr int kValue = 3001, kBottom = 13031, kTop = 13032;
  static constexpr int kFooting = 3106, kBeam = 3005, kRaft = 3006, kCap = 3007, kPile = 3008, kTieBeam = 3010,
                       kStrip = 3011, kRing = 3012, kPier = 3009;
  static const int kBoxes[7];
  V_Dlg_SetBotElevate();
  void DoDataExchange(CDataExchange* pDX) override;
  /// 0 bottom, 1 top.
  int m_nMode = 0;
  /// The last elevation that passed its range (the stored one at first; 0 when that was none).
  double m_dLastValid = 0.0;

 protected:
  void ReadSettings() override;
};

/// Eccentricity window: created on the active view with its stored values into an empty slot; its
/// mask is applied by the operation.
void CreateModifyEccentricDlg(V_Dlg_ModifyEccentric*& slot);
/// The eccentricity of edit 3336 and the mask; false for an empty slot or a failed transfer.
bool GetModifyEccentricValues(V_Dlg_ModifyEccentric* slot, long& eccentricity, int& mask);
/// Writes "VALUE" ("%1d,%1d,%1d"), destroys the window and clears the slot.
void CloseModifyEccentricDlg(V_Dlg_ModifyEccentric*& slot);

void CreateModifyHingeDlg(V_Dlg_ModifyHinge*& slot);
bool GetModifyHingeValues(V_Dlg_ModifyHinge* slot, int& startHinged, int& endHinged, int& mask);
void CloseModifyHingeDlg(V_Dlg_ModifyHinge*& slot);

void CreateModifyStep1HDlg(V_Dlg_ModifyStep1H*& slot);
/// The height of edit 3228 after a validated transfer (1 to 10000, the range message otherwise).
bool GetModifyStep1HValues(V_Dlg_ModifyStep1H* slot, int& height, int& mask);
void CloseModifyStep1HDlg(V_Dlg_ModifyStep1H*& slot);

/// Bottom-elevation window: created with its stored values, its mask applied.
void CreateBotElevateDlg(V_Dlg_SetBotElevate*& slot);
/// The seven ticks (footing, beam, raft, cap, pile, tie beam, strip footing), the elevation and the
/// top mode; an elevation outside -100 to 100 shows "请输入-100~100之间的数！" and gives false.
bool GetBotElevateValues(V_Dlg_SetBotElevate* slot, int& footing, int& foundationBeam, int& raft, int& cap, int& pile,
                         int& tieBeam, int& stripFooting, double& elevation, int& topMode);
/// Writes the seven ticks, "BotElevate" ("%.2f"; an elevation out of range keeps the last valid
/// one) and "ElevateFlag", destroys the window and clears the slot.
void CloseBotElevateDlg(V_Dlg_SetBotElevate*& slot);
