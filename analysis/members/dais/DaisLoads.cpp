// Loads of a pile cap per load case and combination, the waterproof-slab reactions on it and the
// horizontal pile forces of rigid caps.
#include "members/dais/DaisLoads.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

#include "classlib/CException.h"
#include "fea/CFeaPlate.h"
#include "fea/MemberPlates.h"
#include "fea/CFsbModel.h"
#include "fea/FsbMemberReactions.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "members/laliang/NodeTieBeams.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/WallChainLoads.h"

namespace {

struct Sum {
  double qx = 0, qy = 0, n = 0, mx = 0, my = 0, mz = 0;
};

CDais& CapAt(const CBaseModel& model, int cap) {
  CDais* d = model.m_aDais.GetAt(cap);
  if (d == nullptr) AfxThrowInvalidArgException();
  return *d;
}

const CLoad* CaseOf(const CBaseModel& model, int loadCase) {
  if (loadCase < 0) AfxThrowInvalidArgException();
  return loadCase < model.m_aLoad.GetSize() ? model.m_aLoad[loadCase] : nullptr;
}

double NodeZ(const CBaseModel& model, int node) { return model.m_aZivNode.GetAt(node)->GetPos().z; }

bool NodeExists(const CBaseModel& model, int node) {
  return node >= 0 && node < model.m_aZivNode.GetSize() && model.m_aZivNode[node] != nullptr;
}

// The column standing at a grid node, null when none.
const CColumn* DaisLoadColumnAtNode(const CBaseModel& model, int node) {
  if (!NodeExists(model, node)) return nullptr;
  const CElemOnNode* e = model.m_aZivNode[node]->GetElemOnNode();
  if (e == nullptr || e->m_nColumn < 0) return nullptr;
  return model.m_aColumn.GetAt(e->m_nColumn);
}

// Point loads of the upper structure (second pair), of the extra loads (third pair), and of the upper
// structure as the load statistics take them.
enum class DaisPointKind { Upper, Extra, Statistics };

// Moment factor of earthquake cases (105, 106) in the load statistics: the column-bottom amplification
// of the seismic grade.
double DaisStatisticsMomentFactor(const CBaseModel& model, int caseType) {
  if (caseType != 105 && caseType != 106) return 1.0;
  const CCalPara* p = model.m_pCalPara;
  return p != nullptr ? p->GetMomentAmplifyFactor() : 1.0;
}

// A point load inside the outline: force, plan shears, moments (with shear arms for the upper
// structure) and its eccentricity about the reference point.
void AddPointLoad(const CBaseModel& model, const CDais& d, const CPointLoad& p, DaisPointKind kind, int caseType,
                  Sum& s) {
  const bool upper = kind == DaisPointKind::Upper;
  if (std::fabs(p.dN) + std::fabs(p.dMx) + std::fabs(p.dMy) + std::fabs(p.dQx) + std::fabs(p.dQy) < 0.001) return;
  if (d.IsPointInOutline(p.pt.x, p.pt.y, xTol::kTolDefault) == 0) return;
  const double f = (p.nFlags & 1) != 0 ? GetLoadPointFactor(model, &p) : 1.0;
  s.n += f * p.dN;
  double qx = p.dQx, qy = p.dQy;
  if (std::fabs(p.dAngle) >= 1e-6) {
    const double c = std::cos(p.dAngle), sn = std::sin(p.dAngle);
    qx = p.dQx * c - p.dQy * sn;
    qy = p.dQx * sn + p.dQy * c;
  }
  qx *= f;
  qy *= f;
  s.qx += qx;
  s.qy += qy;
  double m1 = 0, m2 = 0;
  const CColumn* column = upper ? DaisLoadColumnAtNode(model, p.nNode) : nullptr;
  if (column != nullptr && NodeHasTieBeams(model, column->m_nZivNode)) {
    GetColumnMomentWithTieBeams(model, p, *column, d.m_nZivNode, m1, m2);
  } else if (upper) {
    p.GetGlobalMomentWithShear(model, m1, m2, 1);
  } else {
    p.GetGlobalMoment(model, m1, m2, 1);
    // A moment put on at a node of tie beams is theirs to share, as the superstructure's is.
    if (kind == DaisPointKind::Extra && NodeHasTieBeams(model, p.nNode)) ShareNodeTieBeamMoment(model, p.nNode, m1, m2);
    if (kind == DaisPointKind::Statistics) {
      const double k = DaisStatisticsMomentFactor(model, caseType);
      m1 *= k;
      m2 *= k;
    }
  }
  s.mx += m1;
  s.my += m2;
  const double dx = (p.pt.x - d.m_pt.x) * 0.001, dy = (p.pt.y - d.m_pt.y) * 0.001;
  s.mx -= f * p.dN * dy;
  s.my += f * p.dN * dx;
  s.mz += -dy * qx + dx * qy;
  if (kind == DaisPointKind::Extra && NodeExists(model, p.nNode)) {
    const double w = NodeZ(model, p.nNode) * 0.001 - d.m_dBotElevat;
    s.mx -= w * qy;
    s.my += w * qx;
  }
}

// A line load with both ends inside the outline, or a wall the model carries whole on the cap.
void AddLineLoad(const CBaseModel& model, const CDais& d, const CLineLoad& l, Sum& s) {
  const gePoint2d a = l.line.Point1(), b = l.line.Point2();
  if ((d.IsPointInOutline(a.x, a.y, xTol::kTolApprox) == 0 || d.IsPointInOutline(b.x, b.y, xTol::kTolApprox) == 0) &&
      !WallCarriedWhole(model, d, d.IsFea(model) != 0, l))
    return;
  const double L = l.line.Length() * 0.001;
  if (L < 1e-9) return;
  const double g = (l.nFlags & 1) != 0 ? l.GetLoadPointFactor(model) : 1.0;
  const double c = (b.x - a.x) / (L * 1000), sn = (b.y - a.y) / (L * 1000);
  const double nl = l.dN * g * L;
  s.n += nl;
  // Line-local pairs to plan axes as the line's axes turn them: the first along the right-hand normal
  // (the shear across the wall, the moment in its plane), the second along the line (the shear along
  // it, the moment about it).
  const double fx = (l.dQx * sn + l.dQy * c) * g * L, fy = (-l.dQx * c + l.dQy * sn) * g * L;
  s.qx += fx;
  s.qy += fy;
  const double m1 = (l.dMx * sn + l.dMy * c) * g * L, m2 = (-l.dMx * c + l.dMy * sn) * g * L;
  const double dx = ((a.x + b.x) / 2 - d.m_pt.x) * 0.001, dy = ((a.y + b.y) / 2 - d.m_pt.y) * 0.001;
  s.mx += m1 - nl * dy;
  s.my += m2 + nl * dx;
  s.mz += -dy * fx + dx * fy;
  if (NodeExists(model, l.nStartNode) && NodeExists(model, l.nEndNode)) {
    const double w = (NodeZ(model, l.nStartNode) + NodeZ(model, l.nEndNode)) / 2 * 0.001 - d.m_dBotElevat;
    s.mx -= fy * w;
    s.my += fx * w;
  }
}

double CapArea(const CDais& d) { return d.m_pDef != nullptr ? d.m_pDef->GetArea() * 1e-6 : 0.0; }

double SoilPressure(const CBaseModel& model, const CDais& d) { return d.GetSoilPress(model); }

// Uplift of load type 111, 112 or 108 (kN, positive).
double Uplift(const CBaseModel& model, const CDais& d, int type) {
  MemberUpliftInput in;
  in.plates = &d.m_aPlate;
  in.byPlates = d.IsFea(model) != 0 && d.m_nZivPoly == -1;
  in.slab = d.m_aFsbPlate.GetSize() > 0;
  in.area = CapArea(d);
  in.baseElevation = d.m_dBotElevat;
  in.depth = (d.m_nHeight1 + d.m_nHeight2) / 1000.0;
  const CCalPara* para = model.m_pCalPara;
  if (in.slab || in.byPlates || type == 108 || d.m_pDef == nullptr || para == nullptr) return MemberUplift(model, in, type);
  // The water displaced by the cap's own shape below the level: the volume its self weight takes.
  const double level = type == 111 ? para->HEADW1 : para->HEADWK;
  if (level <= in.baseElevation) return 0.0;
  const double head = std::min(level - in.baseElevation, in.depth);
  return para->dWaterVolumeWeight * d.m_pDef->GetVolumeBelow(head * 1000.0) * 1e-9;
}

// Point and line loads of the upper structure (second pair).
void DaisAddUpperLoads(const CBaseModel& model, const CDais& d, const CLoad& lc, DaisPointKind kind, Sum& s) {
  for (const CPointLoad* p : lc.m_aPointLoad2)
    if (p != nullptr) AddPointLoad(model, d, *p, kind, lc.nType, s);
  for (const CLineLoad* l : lc.m_aLineLoad2)
    if (l != nullptr && !IsLineOnStrip(model, l->nLine)) AddLineLoad(model, d, *l, s);
}

// Point and line loads of the extra loads (third pair).
void DaisAddExtraLoads(const CBaseModel& model, const CDais& d, const CLoad& lc, Sum& s) {
  for (const CPointLoad* p : lc.m_aPointLoad3)
    if (p != nullptr) AddPointLoad(model, d, *p, DaisPointKind::Extra, lc.nType, s);
  for (const CLineLoad* l : lc.m_aLineLoad3)
    if (l != nullptr && !IsLineOnStrip(model, l->nLine)) AddLineLoad(model, d, *l, s);
}

DaisLoad LoadOf(const Sum& s) { return DaisLoad{s.qx, s.qy, s.n, s.mx, s.my, s.mz}; }

// The parts of a case load that its variants with and without self weight, cover and uplift share.
struct CaseParts {
  Sum s;
  double weight = 0.0, uplift = 0.0, tieBeams = 0.0, walls = 0.0;
  bool hasWeight = false, hasUplift = false, hasWalls = false;
};

int s_caseSums = 0;

CaseParts CasePartsOf(const CBaseModel& model, const CDais& d, const CLoad& lc, int loadCase) {
  ++s_caseSums;
  CaseParts p;
  const int type = lc.nType;
  DaisAddUpperLoads(model, d, lc, DaisPointKind::Upper, p.s);
  DaisAddExtraLoads(model, d, lc, p.s);
  p.hasWeight = type == 101 || type == 109;
  if (p.hasWeight) p.weight = d.m_dSelfWeight + SoilPressure(model, d) * CapArea(d);
  p.hasUplift = type == 111 || type == 112 || type == 108;
  if (p.hasUplift) p.uplift = Uplift(model, d, type);
  d.AddTieBeamEndForces(model, loadCase, &p.tieBeams);
  p.hasWalls = d.IsFea(model) == 0;
  if (p.hasWalls) d.AddWallChainLoads(model, loadCase, &p.walls);
  return p;
}

// The case load with or without self weight and cover, and uplift, summed in the order of one pass.
Sum CaseVariant(const CaseParts& p, int withWeight, int withWater) {
  Sum s = p.s;
  if (withWeight != 0 && p.hasWeight) s.n += p.weight;
  if (withWater != 0 && p.hasUplift) s.n -= p.uplift;
  s.n += p.tieBeams;
  if (p.hasWalls) s.n += p.walls;
  return s;
}

Sum CaseLoadOf(const CBaseModel& model, const CDais& d, const CLoad& lc, int loadCase, int withWeight,
               int withWater) {
  return CaseVariant(CasePartsOf(model, d, lc, loadCase), withWeight, withWater);
}

}  // namespace

