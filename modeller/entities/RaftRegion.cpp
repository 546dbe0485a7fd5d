// Raft regions: elevations by region type, the outline with arcs split into chords, its edits,
// the concrete volume, and the post-cast strips' band and width.
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/PolylineWidening.h"
#include "entities/RaftEntities.h"
#include "classlib/CString.h"
#include "entities/CapRegionServices.h"
#include "entities/EntityUtilities.h"
#include "entities/PickServices.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// Builds the list anew on each call, skipping members that are not rafts; a missing group gives an
// empty list.
std::vector<V_qelAppRaft*> Regions() {
  std::vector<V_qelAppRaft*> out;
  if (const w3nDbGroup* g = GetMemberGroup(kKindRaft))
    for (const w3nUniqueID& id : g->Members())
      if (auto* r = BlockAs<V_qelAppRaft>(id)) out.push_back(r);
  return out;
}

// Bottom by the elevation rule from a record's own values (mm).
double OwnBottom(const V_ClsData_RaftSlab& r) {
  // BotElevat and EndH are held in metres and thick in millimetres, so an elevation of -5.2 goes
  // in as -5200.
  return BottomElevationByMode(r.isBGAbs, r.BotElevat * 1000.0, r.EndH * 1000.0, r.thick);
}

// Walks the edges in order, each described by the corner it starts from. The result is an open
// ring: the first point is not repeated at the end.
std::vector<zorPoint2D> Discretize(const V_ClsData_RaftSlab& r) {
  std::vector<zorPoint2D> out;
  const std::size_t n = r.corners.size();
  for (std::size_t i = 0; i < n; ++i) {
    const V_ClsData_CornerPoint& a = r.corners[i];
    const V_ClsData_CornerPoint& b = r.corners[(i + 1) % n];
    if (std::abs(a.rad) <= 0.001) {
      out.push_back({a.ptx, a.pty});
      continue;
    }
    int count = 0;
    std::vector<zorPoint3D> arc;
    DiscretiseArc({a.ptx, a.pty, 0}, {b.ptx, b.pty, 0}, {a.cx, a.cy, 0}, a.rad, count, arc, V_qelAppRaft::kArcStep);
    // The last sample is the arc's end, which the next corner supplies; 5 samples therefore add 4
    // points. Keeping it would double that corner.
    for (int k = 0; k + 1 < count; ++k) out.push_back({arc[static_cast<std::size_t>(k)].x, arc[static_cast<std::size_t>(k)].y});
  }
  return out;
}

// Independent of the direction the points run in; fewer than three points count as no area.
double AbsArea(const std::vector<zorPoint2D>& p) {
  return p.size() < 3 ? 0.0 : std::abs(zorMath::PolygonArea(p.data(), static_cast<int>(p.size())));
}

// The outline moved outward by d (mm) at every edge, corners where the moved edges meet.
std::vector<zorPoint2D> OffsetOutward(std::vector<zorPoint2D> pts, double d) {
  const int n = static_cast<int>(pts.size());
  if (n < 3) return {};
  // The normals below point to the right of the travel direction, which is outward only for a
  // counter-clockwise ring. pts is a copy, so the caller's order is unaffected.
  if (zorMath::PolygonArea(pts.data(), n) < 0) std::reverse(pts.begin(), pts.end());
  std::vector<zorPoint2D> out;
  for (int i = 0; i < n; ++i) {
    const zorPoint2D& p = pts[static_cast<std::size_t>((i + n - 1) % n)];
    const zorPoint2D& c = pts[static_cast<std::size_t>(i)];
    const zorPoint2D& q = pts[static_cast<std::size_t>((i + 1) % n)];
    auto normal = [](const zorPoint2D& a, const zorPoint2D& b) {
      const double l = std::hypot(b.x - a.x, b.y - a.y);
      // A zero-length edge gets a zero normal, so the corner then moves by d along the other
      // edge's normal alone.
      return l > 0 ? zorPoint2D{(b.y - a.y) / l, -(b.x - a.x) / l} : zorPoint2D{0, 0};
    };
    const zorPoint2D n1 = normal(p, c), n2 = normal(c, q);
    const double dot = n1.x * n2.x + n1.y * n2.y;
    // Moving the corner by (n1 + n2) * d / (1 + dot) shifts both edges by exactly d. At a right
    // angle with d = 100, normals (0,-1) and (1,0) give (100,-100). Where the outline doubles
    // back, dot nears -1 and the quotient would blow up, so the corner follows n1 only.
    const double k = 1.0 + dot < 1e-9 ? d : d / (1.0 + dot);
    out.push_back(1.0 + dot < 1e-9 ? zorPoint2D{c.x + n1.x * d, c.y + n1.y * d} : zorPoint2D{c.x + (n1.x + n2.x) * k, c.y + (n1.y + n2.y) * k});
  }
  return out;
}

