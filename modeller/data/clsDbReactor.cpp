/*
 * Turns drawing events into the session's modified flags and renewed group bindings.
 */
#include "data/clsDbReactor.h"

#include "data/GlobalParameters.h"
#include "data/MemberGroups.h"
#include "session/ModellerGlobals.h"

void clsDbReactor::OnEntityChanged() {
  if (IsModuleActive() != 1) return;
  g_ModelModified = 1;
  g_ChangedSinceBackup = 1;
}

void clsDbReactor::OnDocumentOpened() {
  if (IsModuleActive() == 1) RebindMemberGroups();
  // Cleared after the rebinding and even when the module is inactive; g_ChangedSinceBackup keeps
  // its value.
  g_ModelModified = 0;
}

void clsDbReactor::OnUndoRedoRead() {
  if (IsModuleActive() == 1) RebindMemberGroups();
}

clsDbReactor& GetDbReactor() {
  static clsDbReactor reactor;
  return reactor;
}
