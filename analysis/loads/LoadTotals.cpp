// Upper-structure and additional load totals of a case, and the parts the integral foundation carries.
#include "loads/LoadTotals.h"

#include <vector>

#include <cmath>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/laliang/CLaliang.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "members/tiaoji/TiaojiLoads.h"
#include "model/CBaseMap.h"
#include "model/CColumn.h"
#include "model/CWall.h"
#include "model/CBaseModel.h"
#include "model/CSpatialIndex.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/WallChainLoads.h"
#include "loads/LoadSums.h"
#include "loads/RegionLoads.h"
#include "fea/PlateLoadSums.h"

namespace {

// Region numbers from this value up mean that a load belongs to no region. SumCaseUpperLoad tests
// only this upper bound, while SumIntegralExtraLoad also asks for a number of at least 0.
constexpr int kUnassigned = 99999;

// Gives null for an index outside the case list as well as for an empty slot, so callers need one
// null test, which they turn into a total of 0.
const CLoad* CaseOf(const CBaseModel& m, int i) {
  return i >= 0 && i < m.m_aLoad.GetSize() ? m.m_aLoad[i] : nullptr;
}

// The stored point index is checked against the current point list too, so a negative index or one
// past the end counts as no finite-element point. Loads and tie beams are sorted into integral and
// separate by this test.
bool NodeHasFeaPoint(const CBaseModel& m, int node) {
  if (node < 0 || node >= m.m_aZivNode.GetSize() || m.m_aZivNode[node] == nullptr) return false;
  const CElemOnNode* e = m.m_aZivNode[node]->GetElemOnNode();
  return e != nullptr && e->m_nFeaPoint >= 0 && e->m_nFeaPoint < m.m_aFeaPoint.GetSize();
}

double PointN(const CBaseModel& m, const CPointLoad& p, bool factor) {
  // The node factor needs both the caller's request and bit 0 of the load's flags; without either,
  // the entered force is used as it stands.
  return factor && (p.nFlags & 1) != 0 ? p.dN * GetLoadPointFactor(m, &p) : p.dN;
}

double LineQ(const CBaseModel& m, const CLineLoad& l, bool factor) { return factor ? l.GetFactoredN(m) : l.dN; }

// q × factor shared out to the unflagged finite elements of the load's grid line in proportion to their
// lengths: q × (line length / total element length) × element length × 0.001; false when the line is unmapped.
bool SharedLineLoad(const CBaseModel& m, const CLineLoad& l, double& total) {
  // False means only that the line has no element list, which lets callers try RimLineLoad or the
  // whole line next.
  const CLineElemList* elems = m.m_pBaseMap != nullptr ? m.m_pBaseMap->FindLineElems(l.nLine) : nullptr;
  if (elems == nullptr) return false;
  double length = 0.0;
  for (const CLineElem& e : *elems)
    if (e.bExclude == 0) length += e.dLength;
  total = 0.0;
  // A mapped line whose elements are all excluded still returns true with a total of 0, so callers
  // do not fall back to another way of counting it. The test also keeps the division below from a
  // zero length.
  if (length < 1e-6) return true;
  // Example: a 6000 mm line with unflagged elements of 2000 and 3000 mm gives a ratio of 1.2. With
  // q = 10 the elements take 24 and 36 kN, together the 60 kN of the whole line.
  const double ratio = l.line.Length() / length;
  for (const CLineElem& e : *elems)
    if (e.bExclude == 0) total += l.GetFactoredN(m) * ratio * e.dLength * 0.001;
  return true;
}

// Needs a non-null m_pBaseMap, which RimLineLoad has tested before it calls this. The cast only
// fits the map's non-const key type; the node is not changed.
bool NodeOnMainModel(const CBaseModel& m, const CZivNode* node) {
  CFeaPoint* p = nullptr;
  return node != nullptr && m.m_pBaseMap->m_mapZivNodeFeaPoint.Lookup(const_cast<CZivNode*>(node), p) &&
         p != nullptr && p->m_bFsb == 0;
}

// The load the finite-element writer puts on the main model's rims of the load's grid line:
// q × factor × length × 0.001, halved when an end of the line has no main-model node; false when the
// line has no such rims.
bool RimLineLoad(const CBaseModel& m, const CLineLoad& l, double& total) {
  if (m.m_pBaseMap == nullptr || l.nLine < 0 || l.nLine >= m.m_aZivLine.GetSize() || m.m_aZivLine[l.nLine] == nullptr)
    return false;
  const CZivLine& line = *m.m_aZivLine[l.nLine];
  const CFeaBrimList* rims = m.m_pBaseMap->m_mapZivLineFeaBrim.Find(&line);
  if (rims == nullptr) return false;
  // Slab rims and null entries are left out, so a line that has rims on the waterproof slab alone
  // ends with length 0 and returns false.
  double length = 0.0;
  for (INT_PTR i = 0; i < rims->GetSize(); ++i)
    if (rims->GetAt(i) != nullptr && rims->GetAt(i)->m_bFsb == 0) length += rims->GetAt(i)->m_line.Length();
  if (length < 1e-6) return false;
  // The rim length only decides whether the line qualifies; the load itself comes from the load's
  // own line. Example: q = 10 over 6000 mm gives 60 kN, and 30 kN when one end or both ends lack a
  // main-model node, since the halving is applied once.
  total = l.GetFactoredN(m) * l.line.Length() * 0.001;
  if (!NodeOnMainModel(m, line.GetBgZivPtr(m)) || !NodeOnMainModel(m, line.GetEdZivPtr(m))) total *= 0.5;
  return true;
}

}  // namespace

