// Design of pile caps under EN 1992-1-1 (EC2) and ACI 318M-14: bending (library design, or a tie for
// deep caps under EC2), two-pile caps as beams, corner-pile punching, direct shear at the pile face,
// one-way shear and local compression or bearing.
#include <span>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "codes/Ec2AciFormulas.h"
#include "model/RunContext.h"
#include "codes/MaterialStrength.h"
#include "common/ComFunc.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/dais/DaisDesign.h"
#include "members/dais/DaisLoads.h"
#include "members/diliang/RkArgs.h"
#include "members/duji/DujiDesign.h"
#include "members/pile/CPile.h"
#include "fea/CFsbModel.h"
#include "fea/PlateMomentTables.h"
#include "model/CPunchMember.h"
#include "memberdesign/RK_C.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CColumn.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/PlanQueries.h"
#include "members/pile/CSoilModel.h"

// ---- formulas ----

double CalcuDaisTieFyd_EC2(double fyk) {
  // Grades 400, 500 and 600 return fixed, rounded design strengths, so 500 gives 435 and not
  // 434.8; the tolerance is there because the strength reaches this function through a float. A
  // grade outside the three is divided by 1.15, so 235 gives 204.3. Both the ties of deep caps and
  // the stirrups of two-pile caps take their strength from here, so a change moves both results.
  if (std::fabs(fyk - 400) < 1e-6) return 350;
  if (std::fabs(fyk - 500) < 1e-6) return 435;
  if (std::fabs(fyk - 600) < 1e-6) return 520;
  return fyk / 1.15;
}

// The larger of the flexural minimum and the slab minimum, as a ratio on the effective depth d.
// The slab ratio applies to the gross section, so it is scaled by h/d before the comparison. With
// fc 30 and fy 420 the root term gives 0.00326 and 1.4/fy gives 0.00333; the root term takes over
// above fc 31.36. A non-positive fy or d gives 0 in place of a division by zero.
double CalcuDaisRhoMin_ACI(double fc, double fy, double h, double d) {
  if (fy <= 0 || d <= 0) return 0.0;
  const double rho = std::max(0.25 * std::sqrt(fc) / fy, 1.4 / fy);
  const double shrink = SlabMinRatio_ACI318(fy) * h / d;
  return std::max(rho, shrink);
}

// Resistance in kN from v in MPa and lengths in mm. The geometry comes by value, so capping a1x
// and a1y here leaves the caller's section unchanged. The code names the perimeter that governs: 1
// or 2 for a round pile, 3 or 4 for a square one, the even numbers meaning the full perimeter.
// Either output pointer may be null.
double CalcuDaisCornerPunch_EC2(DaisCornerPunchGeometry pile, double v, int* code, double* u) {
  // EN 1992-1-1 6.4.2(1), Figure 6.15: the control perimeter lies at a1x and a1y (each at most 2d) from the
  // pile's inner faces, runs straight to the cap's edges and is rounded about the pile's inner corner at the
  // smaller of the two; the full perimeter is rounded at its four corners alike.
  if (pile.a1x > 2 * pile.d - 1e-6) pile.a1x = 2 * pile.d;
  if (pile.a1y > 2 * pile.d - 1e-6) pile.a1y = 2 * pile.d;
  const double amin = std::min(pile.a1x, pile.a1y);
  const bool near = pile.c1 - pile.DP <= 2 * pile.d - 1e-6 || pile.c2 - pile.DP <= 2 * pile.d - 1e-6 ||
                    pile.a1x <= 2 * pile.d - 1e-6 || pile.a1y <= 2 * pile.d - 1e-6;
  double u1 = 0, u2 = 0;
  int k1 = 0;
  if (pile.round != 0) {
    k1 = 1;
    // c − DP/2 is the run from the cap's edge to the pile's centre, and the quarter circle has the
    // radius amin + DP/2. With DP 400, a1x 300, a1y 500, c1 = c2 = 600 and d 800 this gives 200 +
    // 400 + 400 + 785 = 1785 mm, against 3142 mm for the full circle.
    u1 = std::fabs(pile.a1x - pile.a1y) + (pile.c1 - pile.DP / 2) + (pile.c2 - pile.DP / 2) +
         (2 * amin + pile.DP) * std::numbers::pi / 4;
    u2 = near ? (2 * amin + pile.DP) * std::numbers::pi : (4 * pile.d + pile.DP) * std::numbers::pi;
  } else {
    k1 = 3;
    // A square pile has flat faces, so c1 and c2 enter whole and only the corner arc of radius
    // amin is added. The numbers of the round example give 600 + 600 + 200 + 471 = 1871 mm here.
    u1 = pile.c1 + pile.c2 + std::fabs(pile.a1x - pile.a1y) + amin * std::numbers::pi / 2;
    u2 = 4 * pile.DP + 2 * amin * std::numbers::pi;
  }
  // Both resistances share v and d, so the shorter perimeter governs. On a tie the strict
  // comparison keeps the corner perimeter and its odd code.
  const double r1 = v * u1 * pile.d / 1000, r2 = v * u2 * pile.d / 1000;
  const bool full = r2 < r1;
  if (code != nullptr) *code = full ? k1 + 1 : k1;
  if (u != nullptr) *u = full ? u2 : u1;
  return full ? r2 : r1;
}

// Resistance in kN of a corner pile, with the same codes 1 to 4 as the EC2 function. When both
// inner distances reach d/2 the perimeters at d/2 are used; otherwise those at the pile's face,
// raised by a factor that is returned through e. CheckCornerPilePunch_US calls this only for
// corners whose distances are not below d/2. The three output pointers may be null.
double CalcuDaisCornerPunch_ACI(DaisCornerPunchGeometry pile, double fc, int* code, double* b0, double* e) {
  const bool atHalf = pile.a1x > pile.d / 2 - 1e-6 && pile.a1y > pile.d / 2 - 1e-6;
  // The floor of 1e-9 keeps the division in the face branch finite when the column's face
  // coincides with the pile's.
  const double amax = std::max(std::max(pile.a1x, pile.a1y), 1e-9);
  const bool farEdges = pile.c1 - pile.DP > pile.d / 2 - 1e-6 && pile.c2 - pile.DP > pile.d / 2 - 1e-6;
  double p1Half = 0, p1Face = 0, p2Half = 0, p2Face = 0;
  int k1 = 0;
  if (pile.round != 0) {
    k1 = 1;
    p1Half = (pile.c1 - pile.DP / 2) + (pile.c2 - pile.DP / 2) + (pile.d + pile.DP) * std::numbers::pi / 4;
    p1Face = (pile.c1 - pile.DP / 2) + (pile.c2 - pile.DP / 2) + pile.DP * std::numbers::pi / 4;
    p2Half = (pile.d + pile.DP) * std::numbers::pi;
    p2Face = pile.DP * std::numbers::pi;
  } else {
    k1 = 3;
    p1Half = pile.c1 + pile.c2 + pile.d;
    p1Face = pile.c1 + pile.c2;
    p2Half = 4 * (pile.d + pile.DP);
    p2Face = 4 * pile.DP;
  }
  // The perimeter goes into the stress function as well as into the product, so the two candidate
  // sections have to be compared by force and not by length. The factor for a near pile is the
  // perimeter ratio times (d/2)/amax and is held at 1 or more: with d 800, amax 200 and a ratio of
  // 1.3 it is 1.3 × 400 / 200 = 2.6.
  auto resist = [&](double half, double face, double& per, double& enh) {
    if (atHalf) {
      per = half;
      enh = 1.0;
    } else {
      per = face;
      enh = face > 0 ? std::max(1.0, half / face * (pile.d / 2) / amax) : 1.0;
    }
    const double phiVc = CalcuVc_ACI318(fc, 1.0, 20.0, pile.d, per, 0.75);
    return phiVc * per * pile.d / 1000 * enh;
  };
  double per1 = 0, e1 = 1, per2 = 0, e2 = 1;
  const double r1 = resist(p1Half, p1Face, per1, e1);
  double r = r1;
  int k = k1;
  // The full perimeter is a candidate only when the cap extends at least d/2 beyond the pile on
  // both outer sides, since otherwise it would run out of the concrete. When it wins, its length
  // and factor replace the corner's, so that b0 and e describe the section that k names.
  if (farEdges) {
    const double r2 = resist(p2Half, p2Face, per2, e2);
    if (r2 < r1) {
      r = r2;
      k = k1 + 1;
      per1 = per2;
      e1 = e2;
    }
  }
  if (code != nullptr) *code = k;
  if (b0 != nullptr) *b0 = per1;
  if (e != nullptr) *e = e1;
  return r;
}

// The corner of a three-pile cap, described by its angle theta instead of two edge distances. The
// distance a is capped at 2d on the local copy; the returned code follows the same 1 to 4 scheme
// as the corner-pile functions, and the result is in kN.
double CalcuDaisTriPunch_EC2(DaisTriPunchGeometry pile, double v, int* code, double* u) {
  const bool limited = pile.a > 2 * pile.d - 1e-6;
  if (limited) pile.a = 2 * pile.d;
  // The quotient 3.14/6.28 is exactly one half, so arc is theta/2 and a diameter times arc is the
  // length of an arc that spans theta. At 60 degrees t is 0.577 and arc is 0.524.
  const double t = std::tan(pile.theta / 2), arc = 3.14 * pile.theta / 6.28;
  const bool far = pile.c - pile.DP > 2 * pile.d - 1e-6 && limited;
  double u1 = 0, u2 = 0;
  int k1 = 0;
  if (pile.round != 0) {
    k1 = 1;
    // Two straight runs along the corner plus an arc of radius a + DP/2. With DP 400, a 300, c 700
    // and 60 degrees the runs give 608 mm and the arc 524 mm, 1132 mm together, against 3142 mm
    // round the whole pile.
    u1 = (pile.c - std::cos(pile.theta / 2) * pile.DP / 2) * 2 * t + (2 * pile.a + pile.DP) * arc;
    u2 = far ? (4 * pile.d + pile.DP) * std::numbers::pi : (2 * pile.a + pile.DP) * std::numbers::pi;
  } else {
    k1 = 3;
    // For a square pile the section is a straight cut across the corner at the distance a + c from
    // its tip, so its length is 2·tan(theta/2) times that distance: 1155 mm for a 300, c 700 and
    // 60 degrees.
    u1 = t * 2 * (pile.a + pile.c);
    // The full perimeter at a (2d when limited) round the pile's four faces, rounded at its corners.
    u2 = 4 * pile.DP + 2 * pile.a * std::numbers::pi;
  }
  const double r1 = v * u1 * pile.d / 1000, r2 = v * u2 * pile.d / 1000;
  const bool full = r2 < r1;
  if (code != nullptr) *code = full ? k1 + 1 : k1;
  if (u != nullptr) *u = full ? u2 : u1;
  return full ? r2 : r1;
}

// The ACI counterpart for a three-pile corner, with one distance a in place of a pair.
// IntlDaisTriPunch lists corners with a below d/2 without calling it, so there the section at d/2
// is the one in use.
double CalcuDaisTriPunch_ACI(DaisTriPunchGeometry pile, double fc, int* code, double* b0, double* e) {
  const bool atHalf = pile.a > pile.d / 2 - 1e-6;
  const double t = std::tan(pile.theta / 2), arc = 3.14 * pile.theta / 6.28, g = std::cos(pile.theta / 2);
  double half = 0, face = 0, halfRef = 0, faceRef = 0, fullHalf = 0, fullFace = 0;
  int k1 = 0;
  if (pile.round != 0) {
    k1 = 1;
    half = (pile.c - g * pile.DP / 2) * 2 * t + (pile.d + pile.DP) * arc;
    face = (pile.c - g * pile.DP / 2) * 2 * t + pile.DP * arc;
    // The reference pair takes DP/2 without the cosine and feeds only the ratio inside the
    // enhancement factor. The perimeter reported through b0 comes from the half and face pair
    // above. For a square pile the two pairs are equal.
    halfRef = (pile.c - pile.DP / 2) * 2 * t + (pile.d + pile.DP) * arc;
    faceRef = (pile.c - pile.DP / 2) * 2 * t + pile.DP * arc;
    fullHalf = (pile.d + pile.DP) * std::numbers::pi;
    fullFace = pile.DP * std::numbers::pi;
  } else {
    k1 = 3;
    half = halfRef = (pile.d / 2 + pile.c) * 2 * t;
    face = faceRef = 2 * pile.c * t;
    fullHalf = 4 * (pile.d + pile.DP);
    fullFace = 4 * pile.DP;
  }
  const double span = std::max(pile.a, 1e-9);
  auto resist = [&](double ph, double pf, double refH, double refF, double& per, double& enh) {
    per = atHalf ? ph : pf;
    enh = atHalf || refF <= 0 ? 1.0 : std::max(1.0, refH / refF * (pile.d / 2) / span);
    return CalcuVc_ACI318(fc, 1.0, 20.0, pile.d, per, 0.75) * per * pile.d / 1000 * enh;
  };
  double per = 0, enh = 1;
  double r = resist(half, face, halfRef, faceRef, per, enh);
  int k = k1;
  // As for the corner pile, the closed perimeter counts only if the cap reaches d/2 past the pile.
  // Its own lengths serve as the reference pair, and it replaces the corner section only when
  // strictly weaker.
  if (pile.c - pile.DP > pile.d / 2 - 1e-6) {
    double per2 = 0, enh2 = 1;
    const double r2 = resist(fullHalf, fullFace, fullHalf, fullFace, per2, enh2);
    if (r2 < r) r = r2, k = k1 + 1, per = per2, enh = enh2;
  }
  if (code != nullptr) *code = k;
  if (b0 != nullptr) *b0 = per;
  if (e != nullptr) *e = enh;
  return r;
}

