// Tables of the members along grid lines: foundation beams ("DEF_fbeam", "app_fbeam"), tie beams
// ("DEF_LL", "app_LL"), strip footings ("DEF_TJ", "app_tj", eccentricity stored relative to the
// wall on the grid line) and the import's wall rows ("DEF_wall", "app_wall"), updated in place.
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/BearingColumns.h"
#include "data/DbValues.h"
#include "data/DefinitionRows.h"
#include "entities/FoundationEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Beam.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "data/V_ClsData_Def_TJ.h"
#include "data/V_ClsData_Def_Wall.h"
#include "data/clsJcModelDb.h"
#include "entities/PickServices.h"
#include "session/ModellerGlobals.h"
#include "tables/RecordsetValues.h"

#include <utility>

namespace {

long SaveIn(const w3nDbGroup* g, const w3nUniqueID& id) { return g ? g->IndexOf(id) : -1; }

// Member n of a group; ERR outside it.
w3nUniqueID Member(const w3nDbGroup* g, long n) {
  return g != nullptr && n >= 0 && n < g->GetCount() ? (*g)[static_cast<int>(n)] : w3nUniqueID::ERR;
}

// The wall on a grid line, else its fill wall; null when it carries neither.
const V_qelAppWall* WallOn(const V_qelAppNet* grid) {
  if (grid == nullptr) return nullptr;
  if (auto* w = dynamic_cast<const V_qelAppWall*>(FindLinkedMember(grid->links, kKindWall))) return w;
  return dynamic_cast<const V_qelAppWall*>(FindLinkedMember(grid->links, kKindFillWall));
}

// The columns of "DEF_TJ" after "lID", "kind", "b" and "h", in write order.
std::vector<std::pair<const wchar_t*, std::int32_t V_ClsData_Def_TJ::*>> StripColumns() {
  using D = V_ClsData_Def_TJ;
  return {{L"area", &D::area},      {L"length", &D::length}, {L"b1", &D::b1},       {L"h1", &D::h1},
          {L"WLb", &D::WLb},        {L"WLh", &D::WLh},       {L"ec", &D::ec},       {L"BTop4", &D::BTop4},
          {L"tana01", &D::tana01},  {L"zj", &D::zj},         {L"gj", &D::gj},       {L"zj_l", &D::zj_l},
          {L"gj_l", &D::gj_l},      {L"HAll", &D::HAll},     {L"BTop6", &D::BTop6}, {L"HEndL", &D::HEndL},
          {L"HEndR", &D::HEndR},    {L"bw1", &D::bw1},       {L"bw2", &D::bw2},     {L"wSpace", &D::wSpace},
          {L"lArea_b", &D::lArea_b}};
}

}  // namespace

void clsJcModelDb::WriteDefFBeam() {
  WriteDefinitionRows<V_ClsData_Def_FBeam>(L"DEF_fbeam", kKindFBeam,
                                           [](zorDAORecordset& rs, V_ClsData_Def_FBeam& d, int i) {
                                             d.lID = static_cast<std::uint32_t>(i);
                                             modeldb::SetLong(rs, L"lID", i);
                                             modeldb::SetLong(rs, L"b", d.b);
                                             modeldb::SetLong(rs, L"h", d.h);
                                             modeldb::SetLong(rs, L"bb", d.bb);
                                             modeldb::SetLong(rs, L"h1", d.h1);
                                             modeldb::SetLong(rs, L"h2", d.h2);
                                             modeldb::SetLong(rs, L"ec", d.ec);
                                             modeldb::SetLong(rs, L"idUp", d.idUp);
                                           });
}

