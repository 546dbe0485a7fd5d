// Base pressure, section forces, bending demand and the body checks of isolated footings under the
// Chinese codes (GB 50007-2011 8.2, GB 50010-2010 6.6).
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <vector>

#include "model/ModelParams.h"
#include "classlib/CException.h"
#include "codes/MaterialStrength.h"
#include "memberdesign/SeismicResistanceFactors.h"
#include "common/ComFunc.h"
#include "common/CommonGeom.h"
#include "fea/CFeaPlate.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "fea/CFeaResults.h"
#include "model/CCalPara.h"
#include "model/RunContext.h"
#include "members/duji/CDuji.h"
#include "members/duji/DujiDesign.h"
#include "members/duji/DujiFsb.h"
#include "members/duji/DujiLiangDesign.h"
#include "members/duji/DujiLoads.h"
#include "members/duji/DujiSideBySide.h"
#include "memberdesign/RK_C.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CWall.h"
#include "model/CLoadComb.h"
#include "model/CZivNode.h"
#include "model/PlanQueries.h"
#include "members/pile/CSoilModel.h"
#include "model/PolygonKernel.h"

namespace {

// The vertices are unpacked into separate x and y arrays because PtInPoly takes them that way. The
// local arrays hold ten points, so a polygon passed here may have at most ten vertices; the strips
// of the shear check have 4 and the punching polygons have nPts.
bool InPoly(const double (*poly)[2], int n, double x, double y) {
  double px[10], py[10];
  for (int k = 0; k < n && k < 10; ++k) {
    px[k] = poly[k][0];
    py[k] = poly[k][1];
  }
  return PtInPoly(x, y, std::min(n, 10), px, py) != 0;
}

// Shoelace sum over the edges, the last vertex joining back to the first through the modulo. The
// absolute value makes the result independent of the winding direction. For the rectangle (0,0),
// (2000,0), (2000,1000), (0,1000) the terms are 0, 2e6, 2e6 and 0, so the area is 4e6 / 2 = 2e6
// mm².
double PolyArea(const double (*poly)[2], int n) {
  double a = 0.0;
  for (int k = 0; k < n; ++k) {
    const int j = (k + 1) % n;
    a += poly[k][0] * poly[j][1] - poly[j][0] * poly[k][1];
  }
  return std::fabs(a) / 2;
}

// The combination's result slot; null for an empty slot.
CDujiResult* CombResult(CDuji& d, int comb) { return d.GetResult(comb, 1); }

double ConcreteFt(int grade) {
  // concrete_strength takes pointers to floats, so the integer grade is copied into a float first;
  // of the five values it fills, the tensile strength ft is the one passed on.
  float g = static_cast<float>(grade), fc = 0, ft = 0, fck = 0, ftk = 0, ec = 0;
  concrete_strength(&g, &fc, &ft, &fck, &ftk, &ec);
  return ft;
}

// Plate pressure of a combination: the plate's own combination result, or the source combination's.
double PlatePressure(const CBaseModel& model, CFeaPlate& p, int comb) {
  // The combination result is made on demand, read and deleted again. The value has to be copied
  // into v before DeleteCombResult, since r points at the entry being deleted. A combination
  // outside the array, or an empty entry, reads as zero pressure.
  p.MakeCombResult(FeaModels{&model, nullptr}, comb);
  const CFeaPlateResult* r = comb >= 0 && comb < p.m_aCombResult.GetSize() ? p.m_aCombResult[comb] : nullptr;
  const double v = r != nullptr ? r->dValue[0] : 0.0;
  p.DeleteCombResult(comb);
  return v;
}

void Linear(DujiBaseCell* cells, int nCell, const double X[3]) {
  for (int i = 0; i < nCell; ++i) {
    DujiBaseCell& c = cells[i];
    // Cell coordinates are in mm and the plane's slopes are per metre, hence the 0.001. With X =
    // {0.001, 0, 0.005} a cell at x = 2000 settles 0.001 · 2 + 0.005 = 0.007. Nothing is cut off
    // at zero here, so a lifted cell gets a negative pressure, and the cell's own k is neither
    // read nor changed.
    c.w = X[0] * c.x * 0.001 + X[1] * c.y * 0.001 + X[2];
    c.p = kDujiCellStiff * c.w;
  }
}

// The figures of a combination's cell pressures, summed cell by cell in cell order.
struct PressFigures {
  // Areas are in mm² and are used as weights, so their unit cancels when the mean and the zero
  // share are formed. The zero field collects the area whose pressure is below 0.001, which under
  // the linear plane also includes cells in tension.
  double vmax = 0, vmin = 0, sumPA = 0, sumA = 0, zero = 0;
  void Take(const DujiBaseCell& e) {
    vmax = std::max(vmax, e.p);
    vmin = std::min(vmin, e.p);
    sumPA += e.p * e.area;
    sumA += e.area;
    if (e.p < 0.001) zero += e.area;
  }
};

// The figures of the cells' pressures, and the pressures into keep when given.
PressFigures SumPressFigures(const DujiBaseCell* cells, int nCell, double* keep) {
  PressFigures f;
  // The extremes start from the first cell and not from the struct's zeros; otherwise the minimum
  // of a fully compressed base would come out as 0. The caller must therefore pass at least one
  // cell.
  f.vmax = f.vmin = cells[0].p;
  for (int i = 0; i < nCell; ++i) f.Take(cells[i]);
  if (keep != nullptr)
    for (int i = 0; i < nCell; ++i) keep[i] = cells[i].p;
  return f;
}

// Two doubles; the compiler maps them onto the processor's vectors, each lane the same operations in the
// same order as one cell alone.
using Pair = double __attribute__((vector_size(2 * sizeof(double))));
using PairMask = long long __attribute__((vector_size(2 * sizeof(double))));

// One pass of the springs under the plane X: each cell's settlement w and pressure p = k·w where it
// presses (k set to 20000 on the first pass), two cells at a time; the figures of these pressures as
// SumPressFigures gives them, and the pressures into keep when given. Returns the cells whose contact
// changes.
template <bool kFirst>
int ContactPass(DujiBaseCell* cells, int nCell, const double X[3], double* keep, PressFigures& f) {
  const Pair x0 = {X[0], X[0]}, x1 = {X[1], X[1]}, x2 = {X[2], X[2]}, milli = {0.001, 0.001};
  // A cell comes into contact above w = 1e-10 and leaves it below -1e-10; between the two it
  // counts as unchanged, so rounding noise around zero settlement does not keep the iteration
  // running. A spring counts as live when its k is above 1e-6.
  const Pair on = {1e-10, 1e-10}, off = {-1e-10, -1e-10}, live = {1e-6, 1e-6}, low = {0.001, 0.001};
  f = PressFigures();
  PairMask turned = {0, 0};  // less one for each cell whose contact changes
  int i = 0;
  for (; i + 2 <= nCell; i += 2) {
    DujiBaseCell &a = cells[i], &b = cells[i + 1];
    // The first pass starts with every spring live. Later passes read k as they find it and do not
    // change it, so a spring can only switch through UpdatePressMatrix, which runs between passes.
    if constexpr (kFirst) a.k = b.k = kDujiCellStiff;
    const Pair x = {a.x, b.x}, y = {a.y, b.y}, k = {a.k, b.k}, area = {a.area, b.area};
    const Pair w = x0 * x * milli + x1 * y * milli + x2;
    // A true lane of a vector comparison is -1, so adding the mask subtracts one for each cell
    // that is dead but now presses, or live but now lifts. Two changed cells in the first lane and
    // one in the second give {-2, -1}, which is turned into 3 after the loop.
    turned += ((k < live) & (w > on)) | ((k > live) & (w < off));
    // The comparison mask is all ones or all zeros, so the bitwise AND keeps k·w where the cell
    // presses and gives plain zero elsewhere, without a branch.
    const Pair p = reinterpret_cast<Pair>(reinterpret_cast<PairMask>(k * w) & (w > on));  // else +0
    const Pair pa = p * area;
    // The area where the pressure is below 0.001, else +0 (the sum of areas is never -0).
    const Pair za = reinterpret_cast<Pair>(reinterpret_cast<PairMask>(area) & (p < low));
    a.w = w[0], b.w = w[1], a.p = p[0], b.p = p[1];
    if (i == 0) f.vmax = f.vmin = p[0];
    // The lanes are added one after the other, not as vectors, so the sums run in cell order.
    // Floating-point addition depends on order, and this keeps the totals the same as
    // SumPressFigures would give.
    for (int l = 0; l < 2; ++l) {
      f.vmax = std::max(f.vmax, p[l]);
      f.vmin = std::min(f.vmin, p[l]);
      f.sumPA += pa[l];
      f.sumA += area[l];
      f.zero += za[l];
    }
    if (keep != nullptr) keep[i] = p[0], keep[i + 1] = p[1];
  }
  int changed = -static_cast<int>(turned[0] + turned[1]);
  // With an odd number of cells the last one is done alone by the same rules. If it is also the
  // only cell, the pair loop has not run and the extremes are seeded here.
  if (i < nCell) {
    DujiBaseCell& e = cells[i];
    if constexpr (kFirst) e.k = kDujiCellStiff;
    e.w = X[0] * e.x * 0.001 + X[1] * e.y * 0.001 + X[2];
    if ((e.k < 1e-6 && e.w > 1e-10) || (e.k > 1e-6 && e.w < -1e-10)) ++changed;
    e.p = e.w > 1e-10 ? e.k * e.w : 0.0;
    if (i == 0) f.vmax = f.vmin = e.p;
    f.Take(e);
    if (keep != nullptr) keep[i] = e.p;
  }
  return changed;
}

}  // namespace

