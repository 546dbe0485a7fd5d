#include "precalc/PileCapCheck.h"

#include <algorithm>
#include <cmath>

#include "precalc/FoundationParams.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

void CapPileReactions(int n, const double* x, const double* y, double N, double m1, double m2, double G, double ex,
                      double ey, double* reaction, double* net) {
  if (n <= 0) return;
  double xm = 0, ym = 0;
  for (int i = 0; i < n; ++i) {
    xm += x[i];
    ym += y[i];
  }
  xm /= n;
  ym /= n;
  double Sxx = 0, Syy = 0;
  for (int i = 0; i < n; ++i) {
    Sxx += (x[i] - xm) * (x[i] - xm);
    Syy += (y[i] - ym) * (y[i] - ym);
  }
  // JGJ 94-2008 5.1.1-2 about the piles' centroid: the loads' moment there.
  const double Mx = m1 - N * xm + (ex - xm) * G, My = m2 - N * ym + (ey - ym) * G;
  for (int i = 0; i < n; ++i) {
    double q = (N + G) / n;
    if (Sxx > 0.01) q += (x[i] - xm) * Mx / Sxx;
    if (Syy > 0.01) q += (y[i] - ym) * My / Syy;
    reaction[i] = q;
    net[i] = q - G / n;
  }
}

CapPileVerdict JudgePileCapacity(const CapCheckResult& r, double R, double Ru, double Rh, double pileWeight) {
  CapPileVerdict v;
  for (int j = 0; j < kCapCombRows; ++j) {
    if (r.combUsed[static_cast<std::size_t>(j)] == 0) continue;
    const bool seismic = r.combSeismic[static_cast<std::size_t>(j)] == 1;
    // JGJ 94-2008 5.2.1: Nk ≤ R and Nkmax ≤ 1.2 R; seismic NEk ≤ 1.25 R and NEkmax ≤ 1.5 R.
    if (r.combMean[static_cast<std::size_t>(j)] > (seismic ? 1.25 : 1.0) * R + 1e-9 && v.meanFails == 0) {
      v.meanFails = 1;
      v.meanComb = j;
    }
    if (r.combMax[static_cast<std::size_t>(j)] > (seismic ? 1.5 : 1.2) * R + 1e-9 && v.maxFails == 0) {
      v.maxFails = 1;
      v.maxComb = j;
    }
  }
  // 5.4.5: Nk ≤ Tuk/2 + Gp, the pile's own weight.
  if (r.envMinComb >= 0 && r.envMin < 0.0 && -r.envMin > Ru + pileWeight) v.upliftFails = 1;
  // 5.7.1: Hik ≤ Rh.
  if (r.envHComb >= 0 && r.envH > Rh) v.horizontalFails = 1;
  return v;
}

void ClsCal_CT_JXW_Guifan::GetCapOutline(const CalCapDef& def, int step, int& count, ClassGeometory::Point* points,
                                         double x0, double y0, double angle) {
  count = 0;
  step = std::clamp(step, 0, kCalCapSteps - 1);
  const double c = std::cos(angle), s = std::sin(angle);
  auto put = [&](double x, double y) { points[count++] = ClassGeometory::Point(x * c - y * s + x0, x * s + y * c + y0, 0); };
  if (def.ns == 0) {
    const double r = def.D[step] / 2.0;
    for (int k = 0; k <= 10; ++k) put(r * std::cos(k * 2 * kPi / 10), r * std::sin(k * 2 * kPi / 10));
    count = 10;
    return;
  }
  const int n = std::min(def.OutlinePoints(), kCalCapVertices);
  for (int k = 0; k < n; ++k) put(def.x[step][k], def.y[step][k]);
}


void ClsCal_CT_JXW_Guifan::CheckCaps(const std::vector<int>& caps) {
  m_results.assign(caps.size(), CapCheckResult());
  for (std::size_t i = 0; i < caps.size(); ++i) ComputeCapResults(caps[i], m_results[i]);
}

void ClsCal_CT_JXW_Guifan::ComputeCapResults(int cap, CapCheckResult& r) { r.cap = cap; }

double ClsCal_CT_JXW_Guifan::CapSelfWeightPressure(const CalCapDef&) { return 0.0; }

void ClsCal_CT_JXW_Guifan::MinimumReinforcement(const CalCapDef&, double& AsX, double& AsY) { AsX = AsY = 0.0; }

void ClsCal_CT_JXW_Guifan::PunchingConeGeometry(double, double, double, double, double& lambda, double& a1,
                                                double& area, int& kind) {
  lambda = a1 = area = 0.0;
  kind = 0;
}

void ClsCal_CT_JXW_Guifan::CheckRectangularCap(const CalCapDef&, double, int, double, double, double, double,
                                               CapCheckScratch&) {}

void ClsCal_CT_JXW_Guifan::CheckTriangularCap(const CalCapDef&, int, double, double, double, double, double, double,
                                              double, double, double, CapCheckScratch&) {}

void ClsCal_CT_JXW_Guifan::SanitizeCapResults() {}

std::string ClsCal_CT_JXW_Guifan::AllCapsBookText() { return {}; }

std::string ClsCal_CT_JXW_Guifan::SingleCapBookText(const CapCheckResult&) { return {}; }

bool ClsCal_CT_JXW_Guifan::WriteAllCapsBook(bool) { return false; }

bool ClsCal_CT_JXW_Guifan::WriteSingleCapBook(bool) { return false; }

const CalPileDef* CapPileDefinition(const CalCapDef& def) {
  if (def.npile <= 0) return nullptr;
  const int k = def.pile[0].kind;
  return k > 0 && k <= g_nCalPileDefs ? &g_CalPileDefs[static_cast<std::size_t>(k - 1)] : nullptr;
}

const wchar_t* CapBookName(int mode) { return mode == 1 ? L"建模—单承台计算书.TXT" : L"建模—全部承台计算书.TXT"; }

bool CheckPileCaps(int, const int*, bool) { return false; }
