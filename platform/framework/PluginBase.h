#pragma once
// Base of a plug-in's entry object. The host reaches the object through the plug-in's
// exported entry function, which hands every message to EntryPoint; EntryPoint calls the
// operation of the message code with the arguments in `data` and returns its result.
//
// Order in which the host calls them (veza): load (OnLoad), init (OnInit), register
// commands (RegisterCommands); while it runs, label events at each ribbon-label switch
// (OnRibbonSwitchInquire, then OnRibbonSwitched and OnRibbonTabSetup with the label left
// and the label entered) and OnRibbonLabelClosing when the active label is closed at the
// end; then unregister commands (UnregisterCommands), term (OnTerm), unload (OnUnload).
#include "winapi/WinTypes.h"

#include <cstdint>

/// Codes of the framework: a null argument, and the code a plug-in answers QueryPluginCode with.
constexpr UINT KOV_E_INVALIDARG = 0x20000007;
constexpr UINT KOV_PLUGIN_CODE = 0x20000009;

/// Message codes of EntryPoint.
enum PluginMessage : UINT {
  PM_LOAD = 1,                  // PluginLoadArgs*
  PM_UNLOAD = 2,
  PM_INIT = 3,
  PM_TERM = 4,
  PM_GET_DISPLAY_NAME = 5,      // PluginTextArgs* (out)
  PM_GET_PLUGIN_NAME = 6,       // PluginTextArgs* (out)
  PM_GET_PLUGIN_VERSION = 7,
  PM_REGISTER_COMMANDS = 8,
  PM_UNREGISTER_COMMANDS = 9,
  PM_RIBBON_SWITCH_INQUIRE = 10,  // PluginLabelArgs*
  PM_RIBBON_SWITCHED = 11,        // PluginLabelArgs*
  PM_RIBBON_TAB_SETUP = 12,       // PluginLabelArgs*
  PM_FLOOR_COMBO_CHANGING = 13,   // PluginFloorArgs*
  PM_FLOOR_COMBO_CHANGED = 14,    // PluginFloorArgs*
  PM_RIBBON_LABEL_CLOSING = 15,   // PluginLabelArgs* (newLabel is the label)
  PM_QUERY_PLUGIN_CODE = 16,
  PM_PANEL_BTN_SWITCHED = 17,     // PluginLabelArgs*
  PM_CREATE_PACKAGE = 18,         // PluginLabelArgs* (newLabel: project path)
  PM_GET_RESOURCE_MODULE = 19,    // PluginModuleArgs* (out)
  PM_REGISTER_WND_CLASSES = 20,
  PM_PROJECT_CHANGING = 21,       // PluginLabelArgs* (project paths)
  PM_PROJECT_CHANGED = 22,
  PM_PROJECT_CHANGE_CANCELED = 23,
  PM_DOCUMENT_FIRST = 24,         // 24..34: the document events in declaration order; data: PluginLabelArgs*
  PM_DOCUMENT_LAST = 34,
};

struct PluginLoadArgs {
  std::uint64_t hostHandle = 0;
  std::int64_t reserved = 0;
};
struct PluginLabelArgs {
  const wchar_t* oldLabel = L"";
  const wchar_t* newLabel = L"";
};
struct PluginFloorArgs {
  int oldFloor = 0;
  int newFloor = 0;
};
struct PluginTextArgs {
  const wchar_t* text = nullptr;
};
struct PluginModuleArgs {
  HMODULE module = nullptr;
};

/// Base of a plug-in's entry object; the defaults do nothing and return 0.
class PluginBase {
 public:
  PluginBase();
  virtual ~PluginBase();
  /// The host's message entry (see PluginMessage); an unknown code returns 0.
  virtual UINT EntryPoint(UINT msg, void* data);
  virtual int OnLoad(std::uint64_t hostHandle, std::int64_t reserved);
  virtual int OnUnload();
  virtual int OnInit();
  virtual int OnTerm();
  virtual const wchar_t* GetDisplayName();
  virtual const wchar_t* GetPluginName();
  virtual PluginBase* GetPluginInstance();
  virtual int GetPluginVersion();
  virtual int RegisterCommands();
  /// Removes the command group named GetPluginName.
  virtual int UnregisterCommands();
  /// 0 lets the switch happen; non-zero keeps the current label.
  virtual int OnRibbonSwitchInquire(const wchar_t* oldLabel, const wchar_t* newLabel);
  virtual int OnRibbonSwitched(const wchar_t* oldLabel, const wchar_t* newLabel);
  virtual int OnRibbonTabSetup(const wchar_t* oldLabel, const wchar_t* newLabel);
  virtual int OnFloorComboChanging(int oldFloor, int newFloor);
  virtual int OnFloorComboChanged(int oldFloor, int newFloor);
  virtual int OnRibbonLabelClosing(const wchar_t* label);
  virtual int QueryPluginCode();
  virtual int OnPanelBtnSwitched(const wchar_t* oldPanel, const wchar_t* newPanel);
  virtual int OnCreatePackage(const wchar_t* projectPath);
  virtual HMODULE GetResourceModule();
  virtual int RegisterUserWndClasses();
  virtual int OnProjectChanging(const wchar_t* oldPath, const wchar_t* newPath);
  virtual int OnProjectChanged(const wchar_t* oldPath, const wchar_t* newPath);
  virtual int OnProjectChangeCanceled(const wchar_t* oldPath, const wchar_t* newPath);
  virtual int OnDocumentCreating(const wchar_t* path);
  virtual int OnDocumentCreated(const wchar_t* path);
  virtual int OnDocumentCreateCanceled(const wchar_t* path);
  virtual int OnDocumentDestroying(const wchar_t* path);
  virtual int OnDocumentDestroyed(const wchar_t* path);
  virtual int OnDocumentSaving(const wchar_t* path);
  virtual int OnDocumentSaved(const wchar_t* path);
  virtual int OnDocumentToBeActive(const wchar_t* path);
  virtual int OnDocumentToBeDeactive(const wchar_t* path);
  virtual int OnDocumentActivated(const wchar_t* path);
  virtual int OnDocumentBecameCurrent(const wchar_t* path);

 protected:
  std::uint64_t m_hostHandle = 0;
  bool m_loaded = false;
};

/// Signatures of the exports a plug-in library offers the host.
using QelEntryPointFn = UINT (*)(UINT msg, void* data);
using QelPluginRegistryFn = int (*)(int* version, int* reserved, const wchar_t** name);
using QelVMCLFn = int (*)();
/// The modelling plug-in's message entry (codes of PlugInMessageProc).
using PlugInMessageProcFn = int (*)(UINT code, wchar_t* a, wchar_t* b);
