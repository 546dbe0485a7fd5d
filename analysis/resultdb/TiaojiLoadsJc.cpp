// The strip footings' load routines of the design-result database.
#include "fea/CFsbModel.h"
#include "members/tiaoji/TiaojiLoads.h"
#include "model/CBaseModel.h"
#include "resultdb/JcSQLiteDB.h"

void JcTiaojiCaseLoad(const CTiaoji& strip, int loadCase, double nmq[5]) {
  // All five slots are cleared first, so a case without a load gives zeros; slots 1 and 4 stay 0
  // even when a load is found.
  for (int k = 0; k < 5; ++k) nmq[k] = 0.0;
  const TiaojiLoad* v = TiaojiLoadsOf(strip).Case(loadCase);
  if (v == nullptr) return;
  nmq[0] = v->n;
  nmq[2] = v->my;
  nmq[3] = v->qx;
}

void JcTiaojiFsbLoad(const RunContext& run, int strip, int result, double& value1, double& value2) {
  // Without a result both values keep what the caller put in them.
  if (const auto f = GetTiaojiFsbLoad(run.model, run.fsb, strip, result)) {
    value1 = f->n;
    value2 = f->my;
  }
}