double SumCaseUpperLoad(const CBaseModel& m, int caseIndex) {
  const CLoad* lc = CaseOf(m, caseIndex);
  if (lc == nullptr) return 0.0;
  double sum = 0.0;
  // A valid node index is enough here, with or without a finite-element point.
  // SumIntegralUpperLoad is stricter, so its point-load part can be smaller for the same case.
  for (const CPointLoad* p : lc->m_aPointLoad2)
    if (p != nullptr && !p->IsZero() && p->nNode >= 0 && p->nNode < m.m_aZivNode.GetSize()) sum += PointN(m, *p, true);
  for (const CLineLoad* l : lc->m_aLineLoad2) {
    if (l == nullptr || l->IsZero()) continue;
    const double whole = LineQ(m, *l, true) * l->line.Length() * 0.001;
    // With a region number, the load goes by its shared elements and falls back to q × length if
    // the line is unmapped. Without one, it counts whole, provided that its grid line exists.
    if (l->nRegion < kUnassigned) {
      if (l->nLine == -1) continue;
      double shared = 0.0;
      sum += SharedLineLoad(m, *l, shared) ? shared : whole;
    } else if (l->nLine >= 0 && l->nLine < m.m_aZivLine.GetSize()) {
      sum += whole;
    }
  }
  return sum;
}

namespace {

// For a curved member the straight line would give the chord, so the arc length is taken whenever
// the arc flag is set.
double AxisLength(const CBaseEle& e) { return e.m_bArc != 0 ? e.m_arc.Length() : e.m_line.Length(); }

// Line load of a tie beam per metre for a case: self weight plus dead line load for the dead cases (the
// dead line load alone in those without self weight, 113 and 114), the live line load for the live
// cases, 0 otherwise.
double TieBeamLoad(const CLaliang& t, int type) {
  // Example: with self weight 5, dead 3 and live 2 per metre, case 101 gives 8, case 113 gives 3,
  // case 102 gives 2 and case 108 gives 0.
  if (type == 101 || type == 109) return t.m_dSelfWeight + t.m_dAddDead;
  if (type == 113 || type == 114) return t.m_dAddDead;
  if (type == 102 || type == 110) return t.m_dAddLive;
  return 0.0;
}

}  // namespace

double SumIntegralUpperLoad(const CBaseModel& m, int caseIndex) {
  const CLoad* lc = CaseOf(m, caseIndex);
  if (lc == nullptr) return 0.0;
  double sum = 0.0;
  for (const CPointLoad* p : lc->m_aPointLoad2)
    if (p != nullptr && !p->IsZero() && NodeHasFeaPoint(m, p->nNode)) sum += PointN(m, *p, true);
  for (const CLineLoad* l : lc->m_aLineLoad2) {
    // Lines on a strip footing are dropped before any sharing is tried, so they do not enter the
    // integral total even where the line has elements or rims.
    if (l == nullptr || l->IsZero() || l->nLine == -1 || IsLineOnStrip(m, l->nLine)) continue;
    double shared = 0.0;
    // The order matters: the rims are tried only if the line has no element list, and the region
    // test only if both fail. Each load is therefore added at most once.
    if (SharedLineLoad(m, *l, shared) || RimLineLoad(m, *l, shared))
      sum += shared;
    else if (l->IsMidInRegion())
      sum += LineQ(m, *l, true) * l->line.Length() * 0.001;
  }
  // Passing false leaves the tie beams' self weight out; SumIntegralSelfWeight adds that part
  // through the same function with true, so the two totals do not overlap.
  return sum + SumIntegralTieBeamLoad(m, caseIndex, false);
}

double SumIntegralTieBeamLoad(const CBaseModel& m, int caseIndex, bool weight) {
  const CLoad* lc = CaseOf(m, caseIndex);
  if (lc == nullptr) return 0.0;
  // Only these two types split the self weight off. In 113 and 114 it stays 0, and the whole value
  // of TieBeamLoad falls to the call with weight false.
  const bool weightRow = lc->nType == 101 || lc->nType == 109;
  double sum = 0.0;
  // Tie beams with both ends on the finite-element model carry their line load into it.
  for (const CLaliang* t : m.m_aLaliang)
    if (t != nullptr && NodeHasFeaPoint(m, t->m_nNodeBg) && NodeHasFeaPoint(m, t->m_nNodeEd)) {
      // Example for case 101 with self weight 5, dead load 3 and a 4 m axis: weight true gives 20
      // kN and weight false gives (8 - 5) × 4 = 12 kN, together the full 32 kN.
      const double self = weightRow ? t->m_dSelfWeight : 0.0;
      sum += AxisLength(*t) * 0.001 * (weight ? self : TieBeamLoad(*t, lc->nType) - self);
    }
  return sum;
}

void SumTieBeamLoads(const CBaseModel& m, double& dead, double& live) {
  dead = live = 0.0;
  // Concrete unit weight in kN/m³, with 25 standing in when the model has no calculation
  // parameters.
  const double gamma = m.m_pCalPara != nullptr ? m.m_pCalPara->dBetonVolumeWeight : 25.0;
  for (const CLaliang* t : m.m_aLaliang) {
    if (t == nullptr) continue;
    const double len = AxisLength(*t) * 0.001;
    const CLaliangDef* def = t->m_nDefIndex >= 0 && t->m_nDefIndex < m.m_aLaliangDef.GetSize() ? m.m_aLaliangDef[t->m_nDefIndex] : nullptr;
    // The weight is worked out from the section here, not read from m_dSelfWeight. Example: 300 ×
    // 500 mm is 0.15 m², which over 6 m at 25 gives 22.5 kN. A beam without a valid definition
    // adds its line loads only.
    if (def != nullptr) dead += def->B * def->h * 1e-6 * len * gamma;
    dead += len * t->m_dAddDead;
    live += len * t->m_dAddLive;
  }
}