void Prompt(const wchar_t* text) { w3nInterfaceMgr::SetCmdLinePrompt(text); }

}  // namespace

// Matches nMainRaftId against the lID of main slabs (type 0). Types 0 and 1 have no parent, and a
// sub-region whose slab is gone also gets null, so callers must test the result.
V_qelAppRaft* V_qelAppRaft::FindParentRegion() const {
  if (rec.GetRegionType() < 2) return nullptr;
  for (V_qelAppRaft* r : Regions())
    if (r->rec.GetRegionType() == 0 && r->rec.lID == rec.nMainRaftId) return r;
  return nullptr;
}

// Appends to out without clearing it. An id of -1 marks a region without a main slab and never
// matches. Children of every type are returned; callers filter by type themselves.
bool V_qelAppRaft::GetChildRegions(std::vector<V_qelAppRaft*>& out) const {
  if (rec.GetRegionType() != 0) return false;
  bool any = false;
  for (V_qelAppRaft* r : Regions())
    if (r != this && r->rec.nMainRaftId != -1 && r->rec.nMainRaftId == rec.lID) {
      out.push_back(r);
      any = true;
    }
  return any;
}

// Sets the elevation from the slab's: with the slab at -5.0 m and 600 mm thick, a 300 mm region
// goes to -5.3 when nDire is 1 (below the slab) and to -4.4 when it is 2 (on top). Other
// directions take over the elevation mode only.
void V_qelAppRaft::FollowParentElevation(const V_qelAppRaft* slab) {
  if (slab == nullptr) return;
  rec.isBGAbs = slab->rec.isBGAbs;
  if (rec.nDire == 1) rec.BotElevat = slab->rec.BotElevat - rec.thick / 1000.0;
  if (rec.nDire == 2) rec.BotElevat = slab->rec.BotElevat + slab->rec.thick / 1000.0;
}

void V_qelAppRaft::NormalizeTopFlushThinning(const V_qelAppRaft* slab) {
  if (rec.GetRegionKind() != 6) return;
  if (slab == nullptr) slab = FindParentRegion();
  if (slab == nullptr) return;
  // lBotH is the thickness that remains, so thick is negative here: 400 left of a 600 mm slab
  // gives -200, and the bottom rises by 0.2 m.
  rec.thick = rec.lBotH - slab->rec.thick;
  // At least 1 mm must come off: a remaining 700 in a 600 mm slab is corrected to thick -1 and
  // lBotH 599.
  if (rec.thick >= 0) {
    rec.thick = -1;
    rec.lBotH = slab->rec.thick - 1;
  }
  rec.BotElevat = slab->rec.BotElevat - rec.thick / 1000.0;
}

// A sub-region whose main slab is missing stands on level 0 with a slab of no thickness.
void V_qelAppRaft::CalcuZRange() {
  // Results go to m_bottom and m_top, so this has to run before the range is read; methods here
  // call it just ahead of GetZRange.
  const int type = rec.GetRegionType();
  const V_qelAppRaft* slab = type >= 2 ? FindParentRegion() : nullptr;
  const double slabThick = slab != nullptr ? slab->rec.thick : 0.0;
  switch (type) {
    case 0:
    case 1:
      m_bottom = OwnBottom(rec);
      m_top = m_bottom + rec.thick;
      break;
    case 2:
      // On top of the slab: starts at the slab's top face and ignores the region's own BotElevat.
      if (rec.nDire == 2) {
        m_bottom = (slab != nullptr ? OwnBottom(slab->rec) : 0.0) + slabThick;
        m_top = m_bottom + rec.thick;
      } else if (rec.nDire == 1) {
        // Must come before OwnBottom, which reads the values changed here. Under this flag a range
        // calculation thus also rewrites the region's record.
        if (g_ProjectFlag == 1) FollowParentElevation(slab);
        m_bottom = OwnBottom(rec);
        // The range covers the slab above as well: bottom -5300, 300 thick under a 600 slab gives
        // a top of -4400, the slab's own top.
        m_top = m_bottom + rec.thick + slabThick;
      }
      break;
    case 4:
      m_bottom = OwnBottom(rec);
      m_top = m_bottom + rec.thick + slabThick;
      break;
    // Type 3 lands here and keeps whatever range was stored before.
    default:
      break;
  }
}

