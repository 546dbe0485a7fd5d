// Case and combination loads of isolated footings at their reference point.
#include "members/duji/DujiLoads.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "classlib/CException.h"
#include "fea/CFeaPlate.h"
#include "fea/MemberPlates.h"
#include "model/CCalPara.h"
#include "members/duji/CDuji.h"
#include "members/duji/DujiFsb.h"
#include "fea/CFsbModel.h"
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
  double shearMx = 0, shearMy = 0;  // the shears' moment the plate model's loads leave out
};

// Whether the plate model's loads take the shears' moment about the base themselves.
bool PlatesTakeShearMoment(const CBaseModel& model) {
  return model.m_pCalPara != nullptr && (model.m_pCalPara->nCalOption & 0x400) != 0;
}

const CDuji& DujiAt(const CBaseModel& model, int duji) {
  const CDuji* d = model.m_aDuji.GetAt(duji);
  if (d == nullptr) AfxThrowInvalidArgException();
  return *d;
}

// The case, null for an index past the list or an empty slot; a negative index raises.
const CLoad* CaseOf(const CBaseModel& model, int caseIndex) {
  if (caseIndex < 0) AfxThrowInvalidArgException();
  return caseIndex < model.m_aLoad.GetSize() ? model.m_aLoad[caseIndex] : nullptr;
}

double PointFactorOf(const CBaseModel& model, const CPointLoad& p) {
  return (p.nFlags & 1) != 0 ? GetLoadPointFactor(model, &p) : 1.0;
}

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

double NodeZ(const CBaseModel& model, int node) {
  return model.m_aZivNode.GetAt(node)->GetPos().z;
}

// A line load over its length: force, shears, moments, eccentricity and the shears' arm over the base.
void AddLineLoad(const CBaseModel& model, const CDuji& d, const CLineLoad& l, Sum& s) {
  const double f = (l.nFlags & 1) != 0 ? l.GetLoadPointFactor(model) : 1.0;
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
  if (l.nStartNode >= 0 && l.nStartNode < model.m_aZivNode.GetSize() && l.nEndNode >= 0 &&
      l.nEndNode < model.m_aZivNode.GetSize()) {
    const double arm = (NodeZ(model, l.nStartNode) + NodeZ(model, l.nEndNode)) / 2 * 0.001 - d.m_dBotElev;
    s.mx -= hy * lm * arm;
    s.my += hx * lm * arm;
    if (!PlatesTakeShearMoment(model)) {
      s.shearMx -= hy * lm * arm;
      s.shearMy += hx * lm * arm;
    }
  }
}

void AddUpper(const CBaseModel& model, const CDuji& d, const CLoad& lc, Sum& s) {
  for (INT_PTR i = 0; i < d.m_aColumn.GetSize(); ++i) {
    const CColumnArray& cols = model.m_aColumn;
    const CColumn* c = cols.GetAt(d.m_aColumn[i]);
    if (c == nullptr) continue;
    const int node = c->m_nZivNode;
    if (node < 0 || node >= lc.m_aPointLoad2.GetSize() || lc.m_aPointLoad2[node] == nullptr) continue;
    const CPointLoad& p = *lc.m_aPointLoad2[node];
    const double k = PointFactorOf(model, p);
    const double n1 = p.dN * k;
    s.n += n1;
    double qx, qy;
    PlanShears(p, qx, qy);
    s.qx += qx * k;
    s.qy += qy * k;
    double mx, my;
    // The shears' moment about the base the plate model's loads leave out; the tie beams at the column's node
    // take their share of it with the rest of its moment.
    double mxShear = 0.0, myShear = 0.0, mx0 = 0.0, my0 = 0.0;
    p.GetGlobalMomentWithShear(model, mxShear, myShear, 1);
    p.GetGlobalMomentWithShear(model, mx0, my0, 0);
    mxShear -= mx0;
    myShear -= my0;
    if (NodeHasTieBeams(model, node)) {
      GetColumnMomentWithTieBeams(model, p, *c, node, mx, my);
      ShareNodeTieBeamMoment(model, node, mxShear, myShear);
    } else {
      p.GetGlobalMomentWithShear(model, mx, my, 1);
    }
    s.shearMx += mxShear;
    s.shearMy += myShear;
    s.mx += mx;
    s.my += my;
    AddEccentricity(d, n1, p.pt.x, p.pt.y, s);
  }
  for (INT_PTR i = 0; i < d.m_aWall.GetSize(); ++i) {
    const CShearWall* w = model.m_aShearWall.GetAt(d.m_aWall[i]);
    if (w == nullptr || IsLineOnStrip(model, w->ngrid)) continue;  // the strip under the wall carries it
    const CLineLoad* l = lc.FindLineLoad(w->ngrid);
    if (l != nullptr) AddLineLoad(model, d, *l, s);
  }
  // A wall that leaves the outline of a footing of the model for a point on no member: the model carries it
  // whole on the footing.
  const bool fea = d.IsFea(model) != 0;
  for (const CLineLoad* l : lc.m_aLineLoad2) {
    if (!fea || l == nullptr || IsLineOnStrip(model, l->nLine) || !WallCarriedWhole(model, d, true, *l)) continue;
    bool listed = false;
    for (INT_PTR i = 0; i < d.m_aWall.GetSize() && !listed; ++i) {
      const CShearWall* w = model.m_aShearWall.GetAt(d.m_aWall[i]);
      listed = w != nullptr && w->ngrid == l->nLine;
    }
    if (!listed) AddLineLoad(model, d, *l, s);
  }
  for (INT_PTR i = 0; i < model.m_aLoad.GetSize(); ++i)
    if (model.m_aLoad[i] == &lc) d.AddLaliangEndForce(model, static_cast<int>(i), s.n);
}

