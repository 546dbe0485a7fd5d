// Steps under a punching body (column piers, raised or sunk footings, caps and thickened areas), the
// per-direction states they give and the test whether a punching cone forms; free slab edges beside a
// body, the reference axes and rectangles of its members, and the sections cut back at a straight slab
// edge, at piles and inside a reverse body.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/Ziv.h"
#include "geometry/geLine2d.h"
#include "geometry/gePolyCurve.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiDef.h"
#include "members/pile/CPile.h"
#include "model/CPunchMember.h"
#include "members/punch/PunchGeometry.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CColumnPierDef.h"
#include "model/CWall.h"
#include "model/CZivNode.h"
#include "model/PolygonKernel.h"

namespace {

// Bounding rectangle that starts inverted, so the first add sets all four sides. With no point
// added ok() is false, which is how callers notice an empty outline; a single point gives a
// rectangle of zero size that still passes.
struct Rect {
  double left = DBL_MAX, bottom = DBL_MAX, right = -DBL_MAX, top = -DBL_MAX;
  void add(double x, double y) {
    left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
  }
  bool ok() const { return left <= right && bottom <= top; }
};

// Turns global coordinates into axes rotated by t (radians) about the origin. With t = 90° the
// point (0, 1) becomes u = 1, v = 0. Rectangles can be compared side by side only if they were
// built with the same t.
void ToAxes(double x, double y, double t, double& u, double& v) {
  u = x * std::cos(t) + y * std::sin(t);
  v = -x * std::sin(t) + y * std::cos(t);
}

Rect AxesRect(const gePolygon2d& poly, double t) {
  Rect r;
  for (int i = 0; i < poly.GetCount(); ++i) {
    double u, v;
    ToAxes(poly[i].x, poly[i].y, t, u, v);
    r.add(u, v);
  }
  return r;
}

// Same bounds for the body outline in the workspace, whose vertices run from 1 to nHullCount. An
// empty hull gives a rectangle that is not ok().
Rect HullRect(const PunchWorkspace& w, double t) {
  Rect r;
  for (int i = 1; i <= w.nHullCount; ++i) {
    double u, v;
    ToAxes(w.pHullX[i], w.pHullY[i], t, u, v);
    r.add(u, v);
  }
  return r;
}

// Level test of a member (bottom zb m, height hm mm) against a raft (zr m, tr mm): 0 upper (height out),
// 1 lower, -1 none.
int LevelTest(double zb, double hm, double zr, double tr, double& height) {
  // Levels are in metres and heights in millimetres, hence the factors; 0.01 is a 10 mm tolerance.
  // With zb = zr = -1.0, hm = 800 and tr = 500 the top stands at -0.2 against -0.5, so the member
  // is an upper step with height 300. The upper test comes first, so a member that is both higher
  // and deeper than the raft counts as upper.
  if (hm * 0.001 + zb > tr * 0.001 + zr + 0.01) {
    height = zb * 1000 + hm - (zr * 1000 + tr);
    return 0;
  }
  // The height is not written for a lower step or for none, so callers must not read it then.
  return zr - 0.01 > zb ? 1 : -1;
}

// Finds the one column a body rests on: its own when it holds nothing but that column, or the sole
// column on its first footing, cap or region. Null means there is no such column, and callers then
// treat the body by its member group.
const CColumn* SingleColumn(const CBaseModel& model, const CPunchMember& b) {
  if (b.m_aColumn.GetSize() == 1 && b.m_aWall.GetSize() == 0 && b.m_aPile.GetSize() == 0)
    return model.m_aColumn.GetAt(b.m_aColumn[0]);
  auto only = [&](const CIntArray& cols, const CIntArray& walls) -> const CColumn* {
    return cols.GetSize() == 1 && walls.GetSize() == 0 ? model.m_aColumn.GetAt(cols[0]) : nullptr;
  };
  if (b.m_nKind == kPunchDuji && b.m_aDuji.GetSize() > 0) {
    const CDuji* d = model.m_aDuji.GetAt(b.m_aDuji[0]);
    return only(d->m_aColumn, d->m_aWall);
  }
  if (b.m_nKind == kPunchDais && b.m_aDais.GetSize() > 0) {
    const CDais* d = model.m_aDais.GetAt(b.m_aDais[0]);
    return only(d->m_aColumn, d->m_aWall);
  }
  // Columns of a region are found by their region index m_nSubRaft, as no list is read from the
  // region. Walls are not looked at here, whereas a footing or cap with a wall on it gives null.
  // The pointer counts only when exactly one column matched.
  if (b.m_nKind == kPunchThickArea && b.m_aRaft.GetSize() > 0) {
    const CColumn* found = nullptr;
    int n = 0;
    for (const CColumn* c : model.m_aColumn)
      if (c != nullptr && c->m_nSubRaft == b.m_aRaft[0]) found = c, ++n;
    return n == 1 ? found : nullptr;
  }
  return nullptr;
}

// The footing, cap and region under a body as steps against the bearing raft, in this order.
struct StepMember {
  // Points at a polygon held by the model, so a step must not outlive the member it came from.
  const gePolygon2d* poly = nullptr;
  // Elevations zb and zr are in metres, the heights hm and tr in millimetres, as LevelTest expects
  // them.
  double zb = 0.0, hm = 0.0, zr = 0.0, tr = 0.0;
};

// Fills out with at most one footing, one cap and one region and returns their number, 0 without a
// bearing raft. The order matters because several callers stop at the first entry that passes
// LevelTest. With rectOnly set, caps and regions that are not rectangles are dropped, since a
// bounding rectangle would not describe them; footings are not filtered.
int StepMembers(const CBaseModel& model, const CPunchMember& b, StepMember out[3], bool rectOnly) {
  const CRaft* raft = b.GetBearRaft(model);
  if (raft == nullptr) return 0;
  int n = 0;
  const CDuji* duji = b.GetBearSubDuji(model);
  // The footing named by the bearing id comes first; the body's own footing is used when there is
  // none and the body has exactly one. Caps follow the same rule.
  if (duji == nullptr && b.m_aDuji.GetSize() == 1) duji = model.m_aDuji.GetAt(b.m_aDuji[0]);
  if (duji != nullptr) out[n++] = {&duji->m_poly, duji->m_dBotElev, duji->GetTotH(model), raft->dBotElevat, raft->GetTotalThick(model)};
  const CDais* dais = b.GetBearSubDais(model);
  if (dais == nullptr && b.m_aDais.GetSize() == 1) dais = model.m_aDais.GetAt(b.m_aDais[0]);
  if (dais != nullptr && (!rectOnly || dais->m_poly.IsRect(xTol::kTolApprox)))
    out[n++] = {&dais->m_poly, dais->m_dBotElevat, static_cast<double>(dais->m_nHeight1 + dais->m_nHeight2),
                raft->dBotElevat, raft->GetTotalThick(model)};
  // Chooses which region is the step and which slab it is measured against. A body without a
  // region of its own takes the bearing subregion as the step on the raft. With both, its own
  // region steps against that subregion. With only its own, it steps against the raft.
  const CRaft* base = raft;
  const CRaft* region = nullptr;
  const CRaft* sub = b.GetBearSubRaft(model);
  if (sub != nullptr && b.m_aRaft.GetSize() == 0)
    region = sub;
  else if (sub != nullptr && b.m_aRaft.GetSize() == 1)
    base = sub, region = model.m_aRaft.GetAt(b.m_aRaft[0]);
  else if (sub == nullptr && b.m_aRaft.GetSize() == 1)
    region = model.m_aRaft.GetAt(b.m_aRaft[0]);
  // A region needs nCeng equal to 1 and a positive thickness to count. Its step is measured with
  // thick on both sides, not with GetTotalThick as for footings and caps.
  if (region != nullptr && region->nCeng == 1 && region->thick > 0 &&
      (!rectOnly || region->m_poly.IsRect(xTol::kTolApprox)))
    out[n++] = {&region->m_poly, region->dBotElevat, region->thick, base->dBotElevat, base->thick};
  return n;
}

// Sets bFourDir from the number of directions in the given state: four alike need no separate
// treatment and give 0, one to three give 1. With none in that state the flag keeps its earlier
// value.
void SetFourDir(PunchWorkspace& w, int state) {
  int n = 0;
  for (int k = 1; k <= 4; ++k) n += w.nDirPierState[k] == state;
  if (n == 0) return;
  w.bFourDir = n == 4 ? 0 : 1;
}

int CodeEdition(const CBaseModel& model) { return model.m_nCodeType; }

}  // namespace

// Gives the direction of a side relative to the axes at angle: 1 along +v, 2 along -u, 3 along -v,
// 4 along +u, 0 oblique. On a counter-clockwise outline these are the right, top, left and bottom
// sides, the same numbering as the nDir and dDir arrays. On a clockwise outline 1 and 3, and 2 and
// 4, would swap, so sections have to be turned counter-clockwise first.
int GetLineDirCode(double x1, double y1, double x2, double y2, double angle) {
  const double L = std::hypot(x2 - x1, y2 - y1);
  // A side without length has no direction, and the divisions below would fail.
  if (L < 1e-9) return 0;
  const double c = ((x2 - x1) * std::cos(angle) + (y2 - y1) * std::sin(angle)) / L;
  const double s = ((y2 - y1) * std::cos(angle) - (x2 - x1) * std::sin(angle)) / L;
  // Applied to the sine or cosine near 1, this accepts a deviation of about 0.8°.
  constexpr double kTol = 1e-4;
  if (s > 1 - kTol) return 1;
  if (c < -1 + kTol) return 2;
  if (s < -1 + kTol) return 3;
  if (c > 1 - kTol) return 4;
  return 0;
}

// Picks the axes for the four directions. The single column goes first, then, for kinds 0 and 1,
// the first column with a pier, then the footing or cap itself. If none of these applies the
// global axes (0) are used.
double CPunchMember::GetBodyAngle(const CBaseModel& model) const {
  const CColumn* c = SingleColumn(model, *this);
  if (c == nullptr && (m_nKind == 0 || m_nKind == 1))
    for (INT_PTR i = 0; i < m_aColumn.GetSize() && c == nullptr; ++i)
      if (model.m_aColumn.GetAt(m_aColumn[i])->m_nPier != -1) c = model.m_aColumn.GetAt(m_aColumn[i]);
  if (c != nullptr) {
    // A round column has no side to align with, so it takes the angle of the cap or, failing that,
    // the footing on its node.
    if (c->m_bArc && c->m_nZivNode >= 0 && c->GetZivNodePtr(model) != nullptr) {
      const CElemOnNode* on = c->GetZivNodePtr(model)->GetElemOnNode();
      if (on != nullptr && on->m_nDais >= 0 && on->m_nDais < model.m_aDais.GetSize()) return model.m_aDais[on->m_nDais]->m_dAng;
      if (on != nullptr && on->m_nDuji >= 0 && on->m_nDuji < model.m_aDuji.GetSize()) return model.m_aDuji[on->m_nDuji]->m_dAng;
    }
    return c->m_dAng;
  }
  if (m_nKind == kPunchDuji && m_aDuji.GetSize() > 0) return model.m_aDuji.GetAt(m_aDuji[0])->m_dAng;
  if (m_nKind == kPunchDais && m_aDais.GetSize() > 0) return model.m_aDais.GetAt(m_aDais[0])->m_dAng;
  return 0.0;
}

// Writes 0 for an upper step, 1 for a lower one and -1 for none into kind. The return value is 1
// on each path, so the answer has to be read from kind.
int CPunchMember::GetPierKind(const CBaseModel& model, int* kind) const {
  *kind = -1;
  const CColumn* c = nullptr;
  if ((m_nKind == 0 || m_nKind == 1) && m_aColumn.GetSize() > 0)
    c = model.m_aColumn.GetAt(m_aColumn[0]);
  else if (m_nKind >= 6 && m_nKind <= 8)
    c = SingleColumn(model, *this);
  if (c != nullptr) {
    // A pier definition ends the search. If its type is neither 0 nor 1, kind stays -1 and the
    // members below are not consulted.
    if (const CColumnPierDef* p = c->GetPierDefPtr(model)) {
      if (p->kind == 0 || p->kind == 1) *kind = p->kind;
      return 1;
    }
  }
  StepMember steps[3];
  const int n = StepMembers(model, *this, steps, false);
  // The loop does not stop at a hit, so the last step that passes decides: a region overrides a
  // cap, and a cap overrides a footing. The step checks further down take the first hit instead.
  for (int i = 0; i < n; ++i) {
    double h = 0.0;
    const int k = LevelTest(steps[i].zb, steps[i].hm, steps[i].zr, steps[i].tr, h);
    if (k >= 0) *kind = k;
  }
  return 1;
}