// Computes the level without touching the record or the stored range. A sub-region is placed from
// its main slab's values, not from its own BotElevat; with no slab found all inputs stay zero.
double V_qelAppRaft::GetRegionLevel(int withParentThickness, int addThickness) const {
  const int type = rec.GetRegionType();
  int mode = 0;
  double e = 0, t = 0, r = 0;
  if (type >= 2 && type <= 4) {
    if (const V_qelAppRaft* m = FindParentRegion()) {
      mode = m->rec.isBGAbs;
      e = m->rec.BotElevat;
      t = m->rec.thick;
      r = m->rec.EndH;
      // These regions hang below the slab by their own thickness: slab at -5.0 and 300 thick gives
      // -5.3, passed on as -5300.
      if (type == 4 || (type == 2 && rec.nDire == 1)) e -= rec.thick / 1000.0;
      if (withParentThickness && (type == 4 || (type == 2 && rec.nDire == 2))) e += m->GetDefHeight() / 1000.0;
    }
  } else if (type == 0 || type == 1) {
    mode = rec.isBGAbs;
    e = rec.BotElevat;
    t = rec.thick;
    r = rec.EndH;
  }
  // For a sub-region t is the main slab's thickness, so that is what addThickness adds.
  return BottomElevationByMode(mode, e * 1000.0, r * 1000.0, t) + (addThickness ? t : 0.0);
}

// The z of the node nearest the outline's centre. Sub-regions ask their main slab, which is type
// 0, so the recursion goes one level deep. No outline, slab or node gives 0.
double V_qelAppRaft::GetBaseElevation() const {
  const int type = rec.GetRegionType();
  if (type >= 2 && type <= 4) {
    const V_qelAppRaft* slab = FindParentRegion();
    return slab != nullptr ? slab->GetBaseElevation() : 0.0;
  }
  if (type != 0 && type != 1) return 0.0;
  const std::vector<zorPoint2D> outline = DiscretizeOutline();
  if (outline.empty()) return 0.0;
  zorPoint2D c = zorMath::PolygonCenter(outline.data(), static_cast<int>(outline.size()));
  // A reference point inside an opening moves to the centroid of the opening's nearest corner and
  // the ends of the slab edge nearest to that corner.
  std::vector<V_qelAppRaft*> children;
  if (type == 0 && GetChildRegions(children))
    for (const V_qelAppRaft* hole : children) {
      // c may already have been moved by an earlier opening; each later one is tested against the
      // moved point.
      if (hole->rec.GetRegionType() != 3 || hole->IsPointInOutline(c, 0.001) != 1) continue;
      zorPoint2D corner, s, e;
      int i = -1;
      hole->FindNearestCorner(c, corner, i, -1);
      if (i < 0) continue;
      // i now receives an edge index of this slab instead of a corner index of the opening; only
      // its sign is used.
      FindNearestEdge(corner, s, e, i, nullptr, 0);
      if (i < 0) continue;
      c = {(corner.x + s.x + e.x) / 3.0, (corner.y + s.y + e.y) / 3.0};
    }
  const auto* node = BlockAs<V_qelAppNode>(FindNearestNode(c));
  return node != nullptr ? node->rec.z : 0.0;
}

std::vector<zorPoint2D> V_qelAppRaft::DiscretizeOutline() const { return Discretize(rec); }

double V_qelAppRaft::RefreshReferenceElevation() {
  // Node elevations are in millimetres and EndH in metres: 3600 is stored as 3.6, and OwnBottom
  // multiplies it back.
  rec.EndH = GetBaseElevation() / 1000.0;
  return rec.EndH;
}

// Levels are compared through GetRegionLevel, so sub-regions are judged by where their slab puts
// them; a difference of 1 mm or more makes them distinct.
bool V_qelAppRaft::IsSameRegion(const V_qelAppRaft& a, const V_qelAppRaft& b) {
  return a.rec.IsSameKind(b.rec) && std::abs(a.GetRegionLevel(0, 0) - b.GetRegionLevel(0, 0)) < 1.0;
}

// x and y are the centre of the plan outline, z the region's bottom. Not const because the range
// is recalculated first.
void V_qelAppRaft::GetCenterPoint(double& x, double& y, double& z) {
  CalcuZRange();
  double top = 0;
  GetZRange(top, z);
  const std::vector<zorPoint2D> outline = DiscretizeOutline();
  const zorPoint2D c = outline.empty() ? zorPoint2D{} : zorMath::PolygonCenter(outline.data(), static_cast<int>(outline.size()));
  x = c.x;
  y = c.y;
}

