// The strip footings' load routines of the design-result database.
#include "fea/CFsbModel.h"
#include "members/tiaoji/TiaojiLoads.h"
#include "model/CBaseModel.h"
#include "resultdb/JcSQLiteDB.h"

void JcTiaojiCaseLoad(const RunContext& run, int strip, int loadCase, double nmq[5]) {
  for (int k = 0; k < 5; ++k) nmq[k] = 0.0;
  GetTiaojiCaseLoad(*g_pCurModel, strip, loadCase, &nmq[3], &nmq[0], &nmq[2], 1);
}

void JcTiaojiFsbLoad(const RunContext& run, int strip, int result, double& value1, double& value2) {
  GetTiaojiFsbLoad(run.model, run.fsb, strip, result, &value1, &value2);
}