namespace {

// Upper step: rigid where its edge lies within the spread of the body rectangle through height·factor.
void MarkUpperStep(const PunchInput& ctx, const Rect& rb, const Rect& rs, double height, double factor) {
  PunchWorkspace& w = ctx.ws;
  const int code = CodeEdition(ctx.model);
  // A negative factor asks for the default of the code type: 0.5 for 2, 2.0 for 1, 1.0 otherwise.
  // A height of 600 then spreads by 300, 1200 or 600.
  const double f = factor < 0 ? (code == 2 ? 0.5 : code == 1 ? 2.0 : 1.0) : factor;
  const double d = height * f;
  const Rect ro{rb.left - d, rb.bottom - d, rb.right + d, rb.top + d};
  // Index k is 1 right, 2 top, 3 left, 4 bottom. With a spread of 600, a step edge 400 beyond the
  // body is rigid, one 700 beyond is not.
  const bool rigid[5] = {false, rs.right < ro.right + 0.001, rs.top < ro.top + 0.001, rs.left > ro.left - 0.001,
                         rs.bottom > ro.bottom - 0.001};
  const double a[5] = {0, rs.right - rb.right, rs.top - rb.top, rb.left - rs.left, rb.bottom - rs.bottom};
  for (int k = 1; k <= 4; ++k) {
    // A direction that already has a free slab edge keeps its state, so the edges must be marked
    // before the steps are checked.
    if (w.nDirEdge[k] != 0 || !rigid[k]) continue;
    // nPierState records that at least one direction is rigid. StepOfColumn later reads it to
    // decide whether a pier may reduce the depth.
    w.nPierState = 1;
    w.nDirPierState[k] = 1;
    w.dDirA[k] = a[k];
  }
  SetFourDir(w, 1);
}

// Lower step: rigid where its edge stands out less than the top cover + 10 mm.
void MarkLowerStep(const PunchInput& ctx, const Rect& rb, const Rect& rs) {
  PunchWorkspace& w = ctx.ws;
  const CCalPara* para = ctx.model.m_pCalPara;
  // nBHC_Top applies unless it is negative, then nBHC[4] does; without parameters the cover is 40.
  // That default gives a limit of 50: an edge 49 beyond the column is rigid, one 50 beyond is not.
  const double cover = (para != nullptr ? (para->nBHC_Top < 0 ? para->nBHC[4] : para->nBHC_Top) : 40) + 10;
  const bool rigid[5] = {false, rs.right < rb.right + cover - 0.001, rs.top < rb.top + cover - 0.001,
                         rs.left > rb.left - cover + 0.001, rs.bottom > rb.bottom - cover + 0.001};
  const double a[5] = {0, rs.right - rb.right, rs.top - rb.top, rb.left - rs.left, rb.bottom - rs.bottom};
  for (int k = 1; k <= 4; ++k) {
    if (w.nDirEdge[k] != 0 || !rigid[k]) continue;
    // State 2 stands for a lower step, state 1 for an upper one; MarkPierSideEdges acts on 1
    // alone.
    w.nPierState = 2;
    w.nDirPierState[k] = 2;
    w.dDirA[k] = a[k];
  }
  SetFourDir(w, 2);
}

// Column faces in body axes: a round column on a cap or footing node as its square of half side 0.4·D
// about the reference point, otherwise its outline from the second stored vertex on.
Rect ColumnRect(const CBaseModel& model, const CColumn& c, double t) {
  Rect r;
  if (c.m_bArc && c.m_nZivNode >= 0 && c.GetZivNodePtr(model) != nullptr) {
    const CElemOnNode* on = c.GetZivNodePtr(model)->GetElemOnNode();
    if (on != nullptr && ((on->m_nDais >= 0 && on->m_nDais < model.m_aDais.GetSize()) ||
                          (on->m_nDuji >= 0 && on->m_nDuji < model.m_aDuji.GetSize()))) {
      double u, v;
      ToAxes(c.m_pt.x, c.m_pt.y, t, u, v);
      // Half side 0.4·D makes a square of 0.8·D, so a column of diameter 1000 counts as 800 by
      // 800.
      const double h = 0.4 * c.m_dArc;
      r.add(u - h, v - h);
      r.add(u + h, v + h);
      return r;
    }
  }
  for (int i = 1; i < c.m_poly.GetCount(); ++i) {
    double u, v;
    ToAxes(c.m_poly[i].x, c.m_poly[i].y, t, u, v);
    r.add(u, v);
  }
  // With fewer than two stored vertices the result is not ok(). For an upper step the caller then
  // falls back to the hull rectangle, for a lower step it gives up.
  return r;
}

}  // namespace

// Marks the directions in which the step under a single column is rigid. It reads the hull and the
// edge marks from the workspace, so both must be filled before. A body without a single column
// goes to CheckPierOfBody.
void CPunchMember::CheckPierOfColumn(const PunchInput& ctx, double factor) {
  PunchWorkspace& w = ctx.ws;
  const CColumn* c = SingleColumn(ctx.model, *this);
  if (c == nullptr) {
    CheckPierOfBody(ctx, factor);
    return;
  }
  const double t = GetBodyAngle(ctx.model);
  const Rect rb = HullRect(w, t);
  if (!rb.ok()) return;
  // Step rectangle, kind (0 upper, 1 lower) and the height of an upper step.
  Rect rs;
  int kind = -1;
  double height = 0.0;
  if (const CColumnPierDef* p = c->GetPierDefPtr(ctx.model)) {
    // A pier of another type ends the check; footings, caps and regions are not tried in its
    // place.
    if (p->kind != 0 && p->kind != 1) return;
    kind = p->kind;
    height = p->h;
    double u, v;
    // The pier rectangle is laid about the column centre in the body axes, so its sides are
    // parallel to those of rb and can be compared directly.
    ToAxes(c->m_ptCenter.x, c->m_ptCenter.y, t, u, v);
    const double sx = p->GetB(), sy = p->GetH();
    rs.add(u - sx / 2, v - sy / 2);
    rs.add(u + sx / 2, v + sy / 2);
  } else {
    StepMember steps[3];
    const int n = StepMembers(ctx.model, *this, steps, true);
    // The first footing, cap or region that differs in level decides; later ones are not looked
    // at.
    for (int i = 0; i < n && kind < 0; ++i) {
      kind = LevelTest(steps[i].zb, steps[i].hm, steps[i].zr, steps[i].tr, height);
      if (kind >= 0) rs = AxesRect(*steps[i].poly, t);
    }
    if (kind < 0 || !rs.ok()) return;
  }
  if (kind == 0) {
    if (m_nKind != kPunchColumn) return;
    // The spread runs from the column's faces (a round column on a cap or footing node: its square).
    const Rect rc = ColumnRect(ctx.model, *c, t);
    MarkUpperStep(ctx, rc.ok() ? rc : rb, rs, height, factor);
  } else {
    // Lower steps are left out for an upward body and for kinds other than 0, 1 and 6 to 8.
    if (m_bUpward) return;
    if (!(m_nKind == 0 || m_nKind == 1 || (m_nKind >= 6 && m_nKind <= 8))) return;
    // A lower step stands out from the column's faces, not from the body's (a footing, cap or
    // thickened-area body is the step itself).
    const Rect rc = ColumnRect(ctx.model, *c, t);
    if (!rc.ok()) return;
    MarkLowerStep(ctx, rc, rs);
  }
  // The states just set are numbered in axes at t, so the same angle must be stored for
  // GetLineDirCode to match section sides with them. It is stored even when no direction came out
  // rigid.
  w.dDirAngle = t;
}

// A column pier gives its own lists, other kinds go through GetMemberLists. Its result is ignored
// here; for kinds it does not handle both lists are simply empty.
void CPunchMember::GetBodyColumnsAndWalls(const CBaseModel& model, CIntArray& cols, CIntArray& walls) const {
  cols.RemoveAll();
  walls.RemoveAll();
  if (m_nKind == kPunchColumnPier) {
    for (INT_PTR i = 0; i < m_aColumn.GetSize(); ++i) cols.Add(m_aColumn[i]);
    for (INT_PTR i = 0; i < m_aWall.GetSize(); ++i) walls.Add(m_aWall[i]);
    return;
  }
  GetMemberLists(model, cols, walls);
}

// Does the same for a rectangular body of several members. The first column with a pier decides;
// without one, the first footing, cap or region with a level difference does. Piles and bodies
// that do not count as rectangles are left out, as the four directions would have no meaning for
// them.
void CPunchMember::CheckPierOfBody(const PunchInput& ctx, double factor) {
  const CBaseModel& m = ctx.model;
  if (m_nKind == kPunchPile || !IsRectBody(ctx.model)) return;
  const double t = GetBodyAngle(ctx.model);
  CIntArray cols, walls;
  // These kinds use the body's own lists. For the others the members standing on the footing, cap
  // or region are fetched.
  if (m_nKind == 0 || (m_nKind >= 2 && m_nKind <= 4)) {
    for (INT_PTR i = 0; i < m_aColumn.GetSize(); ++i) cols.Add(m_aColumn[i]);
    for (INT_PTR i = 0; i < m_aWall.GetSize(); ++i) walls.Add(m_aWall[i]);
  } else {
    GetBodyColumnsAndWalls(ctx.model, cols, walls);
  }
  double r[4];
  if (!GetMembersBoundInAxes(ctx.model, cols, walls, t, r)) return;
  const Rect rb{r[0], r[1], r[2], r[3]};
  const bool lowerKind = (m_nKind >= 2 && m_nKind <= 4) || (m_nKind >= 6 && m_nKind <= 8);
  PunchWorkspace& w = ctx.ws;
  for (INT_PTR i = 0; i < m_aColumn.GetSize(); ++i) {
    const CColumn* c = m.m_aColumn.GetAt(m_aColumn[i]);
    if (c->m_nPier == -1) continue;
    const CColumnPierDef* p = c->GetPierDefPtr(m);
    // Without a definition or a bearing slab the column search is dropped, and the member steps
    // below still get their turn.
    if (p == nullptr || (GetBearSubRaft(ctx.model) == nullptr && GetBearRaft(ctx.model) == nullptr)) break;
    gePolyCurve curve;
    c->GetRange(m, curve, 0.0, 1);
    gePolygon2d poly;
    curve.AsPolygon(poly);
    const Rect rs = AxesRect(poly, t);
    if (p->kind == 0) {
      // An upper step is measured from the body outline in the workspace, a lower one from the
      // rectangle of the members standing on it.
      MarkUpperStep(ctx, HullRect(w, t), rs, p->h, factor);
      w.dDirAngle = t;
    } else if (p->kind == 1 && !m_bUpward && lowerKind) {
      MarkLowerStep(ctx, rb, rs);
      w.dDirAngle = t;
    }
    // The first column with a usable pier settles the matter, even if no direction was marked;
    // further columns are not looked at.
    return;
  }
  StepMember steps[3];
  const int n = StepMembers(ctx.model, *this, steps, true);
  for (int i = 0; i < n; ++i) {
    double height = 0.0;
    const int kind = LevelTest(steps[i].zb, steps[i].hm, steps[i].zr, steps[i].tr, height);
    if (kind < 0) continue;
    const Rect rs = AxesRect(*steps[i].poly, t);
    if (kind == 0)
      MarkUpperStep(ctx, HullRect(w, t), rs, height, factor);
    else if (!m_bUpward && lowerKind)
      MarkLowerStep(ctx, rb, rs);
    w.dDirAngle = t;
    return;
  }
}

// With the unequal depth option on, resets the four direction depths to dH0 and sums up the pier
// states. Since the depth reductions at piers change dDirH0, calling this after them would undo
// their work. With the option off just the body angle is stored.
void CPunchMember::SummarizeSideStates(const PunchInput& ctx) {
  PunchWorkspace& w = ctx.ws;
  const CCalPara* para = ctx.model.m_pCalPara;
  if (para != nullptr && para->IsPunchUnequalH0()) {
    int n = 0;
    for (int k = 1; k <= 4; ++k) w.dDirH0[k] = w.dH0, n += w.nDirPierState[k] != 0;
    // One to three directions with a step force the four-direction treatment. States 1, 1, 0, 0
    // give n = 2 and bFourDir = 1.
    if (n >= 1 && n <= 3) w.bFourDir = 1;
    const int s = w.nDirPierState[1];
    const bool same = s == w.nDirPierState[2] && s == w.nDirPierState[3] && s == w.nDirPierState[4];
    // Slot 0 holds the common state when the four directions agree, else -1. States 1, 1, 1, 1
    // give 1; states 1, 1, 0, 0 give -1.
    w.nDirPierState[0] = same && s >= 0 && s <= 2 ? s : -1;
    // Without separate directions the stored angle is left as it is.
    if (!w.bFourDir) return;
  }
  w.dDirAngle = GetBodyAngle(ctx.model);
}

// Switches off the section sides that face a rigid upper step. Side i runs from vertex i to i + 1
// and the last one back to vertex 1. Marks are set here but not cleared, so older marks stay in
// force.
void CPunchMember::MarkPierSideEdges(const PunchInput& ctx) {
  PunchWorkspace& w = ctx.ws;
  int kind = -1;
  GetPierKind(ctx.model, &kind);
  if (kind != 0) return;
  for (int i = 1; i <= w.nSectCount; ++i) {
    const int j = i == w.nSectCount ? 1 : i + 1;
    const int c = GetLineDirCode(w.pSectX[i], w.pSectY[i], w.pSectX[j], w.pSectY[j], w.dDirAngle);
    if (c != 0 && w.nDirPierState[c] == 1) w.pSectSideOff[i] = 1;
  }
}

// Decides from the sides switched on and off whether a cone can form. With a pile raft the answer
// is yes at once. Otherwise a cone needs at least one side switched on, and a section with no side
// off passes.
bool IsPunchConeFormed(const CPunchWorkspace& w) {
  if (w.bPileRaft) return true;
  const int n = w.nSectCount;
  int off[kPunchBufSize], on[kPunchBufSize], nOff = 0, nOn = 0;
  for (int i = 1; i <= n; ++i) {
    bool isOff = w.pSectSideOff[i] != 0;
    if (w.bFourDir && n == 4) {
      const int j = i == n ? 1 : i + 1;
      const int c = GetLineDirCode(w.pSectX[i], w.pSectY[i], w.pSectX[j], w.pSectY[j], w.dDirAngle);
      // On a four-sided section with separate directions, a side facing a rigid upper step is
      // counted as on, although MarkPierSideEdges may have switched it off.
      if (c != 0) isOff = isOff && w.nDirPierState[c] != 1;
    }
    if (isOff)
      off[nOff++] = i;
    else
      on[nOn++] = i;
  }
  if (nOn == 0) return false;
  if (nOff == 0) return true;
  auto oneRun = [](const int* list, int count) {
    // The lists are filled in ascending order, so a difference of 1 means two neighbouring sides.
    return count == 1 || (count == 2 && list[1] - list[0] == 1);
  };
  if ((oneRun(off, nOff) || oneRun(on, nOn)) && w.nSectRecCount > 0) {
    for (int r = 0; r < w.nSectRecCount; ++r) {
      const PunchSectRec& rec = w.pSectRec[r];
      // When the sides off or on form one run, a record with a nonzero dCabX or dCabY needs a
      // nonzero dIsx or dIsy beside it; a zero there means that no cone forms.
      if ((std::fabs(rec.dCabX) > 1e-6 && std::fabs(w.dIsx) < 1e-6) ||
          (std::fabs(rec.dCabY) > 1e-6 && std::fabs(w.dIsy) < 1e-6))
        return false;
    }
  }
  return true;
}