double CalcuDaisSectShear_EC2(double b, double d, double a, double fck, double rho, double alphaCC, double* beta) {
  // EN 1992-1-1 6.2.2(6): β = av/(2d), av taken between 0.5d and 2d.
  const double bt = d > 0 ? ClampRatio(a, 0.5 * d, 2 * d) / (2 * d) : 1.0;
  if (beta != nullptr) *beta = bt;
  if (d <= 0 || b <= 0) return 0.0;
  double v = 0, vmin = 0;
  CalcuVRdc_EC2(d, 2 * d, fck, rho, &v, &vmin);  // av = 2d: no enhancement, β carries the span
  // 6.2.2(6): VEd (without β) <= 0.5·bw·d·ν·fcd, ν = 0.6(1 − fck/250).
  const double nu = 0.6 * (1 - fck / 250), limit = 0.5 * b * d * nu * alphaCC * fck / 1.5 / 1000;
  // The strut limit is compared after the division by β. Without it a section close to the piles
  // could claim up to four times its plain resistance, since β can fall to 0.25.
  return std::min(std::max(v, vmin) * b * d / 1000 / bt, limit);
}

// Shear resistance in kN of a two-pile cap taken as a beam with links: the smaller of the link
// term and the strut term. Asw is the area within one spacing s, in mm², and fyvk is the
// characteristic strength, turned into a design value here. A zero width, depth or spacing gives
// 0.
double CalcuDaisTwoPileShear_EC2(double b, double d, double fck, double fyvk, double Asw, double s, double alphaCC) {
  if (b <= 0 || d <= 0 || s <= 0) return 0.0;
  const double fywd = CalcuDaisTieFyd_EC2(fyvk);
  const double nu = 0.6 * (1 - fck / 250), fcd = fck * alphaCC / 1.5, z = 0.9 * d;
  const double m = Asw * fywd / (nu * fcd * b * s);
  // The strut angle at which links and struts would be exhausted together, with its cotangent
  // capped at 2.5. For fck 30, αcc 0.85, b 800, s 200, Asw 400 and grade 500, m is 0.121 and the
  // root 2.69, so 2.5 is used; with d 900 the links then carry 1762 kN. When m is 1 or more the
  // root would be zero or undefined, so 1.0 stands in and the strut term limits the result.
  const double cotT = m > 0 && m < 1 ? std::min(std::sqrt((1 - m) / m), 2.5) : (m <= 0 ? 2.5 : 1.0);
  const double vrds = Asw * fywd * z / s * cotT / 1000;
  // The strut term at 45 degrees, which is its largest value: 2908 kN for the example above, so
  // the links govern there.
  const double vrdmax = 0.5 * nu * fcd * b * z / 1000;
  return std::min(vrds, vrdmax);
}

// Links plus concrete, both with the factor 0.75, limited by the section's maximum. With fc 30,
// fyt 420, Av 400, s 200, b 800 and d 900 the links give 567 kN and the concrete 503 kN; the sum
// of 1070 kN stays under the limit of 2455 kN. A negative fc counts as 0 so that the root stays
// defined.
double CalcuDaisTwoPileShear_ACI(double b, double d, double fc, double fyt, double Av, double s) {
  if (b <= 0 || d <= 0 || s <= 0) return 0.0;
  const double root = std::sqrt(std::max(fc, 0.0));
  const double phiVn = 0.75 * fyt * Av * d / s + 0.75 * 0.17 * root * b * d;
  return std::min(phiVn, 0.75 * (0.66 + 0.17) * root * b * d) / 1000;
}

// ---- cap helpers ----

namespace {

// Dereferences the parameter pointer without a test. IntlDaisDesignAll returns early when it is
// null, and any other caller of the functions below has to ensure the same.
const CCalPara& IntlDaisPara(const CBaseModel& model) { return *model.m_pCalPara; }
// The cast yields null both for a missing set and for a set of another type. The design functions
// return on null, so they leave the results alone until IntlDaisDesignAll has installed a set of
// the right type.
CDaisSectEU* IntlDaisEU(const CDais& d) { return dynamic_cast<CDaisSectEU*>(d.m_pSectEU); }
CDaisSectUS* IntlDaisUS(const CDais& d) { return dynamic_cast<CDaisSectUS*>(d.m_pSectUS); }
double IntlDaisFck(const CBaseModel& model) { return IntlDaisPara(model).ConcreteStrength(CCalPara::kDAIS); }
// Distance from the concrete face to the steel's centre, in mm: nBHC 40 gives 50. The helpers
// below convert between the whole depth h and the effective depth with this one value, so the two
// depths agree only if the sections were built with the same one.
double IntlDaisAs(const CBaseModel& model) { return IntlDaisPara(model).nBHC[CCalPara::kDAIS] + 10.0; }
// The starting value of 235 is what remains if the lookup writes nothing, so the strength never
// begins at 0 and the divisions by it stay finite.
double IntlDaisFyk(const CCalPara* para, int grade) {
  float fyk = 235, fykc = 0;
  GetRebarFyk(para, grade, &fyk, &fykc);
  return fyk;
}
double IntlDaisMainFyk(const CBaseModel& model) {
  return IntlDaisFyk(model.m_pCalPara, IntlDaisPara(model).nSteelLevel[CCalPara::kDAIS]);
}
double IntlDaisStirrupFyk(const CBaseModel& model) {
  return IntlDaisFyk(model.m_pCalPara, IntlDaisPara(model).nGJLevel[CCalPara::kDAIS]);
}
double IntlDaisUserRho(const CBaseModel& model) { return IntlDaisPara(model).MINGJ[CCalPara::kDAIS]; }
// The user's minimum can only raise a code minimum, and a value of practically zero means that
// none was given: 0.002 replaces 0.0015, while 0.001 leaves it.
double IntlDaisRaise(const CBaseModel& model, double rho) {
  const double p = IntlDaisUserRho(model);
  return p > 1e-10 && p >= rho ? p : rho;
}
// Resistance over load, at most 50. The same 50 is written into fresh results and records, so a
// section without load looks like one not yet governed. The quotient keeps the sign of S, which is
// why the punching and shear checks hold their loads at 0 or above before calling this.
double IntlDaisRatio(double R, double S) {
  if (std::fabs(S) <= 1e-6) return 50.0;
  return std::min(50.0, R / S);
}
double IntlDaisCombN(const RunContext&, const CDais& d, int comb) {
  return DaisLoadsOf(d).Comb(comb).n;
}
// Largest pile reaction of the combination (kN): a tie of a three-pile strut-and-tie cap carries the thrust
// of the pile at its end, R·(its distance from the column)/d, not the share of a concentric load.
double IntlDaisMaxPileR(std::span<const DaisPileRec> piles) {
  // Starting from 0 means that piles in tension do not count and a cap with uplift on every pile
  // gives no tie force.
  double r = 0.0;
  for (int j = 0; j < std::ssize(piles); ++j) r = std::max(r, piles[j].R);
  return r;
}
// A pile that is not in the buffer gives 0, which the checks turn into the ratio 50.
double IntlDaisPileR(std::span<const DaisPileRec> piles, int pile) {
  for (int j = 0; j < std::ssize(piles); ++j)
    if (piles[j].pile == pile) return piles[j].R;
  return 0.0;
}
// Load of a carried member or the reaction of a pile (id: column, 10000 + wall, 20000 + pile).
// EC2 bending: the member-design library (EN 1992-1-1 6.1) with the minimum ratio of 9.2.1.1.
double IntlDaisBend_EC2(const CBaseModel& model, double M, double b, double d, double& rhoMin) {
  // Steel in mm² for the whole width b, not per metre; the callers divide by the width. The
  // minimum ratio is worked out here and not read back from the library, and the user's minimum is
  // not yet in it: callers apply IntlDaisRaise afterwards.
  const double fck = IntlDaisFck(model), fyk = IntlDaisMainFyk(model), a = IntlDaisAs(model);
  rhoMin = DujiMinRatio_EC2(fck, fyk);
  RkArgs x;
  x.I(1, 0);
  x.F(2, 1.0f);
  // The library takes the whole depth and the distances to the steel, so d + a rebuilds the depth
  // from which it derives d again.
  x.F(4, static_cast<float>(b)), x.F(5, static_cast<float>(d + a));
  x.F(10, static_cast<float>(a)), x.F(11, static_cast<float>(a));
  x.F(12, static_cast<float>(fck)), x.F(13, static_cast<float>(fyk)), x.F(14, static_cast<float>(M));
  x.F(15, 1.0f), x.F(16, static_cast<float>(IntlDaisPara(model).EuroConcreteCoef)),
      x.F(17, 0.85f);  // αcc: the project's
  // Slot 0 stays unused so that the indices match the argument numbers of the library call. The
  // arguments are passed by address, and slot 28 is deliberately null.
  void* p[30];
  for (int i = 1; i <= 29; ++i) p[i] = x.P(i);
  p[28] = nullptr;
  ec2_beam_moment(p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12], p[13], p[14], p[15], p[16],
                  p[17], p[18], p[19], p[20], p[21], p[22], p[23], p[24], p[25], p[26], p[27], p[28], p[29]);
  return x.Out(24);
}

// EC2 tie of a deep cap: T (kN) over fyd.
double IntlDaisTie_EC2(const CBaseModel& model, double T, double& rhoMin) {
  // kN times 1000 over MPa gives mm²: a tie of 870 kN in grade 500 needs 870000/435 = 2000 mm².
  // The minimum ratio is set even when there is no tension, because the caller derives the minimum
  // steel from it in either case.
  const double fyk = IntlDaisMainFyk(model);
  rhoMin = DujiMinRatio_EC2(IntlDaisFck(model), fyk);
  return T > 1e-6 ? T * 1000 / CalcuDaisTieFyd_EC2(fyk) : 0.0;
}

// ACI rectangular stress block (22.2.2) with its minimum ratio.
double IntlDaisBend_ACI(const CBaseModel& model, double M, double b, double d, double& rhoMin) {
  // The minimum needs the gross depth, rebuilt as d plus the distance to the steel. The steel
  // returned is for the whole width b, as with the EC2 helper, so both fit the same code in the
  // callers.
  const double fc = IntlDaisFck(model), fy = IntlDaisMainFyk(model);
  double As = 0;
  CalcuSectAs_ACI(&As, M, static_cast<float>(fc), static_cast<float>(fy), b, d);
  rhoMin = CalcuDaisRhoMin_ACI(fc, fy, d + IntlDaisAs(model), d);
  return As;
}

// Keeps the largest positive moment seen so far; zero and negative moments leave the field as it
// was.
void IntlDaisMoment(float& field, double v) {
  if (v > 1e-6 && v + 1e-6 > field) field = static_cast<float>(v);
}

