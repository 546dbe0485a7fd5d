#pragma once
// Controls of the parameter pages: a tab control owning its child pages, a tool tip, a coloured
// note label and the plug-in's grid control.
#include "classlib/CString.h"
#include "ui/CDC.h"
#include "ui/CDialog.h"
#include "ui/CGridCtrl.h"
#include "ui/Controls.h"

#include <utility>
#include <vector>

/// One page of a V_Cls_TabCtrl: its window object (owned), template and tab title.
struct V_ClsData_TabChildDlg {
  CDialog* page = nullptr;
  UINT templateId = 0;
  CString title;
};

/// A tab control owning one child dialog per tab; picking a tab shows its page.
class V_Cls_TabCtrl : public CTabCtrl {
 public:
  ~V_Cls_TabCtrl() override;
  /// Appends a page record (before InitPages); the tab control owns the page from here on.
  void AddPage(CDialog* page, UINT templateId, const wchar_t* title);
  /// One tab per record in order; each page window created as a child of the tab control, hidden;
  /// every page laid out below the tabs (x the first tab's left, y its bottom + 1, to one pixel
  /// inside the right and two inside the bottom of the client area); the current one shown.
  void InitPages();
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  /// The page at index; CInvalidArgException outside 0 to count - 1.
  CDialog* GetPage(int index) const;
  /// Selects the tab and shows its page, hiding the others; nothing for a tab that is not there.
  void SelectPage(int index);
  int GetCurPage() const { return m_nCurPage; }
  /// The user picked a tab: its page replaces the current one.
  afx_msg void OnSelChange(NMHDR* pNMHDR, LRESULT* pResult);

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  int m_nCurPage = 0;
  std::vector<V_ClsData_TabChildDlg> m_pages;
};

class CMyToolTipCtrl {
 public:
  BOOL Create(CWnd* parent) {
    m_parent = parent;
    return parent != nullptr;
  }
  /// The window becomes a tool with the text of the plug-in's string.
  BOOL AddWindowTool(CWnd* window, UINT stringId);
  /// The window becomes a tool with that text.
  BOOL AddWindowTool(CWnd* window, const wchar_t* text);
  /// The tool text of a window ("" when it is no tool).
  CString GetToolText(const CWnd* window) const;
  /// Delay before a tip shows (ms) and the widest tip line (pixels).
  void SetDelayTime(int ms) { m_nDelay = ms; }
  void SetMaxTipWidth(int width) { m_nMaxWidth = width; }
  int m_nDelay = 500, m_nMaxWidth = -1;

 private:
  CWnd* m_parent = nullptr;
  std::vector<std::pair<const CWnd*, CString>> m_tools;
};

/// A label with its own colours, red text by default.
class V_StaticWarring : public CStatic {
 public:
  /// Both colours kept, the brush made of the background colour.
  void SetColors(COLORREF background, COLORREF text);
  /// The reflected colour request: nothing (default painting) before SetColors; afterwards a
  /// transparent background, the text and background colours on the context, and the brush.
  HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);

  COLORREF m_text = RGB(255, 0, 0), m_background = 0;
  CBrush m_brush;
  int m_bColorsSet = 0;
};

/// The grid control of the combination pages.
class zorGridCtrl : public CGridCtrl {
 public:
  /// Deletes every data row whose column-1 cell is selected, from the last to the first.
  void DeleteSelectedRows();
};

/// Sets or clears the read-only state of every non-fixed cell; nothing for a grid without a window.
void SetCellsReadOnly(CGridCtrl& grid, bool readOnly);
/// Column i takes length(header i) × client width ÷ (sum of header lengths × factor) pixels,
/// truncated (headers in row 0); nothing for a grid without a window or without header text.
void FitColumnWidths(CGridCtrl& grid, double factor);

/// A list box of coloured items: each item's data points to its record (owner value, colour,
/// text), owned by the control and freed by ResetItems and when the window is destroyed.
class CListBoxColorPickerST : public CListBox {
 public:
  struct Item {
    DWORD_PTR value = 0;
    DWORD_PTR reserved = 0;
    COLORREF color = 0;
    CString text;
  };
  ~CListBoxColorPickerST() override;
  BOOL DestroyWindow() override;
  /// The string added with its record; the list box's error code when adding fails.
  int AddItem(LPCTSTR text, COLORREF color);
  /// The item's colour, or -1 (all bits set) for an invalid index.
  COLORREF GetItemColor(int index) const;
  /// The item's owner value, or -1 for an invalid index.
  DWORD_PTR GetItemValue(int index) const;
  /// Stores the owner value (an empty record made when the item has none); the list box's result,
  /// -1 for an invalid index.
  int SetItemValue(int index, DWORD_PTR value);
  /// The record's text, empty for an invalid index.
  void GetItemText(int index, CString& text) const;
  /// Every record freed (last item first), the list emptied.
  void ResetItems();
  /// Owner drawing of one item: the row filled (selected: highlight colour behind the inverted
  /// window-text colour), a focus frame when focused; for a valid item its text at a quarter of
  /// the width and its colour swatch before it (both grey when disabled), framed in black.
  void DrawItem(CDC& dc, const DRAWITEMSTRUCT& item);

 private:
  Item* Record(int index) const;
  void FreeRecords();
};

/// Text of a plug-in string id used by the pages (3124: the water-level tip).
CString PluginString(UINT id);
