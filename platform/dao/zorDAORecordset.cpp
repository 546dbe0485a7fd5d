/*
 * Runs a query, reads its entire result into memory in Open, and lets the caller walk the rows,
 * read cells as variants and write rows back. Cells lie row-major in m_cells beside one m_rowids
 * and one m_loaded entry per row, so the three must grow together; texts sit in m_strings and a
 * cell holds their index. A plain select of one table also fetches each rowid, by which Update
 * addresses a row and LoadRow reads it again. AddNew or Edit opens an edit, SetFieldValue collects
 * converted values in m_pending, and Update sends them to the database inside its write
 * transaction.
 */
#include "dao/zorDAORecordset.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <cctype>

#include "dao/DaoText.h"
#include "dao/zorDAODatabase.h"
#include "winapi/TextCodec.h"

using zorado::AccessType;
using zorado::Folded;
using zorado::QuoteName;
using zorado::ShortestText;

namespace {

// Boolean counts as an integer: Convert hands it -1 or 0 from a VT_BOOL, and GetFieldValue reads
// anything but 0 as true.
bool IsIntegerType(AccessType t) {
  return t == AccessType::Long || t == AccessType::Integer || t == AccessType::Byte || t == AccessType::Boolean;
}

// Date belongs here because its value travels as the double of a VT_DATE.
bool IsRealType(AccessType t) {
  return t == AccessType::Single || t == AccessType::Double || t == AccessType::Date;
}

// Number of a text, surrounding blanks allowed; false when the text is no number.
bool ParseNumber(const std::wstring& s, double& out) {
  size_t a = s.find_first_not_of(L" \t");
  if (a == std::wstring::npos) return false;
  const wchar_t* begin = s.c_str() + a;
  wchar_t* end = nullptr;
  // wcstod stops at the first character it cannot use; when it has not moved at all, there was no
  // number.
  out = std::wcstod(begin, &end);
  if (end == begin) return false;
  while (*end == L' ' || *end == L'\t') ++end;
  // Nothing but blanks may follow: " 12.5 " gives 12.5, "12x" fails at the x, and "1e999" fails
  // because it overflows to infinity.
  return *end == 0 && std::isfinite(out);
}

// Table of "select * from <table> [where ...] [order by ...]", else false (joins, column lists,
// expressions: read-only).
bool PlainSelectTable(const std::string& sql, std::string& table, bool& wholeTable) {
  size_t p = 0;
  auto blanks = [&] {
    while (p < sql.size() && std::isspace(static_cast<unsigned char>(sql[p]))) ++p;
  };
  // Matches a whole word in any case, and moves p only on a match, so another word can be tried at
  // the same place. `w` must be lower case. "fromage" does not match "from", because a letter
  // follows.
  auto word = [&](const char* w) {
    const size_t n = std::char_traits<char>::length(w);
    if (sql.size() - p < n) return false;
    for (size_t k = 0; k < n; ++k)
      if (std::tolower(static_cast<unsigned char>(sql[p + k])) != w[k]) return false;
    const bool end = p + n == sql.size() || !(std::isalnum(static_cast<unsigned char>(sql[p + n])) || sql[p + n] == '_');
    if (end) p += n;
    return end;
  };
  blanks();
  if (!word("select")) return false;
  blanks();
  // The star must come directly after "select"; a column list or "t.*" leaves the recordset
  // read-only.
  if (p >= sql.size() || sql[p] != '*') return false;
  ++p;
  blanks();
  if (!word("from")) return false;
  blanks();
  std::string name;
  if (p < sql.size() && (sql[p] == '[' || sql[p] == '"')) {
    const size_t close = sql.find(sql[p] == '[' ? ']' : '"', p + 1);
    if (close == std::string::npos) return false;
    name = sql.substr(p + 1, close - p - 1);
    p = close + 1;
  } else {
    const size_t start = p;
    while (p < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[p])) || sql[p] == '_')) ++p;
    name = sql.substr(start, p - start);
  }
  if (name.empty()) return false;
  blanks();
  // "order by" still returns every row, so only "where" clears the flag. Anything else after the
  // name, such as a comma, an alias or a join, gives false.
  wholeTable = true;
  if (p < sql.size()) {
    wholeTable = !word("where");
    if (wholeTable && !word("order")) return false;
  }
  // Assigned on success alone, so after a refusal the caller's name stays empty; Open relies on
  // that when it reports a missing column.
  table = name;
  return true;
}

}  // namespace

