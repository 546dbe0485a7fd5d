// CSpatialIndex's pile bucket and its queries.
#include <vector>

#include "geometry/gePolygon2d.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CSpatialIndex.h"
#include "model/PolygonKernel.h"
#include "model/SpatialIndexHelpers.h"

// Files piles by position in two separate buckets and answers polygon queries on the kPiles one. A
// bounding rectangle first narrows the candidates, then an exact test on each decides. Null piles
// are not filed, so the queries use the items without a null test.
void CSpatialIndex::AddPile(CPile* pile) {
  if (pile != nullptr) File(kPiles, pile, pile->m_pt.x, pile->m_pt.y);
}
void CSpatialIndex::AddFsbPile(CPile* pile) {
  if (pile != nullptr) File(kFsbPiles, pile, pile->m_pt.x, pile->m_pt.y);
}
void CSpatialIndex::QueryPilesInPolygonXY(const double* x, const double* y, int n, std::vector<CPile*>& out) const {
  out.clear();
  if (n < 3) return;
  for (CPile* p : spatial_index::Cast<CPile>(Items(kPiles, spatial_index::BoundsXY(x, y, n))))
    if (spatial_index::RegionFlag(p->m_pt.x, p->m_pt.y, x, y, n) != 0) out.push_back(p);
}

void CSpatialIndex::QueryPilesOverlapPolygonXY(const CBaseModel& model, const double* x, const double* y, int n,
                                               double angle, std::vector<CPile*>& out) const {
  out.clear();
  if (n < 3) return;
  for (CPile* p : spatial_index::Cast<CPile>(Items(kPiles, spatial_index::BoundsXY(x, y, n)))) {
    double size = 0.0;
    if (p->m_nDef >= 0) {
      const CPileDef* def = model.m_aPileDef[p->m_nDef];
      size = def != nullptr ? def->d : 0;
    }
    // An arc pile is tested as a square of 0.8 times its size, so 500 becomes 400. A pile without
    // a definition keeps size 0.
    if (p->m_bArc != 0) size *= 0.8;
    if (IsPileSquareInPoly(x, y, n, angle, size, p->m_pt) != 0) out.push_back(p);
  }
}

void CSpatialIndex::QueryPilesInPolygon(const gePolygon2d& poly, std::vector<CPile*>& out) {
  out.clear();
  // Builds the bucket before reading it; the two const queries above make no such call.
  Build(kPiles);
  for (CPile* p : spatial_index::Cast<CPile>(Items(kPiles, poly.RectBound())))
    if (poly.PtIn(p->m_pt, xTol::kTolApprox) != 0) out.push_back(p);
}
