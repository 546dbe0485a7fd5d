/*
 * Turns a network of plan segments into one closed outline, with small geometry helpers for
 * angles, distances and segment overlap. The calls depend on an order: AllocRegionWorkspace sets
 * the capacity, AddRegionSegment fills the shared node and segment lists, BuildGridRegions traces
 * the outline from them, and PointInOutline then tests against it. Segments refer to nodes by
 * index, so both lists must stay in step. The outline is a snapshot, so segments added later have
 * no effect on it until the next build.
 */
#include "precalc/ClassJCCom.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <new>
#include <stdexcept>
#include <set>

using zorZiv::zorPoint3D;

namespace {

constexpr double kJCComPi = 3.14159265358979323846;

double Plan(const zorPoint3D& a, const zorPoint3D& b) { return std::fabs(a.x - b.x) + std::fabs(a.y - b.y); }

// Within the bounding box of a-b widened by 1 mm.
bool InBox(const zorPoint3D& a, const zorPoint3D& b, const zorPoint3D& p) {
  return p.x >= std::min(a.x, b.x) - 1.0 && p.x <= std::max(a.x, b.x) + 1.0 && p.y >= std::min(a.y, b.y) - 1.0 &&
         p.y <= std::max(a.y, b.y) + 1.0;
}

// The cross product divided by both lengths is the sine of the angle at a, so the tolerance is
// angular: 0.001 lets p drift about 1 mm sideways per metre from a. Points near either end are
// accepted first, because there the angle says little.
bool OnLine(const zorPoint3D& a, const zorPoint3D& b, const zorPoint3D& p) {
  if (a.DistanceTo(p) < 1.0 || b.DistanceTo(p) < 1.0) return true;
  const double lx = b.x - a.x, ly = b.y - a.y, px = p.x - a.x, py = p.y - a.y;
  const double l = std::hypot(lx, ly), d = std::hypot(px, py);
  if (l <= 0.0) return false;
  return std::fabs(lx * py - ly * px) / (l * d) < 0.001;
}

// Inside a-b and apart from its ends (1.001 mm in |dx| + |dy|).
bool StrictlyInside(const zorPoint3D& a, const zorPoint3D& b, const zorPoint3D& p) {
  return InBox(a, b, p) && Plan(a, p) >= 1.001 && Plan(b, p) >= 1.001;
}

// Shoelace sum, positive when the points run counterclockwise. The modulo joins the last point
// back to the first, so callers don't repeat it. (0,0), (10,0), (10,10), (0,10) gives 100; the
// reverse order gives -100.
double SignedArea(const std::vector<zorPoint3D>& poly) {
  double s = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const zorPoint3D& a = poly[i];
    const zorPoint3D& b = poly[(i + 1) % poly.size()];
    s += a.x * b.y - b.x * a.y;
  }
  return s / 2;
}

}  // namespace

double ClassGeometory::GetDistance3D(const zorPoint3D& p1, const zorPoint3D& p2) { return p1.DistanceTo(p2); }

double ClassGeometory::GetManhattanDistance(const zorPoint3D& p1, const zorPoint3D& p2) {
  return std::fabs(p1.x - p2.x) + std::fabs(p1.y - p2.y);
}

double ClassGeometory::GetLineAngle(const zorPoint3D& p1, const zorPoint3D& p2) {
  const double dx = p2.x - p1.x, dy = p2.y - p1.y;
  // Near-vertical lines get exact values, so tiny x differences can't disturb them. Coincident
  // points also land here and yield pi/2.
  if (std::fabs(dx) < 1e-6) return dy >= 0 ? kJCComPi / 2 : 3 * kJCComPi / 2;
  double a = std::atan2(dy, dx);
  // Shifts negative angles up by a full turn, so straight down-left gives 5pi/4 rather than
  // -3pi/4. The small margin keeps rounding noise just below zero from jumping to almost 2pi,
  // which would put an eastward line last in an angular sort.
  if (a < -1e-8) a += 2 * kJCComPi;
  return a;
}

void ClassGeometory::SwapInt(int& a, int& b) { std::swap(a, b); }

