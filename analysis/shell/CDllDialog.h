#pragma once
// Base of the plug-in's dialogs and docked panels, and the small owner-drawn controls they share.
#include "classlib/CArray.h"
#include "ui/CDC.h"
#include "ui/CDialog.h"
#include "ui/Controls.h"

/// A dialog created from the plug-in's own templates: the plug-in's module is the resource
/// module from the start of Create or DoModal until the dialog's window exists.
class CDllDialog : public CDialog {
 public:
  CDllDialog() = default;
  explicit CDllDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr) : CDialog(nIDTemplate, pParentWnd) {}
  BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr) override;
  INT_PTR DoModal() override;
  using CDialog::Create;
};

/// Makes "qelZoroZari.dll" the resource module until the next window of this thread is created
/// (a dialog window: the saved module is current again from then on).
void BeginPluginResources();

/// Report list whose registered cells are painted in their colour.
class CColorListCtrl : public CListCtrl {
 public:
  static constexpr int kMaxCells = 100;
  CColorListCtrl();
  ~CColorListCtrl() override;
  CColorListCtrl(const CColorListCtrl&) = delete;
  CColorListCtrl& operator=(const CColorListCtrl&) = delete;

  /// Key of a cell: row in the low 16 bits, column in the high 16 bits.
  static int CellKey(int row, int column) { return row + column * 65536; }
  /// Colour of the cell as painted: the last registered entry of that row and column wins; -1 none.
  int CellColor(int row, int column) const;
  void ApplyItemHeight();
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
  afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);

  CArray<int, int> m_arrCellKeys;
  int m_nCellCount = 0;
  int* m_pCellColors = nullptr;
  int m_nItemHeight = 16;

 protected:
  DECLARE_MESSAGE_MAP()
};

/// Static control painted as a solid colour swatch.
class CColorStatic : public CStatic {
 public:
  CColorStatic() = default;
  ~CColorStatic() override = default;
  void SetColor(int color);
  int GetColor() const { return m_nColor; }
  afx_msg void OnPaint();

 protected:
  int m_nColor = 0;
  CBrush m_brush;
  DECLARE_MESSAGE_MAP()
};

/// Tree with check boxes: checking an item checks its subtree, ancestors follow their children.
class CFolderTreeCtrl : public CTreeCtrl {
 public:
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  /// The effect of a click on the item's check box.
  void ToggleCheck(HTREEITEM item);

 protected:
  DECLARE_MESSAGE_MAP()
};
