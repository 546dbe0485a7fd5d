#pragma once
// Values of a model-database row in the type the reader wants, whatever the column's stored type; a
// cell that holds a text or a value its column's type does not hold where a number is read is noted
// on the database (zorDAODatabase::UnreadableCells) and reads as before (0 for a text).
#include "classlib/COleVariant.h"
#include "dao/zorDAORecordset.h"

namespace dbvalues {
inline void NoteIfUnreadable(zorDAORecordset& rs, const wchar_t* column) {
  double x = 0.0;
  if (rs.GetCellContent(rs.GetFieldIndex(column), x) == zorDAORecordset::kNoNumber) rs.NoteUnreadable(column);
}
}  // namespace dbvalues

inline long DbLong(zorDAORecordset& rs, const wchar_t* column) {
  COleVariant v;
  if (!rs.GetFieldValue(column, v)) return 0;
  dbvalues::NoteIfUnreadable(rs, column);
  switch (v.vt) {
    case VT_I2: case VT_I4: case VT_BOOL: return v.lVal;
    case VT_I8: return static_cast<long>(v.llVal);
    case VT_R4: case VT_R8: return static_cast<long>(v.dblVal);
    default: return 0;
  }
}

inline double DbDouble(zorDAORecordset& rs, const wchar_t* column) {
  COleVariant v;
  if (!rs.GetFieldValue(column, v)) return 0.0;
  dbvalues::NoteIfUnreadable(rs, column);
  switch (v.vt) {
    case VT_R4: case VT_R8: return v.dblVal;
    case VT_I2: case VT_I4: case VT_BOOL: return v.lVal;
    case VT_I8: return static_cast<double>(v.llVal);
    default: return 0.0;
  }
}
