// Rows of the pile-cap calculation books under EC2 and ACI 318M-14.
#include "reports/dais/DaisIntlRows.h"
#include "members/pile/CSoilData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "codes/BearingCapacity.h"
#include "codes/Ec2AciFormulas.h"
#include "codes/MaterialStrength.h"
#include "model/RunContext.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/dais/DaisDesign.h"
#include "members/dais/DaisSettle.h"
#include "reports/dais/DaisReportRows.h"
#include "model/CDijiCap.h"
#include "members/pile/CSoilModel.h"
#include "model/CPunchMember.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/PlanQueries.h"
#include "model/ScratchPools.h"
#include "reports/ReportClass.h"
#include "reports/ReportProgress.h"
#include "common/ReportText.h"

namespace {

// Degrees in one radian: the design sets keep angles in radians, the rows give degrees.
constexpr double kDeg = 57.29577951308232;

// Position from 0, as the bearing codes count caps; printed numbers add 1.
int IntlNo(const CBaseModel& model, const CDais& cap) { return ReportListIndex(model.m_aDais, &cap, cap.m_nIndex); }
// fck or fc' of the caps (N/mm2) with its decimals.
double IntlGrade(const CCalPara& para) { return para.ConcreteStrength(CCalPara::kDAIS); }

// The member ids of a body or compression member stay inside the model.
bool IntlInside(const CIntArray& list, INT_PTR size) {
  // One id out of range rejects the whole list, since the calculation would index the model with
  // it; an empty list passes.
  for (int i : list)
    if (i < 0 || i >= size) return false;
  return true;
}

// Bearing code 10000 + n names cap n; the member lists stay inside the model.
template <class Member>
bool IntlOnCap(const CBaseModel& m, const Member& p, int capNo) {
  // Code 10007 gives cap 7. A code outside 10000 to 19999 gives -1, which no list position equals.
  const auto cap = [](int id) { return id >= 10000 && id <= 19999 ? id - 10000 : -1; };
  // Either bearing field may name the cap; the member is turned away when neither does.
  if (cap(p.m_nBearId) != capNo && cap(p.m_nBearSubId) != capNo) return false;
  return IntlInside(p.m_aColumn, m.m_aColumn.GetSize()) && IntlInside(p.m_aWall, m.m_aShearWall.GetSize()) &&
         IntlInside(p.m_aPile, m.m_aPile.GetSize());
}

// Steps count from 0, and the value equal to the step count stands for the column. With nstep = 2,
// steps 0, 1 and 2 read "Step-1", "Step-2" and "Column"; a cap without a definition counts as one
// step.
std::string IntlStepLabel(const CDais& cap, int step) {
  const int steps = cap.m_pDef != nullptr ? cap.m_pDef->nstep : 1;
  return step == steps ? std::string("Column") : ReportFormat("Step-%d", step + 1);
}

// Null for any other edition or when the cap has no set of that class; the bar functions then
// return no rows.
const CDaisSectBase* IntlSet(const RunContext& run, const CDais& cap) {
  const int edition = run.edition;
  if (edition == 1) return DaisEuSet(cap);
  if (edition == 2) return DaisUsSet(cap);
  return nullptr;
}

// Calls fn for each bending section of the edition's set, and not at all when the set is missing.
// The two sets are separate types, hence the two loops.
template <class Fn>
void IntlForSecM(const RunContext& run, const CDais& cap, Fn&& fn) {
  const int edition = run.edition;
  if (edition == 1) {
    if (const CDaisSectEU* s = DaisEuSet(cap))
      for (const DaisSecMd& r : s->m_SecM) fn(r);
  } else if (edition == 2) {
    if (const CDaisSectUS* s = DaisUsSet(cap))
      for (const DaisSecMd& r : s->m_SecM) fn(r);
  }
}

}  // namespace

// Null when the cap has no EC2 set or the pointer holds another class; the row builders test for
// it and return an empty list.
const CDaisSectEU* DaisEuSet(const CDais& cap) { return dynamic_cast<const CDaisSectEU*>(cap.m_pSectEU); }
const CDaisSectUS* DaisUsSet(const CDais& cap) { return dynamic_cast<const CDaisSectUS*>(cap.m_pSectUS); }

// Size factor k of EC2 with d in mm: d = 800 gives 1 + √0.25 = 1.5, and at 200 or less the limit
// 2.0 holds. A depth of zero or below takes the limit as well, which avoids the division.
double DaisEc2K(double d) { return d > 0 ? std::min(1.0 + std::sqrt(200.0 / d), 2.0) : 2.0; }