// Per cap (filled by the thread asking for it) and case, the four flag pairs.
struct DaisCaseLoadTable {
  struct Slot {
    bool known = false;
    double v[6] = {};  // Qx, Qy, N, Mx, My, Mz
  };
  const CBaseModel* model = nullptr;
  int cases = 0;
  std::vector<std::vector<Slot>> caps;
};

namespace {

// Set and cleared by the thread of the run, before and after any thread that reads it.
std::atomic<DaisCaseLoadTable*> g_keptCaseLoads{nullptr};

}  // namespace

DaisKeptCaseLoads::DaisKeptCaseLoads(const CBaseModel& model) {
  if (g_keptCaseLoads.load(std::memory_order_acquire) != nullptr) return;
  m_table = std::make_unique<DaisCaseLoadTable>();
  m_table->model = &model;
  m_table->cases = static_cast<int>(model.m_aLoad.GetSize());
  m_table->caps.resize(static_cast<std::size_t>(model.m_aDais.GetSize()));
  g_keptCaseLoads.store(m_table.get(), std::memory_order_release);
}

DaisKeptCaseLoads::~DaisKeptCaseLoads() {
  if (m_table != nullptr) g_keptCaseLoads.store(nullptr, std::memory_order_release);
}

std::optional<DaisLoad> GetDaisCaseLoad(const CBaseModel& model, int cap, int loadCase, int withWeight, int withWater) {
  const CDais& d = CapAt(model, cap);
  const CLoad* lc = CaseOf(model, loadCase);
  if (lc == nullptr) return std::nullopt;
  DaisCaseLoadTable* kept = g_keptCaseLoads.load(std::memory_order_acquire);
  if (kept != nullptr && kept->model == &model && cap < static_cast<int>(kept->caps.size()) && loadCase < kept->cases) {
    std::vector<DaisCaseLoadTable::Slot>& slots = kept->caps[static_cast<std::size_t>(cap)];
    if (slots.empty()) slots.resize(static_cast<std::size_t>(kept->cases) * 4);
    DaisCaseLoadTable::Slot& slot =
        slots[static_cast<std::size_t>(loadCase) * 4 + (withWeight != 0 ? 2 : 0) + (withWater != 0 ? 1 : 0)];
    if (!slot.known) {
      const Sum s = CaseLoadOf(model, d, *lc, loadCase, withWeight, withWater);
      const double v[6] = {s.qx, s.qy, s.n, s.mx, s.my, s.mz};
      std::copy(std::begin(v), std::end(v), slot.v);
      slot.known = true;
    }
    const Sum s{slot.v[0], slot.v[1], slot.v[2], slot.v[3], slot.v[4], slot.v[5]};
    return LoadOf(s);
  }
  const Sum s = CaseLoadOf(model, d, *lc, loadCase, withWeight, withWater);
  return LoadOf(s);
}

