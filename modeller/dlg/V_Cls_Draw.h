#pragma once
// Preview drawings of the definition dialogs, created by class name through the class list. A
// preview holds no geometry: its dialog sets the canvas, the view, the annotation unit and the
// anchor, and on each WM_CANVAS_DRAW calls the member preview's Draw with the record it edits.
#include "classlib/CObject.h"
#include "classlib/CString.h"
#include "entities/PolylineWidening.h"
#include "entities/EntityUtilities.h"
#include "geometry/zorZiv.h"
#include "ui/CDC.h"
#include "ui/CRect.h"

class V_Cls_CanvasStatic;

/// Views of a preview: none, 3-D (the canvas turns the points), plan (x, y), side onto y-z,
/// front onto x-z.
enum PreviewView { kViewNone = 0, kView3D = 1, kViewPlan = 4, kViewSide = 5, kViewFront = 6 };

/// The canvas turn angles of the 3-D view (radians).
inline constexpr double kPreviewAngleA = -1.0471975511965976;
inline constexpr double kPreviewAngleB = 0.2;

/// Drawing operations with a view projection, in model millimetres.
class V_Cls_Draw : public CObject, public zorMathEx {
  DECLARE_SERIAL(V_Cls_Draw)

 public:
  V_Cls_Draw() = default;

  /// The canvas drawn into, not owned.
  V_Cls_CanvasStatic* m_pCanvas = nullptr;
  /// Annotation unit in model units (the dialogs set 100).
  double m_dScale = 1.0;
  int m_nViewMode = kViewNone;
  /// Nonzero: every drawing operation returns without touching the canvas.
  int m_bNoDraw = 0;
  /// Made and destroyed with the preview; nothing fills it.
  V_Cls_GetSteel m_getSteel;

  /// Plan (x, y, 0), side (y, z, 0), front (x, z, 0); other views the point itself.
  void ProjectPoint(zorPoint3D& out, const zorPoint3D& point) const;
  void DrawLine(const zorPoint3D& p1, const zorPoint3D& p2);
  /// Unprojected: the canvas applies its turn.
  void DrawLine3D(const zorPoint3D& p1, const zorPoint3D& p2);
  void DrawPolyline(const zorPoint3D* points, int count, int closed);
  /// Unprojected polyline.
  void DrawPolygon(const zorPoint3D* points, int count, int closed);
  /// Per corner: bottom edge, top edge, vertical edge; views 1, 4, 5, 6 only.
  void DrawPrism(const zorPoint3D* bottom, const zorPoint3D* top, int count);
  /// Unprojected hollow circle.
  void DrawCircle(const zorPoint3D& center, double radius);
  void DrawArc(const zorPoint3D& center, double radius, double startAngle, double endAngle, double height);
  void DrawBreakLine(const zorPoint3D& p1, const zorPoint3D& p2, const zorPoint3D& middle, double size);
  /// A dimension of the projected points with arrows of 50; views 0, 4, 5, 6 only. Returns the
  /// pixel rectangle of its text, empty when nothing was drawn.
  RECT DrawDimension(const zorPoint3D& p1, const zorPoint3D& p2, const CString& text, double offset, int side,
                     double textHeight);
  void DrawTextAt(const zorPoint3D& point, const CString& text);
  /// A text centred under the point in its own font of height × 400 / scale pixels (at least 1).
  RECT DrawLabel(const zorPoint3D& point, const CString& text, double height);
};

/// A preview anchored at a model point: the local origin of the member.
class V_Cls_Draw_Ent : public V_Cls_Draw {
  DECLARE_SERIAL(V_Cls_Draw_Ent)

 public:
  V_Cls_Draw_Ent() = default;
  zorPoint3D m_ptBase;
};

/// The text of a dimension: "%d" of the whole number.
CString PreviewNumber(long value);

/// The pens of a preview: the white stock pen first, then pens (solid, 1 pixel unless asked) of the
/// colours the preview asks for; the pen selected before comes back at the end. Nothing while drawing is
/// suppressed or there is no canvas.
class PreviewPen {
 public:
  explicit PreviewPen(const V_Cls_Draw& preview);
  ~PreviewPen();
  PreviewPen(const PreviewPen&) = delete;
  PreviewPen& operator=(const PreviewPen&) = delete;
  void Use(COLORREF color, int width = 1, int style = PS_SOLID);
  void UseWhite();

 private:
  class CDC* m_dc = nullptr;
  class CPen* m_old = nullptr;
  class CPen* m_current = nullptr;
};

/// What a dialog sets before it asks its canvas to repaint: the canvas fitted to width × height
/// (model units) on black, turned by kPreviewAngleA and kPreviewAngleB in the 3-D view and flat in
/// every other; the preview drawing into it in that view, annotation unit 100, anchored at the
/// point; then the repaint (the canvas sends WM_CANVAS_DRAW to its parent, which calls Draw).
void SetUpPreview(V_Cls_CanvasStatic& canvas, V_Cls_Draw_Ent& preview, int view, double width, double height,
                  const zorPoint3D& anchor);
/// Widens the smaller side of width × height so that their ratio equals the canvas's pixel
/// aspect ratio.
void FitToCanvasAspect(const V_Cls_CanvasStatic& canvas, double& width, double& height);
