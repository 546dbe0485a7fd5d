/*
 * Keeps three things in step: the plate load definitions, the definition ids held by plates and
 * rafts, and the label texts in the drawing. One table row per load kind holds the text key and
 * the member pointers, so the same functions serve all five kinds and the named wrappers just pass
 * the kind. Picking gives a definition to the elements behind the picked labels. Refreshing swaps
 * one definition id for another and rewrites the labels, and both changing and deleting a
 * definition in use go through it. The waterproof-slab commands at the end write a plain value to
 * the plate and drop its definition instead.
 */
#include "shell/PlateLoadEdit.h"

#include <cstdint>

#include "classlib/CString.h"
#include "shell/AttributeEdit.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CPlateLoadDef.h"
#include "model/PlanQueries.h"
#include "winapi/WinUser.h"
#include "hostapi/VezaHost.h"

// Definition handed out by the pick loop. It is a second pointer to an object held in the model's
// map, so DeletePlateLoadDef nulls it when that object goes.
CPlateLoadDef* g_pCurPlateLoadDef = nullptr;

namespace {

// One load kind: its text key, the plate's definition id and own value, its look-up, the raft's id.
struct PlateLoadKindRow {
  // Names the extended data on the label; the filters look for it and the element index is read
  // through it.
  const wchar_t* key;
  // The plate member holds -1 when no definition applies.
  int CFeaPlate::*defId;
  double CFeaPlate::*own;
  double (CFeaPlate::*lookUp)() const;
  int CRaft::*raftDefId;  // null: rafts do not carry this kind
};
// Indexed directly by load kind, so the rows must stay in the order of the kind constants. The
// null raft member in three rows is what keeps rafts out of the loops for those kinds.
const PlateLoadKindRow kPlateLoadKinds[5] = {
    {L"qz_PlateDeadLoad", &CFeaPlate::m_nDeadDef, &CFeaPlate::m_dDead, &CFeaPlate::CurDeadLoad, nullptr},
    {L"qz_PlateLiveLoad", &CFeaPlate::m_nLiveDef, &CFeaPlate::m_dLive, &CFeaPlate::CurLiveLoad, nullptr},
    {L"qz_PlateLowWaterLoad", &CFeaPlate::m_nLowWaterDef, &CFeaPlate::m_dLowWater, &CFeaPlate::CurLowWaterLoad,
     &CRaft::nLowWaterDefId},
    {L"qz_PlateHighWaterLoad", &CFeaPlate::m_nHighWaterDef, &CFeaPlate::m_dHighWater, &CFeaPlate::CurHighWaterLoad,
     &CRaft::nHighWaterDefId},
    {L"qz_PlateRenfangLoad", &CFeaPlate::m_nRfLoadDef, &CFeaPlate::m_dRfLoad, &CFeaPlate::CurRenfangLoad, nullptr},
};

// Guards the index into kPlateLoadKinds, so the bound has to change together with the table.
bool PlateLoadKindValid(int kind) { return kind >= 0 && kind < 5; }

CPlateLoadDef* FindPlateLoadDef(int id) {
  CPlateLoadDef* def = nullptr;
  // No model and an unknown id both give null, so callers need one check.
  if (g_pCurModel == nullptr || !g_pCurModel->m_mapPlateLoadDef.Lookup(id, def)) return nullptr;
  return def;
}

// Element lists of a load kind, in pass order: main plates, waterproof-slab plates, rafts (water kinds).
enum PlateLoadList { kPlMain, kPlFsb, kPlRaft };

// Meant for the two plate lists: kPlRaft would get the main plates, so callers branch on rafts
// before they come here.
CFeaPlateArray* PlateLoadPlates(PlateLoadList list) {
  if (list == kPlFsb) return g_pFsbModel != nullptr ? &g_pFsbModel->m_aFeaPlate : nullptr;
  return g_pCurModel != nullptr ? &g_pCurModel->m_aFeaPlate : nullptr;
}

// Zero stands for a missing model, a kind rafts do not carry, or an empty list. Callers skip the
// list on zero, and this is why they can then use the array pointer and raftDefId without checking
// them for null.
long long PlateLoadListSize(PlateLoadList list, const PlateLoadKindRow& row) {
  if (list == kPlRaft)
    return row.raftDefId != nullptr && g_pCurModel != nullptr ? g_pCurModel->m_aRaft.GetSize() : 0;
  const CFeaPlateArray* plates = PlateLoadPlates(list);
  return plates != nullptr ? plates->GetSize() : 0;
}

huxCondition PlateLoadKindCondition(const PlateLoadKindRow& row, PlateLoadList list) {
  // Indexed by PlateLoadList, so the order has to match the enum.
  static const wchar_t* const keys[] = {L"qz_FeaPlate", L"qz_FsbPlate", L"qz_Raft"};
  return AttributeKindCondition(hucEntIsA(huxText::Desc()) & hucEntHasXDataset(row.key), row.key, keys[list]);
}

// Needs a current model and a row with a raft member. The raft keeps the id itself, then the
// setter for low or high water gets it together with both models; g_pFsbModel may be null here.
void SetRaftLoadDef(CRaft& r, const PlateLoadKindRow& row, int def) {
  r.*row.raftDefId = def;
  if (row.raftDefId == &CRaft::nLowWaterDefId)
    r.SetPlateLowWaterDef(*g_pCurModel, g_pFsbModel, def);
  else
    r.SetPlateHighWaterDef(*g_pCurModel, g_pFsbModel, def);
}

// Same preconditions as SetRaftLoadDef: a row that is not low water is read as high water.
double RaftLoadOf(const CRaft& r, const PlateLoadKindRow& row) {
  return row.raftDefId == &CRaft::nLowWaterDefId ? r.GetLowWaterLoad(*g_pCurModel) : r.GetHighWaterLoad(*g_pCurModel);
}

constexpr PlateLoadList kPlateLoadLists[] = {kPlMain, kPlFsb, kPlRaft};

void AssignPlateLoadToPicked(const huxSelection& picked, const PlateLoadKindRow& row, CPlateLoadDef& def) {
  if (g_pCurModel == nullptr) return;
  GraphicFunc::OpenCurrentDB(1);
  // Labels show one decimal: a definition of 12.34 reads 12.3, while the definition keeps the full
  // value.
  const CString text = AttributeFormat(L"%.1f", def.dValue);
  // Set for a non-empty pick before any filtering, so nonzero means the definition may be in use.
  // ModifyPlateLoadDef and DeletePlateLoadDef decide by it whether labels need a refresh.
  if (!picked.empty()) def.nUsed = 1;
  for (PlateLoadList list : kPlateLoadLists) {
    const long long size = PlateLoadListSize(list, row);
    if (size == 0) continue;
    // The whole pick is run through once per list, and the filter lets through the labels tagged
    // for that list. The index alone is ambiguous: main plate 5 and waterproof-slab plate 5 are
    // different elements.
    const huxFilter filter(PlateLoadKindCondition(row, list));
    for (std::uint64_t id : picked.Ids()) {
      if (!filter.Filter(id)) continue;
      const int n = AttributeTagIndex(id, row.key, size);
      if (n < 0) continue;
      if (list == kPlRaft) {
        CRaft* r = g_pCurModel->m_aRaft[n];
        if (r == nullptr) continue;
        SetRaftLoadDef(*r, row, def.nId);
      } else {
        CFeaPlate* p = PlateLoadPlates(list)->GetAt(n);
        if (p == nullptr) continue;
        // The definition's id is stored, not its value, so a later change of the definition can
        // find this plate again.
        p->*row.defId = def.nId;
      }
      GraphicFunc::SetEntColorAt(id, AttributeTextColour(true));
      GraphicFunc::SetTextEntStringAt(id, text);
    }
  }
  GraphicFunc::CloseCurrentDB();
}

}  // namespace

