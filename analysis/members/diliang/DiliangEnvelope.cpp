// Force envelopes of foundation beams over combinations, one combination result at a time.
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "geometry/gePolyCurve.h"
#include "geometry/gePolygon2d.h"
#include "members/diliang/CDiliang.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CLoadComb.h"
#include "model/CZivNode.h"

namespace {

// Walks the combinations: makes each result, hands it on, frees it.
void ForEachComb(const CBaseModel& model, CDiliang& d, const int* list, int n,
                 const std::function<void(int, const CDiliangResult&)>& f) {
  for (int i = 0; i < n; ++i) {
    const int c = list[i];
    d.MakeCombResult(model, c);
    if (const CDiliangResult* r = d.GetResult(model, c, 1)) f(c, *r);
    d.DeleteCombResult(c);
  }
}

// Envelope of one value per section; a strictly better value takes the section and its combination.
void Envelope(const CBaseModel& model, CDiliang& d, double out[9], int comb[9], const int* list, int n,
              const std::function<void(const CDiliangResult&, double[9])>& values, bool larger) {
  for (int j = 0; j < 9; ++j) {
    out[j] = 0.0;
    if (comb != nullptr) comb[j] = n > 0 ? list[0] : -1;
  }
  ForEachComb(model, d, list, n, [&](int c, const CDiliangResult& r) {
    double v[9];
    values(r, v);
    for (int j = 0; j < 9; ++j) {
      if (larger ? v[j] > out[j] : v[j] < out[j]) {
        out[j] = v[j];
        if (comb != nullptr) comb[j] = c;
      }
    }
  });
}

}  // namespace

void CDiliang::GetMinMEnvelope(const CBaseModel& model, const CCombKindLists& combs, double out[9]) {
  const CArray<int, int>& basic = combs.BasicCombs;
  Envelope(model, *this, out, nullptr, basic.GetData(), static_cast<int>(basic.GetSize()),
           [](const CDiliangResult& r, double v[9]) { std::copy(r.m_dM, r.m_dM + 9, v); }, false);
}

void CDiliang::GetMaxMEnvelope(const CBaseModel& model, const CCombKindLists& combs, double out[9]) {
  const CArray<int, int>& basic = combs.BasicCombs;
  Envelope(model, *this, out, nullptr, basic.GetData(), static_cast<int>(basic.GetSize()),
           [](const CDiliangResult& r, double v[9]) { std::copy(r.m_dM, r.m_dM + 9, v); }, true);
}

void CDiliang::GetMaxVEnvelope(const CBaseModel& model, const CCombKindLists& combs, double out[9]) {
  const CArray<int, int>& basic = combs.BasicCombs;
  Envelope(model, *this, out, nullptr, basic.GetData(), static_cast<int>(basic.GetSize()),
           [](const CDiliangResult& r, double v[9]) {
             for (int j = 0; j < 9; ++j) v[j] = std::fabs(r.m_dV[j]);
           },
           true);
}

// The design envelopes take each combination's values at the column faces before they compare.
void CDiliang::GetMinMWithComb(const CBaseModel& model, double out[9], int comb[9], const int* list, int n) {
  Envelope(model, *this, out, comb, list, n,
           [&](const CDiliangResult& r, double v[9]) {
             double shear[9];
             AdjustSectForces(model, r, v, shear);
           },
           false);
}

void CDiliang::GetMaxMWithComb(const CBaseModel& model, double out[9], int comb[9], const int* list, int n) {
  Envelope(model, *this, out, comb, list, n,
           [&](const CDiliangResult& r, double v[9]) {
             double shear[9];
             AdjustSectForces(model, r, v, shear);
           },
           true);
}

void CDiliang::GetMaxVWithComb(const CBaseModel& model, double outV[9], double outT[9], int comb[9], const int* list,
                               int n) {
  for (int j = 0; j < 9; ++j) outV[j] = outT[j] = 0.0, comb[j] = n > 0 ? list[0] : -1;
  ForEachComb(model, *this, list, n, [&](int c, const CDiliangResult& r) {
    double moment[9], shear[9];
    AdjustSectForces(model, r, moment, shear);
    for (int j = 0; j < 9; ++j)
      if (std::fabs(shear[j]) > outV[j]) outV[j] = std::fabs(shear[j]), outT[j] = std::fabs(r.m_dT[j]), comb[j] = c;
  });
}

void CDiliang::GetMaxEdgeP1WithComb(const CBaseModel& model, double out[9], int comb[9], const int* list, int n) {
  Envelope(model, *this, out, comb, list, n,
           [](const CDiliangResult& r, double v[9]) {
             for (int j = 0; j < 9; ++j) v[j] = r.m_dP[j] + r.m_dEdgeP1;
           },
           true);
}

