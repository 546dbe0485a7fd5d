// Base grid, column envelope and the critical sections of an isolated footing (Chinese codes).
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "common/CommonGeom.h"
#include "fea/CFeaPlate.h"
#include "geometry/gePolyCurve.h"
#include "geometry/geRect2d.h"
#include "members/duji/CDuji.h"
#include "model/FeaCutLine.h"
#include "members/duji/DujiDesign.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CWall.h"
#include "model/CZivNode.h"
#include "model/RunContext.h"

// Turns a footing's supports and steps into the sections, cells and areas its design checks work
// on, in axes that start at m_pt and are turned by m_dAng. CalcuExtents reduces columns and walls
// to one rectangle, and the bending, punching, shear and bearing methods measure from it or, on
// beam-type footings, from the beams. Sections run from the top step down, with sides 0 to 3
// facing +x, −x, +y and −y. Callers supply the arrays. Bending sections may own cut lines, to be
// released with FreeDujiCutLines once GetFsbSectMoments has read them.
void CDuji::ToLocal(double X, double Y, double& x, double& y) const {
  const double c = std::cos(m_dAng), s = std::sin(m_dAng);
  const double dx = X - m_pt.x, dy = Y - m_pt.y;
  x = dx * c + dy * s;
  y = dy * c - dx * s;
}

// Merges the supports into one box in local axes and writes its corners as (+x,+y), (−x,+y),
// (−x,−y), (+x,−y). Other methods pick faces by this order, so changing it would swap them. A
// missing definition is tolerated, but then nothing is clipped to the base.
void CDuji::CalcuExtents(const CBaseModel& model, DujiRect& rect) const {
  const CDujiDef* def = GetDefPtr(model);
  double lo[2] = {DBL_MAX, DBL_MAX}, hi[2] = {-DBL_MAX, -DBL_MAX};
  auto add = [&](double X, double Y, bool local) {
    double x = X, y = Y;
    if (!local) ToLocal(X, Y, x, y);
    lo[0] = std::min(lo[0], x);
    lo[1] = std::min(lo[1], y);
    hi[0] = std::max(hi[0], x);
    hi[1] = std::max(hi[1], y);
  };
  auto addCurve = [&](const gePolyCurve& c) {
    for (int k = 0; k < c.NumVerts(); ++k) add(c.PointAt(k).x, c.PointAt(k).y, false);
  };
  for (INT_PTR i = 0; i < m_aColumn.GetSize(); ++i) {
    const CColumn* c = model.m_aColumn.GetAt(m_aColumn[i]);
    if (c == nullptr) continue;
    const CColumnDef* cd = c->GetColumnDef(model);
    // An arc column counts as a square of side 0.8·B about the origin instead of by its outline: B
    // = 500 gives ±200 both ways.
    if (cd != nullptr && c->m_bArc != 0) {
      const double h = 0.4 * cd->B;
      add(h, h, true);
      add(-h, -h, true);
      continue;
    }
    gePolyCurve outline;
    c->GetRange(model, outline, 0.0, 1);
    addCurve(outline);
  }
  std::vector<int> taken;
  auto addWall = [&](int index) {
    // A wall can be listed by the footing and again by several nodes, so its index is remembered
    // and its outline read once.
    if (std::find(taken.begin(), taken.end(), index) != taken.end()) return;
    const CShearWall* w = model.m_aShearWall.GetAt(index);
    if (w == nullptr) return;
    taken.push_back(index);
    gePolyCurve outline;
    w->GetOutline(model, outline, 0.0, 0.0);
    addCurve(outline);
  };
  for (INT_PTR i = 0; i < m_aWall.GetSize(); ++i) {
    const CShearWall* w = model.m_aShearWall.GetAt(m_aWall[i]);
    if (w == nullptr) continue;
    gePoint2d a, b;
    w->GetBgPoint(a);
    w->GetEdPoint(b);
    // A wall from the footing's own list counts when both its ends lie inside the outline.
    if (IsPointInOutline(a.x, a.y, xTol::kTolApprox) != 0 && IsPointInOutline(b.x, b.y, xTol::kTolApprox) != 0)
      addWall(m_aWall[i]);
  }
  const geRect2d box = m_poly.RectBound();
  for (const CZivNode* n : model.m_aZivNode) {
    if (n == nullptr || n->GetElemOnNode() == nullptr) continue;
    const gePoint3d p = n->GetPos();
    // The loop visits the whole model's nodes, so this cheap box test spares the polygon test for
    // those far away.
    if (p.x < box.left || p.x > box.right || p.y < box.bottom || p.y > box.top) continue;
    if (IsPointInOutline(p.x, p.y, xTol::kTolDefault) == 0) continue;
    const CIntArray& walls = n->GetElemOnNode()->m_aWall;
    // Walls meeting at a node inside the outline are added even if their far ends lie outside it;
    // the clipping below cuts them at the base.
    for (INT_PTR k = 0; k < walls.GetSize(); ++k) addWall(walls[k]);
  }
  // Limits that are still inverted mean that no support was found. A 100 by 100 rectangle at the
  // origin then stands in, so that later sums do not run on ±DBL_MAX.
  if (lo[0] > hi[0]) {
    lo[0] = lo[1] = -50;
    hi[0] = hi[1] = 50;
  }
  // Clip to the first step: with m_dS[0] = 2000, a wall reaching x = 3000 ends at 1000.
  if (def != nullptr) {
    hi[0] = std::min(hi[0], def->m_dS[0] / 2);
    lo[0] = std::max(lo[0], -def->m_dS[0] / 2);
    hi[1] = std::min(hi[1], def->m_dB[0] / 2);
    lo[1] = std::max(lo[1], -def->m_dB[0] / 2);
  }
  const double v[4][2] = {{hi[0], hi[1]}, {lo[0], hi[1]}, {lo[0], lo[1]}, {hi[0], lo[1]}};
  for (int k = 0; k < 4; ++k) {
    rect.pt[k][0] = v[k][0];
    rect.pt[k][1] = v[k][1];
  }
}