double DaisEc2RhoMinOf(double fck, double fyk) {
  // With fyk = 500, fck = 30 gives 0.078 × 9.65 / 500 ≈ 0.0015, while fck = 20 gives about 0.00115
  // and is raised to 0.0013. Without a yield strength the floor alone remains.
  return fyk > 0 ? std::max(0.078 * std::pow(fck, 2.0 / 3.0) / fyk, 0.0013) : 0.0013;
}

double DaisEc2RhoMin(const CCalPara* para, double fck, int steelGrade) {
  float fyk = 500, fykc = 0;
  GetRebarFyk(para, steelGrade, &fyk, &fykc);
  return DaisEc2RhoMinOf(fck, fyk);
}

double DaisEc2CapRho1(const RunContext& run, const CDais& cap) {
  const CCalPara& p = run.para;
  double rx = 0, ry = 0;
  // With no bar ratio found for the cap, the minimum ratio of its concrete and steel grade stands
  // in, so the punching rows still have a ratio.
  if (cap.GetMaxRebarRatio(rx, ry) == 0) return DaisEc2RhoMin(run.model.m_pCalPara, IntlGrade(run.para), p.nSteelLevel[CCalPara::kDAIS]);
  // Geometric mean of the two directions, each held to 2 % before the product: 0.03 and 0.005 give
  // √(0.02 × 0.005) = 0.01.
  return std::sqrt(std::min(rx, 0.02) * std::min(ry, 0.02));
}

// Sorts the cap by its bending sections: one section gives class 1, two are judged by their types,
// any other number gives 0. The bar tables leave out the y direction for class 1.
int DaisIntlLayoutClass(const RunContext& run, const CDais& cap) {
  std::vector<int> types;
  IntlForSecM(run, cap, [&](const DaisSecMd& r) { types.push_back(r.type); });
  if (types.size() == 1) return 1;
  if (types.size() != 2) return 0;
  // The first type that decides wins, so the order of the sections counts: types 3, 4 give class 1
  // and 4, 3 give class 2. A type not named here, such as 1, leaves the choice to the next
  // section.
  for (int t : types) {
    if (t == 0 || t == 2) return 0;
    if (t == 3) return 1;
    if (t == 4 || t == 5) return 2;
  }
  return 0;
}

std::vector<DaisIntlBendRow> DaisIntlBendRows(const RunContext& run, const CDais& cap, bool perMetre) {
  std::vector<DaisIntlBendRow> rows;
  IntlForSecM(run, cap, [&](const DaisSecMd& s) {
    DaisIntlBendRow r;
    r.type = s.type, r.face = s.face;
    r.theta = s.theta * kDeg;
    r.b0 = s.b0, r.d = s.d, r.M = s.M, r.comb = s.comb;
    // The stored areas are per metre and b0 is in mm: 1500 mm²/m over b0 = 2400 gives 3600 mm² for
    // the whole section.
    r.As = perMetre ? s.AsCalc : s.AsCalc * s.b0 * 0.001;
    r.AsMin = perMetre ? s.AsMin : s.AsMin * s.b0 * 0.001;
    // Percent of a strip one metre wide: 1500 / (800 × 1000) × 100 = 0.1875. A section without
    // depth shows 0 instead of dividing by it.
    r.Rs = s.d > 0 ? s.AsCalc / (s.d * 1000.0) * 100.0 : 0.0;
    r.RsMin = s.d > 0 ? s.AsMin / (s.d * 1000.0) * 100.0 : 0.0;
    rows.push_back(r);
  });
  return rows;
}

std::vector<DaisIntlBarRow> DaisIntlFinalBars(const RunContext& run, const CDais& cap) {
  std::vector<DaisIntlBarRow> rows;
  const CDaisSectBase* s = IntlSet(run, cap);
  if (s == nullptr) return rows;
  const bool us = run.edition == 2;
  const int cls = DaisIntlLayoutClass(run, cap);
  // The section number comes from the edition's own worst-section search and is printed from 1.
  // The two zeros fill the places of the minimum-section ratio and the minimum ratio, which
  // DaisIntlFeaBars supplies; above 4 % the bar counts as over-reinforced.
  rows.push_back({0, (us ? cap.GetWorstSecX_US() : cap.GetWorstSecX_EU()) + 1, s->GetAsx(), s->bx * 0.001, s->Areax,
                  s->GetRsx() * 100.0, 0, 0, s->GetRsx() > 0.04f});
  // A cap of layout class 1 has a single bar direction, so the x row stands alone.
  if (cls != 1)
    rows.push_back({1, (us ? cap.GetWorstSecY_US() : cap.GetWorstSecY_EU()) + 1, s->GetAsy(), s->by * 0.001, s->Areay,
                    s->GetRsy() * 100.0, 0, 0, s->GetRsy() > 0.04f});
  return rows;
}