zorDAORecordset::zorDAORecordset(zorDAODatabase* db) : m_db(db) {}

zorDAORecordset::~zorDAORecordset() { Close(); }

// The constant FALSE lets callers report and return in one statement. With m_callerReports set the
// failure is still counted, just not printed.
BOOL zorDAORecordset::Fail(const std::string& what, const std::string& message) {
  if (m_db) m_db->Fail(what, message, !m_callerReports);
  return FALSE;
}

// Statements must go before their connection: sqlite3_close_v2 keeps it alive until the last one
// is finalized. Nulling m_select makes LoadRow prepare a new one.
void zorDAORecordset::FinalizeAll() {
  for (auto& [cols, st] : m_inserts) sqlite3_finalize(st);
  m_inserts.clear();
  if (m_select) sqlite3_finalize(m_select);
  m_select = nullptr;
}

// Harmless to repeat; Open runs it first, so no row, cached name or pending edit of the previous
// query survives.
void zorDAORecordset::Close() {
  FinalizeAll();
  m_open = false;
  m_updatable = false;
  m_table.clear();
  m_columns.clear();
  m_index.clear();
  m_asked.clear();
  m_lastAsked = 0;
  m_rowids.clear();
  m_loaded.clear();
  m_cells.clear();
  m_strings.clear();
  m_pos = 0;
  m_mode = EditMode::None;
  m_pending.clear();
  // The database's Close and DiscardPending loop until their set of recordsets is empty, so this
  // call is what lets them finish.
  if (m_attached && m_db) m_db->Detach(this);
  m_attached = false;
}

BOOL zorDAORecordset::Open(int, LPCTSTR sql, int) {
  Close();
  std::string text = WideToUtf8(sql ? sql : L"");
  if (!m_db || !m_db->IsOpen()) {
    if (m_db) return Fail(text, "database not open");
    std::fprintf(stderr, "zorADO: %s: no database\n", text.c_str());
    return FALSE;
  }
  m_db->Attach(this);
  // Attached before the query runs, so even a failed open stays registered until Close.
  m_attached = true;
  m_db->SettleOthers();
  // A text without blanks is taken as a table name: "Nodes" becomes "select * from Nodes".
  if (text.find_first_of(" \t\r\n") == std::string::npos && !text.empty()) text = "select * from " + text;
  std::string query = zorado::TranslateAccessSql(text);

  // A plain select of one table can be edited: its rows are addressed by rowid.
  int offset = 0;
  bool wholeTable = false;
  if (PlainSelectTable(query, m_table, wholeTable)) {
    m_updatable = true;
    // "select * from Nodes" becomes "select rowid, * from Nodes". The extra first column is why
    // `offset` is 1 from here on, and it is kept out of m_columns.
    size_t star = query.find('*');
    query = query.substr(0, star) + "rowid, " + query.substr(star);
    offset = 1;
  }

  sqlite3* db = m_db->Handle();
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, query.c_str(), -1, &st, nullptr) != SQLITE_OK || !st) {
    std::string msg = st ? "" : sqlite3_errmsg(db);
    sqlite3_finalize(st);
    m_updatable = false;
    // A column of the condition that the table lacks reads no row: as a missing column of a read.
    static const std::string kNoColumn = "no such column: ";
    // m_table is filled for a plain select alone, so a name missing from a join is not pinned on
    // one table.
    if (!m_table.empty() && msg.rfind(kNoColumn, 0) == 0)
      m_db->NoteMissingColumn(Utf8ToWide(m_table), Utf8ToWide(msg.substr(kNoColumn.size())));
    static const std::string kNoTable = "no such table: ";
    if (m_callerReports && msg.rfind(kNoTable, 0) == 0) m_db->NoteMissingTable(Utf8ToWide(msg.substr(kNoTable.size())));
    return Fail(text, msg.empty() ? "empty statement" : msg);
  }
  const int n = sqlite3_column_count(st) - offset;
  for (int c = 0; c < n; ++c) {
    Column col;
    col.name = Utf8ToWide(sqlite3_column_name(st, c + offset));
    col.type = zorado::AccessTypeOfDeclared(sqlite3_column_decltype(st, c + offset), &col.textSize);
    m_index.emplace(Folded(col.name), c);  // the first of equal names wins
    m_columns.push_back(std::move(col));
  }
  // Only for a whole table does count(*) equal the number of rows to come; with a condition it
  // could reserve far too much.
  if (wholeTable) Reserve(db, static_cast<std::size_t>(n));
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    // Without a rowid the row's ordinal fills the slot, which keeps the three vectors in step.
    m_rowids.push_back(offset ? sqlite3_column_int64(st, 0) : static_cast<std::int64_t>(m_rowids.size()));
    m_loaded.push_back(1);
    // Row r, column c is at r * n + c: with 3 columns, column 1 of row 2 is cell 7.
    size_t base = m_cells.size();
    m_cells.resize(base + n);
    for (int c = 0; c < n; ++c) ReadCell(st, c + offset, m_columns[c], m_cells[base + c]);
  }
  sqlite3_finalize(st);
  m_open = true;
  m_pos = 0;
  // When the scan breaks off, the answer is FALSE, yet the recordset stays open with the rows read
  // up to there.
  if (rc != SQLITE_DONE) return Fail(text, sqlite3_errmsg(db));
  return TRUE;
}

