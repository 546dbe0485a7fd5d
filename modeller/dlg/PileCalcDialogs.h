#pragma once
// Windows of the pile calculations: the calculation type of the pile-number estimate and the
// variable-stiffness pile layout under a raft.
#include "dlg/V_Cls_CanvasStatic.h"
#include "dlg/V_Cls_Draw_Ent_Raft.h"
#include "ui/CDialog.h"

class V_qelAppRaft;

/// "桩数量图": compression ("抗压", 0) or uplift ("抗拔", 1) piles.
class CDlgCalPileNums : public CDialog {
 public:
  static constexpr UINT IDD = 3150;
  static constexpr int kPush = 13031;
  static constexpr int kPull = 13032;

  explicit CDlgCalPileNums(CWnd* pParent = nullptr);
  void DoDataExchange(CDataExchange* pDX) override;

  int m_nType = 0;
};

/// The variable-stiffness pile layout under a raft: the weakened zone (the raft less its thickened
/// zones) and the strengthened zones, each with its pile type, spacing range (mm or pile
/// diameters), row and square-pile angles and pile length.
class SetPile_CahngeK_Dlg : public CDialog {
 public:
  static constexpr UINT IDD = 3082;
  static constexpr int kSelectWeak = 3126, kSelectStrong = 3090, kCalc = 3046, kTable = 3136, kCanvas = 3137;
  static constexpr int kWeakMin = 3128, kWeakMax = 3129, kStrongMin = 3003, kStrongMax = 3004;
  static constexpr int kWeakMinUnit = 1140, kWeakMaxUnit = 1139, kStrongMinUnit = 1141, kStrongMaxUnit = 1142;
  static constexpr int kWeakAngle = 3130, kWeakSquare = 3131, kStrongAngle = 3133, kStrongSquare = 3079;
  static constexpr int kWeakLength = 3132, kStrongLength = 3134;
  static constexpr int kWeakType1 = 3127, kWeakType2 = 3097, kStrongType1 = 3098, kStrongType2 = 3099;

  explicit SetPile_CahngeK_Dlg(CWnd* pParent = nullptr);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  /// The settings of "AppPileChangeKDlgPara" (defaults when missing) and their storing.
  void LoadSettings();
  void SaveSettings() const;
  /// The four spacings in their units; with check, a value out of range (2-20 diameters,
  /// 750-10000 mm) is refused with the range message and 0.
  int ReadSpacingInputs(bool check);
  void OnBnClickedCalcLayout();
  void OnBnClickedSelectWeakType();
  void OnBnClickedSelectStrongType();
  void OnUnitChanged();
  /// A spacing edit left: the four spacings taken unchecked.
  void OnEnKillfocusSpacing();
  /// The canvas fitted to the raft's outline enlarged 1.2 times and widened to the canvas's
  /// aspect, flat (view 0), the raft drawn about the middle of that view.
  void InitPreview();
  /// The canvas's draw request: the raft and its thickened zones; 1.
  LRESULT OnDrawPreview(WPARAM wParam, LPARAM lParam);

  double m_dMinTimes[2] = {2, 2}, m_dMaxTimes[2] = {6, 6};  // [0] weakened, [1] strengthened
  int m_nMinMm[2] = {1500, 1500}, m_nMaxMm[2] = {3000, 3000};
  int m_nAngle[2] = {0, 0}, m_nSquareAngle[2] = {0, 0};
  double m_dLength[2] = {10.0, 10.0};
  int m_nMinUnit[2] = {0, 0}, m_nMaxUnit[2] = {0, 0};  // 0 mm, 1 pile diameters
  int m_nPileType[2] = {-1, -1};                       // index among the pile definitions
  int m_nStatus = 0;
  int m_nRaftNumber = 0;
  V_qelAppRaft* m_pRaft = nullptr;
  V_Cls_CanvasStatic m_canvas;  ///< control 3137
  V_Cls_Draw_Ent_Raft m_drawRaft;

 private:
  void ShowType(int zone);
  void ShowSpacings();
  int Diameter(int zone) const;
  DECLARE_MESSAGE_MAP()
};

/// "变刚度调平布置桩" for a main raft with thickened zones: the two zones' pile types, spacings,
/// angles and lengths (settings "AppPileChangeKDlgPara"), written to "TmpData" and laid out by
/// RunPileChangeKLayout ("计算桩布置"). True after OK, which writes the settings; the piles are
/// then the pile rows of "TmpData" (ClsCal_Pile_CZL.h).
bool ShowPileChangeKDialog(V_qelAppRaft* raft);
