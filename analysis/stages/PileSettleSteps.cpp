// The pile steps of data generation that run the settlement stages.
#include "members/pile/PileSteps.h"
#include "stages/SettleRuns.h"

void PrepareSettleCoefsNew(const RunContext& run) { InitSpringsBySettle2(run); }
void PrepareSettleCoefsOld(const RunContext& run) { InitSpringsBySettle(run); }
void SetFsbPileStiffness(const CBaseModel& model, CFsbModel* fsb) { ResetPileStiffness(model, fsb); }
