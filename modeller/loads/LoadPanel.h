#pragma once
// The load editing panel "荷载编辑" (command "dravo_load_customization") and its floating load-case
// grid: the point loads of nodes and the line loads of grid lines per load case, placed, deleted
// and shown by picks; the loads of every node and grid line written to the model database when
// the panel closes.
#include "data/LoadCaseValues.h"
#include "dlgbase/V_Dlg_Base.h"
#include "ui/CGridCtrl.h"

#include <vector>

class w3nDbBlock;

/// The floating grid of the five components (rows Vx, Vy, N, Mx, My) of the ten editable load
/// cases (columns 1 to 10: slots 0 to 9) of one load record.
class V_Dlg_LoadWorkingCondition : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3143;
  static constexpr int kTitle = 3175, kGrid = 3258, kHint = 3248;
  static constexpr int kRows = 6, kCols = 11;
  /// Array of the record that each row 1 to 5 shows, for nodes and for grid lines.
  static constexpr int kNodeArray[5] = {3, 4, 0, 1, 2};
  static constexpr int kLineArray[5] = {2, 3, 0, 1, 4};

  explicit V_Dlg_LoadWorkingCondition(CWnd* pParent = nullptr);
  BOOL OnInitDialog() override;

  /// Rows 1-5, columns 1-10 into the record's slots 0-9 (a cell that is no number reads 0); 1.
  int ReadValues(LoadCaseValues& record, bool isLine);
  /// The record's slots 0-9 as "%.1f" (empty at magnitudes up to 0.001).
  void ShowValues(const LoadCaseValues& record, bool isLine);
  /// Row labels of point (kN) or line (kN/m) units.
  void SetRowLabels(bool isLine);
  void SetTitle(const wchar_t* text) { SetDlgItemText(kTitle, text); }
  /// Headers, widths (unit = client width / 13 + 0.5), row labels and heights 25.
  void LayoutColumns();
  bool ShowsLineUnits() const { return m_bLineUnits; }

  CGridCtrl m_grid;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()

 private:
  bool m_bLineUnits = false;
};

/// Creates the grid window beside the panel (left edge at the panel's width + 22) and shows it.
void OpenCaseGrid(V_Dlg_LoadWorkingCondition*& grid, CWnd* panel);
/// Takes the grid's values from its controls, deletes it and clears the pointer.
void CloseCaseGrid(V_Dlg_LoadWorkingCondition*& grid);

/// The panel's dialog (resource 3142).
class V_DLG_Load_Customization : public V_ChildDlg_Base {
 public:
  static constexpr UINT IDD = 3142;
  static constexpr int kPlace = 3270, kPickPlace = 3271, kDelete = 3272, kShow = 3278;
  static constexpr int kNodes = 13031, kGrids = 13032;
  static constexpr int kNodeLabels = 3157, kGridLabels = 3013, kNumbers = 3280, kLabelCase = 3000;
  static constexpr int kTxt = 13038, kExcel = 13039, kExport = 3255, kImport = 3254, kClose = 3277;
  /// Edit modes as the radio group from 3270 numbers them.
  enum Mode { kModePlace = 0, kModePickPlace = 1, kModeDelete = 2, kModeShow = 3 };

  explicit V_DLG_Load_Customization(CWnd* pParent = nullptr);
  ~V_DLG_Load_Customization() override;
  BOOL OnInitDialog() override;

  void BeginEditing();
  /// Picks until one is cancelled, each acting by the mode chosen at that moment.
  void PickLoop();
  /// The loads of every node and grid line written to the model database; the grid closed.
  void EndEditing();
  /// Pickable kinds and the prompt of the mode; shown on the command line when asked.
  void BuildPrompt(CString& prompt, bool commandLine);
  void ApplyDisplay();
  /// The first node or grid line in pick order shown in the grid.
  void ShowFirstPicked(const std::vector<w3nDbBlock*>& picked);
  /// The record, marked custom, given to every picked entity of the target kind.
  void AssignLoads(const std::vector<w3nDbBlock*>& picked, LoadCaseValues record);

  /// The hidden list and buttons fitted to the new size (the panel fills its bar).
  afx_msg void OnSize(UINT nType, int cx, int cy);
  /// Static texts transparent on the panel brush RGB(239, 239, 239), as is the dialog.
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

  V_Dlg_LoadWorkingCondition* m_pGrid = nullptr;
  /// The hidden buttons laid out side by side by the size handler.
  static constexpr int kSizedButtons[5] = {1013, 3047, 1014, 3049, 3050};
  CBrush m_brush;
  int m_nTarget = 0;
  int m_nMode = kModeShow;
  int m_nLabelCase = 0;
  int m_nNodeLabels = 1, m_nGridLabels = 1, m_nNumbers = 0;
  int m_nFileFormat = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnMode();
  afx_msg void OnTargetNodes();
  afx_msg void OnTargetGrids();
  afx_msg void OnDisplay();
  afx_msg void OnLabelCase();
  afx_msg void OnClosePanel();
  afx_msg void OnExport();
  afx_msg void OnImport();
  DECLARE_MESSAGE_MAP()

 private:
  bool m_editing = false;
};

/// Opens the panel and runs its pick loop; returns when the pick loop ends (the panel stays).
void OpenLoadEditorPanel();
/// Closes the panel's bar when it is open; 1.
int CloseLoadEditorPanel();
/// The command "dravo_load_customization".
void LoadCustomizationCommand();
/// The panel while it is open (null otherwise).
V_DLG_Load_Customization* GetLoadEditorPanel();
