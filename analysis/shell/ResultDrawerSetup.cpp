/*
 * Recreates the result drawer and prepares the hover monitor; both are held by global pointers
 * that may be null afterwards, so callers must test them.
 */
#include "shell/ResultDrawerSetup.h"

#include <new>

#include "drawing/CZiziRedave.h"
#include "shell/huxInputPointMoniter_Com.h"

void CreateDrawer() {
  delete g_pDrawer;
  g_pDrawer = new (std::nothrow) CZiziRedave();
}

void ResetInputMonitor() {
  if (g_pHoverMonitor == nullptr) g_pHoverMonitor = new (std::nothrow) huxInputPointMoniter_Com();
  if (g_pHoverMonitor == nullptr) return;
  if (g_pHoverMonitor->Enable(0) != 0) {
    delete g_pHoverMonitor;
    g_pHoverMonitor = nullptr;
  }
}
