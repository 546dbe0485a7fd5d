// Pile reactions and the design steps of pile caps under the Chinese codes: bending (JGJ 94-2008 5.9.2),
// two-pile caps as beams (5.9.14, GB 50010-2010 Appendix G), column and corner-pile punching
// (GB 50007-2011 8.5.19, 8.5.20), shear (8.5.21) and local compression (GB 50010-2010 6.6.1).
#include <span>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "common/CommonGeom.h"
#include "model/RunContext.h"
#include "model/ModelParams.h"
#include "codes/MaterialStrength.h"
#include "memberdesign/SeismicResistanceFactors.h"
#include "common/ComFunc.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/dais/DaisDesign.h"
#include "members/dais/DaisLoads.h"
#include "members/pile/CPile.h"
#include "memberdesign/RK_C.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CLoadComb.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CWall.h"
#include "model/PlanQueries.h"
#include "members/pile/CSoilModel.h"

namespace {

// The grade is an integer, so the tests "> 59" and ">= 60" in the factors below split the grades
// at the same place.
int Grade(const CBaseModel& model) { return CalParaOf(model).nBetonLevel[CCalPara::kDAIS]; }
// Depth in mm from the concrete face to the centre of the steel: the cover plus 10, so a cover of
// 50 gives 60. Sections carry h0, and the checks add this value to it to get back the full depth
// for minimum steel and for the size factor of punching.
double As0(const CBaseModel& model) { return CalParaOf(model).nBHC[CCalPara::kDAIS] + 10.0; }

// The sign tells on which side of the line the point lies. The section sums multiply it by the
// section's side and count a pile when the product is not negative.
double SignedDist(const geLine2d& line, double x, double y) {
  double d = 0, t = 0;
  line.GetPerpFoot(gePoint2d(x, y), d, t);
  return d;
}

// Ratio R/S capped at 50; 50 without action.
double Ratio(double R, double S) {
  if (std::fabs(S) <= 1e-6) return 50.0;
  return std::min(50.0, R / S);
}

// Gate for the section records in m_pSect. Results of another kind still receive their own extreme
// values from the bending and shear steps but leave the records alone; column punching,
// corner-pile punching and local compression skip them altogether.
int Kind(const CDaisResult& r) { return r.m_nKind; }

// Strength factors of a combination on ft (punching, shear) and fc (local compression).
double PunchFactor(const RunContext& run, int comb) {
  // The factor is applied to the strength, not to the force, so callers multiply ft by it once and
  // compare with the unreduced action.
  if (IsSeismicComb(run.combs, comb)) return kSeismicShearFactor;
  if (IsRenfangComb(run.combs, comb)) return Grade(run.model) > 59 ? 1.4 : 1.5;
  return 1.0;
}
double ShearFactor(const RunContext& run, int comb) {
  if (IsSeismicComb(run.combs, comb)) return kSeismicShearFactor;
  if (IsRenfangComb(run.combs, comb)) return Grade(run.model) >= 60 ? 1.12 : 1.2;
  return 1.0;
}
double CompressFactor(const RunContext& run, int comb) {
  // Unlike punching and shear, a seismic combination gets no strength adjustment for local
  // compression.
  if (IsSeismicComb(run.combs, comb)) return 1.0;
  if (IsRenfangComb(run.combs, comb)) return Grade(run.model) >= 60 ? 1.4 : 1.5;
  return 1.0;
}
// Divisor of the required steel: 1/γRE under seismic, the dynamic steel factor under civil defence.
double SteelFactor(const CCombKindLists& combs, int comb, int grade) {
  if (IsSeismicComb(combs, comb)) return kSeismicBendingFactor;
  if (IsRenfangComb(combs, comb)) return GetCivilDefenceSteelFactor(grade);
  return 1.0;
}

double Ft(const CBaseModel& model) { return GetConcreteFt(Grade(model)); }
double Fc(const CBaseModel& model) { return GetConcreteFc(Grade(model)); }

// The load array has five components, of which the punching check needs just the first, the axial
// force.
double ColumnN(const CBaseModel& model, int column, int comb) {
  const CColumn* c = model.m_aColumn.GetAt(column);
  double f[5] = {};
  model.m_aZivNode.GetAt(c->m_nZivNode)->GetCombLoad(model, f, comb);
  return f[0];
}

double WallN(const CBaseModel& model, int wall, int comb) {
  const CShearWall* w = model.m_aShearWall.GetAt(wall);
  // A wall takes its load from its axis line. If the index is out of range or the line is gone,
  // the wall adds nothing to the punching force instead of stopping the design.
  if (w->ngrid < 0 || w->ngrid >= model.m_aZivLine.GetSize() || model.m_aZivLine[w->ngrid] == nullptr) return 0.0;
  double f[5] = {};
  model.m_aZivLine[w->ngrid]->GetCombLoad(model, f, comb);
  return f[0];
}

}  // namespace

// The limits must satisfy lo <= hi, otherwise hi is returned. The argument order also decides what
// happens to a NaN, such as 0/0 from a zero distance over a zero depth: the comparison inside max
// fails and lo comes back.
double ClampRatio(double v, double lo, double hi) { return std::min(hi, std::max(lo, v)); }

// Size factor for shear, with h0 in mm. The constant above 2000 is (800/2000)^0.25, so the curve
// has no jump at the upper end, and at 800 the power gives exactly 1. For h0 = 1000 the result is
// 0.8^0.25 = 0.946.
double CalcuBetaHs(double h0) {
  if (h0 < 800) return 1.0;
  if (h0 > 2000) return 0.7952707288;
  return std::pow(800.0 / h0, 0.25);
}

// The normal is the line direction turned back by 90°, brought into one full turn. A line running
// in the y direction (π/2) has normal 0 and so feeds the x results in full. Tiny values are set to
// exactly 0 first, because a slightly negative angle would otherwise wrap to almost 2π.
double SectNormalAngle(const geLine2d& line) {
  double t = line.Direction1() - std::numbers::pi / 2;
  if (std::fabs(t) < 1e-6) return 0.0;
  return AngleFrom(t, 0.0, 2 * std::numbers::pi);
}

// Here a is already a ratio of shear span to depth, not a length, and it is passed by value, so a
// caller may hand over the same variable as lambda and a. Below method 2 the old value of lambda
// is ignored and rebuilt from a; from method 2 on, a, l0 and h are ignored and lambda itself is
// clamped.
void LimitDaisShearSpanRatio(const CBaseModel& model, double& lambda, double a, double l0, double h) {
  const int method = model.m_pCalPara != nullptr ? model.m_pCalPara->iTwoPileDaisMethod : 1;
  if (method < 2) {
    const double r = l0 / h;
    if (r < 2) {
      lambda = 0.25;
      return;
    }
    // The window for the ratio widens with r = l0/h. For r = 3 it runs from 0.42*3 - 0.58 = 0.68
    // to 0.92*3 - 1.58 = 1.18, so 0.5 becomes 0.68 and 0.9 stays. At r = 2 both ends meet at 0.26,
    // close to the fixed 0.25 used below that.
    lambda = std::max(std::min(a, 0.92 * r - 1.58), 0.42 * r - 0.58);
    return;
  }
  lambda = ClampRatio(lambda, 1.5, 3.0);
}

// Stiffness of a rigid cap on equal springs, with unknowns in the order slope over x, slope over
// y, settlement. Coordinates go from mm to m here, and the spring value of 100000 has to match the
// factor by which the reactions are multiplied after solving; changing one alone scales all
// reactions.
void BuildRigidCapMatrix(std::span<const DaisPileRec> piles, double mat[9]) {
  std::fill(mat, mat + 9, 0.0);
  const double k = 100000.0;
  for (int i = 0; i < std::ssize(piles); ++i) {
    const double x = piles[i].lx * 0.001, y = piles[i].ly * 0.001;
    // The 50 added per pile keeps the matrix solvable when the piles have no lever arm in one
    // direction, as with a single pile or one row. The price is a tiny loss of moment: two piles
    // at x = ±1 m give 200100 instead of 200000, so a moment of 100 yields ±49.975 kN rather than
    // ±50.
    mat[0] += k * x * x + 50;
    mat[1] += k * x * y;
    mat[2] += k * x;
    mat[4] += k * y * y + 50;
    mat[5] += k * y;
    mat[8] += k;
  }
  // The matrix is symmetric, so the lower half is copied once the sums are complete.
  mat[3] = mat[1];
  mat[6] = mat[2];
  mat[7] = mat[5];
}

