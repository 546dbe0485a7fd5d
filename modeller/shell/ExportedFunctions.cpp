// The exports of session/ExportedFunctions.h that other libraries bind by name.
#include "session/ExportedFunctions.h"

#include "data/CalcParameterEdit.h"

#include "entities/CommandDisplay.h"
#include "hostapi/VezaHost.h"
#include "session/DefinitionEditing.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/FileApi.h"
#include "winapi/Module.h"
#include "winapi/WinUser.h"

#include <cmath>
#include <string>

#define DRAVO_EXPORT extern "C" __attribute__((visibility("default")))

DRAVO_EXPORT void GetCZLData(double* values, int count) {
  for (int i = 0; values != nullptr && i < count; ++i) {
    CString text;
    text.Format(L"%f", values[i]);
    MessageBoxW(QGetMainhWnd(), text, L"", MB_OK);
  }
}

// The soil-bearing page of the parameter dialog for the analysis side: the parameters read from the
// model database, no placement pages; the dialog's answer, nothing read again.
DRAVO_EXPORT int ShowDlg_ParaGroup() {
  g_bParaGroupAutoPages = 0;
  const int result = clsCommandCall().ShowParaPage(3022) ? 1 : 0;
  g_bParaGroupAutoPages = 1;
  return result;
}

DRAVO_EXPORT void GetGridFromRaft() {}

double GetScreenDistance(int pixels) {
  const w3nPoint3d a = w3nInterfaceMgr::S2W(0, 0), b = w3nInterfaceMgr::S2W(pixels, 0);
  return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
}

int EditDefinitionByKind(int kind, V_ClsData_Def_Base* def) { return EditDefinitionOfKind(kind, def) ? 1 : 0; }

void RunCalcBookViewer(const CString& reportName) {
  std::wstring commandLine = L"\"" + std::wstring((g_strInstallDataFolder + L"Folvik1.exe").GetString()) + L"\" \"" +
                             std::wstring((g_WorkPath + reportName).GetString()) + L"\"";
  STARTUPINFOW startup;
  PROCESS_INFORMATION info;
  if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
  }
}

int GetTarvoLoadCaseFlags(int* flags) {
  HMODULE lib = LoadLibraryW(PluginFolder() + L"QELCompare.dll");
  if (lib == nullptr) return 0;
  if (auto fn = ProcAs<void (*)(int*)>(GetProcAddress(lib, "TarvoLoadCaceFlag"))) fn(flags);
  FreeLibrary(lib);
  return 1;
}
