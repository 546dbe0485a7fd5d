#pragma once
// The framework's report list with sorting by a clicked column header and per-cell colours and
// fonts chosen by the derived list.
#include "ui/Controls.h"

class CMFCListCtrl : public CListCtrl {
 public:
  /// Order of two rows by their item data in a column (0: equal); the default keeps the order.
  virtual int OnCompareItems(LPARAM lParam1, LPARAM lParam2, int iColumn) { return 0; }
  /// Colours and font of a cell as drawn: the list's own by default (null font: the list's).
  virtual COLORREF OnGetCellTextColor(int nRow, int nColumn) { return GetTextColor(); }
  virtual COLORREF OnGetCellBkColor(int nRow, int nColumn) { return GetBkColor(); }
  virtual HFONT OnGetCellFont(int nRow, int nColumn, DWORD dwData = 0) { return nullptr; }

  /// Rows sorted by OnCompareItems on the column, descending when not ascending; the column is
  /// the sorted one from then on.
  virtual void Sort(int iColumn, BOOL bAscending = TRUE, BOOL bAdd = FALSE);
  /// A user's click on a column header: sorted by it, ascending first, reversed by a second click.
  void OnHeaderClick(int iColumn);
  int GetSortColumn() const { return m_iSortedColumn; }
  BOOL IsAscending() const { return m_bAscending; }
  /// Whether the sorted column is drawn tinted (on when the list is made).
  void EnableMarkSortedColumn(BOOL bMark = TRUE, BOOL bRedraw = TRUE) { m_bMarkSortedColumn = bMark; }
  BOOL IsMarkSortedColumn() const { return m_bMarkSortedColumn; }

  /// The list's text and background colours (system window text and window colours).
  COLORREF GetTextColor() const { return m_textColor; }
  COLORREF GetBkColor() const { return m_bkColor; }
  BOOL SetTextColor(COLORREF cr) {
    m_textColor = cr;
    return TRUE;
  }
  BOOL SetBkColor(COLORREF cr) {
    m_bkColor = cr;
    return TRUE;
  }

 private:
  static int CompareProc(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
  int m_iSortedColumn = -1;
  BOOL m_bAscending = TRUE;
  BOOL m_bMarkSortedColumn = TRUE;
  COLORREF m_textColor = 0x000000, m_bkColor = 0xFFFFFF;
};
