/*
 * Forwards preview drawing to the canvas. Each operation first returns when drawing is suppressed
 * or no canvas is set; most then flatten their points onto the plane of the current view, while a
 * few pass them on as they are. SetUpPreview links preview and canvas and ends with the repaint in
 * which the owner draws, so it has to run before a picture can appear. A PreviewPen lives for the
 * length of one drawing and works on the canvas's off-screen context.
 */
#include "dlg/V_Cls_Draw.h"

#include "dlg/V_Cls_CanvasStatic.h"

#include <algorithm>
#include <vector>

IMPLEMENT_SERIAL(V_Cls_Draw, CObject, 1)
IMPLEMENT_SERIAL(V_Cls_Draw_Ent, V_Cls_Draw, 1)

namespace {
constexpr double kArrowSize = 50.0;
}

// In the front view (100, 200, 3000) becomes (100, 3000, 0), in the side view (200, 3000, 0). The
// default keeps z because the canvas needs it for its own turn in the 3-D view.
void V_Cls_Draw::ProjectPoint(zorPoint3D& out, const zorPoint3D& p) const {
  switch (m_nViewMode) {
    case kViewPlan: out = {p.x, p.y, 0.0}; break;
    case kViewFront: out = {p.x, p.z, 0.0}; break;
    case kViewSide: out = {p.y, p.z, 0.0}; break;
    default: out = p; break;
  }
}

void V_Cls_Draw::DrawLine(const zorPoint3D& p1, const zorPoint3D& p2) {
  if (m_bNoDraw || !m_pCanvas) return;
  zorPoint3D a, b;
  ProjectPoint(a, p1);
  ProjectPoint(b, p2);
  m_pCanvas->DrawLine(a, b);
}

void V_Cls_Draw::DrawLine3D(const zorPoint3D& p1, const zorPoint3D& p2) {
  if (m_bNoDraw || !m_pCanvas) return;
  m_pCanvas->DrawLine(p1, p2);
}

void V_Cls_Draw::DrawPolyline(const zorPoint3D* points, int count, int closed) {
  if (m_bNoDraw || !m_pCanvas || !points) return;
  // Going through DrawLine projects each segment. A count below 2 draws nothing.
  for (int i = 0; i + 1 < count; ++i) DrawLine(points[i], points[i + 1]);
  if (closed && count > 1) DrawLine(points[0], points[count - 1]);
}

void V_Cls_Draw::DrawPolygon(const zorPoint3D* points, int count, int closed) {
  if (m_bNoDraw || !m_pCanvas || !points || count < 1) return;
  m_pCanvas->DrawPolyline(points, count, closed);
}

void V_Cls_Draw::DrawPrism(const zorPoint3D* bottom, const zorPoint3D* top, int count) {
  if (m_bNoDraw || !m_pCanvas || count < 1 || !bottom || !top) return;
  const bool projected = m_nViewMode == kViewPlan || m_nViewMode == kViewSide || m_nViewMode == kViewFront;
  if (!projected && m_nViewMode != kView3D) return;
  // Copies are projected, so the caller's corners stay unchanged. In the 3-D view the copies go on
  // as they are and the canvas turns them.
  std::vector<zorPoint3D> b(bottom, bottom + count), t(top, top + count);
  if (projected)
    for (int i = 0; i < count; ++i) ProjectPoint(b[i], bottom[i]), ProjectPoint(t[i], top[i]);
  for (int i = 0; i < count; ++i) {
    // The last corner joins back to the first: with 4 corners, i = 3 gives j = 0.
    const int j = i + 1 < count ? i + 1 : 0;
    m_pCanvas->DrawLine(b[i], b[j]);
    m_pCanvas->DrawLine(t[i], t[j]);
    m_pCanvas->DrawLine(t[i], b[i]);
  }
}

void V_Cls_Draw::DrawCircle(const zorPoint3D& center, double radius) {
  if (m_bNoDraw || !m_pCanvas) return;
  m_pCanvas->DrawCircle(center, radius, 0);
}

void V_Cls_Draw::DrawArc(const zorPoint3D& center, double radius, double startAngle, double endAngle, double height) {
  if (m_bNoDraw || !m_pCanvas) return;
  zorPoint3D c;
  ProjectPoint(c, center);
  m_pCanvas->DrawArc(c, radius, startAngle, endAngle, height);
}

void V_Cls_Draw::DrawBreakLine(const zorPoint3D& p1, const zorPoint3D& p2, const zorPoint3D& middle, double size) {
  if (m_bNoDraw || !m_pCanvas) return;
  m_pCanvas->DrawBreakLine(p1, p2, middle, size);
}

