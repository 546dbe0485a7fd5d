#pragma once
// The preview canvas of the definition and placement dialogs: maps model millimetres (x right, y
// up) to pixels, draws into an off-screen recording context and asks its owner to draw on every
// repaint. Pan with the middle button, zoom with the wheel, turn with Ctrl and the middle button;
// four view buttons slide out at the top right corner.
#include "classlib/CString.h"
#include "entities/EntityUtilities.h"
#include "geometry/zorZiv.h"
#include "ui/CDC.h"
#include "ui/Controls.h"

#include <memory>

/// Sent to the owner after the picture was cleared: wParam the control id, lParam 0. The owner
/// draws through the primitives and returns 1.
#define WM_CANVAS_DRAW (WM_USER + 151)
/// A left press while interactive: wParam the key flags, lParam the pixel point (x low, y high).
#define WM_CANVAS_LBUTTON (WM_USER + 153)
/// A view button chosen: wParam the control id, lParam the view (1 "3D", 6 and 5 "侧", 4 "俯").
#define WM_CANVAS_VIEW (WM_USER + 155)

/// Cursors of the plug-in shown while turning and while panning.
#define IDC_CANVAS_TURN 3000
#define IDC_CANVAS_PAN 3001

/// The current view button (0 "3D", 1 and 2 "侧", 3 "俯"), shared by every canvas.
extern int g_nCanvasViewButton;

class V_Cls_CanvasStatic : public CStatic {
 public:
  V_Cls_CanvasStatic();
  ~V_Cls_CanvasStatic() override;

  /// Fits a model width × height into the client rectangle: scale = the larger of W / pixel width
  /// and H / pixel height, zoom limits 10 × and 1/10 × that scale, turn angles 0, a new off-screen
  /// picture; the origin stays where the last pan or zoom left it. Makes the canvas interactive.
  void SetView(const CPoint& centre, double width, double height);
  void SetBackColor(COLORREF color) { m_crBack = color; }
  /// Clears the picture, asks the owner to draw (WM_CANVAS_DRAW), copies the picture onto the
  /// window and, when allowed, runs the view switcher. Without a picture the window turns black.
  void DrawBackground();
  /// The off-screen context (null before the first SetView).
  CDC* GetDrawDC() const;

  // Primitives, in model units. Line-type primitives turn their points in 3-D mode.
  void DrawLine(const zorPoint3D& p1, const zorPoint3D& p2);
  void DrawPolyline(const zorPoint3D* points, int count, int closed);
  void DrawCircle(const zorPoint3D& centre, double radius, int fill);
  void DrawArc(const zorPoint3D& centre, double radius, double start, double end, double height);
  void DrawArrowLine(const zorPoint3D& p1, const zorPoint3D& p2, double headLength, double headWidth, int arrowAtP1,
                     int arrowAtP2, COLORREF color);
  /// A dimension p1-p2 with its extension lines offset to the left (side 0) or right (side 1);
  /// returns the pixel rectangle of its text.
  RECT DrawDimension(const zorPoint3D& p1, const zorPoint3D& p2, const CString& text, double offset, int side,
                     double textHeight, double arrowSize);
  void DrawBreakLine(const zorPoint3D& p1, const zorPoint3D& p2, const zorPoint3D& middle, double size);
  void DrawText(const zorPoint3D& point, const CString& text);
  /// The rectangle of the text at the mapped point: align bit 1 centres it vertically, else bit 8
  /// puts its top at the point, else its bottom; bit 2 puts its left at the point, else bit 4
  /// centres it, else its right.
  RECT GetTextRect(const zorPoint3D& point, const CString& text, int align);
  void ToPixels(double length, int& out) const { out = static_cast<int>(length / scale); }
  /// The pixel of a model point, without the turn.
  void WorldToPixel(const zorPoint3D& point, POINT& out) const;
  /// The 3-D turn of a point: about the x axis by A, then about the y axis by B.
  zorPoint3D TurnPoint(const zorPoint3D& p) const;

  // Set by the owner before a repaint.
  int m_b3DMode = 1;
  double m_dAngleA = 0.0, m_dAngleB = 0.0;
  bool m_bViewSwitcher = false;

  // View state.
  double scale = 1.0;
  double m_dMaxScale = 10.0, m_dMinScale = 0.1;
  zorPoint3D m_ptOrigin;
  int m_nPixelW = 10, m_nPixelH = 10;
  bool m_bInteractive = false;
  CString m_strMouseMode;
  bool m_bSwitcherOpen = false;
  RECT m_rcButtons[4] = {};
  /// The cursor resource shown last (0 none yet).
  int m_nCursor = 0;

  // Message handlers, public so that tests can drive them as the window would.
  afx_msg void OnPaint();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  /// Answers 1 when it zoomed, 0 when refused at a limit.
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnDestroy();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  class MemoryDC;
  void ReleaseMemoryDC();
  CWnd* Owner() const;
  POINT MapTurned(const zorPoint3D& p) const;
  void RunSwitcher(const POINT& pointer);
  void DrawHandle(CDC& dc, const CRect& client);
  void DrawButtons(CDC& dc, const RECT& reference, const POINT* pointer);

  CBitmap m_bmpMemory;
  HBITMAP m_hFirstBitmap = nullptr;
  POINT m_ptPan = {-1, -1};
  COLORREF m_crBack = 0;
  POINT m_ptTurn = {-1, -1};
  std::unique_ptr<MemoryDC> m_pMemDC;
  zorMathEx m_math;
};
