#include "framework/PluginBase.h"
#include "framework/CommandFunc.h"

PluginBase::PluginBase() = default;
PluginBase::~PluginBase() = default;

UINT PluginBase::EntryPoint(UINT msg, void* data) {
  // The label texts are read only by the messages that carry a label record.
  auto* label = static_cast<PluginLabelArgs*>(data);
  auto* floor = static_cast<PluginFloorArgs*>(data);
  auto oldLabel = [label] { return label ? label->oldLabel : L""; };
  auto newLabel = [label] { return label ? label->newLabel : L""; };
  auto u = [](int v) { return static_cast<UINT>(v); };
  switch (msg) {
    case PM_LOAD: {
      auto* a = static_cast<PluginLoadArgs*>(data);
      return u(OnLoad(a ? a->hostHandle : 0, a ? a->reserved : 0));
    }
    case PM_UNLOAD: return u(OnUnload());
    case PM_INIT: return u(OnInit());
    case PM_TERM: return u(OnTerm());
    case PM_GET_DISPLAY_NAME:
    case PM_GET_PLUGIN_NAME: {
      auto* t = static_cast<PluginTextArgs*>(data);
      if (!t) return KOV_E_INVALIDARG;
      t->text = msg == PM_GET_DISPLAY_NAME ? GetDisplayName() : GetPluginName();
      return 0;
    }
    case PM_GET_PLUGIN_VERSION: return u(GetPluginVersion());
    case PM_REGISTER_COMMANDS: return u(RegisterCommands());
    case PM_UNREGISTER_COMMANDS: return u(UnregisterCommands());
    case PM_RIBBON_SWITCH_INQUIRE: return u(OnRibbonSwitchInquire(oldLabel(), newLabel()));
    case PM_RIBBON_SWITCHED: return u(OnRibbonSwitched(oldLabel(), newLabel()));
    case PM_RIBBON_TAB_SETUP: return u(OnRibbonTabSetup(oldLabel(), newLabel()));
    case PM_FLOOR_COMBO_CHANGING: return u(OnFloorComboChanging(floor ? floor->oldFloor : 0, floor ? floor->newFloor : 0));
    case PM_FLOOR_COMBO_CHANGED: return u(OnFloorComboChanged(floor ? floor->oldFloor : 0, floor ? floor->newFloor : 0));
    case PM_RIBBON_LABEL_CLOSING: return u(OnRibbonLabelClosing(newLabel()));
    case PM_QUERY_PLUGIN_CODE: return u(QueryPluginCode());
    case PM_PANEL_BTN_SWITCHED: return u(OnPanelBtnSwitched(oldLabel(), newLabel()));
    case PM_CREATE_PACKAGE: return u(OnCreatePackage(newLabel()));
    case PM_GET_RESOURCE_MODULE: {
      auto* m = static_cast<PluginModuleArgs*>(data);
      if (!m) return KOV_E_INVALIDARG;
      m->module = GetResourceModule();
      return 0;
    }
    case PM_REGISTER_WND_CLASSES: return u(RegisterUserWndClasses());
    case PM_PROJECT_CHANGING: return u(OnProjectChanging(oldLabel(), newLabel()));
    case PM_PROJECT_CHANGED: return u(OnProjectChanged(oldLabel(), newLabel()));
    case PM_PROJECT_CHANGE_CANCELED: return u(OnProjectChangeCanceled(oldLabel(), newLabel()));
    default: break;
  }
  if (msg >= PM_DOCUMENT_FIRST && msg <= PM_DOCUMENT_LAST) {
    int (PluginBase::*docs[])(const wchar_t*) = {
        &PluginBase::OnDocumentCreating,     &PluginBase::OnDocumentCreated,    &PluginBase::OnDocumentCreateCanceled,
        &PluginBase::OnDocumentDestroying,   &PluginBase::OnDocumentDestroyed,  &PluginBase::OnDocumentSaving,
        &PluginBase::OnDocumentSaved,        &PluginBase::OnDocumentToBeActive, &PluginBase::OnDocumentToBeDeactive,
        &PluginBase::OnDocumentActivated,    &PluginBase::OnDocumentBecameCurrent};
    return u((this->*docs[msg - PM_DOCUMENT_FIRST])(newLabel()));
  }
  return 0;
}

int PluginBase::OnLoad(std::uint64_t hostHandle, std::int64_t) {
  m_hostHandle = hostHandle;
  m_loaded = true;
  return 0;
}
int PluginBase::OnUnload() {
  m_loaded = false;
  return 0;
}
int PluginBase::OnInit() { return 0; }
int PluginBase::OnTerm() { return 0; }
const wchar_t* PluginBase::GetDisplayName() { return L""; }
const wchar_t* PluginBase::GetPluginName() { return L""; }
PluginBase* PluginBase::GetPluginInstance() { return this; }
int PluginBase::GetPluginVersion() { return 0; }
int PluginBase::RegisterCommands() { return 0; }
int PluginBase::UnregisterCommands() { return CommandFunc::RemoveCmdGroup(GetPluginName()); }
int PluginBase::OnRibbonSwitchInquire(const wchar_t*, const wchar_t*) { return 0; }
int PluginBase::OnRibbonSwitched(const wchar_t*, const wchar_t*) { return 0; }
int PluginBase::OnRibbonTabSetup(const wchar_t*, const wchar_t*) { return 0; }
int PluginBase::OnFloorComboChanging(int, int) { return 0; }
int PluginBase::OnFloorComboChanged(int, int) { return 0; }
int PluginBase::OnRibbonLabelClosing(const wchar_t*) { return 0; }
int PluginBase::QueryPluginCode() { return 0; }
int PluginBase::OnPanelBtnSwitched(const wchar_t*, const wchar_t*) { return 0; }
int PluginBase::OnCreatePackage(const wchar_t*) { return 0; }
HMODULE PluginBase::GetResourceModule() { return nullptr; }
int PluginBase::RegisterUserWndClasses() { return 0; }
int PluginBase::OnProjectChanging(const wchar_t*, const wchar_t*) { return 0; }
int PluginBase::OnProjectChanged(const wchar_t*, const wchar_t*) { return 0; }
int PluginBase::OnProjectChangeCanceled(const wchar_t*, const wchar_t*) { return 0; }
int PluginBase::OnDocumentCreating(const wchar_t*) { return 0; }
int PluginBase::OnDocumentCreated(const wchar_t*) { return 0; }
int PluginBase::OnDocumentCreateCanceled(const wchar_t*) { return 0; }
int PluginBase::OnDocumentDestroying(const wchar_t*) { return 0; }
int PluginBase::OnDocumentDestroyed(const wchar_t*) { return 0; }
int PluginBase::OnDocumentSaving(const wchar_t*) { return 0; }
int PluginBase::OnDocumentSaved(const wchar_t*) { return 0; }
int PluginBase::OnDocumentToBeActive(const wchar_t*) { return 0; }
int PluginBase::OnDocumentToBeDeactive(const wchar_t*) { return 0; }
int PluginBase::OnDocumentActivated(const wchar_t*) { return 0; }
int PluginBase::OnDocumentBecameCurrent(const wchar_t*) { return 0; }
