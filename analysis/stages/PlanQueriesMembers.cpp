// Rafts, caps and footings at a place and the counts of raft sub-regions, openings and ungrouped
// foundation beams.
#include "model/PlanQueries.h"

#include <cfloat>
#include <utility>
#include <vector>

#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"

// ---- Rafts and members at a place -------------------------------------------------------------------

bool IsRegionInRaft(const gePolygon2d& region, const CRaft* raft) {
  // Only the first two vertices are tested, so a region whose later vertices leave the raft still
  // counts as inside. The raft must not be null.
  if (region.NumVerts() < 2) return false;
  return raft->m_poly.PtIn(region[0], xTol::kTolApprox) && raft->m_poly.PtIn(region[1], xTol::kTolApprox);
}

// With overlapping rafts the first in model order is returned.
CRaft* FindRaftOfRegion(const CBaseModel& model, const gePolygon2d& region) {
  for (CRaft* r : model.m_aRaft)
    if (r != nullptr && IsRegionInRaft(region, r)) return r;
  return nullptr;
}

namespace {

// A point on the outline, within tolerance, does not count as inside.
bool StrictlyInside(const gePolygon2d& poly, const gePoint2d& p) {
  return poly.PtIn(p, xTol::kTolDefault) && !poly.PtOn(p, xTol::kTolDefault);
}


}  // namespace

// Sub-regions go before main rafts: one that holds the point is returned even if it is thinner
// than the raft around it. Null when nothing holds the point.
CRaft* FindRaftAtPoint(const CBaseModel& model, const gePoint2d& pt) {
  std::vector<CRaft*> rafts;
  for (CRaft* r : model.m_aRaft)
    if (r != nullptr) rafts.push_back(r);
  // Puts the greatest total thickness first. The choice below compares thick alone, so this order
  // only settles ties.
  for (std::size_t i = 0; i < rafts.size(); ++i)
    for (std::size_t j = i + 1; j < rafts.size(); ++j)
      if (rafts[j]->GetTotalThick(model) > rafts[i]->GetTotalThick(model)) std::swap(rafts[i], rafts[j]);

  CRaft* answer = nullptr;
  for (CRaft* r : rafts) {
    if (r->nMainRaftId < 0 || !StrictlyInside(r->m_poly, pt)) continue;
    // On equal thick the later one replaces the earlier, so of totals 900 and 700 the 700 wins;
    // the main raft loop below keeps the first, the 900.
    if (answer == nullptr || r->thick >= answer->thick) answer = r;
  }
  if (answer != nullptr) return answer;
  for (CRaft* r : rafts) {
    if (r->nMainRaftId >= 0 || !StrictlyInside(r->m_poly, pt)) continue;
    if (answer == nullptr || r->thick > answer->thick) answer = r;
  }
  return answer;
}

namespace {

/// Highest member at the point among rafts (main or sub), caps and footings of the chosen split.
int ElementAtPoint(const CBaseModel& m, const gePoint2d& pt, bool sub) {
  // The answer codes the member type: a raft's index as it is, a cap's plus 10000, a footing's
  // plus 20000, and -1 for none.
  int answer = -1;
  double best = -DBL_MAX;
  auto consider = [&](const CBaseEle* e, double height, int id) {
    if (!e->m_poly.PtIn(pt, xTol::kTolApprox)) return;
    // Equal heights go to the later candidate, so a cap as high as a raft replaces it, and a
    // footing replaces both.
    if (height + 1e-6 > best) best = height, answer = id;
  };
  for (INT_PTR i = 0; i < m.m_aRaft.GetSize(); ++i) {
    const CRaft* r = m.m_aRaft[i];
    if (r == nullptr || (sub ? r->nMainRaftId < 0 : r->nMainRaftId >= 0)) continue;
    consider(r, r->GetTotalThick(m), static_cast<int>(i));
  }
  for (INT_PTR i = 0; i < m.m_aDais.GetSize(); ++i) {
    const CDais* d = m.m_aDais[i];
    if (d == nullptr) continue;
    // A cap is a sub-element only when it has no region (-1) and m_bFea is set; any other belongs
    // to the main search.
    const bool subCap = d->m_nZivPoly == -1 && d->m_bFea != 0;
    if (subCap != sub) continue;
    consider(d, d->m_nHeight1 + d->m_nHeight2, 10000 + static_cast<int>(i));
  }
  for (INT_PTR i = 0; i < m.m_aDuji.GetSize(); ++i) {
    const CDuji* d = m.m_aDuji[i];
    if (d == nullptr) continue;
    const bool subFooting = d->m_nRegion == -1 && d->m_bFeaPlate != 0;
    if (subFooting != sub) continue;
    const CDujiDef* def = m.m_aDujiDef.GetAt(d->m_nDef);
    double height = 0.0;
    // Height is the sum of at most five steps: two of 400 and 300 give 700.
    for (int k = 0; k < def->m_nSteps && k < 5; ++k) height += def->m_dH[k];
    consider(d, height, 20000 + static_cast<int>(i));
  }
  return answer;
}

}  // namespace

int FindElementAtPoint(const CBaseModel& model, const gePoint2d& pt) { return ElementAtPoint(model, pt, false); }
int FindSubElementAtPoint(const CBaseModel& model, const gePoint2d& pt) { return ElementAtPoint(model, pt, true); }

// ---- Counts -----------------------------------------------------------------------------------------

namespace {

// Only -1 and -2 mark a main raft here, whereas the searches above take any negative value as
// main.
bool IsSubRaftRegion(const CRaft* r) { return r->nMainRaftId != -1 && r->nMainRaftId != -2; }
bool IsPitRegion(const CRaft* r) { return r->nCeng == 2 || r->nCeng == 3; }

}  // namespace

// Together with CountRaftOpenings this splits the sub-regions without overlap: one of zero
// thickness counts here if nCeng is 2 or 3, and as an opening otherwise.
int CountRaftSubRegions(const CBaseModel& model) {
  int n = 0;
  for (const CRaft* r : model.m_aRaft)
    if (r != nullptr && IsSubRaftRegion(r) && (r->thick >= 0.1 || IsPitRegion(r))) ++n;
  return n;
}

int CountRaftOpenings(const CBaseModel& model) {
  int n = 0;
  for (const CRaft* r : model.m_aRaft)
    if (r != nullptr && IsSubRaftRegion(r) && r->thick < 0.1 && !IsPitRegion(r)) ++n;
  return n;
}

int CountUngroupedDiliang(const CBaseModel& model) {
  int n = 0;
  // Group numbers are stored inverted, ~0 = -1 and ~3 = -4, so a value of zero or more means no
  // group.
  for (const CDiliang* d : model.m_aDiliang)
    if (d != nullptr && d->m_nKind == 0 && d->m_nGroup >= 0) ++n;  // ~g in group g, else a region or 99999
  return n;
}
