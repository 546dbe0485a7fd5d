#include "shell/SoilGEdit.h"

#include <cstdint>
#include <set>
#include <vector>

#include "classlib/CString.h"
#include "shell/AttributeEdit.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "model/CSpatialIndex.h"
#include "model/CZivRoom.h"
#include "model/PlanQueries.h"

CSoilGDef* g_pCurSoilGDef = nullptr;

namespace {

constexpr const wchar_t* kSoilGKey = L"qz_SoilG";

// Element kinds of the soil-cover texts, in the order of every pass.
enum SoilGKind { kSgPlate, kSgFsbPlate, kSgRaft, kSgDais, kSgDiliang, kSgChain, kSgTiaoji, kSgDuji };
constexpr const wchar_t* kSoilGKindKeys[] = {L"qz_FeaPlate", L"qz_FsbPlate", L"qz_Raft", L"qz_Dais",
                                              L"qz_Diliang", L"qz_DiliangMacro", L"qz_Tiaoji", L"qz_Duji"};

CSoilGDef* FindSoilGDef(int id) {
  CSoilGDef* def = nullptr;
  if (g_pCurModel == nullptr || !g_pCurModel->m_mapSoilGDef.Lookup(id, def)) return nullptr;
  return def;
}

// Number of elements of a kind (0 for a missing list).
long long SoilGKindCount(SoilGKind kind) {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr) return 0;
  switch (kind) {
    case kSgPlate: return m->m_aFeaPlate.GetSize();
    case kSgFsbPlate: return g_pFsbModel != nullptr ? g_pFsbModel->m_aFeaPlate.GetSize() : 0;
    case kSgRaft: return m->m_aRaft.GetSize();
    case kSgDais: return m->m_aDais.GetSize();
    case kSgDiliang: return m->m_aDiliang.GetSize();
    case kSgChain: return m->m_aDiliangMacro.GetSize();
    case kSgTiaoji: return m->m_aTiaoji.GetSize();
    case kSgDuji: return m->m_aDuji.GetSize();
  }
  return 0;
}

// Main-model plates of the member with owner code m (sub-owner m, or no sub-owner and main owner m).
void SetSoilGOfMemberPlates(int owner, int def) {
  for (CFeaPlate* p : g_pCurModel->m_aFeaPlate)
    if (p != nullptr && (p->m_nEmbed == owner || (p->m_nEmbed == -1 && p->m_nOwner == owner))) p->m_nSoilGDef = def;
}

CDiliang* SoilGBeam(int n) {
  CDiliangArray& beams = g_pCurModel->m_aDiliang;
  return n >= 0 && n < beams.GetSize() ? beams[n] : nullptr;
}

// Whether every member beam of the chain carries the id (a chain without beams always does).
bool SoilGChainCarries(const CDiliangMacro& chain, int id) {
  for (int n : chain.m_aDiliang)
    if (const CDiliang* b = SoilGBeam(n); b != nullptr && b->m_nSoilGDef != id) return false;
  return true;
}

void SetSoilGOfChain(const CDiliangMacro& chain, int def) {
  for (int n : chain.m_aDiliang)
    if (CDiliang* b = SoilGBeam(n)) b->m_nSoilGDef = def;
}

// The element's own definition id (a chain: that of its first member beam, -1 without one).
int SoilGDefOf(SoilGKind kind, int n) {
  CBaseModel* m = g_pCurModel;
  switch (kind) {
    case kSgPlate: return m->m_aFeaPlate[n]->m_nSoilGDef;
    case kSgFsbPlate: return g_pFsbModel->m_aFeaPlate[n]->m_nSoilGDef;
    case kSgRaft: return m->m_aRaft[n]->nSoilGDefId;
    case kSgDais: return m->m_aDais[n]->m_nSoilGDef;
    case kSgDiliang: return m->m_aDiliang[n]->m_nSoilGDef;
    case kSgChain: {
      const CDiliangMacro& c = *m->m_aDiliangMacro[n];
      const CDiliang* first = c.m_aDiliang.GetSize() > 0 ? SoilGBeam(c.m_aDiliang[0]) : nullptr;
      return first != nullptr ? first->m_nSoilGDef : -1;
    }
    case kSgTiaoji: return m->m_aTiaoji[n]->m_nSoilGDef;
    case kSgDuji: return m->m_aDuji[n]->m_nSoilGDef;
  }
  return -1;
}

// Gives the element the id (a raft, cap or footing also its plates when `withPlates`).
void SetSoilGDefOf(SoilGKind kind, int n, int def, bool withPlates) {
  CBaseModel* m = g_pCurModel;
  switch (kind) {
    case kSgPlate: m->m_aFeaPlate[n]->m_nSoilGDef = def; break;
    case kSgFsbPlate: g_pFsbModel->m_aFeaPlate[n]->m_nSoilGDef = def; break;
    case kSgRaft:
      m->m_aRaft[n]->nSoilGDefId = def;
      if (withPlates) m->m_aRaft[n]->SetPlateSoilGDef(*g_pCurModel, g_pFsbModel, def);
      break;
    case kSgDais:
      m->m_aDais[n]->m_nSoilGDef = def;
      if (withPlates) SetSoilGOfMemberPlates(10000 + m->m_aDais[n]->m_nIndex, def);
      break;
    case kSgDiliang: m->m_aDiliang[n]->m_nSoilGDef = def; break;
    case kSgChain: SetSoilGOfChain(*m->m_aDiliangMacro[n], def); break;
    case kSgTiaoji: m->m_aTiaoji[n]->m_nSoilGDef = def; break;
    case kSgDuji:
      m->m_aDuji[n]->m_nSoilGDef = def;
      if (withPlates) SetSoilGOfMemberPlates(20000 + m->m_aDuji[n]->m_nIndex, def);
      break;
  }
}

