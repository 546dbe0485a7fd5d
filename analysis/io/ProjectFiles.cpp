// The project folder and the paths, status file and result clean-up of session/ProjectFiles.h.
#include "session/ProjectFiles.h"

#include <iterator>

#include "fea/CFsbModel.h"

#include "graphics/GraphicFunc.h"
#include "hostapi/VezaHost.h"
#include "framework/CommandFunc.h"
#include "io/AnalysisArchives.h"
#include "io/ArchiveFiles.h"
#include "io/CBaseReader.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "loads/RegionLoads.h"
#include "session/AnalysisStatus.h"
#include "winapi/FileApi.h"
#include "winapi/Module.h"
#include "winapi/Profile.h"
#include "winapi/WinCrt.h"

// Empty means that no project is open. The path functions that use it then leave their argument
// unchanged, so callers pass an empty string and test it afterwards.
CString g_strProjectPath;

namespace {

// Mode 0 asks only whether the path exists, so it is true for folders as well.
bool ProjectFileExists(const CString& path) { return _waccess(path, 0) != -1; }

// The status file written beside and renamed; one that cannot be written fails the command with the
// system's reason.
void WriteStatusEntries(const ProfileEntry* entries, std::size_t count, const CString& file) {
  // Without a project there is no file; the entries are dropped without a message.
  if (file.IsEmpty()) return;
  if (!WritePrivateProfileEntriesW(entries, count, file)) ReportWriteFailure(file, CString(LastSystemErrorText().c_str()));
}

void EnsureFolder(const CString& path) {
  // CreateDirectoryW makes only the last folder of a path, so parents have to be created first.
  if (!ProjectFileExists(path)) CreateDirectoryW(path, nullptr);
}

CString Join(const CString& folder, const wchar_t* name) {
  CString s;
  s.Format(L"%s\\%s", static_cast<const wchar_t*>(folder), name);
  return s;
}

// Without a project folder the path is left unchanged, as the folder operations do.
void ResultFile(CString& path, const wchar_t* name) {
  CString folder;
  GetResultPath(folder);
  if (folder.IsEmpty()) return;
  path = Join(folder, name);
}

void MidFile(CString& path, const wchar_t* name) {
  CString folder;
  GetMidDataPath(folder);
  if (folder.IsEmpty()) return;
  path = Join(folder, name);
}

// Deletes the files matching a pattern of a folder; folders and read-only files stay.
void DeleteMatching(const CString& folder, const wchar_t* pattern) {
  if (folder.IsEmpty()) return;  // no project: never search the drive's root
  WIN32_FIND_DATAW fd;
  HANDLE h = FindFirstFileW(folder + L"\\" + pattern, &fd);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    const CString name = fd.cFileName;
    if (name == L"." || name == L"..") continue;
    // One of the two attributes is enough for the entry to be kept.
    if (fd.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) continue;
    DeleteFileW(folder + L"\\" + name);
  } while (FindNextFileW(h, &fd));
  FindClose(h);
}

}  // namespace

void SetProjectPath(const CString& folder) { g_strProjectPath = folder; }

// Asks the modeller's library for the current database and returns the folder part of its name:
// "D:\Job\a.mdb" gives "D:\Job". A name without a backslash gives an empty path and still 1. On 0
// the path is left as it was.
int GetProjectPath(CString& path) {
  using GetCurDbNameFn = int (*)(wchar_t*, int);
  constexpr int kCapacity = 1024;
  HMODULE lib = LoadLibraryW(L"dravo.dll");
  if (lib == nullptr) return 0;
  // Zeroed, so that a call that writes nothing leaves an empty name and gives 0.
  wchar_t buffer[kCapacity] = {};
  auto fn = ProcAs<GetCurDbNameFn>(GetProcAddress(lib, "GetCurDbName"));
  if (fn != nullptr) fn(buffer, kCapacity);
  // The function may be called only while the library is loaded. After this its pointer is only
  // compared with null, and the name is in the local buffer.
  FreeLibrary(lib);
  if (fn == nullptr || buffer[0] == 0) return 0;
  CString name = buffer;
  const int slash = name.ReverseFind(L'\\');
  path = slash >= 0 ? name.Left(slash) : CString();
  return 1;
}

