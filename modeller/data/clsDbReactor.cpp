#include "data/clsDbReactor.h"

#include "shell/ModellerGlobals.h"

void clsDbReactor::MarkChanged() {
  if (!g_ModelActive) return;
  g_ModelModified = 1;
  g_ChangedSinceBackup = 1;
}

// Member groups are found by name at each use: nothing to re-bind.
void clsDbReactor::OnDatabaseOpened() {
  if (g_ModelActive) g_ModelModified = 0;
}

clsDbReactor& GetDbReactor() {
  static clsDbReactor reactor;
  return reactor;
}
