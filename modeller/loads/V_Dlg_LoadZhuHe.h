#pragma once
// The load-combination parameter dialog "请输入荷载组合参数" of "dravo_setloadzhuhe": the partial and
// combination factors, the load source and its load kinds, the live-load reduction by storeys;
// and its second dialog "自定义荷载", which custom load cases and retaining-wall pressures join
// the dead and live loads.
#include "loads/LoadCombGenerators.h"
#include "ui/CDialog.h"
#include "ui/CGridCtrl.h"

class V_Dlg_LoadZhuHe : public CDialog {
 public:
  static constexpr UINT IDD = 3032;
  static constexpr int kGB50068 = 3501, kStorey = 1031, kRF = 3107, kTopRF = 3287, kCustomBox = 3242, kCustom = 3241;
  static constexpr int kPlan = 13031, kOwn = 13032, kTarvo = 13033, kMoment = 3000, kLiveFactor = 1292;
  /// The five kind boxes: dead and live, wind, earthquake, civil defence, crane.
  static constexpr int kKindBoxes[5] = {3103, 3104, 3106, 3107, 1032};
  /// The six storey factor edits (1, 2-3, 4-5, 6-8, 9-20, more than 20 storeys).
  static constexpr int kStoreyEdits[6] = {3192, 3193, 3194, 3195, 3005, 3006};
  /// The thirteen factor edits in the order of the factors dBlp0 to dBlp12.
  static constexpr int kFactorEdits[13] = {1262, 1263, 1290, 1287, 1289, 1329, 1328, 1288, 1279, 1321, 1330, 1291, 3502};

  V_Dlg_LoadZhuHe();
  BOOL OnInitDialog() override;
  /// The six storey factors read and checked (0.01 to 1) while 1031 is ticked; 1 when accepted.
  int ReadStoreyFactors();
  void ShowStoreyFactors();

  // Custom loads (second dialog).
  CString m_strLiveFlags, m_strDeadFlags, m_strDeadNames, m_strLiveNames;
  int m_nSoilAsDead = 0, m_nWaterAsLive = 0, m_nCustomDead = 0, m_nCustomLive = 0, m_nSoilHave = 0, m_nWaterHave = 0;
  int m_nGB50068 = 0;
  /// dBlp0 to dBlp12 (the fourteenth, GB50068, is m_nGB50068).
  double m_dFactors[13] = {1.35, 1.2, 1.4, 0.7, 0.5, 0.6, 0.2, 0.5, 1.3, 0.5, 0.7, 0.0, 1.2};
  double m_dLiveFactor = 1.0;
  /// Availability: own analysis [0] plan values, [1..6] dead and live, wind, earthquake, civil
  /// defence, crane, custom; TARVO [1..5].
  int m_nOwnAvailable[7] = {};
  int m_nTarvoAvailable[7] = {};
  int m_nResult = -1;
  int m_nOwnKinds[5] = {}, m_nOwnCustom = 0, m_nTarvoKinds[5] = {};
  int m_nStorey = 0;
  int m_nMoment = 0;
  int m_nSource = 0;
  double m_dStorey[6] = {0.9, 0.85, 0.7, 0.65, 0.6, 0.55};
  int m_nTopRF = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  afx_msg void OnPlan();
  afx_msg void OnOwn();
  afx_msg void OnTarvo();
  afx_msg void OnStorey();
  afx_msg void OnRF();
  afx_msg void OnGB50068();
  afx_msg void OnCustom();
  DECLARE_MESSAGE_MAP()

 private:
  void EnableStoreyTable();
  void EnableSource(int source);
};

class V_Dlg_LoadZhuHe_Custom : public CDialog {
 public:
  static constexpr UINT IDD = 3123;
  static constexpr int kDeadGrid = 3097, kLiveGrid = 3098, kSoil = 3411, kWater = 3011;

  V_Dlg_LoadZhuHe_Custom();
  BOOL OnInitDialog() override;

  CGridCtrl m_deadGrid, m_liveGrid;
  CString m_strDeadNames, m_strLiveNames, m_strLiveFlags, m_strDeadFlags;
  int m_nSoilAsDead = 0, m_nWaterAsLive = 0, m_nDeadRows = 0, m_nLiveRows = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
};

/// Fills one grid of the custom-load dialog: a row per name that has a flag, a check cell
/// ticked for a flag not 0; the number of rows.
int FillCustomGrid(CGridCtrl& grid, const CString& flags, const CString& names, bool live);
/// "1" for a ticked row, else "0", joined by ",".
void CollectCustomFlags(CGridCtrl& grid, CString& flags);

/// The dialog run for the settings command (the LoadZhuHeDialogFn seam): IDOK or IDCANCEL.
int RunLoadZhuHeDialog(LoadZhuHeDialogValues& values);
