// The pile steps of data generation that run the settlement stages.
#include "members/pile/PileSteps.h"
#include "stages/SettleRuns.h"

void PrepareSettleCoefsNew() { InitSpringsBySettle2(); }
void PrepareSettleCoefsOld() { InitSpringsBySettle(); }
void SetFsbPileStiffness(const CBaseModel& model, CFsbModel* fsb) { ResetPileStiffness(model, fsb); }
