// CBaseMap's maps of the grid polygons and rafts to the piles and the raft plates.
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CSpatialIndex.h"
#include "model/CZivPoly.h"

namespace {
// Each pile once, under the first polygon holding its reference point.
void MapPilesToPolygons(const CZivPolyArray& polys, const CPileArray& piles, CMapZivPolyPile& map) {
  if (piles.GetSize() == 0) return;
  std::vector<char> claimed(static_cast<size_t>(piles.GetSize()), 0);
  for (int k = 0; k < polys.GetSize(); ++k) {
    CZivPoly* poly = polys[k];
    if (poly == nullptr || poly->m_bExclude == 1) continue;
    for (int i = 0; i < piles.GetSize(); ++i) {
      CPile* p = piles[i];
      if (p == nullptr || claimed[static_cast<size_t>(i)] != 0 || poly->m_poly.PtIn(p->m_pt, xTol::kTolDefault) == 0)
        continue;
      p->m_nRegion = poly->m_nIndex;
      map.Append(poly, p);
      claimed[static_cast<size_t>(i)] = 1;
    }
  }
}
}  // namespace

void CBaseMap::InitMap_ZivPoly_Pile() {
  m_mapZivPolyPile.DeepRemoveAll();
  if (g_pCurModel != nullptr) MapPilesToPolygons(g_pCurModel->m_aZivPoly, g_pCurModel->m_aPile, m_mapZivPolyPile);
}

void CBaseMap::InitMap_FsbZivPoly_Pile() {
  m_mapFsbZivPolyPile.DeepRemoveAll();
  if (g_pFsbModel != nullptr) MapPilesToPolygons(g_pFsbModel->m_aZivPoly, g_pFsbModel->m_aPile, m_mapFsbZivPolyPile);
}

void CBaseMap::InitMap_Raft_Pile() {
  m_mapRaftPile.DeepRemoveAll();
  CBaseModel* pm = g_pCurModel;
  if (pm == nullptr || pm->m_aPile.GetSize() == 0 || pm->m_pSpatialIndex == nullptr) return;
  std::vector<CPile*> piles;
  for (int r = 0; r < pm->m_aRaft.GetSize(); ++r) {
    CRaft* raft = pm->m_aRaft[r];
    if (raft == nullptr || raft->nMainRaftId != -1) continue;
    pm->m_pSpatialIndex->QueryPilesInPolygon(raft->m_poly, piles);
    for (CPile* p : piles) SetRaftPile(raft, p);
  }
}

void CBaseMap::InitMap_Raft_FeaPlate() {
  m_mapRaftFeaPlate.DeepRemoveAll();
  CBaseModel* pm = g_pCurModel;
  if (pm == nullptr) return;
  for (int i = 0; i < pm->m_aFeaPlate.GetSize(); ++i) {
    CFeaPlate* p = pm->m_aFeaPlate[i];
    if (p == nullptr) continue;
    const int r = p->GetRaftIndex();
    if (r < 0 || r >= pm->m_aRaft.GetSize()) continue;
    CRaft* raft = pm->m_aRaft[r];
    if (raft == nullptr || raft->nMainRaftId == -2) continue;
    if (raft->nMainRaftId == -1) {
      SetRaftFeaPlate(raft, p);
      continue;
    }
    if (raft->thick < 0.1 && raft->nCeng != 2 && raft->nCeng != 3) continue;  // an opening
    if (CRaft* main = GetRaftByID(*pm, raft->nMainRaftId)) SetRaftFeaPlate(main, p);
  }
}
