// Force envelopes of foundation beams over combinations, one combination result at a time.
#include <algorithm>
#include <cmath>
#include <functional>

#include "geometry/gePolyCurve.h"
#include "members/diliang/CDiliang.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CLoadComb.h"
#include "model/CZivNode.h"

namespace {

// Walks the combinations: makes each result, hands it on, frees it.
void ForEachComb(CDiliang& d, const int* list, int n, const std::function<void(int, const CDiliangResult&)>& f) {
  for (int i = 0; i < n; ++i) {
    const int c = list[i];
    d.MakeCombResult(c);
    if (const CDiliangResult* r = d.GetResult(c, 1)) f(c, *r);
    d.DeleteCombResult(c);
  }
}

// Envelope of one value per section; a strictly better value takes the section and its combination.
void Envelope(CDiliang& d, double out[9], int comb[9], const int* list, int n,
              const std::function<double(const CDiliangResult&, int)>& value, bool larger) {
  for (int j = 0; j < 9; ++j) {
    out[j] = 0.0;
    if (comb != nullptr) comb[j] = n > 0 ? list[0] : -1;
  }
  ForEachComb(d, list, n, [&](int c, const CDiliangResult& r) {
    for (int j = 0; j < 9; ++j) {
      const double v = value(r, j);
      if (larger ? v > out[j] : v < out[j]) {
        out[j] = v;
        if (comb != nullptr) comb[j] = c;
      }
    }
  });
}

const CArray<int, int>& BasicCombs() { return g_CombKindLists.BasicCombs; }

}  // namespace

void CDiliang::GetMinMEnvelope(double out[9]) {
  Envelope(*this, out, nullptr, BasicCombs().GetData(), static_cast<int>(BasicCombs().GetSize()),
           [](const CDiliangResult& r, int j) { return r.m_dM[j]; }, false);
}

void CDiliang::GetMaxMEnvelope(double out[9]) {
  Envelope(*this, out, nullptr, BasicCombs().GetData(), static_cast<int>(BasicCombs().GetSize()),
           [](const CDiliangResult& r, int j) { return r.m_dM[j]; }, true);
}

void CDiliang::GetMaxVEnvelope(double out[9]) {
  Envelope(*this, out, nullptr, BasicCombs().GetData(), static_cast<int>(BasicCombs().GetSize()),
           [](const CDiliangResult& r, int j) { return std::fabs(r.m_dV[j]); }, true);
}

void CDiliang::GetMinMWithComb(double out[9], int comb[9], const int* list, int n) {
  Envelope(*this, out, comb, list, n, [](const CDiliangResult& r, int j) { return r.m_dM[j]; }, false);
  AdjustSectForces(out);
}

void CDiliang::GetMaxMWithComb(double out[9], int comb[9], const int* list, int n) {
  Envelope(*this, out, comb, list, n, [](const CDiliangResult& r, int j) { return r.m_dM[j]; }, true);
  AdjustSectForces(out);
}

void CDiliang::GetMaxVWithComb(double outV[9], double outT[9], int comb[9], const int* list, int n) {
  for (int j = 0; j < 9; ++j) outV[j] = outT[j] = 0.0, comb[j] = n > 0 ? list[0] : -1;
  ForEachComb(*this, list, n, [&](int c, const CDiliangResult& r) {
    for (int j = 0; j < 9; ++j)
      if (std::fabs(r.m_dV[j]) > outV[j]) outV[j] = std::fabs(r.m_dV[j]), outT[j] = std::fabs(r.m_dT[j]), comb[j] = c;
  });
  AdjustSectForces(outV);
}

void CDiliang::GetMaxEdgeP1WithComb(double out[9], int comb[9], const int* list, int n) {
  Envelope(*this, out, comb, list, n, [](const CDiliangResult& r, int j) { return r.m_dP[j] + r.m_dEdgeP1; }, true);
}

void CDiliang::GetMaxEdgeP2WithComb(double out[9], int comb[9], const int* list, int n) {
  Envelope(*this, out, comb, list, n, [](const CDiliangResult& r, int j) { return r.m_dP[j] + r.m_dEdgeP2; }, true);
}

void CDiliang::GetPressureEnvelope(double& pmax, int& cmax, double& pmin, int& cmin, double& pmean, int& cmean,
                                   const int* list, int n) {
  if (n < 1) return;
  const int first = list[0];
  cmax = cmin = cmean = first;
  MakeCombResult(first);
  if (const CDiliangResult* r = GetResult(first, 1)) r->GetMaxMinValue(pmax, pmin, pmean);
  DeleteCombResult(first);
  ForEachComb(*this, list, n, [&](int c, const CDiliangResult& r) {
    double mx = 0.0, mn = 0.0, mean = 0.0;
    r.GetMaxMinValue(mx, mn, mean);
    mx += std::max(r.m_dEdgeP1, r.m_dEdgeP2);
    mn += std::min(r.m_dEdgeP1, r.m_dEdgeP2);
    if (mx > pmax) pmax = mx, cmax = c;
    if (mn < pmin) pmin = mn, cmin = c;
    if (mean > pmean) pmean = mean, cmean = c;
  });
}

void CDiliang::AdjustSectForces(double values[9]) const {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr || m_bArc != 0) return;
  const double len = m_line.Length();
  if (len <= 0.0) return;
  auto at = [&](double t) {
    if (t < 0.0 || t > 1.0) return 0.0;
    const double x = t * 8.0;
    const int s0 = std::min(static_cast<int>(x), 7);
    return values[s0] + (values[s0 + 1] - values[s0]) * (x - s0);
  };
  for (int node : {m_nBg, m_nEd}) {
    const CZivNode* z = m->m_aZivNode.GetAt(node);
    const CElemOnNode* on = z != nullptr ? z->GetElemOnNode() : nullptr;
    if (on == nullptr || on->m_nColumn < 0) continue;
    const CColumn* col = m->m_aColumn.GetAt(on->m_nColumn);
    if (col == nullptr) continue;
    gePolyCurve outline;
    col->GetRange(outline, 0.0, 1);
    gePoint2dArray pts;
    if (outline.IntersectWith(m_line, pts) != 2) continue;
    double t1 = AxisParamOf(pts[0]), t2 = AxisParamOf(pts[1]);
    if (t1 > t2) std::swap(t1, t2);
    const double w1 = at(t1), w2 = at(t2);
    const double w = std::fabs(w1) > std::fabs(w2) ? w1 : w2;
    for (int j = 0; j < 9; ++j)
      if (j * 0.125 >= t1 && j * 0.125 <= t2) values[j] = w;
  }
}

void CDiliangResult::GetMaxMinValue(double& mx, double& mn, double& mean) const {
  mx = *std::max_element(m_dP, m_dP + 9);
  mn = *std::min_element(m_dP, m_dP + 9);
  double s = (m_dP[0] + m_dP[8]) * 0.5;
  for (int j = 1; j < 8; ++j) s += m_dP[j];
  mean = s / 8.0;
}
