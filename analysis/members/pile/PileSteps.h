#pragma once
// Pile and soil stiffness steps of data generation. Each runs on the current model; a model without such members is left as it is.
// Functions defined in higher layers (scripts/layer-check --halves):
//   PrepareSettleCoefsNew: stages/PileSettleSteps.cpp
//   PrepareSettleCoefsOld: stages/PileSettleSteps.cpp
//   SetFsbPileStiffness: stages/PileSettleSteps.cpp

/// Initial pile and soil stiffness.
void CalcuInitPileSoilStiffness();
/// Settlement coefficients of the quasi-permanent combination, new trial method.
void PrepareSettleCoefsNew();
/// The same by the older trial method.
void PrepareSettleCoefsOld();
/// Waterproof-slab piles take the specified stiffness when it is not back-calculated.
void SetFsbPileStiffness();
