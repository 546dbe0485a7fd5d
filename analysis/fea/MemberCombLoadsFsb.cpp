// Combined loads of grid nodes and lines under the waterproof-slab model's combinations, and their
// envelopes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/MemberCombLoadTerms.h"
#include "model/MemberCombLoads.h"
#include "model/RunContext.h"

namespace {

// Of the listed waterproof-slab combinations with a high-water buoyancy term, the load with the smallest
// My (a tie goes to the later one); N, Mx and My stay at 1e10 when none counts.
template <class Owner, class Load>
void FsbEnvelope(const RunContext& run, const Owner& owner, const int* list, int count, Load& out, int& governing) {
  out.dN = out.dMx = out.dMy = 1e10;
  governing = -1;
  const CFsbModel* w = run.fsb;
  if (w == nullptr) return;
  double best = 1e10;
  for (int i = 0; i < count; ++i) {
    const int k = list[i];
    const CLoadComb* comb = k >= 0 && k < w->m_aLoadComb.GetSize() ? w->m_aLoadComb[k] : nullptr;
    // Combinations without the buoyancy term are passed over, so governing stays -1 when the list
    // holds none that has it.
    if (comb == nullptr || comb->IsHasFloatKf() == 0) continue;
    Load candidate;
    owner.GetFsbCombLoad(run, k, candidate);
    // The small margin lets an equal later value replace the earlier one: for My of 120, 80 and 80
    // the third combination governs.
    if (candidate.dMy < best + 1e-10) {
      best = candidate.dMy;
      out = candidate;
      governing = k;
    }
  }
}

}  // namespace

// Builds the load of the column on this grid node for slab combination k. N is summed from the
// main model's point loads, while dMx and dMy carry no moments here: dMx holds the slab node's
// value and dMy the sum of both, which is what the envelope compares. Returns 0 and leaves out
// untouched when there is no column, no usable combination or no load.
int CZivNode::GetFsbCombLoad(const RunContext& run, int k, CPointLoad& out) const {
  const CBaseModel* m = &run.model;
  const CFsbModel* w = run.fsb;
  const int col = m_pElemOnNode != nullptr ? m_pElemOnNode->m_nColumn : -1;
  if (w == nullptr || col < 0 || col >= m->m_aColumn.GetSize() || m->m_aColumn[col] == nullptr) return 0;
  const CLoadComb* comb = k >= 0 && k < w->m_aLoadComb.GetSize() ? w->m_aLoadComb[k] : nullptr;
  // Coefficients and load types are parallel arrays; a combination whose arrays differ in length
  // is not evaluated.
  if (comb == nullptr || comb->arrCoff.GetSize() != comb->arrLoadType.GetSize()) return 0;
  double n = 0.0;
  bool found = false;
  // One index i addresses both the slab load case and its coefficient, so the loop stops at the
  // shortest of the limits.
  const INT_PTR cases = std::min<INT_PTR>({w->m_aLoad.GetSize(), comb->arrCoff.GetSize(), CFsbModel::kCaseCount});
  for (INT_PTR i = 0; i < cases; ++i) {
    // The column loads live in the main model, so each slab case is first translated to its
    // main-model case; a case without a counterpart adds nothing.
    const CLoad* main = FindMainCaseForFsbCase(*m, run.quasiComb, w->m_aLoad[i]);
    if (main == nullptr || m_nIndex < 0 || m_nIndex >= main->m_aPointLoad2.GetSize()) continue;
    const CPointLoad* r = main->m_aPointLoad2[m_nIndex];
    if (r == nullptr) continue;
    // Set before the coefficient test, so a node whose loads all have zero coefficients still
    // returns 1 with N = 0, unlike a node without loads.
    found = true;
    const double c = comb->arrCoff[i];
    if (std::fabs(c) < member_comb_loads::kZeroCoff) continue;
    // Only live cases take the point's reduction factor. A dead 200 with coefficient 1.2 gives
    // 240, a live 100 with factor 0.9 and coefficient 1.4 gives 126, so N is 366.
    n += (member_comb_loads::IsLiveType(main->nType) ? GetLoadPointFactor(*m, r) : 1.0) * r->dN * c;
  }
  double v = 0.0;
  CFeaPoint* node = nullptr;
  if (m->m_pBaseMap != nullptr && m->m_pBaseMap->m_mapZivNodeFsbPoint.Lookup(const_cast<CZivNode*>(this), node) &&
      node != nullptr && (node->m_nFlags & 1) != 0) {
    // The combined result is made for this one reading and deleted right after, so the value has
    // to be copied out before DeleteCombResult.
    node->MakeCombResultEx(FeaModels{&run.model, run.fsb}, k, 0);
    if (const CFeaPointResult* r = node->GetResult(FeaModels{&run.model, run.fsb}, k, 1)) v = r->dValue[0];
    node->DeleteCombResult(k);
  }
  if (!found) return 0;
  const CColumn& c = *m->m_aColumn[col];
  // Position and angle come from the column rather than from the grid node.
  out.pt = c.m_ptCenter;
  out.dAngle = c.m_dAng;
  out.nNode = m_nIndex;
  out.nRegion = 99999;
  out.nFlags &= ~1;
  out.dN = n;
  out.dMx = v;
  out.dMy = v + n;
  return 1;
}