std::vector<DaisIntlBarRow> DaisIntlFeaBars(const RunContext& run, const CDais& cap) {
  std::vector<DaisIntlBarRow> rows;
  const CDaisSectBase* s = IntlSet(run, cap);
  if (s == nullptr) return rows;
  const bool us = run.edition == 2;
  const int cls = DaisIntlLayoutClass(run, cap);
  // Under ACI the finite-element bars are listed for layout class 0 alone; EC2 goes on with every
  // class.
  if (us && cls != 0) return rows;
  const double rhoMin = us ? 0.0 : CalcuRhoMin_EC2(run.para) * 100.0;
  // Directions 0 and 1 are the bottom bars in x and y, 2 and 3 the top bars. The second field is
  // just the direction plus one here, not a worst-section number as in DaisIntlFinalBars.
  const auto row = [&](int dir, float as, float rs, double b, double area, double rs1, bool over) {
    rows.push_back({dir, dir + 1, as, b * 0.001, area, rs * 100.0, rs1 * 100.0, rhoMin, over});
  };
  // The over-reinforcement verdict comes from the cap's own ACI check under edition 2 and from the
  // fixed 4 % limit under EC2.
  row(0, s->GetAsx(), s->GetRsx(), s->bx, s->Areax, s->GetRsxAtMinAreaSec(run.model.m_pCalPara),
      us ? cap.IsOverReinforcedX_US(run.model.m_pCalPara) != 0 : s->GetRsx() > 0.04f);
  if (cls != 1)
    row(1, s->GetAsy(), s->GetRsy(), s->by, s->Areay, s->GetRsyAtMinAreaSec(run.model.m_pCalPara),
        us ? cap.IsOverReinforcedY_US(run.model.m_pCalPara) != 0 : s->GetRsy() > 0.04f);
  // Top rows depend on a positive top area and not on the layout class, so a class 1 cap can still
  // show a top y row.
  if (s->GetAsx_top() > 0)
    row(2, s->GetAsx_top(), s->GetRsx_top(), s->bx, s->Areax, s->GetRsxAtMinAreaSec_top(run.model.m_pCalPara),
        us ? cap.IsOverReinforcedTopX_US(run.model.m_pCalPara) != 0 : s->GetRsx_top() > 0.04f);
  if (s->GetAsy_top() > 0)
    row(3, s->GetAsy_top(), s->GetRsy_top(), s->by, s->Areay, s->GetRsyAtMinAreaSec_top(run.model.m_pCalPara),
        us ? cap.IsOverReinforcedTopY_US(run.model.m_pCalPara) != 0 : s->GetRsy_top() > 0.04f);
  return rows;
}

// ---- EC2 punching and shear ----

std::vector<DaisEuPunchRow> DaisEuColumnRows(const RunContext& run, const CDais& cap, bool direct) {
  std::vector<DaisEuPunchRow> rows;
  const CDaisSectEU* s = DaisEuSet(cap);
  if (s == nullptr) return rows;
  // Ratio and strength belong to the whole cap, so they are worked out once and shared by its
  // rows.
  const double rho = DaisEc2CapRho1(run, cap), fck = IntlGrade(run.para);
  const auto add = [&](int step, int comb, double V, double mx, double my, double P, double d, double a, double beta,
                       double rs) {
    // Combination -1 marks a record no combination governs; it gets no row.
    if (comb == -1) return;
    DaisEuPunchRow r;
    r.label = IntlStepLabel(cap, step);
    r.comb = comb, r.V = V, r.Mx = mx, r.My = my, r.P = P, r.d = d, r.a = a, r.beta = beta, r.rs = rs;
    r.k = DaisEc2K(d), r.rho = rho, r.fck = fck;
    rows.push_back(r);
  };
  // The direct form takes the perimeter u0 with VEd and has no distance a, hence the 0; the other
  // form takes the control perimeter Pcr with VEd2 and its own a.
  if (direct)
    for (const CDaisSectEU::SecColShear& c : s->m_SecColShear) add(c.step, c.comb, c.VEd, c.MEdx, c.MEdy, c.u0, c.d, 0, c.beta, c.RS);
  else
    for (const CDaisSectEU::SecColPunch& c : s->m_SecColPunch)
      add(c.step, c.comb, c.VEd2, c.MEdx, c.MEdy, c.Pcr, c.d, c.a, c.beta, c.RS);
  return rows;
}

