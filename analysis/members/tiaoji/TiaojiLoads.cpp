// Loads of strip footings per metre of length.
#include "members/tiaoji/TiaojiLoads.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "classlib/CException.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "model/CCalPara.h"
#include "members/pile/CPile.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"

namespace {

struct StripSum {
  double qx = 0, n = 0, my = 0;
};

const CTiaoji& StripAt(const CBaseModel& m, int strip) {
  const CTiaoji* t = m.m_aTiaoji.GetAt(strip);
  if (t == nullptr) AfxThrowInvalidArgException();
  return *t;
}

const CLoad* StripCaseOf(const CBaseModel& m, int caseIndex) {
  if (caseIndex < 0) AfxThrowInvalidArgException();
  return caseIndex < m.m_aLoad.GetSize() ? m.m_aLoad[caseIndex] : nullptr;
}

const CCalPara& StripPara(const CBaseModel& m) {
  static const CCalPara defaults;
  return m.m_pCalPara != nullptr ? *m.m_pCalPara : defaults;
}

// Eccentricity (m) of the axis of a footing on a grid line: its own plus the wall's there.
double LineEccentricity(const CBaseModel& m, const CTiaoji& t, int grid) {
  double e = t.ec;
  if (grid >= 0 && grid < m.m_aZivLine.GetSize()) {
    const CElemOnGrid* g = m.m_aZivLine[grid]->GetElemOnGrid();
    const int w = g != nullptr ? g->m_nWall : -1;
    if (w >= 0 && w < m.m_aShearWall.GetSize() && m.m_aShearWall[w] != nullptr) e += m.m_aShearWall[w]->ec;
  }
  return e * 0.001;
}

int StripsAtNode(const CBaseModel& m, int node) {
  const CZivNode* z = m.m_aZivNode.GetAt(node);
  const CElemOnNode* e = z != nullptr ? z->GetElemOnNode() : nullptr;
  return e != nullptr ? std::max<int>(1, static_cast<int>(e->m_aTiaoji.GetSize())) : 1;
}

int StripsListedAt(const CBaseModel& m, int node) {
  const CZivNode* z = m.m_aZivNode.GetAt(node);
  const CElemOnNode* e = z != nullptr ? z->GetElemOnNode() : nullptr;
  return e != nullptr ? static_cast<int>(e->m_aTiaoji.GetSize()) : 0;
}

bool LineLoadCounts(const CLineLoad& l) {
  return std::fabs(l.dN) + std::fabs(l.dMy) + std::fabs(l.dMx) + std::fabs(l.dQx) + std::fabs(l.dQy) >= 0.001;
}

double NodeLevel(const CBaseModel& m, int node) { return m.m_aZivNode.GetAt(node)->GetPos().z; }

// A line load of shear q (already over the length) whose N stands arm (m) to the x+ side of the axis: N, Qx,
// the shear's arm and the moments (the out-of-plane one turned by turn).
void AddStripLineLoad(const CBaseModel& m, const CTiaoji& t, const CLineLoad& l, double k, double q, double len,
                      double arm, double turn, StripSum& s) {
  s.n += k * l.dN * len;
  s.qx += q;
  const INT_PTR nodes = m.m_aZivNode.GetSize();
  if (l.nStartNode >= 0 && l.nStartNode < nodes && l.nEndNode >= 0 && l.nEndNode < nodes) {
    const double h = (NodeLevel(m, l.nStartNode) + NodeLevel(m, l.nEndNode)) / 2 * 0.001 - t.m_dBotElevat;
    s.my += q * std::max(h, 0.0);
  }
  // Only the out-of-plane moment turns about the footing's axis; the in-plane one runs along it.
  s.my += turn * k * l.dMy * len;
  s.my += k * l.dN * len * arm;
}

void AddStripLineLoad(const CBaseModel& m, const CTiaoji& t, const CLineLoad& l, double k, double q, double len,
                      StripSum& s) {
  AddStripLineLoad(m, t, l, k, q, len, LineEccentricity(m, t, l.nLine), 1.0, s);
}

bool IsReversed(const CTiaoji& t, const CLineLoad& l) { return l.nStartNode == t.m_nEd && l.nEndNode == t.m_nBg; }

gePoint2d NodeAt(const CBaseModel& m, int node) {
  const CZivNode* z = m.m_aZivNode.GetAt(node);
  if (z == nullptr) AfxThrowInvalidArgException();
  return z->GetPos().To2d();
}

// Whether the direction from node a to node b runs against the footing's (start to end node).
bool RunsAgainstStrip(const CBaseModel& m, const CTiaoji& t, int a, int b) {
  const gePoint2d s = NodeAt(m, t.m_nBg), e = NodeAt(m, t.m_nEd), p = NodeAt(m, a), q = NodeAt(m, b);
  return (e.x - s.x) * (q.x - p.x) + (e.y - s.y) * (q.y - p.y) < 0.0;
}

// The second wall's grid line of a footing under two walls, -1 for any other footing.
int PartnerGrid(const CBaseModel& m, const CTiaoji& t) {
  if (t.m_aExtraGrid.GetSize() != 1) return -1;
  const int g = t.m_aExtraGrid[0];
  if (g < 0 || g >= m.m_aZivLine.GetSize() || m.m_aZivLine[g] == nullptr) AfxThrowInvalidArgException();
  return g;
}

// Arm (m) of the second wall's N to the x+ side of the footing's axis: the partner line's distance to the right
// of the footing's own grid line, less its wall's offset (taken in the partner line's own sense), plus the
// axis's eccentricity from the own line.
double PartnerArm(const CBaseModel& m, const CTiaoji& t, int grid) {
  const CZivLine& line = *m.m_aZivLine[grid];
  const gePoint2d s = NodeAt(m, t.m_nBg), e = NodeAt(m, t.m_nEd);
  const gePoint2d ps = NodeAt(m, line.GetBgZivNode()), pe = NodeAt(m, line.GetEdZivNode());
  const double len = std::hypot(e.x - s.x, e.y - s.y);
  if (len < 1e-9) return LineEccentricity(m, t, t.ngrid);
  const double ux = (e.x - s.x) / len, uy = (e.y - s.y) / len;
  const double mx = (ps.x + pe.x - s.x - e.x) / 2.0, my = (ps.y + pe.y - s.y - e.y) / 2.0;
  const double distance = uy * mx - ux * my;
  double wallEc = 0.0;
  const CElemOnGrid* g = line.GetElemOnGrid();
  const int w = g != nullptr ? g->m_nWall : -1;
  if (w >= 0 && w < m.m_aShearWall.GetSize() && m.m_aShearWall[w] != nullptr) wallEc = m.m_aShearWall[w]->ec;
  if (RunsAgainstStrip(m, t, line.GetBgZivNode(), line.GetEdZivNode())) wallEc = -wallEc;
  return (distance - wallEc) * 0.001 + LineEccentricity(m, t, t.ngrid);
}

StripEndCarriedFn g_stripEndCarried = nullptr;

void AddUpperLoads(const CBaseModel& m, const CTiaoji& t, const CLoad& lc, double len, StripSum& s) {
  const int partner = PartnerGrid(m, t);
  if (StripPara(m).nColumnLoad == 1) {
    std::vector<int> ends{t.m_nBg, t.m_nEd};
    if (partner >= 0) {
      ends.push_back(m.m_aZivLine[partner]->GetBgZivNode());
      ends.push_back(m.m_aZivLine[partner]->GetEdZivNode());
    }
    for (size_t i = 0; i < ends.size(); ++i) {
      const int node = ends[i];
      if (node < 0 || node >= m.m_aZivNode.GetSize()) AfxThrowInvalidArgException();
      // A column on an isolated footing or a pile cap is that member's: the strip takes none of it.
      if (g_stripEndCarried != nullptr && g_stripEndCarried(m, node)) continue;
      // The second line's nodes list the footings ending there, this one not among them.
      const double cnt = i < 2 ? StripsAtNode(m, node) : StripsListedAt(m, node) + 1;
      const auto add = [&](const CPointLoad* p) {
        if (p == nullptr) return;
        const double k = (p->nFlags & 1) != 0 ? GetLoadPointFactor(m, p) : 1.0;
        s.n += p->dN * k / cnt;
      };
      if (node < lc.m_aPointLoad2.GetSize()) add(lc.m_aPointLoad2[node]);
      if (node < lc.m_aPointLoad3.GetSize()) add(lc.m_aPointLoad3[node]);
    }
  }
  const CLineLoad* l = lc.FindLineLoad(t.ngrid);
  if (l != nullptr && LineLoadCounts(*l)) {
    const double k = (l->nFlags & 1) != 0 ? l->GetLoadPointFactor(m) : 1.0;
    double q = k * l->dQx * len;
    if (IsReversed(t, *l)) q = -q;
    // The wall's N acts at the wall's centre, which the axis stands off by the footing's own eccentricity.
    AddStripLineLoad(m, t, *l, k, q, len, t.ec * 0.001, 1.0, s);
  }
  if (partner < 0) return;
  // The second wall's line load: its shear by the load's direction, its moment about its line by the line's.
  const CLineLoad* p = lc.FindLineLoad(partner);
  if (p == nullptr || !LineLoadCounts(*p)) return;
  const CZivLine& line = *m.m_aZivLine[partner];
  const double k = (p->nFlags & 1) != 0 ? p->GetLoadPointFactor(m) : 1.0;
  const bool against = RunsAgainstStrip(m, t, line.GetBgZivNode(), line.GetEdZivNode());
  const bool drawnBack = p->nStartNode == line.GetEdZivNode() && p->nEndNode == line.GetBgZivNode();
  double q = k * p->dQx * len;
  if (against != drawnBack) q = -q;
  const double turn = against ? -1.0 : 1.0;
  AddStripLineLoad(m, t, *p, k, q, len, PartnerArm(m, t, partner), turn, s);
}

void AddExtraLoads(const CBaseModel& m, const CTiaoji& t, const CLoad& lc, double len, StripSum& s) {
  if (t.m_poly.NumVerts() < 3) {
    // A footing under one wall: the additional line load placed on its own grid line.
    const CLineLoad* l = lc.FindLineLoad(t.ngrid, 3);
    if (l == nullptr || !LineLoadCounts(*l)) return;
    const double k = (l->nFlags & 1) != 0 ? l->GetLoadPointFactor(m) : 1.0;
    double q = k * l->dQx * len;
    if (IsReversed(t, *l)) q = -q;
    AddStripLineLoad(m, t, *l, k, q, len, s);
    return;
  }
  for (const CLineLoad* l : lc.m_aLineLoad3) {
    if (l == nullptr || !LineLoadCounts(*l)) continue;
    const gePoint2d a = l->line.Point1(), b = l->line.Point2();
    if (t.IsPointInOutline(a.x, a.y, xTol::kTolDefault) == 0 || t.IsPointInOutline(b.x, b.y, xTol::kTolDefault) == 0)
      continue;
    const double d = l->line.Length();
    const double c = d < 0.001 ? 0.0 : (b.x - a.x) / d, sn = d < 0.001 ? 1.0 : (b.y - a.y) / d;
    const double k = (l->nFlags & 1) != 0 ? l->GetLoadPointFactor(m) : 1.0;
    double q = k * (sn * l->dQx + c * l->dQy) * len;
    if (IsReversed(t, *l)) q = -q;
    AddStripLineLoad(m, t, *l, k, q, len, s);
  }
}

double SoilCoverOf(const CBaseModel& m, const CTiaoji& t) { return m.SoilCoverWeight(t.m_nSoilGDef, t.m_dSoilG); }

// Buoyancy (kN/m, positive) at water level h: γw times the part of the body below the water, the section the
// self weight takes; 0 with the bottom at or above it.
double StripBuoyancy(const CBaseModel& m, const CTiaoji& t, double level) {
  const double zb = t.m_dBotElevat;
  if (zb >= level) return 0.0;
  return StripPara(m).dWaterVolumeWeight * t.GetDefPtr(m)->BodyAreaBelow((level - zb) * 1000.0) * 1e-6;
}

TiaojiLoad StripLoadOf(const StripSum& s) { return TiaojiLoad{s.qx, s.n, s.my}; }

// Case loads before the division by the length: upper and/or extra parts.
int CaseParts(const CBaseModel& m, int strip, int caseIndex, bool upper, bool extra, StripSum& s,
              const CLoad** caseOut) {
  const CTiaoji& t = StripAt(m, strip);
  const CLoad* lc = StripCaseOf(m, caseIndex);
  if (lc == nullptr) return 0;
  const double len = t.GetAxisLength() * 0.001;
  if (upper) AddUpperLoads(m, t, *lc, len, s);
  if (extra) AddExtraLoads(m, t, *lc, len, s);
  if (len > 1e-9) {
    s.qx /= len;
    s.n /= len;
    s.my /= len;
  }
  if (caseOut != nullptr) *caseOut = lc;
  return 1;
}

}  // namespace

