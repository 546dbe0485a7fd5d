// Tables "DEF_column", "app_column", "DEF_ZD", "DEF_brace" and "app_brace": the import's column
// rows updated in place (sizes, piers), pier definitions and braces rewritten, and the reader that
// rebuilds piers, sections and columns.
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"
#include "entities/FoundationEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Column.h"
#include "data/V_ClsData_Def_ZD.h"
#include "data/clsJcModelDb.h"
#include "tables/RecordsetValues.h"

#include <cmath>
#include <numbers>

namespace {

CString Text(zorDAORecordset& rs, const wchar_t* column) {
  COleVariant v;
  return rs.GetFieldValue(column, v) && v.vt == VT_BSTR ? CString(v.bstrVal) : CString();
}

long SaveIn(const w3nDbGroup* g, const w3nUniqueID& id) { return g ? g->IndexOf(id) : -1; }

// Overall width and height of a section's outline, whole millimetres.
void SetSectionExtents(zorDAORecordset& rs, const V_ClsData_Def_Column& d) {
  double w = 0, h = 0;
  d.GetShapeSize(w, h);
  modeldb::SetLong(rs, L"bb", static_cast<long>(w));
  modeldb::SetLong(rs, L"hh", static_cast<long>(h));
}

void ReadSection(zorDAORecordset& rs, V_ClsData_Def_Column& d) {
  d.SetName(Text(rs, L"name"));
  d.k = DbLong(rs, L"k");
  d.b = DbLong(rs, L"b");
  d.h = DbLong(rs, L"h");
  d.u = DbLong(rs, L"u");
  d.t = DbLong(rs, L"t");
  d.d = DbLong(rs, L"d");
  d.f = DbLong(rs, L"f");
  d.l = DbLong(rs, L"l");
  d.m = DbLong(rs, L"m");
  d.p = DbLong(rs, L"p");
  d.igzz = DbLong(rs, L"igzz");
  d.b1 = DbLong(rs, L"b1");
  d.lID = static_cast<std::uint32_t>(DbLong(rs, L"lID"));
  d.poly = Text(rs, L"poly");
}

}  // namespace

void clsJcModelDb::WriteDefColumn() {
  const w3nDbGroup* defs = GetDefinitionGroup(kKindColumn);
  if (defs == nullptr) return;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from DEF_column order by ID")) return;
  for (int i = 0; i < defs->GetCount() && !rs.IsEOF(); ++i, rs.MoveNext()) {
    const auto* d = BlockAs<V_ClsData_Def_Column>((*defs)[i]);
    if (d == nullptr) continue;
    rs.Edit();
    SetSectionExtents(rs, *d);
    if (!Add(rs, L"DEF_column")) return;
  }
}

void clsJcModelDb::WriteAppColumn() {
  const w3nDbGroup* columns = GetMemberGroup(kKindPier);
  if (columns == nullptr) return;
  if (!Exec(L"update app_column set lZDKind = -1 , zd_ec = 0 , zd_nc = 0 , hgh = 0.0", L"app_column")) return;
  const w3nDbGroup* piers = GetDefinitionGroup(kKindPier);
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from app_column order by ID")) return;
  for (int i = 0; i < columns->GetCount() && !rs.IsEOF(); ++i, rs.MoveNext()) {
    auto* c = BlockAs<V_qelAppColumn>((*columns)[i]);
    if (c == nullptr) continue;
    V_ClsData_App_Column& r = c->rec;
    rs.Edit();
    if (BlockAs<V_ClsData_Def_ZD>(r.idPierDef) != nullptr) {
      r.nPierDefNo = static_cast<std::int32_t>(SaveIn(piers, r.idPierDef));
      modeldb::SetLong(rs, L"lZDKind", r.nPierDefNo);
    }
    if (BlockAs<V_qelAppNode>(r.idNode) != nullptr) modeldb::SetLong(rs, L"nj", SaveIn(nodes, r.idNode));
    modeldb::SetLong(rs, L"idUp", r.idUp);
    modeldb::SetDouble(rs, L"hgh", r.hgh);
    modeldb::SetDouble(rs, L"baseZ", c->GetBaseElevation());  // column bottom (mm)
    if (!Add(rs, L"app_column")) return;
  }
}

