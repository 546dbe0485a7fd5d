// Net pressure, layer thickness, settlement coefficient and springs of foundation-beam groups.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "codes/SettlementCoefficients.h"
#include "fea/CFeaBeam.h"
#include "model/ModelParams.h"
#include "model/CCalPara.h"
#include "model/CDijiCap.h"
#include "members/diliang/CDiliang.h"
#include "members/diliang/DiliangRigid.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjBuilders.h"
#include "members/pile/CjModel.h"
#include "members/pile/MemberSettle.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/ModelParams.h"
#include "model/PlanQueries.h"

namespace {

// Load case of the type and its coefficient in the quasi-permanent combination.
double GroupCaseLoad(const CBaseModel& model, const CDiliangGroup& g, int type, double coff) {
  // A type with no load case gives a negative index, so its load stays 0 and the term simply drops
  // out of the caller's sum.
  const int index = model.FindLoadIndexByType(type);
  double n = 0.0, mx = 0.0, my = 0.0;
  if (index >= 0) SumDiliangGroupCaseLoads(model, g, index, n, mx, my);
  return n * coff;
}

// Indices whose pile is null in the model are skipped, so fn need not test for it. The pile is
// passed by reference and not const, which is how the spring setters below write to piles of a
// const model.
template <class Fn>
void ForGroupPiles(const CBaseModel& model, const CDiliangGroup& g, Fn fn) {
  for (int i : g.m_aPile)
    if (CPile* p = model.m_aPile.GetAt(i)) fn(*p);
}

}  // namespace

// Tries type pair 101/102 first, then 109/110, and uses the first pair whose coefficients add up
// to more than 0.1; the pairs are never mixed. With coefficients 1.0 and 0.5 and case loads 2000
// and 400 the result is 2200. A bad combination index or no matching pair gives 0.
double CDiliangGroup::GetQuasiLoad(const CBaseModel& model, int quasiComb) const {
  const CBaseModel* m = &model;
  const int q = quasiComb;
  if (q < 0 || q >= m->m_aLoadComb.GetSize() || m->m_aLoadComb[q] == nullptr) return 0.0;
  const CLoadComb& c = *m->m_aLoadComb[q];
  for (const auto& pair : {std::pair<int, int>{101, 102}, std::pair<int, int>{109, 110}}) {
    const double c1 = c.GetCoffOfType(pair.first), c2 = c.GetCoffOfType(pair.second);
    if (c1 + c2 > 0.1)
      return GroupCaseLoad(model, *this, pair.first, c1) + GroupCaseLoad(model, *this, pair.second, c2);
  }
  return 0.0;
}

// Sets m_dP0 and m_dPileLoad, which the settlement and spring methods below read, so it has to run
// before them. A zero load returns early and leaves both at their former values.
void CDiliangGroup::CalcuNetPressure(const CBaseModel& model, int quasiComb, const SoilState& geology) {
  const double n = GetQuasiLoad(model, quasiComb);
  if (n == 0.0) return;
  const CCalPara& p = CalParaOf(model);
  const double area = m_dArea * 1e-6;
  // Only the load beyond the weight of the soil above base level counts; a group lighter than that
  // soil gets 0, not a negative pressure.
  const double h = std::max(0.0, n - area * CalcuSoilOverburden(model.m_pCalPara, geology, m_dBaseElev, &m_ptCenter));
  const int piles = static_cast<int>(m_aPile.GetSize());
  double soil = 0.0, onPiles = 0.0;
  if (piles == 0) {
    soil = h;
  } else if (p.nDIJITYPE == 0) {
    onPiles = h;
  } else if (p.nFHBL_TYPE == 1) {
    // Piles by their capacity; the soil takes the rest, at least a fifth.
    double r = 0.0;
    ForGroupPiles(model, *this, [&](const CPile& pile) {
      if (const CPileDef* def = pile.GetDefPtr(model)) r += def->F1;
    });
    const double d = h - r;
    if (d > 1.0) {
      // Here r + d equals h, so the piles get their summed F1 and the soil the remainder: h = 1000
      // and r = 600 give 400 and 600.
      soil = d / (r + d) * h;
      onPiles = r / (r + d) * h;
    } else {
      soil = 0.2 * h;
      onPiles = h;
    }
  } else {
    soil = p.fFHBL * h;
    onPiles = (1.0 - p.fFHBL) * h;
  }
  if (m_dArea > 1.0) m_dP0 = soil / area;
  if (onPiles > 0.001 && piles > 0) m_dPileLoad = onPiles / piles;
}

