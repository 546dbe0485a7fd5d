/*
 * Fills the context by position, so the initialiser list must follow the field order of
 * RunContext, then attaches the borehole cache.
 */
#include "model/RunContext.h"

#include "model/CBaseModel.h"
#include "model/ModelParams.h"

RunContext RunContextOf(CBaseModel& model, CFsbModel* fsb, const CCombKindLists& combs, int quasiComb,
                        SoilState soil, CString projectPath) {
  RunContext run{model, fsb, combs, quasiComb, soil, CalParaOf(model), model.m_nCodeType, projectPath, {}, nullptr};
  run.soilCache = NewPileSoilCache();
  return run;
}
