// Drawing of grid nodes, grid lines and region polygons into the display layers.
#include <cmath>

#include "classlib/CString.h"
#include "common/CommonGeom.h"
#include "display/JCBaseLayer.h"
#include "display/JCBasePrinter.h"
#include "display/JCZiziRedave.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "geometry/JCZivPoly.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxXData.h"

namespace {
// The handle is an index into the layer table of the drawing context, so the context must have its
// layer object set before anything is drawn.
std::uint64_t Layer(JCZiziRedave* dc, int handle) { return dc->m_pLayer->m_hLayer[handle]; }
std::uint64_t TextStyle(JCZiziRedave* dc) { return dc->m_pLayer->m_hLayer[JCBaseLayer::kTextStyle]; }
}  // namespace

// Point and number have separate switches, so either can appear without the other.
void JCZivNode::Draw(JCZiziRedave* dc) {
  if (dc->m_pPrinter->m_bZivNode) DrawZivNode(dc);
  if (dc->m_pPrinter->m_bZivNodeID) DrawID(dc);
}

void JCZivNode::DrawZivNode(JCZiziRedave* dc) {
  GraphicFunc::SetCurrentLayer(Layer(dc, JCBaseLayer::kGridNode));
  GraphicFunc::AddPoint2d(m_Pos.x, m_Pos.y);
}

void JCZivNode::DrawID(JCZiziRedave* dc) {
  GraphicFunc::SetCurrentLayer(Layer(dc, JCBaseLayer::kGridNode));
  CString text;
  // Indexes count from 0 and labels from 1, so node 0 is shown as 1.
  text.Format(L"%d", m_nIndex + 1);
  GraphicFunc::AddText(text, m_Pos.x, m_Pos.y, nullptr, 48, TextStyle(dc), dc->m_dTextHeight * 0.5, 0.0, 0, 0, 0, 0);
}

void JCZivLine::Draw(JCZiziRedave* dc) {
  if (dc->m_pPrinter->m_bZivLine) DrawZivLine(dc);
  if (dc->m_pPrinter->m_bZivLineID) DrawID(dc);
}

// Draws from the stored line or arc, so CalcuZivLinePos must have run since the nodes last
// changed.
void JCZivLine::DrawZivLine(JCZiziRedave* dc) {
  GraphicFunc::SetCurrentLayer(Layer(dc, JCBaseLayer::kGridLine));
  std::uint64_t id = 0;
  int rc = 0;
  if (IsArcGrid()) {
    const double start = m_Arc.StartAngle();
    // The sweep is used as a magnitude and the sense decides its sign. A clockwise arc starting at
    // 90° with a sweep of 60° ends at 30°, and is passed on with the ends swapped, from 30° to
    // 90°.
    const double end = m_Arc.IsClockwise() ? start - m_Arc.Sweep() : start + m_Arc.Sweep();
    // The host's arcs run counter-clockwise from the start to the end angle.
    rc = m_Arc.IsClockwise()
             ? GraphicFunc::AddArc2d(m_Arc.Center().x, m_Arc.Center().y, m_Arc.Radius(), end, start, &id)
             : GraphicFunc::AddArc2d(m_Arc.Center().x, m_Arc.Center().y, m_Arc.Radius(), start, end, &id);
  } else {
    rc = GraphicFunc::AddLine2d(m_Line.Point1().x, m_Line.Point1().y, m_Line.Point2().x, m_Line.Point2().y, &id);
  }
  // Only a successful add leaves an id worth tagging. The tag holds the index counted from 0,
  // unlike the label, which adds 1.
  if (rc == 0) {
    huxXDataArray data;
    data.Add(huxXData(m_nIndex, huxXData::kInt));
    GraphicFunc::SetXDatasetAt(id, L"qz_ZivLine", data);
  }
  if (dc->m_bDrawLocalSystem && (dc->m_nLocalSystemMask & 0x1)) {
    // Arc lines take their chord.
    const geVector2d d = m_Line.Point2() - m_Line.Point1();
    const double len = d.Length();
    // A line whose ends coincide has no direction; skipping it avoids a division by zero.
    if (len > 0.0) {
      // The local y axis runs along the line and the x axis is that direction turned 90°
      // clockwise. For d = (1000, 0), y is (1, 0) and x is (0, -1).
      const geVector2d xAxis(d.y / len, -d.x / len), yAxis(d.x / len, d.y / len);
      dc->DrawLocalSystem(m_Line.PointAt(0.5), xAxis, yAxis, 200.0);
    }
  }
}

void JCZivLine::DrawID(JCZiziRedave* dc) {
  GraphicFunc::SetCurrentLayer(Layer(dc, JCBaseLayer::kGridLine));
  CString text;
  // A line without an axis has axis number -1 and is labelled with 0 in the brackets, as in "5(0)"
  // for index 4.
  text.Format(L"%d(%d)", m_nIndex + 1, m_nAxisID + 1);
  gePoint2d pos;
  double angle = 0.0;
  // An arc needs all three stored points; with only two it falls through to the straight case and
  // is labelled at the middle of its chord.
  if (IsArcGrid() && m_PosArray.GetCount() >= 3) {
    geArc2d arc;
    // The vertex list holds begin, end, centre in that order, hence the centre is taken from index
    // 2.
    arc.SetC2P(m_PosArray.GetAt(2), m_PosArray.GetAt(0), m_PosArray.GetAt(1), 0);
    pos = arc.PointAt(0.5);
    angle = GetLineAngle();
  } else if (m_PosArray.GetCount() >= 2) {
    const gePoint2d& a = m_PosArray.GetAt(0);
    const gePoint2d& b = m_PosArray.GetAt(1);
    pos = gePoint2d((a.x + b.x) * 0.5, (a.y + b.y) * 0.5);
    angle = m_Line.DirectionAt(0.5);
  } else {
    // Without computed vertices there is no place for the label, so nothing is written.
    return;
  }
  AngleTo14(angle);
  GraphicFunc::AddText(text, pos.x, pos.y, nullptr, 17, TextStyle(dc), dc->m_dTextHeight * 0.5, angle, 0, 0, 0, 0);
}

void JCZivPoly::Draw(JCZiziRedave* dc) {
  if (dc->m_pPrinter->m_nDisplayMode == 1001) DrawZivPoly(dc);
}

void JCZivPoly::DrawZivPoly(JCZiziRedave* dc) {
  const int n = m_Poly.NumVerts();
  // Leaves before the layer changes and before a barycentre is asked of an outline without
  // vertices.
  if (n == 0) return;
  GraphicFunc::SetCurrentLayer(Layer(dc, JCBaseLayer::kPolygon));
  std::vector<double> xs(n), ys(n);
  for (int i = 0; i < n; ++i) {
    xs[i] = m_Poly[i].x;
    ys[i] = m_Poly[i].y;
  }
  GraphicFunc::AddPolyCurve2d(n, xs.data(), ys.data(), nullptr, 1, nullptr, 0.0);
  const gePoint2d c = m_Poly.BaryCenter();
  CString text;
  text.Format(L"%d", m_nIndex + 1);
  // The number sits above the barycentre by one and a half text heights: with a text height of 300
  // it is shifted by 450 and written 900 high.
  GraphicFunc::AddText(text, c.x, c.y + 1.5 * dc->m_dTextHeight, nullptr, 49, TextStyle(dc), 3.0 * dc->m_dTextHeight,
                       0.0, 0, 0, 0, 0);
}