void clsJcModelDb::WriteAppFBeam() {
  zorDAORecordset rs(m_db.get());
  if (!ClearAndOpen(L"app_fbeam", rs)) return;
  const w3nDbGroup* beams = GetMemberGroup(kKindFBeam);
  if (beams == nullptr) return;
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  const w3nDbGroup* defs = GetDefinitionGroup(kKindFBeam);
  for (int i = 0; i < beams->GetCount(); ++i) {
    auto* beam = BlockAs<V_qelAppFBeam>((*beams)[i]);
    if (beam == nullptr) continue;
    V_ClsData_App_FBeam& r = beam->rec;
    const auto* grid = BlockAs<V_qelAppNet>(r.idGrid);
    if (grid == nullptr) continue;  // its grid line is gone
    // A beam spans its grid line from end to end.
    r.idStart = grid->rec.idStart;
    r.idEnd = grid->rec.idEnd;
    r.nDefNo = static_cast<std::int32_t>(SaveIn(defs, r.idDef));
    rs.AddNew();
    modeldb::SetLong(rs, L"nbg", SaveIn(nodes, r.idStart));
    modeldb::SetLong(rs, L"ned", SaveIn(nodes, r.idEnd));
    modeldb::SetLong(rs, L"ngrid", SaveIn(grids, r.idGrid));
    modeldb::SetLong(rs, L"kind", r.nDefNo);
    modeldb::SetLong(rs, L"ec", r.ec);
    modeldb::SetLong(rs, L"idUp", r.idUp);
    modeldb::SetLong(rs, L"nMarkCho", r.nMarkCho);
    modeldb::SetDouble(rs, L"dBotElevat", r.dBotElevat);
    modeldb::SetLong(rs, L"isBGAbs", r.isBGAbs);
    modeldb::SetDouble(rs, L"fl_njl", r.fl_njl);
    modeldb::SetDouble(rs, L"fl_njr", r.fl_njr);
    SetBearingColumns(rs, r);
    // Base elevation: the column bottom at the beam's start node (mm).
    modeldb::SetDouble(rs, L"baseZ", beam->GetBaseElevation());
    rs.SetFieldValue(L"strY", COleVariant(beam->GetHaunchText()));
    if (!Add(rs, L"app_fbeam")) return;
  }
}

void clsJcModelDb::ReadDefFBeam(const wchar_t* sql) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  w3nDbGroup* defs = GetDefinitionGroup(kKindFBeam, true);
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, sql)) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    auto* d = new V_ClsData_Def_FBeam;
    d->lID = static_cast<std::uint32_t>(DbLong(rs, L"lID"));
    d->b = DbLong(rs, L"b");
    d->h = DbLong(rs, L"h");
    d->bb = DbLong(rs, L"bb");
    d->h1 = DbLong(rs, L"h1");
    d->h2 = DbLong(rs, L"h2");
    d->ec = DbLong(rs, L"ec");
    d->idUp = DbLong(rs, L"idUp");
    defs->Append(db->AddBlock(d));
  }
}

void clsJcModelDb::ReadAppFBeam(const wchar_t* sql) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, sql)) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    auto* beam = new V_qelAppFBeam;
    V_ClsData_App_FBeam& r = beam->rec;
    r.idStart = Member(nodes, DbLong(rs, L"nbg"));
    r.idEnd = Member(nodes, DbLong(rs, L"ned"));
    r.nDefNo = DbLong(rs, L"kind");
    r.ec = DbLong(rs, L"ec");
    // The beam's grid line also for a beam added in the foundation model ("jcAdd" 1): the writer
    // writes only beams on a grid line, so one read without it would be lost at the next save.
    r.idGrid = Member(grids, DbLong(rs, L"ngrid"));
    r.nMarkCho = DbLong(rs, L"nMarkCho");
    r.dBotElevat = DbDouble(rs, L"dBotElevat");
    r.isBGAbs = DbLong(rs, L"isBGAbs");
    r.fl_njl = DbDouble(rs, L"fl_njl");
    r.fl_njr = DbDouble(rs, L"fl_njr");
    ReadBearingColumns(rs, r);
    COleVariant up;
    if (rs.GetFieldValue(L"idUp", up) && up.vt != VT_NULL && up.vt != VT_EMPTY) r.idUp = DbLong(rs, L"idUp");
    COleVariant text;
    beam->SetHaunchesFromText(rs.GetFieldValue(L"strY", text) && text.vt == VT_BSTR ? CString(text.bstrVal) : CString());
    r.idDef = FindIdByDefNo(kKindFBeam, r.nDefNo);
    const w3nUniqueID id = GetMemberGroup(kKindFBeam, true)->Append(db->AddBlock(beam));
    if (auto* grid = BlockAs<V_qelAppNet>(r.idGrid)) grid->AddLinkedId(id);
    beam->RecalcPlanOutline();
  }
}

void clsJcModelDb::WriteDefLL() {
  WriteDefinitionRows<V_ClsData_Def_Beam>(L"DEF_LL", kKindLL, [](zorDAORecordset& rs, V_ClsData_Def_Beam& d, int i) {
    d.lID = static_cast<std::uint32_t>(i);
    modeldb::SetLong(rs, L"B", d.B);
    modeldb::SetLong(rs, L"H", d.H);
    modeldb::SetLong(rs, L"zj", d.zj);
    modeldb::SetLong(rs, L"gj", d.gj);
    modeldb::SetLong(rs, L"lID", i);
  });
}

