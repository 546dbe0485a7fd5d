// Settlement of a pile cap by the equivalent pier (JGJ 94-2008 5.5.6 to 5.5.11; GB 50007-2011
// Appendix R): the cap's net pressure acts on the plane of its pile tips, stresses below by the corner
// points, the summation scaled by ψ and the pile-group coefficient ψe. Subsoil bearing of the cap.
#include "members/dais/DaisSettle.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "codes/AlgCode_5_5_9.h"
#include "codes/SettlementCoefficients.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisSteps.h"
#include "model/CDijiCap.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjBuilders.h"
#include "members/pile/CjModel.h"
#include "members/pile/MemberSettle.h"
#include "model/CBaseModel.h"
#include "model/ModelParams.h"
#include "model/RunContext.h"

namespace {

// Width b (m): the shortest edge of the definition's first step (a round cap its diameter), else of
// the outline.
double DaisBaseWidth(const CDais& cap) {
  if (const CDaisDef* def = cap.m_pDef) {
    if (def->m_aStep[0].NumVerts() > 1) return ShortestEdge(def->m_aStep[0]) * 0.001;
    if (def->m_dD > 0.0) return def->m_dD * 0.001;
  }
  double lc = 0.0, bc = 0.0;
  OutlineSides(cap.m_poly, cap.m_dAng, lc, bc);
  return bc * 0.001;
}

// Extents (mm) of the definition's first step in cap axes, larger first; the diameter for a circle.
void DaisDefExtents(const CDais& cap, double& lc, double& bc) {
  lc = bc = 0.0;
  const CDaisDef* def = cap.m_pDef;
  if (def != nullptr && def->m_aStep[0].NumVerts() > 0) {
    OutlineSides(def->m_aStep[0], 0.0, lc, bc);
  } else if (def != nullptr && def->m_dD > 0.0) {
    lc = bc = def->m_dD;
  } else {
    OutlineSides(cap.m_poly, cap.m_dAng, lc, bc);
  }
}

// Pile length (m): the cap's own, else the mean of its piles.
double DaisPileLength(const CBaseModel& model, const CDais& cap) {
  if (cap.m_dPileLen > 0.0) return cap.m_dPileLen;
  double sum = 0.0;
  int n = 0;
  for (int i : cap.m_aPile) {
    const CPile* p = model.m_aPile.GetAt(i);
    sum += p->m_dLength;
    ++n;
  }
  return n > 0 ? sum / n : 0.0;
}

// The cap whose settlement load this is (its reference point and base level), or null.
const CDais* DaisOfSettleLoad(const CBaseModel& model, const cjLoad& l) {
  for (const CDais* d : model.m_aDais) {
    if (d == nullptr) continue;
    if (std::fabs(l.m_pos.x - d->m_pt.x * 0.001) < 1e-6 && std::fabs(l.m_pos.y - d->m_pt.y * 0.001) < 1e-6 &&
        std::fabs(l.m_pos.z - d->m_dBotElevat) < 1e-6)
      return d;
  }
  return nullptr;
}

// s' (mm) of the run's point at the cap's pile tips. Every cap load the point collects acts on the
// plane of its own pile tips for the summation (the equivalent pier), then returns to the cap base.
double DaisTipSettle(const CBaseModel& model, const CDais& cap, const SettlePointRun& run) {
  const CCalPara& para = CalParaOf(model);
  cjDispPoint& pt = run.point;
  const double x = cap.m_pt.x * 0.001, y = cap.m_pt.y * 0.001;
  pt.m_pos = gePoint3d(x, y, cap.m_dBotElevat - DaisPileLength(model, cap));
  pt.m_bShallow = para.iEqualActionMethod == 1 ? 1 : 0;
  pt.m_bRebound = 0;
  pt.m_dDz = cap.GetLayerThick(run.para);
  pt.m_dWidth = DaisBaseWidth(cap);
  if (run.soil == nullptr) return 0.0;
  run.soil->GetSoilDataAt(x, y, pt.m_pSoil);
  pt.SelectNearMembers(run.model, std::max(para.ZONE, 0.001));
  std::vector<std::pair<cjLoad*, double>> lowered;
  for (cjLoad* l : pt.m_aLoad) {
    if (l == nullptr) continue;
    if (const CDais* d = DaisOfSettleLoad(model, *l)) {
      lowered.emplace_back(l, l->m_pos.z);
      l->m_pos.z -= DaisPileLength(model, *d);
    }
  }
  pt.CalcuSettle(para);
  for (const auto& [l, z] : lowered) l->m_pos.z = z;
  return pt.m_dSettle;
}

// Fills the record from the point after a calculation.
void DaisCopyLayers(const cjDispPoint& pt, DaisSettleRec& rec) {
  rec.nLayer = std::clamp(pt.m_nLayer, 0, DaisSettleRec::kMaxLayers);
  for (int i = 0; i < rec.nLayer; ++i) {
    rec.es[i] = pt.m_aEs[i];
    rec.thick[i] = pt.m_aH[i];
    rec.sigmaZ[i] = pt.m_aSigmaZ[i];
    rec.sigmaC[i] = pt.m_aSigmaC[i];
    rec.ds[i] = pt.m_aDs[i];
  }
  rec.esEq = pt.m_dEsEq;
  rec.zn = pt.m_dDepth;
  rec.sigmaAvg = pt.m_dMeanStress;
  rec.sumS = pt.m_dSettle;
}

}  // namespace

