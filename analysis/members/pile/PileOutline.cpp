// Main node of a pile.
#include "fea/CFeaPoint.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"

// The largest share (the first among equals) decides alone from 0.8 up. Below that distance to the
// pile decides: with shares 0.5 and 0.4 the nearer node wins, even the one with 0.4.
CFeaPoint* CPile::GetMainNode() const {
  const CNodeKi* largest = nullptr;
  for (const CNodeKi* k : m_aKi)
    if (k != nullptr && (largest == nullptr || k->dShare > largest->dShare)) largest = k;
  if (largest == nullptr) return nullptr;
  if (largest->dShare >= 0.8) return largest->pNode;
  CFeaPoint* nearest = nullptr;
  double best = 0.0;
  for (const CNodeKi* k : m_aKi) {
    if (k == nullptr || k->pNode == nullptr) continue;
    const double d = k->pNode->GetCenterPoint2D().DistanceTo(m_pt);
    if (nearest == nullptr || d < best) best = d, nearest = k->pNode;
  }
  return nearest;
}