void AddExtra(const CBaseModel& model, const CDuji& d, const CLoad& lc, Sum& s) {
  for (const CPointLoad* p : lc.m_aPointLoad3) {
    if (p == nullptr || p->IsZero() || d.IsPointInOutline(p->pt.x, p->pt.y, xTol::kTolDefault) == 0) continue;
    const double k = PointFactorOf(model, *p);
    const double n1 = p->dN * k;
    double qx, qy;
    PlanShears(*p, qx, qy);
    qx *= k;
    qy *= k;
    s.n += n1;
    s.qx += qx;
    s.qy += qy;
    double mx, my;
    p->GetGlobalMoment(model, mx, my, 1);
    // A moment put on at a node of tie beams is theirs to share, as the superstructure's is.
    if (NodeHasTieBeams(model, p->nNode)) ShareNodeTieBeamMoment(model, p->nNode, mx, my);
    s.mx += mx;
    s.my += my;
    AddEccentricity(d, n1, p->pt.x, p->pt.y, s);
    if (p->nNode >= 0 && p->nNode < model.m_aZivNode.GetSize()) {
      const double arm = NodeZ(model, p->nNode) * 0.001 - d.m_dBotElev;
      s.mx -= arm * qy;
      s.my += arm * qx;
      if (!PlatesTakeShearMoment(model)) {
        s.shearMx -= arm * qy;
        s.shearMy += arm * qx;
      }
    }
  }
  for (const CLineLoad* l : lc.m_aLineLoad3) {
    if (l == nullptr || l->IsZero() || IsLineOnStrip(model, l->nLine)) continue;
    const gePoint2d a = l->line.Point1(), b = l->line.Point2();
    if (d.IsPointInOutline(a.x, a.y, xTol::kTolDefault) == 0 || d.IsPointInOutline(b.x, b.y, xTol::kTolDefault) == 0)
      continue;
    AddLineLoad(model, d, *l, s);
  }
}

double BaseArea(const CBaseModel& model, const CDuji& d) {
  const CDujiDef* def = d.GetDefPtr(model);
  return def != nullptr ? def->m_dS[0] * def->m_dB[0] * 1e-6 : 0.0;
}

double SoilPressure(const CBaseModel& model, const CDuji& d) { return model.SoilCoverWeight(d.m_nSoilGDef, d.m_dSoilG); }

// Uplift of load type 111, 112 or 108, kN, positive; 0 without it.
double Uplift(const CBaseModel& model, const CDuji& d, int type) {
  MemberUpliftInput in;
  in.plates = &d.m_aPlate;
  in.byPlates = d.IsFea(model) != 0 && d.m_nRegion == -1;
  in.slab = d.m_aFsbPlate.GetSize() > 0;
  in.area = BaseArea(model, d);
  in.baseElevation = d.m_dBotElev;
  in.depth = d.GetTotH(model) / 1000;
  const CDujiDef* def = d.GetDefPtr(model);
  const CCalPara* para = model.m_pCalPara;
  if (in.slab || in.byPlates || type == 108 || def == nullptr || para == nullptr) return MemberUplift(model, in, type);
  // The water displaced by the footing's own shape below the level: the volume its self weight takes.
  const double level = type == 111 ? para->HEADW1 : para->HEADWK;
  if (level <= in.baseElevation) return 0.0;
  const double head = std::min(level - in.baseElevation, in.depth);
  return para->dWaterVolumeWeight * def->GetVolumnBelow(head * 1000.0) * 1e-9;
}