void EditPlateLoadByPick(int kind) {
  if (!PlateLoadKindValid(kind)) return;
  // A reference into the constant table, so the handler below can keep it.
  const PlateLoadKindRow& row = kPlateLoadKinds[kind];
  // The filter repeats the open layers, so labels on locked layers are never taken.
  const bool water = row.raftDefId != nullptr;
  const huxSelection layers = water ? AttributeLayers({L"板元", L"筏板标注", L"加厚区标注", L"防水板标注"})
                                    : AttributeLayers({L"板元"});
  const huxCondition filter = water ? AttributeTextOnLayers({L"板元", L"筏板标注", L"加厚区标注", L"防水板标注"}, row.key)
                                    : AttributeTextOnLayers({L"板元"}, row.key);
  RunAttributePickLoop(layers, filter,
                       [&row](const huxSelection& picked) {
                         // Read anew at each pick: a definition chosen while the loop runs applies
                         // from the next pick on, and with none chosen the pick changes nothing.
                         if (g_pCurPlateLoadDef != nullptr) AssignPlateLoadToPicked(picked, row, *g_pCurPlateLoadDef);
                       });
}

void EditPlateDeadLoadByPick() { EditPlateLoadByPick(kPlateDeadLoad); }
void EditPlateLiveLoadByPick() { EditPlateLoadByPick(kPlateLiveLoad); }
void EditPlateLowWaterLoadByPick() { EditPlateLoadByPick(kPlateLowWaterLoad); }
void EditPlateHighWaterLoadByPick() { EditPlateLoadByPick(kPlateHighWaterLoad); }
void EditPlateRenfangLoadByPick() { EditPlateLoadByPick(kPlateRenfangLoad); }