zorPoint3D ClassGeometory::PolarPoint(const zorPoint3D& p, double angle, double distance) {
  return zorPoint3D(p.x + distance * std::cos(angle), p.y + distance * std::sin(angle), p.z);
}

void ClassGeometory::PolarPoint(const zorPoint3D& p, double angle, double distance, zorPoint3D& out) {
  out = PolarPoint(p, angle, distance);
}

bool ClassGeometory::IsCollinearSegment(const zorPoint3D& a, const zorPoint3D& b, const zorPoint3D& p,
                                        const zorPoint3D& q) {
  return OnLine(a, b, p) && OnLine(a, b, q);
}

// Works from bounding boxes, not from the line itself, so the answer means a true overlap only for
// collinear segments. Along y = 0, 0-10 and 5-15 overlap, while 0-10 and 10-20 merely touch and
// give false.
bool ClassGeometory::IsOverlappingSegment(const zorPoint3D& a, const zorPoint3D& b, const zorPoint3D& p,
                                          const zorPoint3D& q) {
  // Equal segments, in either direction, need their own test: all their ends coincide, so none is
  // strictly inside the other.
  if ((Plan(a, p) < 1.001 && Plan(b, q) < 1.001) || (Plan(a, q) < 1.001 && Plan(b, p) < 1.001)) return true;
  return StrictlyInside(a, b, p) || StrictlyInside(a, b, q) || StrictlyInside(p, q, a) || StrictlyInside(p, q, b);
}

void ClassJCCom::ClearRegionWorkspace() {
  m_regionNodes.clear();
  m_regionSegments.clear();
  m_nodeRoom = m_segmentRoom = 0;
  m_outline.clear();
  m_outlineFound = false;
}

// Negative sizes count as zero. The room limits are set only after both reservations succeed, so
// after a failure they stay at zero and AddRegionSegment refuses everything.
int ClassJCCom::AllocRegionWorkspace(int nodeRoom, int, int segmentRoom, int, int) {
  ClearRegionWorkspace();
  try {
    m_regionNodes.reserve(static_cast<std::size_t>(std::max(nodeRoom, 0)));
    m_regionSegments.reserve(static_cast<std::size_t>(std::max(segmentRoom, 0)));
  } catch (const std::bad_alloc&) {
    ClearRegionWorkspace();
    return kRegionNoMemory;
  } catch (const std::length_error&) {
    ClearRegionWorkspace();
    return kRegionNoMemory;
  }
  m_nodeRoom = static_cast<std::size_t>(std::max(nodeRoom, 0));
  m_segmentRoom = static_cast<std::size_t>(std::max(segmentRoom, 0));
  return kRegionAllocated;
}

// Returns 1 only if a segment was stored; 0 covers a full list, ends that merge into one node, and
// a duplicate in either direction. A refused segment may still leave its new nodes behind. Only
// endpoints become nodes, so segments that cross midway are not connected there.
int ClassJCCom::AddRegionSegment(const zorPoint3D& p, const zorPoint3D& q, int) {
  if (m_regionSegments.size() >= m_segmentRoom) return 0;
  // Reuses the first node within 1 mm in |dx| + |dy|, which is what joins segments whose ends
  // don't match exactly.
  auto node = [&](const zorPoint3D& pt) {
    for (std::size_t i = 0; i < m_regionNodes.size(); ++i)
      if (Plan(m_regionNodes[i], pt) <= 1.0) return static_cast<int>(i);
    if (m_regionNodes.size() >= m_nodeRoom) return -1;
    m_regionNodes.push_back(pt);
    return static_cast<int>(m_regionNodes.size() - 1);
  };
  const int a = node(p), b = node(q);
  if (a < 0 || b < 0 || a == b) return 0;
  for (const auto& [s, e] : m_regionSegments)
    if ((s == a && e == b) || (s == b && e == a)) return 0;
  m_regionSegments.emplace_back(a, b);
  return 1;
}

