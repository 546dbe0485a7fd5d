/*
 * Proposes the factor for an element's next spring stiffness from three parallel histories. If the
 * last two stiffnesses are close, the factor is displacement over settlement; otherwise a line
 * fitted through three selected steps gives a new stiffness, which is divided by the current one.
 */
#include "model/StiffIterRatio.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

double CalcuStiffIterRatio(const CFloatArray& settle, const CFloatArray& disp, const CFloatArray& stiff,
                           double tolerance) {
  const INT_PTR n = settle.GetSize();
  if (n <= 2) return 1.0;
  const float tol = static_cast<float>(tolerance);
  const float cn = settle[n - 1], cp = settle[n - 2];
  const float bn = disp[n - 1], bp = disp[n - 2];
  const float an = stiff[n - 1], ap = stiff[n - 2];
  // The sums over two steps smooth the ratio: displacements 10 and 12, settlements 8 and 8 and
  // tolerance 2 give 22 / 17 = 1.29, just under the cap.
  if (std::fabs(an - ap) < 100.0f) {
    const float r = std::fabs((bn + bp) / (cn + cp + tol / 2));
    return bn > cn ? std::min(r, 1.3f) : std::min(r, 0.7f);
  }

  // Weighted linear fit over the three steps whose settlement and displacement agree best.
  std::vector<INT_PTR> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), INT_PTR{0});
  // Sorted by falling mismatch, so the best steps stand last; the stable sort favours later steps
  // among equals.
  std::stable_sort(order.begin(), order.end(), [&](INT_PTR i, INT_PTR j) {
    return std::fabs(settle[i] - disp[i]) > std::fabs(settle[j] - disp[j]);
  });
  std::vector<float> w(static_cast<size_t>(n), 0.0f);
  for (INT_PTR k = std::max<INT_PTR>(0, n - 3); k < n; ++k) w[static_cast<size_t>(order[static_cast<size_t>(k)])] = 1.0f;

  float sw = 0, ma = 0, mb = 0, mc = 0;
  for (INT_PTR i = 0; i < n; ++i) {
    const float wi = w[static_cast<size_t>(i)];
    sw += wi;
    ma += wi * stiff[i];
    mb += wi * disp[i];
    mc += wi * settle[i];
  }
  ma /= sw;
  mb /= sw;
  mc /= sw;
  float scc = 0, sbb = 0, sca = 0, sba = 0;
  for (INT_PTR i = 0; i < n; ++i) {
    const float wi = w[static_cast<size_t>(i)];
    scc += wi * (settle[i] - mc) * (settle[i] - mc);
    sbb += wi * (disp[i] - mb) * (disp[i] - mb);
    sca += wi * (settle[i] - mc) * (stiff[i] - ma);
    sba += wi * (disp[i] - mb) * (stiff[i] - ma);
  }
  float s, k, t;
  // The quantity with the wider spread is the abscissa, which keeps the divisor above zero.
  if (scc > sbb) {
    s = sca / scc;  // scc > sbb ≥ 0
    k = ma - s * mc;
    t = std::max(tol / 2, (mb + bn) / 2);
  } else {
    s = sbb > 0.0f ? sba / sbb : 0.0f;  // all selected steps alike: no slope
    k = ma - s * mb;
    t = std::max(tol / 2, (mc + cn) / 2);
  }
  float ratio = (s * t + k) / std::max(100.0f, an);
  // Displacement above settlement must stiffen the spring, anything else must soften it; a fit
  // pointing the other way is replaced.
  if (bn > cn) {
    if (ratio <= 1.0f) ratio = 1.2f;
  } else if (ratio >= 1.0f) {
    ratio = 0.6f;
  }
  return ratio;
}
