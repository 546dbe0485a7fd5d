/*
 * Saves the project so that the model database and the model file change together or not at all up
 * to the database's commit. SaveProject writes the tables as pending changes, saves the drawing to
 * the .tmp working file, stages a copy beside the .qlc, and only then closes the database, which
 * commits it, and moves the staged copy into place. Failures before that point roll the tables
 * back and restore package.ini. The remaining functions copy between working and committed files,
 * read the geological path and call exports of the analysis library; the paths come mostly from
 * g_WorkPath, g_ModelName and g_CurDbName.
 */
#include "shell/ProjectSave.h"

#include "dao/ColumnRanges.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/clsJcModelDb.h"
#include "data/MemberLabels.h"
#include "data/clsSerialize.h"
#include "framework/CommandFunc.h"
#include "classlib/CException.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/FileApi.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "winapi/Profile.h"
#include "winapi/WinUser.h"

#include <string>
#include <unistd.h>

namespace {

bool FileExists(const CString& path) {
  const DWORD a = GetFileAttributesW(path);
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

// A committed copy that could not be written: the box names the file.
bool CommitCopy(const CString& from, const CString& to) {
  // A missing source counts as success: there is nothing to commit.
  if (!FileExists(from)) return true;
  if (CopyFileW(from, to, FALSE)) return true;
  MessageBoxW(QGetMainhWnd(), CString(QGetLanguageCode() == 1 ? L"The file cannot be saved: " : L"无法保存文件：") + to, ModellerCaption(),
              MB_OK | MB_ICONSTOP);
  return false;
}

// Silent counterpart of CommitCopy for the restoring direction: the result of the copy is dropped
// and no box appears.
void Copy(const CString& from, const CString& to) {
  if (FileExists(from)) CopyFileW(from, to, FALSE);
}

// Whether strPath names a geological file: its last component is not "NULL".
bool NamesGeology(const CString& path) {
  // The comparison ignores case, so D:\Job\null names no geological file; neither does an empty
  // path.
  CString last = path.Mid(path.ReverseFind(L'\\') + 1);
  return !path.IsEmpty() && last.CompareNoCase(L"NULL") != 0;
}

// The result tells only whether the library loaded: 1 comes back even when the export is not found
// and nothing ran.
int CallZoroZari(const char* exportName) {
  HMODULE lib = LoadLibraryW(L"qelZoroZari.dll");
  if (lib == nullptr) return 0;
  if (auto fn = ProcAs<void (*)()>(GetProcAddress(lib, exportName))) fn();
  FreeLibrary(lib);
  return 1;
}

}  // namespace

bool SyncWorkingFiles(const CString& folder, const CString& name, int bCommit, int bRestoreDb) {
  const CString base = folder + L"\\" + name;
  bool ok = true;
  if (bCommit) {
    // The copy stands before "&& ok" so that it runs even when an earlier one failed; the other
    // order would skip it.
    ok = CommitCopy(base + L".tmp", base + L".qlc") && ok;
    ok = CommitCopy(base + L".vg", base + L".vgjcbak") && ok;
  } else {
    // A .qlcjcbak, when there is one, first becomes the .qlc. This must precede the copy to .tmp
    // below, which reads the .qlc.
    if (FileExists(base + L".qlcjcbak")) {
      Copy(base + L".qlcjcbak", base + L".qlc");
      DeleteFileW(base + L".qlcjcbak");
    }
    Copy(base + L".qlc", base + L".tmp");
    Copy(base + L".vgjcbak", base + L".vg");
  }
  // With both flags clear the database still goes from .MDB to .dat, although the model files
  // above went from committed to working. Only bCommit clear with bRestoreDb set brings the .dat
  // back.
  if (bCommit || !bRestoreDb)
    ok = CommitCopy(folder + L"\\Dravo_0.MDB", folder + L"\\Dravo_0.dat") && ok;
  else
    Copy(folder + L"\\Dravo_0.dat", folder + L"\\Dravo_0.MDB");
  return ok;
}

void CommitModelDatabase(const CString& folder) { CommitCopy(folder + L"\\Dravo_0.MDB", folder + L"\\Dravo_0.dat"); }

CString ReadGeologyPath(const CString& dbPath) {
  zorDAODatabase db;
  if (!FileExists(dbPath) || !db.Open(dbPath)) return CString();
  CString path;
  {
    // The inner block destroys the recordset before its database is closed. Only the first row is
    // read, and a value that is not a string leaves the path empty.
    zorDAORecordset rs(&db);
    if (rs.Open(0, L"select * from ver") && !rs.IsEOF()) {
      COleVariant v;
      if (rs.GetFieldValue(L"strPath", v) && v.vt == VT_BSTR) path = v.bstrVal;
    }
  }
  db.Close();
  return path;
}

// Call it straight after the failed write: the reason is the last system error, which another
// system call can replace.
void FailSettingsWrite(const CString& file) {
  CString line;
  line.Format(QGetLanguageCode() == 1 ? L"The settings file %s could not be written: %s" : L"设置文件%s未能写出：%s",
              file.GetString(), LastSystemErrorText().c_str());
  CommandFunc::FailCommand(line.GetString());
}

bool WritePackageIni(const CString& zivPath) {
  const CString file = g_WorkPath + L"\\package.ini";
  const bool three = NamesGeology(zivPath);
  const CString fn0 = g_WorkPath + L"\\" + g_ModelName + L".qlc", fn1 = g_WorkPath + L"\\Dravo_0.dat";
  // A path with a colon is taken as complete; otherwise it is relative to the work folder, so
  // geo.dat in D:\Job becomes D:\Job\geo.dat.
  const CString fn2 = zivPath.Find(L':') >= 0 ? zivPath : g_WorkPath + L"\\" + zivPath;
  // One rewrite of the file, the bytes of the writes in turn.
  const ProfileEntry entries[] = {{L"dravo", nullptr, nullptr},
                                  {L"dravo", L"FNCount", three ? L"3" : L"2"},
                                  {L"dravo", L"FN0", fn0},
                                  {L"dravo", L"FN1", fn1},
                                  {L"dravo", L"FN2", fn2}};
  // Without a geological file the count 4 leaves out the last entry, FN2, to match FNCount 2.
  if (WritePrivateProfileEntriesW(entries, three ? 5 : 4, file)) return true;
  FailSettingsWrite(file);
  return false;
}

void AddPackageFiles(const CString& path, void* package) {
  const CString folder = FolderOf(path);
  const CString dat = folder + L"\\Dravo_0.dat";
  if (!FileExists(dat)) return;
  try {
    const CString strPath = ReadGeologyPath(dat);
    // Skips the folder and its backslash before comparing: with D:\Job, the stored D:\Job\NULL
    // leaves NULL and nothing is added.
    if (!strPath.IsEmpty() && strPath.Mid(folder.GetLength() + 1).CompareNoCase(L"NULL") != 0)
      QAddPackageFile(package, strPath);
  } catch (CException* e) {
    e->Delete();
  }
}

// An exception of the library is dropped here, because SaveProject calls this after the database
// is committed and must still put the model file in place.
void NotifyZoroZariFileChange() {
  try {
    CallZoroZari("SetFileChange");
  } catch (CException* e) {
    e->Delete();
  }
}

// Unlike the notice above, this call and the next let an exception through to the caller.
int CallDeleteAllResultFile() { return CallZoroZari("DeleteAllResultFile"); }

int CallCleanBaseModel() { return CallZoroZari("CleanBaseModel"); }

bool RefuseValuesOutOfRange(clsJcModelDb& db, int commits) {
  zorDAODatabase* raw = db.GetDatabase();
  if (raw == nullptr) return false;
  // Refused as the next read would refuse it.
  const CString fault = dbrows::FirstValueOutOfRange(*raw, dbrows::RangeUse::kSave);
  if (fault.IsEmpty()) return false;
  // The rollback must come before Close, which would commit the pending writes. An unchanged
  // CommitCount proves that none of them was committed earlier: with commits 4 and a count of 5,
  // the message vouches only for the model file.
  const bool kept = raw->DiscardPending() && raw->CommitCount() == commits;
  db.Close();
  const bool english = QGetLanguageCode() == 1;
  const wchar_t* unchanged = kept ? (english ? L", the model database and the model file are unchanged" : L"，模型数据库和模型文件未改动")
                                  : (english ? L", the model file is unchanged" : L"，模型文件未改动");
  CommandFunc::RefPrint((fault + unchanged).GetString());
  return true;
}

namespace {

// Rolls the save's writes back and closes the database; whether it is as it was before them (no
// commit came between).
bool DiscardSave(clsJcModelDb& db, int commits) {
  zorDAODatabase* raw = db.GetDatabase();
  const bool kept = raw != nullptr && raw->DiscardPending() && raw->CommitCount() == commits;
  db.Close();
  return kept;
}

void FailModelFileCopy(const CString& file) {
  CString line;
  line.Format(QGetLanguageCode() == 1 ? L"The model file %s could not be written: %s" : L"模型文件%s未能写出：%s",
              file.GetString(), LastSystemErrorText().c_str());
  CommandFunc::RefPrint(line.GetString());
}

void PrintNotSaved(bool kept) {
  const bool english = QGetLanguageCode() == 1;
  CommandFunc::RefPrint(kept ? (english ? L"Not saved: the model database and the model file are unchanged"
                                        : L"未保存，模型数据库和模型文件未改动")
                             : (english ? L"Not saved: the model file is unchanged" : L"未保存，模型文件未改动"));
}

// The package list as it was before a save rewrote it, put back when the save fails after the rewrite.
class PackageListBack {
 public:
  explicit PackageListBack(const CString& file) : file_(file) {
    // With no file there at first, had_ stays false and Restore deletes the one the save wrote. An
    // existing empty file sets had_ and comes back empty.
    const int fd = OpenRegularToRead(ToNativePath(file.GetString()));
    if (fd < 0) return;
    had_ = true;
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) bytes_.append(buf, static_cast<std::size_t>(n));
    close(fd);
  }
  void Restore() const {
    if (had_)
      WriteFileWhole(file_.GetString(), bytes_.data(), bytes_.size());
    else
      DeleteFileW(file_.GetString());
  }

