#include "members/pile/PileSteps.h"

#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "model/CurCalPara.h"

void CalcuInitPileSoilStiffness() {
  // The piles' end-resistance share from the soil, when asked for and the soil is known.
  if (CurCalPara().JS_ALF == 1 && g_pSoilModel != nullptr && g_pSoilModel->m_nMode != kSoilNone) CalcuPileEndRatio();
}
