/*
 * Replaces the listed tables of the project's model database with the rows of a converted one and
 * leaves all other tables alone. Folders, files and both connections are settled first, and any
 * that is missing ends the command before a row is deleted. Then every listed table is emptied,
 * and only after that are they refilled, matched by column name. Both passes run over the same
 * list, so a table added there is emptied and filled alike.
 */
#include "import/TakeOver.h"

#include "classlib/COleVariant.h"
#include "classlib/CString.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "superstructure/QELCad.h"
#include "winapi/FileApi.h"
#include "winapi/WinUser.h"

#include <vector>

namespace {

// The superstructure tables of a model database, in the order they are replaced.
constexpr const wchar_t* kSuperstructureTables[] = {
    L"node", L"iwag", L"axis", L"DEF_column", L"DEF_wall", L"DEF_fwall", L"DEF_brace", L"app_column", L"app_wall",
    L"app_fwall", L"app_brace", L"Load_Arc", L"Load_Line", L"Load_ZiDingYi_Arc", L"Load_ZiDingYi_Line", L"Loads",
    L"Loads_diaoche", L"Loads_line_diaoche", L"Loads_ZiDingYi_Line", L"Loads_ZiDingYi_Point", L"LoadsFujia_Line",
    L"LoadsFujia_Point", L"LoadsLine", L"LoadV2_Arc_Show", L"LoadV2_Line_Cal", L"LoadV2_Line_Show",
    L"LoadV2_LoadCase", L"LoadV2_Point", L"LoadZhuHe", L"Points_Load", L"ParaNums"};

bool FileExists(const wchar_t* path) {
  const DWORD a = GetFileAttributesW(path);
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

// The work folder from the superstructure project's file when none is set yet.
void SetImportWorkFolder() {
  wchar_t project[1024] = {};
  // Leaves the work folder unset, which the caller then finds empty and stops.
  if (!qelGetPrjName(project, 1024) || project[0] == 0) return;
  const CString folder = FolderOf(project);
  if (!folder.IsEmpty()) SetWorkFolder(folder);
}

// Appends every row of the source table to the target table, column by column name.
void AppendRows(zorDAODatabase& source, zorDAODatabase& target, const wchar_t* table) {
  CString sql;
  // Sorting by ID keeps the source's row order; without it the order would be up to the database
  // engine.
  sql.Format(L"select * from %s order by ID", table);
  zorDAORecordset from(&source);
  if (!from.Open(dbOpenDynaset, sql)) return;
  zorDAORecordset to(&target);
  if (!to.Open(dbOpenDynaset, sql)) return;
  const int n = from.GetFieldCount();
  std::vector<int> column(static_cast<std::size_t>(n), -1);
  // Columns are matched by name once per table, so their order may differ. A source column unknown
  // to the target stays -1 and is skipped.
  for (int i = 0; i < n; ++i) column[static_cast<std::size_t>(i)] = to.GetFieldIndex(from.GetFieldName(i));
  for (; !from.IsEOF(); from.MoveNext()) {
    to.AddNew();
    for (int i = 0; i < n; ++i) {
      const int c = column[static_cast<std::size_t>(i)];
      if (c < 0) continue;
      COleVariant v;
      // Nulls are not copied, so the target column keeps whatever a new row starts with.
      if (from.GetFieldValue(i, v) && v.vt != VT_NULL) to.SetFieldValue(c, v);
    }
    to.Update();
  }
}

}  // namespace

void TakeOverConvertedModel() {
  if (g_WorkPath.IsEmpty()) SetImportWorkFolder();
  const CString sourceFolder = g_DataSource.GetFilePath();
  if (sourceFolder.IsEmpty() || g_WorkPath.IsEmpty() || g_strInstallDataFolder.IsEmpty()) return;
  const CString source = sourceFolder + L"\\Dravo_0.mdb";
  const CString target = g_WorkPath + L"\\Dravo_0.mdb";
  if (!FileExists(source)) {
    MessageBoxW(QGetMainhWnd(), QGetLanguageCode() == 1 ? L"The selected file does not exist" : L"所选文件不存在",
                ModellerCaption(), MB_ICONEXCLAMATION);
    return;
  }
  // The template is copied only when the target is absent, since a copy over an existing database
  // would wipe its foundation tables.
  if (!FileExists(target) && !CopyFileW(g_strInstallDataFolder + L"ZIZAZEDU.mdb", target, FALSE)) return;
  zorDAODatabase from, to;
  if (!from.Open(source, L"", L"") || !to.Open(target, L"", L"")) return;
  for (const wchar_t* table : kSuperstructureTables) {
    CString sql;
    sql.Format(L"delete * from %s", table);
    to.Execute(sql, dbFailOnError);
  }
  for (const wchar_t* table : kSuperstructureTables) AppendRows(from, to, table);
  to.Close();
  from.Close();
}