// Pile reactions in kN times distances in mm, scaled to kN·m. A pile exactly on the line passes
// the side test but has no lever arm, so it does not change the moment.
double CalcuDaisSecMoment(std::span<const DaisPileRec> piles, const DaisBendSect& s) {
  double m = 0;
  for (int i = 0; i < std::ssize(piles); ++i) {
    const double d = SignedDist(s.line, piles[i].lx, piles[i].ly);
    if (s.side * d >= 0) m += std::fabs(d) * piles[i].R * 0.001;
  }
  return m;
}

void CalcuDaisSecShear(std::span<const DaisPileRec> piles, const DaisShearSect& s, double& m, double& v) {
  m = v = 0;
  for (int i = 0; i < std::ssize(piles); ++i) {
    const double d = SignedDist(s.line, piles[i].lx, piles[i].ly);
    // A pile exactly on the section line is kept: it adds nothing to the moment but its whole
    // reaction to the shear.
    if (s.side * d < 0) continue;
    m += std::fabs(d) * piles[i].R * 0.001;
    v += piles[i].R;
  }
}

// ---- pile reactions ----

void CDais::CalcuCombPileReactions(const RunContext& run, int comb, std::span<DaisPileRec> piles, const double mat[9]) {
  // Both the pile records and the combination result are filled here. The section checks read
  // piles[].R, so this has to run for a combination before any of them, and the values stay valid
  // only until the next combination is computed into the same buffer.
  const CLoadComb* lc = run.model.m_aLoadComb.GetAt(comb);
  if (lc == nullptr) AfxThrowInvalidArgException();
  if (IsFea(run.model) == 0) {
    const DaisLoad& load = DaisLoadsOf(*this).Comb(comb);
    const double N = load.n, M1 = load.mx, M2 = load.my;
    double c = std::cos(m_dAng), s = std::sin(m_dAng);
    // For an unrotated cap the sine is set to exactly 0, so rounding noise in the angle does not
    // mix the two moments.
    if (std::fabs(m_dAng) <= 1e-10) {
      c = 1;
      s = 0;
    }
    // The global moments are turned into the cap's own axes, where lx and ly are measured. With no
    // rotation the right side is {My, -Mx, N}: a positive My loads the piles at positive lx, and a
    // positive Mx relieves those at positive ly.
    const double b[3] = {c * M2 - s * M1, -(s * M2 + c * M1), N};
    double u[3] = {};
    ComFunc::MatrixSolver_3x3(mat, u, b);
    for (int i = 0; i < std::ssize(piles); ++i)
      piles[i].R = (u[0] * piles[i].lx / 1000 + u[1] * piles[i].ly / 1000 + u[2]) * 100000.0;
  } else {
    for (int i = 0; i < std::ssize(piles); ++i) {
      CPile* p = run.model.m_aPile.GetAt(piles[i].pile);
      // The pile's combined result is built just for this reading and dropped again, so the
      // reaction must be taken from r before DeleteCombResult. A pile without a result counts as
      // 0.
      p->MakeCombResult(run.model, run.fsb, comb);
      const CPileResult* r = p->GetResult(run.model, comb, kResultComb);
      piles[i].R = r != nullptr ? r->dValue[0] : 0.0;
      p->DeleteCombResult(comb);
    }
  }
  CDaisResult* res = GetCombResult(comb);
  if (res != nullptr && std::ssize(piles) > 0) {
    // The extremes start at the far ends of the double range so that the first pile sets both,
    // also when all the reactions are negative. The enclosing test rules out an empty span, which
    // would leave these limits in the result and divide by zero.
    double mx = -DBL_MAX, mn = DBL_MAX, sum = 0;
    for (int i = 0; i < std::ssize(piles); ++i) {
      mx = std::max(mx, piles[i].R);
      mn = std::min(mn, piles[i].R);
      sum += piles[i].R;
    }
    res->Nmax = static_cast<float>(mx);
    res->Nmin = static_cast<float>(mn);
    res->Navg = static_cast<float>(sum / std::ssize(piles));
  }
  // These reactions are kept on the piles as their settlement load. If several combinations have
  // type 3, the last one computed stays.
  if (lc->nType == 3 && IsFea(run.model) == 0) {
    for (int i = 0; i < std::ssize(piles); ++i) {
      CPile* p = run.model.m_aPile.GetAt(piles[i].pile);
      p->m_dSettleLoad = piles[i].R;
    }
  }
}

// ---- bending ----

// A section of a cap analysed by plates: the extreme plate moment of its face into the result record, the
// steel of its own plate by the plate's base design.
namespace {

void DesignDaisPlateSectBending_GB(const RunContext& run, CDais& cap, int comb, const DaisBendSect& s,
                                   CDaisSect::SecM& rec) {
  CDaisResult* res = cap.GetCombResult(comb);
  if (res == nullptr) return;
  // For plate sections the side is an index, not a sign: 0 and 1 are the x and y directions of the
  // bottom steel, 2 and 3 the same for the top. It picks the target in the two pointer tables
  // below.
  const int c = s.side;
  const double Mf = CalcuDaisFeaSecMoment(run.model, cap, comb, s, 0);
  float* moment[4] = {&res->Mx, &res->My, &res->Mx_top, &res->My_top};
  if (c < 0 || c > 3) return;
  // Bottom moments keep the largest value, top moments the smallest, since they have the opposite
  // sign. Both start at 0 from ResetCombResult, so a bottom moment that is clearly negative or a
  // top moment that is clearly positive is not stored.
  if (c < 2 ? Mf + 1e-6 > *moment[c] : *moment[c] > Mf - 1e-6) *moment[c] = static_cast<float>(Mf);
  const double Ms = GetCombImportanceFactor(run.model, comb) * CalcuDaisFeaSecMoment(run.model, cap, comb, s, 1);
  const double K = CalcuDaisFeaSecSteel(run, cap, comb, s, 0);
  if (s.chord <= 0) return;
  const double phi = c % 2 == 0 ? 0.0 : std::numbers::pi / 2;
  const double along = c % 2 == 0 ? std::fabs(std::cos(phi) * K) : std::fabs(std::sin(phi) * K);
  float* steel[4] = {&res->Asx, &res->Asy, &res->Asx_top, &res->Asy_top};
  // The steel per metre is spread from the effective width over the full chord, so sections with
  // different widths can be compared. A width of 2000 in a chord of 4000 halves the value.
  if (along > 1 && along * s.width / s.chord > *steel[c] - 1e-6) *steel[c] = static_cast<float>(along * s.width / s.chord);
  // The record holds the steel per metre of the effective width, so it is brought to the same
  // chord basis before the comparison. An unused record has b = 0 and counts as 0, which also
  // avoids the division.
  const double stored = rec.b > 0 ? rec.AsCalc * rec.b0 / rec.b : 0.0;
  if (Kind(*res) != 1 || K * s.width / s.chord + 1e-6 <= stored) return;
  rec.type = 2;
  rec.face = c >= 2 ? 1 : 0;
  rec.theta = static_cast<float>(phi);
  rec.b = static_cast<float>(s.chord);
  rec.b0 = static_cast<float>(s.width);
  rec.h0 = static_cast<float>(s.h0);
  rec.M = static_cast<float>(Ms);
  rec.comb = comb;
  rec.AsCalc = static_cast<float>(K);
  // Minimum steel per metre: the full depth times a strip of 1000 mm times the minimum ratio. At a
  // depth of 1060 and a ratio of 0.0015 that is 1590 mm².
  rec.AsMin = static_cast<float>((s.h0 + As0(run.model)) * 1000 * CalParaOf(run.model).MINGJ[CCalPara::kDAIS]);
}

}  // namespace

