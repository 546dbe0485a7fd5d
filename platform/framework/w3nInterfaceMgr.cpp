#include "framework/w3nInterfaceMgr.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingExport.h"
#include "winapi/Headless.h"

#include <string>

int w3nInterfaceMgr::RunCmdFromName(const wchar_t* name) { return CommandFunc::RunCommand(name, 0, 0); }

int w3nInterfaceMgr::RunCmdFromName(const wchar_t* name, WPARAM wParam, LPARAM lParam) {
  return CommandFunc::RunCommand(name, wParam, lParam);
}

int w3nInterfaceMgr::exportCurToEmfFile(const wchar_t* path) {
  if (!path || !*path) return 1;
  std::wstring p = path;
  std::size_t dot = p.find_last_of(L".\\/");
  if (dot != std::wstring::npos && p[dot] == L'.') p.resize(dot);
  p += L".svg";
  if (!ExportCurrentDrawingSvg(p)) {
    headless::Log(L"[picture] " + p + L" not written: " + LastExportError());
    return 1;
  }
  headless::Log(L"[picture] " + p);
  return 0;
}
