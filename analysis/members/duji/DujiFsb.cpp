// Waterproof-slab reactions, moments and shears on isolated footings, and the plate moments of footings
// analysed in the finite-element model.
#include "members/duji/DujiFsb.h"

#include <algorithm>
#include <cmath>

#include "classlib/CException.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "fea/FsbMemberReactions.h"
#include "fea/MemberPlates.h"
#include "model/CCalPara.h"
#include "members/duji/CDuji.h"
#include "members/duji/DujiDesign.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/ModelParams.h"

namespace {

// Looks the footing up by index and throws when there is none, so callers can use the reference
// unchecked. The reference is non-const although the model is const, which lets the step functions
// fill the footing's plate lists.
CDuji& DujiFsbFooting(const CBaseModel& model, int duji) {
  CDuji* d = model.m_aDuji.GetAt(duji);
  if (d == nullptr) AfxThrowInvalidArgException();
  return *d;
}

// Gives null for a missing slab model or an index outside its plate array; callers skip such
// plates instead of failing.
CFeaPlate* DujiFsbPlate(const CFsbModel* fsb, int index) {
  if (fsb == nullptr) return nullptr;
  const CFeaPlateArray& plates = fsb->m_aFeaPlate;
  return index >= 0 && index < plates.GetSize() ? plates[index] : nullptr;
}

// Shared gate of the case functions: the case number must be in range, the footing must have slab
// plates and the slab model must exist.
bool DujiFsbServes(const CFsbModel* fsb, const CDuji& d, int s) {
  return s >= 0 && s < CFsbModel::kCaseCount && d.m_aFsbPlate.GetSize() > 0 && fsb != nullptr;
}

double DujiFsbNodeSum(const CFsbModel* fsb, const CDuji& d, int s) { return GetFsbPlatesNodeReaction(fsb, d.m_aFsbPlate, s); }

// The slab's self weight and soil cover over the footing area (dead case only).
double DujiFsbDeduction(const CBaseModel& model, const CFsbModel* fsb, const CDuji& d, int s) {
  // A non-zero m_nBaseFlag switches the deduction off. The absolute value keeps the sign of the
  // polygon area out of the result.
  return d.m_nBaseFlag != 0 ? 0.0 : GetFsbPlatesWeightShare(model, fsb, d.m_aFsbPlate, s, std::fabs(d.m_poly.Area()));
}

}  // namespace

// Turns the load types of a combination into slab case numbers. Two load types of one case stay
// separate entries, which is harmless because users of the list add up coefficient × value.
std::vector<std::pair<int, double>> DujiFsbTermsOf(const CBaseModel& model, const CLoadComb& c) {
  std::vector<std::pair<int, double>> terms;
  if (CalParaOf(model).nWaterLoad != 1 && c.IsHasFloatKf() == 0) return terms;
  // Stops at the shorter array, so a coefficient without a load type, or the reverse, is ignored.
  for (INT_PTR i = 0; i < c.arrCoff.GetSize() && i < c.arrLoadType.GetSize(); ++i) {
    const double k = c.arrCoff[i];
    if (std::fabs(k) < 1e-6) continue;
    int s = -1;
    // Types 101 and 102 with coefficients 1.2 and 1.4 give (0, 1.2) and (1, 1.4). A type not
    // listed keeps s at -1 and is dropped.
    switch (c.arrLoadType[i]) {
      case 101: case 109: case 113: case 114: s = 0; break;
      case 102: case 110: s = 1; break;
      case 111: s = 2; break;
      case 112: s = 3; break;
      case 108: s = 4; break;
      default: break;
    }
    if (s >= 0) terms.emplace_back(s, k);
  }
  return terms;
}

std::optional<DujiLoad> GetDujiFsbCaseReaction(const CBaseModel& model, const CFsbModel* fsb, int duji, int s) {
  return GetDujiFsbCaseReaction(model, fsb, DujiFsbFooting(model, duji), s);
}

std::optional<DujiLoad> GetDujiFsbCaseReaction(const CBaseModel& model, const CFsbModel* fsb, const CDuji& d, int s) {
  if (!DujiFsbServes(fsb, d, s)) return std::nullopt;
  DujiLoad r;
  // The deduction already carries its minus sign, so it is added: 500 from the nodes and -120 give
  // 380.
  r.n = DujiFsbNodeSum(fsb, d, s) + DujiFsbDeduction(model, fsb, d, s);
  return r;
}

