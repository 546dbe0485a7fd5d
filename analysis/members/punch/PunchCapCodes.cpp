// EC2 (EN 1992-1-1 6.4) and ACI 318M-14 (22.6) punching of pile caps by their columns and walls or by
// the upper step, for one load combination with its pile reactions: the cap bodies, one per step, and
// the cap's checks that run them and keep the governing records in its check sections.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "codes/Ec2AciFormulas.h"
#include "codes/MaterialStrength.h"
#include "codes/PunchResistance.h"
#include "geometry/Ziv.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/dais/DaisDesign.h"
#include "members/punch/PunchCapCodes.h"
#include "members/punch/PunchGeometry.h"
#include "members/duji/PunchMemberCodes.h"
#include "model/CBaseModel.h"

namespace punchcap {

using punchgeo::Poly;

const CDais& Cap(const CBaseModel& model, int index) { return *punchgeo::Item<CDais>(model.m_aDais, index); }

// A cap without a definition raises the MFC invalid-argument exception, so callers use the
// returned reference without a null test.
const CDaisDef& CapDef(const CDais& c) {
  if (c.m_pDef == nullptr) AfxThrowInvalidArgException();
  return *c.m_pDef;
}

// Turns cap axes (u, v) counter-clockwise by m_dAng, in radians, then shifts them by m_pt. At a
// quarter turn the point (1000, 0) lands 1000 above m_pt in plan y.
gePoint2d ToPlan(const CDais& c, double u, double v) {
  const double cs = std::cos(c.m_dAng), sn = std::sin(c.m_dAng);
  return gePoint2d(c.m_pt.x + u * cs - v * sn, c.m_pt.y + u * sn + v * cs);
}

// The cap polygon is already in plan coordinates, unlike the step outlines, which are in cap axes
// and need ToPlan. The counter-clockwise order gives the cutting and edge flagging one known
// direction.
Poly CapBoundary(const CDais& c) {
  Poly p;
  for (int i = 0; i < c.m_poly.GetCount(); ++i) p.add(c.m_poly[i].x, c.m_poly[i].y);
  punchgeo::MakeCcw(p);
  return p;
}

// Without calculation settings the cover falls back to 40, so the result is 50; the 10 is added in
// both cases.
int CapCover(const CBaseModel& model) {
  const CCalPara* p = model.m_pCalPara;
  return (p != nullptr ? p->nBHC[CCalPara::kDAIS] : 40) + 10;
}

// Bounding rectangle of a step outline in cap axes.
void StepBox(const gePolygon2d& step, double& x0, double& x1, double& y0, double& y1) {
  // The limits start inverted so that the first point sets all four; an outline without points
  // leaves them inverted.
  x0 = y0 = DBL_MAX, x1 = y1 = -DBL_MAX;
  for (int i = 0; i < step.GetCount(); ++i) {
    x0 = std::min(x0, step[i].x), x1 = std::max(x1, step[i].x);
    y0 = std::min(y0, step[i].y), y1 = std::max(y1, step[i].y);
  }
}

// Extents of the workspace's body outline in cap axes.
void HullBox(const PunchInput& ctx, const CDais& c, double& umin, double& umax, double& vmin, double& vmax) {
  // The workspace outline is in plan coordinates and counts from 1. Each point is turned into cap
  // axes first, so the box follows the cap's sides even when the cap is rotated in plan.
  const PunchWorkspace& w = ctx.ws;
  umin = vmin = DBL_MAX, umax = vmax = -DBL_MAX;
  for (int i = 1; i <= w.nHullCount; ++i) {
    double u = 0, v = 0;
    c.ToLocal(w.pHullX[i], w.pHullY[i], u, v);
    umin = std::min(umin, u), umax = std::max(umax, u), vmin = std::min(vmin, v), vmax = std::max(vmax, v);
  }
}

// Writes the reordered outline back, so that the workspace and the caller's polygon number their
// vertices alike. The centroid stored here is the point to which ApplyLoad asks for the body's
// load, so this must run before any load is applied.
void PrepareHull(const PunchInput& ctx, Poly& hull) {
  PunchWorkspace& w = ctx.ws;
  hull = punchgeo::FromBuf(w.nHullCount, w.pHullX, w.pHullY);
  punchgeo::MakeCcw(hull);
  punchgeo::ToBuf(hull, w.nHullCount, w.pHullX, w.pHullY);
  w.ptHullCentroid = punchgeo::Centroid(hull);
}

// The order matters: both outlines are cut by the cap first, then the section gets its starting
// vertex, and the flags come last because they belong to the numbered sides of the final section.
// Any later change to the section needs its flags made again.
void CutFlag(const PunchInput& ctx, Poly& sect, Poly& cone, const Poly& hull, const Poly& boundary) {
  PunchWorkspace& w = ctx.ws;
  punchgeo::CutBySlab(sect, boundary);
  punchgeo::CutBySlab(cone, boundary);
  if (hull.n() > 0) punchgeo::RestartNear(sect, hull.x[1], hull.y[1]);
  punchgeo::ToBuf(sect, w.nSectCount, w.pSectX, w.pSectY);
  punchgeo::ToBuf(cone, w.nConeCount, w.pConeX, w.pConeY);
  punchgeo::FlagSlabEdges(sect, boundary, w.pSectSideOff);
}

// Expects the side flags to match sect, since the counted length, the main angle and the section
// constants all rest on them. dIsx and dIsy mean different things by code: W1 for EC2, Jc for ACI.
void Properties(const PunchInput& ctx, const Poly& sect, const Poly& hull, const Poly& boundary, bool ec2, double d) {
  PunchWorkspace& w = ctx.ws;
  w.dDeductArea = punchgeo::Area(sect);
  w.dUm = punchgeo::CountingLength(ctx, sect, boundary, false);
  punchgeo::SectionAxes(ctx, sect, hull, punchgeo::MainAngle(sect, w.pSectSideOff));
  w.dIsx = w.dIsy = 0.0;
  // With fewer than two vertices there is no side to sum, and the constants stay at the zero set
  // above.
  if (sect.n() < 2) return;
  if (ec2)
    punchgeo::SectionW1(w.pSectSideOff, w.pSectLocalX, w.pSectLocalY, sect.n(), w.dIsx, w.dIsy);
  else
    punchgeo::SectionJcAci(w.pSectSideOff, w.pSectLocalX, w.pSectLocalY, sect.n(), d, w.dIsx, w.dIsy);
}

}  // namespace punchcap

