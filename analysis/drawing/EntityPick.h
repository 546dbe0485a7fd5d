#pragma once
// Interactive picks of drawing entities: locked layers, the single-pick loop, extended-data items.
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "graphics/huxSelection.h"

/// Adds the ids of the named layers that the drawing has.
void AddPickLayers(huxSelection& layers, std::initializer_list<const wchar_t*> names);

/// Locks every layer but the pick's own while it lives; unlocks the pick's layers when it ends.
class PickLayerLock {
 public:
  explicit PickLayerLock(const huxSelection& layers);
  ~PickLayerLock();
  PickLayerLock(const PickLayerLock&) = delete;
  PickLayerLock& operator=(const PickLayerLock&) = delete;

 private:
  huxSelection m_layers;
};

/// Integer item `item` of the entity's extended-data set; false when it cannot be read.
bool ReadPickItem(std::uint64_t id, const wchar_t* set, int item, int& value);
/// Item 0 of the set as an index; false when the entity does not carry the set.
bool ReadPickIndex(std::uint64_t id, const wchar_t* set, int& index);

/// Single picks through the filter until the pick is ended: each starts by aborting the current
/// interactive, a miss asks again, any answer but a pick ends the loop; `act` gets each picked entity.
void PickEntityLoop(const huxCondition& filter, const std::function<void(std::uint64_t)>& act);