void CDiliang::GetMaxEdgeP2WithComb(const CBaseModel& model, double out[9], int comb[9], const int* list, int n) {
  Envelope(model, *this, out, comb, list, n,
           [](const CDiliangResult& r, double v[9]) {
             for (int j = 0; j < 9; ++j) v[j] = r.m_dP[j] + r.m_dEdgeP2;
           },
           true);
}

DiliangPressureEnvelope CDiliang::GetPressureEnvelope(const CBaseModel& model, const int* list, int n) {
  DiliangPressureEnvelope e;
  double &pmax = e.max, &pmin = e.min, &pmean = e.mean;
  int &cmax = e.maxComb, &cmin = e.minComb, &cmean = e.meanComb;
  if (n < 1) return e;
  const int first = list[0];
  cmax = cmin = cmean = first;
  MakeCombResult(model, first);
  if (const CDiliangResult* r = GetResult(model, first, 1)) r->GetMaxMinValue(pmax, pmin, pmean);
  DeleteCombResult(first);
  ForEachComb(model, *this, list, n, [&](int c, const CDiliangResult& r) {
    double mx = 0.0, mn = 0.0, mean = 0.0;
    r.GetMaxMinValue(mx, mn, mean);
    mx += std::max(r.m_dEdgeP1, r.m_dEdgeP2);
    mn += std::min(r.m_dEdgeP1, r.m_dEdgeP2);
    if (mx > pmax) pmax = mx, cmax = c;
    if (mn < pmin) pmin = mn, cmin = c;
    if (mean > pmean) pmean = mean, cmean = c;
  });
  return e;
}

namespace {

// Axis parameters where the arc's circle crosses a closed outline (its arcs taken as chords); points beyond
// the arc's ends read below 0 or above 1.
std::vector<double> DiliangArcCrossings(const geArc2d& arc, const gePolyCurve& outline) {
  std::vector<double> ts;
  gePolygon2d poly;
  outline.AsPolygon(poly);
  const gePoint2d c = arc.Center();
  const double r = arc.Radius();
  for (int i = 0; i < poly.NumVerts(); ++i) {
    const gePoint2d p = poly.VertexAt(i), q = poly.VertexAt((i + 1) % poly.NumVerts());
    const double dx = q.x - p.x, dy = q.y - p.y, fx = p.x - c.x, fy = p.y - c.y;
    const double A = dx * dx + dy * dy, B = 2.0 * (fx * dx + fy * dy), C = fx * fx + fy * fy - r * r;
    const double disc = B * B - 4.0 * A * C;
    if (A <= 0.0 || disc < 0.0) continue;
    for (double sgn : {-1.0, 1.0}) {
      const double s = (-B + sgn * std::sqrt(disc)) / (2.0 * A);
      if (s < -1e-9 || s > 1.0 + 1e-9) continue;
      const double t = arc.ParamOf(gePoint2d(p.x + s * dx, p.y + s * dy));
      bool seen = false;
      for (double u : ts) seen = seen || std::fabs(u - t) * arc.Length() < 1e-3;
      if (!seen) ts.push_back(t);
      if (disc == 0.0) break;
    }
  }
  return ts;
}

// Axis parameters t1 <= t2 where the outline of the column at the beam's start and at its end node (each side
// the larger of the column's and its pier's) crosses the axis; a node without a column, or an outline the axis
// does not cross twice, gives none.
std::vector<std::pair<double, double>> ColumnFaceParams(const CBaseModel& model, const CDiliang& d) {
  std::vector<std::pair<double, double>> faces;
  if (d.GetAxisLength() <= 0.0) return faces;
  for (int node : {d.m_nBg, d.m_nEd}) {
    const CZivNode* z = model.m_aZivNode.GetAt(node);
    const CElemOnNode* on = z != nullptr ? z->GetElemOnNode() : nullptr;
    if (on == nullptr || on->m_nColumn < 0) continue;
    const CColumn* col = model.m_aColumn.GetAt(on->m_nColumn);
    if (col == nullptr) continue;
    gePolyCurve outline;
    col->GetRange(model, outline, 0.0, 1);
    std::vector<double> ts;
    if (d.m_bArc != 0) {
      ts = DiliangArcCrossings(d.m_arc, outline);
    } else {
      // The axis line runs on past the node, through the far face of the column.
      const gePoint2d p1 = d.m_line.Point1(), p2 = d.m_line.Point2();
      const double k = 1000.0;
      const geLine2d axis(gePoint2d(p1.x - k * (p2.x - p1.x), p1.y - k * (p2.y - p1.y)),
                          gePoint2d(p2.x + k * (p2.x - p1.x), p2.y + k * (p2.y - p1.y)));
      gePoint2dArray pts;
      outline.IntersectWith(axis, pts);
      for (INT_PTR i = 0; i < pts.GetSize(); ++i) {
        bool seen = false;
        for (double u : ts) seen = seen || std::fabs(u - d.AxisParamOf(pts[i])) * d.GetAxisLength() < 1e-3;
        if (!seen) ts.push_back(d.AxisParamOf(pts[i]));
      }
    }
    if (ts.size() == 2) faces.emplace_back(std::min(ts[0], ts[1]), std::max(ts[0], ts[1]));
  }
  return faces;
}

}  // namespace