void CDais::DesignSectBending_GB(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                 const DaisBendSect* sects, int n) {
  // Types 3 and 4 are two-pile caps, which DesignTwoPileBeam_GB designs as beams.
  if (m_nCalcuType == 3 || m_nCalcuType == 4 || m_pSect == nullptr) return;
  CDaisResult* res = GetCombResult(comb);
  if (res == nullptr) return;
  const double g0 = GetCombImportanceFactor(run.model, comb);
  const int grade = CalParaOf(run.model).nSteelLevel[CCalPara::kDAIS];
  const double fy = GetRebarDesignFy(run.model.m_pCalPara, grade), gamma = SteelFactor(run.combs, comb, grade);
  const double rhoP = CalParaOf(run.model).MINGJ[CCalPara::kDAIS];
  // The record index moves on separately from the section index, because sections of other kinds
  // are passed over without using up a record. The order of the sections must therefore be the
  // same for all combinations, or the envelope in a record would mix different sections.
  int k = 0;
  for (int i = 0; i < n; ++i) {
    const DaisBendSect& s = sects[i];
    if (s.kind != 0 && s.kind != 1 && s.kind != 2) continue;
    if (k >= m_pSect->m_SecM.GetSize()) break;
    CDaisSect::SecM& rec = m_pSect->m_SecM[k++];
    if (s.kind == 2) {
      DesignDaisPlateSectBending_GB(run, *this, comb, s, rec);
      continue;
    }
    // The moment of the piles on the section's side goes through AddDaisFsbSectMoment before any
    // use, so the stored moments and the steel rest on the same adjusted value.
    const double M = AddDaisFsbSectMoment(run, *this, comb, s.line, s.width, CalcuDaisSecMoment(piles, s));
    const double th = SectNormalAngle(s.line);
    // A skew section feeds both directions through the components of its normal: at 45° it gives
    // 0.707 of its moment to x and 0.707 to y. The absolute values make the sense of the line
    // irrelevant.
    const double cx = std::fabs(std::cos(th)), sy = std::fabs(std::sin(th));
    if (cx * M > 1e-6 && cx * M + 1e-6 > res->Mx) res->Mx = static_cast<float>(cx * M);
    if (sy * M > 1e-6 && sy * M + 1e-6 > res->My) res->My = static_cast<float>(sy * M);
    if (s.h0 <= 0 || s.width <= 0 || s.chord <= 0) continue;
    // Steel per metre with a lever arm of 0.9 h0; 1e9 is 1e6 for kN·m to N·mm times 1000 mm per
    // metre. For M = 900, fy = 360, h0 = 1000, width 2000 and both factors 1 this gives 900e9 /
    // 6.48e8 = 1389 mm²/m. Over a chord of 3000 it counts as 926 in the comparisons.
    const double as = g0 * M / (fy * 0.9 * s.h0 * s.width * gamma) * 1e9;
    if (cx * as > 1 && cx * as * s.width / s.chord + 1e-6 > res->Asx) res->Asx = static_cast<float>(cx * as * s.width / s.chord);
    if (sy * as > 1 && sy * as * s.width / s.chord + 1e-6 > res->Asy) res->Asy = static_cast<float>(sy * as * s.width / s.chord);
    const double stored = rec.b > 0 ? rec.AsCalc * rec.b0 / rec.b : 0.0;
    // The record keeps the combination that needs the most steel on the chord basis, and all its
    // fields are rewritten together so that M, comb and AsCalc belong to the same combination. The
    // tolerance lets a later combination with equal steel take over.
    if (Kind(*res) == 1 && as * s.width / s.chord + 1e-6 > stored) {
      rec.type = s.kind;
      rec.face = 0;
      rec.theta = static_cast<float>(th);
      rec.b = static_cast<float>(s.chord);
      rec.b0 = static_cast<float>(s.width);
      rec.h0 = static_cast<float>(s.h0);
      rec.M = static_cast<float>(g0 * M);
      rec.comb = comb;
      rec.AsCalc = static_cast<float>(as);
      rec.AsMin = static_cast<float>((s.h0 + As0(run.model)) * 1000 * rhoP);
    }
  }
}

// ---- two-pile caps as beams ----

namespace {

// Member class: 0 ordinary beam, 1 deep flexural member, 2 deep beam.
int TwoPileClass(const CBaseModel& model, const CDais& d, double& l0h) {
  // Needs m_pDef to be set; DesignCap leaves before building any section when it is null. The
  // ratio goes back through l0h even when the class is 0.
  const CDaisDef* def = d.m_pDef;
  const double H = def->m_nHeight1 + (def->nstep >= 2 ? def->m_nHeight2 : 0);
  l0h = 1.15 * d.CalcuTwoPileDaisLn(model) / H;
  // From about 5 upward the cap is an ordinary beam whatever the method. Below that the method
  // decides: 0 gives class 1, 1 gives class 2, and any other value stays with the ordinary beam.
  if (l0h > 4.999) return 0;
  const int method = CalParaOf(model).iTwoPileDaisMethod;
  return method == 0 ? 1 : method == 1 ? 2 : 0;
}

// Required tension steel of a beam section through the member-design library (mm²), with the minimum
// ratio.
void TwoPileBending(const CBaseModel& model, double M, int seismic, int deep, double b, double h, double l0, double& As,
                    double& rhoMin) {
  // The library takes everything through untyped pointers, so each value has to sit in a variable
  // of the type its slot expects: sizes, strengths and even the grade as float, the switches as
  // int. These locals must stay alive until the call returns.
  float fb = static_cast<float>(b), fh = static_cast<float>(h), a = static_cast<float>(As0(model)),
        fl0 = static_cast<float>(l0);
  float grade = static_cast<float>(Grade(model));
  const int steel = CalParaOf(model).nSteelLevel[CCalPara::kDAIS];
  float fy = GetRebarDesignFy(model.m_pCalPara, steel), fy2 = fy;
  // The section is designed for tension at the bottom only; a negative moment is entered as 0.
  float m = static_cast<float>(std::max(M, 0.0));
  int seis = 5, kind = seismic, beam = 0, one = 1, zero = 0, deepFlag = deep;
  float z[51] = {}, out[51] = {};
  void* p[51];
  // Each slot first points to a zero of its own, so inputs that are not set below read as 0. The
  // slots from 29 to 48 are then moved to a separate array for the results, and the last two are
  // null.
  for (int i = 0; i < 51; ++i) p[i] = &z[i];
  p[0] = &fb;
  p[1] = &fh;
  p[6] = &a;
  p[7] = &a;
  p[8] = &fl0;
  p[9] = &grade;
  p[10] = &fy;
  p[11] = &fy2;
  p[20] = &seis;
  p[21] = &kind;
  p[22] = &beam;
  p[23] = &one;
  p[24] = &m;
  p[25] = &deepFlag;
  p[26] = &zero;
  p[27] = &zero;
  p[28] = &one;
  for (int i = 29; i < 49; ++i) p[i] = &out[i];
  p[49] = p[50] = nullptr;
  beam_bending(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12], p[13], p[14], p[15],
               p[16], p[17], p[18], p[19], p[20], p[21], p[22], p[23], p[24], p[25], p[26], p[27], p[28], p[29], p[30],
               p[31], p[32], p[33], p[34], p[35], p[36], p[37], p[38], p[39], p[40], p[41], p[42], p[43], p[44], p[45],
               p[46], p[47], p[48], p[49], p[50]);
  // The larger of the two steel results governs. The library's minimum ratio is taken over only
  // when it is positive and its steel amount exceeds the calculated one; in the other cases the
  // ratio set for caps applies.
  As = std::max(out[38], out[39]);
  rhoMin = out[46] > 0 && out[44] > As ? out[46] : 0.0;
  if (rhoMin <= 0) rhoMin = CalParaOf(model).MINGJ[CCalPara::kDAIS];
}

// Shear resistance of a two-pile section (N) with stirrups Asv and horizontal bars Ash per spacing s.
double TwoPileShearR(const RunContext& run, int comb, int k, double lambda, double n, double b, double h0, double Asv,
                     double Ash) {
  const double ft = Ft(run.model), s = CalParaOf(run.model).m_nFBeamSteelSpace;
  const double fyv = GetRebarDesignFy(run.model.m_pCalPara, CalParaOf(run.model).nGJLevel[CCalPara::kDAIS]);
  const bool seismic = IsSeismicComb(run.combs, comb) != 0, rf = IsRenfangComb(run.combs, comb) != 0;
  const double gc = rf ? (Grade(run.model) > 59 ? 1.12 : 1.2) : 1.0;
  const double gs = rf ? SteelFactor(run.combs, comb, CalParaOf(run.model).nGJLevel[CCalPara::kDAIS]) : 1.0;
  // Class 0 has no share for horizontal bars, so Ash and n are ignored here. The strengths are in
  // N/mm² and the sizes in mm, which gives N.
  if (k == 0) {
    if (seismic) return (1.05 / (lambda + 1) * ft * b * h0 + fyv * Asv / s * h0) * kSeismicShearFactor;
    return 1.75 / (lambda + 1) * ft * gc * b * h0 + fyv * gs * Asv / s * h0;
  }
  // For deep members n = l0/h shifts the work between the two kinds of bars. At n = 2 stirrups
  // count 0 and horizontal bars 1/2, at n = 5 stirrups count in full and horizontal bars 0. The
  // caller keeps n at 2 or above, since the stirrup share would turn negative below that.
  if (seismic)
    return (1.05 / (lambda + 1) * ft * b * h0 + (n - 2) / 3 * fyv * Asv / s * h0 + (5 - n) / 6 * fyv * Ash / s * h0) *
           kSeismicShearFactor;
  return 1.75 / (lambda + 1) * ft * gc * b * h0 + (n - 2) / 3 * fyv * gs * Asv / s * h0 +
         (5 - n) / 6 * fyv * gs * Ash / s * h0;
}

}  // namespace

