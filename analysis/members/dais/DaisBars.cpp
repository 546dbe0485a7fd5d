// Governing reinforcement of each pile cap from its section records under the current code edition:
// minimum ratio (GB with the civil-defence minimum where it applies, EC2 9.2.1.1, the ACI design
// minimum) and the steel per metre over the section width; the caps' civil-defence classification.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "hostapi/VezaHost.h"
#include "model/RunContext.h"
#include "codes/MaterialStrength.h"
#include "fea/CFeaPlate.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/dais/DaisDesign.h"
#include "members/duji/DujiDesign.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

namespace {

// Distance from the effective depth to the full depth. An entry of 40 gives 50, so a section with
// h0 = 950 is measured as 1000 deep.
double As0(const CCalPara& p) { return p.nBHC[CCalPara::kDAIS] + 10.0; }

// Depth measure of a bending section: h0 + as (as0, the bar centroid) under the Chinese codes, d under
// EC2 and ACI.
template <class R>
double DaisBarsDepth(const R& r, double as0) {
  // The record type decides at compile time: DaisSecMd has no h0, so as0 has no effect on the EC2
  // and ACI sets.
  if constexpr (requires { r.h0; })
    return r.h0 + as0;
  else
    return r.d;
}

// ACI: the largest minimum the design step left in the sections of the direction on a face, not below
// the user ratio.
double RhoMinAci(const CCalPara& p, const CDaisSectUS& s, bool alongX, int face) {
  double rho = p.MINGJ[CCalPara::kDAIS];
  for (INT_PTR i = 0; i < s.m_SecM.GetSize(); ++i) {
    const DaisSecMd& r = s.m_SecM[i];
    // Sections at right angles to the wanted direction are skipped, while an oblique one counts
    // for both x and y.
    const double c = alongX ? std::fabs(std::cos(r.theta)) : std::fabs(std::sin(r.theta));
    if (r.face != face || c < 0.001 || r.d <= 0) continue;
    // AsMin is per metre, so dividing by d * 1000 gives back a ratio: 1800 with d = 1000 is
    // 0.0018, which replaces a user ratio of 0.0015.
    rho = std::max(rho, r.AsMin / (r.d * 1000.0));
  }
  return rho;
}

// Face codes of the minimum ratio: 0 x top, 1 x bottom, 2 y top, 3 y bottom.
int DaisBarsFaceCode(bool alongX, int face) { return (alongX ? 0 : 2) + (face == 0 ? 1 : 0); }

// Two-pile caps: the envelopes of the beam sections.
void SettleTwoPile(const CCalPara& p, CDaisSectBase& s) {
  // The general result fields are reused for beam results here: Asy holds the Asv envelope and
  // Asx_top the Ash one. Whoever reads them has to know the layout code first.
  s.Asx = s.GetAs_TwoPile();
  s.Asy = s.GetAsv_TwoPile(&p);
  s.Asx_top = s.GetAsh_TwoPile(&p);
  s.Rsx = s.GetRs_TwoPile();
  s.Rsy = s.GetRsv_TwoPile(&p);
  s.Rsx_top = s.GetRsh_TwoPile(&p);
  // This slot carries the negated spacing setting instead of a steel area; a setting of 200 is
  // stored as -200.
  s.Asy_top = static_cast<float>(-p.m_nFBeamSteelSpace);
}

// Caps analysed by plates: one-metre strips at the worst bottom sections, then at the worst top sections.
template <class Set, class Rho>
void SettleFea(Set& s, const Rho& rhoOf, double as0) {
  // Fills one face from its worst x and y sections. Areax, Areay, bx and by are shared by both
  // faces, so after a top pass they describe the top sections.
  const auto layer = [&](int face, int ix, int iy, float& As1, float& As2, float& Rs1, float& Rs2) {
    const auto& rx = s.m_SecM[ix];
    const auto& ry = s.m_SecM[iy];
    s.Areax = static_cast<float>(DaisBarsDepth(rx, as0) * 1000);
    s.Areay = static_cast<float>(DaisBarsDepth(ry, as0) * 1000);
    s.bx = s.by = 1000;
    // AsCalc is already per metre and the strip is one metre wide, so it is taken over as it is. A
    // depth of 800 gives an area of 800000, and 1200 of steel a ratio of 0.0015.
    As1 = rx.AsCalc;
    As2 = ry.AsCalc;
    Rs1 = s.Areax > 0 ? As1 / s.Areax : 0.0f;
    Rs2 = s.Areay > 0 ? As2 / s.Areay : 0.0f;
    for (int dir = 0; dir < 2; ++dir) {
      // The ratio is fetched before the loop below because under ACI it is derived from the AsMin
      // values which that loop overwrites.
      const double rho = rhoOf(DaisBarsFaceCode(dir == 0, face));
      for (INT_PTR i = 0; i < s.m_SecM.GetSize(); ++i) {
        auto& r = s.m_SecM[i];
        if (r.face != face) continue;
        if ((dir == 0 ? s.IsSecMx(static_cast<int>(i)) : s.IsSecMy(static_cast<int>(i))) != 0)
          r.AsMin = static_cast<float>(DaisBarsDepth(r, as0) * 1000 * rho);
      }
      float& Rs = dir == 0 ? Rs1 : Rs2;
      float& As = dir == 0 ? As1 : As2;
      // The minimum governs: with a ratio of 0.002 on an area of 800000 the steel rises to 1600
      // per metre.
      if (rho > Rs) {
        Rs = static_cast<float>(rho);
        As = static_cast<float>(rho * (dir == 0 ? s.Areax : s.Areay));
      }
    }
  };
  const int ix = s.GetWorstSecMx(), iy = s.GetWorstSecMy();
  // A face is settled only when both directions have a worst section; otherwise its four results
  // keep their earlier values.
  if (ix >= 0 && iy >= 0) layer(0, ix, iy, s.Asx, s.Asy, s.Rsx, s.Rsy);
  const int jx = s.GetWorstSecMx_top(), jy = s.GetWorstSecMy_top();
  if (jx >= 0 && jy >= 0) layer(1, jx, jy, s.Asx_top, s.Asy_top, s.Rsx_top, s.Rsy_top);
}

// Three-pile caps (layout codes 2 equilateral, 3 isosceles): x on the first section, y on the first (2)
// or the second (3); yFace is the face code of the y minimum (the Chinese codes take that of x).
template <class Set, class Rho>
void SettleTriangle(Set& s, int code, const Rho& rhoOf, int yFace, double as0) {
  // The isosceles cap needs a second record for y. With too few records the function returns and
  // leaves the results unchanged.
  const INT_PTR need = code == 3 ? 2 : 1;
  if (s.m_SecM.GetSize() < need) return;
  const auto& r0 = s.m_SecM[0];
  const auto& ry = s.m_SecM[code == 3 ? 1 : 0];
  s.Areax = static_cast<float>(DaisBarsDepth(r0, as0) * r0.b0);
  s.bx = r0.b0;
  s.Areay = static_cast<float>(DaisBarsDepth(ry, as0) * ry.b0);
  s.by = ry.b0;
  for (int dir = 0; dir < 2; ++dir) {
    const int i = dir == 0 ? s.GetWorstSecMx() : s.GetWorstSecMy();
    if (i < 0) continue;
    const auto& r = s.m_SecM[i];
    float& As = dir == 0 ? s.Asx : s.Asy;
    float& Rs = dir == 0 ? s.Rsx : s.Rsy;
    const float area = dir == 0 ? s.Areax : s.Areay, b = dir == 0 ? s.bx : s.by;
    // Total steel of the worst section, then spread over the reference width b, which may belong
    // to another record. AsCalc 1500 on b0 = 2000 gives T = 3000; over b = 1500 that is 2000 per
    // metre, and on an area of 1500000 a ratio of 0.002.
    const double T = r.AsCalc * r.b0 / 1000.0;
    As = static_cast<float>(b > 0 ? T / (b / 1000.0) : 0.0);
    Rs = static_cast<float>(area > 0 ? T / area : 0.0);
    const double rho = rhoOf(dir == 0 ? 1 : yFace);
    for (INT_PTR k = 0; k < s.m_SecM.GetSize(); ++k)
      if ((dir == 0 ? s.IsSecMx(static_cast<int>(k)) : s.IsSecMy(static_cast<int>(k))) != 0)
        s.m_SecM[k].AsMin = static_cast<float>(rho * DaisBarsDepth(s.m_SecM[k], as0) * 1000);
    // Raising to the minimum uses the reference area: 0.0025 * 1500000 / 1.5 gives 2500 per metre.
    if (rho > Rs) {
      Rs = static_cast<float>(rho);
      As = static_cast<float>(b > 0 ? rho * area / (b / 1000.0) : 0.0);
    }
  }
}

// Rigid caps: the worst section of each direction gives the calculated steel, then the minimum is
// written to the sections and the results are raised where it is higher. The ratio refers to b0,
// the steel per metre to b. With AsCalc 1250, b0 = 2000, b = 2500 and depth 1000, T is 2500, the
// steel 1000 per metre and the ratio 0.00125.
template <class Set, class Rho>
void SettleRigid(Set& s, const Rho& rhoOf, double as0) {
  const int ix = s.GetWorstSecMx(), iy = s.GetWorstSecMy();
  auto settle = [&](int i, float& area, float& As, float& Rs, float& b) {
    // Without a valid section the outputs of this direction stay as they were.
    if (i < 0 || i >= s.m_SecM.GetSize()) return;
    const auto& r = s.m_SecM[i];
    area = static_cast<float>(DaisBarsDepth(r, as0) * r.b0);
    const double T = r.b0 * r.AsCalc / 1000;
    As = static_cast<float>(r.b > 0 ? T / (r.b / 1000) : 0.0);
    Rs = static_cast<float>(area > 0 ? T / area : 0.0);
    b = r.b;
  };
  settle(ix, s.Areax, s.Asx, s.Rsx, s.bx);
  settle(iy, s.Areay, s.Asy, s.Rsy, s.by);
  // Both ratios are read before any AsMin is rewritten. Under ACI they come from those very
  // fields, so fetching ry after the loop could pick up x minimums from oblique sections.
  const double rx = rhoOf(1), ry = rhoOf(3);
  for (INT_PTR i = 0; i < s.m_SecM.GetSize(); ++i) {
    auto& r = s.m_SecM[i];
    const double h = DaisBarsDepth(r, as0);
    // The cosine is tested first, so an oblique section takes the x minimum; the y minimum goes to
    // sections practically at right angles to x.
    if (std::fabs(std::cos(r.theta)) >= 0.001) r.AsMin = static_cast<float>(rx * h * 1000);
    else if (std::fabs(std::sin(r.theta)) >= 0.001) r.AsMin = static_cast<float>(ry * h * 1000);
  }
  auto raise = [&](bool alongX, double rho, float& area, float& As, float& Rs, float& b) {
    if (rho <= Rs) return true;
    // When the minimum governs, area and width are taken from the minimum-ratio section, which can
    // differ from the worst one. An area of 2000000 at 0.0015 over b = 2500 gives 1200 per metre.
    const int k = alongX ? s.GetMinRatioSecMx() : s.GetMinRatioSecMy();
    if (k < 0 || k >= s.m_SecM.GetSize()) return false;
    const auto& r = s.m_SecM[k];
    area = static_cast<float>(DaisBarsDepth(r, as0) * r.b0);
    As = static_cast<float>(r.b > 0 ? area * rho / (r.b / 1000) : 0.0);
    Rs = static_cast<float>(rho);
    b = r.b;
    return true;
  };
  // A false result means that x needed raising but had no valid section; y is then not raised
  // either.
  if (raise(true, rx, s.Areax, s.Asx, s.Rsx, s.bx)) raise(false, ry, s.Areay, s.Asy, s.Rsy, s.by);
}

// Chooses the method by layout code: 4 two-pile, 2 and 3 triangular, 1 by plates or rigid. Any
// other code leaves the set untouched, and so does a null set, which is also what a failed cast in
// the callers yields.
template <class Set, class Rho>
void SettleDaisSet(const CBaseModel& model, const CCalPara& p, const CDais& d, Set* s, const Rho& rhoOf, int triYFace) {
  if (s == nullptr) return;
  const int code = d.GetPileLayoutCode(model);
  const double as0 = As0(p);
  if (code == 4)
    SettleTwoPile(p, *s);
  else if (code == 2 || code == 3)
    SettleTriangle(*s, code, rhoOf, triYFace, as0);
  else if (code == 1 && d.IsFea(model) != 0)
    SettleFea(*s, rhoOf, as0);
  else if (code == 1)
    SettleRigid(*s, rhoOf, as0);
}

// Index of the section that decided the steel of a direction, or -1. It compares against the
// stored Rsx or Rsy, so the reinforcement must have been settled before.
template <class Set>
int GoverningSecM(const Set* s, bool alongX, double as0) {
  if (s == nullptr) return -1;
  const int i = alongX ? s->GetWorstSecMx() : s->GetWorstSecMy();
  if (i < 0 || i >= s->m_SecM.GetSize()) return -1;
  const auto& r = s->m_SecM[i];
  const double area = DaisBarsDepth(r, as0) * r.b0;
  const double calc = area > 0 ? r.b0 * r.AsCalc / 1000 / area : 0.0;
  // A stored ratio above the calculated one shows that the minimum took over. The small tolerance
  // absorbs the rounding of the stored float against this double.
  if ((alongX ? s->Rsx : s->Rsy) <= calc + 1e-7) return i;
  const int k = alongX ? s->GetMinRatioSecMx() : s->GetMinRatioSecMy();
  // If no minimum-ratio section is found, the worst section still serves as the answer.
  return k >= 0 && k < s->m_SecM.GetSize() ? k : i;
}

}  // namespace