// Splits the base into nx by ny equal cells, cell (i, j) stored at i·ny + j, so the caller's array
// must hold nx·ny entries. count stays 0 when the definition is missing or a direction yields no
// cells.
void CDuji::MakeBaseGrid(const CBaseModel& model, DujiBaseCell* cells, int& count) const {
  const CDujiDef* def = GetDefPtr(model);
  count = 0;
  if (def == nullptr) return;
  const double B = def->m_dS[0], L = def->m_dB[0];
  const int nx = DujiCellCount(B), ny = DujiCellCount(L);
  if (nx == 0 || ny == 0) return;
  const double a = B / nx, c = L / ny;
  const double ca = std::cos(m_dAng), sa = std::sin(m_dAng);
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) {
      DujiBaseCell& e = cells[i * ny + j];
      // Centres are in local axes: a side of 2000 in four cells has a = 500 and centres at −750,
      // −250, 250 and 750.
      e.x = a * (i + 0.5) - B / 2;
      e.y = c * (j + 0.5) - L / 2;
      e.area = a * c;
      e.k = kDujiCellStiff;
      e.corner = 0;
      e.plate = -1;
      if (m_aPlate.GetSize() == 0) continue;
      // The plate polygons are tested in plan coordinates, so the centre first goes through the
      // inverse of ToLocal.
      const gePoint2d at(m_pt.x + ca * e.x - sa * e.y, m_pt.y + sa * e.x + ca * e.y);
      for (INT_PTR k = 0; k < m_aPlate.GetSize(); ++k) {
        const CFeaPlate* p = model.m_aFeaPlate.GetAt(m_aPlate[k]);
        // The search does not stop at a hit: where plates overlap, the last one in m_aPlate wins.
        // A cell on no plate keeps −1.
        if (p != nullptr && p->m_poly.PtIn(at, xTol::kTolDefault) != 0) e.plate = m_aPlate[k];
      }
    }
  count = nx * ny;
  // Corners are numbered like the points of CalcuExtents, plus one. With a single row of cells two
  // of these assignments hit the same cell and the later one stays.
  cells[0].corner = 3;
  cells[ny - 1].corner = 2;
  cells[ny * (nx - 1)].corner = 4;
  cells[nx * ny - 1].corner = 1;
}

// Returns 2 for negative N, 1 when the resultant falls outside the base and 0 otherwise. Mx is
// compared with half of m_dB and My with half of m_dS, scaled by 0.001 to the unit of M/N: m_dB[0]
// = 2000 gives a limit of 1.0, so N = 100 with Mx = 120 returns 1.
int CDuji::GetEccentricState(const CBaseModel& model, double N, double Mx, double My) const {
  if (N < 0) return 2;
  const CDujiDef* def = GetDefPtr(model);
  const double B = def != nullptr ? def->m_dS[0] : 0.0, L = def != nullptr ? def->m_dB[0] : 0.0;
  // Handled before the division below; a moment without axial force counts as outside the base.
  if (N == 0) return Mx != 0 || My != 0 ? 1 : 0;
  return std::fabs(Mx / N) > L / 2 * 0.001 || std::fabs(My / N) > B / 2 * 0.001 ? 1 : 0;
}

