// ClassGeometory: plane geometry of the preliminary design (points, segments, angle ranges).
#include "precalc/ClassJCCom.h"

#include "classlib/CString.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <new>
#include <vector>

using Point = ClassGeometory::Point;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Within 0.001 by the sum of the coordinate differences, not by the straight distance.
bool Near(const Point& a, const Point& b) { return ClassGeometory::GetManhattanDistance(a, b) < 0.001; }

}  // namespace

void ClassGeometory::SwapPoint(Point& a, Point& b) { std::swap(a, b); }
void ClassGeometory::SwapPointer(void*& a, void*& b) { std::swap(a, b); }

void ClassGeometory::MidPoint(const Point& p, const Point& q, Point& out) {
  out = Point((p.x + q.x) / 2, (p.y + q.y) / 2, (p.z + q.z) / 2);
}

// Gives −1 for a point left of the direction a to b and 1 for one to its right; a point on the
// line also gives −1. With a (0,0), b (10,0) and p (5,5) the product is 5 × (−10) = −50, so −1.
double ClassGeometory::SideOfLine(const Point& a, const Point& b, const Point& p) {
  return (p.y - b.y) * (a.x - b.x) - (a.y - b.y) * (p.x - b.x) > 0 ? 1.0 : -1.0;
}

// Meets the two infinite lines; with mode 1 the point must also lie within both segments, give or
// take 1. On failure out is left as it was.
int ClassGeometory::IntersectLines(const Point& p1, const Point& p2, const Point& p3, const Point& p4, int mode,
                                   Point& out) {
  // Vertical lines have no slope, so they are flagged first and get their own formulas below.
  const bool v1 = std::fabs(p1.x - p2.x) <= 0.001, v2 = std::fabs(p3.x - p4.x) <= 0.001;
  if (v1 && v2) return kGeomFailure;
  double r = 0, t = 0;
  if (!v1) r = (p2.y - p1.y) / (p2.x - p1.x);
  if (!v2) t = (p4.y - p3.y) / (p4.x - p3.x);
  // Parallel lines fail before the shared-end test, so two collinear segments that meet end to end
  // also give kGeomFailure.
  if (!v1 && !v2 && std::fabs(r - t) < 0.001) return kGeomFailure;
  Point i;
  // A shared end is returned as it stands, which avoids rounding and keeps its z; computed points
  // get z = 0.
  if (Near(p1, p3) || Near(p1, p4)) {
    i = p1;
  } else if (Near(p2, p3) || Near(p2, p4)) {
    i = p2;
  } else if (!v1 && !v2) {
    // For (0,0)–(10,10) and (0,10)–(10,0) the slopes are r = 1 and t = −1, so x = (−10 + 10 − 0 −
    // 10) / −2 = 5 and y = 5.
    const double x = (p4.x * t + p2.y - p4.y - p2.x * r) / (t - r);
    i = Point(x, p2.y + r * (x - p2.x), 0);
  } else if (v2) {
    i = Point(p3.x, p2.y + r * (p3.x - p2.x), 0);
  } else {
    i = Point(p1.x, p4.y + t * (p1.x - p4.x), 0);
  }
  if (mode == 1) {
    auto inside = [&](const Point& a, const Point& b) {
      return std::min(a.x, b.x) - 1 < i.x && i.x < std::max(a.x, b.x) + 1 && std::min(a.y, b.y) - 1 < i.y &&
             i.y < std::max(a.y, b.y) + 1;
    };
    if (!inside(p1, p2) || !inside(p3, p4)) return kGeomFailure;
  }
  out = i;
  return kGeomSuccess;
}

// A circle is given by its centre and a point a on it, which sets the radius; b is the arc's other
// end. The arc ends matter only when the circles coincide: otherwise whole circles are met and the
// caller must check the arcs. The result is the number of points written to out.
int ClassGeometory::IntersectCircles(const Point& c1, const Point& a1, const Point& b1, const Point& c2,
                                     const Point& a2, const Point& b2, Point out[2]) {
  const double r1 = GetDistance3D(c1, a1), r2 = GetDistance3D(c2, a2), o = GetDistance3D(c1, c2);
  // One circle lies inside the other, or they are too far apart to touch.
  if (std::fabs(r1 - r2) > o + 0.001 || o - 0.001 > r1 + r2) return 0;
  if (o < 0.001 && std::fabs(r1 - r2) < 0.001) {
    const double s1 = GetLineAngle(c1, a1), e1 = GetLineAngle(c1, b1), s2 = GetLineAngle(c1, a2),
                 e2 = GetLineAngle(c1, b2);
    auto onArc = [](double d, double a, double b) {
      // When a is greater than b the arc runs through angle 0, so a direction past either bound
      // counts as on it.
      return a <= b ? (a - 0.001 < d && d < b + 0.001) : (d > a - 0.001 || d < b + 0.001);
    };
    // On the same circle the arcs count as meeting only where one begins and the other ends; other
    // overlaps give 0.
    if (!onArc(s2, s1, e1) && !onArc(e2, s1, e1) && !onArc(s1, s2, e2) && !onArc(e1, s2, e2)) return 0;
    double dir = 0;
    if (std::fabs(s1 - e2) < 0.001) dir = s1;
    else if (std::fabs(e1 - s2) < 0.001) dir = e1;
    else return 0;
    out[0] = PolarPoint(c1, dir, r1);
    return 1;
  }
  // Centres at the same height need their own branch because the general formula divides by e,
  // which is 0 here. With centres (0,0) and (6,0) and both radii 5, u = 3 and s = 25 − 9 = 16,
  // giving (3,−4) and (3,4).
  if (std::fabs(c2.y - c1.y) < 0.001) {
    const double u = ((r1 * r1 - r2 * r2) / (c2.x - c1.x) + c2.x + c1.x) / 2;
    const double s = r1 * r1 - (u - c1.x) * (u - c1.x);
    if (s < -0.001) return 0;
    if (s <= 0.001) {
      out[0] = Point(u, c2.y, c2.z);
      return 1;
    }
    out[0] = Point(u, c2.y - std::sqrt(s), c2.z);
    out[1] = Point(u, c2.y + std::sqrt(s), c2.z);
    return 2;
  }
  // A point on the second circle is c2 + r2·(cos, sin). Requiring distance r1 from c1 gives m·cos
  // + e·sin = k; eliminating the sine leaves a quadratic in the cosine with discriminant B, and
  // at() turns a root back into a point.
  const double m = 2 * r2 * (c2.x - c1.x), e = 2 * r2 * (c2.y - c1.y), k = r1 * r1 - r2 * r2 - o * o;
  const double w = 2 * k * m, A = m * m + e * e, B = w * w - 4 * A * (k * k - e * e);
  auto at = [&](double s) { return Point(c2.x + s * r2, c2.y + (k - s * m) / e * r2, c2.z); };
  if (B < -0.001) return 0;
  // A discriminant near zero is treated as tangency, so rounding doesn't yield two nearly equal
  // points.
  if (B <= 0.001) {
    out[0] = at(w / (2 * A));
    return 1;
  }
  out[0] = at((w + std::sqrt(B)) / (2 * A));
  out[1] = at((w - std::sqrt(B)) / (2 * A));
  return 2;
}

