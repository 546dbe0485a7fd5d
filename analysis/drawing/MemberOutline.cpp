/*
 * Draws outlines, circles and axes through GraphicFunc and ties each entity to its member by
 * storing the index as extended data. The outline and circle functions select their layer
 * themselves, while the axis function draws on whatever layer the caller has set. Tagging comes
 * only after the host has returned success (0), since it needs the new entity's id.
 */
#include "drawing/MemberOutline.h"

#include <utility>
#include <vector>

#include "geometry/gePolygon2d.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxXData.h"
#include "model/CBaseEle.h"
#include "model/DrawLayers.h"

namespace {
void TagOutlineEntity(std::uint64_t id, const wchar_t* tag, int index) {
  huxXDataArray xd;
  xd.Add(huxXData(index, huxXData::kInt));
  GraphicFunc::SetXDatasetAt(id, tag, xd);
}
}  // namespace

std::uint64_t DrawTaggedOutline(const gePolygon2d& outline, std::uint64_t layerId, const wchar_t* layerName,
                                const wchar_t* tag, int index) {
  const int n = outline.GetCount();
  if (n < 3) return 0;
  UseResultLayer(layerId, layerName);
  std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    x[static_cast<size_t>(i)] = outline.VertexAt(i).x;
    y[static_cast<size_t>(i)] = outline.VertexAt(i).y;
  }
  std::uint64_t id = 0;
  if (GraphicFunc::AddPolyCurve2d(n, x.data(), y.data(), &id, 1) != 0) return 0;
  TagOutlineEntity(id, tag, index);
  return id;
}

std::uint64_t DrawTaggedCircle(double x, double y, double diameter, std::uint64_t layerId, const wchar_t* layerName,
                               const wchar_t* tag, int index) {
  // Written as a negated test so that a NaN diameter is refused along with zero and negative ones.
  if (!(diameter > 0.0)) return 0;
  UseResultLayer(layerId, layerName);
  std::uint64_t id = 0;
  if (GraphicFunc::AddCircle2d(x, y, diameter * 0.5, &id) != 0) return 0;
  TagOutlineEntity(id, tag, index);
  return id;
}

bool DrawTaggedAxis(const CBaseEle& e, const wchar_t* tag) {
  std::uint64_t id = 0;
  int rc;
  if (e.m_bArc != 0) {
    const geArc2d& a = e.m_arc;
    double a0 = a.StartAngle(), a1 = a0 + (a.IsClockwise() ? -a.Sweep() : a.Sweep());
    // The arc's ends are passed in rising order: a clockwise sweep of 1.0 from 1.5 ends at 0.5 and
    // is swapped to run from 0.5 to 1.5.
    if (a1 < a0) std::swap(a0, a1);
    rc = GraphicFunc::AddArc2d(a.Center().x, a.Center().y, a.Radius(), a0, a1, &id);
  } else {
    rc = GraphicFunc::AddLine2d(e.m_line.Point1().x, e.m_line.Point1().y, e.m_line.Point2().x, e.m_line.Point2().y, &id);
  }
  if (rc != 0) return false;
  huxXDataArray xd;
  xd.Add(huxXData(e.m_nIndex, huxXData::kInt));
  GraphicFunc::SetXDatasetAt(id, tag, xd);
  return true;
}
