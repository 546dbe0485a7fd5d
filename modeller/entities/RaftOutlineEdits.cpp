// Raft outlines: nearest corner and edge, stretching two edges to meet, and which picked
// polylines may replace an outline.
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "entities/EntityUtilities.h"

#include <cmath>

namespace {

// Returns a copy, so the point outlives a later insertion into r.corners. The index is not checked
// here; callers test it or wrap it with % n first.
zorPoint2D CornerAt(const V_ClsData_RaftSlab& r, int i) {
  const V_ClsData_CornerPoint& c = r.corners[static_cast<std::size_t>(i)];
  return {c.ptx, c.pty};
}

// Position of a point of the line through a segment: 1 its start, 2 its end, 3 between,
// 4 before the start, 5 beyond the end.
int PositionOnLine(const zorLine2D& l, const zorPoint2D& p, double tol) {
  const int on = l.PtOn(p, tol);
  if (on != 0) return on;
  const double dx = l.end.x - l.start.x, dy = l.end.y - l.start.y;
  // Only the sign of this projection matters, so it is not divided by the squared length: on
  // (0,0)-(10,0) the point (-2,0) gives -20 and so 4, while (12,0) gives 120 and so 5.
  const double t = (p.x - l.start.x) * dx + (p.y - l.start.y) * dy;
  return t < 0 ? 4 : 5;
}

}  // namespace

// Returns the distance, or -1 with index -1 and corner untouched when no corner qualifies. Of
// equally near corners the lowest index wins.
double V_qelAppRaft::FindNearestCorner(const zorPoint2D& p, zorPoint2D& corner, int& index, int excluded) const {
  const int n = static_cast<int>(rec.corners.size());
  double best = -1.0;
  index = -1;
  for (int i = 0; i < n; ++i) {
    // An excluded corner takes both its neighbours with it, wrapping at the ends: with 5 corners,
    // excluding 0 also skips 1 and 4.
    if (excluded >= 0 && (i == excluded || i == (excluded + 1) % n || i == (excluded + n - 1) % n)) continue;
    const zorPoint2D c = CornerAt(rec, i);
    const double d = p.DistanceTo(c);
    if (index < 0 || d < best) best = d, index = i, corner = c;
  }
  return best;
}

// Edge i runs from corner i to corner i + 1, and the last edge closes the ring. An arc edge is
// measured as its chord. Returns -1 with index -1 if every edge is excluded.
double V_qelAppRaft::FindNearestEdge(const zorPoint2D& p, zorPoint2D& start, zorPoint2D& end, int& index,
                                     const int* excluded, int excludedCount) const {
  const int n = static_cast<int>(rec.corners.size());
  double best = -1.0;
  index = -1;
  for (int i = 0; i < n; ++i) {
    bool skip = false;
    for (int k = 0; k < excludedCount && excluded != nullptr; ++k) skip = skip || excluded[k] == i;
    if (skip) continue;
    const zorLine2D edge(CornerAt(rec, i), CornerAt(rec, (i + 1) % n));
    const double d = edge.DisToEX(p);
    // A later edge must be nearer by more than 0.001 to win, so near-ties keep the lower index:
    // 4.9995 does not displace 5.0.
    if (index < 0 || d < best - 0.001) best = d, index = i, start = edge.start, end = edge.end;
  }
  return best;
}

void V_qelAppRaft::RefreshParentSlab() {
  const int type = rec.GetRegionType();
  if (type != 3 && type != 4) return;
  V_qelAppRaft* slab = FindParentRegion();
  // A slab already open for write is left alone, so that the Close below only ends the opening
  // made here.
  if (slab == nullptr || slab->IsOpenForWrite() != 0) return;
  slab->OpenforWrite(true, true);
  slab->Close();
}

// Returns 0 only when the indices differ by one; refused and completed stretches alike give 1.
int V_qelAppRaft::StretchEdgesToMeet(int i, int j) {
  const int n = static_cast<int>(rec.corners.size());
  if (std::abs(i - j) == 1) return 0;
  if (i < 0 || j < 0 || i >= n || j >= n) return 1;
  // Both edges are treated as straight lines from here on, so an arc edge on either side ends the
  // attempt.
  if (std::abs(rec.corners[static_cast<std::size_t>(i)].rad) >= 1 ||
      std::abs(rec.corners[static_cast<std::size_t>(j)].rad) >= 1)
    return 1;
  const zorLine2D l1(CornerAt(rec, i), CornerAt(rec, (i + 1) % n));
  const zorLine2D l2(CornerAt(rec, j), CornerAt(rec, (j + 1) % n));
  if (l1.Relation(l2, 0.1) == 5) CutOutline(i, j);
  zorPoint2D p;
  // A changed corner count means CutOutline has already replaced the outline; i, j and the two
  // lines no longer match it, and CutOutline has refreshed the parent slab itself.
  if (static_cast<int>(rec.corners.size()) != n || !l1.IntersectLine(l2, p, 0.1)) return 1;
  const int t = PositionOnLine(l1, p, 0.001), u = PositionOnLine(l2, p, 0.001);
  if (t != 0 && u != 0) {
    auto insertCorner = [&](int at) {
      V_ClsData_CornerPoint c;
      c.ptx = p.x, c.pty = p.y;
      rec.corners.insert(rec.corners.begin() + at, c);
    };
    // The crossing lies outside both edges, so it becomes a new corner between the two ends of the
    // cut.
    if (t >= 4 && u >= 4) {
      InsertPointOnCut(i, j, p);
    } else if (t == 3) {
      // The corners after the inserted one move up by one.
      const int a = (i + 1) % n;
      // Takes the end of edge j on the crossing's side. With 6 corners, i = 1, j = 3 and u = 4, a
      // is 2 and b is 3; the insertion pushes b to 4, so the cut joins 2 and 4.
      const int b = u == 1 || u == 4 ? j : (j + 1) % n;
      insertCorner(a);
      CutOutline(a, b >= a ? b + 1 : b);
    } else if (u == 3) {
      const int a = (j + 1) % n;
      const int b = t == 1 || t == 4 ? i : (i + 1) % n;
      insertCorner(a);
      CutOutline(a, b >= a ? b + 1 : b);
    } else if (!(t > 2 && u > 2)) {
      // The crossing coincides with an end of at least one edge, so existing corners are joined
      // and none is inserted.
      CutOutline(t == 1 ? i : (i + 1) % n, u == 1 ? j : (j + 1) % n);
    }
  }
  // InsertPointOnCut does not refresh the parent slab, so it is done here for every branch.
  RefreshParentSlab();
  return 1;
}

