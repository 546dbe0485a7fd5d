#pragma once
// Docked panels of the centroid checks and of the displacement and settlement shapes.
#include "shell/ResultPanelBase.h"

/// Centroid checks of rafts, piled rafts, pile caps, picked piles and picked loads for a chosen result.
class CDlgCenterCheck : public CResultPanelBase {
 public:
  static constexpr UINT kTemplate = 16033;
  static constexpr int kChecks = 5;
  CDlgCenterCheck();
  BOOL OnInitDialog() override;
  /// Opening by the panel host: first time on the raft check of the current result, then drawn.
  void OpenForCheck();
  /// As the result list, the buoyancy term cut out of the combination rows.
  void FillCenterList();
  /// The selected row made the current result and the check radio's command run.
  void DrawCenterCheck();
  CString DrawCommand() const override;
  void OnOK() override;
  afx_msg void OnCenterKind();
  afx_msg void OnCenterDraw();
  afx_msg void OnCenterListClick(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnRaftReport();
  afx_msg void OnPileRaftReport();
  afx_msg void OnDaisReport();

  int m_nMode = -1;
  int m_nPrevMode = -1;
  int m_nCheck = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

/// Deformed shape as a filled-contour picture: displacement (mode 0) or settlement (mode 1).
class CDlgDisShape : public CResultPanelBase {
 public:
  static constexpr UINT kTemplate = 16037;
  CDlgDisShape();
  BOOL OnInitDialog() override;
  /// Opening by the panel host for mode 0 (displacement) or 1 (settlement).
  void OpenShape(int mode);
  void DrawShape();
  /// Apply: a redraw when decimals, magnification or base drawing changed, else a layer switch.
  void ApplyDrawOptions() override;
  void ApplyShapeLayers();
  afx_msg void OnShapeListClick(NMHDR* pNMHDR, LRESULT* pResult);

  int m_nMode = -1;
  int m_nPrevMode = -1;
  double m_dScale = 300.0;
  int m_nBaseDrawing = 0;
  /// Full drawings asked of the drawer.
  int m_nShapeDrawings = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

/// A combination's formula text without its buoyancy term ("-" coefficient followed by "浮(低)" or
/// "浮(高)"); unchanged when "浮" is absent or stands before position 6.
CString TrimBuoyancyTerm(const CString& text);

/// Centroid check reports of the raft and the piled raft, written into the result folder and opened
/// in Notepad (the pile caps' report: DriverEntries.h).
void ShowRaftCenterCheckReport();
void ShowPileRaftCenterCheckReport();

/// Command "BaseCenterCheck": a quasi-permanent combination made current, then the check panel.
void Cmd_BaseCenterCheck();