namespace {

// The parts of a case load that its variants with and without self weight and cover share.
struct StripCaseParts {
  StripSum s;
  double weight = 0.0, uplift = 0.0;
  bool hasWeight = false, hasUplift = false;
};

int s_caseSums = 0;

// 0 for a case past the list or an empty slot.
int StripCasePartsOf(const CBaseModel& m, int strip, int caseIndex, StripCaseParts& p) {
  const CLoad* lc = nullptr;
  if (CaseParts(m, strip, caseIndex, true, true, p.s, &lc) == 0) return 0;
  ++s_caseSums;
  const CTiaoji& t = StripAt(m, strip);
  const CCalPara& para = StripPara(m);
  const int type = lc->nType;
  const double len = t.GetAxisLength() * 0.001;
  const double areaPerLen = len > 1e-9 ? t.CalcuBaseArea(m) * 1e-6 / len : 0.0;
  p.hasWeight = type == 101 || type == 109;
  if (p.hasWeight) p.weight = t.m_dSelfWeight + SoilCoverOf(m, t) * areaPerLen;
  p.hasUplift = type == 111 || type == 112 || type == 108;
  if (type == 111) p.uplift = StripBuoyancy(m, t, para.HEADW1);
  if (type == 112) p.uplift = StripBuoyancy(m, t, para.HEADWK);
  if (type == 108) p.uplift = para.iRFHZRaft * areaPerLen;
  return 1;
}

// The case load with or without self weight and cover, summed in the order of one pass.
StripSum StripCaseVariant(const StripCaseParts& p, int soilFlag) {
  StripSum s = p.s;
  if (soilFlag != 0 && p.hasWeight) s.n += p.weight;
  if (p.hasUplift) s.n -= p.uplift;
  return s;
}

}  // namespace