int V_qelAppRaft::GetBottomOutline3D(std::vector<w3nPoint3d>* points, int& count) {
  const std::vector<zorPoint2D> outline = DiscretizeOutline();
  count = static_cast<int>(outline.size());
  // With null points the call only reports the size needed and skips the range calculation.
  if (points == nullptr) return 1;
  CalcuZRange();
  double top = 0, bottom = 0;
  GetZRange(top, bottom);
  points->clear();
  for (const zorPoint2D& p : outline) points->push_back({p.x, p.y, bottom});
  return 1;
}

// Finds the edge between two corners given by position, or the arc edge through a point that is no
// corner. index is written only when the result is true.
bool V_qelAppRaft::FindEdgeByEndPoints(double x1, double y1, double x2, double y2, int& index) const {
  const int n = static_cast<int>(rec.corners.size());
  int g = -1, f = -1;
  for (int i = 0; i < n; ++i) {
    const zorPoint3D c(rec.corners[i].ptx, rec.corners[i].pty, 0);
    if (c.QEqual({x1, y1, 0}, 0.001)) g = i;
    if (c.QEqual({x2, y2, 0}, 0.001)) f = i;
  }
  // A point not at a corner: the first arc edge passing within 0.001 of it.
  auto arcThrough = [&](double x, double y) {
    for (int i = 0; i < n; ++i) {
      const V_ClsData_CornerPoint& c = rec.corners[i];
      // Only arcs with a positive radius are considered.
      if (c.rad <= 0.001) continue;
      const V_ClsData_CornerPoint& d = rec.corners[(i + 1) % n];
      double start = 0, end = 0;
      const zorPoint3D centre(c.cx, c.cy, 0);
      ArcAngleRange({c.ptx, c.pty, 0}, {d.ptx, d.pty, 0}, centre, start, end);
      if (zorMathEx::PointOnArc({x, y, 0}, centre, c.rad, start, end, 0.001)) {
        index = i;
        return true;
      }
    }
    return false;
  };
  // If the first point is no corner, the answer rests on it alone and the second point is not
  // used.
  if (g < 0) return arcThrough(x1, y1);
  if (f < 0) return arcThrough(x2, y2);
  // The closing edge joins corners n - 1 and 0 and carries the index n - 1, where the minimum
  // would give 0. Elsewhere the lower index names the edge: corners 2 and 3 give 2. That the two
  // corners are neighbours is not checked.
  if (g == n - 1 && f == 0) index = g;
  else if (f == n - 1 && g == 0) index = f;
  else index = std::min(g, f);
  return true;
}

int V_qelAppRaft::IsPointInOutline(const zorPoint2D& p, double tolerance) const {
  const std::vector<zorPoint2D> pts = DiscretizeOutline();
  if (pts.size() < 3) return 0;
  // Every non-zero code from PolygonPtIn is folded into 1, so callers can compare with 1.
  return zorMath::PolygonPtIn(p, pts.data(), static_cast<int>(pts.size()), tolerance, 0.01) != 0 ? 1 : 0;
}

// Signed, in square millimetres: the sign follows the direction of the corners, unlike AbsArea.
double V_qelAppRaft::GetArea() const {
  const std::vector<zorPoint2D> pts = DiscretizeOutline();
  return pts.size() < 3 ? 0.0 : zorMath::PolygonArea(pts.data(), static_cast<int>(pts.size()));
}

// Replaces all corners with new ones that carry a position only, so the old arc data is dropped.
// An empty list is ignored, which keeps the present outline.
void V_qelAppRaft::SetOutlinePoints(const std::vector<zorPoint2D>& points) {
  if (points.empty()) return;
  rec.corners.clear();
  for (const zorPoint2D& p : points) {
    V_ClsData_CornerPoint c;
    c.ptx = p.x;
    c.pty = p.y;
    rec.corners.push_back(c);
  }
  RebuildPlanOutline();
}

void V_qelAppRaft::SetOutlinePointsChecked(const std::vector<zorPoint3D>& points) {
  std::vector<zorPoint2D> plan;
  for (const zorPoint3D& p : points) plan.push_back({p.x, p.y});
  // Puts the ring into the direction of positive area before storing it; z is dropped.
  if (zorMathEx::SignedArea(points) <= 0) std::reverse(plan.begin(), plan.end());
  SetOutlinePoints(plan);
}

