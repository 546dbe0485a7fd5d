// The strip footings' load sources of the design-result database.
#include "fea/CFsbModel.h"
#include "members/tiaoji/TiaojiLoads.h"
#include "model/CBaseModel.h"
#include "resultdb/JcSQLiteDB.h"

namespace {

// Loads of the design-result database: N, My and Qx of a load case with self weight and cover.
void JcTiaojiCaseLoad(int strip, int loadCase, double nmq[5]) {
  for (int k = 0; k < 5; ++k) nmq[k] = 0.0;
  GetTiaojiCaseLoad(*g_pCurModel, strip, loadCase, &nmq[3], &nmq[0], &nmq[2], 1);
}

void JcTiaojiFsbLoad(int strip, int result, double& value1, double& value2) {
  GetTiaojiFsbLoad(*g_pCurModel, g_pFsbModel, strip, result, &value1, &value2);
}

// Installed when the plug-in loads; tests may put their own in place.
const bool g_bTiaojiJcLoadsInstalled = [] {
  g_jcCaseLoads.tiaoji = JcTiaojiCaseLoad;
  g_jcCaseLoads.tiaojiFsb = JcTiaojiFsbLoad;
  return true;
}();

}  // namespace