void zorDAORecordset::Reserve(sqlite3* db, std::size_t columns) {
  // The cells of a whole table held at once: no growth, copies or fresh pages row by row.
  sqlite3_stmt* st = nullptr;
  const std::string sql = "select count(*) from " + QuoteName(m_table);
  // A count that fails is not reported: the vectors then simply grow row by row.
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
    const auto rows = static_cast<std::size_t>(std::max<sqlite3_int64>(sqlite3_column_int64(st, 0), 0));
    m_rowids.reserve(rows);
    m_loaded.reserve(rows);
    m_cells.reserve(rows * columns);
  }
  sqlite3_finalize(st);
}

// The column's declared type picks the kind of cell, while the stored value's own type decides
// `exact`, which tells whether the cell gives that value unchanged as a number.
void zorDAORecordset::ReadCell(sqlite3_stmt* st, int sqlCol, const Column& col, Cell& cell) {
  const int t = sqlite3_column_type(st, sqlCol);
  cell = Cell{};
  if (t == SQLITE_NULL) return;
  AccessType type = col.type;
  // SQLite types each value, not the column, so without a known declared type every cell is judged
  // by itself. A blob then becomes Binary, which no branch below takes, and its cell stays Null.
  if (type == AccessType::Unknown) {
    type = t == SQLITE_INTEGER ? AccessType::Long
           : t == SQLITE_FLOAT ? AccessType::Double
           : t == SQLITE_TEXT  ? AccessType::Memo
                               : AccessType::Binary;
  }
  if (IsIntegerType(type)) {
    cell.kind = Cell::Int;
    cell.i = sqlite3_column_int64(st, sqlCol);
    if (t == SQLITE_FLOAT) {
      const double d = sqlite3_column_double(st, sqlCol);
      // 3.0 in an integer column is exact; 3.5 was cut to 3 and is not. The bound lies just under
      // 2^63 (about 9.22e18), beyond which the integer read no longer equals the real.
      cell.exact = std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.2e18;
    } else {
      // A text such as "12abc" reads as 12 here but is marked inexact.
      cell.exact = t == SQLITE_INTEGER;
    }
  } else if (IsRealType(type)) {
    cell.kind = Cell::Real;
    cell.d = sqlite3_column_double(st, sqlCol);
    cell.exact = t == SQLITE_INTEGER || t == SQLITE_FLOAT;
  } else if (type == AccessType::Text || type == AccessType::Memo) {
    cell.kind = Cell::Str;
    // The text must be fetched before its byte count, since this call may convert the value to
    // UTF-8 and so change its length.
    const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, sqlCol));
    // An index stays valid while m_strings grows. Texts are only appended, so one that is replaced
    // keeps its slot until Close.
    cell.s = static_cast<std::uint32_t>(m_strings.size());
    m_strings.push_back(Utf8ToWide(std::string_view(p, sqlite3_column_bytes(st, sqlCol))));
  }
}

