#pragma once
// Helpers shared by the files that define CFeaBeam's methods.
// Functions defined in higher layers (scripts/layer-check --halves):
//   FeaBeamNodeList: shell/CurrentModelForms.cpp
//   WithBeamComb: shell/CurrentModelForms.cpp
#include <functional>

#include "fea/CFeaBeam.h"

/// Node list of the main model, or of the waterproof-slab model when bFsb is set; null without it (the
/// form without models: of the current ones).
const CFeaPointArray* FeaBeamNodeList(const FeaModels& models, int bFsb);
const CFeaPointArray* FeaBeamNodeList(int bFsb);

/// Builds the combination result on the beam's model among models, hands the record (or null) to use,
/// deletes it again. The form without models builds it on the current ones.
template <class Use>
void WithBeamComb(const FeaModels& models, CFeaBeam& e, int comb, Use use) {
  e.MakeCombResult(models, comb);
  use(e.GetResult(models, comb, 1));
  e.DeleteCombResult(comb);
}
void WithBeamComb(CFeaBeam& e, int comb, const std::function<void(const CFeaBeamResult*)>& use);
