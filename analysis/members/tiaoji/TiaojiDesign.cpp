// Rigid-base pressures and wall-face design of strip footings (GB 50007-2011 8.2.10, 8.2.12).
//
// Layer  members/tiaoji: called by the separate-foundations stage (StagedRun.cpp) through DesignAllTiaoji,
//        and by the reinforcement stage through DesignAllTiaojiBars (AdoptAllTiaojiAs).
// In     the run context: the model (strips, definitions, walls, load cases and combinations, parameters
//        "nBHC", "nSteelLevel", "MINGJ", "Safety" and the concrete of the strips, edition m_nCodeType),
//        the waterproof-slab model (its reactions and plates under the strips), the combination lists
//        (seismic and civil-defence membership), the quasi-permanent combination, the geology (overburden
//        over the base); the strip loads of TiaojiLoads.cpp.
// Out    per strip its case and combination loads (m_pLoads, CalcuAllTiaojiLoads: once per run, read by
//        the design, the book and the database), the case and combination results CTiaojiResult (average,
//        largest and smallest base pressure, moment, steel, shear ratio), the waterproof-slab results, the
//        sections of CTiaojiSect (governing bending and shear entries, adopted steel), the net pressure p0
//        m_dP0.
// Sets   nothing global; a strip narrower than one cell is named once on the command line and left out.
// Steps  0. the strips' loads kept on them
//        1. a one-metre piece of 100 × min(B / 10, 100) cells and the stiffness of its springs
//        2. pressures of every load case (self weight and cover in dead cases) and slab case on the piece
//        3. per combination: its loads, the pressures (beyond the kern on the partial contact, no tension), the steel at the wall faces (γRE 0.75 seismic, the
//           dynamic steel factor under civil defence, γ0 on basic combinations under the Chinese codes;
//           EN 1992-1-1 and ACI 318M-14 through the section routines) and the shear check at the faces
//           (under EC2 and ACI at d from the face)
//        4. p0 = the quasi-permanent average pressure less the overburden at the base
//        5. the adopted steel: the governing area, at least the minimum ratio (and the clause minimum of
//           EN 1992-1-1 9.2.1.1 or ACI 318M-14 7.6.1.1)
#include "members/tiaoji/TiaojiDesign.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "codes/Ec2AciFormulas.h"
#include "codes/MaterialStrength.h"
#include "memberdesign/SeismicResistanceFactors.h"
#include "common/ComFunc.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "model/RunContext.h"
#include "model/CCalPara.h"
#include "model/CDijiCap.h"
#include "memberdesign/RK_C.h"
#include "members/tiaoji/CTiaoji.h"
#include "members/tiaoji/TiaojiLoads.h"
#include "members/tiaoji/TiaojiSteps.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/PlanQueries.h"
#include "model/PolygonKernel.h"

namespace {

const CCalPara& DesignPara(const CBaseModel& m) {
  static const CCalPara defaults;
  return m.m_pCalPara != nullptr ? *m.m_pCalPara : defaults;
}

double StripH0(const CBaseModel& m, const CTiaojiDef& d) { return d.h - (DesignPara(m).nBHC[CCalPara::kTJ] + 10.0); }

float StripFyk(const CBaseModel& m) {
  float fyk = 0, fykc = 0;
  GetRebarFyk(m.m_pCalPara, DesignPara(m).nSteelLevel[CCalPara::kTJ], &fyk, &fykc);
  return fyk;
}

// Steel per metre for the moment m (kN·m/m) at depth d under EN 1992-1-1 6.1 or ACI 318M-14 22.2 (φ 0.9),
// by the isolated footings' section routines.
double StripSteelIntl(const CBaseModel& model, int edition, double m, double d) {
  const CCalPara& p = DesignPara(model);
  const float grade = static_cast<float>(p.ConcreteStrength(CCalPara::kTJ)), fyk = StripFyk(model);
  if (edition != 1) return RectSteel_ACI318(m, grade, fyk, 1000.0, d);
  // The member library's rectangular section b 1000 × (d + a), as the isolated footings call it.
  float v[27] = {};
  v[1] = 1.0f;
  v[3] = 1000.0f;
  v[4] = static_cast<float>(d + p.nBHC[CCalPara::kTJ] + 10.0);
  v[9] = v[10] = static_cast<float>(p.nBHC[CCalPara::kTJ] + 10.0);
  v[11] = grade;
  v[12] = fyk;
  v[13] = static_cast<float>(m);
  v[14] = 1.0f;
  v[15] = v[16] = p.EuroConcreteCoef > 0 ? static_cast<float>(p.EuroConcreteCoef) : 1.0f;  // αcc
  ec2_beam_moment(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11], &v[12],
                  &v[13], &v[14], &v[15], &v[16], &v[17], &v[18], &v[19], &v[20], &v[21], &v[22], &v[23], &v[24],
                  &v[25], &v[26], nullptr, nullptr);
  return v[23];
}

