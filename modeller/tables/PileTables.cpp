// Pile definitions, single piles and the calculated pile lengths of the model database.
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/clsJcModelDb.h"

#include <algorithm>
#include <cmath>

// Saves and loads the pile definitions, loads the single piles and refreshes pile lengths from the
// database. A definition's number is its position in the group when it is written, and a single
// pile finds its definition again by that number, so ReadDefPiles has to run before
// ReadSinglePiles. The two length methods create no members: they copy the stored length into caps
// and piles that are already in the drawing, matching rows to members by position or by
// coordinates.
void clsJcModelDb::WriteDefPile() {
  if (!Exec(L"delete * from def_Pile", L"DEF_PILE")) return;
  const w3nDbGroup* defs = GetDefinitionGroup(kKindPile);
  if (defs == nullptr) return;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from DEF_PILE order by ID")) return;
  for (int i = 0; i < defs->GetCount(); ++i) {
    auto* d = BlockAs<V_ClsData_Def_Pile>((*defs)[i]);
    if (d == nullptr) continue;
    // The index is the number, so a skipped block leaves a gap: with a foreign block at 1, the
    // definitions at 0 and 2 are written as 0 and 2.
    d->lID = static_cast<std::uint32_t>(i);
    rs.AddNew();
    rs.SetFieldValue(L"lID", COleVariant(static_cast<long>(i)));
    rs.SetFieldValue(L"B", COleVariant(static_cast<long>(d->B)));
    rs.SetFieldValue(L"H", COleVariant(static_cast<long>(d->H)));
    rs.SetFieldValue(L"F0", COleVariant(d->F0));
    rs.SetFieldValue(L"F1", COleVariant(d->F1));
    rs.SetFieldValue(L"F2", COleVariant(d->F2));
    rs.SetFieldValue(L"means", COleVariant(static_cast<long>(d->kind)));
    rs.SetFieldValue(L"topd", COleVariant(static_cast<long>(d->topd)));
    rs.SetFieldValue(L"w", COleVariant(static_cast<long>(d->w)));
    rs.SetFieldValue(L"r2", COleVariant(static_cast<long>(d->r2)));
    rs.SetFieldValue(L"toph_u", COleVariant(static_cast<long>(d->toph_u)));
    rs.SetFieldValue(L"toph_m", COleVariant(static_cast<long>(d->toph_m)));
    rs.SetFieldValue(L"toph_b", COleVariant(static_cast<long>(d->toph_b)));
    rs.SetFieldValue(L"weight", COleVariant(d->weight));
    if (!Add(rs, L"DEF_PILE")) return;
  }
}

void clsJcModelDb::ReadDefPiles() {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  w3nDbGroup* defs = GetDefinitionGroup(kKindPile, true);
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from DEF_PILE order by ID")) return;
  int withoutWeight = 0;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    auto* d = new V_ClsData_Def_Pile;
    d->idUp = DbLong(rs, L"idUp");
    d->lID = static_cast<std::uint32_t>(DbLong(rs, L"lID"));
    d->B = DbLong(rs, L"B");
    d->H = DbLong(rs, L"H");
    d->F0 = DbDouble(rs, L"F0");
    d->F1 = DbDouble(rs, L"F1");
    d->F2 = DbDouble(rs, L"F2");
    d->kind = DbLong(rs, L"means");
    d->topd = DbLong(rs, L"topd");
    d->w = DbLong(rs, L"w");
    d->r2 = DbLong(rs, L"r2");
    d->toph_u = DbLong(rs, L"toph_u");
    d->toph_m = DbLong(rs, L"toph_m");
    d->toph_b = DbLong(rs, L"toph_b");
    // A file of an older layout holds no unit weight (the upgrade adds the column empty): the
    // definition's default, 25 kN/m³, not 0.
    COleVariant weight;
    // A field that cannot be read counts as having no weight too. A stored 0 is a value and is
    // taken.
    if (rs.GetFieldValue(L"weight", weight) && weight.vt != VT_NULL && weight.vt != VT_EMPTY)
      d->weight = DbDouble(rs, L"weight");
    else
      ++withoutWeight;
    defs->Append(db->AddBlock(d));
  }
  // One note with the count for the whole table, not one for each definition.
  if (withoutWeight > 0) NoteDefaultPileWeight(withoutWeight);
}

