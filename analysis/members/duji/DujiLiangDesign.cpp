// Beams of beam-type footings: rigid beam on springs under two columns, section design under GB 50010-2010,
// ACI 318M-14 and EN 1992-1-1 through the member-design library.
#include "members/duji/DujiLiangDesign.h"

#include <algorithm>
#include <cmath>

#include "classlib/CException.h"
#include "codes/MaterialStrength.h"
#include "common/ComFunc.h"
#include "geometry/gePolyCurve.h"
#include "model/CCalPara.h"
#include "members/diliang/DiliangDesign.h"
#include "members/diliang/RkArgs.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiLiang.h"
#include "memberdesign/RK_C.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CLoadComb.h"
#include "model/CZivNode.h"
#include "model/ModelParams.h"

namespace {

// Fields of one face of a section record: top (hogging) or bottom (sagging).
struct DujiLiangFace {
  // Steel area of the face, raised over the combinations.
  float CDujiLiangSect::*as;
  // Lowered to the smallest value over the combinations; only the GB branch of DesignBend writes
  // it.
  float CDujiLiangSect::*factor;
  float CDujiLiangSect::*rs;
  // Steel of the governing combination. The fields from here to m, passed together to
  // DujiLiangGovern, describe one and the same combination, unlike as and rs, which are envelopes.
  float CDujiLiangSect::*asComb;
  float CDujiLiangSect::*comp;
  float CDujiLiangSect::*rsComb;
  int CDujiLiangSect::*comb;
  float CDujiLiangSect::*m;
};

// The compression field crosses over: with the top in tension the compression steel lies at the
// bottom, so the top face writes m_fAsdComp. Keep the order of the initialisers, since nearly all
// are pointers to float members and a swap would still compile.
constexpr DujiLiangFace kDujiLiangTop = {&CDujiLiangSect::m_fAsu,     &CDujiLiangSect::m_fFactorU,
                                         &CDujiLiangSect::m_fRsu,     &CDujiLiangSect::m_fAsuComb,
                                         &CDujiLiangSect::m_fAsdComp, &CDujiLiangSect::m_fRsuComb,
                                         &CDujiLiangSect::m_nCombU,   &CDujiLiangSect::m_fMu};
constexpr DujiLiangFace kDujiLiangBottom = {&CDujiLiangSect::m_fAsd,     &CDujiLiangSect::m_fFactorD,
                                            &CDujiLiangSect::m_fRsd,     &CDujiLiangSect::m_fAsdComb,
                                            &CDujiLiangSect::m_fAsuComp, &CDujiLiangSect::m_fRsdComb,
                                            &CDujiLiangSect::m_nCombD,   &CDujiLiangSect::m_fMd};

// αcc of EN 1992-1-1 3.1.6(1): the project's value, the one the books print.
float DujiLiangAlphaCc(const CBaseModel& model) {
  // A zero or negative setting counts as not given and yields 1.0.
  const double v = CalParaOf(model).EuroConcreteCoef;
  return v > 0.0 ? static_cast<float>(v) : 1.0f;
}

// Section sizes and materials of one beam (foundation-beam material group).
struct DujiLiangFrame {
  // Lengths are in mm. Members that DujiLiangFrameOf does not fill keep these defaults.
  float b = 0, h = 0, as = 0, l0 = 0, grade = 0, fy = 0, fyv = 0, s = 200, rhoMin = 0;
  int steel = 0, stirrup = 0;
  float alphaCc = 1;  ///< αcc of EN 1992-1-1 3.1.6(1)
};

// Collects what the library calls need for one beam. The calculation must already have been
// through CalcuBeamModel, because the span is taken from its column positions. A missing footing
// or definition raises an exception.
DujiLiangFrame DujiLiangFrameOf(const CBaseModel& model, const CDujiLiang& l, int beam, const DujiLiangCalc& c) {
  const CDuji* d = model.m_aDuji.GetAt(l.m_nDujiIndex);
  if (d == nullptr) AfxThrowInvalidArgException();
  const CDujiDef* def = d->GetDefPtr(model);
  if (def == nullptr) AfxThrowInvalidArgException();
  const CCalPara& p = CalParaOf(model);
  const int k = CCalPara::kFBEAM;
  DujiLiangFrame f;
  f.b = static_cast<float>(beam == 1 ? def->m_nBeamB1 : def->m_nBeamB2);
  f.h = static_cast<float>(beam == 1 ? def->m_nBeamH1 : def->m_nBeamH2);
  // Distance from the concrete face to the bar centre: cover plus 10 mm, so a cover of 40 gives
  // 50.
  f.as = static_cast<float>(p.nBHC[k] + 10);
  // The span is the distance between the two column centres along the axis, not the length of the
  // beam.
  f.l0 = static_cast<float>(std::fabs(c.dX2 - c.dX1));
  f.grade = static_cast<float>(ConcreteOfEdition(model, k));
  f.steel = p.nSteelLevel[k];
  f.stirrup = p.nGJLevel[k];
  f.s = p.m_nFBeamSteelSpace;
  f.rhoMin = static_cast<float>(p.MINGJ[k]);
  f.alphaCc = DujiLiangAlphaCc(model);
  return f;
}

// Combination class: 0 non-seismic, 1 seismic, 2 civil defence, -1 none of them.
int DujiLiangCombClass(const CCombKindLists& combs, int comb) {
  // The order of the tests matters if a combination is in several lists: the first match decides
  // its class.
  if (IsNonSeismicComb(combs, comb) != 0) return 0;
  if (IsSeismicComb(combs, comb) != 0) return 1;
  if (IsRenfangComb(combs, comb) != 0) return 2;
  return -1;
}

// Section 0 is at the first column, 1 midway between the columns and 2 at the second column. The
// section records use the same order.
double DujiLiangMoment(const DujiLiangCalc& c, int i) { return i == 0 ? c.dM1 : i == 1 ? c.dMMid : c.dM2; }
double DujiLiangShear(const DujiLiangCalc& c, int i) { return i == 0 ? c.dV1 : i == 1 ? c.dVMid : c.dV2; }

float DujiLiangFyk(const CCalPara* para, int grade) {
  // Both strengths start at 235, which is the result if the lookup writes nothing. The second one
  // is only there to satisfy the call and is dropped.
  float fyk = 235.0f, fykc = 235.0f;
  GetRebarFyk(para, grade, &fyk, &fykc);
  return fyk;
}

// Common form for the results of the ACI and Eurocode calls, so DesignBend can treat both alike.
// Only the Eurocode call fills depth.
struct DujiLiangBendOut {
  float asGov = 0, comp = 0, rsGov = 0, as = 0, rs = 0, depth = 0;
};

// Runs the ACI bending routine for one section. RkArgs holds one slot for each library argument,
// numbered from 1 as in the call, so a slot number here is the argument's position.
DujiLiangBendOut DujiLiangCallAci(const DujiLiangFrame& f, float fyk, float md) {
  RkArgs x;
  x.I(2, 1);
  x.F(5, f.b);
  x.F(6, f.h);
  x.F(11, f.as);
  x.F(12, f.as);
  x.F(13, f.grade);
  x.F(14, fyk);
  x.F(15, md);
  // One element more than the 28 arguments, because p[0] stays unused and p[i] is argument i.
  void* p[29];
  for (int i = 1; i <= 26; ++i) p[i] = x.P(i);
  p[27] = p[28] = nullptr;
  ACI14_beam_moment(p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12], p[13], p[14], p[15],
                    p[16], p[17], p[18], p[19], p[20], p[21], p[22], p[23], p[24], p[25], p[26], p[27], p[28]);
  // The values follow the member order of DujiLiangBendOut, not the slot order: slot 23 goes to
  // asGov, 20 to rsGov and 25 to as.
  return {x.Out(23), x.Out(24), x.Out(20), x.Out(25), x.Out(21), 0};
}

