/*
 * Checks that the model's column piers are written back into a project database that already holds
 * some. The test builds both tables in an empty file, fills a model that agrees with them only in
 * part, calls WriteColumnPiers once and reads the columns back. Definitions must be appended
 * without touching stored rows, and columns are marked only where row and model agree on the node.
 */
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "model/CColumn.h"
#include "model/CColumnPierDef.h"
#include "shell/ColumnPierStore.h"
#include "winapi/PathMap.h"
#include "ModelFixture.h"

namespace {

// Values come in ID order, that is in the order the rows were inserted. A table that cannot be
// opened gives an empty list, which fails the comparison at the caller.
std::vector<int> Column(zorDAODatabase& db, const wchar_t* table, const wchar_t* field) {
  std::vector<int> v;
  zorDAORecordset rs(&db);
  CString sql;
  sql.Format(L"select * from %s order by ID", table);
  if (!rs.Open(dbOpenDynaset, sql)) return v;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    COleVariant value = rs.GetFieldValue(field);
    value.ChangeType(VT_I4);
    v.push_back(static_cast<int>(value.lVal));
  }
  return v;
}

}  // namespace

TEST(ColumnPierStore, AppendsNewDefinitionsAndMarksTheColumns) {
  const std::filesystem::path file =
      veza_test::PrivateTemp() / ("modela_piers_" + std::to_string(::getpid()) + ".mdb");
  std::ofstream(file).close();  // an empty file is an empty database
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(ToWindowsPath(file.string()).c_str()));
  ASSERT_TRUE(db.Execute(L"create table DEF_ZD (ID autoincrement CONSTRAINT ID PRIMARY KEY, lID long, x long, "
                         L"y long, h long, h1 long, kind long)"));
  ASSERT_TRUE(db.Execute(L"create table app_column (ID autoincrement CONSTRAINT ID PRIMARY KEY, nj long, "
                         L"lZDKind long)"));
  // Stored definitions 0 and 1, then a stray number that does not continue the sequence.
  for (int id : {0, 1, 5}) {
    CString sql;
    sql.Format(L"insert into DEF_ZD (lID, x, y, h, h1, kind) values (%d, 1, 1, 1, 1, 0)", id);
    ASSERT_TRUE(db.Execute(sql));
  }
  for (int nj : {4, 7, 9}) {
    CString sql;
    sql.Format(L"insert into app_column (nj, lZDKind) values (%d, -1)", nj);
    ASSERT_TRUE(db.Execute(sql));
  }

  MainModelScope s;
  for (int i = 0; i < 3; ++i) {
    CColumnPierDef* d = new CColumnPierDef();
    d->m_nID = i;
    d->x = 1000 + i;
    d->y = 800;
    d->h = 600;
    d->h1 = 45;
    d->kind = 1;
    s.M().m_aColumnPierDef.Add(d);
  }
  const int nodes[] = {4, 8, 9};  // the second column does not match its row
  // Column i carries pier i, so a row marked with the wrong column's pier would show in the
  // result.
  for (int i = 0; i < 3; ++i) {
    CColumn* c = new CColumn();
    c->m_nZivNode = nodes[i];
    c->m_nPier = i;
    s.M().m_aColumn.Add(c);
  }
  WriteColumnPiers(db);

  EXPECT_EQ(Column(db, L"DEF_ZD", L"lID"), (std::vector<int>{0, 1, 5, 2}));
  // The stored rows keep their 1s although the model's definitions 0 and 1 have other sizes; only
  // definition 2 is new, with x = 1000 + 2.
  EXPECT_EQ(Column(db, L"DEF_ZD", L"x"), (std::vector<int>{1, 1, 1, 1002}));
  EXPECT_EQ(Column(db, L"DEF_ZD", L"h1"), (std::vector<int>{1, 1, 1, 45}));
  EXPECT_EQ(Column(db, L"app_column", L"lZDKind"), (std::vector<int>{0, -1, 2}));
  db.Close();
  std::filesystem::remove(file);
}