void GetResultPath(CString& path) {
  GetResultPath(g_strProjectPath, CurrentEdition(), path);
}

// Only puts the name together and creates nothing. An edition other than 0, 1 or 2 gives the
// project folder itself.
CString ResultFolderOf(const CString& project, int edition) {
  CString path = project;
  if (project.IsEmpty()) return path;
  switch (edition) {
    case 0: path += L"\\基础计算及结果输出"; break;
    case 1: path += L"\\基础计算及结果输出EU"; break;
    case 2: path += L"\\基础计算及结果输出US"; break;
    default: break;
  }
  return path;
}

void GetResultPath(const CString& project, int edition, CString& path) {
  if (project.IsEmpty()) return;
  path = ResultFolderOf(project, edition);
  EnsureFolder(path);
}

// The code type of the current model goes before the host's setting, so the result folder can
// change when another model becomes current.
int CurrentEdition() { return g_pCurModel != nullptr ? g_pCurModel->m_nCodeType : QGetBuildingCodeType(); }

void GetMidDataPath(CString& path) { GetMidDataPath(g_strProjectPath, CurrentEdition(), path); }

void GetMidDataPath(const CString& project, int edition, CString& path) {
  if (project.IsEmpty()) return;
  CString folder;
  // This call also creates the result folder, which has to exist before the folder inside it can
  // be made.
  GetResultPath(project, edition, folder);
  path = folder + L"\\中间数据";
  EnsureFolder(path);
}

void GetDrawingPath(CString& path) {
  if (g_strProjectPath.IsEmpty()) return;
  path = g_strProjectPath + L"\\基础施工图";
  EnsureFolder(path);
}

void GetExeFolder(CString& path) {
  // A null module asks for the program that started the process, not for the library this code is
  // in.
  wchar_t buffer[520] = {};
  GetModuleFileNameW(nullptr, buffer, 520);
  CString name = buffer;
  const int slash = name.ReverseFind(L'\\');
  path = slash >= 0 ? name.Left(slash) : name;
}

void GetFsbMeshDbPath(CString& path) { ResultFile(path, L"Dravo_2.MDB"); }
void GetResultArchivePath(CString& path) { ResultFile(path, L"dravo.result"); }
void GetStatusFilePath(CString& path) { ResultFile(path, L"dravo.ini"); }
void GetCalMidPath(CString& path) { MidFile(path, L"CAL_MID.dat"); }
void GetFsbMidPath(CString& path) { MidFile(path, L"FSB_MID.dat"); }
void GetDlgMidPath(CString& path) { MidFile(path, L"DLG_MID.dat"); }
void GetLaLiangMidPath(CString& path) { MidFile(path, L"LaLiangFixEnd_MID.dat"); }

void GetSafeModelPath(CString& path) { GetSafeModelPath(g_strProjectPath, path); }

void GetSafeModelPath(const CString& project, CString& path) {
  if (project.IsEmpty()) return;
  const CString folder = project + L"\\SafeModel";
  EnsureFolder(folder);
  path = Join(folder, L"CAL_MID2Safe.F2K");
}

void GetSafeNonLModelPath(CString& path) { GetSafeNonLModelPath(g_strProjectPath, path); }

void GetSafeNonLModelPath(const CString& project, CString& path) {
  if (project.IsEmpty()) return;
  const CString parent = project + L"\\SafeModel";
  const CString folder = parent + L"\\NonL";
  // The inner folder is made only where "SafeModel" already exists, but the path is returned in
  // either case.
  if (ProjectFileExists(parent)) EnsureFolder(folder);
  path = Join(folder, L"CAL_MID2Safe_NonL.F2K");
}