double SumIntegralExtraLoad(const CBaseModel& m, int caseIndex) {
  const CLoad* lc = CaseOf(m, caseIndex);
  if (lc == nullptr) return 0.0;
  double sum = 0.0;
  for (const CPointLoad* p : lc->m_aPointLoad3) {
    if (p == nullptr || p->IsZero()) continue;
    // Either condition is enough: a load inside a region counts even if its node has no
    // finite-element point, and a load outside regions counts if its node has one.
    if ((p->nRegion >= 0 && p->nRegion < kUnassigned) || NodeHasFeaPoint(m, p->nNode)) sum += p->dN;
  }
  for (const CLineLoad* l : lc->m_aLineLoad3) {
    if (l == nullptr || l->IsZero() || IsLineOnStrip(m, l->nLine)) continue;
    // A load with a region number counts over its full length without looking at elements or rims.
    // One without must find elements or rims on its grid line, or it adds nothing.
    if (l->nRegion >= 0 && l->nRegion < kUnassigned) {
      sum += l->dN * l->line.Length() * 0.001;
    } else {
      double shared = 0.0;
      if (SharedLineLoad(m, *l, shared) || RimLineLoad(m, *l, shared)) sum += shared;
    }
  }
  return sum;
}

bool IsNoSoilRaftPlate(const CBaseModel& m, const CFeaPlate& p) {
  // Slab plates and plates with owner codes 10000 to 29999 are ruled out first, so the no-soil
  // flag has no effect on them.
  if (p.m_bFsb != 0 || (p.m_nOwner >= 10000 && p.m_nOwner < 30000)) return false;
  if (p.m_bNoSoil != 0) return true;
  CSoilKDef* def = nullptr;
  // Only an entry that is found and has a modulus of practically zero makes the plate unsupported;
  // a missing or negative entry number leaves it counted as supported.
  return p.m_nSoilKDef >= 0 && m.m_mapSoilKDef.Lookup(p.m_nSoilKDef, def) && def != nullptr &&
         std::fabs(def->m_dKc) < 1e-9;
}

namespace {
// Waterproof-slab plate index under each plate of the main model, valid for the two lists it was built for.
struct FsbPlateMap {
  // The list addresses and counts are the key of the map. Their defaults match no real list, so a
  // freshly reset map fits no plate.
  const CFeaPlateArray* plates = nullptr;
  const CFeaPlateArray* slab = nullptr;
  INT_PTR plateCount = -1, slabCount = -1;
  std::vector<int> under;
  // The stored addresses are compared with the live lists before they are read through, so the
  // order of these tests matters. Addresses, counts and the plate's own slot are compared, not
  // shapes, so the map has to be rebuilt or cleared when plate outlines change.
  bool Fits(const CBaseModel& m, const CFsbModel& fsb, const CFeaPlate& p) const {
    return plates == &m.m_aFeaPlate && slab == &fsb.m_aFeaPlate && plateCount == plates->GetSize() && slabCount == slab->GetSize() &&
           p.m_bFsb == 0 && p.m_nIndex >= 0 && p.m_nIndex < plateCount && (*plates)[p.m_nIndex] == &p;
  }
};
// Shared by the whole file: BuildFeaPlateRegionMap fills it, ClearFeaPlateRegionMap empties it and
// FsbPlateUnder reads it. It holds one pair of models at a time.
FsbPlateMap g_fsbPlateMap;
}  // namespace

void BuildFeaPlateRegionMap(const CBaseModel& m, const CFsbModel* fsb) {
  // Resetting before the early return drops the map of an earlier model, so FsbPlateUnder falls
  // back to its search if nothing new is built.
  g_fsbPlateMap = FsbPlateMap();
  if (fsb == nullptr || m.m_pSpatialIndex == nullptr) return;
  CSpatialIndex& index = *m.m_pSpatialIndex;
  // The index has to hold this slab's plates before the point queries in the loop below.
  index.FillFsbPlates(*fsb);
  const CFeaPlateArray& plates = m.m_aFeaPlate;
  // -1 stands for no slab plate underneath. Null plates and plates without corners are skipped in
  // the loop and keep it.
  g_fsbPlateMap.under.assign(static_cast<size_t>(plates.GetSize()), -1);
  for (INT_PTR i = 0; i < plates.GetSize(); ++i) {
    const CFeaPlate* p = plates[i];
    if (p == nullptr || p->m_poly.NumVerts() == 0) continue;
    CFeaPlate* w = nullptr;
    if (index.FindFsbPlateAtPoint(p->m_poly.VertexAt(0), w) == 0 || w == nullptr) continue;
    const CFeaPlateArray& slab = fsb->m_aFeaPlate;
    int k = w->m_nIndex;
    // The plate's own index is used only if that slot really holds the plate; otherwise the list
    // is searched. If the search fails, k ends at the list size and is stored as -1.
    if (k < 0 || k >= slab.GetSize() || slab[k] != w)
      for (k = 0; k < slab.GetSize() && slab[k] != w; ++k) {
      }
    g_fsbPlateMap.under[static_cast<size_t>(i)] = k < slab.GetSize() ? k : -1;
  }
  // The key is set last, after all entries are in place, because these four values are what makes
  // Fits accept the map.
  g_fsbPlateMap.plates = &plates;
  g_fsbPlateMap.slab = &fsb->m_aFeaPlate;
  g_fsbPlateMap.plateCount = plates.GetSize();
  g_fsbPlateMap.slabCount = fsb->m_aFeaPlate.GetSize();
}

