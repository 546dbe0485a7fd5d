#include "shell/AccessEngineTest.h"

#include "classlib/CException.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "session/ShellFiles.h"
#include "winapi/FileApi.h"
#include "winapi/WinUser.h"

namespace {

CString ScratchSource() {
  const CString mdb = g_WorkPath + L"\\Dravo_0.MDB";
  if (IsExistingFile(mdb)) return mdb;
  const CString dat = g_WorkPath + L"\\Dravo_0.dat";
  if (IsExistingFile(dat)) return dat;
  return g_strInstallDataFolder + L"ZIZAZEDU.mdb";
}

bool EngineAnswers(const CString& scratch) {
  try {
    zorDAODatabase db;
    if (!db.Open(scratch, L"", L"")) return false;
    zorDAORecordset rs(&db);
    const bool ok = rs.Open(dbOpenDynaset, L"select * from ver order by ID") != FALSE;
    rs.Close();
    db.Close();
    return ok;
  } catch (CException* e) {
    e->Delete();
    return false;
  }
}

}  // namespace

int TestAccessEngine() {
  // Without a project there is no folder for the scratch copy (the drive's root is not ours).
  if (g_WorkPath.IsEmpty()) return -1;
  // A scratch file of its own, created exclusively and removed again: a "test.mdb" of the user's
  // stays as it is.
  const CString source = ScratchSource();
  const std::wstring scratch = TempPathBeside((g_WorkPath + L"\\test.mdb").GetString());
  const bool works = CopyFileW(source, scratch.c_str(), FALSE) && EngineAnswers(scratch.c_str());
  RemoveTempFile(scratch.c_str());
  if (works) return -1;
  MessageBoxW(QGetMainhWnd(),
              CString((QGetLanguageCode() == 1 ? L"The database engine test failed, cannot open: \""
                                               : L"数据库引擎测试失败，不能打开：“")) +
                  source + (QGetLanguageCode() == 1 ? L"\"" : L"”"),
              ModellerCaption(), MB_OK | MB_ICONEXCLAMATION);
  return 0;
}
