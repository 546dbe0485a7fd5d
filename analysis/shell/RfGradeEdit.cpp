/*
 * Links the drawn grade texts and hatches to the grade definition ids held by plates and beam
 * elements, in the main model and in the waterproof-slab model. Each drawn entity carries a
 * dataset naming its kind and element; a condition finds the entities of one kind, and the dataset
 * key leads from an entity back to the element whose id is read or written. Texts are handled in
 * four passes, one for each kind, and hatches in two, for plates only. Picking, editing a
 * definition and refreshing all change the model field and the drawing together, between opening
 * and closing the current database.
 */
#include "shell/RfGradeEdit.h"

#include <cstdint>

#include "shell/AttributeEdit.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CRfGradeDef.h"
#include "model/CurCalPara.h"

// The definition that picks assign. While it is null a pick changes nothing.
CRfGradeDef* g_pCurRfGradeDef = nullptr;

namespace {

// Texts and hatches carry different datasets. The key used to find an entity must also be the one
// used to look up its element.
constexpr const wchar_t* kGradeTextKey = L"qz_RfGradeText";
constexpr const wchar_t* kGradeHatchKey = L"qz_RfGradeHatch";

// A COLORREF holds red in its lowest byte: 0x00204080 becomes red 0x80, green 0x40, blue 0x20.
huxColor GradeHatchColour(COLORREF c) {
  return huxColor(static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>(c >> 8 & 0xFF),
                  static_cast<std::uint8_t>(c >> 16 & 0xFF));
}

// Null stands both for no current model and for an id that is not in the map.
CRfGradeDef* FindRfGradeDef(int id) {
  CRfGradeDef* def = nullptr;
  if (g_pCurModel == nullptr || !g_pCurModel->m_mapRfGradeDef.Lookup(id, def)) return nullptr;
  return def;
}

// Text passes: plates and beam elements of the main model, then of the waterproof-slab model.
struct GradeTextPass {
  // The kind selects the drawn texts while the two flags select the element array. They have to
  // agree, or a text would be looked up in the wrong array.
  const wchar_t* kind;
  bool beam;
  bool fsb;
};
constexpr GradeTextPass kGradeTextPasses[] = {
    {L"qz_FeaPlate", false, false}, {L"qz_FeaBeam", true, false}, {L"qz_FsbPlate", false, true}, {L"qz_FsbBeam", true, true}};

CFeaPlateArray* GradePlates(bool fsb) {
  if (fsb) return g_pFsbModel != nullptr ? &g_pFsbModel->m_aFeaPlate : nullptr;
  return g_pCurModel != nullptr ? &g_pCurModel->m_aFeaPlate : nullptr;
}

CFeaBeamArray* GradeBeams(bool fsb) {
  if (fsb) return g_pFsbModel != nullptr ? &g_pFsbModel->m_aFeaBeam : nullptr;
  return g_pCurModel != nullptr ? &g_pCurModel->m_aFeaBeam : nullptr;
}

// An absent model and an empty array both give 0, so callers can skip the pass without telling
// them apart.
long long GradePassSize(const GradeTextPass& pass) {
  if (pass.beam) {
    const CFeaBeamArray* b = GradeBeams(pass.fsb);
    return b != nullptr ? b->GetSize() : 0;
  }
  const CFeaPlateArray* p = GradePlates(pass.fsb);
  return p != nullptr ? p->GetSize() : 0;
}

// The grade definition id field of the element a text of the pass names; null when none.
int* GradeDefField(std::uint64_t id, const GradeTextPass& pass, const wchar_t* key) {
  // The pointer leads into the element itself, so writing through it changes the model at once.
  if (pass.beam) {
    CFeaBeam* b = AttributeTagElement(GradeBeams(pass.fsb), id, key);
    return b != nullptr ? &b->m_nRfGradeDef : nullptr;
  }
  CFeaPlate* p = AttributeTagElement(GradePlates(pass.fsb), id, key);
  return p != nullptr ? &p->m_nRfGradeDef : nullptr;
}

// The element is used unchecked: call this only after GradeDefField has found it for the same id
// and pass with the text key.
int GradeOf(std::uint64_t id, const GradeTextPass& pass) {
  if (pass.beam) return AttributeTagElement(GradeBeams(pass.fsb), id, kGradeTextKey)->GetRfGrade();
  return AttributeTagElement(GradePlates(pass.fsb), id, kGradeTextKey)->CurRfGrade();
}

huxCondition GradeTextCondition(const wchar_t* kind) {
  return AttributeKindCondition(hucEntIsA(huxText::Desc()) & hucEntOnLayer(L"计算结果1") & hucEntHasXDataset(kGradeTextKey),
                                kGradeTextKey, kind);
}

huxCondition GradeHatchCondition(bool fsb) {
  return AttributeKindCondition(hucEntOnLayer(L"板元填充") & hucEntHasXDataset(kGradeHatchKey), kGradeHatchKey,
                                fsb ? L"qz_FsbPlate" : L"qz_FeaPlate");
}

void AssignGradeToPicked(const huxSelection& picked, const CRfGradeDef& def) {
  GraphicFunc::OpenCurrentDB(1);
  // Formed once, since every picked text receives the grade of the same definition.
  const CString text = GetRfGradeShortName(def.m_nGrade);
  for (const GradeTextPass& pass : kGradeTextPasses) {
    if (GradePassSize(pass) == 0) continue;
    // Each pass runs over the whole selection and takes only its own kind, so one pick may mix
    // plates and beams of both models.
    const huxFilter filter(GradeTextCondition(pass.kind));
    for (std::uint64_t id : picked.Ids()) {
      if (!filter.Filter(id)) continue;
      int* field = GradeDefField(id, pass, kGradeTextKey);
      if (field == nullptr) continue;
      *field = def.m_nID;
      GraphicFunc::SetEntColorAt(id, AttributeTextColour(true));
      GraphicFunc::SetTextEntStringAt(id, text);
    }
  }
  for (bool fsb : {false, true}) {
    CFeaPlateArray* plates = GradePlates(fsb);
    if (plates == nullptr || plates->GetSize() == 0) continue;
    const huxFilter filter(GradeHatchCondition(fsb));
    bool any = false;
    for (std::uint64_t id : picked.Ids()) {
      if (!filter.Filter(id)) continue;
      // Redrawing is requested only for a model that has a hatch in the selection.
      any = true;
      CFeaPlate* p = AttributeTagElement(plates, id, kGradeHatchKey);
      if (p == nullptr) continue;
      p->m_nRfGradeDef = def.m_nID;
      GraphicFunc::SetEntColorAt(id, GradeHatchColour(def.m_nColor));
    }
    if (any) CommandFunc::RunCommand(L"_redraw");
  }
  GraphicFunc::CloseCurrentDB();
}

}  // namespace

