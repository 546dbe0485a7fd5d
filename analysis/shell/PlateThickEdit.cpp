/*
 * Assigns thickness definitions to finite-element plates of the main and waterproof-slab models
 * and keeps their tagged texts and hatches in step. A drawn entity leads to its plate through the
 * number in its tag, so edits go from entity to plate and back to the entity's string or colour.
 * Picking, replacement and selection share the kThickPasses table, which pairs an entity sort with
 * a model. A plate holds both a definition id and a copy of its thickness, so changing or deleting
 * a definition ends in RefreshPlateThickTextsByDef. That function reaches plates through their
 * drawn entities, not through the plate lists.
 */
#include "shell/PlateThickEdit.h"

#include <cstdint>
#include <vector>

#include "classlib/CString.h"
#include "drawing/CZiziRedave.h"
#include "shell/AttributeEdit.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxSelection.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "model/CBaseModel.h"
#include "model/CPlateThickDef.h"

// Points into the main model's definition table and does not own the record; DeletePlateThickDef
// clears it before freeing that record.
CPlateThickDef* g_pCurPlateThickDef = nullptr;

namespace {

constexpr const wchar_t* kThickTextKey = L"qz_PlateThickText";
constexpr const wchar_t* kThickHatchKey = L"qz_PlateThickHatch";
constexpr const wchar_t* kThickTextLayer = L"计算结果1";
constexpr const wchar_t* kThickHatchLayer = L"板元填充";

// One pass over the tagged entities: texts or hatches, of the main or the waterproof-slab model.
struct ThickPass {
  bool hatch;
  bool fsb;
};
// Text passes must stay ahead of hatch passes: RefreshPlateThickTextsByDef compares a text with
// the plate's present id and a hatch with the id saved beforehand. With hatches first, a plate
// would already carry the new id when its text came up, and the text would be left as it was.
constexpr ThickPass kThickPasses[4] = {{false, false}, {false, true}, {true, false}, {true, true}};

CFeaPlateArray* ThickPlateList(bool fsb) {
  if (fsb) return g_pFsbModel != nullptr ? &g_pFsbModel->m_aFeaPlate : nullptr;
  return g_pCurModel != nullptr ? &g_pCurModel->m_aFeaPlate : nullptr;
}

huxCondition ThickEntityCondition(bool hatch) {
  if (hatch) return hucEntOnLayer(kThickHatchLayer) & hucEntHasXDataset(kThickHatchKey);
  return hucEntIsA(huxText::Desc()) & hucEntOnLayer(kThickTextLayer) & hucEntHasXDataset(kThickTextKey);
}

huxCondition ThickKindCondition(const ThickPass& pass) {
  return AttributeKindCondition(ThickEntityCondition(pass.hatch), pass.hatch ? kThickHatchKey : kThickTextKey,
                                pass.fsb ? L"qz_FsbPlate" : L"qz_FeaPlate");
}

// The plate a tagged entity stands for; null when its number lies outside the plate list.
CFeaPlate* ThickTaggedPlate(std::uint64_t id, const ThickPass& pass, CFeaPlateArray& plates) {
  return AttributeTagElement(&plates, id, pass.hatch ? kThickHatchKey : kThickTextKey);
}

// Rounds to a whole number for display; the plate keeps the full value, so 249.6 shows as "250".
CString ThickText(double thickness) {
  CString s;
  s.Format(L"%.0f", thickness);
  return s;
}

// COLORREF holds red in the lowest byte, then green, then blue: 0x00FF8000 gives red 0, green 128,
// blue 255. A plate without a definition gets mid grey.
huxColor ThickHatchColour(const CPlateThickDef* def) {
  if (def == nullptr) return huxColor(150, 150, 150);
  const auto c = static_cast<std::uint32_t>(def->m_nColor);
  return huxColor(static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>(c >> 8 & 0xFF),
                  static_cast<std::uint8_t>(c >> 16 & 0xFF));
}

// An id of -1 means the plate has no definition and uses its own thickness.
huxColor ThickTextColour(const CFeaPlate& p) { return AttributeTextColour(p.m_nThickDef != -1); }

CPlateThickDef* FindThickDef(int id) {
  CPlateThickDef* def = nullptr;
  if (g_pCurModel == nullptr || !g_pCurModel->m_mapPlateThickDef.Lookup(id, def)) return nullptr;
  return def;
}

// The picked entities that pass a pass's kind filter take the definition.
void AssignThickToPicked(const huxSelection& picked, const CPlateThickDef& def) {
  // One pick can mix texts and hatches of both models, so every pass runs over the same ids and
  // takes those that fit its own condition.
  GraphicFunc::OpenCurrentDB(1);
  const CString text = ThickText(def.m_dThick);
  for (const ThickPass& pass : kThickPasses) {
    CFeaPlateArray* plates = ThickPlateList(pass.fsb);
    if (plates == nullptr || plates->GetSize() == 0) continue;
    const huxFilter kind(ThickKindCondition(pass));
    bool passed = false;
    for (std::uint64_t id : picked.Ids()) {
      if (!kind.Filter(id)) continue;
      passed = true;
      CFeaPlate* p = ThickTaggedPlate(id, pass, *plates);
      if (p == nullptr) continue;
      p->m_nThickDef = def.m_nID;
      // The thickness is copied next to the id, so a later change to the definition does not reach
      // the plate by itself.
      p->m_dThick = def.m_dThick;
      if (pass.hatch) {
        GraphicFunc::SetEntColorAt(id, ThickHatchColour(&def));
      } else {
        GraphicFunc::SetEntColorAt(id, AttributeTextColour(true));
        GraphicFunc::SetTextEntStringAt(id, text);
      }
    }
    if (pass.hatch && passed) CommandFunc::RunCommand(L"_redraw");
  }
  GraphicFunc::CloseCurrentDB();
}

}  // namespace

