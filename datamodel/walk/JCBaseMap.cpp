#include "walk/JCBaseMap.h"

#include "fea/JCFeaPlate.h"
#include "model/JCBaseModel.h"

namespace {

void DeletePlateLists(JCMapZivPolyFeaPlate& map) {
  POSITION pos = map.GetStartPosition();
  while (pos) {
    JCZivPoly* poly = nullptr;
    JCFeaPlateList* list = nullptr;
    map.GetNextAssoc(pos, poly, list);
    delete list;
  }
  map.RemoveAll();
}

}  // namespace

JCBaseMap::JCBaseMap() = default;

JCBaseMap::~JCBaseMap() {
  DeletePlateLists(m_mapZivPolyFeaPlate);
  DeletePlateLists(m_mapZivPolyFeaPlateFsb);
  POSITION pos = m_mapZivLineFeaBrim.GetStartPosition();
  while (pos) {
    JCZivLine* line = nullptr;
    JCFeaBrimList* list = nullptr;
    m_mapZivLineFeaBrim.GetNextAssoc(pos, line, list);
    delete list;
  }
}

void JCBaseMap::SetZivPolyFeaPlate(JCZivPoly* poly, JCFeaPlate* plate, int fsb) {
  JCMapZivPolyFeaPlate& map = fsb ? m_mapZivPolyFeaPlateFsb : m_mapZivPolyFeaPlate;
  JCFeaPlateList* list = nullptr;
  if (!map.Lookup(poly, list) || !list) {
    list = new JCFeaPlateList;
    map.SetAt(poly, list);
  }
  list->AddTail(plate);
}

void JCBaseMap::InitMap_ZivPoly_FeaPlate() {
  DeletePlateLists(m_mapZivPolyFeaPlate);
  DeletePlateLists(m_mapZivPolyFeaPlateFsb);
  JCBaseModel* model = GetBaseModel();
  if (!model) return;
  const JCFeaPlateArray* sets[2] = {&model->m_DetailFeaPlateArray, &model->m_DetailFsbFeaPlateArray};
  for (int fsb = 0; fsb < 2; ++fsb)
    for (INT_PTR i = 0; i < sets[fsb]->GetSize(); ++i) {
      JCFeaPlate* plate = sets[fsb]->GetAt(i);
      if (!plate || plate->m_nPoly < 0) continue;
      if (JCZivPoly* poly = plate->GetPolyPtr()) {
        SetZivPolyFeaPlate(poly, plate, fsb);
        poly->m_dBotElev = plate->m_dBotElev;
      }
    }
}

JCFeaPlateList* JCBaseMap::GetPolyPlates(JCZivPoly* poly, int fsb) const {
  JCFeaPlateList* list = nullptr;
  (fsb ? m_mapZivPolyFeaPlateFsb : m_mapZivPolyFeaPlate).Lookup(poly, list);
  return list;
}
