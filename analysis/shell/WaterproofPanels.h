#pragma once
// Docked panel of the waterproof-slab design drawings.
#include "shell/ResultPanelBase.h"

/// Contour flag set of the waterproof-slab force and displacement commands.
extern int g_nFsbIsoline;
extern int g_nFsbCloud;
extern int g_nFsbContour;
/// Pull stiffness (kN/m) that the pile pick of the pull-stiffness view gives the picked piles.
extern double g_dFsbPileStiff;

/// Calculation model, mesh, loads, forces, displacements, reactions, pile pull and checks of the
/// waterproof slab for a load case or combination chosen in a combo box.
class CDlgFsbDesign : public CResultPanelBase {
 public:
  static constexpr UINT kTemplate = 16035;
  static constexpr int kContents = 23;
  CDlgFsbDesign();
  BOOL OnInitDialog() override;
  /// Five load cases, then the standard and the basic combinations of the waterproof-slab model.
  void FillFsbResults();
  /// The combo's selected result; null when nothing is selected.
  CResult* SelectedFsbResult() const;
  CString DrawCommand() const override;
  void TestDrawOptionChanges() override;
  void StoreDrawOptions() override;
  afx_msg void OnFsbContent();
  afx_msg void OnFsbPileForce();
  afx_msg void OnFsbResult();
  afx_msg void OnFsbStiffEdit();

  int m_nContent = 0;
  int m_nResultIndex = 0;
  double m_dPileStiff = 10000.0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

/// Command "BaseFlotage": "无防水板!" without a waterproof slab; else the panel and the calculation model.
void Cmd_BaseFlotage();
