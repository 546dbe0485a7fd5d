/*
 * Shows a drawing given in world coordinates, composed off screen and copied to the control in one
 * transfer. SetView must run first: it sets the scale and creates the memory context, without
 * which the primitives return at once. DrawBackground clears that context, has the owner draw into
 * it through WM_CANVAS_DRAW and copies the result. The primitives and the mouse handlers share the
 * origin, the scale and the two angles; panning, zooming and turning change these and repaint
 * everything. The view switcher is drawn on the window itself, after the copy.
 */
#include "dlg/V_Cls_CanvasStatic.h"

#include "common/CommonGeom.h"
#include "ui/CWnd.h"
#include "ui/WndState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

// Index of the current switcher button. It is one variable for all canvases, so a choice made in
// one is also the current button of the others.
int g_nCanvasViewButton = 3;

namespace {
constexpr double kPi = 3.14159265358979323846;
// Just under a twelfth of pi, so 24 steps come to 6.282, slightly less than a full turn.
constexpr double kArcStep = 0.26175;
constexpr int kMaxArcPoints = 360;
// The view codes sent to the owner, parallel to the labels below: button 1 sends 6, button 3 sends
// 4.
constexpr int kViewOfButton[4] = {1, 6, 5, 4};
const wchar_t* const kButtonLabel[4] = {L"3D", L"侧", L"侧", L"俯"};
}  // namespace

/// The off-screen picture: a recording context whose record a repaint starts afresh.
class V_Cls_CanvasStatic::MemoryDC : public CDC {
 public:
  // Without this the record would grow with every repaint.
  void Reset() { m_ownRecord.Clear(); }
};

BEGIN_MESSAGE_MAP(V_Cls_CanvasStatic, CStatic)
  ON_WM_PAINT()
  ON_WM_SIZE()
  ON_WM_LBUTTONDOWN()
  ON_WM_MBUTTONDOWN()
  ON_WM_MBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSEWHEEL()
  ON_WM_SETCURSOR()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

V_Cls_CanvasStatic::V_Cls_CanvasStatic() = default;

// Does nothing more when OnDestroy has already released the context.
V_Cls_CanvasStatic::~V_Cls_CanvasStatic() { ReleaseMemoryDC(); }

CDC* V_Cls_CanvasStatic::GetDrawDC() const { return m_pMemDC.get(); }

CWnd* V_Cls_CanvasStatic::Owner() const { return GetParent(); }

