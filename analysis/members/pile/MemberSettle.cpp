/*
 * Runs the settlement summation at one foundation point and supplies the quantities that feed into
 * or scale its result. The sub-layer thickness and width go in through the caller's point, and the
 * value that comes back is the raw sum, so the empirical and pile-group coefficients are separate
 * calls. The remaining helpers reduce pile positions and outlines to a spacing and side lengths,
 * and return 0 where none can be found.
 */
#include "members/pile/MemberSettle.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "codes/AlgCode_5_5_9.h"
#include "codes/SettlementCoefficients.h"
#include "geometry/gePolygon2d.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjModel.h"
#include "model/CCalPara.h"

// Upper bounds are inclusive: with a nonzero flag, b = 4.0 gives 0.6 and anything just above it
// 0.8.
double LayerThickByWidth(const CCalPara& para, double b) {
  const CCalPara& p = para;
  if (p.bNoMaxLayerThick == 0) return p.dMaxLayerThick;
  return b <= 2.0 ? 0.3 : b <= 4.0 ? 0.6 : b <= 8.0 ? 0.8 : 1.0;
}

double RunSettlePoint(const SettlePointRun& run, double x, double y, double z, int shallow, double dz, double width) {
  cjDispPoint& pt = run.point;
  // Position and kind are set before the members are selected, because the nearest-member search
  // depends on both. The rebound flag is cleared since a point may be reused.
  pt.m_pos = gePoint3d(x, y, z);
  pt.m_bShallow = shallow;
  pt.m_bRebound = 0;
  pt.m_dDz = dz;
  pt.m_dWidth = width;
  if (run.soil == nullptr) return 0.0;
  run.soil->GetSoilDataAt(x, y, pt.m_pSoil);
  // The floor keeps the radius positive; a negative one would select every member.
  pt.SelectNearMembers(run.model, std::max(run.para.ZONE, 0.001));
  pt.CalcuSettle(run.para);
  return pt.m_dSettle;
}

double ShallowSettleCoef(const CCalPara& para, double Es, double p0, double fak) {
  const double psi = para.fCJXS;
  // A factor of 1 means "calculate it"; any other value is returned unchanged.
  return std::fabs(psi - 1.0) < 1e-6 ? CalcuPsiS_GB50007(Es, p0, fak) : psi;
}

double PileGroupPsiE(const AlgCode_5_5_9* table, int n, double area, double d, double l, double lc, double bc) {
  if (n <= 0 || d <= 0.0 || lc <= 0.0 || bc <= 0.0 || table == nullptr) return 1.0;
  const double sad = std::sqrt(area) / (std::sqrt(static_cast<double>(n)) * d);
  // With these starting values, outputs the table leaves alone give 1 + x/∞ = 1.
  double c0 = 1.0, c1 = 0.0, c2 = std::numeric_limits<double>::infinity();
  table->GetCoeff(sad, l / (d * 0.001), lc / bc, &c0, &c1, &c2);
  // For n = 16 and lc/bc = 4 the root is 2, so x = 1 and the result is c0 + 1/(c1 + c2).
  const double x = std::max(std::sqrt(n * bc / lc), 1.0) - 1.0;
  return x > 0.0 ? c0 + x / (c1 * x + c2) : c0;
}

namespace {

// Distinct values (within tol) in ascending order.
std::vector<double> Levels(const double* x, int n, double tol) {
  std::vector<double> all(x, x + n), out;
  std::sort(all.begin(), all.end());
  // Each value is compared with the first of its group, so a group never spans more than tol.
  for (double a : all)
    if (out.empty() || a - out.back() > tol) out.push_back(a);
  return out;
}

// The common step of the levels, 0 when they are not equally spaced (one level: -1).
double EqualStep(const std::vector<double>& lv, double tol) {
  if (lv.size() < 2) return -1.0;
  const double s = (lv.back() - lv.front()) / static_cast<double>(lv.size() - 1);
  for (size_t i = 1; i < lv.size(); ++i)
    if (std::fabs(lv[i] - lv[i - 1] - s) > tol) return 0.0;
  return s;
}

}  // namespace

double RegularPileSpacing(const double* u, const double* v, int n) {
  constexpr double tol = 1.0;
  if (n < 2) return 0.0;
  const std::vector<double> lu = Levels(u, n, tol), lv = Levels(v, n, tol);
  // A full grid has exactly rows × columns piles; the loop below then rejects doubled positions.
  if (lu.size() * lv.size() != static_cast<size_t>(n)) return 0.0;
  // Every grid point taken once.
  std::vector<int> taken(lu.size() * lv.size(), 0);
  for (int i = 0; i < n; ++i) {
    const auto near = [tol](const std::vector<double>& lv2, double x) {
      for (size_t k = 0; k < lv2.size(); ++k)
        if (std::fabs(lv2[k] - x) <= tol) return static_cast<int>(k);
      return -1;
    };
    const int a = near(lu, u[i]), b = near(lv, v[i]);
    if (a < 0 || b < 0 || taken[static_cast<size_t>(b) * lu.size() + a]++ != 0) return 0.0;
  }
  const double su = EqualStep(lu, tol), sv = EqualStep(lv, tol);
  if (su == 0.0 || sv == 0.0) return 0.0;
  // One row or column (-1) leaves the other direction's step; both cannot be -1, as n is at least
  // 2.
  if (su < 0.0) return sv;
  if (sv < 0.0) return su;
  // Steps of 1500 and 2000 give about 1732, the side of a square of equal area per pile.
  return std::sqrt(su * sv);
}

void OutlineSides(const gePolygon2d& poly, double angle, double& lc, double& bc) {
  lc = bc = 0.0;
  if (poly.NumVerts() == 0) return;
  const double c = std::cos(angle), s = std::sin(angle);
  double u0 = 1e300, u1 = -1e300, v0 = 1e300, v1 = -1e300;
  for (int i = 0; i < poly.NumVerts(); ++i) {
    const gePoint2d& p = poly[i];
    const double u = p.x * c + p.y * s, v = -p.x * s + p.y * c;
    u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
  }
  lc = std::max(u1 - u0, v1 - v0);
  bc = std::min(u1 - u0, v1 - v0);
}

double ShortestEdge(const gePolygon2d& poly) {
  const int n = poly.NumVerts();
  if (n < 2) return 0.0;
  double best = 1e300;
  for (int i = 0; i < n; ++i) {
    const gePoint2d& a = poly[i];
    const gePoint2d& b = poly[(i + 1) % n];
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    // Skipping near-zero edges keeps a repeated closing vertex from making the result 0.
    if (len > 1e-6) best = std::min(best, len);
  }
  return best < 1e300 ? best : 0.0;
}