void CDiliang::AdjustSectForces(const CBaseModel& model, double values[9]) const {
  // Through the four nearest stations: a moment between stations 1/8 apart follows the cubic of the
  // pressures varying along them, which a chord would cut short.
  auto at = [&](double t) {
    if (t < 0.0 || t > 1.0) return 0.0;
    const double x = t * 8.0;
    const int s0 = std::clamp(static_cast<int>(x) - 1, 0, 5);
    const double u = x - s0;
    const double* v = values + s0;
    return -v[0] * (u - 1.0) * (u - 2.0) * (u - 3.0) / 6.0 + v[1] * u * (u - 2.0) * (u - 3.0) / 2.0 -
           v[2] * u * (u - 1.0) * (u - 3.0) / 2.0 + v[3] * u * (u - 1.0) * (u - 2.0) / 6.0;
  };
  for (const auto& [t1, t2] : ColumnFaceParams(model, *this)) {
    const double w1 = at(t1), w2 = at(t2);
    const double w = std::fabs(w1) > std::fabs(w2) ? w1 : w2;
    for (int j = 0; j < 9; ++j)
      if (j * 0.125 >= t1 && j * 0.125 <= t2) values[j] = w;
  }
}

void CDiliang::AdjustSectForces(const CBaseModel& model, const CDiliangResult& r, double moment[9],
                                double shear[9]) const {
  std::copy(r.m_dM, r.m_dM + 9, moment);
  std::copy(r.m_dV, r.m_dV + 9, shear);
  const std::vector<std::pair<double, double>> faces = ColumnFaceParams(model, *this);
  if (faces.empty()) return;
  const CDiliangDef& def = GetDef(model);
  const double L = GetAxisLength() / 1000.0, h = L / 8.0, B = std::max(def.m_nB, def.m_nBf) / 1000.0;
  // At t, between stations j and j + 1: V' = B·p − q and M' = V, the base pressure p linear between them and
  // q the load per metre that takes the shear from one station's to the other's; the moment from the nearer
  // station. Outside the beam 0.
  auto at = [&](double t, double& mf, double& vf) {
    mf = vf = 0.0;
    if (t < 0.0 || t > 1.0) return;
    const int j = std::clamp(static_cast<int>(t * 8.0), 0, 7);
    const double p0 = r.m_dP[j], p1 = r.m_dP[j + 1], v0 = r.m_dV[j];
    const double q = B * (p0 + p1) / 2.0 - (r.m_dV[j + 1] - v0) / h;
    const auto integral = [&](double u) {
      return v0 * u + B * p0 * u * u / 2.0 + B * (p1 - p0) * u * u * u / (6.0 * h) - q * u * u / 2.0;
    };
    const double u = (t * 8.0 - j) * h;
    vf = v0 + B * p0 * u + B * (p1 - p0) * u * u / (2.0 * h) - q * u;
    mf = u < h / 2.0 ? r.m_dM[j] + integral(u) : r.m_dM[j + 1] - (integral(h) - integral(u));
  };
  for (const auto& [t1, t2] : faces) {
    double m1 = 0.0, v1 = 0.0, m2 = 0.0, v2 = 0.0;
    at(t1, m1, v1);
    at(t2, m2, v2);
    const double m = std::fabs(m1) > std::fabs(m2) ? m1 : m2, v = std::fabs(v1) > std::fabs(v2) ? v1 : v2;
    for (int j = 0; j < 9; ++j)
      if (j * 0.125 >= t1 && j * 0.125 <= t2) moment[j] = m, shear[j] = v;
  }
}

void CDiliangResult::GetMaxMinValue(double& mx, double& mn, double& mean) const {
  mx = *std::max_element(m_dP, m_dP + 9);
  mn = *std::min_element(m_dP, m_dP + 9);
  double s = (m_dP[0] + m_dP[8]) * 0.5;
  for (int j = 1; j < 8; ++j) s += m_dP[j];
  mean = s / 8.0;
}
