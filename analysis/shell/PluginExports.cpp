// Exported entry points through which the host reaches the analysis plug-in.
#include <cwchar>

#include "framework/PluginBase.h"
#include "shell/AnalysisCommands.h"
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

// For the other plug-ins that read this project's results (the audit): 1 with the reason in
// `buffer` when this session has none to read, else 0.
QEL_EXPORT int qelResultsRefusal(wchar_t* buffer, int capacity) {
  CString reason;
  if (!SessionResultsRefusal(reason)) return 0;
  if (buffer != nullptr && capacity > 0) {
    std::wcsncpy(buffer, reason.GetString(), static_cast<std::size_t>(capacity - 1));
    buffer[capacity - 1] = 0;
  }
  return 1;
}

}
