#pragma once
// Grid control: a table of cells by row and column with fixed header rows and columns,
// in-place editing, drop-down (combo) cells, a selected cell range and copy and paste of
// tab-separated text. Headless: the cells live in the control object; a user's edit comes
// from the dialog driver (answer ID[r,c]=TEXT, ui/DialogDriver.h) through EditCell.
//
// Notifications to the parent (WM_NOTIFY with an NM_GRIDVIEW, or a GV_DISPINFO for edits):
//   GVN_SELCHANGING  the selection is about to change; row and column of the new focus cell
//   GVN_SELCHANGED   the selection has changed
//   GVN_BEGINLABELEDIT, GVN_ENDLABELEDIT  around an in-place edit (a result < 0 refuses it)
//   NM_DBLCLK        a double click on the cell of the NM_GRIDVIEW
// A combo cell whose drop-down list picks an entry also sends WM_GRID_COMBOSELECT
// (WM_USER + 191) to the parent: wParam the control id, lParam the GV_DISPINFO of the cell.
#include "classlib/CArray.h"
#include "ui/CWnd.h"

#include <memory>
#include <vector>

// Cell states.
#define GVIS_FOCUSED 0x0001
#define GVIS_SELECTED 0x0002
#define GVIS_DROPHILITED 0x0004
#define GVIS_READONLY 0x0008
#define GVIS_FIXED 0x0010
#define GVIS_FIXEDROW 0x0020
#define GVIS_FIXEDCOL 0x0040
#define GVIS_MODIFIED 0x0080

// GV_ITEM mask bits.
#define GVIF_TEXT 0x0001
#define GVIF_IMAGE 0x0002
#define GVIF_PARAM 0x0004
#define GVIF_STATE 0x0008
#define GVIF_BKCLR 0x0010
#define GVIF_FGCLR 0x0020
#define GVIF_FORMAT 0x0040

// Notification codes.
#define GVN_FIRST (0U - 1000U)
#define GVN_BEGINLABELEDIT (GVN_FIRST - 5)
#define GVN_ENDLABELEDIT (GVN_FIRST - 6)
#define GVN_SELCHANGING (GVN_FIRST - 20)
#define GVN_SELCHANGED (GVN_FIRST - 21)

/// The message a combo cell sends to the grid's parent when its list picks an entry.
#define WM_GRID_COMBOSELECT (WM_USER + 191)

/// Window class name of the grid in dialog templates.
#define GRIDCTRL_CLASSNAME L"MFCGridCtrl"

/// One cell's data as handed to and from the grid.
struct GV_ITEM {
  int row = 0, col = 0;
  UINT mask = 0;
  UINT nState = 0;
  DWORD nFormat = 0;
  int iImage = -1;
  COLORREF crBkClr = 0xFFFFFFFF;  // CLR_DEFAULT
  COLORREF crFgClr = 0xFFFFFFFF;
  LPARAM lParam = 0;
  CString strText;
};

/// Notification record: the cell a notification is about.
struct NM_GRIDVIEW {
  NMHDR hdr;
  int iRow = -1;
  int iColumn = -1;
};

/// Notification record of edits and combo picks: header, then the cell item.
struct GV_DISPINFO {
  NMHDR hdr;
  GV_ITEM item;
};

/// A cell position (-1, -1 when none).
class CCellID {
 public:
  explicit CCellID(int nRow = -1, int nCol = -1) : row(nRow), col(nCol) {}
  bool IsValid() const { return row >= 0 && col >= 0; }
  bool operator==(const CCellID& o) const { return row == o.row && col == o.col; }
  bool operator!=(const CCellID& o) const { return !(*this == o); }
  int row, col;
};