// Size in metres of the axis-parallel box round all beams, from coordinates in millimetres. A
// straight beam along x, 6000 long and 2000 wide, gives dx = 6 and dy = 2.
void CDiliangGroup::GetBounds(const CBaseModel& model, double& dx, double& dy) const {
  double x0 = DBL_MAX, y0 = DBL_MAX, x1 = -DBL_MAX, y1 = -DBL_MAX;
  const auto add = [&](const gePoint2d& q) {
    x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  };
  for (int i : m_aDiliang) {
    const CDiliang* d = model.m_aDiliang.GetAt(i);
    if (d == nullptr) continue;
    const CDiliangDef& def = d->GetDef(model);
    const double half = std::max(def.m_nB, def.m_nBf) * 0.5;
    // Outline of the axis widened by half the base width: the axis points moved both ways across it.
    const int steps = d->m_bArc != 0 ? 16 : 1;
    for (int k = 0; k <= steps; ++k) {
      const double t = static_cast<double>(k) / steps;
      const gePoint2d a = d->m_bArc != 0 ? d->m_arc.PointAt(t) : d->m_line.PointAt(t);
      // For an arc the direction at t comes from the short chord between t - 0.001 and t + 0.001,
      // cut off at the ends; for a line it is the whole axis.
      const gePoint2d b = d->m_bArc != 0 ? d->m_arc.PointAt(std::min(1.0, t + 1e-3)) : d->m_line.PointAt(1.0);
      const gePoint2d c = d->m_bArc != 0 ? d->m_arc.PointAt(std::max(0.0, t - 1e-3)) : d->m_line.PointAt(0.0);
      double ux = b.x - c.x, uy = b.y - c.y;
      const double len = std::hypot(ux, uy);
      if (len > 1e-9) ux /= len, uy /= len;
      add(gePoint2d(a.x - uy * half, a.y + ux * half));
      add(gePoint2d(a.x + uy * half, a.y - ux * half));
    }
  }
  // With no beam found x1 stays below x0 and the size falls back to 1; smaller boxes are raised to
  // 1 as well.
  dx = x1 >= x0 ? std::max(1.0, (x1 - x0) * 0.001) : 1.0;
  dy = y1 >= y0 ? std::max(1.0, (y1 - y0) * 0.001) : 1.0;
}

// Sets the layer thickness m_dDz that CalcuSettle and CalcuBeamKBySettle copy into their records,
// so call it before either.
void CDiliangGroup::SetWidthCoef(const CBaseModel& model) {
  double dx = 1.0, dy = 1.0;
  GetBounds(model, dx, dy);
  m_dDz = LayerThickByWidth(CalParaOf(model), dx);
}

double CDiliangGroup::GetSoilLoad(const CBaseModel& model, const SoilState& soil) const {
  double sum = 0.0;
  for (int i : m_aDiliang) {
    const CDiliang* d = model.m_aDiliang.GetAt(i);
    if (d == nullptr) continue;
    const CDiliangDef& def = d->GetDef(model);
    const double width = std::max(def.m_nB, def.m_nBf) * 0.001;
    sum += d->GetAxisLength() * 0.001 * width * CalcuSoilOverburden(model.m_pCalPara, soil, d->m_dBotElevat, &d->m_pt);
  }
  return sum;
}

double CDiliangGroup::CalcuSoilShare(const CBaseModel& model, int quasiComb, const SoilState& soil) {
  // The divisor is kept at 1 or more, so a zero load cannot divide by zero. Soil 300 over load
  // 1200 gives 0.25; over load 0 it gives 300, capped to 1.
  m_dSoilShare = std::min(GetSoilLoad(model, soil) / std::max(1.0, GetQuasiLoad(model, quasiComb)), 1.0);
  return m_dSoilShare;
}

int CDiliangGroup::GetBearingPileNum(const CBaseModel& model) const {
  return GetDiliangGroupBearingPiles(model, *this);
}

void CDiliangGroup::SetAnchorPileK(const CBaseModel& model) {
  ForGroupPiles(model, *this, [&model](CPile& p) {
    if (!p.IsAnchorRod(model)) return;
    p.m_dKc = 0.0;
    p.m_dKt = 100.0 * p.GetDefPtr(model)->F2;
  });
}

// Stores in m_dPsiS the plain mean of the coefficients found at each beam's m_pt, with the group's
// loads put into the model once beforehand. CalcuBeamKBySettle multiplies by this mean, so it must
// run afterwards.
void CDiliangGroup::CalcuSettle(const CBaseModel& model, CSoilModel* soil) {
  if (m_aDiliang.GetSize() == 0) {
    m_dPsiS = 1.0;
    return;
  }
  CjScope scope;
  const SettlePointRun run{scope.Point(), scope.Model(), soil, CalParaOf(model)};
  AddCjLoadsOfBeamGroup(*scope.Model(), model, this, m_dP0, 0.0, 0.0);
  double sum = 0.0;
  int n = 0;
  for (int i : m_aDiliang) {
    const CDiliang* d = model.m_aDiliang.GetAt(i);
    if (d == nullptr) continue;
    DiliangSettleRecord rec;
    rec.dz = m_dDz;
    CalcuSettlePoint(model, run, rec, d->m_pt.x * 0.001, d->m_pt.y * 0.001, m_dBaseElev);
    sum += rec.psi;
    ++n;
  }
  m_dPsiS = n > 0 ? sum / n : 1.0;
}

