// Steps under a punching body (column piers, raised or sunk footings, caps and thickened areas), the
// per-direction states they give and the test whether a punching cone forms.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include "geometry/gePolyCurve.h"
#include "io/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/punch/CPunchMember.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnPierDef.h"
#include "model/CZivNode.h"

namespace {

struct Rect {
  double left = DBL_MAX, bottom = DBL_MAX, right = -DBL_MAX, top = -DBL_MAX;
  void add(double x, double y) {
    left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
  }
  bool ok() const { return left <= right && bottom <= top; }
};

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

Rect HullRect(const PunchWorkspace& w, double t) {
  Rect r;
  for (int i = 1; i <= w.nHullCount; ++i) {
    double u, v;
    ToAxes(w.pHullX[i], w.pHullY[i], t, u, v);
    r.add(u, v);
  }
  return r;
}

double SlabThick(const CRaft& r) {
  double t = r.thick;
  if (r.nMainRaftId > 0)
    if (const CRaft* p = GetRaftByID(r.nMainRaftId)) t += p->thick;
  return t;
}

// Level test of a member (bottom zb m, height hm mm) against a raft (zr m, tr mm): 0 upper (height out),
// 1 lower, -1 none.
int LevelTest(double zb, double hm, double zr, double tr, double& height) {
  if (hm * 0.001 + zb > tr * 0.001 + zr + 0.01) {
    height = zb * 1000 + hm - (zr * 1000 + tr);
    return 0;
  }
  return zr - 0.01 > zb ? 1 : -1;
}

const CColumn* SingleColumn(const CPunchMember& b) {
  const CBaseModel& m = *g_pCurModel;
  if (b.m_aColumn.GetSize() == 1 && b.m_aWall.GetSize() == 0 && b.m_aPile.GetSize() == 0)
    return m.m_aColumn.GetAt(b.m_aColumn[0]);
  auto only = [&](const CIntArray& cols, const CIntArray& walls) -> const CColumn* {
    return cols.GetSize() == 1 && walls.GetSize() == 0 ? m.m_aColumn.GetAt(cols[0]) : nullptr;
  };
  if (b.m_nKind == kPunchDuji && b.m_aDuji.GetSize() > 0) {
    const CDuji* d = m.m_aDuji.GetAt(b.m_aDuji[0]);
    return only(d->m_aColumn, d->m_aWall);
  }
  if (b.m_nKind == kPunchDais && b.m_aDais.GetSize() > 0) {
    const CDais* d = m.m_aDais.GetAt(b.m_aDais[0]);
    return only(d->m_aColumn, d->m_aWall);
  }
  if (b.m_nKind == kPunchThickArea && b.m_aRaft.GetSize() > 0) {
    const CColumn* found = nullptr;
    int n = 0;
    for (const CColumn* c : m.m_aColumn)
      if (c != nullptr && c->m_nSubRaft == b.m_aRaft[0]) found = c, ++n;
    return n == 1 ? found : nullptr;
  }
  return nullptr;
}

// The footing, cap and region under a body as steps against the bearing raft, in this order.
struct StepMember {
  const gePolygon2d* poly = nullptr;
  double zb = 0.0, hm = 0.0, zr = 0.0, tr = 0.0;
};

int StepMembers(const CPunchMember& b, StepMember out[3], bool rectOnly) {
  const CBaseModel& m = *g_pCurModel;
  const CRaft* raft = b.GetBearRaft();
  if (raft == nullptr) return 0;
  int n = 0;
  const CDuji* duji = b.GetBearSubDuji();
  if (duji == nullptr && b.m_aDuji.GetSize() == 1) duji = m.m_aDuji.GetAt(b.m_aDuji[0]);
  if (duji != nullptr) out[n++] = {&duji->m_poly, duji->m_dBotElev, duji->GetTotH(), raft->dBotElevat, SlabThick(*raft)};
  const CDais* dais = b.GetBearSubDais();
  if (dais == nullptr && b.m_aDais.GetSize() == 1) dais = m.m_aDais.GetAt(b.m_aDais[0]);
  if (dais != nullptr && (!rectOnly || dais->m_poly.IsRect(xTol::kTolApprox)))
    out[n++] = {&dais->m_poly, dais->m_dBotElevat, static_cast<double>(dais->m_nHeight1 + dais->m_nHeight2),
                raft->dBotElevat, SlabThick(*raft)};
  const CRaft* base = raft;
  const CRaft* region = nullptr;
  const CRaft* sub = b.GetBearSubRaft();
  if (sub != nullptr && b.m_aRaft.GetSize() == 0)
    region = sub;
  else if (sub != nullptr && b.m_aRaft.GetSize() == 1)
    base = sub, region = m.m_aRaft.GetAt(b.m_aRaft[0]);
  else if (sub == nullptr && b.m_aRaft.GetSize() == 1)
    region = m.m_aRaft.GetAt(b.m_aRaft[0]);
  if (region != nullptr && region->nCeng == 1 && region->thick > 0 &&
      (!rectOnly || region->m_poly.IsRect(xTol::kTolApprox)))
    out[n++] = {&region->m_poly, region->dBotElevat, region->thick, base->dBotElevat, base->thick};
  return n;
}

void SetFourDir(PunchWorkspace& w, int state) {
  int n = 0;
  for (int k = 1; k <= 4; ++k) n += w.nDirPierState[k] == state;
  if (n == 0) return;
  w.bFourDir = n == 4 ? 0 : 1;
}

int CodeEdition() { return g_pCurModel != nullptr ? g_pCurModel->m_nCodeType : 0; }

}  // namespace

