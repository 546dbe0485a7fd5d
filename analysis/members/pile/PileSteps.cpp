#include "members/pile/PileSteps.h"

#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "model/CCalPara.h"

void CalcuInitPileSoilStiffness(const CBaseModel& defs, CBaseModel* piles, const CCalPara& para, const SoilState& soil) {
  // The piles' end-resistance share from the soil, when asked for and the soil is known.
  if (para.JS_ALF == 1 && soil.model != nullptr && soil.model->m_nMode != kSoilNone)
    CalcuPileEndRatio(defs, piles, para, soil);
}
