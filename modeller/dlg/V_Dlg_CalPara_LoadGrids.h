#pragma once
// The combination grids of the load-combination page: standard (nType 1) and basic (nType 2)
// combinations, one row per combination and a column per load case with the lowest- and
// highest-water buoyancy, and the quasi-permanent combination (nType 0).
//
// Layouts: A plan loads (source 0): 序号, 分析, 平面恒载, 平面活载, 低水, 高水; B load cases
// (source 1, 2): slots 0-7 in columns 2-9, 低水 10, 高水 11, cranes 12-19, custom loads 20 +; C the
// upper-structure program's combinations: slot j in column j + 2, the water columns at its
// plan dead-load position.
//
// An unchanged cell reads back the factors it was built from (the "%.2f" text is not taken
// back); a cell holding text that is no number is refused.
#include "dlg/LoadPageControls.h"
#include "dlgbase/V_Dlg_Base.h"
#include "data/LoadZhuHeItem.h"

#include <vector>

class V_Dlg_CalPara_Load;

/// Coefficient text of a slot: "%.2f", empty when |f1·f2·sign| <= 0.01.
CString CoefficientText(const LoadZhuHeItem& item, int slot);

/// Shared by the three grid pages: the grid, its layout, the factors it was built from.
class V_Dlg_CalPara_LoadGridPage : public V_ChildDlg_Base {
 public:
  V_Dlg_CalPara_LoadGridPage(UINT templateId, CWnd* parent, int kind);
  /// The page whose rows, load source and switches the grid shows.
  V_Dlg_CalPara_Load* m_owner = nullptr;
  zorGridCtrl m_grid;
  int m_nLowWaterCol = 10, m_nHighWaterCol = 11;
  int m_nKind;  ///< nType of the rows shown

  virtual void BuildGrid() = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  /// The edited text given to every selected, editable data cell of its column.
  void OnGridEndEdit(int row, int col);
  virtual void OnGridSelChanging(int, int) {}
  void SetUpGrid();
  int LoadSource() const;
  bool UpperCombinations() const;
  /// Remembers the row the grid row was written from (item data of its column-1 cell).
  void Remember(int row, const LoadZhuHeItem& item);
  const LoadZhuHeItem* Original(int row) const;
  /// Value of a factor cell; the remembered factors when the text is the one written; false on
  /// text that is no number.
  bool ReadFactor(int row, int col, int slot, LoadZhuHeItem& item, const LoadZhuHeItem* original);
  bool ReadValue(int row, int col, double& value) const;
  std::vector<LoadZhuHeItem> m_originals;
};

/// The twins: standard (template 3126, kind 1) and basic (3127, kind 2) combinations.
class V_Dlg_CalPara_Load_Twin : public V_Dlg_CalPara_LoadGridPage {
 public:
  V_Dlg_CalPara_Load_Twin(UINT templateId, CWnd* parent, int kind) : V_Dlg_CalPara_LoadGridPage(templateId, parent, kind) {}
  void BuildGrid() override;
  /// Appends the grid's rows to the owner's row list; false (nothing appended) when a cell holds
  /// text that is no number.
  bool CollectRows(std::vector<LoadZhuHeItem>& out);
  void AddOrDeleteGridRow(int add, double factor, int highOn, int lowOn);
  virtual void ApplyWaterToGrid(int on, double factor, int which, int merge = 0);
  /// Whether the item belongs to the layout; with countOnly 0 it is written into grid row r.
  bool WriteGridRow(int source, int r, const LoadZhuHeItem& item, int countOnly, int lowCol);
  bool ReadGridRow(int source, int r, LoadZhuHeItem& item, int lowCol, int highCol);
  bool ReadWaterCells(LoadZhuHeItem& item, int r, int lowCol, int highCol, const LoadZhuHeItem* original);
  /// The buoyancy factor into the water cells in use (not "--").
  void SetWaterFactor(double x, int lowOn, int highOn, int lowCol, int highCol);
  int FillGridRows(int countOnly);

  int m_nNewRowMark = 1;  ///< Mark_PM_SATE of rows this page makes
  int m_comboRow = 0, m_comboCol = 0;

 protected:
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  void OnGridSelChanging(int row, int col) override;
  void OnComboListSelect(int col, const CString& text);
  LoadZhuHeItem NewRow(int source) const;
  void DeleteRowsOfWater(int gk);
};

class V_Dlg_CalPara_Load_Standard : public V_Dlg_CalPara_Load_Twin {
 public:
  explicit V_Dlg_CalPara_Load_Standard(CWnd* parent = nullptr) : V_Dlg_CalPara_Load_Twin(3126, parent, 1) {}
  void ApplyWaterToGrid(int on, double factor, int which, int merge = 0) override;
};

class V_Dlg_CalPara_Load_Base : public V_Dlg_CalPara_Load_Twin {
 public:
  explicit V_Dlg_CalPara_Load_Base(CWnd* parent = nullptr) : V_Dlg_CalPara_Load_Twin(3127, parent, 2) {}
};

/// The quasi-permanent combination (template 3125).
class V_Dlg_CalPara_Load_Forever : public V_Dlg_CalPara_LoadGridPage {
 public:
  explicit V_Dlg_CalPara_Load_Forever(CWnd* parent = nullptr) : V_Dlg_CalPara_LoadGridPage(3125, parent, 0) {}
  void BuildGrid() override;
  int FillGridRows(int countOnly);
  /// Every grid row back into the quasi-permanent row it shows, in list order; false (nothing
  /// stored) when a cell holds text that is no number.
  bool CollectRow(std::vector<LoadZhuHeItem>& rows);
};

/// Registers the templates 3125, 3126 and 3127 (one grid, control 3097) unless they are there.
void RegisterCombinationGridTemplates();
