#include "tables/ReadModelIntoDrawing.h"

#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"
#include "entities/FoundationEntities.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Beam.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Wall.h"
#include "data/clsJcModelDb.h"
#include "data/clsSerialize.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppQL.h"
#include "entities/v_AppEntityBase.h"
#include "session/ModellerGlobals.h"

#include <list>

namespace {

constexpr int kKindQBeam = 2048;

// Every member of the kind's group that has no layer yet stands on the layer of layerKind.
void PutOnLayer(int groupKind, int layerKind, std::uint64_t layer) {
  const w3nDbGroup* group = GetMemberGroup(groupKind);
  if (group == nullptr) return;
  for (const w3nUniqueID& id : group->Members())
    if (auto* e = BlockAs<v_AppEntityBase>(id); e != nullptr && e->GetLayerId().IsErr())
      e->SetLayerId(w3nUniqueID(static_cast<std::int64_t>(layer), layerKind));
}

// A delegated step with its kind's layer current: the members it made stand on that layer.
template <class Step>
void OnLayer(int groupKind, int layerKind, Step step) {
  const std::uint64_t layer = SetCurrentLayerByKind(layerKind);
  step();
  PutOnLayer(groupKind, layerKind, layer);
}

// A node or grid line of a group by its save number; ERR for a number outside the group.
w3nUniqueID Member(const w3nDbGroup* group, long save) {
  return group != nullptr && save >= 0 ? (*group)[static_cast<int>(save)] : w3nUniqueID::ERR;
}

void LinkToGrid(const w3nUniqueID& grid, const w3nUniqueID& member) {
  if (auto* g = BlockAs<V_qelAppNet>(grid)) g->AddLinkedId(member);
}

// Beam definitions of tie beams and QBeams: "B", "H", "zj", "gj", "lID".
template <class Def, class Fill>
void ReadDefinitions(zorDAORecordset& rs, const wchar_t* sql, int kind, Fill fill) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  w3nDbGroup* defs = GetDefinitionGroup(kind, true);
  if (!rs.Open(dbOpenDynaset, sql)) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    auto* d = new Def;
    fill(rs, *d);
    defs->Append(db->AddBlock(d));
  }
  rs.Close();
}

void ReadBeamDefinitions(zorDAORecordset& rs, const wchar_t* sql, int kind) {
  ReadDefinitions<V_ClsData_Def_Beam>(rs, sql, kind, [](zorDAORecordset& r, V_ClsData_Def_Beam& d) {
    d.B = DbLong(r, L"B");
    d.H = DbLong(r, L"H");
    d.zj = DbLong(r, L"zj");
    d.gj = DbLong(r, L"gj");
    d.lID = static_cast<std::uint32_t>(DbLong(r, L"lID"));
  });
}

// Entities of a line-member table: each appended to its kind's group and linked to its grid line.
template <class Entity, class Make>
void ReadLineMembers(zorDAORecordset& rs, const wchar_t* sql, int kind, Make make) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  const std::uint64_t layer = SetCurrentLayerByKind(kind);
  w3nDbGroup* group = GetMemberGroup(kind, true);
  if (!rs.Open(dbOpenDynaset, sql)) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    Entity* e = make(rs);
    if (auto* base = dynamic_cast<v_AppEntityBase*>(static_cast<w3nDbBlock*>(e)))
      base->SetLayerId(w3nUniqueID(static_cast<std::int64_t>(layer), kind));
    const w3nUniqueID id = group->Append(db->AddBlock(e));
    e->Setid(id);  // with its save number: the member number
    LinkToGrid(e->rec.idGrid, id);
  }
  rs.Close();
}

void ReadQBeams(zorDAORecordset& rs) {
  ReadBeamDefinitions(rs, L"select * from DEF_QL order by ID", kKindQBeam);
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  ReadLineMembers<V_qelAppQL>(rs, L"select * from app_QL order by ID", kKindQBeam, [&](zorDAORecordset& r) {
    auto* beam = new V_qelAppQL;
    V_ClsData_App_Entity_L& rec = beam->rec;
    rec.idStart = Member(nodes, DbLong(r, L"nbg"));
    rec.idEnd = Member(nodes, DbLong(r, L"ned"));
    rec.nDefNo = DbLong(r, L"kind");
    rec.ec = DbLong(r, L"ec");
    rec.idGrid = Member(grids, DbLong(r, L"ngrid"));
    rec.idDef = FindIdByDefNo(kKindQBeam, rec.nDefNo);
    return beam;
  });
}

// Fill walls: walls of style 1 in their own group; "ngrid" taken only when 0 or more.
void ReadFillWalls(zorDAORecordset& rs) {
  ReadDefinitions<V_ClsData_Def_Wall>(rs, L"select * from DEF_fwall order by ID", kKindFillWall,
                                      [](zorDAORecordset& r, V_ClsData_Def_Wall& d) {
                                        d.lW = DbLong(r, L"lW");
                                        d.lID = static_cast<std::uint32_t>(DbLong(r, L"lID"));
                                      });
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  ReadLineMembers<V_qelAppWall>(rs, L"select * from app_fwall order by ID", kKindFillWall, [&](zorDAORecordset& r) {
    auto* wall = new V_qelAppWall(kKindFillWall);
    V_ClsData_App_Entity_Wall& rec = wall->rec;
    rec.nStyle = 1;
    rec.idStart = Member(nodes, DbLong(r, L"nbg"));
    rec.idEnd = Member(nodes, DbLong(r, L"ned"));
    rec.nDefNo = DbLong(r, L"kind");
    rec.ec = DbLong(r, L"ec");
    rec.hgh = DbDouble(r, L"hgh");
    rec.ez = DbLong(r, L"ez");
    if (const long grid = DbLong(r, L"ngrid"); grid >= 0) rec.idGrid = Member(grids, grid);
    rec.idDef = FindIdByDefNo(kKindFillWall, rec.nDefNo);
    return wall;
  });
}

