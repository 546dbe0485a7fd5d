#pragma once
// Helpers shared by the files that define CFeaBeam's methods.
#include "fea/CFeaBeam.h"

/// Node list of the main model, or of the waterproof-slab model when bFsb is set; null without it.
const CFeaPointArray* FeaBeamNodeList(const FeaModels& models, int bFsb);

/// Builds the combination result on the beam's model among models, hands the record (or null) to use,
/// deletes it again.
template <class Use>
void WithBeamComb(const FeaModels& models, CFeaBeam& e, int comb, Use use) {
  e.MakeCombResult(models, comb);
  use(e.GetResult(models, comb, 1));
  e.DeleteCombResult(comb);
}
