#pragma once
// Model display, drawing-option and layer-option panels.
#include "shell/CDllDialog.h"
#include "shell/ResultPanelBase.h"
#include "shell/ResultPanels.h"

/// Label words of the draw state after "Default": rafts, pile caps, isolated footings, foundation
/// beams, tie beams, strip footings, piles, columns.
inline constexpr int kDefaultLabelWords[8] = {334, 314, 378, 62, 126, 110, 510, 30};

/// Result panel 1: the labels written beside each member kind of the model drawing, as a checked tree.
class CDlgBaseModelOption : public CResultPanelBase {
 public:
  static constexpr UINT kTemplate = 16047;
  static constexpr int kTreeId = 15291;
  CDlgBaseModelOption();
  BOOL OnInitDialog() override;
  /// Groups and items with their codes (group code, group code + k), columns first, all expanded.
  void BuildLabelTree();
  /// The draw state's words into the panel, then each item's box from its bit.
  void LoadLabelChecks();
  /// The checked items into the eight words of the draw state; the view redrawn.
  void OnApplyLabels();
  void ApplyDrawOptions() override { OnApplyLabels(); }
  /// The default words into the draw state and the tree; nothing redrawn.
  afx_msg void OnDefaultLabels();
  /// Every item of the tree to the "All/None" box; nothing stored.
  afx_msg void OnAllNone();

  CFolderTreeCtrl m_tree;
  /// Label words in the record's order (rafts ... columns).
  int m_nWords[8] = {};
  int m_nAllNone = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

/// Hides an option panel and closes the option bar (its "Close").
void CloseOptionPanel(CDialog* panel);

/// Option panel 1: which members and elements the draw state draws, beam style, text height, local axes.
class CDlgDrawOption : public CDllDialog, public COptionPanelExchange {
 public:
  static constexpr UINT kTemplate = 15000;
  static constexpr int kBoxes = 30;
  static const int kBoxIds[kBoxes];
  CDlgDrawOption();
  BOOL OnInitDialog() override;
  void ExchangeDrawOptions(int direction) override;
  void ExchangeLayerFlags(int /*direction*/) override {}
  afx_msg void OnApply();
  afx_msg void OnBeamWhole();
  afx_msg void OnBeamSegments();
  /// "Details": the local-axis options; OK checks "Local System" (stored by the next Apply).
  afx_msg void OnDetails();
  afx_msg void OnClose() { CloseOptionPanel(this); }

  int m_nBoxes[kBoxes] = {};
  int m_nBeamStyle = 1;
  double m_dTextHeight = 500.0;
  int m_nLocalAxes = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  CBrush m_brushBk;
  DECLARE_MESSAGE_MAP()
};

/// Option panel 3: which display layers of the result drawing are visible.
class CDlgLayerOption : public CDllDialog, public COptionPanelExchange {
 public:
  static constexpr UINT kTemplate = 16029;
  static constexpr int kBoxes = 33;
  static const int kBoxIds[kBoxes];
  CDlgLayerOption();
  BOOL OnInitDialog() override;
  void ExchangeDrawOptions(int /*direction*/) override {}
  void ExchangeLayerFlags(int direction) override;
  /// The flags stored and applied to the layers; the open result panel takes the five result flags.
  afx_msg void OnApply();
  afx_msg void OnClose() { CloseOptionPanel(this); }

  int m_nBoxes[kBoxes] = {};

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  CBrush m_brushBk;
  DECLARE_MESSAGE_MAP()
};
