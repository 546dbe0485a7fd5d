// EC2 punching factors and free edges read from the workspace of the punching check.
#include "codes/Ec2AciFormulas.h"

#include <algorithm>
#include <cmath>

#include "geometry/geLine2d.h"
#include "model/CPunchMember.h"

namespace {

// The kept k1, k2 of the workspace, else those of its outline.
void PunchKFactors(const CPunchWorkspace& ws, double& k1, double& k2) {
  if (ws.dK1 > 0 && ws.dK2 > 0) {
    k1 = ws.dK1, k2 = ws.dK2;
    return;
  }
  GetPunchKFactors_EC2(ws, &k1, &k2);
}

// k·|M|·1e6 / (d·W1), MPa; 0 for no moment.
double MomentStress(double k, double M, double d, double W) {
  // The early return also keeps a zero W with no moment from giving 0/0.
  return M == 0 ? 0.0 : k * std::fabs(M) * 1e6 / (d * W);
}

}  // namespace

// Projects each hull point, taken relative to the section centroid, on the section's own axes and
// returns the spread along each. At angle 0, a hull 400 wide in x and 600 in y gives along = 400,
// across = 600. Either output may be null.
void GetPunchBodyExtents(const CPunchWorkspace& ws, double* along, double* across) {
  double a0 = 1e10, a1 = -1e10, c0 = 1e10, c1 = -1e10;
  const double ca = std::cos(ws.dSectAngle), sa = std::sin(ws.dSectAngle);
  const double x0 = ws.ptSectCentroid.x, y0 = ws.ptSectCentroid.y;
  const int n = ws.pHullX && ws.pHullY ? ws.nHullCount : 0;
  // The hull arrays count from 1, so index n is read and index 0 is not.
  for (int i = 1; i <= n; ++i) {
    const double dx = ws.pHullX[i] - x0, dy = ws.pHullY[i] - y0;
    const double a = dx * ca + dy * sa, c = dy * ca - dx * sa;
    a0 = std::min(a0, a);
    a1 = std::max(a1, a);
    c0 = std::min(c0, c);
    c1 = std::max(c1, c);
  }
  // Without hull points the 1e10 seeds are still in place, so 0 is returned instead of their
  // difference.
  if (along) *along = n > 0 ? a1 - a0 : 0.0;
  if (across) *across = n > 0 ? c1 - c0 : 0.0;
}

void GetPunchKFactors_EC2(const CPunchWorkspace& ws, double* k1, double* k2) {
  double e1 = 0, e2 = 0;
  GetPunchBodyExtents(ws, &e1, &e2);
  *k1 = *k2 = 0.6;
  // A missing or flat outline keeps 0.6 for both factors. The second call swaps the two sides
  // because the moment about the other axis sees the column turned by a quarter.
  if (e1 > 0 && e2 > 0) {
    CalcuPunchK_EC2(e2, e1, k1);
    CalcuPunchK_EC2(e1, e2, k2);
  }
}