 private:
  CString file_;
  bool had_ = false;
  std::string bytes_;
};

}  // namespace

bool SaveProject() {
  // The drawing of a model file that did not read whole is empty, not the model.
  if (g_ModelFileUnread) {
    MessageBoxW(QGetMainhWnd(),
                QGetLanguageCode() == 1
                    ? L"The model file was not read whole: nothing was saved, the model file and the model database "
                      L"are unchanged"
                    : L"模型文件未完整读取，未保存，模型文件和模型数据库未改动",
                QGetLanguageCode() == 1 ? L"Foundation model" : ModellerCaption(), MB_OK | MB_ICONSTOP);
    return false;
  }
  // With no project paths set there is nothing to save, and this counts as success.
  if (g_WorkPath.IsEmpty()) return true;
  // The saved drawing holds the members without their labels.
  HideMemberLabels();
  // The destructor brings the labels back on every return below. The shown flag keeps it from
  // redrawing them again after the explicit Show near the end.
  struct LabelsBack {
    bool shown = false;
    void Show() {
      if (!shown) ShowMemberLabels();
      shown = true;
    }
    ~LabelsBack() { Show(); }
  } labelsBack;
  w3nInterfaceMgr::SetDbFileExtendName(L"tmp");
  const CString target = g_WorkPath + L"\\" + g_ModelName;
  const CString modelFile = target + L".qlc";
  // The model file is put in place only once the database's writes are committed; the copy waits beside it.
  std::wstring staged;
  // Holds a reference to staged, so clearing that string is what tells the destructor there is no
  // temporary file left to remove.
  struct StagedCopy {
    std::wstring& path;
    ~StagedCopy() {
      if (!path.empty()) RemoveTempFile(path.c_str());
    }
  } stagedCopy{staged};
  // The database's writes stay pending until the drawing is written: a failure before the commit of
  // any cause rolls every table back.
  clsJcModelDb db;
  int commits = 0;
  // Must be read before WritePackageIni replaces the file.
  const PackageListBack packageBefore(g_WorkPath + L"\\package.ini");
  bool packageWritten = false;
  if (!g_CurDbName.IsEmpty() && db.Open(g_CurDbName, 0)) {
    // The baseline for the later checks whether a commit slipped in between the writes.
    commits = db.GetDatabase()->CommitCount();
    // A failed table ends the save (WriteAll names it).
    if (!db.WriteAll()) {
      PrintNotSaved(DiscardSave(db, commits));
      return false;
    }
    // Reads the values back from the database, so it follows WriteAll. On true it has already
    // rolled back, closed the database and printed the reason.
    if (RefuseValuesOutOfRange(db, commits)) return false;
    const CString ziv = db.ReadPathFromVer();
    if (!WritePackageIni(ziv)) {
      PrintNotSaved(DiscardSave(db, commits));
      return false;
    }
    packageWritten = true;
  }
  EnsureParameterBlock();
  const bool drawn = w3nInterfaceMgr::Save(target) == 0;
  if (drawn && FileExists(target + L".tmp")) {
    staged = TempPathBeside(modelFile.GetString());
    if (staged == modelFile.GetString()) staged.clear();
  }
  if (!drawn || (!staged.empty() && !CopyFileW(target + L".tmp", staged.c_str(), FALSE))) {
    // Printed before the restore and the rollback, whose own system calls could replace the error
    // text.
    if (drawn) FailModelFileCopy(modelFile);
    if (packageWritten) packageBefore.Restore();
    // With no database open, nothing was written to it, so it counts as unchanged.
    PrintNotSaved(db.GetDatabase() == nullptr || DiscardSave(db, commits));
    return false;
  }
  if (zorDAODatabase* raw = db.GetDatabase()) {
    // A failed commit shows only as a rise of the failure count across Close, say from 2 to 3.
    // Comparing the counts keeps an older error from being taken for this one, and the text is
    // fetched before db.Close().
    const int failures = raw->FailureCount();
    raw->Close();
    const std::wstring why = raw->FailureCount() == failures ? std::wstring() : raw->GetLastErrorText();
    db.Close();
    if (!why.empty()) {
      // The engine keeps the file as it was when its commit fails.
      CString line;
      line.Format(QGetLanguageCode() == 1 ? L"The model database %s could not be written: %s" : L"模型数据库%s未能写出：%s",
                  g_CurDbName.GetString(), why.c_str());
      CommandFunc::RefPrint(line.GetString());
      if (packageWritten) packageBefore.Restore();
      PrintNotSaved(true);
      return false;
    }
    NotifyZoroZariFileChange();
  }
  bool ok = true;
  if (!staged.empty()) {
    // If the replacement fails, the .tmp is copied straight over the model file; staged stays set,
    // so its guard still removes the temporary file.
    if (ReplaceFileWithTemp(staged.c_str(), modelFile))
      staged.clear();
    else
      ok = CommitCopy(target + L".tmp", modelFile);
  }
  // The database is committed by now, so a failed copy no longer rolls anything back: it makes the
  // result false and the next copy still runs.
  ok = CommitCopy(target + L".vg", target + L".vgjcbak") && ok;
  ok = CommitCopy(g_WorkPath + L"\\Dravo_0.MDB", g_WorkPath + L"\\Dravo_0.dat") && ok;
  // The labels' redraw is no change of the model.
  labelsBack.Show();
  g_ModelModified = 0;
  return ok;
}