void ClearFeaPlateRegionMap() { g_fsbPlateMap = FsbPlateMap(); }

// Main-model plates are tested by their first corner only, so a plate that straddles the slab's
// edge belongs to the slab or not according to that one corner.
const CFeaPlate* FsbPlateUnder(const CBaseModel& m, const CFsbModel* fsb, const CFeaPlate& p) {
  if (fsb == nullptr || p.m_poly.NumVerts() == 0) return nullptr;
  if (g_fsbPlateMap.Fits(m, *fsb, p)) {
    const int w = g_fsbPlateMap.under[static_cast<size_t>(p.m_nIndex)];
    // A stored -1 is a final answer and returns null without the search below.
    return w >= 0 && w < g_fsbPlateMap.slabCount ? fsb->m_aFeaPlate[w] : nullptr;
  }
  const gePoint2d first = p.m_poly.VertexAt(0);
  // Without a fitting map, the first slab plate in list order whose polygon holds the corner is
  // taken, at the cost of a pass over the slab's plates for each call.
  for (const CFeaPlate* w : fsb->m_aFeaPlate)
    if (w != nullptr && w->m_poly.PtIn(first)) return w;
  return nullptr;
}

namespace {

// The plate's reference point lies inside a waterproof-slab outline, or its first corner on a plate of the
// waterproof-slab model.
bool IsUnderFsb(const CBaseModel& m, const CFsbModel* fsb, const CFeaPlate& p) {
  // This test needs no slab model, so plates over a drawn slab outline are recognised even if fsb
  // is null.
  for (const CRaft* r : m.m_aRaft)
    if (r != nullptr && r->nMainRaftId == -2 && r->m_poly.PtIn(p.m_pt)) return true;
  return FsbPlateUnder(m, fsb, p) != nullptr;
}

bool IsDeadType(int t) { return t == 101 || t == 109 || t == 113 || t == 114; }

// Under the option 0x40 the surface load of raft plates without soil support is taken off, unless the
// combination holds high-water buoyancy or civil defence.
bool NoSoilPlatesOff(const CBaseModel& m, int comb) {
  if (m.m_pCalPara == nullptr || (m.m_pCalPara->nCalOption & 0x40) == 0) return false;
  const CLoadComb* c = comb >= 0 && comb < m.m_aLoadComb.GetSize() ? m.m_aLoadComb[comb] : nullptr;
  // No combination, such as the default index -1, gives a null pointer here and counts as one
  // without buoyancy or civil defence, so the option then applies.
  return c == nullptr || (c->IsHasFloatKf() == 0 && c->IsHasRenfang() == 0);
}

double IntegralWeight(const CBaseModel& m, int caseIndex, int comb, int bit) {
  const CLoad* lc = CaseOf(m, caseIndex);
  if (lc == nullptr || (lc->nType != 101 && lc->nType != 109)) return 0.0;
  double sum = 0.0;
  // The bit picks the share of the plate load: 2 for self weight, 4 for soil cover. Plates of
  // separately analysed caps and footings are left to SeparateWeight.
  for (const CFeaPlate* p : m.m_aFeaPlate)
    if (p != nullptr && !IsSeparateOwner(m, p->m_nOwner)) sum += p->AutoCalcuLoad(m, bit);
  // Beams and tie beams have self weight but no soil cover here, so they join the sum for bit 2
  // only.
  if (bit == 2) sum += SumFeaBeamSelfWeight(m, nullptr) + SumIntegralTieBeamLoad(m, caseIndex, true);
  // Plates without soil support were added above and are taken off again. IsNoSoilRaftPlate is
  // false for cap and footing owners, so nothing is subtracted that the first loop had skipped.
  if (NoSoilPlatesOff(m, comb))
    for (const CFeaPlate* p : m.m_aFeaPlate)
      if (p != nullptr && IsNoSoilRaftPlate(m, *p)) sum -= p->AutoCalcuLoad(m, bit);
  return sum;
}

double SoilCover(const CBaseModel& m, const CBaseEle& e, int def, double own) {
  // The outline is in mm² and the cover weight is per m². Example: a 2000 × 3000 mm base with 20
  // kN/m² gives 6 × 20 = 120 kN.
  return e.m_poly.Area() * 1e-6 * m.SoilCoverWeight(def, own);
}

double SeparateWeight(const CBaseModel& m, int caseIndex, bool soil) {
  const CLoad* lc = CaseOf(m, caseIndex);
  if (lc == nullptr || (lc->nType != 101 && lc->nType != 109)) return 0.0;
  double sum = 0.0;
  // Footings and caps analysed in the finite-element model are skipped here, because their plates
  // are already in IntegralWeight.
  for (const CDuji* d : m.m_aDuji)
    if (d != nullptr && d->IsFea(m) == 0) sum += soil ? SoilCover(m, *d, d->m_nSoilGDef, d->m_dSoilG) : d->m_dSelfWeight;
  for (const CDais* d : m.m_aDais)
    if (d != nullptr && d->m_bFea == 0) sum += soil ? SoilCover(m, *d, d->m_nSoilGDef, d->m_dSoilG) : d->m_dSelfWeight;
  // Strip footings: weight per metre over the axis, soil cover over the base, as their loads take them.
  for (const CTiaoji* t : m.m_aTiaoji)
    if (t != nullptr && StripHasDef(m, *t))
      sum += soil ? t->CalcuBaseArea(m) * 1e-6 * m.SoilCoverWeight(t->m_nSoilGDef, t->m_dSoilG)
                  : t->m_dSelfWeight * t->GetAxisLength() * 0.001;
  return sum;
}

double FsbPlates(const CBaseModel& m, const CFsbModel* w, int bits) {
  if (w == nullptr || bits == 0) return 0.0;
  double sum = 0.0;
  for (const CFeaPlate* p : w->m_aFeaPlate)
    if (p != nullptr) sum += p->AutoCalcuLoad(m, bits);
  return sum;
}

int FsbCaseType(const CFsbModel* w, int caseIndex) {
  // The index counts in the slab model's own case list, not the main model's. The -1 matches no
  // case type, so callers end with a bit mask of 0 and a total of 0.
  if (w == nullptr || caseIndex < 0 || caseIndex >= w->m_aLoad.GetSize() || w->m_aLoad[caseIndex] == nullptr) return -1;
  return w->m_aLoad[caseIndex]->nType;
}

}  // namespace

