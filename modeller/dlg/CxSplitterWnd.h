#pragma once
// Splitter bars made from a dialog's static control: CxSplitterWnd is a vertical bar between a
// left and a right side, CySplitterWnd a horizontal bar between a top and a bottom side.
// Dragging the bar moves the border; the listed controls of each side follow it.
#include <vector>

#include "ui/Controls.h"

class CSplitterWndBase : public CStatic {
 public:
  /// Subclasses the static of the dialog, keeps the dialog as parent and gives the bar the
  /// notify style. FALSE when the dialog has no such control.
  BOOL AttachToStatic(CWnd* dialog, UINT staticId);
  /// Minimum sizes (pixels) of the first (left, top) and second (right, bottom) side.
  void SetMinSizes(int first, int second) { m_minFirst = first, m_minSecond = second; }
  /// Controls of the first and of the second side.
  void AddFirstPane(UINT id) { m_first.push_back(id); }
  void AddSecondPane(UINT id) { m_second.push_back(id); }
  /// Stretches the first side's controls to one pixel before the bar and the second side's from
  /// one pixel after it; repaints the dialog.
  void LayoutControls();

 protected:
  explicit CSplitterWndBase(bool vertical) : m_vertical(vertical) {}
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  /// A rectangle in the dialog's client coordinates.
  CRect InDialog(const CWnd* wnd) const;
  /// The bar's leading edge along the split axis for a drag offset, kept within the minimum
  /// sizes of both sides.
  int ClampedEdge(int offset) const;
  void MoveBarTo(int edge);
  bool m_vertical;
  CWnd* m_dialog = nullptr;
  std::vector<UINT> m_first, m_second;
  int m_minFirst = 0, m_minSecond = 0;
  bool m_dragging = false;
  int m_grab = 0;       // pointer position along the axis at the press (bar client)
  int m_startEdge = 0;  // bar's leading edge at the press (dialog client)
};

class CxSplitterWnd : public CSplitterWndBase {
 public:
  CxSplitterWnd() : CSplitterWndBase(true) {}
};

class CySplitterWnd : public CSplitterWndBase {
 public:
  CySplitterWnd() : CSplitterWndBase(false) {}
};
