// The command that draws the edge elements along the walls of every wall group.
#include "model/WallGroups.h"

#include "drawing/CBaseLayer.h"
#include "drawing/CZiziRedave.h"
#include "fea/CFeaBeam.h"
#include "graphics/GraphicFunc.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/DrawLayers.h"

// Rebuilds the wall groups from the model into a local array and draws, on the column layer, the
// lines of the edge elements that the base map holds for each wall's grid line.
void DrawWallGroupRigidLinks(const CBaseModel& model, const CZiziRedave* drawer) {
  const CBaseModel* m = &model;
  CWallGroupArray groups;
  BuildWallGroups(*m, groups);
  GraphicFunc::OpenCurrentDB(1);
  // Without a drawer or its layer table the layer number falls back to 0.
  const CBaseLayer* table = drawer != nullptr ? drawer->layer.get() : nullptr;
  UseResultLayer(table != nullptr ? table->columnLayer : 0, L"柱");
  for (INT_PTR g = 0; g < groups.GetSize(); ++g) {
    for (POSITION pos = groups[g]->m_listWall.GetHeadPosition(); pos != nullptr;) {
      const CShearWall* w = groups[g]->m_listWall.GetNext(pos);
      const CFeaBrimList* list = m->m_pBaseMap->m_mapZivLineFeaBrim.Find(m->m_aZivLine.GetAt(w->ngrid));
      // A grid line without recorded elements is passed over; the group's other walls still draw.
      if (list == nullptr) continue;
      for (INT_PTR k = 0; k < list->GetSize(); ++k) GraphicFunc::AddLine2d(list->GetAt(k)->m_line);
    }
  }
  groups.DeepRemoveAll();
  GraphicFunc::CloseCurrentDB();
}