// Cuts the outline along the line from corner i to corner j and returns the larger part in out.
// The record is not changed. A result of 0 means the indices were unusable or nothing was left,
// and out is then untouched.
int V_qelAppRaft::SplitOutline(int i, int j, std::vector<zorPoint2D>& out) const {
  const int n = static_cast<int>(rec.corners.size());
  if (i < 0 || j < 0 || i >= n || j >= n || i == j) return 0;
  // Neighbouring corners, including the pair 0 and n - 1, already share an edge, so there is
  // nothing to cut off.
  if (std::abs(i - j) == 1 || (std::min(i, j) == 0 && std::max(i, j) == n - 1)) return 0;
  const int hi = std::max(i, j), lo = std::min(i, j);
  V_ClsData_RaftSlab forward, backward;
  // Both parts start at hi and end at lo. With 6 corners and a cut from 1 to 4, forward holds 4,
  // 5, 0, 1 and backward 4, 3, 2, 1.
  for (int k = hi;; k = (k + 1) % n) {
    forward.corners.push_back(rec.corners[static_cast<std::size_t>(k)]);
    if (k == lo) break;
  }
  for (int k = hi; k >= lo; --k) backward.corners.push_back(rec.corners[static_cast<std::size_t>(k)]);
  if (forward.corners.size() <= 2) forward.corners.clear();
  if (backward.corners.size() <= 2) backward.corners.clear();
  auto signedArea = [](const V_ClsData_RaftSlab& r) {
    const std::vector<zorPoint2D> p = Discretize(r);
    return p.size() < 3 ? 0.0 : zorMath::PolygonArea(p.data(), static_cast<int>(p.size()));
  };
  const double af = signedArea(forward), ab = signedArea(backward);
  // Equal areas go to backward.
  V_ClsData_RaftSlab& win = std::abs(af) > std::abs(ab) ? forward : backward;
  if (win.corners.empty()) return 0;
  // Whichever part wins leaves with a positive area, and the rotation below makes it start at its
  // lowest corner.
  if ((&win == &forward ? af : ab) < 0) win.ReverseCorners();
  double x = 0, y = 0;
  win.RotateCorners(win.FindLowestCorner(x, y));
  out = Discretize(win);
  return 1;
}

// Applies SplitOutline to the record. The result is also non-zero when self-intersection stops the
// cut and the outline stays as it was, so it does not prove a change.
int V_qelAppRaft::CutOutline(int i, int j) {
  std::vector<zorPoint2D> pts;
  const int result = SplitOutline(i, j, pts);
  if (result == 0) return 0;
  int count = static_cast<int>(pts.size());
  if (zorMath::PolygonSelfIns(pts.data(), count, zorUtil::GetPrecision())) {
    Prompt((QGetLanguageCode() == 1 ? L"The raft intersects itself: cannot do this!" : L"筏板自相交不能完成此操作!"));
    return result;
  }
  zorMath::PolygonCleanPt(pts.data(), count, 5, zorUtil::GetPrecision());
  // PolygonCleanPt works in place and lowers count; without the resize the leftover points would
  // be stored as corners.
  pts.resize(static_cast<std::size_t>(count));
  SetOutlinePoints(pts);
  RefreshParentSlab();
  return result;
}