namespace {

// The model's punching bodies on the cap (piles or the others), each run now; fn gets the body, the
// workspace and its governing record, and the label of the body.
template <class Fn>
void ForCapBodies(const RunContext& run, const CDais& cap, bool piles, double control, Fn fn) {
  CBaseModel& m = run.model;
  // Leaves before the workspace is made when the model has no punching bodies.
  if (m.m_aPunchMember.GetSize() == 0) return;
  PunchWorkspaceOwner own;
  const CPunchWorkspace& w = own.ws;
  const int no = IntlNo(run.model, cap);
  for (CPunchMember* p : m.m_aPunchMember) {
    // Counts the body before the filter, so the bar also moves for bodies of other caps. Step is
    // static and drives whatever bar the caller has open.
    CReportProgress::Step();
    // Kind 5 is a pile body; comparing the two flags keeps the piles when piles is set and the
    // others when it is not.
    if (p == nullptr || (p->m_nKind == 5) != piles || !IntlOnCap(m, *p, no)) continue;
    // One workspace serves all bodies, so it is cleared before each run; otherwise records of the
    // previous body could be picked as governing.
    ResetPunchWorkspace(own.ws);
    p->CalcuPunch(PunchInput{run.model, run.combs, run.fsb, own.ws}, control);
    // A body that yields no usable record is passed over, since the index is used on pSectRec
    // below.
    const int k = FindMinPunchRatio(w);
    if (k < 0 || k >= w.nSectRecCount) continue;
    // The first member names the body, counted from 1: pile 4 reads "ZH-5". Other kinds and empty
    // lists keep an empty label but still reach fn.
    std::string label;
    if (piles && p->m_aPile.GetSize() > 0)
      label = ReportFormat("ZH-%d", p->m_aPile[0] + 1);
    else if (p->m_nKind == 0 && p->m_aColumn.GetSize() > 0)
      label = ReportFormat("Z-%d", p->m_aColumn[0] + 1);
    else if (p->m_nKind == 2 && p->m_aWall.GetSize() > 0)
      label = ReportFormat("W-%d", p->m_aWall[0] + 1);
    fn(*p, w, w.pSectRec[k], label);
  }
}

}  // namespace

std::vector<DaisEuPunchRow> DaisEuRecalcRows(const RunContext& run, const CDais& cap, bool piles, double control) {
  std::vector<DaisEuPunchRow> rows;
  ForCapBodies(run, cap, piles, control, [&](CPunchMember& p, const CPunchWorkspace& w, const PunchSectRec& rec,
                                        const std::string& label) {
    DaisEuPunchRow r;
    r.label = label;
    r.comb = rec.nComb, r.V = rec.dFl, r.Mx = rec.dMunbX, r.My = rec.dMunbY, r.rs = rec.dRatio;
    // a: where the perimeter stands (a column's: its nearest side; the raise takes a ≥ d/2), 2d when
    // nothing drew it in; a pile's the distance whose 2d/a raised it.
    const double a = w.dDirA[0];
    // The distance counts as drawn in when it lies strictly between 0 and 2d: with d = 500, a =
    // 600 does and a = 1000 does not.
    const bool raised = a > 1e-6 && a < 2.0 * w.dH0;
    // Entries 1 to 4 hold the four sides; entry 0 is the distance read above, and the end pointer
    // + 5 is exclusive.
    const double nearest = *std::min_element(w.dDirA + 1, w.dDirA + 5);
    r.P = w.dUm, r.d = w.dH0, r.k = DaisEc2K(w.dH0);
    // With d = 500, a body not drawn in shows 1000, a pile with a = 600 shows 600, and a column
    // whose nearest side stands at 350 shows 350. The clamp keeps a column's value between 0 and
    // 2d.
    r.a = !raised ? 2.0 * w.dH0 : piles ? a : std::clamp(nearest, 0.0, 2.0 * w.dH0);
    r.beta = 1.0;
    // A body with practically no punching force keeps β = 1. Otherwise the force goes in by
    // magnitude, so its sign does not reach β through this argument.
    if (std::fabs(rec.dFl) >= 1e-6) CalcuPunchBeta_EC2(0, rec, w, &r.beta, std::fabs(rec.dFl));
    r.fck = p.GetConcreteStrength(run.model);
    // Takes the minimum ratio for the body's own concrete and steel, unlike the stored column
    // rows, which use the ratio of the cap's bars.
    r.rho = DaisEc2RhoMin(run.model.m_pCalPara, p.GetConcreteStrength(run.model), p.GetSteelGrade(run.model));
    r.required = !DaisBodyNotRequired(r.V, r.rs);
    rows.push_back(r);
  });
  return rows;
}

std::vector<DaisUsPunchRow> DaisUsRecalcRows(const RunContext& run, const CDais& cap, bool piles) {
  std::vector<DaisUsPunchRow> rows;
  ForCapBodies(run, cap, piles, -1.0, [&](CPunchMember& p, const CPunchWorkspace& w, const PunchSectRec& rec,
                                     const std::string& label) {
    DaisUsPunchRow r;
    r.label = label;
    r.comb = rec.nComb, r.V = rec.dFl, r.rs = rec.dRatio;
    // The punching area is perimeter times depth, turned from mm² to m²: 4000 × 800 × 1e-6 = 3.2.
    r.P = w.dUm, r.d = w.dH0, r.Ap = w.dUm * w.dH0 * 1e-6, r.fc = p.GetConcreteStrength(run.model);
    r.required = !DaisBodyNotRequired(r.V, r.rs);
    rows.push_back(r);
  });
  return rows;
}

