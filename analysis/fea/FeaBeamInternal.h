#pragma once
// Helpers shared by the files that define CFeaBeam's methods.
#include "fea/CFeaBeam.h"

/// Node list of the main model, or of the waterproof-slab model when bFsb is set; null without it (the
/// form without models: of the current ones).
const CFeaPointArray* FeaBeamNodeList(const FeaModels& models, int bFsb);
const CFeaPointArray* FeaBeamNodeList(int bFsb);

/// Builds the combination result, hands the record (or null) to use, deletes it again.
template <class Use>
void WithBeamComb(CFeaBeam& e, int comb, Use use) {
  e.CurMakeCombResult(comb);
  use(e.CurGetResult(comb, 1));
  e.DeleteCombResult(comb);
}