// A strip of a cap analysed by plates: the extreme plate moment of its face, the steel of its own plate by
// the edition's base design.
void IntlDaisPlateSectBending(const RunContext& run, const CDais& cap, int edition, int comb, const DaisBendSect& s,
                              CDaisResult& res, DaisSecMd& rec) {
  // Sides 0 and 1 are the bottom steel along x and y, 2 and 3 the top steel along x and y; the
  // pointer arrays below follow that order. Any other side is ignored.
  const int c = s.side;
  if (c < 0 || c > 3) return;
  const double M = CalcuDaisFeaSecMoment(run.model, cap, comb, s, 0);
  float* moment[4] = {&res.Mx, &res.My, &res.Mx_top, &res.My_top};
  // Bottom moments are kept as the largest value and top moments as the smallest, because hogging
  // is negative. A single comparison for all four would leave the top fields at 0.
  if (c < 2 ? M + 1e-6 > *moment[c] : M - 1e-6 < *moment[c]) *moment[c] = static_cast<float>(M);
  const double perM = CalcuDaisFeaSecSteel(run, cap, comb, s, edition);
  const double theta = c % 2 == 0 ? 0.0 : std::numbers::pi / 2;
  const double along = c % 2 == 0 ? std::fabs(std::cos(theta)) * perM : std::fabs(std::sin(theta)) * perM;
  float* steel[4] = {&res.Asx, &res.Asy, &res.Asx_top, &res.Asy_top};
  // Steel of 1 mm² per metre or less is treated as none, so numerical noise from the plate results
  // does not reach the combination's summary.
  if (along > 1.0 && along + 1e-6 > *steel[c]) *steel[c] = static_cast<float>(along);
  const double d = s.h0, b0 = s.width;
  // The summary fields above are filled for every combination, but the section records that follow
  // take only combinations of kind 1.
  if (d <= 0 || b0 <= 0 || s.chord <= 0 || res.m_nKind != 1) return;
  const double rho =
      edition == 1 ? CalcuRhoMin_EC2(IntlDaisPara(run.model))
                   : IntlDaisRaise(run.model, CalcuDaisRhoMin_ACI(IntlDaisFck(run.model), IntlDaisMainFyk(run.model),
                                                                  d + IntlDaisAs(run.model), d));
  // Sections of different width are ranked by steel per metre averaged over the full chord, that
  // is AsCalc·b0/b. A strip with 1500 mm²/m over 2000 mm of a 3000 mm chord ranks as 1000. An
  // untouched record has no width and counts as 0, so the first valid section fills it, even with
  // no steel.
  const double held = rec.b > 0 ? double(rec.AsCalc) * rec.b0 / rec.b : 0.0;
  if (b0 * perM / s.chord + 1e-6 <= held) return;
  rec.type = 2;
  rec.face = c >= 2 ? 1 : 0;
  rec.theta = static_cast<float>(theta);
  rec.b = static_cast<float>(s.chord);
  rec.b0 = static_cast<float>(b0);
  rec.d = static_cast<float>(d);
  rec.M = static_cast<float>(CalcuDaisFeaSecMoment(run.model, cap, comb, s, 1));
  rec.comb = comb;
  rec.AsCalc = static_cast<float>(perM);
  rec.AsMin = static_cast<float>(rho * d * 1000);
}

// Column and step sections of either edition (the library set differs only in its record list).
template <class Set>
void IntlDaisSectBending(const RunContext& run, CDais& cap, int edition, int comb, std::span<const DaisPileRec> piles,
                         const DaisBendSect* sects, int n, Set* set) {
  // Works through the sections of one combination, raising the envelope in its result and the
  // governing record in the set. Pile reactions must already be those of this combination, since
  // the moments are summed from them. A missing result or set ends the call without any change.
  CDaisResult* res = cap.GetCombResult(comb);
  if (res == nullptr || set == nullptr) return;
  const double N = IntlDaisCombN(run, cap, comb);
  int k = 0;
  for (int i = 0; i < n; ++i) {
    const DaisBendSect& s = sects[i];
    if (s.kind != 0 && s.kind != 1 && s.kind != 2) continue;
    // k counts only accepted sections, and it advances before the later tests that may skip one.
    // This keeps a section in the same record for every combination, which the comparison with the
    // held value relies on.
    if (k >= set->m_SecM.GetSize()) break;
    DaisSecMd& rec = set->m_SecM[k++];
    if (s.kind == 2) {
      IntlDaisPlateSectBending(run, cap, edition, comb, s, *res, rec);
      continue;
    }
    const double M = AddDaisFsbSectMoment(run, cap, comb, s.line, s.width, CalcuDaisSecMoment(piles, s));
    // The section's normal splits an oblique moment between the two axes. With the normal at 30
    // degrees, 1000 kNm counts as 866 towards Mx and 500 towards My, and the steel is split in the
    // same way.
    const double th = SectNormalAngle(s.line);
    const double cx = std::fabs(std::cos(th)), sy = std::fabs(std::sin(th));
    IntlDaisMoment(res->Mx, cx * M);
    IntlDaisMoment(res->My, sy * M);
    const double d = s.h0, b0 = s.width;
    if (d <= 0 || b0 <= 0 || s.chord <= 0) continue;
    double As = 0, rho = 0;
    if (edition == 1) {
      const double L = cap.GetPileSpan(run.model, std::fabs(std::cos(rec.theta)) >= 0.001 ? 1 : 0);
      // Below a span to depth ratio of about 2 the cap counts as deep and a tie replaces the
      // bending design; caps analysed by plates keep to bending. GetPileSpan answers 100000 for
      // layouts that have no such span, which fails this test and so also leads to bending.
      if (cap.IsFea(run.model) == 0 && L / std::max(d, 1.0) < 1.999)
        As = IntlDaisTie_EC2(run.model, L * N / (8 * d), rho);
      else
        As = IntlDaisBend_EC2(run.model, M, b0, d, rho);
    } else {
      As = IntlDaisBend_ACI(run.model, M, b0, d, rho);
    }
    rho = IntlDaisRaise(run.model, rho);
    // Both values are mm² per metre of width: 3000 mm² over a width of 2000 mm becomes 1500. The
    // ratio is raised to the user's minimum first, so AsMin in the record already includes it.
    const double perM = As / (b0 / 1000), minPerM = rho * d * 1000;
    if (cx * perM > 1.0 && cx * perM + 1e-6 > res->Asx) res->Asx = static_cast<float>(cx * perM);
    if (sy * perM > 1.0 && sy * perM + 1e-6 > res->Asy) res->Asy = static_cast<float>(sy * perM);
    // The envelope above serves every combination; the governing record is kept from combinations
    // of kind 1 alone.
    if (res->m_nKind != 1) continue;
    const double held = rec.b > 0 ? double(rec.AsCalc) * rec.b0 / rec.b : 0.0;
    // Same ranking over the chord as for plate strips. On a tie the later combination takes the
    // record.
    if (b0 * perM / s.chord + 1e-6 > held) {
      rec.type = s.kind;
      rec.face = 0;
      rec.theta = static_cast<float>(th);
      rec.b = static_cast<float>(s.chord);
      rec.b0 = static_cast<float>(b0);
      rec.d = static_cast<float>(d);
      rec.M = static_cast<float>(M);
      rec.comb = comb;
      rec.AsCalc = static_cast<float>(perM);
      rec.AsMin = static_cast<float>(minPerM);
    }
  }
}

// Reinforcement ratio of the cap for a shear or punching section: ρx, ρy of the governing EC2
// sections (at most 0.02) or the minimum ratio.
void IntlDaisRho(const CBaseModel& model, const CDais& cap, double& rx, double& ry, bool& found) {
  // Needs finished bending records, so it has to run after the bending pass over all combinations;
  // called earlier it would fall back to the minimum ratio or read a section that does not govern
  // yet. Without governing sections both directions receive the same minimum, and found tells the
  // caller which case applied.
  found = cap.GetMaxRebarRatio(rx, ry) != 0;
  if (!found) rx = ry = DujiMinRatio_EC2(IntlDaisFck(model), IntlDaisMainFyk(model));
  rx = std::min(rx, 0.02);
  ry = std::min(ry, 0.02);
}

// The lower ratio wins; at equal ratios the larger shear does. The second rule matters at the cap
// of 50, where many combinations tie: it lets a fresh record, which starts at 50, still receive
// its geometry and the largest shear.
template <class Rec>
bool IntlDaisReplacesShear(const Rec& r, double rs, double V) {
  return rs < r.RS - 1e-6 || (std::fabs(rs - r.RS) <= 1e-6 && std::fabs(V) + 1e-6 >= std::fabs(r.VEd1));
}

}  // namespace

// ---- cap queries ----

int CDais::MakePileBuffer_EUUS(const CBaseModel& model, DaisPileRec* piles, int& n, int capacity) const {
  // Fills the common pile buffer and then replaces the sizes by those of the pile definitions. A
  // return of 0 means that the piles did not go into the buffer, and the caller must not use it.
  // The pile numbers in the buffer are used as indices without a test, so they must point at
  // existing piles.
  if (MakePileBuffer(model, piles, n, capacity) == 0) return 0;
  for (int i = 0; i < n; ++i) {
    const CPile* p = model.m_aPile.GetAt(piles[i].pile);
    const CPileDef* def = p->GetDefPtr(model);
    piles[i].round = p->IsRound(model) ? 1 : 0;
    // The definition's B is taken where there is one, otherwise the width already in the buffer.
    // Width is overwritten only after size has read it, so the order of these two lines matters.
    piles[i].size = def != nullptr ? def->B : piles[i].width;
    piles[i].width = piles[i].size;
  }
  return 1;
}

// Span between piles for the deep-cap test and the tie force, in mm. 100000 is the answer wherever
// no span applies: fewer than two or more than four piles, a missing pile, or a layout outside the
// cases below. Divided by any real depth it lies far above the limit of 2, so such caps are
// designed for bending.
double CDais::GetPileSpan(const CBaseModel& model, int code) const {
  const CBaseModel* m = &model;
  const INT_PTR n = m_aPile.GetSize();
  if (n < 2 || n > 4) return 100000.0;
  std::vector<gePoint2d> p;
  for (INT_PTR i = 0; i < n; ++i) {
    const int k = m_aPile[i];
    if (k < 0 || k >= m->m_aPile.GetSize() || m->m_aPile[k] == nullptr) return 100000.0;
    double x = 0, y = 0;
    // Local coordinates are used so that the test of a common row further down does not depend on
    // how the cap is turned in the plan.
    ToLocal(m->m_aPile[k]->m_pt.x, m->m_aPile[k]->m_pt.y, x, y);
    p.emplace_back(x, y);
  }
  if (n == 2) return p[0].DistanceTo(p[1]);
  // Three piles have a span only as an equilateral cap (type 7) or an isosceles one (type 10), and
  // only if the shape's parameters can be found. In the isosceles case code 2 selects the second
  // length, a·b, and any other code the base a.
  if (n == 3) {
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, h0 = 0;
    if (m_nCalcuType == 7 && GetEquilateralPara(model, a, b, c, h0) != 0) return a;
    if (m_nCalcuType == 10 && GetIsoscelesPara(model, a, b, c, d, e, f, h0) != 0) return code == 2 ? a * b : a;
    return 100000.0;
  }
  if (m_nCalcuType != 16) return 100000.0;
  double xmin = DBL_MAX, xmax = -DBL_MAX;
  for (const gePoint2d& q : p) {
    xmin = std::min(xmin, q.x);
    xmax = std::max(xmax, q.x);
  }
  // The piles count as one row only if they lie within 50 mm of the first pile's local y. A cap
  // with two rows therefore gets 100000 and is designed for bending.
  for (const gePoint2d& q : p)
    if (std::fabs(q.y - p[0].y) > 50) return 100000.0;
  return code == 1 ? 0.0 : xmax - xmin;
}

// Ratios of the sections that govern in x and y, returned through rx and ry. On a return of 0 the
// two outputs are untouched: there is no EC2 set, no governing section in one direction, or a
// section without area. IntlDaisRho supplies values of its own in that case.
int CDais::GetMaxRebarRatio(double& rx, double& ry) const {
  const CDaisSectEU* s = IntlDaisEU(*this);
  if (s == nullptr) return 0;
  const int ix = s->GetWorstSecMx(), iy = s->GetWorstSecMy();
  if (ix < 0 || iy < 0) return 0;
  const DaisSecMd& a = s->m_SecM[ix];
  const DaisSecMd& b = s->m_SecM[iy];
  if (double(a.b0) * a.d <= 0 || double(b.b0) * b.d <= 0) return 0;
  // Uses the steel that will be provided, the larger of calculated and minimum. The width cancels
  // out: 1500 mm² per metre at d 900 gives 1500/900000 = 0.00167.
  auto ratio = [](const DaisSecMd& r) {
    const float x = r.b0 * r.AsCalc * 0.001f, y = r.b0 * r.AsMin * 0.001f;
    return std::max(x, y) / (double(r.b0) * r.d);
  };
  rx = ratio(a);
  ry = ratio(b);
  return 1;
}

// Returns 1 for a two-pile cap whose pile distance is less than about twice its whole height: 1800
// over 1000 is deep, 2100 over 1000 is not. The test uses the full height of both steps, while the
// tie force works with the effective depth. With another pile count or no definition, l and h stay
// as the caller set them.
int CDais::GetDeepBeamPara(const CBaseModel& model, double& l, double& h) const {
  const CBaseModel* m = &model;
  if (m_aPile.GetSize() != 2 || m_pDef == nullptr) return 0;
  const CPile* a = m->m_aPile.GetAt(m_aPile[0]);
  const CPile* b = m->m_aPile.GetAt(m_aPile[1]);
  l = a->m_pt.DistanceTo(b->m_pt);
  h = m_pDef->m_nHeight1 + m_pDef->m_nHeight2;
  return h > 0 && l / h <= 1.999 ? 1 : 0;
}

// ---- bending ----

void CDais::DesignSectBending_EU(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                 const DaisBendSect* sects, int n) {
  // The edition number 1 stands for EC2 and 2 for ACI in all the shared helpers. The set passed
  // along must match it, as the helpers pick formulas by the number and records by the set's type.
  IntlDaisSectBending(run, *this, 1, comb, piles, sects, n, IntlDaisEU(*this));
}