// Moves edge a so that it runs parallel to the line s-t at distance d, then joins it to its
// neighbours again. An arc edge is not moved, but the outline is still normalized.
void V_qelAppRaft::OffsetEdgeFromLine(const zorPoint2D& s, const zorPoint2D& t, int a, double d) {
  const int n = static_cast<int>(rec.corners.size());
  if (n < 3 || a < 0 || a >= n) return;
  if (std::abs(rec.corners[static_cast<std::size_t>(a)].rad) < 1) {
    const int p = (a + n - 1) % n, q = (a + 1) % n, r = (a + 2) % n;
    auto pt = [this](int k) {
      const V_ClsData_CornerPoint& c = rec.corners[static_cast<std::size_t>(k)];
      return zorPoint2D{c.ptx, c.pty};
    };
    const zorLine2D l0(pt(p), pt(a)), l2(pt(q), pt(r));
    zorLine2D l1(pt(a), pt(q));
    const zorVector2D d1(l1.end.x - l1.start.x, l1.end.y - l1.start.y), dr(t.x - s.x, t.y - s.y);
    // The angle between the two lines, whichever way either runs.
    const double off = std::fmod(d1.RadianTo(dr), kPi);
    if (off > kPi / 4 && off < 3 * kPi / 4) {
      MessageBoxW(QGetMainhWnd(),
                  (QGetLanguageCode() == 1 ? L"The raft edge and the reference grid line differ too much in angle: "
                                             L"choose the raft edge or the reference grid line again!"
                                           : L"筏板边与参考网格线度差太大，请重新选择板边或参考网格线!"),
                  (QGetLanguageCode() == 1 ? L"Overhang" : L"外挑长度"), MB_ICONEXCLAMATION);
      return;
    }
    // The reference line moved at right angles by |d|, towards the edge's midpoint for d > 0.
    const double len = dr.Length();
    if (len <= 0) return;
    const zorPoint2D nrm(-dr.y / len, dr.x / len);
    const zorPoint2D mid = zorMath::MidPt(l1.start, l1.end);
    const double side = (mid.x - s.x) * nrm.x + (mid.y - s.y) * nrm.y >= 0 ? 1.0 : -1.0;
    // With s-t along y = 0 and the edge at y = 800, d = 1500 puts the edge on y = 1500 and d =
    // -500 on y = -500.
    const double shift = side * (d >= 0 ? 1.0 : -1.0) * std::abs(d);
    const zorLine2D moved({s.x + nrm.x * shift, s.y + nrm.y * shift}, {t.x + nrm.x * shift, t.y + nrm.y * shift});
    // Projecting the edge's own ends keeps its direction even when s-t runs the other way.
    l1 = zorLine2D(moved.FootOfPerpendicular(l1.start), moved.FootOfPerpendicular(l1.end));
    // Lines nearly straight on (below 45°) get a step; the others meet at their crossing.
    auto lineAngle = [](const zorLine2D& u, const zorLine2D& v) {
      const double a1 = std::atan2(u.end.y - u.start.y, u.end.x - u.start.x), a2 = std::atan2(v.end.y - v.start.y, v.end.x - v.start.x);
      double x = std::fmod(std::abs(a1 - a2), kPi);
      // Folds the angle into 0 to 90°, so 170° counts as 10°.
      return std::min(x, kPi - x);
    };
    auto meet = [](const zorLine2D& u, const zorLine2D& v, zorPoint2D& out) {
      return zorMath::LineLineIns(u, v, out, zorUtil::GetPrecision(), std::tan(5.0 * kPi / 180.0));
    };
    int qi = q;
    zorPoint2D x;
    // Nearly parallel lines would meet far away or not at all, so the old corner stays and the
    // moved edge's start is inserted after it.
    if (lineAngle(l0, l1) < kPi / 4) {
      V_ClsData_CornerPoint step = rec.corners[static_cast<std::size_t>(a)];
      step.ptx = l1.start.x;
      step.pty = l1.start.y;
      rec.corners.insert(rec.corners.begin() + a + 1, step);
      // The insertion shifts corner q up by one, except when a is the last corner and q is 0.
      if (qi > a) ++qi;
    } else if (meet(l0, l1, x)) {
      rec.corners[static_cast<std::size_t>(a)].ptx = x.x;
      rec.corners[static_cast<std::size_t>(a)].pty = x.y;
    }
    if (lineAngle(l1, l2) < kPi / 4) {
      V_ClsData_CornerPoint step = rec.corners[static_cast<std::size_t>(qi)];
      step.ptx = l1.end.x;
      step.pty = l1.end.y;
      // Goes in before the old corner, so the outline reaches the moved edge's end first and then
      // steps back to the neighbour.
      rec.corners.insert(rec.corners.begin() + qi, step);
    } else if (meet(l1, l2, x)) {
      rec.corners[static_cast<std::size_t>(qi)].ptx = x.x;
      rec.corners[static_cast<std::size_t>(qi)].pty = x.y;
    }
    // An edge moved past its neighbours' crossing leaves a loop: repair the outline.
    std::vector<zorPoint2D> pts = DiscretizeOutline();
    if (pts.size() >= 3 && zorMath::PolygonSelfIns(pts.data(), static_cast<int>(pts.size()), zorUtil::GetPrecision()) &&
        SimplifyPolygon(pts))
      SetOutlinePoints(pts);
    RefreshParentSlab();
  }
  // The edits above wrote to rec.corners directly; this passes them through SetOutlinePoints,
  // which rebuilds the cached plan outline.
  NormalizeOutline();
}

// Works on the discretized outline, so arcs are stored as chords afterwards.
void V_qelAppRaft::NormalizeOutline() {
  std::vector<zorPoint2D> pts = DiscretizeOutline();
  int count = static_cast<int>(pts.size());
  zorMath::PolygonCleanPt(pts.data(), count, 2, 50.0);
  // Too few points survived the cleaning to form a polygon; the existing outline is kept.
  if (count <= 2) return;
  zorMath::PolygonSort(pts.data(), count, 1, 4);
  pts.resize(static_cast<std::size_t>(count));
  SetOutlinePoints(pts);
}

