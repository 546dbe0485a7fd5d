#include "dlg/CxSplitterWnd.h"

#include <algorithm>
#include <climits>

BEGIN_MESSAGE_MAP(CSplitterWndBase, CStatic)
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
  ON_MESSAGE(WM_KEYDOWN, &CSplitterWndBase::OnKeyDown)
  ON_MESSAGE(WM_RBUTTONDOWN, &CSplitterWndBase::OnRButtonDown)
END_MESSAGE_MAP()

BOOL CSplitterWndBase::BindWithControl(CWnd* dialog, UINT staticId) {
  if (dialog == nullptr || dialog->GetDlgItem(static_cast<int>(staticId)) == nullptr) return FALSE;
  if (!SubclassDlgItem(staticId, dialog)) return FALSE;
  m_dialog = dialog;
  ModifyStyle(0, SS_NOTIFY);
  if (m_vertical) SetMinMargins(10, 10);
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
  // The bar's leading edge stays at least the first margin inside the parent's client area and
  // every first-side control's leading edge, its trailing edge the second margin inside the
  // client area and every second-side control's far edge.
  CRect client;
  m_dialog->GetClientRect(&client);
  int lo = (m_vertical ? client.left : client.top) + m_minFirst;
  int hi = (m_vertical ? client.right : client.bottom) - m_minSecond;
  for (UINT id : m_first)
    if (CWnd* w = m_dialog->GetDlgItem(static_cast<int>(id))) {
      const CRect r = InDialog(w);
      lo = std::max(lo, (m_vertical ? r.left : r.top) + m_minFirst);
    }
  for (UINT id : m_second)
    if (CWnd* w = m_dialog->GetDlgItem(static_cast<int>(id))) {
      const CRect r = InDialog(w);
      hi = std::min(hi, (m_vertical ? r.right : r.bottom) - m_minSecond);
    }
  if (lo >= hi - thick) return m_startEdge;  // no room: the bar stays
  return std::clamp(m_startEdge + offset, lo, hi - thick);
}

void CSplitterWndBase::MoveBarTo(int edge) {
  CRect bar = InDialog(this);
  if (m_vertical)
    bar.OffsetRect(edge - bar.left, 0);
  else
    bar.OffsetRect(0, edge - bar.top);
  MoveWindow(&bar);
}

void CSplitterWndBase::RecalcLayout() {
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
  if (m_dialog == nullptr || m_dragging) return;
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
  EndDrag();
}

LRESULT CSplitterWndBase::OnKeyDown(WPARAM key, LPARAM) {
  if (m_dragging && key == VK_ESCAPE) EndDrag();
  return 0;  // other keys are swallowed while the bar has them
}

LRESULT CSplitterWndBase::OnRButtonDown(WPARAM, LPARAM) {
  if (m_dragging) EndDrag();
  return 0;
}

void CSplitterWndBase::EndDrag() {
  m_dragging = false;
  const CRect bar = InDialog(this);
  const int moved = (m_vertical ? bar.left : bar.top) - m_startEdge;
  if (moved == 0) return;
  RecalcLayout();
  m_dialog->SendMessage(WM_SPLITTER_MOVED, static_cast<WPARAM>(static_cast<INT_PTR>(moved)),
                        static_cast<LPARAM>(GetDlgCtrlID()));
}
