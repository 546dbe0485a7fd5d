/*
 * Draws a pile as a tagged circle at its position, with the print switch and layer chosen by
 * whether it stands under a cap. A missing definition or non-positive B draws at 400.
 */
#include "drawing/CZiziRedave.h"
#include "drawing/MemberOutline.h"
#include "members/pile/CPile.h"

void CPile::Draw(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  const bool underCap = m_nDais >= 0;
  if ((underCap ? drawer->printer->bDaisPile : drawer->printer->bRaftPile) == 0) return;
  const CPileDef* def = GetDefPtr();
  const double size = def != nullptr && def->B > 0 ? def->B : 400.0;
  const CBaseLayer& l = *drawer->layer;
  DrawTaggedCircle(m_pt.x, m_pt.y, size, underCap ? l.capPileLayer : l.otherPileLayer, underCap ? L"承台桩" : L"非承台桩",
                   L"qz_Pile", m_nIndex);
}
