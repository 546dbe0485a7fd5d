// CZivPoly's plate centroid and section modulus by the finite-element plates inside it.
#include <algorithm>
#include <cmath>

#include "fea/CFeaPlate.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CZivPoly.h"
#include "model/PlanQueries.h"

// Area-weighted mean of the plate centres. Returns false and leaves point alone when there is no
// map or no plate list for this polygon.
bool CZivPoly::GetPlateCentroid(const CBaseModel& model, gePoint2d& point) const {
  if (model.m_pBaseMap == nullptr) return false;
  const CBaseMap& map = *model.m_pBaseMap;
  const CFeaPlateList* plates = m_bFsb != 0 ? map.m_mapZivPolyFsbPlate.Find(this) : map.m_mapZivPolyFeaPlate.Find(this);
  if (plates == nullptr) return false;
  double sx = 0.0, sy = 0.0, sa = 0.0;
  for (INT_PTR i = 0; i < plates->GetSize(); ++i) {
    const CFeaPlate& p = *plates->GetAt(i);
    // Offsets from the polygon's centre keep large plan coordinates out of the products.
    sx += (p.m_pt.x - m_ptCenter.x) * p.m_dArea;
    sy += (p.m_pt.y - m_ptCenter.y) * p.m_dArea;
    sa += p.m_dArea;
  }
  point = sa > 0.0 ? gePoint2d(m_ptCenter.x + sx / sa, m_ptCenter.y + sy / sa) : m_ptCenter;
  return true;
}

// Modulus for bending along direction (a, b), which must have unit length. Both outputs stay
// untouched when no plates are found.
void CZivPoly::CalcuSectionModulusByPlates(const CBaseModel& model, double a, double b, double& modulus,
                                           double& area) const {
  if (model.m_pBaseMap == nullptr) return;
  const CFeaPlateList* plates = model.m_pBaseMap->m_mapZivPolyFeaPlate.Find(this);
  gePoint2d c;
  if (plates == nullptr || !GetPlateCentroid(model, c)) return;
  double sa = 0.0, inertia = 0.0;
  for (INT_PTR i = 0; i < plates->GetSize(); ++i) {
    const CFeaPlate& p = *plates->GetAt(i);
    const double d = (p.m_pt.x - c.x) * a + (p.m_pt.y - c.y) * b;
    sa += p.m_dArea;
    // Each plate counts as if concentrated at its centre: two plates of area 1 at distances -1 and
    // 1 give 2.
    inertia += d * d * p.m_dArea;
  }
  area = sa;
  gePolygon2d turned;
  RotatePolygon(m_poly, turned, geVector2d(a, b));
  const double cc = c.x * a + c.y * b;
  const double x0 = turned.VertexCorner(0, xTol::kTolDefault).x, x1 = turned.VertexCorner(1, xTol::kTolDefault).x;
  // The farther edge from the centroid governs, which gives the smaller modulus.
  const double far = std::max(std::fabs(cc - x0), std::fabs(cc - x1));
  modulus = far > 0.0 ? inertia / far : 0.0;
}