// Turns the moments into the section's own axes and adds the shear times the offset between the
// section's and the loaded outline's centroids. The offsets go from mm to m, so kN gives kNm. With
// no rotation, V = 500 and the section centroid 200 mm further along x, M1 stays Mx and M2 becomes
// My - 100. The section axes must have been set beforehand.
void PunchSectionMoments(const CPunchWorkspace& w, double V, double Mx, double My, double& M1, double& M2) {
  const double t = w.dSectAngle;
  const double ca = std::fabs(t) <= 1e-10 ? 1.0 : std::cos(t), sa = std::fabs(t) <= 1e-10 ? 0.0 : std::sin(t);
  const double dx = (w.ptSectCentroid.x - w.ptHullCentroid.x) * 0.001;
  const double dy = (w.ptSectCentroid.y - w.ptHullCentroid.y) * 0.001;
  M1 = Mx * ca + My * sa + V * (dy * ca - dx * sa);
  M2 = My * ca - Mx * sa - V * (dy * sa + dx * ca);
}

// The ratio is resistance over stress, so smaller is worse and 50 is the ceiling, also used when
// there is practically no stress. V = 1000 kN on dUm = 4000 and d = 500 gives 0.5 N/mm²; with beta
// = 1.15 the stress is 0.575, and vRd = 0.69 gives a ratio of 1.2.
double PunchRatio_EC2(const CPunchWorkspace& w, double V, double M1, double M2, double vRd, double d) {
  PunchSectRec trial;
  trial.dFl = V, trial.dMunbX = M1, trial.dMunbY = M2;
  const double vV = w.dUm * d > 1e-9 ? std::fabs(V * 1000 / (w.dUm * d)) : 0.0;
  double beta = 1.0, vEd = 0.0;
  // Beta scales the shear stress, so it has no use when the shear is about zero. In that case, or
  // when beta cannot be found, the stress is taken from the moments instead.
  if (std::fabs(V) >= 1e-6 && CalcuPunchBeta_EC2(0, trial, w, &beta, std::fabs(V)))
    vEd = vV * beta;
  else
    vEd = CalcuPunchMomentStress_EC2(trial, w);
  double ratio = vEd > 1e-6 ? std::min(vRd / vEd, 50.0) : 50.0;
  if (ratio < 1e-6) ratio = 50.0;
  return ratio;
}

void ApplyPunchRecords_EC2(CPunchWorkspace& w, int comb, double V, double Mx, double My, double vRd, double d) {
  // EN 1992-1-1 6.4.4(2) (6.51): the column's own moment; the perimeter's offset from it adds none.
  double M1 = 0, M2 = 0;
  PunchSectionMoments(w, 0.0, Mx, My, M1, M2);
  if (w.nSectRecCount <= 0) return;
  // The stress reads the record's forces alone, the same for every record: one ratio for all of them.
  const double ratio = PunchRatio_EC2(w, V, M1, M2, vRd, d);
  for (int r = 0; r < w.nSectRecCount; ++r) {
    PunchSectRec& rec = w.pSectRec[r];
    // The 1e-6 margin lets a combination that ties with the stored one replace it, so among equal
    // ratios the later combination is the one named. Forces, combination and ratio change
    // together, which keeps a record consistent.
    if (ratio < rec.dRatio + 1e-6) rec.nComb = comb, rec.dFl = V, rec.dMunbX = M1, rec.dMunbY = M2, rec.dRatio = ratio;
  }
}

namespace {

// Kept-section workspaces of the bodies gone on this thread, for the next ones.
thread_local std::vector<std::unique_ptr<PunchWorkspaceOwner>> t_spareKeptWork;
// The cap applies to each thread's own list; since the list is thread_local, it needs no lock.
constexpr std::size_t kSpareKeptWork = 8;

}  // namespace

// Hands the workspace to the list of the thread that destroys the body, which need not be the
// thread that first took it. When the list is full, the unique_ptr frees it as usual.
CPunchMemberDaisBase::~CPunchMemberDaisBase() {
  if (m_pKeptWork != nullptr && t_spareKeptWork.size() < kSpareKeptWork) t_spareKeptWork.push_back(std::move(m_pKeptWork));
}

// Taken on first use and then held for the body's life, so references to it stay valid between
// combinations. A workspace from the spare list still carries the previous body's data, which is
// why RunForComb resets it before building the outline.
PunchWorkspace& CPunchMemberDaisBase::KeptWork() {
  if (m_pKeptWork == nullptr) {
    if (!t_spareKeptWork.empty()) {
      m_pKeptWork = std::move(t_spareKeptWork.back());
      t_spareKeptWork.pop_back();
    } else {
      m_pKeptWork = std::make_unique<PunchWorkspaceOwner>();
    }
  }
  return m_pKeptWork->ws;
}

// The depth runs from the top of the body's step to the cap's underside, less cover. With heights
// 800 and 600 and a cover of 50, step 1 gives 750 and step 2 gives 1350. Any other step number has
// no height, and the result is then negative.
double CPunchMemberDaisBase::GetPunchDepth(const CBaseModel& model) const {
  const CDaisDef& def = punchcap::CapDef(punchcap::Cap(model, m_nDais));
  const double h = m_nStep == 1 ? def.m_nHeight1 : m_nStep == 2 ? def.m_nHeight1 + def.m_nHeight2 : 0.0;
  return h - punchcap::CapCover(model);
}

// Adds up the reactions that the EC2 shear may leave out. A pile counts when its centre lies
// within the outline, in full if it is further than half its size from every side, otherwise in
// proportion to that distance: size 400 with the centre 50 inside gives 50 / 200, a quarter of R.
// Works in cap axes because the pile's lx and ly are given there.
double CPunchMemberDaisBase::SumInnerPileReaction(const CBaseModel& model, const double* x, const double* y,
                                                  int n) const {
  if (m_pPileRec == nullptr || n < 3) return 0.0;
  const CDais& c = punchcap::Cap(model, m_nDais);
  std::vector<double> u(static_cast<size_t>(n) + 1), v(static_cast<size_t>(n) + 1);
  gePolygon2d local;
  double umin = DBL_MAX, umax = -DBL_MAX, vmin = DBL_MAX, vmax = -DBL_MAX;
  for (int i = 1; i <= n; ++i) {
    c.ToLocal(x[i], y[i], u[i], v[i]);
    local.Add(gePoint2d(u[i], v[i]));
    umin = std::min(umin, u[i]), umax = std::max(umax, u[i]), vmin = std::min(vmin, v[i]), vmax = std::max(vmax, v[i]);
  }
  double sum = 0.0;
  for (int k = 0; k < m_nPileRec; ++k) {
    const DaisPileRec& p = m_pPileRec[k];
    // The box comparison rejects distant piles before the costlier polygon test.
    if (p.lx < umin || p.lx > umax || p.ly < vmin || p.ly > vmax || !local.PtIn(gePoint2d(p.lx, p.ly))) continue;
    double e = DBL_MAX;
    for (int i = 1; i <= n; ++i) {
      const int j = i == n ? 1 : i + 1;
      const double ex = u[j] - u[i], ey = v[j] - v[i], L2 = ex * ex + ey * ey;
      if (L2 < 1e-12) continue;
      const double t = ((p.lx - u[i]) * ex + (p.ly - v[i]) * ey) / L2;
      // Only sides on which the foot of the perpendicular falls count; the distance to the endless
      // line through another side could be far too small. The small slack keeps feet that land on
      // a corner.
      if (t < -1e-6 || t > 1.000001) continue;
      e = std::min(e, std::fabs(ex * (p.ly - v[i]) - ey * (p.lx - u[i])) / std::sqrt(L2));
    }
    const double s = p.size / 2;
    // If no side qualified, e is still DBL_MAX and the pile counts whole, as does a pile without
    // size; testing s here also avoids dividing by zero.
    sum += (e > s || s <= 0) ? p.R : p.R * e / s;
  }
  return sum;
}

