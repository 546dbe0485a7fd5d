// Combination table "LoadZhuHe": cases 0-37 in their own columns, cases 38-67 as comma-ended texts.
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"
#include "tables/LoadZhuHeTable.h"
#include "data/clsJcModelDb.h"
#include "hostapi/VezaHost.h"
#include "data/LoadZhuHeItem.h"
#include "winapi/WinCrt.h"
#include "winapi/WinUser.h"

#include <string>

// Converts between LoadZhuHeItem records and rows of the combination table. Each factor and sign
// array is cut at case 38: the lower part goes to numbered columns, the rest into one text column
// that SplitFields takes apart again. A NULL text leaves its slots alone, so a record must hold
// defaults before ReadRow gets it. CheckLoadCombinations only asks whether a row exists and keeps
// the answer in g_HasLoadCombinations.
int g_HasLoadCombinations = 0;

namespace {

constexpr int kColumnCases = 38;
constexpr int kTextCases = LoadZhuHeItem::kCases - kColumnCases;

CString Column(const wchar_t* format, int k) {
  CString s;
  s.Format(format, k);
  return s;
}

// v must point to the whole array, as the loop starts at case 38. The text keeps three decimals:
// 0.98765 is stored as "0.988,", while the lower cases go to their columns as doubles.
CString FactorText(const double* v) {
  CString text, field;
  for (int k = kColumnCases; k < LoadZhuHeItem::kCases; ++k) {
    field.Format(L"%.3f,", v[k]);
    text += field;
  }
  return text;
}

CString SignText(const std::int32_t* v) {
  CString text, field;
  for (int k = kColumnCases; k < LoadZhuHeItem::kCases; ++k) {
    field.Format(L"%d,", static_cast<int>(v[k]));
    text += field;
  }
  return text;
}

// Fields of a comma-separated text; a missing final comma is supplied.
std::vector<std::wstring> SplitFields(const std::wstring& text) {
  // "1,2" and "1,2," both give two fields, and an empty text gives none. "1,,2" gives three: the
  // empty one is kept so that later fields do not move to a lower case.
  std::vector<std::wstring> fields;
  std::wstring::size_type from = 0;
  while (from < text.size()) {
    const auto comma = text.find(L',', from);
    if (comma == std::wstring::npos) {
      fields.push_back(text.substr(from));
      break;
    }
    fields.push_back(text.substr(from, comma - from));
    from = comma + 1;
  }
  return fields;
}

// Fields of a text column into slots 38, 39, ...; NULL leaves the slots as they are.
template <class T, class Convert>
void ReadTextSlots(zorDAORecordset& rs, const wchar_t* column, T* slots, Convert convert) {
  COleVariant v;
  if (!rs.GetFieldValue(column, v) || v.vt == VT_NULL || v.vt == VT_EMPTY) return;
  const std::vector<std::wstring> fields = SplitFields(v.ToString().GetString());
  // Field 0 belongs to case 38, so a text of three fields sets cases 38 to 40 and leaves the later
  // ones. An empty field converts to 0, and fields past the last case are ignored.
  for (std::size_t i = 0; i < fields.size() && i < static_cast<std::size_t>(kTextCases); ++i)
    slots[kColumnCases + static_cast<int>(i)] = static_cast<T>(convert(fields[i].c_str()));
}

void ReadRow(zorDAORecordset& rs, LoadZhuHeItem& item) {
  for (int k = 0; k < kColumnCases; ++k) {
    item.XiShu1[k] = DbDouble(rs, Column(L"XiShu_1_%d", k));
    item.XiShu2[k] = DbDouble(rs, Column(L"XiShu_2_%d", k));
    item.nFuHao[k] = DbLong(rs, Column(L"nFuHao%d", k));
  }
  ReadTextSlots(rs, L"XiShu_1_Array", item.XiShu1, _wtof);
  ReadTextSlots(rs, L"XiShu_2_Array", item.XiShu2, _wtof);
  ReadTextSlots(rs, L"nFuHao_Array", item.nFuHao, _wtol);
  item.nType = DbLong(rs, L"nType");
  item.nEarthQuk = DbLong(rs, L"nEarthQuk");
  item.nWaterGK = DbLong(rs, L"nWaterGK");
  item.dWaterXS = DbDouble(rs, L"dWaterXS");
  item.nLinearity = DbLong(rs, L"nLinearity");
  item.Mark_PM_SATE = DbLong(rs, L"Mark_PM_SATE");
}

}  // namespace