std::optional<DujiLoad> GetDujiFsbCaseNodeReaction(const CBaseModel& model, const CFsbModel* fsb, int duji, int s) {
  const CDuji& d = DujiFsbFooting(model, duji);
  if (!DujiFsbServes(fsb, d, s)) return std::nullopt;
  DujiLoad r;
  r.n = DujiFsbNodeSum(fsb, d, s);
  return r;
}

// Returns 1 when n was set; on 0 the caller's n is left untouched.
int GetDujiFsbCaseDeduction(const CBaseModel& model, const CFsbModel* fsb, int duji, int s, double& n) {
  const CDuji& d = DujiFsbFooting(model, duji);
  if (!DujiFsbServes(fsb, d, s)) return 0;
  n = DujiFsbDeduction(model, fsb, d, s);
  return 1;
}

// Reads arrFsbCoff, whose position is the case number itself, and does not consult DujiFsbTermsOf.
// Callers that need its water-load condition must test it first.
DujiLoad GetDujiFsbCombReaction(const CBaseModel& model, const CFsbModel* fsb, int duji, int comb) {
  // Called only for its exception: without it, an unknown footing would yield a zero reaction
  // whenever all coefficients are negligible.
  DujiFsbFooting(model, duji);
  const CLoadComb* c = model.m_aLoadComb.GetAt(comb);
  if (c == nullptr) AfxThrowInvalidArgException();
  DujiLoad r;
  double& n = r.n;
  for (INT_PTR j = 0; j < c->arrFsbCoff.GetSize() && j < CFsbModel::kCaseCount; ++j) {
    const double e = c->arrFsbCoff[j];
    if (std::fabs(e) < 1e-6) continue;
    const std::optional<DujiLoad> s = GetDujiFsbCaseReaction(model, fsb, duji, static_cast<int>(j));
    if (!s) continue;
    n += e * s->n;
  }
  return r;
}

namespace {

// Σ coefficient × (m1, m2) of a slab plate over the mapped terms.
void DujiFsbPlateMoments(const FeaModels& models, const CFeaPlate& p, double ang,
                         const std::vector<std::pair<int, double>>& terms, double& M1, double& M2) {
  // Zeroed first because callers pass uninitialised variables.
  M1 = M2 = 0.0;
  for (const auto& [s, k] : terms) {
    double a = 0, b = 0;
    p.GetMomentByAngle(models, p.GetAvgNodes(), s, 0, ang, a, b, 0);
    M1 += k * a;
    M2 += k * b;
  }
}

// Superposes signed shears, so cases can offset each other: 10 and -8 with coefficients of 1 give
// 2, not 18. Absolute values are taken only afterwards, by the callers.
void DujiFsbPlateShears(const FeaModels& models, const CFeaPlate& p, double ang,
                        const std::vector<std::pair<int, double>>& terms, double& VX, double& VY) {
  VX = VY = 0.0;
  for (const auto& [s, k] : terms) {
    double a = 0, b = 0;
    p.GetShearByAngle(models, s, 0, ang, a, b, 0, 0);
    VX += k * a;
    VY += k * b;
  }
}

// |Σ value| / count over the edge plates (count 0 taken as 1).
template <class Fn>
double DujiFsbEdgeMean(const CFsbModel* fsb, const CIntArray& edge, Fn value) {
  // Values are summed with their signs and the absolute value comes last: 30, -10 and 40 give 60 /
  // 3 = 20. A plate that can't be found adds nothing but still counts in the divisor.
  double sum = 0.0;
  for (INT_PTR i = 0; i < edge.GetSize(); ++i)
    if (const CFeaPlate* p = DujiFsbPlate(fsb, edge[i])) sum += value(*p);
  return std::fabs(sum) / std::max<INT_PTR>(edge.GetSize(), 1);
}

const CLoadComb& DujiFsbComb(const CBaseModel& model, int comb) {
  const CLoadComb* c = model.m_aLoadComb.GetAt(comb);
  if (c == nullptr) AfxThrowInvalidArgException();
  return *c;
}

// Assigns slab plates to steps when the number of lists differs from the definition's step count.
// A footing without a definition keeps the lists it has.
void DujiFsbSteps(const CBaseModel& model, const CFsbModel* fsb, CDuji& d) {
  const CDujiDef* def = d.FindDef(model);
  if (def != nullptr && static_cast<int>(d.m_vecStepFsbEle.size()) != def->StepCount())
    d.AssignFsbPlatesToSteps(model, fsb, d.m_vecStepFsbEle);
}

}  // namespace