/// A rectangular range of cells, bounds included; invalid (-1) when nothing is selected.
class CCellRange {
 public:
  explicit CCellRange(int nMinRow = -1, int nMinCol = -1, int nMaxRow = -1, int nMaxCol = -1)
      : m_nMinRow(nMinRow), m_nMinCol(nMinCol), m_nMaxRow(nMaxRow), m_nMaxCol(nMaxCol) {}
  void Set(int nMinRow = -1, int nMinCol = -1, int nMaxRow = -1, int nMaxCol = -1) {
    m_nMinRow = nMinRow, m_nMinCol = nMinCol, m_nMaxRow = nMaxRow, m_nMaxCol = nMaxCol;
  }
  bool IsValid() const { return m_nMinRow >= 0 && m_nMinCol >= 0 && m_nMaxRow >= m_nMinRow && m_nMaxCol >= m_nMinCol; }
  bool InRange(int row, int col) const {
    return IsValid() && row >= m_nMinRow && row <= m_nMaxRow && col >= m_nMinCol && col <= m_nMaxCol;
  }
  bool InRange(const CCellID& c) const { return InRange(c.row, c.col); }
  int GetMinRow() const { return m_nMinRow; }
  int GetMinCol() const { return m_nMinCol; }
  int GetMaxRow() const { return m_nMaxRow; }
  int GetMaxCol() const { return m_nMaxCol; }
  void SetMinRow(int v) { m_nMinRow = v; }
  void SetMinCol(int v) { m_nMinCol = v; }
  void SetMaxRow(int v) { m_nMaxRow = v; }
  void SetMaxCol(int v) { m_nMaxCol = v; }
  int GetRowSpan() const { return IsValid() ? m_nMaxRow - m_nMinRow + 1 : 0; }
  int GetColSpan() const { return IsValid() ? m_nMaxCol - m_nMinCol + 1 : 0; }
  int Count() const { return GetRowSpan() * GetColSpan(); }
  CCellID GetTopLeft() const { return CCellID(m_nMinRow, m_nMinCol); }

 private:
  int m_nMinRow, m_nMinCol, m_nMaxRow, m_nMaxCol;
};

class CGridCtrl;

/// Base of the grid's cells: text, state, item data, format and colours.
class CGridCellBase : public CObject {
  DECLARE_DYNCREATE(CGridCellBase)

 public:
  CGridCellBase() = default;
  virtual void SetText(LPCTSTR szText) { m_strText = szText ? szText : L""; }
  virtual LPCTSTR GetText() const { return m_strText.GetString(); }
  virtual void SetState(DWORD nState) { m_nState = nState; }
  virtual DWORD GetState() const { return m_nState; }
  virtual void SetData(LPARAM lParam) { m_lParam = lParam; }
  virtual LPARAM GetData() const { return m_lParam; }
  virtual void SetFormat(DWORD nFormat) { m_nFormat = nFormat; }
  virtual DWORD GetFormat() const { return m_nFormat; }
  virtual void SetBackClr(COLORREF clr) { m_crBkClr = clr; }
  virtual COLORREF GetBackClr() const { return m_crBkClr; }
  virtual void SetTextClr(COLORREF clr) { m_crFgClr = clr; }
  virtual COLORREF GetTextClr() const { return m_crFgClr; }
  virtual void SetImage(int nImage) { m_nImage = nImage; }
  virtual int GetImage() const { return m_nImage; }
  /// Copies text, state, data, format and colours of another cell.
  virtual void operator=(const CGridCellBase& cell);
  bool IsReadOnly() const { return (m_nState & GVIS_READONLY) != 0; }
  bool IsSelected() const { return (m_nState & GVIS_SELECTED) != 0; }
  /// Whether a scripted answer has set a cell of this cell's row (kept in its first cell).
  bool m_bAnswered = false;

 protected:
  CString m_strText;
  DWORD m_nState = 0;
  LPARAM m_lParam = 0;
  DWORD m_nFormat = 0;
  COLORREF m_crBkClr = 0xFFFFFFFF;
  COLORREF m_crFgClr = 0xFFFFFFFF;
  int m_nImage = -1;
};

