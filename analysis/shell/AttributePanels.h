#pragma once
// Docked attribute panels of the result view: plate loads, plate thickness, civil-defence grade,
// rebar angle, pile stiffness, soil cover and subgrade modulus. Each keeps the attribute's
// definitions in a list, makes one of them current for the pick loops, and runs the attribute views.
#include <vector>

#include "shell/ResultPanelBase.h"

class CPileDef;

/// Panel with a definition list (15067): row helpers, the view's selection and the archives.
class CAttributePanel : public CResultPanelBase {
 public:
  static constexpr int kList = 15067;
  explicit CAttributePanel(UINT nIDTemplate);

  CListCtrl* AttributeList() const;
  /// Item data of the first selected row; null when none.
  void* SelectedRowData() const;
  /// The row selected and focused, every other row cleared; no row for -1.
  void SelectRow(int row);
  /// Row of the item data; -1 when not listed.
  int RowOfData(const void* data) const;
  /// Empties the host's selection set.
  static void ClearViewSelection();
  /// "jcdlg.pre" and "dravo.pre" written, then "前处理数据保存完成" on the command line.
  static void SavePreArchives();
  /// Text in the host's language (1 English).
  static const wchar_t* LangText(const wchar_t* en, const wchar_t* zh);
  /// Runs a drawing command with the force flag set and keeps the panel bar visible.
  void RunViewCommand(const wchar_t* command, bool force);
  /// Basic (0) or the other model (1): editing enabled in the basic model only, the view redrawn.
  void ShiftModel(int model);
  void OnOK() override {}

  // Buttons of the definition table (add 15069, delete 15073, edit 15074, show 15099, default 15103,
  // save 15088) and a click on the list, bound here once; a panel overrides the ones it has.
  virtual void OnAddDef() {}
  virtual void OnDeleteDef() {}
  virtual void OnEditDef() {}
  virtual void OnShowDef() {}
  virtual void OnDefaultDef() {}
  virtual void OnListClick(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/) {}
  virtual void EnableEditing(bool /*enable*/) {}
  afx_msg void OnSaveDefs() { SavePreArchives(); }
  /// Every control painted on the panel's background brush.
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

  int m_nModel = 0;  ///< 0 basic; 1 waterproof slab, or the settlement model of the stiffness panels

 protected:
  DECLARE_MESSAGE_MAP()
};

/// Plate surface loads of five kinds (panel type 11).
class CDlgFeaPlateLoad : public CAttributePanel {
 public:
  static constexpr UINT kTemplate = 16022;
  CDlgFeaPlateLoad();
  BOOL OnInitDialog() override;
  void FillLoadList();
  /// Drawing command of the model, kind and arrangement radios.
  CString DrawCommand() const override;
  void OnAddDef() override;
  void OnDeleteDef() override;
  void OnEditDef() override;
  void OnShowDef() override;
  void OnDefaultDef() override;
  afx_msg void OnKindRadio();
  afx_msg void OnViewRadio();
  void OnListClick(NMHDR* pNMHDR, LRESULT* pResult) override;
  afx_msg void OnListDblClk(NMHDR* pNMHDR, LRESULT* pResult);

  double m_dValue = 0.0;
  int m_nShownKind = 0;
  int m_nKindRadio = 0;
  int m_nArrange = 0;  ///< 0 by raft, thickened area or waterproof slab; 1 by element

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

/// Thickness and grade panels share the colour list, the swatch and the view switch.
class CColorDefPanel : public CAttributePanel {
 public:
  explicit CColorDefPanel(UINT nIDTemplate) : CAttributePanel(nIDTemplate) {}
  /// Rows of (id, column-1 text, colour, data) in ascending id; the current data selected, else row 0.
  struct Row {
    int id;
    CString text;
    int colour;
    void* data;
  };
  /// Fills the list; returns the data of the selected row (null when the list is empty).
  void* FillColorList(std::vector<Row>& rows, const void* current);
  /// Numbers and hatch layers as the display radio says; the model selector and hatch flag too.
  void WriteViewState();
  /// View-switch steps: flags, view state, command and layers.
  void SwitchView();
  /// The redraw test of the panel's own fields.
  virtual bool OwnRedrawNeeded() const { return false; }
  afx_msg void OnSwatchClick();

