#include "import/ForeignModelConversion.h"

#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "import/TakeOver.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "superstructure/QELCad.h"
#include "winapi/FileApi.h"
#include "winapi/Module.h"
#include "winapi/WinUser.h"
#include "dlgbase/V_Dlg_Base.h"

#include <cstdint>

namespace {

// Size of a plain file in bytes; -1 when there is none.
std::int64_t FileSize(const CString& path) {
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW(path, &data);
  if (find == INVALID_HANDLE_VALUE) return -1;
  FindClose(find);
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return -1;
  return (static_cast<std::int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// File name of a path without its extension (cut at the name's last point).
CString TitleOf(const CString& path) {
  CString name = path.Mid(path.ReverseFind(L'\\') + 1);
  const int dot = name.ReverseFind(L'.');
  return dot >= 0 ? name.Left(dot) : name;
}

// The project path of a script line's first element and the target model file of its second.
void ReadScriptElements(CString& target) {
  CString rest = GetScriptBuffer();
  CString element;
  for (int index = 0; GetElement(rest, element, rest) >= 0; ++index) {
    AmendString(element);
    if (index == 0) {
      wchar_t project[1024] = {};
      wcsncpy(project, element.GetString(), 1023);
      qelSetPrjName(project);
    } else if (index == 1) {
      target = element;
    } else {
      break;
    }
  }
}

}  // namespace

CString ForeignConverterPath() { return g_strInstallDataFolder + L"QEL_JKZH.exe"; }

void DeleteModelFilesForConversion(const CString& folder, const CString& name) {
  const CString pieces[] = {L"Dravo_0.mdb",       L"Dravo_0.dat",       name + L"_F.qlc",
                            name + L"_F.qlcjcbak", name + L"_F.tmp",    name + L"_F.vg",
                            name + L"_F.vgjcbak", L"中间数据\\dsnjcd.data", L"Dravo_0",
                            L"基础计算结果\\dravo.result", L"基础计算结果\\dravo.result.crc"};
  for (const CString& piece : pieces) DeleteFileW(folder + L"\\" + piece);
}

void TransForeignModel() {
  CString target;
  if (IsRunScript()) ReadScriptElements(target);
  wchar_t buffer[1024] = {};
  if (!qelGetPrjName(buffer, 1024) || buffer[0] == 0) {
    MessageBoxW(QGetMainhWnd(), QGetLanguageCode() == 1 ? L"No project is chosen: choose a project first!" : L"您还没有选择工程，请先选择工程！",
                QGetLanguageCode() == 1 ? L"Choose a project" : L"请选择工程", MB_ICONEXCLAMATION);
    return;
  }
  const CString project = buffer;
  const CString folder = FolderOf(project);
  const CString name = TitleOf(project);
  SetWorkFolder(folder);
  const CString targetFolder = target.IsEmpty() ? folder : FolderOf(target);
  const CString targetName = target.IsEmpty() ? name : TitleOf(target);

  CString input = folder + L"\\jcsr30.jc";
  if (FileSize(input) < 0) input = folder + L"\\jcsr.jc";
  if (FileSize(input) > 1000) {
    // The converter is not part of this system: without it the target's files stay as they are.
    const CString converter = ForeignConverterPath();
    if (FileSize(converter) < 0) {
      CString text;
      text.Format(QGetLanguageCode() == 1 ? L"The model converter \"%s\" is not found: the model is not converted, its files stay as they are."
                                          : L"没有找到模型转换程序“%s”，模型没有转换，原有模型文件保持不变。",
                  converter.GetString());
      MessageBoxW(QGetMainhWnd(), text, ModellerCaption(), MB_ICONEXCLAMATION);
      qelSetPrjName(L"");
      return;
    }
    DeleteModelFilesForConversion(targetFolder, targetName);
    CString commandLine;
    commandLine.Format(L"\"%s\" \"%s*51\"", converter.GetString(), input.GetString());
    STARTUPINFOW startup;
    PROCESS_INFORMATION info;
    if (CreateProcessW(nullptr, commandLine.GetBuffer(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                       &info)) {
      WaitForSingleObject(info.hProcess, INFINITE);
      CloseHandle(info.hThread);
      CloseHandle(info.hProcess);
    }
    commandLine.ReleaseBuffer();
    SetModelName(folder + L"\\" + name);
    if (!target.IsEmpty()) {
      const CString from = folder + L"\\Dravo_0.mdb", to = targetFolder + L"\\Dravo_0.mdb";
      if (from.CompareNoCase(to) != 0) CopyFileW(from, to, FALSE);
    }
  }
  qelSetPrjName(L"");
}

bool ImportSap2000Model() {
  const CString path = g_DataSource.m_strFilePath;
  const CString fileName = path.Mid(path.ReverseFind(L'\\') + 1);
  const int dot = fileName.ReverseFind(L'.');
  if (dot < 0 || fileName.Mid(dot + 1) != L"s2k") {
    AfxMessageBox(Say(L"请选择SAP2000(*.s2k)格式文件", L"Choose a SAP2000 (*.s2k) file"));
    return false;
  }
  HMODULE lib = LoadLibraryW(L"Sap2qel.dll");
  if (lib == nullptr) {
    AfxMessageBox(Say(L"未找到SAP2000接口模块", L"The SAP2000 interface module was not found"));
    return false;
  }
  bool called = false;
  if (FARPROC p = GetProcAddress(lib, "Trans_SAP2000_dravo")) {
    int result = 0;
    ProcAs<void (*)(const wchar_t*, int*)>(p)(path.GetString(), &result);
    called = true;
  }
  FreeLibrary(lib);
  return called;
}

void ReloadConvertedModel() { TakeOverConvertedModel(); }