// Meets the infinite line through p1 and p2 with the whole circle of centre c through a. Whether a
// point lies on the segment or on an arc is left to the caller.
int ClassGeometory::IntersectLineCircle(const Point& p1, const Point& p2, const Point& c, const Point& a,
                                        Point out[2]) {
  const double r = GetDistance3D(c, a);
  if (std::fabs(p1.x - p2.x) < 0.001) {
    const double x = p1.x, s = r * r - (x - c.x) * (x - c.x);
    if (s < -0.001) return 0;
    if (s >= 0.001) {
      out[0] = Point(x, c.y + std::sqrt(s), c.z);
      out[1] = Point(x, c.y - std::sqrt(s), c.z);
      return 2;
    }
    out[0] = Point(x, c.y, c.z);
    return 1;
  }
  // Puts y = e·x + f into the circle's equation, giving h·x² + g·x + k = 0; the vertical case was
  // handled above because it has no slope e.
  const double e = (p2.y - p1.y) / (p2.x - p1.x), f = p1.y - e * p1.x;
  const double h = e * e + 1, g = 2 * e * (f - c.y) - 2 * c.x, k = c.x * c.x - r * r + (f - c.y) * (f - c.y);
  const double D = g * g - 4 * h * k;
  if (D < -0.001) return 0;
  if (D > 0.001) {
    const double x0 = (-g - std::sqrt(D)) / (2 * h), x1 = (-g + std::sqrt(D)) / (2 * h);
    out[0] = Point(x0, e * x0 + f, p1.z);
    out[1] = Point(x1, e * x1 + f, p1.z);
    return 2;
  }
  const double x = -g / (2 * h);
  out[0] = Point(x, e * x + f, c.z);
  return 1;
}

void ClassGeometory::FootOfPerpendicular(const Point& a, const Point& b, const Point& p, Point& out) {
  // Also catches a equal to b, so the division below has a non-zero length.
  if (std::fabs(a.y - b.y) < 0.001) {
    out = Point(p.x, a.y, 0);
    return;
  }
  // The foot is not limited to the segment: t below 0 or above 1 puts it on the extension.
  const double dx = b.x - a.x, dy = b.y - a.y, t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
  out = Point(a.x + t * dx, a.y + t * dy, 0);
}

// Gives 2 when p itself is within about 1 of edge a–b, 1 when the ray crosses the edge ahead of p,
// and 0 otherwise. Ahead is judged by growing x, or by growing y for a vertical ray, so q must lie
// to the right of p or straight above it.
int ClassGeometory::RayCrossing(const Point& p, const Point& q, const Point& a, const Point& b, Point& out) {
  Point i;
  if (IntersectLines(p, q, a, b, 0, i) != kGeomSuccess) return 0;
  out = i;
  if (GetDistance3D(p, i) < 1.001) return IsInBoxTol(p, a, b, 1.0) ? 2 : 0;
  if (!IsInBoxTol(i, a, b, 0.001)) return 0;
  if (std::fabs(q.x - p.x) <= 0.001) return i.y > p.y - 0.001 ? 1 : 0;
  return i.x > p.x - 0.001 ? 1 : 0;
}

// Gives 1 inside, 0 outside and 2 on the boundary, by counting crossings of one ray: odd is
// inside. The polygon closes itself, so the first point need not be repeated at the end.
int ClassGeometory::IsPointInPolygon(int n, const Point* pts, const Point& p) {
  if (n <= 0 || pts == nullptr) return 0;
  // The ray is slanted so that it is not parallel to horizontal or vertical edges.
  const Point q(p.x + 1414, p.y + 1732, 0);
  int sum = 0;
  for (int i = 0; i < n; ++i) {
    Point out;
    const int r = RayCrossing(p, q, pts[i], pts[(i + 1) % n], out);
    if (r == 2) return 2;
    sum += r;
  }
  return sum % 2 == 1 ? 1 : 0;
}

// Looks for the part of a–b inside the polygon. Callers must go by ok, because out1 can be written
// even when ok stays 0.
void ClassGeometory::ClipSegmentToPolygon(const Point& a, const Point& b, int n, const Point* pts, int& ok, Point& out1,
                                          Point& out2) {
  ok = 0;
  // With both ends inside or on the boundary the segment is returned whole, without a look at
  // edges between them.
  if (IsPointInPolygon(n, pts, a) != 0 && IsPointInPolygon(n, pts, b) != 0) {
    out1 = a;
    out2 = b;
    ok = 1;
    return;
  }
  Point found[2];
  int count = 0;
  for (int i = 0; i < n; ++i) {
    Point x;
    if (IntersectLines(a, b, pts[i], pts[(i + 1) % n], 1, x) != kGeomSuccess) continue;
    // A segment through a corner meets both edges there; the repeat must not pass for the second
    // crossing.
    if (count == 1 && GetDistance3D(found[0], x) < 0.001) continue;
    found[count++] = x;
    if (count == 2) {
      Point m;
      MidPoint(found[0], found[1], m);
      // Two crossings bound an inner part only if their midpoint is inside; otherwise the segment
      // runs outside between them.
      if (IsPointInPolygon(n, pts, m) != 0) {
        out1 = found[0];
        out2 = found[1];
        ok = 1;
      }
      return;
    }
  }
  if (count != 1) return;
  out1 = found[0];
  Point m;
  // With one crossing, the kept part runs to the end whose half-way point is inside. The distance
  // test rejects an end that coincides with the crossing.
  MidPoint(found[0], a, m);
  if (IsPointInPolygon(n, pts, m) != 0 && GetDistance3D(m, a) > 0.001) {
    out2 = a;
    ok = 1;
    return;
  }
  MidPoint(found[0], b, m);
  if (IsPointInPolygon(n, pts, m) != 0 && GetDistance3D(m, b) > 0.001) {
    out2 = b;
    ok = 1;
  }
}

// The box of a and b widened by 1 on each side, bounds excluded. Callers use it as "between" for
// points already known to be on one line.
int ClassGeometory::IsInBox(const Point& p, const Point& a, const Point& b) {
  return std::min(a.x, b.x) - 1 < p.x && p.x < std::max(a.x, b.x) + 1 && std::min(a.y, b.y) - 1 < p.y &&
                 p.y < std::max(a.y, b.y) + 1
             ? 1
             : 0;
}

