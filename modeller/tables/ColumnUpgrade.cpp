// Column additions of the schema upgrade.
#include "tables/ColumnUpgrade.h"

#include "classlib/CString.h"
#include "dao/zorDAODatabase.h"

#include <initializer_list>

namespace {

int AddLongColumns(zorDAODatabase& db, const wchar_t* table, std::initializer_list<const wchar_t*> columns) {
  if (!HasNoColumn(db, table, *columns.begin())) return 1;
  for (const wchar_t* c : columns) {
    CString sql;
    sql.Format(L"alter table %s add column %s long", table, c);
    db.Execute(sql, dbFailOnError);
  }
  return 1;
}

}  // namespace

int HasNoColumn(zorDAODatabase& db, const wchar_t* table, const wchar_t* column) {
  return db.CheckField(table, column);
}

int AddFootingBeamColumns(zorDAODatabase& db) {
  return AddLongColumns(db, L"DEF_DJ",
                        {L"lBeamB1", L"lBeamB2", L"lBeamH1", L"lBeamH2", L"lBeamNums", L"lBeamBearing", L"lDis1",
                         L"lDis2"});
}

int AddWallOpeningColumns(zorDAODatabase& db) {
  return AddLongColumns(db, L"app_wall", {L"ndist_bg", L"nlen_hole", L"nStyle"});
}

int AddRaftEdgeColumns(zorDAODatabase& db) { return AddLongColumns(db, L"RaftSlab", {L"lOutB", L"lBotH"}); }

int AddPierKindColumn(zorDAODatabase& db) { return AddLongColumns(db, L"DEF_ZD", {L"kind"}); }