void CDais::DesignTwoPileBeam_GB(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                 const DaisTwoPileSect* sects, int n) {
  if ((m_nCalcuType != 3 && m_nCalcuType != 4) || m_pSect == nullptr || m_pDef == nullptr) return;
  CDaisResult* res = GetCombResult(comb);
  if (res == nullptr) return;
  const double g0 = GetCombImportanceFactor(run.model, comb);
  double l0h = 0;
  const int k = TwoPileClass(run.model, *this, l0h);
  // Civil defence is tested first, so a combination that is in both lists is designed with code 2.
  const int seismic = IsRenfangComb(run.combs, comb) ? 2 : IsSeismicComb(run.combs, comb) ? 1 : 0;
  const double s = CalParaOf(run.model).m_nFBeamSteelSpace;
  const double fyv = GetRebarDesignFy(run.model.m_pCalPara, CalParaOf(run.model).nGJLevel[CCalPara::kDAIS]);
  int rec = 0;
  for (int i = 0; i < n; ++i) {
    const DaisTwoPileSect& sec = sects[i];
    double M = 0, V = 0;
    if (sec.kind == 0) {
      // The moment and the shear both come from the same pile sum; the section carries just the
      // line, the other fields keep their defaults.
      DaisShearSect t;
      t.line = sec.line;
      CalcuDaisSecShear(piles, t, M, V);
    } else if (sec.kind == 1 || sec.kind == 3) {
      // Plate moments and shears per metre over the section width, along (side 0) or across (1) the cap.
      if (sec.side != 0 && sec.side != 1) continue;
      // Without a plate analysis M and V stay 0 at this point, but the section is still designed,
      // so that its record receives the minimum ratios.
      if (IsFea(run.model) != 0) {
        double m1 = 0, m2 = 0, q1 = 0, q2 = 0;
        GetFeaPlateMaxMoment(run.model, &m1, &m2, comb, 1);
        GetFeaPlateMaxShear(run.model, &q1, &q2, comb);
        M = sec.width * (sec.side == 0 ? m1 : m2) / 1000;
        V = sec.width * (sec.side == 0 ? q1 : q2) / 1000;
      }
    } else {
      continue;
    }
    M = AddDaisFsbSectMoment(run, *this, comb, sec.line, sec.width, M);
    V = AddDaisFsbSectShear(run, *this, comb, sec.line, sec.width, V);
    // A record is taken only after the kind of the section is accepted, which keeps records and
    // accepted sections in step from one combination to the next.
    if (rec >= m_pSect->m_SecTwoPile.GetSize()) break;
    CDaisSect::SecTwoPile& r = m_pSect->m_SecTwoPile[rec++];
    const double th = SectNormalAngle(sec.line);
    const double h = sec.h0 + sec.as, l0 = 1.15 * sec.ln;
    double As = 0, rho = 0;
    TwoPileBending(run.model, g0 * M, seismic, k != 0 ? 1 : 0, sec.width, h, l0, As, rho);
    double lambda = sec.h0 > 0 ? sec.a / sec.h0 : 0;
    const double hh = h;
    if (CalParaOf(run.model).iTwoPileDaisMethod != 2 && k != 0) {
      // Same limits as in LimitDaisShearSpanRatio, except that a ratio of exactly 2 belongs to the
      // fixed value 0.25 here.
      if (l0 / hh <= 2) lambda = 0.25;
      else lambda = std::max(std::min(lambda, 0.92 * l0 / hh - 1.58), 0.42 * l0 / hh - 0.58);
    } else {
      lambda = ClampRatio(lambda, 1.5, 3.0);
    }
    // Sections of this kind have no shear span; λ = 0 gives the concrete term its largest factor,
    // 1.75 or 1.05 under seismic.
    if (sec.kind == 3) lambda = 0;
    // Stirrups from the shear resistance with the concrete term (and the horizontal bars of a deep beam at
    // their minimum ratio).
    const double nn = std::max(l0 / hh, 2.0);
    const double rsvMin = 0.24 * Ft(run.model) / fyv, rshMin = k == 2 ? 0.002 : 0.0;
    const double Ash = rshMin * s * sec.width;
    const double Vd = g0 * std::max(V, 0.0) * 1000;  // N
    double Asv = 0;
    const double conc = TwoPileShearR(run, comb, k, lambda, nn, sec.width, sec.h0, 0, Ash);
    if (Vd > conc) {
      // The resistance is linear in Asv, so the difference between one unit and none is the gain
      // per mm² and the concrete term cancels. At l0/h <= 2 a deep member gains nothing from
      // stirrups; the gain is then 0, and 99999 stands for a demand that stirrups cannot meet.
      const double unit = TwoPileShearR(run, comb, k, lambda, nn, sec.width, sec.h0, 1.0, 0) -
                          TwoPileShearR(run, comb, k, lambda, nn, sec.width, sec.h0, 0, 0);
      Asv = unit > 1e-9 ? (Vd - conc) / unit : 99999.0;
    }
    // Two-pile caps use the result fields in their own way: Asx is the tension steel per metre of
    // width, Asy the stirrup area per metre of length, and Asx_top the horizontal bars per metre
    // of depth, or -1 where the class has none.
    const double mMax = std::max(res->Mx, 0.0f);
    if (g0 * M + 1e-6 > mMax) {
      res->Mx = static_cast<float>(g0 * M);
      res->Asx = static_cast<float>(As / std::max(sec.width, 1.0) * 1000);
    }
    if (Asv * 1000 / s > res->Asy) {
      res->Asy = static_cast<float>(Asv * 1000 / s);
      res->V = static_cast<float>(g0 * V);
    }
    res->Asx_top = k == 2 ? static_cast<float>(Ash * 1000 / s) : -1.0f;
    if (Kind(*res) != 1) continue;
    r.theta = static_cast<float>(th);
    r.b = static_cast<float>(sec.width);
    r.h0 = static_cast<float>(sec.h0);
    r.as = static_cast<float>(sec.as);
    r.a = static_cast<float>(sec.a);
    // Bending and shear are enveloped separately, so combM and combV in one record may name
    // different combinations.
    if (As + 1e-6 > r.AsCalc) {
      r.M = static_cast<float>(g0 * M);
      r.combM = comb;
      r.AsCalc = static_cast<float>(As);
      r.RsMin = static_cast<float>(rho);
    }
    // The flag done makes sure the first combination fills in the minimum ratios, which
    // CheckTwoPileShear_GB reads later. The max below keeps a stored area from slipping down by
    // the tolerance.
    if (Asv + 1e-6 > r.AsvCalc || r.done == 0) {
      r.V = static_cast<float>(g0 * V);
      r.combV = comb;
      r.AsvCalc = static_cast<float>(std::max(Asv, static_cast<double>(r.AsvCalc)));
      r.AshCalc = static_cast<float>(Ash);
      r.RsvMin = static_cast<float>(rsvMin);
      r.RshMin = static_cast<float>(rshMin);
      r.Vmax = static_cast<float>(0.2 * Fc(run.model) * sec.width * sec.h0 / 1000);
      r.done = 1;
    }
  }
}

