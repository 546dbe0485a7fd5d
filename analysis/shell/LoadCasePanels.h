#pragma once
// Load-case panel of the load drawings and reaction panel of the soil and pile reaction drawings.
#include "shell/ResultPanelBase.h"

class CBasePrinter;

/// Loads from the superstructure (mode 0) or additional loads (mode 1): the case or combination drawn,
/// the target combinations and the load display switches.
class CDlgLoadCase : public CResultPanelBase {
 public:
  static constexpr UINT kTemplate = 16003;
  CDlgLoadCase();
  BOOL OnInitDialog() override;
  void SetMode(int mode);
  /// The kind radios, checks and display radios enabled for the mode and kind.
  void UpdateEnabling();
  /// The list for the kind radio: cases or combinations, or the six target rows.
  void FillLoadCaseList();
  /// The panel's switches into the drawer, then the selected row drawn.
  void DrawSelection();
  /// Apply and the display radios: redraw when a switch changed.
  void ApplyDrawOptions() override;
  afx_msg void OnKindRadio();
  afx_msg void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnDisplayRadio() { ApplyDrawOptions(); }
  afx_msg void OnCount();

  int m_nMode = 0;
  int m_nPrevMode = -1;
  int m_nLiveReduction = 1;
  int m_nQuakeFactor = 1;
  int m_nLineLoadTotal = 1;  ///< 0 average force (kN/m), 1 total value (kN)
  int m_nLoadByNode = 0;     ///< 0 per column or wall limb, 1 per node and line segment
  int m_nHeightDiffMoment = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

/// Soil reactions (mode 0), pile reactions (1) and horizontal pile forces (2).
class CDlgFanli : public CResultPanelBase {
 public:
  static constexpr UINT kTemplate = 16030;
  CDlgFanli();
  BOOL OnInitDialog() override;
  void SetMode(int mode);
  void FillReactionList();
  void DrawReaction();
  void TestDrawOptionChanges() override;
  void StoreDrawOptions() override;
  void ApplyDrawOptions() override;
  afx_msg void OnKindRadio();
  afx_msg void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnReactionContourCheck();
  afx_msg void OnCloseReaction();

  int m_nMode = -1;
  int m_nPrevMode = -1;
  int m_nWithFsbLoad = 0;
  int m_nDeadBeforeClosure = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

/// Opening steps of the reaction drawings: decimals 0, beam segments, both reaction switches off, a
/// standard combination, the preset, every layer with the given exceptions, the redraw and panel kind.
void OpenReactionView(void (CBasePrinter::*preset)(), int panel);

void Cmd_DrawUpsideLoad();
void Cmd_DrawAdditionLoad();
void Cmd_DrawPileH();