namespace {

// Sections examined from the top down; a pyramid footing skips the top of its bottom slab (and, for
// bending, of its sloped step) below the top section.
bool Examined(const CDujiDef& d, int i, bool bending) {
  const int n = d.StepCount();
  // On a three-step pyramid footing bending examines section 3 alone, while punching and shear
  // examine 3 and 2. The test i < n keeps the top section whatever its number.
  if (i < n && n >= 2 && CDujiDef::IsPyramidKind(d.m_nKind)) return !(i == 1 || (bending && i == 2));
  return true;
}

double RectArea4(const double (*pts)[2]) {
  double x[4], y[4];
  for (int k = 0; k < 4; ++k) {
    x[k] = pts[k][0];
    y[k] = pts[k][1];
  }
  return GetRectBoundArea(4, x, y);
}

// The upper face of a beam-type footing's slab sections (GB 50007-2011 8.2.11; EN 1992-1-1 6.1; ACI 318M-14
// 13.2.7.1): the slab cantilevers from its beams, so across them the section stands at the beams' faces or at
// the columns' where these lie inside (the longer cantilever of the two), and along them the face spans at
// least the beams' length.
void BeamSlabFace(const CBaseModel& model, const CDuji& f, const CDujiDef& def, DujiRect& face) {
  if (f.m_pDujiLiang == nullptr || (def.m_nBeamBearing != 0 && def.m_nBeamBearing != 1)) return;
  const double half[2] = {def.m_dS[0] / 2, def.m_dB[0] / 2};
  // The inverted start lets the first beam set the range; a second beam widens it to the outer
  // faces of the pair.
  double lo[2] = {half[0], half[1]}, hi[2] = {-half[0], -half[1]};
  for (int beam = 1; beam <= (def.m_nKind == DUJI_TWO_BEAMS ? 2 : 1); ++beam) {
    DujiRect b;
    f.CalcuBeamExtents(model, b, beam);
    for (int a = 0; a < 2; ++a) {
      lo[a] = std::min(lo[a], std::max(b.pt[2][a], -half[a]));
      hi[a] = std::max(hi[a], std::min(b.pt[0][a], half[a]));
    }
  }
  // Index 0 is x and 1 is y. With m_nBeamBearing 1 the beams run along y, so the slab cantilevers
  // in x.
  const int across = def.m_nBeamBearing == 1 ? 0 : 1, along = 1 - across;
  if (lo[across] >= hi[across]) return;
  double flo[2] = {face.pt[2][0], face.pt[2][1]}, fhi[2] = {face.pt[0][0], face.pt[0][1]};
  // Across the beams the two ranges intersect, along them they unite: columns at ±250 and a beam
  // at ±200 put the face across at ±200.
  flo[across] = std::max(flo[across], lo[across]);
  fhi[across] = std::min(fhi[across], hi[across]);
  flo[along] = std::min(flo[along], lo[along]);
  fhi[along] = std::max(fhi[along], hi[along]);
  // If columns and beams do not overlap across the slab, the column rectangle stays in force.
  if (flo[across] >= fhi[across]) return;
  const double v[4][2] = {{fhi[0], fhi[1]}, {flo[0], fhi[1]}, {flo[0], flo[1]}, {fhi[0], flo[1]}};
  std::copy(&v[0][0], &v[0][0] + 8, &face.pt[0][0]);
}

}  // namespace

// Uses trapezoids, with cut lines unless the footing is beam-type or solved by finite elements.
void CDuji::GetBendSects(const RunContext& run, DujiBendSect* sects, int& count) const {
  BuildBendSects(run, sects, count, false);
}
// Uses strips instead of trapezoids and creates no cut lines.
void CDuji::GetBendSectsEU(const RunContext& run, DujiBendSect* sects, int& count) const {
  BuildBendSects(run, sects, count, true);
}
void CDuji::GetBendSectsUS(const RunContext& run, DujiBendSect* sects, int& count) const {
  BuildBendSects(run, sects, count, true);
}

