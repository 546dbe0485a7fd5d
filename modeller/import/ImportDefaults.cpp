#include "import/ImportDefaults.h"

#include "import/ClassUpperImport.h"
#include "precalc/FoundationParams.h"
#include "shell/ModellerGlobals.h"

void ResetImportParameters(ClassUpperImport& /*context*/) {
  SetFoundationParamDefaults(g_FoundationParams);
  g_FoundationParams.carried.clear();
  g_CalcVersion.strPath = g_WorkPath + L"\\NULL";
  for (int& flag : g_LoadCaseUsed) flag = 0;
}
