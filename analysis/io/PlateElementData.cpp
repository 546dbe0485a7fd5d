/*
 * Writes the region polygons, nodes and plates of the main model and of the waterproof-slab model
 * into one binary archive. Each store routine writes a count and then that many records, and runs
 * for the main model first. Apart from the leading version number nothing marks the values, so a
 * reader depends on their exact order and types.
 */
#include "io/PlateElementData.h"

#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "io/ArchiveFiles.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "model/CZivPoly.h"

namespace {

template <class List>
int CountOf(const List* list) {
  // A missing list counts as empty: without a waterproof-slab model its three lists are written as
  // zero counts and the layout stays the same.
  return list != nullptr ? static_cast<int>(list->GetSize()) : 0;
}

// A null slot is written as an empty record so that later records keep their positions.
void StorePolygons(CArchive& ar, const CZivPolyArray* polys) {
  const int n = CountOf(polys);
  ar << n;
  for (int i = 0; i < n; ++i) {
    const CZivPoly* z = polys->GetAt(i);
    const int verts = z != nullptr ? z->m_poly.NumVerts() : 0;
    ar << verts;
    for (int k = 0; k < verts; ++k) ar << z->m_poly[k].x << z->m_poly[k].y;
    ar << (z != nullptr && z->m_bExclude != 0 ? 1 : 0) << (z != nullptr ? z->m_nOwner : -1);
  }
}

void StoreNodes(CArchive& ar, const CFeaPointArray* nodes) {
  const int n = CountOf(nodes);
  ar << n;
  for (int i = 0; i < n; ++i) {
    const CFeaPoint* p = nodes->GetAt(i);
    ar << (p != nullptr ? p->m_pos.x : 0.0) << (p != nullptr ? p->m_pos.y : 0.0);
  }
}

// Node numbers are the numbers the nodes carry (their list index for mesh nodes).
void StorePlates(CArchive& ar, const CFeaPlateArray* plates, const CFeaPointArray* nodes) {
  const int n = CountOf(plates);
  ar << n;
  for (int i = 0; i < n; ++i) {
    const CFeaPlate* p = plates->GetAt(i);
    if (p == nullptr) {
      // The same order as a real plate: centre, owner, column, a node count of 0 with no numbers
      // after it, then the region.
      ar << 0.0 << 0.0 << -1 << -1 << 0 << 99999;
      continue;
    }
    ar << p->m_pt.x << p->m_pt.y << p->m_nOwner << p->m_nColumn;
    const int k = static_cast<int>(p->m_aNode.GetSize());
    ar << k;
    for (int j = 0; j < k; ++j) {
      const int index = p->m_aNode[j];
      // An index outside the list has no node to ask, so the index itself is written and the count
      // before it still holds.
      const CFeaPoint* node = index >= 0 && index < CountOf(nodes) ? nodes->GetAt(index) : nullptr;
      ar << (node != nullptr ? node->m_nIndex : index);
    }
    ar << p->m_nRegion;
  }
}

}  // namespace

int SaveElementData() {
  if (g_pCurModel == nullptr) return 0;
  CString folder;
  GetResultPath(folder);
  return SaveElementData(*g_pCurModel, g_pFsbModel, folder);
}

int SaveElementData(const CBaseModel& model, const CFsbModel* fsb, const CString& resultFolder) {
  return StoreResultArchive(resultFolder, L"element.data", [&model, fsb](CArchive& ar) {
    const CBaseModel& m = model;
    const CFsbModel* w = fsb;
    ar << kArchiveVersion;
    StorePolygons(ar, &m.m_aZivPoly);
    StorePolygons(ar, w != nullptr ? &w->m_aZivPoly : nullptr);
    StoreNodes(ar, &m.m_aFeaPoint);
    StoreNodes(ar, w != nullptr ? &w->m_aFeaPoint : nullptr);
    StorePlates(ar, &m.m_aFeaPlate, &m.m_aFeaPoint);
    StorePlates(ar, w != nullptr ? &w->m_aFeaPlate : nullptr, w != nullptr ? &w->m_aFeaPoint : nullptr);
  });
}