// Unlike the EC2 sum, a pile whose centre is outside still contributes. Its share falls linearly
// from 1 at half its size inside to 0 at half its size outside, and is one half on the line. For
// size 400 with the centre 100 outside the share is (200 - 100) / 400 = 0.25.
double CPunchMemberDaisBase::SumPileReactionInsideAci(const CBaseModel& model, const double* x, const double* y,
                                                      int n) const {
  if (m_pPileRec == nullptr || n < 3) return 0.0;
  const CDais& c = punchcap::Cap(model, m_nDais);
  std::vector<double> u(static_cast<size_t>(n) + 1), v(static_cast<size_t>(n) + 1);
  double area2 = 0.0;
  for (int i = 1; i <= n; ++i) c.ToLocal(x[i], y[i], u[i], v[i]);
  for (int i = 1; i <= n; ++i) {
    const int j = i == n ? 1 : i + 1;
    area2 += u[i] * v[j] - u[j] * v[i];
  }
  // area2 is twice the signed area; an outline of no area has no direction of travel, so inside
  // and outside could not be told apart.
  if (std::fabs(area2) < 1e-9) return 0.0;
  const double turn = area2 > 0 ? 1.0 : -1.0;  // outward normals of a counter-clockwise walk point right
  double sum = 0.0;
  for (int k = 0; k < m_nPileRec; ++k) {
    const DaisPileRec& p = m_pPileRec[k];
    // Signed distance of the centre beyond the section: the largest over the sides' lines (negative inside).
    double out = -DBL_MAX;
    for (int i = 1; i <= n; ++i) {
      const int j = i == n ? 1 : i + 1;
      const double ex = u[j] - u[i], ey = v[j] - v[i], L = std::hypot(ex, ey);
      if (L < 1e-9) continue;
      // The cross product is positive to the left of a side, which is the inner side of a
      // counter-clockwise walk. Dividing by -L makes inside negative, and turn corrects for a
      // clockwise outline.
      out = std::max(out, turn * (ex * (p.ly - v[i]) - ey * (p.lx - u[i])) / -L);
    }
    const double size = p.size > 0 ? p.size : p.width;
    // A pile with neither size nor width acts as a point and is counted entirely or not at all,
    // since the share below divides by size.
    if (size <= 1e-6) {
      if (out <= 0.0) sum += p.R;
      continue;
    }
    sum += p.R * std::clamp((size / 2 - out) / size, 0.0, 1.0);
  }
  return sum;
}

// Puts the loaded outline, either the column and wall rectangle or the upper step's box, into the
// workspace in plan coordinates. On false no outline was stored, and callers skip the check,
// leaving the workspace without new results.
bool CPunchMemberDaisBase::BuildOutline(const PunchInput& ctx, bool step, bool centred) {
  const CDais& c = punchcap::Cap(ctx.model, m_nDais);
  const CDaisDef& def = punchcap::CapDef(c);
  double u[4], v[4];
  if (step) {
    // The step outline loads the step beneath it, so the body must belong to a step below the top
    // one.
    if (m_nStep < 1 || m_nStep >= def.nstep) return false;
    double x0, x1, y0, y1;
    punchcap::StepBox(def.m_aStep[1], x0, x1, y0, y1);
    // Keeps the step's size but moves its centre to the origin of the cap axes; the step face
    // check asks for this. A box from 100 to 900 becomes -400 to 400.
    if (centred) {
      const double hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
      x0 = -hx, x1 = hx, y0 = -hy, y1 = hy;
    }
    const double us[4] = {x1, x0, x0, x1}, vs[4] = {y1, y1, y0, y0};
    std::copy(us, us + 4, u), std::copy(vs, vs + 4, v);
  } else {
    double r[8];
    c.GetLoadedAreaRect(ctx.model, r);
    for (int i = 0; i < 4; ++i) u[i] = r[2 * i], v[i] = r[2 * i + 1];
  }
  double xs[5], ys[5], hx[1024], hy[1024];
  for (int i = 0; i < 4; ++i) {
    const gePoint2d p = punchcap::ToPlan(c, u[i], v[i]);
    xs[i + 1] = p.x, ys[i + 1] = p.y;
  }
  int m = 0;
  // Input and output arrays count from 1, hence the unused element 0. Fewer than three hull points
  // means that the rectangle has collapsed to a line or point.
  ZivConvexHull(4, xs, ys, m, hx, hy);
  if (m < 3) return false;
  PunchWorkspace& w = ctx.ws;
  punchgeo::Poly p;
  for (int i = 1; i <= m; ++i) p.add(hx[i], hy[i]);
  punchgeo::MakeCcw(p);
  return punchgeo::ToBuf(p, w.nHullCount, w.pHullX, w.pHullY);
}

// ---- EC2 ----

void CPunchMemberEUDais::CalcuColumnPunch(const PunchInput& ctx) {
  if (BuildOutline(ctx, false, false)) CheckPunch(ctx);
}
void CPunchMemberEUDais::CalcuStepPunch(const PunchInput& ctx) {
  if (BuildOutline(ctx, true, false)) CheckPunch(ctx);
}
void CPunchMemberEUDais::CalcuColumnFacePunch(const PunchInput& ctx) {
  if (BuildOutline(ctx, false, false)) CheckFacePunch(ctx);
}
void CPunchMemberEUDais::CalcuStepFacePunch(const PunchInput& ctx) {
  if (BuildOutline(ctx, true, true)) CheckFacePunch(ctx);
}

