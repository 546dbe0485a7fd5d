#pragma once
// Helpers shared by the files that define CFeaSolid's methods.

/// Value get(def) of the definition id of the map in v; false when there is no such definition.
template <class Def, class Map, class Get>
bool FeaSolidDefValue(Map& map, int id, Get get, double& v) {
  Def* d = nullptr;
  if (id == -1 || !map.Lookup(id, d) || d == nullptr) return false;
  v = get(*d);
  return true;
}