// Only a main slab (type 0) in mode 0 is tested against geometry: the polyline must give a result
// of 1 with the outline of each child region. With no children it is allowed.
bool V_qelAppRaft::IsOutlineEditAllowed(int mode, const zorPoint2D* points, int count) const {
  const int type = rec.GetRegionType();
  if (type == 2 || type == 3) return mode == 0 || mode == 3;
  if (type == 4) return true;
  if (mode == 3) return true;
  if (mode != 0) return false;
  if (type == 1) return true;
  std::vector<V_qelAppRaft*> children;
  GetChildRegions(children);
  for (const V_qelAppRaft* c : children) {
    std::vector<zorPoint2D> ring = c->DiscretizeOutline();
    // DiscretizeOutline does not repeat its first point, so the ring is closed here.
    if (!ring.empty() && ring.back().DistanceTo(ring.front()) > 1) ring.push_back(ring.front());
    std::vector<zorPoint2D> work(1000);
    int crossings = 0;
    if (zorMath::PolygonPLIns(points, count, ring.data(), static_cast<int>(ring.size()), work.data(), crossings,
                              nullptr, 0.001) != 1)
      return false;
  }
  return true;
}

void V_qelAppRaft::GetLabelPosition(w3nPoint3d& point, double& angle, int recalculate) const {
  // CalcuZRange writes the stored range, hence the cast. Without recalculation the label uses the
  // range from an earlier call. An empty outline leaves point unchanged.
  if (recalculate) const_cast<V_qelAppRaft*>(this)->CalcuZRange();
  double top = 0, bottom = 0;
  GetZRange(top, bottom);
  angle = 0.0;
  if (!rec.corners.empty()) point = {rec.corners[0].ptx, rec.corners[0].pty, bottom};
}

void V_qelAppRaft::GetOutline3D(std::vector<w3nPoint3d>& points, int& count, double z) const {
  points.clear();
  for (const zorPoint2D& p : DiscretizeOutline()) points.push_back({p.x, p.y, z});
  count = static_cast<int>(points.size());
}

// Keeps the cached plan outline and its box in step with rec.corners; SetOutlinePoints calls it
// after each replacement. An empty outline leaves the old box.
void V_qelAppRaft::RebuildPlanOutline() {
  m_planOutline = DiscretizeOutline();
  if (!m_planOutline.empty())
    GetPlanBox2D(m_planOutline.data(), static_cast<int>(m_planOutline.size()), m_planBox[0], m_planBox[1]);
}

// Stricter than the plan test: types 3 and 4 are refused in every mode. Child outlines are laid at
// z = 0 for the comparison.
bool V_qelAppRaft::IsOutlineEditAllowed3D(int mode, const w3nPoint3d* points, int count) const {
  const int type = rec.GetRegionType();
  if (type == 2) return mode == 0 || mode == 3;
  if (type == 3 || type == 4) return false;
  if (mode == 3) return true;
  if (mode != 0) return false;
  if (type == 1) return true;
  std::vector<zorPoint3D> line;
  for (int i = 0; i < count; ++i) line.push_back({points[i].x, points[i].y, points[i].z});
  std::vector<V_qelAppRaft*> children;
  GetChildRegions(children);
  for (const V_qelAppRaft* c : children) {
    std::vector<w3nPoint3d> outline;
    int n = 0;
    c->GetOutline3D(outline, n, 0.0);
    std::vector<zorPoint3D> ring;
    for (const w3nPoint3d& p : outline) ring.push_back({p.x, p.y, 0.0});
    if (!ring.empty() && ring.back().DistanceTo(ring.front()) > 1) ring.push_back(ring.front());
    std::vector<zorPoint3D> pieces;
    std::vector<int> counts, flags;
    if (zorMathEx::PolygonPolylineIntersect(ring, line, pieces, counts, flags, 0.001) != 1) return false;
  }
  return true;
}
