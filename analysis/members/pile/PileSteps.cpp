#include "members/pile/PileSteps.h"

#include "members/pile/SettleRuns.h"

void CalcuInitPileSoilStiffness() {}
void PrepareSettleCoefsNew() { InitSpringsBySettle2(); }
void PrepareSettleCoefsOld() { InitSpringsBySettle(); }
void SetFsbPileStiffness() { ResetPileStiffness(); }
