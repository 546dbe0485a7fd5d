// The height of a grid node above the base of the footing, cap, foundation beams or plate under it.
#include "fea/CFeaPlate.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "model/CBaseModel.h"
#include "model/CZivNode.h"

double CZivNode::GetHeightAboveBase(const CBaseModel& model) const {
  const CBaseModel* m = &model;
  if (m_pElemOnNode == nullptr) return 0.0;
  const double z = m_pos.z * 0.001;
  const CElemOnNode& e = *m_pElemOnNode;
  // An empty footing or cap entry gives 0 rather than a height above some other member.
  if (e.m_nDuji >= 0 && e.m_nDuji < m->m_aDuji.GetSize())
    return m->m_aDuji[e.m_nDuji] != nullptr ? z - m->m_aDuji[e.m_nDuji]->m_dBotElev : 0.0;
  if (e.m_nDais >= 0 && e.m_nDais < m->m_aDais.GetSize())
    return m->m_aDais[e.m_nDais] != nullptr ? z - m->m_aDais[e.m_nDais]->m_dBotElevat : 0.0;
  double sum = 0.0;
  int n = 0;
  for (int b : e.m_aDiliang) {
    if (b < 0 || b >= m->m_aDiliang.GetSize() || m->m_aDiliang[b] == nullptr) continue;
    sum += m->m_aDiliang[b]->m_dBotElevat;
    ++n;
  }
  if (n > 0) return z - sum / n;
  const gePoint2d p = m_pos.To2d();
  for (const CFeaPlate* plate : m->m_aFeaPlate)
    if (plate != nullptr && plate->m_poly.PtIn(p)) return z - plate->m_dBotElev;
  return 0.0;
}