std::optional<TiaojiLoad> GetTiaojiCaseLoad(const CBaseModel& m, int strip, int caseIndex, int soilFlag) {
  StripCaseParts p;
  if (StripCasePartsOf(m, strip, caseIndex, p) == 0) return std::nullopt;
  return StripLoadOf(StripCaseVariant(p, soilFlag));
}

std::optional<TiaojiLoad> GetTiaojiUpperLoad(const CBaseModel& m, int strip, int caseIndex) {
  StripSum s;
  if (CaseParts(m, strip, caseIndex, true, false, s, nullptr) == 0) return std::nullopt;
  return StripLoadOf(s);
}

std::optional<TiaojiLoad> GetTiaojiExtraLoad(const CBaseModel& m, int strip, int caseIndex) {
  StripSum s;
  if (CaseParts(m, strip, caseIndex, false, true, s, nullptr) == 0) return std::nullopt;
  return StripLoadOf(s);
}

double GetTiaojiSoilLoad(const CBaseModel& m, int strip) {
  const CTiaoji& t = StripAt(m, strip);
  const double len = t.GetAxisLength() * 0.001;
  return len > 1e-9 ? SoilCoverOf(m, t) * t.CalcuBaseArea(m) * 1e-6 / len : 0.0;
}

double GetTiaojiBuoyancyLow(const CBaseModel& m, int strip) {
  return StripBuoyancy(m, StripAt(m, strip), StripPara(m).HEADW1);
}
double GetTiaojiBuoyancyHigh(const CBaseModel& m, int strip) {
  return StripBuoyancy(m, StripAt(m, strip), StripPara(m).HEADWK);
}