// Finds the cells under the trapezoid of a bending section, with the overlap area and centroid of
// each part. These depend on geometry alone, so one result serves every combination. A side
// outside 0 to 3, or an empty grid, gives an empty list.
DujiSectCells DujiCellsUnderBendSect(const DujiBaseCell* cells, int nCell, const DujiBendSect& sect) {
  DujiSectCells under;
  if (nCell <= 0 || sect.nSide < 0 || sect.nSide > 3) return under;
  double a = 0.0, b = 0.0;
  DujiCellSides(cells, nCell, a, b);
  // The vertices stand at indices 1 to 4 with slot 0 as a filler, the layout handed to
  // RectAreaInPoly below; the box test therefore also reads from index 1.
  const double px[5] = {0, sect.ptPoly[0][0], sect.ptPoly[1][0], sect.ptPoly[2][0], sect.ptPoly[3][0]};
  const double py[5] = {0, sect.ptPoly[0][1], sect.ptPoly[1][1], sect.ptPoly[2][1], sect.ptPoly[3][1]};
  // A cell whose centre lies farther than its half diagonal outside the polygon's box has nothing inside.
  const double reach = std::sqrt(a * a + b * b) / 2 * (1 + 1e-9) + 1e-6;
  // A cheap box test spares the exact clipping for distant cells. With 100 by 100 cells the half
  // diagonal is 70.7, so for a polygon starting at x = 0 a cell centred at -71 is skipped while
  // one at -40, which reaches to x = 10, is still clipped.
  const double x0 = std::min({px[1], px[2], px[3], px[4]}) - reach, x1 = std::max({px[1], px[2], px[3], px[4]}) + reach;
  const double y0 = std::min({py[1], py[2], py[3], py[4]}) - reach, y1 = std::max({py[1], py[2], py[3], py[4]}) + reach;
  for (int i = 0; i < nCell; ++i) {
    const DujiBaseCell& c = cells[i];
    if (c.x < x0 || c.x > x1 || c.y < y0 || c.y > y1) continue;
    // A cell cut by the polygon counts with its part inside, at that part's centroid (GB 50007-2011
    // 8.2.11: the pressure over the trapezoid beyond the section).
    double gx = 0.0, gy = 0.0;
    const double in = RectAreaInPoly(c.x, c.y, a, b, px, py, 4, gx, gy);
    if (in <= 0.0) continue;
    // The four arrays are parallel: entry k of in, gx and gy belongs to cell[k]. They must be
    // filled together.
    under.cell.push_back(i);
    under.in.push_back(in);
    under.gx.push_back(gx);
    under.gy.push_back(gy);
  }
  return under;
}

// Selects whole cells by their centres, in contrast to the clipped parts used for bending. The in,
// gx and gy arrays stay empty, so this result serves CalcuPunchNetReact but must not be handed to
// CalcuSectMomentByPress, which reads them.
DujiSectCells DujiCellsUnderPoly(const DujiBaseCell* cells, int nCell, const double (*poly)[2], int n) {
  DujiSectCells under;
  for (int i = 0; i < nCell; ++i)
    if (InPoly(poly, n, cells[i].x, cells[i].y)) under.cell.push_back(i);
  return under;
}

// Entry k of each list belongs to section k of the array passed in. The checks later look the
// cells up by that same index, so the section arrays must not be reordered, extended or trimmed
// between this call and the checks.
DujiGridSects MakeDujiGridSects(const DujiBaseCell* cells, int nCell, const DujiBendSect* bend, int nBend,
                                const DujiPunchSect* punch, int nPunch, const DujiShearSect* shear, int nShear) {
  DujiGridSects g;
  for (int k = 0; k < nBend; ++k) g.bend.push_back(DujiCellsUnderBendSect(cells, nCell, bend[k]));
  for (int k = 0; k < nPunch; ++k)
    g.punch.push_back(DujiCellsUnderPoly(cells, nCell, punch[k].ptPoly, punch[k].nPts));
  for (int k = 0; k < nShear; ++k) g.shear.push_back(DujiCellsUnderPoly(cells, nCell, shear[k].ptPoly, 4));
  return g;
}

// Moment of the base pressure about the section line, taken as a sum of lever × pressure × clipped
// area. The line passes through the midpoint of vertices 0 and 1. A part 500 mm beyond the line
// with 200 kPa on 10000 mm² adds 0.5 · 200 · 0.01 = 1 kN·m. A negative total, as uplift beyond the
// section can give, returns as 0.
double CalcuSectMomentByPress(const DujiBaseCell* cells, const DujiBendSect& sect, const DujiSectCells& under) {
  if (sect.nSide < 0 || sect.nSide > 3) return 0.0;
  const double xs = (sect.ptPoly[0][0] + sect.ptPoly[1][0]) / 2, ys = (sect.ptPoly[0][1] + sect.ptPoly[1][1]) / 2;
  double sum = 0.0;
  for (size_t k = 0; k < under.cell.size(); ++k) {
    const double gx = under.gx[k], gy = under.gy[k];
    double lever = 0.0;
    // The side tells which way the cantilever points: 0 towards +x, 1 towards -x, 2 towards +y and
    // 3 towards -y. The lever is thus positive for pressure outside the section, whichever side it
    // lies on.
    switch (sect.nSide) {
      case 0: lever = (gx - xs) * 0.001; break;
      case 1: lever = (xs - gx) * 0.001; break;
      case 2: lever = (gy - ys) * 0.001; break;
      default: lever = (ys - gy) * 0.001; break;
    }
    sum += lever * cells[under.cell[k]].p * under.in[k] * 1e-6;
  }
  return sum > 0 ? sum : 0.0;
}

double CalcuSectMomentByPress(const DujiBaseCell* cells, int nCell, const DujiBendSect& sect) {
  return CalcuSectMomentByPress(cells, sect, DujiCellsUnderBendSect(cells, nCell, sect));
}

// Net upward force on the polygon, in kN: the mean net pressure of the cells whose centres lie
// inside, multiplied by the polygon's true area. For cells on a plate the factored dead load, self
// weight and soil are taken off, since plate pressures carry them. Cells without a plate hold a
// pressure to which no such deduction applies.
double CalcuPunchNetReact(const DujiCombPass& pass, const double (*poly)[2], int n, const DujiSectCells& under) {
  const CLoadComb* c = pass.run.model.m_aLoadComb.GetAt(pass.comb);
  const double gammaG = c != nullptr ? c->GetDeadFactor() : 1.0;
  double s = 0.0, aIn = 0.0;
  // Generic over the source of the pressure, so that the same summation, in the same order, serves
  // both an array of kept pressures and the pressures stored in the cells.
  const auto sum = [&](auto pAt) {
    for (const int i : under.cell) {
      const DujiBaseCell& e = pass.cells[i];
      s += pAt(i) * e.area * 1e-6;
      aIn += e.area;
      if (e.plate >= 0) {
        const CFeaPlate* p = pass.run.model.m_aFeaPlate.GetAt(e.plate);
        s -= (p->GetDeadLoad(pass.run.model) + p->m_dSelfWeight + p->GetSoilG(pass.run.model)) * e.area * 1e-6 * gammaG;
      }
    }
  };
  if (pass.press != nullptr)
    sum([&pass](int i) { return pass.press[i]; });
  else
    sum([&pass](int i) { return pass.cells[i].p; });
  if (pass.nCell > 0 && s < 0) return 0.0;
  // No cell centre inside the polygon, as with a strip narrower than the grid, gives 0 and avoids
  // a division by zero area.
  if (aIn <= 0) return 0.0;
  // Scaling by area evens out the coarse edge left by picking whole cells. If the cells cover
  // 480000 mm² and carry 96 kN while the polygon measures 500000 mm², the reaction is 500000 · 96
  // / 480000 = 100 kN.
  const double r = PolyArea(poly, n) * s / aIn;
  return r > 0 ? r : 0.0;
}

double CalcuPunchNetReact(const DujiCombPass& pass, const double (*poly)[2], int n) {
  return CalcuPunchNetReact(pass, poly, n, DujiCellsUnderPoly(pass.cells, pass.nCell, poly, n));
}