std::vector<DaisEuPunchRow> DaisEuCornerRows(const RunContext& run, const CDais& cap, int list) {
  std::vector<DaisEuPunchRow> rows;
  const CDaisSectEU* s = DaisEuSet(cap);
  if (s == nullptr) return rows;
  const double rho = DaisEc2CapRho1(run, cap), fck = IntlGrade(run.para);
  // List 0 gives the corner piles, 1 the bottom triangle corners and any other value the top ones.
  if (list == 0) {
    for (const CDaisSectEU::SecCornerPile& c : s->m_SecCornerPile) {
      DaisEuPunchRow r;
      r.label = ReportFormat("ZH-%d", c.pile + 1);
      r.comb = c.comb, r.formula = c.formula, r.V = c.VEd2, r.P = c.Pcr, r.c1 = c.c1, r.c2 = c.c2, r.a1x = c.a1x,
      r.a1y = c.a1y, r.DP = c.DP, r.d = c.d, r.rs = c.RS;
      r.k = DaisEc2K(c.d), r.rho = rho, r.fck = fck;
      rows.push_back(r);
    }
    return rows;
  }
  for (const CDaisSectEU::SecTri& c : list == 1 ? s->m_SecTriBottom : s->m_SecTriTop) {
    DaisEuPunchRow r;
    r.label = ReportFormat("ZH-%d", c.pile + 1);
    // The triangle corner's a and c go into a1x and c1, so one row type serves both shapes; k and
    // ρ are not filled for these rows.
    r.comb = c.comb, r.formula = c.formula, r.V = c.VEd3, r.P = c.Pcr, r.a1x = c.a, r.c1 = c.c, r.theta = c.theta * kDeg,
    r.DP = c.DP, r.d = c.d, r.rs = c.RS, r.fck = fck;
    rows.push_back(r);
  }
  return rows;
}

std::vector<DaisEuPunchRow> DaisEuPileShearRows(const RunContext& run, const CDais& cap) {
  std::vector<DaisEuPunchRow> rows;
  const CDaisSectEU* s = DaisEuSet(cap);
  if (s == nullptr) return rows;
  for (const CDaisSectEU::SecPileShear& c : s->m_SecPileShear) {
    // A pile without a governing combination has nothing to show and is left out.
    if (c.comb == -1) continue;
    DaisEuPunchRow r;
    r.label = ReportFormat("ZH-%d", c.pile + 1);
    r.comb = c.comb, r.V = c.VEd, r.P = c.u0, r.d = c.d, r.rs = c.RS, r.fck = IntlGrade(run.para);
    rows.push_back(r);
  }
  return rows;
}

// Both conditions are needed: a finite-element cap that also supports a single body.
bool DaisIntlShearSkipped(const RunContext& run, const CDais& cap) { return cap.IsFea(run.model) != 0 && cap.IsSingleBodySupport(run.model) != 0; }

std::vector<DaisEuShearRow> DaisEuShearRows(const RunContext& run, const CDais& cap) {
  std::vector<DaisEuShearRow> rows;
  const CDaisSectEU* s = DaisEuSet(cap);
  if (s == nullptr) return rows;
  double rx = 0, ry = 0;
  const bool found = cap.GetMaxRebarRatio(rx, ry) != 0;
  const double rhoMin = DaisEc2RhoMin(run.model.m_pCalPara, IntlGrade(run.para), run.para.nSteelLevel[CCalPara::kDAIS]);
  for (INT_PTR i = 0; i < s->m_SecQ.GetSize(); ++i) {
    const CDaisSectEU::SecQ& q = s->m_SecQ[i];
    // Sections without width are dropped, but the number still comes from the list position: with
    // the second of three dropped, the rows read 1 and 3.
    if (q.B < 1e-6) continue;
    DaisEuShearRow r;
    r.no = static_cast<int>(i) + 1;
    r.type = q.type, r.comb = q.comb, r.theta = q.theta * kDeg, r.V = q.VEd1, r.B = q.B, r.d = q.d, r.av = q.av;
    r.beta = q.beta, r.k = DaisEc2K(q.d), r.fck = IntlGrade(run.para), r.rs = q.RS;
    // The bars across the section: x for a normal along x, y along y, the smaller one otherwise.
    r.rho = rhoMin;
    if (found) {
      // Brings any angle into one turn, so -90 becomes 270. Rounding can leave a value just under
      // 360, which is why 360 is tested beside 0.
      const double deg = std::fmod(std::fmod(r.theta, 360.0) + 360.0, 360.0);
      const auto near = [deg](double a) { return std::fabs(deg - a) < 0.01; };
      // Each ratio is held to 2 %. With rx = 0.006 and ry = 0.004, a normal at 0° takes 0.006, at
      // 90° takes 0.004, and at 45° the smaller 0.004.
      r.rho = near(0) || near(180) || near(360) ? std::min(rx, 0.02)
              : near(90) || near(270)          ? std::min(ry, 0.02)
                                               : std::min(std::min(rx, 0.02), std::min(ry, 0.02));
    }
    rows.push_back(r);
  }
  return rows;
}