// Gets β as the stress with moments over the stress from VEd alone. With VEd = 500, d = 500 and
// dUm = 4000, vEd is 500000 / 2000000 = 0.25; moment stresses of 0.05 make v = 0.30 and β = 1.2,
// which posType 2 raises to 1.4.
int CalcuPunchBeta_EC2(int posType, const PunchSectRec& rec, const CPunchWorkspace& ws, double* beta, double VEd) {
  double k1 = 0.6, k2 = 0.6;
  PunchKFactors(ws, k1, k2);
  // The face check takes the β of its control perimeter u1, W1 with its own forces.
  const PunchBetaBasis& kept = ws.faceBeta;
  // A non-negative pos marks a basis filled by PunchBetaBasisOf; d, W and the divisor then come
  // from it, not from the workspace.
  const bool onU1 = kept.pos >= 0;
  const double d = onU1 ? kept.d : ws.dH0;
  const double wx = onU1 ? kept.wx : ws.dIsx, wy = onU1 ? kept.wy : ws.dIsy;
  double vEd = 0.0, v = 0.0;
  if (onU1) {
    vEd = kept.den > 0 ? VEd * 1000 / kept.den : 0.0;
    v = vEd + (kept.moment ? MomentStress(k1, rec.dMunbX, d, wx) + MomentStress(k2, rec.dMunbY, d, wy) : 0.0);
  } else if (ws.bUnbalMoment) {
    if (ws.bFourDir) {
      double sum = 0.0;
      for (int s = 1; s <= 4; ++s)
        if (ws.nDirPierState[s] != 1 && ws.nDirEdge[s] == 0) sum += ws.dDirUm[s] * ws.dDirH0[s];
      vEd = sum > 0 ? VEd * 1000 / sum : 0.0;
    } else {
      vEd = d * ws.dUm > 0 ? VEd * 1000 / (d * ws.dUm) : 0.0;
    }
    v = MomentStress(k1, rec.dMunbX, d, wx) + vEd + MomentStress(k2, rec.dMunbY, d, wy);
  } else {
    vEd = ws.bFourDir ? VEd * 1000 : (d * ws.dUm > 0 ? VEd * 1000 / (d * ws.dUm) : 0.0);
    v = vEd;
  }
  // With almost no shear the ratio has no meaning, so β is 1 and the return value 0 tells the
  // caller that none was worked out.
  if (std::fabs(vEd) <= 1e-6) {
    if (beta) *beta = 1.0;
    return 0;
  }
  double b = v / vEd;
  // EC2 6.4.3(6): lower bounds for interior, edge and corner columns.
  if (posType == 1) b = std::max(b, 1.15);
  else if (posType == 2) b = std::max(b, 1.4);
  else if (posType == 3) b = std::max(b, 1.5);
  if (beta) *beta = b;
  return 1;
}

// Stores the divisor of vEd so that CalcuPunchBeta_EC2 can repeat the calculation later with other
// forces. Four directions without unbalanced moment store 1.0, matching the plain VEd * 1000 used
// there.
PunchBetaBasis PunchBetaBasisOf(int posType, const CPunchWorkspace& ws) {
  PunchBetaBasis b;
  b.pos = posType;
  b.moment = ws.bUnbalMoment;
  b.d = ws.dH0;
  b.wx = ws.dIsx, b.wy = ws.dIsy;
  if (ws.bUnbalMoment && ws.bFourDir) {
    for (int s = 1; s <= 4; ++s)
      if (ws.nDirPierState[s] != 1 && ws.nDirEdge[s] == 0) b.den += ws.dDirUm[s] * ws.dDirH0[s];
  } else {
    b.den = ws.bFourDir ? 1.0 : ws.dH0 * ws.dUm;
  }
  return b;
}

double CalcuPunchMomentStress_EC2(const PunchSectRec& rec, const CPunchWorkspace& ws) {
  // Serves the case without vertical force, where no β can scale a shear stress; with a force
  // present, or for a pile raft, it adds nothing.
  if (std::fabs(rec.dFl) > 1e-6 || ws.bPileRaft) return 0.0;
  double k1 = 0.6, k2 = 0.6;
  PunchKFactors(ws, k1, k2);
  return MomentStress(k1, rec.dMunbX, ws.dH0, ws.dIsx) + MomentStress(k2, rec.dMunbY, ws.dH0, ws.dIsy);
}

int GetFreeEdgeOrientation(const CPunchWorkspace& ws) {
  const int n = ws.pSectSideOff && ws.pSectX && ws.pSectY ? ws.nSectCount : 0;
  int count = 0, side = 0;
  for (int i = 1; i <= n; ++i)
    if (ws.pSectSideOff[i] != 0) {
      ++count;
      side = i;
    }
  // Only a single offset side has a clear direction; none, or two and more, give 0.
  if (count != 1) return 0;
  // The outline is closed, so the last side runs from point n back to point 1.
  const int next = side == n ? 1 : side + 1;
  const geLine2d edge(gePoint2d(ws.pSectX[side], ws.pSectY[side]), gePoint2d(ws.pSectX[next], ws.pSectY[next]));
  const geLine2d axis(gePoint2d(0, 0), gePoint2d(1000 * std::cos(ws.dSectAngle), 1000 * std::sin(ws.dSectAngle)));
  if (edge.IsParallelTo(axis, xTol::kTolApprox)) return 1;
  if (edge.IsPerpTo(axis, xTol::kTolApprox)) return 2;
  return 0;
}