void clsJcModelDb::WriteLoadZhuHe(const LoadZhuHeItem* rows, int count) {
  CString sql;
  sql.Format(L"delete * from %s", L"LoadZhuHe");
  if (!Exec(sql, L"LoadZhuHe")) return;
  zorDAORecordset rs(m_db.get());
  sql.Format(L"select * from %s ", L"LoadZhuHe");
  if (!rs.Open(dbOpenDynaset, sql)) {
    m_failedTable = L"LoadZhuHe";
    return;
  }
  int written = 0;
  for (int r = 0; r < count; ++r) {
    const LoadZhuHeItem& item = rows[r];
    rs.AddNew();
    for (int k = 0; k < kColumnCases; ++k) {
      rs.SetFieldValue(Column(L"XiShu_1_%d", k), COleVariant(item.XiShu1[k]));
      rs.SetFieldValue(Column(L"XiShu_2_%d", k), COleVariant(item.XiShu2[k]));
      rs.SetFieldValue(Column(L"nFuHao%d", k), COleVariant(static_cast<long>(item.nFuHao[k])));
    }
    rs.SetFieldValue(L"XiShu_1_Array", COleVariant(FactorText(item.XiShu1)));
    rs.SetFieldValue(L"XiShu_2_Array", COleVariant(FactorText(item.XiShu2)));
    rs.SetFieldValue(L"nFuHao_Array", COleVariant(SignText(item.nFuHao)));
    rs.SetFieldValue(L"nType", COleVariant(static_cast<long>(item.nType)));
    rs.SetFieldValue(L"nEarthQuk", COleVariant(static_cast<long>(item.nEarthQuk)));
    rs.SetFieldValue(L"nWaterGK", COleVariant(static_cast<long>(item.nWaterGK)));
    rs.SetFieldValue(L"dWaterXS", COleVariant(item.dWaterXS));
    // Rows written here all carry 1 in this column, and ReadRow does not take it back into the
    // record.
    rs.SetFieldValue(L"nDefault", COleVariant(1L));
    rs.SetFieldValue(L"nLinearity", COleVariant(static_cast<long>(item.nLinearity)));
    rs.SetFieldValue(L"Mark_PM_SATE", COleVariant(static_cast<long>(item.Mark_PM_SATE)));
    // A failed row ends the loop but not the method, so the number of rows added before it is
    // still stored in ParaNums.
    if (!Add(rs, L"LoadZhuHe")) break;
    ++written;
  }
  rs.Close();
  // The stored count is the table's.
  sql.Format(L"update ParaNums set Nums_LoadZhuHe = %d", written);
  Exec(sql, L"ParaNums");
}

void clsJcModelDb::ReadLoadZhuHe(std::vector<LoadZhuHeItem>& rows) {
  rows.clear();
  zorDAORecordset rs(m_db.get());
  CString sql;
  sql.Format(L"select * from %s order by ID", L"LoadZhuHe");
  if (!rs.Open(dbOpenDynaset, sql)) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    LoadZhuHeItem item;
    // Supplies the values that remain where a text column is NULL.
    InitLoadZhuHeItem(item);
    ReadRow(rs, item);
    rows.push_back(item);
  }
}

// Fills an array of fixed size owned by the caller. All capacity entries first get factors 0 and
// signs 1, so those from count on hold these defaults too, while their other fields are not
// touched. Table rows beyond capacity are not read.
void clsJcModelDb::ReadLoadZhuHeRows(LoadZhuHeItem* rows, int capacity, int& count) {
  count = 0;
  for (int r = 0; r < capacity; ++r) {
    for (int k = 0; k < LoadZhuHeItem::kCases; ++k) {
      rows[r].XiShu1[k] = rows[r].XiShu2[k] = 0.0;
      rows[r].nFuHao[k] = 1;
    }
  }
  zorDAORecordset rs(m_db.get());
  CString sql;
  sql.Format(L"select * from %s order by ID", L"LoadZhuHe");
  if (!rs.Open(dbOpenDynaset, sql)) return;
  for (; !rs.IsEOF() && count < capacity; rs.MoveNext()) ReadRow(rs, rows[count++]);
}

// Looks at the table anew on each call and shows the message itself, so a caller only has to act
// on the returned 0.
int clsJcModelDb::CheckLoadCombinations() {
  zorDAORecordset rs(m_db.get());
  CString sql;
  sql.Format(L"select * from %s order by ID", L"LoadZhuHe");
  // A table that cannot be opened counts as empty. The condition is the whole && expression, so 1
  // needs both an open recordset and a first row.
  g_HasLoadCombinations = rs.Open(dbOpenDynaset, sql) && !rs.IsEOF() ? 1 : 0;
  if (g_HasLoadCombinations == 0)
    MessageBoxW(QGetMainhWnd(),
                QGetLanguageCode() == 1 ? L"There are no load combinations to calculate with: set the load combinations first."
                                        : L"没有荷载组合数据不能进行计算！讲先进行荷载组合设置。",
                QGetLanguageCode() == 1 ? L"No load combinations" : L"荷载组合数据没有找到",
                MB_OK | MB_ICONEXCLAMATION);
  return g_HasLoadCombinations;
}