double SumIntegralPlateLoad(const CBaseModel& m, const CFsbModel* fsb, int caseIndex, int comb) {
  const CLoad* lc = CaseOf(m, caseIndex);
  if (lc == nullptr) return 0.0;
  const int type = lc->nType;
  const int bits = PlateBitsOfCase(type);
  if (bits == 0) return 0.0;
  // In these types the plates over the slab are skipped below; in the others they count like the
  // rest of the foundation.
  const bool water = type == 108 || type == 111 || type == 112;
  double sum = 0.0;
  for (const CFeaPlate* p : m.m_aFeaPlate) {
    if (p == nullptr || IsSeparateOwner(m, p->m_nOwner)) continue;
    if (water && IsUnderFsb(m, fsb, *p)) continue;
    sum += p->AutoCalcuLoad(m, bits);
  }
  // None of the types named here is a water case, so the slab test above skipped no plate and
  // whatever is subtracted was added before.
  if (NoSoilPlatesOff(m, comb) && (IsDeadType(type) || type == 102 || type == 110))
    for (const CFeaPlate* p : m.m_aFeaPlate)
      if (p != nullptr && IsNoSoilRaftPlate(m, *p)) sum -= p->AutoCalcuLoad(m, bits);
  return sum;
}

double SumIntegralSelfWeight(const CBaseModel& m, int caseIndex, int comb) { return IntegralWeight(m, caseIndex, comb, 2); }

double SumIntegralSoilWeight(const CBaseModel& m, int caseIndex, int comb) { return IntegralWeight(m, caseIndex, comb, 4); }

double SumSeparateTieBeamLoad(const CBaseModel& m, int caseIndex, bool weight) {
  const CLoad* lc = CaseOf(m, caseIndex);
  if (lc == nullptr) return 0.0;
  const int type = lc->nType;
  const bool weightRow = type == 101 || type == 109;
  double sum = 0.0;
  for (const CLaliang* t : m.m_aLaliang) {
    // The reverse of the test in SumIntegralTieBeamLoad: a beam with only one end on the model, or
    // none, is counted here, so each tie beam falls into exactly one of the two totals.
    if (t == nullptr || (NodeHasFeaPoint(m, t->m_nNodeBg) && NodeHasFeaPoint(m, t->m_nNodeEd))) continue;
    // As the tie-beam frame is loaded: no live line load in the plane live case (110).
    const double all = type == 110 ? 0.0 : TieBeamLoad(*t, type);
    const double self = weightRow ? t->m_dSelfWeight : 0.0;
    // The two calls for one case add up to the full load. In type 110 both give 0, since the live
    // load is left out and there is no self weight to split off.
    sum += AxisLength(*t) * 0.001 * (weight ? self : all - self);
  }
  return sum;
}

double SumSeparateSelfWeight(const CBaseModel& m, int caseIndex) {
  return SeparateWeight(m, caseIndex, false) + SumSeparateTieBeamLoad(m, caseIndex, true);
}

double SumSeparateSoilWeight(const CBaseModel& m, int caseIndex) { return SeparateWeight(m, caseIndex, true); }

double SumFsbPlateLoad(const CBaseModel& m, const CFsbModel* fsb, int caseIndex) {
  const int type = FsbCaseType(fsb, caseIndex);
  // For type 101 only bit 1 is taken, because SumFsbSelfWeight and SumFsbSoilWeight report bits 2
  // and 4 on their own.
  const int bits = type == 101 ? 1 : type == 102 ? 8 : type == 108 ? 0x40 : type == 111 ? 0x10 : type == 112 ? 0x20 : 0;
  return FsbPlates(m, fsb, bits);
}

double SumFsbSelfWeight(const CBaseModel& m, const CFsbModel* fsb, int caseIndex) {
  const int type = FsbCaseType(fsb, caseIndex);
  return FsbPlates(m, fsb, type == 101 || type == 109 ? 2 : 0);
}

double SumFsbSoilWeight(const CBaseModel& m, const CFsbModel* fsb, int caseIndex) {
  const int type = FsbCaseType(fsb, caseIndex);
  return FsbPlates(m, fsb, type == 101 || type == 109 ? 4 : 0);
}