// Replaces the perimeter at 2d by a rectangle whose sides stand at the near faces of piles closer
// than that. With d = 600, umax = 300 and a pile of size 400 at lx = 1300, side 1 moves from 1200
// to 1300 - 200 - 300 = 800. On false neither the outlines nor the side distances are touched, so
// the caller's offset perimeter stands.
bool CPunchMemberEUDais::CutSectionAtPiles(const PunchInput& ctx) {
  if ((m_nMode != 0 && m_nMode != 1) || m_pPileRec == nullptr) return false;
  PunchWorkspace& w = ctx.ws;
  const CDais& c = punchcap::Cap(ctx.model, m_nDais);
  const double reach = 2 * w.dConeH0;
  double umin, umax, vmin, vmax;
  punchcap::HullBox(ctx, c, umin, umax, vmin, vmax);
  // Per side the inner face of the nearest pile in front of it within 2d.
  double dist[5] = {0, reach, reach, reach, reach};
  bool governed = false;
  for (int k = 0; k < m_nPileRec; ++k) {
    const DaisPileRec& p = m_pPileRec[k];
    if (!c.m_poly.PtIn(gePoint2d(p.x, p.y))) continue;
    const double s = p.size / 2;
    // The band reaches 2d past the loaded outline on both ends, so a pile standing diagonally off
    // a corner can draw in two sides at once.
    const bool acrossV = p.ly > vmin - reach && p.ly < vmax + reach;
    const bool acrossU = p.lx > umin - reach && p.lx < umax + reach;
    // Sides are numbered 1 = +u, 2 = +v, 3 = -u, 4 = -v, with element 0 unused. Each value is the
    // clear gap from the loaded outline to the pile's near face.
    const double faces[5] = {0, p.lx - s - umax, p.ly - s - vmax, umin - (p.lx + s), vmin - (p.ly + s)};
    for (int side = 1; side <= 4; ++side) {
      const bool inBand = (side == 1 || side == 3) ? acrossV : acrossU;
      const bool ahead = (side == 1 && p.lx > umax) || (side == 2 && p.ly > vmax) || (side == 3 && p.lx < umin) ||
                         (side == 4 && p.ly < vmin);
      // A negative gap means that the pile reaches under the loaded outline and leaves no room for
      // a perimeter in front of it. A face at 2d or beyond changes nothing, so it must not set
      // governed.
      if (!inBand || !ahead || faces[side] < 0 || faces[side] >= reach - 1e-6) continue;
      if (faces[side] < dist[side]) dist[side] = faces[side], governed = true;
    }
  }
  if (!governed) return false;
  const gePoint2d q[4] = {punchcap::ToPlan(c, umax + dist[1], vmax + dist[2]), punchcap::ToPlan(c, umin - dist[3], vmax + dist[2]),
                          punchcap::ToPlan(c, umin - dist[3], vmin - dist[4]), punchcap::ToPlan(c, umax + dist[1], vmin - dist[4])};
  punchgeo::Poly rect;
  for (const gePoint2d& p : q) rect.add(p.x, p.y);
  punchgeo::MakeCcw(rect);
  punchgeo::ToBuf(rect, w.nSectCount, w.pSectX, w.pSectY);
  punchgeo::ToBuf(rect, w.nConeCount, w.pConeX, w.pConeY);
  // Sides without a pile keep 2d; the raise of the whole perimeter follows once it is cut by the cap.
  for (int side = 1; side <= 4; ++side) w.dDirA[side] = dist[side];
  return true;
}

// Does the part of the check that needs no forces: the section and its properties in the
// workspace, plus resistance and depth for ApplyLoad. False means that the corner rounding did not
// fit; the section is still filled in, but RunForComb then builds it anew for each combination.
bool CPunchMemberEUDais::PrepareSection(const PunchInput& ctx, bool face, double& vRd, double& d) {
  using namespace punchgeo;
  PunchWorkspace& w = ctx.ws;
  const CDais& c = punchcap::Cap(ctx.model, m_nDais);
  d = GetPunchDepth(ctx.model);
  w.dH0 = w.dConeH0 = d;
  // Element 0 is the distance that enters the resistance; 1 to 4 are the sides' own distances,
  // filled in when piles draw the perimeter in.
  w.dDirA[0] = 2 * d;
  w.bUnbalMoment = 1, w.bPileRaft = 1;
  Poly hull;
  punchcap::PrepareHull(ctx, hull);
  // For face shear the section is the loaded outline itself, cut by the cap. Its counted length is
  // then replaced by the one for free edges, and the resistance is the strut limit vRd,max, which
  // needs no reinforcement.
  if (face) {
    Poly sect = hull, cone = hull;
    const Poly boundary = punchcap::CapBoundary(c);
    punchcap::CutFlag(ctx, sect, cone, hull, boundary);
    punchcap::Properties(ctx, sect, hull, boundary, true, d);
    w.dUm = FaceU0AtFreeEdges(sect, hull, boundary, w.dUm, d);
    const CCalPara* p = ctx.model.m_pCalPara;
    vRd = CalcuPunchVRdMax_EC2(GetConcreteStrength(ctx.model), p != nullptr ? p->EuroConcreteCoef : 1.0);
    return true;
  }
  Poly sect = Offset(hull, 2 * d);
  ToBuf(sect, w.nSectCount, w.pSectX, w.pSectY);
  ToBuf(sect, w.nConeCount, w.pConeX, w.pConeY);
  const bool drawnIn = CutSectionAtPiles(ctx);
  // This is the closest side's distance, kept for the result list. The resistance uses dDirA[0]
  // instead, which stands for the whole perimeter.
  m_dPerimeterDist = drawnIn ? *std::min_element(w.dDirA + 1, w.dDirA + 5) : 2 * d;
  sect = FromBuf(w.nSectCount, w.pSectX, w.pSectY);
  Poly cone = FromBuf(w.nConeCount, w.pConeX, w.pConeY);
  const Poly boundary = punchcap::CapBoundary(c);
  punchcap::CutFlag(ctx, sect, cone, hull, boundary);
  // Rounding alters the section in the workspace, so the polygon is read back and its sides
  // flagged again; otherwise the flags from CutFlag would be matched to the wrong sides in
  // Properties.
  const bool fitted = RoundSectionCorners(ctx);
  sect = FromBuf(w.nSectCount, w.pSectX, w.pSectY);
  FlagSlabEdges(sect, boundary, w.pSectSideOff);
  punchcap::Properties(ctx, sect, hull, boundary, true, d);
  // Expresses the raise as an equivalent distance, which the 2d/a factor below turns back into the
  // raise. With d = 600 and a raise of 1.25, a is 960 and 1200 / 960 gives 1.25 again. It must
  // come after Properties and the flags, as the raise is taken over the sides left after the cut.
  if (drawnIn) w.dDirA[0] = 2 * d / punchgeo::DrawnInRaise(sect, w.pSectSideOff, c.m_dAng, w.dDirA, d);
  const double fck = GetConcreteStrength(ctx.model);
  float fyk = 0.0f, fykc = 0.0f;
  GetRebarFyk(ctx.model.m_pCalPara, GetSteelGrade(ctx.model), &fyk, &fykc);
  // The ratio derived from the strengths is a stand-by; the cap's own bars replace it when known,
  // each direction limited to 0.02.
  double rx = CalcuPunchRhoL_EC2(fck, fyk), ry = rx, qx = 0, qy = 0;
  if (c.GetMaxRebarRatio(qx, qy)) rx = std::min(qx, 0.02), ry = std::min(qy, 0.02);
  const double a = w.dDirA[0] > 1e-6 ? w.dDirA[0] : 2 * d;
  // The two directions enter as their geometric mean: 0.004 and 0.009 give 0.006. The max keeps a
  // negative product out of the square root.
  vRd = CalcuPunchVRdc_EC2(fck, std::sqrt(std::max(rx * ry, 0.0)), d, 2 * d / a);
  return fitted;
}