int ClassGeometory::IsInBoxTol(const Point& p, const Point& a, const Point& b, double tol) {
  return std::min(a.x, b.x) - tol <= p.x && p.x <= std::max(a.x, b.x) + tol && std::min(a.y, b.y) - tol <= p.y &&
                 p.y <= std::max(a.y, b.y) + tol
             ? 1
             : 0;
}

int ClassGeometory::IsInRange(double v, double from, double to) { return IsInRangeTol(v, from, to, 0.0); }

// A from greater than to means a range through 2π: with 6.0 to 0.5, both 6.2 and 0.2 are inside
// and 3 is not.
int ClassGeometory::IsInRangeTol(double v, double from, double to, double tol) {
  const double e = 0.001 + tol;
  if (from <= to) return from - e < v && v < to + e ? 1 : 0;
  return v > from - e || v < to + e ? 1 : 0;
}

// Joins two angle ranges that are already known to touch or overlap; this is not tested here.
// Ranges 1 to 3 and 2 to 4 give 1 to 4. When the second wraps, as with 5 to 1, joining 4 to 6
// gives 4 to 1.
int ClassGeometory::UniteAngleRanges(double a0, double a1, double c0, double c1, double& out0, double& out1) {
  const double f = c0 - 0.001, g = c1 + 0.001;
  const auto inside = [&](double v) { return f < v && v < g; };
  if (c0 < c1) {
    if (a0 >= c0 + 0.001 && !inside(a0)) {
      out0 = a0;
      out1 = std::max(a1, c1);
    } else {
      out0 = inside(a0) && a0 >= c0 + 0.001 ? c0 : a0;
      out1 = inside(a1) ? c1 : a1;
    }
    return 1;
  }
  if (a0 >= c0 + 0.001) {
    out0 = c0;
    out1 = a0 >= a1 ? std::max(a1, c1) : c1;
  } else if (a0 < g) {
    out0 = c0;
    out1 = a1 <= f && a1 >= g ? a1 : c1;
  } else {
    out0 = a0;
    out1 = a0 > a1 ? std::max(a1, c1) : c1;
  }
  return 1;
}

// Gives −1 when the node is neither end, which callers must test before using it as an index.
int ClassGeometory::OtherEnd(const int pair[2], int node) {
  if (pair[0] == node) return pair[1];
  if (pair[1] == node) return pair[0];
  return -1;
}

int ClassGeometory::OtherEnd(const GraphLine& line, int node) {
  const int pair[2] = {line.node1, line.node2};
  return OtherEnd(pair, node);
}

// For three points on one line, finds the middle one and returns the other two. If none lies
// between the others it gives 0 and leaves the outputs unchanged.
int ClassGeometory::OuterPair(const Point& a, const Point& b, const Point& c, Point& out1, Point& out2) {
  if (IsInBox(a, b, c)) {
    out1 = b;
    out2 = c;
  } else if (IsInBox(b, c, a)) {
    out1 = a;
    out2 = c;
  } else if (IsInBox(c, b, a)) {
    out1 = b;
    out2 = a;
  } else {
    return 0;
  }
  return 1;
}

// The segments must be collinear and overlap; for separate ones the two inner points bound the gap
// instead. Two calls of OuterPair find the extreme ends, and what is left is the overlap. On one
// axis, 0–10 and 4–15 have outer ends 0 and 15, so the result is 4 to 10. Identical segments leave
// no inner point: count is 0 and both outputs are zero points.
void ClassGeometory::OverlapOfCollinearSegments(const Point& a, const Point& b, const Point& c, const Point& d,
                                                Point& out1, Point& out2, int& count) {
  Point e1, e2, x1, x2;
  OuterPair(a, b, c, e1, e2);
  OuterPair(e1, e2, d, x1, x2);
  Point inner[4];
  count = 0;
  for (const Point* p : {&a, &b, &c, &d})
    if (GetDistance3D(*p, x1) > 0.001 && GetDistance3D(*p, x2) > 0.001 && count < 4) inner[count++] = *p;
  if (count >= 2) {
    // Orders the two points so that out1 is the one nearer x1.
    if (IsInBox(inner[0], x1, inner[1])) {
      out1 = inner[0];
      out2 = inner[1];
    } else {
      out1 = inner[1];
      out2 = inner[0];
    }
  } else if (count == 1) {
    out1 = out2 = inner[0];
  } else {
    out1 = out2 = Point();
  }
}

// Manhattan distances rank points on one line just as true distances do. The comparisons are
// strict, so a tie for the longest falls through to b and c.
int ClassGeometory::FarthestPair(const Point& a, const Point& b, const Point& c, Point& out1, Point& out2) {
  const double l = GetManhattanDistance(a, b), m = GetManhattanDistance(a, c), o = GetManhattanDistance(b, c);
  if (l > m && l > o) {
    out1 = a;
    out2 = b;
  } else if (l < m && m > o) {
    out1 = a;
    out2 = c;
  } else {
    out1 = b;
    out2 = c;
  }
  return 1;
}

int ClassGeometory::AreCollinear(const Point& a, const Point& b, const Point& c, const Point& d) {
  const double alpha = GetLineAngle(a, b);
  Point base = a;
  // A point on top of a has no usable direction from a, so b becomes the base; if b is touched
  // too, both ends match and the test is settled.
  if (GetDistance3D(c, a) < 1.0 || GetDistance3D(d, a) < 1.0) {
    if (GetDistance3D(c, b) < 1.0 || GetDistance3D(d, b) < 1.0) return 1;
    base = b;
  }
  // The sine is near 0 for opposite directions as well, so points on either side of the base pass.
  return std::fabs(std::sin(alpha - GetLineAngle(base, c))) < 0.001 &&
                 std::fabs(std::sin(alpha - GetLineAngle(base, d))) < 0.001
             ? 1
             : 0;
}

// Compares positions only, so the segments must already be collinear. Merely touching at an end is
// not an overlap, but identical segments are, in either direction.
int ClassGeometory::SegmentsOverlap(const Point& a, const Point& b, const Point& c, const Point& d) {
  auto same = [](const Point& p, const Point& q) { return GetManhattanDistance(p, q) < 1.001; };
  if ((same(a, c) && same(b, d)) || (same(a, d) && same(b, c))) return 1;
  auto within = [&](const Point& p, const Point& s, const Point& e) {
    return IsInBox(p, s, e) && !same(p, s) && !same(p, e);
  };
  return within(a, c, d) || within(b, c, d) || within(c, a, b) || within(d, a, b) ? 1 : 0;
}

