#pragma once
// Functions defined in higher layers (scripts/layer-check --halves):
//   FreeCalModel: stages/CalModelRelease.cpp

/// Deletes the process-wide calculation model, when there is one, and clears its pointer.
void FreeCalModel();
