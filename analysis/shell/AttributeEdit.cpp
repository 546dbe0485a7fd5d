/*
 * Lets the engineer give subgrade moduli and pile stiffnesses to model elements by picking their
 * texts on the drawing, and rewrites the texts to match. Item 0 of a text's tag is the element
 * number, which the tag helpers turn into an element pointer, or null when it does not fit the
 * list. The three edit commands hand a filter and a callback to one shared pick loop, which saves
 * the archives after picking ends. Elements store the id of a definition, not its pointer, with -1
 * for none, so deleting a definition first puts the elements back to their own values and then
 * frees it.
 */
#include "shell/AttributeEdit.h"


#include "classlib/CString.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "hostapi/VezaHost.h"
#include "io/AnalysisArchives.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "shell/ResultPanels.h"
#include "ui/QControlBar.h"

CSoilKDef* g_pCurSoilKDef = nullptr;

// Blocks until picking ends, so onPick may capture the caller's locals by reference. The archives
// are saved even when nothing was picked.
void RunAttributePickLoop(const huxSelection& layers, const huxCondition& pickFilter,
                          const std::function<void(const huxSelection& picked)>& onPick, bool closePanel) {
  GraphicFunc::LockLayerBySel(layers, 1, 1, 0);
  huxSelection picked(pickFilter);
  CommandFunc::AbortCurrentInteractive();
  for (;;) {
    picked.clear();
    // A nonzero return ends the loop; it is the sole way out, so onPick cannot stop the picking
    // itself.
    if (CommandFunc::GetEntitiesM(picked, L"") != 0) break;
    onPick(picked);
    CommandFunc::AbortCurrentInteractive();
  }
  SaveDravoResult();
  SaveJcfsbResult();
  SaveJcdlgPre();
  SaveDravoPre();
  // Without closePanel the result bar and panel stay as they are, but the layer state must still
  // be put back on this path.
  if (!closePanel) {
    GraphicFunc::LockLayerBySel(layers, 0, 1, 0);
    return;
  }
  if (g_pResultBar != nullptr && g_pResultBar->GetSafeHwnd() != nullptr && !QIsVisible(g_pResultBar))
    QShowControlBar(g_pResultBar);
  // The shown count and the kind are cleared together with the panel, so later code does not take
  // it for an open one.
  if (g_nResultPanelShown > 0) {
    // A loop started from the panel's own handler: the panel object outlives the handler.
    RetireResultPanel();
    CloseResultPanel();
    g_nResultPanelShown = 0;
    g_nResultPanelKind = 0;
  }
  QEnsureFloatingVisual();
  GraphicFunc::LockLayerBySel(layers, 0, 1, 0);
}

// The first name starts the chain of alternatives and the others are joined to it, so the list
// must hold at least one name.
huxCondition AttributeTextOnLayers(std::initializer_list<const wchar_t*> layers, const wchar_t* key) {
  huxCondition onLayer = hucEntOnLayer(*layers.begin());
  for (auto it = layers.begin() + 1; it != layers.end(); ++it) onLayer = onLayer | hucEntOnLayer(*it);
  return hucEntIsA(huxText::Desc()) & onLayer & hucEntHasXDataset(key);
}

// The ids are copied out because the selection is local and ends with the call.
std::vector<std::uint64_t> AttributeFindAll(const huxCondition& condition) {
  huxSelection found;
  GraphicFunc::FilterEntities(condition, found);
  return {found.Ids().begin(), found.Ids().end()};
}

// The format must take exactly one floating-point value.
CString AttributeFormat(const wchar_t* format, double value) {
  CString s;
  s.Format(format, value);
  return s;
}

// Does no range check, so the number may not fit the model's list; AttributeTagIndex checks it.
int AttributeTagNumber(std::uint64_t entity, const wchar_t* key) {
  huxXData item;
  if (GraphicFunc::GetXDataAt(entity, key, 0, item) != 0) return -1;
  return item.Int();
}