std::optional<DaisLoad> GetDaisCaseMemberLoad(const CBaseModel& model, int cap, int loadCase) {
  const CDais& d = CapAt(model, cap);
  const CLoad* lc = CaseOf(model, loadCase);
  if (lc == nullptr) return std::nullopt;
  Sum s;
  DaisAddUpperLoads(model, d, *lc, DaisPointKind::Statistics, s);
  d.AddTieBeamEndForces(model, loadCase, &s.n);
  return LoadOf(s);
}

std::optional<DaisLoad> GetDaisCaseExtraLoad(const CBaseModel& model, int cap, int loadCase) {
  const CDais& d = CapAt(model, cap);
  const CLoad* lc = CaseOf(model, loadCase);
  if (lc == nullptr) return std::nullopt;
  Sum s;
  DaisAddExtraLoads(model, d, *lc, s);
  return LoadOf(s);
}

namespace {

// The cap's waterproof-slab plates serve slab cases 0-4 of an existing slab model.
bool DaisFsbServes(const CFsbModel* fsb, const CDais& d, int fsbCase) {
  if (d.m_aFsbPlate.GetSize() == 0 || fsbCase < 0 || fsbCase >= CFsbModel::kCaseCount || fsb == nullptr) return false;
  if (fsbCase >= fsb->m_aLoad.GetSize()) AfxThrowInvalidArgException();
  return true;
}

double DaisFsbWeightShare(const CBaseModel& model, const CFsbModel* fsb, const CDais& d, int fsbCase) {
  return d.m_nBaseFlag != 0 ? 0.0
                            : GetFsbPlatesWeightShare(model, fsb, d.m_aFsbPlate, fsbCase, std::fabs(d.m_poly.Area()));
}

}  // namespace