void EditRfGradeByPick() {
  // This filter is wider than the passes, as it checks neither the kind nor the layer of a text.
  // AssignGradeToPicked sorts the entities out and passes over those that no pass accepts.
  const huxCondition filter = (hucEntOnLayer(L"板元填充") & hucEntHasXDataset(kGradeHatchKey)) |
                              (hucEntIsA(huxText::Desc()) & hucEntHasXDataset(kGradeTextKey));
  RunAttributePickLoop(AttributeLayers({L"计算结果1", L"板元填充"}), filter, [](const huxSelection& picked) {
    // The current definition is read at every pick, so one chosen between two picks applies from
    // the next.
    if (g_pCurRfGradeDef != nullptr) AssignGradeToPicked(picked, *g_pCurRfGradeDef);
  });
}

void ModifyRfGradeDef(int id, int grade, int colour) {
  CRfGradeDef* def = FindRfGradeDef(id);
  if (def == nullptr) return;
  def->m_nGrade = grade;
  def->m_nColor = static_cast<COLORREF>(colour);
  // Passing the same id twice keeps every element on its definition and only renews the display.
  // For id 3, the elements with 3 keep it, and their texts and hatches take the new grade and
  // colour.
  RefreshRfGradeTextsByDef(id, id);
}

void SelectRfGradeTextsByDef(int id) {
  huxSelection selection;
  // The id -1 means no definition. It selects nothing, but the empty selection is still handed
  // over at the end.
  if (id != -1 && g_pCurModel != nullptr) {
    for (const GradeTextPass& pass : kGradeTextPasses) {
      if (GradePassSize(pass) == 0) continue;
      for (std::uint64_t e : AttributeFindAll(GradeTextCondition(pass.kind)))
        if (const int* field = GradeDefField(e, pass, kGradeTextKey); field != nullptr && *field == id) selection.Add(e);
    }
    // Rafts stand outside the passes because they have their own array and a differently named id
    // field.
    const huxCondition rafts = AttributeKindCondition(hucEntIsA(huxText::Desc()) & hucEntHasXDataset(kGradeTextKey),
                                                      kGradeTextKey, L"qz_Raft");
    for (std::uint64_t e : AttributeFindAll(rafts))
      if (const CRaft* r = AttributeTagElement(&g_pCurModel->m_aRaft, e, kGradeTextKey); r != nullptr && r->nRfGradeDefId == id)
        selection.Add(e);
  }
  CommandFunc::SetSelectSet(selection);
}