// Shear force on a strip. For most kinds it is the net reaction as it stands; for DUJI_TWO_BEAMS
// the loads of columns standing inside the strip press down against the reaction and are taken off
// it. Under null the cells are searched afresh.
double CDuji::CalcuShearNetReact(const DujiCombPass& pass, const double (*strip)[2], const DujiSectCells* under) const {
  double r = under != nullptr ? CalcuPunchNetReact(pass, strip, 4, *under) : CalcuPunchNetReact(pass, strip, 4);
  const CDujiDef* def = GetDefPtr(pass.run.model);
  if (def == nullptr || def->m_nKind != DUJI_TWO_BEAMS) return r;
  double sumN = 0.0;
  for (INT_PTR i = 0; i < m_aColumn.GetSize(); ++i) {
    const CColumn* col = pass.run.model.m_aColumn.GetAt(m_aColumn[i]);
    if (col == nullptr) continue;
    double x, y;
    // The strip is given in the footing's local axes, so the column's position has to be converted
    // before the test.
    ToLocal(col->m_pt.x, col->m_pt.y, x, y);
    if (!InPoly(strip, 4, x, y)) continue;
    double f[5];
    pass.run.model.m_aZivNode.GetAt(col->m_nZivNode)->GetCombLoad(pass.run.model, f, pass.comb);
    sumN += f[0];
  }
  // Columns heavier than the reaction beneath them would give a negative shear; the result stops
  // at 0.
  return std::max(r - sumN, 0.0);
}

namespace {

// GB 50007-2011 5.2.2: the pressures of a rigid base under N (kN, down positive), mxL, myL (kN·m about the
// footing's local axes) on the cells, with lift-off where the iteration is on; the figures into res.
void RigidBasePress(const CBaseModel& model, const CDuji& d, DujiBaseCell* cells, int nCell, const double mat[9], double N,
                    double mxL, double myL, double* keep, const DujiBaseHalfSides* half, CDujiResult* res) {
  // The right-hand side follows the order of the plane's unknowns: slope in x, slope in y,
  // constant. Equilibrium about y takes myL directly, while a positive mxL presses the -y side,
  // hence its minus sign.
  const double rhs[3] = {myL, -mxL, N};
  double X0[3];
  ComFunc::MatrixSolver_3x3(mat, X0, rhs);
  // Without calculation parameters the lift-off iteration is on.
  const int iterate = model.m_pCalPara == nullptr || model.m_pCalPara->nPressIteration != 0;
  // The corner pressures must come from the same plane as the cells' pressures. This pointer
  // follows whichever solution was last applied, together with lift, so that the two cannot drift
  // apart.
  const double* plane = X0;  // the plane the cells' pressures were last set from
  double last[3] = {0.0, 0.0, 0.0};
  bool lift = false;
  // The figures of the pressures the last pass set, summed cell by cell (the corner cells' own pressures
  // give way to the base's corners below).
  PressFigures f;
  bool summed = false;
  // With the iteration off, or with a nonzero eccentric state, the plain linear plane is used and
  // tension may appear in the cells.
  if (!iterate || d.GetEccentricState(model, N, mxL, myL) != 0) {
    Linear(cells, nCell, X0);
  } else {
    double work[9];
    // The iteration changes the matrix as springs drop out, and mat is shared by the footing's
    // other combinations, so a copy is worked on.
    std::copy(mat, mat + 9, work);
    int changed = 0;
    // Each round solves the plane for the springs now in contact, sets the pressures and counts
    // the cells whose contact changed. No change means the contact area agrees with the plane and
    // the loop ends; otherwise the matrix is rebuilt for the next round, ten rounds at most.
    for (int round = 1; round <= 10; ++round) {
      double* X = last;
      ComFunc::MatrixSolver_3x3(work, X, rhs);
      plane = last;
      lift = true;
      changed = round == 1 ? ContactPass<true>(cells, nCell, X, keep, f)
                           : ContactPass<false>(cells, nCell, X, keep, f);
      summed = true;
      if (changed == 0) break;
      UpdatePressMatrix(cells, nCell, work);
    }
    // After the last round up to five wavering cells are accepted. With six or more the result is
    // dropped for the linear plane; summed goes false so that the figures and keep are taken again
    // from the new pressures, and plane and lift are set back to match.
    if (changed > 5) Linear(cells, nCell, X0), summed = false, plane = X0, lift = false;
  }
  if (!summed) f = SumPressFigures(cells, nCell, keep);
  double vmax = f.vmax, vmin = f.vmin;
  // GB 50007-2011 5.2.2: pk,max and pk,min at the base's edges, where the plane of the cells peaks.
  double corner[4];
  // Cell centres lie inside the edge, so the peak of a tilted plane is missed by the cells; the
  // four corners widen the extremes. They do not enter the mean or the zero share, which stay area
  // sums over the cells.
  DujiBaseCornerPress(half != nullptr ? *half : DujiBaseHalfSidesOf(cells, nCell), plane, lift, corner);
  for (int k = 0; k < 4; ++k) {
    vmax = std::max(vmax, corner[k]);
    vmin = std::min(vmin, corner[k]);
    res->m_fPCorner[k] = static_cast<float>(corner[k]);
  }
  res->m_fPmax = static_cast<float>(vmax);
  res->m_fPmin = static_cast<float>(vmin);
  // Both figures are ratios of areas in mm², so no conversion is needed; m_fZeroArea is a share
  // between 0 and 1.
  res->m_fPavg = static_cast<float>(f.sumPA / f.sumA);
  res->m_fZeroArea = static_cast<float>(f.zero / f.sumA);
}

}  // namespace