void clsJcModelDb::WriteAppLL() {
  zorDAORecordset rs(m_db.get());
  if (!ClearAndOpen(L"app_LL", rs)) return;
  const w3nDbGroup* ties = GetMemberGroup(kKindLL);
  if (ties == nullptr) return;
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  const w3nDbGroup* defs = GetDefinitionGroup(kKindLL);
  for (int i = 0; i < ties->GetCount(); ++i) {
    auto* tie = BlockAs<V_qelAppLL>((*ties)[i]);
    if (tie == nullptr) continue;
    V_ClsData_App_Entity_LL& r = tie->rec;
    if (r.idGrid == w3nUniqueID::ERR) {
      // The grid line joining the tie beam's two nodes, when there is one.
      if (const auto* start = BlockAs<V_qelAppNode>(r.idStart))
        if (const V_qelAppNet* grid = start->FindGridLineTo(r.idEnd)) r.idGrid = grid->Getid();
    }
    const long gridNo = r.idGrid == w3nUniqueID::ERR ? 0 : SaveIn(grids, r.idGrid);
    r.nDefNo = static_cast<std::int32_t>(SaveIn(defs, r.idDef));
    rs.AddNew();
    modeldb::SetLong(rs, L"nbg", SaveIn(nodes, r.idStart));
    modeldb::SetLong(rs, L"ned", SaveIn(nodes, r.idEnd));
    modeldb::SetLong(rs, L"ngrid", gridNo);
    modeldb::SetLong(rs, L"kind", r.nDefNo);
    modeldb::SetLong(rs, L"ec", r.ec);
    modeldb::SetDouble(rs, L"dBotElevat", r.dBotElevat);
    modeldb::SetLong(rs, L"isBGAbs", r.isBGAbs);
    modeldb::SetDouble(rs, L"fMD", r.fMD);
    modeldb::SetDouble(rs, L"fML", r.fML);
    modeldb::SetLong(rs, L"iHinge", r.iHinge);
    if (!Add(rs, L"app_LL")) return;
  }
}

void clsJcModelDb::ReadDefLL() {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  w3nDbGroup* defs = GetDefinitionGroup(kKindLL, true);
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from DEF_LL order by ID")) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    auto* d = new V_ClsData_Def_Beam;
    d->B = DbLong(rs, L"B");
    d->H = DbLong(rs, L"H");
    d->zj = DbLong(rs, L"zj");
    d->gj = DbLong(rs, L"gj");
    d->lID = static_cast<std::uint32_t>(DbLong(rs, L"lID"));
    defs->Append(db->AddBlock(d));
  }
}

void clsJcModelDb::ReadAppLL() {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from app_LL order by ID")) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    auto* tie = new V_qelAppLL;
    V_ClsData_App_Entity_LL& r = tie->rec;
    r.idStart = Member(nodes, DbLong(rs, L"nbg"));
    r.idEnd = Member(nodes, DbLong(rs, L"ned"));
    // "ngrid" 0 also stands for none: the grid line is taken only when it joins the two nodes.
    const auto* grid = BlockAs<V_qelAppNet>(Member(grids, DbLong(rs, L"ngrid")));
    if (grid != nullptr && ((grid->rec.idStart == r.idStart && grid->rec.idEnd == r.idEnd) ||
                            (grid->rec.idStart == r.idEnd && grid->rec.idEnd == r.idStart)))
      r.idGrid = grid->Getid();
    else
      r.idGrid = w3nUniqueID::ERR;
    r.nDefNo = DbLong(rs, L"kind");
    r.ec = DbLong(rs, L"ec");
    r.dBotElevat = DbDouble(rs, L"dBotElevat");
    r.isBGAbs = DbLong(rs, L"isBGAbs");
    r.fMD = DbDouble(rs, L"fMD");
    r.fML = DbDouble(rs, L"fML");
    r.iHinge = DbLong(rs, L"iHinge");
    r.idDef = FindIdByDefNo(kKindLL, r.nDefNo);
    const w3nUniqueID id = GetMemberGroup(kKindLL, true)->Append(db->AddBlock(tie));
    for (const w3nUniqueID& end : {r.idStart, r.idEnd})
      if (auto* node = BlockAs<V_qelAppNode>(end)) node->AddLinkedId(id, 1);
    if (auto* g = BlockAs<V_qelAppNet>(r.idGrid)) g->AddLinkedId(id);
  }
}