namespace {

// Shear of a section from the plates of a cap analysed by plates: one-metre strip values (kind 2) or the
// largest plate shear over the section width (two-pile kinds), kN.
double GbDaisPlateShear(const RunContext& run, const CDais& cap, int comb, const DaisShearSect& s) {
  // The sign is dropped for strips, since the envelope is after the size of the shear. For the
  // other kinds a cap without plate analysis has no plate shear and returns 0.
  if (s.kind == 2) {
    double v1 = 0, v2 = 0;
    CalcuDaisFeaSecShear(run.model, cap, comb, s, v1, v2);
    return std::fabs(s.side == 0 ? v1 : v2);
  }
  if (cap.IsFea(run.model) == 0) return 0.0;
  double q1 = 0, q2 = 0;
  cap.GetFeaPlateMaxShear(run.model, &q1, &q2, comb);
  return s.width / 1000 * (s.side == 0 ? q1 : q2);
}

// The lower ratio wins, and at equal ratios the larger shear. The second rule matters because
// ratios are capped: two lightly loaded combinations both show 50, and the record should still
// hold the one with more shear. Negative ratios neither replace a record nor are replaced.
template <class Rec>
bool GbDaisReplacesSecQ(const Rec& r, double rs, double V) {
  return r.RS >= 0 && rs >= 0 &&
         (rs < r.RS - 1e-6 || (std::fabs(rs - r.RS) <= 1e-6 && std::fabs(V) + 1e-6 >= std::fabs(r.V)));
}

}  // namespace

void CDais::CheckTwoPileShear_GB(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                 const DaisShearSect* sects, int n) {
  if ((m_nCalcuType != 3 && m_nCalcuType != 4) || m_pSect == nullptr) return;
  CDaisResult* res = GetCombResult(comb);
  if (res == nullptr) return;
  // Starting again from 50 loses nothing, because CheckSectShear_GB returns at once for the two
  // cap types handled here.
  res->RS_Shear = 50.0f;
  const double g0 = GetCombImportanceFactor(run.model, comb);
  double l0h = 0;
  const int k = TwoPileClass(run.model, *this, l0h);
  const double s = CalParaOf(run.model).m_nFBeamSteelSpace;
  // Settled stirrups and horizontal bars per spacing.
  double asv = 0, ash = 0;
  // One reinforcement is assumed for the whole cap: the largest of the calculated and minimum
  // areas over all records. The records hold the envelope of all combinations only after the first
  // pass in DesignCap, so this check cannot be moved into that pass.
  for (INT_PTR i = 0; i < m_pSect->m_SecTwoPile.GetSize(); ++i) {
    const CDaisSect::SecTwoPile& r = m_pSect->m_SecTwoPile[i];
    asv = std::max({asv, static_cast<double>(r.AsvCalc), s * r.RsvMin * r.b});
    ash = std::max({ash, static_cast<double>(r.AshCalc), s * r.RshMin * r.b});
  }
  int q = 0;
  for (int i = 0; i < n; ++i) {
    const DaisShearSect& sec = sects[i];
    if ((sec.kind != 3 && sec.kind != 4 && sec.kind != 5) || sec.width < 1e-6) continue;
    if (q >= m_pSect->m_SecQ.GetSize()) break;
    CDaisSect::SecQ& rq = m_pSect->m_SecQ[q++];
    double V =
        sec.kind == 3 ? CalcuDaisNetShear(run.model, *this, comb, piles, sec) : GbDaisPlateShear(run, *this, comb, sec);
    // With slab plates attached, the shear is adjusted and a negative outcome is taken as no
    // shear; Ratio then returns 50.
    if (m_aFsbPlate.GetSize() > 0) V = std::max(0.0, AddDaisFsbSectShear(run, *this, comb, sec.line, sec.width, V));
    V *= g0;
    const double H = m_pDef->m_nHeight1 + (m_pDef->nstep >= 2 ? m_pDef->m_nHeight2 : 0);
    const double l0 = 1.15 * CalcuTwoPileDaisLn(run.model);
    double lambda = sec.depth > 0 ? sec.span / sec.depth : 0;
    if (k == 0) {
      lambda = ClampRatio(lambda, 1.5, 3.0);
    } else {
      LimitDaisShearSpanRatio(run.model, lambda, lambda, l0, H);
    }
    const double nn = std::max(l0 / H, 2.0);
    // Resistance with the steel already chosen, in N, hence the 0.001 in the ratio to V in kN.
    const double R = TwoPileShearR(run, comb, k, lambda, nn, sec.width, sec.depth, asv, ash);
    const double rs = Ratio(R * 0.001, V);
    if (rs < res->RS_Shear + 1e-6) {
      res->RS_Shear = static_cast<float>(rs);
      res->V = static_cast<float>(V);
    }
    if (Kind(*res) == 1 && GbDaisReplacesSecQ(rq, rs, V)) {
      rq.type = sec.kind;
      rq.theta = static_cast<float>(SectNormalAngle(sec.line));
      rq.comb = comb;
      rq.V = static_cast<float>(V);
      rq.a = static_cast<float>(sec.span);
      rq.b0 = static_cast<float>(sec.width);
      rq.h0 = static_cast<float>(sec.depth);
      rq.RS = static_cast<float>(rs);
    }
  }
}

// ---- punching ----

void CDais::CheckColumnPunch_GB(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                const DaisPunchBody* bodies, int n) {
  CDaisResult* res = GetCombResult(comb);
  if (res == nullptr || Kind(*res) != 1 || m_pSect == nullptr) return;
  const CLoadComb* lc = run.model.m_aLoadComb.GetAt(comb);
  const double g0 = GetCombImportanceFactor(run.model, comb);
  const double ft = Ft(run.model) * PunchFactor(run, comb);
  for (int i = 0; i < n && i < m_pSect->m_SecColPunch.GetSize(); ++i) {
    const DaisPunchBody& b = bodies[i];
    // Net punching force: the loads of the carried members less the piles within the cone and the
    // buoyancy over the punching base.
    double P = 0;
    // A body whose single entry is -9999 stands for everything on the cap: all its columns and
    // walls are summed here. The loop after it skips that entry because it is negative, so nothing
    // is counted twice.
    if (b.nCol == 1 && b.col[0] == -9999) {
      for (INT_PTR k = 0; k < m_aColumn.GetSize(); ++k) P += ColumnN(run.model, m_aColumn[k], comb);
      for (INT_PTR k = 0; k < m_aWall.GetSize(); ++k) P += WallN(run.model, m_aWall[k], comb);
    }
    for (int k = 0; k < b.nCol; ++k)
      if (b.col[k] >= 0 && b.col[k] < run.model.m_aColumn.GetSize()) P += ColumnN(run.model, b.col[k], comb);
    for (int k = 0; k < b.nWall; ++k)
      if (b.wall[k] >= 0 && b.wall[k] < run.model.m_aShearWall.GetSize()) P += WallN(run.model, b.wall[k], comb);
    // D gathers what acts upwards within the punching base: the reactions of the inner piles and,
    // below, the water pressure.
    double D = 0;
    for (int j = 0; j < std::ssize(piles); ++j)
      if (std::find(b.inner, b.inner + b.nInner, piles[j].pile) != b.inner + b.nInner) D += piles[j].R;
    // The base is the loaded area widened by the punching distance on each side, in m². With 600
    // by 600 and 500 on each side it is 1.6 * 1.6 = 2.56 m².
    const double base = (2 * b.a0x + b.bc) * (2 * b.a0y + b.hc) * 1e-6;
    // Buoyancy counts when the combination really contains the water load and the water level is
    // above the cap's underside. The two load types use separate water levels and are added
    // independently.
    if (std::fabs(lc->GetCoffOfType(111)) > 0.001 && CalParaOf(run.model).HEADW1 > m_dBotElevat)
      D += base * (CalParaOf(run.model).HEADW1 - m_dBotElevat) * CalParaOf(run.model).dWaterVolumeWeight;
    if (std::fabs(lc->GetCoffOfType(112)) > 0.001 && CalParaOf(run.model).HEADWK > m_dBotElevat)
      D += base * (CalParaOf(run.model).HEADWK - m_dBotElevat) * CalParaOf(run.model).dWaterVolumeWeight;
    // When piles and water carry more than the load, there is no punching force and the ratio
    // becomes 50.
    const double Fl = g0 * std::max(P - D, 0.0);
    // The limits on λ bound the factor 0.84/(λ + 0.2) between 0.7 at λ = 1 and 1.867 at λ = 0.25.
    const double lx = ClampRatio(b.a0x / b.h0, 0.25, 1.0), ly = ClampRatio(b.a0y / b.h0, 0.25, 1.0);
    const double b0x = 0.84 / (lx + 0.2), b0y = 0.84 / (ly + 0.2);
    const double bhp = CalcuBetaHp_GB50010(b.h0 + As0(run.model));
    // Two opposite pairs of faces, in kN. For a 600 by 600 column, distances of 500 and h0 = 1000,
    // λ is 0.5 and both factors are 1.2. With ft = 1.43 and a size factor of 1 this gives 2 *
    // (1320 + 1320) * 1.43 = 7550 kN.
    const double R = 2 * (b0x * (b.hc + b.a0y) + b0y * (b.bc + b.a0x)) * bhp * ft * b.h0 * 0.001;
    const double rs = Ratio(R, Fl);
    if (rs < res->RS_ColPunch + 1e-6) res->RS_ColPunch = static_cast<float>(rs);
    CDaisSect::SecColPunch& r = m_pSect->m_SecColPunch[i];
    // The record i belongs to body i in every combination and keeps the lowest ratio. It starts at
    // 50 through SizeList, so the first combination can always enter, even with a ratio at the
    // cap.
    if (rs < r.RS + 1e-6) {
      r.nCol = b.nCol;
      std::copy(b.col, b.col + 10, r.colId);
      r.nWall = b.nWall;
      std::copy(b.wall, b.wall + 10, r.wallId);
      r.comb = comb;
      r.F = static_cast<float>(P);
      r.sumQ = static_cast<float>(D);
      r.Fl = static_cast<float>(Fl);
      r.hc = static_cast<float>(b.bc);
      r.bc = static_cast<float>(b.hc);
      r.ax = static_cast<float>(b.a0x);
      r.ay = static_cast<float>(b.a0y);
      r.h0 = static_cast<float>(b.h0);
      r.RS = static_cast<float>(rs);
    }
  }
}