double SumFsbOverlapLoad(const CBaseModel& m, const CFsbModel* w, int fsbCase) {
  const int type = FsbCaseType(w, fsbCase);
  // The mask 7 joins bits 1, 2 and 4, which the three slab totals above keep apart for type 101.
  const int bits = type == 101 ? 7 : type == 102 ? 8 : type == 108 ? 0x40 : 0;
  if (w == nullptr || bits == 0) return 0.0;
  double sum = 0.0;
  for (const CFeaPlate* p : m.m_aFeaPlate) {
    if (p == nullptr || IsSeparateOwner(m, p->m_nOwner)) continue;
    const CFeaPlate* slab = FsbPlateUnder(m, w, *p);
    // The slab plate's load is turned into a load per area and applied to the main plate's area.
    // Example: 12 kN on 3 units of area over a main plate of 2 units gives 8 kN. The area test
    // prevents a division by zero.
    if (slab != nullptr && slab->m_dArea > 0.0) sum += p->m_dArea * (slab->AutoCalcuLoad(m, bits) / slab->m_dArea);
  }
  // Negative, so that a caller adds it to its totals to take the overlap off.
  return -sum;
}

namespace {

template <class A>
bool InAnyOutline(const A& members, const gePoint2d& p) {
  for (const auto* e : members)
    if (e != nullptr && e->IsPointInOutline(p.x, p.y, xTol::kTolDefault) != 0) return true;
  return false;
}

template <class A>
bool BothInOneOutline(const A& members, const gePoint2d& a, const gePoint2d& b) {
  // Both ends have to lie in the same member. A line that runs from one cap to another does not
  // pass, although each end stands on a cap.
  for (const auto* e : members)
    if (e != nullptr && e->IsPointInOutline(a.x, a.y, xTol::kTolApprox) != 0 &&
        e->IsPointInOutline(b.x, b.y, xTol::kTolApprox) != 0)
      return true;
  return false;
}

// A point load is carried by the finite-element model at its node, by a cap, footing or strip whose
// outline holds it, or by the strips ending at its node when they take the column loads.
bool PointCarried(const CBaseModel& m, const CPointLoad& p) {
  if (NodeHasFeaPoint(m, p.nNode)) return true;
  if (InAnyOutline(m.m_aDais, p.pt) || InAnyOutline(m.m_aDuji, p.pt) || InAnyOutline(m.m_aTiaoji, p.pt)) return true;
  // Strips receive node loads at their ends only under this setting; otherwise a node that merely
  // ends a strip does not count as carried.
  if (m.m_pCalPara != nullptr && m.m_pCalPara->nColumnLoad == 1)
    for (const CTiaoji* t : m.m_aTiaoji)
      if (t != nullptr && (t->m_nBg == p.nNode || t->m_nEd == p.nNode)) return true;
  return false;
}

// A line load is carried by the finite-element model's elements or rims of its grid line, by a region
// holding its middle, by the strip on its grid line, or by a cap or footing holding both its ends.
bool LineCarried(const CBaseModel& m, const CLineLoad& l) {
  double shared = 0.0;
  // Only the return values matter here and the computed load is dropped. These tests mirror the
  // order in SumIntegralUpperLoad.
  if (SharedLineLoad(m, l, shared) || RimLineLoad(m, l, shared) || l.IsMidInRegion()) return true;
  for (const CTiaoji* t : m.m_aTiaoji)
    if (t != nullptr && t->ngrid == l.nLine) return true;
  const gePoint2d a = l.line.Point1(), b = l.line.Point2();
  return BothInOneOutline(m.m_aDais, a, b) || BothInOneOutline(m.m_aDuji, a, b) ||
         BothInOneOutline(m.m_aTiaoji, a, b);
}

}  // namespace

std::vector<UncarriedLoad> FindUncarriedLoads(const CBaseModel& m) {
  std::vector<UncarriedLoad> out;
  // Each load once, in the first case that has it.
  std::vector<std::pair<int, int>> seen;  // (kind, node or line)
  auto once = [&](int kind, int key) {
    for (const auto& s : seen)
      if (s.first == kind && s.second == key) return false;
    seen.emplace_back(kind, key);
    return true;
  };
  for (int i = 0; i < m.m_aLoad.GetSize(); ++i) {
    const CLoad* lc = m.m_aLoad[i];
    if (lc == nullptr) continue;
    for (int pair = 0; pair < 2; ++pair) {
      const CPointLoadArray& points = pair == 0 ? lc->m_aPointLoad2 : lc->m_aPointLoad3;
      for (const CPointLoad* p : points) {
        if (p == nullptr || p->IsZero() || p->nNode < 0 || p->nNode >= m.m_aZivNode.GetSize()) continue;
        // The key is recorded only after the load has proved uncarried. If node 5 is loaded in
        // cases 0 and 3, one entry results, with the force of case 0.
        if (PointCarried(m, *p) || !once(pair, p->nNode)) continue;
        out.push_back({i, false, p->nNode, p->pt, p->pt, p->dN});
      }
      const CLineLoadArray& lines = pair == 0 ? lc->m_aLineLoad2 : lc->m_aLineLoad3;
      for (const CLineLoad* l : lines) {
        if (l == nullptr || l->IsZero() || l->nLine < 0 || l->nLine >= m.m_aZivLine.GetSize()) continue;
        if (LineCarried(m, *l) || !once(2 + pair, l->nLine)) continue;
        out.push_back({i, true, l->nLine, l->line.Point1(), l->line.Point2(), l->dN});
      }
    }
  }
  return out;
}