// Serves the three bending variants. Each record is reset without deleting the cut line it held,
// so an array must go through FreeDujiCutLines before it is filled again.
void CDuji::BuildBendSects(const RunContext& run, DujiBendSect* sects, int& count, bool strips) const {
  count = 0;
  const CDujiDef* def = GetDefPtr(run.model);
  if (def == nullptr) return;
  const int n = def->StepCount();
  // A finite-element footing gets four sections of width 1000, one per side, each naming its
  // governing plate, or 0 if there is none. Their nStep of −1 makes GetFsbSectMoments skip them.
  if (IsFea(run.model) != 0) {
    const double h0 = def->GetTotH() - CDujiDef::BarLevel(run.model);
    for (int s = 0; s < 4; ++s) {
      DujiBendSect& r = sects[count++];
      r = DujiBendSect();
      r.nStep = -1;
      r.nSide = s;
      // Translates side s into the code that GetMaxAsPlate hands to CalcuReinforce; the two orders
      // differ.
      static const int kFaceCode[4] = {1, 3, 0, 2};
      const CFeaPlate* governing = GetMaxAsPlate(run.model, run.combs, kFaceCode[s]);
      r.nElem = governing != nullptr ? governing->m_nIndex : 0;
      r.dWidth = r.dBEq = 1000;
      r.dH0 = h0;
    }
    return;
  }
  DujiRect face;
  CalcuExtents(run.model, face);
  const bool beam = def->IsBeamKind();
  if (beam) BeamSlabFace(run.model, *this, *def, face);
  // A step is begun only if four more records fit, so each cut line created for it finds a record
  // to own it.
  for (int i = n; i >= 1 && count + 4 <= kDujiSectBuffer; --i) {
    if (!Examined(*def, i, true)) continue;
    FeaCutLine* cuts[4] = {};
    if (!strips && !beam) {
      // Cut lines at the section's faces across the whole base, in plan coordinates.
      const DujiRect F = def->SectionFace(i, face);
      const double xf[2] = {F.pt[0][0], F.pt[1][0]}, yf[2] = {F.pt[1][1], F.pt[2][1]};
      const double ca = std::cos(m_dAng), sa = std::sin(m_dAng);
      auto plan = [&](double x, double y) { return gePoint2d(m_pt.x + ca * x - sa * y, m_pt.y + sa * x + ca * y); };
      for (int s = 0; s < 4; ++s) {
        // Sides 0 and 1 cut along y at the face's x, sides 2 and 3 along x at the face's y.
        const geLine2d l = s < 2 ? geLine2d(plan(xf[s], -def->m_dB[0] / 2), plan(xf[s], def->m_dB[0] / 2))
                                 : geLine2d(plan(-def->m_dS[0] / 2, yf[s - 2]), plan(def->m_dS[0] / 2, yf[s - 2]));
        cuts[s] = new FeaCutLine(run.fsb, l);
      }
    }
    for (int s = 0; s < 4; ++s) {
      // Beam-type footings keep the sides across the beams: 0 and 1 for bearing 1, 2 and 3 for
      // bearing 0, none otherwise. Their cuts are null, so a skipped side loses no cut line.
      if (beam && (def->m_nBeamBearing == 1 ? s > 1 : (def->m_nBeamBearing == 0 ? s < 2 : true))) continue;
      DujiBendSect& r = sects[count++];
      r = DujiBendSect();
      r.nStep = i;
      r.nSide = s;
      r.pCutLine = cuts[s];
      if (strips)
        def->GetSecStrip(i, s, r.ptPoly, face);
      else
        def->GetSecTrapezoid(i, s, r.ptPoly, face);
      if (s <= 1) {
        // A section facing x is as wide as the base in y, hence m_dB for sides 0 and 1.
        r.dWidth = def->m_dB[0];
        def->CalcuSecMxPara(run.model, i, r.dArea, r.dBEq, r.dH0);
      } else {
        r.dWidth = def->m_dS[0];
        def->CalcuSecMyPara(run.model, i, r.dArea, r.dBEq, r.dH0);
      }
    }
  }
}

// Sets count to −1, not 0, when there is no definition, the footing is beam-type or no section
// passes the tests, so callers must check the sign before using count as a size.
void CDuji::GetPunchSects(const CBaseModel& model, DujiPunchSect* sects, int& count) const {
  count = 0;
  const CDujiDef* def = GetDefPtr(model);
  if (def == nullptr || def->IsBeamKind()) {
    count = -1;
    return;
  }
  DujiRect face;
  CalcuExtents(model, face);
  for (int i = def->StepCount(); i >= 1; --i) {
    if (!Examined(*def, i, false)) continue;
    const double h0 = def->SectionH0(model, i);
    if (h0 <= 0) continue;
    for (int s = 0; s < 4 && count < kDujiSectBuffer; ++s) {
      DujiPunchSect r;
      if (def->GetPunchPoly(model, i, s, r.ptPoly, r.nPts, face, r.dAt, r.dAb) == 0) continue;
      // Sides drop out one by one, so a step may yield fewer than four records; nSide, not the
      // array position, tells the side.
      if (RectArea4(r.ptPoly) <= 1e-6 || def->IsPunchLineCrossStep(model, i, s, face) != 0) continue;
      r.nStep = i;
      r.nSide = s;
      r.dH0 = h0;
      sects[count++] = r;
    }
  }
  if (count == 0) count = -1;
}