double CalcuSectMomentByPlates(const CBaseModel& model, const CDuji& d, int comb, const DujiBendSect& sect,
                               int useSectPlate) {
  // Works on the footing's own plates (m_aPlate), not the slab plates; -1 stands for no particular
  // plate.
  return MemberPlatesSideMoment(model, d.m_aPlate, useSectPlate != 0 ? sect.nElem : -1, comb, d.m_dAng, sect.nSide);
}

DujiFsbMoments CDuji::GetFsbMoment(const CBaseModel& model, const CFsbModel* fsb, int comb) const {
  DujiFsbMoments out;
  double &m1max = out.m1Max, &m2max = out.m2Max;
  const auto terms = DujiFsbTermsOf(model, DujiFsbComb(model, comb));
  if (terms.empty()) return out;
  for (INT_PTR i = 0; i < m_aFsbPlate.GetSize(); ++i)
    if (const CFeaPlate* p = DujiFsbPlate(fsb, m_aFsbPlate[i])) {
      double a, b;
      DujiFsbPlateMoments({&model, fsb}, *p, m_dAng, terms, a, b);
      m1max = std::max(m1max, a);
      m2max = std::max(m2max, b);
    }
  // The edges cross over: m1 is averaged along m_aFsbEleY and m2 along m_aFsbEleX.
  out.m1Edge = DujiFsbEdgeMean(fsb, m_aFsbEleY, [&](const CFeaPlate& p) {
    double a, b;
    DujiFsbPlateMoments({&model, fsb}, p, m_dAng, terms, a, b);
    return a;
  });
  out.m2Edge = DujiFsbEdgeMean(fsb, m_aFsbEleX, [&](const CFeaPlate& p) {
    double a, b;
    DujiFsbPlateMoments({&model, fsb}, p, m_dAng, terms, a, b);
    return b;
  });
  return out;
}

DujiFsbStepValues GetDujiFsbStepMoment(const CBaseModel& model, const CFsbModel* fsb, int duji, int comb) {
  CDuji& d = DujiFsbFooting(model, duji);
  DujiFsbStepValues out;
  std::vector<double>&m1 = out.first, &m2 = out.second;
  // Must run before the size is read, since it may change the number of step lists.
  DujiFsbSteps(model, fsb, d);
  const size_t n = d.m_vecStepFsbEle.size();
  // Sized before the early return, so a combination without slab terms still yields one zero per
  // step.
  m1.assign(n, 0.0);
  m2.assign(n, 0.0);
  const auto terms = DujiFsbTermsOf(model, DujiFsbComb(model, comb));
  if (terms.empty()) return out;
  for (size_t j = 0; j < n; ++j)
    for (const CFeaPlate* p : d.m_vecStepFsbEle[j]) {
      if (p == nullptr) continue;
      double a, b;
      DujiFsbPlateMoments({&model, fsb}, *p, d.m_dAng, terms, a, b);
      // Starting from 0, plates with -5 and 3 give 3, and a step with only negative moments gives
      // 0.
      m1[j] = std::max(m1[j], a);
      m2[j] = std::max(m2[j], b);
    }
  // Edge means belong to the whole footing, not to a step.
  const DujiFsbMoments edges = d.GetFsbMoment(model, fsb, comb);
  out.firstEdge = edges.m1Edge;
  out.secondEdge = edges.m2Edge;
  return out;
}

DujiFsbShears GetDujiFsbShear(const CBaseModel& model, const CFsbModel* fsb, int duji, int comb) {
  const CDuji& d = DujiFsbFooting(model, duji);
  DujiFsbShears out;
  double &vxmax = out.xMax, &vymax = out.yMax;
  const auto terms = DujiFsbTermsOf(model, DujiFsbComb(model, comb));
  if (terms.empty()) return out;
  for (INT_PTR i = 0; i < d.m_aFsbPlate.GetSize(); ++i)
    if (const CFeaPlate* p = DujiFsbPlate(fsb, d.m_aFsbPlate[i])) {
      double a, b;
      DujiFsbPlateShears({&model, fsb}, *p, d.m_dAng, terms, a, b);
      // Unlike the moments, shears count by magnitude, so -8 outweighs 5.
      vxmax = std::max(vxmax, std::fabs(a));
      vymax = std::max(vymax, std::fabs(b));
    }
  out.xEdge = DujiFsbEdgeMean(fsb, d.m_aFsbEleY, [&](const CFeaPlate& p) {
    double a, b;
    DujiFsbPlateShears({&model, fsb}, p, d.m_dAng, terms, a, b);
    return a;
  });
  out.yEdge = DujiFsbEdgeMean(fsb, d.m_aFsbEleX, [&](const CFeaPlate& p) {
    double a, b;
    DujiFsbPlateShears({&model, fsb}, p, d.m_dAng, terms, a, b);
    return b;
  });
  return out;
}

