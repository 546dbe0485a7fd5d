#include "model/PlanLoadGeometry.h"

#include <algorithm>
#include <cmath>

#include "fea/CFeaPlate.h"
#include "geometry/geArc2d.h"
#include "geometry/geLine2d.h"
#include "geometry/gePolyCurve.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "model/CBaseModel.h"
#include "model/CZivLine.h"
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

void GetAxisBand(const geLine2d* line, const geArc2d* arc, gePolyCurve& band, double halfWidth, double trim) {
  band.RemoveAll();
  const double len = arc != nullptr ? arc->Length() : line != nullptr ? line->Length() : 0.0;
  if (len <= 0.0) return;
  const double cut = trim > 0.001 ? std::min(trim, 0.25 * len) / len : 0.0;
  if (arc != nullptr) {
    const geArc2d mid = arc->PartOfArc(cut, 1.0 - cut);
    geArc2d right = mid, left = mid;
    right.OffsetBy(-halfWidth);
    left.OffsetBy(halfWidth);
    band.Add(right.StartPoint(), right.ArcH());
    band.Add(right.EndPoint());
    band.Add(left.EndPoint(), -left.ArcH());
    band.Add(left.StartPoint());
    return;
  }
  const geLine2d mid = line->PartOfLine(cut, 1.0 - cut);
  const geVector2d d = mid.AsVector() * (1.0 / mid.Length());
  const geVector2d n(-d.y * halfWidth, d.x * halfWidth);
  band.Add(mid.Point1() - n);
  band.Add(mid.Point2() - n);
  band.Add(mid.Point2() + n);
  band.Add(mid.Point1() + n);
}

int CZivLine::GetBandOutline(gePolyCurve& band, double halfWidth, double trim) const {
  GetAxisBand(&m_line, IsArcGrid() ? &m_arc : nullptr, band, halfWidth, trim);
  return 1;
}