void clsJcModelDb::ReadSinglePiles() {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  w3nDbGroup* piles = GetMemberGroup(kKindPile, true);
  zorDAORecordset rs(m_db.get());
  // The same filter and order as in ReadPilePileLen, whose quick match expects row i to be pile i
  // of the group.
  if (!rs.Open(dbOpenDynaset, L"select * from app_Pile where daisflag = -1 order by ID")) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    auto* pile = new V_qelAppPile;
    V_ClsData_App_Pile& p = pile->rec;
    p.x = DbDouble(rs, L"x");
    p.y = DbDouble(rs, L"y");
    p.z = DbDouble(rs, L"z");
    p.ang = DbDouble(rs, L"ang");
    p.nDefNo = DbLong(rs, L"kind");
    p.NIK = DbLong(rs, L"NIK");
    p.fKn = DbDouble(rs, L"fKn");
    p.fKm = DbDouble(rs, L"fKm");
    p.fALFQ = DbDouble(rs, L"fALFQ");
    // The length is kept at 0.001 or more: a stored 0 becomes 0.001, while 12.5 stays 12.5.
    p.dLength = std::max(DbDouble(rs, L"idaispilelen"), 0.001);
    p.idDef = FindIdByDefNo(kKindPile, p.nDefNo);
    piles->Append(db->AddBlock(pile));
  }
}

void clsJcModelDb::ReadDaisPileLen() {
  const w3nDbGroup* caps = GetMemberGroup(kKindDais);
  if (caps == nullptr || caps->GetCount() == 0) return;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from app_dais order by ID")) return;
  // Caps carry no key here, so row i is taken for cap i; this holds only while the group keeps the
  // table's ID order. A block that is not a cap still uses up its row, and the shorter of the two
  // lists ends the loop.
  for (int i = 0; !rs.IsEOF() && i < caps->GetCount(); rs.MoveNext(), ++i)
    if (auto* cap = BlockAs<V_qelAppDais>((*caps)[i])) cap->rec.idaispilelen = DbDouble(rs, L"idaispilelen");
}

void clsJcModelDb::ReadPilePileLen() {
  const w3nDbGroup* piles = GetMemberGroup(kKindPile);
  if (piles == nullptr) return;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from app_pile where daisflag = -1 order by ID")) return;
  // Each coordinate must differ by less than 0.001: 10.0005 matches 10, 10.002 does not. The
  // elevation is not compared.
  auto at = [](const V_ClsData_App_Pile& p, double x, double y) {
    return std::fabs(p.x - x) < 0.001 && std::fabs(p.y - y) < 0.001;
  };
  for (int i = 0; !rs.IsEOF(); rs.MoveNext(), ++i) {
    const double x = DbDouble(rs, L"x"), y = DbDouble(rs, L"y"), length = DbDouble(rs, L"idaispilelen");
    // The pile at the row's own position is tried first, which spares the search while group and
    // table are in step. Rows past the end of the group go straight to the search.
    auto* same = i < piles->GetCount() ? BlockAs<V_qelAppPile>((*piles)[i]) : nullptr;
    if (same != nullptr && at(same->rec, x, y)) {
      same->rec.dLength = length;
      continue;
    }
    // The order has changed, so the pile is looked for by its point. There is no break: the length
    // goes to each pile at that point, and a row that matches none is dropped.
    for (int k = 0; k < piles->GetCount(); ++k)
      if (auto* pile = BlockAs<V_qelAppPile>((*piles)[k]); pile != nullptr && at(pile->rec, x, y))
        pile->rec.dLength = length;
  }
}
