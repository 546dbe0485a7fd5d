// Tables "DEF_DJ" and "app_DJ": isolated-footing definitions (lID = save number + 1) and the
// footings, whose offsets and angle are stored relative to the column on their node.
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/BearingColumns.h"
#include "data/DbValues.h"
#include "data/DefinitionRows.h"
#include "entities/FoundationEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/clsJcModelDb.h"
#include "entities/PickServices.h"
#include "tables/RecordsetValues.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;

CString FootingColumn(const wchar_t* name, int i) {
  CString s;
  s.Format(L"%s%d", name, i);
  return s;
}

// The column standing on a node, null when none.
const V_qelAppColumn* ColumnOn(const V_qelAppNode* node) {
  return node != nullptr ? dynamic_cast<const V_qelAppColumn*>(FindLinkedMember(node->links, 4)) : nullptr;
}

}  // namespace

bool clsJcModelDb::ClearAndOpen(const wchar_t* table, zorDAORecordset& rs) {
  CString sql;
  sql.Format(L"delete * from %s", table);
  if (!Exec(sql, table)) return false;
  sql.Format(L"select * from %s", table);
  if (rs.Open(dbOpenDynaset, sql)) return true;
  if (m_failedTable.IsEmpty()) m_failedTable = table;
  return false;
}

void clsJcModelDb::WriteDefDJ() {
  WriteDefinitionRows<V_ClsData_Def_DJ>(L"DEF_DJ", kKindDJ, [](zorDAORecordset& rs, V_ClsData_Def_DJ& d, int i) {
    d.lID = static_cast<std::uint32_t>(i + 1);
    modeldb::SetLong(rs, L"lID", i + 1);
    modeldb::SetLong(rs, L"kind", d.kind);
    modeldb::SetLong(rs, L"n", d.nSteps);
    modeldb::SetLong(rs, L"ak", d.ak);
    modeldb::SetLong(rs, L"asx", d.asx);
    modeldb::SetLong(rs, L"asy", d.asy);
    modeldb::SetLong(rs, L"ecx", d.ecx);
    modeldb::SetLong(rs, L"ecy", d.ecy);
    for (int j = 0; j < d.nSteps && j < 5; ++j) {
      modeldb::SetLong(rs, FootingColumn(L"s", j), d.s[j]);
      modeldb::SetLong(rs, FootingColumn(L"b", j), d.b[j]);
      modeldb::SetLong(rs, FootingColumn(L"h", j), d.h[j]);
    }
    modeldb::SetLong(rs, L"lBeamB1", d.beamB[0]);
    modeldb::SetLong(rs, L"lBeamB2", d.beamB[1]);
    modeldb::SetLong(rs, L"lBeamH1", d.beamH[0]);
    modeldb::SetLong(rs, L"lBeamH2", d.beamH[1]);
    modeldb::SetLong(rs, L"lDis1", d.beamDist[0]);
    modeldb::SetLong(rs, L"lDis2", d.beamDist[1]);
    modeldb::SetLong(rs, L"lBeamBearing", d.beamDir);
  });
}

void clsJcModelDb::WriteAppDJ() {
  zorDAORecordset rs(m_db.get());
  if (!ClearAndOpen(L"app_DJ", rs)) return;
  const w3nDbGroup* footings = GetMemberGroup(kKindDJ);
  if (footings == nullptr) return;
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  const w3nDbGroup* defs = GetDefinitionGroup(kKindDJ);
  auto save = [](const w3nDbGroup* g, const w3nUniqueID& id) -> long { return g ? g->IndexOf(id) : -1; };
  for (int i = 0; i < footings->GetCount(); ++i) {
    auto* f = BlockAs<V_qelAppDJ>((*footings)[i]);
    if (f == nullptr) continue;
    V_ClsData_App_DJ& r = f->rec;
    const auto* node = BlockAs<V_qelAppNode>(r.idNode);
    // Plan offset of the centre from the node in global axes.
    double x = 0, y = 0;
    OffsetPointPolar(r.ex, r.ey, r.ang, x, y);
    double ang = r.ang, ex = r.ex, ey = r.ey;
    if (const V_qelAppColumn* column = ColumnOn(node)) f->ToColumnRelative(column->rec, ang, ex, ey);
    const long nodeNo = save(nodes, r.idNode);
    r.nDefNo = static_cast<std::int32_t>(save(defs, r.idDef) + 1);
    rs.AddNew();
    modeldb::SetLong(rs, L"nj", nodeNo);
    modeldb::SetLong(rs, L"kind", r.nDefNo);
    modeldb::SetDouble(rs, L"ex", ex);
    modeldb::SetDouble(rs, L"ey", ey);
    modeldb::SetDouble(rs, L"ang", ang * kDeg);
    modeldb::SetDouble(rs, L"ex2", x);
    modeldb::SetDouble(rs, L"ey2", y);
    modeldb::SetDouble(rs, L"ang2", ang);
    modeldb::SetLong(rs, L"nMarkCho", r.nMarkCho);
    modeldb::SetDouble(rs, L"dBotElevat", r.dBotElevat);
    modeldb::SetLong(rs, L"isBGAbs", r.isBGAbs);
    SetBearingColumns(rs, r);
    // Base elevation: the column bottom at the footing's node (mm).
    modeldb::SetDouble(rs, L"baseZ", f->GetBaseElevation());
    if (!Add(rs, L"app_DJ")) return;
    for (const w3nUniqueID& further : f->furtherNodes) {
      rs.AddNew();
      modeldb::SetLong(rs, L"nj", save(nodes, further));
      modeldb::SetLong(rs, L"kind", -(nodeNo + 1));
      if (!Add(rs, L"app_DJ")) return;
    }
  }
}