// Sets the cells' pressures and the bearing figures of one combination, on which the bending,
// punching and shear checks then work. It returns false when the footing overturns, and the caller
// must then skip those checks, as the cells hold no pressures of this combination. A missing
// result or an empty grid returns true with nothing done.
bool CDuji::CalcuCombPress(const DujiCombPass& pass, const double mat[9], double* keep, const DujiBaseHalfSides* half) {
  CDujiResult* res = CombResult(*this, pass.comb);
  if (res == nullptr || pass.nCell <= 0) return true;
  const CDujiDef* def = GetDefPtr(pass.run.model);
  const double halfB = def != nullptr ? 0.5 * def->m_dS[0] : 0.0, halfL = def != nullptr ? 0.5 * def->m_dB[0] : 0.0;
  if (IsFea(pass.run.model) != 0 && m_aPlate.GetSize() > 0) {
    // Resultant of the plate pressures: force in kN and first moments in kN·mm about the footing's
    // local origin. Dividing the moments by the force gives the eccentricities in mm that are
    // compared with the half sides.
    double sumVA = 0.0, sumA = 0.0, sumVAx = 0.0, sumVAy = 0.0;
    for (INT_PTR i = 0; i < m_aPlate.GetSize(); ++i) {
      CFeaPlate* p = pass.run.model.m_aFeaPlate.GetAt(m_aPlate[i]);
      const double v = PlatePressure(pass.run.model, *p, pass.comb), a = p->m_dArea * 1e-6;
      sumVA += v * a;
      sumA += a;
      double x = 0.0, y = 0.0;
      ToLocal(p->m_pt.x, p->m_pt.y, x, y);
      sumVAx += v * a * x;
      sumVAy += v * a * y;
    }
    // The plate model takes the columns' shears as no load: their moment about the base joins the
    // resultant, as on a rigid footing.
    if (m_pLoads != nullptr && pass.comb >= 0 && static_cast<size_t>(pass.comb) < m_pLoads->combs.size()) {
      const DujiLoad& load = DujiCombLoad(*m_pLoads, pass.comb, 1);
      double c = std::cos(m_dAng), s = std::sin(m_dAng);
      // For an unrotated footing the exact values 1 and 0 keep rounding from leaking one moment
      // into the other axis.
      if (std::fabs(m_dAng) <= 1e-10) c = 1, s = 0;
      // The shears' moments are in kN·m and are turned into the local axes, then multiplied by
      // 1000 to join the kN·mm sums. They have to be added before the eccentricity is tested
      // below.
      sumVAx += (c * load.shearMy - s * load.shearMx) * 1e3;
      sumVAy -= (s * load.shearMy + c * load.shearMx) * 1e3;
    }
    // The plates' pressures are the load's: their resultant outside the base (e > b/2) needs tension.
    if (sumVA > 1e-9 && sumA > 0 &&
        (std::fabs(sumVAx / sumVA) > halfB + 1e-6 || std::fabs(sumVAy / sumVA) > halfL + 1e-6)) {
      // An overturned result is marked with the mean pressure, total force over plate area, in
      // place of a solved distribution.
      res->MarkOverturn(sumVA / sumA);
      return false;
    }
    // The bearing takes the rigid base under the plates' resultant (GB 50007-2011 5.2.2), the rule the
    // sizing takes; the plates' own pressures serve the bending, punching and shear.
    {
      // The rigid-base solution runs on a copy because it overwrites the pressures and springs of
      // the cells it is given, whereas pass.cells is to carry the plates' pressures.
      std::vector<DujiBaseCell> rigid(pass.cells, pass.cells + pass.nCell);
      // The first moments go in as moments about the axes in kN·m; the minus on sumVAy cancels the
      // one in RigidBasePress. A force of 1000 kN with sumVAx = 200000 kN·mm enters as myL = 200
      // kN·m, an eccentricity of 200 mm.
      RigidBasePress(pass.run.model, *this, rigid.data(), pass.nCell, mat, sumVA, -sumVAy * 1e-3, sumVAx * 1e-3, nullptr,
                     half, res);
    }
    for (int i = 0; i < pass.nCell; ++i) {
      DujiBaseCell& c = pass.cells[i];
      if (c.plate < 0) continue;
      c.p = PlatePressure(pass.run.model, *pass.run.model.m_aFeaPlate.GetAt(c.plate), pass.comb);
    }
    if (keep != nullptr)
      for (int i = 0; i < pass.nCell; ++i) keep[i] = pass.cells[i].p;
    return true;
  }
  const DujiLoad& load = DujiCombLoad(DujiLoadsOf(*this), pass.comb, 1);
  const double N = load.n, Mx = load.mx, My = load.my;
  double c = std::cos(m_dAng), s = std::sin(m_dAng);
  if (std::fabs(m_dAng) <= 1e-10) {
    c = 1;
    s = 0;
  }
  // Turns the global moments into the footing's local axes. For a footing rotated by 90 degrees c
  // = 0 and s = 1, so myL = -Mx and mxL = My.
  const double myL = c * My - s * Mx, mxL = s * My + c * Mx;
  // GB 50007-2011 5.2.2: e = M/N beyond b/2 leaves no contact that holds the load. A basic combination's
  // net load leaves out the footing's weight and cover, which hold it down: they count here, by its dead
  // factor.
  double total = N;
  // The weight counts towards the overturning test alone; the pressures further down are still
  // solved from the net N. With N = 100 kN, a weight of 50 kN and a dead factor of 1.3 the total
  // is 165 kN, and a moment of 150 kN·m then has an eccentricity of 0.91 m, not 1.5 m.
  if (res->m_nCombKind == 1) {
    const CLoadComb* c = pass.run.model.m_aLoadComb.GetAt(pass.comb);
    const double weight = m_dSelfWeight + GetDujiSoilWeight(pass.run.model, m_nIndex);
    if (c != nullptr) total += c->GetDeadFactor() * weight;
  }
  // Overturning is judged only under a downward total and with known base sides, since the mean
  // pressure divides by their product. The area is 4 · halfB · halfL in mm²; half sides of 1000 mm
  // give 4 m².
  if (total > 1e-9 && GetEccentricState(pass.run.model, total, mxL, myL) == 1 && halfB > 0 && halfL > 0) {
    res->MarkOverturn(total / (4.0 * halfB * halfL * 1e-6));
    return false;
  }
  RigidBasePress(pass.run.model, *this, pass.cells, pass.nCell, mat, N, mxL, myL, keep, half, res);
  return true;
}

// Bearing rows for the seismic check, drawn from the first source that applies: the results of the
// standard seismic combinations, else the basic seismic results of a plate footing, else a fresh
// rigid-base solution under the loads kept in seismicBearing. The first two read finished results,
// so the combination pressures must have been calculated before. Without loads or a definition the
// list is empty.
std::vector<DujiSeismicBearingRow> DujiSeismicBearingRows(const CBaseModel& model, const CCombKindLists& combs,
                                                           const CDuji& d) {
  std::vector<DujiSeismicBearingRow> rows;
  const CArray<int, int>& stand = combs.StandSeismicCombs;
  if (stand.GetSize() > 0) {
    for (int c : stand)
      if (const CDujiResult* r = d.GetResult(c, 1))
        rows.push_back({c, r->m_fPavg, r->m_fPmax, r->m_fPmin, r->m_fZeroArea, r->Overturns()});
    return rows;
  }
  const CArray<int, int>& basic = combs.BasicSeismicCombs;
  if (basic.GetSize() == 0 || d.m_pLoads == nullptr) return rows;
  const CDujiDef* def = d.FindDef(model);
  if (def == nullptr) return rows;
  // The plates' pressures carry the weight and cover in every kind of combination: a basic seismic row's
  // bearing is its own result, the rigid base under the plates' resultant.
  if (d.IsFea(model) != 0) {
    for (int c : basic)
      if (const CDujiResult* r = d.GetResult(c, 1))
        rows.push_back({c, r->m_fPavg, r->m_fPmax, r->m_fPmin, r->m_fZeroArea, r->Overturns()});
    return rows;
  }
  // The grid is built in a buffer of its own, leaving the footing and its stored results as they
  // are.
  std::vector<DujiBaseCell> cells(kDujiMaxCells);
  int nCell = 0;
  d.MakeBaseGrid(model, cells.data(), nCell);
  if (nCell <= 0) return rows;
  double mat[9];
  CalcuPressMatrix(cells.data(), nCell, mat);
  const DujiBaseHalfSides half = DujiBaseHalfSidesOf(cells.data(), nCell);
  const double halfB = 0.5 * def->m_dS[0], halfL = 0.5 * def->m_dB[0];
  double cs = std::cos(d.m_dAng), sn = std::sin(d.m_dAng);
  if (std::fabs(d.m_dAng) <= 1e-10) cs = 1, sn = 0;
  const std::vector<std::optional<DujiLoad>>& loads = d.m_pLoads->seismicBearing;
  for (int c : basic) {
    // A combination without its seismic load (no earthquake term) is no seismic row.
    if (c < 0 || static_cast<size_t>(c) >= loads.size() || !loads[static_cast<size_t>(c)] || d.GetResult(c, 1) == nullptr)
      continue;
    const DujiLoad& load = *loads[static_cast<size_t>(c)];
    const double myL = cs * load.my - sn * load.mx, mxL = sn * load.my + cs * load.mx;
    // The solution goes into a temporary result, so the footing's own record for this combination,
    // which rests on a different load, is not overwritten.
    CDujiResult r;
    // GB 50007-2011 5.2.2: e beyond b/2 leaves no contact that holds the load.
    if (load.n > 1e-9 && d.GetEccentricState(model, load.n, mxL, myL) == 1 && halfB > 0 && halfL > 0) {
      r.MarkOverturn(load.n / (4.0 * halfB * halfL * 1e-6));
    } else {
      // A new copy for each combination: solving changes the cells, and each row has to start from
      // the same grid.
      std::vector<DujiBaseCell> work(cells.begin(), cells.begin() + nCell);
      RigidBasePress(model, d, work.data(), nCell, mat, load.n, mxL, myL, nullptr, &half, &r);
    }
    rows.push_back({c, r.m_fPavg, r.m_fPmax, r.m_fPmin, r.m_fZeroArea, r.Overturns()});
  }
  return rows;
}

// Design of one section from the plate model. Sides 0 and 1 are the bottom face in x and y, sides
// 2 and 3 the top face in x and y. The moment is taken for any combination; the steel follows for
// basic ones only. Besides returning the values, it updates the extremes held in res.
DujiFeaSectDesign DesignDujiFeaSect(const DujiCombPass& pass, const CDuji& d, const DujiBendSect& s, bool basic,
                                    CDujiResult& res) {
  DujiFeaSectDesign out;
  out.top = s.nSide >= 2;
  out.M = CalcuSectMomentByPlates(pass.run.model, d, pass.comb, s, 0);
  const bool x = s.nSide == 0 || s.nSide == 2;
  // Picks the one field this section feeds. Top moments are tracked as a minimum and bottom
  // moments as a maximum, so the comparison below turns round with the face; the 1e-6 lets an
  // equal value through.
  float& moment = out.top ? (x ? res.m_fMxMin : res.m_fMyMin) : (x ? res.m_fMxMax : res.m_fMyMax);
  if (out.top ? out.M - 1e-6 < moment : out.M + 1e-6 > moment) moment = static_cast<float>(out.M);
  if (!basic) return out;
  CFeaPlate* p = pass.run.model.m_aFeaPlate.GetAt(s.nElem);
  // A basic combination needs the section's plate for the reinforcement, so an invalid nElem stops
  // the design with an exception.
  if (p == nullptr) AfxThrowInvalidArgException();
  out.md = CalcuSectMomentByPlates(pass.run.model, d, pass.comb, s, 1);
  // Plate faces: 1 x bottom, 3 y bottom, 0 x top, 2 y top.
  static const int kPlateFaceCode[4] = {1, 3, 0, 2};
  // The plate's angle is replaced by the footing's for the length of the calculation, so that the
  // steel comes out along the footing's axes, and is put back straight after. The area is then
  // read from m_dShow[0], which has to happen before another calculation on this plate.
  const double saved = p->m_dAngle;
  p->m_dAngle = d.m_dAng;
  p->CalcuReinforceOfBase(FeaModels{&pass.run.model, pass.run.fsb}, pass.run.combs, kPlateFaceCode[s.nSide], pass.comb);
  p->m_dAngle = saved;
  out.as = p->m_dShow[0];
  float& steel = out.top ? (x ? res.m_fAsxTop : res.m_fAsyTop) : (x ? res.m_fAsx : res.m_fAsy);
  if (out.as + 1e-6 > steel) steel = static_cast<float>(out.as);
  return out;
}