bool InList(const CArray<int, int>& list, int v) {
  for (int x : list)
    if (x == v) return true;
  return false;
}

bool IsBasicRenfang(const CCombKindLists& combs, int comb) { return InList(combs.BasicRenfangCombs, comb); }

bool IsSeismic(const CCombKindLists& combs, int comb) {
  return InList(combs.BasicSeismicCombs, comb) || InList(combs.StandSeismicCombs, comb);
}

// Importance factor: "Safety" for a basic combination without earthquake and civil-defence terms.
double StripImportance(const CBaseModel& m, int comb, const CTiaojiResult& r) {
  const CLoadComb* c = m.m_aLoadComb.GetAt(comb);
  if (r.m_nCombKind == 1 && c != nullptr && c->IsHasQuake() == 0 && c->IsHasRenfang() == 0)
    return DesignPara(m).Safety;
  return 1.0;
}

// GB 50038-2005 4.2.3: dynamic strength factor of steel by grade code.
double RenfangSteelFactor(int grade) {
  switch (grade) {
    case 1:
    case 2: return 1.5;
    case 3: return 1.35;
    case 5: return 1.1;
    case 7:
    case 8: return 1.07;
    default: return 1.2;
  }
}

// Area (mm²) of the cell inside the section's polygon and that part's centroid y: a cell cut by the wall
// face counts on each side with its own part.
double AreaInCutPolygon(const TiaojiCell& c, const TiaojiSection& s, double& gy) {
  const double px[5] = {0, s.xy[0], s.xy[2], s.xy[4], s.xy[6]};
  const double py[5] = {0, s.xy[1], s.xy[3], s.xy[5], s.xy[7]};
  double gx = 0.0;
  return RectAreaInPoly(c.x, c.y, kTiaojiCellLength, c.area / kTiaojiCellLength, px, py, 4, gx, gy);
}

}  // namespace

int TiaojiEdition(const CBaseModel& model) {
  return model.m_nCodeType == 1 || model.m_nCodeType == 2 ? model.m_nCodeType : 0;
}

double TiaojiMinSteel(const CBaseModel& model, const CTiaoji& t, int* source) {
  const CTiaojiDef& d = *t.GetDefPtr(model);
  const CCalPara& p = DesignPara(model);
  const double area = d.h * 1000.0, user = area * static_cast<float>(p.MINGJ[CCalPara::kTJ]);
  double code = 0.0;
  switch (TiaojiEdition(model)) {
    case 1:
      code = MinRatio_EC2(p.ConcreteStrength(CCalPara::kTJ), StripFyk(model)) * 1000.0 * StripH0(model, d);
      break;
    case 2: code = SlabMinRatio_ACI318(StripFyk(model)) * area; break;
    default: break;
  }
  if (source != nullptr) *source = code > user ? 1 : 0;
  return std::max(code, user);
}

double TiaojiBetaHs(double h0) {
  if (h0 < 800.0) return 1.0;
  if (h0 > 2000.0) return 0.7952707288;
  return std::pow(800.0 / h0, 0.25);
}

void MakeRigidBaseMatrix(const TiaojiCell* cells, int count, double* a) {
  for (int i = 0; i < 9; ++i) a[i] = 0.0;
  for (int i = 0; i < count; ++i) {
    const double k = kTiaojiBaseSpring * cells[i].area * 1e-6, x = cells[i].x * 0.001, y = cells[i].y * 0.001;
    a[0] += k * x * x;
    a[1] += k * x * y;
    a[2] += k * x;
    a[4] += k * y * y;
    a[5] += k * y;
    a[8] += k;
  }
  a[3] = a[1];
  a[6] = a[2];
  a[7] = a[5];
}

double TiaojiHalfWidth(const TiaojiCell* cells, int count) {
  double half = 0.0;
  for (int i = 0; i < count; ++i)
    half = std::max(half, std::fabs(cells[i].y) + cells[i].area / kTiaojiCellLength / 2);
  return half;
}

