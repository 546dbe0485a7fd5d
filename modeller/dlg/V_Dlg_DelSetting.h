#pragma once
// The kind filter of the delete command: which member kinds a confirmed selection deletes, and
// the lock mask of the kinds that cannot be picked meanwhile. Settings in section "deldlgpara".
#include "dlgbase/V_Dlg_Base.h"

class V_Dlg_DelSetting : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3063;
  // Kind boxes in the order of their settings keys, then "含桩" and the load-centre box.
  static constexpr int kDJ = 3106, kFBeam = 3005, kRaft = 3006, kDais = 3007, kPile = 3008, kZD = 3009,
                       kLL = 3010, kTJ = 3011, kQL = 3012, kDaisPile = 3138, kGravity = 3314;
  static constexpr int kSelectAll = 3046, kInvert = 3047, kTextMarks = 3240;
  static constexpr int kBoxCount = 11;
  static const int kBoxes[kBoxCount];
  static const wchar_t* const kKeys[kBoxCount];
  /// Nodes, grid lines, walls and fill walls: never deleted, always locked.
  static constexpr int kAlwaysLocked = 771;

  explicit V_Dlg_DelSetting(CWnd* pParent);
  BOOL OnInitDialog() override;

  /// Ticks the boxes from the settings (each "1" when its key is missing).
  void ReadSettings();
  /// Writes every box state ("%d") to its key.
  void WriteSettings();
  bool IsTicked(int box) { return IsDlgButtonChecked(box) == BST_CHECKED; }
  /// The lock mask from the boxes as the command starts: 771 plus the bit of each unticked kind
  /// (the raft box locks kind 64 only here).
  int ComputeStartMask();

  int m_nMask = kAlwaysLocked;

 private:
  /// A kind box changed: its bits leave (ticked) or join (unticked) the mask, which is applied.
  void OnKindBox(UINT id);
  void OnGravityBox();
  void OnSelectAll();
  void OnInvert();
  void OnTextMarks();
  void ApplyMask();
  static int BitsOf(int box);
  DECLARE_MESSAGE_MAP()
};

/// Captions button 3046 "全不选" and returns 0 when the load-centre box and all nine member boxes
/// (the hidden "圈梁" included) are ticked; otherwise captions it "全选" and returns 1.
int UpdateSelectAllButton(V_Dlg_DelSetting* window);
