#include "stages/UnsupportedRegions.h"

#include "fea/CFeaPlate.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CZivPoly.h"

std::vector<UnsupportedRegion> FindUnsupportedRegions(const CBaseModel& model) {
  std::vector<UnsupportedRegion> out;
  if (model.m_pBaseMap == nullptr) return out;
  for (INT_PTR i = 0; i < model.m_aZivPoly.GetSize(); ++i) {
    const CZivPoly* z = model.m_aZivPoly[i];
    if (z == nullptr || z->m_nOwner < 0 || z->m_nOwner > 9999) continue;
    const CFeaPlateList* plates = model.m_pBaseMap->m_mapZivPolyFeaPlate.Find(z);
    if (plates == nullptr || plates->GetSize() == 0 || z->CountPiles() != 0) continue;
    double area = 0.0;
    bool soil = false;
    for (const CFeaPlate* p : *plates) {
      if (p == nullptr) continue;
      soil = soil || p->GetSoilK() >= 1.0;
      area += p->m_dArea * 1e-6;
    }
    if (!soil) out.push_back({z->m_nOwner, static_cast<int>(i), area});
  }
  return out;
}

CString UnsupportedRegionText(const UnsupportedRegion& r, bool english) {
  CString s;
  if (english)
    s.Format(L"[unsupported slab] raft FB-%d, region %d (%.1f m²): neither soil nor pile carries it (the soil "
             L"carries no load and the region holds no pile)",
             r.raft + 1, r.region + 1, r.area);
  else
    s.Format(L"[无支承板区] 筏板FB-%d的区域%d(%.1f m²)下既无土也无桩承担荷载(地基土不分担荷载，该区无桩)", r.raft + 1,
             r.region + 1, r.area);
  return s;
}
