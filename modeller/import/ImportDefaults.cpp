#include "import/ImportDefaults.h"

#include "data/CalParaRecords.h"
#include "hostapi/VezaHost.h"
#include "precalc/ClassUpperImport.h"
#include "precalc/FoundationParams.h"
#include "session/ModellerGlobals.h"

void ResetImportParameters(ClassUpperImport& /*context*/) {
  SetFoundationParamDefaults(g_FoundationParams);
  g_FoundationParams.carried.clear();
  // Eurocode 2 and ACI 318M-14 projects take their edition's reinforcement grades, not the
  // Chinese codes' HRB335 and HPB300.
  const int edition = QGetBuildingCodeType();
  int grade = 0;
  double minRatio = 0.0;
  if (edition != 0 && GetEditionMaterialGrade(edition, grade, minRatio))
    for (FoundationMaterialGroup& m : g_FoundationParams.material) {
      m.nSteelLevel = m.nGJLevel = grade;
      m.MinGJ = static_cast<float>(minRatio);
    }
  g_CalcVersion.strPath = g_WorkPath + L"\\NULL";
  for (int& flag : g_LoadCaseUsed) flag = 0;
}
