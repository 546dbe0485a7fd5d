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

namespace {

// Collects, for column, wall and grid strips, the finite-element plates belonging to each strip,
// marks plates for the strip passes and lowers moment factors of nodes near supports. Each strip
// class splits the job in two: a const search that fills a StripPlateSearch, and a take step that
// writes the strip's plate list, the shared mark arrays and the node weights. FindPlates runs both
// in that order. The flag bFsb decides throughout whether plates and nodes come from the main
// model or from the waterproof-slab model.
double StripWidth(const CBaseModel& m) {
  const CCalPara* p = m.m_pCalPara;
  // The parameter is in metres and the outlines are in mm; without parameters the width is 1000
  // mm.
  return (p != nullptr ? p->dSupportLen : 1.0) * 1000.0;
}
int StripMode(const CBaseModel& m) {
  const CCalPara* p = m.m_pCalPara;
  // Mode 0 gives a band of fixed width, any other value a band by span ratio, which is also what a
  // model without parameters gets.
  return p != nullptr ? p->nSupportLenMode : 1;
}
double StripRatio(const CBaseModel& m) {
  const CCalPara* p = m.m_pCalPara;
  return p != nullptr ? p->dSupportSpanRatio : 0.333;
}

INT_PTR PlateCount(const StripModels& in, int bFsb) {
  // A missing slab model counts as zero plates, so Mark then rejects every index.
  if (bFsb != 0) return in.fsb != nullptr ? in.fsb->m_aFeaPlate.GetSize() : 0;
  return in.model.m_aFeaPlate.GetSize();
}

// Marks are only ever set to 1 here, so marking a plate twice, or from several strips, does no
// harm. A null mark array means that marks are not wanted.
void Mark(const StripModels& in, int bFsb, int plate) {
  int* marks = bFsb != 0 ? in.fsbPlateMarks : in.plateMarks;
  if (marks != nullptr && plate >= 0 && plate < PlateCount(in, bFsb)) marks[plate] = 1;
}

// The plates a mark of the polygon takes, in the index's order.
void PlatesToMark(const CBaseModel& m, int bFsb, const gePolygon2d& poly, std::vector<int>& out) {
  std::vector<CFeaPlate*> found;
  // The index is used without a null test; the SearchPlates methods return early when the model
  // has none.
  m.m_pSpatialIndex->QueryPlatesInPolygon(poly, bFsb, found);
  out.clear();
  for (const CFeaPlate* p : found) out.push_back(p->m_nIndex);
}

void MarkAll(const StripModels& in, int bFsb, const std::vector<int>& plates) {
  for (int p : plates) Mark(in, bFsb, p);
}

// Plates whose centre lies in the outline (the index query also takes plates that only reach into it).
void PlatesWithCentreIn(const StripModels& in, const gePolyCurve& outline, int bFsb, CIntArray& out) {
  in.model.m_pSpatialIndex->QueryPlatesInCurve(outline, bFsb, out);
  const CFeaPlateArray* all = bFsb != 0 ? (in.fsb != nullptr ? &in.fsb->m_aFeaPlate : nullptr) : &in.model.m_aFeaPlate;
  // Runs backwards because RemoveAt shifts the later entries down; a forward loop would skip the
  // plate after each removed one.
  for (INT_PTR i = out.GetSize() - 1; i >= 0; --i) {
    const CFeaPlate* p = all != nullptr ? all->GetAt(out[i]) : nullptr;
    // A number without a plate behind it is dropped too, so with no slab model the list ends up
    // empty.
    if (p == nullptr || outline.PtIn(p->m_pt, xTol::kTolEngineer) == 0) out.RemoveAt(i);
  }
}

// Whether the plate-node moment factors are lowered near columns and wall ends.
bool ReductionOn(const CBaseModel& m) {
  // A true result also proves that m_pCalPara is present; the callers read their factors from it
  // without a further test.
  const CCalPara* p = m.m_pCalPara;
  return p != nullptr && p->nSlabStripOption != 0;
}

CFeaPointArray* StripNodes(const StripModels& in, int bFsb) {
  if (bFsb != 0) return in.fsb != nullptr ? &in.fsb->m_aFeaPoint : nullptr;
  return &in.model.m_aFeaPoint;
}

// The factor a support at the point gives every node of the plates, node after node as the plates list
// them: f inside the support's outline (when given) and within 10 mm, 1 beyond the reach.
void NodeFactors(const StripModels& in, const CIntArray& plates, int bFsb, const gePoint2d& at,
                 const gePolyCurve* inside, double reach, double f, std::vector<std::pair<int, double>>& out) {
  out.clear();
  const CFeaPointArray* nodes = StripNodes(in, bFsb);
  if (nodes == nullptr) return;
  // in.fsb needs no test here: with bFsb set, StripNodes returns null when it is missing, and the
  // method has already left.
  const CFeaPlateArray& all = bFsb != 0 ? in.fsb->m_aFeaPlate : in.model.m_aFeaPlate;
  for (int pi : plates) {
    if (pi < 0 || pi >= all.GetSize() || all[pi] == nullptr) continue;
    // A node shared by several plates is listed once per plate. That is harmless, since
    // LowerNodeFactors takes a minimum.
    for (int ni : all[pi]->m_aNode) {
      if (ni < 0 || ni >= nodes->GetSize() || (*nodes)[ni] == nullptr) continue;
      const gePoint2d q = (*nodes)[ni]->GetCenterPoint2D();
      const double d = std::hypot(q.x - at.x, q.y - at.y);
      out.emplace_back(ni, inside != nullptr && inside->PtIn(q) != 0 ? f : SupportMomentFactor(d, reach, f));
    }
  }
}

// Each node keeps the smallest factor it is given.
void LowerNodeFactors(const StripModels& in, int bFsb, const std::vector<std::pair<int, double>>& factors) {
  CFeaPointArray* nodes = StripNodes(in, bFsb);
  if (nodes == nullptr) return;
  // The node numbers are not checked again, so the pairs must come from NodeFactors with the same
  // bFsb. Because of the minimum the order of supports does not matter: a weight of 0.8 given 0.9
  // stays 0.8, and given 0.6 drops to 0.6.
  for (const auto& [ni, w] : factors) {
    CFeaPoint& n = *(*nodes)[ni];
    n.m_dWeight = std::min(n.m_dWeight, w);
  }
}

// Lowers the factor of every node of the plates by a support at the point (NodeFactors).
void ReduceNodeFactors(const StripModels& in, const CIntArray& plates, int bFsb, const gePoint2d& at,
                       const gePolyCurve* inside, double reach, double f) {
  std::vector<std::pair<int, double>> factors;
  NodeFactors(in, plates, bFsb, at, inside, reach, f, factors);
  LowerNodeFactors(in, bFsb, factors);
}

}  // namespace

