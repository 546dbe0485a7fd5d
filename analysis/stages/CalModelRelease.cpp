// Release of the process-wide calculation model, which the runs of the stages make and free.
#include "model/CalModelRelease.h"

#include "fea/CCalModel.h"

void FreeCalModel() {
  delete g_pCalModel;
  g_pCalModel = nullptr;
}
