#pragma once
// Docked panel of the reinforcement drawings of the basic and the waterproof-slab model.
#include "shell/ResultPanelBase.h"

/// Contour flag set of the plate-reinforcement commands: isolines, filled contours, contours needed.
extern int g_nRebarIsoline;
extern int g_nRebarCloud;
extern int g_nRebarContour;

/// Steel areas and ratios of all members, plate reinforcement per direction and face.
class CDlgPeijin : public CResultPanelBase {
 public:
  static constexpr UINT kTemplate = 16015;
  static constexpr int kContents = 7;
  CDlgPeijin();
  BOOL OnInitDialog() override;
  /// Decimal places, contour block, steel value and room range enabled for the content radio.
  void EnableRebarOptions();
  CString DrawCommand() const override;
  void TestDrawOptionChanges() override;
  void StoreDrawOptions() override;
  afx_msg void OnRebarContent();
  afx_msg void OnSupportBars();

  int m_nContent = 0;
  int m_nMainDigits = 1;
  int m_nHoopDigits = 2;
  int m_nRatioDigits = 2;
  double m_dRebarAngle = 0.0;
  int m_nSteelValue = 0;
  int m_nModelSel = 0;  ///< 0 basic model, 1 waterproof-slab model
  int m_nRoomRange = 0;
  int m_nWorstComb = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

/// Plate reinforcement views: X top, X bottom, Y top, Y bottom (each face designed first over all
/// plates) and both layers both ways, of the model chosen in the draw state.
void Cmd_DrawSlabAsux();
void Cmd_DrawSlabAsbx();
void Cmd_DrawSlabAsuy();
void Cmd_DrawSlabAsby();
void Cmd_DrawSlabRebarAll();

/// Commands "BaseSteel" and "BaseSteelFsb": the panel for the basic (28) or waterproof-slab model
/// (29), then the steel areas drawn.
void Cmd_BaseSteel();
void Cmd_BaseSteelFsb();