namespace {

}  // namespace

// Same scheme as the ACI call but with other slot numbers: the section width is in slot 4 here and
// in slot 5 there. Slots must not be copied from one routine to the other.
DujiLiangBendOut DujiLiangCallEc2(const DujiLiangFrame& f, float fyk, float md) {
  RkArgs x;
  x.F(2, 1.0f);
  x.F(4, f.b);
  x.F(5, f.h);
  x.F(10, f.as);
  x.F(11, f.as);
  x.F(12, f.grade);
  x.F(13, fyk);
  x.F(14, md);
  x.F(15, 1.0f);
  x.F(16, f.alphaCc);
  x.F(17, 0.85f);
  void* p[30];
  for (int i = 1; i <= 27; ++i) p[i] = x.P(i);
  p[28] = p[29] = nullptr;
  ec2_beam_moment(p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12], p[13], p[14], p[15],
                  p[16], p[17], p[18], p[19], p[20], p[21], p[22], p[23], p[24], p[25], p[26], p[27], p[28], p[29]);
  // Slot 18 returns the depth from which DesignBend derives the minimum steel area.
  return {x.Out(24), x.Out(25), x.Out(21), x.Out(26), x.Out(22), x.Out(18)};
}

// Writes the governing record of a face when the combination governs.
void DujiLiangGovern(CDujiLiangSect& s, const DujiLiangFace& face, bool governs, float as, float comp, float rs,
                     int comb, float md) {
  // The fields below are written all together or not at all, so the stored steel, ratio and moment
  // belong to the stored combination.
  if (!governs) return;
  s.*face.asComb = as;
  s.*face.comp = comp;
  s.*face.rsComb = rs;
  s.*face.comb = comb;
  s.*face.m = md;
}

}  // namespace

// Builds the symmetric 3x3 spring matrix, row by row, for the unknowns rotation along x, rotation
// along y and settlement. Each station adds its spring stiffness times the products of its
// coordinates.
void CalcuBeamStiffMatrix(const double (*st)[4], double k[9]) {
  std::fill(k, k + 9, 0.0);
  for (int i = 0; i < kDujiLiangStations; ++i) {
    // Column 2 is the station's area in mm², so 1e-6 turns it into m²; the coordinates change from
    // mm to m. CalcuDujiLiangForce uses the same units, and the two must agree.
    const double c = st[i][2] * 1e-6 * kDujiLiangSubgrade, X = st[i][0] * 0.001, Y = st[i][1] * 0.001;
    k[0] += c * X * X;
    k[1] += c * X * Y;
    k[2] += c * X;
    k[4] += c * Y * Y;
    k[5] += c * Y;
    k[8] += c;
  }
  // Only the upper triangle was summed; the lower one mirrors it.
  k[3] = k[1];
  k[6] = k[2];
  k[7] = k[5];
}

// Returns 1 when the beam could be modelled, otherwise 0.
int CDujiLiang::CalcuBeam1Model(const CBaseModel& model, DujiLiangCalc& calc) const { return CalcuBeamModel(model, 1, calc); }
int CDujiLiang::CalcuBeam2Model(const CBaseModel& model, DujiLiangCalc& calc) const { return CalcuBeamModel(model, 2, calc); }