double CalcuRhoMin_EC2(const CCalPara& p) {
  float fyk = 235, fykc = 0;
  GetRebarFyk(&p, p.nSteelLevel[CCalPara::kDAIS], &fyk, &fykc);
  // The user ratio acts as a floor: 0.002 entered against a code value of 0.0015 stays 0.002.
  return std::max(static_cast<double>(p.MINGJ[CCalPara::kDAIS]),
                  DujiMinRatio_EC2(p.ConcreteStrength(CCalPara::kDAIS), fyk));
}

int CDais::IsRfGradeMember(const CBaseModel& model) const {
  const CBaseModel* m = &model;
  if (m->m_pCalPara == nullptr) return 0;
  const auto grade12 = [](int g) { return g == 1 || g == 2; };
  // A rigid cap follows the project-wide grade. A plate-analysed cap asks its own plates, and one
  // plate of grade 1 or 2 is enough; bad indexes and null plates are passed over.
  if (IsFea(*m) == 0) return grade12(m->m_pCalPara->rfdj) ? 1 : 0;
  for (int i : m_aPlate) {
    const CFeaPlate* p = i >= 0 && i < m->m_aFeaPlate.GetSize() ? m->m_aFeaPlate[i] : nullptr;
    if (p != nullptr && grade12(p->GetRfGrade(model))) return 1;
  }
  return 0;
}