// Works from the labels, so an element without a label in the drawing keeps its id. As from, -1
// matches every element; as to, it removes the definition and the label falls back to the
// looked-up load. With from 7 and to -1, a plate holding 7 gets -1 and its looked-up load as text,
// while a plate holding 3 keeps both id and text.
void RefreshPlateLoadTextsByDef(int kind, int from, int to) {
  if (!PlateLoadKindValid(kind) || g_pCurModel == nullptr) return;
  const PlateLoadKindRow& row = kPlateLoadKinds[kind];
  const CPlateLoadDef* toDef = to == -1 ? nullptr : FindPlateLoadDef(to);
  // An unknown target id stops here, before any element could be given an id that has no
  // definition.
  if (to != -1 && toDef == nullptr) return;
  GraphicFunc::OpenCurrentDB(1);
  for (PlateLoadList list : kPlateLoadLists) {
    const long long size = PlateLoadListSize(list, row);
    if (size == 0) continue;
    for (std::uint64_t id : AttributeFindAll(PlateLoadKindCondition(row, list))) {
      const int n = AttributeTagIndex(id, row.key, size);
      if (n < 0) continue;
      int now = -1;
      if (list == kPlRaft) {
        CRaft* r = g_pCurModel->m_aRaft[n];
        if (r == nullptr) continue;
        if (from == -1 || r->*row.raftDefId == from) {
          // Stored before the text is built, because with to at -1 RaftLoadOf must read the load
          // as it is without the old definition.
          SetRaftLoadDef(*r, row, to);
          GraphicFunc::SetTextEntStringAt(id, AttributeFormat(L"%.1f", toDef != nullptr ? toDef->dValue : RaftLoadOf(*r, row)));
        }
        now = r->*row.raftDefId;
      } else {
        CFeaPlate* p = PlateLoadPlates(list)->GetAt(n);
        if (p == nullptr) continue;
        if (from == -1 || p->*row.defId == from) {
          // Same order as for rafts: the look-up on the next line has to see the new id.
          p->*row.defId = to;
          GraphicFunc::SetTextEntStringAt(id, AttributeFormat(L"%.1f", toDef != nullptr ? toDef->dValue : (p->*row.lookUp)()));
        }
        now = p->*row.defId;
      }
      // Runs for labels that did not match from as well; the colour follows the id the element
      // holds now, with -1 coloured as having no definition.
      GraphicFunc::SetEntColorAt(id, AttributeTextColour(now != -1));
    }
  }
  GraphicFunc::CloseCurrentDB();
}

