// A plug-in with an entry object, loaded by the host tests through the real entry path.
// Every operation prints one line so the tests can check what ran and in which order.
#include "classlib/CException.h"
#include "framework/CommandFunc.h"
#include "framework/PluginBase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxSelection.h"
#include "hostapi/VezaHost.h"
#include "winapi/WinUser.h"

#include <string>

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

void Say(const std::wstring& s) { CommandFunc::RefPrint(s.c_str(), 1); }

void Hello() { Say(L"hello from the test plug-in"); }

void AskReal() {
  double h = -1;
  int rc = CommandFunc::GetReal(h, L"Height (m)");
  Say(rc == 0 ? L"height=" + std::to_wstring(h).substr(0, 5) : L"height cancelled, code " + std::to_wstring(rc));
}

void AskBox() {
  int r = MessageBoxW(nullptr, L"Overwrite?", L"Test", MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION);
  Say(std::wstring(L"box answer ") + MessageBoxButtonName(r));
}

void Throw() { throw new CInvalidArgException(); }

// Picks until the framework ends the loop (any result but 0 and -1).
void PickLoop() {
  int picks = 0, misses = 0, rc;
  for (;;) {
    std::uint64_t id = 0;
    rc = CommandFunc::GetEntityS(huxCondition(), id, L"Pick a member");
    if (rc == 0) ++picks;
    else if (rc == CMD_INPUT_MISS) ++misses;
    else break;
  }
  Say(L"picks " + std::to_wstring(picks) + L", misses " + std::to_wstring(misses) + L", end code " + std::to_wstring(rc));
}

void Push() {
  CommandFunc::PushCommand(L"VezaTest_Hello", 1);
  Say(L"pushed");
}

void Params() {
  CString p, e, rest;
  CommandFunc::GetScriptParamString(p);
  CommandFunc::GetElement(p, e, rest);
  Say(L"first element '" + std::wstring(e.GetString()) + L"', rest '" + std::wstring(rest.GetString()) + L"'");
}

void Settings() {
  Say(L"language " + std::to_wstring(QGetLanguageCode()) + L", code " + std::to_wstring(QGetBuildingCodeType()));
}

// Asks the host for the result label, as a plug-in does after opening a model.
void GoResult() { QSetCurrentRibbonLabel(L"DRAVO_RESULT", 0); }

void Draw() {
  GraphicFunc::OpenCurrentDB(1);
  GraphicFunc::AddLine2d(0.0, 0.0, 6000.0, 0.0);
  GraphicFunc::AddCircle2d(3000.0, 0.0, 500.0);
  GraphicFunc::CloseCurrentDB();
}

class TestEntry : public PluginBase {
 public:
  int OnLoad(std::uint64_t h, std::int64_t r) override {
    Say(L"test: load");
    return PluginBase::OnLoad(h, r);
  }
  int OnUnload() override {
    Say(L"test: unload");
    return 0;
  }
  int OnInit() override {
    Say(L"test: init");
    return 0;
  }
  int OnTerm() override {
    Say(L"test: term");
    return 0;
  }
  const wchar_t* GetPluginName() override { return L"VezaTest"; }
  int GetPluginVersion() override { return 20240101; }
  int RegisterCommands() override {
    Say(L"test: register commands");
    int rc = 0;
    for (auto [name, fn] : {std::pair{L"Hello", &Hello}, {L"AskReal", &AskReal}, {L"AskBox", &AskBox},
                            {L"Throw", &Throw}, {L"PickLoop", &PickLoop}, {L"Push", &Push}, {L"Params", &Params},
                            {L"Settings", &Settings}, {L"GoResult", &GoResult}, {L"Draw", &Draw}})
      rc = CommandFunc::AddCommand(GetPluginName(), name, fn, 0x1800000, L"", nullptr, -1, nullptr);
    return rc;
  }
  int UnregisterCommands() override {
    Say(L"test: unregister commands");
    return PluginBase::UnregisterCommands();
  }
  int OnRibbonSwitched(const wchar_t* o, const wchar_t* n) override {
    Say(L"test: switched " + std::wstring(o) + L" -> " + n);
    return 1;
  }
  int OnRibbonTabSetup(const wchar_t* o, const wchar_t* n) override {
    Say(L"test: tab setup " + std::wstring(o) + L" -> " + n);
    return 1;
  }
  int OnRibbonLabelClosing(const wchar_t* label) override {
    Say(L"test: closing " + std::wstring(label));
    return 1;
  }
};

TestEntry g_entry;

}  // namespace

EXPORT UINT qelEntryPoint(UINT msg, void* data) { return g_entry.EntryPoint(msg, data); }

EXPORT int qelPluginRegistry(int* version, int* reserved, const wchar_t** name) {
  if (!version || !reserved || !name) return static_cast<int>(KOV_E_INVALIDARG);
  *version = g_entry.GetPluginVersion();
  *reserved = 0;
  *name = g_entry.GetPluginName();
  return 0;
}

EXPORT int qelVMCL() { return 20180101; }