void CDais::CheckCornerPilePunch_GB(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                    const DaisCornerPile* sects, int n) {
  CDaisResult* res = GetCombResult(comb);
  if (res == nullptr || Kind(*res) != 1 || m_pSect == nullptr || m_pDef == nullptr) return;
  const double g0 = GetCombImportanceFactor(run.model, comb);
  const double ft = Ft(run.model) * PunchFactor(run, comb);
  const bool sloped = m_pDef->Step2IsConical() != 0 && CalParaOf(run.model).nCQMark == 1;
  for (int i = 0; i < n && i < m_pSect->m_SecCornerPile.GetSize(); ++i) {
    const DaisCornerPile& c = sects[i];
    // If the pile is not in the buffer, the force stays 0 and the ratio is 50.
    double F = 0;
    for (int j = 0; j < std::ssize(piles); ++j)
      if (piles[j].pile == c.pile) {
        F = piles[j].R;
        break;
      }
    const double Nl = g0 * std::max(F, 0.0);
    const double bhp = CalcuBetaHp_GB50010(c.h0 + As0(run.model));
    double R = 0;
    if (!sloped) {
      const double l1x = ClampRatio(c.a1x / c.h0, 0.25, 1.0), l1y = ClampRatio(c.a1y / c.h0, 0.25, 1.0);
      const double b1x = 0.56 / (l1x + 0.2), b1y = 0.56 / (l1y + 0.2);
      R = (b1x * (c.c2 + c.a1y / 2) + b1y * (c.c1 + c.a1x / 2)) * bhp * ft * c.h0 * 0.001;
    } else {
      // Sloped second step: the punching sections through the slope.
      const double H = m_pDef->m_nHeight1 - As0(run.model), D = m_pDef->m_nHeight2 + H;
      // Works on a vertical cut through the slope, measured from the cap edge: b is the pile's
      // inner edge, a the face of the column, the effective height is H at the edge and D at a. It
      // returns the limited λ and the area A above a 45° line starting at b.
      auto section = [&](double a, double b, double& lambda, double& A) {
        double q = 0, e = 0, f = 0;
        int kase = 4;
        if (a <= b) {
          q = std::min(D, H);
        } else if (a <= D - H) {
          // Here the slope rises at 45° or more, so a 45° line from the pile never reaches it. The
          // case is split off first because the divisor a + H - D below would be zero or negative.
          kase = 1;
          q = std::min(a - b, H);
        } else {
          // Distance from the pile's inner edge to where the 45° line meets the slope; at 45° it
          // equals the height there. With H = 600, D = 1000, b = 400 and a = 1500 it is (160000 +
          // 900000) / 1100 = 963.6.
          const double e0 = ((D - H) * b + a * H) / (a + H - D);
          // If that point lies before the column face, the area ends there; otherwise the column
          // face ends it at the full height D. In the example a - b = 1100 is more than 963.6, so
          // this is case 2.
          if (a - b >= e0) {
            kase = 2;
            e = f = e0;
          } else {
            kase = 3;
            e = D;
            f = a - b;
          }
          q = std::min(a - b, H);
        }
        lambda = ClampRatio(q / H, 0.25, 1.0);
        // Cases 2 and 3 take the trapezoid under the slope less the triangle below the punching
        // line. The example gives 1363.6 * 1563.6 / 2 - 963.6² / 2, about 601800 mm², against
        // 420000 for a flat depth H by the first form.
        A = (kase == 1 || kase == 4) ? (q / 2 + b) * H : (f + b) * (e + H) / 2 - e * f / 2;
      };
      double l1, A1, l2, A2;
      section(c.a1x + c.c1, c.c1, l1, A1);
      section(c.a1y + c.c2, c.c2, l2, A2);
      R = (0.56 / (l1 + 0.2) * A1 + 0.56 / (l2 + 0.2) * A2) * bhp * ft * 0.001;
    }
    const double rs = Ratio(R, Nl);
    if (rs < res->RS_PilePunch + 1e-6) res->RS_PilePunch = static_cast<float>(rs);
    CDaisSect::SecCornerPile& r = m_pSect->m_SecCornerPile[i];
    if (rs < r.RS + 1e-6) {
      r.pile = c.pile;
      r.comb = comb;
      r.Nl = static_cast<float>(Nl);
      r.a1x = static_cast<float>(c.a1x);
      r.a1y = static_cast<float>(c.a1y);
      r.c1 = static_cast<float>(c.c1);
      r.c2 = static_cast<float>(c.c2);
      r.h0 = static_cast<float>(c.h0);
      r.RS = static_cast<float>(rs);
    }
  }
}

// ---- shear and local compression ----

void CDais::CheckSectShear_GB(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                              const DaisShearSect* sects, int n) {
  // Two-pile caps get their shear check in CheckTwoPileShear_GB, once their stirrups are known.
  if (m_nCalcuType == 3 || m_nCalcuType == 4 || m_pSect == nullptr) return;
  CDaisResult* res = GetCombResult(comb);
  if (res == nullptr) return;
  res->RS_Shear = 50.0f;
  const double g0 = GetCombImportanceFactor(run.model, comb);
  const double ft = Ft(run.model) * ShearFactor(run, comb);
  const bool slab = m_aFsbPlate.GetSize() > 0;
  int q = 0;
  for (int i = 0; i < n; ++i) {
    const DaisShearSect& s = sects[i];
    // Sections with practically no width use up no record, which matches the count made in
    // DesignCap.
    if (s.kind == 3 || s.width < 1e-6) continue;
    if (q >= m_pSect->m_SecQ.GetSize()) break;
    CDaisSect::SecQ& rq = m_pSect->m_SecQ[q++];
    const double b0 = s.width;
    double V = 0;
    if (s.kind == 0 || s.kind == 1)
      V = CalcuDaisNetShear(run.model, *this, comb, piles, s);
    else if (s.kind == 2 || s.kind == 4 || s.kind == 5)
      V = GbDaisPlateShear(run, *this, comb, s);
    else
      continue;
    if (slab) V = std::max(0.0, AddDaisFsbSectShear(run, *this, comb, s.line, b0, V, s.kind != 0 && s.kind != 1));
    // A section without shear span is taken as having no shear, because the pile lies directly
    // under the support face.
    V = s.span < 1e-6 ? 0.0 : g0 * V;
    // GB 50007-2011 8.5.21: 1.75/(λ+1) βhs ft b0 h0 at a face; 0.7 βhs ft per metre of a plate strip.
    const double lambda = ClampRatio(s.span / s.depth, 0.25, 3.0);
    const bool face = s.kind == 0 || s.kind == 1;
    // The face factor runs from 1.4 at λ = 0.25 to 0.4375 at λ = 3. For λ = 0.75 it is 1, so a
    // width of 2000 and h0 = 1000 with ft = 1.43 resist 2000 * 0.9457 * 1.43 = 2705 kN.
    const double R = (face ? 1.75 / (lambda + 1) * b0 : 0.7 * 1000) * CalcuBetaHs(s.depth) * ft * s.depth * 0.001;
    const double rs = Ratio(R, V);
    if (rs < res->RS_Shear + 1e-6) {
      res->RS_Shear = static_cast<float>(rs);
      // A strip's shear is per metre. The result gets it multiplied by the length of the line as a
      // total, while the record below keeps the value per metre.
      res->V = static_cast<float>(face ? V : V * s.line.Length() / 1000);
    }
    if (Kind(*res) == 1 && GbDaisReplacesSecQ(rq, rs, V)) {
      rq.type = s.kind;
      rq.theta = static_cast<float>(SectNormalAngle(s.line));
      rq.comb = comb;
      rq.V = static_cast<float>(V);
      rq.a = static_cast<float>(s.span);
      rq.b0 = static_cast<float>(b0);
      rq.h0 = static_cast<float>(s.depth);
      rq.RS = static_cast<float>(rs);
    }
  }
}

