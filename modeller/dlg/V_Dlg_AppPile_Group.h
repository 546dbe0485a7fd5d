#pragma once
// The pile-group window: spacings along the group's two axes, angles, top elevation, length,
// pattern and base point, kept in the settings file's section "AppGroupPile".
#include "classlib/CString.h"
#include "ui/CDialog.h"

#include <vector>

/// Reads a spacing text item by item, items separated by "," or "+": a whole number is one
/// spacing (mm); two joined by "*" give the larger as spacing, repeated the smaller number of
/// times. An empty item ends the reading; more than 1000 spacings leave the list empty. False
/// (the list empty) for an item that is not a positive whole number or such a pair.
bool ParsePileSpacings(const CString& text, std::vector<int>& spacings);

/// What the window gives on OK or "Pick mesh angle".
struct PileGroupParams {
  double groupAngle = 0;    // rad, direction of the group's X axis
  double pileRotation = 0;  // rad
  int basePoint = 0;        // 0 centre, 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right
  int staggered = 0;        // 0 aligned, 1 staggered
  double topElevation = 0;  // m
  double length = 0;        // m
  std::vector<int> xSpacings, ySpacings;  // mm
};

/// Modal. Controls: 3001 X spacings "m_strX", 3002 Y spacings "m_strY", 3003 group angle
/// "m_nAlg" (whole degrees, 0 to 360), 3004 top elevation "m_dBG" (m, -100 to 100), radios 3005
/// aligned and 3006 staggered "m_nAppStyle", 3007 base point "m_nCurSel" (图形中心, 左上角, 右上角,
/// 左下角, 右下角), 3008 pile rotation "m_nAng_Rect" (whole degrees, 0 to 360), 3009 length
/// "m_dPileL" (m, 1 to 200), button 3010 "Pick mesh angle".
class V_Dlg_AppPile_Group : public CDialog {
 public:
  static constexpr UINT IDD = 3403;
  static constexpr int kX = 3001, kY = 3002, kGroupAngle = 3003, kTopElevation = 3004, kAligned = 3005,
                       kStaggered = 3006, kBasePoint = 3007, kPileRotation = 3008, kLength = 3009,
                       kPickAngle = 3010;

  /// With bPresetAngle the group angle starts as inputAngle (rad) in whole degrees, truncated.
  V_Dlg_AppPile_Group(CWnd* pParent, bool bPresetAngle, double inputAngle);
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnPickAngle();
  /// 0 cancelled, 1 accepted, 2 "Pick mesh angle"; the values in params for 1 and 2.
  int Run(PileGroupParams& params);

 private:
  /// Takes and checks the controls (range or spacing message on the first bad one); stores the
  /// eight keys when all pass.
  bool TakeValues();
  CString m_x, m_y, m_groupAngle, m_topElevation, m_pileRotation, m_length;
  int m_staggered = 0, m_basePoint = 0;
  PileGroupParams m_params;
  DECLARE_MESSAGE_MAP()
};

/// Runs the window; 0 cancelled, 1 OK, 2 "Pick mesh angle" (params filled for 1 and 2).
int ShowPileGroupDialog(PileGroupParams& params, bool bPresetAngle, double inputAngle);
