#pragma once
// Bearing-capacity panels of the soil and pile capacity checks, one class per code edition.
#include "shell/ResultPanelBase.h"

/// Contour choices of the Chinese-code panel, read by the bearing-capacity presets.
extern int g_nCapCloud;
extern int g_nCapIsoline;
extern int g_nCapIsolineValue;
/// Contour flag sets of the Eurocode 2 and ACI panels (isolines, filled contours, contours needed).
extern int g_nCapIsolineEU;
extern int g_nCapCloudEU;
extern int g_nCapContourEU;
extern int g_nCapIsolineUS;
extern int g_nCapCloudUS;
extern int g_nCapContourUS;

/// One check per radio, each drawn by its command; shared fields and data exchange of the editions.
class CDlgDijiCapBase : public CResultPanelBase {
 public:
  struct Check {
    int id;
    const wchar_t* en;
    const wchar_t* zh;
    const wchar_t* command;
  };
  CDlgDijiCapBase(UINT nIDTemplate, const Check* checks, int count);
  BOOL OnInitDialog() override;
  CString DrawCommand() const override;
  /// Enables the draw options for the checked radio (and sets the edition's captions).
  virtual void UpdateCapEnabling();
  afx_msg void OnCheckRadio();

  const Check* m_pChecks;
  int m_nChecks;
  int m_nCheck = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

/// Chinese codes (template 16018): ten checks with the Guangdong pile checks.
class CDlgDijiCap : public CDlgDijiCapBase {
 public:
  static constexpr UINT kTemplate = 16018;
  static constexpr int kChecks = 10;
  static const Check kCheckTable[kChecks];
  CDlgDijiCap();
  /// Soil checks enable the draw options, pile checks 3-7 disable them, 8 and 9 leave them; the caption
  /// of the vertical pile check shows r0 when the pile importance factor is not 1.
  void UpdateCapEnabling() override;
  /// Radio 8 (vertical load with wind): runs its command with the options stored before.
  afx_msg void OnCheckRadioWind();

 protected:
  DECLARE_MESSAGE_MAP()
};

/// Eurocode 2 (template 16059) and ACI 318M-14 (template 16058): seven checks.
class CDlgDijiCapEU : public CDlgDijiCapBase {
 public:
  static constexpr UINT kTemplate = 16059;
  static constexpr int kChecks = 7;
  static const Check kCheckTable[kChecks];
  CDlgDijiCapEU();
  explicit CDlgDijiCapEU(UINT nIDTemplate);
};

class CDlgDijiCapUS : public CDlgDijiCapEU {
 public:
  static constexpr UINT kTemplate = 16058;
  CDlgDijiCapUS();
};

/// The panel class of the host's building-code setting: 2 ACI, 1 Eurocode 2, else the Chinese codes.
CDlgDijiCapBase* NewBearingPanel();

/// "DrawPileCapGD2": refused without a wind load case.
void Cmd_DrawPileCapGD2();
