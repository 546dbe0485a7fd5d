#pragma once
// The ranges the meanings of model-database columns allow (a raft 1 km thick, a pile of -1500 kN
// capacity, a combination factor of 2147483647 is no building), written once beside the tables'
// columns for every reader; docs/FORMATS.md lists them.
#include <limits>
#include <string>
#include <vector>

#include "classlib/CString.h"
#include "dao/CalParaRanges.h"

class zorDAODatabase;

namespace dbrows {

/// One column's range: every stored number of table.column lies within lo .. hi (unit as stored), or
/// is the column's mark for "not set" where it has one.
struct ColumnRange {
  const wchar_t* table;
  const wchar_t* column;
  double lo, hi;
  const wchar_t* unit;  // "" for none
  double mark = std::numeric_limits<double>::quiet_NaN();  // NaN: none
};

/// Every column range of the model database, table by table.
const std::vector<ColumnRange>& ModelColumnRanges();

/// The refusals of the cells of the open model database outside their columns' ranges, one per column
/// (the first row in ID order), each naming table, row ID, column, value and range in the host's
/// language; none for a column the file lacks (the readers name those).
std::vector<CString> CellsOutOfRange(zorDAODatabase& db, RangeUse use = RangeUse::kRead);

/// The first stored value of the open model database outside its range ("" when none): the rows of
/// "CalPara" in ID order, then the cells of CellsOutOfRange. Read inside a write transaction it
/// sees the pending writes.
CString FirstValueOutOfRange(zorDAODatabase& db, RangeUse use = RangeUse::kRead);

/// CellsOutOfRange reported on the command line, each counted as a failed query; true when there were any.
bool ReportCellsOutOfRange(zorDAODatabase& db);

}  // namespace dbrows