// Sorts points together with their angles so they follow an arc from from to to. For 5 to 1 with
// keys 0.5, 6 and 5.5, the descending sort gives 6, 5.5, 0.5, and sorting the high and low parts
// again gives 5.5, 6, 0.5.
void ClassGeometory::SortPointsByKey(double from, double to, int n, Point* pts, double* keys) {
  auto sortRange = [&](int lo, int hi, bool ascending) {
    for (int i = lo; i < hi; ++i)
      for (int j = i + 1; j < hi; ++j)
        if (ascending ? keys[j] < keys[i] : keys[j] > keys[i]) {
          std::swap(keys[i], keys[j]);
          std::swap(pts[i], pts[j]);
        }
  };
  if (from < to) {
    sortRange(0, n, true);
    return;
  }
  // Through 2π: [keys ≥ from ascending][between descending][keys ≤ to ascending].
  sortRange(0, n, false);
  int firstLow = n;
  for (int i = 0; i < n; ++i)
    if (keys[i] <= to) {
      firstLow = i;
      break;
    }
  sortRange(firstLow, n, true);
  int lastHigh = 0;
  while (lastHigh < n && keys[lastHigh] >= from) ++lastHigh;
  sortRange(0, lastHigh, true);
}

// Compares along the axis on which a–b is longer, so a nearly vertical line is not ordered by tiny
// differences in x.
void ClassGeometory::SortPointsAlong(const Point& a, const Point& b, int n, Point* pts) {
  const bool byX = std::fabs(a.x - b.x) > std::fabs(a.y - b.y);
  const bool ascending = byX ? a.x < b.x : a.y < b.y;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      const double vi = byX ? pts[i].x : pts[i].y, vj = byX ? pts[j].x : pts[j].y;
      if (ascending ? vj < vi : vj > vi) std::swap(pts[i], pts[j]);
    }
}

// Corners run counter-clockwise from the one at (+w/2, +h/2) in the rectangle's own axes, which
// are turned by angleDeg.
void ClassGeometory::RectangleCorners(const Point& centre, double w, double h, double angleDeg, Point out[4]) {
  const double phi = std::atan(h / w), d = std::sqrt(w * w + h * h) / 2, theta = angleDeg * kPi / 180 + phi;
  out[0] = PolarPoint(centre, theta, d);
  out[1] = PolarPoint(centre, theta + kPi - 2 * phi, d);
  out[2] = PolarPoint(centre, theta + kPi, d);
  out[3] = PolarPoint(centre, theta + 2 * kPi - 2 * phi, d);
}

// The signed area: positive for clockwise points, negative for counter-clockwise ones. The unit
// square (0,0), (0,1), (1,1), (1,0) gives 1.
double ClassGeometory::TrapezoidSum(int n, const Point* pts) {
  double s = 0;
  for (int i = 0; i < n; ++i) {
    const Point& p = pts[i];
    const Point& q = pts[(i + 1) % n];
    s += (q.x - p.x) * (q.y + p.y) / 2;
  }
  return s;
}

// An empty list gives 0, which can't be told from a real maximum of 0.
double ClassGeometory::MaxOfValues(int n, const double* values) {
  return n <= 0 ? 0.0 : *std::max_element(values, values + n);
}

double ClassGeometory::MinOfValues(int n, const double* values) {
  return n <= 0 ? 0.0 : *std::min_element(values, values + n);
}

// The first call sets the bounds from the values themselves, so started must be 0 before a new
// range and the bounds need no initial values.
void ClassGeometory::UpdateRange(int& started, double& maxA, double& minA, double& maxB, double& minB, double a,
                                 double b) {
  if (started == 0) {
    maxA = minA = a;
    maxB = minB = b;
    started = 1;
    return;
  }
  maxA = std::max(maxA, a);
  minA = std::min(minA, a);
  maxB = std::max(maxB, b);
  minB = std::min(minB, b);
}

// An excess below about a hundredth of a step is ignored: with step 50, 201 gives 4.02 + 0.99 =
// 5.01 and so 250, but 200.4 gives 4.998 and so 200. Meant for x of 0 or more and a non-zero step.
int ClassGeometory::RoundUpToMultiple(double x, double step) {
  return static_cast<int>(step * static_cast<int>(x / step + 0.99));
}

// The tolerance is applied away from zero on either side, so −0.9996 gives −1.
void ClassGeometory::TruncateWithTolerance(double& x) {
  // To an integer, toward zero, with 0.0005 of tolerance (0.9996 gives 1).
  x = x > -0.001 ? std::trunc((1000 * x + 0.5) / 1000) : std::trunc((1000 * x - 0.5) / 1000);
}

// An empty piece ends the reading and a piece with an asterisk is passed over: "3,5*,7" gives 3
// and 7, while "3,,7" gives only 3. Numbers beyond capacity are dropped, and the result is 1 in
// either case.
int ClassGeometory::ParseIntList(const wchar_t* text, int& count, int* values, int capacity) {
  count = 0;
  if (text == nullptr) return 1;
  const wchar_t* p = text;
  while (*p != L'\0') {
    const wchar_t* end = std::wcschr(p, L',');
    const std::size_t len = end ? static_cast<std::size_t>(end - p) : std::wcslen(p);
    if (len == 0) break;
    const std::wstring piece(p, len);
    if (piece.find(L'*') == std::wstring::npos && count < capacity)
      values[count++] = static_cast<int>(std::wcstol(piece.c_str(), nullptr, 10));
    if (end == nullptr) break;
    p = end + 1;
  }
  return 1;
}

void ClassGeometory::FormatIntList(int n, const int* values, CString& out) {
  out.Empty();
  for (int i = 0; i < n; ++i) {
    CString piece;
    piece.Format(i == 0 ? L"%d" : L",%d", values[i]);
    out += piece;
  }
}

// Forgets the arrays without deleting them, so arrays still owned must go through FreeGraph first.
// It also clears the stored loop, which FindLargestLoop would otherwise keep comparing against.
void ClassGeometory::ClearGraph() {
  m_pGraphNodes = nullptr;
  m_pGraphArcs = nullptr;
  m_pGraphLines = nullptr;
  m_nGraphNodes = m_nGraphArcs = m_nGraphLines = 0;
  m_nLoopStored = 0;
  m_largestLoop = GraphLoop{};
  m_nOutline = 0;
  m_nOutlineValid = 0;
  m_nodeRoom = m_arcRoom = m_lineRoom = 0;
}

