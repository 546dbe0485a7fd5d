/*
 * Supports commands that pick entities on chosen layers. AddPickLayers gathers the layer ids, a
 * PickLayerLock holds the layer locks for its scope, and PickEntityLoop passes picked ids to a
 * callback, which can read the stored member index through ReadPickIndex.
 */
#include "drawing/EntityPick.h"

#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxXData.h"

void AddPickLayers(huxSelection& layers, std::initializer_list<const wchar_t*> names) {
  for (const wchar_t* name : names) {
    std::uint64_t id = 0;
    // A name that is not found, or has id 0, is skipped silently, so the selection can stay empty.
    if (GraphicFunc::GetLayerIDByName(name, &id) == 0 && id != 0) layers.Add(id);
  }
}

PickLayerLock::PickLayerLock(const huxSelection& layers) : m_layers(layers) {
  GraphicFunc::LockLayerBySel(huxSelection(), 0, 1, 0);
  GraphicFunc::LockLayerBySel(m_layers, 1, 1, 0);
}

PickLayerLock::~PickLayerLock() { GraphicFunc::LockLayerBySel(m_layers, 0, 1, 0); }

bool ReadPickItem(std::uint64_t id, const wchar_t* set, int item, int& value) {
  huxXData data;
  if (GraphicFunc::GetXDataAt(id, set, item, data) != 0) return false;
  value = data.Int();
  return true;
}

bool ReadPickIndex(std::uint64_t id, const wchar_t* set, int& index) {
  // Zero from HasXDatasetAt means the set is present.
  return GraphicFunc::HasXDatasetAt(id, set) == 0 && ReadPickItem(id, set, 0, index);
}

void PickEntityLoop(const huxCondition& filter, const std::function<void(std::uint64_t)>& act) {
  for (;;) {
    CommandFunc::AbortCurrentInteractive();
    std::uint64_t id = 0;
    const int rc = CommandFunc::GetEntityS(filter, id, L"");
    if (rc == CMD_INPUT_MISS) continue;
    if (rc != 0) break;
    act(id);
  }
}