// Volume in cubic metres of one region by itself. An opening (type 3) is returned as a positive
// amount that the caller subtracts; without a slab it is 0.
double V_qelAppRaft::CalcuRegionVolume(const V_ClsData_RaftSlab& r, const V_ClsData_RaftSlab* slab) {
  const std::vector<zorPoint2D> mm = Discretize(r);
  const double a0 = AbsArea(mm) / 1e6;  // m²
  const double slabThick = slab != nullptr ? slab->thick : 0.0;
  switch (r.GetRegionType()) {
    case 0:
    case 1: return a0 * r.thick / 1000.0;
    case 3: return a0 * slabThick / 1000.0;
    // A thinned region has a negative thick and so yields a negative volume, which lowers the
    // total when added.
    case 2: return a0 * r.thick / 1000.0;
    case 4: {
      // Frustum of concrete around the pit less the pit's hollow.
      const double a1 = AbsArea(OffsetOutward(mm, r.lOutB)) / 1e6;
      // The wider face grows with depth: 1500 thick, b_h 0.5 and lOutB 300 move the outline out by
      // 1050 mm.
      const double a2 = AbsArea(OffsetOutward(mm, r.thick * r.b_h + r.lOutB)) / 1e6;
      // The hollow also passes through the main slab, whose volume is counted over its full area
      // elsewhere: slab 600, thick 1500 and lBotH 400 make it 1700 mm deep.
      return (std::sqrt(a1 * a2) + a1 + a2) * (r.thick / 1000.0) / 3.0 - (slabThick + r.thick - r.lBotH) * a0 / 1000.0;
    }
    default: return 0.0;
  }
}

double V_qelAppRaft::CalcuOverlapVolume(const std::vector<const V_ClsData_RaftSlab*>& zones) {
  double v = 0.0;
  for (std::size_t i = 0; i < zones.size(); ++i)
    for (std::size_t j = i + 1; j < zones.size(); ++j) {
      // Zones with different nDire lie on different faces of the slab and share no concrete.
      if (zones[i]->nDire != zones[j]->nDire) continue;
      // Overlapping zones of 500 and 300 were added as 800; taking off the smaller 300 leaves the
      // 500 really there.
      const double t = std::min(zones[i]->thick, zones[j]->thick);
      for (const auto& piece : zorMath::PolygonOp(Discretize(*zones[i]), Discretize(*zones[j]), 1, 0.1))
        v += t * AbsArea(piece) / 1e6 / 1000.0;
    }
  return v;
}

// Returns a concrete volume in cubic metres, not an area. A main slab includes its sub-regions,
// which is why those return 0 themselves: summing over all regions then counts nothing twice.
double V_qelAppRaft::GetDefArea() const {
  const int type = rec.GetRegionType();
  if (type == 1) return CalcuRegionVolume(rec, nullptr);
  if (type != 0) return 0.0;
  double v = CalcuRegionVolume(rec, nullptr);
  std::vector<const V_ClsData_RaftSlab*> zones;
  for (const V_qelAppRaft* r : Regions()) {
    const int t = r->rec.GetRegionType();
    if (r == this || t <= 1 || r->rec.nMainRaftId != rec.lID) continue;
    const double part = CalcuRegionVolume(r->rec, &rec);
    if (t == 3) v -= part;
    if (t == 4) v += part;
    if (t == 2) {
      v += part;
      zones.push_back(&r->rec);
    }
  }
  // Zones were added in full above, so their pairwise overlaps come off at the end.
  if (zones.size() > 1) v -= CalcuOverlapVolume(zones);
  return v;
}

// Returns 1 when the property id belongs here, even if the value was rejected with a message, and
// 0 for other ids.
int V_qelAppRaftHJD::ChangePropertyValue(long id, double value) {
  if (id != 10004) return 0;
  if (value < 0 || value > 2000) {
    MessageBoxW(QGetMainhWnd(),
                (QGetLanguageCode() == 1 ? L"Enter a number between 0 and 2000!" : L"请输入0与2000之间的数!"), L"",
                MB_ICONEXCLAMATION);
    return 1;
  }
  // The fraction is cut off: 800.9 is stored as 800.
  rec.ww = static_cast<std::int32_t>(value);
  return 1;
}