void clsJcModelDb::ReadDefDJ(const wchar_t* sql) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  w3nDbGroup* defs = GetDefinitionGroup(kKindDJ, true);
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, sql)) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    auto* d = new V_ClsData_Def_DJ;
    d->lID = static_cast<std::uint32_t>(DbLong(rs, L"lID"));
    d->kind = DbLong(rs, L"kind");
    // At most five steps; a stored count below one keeps the bottom step.
    d->nSteps = static_cast<std::int32_t>(std::clamp(DbLong(rs, L"n"), 1L, 5L));
    d->ak = DbLong(rs, L"ak");
    d->asx = DbLong(rs, L"asx");
    d->asy = DbLong(rs, L"asy");
    d->ecx = DbLong(rs, L"ecx");
    d->ecy = DbLong(rs, L"ecy");
    for (int j = 0; j < d->nSteps; ++j) {
      d->s[j] = DbLong(rs, FootingColumn(L"s", j));
      d->b[j] = DbLong(rs, FootingColumn(L"b", j));
      d->h[j] = DbLong(rs, FootingColumn(L"h", j));
    }
    d->beamB[0] = DbLong(rs, L"lBeamB1");
    d->beamB[1] = DbLong(rs, L"lBeamB2");
    d->beamH[0] = DbLong(rs, L"lBeamH1");
    d->beamH[1] = DbLong(rs, L"lBeamH2");
    d->beamDist[0] = DbLong(rs, L"lDis1");
    d->beamDist[1] = DbLong(rs, L"lDis2");
    d->beamDir = DbLong(rs, L"lBeamBearing");
    defs->Append(db->AddBlock(d));
  }
}

void clsJcModelDb::ReadAppDJ(const wchar_t* sql) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  const int nodeCount = nodes ? nodes->GetCount() : 0;
  zorDAORecordset rs(m_db.get());
  if (nodes == nullptr || !rs.Open(dbOpenDynaset, sql)) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    const long nj = DbLong(rs, L"nj"), kind = DbLong(rs, L"kind");
    if (nj < 0 || nj >= nodeCount) continue;  // a row on no node is skipped
    auto* node = BlockAs<V_qelAppNode>((*nodes)[nj]);
    if (kind < 0) {
      // A further node of the combined footing on node |kind| - 1.
      LinkFootingToExtraNode(kind, (*nodes)[nj]);
      continue;
    }
    auto* f = new V_qelAppDJ;
    V_ClsData_App_DJ& r = f->rec;
    r.nDefNo = kind;
    r.idNode = (*nodes)[nj];
    r.ex = DbDouble(rs, L"ex");
    r.ey = DbDouble(rs, L"ey");
    r.ang = DbDouble(rs, L"ang") / kDeg;
    r.nMarkCho = DbLong(rs, L"nMarkCho");
    r.dBotElevat = DbDouble(rs, L"dBotElevat");
    r.isBGAbs = DbLong(rs, L"isBGAbs");
    ReadBearingColumns(rs, r);
    r.idDef = FindIdByDefNo(kKindDJ, kind);
    if (const V_qelAppColumn* column = ColumnOn(node)) f->CombineOffset(column->rec);
    const w3nUniqueID id = GetMemberGroup(kKindDJ, true)->Append(db->AddBlock(f));
    if (node != nullptr) node->AddLinkedId(id);
  }
}
