/*
 * Changes parameter values in the project's model database, found by its path or already opened by
 * the caller. Both ways share one walk over the rows, which matches section and key and counts the
 * edits still to be made. The path version opens and closes the database itself and can give a
 * reason for failure; the other leaves the database open and returns nothing.
 */
#include "io/ModelDbParams.h"

#include <vector>

#include "dao/zorDAODatabase.h"
#include "io/DbRows.h"
#include "session/ProjectFiles.h"
#include "winapi/WinCrt.h"

namespace {

// The edits into the "CalPara" rows of an open database; the edits not made.
int EditRows(zorDAODatabase& db, const CalParaEdit* edits, int count) {
  // Falls also when a row already holds the value, so 0 means that every edit found its row, not
  // that something was written.
  int left = count;
  dbrows::Rows rows(db, dbrows::Ordered(L"CalPara"), L"CalPara");
  std::vector<bool> done(static_cast<std::size_t>(count), false);
  for (; left > 0 && !rows.Eof(); rows.Next()) {
    const CString section = rows.Str(L"strSecName");
    const CString key = rows.Str(L"strName");
    for (int i = 0; i < count; ++i) {
      if (done[static_cast<std::size_t>(i)] || section != edits[i].section || key != edits[i].key) continue;
      // A value already stored is not written again: the file stays byte for byte.
      if (rows.Str(L"strValue") != edits[i].value) {
        zorDAORecordset& rs = rows.Recordset();
        rs.Edit();
        rs.SetFieldValue(L"strValue", COleVariant(edits[i].value));
        rs.Update();
      }
      done[static_cast<std::size_t>(i)] = true;
      --left;
      // One row serves one edit. Of two edits with the same section and key, the first takes the
      // first matching row and the second the next.
      break;
    }
  }
  return left;
}

CalParaEdit GridMarkNew(int value) { return CalParaEdit{L"JcPara", L"nGrid_Mark_New", value != 0 ? L"1" : L"0"}; }

}  // namespace

bool EditCalParaRows(const CalParaEdit* edits, int count, CString* problem) {
  auto fail = [problem](const CString& text) {
    if (problem != nullptr) *problem = text;
    return false;
  };
  if (g_strProjectPath.IsEmpty()) return fail(L"没有打开工程");
  const CString path = g_strProjectPath + L"\\Dravo_0.MDB";
  if (_waccess(path, 0) == -1) return fail(L"工程目录中没有基础模型数据库" + path);
  zorDAODatabase db;
  if (!db.Open(path, L"", L"")) return problem == nullptr || fail(CString(L"基础模型数据库无法打开：") + db.GetLastErrorText());
  const int left = EditRows(db, edits, count);
  const int failures = db.FailureCount();
  db.Close();
  if (problem == nullptr) return true;
  if (db.FailureCount() != failures || left > 0)
    return fail(left > 0 ? CString(L"基础模型数据库中没有要修改的参数") : CString(L"参数未能写入：") + db.GetLastErrorText());
  return true;
}

void WriteGridMarkNew(int value) {
  const CalParaEdit edit = GridMarkNew(value);
  EditCalParaRows(&edit, 1);
}

void WriteGridMarkNew(zorDAODatabase& db, int value) {
  const CalParaEdit edit = GridMarkNew(value);
  EditRows(db, &edit, 1);
}