void CDais::DesignSectBending_US(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                 const DaisBendSect* sects, int n) {
  IntlDaisSectBending(run, *this, 2, comb, piles, sects, n, IntlDaisUS(*this));
}

namespace {

// Moment and shear of a two-pile section from the piles on its far side; of a cap analysed by plates, its
// plate moments and shears over the section width.
void IntlDaisTwoPileForces(const RunContext& run, const CDais& cap, int comb, const DaisTwoPileSect& sec,
                           std::span<const DaisPileRec> piles, double& M, double& V) {
  // Plate values are per metre, so they are multiplied by the width in metres, and the side picks
  // the direction. Kind 3 is served both ways: from plates when the cap is analysed by them,
  // otherwise from the pile reactions. A kind without a source leaves both forces at 0.
  M = V = 0;
  if ((sec.kind == 1 || sec.kind == 3) && cap.IsFea(run.model) != 0) {
    double m1 = 0, m2 = 0, q1 = 0, q2 = 0;
    cap.GetFeaPlateMaxMoment(run.model, &m1, &m2, comb, 1);
    cap.GetFeaPlateMaxShear(run.model, &q1, &q2, comb);
    M = sec.width * (sec.side == 1 ? m2 : m1) / 1000;
    V = sec.width * (sec.side == 1 ? q2 : q1) / 1000;
    return;
  }
  if (sec.kind != 0 && sec.kind != 3) return;
  DaisShearSect t;
  // Only the line is set, because the sum over the piles needs just the side of it on which each
  // pile stands.
  t.line = sec.line;
  CalcuDaisSecShear(piles, t, M, V);
}

// Stirrups of a two-pile section by the library: calculated and minimum area within s, and the section's
// shear limit (kN).
void IntlDaisTwoPileStirrups(const RunContext& run, int edition, int comb, double V, double b, double h, double h0,
                             double& asv, double& asvMin, double& vmax) {
  // Runs the edition's combined shear and torsion routine for one section. The area results are
  // for one spacing s and not per metre, which is how IntlDaisTwoPileAsv and the resistance
  // formulas expect them. Negative shear is passed as 0.
  const CCalPara& p = IntlDaisPara(run.model);
  const float s = p.m_nFBeamSteelSpace, a = static_cast<float>(h - h0);
  const float fc = static_cast<float>(IntlDaisFck(run.model)), fyv = static_cast<float>(IntlDaisStirrupFyk(run.model));
  const float fy = static_cast<float>(IntlDaisMainFyk(run.model));
  RkArgs x;
  x.I(1, 0);
  if (edition == 1) {
    x.F(2, 1.0f);
    x.F(4, static_cast<float>(b)), x.F(5, static_cast<float>(h)), x.F(6, a), x.F(7, s);
    x.F(8, fc), x.F(9, fyv), x.F(10, fy), x.F(11, static_cast<float>(std::max(V, 0.0)));
    x.F(15, 45.0f), x.F(16, 1.0f), x.F(18, static_cast<float>(p.EuroConcreteCoef)), x.F(19, 0.85f);
    void* q[33];
    for (int k = 1; k <= 32; ++k) q[k] = x.P(k);
    q[31] = nullptr;
    ec2_shear_torsion(q[1], q[2], q[3], q[4], q[5], q[6], q[7], q[8], q[9], q[10], q[11], q[12], q[13], q[14], q[15],
                      q[16], q[17], q[18], q[19], q[20], q[21], q[22], q[23], q[24], q[25], q[26], q[27], q[28], q[29],
                      q[30], q[31], q[32]);
    asv = x.Out(25);
    asvMin = x.Out(21);
    const double u = x.Out(29);
    // The routine's result is read as the ratio of shear to limit, so the limit is found by
    // dividing back: 600 kN at a ratio of 0.3 means 2000 kN. Without shear the ratio is 0 and the
    // limit is reported as 0, which therefore does not mean that the section has no strength.
    vmax = u > 0 ? std::max(V, 0.0) / u : 0.0;
  } else {
    // The ACI routine is told whether the combination contains seismic load, so the same shear can
    // lead to different stirrups in two combinations.
    const int seismic = IsLoadedSeismicComb(run.model, run.combs, comb);
    x.I(2, 1);
    x.F(4, static_cast<float>(b)), x.F(5, static_cast<float>(h)), x.F(6, a), x.F(7, s);
    x.F(8, fc), x.F(9, fyv), x.F(10, fy), x.F(11, static_cast<float>(std::max(V, 0.0)));
    x.I(14, seismic);
    void* q[31];
    for (int k = 1; k <= 30; ++k) q[k] = x.P(k);
    q[29] = q[30] = nullptr;
    ACI14_shear_torsion(q[1], q[2], q[3], q[4], q[5], q[6], q[7], q[8], q[9], q[10], q[11], q[12], q[13], q[14], q[15],
                        q[16], q[17], q[18], q[19], q[20], q[21], q[22], q[23], q[24], q[25], q[26], q[27], q[28],
                        q[29], q[30]);
    asv = x.Out(22);
    asvMin = x.Out(18);
    // Here the routine gives the limit as a stress, so unlike in the EC2 branch the force comes
    // from b·h0 and is available without shear too.
    vmax = h0 * x.Out(27) * b / 1000;
  }
}

// ACI two-pile bending through the library: required steel and minimum ratio.
double IntlDaisTwoPileBend_ACI(const CBaseModel& model, double M, double b, double h, double& rhoMin) {
  // Returns steel in mm² for the whole width b and takes the whole depth h. The minimum ratio
  // comes from the library and is already raised to the user's value here, so the caller must not
  // expect the plain code minimum. A negative moment is designed as 0.
  const float a = static_cast<float>(IntlDaisAs(model));
  RkArgs x;
  x.I(1, 0);
  x.I(2, 1);
  x.F(5, static_cast<float>(b)), x.F(6, static_cast<float>(h));
  x.F(11, a), x.F(12, a), x.F(13, static_cast<float>(IntlDaisFck(model))),
      x.F(14, static_cast<float>(IntlDaisMainFyk(model)));
  x.F(15, static_cast<float>(std::max(M, 0.0)));
  void* p[29];
  for (int i = 1; i <= 26; ++i) p[i] = x.P(i);
  p[27] = p[28] = nullptr;
  ACI14_beam_moment(p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12], p[13], p[14], p[15],
                    p[16], p[17], p[18], p[19], p[20], p[21], p[22], p[23], p[24], p[25], p[26], p[27], p[28]);
  rhoMin = x.Out(21);
  const double user = IntlDaisUserRho(model);
  if (user > rhoMin) rhoMin = user;
  return x.Out(23);
}

// Designs bending steel and stirrups of the two-pile sections for one combination.
// CheckTwoPileShear_EU and CheckTwoPileShear_US later read the stirrups recorded here, so this has
// to run for every combination before either of them.
template <class Set>
void IntlDaisTwoPileBeam(const RunContext& run, CDais& cap, int edition, int comb, std::span<const DaisPileRec> piles,
                         const DaisTwoPileSect* sects, int n, Set* set) {
  CDaisResult* res = cap.GetCombResult(comb);
  if (res == nullptr || set == nullptr) return;
  const double N = IntlDaisCombN(run, cap, comb);
  double l = 0, hh = 0;
  // Only EC2 has the deep branch, so the ACI edition passes on 0 without looking at the cap's
  // proportions.
  const int deep = edition == 1 ? cap.GetDeepBeamPara(run.model, l, hh) : 0;
  int k = 0;
  for (int i = 0; i < n; ++i) {
    const DaisTwoPileSect& sec = sects[i];
    if (sec.kind != 0 && sec.kind != 1 && sec.kind != 3) continue;
    // As in the other section loops, records are numbered by accepted sections, so a section finds
    // its own record again in the next combination.
    if (k >= set->m_SecTwoPile.GetSize()) break;
    auto& r = set->m_SecTwoPile[k++];
    double M = 0, V = 0;
    IntlDaisTwoPileForces(run, cap, comb, sec, piles, M, V);
    M = AddDaisFsbSectMoment(run, cap, comb, sec.line, sec.width, M);
    V = AddDaisFsbSectShear(run, cap, comb, sec.line, sec.width, V);
    // The library routines work from the whole depth, which is rebuilt from the section's own
    // distance to the steel.
    const double h = sec.h0 + sec.as;
    double As = 0, rho = 0;
    if (edition == 1) {
      double ratio = 0, asMin = 0;
      cap.CalcuTwoPileBending_EU(run.model, M, N, deep, sec.width, h, As, ratio, asMin, rho);
    } else {
      As = IntlDaisTwoPileBend_ACI(run.model, M, sec.width, h, rho);
    }
    double asv = 0, asvMin = 0, vmax = 0;
    IntlDaisTwoPileStirrups(run, edition, comb, V, sec.width, h, sec.h0, asv, asvMin, vmax);
    const double s = IntlDaisPara(run.model).m_nFBeamSteelSpace;
    // For two-pile caps the summary fields have a special meaning: Asx holds the bending steel of
    // the whole width and Asy the stirrup area within one spacing, with Mx and V as the forces
    // that belong to them. Elsewhere Asx and Asy are steel per metre in the two directions.
    if (As + 1e-6 > res->Asx) {
      res->Asx = static_cast<float>(As);
      res->Mx = static_cast<float>(M);
    }
    if (asv + 1e-6 > res->Asy) {
      res->Asy = static_cast<float>(asv);
      res->V = static_cast<float>(V);
    }
    // A negative value cannot be an area, so it sets these results apart from those where
    // IntlDaisReset left a plain 0.
    res->Asx_top = -1.0f;
    if (res->m_nKind != 1) continue;
    // More steel wins, and at equal steel the larger moment. The second rule still picks a
    // meaningful combination when several need none at all.
    if (As > r.AsCalc + 1e-6 || (std::fabs(As - r.AsCalc) <= 1e-6 && std::fabs(M) + 1e-6 >= std::fabs(r.M))) {
      r.theta = static_cast<float>(SectNormalAngle(sec.line));
      r.b = static_cast<float>(sec.width);
      r.d = static_cast<float>(sec.h0);
      r.as = static_cast<float>(sec.as);
      r.M = static_cast<float>(M);
      r.combM = comb;
      r.AsCalc = static_cast<float>(As);
      r.RsMin = static_cast<float>(rho);
      // The two editions have different record types; the test for a member lets one template fill
      // the extra fields where they exist and still compile for the other type.
      if constexpr (requires { r.zivLen; }) {
        r.zivLen = static_cast<float>(sec.ln);
        r.MAlt = static_cast<float>(N);
        r.combM2 = comb;
      }
    }
    // Judged apart from bending, so one record may hold the moment of one combination and the
    // shear of another; combM and combV tell them apart.
    if (asv > r.AsvCalc + 1e-6 || (std::fabs(asv - r.AsvCalc) <= 1e-6 && std::fabs(V) + 1e-6 >= std::fabs(r.V))) {
      r.V = static_cast<float>(V);
      r.combV = comb;
      r.AsvCalc = static_cast<float>(asv);
      // The minimum is stored as a ratio to s·b: 160 mm² at s 200 and b 800 becomes 0.001.
      // IntlDaisTwoPileAsv multiplies by the same s and the stored width to get the area back.
      r.RsvMin = static_cast<float>(s > 0 && sec.width > 0 ? asvMin / (s * sec.width) : 0.0);
      r.Vmax = static_cast<float>(vmax);
      if constexpr (requires { r.AshCalc; }) {
        r.a = static_cast<float>(sec.a);
        r.AshCalc = -1.0f;
        r.RshMin = -1.0f;
      }
    }
  }
}

// Stirrups of the two-pile sections within one spacing: the calculated or the minimum area.
template <class Set>
double IntlDaisTwoPileAsv(const CBaseModel& model, const Set& set) {
  // One stirrup area for the whole cap, the largest over all recorded sections, whether calculated
  // or minimum. It is final only once every combination has been designed.
  const double s = IntlDaisPara(model).m_nFBeamSteelSpace;
  double asv = 0;
  for (INT_PTR i = 0; i < set.m_SecTwoPile.GetSize(); ++i) {
    const auto& r = set.m_SecTwoPile[i];
    asv = std::max({asv, static_cast<double>(r.AsvCalc), s * r.RsvMin * r.b});
  }
  return asv;
}

}  // namespace