// Finds the two columns that stand on the beam, orders them along its axis and lays out the
// stations and their stiffness. Each return of 0 comes before the first write to calc, so calc
// then still holds its former content.
int CDujiLiang::CalcuBeamModel(const CBaseModel& model, int beam, DujiLiangCalc& calc) const {
  if (m_nBeamNum < beam) return 0;
  const CDuji* d = model.m_aDuji.GetAt(m_nDujiIndex);
  if (d == nullptr) AfxThrowInvalidArgException();
  const CDujiDef* def = d->GetDefPtr(model);
  if (def == nullptr) AfxThrowInvalidArgException();
  const double b = beam == 1 ? def->m_nBeamB1 : def->m_nBeamB2;
  const geLine2d& axis = beam == 1 ? m_lnBeam1 : m_lnBeam2;
  geLine2d up = axis, down = axis;
  // The axis is shifted by half the width to either side, which gives the two long edges of the
  // strip.
  up.OffsetBy(b / 2);
  down.OffsetBy(-b / 2);
  gePoint2dArray pts;
  // The corners run round the strip: along one edge and back along the other. Swapping the last
  // two would make the outline cross itself.
  pts.Add(up.Point1());
  pts.Add(up.Point2());
  pts.Add(down.Point2());
  pts.Add(down.Point1());
  const gePolygon2d strip(pts);

  // Columns on the footing's node, then on its further nodes; duplicates count.
  int found[2] = {-1, -1}, nFound = 0;
  auto visit = [&](int node) {
    const CZivNode* n = model.m_aZivNode.GetAt(node);
    if (n == nullptr) AfxThrowInvalidArgException();
    const CElemOnNode* e = n->GetElemOnNode();
    // A node without an element record is an error, while a node without a column is simply passed
    // over.
    if (e == nullptr || e->m_nColumn < 0) return;
    const CColumn* c = model.m_aColumn.GetAt(e->m_nColumn);
    if (c == nullptr || strip.PtIn(c->m_pt) == 0) return;
    // Further columns are counted but not stored. A third one makes nFound 3, and the beam is then
    // rejected below.
    if (nFound < 2) found[nFound] = e->m_nColumn;
    ++nFound;
  };
  if (d->m_nNode >= 0) visit(d->m_nNode);
  for (INT_PTR i = 0; i < d->m_lstNode.GetSize(); ++i) visit(d->m_lstNode[i]);
  // The model works only for two columns, so any other number found gives no result.
  if (nFound != 2) return 0;

  const double L = axis.Length();
  double t[2];
  for (int k = 0; k < 2; ++k) {
    double dist = 0;
    axis.GetPerpFoot(model.m_aColumn.GetAt(found[k])->m_pt, dist, t[k]);
    // t runs from 0 at the start of the axis to 1 at its end. A column whose perpendicular foot
    // lies beyond either end is refused, apart from a rounding margin of 1e-6.
    if (t[k] < -1e-6 || t[k] > 1.000001) return 0;
  }
  // From here on column 1 is the one nearer the start of the axis, whatever order the nodes were
  // visited in. The force sums depend on dX1 lying before dX2.
  const bool inOrder = t[1] > t[0];
  calc.nCol1 = inOrder ? found[0] : found[1];
  calc.nCol2 = inOrder ? found[1] : found[0];
  const double t1 = inOrder ? t[0] : t[1], t2 = inOrder ? t[1] : t[0];
  // Positions are measured in mm from the middle of the beam. With L = 8000, t = 0.25 gives -2000
  // and t = 0.75 gives 2000, with the section between them at 0.
  calc.dX1 = (t1 - 0.5) * L;
  calc.dX2 = (t2 - 0.5) * L;
  calc.dXMid = ((t1 + t2) / 2 - 0.5) * L;
  // The faces of each column along the axis, from its outline.
  for (int k = 0; k < 2; ++k) {
    const CColumn* col = model.m_aColumn.GetAt(k == 0 ? calc.nCol1 : calc.nCol2);
    double* face = k == 0 ? calc.dFace1 : calc.dFace2;
    // Both faces start at the column centre, and the outline can only widen them from there.
    face[0] = face[1] = k == 0 ? calc.dX1 : calc.dX2;
    // A column without a section is taken at its centre.
    if (col->m_nDef < 0 || col->m_nDef >= model.m_aColumnDef.GetSize() || model.m_aColumnDef[col->m_nDef] == nullptr) continue;
    gePolyCurve outline;
    col->GetPunchOutline(model, outline, 0, 0);
    for (int i = 0; i < outline.NumVerts(); ++i) {
      double dist = 0, tv = 0;
      axis.GetPerpFoot(outline.PointAt(i), dist, tv);
      // Projects each vertex onto the axis and keeps the extremes. A column 600 mm long along the
      // axis and centred at -2000 gets faces at -2300 and -1700.
      face[0] = std::min(face[0], (tv - 0.5) * L), face[1] = std::max(face[1], (tv - 0.5) * L);
    }
  }
  const double g = L / kDujiLiangStations;
  for (int i = 0; i < kDujiLiangStations; ++i) {
    // Stations sit at the centres of equal strips, in ascending order. The loops in
    // CalcuDujiLiangForce stop at the first station past a section and rely on that order.
    calc.aStation[i][0] = (i + 0.5) * g - L / 2;
    calc.aStation[i][1] = 0;
    // Area of a strip g long and 1000 mm wide. The width scales the stiffness and the reactions
    // alike, so it cancels out of the station forces and the real beam width is not needed.
    calc.aStation[i][2] = g * 1000;
    calc.aStation[i][3] = 0;
  }
  calc.dM1 = calc.dMMid = calc.dM2 = calc.dV1 = calc.dVMid = calc.dV2 = 0;
  // The matrix depends only on the stations, so it is built once for each beam and serves all load
  // combinations. The stations must be filled first.
  CalcuBeamStiffMatrix(calc.aStation, calc.dStiff);
  return 1;
}

// Reads the load of each column at the column's own node for one combination. An unknown
// combination, column or node raises an exception.
void GetDujiLiangColumnLoad(const CBaseModel& model, int comb, const DujiLiangCalc& calc, double& n1, double& n2) {
  if (model.m_aLoadComb.GetAt(comb) == nullptr) AfxThrowInvalidArgException();
  double* out[2] = {&n1, &n2};
  const int cols[2] = {calc.nCol1, calc.nCol2};
  for (int k = 0; k < 2; ++k) {
    const CColumn* c = model.m_aColumn.GetAt(cols[k]);
    if (c == nullptr) AfxThrowInvalidArgException();
    const CZivNode* n = model.m_aZivNode.GetAt(c->m_nZivNode);
    if (n == nullptr) AfxThrowInvalidArgException();
    // The call fills five values, of which only the first is used here as the column load.
    double f[5] = {};
    n->GetCombLoad(model, f, comb, 0, 0, 0);
    *out[k] = f[0];
  }
}

