/*
 * Ties each member kind to a drawing layer through one constant table and uses that link to add
 * entities, lock layers and report which kinds are shown. A layer carries its kind as save number,
 * which is how it is found again later. Adding an entity makes the kind's layer current, inserts
 * the block and then files it in the kind's group. Two static lists persist between calls: the
 * lock states to restore and the distinct node elevations.
 */
#include "entities/MemberKinds.h"

#include "entities/FoundationEntities.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "entities/EntityServices.h"
#include "entities/v_AppEntityBase.h"
#include "graphics/DrawingDatabase.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

// One row of the kind table; colours are 0 to 255 per channel, and an empty title means the kind
// has no short name.
struct KindLayer {
  int kind;
  const wchar_t* name;
  int r, g, b;
  double transparency;  // < 0: the platform's default
  const wchar_t* title;
};

// Code 8192 (the column group and the pier definitions) has no layer of its own.
constexpr KindLayer kKinds[] = {
    {1, L"node", 255, 255, 255, -1, L"节点"},
    {2, L"grid", 255, 0, 0, -1, L"网格"},
    {4, L"column", 170, 170, 0, -1, L"柱"},
    {8, L"dj", 0, 255, 153, -1, L"独基"},
    {16, L"pile", 255, 0, 255, -1, L"桩"},
    {17, L"CenGravity", 255, 255, 0, -1, L""},
    {32, L"dais", 205, 137, 66, -1, L"承台"},
    {64, L"raftslab", 255, 255, 255, 0.5, L"筏板"},
    {65, L"RaftAssistLine", 255, 120, 120, -1, L""},
    {128, L"FBeam", 0, 255, 255, -1, L"地基梁"},
    {256, L"wall", 85, 255, 85, -1, L"墙"},
    {512, L"FillWall", 255, 102, 204, -1, L""},
    {989, L"DRAVO_TMP", 255, 255, 255, -1, L""},
    {990, L"DRAVO_TMP_BLUE", 0, 0, 255, 0.95, L""},
    {991, L"DRAVO_TMP_YELLOW", 255, 255, 0, -1, L""},
    {992, L"WallHole", 70, 255, 70, 0.3, L""},
    {993, L"DRAVO_TMP_DELAY", 255, 255, 255, -1, L""},
    {1000, L"DRAVO_PILELEN", 255, 255, 255, -1, L""},
    {1024, L"LBeam", 174, 238, 249, -1, L"拉梁"},
    {2048, L"QBeam", 255, 102, 204, -1, L""},
    {4096, L"TJ", 255, 255, 0, -1, L"条基"},
    {4097, L"TJ_BRICK", 255, 102, 204, -1, L""},
    {4098, L"TJ_MS", 255, 255, 0, -1, L""},
    {4099, L"TJ_BASE", 0, 255, 255, -1, L""},
    {0x4000, L"WaterproofSlab", 134, 170, 237, 0.5, L"防水板"},
    {0x8000, L"RaftHJD", 255, 120, 255, 0.1, L""},
    {0x10000, L"DRAVO_TMP_GRID", 255, 82, 27, -1, L""},
    {0x20000, L"node", 255, 255, 255, -1, L""},
    {0x40000, L"brace", 214, 122, 218, -1, L""},
};