void RefreshPlateDeadLoadTextsByDef(int from, int to) { RefreshPlateLoadTextsByDef(kPlateDeadLoad, from, to); }
void RefreshPlateLiveLoadTextsByDef(int from, int to) { RefreshPlateLoadTextsByDef(kPlateLiveLoad, from, to); }
void RefreshPlateLowWaterLoadTextsByDef(int from, int to) { RefreshPlateLoadTextsByDef(kPlateLowWaterLoad, from, to); }
void RefreshPlateHighWaterLoadTextsByDef(int from, int to) { RefreshPlateLoadTextsByDef(kPlateHighWaterLoad, from, to); }
void RefreshPlateRenfangLoadTextsByDef(int from, int to) { RefreshPlateLoadTextsByDef(kPlateRenfangLoad, from, to); }

void SelectPlateLoadTextsByDef(int kind, int id) {
  huxSelection selection;
  // Id -1, an invalid kind or a missing model skips the search, yet the empty selection is still
  // passed on at the end.
  if (id != -1 && PlateLoadKindValid(kind) && g_pCurModel != nullptr) {
    const PlateLoadKindRow& row = kPlateLoadKinds[kind];
    for (PlateLoadList list : kPlateLoadLists) {
      const long long size = PlateLoadListSize(list, row);
      if (size == 0) continue;
      for (std::uint64_t e : AttributeFindAll(PlateLoadKindCondition(row, list))) {
        const int n = AttributeTagIndex(e, row.key, size);
        if (n < 0) continue;
        if (list == kPlRaft) {
          if (const CRaft* r = g_pCurModel->m_aRaft[n]; r != nullptr && r->*row.raftDefId == id) selection.Add(e);
        } else if (const CFeaPlate* p = PlateLoadPlates(list)->GetAt(n); p != nullptr && p->*row.defId == id) {
          selection.Add(e);
        }
      }
    }
  }
  CommandFunc::SetSelectSet(selection);
}

void SelectPlateDeadLoadTextsByDef(int id) { SelectPlateLoadTextsByDef(kPlateDeadLoad, id); }
void SelectPlateLiveLoadTextsByDef(int id) { SelectPlateLoadTextsByDef(kPlateLiveLoad, id); }
void SelectPlateLowWaterLoadTextsByDef(int id) { SelectPlateLoadTextsByDef(kPlateLowWaterLoad, id); }
void SelectPlateHighWaterLoadTextsByDef(int id) { SelectPlateLoadTextsByDef(kPlateHighWaterLoad, id); }
void SelectPlateRenfangLoadTextsByDef(int id) { SelectPlateLoadTextsByDef(kPlateRenfangLoad, id); }

// Returns null without a model. The new object stays in the model's map until DeletePlateLoadDef
// frees it, so the caller must not delete it. It starts as unused and no element refers to it yet.
CPlateLoadDef* AddPlateLoadDef(double value, int kind) {
  if (g_pCurModel == nullptr) return nullptr;
  auto* def = new CPlateLoadDef();
  def->nId = GetFreePlateLoadDefNo();
  def->nKind = kind;
  def->dValue = value;
  def->nUsed = 0;
  g_pCurModel->m_mapPlateLoadDef.SetAt(def->nId, def);
  return def;
}