// The part that is repeated for each combination on a section already prepared. It changes records
// but not the section, which is what allows RunForComb to keep the section.
void CPunchMemberEUDais::ApplyLoad(const PunchInput& ctx, bool face, double vRd, double d) {
  using namespace punchgeo;
  PunchWorkspace& w = ctx.ws;
  AddCheckPoints(ctx);
  if (!m_bFsb) {
    double N = 0, Mx = 0, My = 0;
    GetBodyLoad(ctx.model, m_nComb, w.ptHullCentroid, &N, &Mx, &My);
    // At the loaded face the whole axial force passes through, so no pile reaction is deducted; an
    // uplift counts as zero shear.
    if (face) {
      ApplyPunchRecords_EC2(ctx.ws, m_nComb, N > 0 ? N : 0.0, Mx, My, vRd, d);
    } else {
      double V = N - SumInnerPileReaction(ctx.model, w.pSectX, w.pSectY, w.nSectCount);
      // Written as a negated test so that a NaN also becomes zero. N = 5000 with 1200 from inner
      // piles leaves 3800, while inner reactions above N leave no punching shear.
      if (!(V > 0)) V = 0.0;
      ApplyPunchRecords_EC2(ctx.ws, m_nComb, V, Mx, My, vRd, d);
    }
  }
  // Comes last on purpose: where no punching cone can form, one default record replaces whatever
  // the load has just stored.
  if (!IsPunchConeFormed(w)) {
    w.nSectRecCount = 1;
    w.pSectRec[0] = PunchSectRec();
  }
}

// Does nothing unless the model's code type is 1, so a body run under another code gets no EC2
// records. The fit reported by PrepareSection is not needed here, because this path keeps nothing
// for the next combination.
void CPunchMemberEUDais::CheckPunch(const PunchInput& ctx) {
  if (ctx.model.m_nCodeType != 1) return;
  double vRd = 0, d = 0;
  PrepareSection(ctx, false, vRd, d);
  ApplyLoad(ctx, false, vRd, d);
}

// Perimeter of a pile's face for the shear check there. Size 400 gives about 1257 for a round
// pile; a square one starts from 1600, which FaceU0AtFreeEdges adjusts at the cap's edges. The
// square's sides are taken parallel to the cap axes.
double CDais::PileFaceU0_EU(const DaisPileRec& pile, double d) const {
  const double size = pile.size > 0 ? pile.size : pile.width;
  // A round face meets a straight edge at a point: no side of it lies on the edge.
  if (pile.round != 0) return std::numbers::pi * size;
  const double h = size / 2;
  punchgeo::Poly face;
  for (const auto& [u, v] : {std::pair{h, h}, {-h, h}, {-h, -h}, {h, -h}}) {
    const gePoint2d p = punchcap::ToPlan(*this, pile.lx + u, pile.ly + v);
    face.add(p.x, p.y);
  }
  punchgeo::MakeCcw(face);
  return punchgeo::FaceU0AtFreeEdges(face, face, punchcap::CapBoundary(*this), 4 * size, d);
}

void CPunchMemberEUDais::CheckFacePunch(const PunchInput& ctx) {
  if (ctx.model.m_nCodeType != 1) return;
  double vRd = 0, d = 0;
  PrepareSection(ctx, true, vRd, d);
  ApplyLoad(ctx, true, vRd, d);
}

// m_nKeptState steers the run: 0 nothing prepared yet, 1 section kept and only loads applied, 2
// section not reusable and everything redone. The kept section was drawn in at the piles of the
// first combination, so later combinations must bring the same pile positions and sizes; only
// their reactions may differ.
const PunchWorkspace& CPunchMemberEUDais::RunForComb(const PunchInput& ctx) {
  const bool face = m_nMode >= 2;
  if (m_nKeptState == 0 && ctx.model.m_nCodeType == 1) {
    // Same input as the caller's except for the workspace, so the section survives when other
    // bodies overwrite the shared one.
    const PunchInput own{ctx.model, ctx.combs, ctx.fsb, KeptWork(), ctx.check};
    ResetPunchWorkspace(own.ws);
    m_bKeptOutline = BuildOutline(own, m_nMode == 1 || m_nMode == 3, m_nMode == 3);
    m_nKeptState = 1;
    if (m_bKeptOutline) {
      // The first combination is still evaluated on the section just built; state 2 takes effect
      // from the next call.
      if (!PrepareSection(own, face, m_dKeptResist, m_dKeptDepth)) m_nKeptState = 2;
      ApplyLoad(own, face, m_dKeptResist, m_dKeptDepth);
    }
    return own.ws;
  }
  if (m_nKeptState == 1) {
    const PunchInput own{ctx.model, ctx.combs, ctx.fsb, KeptWork(), ctx.check};
    // Without an outline the workspace stays as it was reset, and the caller finds no governing
    // record in it.
    if (m_bKeptOutline) ApplyLoad(own, face, m_dKeptResist, m_dKeptDepth);
    return own.ws;
  }
  // Results now go to the shared workspace, so the caller must read them before another body runs
  // on it.
  ResetPunchWorkspace(ctx.ws);
  switch (m_nMode) {
    case 0:
      CalcuColumnPunch(ctx);
      break;
    case 1:
      CalcuStepPunch(ctx);
      break;
    case 2:
      CalcuColumnFacePunch(ctx);
      break;
    default:
      CalcuStepFacePunch(ctx);
      break;
  }
  return ctx.ws;
}

