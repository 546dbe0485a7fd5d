#pragma once
// Operations shared by the docked result panels: closing, the result list with its kind radios,
// the draw-option block with its change test, "Set limit", the beam radios and the result layers.
#include "shell/CDllDialog.h"
#include "shell/ContourRangeDialog.h"

class CBaseLayer;
class CResult;

/// Control ids of a panel's draw-option block; 0 where the panel has no such control.
struct DrawOptionIds {
  int edges = 0;
  int values = 0;
  int isolines = 15201;
  int isolineValues = 0;
  int cloud = 15267;
  int decimals = 0;
  int beamWhole = 0;  ///< first of the two beam-representation radios
};

class CResultPanelBase : public CDllDialog, public ContourRangeOwner {
 public:
  CResultPanelBase(UINT nIDTemplate, DrawOptionIds ids);

  /// Full name of the panel's current drawing command ("ZoroZari_..."); empty: none.
  virtual CString DrawCommand() const { return CString(); }

  // Result list (15060) and its kind radios (15004, 15005, 15007, 15009).
  /// Item data of the first selected row; null when no row is selected.
  CResult* GetSelectedListData() const;
  void SyncResultKindRadio();
  void FillResultList();

  /// Hidden, then the result-panel bar and this panel closed.
  void ClosePanel();
  /// Sets the change flags from the controls; a needed redraw sets the drawer's force flag.
  virtual void TestDrawOptionChanges();
  /// The block into the drawer, its draw state and its layer flags.
  virtual void StoreDrawOptions();
  /// Apply: test, store, run the drawing command when needed, update the layers when they changed,
  /// then reload the open option panel.
  virtual void ApplyDrawOptions();
  void ApplyContourLimits() override { ApplyDrawOptions(); }

  afx_msg void OnApply() { ApplyDrawOptions(); }
  /// Kind radios of a list panel: the list refilled for the checked kind.
  afx_msg void OnListKindRadio();
  afx_msg void OnClosePanel() { ClosePanel(); }
  afx_msg void OnSetLimit();
  afx_msg void OnContourCheck();
  afx_msg void OnBeamWhole();
  afx_msg void OnBeamSegments();
  void OnCancel() override;

  /// The block's switches: plate edges, values, isolines, isoline values, filled contours.
  void SetBlock(int edges, int values, int isolines, int isolineValues, int cloud);
  /// The contour flag set that Store writes for the panel's commands.
  void BindContourFlags(int* isoline, int* cloud, int* contour);
  /// The block's five switches into the drawer's layer flags; the layers, or null without a drawer.
  CBaseLayer* ShowBlockOnLayers() const;

  // The draw-option block.
  int m_nKind = 0;  ///< kind radio: 0 load cases, 1 basic, 2 standard, 3 quasi-permanent combinations
  int m_nEdges = 1;
  int m_nValues = 1;
  int m_nIsolines = 0;
  int m_nIsolineValues = 0;
  int m_nCloud = 0;
  int m_nDecimals = 1;
  int m_nBeamStyle = 1;
  int m_bLayersChanged = 0;
  int m_bRedrawNeeded = 0;
  /// Commands run by Apply, for the log of a session.
  int m_nCommandsRun = 0;
  /// The panel's contour flag set (isolines, filled contours, contours needed); null: none.
  int* m_pSetIsoline = nullptr;
  int* m_pSetCloud = nullptr;
  int* m_pSetContour = nullptr;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  /// Runs a command by its full name and keeps the floating bar in front.
  void RunPanelCommand(const CString& command);
  DrawOptionIds m_ids;
  CBrush m_brushBk;
  DECLARE_MESSAGE_MAP()
};

/// The model's results of a kind (0 load cases, 1-3 combination kinds) appended to a list: row number,
/// item data, the name (a combination "(n)name", or "(n)formula" with `formulas`), the drawer's current
/// result selected. Load cases of type `skipCaseType` (when above 0) are left out.
void AddResultRows(CListCtrl& list, int kind, bool formulas, int skipCaseType);
/// Visibility of the result layers from the drawer's layer flags, then the view regenerated.
void ApplyResultLayers();
/// When the contour-range dialog is open: its actual range from the drawer's last contour drawing and
/// proposed limits a fifteenth inside each end, shown in its controls.
void HandRangeToContourDialog();