void CDais::CalcuTwoPileBending_EU(const CBaseModel& model, double M, double N, int deep, double b, double h,
                                   double& As, double& ratio, double& AsMin, double& rhoMin) const {
  // Steel of a two-pile section under EC2. The tie formula is plain statics: each pile carries N/2
  // at the arm L/2 over the depth h0. With L 1600, h0 900 and N 3000 the tie takes 1333 kN, which
  // is 3065 mm² in grade 500. N enters only in the deep case and M only in the other.
  const double h0 = h - IntlDaisAs(model);
  As = ratio = AsMin = 0;
  rhoMin = DujiMinRatio_EC2(IntlDaisFck(model), IntlDaisMainFyk(model));
  if (h0 > 0 && b > 0) {
    // A deep cap carries the pile reactions by a tie: T = Lp N / (4 h0).
    As = deep != 0 ? IntlDaisTie_EC2(model, GetPileSpan(model, 0) * N / (4 * h0), rhoMin)
                   : IntlDaisBend_EC2(model, std::max(M, 0.0), b, h0, rhoMin);
    ratio = As / (b * h0);
  }
  // Raised last, because both steel helpers above write the plain code minimum into rhoMin and
  // would overwrite the user's value. AsMin then follows from the raised ratio.
  rhoMin = IntlDaisRaise(model, rhoMin);
  AsMin = rhoMin * b * h0;
}

void CDais::DesignTwoPileBeam_EU(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                 const DaisTwoPileSect* sects, int n) {
  IntlDaisTwoPileBeam(run, *this, 1, comb, piles, sects, n, IntlDaisEU(*this));
}

void CDais::DesignTwoPileBeam_US(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                 const DaisTwoPileSect* sects, int n) {
  IntlDaisTwoPileBeam(run, *this, 2, comb, piles, sects, n, IntlDaisUS(*this));
}

// ---- punching ----

void CDais::CheckCornerPilePunch_EU(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                    const DaisCornerPile* sects, int n) {
  // Each corner's pile reaction is compared with its punching resistance, and the lowest ratio is
  // kept in the combination and in the corner's record. Only combinations of kind 1 are checked.
  // The concrete stress depends on the steel ratios, so all bending design must be complete by
  // now.
  CDaisSectEU* eu = IntlDaisEU(*this);
  CDaisResult* res = GetCombResult(comb);
  if (res == nullptr || res->m_nKind != 1 || eu == nullptr || m_pDef == nullptr) return;
  const double fck = IntlDaisFck(run.model);
  double rx = 0, ry = 0;
  bool found = false;
  IntlDaisRho(run.model, *this, rx, ry, found);
  const bool sloped = m_pDef->Step2IsConical() != 0 && IntlDaisPara(run.model).nCQMark == 1;
  for (int i = 0; i < n && i < eu->m_SecCornerPile.GetSize(); ++i) {
    const DaisCornerPile& c = sects[i];
    // A pile in tension does not punch, so its reaction counts as 0 and the ratio becomes 50.
    const double V = std::max(IntlDaisPileR(piles, c.pile), 0.0);
    int round = 0;
    double DP = 0;
    // Shape and size come from the pile buffer, where MakePileBuffer_EUUS has put the definition's
    // values.
    for (int j = 0; j < std::ssize(piles); ++j)
      if (piles[j].pile == c.pile) round = piles[j].round, DP = piles[j].size;
    const double d = c.h0;
    double R = 0, u = 0;
    int code = 0;
    if (sloped) {
      // Effective areas of the sloped step (as the Chinese-code check) times the shear stresses.
      const double h1 = m_pDef->m_nHeight1 - IntlDaisAs(run.model), H = h1 + m_pDef->m_nHeight2;
      // Area of a section through the step whose length is the edge part b plus half the spread q,
      // times the lower depth. q is the inner distance a − b but at most h1: with a1x 300, c1 600
      // and h1 500 it is 300, and the area is (150 + 600) × 500 = 375000 mm². This branch sets no
      // perimeter, so the record keeps formula 0 and Pcr 0.
      auto area = [&](double a, double b) {
        const double q = a <= b ? std::min(H, h1) : std::min(a - b, h1);
        return (q / 2 + b) * h1;
      };
      double vx = 0, vmx = 0, vy = 0, vmy = 0;
      CalcuVRdc_EC2(d, c.a1x, fck, rx, &vx, &vmx);
      CalcuVRdc_EC2(d, c.a1y, fck, ry, &vy, &vmy);
      R = (std::max(vx, vmx) * area(c.a1x + c.c1, c.c1) + std::max(vy, vmy) * area(c.a1y + c.c2, c.c2)) / 1000;
    } else {
      // Punching takes the geometric mean of the two directions, so 0.004 and 0.009 give 0.006. In
      // the fallback both are equal and the mean is not needed.
      const double rho = found ? std::sqrt(rx * ry) : rx;
      double a1x = c.a1x, a1y = c.a1y;
      if (a1x > 2 * d - 1e-6 && a1y > 2 * d - 1e-6) a1x = a1y = 2 * d;
      double v = 0, vmin = 0;
      CalcuVRdc_EC2(d, std::max(a1x, a1y), fck, rho, &v, &vmin);
      R = CalcuDaisCornerPunch_EC2({round, a1x, a1y, c.c1, c.c2, DP, d}, std::max(v, vmin), &code, &u);
    }
    const double rs = IntlDaisRatio(R, V);
    // The corner punching and pile face checks share this field, so it ends as the lower of the
    // two, whichever runs first.
    if (rs < res->RS_PilePunch + 1e-6) res->RS_PilePunch = static_cast<float>(rs);
    CDaisSectEU::SecCornerPile& r = eu->m_SecCornerPile[i];
    // On equal ratios the later combination takes the record, so a corner that is loaded nowhere
    // still receives its pile and geometry.
    if (rs < r.RS + 1e-6) {
      r.formula = code;
      r.pile = c.pile;
      r.comb = comb;
      r.VEd2 = static_cast<float>(V);
      r.Pcr = static_cast<float>(u);
      r.a1x = static_cast<float>(c.a1x);
      r.a1y = static_cast<float>(c.a1y);
      r.c1 = static_cast<float>(c.c1);
      r.c2 = static_cast<float>(c.c2);
      r.DP = static_cast<float>(DP);
      r.d = static_cast<float>(d);
      r.RS = static_cast<float>(rs);
    }
  }
}

void CDais::CheckCornerPilePunch_US(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                    const DaisCornerPile* sects, int n) {
  CDaisSectUS* us = IntlDaisUS(*this);
  CDaisResult* res = GetCombResult(comb);
  if (res == nullptr || res->m_nKind != 1 || us == nullptr || m_pDef == nullptr) return;
  if (m_pDef->Step2IsConical() != 0 && IntlDaisPara(run.model).nCQMark == 1) return;
  const double fc = IntlDaisFck(run.model);
  for (int i = 0; i < n && i < us->m_SecCornerPile.GetSize(); ++i) {
    const DaisCornerPile& c = sects[i];
    const double V = std::max(IntlDaisPileR(piles, c.pile), 0.0);
    int round = 0;
    double DP = 0;
    for (int j = 0; j < std::ssize(piles); ++j)
      if (piles[j].pile == c.pile) round = piles[j].round, DP = piles[j].size;
    if (c.a1x < c.h0 / 2 - 1e-6 || c.a1y < c.h0 / 2 - 1e-6) {
      // The pile's face lies within d/2 of the column's: the section at d/2 from it (ACI 318M-14 22.6.4.1)
      // would pass the column's face, and no clause gives another. Listed with formula 0, not checked.
      CDaisSectUS::SecCornerPile& r = us->m_SecCornerPile[i];
      // Among combinations that are listed without a check, the one with the largest reaction is
      // shown. The distances do not change between combinations, so a corner is either listed or
      // checked throughout, and formula 0 tells a listed one from a checked one. RS keeps its
      // starting value.
      if (r.formula == 0 && V + 1e-6 >= r.VEd3) {
        r.pile = c.pile, r.comb = comb, r.VEd3 = static_cast<float>(V), r.Pcr = 0, r.Cp = 0;
        r.a1x = static_cast<float>(c.a1x), r.a1y = static_cast<float>(c.a1y);
        r.c1 = static_cast<float>(c.c1), r.c2 = static_cast<float>(c.c2);
        r.DP = static_cast<float>(DP), r.d = static_cast<float>(c.h0);
      }
      continue;
    }
    int code = 0;
    double b0 = 0, e = 1;
    const double R = CalcuDaisCornerPunch_ACI({round, c.a1x, c.a1y, c.c1, c.c2, DP, c.h0}, fc, &code, &b0, &e);
    const double rs = IntlDaisRatio(R, V);
    if (rs < res->RS_PilePunch + 1e-6) res->RS_PilePunch = static_cast<float>(rs);
    CDaisSectUS::SecCornerPile& r = us->m_SecCornerPile[i];
    if (rs < r.RS + 1e-6) {
      r.formula = code;
      r.pile = c.pile;
      r.comb = comb;
      r.VEd3 = static_cast<float>(V);
      r.Pcr = static_cast<float>(b0);
      r.a1x = static_cast<float>(c.a1x);
      r.a1y = static_cast<float>(c.a1y);
      r.c1 = static_cast<float>(c.c1);
      r.c2 = static_cast<float>(c.c2);
      r.DP = static_cast<float>(DP);
      r.d = static_cast<float>(c.h0);
      r.Cp = static_cast<float>(e);
      r.RS = static_cast<float>(rs);
    }
  }
}

void CDais::CheckPileFaceShear_EU(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                  const DaisPileFace* faces, int n) {
  CDaisSectEU* eu = IntlDaisEU(*this);
  CDaisResult* res = GetCombResult(comb);
  if (res == nullptr || res->m_nKind != 1 || eu == nullptr) return;
  // Crushing at the pile's face depends on concrete strength, perimeter and depth, not on steel,
  // so no bending result is needed. With fck 30 and αcc 0.85 the stress limit is 0.5 × 0.528 × 17
  // = 4.49 MPa; a perimeter of 1600 and d 900 then resist 6463 kN.
  const double fck = IntlDaisFck(run.model), acc = IntlDaisPara(run.model).EuroConcreteCoef;
  for (int i = 0; i < n && i < eu->m_SecPileShear.GetSize(); ++i) {
    const DaisPileFace& f = faces[i];
    const double R = std::max(IntlDaisPileR(piles, f.pile), 0.0);
    // EN 1992-1-1 6.4.5(3): vRd,max = 0.5 ν fcd at the loaded perimeter.
    const double VR = 0.6 * (1 - fck / 250) * 0.5 * (fck * acc / 1.5) * f.perimeter * f.d / 1000;
    const double rs = IntlDaisRatio(VR, R);
    if (rs < res->RS_PilePunch + 1e-6) res->RS_PilePunch = static_cast<float>(rs);
    CDaisSectEU::SecPileShear& r = eu->m_SecPileShear[i];
    if (rs < r.RS + 1e-6) {
      r.comb = comb;
      r.pile = f.pile;
      r.VEd = R;
      r.u0 = f.perimeter;
      r.d = f.d;
      r.RS = static_cast<float>(rs);
    }
  }
}

// ---- shear ----

namespace {

// Shear with the waterproof-slab term, not below 0.
double IntlDaisFsbShear(const RunContext& run, const CDais& cap, int comb, const DaisShearSect& s, double V,
                        bool plates) {
  // Downstream code divides by the shear, so an uplift larger than the pile forces must end as 0
  // and not as a negative ratio that would seem to govern.
  return std::max(0.0, AddDaisFsbSectShear(run, cap, comb, s.line, s.width, V, plates));
}

// Strip shear of a plate section: the first plate value for the cap's first section, the second after.
double IntlDaisStripShear(const RunContext& run, const CDais& cap, int comb, const DaisShearSect& s, int index) {
  double v1 = 0, v2 = 0;
  CalcuDaisFeaSecShear(run.model, cap, comb, s, v1, v2);
  // The index is the section's place in the caller's list and not its record number, so the first
  // plate value belongs to the list's first entry.
  return std::fabs(index == 0 ? v1 : v2);
}

// Largest plate shear over the width of a two-pile section from plates (side 0 along x, else y).
double IntlDaisPlateMaxShear(const RunContext& run, const CDais& cap, int comb, const DaisShearSect& s) {
  if (cap.IsFea(run.model) == 0) return 0.0;
  double q1 = 0, q2 = 0;
  cap.GetFeaPlateMaxShear(run.model, &q1, &q2, comb);
  // Plate shear is per metre, hence the width in metres; a cap without plate analysis gives 0.
  return (s.side != 0 ? q2 : q1) * s.width / 1000;
}

void IntlDaisKeepShear(CDaisResult& res, double rs, double V) {
  // The force is stored together with the ratio it belongs to, so V is the shear of the governing
  // section and not the largest shear of the combination.
  if (rs < res.RS_Shear + 1e-6) {
    res.RS_Shear = static_cast<float>(rs);
    res.V = static_cast<float>(V);
  }
}

}  // namespace

