#pragma once
// The mesh display panel of the finite-element mesh views and the local-axis display options.
#include "shell/ResultPanelBase.h"

/// Docked panel of the mesh views: the model shown and the members and elements drawn.
class CDlgMeshGrid : public CResultPanelBase {
 public:
  static constexpr UINT kTemplate = 16046;
  static constexpr int kBoxes = 19;
  /// Check boxes of the content group, in the order of m_nBoxes.
  static const int kBoxIds[kBoxes];
  CDlgMeshGrid();
  BOOL OnInitDialog() override;
  /// 0: the draw state into the controls; 1: the controls into the draw state.
  void ExchangeDrawState(int direction);
  /// Apply and either model radio: the controls stored, the view redrawn.
  void ApplyDrawOptions() override;
  afx_msg void OnModelRadio() { ApplyDrawOptions(); }
  afx_msg void OnSelectAll();

  int m_nModelSel = 0;  ///< 0 base model, 1 waterproof-slab model
  int m_nBoxes[kBoxes] = {};
  int m_nAll = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

/// Modal choice of the member kinds whose local axes are drawn (the drawer's kind mask).
class CDlgLocalSystemDetails : public CDllDialog {
 public:
  static constexpr UINT kTemplate = 16049;
  static constexpr int kBits = 14;
  /// Check box of mask bit i.
  static const int kBitIds[kBits];
  CDlgLocalSystemDetails();
  BOOL OnInitDialog() override;
  /// 0: bits 0 to 13 of the mask into the boxes; 1: the mask rebuilt from the boxes.
  void ExchangeAxisMask(int direction);
  afx_msg void OnOkButton();
  afx_msg void OnSelectAll();
  afx_msg void OnCancelButton() { EndDialog(IDCANCEL); }

  int m_nBits[kBits] = {};
  int m_nAll = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

/// "DrawBaseFea3D": the 3-D mesh with the mesh panel (solid elements enabled); refused without
/// finite-element nodes.
void Cmd_DrawBaseFea3D();