// The parts of a case load that the variants with and without self weight, cover and uplift share.
struct CaseParts {
  Sum s;
  double weight = 0.0, uplift = 0.0, beyond = 0.0;
  bool hasWeight = false, hasUplift = false;
};

// 0 for a case index past the list or an empty slot; a negative index raises.
int CasePartsOf(const CBaseModel& model, const CDuji& d, int caseIndex, CaseParts& p) {
  const CLoad* lc = CaseOf(model, caseIndex);
  if (lc == nullptr) return 0;
  AddUpper(model, d, *lc, p.s);
  AddExtra(model, d, *lc, p.s);
  const int type = lc->nType;
  p.hasWeight = type == 101 || type == 109;
  if (p.hasWeight) p.weight = d.m_dSelfWeight + SoilPressure(model, d) * BaseArea(model, d);
  p.hasUplift = type == 111 || type == 112 || type == 108;
  if (p.hasUplift) p.uplift = Uplift(model, d, type);
  // A footing in the model gets the same share through the model's elements along the wall: listed too.
  double beyond = 0.0;
  d.AddWallLoadBeyond(model, caseIndex, beyond);
  p.beyond = beyond;
  return 1;
}

// The case load with or without self weight and cover, and uplift, summed in the order of one pass.
DujiLoad CaseVariant(const CaseParts& p, int addWeight, int addUplift) {
  Sum s = p.s;
  if (addWeight != 0 && p.hasWeight) s.n += p.weight;
  if (addUplift != 0 && p.hasUplift) s.n -= p.uplift;
  s.n += p.beyond;
  return DujiLoad{s.qx, s.qy, s.n, s.mx, s.my, s.shearMx, s.shearMy};
}

// A combination from the footing's case parts: the cases times their coefficients (self weight and
// cover only for combinations that are not basic), then the waterproof-slab reactions.
DujiLoad CombFromCases(const CBaseModel& model, const CLoadComb& c, const std::vector<CaseParts>& parts,
                       const std::vector<char>& held, const DujiLoads& loads, int addUplift, bool withWeight = false) {
  Sum s;
  const int weight = c.nType != 1 || withWeight ? 1 : 0;
  for (INT_PTR i = 0; i < c.arrCoff.GetSize(); ++i) {
    const double k = c.arrCoff[i];
    if (std::fabs(k) < 1e-6 || i >= model.m_aLoad.GetSize() || held[static_cast<size_t>(i)] == 0) continue;
    const DujiLoad v = CaseVariant(parts[static_cast<size_t>(i)], weight, addUplift);
    s.qx += k * v.qx;
    s.qy += k * v.qy;
    s.n += k * v.n;
    s.mx += k * v.mx;
    s.my += k * v.my;
    s.shearMx += k * v.shearMx;
    s.shearMy += k * v.shearMy;
  }
  // Waterproof-slab reactions: standard combinations (basic ones only under the force-line option, off
  // here) holding a water or civil-defence term, or always under nWaterLoad 1.
  const CCalPara* para = model.m_pCalPara;
  const bool slab = c.nType == 2 && ((para != nullptr && para->nWaterLoad == 1) || c.IsHasFloatKf() != 0 ||
                                     c.IsHasRenfang() != 0);
  for (INT_PTR j = 0; slab && j < c.arrFsbCoff.GetSize() && j < DujiLoads::kFsbCases; ++j) {
    const double e = c.arrFsbCoff[j];
    if (std::fabs(e) < 1e-6 || loads.fsbHeld[j] == 0) continue;
    s.n += e * loads.fsb[j];
  }
  return DujiLoad{s.qx, s.qy, s.n, s.mx, s.my, s.shearMx, s.shearMy};
}

}  // namespace

std::optional<DujiLoad> GetDujiCaseLoad(const CBaseModel& model, int duji, int caseIndex, int addWeight, int addUplift) {
  const CDuji& d = DujiAt(model, duji);
  CaseParts p;
  if (CasePartsOf(model, d, caseIndex, p) == 0) return std::nullopt;
  return CaseVariant(p, addWeight, addUplift);
}

std::optional<DujiLoad> GetDujiUpperCaseLoad(const CBaseModel& model, int duji, int caseIndex) {
  const CDuji& d = DujiAt(model, duji);
  const CLoad* lc = CaseOf(model, caseIndex);
  if (lc == nullptr) return std::nullopt;
  Sum s;
  AddUpper(model, d, *lc, s);
  return DujiLoad{s.qx, s.qy, s.n, s.mx, s.my, s.shearMx, s.shearMy};
}