// What the element shows without a definition.
double SoilGOwnValue(SoilGKind kind, int n) {
  CBaseModel* m = g_pCurModel;
  switch (kind) {
    case kSgPlate: return m->m_aFeaPlate[n]->GetSoilG();
    case kSgFsbPlate: return g_pFsbModel->m_aFeaPlate[n]->GetSoilG();
    case kSgRaft: return m->m_aRaft[n]->dSoilCover;
    case kSgDais: return m->m_aDais[n]->m_dSoilG;
    case kSgDiliang: return m->m_aDiliang[n]->m_dSoilG;
    case kSgChain: {
      const CDiliangMacro& c = *m->m_aDiliangMacro[n];
      const CDiliang* first = c.m_aDiliang.GetSize() > 0 ? SoilGBeam(c.m_aDiliang[0]) : nullptr;
      return first != nullptr ? first->m_dSoilG : 0.0;
    }
    case kSgTiaoji: return m->m_aTiaoji[n]->m_dSoilG;
    case kSgDuji: return m->m_aDuji[n]->m_dSoilG;
  }
  return 0.0;
}

bool SoilGIsNull(SoilGKind kind, int n) {
  CBaseModel* m = g_pCurModel;
  switch (kind) {
    case kSgPlate: return m->m_aFeaPlate[n] == nullptr;
    case kSgFsbPlate: return g_pFsbModel->m_aFeaPlate[n] == nullptr;
    case kSgRaft: return m->m_aRaft[n] == nullptr;
    case kSgDais: return m->m_aDais[n] == nullptr;
    case kSgDiliang: return m->m_aDiliang[n] == nullptr;
    case kSgChain: return m->m_aDiliangMacro[n] == nullptr;
    case kSgTiaoji: return m->m_aTiaoji[n] == nullptr;
    case kSgDuji: return m->m_aDuji[n] == nullptr;
  }
  return true;
}

// Texts of plates, rafts and caps follow their element's id in colour; the others keep theirs.
bool SoilGRecoloured(SoilGKind kind) { return kind <= kSgDais; }

huxCondition SoilGKindCondition(SoilGKind kind) {
  return AttributeKindCondition(hucEntIsA(huxText::Desc()) & hucEntHasXDataset(kSoilGKey), kSoilGKey,
                                kSoilGKindKeys[kind]);
}

// Element number of a soil-cover text of the kind; -1 when it names no element.
int SoilGTagged(std::uint64_t id, SoilGKind kind) {
  const int n = AttributeTagIndex(id, kSoilGKey, SoilGKindCount(kind));
  return n >= 0 && !SoilGIsNull(kind, n) ? n : -1;
}

constexpr SoilGKind kSoilGKinds[] = {kSgPlate, kSgFsbPlate, kSgRaft, kSgDais, kSgDiliang, kSgChain, kSgTiaoji, kSgDuji};

void AssignSoilGToPicked(const huxSelection& picked, const CSoilGDef& def) {
  if (g_pCurModel == nullptr) return;
  GraphicFunc::OpenCurrentDB(1);
  const CString text = AttributeFormat(L"%.1f", def.m_dWeight);
  for (SoilGKind kind : kSoilGKinds) {
    if (SoilGKindCount(kind) == 0) continue;
    const huxFilter filter(SoilGKindCondition(kind));
    for (std::uint64_t id : picked.Ids()) {
      if (!filter.Filter(id)) continue;
      const int n = SoilGTagged(id, kind);
      if (n < 0) continue;
      SetSoilGDefOf(kind, n, def.m_nId, true);
      GraphicFunc::SetEntColorAt(id, AttributeTextColour(true));
      GraphicFunc::SetTextEntStringAt(id, text);
    }
  }
  GraphicFunc::CloseCurrentDB();
}

}  // namespace

void EditSoilGByPick() {
  // Chain texts lie on "地基梁": that layer is open too.
  const huxSelection layers = AttributeLayers({L"板元", L"筏板标注", L"加厚区标注", L"防水板标注", L"承台标注",
                                               L"地基梁标注", L"地基梁", L"条基标注", L"独基标注"});
  RunAttributePickLoop(layers, hucEntIsA(huxText::Desc()) & hucEntHasXDataset(kSoilGKey),
                       [](const huxSelection& picked) {
                         if (g_pCurSoilGDef != nullptr) AssignSoilGToPicked(picked, *g_pCurSoilGDef);
                       });
}

