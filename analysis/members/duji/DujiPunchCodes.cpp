// Punching of isolated footings under EN 1992-1-1 (6.4.4 footings, 6.4.5(3) loaded face) and ACI 318M-14
// (22.6.5.2 two-way shear with the moment transfer of 8.4.4.2.3), on the base cells of a combination.
#include <algorithm>
#include <cmath>

#include "codes/Ec2AciFormulas.h"
#include "codes/MaterialStrength.h"
#include "io/CCalPara.h"
#include "members/duji/CDuji.h"
#include "members/duji/DujiDesign.h"
#include "members/duji/DujiLoads.h"
#include "model/CBaseModel.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct LoadedRect {
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  double Width() const { return x1 - x0; }
  double Height() const { return y1 - y0; }
};

// Loaded area of a member in local axes and the depth under it; false when there is none.
bool MemberGeometry(const CDuji& d, const DujiPunchMember& m, LoadedRect& r, double& depth) {
  const CDujiDef* def = d.GetDefPtr();
  if (def == nullptr) return false;
  const int n = def->StepCount();
  const int mode = m.nMode & 1;
  if (m.nStep < 1 || m.nStep > n || (mode == 1 && m.nStep >= n)) return false;
  if (mode == 0) {
    DujiRect e;
    d.CalcuExtents(e);
    r = {e.pt[1][0], e.pt[0][0], e.pt[3][1], e.pt[0][1]};
  } else {
    const double hx = def->m_dS[m.nStep] / 2, hy = def->m_dB[m.nStep] / 2;
    r = {-hx, hx, -hy, hy};
  }
  depth = -CDujiDef::BarLevel();
  for (int k = 0; k < m.nStep; ++k) depth += def->m_dH[k];
  return r.Width() > 0 && r.Height() > 0 && depth > 0;
}

// Combination load of the footing's columns and walls in local axes: N, moments about local x and y.
void BodyLoad(const CDuji& d, int comb, double& N, double& mx, double& my) {
  double qx, qy, Mx, My;
  GetDujiCombLoad(d.m_nIndex, comb, qx, qy, N, Mx, My, 0);
  const double c = std::cos(d.m_dAng), s = std::sin(d.m_dAng);
  mx = c * Mx + s * My;
  my = c * My - s * Mx;
}

// Base reaction of the cells inside the loaded rectangle enlarged by a (rounded corners when round),
// kN, and the area of that figure clipped to nothing (mm²).
double ReactionInside(const DujiBaseCell* cells, int nCell, const LoadedRect& r, double a, bool round) {
  double s = 0.0;
  for (int i = 0; i < nCell; ++i) {
    const DujiBaseCell& c = cells[i];
    const double dx = std::max({r.x0 - c.x, c.x - r.x1, 0.0});
    const double dy = std::max({r.y0 - c.y, c.y - r.y1, 0.0});
    const bool in = round ? dx * dx + dy * dy <= a * a + 1e-9 : (dx <= a + 1e-9 && dy <= a + 1e-9);
    if (in) s += c.p * c.area * 1e-6;
  }
  return s;
}

double Fck(const CCalPara& p) { return p.nBetonLevel[0]; }

double Fyk(const CCalPara& p) {
  float fyk = 0, fykc = 0;
  GetRebarFyk(p.nSteelLevel[0], &fyk, &fykc);
  return fyk;
}

}  // namespace

double DujiMinRatio_EC2(double fck, double fyk) {
  if (fyk <= 0) return 0.0013;
  return std::max(0.078 * std::pow(fck, 2.0 / 3.0) / fyk, 0.0013);
}

