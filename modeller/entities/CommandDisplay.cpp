/*
 * Brings the display back to a neutral state before a command and passes the command callbacks on
 * to the host, the pile chooser and the parameter dialog.
 */
#include "entities/CommandDisplay.h"

#include "data/CalcParameterEdit.h"
#include "data/GlobalParameters.h"
#include "entities/DefinitionServices.h"
#include "entities/MemberKinds.h"
#include "graphics/DrawingDatabase.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nInterfaceMgr.h"

void ResetCommandDisplay() {
  if (g_nShowPileLength == 1) {
    // Cleared before the layer is looked up, so the flag is reset even when the layer does not
    // exist.
    g_nShowPileLength = 0;
    if (drawing::Layer* layer = FindLayerByKind(1000)) {
      layer->rec.SetOn(false);
      w3nDbLayerTable::Change(1);
      w3nInterfaceMgr::Regen();
    }
  }
  w3nInterfaceMgr::ClearTempData();
  QShowPropertyWnd(0);
}

void clsCommandCall::Undo() { w3nInterfaceMgr::Undo(); }

void clsCommandCall::Redo() { w3nInterfaceMgr::Redo(); }

void clsCommandCall::ShowZivDataBar(int bOld) {
  // Registered before the bar opens, so its closing is already arranged when the host command
  // runs.
  QRegisterCommandLifeCleaner(&CloseZivDataBar);
  w3nInterfaceMgr::RunCmdFromName(bOld ? L"dzzl_showbar_old" : L"dzzl_showbar");
  g_ModelModified = 1;
}

int clsCommandCall::SelectPileDef() { return SelectCurrentPileDef(1, 0); }

bool clsCommandCall::ShowParaPage(UINT page) { return RunParaGroupDialog(page) != 0; }

int CloseZivDataBar() {
  w3nInterfaceMgr::RunCmdFromName(L"dzzl_exit");
  return 1;
}
