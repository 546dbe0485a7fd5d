#pragma once

/// Deletes the process-wide calculation model, when there is one, and clears its pointer.
void FreeCalModel();
