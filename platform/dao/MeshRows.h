#pragma once
// Checks of the mesh database ("Dravo_1.MDB") that every reader of its tables makes, so that a
// mesh is read whole or refused with its table, row and column.
#include <initializer_list>
#include <vector>

#include "dao/DbRows.h"

class zorDAODatabase;

namespace dbrows {

/// "网格数据库".
extern const wchar_t* const kMeshDb;
/// Region number of a plate that lies in no region polygon.
constexpr int kPlateInNoRegion = 99999;

/// True when the mesh table exists; a missing table is reported and fails the pass (false).
bool HasMeshTable(zorDAODatabase& db, const wchar_t* table);
/// The columns a mesh table must have and rows numbered 1, 2, 3, ... without a gap; false
/// (reported, the pass fails) otherwise.
bool UsableMeshTable(Rows& rs, std::initializer_list<const wchar_t*> columns);
/// A stored index of another list: a position in the list (count entries) or, when noneAllowed,
/// negative (none); any other is reported with table, row and column and refuses the read (the
/// pass fails).
bool MeshIndexOk(int value, int count, const wchar_t* table, int row, const wchar_t* column, bool noneAllowed = true);
/// The report of such an index of the mesh database `db` ("网格数据库", "防水板网格数据库"), in the host's language.
CString MeshIndexText(const wchar_t* db, const wchar_t* table, int row, const wchar_t* column, int value, int count);
/// Reads the node columns of a row into nodes; false when one is not a position of the node list
/// (listSize entries): reported with table, row and column, the row is to be skipped.
bool ReadNodeColumns(Rows& rs, const wchar_t* table, int row, const wchar_t* const* columns, int count, int listSize,
                     std::vector<int>& nodes);
/// The same with the columns' positions (Rows::Column) beside their names.
bool ReadNodeColumns(Rows& rs, const wchar_t* table, int row, const wchar_t* const* columns, const int* positions,
                     int count, int listSize, std::vector<int>& nodes);
/// Reports an edge whose two nodes stand at one place (an element of zero length).
void ReportZeroLength(const wchar_t* table, int row, int bg, int ed);
/// The report of such an edge of the mesh database `db`, in the host's language.
CString ZeroLengthText(const wchar_t* db, const wchar_t* table, int row, int bg, int ed);

}  // namespace dbrows
