#pragma once
// The plug-in's reactor on the working drawing: a change while the model is open marks it
// modified and changed since the last backup; a model file read clears the mark.
#include "w3n/w3nDbBlock.h"

class clsDbReactor : public w3nDbReactor {
 public:
  void OnObjectAdded(const w3nUniqueID&) override { MarkChanged(); }
  void OnObjectModified(const w3nUniqueID&) override { MarkChanged(); }
  void OnObjectErased(const w3nUniqueID&) override { MarkChanged(); }
  void OnDatabaseOpened() override;

 private:
  static void MarkChanged();
};

/// The one reactor of the plug-in, registered when the module is activated.
clsDbReactor& GetDbReactor();
