// Cut lines through the waterproof-slab mesh and their combination moments.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CutLine.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "geometry/gePolygon2d.h"
#include "model/CBaseModel.h"
#include "model/CCalPara.h"
#include "model/CLoadComb.h"
#include "model/FeaCutLine.h"

namespace {

// Parameters (0 … 1) of the pieces of segment a–b inside a polygon.
std::vector<std::pair<double, double>> CutLineInside(const gePolygon2d& poly, const gePoint2d& a, const gePoint2d& b) {
  // Both ends are in from the start, so a segment that crosses no edge still gives one piece to
  // test.
  std::vector<double> ts{0.0, 1.0};
  const int n = poly.GetCount();
  const double dx = b.x - a.x, dy = b.y - a.y;
  for (int i = 0; i < n; ++i) {
    const gePoint2d p = poly.GetAt(i), q = poly.GetAt((i + 1) % n);
    const double ex = q.x - p.x, ey = q.y - p.y, den = dx * ey - dy * ex;
    // An edge parallel to the segment has no single crossing; the edges that adjoin it supply the
    // cuts at its ends.
    if (std::fabs(den) < 1e-12) continue;
    const double t = ((p.x - a.x) * ey - (p.y - a.y) * ex) / den, u = ((p.x - a.x) * dy - (p.y - a.y) * dx) / den;
    // The tolerance on u keeps a crossing at a vertex from slipping between two edges. If both
    // report it, the piece of no length between them is dropped below.
    if (t > 0 && t < 1 && u >= -1e-9 && u <= 1 + 1e-9) ts.push_back(t);
  }
  std::sort(ts.begin(), ts.end());
  std::vector<std::pair<double, double>> out;
  for (size_t k = 0; k + 1 < ts.size(); ++k) {
    if (ts[k + 1] - ts[k] < 1e-12) continue;
    // The polygon is not crossed between two neighbouring cuts, so the midpoint decides for the
    // whole piece. A segment from x = -500 to 1500 over a square from 0 to 1000 is cut at 0.25 and
    // 0.75, and just the middle piece is kept.
    const double m = (ts[k] + ts[k + 1]) / 2;
    if (poly.PtIn(gePoint2d(a.x + dx * m, a.y + dy * m)) != 0) out.emplace_back(ts[k], ts[k + 1]);
  }
  return out;
}

}  // namespace

// m_plates and m_stations run in parallel, one entry per piece, so a concave plate can appear
// twice. The plates are held by pointer and must outlive the cut line.
FeaCutLine::FeaCutLine(const CFsbModel* fsb, const geLine2d& line) : m_line(line), m_fsb(fsb) {
  if (fsb == nullptr) return;
  const gePoint2d a = line.Point1(), b = line.Point2();
  const double len = line.Length() * 0.001;
  const double lx0 = std::min(a.x, b.x), lx1 = std::max(a.x, b.x), ly0 = std::min(a.y, b.y), ly1 = std::max(a.y, b.y);
  for (CFeaPlate* p : fsb->m_aFeaPlate) {
    if (p == nullptr || p->m_poly.GetCount() < 3) continue;
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (int i = 0; i < p->m_poly.GetCount(); ++i) {
      const gePoint2d v = p->m_poly.GetAt(i);
      x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    // A cheap test of the bounding boxes spares most plates the exact cut.
    if (x1 < lx0 || x0 > lx1 || y1 < ly0 || y0 > ly1) continue;
    for (const auto& [t0, t1] : CutLineInside(p->m_poly, a, b)) {
      m_plates.push_back(p);
      m_stations.emplace_back(t0 * len, t1 * len);
    }
  }
}

void FeaCutLine::GetCombMoments(const CBaseModel& model, int comb, double& first, double& second) const {
  first = second = 0.0;
  const CBaseModel* m = &model;
  if (comb < 0 || comb >= m->m_aLoadComb.GetSize() || m->m_aLoadComb[comb] == nullptr) return;
  const CLoadComb& c = *m->m_aLoadComb[comb];
  const int water = m->m_pCalPara != nullptr ? m->m_pCalPara->nWaterLoad : 0;
  // Both moments stay 0 unless nWaterLoad is 1 or the combination has a float factor.
  if (water != 1 && c.IsHasFloatKf() == 0) return;
  std::vector<std::pair<int, double>> terms;
  for (INT_PTR i = 0; i < c.arrCoff.GetSize() && i < c.arrLoadType.GetSize(); ++i) {
    const int s = CutLineFsbCase(c.arrLoadType[i]);
    if (s >= 0 && std::fabs(c.arrCoff[i]) >= 1e-6) terms.emplace_back(s, c.arrCoff[i]);
  }
  double mx = 0, my = 0, mxy = 0;
  for (size_t k = 0; k < m_plates.size(); ++k) {
    const CFeaPlate& p = *m_plates[k];
    const double len = m_stations[k].second - m_stations[k].first;
    const int nodes = static_cast<int>(p.m_aNode.GetSize());
    if (nodes == 0) continue;
    double sx = 0, sy = 0, sxy = 0;
    for (int i = 0; i < nodes; ++i) {
      const CFeaPoint* n = p.GetNode(FeaModels{&model, m_fsb}, i);
      // A missing node or case result ends the whole sum with both moments 0, not with a partial
      // total.
      if (n == nullptr) return;
      for (const auto& [s, coff] : terms) {
        const CFeaPointResult* r = s < n->m_aCaseResult.GetSize() ? n->m_aCaseResult[s] : nullptr;
        if (r == nullptr) return;
        const double f = coff * n->m_dWeight;
        sx += f * r->dValue[4];
        sy += f * r->dValue[5];
        sxy += f * r->dValue[6];
      }
    }
    // The plain mean over the plate's nodes times the length cut in metres: a mean of 20 over 1.5
    // m adds 30.
    mx += sx / nodes * len;
    my += sy / nodes * len;
    mxy += sxy / nodes * len;
  }
  // The summed moments are turned to the line's direction by the double angle. At 0 degrees first
  // is mx and second my, at 90 degrees they swap; their sum stays mx + my.
  const double a = m_line.Direction1(), d = std::cos(2 * a), e = std::sin(2 * a);
  first = (mx + my) / 2 + (mx - my) / 2 * d - mxy * e;
  second = (mx + my) / 2 - (mx - my) / 2 * d + mxy * e;
}
