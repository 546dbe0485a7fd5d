// Governing reinforcement of each pile cap from its section records under the current code edition:
// minimum ratio (GB civil-defence minimum where it applies, EC2 9.2.1.1, the ACI design minimum) and
// the steel per metre over the section width.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <type_traits>

#include "hostapi/VezaHost.h"
#include "codes/MaterialStrength.h"
#include "io/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/dais/DaisDesign.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

namespace {

double As0() { return g_pCurModel->m_pCalPara->nBHC[CCalPara::kDAIS] + 10.0; }

// Depth measure of a bending section: h0 + as under the Chinese codes, d under EC2 and ACI.
template <class R>
double DaisBarsDepth(const R& r) {
  if constexpr (requires { r.h0; })
    return r.h0 + As0();
  else
    return r.d;
}

// Worst (largest projected steel) or minimum-ratio bottom section of a direction; -1 without records,
// 0 when none carries that direction.
template <class Set>
int PickSecM(const Set& s, bool alongX, bool byMinimum) {
  if (s.m_SecM.GetSize() == 0) return -1;
  int best = -1;
  double bestV = -DBL_MAX, bestAs = -DBL_MAX;
  for (INT_PTR i = 0; i < s.m_SecM.GetSize(); ++i) {
    const auto& r = s.m_SecM[i];
    if (r.face != 0) continue;
    const double c = alongX ? std::fabs(std::cos(r.theta)) : std::fabs(std::sin(r.theta));
    if (c < 0.001) continue;
    const double as = c * r.AsCalc * r.b0 / 1000, amin = c * r.AsMin * r.b0 / 1000;
    if (!byMinimum) {
      if (as > bestV - 1e-6) {
        bestV = as;
        best = static_cast<int>(i);
      }
    } else if (std::fabs(amin - bestV) < 1e-6 ? as > bestAs - 1e-6 : amin > bestV) {
      bestV = amin;
      bestAs = as;
      best = static_cast<int>(i);
    }
  }
  return best < 0 ? 0 : best;
}

// Civil-defence minimum when the governing combination of the section holds civil-defence terms.
double RhoMin(const CDaisSect& s, int index) {
  const CCalPara& p = *g_pCurModel->m_pCalPara;
  const double rho = p.MINGJ[CCalPara::kDAIS];
  if (index < 0 || index >= s.m_SecM.GetSize()) return rho;
  const int comb = s.m_SecM[index].comb;
  const CLoadComb* c = comb >= 0 && comb < g_pCurModel->m_aLoadComb.GetSize() ? g_pCurModel->m_aLoadComb[comb] : nullptr;
  if (c == nullptr || s.m_SecM[index].AsCalc < 1e-6 || c->IsHasRenfang() == 0 || p.rfdj == 0) return rho;
  return std::max(rho, p.GetDaisMinRebarRatio());
}

// EN 1992-1-1 9.2.1.1: max(0.26 fctm / fyk, 0.0013) with fctm = 0.30 fck^(2/3), not below the user ratio.
double RhoMin(const CDaisSectEU&, int) {
  const CCalPara& p = *g_pCurModel->m_pCalPara;
  float fyk = 0, fykc = 0;
  GetRebarFyk(p.nSteelLevel[CCalPara::kDAIS], &fyk, &fykc);
  const double fck = p.nBetonLevel[CCalPara::kDAIS];
  const double rho = fyk > 0 ? std::max(0.0013, 0.078 * std::pow(fck, 2.0 / 3.0) / fyk) : 0.0013;
  return std::max(static_cast<double>(p.MINGJ[CCalPara::kDAIS]), rho);
}

// ACI: the largest minimum the design step left in the bottom sections of the direction, not below the
// user ratio.
double RhoMinAci(const CDaisSectUS& s, bool alongX) {
  double rho = g_pCurModel->m_pCalPara->MINGJ[CCalPara::kDAIS];
  for (INT_PTR i = 0; i < s.m_SecM.GetSize(); ++i) {
    const DaisSecMd& r = s.m_SecM[i];
    const double c = alongX ? std::fabs(std::cos(r.theta)) : std::fabs(std::sin(r.theta));
    if (r.face != 0 || c < 0.001 || r.d <= 0) continue;
    rho = std::max(rho, r.AsMin / (r.d * 1000.0));
  }
  return rho;
}

// Two-pile caps: the envelopes of the beam sections.
template <class Set>
void SettleTwoPile(Set& s) {
  const double sp = g_pCurModel->m_pCalPara->m_nFBeamSteelSpace;
  double as = -1, asv = -1, ash = -1, rs = -1, rsv = -1, rsh = -1;
  for (INT_PTR i = 0; i < s.m_SecTwoPile.GetSize(); ++i) {
    const auto& r = s.m_SecTwoPile[i];
    double area = 0;
    if constexpr (requires { r.h0; })
      area = r.b * (r.h0 + r.as);
    else
      area = r.b * r.d;
    as = std::max(as, std::max(static_cast<double>(r.AsCalc), r.RsMin * area));
    asv = std::max(asv, std::max(static_cast<double>(r.AsvCalc), sp * r.RsvMin * r.b));
    rs = std::max(rs, std::max(static_cast<double>(r.RsMin), area > 0 ? r.AsCalc / area : 0.0));
    rsv = std::max(rsv, std::fabs(r.AsvCalc) > 99998 ? 99999.0 : std::max(static_cast<double>(r.RsvMin), r.AsvCalc / (sp * r.b)));
    if constexpr (requires { r.AshCalc; }) {
      ash = std::max(ash, std::max(static_cast<double>(r.AshCalc), sp * r.RshMin * r.b));
      rsh = std::max(rsh, std::max(static_cast<double>(r.RshMin), r.AshCalc / (sp * r.b)));
    }
  }
  s.Asx = static_cast<float>(as);
  s.Asy = static_cast<float>(asv);
  s.Asx_top = static_cast<float>(ash);
  s.Rsx = static_cast<float>(rs);
  s.Rsy = static_cast<float>(rsv);
  s.Rsx_top = static_cast<float>(rsh);
  s.Asy_top = static_cast<float>(-sp);
}

template <class Set>
void SettleRigid(Set& s) {
  const int ix = PickSecM(s, true, false), iy = PickSecM(s, false, false);
  auto settle = [&](int i, float& area, float& As, float& Rs, float& b) {
    if (i < 0 || i >= s.m_SecM.GetSize()) return;
    const auto& r = s.m_SecM[i];
    area = static_cast<float>(DaisBarsDepth(r) * r.b0);
    const double T = r.b0 * r.AsCalc / 1000;
    As = static_cast<float>(r.b > 0 ? T / (r.b / 1000) : 0.0);
    Rs = static_cast<float>(area > 0 ? T / area : 0.0);
    b = r.b;
  };
  settle(ix, s.Areax, s.Asx, s.Rsx, s.bx);
  settle(iy, s.Areay, s.Asy, s.Rsy, s.by);
  double rx = 0, ry = 0;
  if constexpr (std::is_same_v<Set, CDaisSectUS>)
    rx = RhoMinAci(s, true), ry = RhoMinAci(s, false);
  else
    rx = RhoMin(s, ix), ry = RhoMin(s, iy);
  for (INT_PTR i = 0; i < s.m_SecM.GetSize(); ++i) {
    auto& r = s.m_SecM[i];
    const double h = DaisBarsDepth(r);
    if (std::fabs(std::cos(r.theta)) >= 0.001) r.AsMin = static_cast<float>(rx * h * 1000);
    else if (std::fabs(std::sin(r.theta)) >= 0.001) r.AsMin = static_cast<float>(ry * h * 1000);
  }
  auto raise = [&](bool alongX, double rho, float& area, float& As, float& Rs, float& b) {
    if (rho <= Rs) return true;
    const int k = PickSecM(s, alongX, true);
    if (k < 0 || k >= s.m_SecM.GetSize()) return false;
    const auto& r = s.m_SecM[k];
    area = static_cast<float>(DaisBarsDepth(r) * r.b0);
    As = static_cast<float>(r.b > 0 ? area * rho / (r.b / 1000) : 0.0);
    Rs = static_cast<float>(rho);
    b = r.b;
    return true;
  };
  if (raise(true, rx, s.Areax, s.Asx, s.Rsx, s.bx)) raise(false, ry, s.Areay, s.Asy, s.Rsy, s.by);
}

template <class Set>
void SettleDaisSet(const CDais& d, Set* s) {
  if (s == nullptr) return;
  if (d.GetPileLayoutCode() == 4)
    SettleTwoPile(*s);
  else if (d.IsFea() == 0)
    SettleRigid(*s);
}

template <class Set>
int GoverningSecM(const Set* s, bool alongX) {
  if (s == nullptr) return -1;
  const int i = PickSecM(*s, alongX, false);
  if (i < 0 || i >= s->m_SecM.GetSize()) return -1;
  const auto& r = s->m_SecM[i];
  const double area = DaisBarsDepth(r) * r.b0;
  const double calc = area > 0 ? r.b0 * r.AsCalc / 1000 / area : 0.0;
  if ((alongX ? s->Rsx : s->Rsy) <= calc + 1e-7) return i;
  const int k = PickSecM(*s, alongX, true);
  return k >= 0 && k < s->m_SecM.GetSize() ? k : i;
}

}  // namespace

int GetDaisGoverningSecM(const CDais& d, bool alongX) {
  if (g_pCurModel == nullptr || g_pCurModel->m_pCalPara == nullptr) return -1;
  if (g_pCurModel->m_nCodeType == 1) return GoverningSecM(dynamic_cast<const CDaisSectEU*>(d.m_pSectEU), alongX);
  if (g_pCurModel->m_nCodeType == 2) return GoverningSecM(dynamic_cast<const CDaisSectUS*>(d.m_pSectUS), alongX);
  return GoverningSecM(static_cast<const CDaisSect*>(d.m_pSect), alongX);
}

void SettleAllDaisReinforcement() {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr || m->m_pCalPara == nullptr || g_CombKindLists.BasicCombs.GetSize() == 0) return;
  for (CDais* d : m->m_aDais) {
    QProcessUI_StepIt();
    if (d == nullptr) continue;
    if (m->m_nCodeType == 1)
      SettleDaisSet(*d, dynamic_cast<CDaisSectEU*>(d->m_pSectEU));
    else if (m->m_nCodeType == 2)
      SettleDaisSet(*d, dynamic_cast<CDaisSectUS*>(d->m_pSectUS));
    else
      SettleDaisSet(*d, d->m_pSect);
  }
}
