#pragma once
// Common controls. Each is a view on the window state of its handle and adds no data, so a
// pointer from GetDlgItem may be cast to the control class, as the class library allows.
#include "ui/CWnd.h"
#include "ui/WndState.h"

class CEdit : public CWnd {
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE) {}
  void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
  void SetLimitText(UINT nMax) {}
  void LimitText(int nChars = 0) {}
  BOOL SetReadOnly(BOOL bReadOnly = TRUE);
  int GetLineCount() const;
  void LineScroll(int nLines, int nChars = 0) {}
};

class CButton : public CWnd {
 public:
  BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  int GetCheck() const;
  void SetCheck(int nCheck);
  UINT GetButtonStyle() const;
  void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
  UINT GetState() const;
  HBITMAP SetBitmap(HBITMAP hBitmap) { return nullptr; }
  HICON SetIcon(HICON hIcon) { return nullptr; }
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {}
};

class CStatic : public CWnd {
 public:
  BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xffff);
  HBITMAP SetBitmap(HBITMAP hBitmap) { return nullptr; }
  HICON SetIcon(HICON hIcon) { return nullptr; }
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {}
};

class CComboBox : public CWnd {
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  int AddString(LPCTSTR lpszString);
  int InsertString(int nIndex, LPCTSTR lpszString);
  int DeleteString(UINT nIndex);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int nSelect);
  void GetLBText(int nIndex, CString& rString) const;
  int GetLBText(int nIndex, LPTSTR lpszText) const;
  int GetLBTextLen(int nIndex) const;
  int SetItemData(int nIndex, DWORD_PTR dwItemData);
  DWORD_PTR GetItemData(int nIndex) const;
  int FindString(int nStartAfter, LPCTSTR lpszString) const;
  int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
  int SelectString(int nStartAfter, LPCTSTR lpszString);
  int SetDroppedWidth(UINT nWidth) { return 0; }
  void ShowDropDown(BOOL bShowIt = TRUE) {}
  BOOL LimitText(int nMaxChars) { return TRUE; }
};

class CListBox : public CWnd {
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  int AddString(LPCTSTR lpszItem);
  int InsertString(int nIndex, LPCTSTR lpszItem);
  int DeleteString(UINT nIndex);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int nSelect);
  void GetText(int nIndex, CString& rString) const;
  int GetTextLen(int nIndex) const;
  int SetItemData(int nIndex, DWORD_PTR dwItemData);
  DWORD_PTR GetItemData(int nIndex) const;
  int FindString(int nStartAfter, LPCTSTR lpszItem) const;
  int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
  int SelectString(int nStartAfter, LPCTSTR lpszItem);
  int GetSel(int nIndex) const;
  int SetSel(int nIndex, BOOL bSelect = TRUE);
  int GetSelCount() const;
  int GetSelItems(int nMaxItems, int* rgIndex) const;
  void SetHorizontalExtent(int cxExtent) {}
};

class CHeaderCtrl : public CWnd {
 public:
  /// Number of columns of the owning list control.
  int GetItemCount() const;
};

class CImageList;
#define LVSIL_NORMAL 0
#define LVSIL_SMALL 1

class CListCtrl : public CWnd {
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1, int nSubItem = -1);
  BOOL DeleteColumn(int nCol);
  BOOL SetColumnWidth(int nCol, int cx);
  int GetColumnWidth(int nCol) const;
  /// The fields of the mask: caption (LVCF_TEXT), format, width.
  BOOL SetColumn(int nCol, const LVCOLUMN* pColumn);
  /// The caption is copied into pszText (at most cchTextMax characters with the end mark).
  BOOL GetColumn(int nCol, LVCOLUMN* pColumn) const;
  CHeaderCtrl* GetHeaderCtrl() const;
  int InsertItem(int nItem, LPCTSTR lpszItem);
  /// An item showing image nImage of the list's image list.
  int InsertItem(int nItem, LPCTSTR lpszItem, int nImage);
  int GetItemImage(int nItem) const;
  /// The image list of a kind (LVSIL_NORMAL, LVSIL_SMALL), not owned; the previous one.
  CImageList* SetImageList(CImageList* pImageList, int nImageListType);
  CImageList* GetImageList(int nImageListType) const;
  BOOL DeleteItem(int nItem);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
  CString GetItemText(int nItem, int nSubItem) const;
  BOOL SetItemData(int nItem, DWORD_PTR dwData);
  DWORD_PTR GetItemData(int nItem) const;
  BOOL SetItemState(int nItem, UINT nState, UINT nMask);
  UINT GetItemState(int nItem, UINT nMask) const;
  int GetNextItem(int nItem, int nFlags) const;
  POSITION GetFirstSelectedItemPosition() const;
  int GetNextSelectedItem(POSITION& pos) const;
  UINT GetSelectedCount() const;
  int GetSelectionMark() const;
  int SetSelectionMark(int iIndex);
  DWORD SetExtendedStyle(DWORD dwNewStyle);
  DWORD GetExtendedStyle() const;
  BOOL GetCheck(int nItem) const;
  BOOL SetCheck(int nItem, BOOL fCheck = TRUE);
  BOOL EnsureVisible(int nItem, BOOL bPartialOK) { return TRUE; }
  BOOL SetBkColor(COLORREF cr) { return TRUE; }
  BOOL SetTextBkColor(COLORREF cr) { return TRUE; }
  BOOL SetTextColor(COLORREF cr) { return TRUE; }
  BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
  /// Rows reordered by the rows' data (a stable sort: rows the function finds equal keep their order).
  BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData);
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {}
  virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {}
};

