#pragma once
// Row walk and float-list blobs of the drawing-model database, shared by its table steps.
#include <cstring>

#include "classlib/CString.h"
#include "sql/vSqlDB.h"

namespace drawingdb {

/// onRow(query, row number) for every row of a table, in query order; a table the file lacks reads
/// as empty. Errors of the query itself reach the caller as vSqlException.
template <class OnRow>
void ForEachRow(vSqlDB& db, const wchar_t* table, OnRow&& onRow) {
  if (!db.tableExists(table)) return;
  CString sql;
  sql.Format(L"SELECT * FROM [%s]", table);
  vSqlQuery q = db.execQuery(sql);
  for (int row = 0; !q.eof(); q.nextRow(), ++row) onRow(q, row);
}

/// Little-endian 4-byte floats of a blob into buf, at most room of them; the rest of buf keeps its
/// values, also when the field cannot be read.
inline void FloatBlob(const vSqlQuery& q, int column, float* buf, int room) {
  try {
    int length = 0;
    const unsigned char* bytes = q.getBlobField(column, length);
    for (int k = 0; bytes && k < room && 4 * (k + 1) <= length; ++k) std::memcpy(&buf[k], bytes + 4 * k, 4);
  } catch (...) {
  }
}

}  // namespace drawingdb