std::optional<DujiLoad> GetDujiExtraCaseLoad(const CBaseModel& model, int duji, int caseIndex) {
  const CDuji& d = DujiAt(model, duji);
  const CLoad* lc = CaseOf(model, caseIndex);
  if (lc == nullptr) return std::nullopt;
  Sum s;
  AddExtra(model, d, *lc, s);
  return DujiLoad{s.qx, s.qy, s.n, s.mx, s.my, s.shearMx, s.shearMy};
}

double GetDujiSoilWeight(const CBaseModel& model, int duji) {
  const CDuji& d = DujiAt(model, duji);
  return SoilPressure(model, d) * BaseArea(model, d);
}

double GetDujiLowWaterUplift(const CBaseModel& model, int duji) { return Uplift(model, DujiAt(model, duji), 111); }
double GetDujiHighWaterUplift(const CBaseModel& model, int duji) { return Uplift(model, DujiAt(model, duji), 112); }
double GetDujiRenfangLoad(const CBaseModel& model, int duji) { return Uplift(model, DujiAt(model, duji), 108); }

namespace {
int s_loadRuns = 0;
}  // namespace

int DujiLoadRuns() { return s_loadRuns; }

void CalcuDujiLoads(const CBaseModel& model, const CFsbModel* fsb, CDuji& d) {
  ++s_loadRuns;
  auto loads = std::make_unique<DujiLoads>();
  const size_t nCase = static_cast<size_t>(model.m_aLoad.GetSize());
  std::vector<CaseParts> parts(nCase);
  loads->cases.assign(nCase, DujiLoad{});
  loads->caseHeld.assign(nCase, 0);
  for (size_t k = 0; k < nCase; ++k) {
    if (CasePartsOf(model, d, static_cast<int>(k), parts[k]) == 0) continue;
    loads->caseHeld[k] = 1;
    loads->cases[k] = CaseVariant(parts[k], 1, 1);
  }
  for (int j = 0; j < DujiLoads::kFsbCases; ++j) {
    const std::optional<DujiLoad> r = GetDujiFsbCaseReaction(model, fsb, d, j);
    loads->fsbHeld[j] = r ? 1 : 0;
    if (r) loads->fsb[j] = r->n;
  }
  const size_t nComb = static_cast<size_t>(model.m_aLoadComb.GetSize());
  loads->combs.assign(nComb, DujiLoad{});
  loads->combsNoUplift.assign(nComb, DujiLoad{});
  loads->seismicBearing.assign(nComb, std::nullopt);
  for (size_t c = 0; c < nComb; ++c) {
    const CLoadComb* comb = model.m_aLoadComb[static_cast<INT_PTR>(c)];
    if (comb == nullptr) continue;
    loads->combs[c] = CombFromCases(model, *comb, parts, loads->caseHeld, *loads, 1);
    loads->combsNoUplift[c] = CombFromCases(model, *comb, parts, loads->caseHeld, *loads, 0);
    if (comb->nType == 1 && comb->IsHasQuake() != 0)
      loads->seismicBearing[c] = CombFromCases(model, *comb, parts, loads->caseHeld, *loads, 1, true);
  }
  d.m_pLoads = std::move(loads);
}

void CalcuAllDujiLoads(CBaseModel& model, const CFsbModel* fsb) {
  for (CDuji* d : model.m_aDuji)
    if (d != nullptr) CalcuDujiLoads(model, fsb, *d);
}

const DujiLoads& DujiLoadsOf(const CDuji& d) {
  if (d.m_pLoads == nullptr) AfxThrowInvalidArgException();
  return *d.m_pLoads;
}

const DujiLoad& DujiCombLoad(const DujiLoads& loads, int comb, int addUplift) {
  if (comb < 0 || static_cast<size_t>(comb) >= loads.combs.size()) AfxThrowInvalidArgException();
  return addUplift != 0 ? loads.combs[static_cast<size_t>(comb)] : loads.combsNoUplift[static_cast<size_t>(comb)];
}

void CDuji::AddLaliangEndForce(const CBaseModel& model, int caseIndex, double& n) const {
  n += GetNodeTieBeamEndForce(model, m_nNode, caseIndex);
}

void CDuji::ReduceMomentByLaliang(const CBaseModel& model, double& mx, double& my) const {
  ShareNodeTieBeamMoment(model, m_nNode, mx, my);
}

void CDuji::AddWallLoadBeyond(const CBaseModel& model, int caseIndex, double& n) const {
  CaseOf(model, caseIndex);
  n += GetWallChainLoadBeyond(model, m_nNode, caseIndex, *this);
}