namespace {

// TiaojiEdgePress with the half width (mm) at hand.
void EdgePressOfHalf(double half, const double sol[3], double n, double my, bool lift, double out[2]) {
  half *= 0.001;
  out[0] = kTiaojiBaseSpring * (sol[2] - sol[1] * half);
  out[1] = kTiaojiBaseSpring * (sol[2] + sol[1] * half);
  if (!lift || !(std::min(out[0], out[1]) < 0.0)) return;
  if (n <= 0.0) {
    out[0] = out[1] = 0.0;
    return;
  }
  // GB 50007-2011 5.2.2: beyond the kern pk,max = 2(Fk + Gk)/(3·l·a), a = b/2 − e, on l = 1 m.
  const double a = half - std::fabs(my / n);
  if (a <= 0.0) return;  // the resultant outside the base: no bearing width to spread it on
  const double peak = 2.0 * n / (3.0 * a);
  const bool first = out[0] > out[1];
  out[0] = first ? peak : 0.0;
  out[1] = first ? 0.0 : peak;
}

}  // namespace

void TiaojiEdgePress(const TiaojiCell* cells, int count, const double sol[3], double n, double my, bool lift,
                     double out[2]) {
  EdgePressOfHalf(TiaojiHalfWidth(cells, count), sol, n, my, lift, out);
}

namespace {

// Beyond the kern the base bears over 3a from its pressed edge only (GB 50007-2011 5.2.2-4, a = b/2 − e): the
// cells take the triangle from TiaojiEdgePress's peak there down to 0 at 3a, each cell the triangle's mean over
// its width, so that they still sum to N. Nothing changes within the kern, for N ≤ 0 or e ≥ b/2. half: the
// base's half width, mm.
void LiftCellPressures(TiaojiCell* cells, int count, double half, const double edge[2], double n, double my) {
  const bool lifted = (edge[0] == 0.0 && edge[1] > 0.0) || (edge[1] == 0.0 && edge[0] > 0.0);
  if (!lifted || n <= 0.0) return;
  const double a = half - std::fabs(my / n) * 1000.0, reach = 3.0 * a;  // mm
  if (!(a > 0.0)) return;
  const bool first = edge[0] > 0.0;  // the edge y = −B/2 bears
  const double peak = first ? edge[0] : edge[1];
  for (int i = 0; i < count; ++i) {
    TiaojiCell& c = cells[i];
    const double w = c.area / kTiaojiCellLength, s = first ? c.y + half : half - c.y;
    const double s0 = s - w / 2, s1 = s + w / 2;
    if (s1 <= reach)
      c.p = peak * (1.0 - s / reach);
    else if (s0 >= reach)
      c.p = 0.0;
    else
      c.p = peak * (reach - s0) * (reach - s0) / (2.0 * reach) / w;
  }
}

}  // namespace

bool CalcuTiaojiPressure(TiaojiCell* cells, int count, const double* matrix, double n, double my, CTiaojiResult* r,
                         bool lift, double half) {
  double sol[3] = {}, rhs[3] = {0.0, -my, n};
  ComFunc::MatrixSolver_3x3(matrix, sol, rhs);
  double sumPA = 0.0, sumA = 0.0;
  bool marked2 = false;
  for (int i = 0; i < count; ++i) {
    TiaojiCell& c = cells[i];
    c.p = kTiaojiBaseSpring * (sol[0] * c.x * 0.001 + sol[1] * c.y * 0.001 + sol[2]);
    sumPA += c.area * c.p;
    sumA += c.area;
    marked2 = marked2 || c.mark == 2;
  }
  // The cells' areas are positive: a pressure that is not finite leaves the sum not finite.
  const bool finite = std::isfinite(sumPA);
  if (count <= 0) return finite;
  // The plane peaks at the base's edges, not at the centres of the edge cells (GB 50007-2011 5.2.2).
  double edge[2];
  const double halfWidth = half >= 0.0 ? half : TiaojiHalfWidth(cells, count);
  EdgePressOfHalf(halfWidth, sol, n, my, lift, edge);
  if (lift && finite) LiftCellPressures(cells, count, halfWidth, edge, n, my);
  if (r == nullptr) return finite;
  r->m_fPkAvg = static_cast<float>(sumA > 0 ? sumPA / sumA : 0.0);
  r->m_fPkMax = static_cast<float>(std::max(edge[0], edge[1]));
  r->m_fPkMin = static_cast<float>(std::min(edge[0], edge[1]));
  r->m_fPk1 = static_cast<float>(edge[0]);
  r->m_fPk2 = static_cast<float>(marked2 ? edge[1] : 0.0);
  return finite;
}