/// A plain text cell (the default cell type).
class CGridCell : public CGridCellBase {
  DECLARE_DYNCREATE(CGridCell)
};

/// A cell edited through a drop-down list of options. With CBS_DROPDOWNLIST only an option may
/// be picked; with CBS_DROPDOWN any text may be typed as well.
class CGridCellCombo : public CGridCell {
  DECLARE_DYNCREATE(CGridCellCombo)

 public:
  void SetOptions(const CStringArray& ar);
  const std::vector<CString>& GetOptions() const { return m_options; }
  void SetStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
  DWORD GetStyle() const { return m_dwStyle; }

 private:
  std::vector<CString> m_options;
  DWORD m_dwStyle = 0;
};

/// A cell holding a check box beside its text; a user's edit of it answers 1 (ticked) or 0.
class CGridCellCheck : public CGridCell {
  DECLARE_DYNCREATE(CGridCellCheck)

 public:
  BOOL SetCheck(BOOL bChecked = TRUE) {
    const BOOL old = m_bChecked;
    m_bChecked = bChecked ? TRUE : FALSE;
    return old;
  }
  BOOL GetCheck() const { return m_bChecked; }
  void operator=(const CGridCellBase& cell) override;

 private:
  BOOL m_bChecked = FALSE;
};

/// Sort comparison of two cells (lParam1, lParam2: CGridCellBase*); < 0, 0, > 0.
using PFNLVCOMPARE = int (*)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

/// The grid control.
class CGridCtrl : public CWnd {
 public:
  CGridCtrl(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0);
  ~CGridCtrl() override;

  /// Creates the grid as a child window (class "MFCGridCtrl").
  BOOL Create(const RECT& rect, CWnd* parent, UINT nID, DWORD dwStyle = WS_CHILD | WS_VISIBLE);

  // Shape.
  BOOL SetRowCount(int nRows = 10);
  BOOL SetColumnCount(int nCols = 10);
  int GetRowCount() const { return static_cast<int>(m_cells.size()); }
  int GetColumnCount() const { return m_nCols; }
  BOOL SetFixedRowCount(int nFixedRows = 1);
  BOOL SetFixedColumnCount(int nFixedCols = 1);
  int GetFixedRowCount() const { return m_nFixedRows; }
  int GetFixedColumnCount() const { return m_nFixedCols; }
  /// Inserts a row before nRow (-1: at the end) with the heading in column 0; its index or -1.
  int InsertRow(LPCTSTR strHeading, int nRow = -1);
  int InsertColumn(LPCTSTR strHeading, UINT nFormat = 0, int nColumn = -1);
  BOOL DeleteRow(int nRow);
  BOOL DeleteColumn(int nColumn);
  BOOL DeleteAllItems();
  BOOL DeleteNonFixedRows();

