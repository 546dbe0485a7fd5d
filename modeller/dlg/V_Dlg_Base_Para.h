#pragma once
// The general page "总参数" of the parameter dialog (template 3083).
#include "data/CalParaRecords.h"
#include "dlg/LoadPageControls.h"
#include "dlgbase/V_Dlg_Base.h"

/// The general part of the general parameter record: importance coefficient, soil cover, tie-beam
/// moment share, water levels in placement, and how the superstructure is read (door openings,
/// storeys on the foundation, spatial storeys). A change of the reading rules makes the modeller
/// read the superstructure again after OK. Esc closes the dialog.
class V_Dlg_Base_Para : public V_ChildDlg_Base {
 public:
  static constexpr UINT kTemplate = 3083;
  enum : int {
    kSafety = 1314, kCover = 1299, kOutdoor = 1298, kSoilWeight = 1300, kMomentRatio = 1338, kWaterSlab = 3411,
    kWaterGuide = 3299, kDoorNo = 13038, kDoorYes = 13039, kModeOrdinary = 13031, kModeListed = 13032,
    kMaxStoreyLabel = 3167, kMaxStorey = 3095, kStoreysLabel = 3164, kStoreys = 3165, kStoreysNote = 3166,
    kRead3D = 3103, kNoProject = 3175, kWarning = 3233, kSeismicAdjust = 13034, kSeismicGrade = 3000,
  };
  explicit V_Dlg_Base_Para(CWnd* pParent = nullptr);

  void ShowRecord() override;
  /// Ranges checked; in storey mode 1 the storey list of edit 3165 read (at most nine, sorted).
  int ValidateAndCollect() override;
  /// Ids 1-8 and 10; id 9 (the storey text) only when the text reads as a storey list.
  void ExportPara(JCParaModel& model) override;
  /// Ids 1-8 and 10; id 9 taken when it reads as a storey list, else the list kept.
  void ImportPara(const JCParaModel& model) override;
  /// Storey mode: the max-storey or the storey-list controls enabled.
  void EnableStoreyMode();
  void OnWaterGuide();
  afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);

  JcParaRec m_rec;  ///< the copy of the record; its general part is this page's
  double m_dSafety = 1.0, m_dCover = 0, m_dOutdoor = -4.5, m_dSoilWeight = 20, m_dMomentRatio = 0;
  int m_nMaxStorey = 1, m_nStoreyMode = 0, m_nDoor = 0, m_nWaterSlab = 0, m_nRead3D = 0;
  int m_nSeismicAdjust = 2, m_nSeismicGrade = 3;
  CString m_strStoreys;
  V_StaticWarring m_warning;
  CMyToolTipCtrl m_toolTip;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  DECLARE_MESSAGE_MAP()
};

/// The general fields of from into to (not the bearing ones, not the four mesh values).
void CopyGeneralPart(const JcParaRec& from, JcParaRec& to);
/// The storey numbers "%ld" joined by "," (no blanks).
CString FormatStoreyList(const JcParaRec& rec);
/// A storey text read into count and numbers of rec (at most nine, ascending); on a text without
/// a number or a field below 1 nothing changes and message (when given) says why.
bool ParseStoreyList(const CString& text, JcParaRec& rec, CString* message);
/// Registers template 3083 (Chinese texts) unless it is there.
void RegisterGeneralPageTemplate();