void CDais::CheckLocalCompression_GB(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                     const DaisCompressArea* areas, int n) {
  CDaisResult* res = GetCombResult(comb);
  if (res == nullptr || Kind(*res) != 1 || m_pSect == nullptr) return;
  const double g0 = GetCombImportanceFactor(run.model, comb);
  const double fc = Fc(run.model) * CompressFactor(run, comb);
  const double betaC = CalcuBetaC_GB50010(Grade(run.model));
  for (int i = 0; i < n && i < m_pSect->m_SecN.GetSize(); ++i) {
    const DaisCompressArea& a = areas[i];
    const double Nl = g0 * GetBearingMemberForce(run.model, piles, a, comb);
    // The surrounding concrete raises the strength by the root of the area ratio: a spread area
    // four times the loaded one gives 2. Without a loaded area the factor is 1, which avoids the
    // division.
    const double betaL = a.area > 0 ? std::sqrt(a.spread / a.area) : 1.0;
    // The resistance is in N, so the force in kN is multiplied by 1000 to match.
    const double rs = Ratio(betaC * 1.35 * betaL * fc * a.netArea, Nl * 1000);
    if (rs < res->RS_LocalComp + 1e-6) res->RS_LocalComp = static_cast<float>(rs);
    CDaisSect::SecN& r = m_pSect->m_SecN[i];
    if (rs < r.RS + 1e-6) {
      r.member = a.id;
      r.comb = comb;
      r.Nl = static_cast<float>(Nl);
      r.Aln = static_cast<float>(a.netArea);
      r.Ab = static_cast<float>(a.spread);
      r.Al = static_cast<float>(a.area);
      r.RS = static_cast<float>(rs);
    }
  }
}

// ---- driver ----

namespace {

// Working space shared by all caps in turn. Each list is used only up to the count returned for
// the current cap; entries beyond it may still come from an earlier, larger cap.
struct Buffers {
  std::vector<DaisPileRec> piles = std::vector<DaisPileRec>(kDaisPileBuffer);
  std::vector<DaisBendSect> bend = std::vector<DaisBendSect>(kDaisBendBuffer);
  std::vector<DaisTwoPileSect> two = std::vector<DaisTwoPileSect>(kDaisTwoPileBuffer);
  std::vector<DaisPunchBody> punch = std::vector<DaisPunchBody>(kDaisPunchBuffer);
  std::vector<DaisCornerPile> corner = std::vector<DaisCornerPile>(kDaisCornerBuffer);
  std::vector<DaisShearSect> shear = std::vector<DaisShearSect>(kDaisShearBuffer);
  std::vector<DaisCompressArea> comp = std::vector<DaisCompressArea>(kDaisCompressBuffer);
  std::vector<DaisTriSect> tri = std::vector<DaisTriSect>(2);
  std::vector<DaisTriCorner> triBase = std::vector<DaisTriCorner>(kDaisTriBuffer);
  std::vector<DaisTriCorner> triApex = std::vector<DaisTriCorner>(kDaisTriBuffer);
};

// Gives a record list its size and fresh default records, so no value of an earlier run enters the
// envelope. With ratio set, RS starts at 50, the upper limit of Ratio, since a default of 0 could
// never be undercut by a real result. Record types without RS compile too, as the constexpr test
// drops the assignment for them.
template <class R>
void SizeList(CArray<R, const R&>& list, int n, bool ratio) {
  list.RemoveAll();
  if (n <= 0) return;
  list.SetSize(n);
  for (int i = 0; i < n; ++i) {
    list[i] = R();
    if constexpr (requires(R r) { r.RS; })
      if (ratio) list[i].RS = 50.0f;
  }
}

// Starting values for the envelopes: 0 for quantities that grow, 50 for ratios that are pushed
// down.
void ResetCombResult(CDaisResult& r) {
  r.Mx = r.My = r.Asx = r.Asy = r.V = r.Nmax = r.Nmin = r.Navg = 0;
  r.Mx_top = r.My_top = r.Asx_top = r.Asy_top = 0;
  r.RS_ColPunch = r.RS_PilePunch = r.RS_Shear = r.RS_LocalComp = 50.0f;
}

// Done before anything else in DesignCap, so a cap that turns out not to be designed shows no
// sections from an earlier run.
void ClearSect(CDaisSect& s) {
  s.Areax = s.Areay = s.bx = s.by = 0;
  s.Asx = s.Asy = s.Rsx = s.Rsy = s.Asx_top = s.Asy_top = s.Rsx_top = s.Rsy_top = 0;
  s.m_SecM.RemoveAll();
  s.m_SecTwoPile.RemoveAll();
  s.m_SecColPunch.RemoveAll();
  s.m_SecCornerPile.RemoveAll();
  s.m_SecTriBottom.RemoveAll();
  s.m_SecTriTop.RemoveAll();
  s.m_SecQ.RemoveAll();
  s.m_SecN.RemoveAll();
}

// Load-case reactions of the piles of a rigid cap.
void DistributeCaseReactions(const RunContext& run, CDais& d, std::vector<DaisPileRec>& piles) {
  int n = 0;
  if (d.MakePileBuffer(run.model, piles.data(), n, kDaisPileBuffer) == 0 || n == 0) return;
  double mat[9];
  BuildRigidCapMatrix({piles.data(), static_cast<size_t>(n)}, mat);
  double c = std::cos(d.m_dAng), s = std::sin(d.m_dAng);
  if (std::fabs(d.m_dAng) <= 1e-10) {
    c = 1;
    s = 0;
  }
  const DaisLoads& loads = DaisLoadsOf(d);
  for (INT_PTR lc = 0; lc < run.model.m_aLoad.GetSize(); ++lc) {
    const DaisLoad* v = loads.Case(static_cast<int>(lc));
    if (v == nullptr) continue;
    const double N = v->n, Mx = v->mx, My = v->my;
    const double rhs[3] = {c * My - s * Mx, -(s * My + c * Mx), N};
    double u[3] = {};
    ComFunc::MatrixSolver_3x3(mat, u, rhs);
    for (int i = 0; i < n; ++i) {
      CPile* p = run.model.m_aPile.GetAt(piles[i].pile);
      // A pile without a result record for this load case is passed over; no record is created
      // here.
      if (lc >= p->m_aCaseResult.GetSize() || p->m_aCaseResult[lc] == nullptr) continue;
      p->m_aCaseResult[lc]->dValue[0] = (u[0] * piles[i].lx / 1000 + u[1] * piles[i].ly / 1000 + u[2]) * 100000.0;
    }
  }
}

// Builds the sections of one cap once, sizes the records to match, then runs every combination
// over them. Sections depend on geometry and cap type alone, so they are not rebuilt inside the
// loop.
void DesignCap(const RunContext& run, CDais& d, Buffers& b) {
  if (d.m_pSect == nullptr) d.m_pSect = new CDaisSect();
  CDaisSect& sect = *d.m_pSect;
  ClearSect(sect);
  int np = 0;
  // A return of 0 means more piles than the buffer holds. The cap is reported and its results are
  // set to neutral values, so old numbers are not taken for current ones.
  if (d.MakePileBuffer(run.model, b.piles.data(), np, kDaisPileBuffer) == 0) {
    CString text;
    text.Format(L"承台%d的桩数超过%d，未计算", d.m_nIndex + 1, kDaisPileBuffer);
    CommandFunc::RefPrint(text.GetString(), 1);
    for (CDaisResult* r : d.m_aCombResult)
      if (r != nullptr) ResetCombResult(*r);
    return;
  }
  if (np == 0 || d.m_pDef == nullptr) return;
  const std::span<DaisPileRec> piles(b.piles.data(), static_cast<size_t>(np));
  const int t = d.m_nCalcuType;
  int nBend = 0, nTwo = 0, nPunch = 0, nCorner = 0, nShear = 0, nComp = 0, nTri = 0, nBase = 0, nApex = 0;
  if ((t == 3 || t == 4) && np == 2) {
    // With a wall outside, no beam sections are made; nTwo stays 0, and both the beam design and
    // the later shear pass are left out.
    if (d.HasWallOutside(run.model) == 0) {
      if (d.IsFea(run.model) == 0)
        d.MakeTwoPileSects(run.model, piles, b.two.data(), nTwo, kDaisTwoPileBuffer);
      else
        d.MakeTwoPileSectsFea(run.model, piles, b.two.data(), nTwo, kDaisTwoPileBuffer);
      // If no section was found in the usual way, one at mid-span still gives the cap its bending
      // design.
      if (nTwo == 0) d.MakeTwoPileMidSect(run.model, piles, b.two.data(), nTwo, kDaisTwoPileBuffer);
    }
    SizeList(sect.m_SecTwoPile, nTwo, false);
  } else if (t >= 7 && t <= 12) {
    d.MakeTriBendSects(run.model, piles, b.tri.data(), nTri);
    SizeList(sect.m_SecM, nTri, false);
    sect.ResetSecM();
  } else {
    d.MakeBendSects(run, b.bend.data(), nBend, kDaisBendBuffer);
    SizeList(sect.m_SecM, nBend, false);
    sect.ResetSecM();
  }
  if ((t == 16 || t == 17) && d.IsFeaDesign(run.model) == 0)
    d.MakePunchBodies(run.model, piles, b.punch.data(), nPunch);
  SizeList(sect.m_SecColPunch, nPunch, true);
  if (t == 16 || t == 17 || t == 19 || t == 20)
    d.MakeCornerPileSects(run.model, piles, b.corner.data(), nCorner, kDaisCornerBuffer);
  SizeList(sect.m_SecCornerPile, nCorner, true);
  if (t == 7 || t == 8 || t == 10 || t == 11) {
    d.MakeTriCornerSects(run.model, piles, b.triBase.data(), nBase, kDaisTriBuffer);
    // The apex section is built only when both base corners were found.
    if (nBase == 2) d.MakeTriApexSect(run.model, piles, b.triApex.data(), nApex, kDaisTriBuffer);
  }
  SizeList(sect.m_SecTriBottom, nBase, true);
  SizeList(sect.m_SecTriTop, nApex, true);
  if (t >= 3 && t <= 21) d.MakeShearSects(run.model, piles, b.shear.data(), nShear, kDaisShearBuffer);
  int nQ = 0;
  // Counts with the same width limit as the shear checks, so that their running record index fits
  // the list.
  for (int i = 0; i < nShear; ++i) nQ += b.shear[i].width >= 1e-6 ? 1 : 0;
  SizeList(sect.m_SecQ, nQ, true);
  d.MakeCompressAreas(run.model, piles, b.comp.data(), nComp, kDaisCompressBuffer);
  SizeList(sect.m_SecN, nComp, true);

  double mat[9];
  BuildRigidCapMatrix(piles, mat);
  // The order within a combination is fixed: reset, pile reactions, then the designs and checks
  // that read them. A reset after the reactions would wipe Nmax, Nmin and Navg.
  for (INT_PTR c = 0; c < run.model.m_aLoadComb.GetSize(); ++c) {
    CDaisResult* res = d.GetCombResult(static_cast<int>(c));
    if (res == nullptr) continue;
    const int comb = static_cast<int>(c);
    ResetCombResult(*res);
    d.CalcuCombPileReactions(run, comb, piles, mat);
    if (nTwo > 0) d.DesignTwoPileBeam_GB(run, comb, piles, b.two.data(), nTwo);
    if (nTri > 0) d.DesignTriangleBending_GB(run, comb, piles, b.tri.data(), nTri);
    if (nBend > 0) d.DesignSectBending_GB(run, comb, piles, b.bend.data(), nBend);
    if (nPunch > 0) d.CheckColumnPunch_GB(run, comb, piles, b.punch.data(), nPunch);
    if (nCorner > 0) d.CheckCornerPilePunch_GB(run, comb, piles, b.corner.data(), nCorner);
    if (nBase > 0) d.CheckTriCornerPunch_GB(run, comb, piles, b.triBase.data(), nBase);
    if (nApex > 0) d.CheckTriApexPunch_GB(run, comb, piles, b.triApex.data(), nApex);
    if (nShear > 0) d.CheckSectShear_GB(run, comb, piles, b.shear.data(), nShear);
    if (nComp > 0) d.CheckLocalCompression_GB(run, comb, piles, b.comp.data(), nComp);
  }
  // Second pass for two-pile caps, after the records hold the steel of all combinations. The pile
  // buffer still has the reactions of the last combination, so they are computed again each time.
  // The results are not reset, as that would erase the bending values of the first pass.
  if (nTwo > 0)
    for (INT_PTR c = 0; c < run.model.m_aLoadComb.GetSize(); ++c) {
      if (d.GetCombResult(static_cast<int>(c)) == nullptr) continue;
      d.CalcuCombPileReactions(run, static_cast<int>(c), piles, mat);
      d.CheckTwoPileShear_GB(run, static_cast<int>(c), piles, b.shear.data(), nShear);
    }
}

}  // namespace