// A from of -1 takes every element whatever its id, and a to of -1 removes the definition. Any
// other unknown target returns before a change is made, so no element is given an id without a
// definition.
void RefreshRfGradeTextsByDef(int from, int to) {
  if (g_pCurModel == nullptr) return;
  const CRfGradeDef* toDef = to == -1 ? nullptr : FindRfGradeDef(to);
  if (to != -1 && toDef == nullptr) return;
  const CCalPara* para = CurCalParaPtr();
  // Without a target definition the colour is the default for the grade in the calculation
  // parameters, or for 0 when there are none.
  const COLORREF hatch = toDef != nullptr ? toDef->m_nColor : RfGradeDefaultColor(para != nullptr ? para->rfdj : 0);
  // The early returns all stand above this call, so the database is not left open by them.
  GraphicFunc::OpenCurrentDB(1);
  for (const GradeTextPass& pass : kGradeTextPasses) {
    if (GradePassSize(pass) == 0) continue;
    for (std::uint64_t id : AttributeFindAll(GradeTextCondition(pass.kind))) {
      int* field = GradeDefField(id, pass, kGradeTextKey);
      if (field == nullptr) continue;
      if (from == -1 || *field == from) {
        *field = to;
        // The grade is read after the new id is stored, so the text is formed from the element's
        // new state.
        GraphicFunc::SetTextEntStringAt(id, GetRfGradeShortName(GradeOf(id, pass)));
      }
      // The colour is set on every text of the pass, matched or not, and tells elements with a
      // definition from those without. With from 2 and to 5, a text on definition 7 keeps its id
      // and string but is still coloured as assigned.
      GraphicFunc::SetEntColorAt(id, AttributeTextColour(*field != -1));
    }
  }
  for (bool fsb : {false, true}) {
    CFeaPlateArray* plates = GradePlates(fsb);
    if (plates == nullptr || plates->GetSize() == 0) continue;
    const std::vector<std::uint64_t> found = AttributeFindAll(GradeHatchCondition(fsb));
    for (std::uint64_t id : found) {
      CFeaPlate* p = AttributeTagElement(plates, id, kGradeHatchKey);
      if (p == nullptr || (from != -1 && p->m_nRfGradeDef != from)) continue;
      p->m_nRfGradeDef = to;
      GraphicFunc::SetEntColorAt(id, GradeHatchColour(hatch));
    }
    if (!found.empty()) CommandFunc::RunCommand(L"_redraw");
  }
  GraphicFunc::CloseCurrentDB();
}