void CDais::CheckSectShear_EU(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                              const DaisShearSect* sects, int n) {
  CDaisSectEU* eu = IntlDaisEU(*this);
  CDaisResult* res = GetCombResult(comb);
  if (res == nullptr || eu == nullptr) return;
  // Reset to the cap value, so this check owns the field: repeating it for a combination does not
  // mix in ratios from an earlier pass.
  res->RS_Shear = 50.0f;
  const double fck = IntlDaisFck(run.model);
  double rx = 0, ry = 0;
  bool found = false;
  IntlDaisRho(run.model, *this, rx, ry, found);
  int q = 0;
  for (int i = 0; i < n; ++i) {
    const DaisShearSect& s = sects[i];
    // Sections with no width are passed over without using a record. IntlDaisDesignCap counts
    // records with the same limit of 1e-6, so the two must be changed together.
    if (s.kind < 0 || s.kind > 2 || s.width < 1e-6) continue;
    if (q >= eu->m_SecQ.GetSize()) break;
    CDaisSectEU::SecQ& rq = eu->m_SecQ[q++];
    const bool strip = s.kind == 2;
    double V =
        strip ? IntlDaisStripShear(run, *this, comb, s, i) : CalcuDaisNetShearEx(run.model, *this, comb, piles, s);
    V = IntlDaisFsbShear(run, *this, comb, s, V, strip);
    // The direction of the section line decides which steel ratio counts. A line that follows
    // neither axis takes the smaller ratio, which cannot overstate the resistance.
    const int dir = GetLineDirCode(s.line.Point1().x, s.line.Point1().y, s.line.Point2().x, s.line.Point2().y, 0.0);
    const double rho = dir == 1 || dir == 3 ? rx : dir == 2 || dir == 4 ? ry : std::min(rx, ry);
    double beta = 1;
    const double R =
        CalcuDaisSectShear_EC2(s.width, s.depth, s.span, fck, rho, IntlDaisPara(run.model).EuroConcreteCoef, &beta);
    const double rs = IntlDaisRatio(R, V);
    // A strip's shear is per metre, so it is multiplied by the line's length to report a force for
    // the combination. The ratio and the record keep the value per metre.
    IntlDaisKeepShear(*res, rs, strip ? V * s.line.Length() / 1000 : V);
    if (res->m_nKind == 1 && IntlDaisReplacesShear(rq, rs, V)) {
      rq.type = s.kind;
      rq.theta = static_cast<float>(SectNormalAngle(s.line));
      rq.comb = comb;
      rq.VEd1 = static_cast<float>(V);
      rq.beta = static_cast<float>(beta);
      rq.av = static_cast<float>(s.span);
      rq.B = static_cast<float>(s.width);
      rq.d = static_cast<float>(s.depth);
      rq.RS = static_cast<float>(rs);
    }
  }
}

void CDais::CheckSectShear_US(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                              const DaisShearSect* sects, int n) {
  // The ACI check needs no steel ratio, so unlike the EC2 one it does not depend on the bending
  // records. The kinds differ too: 0 is the section at d, 1 and 3 are the deep ones and 4 is the
  // plate strip.
  CDaisSectUS* us = IntlDaisUS(*this);
  CDaisResult* res = GetCombResult(comb);
  if (res == nullptr || us == nullptr) return;
  res->RS_Shear = 50.0f;
  const double fc = IntlDaisFck(run.model);
  int q = 0;
  for (int i = 0; i < n; ++i) {
    const DaisShearSect& s = sects[i];
    if (s.kind < 0 || s.kind > 4 || s.width < 1e-6) continue;
    if (q >= us->m_SecQ.GetSize()) break;
    CDaisSectUS::SecQ& rq = us->m_SecQ[q++];
    const bool strip = s.kind == 4;
    // ACI 318M-14 13.4.2.5: the section at d takes each pile's share by its centre's place; the sections
    // through the piles within d count the piles beyond whole.
    double V = strip         ? IntlDaisStripShear(run, *this, comb, s, i)
               : s.kind == 0 ? CalcuDaisNetShearShared(run.model, *this, comb, piles, s)
                             : CalcuDaisNetShearEx(run.model, *this, comb, piles, s);
    V = IntlDaisFsbShear(run, *this, comb, s, V, strip);
    // ACI 318M-14 22.5.5.1 with φ 0.75; sections through piles within d of the face as deep members
    // with the moment of the reactions about the face.
    const bool deep = s.kind == 1 || s.kind == 3;
    // Only deep sections use the moment; elsewhere 0 is recorded and means that it played no part.
    const double Mu = deep ? CalcuDaisSecMomentEx(piles, s) : 0.0;
    // 0.1275 is 0.75 × 0.17. With fc 30, width 2000 and depth 800 the plain section resists 1117
    // kN. The deep formula also takes the shear and the moment, so its resistance can differ
    // between combinations for the same section.
    const double R = deep ? CalcuCapVc_ACI318(s.width, s.depth, fc, s.faceDist, Mu, V)
                          : 0.1275 * std::sqrt(std::max(fc, 0.0)) * s.width * s.depth / 1000;
    const double rs = IntlDaisRatio(R, V);
    IntlDaisKeepShear(*res, rs, strip ? V * s.line.Length() / 1000 : V);
    if (res->m_nKind == 1 && IntlDaisReplacesShear(rq, rs, V)) {
      rq.type = s.kind;
      rq.theta = static_cast<float>(SectNormalAngle(s.line));
      rq.comb = comb;
      rq.VEd1 = static_cast<float>(V);
      rq.M = static_cast<float>(Mu);
      rq.w = static_cast<float>(s.faceDist);
      rq.B = static_cast<float>(s.width);
      rq.d = static_cast<float>(s.depth);
      rq.RS = static_cast<float>(rs);
    }
  }
}

namespace {

// Two-pile sections as beams with the settled stirrups: EC2 kinds 3 (piles), 4 and 5 (plates), ACI 5, 6, 7.
template <class Set>
void IntlDaisTwoPileShear(const RunContext& run, CDais& cap, int edition, int comb, std::span<const DaisPileRec> piles,
                          const DaisShearSect* sects, int n, Set* set) {
  CDaisResult* res = cap.GetCombResult(comb);
  if (res == nullptr || set == nullptr) return;
  res->RS_Shear = 50.0f;
  // The stirrup area is that of the whole cap over all combinations, not the one this combination
  // needs. Taking the current combination's area would check the cap against steel that is not
  // what gets built.
  const double asv = IntlDaisTwoPileAsv(run.model, *set), s = IntlDaisPara(run.model).m_nFBeamSteelSpace;
  const double fck = IntlDaisFck(run.model), fyv = IntlDaisStirrupFyk(run.model);
  // The kind numbers of these sections start at 3 under EC2 and at 5 under ACI. The first of the
  // three sums pile reactions and the next two read plates.
  const int first = edition == 2 ? 5 : 3;
  int q = 0;
  for (int i = 0; i < n; ++i) {
    const DaisShearSect& sec = sects[i];
    if (sec.kind < first || sec.kind > first + 2 || sec.width < 1e-6) continue;
    if (q >= set->m_SecQ.GetSize()) break;
    auto& rq = set->m_SecQ[q++];
    double V = sec.kind == first ? CalcuDaisNetShearEx(run.model, cap, comb, piles, sec)
                                 : IntlDaisPlateMaxShear(run, cap, comb, sec);
    V = IntlDaisFsbShear(run, cap, comb, sec, V, false);
    const double R = edition == 1 ? CalcuDaisTwoPileShear_EC2(sec.width, sec.depth, fck, fyv, asv, s,
                                                              IntlDaisPara(run.model).EuroConcreteCoef)
                                  : CalcuDaisTwoPileShear_ACI(sec.width, sec.depth, fck, fyv, asv, s);
    const double rs = IntlDaisRatio(R, V);
    // No shear leaves the combination's result as it is.
    if (std::fabs(V) > 1e-6) IntlDaisKeepShear(*res, rs, V);
    if (res->m_nKind == 1 && IntlDaisReplacesShear(rq, rs, V)) {
      rq.type = sec.kind;
      rq.theta = static_cast<float>(SectNormalAngle(sec.line));
      rq.comb = comb;
      rq.VEd1 = static_cast<float>(V);
      // EC2 records carry β and av, ACI records the distance w instead. Stirrups carry the shear
      // here, so β is written as 1.
      if constexpr (requires { rq.beta; }) {
        rq.beta = 1.0f;
        rq.av = static_cast<float>(sec.span);
      } else {
        rq.w = static_cast<float>(sec.faceDist);
      }
      rq.B = static_cast<float>(sec.width);
      rq.d = static_cast<float>(sec.depth);
      rq.RS = static_cast<float>(rs);
    }
  }
}

// Local compression under columns and walls and over piles, for combinations of kind 1. Area i and
// record i belong together, so the list must have been sized from the same areas.
template <class Set>
void IntlDaisBearing(const RunContext& run, CDais& cap, int edition, int comb, std::span<const DaisPileRec> piles,
                     const DaisCompressArea* areas, int n, Set* set) {
  CDaisResult* res = cap.GetCombResult(comb);
  if (res == nullptr || res->m_nKind != 1 || set == nullptr) return;
  const double fc = IntlDaisFck(run.model);
  for (int i = 0; i < n && i < set->m_SecN.GetSize(); ++i) {
    const DaisCompressArea& a = areas[i];
    const double F = GetBearingMemberForce(run.model, piles, a, comb);
    const double R = edition == 1
                         ? CalcuFRdu_EC2(a.netArea, a.spread, fc * IntlDaisPara(run.model).EuroConcreteCoef / 1.5)
                         // ACI 318M-14 22.8.3.2: φ 0.65, the root at most 2.
                         : CalcuBearing_ACI318(a.netArea, a.netArea, a.spread, fc, 0.0, 0.65);
    const double rs = IntlDaisRatio(R, F);
    if (rs < res->RS_LocalComp + 1e-6) res->RS_LocalComp = static_cast<float>(rs);
    auto& r = set->m_SecN[i];
    if (rs < r.RS + 1e-6) {
      r.member = a.id;
      r.comb = comb;
      r.Nl = static_cast<float>(F);
      // The same three areas go into differently named fields of the two record types: the loaded
      // net area, the area it spreads to and the gross area.
      if constexpr (requires { r.Ac0; }) {
        r.Ac0 = static_cast<float>(a.netArea);
        r.Ac1 = static_cast<float>(a.spread);
        r.Anet = static_cast<float>(a.area);
      } else {
        r.A1 = static_cast<float>(a.netArea);
        r.A2 = static_cast<float>(a.spread);
        r.Ag = static_cast<float>(a.area);
      }
      r.RS = static_cast<float>(rs);
    }
  }
}

}  // namespace

void CDais::CheckTwoPileShear_EU(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                 const DaisShearSect* sects, int n) {
  IntlDaisTwoPileShear(run, *this, 1, comb, piles, sects, n, IntlDaisEU(*this));
}

void CDais::CheckTwoPileShear_US(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                 const DaisShearSect* sects, int n) {
  IntlDaisTwoPileShear(run, *this, 2, comb, piles, sects, n, IntlDaisUS(*this));
}

void CDais::CheckLocalCompression_EU(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                     const DaisCompressArea* areas, int n) {
  IntlDaisBearing(run, *this, 1, comb, piles, areas, n, IntlDaisEU(*this));
}

void CDais::CheckLocalCompression_US(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                     const DaisCompressArea* areas, int n) {
  IntlDaisBearing(run, *this, 2, comb, piles, areas, n, IntlDaisUS(*this));
}

// ---- three-pile caps ----