TiaojiSectionCells TiaojiCellsUnder(const TiaojiCell* cells, int count, const TiaojiSection& sec) {
  TiaojiSectionCells under;
  TiaojiCellsUnder(cells, count, sec, under);
  return under;
}

void TiaojiCellsUnder(const TiaojiCell* cells, int count, const TiaojiSection& sec, TiaojiSectionCells& under) {
  under.cell.clear();
  under.in.clear();
  under.arm.clear();
  if (count <= 0) return;
  const double yf = (sec.xy[1] + sec.xy[3]) / 2;
  double x0 = sec.xy[0], x1 = sec.xy[0], y0 = sec.xy[1], y1 = sec.xy[1];
  for (int k = 1; k < 4; ++k) {
    x0 = std::min(x0, sec.xy[2 * k]), x1 = std::max(x1, sec.xy[2 * k]);
    y0 = std::min(y0, sec.xy[2 * k + 1]), y1 = std::max(y1, sec.xy[2 * k + 1]);
  }
  for (int i = 0; i < count; ++i) {
    const TiaojiCell& c = cells[i];
    // A cell whose centre lies farther than its half diagonal outside the polygon's box has nothing inside.
    const double b = c.area / kTiaojiCellLength;
    const double reach = std::sqrt(kTiaojiCellLength * kTiaojiCellLength + b * b) / 2 * (1 + 1e-9) + 1e-6;
    if (c.x < x0 - reach || c.x > x1 + reach || c.y < y0 - reach || c.y > y1 + reach) continue;
    double gy = 0.0;
    const double in = AreaInCutPolygon(c, sec, gy);
    if (in <= 0.0) continue;
    under.cell.push_back(i);
    under.in.push_back(in);
    under.arm.push_back(sec.side == 0 ? yf - gy : gy - yf);
  }
}

double SumCellMoment(const TiaojiCell* cells, const TiaojiSectionCells& under) {
  double sum = 0.0;
  for (size_t k = 0; k < under.cell.size(); ++k)
    sum += cells[under.cell[k]].p * under.in[k] * 1e-6 * under.arm[k] * 0.001;
  return std::max(sum, 0.0);
}

double SumCellForce(const TiaojiCell* cells, int count, const TiaojiSectionCells& under, bool finite) {
  if (count <= 0) return 0.0;
  double sum = 0.0;
  if (finite) {
    for (size_t k = 0; k < under.cell.size(); ++k) sum += cells[under.cell[k]].p * under.in[k] * 1e-6;
  } else {
    size_t k = 0;
    for (int i = 0; i < count; ++i) {
      const double in = k < under.cell.size() && under.cell[k] == i ? under.in[k++] : 0.0;
      sum += cells[i].p * in * 1e-6;
    }
  }
  return std::max(sum, 0.0);
}

double SumCellMoment(const TiaojiCell* cells, int count, const TiaojiSection& sec) {
  if (count <= 0) return 0.0;
  return SumCellMoment(cells, TiaojiCellsUnder(cells, count, sec));
}

double SumCellForce(const TiaojiCell* cells, int count, const TiaojiSection& sec) {
  return SumCellForce(cells, count, TiaojiCellsUnder(cells, count, sec), false);
}

int CTiaoji::MakeBaseGrid(const CBaseModel& model, TiaojiCell* cells) const {
  const double width = GetDefPtr(model)->b;
  const int n = std::min(static_cast<int>(width / 10), 100);
  if (n <= 0) return 0;
  const double d = width / n;
  int k = 0;
  for (int i = 0; i < 100; ++i)
    for (int j = 0; j < n; ++j, ++k) {
      TiaojiCell& c = cells[k];
      c.x = (i + 0.5) * kTiaojiCellLength - 500;
      c.y = (j + 0.5) * d - width / 2;
      c.area = kTiaojiCellLength * d;
      c.p = 0.0;
      c.mark = i == 50 && j == 0 ? 1 : i == 50 && j == n - 1 ? 2 : 0;
    }
  if (n == 1) cells[50].mark = 1;  // one column: both marks on the same cell, the first wins
  return k;
}

namespace {

int MakeStripSections(const CBaseModel& m, const CTiaoji& t, TiaojiSection* secs) {
  const CTiaojiDef& d = *t.GetDefPtr(m);
  const double h0 = StripH0(m, d), wall = t.GetWallThick(m);
  for (int side = 0; side < 2; ++side) {
    secs[side].side = side;
    d.GetCutPolygon(side, wall, secs[side].xy, t.GetWallCentre());
    secs[side].h0 = h0;
    secs[side].a0 = h0 * 1000.0;
  }
  return 2;
}

}  // namespace