void clsJcModelDb::WriteDefZD() {
  zorDAORecordset rs(m_db.get());
  if (!ClearAndOpen(L"DEF_ZD", rs)) return;
  const w3nDbGroup* defs = GetDefinitionGroup(kKindPier);
  if (defs == nullptr) return;
  for (int i = 0; i < defs->GetCount(); ++i) {
    auto* d = BlockAs<V_ClsData_Def_ZD>((*defs)[i]);
    if (d == nullptr) continue;
    d->lID = static_cast<std::uint32_t>(i);
    rs.AddNew();
    modeldb::SetLong(rs, L"x", d->x);
    modeldb::SetLong(rs, L"y", d->y);
    modeldb::SetLong(rs, L"h", d->h);
    modeldb::SetLong(rs, L"h1", d->h1);
    modeldb::SetLong(rs, L"kind", d->kind);
    modeldb::SetLong(rs, L"idUp", d->idUp);
    modeldb::SetLong(rs, L"lID", i);
    if (!Add(rs, L"DEF_ZD")) return;
  }
}

void clsJcModelDb::WriteDefBrace() {
  zorDAORecordset rs(m_db.get());
  if (!ClearAndOpen(L"DEF_brace", rs)) return;
  const w3nDbGroup* defs = GetDefinitionGroup(kKindBrace);
  if (defs == nullptr) return;
  for (int i = 0; i < defs->GetCount(); ++i) {
    const auto* d = BlockAs<V_ClsData_Def_Column>((*defs)[i]);
    if (d == nullptr) continue;
    rs.AddNew();
    rs.SetFieldValue(L"name", COleVariant(d->GetName()));
    modeldb::SetLong(rs, L"k", d->k);
    modeldb::SetLong(rs, L"b", d->b);
    modeldb::SetLong(rs, L"h", d->h);
    modeldb::SetLong(rs, L"u", d->u);
    modeldb::SetLong(rs, L"t", d->t);
    modeldb::SetLong(rs, L"d", d->d);
    modeldb::SetLong(rs, L"f", d->f);
    modeldb::SetLong(rs, L"l", d->l);
    modeldb::SetLong(rs, L"m", d->m);
    modeldb::SetLong(rs, L"p", d->p);
    modeldb::SetLong(rs, L"igzz", d->igzz);
    modeldb::SetLong(rs, L"b1", d->b1);
    modeldb::SetLong(rs, L"lID", i);
    rs.SetFieldValue(L"poly", COleVariant(d->poly));
    SetSectionExtents(rs, *d);
    if (!Add(rs, L"DEF_brace")) return;
  }
}

