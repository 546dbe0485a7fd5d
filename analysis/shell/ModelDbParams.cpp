/*
 * Updates parameter values in the CalPara table of the project's Dravo_0.MDB, finding rows by
 * section and name. Existing rows are edited and none is added, so a parameter without a row stays
 * unwritten.
 */
#include "shell/ModelDbParams.h"

#include <vector>

#include "dao/zorDAODatabase.h"
#include "io/DbRows.h"
#include "io/ProjectFiles.h"
#include "winapi/WinCrt.h"

bool EditCalParaRows(const CalParaEdit* edits, int count) {
  if (g_strProjectPath.IsEmpty()) return false;
  const CString path = g_strProjectPath + L"\\Dravo_0.MDB";
  if (_waccess(path, 0) == -1) return false;
  zorDAODatabase db;
  if (!db.Open(path, L"", L"")) return true;
  {
    // The inner block ends the life of the row reader before db.Close() runs.
    dbrows::Rows rows(db, dbrows::Ordered(L"CalPara"), L"CalPara");
    // Each edit goes to the first row that matches it; left reaching 0 stops the scan early, so a
    // single edit reads no row after its own.
    std::vector<bool> done(static_cast<std::size_t>(count), false);
    int left = count;
    for (; left > 0 && !rows.Eof(); rows.Next()) {
      const CString section = rows.Str(L"strSecName");
      const CString key = rows.Str(L"strName");
      for (int i = 0; i < count; ++i) {
        if (done[static_cast<std::size_t>(i)] || section != edits[i].section || key != edits[i].key) continue;
        zorDAORecordset& rs = rows.Recordset();
        rs.Edit();
        rs.SetFieldValue(L"strValue", COleVariant(edits[i].value));
        rs.Update();
        done[static_cast<std::size_t>(i)] = true;
        --left;
        break;
      }
    }
  }
  db.Close();
  return true;
}

void WriteGridMarkNew(int value) {
  const CalParaEdit edit{L"JcPara", L"nGrid_Mark_New", value != 0 ? L"1" : L"0"};
  EditCalParaRows(&edit, 1);
}
