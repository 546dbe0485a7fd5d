#include "fea/FeaServices.h"

#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "members/raft/CRaft.h"
#include "model/CPlateThickDef.h"
#include "model/CBaseModel.h"
#include "model/CSpatialIndex.h"

void BuildFeaChessBoard() {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr || m->m_pSpatialIndex == nullptr) return;
  CSpatialIndex& index = *m->m_pSpatialIndex;
  for (int bucket : {CSpatialIndex::kFeaNodes, CSpatialIndex::kPlates, CSpatialIndex::kPiles})
    index.FillFrom(*m, bucket);
  if (g_pFsbModel != nullptr) {
    g_pFsbModel->BuildFeaPlateChessBoard_Fsb();
    g_pFsbModel->IndexNodes();
    g_pFsbModel->IndexPiles();
  }
}

void MarkFsbFeaPlates(CArray<int, int>& marks, int& count) {
  const CBaseModel* m = g_pCurModel;
  count = m != nullptr ? static_cast<int>(m->m_aFeaPlate.GetSize()) : 0;
  marks.SetSize(count);
  for (int j = 0; j < count; ++j) {
    marks[j] = 0;
    const CFeaPlate* p = m->m_aFeaPlate[j];
    if (p == nullptr) continue;
    for (const CRaft* r : m->m_aRaft)
      if (r != nullptr && r->nMainRaftId == kWaterproofSlab && r->m_poly.NumVerts() > 2 && r->m_poly.PtIn(p->m_pt) != 0) {
        marks[j] = 1;
        break;
      }
  }
}

namespace {
template <class Visit>
void ForEachPlate(Visit visit) {
  if (g_pCurModel != nullptr)
    for (CFeaPlate* p : g_pCurModel->m_aFeaPlate)
      if (p != nullptr) visit(*p);
  if (g_pFsbModel != nullptr)
    for (CFeaPlate* p : g_pFsbModel->m_aFeaPlate)
      if (p != nullptr) visit(*p);
}
}  // namespace

void ResetPlateWorkValues() {
  ForEachPlate([](CFeaPlate& p) { p.m_dOwnThick = p.m_dThick; });
}

void ApplyPlateDefsToFeaPlates() {
  if (g_pCurModel == nullptr) return;
  CPlateThickDefMap& table = g_pCurModel->m_mapPlateThickDef;
  ForEachPlate([&table](CFeaPlate& p) {
    CPlateThickDef* def = nullptr;
    if (p.m_nThickDef != -1 && table.Lookup(p.m_nThickDef, def) && def != nullptr) p.m_dThick = def->m_dThick;
  });
}