// Expects x and y in metres; callers convert from millimetres. The point's position, flags,
// thickness, width and soil are filled in before it selects members and calculates, as it is
// reused between calls. Without a model it returns 0 and leaves rec alone.
int CDiliangGroup::CalcuSettlePoint(const CBaseModel& model, const SettlePointRun& run, DiliangSettleRecord& rec,
                                    double x, double y, double baseElev) const {
  if (run.model == nullptr) return 0;
  cjDispPoint& pt = run.point;
  pt.m_pos = gePoint3d(x, y, baseElev);
  pt.m_bShallow = 1;
  pt.m_bRebound = 0;
  pt.m_dDz = rec.dz;
  pt.m_dWidth = m_dB;
  if (run.soil != nullptr) run.soil->GetSoilDataAt(x, y, pt.m_pSoil);
  const CCalPara& p = run.para;
  pt.SelectNearMembers(run.model, p.nAdjacentLoad == 1 ? p.ZONE : -1.0);
  pt.CalcuSettle(p);
  FillDiliangSettleRecord(pt, rec);
  rec.psi = p.fCJXS;
  // A parameter of 1 means the coefficient is calculated; any other value is used as given. The
  // calculation takes the smallest fk among the group's beams, so 180 and 150 give 150, and 10000
  // stands if no beam has a capacity record.
  if (std::fabs(rec.psi - 1.0) < 1e-6) {
    double fak = 10000.0;
    for (int i : m_aDiliang)
      if (const CDiliang* d = model.m_aDiliang.GetAt(i); d != nullptr && d->m_pDijiCap != nullptr)
        fak = std::min(fak, d->m_pDijiCap->fk);
    rec.psi = CalcuPsiS_GB50007(rec.EsEq, m_dP0, fak);
  }
  rec.s = rec.psi * rec.sumS;
  return 1;
}

void CDiliangGroup::CalcuBeamKBySettle(const CBaseModel& model, const SoilState& soil) {
  double k = CalParaOf(model).fSOILK;
  {
    CjScope scope;
    const SettlePointRun run{scope.Point(), scope.Model(), soil.model, CalParaOf(model)};
    AddCjLoadsOfBeamGroup(*scope.Model(), model, this, m_dP0, 0.0, 0.0);
    SetBeamGroupNetPressure(model, this, m_dP0);
    DiliangSettleRecord rec;
    rec.dz = m_dDz;
    CalcuSettlePoint(model, run, rec, m_ptCenter.x * 0.001, m_ptCenter.y * 0.001, m_dBaseElev);
    const double s = rec.sumS * m_dPsiS;
    // The settlement is in millimetres, hence the 0.001: pressure 40 + 60 over 20 mm gives k =
    // 5000. A settlement near zero keeps the default fSOILK.
    if (s > 1e-6) k = (CalcuSoilOverburden(model.m_pCalPara, soil, m_dBaseElev, &m_ptCenter) + m_dP0) / (s * 0.001);
  }
  for (int i : m_aFeaBeam)
    if (CFeaBeam* b = model.m_aFeaBeam.GetAt(i); b != nullptr && b->m_bSoil != 0) b->m_dSoilK = k;
}

void CDiliangGroup::CalcuPileKBySettle(const CBaseModel& model, CSoilModel* soil) {
  if (m_aPile.GetSize() == 0) return;
  const double fallback = CalParaOf(model).fPILEK;
  CjScope run(nullptr, nullptr, false, false);  // the point for all piles; each pile gets a model of its own
  ForGroupPiles(model, *this, [&](CPile& p) {
    const CPileDef* def = p.GetDefPtr(model);
    if (def == nullptr) return;
    // Anchor rods get no compression spring and skip the settlement run, so their m_dSettleLoad is
    // not touched.
    if (def->IsAnchorRod()) {
      p.m_dKc = 0.0;
      p.m_dKt = 100.0 * def->F2;
      return;
    }
    p.m_dSettleLoad = m_dPileLoad;
    cjModel cj;
    AddCjPile(cj, model, &p, m_dPileLoad);
    const double s = p.CalcuSettlePoint(model, {run.Point(), &cj, soil, CalParaOf(model)});
    // Load over settlement in metres: 800 at 10 mm gives 80000. A settlement of practically zero
    // would blow the quotient up, so fPILEK is used instead.
    p.m_dKc = s > 1e-6 ? m_dPileLoad / (s * 0.001) : fallback;
    p.m_dKt = 100.0 * def->F2;
  });
}
