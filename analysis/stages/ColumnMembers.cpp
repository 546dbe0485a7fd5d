// CColumn's foundation thickness under it and its punching angle, which depend on the raft, cap or footing.
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnPierDef.h"
#include "model/CZivNode.h"

// The parts add up: a raft of 600, a sub-region of 300 and a pier of 200 give 1100. The sub-region
// is left out when its nMainRaftId is -1 or -2, or when it is thinner than 0.1 and nCeng is
// neither 2 nor 3.
double CColumn::GetFoundationThick(const CBaseModel& model) const {
  double thick = 0.0;
  if (m_nRaft != -1) thick += model.m_aRaft.GetAt(m_nRaft)->thick;
  if (m_nSubRaft != -1) {
    const CRaft* region = GetSubRaftPtr(model);
    const bool isSubRegion = region->nMainRaftId != -1 && region->nMainRaftId != -2;
    if (isSubRegion && (region->thick >= 0.1 || region->nCeng == 2 || region->nCeng == 3)) thick += region->thick;
  }
  if (const CColumnPierDef* pier = GetPierDefPtr(model)) thick += pier->h;
  return thick;
}

// A cap on the node takes precedence over a footing; without either, the column's own angle
// stands.
double CColumn::GetPunchAngle(const CBaseModel& model) const {
  if (!m_bArc || m_nZivNode < 0) return m_dAng;
  const CElemOnNode* onNode = GetZivNodePtr(model)->GetElemOnNode();
  if (!onNode) return m_dAng;
  if (onNode->m_nDais >= 0) return model.m_aDais.GetAt(onNode->m_nDais)->m_dAng;
  if (onNode->m_nDuji >= 0) return model.m_aDuji.GetAt(onNode->m_nDuji)->m_dAng;
  return m_dAng;
}
