/*
 * Changes the slab group of main-model plates through their hatches in the drawing. The pick loop
 * hands each selection to a handler that reads the current group and the pick mode from two
 * globals shared with the panel. From each hatch's tag it finds the plate, then updates the
 * colour, the plate's group id and the group's plate list. A second path moves one group's drawn
 * plates to another id without touching the lists.
 */
#include "shell/SlabGroupEdit.h"

#include <cstdint>

#include "common/ComFunc.h"
#include "shell/AttributeEdit.h"
#include "fea/CFeaPlate.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxXData.h"
#include "model/CBaseModel.h"
#include "model/CSlabGroup.h"

CSlabGroup* g_pCurSlabGroup = nullptr;
int g_nGroupPickMode = 0;

namespace {

constexpr const wchar_t* kGroupHatchKey = L"qz_FeaPlateGroup";

// Red sits in the low byte, so 0x8000 gives (0, 128, 0), a green. No group gives grey.
huxColor GroupColour(const CSlabGroup* g) {
  if (g == nullptr) return huxColor(150, 150, 150);
  const auto c = static_cast<std::uint32_t>(g->crColor);
  return huxColor(static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>(c >> 8 & 0xFF),
                  static_cast<std::uint8_t>(c >> 16 & 0xFF));
}

CSlabGroup* FindSlabGroup(int id) {
  CSlabGroup* g = nullptr;
  if (g_pCurModel == nullptr || !g_pCurModel->m_mapSlabGroup.Lookup(id, g)) return nullptr;
  return g;
}

huxCondition GroupHatchCondition() { return hucEntOnLayer(L"板元填充") & hucEntHasXDataset(kGroupHatchKey); }

void AssignGroupToPicked(const huxSelection& picked) {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  CSlabGroup* group = g_pCurSlabGroup;
  const bool add = g_nGroupPickMode == 0;
  // Grey in remove mode, and also in add mode while no group is current.
  const huxColor colour = GroupColour(add ? group : nullptr);
  GraphicFunc::OpenCurrentDB(1);
  if (m->m_aFeaPlate.GetSize() > 0) {
    for (std::uint64_t id : picked.Ids()) {
      // A return of 0 means the data set is present; other entities in the selection are passed
      // over.
      if (GraphicFunc::HasXDatasetAt(id, kGroupHatchKey) != 0) continue;
      CFeaPlate* p = AttributeTagElement(&m->m_aFeaPlate, id, kGroupHatchKey);
      if (p == nullptr) continue;
      // The element number from the tag is what arrPlates holds, not a pointer or an entity id.
      const int n = AttributeTagNumber(id, kGroupHatchKey);
      GraphicFunc::SetEntColorAt(id, colour);
      if (add) {
        // Without a current group the hatch has turned grey, but the plate keeps its group id.
        if (group == nullptr) continue;
        group->AddPlate(*m, n);
        p->m_nSlabGroup = group->nId;
      } else {
        // Out of the group the plate's id names, whichever group is current.
        if (CSlabGroup* own = FindSlabGroup(p->m_nSlabGroup)) {
          const int at = ComFunc::FindIntArray(own->arrPlates, n, -1);
          // The search gives -1 when the number is not listed; the plate's id is cleared all the
          // same.
          if (at >= 0) own->arrPlates.RemoveAt(at);
        }
        p->m_nSlabGroup = -1;
      }
    }
  }
  GraphicFunc::CloseCurrentDB();
  CommandFunc::RunCommand(L"_redraw");
}

}  // namespace

void EditSlabGroupByPick() {
  RunAttributePickLoop(AttributeLayers({L"板元填充"}), GroupHatchCondition(), AssignGroupToPicked);
}

void RefreshSlabGroupHatchesByGroup(int from, int to) {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr || m->m_aFeaPlate.GetSize() == 0) return;
  // Equal `from` and `to` leave membership as it is and only recolour, which the panel uses after
  // a colour change.
  const huxColor colour = GroupColour(to == -1 ? nullptr : FindSlabGroup(to));
  GraphicFunc::OpenCurrentDB(1);
  for (std::uint64_t id : AttributeFindAll(GroupHatchCondition())) {
    CFeaPlate* p = AttributeTagElement(&m->m_aFeaPlate, id, kGroupHatchKey);
    if (p == nullptr || p->m_nSlabGroup != from) continue;
    p->m_nSlabGroup = to;
    GraphicFunc::SetEntColorAt(id, colour);
  }
  GraphicFunc::CloseCurrentDB();
}
