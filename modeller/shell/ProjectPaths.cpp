// The project paths of session/ProjectPaths.h.
#include "session/ProjectPaths.h"

#include "data/MemberGroups.h"
#include "data/MemberLabels.h"
#include "entities/EntityServices.h"
#include "entities/FoundationServices.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/FileApi.h"
#include "winapi/Module.h"
#include "winapi/WinUser.h"

#include <string>

namespace {

bool FileExists(const CString& path) {
  const DWORD a = GetFileAttributesW(path);
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

void SetDbPathsFromFolder() {
  g_CurDbName = g_WorkPath + L"\\Dravo_0.MDB";
  // Cuts the four characters of ".MDB", so D:\Job\Dravo_0.MDB gives D:\Job\Dravo_0, with no
  // extension.
  g_SettingsIniPath = g_CurDbName.Left(g_CurDbName.GetLength() - 4);
}

// The working copy (a copy of the model file) does not read whole: a stop box names the model file.
void RefuseUnreadModelFile(const CString& path) {
  CString text;
  if (QGetLanguageCode() == 1)
    text.Format(L"The model file \"%s\" ends early or is damaged and was not opened; nothing will be saved over "
                L"the model file or the model database",
                path.GetString());
  else
    text.Format(L"模型文件“%s”不完整或已损坏，未打开；模型文件和模型数据库不会被覆盖", path.GetString());
  MessageBoxW(QGetMainhWnd(), text, QGetLanguageCode() == 1 ? L"Foundation model" : ModellerCaption(),
              MB_OK | MB_ICONSTOP);
}

}  // namespace

// The folder comes without its trailing backslash, so whoever joins a file name to it adds one.
CString FolderOf(const CString& path) {
  const int slash = path.ReverseFind(L'\\');
  return slash < 0 ? CString() : path.Left(slash);
}

// Without a backslash ReverseFind gives -1 and Mid(0) takes the whole string. D:\Job\Tower gives
// Tower_F.
void SetModelName(const CString& path) { g_ModelName = path.Mid(path.ReverseFind(L'\\') + 1) + L"_F"; }

void SetPathsFromProjectPath(const CString& path) {
  SetModelName(path);
  g_WorkPath = FolderOf(path);
  SetDbPathsFromFolder();
}

// Undoes the "_F" that SetModelName adds: D:\Job\Tower_F.qlc has its dot cut off together with the
// two characters before it, giving D:\Job\Tower, and the name becomes Tower_F again.
void SetPathsFromModelFile(const CString& path) {
  const int dot = path.ReverseFind(L'.');
  const int end = dot < 0 ? path.GetLength() - 2 : dot - 2;
  SetPathsFromProjectPath(path.Left(end));
}

// Moves the paths only; g_ModelName must already be set, since the title is built from it.
void SetWorkFolder(const CString& folder) {
  g_WorkPath = folder;
  SetDbPathsFromFolder();
  QSetTitleString(folder + L"\\" + g_ModelName, 2);
}

void ClearProjectPaths() {
  g_WorkPath.Empty();
  g_CurDbName.Empty();
  g_SettingsIniPath.Empty();
}

CString GetModelDbPath() { return g_WorkPath + L"\\Dravo_0.MDB"; }

// A return of 0 has two meanings, told apart by g_ModelFileUnread: 0 when there is no .tmp file, 1
// when it was there but did not read. SaveProject refuses to save while the flag is 1.
int OpenWorkingCopy(const CString& folder) {
  const CString base = folder + L"\\" + g_ModelName;
  g_ModelFileUnread = 0;
  if (!FileExists(base + L".tmp")) return 0;
  // Open gets the name without an extension, so the extension has to be set first.
  w3nInterfaceMgr::SetDbFileExtendName(L"tmp");
  std::wstring why;
  if (w3nInterfaceMgr::Open(base, &why) != 0) {
    // The drawing is empty: a save would write it over the model.
    g_ModelFileUnread = 1;
    RefuseUnreadModelFile(FileExists(base + L".qlc") ? base + L".qlc" : base + L".tmp");
    return 0;
  }
  // Blocks were read with the file's own version; the current one applies from now on.
  g_nDataVersion = kCurrentDataVersion;
  w3nInterfaceMgr::Regen();
  RefreshBeamAndStripEntities(1);
  w3nInterfaceMgr::SetWorkPlane(GetNodeBaseElevation());
  // Comes after the refresh and the work plane, so that undo starts from the opened model.
  w3nInterfaceMgr::ClearUndoData();
  SelectPluginTextStyle();
  w3nInterfaceMgr::RunCmdFromName(L"TopView");
  return 1;
}

void ClearDrawingState() {
  ResetLabelSwitches();
  g_nCurPileDefId = w3nUniqueID::ERR;
  w3nInterfaceMgr::Clear();
}

void DeleteWorkingCopy() {
  const CString base = g_WorkPath + L"\\" + g_ModelName;
  DeleteFileW(base + L".tmp");
  DeleteFileW(base + L".vg");
}

CString PluginFolder() {
  wchar_t buffer[1024] = {};
  GetModuleFileNameW(GetModuleHandleW(L"dravo.dll"), buffer, 1024);
  CString path = buffer;
  // The + 1 keeps the trailing backslash, unlike FolderOf.
  return path.Left(path.ReverseFind(L'\\') + 1);
}
