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
  // An empty pile list leaves the map empty and every region number untouched.
  if (piles.GetSize() == 0) return;
  std::vector<char> claimed(static_cast<size_t>(piles.GetSize()), 0);
  for (int k = 0; k < polys.GetSize(); ++k) {
    CZivPoly* poly = polys[k];
    // An excluded polygon claims nothing, so a pile inside it stays free for a later polygon.
    if (poly == nullptr || poly->m_bExclude == 1) continue;
    for (int i = 0; i < piles.GetSize(); ++i) {
      CPile* p = piles[i];
      // The claimed flag is tested before the geometry, so a placed pile costs no further
      // point-in-polygon test. If polygons 2 and 5 both accept a pile, it goes to 2, because the
      // outer loop runs in polygon order.
      if (p == nullptr || claimed[static_cast<size_t>(i)] != 0 || poly->m_poly.PtIn(p->m_pt, xTol::kTolDefault) == 0)
        continue;
      // The region is the polygon's own m_nIndex, not its position k. A pile that no polygon
      // accepts keeps the region it had before.
      p->m_nRegion = poly->m_nIndex;
      map.Append(poly, p);
      claimed[static_cast<size_t>(i)] = 1;
    }
  }
}
}  // namespace

void CBaseMap::InitMap_ZivPoly_Pile(const CBaseModel& model) {
  m_mapZivPolyPile.DeepRemoveAll();
  MapPilesToPolygons(model.m_aZivPoly, model.m_aPile, m_mapZivPolyPile);
}

// Clearing comes before the null test, so with no slab model the map ends up empty instead of
// keeping entries of an earlier one.
void CBaseMap::InitMap_FsbZivPoly_Pile(const CFsbModel* fsb) {
  m_mapFsbZivPolyPile.DeepRemoveAll();
  if (fsb != nullptr) MapPilesToPolygons(fsb->m_aZivPoly, fsb->m_aPile, m_mapFsbZivPolyPile);
}

void CBaseMap::InitMap_Raft_Pile(const CBaseModel& model) {
  m_mapRaftPile.DeepRemoveAll();
  if (model.m_aPile.GetSize() == 0 || model.m_pSpatialIndex == nullptr) return;
  std::vector<CPile*> piles;
  for (int r = 0; r < model.m_aRaft.GetSize(); ++r) {
    CRaft* raft = model.m_aRaft[r];
    // Only rafts marked -1 are queried; one that names a main raft, or is marked -2, gets no piles
    // here.
    if (raft == nullptr || raft->nMainRaftId != -1) continue;
    model.m_pSpatialIndex->QueryPilesInPolygon(raft->m_poly, piles);
    for (CPile* p : piles) SetRaftPile(raft, p);
  }
}

void CBaseMap::InitMap_Raft_FeaPlate(const CBaseModel& model) {
  m_mapRaftFeaPlate.DeepRemoveAll();
  for (int i = 0; i < model.m_aFeaPlate.GetSize(); ++i) {
    CFeaPlate* p = model.m_aFeaPlate[i];
    if (p == nullptr) continue;
    const int r = p->GetRaftIndex();
    // The plate's raft index is a position in m_aRaft, so it is range-checked before use; a plate
    // without a valid raft is left out.
    if (r < 0 || r >= model.m_aRaft.GetSize()) continue;
    CRaft* raft = model.m_aRaft[r];
    if (raft == nullptr || raft->nMainRaftId == -2) continue;
    if (raft->nMainRaftId == -1) {
      SetRaftFeaPlate(raft, p);
      continue;
    }
    if (raft->thick < 0.1 && raft->nCeng != 2 && raft->nCeng != 3) continue;  // an opening
    // The plates of a dependent raft are booked under its main raft, which is looked up by ID and
    // not by position. With nMainRaftId 4 they go to the raft whose ID is 4, and if there is none
    // the plate gets no entry.
    if (CRaft* main = GetRaftByID(model, raft->nMainRaftId)) SetRaftFeaPlate(main, p);
  }
}
