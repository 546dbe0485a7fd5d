/*
 * Turns the model's grid axes into named polylines. The nodes and region polygons, including those
 * of the run's fsb model when there is one, first build a bounding box that is widened by a
 * margin. An axis then takes one of two paths: a straight one is stretched across that box, an arc
 * is sampled over the angles of its grid-line nodes. A helper that cannot build a line leaves the
 * axis without points, and such axes are dropped.
 */
#include "drawing/UpperPlan.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "fea/CFsbModel.h"
#include "graphics/KovStPlan.h"
#include "model/CBaseModel.h"
#include "model/CZivAxis.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"
#include "model/RunContext.h"

namespace {

// Axes reach this far beyond the nodes and region outlines, mm.
constexpr double kAxisMargin = 2000.0;

// Starts inside out, so the first point sets all four sides and a box without points is recognised
// by x0 > x1.
struct Box {
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  void Add(const gePoint2d& p) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  bool Empty() const { return x0 > x1; }
};

gePoint2d NodeAt(const CBaseModel& m, int index) { return m.m_aZivNode[index]->GetPos().To2d(); }

bool ValidNode(const CBaseModel& m, int index) {
  return index >= 0 && index < m.m_aZivNode.GetSize() && m.m_aZivNode[index] != nullptr;
}

// A straight axis through a and b across the box: from the box's lowest to its highest projection.
void StraightAxis(const gePoint2d& a, const gePoint2d& b, const Box& box, stpPlanAxis& axis) {
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  if (!(len > 0.0)) return;
  const double dx = (b.x - a.x) / len, dy = (b.y - a.y) / len;
  double t0 = 1e300, t1 = -1e300;
  // All four corners are projected because which of them is extreme depends on the direction. t is
  // the signed distance from a, so the axis can start before a and end past b.
  for (double x : {box.x0, box.x1})
    for (double y : {box.y0, box.y1}) {
      const double t = (x - a.x) * dx + (y - a.y) * dy;
      t0 = std::min(t0, t);
      t1 = std::max(t1, t);
    }
  axis.x = {a.x + t0 * dx, a.x + t1 * dx};
  axis.y = {a.y + t0 * dy, a.y + t1 * dy};
}

// An arc axis about centre c through the nodes of its grid lines, from the smallest to the largest angle.
void ArcAxis(const CBaseModel& m, const CZivAxis& a, const gePoint2d& c, stpPlanAxis& axis) {
  const CIntArray& lines = a.GetElemOnAxis()->GetGridLineArray();
  double r = 0.0, a0 = 0.0, lo = 0.0, hi = 0.0;
  bool first = true;
  for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
    if (lines[i] < 0 || lines[i] >= m.m_aZivLine.GetSize() || m.m_aZivLine[lines[i]] == nullptr) continue;
    const CZivLine* l = m.m_aZivLine[lines[i]];
    for (int node : {l->GetBgZivNode(), l->GetEdZivNode()}) {
      if (!ValidNode(m, node)) continue;
      const gePoint2d p = NodeAt(m, node);
      double a = std::atan2(p.y - c.y, p.x - c.x);
      if (first) {
        r = std::hypot(p.x - c.x, p.y - c.y);
        a0 = a;
        first = false;
      }
      // Keeps the difference to the first node within half a turn, so an arc crossing ±180° stays
      // in one piece: from 170° to −170° counts as 20°, not −340°.
      a = a0 + std::remainder(a - a0, 2 * std::numbers::pi);
      lo = std::min(lo, a - a0);
      hi = std::max(hi, a - a0);
    }
  }
  if (first || !(r > 0.0) || !(hi - lo > 0.0)) return;
  // Steps of at most 5°, and at least two of them: 12° gives three steps and four points.
  const int steps = std::max(2, static_cast<int>(std::ceil((hi - lo) / (std::numbers::pi / 36))));
  for (int k = 0; k <= steps; ++k) {
    const double t = a0 + lo + (hi - lo) * k / steps;
    axis.x.push_back(c.x + r * std::cos(t));
    axis.y.push_back(c.y + r * std::sin(t));
  }
}

}  // namespace

std::vector<stpPlanAxis> UpperPlanAxes(const RunContext* run) {
  std::vector<stpPlanAxis> out;
  const CBaseModel* model = run != nullptr ? &run->model : nullptr;
  if (model == nullptr) return out;
  const CBaseModel& m = *model;
  Box box;
  for (const CZivNode* n : m.m_aZivNode)
    if (n != nullptr) box.Add(n->GetPos().To2d());
  auto addPolygons = [&box](const CZivPolyArray& polys) {
    for (const CZivPoly* p : polys)
      if (p != nullptr)
        for (int i = 0; i < p->m_poly.GetCount(); ++i) box.Add(p->m_poly[i]);
  };
  addPolygons(m.m_aZivPoly);
  if (run != nullptr && run->fsb != nullptr) addPolygons(run->fsb->m_aZivPoly);
  if (!box.Empty()) {
    box.x0 -= kAxisMargin;
    box.y0 -= kAxisMargin;
    box.x1 += kAxisMargin;
    box.y1 += kAxisMargin;
  }
  for (const CZivAxis* a : m.m_aZivAxis) {
    if (a == nullptr) continue;
    stpPlanAxis axis;
    axis.name = a->GetName().GetString();
    const int j1 = a->GetZivNode1(), j2 = a->GetZivNode2();
    // A negative first node number marks an arc and names its centre, offset by one: −4 means
    // index 3. Positive numbers count from one, so 0 turns into index −1 and fails ValidNode.
    if (j1 < 0) {
      if (ValidNode(m, -j1 - 1) && a->GetElemOnAxis() != nullptr) ArcAxis(m, *a, NodeAt(m, -j1 - 1), axis);
    } else if (!box.Empty() && ValidNode(m, j1 - 1) && ValidNode(m, j2 - 1)) {
      StraightAxis(NodeAt(m, j1 - 1), NodeAt(m, j2 - 1), box, axis);
    }
    if (axis.x.size() >= 2) out.push_back(std::move(axis));
  }
  return out;
}
