// A plan polygon cut by the raft regions under it, each part at its own region's load per area.
#include "members/raft/PlateRegionPart.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "fea/CFeaPlate.h"
#include "fea/PlateLoadSums.h"
#include "fea/PlateLoadSumsInternal.h"
#include "geometry/PolyCore.h"
#include "geometry/gePolygon2d.h"
#include "geometry/geRect2d.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"

namespace {

constexpr double kMinArea = 1.0;      // mm²
constexpr double kNearby = 3000.0;    // mm beyond the polygon's box for a region's plates

// Raft index of the region holding the plate: its sub-region, else its main raft; −1 outside the rafts.
int RegionOf(const CBaseModel& m, const CFeaPlate& p) {
  const INT_PTR n = m.m_aRaft.GetSize();
  // An embed index that is negative, 10000 or more, past the array or on a null raft falls through
  // to the owner index, which has to pass the same tests.
  if (p.m_nEmbed >= 0 && p.m_nEmbed < 10000 && p.m_nEmbed < n && m.m_aRaft[p.m_nEmbed] != nullptr) return p.m_nEmbed;
  if (p.m_nOwner >= 0 && p.m_nOwner < 10000 && p.m_nOwner < n && m.m_aRaft[p.m_nOwner] != nullptr) return p.m_nOwner;
  return -1;
}

zivcore::Ring RingOf(const gePolygon2d& p) {
  zivcore::Ring r;
  for (int i = 0; i < p.GetCount(); ++i) r.push_back(p[i]);
  return r;
}

double CommonArea(const zivcore::Ring& a, const zivcore::Ring& b) {
  double area = 0.0;
  // Signed areas are summed, so a ring of opposite orientation reduces the total; a negative total
  // becomes 0.
  for (const zivcore::Ring& r : zivcore::Boolean({a}, {b}, zivcore::BoolOp::Intersection)) area += zivcore::SignedArea(r);
  return std::max(area, 0.0);
}

}  // namespace

std::vector<PlateRegionPart> PlateRegionParts(const CBaseModel& m, const gePolygon2d& poly,
                                              const std::vector<CFeaPlate*>& inside, const CFeaPlateArray* slabPlates) {
  const bool slab = slabPlates != nullptr;
  const int mainKind = slab ? kWaterproofSlab : kMainRaft;
  // The regions counted: the main rafts (or the waterproof slabs) and their sub-regions.
  const auto counted = [&](const CRaft& r) {
    // nMainRaftId holds either a kind constant, for a region of its own, or the lID of the parent
    // raft. Without slabPlates a sub-region is counted whatever its parent is; with them only if
    // its parent is a waterproof slab.
    if (r.nMainRaftId == kMainRaft || r.nMainRaftId == kWaterproofSlab) return r.nMainRaftId == mainKind;
    if (!slab) return true;
    for (const CRaft* q : m.m_aRaft)
      if (q != nullptr && q->lID == r.nMainRaftId) return q->nMainRaftId == kWaterproofSlab;
    return false;
  };
  // Fewer than three corners give area 0, and the early return below then hands back inside
  // unsplit.
  const double A = poly.GetCount() >= 3 ? poly.Area() : 0.0;
  const std::vector<PlateRegionPart> whole = {PlateRegionPart{inside, A}};
  if (A <= kMinArea) return whole;
  const geRect2d box = poly.RectBound();
  geRect2d near = box;
  near.Inflate(kNearby);
  const zivcore::Ring P = RingOf(poly);
  // Each region's part of the polygon: a sub-region's whole overlap, a main raft's less its sub-regions'.
  std::map<int, double> share;
  bool opening = false;
  for (INT_PTR i = 0; i < m.m_aRaft.GetSize(); ++i) {
    const CRaft* r = m.m_aRaft[i];
    if (r == nullptr || !counted(*r) || r->m_poly.GetCount() < 3) continue;
    if (!box.IsIntersect(r->m_poly.RectBound())) continue;
    const double a = CommonArea(P, RingOf(r->m_poly));
    if (a <= kMinArea) continue;
    share[static_cast<int>(i)] = a;
    opening = opening || r->GetRaftType() == 3;
  }
  // A single region normally needs no split, but an opening does even when it is alone, because
  // its area may have to drop out of the load.
  if (share.size() <= 1 && !opening) return whole;
  // Only main entries are reduced and only sub-region entries are subtracted, so the order of the
  // map does not matter. A polygon of 10 m² inside a main raft with a 4 m² sub-region gives 6 and
  // 4.
  for (const auto& [i, a] : share) {
    const CRaft* r = m.m_aRaft[i];
    if (r->nMainRaftId == mainKind) continue;
    for (auto& [j, b] : share)
      if (m.m_aRaft[j]->nMainRaftId == mainKind && m.m_aRaft[j]->lID == r->nMainRaftId) b -= a;
  }
  // Plates outside the rafts collect under key -1, which share never holds; they take part only
  // through inside.
  std::map<int, std::vector<CFeaPlate*>> own;
  for (CFeaPlate* p : inside)
    if (p != nullptr) own[RegionOf(m, *p)].push_back(p);
  std::vector<PlateRegionPart> parts;
  double held = 0.0;
  for (const auto& [i, a0] : share) {
    // Sub-regions that together cover more than the main raft's own overlap would leave it
    // negative.
    const double a = std::max(a0, 0.0);
    // The area counts as held before the skips below, so that a sliver or an opening is not handed
    // to the remainder at the mean load of inside.
    held += a;
    if (a <= kMinArea) continue;
    std::vector<CFeaPlate*> plates = own.count(i) != 0 ? own[i] : std::vector<CFeaPlate*>{};
    if (plates.empty()) {
      // None centred inside: the region's plates about the polygon, else anywhere.
      std::vector<CFeaPlate*> any;
      // Plates of the waterproof-slab model are passed over when the main model's plates are
      // searched, so loads of the two models do not mix.
      for (CFeaPlate* p : slab ? *slabPlates : m.m_aFeaPlate) {
        if (p == nullptr || (!slab && p->m_bFsb != 0) || RegionOf(m, *p) != i) continue;
        any.push_back(p);
        if (near.PtIn(p->m_pt)) plates.push_back(p);
      }
      if (plates.empty()) plates = any;
    }
    if (plates.empty()) {
      if (m.m_aRaft[i]->GetRaftType() == 3) continue;  // an opening carries nothing
      plates = inside;
    }
    parts.push_back({plates, a});
  }
  // With A = 10 m² and regions holding 6 and 3, the last 1 m² takes the mean of inside.
  const double rest = A - held;
  if (rest > kMinArea) parts.push_back({inside, rest});
  return parts;
}