int GetLineDirCode(double x1, double y1, double x2, double y2, double angle) {
  const double L = std::hypot(x2 - x1, y2 - y1);
  if (L < 1e-9) return 0;
  const double c = ((x2 - x1) * std::cos(angle) + (y2 - y1) * std::sin(angle)) / L;
  const double s = ((y2 - y1) * std::cos(angle) - (x2 - x1) * std::sin(angle)) / L;
  constexpr double kTol = 1e-4;
  if (s > 1 - kTol) return 1;
  if (c < -1 + kTol) return 2;
  if (s < -1 + kTol) return 3;
  if (c > 1 - kTol) return 4;
  return 0;
}

double CPunchMember::GetBodyAngle() const {
  const CBaseModel& m = *g_pCurModel;
  const CColumn* c = SingleColumn(*this);
  if (c == nullptr && (m_nKind == 0 || m_nKind == 1))
    for (INT_PTR i = 0; i < m_aColumn.GetSize() && c == nullptr; ++i)
      if (m.m_aColumn.GetAt(m_aColumn[i])->m_nPier != -1) c = m.m_aColumn.GetAt(m_aColumn[i]);
  if (c != nullptr) {
    if (c->m_bArc && c->m_nZivNode >= 0 && c->GetZivNodePtr() != nullptr) {
      const CElemOnNode* on = c->GetZivNodePtr()->GetElemOnNode();
      if (on != nullptr && on->m_nDais >= 0 && on->m_nDais < m.m_aDais.GetSize()) return m.m_aDais[on->m_nDais]->m_dAng;
      if (on != nullptr && on->m_nDuji >= 0 && on->m_nDuji < m.m_aDuji.GetSize()) return m.m_aDuji[on->m_nDuji]->m_dAng;
    }
    return c->m_dAng;
  }
  if (m_nKind == kPunchDuji && m_aDuji.GetSize() > 0) return m.m_aDuji.GetAt(m_aDuji[0])->m_dAng;
  if (m_nKind == kPunchDais && m_aDais.GetSize() > 0) return m.m_aDais.GetAt(m_aDais[0])->m_dAng;
  return 0.0;
}

int CPunchMember::GetPierKind(int* kind) const {
  *kind = -1;
  const CColumn* c = nullptr;
  if ((m_nKind == 0 || m_nKind == 1) && m_aColumn.GetSize() > 0)
    c = g_pCurModel->m_aColumn.GetAt(m_aColumn[0]);
  else if (m_nKind >= 6 && m_nKind <= 8)
    c = SingleColumn(*this);
  if (c != nullptr) {
    if (const CColumnPierDef* p = c->GetPierDefPtr()) {
      if (p->kind == 0 || p->kind == 1) *kind = p->kind;
      return 1;
    }
  }
  StepMember steps[3];
  const int n = StepMembers(*this, steps, false);
  for (int i = 0; i < n; ++i) {
    double h = 0.0;
    const int k = LevelTest(steps[i].zb, steps[i].hm, steps[i].zr, steps[i].tr, h);
    if (k >= 0) *kind = k;
  }
  return 1;
}

