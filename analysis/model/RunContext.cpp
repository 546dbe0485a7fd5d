#include "model/RunContext.h"

#include "model/CBaseModel.h"
#include "model/ModelParams.h"

RunContext RunContextOf(CBaseModel& model, CFsbModel* fsb, const CCombKindLists& combs, int quasiComb,
                        SoilState soil, CString projectPath) {
  return {model, fsb, combs, quasiComb, soil, CalParaOf(model), model.m_nCodeType, projectPath, {}, nullptr, NewPileSoilCache()};
}