// ---- local compression, bearing, piles ----

std::vector<DaisIntlCompressRow> DaisIntlCompressRows(const RunContext& run, const CDais& cap, bool* stored) {
  std::vector<DaisIntlCompressRow> rows;
  const CCalPara& p = run.para;
  const bool us = run.edition == 2;
  // The pointer is null under ACI, which sends control to the other branch; an EC2 run without a
  // set passes both and reaches the bodies below.
  if (const CDaisSectEU* s = us ? nullptr : DaisEuSet(cap)) {
    // The strength shown is the design value: a coefficient of 0.85 with fck = 30 gives 0.85 × 30
    // / 1.5 = 17 N/mm². EC2 has no third area, so its place is 0.
    for (const CDaisSectEU::SecN& n : s->m_SecN)
      rows.push_back({ReportText(CDaisSectBase::GetSecN_MemberID(n.member)), n.comb, n.Nl, n.Ac0, n.Ac1, 0,
                      p.EuroConcreteCoef * IntlGrade(run.para) / 1.5, n.RS});
  } else if (const CDaisSectUS* s = us ? DaisUsSet(cap) : nullptr) {
    // ACI rows carry fc' undivided and the third area A2 as well.
    for (const CDaisSectUS::SecN& n : s->m_SecN)
      rows.push_back({ReportText(CDaisSectBase::GetSecN_MemberID(n.member)), n.comb, n.Nl, n.Ag, n.A1, n.A2,
                      IntlGrade(run.para), n.RS});
  }
  // ACI reports its records as stored even when there are none; EC2 does so just when records
  // exist, which tells the caller whether the rows were calculated now.
  if (stored != nullptr) *stored = !rows.empty() || us;
  if (!rows.empty() || us) return rows;
  CBaseModel& m = run.model;
  if (m.m_aCompressMember.GetSize() == 0) return rows;
  const int no = IntlNo(run.model, cap);
  // The scratch pools are set up once ahead of the loop and then reset with the workspace for each
  // body, so geometry of one body does not stay for the next.
  InitOffsetPool(), InitEdgeOffsetPool(), InitSectionCutPool(), InitVertexPool();
  CompressWorkspaceOwner own;
  const CompressInput input{run.model, run.combs, own.ws};
  for (CCompressMember* c : m.m_aCompressMember) {
    CReportProgress::Step();
    // Kinds 0, 1 and 2 are column, wall and pile; others have no calculation here.
    if (c == nullptr || c->m_nKind < 0 || c->m_nKind > 2 || !IntlOnCap(m, *c, no)) continue;
    ResetCompressWorkspace(own.ws);
    ResetOffsetPool(), ResetEdgeOffsetPool(), ResetSectionCutPool(), ResetVertexPool();
    // Wall and pile are settled by kind first; what remains is a column, and its bearing code
    // decides between the beam and the plain column calculation.
    if (c->m_nKind == kCompressWall)
      c->CalcuCompress_Wall(input);
    else if (c->m_nKind == kCompressPile)
      c->CalcuCompress_Pile(input);
    else if (c->m_nBearId == kCompressOnDiliang)
      c->CalcuCompress_ColumnOnBeam(input);
    else
      c->CalcuCompress_Column(input);
    const CCompressWorkspace& w = own.ws;
    const CIntArray& ids = c->m_nKind == 0 ? c->m_aColumn : c->m_nKind == 1 ? c->m_aWall : c->m_aPile;
    // Printed from 1, so a 0 in the label means that the body lists no member.
    const int id = ids.GetSize() > 0 ? ids[0] + 1 : 0;
    rows.push_back({ReportFormat(c->m_nKind == 0 ? "Z-%d" : c->m_nKind == 1 ? "W-%d" : "ZH-%d", id), w.nGovComb, w.dGovFl,
                    w.dAl, w.dAb, 0, w.dFc, w.dRatio});
  }
  return rows;
}

