#pragma once
// The loop shared by the definition-table writers of the model database.
#include "dao/zorDAORecordset.h"
#include "data/MemberGroups.h"
#include "data/clsJcModelDb.h"

template <class D, class Fill>
void clsJcModelDb::WriteDefinitionRows(const wchar_t* table, int kind, Fill fill) {
  zorDAORecordset rs(m_db.get());
  if (!ClearAndOpen(table, rs)) return;
  const w3nDbGroup* defs = GetDefinitionGroup(kind);
  if (defs == nullptr) return;
  for (int i = 0; i < defs->GetCount(); ++i) {
    auto* d = BlockAs<D>((*defs)[i]);
    if (d == nullptr) continue;
    rs.AddNew();
    fill(rs, *d, i);
    if (!Add(rs, table)) return;
  }
}
