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

// ACI: the largest minimum the design step left in the sections of the direction on a face, not below
// the user ratio.
double RhoMinAci(const CDaisSectUS& s, bool alongX, int face = 0) {
  double rho = g_pCurModel->m_pCalPara->MINGJ[CCalPara::kDAIS];
  for (INT_PTR i = 0; i < s.m_SecM.GetSize(); ++i) {
    const DaisSecMd& r = s.m_SecM[i];
    const double c = alongX ? std::fabs(std::cos(r.theta)) : std::fabs(std::sin(r.theta));
    if (r.face != face || c < 0.001 || r.d <= 0) continue;
    rho = std::max(rho, r.AsMin / (r.d * 1000.0));
  }
  return rho;
}

// Two-pile caps: the envelopes of the beam sections.
void SettleTwoPile(CDaisSectBase& s) {
  s.Asx = s.GetAs_TwoPile();
  s.Asy = s.GetAsv_TwoPile();
  s.Asx_top = s.GetAsh_TwoPile();
  s.Rsx = s.GetRs_TwoPile();
  s.Rsy = s.GetRsv_TwoPile();
  s.Rsx_top = s.GetRsh_TwoPile();
  s.Asy_top = -g_pCurModel->m_pCalPara->m_nFBeamSteelSpace;
}

// Minimum ratio of a direction: GB by the governing section's combination, EC2 one value, ACI the design
// minimum of the direction's sections on a face.
template <class Set>
double DaisBarsRho(const Set& s, bool alongX, int face, int governing) {
  if constexpr (std::is_same_v<Set, CDaisSectUS>)
    return RhoMinAci(s, alongX, face);
  else
    return RhoMin(s, governing);
}

// Caps analysed by plates: one-metre strips at the worst bottom sections, then at the worst top sections.
template <class Set>
void SettleFea(Set& s) {
  const auto layer = [&](int face, int ix, int iy, float& As1, float& As2, float& Rs1, float& Rs2) {
    const auto& rx = s.m_SecM[ix];
    const auto& ry = s.m_SecM[iy];
    s.Areax = static_cast<float>(DaisBarsDepth(rx) * 1000);
    s.Areay = static_cast<float>(DaisBarsDepth(ry) * 1000);
    s.bx = s.by = 1000;
    As1 = rx.AsCalc;
    As2 = ry.AsCalc;
    Rs1 = s.Areax > 0 ? As1 / s.Areax : 0.0f;
    Rs2 = s.Areay > 0 ? As2 / s.Areay : 0.0f;
    for (int dir = 0; dir < 2; ++dir) {
      const double rho = DaisBarsRho(s, dir == 0, face, dir == 0 ? ix : iy);
      for (INT_PTR i = 0; i < s.m_SecM.GetSize(); ++i) {
        auto& r = s.m_SecM[i];
        if (r.face != face) continue;
        if ((dir == 0 ? s.IsSecMx(static_cast<int>(i)) : s.IsSecMy(static_cast<int>(i))) != 0)
          r.AsMin = static_cast<float>(DaisBarsDepth(r) * 1000 * rho);
      }
      float& Rs = dir == 0 ? Rs1 : Rs2;
      float& As = dir == 0 ? As1 : As2;
      if (rho > Rs) {
        Rs = static_cast<float>(rho);
        As = static_cast<float>(rho * (dir == 0 ? s.Areax : s.Areay));
      }
    }
  };
  const int ix = s.GetWorstSecMx(), iy = s.GetWorstSecMy();
  if (ix >= 0 && iy >= 0) layer(0, ix, iy, s.Asx, s.Asy, s.Rsx, s.Rsy);
  const int jx = s.GetWorstSecMx_top(), jy = s.GetWorstSecMy_top();
  if (jx >= 0 && jy >= 0) layer(1, jx, jy, s.Asx_top, s.Asy_top, s.Rsx_top, s.Rsy_top);
}

// Three-pile caps (layout codes 2 equilateral, 3 isosceles): x on the first section, y on the first (2)
// or the second (3).
template <class Set>
void SettleTriangle(Set& s, int code) {
  const INT_PTR need = code == 3 ? 2 : 1;
  if (s.m_SecM.GetSize() < need) return;
  const auto& r0 = s.m_SecM[0];
  const auto& ry = s.m_SecM[code == 3 ? 1 : 0];
  s.Areax = static_cast<float>(DaisBarsDepth(r0) * r0.b0);
  s.bx = r0.b0;
  s.Areay = static_cast<float>(DaisBarsDepth(ry) * ry.b0);
  s.by = ry.b0;
  const int ix = s.GetWorstSecMx();
  for (int dir = 0; dir < 2; ++dir) {
    const int i = dir == 0 ? ix : s.GetWorstSecMy();
    if (i < 0) return;
    const auto& r = s.m_SecM[i];
    float& As = dir == 0 ? s.Asx : s.Asy;
    float& Rs = dir == 0 ? s.Rsx : s.Rsy;
    const float area = dir == 0 ? s.Areax : s.Areay, b = dir == 0 ? s.bx : s.by;
    const double T = r.AsCalc * r.b0 / 1000.0;
    As = static_cast<float>(b > 0 ? T / (b / 1000.0) : 0.0);
    Rs = static_cast<float>(area > 0 ? T / area : 0.0);
    // The Chinese codes take the x minimum for both directions here.
    const double rho = DaisBarsRho(s, dir == 0, 0, ix);
    for (INT_PTR k = 0; k < s.m_SecM.GetSize(); ++k)
      if ((dir == 0 ? s.IsSecMx(static_cast<int>(k)) : s.IsSecMy(static_cast<int>(k))) != 0)
        s.m_SecM[k].AsMin = static_cast<float>(rho * DaisBarsDepth(s.m_SecM[k]) * 1000);
    if (rho > Rs) {
      Rs = static_cast<float>(rho);
      As = static_cast<float>(b > 0 ? rho * area / (b / 1000.0) : 0.0);
    }
  }
}

template <class Set>
void SettleRigid(Set& s) {
  const int ix = s.GetWorstSecMx(), iy = s.GetWorstSecMy();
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
    const int k = alongX ? s.GetMinRatioSecMx() : s.GetMinRatioSecMy();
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
  const int code = d.GetPileLayoutCode();
  if (code == 4)
    SettleTwoPile(*s);
  else if (code == 2 || code == 3)
    SettleTriangle(*s, code);
  else if (code == 1 && d.IsFea() != 0)
    SettleFea(*s);
  else if (code == 1)
    SettleRigid(*s);
}

template <class Set>
int GoverningSecM(const Set* s, bool alongX) {
  if (s == nullptr) return -1;
  const int i = alongX ? s->GetWorstSecMx() : s->GetWorstSecMy();
  if (i < 0 || i >= s->m_SecM.GetSize()) return -1;
  const auto& r = s->m_SecM[i];
  const double area = DaisBarsDepth(r) * r.b0;
  const double calc = area > 0 ? r.b0 * r.AsCalc / 1000 / area : 0.0;
  if ((alongX ? s->Rsx : s->Rsy) <= calc + 1e-7) return i;
  const int k = alongX ? s->GetMinRatioSecMx() : s->GetMinRatioSecMy();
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