  CColorListCtrl m_list;
  CColorStatic m_swatch;
  int m_nColor = 0xFFFFFF;
  int m_nDisplay = 0;  ///< 0 numbers, 1 hatch
  int m_bNeedRedraw = 0;
  int m_bNeedLayers = 0;
  int m_bWritesValueFlag = 0;  ///< thickness: the draw state's show-values flag follows the display

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

/// Plate thickness (panel type 4).
class CDlgFeaPlateThick : public CColorDefPanel {
 public:
  static constexpr UINT kTemplate = 15027;
  CDlgFeaPlateThick();
  BOOL OnInitDialog() override;
  void FillThickList();
  CString DrawCommand() const override;
  bool OwnRedrawNeeded() const override;
  /// Colour offered for a new definition: by the largest user id + 1, modulo 6.
  static int OfferedColour();
  void OnAddDef() override;
  void OnDeleteDef() override;
  void OnEditDef() override;
  void OnShowDef() override;
  void OnDefaultDef() override;
  afx_msg void OnByColour();
  afx_msg void OnViewRadio() { SwitchView(); }
  void OnListClick(NMHDR* pNMHDR, LRESULT* pResult) override;

  double m_dThick = 500.0;
  int m_bByColour = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

/// Civil-defence grade (panel type 5).
class CDlgRfGrade : public CColorDefPanel {
 public:
  static constexpr UINT kTemplate = 15038;
  CDlgRfGrade();
  BOOL OnInitDialog() override;
  void FillGradeList();
  CString DrawCommand() const override;
  bool OwnRedrawNeeded() const override;
  void OnEditDef() override;
  void OnShowDef() override;
  void OnDefaultDef() override;
  afx_msg void OnLoadByGrade();
  afx_msg void OnViewRadio() { SwitchView(); }
  void OnListClick(NMHDR* pNMHDR, LRESULT* pResult) override;

  int m_nGrade = 0;
  int m_nArrange = 1;  ///< 0 by raft or waterproof slab, 1 by element

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

/// Rebar angle (panel type 6).
class CDlgRebarAngle : public CAttributePanel {
 public:
  static constexpr UINT kTemplate = 16060;
  CDlgRebarAngle();
  BOOL OnInitDialog() override;
  CString DrawCommand() const override;
  /// Direction of a line in whole degrees, halves away from zero.
  static double RoundedDirection(double dx, double dy);
  void ApplyDrawOptions() override;
  afx_msg void OnAngleKillFocus();
  afx_msg void OnMeasure();
  afx_msg void OnViewRadio() { ApplyDrawOptions(); }
  void OnDefaultDef() override;

  int m_nArrange = 0;  ///< 0 by element, 1 by room, 2 by raft or waterproof slab
  double m_dAngle = 0.0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

/// Pile stiffness (panel type 10).
class CDlgPileK : public CAttributePanel {
 public:
  static constexpr UINT kTemplate = 16009;
  CDlgPileK();
  BOOL OnInitDialog() override;
  void FillPileKList();
  CString DrawCommand() const override;
  void EnableEditing(bool enable) override;
  void OnOK() override { OnAddDef(); }
  void OnAddDef() override;
  void OnDeleteDef() override;
  void OnEditDef() override;
  void OnShowDef() override;
  afx_msg void OnApplyChecks();
  void OnDefaultDef() override;
  afx_msg void OnBasicModel() { ShiftModel(0); }
  afx_msg void OnSettleModel() { ShiftModel(1); }
  afx_msg void OnByPileDef();
  void OnListClick(NMHDR* pNMHDR, LRESULT* pResult) override;