namespace {

// Zero or a positive factor is taken as given. A negative one is replaced by 2.0 for code type 1,
// 0.5 for 2 and 1.0 for the rest, the same defaults as in MarkUpperStep.
double EditionFactor(const CBaseModel& model, double f) {
  if (f >= 0) return f;
  const int code = CodeEdition(model);
  return code == 1 ? 2.0 : code == 2 ? 0.5 : 1.0;
}

// The step the body's second bearing id names, in axes t into rs: a region of the bearing raft, a cap or a
// footing sunk below it (lower; regions and caps rectangular) or raised above it. 0 lower step, 1 upper
// step, -1 none.
int StepUnderBearingRegion(const CBaseModel& model, const CPunchMember& b, bool lower, double t, Rect& rs) {
  const CRaft* raft = b.GetBearRaft(model);
  // Elevation in metres plus thickness in millimetres, brought to metres. The comparisons below
  // have no 10 mm tolerance, unlike LevelTest, so a smaller difference already counts as a step.
  const double bearZ = b.GetBearElevation(model), bearTop = bearZ + b.GetBearThickness(model) * 0.001;
  const gePolygon2d* step = nullptr;
  // The three kinds form one chain: once a region with nCeng 1 and a thickness is found, a failed
  // level test ends in -1 and caps or footings are not tried.
  if (const CRaft* r = b.GetBearSubRaft(model); r != nullptr && r->nCeng == 1 && r->thick > 0 && raft != nullptr) {
    if (lower ? (r->dBotElevat < raft->dBotElevat && r->m_poly.IsRect(xTol::kTolApprox))
              : r->dBotElevat + r->thick * 0.001 > raft->dBotElevat + raft->thick * 0.001)
      step = &r->m_poly;
  } else if (const CDais* d = b.GetBearSubDais(model)) {
    if (lower ? (d->m_dBotElevat < bearZ && d->m_poly.IsRect(xTol::kTolApprox))
              : d->m_dBotElevat + (d->m_nHeight1 + d->m_nHeight2) * 0.001 > bearTop)
      step = &d->m_poly;
  } else if (const CDuji* f = b.GetBearSubDuji(model)) {
    if (lower ? f->m_dBotElev < bearZ : f->m_dBotElev + f->GetTotH(model) * 0.001 > bearTop) step = &f->m_poly;
  }
  if (step == nullptr) return -1;
  rs = AxesRect(*step, t);
  return lower ? 0 : 1;
}

// Column rectangle and step rectangle of a single-column body in the column's axes; 0 lower step,
// 1 upper step, -1 none. alpha: slope of a lower pier (deg), hp its height; 0 for member steps.
int StepOfColumn(const PunchInput& ctx, const CPunchMember& b, bool lower, double t, Rect& rm, Rect& rs, double& hp,
                 double& alpha) {
  const CBaseModel& m = ctx.model;
  const PunchWorkspace& w = ctx.ws;
  if (b.m_nKind != kPunchColumn || b.m_aColumn.GetSize() != 1) return -1;
  const CColumn* c = m.m_aColumn.GetAt(b.m_aColumn[0]);
  gePolyCurve curve;
  gePolygon2d poly;
  // The outline for round columns comes from GetPunchOutline, for others from GetRange. The step
  // outline below is fetched the same way, so that both rectangles are comparable.
  if (c->m_bArc)
    c->GetPunchOutline(m, curve, 0.0, 0);
  else
    c->GetRange(m, curve, 0.0, 0);
  curve.AsPolygon(poly);
  rm = AxesRect(poly, t);
  // A height of 0 tells ApplyLowerStep that the step is a region, cap or footing and not a sloped
  // pier.
  hp = alpha = 0.0;
  const CColumnPierDef* p = c->GetPierDefPtr(m);
  // A lower pier counts only while no rigid step has been recorded, an upper one only after
  // CheckPierOfColumn has recorded an upper state. The pier check therefore has to come first. The
  // last argument 1 in the outline calls below asks for the outline with the pier.
  if (p != nullptr && p->kind == (lower ? 1 : 0) && w.nPierState == (lower ? 0 : 1)) {
    curve.RemoveAll();
    if (c->m_bArc)
      c->GetPunchOutline(m, curve, 0.0, 1);
    else
      c->GetRange(m, curve, 0.0, 1);
    poly.RemoveAll();
    curve.AsPolygon(poly);
    rs = AxesRect(poly, t);
    hp = p->h;
    alpha = p->h1;
    return lower ? 0 : 1;
  }
  // A column with a pier that does not fit the request gives no step; the slab regions are used
  // only for columns without one.
  if (p != nullptr) return -1;
  return StepUnderBearingRegion(ctx.model, b, lower, t, rs);
}

// Member rectangle and step rectangle of a rectangular body of several members in axes t: the first
// column with a pier (lower: its type must be 1), else a sunk or raised region, cap or footing of the
// second bearing id. Upper steps take columns only. 0 lower step, 1 upper step, -1 none.
int StepOfBody(const CBaseModel& model, const CPunchMember& b, bool lower, double t, Rect& rm, Rect& rs, double& hp,
               double& alpha) {
  hp = alpha = 0.0;
  if (!b.IsRectBody(model) || (b.m_aColumn.GetSize() == 0 && b.m_aWall.GetSize() == 0)) return -1;
  // Bodies that include piles, footings, caps or regions are not handled here, just plain groups
  // of columns and walls.
  if (b.m_aPile.GetSize() || b.m_aDuji.GetSize() || b.m_aDais.GetSize() || b.m_aRaft.GetSize()) return -1;
  if (!lower && b.m_aWall.GetSize() != 0) return -1;
  CIntArray none;
  double r[4];
  if (!GetMembersBoundInAxes(model, b.m_aColumn, lower ? b.m_aWall : none, t, r)) return -1;
  rm = Rect{r[0], r[1], r[2], r[3]};
  // Piers are searched for lower steps alone. An upper request goes straight to the region, cap or
  // footing of the bearing id.
  if (lower) {
    for (INT_PTR i = 0; i < b.m_aColumn.GetSize(); ++i) {
      const CColumn* c = model.m_aColumn.GetAt(b.m_aColumn[i]);
      const CColumnPierDef* p = c->GetPierDefPtr(model);
      if (p == nullptr) continue;
      // The first column with a pier decides; if its type is not 1, no other column is tried.
      if (p->kind != 1) return -1;
      gePolyCurve curve;
      c->GetRange(model, curve, 0.0, 1);
      gePolygon2d poly;
      curve.AsPolygon(poly);
      rs = AxesRect(poly, t);
      hp = p->h;
      alpha = p->h1;
      return 0;
    }
  }
  return StepUnderBearingRegion(model, b, lower, t, rs);
}

// Distances from the member rectangle to the step rectangle per direction, and the governing ones
// across x and y (the direction without a slab edge when exactly one of a pair has one).
void StepDistances(const PunchInput& ctx, const Rect& rm, const Rect& rs, bool clamp, double d[5], double& bx,
                   double& by) {
  const PunchWorkspace& w = ctx.ws;
  d[1] = rs.right - rm.right, d[2] = rs.top - rm.top, d[3] = rm.left - rs.left, d[4] = rm.bottom - rs.bottom;
  // A step edge lying inside the member rectangle would give a negative distance. With clamp set
  // it counts as 0, so no more than the full reach is taken off.
  if (clamp)
    for (int k = 1; k <= 4; ++k) d[k] = std::max(d[k], 0.0);
  // With distances 300 to the right and 500 to the left, a slab edge on the right alone gives 500,
  // since the cone does not form towards that edge. With edges on both sides or on neither, the
  // smaller value 300 governs.
  auto pick = [&](int a, int b) {
    if ((w.nDirEdge[a] != 0) != (w.nDirEdge[b] != 0)) return w.nDirEdge[a] != 0 ? d[b] : d[a];
    return std::min(d[a], d[b]);
  };
  bx = pick(1, 3);
  by = pick(2, 4);
}

}  // namespace

namespace {

// Lower-step reduction of the depths (sloped pier when hp > 0, else a sunk member).
void ApplyLowerStep(const PunchInput& ctx, const CPunchMember& body, const Rect& rm, const Rect& rs, double hp,
                    double alpha, double f) {
  PunchWorkspace& w = ctx.ws;
  double d[5], bx, by;
  StepDistances(ctx, rm, rs, true, d, bx, by);
  // The depth is kept in h0 before dH0 changes, so that the tests work with the full value. The
  // cover is added because the cone is traced through the whole slab height.
  const double c = body.GetSlabCover(ctx.model, 1), h0 = w.dH0;
  if (hp > 0) {
    const double rad = alpha * std::numbers::pi / 180.0;
    const bool sloped = alpha < 89.9999999999;
    // fp is the horizontal run of the sloped pier face, cot its run per unit height. From 90° on
    // both are 0 and the face is upright.
    const double fp = sloped ? hp / std::tan(rad) : 0.0;
    const double cot = sloped ? 1.0 / std::tan(rad) : 0.0;
    const double R = (h0 + c) * f, mm = std::min(bx - fp, by - fp);
    // R is the cone's horizontal reach, mm the room left after the slope. With h0 = 950, c = 50, f
    // = 1, a 45° slope 300 high and 800 to the step edge, R = 1000, mm = 800 - 300 = 500 and cot =
    // 1. The depth falls by 500 / 2 = 250 to 700.
    if (R > mm) w.dH0 = h0 - std::max((R - mm) / (cot + f), 0.0);
    for (int k = 1; k <= 4; ++k) {
      // Each direction without a slab edge is reduced from its own depth and distance. The
      // distance dDirA follows the reduced depth, and the flag makes later steps read the values
      // per direction.
      if (w.nDirEdge[k] != 0) continue;
      const double Rk = (c + w.dDirH0[k]) * f;
      if (Rk > d[k] - fp) {
        w.dDirH0[k] -= std::max((Rk - (d[k] - fp)) / (cot + f), 0.0);
        w.dDirA[k] = w.dDirH0[k];
        w.bFourDir = 1;
      }
    }
  } else {
    // Sunk region, cap or footing: the cone reaches its side within H·f.
    const double H = h0 + c, mm = std::min(bx, by);
    // The same relation with an upright side. For H = 1000, f = 1 and 700 to the edge, 300 is
    // taken off; an edge at 1000 or more changes nothing.
    if (H * f > mm) w.dH0 = h0 - std::max(H - mm / f, 0.0);
    for (int k = 1; k <= 4; ++k) {
      const double Hk = c + w.dDirH0[k];
      if (Hk * f > d[k] && w.nDirEdge[k] == 0) {
        w.dDirH0[k] -= std::max(Hk - d[k] / f, 0.0);
        w.dDirA[k] = w.dDirH0[k];
        w.bFourDir = 1;
      }
    }
  }
  // If the four depths agree within 1e-6 there is nothing to treat separately, and bFourDir is
  // cleared even if it was set before this call.
  bool equal = true;
  for (int k = 2; k <= 4; ++k) equal = equal && std::fabs(w.dDirH0[k] - w.dDirH0[1]) <= 1e-6;
  if (equal) w.bFourDir = 0;
}

void ApplyUpperStep(const PunchInput& ctx, const Rect& rm, const Rect& rs, double f) {
  PunchWorkspace& w = ctx.ws;
  double d[5], bx, by;
  StepDistances(ctx, rm, rs, false, d, bx, by);
  w.dH0 = std::min(w.dH0, f * std::min(bx, by));
  int limited = 0;
  for (int k = 1; k <= 4; ++k) {
    // Depths per direction change only where the step was marked rigid as an upper one and no slab
    // edge lies.
    if (w.nDirPierState[k] != 1 || w.nDirEdge[k] != 0) continue;
    if (w.dDirH0[k] > d[k] * f) {
      w.dDirH0[k] = d[k] * f;
      w.bFourDir = 1;
      ++limited;
    }
  }
  // When all four directions were limited, the flag is cleared again; no comparison of the four
  // values is made here.
  if (limited == 4) w.bFourDir = 0;
}

bool IsSingleColumnBody(const CPunchMember& b) {
  return b.m_nKind == kPunchColumn && b.m_aColumn.GetSize() == 1 && b.m_aWall.GetSize() == 0 &&
         b.m_aPile.GetSize() == 0 && b.m_aDuji.GetSize() == 0 && b.m_aDais.GetSize() == 0 && b.m_aRaft.GetSize() == 0;
}

}  // namespace

// Lowers dH0 and the direction depths where the cone would reach the edge of a lower step. The
// direction depths must hold their start values by then, as they are reduced in place. Bodies
// other than one bare column go to the version for groups.
void CPunchMember::ReduceDepthAtLowerPier(const PunchInput& ctx, double factor) {
  if (!IsSingleColumnBody(*this)) {
    ReduceDepthAtLowerPierOfBody(ctx, factor);
    return;
  }
  PunchWorkspace& w = ctx.ws;
  const double f = EditionFactor(ctx.model, factor);
  const double t = GetBodyAngle(ctx.model);
  Rect rm, rs;
  double hp = 0.0, alpha = 0.0;
  if (StepOfColumn(ctx, *this, true, t, rm, rs, hp, alpha) != 0 || !rm.ok() || !rs.ok()) return;
  ApplyLowerStep(ctx, *this, rm, rs, hp, alpha, f);
  // Direction values make sense only in the axes they were worked out in, so the angle is stored
  // along with them.
  if (w.bFourDir) w.dDirAngle = t;
}

// The group version works in axes from GetMembersAngle. The stored angle comes from
// GetMembersDirAngle and changes just when that finds members; otherwise the earlier one remains.
void CPunchMember::ReduceDepthAtLowerPierOfBody(const PunchInput& ctx, double factor) {
  PunchWorkspace& w = ctx.ws;
  const double f = EditionFactor(ctx.model, factor);
  const double t = GetMembersAngle(ctx.model);
  Rect rm, rs;
  double hp = 0.0, alpha = 0.0;
  if (StepOfBody(ctx.model, *this, true, t, rm, rs, hp, alpha) != 0 || !rm.ok() || !rs.ok()) return;
  ApplyLowerStep(ctx, *this, rm, rs, hp, alpha, f);
  double a = 0.0;
  if (w.bFourDir && GetMembersDirAngle(ctx.model, a)) w.dDirAngle = a;
}

// Limits the depths by the distance to the edge of an upper step. The test looks at the kind and
// the number of columns alone, not at the other member lists as ReduceDepthAtLowerPier does.
void CPunchMember::ReduceDepthAtUpperPier(const PunchInput& ctx, double factor) {
  if (!(m_nKind == kPunchColumn && m_aColumn.GetSize() == 1)) {
    ReduceDepthAtUpperPierOfBody(ctx, factor);
    return;
  }
  PunchWorkspace& w = ctx.ws;
  const double f = EditionFactor(ctx.model, factor);
  const double t = GetBodyAngle(ctx.model);
  Rect rm, rs;
  double hp = 0.0, alpha = 0.0;
  if (StepOfColumn(ctx, *this, false, t, rm, rs, hp, alpha) != 1 || !rm.ok() || !rs.ok()) return;
  ApplyUpperStep(ctx, rm, rs, f);
  if (w.bFourDir) w.dDirAngle = t;
}

void CPunchMember::ReduceDepthAtUpperPierOfBody(const PunchInput& ctx, double factor) {
  PunchWorkspace& w = ctx.ws;
  const double f = EditionFactor(ctx.model, factor);
  const double t = GetMembersAngle(ctx.model);
  Rect rm, rs;
  double hp = 0.0, alpha = 0.0;
  if (StepOfBody(ctx.model, *this, false, t, rm, rs, hp, alpha) != 1 || !rm.ok() || !rs.ok()) return;
  ApplyUpperStep(ctx, rm, rs, f);
  double a = 0.0;
  if (w.bFourDir && GetDirAngle(ctx.model, a)) w.dDirAngle = a;
}

