#pragma once
// Helpers shared by the files that define CFeaPlate's methods.
// Functions defined in higher layers (scripts/layer-check --halves):
//   FeaPlateMainModel: shell/CurrentModelForms.cpp
//   FeaPlatesOfModel: shell/CurrentModelForms.cpp
#include <memory>

#include "fea/FeaModels.h"
#include "model/CBaseModel.h"

class CFeaPlate;
class CSlabGroup;

/// The current model, null without one: the main model of the plates of its lists, whose parameters,
/// combinations and runs their forces read.
const CBaseModel* FeaPlateMainModel();
/// The plates of the main model (fsb 0) or of the waterproof-slab model (1); null without that model (the
/// form without models: of the current ones).
const CFeaPlateArray* FeaPlatesOfModel(const FeaModels& models, int fsb);
const CFeaPlateArray* FeaPlatesOfModel(int fsb);

/// Slab group of the model with the number given, when it sets the parameter bit; else null.
const CSlabGroup* FeaPlateGroupWith(const CBaseModel& model, int group, int bit);

/// Value get(def) of the definition id of the map in out; false when there is no such definition.
template <class Def, class Map, class Get>
bool FeaPlateDefValue(const Map& map, int id, Get get, double& out) {
  Def* d = nullptr;
  if (id == -1 || !map.Lookup(id, d) || d == nullptr) return false;
  out = get(*d);
  return true;
}

/// GetMomentByAngle(nodes, comb, 1, angle, ...) of one plate for many combinations, the nodes that count
/// found at their first read. The plate and the node list outlive it.
class PlateCombMoments {
 public:
  PlateCombMoments(const FeaModels& models, const CFeaPlate& plate, const CIntArray& nodes, double angle);
  PlateCombMoments(const PlateCombMoments&) = delete;
  PlateCombMoments& operator=(const PlateCombMoments&) = delete;
  ~PlateCombMoments();
  void Read(int comb, double& first, double& second) const;

 private:
  struct Nodes;
  const CFeaPlate& m_plate;
  const CIntArray& m_nodes;
  const CFeaPointArray* m_list;
  double m_d = 1.0, m_c = 0.0;
  std::unique_ptr<Nodes> m_counted;
};