// Solves the beam on its springs for one combination and overwrites the moments and shears in c.
// CalcuBeamModel must have succeeded on c before.
void CalcuDujiLiangForce(const CBaseModel& model, int comb, DujiLiangCalc& c) {
  double n1 = 0, n2 = 0;
  GetDujiLiangColumnLoad(model, comb, c, n1, n2);
  // The moment of the column loads about the middle of the beam, with the positions turned into
  // metres, nothing across the axis, and the total load.
  const double rhs[3] = {(n2 * c.dX2 + n1 * c.dX1) * 0.001, 0.0, n1 + n2};
  // The stations lie on the axis: the middle row and column vanish and θ, w solve the other two.
  const double* k = c.dStiff;
  double theta = 0, phi = 0, w = 0;
  // With every station at Y = 0 this term is zero and the full matrix is singular, so the 3x3
  // solver may only be used when it is not.
  if (std::fabs(k[4]) > 1e-12) {
    double x[3] = {};
    ComFunc::MatrixSolver_3x3(k, x, rhs);
    theta = x[0], phi = x[1], w = x[2];
  } else {
    // Cramer's rule for rotation and settlement. If this determinant vanishes too, both stay 0 and
    // so do the pressures.
    const double det = k[0] * k[8] - k[2] * k[6];
    if (std::fabs(det) > 1e-12) {
      theta = (rhs[0] * k[8] - k[2] * rhs[2]) / det;
      w = (k[0] * rhs[2] - k[6] * rhs[0]) / det;
    }
  }
  // Displacement at the station times the subgrade value gives the pressure. Nothing cuts off
  // negative values, so a strongly eccentric load can leave springs that pull.
  for (auto& st : c.aStation) st[3] = (st[0] * 0.001 * theta + st[1] * 0.001 * phi + w) * kDujiLiangSubgrade;

  auto force = [](const double* st) { return st[2] * st[3] * 1e-6; };
  // At the first column the moment comes from the overhang alone: each reaction times its arm to
  // the column. A reaction of 10 with an arm of 500 mm adds 5. Positive moments put the bottom in
  // tension.
  c.dV1 = c.dM1 = 0;
  for (int i = 0; i < kDujiLiangStations && c.aStation[i][0] <= c.dX1; ++i) {
    c.dV1 += force(c.aStation[i]);
    c.dM1 += (c.dX1 - c.aStation[i][0]) * force(c.aStation[i]) * 0.001;
  }
  c.dVMid = c.dMMid = 0;
  for (int i = 0; i < kDujiLiangStations && c.aStation[i][0] <= c.dXMid; ++i) {
    c.dVMid += force(c.aStation[i]);
    c.dMMid += (c.dXMid - c.aStation[i][0]) * force(c.aStation[i]) * 0.001;
  }
  c.dVMid -= n1;
  // The first column's load acts downwards and so counts against the reactions. With n1 = 1000 and
  // an arm of 2000 mm, 2000 is subtracted; a reaction moment of 1500 becomes -500, which the top
  // steel must carry.
  c.dMMid -= (c.dXMid - c.dX1) * n1 * 0.001;
  c.dV2 = c.dM2 = 0;
  // The second column is treated from the far end inwards, so only its own overhang enters.
  for (int i = kDujiLiangStations - 1; i >= 0 && c.aStation[i][0] >= c.dX2; --i) {
    c.dV2 += force(c.aStation[i]);
    c.dM2 += (c.aStation[i][0] - c.dX2) * force(c.aStation[i]) * 0.001;
  }
  // The shears by the beam's statics: at x the reaction of the stations' strips before it (a strip the
  // section cuts by its part) less the columns before it. At I and J the larger of the overhang's at the
  // outer face and the span's at the inner face, in the middle the span's at the midpoint between them.
  const double strip = kDujiLiangStations > 1 ? c.aStation[1][0] - c.aStation[0][0] : 0.0;
  // A column without a section has both faces at its centre: after it, its load counts.
  const auto shearAt = [&](double x, bool after) {
    double v = 0;
    for (int i = 0; i < kDujiLiangStations; ++i) {
      // Share of the strip that lies before x. For a strip of 100 centred at 50 and x = 25, (25 -
      // 50) / 100 + 0.5 = 0.25. The clamp gives 0 for strips wholly beyond x and 1 for strips
      // wholly before it.
      const double part = strip > 0 ? std::clamp((x - c.aStation[i][0]) / strip + 0.5, 0.0, 1.0) : 0.0;
      v += part * force(c.aStation[i]);
    }
    // The flag matters only when x falls exactly on a column centre: it tells whether that
    // column's load is already included.
    const auto before = [&](double xc) { return after ? xc <= x : xc < x; };
    return v - (before(c.dX1) ? n1 : 0.0) - (before(c.dX2) ? n2 : 0.0);
  };
  const auto governing = [&](double outerAt, bool outerAfter, double innerAt, double& v, double& at, int& face) {
    // The two faces lie on opposite sides of the column, so the inner face takes the opposite
    // flag. Without this a column with no section would show the same shear on both sides.
    const double outer = std::fabs(shearAt(outerAt, outerAfter)), inner = std::fabs(shearAt(innerAt, !outerAfter));
    // When both shears are equal the outer face is reported, and the position and the face marker
    // follow the same choice.
    v = std::max(outer, inner), at = outer >= inner ? outerAt : innerAt;
    face = outer >= inner ? kDujiLiangOuterFace : kDujiLiangInnerFace;
  };
  // For the first column the outer face comes before its load; for the second it comes after. That
  // is why the flag and the order of the faces are reversed between the two calls.
  governing(c.dFace1[0], false, c.dFace1[1], c.dV1, c.dXV1, c.nVFace1);
  governing(c.dFace2[1], true, c.dFace2[0], c.dV2, c.dXV2, c.nVFace2);
  c.dVMid = std::fabs(shearAt(c.dXMid, false)), c.dXVMid = c.dXMid;
}

