#include "members/duji/DujiLoads.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "classlib/CException.h"
#include "fea/CFeaPlate.h"
#include "fea/MemberPlates.h"
#include "model/CCalPara.h"
#include "members/duji/CDuji.h"
#include "members/duji/DujiFsb.h"
#include "members/laliang/NodeTieBeams.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "members/pile/CPile.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/WallChainLoads.h"

namespace {

struct Sum {
  double qx = 0, qy = 0, n = 0, mx = 0, my = 0;
};

CDuji& DujiAt(int duji) {
  CDuji* d = g_pCurModel->m_aDuji.GetAt(duji);
  if (d == nullptr) AfxThrowInvalidArgException();
  return *d;
}

// The case, null for an index past the list or an empty slot; a negative index raises.
const CLoad* CaseOf(int caseIndex) {
  if (caseIndex < 0) AfxThrowInvalidArgException();
  const CBaseModel& m = *g_pCurModel;
  return caseIndex < m.m_aLoad.GetSize() ? m.m_aLoad[caseIndex] : nullptr;
}

double PointFactorOf(const CPointLoad& p) { return (p.nFlags & 1) != 0 ? GetLoadPointFactor(&p) : 1.0; }

// Shears of a point load in plan axes.
void PlanShears(const CPointLoad& p, double& qx, double& qy) {
  qx = p.dQx;
  qy = p.dQy;
  if (std::fabs(p.dAngle) < 1e-6) return;
  const double t = -p.dAngle, c = std::cos(t), s = std::sin(t);
  qx = c * p.dQx + s * p.dQy;
  qy = c * p.dQy - s * p.dQx;
}

// Eccentricity of a downward force at (x, y) about the footing's reference point.
void AddEccentricity(const CDuji& d, double n, double x, double y, Sum& s) {
  s.mx -= n * (y - d.m_pt.y) * 0.001;
  s.my += n * (x - d.m_pt.x) * 0.001;
}

double NodeZ(int node) {
  const CBaseModel& m = *g_pCurModel;
  return m.m_aZivNode.GetAt(node)->GetPos().z;
}

// A line load over its length: force, shears, moments, eccentricity and the shears' arm over the base.
void AddLineLoad(const CDuji& d, const CLineLoad& l, Sum& s) {
  const double f = (l.nFlags & 1) != 0 ? l.GetLoadPointFactor() : 1.0;
  const double lm = l.line.Length() * 0.001;
  if (lm < 1e-9) return;
  const gePoint2d a = l.line.Point1(), b = l.line.Point2();
  const double cx = (b.x - a.x) / (lm * 1000), cy = (b.y - a.y) / (lm * 1000);
  const double q = l.dN * f * lm;
  s.n += q;
  const double hx = (l.dQx * cy + l.dQy * cx) * f, hy = (-l.dQx * cx + l.dQy * cy) * f;
  s.qx += hx * lm;
  s.qy += hy * lm;
  s.mx += (l.dMx * cy + l.dMy * cx) * f * lm;
  s.my += (-l.dMx * cx + l.dMy * cy) * f * lm;
  AddEccentricity(d, q, (a.x + b.x) / 2, (a.y + b.y) / 2, s);
  const CBaseModel& m = *g_pCurModel;
  if (l.nStartNode >= 0 && l.nStartNode < m.m_aZivNode.GetSize() && l.nEndNode >= 0 &&
      l.nEndNode < m.m_aZivNode.GetSize()) {
    const double arm = (NodeZ(l.nStartNode) + NodeZ(l.nEndNode)) / 2 * 0.001 - d.m_dBotElev;
    s.mx -= hy * lm * arm;
    s.my += hx * lm * arm;
  }
}

void AddUpper(const CDuji& d, const CLoad& lc, Sum& s) {
  const CBaseModel& m = *g_pCurModel;
  for (INT_PTR i = 0; i < d.m_aColumn.GetSize(); ++i) {
    const CColumnArray& cols = m.m_aColumn;
    const CColumn* c = cols.GetAt(d.m_aColumn[i]);
    if (c == nullptr) continue;
    const int node = c->m_nZivNode;
    if (node < 0 || node >= lc.m_aPointLoad2.GetSize() || lc.m_aPointLoad2[node] == nullptr) continue;
    const CPointLoad& p = *lc.m_aPointLoad2[node];
    const double k = PointFactorOf(p);
    const double n1 = p.dN * k;
    s.n += n1;
    double qx, qy;
    PlanShears(p, qx, qy);
    s.qx += qx * k;
    s.qy += qy * k;
    double mx, my;
    if (NodeHasTieBeams(m, node)) {
      GetColumnMomentWithTieBeams(m, p, *c, d.m_nNode, mx, my);
    } else {
      p.GetGlobalMomentWithShear(mx, my, 1);
    }
    s.mx += mx;
    s.my += my;
    AddEccentricity(d, n1, p.pt.x, p.pt.y, s);
  }
  for (INT_PTR i = 0; i < d.m_aWall.GetSize(); ++i) {
    const CShearWall* w = m.m_aShearWall.GetAt(d.m_aWall[i]);
    if (w == nullptr || IsLineOnStrip(m, w->ngrid)) continue;  // the strip under the wall carries it
    const CLineLoad* l = lc.FindLineLoad(w->ngrid);
    if (l != nullptr) AddLineLoad(d, *l, s);
  }
  for (INT_PTR i = 0; i < m.m_aLoad.GetSize(); ++i)
    if (m.m_aLoad[i] == &lc) d.AddLaliangEndForce(static_cast<int>(i), s.n);
}

void AddExtra(const CDuji& d, const CLoad& lc, Sum& s) {
  const CBaseModel& m = *g_pCurModel;
  for (const CPointLoad* p : lc.m_aPointLoad3) {
    if (p == nullptr || p->IsZero() || d.IsPointInOutline(p->pt.x, p->pt.y, xTol::kTolDefault) == 0) continue;
    const double k = PointFactorOf(*p);
    const double n1 = p->dN * k;
    double qx, qy;
    PlanShears(*p, qx, qy);
    qx *= k;
    qy *= k;
    s.n += n1;
    s.qx += qx;
    s.qy += qy;
    double mx, my;
    p->GetGlobalMoment(mx, my, 1);
    s.mx += mx;
    s.my += my;
    AddEccentricity(d, n1, p->pt.x, p->pt.y, s);
    if (p->nNode >= 0 && p->nNode < m.m_aZivNode.GetSize()) {
      const double arm = NodeZ(p->nNode) * 0.001 - d.m_dBotElev;
      s.mx -= arm * qy;
      s.my += arm * qx;
    }
  }
  for (const CLineLoad* l : lc.m_aLineLoad3) {
    if (l == nullptr || l->IsZero() || IsLineOnStrip(m, l->nLine)) continue;
    const gePoint2d a = l->line.Point1(), b = l->line.Point2();
    if (d.IsPointInOutline(a.x, a.y, xTol::kTolDefault) == 0 || d.IsPointInOutline(b.x, b.y, xTol::kTolDefault) == 0)
      continue;
    AddLineLoad(d, *l, s);
  }
}

double BaseArea(const CDuji& d) {
  const CDujiDef* def = d.GetDefPtr();
  return def != nullptr ? def->m_dS[0] * def->m_dB[0] * 1e-6 : 0.0;
}

double SoilPressure(const CDuji& d) { return g_pCurModel->SoilCoverWeight(d.m_nSoilGDef, d.m_dSoilG); }

// Uplift of load type 111, 112 or 108, kN, positive; 0 without it.
double Uplift(const CDuji& d, int type) {
  MemberUpliftInput in;
  in.plates = &d.m_aPlate;
  in.byPlates = d.IsFea() != 0 && d.m_nRegion == -1;
  in.slab = d.m_aFsbPlate.GetSize() > 0;
  in.area = BaseArea(d);
  in.baseElevation = d.m_dBotElev;
  in.depth = d.GetTotH() / 1000;
  return MemberUplift(in, type);
}

void Out(const Sum& s, double& qx, double& qy, double& n, double& mx, double& my) {
  qx = s.qx;
  qy = s.qy;
  n = s.n;
  mx = s.mx;
  my = s.my;
}

}  // namespace