// Doesn't release arrays already held, so call FreeGraph before allocating again. A room is
// recorded only once its array exists, so after a failure the pointers and rooms still agree and
// FreeGraph can clean up.
int ClassGeometory::AllocateGraph(int nodeCapacity, int arcCapacity, int lineCapacity) {
  try {
    if (nodeCapacity > 0) {
      m_pGraphNodes = new GraphNode[static_cast<std::size_t>(nodeCapacity)];
      m_nodeRoom = nodeCapacity;
    }
    if (arcCapacity > 0) {
      m_pGraphArcs = new GraphArc[static_cast<std::size_t>(arcCapacity)];
      m_arcRoom = arcCapacity;
    }
    if (lineCapacity > 0) {
      m_pGraphLines = new GraphLine[static_cast<std::size_t>(lineCapacity)];
      m_lineRoom = lineCapacity;
    }
  } catch (const std::bad_alloc&) {
    return kGeomFailure;
  }
  return kGeomSuccess;
}

// The element counts are left alone; ClearGraph must zero them before the graph is filled again.
int ClassGeometory::FreeGraph(int freeNodes, int freeArcs, int freeLines) {
  if (freeNodes > 0) {
    delete[] m_pGraphNodes;
    m_pGraphNodes = nullptr;
    m_nodeRoom = 0;
  }
  if (freeArcs > 0) {
    delete[] m_pGraphArcs;
    m_pGraphArcs = nullptr;
    m_arcRoom = 0;
  }
  if (freeLines > 0) {
    delete[] m_pGraphLines;
    m_pGraphLines = nullptr;
    m_lineRoom = 0;
  }
  return kGeomSuccess;
}

int ClassGeometory::FindOrAddNode(const Point& p) { return FindOrAddNodeWithin(p, 1.0); }

// The extra 0.001 lets a tolerance of 0 still match the same point, as the comparison is strict.
int ClassGeometory::FindOrAddNodeTol(const Point& p, float tol) { return FindOrAddNodeWithin(p, tol + 0.001); }

// Returns the first node within limit, not the nearest, so which node is shared depends on the
// order of insertion.
int ClassGeometory::FindOrAddNodeWithin(const Point& p, double limit) {
  for (int i = 0; i < m_nGraphNodes; ++i) {
    const GraphNode& n = m_pGraphNodes[i];
    if (GetManhattanDistance(Point(n.x, n.y, n.z), p) < limit) return i;
  }
  // Past the room the caller gave: the last node is shared rather than written out of bounds.
  if (m_nGraphNodes >= m_nodeRoom) return m_nGraphNodes > 0 ? m_nGraphNodes - 1 : 0;
  GraphNode& n = m_pGraphNodes[m_nGraphNodes];
  n = GraphNode{};
  n.x = p.x;
  n.y = p.y;
  n.z = p.z;
  return m_nGraphNodes++;
}

// The line keeps its exact ends, though its nodes may lie up to 1 away from them; AddLineSnapped
// moves the ends instead.
void ClassGeometory::AddLine(const Point& p1, const Point& p2, int value) {
  // Without room for nodes, the index the node search returns would refer to no element.
  if (m_nGraphLines >= m_lineRoom || m_nodeRoom == 0) return;
  GraphLine& l = m_pGraphLines[m_nGraphLines++];
  l = GraphLine{};
  l.p1 = p1;
  l.p2 = p2;
  l.node1 = FindOrAddNode(p1);
  l.node2 = FindOrAddNode(p2);
  l.value = value;
}

// Takes the ends from the nodes found, so lines that share a node share exactly the same point
// there.
void ClassGeometory::AddLineSnapped(const Point& p1, const Point& p2, int value, float tol) {
  if (m_nGraphLines >= m_lineRoom || m_nodeRoom == 0) return;
  GraphLine& l = m_pGraphLines[m_nGraphLines++];
  l = GraphLine{};
  l.node1 = FindOrAddNodeTol(p1, tol);
  l.node2 = FindOrAddNodeTol(p2, tol);
  const GraphNode& a = m_pGraphNodes[l.node1];
  const GraphNode& b = m_pGraphNodes[l.node2];
  l.p1 = Point(a.x, a.y, a.z);
  l.p2 = Point(b.x, b.y, b.z);
  l.value = value;
}

void ClassGeometory::AddArc(const GraphArc& arc) {
  if (m_nGraphArcs >= m_arcRoom) return;
  m_pGraphArcs[m_nGraphArcs++] = arc;
}

// Rebuilds the lists from the elements' node numbers, so it can be repeated after changes. It must
// run before pruning, walking or labelling, which read these lists. A node holds at most 2 arcs
// and 12 lines, and further ones are left out.
void ClassGeometory::BuildNodeAdjacency() {
  for (int i = 0; i < m_nGraphNodes; ++i) m_pGraphNodes[i].arcCount = m_pGraphNodes[i].lineCount = 0;
  auto addArc = [&](int node, int arc) {
    if (node < 0 || node >= m_nGraphNodes) return;
    GraphNode& n = m_pGraphNodes[node];
    if (n.arcCount < 2) n.arcs[n.arcCount++] = arc;
  };
  auto addLine = [&](int node, int line) {
    if (node < 0 || node >= m_nGraphNodes) return;
    GraphNode& n = m_pGraphNodes[node];
    if (n.lineCount < 12) n.lines[n.lineCount++] = line;
  };
  for (int i = 0; i < m_nGraphArcs; ++i) {
    addArc(m_pGraphArcs[i].node1, i);
    addArc(m_pGraphArcs[i].node2, i);
  }
  for (int i = 0; i < m_nGraphLines; ++i) {
    addLine(m_pGraphLines[i].node1, i);
    addLine(m_pGraphLines[i].node2, i);
  }
}

// Strips elements with a free end until only those that may belong to a loop keep state 1. The
// nodes' lists shrink with them, so BuildNodeAdjacency is needed first.
void ClassGeometory::PruneDanglingElements() {
  for (int i = 0; i < m_nGraphArcs; ++i) m_pGraphArcs[i].state = 1;
  for (int i = 0; i < m_nGraphLines; ++i) m_pGraphLines[i].state = 1;
  auto degree = [&](int node) { return m_pGraphNodes[node].arcCount + m_pGraphNodes[node].lineCount; };
  auto drop = [](int* list, int& count, int element) {
    for (int k = 0; k < count; ++k)
      if (list[k] == element) {
        list[k] = list[count - 1];
        --count;
        return;
      }
  };
  // Dropping one element can leave its neighbour with a free end, so a tail of several pieces may
  // need several passes.
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = 0; i < m_nGraphArcs; ++i) {
      GraphArc& a = m_pGraphArcs[i];
      if (a.state != 1 || (degree(a.node1) >= 2 && degree(a.node2) >= 2)) continue;
      a.state = 0;
      drop(m_pGraphNodes[a.node1].arcs, m_pGraphNodes[a.node1].arcCount, i);
      drop(m_pGraphNodes[a.node2].arcs, m_pGraphNodes[a.node2].arcCount, i);
      changed = true;
    }
    for (int i = 0; i < m_nGraphLines; ++i) {
      GraphLine& l = m_pGraphLines[i];
      if (l.state != 1 || (degree(l.node1) >= 2 && degree(l.node2) >= 2)) continue;
      l.state = 0;
      drop(m_pGraphNodes[l.node1].lines, m_pGraphNodes[l.node1].lineCount, i);
      drop(m_pGraphNodes[l.node2].lines, m_pGraphNodes[l.node2].lineCount, i);
      changed = true;
    }
  }
}

