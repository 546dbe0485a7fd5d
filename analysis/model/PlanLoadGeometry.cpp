#include "model/PlanLoadGeometry.h"

#include <cmath>

#include "fea/CFeaPlate.h"
#include "geometry/geLine2d.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "model/CBaseModel.h"
#include "model/CZivNode.h"

void GetLineAxes(const geLine2d& line, double axes[4]) {
  const double dx = line.Point2().x - line.Point1().x;
  const double dy = line.Point2().y - line.Point1().y;
  const double len = std::sqrt(dx * dx + dy * dy);
  if (len < 0.001) {
    axes[0] = 1.0;
    axes[1] = 0.0;
    axes[2] = 0.0;
    axes[3] = 1.0;
    return;
  }
  const double s = dy / len, c = dx / len;
  axes[0] = s;
  axes[1] = -c;
  axes[2] = c;
  axes[3] = s;
}

double CZivNode::GetHeightAboveBase() const {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr || m_pElemOnNode == nullptr) return 0.0;
  const double z = m_pos.z * 0.001;
  const CElemOnNode& e = *m_pElemOnNode;
  if (e.m_nDuji >= 0 && e.m_nDuji < m->m_aDuji.GetSize() && m->m_aDuji[e.m_nDuji] != nullptr)
    return z - m->m_aDuji[e.m_nDuji]->m_dBotElevat;
  if (e.m_nDais >= 0 && e.m_nDais < m->m_aDais.GetSize() && m->m_aDais[e.m_nDais] != nullptr)
    return z - m->m_aDais[e.m_nDais]->m_dBotElevat;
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