double GetTiaojiRenfangLoad(const CBaseModel& m, int strip) {
  const CTiaoji& t = StripAt(m, strip);
  const double len = t.GetAxisLength() * 0.001;
  return len > 1e-9 ? StripPara(m).iRFHZRaft * t.CalcuBaseArea(m) * 1e-6 / len : 0.0;
}

namespace {

bool StripFsbServes(const CFsbModel* fsb, int fsbCase) {
  return fsbCase >= 0 && fsbCase < CFsbModel::kCaseCount && fsb != nullptr;
}

// Waterproof-slab node at the plan position of a grid node, -1 when none lies within 1 mm.
int StripFsbNodeAt(const CBaseModel& m, const CFsbModel& fsb, int zivNode) {
  const CZivNode* z = m.m_aZivNode.GetAt(zivNode);
  if (z == nullptr) return -1;
  const gePoint2d at = z->GetPos().To2d();
  const CFeaPointArray& nodes = fsb.m_aFeaPoint;
  for (INT_PTR i = 0; i < nodes.GetSize(); ++i)
    if (nodes[i] != nullptr && nodes[i]->GetCenterPoint2D().DistanceTo(at) < 1.0) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::optional<TiaojiLoad> GetTiaojiFsbReaction(const CBaseModel& m, const CFsbModel* fsb, int strip, int fsbCase) {
  const CTiaoji& t = StripAt(m, strip);
  if (t.m_aFsbNode.GetSize() == 0 || !StripFsbServes(fsb, fsbCase)) return std::nullopt;
  // Supported or sprung slab nodes along the footing; a node at an end grid node is shared by the
  // footings meeting there.
  const CFeaPointArray& nodes = fsb->m_aFeaPoint;
  const int fs = StripFsbNodeAt(m, *fsb, t.m_nBg), fe = StripFsbNodeAt(m, *fsb, t.m_nEd);
  double sum = 0.0;
  for (int id : t.m_aFsbNode) {
    if (id < 0 || id >= nodes.GetSize() || nodes[id] == nullptr) continue;
    const CFeaPoint& node = *nodes[id];
    if (node.m_nKind == 0 && std::fabs(node.m_dKv) <= 1e-6) continue;
    if (fsbCase >= node.m_aCaseResult.GetSize() || node.m_aCaseResult[fsbCase] == nullptr) continue;
    const double f = id == fs ? 1.0 / StripsAtNode(m, t.m_nBg) : id == fe ? 1.0 / StripsAtNode(m, t.m_nEd) : 1.0;
    sum += f * node.m_aCaseResult[fsbCase]->dValue[0];
  }
  const double len = t.GetAxisLength() * 0.001;
  if (len > 1e-9) sum /= len;
  TiaojiLoad r;
  r.n = sum;
  r.my = sum * LineEccentricity(m, t, t.ngrid);
  return r;
}

int GetTiaojiFsbPlateLoad(const CBaseModel& m, const CFsbModel* fsb, int strip, int fsbCase, double* n) {
  const CTiaoji& t = StripAt(m, strip);
  if (t.m_aFsbPlate.GetSize() == 0 || !StripFsbServes(fsb, fsbCase)) return 0;
  // The slab's self weight and soil cover over the footing's base come off in the dead case.
  const CFeaPlateArray& plates = fsb->m_aFeaPlate;
  double area = 0.0, weight = 0.0;
  for (int id : t.m_aFsbPlate)
    if (id >= 0 && id < plates.GetSize() && plates[id] != nullptr) area += plates[id]->m_dArea;
  if (CFsbModel::kCaseTypes[fsbCase] == 101) {
    const CTiaojiDef& def = *t.GetDefPtr(m);
    const double top = (def.m_nKind == 3 ? std::max(def.h, def.WLh) : def.h) * 0.001 + t.m_dBotElevat;
    for (int id : t.m_aFsbPlate) {
      if (id < 0 || id >= plates.GetSize() || plates[id] == nullptr) continue;
      const CFeaPlate& p = *plates[id];
      if (p.m_dBotElev >= top) continue;
      area += p.m_dArea;
      weight += p.GetTotalLoad(m, 2 | 4);
    }
  }
  double sum = area > 0.0 ? -t.CalcuBaseArea(m) / area * weight : 0.0;
  const double len = t.GetAxisLength() * 0.001;
  if (len > 1e-9) sum /= len;
  if (n != nullptr) *n = sum;
  return 1;
}

std::optional<TiaojiLoad> GetTiaojiFsbLoad(const CBaseModel& m, const CFsbModel* fsb, int strip, int fsbCase) {
  double c = 0.0;
  const std::optional<TiaojiLoad> reaction = GetTiaojiFsbReaction(m, fsb, strip, fsbCase);
  if (!reaction) return std::nullopt;
  const double a = reaction->n;
  GetTiaojiFsbPlateLoad(m, fsb, strip, fsbCase, &c);
  const CTiaoji& t = StripAt(m, strip);
  TiaojiLoad r;
  r.n = a + c;
  r.my = (a + c) * LineEccentricity(m, t, t.ngrid);
  return r;
}

namespace {

// A combination's load: the cases times their coefficients (caseLoad(i, soilFlag, v) gives case i,
// zeros for none), self weight and cover for standard and quasi-permanent combinations only, then the
// waterproof slab's share where the combination asks for it.
template <class CaseLoad>
StripSum StripCombSum(const CBaseModel& m, const CFsbModel* fsb, int strip, const CLoadComb& c, CaseLoad caseLoad,
                      bool withWeight = false) {
  StripSum s;
  const int soil = c.nType != 1 || withWeight ? 1 : 0;
  for (INT_PTR i = 0; i < c.arrCoff.GetSize() && i < m.m_aLoad.GetSize(); ++i) {
    const double k = c.arrCoff[i];
    if (std::fabs(k) < 1e-6) continue;
    double v[3] = {};
    caseLoad(static_cast<int>(i), soil, v);
    s.qx += k * v[0];
    s.n += k * v[1];
    s.my += k * v[2];
  }
  const bool slab = c.nType >= 1 && c.nType <= 3 &&
                    (StripPara(m).nWaterLoad == 1 || c.IsHasFloatKf() != 0 || c.IsHasRenfang() != 0);
  if (slab) {
    for (INT_PTR j = 0; j < c.arrFsbCoff.GetSize() && j < 5; ++j) {
      const double k = c.arrFsbCoff[j];
      if (std::fabs(k) < 1e-6) continue;
      const std::optional<TiaojiLoad> f = GetTiaojiFsbLoad(m, fsb, strip, static_cast<int>(j));
      if (!f) continue;
      s.n += k * f->n;
      s.my += k * f->my;
    }
  }
  return s;
}

}  // namespace

TiaojiLoad GetTiaojiCombLoad(const CBaseModel& m, const CFsbModel* fsb, int strip, int comb) {
  StripAt(m, strip);
  const CLoadComb* c = m.m_aLoadComb.GetAt(comb);
  if (c == nullptr) AfxThrowInvalidArgException();
  const StripSum s = StripCombSum(m, fsb, strip, *c, [&](int i, int soil, double* v) {
    if (const std::optional<TiaojiLoad> l = GetTiaojiCaseLoad(m, strip, i, soil)) {
      v[0] = l->qx;
      v[1] = l->n;
      v[2] = l->my;
    }
  });
  return StripLoadOf(s);
}

void CalcuTiaojiLoads(const CBaseModel& m, const CFsbModel* fsb, int strip) {
  StripAt(m, strip);
  CTiaoji& t = *m.m_aTiaoji.GetAt(strip);
  auto loads = std::make_unique<TiaojiLoads>();
  const size_t nCase = static_cast<size_t>(m.m_aLoad.GetSize());
  std::vector<StripCaseParts> parts(nCase);
  loads->cases.assign(nCase, TiaojiLoad{});
  loads->caseHeld.assign(nCase, 0);
  for (size_t k = 0; k < nCase; ++k) {
    if (StripCasePartsOf(m, strip, static_cast<int>(k), parts[k]) == 0) continue;
    loads->caseHeld[k] = 1;
    loads->cases[k] = StripLoadOf(StripCaseVariant(parts[k], 1));
  }
  const size_t nComb = static_cast<size_t>(m.m_aLoadComb.GetSize());
  loads->combs.assign(nComb, TiaojiLoad{});
  loads->seismicBearing.assign(nComb, std::nullopt);
  const auto kept = [&](int i, int soil, double* v) {
    if (loads->caseHeld[static_cast<size_t>(i)] == 0) return;
    const StripSum s = StripCaseVariant(parts[static_cast<size_t>(i)], soil);
    v[0] = s.qx;
    v[1] = s.n;
    v[2] = s.my;
  };
  for (size_t c = 0; c < nComb; ++c) {
    const CLoadComb* comb = m.m_aLoadComb[static_cast<INT_PTR>(c)];
    if (comb == nullptr) continue;
    loads->combs[c] = StripLoadOf(StripCombSum(m, fsb, strip, *comb, kept));
    if (comb->nType == 1 && comb->IsHasQuake() != 0)
      loads->seismicBearing[c] = StripLoadOf(StripCombSum(m, fsb, strip, *comb, kept, true));
  }
  t.m_pLoads = std::move(loads);
}

void CalcuAllTiaojiLoads(CBaseModel& model, const CFsbModel* fsb) {
  for (INT_PTR i = 0; i < model.m_aTiaoji.GetSize(); ++i)
    if (model.m_aTiaoji[i] != nullptr) CalcuTiaojiLoads(model, fsb, static_cast<int>(i));
}

const TiaojiLoads& TiaojiLoadsOf(const CTiaoji& t) {
  if (t.m_pLoads == nullptr) AfxThrowInvalidArgException();
  return *t.m_pLoads;
}

int TiaojiCaseLoadSums() { return s_caseSums; }

void SetStripEndCarried(StripEndCarriedFn fn) { g_stripEndCarried = fn; }
