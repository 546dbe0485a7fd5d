#include "readers/SqliteReading.h"

#include "model/SharedHelpers.h"

CString AuditFolderOrEmpty() {
  CString folder;
  GetAuditFolder(folder);
  return folder;
}

CString CalcFolderOrEmpty() {
  CString folder;
  GetCalcFolder(folder);
  return folder;
}

CString DrawingFolderOrEmpty() {
  CString folder;
  GetDrawingFolder(folder);
  return folder;
}

int OpenIntoMemory(vSqlDB& db, const CString& path) {
  try {
    db.open_v2(path, VSQL_OPEN_READWRITE | VSQL_OPEN_CREATE, nullptr);
    db.setIntoMem();
    return 0;
  } catch (const vSqlException& e) {
    try {
      db.close();
    } catch (...) {
    }
    return e.errorCode() != 0 ? e.errorCode() : 1;
  }
}

int CloseReaderDb(vSqlDB& db, const CString& backupPath) {
  try {
    if (!backupPath.IsEmpty() && db.databaseOpened()) db.backup(backupPath);
    db.close();
    return 0;
  } catch (const vSqlException& e) {
    return e.errorCode();
  } catch (...) {
    return 1;
  }
}