// ---- ACI ----

void CPunchMemberUSDais::CalcuColumnPunch(const PunchInput& ctx) {
  if (BuildOutline(ctx, false, false)) CheckPunch(ctx);
}
void CPunchMemberUSDais::CalcuStepPunch(const PunchInput& ctx) {
  if (BuildOutline(ctx, true, false)) CheckPunch(ctx);
}

// Finds the sides where a cone spreading at 45 degrees from the loaded outline runs past a step's
// edge. With umax = 400, an upper step ending at 900 and a height of 600, the cone reaches 1000,
// so side 1 is marked with distance 500. This works for rectangular caps with four corners; other
// shapes are left unmarked.
void CPunchMemberUSDais::MarkConeSides(const PunchInput& ctx) {
  if (m_nMode != 0 && m_nMode != 1) return;
  PunchWorkspace& w = ctx.ws;
  const CDais& c = punchcap::Cap(ctx.model, m_nDais);
  const CDaisDef& def = punchcap::CapDef(c);
  if (def.m_aStep[0].GetCount() != 4 || !def.IsRect()) return;
  double umin, umax, vmin, vmax;
  punchcap::HullBox(ctx, c, umin, umax, vmin, vmax);
  // Goes from the body's own step down to the base, so where a side is crossed at both levels the
  // lower step's distance is the one that remains.
  for (int i = m_nStep - 1; i >= 0; --i) {
    // A sloped second step has no vertical edge of its own, so the base outline stands in for it.
    const gePolygon2d& step = (i == 1 && !def.Step2IsConical()) ? def.m_aStep[1] : def.m_aStep[0];
    double xl, xr, yb, yt;
    punchcap::StepBox(step, xl, xr, yb, yt);
    double s = 0.0;
    for (int k = i; k < m_nStep; ++k) s += k == 0 ? def.m_nHeight1 - punchcap::CapCover(ctx.model) : def.m_nHeight2;
    if (umax + s > xr + 1e-6) w.nDirPierState[1] = 1, w.dDirA[1] = xr - umax;
    if (vmax + s > yt + 1e-6) w.nDirPierState[2] = 1, w.dDirA[2] = yt - vmax;
    if (umin - s < xl - 1e-6) w.nDirPierState[3] = 1, w.dDirA[3] = umin - xl;
    if (vmin - s < yb - 1e-6) w.nDirPierState[4] = 1, w.dDirA[4] = vmin - yb;
  }
}

// Sorts by pile centres within the current section: 1 for none, 2 for all, 3 for some; no piles
// also gives 1. PrepareSection must call it while the workspace still holds the section at d/2,
// because case 2 then replaces that section.
int CPunchMemberUSDais::GetPilePosCase(const PunchInput& ctx) const {
  if (m_pPileRec == nullptr || m_nPileRec <= 0) return 1;
  const PunchWorkspace& w = ctx.ws;
  const CDais& c = punchcap::Cap(ctx.model, m_nDais);
  gePolygon2d local;
  for (int i = 1; i <= w.nSectCount; ++i) {
    double u = 0, v = 0;
    c.ToLocal(w.pSectX[i], w.pSectY[i], u, v);
    local.Add(gePoint2d(u, v));
  }
  int inside = 0;
  for (int k = 0; k < m_nPileRec; ++k) inside += local.PtIn(gePoint2d(m_pPileRec[k].lx, m_pPileRec[k].ly)) ? 1 : 0;
  return inside == 0 ? 1 : inside == m_nPileRec ? 2 : 3;
}

void CPunchMemberUSDais::PrepareSection(const PunchInput& ctx, double& d, double& phiVc, double& D) {
  using namespace punchgeo;
  PunchWorkspace& w = ctx.ws;
  const CDais& c = punchcap::Cap(ctx.model, m_nDais);
  d = GetPunchDepth(ctx.model);
  w.dH0 = d;
  // DBL_MAX marks a side with no edge in the cone's way; MarkConeSides overwrites just the sides
  // it finds cut, and must do so before they are summarised and used for the offsets.
  for (int i = 1; i <= 4; ++i) w.dDirA[i] = DBL_MAX;
  MarkConeSides(ctx);
  SummarizeConeSides(w, c.m_dAng);
  w.bUnbalMoment = 0;
  Poly hull;
  punchcap::PrepareHull(ctx, hull);
  Poly sect = Offset(hull, 0.5 * d), cone = Offset(hull, d);
  // The uniform offsets are the fallback. The cone is built by direction only if the section was,
  // so the two normally follow the same rule.
  if (OffsetByDirection(ctx, hull, 0.5, sect)) OffsetByDirection(ctx, hull, 1.0, cone);
  const Poly boundary = punchcap::CapBoundary(c);
  punchcap::CutFlag(ctx, sect, cone, hull, boundary);
  if (w.bFourDir) MarkSectionEdgesOnCutSides(w);
  m_fCp = 1.0f;
  m_nPosCase = GetPilePosCase(ctx);
  if (m_nPosCase == 2) {
    // Every pile inside the section at d/2: the section is the outline itself, raised by Cp.
    double per = 0.0;
    for (int i = 1; i <= hull.n(); ++i) per += Side(hull, i).len();
    double perSect = 0.0;
    for (int i = 1; i <= sect.n(); ++i) perSect += Side(sect, i).len();
    // Cp carries the gain in length from the outline to the section at d/2, at least 1: lengths of
    // 3600 and 2400 give 1.5. It must be taken before sect is overwritten by the hull, and
    // ApplyLoad multiplies the resistance by it.
    m_fCp = static_cast<float>(per > 1e-9 ? std::max(1.0, perSect / per) : 1.0);
    sect = hull, cone = hull;
    ToBuf(sect, w.nSectCount, w.pSectX, w.pSectY);
    ToBuf(cone, w.nConeCount, w.pConeX, w.pConeY);
  }
  punchcap::Properties(ctx, sect, hull, boundary, false, d);
  double L = w.dUm;
  D = w.dUm * d;
  // When the sides differ, those cut by an edge or lying on one drop out, and each remaining side
  // brings its own depth. Sides of 1500 × 800 and 1000 × 500 give L = 2500 and D = 1.7e6, so the
  // mean depth D / L passed on is 680.
  if (w.bFourDir) {
    L = D = 0.0;
    for (int j = 1; j <= 4; ++j)
      if (w.nDirPierState[j] != 1 && w.nDirEdge[j] == 0) L += w.dDirUm[j], D += w.dDirUm[j] * w.dDirH0[j];
  }
  // Long over short side of the loaded area, hence never below 1; an area without size counts as
  // square.
  const double lo = std::min(w.dBc, w.dHc), hi = std::max(w.dBc, w.dHc);
  const double beta = lo > 1e-9 ? hi / lo : 1.0;
  phiVc = L > 1e-9 ? CalcuVc_ACI318(GetConcreteStrength(ctx.model), beta, 40, D / L, L, 0.75) : 0.0;
}