DujiFsbStepValues GetDujiFsbStepShear(const CBaseModel& model, const CFsbModel* fsb, int duji, int comb) {
  CDuji& d = DujiFsbFooting(model, duji);
  DujiFsbStepValues out;
  std::vector<double>&vx = out.first, &vy = out.second;
  DujiFsbSteps(model, fsb, d);
  const size_t n = d.m_vecStepFsbEle.size();
  vx.assign(n, 0.0);
  vy.assign(n, 0.0);
  const auto terms = DujiFsbTermsOf(model, DujiFsbComb(model, comb));
  if (terms.empty()) return out;
  for (size_t j = 0; j < n; ++j)
    for (const CFeaPlate* p : d.m_vecStepFsbEle[j]) {
      if (p == nullptr) continue;
      double a, b;
      DujiFsbPlateShears({&model, fsb}, *p, d.m_dAng, terms, a, b);
      vx[j] = std::max(vx[j], std::fabs(a));
      vy[j] = std::max(vy[j], std::fabs(b));
    }
  const DujiFsbShears edges = GetDujiFsbShear(model, fsb, duji, comb);
  out.firstEdge = edges.xEdge;
  out.secondEdge = edges.yEdge;
  return out;
}

void CDuji::GetFsbReactMoment(const CBaseModel& model, const CFsbModel* fsb, int comb, double& mx, double& my) const {
  mx = my = 0.0;
  // This test is needed here because the combination reaction does not make it itself.
  if (DujiFsbTermsOf(model, DujiFsbComb(model, comb)).empty()) return;
  const CDujiDef* def = GetDefPtr(model);
  if (def == nullptr) return;
  // The footing is fetched again from the model through m_nIndex, so it must be registered there
  // or the call throws.
  const double F = GetDujiFsbCombReaction(model, fsb, m_nIndex, comb).n;
  const double B = def->m_dS[0] * 0.001, L = def->m_dB[0] * 0.001;
  if (B + L <= 0) return;
  // Both directions get the same value. With F = 1000, B = 2 and L = 3: -0.5 · 1000 / 5 · 0.1 · 6
  // = -60.
  mx = my = -0.5 * F / (B + L) * 0.1 * B * L;
}

// Without a definition, or with fewer than two steps, the vectors keep their previous content;
// past that point they hold one value per step, zero if there are no slab terms.
void CDuji::GetFsbReactStepMoment(const CBaseModel& model, const CFsbModel* fsb, int comb, std::vector<double>& first, std::vector<double>& second) {
  DujiFsbSteps(model, fsb, *this);
  const CDujiDef* def = GetDefPtr(model);
  if (def == nullptr) return;
  const int n = def->StepCount();
  if (n < 2) return;
  first.assign(static_cast<size_t>(n), 0.0);
  second.assign(static_cast<size_t>(n), 0.0);
  if (DujiFsbTermsOf(model, DujiFsbComb(model, comb)).empty()) return;
  const double F = GetDujiFsbCombReaction(model, fsb, m_nIndex, comb).n;
  const double B0 = def->m_dS[0] * 0.001, L0 = def->m_dB[0] * 0.001;
  if (B0 + L0 <= 0) return;
  const double l = -0.5 * F / (L0 + B0) * 0.1;
  for (int i = 0; i < n; ++i) {
    // The last step has no next size and takes 0, so its full base dimension counts. With F =
    // 1000, B0 = 2, L0 = 3 the factor l is -10; a next step of B1 = 1, L1 = 1.8 gives first -12
    // and second -10, and the last step -30 and -20.
    const double B1 = i + 1 < n ? def->m_dS[i + 1] * 0.001 : 0.0, L1 = i + 1 < n ? def->m_dB[i + 1] * 0.001 : 0.0;
    first[static_cast<size_t>(i)] = (L0 - L1) * l;
    second[static_cast<size_t>(i)] = (B0 - B1) * l;
  }
}