// A missing tag gives -1 silently, while a number outside the list also prints a line. With size
// 10, number 9 is returned, and 10 or -3 is reported and gives -1.
int AttributeTagIndex(std::uint64_t entity, const wchar_t* key, long long size) {
  huxXData item;
  if (GraphicFunc::GetXDataAt(entity, key, 0, item) != 0) return -1;
  const int n = item.Int();
  if (n >= 0 && n < size) return n;
  CString line;
  line.Format(L"图元%llu的单元号%d不在单元表内（共%lld个），未修改", static_cast<unsigned long long>(entity), n, size);
  CommandFunc::RefPrint(line.GetString(), 1);
  return -1;
}

// Item 1 of the tag holds the kind. It has to be tested before item 0 is used as an index, because
// plates, beam elements and rafts share one key and are numbered in separate lists.
huxCondition AttributeKindCondition(const huxCondition& entity, const wchar_t* key, const wchar_t* kind) {
  return entity & hucCompareXData(key, 1, L"==", huxXData(kind, 11));
}

huxColor AttributeTextColour(bool hasDefinition) {
  return hasDefinition ? huxColor::ColorCFG[11] : huxColor::ColorByLayer;
}

// A name the drawing lacks, or one that yields id 0, is skipped, so a drawing with only some of
// the layers still works.
huxSelection AttributeLayers(std::initializer_list<const wchar_t*> names) {
  huxSelection layers;
  for (const wchar_t* name : names) {
    std::uint64_t id = 0;
    if (GraphicFunc::GetLayerIDByName(name, &id) == 0 && id != 0) layers.Add(id);
  }
  return layers;
}

namespace {

constexpr const wchar_t* kSoilKKey = L"qz_SoilKc";
constexpr const wchar_t* kSoilKtKey = L"qz_SoilKt";

// Rounds to a whole number for display only: 12345.6 shows as "12346" while the definition keeps
// its full value.
CString SoilKText(double modulus) {
  CString s;
  s.Format(L"%.0f", modulus);
  return s;
}

// Null without a model or for an id not in the table. An element's -1 ends here too, since
// AddSoilKDef numbers from 0, and callers then fall back on the element's own modulus.
CSoilKDef* FindSoilKDef(int id) {
  CSoilKDef* def = nullptr;
  if (g_pCurModel == nullptr || !g_pCurModel->m_mapSoilKDef.Lookup(id, def)) return nullptr;
  return def;
}

// Soil-support flags of a beam element from its effective compression modulus.
void SoilKBeamSupport(CFeaBeam& b) {
  // The definition's modulus takes precedence over the beam's own. The limit is strict: 1.0 clears
  // both flags, 1.5 sets them.
  const CSoilKDef* def = FindSoilKDef(b.m_nSoilKDef);
  const double k = def != nullptr ? def->m_dKc : b.m_dSoilK;
  b.m_bSoil = b.m_bSettlePoint = k > 1.0 ? 1 : 0;
}

void SetSoilKText(std::uint64_t id, bool hasDefinition, const CString& text) {
  GraphicFunc::SetEntColorAt(id, AttributeTextColour(hasDefinition));
  GraphicFunc::SetTextEntStringAt(id, text);
}

// Gives the definition to the picked texts in three passes, one per element kind; a picked text of
// another kind is left alone. The return without a model comes before the database is opened, so
// no path leaves it open.
void AssignSoilKToPicked(const huxSelection& picked, const CSoilKDef& def) {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  GraphicFunc::OpenCurrentDB(1);
  const CString text = SoilKText(def.m_dKc);
  const huxCondition entity = AttributeTextOnLayers({L"板元", L"梁元标注", L"筏板标注", L"加厚区标注"}, kSoilKKey);
  const huxFilter plates(AttributeKindCondition(entity, kSoilKKey, L"qz_FeaPlate"));
  const huxFilter beams(AttributeKindCondition(entity, kSoilKKey, L"qz_FeaBeam"));
  const huxFilter rafts(AttributeKindCondition(entity, kSoilKKey, L"qz_Raft"));
  for (std::uint64_t id : picked.Ids()) {
    if (m->m_aFeaPlate.GetSize() > 0 && plates.Filter(id)) {
      if (CFeaPlate* p = AttributeTagElement(&m->m_aFeaPlate, id, kSoilKKey)) {
        // Both ids are set, which also overwrites a no-tension mark (-2) that EditSoilKtByPick
        // left in m_nFloatSoil.
        p->m_nSoilKDef = p->m_nFloatSoil = def.m_nId;
        SetSoilKText(id, true, text);
      }
    }
  }
  for (std::uint64_t id : picked.Ids()) {
    if (m->m_aFeaBeam.GetSize() > 0 && beams.Filter(id)) {
      if (CFeaBeam* b = AttributeTagElement(&m->m_aFeaBeam, id, kSoilKKey)) {
        b->m_nSoilKDef = b->m_nSoilKtDef = def.m_nId;
        // Must follow the assignment of m_nSoilKDef, because the support flags are worked out from
        // the definition that id names.
        SoilKBeamSupport(*b);
        SetSoilKText(id, true, text);
      }
    }
  }
  for (std::uint64_t id : picked.Ids()) {
    if (m->m_aRaft.GetSize() > 0 && rafts.Filter(id)) {
      if (CRaft* r = AttributeTagElement(&m->m_aRaft, id, kSoilKKey)) {
        r->nSoilKDefId = def.m_nId;
        // A raft passes the definition on to its plates. A plate with m_nEmbed set belongs to that
        // raft rather than to its owner: with m_nEmbed 3 and m_nOwner 1 it follows raft 3, and
        // with m_nEmbed -1 it follows raft 1.
        for (CFeaPlate* p : m->m_aFeaPlate)
          if (p != nullptr && (p->m_nEmbed == r->m_nIndex || (p->m_nEmbed == -1 && p->m_nOwner == r->m_nIndex)))
            p->m_nSoilKDef = p->m_nFloatSoil = def.m_nId;
        SetSoilKText(id, true, text);
      }
    }
  }
  GraphicFunc::CloseCurrentDB();
}

}  // namespace