namespace {

// Upper step: rigid where its edge lies within the spread of the body rectangle through height·factor.
void MarkUpperStep(const Rect& rb, const Rect& rs, double height, double factor) {
  PunchWorkspace& w = g_PunchWorkspace;
  const int code = CodeEdition();
  const double f = factor < 0 ? (code == 2 ? 0.5 : code == 1 ? 2.0 : 1.0) : factor;
  const double d = height * f;
  const Rect ro{rb.left - d, rb.bottom - d, rb.right + d, rb.top + d};
  const bool rigid[5] = {false, rs.right < ro.right + 0.001, rs.top < ro.top + 0.001, rs.left > ro.left - 0.001,
                         rs.bottom > ro.bottom - 0.001};
  const double a[5] = {0, rs.right - rb.right, rs.top - rb.top, rb.left - rs.left, rb.bottom - rs.bottom};
  for (int k = 1; k <= 4; ++k) {
    if (w.nDirEdge[k] != 0 || !rigid[k]) continue;
    w.nPierState = 1;
    w.nDirPierState[k] = 1;
    w.dDirA[k] = a[k];
  }
  SetFourDir(w, 1);
}

// Lower step: rigid where its edge stands out less than the top cover + 10 mm.
void MarkLowerStep(const Rect& rb, const Rect& rs) {
  PunchWorkspace& w = g_PunchWorkspace;
  const CCalPara* para = g_pCurModel->m_pCalPara;
  const double cover = (para != nullptr ? (para->nBHC_Top < 0 ? para->nBHC[4] : para->nBHC_Top) : 40) + 10;
  const bool rigid[5] = {false, rs.right < rb.right + cover - 0.001, rs.top < rb.top + cover - 0.001,
                         rs.left > rb.left - cover + 0.001, rs.bottom > rb.bottom - cover + 0.001};
  const double a[5] = {0, rs.right - rb.right, rs.top - rb.top, rb.left - rs.left, rb.bottom - rs.bottom};
  for (int k = 1; k <= 4; ++k) {
    if (w.nDirEdge[k] != 0 || !rigid[k]) continue;
    w.nPierState = 2;
    w.nDirPierState[k] = 2;
    w.dDirA[k] = a[k];
  }
  SetFourDir(w, 2);
}

}  // namespace

void CPunchMember::CheckPierOfColumn(double factor) {
  PunchWorkspace& w = g_PunchWorkspace;
  const CColumn* c = SingleColumn(*this);
  if (c == nullptr) {
    CheckPierOfBody(factor);
    return;
  }
  const double t = GetBodyAngle();
  const Rect rb = HullRect(w, t);
  if (!rb.ok()) return;
  // Step rectangle, kind (0 upper, 1 lower) and the height of an upper step.
  Rect rs;
  int kind = -1;
  double height = 0.0;
  if (const CColumnPierDef* p = c->GetPierDefPtr()) {
    if (p->kind != 0 && p->kind != 1) return;
    kind = p->kind;
    height = p->h;
    double u, v;
    ToAxes(c->m_ptCenter.x, c->m_ptCenter.y, t, u, v);
    const double sx = p->GetB(), sy = p->GetH();
    rs.add(u - sx / 2, v - sy / 2);
    rs.add(u + sx / 2, v + sy / 2);
  } else {
    StepMember steps[3];
    const int n = StepMembers(*this, steps, true);
    for (int i = 0; i < n && kind < 0; ++i) {
      kind = LevelTest(steps[i].zb, steps[i].hm, steps[i].zr, steps[i].tr, height);
      if (kind >= 0) rs = AxesRect(*steps[i].poly, t);
    }
    if (kind < 0 || !rs.ok()) return;
  }
  if (kind == 0) {
    if (m_nKind != kPunchColumn) return;
    MarkUpperStep(rb, rs, height, factor);
  } else {
    if (m_bUpward) return;
    if (!(m_nKind == 0 || m_nKind == 1 || (m_nKind >= 6 && m_nKind <= 8))) return;
    MarkLowerStep(rb, rs);
  }
  w.dDirAngle = t;
}

void CPunchMember::GetBodyColumnsAndWalls(CIntArray& cols, CIntArray& walls) const {
  cols.RemoveAll();
  walls.RemoveAll();
  if (m_nKind == kPunchColumnPier) {
    for (INT_PTR i = 0; i < m_aColumn.GetSize(); ++i) cols.Add(m_aColumn[i]);
    for (INT_PTR i = 0; i < m_aWall.GetSize(); ++i) walls.Add(m_aWall[i]);
    return;
  }
  GetMemberLists(cols, walls);
}