  // Cells.
  bool IsValid(int nRow, int nCol) const { return nRow >= 0 && nRow < GetRowCount() && nCol >= 0 && nCol < m_nCols; }
  bool IsValid(const CCellID& cell) const { return IsValid(cell.row, cell.col); }
  bool IsValid(const CCellRange& range) const;
  CGridCellBase* GetCell(int nRow, int nCol) const;
  /// Replaces the cell by one of that class (a CGridCellBase kind), keeping its text, state and data.
  BOOL SetCellType(int nRow, int nCol, CRuntimeClass* pRuntimeClass);
  BOOL SetDefaultCellType(CRuntimeClass* pRuntimeClass);
  BOOL SetItem(const GV_ITEM* pItem);
  BOOL GetItem(GV_ITEM* pItem) const;
  BOOL SetItemText(int nRow, int nCol, LPCTSTR str);
  CString GetItemText(int nRow, int nCol) const;
  BOOL SetItemData(int nRow, int nCol, LPARAM lParam);
  LPARAM GetItemData(int nRow, int nCol) const;
  BOOL SetItemState(int nRow, int nCol, UINT state);
  UINT GetItemState(int nRow, int nCol) const;
  BOOL SetItemFormat(int nRow, int nCol, UINT nFormat);
  UINT GetItemFormat(int nRow, int nCol) const;
  BOOL SetItemBkColour(int nRow, int nCol, COLORREF cr = 0xFFFFFFFF);
  COLORREF GetItemBkColour(int nRow, int nCol) const;
  BOOL SetItemFgColour(int nRow, int nCol, COLORREF cr = 0xFFFFFFFF);
  COLORREF GetItemFgColour(int nRow, int nCol) const;
  bool IsCellFixed(int nRow, int nCol) const { return nRow < m_nFixedRows || nCol < m_nFixedCols; }
  /// Whether the user may edit the cell: the grid editable, the cell valid, not fixed, not read-only.
  bool IsCellEditable(int nRow, int nCol) const;
  bool IsCellEditable(const CCellID& cell) const { return IsCellEditable(cell.row, cell.col); }
  bool IsCellSelected(int nRow, int nCol) const;
  bool IsCellSelected(const CCellID& cell) const { return IsCellSelected(cell.row, cell.col); }
  /// The cell used as a model for new cells of the fixed rows, fixed columns or the rest.
  CGridCellBase* GetDefaultCell(BOOL bFixedRow, BOOL bFixedCol) const;

