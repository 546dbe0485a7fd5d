// Spreading of column and wall loads over the plates of the engine input.
#include "feainput/writers/LoadSpread.h"

#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CCalPara.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CColumnPierDef.h"
#include "model/CZivNode.h"

// Finds the mesh node behind a grid node and measures how far a column load spreads through the
// plates below it. Null is a normal answer here, and callers take it as "no load to write".
CFeaPoint* MainNodeAt(const CBaseModel& m, int zivNode) {
  if (zivNode < 0 || zivNode >= m.m_aZivNode.GetSize() || m.m_pBaseMap == nullptr) return nullptr;
  CFeaPoint* p = nullptr;
  // Nodes of the waterproof slab count as missing, so main-model loads never land on them.
  if (!m.m_pBaseMap->m_mapZivNodeFeaPoint.Lookup(m.m_aZivNode[zivNode], p) || p == nullptr || p->m_bFsb != 0)
    return nullptr;
  return p;
}

double MeanPlateThick(const CFeaPlateArray& plates) {
  if (plates.GetSize() == 0) return 0.0;
  double t = 0.0;
  for (const CFeaPlate* p : plates) t += p->m_dThick;
  return t / plates.GetSize();
}

bool Spreads(const CCalPara& p) { return p.nColumnWallLoadMode != 0; }

double ColumnSpreadSize(const CBaseModel& m, int zivNode, const CFeaPlateArray& plates, const CCalPara& p) {
  // zivNode is not checked here; the caller must pass a valid index.
  const CElemOnNode* on = m.m_aZivNode[zivNode]->GetElemOnNode();
  const CColumn* col = on != nullptr && on->m_nColumn >= 0 && on->m_nColumn < m.m_aColumn.GetSize()
                           ? m.m_aColumn[on->m_nColumn]
                           : nullptr;
  double e = 0.0;
  if (col != nullptr && Spreads(p)) {
    // In mm: a 600 by 800 column on 500 plates with a 300 pier gives 700 + 250 + 300 = 1250.
    if (const CColumnDef* def = col->GetColumnDef(m)) e = (def->B + def->H) / 2.0;
    if (plates.GetSize() > 0) e += MeanPlateThick(plates) / 2.0;
    if (const CColumnPierDef* pier = col->GetPierDefPtr(m); pier != nullptr && pier->kind == 0) e += pier->h;
  }
  return e;
}
