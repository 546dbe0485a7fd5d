#pragma once
// The page "独基自动布置参数" of the parameter dialog (template 3010): the parameters of the automatic
// placement and sizing of isolated footings (section "DJAutoPara").
#include "data/CalParaRecords.h"
#include "dlg/LoadPageControls.h"
#include "dlgbase/V_Dlg_Base.h"
#include "ui/HelpInfo.h"

class JCParaModel;

class V_Dlg_AutoSet_DJ : public V_ChildDlg_Base {
 public:
  static constexpr UINT kTemplate = 3010;
  enum : int {
    kType = 3049,
    kMinHeight = 3050,
    kSlope = 3051,
    kRatio = 3052,
    kLineLoads = 3056,
    kMinSteel = 3053,
    kTension = 3055,
    kRelColumn = 13031,
    kRelZero = 13032,
    kElevation = 3054,
    kCentre = 13033,
    kCentroid = 13034,
    kSteps = 3298,
    kShear = 3276,
    kSquareCut = 3411,
    kEnlarge = 3057,
  };
  explicit V_Dlg_AutoSet_DJ(CWnd* pParent = nullptr);

  /// The record into the controls: the slope shown as at least 3, the step count by "hminJS".
  void ShowRecord() override;
  /// Range checks, then the controls into the record; false with the field focused and the
  /// record unchanged.
  int ValidateAndCollect() override;
  /// ValidateAndCollect (its result not looked at), then ids 151-159.
  void ExportPara(JCParaModel& model) override;
  /// Ids 151-159 from the record as it is.
  void ExportStoredPara(JCParaModel& model) override;
  /// Ids 151-159 into the record (152 only for a step index 0-3), shown.
  void ImportPara(const JCParaModel& model) override;
  afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);

  /// Index 0-3 of the step-count list ("1", "2", "3", "自动计算") of a stored "hminJS".
  static int StepIndex(int hminJS);
  /// "hminJS" of a list index: 300, 600, 1000, 10000.
  static int StepCode(int index);

  DJAutoParaRec m_rec;
  CMyToolTipCtrl m_toolTip;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  DECLARE_MESSAGE_MAP()

 private:
  int m_nType = 0, m_nMinHeight = 600, m_bLineLoads = 0, m_nBGAbs = 0, m_nSetType = 1, m_nStep = 3, m_bSquareCut = 1;
  double m_dSlope = 3.0, m_dRatio = 1.0, m_dMinSteel = 0.15, m_dTension = 0.0, m_dElevation = -1.5, m_dShear = 0.7;
  double m_dEnlarge = 1.0;
};

/// Registers template 3010 (Chinese texts) unless it is there.
void RegisterFootingAutoPageTemplate();
