#pragma once
// Pile and soil stiffness steps of data generation. Each runs on the current model; a model without such members is left as it is.
// Functions defined in higher layers (scripts/layer-check --halves):
//   PrepareSettleCoefsNew: stages/PileSettleSteps.cpp
//   PrepareSettleCoefsOld: stages/PileSettleSteps.cpp
//   SetFsbPileStiffness: stages/PileSettleSteps.cpp
class CBaseModel;
class CCalPara;
class CFsbModel;
struct RunContext;
struct SoilState;

/// Initial pile and soil stiffness: with "JS_ALF" 1 and geology the end-resistance share of the piles of
/// the model given (CalcuPileEndRatio).
void CalcuInitPileSoilStiffness(const CBaseModel& defs, CBaseModel* piles, const CCalPara& para, const SoilState& soil);
/// Settlement coefficients of the run's quasi-permanent combination, new trial method.
void PrepareSettleCoefsNew(const RunContext& run);
/// The same by the older trial method.
void PrepareSettleCoefsOld(const RunContext& run);
/// The piles of the waterproof-slab model fsb (null: none) take the model's specified stiffness when it is
/// not back-calculated.
void SetFsbPileStiffness(const CBaseModel& model, CFsbModel* fsb);