namespace {

// The standard rows of a composite cap's soil, each against the limit limitOf(comb) gives (pk,max <= limit).
template <class LimitOf>
std::vector<DaisIntlSoilRow> DaisIntlStandSoilRows(const RunContext& run, const CDais& cap, LimitOf limitOf) {
  std::vector<DaisIntlSoilRow> rows;
  // The soil's share of the load comes from the parameters and is the same for every combination,
  // so it is read once.
  const double share = run.para.GetSoilLoadShare(run.model);
  for (int n : run.combs.StandCombs) {
    // A combination without a result on this cap gives no row.
    if (cap.GetCombResult(n) == nullptr) continue;
    DaisIntlSoilRow r;
    // An index at or past the end of the list leaves c null; the label is then built from the
    // number, 4 giving "(  5)", and limitOf must accept null.
    const CLoadComb* c = n < run.model.m_aLoadComb.GetSize() ? run.model.m_aLoadComb[n] : nullptr;
    if (c != nullptr) {
      CStringA label;
      c->GetNumLabel(label);
      r.label = label.GetString();
    } else {
      r.label = ReportFormat("(%3d)", n + 1);
    }
    cap.GetCompositeSoilPressure(run.model, share, n, &r.avg, &r.max, &r.min);
    r.fak = limitOf(c);
    // The limit may differ by combination and is held against the largest pressure; the average is
    // reported but not judged here.
    r.ok = r.fak >= r.max;
    rows.push_back(r);
  }
  return rows;
}

}  // namespace

std::vector<DaisIntlSoilRow> DaisEuSoilRows(const RunContext& run, const CDais& cap) {
  // A cap without bearing data gets the limit 0, so a row with positive pressure does not pass.
  const double fak = cap.m_pDijiCap != nullptr ? cap.m_pDijiCap->fa : 0.0;
  std::vector<DaisIntlSoilRow> rows = DaisIntlStandSoilRows(run, cap, [fak](const CLoadComb*) { return fak; });
  // Once the run has standard seismic combinations, the basic seismic rows below are not added.
  if (run.combs.StandSeismicCombs.GetSize() > 0) return rows;
  // The seismic design situation stands among the basic rows: those with the weight, against faE.
  const double faE = cap.m_pDijiCap != nullptr ? cap.m_pDijiCap->faE : 0.0;
  const double share = run.para.GetSoilLoadShare(run.model);
  for (int n : run.combs.BasicSeismicCombs) {
    if (cap.GetCombResult(n) == nullptr) continue;
    DaisIntlSoilRow r;
    r.label = ReportFormat("E(%3d)", n + 1);
    cap.GetCompositeSoilPressure(run.model, share, n, &r.avg, &r.max, &r.min);
    r.fak = faE;
    r.seismic = true;
    // Both tests must hold: the average within faE and the maximum within kBearingMaxFactor times
    // faE. The standard rows test the maximum alone.
    r.ok = faE >= r.avg && kBearingMaxFactor * faE >= r.max;
    rows.push_back(r);
  }
  return rows;
}

std::vector<DaisIntlSoilRow> DaisUsSoilRows(const RunContext& run, const CDais& cap) {
  const double fak = cap.m_pDijiCap != nullptr ? cap.m_pDijiCap->fk : 0.0, xi = run.para.UsSoilCapModify;
  // The factor applies to combinations with a single lateral load: fk = 200 and a factor of 1.2
  // give 240. A null combination keeps the plain value.
  return DaisIntlStandSoilRows(run, cap, [fak, xi](const CLoadComb* c) {
    return c != nullptr && c->IsSingleLateral() != 0 ? xi * fak : fak;
  });
}

// ---- ACI punching and shear ----

std::vector<DaisUsPunchRow> DaisUsColumnRows(const RunContext& run, const CDais& cap) {
  std::vector<DaisUsPunchRow> rows;
  const CDaisSectUS* s = DaisUsSet(cap);
  if (s == nullptr) return rows;
  for (const CDaisSectUS::SecColPunch& c : s->m_SecColPunch) {
    DaisUsPunchRow r;
    r.label = IntlStepLabel(cap, c.step);
    r.comb = c.comb, r.formula = c.formula, r.V = c.VEd2, r.P = c.len[0], r.d = c.dep[0], r.Cp = c.Cp, r.rs = c.RS;
    r.fc = IntlGrade(run.para);
    // Entry 0 holds the perimeter as a whole and entries 1 to 4 its sides. With perSide set, the
    // area is summed over the sides and those flagged 1 are left out: two remaining sides of 1500
    // × 600 give 0.9 + 0.9 = 1.8 m². P and d come from entry 0 in both cases.
    if (c.perSide == 0) {
      r.Ap = c.len[0] * c.dep[0] * 1e-6;
    } else {
      for (int k = 1; k <= 4; ++k)
        if (c.sideFlag[k] != 1) r.Ap += c.len[k] * c.dep[k] * 1e-6;
    }
    rows.push_back(r);
  }
  return rows;
}