// Writes the effective depth per section side into out, 1-based. Sides switched off are skipped
// and their entries left untouched, so the caller has to preset the array.
int GetSectionSideDepths(const PunchInput& ctx, double* out) {
  const PunchWorkspace& w = ctx.ws;
  for (int i = 1; i <= w.nSectCount; ++i) {
    if (w.pSectSideOff[i] != 0) continue;
    const int j = i == w.nSectCount ? 1 : i + 1;
    // An oblique side has code 0 and takes the depth in slot 0.
    out[i] = w.dDirH0[GetLineDirCode(w.pSectX[i], w.pSectY[i], w.pSectX[j], w.pSectY[j], w.dDirAngle)];
  }
  return 1;
}

// ---- free slab edges and the cut at a straight slab edge ----
namespace punchedge {

using punchgeo::Item;
using punchgeo::Poly;

// Compared with |sin| or |cos|, so a line counts as parallel within about 1e-6 rad. This is far
// stricter than GetLineDirCode, which allows roughly 0.8°.
constexpr double kEdgeAngleTol = 1e-6;

struct AxisBox {
  double l = DBL_MAX, b = DBL_MAX, r = -DBL_MAX, t = -DBL_MAX;
  void add(double u, double v) { l = std::min(l, u), r = std::max(r, u), b = std::min(b, v), t = std::max(t, v); }
  void add(const AxisBox& o) {
    // An empty box is ignored, as its DBL_MAX corners would otherwise blow up the result.
    if (o.ok()) add(o.l, o.b), add(o.r, o.t);
  }
  bool ok() const { return l <= r && b <= t; }
};

void ToBodyAxes(double x, double y, double t, double& u, double& v) {
  u = x * std::cos(t) + y * std::sin(t);
  v = y * std::cos(t) - x * std::sin(t);
}
// Inverse of ToBodyAxes for the same t; with t = 90°, u = 1 and v = 0 it gives back (0, 1).
void FromBodyAxes(double u, double v, double t, double& x, double& y) {
  x = u * std::cos(t) - v * std::sin(t);
  y = u * std::sin(t) + v * std::cos(t);
}

AxisBox BoxOfPolygon(const gePolygon2d& poly, double t) {
  AxisBox r;
  for (int i = 0; i < poly.GetCount(); ++i) {
    double u, v;
    ToBodyAxes(poly[i].x, poly[i].y, t, u, v);
    r.add(u, v);
  }
  return r;
}

// withPier chooses the outline with or without the pier. The punch flag makes a difference for
// round columns only.
gePolygon2d ColumnPolygon(const CBaseModel& model, const CColumn& c, int withPier, bool punch) {
  gePolyCurve curve;
  if (punch && c.m_bArc)
    c.GetPunchOutline(model, curve, 0.0, withPier);
  else
    c.GetRange(model, curve, 0.0, withPier);
  gePolygon2d poly;
  curve.AsPolygon(poly);
  return poly;
}

gePolygon2d WallPolygon(const CBaseModel& model, const CShearWall& w) {
  gePolygon2d poly;
  w.GetOutlinePolygon(model, poly, 0.0, 0.0);
  return poly;
}

double WallThick(const CBaseModel& model, const CShearWall& w) {
  // The wall's own thickness goes first; zero or less means that the one from its definition
  // applies.
  return w.m_nThick > 0 ? w.m_nThick : w.GetDefThick(model);
}
// Direction turned back by 90°, so that in the resulting axes the thickness lies along u and the
// length along v. BodyReference and BuilderSizes rely on this when they store thickness in a and
// length in b.
double WallNormal(const CShearWall& w) { return w.m_line.Direction1() - std::numbers::pi / 2; }

// Relation of a line direction to an angle: 1 parallel, 2 perpendicular, 0 oblique.
int DirectionRelation(double dir, double t) {
  // The absolute values make opposite directions equal, so it does not matter which way an edge
  // runs.
  const double s = std::fabs(std::sin(dir - t)), c = std::fabs(std::cos(dir - t));
  if (s < kEdgeAngleTol) return 1;
  if (c < kEdgeAngleTol) return 2;
  return 0;
}

int CodeEditionOfModel(const CBaseModel& model) { return model.m_nCodeType; }
// The cast turns negative ids into huge numbers, so one comparison accepts 0 to 9999.
bool IsRaftId(int id) { return static_cast<unsigned>(id) < 10000u; }

// Columns and walls standing in a raft region (by the members' region index).
void MembersOfRegion(const CBaseModel& model, int region, CIntArray& cols, CIntArray& walls) {
  for (INT_PTR i = 0; i < model.m_aColumn.GetSize(); ++i)
    if (model.m_aColumn[i] != nullptr && model.m_aColumn[i]->m_nSubRaft == region) cols.Add(static_cast<int>(i));
  for (INT_PTR i = 0; i < model.m_aShearWall.GetSize(); ++i)
    if (model.m_aShearWall[i] != nullptr && model.m_aShearWall[i]->m_nSubRaft == region) walls.Add(static_cast<int>(i));
}

void CopyList(const CIntArray& from, CIntArray& to) {
  // The target is emptied first, so source and target must be different lists.
  to.RemoveAll();
  for (INT_PTR i = 0; i < from.GetSize(); ++i) to.Add(from[i]);
}

// Slab outline of the body, 1-based and closed by a repeated first vertex; n edges.
int SlabEdges(const CBaseModel& model, const CPunchMember& body, std::vector<double>& x, std::vector<double>& y) {
  // The two extra places hold the unused slot 0 and the repeated first vertex at n + 1.
  x.assign(kPunchBufSize + 2, 0.0);
  y.assign(kPunchBufSize + 2, 0.0);
  const int n = body.GetBearOutline(model, x.data(), y.data(), kPunchBufSize);
  // Too few points or a full buffer give 0, and loops from 1 to n then do nothing.
  if (n < 3 || n >= kPunchBufSize) return 0;
  x[n + 1] = x[1], y[n + 1] = y[1];
  return n;
}

// Moves point i onto the slab edges of list: one edge to its foot, two neighbouring edges to their
// shared corner, two others to the crossing of their lines. True when it moved.
bool MoveOntoEdges(double& px, double& py, const std::vector<int>& list, const std::vector<double>& sx,
                   const std::vector<double>& sy, int n) {
  if (list.size() == 1) {
    const int j = list[0];
    const geLine2d e(gePoint2d(sx[j], sy[j]), gePoint2d(sx[j + 1], sy[j + 1]));
    double sd = 0.0, t = 0.0;
    const gePoint2d foot = e.GetPerpFoot(gePoint2d(px, py), sd, t);
    // The foot must lie on the edge itself, with a small allowance at both ends; a point beyond
    // the end stays where it is.
    if (t > -1e-6 && t < 1.000001) {
      px = foot.x, py = foot.y;
      return true;
    }
    return false;
  }
  // No edge, or three and more, gives no clear target, so the point is not moved.
  if (list.size() != 2) return false;
  const int j1 = list[0], j2 = list[1];
  // Edge j runs from vertex j to j + 1, so neighbours j1 and j1 + 1 share vertex j2. The list must
  // be ascending for this test, as its builders leave it.
  if (j2 == j1 + 1) {
    px = sx[j2], py = sy[j2];
    return true;
  }
  // The last edge closes the outline, so edges 1 and n meet in vertex 1.
  if (j1 == 1 && j2 == n) {
    px = sx[1], py = sy[1];
    return true;
  }
  const geLine2d a(gePoint2d(sx[j1], sy[j1]), gePoint2d(sx[j1 + 1], sy[j1 + 1]));
  const geLine2d b(gePoint2d(sx[j2], sy[j2]), gePoint2d(sx[j2 + 1], sy[j2 + 1]));
  gePoint2d p1, p2;
  // Parallel lines have no single crossing, and the point stays.
  if (a.IntersectWithLine(b, p1, p2, 0) == 1) {
    px = p1.x, py = p1.y;
    return true;
  }
  return false;
}

// Repeated vertices dropped (0.001 mm), counter-clockwise.
Poly PurgedCcw(const Poly& p) {
  Poly q;
  for (int i = 1; i <= p.n(); ++i) {
    // Compares with the last vertex kept, not the last one read, so a chain of tiny steps is
    // thinned correctly. The order of vertices is kept as it comes; callers turn the result with
    // MakeCcw.
    if (q.n() > 0 && std::hypot(p.x[i] - q.x[q.n()], p.y[i] - q.y[q.n()]) < 1e-3) continue;
    q.add(p.x[i], p.y[i]);
  }
  while (q.n() > 1 && std::hypot(q.x[q.n()] - q.x[1], q.y[q.n()] - q.y[1]) < 1e-3) q.x.pop_back(), q.y.pop_back();
  return q;
}

bool IsRectPoly(const Poly& p) {
  if (p.n() != 4) return false;
  gePolygon2d g;
  for (int i = 1; i <= p.n(); ++i) g.Add(gePoint2d(p.x[i], p.y[i]));
  return g.IsRect(xTol::kTolApprox);
}

// Whether a moved polygon may replace the old one: any shape for a long-limb group, else rectangle for
// rectangle or the same vertex count between non-rectangles.
bool AcceptMoved(const Poly& old, const Poly& moved, int kind) {
  // Moving vertices onto one corner can leave a triangle, which is refused for any kind.
  if (moved.n() < 4) return false;
  if (kind == kPunchLongLimbGroup) return true;
  // A rectangle cut to another rectangle passes, an L-shape with six vertices that keeps six
  // passes, but a rectangle turned into a skewed quadrilateral is refused.
  const bool r1 = IsRectPoly(old), r2 = IsRectPoly(moved);
  if (r1 && r2) return true;
  return !r1 && !r2 && old.n() == moved.n();
}

// Offset of a polygon by the taper routine (counter-clockwise result).
Poly TaperOffset(const Poly& p, double d) { return punchgeo::Offset(p, d); }

}  // namespace punchedge

// ---- reference axes and rectangles of a body ----

double GetAngleOfMembers(const CBaseModel& model, const CIntArray& cols, const CIntArray& walls) {
  using namespace punchedge;
  // Order of choice for the group's axes: the first column with a pier, then the normal of the
  // longest wall, then the column with the largest B·H, else 0. Among equals the first one wins.
  for (INT_PTR i = 0; i < cols.GetSize(); ++i) {
    const CColumn* c = Item<CColumn>(model.m_aColumn, cols[i]);
    if (c->GetPierDefPtr(model) != nullptr) return c->m_dAng;
  }
  if (walls.GetSize() > 0) {
    const CShearWall* best = nullptr;
    double len = -1.0;
    for (INT_PTR i = 0; i < walls.GetSize(); ++i) {
      const CShearWall* w = Item<CShearWall>(model.m_aShearWall, walls[i]);
      const double l2 = w->m_line.LenSqure();
      if (l2 > len) len = l2, best = w;
    }
    return WallNormal(*best);
  }
  const CColumn* best = nullptr;
  // Starting below zero lets a column without a definition, counted with area 0, still supply the
  // angle.
  double area = -1.0;
  for (INT_PTR i = 0; i < cols.GetSize(); ++i) {
    const CColumn* c = Item<CColumn>(model.m_aColumn, cols[i]);
    const CColumnDef* d = c->GetColumnDef(model);
    const double a = d != nullptr ? d->B * d->H : 0.0;
    if (a > area) area = a, best = c;
  }
  return best != nullptr ? best->m_dAng : 0.0;
}

int GetMembersBoundInAxes(const CBaseModel& model, const CIntArray& cols, const CIntArray& walls, double angle,
                          double rect[4]) {
  using namespace punchedge;
  // Returns 0 and leaves rect alone when there is nothing to bound. Otherwise the order is left,
  // bottom, right, top, the same as the fields of Rect and AxisBox, which callers fill from it
  // directly.
  if (cols.GetSize() == 0 && walls.GetSize() == 0) return 0;
  AxisBox box;
  for (INT_PTR i = 0; i < cols.GetSize(); ++i)
    box.add(BoxOfPolygon(ColumnPolygon(model, *Item<CColumn>(model.m_aColumn, cols[i]), 0, false), angle));
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    box.add(BoxOfPolygon(WallPolygon(model, *Item<CShearWall>(model.m_aShearWall, walls[i])), angle));
  if (!box.ok()) return 0;
  rect[0] = box.l, rect[1] = box.b, rect[2] = box.r, rect[3] = box.t;
  return 1;
}

int GetMembersBoundRect(const CBaseModel& model, const CIntArray& cols, const CIntArray& walls, double& a, double& b,
                        double& angle, double& cx, double& cy) {
  using namespace punchedge;
  if (cols.GetSize() == 0 && walls.GetSize() == 0) return 0;
  const CShearWall* longest = nullptr;
  double len = -1.0;
  for (INT_PTR i = 0; i < walls.GetSize(); ++i) {
    const CShearWall* w = Item<CShearWall>(model.m_aShearWall, walls[i]);
    const double l = w->m_line.Length();
    if (l > len) len = l, longest = w;
  }
  const CColumn* first = cols.GetSize() > 0 ? Item<CColumn>(model.m_aColumn, cols[0]) : nullptr;
  // With walls the longest one sets the axes; without walls the first column does, which exists
  // because one of the lists is not empty.
  angle = longest != nullptr ? WallNormal(*longest) : first->m_dAng;
  double r[4];
  if (!GetMembersBoundInAxes(model, cols, walls, angle, r)) return 0;
  a = r[2] - r[0];
  b = r[3] - r[1];
  // Limits elongated groups. A wall 200 thick and 6000 long gives a = 200 and b = min(6000, 800) =
  // 800. Without walls the limits are 4·B and 4·H of the first column. The centre below is still
  // that of the full rectangle.
  if (longest != nullptr) {
    const double cap = 4 * WallThick(model, *longest);
    a = std::min(a, cap), b = std::min(b, cap);
  } else if (const CColumnDef* d = first->GetColumnDef(model)) {
    a = std::min(a, 4 * d->B), b = std::min(b, 4 * d->H);
  }
  FromBodyAxes((r[0] + r[2]) / 2, (r[1] + r[3]) / 2, angle, cx, cy);
  return 1;
}