void clsJcModelDb::WriteAppBrace() {
  zorDAORecordset rs(m_db.get());
  if (!ClearAndOpen(L"app_brace", rs)) return;
  const w3nDbGroup* braces = GetMemberGroup(kKindBrace);
  if (braces == nullptr) return;
  const w3nDbGroup* defs = GetDefinitionGroup(kKindBrace);
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  for (int i = 0; i < braces->GetCount(); ++i) {
    const auto* brace = BlockAs<V_qelAppBrace>((*braces)[i]);
    if (brace == nullptr) continue;
    const V_ClsData_App_Brace& r = brace->rec;
    // A brace whose section or node is gone gets no row.
    if (BlockAs<V_ClsData_Def_Column>(r.idDef) == nullptr || BlockAs<V_qelAppNode>(r.idNode) == nullptr) continue;
    rs.AddNew();
    modeldb::SetLong(rs, L"nj", SaveIn(nodes, r.idNode));
    modeldb::SetLong(rs, L"kind", SaveIn(defs, r.idDef));
    modeldb::SetLong(rs, L"ex1", r.ex1);
    modeldb::SetLong(rs, L"ey1", r.ey1);
    modeldb::SetLong(rs, L"ez1", r.ez1);
    modeldb::SetLong(rs, L"ex2", r.ex2);
    modeldb::SetLong(rs, L"ey2", r.ey2);
    modeldb::SetLong(rs, L"ez2", r.ez2);
    modeldb::SetDouble(rs, L"ang", r.ang);
    modeldb::SetLong(rs, L"ex", r.ex);
    modeldb::SetLong(rs, L"ey", r.ey);
    modeldb::SetLong(rs, L"nodeId", r.nodeId);
    modeldb::SetLong(rs, L"idUp", r.idUp);
    modeldb::SetDouble(rs, L"vX", r.dir.x);
    modeldb::SetDouble(rs, L"vY", r.dir.y);
    modeldb::SetDouble(rs, L"vZ", r.dir.z);
    modeldb::SetDouble(rs, L"ptX", r.pt.x);
    modeldb::SetDouble(rs, L"ptY", r.pt.y);
    modeldb::SetDouble(rs, L"ptZ", r.pt.z);
    if (!Add(rs, L"app_brace")) return;
  }
}

void clsJcModelDb::ReadColumnPiers() {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  {
    w3nDbGroup* piers = GetDefinitionGroup(kKindPier, true);
    zorDAORecordset rs(m_db.get());
    if (rs.Open(dbOpenDynaset, L"select * from DEF_ZD order by ID"))
      for (; !rs.IsEOF(); rs.MoveNext()) {
        auto* d = new V_ClsData_Def_ZD;
        d->x = DbLong(rs, L"x");
        d->y = DbLong(rs, L"y");
        d->h = DbLong(rs, L"h");
        d->h1 = DbLong(rs, L"h1");
        d->lID = static_cast<std::uint32_t>(DbLong(rs, L"lID"));
        d->kind = DbLong(rs, L"kind");
        d->idUp = DbLong(rs, L"idUp");
        piers->Append(db->AddBlock(d));
      }
  }
  {
    w3nDbGroup* sections = GetDefinitionGroup(kKindColumn, true);
    zorDAORecordset rs(m_db.get());
    if (rs.Open(dbOpenDynaset, L"select * from DEF_column order by ID"))
      for (; !rs.IsEOF(); rs.MoveNext()) {
        auto* d = new V_ClsData_Def_Column;
        ReadSection(rs, *d);
        sections->Append(db->AddBlock(d));
      }
  }
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  const int nodeCount = nodes ? nodes->GetCount() : 0;
  w3nDbGroup* columns = GetMemberGroup(kKindPier, true);
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from app_column order by ID")) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    auto* c = new V_qelAppColumn;
    V_ClsData_App_Column& r = c->rec;
    const long nj = DbLong(rs, L"nj");
    // A row on no node keeps its place in the group, so that rows and entities pair by position.
    r.idNode = nj >= 0 && nj < nodeCount ? (*nodes)[nj] : w3nUniqueID::ERR;
    r.nDefNo = DbLong(rs, L"kind");
    r.ex = DbDouble(rs, L"ex");
    r.ey = DbDouble(rs, L"ey");
    r.ez = DbDouble(rs, L"ez");
    r.ang = DbDouble(rs, L"ang") * std::numbers::pi / 180.0;
    r.nPierDefNo = DbLong(rs, L"lZDKind");
    r.idUp = DbLong(rs, L"idUp");
    r.hgh = DbDouble(rs, L"hgh");
    r.idDef = FindIdByDefNo(kKindColumn, r.nDefNo);
    r.idPierDef = r.nPierDefNo == -1 ? w3nUniqueID::ERR : FindIdByDefNo(kKindPier, r.nPierDefNo);
    const w3nUniqueID id = columns->Append(db->AddBlock(c));
    if (auto* node = BlockAs<V_qelAppNode>(r.idNode)) node->AddLinkedId(id);
  }
}
