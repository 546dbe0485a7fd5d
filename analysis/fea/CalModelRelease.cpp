// Release of the process-wide calculation model.
#include "model/CalModelRelease.h"

#include "fea/CCalModel.h"

void FreeCalModel() {
  delete g_pCalModel;
  g_pCalModel = nullptr;
}
