/*
 * Measures and rotates polygons, combines signed values, looks up grid nodes and unused definition
 * numbers, and maps points outward with an offset outline. The node and number lookups read the
 * global g_pCurModel and return null or 0 when it is null. The other functions depend only on
 * their arguments.
 */
#include "model/PlanQueries.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "geometry/geLine2d.h"
#include "geometry/gePoint2dArray.h"
#include "geometry/gePolygon2d.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CPlateLoadDef.h"
#include "model/CZivNode.h"
#include "model/PlanQueriesNearest.h"

// ---- 2-D helpers ------------------------------------------------------------------------------------

double GetPolygonPerimeter(const gePolygon2d& poly) {
  const int n = poly.NumVerts();
  if (n < 2) return 0.0;
  double sum = 0.0;
  // The modulo supplies the closing edge, so two vertices 5 apart give 10, out and back.
  for (int i = 0; i < n; ++i) sum += poly[i].DistanceTo(poly[(i + 1) % n]);
  return sum;
}

void RotatePolygon(const gePolygon2d& src, gePolygon2d& dst, const geVector2d& unit) {
  const double a = unit.x, b = unit.y;
  for (int i = 0; i < src.NumVerts(); ++i) {
    const gePoint2d& p = src[i];
    // Coordinates are dot products with the unit vector and its left normal: for unit (0, 1), the
    // point (0, 5) becomes (5, 0). A vector of another length would also scale the polygon.
    dst.Add(gePoint2d(a * p.x + b * p.y, a * p.y - b * p.x));
  }
}

double CombineSameSign(double a, double b) {
  // (3, 5) gives 5 and (-3, -5) gives -5, but (3, -5) gives the sum -2.
  if (std::fabs(a) < 0.001 || std::fabs(b) < 0.001 || a * b <= 0.0) return a + b;
  return a > 0.0 ? std::max(a, b) : std::min(a, b);
}

// ---- Nearest items ----------------------------------------------------------------------------------

namespace {
using plan_queries::NearestInBox;
}  // namespace

CZivNode* FindZivNodeNear(double x, double y, double tol) {
  if (g_pCurModel == nullptr) return nullptr;
  const CZivNodeArray& nodes = g_pCurModel->m_aZivNode;
  // Only plan distance counts, so nodes at different levels compete equally. The search skips null
  // entries before calling the lambda, which can therefore dereference n.
  const int i = NearestInBox(nodes, x, y, tol, [](const CZivNode* n) { return n->GetPos().To2d(); });
  return i < 0 ? nullptr : nodes[i];
}

// ---- Free definition numbers ------------------------------------------------------------------------

namespace {

template <class T>
int FreeDefNo(const COwnIntMap<T>& map) {
  // Keys 0, 1 and 3 give 2. A key stored with a null pointer also counts as free.
  for (int n = 0;; ++n) {
    T* v = nullptr;
    if (!map.Lookup(n, v) || v == nullptr) return n;
  }
}

}  // namespace

int GetFreePileKDefNo() { return g_pCurModel != nullptr ? FreeDefNo(g_pCurModel->m_mapPileKDef) : 0; }
int GetFreeSoilKDefNo() { return g_pCurModel != nullptr ? FreeDefNo(g_pCurModel->m_mapSoilKDef) : 0; }
int GetFreeSoilGDefNo() { return g_pCurModel != nullptr ? FreeDefNo(g_pCurModel->m_mapSoilGDef) : 0; }
int GetFreePlateLoadDefNo() { return g_pCurModel != nullptr ? FreeDefNo(g_pCurModel->m_mapPlateLoadDef) : 0; }

// ---- Outline offset -----------------------------------------------------------------------------------

namespace {

// Least ray parameter t >= from (point c + t·dir) where the ray crosses the polygon; 0 when none.
double OffsetMapRayCrossing(const gePolygon2d& poly, const gePoint2d& c, const geVector2d& dir, double from) {
  gePoint2dArray hits;
  poly.IntersectWithLine(geLine2d(c, c + dir), hits, nullptr, 0);
  const double dd = dir.DotProduct(dir);
  double best = 0.0;
  for (const gePoint2d& h : hits) {
    // Parameters are in multiples of dir, so t = 1 is the point c + dir. Crossings behind c come
    // out negative and fail the test against a positive from.
    const double t = (h - c).DotProduct(dir) / dd;
    if (t >= from && (best == 0.0 || t < best)) best = t;
  }
  return best;
}

}  // namespace

void MapPointsToOffsetOutline(const gePolygon2d& outline, double distance, const gePoint2d* source,
                              gePoint2d* target, int count) {
  if (outline.NumVerts() < 3) {
    for (int i = 0; i < count; ++i) target[i] = source[i];
    return;
  }
  gePolygon2d grown(outline);
  // The left of a clockwise edge is outside.
  grown.OffsetBy(outline.IsClockwise() ? distance : -distance);
  const gePoint2d c = outline.BaryCenter();
  for (int i = 0; i < count; ++i) {
    // Copying first means that a point at the centroid, or one whose ray finds no crossing, keeps
    // its source position.
    target[i] = source[i];
    const geVector2d dir = source[i] - c;
    if (dir.Length() < 1e-6) continue;
    // The outline beyond the point, then the grown outline beyond that crossing.
    const double t0 = OffsetMapRayCrossing(outline, c, dir, 1.0 - 1e-9);
    const double t1 = t0 > 0.0 ? OffsetMapRayCrossing(grown, c, dir, t0 - 1e-9) : 0.0;
    // With a square of side 200 grown by 50 and a source 40 from the centroid along x, t0 = 2.5
    // and t1 = 3.75, so the point moves to 60.
    if (t0 > 0.0 && t1 > 0.0) target[i] = c + dir * (t1 / t0);
  }
}
