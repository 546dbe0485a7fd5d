// Waterproof-slab nodes over the separate caps and footings: their base nodes and the cap pile supports.
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CCalPara.h"
#include "model/PlanQueries.h"
#include "stages/NodeSprings.h"

// Pairs waterproof-slab nodes with main-model nodes and marks the slab nodes that carry cap piles.
// The mapping first flags the nodes of slab plates listed by footings and caps whose FEA flag is
// 0, then looks up a base node for the rest. The pile pass sets m_nKind to 7, and since the
// mapping drops only kind 0 nodes for low stiffness, a node marked before it runs qualifies
// whatever its m_dKv.
void MapFsbNodesToBaseNodes(const CBaseModel& m, const CFsbModel* w,
                            CMap<CFeaPoint*, CFeaPoint*, CFeaPoint*, CFeaPoint*>& fsbToBase) {
  if (w == nullptr || w->m_aFeaPoint.IsEmpty()) return;
  std::vector<char> skip(static_cast<size_t>(w->m_aFeaPoint.GetSize()), 0);
  auto mark = [&](const CIntArray& plates) {
    for (INT_PTR i = 0; i < plates.GetSize(); ++i) {
      const CFeaPlate* p = w->m_aFeaPlate.GetAt(plates[i]);
      if (p == nullptr) continue;
      for (INT_PTR k = 0; k < p->m_aNode.GetSize(); ++k) {
        const int n = p->m_aNode[k];
        if (n >= 0 && n < static_cast<int>(skip.size())) skip[static_cast<size_t>(n)] = 1;
      }
    }
  };
  for (const CDuji* d : m.m_aDuji)
    if (d != nullptr && d->IsFea(m) == 0) mark(d->m_aFsbPlate);
  for (const CDais* d : m.m_aDais)
    if (d != nullptr && d->m_bFea == 0) mark(d->m_aFsbPlate);
  for (INT_PTR i = 0; i < w->m_aFeaPoint.GetSize(); ++i) {
    CFeaPoint* s = w->m_aFeaPoint[i];
    if (s == nullptr || skip[static_cast<size_t>(i)] != 0) continue;
    // A kind 0 node needs m_dKv above 1.0: exactly 1.0 is skipped.
    if (s->m_nKind == 0 && !(s->m_dKv > 1.0)) continue;
    // The nearest main-model node within 2000 mm in x and y (first on a tie).
    if (CFeaPoint* base = FindFeaPointNear(m, w, s->m_pos.x, s->m_pos.y, 2000.0, 0)) fsbToBase.SetAt(s, base);
  }
}

void MarkFsbCapPileSupports(CBaseModel& m, CFsbModel* w) {
  if (w == nullptr) return;
  const CCalPara* para = m.m_pCalPara;
  if (para == nullptr || para->nDaisPileFixedBearing == 0) return;
  // Old links go first, so the marking below sees none left from an earlier linking.
  for (CPile* p : w->m_aPile)
    if (p != nullptr) p->m_aKi.DeepRemoveAll();
  LinkFsbPilesToNodes(m, w);
  for (CPile* p : w->m_aPile) {
    if (p == nullptr) continue;
    // Owners 10000 to 19999 are caps by index: 10003 gives cap 3.
    const int cap = p->m_nOwner - 10000;
    const bool ofCap =
        p->m_nOwner >= 10000 && p->m_nOwner <= 19999 && cap < m.m_aDais.GetSize() && m.m_aDais[cap] != nullptr;
    for (const CNodeKi* k : p->m_aKi)
      if (ofCap && k != nullptr && k->pNode != nullptr && k->dShare > 0.1) k->pNode->m_nKind = 7;
    // The links serve this marking alone; no pile keeps any afterwards.
    p->m_aKi.DeepRemoveAll();
  }
}