void EditPlateThickByPick() {
  huxSelection layers;
  if (g_pDrawer != nullptr) {
    layers.Add(g_pDrawer->layer->resultLayer);
    layers.Add(g_pDrawer->layer->plateFillLayer);
  }
  // The current definition is read when a pick arrives, not when the loop starts, so a definition
  // chosen in between applies to the next pick.
  RunAttributePickLoop(layers, ThickEntityCondition(false) | ThickEntityCondition(true), [](const huxSelection& picked) {
    if (g_pCurPlateThickDef != nullptr) AssignThickToPicked(picked, *g_pCurPlateThickDef);
  });
}

void RefreshPlateThickTextsByDef(int from, int to) {
  if (g_pCurModel == nullptr) return;
  const CPlateThickDef* toDef = to == -1 ? nullptr : FindThickDef(to);
  // Beyond this check a null toDef can only mean "back to the plate's own thickness".
  if (to != -1 && toDef == nullptr) return;
  // Hatches match against the ids the plates had before the text passes, so a plate with both a text
  // and a hatch gets both changed.
  std::vector<int> before[2];
  // Null plates get a slot as well, so that a position in the saved list equals the plate's
  // position in its array.
  for (int fsb = 0; fsb < 2; ++fsb)
    if (CFeaPlateArray* plates = ThickPlateList(fsb != 0))
      for (CFeaPlate* p : *plates) before[fsb].push_back(p != nullptr ? p->m_nThickDef : -1);
  GraphicFunc::OpenCurrentDB(1);
  for (const ThickPass& pass : kThickPasses) {
    CFeaPlateArray* plates = ThickPlateList(pass.fsb);
    if (plates == nullptr || plates->GetSize() == 0) continue;
    huxSelection found;
    GraphicFunc::FilterEntities(ThickKindCondition(pass), found);
    for (std::uint64_t id : found.Ids()) {
      CFeaPlate* p = ThickTaggedPlate(id, pass, *plates);
      if (p == nullptr) continue;
      // With from 3 and to 5, the text pass sets the plate to 5; its hatch still finds 3 in the
      // saved list and is recoloured too. The null check on p has already ruled out tag numbers
      // beyond the list.
      const int had = pass.hatch ? before[pass.fsb ? 1 : 0][AttributeTagNumber(id, kThickHatchKey)] : p->m_nThickDef;
      const bool match = from == -1 || had == from;
      if (match) {
        p->m_nThickDef = to;
        p->m_dThick = toDef != nullptr ? toDef->m_dThick : p->m_dOwnThick;
      }
      if (pass.hatch) {
        if (match) GraphicFunc::SetEntColorAt(id, ThickHatchColour(toDef));
      } else {
        if (match) GraphicFunc::SetTextEntStringAt(id, ThickText(p->m_dThick));
        // Texts that did not match are coloured as well, so after a run each text found shows
        // whether its plate carries a definition.
        GraphicFunc::SetEntColorAt(id, ThickTextColour(*p));
      }
    }
    if (pass.hatch && !found.empty()) CommandFunc::RunCommand(L"_redraw");
  }
  GraphicFunc::CloseCurrentDB();
}