double CalcuDujiControlDistance(const CDujiDef& def, int nStep, double x0, double x1, double y0, double y1) {
  double t[4] = {}, m = 2.0, H = 0.0;
  const bool sloped = def.StepCount() >= 2 && CDujiDef::IsPyramidKind(def.m_nKind);
  const int top = std::min(nStep, def.StepCount());
  for (int j = top - 1; j >= 0; --j) {
    const double Htop = H;
    H += def.m_dH[j];
    const bool shift = def.StepCount() > 1 && j > 0;
    const double ex = shift ? def.m_nEcx : 0.0, ey = shift ? def.m_nEcy : 0.0;
    const double g[4] = {def.m_dS[j] / 2 + ex - x1, def.m_dB[j] / 2 + ey - y1, x0 - (-def.m_dS[j] / 2 + ex),
                         y0 - (-def.m_dB[j] / 2 + ey)};
    const double base[4] = {def.m_dS[0] / 2 - x1, def.m_dB[0] / 2 - y1, x0 + def.m_dS[0] / 2,
                            y0 + def.m_dB[0] / 2};
    for (int k = 0; k < 4; ++k) {
      if (j == 1 && sloped) {
        // The cone x = m·y meets the sloped face from (g, Htop) to (base, H)?
        const double h = H - Htop;
        const double slope = h > 1e-9 ? (base[k] - g[k]) / h : 0.0;
        const double den = m - slope;
        const double y = std::fabs(den) > 1e-12 ? (g[k] - slope * Htop) / den : -1.0;
        if (h > 1e-9 && y >= Htop - 1e-6 && y <= H + 1e-6 && y > 1e-9) {
          t[k] = m * y;
          m = std::min(m, t[k] / H);
        } else {
          t[k] = m * H;
        }
      } else if (g[k] > m * H - 1e-6) {
        t[k] = m * H;
      } else {
        t[k] = std::max(g[k], 0.0);
        m = std::min(m, t[k] / H);
      }
    }
  }
  const double a = *std::min_element(t, t + 4) - CDujiDef::BarLevel() * m;
  return std::max(a, 0.0);
}

int CalcuDujiPunch_EC2(const CDuji& d, const DujiPunchMember& m, int comb, const DujiBaseCell* cells, int nCell,
                       DujiPunchResult& out) {
  out = DujiPunchResult();
  LoadedRect r;
  double dep = 0;
  if (g_pCurModel == nullptr || g_pCurModel->m_pCalPara == nullptr || !MemberGeometry(d, m, r, dep)) return 0;
  const CCalPara& p = *g_pCurModel->m_pCalPara;
  const CDujiDef& def = *d.GetDefPtr();
  const bool face = m.nMode >= 2;
  double N, mx, my;
  BodyLoad(d, comb, N, mx, my);
  const double c1 = r.Width(), c2 = r.Height();
  const double fck = Fck(p), fyk = Fyk(p);
  double a = 0.0, u = 0.0, V = 0.0, vRd = 0.0, w1x = 0.0, w1y = 0.0;
  if (face) {
    u = 2 * (c1 + c2);
    V = std::max(N, 0.0);
    const double nu = 0.6 * (1 - fck / 250);
    vRd = nu * 0.5 * p.EuroConcreteCoef * fck / 1.5;
    w1y = c1 * c1 / 2 + c1 * c2;  // about local y, eccentricity along x
    w1x = c2 * c2 / 2 + c1 * c2;
    out.dArea = c1 * c2;
  } else {
    a = std::min(2 * dep, CalcuDujiControlDistance(def, m.nStep, r.x0, r.x1, r.y0, r.y1));
    out.dA = a;
    if (a <= 1e-6) return 0;
    u = 2 * (c1 + c2) + 2 * kPi * a;
    V = std::max(N - ReactionInside(cells, nCell, r, a, true), 0.0);
    const CDujiSectEU* s = d.m_pSectEU;
    const double rmin = DujiMinRatio_EC2(fck, fyk);
    const double rx = std::max(s != nullptr ? double(s->GetMaxAs(1, m.nStep)) : 0.0, rmin);
    const double ry = std::max(s != nullptr ? double(s->GetMaxAs(3, m.nStep)) : 0.0, rmin);
    const double rho = std::sqrt(rx * ry);
    const double k = std::min(1 + std::sqrt(200 / dep), 2.0);
    const double vc = std::max(0.12 * k * std::cbrt(100 * rho * fck), 0.035 * std::pow(k, 1.5) * std::sqrt(fck));
    vRd = vc * 2 * dep / a;
    w1y = c1 * c1 / 2 + c1 * c2 + 2 * c2 * a + 4 * a * a + kPi * a * c1;
    w1x = c2 * c2 / 2 + c1 * c2 + 2 * c1 * a + 4 * a * a + kPi * a * c2;
    out.dArea = c1 * c2 + 2 * a * (c1 + c2) + kPi * a * a;
  }
  // EN 1992-1-1 6.4.3(3), (6.39): β = 1 + k·M·u/(V·W) per direction.
  double kx = 0.6, ky = 0.6;
  CalcuPunchK_EC2(c1, c2, &ky);
  CalcuPunchK_EC2(c2, c1, &kx);
  double beta = 1.0;
  if (V >= 1e-6) beta += (ky * std::fabs(my) * 1e6 * u / w1y + kx * std::fabs(mx) * 1e6 * u / w1x) / (V * 1e3);
  const double vEd = V >= 1e-3 ? beta * V * 1e3 / (u * dep) : 0.0;
  double ratio = vEd > 1e-6 ? vRd / vEd : 50.0;
  if (ratio < 1e-6) ratio = 50.0;
  out.nComb = comb;
  out.dRatio = std::min(ratio, 50.0);
  out.dV = V;
  out.dM1 = mx;
  out.dM2 = my;
  out.dU = u;
  out.dD = dep;
  out.dBeta = beta;
  out.dC1 = c1;
  out.dC2 = c2;
  out.dB1 = c1 + 2 * a;
  out.dB2 = c2 + 2 * a;
  return 1;
}