std::optional<DaisLoad> GetDaisFsbCaseReaction(const CBaseModel& model, const CFsbModel* fsb, int cap, int fsbCase) {
  const CDais& d = CapAt(model, cap);
  if (!DaisFsbServes(fsb, d, fsbCase)) return std::nullopt;
  DaisLoad r;
  r.n = GetFsbPlatesNodeReaction(fsb, d.m_aFsbPlate, fsbCase) + DaisFsbWeightShare(model, fsb, d, fsbCase);
  return r;
}

std::optional<DaisLoad> GetDaisFsbCaseSupportReaction(const CBaseModel& model, const CFsbModel* fsb, int cap,
                                                      int fsbCase) {
  const CDais& d = CapAt(model, cap);
  if (!DaisFsbServes(fsb, d, fsbCase)) return std::nullopt;
  DaisLoad r;
  r.n = GetFsbPlatesNodeReaction(fsb, d.m_aFsbPlate, fsbCase);
  return r;
}

int GetDaisFsbCaseWeightShare(const CBaseModel& model, const CFsbModel* fsb, int cap, int fsbCase, double* N) {
  const CDais& d = CapAt(model, cap);
  if (!DaisFsbServes(fsb, d, fsbCase)) return 0;
  if (N) *N = DaisFsbWeightShare(model, fsb, d, fsbCase);
  return 1;
}