std::vector<DaisUsPunchRow> DaisUsCornerRows(const RunContext& run, const CDais& cap, int list) {
  std::vector<DaisUsPunchRow> rows;
  const CDaisSectUS* s = DaisUsSet(cap);
  if (s == nullptr) return rows;
  // The selector works as in DaisEuCornerRows: 0 corner piles, 1 bottom triangles, any other value
  // the top ones.
  if (list == 0) {
    for (const CDaisSectUS::SecCornerPile& c : s->m_SecCornerPile) {
      DaisUsPunchRow r;
      r.label = ReportFormat("ZH-%d", c.pile + 1);
      r.comb = c.comb, r.formula = c.formula, r.V = c.VEd3, r.P = c.Pcr, r.c1 = c.c1, r.c2 = c.c2, r.a1x = c.a1x,
      r.a1y = c.a1y, r.DP = c.DP, r.d = c.d, r.Cp = c.Cp, r.rs = c.RS, r.fc = IntlGrade(run.para);
      rows.push_back(r);
    }
    return rows;
  }
  for (const CDaisSectUS::SecTri& c : list == 1 ? s->m_SecTriBottom : s->m_SecTriTop) {
    DaisUsPunchRow r;
    r.label = ReportFormat("ZH-%d", c.pile + 1);
    r.comb = c.comb, r.formula = c.formula, r.V = c.VEd3, r.P = c.Pcr, r.c1 = c.c, r.a1x = c.a, r.theta = c.theta * kDeg,
    r.DP = c.DP, r.d = c.d, r.Cp = c.Cp, r.rs = c.RS, r.fc = IntlGrade(run.para);
    rows.push_back(r);
  }
  return rows;
}

std::string DaisIntlShearNotRequiredNote(int no, bool strip, bool en) {
  // The cause of the zero shear differs: in the strip form the plates carry none across the
  // section, otherwise no pile stands beyond it.
  if (strip)
    return en ? ReportFormat("No.%d: the plates carry no shear across the section, VEd1 = 0: not required", no)
              : ReportFormat("No.%d: 截面处板带剪力为0，VEd1=0，不需验算", no);
  return en ? ReportFormat("No.%d: no pile reaction beyond the section, VEd1 = 0: not required", no)
            : ReportFormat("No.%d: 截面外无桩反力，VEd1=0，不需验算", no);
}

std::vector<DaisUsShearRow> DaisUsShearRows(const RunContext& run, const CDais& cap) {
  std::vector<DaisUsShearRow> rows;
  const CDaisSectUS* s = DaisUsSet(cap);
  if (s == nullptr) return rows;
  for (INT_PTR i = 0; i < s->m_SecQ.GetSize(); ++i) {
    const CDaisSectUS::SecQ& q = s->m_SecQ[i];
    // Numbers keep the list position here too, so dropped sections leave gaps and the rest still
    // match the stored sections.
    if (q.B < 1e-6) continue;
    rows.push_back({static_cast<int>(i) + 1, q.type, q.comb, q.theta * kDeg, q.w, q.VEd1, q.M, q.B, q.d,
                    IntlGrade(run.para), q.RS});
  }
  return rows;
}

// ---- settlement ----

DaisIntlSettle DaisIntlSettleOf(const RunContext& run, CDais& cap, DaisSettleRec& rec) {
  DaisIntlSettle out;
  // Without soil data the result goes back as constructed, and no settlement is calculated.
  if (WriteNoSoilDataLine(run.soil.model, nullptr) == 0) return out;
  // Runs before the cap's net pressure is read at the end.
  cap.CalcuSettleWithModel(run, rec);
  out.state = 1;
  // State 1 means that the settlement was calculated but the run has no quasi-permanent
  // combination; state 2 means that the load, area and pressures below are filled too.
  const int q = run.quasiComb;
  if (q < 0) return out;
  out.state = 2;
  const CDaisResult* r = cap.GetCombResult(q);
  // Total load as pile count times average pile reaction: 4 piles at 1200 kN give 4800 kN. A cap
  // without a result for the combination shows 0.
  out.total = r != nullptr ? static_cast<float>(cap.m_aPile.GetSize() * r->Navg) : 0.0;
  // The outline's area as the Chinese book and the result database take it.
  out.area = cap.GetOffsetArea(run.model, run.soil) * 1e-6;
  out.pc = CalcuSoilOverburden(run.model.m_pCalPara, run.soil, cap.m_dBotElevat, &cap.m_pt);
  out.p0 = cap.m_dNetPress;
  return out;
}