void EditSoilKByPick() {
  const huxCondition filter = AttributeTextOnLayers({L"板元", L"梁元标注", L"筏板标注", L"加厚区标注"}, kSoilKKey);
  // The layer list is wider than the pick filter: texts on "防水板标注" do not pass the filter and so
  // cannot be picked here.
  RunAttributePickLoop(AttributeLayers({L"板元", L"梁元标注", L"筏板标注", L"加厚区标注", L"防水板标注"}), filter,
                       [](const huxSelection& picked) {
                         // The chosen definition is read anew at each pick, so a change of choice
                         // during the loop applies from the next pick on; with none chosen the
                         // pick changes nothing.
                         if (g_pCurSoilKDef != nullptr) AssignSoilKToPicked(picked, *g_pCurSoilKDef);
                       });
}

void EditSoilKtByPick() {
  // Beam-element no-tension texts lie on "梁元标注": that layer is open too.
  const huxCondition filter = AttributeTextOnLayers({L"板元", L"梁元", L"梁元标注"}, kSoilKtKey);
  // The filter is captured by reference, which holds because the loop finishes before this
  // function returns. It serves again below as the base of the two kind filters.
  RunAttributePickLoop(AttributeLayers({L"板元", L"梁元", L"梁元标注"}), filter, [&filter](const huxSelection& picked) {
    CBaseModel* m = g_pCurModel;
    if (m == nullptr) return;
    GraphicFunc::OpenCurrentDB(1);
    const huxFilter plates(AttributeKindCondition(filter, kSoilKtKey, L"qz_FeaPlate"));
    const huxFilter beams(AttributeKindCondition(filter, kSoilKtKey, L"qz_FeaBeam"));
    for (std::uint64_t id : picked.Ids()) {
      if (m->m_aFeaPlate.GetSize() > 0 && plates.Filter(id)) {
        if (CFeaPlate* p = AttributeTagElement(&m->m_aFeaPlate, id, kSoilKtKey)) {
          // The mark -2 is distinct from -1 (no definition) and from the ids, which start at 0.
          // m_nSoilKDef is not touched, so the plate keeps its modulus.
          p->m_nFloatSoil = -2;
          SetSoilKText(id, true, L"0.0");
        }
      } else if (m->m_aFeaBeam.GetSize() > 0 && beams.Filter(id)) {
        if (CFeaBeam* b = AttributeTagElement(&m->m_aFeaBeam, id, kSoilKtKey)) {
          // A beam element holds the mark in m_nSoilKtDef, where a plate holds it in m_nFloatSoil.
          b->m_nSoilKtDef = -2;
          SetSoilKText(id, true, L"0.0");
        }
      }
    }
    GraphicFunc::CloseCurrentDB();
  });
}

