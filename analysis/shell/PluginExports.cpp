// Exported entry points through which the host reaches the analysis plug-in.
#include "framework/PluginBase.h"
#include "shell/ZoroZari_PluginEntry.h"

#define QEL_EXPORT __attribute__((visibility("default")))

extern "C" {

QEL_EXPORT UINT qelEntryPoint(UINT msg, void* data) { return g_thePlugin.PluginBase::EntryPoint(msg, data); }

QEL_EXPORT int qelPluginRegistry(int* version, int* reserved, const wchar_t** name) {
  if (version == nullptr || reserved == nullptr || name == nullptr) return static_cast<int>(KOV_E_INVALIDARG);
  *version = g_thePlugin.GetPluginVersion();
  *reserved = 0;
  *name = g_thePlugin.GetPluginName();
  return 0;
}

QEL_EXPORT int qelVMCL() { return 20180101; }

}