void clsJcModelDb::WriteDefTJ() {
  WriteDefinitionRows<V_ClsData_Def_TJ>(L"DEF_TJ", kKindTJ, [](zorDAORecordset& rs, V_ClsData_Def_TJ& d, int i) {
    d.lID = static_cast<std::uint32_t>(i + 1);
    d.area = static_cast<std::int32_t>(d.GetBodyArea());
    modeldb::SetLong(rs, L"lID", i + 1);
    modeldb::SetLong(rs, L"kind", d.kind);
    modeldb::SetLong(rs, L"b", d.b);
    modeldb::SetLong(rs, L"h", d.h);
    for (const auto& [column, field] : StripColumns()) modeldb::SetLong(rs, column, d.*field);
  });
}

void clsJcModelDb::WriteAppTJ() {
  zorDAORecordset rs(m_db.get());
  if (!ClearAndOpen(L"app_tj", rs)) return;
  const w3nDbGroup* strips = GetMemberGroup(kKindTJ);
  if (strips == nullptr) return;
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  const w3nDbGroup* defs = GetDefinitionGroup(kKindTJ);
  for (int i = 0; i < strips->GetCount(); ++i) {
    auto* strip = BlockAs<V_qelAppTJ>((*strips)[i]);
    if (strip == nullptr) continue;
    V_ClsData_App_TJ& r = strip->rec;
    const V_qelAppWall* wall = WallOn(BlockAs<V_qelAppNet>(r.idGrid));
    if (wall == nullptr) continue;  // no wall on its grid line: no row
    const long gridNo = SaveIn(grids, r.idGrid);
    r.nDefNo = static_cast<std::int32_t>(SaveIn(defs, r.idDef) + 1);
    rs.AddNew();
    modeldb::SetLong(rs, L"nbg", SaveIn(nodes, r.idStart));
    modeldb::SetLong(rs, L"ned", SaveIn(nodes, r.idEnd));
    modeldb::SetLong(rs, L"ngrid", gridNo);
    modeldb::SetLong(rs, L"kind", r.nDefNo);
    modeldb::SetLong(rs, L"ec", r.ec - wall->rec.ec);
    modeldb::SetLong(rs, L"nMarkCho", r.nMarkCho);
    modeldb::SetDouble(rs, L"dBotElevat", r.dBotElevat);
    modeldb::SetLong(rs, L"isBGAbs", r.isBGAbs);
    SetBearingColumns(rs, r);
    if (!Add(rs, L"app_tj")) return;
    for (const w3nUniqueID& further : strip->furtherGrids) {
      rs.AddNew();
      modeldb::SetLong(rs, L"nbg", SaveIn(nodes, r.idStart));
      modeldb::SetLong(rs, L"ned", SaveIn(nodes, r.idEnd));
      modeldb::SetLong(rs, L"ngrid", SaveIn(grids, further));
      modeldb::SetLong(rs, L"kind", -(gridNo + 1));
      modeldb::SetLong(rs, L"ec", 0);
      modeldb::SetDouble(rs, L"dBotElevat", r.dBotElevat);
      modeldb::SetLong(rs, L"isBGAbs", r.isBGAbs);
      SetBearingColumns(rs, r);
      if (!Add(rs, L"app_tj")) return;
    }
  }
}

void clsJcModelDb::ReadDefTJ(const wchar_t* sql) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  w3nDbGroup* defs = GetDefinitionGroup(kKindTJ, true);
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, sql)) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    auto* d = new V_ClsData_Def_TJ;
    d->lID = static_cast<std::uint32_t>(DbLong(rs, L"lID"));
    d->kind = DbLong(rs, L"kind");
    d->b = DbLong(rs, L"b");
    d->h = DbLong(rs, L"h");
    for (const auto& [column, field] : StripColumns()) d->*field = DbLong(rs, column);
    // A definition the superstructure import wrote: the overhang of lime-soil and plain-concrete
    // strips from the height and the bar code.
    if (g_ProjectFlag == 1 && (d->kind == 0 || d->kind == 1) && d->zj != 0)
      d->lArea_b = static_cast<std::int32_t>(d->h / (d->zj * 0.001));
    defs->Append(db->AddBlock(d));
  }
}