// Here from -1 means any definition or none, and to -1 means back to the element's own modulus.
// From 2 to 5 changes just the elements holding 2 and writes the modulus of 5 into their texts.
void RefreshSoilKTextsByDef(int from, int to) {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  const CSoilKDef* toDef = to == -1 ? nullptr : FindSoilKDef(to);
  // An unknown target stops the replacement before any element changes, so no element is given an
  // id missing from the table.
  if (to != -1 && toDef == nullptr) return;
  const huxCondition text = hucEntIsA(huxText::Desc()) & hucEntHasXDataset(kSoilKKey);
  GraphicFunc::OpenCurrentDB(1);
  if (m->m_aFeaPlate.GetSize() > 0) {
    huxSelection found;
    GraphicFunc::FilterEntities(AttributeKindCondition(text, kSoilKKey, L"qz_FeaPlate"), found);
    for (std::uint64_t id : found.Ids()) {
      CFeaPlate* p = AttributeTagElement(&m->m_aFeaPlate, id, kSoilKKey);
      if (p == nullptr) continue;
      if (from == -1 || p->m_nSoilKDef == from) {
        p->m_nSoilKDef = p->m_nFloatSoil = to;
        GraphicFunc::SetTextEntStringAt(id, SoilKText(toDef != nullptr ? toDef->m_dKc : p->m_dSoilK));
      }
      // Done for texts that did not match `from` as well, so the colour agrees with the element's
      // present definition.
      GraphicFunc::SetEntColorAt(id, AttributeTextColour(p->m_nSoilKDef != -1));
    }
  }
  if (m->m_aFeaBeam.GetSize() > 0) {
    huxSelection found;
    GraphicFunc::FilterEntities(AttributeKindCondition(text, kSoilKKey, L"qz_FeaBeam"), found);
    for (std::uint64_t id : found.Ids()) {
      CFeaBeam* b = AttributeTagElement(&m->m_aFeaBeam, id, kSoilKKey);
      if (b == nullptr) continue;
      if (from == -1 || b->m_nSoilKDef == from) {
        b->m_nSoilKDef = to;
        if (from == -1) b->m_nSoilKtDef = to;  // one definition by another keeps the tension source
        GraphicFunc::SetTextEntStringAt(id, SoilKText(toDef != nullptr ? toDef->m_dKc : b->m_dSoilK));
      }
      GraphicFunc::SetEntColorAt(id, AttributeTextColour(b->m_nSoilKDef != -1));
    }
  }
  GraphicFunc::CloseCurrentDB();
}

// For id -1 or without a model the selection stays empty and is still set, which clears the
// previous selection set. Rafts are not searched.
void SelectSoilKTextsByDef(int id) {
  huxSelection selection;
  CBaseModel* m = g_pCurModel;
  if (id != -1 && m != nullptr) {
    const huxCondition text = hucEntIsA(huxText::Desc()) & hucEntHasXDataset(kSoilKKey);
    huxSelection plates, beams;
    if (m->m_aFeaPlate.GetSize() > 0)
      GraphicFunc::FilterEntities(AttributeKindCondition(text, kSoilKKey, L"qz_FeaPlate"), plates);
    for (std::uint64_t e : plates.Ids())
      if (const CFeaPlate* p = AttributeTagElement(&m->m_aFeaPlate, e, kSoilKKey); p && p->m_nSoilKDef == id)
        selection.Add(e);
    if (m->m_aFeaBeam.GetSize() > 0)
      GraphicFunc::FilterEntities(AttributeKindCondition(text, kSoilKKey, L"qz_FeaBeam"), beams);
    for (std::uint64_t e : beams.Ids())
      if (const CFeaBeam* b = AttributeTagElement(&m->m_aFeaBeam, e, kSoilKKey); b && b->m_nSoilKDef == id)
        selection.Add(e);
  }
  CommandFunc::SetSelectSet(selection);
}

