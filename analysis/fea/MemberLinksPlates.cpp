// Plates of the finite-element models linked with a cap or footing: slab edge plates and the
// moment factors of the nodes round its columns.
#include "model/MemberLinks.h"

#include <algorithm>
#include <cmath>

#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "geometry/gePolyCurve.h"
#include "geometry/gePolygon2d.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CZivNode.h"
#include "model/MemberLinkItems.h"

// Sorts the listed slab plates by the pair of rectangle edges they lie near. Both outputs are
// cleared first, so neither may be the list passed as plates. Returns 0 when the outline is no
// usable rectangle, and 1 otherwise, even if no plate is near an edge.
int SortRectEdgePlates(const CFeaPlateArray* slabPlates, const gePolygon2d& outline, double angle,
                       const CIntArray& plates, CIntArray& x, CIntArray& y) {
  x.RemoveAll();
  y.RemoveAll();
  if (slabPlates == nullptr || outline.NumVerts() != 4 || !outline.IsRect(xTol::kTolApprox)) return 0;
  const geLine2d e0 = outline.EdgeAt(0);
  const double len = e0.Length();
  if (len < 1e-9) return 0;
  const double ux = (e0.Point2().x - e0.Point1().x) / len, uy = (e0.Point2().y - e0.Point1().y) / len;
  // This is the sine of the angle between edge 0 and the member's direction. At angle 0 an edge
  // along (1, 0) gives 0, so edges 0 and 2 go to x; an edge along (0, 1) gives 1, so edges 1 and 3
  // do.
  const bool along = std::fabs(ux * std::sin(angle) - uy * std::cos(angle)) < xTol::kTolApprox.R();
  const geLine2d xEdges[2] = {outline.EdgeAt(along ? 0 : 1), outline.EdgeAt(along ? 2 : 3)};
  const geLine2d yEdges[2] = {outline.EdgeAt(along ? 1 : 0), outline.EdgeAt(along ? 3 : 2)};
  auto near = [](const CFeaPlate& p, const geLine2d (&edges)[2]) {
    for (int i = 0; i < p.m_poly.NumVerts(); ++i)
      if (edges[0].DistanceTo(p.m_poly[i]) < 200.0 || edges[1].DistanceTo(p.m_poly[i]) < 200.0) return true;
    return false;
  };
  for (INT_PTR i = 0; i < plates.GetSize(); ++i) {
    const CFeaPlate* p = member_links::Item(*slabPlates, plates[i]);
    if (p == nullptr) continue;
    // The two tests are independent, so a plate at a corner can land in both lists.
    if (near(*p, xEdges)) member_links::AddOnce(x, plates[i]);
    if (near(*p, yEdges)) member_links::AddOnce(y, plates[i]);
  }
  return 1;
}

// Lowers the weights of plate nodes round each column: the full factor inside the column outline,
// fading linearly to 1 at a reach beyond it.
void ReduceColumnNodeFactors(CBaseModel& model, const CIntArray& plates, const CIntArray& columns, double factor,
                             double height) {
  CBaseModel* m = &model;
  if (std::fabs(factor - 1.0) < 1e-6 || columns.GetSize() == 0) return;
  for (INT_PTR ci = 0; ci < columns.GetSize(); ++ci) {
    const CColumn* c = member_links::Item(m->m_aColumn, columns[ci]);
    if (c == nullptr) continue;
    const CColumnDef* def = member_links::Item(m->m_aColumnDef, c->m_nDef);
    if (def == nullptr) continue;  // no section, no outline
    gePolyCurve outline;
    c->GetRange(*m, outline, 0.0, 0);
    gePoint2d centre = c->m_pt;
    // The mesh node mapped to the column's grid node, when there is one, replaces the column's own
    // point as the centre for distances.
    CZivNode* grid = member_links::Item(m->m_aZivNode, c->m_nZivNode);
    CFeaPoint* mapped = nullptr;
    if (grid != nullptr && m->m_pBaseMap != nullptr && m->m_pBaseMap->m_mapZivNodeFeaPoint.Lookup(grid, mapped) &&
        mapped != nullptr)
      centre = mapped->GetCenterPoint2D();
    const double a = (def->B + def->H) / 2;
    const double reach = a + std::min(1000.0, height / 2);
    for (INT_PTR pi = 0; pi < plates.GetSize(); ++pi) {
      const CFeaPlate* p = member_links::Item(m->m_aFeaPlate, plates[pi]);
      if (p == nullptr) continue;
      for (INT_PTR k = 0; k < p->m_aNode.GetSize(); ++k) {
        CFeaPoint* n = member_links::Item(m->m_aFeaPoint, p->m_aNode[k]);
        if (n == nullptr) continue;
        double w = factor;
        if (outline.PtIn(n->GetCenterPoint2D()) == 0) {
          const double dx = n->m_pos.x - centre.x, dy = n->m_pos.y - centre.y, dz = n->m_pos.z;
          const double r = std::sqrt(dx * dx + dy * dy + dz * dz);
          const double t = reach > 0 ? (reach - r) / reach : 0.0;
          // With B = H = 600 and height 1200 the reach is 600 + 600 = 1200; a node at r = 600 has
          // t = 0.5, so a factor of 0.8 becomes 0.4 + 0.5 = 0.9.
          w = r > reach ? 1.0 : t * factor + (1 - t);
        }
        // Nodes are met again through neighbouring plates and other columns; taking the minimum
        // keeps the lowest weight and makes repeats harmless.
        n->m_dWeight = std::min(n->m_dWeight, w);
      }
    }
  }
}