// Rows from Open are loaded already; this serves those that Update appended, whose defaults only
// the database knows. `pos` must be a valid row.
bool zorDAORecordset::LoadRow(long pos) {
  if (m_loaded[pos]) return true;
  if (!m_select) {
    std::string sql = "select * from " + QuoteName(m_table) + " where rowid = ?1";
    if (sqlite3_prepare_v2(m_db->Handle(), sql.c_str(), -1, &m_select, nullptr) != SQLITE_OK) {
      Fail(sql, sqlite3_errmsg(m_db->Handle()));
      return false;
    }
  }
  sqlite3_bind_int64(m_select, 1, m_rowids[pos]);
  const size_t n = m_columns.size();
  // This select has no leading rowid, so its columns match m_columns without an offset. If the row
  // is gone, its cells stay Null and it still counts as loaded.
  if (sqlite3_step(m_select) == SQLITE_ROW) {
    for (size_t c = 0; c < n; ++c) ReadCell(m_select, static_cast<int>(c), m_columns[c], m_cells[pos * n + c]);
  }
  // Until the reset the select stays active and keeps its read of the file open.
  sqlite3_reset(m_select);
  m_loaded[pos] = 1;
  return true;
}

// An empty recordset is at both ends at once, wherever m_pos stands.
BOOL zorDAORecordset::IsEOF() const { return m_pos >= GetRecordCount() || GetRecordCount() == 0; }
BOOL zorDAORecordset::IsBOF() const { return m_pos < 0 || GetRecordCount() == 0; }

// m_pos runs from -1 (before the first row) to the row count (after the last); the two moves stop
// there.
void zorDAORecordset::MoveNext() {
  if (m_pos < GetRecordCount()) ++m_pos;
}

void zorDAORecordset::MovePrev() {
  if (m_pos >= 0) --m_pos;
}

void zorDAORecordset::MoveFirst() { m_pos = 0; }

void zorDAORecordset::MoveLast(int) { m_pos = GetRecordCount() > 0 ? GetRecordCount() - 1 : 0; }

CString zorDAORecordset::GetFieldName(int index) const {
  if (index < 0 || index >= static_cast<int>(m_columns.size())) return CString();
  return CString(m_columns[index].name);
}

// Changes the remembered names although it is const, so even plain reads of one recordset must not
// run on two threads at once.
int zorDAORecordset::GetFieldIndex(LPCTSTR name) const {
  const wchar_t* key = name ? name : L"";
  const std::size_t length = std::wcslen(key);
  // Rows are read column after column in the same order: the search starts at the name last asked.
  const std::size_t n = m_asked.size();
  // Circular from the last hit: with 5 names and the last hit at 3, the order is 3, 4, 0, 1, 2.
  // The next column in a repeated pass is therefore found on the second comparison.
  for (std::size_t k = 0, at = m_lastAsked; k < n; ++k, at = at + 1 < n ? at + 1 : 0) {
    const auto& [asked, column] = m_asked[at];
    if (asked.size() == length && std::wmemcmp(asked.data(), key, length) == 0) {
      m_lastAsked = at;
      return column;
    }
  }
  // The remembered names match by exact spelling; another spelling falls through to the folded map
  // and gets an entry of its own.
  auto it = m_index.find(Folded(key));
  const int column = it == m_index.end() ? -1 : it->second;
  // Misses are remembered too, as -1. The cap keeps the linear search short, and names past it use
  // the map each time.
  if (m_asked.size() < 64) {
    m_asked.emplace_back(key, column);
    m_lastAsked = m_asked.size() - 1;
  }
  return column;
}

void zorDAORecordset::NoteUnreadable(LPCTSTR column) {
  if (!m_db || !m_open) return;
  double id = 0.0;
  // The ID stays 0 when the table has no such column or it holds no exact number; that lookup
  // itself reports nothing.
  GetStoredNumber(L"ID", id);
  m_db->NoteUnreadableCell(Utf8ToWide(m_table), column ? column : L"", static_cast<long>(id));
}

BOOL zorDAORecordset::GetFieldValue(LPCTSTR name, COleVariant& value) {
  int index = GetFieldIndex(name);
  if (index < 0) {
    value.Clear();
    // Noted once per column, whereas the failure below is counted at each read.
    if (m_db && m_open) m_db->NoteMissingColumn(Utf8ToWide(m_table), name ? name : L"");
    return Fail("GetFieldValue", "no column " + WideToUtf8(name ? name : L"") + " in the recordset");
  }
  return GetFieldValue(index, value);
}

// A failed read returns a cleared variant, a null cell one of type VT_NULL; the overload with a
// result tells failure directly.
COleVariant zorDAORecordset::GetFieldValue(LPCTSTR name) {
  COleVariant v;
  GetFieldValue(name, v);
  return v;
}