void SaveResultDrawing(const CString& name, int alsoDwg) {
  CString folder;
  GetResultPath(folder);
  if (folder.IsEmpty()) return;
  const CString full = folder + L"\\" + name;
  // The drawing layer writes beside the file and renames; a failure fails the command.
  if (GraphicFunc::SaveAs(full, L"") != 0) {
    FailResultWrite(CString(L"图形") + full + L"未保存：" + GraphicFunc::LastErrorMessage().c_str());
    return;
  }
  if (alsoDwg != 0 && GraphicFunc::SaveDwg(full + L".dwg") != 0)
    FailResultWrite(CString(L"图形") + full + L".dwg未保存：" + GraphicFunc::LastErrorMessage().c_str());
}

void DeleteResultDrawingFiles() {
  CString folder;
  GetResultPath(folder);
  DeleteMatching(folder, L"qlc*.dwv");
  DeleteMatching(folder, L"qlc*.vg");
}

// Removes the output files and view databases but keeps "dravo.result"; DeleteOldResults removes
// that too.
void DeleteStaleResults() {
  CString folder;
  GetResultPath(folder);
  DeleteMatching(folder, L"QEL-F*.out");
  DeleteMatching(folder, L"QEL-F*.dwv");
  // DeleteMatching tests for an empty folder itself, but the direct deletions below need this
  // test, or their paths would start at the drive's root.
  if (folder.IsEmpty()) return;
  for (const wchar_t* name : {L"dravo.vdb", L"dravo_1.vdb"}) DeleteFileW(folder + L"\\" + name);
}

void DeleteOldResults() {
  DeleteStaleResults();
  CString folder;
  GetResultPath(folder);
  if (folder.IsEmpty()) return;
  for (const wchar_t* name : {L"dravo.result", L"dravo.result.crc", L"jcfsb.result"}) DeleteFileW(folder + L"\\" + name);
}

void CommitModelDatabase() {
  if (g_strProjectPath.IsEmpty()) return;
  // FALSE lets the copy replace a "Dravo_0.dat" that is already there.
  CopyFileW(g_strProjectPath + L"\\Dravo_0.mdb", g_strProjectPath + L"\\Dravo_0.dat", FALSE);
}

void WriteStatusFile() {
  if (g_strProjectPath.IsEmpty()) {
    CString folder;
    // With no project set, the folder the modeller has open is taken and stays the project folder
    // for later calls too.
    GetProjectPath(folder);
    if (folder.IsEmpty()) return;
    g_strProjectPath = folder;
  }
  CString file;
  GetStatusFilePath(file);
  CString version;
  version.Format(L"%d", kStatusFileVersion);
  // One rewrite for the four keys: each rewrite of the file waits for the disk behind the archives
  // just written.
  const ProfileEntry entries[] = {
      {L"Version", L"Version", version},
      {L"ModelChange", L"Flag", g_bModelChanged ? L"1" : L"0"},
      {L"ModelChange", L"MeshOk", g_bMeshOk ? L"1" : L"0"},
      {L"ModelChange", L"CalculateOK", g_bAnalysisDone ? L"1" : L"0"},
  };
  WriteStatusEntries(entries, std::size(entries), file);
}

void ReadStatusFile() {
  CString file;
  GetStatusFilePath(file);
  auto read = [&file](const wchar_t* section, const wchar_t* key) {
    wchar_t buffer[260] = {};
    GetPrivateProfileStringW(section, key, L"", buffer, 260, file);
    return _wtoi(buffer);
  };
  // A missing file or key reads as an empty text and so as 0. Such a project counts as one of an
  // older version: changed and without a mesh.
  if (read(L"Version", L"Version") < 20140711) {
    g_bModelChanged = 1;
    g_bMeshOk = 0;
    return;
  }
  // A changed model overrules the stored mesh entry: with Flag = 1 and MeshOk = 1, g_bMeshOk still
  // becomes 0.
  if (read(L"ModelChange", L"Flag") == 1) {
    g_bModelChanged = 1;
    g_bMeshOk = 0;
  } else {
    g_bModelChanged = 0;
    g_bMeshOk = read(L"ModelChange", L"MeshOk") == 1 ? 1 : 0;
  }
  g_bAnalysisDone = read(L"ModelChange", L"CalculateOK") == 1 ? 1 : 0;
}