int CDais::IsGoverningSecRenfang(const CBaseModel& model, int face) const {
  const CBaseModel* m = &model;
  const CDaisSect* s = m_pSect;
  if (s == nullptr || face < 0 || face > 3) return 0;
  // A rigid cap has no top sections: record 0 stands for them.
  const bool fea = IsFea(*m) != 0;
  int i = 0;
  switch (face) {
    case 0: i = fea ? s->GetWorstSecMx_top() : 0; break;
    case 1: i = s->GetWorstSecMx(); break;
    case 2: i = fea ? s->GetWorstSecMy_top() : 0; break;
    default: i = s->GetWorstSecMy(); break;
  }
  if (i < 0 || i >= s->m_SecM.GetSize()) return 0;
  const CDaisSect::SecM& r = s->m_SecM[i];
  // A section with practically no calculated steel has no governing combination, and an index
  // outside the combination list is treated the same way.
  if (r.AsCalc < 1e-6 || r.comb < 0 || r.comb >= m->m_aLoadComb.GetSize()) return 0;
  const CLoadComb* c = m->m_aLoadComb[r.comb];
  return c != nullptr && c->IsHasRenfang() != 0 ? 1 : 0;
}

double CDais::GetRhoMin(const CBaseModel& model, const CCombKindLists& combs, int face) const {
  const CCalPara* p = model.m_pCalPara;
  if (p == nullptr) return 0.0;
  // The check must apply to the cap first; then either its grade or the governing combination of
  // this face suffices. The civil-defence ratio replaces the user ratio and is not compared with
  // it.
  if (IsRenfangCheck(model, combs) != 0 && (IsRfGradeMember(model) != 0 || IsGoverningSecRenfang(model, face) != 0))
    return p->GetRenfangRhoMin();
  return p->MINGJ[CCalPara::kDAIS];
}

