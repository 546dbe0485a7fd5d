#pragma once
// Row writing shared by the table writers of the design-result database: clear the table, compile one
// REPLACE statement, write every row in one transaction, commit.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "loads/RegionLoads.h"
#include "resultdb/JcSQLiteDB.h"

/// The main rafts' case loads of the raft load table (N, Mx, My, Qx, Qy of 14 cases each) with the
/// region listings their sums made, kept to be written with the table.
struct RaftLoadSums {
  bool fewCases = false;
  /// Per raft the index of its first case in `values`, -1 when not summed.
  std::vector<int> summed;
  std::vector<std::array<double, 5>> values;
  std::vector<RegionListings> listings;
};

namespace jcdb {

/// The statement of a table and its parameter counter: Next() gives 1, 2, ... for the row's columns.
class RowWriter {
 public:
  explicit RowWriter(vSqlStatement& st) : m_st(st) {}
  RowWriter& Int(int v) { m_st.bind(++m_param, v); return *this; }
  RowWriter& Real(double v) { m_st.bind(++m_param, v); return *this; }
  RowWriter& Text(const std::wstring& v) { m_st.bind(++m_param, v.c_str()); return *this; }
  RowWriter& Blob(const unsigned char* bytes, int length) { m_st.bind(++m_param, bytes, length); return *this; }
  /// Runs the statement with the bound row and starts the next row.
  void Exec() {
    m_st.execDML();
    m_param = 0;
  }

 private:
  vSqlStatement& m_st;
  int m_param = 0;
};

/// Clears the table of index `table` (result ignored), then writes its rows with `rows` inside one
/// transaction. `blankBeforeParen` writes "Values (" as the parameter and room tables do. Returns 0 or
/// the library's error code; no rollback is issued.
int WriteTable(vSqlDB& db, int table, const std::function<void(RowWriter&)>& rows, bool blankBeforeParen = false);
/// The same for a table given by name and column count, on any open database.
int WriteRows(vSqlDB& db, const std::wstring& name, int columnCount, const std::function<void(RowWriter&)>& rows,
              bool blankBeforeParen);

/// Column definitions from "name:type" items separated by blanks (types i, r, t, b, u); the first column
/// is the primary key when keyed.
void ParseColumns(const wchar_t* spec, bool keyed, std::vector<vSqlColumnDef>& columns);

/// Texts of number lists: each value "%.3f" (integers "%d") followed by a comma.
void AppendValue(std::wstring& list, double value);
void AppendValue(std::wstring& list, int value);

/// The zero literals of the load tables (14 and 5 values).
extern const wchar_t* const kZeroList14;
extern const wchar_t* const kZeroList5;

}  // namespace jcdb