CString UncarriedLoadText(const CBaseModel& m, const UncarriedLoad& u, bool english) {
  const CLoad* lc = CaseOf(m, u.caseIndex);
  // A case index that is no longer valid gives an empty name, and the warning is still written.
  const CString name = lc == nullptr ? CString() : english ? lc->GetNameEN() : lc->GetNameCN(&m.m_aLoadComb, 0);
  CString t;
  if (u.line && english)
    t.Format(L"Warning: the line load on grid line %d from (%.0f, %.0f) to (%.0f, %.0f), q = %.1f kN/m in %s, "
             L"lies on no foundation member and is left out of the design",
             u.index + 1, u.from.x, u.from.y, u.to.x, u.to.y, u.n, name.GetString());
  else if (u.line)
    t.Format(L"警告：网格线%d上(%.0f, %.0f)至(%.0f, %.0f)的线荷载 q = %.1f kN/m（%s）不在任何基础构件上，未计入设计",
             u.index + 1, u.from.x, u.from.y, u.to.x, u.to.y, u.n, name.GetString());
  else if (english)
    t.Format(L"Warning: the load at node %d (%.0f, %.0f), N = %.1f kN in %s, lies on no foundation member and is "
             L"left out of the design",
             u.index + 1, u.from.x, u.from.y, u.n, name.GetString());
  else
    t.Format(L"警告：节点%d (%.0f, %.0f) 的荷载 N = %.1f kN（%s）不在任何基础构件上，未计入设计", u.index + 1,
             u.from.x, u.from.y, u.n, name.GetString());
  return t;
}

namespace {

// A point of the plan stands on a cap, footing, strip or raft whose outline holds it.
bool PointOnAreaMember(const CBaseModel& m, const gePoint2d& p) {
  return InAnyOutline(m.m_aDais, p) || InAnyOutline(m.m_aDuji, p) || InAnyOutline(m.m_aTiaoji, p) ||
         InAnyOutline(m.m_aRaft, p);
}

// The grid line carries a foundation beam or a strip footing along it.
bool GridCarriesMember(const CBaseModel& m, int grid) {
  if (grid < 0 || grid >= m.m_aZivLine.GetSize() || m.m_aZivLine[grid] == nullptr) return false;
  const CElemOnGrid* on = m.m_aZivLine[grid]->GetElemOnGrid();
  // A foundation beam on the line counts for its whole length, without a check of how far it
  // reaches.
  if (on != nullptr && on->m_nDiliang >= 0) return true;
  for (const CTiaoji* t : m.m_aTiaoji)
    if (t != nullptr && t->ngrid == grid) return true;
  return false;
}

bool ColumnCarried(const CBaseModel& m, const CColumn& c) {
  // The cheap node test comes first, then the outlines at the column's own point, which may differ
  // from its grid node.
  if (NodeHasFeaPoint(m, c.m_nZivNode) || PointOnAreaMember(m, c.m_pt)) return true;
  if (c.m_nZivNode >= 0 && c.m_nZivNode < m.m_aZivNode.GetSize() && m.m_aZivNode[c.m_nZivNode] != nullptr) {
    const CElemOnNode* on = m.m_aZivNode[c.m_nZivNode]->GetElemOnNode();
    if (on != nullptr && on->m_aDiliang.GetSize() > 0) return true;
  }
  // The same setting as in PointCarried, so a column and the load at its node are judged alike at
  // strip ends.
  if (m.m_pCalPara != nullptr && m.m_pCalPara->nColumnLoad == 1)
    for (const CTiaoji* t : m.m_aTiaoji)
      if (t != nullptr && (t->m_nBg == c.m_nZivNode || t->m_nEd == c.m_nZivNode)) return true;
  return false;
}

}  // namespace

std::vector<UnsupportedMember> FindUnsupportedMembers(const CBaseModel& m) {
  std::vector<UnsupportedMember> out;
  for (INT_PTR i = 0; i < m.m_aColumn.GetSize(); ++i) {
    const CColumn* c = m.m_aColumn[i];
    if (c == nullptr || ColumnCarried(m, *c)) continue;
    out.push_back({false, static_cast<int>(i), c->m_pt, c->m_pt, 0.0});
  }
  // A wall's axis in steps of at most 50 mm: the steps from each end to the first whose middle stands on a
  // member are the wall's free ends (a wall between two members spans between them).
  constexpr double kStep = 50.0, kLeast = 100.0;
  for (INT_PTR i = 0; i < m.m_aShearWall.GetSize(); ++i) {
    const CShearWall* w = m.m_aShearWall[i];
    // Walls along a beam or strip are taken as supported over their full length and are not
    // sampled.
    if (w == nullptr || GridCarriesMember(m, w->ngrid)) continue;
    const gePoint2d a = w->m_line.Point1(), b = w->m_line.Point2();
    const double length = w->m_line.Length();
    if (length < kLeast) continue;
    // Rounding up keeps the steps at 50 mm or less. Example: a 1020 mm wall gets 21 steps of about
    // 48.6 mm.
    const int n = static_cast<int>(std::ceil(length / kStep));
    int first = -1, last = -1;
    for (int k = 0; k < n; ++k) {
      // The middle of the step is tested, so a wall end that just touches an outline does not
      // decide the result.
      const double t = (k + 0.5) / n;
      if (!PointOnAreaMember(m, gePoint2d(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t))) continue;
      if (first < 0) first = k;
      last = k;
    }
    // Gaps between the first and last supported step are not counted. Example: a 1000 mm wall has
    // 20 steps; with first = 4 and last = 15 the free length is (4 + 4) × 1000 / 20 = 400 mm. With
    // no supported step it is the whole length.
    const double off = first < 0 ? length : (first + (n - 1 - last)) * length / n;
    // The comparison is strict, so a free length of exactly 100 mm, such as two steps of 50 mm, is
    // not reported.
    if (off > kLeast) out.push_back({true, static_cast<int>(i), a, b, off});
  }
  return out;
}

