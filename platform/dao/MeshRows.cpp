/*
 * Checks mesh tables and the node and index numbers in their rows before a reader uses them as
 * list positions. A reader can ask HasMeshTable whether the table exists, then UsableMeshTable
 * whether its columns and IDs will do, and then take each row's nodes through ReadNodeColumns. A
 * missing table or an index refused by MeshIndexOk fails the pass, whereas a row with a bad node
 * is reported and left to the caller to skip. Row numbers come in counted from 0 and are printed
 * from 1.
 */
#include "dao/MeshRows.h"

#include "dao/TableRows.h"
#include "dao/zorDAODatabase.h"

namespace dbrows {

// DbName finds the English name by comparing with this exact text, so the two must stay equal.
const wchar_t* const kMeshDb = L"网格数据库";

namespace {
// Reports a row naming a node that its node list does not hold; the row is skipped.
void ReportBadNode(const wchar_t* table, int row, const wchar_t* column, int node) {
  CString text;
  text.Format(InLanguage(L"网格数据库表\"%s\"第%d行的\"%s\"=%d不是已有节点，跳过该行",
                         L"mesh database table \"%s\", row %d: \"%s\" = %d is not a node: row skipped"),
              table, row + 1, column, node);
  Message(text);
}
}  // namespace

// Only the result 1 is taken as a missing table; with any other the columns are left to
// UsableMeshTable.
bool HasMeshTable(zorDAODatabase& db, const wchar_t* table) {
  if (db.CheckField(table, L"ID") != 1) return true;
  CString text;
  // Read as empty, the mesh would lose its plates, edges or supports without failing the read.
  text.Format(InLanguage(L"网格数据库缺少表\"%s\"，未读取", L"the mesh database lacks table \"%s\": not read"), table);
  Message(text);
  CountFailure();
  return false;
}

// Columns are checked first, and a failure there stops the check of the IDs, so a table gets one
// refusal. ConsecutiveIds leaves the rows at the first one, ready to be read.
bool UsableMeshTable(Rows& rs, std::initializer_list<const wchar_t*> columns) {
  return rs.NeedColumns(columns, kMeshDb) && rs.ConsecutiveIds(kMeshDb);
}

bool UsableMeshTable(TableRows& rs, std::initializer_list<const wchar_t*> columns) {
  return rs.NeedColumns(columns, kMeshDb) && rs.ConsecutiveIds(kMeshDb);
}

// With count 5, value 4 passes and 5 is refused; -1 passes only with noneAllowed. That flag lets
// every negative value through, kBadRef too, so the caller must test the sign before indexing.
bool MeshIndexOk(int value, int count, const wchar_t* table, int row, const wchar_t* column, bool noneAllowed) {
  if (value < count && (noneAllowed || value >= 0)) return true;
  Message(MeshIndexText(kMeshDb, table, row, column, value, count));
  CountFailure();
  return false;
}

CString MeshIndexText(const wchar_t* db, const wchar_t* table, int row, const wchar_t* column, int value, int count) {
  CString text;
  text.Format(InLanguage(L"%s表\"%s\"第%d行的\"%s\"=%d超出其表的范围（%d项），未读取",
                         L"%s table \"%s\", row %d: \"%s\" = %d is beyond its table (%d items): not read"),
              DbName(db), table, row + 1, column, value, count);
  return text;
}

// Without positions each column is looked up by name on every row; for many rows the overload with
// positions saves that.
bool ReadNodeColumns(Rows& rs, const wchar_t* table, int row, const wchar_t* const* columns, int count, int listSize,
                     std::vector<int>& nodes) {
  return ReadNodeColumns(rs, table, row, columns, nullptr, count, listSize, nodes);
}

namespace {
// One body for Rows and TableRows, so both follow the same rule. `nodes` follows the order of
// `columns`; after false it holds only the nodes before the bad one and must not be used.
template <class RowsOf>
bool NodeColumns(RowsOf& rs, const wchar_t* table, int row, const wchar_t* const* columns, const int* positions,
                 int count, int listSize, std::vector<int>& nodes) {
  nodes.clear();
  for (int k = 0; k < count; ++k) {
    // Position -1 makes the read fall back to the column's name.
    const int n = rs.Ref(positions != nullptr ? positions[k] : -1, columns[k]);
    // An unreadable cell read through Rows comes as kBadRef, which is negative and so fails here
    // too; Ref has then already counted the failure. A readable number outside the list only costs
    // the row.
    if (n < 0 || n >= listSize) {
      ReportBadNode(table, row, columns[k], n);
      return false;
    }
    nodes.push_back(n);
  }
  return true;
}
}  // namespace

bool ReadNodeColumns(Rows& rs, const wchar_t* table, int row, const wchar_t* const* columns, const int* positions,
                     int count, int listSize, std::vector<int>& nodes) {
  return NodeColumns(rs, table, row, columns, positions, count, listSize, nodes);
}

bool ReadNodeColumns(TableRows& rs, const wchar_t* table, int row, const wchar_t* const* columns, const int* positions,
                     int count, int listSize, std::vector<int>& nodes) {
  return NodeColumns(rs, table, row, columns, positions, count, listSize, nodes);
}

// Reports without counting a failure, so an edge of length 0 does not by itself fail the pass.
void ReportZeroLength(const wchar_t* table, int row, int bg, int ed) {
  Message(ZeroLengthText(kMeshDb, table, row, bg, ed));
}

CString ZeroLengthText(const wchar_t* db, const wchar_t* table, int row, int bg, int ed) {
  CString text;
  text.Format(InLanguage(L"%s表\"%s\"第%d行的边长度为0（节点%d至%d）",
                         L"%s table \"%s\", row %d: an edge of length 0 (nodes %d to %d)"),
              DbName(db), table, row + 1, bg, ed);
  return text;
}

}  // namespace dbrows