const CColumn* CPunchMember::GetDirColumn(const CBaseModel& model) const {
  using namespace punchedge;
  // Kinds 0 and 1 give their first column even when there are several, unlike SingleColumn, which
  // asks for exactly one.
  if (m_nKind == 0 || m_nKind == 1)
    return m_aColumn.GetSize() > 0 ? Item<CColumn>(model.m_aColumn, m_aColumn[0]) : nullptr;
  auto only = [&](const CIntArray& cols, const CIntArray& walls) -> const CColumn* {
    return cols.GetSize() == 1 && walls.GetSize() == 0 ? Item<CColumn>(model.m_aColumn, cols[0]) : nullptr;
  };
  if (m_nKind == kPunchDuji && m_aDuji.GetSize() > 0) {
    const CDuji* d = Item<CDuji>(model.m_aDuji, m_aDuji[0]);
    return only(d->m_aColumn, d->m_aWall);
  }
  if (m_nKind == kPunchDais && m_aDais.GetSize() > 0) {
    const CDais* d = Item<CDais>(model.m_aDais, m_aDais[0]);
    return only(d->m_aColumn, d->m_aWall);
  }
  if (m_nKind == kPunchThickArea && m_aRaft.GetSize() > 0) {
    CIntArray cols, walls;
    MembersOfRegion(model, m_aRaft[0], cols, walls);
    // Walls in the region do not matter here; one column is enough.
    return cols.GetSize() == 1 ? Item<CColumn>(model.m_aColumn, cols[0]) : nullptr;
  }
  return nullptr;
}

// A direction column decides through its punching angle; without one the member group does. The
// return value is 0 when neither is found, and angle is then 0.
int CPunchMember::GetDirAngle(const CBaseModel& model, double& angle) const {
  if (const CColumn* c = GetDirColumn(model)) {
    angle = c->GetPunchAngle(model);
    return 1;
  }
  return GetMembersDirAngle(model, angle);
}

bool CPunchMember::GetMemberLists(const CBaseModel& model, CIntArray& cols, CIntArray& walls) const {
  using namespace punchedge;
  // Lists are cleared in any case, so after false they hold no leftovers. Kinds 0 and 1 are not
  // handled and give false, as does a footing, cap or region without members.
  cols.RemoveAll();
  walls.RemoveAll();
  if (m_nKind >= 2 && m_nKind <= 4) {
    CopyList(m_aColumn, cols), CopyList(m_aWall, walls);
  } else if (m_nKind == kPunchDuji && m_aDuji.GetSize() > 0) {
    const CDuji* d = Item<CDuji>(model.m_aDuji, m_aDuji[0]);
    CopyList(d->m_aColumn, cols), CopyList(d->m_aWall, walls);
  } else if (m_nKind == kPunchDais && m_aDais.GetSize() > 0) {
    const CDais* d = Item<CDais>(model.m_aDais, m_aDais[0]);
    CopyList(d->m_aColumn, cols), CopyList(d->m_aWall, walls);
  } else if (m_nKind == kPunchThickArea && m_aRaft.GetSize() > 0) {
    MembersOfRegion(model, m_aRaft[0], cols, walls);
  } else {
    return false;
  }
  return cols.GetSize() > 0 || walls.GetSize() > 0;
}

int CPunchMember::GetMembersDirAngle(const CBaseModel& model, double& angle) const {
  CIntArray cols, walls;
  if (!GetMemberLists(model, cols, walls)) {
    angle = 0.0;
    return 0;
  }
  angle = GetAngleOfMembers(model, cols, walls);
  return 1;
}

double CPunchMember::GetMembersAngle(const CBaseModel& model) const {
  using namespace punchedge;
  // A column with a pier sets the axes for whatever kind the body is. Failing that, kinds 1 to 4
  // use the group rule and others the global axes.
  for (INT_PTR i = 0; i < m_aColumn.GetSize(); ++i) {
    const CColumn* c = Item<CColumn>(model.m_aColumn, m_aColumn[i]);
    if (c->GetPierDefPtr(model) != nullptr) return c->m_dAng;
  }
  if (m_nKind >= 1 && m_nKind <= 4) return GetAngleOfMembers(model, m_aColumn, m_aWall);
  return 0.0;
}

// Tells whether the four-direction treatment applies. Kinds 0 to 2 count as rectangles by
// definition, 3 and 4 only if the parameters say that combined walls are to be taken as one, and 6
// to 8 need exactly one member with a rectangular outline.
int CPunchMember::IsRectBody(const CBaseModel& model) const {
  switch (m_nKind) {
    case 0:
    case 1:
    case 2:
      return 1;
    case 3:
    case 4:
      return model.m_pCalPara != nullptr && model.m_pCalPara->bCombWallAsRect != 0 ? 1 : 0;
    case 6:
      return m_aDuji.GetSize() == 1 && punchgeo::Item<CDuji>(model.m_aDuji, m_aDuji[0])->m_poly.IsRect(xTol::kTolApprox);
    case 7:
      return m_aDais.GetSize() == 1 && punchgeo::Item<CDais>(model.m_aDais, m_aDais[0])->m_poly.IsRect(xTol::kTolApprox);
    case 8:
      return m_aRaft.GetSize() == 1 && punchgeo::Item<CRaft>(model.m_aRaft, m_aRaft[0])->m_poly.IsRect(xTol::kTolApprox);
    default:
      return 0;
  }
}

// ---- free slab edges beside a rectangular body ----

namespace punchedge {

// Marks the directions whose face lies within k·h0 (+ half the size along the edge) of a straight slab
// edge that covers the face; body of sizes a (along t) and b about the centre.
void MarkFreeEdgeSides(const PunchInput& ctx, const CPunchMember& body, double k, double a, double b, double t,
                       const gePoint2d& centre) {
  PunchWorkspace& w = ctx.ws;
  std::vector<double> sx, sy;
  const int n = SlabEdges(ctx.model, body, sx, sy);
  double ox, oy;
  ToBodyAxes(centre.x, centre.y, t, ox, oy);
  const double reach = k * w.dH0;
  for (int i = 1; i <= n; ++i) {
    const geLine2d e(gePoint2d(sx[i], sy[i]), gePoint2d(sx[i + 1], sy[i + 1]));
    if (e.Length() < 1e-9) continue;
    const double l = e.DistanceTo(centre), m = std::max(a, b) / 2;
    // Coarse test with the larger half size m on both sides of the comparison, so distant edges
    // drop out before their direction is looked at.
    if (l - m > reach + m + 0.001) continue;
    const int rel = DirectionRelation(e.Direction1(), t);
    // An oblique edge belongs to none of the four directions.
    if (rel == 0) continue;
    const double across = rel == 1 ? b : a, along = rel == 1 ? a : b;
    // Now with the true sizes. For a 600 by 600 body, h0 = 500 and k = 1, an edge 1000 from the
    // centre lies 700 from the face, within 500 + 300, and stays in.
    if (l - across / 2 > reach + along / 2 + 0.001) continue;
    double x1, y1, x2, y2;
    ToBodyAxes(sx[i], sy[i], t, x1, y1);
    ToBodyAxes(sx[i + 1], sy[i + 1], t, x2, y2);
    const geLine2d el(gePoint2d(x1, y1), gePoint2d(x2, y2));
    const double M = reach + along / 2 + 0.001;
    // In body axes a constant x means the edge faces right or left, a constant y top or bottom.
    if (std::fabs(x2 - x1) < 0.001) {
      // The edge must run past the whole face; one that ends beside the body does not mark the
      // direction.
      if (!(std::min(y1, y2) - 1e-6 <= oy - b / 2 && oy + b / 2 <= std::max(y1, y2) + 1e-6)) continue;
      const double K = el.DistanceTo(gePoint2d(ox + a / 2, oy)), L = el.DistanceTo(gePoint2d(ox - a / 2, oy));
      // Only the nearer of the two faces is marked; at equal distance neither is.
      if (K < M && K < L) w.nDirEdge[1] = 1;
      if (L < M && L < K) w.nDirEdge[3] = 1;
    } else if (std::fabs(y2 - y1) < 0.001) {
      if (!(std::min(x1, x2) - 1e-6 <= ox - a / 2 && ox + a / 2 <= std::max(x1, x2) + 1e-6)) continue;
      const double K = el.DistanceTo(gePoint2d(ox, oy + b / 2)), L = el.DistanceTo(gePoint2d(ox, oy - b / 2));
      if (K < M && K < L) w.nDirEdge[2] = 1;
      if (L < M && L < K) w.nDirEdge[4] = 1;
    }
  }
}

double EdgeFactor(const CBaseModel& model, double factor) {
  // The defaults are 2.0 for code type 1 and 0.5 for the rest, doubled on return. The reach is
  // then 4·h0 or 1·h0.
  const double x = factor < 0 ? (CodeEditionOfModel(model) == 1 ? 2.0 : 0.5) : factor;
  return 2 * x;
}

}  // namespace punchedge

// Marks directions of a single bare column that have a slab edge close by. The step checks and
// depth reductions skip marked directions, so this has to run before them. Marks are added and not
// reset here.
void CPunchMember::FindFreeEdgeSides(const PunchInput& ctx, double factor) {
  using namespace punchedge;
  if (m_nKind != kPunchColumn) {
    FindFreeEdgeSidesOfBody(ctx, factor);
    return;
  }
  if (m_aColumn.GetSize() != 1 || m_aWall.GetSize() != 0 || m_aPile.GetSize() != 0 || m_aDuji.GetSize() != 0 ||
      m_aDais.GetSize() != 0 || m_aRaft.GetSize() != 0 || !IsRaftId(m_nBearId))
    return;
  const CColumn* c = Item<CColumn>(ctx.model.m_aColumn, m_aColumn[0]);
  const CColumnDef* def = c->GetColumnDef(ctx.model);
  if (def == nullptr) return;
  // The column angle is the fallback; the punching angle from GetDirAngle replaces it when
  // available.
  double t = c->m_dAng, a2 = 0.0;
  if (GetDirAngle(ctx.model, a2)) t = a2;
  MarkFreeEdgeSides(ctx, *this, EdgeFactor(ctx.model, factor), def->B, def->H, t, c->m_ptCenter);
}

// For a rectangular group of columns and walls the bounding rectangle in the group's axes takes
// the place of the column section.
void CPunchMember::FindFreeEdgeSidesOfBody(const PunchInput& ctx, double factor) {
  using namespace punchedge;
  if (!IsRectBody(ctx.model) || (m_aColumn.GetSize() == 0 && m_aWall.GetSize() == 0) || m_aPile.GetSize() != 0 ||
      m_aDuji.GetSize() != 0 || m_aDais.GetSize() != 0 || m_aRaft.GetSize() != 0 || !IsRaftId(m_nBearId))
    return;
  double t = GetAngleOfMembers(ctx.model, m_aColumn, m_aWall), a2 = 0.0;
  if (GetDirAngle(ctx.model, a2)) t = a2;
  double r[4];
  if (!GetMembersBoundInAxes(ctx.model, m_aColumn, m_aWall, t, r)) return;
  gePoint2d centre;
  // The centre was found in rotated axes and must go back to global ones, where the slab edges
  // lie.
  FromBodyAxes((r[0] + r[2]) / 2, (r[1] + r[3]) / 2, t, centre.x, centre.y);
  MarkFreeEdgeSides(ctx, *this, EdgeFactor(ctx.model, factor), r[2] - r[0], r[3] - r[1], t, centre);
}

// ---- single members and steps of a body ----

bool CPunchMember::GetSingleColumn(const CBaseModel& model, const CColumn*& column) const {
  using namespace punchedge;
  if (!IsRaftId(m_nBearId)) return false;
  const CColumn* c = nullptr;
  if (m_nKind == 0 || m_nKind == 1) {
    // Walls in the body are not checked for these kinds; the column count alone decides. The
    // output pointer is written only on success.
    if (m_aColumn.GetSize() == 1) c = Item<CColumn>(model.m_aColumn, m_aColumn[0]);
  } else if (m_nKind == kPunchDuji || m_nKind == kPunchDais || m_nKind == kPunchThickArea) {
    c = GetDirColumn(model);
  }
  if (c == nullptr) return false;
  column = c;
  return true;
}

bool CPunchMember::GetSingleWall(const CBaseModel& model, const CShearWall*& wall) const {
  using namespace punchedge;
  if (!IsRaftId(m_nBearId)) return false;
  if (m_nKind == kPunchWall) {
    if (m_aWall.GetSize() != 1) return false;
    wall = Item<CShearWall>(model.m_aShearWall, m_aWall[0]);
    return true;
  }
  if (m_nKind != kPunchDuji && m_nKind != kPunchDais && m_nKind != kPunchThickArea) return false;
  CIntArray cols, walls;
  GetMemberLists(model, cols, walls);
  // Besides a body of kind kPunchWall with one wall, a footing, cap or region qualifies when a
  // single wall and no column stands on it.
  if (cols.GetSize() != 0 || walls.GetSize() != 1) return false;
  wall = Item<CShearWall>(model.m_aShearWall, walls[0]);
  return true;
}

bool CPunchMember::GetGroupRect(const CBaseModel& model, double& a, double& b, double& angle, double& cx,
                                double& cy) const {
  // Serves the two wall group kinds; the sizes are the limited ones from GetMembersBoundRect.
  if (m_nKind != kPunchShortLimbGroup && m_nKind != kPunchLongLimbGroup) return false;
  CIntArray cols, walls;
  punchedge::CopyList(m_aColumn, cols);
  punchedge::CopyList(m_aWall, walls);
  return GetMembersBoundRect(model, cols, walls, a, b, angle, cx, cy) != 0;
}

namespace punchedge {

// Level comparison of a member (base zb m, height h mm) with a slab (level zs m, thickness ts mm).
bool StepLevels(double zb, double h, double zs, double ts, PunchStepInfo& s) {
  // Same levels and tolerance as LevelTest, but a lower step gets a height too: zb = -2.5 against
  // zs = -2.0 gives 500. When the levels do not differ, s is left unchanged.
  if (zb + h / 1000 > zs + ts / 1000 + 0.01) {
    s.kind = 0;
    s.height = (zb * 1000 + h) - (zs * 1000 + ts);
  } else if (zs - 0.01 > zb) {
    s.kind = 1;
    s.height = (zs - zb) * 1000;
  } else {
    return false;
  }
  s.slabThick = ts;
  return true;
}

void OutlineBox(const gePolygon2d& poly, PunchStepInfo& s) {
  // The sizes are measured in axes at s.angle, so the angle must be set before this call.
  const AxisBox box = BoxOfPolygon(poly, s.angle);
  s.a = box.ok() ? box.r - box.l : 0.0;
  s.b = box.ok() ? box.t - box.b : 0.0;
  // The centre comes from the bounds in global axes. For a rectangle it is the same point as the
  // centre in rotated axes, so no turning back is needed.
  double l = DBL_MAX, r = -DBL_MAX, b = DBL_MAX, t = -DBL_MAX;
  for (int i = 0; i < poly.GetCount(); ++i)
    l = std::min(l, poly[i].x), r = std::max(r, poly[i].x), b = std::min(b, poly[i].y), t = std::max(t, poly[i].y);
  s.cx = (l + r) / 2, s.cy = (b + t) / 2;
}

}  // namespace punchedge

