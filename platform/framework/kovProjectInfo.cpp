#include "framework/kovProjectInfo.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

#include <string>

namespace {
std::wstring g_hostProject;  // what the host holds
std::wstring g_loaded;       // what LoadProjectPath read
int g_curBase = 0;
int g_jcDataDll = 0;
}  // namespace

int kovProjectInfo::LoadProjectPath() {
  g_loaded = g_hostProject;
  return g_loaded.empty() ? 1 : 0;
}

CString kovProjectInfo::ProjectPath() { return CString(g_loaded.c_str()); }

void kovProjectInfo::SetProjectPath(const wchar_t* folder) {
  std::wstring f = folder ? folder : L"";
  if (!f.empty() && f[0] == L'/') f = ToWindowsPath(WideToUtf8(f));
  while (f.size() > 3 && (f.back() == L'\\' || f.back() == L'/')) f.pop_back();
  g_hostProject = f;
  g_loaded = f;
}

void kovProjectInfo::SetCurBase(int base) { g_curBase = base; }
int kovProjectInfo::GetCurBase() { return g_curBase; }
void kovProjectInfo::SetJCDataDll(int on) { g_jcDataDll = on; }
int kovProjectInfo::GetJCDataDll() { return g_jcDataDll; }
