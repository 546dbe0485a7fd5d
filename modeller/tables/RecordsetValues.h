#pragma once
// A whole number or a real written into a field of the current row of a model-database table.
#include "classlib/COleVariant.h"
#include "dao/zorDAORecordset.h"

namespace modeldb {

inline void SetLong(zorDAORecordset& rs, const wchar_t* column, long value) { rs.SetFieldValue(column, COleVariant(value)); }
inline void SetDouble(zorDAORecordset& rs, const wchar_t* column, double value) {
  rs.SetFieldValue(column, COleVariant(value));
}

}  // namespace modeldb