namespace {

template <class A>
bool InOutlineApprox(const A& members, const gePoint2d& p) {
  // The same search as InAnyOutline, but with the tolerance kTolApprox that WallCarriedWhole uses
  // for the wall's ends.
  for (const auto* e : members)
    if (e != nullptr && e->IsPointInOutline(p.x, p.y, xTol::kTolApprox) != 0) return true;
  return false;
}

// The nodes added under a wall's free part do not count as members.
bool EndOnNoMember(const CBaseModel& m, int node, const gePoint2d& p) {
  if (node >= 0 && node < m.m_aZivNode.GetSize() && m.m_aZivNode[node] != nullptr) {
    const CElemOnNode* on = m.m_aZivNode[node]->GetElemOnNode();
    // Only a foundation beam at the node counts, not a finite-element point. That keeps nodes
    // which exist just to carry the wall from being taken for support.
    if (on != nullptr && on->m_aDiliang.GetSize() > 0) return false;
  }
  return !InOutlineApprox(m.m_aDais, p) && !InOutlineApprox(m.m_aDuji, p) && !InOutlineApprox(m.m_aTiaoji, p) &&
         !InOutlineApprox(m.m_aRaft, p);
}

}  // namespace

bool WallCarriedWhole(const CBaseModel& m, const CBaseEle& member, bool fea, const CLineLoad& l) {
  if (!fea || l.nLine < 0 || l.nLine >= m.m_aZivLine.GetSize() || m.m_aZivLine[l.nLine] == nullptr) return false;
  const CElemOnGrid* on = m.m_aZivLine[l.nLine]->GetElemOnGrid();
  // The grid line must carry a wall and no foundation beam; with a beam along it, the load has
  // another member to go to.
  if (on == nullptr || on->m_nWall < 0 || on->m_nDiliang >= 0) return false;
  const gePoint2d a = l.line.Point1(), b = l.line.Point2();
  const bool inA = member.IsPointInOutline(a.x, a.y, xTol::kTolApprox) != 0;
  const bool inB = member.IsPointInOutline(b.x, b.y, xTol::kTolApprox) != 0;
  // Exactly one end has to lie on the member. With both inside nothing projects, and with both
  // outside this member does not hold an end of the wall.
  if (inA == inB) return false;
  // The end outside the member is the one examined, with the node that belongs to it: the end node
  // goes with b and the start node with a.
  return inA ? EndOnNoMember(m, l.nEndNode, b) : EndOnNoMember(m, l.nStartNode, a);
}

CString UnsupportedMemberText(const CBaseModel&, const UnsupportedMember& u, bool english) {
  CString t;
  // Positions stay in mm while the free length is printed in metres, so 1250 appears as 1.25 m.
  // The index is raised by one to count from 1.
  if (u.wall && english)
    t.Format(L"Warning: wall %d from (%.0f, %.0f) to (%.0f, %.0f) stands for %.2f m on no foundation member", u.index + 1,
             u.from.x, u.from.y, u.to.x, u.to.y, u.lengthOff * 0.001);
  else if (u.wall)
    t.Format(L"警告：墙%d (%.0f, %.0f)至(%.0f, %.0f) 有 %.2f m 不在任何基础构件上", u.index + 1, u.from.x, u.from.y, u.to.x,
             u.to.y, u.lengthOff * 0.001);
  else if (english)
    t.Format(L"Warning: column %d at (%.0f, %.0f) stands on no foundation member", u.index + 1, u.from.x, u.from.y);
  else
    t.Format(L"警告：柱%d (%.0f, %.0f) 不在任何基础构件上", u.index + 1, u.from.x, u.from.y);
  return t;
}

bool StripHasDef(const CBaseModel& m, const CTiaoji& t) {
  // Has to hold before m_aTiaojiDef is indexed with m_nDef; SeparateWeight uses it to pass over
  // strips without a definition.
  return t.m_nDef >= 0 && t.m_nDef < m.m_aTiaojiDef.GetSize() && m.m_aTiaojiDef[t.m_nDef] != nullptr;
}

namespace {

// A column at the node stands on an isolated footing or a pile cap whose outline holds it.
bool NodeOnFootingOrCap(const CBaseModel& m, int node) {
  if (node < 0 || node >= m.m_aZivNode.GetSize() || m.m_aZivNode[node] == nullptr) return false;
  // Only the plan position matters, so the node's height is dropped before the outline test.
  const gePoint3d at = m.m_aZivNode[node]->GetPos();
  const gePoint2d p(at.x, at.y);
  return InAnyOutline(m.m_aDuji, p) || InAnyOutline(m.m_aDais, p);
}

// The constant exists for the call in its initialiser, which hands NodeOnFootingOrCap over during
// static initialisation, before main in an ordinary program. Removing it as an unread value would
// drop the registration. The order against initialisers in other source files is unspecified, so
// none of them may count on the function being set.
const bool kStripEndsRegistered = (SetStripEndCarried(&NodeOnFootingOrCap), true);

}  // namespace