namespace {

// Bending design for the sections of three-pile caps. Section i uses record i directly, since no
// kinds are skipped. The pile reactions must be those of the combination, both for the moments and
// for the tie force.
template <class Set>
void IntlDaisTriBending(const RunContext& run, CDais& cap, int edition, int comb, std::span<const DaisPileRec> piles,
                        const DaisTriSect* sects, int n, Set* set) {
  CDaisResult* res = cap.GetCombResult(comb);
  if (res == nullptr || set == nullptr) return;
  for (int i = 0; i < n && i < set->m_SecM.GetSize(); ++i) {
    const DaisTriSect& s = sects[i];
    const double Mp =
        s.fea == 0 ? CalcuTriangleDaisMoment(piles, s) : CalcuDaisTriPlateMoment(run.model, cap, comb, piles, s.cut);
    const double M = AddDaisFsbTriMoment(run, cap, comb, Mp);
    const double d = s.h0, b0 = s.cut;
    if (d <= 0 || b0 <= 0) continue;
    double As = 0, rho = 0;
    if (edition == 1) {
      const double L = cap.GetPileSpan(run.model, s.kind == 2 ? 2 : 1);
      // The pile's thrust R·(L/√3)/d splits into two ties at 30 degrees to its line, which leaves
      // R·L/(3d) in each. With L 1500, d 1000 and a largest reaction of 1200 kN that is 600 kN, or
      // 1379 mm² in grade 500. The largest reaction is used so that an eccentric column is
      // covered.
      if (cap.IsFea(run.model) == 0 && L / std::max(d, 1.0) < 1.999)
        As = IntlDaisTie_EC2(run.model, IntlDaisMaxPileR(piles) * L / (3 * d), rho);  // N·L/(9d) when concentric
      else
        As = IntlDaisBend_EC2(run.model, M, b0, d, rho);
    } else {
      As = IntlDaisBend_ACI(run.model, M, b0, d, rho);
    }
    rho = IntlDaisRaise(run.model, rho);
    const double perM = As / (b0 / 1000), minPerM = rho * d * 1000;
    // Kind 0 is one section that stands for both directions, so its steel goes to Asx and, below,
    // to Asy. Kind 1 serves x and kind 2 serves y, each with its own moment.
    if (s.kind == 0 || s.kind == 1) {
      if (perM + 1e-6 > res->Asx) res->Asx = static_cast<float>(perM);
      IntlDaisMoment(res->Mx, M);
    }
    if (s.kind == 0) {
      if (perM + 1e-6 > res->Asy) res->Asy = static_cast<float>(perM);
    }
    if (s.kind == 2) {
      if (perM + 1e-6 > res->Asy) res->Asy = static_cast<float>(perM);
      IntlDaisMoment(res->My, M);
    }
    DaisSecMd& r = set->m_SecM[i];
    if (res->m_nKind != 1 || perM + 1e-6 < r.AsCalc) continue;
    // The types 3 to 5 keep these records apart from types 0 to 2, which the general caps write
    // into the same list.
    r.type = s.kind + 3;
    r.face = 0;
    r.theta = s.kind == 2 ? 1.5707964f : 0.0f;
    r.b = static_cast<float>(b0);
    r.b0 = static_cast<float>(b0);
    r.d = static_cast<float>(d);
    r.M = static_cast<float>(M);
    r.comb = comb;
    r.AsCalc = static_cast<float>(perM);
    r.AsMin = static_cast<float>(minPerM);
  }
}

// Corner punching of three-pile caps for either edition. The list is passed in by the caller, so
// the same code serves the two base corners and the apex. Only combinations of kind 1 are checked.
template <class List>
void IntlDaisTriPunch(const RunContext& run, CDais& cap, int edition, int comb, std::span<const DaisPileRec> piles,
                      const DaisTriCorner* sects, int n, List& list) {
  CDaisResult* res = cap.GetCombResult(comb);
  if (res == nullptr || res->m_nKind != 1) return;
  const double fck = IntlDaisFck(run.model);
  double rx = 0, ry = 0;
  bool found = false;
  // Only EC2 uses the steel ratio here, and it has to come after the bending design. Under ACI rho
  // stays 0 and is not read.
  if (edition == 1) IntlDaisRho(run.model, cap, rx, ry, found);
  const double rho = found ? std::sqrt(rx * ry) : rx;
  for (int i = 0; i < n && i < list.GetSize(); ++i) {
    const DaisTriCorner& c = sects[i];
    const double V = std::max(IntlDaisPileR(piles, c.pile), 0.0);
    int round = 0;
    double DP = c.width;
    for (int j = 0; j < std::ssize(piles); ++j)
      if (piles[j].pile == c.pile) round = piles[j].round, DP = piles[j].size;
    if (edition == 2 && c.a < c.h0 / 2 - 1e-6) {
      // The section at d/2 from the pile's face (ACI 318M-14 22.6.4.1) would cross the column's, and no
      // clause gives another: the corner is listed with formula 0, not checked.
      auto& r = list[i];
      // Keeps the largest reaction among the unchecked combinations, as for corner piles.
      if (r.formula == 0 && V + 1e-6 >= r.VEd3) {
        r.pile = c.pile, r.comb = comb, r.VEd3 = static_cast<float>(V), r.Pcr = 0;
        r.a = static_cast<float>(c.a), r.c = static_cast<float>(c.c), r.theta = static_cast<float>(c.theta);
        r.DP = static_cast<float>(DP), r.d = static_cast<float>(c.h0);
      }
      continue;
    }
    int code = 0;
    double per = 0, e = 1, R = 0;
    if (edition == 1) {
      double v = 0, vmin = 0;
      // The distance is capped at 2d for the stress, matching the cap that the perimeter function
      // applies to its own copy.
      CalcuVRdc_EC2(c.h0, std::min(c.a, 2 * c.h0), fck, rho, &v, &vmin);
      R = CalcuDaisTriPunch_EC2({round, c.a, c.c, c.theta, DP, c.h0}, std::max(v, vmin), &code, &per);
    } else {
      R = CalcuDaisTriPunch_ACI({round, c.a, c.c, c.theta, DP, c.h0}, fck, &code, &per, &e);
    }
    const double rs = IntlDaisRatio(R, V);
    if (rs < res->RS_PilePunch + 1e-6) res->RS_PilePunch = static_cast<float>(rs);
    auto& r = list[i];
    if (rs < r.RS + 1e-6) {
      r.formula = code;
      r.pile = c.pile;
      r.comb = comb;
      r.VEd3 = static_cast<float>(V);
      r.Pcr = static_cast<float>(per);
      r.a = static_cast<float>(c.a);
      r.c = static_cast<float>(c.c);
      r.theta = static_cast<float>(c.theta);
      r.DP = static_cast<float>(DP);
      r.d = static_cast<float>(c.h0);
      if constexpr (requires { r.Cp; }) r.Cp = static_cast<float>(e);
      r.RS = static_cast<float>(rs);
    }
  }
}

}  // namespace

void CDais::DesignTriangleBending_EU(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                     const DaisTriSect* sects, int n) {
  IntlDaisTriBending(run, *this, 1, comb, piles, sects, n, IntlDaisEU(*this));
}
void CDais::DesignTriangleBending_US(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                     const DaisTriSect* sects, int n) {
  IntlDaisTriBending(run, *this, 2, comb, piles, sects, n, IntlDaisUS(*this));
}
void CDais::CheckTriCornerPunch_EU(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                   const DaisTriCorner* sects, int n) {
  // Without an EC2 set there is no list to write to, so the check is left out before any section
  // is read.
  if (CDaisSectEU* s = IntlDaisEU(*this)) IntlDaisTriPunch(run, *this, 1, comb, piles, sects, n, s->m_SecTriBottom);
}
void CDais::CheckTriApexPunch_EU(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                 const DaisTriCorner* sects, int n) {
  if (CDaisSectEU* s = IntlDaisEU(*this)) IntlDaisTriPunch(run, *this, 1, comb, piles, sects, n, s->m_SecTriTop);
}
void CDais::CheckTriCornerPunch_US(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                   const DaisTriCorner* sects, int n) {
  if (CDaisSectUS* s = IntlDaisUS(*this)) IntlDaisTriPunch(run, *this, 2, comb, piles, sects, n, s->m_SecTriBottom);
}
void CDais::CheckTriApexPunch_US(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                 const DaisTriCorner* sects, int n) {
  if (CDaisSectUS* s = IntlDaisUS(*this)) IntlDaisTriPunch(run, *this, 2, comb, piles, sects, n, s->m_SecTriTop);
}

// ---- drivers ----