int CalcuDujiPunch_ACI(const CDuji& d, const DujiPunchMember& m, int comb, const DujiBaseCell* cells, int nCell,
                       DujiPunchResult& out) {
  out = DujiPunchResult();
  LoadedRect r;
  double dep = 0;
  if (g_pCurModel == nullptr || g_pCurModel->m_pCalPara == nullptr || !MemberGeometry(d, m, r, dep)) return 0;
  const CCalPara& p = *g_pCurModel->m_pCalPara;
  const CDujiDef& def = *d.GetDefPtr();
  // Critical section d/2 off the loaded area, clipped to the base; sides on the base edge do not count.
  const double X = def.m_dS[0] / 2, Y = def.m_dB[0] / 2;
  const double sx0 = std::max(r.x0 - dep / 2, -X), sx1 = std::min(r.x1 + dep / 2, X);
  const double sy0 = std::max(r.y0 - dep / 2, -Y), sy1 = std::min(r.y1 + dep / 2, Y);
  const double b1 = sx1 - sx0, b2 = sy1 - sy0;
  double bo = 0.0;
  if (sx1 < X - 1e-6) bo += b2;
  if (sx0 > -X + 1e-6) bo += b2;
  if (sy1 < Y - 1e-6) bo += b1;
  if (sy0 > -Y + 1e-6) bo += b1;
  if (bo <= 1e-6 || b1 <= 0 || b2 <= 0) return 0;
  double N, mx, my;
  BodyLoad(d, comb, N, mx, my);
  double inside = 0.0;
  for (int i = 0; i < nCell; ++i) {
    const DujiBaseCell& c = cells[i];
    if (c.x >= sx0 && c.x <= sx1 && c.y >= sy0 && c.y <= sy1) inside += c.p * c.area * 1e-6;
  }
  const double V = std::max(N - inside, 0.0);
  const double c1 = r.Width(), c2 = r.Height();
  const double beta = std::max(c1, c2) / std::min(c1, c2);
  const double fc = p.nBetonLevel[0];
  const double phiVc = CalcuVc_ACI318(fc, beta, 40, dep, bo, 0.75);
  // 8.4.4.2.3: γv = 1 − 1/(1 + (2/3)·√(b1/b2)), b1 along the eccentricity; Jc of the closed section.
  const double gx = 1 - 1 / (1 + 2.0 / 3.0 * std::sqrt(b1 / b2));
  const double gy = 1 - 1 / (1 + 2.0 / 3.0 * std::sqrt(b2 / b1));
  const double jy = dep * b1 * b1 * b1 / 6 + b1 * dep * dep * dep / 6 + dep * b2 * b1 * b1 / 2;
  const double jx = dep * b2 * b2 * b2 / 6 + b2 * dep * dep * dep / 6 + dep * b1 * b2 * b2 / 2;
  const double vu = V * 1e3 / (bo * dep) + gx * std::fabs(my) * 1e6 * (b1 / 2) / jy +
                    gy * std::fabs(mx) * 1e6 * (b2 / 2) / jx;
  double ratio = vu > 1e-6 && V >= 1e-3 ? phiVc / vu : 50.0;
  if (ratio < 1e-6) ratio = 50.0;
  out.nComb = comb;
  out.dRatio = std::min(ratio, 50.0);
  out.dV = V;
  out.dM1 = mx;
  out.dM2 = my;
  out.dU = bo;
  out.dD = dep;
  out.dBeta = beta;
  out.dArea = b1 * b2;
  out.dB1 = b1;
  out.dB2 = b2;
  out.dC1 = c1;
  out.dC2 = c2;
  out.dJcx = jx;
  out.dJcy = jy;
  out.dCabX = b1 / 2;
  out.dCabY = b2 / 2;
  return 1;
}
