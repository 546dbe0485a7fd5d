/*
 * Fetches a whole table's cells in one go, from a file on a thread of its own, from db in Open, or
 * from a ready image, then hands them out row by row. Open must come before any read: it waits for
 * the thread, reports a failed fetch and lets MarkDuplicates fill m_rows, the list of fetched rows
 * that m_pos steps through. The reporting reads go through NumberAt and work on the current row;
 * the quiet ones take a row position and leave the state alone. A column the table lacks sets
 * m_refused, after which the table reads as ended.
 */
#include "dao/TableRows.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <system_error>

#include "dao/RowReads.h"
#include "dao/zorDAODatabase.h"
#include "winapi/Threads.h"

namespace dbrows {

namespace {
std::vector<std::wstring> Names(std::initializer_list<const wchar_t*> columns) {
  std::vector<std::wstring> out;
  for (const wchar_t* c : columns) out.emplace_back(c);
  return out;
}
}  // namespace

TableRows::TableRows(const wchar_t* table, std::initializer_list<const wchar_t*> columns)
    : m_table(table), m_cells(table, Names(columns)) {}

// The fetching thread writes m_cells through this, and destroying a joinable std::thread ends the
// program, so it is waited for here.
TableRows::~TableRows() {
  if (m_fetch.joinable()) m_fetch.join();
}

namespace {
// Spans a large table is fetched in, side by side: half the threads, as two or three tables are
// fetched at once.
int FetchParts() { return std::max(1, ProcessThreadCount() / 2); }
}  // namespace

// From here until the join in Open or TakeImage, m_cells belongs to the thread. Whatever prevents
// a start leaves the fetch to Open.
void TableRows::FetchAhead(zorDAODatabase& db) {
  if (!db.IsOpen() || m_cells.Fetched() || m_fetch.joinable() || ProcessThreadCount() < 2) return;
  db.SettleOthers();
  const std::string file = zorDAOTableCells::FileOf(db.Handle());
  if (file.empty()) return;
  try {
    m_fetch = std::thread([this, file, parts = FetchParts()] { m_cells.FetchFile(file, parts); });
  } catch (const std::system_error&) {
    // no thread to spare: Open fetches
  }
}

// Waiting first keeps a running fetch from writing into m_cells while the image is taken.
void TableRows::TakeImage(const zorDAOTableCells::Image& image) {
  if (m_fetch.joinable()) m_fetch.join();
  m_cells.TakeImage(image);
}

// On a closed database m_open stays false, so the table reads as empty without a report.
void TableRows::Open(zorDAODatabase& db) {
  if (m_fetch.joinable()) m_fetch.join();
  if (!db.IsOpen()) return;
  if (!m_cells.Fetched()) {
    db.SettleOthers();
    // A large table in spans on connections of their own when there are threads to spare; else, or
    // when that read fails, on db.
    const int parts = FetchParts();
    // With fewer than four threads parts is 1 and the file name stays empty, which leads straight
    // to the fetch on db.
    const std::string file = parts > 1 ? zorDAOTableCells::FileOf(db.Handle()) : std::string();
    if (file.empty() || m_cells.ShareCount(db.Handle(), parts) < 2 || !m_cells.FetchFile(file, parts))
      m_cells.Fetch(db.Handle());
  }
  if (!m_cells.Failed()) {
    m_open = true;
    MarkDuplicates();
    return;
  }
  db.Fail(m_cells.What(), m_cells.Message(), false);
  const CString error = db.GetLastErrorText();
  CountFailure();
  // SQLite's wording for an absent table, which gets a message of its own; the failure has been
  // counted for both cases.
  if (error.Find(L"no such table") >= 0) {
    Message(MissingTableText(m_table));
    return;
  }
  CString text;
  text.Format(InLanguage(L"模型数据库表\"%s\"读取失败: %s", L"model database table \"%s\" could not be read: %s"),
              m_table.GetString(), error.GetString());
  Message(text);
}

// IDs 1, 2, 5, 3, 5 rise up to the third row; at 3 the set is filled with 1, 2 and 5, 3 is new and
// kept, and the last 5 is left out. m_rows becomes 0, 1, 2, 3, with one duplicate reported.
void TableRows::MarkDuplicates() {
  const long n = m_cells.RowCount();
  m_rows.reserve(static_cast<std::size_t>(n));
  const bool ids = m_cells.Kept(L"ID") >= 0;
  auto id = [this](long row, double& value) {
    return m_cells.Cell(row, zorDAOTableCells::kIdColumn, value) == zorDAORecordset::kNumber;
  };
  std::set<double> seen;
  long duplicates = 0;
  double firstRepeated = 0.0;
  // While the IDs rise, none repeats: the set is filled from the first that does not.
  bool rising = true;
  double last = 0.0;
  for (long i = 0; i < n; ++i) {
    double value = 0.0;
    // Rows without a numeric ID can't repeat one and are kept.
    if (!ids || !id(i, value)) {
      m_rows.push_back(i);
      continue;
    }
    if (rising && (i == 0 || value > last)) {
      last = value;
      m_rows.push_back(i);
      continue;
    }
    if (rising) {
      rising = false;
      for (long j = 0; j < i; ++j)
        if (double earlier = 0.0; id(j, earlier)) seen.insert(earlier);
    }
    if (seen.insert(value).second) {
      m_rows.push_back(i);
      continue;
    }
    if (duplicates++ == 0) firstRepeated = value;
  }
  if (duplicates == 0) return;
  CString text;
  text.Format(InLanguage(L"模型数据库表\"%s\"有%ld行的ID与前面的行重复(首个为ID %.0f)，只读取每个ID的第一行",
                         L"model database table \"%s\": %ld rows repeat the ID of an earlier row (the first ID %.0f): "
                         L"only the first row of each ID read"),
              m_table.GetString(), duplicates, firstRepeated);
  Message(text);
}

long TableRows::RowId() const {
  double id = 0.0;
  if (Eof() || m_cells.Kept(L"ID") < 0) return 0;
  return m_cells.Cell(m_rows[static_cast<std::size_t>(m_pos)], zorDAOTableCells::kIdColumn, id) ==
                 zorDAORecordset::kNumber
             ? static_cast<long>(id)
             : 0;
}

bool TableRows::NeedColumns(std::initializer_list<const wchar_t*> columns, const wchar_t* db) {
  if (!m_open) return true;  // a missing table was reported (or reads as empty)
  return reads::NeedColumns([this](const wchar_t* c) { return m_cells.QueryColumn(c) >= 0; }, m_table, columns, db);
}

bool TableRows::ConsecutiveIds(const wchar_t* db) {
  if (Eof() || m_cells.QueryColumn(L"ID") < 0) return true;
  return reads::IdsRun(*this, m_table, db);
}

// The key is the column alone, so a column's first bad cell is the one reported, whatever the
// fault of later ones.
void TableRows::ReportCell(const wchar_t* column, const wchar_t* what) {
  if (!m_reported.insert(column).second) return;
  Message(CellText(m_table, RowId(), column, what));
}

// False means that a bad cell was reported. Past the end or without the column the result is true
// with 0, so that Int and Ref add no second report.
bool TableRows::NumberAt(int index, const wchar_t* column, double& value, const wchar_t* readAs) {
  value = 0.0;
  if (Eof()) return true;
  if (index < 0) {
    // Every row would read the column as 0 without a word: the table is refused.
    m_refused = true;
    Message(MissingColumnText(m_table, column));
    CountFailure();
    return true;
  }
  double x = 0.0;
  const auto content = m_cells.Cell(m_rows[static_cast<std::size_t>(m_pos)], index, x);
  if (content == zorDAORecordset::kNumber && std::isfinite(x) && std::fabs(x) <= 1e100) {
    value = x;
    return true;
  }
  ReportCell(column, reads::Fault(content == zorDAORecordset::kEmpty, readAs));
  return false;
}

// A cell of 2.7 gives 2, as the fraction is cut off; 3000000000 passes NumberAt but not IntRange,
// and is reported and read as 0.
int TableRows::Int(int index, const wchar_t* column) {
  double v = 0.0;
  const bool number = NumberAt(index, column, v, reads::ReadAsZero());
  return reads::IntOf(*this, number, v, column);
}

// A cell that holds the value of kBadRef itself is reported too, since callers couldn't tell it
// from a failed read.
int TableRows::Ref(int index, const wchar_t* column) {
  double v = 0.0;
  const bool number = NumberAt(index, column, v, reads::NoReference());
  return reads::RefOf(*this, number, v, column);
}

double TableRows::Dbl(int index, const wchar_t* column) {
  double v = 0.0;
  return NumberAt(index, column, v, reads::ReadAsZero()) ? v : 0.0;
}

// The limits must stay those of NumberAt, or a quiet read would accept a cell that Dbl reports.
bool TableRows::QuietDbl(long pos, int index, double& value) const {
  value = 0.0;
  if (m_refused || !m_open || pos < 0 || pos >= static_cast<long>(m_rows.size()) || index < 0) return false;
  double x = 0.0;
  if (m_cells.Cell(m_rows[static_cast<std::size_t>(pos)], index, x) != zorDAORecordset::kNumber || !std::isfinite(x) ||
      std::fabs(x) > 1e100)
    return false;
  value = x;
  return true;
}

bool TableRows::QuietInt(long pos, int index, int& value) const {
  double v = 0.0;
  value = 0;
  if (!QuietDbl(pos, index, v) || !reads::IntRange(v)) return false;
  value = static_cast<int>(v);
  return true;
}

// On false, value may hold kBadRef or 0, so only the result tells whether it can be used.
bool TableRows::QuietRef(long pos, int index, int& value) const {
  return QuietInt(pos, index, value) && value != kBadRef;
}

}  // namespace dbrows
