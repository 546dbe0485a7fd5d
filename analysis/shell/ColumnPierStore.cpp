/*
 * Brings the pier tables of the open database up to date with g_pCurModel: missing definitions are
 * appended first, then each matching column row gets its pier index. If the definition table
 * cannot be opened, the columns are not written either.
 */
#include "shell/ColumnPierStore.h"

#include "classlib/COleVariant.h"
#include "classlib/CString.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnPierDef.h"

namespace {

// Gives 0 when the field cannot be read.
int FieldInt(zorDAORecordset& rs, const wchar_t* name) {
  COleVariant v;
  if (!rs.GetFieldValue(name, v)) return 0;
  v.ChangeType(VT_I4);
  return static_cast<int>(v.lVal);
}

}  // namespace

void WriteColumnPiers(zorDAODatabase& db) {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  CString sql;

  // Definitions numbered 0, 1, 2 ... are already stored; new ones follow.
  sql.Format(L"select * from %s order by ID", L"DEF_ZD");
  zorDAORecordset defs(&db);
  if (!defs.Open(dbOpenDynaset, sql)) return;
  int next = 0;
  // Counts the stored run of numbers 0, 1, 2 and so on. With 0, 1 and 2 stored, next becomes 3 and
  // appending starts at the model's index 3; rows already stored are not changed.
  for (; !defs.IsEOF(); defs.MoveNext())
    if (FieldInt(defs, L"lID") == next) ++next;
  for (INT_PTR i = next; i < m->m_aColumnPierDef.GetSize(); ++i) {
    const CColumnPierDef* d = m->m_aColumnPierDef[i];
    if (d == nullptr) continue;
    defs.AddNew();
    defs.SetFieldValue(L"lID", COleVariant(d->m_nID));
    defs.SetFieldValue(L"x", COleVariant(d->x));
    defs.SetFieldValue(L"y", COleVariant(d->y));
    defs.SetFieldValue(L"h", COleVariant(d->h));
    defs.SetFieldValue(L"h1", COleVariant(d->h1));
    defs.SetFieldValue(L"kind", COleVariant(d->kind));
    defs.Update();
  }
  defs.Close();

  sql.Format(L"select * from %s order by ID", L"app_column");
  zorDAORecordset cols(&db);
  if (!cols.Open(dbOpenDynaset, sql)) return;
  // Rows and columns are paired by position, and a pair is written only if the node number agrees.
  for (INT_PTR i = 0; i < m->m_aColumn.GetSize() && !cols.IsEOF(); ++i, cols.MoveNext()) {
    const CColumn* c = m->m_aColumn[i];
    if (c == nullptr || FieldInt(cols, L"nj") != c->m_nZivNode) continue;
    cols.Edit();
    cols.SetFieldValue(L"lZDKind", COleVariant(c->m_nPier));
    cols.Update();
  }
  cols.Close();
}