// Every member drawn once all are read: a member's drawing reads the nodes, grid lines and
// members it stands on.
void DrawMembers() {
  for (int kind : std::initializer_list<int>{kKindNode, kKindGrid, kKindRaft, kKindPier, kKindDJ, kKindHouJiaoDai, kKindAssistLine, kKindFBeam,
                   kKindPile, kKindDais, kKindLL, kKindQBeam, kKindTJ, kKindFillWall, kKindWall}) {
    const w3nDbGroup* group = GetMemberGroup(kind);
    if (group == nullptr) continue;
    for (const w3nUniqueID& id : group->Members())
      if (w3nDbBlock* block = w3nDbAdministrator::GetWorkingDataBase()->GetBlock(id)) {
        block->OpenforWrite(true, false);
        block->Close();
      }
  }
}

}  // namespace

void ReadModelIntoDrawing(clsJcModelDb& db) {
  w3nDataBase* drawing = w3nDbAdministrator::GetWorkingDataBase();
  // The parameter block first: its version gates the records of every later block of the file.
  EnsureParameterBlock();
  SetCurrentLayerByKind(kKindWall);
  g_ProjectFlag = db.ReadProjFlag();
  // The loads in the layout the save writes: the newer one when the combinations come from the
  // superstructure.
  const bool newerLoads = g_DataSource.IsNotLoadCombByJC() != 0;
  OnLayer(kKindNode, kKindNode, [&] { db.ReadNodes(); });
  if (newerLoads)
    db.ReadLoadV2Point();
  else
    db.ReadLoads();
  OnLayer(kKindRaft, kKindRaft, [&] { db.ReadRaftSlab(); });
  db.ReadDefRaftY();
  OnLayer(kKindGrid, kKindGrid, [&] { db.ReadIwag(); });
  if (newerLoads)
    db.ReadLoadV2LineCal();
  else
    db.ReadLoadsLineV1();
  db.ReadLoadsFuJia();
  CollectNodeElevations(1, 0);
  OnLayer(kKindPier, kKindColumn, [&] { db.ReadColumnPiers(); });
  db.ReadDefDJ(L"select * from DEF_DJ order by ID");
  OnLayer(kKindDJ, kKindDJ, [&] {
    db.ReadAppDJ(L"select * from app_DJ where kind>=0 order by ID");
    db.ReadAppDJ(L"select * from app_DJ where kind<0 order by ID");
  });
  OnLayer(kKindHouJiaoDai, kKindHouJiaoDai, [&] { db.ReadHouJiaoDai(); });
  // A model the superstructure import has just built has no assist lines of its own yet.
  if (g_ProjectFlag == 0) OnLayer(kKindAssistLine, kKindAssistLine, [&] { db.ReadAssistLine(); });
  db.ReadDefFBeam(L"select * from DEF_fbeam order by ID");
  OnLayer(kKindFBeam, kKindFBeam, [&] {
    db.ReadAppFBeam(L"select * from App_fbeam where jcAdd <>1 order by ID");
    db.ReadAppFBeam(L"select * from App_fbeam where jcAdd <>0 order by ID");
  });
  db.ReadDefPiles();
  OnLayer(kKindPile, kKindPile, [&] { db.ReadSinglePiles(); });

  std::list<V_ClsData_Def_Dais*> defs;
  db.ReadDefDais(L"select * from DEF_dais order by ID", defs);
  w3nDbGroup* capDefs = GetDefinitionGroup(kKindDais, true);
  for (V_ClsData_Def_Dais* def : defs) capDefs->Append(drawing->AddBlock(def));

  std::list<V_qelAppDais*> caps;
  db.ReadAppDais(L"select * from app_dais  order by ID", caps);
  const std::uint64_t capLayer = SetCurrentLayerByKind(kKindDais);
  w3nDbGroup* capGroup = GetMemberGroup(kKindDais, true);
  for (V_qelAppDais* cap : caps) {
    cap->rec.idDef = FindIdByDefNo(kKindDais, cap->nDefNo);
    cap->SetLayerId(w3nUniqueID(static_cast<std::int64_t>(capLayer), kKindDais));
    const w3nUniqueID id = capGroup->Append(drawing->AddBlock(cap));
    cap->Setid(id);  // with its save number: the cap's member number
    if (auto* node = BlockAs<V_qelAppNode>(cap->rec.idNode)) node->AddLinkedId(id, 1);
  }
  db.ReadDefLL();
  OnLayer(kKindLL, kKindLL, [&] { db.ReadAppLL(); });

  zorDAORecordset rs(db.GetDatabase());
  ReadQBeams(rs);
  db.ReadDefTJ(L"select * from DEF_TJ order by ID");
  OnLayer(kKindTJ, 4099, [&] {
    db.ReadAppTJ(L"select * from app_TJ where kind>=0 order by ID");
    db.ReadAppTJ(L"select * from app_TJ where kind<0 order by ID");
  });
  ReadFillWalls(rs);
  // Walls after the strip footings: the strips' eccentricities, stored relative to the wall on
  // their grid line, are turned back into their own once the walls are there.
  OnLayer(kKindWall, kKindWall, [&] { db.ReadWalls(); });
  DrawMembers();
}