// Judges shear alone: the moments are fetched with the load but stored as zero in the records. In
// pile case 2 the workspace holds the loaded outline, so the pile shares are measured there and
// not at d/2.
void CPunchMemberUSDais::ApplyLoad(const PunchInput& ctx, double d, double phiVc, double D) {
  using namespace punchgeo;
  PunchWorkspace& w = ctx.ws;
  AddCheckPoints(ctx);
  if (!m_bFsb) {
    double N = 0, Mx = 0, My = 0;
    GetBodyLoad(ctx.model, m_nComb, w.ptHullCentroid, &N, &Mx, &My);
    // ACI 318M-14 13.4.2.5: the piles by their share across the section.
    double V = N - SumPileReactionInsideAci(ctx.model, w.pSectX, w.pSectY, w.nSectCount);
    if (!(V > 0)) V = 0.0;
    for (int r = 0; r < w.nSectRecCount; ++r) {
      PunchSectRec& rec = w.pSectRec[r];
      // The stress must use the same area as the resistance: the summed D when sides differ, dUm ×
      // d otherwise. V = 2000 kN on 2.5e6 mm² gives 0.8 N/mm²; with phiVc = 1.0 and Cp = 1.2 the
      // ratio is 1.5.
      const double v = w.bFourDir ? (D > 0 ? V * 1000 / D : 0.0) : (d * w.dUm > 1e-9 ? V * 1000 / (d * w.dUm) : 0.0);
      double ratio = std::fabs(v) > 1e-6 ? std::min(phiVc * m_fCp / std::fabs(v), 50.0) : 50.0;
      if (V < 0.001 || ratio < 1e-6) ratio = 50.0;
      if (ratio < rec.dRatio + 1e-6) rec.nComb = m_nComb, rec.dFl = V, rec.dMunbX = rec.dMunbY = 0.0, rec.dRatio = ratio;
    }
  }
  if (!IsPunchConeFormed(w)) {
    w.nSectRecCount = 1;
    w.pSectRec[0] = PunchSectRec();
  }
}

void CPunchMemberUSDais::CheckPunch(const PunchInput& ctx) {
  double d = 0, phiVc = 0, D = 0;
  PrepareSection(ctx, d, phiVc, D);
  ApplyLoad(ctx, d, phiVc, D);
}

// Unlike the EC2 body it keeps its section in every case, so there is no path through the shared
// workspace. The pile case and Cp also date from the first combination, so pile positions must not
// change between calls.
const PunchWorkspace& CPunchMemberUSDais::RunForComb(const PunchInput& ctx) {
  if (m_nKeptState == 0) {
    const PunchInput own{ctx.model, ctx.combs, ctx.fsb, KeptWork(), ctx.check};
    ResetPunchWorkspace(own.ws);
    m_bKeptOutline = BuildOutline(own, m_nMode != 0, false);
    m_nKeptState = 1;
    if (m_bKeptOutline) PrepareSection(own, m_dKeptDepth, m_dKeptResist, m_dKeptArea);
  }
  const PunchInput own{ctx.model, ctx.combs, ctx.fsb, KeptWork(), ctx.check};
  if (m_bKeptOutline) ApplyLoad(own, m_dKeptDepth, m_dKeptResist, m_dKeptArea);
  return own.ws;
}

// ---- the cap's checks ----

namespace {

// One body per step, counted down from the step count; a sloped second step has no body of its own.
template <class Body>
DaisPunchBodies DaisMakeStepBodies(const CDais& d, int modeBase) {
  DaisPunchBodies out;
  const CDaisDef* def = d.m_pDef;
  if (def != nullptr) {
    // At most two steps are handled, and a step count below 1 is treated as a single step.
    const int steps = std::clamp(def->nstep, 1, 2);
    for (int i = steps; i >= 1 && static_cast<int>(out.size()) < kDaisPunchMembers; --i) {
      if (i == 1 && steps == 2 && def->Step2IsConical() != 0) continue;
      auto b = std::make_unique<Body>();
      b->m_aWall.Append(d.m_aWall);
      b->m_aColumn.Append(d.m_aColumn);
      // The top step is loaded by the column, a lower one by the step above. With base 2 a
      // two-step cap gets modes 2 and 3, the face shear counterparts of 0 and 1.
      b->m_nMode = (i == steps ? 0 : 1) + modeBase;
      b->m_nDais = d.m_nIndex;
      b->m_nStep = i;
      b->m_nBearId = 10000 + d.m_nIndex;  // the cap's concrete and steel
      // Piles and combination are set by the checks just before each run.
      b->m_pPileRec = nullptr;
      b->m_nPileRec = 0;
      b->m_nComb = -1;
      out.push_back(std::move(b));
    }
  }
  return out;
}

// Runs one EC2 body for a combination; the governing record's index or -1 in the workspace w that holds
// the records.
int DaisRunBody_EC2(const PunchInput& ctx, CPunchMemberEUDais& b, int comb, std::span<const DaisPileRec> piles,
                    const PunchWorkspace*& w) {
  // The body merely borrows the pile records, so the span's data must stay alive while the body
  // runs; the next combination replaces the pointer.
  b.m_pPileRec = piles.data();
  b.m_nPileRec = static_cast<int>(piles.size());
  b.m_nComb = comb;
  w = &b.RunForComb(ctx);
  return FindMinPunchRatio(*w);
}

// The record holds forces and ratio but not beta, so it is worked out again for the result list;
// with no shear it is reported as 1.
double DaisPunchBeta_EC2(const PunchWorkspace& w, const PunchSectRec& rec) {
  double beta = 1.0;
  if (std::fabs(rec.dFl) > 1e-6) CalcuPunchBeta_EC2(0, rec, w, &beta, std::fabs(rec.dFl));
  return beta;
}

// The EC2 bodies of one kind pair (punching or loaded-face shear) for a combination: the records of the
// set's list, numbered over the bodies that found one, and the combination's column punching ratio.
template <class Rec>
void DaisCheckBodies_EC2(const PunchInput& ctx, CDais& cap, int comb, std::span<const DaisPileRec> piles,
                         const DaisPunchBodies& bodies, CArray<Rec, const Rec&>& list, bool face) {
  CDaisResult* res = cap.GetCombResult(comb);
  if (res == nullptr || res->m_nKind != 1) return;
  double kept = 50.0;
  bool found = false;
  int slot = 0;
  for (const auto& body : bodies) {
    auto* b = static_cast<CPunchMemberEUDais*>(body.get());
    // The cast below the loop head relies on the bodies coming from the EU factories. The mode
    // test keeps punching and face shear bodies apart, so neither writes into the other's list.
    if (b == nullptr || b->m_nDais != cap.m_nIndex || (b->m_nMode >= 2) != face) continue;
    const PunchWorkspace* ws = nullptr;
    const int k = DaisRunBody_EC2(ctx, *b, comb, piles, ws);
    // A body without a record takes no slot, so a slot number counts bodies with results and is
    // not the step number; the step is stored separately.
    if (k < 0) continue;
    const PunchWorkspace& w = *ws;
    const PunchSectRec& rec = w.pSectRec[k];
    const double ratio = std::min(rec.dRatio, 50.0);
    if (ratio < kept + 1e-6) kept = ratio;
    found = true;
    // A body beyond the list's length still lowers the combination's ratio above; it just has no
    // place for its details.
    if (slot >= list.GetSize()) continue;
    Rec& r = list[slot++];
    // The list outlives the combination, so a slot is rewritten only by a ratio as low as the one
    // it holds, leaving the worst combination there.
    if (!(ratio < r.RS + 1e-6)) continue;
    r.step = b->m_nStep;
    r.comb = rec.nComb < 0 ? comb : rec.nComb;
    r.MEdx = rec.dMunbX;
    r.MEdy = rec.dMunbY;
    r.d = w.dH0;
    r.beta = DaisPunchBeta_EC2(w, rec);
    r.RS = static_cast<float>(ratio);
    // Chosen at compile time by whether the record type has a Pcr member, which lets one template
    // fill both kinds of list.
    if constexpr (requires { r.Pcr; }) {
      r.VEd2 = rec.dFl;
      r.Pcr = w.dUm;
      r.a = b->m_dPerimeterDist;  // where the perimeter stands; 2d/a takes a ≥ d/2 (EN 1992-1-1 6.2.2(6))
    } else {
      r.VEd = rec.dFl;
      r.u0 = w.dUm;
      r.w = w.dIsx;
    }
  }
  // Punching and face shear both feed this value, so it can only go down; a combination in which
  // no body found a record keeps its old value.
  if (found) res->RS_ColPunch = static_cast<float>(std::min({static_cast<double>(res->RS_ColPunch), kept, 50.0}));
}

}  // namespace

