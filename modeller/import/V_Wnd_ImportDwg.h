#pragma once
// The drawing area of the member import dialog: while it exists its own drawing is the current
// one, so the host's inputs and pictures address the imported drawing, never the model.
#include "graphics/DrawingDatabase.h"
#include "ui/CWnd.h"

#include <memory>

/// Child window hosting the preview drawing; the view navigation goes to the host's commands.
class V_Wnd_ImportDwg : public CWnd {
 public:
  V_Wnd_ImportDwg();
  ~V_Wnd_ImportDwg() override;
  /// Creates the window; its drawing becomes current until the window is destroyed.
  BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
              UINT nID, void* pContext = nullptr) override;
  BOOL DestroyWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);

  drawing::Database& Drawing() { return m_drawing; }
  /// The cursor the window shows: 0 the default, 1 the cross of a pick, 2 the arrow after one.
  int CursorShown() const { return m_nCursor; }

  int m_bCtrlDown = 0;
  int m_bPicking = 0;  // set by the dialog around its picks

 private:
  drawing::Database m_drawing;
  std::unique_ptr<drawing::ScopedCurrent> m_current;
  int m_nCursor = 0;
  bool m_bHadCross = false;
  DECLARE_MESSAGE_MAP()
};
