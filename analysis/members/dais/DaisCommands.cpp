#include "members/dais/DaisCommands.h"

#include "drawing/CZiziRedave.h"
#include "drawing/ResultDrawerSetup.h"

void Cmd_DrawPileCapV() {
  if (g_pDrawer == nullptr) NewZiziRedave();
  if (g_pDrawer == nullptr) return;
  g_pDrawer->m_printer.nDrawKind = 307;
  g_pDrawer->DrawDaisPass();
}