// Needs at least two points, otherwise it returns false with both outputs untouched. If the raft
// cannot be found the band is still built, at elevation 0 with thickness 0.
bool V_qelAppRaftHJD::GetBand(std::vector<zorPoint3D>& band, double& thickness) const {
  if (rec.points.size() < 2) return false;
  double bottom = 0.0;
  thickness = 0.0;
  if (const auto* raft = BlockAs<V_qelAppRaft>(rec.idRaft)) {
    bottom = OwnBottom(raft->rec);
    thickness = raft->rec.thick;
  }
  band.clear();
  // The width is split evenly about the line: ww 800 gives 400 on each side.
  WidenPolyline(rec.points, rec.ww / 2.0, band);
  for (zorPoint3D& p : band) p.z = bottom;
  return true;
}

// Like CutOutline, but with p added between the two ends of the cut. False means only an index out
// of range; refusals further on return true. The caller refreshes the parent slab.
bool V_qelAppRaft::InsertPointOnCut(int i, int j, const zorPoint2D& p) {
  const int n = static_cast<int>(rec.corners.size());
  if (i < 0 || j < 0 || i >= n || j >= n) return false;
  const zorPoint2D ci(rec.corners[static_cast<std::size_t>(i)].ptx, rec.corners[static_cast<std::size_t>(i)].pty);
  const zorPoint2D cj(rec.corners[static_cast<std::size_t>(j)].ptx, rec.corners[static_cast<std::size_t>(j)].pty);
  std::vector<zorPoint2D> pts;
  if (SplitOutline(i, j, pts) == 0) return true;
  // SplitOutline reorders the corners, so i and j mean nothing in pts; the cut's ends are found
  // again by position.
  auto isCut = [&](const zorPoint2D& q) { return q.QEqual(ci, 0.5) || q.QEqual(cj, 0.5); };
  const auto k = std::find_if(pts.begin(), pts.end(), isCut);
  if (k == pts.end()) return true;
  // The cut's ends are neighbours in pts, but may straddle the seam: for i, A, B, j the point goes
  // in front, while A, i, j, B takes it after i.
  if (k == pts.begin() && isCut(pts.back()))
    pts.insert(pts.begin(), p);
  else
    pts.insert(k + 1, p);
  int count = static_cast<int>(pts.size());
  if (zorMath::PolygonSelfIns(pts.data(), count, zorUtil::GetPrecision())) {
    Prompt(
        (QGetLanguageCode() == 1 ? L"The polygon intersects itself: cannot do this!" : L"多边自相交不能完成此操作!"));
    return true;
  }
  zorMath::PolygonCleanPt(pts.data(), count, 5, zorUtil::GetPrecision());
  pts.resize(static_cast<std::size_t>(count));
  SetOutlinePoints(pts);
  return true;
}

void V_qelAppRaft::ClipOutline(const std::vector<zorPoint2D>& polygon, int operation) {
  const std::vector<std::vector<zorPoint2D>> pieces = zorMath::PolygonOp(DiscretizeOutline(), polygon, operation, 0.001);
  // An operation may leave several pieces, but an outline is a single ring, so only the largest is
  // kept. With no piece at all the outline stays as it was.
  const int best = zorMath::PolygonMaxArea(pieces);
  if (best < 0) return;
  SetOutlinePoints(pieces[static_cast<std::size_t>(best)]);
  NormalizeOutline();
}

void V_qelAppRaft::ShowTip(CString& text) const {
  const std::wstring mark = ElevationModeSuffix(rec.isBGAbs);
  CString s;
  switch (rec.GetRegionType()) {
    case 2: s.Format(L"加厚区 厚:%ld 底标高%s:%.2f ", static_cast<long>(rec.thick), mark.c_str(), rec.BotElevat); break;
    case 0: s.Format(L"筏板 厚:%ld 底标高%s:%.2f ", static_cast<long>(rec.thick), mark.c_str(), rec.BotElevat); break;
    case 1: s.Format(L"防水板 厚:%ld 底标高%s:%.2f ", static_cast<long>(rec.thick), mark.c_str(), rec.BotElevat); break;
    case 4:
      s.Format(L"电梯井 厚:%ld 底标高%s:%.2f 底板厚 %ld 挑出宽度 %ld", static_cast<long>(rec.thick), mark.c_str(), rec.BotElevat,
               static_cast<long>(rec.lBotH), static_cast<long>(rec.lOutB));
      break;
    // Other types, openings among them, leave the caller's text unchanged.
    default: return;
  }
  text = s;
}
