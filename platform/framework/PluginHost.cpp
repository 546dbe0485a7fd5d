#include "framework/PluginHost.h"

#include "classlib/CException.h"
#include "hostapi/VezaHost.h"
#include "winapi/FileApi.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"
#include "winapi/TextCodec.h"

#include <functional>

namespace kovcmd {
namespace {

// Runs one plug-in event; a class-library exception is printed and deleted.
template <class F>
auto Guarded(const std::wstring& what, bool& failed, F&& f) -> decltype(f()) {
  try {
    return f();
  } catch (CException* e) {
    headless::Log(L"[error] " + what + L": " + std::wstring(e->What().GetString()));
    e->Delete();
    failed = true;
    return decltype(f())();
  }
}

int SendMessage(const LoadedPlugin& p, UINT code, const std::wstring& a, const std::wstring& b, bool& failed) {
  std::wstring ab = a, bb = b;
  return Guarded(p.fileName + L" message " + std::to_wstring(code), failed,
                 [&] { return p.messageProc(code, ab.data(), bb.data()); });
}

UINT SendEntry(const LoadedPlugin& p, UINT msg, void* data, bool& failed) {
  return Guarded(p.fileName + L" entry " + std::to_wstring(msg), failed, [&] { return p.entry(msg, data); });
}

}  // namespace

PluginHost::PluginHost() {
  vezahost::SetLabelSwitcher([this](const std::wstring& label) { SwitchLabel(label); });
}

PluginHost::~PluginHost() {
  UnloadAll();
  vezahost::SetLabelSwitcher({});
}

bool PluginHost::Load(const std::wstring& fileName, std::wstring& error) {
  HMODULE h = LoadLibraryW(fileName.c_str());
  if (!h) {
    error = Utf8ToWide(GetLastLoadErrorText());
    if (error.empty()) error = L"not found";
    return false;
  }
  LoadedPlugin p;
  p.fileName = fileName;
  p.module = h;
  p.entry = ProcAs<QelEntryPointFn>(GetProcAddress(h, "qelEntryPoint"));
  p.messageProc = ProcAs<PlugInMessageProcFn>(GetProcAddress(h, "PlugInMessageProc"));
  auto reg = ProcAs<QelPluginRegistryFn>(GetProcAddress(h, "qelPluginRegistry"));
  auto vmcl = ProcAs<QelVMCLFn>(GetProcAddress(h, "qelVMCL"));
  if (!p.entry && !p.messageProc && !reg && !vmcl) {
    FreeLibrary(h);
    error = L"offers no host entry (qelEntryPoint, qelPluginRegistry, qelVMCL or PlugInMessageProc)";
    return false;
  }
  bool failed = false;
  std::wstring what;
  if (reg) {
    int version = 0, reserved = 0;
    const wchar_t* name = nullptr;
    if (Guarded(fileName + L" qelPluginRegistry", failed, [&] { return reg(&version, &reserved, &name); }) == 0) {
      p.version = version;
      p.name = name ? name : L"";
      what += L"name " + p.name + L", version " + std::to_wstring(version) + L", ";
    }
  }
  if (vmcl) {
    p.vmcl = Guarded(fileName + L" qelVMCL", failed, [&] { return vmcl(); });
    what += L"qelVMCL " + std::to_wstring(p.vmcl) + L", ";
  }
  if (p.entry) what += L"qelEntryPoint";
  else if (p.messageProc) what += L"PlugInMessageProc";
  else what += L"no qelEntryPoint yet";
  wchar_t path[1024] = {};
  GetModuleFileNameW(h, path, 1024);
  headless::Log(L"[plugin] " + fileName + L" loaded from " + path + L": " + what);
  if (p.entry) {
    PluginLoadArgs args{reinterpret_cast<std::uint64_t>(this), 0};
    SendEntry(p, PM_LOAD, &args, failed);
    SendEntry(p, PM_INIT, nullptr, failed);
    SendEntry(p, PM_REGISTER_COMMANDS, nullptr, failed);
  } else if (p.messageProc) {
    SendMessage(p, 1, L"", L"", failed);
    SendMessage(p, 2, L"", L"", failed);
  }
  m_plugins.push_back(p);
  if (failed) error = L"failed while starting";
  return !failed;
}

bool PluginHost::SwitchLabel(const std::wstring& newLabel, bool* failedOut) {
  bool failed = false;
  const unsigned failuresBefore = headless::FailureCount();
  const std::wstring old = m_label;
  PluginLabelArgs args{old.c_str(), newLabel.c_str()};
  bool keep = false;
  for (const auto& p : m_plugins) {
    if (p.messageProc) keep = keep || SendMessage(p, 80, old, newLabel, failed) == 1;
    else if (p.entry) keep = keep || SendEntry(p, PM_RIBBON_SWITCH_INQUIRE, &args, failed) != 0;
  }
  if (keep) {
    QSetCurrentRibbonLabel(old.c_str(), 0);
    headless::Log(L"[label] " + newLabel + L" refused; staying on '" + old + L"'");
    if (failedOut) *failedOut = failed || headless::FailureCount() != failuresBefore;
    return false;
  }
  for (const auto& p : m_plugins) {
    if (p.messageProc) SendMessage(p, 81, old, newLabel, failed);
    else if (p.entry) SendEntry(p, PM_RIBBON_SWITCHED, &args, failed);
  }
  m_label = newLabel;
  QSetCurrentRibbonLabel(newLabel.c_str(), 0);
  headless::Log(L"[label] " + (old.empty() ? std::wstring(L"-") : old) + L" -> " +
                (newLabel.empty() ? std::wstring(L"-") : newLabel));
  for (const auto& p : m_plugins) {
    if (p.messageProc) SendMessage(p, 82, old, newLabel, failed);
    else if (p.entry) SendEntry(p, PM_RIBBON_TAB_SETUP, &args, failed);
  }
  failed = failed || headless::FailureCount() != failuresBefore;
  if (failedOut) *failedOut = failed;
  return !failed;
}

bool PluginHost::FollowLabelRequest() {
  const std::wstring requested = QGetCurrentRibbonLabel().GetString();
  if (requested == m_label) return true;
  bool failed = false;
  SwitchLabel(requested, &failed);
  return !failed;
}

bool PluginHost::OpenFile(const std::wstring& path) {
  bool failed = false;
  std::size_t dot = path.find_last_of(L".\\/");
  std::wstring ext = (dot != std::wstring::npos && path[dot] == L'.') ? path.substr(dot + 1) : L"";
  for (const auto& p : m_plugins)
    if (p.messageProc) SendMessage(p, 7, path, ext, failed);
  return !failed;
}

void PluginHost::UnloadAll() {
  bool failed = false;
  for (auto it = m_plugins.rbegin(); it != m_plugins.rend(); ++it) {
    const LoadedPlugin& p = *it;
    if (p.messageProc) {
      if (!m_label.empty()) {
        SendMessage(p, 9, m_label, L"", failed);
        SendMessage(p, 3, m_label, L"", failed);
      }
      SendMessage(p, 4, L"", L"", failed);
      SendMessage(p, 5, L"", L"", failed);
    } else if (p.entry) {
      if (!m_label.empty()) {
        PluginLabelArgs args{m_label.c_str(), m_label.c_str()};
        SendEntry(p, PM_RIBBON_LABEL_CLOSING, &args, failed);
      }
      SendEntry(p, PM_UNREGISTER_COMMANDS, nullptr, failed);
      SendEntry(p, PM_TERM, nullptr, failed);
      SendEntry(p, PM_UNLOAD, nullptr, failed);
    }
    WaitForClosesAside();  // a close a plug-in started may run its code
    FreeLibrary(p.module);
  }
  m_plugins.clear();
  m_label.clear();
}

}  // namespace kovcmd
