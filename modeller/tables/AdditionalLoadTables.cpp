// The additional loads of nodes and grid lines in the model database.
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"
#include "data/MemberGroups.h"
#include "data/clsJcModelDb.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppNode.h"

namespace {

// store(rs) stores the row begun by AddNew.
template <class T, class Store>
void WriteRows(zorDAODatabase* db, int kind, const wchar_t* table, int values, bool& failed, Store store) {
  const w3nDbGroup* group = GetMemberGroup(kind);
  if (group == nullptr) return;
  zorDAORecordset rs(db);
  CString sql;
  sql.Format(L"select * from %s order by ID", table);
  if (!rs.Open(dbOpenDynaset, sql)) {
    failed = true;
    return;
  }
  for (int i = 0; i < group->GetCount(); ++i) {
    const T* e = BlockAs<T>((*group)[i]);
    if (e == nullptr || e->GetAdditionalLoads().empty()) continue;
    const std::vector<double>& v = e->GetAdditionalLoads();
    rs.AddNew();
    rs.SetFieldValue(L"lID", COleVariant(static_cast<long>(i)));
    rs.SetFieldValue(L"mark0", COleVariant(0L));
    for (int k = 0; k < values; ++k) {
      CString column;
      column.Format(L"data%d", k);
      rs.SetFieldValue(column, COleVariant(k < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(k)] : 0.0));
    }
    if (!store(rs)) {
      failed = true;
      return;
    }
  }
}

template <class T>
void ReadRows(zorDAODatabase* db, int kind, const wchar_t* table, int values) {
  w3nDbGroup* group = GetMemberGroup(kind);
  if (group == nullptr) return;
  zorDAORecordset rs(db);
  CString sql;
  sql.Format(L"select * from %s order by ID", table);
  if (!rs.Open(dbOpenDynaset, sql)) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    const long index = DbLong(rs, L"lID");
    T* e = index >= 0 && index < group->GetCount() ? BlockAs<T>((*group)[static_cast<int>(index)]) : nullptr;
    if (e == nullptr) continue;
    std::vector<double> v(static_cast<std::size_t>(values));
    for (int k = 0; k < values; ++k) {
      CString column;
      column.Format(L"data%d", k);
      v[static_cast<std::size_t>(k)] = DbDouble(rs, column);
    }
    e->SetAdditionalLoads(v.data(), values);
  }
}

}  // namespace

void clsJcModelDb::WriteLoadsFuJiaPoint() {
  if (!Exec(L"delete * from LoadsFuJia_Point", L"LoadsFuJia_Point")) return;
  bool failed = false;
  WriteRows<V_qelAppNode>(m_db.get(), kKindNode, L"LoadsFuJia_Point", 10, failed,
                          [this](zorDAORecordset& rs) { return Add(rs, L"LoadsFuJia_Point"); });
  if (failed && m_failedTable.IsEmpty()) m_failedTable = L"LoadsFuJia_Point";
}

void clsJcModelDb::WriteLoadsFuJiaLine() {
  if (!Exec(L"delete * from LoadsFuJia_Line", L"LoadsFuJia_Line")) return;
  bool failed = false;
  WriteRows<V_qelAppNet>(m_db.get(), kKindGrid, L"LoadsFuJia_Line", 6, failed,
                         [this](zorDAORecordset& rs) { return Add(rs, L"LoadsFuJia_Line"); });
  if (failed && m_failedTable.IsEmpty()) m_failedTable = L"LoadsFuJia_Line";
}

void clsJcModelDb::ReadLoadsFuJia() {
  ReadRows<V_qelAppNode>(m_db.get(), kKindNode, L"LoadsFuJia_Point", 10);
  ReadRows<V_qelAppNet>(m_db.get(), kKindGrid, L"LoadsFuJia_Line", 6);
}
