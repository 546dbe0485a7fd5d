// 3-D viewer "Plexvu.dll". No viewer window here: the opening is logged and the file checked.
#include <filesystem>
#include <string>

#include "viewers/ViewerInterfaces.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

namespace {

class CMeshViewerLog final : public IMeshViewer {
 public:
  int Open(const char* path, int, int) override {
    if (path == nullptr) return -1;
    const std::wstring wide = Utf8ToWide(path);
    std::error_code ec;
    // The error_code overload answers false for a failed query instead of throwing, so Open gives
    // -1 for that too.
    if (!std::filesystem::exists(ToNativePath(wide), ec)) return -1;
    headless::Log(L"[viewer] Plexvu open " + wide + L" -- not opened on this platform");
    return 0;
  }
  // The text lives in m_error, so the returned pointer holds until the next ErrorText call or the
  // release of the viewer.
  const wchar_t* ErrorText(wchar_t* path) override {
    m_error = L"cannot open ";
    if (path != nullptr) m_error += path;
    headless::Log(L"[viewer] Plexvu " + m_error);
    return m_error.c_str();
  }
  int Close() override { return 0; }

 private:
  std::wstring m_error;
};

}  // namespace

extern "C" void* GetPlexvuInterface(const char* object) {
  if (object == nullptr || std::string(object) != "OCFM_CFDJEC_KJTU") return nullptr;
  return static_cast<IMeshViewer*>(new CMeshViewerLog());
}

extern "C" void ReleasePlexvuInterface(void* iface) {
  // The pointer was handed out as an IMeshViewer*, so it is cast back to that type first; the
  // delete needs the concrete class because the interface's destructor is protected.
  delete static_cast<CMeshViewerLog*>(static_cast<IMeshViewer*>(iface));
}