int CTiaoji::MakeMomentSections(const CBaseModel& model, TiaojiSection* secs) const {
  const int kind = GetDefPtr(model)->m_nKind;
  return kind == 2 || kind == 3 ? MakeStripSections(model, *this, secs) : 0;
}

int CTiaoji::MakeShearSections(const CBaseModel& model, TiaojiSection* secs) const {
  const int n = MakeStripSections(model, *this, secs);
  if (TiaojiEdition(model) == 0) return n;
  // EN 1992-1-1 6.2.1(8), ACI 318M-14 7.4.3.2: the shear section lies at d from the wall face.
  for (int i = 0; i < n; ++i) {
    TiaojiSection& s = secs[i];
    const double edge = s.xy[5], shift = s.side == 0 ? -s.h0 : s.h0;
    for (int k : {1, 3}) s.xy[k] = s.side == 0 ? std::max(s.xy[k] + shift, edge) : std::min(s.xy[k] + shift, edge);
  }
  return n;
}

bool CTiaoji::CalcuCombPressure(const TiaojiCombPass& pass, const double* matrix) {
  const TiaojiLoad& load = TiaojiLoadsOf(*this).Comb(pass.comb);
  return CalcuTiaojiPressure(pass.cells, pass.count, matrix, load.n, load.my, GetResult(pass.comb, 1), true, pass.half);
}

void CTiaoji::DesignMoment(const TiaojiCombPass& pass, const TiaojiSection* secs, const TiaojiSectionCells* under,
                           int nsec, double* faceSteel) {
  CTiaojiResult* r = GetResult(pass.comb, 1);
  if (r == nullptr) return;
  const CCalPara& p = DesignPara(pass.run.model);
  const int grade = p.nSteelLevel[CCalPara::kTJ];
  double gamma = 1.0;
  if (IsSeismic(pass.run.combs, pass.comb))
    gamma = kSeismicBendingFactor;  // GB 50010-2010 11.1.6: γRE 0.75
  else if (IsBasicRenfang(pass.run.combs, pass.comb))
    gamma = RenfangSteelFactor(grade);
  const int edition = TiaojiEdition(pass.run.model);
  const double g = edition == 0 ? StripImportance(pass.run.model, pass.comb, *r) : 1.0;
  const double fy = GetRebarDesignFy(pass.run.model.m_pCalPara, grade);
  for (int i = 0; i < nsec && i < 2; ++i) {
    const TiaojiSection& s = secs[i];
    const double m = SumCellMoment(pass.cells, under[i]) * g;
    const double den = fy * 0.9 * s.h0 * 1000.0 * gamma;
    const double as = edition != 0 ? StripSteelIntl(pass.run.model, edition, m, s.h0) : den > 0 ? m * 1e9 / den : 0.0;
    if (faceSteel != nullptr && s.side >= 0 && s.side < 2) faceSteel[s.side] = as;
    if (as + 1e-6 > r->m_fAs) {
      r->m_fAs = static_cast<float>(as);
      r->m_fM = static_cast<float>(m);
    }
    CTiaojiSect::SecM& e = m_pSect->m_secM[i];
    if (as + 1e-6 > e.m_fAs && r->m_nCombKind == 1) {
      e.m_fM = static_cast<float>(m);
      e.m_nComb = pass.comb;
      e.m_nDir = s.side;
      e.m_fH0 = static_cast<float>(s.h0);
      e.m_fAs = static_cast<float>(as);
    }
  }
}

