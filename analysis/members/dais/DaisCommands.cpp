/*
 * Sets draw kind 307 on the shared drawer, created on demand, then draws.
 */
#include "members/dais/DaisCommands.h"

#include "drawing/CZiziRedave.h"
#include "drawing/ResultDrawerSetup.h"

void Cmd_DrawPileCapV() {
  if (g_pDrawer == nullptr) CreateDrawer();
  if (g_pDrawer == nullptr) return;
  g_pDrawer->printer->nDrawKind = 307;
  g_pDrawer->DrawDaisPass();
}