CSoilKDef* AddSoilKDef(double modulus) {
  if (g_pCurModel == nullptr) return nullptr;
  CSoilKDefMap& table = g_pCurModel->m_mapSoilKDef;
  int id = 0;
  // Stops at the first id that is absent or holds a null pointer: with 0, 1 and 3 in use the new
  // id is 2. `held` is reset each round so that an earlier find cannot pass for a new one.
  for (CSoilKDef* held = nullptr; table.Lookup(id, held) && held != nullptr; held = nullptr) ++id;
  auto* def = new CSoilKDef();
  def->m_nId = id;
  def->m_dKc = modulus;
  def->m_dKt = modulus;
  // From here the table holds the definition, and DeleteSoilKDef frees it; the caller must not
  // delete the returned pointer.
  table.SetAt(id, def);
  return def;
}

// The lookup also keeps -1 away from RefreshSoilKTextsByDef, where it would mean every element.
void DeleteSoilKDef(int id) {
  CSoilKDef* def = FindSoilKDef(id);
  if (def == nullptr) return;
  // Runs first, while the elements still name this id; ids are reused, so one left behind could
  // later point to a different definition.
  RefreshSoilKTextsByDef(id, -1);
  g_pCurModel->m_mapSoilKDef.RemoveKey(id);
  // The current choice must not outlive the object, since the next pick would read through it.
  if (g_pCurSoilKDef == def) g_pCurSoilKDef = nullptr;
  delete def;
}

CPileKDef* g_pCurPileKDef = nullptr;
// These switches are read at each pick; replacement and selection by definition ignore them and go
// through all three kinds.
int g_bPileKApplyComp = 1;
int g_bPileKApplyTens = 1;
int g_bPileKApplyBend = 1;

namespace {

// One stiffness kind of a pile: its text key, its suffix, the pile's definition id and own value and
// the definition's value.
struct PileKKind {
  const wchar_t* key;
  const wchar_t* format;
  // Pointers to members let one loop serve the three kinds: `p->*kind.defId` is the compression,
  // tension or bending id depending on the row.
  int CPile::*defId;
  double CPile::*own;
  double CPileKDef::*value;
};
// The order compression, tension, bending must match the switch array in EditPileKByPick, which is
// read with the same index.
const PileKKind kPileKKinds[3] = {
    {L"qz_PileKnC", L"%.0f(压)", &CPile::m_nKcDef, &CPile::m_dKc, &CPileKDef::m_dKc},
    {L"qz_PileKnT", L"%.0f(拉)", &CPile::m_nKtDef, &CPile::m_dKt, &CPileKDef::m_dKt},
    {L"qz_PileKm", L"%.0f(弯)", &CPile::m_nKhDef, &CPile::m_dKm, &CPileKDef::m_dKh},
};

// The suffix tells apart the texts of one pile: 50000 in compression shows as "50000(压)".
CString PileKText(const PileKKind& kind, double v) {
  CString s;
  s.Format(kind.format, v);
  return s;
}

CPileKDef* FindPileKDef(int id) {
  CPileKDef* def = nullptr;
  if (g_pCurModel == nullptr || !g_pCurModel->m_mapPileKDef.Lookup(id, def)) return nullptr;
  return def;
}

huxCondition PileKAnyKey() {
  return hucEntHasXDataset(kPileKKinds[0].key) | hucEntHasXDataset(kPileKKinds[1].key) |
         hucEntHasXDataset(kPileKKinds[2].key);
}

// Null without a model, without a tag under this kind's key, or when the number lies outside the
// pile list.
CPile* PileKTaggedPile(std::uint64_t id, const PileKKind& kind) {
  return g_pCurModel != nullptr ? AttributeTagElement(&g_pCurModel->m_aPile, id, kind.key) : nullptr;
}

}  // namespace

