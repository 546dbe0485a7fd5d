// Command "dravo1": the design-result database of the current model written on demand.
#include "shell/ResultDbCommands.h"

#include "model/CBaseModel.h"
#include "resultdb/JcSQLiteDB.h"
#include "stages/CurrentRun.h"

int RunDravo1() {
  if (g_pCurModel == nullptr) return RefuseJcSQLiteDBWithoutModel();
  return SaveJcSQLiteDB(CurrentRunContext());
}

void Cmd_dravo1() { RunDravo1(); }