int GetDujiCaseLoad(int duji, int caseIndex, double& qx, double& qy, double& n, double& mx, double& my,
                    int addWeight, int addUplift) {
  const CDuji& d = DujiAt(duji);
  const CLoad* lc = CaseOf(caseIndex);
  if (lc == nullptr) return 0;
  Sum s;
  AddUpper(d, *lc, s);
  AddExtra(d, *lc, s);
  const int type = lc->nType;
  if (addWeight != 0 && (type == 101 || type == 109)) s.n += d.m_dSelfWeight + SoilPressure(d) * BaseArea(d);
  if (addUplift != 0 && (type == 111 || type == 112 || type == 108)) s.n -= Uplift(d, type);
  // A footing in the model gets the same share through the model's elements along the wall: listed too.
  d.AddWallLoadBeyond(caseIndex, s.n);
  Out(s, qx, qy, n, mx, my);
  return 1;
}

int GetDujiUpperCaseLoad(int duji, int caseIndex, double& qx, double& qy, double& n, double& mx, double& my) {
  const CDuji& d = DujiAt(duji);
  const CLoad* lc = CaseOf(caseIndex);
  if (lc == nullptr) return 0;
  Sum s;
  AddUpper(d, *lc, s);
  Out(s, qx, qy, n, mx, my);
  return 1;
}