void ModifyPlateLoadDef(int id, double value) {
  CPlateLoadDef* def = FindPlateLoadDef(id);
  if (def == nullptr) return;
  def->dValue = value;
  // The same id as from and to leaves the assignments alone and just rewrites the labels. The
  // refresh reads the value from the definition, so it must be stored first.
  if (def->nUsed != 0) RefreshPlateLoadTextsByDef(def->nKind, id, id);
}

void DeletePlateLoadDef(int id) {
  CPlateLoadDef* def = FindPlateLoadDef(id);
  if (def == nullptr) return;
  if (def->nUsed != 0) {
    if (AfxMessageBox(QGetLanguageCode() == 1 ? L"The value is in use;\nonce deleted the program calculates it.\nGo on?" : L"当前值正在被使用，\n删除后由程序自动计算，\n是否继续?", MB_YESNO) != IDYES) return;
    // Elements let go of the id while the definition still exists, and their labels change to the
    // looked-up load. After that the map entry and the current-definition pointer go, and the
    // object is freed last, so neither is left pointing to it.
    RefreshPlateLoadTextsByDef(def->nKind, id, -1);
  }
  g_pCurModel->m_mapPlateLoadDef.RemoveKey(id);
  if (g_pCurPlateLoadDef == def) g_pCurPlateLoadDef = nullptr;
  delete def;
}

namespace {

// A waterproof-slab design-view loop: picked waterproof-slab plate texts carrying the key take the value.
void EditFsbLoadByPick(const wchar_t* key, int kind, double value) {
  // The kind is used as an index without a check; callers have to pass one of the kind constants.
  const PlateLoadKindRow& row = kPlateLoadKinds[kind];
  const huxCondition texts = hucEntIsA(huxText::Desc()) & hucEntHasXDataset(key);
  // The handler captures the locals of this function by reference, so it may run only while this
  // call is active.
  RunAttributePickLoop(
      AttributeLayers({L"板元", L"防水板"}), texts,
      [&](const huxSelection& picked) {
        if (g_pFsbModel == nullptr || g_pFsbModel->m_aFeaPlate.GetSize() == 0) return;
        CFeaPlateArray& plates = g_pFsbModel->m_aFeaPlate;
        // The loop's own condition asks just for a text with the key, which main-plate labels can
        // meet too. This narrower one keeps waterproof-slab labels, since the index is applied to
        // that model's plates.
        const huxFilter fsb(AttributeKindCondition(texts, key, L"qz_FsbPlate"));
        const CString text = AttributeFormat(L"%.1f", value);
        GraphicFunc::OpenCurrentDB(1);
        for (std::uint64_t id : picked.Ids()) {
          if (!fsb.Filter(id)) continue;
          CFeaPlate* p = AttributeTagElement(&plates, id, key);
          if (p == nullptr) continue;
          p->*row.own = value;  // the plate's own value, so its look-up gives it
          // If the old id stayed, a later refresh for that definition would match this plate again
          // and replace its text.
          p->*row.defId = -1;
          GraphicFunc::SetEntColorAt(id, AttributeTextColour(true));
          GraphicFunc::SetTextEntStringAt(id, text);
        }
        GraphicFunc::CloseCurrentDB();
      },
      false);
}

}  // namespace

// These commands take the number itself: no definition is created, looked up or marked as used.
void EditFsbDeadLoadByPick(double value) { EditFsbLoadByPick(L"qz_PlateDeadLoad", kPlateDeadLoad, value); }
void EditFsbLiveLoadByPick(double value) { EditFsbLoadByPick(L"qz_PlateLiveLoad", kPlateLiveLoad, value); }
void EditFsbHighWaterLoadByPick(double value) {
  EditFsbLoadByPick(L"qz_PlateWaterHighLoad", kPlateHighWaterLoad, value);
}
void EditFsbRenfangLoadByPick(double value) { EditFsbLoadByPick(L"qz_PlateRenfangLoad", kPlateRenfangLoad, value); }