namespace {

// Working space allocated once for a run and reused for each cap. Entries beyond the current
// counts are leftovers from earlier caps, so they must not be read past those counts. The
// three-pile bending buffer holds two sections, and its filler is given no capacity, so it must
// not write more than two.
struct IntlDaisBuffers {
  std::vector<DaisPileRec> piles = std::vector<DaisPileRec>(kDaisPileBuffer);
  std::vector<DaisBendSect> bend = std::vector<DaisBendSect>(kDaisBendBuffer);
  std::vector<DaisTwoPileSect> two = std::vector<DaisTwoPileSect>(kDaisTwoPileBuffer);
  std::vector<DaisCornerPile> corner = std::vector<DaisCornerPile>(kDaisCornerBuffer);
  std::vector<DaisShearSect> shear = std::vector<DaisShearSect>(kDaisShearBuffer);
  std::vector<DaisCompressArea> comp = std::vector<DaisCompressArea>(kDaisCompressBuffer);
  std::vector<DaisTriSect> tri = std::vector<DaisTriSect>(2);
  std::vector<DaisTriCorner> triBase = std::vector<DaisTriCorner>(kDaisTriBufferIntl);
  std::vector<DaisTriCorner> triApex = std::vector<DaisTriCorner>(kDaisTriBufferIntl);
  std::vector<DaisPileFace> faces = std::vector<DaisPileFace>(kDaisPileFaceBuffer);
  PunchWorkspaceOwner punchWork;  // the workspace of the caps' punching checks
};

// Empties the list and refills it with default records, so nothing survives from an earlier
// design. Records with a ratio start at 50, the value for no load; at a default of 0 no
// combination could ever be lower and the record would stay empty.
template <class R>
void IntlDaisSize(CArray<R, const R&>& list, int n) {
  list.RemoveAll();
  if (n <= 0) return;
  list.SetSize(n);
  for (int i = 0; i < n; ++i) {
    list[i] = R();
    if constexpr (requires(R r) { r.RS; }) list[i].RS = 50.0f;
  }
}

template <class Set>
void IntlDaisClearHead(Set& s) {
  s.Areax = s.Areay = s.bx = s.by = 0;
  s.Asx = s.Asy = s.Rsx = s.Rsy = s.Asx_top = s.Asy_top = s.Rsx_top = s.Rsy_top = 0;
}

// Steel and forces start at 0 because they are kept as maxima, and ratios at 50 because they are
// kept as minima.
void IntlDaisReset(CDaisResult& r) {
  r.Mx = r.My = r.Asx = r.Asy = r.V = r.Nmax = r.Nmin = r.Navg = 0;
  r.Mx_top = r.My_top = r.Asx_top = r.Asy_top = 0;
  r.RS_ColPunch = r.RS_PilePunch = r.RS_Shear = r.RS_LocalComp = 50.0f;
}

// One cap under edition 1 (EC2) or 2 (ACI).
template <class Set>
void IntlDaisDesignCap(const RunContext& run, CDais& d, int edition, IntlDaisBuffers& b, Set& set) {
  // Designs one cap in a fixed order: clear the records, build the sections, size the record
  // lists, then run the combinations for bending, checks and finally two-pile shear. The section
  // geometry is built once, because only the pile reactions change between combinations.
  const PunchInput punch{run.model, run.combs, run.fsb, b.punchWork.ws};
  IntlDaisClearHead(set);
  set.m_SecM.RemoveAll();
  set.m_SecTwoPile.RemoveAll();
  set.m_SecCornerPile.RemoveAll();
  set.m_SecTriBottom.RemoveAll();
  set.m_SecTriTop.RemoveAll();
  set.m_SecQ.RemoveAll();
  set.m_SecN.RemoveAll();
  set.m_SecColPunch.RemoveAll();
  if constexpr (requires { set.m_SecColShear; }) set.m_SecColShear.RemoveAll();
  int np = 0;
  // When the piles do not fit the buffer the user gets a message with the cap's number and the
  // limit. The combination results are reset as well, so figures from an earlier run are not
  // mistaken for this one.
  if (d.MakePileBuffer_EUUS(run.model, b.piles.data(), np, kDaisPileBuffer) == 0) {
    CString text;
    text.Format(L"承台%d的桩数超过%d，未计算", d.m_nIndex + 1, kDaisPileBuffer);
    CommandFunc::RefPrint(text.GetString(), 1);
    for (CDaisResult* r : d.m_aCombResult)
      if (r != nullptr) IntlDaisReset(*r);
    return;
  }
  if (np == 0 || d.m_pDef == nullptr) return;
  const std::span<DaisPileRec> piles(b.piles.data(), static_cast<size_t>(np));
  const int t = d.m_nCalcuType;
  int nBend = 0, nTwo = 0, nCorner = 0, nShear = 0, nComp = 0, nFace = 0, nTri = 0, nBase = 0, nApex = 0;
  // The calculation type selects the bending sections: 3 and 4 with two piles are beams, 7 to 12
  // are three-pile caps and the remaining types use general sections. A cap of type 3 or 4 without
  // exactly two piles gets none. A two-pile cap with a wall outside also has nTwo 0 and then takes
  // the ordinary shear check.
  if ((t == 3 || t == 4) && np == 2) {
    if (d.HasWallOutside(run.model) == 0) {
      const bool fea = d.IsFea(run.model) != 0;
      if (edition == 2)
        fea ? d.MakeTwoPileSectsFea_US(run.model, piles, b.two.data(), nTwo, kDaisTwoPileBuffer)
            : d.MakeTwoPileSects_US(run.model, piles, b.two.data(), nTwo, kDaisTwoPileBuffer);
      else
        fea ? d.MakeTwoPileSectsFea_EU(run.model, piles, b.two.data(), nTwo, kDaisTwoPileBuffer)
            : d.MakeTwoPileSects_EU(run.model, piles, b.two.data(), nTwo, kDaisTwoPileBuffer);
      // If no section is found at the column's faces, one at the middle is tried so that the cap
      // still gets a bending design.
      if (nTwo == 0) {
        if (edition == 2)
          d.MakeTwoPileMidSect_US(run.model, piles, b.two.data(), nTwo, kDaisTwoPileBuffer);
        else
          d.MakeTwoPileMidSect_EU(run.model, piles, b.two.data(), nTwo, kDaisTwoPileBuffer);
      }
    }
    IntlDaisSize(set.m_SecTwoPile, nTwo);
  } else if (t >= 7 && t <= 12) {
    d.MakeTriBendSects_EUUS(run.model, piles, b.tri.data(), nTri);
    IntlDaisSize(set.m_SecM, nTri);
  } else if (t != 3 && t != 4) {
    edition == 2 ? d.MakeBendSects_US(run, b.bend.data(), nBend, kDaisBendBuffer)
                 : d.MakeBendSects_EU(run, b.bend.data(), nBend, kDaisBendBuffer);
    IntlDaisSize(set.m_SecM, nBend);
  }
  if (t == 16 || t == 17 || t == 19 || t == 20)
    edition == 2 ? d.MakeCornerPileSects_US(run.model, piles, b.corner.data(), nCorner, kDaisCornerBuffer)
                 : d.MakeCornerPileSects_EU(run.model, piles, b.corner.data(), nCorner, kDaisCornerBuffer);
  IntlDaisSize(set.m_SecCornerPile, nCorner);
  if (t == 7 || t == 8 || t == 10 || t == 11) {
    edition == 2 ? d.MakeTriCornerSects_US(run.model, piles, b.triBase.data(), nBase, kDaisTriBufferIntl)
                 : d.MakeTriCornerSects_EU(run.model, piles, b.triBase.data(), nBase, kDaisTriBufferIntl);
    // The apex section is built only when both base corners were found.
    if (nBase == 2) d.MakeTriApexSect_EUUS(run.model, piles, b.triApex.data(), nApex, kDaisTriBufferIntl);
  }
  IntlDaisSize(set.m_SecTriBottom, nBase);
  IntlDaisSize(set.m_SecTriTop, nApex);
  static const int kFaceTypes[] = {3, 4, 7, 8, 10, 11, 13, 14, 16, 17, 19, 20};
  // Only the EC2 set has this list, so the ACI edition compiles without the pile face check.
  if constexpr (requires { set.m_SecPileShear; }) {
    if (d.IsFeaDesign(run.model) == 0 &&
        std::find(std::begin(kFaceTypes), std::end(kFaceTypes), t) != std::end(kFaceTypes))
      d.MakePileFaceShears_EU(run.model, piles, b.faces.data(), nFace, kDaisPileFaceBuffer);
    IntlDaisSize(set.m_SecPileShear, nFace);
  }
  if (t >= 1 && t <= 21) {
    if (edition == 2)
      d.MakeShearSects_US(run.model, piles, b.shear.data(), nShear, kDaisShearBuffer);
    else
      d.MakeShearSects_EU(run.model, piles, b.shear.data(), nShear, kDaisShearBuffer);
  }
  int nQ = 0;
  // Counts the sections that will get a record, by the same width limit as the shear checks.
  // Sizing by nShear would leave empty records at the end whenever a section has no width.
  for (int i = 0; i < nShear; ++i) nQ += b.shear[i].width >= 1e-6 ? 1 : 0;
  IntlDaisSize(set.m_SecQ, nQ);
  // EC2 caps analysed by plates are left out here, since IntlDaisDesignAll runs their local
  // compression check once all caps are designed.
  if (edition == 2 || d.IsFea(run.model) == 0) {
    if (edition == 2)
      d.MakeCompressAreas_US(run.model, piles, b.comp.data(), nComp, kDaisCompressBuffer);
    else
      d.MakeCompressAreas_EU(run.model, piles, b.comp.data(), nComp, kDaisCompressBuffer);
  }
  IntlDaisSize(set.m_SecN, nComp);
  // Column punching bodies, deleted with the cap's pass.
  static const int kPunchTypes[] = {7, 8, 10, 11, 13, 14, 16, 17, 19, 20};
  const bool punchType = std::find(std::begin(kPunchTypes), std::end(kPunchTypes), t) != std::end(kPunchTypes);
  DaisPunchBodies punchBodies, faceBodies;
  if (edition == 1 && d.IsFeaDesign(run.model) == 0) {
    if (punchType) punchBodies = d.MakePunchMembers_EU();
    if (punchType || t == 3 || t == 4) faceBodies = d.MakeFaceShearMembers_EU();
  } else if (edition == 2 && punchType) {
    punchBodies = d.MakePunchMembers_US();
  }
  const int nPunch = static_cast<int>(punchBodies.size()), nFaceBody = static_cast<int>(faceBodies.size());
  IntlDaisSize(set.m_SecColPunch, nPunch);
  if constexpr (requires { set.m_SecColShear; }) IntlDaisSize(set.m_SecColShear, nFaceBody);

  double mat[9];
  // Depends only on the pile positions, so it is built once per cap and reused for the reactions
  // in every combination.
  BuildRigidCapMatrix(piles, mat);
  const int nc = static_cast<int>(run.model.m_aLoadComb.GetSize());
  const bool eu = edition == 1;
  // Bending first (the checks read the ratios of the governing sections), then the checks.
  for (int c = 0; c < nc; ++c) {
    CDaisResult* res = d.GetCombResult(c);
    if (res == nullptr) continue;
    IntlDaisReset(*res);
    // Overwrites the reactions in the shared pile buffer. Every design and check call below reads
    // them from there, so this must come first in each of the three loops over the combinations.
    d.CalcuCombPileReactions(run, c, piles, mat);
    if (nTwo > 0)
      eu ? d.DesignTwoPileBeam_EU(run, c, piles, b.two.data(), nTwo)
         : d.DesignTwoPileBeam_US(run, c, piles, b.two.data(), nTwo);
    if (nTri > 0)
      eu ? d.DesignTriangleBending_EU(run, c, piles, b.tri.data(), nTri)
         : d.DesignTriangleBending_US(run, c, piles, b.tri.data(), nTri);
    if (nBend > 0)
      eu ? d.DesignSectBending_EU(run, c, piles, b.bend.data(), nBend)
         : d.DesignSectBending_US(run, c, piles, b.bend.data(), nBend);
  }
  for (int c = 0; c < nc; ++c) {
    CDaisResult* res = d.GetCombResult(c);
    if (res == nullptr) continue;
    // Bending may have stored a shear in V; it is cleared with the ratios so that the checks start
    // afresh, while moments and steel from the first loop stay.
    res->V = 0;
    res->RS_ColPunch = res->RS_PilePunch = res->RS_Shear = res->RS_LocalComp = 50.0f;
    d.CalcuCombPileReactions(run, c, piles, mat);
    if (nPunch > 0)
      eu ? d.CheckColumnPunch_EU(punch, c, piles, punchBodies) : d.CheckColumnPunch_US(punch, c, piles, punchBodies);
    if (nFaceBody > 0) d.CheckColumnFaceShear_EU(punch, c, piles, faceBodies);
    if (nCorner > 0)
      eu ? d.CheckCornerPilePunch_EU(run, c, piles, b.corner.data(), nCorner)
         : d.CheckCornerPilePunch_US(run, c, piles, b.corner.data(), nCorner);
    if (nBase > 0)
      eu ? d.CheckTriCornerPunch_EU(run, c, piles, b.triBase.data(), nBase)
         : d.CheckTriCornerPunch_US(run, c, piles, b.triBase.data(), nBase);
    if (nApex > 0)
      eu ? d.CheckTriApexPunch_EU(run, c, piles, b.triApex.data(), nApex)
         : d.CheckTriApexPunch_US(run, c, piles, b.triApex.data(), nApex);
    if (nFace > 0 && eu) d.CheckPileFaceShear_EU(run, c, piles, b.faces.data(), nFace);
    // Caps designed as two-pile beams are excluded here because their shear check needs the
    // stirrups; they follow in the last loop.
    if (nShear > 0 && nTwo == 0)
      eu ? d.CheckSectShear_EU(run, c, piles, b.shear.data(), nShear)
         : d.CheckSectShear_US(run, c, piles, b.shear.data(), nShear);
    if (nComp > 0)
      eu ? d.CheckLocalCompression_EU(run, c, piles, b.comp.data(), nComp)
         : d.CheckLocalCompression_US(run, c, piles, b.comp.data(), nComp);
  }
  if (nTwo > 0)
    for (int c = 0; c < nc; ++c) {
      if (d.GetCombResult(c) == nullptr) continue;
      // The buffer still holds the reactions of the last combination from the loop above, so they
      // are worked out again for this one.
      d.CalcuCombPileReactions(run, c, piles, mat);
      eu ? d.CheckTwoPileShear_EU(run, c, piles, b.shear.data(), nShear)
         : d.CheckTwoPileShear_US(run, c, piles, b.shear.data(), nShear);
    }
}

// Runs one edition over all caps of the model. The order matters: the load-case reactions come
// before the caps' combinations, the plate checks after every cap has its records, and the net
// pressure last. Without parameters or caps nothing is touched.
void IntlDaisDesignAll(const RunContext& run, int edition) {
  CBaseModel* m = &run.model;
  if (m->m_pCalPara == nullptr || m->m_aDais.GetSize() == 0) return;
  auto b = std::make_unique<IntlDaisBuffers>();
  // Every combination asks again for the caps' plate moments: kept for the pass (the plates' tables only
  // when a cap reads plates). Their loads are the ones the run kept on them.
  bool plates = false;
  for (const CDais* d : m->m_aDais) plates = plates || (d != nullptr && (d->m_aPlate.GetSize() > 0 || d->m_aFsbPlate.GetSize() > 0));
  std::optional<PlateMomentTables> plateTables;
  std::optional<PlateDesignMoments> designMoments;
  if (plates) {
    plateTables.emplace(run.model, run.fsb);
    designMoments.emplace(run.model);
  }
  const DaisKeptPlateMoments plateMoments(run.model);
  DesignAllDaisReactions(run);  // load-case reactions of the rigid caps
  for (CDais* d : m->m_aDais) {
    if (d == nullptr) continue;
    QProcessUI_StepIt();
    if (d->m_pDef != nullptr) d->m_pDef->ChangeCirceToPoly12();
    if (edition == 1) {
      // The cast is null for no set or one of another type. Either way a new set replaces it,
      // deleting a null pointer being harmless, so the dereference in the call below is valid.
      if (IntlDaisEU(*d) == nullptr) {
        delete d->m_pSectEU;
        d->m_pSectEU = new CDaisSectEU();
      }
      IntlDaisDesignCap(run, *d, 1, *b, *IntlDaisEU(*d));
    } else {
      if (IntlDaisUS(*d) == nullptr) {
        delete d->m_pSectUS;
        d->m_pSectUS = new CDaisSectUS();
      }
      IntlDaisDesignCap(run, *d, 2, *b, *IntlDaisUS(*d));
    }
  }
  // The section buffers are no longer needed and are released before the plate checks start.
  b.reset();
  // EC2: caps analysed by plates without sections of their own through the model's members.
  if (edition == 1) {
    for (CDais* d : m->m_aDais)
      if (d != nullptr && d->IsFea(*m) != 0) {
        d->CheckFeaColumnPunch_EU(run);
        d->CheckFeaPilePunch_EU(run);
      }
    // A second loop, so that local compression starts only after the punching checks of all plate
    // caps are done.
    for (CDais* d : m->m_aDais)
      if (d != nullptr && d->IsFea(*m) != 0) d->CheckFeaLocalCompression_EU(run);
  }
  // Net base pressure of the quasi-permanent combination over the definition's outline.
  for (CDais* d : m->m_aDais) {
    // A negative index means that the model has no quasi-permanent combination, and the pressures
    // then stay as they were.
    if (d == nullptr || run.quasiComb < 0) continue;
    const CDaisResult* r = d->GetCombResult(run.quasiComb);
    const double area = d->m_pDef != nullptr ? d->m_pDef->GetArea() * 1e-6 : 0.0;
    if (r == nullptr || area <= 0) continue;
    // Average pile load times the number of piles, spread over the area in m², less the soil's
    // weight: 4 piles of 900 kN on 9 m² give 400, and with 40 of overburden 360 remain. Overburden
    // beyond the load gives 0. Navg is reset during the design, so this has to come after the
    // caps' pass.
    d->m_dNetPress = std::max(0.0, d->m_aPile.GetSize() * r->Navg / area -
                                       CalcuSoilOverburden(run.model.m_pCalPara, run.soil, d->m_dBotElevat, &d->m_pt));
  }
}

}  // namespace

void DesignAllDais_EU(const RunContext& run) { IntlDaisDesignAll(run, 1); }

void DesignAllDais_US(const RunContext& run) { IntlDaisDesignAll(run, 2); }