const KindLayer* Find(int kind) {
  for (const KindLayer& k : kKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

// Layer id -> lock state before the last SetPickableLayers.
std::vector<std::pair<std::uint64_t, bool>>& LockMemory() {
  static std::vector<std::pair<std::uint64_t, bool>> memory;
  return memory;
}

std::vector<double>& Elevations() {
  static std::vector<double> list;
  return list;
}

// Kinds whose layers SetPickableLayers may unlock; layers of other kinds can be locked by it but
// not unlocked.
constexpr int kManaged[] = {1, 2, 4, 8, 16, 32, 64, 0x4000, 0x8000, 128, 256, 512, 1024, 2048, 4096, 4097, 4098, 4099, 0x10000, 0x20000};

// Turns the flag bits into kinds. Some bits bring companions along: 0x100 gives 256 and 992,
// 0x20000 gives 2, 256 and 0x20000. Bits not listed here select nothing.
std::set<int> SelectedKinds(int flags) {
  std::set<int> s;
  for (int bit : {1, 2, 4, 8, 16, 32, 64, 0x4000, 0x8000, 0x80, 0x200, 0x400, 0x800, 0x10000})
    if (flags & bit) s.insert(bit);
  if (flags & 0x100) s.insert({256, 992});
  if (flags & 0x1000) s.insert({4096, 4097, 4098, 4099});
  if (flags & 0x20000) s.insert({2, 256, 0x20000});
  return s;
}

}  // namespace

bool MemberKindLayerInfo(int kind, std::wstring& name, std::uint32_t& colour) {
  const KindLayer* k = Find(kind);
  if (k == nullptr) return false;
  name = k->name;
  // Red goes in the lowest byte: kind 32 with 205, 137, 66 gives 0x004289CD.
  colour = static_cast<std::uint32_t>(k->r) | (static_cast<std::uint32_t>(k->g) << 8) | (static_cast<std::uint32_t>(k->b) << 16);
  return true;
}

const wchar_t* MemberKindLayerName(int kind) {
  const KindLayer* k = Find(kind);
  return k != nullptr ? k->name : L"";
}

std::wstring MemberKindTitle(int kind) {
  if (kind == 8192) return L"柱墩";
  const KindLayer* k = Find(kind);
  return k != nullptr && kind != 0x20000 ? k->title : L"";
}

std::uint64_t SetCurrentLayerByKind(int kind) {
  std::wstring name;
  std::uint32_t colour = 0;
  MemberKindLayerInfo(kind, name, colour);
  drawing::Database& d = drawing::Current();
  // The search is by name, so kinds 1 and 0x20000, both named node, share whichever layer was made
  // first, and that layer keeps its creator's save number.
  if (drawing::Layer* layer = d.FindLayerByName(name)) {
    if (d.currentLayer != layer->id) d.currentLayer = layer->id;
    return layer->id;
  }
  drawing::Layer layer;
  layer.id = d.NewId();
  layer.rec.SetName(name.c_str());
  layer.rec.SetColor(huxColor::FromValue(0xC2000000u | colour));
  layer.rec.SetSave(kind);
  // A negative table value leaves the transparency at its default.
  if (const KindLayer* k = Find(kind); k != nullptr && k->transparency >= 0) layer.rec.SetTransparency(k->transparency);
  d.layers.push_back(layer);
  d.currentLayer = layer.id;
  return layer.id;
}

// Goes by save number alone; unlike KindOfLayer it does not fall back on the layer's name.
drawing::Layer* FindLayerByKind(int kind) {
  for (drawing::Layer& layer : drawing::Current().layers)
    if (layer.rec.GetSave() == kind) return &layer;
  return nullptr;
}

int KindOfLayer(const drawing::Layer& layer) {
  if (layer.rec.GetSave() >= 0) return layer.rec.GetSave();
  // Layers the view created for shown blocks carry only their kind's name.
  for (const KindLayer& k : kKinds)
    if (layer.rec.GetName() == k.name) return k.kind;
  return -1;
}

// A null block gives 0, because each cast then yields null.
int GetMemberKindOfEntity(const w3nDbBlock* block) {
  if (dynamic_cast<const V_qelAppPile*>(block)) return 16;
  if (dynamic_cast<const V_qelAppDJ*>(block)) return 8;
  if (dynamic_cast<const V_qelAppDais*>(block)) return 32;
  if (dynamic_cast<const V_qelAppFBeam*>(block)) return 128;
  if (dynamic_cast<const V_qelAppTJ*>(block)) return 4096;
  if (dynamic_cast<const V_qelAppColumn*>(block)) return 4;
  if (dynamic_cast<const V_qelAppLL*>(block)) return 1024;
  if (dynamic_cast<const V_qelAppNode*>(block)) return 1;
  if (dynamic_cast<const V_qelAppNet*>(block)) return 2;
  return 0;
}

int GetVisibleKinds() {
  int flags = 0;
  for (int kind : {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 0x4000, 0x8000})
    if (const drawing::Layer* layer = FindLayerByKind(kind); layer != nullptr && layer->rec.IsOn()) flags |= kind;
  return flags;
}

// Sub-kinds such as 4097 to 4099 fall to 0: they have layers but no entity group.
int EntityGroupKindOf(int kind) {
  switch (kind) {
    case 1: case 0x20000: return 1;
    case 64: case 0x4000: return 64;
    case 2: case 8: case 16: case 32: case 65: case 128: case 1024: case 4096: case 0x8000: case 0x40000: return kind;
    default: return 0;
  }
}

int GetGroupCount(int kind, int mode) {
  // Any mode other than 0 or 1 selects no group and gives 0.
  const w3nDbGroup* group = mode == 0 ? GetMemberGroup(EntityGroupKindOf(kind)) : mode == 1 ? GetDefinitionGroup(kind) : nullptr;
  return group != nullptr ? group->GetCount() : 0;
}

// The order matters: the layer must exist before the block is inserted on it, and the group's id
// must be set on the entity before it is closed and drawn. For a kind without a group the entity
// is still inserted, but id comes back as ERR.
void AddEntityByKind(int kind, w3nDbBlock* entity, w3nUniqueID& id, int) {
  const std::uint64_t layer = SetCurrentLayerByKind(kind);
  const w3nUniqueID added = InsertBlockEntity(entity, w3nUniqueID(static_cast<std::int64_t>(layer), kind));
  id = w3nUniqueID::ERR;
  if (const int group = EntityGroupKindOf(kind); group != 0) {
    id = GetMemberGroup(group, true)->Append(added);
    entity->Setid(id);
  }
  // Added open, as the host adds a block: closing it draws it.
  if (entity != nullptr) {
    entity->OpenforWrite(true, false);
    entity->Close();
  }
}

void SetPickableLayers(int kindFlags, int invert) {
  // Puts the earlier states back first; otherwise the states remembered below would be those of
  // the previous call and the original ones would be lost.
  RestorePickableLayers();
  const std::set<int> selected = SelectedKinds(kindFlags);
  const std::set<int> managed(std::begin(kManaged), std::end(kManaged));
  for (drawing::Layer& layer : drawing::Current().layers) {
    LockMemory().emplace_back(layer.id, layer.rec.IsLocked());
    const int s = KindOfLayer(layer);
    const bool isSelected = selected.count(s) != 0, isManaged = managed.count(s) != 0;
    // With invert 1 and flags 0x100, the wall layer (256) is unlocked, the openings (992) keep
    // their state because they are not managed, and all other layers are locked. With invert 0 the
    // same flags lock 256 and 992, unlock the other managed kinds and leave the rest alone.
    if (invert == 1) {
      if (!isSelected) layer.rec.SetLocked(true);
      else if (isManaged) layer.rec.SetLocked(false);
    } else {
      if (isSelected) layer.rec.SetLocked(true);
      else if (isManaged) layer.rec.SetLocked(false);
    }
  }
}

void SetPickableLayer(int kind, int bPickable) {
  RestorePickableLayers();
  // Other values do nothing beyond the restoring above.
  if (bPickable != 0 && bPickable != 1) return;
  if (drawing::Layer* layer = FindLayerByKind(kind)) layer->rec.SetLocked(bPickable == 0);
}

void RestorePickableLayers() {
  for (const auto& [id, locked] : LockMemory())
    if (drawing::Layer* layer = drawing::Current().FindLayer(id)) layer->rec.SetLocked(locked);
  LockMemory().clear();
}

// Builds the list only when it is empty. The first node met, in group order, stands for its level:
// 0, 40, 3000 gives 0 and 3000, while 40, 0, 3000 gives 40 and 3000.
void CollectNodeElevations(int bReset, int bAll) {
  std::vector<double>& list = Elevations();
  if (bReset) list.clear();
  if (!list.empty()) return;
  const w3nDbGroup* nodes = GetMemberGroup(1);
  if (nodes == nullptr) return;
  for (const w3nUniqueID& id : nodes->Members()) {
    const auto* node = BlockAs<V_qelAppNode>(id);
    if (node == nullptr || (!bAll && node->rec.jcAdd == 1)) continue;
    const double z = node->rec.z;
    if (list.empty()) {
      list.push_back(z);
      continue;
    }
    // A quick test against the value accepted last, since neighbouring nodes often share a level;
    // the full search follows only when it fails.
    if (std::abs(z - list.back()) <= 50.0) continue;
    if (std::any_of(list.begin(), list.end(), [z](double v) { return std::abs(z - v) < 50.0; })) continue;
    list.push_back(z);
  }
  // Sorted only at the end, because the loop relies on the last entry being the latest one
  // accepted.
  std::sort(list.begin(), list.end());
}

const std::vector<double>& NodeElevations() { return Elevations(); }
// Emptying the list makes the next CollectNodeElevations rebuild it even without bReset.
void ClearNodeElevations() { Elevations().clear(); }