void CColumnSlab::FindPlates(const StripModels& in) {
  StripPlateSearch found;
  SearchPlates(in, found);
  TakePlates(in, found);
}

// Changes nothing in the strip or the model; all results go into found. The found flag says the
// column exists, the mark flag that its raft index is valid too.
void CColumnSlab::SearchPlates(const StripModels& in, StripPlateSearch& found) const {
  const CBaseModel* m = &in.model;
  if (m->m_pSpatialIndex == nullptr || nColumn < 0 || nColumn >= m->m_aColumn.GetSize()) return;
  const CColumn* c = m->m_aColumn[nColumn];
  gePolyCurve outline;
  // Half the strip width is passed as the offset, 500 mm for a width of 1 m; the bare outline
  // below uses 0.
  c->GetRange(*m, outline, StripWidth(*m) / 2.0, 1);
  found.found = true;
  PlatesWithCentreIn(in, outline, bFsb, found.plates);
  // Leaving here keeps mark false: TakePlates then copies the plates but sets no marks and lowers
  // no weights.
  if (nMainRaft < 0 || nMainRaft >= m->m_aRaft.GetSize()) return;
  gePolyCurve bare;
  c->GetRange(*m, bare, 0.0, 1);
  gePolygon2d poly;
  bare.AsPolygon(poly, xTol::kTolEngineer);
  found.mark = true;
  PlatesToMark(*m, bFsb, poly, found.marked);
  // The factors of the nodes about the column, given when the plates are taken.
  const CRaft* raft = m->m_aRaft[nMainRaft];
  if (raft == nullptr || (raft->nMainRaftId != kMainRaft && raft->nMainRaftId != kWaterproofSlab) || !ReductionOn(*m))
    return;
  const CColumnDef* def = c->GetColumnDef(*m);
  if (def == nullptr) return;
  // Distances are measured from the finite-element point mapped to the column's node where there
  // is one, else from the column's own point.
  gePoint2d at = c->m_pt;
  CFeaPoint* mapped = nullptr;
  if (c->m_nZivNode >= 0 && c->m_nZivNode < m->m_aZivNode.GetSize() && m->m_pBaseMap != nullptr &&
      m->m_pBaseMap->m_mapZivNodeFeaPoint.Lookup(m->m_aZivNode[c->m_nZivNode], mapped) && mapped != nullptr)
    at = mapped->GetCenterPoint2D();
  // The first argument is the mean side of the column: 600 by 800 gives 700.
  const double reach = ColumnFactorReach((def->B + def->H) / 2, c->GetFoundationThick(*m));
  NodeFactors(in, found.plates, bFsb, at, &bare, reach, m->m_pCalPara->fMxMyCol_Blp, found.factors);
}

// Without a found column the strip keeps the plate list it had.
void CColumnSlab::TakePlates(const StripModels& in, StripPlateSearch& found) {
  if (!found.found) return;
  arrPlate.Copy(found.plates);
  if (!found.mark) return;
  MarkAll(in, bFsb, found.marked);
  LowerNodeFactors(in, bFsb, found.factors);
}

