/*
 * Saves and restores the computed results of a mesh region, and turns its owner number into a
 * region kind or a member of the current model. Loading fills only those results; outline, owner
 * and index are not in the record.
 */
#include "model/CZivPoly.h"

#include <algorithm>
#include <cmath>

#include "classlib/CArchive.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/PlanQueries.h"

CZivPoly::~CZivPoly() = default;

CZivPoly* CZivPoly::clone() const { return new CZivPoly(*this); }

void CZivPoly::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    ar << m_dBaseElev << m_dArea << m_dP0 << m_dSoilPress << m_dPileRatio << m_dDeltaZ << m_dBaseWidth << m_dPsiS
       << m_dOverburden << m_nWorstComb << m_dZeroPercent;
    return;
  }
  ar >> m_dBaseElev >> m_dArea >> m_dP0 >> m_dSoilPress >> m_dPileRatio >> m_dDeltaZ;
  // Each value is read even when the version rejects it, because skipping one would shift all that
  // follow.
  double v = 0.0;
  ar >> v;
  if (version >= 20180426) m_dBaseWidth = v;
  ar >> m_dPsiS;
  ar >> v;
  if (version >= 20150407) m_dOverburden = v;
  int worst = 0;
  ar >> worst >> v;
  if (version >= 20141224) {
    m_nWorstComb = worst;
    m_dZeroPercent = v;
  }
}

int CZivPoly::GetRegionKind() const {
  if (m_bExclude != 0 || m_nOwner < 0) return -1;
  if (m_nOwner < 10000) return 1;
  return m_nOwner < 20000 ? 2 : 3;
}

CDais* CZivPoly::GetDais() const {
  // Owner 10012 gives cap 12; footing owner 20003 gives 10003, which the upper limit turns into
  // null.
  const int i = m_nOwner - 10000;
  return i >= 0 && i <= 9999 && g_pCurModel != nullptr ? g_pCurModel->m_aDais[i] : nullptr;
}

CDuji* CZivPoly::GetDuji() const {
  const int i = m_nOwner - 20000;
  return i >= 0 && i <= 9999 && g_pCurModel != nullptr ? g_pCurModel->m_aDuji[i] : nullptr;
}
