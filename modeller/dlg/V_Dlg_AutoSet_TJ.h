#pragma once
// The page "条基自动布置参数" of the parameter dialog (template 3008): the parameters of the automatic
// placement and sizing of strip footings (section "TJAutoPara").
#include "data/CalParaRecords.h"
#include "dlg/LoadPageControls.h"
#include "dlgbase/V_Dlg_Base.h"
#include "ui/HelpInfo.h"

class JCParaModel;

class V_Dlg_AutoSet_TJ : public V_ChildDlg_Base {
 public:
  static constexpr UINT kTemplate = 3008;
  enum : int {
    kType = 3000,
    kStepWidth = 3002,
    kStepHeight = 1317,
    kTopWidth = 3057,
    kBrick = 3058,
    kBrickJoint = 3151,
    kRatio = 3059,
    kMinSteel = 3053,
    kRelColumn = 13031,
    kRelZero = 13032,
    kElevation = 1243,
    kColumnLoads = 3411,
  };
  explicit V_Dlg_AutoSet_TJ(CWnd* pParent = nullptr);

  /// The record into the controls, millimetres as whole numbers.
  void ShowRecord() override;
  /// Range checks, then the controls into the record ("Romin_TJ" kept); false with the field
  /// focused and the record unchanged.
  int ValidateAndCollect() override;
  /// ValidateAndCollect (its result not looked at), then ids 101-108.
  void ExportPara(JCParaModel& model) override;
  /// Ids 101-108 from the record as it is.
  void ExportStoredPara(JCParaModel& model) override;
  /// Ids 101-108 into the record, shown.
  void ImportPara(const JCParaModel& model) override;
  afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);

  TJAutoParaRec m_rec;
  CMyToolTipCtrl m_toolTip;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  DECLARE_MESSAGE_MAP()

 private:
  int m_nType = 2, m_nStepWidth = 150, m_nStepHeight = 300, m_nTopWidth = 600, m_nBrick = 60, m_nBrickJoint = 65;
  int m_nBGAbs = 1, m_bColumnLoads = 1;
  double m_dRatio = 1.5, m_dElevation = -1.5;
};

/// Registers template 3008 (Chinese texts) unless it is there.
void RegisterStripAutoPageTemplate();
