#include "winapi/Module.h"
#include "winapi/FileApi.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"
#include "winapi/WinInternal.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <thread>

namespace {

struct ModuleRec {
  std::wstring key;      // logical file name, upper case ("QELZOROZARI.DLL")
  std::wstring winPath;  // full Windows-form file name
  void* dl = nullptr;
  bool standIn = false;
  bool pinned = false;  // not loaded by LoadLibraryW: never unloaded here
  std::map<std::string, void*> table;
  int refs = 0;
};

// A library being loaded ahead; its handle only keeps it loaded until LoadLibraryW takes its own.
struct Preload {
  std::thread thread;
  void* dl = nullptr;  // written by the thread, read after the join
};

struct Registry {
  std::mutex mu;
  std::map<std::wstring, std::unique_ptr<ModuleRec>> loaded;
  std::map<std::wstring, std::unique_ptr<Preload>> preloads;
  std::map<std::wstring, std::map<std::string, void*>> standIns;
  std::wstring programFolder;  // Windows form; empty: the executable's folder
  ModuleRec program;
  HINSTANCE resource = nullptr;
  bool resourceSet = false;
  ~Registry() {
    for (auto& [key, p] : preloads)
      if (p->thread.joinable()) p->thread.join();
  }
};

Registry& R() {
  static Registry r;
  return r;
}

thread_local std::string t_loadError;

std::string ExecutablePath() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

std::wstring ExecutableFolderWin() {
  std::string exe = ExecutablePath();
  std::size_t cut = exe.rfind('/');
  return ToWindowsPath(cut == std::string::npos ? std::string(".") : exe.substr(0, cut == 0 ? 1 : cut));
}

std::wstring ProgramFolderLocked(Registry& r) {
  std::wstring f = r.programFolder.empty() ? ExecutableFolderWin() : r.programFolder;
  while (f.size() > 3 && (f.back() == L'\\' || f.back() == L'/')) f.pop_back();
  return f;
}

struct NameParts {
  std::wstring folder;  // Windows form, "" for the program folder
  std::wstring file;    // as given
  std::wstring key;     // logical name, upper case
  std::wstring diskName;  // file name on disk
};

NameParts Split(const std::wstring& name) {
  NameParts p;
  std::size_t cut = name.find_last_of(L"\\/");
  p.folder = cut == std::wstring::npos ? L"" : name.substr(0, cut);
  p.file = cut == std::wstring::npos ? name : name.substr(cut + 1);
  std::wstring up = WideUpper(p.file);
  std::wstring stem = p.file;
  if (up.size() > 4 && up.compare(up.size() - 4, 4, L".DLL") == 0) {
    stem = p.file.substr(0, p.file.size() - 4);
  } else if (up.size() > 6 && up.compare(0, 3, L"LIB") == 0 && up.compare(up.size() - 3, 3, L".SO") == 0) {
    stem = p.file.substr(3, p.file.size() - 6);
  } else if (up.find(L'.') != std::wstring::npos) {
    stem.clear();  // another kind of file: loaded under its own name
  }
  if (stem.empty()) {
    p.key = up;
    p.diskName = p.file;
  } else {
    p.key = WideUpper(stem) + L".DLL";
    p.diskName = L"lib" + stem + L".so";
  }
  return p;
}

std::string DiskPath(Registry& r, const NameParts& p) {
  std::wstring folder = p.folder.empty() ? ProgramFolderLocked(r) : p.folder;
  return ToNativePath(folder + L"\\" + p.diskName);
}

std::string LinkName(void* dl) {
  link_map* lm = nullptr;
  if (dl && ::dlinfo(dl, RTLD_DI_LINKMAP, &lm) == 0 && lm && lm->l_name) return lm->l_name;
  return {};
}

}  // namespace

void PreloadLibraryW(LPCWSTR fileName) {
  if (!fileName || !*fileName) return;
  Registry& r = R();
  std::lock_guard<std::mutex> lk(r.mu);
  NameParts p = Split(fileName);
  if (r.loaded.count(p.key) || r.standIns.count(p.key) || r.preloads.count(p.key)) return;
  auto pre = std::make_unique<Preload>();
  Preload* raw = pre.get();
  raw->thread = std::thread([raw, path = DiskPath(r, p)] { raw->dl = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); });
  r.preloads[p.key] = std::move(pre);
}

void WaitForPreloads() {
  Registry& r = R();
  std::lock_guard<std::mutex> lk(r.mu);
  for (auto& [key, p] : r.preloads)
    if (p->thread.joinable()) p->thread.join();
}