// Unlike GetPunchSects, this leaves count at 0 when no section qualifies.
void CDuji::GetShearSects(const CBaseModel& model, DujiShearSect* sects, int& count) const {
  count = 0;
  const CDujiDef* def = GetDefPtr(model);
  if (def == nullptr) return;
  if (def->IsBeamKind()) {
    GetBeamShearSects(model, sects, count);
    return;
  }
  DujiRect face;
  CalcuExtents(model, face);
  for (int i = def->StepCount(); i >= 1; --i) {
    if (!Examined(*def, i, false)) continue;
    double ax = 0, bx = 0, hx = 0, ay = 0, by = 0, hy = 0;
    def->CalcuShearSecMxPara(model, i, ax, bx, hx);
    def->CalcuShearSecMyPara(model, i, ay, by, hy);
    // Opposite sides share one set of values, and a non-positive depth in either direction drops
    // the whole step.
    if (hx <= 0 || hy <= 0) continue;
    for (int s = 0; s < 4 && count < kDujiSectBuffer; ++s) {
      DujiShearSect r;
      def->GetShearStrip(i, s, r.ptPoly, face, r.dArm);
      if (RectArea4(r.ptPoly) <= 1e-6) continue;
      r.nStep = i;
      r.nSide = s;
      r.dArea = s <= 1 ? ax : ay;
      r.dBEq = s <= 1 ? bx : by;
      r.dH0 = s <= 1 ? hx : hy;
      sects[count++] = r;
    }
  }
}

// Spreads the loaded rectangle by its shorter dimension on all sides and clips it to the highest
// step of real size. A 400 by 600 column centred on a 2000 square step gives 1200 by 1400, so dAb
// = 1,680,000 against dAl = 240,000; a step 1000 wide would cut the 1200 to 1000. Returns 0 and
// leaves area untouched if there is no definition or nothing remains.
int CDuji::GetLocalCompArea(const CBaseModel& model, DujiLocalCompArea& area) const {
  const CDujiDef* def = GetDefPtr(model);
  if (def == nullptr) return 0;
  DujiRect e;
  CalcuExtents(model, e);
  const double bc = e.pt[0][0] - e.pt[1][0], hc = e.pt[0][1] - e.pt[3][1];
  const double m = hc > bc ? bc : hc;
  int top = 0;
  for (int k = def->StepCount() - 1; k >= 0; --k)
    if (def->m_dS[k] >= 0.01 && def->m_dB[k] >= 0.01) {
      top = k;
      break;
    }
  // The first step is centred on the origin, those above it on m_nEcx and m_nEcy.
  const double cx = top == 0 ? 0.0 : def->m_nEcx, cy = top == 0 ? 0.0 : def->m_nEcy;
  const double x0 = std::max(e.pt[1][0] - m, cx - def->m_dS[top] / 2), x1 = std::min(e.pt[0][0] + m, cx + def->m_dS[top] / 2);
  const double y0 = std::max(e.pt[3][1] - m, cy - def->m_dB[top] / 2), y1 = std::min(e.pt[0][1] + m, cy + def->m_dB[top] / 2);
  if (x1 <= x0 || y1 <= y0) return 0;
  area.dAl = area.dAln = bc * hc;
  area.dAb = (x1 - x0) * (y1 - y0);
  return 1;
}

// Writes 20000 + m_nIndex for nodes inside the outline. Marks above 19999 are kept, so the first
// footing to claim a node holds it, while lower marks are overwritten.
void CDuji::MarkNodesInside(const CBaseModel& model, int* marks, int count) const {
  const geRect2d box = m_poly.RectBound();
  for (INT_PTR i = 0; i < model.m_aZivNode.GetSize() && i < count; ++i) {
    const CZivNode* n = model.m_aZivNode[i];
    if (n == nullptr || marks[i] > 19999) continue;
    const gePoint3d p = n->GetPos();
    if (p.x < box.left || p.x > box.right || p.y < box.bottom || p.y > box.top) continue;
    if (IsPointInOutline(p.x, p.y, xTol::kTolDefault) != 0) marks[i] = 20000 + m_nIndex;
  }
}