void CTiaoji::CheckShear(const TiaojiCombPass& pass, bool finite, const TiaojiSection* secs,
                         const TiaojiSectionCells* under, int nsec, const double* faceSteel) {
  CTiaojiResult* r = GetResult(pass.comb, 1);
  if (r == nullptr) return;
  const CCalPara& p = DesignPara(pass.run.model);
  float grade = static_cast<float>(p.ConcreteOfEdition(CCalPara::kTJ, TiaojiEdition(pass.run.model)));
  double gamma = 1.0;
  if (IsSeismic(pass.run.combs, pass.comb))
    gamma = kSeismicShearFactor;  // γRE 0.85
  else if (IsBasicRenfang(pass.run.combs, pass.comb))
    gamma = grade >= 60 ? 1.12 : 1.2;
  float fc = 0, ft = 0, fck = 0, ftk = 0, ec = 0;
  concrete_strength(&grade, &fc, &ft, &fck, &ftk, &ec);
  const int edition = TiaojiEdition(pass.run.model);
  const double g = edition == 0 ? StripImportance(pass.run.model, pass.comb, *r) : 1.0;
  const int kind = GetDefPtr(pass.run.model)->m_nKind;
  for (int i = 0; i < nsec && i < 2; ++i) {
    const TiaojiSection& s = secs[i];
    const double v = SumCellForce(pass.cells, pass.count, under[i], finite) * g;
    double res = TiaojiBetaHs(s.h0) * 0.7 * ft * s.a0 * 0.001 * gamma;
    if (edition == 1) {
      // EN 1992-1-1 6.2.2(1): ρl of the steel this combination needs at the face, at least the 9.2.1.1
      // minimum; none in a footing without steel.
      double rho = 0.0;
      if (kind == 2 || kind == 3) {
        // The face is the bending section of that side (its depth the same): DesignMoment's steel there.
        double steel = 0.0;
        if (faceSteel != nullptr && s.side >= 0 && s.side < 2) {
          steel = faceSteel[s.side];
        } else {
          TiaojiSection face = s;
          GetDefPtr(pass.run.model)->GetCutPolygon(s.side, GetWallThick(pass.run.model), face.xy, GetWallCentre());
          steel = StripSteelIntl(pass.run.model, 1, SumCellMoment(pass.cells, pass.count, face), s.h0);
        }
        const double need = steel / (1000.0 * s.h0);
        rho = std::min(std::max(need, MinRatio_EC2(grade, StripFyk(pass.run.model))), 0.02);
      }
      double vRdc = 0.0, vMin = 0.0;
      CalcuVRdc_EC2(s.h0, 2.0 * s.h0, grade, rho, &vRdc, &vMin);
      res = std::max(vRdc, vMin) * s.a0 * 0.001;
    } else if (edition == 2) {
      res = 0.75 * 0.17 * std::sqrt(double(grade)) * s.a0 * 0.001;  // ACI 318M-14 22.5.5.1, φ 0.75
    }
    const double t = std::fabs(v) > 1e-6 ? std::min(res / v, 50.0) : 50.0;
    if (t - 1e-6 < r->m_fShearRatio) {
      r->m_fShearRatio = static_cast<float>(t);
      r->m_fV = static_cast<float>(v);
    }
    CTiaojiSect::SecV& e = m_pSect->m_secV[i];
    const double a = e.m_fRatio;
    if (r->m_nCombKind == 1 && a >= 0 && t >= 0 &&
        ((std::fabs(a - t) >= 1e-6 && t < a) ||
         (std::fabs(a - t) < 1e-6 && (std::fabs(v - e.m_fV) < 1e-6 || std::fabs(v) > std::fabs(e.m_fV))))) {
      e.m_nDir = s.side;
      e.m_nComb = pass.comb;
      e.m_fV = static_cast<float>(v);
      e.m_fA0 = static_cast<float>(s.a0);
      e.m_fH0 = static_cast<float>(s.h0);
      e.m_fRatio = static_cast<float>(t);
    }
  }
  if (r->m_fShearRatio > 50.0f) r->m_fShearRatio = 50.0f;
}

void CTiaoji::CalcuAsAdopt(const CBaseModel& model, const CCombKindLists& combs) {
  const int kind = GetDefPtr(model)->m_nKind;
  if ((kind != 2 && kind != 3) || combs.BasicCombs.GetSize() == 0) return;
  CTiaojiSect& s = *m_pSect;
  s.m_fArea = static_cast<float>(GetDefPtr(model)->h * 1000.0);
  const float rho = static_cast<float>(DesignPara(model).MINGJ[CCalPara::kTJ]);
  const int w = s.GetWorstSecM();
  const float as = w >= 0 ? s.m_secM[w].m_fAs : 0.0f;
  if (s.m_fArea <= 0) return;
  if (TiaojiEdition(model) != 0) {
    // EN 1992-1-1 9.2.1.1 on b·d, ACI 318M-14 7.6.1.1 on Ag; the user's ratio stays a floor above them.
    const float least = static_cast<float>(TiaojiMinSteel(model, *this, nullptr));
    s.m_fAsAdopt = std::max(as, least);
    s.m_fRs = s.m_fAsAdopt / s.m_fArea;
    return;
  }
  if (rho > as / s.m_fArea) {
    s.m_fAsAdopt = s.m_fArea * rho;
    s.m_fRs = rho;
  } else {
    s.m_fAsAdopt = as;
    s.m_fRs = as / s.m_fArea;
  }
}