void CPunchMember::CheckPierOfBody(double factor) {
  const CBaseModel& m = *g_pCurModel;
  if (m_nKind == kPunchPile || !IsRectBody()) return;
  const double t = GetBodyAngle();
  CIntArray cols, walls;
  if (m_nKind == 0 || (m_nKind >= 2 && m_nKind <= 4)) {
    for (INT_PTR i = 0; i < m_aColumn.GetSize(); ++i) cols.Add(m_aColumn[i]);
    for (INT_PTR i = 0; i < m_aWall.GetSize(); ++i) walls.Add(m_aWall[i]);
  } else {
    GetBodyColumnsAndWalls(cols, walls);
  }
  double r[4];
  if (!GetMembersBoundInAxes(cols, walls, t, r)) return;
  const Rect rb{r[0], r[1], r[2], r[3]};
  const bool lowerKind = (m_nKind >= 2 && m_nKind <= 4) || (m_nKind >= 6 && m_nKind <= 8);
  PunchWorkspace& w = g_PunchWorkspace;
  for (INT_PTR i = 0; i < m_aColumn.GetSize(); ++i) {
    const CColumn* c = m.m_aColumn.GetAt(m_aColumn[i]);
    if (c->m_nPier == -1) continue;
    const CColumnPierDef* p = c->GetPierDefPtr();
    if (p == nullptr || (GetBearSubRaft() == nullptr && GetBearRaft() == nullptr)) break;
    gePolyCurve curve;
    c->GetRange(curve, 0.0, 1);
    gePolygon2d poly;
    curve.AsPolygon(poly);
    const Rect rs = AxesRect(poly, t);
    if (p->kind == 0) {
      MarkUpperStep(HullRect(w, t), rs, p->h, factor);
      w.dDirAngle = t;
    } else if (p->kind == 1 && !m_bUpward && lowerKind) {
      MarkLowerStep(rb, rs);
      w.dDirAngle = t;
    }
    return;
  }
  StepMember steps[3];
  const int n = StepMembers(*this, steps, true);
  for (int i = 0; i < n; ++i) {
    double height = 0.0;
    const int kind = LevelTest(steps[i].zb, steps[i].hm, steps[i].zr, steps[i].tr, height);
    if (kind < 0) continue;
    const Rect rs = AxesRect(*steps[i].poly, t);
    if (kind == 0)
      MarkUpperStep(HullRect(w, t), rs, height, factor);
    else if (!m_bUpward && lowerKind)
      MarkLowerStep(rb, rs);
    w.dDirAngle = t;
    return;
  }
}

void CPunchMember::SummarizeSideStates() {
  PunchWorkspace& w = g_PunchWorkspace;
  const CCalPara* para = g_pCurModel != nullptr ? g_pCurModel->m_pCalPara : nullptr;
  if (para != nullptr && para->IsPunchUnequalH0()) {
    int n = 0;
    for (int k = 1; k <= 4; ++k) w.dDirH0[k] = w.dH0, n += w.nDirPierState[k] != 0;
    if (n >= 1 && n <= 3) w.bFourDir = 1;
    const int s = w.nDirPierState[1];
    const bool same = s == w.nDirPierState[2] && s == w.nDirPierState[3] && s == w.nDirPierState[4];
    w.nDirPierState[0] = same && s >= 0 && s <= 2 ? s : -1;
    if (!w.bFourDir) return;
  }
  w.dDirAngle = GetBodyAngle();
}

void CPunchMember::MarkPierSideEdges() {
  PunchWorkspace& w = g_PunchWorkspace;
  int kind = -1;
  GetPierKind(&kind);
  if (kind != 0) return;
  for (int i = 1; i <= w.nSectCount; ++i) {
    const int j = i == w.nSectCount ? 1 : i + 1;
    const int c = GetLineDirCode(w.pSectX[i], w.pSectY[i], w.pSectX[j], w.pSectY[j], w.dDirAngle);
    if (c != 0 && w.nDirPierState[c] == 1) w.pSectSideOff[i] = 1;
  }
}