// Tells where the shear section i lies for one combination by repeating the model and the force
// calculation. Invalid input, or a beam that cannot be modelled, returns the default result.
DujiLiangShearAt DujiLiangShearSection(const CBaseModel& model, const CDujiLiang& beams, int beam, int i, int comb) {
  DujiLiangShearAt r;
  if (comb < 0 || comb >= model.m_aLoadComb.GetSize() || model.m_aLoadComb[comb] == nullptr || i < 0 || i > 2) return r;
  DujiLiangCalc c;
  if ((beam == 1 ? beams.CalcuBeam1Model(model, c) : beam == 2 ? beams.CalcuBeam2Model(model, c) : 0) != 1) return r;
  CalcuDujiLiangForce(model, comb, c);
  const double half = (beam == 1 ? beams.m_lnBeam1 : beams.m_lnBeam2).Length() / 2;
  r.section = i == 0 ? c.nVFace1 : i == 2 ? c.nVFace2 : kDujiLiangMidway;
  // Shifts the origin from the middle of the beam to its start: with a length of 8000, a section
  // at -2300 is reported at 1700.
  r.at = (i == 0 ? c.dXV1 : i == 2 ? c.dXV2 : c.dXVMid) + half;
  return r;
}

double DujiLiangMinRatioArea_EC2(double as, double rho, double rhoMin) {
  // Steel over ratio gives back the concrete area that the ratio refers to, and this is multiplied
  // by the governing ratio. Steel 1200 at 0.001 with a minimum of 0.0015 gives 1800. The floor of
  // 0.0001 avoids a division by zero.
  return as / std::max(rho, 0.0001) * std::max(rho, rhoMin);
}

// Merges one combination's shear result into the section record. The ratio part comes first
// because the stirrup part derives m_fVRatioDen from the m_fVRatioNum left there.
void UpdateDujiLiangShear_EC2(CDujiLiangSect& s, int comb, double vd, double bd, double r, float asv1, float asv2) {
  const double stress = bd > 0 ? vd / bd : 0.0;
  // A record without a denominator counts as ratio 0, so any positive ratio replaces it.
  const double rOld = s.m_fVRatioDen > 0.0f ? static_cast<double>(s.m_fVRatioNum) / s.m_fVRatioDen : 0.0;
  // At equal ratios the new combination takes over only if its stress is not above the stored one.
  if (r > rOld || (std::fabs(rOld - r) < 1e-10 && s.m_fVRatioNum > stress - 1e-10)) {
    if (r > 1.0) s.m_fExcV = 99999.0f;
    s.m_fVRatioNum = static_cast<float>(stress);
    s.m_nCombVmax = comb;
    // Stress over ratio times area is the shear at which the ratio reaches 1. With vd 300, bd
    // 150000 and r 0.5, the stress is 0.002 and the limit 600.
    s.m_fVmax = static_cast<float>(s.m_fVRatioNum / std::max(r, 0.0001) * bd);
    s.m_fVComb = static_cast<float>(vd);
  }
  auto stirrups = [&](float CDujiLiangSect::*field, float value) {
    // Equal steel does not replace the stored value, so the first combination that needs the most
    // stirrups keeps the record.
    if (value <= s.*field) return;
    s.*field = value;
    s.m_nCombV = comb;
    s.m_fV = static_cast<float>(vd);
    s.m_fVRatioDen = static_cast<float>(s.m_fVRatioNum / std::max(r, 0.0001));
    s.m_fFactorV = s.m_fFactorV2 = 1.0f;
  };
  // Both stirrup areas share one combination and one shear, which belong to whichever of the two
  // areas grew last.
  stirrups(&CDujiLiangSect::m_fAsv1, asv1);
  stirrups(&CDujiLiangSect::m_fAsv2, asv2);
}