// Adds to value without resetting it, so the caller sets the start value. Parts without plates add
// nothing.
void CalcuPartsCombValue(const CBaseModel& model, const std::vector<PlateRegionPart>& parts, int comb, double& value) {
  for (const PlateRegionPart& part : parts)
    if (!part.plates.empty())
      CalcuCombValue(model, part.plates.data(), static_cast<int>(part.plates.size()), part.area, comb, value);
}

namespace {
// Returns the mask passed to SumPlates for a load case of type t, or 0 when the case does not
// belong to the kind. Self-weight and soil accept the same weight cases and differ only in the
// bit, 2 against 4.
int BitsOfKind(PlateLoadKind kind, int t) {
  switch (kind) {
    case PlateLoadKind::kSelfWeight: return plateloads::IsWeightCase(t) ? 2 : 0;
    case PlateLoadKind::kSoil: return plateloads::IsWeightCase(t) ? 4 : 0;
    case PlateLoadKind::kPlate: return t == 101 || t == 109 || t == 113 ? 1 : t == 102 || t == 110 ? 8 : 0;
    case PlateLoadKind::kWater: return t == 111 ? 0x10 : t == 112 ? 0x20 : 0;
    case PlateLoadKind::kRenfang: return t == 108 ? 0x40 : 0;
  }
  return 0;
}
}  // namespace

void CalcuPartsLoadComb(const CBaseModel& model, const std::vector<PlateRegionPart>& parts, int comb, PlateLoadKind kind,
                        double& value) {
  const CLoadComb* c = plateloads::At(model.m_aLoadComb, comb);
  if (c == nullptr) return;
  // The position in arrCoff is also the index of the load case. Cases with a coefficient near zero
  // are skipped before any plates are summed.
  for (int i = 0; i < c->arrCoff.GetSize(); ++i) {
    const CLoad* lc = plateloads::CaseAt(model, i);
    if (lc == nullptr || std::fabs(c->arrCoff[i]) < plateloads::kZeroCoff) continue;
    const int bits = BitsOfKind(kind, lc->nType);
    if (bits == 0) continue;
    for (const PlateRegionPart& part : parts) {
      if (part.plates.empty()) continue;
      std::vector<const CFeaPlate*> list(part.plates.begin(), part.plates.end());
      // The mean over the part's plates is applied to part.area, and the coefficient is applied
      // here, so the calls for different cases can simply be added up.
      value += c->arrCoff[i] * plateloads::SumPlates(model, list.data(), static_cast<int>(list.size()), bits, part.area, 1);
    }
  }
}