void CDuji::GetShearSectsEU(const CBaseModel& model, DujiShearSect* sects, int& count) const { GetShearSectsUS(model, sects, count); }

// The section values depend on the face and the side, so they are fetched per side, not once per
// step as in GetShearSects.
void CDuji::GetShearSectsUS(const CBaseModel& model, DujiShearSect* sects, int& count) const {
  count = 0;
  const CDujiDef* def = GetDefPtr(model);
  if (def == nullptr) return;
  if (def->IsBeamKind()) {
    GetBeamShearSectsAtD(model, sects, count);
    return;
  }
  DujiRect face;
  CalcuExtents(model, face);
  for (int i = def->StepCount(); i >= 1; --i) {
    if (!Examined(*def, i, false)) continue;
    for (int s = 0; s < 4 && count < kDujiSectBuffer; ++s) {
      DujiShearSect r;
      if (s <= 1)
        def->CalcuSecMxParaAtD(model, i, face, s, r.dArea, r.dBEq, r.dH0);
      else
        def->CalcuSecMyParaAtD(model, i, face, s, r.dArea, r.dBEq, r.dH0);
      // The negated comparisons also reject NaN, which a plain <= 0 test would let through.
      if (!(r.dBEq > 0) || !(r.dH0 > 0)) continue;
      def->GetSecStripAtD(model, i, s, r.ptPoly, face);
      r.nStep = i;
      r.nSide = s;
      sects[count++] = r;
    }
  }
}

// Junction sections of a beam-type footing: the faces of each beam across the main direction (x when the
// beams run along y). Section 1's upper face is the beam rectangle on a one-step definition.
void CDuji::GetBeamShearSects(const CBaseModel& model, DujiShearSect* sects, int& count) const {
  count = 0;
  const CDujiDef* def = GetDefPtr(model);
  if (def == nullptr || !def->IsBeamKind() || m_pDujiLiang == nullptr) return;
  if (def->m_nBeamBearing != 0 && def->m_nBeamBearing != 1) return;
  const bool alongX = def->m_nBeamBearing == 1;
  // Depth comes from the first step's height alone, not from GetTotH: a height of 400 with a bar
  // level of 50 gives 350.
  const double h0 = def->m_dH[0] - CDujiDef::BarLevel(model);
  if (h0 <= 0) return;
  const double width = alongX ? def->m_dB[0] : def->m_dS[0];
  const int beams = def->m_nKind == DUJI_TWO_BEAMS ? 2 : 1;
  for (int beam = 1; beam <= beams; ++beam) {
    DujiRect face;
    CalcuBeamExtents(model, face, beam);
    // Each beam offers two faces, so two beams can give four sections, with nSide repeating from
    // one beam to the next.
    for (int s = alongX ? 0 : 2; s < (alongX ? 2 : 4) && count < kDujiSectBuffer; ++s) {
      DujiShearSect r;
      def->GetShearStrip(1, s, r.ptPoly, face, r.dArm);
      if (RectArea4(r.ptPoly) <= 1e-6) continue;
      r.nStep = 1;
      r.nSide = s;
      r.dArea = width * h0;
      r.dBEq = width;
      r.dH0 = h0;
      sects[count++] = r;
    }
  }
}

// The same sections the effective depth beyond the beam faces; beam 2 takes the section values of beam 1's
// last side.
void CDuji::GetBeamShearSectsAtD(const CBaseModel& model, DujiShearSect* sects, int& count) const {
  count = 0;
  const CDujiDef* def = GetDefPtr(model);
  if (def == nullptr || !def->IsBeamKind() || m_pDujiLiang == nullptr) return;
  if (def->m_nBeamBearing != 0 && def->m_nBeamBearing != 1) return;
  const bool alongX = def->m_nBeamBearing == 1;
  const int first = alongX ? 0 : 2;
  const int beams = def->m_nKind == DUJI_TWO_BEAMS ? 2 : 1;
  double A = -1, bEq = -1, d = -1;
  for (int beam = 1; beam <= beams; ++beam) {
    DujiRect face;
    CalcuBeamExtents(model, face, beam);
    for (int s = first; s < first + 2 && count < kDujiSectBuffer; ++s) {
      if (beam == 1) {
        // Cleared for each side of beam 1, so that values from the side before cannot pass the
        // test below if the call sets none.
        A = bEq = d = -1;
        if (alongX)
          def->CalcuSecMxParaAtD(model, 1, face, s, A, bEq, d);
        else
          def->CalcuSecMyParaAtD(model, 1, face, s, A, bEq, d);
      }
      if (!(bEq > 0) || !(d > 0)) continue;
      DujiShearSect r;
      def->GetSecStripAtD(model, 1, s, r.ptPoly, face);
      if (RectArea4(r.ptPoly) <= 1e-6) continue;
      r.nStep = 1;
      r.nSide = s;
      r.dArea = A;
      r.dBEq = bEq;
      r.dH0 = d;
      sects[count++] = r;
    }
  }
}

