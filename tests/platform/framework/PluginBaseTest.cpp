#include "framework/PluginBase.h"
#include "framework/CommandFunc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Probe : public PluginBase {
 public:
  std::vector<std::wstring> calls;
  int OnInit() override { calls.push_back(L"init"); return 5; }
  const wchar_t* GetPluginName() override { return L"Probe"; }
  int GetPluginVersion() override { return 20111111; }
  int OnRibbonSwitched(const wchar_t* o, const wchar_t* n) override {
    calls.push_back(std::wstring(L"switched ") + o + L">" + n);
    return 1;
  }
  int OnRibbonLabelClosing(const wchar_t* l) override {
    calls.push_back(std::wstring(L"closing ") + l);
    return 1;
  }
  int QueryPluginCode() override { return static_cast<int>(KOV_PLUGIN_CODE); }
  int OnDocumentSaved(const wchar_t* p) override {
    calls.push_back(std::wstring(L"saved ") + p);
    return 0;
  }
};

void Nop() {}

}  // namespace

TEST(PluginBase, EntryPointDispatchesEachMessage) {
  Probe p;
  PluginLabelArgs labels{L"DRAVO_BUILDING", L"DRAVO_RESULT"};
  PluginTextArgs name;
  PluginModuleArgs module;
  EXPECT_EQ(p.EntryPoint(PM_INIT, nullptr), 5u);
  EXPECT_EQ(p.EntryPoint(PM_GET_PLUGIN_VERSION, nullptr), 20111111u);
  EXPECT_EQ(p.EntryPoint(PM_GET_PLUGIN_NAME, &name), 0u);
  EXPECT_STREQ(name.text, L"Probe");
  EXPECT_EQ(p.EntryPoint(PM_GET_PLUGIN_NAME, nullptr), KOV_E_INVALIDARG);
  EXPECT_EQ(p.EntryPoint(PM_RIBBON_SWITCHED, &labels), 1u);
  EXPECT_EQ(p.EntryPoint(PM_RIBBON_LABEL_CLOSING, &labels), 1u);
  EXPECT_EQ(p.EntryPoint(PM_QUERY_PLUGIN_CODE, nullptr), 0x20000009u);
  EXPECT_EQ(p.EntryPoint(PM_GET_RESOURCE_MODULE, &module), 0u);
  EXPECT_EQ(module.module, nullptr);
  EXPECT_EQ(p.EntryPoint(PM_DOCUMENT_FIRST + 6, &labels), 0u);  // OnDocumentSaved
  EXPECT_EQ(p.EntryPoint(999, nullptr), 0u);
  EXPECT_EQ(p.calls, (std::vector<std::wstring>{L"init", L"switched DRAVO_BUILDING>DRAVO_RESULT", L"closing DRAVO_RESULT",
                                                L"saved DRAVO_RESULT"}));
}

TEST(PluginBase, UnregisterRemovesTheGroupOfThePluginName) {
  kovcmd::ResetFramework();
  Probe p;
  CommandFunc::AddCommand(L"Probe", L"A", &Nop, 0);
  CommandFunc::AddCommand(L"Other", L"B", &Nop, 0);
  EXPECT_EQ(p.EntryPoint(PM_UNREGISTER_COMMANDS, nullptr), 0u);
  EXPECT_FALSE(kovcmd::IsKnownCommand(L"Probe_A"));
  EXPECT_TRUE(kovcmd::IsKnownCommand(L"Other_B"));
  kovcmd::ResetFramework();
}