// Designs one face of the three sections for one combination and merges the result into the
// records. Edition 0 is GB 50010, 1 Eurocode 2 and 2 ACI 318M. The calculation must hold the
// forces of this same combination.
void CDujiLiang::DesignBend(const CBaseModel& model, const CCombKindLists& combs, int beam, bool hogging, int edition, int comb, const DujiLiangCalc& calc) {
  CDujiLiangSect* const* sects = beam == 1 ? m_pBeam1Sect : m_pBeam2Sect;
  const DujiLiangFace& face = hogging ? kDujiLiangTop : kDujiLiangBottom;
  const DujiLiangFrame f = DujiLiangFrameOf(model, *this, beam, calc);
  const int cls = DujiLiangCombClass(combs, comb);
  // Under GB and ACI a combination outside the three classes is skipped; under Eurocode it is
  // designed all the same.
  if (edition != 1 && cls < 0) return;
  // The project's safety factor raises the moment only under GB and only for non-seismic
  // combinations.
  const float gamma = edition == 0 && cls == 0 ? CalParaOf(model).Safety : 1.0f;
  // The ACI and Eurocode calls take the characteristic strength; the GB branch fetches the design
  // strength itself.
  const float fyk = edition != 0 ? DujiLiangFyk(model.m_pCalPara, f.steel) : 0.0f;
  double rhoMinEc2 = f.rhoMin;
  // The Eurocode minimum is the largest of the project's ratio, 0.26 fctm / fyk with fctm = 0.3
  // fck^(2/3), and 0.0013. For grade 30 and fyk 500 the middle term is 0.078 * 9.65 / 500 =
  // 0.0015.
  if (edition == 1)
    rhoMinEc2 = std::max<double>(f.rhoMin, std::max(0.078 * std::pow(f.grade, 2.0 / 3.0) / fyk, 0.0013));
  for (int i = 0; i < 3; ++i) {
    CDujiLiangSect* s = sects[i];
    if (s == nullptr) continue;
    const double M = DujiLiangMoment(calc, i);
    // Keeps only the part that puts this face in tension. A moment of -120 goes into the top
    // design as -120 times gamma and into the bottom design as 0.
    const float md = static_cast<float>(hogging ? std::min(M, 0.0) : std::max(M, 0.0)) * gamma;
    const bool none = hogging ? md > -1e-6f : md < 1e-6f;
    if (edition == 0) {
      GbBendingIn in;
      in.b = f.b, in.h = f.h, in.as = f.as, in.length = f.l0, in.grade = f.grade;
      in.fy = GetRebarDesignFy(model.m_pCalPara, f.steel);
      in.M = md;
      in.kind = cls;
      const GbBendingOut o = CallBeamBending(in);
      // Area and ratio keep their maximum and the factor its minimum, so these three may come from
      // different combinations.
      s->*face.as = std::max(s->*face.as, o.as);
      s->*face.factor = std::min(s->*face.factor, o.aux);
      s->*face.rs = std::max(s->*face.rs, o.rho);
      const float a = std::max(o.as39, o.as40);
      // For the top of beam 2 only a larger area governs, so the first of equal combinations
      // stays. Elsewhere the 1e-6 margin lets the later of equals take over.
      const bool governs = hogging && beam == 2 ? a > s->*face.asComb
                                                : static_cast<double>(a) + 1e-6 > static_cast<double>(s->*face.asComb);
      DujiLiangGovern(*s, face, governs, a, o.comp, o.ratioGov, comb, md);
      if (none) {
        s->*face.rs = f.rhoMin;
        s->*face.as = f.rhoMin * f.b * f.h;
      }
    } else if (edition == 2) {
      const DujiLiangBendOut o = DujiLiangCallAci(f, fyk, md);
      s->*face.as = std::max(s->*face.as, o.as);
      s->*face.rs = std::max(s->*face.rs, o.rs);
      DujiLiangGovern(*s, face, static_cast<double>(o.asGov) + 1e-6 > static_cast<double>(s->*face.asComb), o.asGov,
                      o.comp, o.rsGov, comb, md);
      if (none) {
        s->*face.rs = f.rhoMin;
        s->*face.as = f.rhoMin * f.b * f.h;
      }
    } else {
      const DujiLiangBendOut o = DujiLiangCallEc2(f, fyk, md);
      // Ratio and area are raised to the minimum together, so the two envelopes stay in step.
      const double rho = std::max<double>(o.rs, rhoMinEc2);
      const double area = DujiLiangMinRatioArea_EC2(o.as, o.rs, rhoMinEc2);
      s->*face.as = std::max(s->*face.as, static_cast<float>(area));
      s->*face.rs = std::max(s->*face.rs, static_cast<float>(rho));
      DujiLiangGovern(*s, face, static_cast<double>(o.asGov) + 1e-6 > static_cast<double>(s->*face.asComb), o.asGov,
                      o.comp, o.rsGov, comb, md);
      if (none) {
        s->*face.rs = static_cast<float>(rhoMinEc2);
        s->*face.as = static_cast<float>(o.depth * rhoMinEc2 * f.b);
      }
    }
  }
}

