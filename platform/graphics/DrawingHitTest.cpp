// Hit test of a plan point: the topmost shown entity on an unlocked layer under the point.
#include "graphics/DrawingHitTest.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace drawing {
namespace {

// Projects the point onto the line through a and b, then clamps to the segment. For a (0,0), b
// (10,0) and point (13,4), t is 1.3, clamped to 1, giving distance 5. A zero-length segment uses t
// = 0, the distance to a.
double SegmentDistance(double px, double py, const Point2& a, const Point2& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

// Even-odd rule.
bool Inside(double px, double py, const std::vector<Point2>& ring) {
  bool in = false;
  // j trails i by one, so the first edge is the closing one. For an empty ring the starting j
  // wraps round, but the loop body never runs.
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const Point2& a = ring[i];
    const Point2& b = ring[j];
    // The first test passes only when the edge's ends differ in y, so the division is never by
    // zero. Comparing with > on both ends counts a vertex at the point's height once, not twice.
    if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return ring.size() >= 3 && in;
}

// Returns infinity for an empty path, so it lies within no finite radius.
double PathDistance(double px, double py, const std::vector<Point2>& pts, bool closed) {
  double best = INFINITY;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) best = std::min(best, SegmentDistance(px, py, pts[i], pts[i + 1]));
  if (closed && pts.size() > 2) best = std::min(best, SegmentDistance(px, py, pts.back(), pts.front()));
  if (pts.size() == 1) best = std::hypot(px - pts[0].x, py - pts[0].y);
  return best;
}

bool OnArc(double angle, double start, double end) {
  const double two = 2 * std::numbers::pi;
  // The double fmod brings negative differences into one turn. An arc from 350 to 10 degrees spans
  // 20; direction 0 lies 10 past the start, so it is on the arc.
  const double span = std::fmod(std::fmod(end - start, two) + two, two);
  const double at = std::fmod(std::fmod(angle - start, two) + two, two);
  return at <= span;
}

bool Hits(const Database& db, const Entity& e, double x, double y, double radius) {
  switch (e.kind) {
    case huxEntityKind::Point:
    case huxEntityKind::Line:
      return !e.pts.empty() && PathDistance(x, y, e.pts, false) <= radius;
    case huxEntityKind::Circle: {
      const double d = std::hypot(x - e.pts[0].x, y - e.pts[0].y);
      // A circle is hit anywhere in its disc, whereas an arc is hit only near its curve.
      return d <= e.radius + radius;
    }
    case huxEntityKind::Arc: {
      const double d = std::hypot(x - e.pts[0].x, y - e.pts[0].y);
      return std::abs(d - e.radius) <= radius && OnArc(std::atan2(y - e.pts[0].y, x - e.pts[0].x), e.startAngle, e.endAngle);
    }
    case huxEntityKind::PolyCurve2d: {
      std::vector<Point2> pts;
      for (const Vertex& v : e.verts) pts.push_back({v.x, v.y});
      return PathDistance(x, y, pts, e.closed) <= radius || (e.closed && Inside(x, y, pts));
    }
    case huxEntityKind::PolyLine3d: {
      std::vector<Point2> pts;
      for (const Point3& p : e.pts3) pts.push_back({p.x, p.y});
      return PathDistance(x, y, pts, e.closed) <= radius || (e.closed && Inside(x, y, pts));
    }
    case huxEntityKind::Hatch:
      return Inside(x, y, e.pts) || PathDistance(x, y, e.pts, true) <= radius;
    case huxEntityKind::Text:
    case huxEntityKind::MText:
      return Inside(x, y, TextBox(db, e));
    default:
      return false;
  }
}

}  // namespace

std::uint64_t EntityAt(const Database& db, double x, double y, double radius,
                       const std::function<bool(std::uint64_t)>& accept) {
  // Walks backwards so that a later entity wins over an earlier one beneath it. The geometry test
  // comes last, after the cheaper filters; an empty accept lets every entity through.
  for (auto it = db.entities.rbegin(); it != db.entities.rend(); ++it) {
    if (!db.IsShown(*it)) continue;
    const Layer* layer = db.FindLayer(it->layer);
    if (layer != nullptr && layer->rec.IsLocked()) continue;
    if (accept && !accept(it->id)) continue;
    if (Hits(db, *it, x, y, radius)) return it->id;
  }
  return 0;
}

}  // namespace drawing