void CWallSlab::FindPlates(const StripModels& in) {
  StripPlateSearch found;
  SearchPlates(in, found);
  TakePlates(in, found);
}

void CWallSlab::SearchPlates(const StripModels& in, StripPlateSearch& found) const {
  const CBaseModel* m = &in.model;
  if (m->m_pSpatialIndex == nullptr || nWall < 0 || nWall >= m->m_aShearWall.GetSize()) return;
  const CShearWall* w = m->m_aShearWall[nWall];
  gePolyCurve outline;
  // Fixed-width bands follow the wall itself; ratio bands follow its grid line, so a wall without
  // a valid grid line finds no plates in that mode.
  if (StripMode(*m) == 0) {
    w->GetOutline(*m, outline, StripWidth(*m), 50.0);
  } else {
    if (w->ngrid < 0 || w->ngrid >= m->m_aZivLine.GetSize()) return;
    if (!m->m_aZivLine[w->ngrid]->GetStripOutline(*m, outline, StripRatio(*m), 50.0)) return;
  }
  found.found = found.mark = true;
  PlatesWithCentreIn(in, outline, bFsb, found.plates);
  // The plates of other members go here: taking the strip's plates changes none of theirs.
  RemoveForeignPlatesOf(in, found.plates, bFsb, nMainRaft, nSubRaft);
  // The marks are taken from the whole outline after the foreign plates have left the list, so a
  // plate dropped from the strip can still be marked.
  gePolygon2d poly;
  outline.AsPolygon(poly, xTol::kTolEngineer);
  PlatesToMark(*m, bFsb, poly, found.marked);
}

// Unlike the column strip, the node factors are worked out here and not in the search, because
// they use the plate list just copied into the strip.
void CWallSlab::TakePlates(const StripModels& in, StripPlateSearch& found) {
  if (!found.found) return;
  const CBaseModel* m = &in.model;
  arrPlate.Copy(found.plates);
  MarkAll(in, bFsb, found.marked);
  // Only nodes of the main model are lowered at wall ends; a strip on the waterproof slab stops
  // after its marks.
  if (bFsb != 0 || !ReductionOn(*m)) return;
  const CShearWall* w = m->m_aShearWall[nWall];
  // The reach is the thickness capped at 1000 mm: 600 stays 600, 1200 becomes 1000.
  const double reach = std::min(GetThick(*m), 1000.0);
  for (int end : {w->nbg, w->ned}) {
    if (end < 0 || end >= m->m_aZivNode.GetSize() || m->m_aZivNode[end] == nullptr) continue;
    const CZivNode& node = *m->m_aZivNode[end];
    if (!node.IsWallsAligned(*m)) continue;
    // With no support outline given, the factor depends on the distance to the wall end alone.
    ReduceNodeFactors(in, arrPlate, bFsb, node.GetPos().To2d(), nullptr, reach, m->m_pCalPara->fWallSlabFactor);
  }
}

void CGridSlab::FindPlates(const StripModels& in) {
  StripPlateSearch found;
  SearchPlates(in, found);
  TakePlates(in, found);
}

void CGridSlab::SearchPlates(const StripModels& in, StripPlateSearch& found) const {
  const CBaseModel* m = &in.model;
  if (m->m_pSpatialIndex == nullptr || nZivLine < 0 || nZivLine >= m->m_aZivLine.GetSize()) return;
  const CZivLine* line = m->m_aZivLine[nZivLine];
  // Two outlines are built: the first picks the strip's plates, the second, with −1000 in place of
  // 50 as its last argument, picks the plates to mark.
  gePolyCurve outline, longer;
  if (StripMode(*m) == 0) {
    line->GetBandOutline(outline, StripWidth(*m), 50.0);
    line->GetBandOutline(longer, StripWidth(*m), -1000.0);
  } else {
    if (!line->GetStripOutline(*m, outline, StripRatio(*m), 50.0)) return;
    line->GetStripOutline(*m, longer, StripRatio(*m), -1000.0);
  }
  found.found = found.mark = true;
  PlatesWithCentreIn(in, outline, bFsb, found.plates);
  // The plates of other members go here: taking the strip's plates changes none of theirs.
  RemoveForeignPlatesOf(in, found.plates, bFsb, nMainRaft, nSubRaft);
  gePolygon2d poly;
  longer.AsPolygon(poly, xTol::kTolEngineer);
  PlatesToMark(*m, bFsb, poly, found.marked);
}

void CGridSlab::TakePlates(const StripModels& in, StripPlateSearch& found) {
  // The list is emptied before the test, so a failed search leaves a grid strip without plates,
  // where column and wall strips keep their old list.
  arrPlate.RemoveAll();
  if (!found.found) return;
  arrPlate.Copy(found.plates);
  MarkAll(in, bFsb, found.marked);
}
