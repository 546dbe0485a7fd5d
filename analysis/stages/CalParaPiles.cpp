// The parameters' soil share of the load, which depends on the piles of the model.
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CCalPara.h"

double CCalPara::GetSoilLoadShare(const CBaseModel& m) const {
  bool allAnchors = true;
  for (INT_PTR i = 0; i < m.m_aPile.GetSize() && allAnchors; ++i) {
    const CPile* pile = m.m_aPile[i];
    if (pile == nullptr) continue;
    const int def = pile->m_nDef;
    const CPileDef* d = def >= 0 && def < m.m_aPileDef.GetSize() ? m.m_aPileDef[def] : nullptr;
    if (d == nullptr || d->m_nShape != 8) allAnchors = false;
  }
  if (allAnchors) return 1.0;
  if (nDIJITYPE == 0) return 0.0;
  return fFHBL;
}