void CZivNode::GetFsbEnvLoad(const RunContext& run, const int* list, int count, CPointLoad& out, int& governing) const {
  FsbEnvelope(run, *this, list, count, out, governing);
}

namespace {

// Share of a slab node at a grid-line end: none under a column, else split among the walls meeting there.
double EndNodeWeight(const CBaseModel& m, int node) {
  const CZivNode* z = node >= 0 && node < m.m_aZivNode.GetSize() ? m.m_aZivNode[node] : nullptr;
  const CElemOnNode* e = z != nullptr ? z->GetElemOnNode() : nullptr;
  if (e == nullptr) return 1.0;
  // A column at the end takes the node whole, so the wall line gets nothing from it.
  if (e->m_nColumn >= 0) return 0.0;
  const INT_PTR walls = e->m_aWall.GetSize();
  // With three walls meeting, each line takes 1/3, so the node counts once over all of them.
  return walls < 2 ? 1.0 : 1.0 / static_cast<double>(walls);
}

}  // namespace

// Works like the node's form for the wall on this grid line, but the line load is turned into a
// total by the line's length, and the slab part is a sum over all slab nodes along the line.
// Returns 0 and leaves out untouched without a wall, a usable combination or a load on the line.
int CZivLine::GetFsbCombLoad(const RunContext& run, int k, CLineLoad& out) const {
  const CBaseModel* m = &run.model;
  CFsbModel* w = run.fsb;
  const int wall = m_pElemOnGrid != nullptr ? m_pElemOnGrid->m_nWall : -1;
  if (w == nullptr || wall < 0 || wall >= m->m_aShearWall.GetSize() || m->m_aShearWall[wall] == nullptr)
    return 0;
  const CLoadComb* comb = k >= 0 && k < w->m_aLoadComb.GetSize() ? w->m_aLoadComb[k] : nullptr;
  if (comb == nullptr || comb->arrCoff.GetSize() != comb->arrLoadType.GetSize()) return 0;
  // Lengths are in mm and the load is per metre, hence the division.
  const double lengthM = (IsArcGrid() ? m_arc.Length() : m_line.Length()) / 1000.0;
  double n = 0.0;
  bool found = false;
  const INT_PTR cases = std::min<INT_PTR>({w->m_aLoad.GetSize(), comb->arrCoff.GetSize(), CFsbModel::kCaseCount});
  for (INT_PTR i = 0; i < cases; ++i) {
    const CLoad* main = FindMainCaseForFsbCase(*m, run.quasiComb, w->m_aLoad[i]);
    const CLineLoad* l = main != nullptr ? main->FindLineLoad(m_nIndex) : nullptr;
    if (l == nullptr) continue;
    found = true;
    const double c = comb->arrCoff[i];
    if (std::fabs(c) < member_comb_loads::kZeroCoff) continue;
    // A dead load of 50 per metre with coefficient 1.2 on a line of 6000 mm adds 50 * 1.2 * 6 =
    // 360.
    n += (member_comb_loads::IsLiveType(main->nType) ? l->GetLoadPointFactor(*m) : 1.0) * l->dN * c * lengthM;
  }
  if (!found) return 0;
  // Slab value: each end node of the slab's elements on the line once; the line's own end nodes weighted.
  double v = 0.0;
  const CFeaBrimList* brims =
      m->m_pBaseMap != nullptr ? m->m_pBaseMap->m_mapZivLineFsbBrim.Find(const_cast<CZivLine*>(this)) : nullptr;
  if (brims != nullptr) {
    // Gives the slab node mapped to a grid node, or null. A null never matches below, because the
    // nodes compared with it are non-null. The map may be used without a test here since brims was
    // found through it.
    const auto slabNodeOf = [&](int zivNode) -> const CFeaPoint* {
      CFeaPoint* p = nullptr;
      const CZivNode* z = zivNode >= 0 && zivNode < m->m_aZivNode.GetSize() ? m->m_aZivNode[zivNode] : nullptr;
      if (z != nullptr) m->m_pBaseMap->m_mapZivNodeFsbPoint.Lookup(const_cast<CZivNode*>(z), p);
      return p;
    };
    const CFeaPoint* bg = slabNodeOf(m_nBgNode);
    const CFeaPoint* ed = slabNodeOf(m_nEdNode);
    std::vector<int> seen;
    for (INT_PTR b = 0; b < brims->GetSize(); ++b) {
      const CFeaBrim* r = brims->GetAt(b);
      if (r == nullptr) continue;
      for (int idx : {r->m_nBgNode, r->m_nEdNode}) {
        if (idx < 0 || idx >= w->m_aFeaPoint.GetSize() || w->m_aFeaPoint[idx] == nullptr) continue;
        // Consecutive elements share a node: elements 4-5 and 5-6 visit nodes 4, 5 and 6, with 5
        // counted only the first time.
        if (std::find(seen.begin(), seen.end(), idx) != seen.end()) continue;
        seen.push_back(idx);
        CFeaPoint* node = w->m_aFeaPoint[idx];
        double weight = 1.0;
        // Only the line's two end nodes are shared with other members; the nodes between them keep
        // the full weight of 1.
        if (node == bg) weight = EndNodeWeight(*m, m_nBgNode);
        else if (node == ed) weight = EndNodeWeight(*m, m_nEdNode);
        // The result exists only between this call and DeleteCombResult, so each node is made,
        // read and released in turn.
        node->MakeCombResultEx(FeaModels{&run.model, run.fsb}, k, 0);
        if (const CFeaPointResult* res = node->GetResult(FeaModels{&run.model, run.fsb}, k, 1)) v += weight * res->dValue[0];
        node->DeleteCombResult(k);
      }
    }
  }
  const CShearWall& sw = *m->m_aShearWall[wall];
  // The geometry is the wall's own line, while the indices written next are those of the grid line
  // and its end nodes.
  out.line = sw.m_line;
  out.nLine = m_nIndex;
  out.nStartNode = m_nBgNode;
  out.nEndNode = m_nEdNode;
  out.nRegion = 99999;
  out.nFlags &= ~1;
  out.dN = n;
  out.dMx = v;
  out.dMy = v + n;
  return 1;
}

void CZivLine::GetFsbEnvLoad(const RunContext& run, const int* list, int count, CLineLoad& out, int& governing) const {
  FsbEnvelope(run, *this, list, count, out, governing);
}