// Arcs count as their chords here, since only node positions enter the area. The first loop is
// stored whatever its size, and on equal areas the earlier one stays.
void ClassGeometory::KeepLargestLoop(int count, const int* elements, const int* nodes) {
  std::vector<Point> poly(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    const GraphNode& n = m_pGraphNodes[nodes[i]];
    poly[static_cast<std::size_t>(i)] = Point(n.x, n.y, n.z);
  }
  const double area = std::fabs(TrapezoidSum(count, poly.data()));
  if (m_nLoopStored != 0 && area <= m_largestLoop.area) return;
  m_largestLoop.count = count;
  m_largestLoop.elements.assign(elements, elements + count);
  m_largestLoop.nodes.assign(nodes, nodes + count);
  m_largestLoop.area = area;
  m_nLoopStored = 1;
}

// Picks the element with the smallest counter-clockwise turn from the one just walked, both seen
// outward from the node. Arriving eastward, the way back is π; a branch south turns π/2 and one
// north 3π/2, so south wins. With no other element index is left as it was. A cameBy of 1 means an
// arc, 2 a line.
void ClassGeometory::NextElementAtNode(int cameBy, int node, int element, int& isLine, int& isArc, int& index) {
  const GraphNode& n = m_pGraphNodes[node];
  auto direction = [&](bool arc, int e) {
    if (arc) {
      const GraphArc& a = m_pGraphArcs[e];
      return a.node1 == node ? a.tangent1 : a.tangent2;
    }
    const GraphLine& l = m_pGraphLines[e];
    const int other = OtherEnd(l, node);
    const GraphNode& o = m_pGraphNodes[other < 0 ? node : other];
    return GetLineAngle(Point(n.x, n.y, n.z), Point(o.x, o.y, o.z));
  };
  const double from = direction(cameBy == 1, element);
  double best = 2 * kPi;
  auto consider = [&](bool arc, int e) {
    double turn = std::fmod(direction(arc, e) - from, 2 * kPi);
    // fmod keeps the sign of its first argument, so negative turns are brought into 0 to 2π before
    // they are compared.
    if (turn < 0) turn += 2 * kPi;
    if (turn < best) {
      best = turn;
      isArc = arc ? 1 : 0;
      isLine = arc ? 0 : 1;
      index = e;
    }
  };
  for (int k = 0; k < n.arcCount; ++k)
    if (!(cameBy == 1 && n.arcs[k] == element)) consider(true, n.arcs[k]);
  for (int k = 0; k < n.lineCount; ++k)
    if (!(cameBy == 2 && n.lines[k] == element)) consider(false, n.lines[k]);
}

// Starts from both ends of each remaining element, because the two directions can close different
// loops. The lists of BuildNodeAdjacency must be in place, and PruneDanglingElements sets the
// states read here.
void ClassGeometory::FindLargestLoop() {
  std::vector<int> elements(kGraphLoopRoom), nodes(kGraphLoopRoom);
  auto degree = [&](int node) { return m_pGraphNodes[node].arcCount + m_pGraphNodes[node].lineCount; };
  // From one end of the element round to its other end; the element closes the loop.
  auto walk = [&](bool startArc, int start, int from, int to) {
    int count = 0;
    elements[count] = startArc ? start : m_nGraphArcs + start;
    nodes[count++] = from;
    int node = from, cameBy = startArc ? 1 : 2, element = start;
    // The step limit ends a walk that circles without reaching its target and keeps the index
    // inside the buffers.
    for (int step = 0; step < kGraphLoopRoom - 1; ++step) {
      int isLine = 0, isArc = 0, index = -1;
      NextElementAtNode(cameBy, node, element, isLine, isArc, index);
      if (index < 0) return;
      const int other = isArc != 0 ? (m_pGraphArcs[index].node1 == node ? m_pGraphArcs[index].node2 : m_pGraphArcs[index].node1)
                                   : OtherEnd(m_pGraphLines[index], node);
      if (other < 0) return;
      cameBy = isArc != 0 ? 1 : 2;
      element = index;
      node = other;
      elements[count] = isArc != 0 ? index : m_nGraphArcs + index;
      nodes[count++] = node;
      if (node == to) {
        if (!startArc)
          for (int i = 0; i < count; ++i)
            for (int j = i + 1; j < count; ++j)
              if (nodes[i] == nodes[j]) return;
        // The element list runs from the start element; each element ends at its node.
        std::vector<int> loopElements(elements.begin() + 1, elements.begin() + count);
        loopElements.push_back(elements[0]);
        KeepLargestLoop(count, loopElements.data(), nodes.data());
        return;
      }
    }
  };
  for (int i = 0; i < m_nGraphArcs; ++i) {
    const GraphArc& a = m_pGraphArcs[i];
    if (a.state == 0 || degree(a.node1) < 1 || degree(a.node2) < 1) continue;
    walk(true, i, a.node1, a.node2);
    walk(true, i, a.node2, a.node1);
  }
  for (int i = 0; i < m_nGraphLines; ++i) {
    const GraphLine& l = m_pGraphLines[i];
    if (l.state == 0 || degree(l.node1) < 1 || degree(l.node2) < 1) continue;
    walk(false, i, l.node1, l.node2);
    walk(false, i, l.node2, l.node1);
  }
}