// Works out the moment and steel at every bending section for one combination. The result holds
// the extremes of this combination, while the m_BendX and m_BendY records keep the governing one
// across the combinations and must have been initialized before the first. CalcuCombPress has to
// run first, as the moments come from the cells' pressures.
void CDuji::CalcuBendDemand(const DujiCombPass& pass, const DujiBendSect* sects, int nSect) {
  CDujiResult* res = CombResult(*this, pass.comb);
  if (res == nullptr) return;
  const CCalPara& para = CalParaOf(pass.run.model);
  const bool basic = res->m_nCombKind == 1;
  // The factor b stands in the denominator of the steel area, so a value above 1 lowers the steel.
  // The seismic test comes first and wins if a combination belongs to both lists; the second table
  // depends on the bar grade alone.
  double b = 1.0;
  if (IsSeismicComb(pass.run.combs, pass.comb)) {
    b = kSeismicBendingFactor;
  } else if (IsRenfangComb(pass.run.combs, pass.comb)) {
    switch (para.nSteelLevel[0]) {
      case 1: case 2: b = 1.5; break;
      case 3: b = 1.35; break;
      case 5: b = 1.1; break;
      case 7: case 8: b = 1.07; break;
      default: b = 1.2; break;
    }
  }
  const double gamma = GetCombImportanceFactor(pass.run.model, pass.comb);
  float fy = 0;
  const int grade = para.nSteelLevel[0];
  GetRebarFy_GB(pass.run.model.m_pCalPara, &grade, nullptr, &fy, nullptr, nullptr);
  // Waterproof-slab moments per metre: the largest (or per step) and the edge means.
  const DujiFsbMoments fsbMoments = GetFsbMoment(pass.run.model, pass.run.fsb, pass.comb);
  const double m1 = fsbMoments.m1Max, m2 = fsbMoments.m2Max;
  double h1 = fsbMoments.m1Edge, h2 = fsbMoments.m2Edge;
  std::vector<double> step1, step2;
  const CDujiDef* def = FindDef(pass.run.model);
  const bool bySteps =
      IsFea(pass.run.model) == 0 && def != nullptr && !CDujiDef::IsPyramidKind(def->m_nKind) && def->StepCount() >= 2;
  // A footing with two or more steps takes the slab moment belonging to each step, and its edge
  // means, in place of the single largest value for the whole footing.
  if (bySteps) {
    DujiFsbStepValues steps = GetDujiFsbStepMoment(pass.run.model, pass.run.fsb, m_nIndex, pass.comb);
    step1 = std::move(steps.first);
    step2 = std::move(steps.second);
    h1 = steps.firstEdge;
    h2 = steps.secondEdge;
  }
  for (int dir = 0; dir < 2; ++dir) {
    // Slot numbers the sections of one direction in the order they appear. Since the same array is
    // passed for every combination, a slot always means the same section, which is what lets the
    // records be compared between combinations.
    int slot = 0;
    DujiBendRec* recs = dir == 0 ? m_pSect->m_BendX : m_pSect->m_BendY;
    float& mField = dir == 0 ? res->m_fMxMax : res->m_fMyMax;
    for (int k = 0; k < nSect; ++k) {
      const DujiBendSect& s = sects[k];
      // The side numbers mean different things for the two kinds of section: with nStep of -1,
      // sides 0 and 2 run in x; with the others, sides 0 and 1 do.
      const bool isX = s.nStep == -1 ? (s.nSide == 0 || s.nSide == 2) : s.nSide <= 1;
      if (isX != (dir == 0)) continue;
      // Sections beyond the record limit still count in the combination's extremes; they just get
      // no record of their own.
      DujiBendRec* rec = slot < kDujiMaxBendSects ? &recs[slot] : nullptr;
      ++slot;
      if (s.nStep == -1) {
        // Plate-element record: faces 0, 1 bottom, 2, 3 top.
        const DujiFeaSectDesign fe = DesignDujiFeaSect(pass, *this, s, basic, *res);
        const bool top = fe.top;
        if (!basic) continue;
        const double md = fe.md;
        const double asp = fe.as;
        const double A = asp * s.dBEq / s.dWidth;
        if (rec == nullptr) continue;
        // The stored record is converted back to the same measure as A, steel × equivalent width /
        // full width, so both sides are compared alike. With 1000 mm² per metre, 1800 equivalent
        // and 2000 full width, that is 900. An unused record has zero width and counts as 0.
        const double held = rec->fB > 0 ? rec->fAs * rec->fB0 / rec->fB : 0.0;
        if (A + 1e-6 > held) {
          rec->fM = static_cast<float>(md * gamma);
          rec->nTop = top ? 1 : 0;
          rec->nComb = pass.comb;
          rec->nStep = s.nStep;
          rec->nSide = s.nSide;
          rec->fB = static_cast<float>(s.dWidth);
          rec->fB0 = static_cast<float>(s.dBEq);
          rec->fH0 = static_cast<float>(s.dH0);
          rec->fAs = static_cast<float>(asp);
          // Minimum steel per metre from the full depth, which is h0 plus the bar level, over a
          // 1000 mm strip. A depth of 600 mm with a ratio of 0.0015 gives 900 mm².
          rec->fAsMin = static_cast<float>((CDujiDef::BarLevel(pass.run.model) + s.dH0) * 1000 * para.MINGJ[0]);
        }
        continue;
      }
      // A section without depth or width would divide by zero. It is skipped after its slot has
      // been used up, so the following sections keep their places.
      if (s.dH0 <= 0 || s.dBEq <= 0) continue;
      const double K = pass.under != nullptr
                           ? CalcuSectMomentByPress(pass.cells, s, pass.under->bend[static_cast<size_t>(k)])
                           : CalcuSectMomentByPress(pass.cells, pass.nCell, s);
      const double we = s.dBEq;
      double m = dir == 0 ? m1 : m2;
      const std::vector<double>& perStep = dir == 0 ? step1 : step2;
      // Steps are numbered from 1 and the vector from 0; a step without an entry keeps the
      // footing's largest moment.
      if (bySteps && s.nStep >= 1 && s.nStep <= static_cast<int>(perStep.size())) m = perStep[s.nStep - 1];
      const double H = dir == 0 ? h1 : h2;
      // The larger of two demands: the pressure moment together with the slab's edge mean, or the
      // slab's largest moment by itself. Slab moments are per metre and the width is in mm. With K
      // = 100, we = 2000, H = 10 and m = 70 the two are 120 and 140, so 140 kN·m governs.
      const double t = std::max(K + we * H * 0.001, we * m * 0.001);
      if (t + 1e-6 > mField) mField = static_cast<float>(t);
      float& asField = dir == 0 ? res->m_fAsx : res->m_fAsy;
      if (!basic || fy <= 0) continue;
      // Steel per metre from M / (0.9 · fy · h0). The 1e9 turns kN·m into N·mm and mm into metres
      // of width. For 180 kN·m, fy = 360, h0 = 500, we = 2000 and b = 1 the result is 180 / 3.24e8
      // · 1e9 = 556 mm² per metre.
      const double as = t * gamma / (fy * 0.9 * s.dH0 * we * b) * 1e9;
      const double A = as * we / s.dWidth;
      if (A + 1e-6 > asField) asField = static_cast<float>(A);
      if (rec == nullptr) continue;
      const double held = rec->fB > 0 ? rec->fAs * rec->fB0 / rec->fB : 0.0;
      if (A + 1e-6 > held) {
        rec->fM = static_cast<float>(t * gamma);
        rec->nTop = 0;
        rec->nComb = pass.comb;
        rec->nStep = s.nStep;
        rec->nSide = s.nSide;
        rec->fB = static_cast<float>(s.dWidth);
        rec->fB0 = static_cast<float>(s.dBEq);
        rec->fH0 = static_cast<float>(s.dH0);
        rec->fAs = static_cast<float>(as);
        rec->fAsMin = static_cast<float>((CDujiDef::BarLevel(pass.run.model) + s.dH0) * 1000 * para.MINGJ[0]);
      }
    }
  }
}

