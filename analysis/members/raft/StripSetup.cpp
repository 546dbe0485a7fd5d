// Plates of the column, wall and grid strips, collected right after a strip is made.
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "geometry/gePolyCurve.h"
#include "io/CCalPara.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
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
  int* marks = bFsb != 0 ? g_pFsbPlateMarks : g_pFeaPlateMarks;
  if (marks != nullptr && plate >= 0 && plate < PlateCount(bFsb)) marks[plate] = 1;
}

void MarkInPolygon(int bFsb, const gePolygon2d& poly) {
  std::vector<CFeaPlate*> found;
  g_pCurModel->m_pSpatialIndex->QueryPlatesInPolygon(poly, bFsb, found);
  for (const CFeaPlate* p : found) Mark(bFsb, p->m_nIndex);
}

}  // namespace

void CColumnSlab::FindPlates() {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr || m->m_pSpatialIndex == nullptr || nColumn < 0 || nColumn >= m->m_aColumn.GetSize()) return;
  const CColumn* c = m->m_aColumn[nColumn];
  gePolyCurve outline;
  c->GetRange(outline, StripWidth() / 2.0, 1);
  m->m_pSpatialIndex->QueryPlatesInCurve(outline, bFsb, arrPlate);
  if (nMainRaft < 0 || nMainRaft >= m->m_aRaft.GetSize()) return;
  gePolyCurve bare;
  c->GetRange(bare, 0.0, 1);
  gePolygon2d poly;
  bare.AsPolygon(poly, xTol::kTolEngineer);
  MarkInPolygon(bFsb, poly);
}

void CWallSlab::FindPlates() {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr || m->m_pSpatialIndex == nullptr || nWall < 0 || nWall >= m->m_aShearWall.GetSize()) return;
  const CShearWall* w = m->m_aShearWall[nWall];
  gePolyCurve outline;
  if (StripMode() == 0) {
    w->GetOutline(outline, StripWidth(), 50.0);
  } else {
    if (w->ngrid < 0 || w->ngrid >= m->m_aZivLine.GetSize()) return;
    if (!m->m_aZivLine[w->ngrid]->GetStripOutline(outline, StripRatio(), 50.0)) return;
  }
  m->m_pSpatialIndex->QueryPlatesInCurve(outline, bFsb, arrPlate);
  gePolygon2d poly;
  outline.AsPolygon(poly, xTol::kTolEngineer);
  MarkInPolygon(bFsb, poly);
  RemoveForeignPlates();
}

void CGridSlab::FindPlates() {
  CBaseModel* m = g_pCurModel;
  arrPlate.RemoveAll();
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
  m->m_pSpatialIndex->QueryPlatesInCurve(outline, bFsb, arrPlate);
  gePolygon2d poly;
  longer.AsPolygon(poly, xTol::kTolEngineer);
  MarkInPolygon(bFsb, poly);
  RemoveForeignPlates();
}
