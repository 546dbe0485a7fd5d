#include "dlg/CxSplitterWnd.h"

#include <algorithm>
#include <climits>

BEGIN_MESSAGE_MAP(CSplitterWndBase, CStatic)
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

BOOL CSplitterWndBase::AttachToStatic(CWnd* dialog, UINT staticId) {
  if (dialog == nullptr || dialog->GetDlgItem(static_cast<int>(staticId)) == nullptr) return FALSE;
  if (!SubclassDlgItem(staticId, dialog)) return FALSE;
  m_dialog = dialog;
  ModifyStyle(0, SS_NOTIFY);
  return TRUE;
}

CRect CSplitterWndBase::InDialog(const CWnd* wnd) const {
  CRect r;
  wnd->GetWindowRect(&r);
  m_dialog->ScreenToClient(&r);
  return r;
}

int CSplitterWndBase::ClampedEdge(int offset) const {
  const CRect bar = InDialog(this);
  const int thick = m_vertical ? bar.Width() : bar.Height();
  int lo = INT_MIN, hi = INT_MAX;
  // The first side spans from its controls' leading edge to one pixel before the bar, the second
  // from one pixel after the bar to its controls' far edge.
  for (UINT id : m_first)
    if (CWnd* w = m_dialog->GetDlgItem(static_cast<int>(id))) {
      const CRect r = InDialog(w);
      lo = std::max(lo, (m_vertical ? r.left : r.top) + m_minFirst + 1);
    }
  for (UINT id : m_second)
    if (CWnd* w = m_dialog->GetDlgItem(static_cast<int>(id))) {
      const CRect r = InDialog(w);
      hi = std::min(hi, (m_vertical ? r.right : r.bottom) - m_minSecond - 1 - thick);
    }
  int edge = m_startEdge + offset;
  if (hi != INT_MAX) edge = std::min(edge, hi);
  if (lo != INT_MIN) edge = std::max(edge, lo);
  return edge;
}

void CSplitterWndBase::MoveBarTo(int edge) {
  CRect bar = InDialog(this);
  if (m_vertical)
    bar.OffsetRect(edge - bar.left, 0);
  else
    bar.OffsetRect(0, edge - bar.top);
  MoveWindow(&bar);
}

void CSplitterWndBase::LayoutControls() {
  if (m_dialog == nullptr) return;
  const CRect bar = InDialog(this);
  for (UINT id : m_first)
    if (CWnd* w = m_dialog->GetDlgItem(static_cast<int>(id))) {
      CRect r = InDialog(w);
      (m_vertical ? r.right : r.bottom) = (m_vertical ? bar.left : bar.top) - 1;
      w->MoveWindow(&r);
    }
  for (UINT id : m_second)
    if (CWnd* w = m_dialog->GetDlgItem(static_cast<int>(id))) {
      CRect r = InDialog(w);
      (m_vertical ? r.left : r.top) = (m_vertical ? bar.right : bar.bottom) + 1;
      w->MoveWindow(&r);
    }
  m_dialog->Invalidate();
}

void CSplitterWndBase::OnLButtonDown(UINT, CPoint point) {
  if (m_dialog == nullptr) return;
  m_dragging = true;
  m_grab = m_vertical ? point.x : point.y;
  const CRect bar = InDialog(this);
  m_startEdge = m_vertical ? bar.left : bar.top;
}

void CSplitterWndBase::OnMouseMove(UINT, CPoint point) {
  if (!m_dragging) return;
  // The pointer is in the bar's client coordinates, which move with the bar: measure from the
  // press position and the bar's edge at the press.
  const CRect bar = InDialog(this);
  const int moved = (m_vertical ? bar.left : bar.top) - m_startEdge;
  MoveBarTo(ClampedEdge((m_vertical ? point.x : point.y) + moved - m_grab));
}

void CSplitterWndBase::OnLButtonUp(UINT nFlags, CPoint point) {
  if (!m_dragging) return;
  OnMouseMove(nFlags, point);
  m_dragging = false;
  LayoutControls();
}
