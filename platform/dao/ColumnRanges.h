#pragma once
// The ranges the meanings of model-database columns allow (a raft 1 km thick, a pile of -1500 kN
// capacity, a combination factor of 2147483647 is no building), written once beside the tables'
// columns for every reader; docs/FORMATS.md lists them.
#include <string>
#include <vector>

#include "classlib/CString.h"

class zorDAODatabase;

namespace dbrows {

/// One column's range: every stored number of table.column lies within lo .. hi (unit as stored).
struct ColumnRange {
  const wchar_t* table;
  const wchar_t* column;
  double lo, hi;
  const wchar_t* unit;  // "" for none
};

/// Every column range of the model database, table by table.
const std::vector<ColumnRange>& ModelColumnRanges();

/// The refusals of the cells of the open model database outside their columns' ranges, one per column
/// (the first row in ID order), each naming table, row ID, column, value and range in the host's
/// language; none for a column the file lacks (the readers name those).
std::vector<CString> CellsOutOfRange(zorDAODatabase& db);

/// CellsOutOfRange reported on the command line, each counted as a failed query; true when there were any.
bool ReportCellsOutOfRange(zorDAODatabase& db);

}  // namespace dbrows