// Designs the stirrups of the three sections for one combination. Each edition calls its own
// library routine with its own slot numbers, then updates the largest shear ratio and the largest
// stirrup areas separately.
void CDujiLiang::DesignShear(const CBaseModel& model, const CCombKindLists& combs, int beam, int edition, int comb, const DujiLiangCalc& calc) {
  CDujiLiangSect* const* sects = beam == 1 ? m_pBeam1Sect : m_pBeam2Sect;
  const DujiLiangFrame f = DujiLiangFrameOf(model, *this, beam, calc);
  const int cls = DujiLiangCombClass(combs, comb);
  if (edition != 1 && cls < 0) return;
  const float gamma = edition == 0 && cls == 0 ? CalParaOf(model).Safety : 1.0f;
  const double h0 = f.h - f.as;
  for (int i = 0; i < 3; ++i) {
    CDujiLiangSect* s = sects[i];
    if (s == nullptr) continue;
    const float vd = static_cast<float>(std::max(DujiLiangShear(calc, i), 0.0)) * gamma;
    // A fresh set of slots for every section, so no output of the previous call can be read as a
    // result of this one.
    RkArgs x;
    if (edition == 0) {
      x.I(1, 1);
      x.F(3, f.b);
      x.F(4, f.h);
      x.F(9, f.as);
      x.F(10, 1.0f);
      x.F(11, f.l0);
      x.F(12, f.grade);
      x.F(13, GetRebarDesignFy(model.m_pCalPara, f.stirrup));
      x.F(14, GetRebarDesignFy(model.m_pCalPara, f.steel));
      x.F(15, f.s);
      x.I(16, 5);
      x.I(17, cls);
      x.F(19, 45.0f);
      x.F(20, vd);
      x.I(26, beam == 1 ? 0 : 1);
      x.I(28, 1);
      // Slots 1 to 50 go to the arguments of the same number and the last two arguments are null;
      // p[0] is unused.
      void* p[53];
      for (int k = 1; k <= 50; ++k) p[k] = x.P(k);
      p[51] = p[52] = nullptr;
      gj_shear_torsion(p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12], p[13], p[14], p[15],
                       p[16], p[17], p[18], p[19], p[20], p[21], p[22], p[23], p[24], p[25], p[26], p[27], p[28], p[29],
                       p[30], p[31], p[32], p[33], p[34], p[35], p[36], p[37], p[38], p[39], p[40], p[41], p[42], p[43],
                       p[44], p[45], p[46], p[47], p[48], p[49], p[50], p[51], p[52]);
      const float num = x.Out(49), den = x.Out(36), div = x.Out(30);
      // A zero denominator counts as ratio 0 instead of dividing by it.
      const double r = den != 0.0f ? static_cast<double>(num) / den : 0.0;
      const double rOld = s->m_fVRatioDen != 0.0f ? static_cast<double>(s->m_fVRatioNum) / s->m_fVRatioDen : 0.0;
      bool write = false;
      // A larger ratio also replaces the two factors. In the tie branch below they stay, and only
      // the check record is rewritten.
      if (r > rOld) {
        s->m_fFactorV = div;
        s->m_fFactorV2 = x.Out(47);
        write = true;
      } else if (std::fabs(rOld - r) < 1e-10 && s->m_fVRatioNum > num - 1e-10) {
        write = true;
      }
      if (write) {
        s->m_fExcV = x.Out(33);
        s->m_fVRatioNum = num;
        s->m_fVRatioDen = den;
        s->m_nCombVmax = comb;
        // Stress in N/mm² times mm² gives N, and 0.001 turns it into kN. With den 3, width 400, h0
        // 740 and div 1, the limit is 888.
        s->m_fVmax = div != 0.0f ? static_cast<float>(den * f.b * h0 * 0.001 / div) : 0.0f;
        s->m_fVComb = vd;
      }
      // Stirrup steel is tracked apart from the ratio check above, so m_nCombV may name another
      // combination than m_nCombVmax.
      if (x.Out(39) > s->m_fAsv1) s->m_fAsv1 = x.Out(39), s->m_nCombV = comb, s->m_fV = vd;
      if (x.Out(38) > s->m_fAsv2) s->m_fAsv2 = x.Out(38), s->m_nCombV = comb, s->m_fV = vd;
    } else if (edition == 2) {
      x.I(2, 1);
      x.F(4, f.b);
      x.F(5, f.h);
      x.F(6, f.as);
      x.F(7, f.s);
      x.F(8, f.grade);
      x.F(9, DujiLiangFyk(model.m_pCalPara, f.stirrup));
      x.F(10, DujiLiangFyk(model.m_pCalPara, f.steel));
      x.F(11, vd);
      x.I(14, IsLoadedSeismicComb(model, combs, comb));
      void* p[31];
      for (int k = 1; k <= 28; ++k) p[k] = x.P(k);
      p[29] = p[30] = nullptr;
      ACI14_shear_torsion(p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12], p[13], p[14],
                          p[15], p[16], p[17], p[18], p[19], p[20], p[21], p[22], p[23], p[24], p[25], p[26], p[27],
                          p[28], p[29], p[30]);
      const float num = x.Out(26), den = x.Out(27);
      // ACI 318M-14 22.5.1.2: the section's limit Vmax = φ (Vc + 0.66 √fc' bw d) from the limit stress;
      // the combination of the largest shear over it governs the section check (the first of equals).
      const double kept = s->m_fVmax > 0.0f ? static_cast<double>(s->m_fVComb) / s->m_fVmax : -1.0;
      const double vmax = static_cast<double>(den) * f.b * h0 * 0.001;
      if (vmax > 0.0 && vd / vmax > kept) {
        s->m_nCombVmax = comb;
        s->m_fVComb = vd;
        s->m_fVmax = static_cast<float>(vmax);
        // Checked only when this combination takes over the record, so the marker is set by a
        // combination that governed when it was designed.
        if (x.Out(28) < 0.0f) s->m_fExcV = 99999.0f;
      }
      s->m_fVRatioDen = std::min(s->m_fVRatioDen, den);
      // Both denominators are tested first, since a zero limit would leave nothing to divide by.
      if (den != 0.0f && s->m_fVRatioDen != 0.0f &&
          static_cast<double>(num) / den > static_cast<double>(s->m_fVRatioNum) / s->m_fVRatioDen)
        s->m_fVRatioNum = num;
      if (x.Out(22) > s->m_fAsv1) s->m_fAsv1 = x.Out(22), s->m_nCombV = comb, s->m_fV = vd;
      if (x.Out(18) > s->m_fAsv2) s->m_fAsv2 = x.Out(18), s->m_nCombV = comb, s->m_fV = vd;
    } else {
      x.F(2, 1.0f);
      x.F(4, f.b);
      x.F(5, f.h);
      x.F(6, f.as);
      x.F(7, f.s);
      x.F(8, f.grade);
      x.F(9, DujiLiangFyk(model.m_pCalPara, f.stirrup));
      x.F(10, DujiLiangFyk(model.m_pCalPara, f.steel));
      x.F(11, vd);
      x.F(15, 45.0f);
      x.F(16, 1.0f);
      x.F(18, DujiLiangAlphaCc(model));
      x.F(19, 0.85f);
      void* p[33];
      for (int k = 1; k <= 30; ++k) p[k] = x.P(k);
      p[31] = p[32] = nullptr;
      ec2_shear_torsion(p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12], p[13], p[14], p[15],
                        p[16], p[17], p[18], p[19], p[20], p[21], p[22], p[23], p[24], p[25], p[26], p[27], p[28], p[29],
                        p[30], p[31], p[32]);
      // The routine's own ratio and stirrup areas are handed on with the web area b times h0; the
      // update keeps the envelope.
      UpdateDujiLiangShear_EC2(*s, comb, vd, f.b * h0, x.Out(29), x.Out(25), x.Out(21));
    }
  }
}

namespace {

// Any code type other than 1 or 2 is designed under GB.
int DujiLiangEdition(const CBaseModel& model) { return model.m_nCodeType == 1 || model.m_nCodeType == 2 ? model.m_nCodeType : 0; }

}  // namespace

