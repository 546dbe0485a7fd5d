#include "shell/AnalysisCommands.h"

#include "graphics/GraphicFunc.h"
#include "io/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "shell/AnalysisStatus.h"
#include "shell/PluginGlobals.h"
#include "shell/ResultPanels.h"

void Cmd_DRAVO_Result_Save() {
  if (g_pCurModel == nullptr) return;
  // The analysis archives and the drawing-model database are written here once their writers exist.
  g_bModelChanged = 0;
  WriteStatusFile();
}

void Cmd_Close() {
  ResetResultPanels();
  DestroyPluginGlobals();
  GraphicFunc::ClearCurrentMdl();
}
