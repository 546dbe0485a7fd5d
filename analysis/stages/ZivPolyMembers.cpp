// CZivPoly's queries over the piles, rafts, caps and footings inside it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "members/dais/CDais.h"
#include "model/CDijiCap.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CZivPoly.h"
#include "model/PlanQueries.h"
#include "loads/RegionLoads.h"
#include "model/RunContext.h"
#include "session/StagedRunEntries.h"

namespace {

constexpr int kZivPolyAnchorRod = 8;       // construction code "means" of an anchor rod
constexpr double kStiffTension = 100.0;

// Both conditions are needed for the fsb map: the caller asks for it and the region is flagged
// m_bFsb. Otherwise the general pile map is searched, even for a flagged region.
const CPileList* PolyPiles(const CBaseModel* m, const CZivPoly& poly, bool fsbMap) {
  if (m == nullptr || m->m_pBaseMap == nullptr) return nullptr;
  const CBaseMap& map = *m->m_pBaseMap;
  return fsbMap && poly.m_bFsb != 0 ? map.m_mapFsbZivPolyPile.Find(&poly) : map.m_mapZivPolyPile.Find(&poly);
}

// Null for a pile without a definition (negative m_nDef), so callers test the result before
// reading a capacity.
const CPileDef* PolyDef(const CBaseModel& m, const CPile& p) { return p.m_nDef >= 0 ? m.m_aPileDef[p.m_nDef] : nullptr; }

// A pile without a definition does not count as an anchor rod, so CountPiles includes it.
bool PolyAnchor(const CBaseModel& m, const CPile& p) {
  const CPileDef* d = PolyDef(m, p);
  return d != nullptr && d->means == kZivPolyAnchorRod;
}

// Tension stiffness: the stiffness definition's value, else the pile's own.
double TensionK(const CBaseModel& m, const CPile& p) {
  CPileKDef* def = nullptr;
  // A definition number that is missing from the map falls back to the pile's own value, as -1
  // does.
  if (p.m_nKtDef != -1 && m.m_mapPileKDef.Lookup(p.m_nKtDef, def) && def != nullptr) return def->m_dKt;
  return p.m_dKt;
}

// Adds value(p) over the piles that take(p) accepts. value is called after take has accepted the
// pile, so a filter that tests the definition for null lets value dereference it. A missing list
// sums to 0, and the list's entries must not be null.
template <class Take, class Value>
double SumPiles(const CPileList* piles, Take take, Value value) {
  double s = 0.0;
  if (piles == nullptr) return 0.0;
  for (INT_PTR i = 0; i < piles->GetSize(); ++i) {
    const CPile& p = *piles->GetAt(i);
    if (take(p)) s += value(p);
  }
  return s;
}

}  // namespace

double CZivPoly::GetBearingFk(const CBaseModel& model) const {
  // m_nOwner carries the owner's kind as an offset: rafts count from 0, caps from 10000 and
  // footings from 20000. Owner 10003 of kind 2 is therefore m_aDais[3]. The kind has to agree with
  // the offset, as the index is not checked here.
  const CDijiCap* cap = nullptr;
  switch (GetRegionKind()) {
    case 1: cap = model.m_aRaft[m_nOwner]->pDijiCap; break;
    case 2: cap = model.m_aDais[m_nOwner - 10000]->m_pDijiCap; break;
    case 3: cap = model.m_aDuji[m_nOwner - 20000]->m_pDijiCap; break;
    default: return 0.0;
  }
  return cap != nullptr ? cap->fk : 0.0;
}

// Counts by summing 1.0 per accepted pile; whole numbers of this size are exact in a double, so
// the cast loses nothing.
int CZivPoly::CountPiles(const CBaseModel& model) const {
  return static_cast<int>(SumPiles(PolyPiles(&model, *this, false), [&](const CPile& p) { return !PolyAnchor(model, p); },
                                   [](const CPile&) { return 1.0; }));
}

// Unlike CountPiles, this looks in the fsb map for a flagged region and does not leave out anchor
// rods; the tension stiffness must exceed 100, and exactly 100 does not count.
int CZivPoly::CountStiffPiles(const CBaseModel& model) const {
  return static_cast<int>(SumPiles(PolyPiles(&model, *this, true),
                                   [&](const CPile& p) { return TensionK(model, p) > kStiffTension; },
                                   [](const CPile&) { return 1.0; }));
}

// Sums F1 over the piles that have a definition, anchor rods included; SumPileBearingNoAnchor is
// the same sum without them.
double CZivPoly::SumPileBearing(const CBaseModel& model) const {
  return SumPiles(PolyPiles(&model, *this, false), [&](const CPile& p) { return PolyDef(model, p) != nullptr; },
                  [&](const CPile& p) { return PolyDef(model, p)->F1; });
}

double CZivPoly::SumPileBearingNoAnchor(const CBaseModel& model) const {
  return SumPiles(PolyPiles(&model, *this, false),
                  [&](const CPile& p) { return PolyDef(model, p) != nullptr && !PolyAnchor(model, p); },
                  [&](const CPile& p) { return PolyDef(model, p)->F1; });
}

// Differs from the bearing sums in two ways: it adds F0, and it takes a flagged region's piles
// from the fsb map.
double CZivPoly::SumPileHorzCapacity(const CBaseModel& model) const {
  return SumPiles(PolyPiles(&model, *this, true),
                  [&](const CPile& p) { return PolyDef(model, p) != nullptr && !PolyAnchor(model, p); },
                  [&](const CPile& p) { return PolyDef(model, p)->F0; });
}

