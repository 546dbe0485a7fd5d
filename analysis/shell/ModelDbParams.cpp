#include "shell/ModelDbParams.h"

#include "classlib/CString.h"
#include "dao/zorDAODatabase.h"
#include "io/ProjectFiles.h"
#include "winapi/WinCrt.h"

int SetGridMarkNew(int value) {
  if (g_strProjectPath.IsEmpty()) return 0;
  const CString path = g_strProjectPath + L"\\Dravo_0.MDB";
  if (_waccess(path, 0) == -1) return 0;
  zorDAODatabase db;
  if (!db.Open(path, L"", L"")) return 0;
  // One row holds the value; rows of the key in any letter case are replaced.
  const BOOL ok = db.Execute(L"delete from CalPara where strName = 'nGrid_Mark_New'") &&
                  db.Execute(value == 1 ? L"insert into CalPara (strSecName, strName, strValue) values ('JcPara', "
                                          L"'nGrid_Mark_New', '1')"
                                        : L"insert into CalPara (strSecName, strName, strValue) values ('JcPara', "
                                          L"'nGrid_Mark_New', '0')");
  db.Close();
  return ok ? 1 : 0;
}