namespace {

// A combination's load: the cases times their coefficients (caseLoad(i, withWeight, v) gives case i, 0
// for none), self weight and cover only for combinations that are not basic, then the reactions of the
// waterproof slab over the cap in basic and standard combinations.
template <class CaseLoad>
Sum CombSum(const CBaseModel& model, const CFsbModel* fsb, int cap, const CLoadComb& c, CaseLoad caseLoad) {
  Sum s;
  const int weight = c.nType != 1 ? 1 : 0;
  for (INT_PTR i = 0; i < c.arrCoff.GetSize() && i < model.m_aLoad.GetSize(); ++i) {
    const double k = c.arrCoff[i];
    if (std::fabs(k) < 1e-6) continue;
    double v[6] = {};
    if (caseLoad(static_cast<int>(i), weight, v) == 0) continue;
    s.qx += k * v[0];
    s.qy += k * v[1];
    s.n += k * v[2];
    s.mx += k * v[3];
    s.my += k * v[4];
    s.mz += k * v[5];
  }
  const CCalPara* para = model.m_pCalPara;
  const bool slab = (c.nType == 1 || c.nType == 2) &&
                    ((para != nullptr && para->nWaterLoad == 1) || c.IsHasFloatKf() != 0 || c.IsHasRenfang() != 0);
  for (INT_PTR j = 0; slab && j < c.arrFsbCoff.GetSize() && j < CFsbModel::kCaseCount; ++j) {
    const double k = c.arrFsbCoff[j];
    if (std::fabs(k) < 1e-6) continue;
    if (const std::optional<DaisLoad> r = GetDaisFsbCaseReaction(model, fsb, cap, static_cast<int>(j))) s.n += k * r->n;
  }
  return s;
}

}  // namespace

DaisLoad GetDaisCombLoad(const CBaseModel& model, const CFsbModel* fsb, int cap, int comb, int withWater) {
  CapAt(model, cap);
  const CLoadComb* c = model.m_aLoadComb.GetAt(comb);
  if (c == nullptr) AfxThrowInvalidArgException();
  const Sum s = CombSum(model, fsb, cap, *c, [&](int i, int weight, double* v) {
    const std::optional<DaisLoad> l = GetDaisCaseLoad(model, cap, i, weight, withWater);
    if (!l) return 0;
    const double w[6] = {l->qx, l->qy, l->n, l->mx, l->my, l->mz};
    std::copy(std::begin(w), std::end(w), v);
    return 1;
  });
  return LoadOf(s);
}

void CalcuDaisLoads(const CBaseModel& model, const CFsbModel* fsb, int cap) {
  CDais& d = CapAt(model, cap);
  auto loads = std::make_unique<DaisLoads>();
  const size_t nCase = static_cast<size_t>(model.m_aLoad.GetSize());
  std::vector<CaseParts> parts(nCase);
  loads->cases.assign(nCase, DaisLoad{});
  loads->caseHeld.assign(nCase, 0);
  for (size_t k = 0; k < nCase; ++k) {
    const CLoad* lc = model.m_aLoad[static_cast<INT_PTR>(k)];
    if (lc == nullptr) continue;
    parts[k] = CasePartsOf(model, d, *lc, static_cast<int>(k));
    loads->caseHeld[k] = 1;
    loads->cases[k] = LoadOf(CaseVariant(parts[k], 1, 1));
  }
  const size_t nComb = static_cast<size_t>(model.m_aLoadComb.GetSize());
  loads->combs.assign(nComb, DaisLoad{});
  for (size_t c = 0; c < nComb; ++c) {
    const CLoadComb* comb = model.m_aLoadComb[static_cast<INT_PTR>(c)];
    if (comb == nullptr) continue;
    loads->combs[c] = LoadOf(CombSum(model, fsb, cap, *comb, [&](int i, int weight, double* v) {
      if (loads->caseHeld[static_cast<size_t>(i)] == 0) return 0;
      const Sum s = CaseVariant(parts[static_cast<size_t>(i)], weight, 1);
      const double w[6] = {s.qx, s.qy, s.n, s.mx, s.my, s.mz};
      std::copy(std::begin(w), std::end(w), v);
      return 1;
    }));
  }
  d.m_pLoads = std::move(loads);
}