namespace {

// Distances from the loaded rectangle e to step k's edges: +x, +y, −x, −y.
void StepDistances(const CDujiDef& def, int k, const DujiRect& e, double dist[4]) {
  const double cx = k == 0 ? 0.0 : def.m_nEcx, cy = k == 0 ? 0.0 : def.m_nEcy;
  // A step 1000 wide with m_nEcx = 50 over a load at ±200 leaves 350 on +x and 250 on −x. This
  // side order differs from nSide, where 1 is −x.
  dist[0] = cx + def.m_dS[k] / 2 - e.pt[0][0];
  dist[1] = cy + def.m_dB[k] / 2 - e.pt[0][1];
  dist[2] = e.pt[1][0] - (cx - def.m_dS[k] / 2);
  dist[3] = e.pt[3][1] - (cy - def.m_dB[k] / 2);
}

// Horizontal distance where the spread line (0, 0)–(r·depth, −depth) meets the sloped face from
// (dist, −top) to (base, −depth); negative when they do not meet.
double SlopeMeet(double r, double depth, double dist, double top, double base) {
  // Face: x = dist + (base − dist)·(y − top)/(depth − top) for y in [top, depth]; line: x = r·y.
  const double h = depth - top;
  // A step without height has no sloped face, and dividing by h would fail.
  if (h <= 1e-9) return -1.0;
  const double slope = (base - dist) / h;
  const double den = r - slope;
  // Line and face are parallel here, so there is no single meeting point.
  if (std::fabs(den) < 1e-12) return -1.0;
  // Solves r·y = dist + slope·(y − top). With r = 2, dist = 100, top = 0, depth = 300 and base =
  // 400, slope is 1, y is 100 and the result 200. With base = 1000 the face stays ahead of the
  // line and the result is −1.
  const double y = (dist - slope * top) / den;
  if (y < top - 1e-6 || y > depth + 1e-6) return -1.0;
  return r * y;
}

// Grows the loaded rectangle equally on all sides, which keeps both areas concentric: 400 by 600
// with ext = 300 gives dAb = 1000 × 1200. area is filled even when 0 is returned.
int FinishCompArea(const DujiRect& e, double ext, DujiLocalCompArea& area) {
  const double bc = e.pt[0][0] - e.pt[1][0], hc = e.pt[0][1] - e.pt[3][1];
  area.dAl = area.dAln = bc * hc;
  area.dAb = (bc + 2 * ext) * (hc + 2 * ext);
  return area.dAl > 1e-6 && area.dAb > 1e-6 ? 1 : 0;
}

}  // namespace

// Follows a spread of 2 across to 1 down from the top step, depth growing by each step's height. A
// side that meets an edge or slope is blocked and keeps that distance, even if lower steps are
// wider. Heights 300 over 400 with edge distances 700 and 1200 give 600, then 1200, since 1400
// would pass the base edge.
int CDuji::GetLocalCompAreaUS(const CBaseModel& model, DujiLocalCompArea& area) const {
  const CDujiDef* def = GetDefPtr(model);
  if (def == nullptr) return 0;
  DujiRect e;
  CalcuExtents(model, e);
  double ext[4] = {}, depth = 0;
  bool blocked[4] = {};
  for (int k = def->StepCount() - 1; k >= 0; --k) {
    depth += def->m_dH[k];
    double dist[4];
    StepDistances(*def, k, e, dist);
    double base[4];
    StepDistances(*def, 0, e, base);
    for (int s = 0; s < 4; ++s) {
      if (blocked[s]) continue;
      if (k == 1 && def->Step2IsConical() != 0) {
        // The conical face runs from this step's edge to the base edge, so the limit is a point on
        // the slope, not dist[s].
        const double x = SlopeMeet(2.0, depth, dist[s], depth - def->m_dH[1], base[s]);
        if (x >= 0) {
          ext[s] = x;
          blocked[s] = true;
        } else {
          ext[s] = 2 * depth;
        }
      } else if (dist[s] > 2 * depth - 1e-6) {
        ext[s] = 2 * depth;
      } else {
        ext[s] = dist[s];
        blocked[s] = true;
      }
    }
  }
  // The tightest side governs all four.
  return FinishCompArea(e, *std::min_element(ext, ext + 4), area);
}