// Gives pile reactions alone, without any section design. It resets the combination results, so
// running it after DesignAllDaisGB would clear the moments, steel and ratios found there.
void DesignAllDaisReactions(const RunContext& run) {
  CBaseModel* m = &run.model;
  if (m->m_pCalPara == nullptr || m->m_aDais.GetSize() == 0) return;
  std::vector<DaisPileRec> piles(kDaisPileBuffer);
  for (CDais* d : m->m_aDais) {
    if (d == nullptr) continue;
    d->CollectPiles(run.model);
    if (d->IsFea(*m) == 0) DistributeCaseReactions(run, *d, piles);
    int np = 0;
    if (d->MakePileBuffer(run.model, piles.data(), np, kDaisPileBuffer) == 0 || np == 0) continue;
    double mat[9];
    BuildRigidCapMatrix({piles.data(), static_cast<size_t>(np)}, mat);
    for (INT_PTR c = 0; c < m->m_aLoadComb.GetSize(); ++c) {
      CDaisResult* res = d->GetCombResult(static_cast<int>(c));
      if (res == nullptr) continue;
      ResetCombResult(*res);
      d->CalcuCombPileReactions(run, static_cast<int>(c), {piles.data(), static_cast<size_t>(np)}, mat);
    }
  }
}

void DesignAllDaisGB(const RunContext& run) {
  CBaseModel* m = &run.model;
  if (m->m_pCalPara == nullptr || m->m_aDais.GetSize() == 0) return;
  // The buffers live on the heap and are allocated once for all caps.
  auto b = std::make_unique<Buffers>();
  for (CDais* d : m->m_aDais)
    if (d != nullptr) {
      // Piles, outlines and case reactions of all the caps are prepared in a loop of their own, so
      // each of them is ready before the first cap is designed.
      d->CollectPiles(run.model);
      if (d->m_pDef != nullptr) d->m_pDef->ChangeCirceToPoly12();
      if (d->IsFea(*m) == 0) DistributeCaseReactions(run, *d, b->piles);
    }
  for (CDais* d : m->m_aDais) {
    if (d == nullptr) continue;
    QProcessUI_StepIt();
    DesignCap(run, *d, *b);
  }
  // The buffers are no longer needed and are released before the punching check by members starts.
  b.reset();
  CheckAllDaisPunchByMembers(run);
  // Net base pressure of the quasi-permanent combination for the settlement.
  for (CDais* d : m->m_aDais) {
    if (d == nullptr || run.quasiComb < 0) continue;
    const CDaisResult* r = d->GetCombResult(run.quasiComb);
    const double area = d->m_pDef != nullptr ? d->m_pDef->GetArea() * 1e-6 : 0.0;
    if (r == nullptr || area <= 0) continue;
    // Average reaction times the number of piles gives the total load. Four piles at 1000 kN under
    // 16 m² make 250 kN/m²; an overburden of 40 leaves 210. A result below zero is stored as 0.
    d->m_dNetPress = std::max(0.0, d->m_aPile.GetSize() * r->Navg / area -
                                       CalcuSoilOverburden(run.model.m_pCalPara, run.soil, d->m_dBotElevat, &d->m_pt));
  }
}