RECT V_Cls_Draw::DrawDimension(const zorPoint3D& p1, const zorPoint3D& p2, const CString& text, double offset, int side,
                               double textHeight) {
  RECT none{0, 0, 0, 0};
  if (m_bNoDraw || !m_pCanvas) return none;
  // Dimensions are flat, so the 3-D view draws none and returns the empty rectangle.
  if (m_nViewMode != kViewNone && m_nViewMode != kViewPlan && m_nViewMode != kViewSide && m_nViewMode != kViewFront)
    return none;
  zorPoint3D a, b;
  ProjectPoint(a, p1);
  ProjectPoint(b, p2);
  return m_pCanvas->DrawDimension(a, b, text, offset, side, textHeight, kArrowSize);
}

void V_Cls_Draw::DrawTextAt(const zorPoint3D& point, const CString& text) {
  if (m_bNoDraw || !m_pCanvas) return;
  zorPoint3D p;
  ProjectPoint(p, point);
  m_pCanvas->DrawText(p, text);
}

RECT V_Cls_Draw::DrawLabel(const zorPoint3D& point, const CString& text, double height) {
  RECT none{0, 0, 0, 0};
  if (m_bNoDraw || !m_pCanvas) return none;
  CDC* dc = m_pCanvas->GetDrawDC();
  if (!dc) return none;
  CPen pen(PS_SOLID, 1, RGB(255, 255, 255));
  // The scale is model units per pixel, so the text shrinks as the view zooms out: height 0.5 at
  // scale 10 gives 20 pixels. The floor of 1 matters because a height of 0 would make GDI choose
  // its default size.
  CFont font;
  font.CreateFont(std::max(1, static_cast<int>(height * 400 / m_pCanvas->scale)), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                  DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, L"宋体");
  CPen* oldPen = dc->SelectObject(&pen);
  CFont* oldFont = dc->SelectObject(&font);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextAlign(TA_CENTER | TA_TOP);
  zorPoint3D p;
  ProjectPoint(p, point);
  const RECT box = m_pCanvas->GetTextRect(p, text, 4);
  DrawTextAt(point, text);
  // The old font and pen go back before the local ones are destroyed, since a GDI object must not
  // be deleted while it is selected.
  dc->SelectObject(oldFont);
  dc->SelectObject(oldPen);
  return box;
}

void SetUpPreview(V_Cls_CanvasStatic& canvas, V_Cls_Draw_Ent& preview, int view, double width, double height,
                  const zorPoint3D& anchor) {
  // SetView comes first because it makes the off-screen picture that the repaint draws into.
  // DrawBackground comes last because it makes the owner draw at once, using the view, angles and
  // anchor set in between.
  canvas.SetView(CPoint(0, 0), width, height);
  canvas.SetBackColor(0);
  preview.m_bNoDraw = 0;
  preview.m_pCanvas = &canvas;
  preview.m_nViewMode = view;
  canvas.m_b3DMode = view == kView3D ? 1 : 0;
  canvas.m_dAngleA = view == kView3D ? kPreviewAngleA : 0.0;
  canvas.m_dAngleB = view == kView3D ? kPreviewAngleB : 0.0;
  preview.m_dScale = 100.0;
  preview.m_ptBase = anchor;
  canvas.DrawBackground();
}

void FitToCanvasAspect(const V_Cls_CanvasStatic& canvas, double& width, double& height) {
  CRect client;
  canvas.GetClientRect(&client);
  // An empty client area or a size that is not positive leaves both values as they were and avoids
  // a division by zero.
  if (client.Width() <= 0 || client.Height() <= 0 || width <= 0 || height <= 0) return;
  const double aspect = static_cast<double>(client.Width()) / client.Height();
  // A client of 400 × 200 has aspect 2: a model of 1000 × 1000 becomes 2000 × 1000, and one of
  // 4000 × 1000 becomes 4000 × 2000. Neither side shrinks.
  if (width / height < aspect) width = height * aspect;
  else height = width / aspect;
}

PreviewPen::PreviewPen(const V_Cls_Draw& preview) {
  // On an early return m_dc stays null, which turns the other methods and the destructor into
  // no-ops.
  if (preview.m_bNoDraw || !preview.m_pCanvas) return;
  m_dc = preview.m_pCanvas->GetDrawDC();
  if (!m_dc) return;
  m_old = static_cast<CPen*>(m_dc->SelectStockObject(WHITE_PEN));
}

PreviewPen::~PreviewPen() {
  if (!m_dc) return;
  // Pens may nest: each puts back the one it found, so an inner drawing leaves the outer pen
  // selected. Reselecting first also frees m_current for deletion.
  m_dc->SelectObject(m_old);
  delete m_current;
}

void PreviewPen::Use(COLORREF color, int width, int style) {
  if (!m_dc) return;
  CPen* pen = new CPen(style, width, color);
  // The new pen is selected before the previous one is deleted, so the context does not hold a
  // deleted pen.
  m_dc->SelectObject(pen);
  delete m_current;
  m_current = pen;
}

void PreviewPen::UseWhite() {
  if (m_dc) m_dc->SelectStockObject(WHITE_PEN);
}

CString PreviewNumber(long value) {
  CString s;
  s.Format(L"%ld", value);
  return s;
}
