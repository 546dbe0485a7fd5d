// Model viewer "VEVIRA.dll". No viewer window here: each request is logged and the model files
// are checked.
#include <filesystem>
#include <map>
#include <string>

#include "viewers/ViewerInterfaces.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"

namespace {

class CModelViewerLog final : public IModelViewer {
 public:
  int AddModel(const wchar_t* name, const wchar_t* path) override {
    if (name == nullptr || path == nullptr) return 1;
    // A name added again takes the new path. The file is not looked at here, so a path to a
    // missing file is accepted as well.
    m_models[name] = path;
    headless::Log(L"[viewer] VEVIRA model " + std::wstring(name) + L" " + path);
    return 0;
  }
  int Show(const wchar_t* name, int mode) override {
    auto it = name != nullptr ? m_models.find(name) : m_models.end();
    if (it == m_models.end()) return 1;
    std::error_code ec;
    // The file is checked at each Show, so one written after AddModel counts as found; a failed
    // query counts as missing, as this overload does not throw.
    const bool found = std::filesystem::exists(ToNativePath(it->second), ec);
    headless::Log(L"[viewer] VEVIRA show " + it->first + L" mode " + std::to_wstring(mode) +
                  (found ? L" -- not opened on this platform" : L" -- file missing"));
    return found ? 0 : 1;
  }
  int Close() override {
    m_models.clear();
    return 0;
  }

 private:
  std::map<std::wstring, std::wstring> m_models;
};

}  // namespace

extern "C" void* GetVEVIraInterface(const char* object) {
  if (object == nullptr || std::string(object) != "base_drawFModel") return nullptr;
  // The void pointer must hold an IModelViewer*, since ReleaseVEVIraInterface casts it back to
  // exactly that type before deleting the object as its concrete class.
  return static_cast<IModelViewer*>(new CModelViewerLog());
}

extern "C" void ReleaseVEVIraInterface(void* iface) {
  delete static_cast<CModelViewerLog*>(static_cast<IModelViewer*>(iface));
}