namespace {

// Strength factors of a combination for punching (0), shear (1) and local compression (2).
double CheckFactor(const CCombKindLists& combs, int comb, int check, int grade) {
  // The seismic list is tested first and takes precedence; local compression gets no increase
  // there. Combinations in neither list keep the factor 1, and in the remaining case the factor
  // drops from concrete grade 60 upwards.
  if (IsSeismicComb(combs, comb)) return check == 2 ? 1.0 : kSeismicShearFactor;
  if (!IsRenfangComb(combs, comb)) return 1.0;
  if (check == 0) return grade >= 60 ? 1.4 : 1.5;
  if (check == 1) return grade >= 60 ? 1.1199999999999999 : 1.2000000000000002;
  return grade > 59 ? 1.4 : 1.5;
}

}  // namespace

// Punching check of one basic combination; others are left alone. Ratios are resistance over load,
// so the lowest governs. The combination's lowest goes to res, and each section's lowest over the
// combinations to its punching record.
void CDuji::CheckPunch_GB(const DujiCombPass& pass, const DujiPunchSect* sects, int nSect) {
  CDujiResult* res = CombResult(*this, pass.comb);
  if (res == nullptr || res->m_nCombKind != 1) return;
  const CCalPara& para = CalParaOf(pass.run.model);
  const int grade = para.nBetonLevel[0];
  const double ft = ConcreteFt(grade), c = CheckFactor(pass.run.combs, pass.comb, 0, grade);
  const double w = GetCombImportanceFactor(pass.run.model, pass.comb);
  for (int k = 0; k < nSect; ++k) {
    const DujiPunchSect& s = sects[k];
    const double fl =
        (pass.under != nullptr ? CalcuPunchNetReact(pass, s.ptPoly, s.nPts, pass.under->punch[static_cast<size_t>(k)])
                               : CalcuPunchNetReact(pass, s.ptPoly, s.nPts)) *
        w;
    const double h = CDujiDef::BarLevel(pass.run.model) + s.dH0;
    // Size factor for deep sections: 1.0 up to 800 mm, 0.9 from 2000 mm, linear between. A depth
    // of 1400 mm gives 1 - 600 · 0.1 / 1200 = 0.95.
    const double bhp = h <= 800 ? 1.0 : (h >= 2000 ? 0.9 : 1.0 - (h - 800) * 0.1 / 1200);
    // Resistance 0.7 · βhp · ft · am · h0, with am the mean of the upper and lower widths and
    // 0.001 turning N into kN. For ft = 1.43, widths of 500 and 1500, h0 = 500 and factors of 1 it
    // is 500.5 kN; against 250 kN the ratio is 2.0. A vanishing load gets 50, which also serves as
    // the cap.
    double ratio = std::fabs(fl) <= 1e-6 ? 50.0 : ft * c * 0.7 * bhp * (s.dAt + s.dAb) / 2 * s.dH0 * 0.001 / fl;
    ratio = std::min(ratio, 50.0);
    if (ratio - 1e-6 < res->m_fPunchRatio) res->m_fPunchRatio = static_cast<float>(ratio);
    if (k >= kDujiMaxPunchSects) continue;
    DujiPunchRec& r = m_pSect->m_Punch[k];
    // Because of the tolerance an equal ratio replaces the record too, so among equals the later
    // combination is the one shown.
    if (ratio - 1e-6 < r.fRatio) {
      r.nStep = s.nStep;
      r.nSide = s.nSide;
      r.nComb = pass.comb;
      r.fFl = static_cast<float>(fl);
      r.fAt = static_cast<float>(s.dAt);
      r.fAb = static_cast<float>(s.dAb);
      r.fH0 = static_cast<float>(s.dH0);
      r.fRatio = static_cast<float>(ratio);
    }
  }
  res->m_fPunchRatio = std::min(res->m_fPunchRatio, 50.0f);
}

// Shear check of one combination. Unlike punching it runs for every kind of combination, though
// only basic ones reach the section records. The return value is the lowest ratio before the
// closing cap at 50; a combination without a result returns 50.
double CDuji::CheckShear_GB(const DujiCombPass& pass, const DujiShearSect* sects, int nSect) {
  CDujiResult* res = CombResult(*this, pass.comb);
  if (res == nullptr) return 50.0;
  const CCalPara& para = CalParaOf(pass.run.model);
  const int grade = para.nBetonLevel[0];
  const double ft = ConcreteFt(grade), c = CheckFactor(pass.run.combs, pass.comb, 1, grade);
  const double w = GetCombImportanceFactor(pass.run.model, pass.comb);
  const CDujiDef* def = GetDefPtr(pass.run.model);
  const bool beam = def != nullptr && def->IsBeamKind();
  for (int k = 0; k < nSect; ++k) {
    const DujiShearSect& s = sects[k];
    const DujiSectCells* strip = pass.under != nullptr ? &pass.under->shear[static_cast<size_t>(k)] : nullptr;
    const double vd = std::max(CalcuShearNetReact(pass, s.ptPoly, strip), 0.0) * w;
    const double h0 = s.dH0;
    double bhs;
    // Under this setting the size factor falls linearly from 1.0 at 800 mm to 0.9 at 2000 mm and
    // is then raised for short spans: the span ratio is held between 1 and 2.5, so (8 - 2λ) / 3
    // runs from 2 down to 1. The max in the divisor guards against a zero depth.
    if (para.istander == 5) {
      bhs = h0 < 800 ? 1.0 : (h0 > 2000 ? 0.9 : 1.0 - (h0 - 800) / 12000);
      const double lambda = std::clamp(s.dArm / std::max(h0, 0.01), 1.0, 2.5);
      bhs *= (8 - 2 * lambda) / 3;
    } else {
      // The factor is (800 / h0) to the power 0.25 between the limits. Beyond 2000 mm it stays at
      // the value reached there, 0.4 to the power 0.25 = 0.79527, so there is no jump.
      bhs = h0 < 800 ? 1.0 : (h0 > 2000 ? 0.7952707288 : std::pow(800 / h0, 0.25));
    }
    double ratio = std::fabs(vd) <= 1e-6 ? 50.0 : bhs * para.fJQXS * ft * c * s.dArea * 0.001 / vd;
    ratio = std::min(ratio, 50.0);
    if (!beam) {
      // Each step is judged apart (the column's and each step's sections): none checked where every section of
      // its step lies farther than h0 from the base's edge.
      bool wide = true;
      // One section of the step with its arm shorter than h0 is enough to have all sections of
      // that step checked. With h0 = 500 and arms of 600 and 400 both keep their ratios; with 600
      // and 550 both are set to 50.
      for (int j = 0; j < nSect && wide; ++j)
        wide = sects[j].nStep != s.nStep || sects[j].dArm >= 1.000001 * sects[j].dH0;
      if (wide) ratio = 50.0;
    }
    if (res->m_fShearRatio > ratio - 1e-6) {
      res->m_fShearRatio = static_cast<float>(ratio);
      // The shear force is stored together with the ratio, so m_fVs belongs to the governing
      // section and need not be the largest force.
      res->m_fVs = static_cast<float>(vd);
    }
    if (res->m_nCombKind != 1 || k >= kDujiMaxShearSects) continue;
    DujiShearRec& r = m_pSect->m_Shear[k];
    if (r.fRatio < 0 || ratio < 0) continue;
    const bool lower = ratio <= r.fRatio - 1e-6;
    // With equal ratios, common once several are capped at 50, the larger shear force decides, so
    // the record shows the heavier combination.
    const bool equal = std::fabs(ratio - r.fRatio) < 1e-6 && (std::fabs(vd - r.fVs) < 1e-6 || std::fabs(vd) > std::fabs(r.fVs));
    if (lower || equal) {
      r.nStep = s.nStep;
      r.nSide = s.nSide;
      r.nComb = pass.comb;
      r.fVs = static_cast<float>(vd);
      r.fA0 = static_cast<float>(s.dArea);
      r.fH0 = static_cast<float>(h0);
      r.fDist = static_cast<float>(s.dArm);
      r.fRatio = static_cast<float>(ratio);
    }
  }
  const double before = res->m_fShearRatio;
  res->m_fShearRatio = std::min(res->m_fShearRatio, 50.0f);
  return before;
}