// Joins collinear overlapping lines, and overlapping arcs of one circle. Elements must come in
// with state 0; afterwards 1 marks one absorbed into another and 2 a survivor, which is how
// TraceOutline tells them apart. Only end points and angles change, not the node numbers.
int ClassGeometory::MergeOverlappingElements() {
  std::vector<int> gathered;
  try {
    gathered.reserve(static_cast<std::size_t>(m_nGraphLines + m_nGraphArcs + 1));
  } catch (const std::bad_alloc&) {
    return 0;
  }
  for (int i = 0; i < m_nGraphLines; ++i) {
    GraphLine& l = m_pGraphLines[i];
    if (l.state != 0) continue;
    const bool horizontal = std::fabs(l.p2.y - l.p1.y) < 0.001, vertical = std::fabs(l.p2.x - l.p1.x) < 0.001;
    gathered.clear();
    gathered.push_back(i);
    for (int j = 0; j < m_nGraphLines; ++j) {
      if (j == i || m_pGraphLines[j].state != 0) continue;
      const GraphLine& o = m_pGraphLines[j];
      bool same = false;
      if (horizontal)
        same = std::fabs(o.p2.y - o.p1.y) < 0.001 && std::fabs(o.p1.y - l.p1.y) < 0.001;
      else if (vertical)
        same = std::fabs(o.p2.x - o.p1.x) < 0.001 && std::fabs(o.p1.x - l.p1.x) < 0.001;
      else
        same = AreCollinear(l.p1, l.p2, o.p1, o.p2) != 0;
      if (same) gathered.push_back(j);
    }
    const bool byY = std::fabs(m_pGraphLines[gathered[0]].p2.x - m_pGraphLines[gathered[0]].p1.x) <= 0.001;
    // Orders the lines by their middles so a chain can grow in one pass: with 0–10 merged first
    // with 8–20, the result 0–20 then reaches 18–30, which would have been refused if tried first.
    std::stable_sort(gathered.begin(), gathered.end(), [&](int a, int b) {
      const GraphLine& la = m_pGraphLines[a];
      const GraphLine& lb = m_pGraphLines[b];
      return byY ? la.p1.y + la.p2.y < lb.p1.y + lb.p2.y : la.p1.x + la.p2.x < lb.p1.x + lb.p2.x;
    });
    Point m1 = l.p1, m2 = l.p2;
    bool absorbed = false;
    for (int j : gathered) {
      if (j == i) continue;
      GraphLine& o = m_pGraphLines[j];
      if (o.state != 0) continue;
      // Either segment may contain an end of the other, so both are tested, with a gap of up to 1
      // allowed.
      if (!(IsInBoxTol(o.p1, m1, m2, 1) || IsInBoxTol(o.p2, m1, m2, 1) || IsInBoxTol(m1, o.p1, o.p2, 1) ||
            IsInBoxTol(m2, o.p1, o.p2, 1)))
        continue;
      // The farthest pair of the merged ends and the line's ends; on a tie the merged segment
      // stays (FarthestPair would drop an end shared with the line).
      auto widen = [](Point& e1, Point& e2, const Point& p) {
        const double l = GetManhattanDistance(e1, e2), m = GetManhattanDistance(e1, p), o = GetManhattanDistance(e2, p);
        if (l >= m && l >= o) return;
        if (m >= o)
          e2 = p;
        else
          e1 = p;
      };
      widen(m1, m2, o.p1);
      widen(m1, m2, o.p2);
      o.state = 1;
      absorbed = true;
    }
    if (absorbed) {
      l.p1 = m1;
      l.p2 = m2;
    }
    l.state = 2;
  }
  for (int i = 0; i < m_nGraphArcs; ++i) {
    GraphArc& a = m_pGraphArcs[i];
    if (a.state != 0) continue;
    gathered.clear();
    for (int j = 0; j < m_nGraphArcs; ++j) {
      if (j == i || m_pGraphArcs[j].state != 0) continue;
      const GraphArc& o = m_pGraphArcs[j];
      if (GetDistance3D(o.centre, a.centre) < 0.001 && std::fabs(o.radius - a.radius) < 0.001) gathered.push_back(j);
    }
    double s = a.startAngle, e = a.endAngle;
    // A union can reach an arc that was refused before, so the search starts again after each
    // merge and ends when a full pass absorbs nothing.
    for (bool again = true; again;) {
      again = false;
      for (int j : gathered) {
        GraphArc& o = m_pGraphArcs[j];
        if (o.state != 0) continue;
        if (!(IsInRange(o.startAngle, s, e) || IsInRange(o.endAngle, s, e) || IsInRange(s, o.startAngle, o.endAngle) ||
              IsInRange(e, o.startAngle, o.endAngle)))
          continue;
        double ns = s, ne = e;
        UniteAngleRanges(o.startAngle, o.endAngle, s, e, ns, ne);
        s = ns;
        e = ne;
        o.state = 1;
        again = true;
        break;
      }
    }
    a.startAngle = s;
    a.endAngle = e;
    a.state = 2;
  }
  return 1;
}

// Chains the elements not marked absorbed into one closed outline, stored counter-clockwise. If
// the chain stays open, found is 0 and the previous outline remains.
void ClassGeometory::TraceOutline(int& found) {
  found = 0;
  struct Piece {
    Point a, b;
    int arc;  // -1 a line
    bool used;
  };
  std::vector<Piece> pieces;
  // Moves an arc end onto an existing end within about 1, because the chaining below demands
  // agreement within 0.001. Lines are gathered first so that arcs adapt to them.
  auto snap = [&](Point& p) {
    for (const Piece& q : pieces) {
      if (GetManhattanDistance(p, q.a) < 1.001) {
        p = q.a;
        return;
      }
      if (GetManhattanDistance(p, q.b) < 1.001) {
        p = q.b;
        return;
      }
    }
  };
  for (int i = 0; i < m_nGraphLines; ++i)
    if (m_pGraphLines[i].state != 1) pieces.push_back({m_pGraphLines[i].p1, m_pGraphLines[i].p2, -1, false});
  for (int i = 0; i < m_nGraphArcs; ++i) {
    const GraphArc& a = m_pGraphArcs[i];
    if (a.state == 1) continue;
    Point s = PolarPoint(a.centre, a.startAngle, a.radius), e = PolarPoint(a.centre, a.endAngle, a.radius);
    snap(s);
    snap(e);
    pieces.push_back({s, e, i, false});
  }
  if (pieces.empty()) return;
  Point start = pieces[0].a;
  for (const Piece& q : pieces)
    for (const Point& p : {q.a, q.b})
      if (p.x < start.x - 0.001 || (std::fabs(p.x - start.x) <= 0.001 && p.y < start.y)) start = p;
  std::vector<Point> vertices;
  std::vector<int> owner;  // piece index of the element starting at each vertex
  Point current = start;
  // m_pOutline needs room for up to kGraphLoopRoom vertices, the limit set here.
  while (static_cast<int>(vertices.size()) < kGraphLoopRoom) {
    int next = -1;
    bool forward = true;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      if (pieces[k].used) continue;
      if (GetDistance3D(pieces[k].a, current) < 0.001) {
        next = static_cast<int>(k);
        forward = true;
        break;
      }
      if (GetDistance3D(pieces[k].b, current) < 0.001) {
        next = static_cast<int>(k);
        forward = false;
        break;
      }
    }
    if (next < 0) return;  // open chain
    pieces[static_cast<std::size_t>(next)].used = true;
    vertices.push_back(current);
    owner.push_back(next);
    current = forward ? pieces[static_cast<std::size_t>(next)].b : pieces[static_cast<std::size_t>(next)].a;
    if (GetDistance3D(current, start) < 0.001) break;
  }
  const int n = static_cast<int>(vertices.size());
  // Element k runs from vertex k to k + 1; a clockwise outline is reversed with its first
  // vertex kept, and then the element stored with vertex k joins it to vertex k - 1.
  if (TrapezoidSum(n, vertices.data()) > 0)
    for (int k = 0; k < n / 2; ++k) {
      std::swap(vertices[static_cast<std::size_t>(k + 1)], vertices[static_cast<std::size_t>(n - 1 - k)]);
      std::swap(owner[static_cast<std::size_t>(k + 1)], owner[static_cast<std::size_t>(n - 1 - k)]);
    }
  const std::vector<int>& stored = owner;
  if (m_pOutline != nullptr) {
    for (int k = 0; k < n; ++k) {
      GraphOutlineVertex& v = m_pOutline[k];
      v = GraphOutlineVertex{};
      v.point = vertices[static_cast<std::size_t>(k)];
      const Piece& q = pieces[static_cast<std::size_t>(stored[static_cast<std::size_t>(k)])];
      if (q.arc >= 0) {
        const GraphArc& a = m_pGraphArcs[q.arc];
        v.centre = a.centre;
        const Point first = PolarPoint(a.centre, a.startAngle, a.radius);
        // The sign tells which end of the arc is at this vertex: positive if its start angle leads
        // here within 0.001, otherwise negative.
        v.radius = GetDistance3D(first, v.point) < 0.001 ? a.radius : -a.radius;
      }
      v.tag = 200;
    }
  }
  m_nOutline = n;
  m_nOutlineValid = n > 0 ? 1 : 0;
  found = 1;
}