// An id of -1 skips the search, and the empty set then replaces the host's selection.
void SelectPlateThickTextsByDef(int id) {
  huxSelection selection;
  if (id != -1) {
    for (const ThickPass& pass : kThickPasses) {
      if (pass.hatch) continue;
      CFeaPlateArray* plates = ThickPlateList(pass.fsb);
      if (plates == nullptr || plates->GetSize() == 0) continue;
      huxSelection found;
      GraphicFunc::FilterEntities(ThickKindCondition(pass), found);
      for (std::uint64_t e : found.Ids()) {
        const CFeaPlate* p = ThickTaggedPlate(e, pass, *plates);
        if (p != nullptr && p->m_nThickDef == id) selection.Add(e);
      }
    }
  }
  CommandFunc::SetSelectSet(selection);
}

CPlateThickDef* AddPlateThickDef(double thickness, int colour) {
  if (g_pCurModel == nullptr) return nullptr;
  CPlateThickDefMap& table = g_pCurModel->m_mapPlateThickDef;
  // Starting at 0 makes the first id 1 and keeps clear of -1. Gaps are not refilled: ids 2 and 7
  // give 8, and ids above the user limit are not counted.
  int last = 0;
  for (POSITION pos = table.GetStartPosition(); pos != nullptr;) {
    int key = 0;
    CPlateThickDef* def = nullptr;
    table.GetNextAssoc(pos, key, def);
    if (def != nullptr && def->m_nID <= CPlateThickDef::kLastUserId && def->m_nID > last) last = def->m_nID;
  }
  auto* def = new CPlateThickDef();
  def->m_nID = last + 1;
  def->m_dThick = thickness;
  def->m_nColor = static_cast<COLORREF>(colour);
  // The table keeps the raw pointer and DeletePlateThickDef frees it, so callers must not delete
  // the returned record.
  table.SetAt(def->m_nID, def);
  return def;
}

void ModifyPlateThickDef(int id, double thickness, int colour) {
  CPlateThickDef* def = FindThickDef(id);
  if (def == nullptr) return;
  def->m_dThick = thickness;
  def->m_nColor = static_cast<COLORREF>(colour);
  // The same id on both sides changes no assignment but copies the new thickness into the plates
  // and rewrites their texts and hatch colours.
  RefreshPlateThickTextsByDef(id, id);
}

void DeletePlateThickDef(int id) {
  CPlateThickDef* def = FindThickDef(id);
  if (def == nullptr) return;
  // Passing -1 gives the matched plates m_dOwnThick and turns their hatches grey.
  RefreshPlateThickTextsByDef(id, -1);
  g_pCurModel->m_mapPlateThickDef.RemoveKey(id);
  if (g_pCurPlateThickDef == def) g_pCurPlateThickDef = nullptr;  // no pick may use a deleted record
  delete def;
}