// Local compression under the column for a basic combination. It needs a found area with a
// positive Al, as Al is a divisor. The load is taken from the footing's loads, not from the base
// pressure, so this check does not read the cells.
void CDuji::CheckLocalCompress_GB(const CBaseModel& model, const CCombKindLists& combs, int comb, const DujiLocalCompArea& area, int found) {
  CDujiResult* res = CombResult(*this, comb);
  if (res == nullptr || res->m_nCombKind != 1 || found == 0 || area.dAl <= 0) return;
  const CCalPara& para = CalParaOf(model);
  const int grade = para.nBetonLevel[0];
  const double N = DujiCombLoad(DujiLoadsOf(*this), comb, 0).n;
  const double fl = std::max(N, 0.0) * GetCombImportanceFactor(model, comb);
  // The strength gain from the surrounding concrete is the root of the area ratio: Ab four times
  // Al gives 2.
  const double bl = std::sqrt(area.dAb / area.dAl);
  const double c = CheckFactor(combs, comb, 2, grade);
  // Resistance 1.35 · βc · βl · fc · Aln in N against the load in kN. With βc = 1, βl = 2, fc =
  // 14.3 and Aln = 360000 mm² it is 13900 kN, and under 5000 kN the ratio is 2.78. A load of zero
  // or less gets 50.
  double ratio = fl <= 0 ? 50.0 : 1.35 * CalcuBetaC_GB50010(grade) * bl * GetConcreteFc(grade) * c * area.dAln / (fl * 1000);
  ratio = std::min(ratio, 50.0);
  if (ratio - 1e-6 < res->m_fCompressRatio) res->m_fCompressRatio = static_cast<float>(ratio);
  DujiCompressRec& r = m_pSect->m_Compress;
  // This record follows the largest load, whereas the punching and shear records follow the lowest
  // ratio. Of two equal loads the first stays.
  if (r.fFl < fl - 1e-6) {
    r.nComb = comb;
    r.fFl = static_cast<float>(fl);
    r.fAln = static_cast<float>(area.dAln);
    r.fAb = static_cast<float>(area.dAb);
    r.fAl = static_cast<float>(area.dAl);
    r.fRatio = static_cast<float>(ratio);
  }
  res->m_fCompressRatio = std::min(res->m_fCompressRatio, 50.0f);
}

namespace {

// Pressures of plates (finite-element footings): extremes, area-weighted mean, cells and corners from the
// plate under each cell. value(plate) is the plate's pressure, or null without a result.
template <class Value>
void DujiPlatePressRecord(const CBaseModel& model, const CDuji& d, DujiBaseCell* cells, int nCell, CDujiResult& r, Value value) {
  double vmax = -1e10, vmin = 1e10, sumVA = 0, sumA = 0;
  for (INT_PTR i = 0; i < d.m_aPlate.GetSize(); ++i) {
    const CFeaPlate* p = model.m_aFeaPlate.GetAt(d.m_aPlate[i]);
    const double v = value(*p);
    vmax = std::max(vmax, v);
    vmin = std::min(vmin, v);
    sumVA += v * p->m_dArea;
    sumA += p->m_dArea;
  }
  r.m_fPmax = static_cast<float>(vmax);
  r.m_fPmin = static_cast<float>(vmin);
  r.m_fPavg = static_cast<float>(sumA > 0 ? sumVA / sumA : 0.0);
  for (int i = 0; i < nCell; ++i) {
    DujiBaseCell& c = cells[i];
    // A cell without a valid plate keeps what it had. The cell's corner number runs from 1 to 4
    // for the base's corners and is 0 or less elsewhere, hence the shift by one when the corner
    // pressure is stored.
    if (c.plate < 0 || c.plate >= model.m_aFeaPlate.GetSize() || model.m_aFeaPlate[c.plate] == nullptr) continue;
    c.p = value(*model.m_aFeaPlate[c.plate]);
    if (c.corner >= 1) r.m_fPCorner[c.corner - 1] = static_cast<float>(c.p);
  }
}

// Rigid base without iteration: p = 20000·w of the solved plane; the zero share only when asked.
void DujiLinearPressRecord(DujiBaseCell* cells, int nCell, const double mat[9], const double rhs[3], CDujiResult& r,
                           bool zeroShare) {
  double X[3];
  ComFunc::MatrixSolver_3x3(mat, X, rhs);
  Linear(cells, nCell, X);
  double vmax = cells[0].p, vmin = cells[0].p, sumPA = 0, sumA = 0, zero = 0;
  for (int i = 0; i < nCell; ++i) {
    vmax = std::max(vmax, cells[i].p);
    vmin = std::min(vmin, cells[i].p);
    sumPA += cells[i].p * cells[i].area;
    sumA += cells[i].area;
    if (cells[i].p < 0.001) zero += cells[i].area;
  }
  double corner[4];
  // The corners are taken from the full plane without lift-off, matching the linear cell
  // pressures, so they may be negative.
  DujiBaseCornerPress(cells, nCell, X, false, corner);
  for (int k = 0; k < 4; ++k) {
    vmax = std::max(vmax, corner[k]);
    vmin = std::min(vmin, corner[k]);
    r.m_fPCorner[k] = static_cast<float>(corner[k]);
  }
  r.m_fPmax = static_cast<float>(vmax);
  r.m_fPmin = static_cast<float>(vmin);
  r.m_fPavg = static_cast<float>(sumPA / sumA);
  if (zeroShare) r.m_fZeroArea = static_cast<float>(zero / sumA);
}

// A case index beyond the plate's list, or an empty entry, counts as zero pressure, so plates with
// shorter result lists still take part in the mean.
double DujiPlateResultValue(const CFeaPlateResultArray& list, INT_PTR k) {
  const CFeaPlateResult* pr = k < list.GetSize() ? list[k] : nullptr;
  return pr != nullptr ? pr->dValue[0] : 0.0;
}

}  // namespace

// Fills the pressure figures of the single load cases and of the waterproof-slab cases. No
// lift-off is applied here, so each pressure stays proportional to its load. The footing loads
// must be ready beforehand. The cells are a shared scratch buffer, rebuilt for each footing.
void CalcuAllDujiCasePress(const CBaseModel& model, const CFsbModel* fsb, DujiBaseCell* cells) {
  const bool hasFsb = model.IsHasFsb();
  // Plate values of finite-element footings, the linear rigid base of the others.
  for (CDuji* d : model.m_aDuji) {
    if (d == nullptr) continue;
    int nCell = 0;
    d->MakeBaseGrid(model, cells, nCell);
    if (nCell == 0) continue;
    double mat[9];
    CalcuPressMatrix(cells, nCell, mat);
    const bool fea = d->IsFea(model) != 0;
    for (INT_PTR k = 0; k < d->m_aCaseResult.GetSize(); ++k) {
      CDujiResult* r = d->m_aCaseResult[k];
      if (r == nullptr) continue;
      if (fea) {
        DujiPlatePressRecord(model, *d, cells, nCell, *r,
                             [k](const CFeaPlate& p) { return DujiPlateResultValue(p.m_aCaseResult, k); });
        continue;
      }
      const DujiLoads& loads = DujiLoadsOf(*d);
      // A case for which the footing holds no load is passed over and its result stays as it was.
      if (static_cast<size_t>(k) >= loads.caseHeld.size() || loads.caseHeld[static_cast<size_t>(k)] == 0) continue;
      const DujiLoad& load = loads.cases[static_cast<size_t>(k)];
      const double N = load.n, Mx = load.mx, My = load.my;
      const double c = std::cos(d->m_dAng), s = std::sin(d->m_dAng);
      const double rhs[3] = {c * My - s * Mx, -(s * My + c * Mx), N};
      DujiLinearPressRecord(cells, nCell, mat, rhs, *r, true);
    }
    if (!hasFsb) continue;
    // The first five waterproof-slab cases.
    for (INT_PTR k = 0; k < d->m_aFsbResult.GetSize() && k < 5; ++k) {
      CDujiResult* r = d->m_aFsbResult[k];
      if (r == nullptr) continue;
      if (fea) {
        DujiPlatePressRecord(model, *d, cells, nCell, *r,
                             [k](const CFeaPlate& p) { return DujiPlateResultValue(p.m_aFsbResult, k); });
        continue;
      }
      const DujiLoads& loads = DujiLoadsOf(*d);
      if (loads.fsbHeld[k] == 0) continue;
      const double N = loads.fsb[k];
      // The slab gives a vertical force and no moments.
      const double rhs[3] = {0.0, 0.0, N};
      DujiLinearPressRecord(cells, nCell, mat, rhs, *r, false);
    }
  }
}

namespace {

// One thread's design buffers; the cells made when its first footing needs them.
struct GbBuffers : DujiCellBlock {
  std::vector<DujiBendSect> bend = std::vector<DujiBendSect>(kDujiSectBuffer);
  std::vector<DujiPunchSect> punch = std::vector<DujiPunchSect>(kDujiSectBuffer);
  std::vector<DujiShearSect> shear = std::vector<DujiShearSect>(kDujiSectBuffer);
};

}  // namespace