bool IsPunchConeFormed(const CPunchWorkspace& w) {
  if (w.bPileRaft) return true;
  const int n = w.nSectCount;
  int off[kPunchBufSize], on[kPunchBufSize], nOff = 0, nOn = 0;
  for (int i = 1; i <= n; ++i) {
    bool isOff = w.pSectSideOff[i] != 0;
    if (w.bFourDir && n == 4) {
      const int j = i == n ? 1 : i + 1;
      const int c = GetLineDirCode(w.pSectX[i], w.pSectY[i], w.pSectX[j], w.pSectY[j], w.dDirAngle);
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
    return count == 1 || (count == 2 && list[1] - list[0] == 1);
  };
  if ((oneRun(off, nOff) || oneRun(on, nOn)) && w.nSectRecCount > 0) {
    for (int r = 0; r < w.nSectRecCount; ++r) {
      const PunchSectRec& rec = w.pSectRec[r];
      if ((std::fabs(rec.dCabX) > 1e-6 && std::fabs(w.dIsx) < 1e-6) ||
          (std::fabs(rec.dCabY) > 1e-6 && std::fabs(w.dIsy) < 1e-6))
        return false;
    }
  }
  return true;
}

namespace {

double EditionFactor(double f) {
  if (f >= 0) return f;
  const int code = CodeEdition();
  return code == 1 ? 2.0 : code == 2 ? 0.5 : 1.0;
}

// Column rectangle and step rectangle of a single-column body in the column's axes; 0 lower step,
// 1 upper step, -1 none. alpha: slope of a lower pier (deg), hp its height; 0 for member steps.
int StepOfColumn(const CPunchMember& b, bool lower, double t, Rect& rm, Rect& rs, double& hp, double& alpha) {
  const CBaseModel& m = *g_pCurModel;
  const PunchWorkspace& w = g_PunchWorkspace;
  if (b.m_nKind != kPunchColumn || b.m_aColumn.GetSize() != 1) return -1;
  const CColumn* c = m.m_aColumn.GetAt(b.m_aColumn[0]);
  gePolyCurve curve;
  gePolygon2d poly;
  if (c->m_bArc)
    c->GetPunchOutline(curve, 0.0, 0);
  else
    c->GetRange(curve, 0.0, 0);
  curve.AsPolygon(poly);
  rm = AxesRect(poly, t);
  hp = alpha = 0.0;
  const CColumnPierDef* p = c->GetPierDefPtr();
  if (p != nullptr && p->kind == (lower ? 1 : 0) && w.nPierState == (lower ? 0 : 1)) {
    curve.RemoveAll();
    if (c->m_bArc)
      c->GetPunchOutline(curve, 0.0, 1);
    else
      c->GetRange(curve, 0.0, 1);
    poly.RemoveAll();
    curve.AsPolygon(poly);
    rs = AxesRect(poly, t);
    hp = p->h;
    alpha = p->h1;
    return lower ? 0 : 1;
  }
  if (p != nullptr) return -1;
  const CRaft* raft = b.GetBearRaft();
  const double bearZ = b.GetBearElevation(), bearTop = bearZ + b.GetBearThickness() * 0.001;
  const gePolygon2d* step = nullptr;
  if (const CRaft* r = b.GetBearSubRaft(); r != nullptr && r->nCeng == 1 && r->thick > 0 && raft != nullptr) {
    if (lower ? (r->dBotElevat < raft->dBotElevat && r->m_poly.IsRect(xTol::kTolApprox))
              : r->dBotElevat + r->thick * 0.001 > raft->dBotElevat + raft->thick * 0.001)
      step = &r->m_poly;
  } else if (const CDais* d = b.GetBearSubDais()) {
    if (lower ? (d->m_dBotElevat < bearZ && d->m_poly.IsRect(xTol::kTolApprox))
              : d->m_dBotElevat + (d->m_nHeight1 + d->m_nHeight2) * 0.001 > bearTop)
      step = &d->m_poly;
  } else if (const CDuji* f = b.GetBearSubDuji()) {
    if (lower ? f->m_dBotElev < bearZ : f->m_dBotElev + f->GetTotH() * 0.001 > bearTop) step = &f->m_poly;
  }
  if (step == nullptr) return -1;
  rs = AxesRect(*step, t);
  return lower ? 0 : 1;
}

// Member rectangle and step rectangle of a rectangular body of several members in axes t: the first
// column with a pier (lower: its type must be 1), else a sunk or raised region, cap or footing of the
// second bearing id. Upper steps take columns only. 0 lower step, 1 upper step, -1 none.
int StepOfBody(const CPunchMember& b, bool lower, double t, Rect& rm, Rect& rs, double& hp, double& alpha) {
  const CBaseModel& m = *g_pCurModel;
  hp = alpha = 0.0;
  if (!b.IsRectBody() || (b.m_aColumn.GetSize() == 0 && b.m_aWall.GetSize() == 0)) return -1;
  if (b.m_aPile.GetSize() || b.m_aDuji.GetSize() || b.m_aDais.GetSize() || b.m_aRaft.GetSize()) return -1;
  if (!lower && b.m_aWall.GetSize() != 0) return -1;
  CIntArray none;
  double r[4];
  if (!GetMembersBoundInAxes(b.m_aColumn, lower ? b.m_aWall : none, t, r)) return -1;
  rm = Rect{r[0], r[1], r[2], r[3]};
  if (lower) {
    for (INT_PTR i = 0; i < b.m_aColumn.GetSize(); ++i) {
      const CColumn* c = m.m_aColumn.GetAt(b.m_aColumn[i]);
      const CColumnPierDef* p = c->GetPierDefPtr();
      if (p == nullptr) continue;
      if (p->kind != 1) return -1;
      gePolyCurve curve;
      c->GetRange(curve, 0.0, 1);
      gePolygon2d poly;
      curve.AsPolygon(poly);
      rs = AxesRect(poly, t);
      hp = p->h;
      alpha = p->h1;
      return 0;
    }
  }
  const CRaft* raft = b.GetBearRaft();
  const double bearZ = b.GetBearElevation(), bearTop = bearZ + b.GetBearThickness() * 0.001;
  const gePolygon2d* step = nullptr;
  if (const CRaft* r2 = b.GetBearSubRaft(); r2 != nullptr && r2->nCeng == 1 && r2->thick > 0 && raft != nullptr) {
    if (lower ? (r2->dBotElevat < raft->dBotElevat && r2->m_poly.IsRect(xTol::kTolApprox))
              : r2->dBotElevat + r2->thick * 0.001 > raft->dBotElevat + raft->thick * 0.001)
      step = &r2->m_poly;
  } else if (const CDais* d = b.GetBearSubDais()) {
    if (lower ? (d->m_dBotElevat < bearZ && d->m_poly.IsRect(xTol::kTolApprox))
              : d->m_dBotElevat + (d->m_nHeight1 + d->m_nHeight2) * 0.001 > bearTop)
      step = &d->m_poly;
  } else if (const CDuji* f = b.GetBearSubDuji()) {
    if (lower ? f->m_dBotElev < bearZ : f->m_dBotElev + f->GetTotH() * 0.001 > bearTop) step = &f->m_poly;
  }
  if (step == nullptr) return -1;
  rs = AxesRect(*step, t);
  return lower ? 0 : 1;
}

// Distances from the member rectangle to the step rectangle per direction, and the governing ones
// across x and y (the direction without a slab edge when exactly one of a pair has one).
void StepDistances(const Rect& rm, const Rect& rs, bool clamp, double d[5], double& bx, double& by) {
  const PunchWorkspace& w = g_PunchWorkspace;
  d[1] = rs.right - rm.right, d[2] = rs.top - rm.top, d[3] = rm.left - rs.left, d[4] = rm.bottom - rs.bottom;
  if (clamp)
    for (int k = 1; k <= 4; ++k) d[k] = std::max(d[k], 0.0);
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
void ApplyLowerStep(const CPunchMember& body, const Rect& rm, const Rect& rs, double hp, double alpha, double f) {
  PunchWorkspace& w = g_PunchWorkspace;
  double d[5], bx, by;
  StepDistances(rm, rs, true, d, bx, by);
  const double c = body.GetSlabCover(1), h0 = w.dH0;
  if (hp > 0) {
    const double rad = alpha * std::numbers::pi / 180.0;
    const bool sloped = alpha < 89.9999999999;
    const double fp = sloped ? hp / std::tan(rad) : 0.0;
    const double cot = sloped ? 1.0 / std::tan(rad) : 0.0;
    const double R = (h0 + c) * f, mm = std::min(bx - fp, by - fp);
    if (R > mm) w.dH0 = h0 - std::max((R - mm) / (cot + f), 0.0);
    for (int k = 1; k <= 4; ++k) {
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
  bool equal = true;
  for (int k = 2; k <= 4; ++k) equal = equal && std::fabs(w.dDirH0[k] - w.dDirH0[1]) <= 1e-6;
  if (equal) w.bFourDir = 0;
}

void ApplyUpperStep(const Rect& rm, const Rect& rs, double f) {
  PunchWorkspace& w = g_PunchWorkspace;
  double d[5], bx, by;
  StepDistances(rm, rs, false, d, bx, by);
  w.dH0 = std::min(w.dH0, f * std::min(bx, by));
  int limited = 0;
  for (int k = 1; k <= 4; ++k) {
    if (w.nDirPierState[k] != 1 || w.nDirEdge[k] != 0) continue;
    if (w.dDirH0[k] > d[k] * f) {
      w.dDirH0[k] = d[k] * f;
      w.bFourDir = 1;
      ++limited;
    }
  }
  if (limited == 4) w.bFourDir = 0;
}

bool IsSingleColumnBody(const CPunchMember& b) {
  return b.m_nKind == kPunchColumn && b.m_aColumn.GetSize() == 1 && b.m_aWall.GetSize() == 0 &&
         b.m_aPile.GetSize() == 0 && b.m_aDuji.GetSize() == 0 && b.m_aDais.GetSize() == 0 && b.m_aRaft.GetSize() == 0;
}

}  // namespace

void CPunchMember::ReduceDepthAtLowerPier(double factor) {
  if (!IsSingleColumnBody(*this)) {
    ReduceDepthAtLowerPierOfBody(factor);
    return;
  }
  PunchWorkspace& w = g_PunchWorkspace;
  const double f = EditionFactor(factor);
  const double t = GetBodyAngle();
  Rect rm, rs;
  double hp = 0.0, alpha = 0.0;
  if (StepOfColumn(*this, true, t, rm, rs, hp, alpha) != 0 || !rm.ok() || !rs.ok()) return;
  ApplyLowerStep(*this, rm, rs, hp, alpha, f);
  if (w.bFourDir) w.dDirAngle = t;
}

void CPunchMember::ReduceDepthAtLowerPierOfBody(double factor) {
  PunchWorkspace& w = g_PunchWorkspace;
  const double f = EditionFactor(factor);
  const double t = GetMembersAngle();
  Rect rm, rs;
  double hp = 0.0, alpha = 0.0;
  if (StepOfBody(*this, true, t, rm, rs, hp, alpha) != 0 || !rm.ok() || !rs.ok()) return;
  ApplyLowerStep(*this, rm, rs, hp, alpha, f);
  double a = 0.0;
  if (w.bFourDir && GetMembersDirAngle(a)) w.dDirAngle = a;
}

void CPunchMember::ReduceDepthAtUpperPier(double factor) {
  if (!(m_nKind == kPunchColumn && m_aColumn.GetSize() == 1)) {
    ReduceDepthAtUpperPierOfBody(factor);
    return;
  }
  PunchWorkspace& w = g_PunchWorkspace;
  const double f = EditionFactor(factor);
  const double t = GetBodyAngle();
  Rect rm, rs;
  double hp = 0.0, alpha = 0.0;
  if (StepOfColumn(*this, false, t, rm, rs, hp, alpha) != 1 || !rm.ok() || !rs.ok()) return;
  ApplyUpperStep(rm, rs, f);
  if (w.bFourDir) w.dDirAngle = t;
}

void CPunchMember::ReduceDepthAtUpperPierOfBody(double factor) {
  PunchWorkspace& w = g_PunchWorkspace;
  const double f = EditionFactor(factor);
  const double t = GetMembersAngle();
  Rect rm, rs;
  double hp = 0.0, alpha = 0.0;
  if (StepOfBody(*this, false, t, rm, rs, hp, alpha) != 1 || !rm.ok() || !rs.ok()) return;
  ApplyUpperStep(rm, rs, f);
  double a = 0.0;
  if (w.bFourDir && GetDirAngle(a)) w.dDirAngle = a;
}

int GetSectionSideDepths(double* out) {
  const PunchWorkspace& w = g_PunchWorkspace;
  for (int i = 1; i <= w.nSectCount; ++i) {
    if (w.pSectSideOff[i] != 0) continue;
    const int j = i == w.nSectCount ? 1 : i + 1;
    out[i] = w.dDirH0[GetLineDirCode(w.pSectX[i], w.pSectY[i], w.pSectX[j], w.pSectY[j], w.dDirAngle)];
  }
  return 1;
}