HMODULE LoadLibraryW(LPCWSTR fileName) {
  if (!fileName || !*fileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Registry& r = R();
  NameParts p = Split(fileName);
  // A load ahead of the name: wait for it outside the lock, then load as always (the loader then
  // finds the library in the process) and drop the early handle.
  std::unique_ptr<Preload> pre;
  {
    std::lock_guard<std::mutex> lk(r.mu);
    auto pi = r.preloads.find(p.key);
    if (pi != r.preloads.end()) {
      pre = std::move(pi->second);
      r.preloads.erase(pi);
    }
  }
  if (pre && pre->thread.joinable()) pre->thread.join();
  struct DropEarly {
    Preload* p;
    ~DropEarly() {
      if (p && p->dl) ::dlclose(p->dl);
    }
  } dropEarly{pre.get()};
  std::lock_guard<std::mutex> lk(r.mu);
  auto it = r.loaded.find(p.key);
  if (it != r.loaded.end()) {
    ++it->second->refs;
    return reinterpret_cast<HMODULE>(it->second.get());
  }
  auto rec = std::make_unique<ModuleRec>();
  rec->key = p.key;
  rec->refs = 1;
  auto si = r.standIns.find(p.key);
  if (si != r.standIns.end()) {
    rec->standIn = true;
    rec->table = si->second;
    rec->winPath = ProgramFolderLocked(r) + L"\\" + p.file;
  } else {
    std::string path = DiskPath(r, p);
    void* dl = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!dl) {
      const char* e = ::dlerror();
      t_loadError = e ? e : ("cannot load " + path);
      SetLastError(ERROR_MOD_NOT_FOUND);
      return nullptr;
    }
    rec->dl = dl;
    rec->winPath = ToWindowsPath(path);
  }
  HMODULE h = reinterpret_cast<HMODULE>(rec.get());
  r.loaded[p.key] = std::move(rec);
  return h;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
  if (!procName) return nullptr;
  Registry& r = R();
  std::lock_guard<std::mutex> lk(r.mu);
  ModuleRec* m = module ? reinterpret_cast<ModuleRec*>(module) : nullptr;
  if (!m) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  void* sym = nullptr;
  if (m->standIn) {
    auto it = m->table.find(procName);
    if (it != m->table.end()) sym = it->second;
  } else if (m == &r.program) {
    sym = ::dlsym(RTLD_DEFAULT, procName);
  } else {
    sym = ::dlsym(m->dl, procName);
  }
  if (!sym) SetLastError(ERROR_PROC_NOT_FOUND);
  return reinterpret_cast<FARPROC>(sym);
}

BOOL FreeLibrary(HMODULE module) {
  if (!module) return FALSE;
  Registry& r = R();
  std::lock_guard<std::mutex> lk(r.mu);
  for (auto it = r.loaded.begin(); it != r.loaded.end(); ++it) {
    if (reinterpret_cast<HMODULE>(it->second.get()) != module) continue;
    ModuleRec& m = *it->second;
    if (m.pinned) return TRUE;
    if (--m.refs > 0) return TRUE;
    if (m.dl) ::dlclose(m.dl);
    r.loaded.erase(it);
    return TRUE;
  }
  SetLastError(ERROR_INVALID_HANDLE);
  return FALSE;
}

HMODULE GetModuleHandleW(LPCWSTR moduleName) {
  Registry& r = R();
  std::lock_guard<std::mutex> lk(r.mu);
  if (!moduleName) return reinterpret_cast<HMODULE>(&r.program);
  NameParts p = Split(moduleName);
  auto it = r.loaded.find(p.key);
  if (it != r.loaded.end()) return reinterpret_cast<HMODULE>(it->second.get());
  // Linked with the program rather than loaded by name: find it among the loaded objects.
  void* dl = ::dlopen(DiskPath(r, p).c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!dl) dl = ::dlopen(WideToUtf8(p.diskName).c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!dl) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  auto rec = std::make_unique<ModuleRec>();
  rec->key = p.key;
  rec->dl = dl;
  rec->pinned = true;
  rec->refs = 1;
  std::string path = LinkName(dl);
  rec->winPath = path.empty() ? ProgramFolderLocked(r) + L"\\" + p.file : ToWindowsPath(path);
  HMODULE h = reinterpret_cast<HMODULE>(rec.get());
  r.loaded[p.key] = std::move(rec);
  return h;
}

void SetProgramFolder(const std::wstring& folder) {
  Registry& r = R();
  std::lock_guard<std::mutex> lk(r.mu);
  if (!folder.empty() && folder[0] == L'/') r.programFolder = ToWindowsPath(WideToUtf8(folder));
  else r.programFolder = folder;
}

std::wstring GetProgramFolder() {
  Registry& r = R();
  std::lock_guard<std::mutex> lk(r.mu);
  return ProgramFolderLocked(r);
}

void RegisterStandInModule(const std::wstring& fileName, const std::map<std::string, void*>& symbols) {
  Registry& r = R();
  std::lock_guard<std::mutex> lk(r.mu);
  NameParts p = Split(fileName);
  r.standIns[p.key] = symbols;
  auto it = r.loaded.find(p.key);
  if (it != r.loaded.end() && it->second->standIn) it->second->table = symbols;
}

void UnregisterStandInModule(const std::wstring& fileName) {
  Registry& r = R();
  std::lock_guard<std::mutex> lk(r.mu);
  NameParts p = Split(fileName);
  r.standIns.erase(p.key);
  auto it = r.loaded.find(p.key);
  if (it != r.loaded.end() && it->second->standIn) r.loaded.erase(it);
}

std::string GetLastLoadErrorText() { return t_loadError; }

HINSTANCE AfxGetResourceHandle() {
  Registry& r = R();
  std::lock_guard<std::mutex> lk(r.mu);
  return r.resourceSet ? r.resource : reinterpret_cast<HINSTANCE>(&r.program);
}

void AfxSetResourceHandle(HINSTANCE module) {
  Registry& r = R();
  std::lock_guard<std::mutex> lk(r.mu);
  r.resource = module;
  r.resourceSet = true;
}

std::wstring winapi_ModuleFileName(HMODULE module) {
  Registry& r = R();
  std::lock_guard<std::mutex> lk(r.mu);
  if (!module || module == reinterpret_cast<HMODULE>(&r.program)) {
    std::string exe = ExecutablePath();
    std::size_t cut = exe.rfind('/');
    std::wstring base = Utf8ToWide(cut == std::string::npos ? exe : exe.substr(cut + 1));
    return ProgramFolderLocked(r) + L"\\" + base;
  }
  for (auto& [key, rec] : r.loaded)
    if (reinterpret_cast<HMODULE>(rec.get()) == module) return rec->winPath;
  return {};
}
