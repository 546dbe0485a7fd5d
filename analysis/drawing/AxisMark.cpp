// The result drawer's axis marks of members: the mark line and the member's axis at its outline.
#include <algorithm>
#include <cstdio>

#include "drawing/CZiziRedave.h"
#include "geometry/gePolyCurve.h"
#include "graphics/GraphicFunc.h"
#include "model/CZivLine.h"

namespace {

gePoint2d SegmentMiddle(const gePolyCurve& curve, int i) {
  return curve.IsArcSeg(i) ? curve.ArcSegAt(i).PointAt(0.5) : curve.LineSegAt(i).MidPoint();
}

}  // namespace

void CZiziRedave::DrawMemberAxisMark(const gePolyCurve& outline, const CZivLine& axisOwner) const {
  GraphicFunc::SetCurrentLayer(layer->rangeLayer);
  // Four vertices are required because segments 0 and 2 are used below as opposite sides.
  if (outline.IsCircle() || outline.NumVerts() != 4) return;
  const gePoint2d axisMid = axisOwner.IsArcGrid() ? axisOwner.GetArc2d().PointAt(0.5) : axisOwner.GetLine2d().MidPoint();
  DrawAxisMarkLine(geLine2d(SegmentMiddle(outline, 0), axisMid));
  DrawAxisMarkLine(geLine2d(SegmentMiddle(outline, 2), axisMid));
}

void CZiziRedave::DrawAxisMarkLine(const geLine2d& line) const {
  const double len = line.Length();
  // Written as a negation so that a NaN length is rejected too; it also keeps the divisions by len
  // away from zero.
  if (!(len > 100.0)) return;
  // The ticks reach 200 mm along lines of 1000 mm and more, a fifth of shorter ones.
  const double t = 200.0 / std::max(len, 1000.0);
  // Sideways reach of the ticks. A 500 mm line has t = 0.2 and d = 100, so a tick ends 100 mm
  // along and 100 mm aside.
  const double d = std::min(0.2 * len, 200.0);
  const gePoint2d a = line.Point1(), b = line.Point2();
  // Left-hand normal of a→b, scaled to d.
  const double nx = -(b.y - a.y) / len * d, ny = (b.x - a.x) / len * d;

  GraphicFunc::SetCurrentLayer(layer->rangeLayer);
  GraphicFunc::SetOverrideLineWeight(18);
  std::uint64_t id = 0;
  // The id is used after a successful add only; the ticks get no line type of their own.
  if (GraphicFunc::AddLine2d(a.x, a.y, b.x, b.y, &id) == 0) GraphicFunc::SetEntLineTypeAt(id, layer->dashDotType);
  const gePoint2d ps = line.PointAt(t), pe = line.PointAt(1.0 - t);
  GraphicFunc::AddLine2d(a.x, a.y, ps.x + nx, ps.y + ny);
  GraphicFunc::AddLine2d(a.x, a.y, ps.x - nx, ps.y - ny);
  GraphicFunc::AddLine2d(b.x, b.y, pe.x + nx, pe.y + ny);
  GraphicFunc::AddLine2d(b.x, b.y, pe.x - nx, pe.y - ny);
  // The weight override is shared drawing state and would otherwise carry over to whatever is
  // drawn next, starting with the length text.
  GraphicFunc::ClearOverrideLineWeight();

  GraphicFunc::SetCurrentLayer(layer->resultLayer);
  wchar_t text[64];
  std::swprintf(text, 64, L"%.0f", len);
  const gePoint2d mid = line.MidPoint();
  GraphicFunc::AddText(text, mid.x, mid.y, nullptr, 33, layer->textStyle, 150.0, 0.0);
}