bool CPunchMember::GetColumnPierInfo(const CBaseModel& model, PunchStepInfo& s) const {
  using namespace punchedge;
  const CColumn* c = nullptr;
  if (m_aColumn.GetSize() == 1 && m_aWall.GetSize() == 0 && m_aPile.GetSize() == 0) {
    c = Item<CColumn>(model.m_aColumn, m_aColumn[0]);
  } else {
    // With several members the first column that has a pier stands for the body.
    for (INT_PTR i = 0; i < m_aColumn.GetSize() && c == nullptr; ++i)
      if (Item<CColumn>(model.m_aColumn, m_aColumn[i])->GetPierDefPtr(model) != nullptr) c = model.m_aColumn[m_aColumn[i]];
  }
  const CColumnPierDef* p = c != nullptr ? c->GetPierDefPtr(model) : nullptr;
  if (p == nullptr || (p->kind != 0 && p->kind != 1)) return false;
  const CRaft* raft = GetBearRaft(model);
  if (raft == nullptr) return false;
  // The subregion under the body goes before the raft as the slab the pier stands in.
  const CRaft* slab = GetBearSubRaft(model) != nullptr ? GetBearSubRaft(model) : raft;
  s.angle = c->m_dAng;
  s.kind = p->kind;
  s.height = p->h;
  s.a = p->GetB();
  s.b = p->GetH();
  s.cx = c->m_ptCenter.x, s.cy = c->m_ptCenter.y;
  s.slabThick = slab->GetTotalThick(model);
  return true;
}

namespace punchedge {

// Footing and cap steps: one rule over the member's outline, base level, height and lists.
bool MemberStepInfo(const CBaseModel& model, const CPunchMember& body, const gePolygon2d& poly, const CIntArray& cols,
                    const CIntArray& walls, double zb, double h, INT_PTR count, PunchStepInfo& s) {
  // One column alone gives its punching angle, otherwise the group's rectangle gives it. The angle
  // is written before the later checks, so s may be partly filled when false comes back.
  if (cols.GetSize() == 1 && walls.GetSize() == 0) {
    s.angle = Item<CColumn>(model.m_aColumn, cols[0])->GetPunchAngle(model);
  } else {
    double a = 0, b = 0, cx = 0, cy = 0, t = 0;
    if (!GetMembersBoundRect(model, cols, walls, a, b, t, cx, cy)) return false;
    s.angle = t;
  }
  // The body must have exactly one footing or cap, as poly describes a single outline.
  if (!IsRaftId(body.m_nBearId) || count != 1) return false;
  const CRaft* slab = body.GetBearSubRaft(model) != nullptr ? body.GetBearSubRaft(model) : body.GetBearRaft(model);
  if (slab == nullptr) return false;
  if (!StepLevels(zb, h, slab->dBotElevat, slab->GetTotalThick(model), s)) return false;
  OutlineBox(poly, s);
  return true;
}

}  // namespace punchedge

bool CPunchMember::GetFootingPierInfo(const CBaseModel& model, PunchStepInfo& s) const {
  using namespace punchedge;
  if (m_aDuji.GetSize() == 0) return false;
  const CDuji* d = Item<CDuji>(model.m_aDuji, m_aDuji[0]);
  return MemberStepInfo(model, *this, d->m_poly, d->m_aColumn, d->m_aWall, d->m_dBotElev, d->GetTotH(model),
                        m_aDuji.GetSize(), s);
}

bool CPunchMember::GetCapPierInfo(const CBaseModel& model, PunchStepInfo& s) const {
  using namespace punchedge;
  if (m_aDais.GetSize() == 0) return false;
  const CDais* d = Item<CDais>(model.m_aDais, m_aDais[0]);
  return MemberStepInfo(model, *this, d->m_poly, d->m_aColumn, d->m_aWall, d->m_dBotElevat,
                        d->m_nHeight1 + d->m_nHeight2, m_aDais.GetSize(), s);
}

bool CPunchMember::GetThickAreaPierInfo(const CBaseModel& model, PunchStepInfo& s) const {
  using namespace punchedge;
  if (m_aRaft.GetSize() == 0) return false;
  const CRaft* region = Item<CRaft>(model.m_aRaft, m_aRaft[0]);
  CIntArray cols, walls;
  MembersOfRegion(model, m_aRaft[0], cols, walls);
  // One column sets the angle even if walls stand in the region as well.
  if (cols.GetSize() == 1) {
    s.angle = Item<CColumn>(model.m_aColumn, cols[0])->m_dAng;
  } else {
    double a = 0, b = 0, cx = 0, cy = 0, t = 0;
    if (!GetMembersBoundRect(model, cols, walls, a, b, t, cx, cy)) return false;
    s.angle = t;
  }
  if (!IsRaftId(m_nBearId) || region->nCeng != 1 || !(region->thick > 0)) return false;
  const CRaft* slab =
      GetBearSubRaft(model) != nullptr && m_aRaft.GetSize() == 1 ? GetBearSubRaft(model) : GetBearRaft(model);
  if (slab == nullptr || m_aRaft.GetSize() != 1) return false;
  PunchStepInfo level = s;
  // A region without a level difference does not fail here: kind, height and slabThick keep the
  // values s came with, while the outline is still filled in. Footings and caps give false in that
  // case.
  if (StepLevels(region->dBotElevat, region->thick, slab->dBotElevat, slab->thick, level)) s = level;
  OutlineBox(region->m_poly, s);
  return true;
}

// ---- the cut at a straight slab edge ----

int IsEdgeEndWithinSection(const PunchInput& ctx, const geLine2d& line) {
  const PunchWorkspace& w = ctx.ws;
  if (w.nSectCount < 1) return 0;
  // Projects the section and both ends of the edge onto the edge's direction. If the section spans
  // 0 to 2000 and the edge starts at 500, the answer is 1: the edge stops beside the section and
  // cannot cut it over its whole width.
  const double t = line.Direction1(), c = std::cos(t), s = std::sin(t);
  double lo = DBL_MAX, hi = -DBL_MAX;
  for (int i = 1; i <= w.nSectCount; ++i) {
    const double u = w.pSectX[i] * c + w.pSectY[i] * s;
    lo = std::min(lo, u), hi = std::max(hi, u);
  }
  const double u1 = line.Point1().x * c + line.Point1().y * s, u2 = line.Point2().x * c + line.Point2().y * s;
  // The small margin keeps ends that are flush with the section's extent from counting as inside.
  auto inside = [&](double u) { return u > lo + 1e-6 && u < hi - 1e-6; };
  return inside(u1) || inside(u2) ? 1 : 0;
}

namespace punchedge {

// Reference sizes (a along the angle, b across), angle and centre of a body with one column, one wall or a
// wall group; false when it has none of them.
bool BodyReference(const CBaseModel& model, const CPunchMember& body, double& a, double& b, double& t,
                   gePoint2d& centre) {
  const CColumn* c = nullptr;
  const CShearWall* wl = nullptr;
  if (body.GetSingleColumn(model, c)) {
    const CColumnDef* d = c->GetColumnDef(model);
    if (d == nullptr) return false;
    a = d->B, b = d->H, t = c->m_dAng, centre = c->m_ptCenter;
    return true;
  }
  if (body.GetSingleWall(model, wl)) {
    // For a wall, a is the thickness and b the length, matching the axes from WallNormal.
    a = WallThick(model, *wl), b = wl->m_line.Length(), t = WallNormal(*wl), centre = wl->m_line.MidPoint();
    return true;
  }
  return body.GetGroupRect(model, a, b, t, centre.x, centre.y);
}

// Size of the body along an edge: a parallel to the angle, b across it, their mean otherwise.
double AlongSize(double dir, double t, double a, double b) {
  const int rel = DirectionRelation(dir, t);
  return rel == 1 ? a : rel == 2 ? b : (a + b) / 2;
}

}  // namespace punchedge

// Moves cone vertices that come near a slab edge onto that edge. sx and sy are 1-based and must
// hold n + 2 entries, since that many are copied. The old outline stays if the moved one changes
// its shape.
void CPunchMember::CutConeBySlabEdge(const PunchInput& ctx, const double* sx, const double* sy, int n, double reach) {
  using namespace punchedge;
  PunchWorkspace& w = ctx.ws;
  double a = 0, b = 0, t = 0;
  gePoint2d centre;
  if (!BodyReference(ctx.model, *this, a, b, t, centre)) return;
  PunchStepInfo step;
  // Kinds with a step need valid step data, or the cone is left as it is; the data itself is not
  // used further.
  if (m_nKind == 1 && !GetColumnPierInfo(ctx.model, step)) return;
  if (m_nKind == 6 && !GetFootingPierInfo(ctx.model, step)) return;
  if (m_nKind == 7 && !GetCapPierInfo(ctx.model, step)) return;
  if (m_nKind == 8 && !GetThickAreaPierInfo(ctx.model, step)) return;
  if (n < 3 || w.nConeCount < 3) return;
  const Poly saved = punchgeo::FromBuf(w.nConeCount, w.pConeX, w.pConeY);
  std::vector<double> x(sx, sx + n + 2), y(sy, sy + n + 2);
  x[n + 1] = x[1], y[n + 1] = y[1];
  std::vector<int> skip(static_cast<std::size_t>(n) + 100, 0);
  for (int j = 1; j <= n; ++j)
    skip[j] = IsEdgeEndWithinSection(ctx, geLine2d(gePoint2d(x[j], y[j]), gePoint2d(x[j + 1], y[j + 1])));
  Poly moved = saved;
  for (int i = 1; i <= saved.n(); ++i) {
    const gePoint2d P(saved.x[i], saved.y[i]);
    std::vector<int> list;
    for (int j = 1; j <= n; ++j) {
      if (skip[j]) continue;
      const geLine2d e(gePoint2d(x[j], y[j]), gePoint2d(x[j + 1], y[j + 1]));
      if (e.Length() < 1e-9) continue;
      double sd = 0.0, par = 0.0;
      e.GetPerpFoot(P, sd, par);
      if (par < -1e-6 || par > 1.000001) continue;
      const double v = std::fabs(sd);
      // Reach from the body centre: half the body size along the edge, the given reach and 1 mm.
      // For a 600 wide body and a reach of 500, vertices up to 801 from the edge are taken.
      if (!(v < AlongSize(e.Direction1(), t, a, b) / 2 + reach + 1.0)) continue;
      // The vertex must be closer to the edge than the body centre is, which keeps vertices on the
      // far side of a small slab from being pulled across the body.
      if (!(e.DistanceToLine(centre) > v)) continue;
      list.push_back(j);
    }
    MoveOntoEdges(moved.x[i], moved.y[i], list, x, y, n);
  }
  Poly q = PurgedCcw(moved);
  if (!AcceptMoved(saved, q, m_nKind)) q = saved;
  punchgeo::MakeCcw(q);
  punchgeo::ToBuf(q, w.nConeCount, w.pConeX, w.pConeY);
}

bool CPunchMember::OffsetConeBySide(const PunchInput& ctx) {
  using namespace punchedge;
  PunchWorkspace& w = ctx.ws;
  const Poly sect = punchgeo::FromBuf(w.nSectCount, w.pSectX, w.pSectY);
  if (sect.n() < 3) return true;
  // The cone base lies outside the section, but inside it for reverse punching that is not upward
  // and not at a column pier, hence the negative sign.
  const double s = (IsReversePunch(ctx.model) && !m_bUpward && m_nKind != kPunchColumnPier) ? -0.5 : 0.5;
  const bool intl = CodeEditionOfModel(ctx.model) == 1 || CodeEditionOfModel(ctx.model) == 2;
  std::vector<double> d(static_cast<std::size_t>(sect.n()) + 2, 0.0);
  for (int j = 1; j <= sect.n(); ++j) {
    const punchgeo::Seg sd = punchgeo::Side(sect, j);
    const int k = GetLineDirCode(sd.x1, sd.y1, sd.x2, sd.y2, w.dDirAngle);
    if (k == 0)
      d[j] = s * w.dH0;
    else
      d[j] = intl ? 0.0 : s * std::min(w.dDirA[k], w.dDirH0[k]);
  }
  Poly cone = punchgeo::OffsetSides(sect, d.data());
  punchgeo::MakeCcw(cone);
  punchgeo::ToBuf(cone, w.nConeCount, w.pConeX, w.pConeY);
  return true;
}

// ---- critical sections run out to a near straight slab edge ----

