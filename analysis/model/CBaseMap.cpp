#include "model/CBaseMap.h"

#include <utility>

#include "model/CBaseModel.h"
#include "model/CZivLine.h"
#include "model/CZivRoom.h"
#include "winapi/Threads.h"

CBaseMap::~CBaseMap() = default;

const CLineElemList* CBaseMap::FindLineElems(int line) const {
  if (line < 0 || line >= static_cast<int>(m_lineElems.size()) || m_lineElems[line].empty()) return nullptr;
  return &m_lineElems[line];
}

void CBaseMap::SetLineElems(int line, CLineElemList elems) {
  if (line < 0) return;
  if (line >= static_cast<int>(m_lineElems.size())) m_lineElems.resize(line + 1);
  m_lineElems[line] = std::move(elems);
}

const std::vector<CZivRoom*>* CBaseMap::FindLineRooms(const CZivLine* line) const {
  const auto it = m_mapLineRoom.find(line);
  return it != m_mapLineRoom.end() ? &it->second : nullptr;
}

void CBaseMap::BuildAll(CBaseModel& model, CFsbModel* fsb) {
  // The polygons' and rafts' maps of the nodes, edges and plates on a thread of their own beside the
  // others (each map filled by one, the elements only read there but for the polygons' base
  // elevation, which the others do not read).
  const auto elementMaps = [this, &model, fsb] {
    InitMap_ZivPoly_FeaPoint(model, fsb);
    InitMap_ZivPoly_FeaBrim(model, fsb);
    InitMap_ZivPoly_FeaPlate(model, fsb);
    InitMap_Raft_FeaPlate(model);
  };
  SideJob side(elementMaps);
  InitMap_ZivNode_FeaPoint(model, fsb);
  InitMap_ZivLine_FeaBrim(model, fsb);
  side.RunHereUnlessStarted();
  InitMap_ZivPoly_FeaBeam(model);
  InitMap_ZivPoly_Pile(model);
  InitMap_Raft_Pile(model);
  InitMap_Wall_FeaPoint(model, fsb);
  InitMap_FsbZivPoly_Pile(fsb);
  model.BuildPoint3DGroups();
  side.Join();
}

void CBaseMap::BuildLineRoomMap() {
  m_mapLineRoom.clear();
  CBaseModel* pm = g_pCurModel;
  if (pm == nullptr) return;
  for (int r = 0; r < pm->m_aZivRoom.GetSize(); ++r) {
    CZivRoom* room = pm->m_aZivRoom[r];
    if (room == nullptr) continue;
    for (int k = 0; k < room->m_aGrid.GetSize(); ++k) {
      const int g = room->m_aGrid[k];
      if (g >= 0 && g < pm->m_aZivLine.GetSize() && pm->m_aZivLine[g] != nullptr) AddLineRoom(pm->m_aZivLine[g], room);
    }
  }
}
