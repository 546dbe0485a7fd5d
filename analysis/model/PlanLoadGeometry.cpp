/*
 * Derives axis directions and bands from plan lines and arcs, and finds where lines and polygons
 * cross circles and arcs. The functions share no state and write into storage supplied by the
 * caller. IntersectPolygonArc extends each edge to an infinite line, takes its circle hits from
 * IntersectLineCircle, then keeps those within both the edge and the arc.
 */
#include "model/PlanLoadGeometry.h"

#include <algorithm>
#include <cmath>

#include "geometry/geArc2d.h"
#include "geometry/geLine2d.h"
#include "geometry/gePoint2dArray.h"
#include "geometry/gePolyCurve.h"
#include "geometry/gePolygon2d.h"
#include "model/CBaseModel.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"

void GetLineAxes(const geLine2d& line, double axes[4]) {
  const double dx = line.Point2().x - line.Point1().x;
  const double dy = line.Point2().y - line.Point1().y;
  const double len = std::sqrt(dx * dx + dy * dy);
  if (len < 0.001) {
    axes[0] = 1.0;
    axes[1] = 0.0;
    axes[2] = 0.0;
    axes[3] = 1.0;
    return;
  }
  // A line from (0, 0) to (3, 4) gives s = 0.8 and c = 0.6, hence axes (0.8, -0.6, 0.6, 0.8).
  const double s = dy / len, c = dx / len;
  axes[0] = s;
  axes[1] = -c;
  axes[2] = c;
  axes[3] = s;
}

void GetAxisBand(const geLine2d* line, const geArc2d* arc, gePolyCurve& band, double halfWidth, double trim) {
  band.RemoveAll();
  const double len = arc != nullptr ? arc->Length() : line != nullptr ? line->Length() : 0.0;
  if (len <= 0.0) return;
  // The trim becomes a fraction of the length: 400 on a length of 1000 is capped at 250, so cut =
  // 0.25 and the middle half remains.
  const double cut = trim > 0.001 ? std::min(trim, 0.25 * len) / len : 0.0;
  if (arc != nullptr) {
    const geArc2d mid = arc->PartOfArc(cut, 1.0 - cut);
    geArc2d right = mid, left = mid;
    right.OffsetBy(-halfWidth);
    left.OffsetBy(halfWidth);
    band.Add(right.StartPoint(), right.ArcH());
    band.Add(right.EndPoint());
    // The left side is walked from end to start to close the band, which reverses the sign of its
    // arc height.
    band.Add(left.EndPoint(), -left.ArcH());
    band.Add(left.StartPoint());
    return;
  }
  const geLine2d mid = line->PartOfLine(cut, 1.0 - cut);
  const geVector2d d = mid.AsVector() * (1.0 / mid.Length());
  const geVector2d n(-d.y * halfWidth, d.x * halfWidth);
  band.Add(mid.Point1() - n);
  band.Add(mid.Point2() - n);
  band.Add(mid.Point2() + n);
  band.Add(mid.Point1() + n);
}


int IntersectLineCircle(const geLine2d& line, const gePoint2d& centre, double radius, gePoint2d pts[2], double t[2]) {
  const geVector2d d = line.AsVector();
  const double a = d.x * d.x + d.y * d.y;
  if (a <= 0.0) return 0;
  const double fx = line.Point1().x - centre.x, fy = line.Point1().y - centre.y;
  const double b = 2.0 * (fx * d.x + fy * d.y);
  const double c = fx * fx + fy * fy - radius * radius;
  const double disc = b * b - 4.0 * a * c;
  if (disc < 0.0) return 0;
  if (disc == 0.0) {
    t[0] = -b / (2.0 * a);
    pts[0] = line.PointAt(t[0]);
    return 1;
  }
  const double root = std::sqrt(disc);
  // Since a > 0, the minus root comes first along the line. For (0, 0)-(10, 0), centre (5, 0) and
  // radius 3, disc = 3600 and t = 0.2, 0.8.
  t[0] = (-b - root) / (2.0 * a);
  t[1] = (-b + root) / (2.0 * a);
  pts[0] = line.PointAt(t[0]);
  pts[1] = line.PointAt(t[1]);
  return 2;
}

int IntersectPolygonArc(const gePolygon2d& poly, const geArc2d& arc, gePoint2dArray& pts, double tol) {
  const xTol onTol(tol, 1e-4);
  int found = 0;
  const int n = poly.NumVerts();
  for (int i = 0; i < n; ++i) {
    const geLine2d edge(poly[i], poly[(i + 1) % n]);
    const double len = edge.Length();
    if (len <= 0.0) continue;
    gePoint2d hit[2];
    double t[2];
    const int k = IntersectLineCircle(edge, arc.Center(), arc.Radius(), hit, t);
    for (int j = 0; j < k; ++j) {
      // Dividing tol by len turns a distance into a line parameter: tol 1 on an edge of 200 admits
      // t from -0.005 to 1.005.
      if (t[j] < -tol / len || t[j] > 1.0 + tol / len || arc.PtOn(hit[j], onTol) == 0) continue;
      bool seen = false;
      // A crossing at a vertex turns up on both adjoining edges. Only the last found entries are
      // compared, so points already in pts before the call don't suppress new ones.
      for (int q = pts.GetSize() - found; q < pts.GetSize(); ++q) seen = seen || pts[q].DistanceTo(hit[j]) <= tol;
      if (seen) continue;
      pts.Add(hit[j]);
      ++found;
    }
  }
  return found;
}
