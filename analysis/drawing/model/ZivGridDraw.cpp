// Drawing of grid nodes and grid lines on the result drawing.
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <numbers>

#include "common/CommonGeom.h"
#include "drawing/CZiziRedave.h"
#include "drawing/LocalCoordSystem.h"
#include "geometry/gePolyCurve.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxLayer.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/DrawLayers.h"

namespace {

constexpr int kDrawKindRange = 1006;

// Passes 0 as the layer id, so the layer is identified by its name.
void UseLayer(const wchar_t* name, int colorIndex = -1, int weight = -1) { UseResultLayer(0, name, colorIndex, weight); }

const wchar_t* const kNodeLayer = L"网格点";
const wchar_t* const kRangeLayer = L"范围轮廓";
const wchar_t* const kLineLayer = L"网格线";

/// Direction of an arc's tangent at parameter t (radians).
double ArcTangent(const geArc2d& arc, double t) {
  const geVector2d radial = arc.PointAt(t) - arc.Center();
  // The tangent is a quarter turn from the radius, to the left for counter-clockwise arcs and to
  // the right for clockwise ones.
  return radial.Direction() + (arc.IsClockwise() ? -std::numbers::pi / 2 : std::numbers::pi / 2);
}

}  // namespace

void CZivNode::Draw(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  const CBasePrinter& state = *drawer->printer;
  if (state.bNode) {
    UseLayer(kNodeLayer);
    GraphicFunc::AddPoint2d(m_pos.x, m_pos.y);
  }
  if (state.bNodeNum) DrawID(drawer);
  // The range depends only on the drawing kind, so it appears even when points and numbers are
  // switched off.
  if (state.nDrawKind == kDrawKindRange) DrawRange(drawer);
}

void CZivNode::DrawID(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  UseLayer(kNodeLayer);
  wchar_t text[32];
  // Numbers are shown from one: index 0 reads 1.
  std::swprintf(text, 32, L"%d", m_nIndex + 1);
  GraphicFunc::AddText(text, m_pos.x, m_pos.y, nullptr, 48, drawer->m_nTextStyle, 0.5 * drawer->textSize, 0.0);
}

void CZivNode::DrawRange(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  UseLayer(kRangeLayer, 13, 50);
  // Corners of a fixed 500 × 500 square around the node, counter-clockwise from the upper right. A
  // node at (1000, 1000) gives 750 to 1250 in both directions.
  const double x[4] = {m_pos.x + 250, m_pos.x - 250, m_pos.x - 250, m_pos.x + 250};
  const double y[4] = {m_pos.y + 250, m_pos.y + 250, m_pos.y - 250, m_pos.y - 250};
  GraphicFunc::AddPolyCurve2d(4, x, y, nullptr, 1, nullptr, 1.0);
}

void CZivLine::DrawZivLine(CZiziRedave* drawer) const {
  if (drawer == nullptr || m_aPos.GetCount() < 2) return;
  UseLayer(kLineLayer);
  if (IsArcGrid()) {
    // For an arc the positions hold start, end and centre in that order; DrawID reads them the
    // same way.
    const gePoint2d& c = m_aPos[2];
    const double r = c.DistanceTo(m_aPos[0]);
    GraphicFunc::AddArc2d(c.x, c.y, r, (m_aPos[0] - c).Direction(), (m_aPos[1] - c).Direction());
  } else {
    GraphicFunc::AddLine2d(m_aPos[0].x, m_aPos[0].y, m_aPos[1].x, m_aPos[1].y);
  }
  if (!drawer->ShowsLocalSystem(0)) return;
  geVector2d d = m_line.AsVector();
  const double len = d.Length();
  // Without length there is no direction to divide by, so the axes are left out.
  if (len <= 0.0) return;
  d = d / len;
  // Local y follows the line and local x points to its right, as for straight walls.
  DrawLocalCoordSystem(drawer, m_line.PointAt(0.5), geVector2d(d.y, -d.x), d, 200.0);
}

void CZivLine::DrawID(CZiziRedave* drawer) const {
  if (drawer == nullptr || m_aPos.GetCount() < 2) return;
  UseLayer(kLineLayer);
  wchar_t text[48];
  // Both numbers count from one: index 4 on axis 1 reads 5(2).
  std::swprintf(text, 48, L"%d(%d)", m_nIndex + 1, m_nAxis + 1);
  gePoint2d at;
  double angle = 0.0;
  if (IsArcGrid()) {
    geArc2d arc;
    arc.SetC2P(m_aPos[2], m_aPos[0], m_aPos[1], 0);
    // The text sits on the arc itself, at its middle parameter, and follows the tangent there; the
    // middle of the chord would lie off the curve.
    at = arc.PointAt(0.5);
    angle = ArcTangent(arc, 0.5);
  } else {
    at = m_aPos[0] + (m_aPos[1] - m_aPos[0]) * 0.5;
    angle = m_line.DirectionAt(0.5);
  }
  // Adjusts the angle in place, so it has to come after both branches and before the text is
  // added.
  AngleTo14(angle);
  GraphicFunc::AddText(text, at.x, at.y, nullptr, 17, drawer->m_nTextStyle, 0.5 * drawer->textSize, angle);
}

void CZivLine::DrawRange(CZiziRedave* drawer) const {
  if (drawer == nullptr || drawer->run == nullptr) return;
  const CGridSlabArray& strips = drawer->run->model.m_aGridSlab;
  // A grid line without a strip has no range: the index may be negative or too large, or the slot
  // empty.
  if (m_nGridSlab < 0 || m_nGridSlab >= strips.GetSize() || strips[m_nGridSlab] == nullptr) return;
  gePolyCurve band;
  GetBandOutline(band, strips[m_nGridSlab]->dThick, 0.0);
  // Fewer than two vertices make no curve; leaving here also keeps the range layer from being
  // selected for nothing.
  if (band.NumVerts() < 2) return;
  UseLayer(kRangeLayer, 13, 50);
  GraphicFunc::AddPolyCurve2d(band, nullptr, 1.0);
}
