#pragma once
// What the readers of rows by name and of whole tables share: the checks of a table's columns and
// IDs and the integer reads of a number, with their reports.
#include <initializer_list>

#include "classlib/CString.h"
#include "dao/DbRows.h"

namespace dbrows::reads {

inline bool IntRange(double v) { return v >= -2147483648.0 && v <= 2147483647.0; }

/// How a cell that holds no number is read, in the host's language.
inline const wchar_t* NotRead() { return InLanguage(L"未读取", L"not read"); }
inline const wchar_t* ReadAsZero() { return InLanguage(L"按0读取", L"read as 0"); }
inline const wchar_t* NoReference() { return InLanguage(L"按无此引用处理", L"taken as no reference"); }

/// What a cell that holds no number is reported as: empty or no valid number, then how it is read.
inline CString Fault(bool empty, const wchar_t* readAs) {
  CString what;
  what.Format(InLanguage(L"%s，%s", L"%s: %s"),
              empty ? InLanguage(L"为空", L"is empty") : InLanguage(L"不是有效数值", L"is not a valid number"), readAs);
  return what;
}
/// A number beyond the integers' range, then how it is read.
inline CString BeyondIntegers(const wchar_t* readAs) {
  CString what;
  what.Format(InLanguage(L"超出整数范围，%s", L"is beyond the integer range: %s"), readAs);
  return what;
}

/// False when has(column) fails for one of the columns: the first is reported, the pass fails.
template <class Has>
bool NeedColumns(Has has, const CString& table, std::initializer_list<const wchar_t*> columns, const wchar_t* db) {
  for (const wchar_t* c : columns) {
    if (has(c)) continue;
    Message(MissingColumnText(table, c, db));
    CountFailure();
    return false;
  }
  return true;
}

/// The rows' "ID" from the current row on must run 1, 2, 3, ...: the first gap is reported and the
/// pass fails. Leaves the rows at the first one.
template <class R>
bool IdsRun(R& rs, const CString& table, const wchar_t* db) {
  long expected = 1;
  bool ok = true;
  for (; !rs.Eof(); rs.Next(), ++expected) {
    const long id = rs.RowId();
    if (id == expected) continue;
    CString text;
    if (expected == 1)
      text.Format(InLanguage(L"%s表\"%s\"的第一行ID为%ld（应为1，之前的行已删除），未读取",
                             L"%s table \"%s\": its first row has ID %ld (1 expected: rows before it were deleted): "
                             L"not read"),
                  DbName(db), table.GetString(), id);
    else
      text.Format(InLanguage(L"%s表\"%s\"ID为%ld的行之后是ID为%ld的行（其间的行已删除），未读取",
                             L"%s table \"%s\": the row of ID %ld is followed by that of ID %ld (rows between were "
                             L"deleted): not read"),
                  DbName(db), table.GetString(), expected - 1, id);
    Message(text);
    CountFailure();
    ok = false;
    break;
  }
  rs.First();
  return ok;
}

/// Int and Ref of a number read (number false: the read failed and was reported).
template <class R>
int IntOf(R& rs, bool number, double v, const wchar_t* column) {
  if (!number) return 0;
  if (IntRange(v)) return static_cast<int>(v);
  rs.ReportCell(column, BeyondIntegers(ReadAsZero()));
  return 0;
}
template <class R>
int RefOf(R& rs, bool number, double v, const wchar_t* column) {
  if (!number) return kBadRef;
  if (IntRange(v) && static_cast<int>(v) != kBadRef) return static_cast<int>(v);
  rs.ReportCell(column, BeyondIntegers(NoReference()));
  return kBadRef;
}

}  // namespace dbrows::reads