// Editions 1 and 2 go to their own methods and any other value takes the path below. Without basic
// combinations or parameters, earlier results remain.
void CDais::SettleReinforcement(const RunContext& run) {
  const int edition = run.edition;
  if (edition == 2) return SettleReinforcement_US(run);
  if (edition == 1) return SettleReinforcement_EU(run);
  if (run.combs.BasicCombs.GetSize() == 0 || run.model.m_pCalPara == nullptr) return;
  // The ratio is asked per face, since the governing combination can differ between faces. The
  // closing 1 makes a triangular cap use the x bottom minimum for y as well.
  SettleDaisSet(
      run.model, *run.model.m_pCalPara, *this, m_pSect, [&](int face) { return GetRhoMin(run.model, run.combs, face); },
      1);
}

void CDais::SettleReinforcement_EU(const RunContext& run) {
  if (run.combs.BasicCombs.GetSize() == 0 || run.edition != 1 || run.model.m_pCalPara == nullptr) return;
  const double rho = CalcuRhoMin_EC2(*run.model.m_pCalPara);
  // One ratio serves all faces, so the face argument is ignored and the y face code 3 has no
  // influence on the result.
  SettleDaisSet(
      run.model, *run.model.m_pCalPara, *this, dynamic_cast<CDaisSectEU*>(m_pSectEU), [rho](int) { return rho; }, 3);
}