// Uses the same material group and the same choice of strength as the design: characteristic under
// ACI and Eurocode, design strength under GB. The cover is the plain one, without the 10 mm to the
// bar centre.
DujiLiangMaterial DujiLiangMaterialOf(const CBaseModel& model) {
  const CCalPara& p = CalParaOf(model);
  const int k = CCalPara::kFBEAM, edition = DujiLiangEdition(model);
  DujiLiangMaterial m;
  m.concrete = ConcreteOfEdition(model, k);
  m.fy = edition != 0 ? DujiLiangFyk(model.m_pCalPara, p.nSteelLevel[k]) : GetRebarDesignFy(model.m_pCalPara, p.nSteelLevel[k]);
  m.fyv = edition != 0 ? DujiLiangFyk(model.m_pCalPara, p.nGJLevel[k]) : GetRebarDesignFy(model.m_pCalPara, p.nGJLevel[k]);
  m.cover = p.nBHC[k];
  return m;
}

// The variants without a suffix take the edition from the model's code type. Asu is the top steel,
// Asd the bottom steel and Asv the stirrups.
void CDujiLiang::DesignBeam1_Asu(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& c) { DesignBend(model, combs, 1, true, DujiLiangEdition(model), comb, c); }
void CDujiLiang::DesignBeam1_Asd(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& c) { DesignBend(model, combs, 1, false, DujiLiangEdition(model), comb, c); }
void CDujiLiang::DesignBeam1_Asv(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& c) { DesignShear(model, combs, 1, DujiLiangEdition(model), comb, c); }
void CDujiLiang::DesignBeam2_Asu(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& c) { DesignBend(model, combs, 2, true, DujiLiangEdition(model), comb, c); }
void CDujiLiang::DesignBeam2_Asd(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& c) { DesignBend(model, combs, 2, false, DujiLiangEdition(model), comb, c); }
void CDujiLiang::DesignBeam2_Asv(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& c) { DesignShear(model, combs, 2, DujiLiangEdition(model), comb, c); }
// The ACI variants fix edition 2, whatever code type the model holds.
void CDujiLiang::DesignBeam1_Asu_ACI(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& c) { DesignBend(model, combs, 1, true, 2, comb, c); }
void CDujiLiang::DesignBeam1_Asd_ACI(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& c) { DesignBend(model, combs, 1, false, 2, comb, c); }
void CDujiLiang::DesignBeam1_Asv_ACI(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& c) { DesignShear(model, combs, 1, 2, comb, c); }
void CDujiLiang::DesignBeam2_Asu_ACI(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& c) { DesignBend(model, combs, 2, true, 2, comb, c); }
void CDujiLiang::DesignBeam2_Asd_ACI(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& c) { DesignBend(model, combs, 2, false, 2, comb, c); }
void CDujiLiang::DesignBeam2_Asv_ACI(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& c) { DesignShear(model, combs, 2, 2, comb, c); }
// The EC2 variants fix edition 1 in the same way.
void CDujiLiang::DesignBeam1_Asu_EC2(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& c) { DesignBend(model, combs, 1, true, 1, comb, c); }
void CDujiLiang::DesignBeam1_Asd_EC2(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& c) { DesignBend(model, combs, 1, false, 1, comb, c); }
void CDujiLiang::DesignBeam1_Asv_EC2(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& c) { DesignShear(model, combs, 1, 1, comb, c); }
void CDujiLiang::DesignBeam2_Asu_EC2(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& c) { DesignBend(model, combs, 2, true, 1, comb, c); }
void CDujiLiang::DesignBeam2_Asd_EC2(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& c) { DesignBend(model, combs, 2, false, 1, comb, c); }
void CDujiLiang::DesignBeam2_Asv_EC2(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& c) { DesignShear(model, combs, 2, 1, comb, c); }

// Designs the beams of every footing of a beam kind for all basic combinations. Footings without
// beam data or a matching definition are left untouched.
void DesignAllDujiLiang(CBaseModel& model, const CCombKindLists& combs) {
  // One calculation serves all beams in turn: the model step refills its geometry and the force
  // step its moments and shears.
  DujiLiangCalc calc;
  const CArray<int, int>& basic = combs.BasicCombs;
  for (CDuji* d : model.m_aDuji) {
    if (d == nullptr || d->m_pDujiLiang == nullptr) continue;
    const CDujiDef* def = d->FindDef(model);
    if (def == nullptr || !def->IsBeamKind()) continue;
    CDujiLiang& l = *d->m_pDujiLiang;
    const int beams = def->m_nKind == DUJI_TWO_BEAMS ? 2 : 1;
    for (int i = 0; i < 3; ++i) {
      // The design steps keep running extremes, so results of an earlier run must be cleared
      // first. The second beam's records are reset only when the footing has two beams.
      if (l.m_pBeam1Sect[i] != nullptr) l.m_pBeam1Sect[i]->Initialize();
      if (beams == 2 && l.m_pBeam2Sect[i] != nullptr) l.m_pBeam2Sect[i]->Initialize();
    }
    // When the beam cannot be modelled, its records stay in their initial state.
    if (l.CalcuBeam1Model(model, calc) == 1)
      for (INT_PTR k = 0; k < basic.GetSize(); ++k) {
        // The forces must be renewed before the three design steps, which read the moments and
        // shears from calc.
        CalcuDujiLiangForce(model, basic[k], calc);
        l.DesignBeam1_Asu(model, combs, basic[k], calc);
        l.DesignBeam1_Asd(model, combs, basic[k], calc);
        l.DesignBeam1_Asv(model, combs, basic[k], calc);
      }
    // This refills calc for the second beam, so it may only follow once the first beam is finished
    // for all combinations.
    if (beams == 2 && l.CalcuBeam2Model(model, calc) == 1)
      for (INT_PTR k = 0; k < basic.GetSize(); ++k) {
        CalcuDujiLiangForce(model, basic[k], calc);
        l.DesignBeam2_Asu(model, combs, basic[k], calc);
        l.DesignBeam2_Asd(model, combs, basic[k], calc);
        l.DesignBeam2_Asv(model, combs, basic[k], calc);
      }
  }
}
