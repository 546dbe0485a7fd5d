#pragma once
// Splitter bars made from a dialog's static control: CxSplitterWnd is a vertical bar between a
// left and a right side, CySplitterWnd a horizontal bar between a top and a bottom side.
// Dragging the bar moves the border; the listed controls of each side follow it, and the parent
// hears of the move (WM_SPLITTER_MOVED).
#include <vector>

#include "ui/Controls.h"

/// Sent to the parent after a drag moved the bar: wParam the distance (pixels, signed), lParam
/// the bar's control id.
inline constexpr UINT WM_SPLITTER_MOVED = 0x07E8;

class CSplitterWndBase : public CStatic {
 public:
  /// Subclasses the static of the dialog, keeps the dialog as parent and gives the bar the
  /// notify style; the vertical bar's margins become 10 and 10. FALSE when the dialog has no
  /// such control.
  BOOL BindWithControl(CWnd* dialog, UINT staticId);
  /// Margins (pixels): the bar stays this far inside the parent's client area and inside the
  /// far edges of the first (left, top) and second (right, bottom) side's controls.
  void SetMinMargins(int first, int second) { m_minFirst = first, m_minSecond = second; }
  /// Controls of the first and of the second side.
  int AttachAsFirstPane(UINT id) {
    m_first.push_back(id);
    return 1;
  }
  int AttachAsSecondPane(UINT id) {
    m_second.push_back(id);
    return 1;
  }
  /// Stretches the first side's controls to one pixel before the bar and the second side's from
  /// one pixel after it; repaints the dialog.
  void RecalcLayout();

  /// The same under the names the dialogs used first.
  BOOL AttachToStatic(CWnd* dialog, UINT staticId) { return BindWithControl(dialog, staticId); }
  void SetMinSizes(int first, int second) { SetMinMargins(first, second); }
  void AddFirstPane(UINT id) { AttachAsFirstPane(id); }
  void AddSecondPane(UINT id) { AttachAsSecondPane(id); }
  void LayoutControls() { RecalcLayout(); }

 protected:
  explicit CSplitterWndBase(bool vertical) : m_vertical(vertical) {}
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  /// Esc or the right button ends a drag, keeping the distance already moved.
  afx_msg LRESULT OnKeyDown(WPARAM key, LPARAM flags);
  afx_msg LRESULT OnRButtonDown(WPARAM flags, LPARAM point);
  DECLARE_MESSAGE_MAP()

 private:
  /// A rectangle in the dialog's client coordinates.
  CRect InDialog(const CWnd* wnd) const;
  /// The bar's leading edge along the split axis for a drag offset, kept within the minimum
  /// sizes of both sides.
  int ClampedEdge(int offset) const;
  void MoveBarTo(int edge);
  /// Ends a drag: the layout follows and the parent is told when the bar moved.
  void EndDrag();
  bool m_vertical;
  CWnd* m_dialog = nullptr;
  std::vector<UINT> m_first, m_second;
  int m_minFirst = 10, m_minSecond = 10;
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
