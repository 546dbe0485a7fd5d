#pragma once
// Helpers shared by the files that define CFeaPlate's methods.
#include "model/CBaseModel.h"

class CSlabGroup;

/// Slab group of the current model with the number given, when it sets the parameter bit; else null.
const CSlabGroup* FeaPlateGroupWith(int group, int bit);

/// Code edition of the current model: 0 Chinese codes, 1 Eurocode 2, 2 ACI 318M-14 (0 without a model).
int FeaPlateCodeEdition();

/// Value get(def) of the definition id of the map in out; false when there is no such definition.
template <class Def, class Map, class Get>
bool FeaPlateDefValue(const Map& map, int id, Get get, double& out) {
  Def* d = nullptr;
  if (id == -1 || g_pCurModel == nullptr || !map.Lookup(id, d) || d == nullptr) return false;
  out = get(*d);
  return true;
}
