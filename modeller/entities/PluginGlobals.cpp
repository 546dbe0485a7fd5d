// The modeller's running state (the analysis plug-in's global objects: analysis/session/PluginGlobals.h).
#include "entities/PluginGlobals.h"

#include "session/ModellerGlobals.h"

CString GetProjectWorkPath() { return g_WorkPath; }

CString GetModelName() { return g_ModelName; }

CString GetProjectPathName() {
  const int keep = g_ModelName.GetLength() > 2 ? g_ModelName.GetLength() - 2 : 0;
  return g_WorkPath + L"\\" + g_ModelName.Left(keep);
}
