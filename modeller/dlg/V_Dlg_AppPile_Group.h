#pragma once
// The pile-group dialog "群桩布置" (template 3050): spacing lists in X and Y, arrangement angle,
// alignment, base point, pile top elevation, length and square-pile angle, with a preview; kept in
// the settings file's section "AppGroupPile".
#include "classlib/CString.h"
#include "dlg/V_Cls_CanvasStatic.h"
#include "dlg/V_Cls_Draw_Ent_Dais.h"
#include "ui/CDialog.h"

#include <vector>

/// A spacing text as its list (mm): items to the next "," (else to the next "+"), "a*b" the larger
/// repeated the smaller number of times, an empty item ending the list; emptied above 1000 entries.
std::vector<int> ParseGroupSpacings(const CString& text);

class V_Dlg_AppPile_Group : public CDialog {
 public:
  static constexpr UINT IDD = 3050;
  enum : int {
    kAligned = 13031, kStaggered = 13032, kX = 3061, kY = 3062, kAngle = 3001, kCanvas = 1009, kBasePoint = 3000,
    kTop = 3002, kSquareAngle = 3004, kLength = 3003, kPileType = 3046, kPileText = 3096, kPickAngle = 3209,
    kEnter = 3089
  };
  V_Dlg_AppPile_Group();
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnCancel() override;
  /// The stored values into the members.
  void Load();
  /// The eight keys, the texts as typed.
  void Store() const;
  /// Parses an empty list, fits the canvas to the group and redraws it.
  void FitPreview();

  afx_msg void OnKillFocusX();
  afx_msg void OnKillFocusY();
  afx_msg void OnRedrawChange();
  afx_msg void OnEnter();
  afx_msg void OnPileType();
  afx_msg void OnPickAngle();
  afx_msg LRESULT OnCanvasDraw(WPARAM wParam, LPARAM lParam);
  /// The lines of the spacing grid (the preview without a current pile definition); their number.
  int DrawSpacingGrid();

  V_Cls_Draw_Ent_PileGroup m_preview;
  int m_nAppStyle = 0;          // 0 aligned, 1 staggered
  CString m_strX = L"3000*3", m_strY = L"2000*2";
  int m_nAlg = 0;               // degrees, 0 to 360
  int m_nResult = 0;            // 0 cancelled, 1 confirmed, 2 pick the grid angle
  V_Cls_CanvasStatic m_canvas;
  std::vector<int> m_xList, m_yList;
  int m_nCurSel = 0;            // 0 "图形中心", 1 "左上角", 2 "右上角", 3 "左下角", 4 "右下角"
  double m_dBG = -10.0;         // m, -100 to 100
  int m_nAng_Rect = 0;          // degrees, 0 to 360
  double m_dPileL = 10.0;       // m, 1 to 200

 protected:
  DECLARE_MESSAGE_MAP()
};

/// Runs the dialog: 0 cancelled (nothing written), 1 "确定", 2 "拾取网格角度"; on 1 and 2 the
/// outputs (angles in radians, elevation and length in m, the lists as last parsed). useAngle 1
/// opens with the given angle in whole degrees (truncated).
int RunPileGroupDialog(double& angle, int& basePoint, int& alignment, double& topElevation, double& length,
                       double& squareAngle, std::vector<int>& xList, std::vector<int>& yList, int useAngle);