double GetSettlePsi(const CCalPara& p, double esEq) {
  if (std::fabs(p.fCJXS - 1.0) >= 1e-6) return p.fCJXS;
  return p.iEqualActionMethod == 1 ? CalcuPsiP_Alt(esEq) : CalcuPsiP_JGJ94(esEq);
}

double CDais::GetLayerThick(const CCalPara& para) const { return LayerThickByWidth(para, DaisBaseWidth(*this)); }

double CDais::GetPsiE(const CBaseModel& model, const AlgCode_5_5_9* table) const {
  const int n = static_cast<int>(m_aPile.GetSize());
  if (n == 0 || CalParaOf(model).iEqualActionMethod == 1) return 1.0;
  const CPile* first = model.m_aPile.GetAt(m_aPile[0]);
  const CPileDef* def = first->GetDefPtr(model);
  if (def == nullptr || def->B <= 0) return 1.0;
  const bool square = def->means != 2 && !first->IsRound(model);
  const double f = square ? 0.886 : 1.0, d = def->B;
  // JGJ 94-2008 5.5.9: sa the centre spacing of a regular layout; 5.5.10's area form for any other.
  std::vector<double> pu(static_cast<size_t>(n)), pv(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const CPile* p = model.m_aPile.GetAt(m_aPile[i]);
    if (p != nullptr) ToLocal(p->m_pt.x, p->m_pt.y, pu[i], pv[i]);
  }
  const double sa = RegularPileSpacing(pu.data(), pv.data(), n);
  const double sad = sa > 0.0 ? f * sa / d : f * std::sqrt(m_poly.Area()) / (std::sqrt(static_cast<double>(n)) * d);
  const double ld = DaisPileLength(model, *this) / (f * d * 0.001);
  double lc = 0.0, bc = 0.0;
  DaisDefExtents(*this, lc, bc);
  double c0 = 0.203, c1 = 1.543, c2 = 5.563;
  if (table != nullptr && table->IsLoaded() && bc > 0.0) table->GetCoeff(sad, ld, lc / bc, &c0, &c1, &c2);
  const double nb = bc > 0.0 && lc > 0.0 ? std::sqrt(n * bc / lc) : 1.0;
  const double u = std::max(nb, 1.0) - 1.0;
  return c0 + u / (c1 * u + c2);
}

// Every edition: the equivalent pier of JGJ 94-2008 5.5.6-5.5.9, s = ψe ψ Σs.
double CDais::CalcuCapSettle(const CBaseModel& model, const SettlePointRun& run, const AlgCode_5_5_9* table) {
  const double sum = DaisTipSettle(model, *this, run);
  const double es = run.point.m_dEsEq;
  m_dSettle = GetPsiE(model, table) * GetSettlePsi(CalParaOf(model), es) * sum;
  return m_dSettle;
}

double CDais::CalcuSettleRun(const CBaseModel& model, const SettlePointRun& run, const AlgCode_5_5_9* table) {
  return CalcuCapSettle(model, run, table);
}

void CDais::CalcuSettle(const RunContext& run, DaisSettleRec& rec, const cjModel* cj) {
  rec.dz = GetLayerThick(run.para);
  {
    CjScope own(cj == nullptr ? BuildCjModel : nullptr, &run, false, cj == nullptr);
    const SettlePointRun at{own.Point(), cj != nullptr ? cj : own.Model(), run.soil.model, run.para};
    DaisTipSettle(run.model, *this, at);
    DaisCopyLayers(own.Point(), rec);
  }
  const Code559Use table;
  rec.psi = GetSettlePsi(CalParaOf(run.model), rec.esEq);
  rec.psiE = GetPsiE(run.model, table.Table());
  rec.s = rec.psiE * rec.psi * rec.sumS;
}

void CDais::CalcuSettleWithModel(const RunContext& run, DaisSettleRec& rec) { CalcuSettle(run, rec, nullptr); }

void CDais::CalcuDijiCap(const CBaseModel& model) {
  if (m_pDijiCap == nullptr || model.m_pCalPara == nullptr) return;
  CDijiCap& cap = *m_pDijiCap;
  // No depth or width correction; the seismic value as for footings, rafts and foundation beams: ACI ξa·fak (the
  // parameter "UsSoilCapModify"), EC2 fak.
  if (model.m_nCodeType == 1 || model.m_nCodeType == 2) {
    cap.fa = cap.fk;
    cap.faE = model.m_nCodeType == 2 ? model.m_pCalPara->UsSoilCapModify * cap.fk : cap.fk;
    return;
  }
  double lc = 0.0, bc = 0.0;
  DaisDefExtents(*this, lc, bc);
  cap.CalcuByMethod(*model.m_pCalPara, bc * 0.001, lc * 0.001, cap.dd, 2);
}

void ApplyDaisDijiCapPara(CBaseModel& model) {
  if (model.m_pCalPara == nullptr) return;
  const CCalPara& p = *model.m_pCalPara;
  for (CDais* d : model.m_aDais) {
    if (d == nullptr || d->m_pDijiCap == nullptr) continue;
    if (p.bSoilCapOption == 1) {
      d->m_pDijiCap->fk = p.fk;
      d->m_pDijiCap->amb = p.amb;
      d->m_pDijiCap->amd = p.amd;
      d->m_pDijiCap->dd = p.fk_dd;
    }
    d->CalcuDijiCap(model);
  }
}
