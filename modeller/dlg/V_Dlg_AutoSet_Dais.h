#pragma once
// The page "承台自动布置参数" of the parameter dialog (template 3013): the parameters of the automatic
// placement and sizing of pile caps (section "DAISAutoPara") and of the cap calculation
// ("DAISCALPara"). Pile spacing and edge distance are given in mm or, stored negative, in pile
// diameters; the last value of each unit is kept in the settings file.
#include "data/CalParaRecords.h"
#include "dlg/LoadPageControls.h"
#include "dlgbase/V_Dlg_Base.h"
#include "ui/HelpInfo.h"

class JCParaModel;

class V_Dlg_AutoSet_Dais : public V_ChildDlg_Base {
 public:
  static constexpr UINT kTemplate = 3013;
  enum : int {
    kMinHeight = 3062,
    kSpacing = 1370,
    kSpacingUnit = 1140,
    kEdge = 1371,
    kEdgeUnit = 1139,
    kModule = 1292,
    kStepped = 1503,
    kTapered = 1504,
    kPrecast = 1492,
    kCastInPlace = 1493,
    kSteps = 1316,
    kStepHeight = 1317,
    kLineLoads = 3411,
    kRelColumn = 13031,
    kRelZero = 13032,
    kElevation = 1243,
    kPileLength = 1293,
    kCornerSlope = 3103,
    kEnlarge = 3057,
    kTensionRatio = 3007,
    kMergeSteps = 1032,
    kCapEffect = 1031,
    kHinged = 13037,
    kFixed = 13038,
    kPileType = 3046,
    kPileLabel = 3096,
  };
  static constexpr wchar_t kSection[] = L"V_Dlg_AutoSet_Dais";
  /// The four remembered unit values read from the settings file.
  explicit V_Dlg_AutoSet_Dais(CWnd* pParent = nullptr);
  ~V_Dlg_AutoSet_Dais() override;
  /// The four remembered unit values written back (once the command has kept the page's answers).
  void WriteSettings() const;

  /// The records into the controls: spacing and edge distance in the unit of their sign.
  void ShowRecord() override;
  /// Range checks (pile spacing 2-200 diameters or 150-10000 mm, edge distance 1-10 diameters or
  /// 150-10000 mm), then the controls into the records; false with the field focused and the
  /// records unchanged.
  int ValidateAndCollect() override;
  /// ValidateAndCollect (its result not looked at), then ids 201-215.
  void ExportPara(JCParaModel& model) override;
  /// Ids 201-215 from the records as they are.
  void ExportStoredPara(JCParaModel& model) override;
  /// Ids 202, 204, 206-215 into the records, shown.
  void ImportPara(const JCParaModel& model) override;
  /// The edit of list 1140 (1139) shows the value last used in the newly chosen unit.
  void OnUnitChanged(int listId);
  /// The label 3096: the current pile definition, or "您还没有设置桩类型!".
  void ShowPileType();
  afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);

  DaisAutoParaRec m_rec;
  DaisCalParaRec m_cal;
  // The spacing and edge distance last used in each unit.
  int m_nJJDistmm = 1500, m_nBJDistmm = 750;
  double m_dJJMultipleDia = 6.0, m_dBJMultipleDia = 2.0;
  CMyToolTipCtrl m_toolTip;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  DECLARE_MESSAGE_MAP()

 private:
  /// The edit's text as the remembered value of its list's current unit.
  void RememberTyped(int editId, int listId);
  // Control values.
  int m_nMinHeight = 500, m_nModule = 100, m_nShape = 0, m_nMeans = 1, m_nSteps = 1, m_nStepHeight = 300;
  int m_bLineLoads = 0, m_nBGAbs = 1, m_bCornerSlope = 1, m_bMergeSteps = 1, m_bCapEffect = 1, m_nHinge = 0;
  double m_dElevation = -1.5, m_dPileLength = 10.0, m_dEnlarge = 1.0;
  int m_nSpacingUnit = 0, m_nEdgeUnit = 0;  // 0 mm, 1 pile diameters
};

/// Registers template 3013 (Chinese texts) unless it is there.
void RegisterCapAutoPageTemplate();
