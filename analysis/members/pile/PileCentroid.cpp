// Capacity-weighted centroid of a group of piles (its pick command on the drawing: drawing/pile/PileCentroid).
#include "members/pile/PileCentroid.h"

#include "classlib/CException.h"
#include "members/pile/CPile.h"

int CalcuPileCentroid(const CBaseModel& model, const std::vector<const CPile*>& piles, gePoint2d& point) {
  double sx = 0.0, sy = 0.0, sw = 0.0;
  for (const CPile* p : piles) {
    const CPileDef* def = p != nullptr ? p->GetDefPtr(model) : nullptr;
    if (p == nullptr) continue;
    if (def == nullptr) AfxThrowInvalidArgException();
    sx += def->F1 * p->m_pt.x;
    sy += def->F1 * p->m_pt.y;
    sw += def->F1;
  }
  if (!(sw > 0.0)) return 0;
  point = gePoint2d(sx / sw, sy / sw);
  return 1;
}
