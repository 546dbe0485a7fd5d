#include "superstructure/QELCad.h"

#include "superstructure/qelCadNewData.h"

#include "framework/kovProjectInfo.h"
#include "winapi/FileApi.h"

#include <map>
#include <optional>
#include <string>

namespace {

std::optional<std::wstring>& SetName() {
  static std::optional<std::wstring> name;
  return name;
}

std::map<int, int>& SParas() {
  static std::map<int, int> paras;
  return paras;
}

// folder\title of the folder's one "*.qel" file, else folder\<folder name>; "" without a folder.
std::wstring ProjectOfFolder() {
  std::wstring folder = kovProjectInfo::ProjectPath().GetString();
  while (!folder.empty() && folder.back() == L'\\') folder.pop_back();
  if (folder.empty()) return {};
  std::wstring title;
  int count = 0;
  WIN32_FIND_DATAW fd{};
  HANDLE h = FindFirstFileW((folder + L"\\*.qel").c_str(), &fd);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
      std::wstring name = fd.cFileName;
      title = name.substr(0, name.size() - 4);
      ++count;
    } while (FindNextFileW(h, &fd));
    FindClose(h);
  }
  if (count != 1) {
    const std::size_t slash = folder.find_last_of(L'\\');
    title = slash == std::wstring::npos ? folder : folder.substr(slash + 1);
  }
  return folder + L"\\" + title;
}

}  // namespace

int qelGetPrjName(wchar_t* path, int size) {
  if (path == nullptr || size <= 0) return 0;
  const std::wstring name = SetName() ? *SetName() : ProjectOfFolder();
  const std::size_t n = std::min<std::size_t>(name.size(), static_cast<std::size_t>(size - 1));
  name.copy(path, n);
  path[n] = 0;
  return name.empty() ? 0 : 1;
}

void qelSetPrjName(const wchar_t* path) { SetName() = std::wstring(path ? path : L""); }

int qelGetSPara(int key) {
  auto it = SParas().find(key);
  return it == SParas().end() ? 0 : it->second;
}

namespace qelcad {
void SetSPara(int key, int value) { SParas()[key] = value; }
void Reset() {
  qelForgetProject();
  SetName().reset();
  SParas().clear();
}
}  // namespace qelcad
