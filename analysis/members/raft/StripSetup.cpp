// Plates of the column, wall and grid strips, collected right after a strip is made.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "geometry/gePolyCurve.h"
#include "model/CCalPara.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseModel.h"
#include "members/raft/CRaft.h"
#include "model/CBaseMap.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CZivNode.h"
#include "model/CSpatialIndex.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/MarkArrays.h"

namespace {

double StripWidth() {
  const CCalPara* p = g_pCurModel->m_pCalPara;
  return (p != nullptr ? p->dSupportLen : 1.0) * 1000.0;
}
int StripMode() {
  const CCalPara* p = g_pCurModel->m_pCalPara;
  return p != nullptr ? p->nSupportLenMode : 1;
}
double StripRatio() {
  const CCalPara* p = g_pCurModel->m_pCalPara;
  return p != nullptr ? p->dSupportSpanRatio : 0.333;
}

INT_PTR PlateCount(int bFsb) {
  if (bFsb != 0) return g_pFsbModel != nullptr ? g_pFsbModel->m_aFeaPlate.GetSize() : 0;
  return g_pCurModel->m_aFeaPlate.GetSize();
}

void Mark(int bFsb, int plate) {
  int* marks = bFsb != 0 ? g_pFsbModelPlateMarks : g_pFeaPlateMarks;
  if (marks != nullptr && plate >= 0 && plate < PlateCount(bFsb)) marks[plate] = 1;
}

// The plates a mark of the polygon takes, in the index's order.
void PlatesToMark(int bFsb, const gePolygon2d& poly, std::vector<int>& out) {
  std::vector<CFeaPlate*> found;
  g_pCurModel->m_pSpatialIndex->QueryPlatesInPolygon(poly, bFsb, found);
  out.clear();
  for (const CFeaPlate* p : found) out.push_back(p->m_nIndex);
}

void MarkAll(int bFsb, const std::vector<int>& plates) {
  for (int p : plates) Mark(bFsb, p);
}

// Plates whose centre lies in the outline (the index query also takes plates that only reach into it).
void PlatesWithCentreIn(const gePolyCurve& outline, int bFsb, CIntArray& out) {
  g_pCurModel->m_pSpatialIndex->QueryPlatesInCurve(outline, bFsb, out);
  const CFeaPlateArray* all = bFsb != 0 ? (g_pFsbModel != nullptr ? &g_pFsbModel->m_aFeaPlate : nullptr)
                                        : &g_pCurModel->m_aFeaPlate;
  for (INT_PTR i = out.GetSize() - 1; i >= 0; --i) {
    const CFeaPlate* p = all != nullptr ? all->GetAt(out[i]) : nullptr;
    if (p == nullptr || outline.PtIn(p->m_pt, xTol::kTolEngineer) == 0) out.RemoveAt(i);
  }
}

// Whether the plate-node moment factors are lowered near columns and wall ends.
bool ReductionOn() {
  const CCalPara* p = g_pCurModel->m_pCalPara;
  return p != nullptr && p->nSlabStripOption != 0;
}

CFeaPointArray* StripNodes(int bFsb) {
  if (bFsb != 0) return g_pFsbModel != nullptr ? &g_pFsbModel->m_aFeaPoint : nullptr;
  return &g_pCurModel->m_aFeaPoint;
}

// The factor a support at the point gives every node of the plates, node after node as the plates list
// them: f inside the support's outline (when given) and within 10 mm, 1 beyond the reach.
void NodeFactors(const CIntArray& plates, int bFsb, const gePoint2d& at, const gePolyCurve* inside, double reach,
                 double f, std::vector<std::pair<int, double>>& out) {
  out.clear();
  const CFeaPointArray* nodes = StripNodes(bFsb);
  if (nodes == nullptr) return;
  const CFeaPlateArray& all = bFsb != 0 ? g_pFsbModel->m_aFeaPlate : g_pCurModel->m_aFeaPlate;
  for (int pi : plates) {
    if (pi < 0 || pi >= all.GetSize() || all[pi] == nullptr) continue;
    for (int ni : all[pi]->m_aNode) {
      if (ni < 0 || ni >= nodes->GetSize() || (*nodes)[ni] == nullptr) continue;
      const gePoint2d q = (*nodes)[ni]->GetCenterPoint2D();
      const double d = std::hypot(q.x - at.x, q.y - at.y);
      out.emplace_back(ni, inside != nullptr && inside->PtIn(q) != 0 ? f : SupportMomentFactor(d, reach, f));
    }
  }
}

// Each node keeps the smallest factor it is given.
void LowerNodeFactors(int bFsb, const std::vector<std::pair<int, double>>& factors) {
  CFeaPointArray* nodes = StripNodes(bFsb);
  if (nodes == nullptr) return;
  for (const auto& [ni, w] : factors) {
    CFeaPoint& n = *(*nodes)[ni];
    n.m_dWeight = std::min(n.m_dWeight, w);
  }
}

// Lowers the factor of every node of the plates by a support at the point (NodeFactors).
void ReduceNodeFactors(const CIntArray& plates, int bFsb, const gePoint2d& at, const gePolyCurve* inside,
                       double reach, double f) {
  std::vector<std::pair<int, double>> factors;
  NodeFactors(plates, bFsb, at, inside, reach, f, factors);
  LowerNodeFactors(bFsb, factors);
}

}  // namespace

void CColumnSlab::FindPlates() {
  StripPlateSearch found;
  SearchPlates(found);
  TakePlates(found);
}

