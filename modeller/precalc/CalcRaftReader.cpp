#include "precalc/CalcModel.h"

#include "dao/zorDAODatabase.h"

void ClassCalData::ReleaseCalModel(zorDAODatabase& db) {
  FreeCalGeometry();
  db.Close();
}

int ClassCalData::ReadCalRaftSlab(zorDAORecordset& /*rs*/, zorDAODatabase& /*db*/, int /*keepThickness*/) { return 0; }
