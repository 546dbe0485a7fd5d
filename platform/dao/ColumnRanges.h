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

/// One reference column: each stored number of table.column (on the rows of `where`) names a row of
/// `target`, by its position in ID order (0 first) when targetColumn is null, else by the number in
/// targetColumn; `none`, where not NaN, names no row.
struct ColumnReference {
  const wchar_t* table;
  const wchar_t* column;
  const wchar_t* target;
  const wchar_t* targetColumn;
  const wchar_t* where;  // "" for every row
  double none = std::numeric_limits<double>::quiet_NaN();
};

/// Every reference column of the model database, as its readers follow them.
const std::vector<ColumnReference>& ModelColumnReferences();

/// The refusals of the references of the open model database that name no row (a negative or a past
/// position, a definition number no definition holds), one per column (the first row in ID order), each
/// naming table, row ID, column, value and the table referred to; none where the file lacks the table,
/// the column or the table referred to (the readers name those).
std::vector<CString> BrokenReferences(zorDAODatabase& db, RangeUse use = RangeUse::kRead);

/// Every column range of the model database, table by table.
const std::vector<ColumnRange>& ModelColumnRanges();

/// The refusals of the cells of the open model database outside their columns' ranges, one per column
/// (the first row in ID order), each naming table, row ID, column, value and range in the host's
/// language; none for a column the file lacks (the readers name those).
std::vector<CString> CellsOutOfRange(zorDAODatabase& db, RangeUse use = RangeUse::kRead);

/// The first stored value of the open model database outside its range ("" when none): the rows of
/// "CalPara" in ID order, then the cells of CellsOutOfRange, then those of BrokenReferences. Read inside a write transaction it
/// sees the pending writes.
CString FirstValueOutOfRange(zorDAODatabase& db, RangeUse use = RangeUse::kRead);

/// CellsOutOfRange and BrokenReferences reported on the command line, each counted as a failed query; true when there were any.
bool ReportCellsOutOfRange(zorDAODatabase& db);

}  // namespace dbrows