void CColumnSlab::SearchPlates(StripPlateSearch& found) const {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr || m->m_pSpatialIndex == nullptr || nColumn < 0 || nColumn >= m->m_aColumn.GetSize()) return;
  const CColumn* c = m->m_aColumn[nColumn];
  gePolyCurve outline;
  c->GetRange(outline, StripWidth() / 2.0, 1);
  found.found = true;
  PlatesWithCentreIn(outline, bFsb, found.plates);
  if (nMainRaft < 0 || nMainRaft >= m->m_aRaft.GetSize()) return;
  gePolyCurve bare;
  c->GetRange(bare, 0.0, 1);
  gePolygon2d poly;
  bare.AsPolygon(poly, xTol::kTolEngineer);
  found.mark = true;
  PlatesToMark(bFsb, poly, found.marked);
  // The factors of the nodes about the column, given when the plates are taken.
  const CRaft* raft = m->m_aRaft[nMainRaft];
  if (raft == nullptr || (raft->nMainRaftId != kMainRaft && raft->nMainRaftId != kWaterproofSlab) || !ReductionOn())
    return;
  const CColumnDef* def = c->GetColumnDef();
  if (def == nullptr) return;
  gePoint2d at = c->m_pt;
  CFeaPoint* mapped = nullptr;
  if (c->m_nZivNode >= 0 && c->m_nZivNode < m->m_aZivNode.GetSize() && m->m_pBaseMap != nullptr &&
      m->m_pBaseMap->m_mapZivNodeFeaPoint.Lookup(m->m_aZivNode[c->m_nZivNode], mapped) && mapped != nullptr)
    at = mapped->GetCenterPoint2D();
  const double reach = ColumnFactorReach((def->B + def->H) / 2, c->GetFoundationThick());
  NodeFactors(found.plates, bFsb, at, &bare, reach, m->m_pCalPara->fMxMyCol_Blp, found.factors);
}

void CColumnSlab::TakePlates(StripPlateSearch& found) {
  if (!found.found) return;
  arrPlate.Copy(found.plates);
  if (!found.mark) return;
  MarkAll(bFsb, found.marked);
  LowerNodeFactors(bFsb, found.factors);
}

void CWallSlab::FindPlates() {
  StripPlateSearch found;
  SearchPlates(found);
  TakePlates(found);
}

void CWallSlab::SearchPlates(StripPlateSearch& found) const {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr || m->m_pSpatialIndex == nullptr || nWall < 0 || nWall >= m->m_aShearWall.GetSize()) return;
  const CShearWall* w = m->m_aShearWall[nWall];
  gePolyCurve outline;
  if (StripMode() == 0) {
    w->GetOutline(outline, StripWidth(), 50.0);
  } else {
    if (w->ngrid < 0 || w->ngrid >= m->m_aZivLine.GetSize()) return;
    if (!m->m_aZivLine[w->ngrid]->GetStripOutline(outline, StripRatio(), 50.0)) return;
  }
  found.found = found.mark = true;
  PlatesWithCentreIn(outline, bFsb, found.plates);
  // The plates of other members go here: taking the strip's plates changes none of theirs.
  RemoveForeignPlatesOf(found.plates, bFsb, nMainRaft, nSubRaft);
  gePolygon2d poly;
  outline.AsPolygon(poly, xTol::kTolEngineer);
  PlatesToMark(bFsb, poly, found.marked);
}

void CWallSlab::TakePlates(StripPlateSearch& found) {
  if (!found.found) return;
  CBaseModel* m = g_pCurModel;
  arrPlate.Copy(found.plates);
  MarkAll(bFsb, found.marked);
  if (bFsb != 0 || !ReductionOn()) return;
  const CShearWall* w = m->m_aShearWall[nWall];
  const double reach = std::min(GetThick(), 1000.0);
  for (int end : {w->nbg, w->ned}) {
    if (end < 0 || end >= m->m_aZivNode.GetSize() || m->m_aZivNode[end] == nullptr) continue;
    const CZivNode& node = *m->m_aZivNode[end];
    if (!node.IsWallsAligned()) continue;
    ReduceNodeFactors(arrPlate, bFsb, node.GetPos().To2d(), nullptr, reach, m->m_pCalPara->fWallSlabFactor);
  }
}

void CGridSlab::FindPlates() {
  StripPlateSearch found;
  SearchPlates(found);
  TakePlates(found);
}

void CGridSlab::SearchPlates(StripPlateSearch& found) const {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr || m->m_pSpatialIndex == nullptr || nZivLine < 0 || nZivLine >= m->m_aZivLine.GetSize()) return;
  const CZivLine* line = m->m_aZivLine[nZivLine];
  gePolyCurve outline, longer;
  if (StripMode() == 0) {
    line->GetBandOutline(outline, StripWidth(), 50.0);
    line->GetBandOutline(longer, StripWidth(), -1000.0);
  } else {
    if (!line->GetStripOutline(outline, StripRatio(), 50.0)) return;
    line->GetStripOutline(longer, StripRatio(), -1000.0);
  }
  found.found = found.mark = true;
  PlatesWithCentreIn(outline, bFsb, found.plates);
  // The plates of other members go here: taking the strip's plates changes none of theirs.
  RemoveForeignPlatesOf(found.plates, bFsb, nMainRaft, nSubRaft);
  gePolygon2d poly;
  longer.AsPolygon(poly, xTol::kTolEngineer);
  PlatesToMark(bFsb, poly, found.marked);
}

void CGridSlab::TakePlates(StripPlateSearch& found) {
  arrPlate.RemoveAll();
  if (!found.found) return;
  arrPlate.Copy(found.plates);
  MarkAll(bFsb, found.marked);
}