class CTreeCtrl : public CWnd {
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  HTREEITEM InsertItem(LPCTSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
  HTREEITEM InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                       HTREEITEM hInsertAfter = TVI_LAST);
  BOOL DeleteItem(HTREEITEM hItem);
  BOOL DeleteAllItems();
  UINT GetCount() const;
  HTREEITEM GetRootItem() const;
  HTREEITEM GetChildItem(HTREEITEM hItem) const;
  HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
  HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const;
  HTREEITEM GetParentItem(HTREEITEM hItem) const;
  HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const;
  HTREEITEM GetFirstVisibleItem() const;
  HTREEITEM GetNextVisibleItem(HTREEITEM hItem) const;
  HTREEITEM GetSelectedItem() const;
  BOOL SelectItem(HTREEITEM hItem);
  BOOL ItemHasChildren(HTREEITEM hItem) const;
  CString GetItemText(HTREEITEM hItem) const;
  BOOL SetItemText(HTREEITEM hItem, LPCTSTR lpszItem);
  DWORD_PTR GetItemData(HTREEITEM hItem) const;
  BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
  UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
  BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
  /// Check box: state image 2 checked, 1 unchecked.
  BOOL GetCheck(HTREEITEM hItem) const;
  BOOL SetCheck(HTREEITEM hItem, BOOL fCheck = TRUE);
  BOOL Expand(HTREEITEM hItem, UINT nCode);
  BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
  BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
  /// The drop-highlighted item (TVIS_DROPHILITED; null: none).
  BOOL SelectDropTarget(HTREEITEM hItem);
  HTREEITEM GetDropHilightItem() const;
  /// Rows that fit in the client area.
  UINT GetVisibleCount() const;
  BOOL EnsureVisible(HTREEITEM hItem) { return TRUE; }
  SHORT SetItemHeight(SHORT cyHeight);
  SHORT GetItemHeight() const;
  /// Rows of item height, one per visible item; indent 19 pixels per level; the check box is the
  /// first 16 pixels of a row's indent when the tree has TVS_CHECKBOXES, the label follows.
  BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const;
  HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;
};

class CTabCtrl : public CWnd {
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  LONG InsertItem(int nItem, LPCTSTR lpszItem);
  BOOL DeleteItem(int nItem);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  int GetCurSel() const;
  int SetCurSel(int nItem);
  /// A tab's rectangle (client pixels): tabs side by side from x 2, 20 pixels high from y 2,
  /// 8 pixels a character plus 12.
  BOOL GetItemRect(int nItem, LPRECT lpRect) const;
};

class CSpinButtonCtrl : public CWnd {
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  void SetRange(short nLower, short nUpper);
  void SetRange32(int nLower, int nUpper);
  void GetRange32(int& lower, int& upper) const;
  int GetPos() const;
  int SetPos(int nPos);
  int GetPos32(BOOL* lpbError = nullptr) const { return GetPos(); }
  int SetPos32(int nPos) { return SetPos(nPos); }
  CWnd* SetBuddy(CWnd* pWndBuddy);
  CWnd* GetBuddy() const;
};

class CProgressCtrl : public CWnd {
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  void SetRange(short nLower, short nUpper);
  void SetRange32(int nLower, int nUpper);
  int SetPos(int nPos);
  int GetPos() const;
  int SetStep(int nStep);
  int StepIt();
};