  // Whole grid.
  void SetEditable(BOOL bEditable = TRUE) { m_bEditable = bEditable; }
  BOOL IsEditable() const { return m_bEditable; }
  void SetListMode(BOOL bEnableListMode = TRUE) { m_bListMode = bEnableListMode; }
  BOOL GetListMode() const { return m_bListMode; }
  void SetSingleRowSelection(BOOL b = TRUE) { m_bSingleRowSelection = b; }
  void SetSingleColSelection(BOOL b = TRUE) { m_bSingleColSelection = b; }
  void EnableSelection(BOOL bEnable = TRUE) { m_bEnableSelection = bEnable; }
  void SetBkColor(COLORREF clr) { m_crBkColour = clr; }
  COLORREF GetBkColor() const { return m_crBkColour; }
  void SetGridLines(int nWhichLines = 3) { m_nGridLines = nWhichLines; }
  void SetCompareFunction(PFNLVCOMPARE pfnCompare) { m_pfnCompare = pfnCompare; }
  static int pfnCellTextCompare(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
  static int pfnCellNumericCompare(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
  /// Sorts the non-fixed rows by a column with the compare function (text when none).
  BOOL SortItems(int nCol, BOOL bAscending, LPARAM data = 0);

  // Sizes (pixels).
  BOOL SetRowHeight(int nRow, int height);
  int GetRowHeight(int nRow) const;
  BOOL SetColumnWidth(int nCol, int width);
  int GetColumnWidth(int nCol) const;
  /// Width of a column's widest text (caption included) plus the cell margins.
  BOOL AutoSizeColumn(int nCol);
  void AutoSizeColumns();
  BOOL AutoSizeRow(int nRow);
  void AutoSizeRows();
  void AutoSize();
  void ExpandColumnsToFit();
  int GetVirtualWidth() const;

  // Selection and focus.
  void SetSelectedRange(const CCellRange& range, BOOL bForceRepaint = FALSE);
  void SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bForceRepaint = FALSE);
  CCellRange GetSelectedCellRange() const { return m_selection; }
  int GetSelectedCount() const;
  void SetFocusCell(int nRow, int nCol);
  void SetFocusCell(const CCellID& cell) { SetFocusCell(cell.row, cell.col); }
  CCellID GetFocusCell() const { return m_idCurrentCell; }
  /// A user's click on a cell: the selection becomes that cell (notifications around it).
  BOOL ClickCell(int nRow, int nCol);
  /// A user's double click on a cell: the click, then NM_DBLCLK with the cell to the parent.
  BOOL DoubleClickCell(int nRow, int nCol);
  /// A user's drag over a range: it becomes the selection, its top-left cell the focus cell.
  BOOL SelectRange(const CCellRange& range);

  // Editing as a user does it.
  /// An in-place edit of the cell ending with that text (a combo cell: the entry picked; a
  /// check cell: "1" ticks and "0" clears its box, the text stays).
  /// FALSE when the cell cannot be edited, the combo has no such entry or the parent refused.
  BOOL EditCell(int nRow, int nCol, LPCTSTR text);
  /// Tab-separated text of the selected range, rows ended by CR LF (Ctrl+C); also kept as the
  /// grid's clipboard.
  CString CopyTextFromSelection();
  /// Pastes tab-separated rows (CR LF or LF) with their first cell at the cell given; cells
  /// outside the grid and cells that cannot be edited are skipped. Number of cells set.
  int PasteTextToGrid(CCellID cell, const CString& text);
  void OnEditCopy() { CopyTextFromSelection(); }
  /// Pastes the grid's clipboard at the focus cell (Ctrl+V).
  void OnEditPaste();
  /// The text last copied from any grid.
  static const CString& ClipboardText();

  // A grid whose rows are the items of a list (a pile a row): the buttons of its window that add,
  // insert and delete rows (0: none). A listing names them; when a scripted answer sets cells of
  // such a grid, the dialog driver refuses OK while a row is left that no answer set.
  void SetRowButtons(int nAddId, int nInsertId, int nDeleteId) { m_rowButtons[0] = nAddId, m_rowButtons[1] = nInsertId, m_rowButtons[2] = nDeleteId; }
  bool HasRowButtons() const { return m_rowButtons[0] != 0 || m_rowButtons[1] != 0 || m_rowButtons[2] != 0; }
  /// 0 add, 1 insert, 2 delete.
  int GetRowButton(int which) const { return which >= 0 && which < 3 ? m_rowButtons[which] : 0; }
  /// Marks the row as set by a scripted answer; the mark moves with the row.
  void SetRowAnswered(int nRow);
  bool IsRowAnswered(int nRow) const;

  // Drawing (headless: marks the grid for repaint).
  void Refresh() { Invalidate(); }
  BOOL RedrawCell(int nRow, int nCol, CDC* pDC = nullptr);
  BOOL RedrawRow(int row);
  BOOL RedrawColumn(int col);
  void SetRedraw(BOOL bAllowDraw, BOOL bResetScrollBars = FALSE) {}

 protected:
  LRESULT SendMessageToParent(int nRow, int nCol, UINT nMessage);
  std::unique_ptr<CGridCellBase> NewCell(int nRow, int nCol) const;
  void ApplySelectionStates();
  int TextWidth(const CString& text) const;

  std::vector<std::vector<std::unique_ptr<CGridCellBase>>> m_cells;
  std::vector<int> m_rowHeights, m_colWidths;
  int m_nCols = 0;
  int m_nFixedRows = 0, m_nFixedCols = 0;
  BOOL m_bEditable = TRUE;
  BOOL m_bListMode = FALSE;
  BOOL m_bSingleRowSelection = FALSE, m_bSingleColSelection = FALSE;
  BOOL m_bEnableSelection = TRUE;
  COLORREF m_crBkColour = RGB(255, 255, 255);
  int m_nGridLines = 3;
  PFNLVCOMPARE m_pfnCompare = nullptr;
  CRuntimeClass* m_pRtcDefault = nullptr;
  CCellRange m_selection;
  CCellID m_idCurrentCell;
  int m_nDefRowHeight = 20, m_nDefColWidth = 64;
  std::unique_ptr<CGridCellBase> m_defCell, m_defFixedRow, m_defFixedCol, m_defFixedBoth;
  int m_rowButtons[3] = {0, 0, 0};
};