DaisPunchBodies CDais::MakePunchMembers_EU() const { return DaisMakeStepBodies<CPunchMemberEUDais>(*this, 0); }

DaisPunchBodies CDais::MakeFaceShearMembers_EU() const { return DaisMakeStepBodies<CPunchMemberEUDais>(*this, 2); }

DaisPunchBodies CDais::MakePunchMembers_US() const { return DaisMakeStepBodies<CPunchMemberUSDais>(*this, 0); }

void CDais::CheckColumnPunch_EU(const PunchInput& ctx, int comb, std::span<const DaisPileRec> piles,
                                const DaisPunchBodies& bodies) {
  // If the cap holds no EU check sections, the cast gives null and the check does nothing.
  if (auto* eu = dynamic_cast<CDaisSectEU*>(m_pSectEU))
    DaisCheckBodies_EC2(ctx, *this, comb, piles, bodies, eu->m_SecColPunch, false);
}

void CDais::CheckColumnFaceShear_EU(const PunchInput& ctx, int comb, std::span<const DaisPileRec> piles,
                                    const DaisPunchBodies& bodies) {
  if (auto* eu = dynamic_cast<CDaisSectEU*>(m_pSectEU))
    DaisCheckBodies_EC2(ctx, *this, comb, piles, bodies, eu->m_SecColShear, true);
}

// Follows the same slot and worst-ratio rules as the EC2 check, with the ACI data per side. The
// bodies must come from MakePunchMembers_US, because the cast is unchecked.
void CDais::CheckColumnPunch_US(const PunchInput& ctx, int comb, std::span<const DaisPileRec> piles,
                                const DaisPunchBodies& bodies) {
  auto* us = dynamic_cast<CDaisSectUS*>(m_pSectUS);
  CDaisResult* res = GetCombResult(comb);
  if (us == nullptr || res == nullptr || res->m_nKind != 1) return;
  double kept = 50.0;
  bool found = false;
  int slot = 0;
  for (const auto& body : bodies) {
    auto* b = static_cast<CPunchMemberUSDais*>(body.get());
    if (b == nullptr || b->m_nDais != m_nIndex || b->m_nMode >= 2) continue;
    b->m_pPileRec = piles.data();
    b->m_nPileRec = static_cast<int>(piles.size());
    b->m_nComb = comb;
    const PunchWorkspace& w = b->RunForComb(ctx);
    const int k = FindMinPunchRatio(w);
    if (k < 0) continue;
    const PunchSectRec& rec = w.pSectRec[k];
    const double ratio = std::min(rec.dRatio, 50.0);
    if (ratio < kept + 1e-6) kept = ratio;
    found = true;
    if (slot >= us->m_SecColPunch.GetSize()) continue;
    CDaisSectUS::SecColPunch& r = us->m_SecColPunch[slot++];
    if (!(ratio < r.RS + 1e-6)) continue;
    // The pile position case is stored as the formula number, so the result list can tell whether
    // the section at d/2 or the loaded outline with Cp governed.
    r.formula = b->m_nPosCase;
    r.step = b->m_nStep;
    r.comb = rec.nComb < 0 ? comb : rec.nComb;
    r.VEd2 = rec.dFl;
    r.perSide = w.bFourDir;
    // Element 0 holds the values for the whole section, 1 to 4 those of the sides; perSide tells
    // which of them the ratio was based on.
    r.len[0] = w.dUm;
    r.dep[0] = w.dH0;
    for (int j = 1; j <= 4; ++j) {
      r.sideFlag[j] = w.nDirPierState[j];
      r.len[j] = w.dDirUm[j];
      r.dep[j] = w.dDirH0[j];
    }
    r.Cp = b->m_fCp;
    r.RS = static_cast<float>(ratio);
  }
  if (found) res->RS_ColPunch = static_cast<float>(std::min({static_cast<double>(res->RS_ColPunch), kept, 50.0}));
}
