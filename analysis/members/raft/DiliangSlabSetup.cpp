// Plates of the raft strip beside a foundation beam, collected right after the strip is made.
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "geometry/gePolyCurve.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseModel.h"
#include "model/CSpatialIndex.h"
#include "model/CZivLine.h"

// Each run rebuilds arrPlate from empty, so a strip whose beam or axis line index is out of range,
// or a model without a spatial index, ends with no plates.
void CDiliangSlab::FindPlates(const StripModels& in) {
  const CBaseModel* m = &in.model;
  arrPlate.RemoveAll();
  if (m->m_pSpatialIndex == nullptr || nDiliang < 0 || nDiliang >= m->m_aDiliang.GetSize()) return;
  const int grid = m->m_aDiliang[nDiliang]->ngrid;
  if (grid < 0 || grid >= m->m_aZivLine.GetSize()) return;
  const CZivLine* line = m->m_aZivLine[grid];
  const CCalPara* para = m->m_pCalPara;
  // Without calculation parameters the width is 1.0 * 1000 = 1000 mm, the ratio 0.333 and the mode
  // 1, so the span-ratio branch runs.
  const double width = (para != nullptr ? para->dSupportLen : 1.0) * 1000.0;
  const double ratio = para != nullptr ? para->dSupportSpanRatio : 0.333;
  gePolyCurve outline, longer;
  if ((para != nullptr ? para->nSupportLenMode : 1) == 0) {
    // The two outlines differ only in the last argument: outline picks the plates the strip keeps,
    // longer picks the plates that are marked.
    line->GetBandOutline(outline, width, 50.0);
    line->GetBandOutline(longer, width, -1000.0);
  } else {
    // A failed outline leaves arrPlate empty and marks nothing.
    if (!line->GetStripOutline(*m, outline, ratio, 50.0)) return;
    line->GetStripOutline(*m, longer, ratio, -1000.0);
  }
  m->m_pSpatialIndex->QueryPlatesInCurve(outline, bFsb, arrPlate);
  gePolygon2d poly;
  longer.AsPolygon(poly, xTol::kTolEngineer);
  std::vector<CFeaPlate*> found;
  m->m_pSpatialIndex->QueryPlatesInPolygon(poly, bFsb, found);
  int* marks = bFsb != 0 ? in.fsbPlateMarks : in.plateMarks;
  const INT_PTR count = bFsb != 0 ? (in.fsb != nullptr ? in.fsb->m_aFeaPlate.GetSize() : 0) : m->m_aFeaPlate.GetSize();
  // Marks are only set here, never cleared, so the marks of successive strips add up.
  for (const CFeaPlate* p : found)
    if (marks != nullptr && p->m_nIndex >= 0 && p->m_nIndex < count) marks[p->m_nIndex] = 1;
  // This trims arrPlate only; the marks above already cover all that longer found.
  RemoveForeignPlatesOf(in, arrPlate, bFsb, nMainRaft, nSubRaft);
}