void RefreshSoilGTextsByDef(int from, int to) {
  if (g_pCurModel == nullptr) return;
  const CSoilGDef* toDef = to == -1 ? nullptr : FindSoilGDef(to);
  if (to != -1 && toDef == nullptr) return;
  GraphicFunc::OpenCurrentDB(1);
  for (SoilGKind kind : kSoilGKinds) {
    if (SoilGKindCount(kind) == 0) continue;
    for (std::uint64_t id : AttributeFindAll(SoilGKindCondition(kind))) {
      const int n = SoilGTagged(id, kind);
      if (n < 0) continue;
      bool match = from == -1;
      if (!match && kind == kSgChain) match = SoilGChainCarries(*g_pCurModel->m_aDiliangMacro[n], from);
      else if (!match) match = SoilGDefOf(kind, n) == from;
      if (match) {
        SetSoilGDefOf(kind, n, to, false);
        GraphicFunc::SetTextEntStringAt(id, AttributeFormat(L"%.1f", toDef != nullptr ? toDef->m_dWeight
                                                                                      : SoilGOwnValue(kind, n)));
      }
      if (SoilGRecoloured(kind)) GraphicFunc::SetEntColorAt(id, AttributeTextColour(SoilGDefOf(kind, n) != -1));
    }
  }
  GraphicFunc::CloseCurrentDB();
}

void SelectSoilGTextsByDef(int id) {
  huxSelection selection;
  if (id != -1 && g_pCurModel != nullptr) {
    for (SoilGKind kind : kSoilGKinds) {
      if (SoilGKindCount(kind) == 0) continue;
      for (std::uint64_t e : AttributeFindAll(SoilGKindCondition(kind))) {
        const int n = SoilGTagged(e, kind);
        if (n < 0) continue;
        const bool carries = kind == kSgChain ? SoilGChainCarries(*g_pCurModel->m_aDiliangMacro[n], id)
                                              : SoilGDefOf(kind, n) == id;
        if (carries) selection.Add(e);
      }
    }
  }
  CommandFunc::SetSelectSet(selection);
}

CSoilGDef* AddSoilGDef(double value) {
  if (g_pCurModel == nullptr) return nullptr;
  auto* def = new CSoilGDef();
  def->m_nId = GetFreeSoilGDefNo();
  def->m_nKind = 0;
  def->m_dWeight = value;
  g_pCurModel->m_mapSoilGDef.SetAt(def->m_nId, def);
  return def;
}

void DeleteSoilGDef(int id) {
  CSoilGDef* def = FindSoilGDef(id);
  if (def == nullptr) return;
  RefreshSoilGTextsByDef(id, -1);
  g_pCurModel->m_mapSoilGDef.RemoveKey(id);
  if (g_pCurSoilGDef == def) g_pCurSoilGDef = nullptr;
  delete def;
}

void ApplyOverhangSoilG(double value) {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  CSoilGDef* automatic = nullptr;
  for (POSITION pos = m->m_mapSoilGDef.GetStartPosition(); pos != nullptr && automatic == nullptr;) {
    int key = 0;
    CSoilGDef* def = nullptr;
    m->m_mapSoilGDef.GetNextAssoc(pos, key, def);
    if (def != nullptr && def->m_nKind == 1) automatic = def;
  }
  if (automatic != nullptr) {
    automatic->m_dWeight = value;
    RefreshSoilGTextsByDef(automatic->m_nId, automatic->m_nId);
  }
  if (m->m_aFeaPlate.GetSize() == 0) return;
  if (automatic == nullptr) {
    automatic = AddSoilGDef(value);
    automatic->m_nKind = 1;
  }
  // Plates whose centre lies in a room of a room slab on a raft (not a waterproof slab).
  std::set<const CFeaPlate*> inRoom;
  std::vector<CFeaPlate*> near;
  for (CRoomSlab* slab : m->m_aRoomSlab) {
    if (slab == nullptr || slab->bFsb != 0 || slab->nRoom < 0 || slab->nRoom >= m->m_aZivRoom.GetSize()) continue;
    const CZivRoom* room = m->m_aZivRoom[slab->nRoom];
    if (room == nullptr) continue;
    near.clear();
    if (m->m_pSpatialIndex != nullptr)
      m->m_pSpatialIndex->QueryPlatesInPolygon(room->m_poly, 0, near);
    else
      near.assign(m->m_aFeaPlate.GetData(), m->m_aFeaPlate.GetData() + m->m_aFeaPlate.GetSize());
    for (const CFeaPlate* p : near)
      if (p != nullptr && inRoom.count(p) == 0 && room->m_poly.PtIn(p->m_pt, xTol::kTolDefault) != 0) inRoom.insert(p);
  }
  for (CFeaPlate* p : m->m_aFeaPlate) {
    if (p == nullptr || inRoom.count(p) != 0) continue;
    if (p->m_nOwner >= 0 && p->m_nOwner < m->m_aRaft.GetSize() && m->m_aRaft[p->m_nOwner] != nullptr)
      p->m_nSoilGDef = automatic->m_nId;
  }
  RefreshSoilGTextsByDef(automatic->m_nId, automatic->m_nId);
}