namespace {

// Footings narrower than one cell are not designed; named once per run.
bool StripIsDesignable(const CBaseModel& m, const CTiaoji& t) {
  if (t.GetDefPtr(m)->b >= 10) return true;
  CString line;
  line.Format(L"条形基础%d宽度小于10mm，不计算", t.m_nIndex + 1);
  CommandFunc::RefPrint(line.GetString(), 0);
  return false;
}

}  // namespace

void DesignAllTiaoji(const RunContext& run) {
  if (run.model.m_aTiaoji.GetSize() == 0) return;
  CalcuAllTiaojiLoads(run.model, run.fsb);
  // The cells (400 KB) and the sections' cell lists are kept from one design to the next: made
  // afresh, their pages came from the system each time. Every strip's grid writes the cells it uses.
  thread_local std::vector<TiaojiCell> cells(kTiaojiCellCapacity);
  thread_local TiaojiSectionCells underM[2], underV[2];
  std::vector<TiaojiSection> secM(20), secV(20);
  double matrix[9] = {};
  std::vector<char> designable(run.model.m_aTiaoji.GetSize(), 0);
  for (INT_PTR i = 0; i < run.model.m_aTiaoji.GetSize(); ++i) {
    CTiaoji* t = run.model.m_aTiaoji[i];
    if (t == nullptr || !StripIsDesignable(run.model, *t)) continue;
    designable[i] = 1;
    const int count = t->MakeBaseGrid(run.model, cells.data());
    MakeRigidBaseMatrix(cells.data(), count, matrix);
    const double half = TiaojiHalfWidth(cells.data(), count);
    for (INT_PTR j = 0; j < run.model.m_aLoad.GetSize(); ++j) {
      CTiaojiResult* r = t->GetResult(static_cast<int>(j), 0);
      if (r == nullptr) continue;
      const TiaojiLoad* load = TiaojiLoadsOf(*t).Case(static_cast<int>(j));
      const double n = load != nullptr ? load->n : 0.0, my = load != nullptr ? load->my : 0.0;
      CalcuTiaojiPressure(cells.data(), count, matrix, n, my, r, false, half);
    }
    if (run.model.IsHasFsb()) {
      for (int j = 0; j < 5; ++j) {
        const TiaojiLoad f = GetTiaojiFsbLoad(run.model, run.fsb, static_cast<int>(i), j).value_or(TiaojiLoad{});
        const double n = f.n, my = f.my;
        if (j < t->m_aFsbResult.GetSize() && t->m_aFsbResult[j] != nullptr)
          CalcuTiaojiPressure(cells.data(), count, matrix, n, my, t->m_aFsbResult[j], false, half);
      }
    }
  }
  for (INT_PTR i = 0; i < run.model.m_aTiaoji.GetSize(); ++i) {
    CTiaoji* t = run.model.m_aTiaoji[i];
    if (t == nullptr || designable[i] == 0) continue;
    QProcessUI_StepIt();
    CTiaojiSect& s = *t->m_pSect;
    s.m_nSecM = s.m_nSecV = 0;
    s.m_secM[0] = s.m_secM[1] = CTiaojiSect::SecM();
    s.m_secV[0] = s.m_secV[1] = CTiaojiSect::SecV();
    s.m_secV[0].m_fRatio = s.m_secV[1].m_fRatio = 50.0f;
    const int count = t->MakeBaseGrid(run.model, cells.data());
    const int nm = t->MakeMomentSections(run.model, secM.data());
    s.m_nSecM = nm;
    const int nv = t->MakeShearSections(run.model, secV.data());
    s.m_nSecV = nv;
    MakeRigidBaseMatrix(cells.data(), count, matrix);
    const double half = TiaojiHalfWidth(cells.data(), count);
    // The cells under each section are the same for every combination.
    for (int k = 0; k < 2; ++k) {
      TiaojiCellsUnder(cells.data(), k < nm ? count : 0, secM[k], underM[k]);
      TiaojiCellsUnder(cells.data(), k < nv ? count : 0, secV[k], underV[k]);
    }
    for (INT_PTR c = 0; c < run.model.m_aLoadComb.GetSize(); ++c) {
      CTiaojiResult* r = t->GetResult(static_cast<int>(c), 1);
      if (r == nullptr) continue;
      r->m_fPkAvg = r->m_fPkMax = r->m_fPkMin = r->m_fM = r->m_fV = r->m_fAs = r->m_fReserved = 0.0f;
      r->m_fShearRatio = 50.0f;
      const TiaojiCombPass pass{run, static_cast<int>(c), cells.data(), count, half};
      const bool finite = t->CalcuCombPressure(pass, matrix);
      double faceSteel[2] = {};
      t->DesignMoment(pass, secM.data(), underM, nm, faceSteel);
      t->CheckShear(pass, finite, secV.data(), underV, nv, nm == 2 ? faceSteel : nullptr);
    }
  }
  const int q = run.quasiComb;
  for (INT_PTR i = 0; i < run.model.m_aTiaoji.GetSize(); ++i) {
    CTiaoji* t = run.model.m_aTiaoji[i];
    if (t == nullptr || designable[i] == 0 || q < 0) continue;
    const CTiaojiResult* r = t->GetResult(q, 1);
    if (r == nullptr) continue;
    t->m_dP0 =
        std::max(0.0, r->m_fPkAvg - CalcuSoilOverburden(run.model.m_pCalPara, run.soil, t->m_dBotElevat, &t->m_pt));
  }
}

