#pragma once
// The foundation-beam definition dialog "定义地基梁": rib, height and the sloped flange of a beam
// section, or a plain rectangle, beside its section preview.
#include "data/V_ClsData_Def_FBeam.h"
#include "dlg/V_Cls_CanvasStatic.h"
#include "dlg/V_Cls_Draw_Ent_Beam.h"
#include "ui/CDialog.h"

/// Edits def from a copy of it (editing nonzero: an existing definition, no duplicate test). TRUE
/// when accepted (def holds the values), FALSE on cancel (def as it was given).
int ShowDefFBeamDlg(V_ClsData_Def_FBeam* def, int editing);

/// Template 3019: canvas 1009; rib 1181, height 1184, flange width 1182, root height 1185, end
/// height 1186 (0 to 999999), flange eccentricity 1187 (any whole number); rectangular 1135.
class V_Dlg_DefFBeam : public CDialog {
 public:
  V_Dlg_DefFBeam();

  V_ClsData_Def_FBeam m_work;
  long m_nRib = 0, m_nHeight = 0, m_nFlange = 0, m_nRootHeight = 0, m_nEndHeight = 0;
  int m_bEditing = 0;
  CButton m_chkRect;
  V_Cls_Draw_Ent_FBeam m_preview;
  V_Cls_CanvasStatic m_canvas;

  /// The controls into the working copy; FALSE when the exchange refused a size (its message shown)
  /// or, with whole, when the eccentricity in use is no whole number (the field named).
  BOOL TakeFields(bool whole = false);
  /// The four flange edits enabled while the section is not rectangular.
  void EnableFlangeEdits();
  /// Fits twice the section (the rib alone when rectangular, else the wider of rib and flange) to
  /// the canvas, anchored at a half (rectangular) or a third across and a quarter up; then repaints.
  void SetupPreview(int view, BOOL rectangular);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnRectangular();
  afx_msg void OnSizeChanged();
  afx_msg LRESULT OnCanvasDraw(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};