namespace punchedge {

// Names the four entry points that share SectionEdgeCut; the choice decides sizes, limits and
// which passes run.
enum class EdgeBuilder { kColumn, kWall, kGroup, kPile };

// The near-edge pass measures from ref, the vertex pass from centre; for a column the two can be
// different points. obliqueNever makes edges oblique to the body drop out.
struct EdgeBodySizes {
  double a = 0, b = 0, t = 0;
  gePoint2d ref, centre;
  bool obliqueNever = false;
};

bool BuilderSizes(const CBaseModel& model, const CPunchMember& body, EdgeBuilder kind, EdgeBodySizes& z) {
  if (kind == EdgeBuilder::kColumn) {
    const CColumn* c = nullptr;
    if (!body.GetSingleColumn(model, c)) return false;
    const CColumnDef* d = c->GetColumnDef(model);
    if (d == nullptr) return false;
    z.a = d->B, z.b = d->H, z.t = c->m_dAng, z.ref = c->m_pt, z.centre = c->m_ptCenter;
    if (body.m_nKind == kPunchColumnPier) {
      if (const CColumnPierDef* p = c->GetPierDefPtr(model)) {
        z.a = p->x, z.b = p->y;
        if (p->kind == 1 && p->h1 > 0 && p->h1 < 90) {
          // A lower pier with a slope is wider at its base by the run on both sides: 300 high at
          // 45° adds 2 · 300 = 600 to each size.
          const double u = 2.0 * p->h / std::tan(p->h1 * std::numbers::pi / 180.0);
          if (u > 0.001) z.a += u, z.b += u;
        }
      }
    }
    PunchStepInfo s;
    bool ok = false;
    if (body.m_nKind == kPunchDuji) ok = body.GetFootingPierInfo(model, s);
    if (body.m_nKind == kPunchDais) ok = body.GetCapPierInfo(model, s);
    if (body.m_nKind == kPunchThickArea) ok = body.GetThickAreaPierInfo(model, s);
    // A body on a footing, cap or region takes the size and angle of that member, while ref and
    // centre stay those of the column. Failed step data leaves the column's sizes in place.
    if (ok) z.a = s.a, z.b = s.b, z.t = s.angle;
    return true;
  }
  if (kind == EdgeBuilder::kWall) {
    const CShearWall* wl = nullptr;
    if (!body.GetSingleWall(model, wl)) return false;
    const double th = WallThick(model, *wl), L = wl->m_line.Length();
    // A long wall is limited to ten times its thickness, so 200 thick counts for 2000 at the most.
    z.a = th, z.b = std::min(L, 10 * th), z.t = WallNormal(*wl);
    z.ref = z.centre = wl->m_line.MidPoint();
    z.obliqueNever = true;
    return true;
  }
  if (kind == EdgeBuilder::kPile) {
    // Bearing ids up to 19999 are accepted for piles, twice the range IsRaftId allows.
    if (body.m_nKind != kPunchPile || body.m_aPile.GetSize() != 1 || static_cast<unsigned>(body.m_nBearId) >= 20000u)
      return false;
    const CPile* p = Item<CPile>(model.m_aPile, body.m_aPile[0]);
    z.a = z.b = p->GetEqualB(model);
    z.t = 0.0;
    z.ref = z.centre = p->m_pt;
    return true;
  }
  if (!body.GetGroupRect(model, z.a, z.b, z.t, z.centre.x, z.centre.y)) return false;
  z.ref = z.centre;
  return true;
}

// Index of the first taper-outline side parallel to side i of the section with the same direction; i
// when none.
int MatchingTaperSide(const Poly& sect, int i, const PunchWorkspace& w) {
  const punchgeo::Seg s = punchgeo::Side(sect, i);
  const double L = s.len();
  for (int j = 1; j <= w.nTaperCount && L > 1e-9; ++j) {
    const int k = j == w.nTaperCount ? 1 : j + 1;
    const double dx = w.pTaperX[k] - w.pTaperX[j], dy = w.pTaperY[k] - w.pTaperY[j], l2 = std::hypot(dx, dy);
    if (l2 < 1e-9) continue;
    // Cross and dot products are divided by both lengths, so the tolerance is an angle measure and
    // does not depend on the size of the sides.
    const double cross = ((s.x2 - s.x1) * dy - (s.y2 - s.y1) * dx) / (L * l2);
    const double dot = ((s.x2 - s.x1) * dx + (s.y2 - s.y1) * dy) / (L * l2);
    if (std::fabs(cross) < 1e-9 && dot > 0) return j;
  }
  // Without a match the section's own index is used, limited so that it stays within the workspace
  // buffers.
  return std::min(i, kPunchBufSize - 1);
}

// Runs critical section sides out to a near slab edge, then rebuilds cone, inner outline and
// coefficients from the new section. It reads hull, section, direction values and angle from the
// workspace and writes the results back there. Until the vertex pass ends nothing is written, so
// the early returns leave the outlines as they were.
void SectionEdgeCut(const PunchInput& ctx, CPunchMember& body, EdgeBuilder kind, double k, int flag) {
  PunchWorkspace& w = ctx.ws;
  EdgeBodySizes z;
  if (!BuilderSizes(ctx.model, body, kind, z)) return;
  const int code = CodeEditionOfModel(ctx.model);
  if (k < -1e-6) k = code == 1 ? 2.0 : 0.5;
  const CCalPara* para = ctx.model.m_pCalPara;
  // dCtrlLambda moves the inner outline for code type 0; for the others it counts as 0.
  const double Y = code == 0 && para != nullptr ? para->dCtrlLambda : 0.0;
  const bool reverse = body.IsReversePunch(ctx.model) && !body.m_bUpward && body.m_nKind != kPunchColumnPier;
  Poly slab = punchgeo::SlabOutline(ctx.model, body);
  const int n = slab.n();
  if (n < 3 || w.nSectCount < 3) return;
  // The copies get the first vertex once more at n + 1, so edge j can be read as j to j + 1
  // without a wrap.
  std::vector<double> sx(slab.x), sy(slab.y);
  sx.push_back(slab.x[1]), sy.push_back(slab.y[1]);
  std::vector<int> mark(static_cast<std::size_t>(n) + 100, 0);
  for (int j = 1; j <= n; ++j) {
    const int j2 = j == n ? 1 : j + 1;
    // Only edges with a re-entrant corner at one end can stop beside the section, so the others
    // are not tested.
    if (!IsConvexVertex(j, slab.x.data(), slab.y.data(), n) || !IsConvexVertex(j2, slab.x.data(), slab.y.data(), n))
      mark[j] = IsEdgeEndWithinSection(ctx, geLine2d(gePoint2d(sx[j], sy[j]), gePoint2d(sx[j + 1], sy[j + 1])));
  }
  const Poly hull = punchgeo::FromBuf(w.nHullCount, w.pHullX, w.pHullY);
  const double mean = (z.a + z.b) / 2;
  const bool pile = kind == EdgeBuilder::kPile;
  auto sizes = [&](double dir, double& along, double& across) {
    if (pile) {
      along = across = z.a;
      return true;
    }
    const int rel = DirectionRelation(dir, z.t);
    if (rel == 1) along = z.a, across = z.b;
    else if (rel == 2) along = z.b, across = z.a;
    else along = across = mean;
    // A wall ignores oblique edges; for other bodies the mean size stands in for both directions.
    return rel != 0 || !z.obliqueNever;
  };
  // Near-edge pass.
  if (kind != EdgeBuilder::kGroup) {
    // Reach measured from the body face. With k = 0.5 and h0 = 1000 the quarter-arc variant gives
    // 785, the straight one 1000.
    const double R1 = flag ? k * std::numbers::pi / 2 * w.dH0 : 2 * k * w.dH0;
    bool found = false;
    for (int j = 1; j <= n && !found; ++j) {
      if (mark[j]) continue;
      const geLine2d e(gePoint2d(sx[j], sy[j]), gePoint2d(sx[j + 1], sy[j + 1]));
      if (e.Length() < 1e-9) continue;
      double along = 0, across = 0;
      if (!sizes(e.Direction1(), along, across)) continue;
      if (!(e.DistanceTo(z.ref) - across / 2 < R1 + along / 2 + 0.001)) continue;
      for (int i = 1; i <= hull.n() && !found; ++i) {
        const punchgeo::Seg hs = punchgeo::Side(hull, i);
        // Distance alone is not enough; some side of the body outline must be parallel to the
        // edge.
        found = geLine2d(gePoint2d(hs.x1, hs.y1), gePoint2d(hs.x2, hs.y2)).IsParallelTo(e, xTol::kTolApprox);
      }
    }
    // No near parallel edge means there is nothing to cut, and the workspace stays as it was.
    // Groups skip this pass and go straight to their vertices.
    if (!found) return;
  }
  // Vertex pass.
  const Poly saved = punchgeo::FromBuf(w.nSectCount, w.pSectX, w.pSectY);
  Poly moved = saved;
  bool movedFlag = false;
  // The reach from before less k·h0, the distance the section already stands out: 785 - 500 = 285,
  // or 1000 - 500 = 500.
  const double R2 = flag ? k * (std::numbers::pi / 2 - 1) * w.dH0 : k * w.dH0;
  for (int i = 1; i <= saved.n(); ++i) {
    const gePoint2d P(saved.x[i], saved.y[i]);
    std::vector<int> list;
    for (int j = 1; j <= n; ++j) {
      if (mark[j]) continue;
      const geLine2d e(gePoint2d(sx[j], sy[j]), gePoint2d(sx[j + 1], sy[j + 1]));
      if (e.Length() < 1e-9) continue;
      double sd = 0.0, par = 0.0;
      e.GetPerpFoot(P, sd, par);
      if (par < -1e-6 || par > 1.000001) continue;
      const int c = GetLineDirCode(sx[j], sy[j], sx[j + 1], sy[j + 1], z.t);
      // Where distance and depth of a direction differ, the edge is skipped unless bUnbalMoment is
      // set. Piles are exempt.
      if (!pile && c >= 1 && c <= 4 && std::fabs(w.dDirH0[c] - w.dDirA[c]) > 1e-6 && w.bUnbalMoment == 0) continue;
      if (kind != EdgeBuilder::kWall && !pile) {
        bool beyond = false;
        for (int h = 1; h <= hull.n() && !beyond; ++h) {
          double hd = 0.0, hp = 0.0;
          e.GetPerpFoot(gePoint2d(hull.x[h], hull.y[h]), hd, hp);
          // For columns and groups the edge is dropped if a body vertex has a smaller signed
          // distance to it than the section vertex, so the section is not drawn back past the
          // body.
          beyond = hd < sd - 1e-6;
        }
        if (beyond) continue;
      }
      double along = 0, across = 0;
      if (!sizes(e.Direction1(), along, across)) continue;
      const double v = std::fabs(sd);
      if (!(v < R2 + along / 2 + 0.001)) continue;
      if (!(e.DistanceToLine(z.centre) > v)) continue;
      list.push_back(j);
    }
    if (MoveOntoEdges(moved.x[i], moved.y[i], list, sx, sy, n)) movedFlag = true;
  }
  Poly sect = PurgedCcw(moved);
  // A refused shape restores the old section and clears the flag, so the coefficients below are
  // not touched.
  if (!AcceptMoved(saved, sect, body.m_nKind)) sect = saved, movedFlag = false;
  punchgeo::MakeCcw(sect);
  // A skewed quadrilateral may stay as a section, but its sides do not fit the four directions, so
  // no new coefficients are worked out.
  if (sect.n() == 4 && !IsRectPoly(sect)) movedFlag = false;
  // The section must be in the workspace before OffsetConeBySide is called, which reads it from
  // there.
  punchgeo::ToBuf(sect, w.nSectCount, w.pSectX, w.pSectY);
  if (pile) {
    // Cone base side by side; the sides off the slab edge take 0.56 / (λ + 0.2) (edge and corner piles).
    body.OffsetConeBySide(ctx);
    if (!movedFlag) return;
    for (int i = 1; i <= sect.n(); ++i) {
      const punchgeo::Seg sd = punchgeo::Side(sect, i);
      const int c = GetLineDirCode(sd.x1, sd.y1, sd.x2, sd.y2, w.dDirAngle);
      // Lengths are stored for sides on the slab edge too; the sums below leave those out.
      if (c >= 1) w.dDirUm[c] = sd.len();
    }
    double s1 = 0.0, s2 = 0.0;
    for (int i = 1; i <= sect.n(); ++i) {
      const punchgeo::Seg sd = punchgeo::Side(sect, i);
      const int c = GetLineDirCode(sd.x1, sd.y1, sd.x2, sd.y2, w.dDirAngle);
      if (c < 1 || punchgeo::OnSlabEdge(sd, slab)) continue;
      // The ratio is held between 0.25 and 1. A distance of 500 at a depth of 1000 gives 0.56 /
      // 0.7 = 0.8.
      w.dDirBeta0[c] = 0.56 / (std::clamp(w.dDirA[c] / w.dDirH0[c], 0.25, 1.0) + 0.2);
      s1 += w.dDirUm[c] * w.dDirBeta0[c], s2 += w.dDirUm[c];
    }
    // The mean is weighted by side length; empty sums, as when no side counts, leave the earlier
    // coefficient.
    if (std::fabs(s2) > 1e-6 && std::fabs(s1) > 1e-6) w.dBeta0 = s1 / s2;
    return;
  }
  // Cone base.
  const double s = reverse ? -0.5 : 0.5;
  const Poly taper = TaperOffset(sect, s * w.dH0);
  // The first entry of pTaperDepth serves as a switch: above zero, the group has a depth of its
  // own per taper side.
  const bool taperDepth = kind == EdgeBuilder::kGroup && w.pTaperDepth != nullptr && w.pTaperDepth[0] > 1e-6;
  if (reverse) {
    // A coefficient other than 0.7 means the sides may have different distances, so they are
    // offset one by one; otherwise one offset of half the depth serves for the whole outline.
    if (std::fabs(w.dBeta0 - 0.7) > 1e-6)
      body.OffsetConeBySide(ctx);
    else
      punchgeo::ToBuf(taper, w.nConeCount, w.pConeX, w.pConeY);
    body.CutConeBySlabEdge(ctx, sx.data(), sy.data(), n, w.dH0);
  } else if (taperDepth) {
    std::vector<double> d(static_cast<std::size_t>(sect.n()) + 2, 0.0);
    // Half the depth of the matching inner side. The match goes by direction, because moving and
    // purging can change the numbering of the section.
    for (int i = 1; i <= sect.n(); ++i) d[i] = 0.5 * w.pTaperDepth[MatchingTaperSide(sect, i, w)];
    Poly cone = punchgeo::OffsetSides(sect, d.data());
    punchgeo::ToBuf(cone, w.nConeCount, w.pConeX, w.pConeY);
  } else {
    body.OffsetConeBySide(ctx);
  }
  // Inner outline (before it is rebuilt, the group's side depths are matched against the old one).
  std::vector<double> groupDepth(static_cast<std::size_t>(sect.n()) + 2, 0.0);
  if (taperDepth)
    for (int i = 1; i <= sect.n(); ++i) groupDepth[i] = w.pTaperDepth[MatchingTaperSide(sect, i, w)];
  // With Y = 0 the inner outline lies half of dConeH0 inside the section, with Y = 0.2 and a depth
  // of 1000 it lies 300 inside.
  const Poly inner = TaperOffset(sect, -(0.5 - Y) * w.dConeH0);
  punchgeo::ToBuf(inner, w.nTaperCount, w.pTaperX, w.pTaperY);
  // Coefficients.
  if (!movedFlag) return;
  const bool fourSide = kind != EdgeBuilder::kGroup || (para != nullptr && para->bCombWallAsRect && sect.n() == 4);
  if (fourSide && sect.n() >= 4) {
    int codes[5] = {};
    for (int i = 1; i <= 4; ++i) {
      const int j = i == 4 ? 1 : i + 1;
      codes[i] = GetLineDirCode(sect.x[i], sect.y[i], sect.x[j], sect.y[j], w.dDirAngle);
      // Stores the new length per direction first, as the weighted mean below reads it.
      if (codes[i] >= 1) w.dDirUm[codes[i]] = std::hypot(sect.x[j] - sect.x[i], sect.y[j] - sect.y[i]);
    }
    double sb = 0.0, sl = 0.0;
    for (int i = 1; i <= 4; ++i) {
      const int c = codes[i];
      // A side on the slab edge carries no shear, so it counts neither in the sum nor in the
      // length.
      if (c < 1 || punchgeo::OnSlabEdge(punchgeo::Side(sect, i), slab)) continue;
      const double lambda = std::clamp(w.dDirA[c] / w.dDirH0[c], 0.25, 1.0);
      // The limits of the ratio bound the result: 1.0 gives 0.7 and 0.25 gives 1.8667.
      const double beta = 0.84 / (lambda + 0.2);
      w.dDirBeta0[c] = beta;
      sb += beta * w.dDirUm[c], sl += w.dDirUm[c];
    }
    // Weighted by length: 0.7 on 2000 and 1.4 on 1000 give 2800 / 3000 = 0.933.
    if (std::fabs(sb) > 1e-6 && std::fabs(sl) > 1e-6) w.dBeta0 = sb / sl;
  } else if (taperDepth) {
    double sb = 0.0, sw = 0.0;
    for (int i = 1; i <= sect.n(); ++i) {
      const punchgeo::Seg sd = punchgeo::Side(sect, i);
      if (punchgeo::OnSlabEdge(sd, slab)) continue;
      // Groups with more sides use the depth matched to each side in place of the four direction
      // values.
      const double lambda = std::clamp(groupDepth[i] / w.dConeH0, 0.25, 1.0);
      sb += std::clamp(0.84 / (lambda + 0.2), 0.7, 1.8667) * sd.len(), sw += sd.len();
    }
    // At least 1 mm of side must remain, or the earlier coefficient stays.
    if (sw > 1) w.dBeta0 = std::clamp(sb / sw, 0.7, 1.8667);
  }
}

}  // namespace punchedge