// Here the ratio r itself shrinks and is shared by all sides: once one side is limited, everything
// after it spreads less. A top step 400 high with 100 to its edge turns r from 0.5 into 0.25, so
// at depth 800 the spread is 200, not 400.
int CDuji::GetLocalCompAreaEU(const CBaseModel& model, DujiLocalCompArea& area) const {
  const CDujiDef* def = GetDefPtr(model);
  if (def == nullptr) return 0;
  DujiRect e;
  CalcuExtents(model, e);
  double ext[4] = {}, depth = 0, r = 0.5;
  for (int k = def->StepCount() - 1; k >= 0; --k) {
    depth += def->m_dH[k];
    double dist[4], base[4];
    StepDistances(*def, k, e, dist);
    StepDistances(*def, 0, e, base);
    for (int s : {0, 1, 2, 3}) {
      if (k == 1 && def->Step2IsConical() != 0) {
        const double x = SlopeMeet(r, depth, dist[s], depth - def->m_dH[1], base[s]);
        if (x >= 0) {
          ext[s] = x;
          r = std::min(r, x / depth);
        } else {
          ext[s] = r * depth;
        }
      } else if (dist[s] > r * depth - 1e-6) {
        ext[s] = r * depth;
      } else {
        ext[s] = dist[s];
        r = std::min(r, dist[s] / depth);
      }
    }
  }
  const double bc = e.pt[0][0] - e.pt[1][0], hc = e.pt[0][1] - e.pt[3][1];
  // Including bc and hc holds each side of dAb to three times the loaded one: a 400 by 600 column
  // reaches at most 1200 by 1400.
  const double m = std::min({ext[0], ext[1], ext[2], ext[3], bc, hc});
  return FinishCompArea(e, std::max(m, 0.0), area);
}

namespace {

// nMode is 0 for the top section and 1 for those below, plus faceAdd, so the face variant yields 2
// and 3. An empty list is reported as −1, as in GetPunchSects.
void PunchMembers(const CDujiDef* def, DujiPunchMember* members, int& count, int faceAdd) {
  count = 0;
  if (def == nullptr || def->IsBeamKind()) {
    count = -1;
    return;
  }
  const int n = def->StepCount();
  for (int i = n; i >= 1 && count < kDujiSectBuffer; --i) {
    if (!Examined(*def, i, false)) continue;
    members[count].nMode = (i == n ? 0 : 1) + faceAdd;
    members[count].nStep = i;
    ++count;
  }
  if (count == 0) count = -1;
}

}  // namespace

void CDuji::CreatePunchMembersEU(const CBaseModel& model, DujiPunchMember* members, int& count) const {
  PunchMembers(GetDefPtr(model), members, count, 0);
}
void CDuji::CreateFacePunchMembersEU(const CBaseModel& model, DujiPunchMember* members, int& count) const {
  PunchMembers(GetDefPtr(model), members, count, 2);
}
void CDuji::CreatePunchMembersUS(const CBaseModel& model, DujiPunchMember* members, int& count) const {
  PunchMembers(GetDefPtr(model), members, count, 0);
}

// Clearing the pointer makes a second call harmless. Copied records share the pointer, so free one
// copy only.
void FreeDujiCutLines(DujiBendSect* sects, int count) {
  for (int k = 0; k < count; ++k) {
    delete sects[k].pCutLine;
    sects[k].pCutLine = nullptr;
  }
}

void CDuji::GetFsbSectMoments(const CBaseModel& model, int comb, const DujiBendSect* sects, int count,
                              std::vector<double>& first, std::vector<double>& second) const {
  // Sized and zeroed before the early return, so both vectors match sects by index even when
  // nothing is computed.
  first.assign(static_cast<size_t>(std::max(count, 0)), 0.0);
  second.assign(static_cast<size_t>(std::max(count, 0)), 0.0);
  if (IsFea(model) != 0 || m_aColumn.GetSize() != 1) return;
  for (int k = 0; k < count; ++k)
    if (sects[k].nStep != -1 && sects[k].pCutLine != nullptr)
      sects[k].pCutLine->GetCombMoments(model, comb, first[static_cast<size_t>(k)], second[static_cast<size_t>(k)]);
}