void V_Cls_CanvasStatic::SetView(const CPoint&, double width, double height) {
  CRect client;
  GetClientRect(&client);
  m_nPixelW = client.Width();
  m_nPixelH = client.Height();
  m_dAngleA = m_dAngleB = 0.0;
  // A control without a size yet fits into one pixel rather than dividing by zero.
  const double pw = std::max(1, m_nPixelW), ph = std::max(1, m_nPixelH);
  // World units per pixel; the larger ratio wins so that both extents fit. 4000 x 3000 on 400 x
  // 200 pixels gives max(10, 15) = 15, with zoom limits of 150 and 1.5.
  scale = std::max(width / pw, height / ph);
  // Written as a negation so that it also catches a NaN, which compares false with everything.
  if (!(scale > 0.0)) scale = 1.0;
  m_dMaxScale = 10.0 * scale;
  m_dMinScale = scale / 10.0;
  m_crBack = 0;
  // SetView may be called again, so the earlier context and bitmap go first.
  ReleaseMemoryDC();
  CClientDC windowDC(this);
  m_pMemDC = std::make_unique<MemoryDC>();
  m_pMemDC->CreateCompatibleDC(&windowDC);
  // The bitmap has the size of the screen, so OnSize need not create a new one when the control
  // grows.
  m_bmpMemory.CreateCompatibleBitmap(&windowDC, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  // The bitmap the context came with is remembered, because it has to be selected back before ours
  // can be deleted.
  CBitmap* first = m_pMemDC->SelectObject(&m_bmpMemory);
  m_hFirstBitmap = first ? static_cast<HBITMAP>(*first) : nullptr;
  m_bInteractive = true;
}

void V_Cls_CanvasStatic::ReleaseMemoryDC() {
  if (!m_pMemDC) return;
  // The order matters: GDI does not delete a bitmap while it is selected into a context.
  m_pMemDC->SelectObject(static_cast<CBitmap*>(CGdiObject::FromHandle(m_hFirstBitmap)));
  m_bmpMemory.DeleteObject();
  m_pMemDC->DeleteDC();
  m_pMemDC.reset();
  m_hFirstBitmap = nullptr;
}

void V_Cls_CanvasStatic::DrawBackground() {
  if (!m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  // The block transfer covers the whole window: what it showed before is gone.
  if (ui::WndState* s = ui::Lookup(m_hWnd)) s->paint.Clear();
  CClientDC dc(this);
  if (!m_pMemDC) {
    dc.FillSolidRect(&client, 0);
    return;
  }
  m_pMemDC->Reset();
  m_pMemDC->FillSolidRect(0, 0, m_nPixelW, m_nPixelH, m_crBack);
  // SendMessage returns only after the owner has handled the message, so its drawing is in the
  // memory context before the copy below.
  if (CWnd* owner = Owner()) owner->SendMessage(WM_CANVAS_DRAW, static_cast<WPARAM>(GetDlgCtrlID()), 0);
  dc.BitBlt(0, 0, client.Width(), client.Height(), m_pMemDC.get(), 0, 0, SRCCOPY);
  // The copy has just covered the switcher, so it is drawn again for the last known pointer
  // position.
  if (m_bViewSwitcher) RunSwitcher(m_ptTurn);
}

// ---- mapping --------------------------------------------------------------------------------

zorPoint3D V_Cls_CanvasStatic::TurnPoint(const zorPoint3D& p) const {
  // Turns about the x axis by angle A, then about the y axis by angle B. With A = 90° and B = 0
  // the point (0, 0, 1) becomes (0, -1, 0).
  const double ca = std::cos(m_dAngleA), sa = std::sin(m_dAngleA);
  const double cb = std::cos(m_dAngleB), sb = std::sin(m_dAngleB);
  const double y1 = ca * p.y - sa * p.z;
  const double z1 = sa * p.y + ca * p.z;
  const double z2 = cb * z1 - sb * p.x;
  const double x2 = sb * z1 + cb * p.x;
  return {x2, y1, z2};
}

void V_Cls_CanvasStatic::WorldToPixel(const zorPoint3D& point, POINT& out) const {
  // The origin is the world point at the lower left corner, and y is flipped because pixels count
  // downwards. With origin 0, scale 10 and height 200, (500, 300) maps to (50, 170); z plays no
  // part.
  out.x = static_cast<int>((point.x - m_ptOrigin.x) / scale);
  out.y = m_nPixelH - static_cast<int>((point.y - m_ptOrigin.y) / scale);
}

POINT V_Cls_CanvasStatic::MapTurned(const zorPoint3D& p) const {
  POINT out;
  // The turn comes before origin and scale, so panning and zooming act on the turned picture.
  WorldToPixel(m_b3DMode ? TurnPoint(p) : p, out);
  return out;
}

// ---- primitives -----------------------------------------------------------------------------

void V_Cls_CanvasStatic::DrawLine(const zorPoint3D& p1, const zorPoint3D& p2) {
  if (!m_pMemDC) return;
  m_pMemDC->MoveTo(MapTurned(p1));
  m_pMemDC->LineTo(MapTurned(p2));
}

void V_Cls_CanvasStatic::DrawPolyline(const zorPoint3D* points, int count, int closed) {
  if (!m_pMemDC || !points || count < 1) return;
  const POINT first = MapTurned(points[0]);
  m_pMemDC->MoveTo(first);
  for (int i = 1; i < count; ++i) m_pMemDC->LineTo(MapTurned(points[i]));
  if (closed) m_pMemDC->LineTo(first);
}

void V_Cls_CanvasStatic::DrawCircle(const zorPoint3D& centre, double radius, int) {
  if (!m_pMemDC) return;
  if (m_b3DMode) {
    // A turned circle is no longer a circle on the screen, so it is drawn as chords whose ends are
    // turned one by one.
    std::vector<zorPoint3D> pts;
    m_math.ArcToPoints(centre, radius, 0.0, 2 * kPi, pts, kArcStep, 1);
    for (std::size_t i = 1; i < pts.size(); ++i) DrawLine(pts[i - 1], pts[i]);
    return;
  }
  // Ellipse fills its inside with the current brush; the null brush keeps what is already drawn
  // there.
  m_pMemDC->SelectStockObject(NULL_BRUSH);
  POINT c;
  WorldToPixel(centre, c);
  const int r = static_cast<int>(radius / scale);
  m_pMemDC->Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
}

void V_Cls_CanvasStatic::DrawArc(const zorPoint3D& centre, double radius, double start, double end, double height) {
  if (!m_pMemDC) return;
  if (m_b3DMode) {
    std::vector<zorPoint3D> pts;
    m_math.ArcToPoints(centre, radius, start, end, pts, kArcStep, 1);
    if (static_cast<int>(pts.size()) > kMaxArcPoints) pts.resize(kMaxArcPoints);
    // The arc ends at its end point also when the sweep is a whole number of steps.
    const zorPoint3D last = m_math.PolarPoint3D(centre, radius, end);
    if (pts.empty() || !pts.back().QEqual(last, 1e-6)) {
      // At the limit the last point is replaced rather than added to, so the count stays at 360
      // and the arc still reaches its end.
      if (static_cast<int>(pts.size()) == kMaxArcPoints) pts.pop_back();
      pts.push_back(last);
    }
    // In 3D the arc becomes a curved wall: the base arc, a copy raised by height, and an upright
    // at each point. The first upright is drawn before the loop, which adds the others.
    auto raised = [height](zorPoint3D p) { return p.z += height, p; };
    if (!pts.empty()) DrawLine(pts[0], raised(pts[0]));
    for (std::size_t i = 1; i < pts.size(); ++i) {
      DrawLine(pts[i - 1], pts[i]);
      DrawLine(raised(pts[i - 1]), raised(pts[i]));
      DrawLine(pts[i], raised(pts[i]));
    }
    return;
  }
  POINT c, a, b;
  WorldToPixel(centre, c);
  WorldToPixel(m_math.PolarPoint3D(centre, radius, start), a);
  WorldToPixel(m_math.PolarPoint3D(centre, radius, end), b);
  const int r = static_cast<int>(radius / scale);
  m_pMemDC->Arc(c.x - r, c.y - r, c.x + r, c.y + r, a.x, a.y, b.x, b.y);
}

void V_Cls_CanvasStatic::DrawArrowLine(const zorPoint3D& p1, const zorPoint3D& p2, double headLength, double headWidth,
                                       int arrowAtP1, int arrowAtP2, COLORREF color) {
  if (!m_pMemDC) return;
  DrawLine(p1, p2);
  CBrush brush(color);
  CBrush* old = m_pMemDC->SelectObject(&brush);
  // The head's base lies headLength from the tip towards the other end, with half of headWidth to
  // either side of the line.
  auto head = [&](const zorPoint3D& tip, const zorPoint3D& from) {
    const double a = m_math.GetPoint3dAngle(tip, from);
    const zorPoint3D base = m_math.PolarPoint3D(tip, headLength, a);
    POINT tri[3];
    WorldToPixel(tip, tri[0]);
    WorldToPixel(m_math.PolarPoint3D(base, headWidth / 2, a + kPi / 2), tri[1]);
    WorldToPixel(m_math.PolarPoint3D(base, headWidth / 2, a - kPi / 2), tri[2]);
    m_pMemDC->Polygon(tri, 3);
  };
  if (arrowAtP1) head(p1, p2);
  if (arrowAtP2) head(p2, p1);
  // The old brush goes back before the local one is destroyed; the pens and fonts below follow the
  // same rule.
  m_pMemDC->SelectObject(old);
}

RECT V_Cls_CanvasStatic::DrawDimension(const zorPoint3D& p1, const zorPoint3D& p2, const CString& text, double offset,
                                       int side, double textHeight, double arrowSize) {
  RECT none{0, 0, 0, 0};
  if (!m_pMemDC) return none;
  const double a = m_math.GetPoint3dAngle(p1, p2);
  // Side 0 offsets to the left of the direction p1 to p2, any other value to the right.
  const double ext = side == 0 ? a + kPi / 2 : a - kPi / 2;
  const zorPoint3D e1 = m_math.PolarPoint3D(p1, offset, ext);
  const zorPoint3D e2 = m_math.PolarPoint3D(p2, offset, ext);
  zorPoint3D d1 = e1, d2 = e2;
  // The dimension line lies arrowSize short of the extension lines' ends. For a horizontal pair
  // with offset 300 and arrowSize 50, these lines run to 300 and the dimension line sits at 250.
  // With practically no offset it stays on the points themselves.
  if (std::abs(offset) >= 0.001) {
    d1 = m_math.PolarPoint3D(e1, arrowSize, ext + kPi);
    d2 = m_math.PolarPoint3D(e2, arrowSize, ext + kPi);
  }
  // Text read upright: a right-to-left dimension turns by half a turn.
  double t = a;
  if (std::abs(a - kPi) < 0.1) {
    t = a + kPi;
  } else {
    if (t > kPi) t = AngleUpTo(t, kPi, kPi);
    if (std::abs(t - kPi) < 0.001) t -= kPi;
  }
  CPen pen(PS_SOLID, 1, RGB(255, 255, 255));
  CFont font;
  // At least 1, since a height of 0 makes GDI choose its default size. The angle is passed in
  // tenths of a degree: pi / 2 becomes 900.
  font.CreateFont(std::max(1, static_cast<int>(textHeight * 400 / scale)), 0,
                  static_cast<int>(t * 180 / kPi * 10), 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_TT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, L"宋体");
  CPen* oldPen = m_pMemDC->SelectObject(&pen);
  CFont* oldFont = m_pMemDC->SelectObject(&font);
  m_pMemDC->SetTextColor(RGB(255, 255, 255));
  m_pMemDC->SetBkMode(TRANSPARENT);
  m_pMemDC->SetTextAlign(TA_BOTTOM | TA_CENTER);
  DrawLine(p1, e1);
  DrawLine(p2, e2);
  DrawArrowLine(d1, d2, arrowSize, arrowSize / 3, 1, 1, RGB(255, 255, 255));
  zorPoint3D middle;
  m_math.MidPoint3D(d1, d2, middle);
  DrawText(middle, text);
  // Measured while the dimension's font is still selected, since the extent depends on it. Align 4
  // matches the bottom centre alignment set above.
  const RECT box = GetTextRect(middle, text, 4);
  m_pMemDC->SelectObject(oldFont);
  m_pMemDC->SelectObject(oldPen);
  return box;
}

void V_Cls_CanvasStatic::DrawBreakLine(const zorPoint3D& p1, const zorPoint3D& p2, const zorPoint3D& middle,
                                       double size) {
  if (!m_pMemDC) return;
  const double a = m_math.GetPoint3dAngle(p1, p2);
  // On a horizontal line with size 10 and the middle at (0, 0) the zigzag runs through (-20, 0),
  // (-10, -10), (10, 10) and (20, 0).
  const zorPoint3D q1 = m_math.PolarPoint3D(middle, -2 * size, a);
  const zorPoint3D q2 = m_math.PolarPoint3D(m_math.PolarPoint3D(middle, -size, a), size, a - kPi / 2);
  const zorPoint3D q3 = m_math.PolarPoint3D(m_math.PolarPoint3D(middle, size, a), size, a + kPi / 2);
  const zorPoint3D q4 = m_math.PolarPoint3D(middle, 2 * size, a);
  const zorPoint3D run[6] = {p1, q1, q2, q3, q4, p2};
  DrawPolyline(run, 6, 0);
}

void V_Cls_CanvasStatic::DrawText(const zorPoint3D& point, const CString& text) {
  if (!m_pMemDC) return;
  POINT p;
  WorldToPixel(point, p);
  // Font, colour and alignment are whatever the caller has selected into the context.
  m_pMemDC->TextOut(p.x, p.y, text);
}

RECT V_Cls_CanvasStatic::GetTextRect(const zorPoint3D& point, const CString& text, int align) {
  RECT r{0, 0, 0, 0};
  if (!m_pMemDC) return r;
  const CSize ext = m_pMemDC->GetTextExtent(text);
  POINT p;
  WorldToPixel(point, p);
  // Bits of align: 1 centres vertically, 8 puts the top at the point, otherwise the bottom is
  // there; 2 puts the left edge at the point, 4 centres, otherwise the right edge is there. Align
  // 4 with a 40 x 16 text at pixel (100, 50) gives 80, 34 to 120, 50.
  if (align & 1) r.top = p.y - ext.cy / 2;
  else if (align & 8) r.top = p.y;
  else r.top = p.y - ext.cy;
  if (align & 2) r.left = p.x;
  else if (align & 4) r.left = p.x - ext.cx / 2;
  else r.left = p.x - ext.cx;
  r.right = r.left + ext.cx;
  r.bottom = r.top + ext.cy;
  return r;
}

// ---- messages -------------------------------------------------------------------------------

void V_Cls_CanvasStatic::OnPaint() {
  // Validates the update region, without which WM_PAINT would keep coming; the drawing itself uses
  // the client context of DrawBackground.
  CPaintDC dc(this);
  DrawBackground();
}

void V_Cls_CanvasStatic::OnSize(UINT, int cx, int cy) {
  m_nPixelW = cx;
  m_nPixelH = cy;
}

void V_Cls_CanvasStatic::OnLButtonDown(UINT nFlags, CPoint point) {
  if (m_bInteractive) {
    // The focus brings later wheel messages to this control.
    SetFocus();
    if (CWnd* owner = Owner())
      owner->SendMessage(WM_CANVAS_LBUTTON, nFlags, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
  }
  Default();
}

void V_Cls_CanvasStatic::OnMButtonDown(UINT, CPoint point) {
  // This string is the flag that OnMouseMove and OnSetCursor test; the button's release empties
  // it.
  m_strMouseMode = L"PAN";
  m_ptPan = point;
  m_ptTurn = point;
  Default();
}

void V_Cls_CanvasStatic::OnMButtonUp(UINT, CPoint) {
  m_strMouseMode.Empty();
  Default();
}

void V_Cls_CanvasStatic::OnMouseMove(UINT nFlags, CPoint point) {
  if (!m_bInteractive) {
    Default();
    return;
  }
  const bool turning = (nFlags & MK_CONTROL) && (nFlags & MK_MBUTTON);
  if (m_strMouseMode == L"PAN" && !turning) {
    m_nCursor = IDC_CANVAS_PAN;
    // The signs make the picture follow the pointer: 10 pixels to the right lower the origin's x
    // by 10 * scale. The early return below leaves m_ptPan alone, which is what lets small moves
    // accumulate.
    const int dx = m_ptPan.x - point.x, dy = point.y - m_ptPan.y;
    // Small moves add up until they reach 3 pixels.
    if (std::abs(dx) + std::abs(dy) < 3) {
      Default();
      return;
    }
    m_ptOrigin.x += dx * scale;
    m_ptOrigin.y += dy * scale;
    m_ptPan = point;
    DrawBackground();
  } else if (turning && m_b3DMode) {
    // 0.004 radians per pixel, so a drag of 100 pixels turns by 0.4, about 23 degrees.
    m_dAngleA -= (m_ptTurn.y - point.y) * 0.004;
    m_dAngleB -= (m_ptTurn.x - point.x) * 0.004;
    m_nCursor = IDC_CANVAS_TURN;
    m_ptTurn = point;
    DrawBackground();
  }
  if (m_bViewSwitcher) RunSwitcher(point);
  m_ptPan = point;
  m_ptTurn = point;
  Default();
}

BOOL V_Cls_CanvasStatic::OnMouseWheel(UINT, short zDelta, CPoint pt) {
  if (!m_bInteractive) return static_cast<BOOL>(Default());
  double f = 1.0;
  if (zDelta < 0) {
    // The limit is tested before the step, so the last step may end somewhat beyond it. The two
    // factors are reciprocal: one notch out and one in restore the scale.
    if (scale > m_dMaxScale) return 0;
    f = 23.0 / 17.0;
  } else if (zDelta > 0) {
    if (scale < m_dMinScale) return 0;
    f = 17.0 / 23.0;
  } else {
    return 0;
  }
  // Wheel messages carry screen coordinates, unlike the other mouse messages.
  POINT c = pt;
  ScreenToClient(&c);
  const double mx = m_ptOrigin.x + c.x * scale;
  const double my = m_ptOrigin.y + (m_nPixelH - c.y) * scale;
  // Keeps the world point under the pointer in place. With that point at 100, the origin at 0 and
  // f = 17/23 the origin moves to about 26.1.
  m_ptOrigin.x = (1 - f) * mx + f * m_ptOrigin.x;
  m_ptOrigin.y = (1 - f) * my + f * m_ptOrigin.y;
  m_ptOrigin.z = f * m_ptOrigin.z;
  scale *= f;
  DrawBackground();
  return 1;
}

BOOL V_Cls_CanvasStatic::OnSetCursor(CWnd*, UINT nHitTest, UINT) {
  if (nHitTest == HTCLIENT && m_strMouseMode == L"PAN") m_nCursor = IDC_CANVAS_PAN;
  return static_cast<BOOL>(Default());
}

void V_Cls_CanvasStatic::OnDestroy() {
  ReleaseMemoryDC();
  Default();
}

// ---- view switcher --------------------------------------------------------------------------

void V_Cls_CanvasStatic::RunSwitcher(const POINT& pointer) {
  CRect client;
  GetClientRect(&client);
  // The handle is the thin strip that opens the switcher, the hot zone the larger area that keeps
  // it open. In a client 400 wide they start at x = 316 and x = 311.
  const CRect handle(client.right - 84, client.top + 1, client.right, client.top + 4);
  const CRect hot(client.right - 89, client.top, client.right, client.top + 26);
  const bool inHot = hot.PtInRect(pointer) != 0;
  CClientDC dc(this);
  auto reference = [&](int top) { return CRect(hot.left, client.top + top, client.right, client.top + top + 26); };
  // The slide of 17 one-pixel steps is drawn without its waits.
  auto slide = [&](int from, int to) {
    const int dir = to > from ? 1 : -1;
    for (int top = from;; top += dir) {
      // Each step wipes the zone first, or the buttons' previous position would remain visible.
      dc.FillSolidRect(&hot, m_crBack);
      DrawButtons(dc, reference(top), nullptr);
      if (top == to) break;
    }
  };
  if (inHot) {
    if (m_bSwitcherOpen) {
      DrawButtons(dc, reference(0), &pointer);
    } else if (handle.PtInRect(pointer)) {
      slide(-16, 0);
      m_bSwitcherOpen = true;
    }
    return;
  }
  if (m_bSwitcherOpen) {
    slide(0, -16);
    dc.FillSolidRect(&hot, m_crBack);
    m_bSwitcherOpen = false;
  }
  DrawHandle(dc, client);
}

void V_Cls_CanvasStatic::DrawHandle(CDC& dc, const CRect& client) {
  const COLORREF colours[3] = {0xDCDCDC, 0xAAAAAA, 0x7F7F7F};
  for (int i = 0; i < 3; ++i) {
    CPen pen(PS_SOLID, 1, colours[i]);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(client.right - 84, client.top + 1 + i);
    dc.LineTo(client.right, client.top + 1 + i);
    dc.SelectObject(old);
  }
}

void V_Cls_CanvasStatic::DrawButtons(CDC& dc, const RECT& reference, const POINT* pointer) {
  for (int i = 0; i < 4; ++i) {
    // Buttons are 16 pixels wide with gaps of 5, counted from the right: with the right edge at
    // 400, button 0 spans 379 to 395 and button 3 spans 316 to 332.
    const int right = reference.right - 5 - i * 21;
    m_rcButtons[i] = CRect(right - 16, reference.top + 5, right, reference.top + 21);
  }
  if (pointer) {
    for (int i = 0; i < 4; ++i) {
      if (!CRect(m_rcButtons[i]).PtInRect(*pointer)) continue;
      // Hovering alone chooses a view; resting on the current button sends nothing and redraws
      // nothing.
      if (i == g_nCanvasViewButton) return;
      g_nCanvasViewButton = i;
      // Off during the message, so that a repaint by the owner does not enter RunSwitcher again
      // from here. The buttons are then drawn below, over that repaint, with the new one marked.
      m_bViewSwitcher = false;
      if (CWnd* owner = Owner())
        owner->SendMessage(WM_CANVAS_VIEW, static_cast<WPARAM>(GetDlgCtrlID()), kViewOfButton[i]);
      m_bViewSwitcher = true;
      break;
    }
  }
  CFont small, large;
  small.CreatePointFont(100, L"宋体");
  large.CreatePointFont(120, L"宋体");
  CPen pen(PS_SOLID, 1, 0x00FF00);
  CPen* oldPen = dc.SelectObject(&pen);
  CFont* oldFont = dc.SelectObject(&small);
  dc.SetTextColor(0xC8FF00);
  dc.SetBkMode(TRANSPARENT);
  for (int i = 0; i < 4; ++i) {
    CRect r(m_rcButtons[i]);
    const bool current = i == g_nCanvasViewButton;
    // The current button grows from 16 to 20 pixels and takes the larger font; the stored
    // rectangle, used for hit testing, keeps its size.
    if (current) r.InflateRect(2, 2);
    dc.MoveTo(r.left, r.top);
    dc.LineTo(r.right, r.top);
    dc.LineTo(r.right, r.bottom);
    dc.LineTo(r.left, r.bottom);
    dc.LineTo(r.left, r.top);
    dc.SelectObject(current ? &large : &small);
    dc.DrawText(CString(kButtonLabel[i]), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  // The old font and pen go back before the local ones are destroyed.
  dc.SelectObject(oldFont);
  dc.SelectObject(oldPen);
}