void CPunchMember::CutColumnSectionBySlabEdge(const PunchInput& ctx, double k, int flag) {
  punchedge::SectionEdgeCut(ctx, *this, punchedge::EdgeBuilder::kColumn, k, flag);
}
void CPunchMember::CutWallSectionBySlabEdge(const PunchInput& ctx, double k, int flag) {
  punchedge::SectionEdgeCut(ctx, *this, punchedge::EdgeBuilder::kWall, k, flag);
}
void CPunchMember::CutPileSectionAtSlabEdges(const PunchInput& ctx, double f, int arcReach) {
  punchedge::SectionEdgeCut(ctx, *this, punchedge::EdgeBuilder::kPile, f, arcReach);
}
void CPunchMember::CutGroupSectionBySlabEdge(const PunchInput& ctx, double k, int flag) {
  punchedge::SectionEdgeCut(ctx, *this, punchedge::EdgeBuilder::kGroup, k, flag);
}

namespace punchgeo {

void CutSectionsAtSlabEdge(const PunchInput& ctx, CPunchMember& body, Poly& sect, Poly& cone, Poly& taper, int builders,
                           double k, int flag) {
  PunchWorkspace& w = ctx.ws;
  // The cut works on workspace buffers, so the three outlines are loaded first and read back at
  // the end. If one does not fit, the caller's polygons are unchanged, though buffers filled
  // before that keep the new content.
  if (!ToBuf(sect, w.nSectCount, w.pSectX, w.pSectY)) return;
  if (!ToBuf(cone, w.nConeCount, w.pConeX, w.pConeY) || !ToBuf(taper, w.nTaperCount, w.pTaperX, w.pTaperY)) return;
  // builders is a bit set; several cuts may run in turn, each starting from the result of the one
  // before.
  if (builders & kEdgeCutColumn) body.CutColumnSectionBySlabEdge(ctx, k, flag);
  if (builders & kEdgeCutWall) body.CutWallSectionBySlabEdge(ctx, k, flag);
  if (builders & kEdgeCutGroup) body.CutGroupSectionBySlabEdge(ctx, k, flag);
  if (builders & kEdgeCutPile) body.CutPileSectionAtSlabEdges(ctx, k, flag);
  sect = FromBuf(w.nSectCount, w.pSectX, w.pSectY);
  cone = FromBuf(w.nConeCount, w.pConeX, w.pConeY);
  taper = FromBuf(w.nTaperCount, w.pTaperX, w.pTaperY);
}

}  // namespace punchgeo

// ---- whether piles inside the cone bound a body ----

namespace punchedge {

bool PileDeductAllowed(const CBaseModel& model, const CPunchMember& body) {
  const CCalPara* para = model.m_pCalPara;
  // The option switches the deduction off when it is 0. Missing parameters do not block it.
  if (para != nullptr && para->nPunchOption == 0) return false;
  if (body.IsReversePunch(model)) return false;
  return model.m_aPile.GetSize() > 0;
}

// 1 rectangle, 0 other outline, -1 no single outline, for kinds 7, 8 and 9.
int OutlineIsRect(const CBaseModel& model, const CPunchMember& body) {
  if (body.m_nKind == kPunchDais) {
    // A result of -1 makes both pile questions below answer no, as they ask for 1 and 0.
    if (body.m_aDais.GetSize() != 1) return -1;
    return Item<CDais>(model.m_aDais, body.m_aDais[0])->m_poly.IsRect(xTol::kTolApprox) ? 1 : 0;
  }
  if (body.m_nKind == kPunchThickArea) {
    if (body.m_aRaft.GetSize() != 1) return -1;
    return Item<CRaft>(model.m_aRaft, body.m_aRaft[0])->m_poly.IsRect(xTol::kTolApprox) ? 1 : 0;
  }
  if (body.m_nKind == kPunchPolygon) return body.m_polygon.IsRect(xTol::kTolApprox) ? 1 : 0;
  return -1;
}

}  // namespace punchedge

bool CPunchMember::IsPileDeductRect(const CBaseModel& model) const {
  if (!punchedge::PileDeductAllowed(model, *this)) return false;
  // These kinds are treated as rectangles without looking at an outline; the others need one that
  // is a rectangle.
  if (m_nKind == 0 || m_nKind == 1 || m_nKind == 2 || m_nKind == 6) return true;
  return punchedge::OutlineIsRect(model, *this) == 1;
}

bool CPunchMember::IsPileDeductPoly(const CBaseModel& model) const {
  if (!punchedge::PileDeductAllowed(model, *this)) return false;
  // Wall groups go by their polygon whatever its shape; other kinds qualify when their single
  // outline is not a rectangle.
  if (m_nKind == kPunchShortLimbGroup || m_nKind == kPunchLongLimbGroup) return true;
  return punchedge::OutlineIsRect(model, *this) == 0;
}

// ---- reverse punching inside a rectangular body ----

int CPunchMember::IsReverseRectBody(const CBaseModel& model) const {
  // A body pushed upward is not reversed. A footing passes without a shape test, a cap or region
  // needs a rectangular outline, and a column pier gives 0.
  if (!IsReversePunch(model) || m_bUpward) return 0;
  // A lower pier is checked in the slab at its edge, outside it.
  if (m_nKind == kPunchDuji) return 1;
  if (m_nKind == kPunchDais || m_nKind == kPunchThickArea) return punchedge::OutlineIsRect(model, *this) == 1 ? 1 : 0;
  return 0;
}

void CPunchMember::CutReverseSectionAtMembers(const PunchInput& ctx) {
  using namespace punchedge;
  // Builds the section inside a lower step, between the members and the step's edge. Everything is
  // worked out as boxes in the step's axes and turned back at the end. Section, cone, direction
  // values and coefficients in the workspace are replaced.
  PunchWorkspace& w = ctx.ws;
  if (!IsReversePunch(ctx.model)) return;
  PunchStepInfo st;
  bool ok = false;
  if (m_nKind == kPunchColumnPier)
    ok = GetColumnPierInfo(ctx.model, st);
  else if (m_nKind == kPunchDuji)
    ok = GetFootingPierInfo(ctx.model, st);
  else if (m_nKind == kPunchDais)
    ok = GetCapPierInfo(ctx.model, st);
  else if (m_nKind == kPunchThickArea)
    ok = GetThickAreaPierInfo(ctx.model, st);
  if (!ok || st.kind != 1) return;
  const double th = st.angle;
  double ucx, ucy;
  ToBodyAxes(st.cx, st.cy, th, ucx, ucy);
  // B is the box of the footing, cap, region or pier, M below that of the members standing on it.
  const AxisBox B{ucx - st.a / 2, ucy - st.b / 2, ucx + st.a / 2, ucy + st.b / 2};
  CIntArray cols, walls;
  if (m_nKind == kPunchColumnPier)
    CopyList(m_aColumn, cols), CopyList(m_aWall, walls);
  else
    GetMemberLists(ctx.model, cols, walls);
  double r[4];
  if (!GetMembersBoundInAxes(ctx.model, cols, walls, th, r)) return;
  const AxisBox M{r[0], r[1], r[2], r[3]};
  const double t = st.slabThick;
  bool marked[5] = {};
  // A direction counts when the member face is less than the slab thickness away from the step's
  // edge. With 500 thick, a projection of 400 is marked and stored as distance, one of 600 is not.
  // Directions with a free slab edge are left out.
  if (!w.nDirEdge[1] && M.r - 0.001 > B.r - t) marked[1] = true, w.dDirA[1] = B.r - M.r;
  if (!w.nDirEdge[2] && M.t - 0.001 > B.t - t) marked[2] = true, w.dDirA[2] = B.t - M.t;
  if (!w.nDirEdge[3] && B.l + t > M.l + 0.001) marked[3] = true, w.dDirA[3] = M.l - B.l;
  if (!w.nDirEdge[4] && B.b + t > M.b + 0.001) marked[4] = true, w.dDirA[4] = M.b - B.b;
  if (!(marked[1] || marked[2] || marked[3] || marked[4])) return;
  double D[5];
  // An unmarked direction is still needed to close the rectangle and uses its depth as the inset.
  for (int k = 1; k <= 4; ++k) D[k] = marked[k] ? w.dDirA[k] : w.dDirH0[k];
  const bool ec2 = CodeEditionOfModel(ctx.model) == 1;
  auto rect = [&](double f) {
    Poly p;
    // The corners run top right, top left, bottom left, bottom right, which is counter-clockwise,
    // so side codes come out right. Cone and section share this order and side i of one faces side
    // i of the other.
    const double u[4] = {B.r - f * D[1], B.l + f * D[3], B.l + f * D[3], B.r - f * D[1]};
    const double v[4] = {B.t - f * D[2], B.t - f * D[2], B.b + f * D[4], B.b + f * D[4]};
    for (int i = 0; i < 4; ++i) {
      double x, y;
      FromBodyAxes(u[i], v[i], th, x, y);
      p.add(x, y);
    }
    return p;
  };
  // An inset of 400 puts the cone 400 inside the edge and the section 200. For code type 1 the two
  // are the same outline.
  const Poly cone = rect(1.0), sect = ec2 ? cone : rect(0.5);
  punchgeo::ToBuf(cone, w.nConeCount, w.pConeX, w.pConeY);
  punchgeo::ToBuf(sect, w.nSectCount, w.pSectX, w.pSectY);
  const Poly hull = punchgeo::FromBuf(w.nHullCount, w.pHullX, w.pHullY);
  // The lower limits fit the largest ratios: 0.84 / (2.0 + 0.2) = 0.3818 and 0.84 / (1.0 + 0.2) =
  // 0.7.
  const double hi = ec2 ? 2.0 : 1.0, lo = ec2 ? 0.3818 : 0.7;
  double s1 = 0.0, s2 = 0.0;
  for (int i = 1; i <= 4; ++i) {
    const punchgeo::Seg cs = punchgeo::Side(cone, i);
    punchgeo::Seg comp = punchgeo::Side(sect, i);
    // As section and cone coincide for code type 1, the distance is taken from the hull side with
    // the same direction code; without one the side is left out.
    if (ec2) {
      // The body side facing the same way.
      const int ci = GetLineDirCode(cs.x1, cs.y1, cs.x2, cs.y2, w.dDirAngle);
      if (ci == 0) continue;
      bool found = false;
      for (int j = 1; j <= hull.n() && !found; ++j) {
        const punchgeo::Seg hs = punchgeo::Side(hull, j);
        if (GetLineDirCode(hs.x1, hs.y1, hs.x2, hs.y2, w.dDirAngle) == ci) comp = hs, found = true;
      }
      if (!found) continue;
    }
    const double L = comp.len(), Lc = cs.len();
    if (L < 1e-9 || Lc < 1e-9) continue;
    const double cross = std::fabs((comp.x2 - comp.x1) * (cs.y2 - cs.y1) - (comp.y2 - comp.y1) * (cs.x2 - cs.x1));
    // A distance between two sides makes sense only if they are parallel.
    if (cross / (L * Lc) > 1e-6) continue;
    const double nx = -(comp.y2 - comp.y1) / L, ny = (comp.x2 - comp.x1) / L;
    const double d = std::fabs(nx * (cs.x1 - comp.x1) + ny * (cs.y1 - comp.y1));
    // The section lies halfway, so its distance to the cone is doubled: 200 stands for 400. With
    // h0 = 800 the ratio is 0.5 and the coefficient 0.84 / 0.7 = 1.2.
    const double a = ec2 ? d : 2 * d;
    s1 += 0.84 / (std::clamp(a / w.dH0, 0.25, hi) + 0.2) * L;
    s2 += L;
    const int k = GetLineDirCode(comp.x1, comp.y1, comp.x2, comp.y2, w.dDirAngle);
    if (k != 0) {
      // A marked direction takes the full depth again before its own coefficient is worked out in
      // the next line, and slot 0 is set to -1.
      if (marked[k]) w.dDirH0[k] = w.dH0, w.dDirBeta0[0] = -1.0;
      w.dDirBeta0[k] = 0.84 / (std::clamp(a / w.dDirH0[k], 0.25, hi) + 0.2);
      w.dDirA[k] = a;
      w.dDirUm[k] = L;
    }
    // Updated on each counted side, so the value after the last one is the mean over them. If no
    // side counts, the earlier coefficient stays.
    w.dBeta0 = s2 > 0 ? std::clamp(s1 / s2, lo, 1.8667) : lo;
  }
}

namespace punchgeo {

void CutReverseSections(const PunchInput& ctx, CPunchMember& body, Poly& sect, Poly& cone) {
  PunchWorkspace& w = ctx.ws;
  // Bodies outside this case leave sect and cone as they came in.
  if (!body.IsReverseRectBody(ctx.model)) return;
  if (!ToBuf(sect, w.nSectCount, w.pSectX, w.pSectY) || !ToBuf(cone, w.nConeCount, w.pConeX, w.pConeY)) return;
  body.CutReverseSectionAtMembers(ctx);
  sect = FromBuf(w.nSectCount, w.pSectX, w.pSectY);
  cone = FromBuf(w.nConeCount, w.pConeX, w.pConeY);
  // The outlines may come back unchanged from the cut, so the orientation is set here for both
  // cases.
  MakeCcw(sect);
  MakeCcw(cone);
}

}  // namespace punchgeo