void ClassJCCom::BuildGridRegions() {
  m_outline.clear();
  m_outlineFound = false;
  const std::size_t n = m_regionNodes.size();
  std::vector<std::set<int>> adjacent(n);
  for (const auto& [a, b] : m_regionSegments) {
    adjacent[static_cast<std::size_t>(a)].insert(b);
    adjacent[static_cast<std::size_t>(b)].insert(a);
  }
  // Segments that close no region (dangling ends) are taken off first.
  for (bool pruned = true; pruned;) {
    pruned = false;
    for (std::size_t i = 0; i < n; ++i) {
      if (adjacent[i].size() != 1) continue;
      const int other = *adjacent[i].begin();
      adjacent[static_cast<std::size_t>(other)].erase(static_cast<int>(i));
      adjacent[i].clear();
      pruned = true;
    }
  }
  // Neighbours of each node by direction; a region is traced by taking, at each node, the next
  // segment clockwise from the one it came by.
  std::vector<std::vector<int>> around(n);
  for (std::size_t i = 0; i < n; ++i) {
    around[i].assign(adjacent[i].begin(), adjacent[i].end());
    std::sort(around[i].begin(), around[i].end(), [&](int a, int b) {
      return GetLineAngle(m_regionNodes[i], m_regionNodes[static_cast<std::size_t>(a)]) <
             GetLineAngle(m_regionNodes[i], m_regionNodes[static_cast<std::size_t>(b)]);
    });
  }
  // Holds directed edges, since a segment borders two regions and is walked once each way.
  std::set<std::pair<int, int>> used;
  double best = 0;
  for (std::size_t start = 0; start < n; ++start) {
    for (int first : around[start]) {
      if (used.count({static_cast<int>(start), first})) continue;
      std::vector<zorPoint3D> poly;
      int from = static_cast<int>(start), to = first;
      bool closed = false;
      for (std::size_t steps = 0; steps <= 2 * m_regionSegments.size() + 1; ++steps) {
        if (!used.insert({from, to}).second) break;
        poly.push_back(m_regionNodes[static_cast<std::size_t>(from)]);
        const std::vector<int>& ring = around[static_cast<std::size_t>(to)];
        const auto back = std::find(ring.begin(), ring.end(), from);
        const std::size_t k = static_cast<std::size_t>(back - ring.begin());
        // The ring is sorted counterclockwise, so the entry before the one we came from, wrapping
        // round, is the next clockwise. On a square, reaching (10,0) from (0,0), the ring is
        // (10,10) at 90 degrees, then (0,0) at 180, so the walk turns to (10,10).
        const int next = ring[(k + ring.size() - 1) % ring.size()];
        from = to;
        to = next;
        if (from == static_cast<int>(start) && to == first) {
          closed = true;
          break;
        }
      }
      if (!closed || poly.size() < 3) continue;
      const double area = std::fabs(SignedArea(poly));
      // The walk round the outside of a connected network encloses all its regions, so it has the
      // largest area: two adjoining 10 x 10 squares give 100, 100 and 200. Of several separate
      // networks, only the largest outline is kept.
      if (area > best + 1e-9) {
        best = area;
        m_outline = poly;
      }
    }
  }
  if (best > 0) {
    // Outer walks come out clockwise; reversing them makes the stored outline always
    // counterclockwise.
    if (SignedArea(m_outline) < 0) std::reverse(m_outline.begin(), m_outline.end());
    m_outlineFound = true;
  } else {
    m_outline.clear();
  }
}

void ClassJCCom::FreeRegionWorkspace(int nodes, int, int segments, int, int) {
  // Swapping with an empty vector gives the memory back, whereas clear() would keep the capacity.
  if (nodes) std::vector<zorPoint3D>().swap(m_regionNodes);
  if (segments) std::vector<std::pair<int, int>>().swap(m_regionSegments);
  m_nodeRoom = m_segmentRoom = 0;
  m_outline.clear();
  m_outlineFound = false;
}

// Gives 0 when no outline has been found, so that case can't be told apart from a 0 returned by
// PointInPolygon.
int ClassJCCom::PointInOutline(const zorPoint3D& p) const {
  if (!m_outlineFound) return 0;
  return PointInPolygon(static_cast<int>(m_outline.size()), m_outline.data(), p);
}