// Runs the whole design in a fixed order: nodes inside footings are marked, loads gathered, case
// pressures set, then each footing is designed for its combinations. The overturning report, the
// added pressure P0 and the beam design come last because they follow on from the finished
// combination results.
void DesignAllDujiGB(const RunContext& run) {
  {
    std::vector<DujiBaseCell> cellBuf(kDujiMaxCells);
    // One mark per node, shared by the footings; every footing sets its marks before the loads are
    // gathered.
    std::vector<int> marks(static_cast<size_t>(run.model.m_aZivNode.GetSize()), 0);
    for (CDuji* d : run.model.m_aDuji)
      if (d != nullptr) d->MarkNodesInside(run.model, marks.data(), static_cast<int>(marks.size()));
    CalcuAllDujiLoads(run.model, run.fsb);

    CalcuAllDujiCasePress(run.model, run.fsb, cellBuf.data());
  }

  // Combinations: pressure, bending, punching, shear and local compression; each footing's design
  // reads the model and writes its own records.
  DesignEachDuji<GbBuffers>(run.model, [&](CDuji& footing, GbBuffers& buf) {
    CDuji* const d = &footing;
    std::vector<DujiBendSect>& bend = buf.bend;
    std::vector<DujiPunchSect>& punch = buf.punch;
    std::vector<DujiShearSect>& shear = buf.shear;
    d->m_pSect->Initialize();
    DujiBaseCell* cells = buf.Cells();
    int nCell = 0;
    d->MakeBaseGrid(run.model, cells, nCell);
    int nBend = 0, nPunch = 0, nShear = 0;
    // The bending sections own cut lines that FreeDujiCutLines releases. Each way out of this
    // function, the early return for an empty grid included, has to call it, and so must any exit
    // added later.
    d->GetBendSects(run, bend.data(), nBend);
    int sx = 0, sy = 0;
    for (int k = 0; k < nBend; ++k) {
      const DujiBendSect& s = bend[static_cast<size_t>(k)];
      const bool isX = s.nStep == -1 ? (s.nSide == 0 || s.nSide == 2) : s.nSide <= 1;
      (isX ? sx : sy)++;
    }
    d->m_pSect->m_nSecX = std::min(sx, kDujiMaxBendSects);
    d->m_pSect->m_nSecY = std::min(sy, kDujiMaxBendSects);
    d->GetPunchSects(run.model, punch.data(), nPunch);
    d->GetShearSects(run.model, shear.data(), nShear);
    DujiLocalCompArea area;
    const int found = d->GetLocalCompArea(run.model, area);
    // The counts are limited to the size of the record arrays, while the checks still run over all
    // sections. A footing without punching sections is marked by -1, not by 0.
    d->m_pSect->m_nPunch = nPunch > 0 ? std::min(nPunch, kDujiMaxPunchSects) : -1;
    d->m_pSect->m_nShear = std::min(nShear, kDujiMaxShearSects);
    d->m_pSect->m_bCompress = found;
    if (nCell == 0) {
      FreeDujiCutLines(bend.data(), nBend);
      return;
    }
    double mat[9];
    // The matrix depends on the grid alone, so it is built once per footing; the iteration works
    // on its own copy.
    CalcuPressMatrix(cells, nCell, mat);
    const DujiBaseHalfSides half = DujiBaseHalfSidesOf(cells, nCell);
    // The cells under each section are the same for every combination.
    const DujiGridSects under =
        MakeDujiGridSects(cells, nCell, bend.data(), nBend, punch.data(), std::max(nPunch, 0), shear.data(), nShear);
    for (INT_PTR b = 0; b < run.model.m_aLoadComb.GetSize(); ++b) {
      const int comb = static_cast<int>(b);
      CDujiResult* r = d->GetResult(comb, 1);
      if (r == nullptr) continue;
      // Demands start at 0 and grow, ratios start at 50 and fall, so both have to be reset before
      // the checks compare against them.
      r->m_fMxMax = r->m_fMyMax = r->m_fAsx = r->m_fAsy = r->m_fVs = 0;
      r->m_fPmax = r->m_fPmin = r->m_fPavg = 0;
      r->m_fPunchRatio = r->m_fShearRatio = r->m_fCompressRatio = 50;
      const DujiCombPass pass{run, comb, cells, nCell, &under};
      // Nothing is designed on a pressure that cannot exist.
      if (!d->CalcuCombPress(pass, mat, nullptr, &half)) continue;
      // The bending, punching and shear checks read the pressures that CalcuCombPress has just
      // left in the shared cells, so they must finish before the next combination overwrites them.
      d->CalcuBendDemand(pass, bend.data(), nBend);
      d->CheckPunch_GB(pass, punch.data(), std::max(nPunch, 0));
      d->CheckShear_GB(pass, shear.data(), nShear);
      d->CheckLocalCompress_GB(run.model, run.combs, comb, area, found);
    }
    FreeDujiCutLines(bend.data(), nBend);
  });

  ReportOverturnedDuji(run.model);
  CalcuAllDujiP0(run.model, run.quasiComb, run.soil);
  DesignAllDujiLiang(run.model, run.combs);
}

// Combinations without a result do not count. Of three combinations, one without a result and two
// overturning, the answer is true; with no result at all it is false.
bool DujiOverturnsUnderEveryBasicComb(const CCombKindLists& combs, const CDuji& d) {
  int held = 0, over = 0;
  for (int c : combs.BasicCombs) {
    const CDujiResult* r = d.GetResult(c, 1);
    if (r == nullptr) continue;
    ++held;
    if (r->Overturns()) ++over;
  }
  return held > 0 && over == held;
}

void ReportOverturnedDuji(const CBaseModel& model) {
  const bool en = QGetLanguageCode() == 1;
  for (const CDuji* d : model.m_aDuji) {
    if (d == nullptr) continue;
    CString combs;
    for (INT_PTR c = 0; c < d->m_aCombResult.GetSize(); ++c) {
      const CDujiResult* r = d->m_aCombResult[c];
      // Results of kind below 1 are left out of the message. Combination, column, wall and footing
      // numbers are stored from 0 and printed from 1.
      if (r == nullptr || r->m_nCombKind < 1 || !r->Overturns()) continue;
      CString one;
      one.Format(L"(%d)", static_cast<int>(c) + 1);
      combs += one;
    }
    if (combs.IsEmpty()) continue;
    // The members whose loads the footing takes: no member carries them where it overturns.
    CString carried;
    for (INT_PTR i = 0; i < d->m_aColumn.GetSize(); ++i) {
      CString one;
      one.Format(en ? L" column %d" : L" 柱%d", d->m_aColumn[i] + 1);
      carried += one;
    }
    // Walls on it: those whose middle or either end it holds.
    for (const CShearWall* w : model.m_aShearWall) {
      if (w == nullptr) continue;
      gePoint2d a, b;
      w->GetBgPoint(a);
      w->GetEdPoint(b);
      const gePoint2d mid((a.x + b.x) / 2, (a.y + b.y) / 2);
      // A wall is passed over only if both ends and the middle lie outside the footing; the middle
      // catches a wall that runs across the footing and beyond it on both sides.
      if (d->m_poly.PtIn(a, xTol::kTolApprox) == 0 && d->m_poly.PtIn(b, xTol::kTolApprox) == 0 &&
          d->m_poly.PtIn(mid, xTol::kTolApprox) == 0)
        continue;
      CString one;
      one.Format(en ? L" wall %d" : L" 墙%d", w->m_nIndex + 1);
      carried += one;
    }
    if (carried.IsEmpty()) carried = en ? L" none" : L" 无";
    CString line;
    if (en)
      line.Format(L"Isolated footing DJ-%d overturns under combination(s) %ls: the load's resultant falls outside its "
                  L"base (e > b/2) and no base pressure holds it; its bearing fails and nothing is designed on those "
                  L"combinations. Members whose loads no member carries there:%ls",
                  d->m_nIndex + 1, combs.GetString(), carried.GetString());
    else
      line.Format(L"独立基础DJ-%d在组合%ls下倾覆：荷载合力落在基础底面之外(e>b/2)，基底压力无解，地基承载力不满足，"
                  L"不按这些组合设计；其上荷载无构件承担:%ls",
                  d->m_nIndex + 1, combs.GetString(), carried.GetString());
    CommandFunc::RefPrint(line.GetString(), 1);
  }
}

// Added pressure at the base for the settlement: the mean pressure of the quasi-permanent
// combination less the soil's overburden at the base level, not below 0. A mean of 180 over an
// overburden of 35 gives 145. Without that combination or its result P0 is 0.
void CalcuAllDujiP0(CBaseModel& model, int quasiComb, const SoilState& soil) {
  bool any = false;
  for (CDuji* d : model.m_aDuji) {
    if (d == nullptr) continue;
    any = true;
    const CDujiResult* q = quasiComb >= 0 ? d->GetResult(quasiComb, 1) : nullptr;
    d->m_dP0 = q != nullptr ? std::max(0.0, q->m_fPavg - CalcuSoilOverburden(model.m_pCalPara, soil, d->m_dBotElev, &d->m_pt)) : 0.0;
  }
  // The message appears once for the model, not per footing, and stays away when there are no
  // footings.
  if (any && quasiComb < 0) CommandFunc::RefPrint(L"没有准永久组合，独立基础的附加压力取0，沉降计算需要准永久组合", 1);
}