void clsJcModelDb::ReadAppTJ(const wchar_t* sql) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, sql)) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    const long kind = DbLong(rs, L"kind");
    auto* grid = BlockAs<V_qelAppNet>(Member(grids, DbLong(rs, L"ngrid")));
    if (kind < 0) {
      // A further grid line of the strip footing on grid line |kind| - 1.
      LinkStripFootingToExtraGridLine(kind, DbLong(rs, L"ngrid"));
      continue;
    }
    auto* strip = new V_qelAppTJ;
    V_ClsData_App_TJ& r = strip->rec;
    r.idStart = Member(nodes, DbLong(rs, L"nbg"));
    r.idEnd = Member(nodes, DbLong(rs, L"ned"));
    r.idGrid = grid != nullptr ? grid->Getid() : w3nUniqueID::ERR;
    r.nDefNo = kind;
    r.ec = DbLong(rs, L"ec");
    r.nMarkCho = DbLong(rs, L"nMarkCho");
    r.dBotElevat = DbDouble(rs, L"dBotElevat");
    r.isBGAbs = DbLong(rs, L"isBGAbs");
    ReadBearingColumns(rs, r);
    r.idDef = FindIdByDefNo(kKindTJ, kind);
    const w3nUniqueID id = GetMemberGroup(kKindTJ, true)->Append(db->AddBlock(strip));
    if (grid != nullptr) grid->AddLinkedId(id);
  }
}

void clsJcModelDb::WriteAppWall() {
  const w3nDbGroup* walls = GetMemberGroup(kKindWall);
  if (walls == nullptr) return;
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from app_wall order by ID")) return;
  for (int i = 0; i < walls->GetCount() && !rs.IsEOF(); ++i, rs.MoveNext()) {
    const auto* wall = BlockAs<V_qelAppWall>((*walls)[i]);
    if (wall == nullptr) continue;
    rs.Edit();
    modeldb::SetDouble(rs, L"hgh", wall->rec.hgh);
    if (BlockAs<V_qelAppNet>(wall->rec.idGrid) != nullptr) modeldb::SetLong(rs, L"ngrid", SaveIn(grids, wall->rec.idGrid));
    if (!Add(rs, L"app_wall")) return;
  }
}

void clsJcModelDb::ReadWalls() {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  w3nDbGroup* defs = GetDefinitionGroup(kKindWall, true);
  {
    zorDAORecordset rs(m_db.get());
    if (rs.Open(dbOpenDynaset, L"select * from DEF_wall order by ID"))
      for (; !rs.IsEOF(); rs.MoveNext()) {
        auto* d = new V_ClsData_Def_Wall;
        d->lID = static_cast<std::uint32_t>(DbLong(rs, L"lID"));
        d->lW = DbLong(rs, L"lW");
        d->k = DbLong(rs, L"k");
        d->m = DbLong(rs, L"m");
        defs->Append(db->AddBlock(d));
      }
  }
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  w3nDbGroup* walls = GetMemberGroup(kKindWall, true);
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from app_wall order by ID")) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    auto* wall = new V_qelAppWall;
    V_ClsData_App_Entity_Wall& r = wall->rec;
    r.idStart = Member(nodes, DbLong(rs, L"nbg"));
    r.idEnd = Member(nodes, DbLong(rs, L"ned"));
    r.nDefNo = DbLong(rs, L"kind");
    r.idGrid = Member(grids, DbLong(rs, L"ngrid"));
    r.ec = DbLong(rs, L"ec");
    r.ez = DbLong(rs, L"ez");
    r.hgh = DbDouble(rs, L"hgh");
    r.ndist_bg = DbLong(rs, L"ndist_bg");
    r.nlen_hole = DbLong(rs, L"nlen_hole");
    r.nStyle = DbLong(rs, L"nStyle") != 0 ? 1 : 0;
    r.idDef = FindIdByDefNo(kKindWall, r.nDefNo);
    // Walls keep their place in the group whatever they stand on: rows and entities pair by position.
    const w3nUniqueID id = walls->Append(db->AddBlock(wall));
    if (auto* grid = BlockAs<V_qelAppNet>(r.idGrid)) grid->AddLinkedId(id);
  }
  // Strip footings were read with the eccentricity relative to the wall: back to the grid line's.
  if (const w3nDbGroup* strips = GetMemberGroup(kKindTJ))
    for (int i = 0; i < strips->GetCount(); ++i)
      if (auto* strip = BlockAs<V_qelAppTJ>((*strips)[i]))
        if (const V_qelAppWall* w = WallOn(BlockAs<V_qelAppNet>(strip->rec.idGrid))) strip->rec.ec += w->rec.ec;
}