void CDais::SettleReinforcement_US(const RunContext& run) {
  if (run.combs.BasicCombs.GetSize() == 0 || run.edition != 2 || run.model.m_pCalPara == nullptr) return;
  auto* s = dynamic_cast<CDaisSectUS*>(m_pSectUS);
  if (s == nullptr) return;
  const CCalPara& p = *run.model.m_pCalPara;
  // The lambda reverses DaisBarsFaceCode: code 2 is y top and becomes alongX false with record
  // face 1, while code 1 becomes x with record face 0.
  SettleDaisSet(
      run.model, p, *this, s, [&p, s](int face) { return RhoMinAci(p, *s, face < 2, face % 2 == 0 ? 1 : 0); }, 3);
}

int GetDaisGoverningSecM(const CBaseModel& model, const CDais& d, bool alongX) {
  if (model.m_pCalPara == nullptr) return -1;
  const int edition = model.m_nCodeType;
  if (edition == 1 || edition == 2) {
    const int i = edition == 1 ? (alongX ? d.GetWorstSecX_EU() : d.GetWorstSecY_EU())
                               : (alongX ? d.GetWorstSecX_US() : d.GetWorstSecY_US());
    const CDaisSectBase* s = edition == 1 ? d.m_pSectEU : d.m_pSectUS;
    // At most one of the casts succeeds. If the set is missing, both are null, the count is 0 and
    // the result is -1.
    const auto* e = dynamic_cast<const CDaisSectEU*>(s);
    const auto* u = dynamic_cast<const CDaisSectUS*>(s);
    const INT_PTR n = e != nullptr ? e->m_SecM.GetSize() : u != nullptr ? u->m_SecM.GetSize() : 0;
    return i >= 0 && i < n ? i : -1;
  }
  return GoverningSecM(static_cast<const CDaisSect*>(d.m_pSect), alongX, As0(*model.m_pCalPara));
}

void SettleAllDaisReinforcement(const RunContext& run) {
  CBaseModel* m = &run.model;
  if (m->m_pCalPara == nullptr || run.combs.BasicCombs.GetSize() == 0) return;
  for (CDais* d : m->m_aDais) {
    // The progress steps once per array entry, null ones included, so the number of steps equals
    // the size of the cap array.
    QProcessUI_StepIt();
    if (d != nullptr) d->SettleReinforcement(run);
  }
}
