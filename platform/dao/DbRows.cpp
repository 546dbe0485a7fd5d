/*
 * Reads the rows of one query by column name or position and turns each fault met on the way into
 * a message and a counted failure, so that a pass can go on to its end and then be judged by
 * FailedQueries. The Rows constructor opens the query and marks repeated IDs; after that Next,
 * Prev, First and Back keep m_pos in step with the recordset's cursor. Numeric reads go through
 * NumberAt or Number, whose refusals end in Unreadable. Message and CountFailure write to the
 * calling thread's HeldReports while one is set, otherwise to the command line and the shared
 * count.
 */
#include "dao/DbRows.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <set>
#include <utility>

#include "dao/RowReads.h"
#include "dao/zorDAODatabase.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"

namespace dbrows {

namespace {
int g_failedQueries = 0;
// Null while nothing on this thread holds reports back. Being per thread, a holder set on one
// thread leaves the messages and counts of the others alone.
thread_local HeldReports* t_held = nullptr;
}  // namespace

int FailedQueries() { return t_held != nullptr ? t_held->failures : g_failedQueries; }
// Clears the shared count only: failures already gathered in a HeldReports stay there.
void ResetFailedQueries() { g_failedQueries = 0; }
void CountFailure() { ++(t_held != nullptr ? t_held->failures : g_failedQueries); }

// Holders nest: the previous target is kept in m_outer and put back by the destructor, so they
// must end in reverse order of creation, on the thread that made them. Only a pointer to `held` is
// stored, so it must outlive the holder.
HoldReports::HoldReports(HeldReports& held) : m_outer(t_held) { t_held = &held; }
HoldReports::~HoldReports() { t_held = m_outer; }

// Call it after the HoldReports that filled `held` has ended. While that one is active, Message
// would append to the very vector this loop walks. Under an outer holder the reports move on to
// that holder.
void GiveHeldReports(const HeldReports& held) {
  for (const CString& text : held.messages) Message(text);
  (t_held != nullptr ? t_held->failures : g_failedQueries) += held.failures;
}

// With a closed database the object has no rows, and neither a message nor a failure is recorded.
Rows::Rows(zorDAODatabase& db, const CString& sql, const CString& table) : m_rs(&db), m_table(table) {
  if (!db.IsOpen()) return;
  m_rs.LeaveReportsToCaller();
  if (m_rs.Open(dbOpenDynaset, sql)) {
    MarkDuplicates();
    return;
  }
  // Copied before the recordset is closed, so that it is the text of the failed Open.
  const CString error = db.GetLastErrorText();
  if (m_rs.IsOpen()) m_rs.Close();  // rows up to a damaged page are not read as the whole table
  CountFailure();
  // SQLite's wording for an absent table; every other failure gets the general text with the error
  // appended.
  if (error.Find(L"no such table") >= 0) {
    // Its rows (the walls, their loads) would be left out without a word.
    Message(MissingTableText(m_table));
    return;
  }
  CString text;
  text.Format(InLanguage(L"模型数据库表\"%s\"读取失败: %s", L"model database table \"%s\" could not be read: %s"),
              m_table.GetString(), error.GetString());
  Message(text);
}

Rows::~Rows() {
  if (m_rs.IsOpen()) m_rs.Close();
}

// Flags each row whose ID an earlier row has. With IDs 1, 2, 3, 2, 5 the order breaks at position
// 3: the set is filled with 1, 2, 3, the second 2 cannot be inserted and is flagged, and 5 goes in
// as new. Count then gives 4. Tables in rising order never pay for the set.
void Rows::MarkDuplicates() {
  const long n = m_rs.GetRecordCount();
  m_idColumn = m_rs.GetFieldIndex(L"ID");
  if (m_idColumn < 0 || n == 0) return;
  std::set<double> seen;
  m_duplicate.assign(static_cast<std::size_t>(n), 0);
  double firstRepeated = 0.0;
  // While the IDs rise, none repeats: the set is filled from the first that does not.
  bool rising = true;
  double last = 0.0;
  for (long i = 0; i < n; ++i, m_rs.MoveNext()) {
    double id = 0.0;
    // A row whose ID holds no number is never taken for a duplicate.
    if (!m_rs.GetStoredNumber(m_idColumn, id)) continue;
    // The first row is accepted whatever its ID, since `last` starts at 0 and a first ID of 0 or
    // below would otherwise look like a fall.
    if (rising && (i == 0 || id > last)) {
      last = id;
      continue;
    }
    if (rising) {
      rising = false;
      // Walks back to row 0 collecting the IDs passed over so far, then forward by the same i
      // steps: the outer loop goes on from the cursor, which must stand on row i again.
      for (long j = 0; j < i; ++j) {
        m_rs.MovePrev();
        double earlier = 0.0;
        if (m_rs.GetStoredNumber(m_idColumn, earlier)) seen.insert(earlier);
      }
      for (long j = 0; j < i; ++j) m_rs.MoveNext();
    }
    if (seen.insert(id).second) continue;
    if (m_duplicates++ == 0) firstRepeated = id;
    m_duplicate[static_cast<std::size_t>(i)] = 1;
  }
  // The scan left the cursor past the last row. m_pos indexes m_duplicate, so both are set to the
  // start together.
  m_rs.MoveFirst();
  m_pos = 0;
  SkipDuplicates(1);
  if (m_duplicates == 0) return;
  CString text;
  // One message for the whole table. Repeated IDs are passed over but do not count as a failure.
  text.Format(InLanguage(L"模型数据库表\"%s\"有%ld行的ID与前面的行重复(首个为ID %.0f)，只读取每个ID的第一行",
                         L"model database table \"%s\": %ld rows repeat the ID of an earlier row (the first ID %.0f): "
                         L"only the first row of each ID read"),
              m_table.GetString(), m_duplicates, firstRepeated);
  Message(text);
}

// Moves on in the direction of `step` until a row that is kept, or an end. The first row is never
// flagged, so a step back from a later row always finds one. Without an ID column m_duplicate is
// empty and nothing is skipped.
void Rows::SkipDuplicates(int step) {
  const long n = static_cast<long>(m_duplicate.size());
  while (m_pos >= 0 && m_pos < n && m_duplicate[static_cast<std::size_t>(m_pos)]) {
    if (step > 0) m_rs.MoveNext();
    else m_rs.MovePrev();
    m_pos += step;
  }
}

void Rows::Next() {
  if (Eof()) return;
  m_rs.MoveNext();
  ++m_pos;
  SkipDuplicates(1);
}

void Rows::Prev() {
  if (m_pos < 0) return;
  m_rs.MovePrev();
  --m_pos;
  SkipDuplicates(-1);
}

void Rows::First() {
  m_rs.MoveFirst();
  m_pos = 0;
  SkipDuplicates(1);
}

// Running off the front returns to the first row: Back(5) on the third row makes two steps to the
// first, a third to before it, and then First.
void Rows::Back(int n) {
  for (int i = 0; i < n && !m_rs.IsBOF(); ++i) Prev();
  if (m_rs.IsBOF() && Count() > 0) First();
}

// False means no value: no current row, a column the query lacks, or a failed fetch. Only a
// missing column not named by Optional is reported here.
bool Rows::Value(const wchar_t* column, COleVariant& v) {
  v.Clear();
  if (Eof()) return false;
  const int index = m_rs.GetFieldIndex(column);
  if (index < 0) {
    if (m_optional.count(column) == 0) MissingColumn(column);
    return false;
  }
  return m_rs.GetFieldValue(index, v) != FALSE;
}

// Call it before the first read of these columns. The names are compared exactly, case included,
// so spell them as the reads do.
void Rows::Optional(std::initializer_list<const wchar_t*> columns) {
  for (const wchar_t* c : columns) m_optional.insert(c);
}

// Setting m_refused makes Eof true, which ends the caller's loop and makes later reads return
// before they look for a column; hence a single report.
void Rows::MissingColumn(const wchar_t* column) {
  // Every row would read the column as 0 (a node at x = 0) without a word.
  m_refused = true;
  Message(MissingColumnText(m_table, column));
  CountFailure();
}

bool Rows::NeedColumns(std::initializer_list<const wchar_t*> columns, const wchar_t* db) {
  if (!m_rs.IsOpen()) return true;  // a missing table was reported (or reads as empty)
  return reads::NeedColumns([this](const wchar_t* c) { return m_rs.GetFieldIndex(c) >= 0; }, m_table, columns, db);
}

bool Rows::ConsecutiveIds(const wchar_t* db) {
  if (Eof() || m_rs.GetFieldIndex(L"ID") < 0) return true;
  return reads::IdsRun(*this, m_table, db);
}

// Also 0 when the ID cell holds no number.
long Rows::RowId() {
  double id = 0.0;
  if (m_idColumn >= 0) return m_rs.GetStoredNumber(m_idColumn, id) ? static_cast<long>(id) : 0;
  return m_rs.GetStoredNumber(L"ID", id) ? static_cast<long>(id) : 0;
}

void Rows::ReportCell(const wchar_t* column, const wchar_t* what) {
  if (!m_reported.insert(column).second) return;
  Message(CellText(m_table, RowId(), column, what));
}

// The test must come before ReportCell, which enters the column in m_reported; after it the
// failure would never be counted.
void Rows::Unreadable(const wchar_t* column, const wchar_t* what) {
  // A value read as 0 in its place would make a load of 1200 kN none: the pass fails.
  if (m_reported.count(column) == 0) CountFailure();
  ReportCell(column, what);
}

// False only for a cell that is there but unusable; with no row or no column the result is true
// and 0. A text cell is refused even if it spells a number.
bool Rows::Number(const wchar_t* column, double& value, const wchar_t* readAs) {
  value = 0.0;
  COleVariant v;
  if (!Value(column, v)) return true;  // no row or no such column: 0
  double x = 0.0;
  const bool number = v.vt != VT_BSTR && v.vt != VT_NULL && v.vt != VT_EMPTY && m_rs.GetStoredNumber(column, x) &&
                      std::isfinite(x) && std::fabs(x) <= 1e100;
  if (number) {
    value = x;
    return true;
  }
  Unreadable(column, reads::Fault(v.vt == VT_NULL || v.vt == VT_EMPTY, readAs));
  return false;
}

// Reads by position, and hands over to Number where there is no cell to read, so that a missing
// column (index -1) is still reported by name.
bool Rows::NumberAt(int index, const wchar_t* column, double& value, const wchar_t* readAs) {
  if (index < 0 || Eof()) return Number(column, value, readAs);
  double x = 0.0;
  const auto content = m_rs.GetCellContent(index, x);
  if (content == zorDAORecordset::kNoCell) return Number(column, value, readAs);
  value = 0.0;
  if (content == zorDAORecordset::kNumber && std::isfinite(x) && std::fabs(x) <= 1e100) {
    value = x;
    return true;
  }
  Unreadable(column, reads::Fault(content == zorDAORecordset::kEmpty, readAs));
  return false;
}

// By position the cell is read without a value made of it: the same number and reports.
int Rows::Int(const wchar_t* column) { return Int(m_rs.GetFieldIndex(column), column); }
int Rows::Ref(const wchar_t* column) { return Ref(m_rs.GetFieldIndex(column), column); }
double Rows::Dbl(const wchar_t* column) { return Dbl(m_rs.GetFieldIndex(column), column); }

// A value such as 3000000000 passes NumberAt as a real but fits no 32-bit integer, so the range is
// tested separately.
int Rows::Int(int index, const wchar_t* column) {
  double v = 0.0;
  const bool number = NumberAt(index, column, v, reads::NotRead());
  if (number && !reads::IntRange(v)) Unreadable(column, reads::BeyondIntegers(reads::NotRead()));
  return reads::IntOf(*this, number, v, column);
}

// Differs from Int in what a bad cell yields: kBadRef instead of 0, because 0 is the valid
// position of the first row.
int Rows::Ref(int index, const wchar_t* column) {
  double v = 0.0;
  const bool number = NumberAt(index, column, v, reads::NotRead());
  if (number && !reads::IntRange(v)) Unreadable(column, reads::BeyondIntegers(reads::NotRead()));
  return reads::RefOf(*this, number, v, column);
}

double Rows::Dbl(int index, const wchar_t* column) {
  double v = 0.0;
  return NumberAt(index, column, v, reads::NotRead()) ? v : 0.0;
}

double Rows::DblWithin(const wchar_t* column, double lo, double hi) {
  return DblWithin(m_rs.GetFieldIndex(column), column, lo, hi);
}

// Both limits are allowed values. An unreadable cell arrives here as 0; if lo is above 0 it is
// refused again, but its column is already in m_reported, so nothing is printed or counted twice.
double Rows::DblWithin(int index, const wchar_t* column, double lo, double hi) {
  const double v = Dbl(index, column);
  if (v >= lo && v <= hi) return v;
  CString what;
  if (std::isinf(hi))
    what.Format(InLanguage(L"=%g小于%g，未读取", L"= %g is below %g: not read"), v, lo);
  else
    what.Format(InLanguage(L"=%g不在%g至%g之间，未读取", L"= %g is outside %g to %g: not read"), v, lo, hi);
  Unreadable(column, what);
  return 0.0;
}

// A cell that holds no text, a number for instance, gives an empty text without a report.
CString Rows::Str(const wchar_t* column) {
  COleVariant v;
  if (!Value(column, v) || v.vt != VT_BSTR || v.bstrVal == nullptr) return CString();
  return CString(v.bstrVal);
}

CString Rows::Name(const wchar_t* prefix, int k) {
  // Digits written here: a wide formatted print costs more than the read of the cell.
  wchar_t digits[16];
  wchar_t* p = digits + 16;
  *--p = 0;
  // Negated as unsigned, so that -2147483648 becomes 2147483648 without signed overflow. Sign, ten
  // digits and terminator take 12 of the 16 places.
  unsigned int u = k < 0 ? 0u - static_cast<unsigned int>(k) : static_cast<unsigned int>(k);
  // Digits are written from the end backwards; the do loop runs once even for 0, which gives "0".
  do *--p = static_cast<wchar_t>(L'0' + u % 10); while ((u /= 10) != 0);
  if (k < 0) *--p = L'-';
  std::wstring s(prefix);
  s += p;
  return CString(s.c_str());
}

// The table name goes in unquoted, so it must be a plain identifier.
CString Ordered(const wchar_t* table) {
  CString s;
  s.Format(L"select * from %s order by ID", table);
  return s;
}

// Without an order clause SQLite promises no row order; use Ordered where the position of a row
// matters.
CString Plain(const wchar_t* table) {
  CString s;
  s.Format(L"select * from %s", table);
  return s;
}

// Takes the number a text begins with: "12.5 kN" gives 12.5, while "abc" and the overflowing
// "1e999" give 0.
double TextToDouble(const CString& text) {
  const wchar_t* p = text.GetString();
  while (*p == L' ' || *p == L'\t') ++p;
  wchar_t* end = nullptr;
  const double v = std::wcstod(p, &end);
  return end == p || !std::isfinite(v) ? 0.0 : v;
}

// Each pair is table and column; an empty column stands for the whole table. The pairs (T, C), (U,
// empty), (T, D) give: table "T" lacks columns "C", "D"; table "U" is missing.
CString MissingColumnsText(const std::vector<std::pair<std::wstring, std::wstring>>& missing, bool english) {
  std::vector<std::wstring> tables;
  for (const auto& m : missing)
    if (std::find(tables.begin(), tables.end(), m.first) == tables.end()) tables.push_back(m.first);
  CString text;
  for (const std::wstring& table : tables) {
    CString columns;
    int count = 0;
    const bool whole = std::any_of(missing.begin(), missing.end(), [&](const auto& m) { return m.first == table && m.second.empty(); });
    // A table missing as a whole is named once, and columns listed for it are left out.
    if (whole) {
      if (!text.IsEmpty()) text += english ? L"; " : L"；";
      CString part;
      part.Format(english ? L"table \"%s\" is missing" : L"缺少表\"%s\"", table.c_str());
      text += part;
      continue;
    }
    for (const auto& [t, column] : missing) {
      if (t != table) continue;
      if (count++ > 0) columns += english ? L", " : L"、";
      columns += CString((L"\"" + column + L"\"").c_str());
    }
    CString part;
    if (english)
      part.Format(L"table \"%s\" lacks column%s %s", table.c_str(), count > 1 ? L"s" : L"", columns.GetString());
    else
      part.Format(L"表\"%s\"缺少列%s", table.c_str(), columns.GetString());
    if (!text.IsEmpty()) text += english ? L"; " : L"；";
    text += part;
  }
  return text;
}

// Returns one of its arguments, not a copy. Where the result is a format, both texts must take the
// same arguments in the same order, since one argument list serves both.
const wchar_t* InLanguage(const wchar_t* zh, const wchar_t* en) { return QGetLanguageCode() == 1 ? en : zh; }

// Recognises only the exact Chinese names; any other pointer comes back as it is, so the caller's
// string must stay alive.
const wchar_t* DbName(const wchar_t* db) {
  static const std::pair<const wchar_t*, const wchar_t*> kNames[] = {
      {L"模型数据库", L"model database"}, {L"网格数据库", L"mesh database"}, {L"防水板网格数据库", L"waterproof-slab mesh database"}};
  for (const auto& [zh, en] : kNames)
    if (std::wcscmp(db, zh) == 0) return InLanguage(zh, en);
  return db;
}

CString MissingTableText(const CString& table, const wchar_t* db) {
  CString text;
  text.Format(InLanguage(L"%s缺少表\"%s\"，未读取", L"%s lacks table \"%s\": not read"), DbName(db), table.GetString());
  return text;
}

CString MissingColumnText(const CString& table, const wchar_t* column, const wchar_t* db) {
  CString text;
  text.Format(InLanguage(L"%s表\"%s\"缺少列\"%s\"，未读取", L"%s table \"%s\" lacks column \"%s\": not read"), DbName(db),
              table.GetString(), column);
  return text;
}

CString CellText(const CString& table, long id, const wchar_t* column, const wchar_t* what) {
  CString text;
  text.Format(InLanguage(L"模型数据库表\"%s\"ID为%ld的行的列\"%s\"%s",
                         L"model database table \"%s\", row ID %ld, column \"%s\" %s"),
              table.GetString(), id, column, what);
  return text;
}

// Only passes the text on; a refusal that should fail the pass needs CountFailure as well.
void Message(const CString& text) {
  if (t_held != nullptr)
    t_held->messages.push_back(text);
  else
    CommandFunc::RefPrint(text.GetString(), 1);
}

}  // namespace dbrows
