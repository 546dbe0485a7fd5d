#include "members/pile/PileSteps.h"

void CalcuInitPileSoilStiffness() {}
void PrepareSettleCoefsNew() {}
void PrepareSettleCoefsOld() {}
void SetFsbPileStiffness() {}
