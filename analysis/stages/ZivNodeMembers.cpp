// CZivNode's outline of the cap, footing or pier standing on it.
#include "geometry/gePolyCurve.h"
#include "geometry/gePolygon2d.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CZivNode.h"

// A cap takes precedence over a footing, and a footing over a pier. Returns 1 with the polygon
// filled, or 0 with it untouched. m_pElemOnNode must be set before the call.
int CZivNode::GetMemberOutline(const CBaseModel& model, gePolygon2d& polygon) const {
  const CElemOnNode& e = *m_pElemOnNode;
  const CBaseModel* m = &model;
  if (e.m_nDais != -1) {
    const CDais* cap = m->m_aDais.GetAt(e.m_nDais);
    if (cap == nullptr) return 0;
    polygon = cap->m_poly;
    return 1;
  }
  if (e.m_nDuji != -1) {
    const CDuji* footing = m->m_aDuji.GetAt(e.m_nDuji);
    if (footing == nullptr) return 0;
    polygon = footing->m_poly;
    return 1;
  }
  if (e.m_nColumn < 0 || e.m_nColumn >= m->m_aColumn.GetSize()) return 0;
  const CColumn* column = m->m_aColumn.GetAt(e.m_nColumn);
  // A column without a pier gives no outline; the column's own section is not used in its place.
  if (column == nullptr || column->m_nPier < 0) return 0;
  gePolyCurve range;
  column->GetRange(model, range, 0.0, 1);
  range.AsPolygon(polygon, xTol::kTolEngineer);
  return 1;
}