void CalcuAllDaisLoads(CBaseModel& model, const CFsbModel* fsb) {
  for (INT_PTR i = 0; i < model.m_aDais.GetSize(); ++i)
    if (model.m_aDais[i] != nullptr) CalcuDaisLoads(model, fsb, static_cast<int>(i));
}

const DaisLoads& DaisLoadsOf(const CDais& d) {
  if (d.m_pLoads == nullptr) AfxThrowInvalidArgException();
  return *d.m_pLoads;
}

int DaisCaseLoadSums() { return s_caseSums; }

double GetDaisSoilWeight(const CBaseModel& model, int cap) {
  const CDais& d = CapAt(model, cap);
  return SoilPressure(model, d) * CapArea(d);
}

double GetDaisLowWaterUplift(const CBaseModel& model, int cap) { return Uplift(model, CapAt(model, cap), 111); }
double GetDaisHighWaterUplift(const CBaseModel& model, int cap) { return Uplift(model, CapAt(model, cap), 112); }
double GetDaisRenfangLoad(const CBaseModel& model, int cap) { return Uplift(model, CapAt(model, cap), 108); }

void DistributeDaisPileLoads(CBaseModel& model) {
  CBaseModel* m = &model;
  for (INT_PTR c = 0; c < m->m_aDais.GetSize(); ++c) {
    CDais* d = m->m_aDais[c];
    if (d == nullptr || d->IsFea(*m) != 0) continue;
    d->CollectPiles(model);
    const INT_PTR n = d->m_aPile.GetSize();
    if (n == 0) continue;
    double I = 0;
    for (INT_PTR i = 0; i < n; ++i) {
      const CPile* p = m->m_aPile.GetAt(d->m_aPile[i]);
      I += (p->m_pt.x - d->m_pt.x) * (p->m_pt.x - d->m_pt.x) + (p->m_pt.y - d->m_pt.y) * (p->m_pt.y - d->m_pt.y);
    }
    for (INT_PTR lc = 0; lc < m->m_aLoad.GetSize(); ++lc) {
      // The run's kept case load: its shears and torsion are those of every weight variant.
      const DaisLoad* load = DaisLoadsOf(*d).Case(static_cast<int>(lc));
      if (load == nullptr) continue;
      const double qx = load->qx, qy = load->qy, mz = load->mz;
      for (INT_PTR i = 0; i < n; ++i) {
        CPile* p = m->m_aPile.GetAt(d->m_aPile[i]);
        if (lc >= p->m_aCaseResult.GetSize() || p->m_aCaseResult[lc] == nullptr) continue;
        CPileResult* r = p->m_aCaseResult[lc];
        // Offset turned by +90°: the direction of the torsion's force at the pile.
        const double vx = -(p->m_pt.y - d->m_pt.y), vy = p->m_pt.x - d->m_pt.x;
        const double len = std::hypot(vx, vy);
        if (n > 1 && len > 1 && I > 0) {
          const double t = len * 1000 / I * mz;
          r->dValue[1] = t * vx / len + qx / n;
          r->dValue[2] = t * vy / len + qy / n;
        } else {
          r->dValue[1] = qx / n;
          r->dValue[2] = qy / n;
        }
      }
    }
  }
}

void CDais::AddTieBeamEndForces(const CBaseModel& model, int loadCase, double* N) const {
  if (N != nullptr) *N += GetNodeTieBeamEndForce(model, m_nZivNode, loadCase);
}

void CDais::ApplyTieBeamMomentShare(const CBaseModel& model, double* Mx, double* My) const {
  if (Mx == nullptr || My == nullptr) return;
  ShareNodeTieBeamMoment(model, m_nZivNode, *Mx, *My);
}

void CDais::AddWallChainLoads(const CBaseModel& model, int loadCase, double* N) const {
  if (N != nullptr) *N += GetWallChainLoadBeyond(model, m_nZivNode, loadCase, *this);
}