void EditPileKByPick() {
  const huxCondition filter =
      (hucEntOnLayer(L"非承台桩") | hucEntOnLayer(L"承台桩") | hucEntOnLayer(L"锚杆")) & PileKAnyKey();
  RunAttributePickLoop(AttributeLayers({L"非承台桩", L"承台桩", L"锚杆"}), filter, [](const huxSelection& picked) {
    const CPileKDef* def = g_pCurPileKDef;
    if (def == nullptr) return;
    GraphicFunc::OpenCurrentDB(1);
    const int on[3] = {g_bPileKApplyComp, g_bPileKApplyTens, g_bPileKApplyBend};
    for (int k = 0; k < 3; ++k) {
      if (on[k] == 0) continue;
      const PileKKind& kind = kPileKKinds[k];
      for (std::uint64_t id : picked.Ids()) {
        // HasXDatasetAt returns 0 when the text carries the key, so a nonzero result means the
        // text belongs to another kind.
        if (GraphicFunc::HasXDatasetAt(id, kind.key) != 0) continue;
        if (CPile* p = PileKTaggedPile(id, kind)) {
          p->*kind.defId = def->m_nId;
          GraphicFunc::SetTextEntStringAt(id, PileKText(kind, def->*kind.value));
        }
      }
    }
    GraphicFunc::CloseCurrentDB();
  });
}

// Uses -1 as the soil replacement does, but compares and replaces each kind by itself: from 2 to 5
// changes a pile's tension id if that is 2 and leaves its compression id of 1.
void RefreshPileKTextsByDef(int from, int to) {
  if (g_pCurModel == nullptr) return;
  const CPileKDef* toDef = to == -1 ? nullptr : FindPileKDef(to);
  if (to != -1 && toDef == nullptr) return;
  huxSelection found;
  GraphicFunc::FilterEntities(PileKAnyKey(), found);
  GraphicFunc::OpenCurrentDB(1);
  for (std::uint64_t id : found.Ids()) {
    for (const PileKKind& kind : kPileKKinds) {
      if (GraphicFunc::HasXDatasetAt(id, kind.key) != 0) continue;
      CPile* p = PileKTaggedPile(id, kind);
      if (p == nullptr || (from != -1 && p->*kind.defId != from)) continue;
      p->*kind.defId = to;
      // Without a target definition the text returns to the pile's own value of the same kind.
      GraphicFunc::SetTextEntStringAt(id, PileKText(kind, toDef != nullptr ? toDef->*kind.value : p->*kind.own));
    }
  }
  GraphicFunc::CloseCurrentDB();
}

// An id of -1 or a missing model leaves the selection empty, and setting it clears the previous
// one.
void SelectPileKTextsByDef(int id) {
  huxSelection selection;
  if (id != -1 && g_pCurModel != nullptr) {
    huxSelection found;
    GraphicFunc::FilterEntities(PileKAnyKey(), found);
    for (std::uint64_t e : found.Ids())
      for (const PileKKind& kind : kPileKKinds) {
        if (GraphicFunc::HasXDatasetAt(e, kind.key) != 0) continue;
        if (const CPile* p = PileKTaggedPile(e, kind); p != nullptr && p->*kind.defId == id) selection.Add(e);
      }
  }
  CommandFunc::SetSelectSet(selection);
}

CPileKDef* AddPileKDef(double compression, double tension, double bending) {
  if (g_pCurModel == nullptr) return nullptr;
  CPileKDefMap& table = g_pCurModel->m_mapPileKDef;
  int id = 0;
  // Pile definitions are numbered in their own table, so the same id may also exist among the soil
  // definitions.
  for (CPileKDef* held = nullptr; table.Lookup(id, held) && held != nullptr; held = nullptr) ++id;
  auto* def = new CPileKDef();
  def->m_nId = id;
  def->m_dKc = compression;
  def->m_dKt = tension;
  def->m_dKh = bending;
  table.SetAt(id, def);
  return def;
}

void DeletePileKDef(int id) {
  CPileKDef* def = FindPileKDef(id);
  if (def == nullptr) return;
  // The piles let go of the id before the entry is removed and freed; the choice is cleared just
  // before the delete for the same reason as with soil definitions.
  RefreshPileKTextsByDef(id, -1);
  g_pCurModel->m_mapPileKDef.RemoveKey(id);
  if (g_pCurPileKDef == def) g_pCurPileKDef = nullptr;
  delete def;
}
