#pragma once
// The host side of plug-in loading and of the ribbon-label events, used by the veza program
// (and by tests). Two kinds of plug-ins exist: those with an entry object (exports
// "qelEntryPoint", "qelPluginRegistry", "qelVMCL") and those driven by messages (export
// "PlugInMessageProc"). Calls made, in order:
//   load:   LoadLibraryW; qelPluginRegistry and qelVMCL when exported; entry kind: PM_LOAD,
//           PM_INIT, PM_REGISTER_COMMANDS; message kind: codes 1 and 2. A library that
//           exports only qelPluginRegistry or qelVMCL stays loaded without events.
//   label switch (old -> new): code 80 and PM_RIBBON_SWITCH_INQUIRE (either may keep the
//           label), then code 81 and PM_RIBBON_SWITCHED, the label changes, then code 82
//           and PM_RIBBON_TAB_SETUP.
//   file opened: code 7 (path, extension).
//   unload (reverse load order): with a label active, code 9 and code 3, or
//           PM_RIBBON_LABEL_CLOSING; then codes 4 and 5, or PM_UNREGISTER_COMMANDS, PM_TERM,
//           PM_UNLOAD; then FreeLibrary.
// A class-library exception that a plug-in lets through an event is printed and deleted; it and a
// failure reported during the events (headless::ReportFailure) make the event fail.
#include "framework/PluginBase.h"

#include <string>
#include <vector>

namespace kovcmd {

struct LoadedPlugin {
  std::wstring fileName;
  HMODULE module = nullptr;
  QelEntryPointFn entry = nullptr;
  PlugInMessageProcFn messageProc = nullptr;
  std::wstring name;  // from qelPluginRegistry (entry kind)
  int version = 0;
  int vmcl = 0;
};

class PluginHost {
 public:
  /// Installs itself as the host's label switcher (QSetCurrentRibbonLabel with notify 1).
  PluginHost();
  ~PluginHost();
  PluginHost(const PluginHost&) = delete;
  PluginHost& operator=(const PluginHost&) = delete;

  /// Loads a plug-in by file name ("qelZoroZari.dll"); false with a reason when it cannot be
  /// loaded or offers neither entry.
  bool Load(const std::wstring& fileName, std::wstring& error);
  /// Switches the ribbon label; false when a plug-in kept the current one (or a plug-in
  /// failed during the events, then `failed` is set).
  bool SwitchLabel(const std::wstring& newLabel, bool* failed = nullptr);
  /// A plug-in may ask for another label (QSetCurrentRibbonLabel); the host then switches
  /// with the events above. False when a plug-in failed during them.
  bool FollowLabelRequest();
  /// Tells the message-driven plug-ins that the host opened a file.
  bool OpenFile(const std::wstring& path);
  /// Unloads every plug-in in reverse order.
  void UnloadAll();

  const std::wstring& CurrentLabel() const { return m_label; }
  const std::vector<LoadedPlugin>& Plugins() const { return m_plugins; }

 private:
  std::vector<LoadedPlugin> m_plugins;
  std::wstring m_label;
};

}  // namespace kovcmd
