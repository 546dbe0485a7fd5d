#pragma once
// The plug-in's reactor on the working drawing: an entity added, changed or erased while the
// module is active marks the model modified and changed since the last backup; a drawing opened
// clears the mark; after an opening or an undo or redo the plug-in's groups are bound again.
#include "w3n/w3nDbBlock.h"

class clsDbReactor : public w3nDbReactor {
 public:
  void OnObjectAdded(const w3nUniqueID&) override { OnEntityChanged(); }
  void OnObjectModified(const w3nUniqueID&) override { OnEntityChanged(); }
  void OnObjectErased(const w3nUniqueID&) override { OnEntityChanged(); }
  void OnDatabaseOpened() override { OnDocumentOpened(); }
  void OnUndone() override { OnUndoRedoRead(); }

  static void OnEntityChanged();
  /// Binds the groups when the module is active; clears the model-modified flag in every case.
  static void OnDocumentOpened();
  static void OnUndoRedoRead();
};

/// The one reactor of the plug-in, registered when the module is activated.
clsDbReactor& GetDbReactor();