double SumZivPolyPileValue(const CBaseModel& model, const CZivPoly* poly) {
  if (poly == nullptr || model.m_pBaseMap == nullptr) return 0.0;
  const CBaseMap& map = *model.m_pBaseMap;
  // The same choice of map as PolyPiles makes when its fsbMap argument is true.
  const CPileList* piles = poly->m_bFsb != 0 ? map.m_mapFsbZivPolyPile.Find(poly) : map.m_mapZivPolyPile.Find(poly);
  const auto def = [&model](const CPile& p) -> const CPileDef* {
    return p.m_nDef >= 0 ? model.m_aPileDef[p.m_nDef] : nullptr;
  };
  // Tension stiffness: the stiffness definition's value, else the pile's own.
  const auto tension = [&model](const CPile& p) {
    CPileKDef* k = nullptr;
    if (p.m_nKtDef != -1 && model.m_mapPileKDef.Lookup(p.m_nKtDef, k) && k != nullptr) return k->m_dKt;
    return p.m_dKt;
  };
  // A pile needs both a definition and a tension stiffness above 100 to add its F2. Testing the
  // definition first keeps the value function from dereferencing null.
  return SumPiles(piles, [&](const CPile& p) { return def(p) != nullptr && tension(p) > kStiffTension; },
                  [&](const CPile& p) { return def(p)->F2; });
}

void CZivPoly::GetRaftsInside(const CBaseModel& model, std::vector<CRaft*>& list, int waterproof) const {
  list.clear();
  const CRaftArray& rafts = model.m_aRaft;
  // The small-raft filter works when the array holds more than 10 entries, null ones included.
  // With 11 entries a raft of area 5e7 is dropped; with 10 it is listed.
  const bool many = rafts.GetSize() > 10;
  for (int i = 0; i < rafts.GetSize(); ++i) {
    CRaft* r = rafts[i];
    // A raft is inside when its reference point m_pt is, so one that overlaps the region with m_pt
    // outside is not listed.
    if (r == nullptr || m_poly.PtIn(r->m_pt, xTol::kTolDefault) == 0) continue;
    if (waterproof != 0) {
      if (r->nMainRaftId == -2) list.push_back(r);
    } else if (r->nMainRaftId == -1 && !(many && r->dArea < 1e8)) {
      list.push_back(r);
    }
  }
}

bool CZivPoly::GetPileCentroid(const CBaseModel& model, gePoint2d& point) const {
  const CPileList* piles = PolyPiles(&model, *this, false);
  if (piles == nullptr) return false;
  double sx = 0.0, sy = 0.0, sw = 0.0;
  for (INT_PTR i = 0; i < piles->GetSize(); ++i) {
    const CPile& p = *piles->GetAt(i);
    const CPileDef* d = PolyDef(model, p);
    const double w = d != nullptr ? d->F1 : 0.0;
    // Offsets from the region's centre are summed rather than full coordinates, which keeps the
    // products small and the rounding low. The centre is added back at the end.
    sx += (p.m_pt.x - m_ptCenter.x) * w;
    sy += (p.m_pt.y - m_ptCenter.y) * w;
    sw += w;
  }
  // Offsets 0 and 3000 with F1 of 1000 and 2000 give 6e6 / 3000 = 2000 from the centre. When no
  // pile has a bearing value the region's centre is returned, still with true; false means there
  // is no pile list.
  point = sw > 0.0 ? gePoint2d(m_ptCenter.x + sx / sw, m_ptCenter.y + sy / sw) : m_ptCenter;
  return true;
}

void CZivPoly::CalcuSectionModulus(const CBaseModel& model, double dx, double dy, double& modulus,
                                   double& area) const {
  // A direction of practically zero length falls back to (0, 1); any other is scaled to unit
  // length.
  double a = 0.0, b = 1.0;
  if (std::fabs(dx) > 1e-6 || std::fabs(dy) > 1e-6) {
    const double l = std::hypot(dx, dy);
    a = dx / l;
    b = dy / l;
  }
  // One raft anywhere in the model whose nMainRaftId is neither -1 nor -2 is enough to switch to
  // the sum over plates, whether or not it lies in this region.
  bool subRegions = false;
  for (int i = 0; i < model.m_aRaft.GetSize() && !subRegions; ++i) {
    const CRaft* r = model.m_aRaft[i];
    subRegions = r != nullptr && r->nMainRaftId != -1 && r->nMainRaftId != -2;
  }
  if (subRegions) {
    modulus = area = 0.0;
    CalcuSectionModulusByPlates(model, a, b, modulus, area);
    return;
  }
  gePolygon2d turned;
  // The polygon is turned to the requested direction first, so that distances to the extreme fibre
  // can be read off as plain x differences.
  RotatePolygon(m_poly, turned, geVector2d(a, b));
  double v[6];
  turned.GetZivPara(v);
  area = v[0];
  const double xc = v[0] > 0.0 ? v[2] / v[0] : 0.0;
  const double x0 = turned.VertexCorner(0, xTol::kTolDefault).x, x1 = turned.VertexCorner(1, xTol::kTolDefault).x;
  // The farther edge governs. With corners at x = 0 and 6000 and the centroid at 2000, c is 4000,
  // and v[4] / 4000 is the smaller of the two moduli. A polygon without extent yields 0 instead of
  // a division by zero.
  const double c = std::max(std::fabs(xc - x0), std::fabs(xc - x1));
  modulus = c > 0.0 ? v[4] / c : 0.0;
}

// The analysis driver's pile horizontal stage reaches the region piles by this name.
void DistributeRegionPileForces(const RunContext& run) { DistributeZivPolyShears(run.model); }