// Reports no missing column or row, unlike GetFieldValue, so it suits probing. Integers beyond
// 2^53 may lose digits in the double.
BOOL zorDAORecordset::GetStoredNumber(LPCTSTR name, double& value) {
  value = 0.0;
  const int index = GetFieldIndex(name);
  if (index < 0 || !Current() || !LoadRow(m_pos)) return FALSE;
  const Cell& cell = m_cells[m_pos * m_columns.size() + index];
  if (!cell.exact) return FALSE;
  if (cell.kind == Cell::Int) value = static_cast<double>(cell.i);
  else if (cell.kind == Cell::Real) value = cell.d;
  else return FALSE;
  return TRUE;
}

BOOL zorDAORecordset::GetStoredNumber(int index, double& value) {
  return GetCellContent(index, value) == kNumber ? TRUE : FALSE;
}

// Separates four cases: no such column or row, a null cell, a cell that is no exact number (a
// text, or 3.5 in an integer column), and a number. `value` is 0.0 in all but the last.
zorDAORecordset::CellContent zorDAORecordset::GetCellContent(int index, double& value) {
  value = 0.0;
  if (index < 0 || index >= static_cast<int>(m_columns.size()) || !Current() || !LoadRow(m_pos)) return kNoCell;
  const Cell& cell = m_cells[m_pos * m_columns.size() + index];
  if (cell.kind == Cell::Null) return kEmpty;
  if (cell.kind == Cell::Str || !cell.exact) return kNoNumber;
  value = cell.kind == Cell::Int ? static_cast<double>(cell.i) : cell.d;
  return kNumber;
}

// Does not look at `exact`: 3.5 stored in a Long column reads as 3 here, where GetStoredNumber
// refuses it.
BOOL zorDAORecordset::GetFieldValue(int index, COleVariant& value) {
  value.Clear();
  if (index < 0 || index >= static_cast<int>(m_columns.size()))
    return Fail("GetFieldValue", "column index out of range");
  if (!Current()) return Fail("GetFieldValue " + WideToUtf8(m_columns[index].name), "no current row");
  if (!LoadRow(m_pos)) return FALSE;
  const Cell& cell = m_cells[m_pos * m_columns.size() + index];
  const AccessType type = m_columns[index].type;
  switch (cell.kind) {
    case Cell::Null:
      value.vt = VT_NULL;
      break;
    case Cell::Int:
      switch (type) {
        case AccessType::Integer: value = static_cast<short>(cell.i); break;
        case AccessType::Byte: value = static_cast<BYTE>(cell.i); break;
        case AccessType::Boolean: value = cell.i != 0; break;
        // A long integer beyond 32 bits is not narrowed into another number.
        case AccessType::Long:
        default:
          if (cell.i >= INT32_MIN && cell.i <= INT32_MAX) value = static_cast<int>(cell.i);
          else value = static_cast<long long>(cell.i);
      }
      break;
    case Cell::Real:
      if (type == AccessType::Single) {
        value = static_cast<float>(cell.d);
      } else if (type == AccessType::Date) {
        // Set field by field, because assigning the double alone would make an ordinary number and
        // lose the date type.
        value.vt = VT_DATE;
        value.date = cell.d;
      } else {
        value = cell.d;
      }
      break;
    case Cell::Str:
      value = CString(m_strings[cell.s]);
      break;
  }
  return TRUE;
}

// Discards the values of an edit not yet updated and leaves the current row where it is.
BOOL zorDAORecordset::AddNew() {
  if (!m_open || !m_updatable) return Fail("AddNew", "the recordset cannot be updated");
  m_mode = EditMode::Add;
  m_pending.clear();
  return TRUE;
}

// The row is not remembered: Update writes to the one current when it is called, so do not move
// between the two.
BOOL zorDAORecordset::Edit() {
  if (!m_open || !m_updatable) return Fail("Edit", "the recordset cannot be updated");
  if (!Current()) return Fail("Edit " + m_table, "no current row");
  m_mode = EditMode::Edit;
  m_pending.clear();
  return TRUE;
}

void zorDAORecordset::CancelUpdate() {
  m_mode = EditMode::None;
  m_pending.clear();
}

BOOL zorDAORecordset::SetFieldValue(LPCTSTR name, const COleVariant& value) {
  int index = GetFieldIndex(name);
  if (index < 0) return Fail("SetFieldValue " + m_table, "no column " + WideToUtf8(name ? name : L""));
  return SetFieldValue(index, value);
}