std::vector<TiaojiBearingRow> TiaojiSeismicBearingRows(const CBaseModel& model, const CCombKindLists& combs,
                                                       const CTiaoji& t) {
  std::vector<TiaojiBearingRow> rows;
  const CArray<int, int>& stand = combs.StandSeismicCombs;
  if (stand.GetSize() > 0) {
    for (int c : stand)
      if (const CTiaojiResult* r = t.GetResult(c, 1))
        rows.push_back({c, r->m_fPkAvg, r->m_fPkMax, r->m_fPkMin});
    return rows;
  }
  const CArray<int, int>& basic = combs.BasicSeismicCombs;
  if (basic.GetSize() == 0 || t.m_pLoads == nullptr) return rows;
  std::vector<TiaojiCell> cells(kTiaojiCellCapacity);
  const int count = t.MakeBaseGrid(model, cells.data());
  if (count <= 0) return rows;
  double matrix[9] = {};
  MakeRigidBaseMatrix(cells.data(), count, matrix);
  const std::vector<std::optional<TiaojiLoad>>& loads = t.m_pLoads->seismicBearing;
  for (int c : basic) {
    // A combination without its seismic load (no earthquake term) is no seismic row.
    if (c < 0 || static_cast<size_t>(c) >= loads.size() || !loads[c] || t.GetResult(c, 1) == nullptr) continue;
    CTiaojiResult r;
    CalcuTiaojiPressure(cells.data(), count, matrix, loads[c]->n, loads[c]->my, &r, true);
    rows.push_back({c, r.m_fPkAvg, r.m_fPkMax, r.m_fPkMin});
  }
  return rows;
}

std::vector<TiaojiAciBearingRow> TiaojiAciBearingRows(const CBaseModel& model, const CCombKindLists& combs,
                                                      const CTiaoji& t) {
  std::vector<TiaojiAciBearingRow> rows;
  if (t.m_pDijiCap == nullptr) return rows;
  const double fak = t.m_pDijiCap->fk, xi = model.m_pCalPara != nullptr ? model.m_pCalPara->UsSoilCapModify : 1.0;
  const double ratio = t.m_dAreaRatio > 1e-9 ? t.m_dAreaRatio : 1.0;
  for (int c : combs.StandCombs) {
    const CTiaojiResult* r = t.GetResult(c, 1);
    if (r == nullptr) continue;
    const CLoadComb* comb = c >= 0 && c < model.m_aLoadComb.GetSize() ? model.m_aLoadComb[c] : nullptr;
    TiaojiAciBearingRow row{c, r->m_fPkAvg, r->m_fPkMax, r->m_fPkMin, fak, true};
    if (comb != nullptr && comb->IsSingleLateral() != 0) row.cap = xi * fak;
    row.ok = !(row.max / ratio > row.cap);
    rows.push_back(row);
  }
  return rows;
}

void AdoptAllTiaojiAs(CBaseModel& model, const CCombKindLists& combs) {
  for (CTiaoji* t : model.m_aTiaoji) {
    if (t == nullptr) continue;
    QProcessUI_StepIt();
    if (t->GetDefPtr(model)->b >= 10) t->CalcuAsAdopt(model, combs);
  }
}

// The reinforcement stage of the staged run.
void DesignAllTiaojiBars(const RunContext& run) { AdoptAllTiaojiAs(run.model, run.combs); }
