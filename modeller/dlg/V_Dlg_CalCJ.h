#pragma once
// The page "沉降计算参数" of the parameter dialog (template 3016): influence range and empirical
// coefficient of the layer-wise summation and equivalent-action methods and of the Mindlin method
// (JGJ 94-2008 5.5.14), the cap method, rebound and recompression of the excavation base
// (GB 50007-2011 5.3.10, 5.3.11), the pile-end resistance ratio α and the side-resistance share β
// of the Mindlin stress formulas (JGJ 94-2008 Appendix F), and the iterated settlement.
#include "data/CalParaRecords.h"
#include "dlg/LoadPageControls.h"
#include "dlgbase/V_Dlg_Base.h"
#include "ui/HelpInfo.h"

class JCParaModel;

class V_Dlg_CalCJ : public V_ChildDlg_Base {
 public:
  static constexpr UINT kTemplate = 3016;
  enum : int {
    kIteration = 3104, kZone = 3065, kCoef = 3003, kZoneMdl = 3290, kCoefMdl = 3291, kCapMethod = 13039,
    kRebound = 1017, kRecompression = 3078, kReboundCoef = 3061, kRatio0 = 3062, kModulusRatio = 1662,
    kReload0 = 3077, kAutoAlpha = 1056, kAlpha = 1057, kBeta = 3179, kPileMethod = 13031, kFootingMethod = 13037,
  };
  explicit V_Dlg_CalCJ(CWnd* pParent = nullptr);

  /// The record into the controls, shown; α enabled unless it is computed.
  void ShowRecord() override;
  /// Range checks of the enabled rebound and α fields, the exchange, the controls into the record
  /// (a method choice only where it was changed); 0 with the offending field focused and the record
  /// unchanged.
  int ValidateAndCollect() override;
  /// ValidateAndCollect (its result not looked at), then ids 251-265 from the record.
  void ExportPara(JCParaModel& model) override;
  /// Ids 251-265 into the record, shown.
  void ImportPara(const JCParaModel& model) override;
  /// The five rebound fields and their labels enabled while 1017 is ticked.
  void EnableRebound();
  /// α and its label disabled while 1056 (computed α) is ticked.
  void EnableAlpha();
  /// F1: the page's topic in the help file beside the plug-in, through HTML Help.
  afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);

  /// The dialog's settlement record (the page's own one until the dialog points it elsewhere).
  SettleParaRec* m_pRecord = &m_ownRecord;
  CMyToolTipCtrl m_toolTip;
  // Control values: radio positions, check boxes, edits.
  int m_nPileMethodPos = 0, m_nFootingMethodPos = 0, m_nCapMethod = 0;
  // The hidden method positions as shown: a method nobody changed keeps its stored code.
  int m_nPileMethodShown = 0, m_nFootingMethodShown = 0;
  int m_bRebound = 0, m_bAutoAlpha = 1, m_bIteration = 0;
  double m_dZone = 20.0, m_dCoef = 1.0, m_dZoneMdl = 0.6, m_dCoefMdl = 1.0, m_dModulusRatio = 2.0;
  double m_dAlpha = 0.05, m_dBeta = 1.0, m_dRatio0 = 0.42, m_dReload0 = 0.25, m_dReboundCoef = 1.0, m_dRecompression = 1.0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  SettleParaRec m_ownRecord;
  DECLARE_MESSAGE_MAP()
};

/// Registers template 3016 (Chinese texts) unless it is there.
void RegisterSettlementPageTemplate();