BOOL zorDAORecordset::SetFieldValue(int index, const COleVariant& value) {
  if (m_mode == EditMode::None) return Fail("SetFieldValue " + m_table, "neither AddNew nor Edit");
  if (index < 0 || index >= static_cast<int>(m_columns.size()))
    return Fail("SetFieldValue " + m_table, "column index out of range");
  Cell cell;
  std::string err;
  if (!Convert(value, m_columns[index], cell, err))
    return Fail("SetFieldValue " + m_table + "." + WideToUtf8(m_columns[index].name), err);
  // A second value for a column replaces the first; a refused value never gets here, so the
  // earlier one stays pending.
  m_pending[index] = cell;
  return TRUE;
}

// Reduces the variant to an integer, a real or a text first, then fits that to the column. An
// empty or null variant succeeds for every column type and leaves a Null cell.
bool zorDAORecordset::Convert(const COleVariant& in, const Column& col, Cell& out, std::string& err) {
  out = Cell{};
  // Source value as integer, real or text.
  enum { None, Int, Real, Str } src = None;
  std::int64_t iv = 0;
  double dv = 0;
  std::wstring sv;
  switch (in.vt) {
    case VT_EMPTY:
    case VT_NULL: return true;
    case VT_I2: src = Int, iv = in.iVal; break;
    case VT_I4:
    case VT_INT: src = Int, iv = in.lVal; break;
    case VT_UI1: src = Int, iv = in.bVal; break;
    case VT_I1: src = Int, iv = in.cVal; break;
    case VT_UI2: src = Int, iv = in.uiVal; break;
    case VT_UI4:
    case VT_UINT: src = Int, iv = in.ulVal; break;
    case VT_I8: src = Int, iv = in.llVal; break;
    case VT_BOOL: src = Int, iv = in.boolVal ? -1 : 0; break;
    case VT_R4: src = Real, dv = in.fltVal; break;
    case VT_R8: src = Real, dv = in.dblVal; break;
    case VT_DATE: src = Real, dv = in.date; break;
    case VT_BSTR: src = Str, sv = in.bstrVal ? in.bstrVal : L""; break;
    default: err = "unsupported variant type " + std::to_string(in.vt); return false;
  }
  AccessType type = col.type;
  // With no usable declared type, the column takes the type of the value given.
  if (type == AccessType::Unknown || type == AccessType::Binary)
    type = src == Int ? AccessType::Long : src == Real ? AccessType::Double : AccessType::Memo;

  if (type == AccessType::Text || type == AccessType::Memo) {
    // A float is turned into text from the float itself: widened to double, 0.1f would be
    // 0.10000000149011612.
    std::wstring text = src == Str ? sv : src == Int ? std::to_wstring(iv)
                                      : in.vt == VT_R4 ? ShortestText(in.fltVal)
                                                       : ShortestText(dv);
    // The length is counted in wide characters, not UTF-8 bytes, and checked before the text is
    // stored, so a refused one leaves no entry behind.
    if (type == AccessType::Text && static_cast<int>(text.size()) > col.textSize) {
      err = "text of " + std::to_string(text.size()) + " characters does not fit TEXT(" +
            std::to_string(col.textSize) + ")";
      return false;
    }
    out.kind = Cell::Str;
    out.s = static_cast<std::uint32_t>(m_strings.size());
    m_strings.push_back(std::move(text));
    return true;
  }
  // A text for a numeric column goes on as a real, so "2.5" meets the same rounding as the number
  // 2.5.
  if (src == Str) {
    if (!ParseNumber(sv, dv)) {
      err = "text \"" + WideToUtf8(sv) + "\" is no number";
      return false;
    }
    src = Real;
  }
  if (IsRealType(type)) {
    double d = src == Int ? static_cast<double>(iv) : dv;
    // Rounded to float precision now, so the cell in memory equals the value that is stored.
    if (type == AccessType::Single) d = static_cast<float>(d);
    out.kind = Cell::Real;
    out.d = d;
    return true;
  }
  // Integer columns: reals are rounded to the nearest integer, halves to even.
  if (!zorado::IntegerForColumn(type, src == Real, dv, iv, err)) return false;
  out.kind = Cell::Int;
  out.i = iv;
  return true;
}