int GetDujiExtraCaseLoad(int duji, int caseIndex, double& qx, double& qy, double& n, double& mx, double& my) {
  const CDuji& d = DujiAt(duji);
  const CLoad* lc = CaseOf(caseIndex);
  if (lc == nullptr) return 0;
  Sum s;
  AddExtra(d, *lc, s);
  Out(s, qx, qy, n, mx, my);
  return 1;
}

double GetDujiSoilWeight(int duji) {
  const CDuji& d = DujiAt(duji);
  return SoilPressure(d) * BaseArea(d);
}

double GetDujiLowWaterUplift(int duji) { return Uplift(DujiAt(duji), 111); }
double GetDujiHighWaterUplift(int duji) { return Uplift(DujiAt(duji), 112); }
double GetDujiRenfangLoad(int duji) { return Uplift(DujiAt(duji), 108); }

int GetDujiCombLoad(int duji, int comb, double& qx, double& qy, double& n, double& mx, double& my, int addUplift) {
  DujiAt(duji);
  const CLoadComb* c = g_pCurModel->m_aLoadComb.GetAt(comb);
  if (c == nullptr) AfxThrowInvalidArgException();
  Sum s;
  const int weight = c->nType != 1 ? 1 : 0;
  for (INT_PTR i = 0; i < c->arrCoff.GetSize(); ++i) {
    const double k = c->arrCoff[i];
    if (std::fabs(k) < 1e-6 || i >= g_pCurModel->m_aLoad.GetSize()) continue;
    double v[5] = {};
    if (GetDujiCaseLoad(duji, static_cast<int>(i), v[0], v[1], v[2], v[3], v[4], weight, addUplift) == 0) continue;
    s.qx += k * v[0];
    s.qy += k * v[1];
    s.n += k * v[2];
    s.mx += k * v[3];
    s.my += k * v[4];
  }
  // Waterproof-slab reactions: standard combinations (basic ones only under the force-line option, off
  // here) holding a water or civil-defence term, or always under nWaterLoad 1.
  const CCalPara* para = g_pCurModel->m_pCalPara;
  const bool slab = c->nType == 2 && ((para != nullptr && para->nWaterLoad == 1) || c->IsHasFloatKf() != 0 ||
                                      c->IsHasRenfang() != 0);
  for (INT_PTR j = 0; slab && j < c->arrFsbCoff.GetSize() && j < 5; ++j) {
    const double e = c->arrFsbCoff[j];
    if (std::fabs(e) < 1e-6) continue;
    double a = 0, b = 0, t = 0;
    if (GetDujiFsbCaseReaction(duji, static_cast<int>(j), a, b, t) == 0) continue;
    s.n += e * a;
  }
  Out(s, qx, qy, n, mx, my);
  return 1;
}

void CDuji::AddLaliangEndForce(int caseIndex, double& n) const { n += GetNodeTieBeamEndForce(*g_pCurModel, m_nNode, caseIndex); }

void CDuji::ReduceMomentByLaliang(double& mx, double& my) const { ShareNodeTieBeamMoment(*g_pCurModel, m_nNode, mx, my); }

void CDuji::AddWallLoadBeyond(int caseIndex, double& n) const {
  CaseOf(caseIndex);
  n += GetWallChainLoadBeyond(m_nNode, caseIndex, *this);
}
