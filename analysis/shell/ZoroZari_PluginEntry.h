#pragma once
#include "framework/PluginBase.h"

/// Ribbon labels: the result label, the modelling plug-in's label and the detailing label.
inline constexpr const wchar_t* kLabelResult = L"DRAVO_RESULT";
inline constexpr const wchar_t* kLabelBuilding = L"DRAVO_BUILDING";
inline constexpr const wchar_t* kLabelDetailing = L"DAREZ_EVIDUR_AD";

/// Entry object of the analysis plug-in: names, command table, and the result label's set-up
/// and clean-up when the user enters, leaves or closes the foundation labels.
class ZoroZari_PluginEntry : public PluginBase {
 public:
  ZoroZari_PluginEntry();
  ~ZoroZari_PluginEntry() override;

  int OnLoad(std::uint64_t hostHandle, std::int64_t reserved) override;
  int OnUnload() override;
  int OnInit() override;
  int OnTerm() override;
  const wchar_t* GetDisplayName() override;
  const wchar_t* GetPluginName() override;
  PluginBase* GetPluginInstance() override;
  int GetPluginVersion() override;
  int RegisterCommands() override;
  int UnregisterCommands() override;
  int OnRibbonSwitched(const wchar_t* oldLabel, const wchar_t* newLabel) override;
  int OnRibbonTabSetup(const wchar_t* oldLabel, const wchar_t* newLabel) override;
  int OnRibbonLabelClosing(const wchar_t* label) override;
  int QueryPluginCode() override;
  HMODULE GetResourceModule() override;
};

class huxColor;
/// Colour of drawn entities whose colour is not their layer's: entry 11 of the host's
/// colour table, copied when the library loads.
extern huxColor g_clrEntityColor;

/// The one entry object, built when the library loads.
extern ZoroZari_PluginEntry g_thePlugin;

/// Version the plug-in reports to the host.
constexpr int kPluginVersion = 20111111;
/// Warning printed when the stored results do not match the model, in Chinese and in English.
inline constexpr const wchar_t* kModelChangedWarning =
    L"模型已更改，请重新生成数据，或点击<读取结果>打开上次计算结果";
inline constexpr const wchar_t* kModelChangedWarningEn =
    L"The model has changed: generate the data again, or read the last results (BaseReadData)";