// Numbers the groups of lines joined through shared nodes, starting at 0. Lines must come in with
// state 0: state 1 is the group being gathered and 2 a finished one. Arcs at a line's node join
// its group but don't spread it further.
void ClassGeometory::LabelConnectedGroups(int& groupCount) {
  groupCount = 0;
  for (int i = 0; i < m_nGraphLines; ++i) m_pGraphLines[i].value = -1;
  for (int i = 0; i < m_nGraphLines; ++i) {
    if (m_pGraphLines[i].state != 0) continue;
    m_pGraphLines[i].state = 1;
    // Repeats until a pass adds no line, as a line found late may lead to earlier ones.
    for (bool added = true; added;) {
      added = false;
      for (int j = 0; j < m_nGraphLines; ++j) {
        if (m_pGraphLines[j].state != 1) continue;
        for (int node : {m_pGraphLines[j].node1, m_pGraphLines[j].node2}) {
          const GraphNode& n = m_pGraphNodes[node];
          for (int k = 0; k < n.lineCount; ++k)
            if (m_pGraphLines[n.lines[k]].state == 0) {
              m_pGraphLines[n.lines[k]].state = 1;
              added = true;
            }
          for (int k = 0; k < n.arcCount; ++k)
            if (m_pGraphArcs[n.arcs[k]].state == 0) m_pGraphArcs[n.arcs[k]].state = 1;
        }
      }
    }
    for (int j = 0; j < m_nGraphLines; ++j)
      if (m_pGraphLines[j].state == 1) {
        m_pGraphLines[j].state = 2;
        m_pGraphLines[j].value = groupCount;
      }
    for (int j = 0; j < m_nGraphArcs; ++j)
      if (m_pGraphArcs[j].state == 1) {
        m_pGraphArcs[j].state = 2;
        m_pGraphArcs[j].group = groupCount;
      }
    ++groupCount;
  }
}

// Counts crossings as IsPointInPolygon does, with the same results 0, 1 and 2, but over unordered
// lines and arcs, so several outlines or holes are handled by the odd and even rule.
int ClassGeometory::IsPointInGraphRegion(const Point& p) {
  const Point q(p.x + 1414, p.y + 1732, 0);
  int sum = 0;
  auto edge = [&](const Point& a, const Point& b) {
    Point out;
    const int r = RayCrossing(p, q, a, b, out);
    if (r == 2) return false;
    sum += r;
    return true;
  };
  for (int i = 0; i < m_nGraphLines; ++i)
    if (!edge(m_pGraphLines[i].p1, m_pGraphLines[i].p2)) return 2;
  for (int i = 0; i < m_nGraphArcs; ++i) {
    const GraphArc& a = m_pGraphArcs[i];
    double s = a.startAngle, e = a.endAngle;
    // Unrolls an arc through angle 0: 5 to 1 becomes 5 to about 7.28, so the steps run forward.
    if (s > e) e += 2 * kPi;
    if (std::fabs(e - 2 * kPi) < 0.001) e -= 0.001;
    // An arc is replaced by ten chords, so close to it the answer follows the chords and not the
    // curve.
    for (int k = 0; k < 10; ++k) {
      const Point c1 = PolarPoint(a.centre, s + (e - s) * k / 10, a.radius);
      const Point c2 = PolarPoint(a.centre, s + (e - s) * (k + 1) / 10, a.radius);
      if (!edge(c1, c2)) return 2;
    }
  }
  return sum % 2 == 1 ? 1 : 0;
}

// Linear between the two points and constant outside them: with (0,10) and (10,20), x = 4 gives 14
// and x = 12 gives 20. The points may come in either order, and the division is reached only with
// x strictly between them, so it can't be by zero.
void InterpolateClamped(const float* x0, const float* y0, const float* x1, const float* y1, const float* x,
                        const float* tol, float* out) {
  if (std::fabs(*x - *x0) < *tol) {
    *out = *y0;
  } else if (std::fabs(*x - *x1) < *tol) {
    *out = *y1;
  } else if ((*x - *x0) * (*x - *x1) < 0) {
    *out = *y0 + (*y1 - *y0) * (*x - *x0) / (*x1 - *x0);
  } else {
    *out = std::fabs(*x - *x0) < std::fabs(*x - *x1) ? *y0 : *y1;
  }
}

// Turns the offset counter-clockwise about the origin, so (1,0) by 90 becomes (0,1). Both results
// are computed before either input is overwritten.
void RotateOffset(double& x, double& y, double angleDeg) {
  const double a = angleDeg * kPi / 180, c = std::cos(a), s = std::sin(a);
  const double nx = x * c - y * s, ny = x * s + y * c;
  x = nx;
  y = ny;
}