namespace {

void WriteCalculateOk(const wchar_t* value) {
  CString file;
  GetStatusFilePath(file);
  const ProfileEntry entry[] = {{L"ModelChange", L"CalculateOK", value}};
  WriteStatusEntries(entry, std::size(entry), file);
}

}  // namespace

// True only when the stored entry was 1 and has been set to 0 here. Only then may
// UnmarkResultsStale follow; after false it would mark results as calculated that were not. The
// flag in memory is not changed.
bool MarkResultsStale() {
  CString file;
  GetStatusFilePath(file);
  if (file.IsEmpty()) return false;
  wchar_t buffer[32] = {};
  GetPrivateProfileStringW(L"ModelChange", L"CalculateOK", L"", buffer, 32, file);
  if (_wtoi(buffer) != 1) return false;
  WriteCalculateOk(L"0");
  return true;
}

void UnmarkResultsStale() { WriteCalculateOk(L"1"); }

// Goes by the status file and not by g_bAnalysisDone, so it tells what is stored on disk.
bool StoredResultsAnalysed() {
  CString file;
  GetStatusFilePath(file);
  if (file.IsEmpty()) return false;
  wchar_t buffer[32] = {};
  GetPrivateProfileStringW(L"ModelChange", L"CalculateOK", L"", buffer, 32, file);
  return _wtoi(buffer) == 1;
}

// Returns 1 when loaded and 0 without a project or its first database. -1, -2 and -3 each stand
// for one missing file, and -100 for a missing model or a failed read.
int LoadGeneratedProject() {
  CString folder;
  GetResultPath(folder);
  if (folder.IsEmpty()) return 0;
  // These files are looked for before anything is read, so when one is missing the current model
  // is still as it was.
  if (!ProjectFileExists(folder + L"\\Dravo_0.MDB")) return 0;
  if (!ProjectFileExists(folder + L"\\Dravo_1.MDB")) return -1;
  if (!ProjectFileExists(folder + L"\\dravo.result")) return -3;
  CBaseModel* model = g_pCurModel;
  if (model == nullptr) return -100;
  CBaseReader reader;
  if (reader.ReadAll() == 0) return -100;
  const bool fsb = model->IsHasFsb() != 0;
  if (fsb) {
    // Tested only now, because the model has to be read before it is known whether it has a
    // waterproof slab.
    if (!ProjectFileExists(folder + L"\\Dravo_2.MDB")) return -2;
    if (g_pFsbModel == nullptr || CFsbReader().Read() != 1) return -100;
  }
  // Only a negative result is a failure here; 0 lets loading go on.
  if (LoadJcfeaPre() < 0 || LoadJcdlgPre() < 0) return -100;
  if (fsb) g_pFsbModel->PruneCombinations();
  CommandFunc::SetProgressBarPos(75);
  BuildCombKindLists();
  // Member results and result slots are set up from the model just read, before the result
  // archives are loaded.
  model->CreateMemberResults();
  if (fsb) g_pFsbModel->InitResultSlots();
  // A stored archive that does not fit the model is a failed read, not a loaded project.
  if (LoadDravoResult() < 0 || LoadJcfsbResult() < 0) return -100;
  if (model->m_pBaseMap != nullptr) {
    model->m_pBaseMap->BuildAll(*model, g_pFsbModel);
    model->m_pBaseMap->BuildLineRoomMap();
  }
  AssignPointLoadsToRegions(*model, g_pFsbModel);
  SpreadPmNodeLoadToWalls(*model);
  CommandFunc::SetProgressBarPos(100);
  CommandFunc::RestoreProgressBar();
  return 1;
}