// One prepared insert per set of columns, kept until FinalizeAll, so that adding many rows alike
// prepares it once. Columns left out get the table's defaults.
sqlite3_stmt* zorDAORecordset::InsertStatement(const std::vector<int>& cols) {
  auto it = m_inserts.find(cols);
  if (it != m_inserts.end()) return it->second;
  std::string sql = "insert into " + QuoteName(m_table);
  // SQL has no insert with an empty column list; a row added without any value needs this form.
  if (cols.empty()) {
    sql += " default values";
  } else {
    std::string names, params;
    for (size_t k = 0; k < cols.size(); ++k) {
      if (k) names += ",", params += ",";
      names += QuoteName(WideToUtf8(m_columns[cols[k]].name));
      params += "?" + std::to_string(k + 1);
    }
    sql += " (" + names + ") values (" + params + ")";
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(m_db->Handle(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    Fail(sql, sqlite3_errmsg(m_db->Handle()));
    return nullptr;
  }
  m_inserts.emplace(cols, st);
  return st;
}

void zorDAORecordset::Bind(sqlite3_stmt* st, int param, const Cell& cell) const {
  switch (cell.kind) {
    case Cell::Int: sqlite3_bind_int64(st, param, cell.i); break;
    case Cell::Real: sqlite3_bind_double(st, param, cell.d); break;
    case Cell::Str: {
      std::string text = WideToUtf8(m_strings[cell.s]);
      // SQLITE_TRANSIENT makes SQLite copy the bytes, which is required because `text` dies at the
      // end of this block.
      sqlite3_bind_text(st, param, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      break;
    }
    // A Null cell is bound as an explicit null, which overrides the column's default, unlike a
    // column never set.
    default: sqlite3_bind_null(st, param);
  }
}

BOOL zorDAORecordset::Update() {
  if (m_mode == EditMode::None) return Fail("Update " + m_table, "neither AddNew nor Edit");
  const EditMode mode = m_mode;
  std::map<int, Cell> pending;
  // The edit ends here whatever follows: after a failure the caller has to start again with AddNew
  // or Edit and set the values anew.
  pending.swap(m_pending);
  m_mode = EditMode::None;
  if (!m_db || !m_db->IsOpen()) return Fail("Update " + m_table, "database not open");
  if (!m_db->BeginWrite()) return FALSE;
  sqlite3* db = m_db->Handle();
  const size_t n = m_columns.size();

  if (mode == EditMode::Add) {
    std::vector<int> cols;
    // The map yields columns in ascending order, so the same set always gives the same key, and
    // the second loop binds in matching order.
    for (auto& [c, cell] : pending) cols.push_back(c);
    sqlite3_stmt* st = InsertStatement(cols);
    if (!st) return FALSE;
    int param = 1;
    for (auto& [c, cell] : pending) Bind(st, param++, cell);
    int rc = sqlite3_step(st);
    // The reset keeps the error text of a failed step, so it can still be read below. It does not
    // drop the bound values, hence the separate clearing.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (rc != SQLITE_DONE) return Fail("insert into " + m_table, sqlite3_errmsg(db));
    // Taken before the row is added. With 3 rows and m_pos at 3, the new row would become current;
    // moving to 4 keeps the recordset at its end.
    const bool atEnd = m_pos >= GetRecordCount();
    m_rowids.push_back(sqlite3_last_insert_rowid(db));
    m_loaded.push_back(0);  // defaults of the table are read when the row is visited
    m_cells.resize(m_cells.size() + n);
    if (atEnd) m_pos = GetRecordCount();
    return TRUE;
  }

  // An edit without values succeeds without a statement.
  if (pending.empty()) return TRUE;
  std::string sql = "update " + QuoteName(m_table) + " set ";
  int param = 1;
  for (auto& [c, cell] : pending) {
    if (param > 1) sql += ",";
    sql += QuoteName(WideToUtf8(m_columns[c].name)) + " = ?" + std::to_string(param++);
  }
  // `param` has moved past the last column: with two columns set, the rowid is ?3.
  sql += " where rowid = ?" + std::to_string(param);
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return Fail(sql, sqlite3_errmsg(db));
  param = 1;
  for (auto& [c, cell] : pending) Bind(st, param++, cell);
  sqlite3_bind_int64(st, param, m_rowids[m_pos]);
  int rc = sqlite3_step(st);
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return Fail("update " + m_table, sqlite3_errmsg(db));
  // A loaded row is not read again, so the new cells are copied over the old. A row not visited
  // yet is loaded first, which fills in its other columns.
  if (LoadRow(m_pos)) {
    for (auto& [c, cell] : pending) m_cells[m_pos * n + c] = cell;
  }
  return TRUE;
}