  int m_bComp = 1;
  int m_bTens = 1;
  int m_bBend = 1;
  double m_dKc = 100000.0;
  double m_dKt = 10000.0;
  double m_dKh = 0.0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

/// List of the pile-definition dialog whose stiffness cells (columns 3 to 5) are edited in place.
class V_Cls_ListCtrl_DlgPileKByDef : public CListCtrl {
 public:
  static constexpr int kEditId = 201;
  V_Cls_ListCtrl_DlgPileKByDef() = default;
  ~V_Cls_ListCtrl_DlgPileKByDef() override;
  V_Cls_ListCtrl_DlgPileKByDef(const V_Cls_ListCtrl_DlgPileKByDef&) = delete;
  V_Cls_ListCtrl_DlgPileKByDef& operator=(const V_Cls_ListCtrl_DlgPileKByDef&) = delete;
  /// A click on a cell: any open editor deleted; for the dialog's list and a stiffness column an edit
  /// box over the cell holding its text (at most 20 characters). False when none was opened.
  bool EditCell(int row, int column);
  /// The edit box's text into the cell, the box deleted, message 1149 (row, column) to the parent.
  void EndCellEdit();
  void DeleteEditors();
  CEdit* Editor() const { return m_pEdit; }
  afx_msg void OnClick(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnEditKillFocus() { EndCellEdit(); }
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg LRESULT OnSetEditText(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnDeleteSecondEditor(WPARAM wParam, LPARAM lParam);
  afx_msg void OnDeleteSecondEditorCommand() { OnDeleteSecondEditor(0, 0); }
  afx_msg void OnDestroy();

  int m_nRow = -1;
  int m_nColumn = -1;
  CRect m_rcCell;

 protected:
  CEdit* m_pEdit = nullptr;
  CWnd* m_pSecondEditor = nullptr;  ///< never filled by this program
  DECLARE_MESSAGE_MAP()
};

/// Stiffness of every pile of a pile definition, written as definition 1000 + index.
class CDlgPileKByDef : public CDllDialog {
 public:
  static constexpr UINT kTemplate = 16038;
  struct Copy {
    int index;
    int diameter;
    int means;
    double kc, kt, kh;
  };
  CDlgPileKByDef();
  BOOL OnInitDialog() override;
  void FillCopies();
  void OnOK() override;
  afx_msg void OnScientific();
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

  std::vector<Copy> m_copies;
  V_Cls_ListCtrl_DlgPileKByDef m_list;
  int m_bComp = 1;
  int m_bTens = 1;
  int m_bBend = 0;
  int m_bScientific = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  CBrush m_brushBk;
  DECLARE_MESSAGE_MAP()
};

/// Soil cover weight G' (panel type 12).
class CDlgSoilG : public CAttributePanel {
 public:
  static constexpr UINT kTemplate = 16010;
  CDlgSoilG();
  BOOL OnInitDialog() override;
  void FillSoilGList();
  CString DrawCommand() const override;
  void OnOK() override { OnAddDef(); }
  void OnAddDef() override;
  void OnDeleteDef() override;
  void OnEditDef() override;
  void OnShowDef() override;
  afx_msg void OnApplyOverhang();
  void OnDefaultDef() override;
  afx_msg void OnViewRadio();
  void OnListClick(NMHDR* pNMHDR, LRESULT* pResult) override;

  double m_dValue = 20.0;
  int m_nArrange = 0;  ///< 0 by member, 1 by element
  double m_dOverhang = 20.0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

/// Subgrade modulus (panel type 9).
class CDlgSoilK : public CAttributePanel {
 public:
  static constexpr UINT kTemplate = 16008;
  CDlgSoilK();
  BOOL OnInitDialog() override;
  void FillSoilKList();
  CString DrawCommand() const override;
  void EnableEditing(bool enable) override;
  void OnOK() override { OnAddDef(); }
  void OnAddDef() override;
  void OnDeleteDef() override;
  void OnEditDef() override;
  void OnShowDef() override;
  afx_msg void OnSuggested();
  void OnDefaultDef() override;
  afx_msg void OnBasicModel() { ShiftModel(0); }
  afx_msg void OnSettleModel() { ShiftModel(1); }
  afx_msg void OnByMember();
  afx_msg void OnByElement();
  afx_msg void OnPlateLayer();
  afx_msg void OnBeamLayer();
  void OnListClick(NMHDR* pNMHDR, LRESULT* pResult) override;

  int m_nArrange = 1;  ///< 0 by member, 1 by element
  double m_dValue = 20000.0;
  int m_bPlateLayer = 1;
  int m_bBeamLayer = 1;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};
