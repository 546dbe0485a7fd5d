// The base members and raft haunches of the superstructure, collected for the foundation model.
#include "entities/UpperMembers.h"

#include "data/CalParaRecords.h"
#include "entities/FoundationEntities.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "data/V_ClsData_Def_Column.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "data/V_ClsData_Def_RaftY.h"
#include "data/V_ClsData_Def_ZD.h"
#include "session/EditServices.h"
#include "entities/EntityServices.h"
#include "superstructure/qelCadNewData.h"

namespace {

using qelND::CQelDataBase;
using qelND::CQelDataBrace;
using qelND::CQelDataColumn;
using qelND::CQelDataGrid;
using qelND::CQelDataNode;
using qelND::CQelDataProject;

constexpr unsigned kNoId = static_cast<unsigned>(-1);

// The first column standing on a node at the other end of one of the node's grids.
const CQelDataColumn* FindColumnAboveNode(const CQelDataProject& project, const CQelDataNode& node) {
  for (unsigned gridId : node.GetObjects(-2)) {
    const auto* grid = dynamic_cast<const CQelDataGrid*>(project.GetObject(gridId));
    if (grid == nullptr) continue;
    unsigned a = 0, b = 0;
    grid->GetEnds(a, b);
    const unsigned other = a == node.GetID() ? b : a;
    if (other == kNoId) continue;
    const auto* upper = dynamic_cast<const CQelDataNode*>(project.GetObject(other));
    if (upper == nullptr) continue;
    for (unsigned id : upper->GetObjects(11))
      if (const auto* column = dynamic_cast<const CQelDataColumn*>(project.GetObject(id))) return column;
  }
  return nullptr;
}

}  // namespace

int AddUpperSection(UpperMemberSet&, const qelND::CQelDataSection& section, std::vector<UpperSectionEntry>& list) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].id == section.GetID()) return static_cast<int>(i);
  UpperSectionEntry e;
  for (int i = 0; i < 10; ++i) e.values[i] = section.GetValues()[i];
  for (int v : section.GetIntegers()) {
    CString part;
    part.Format(L"%d,", v);
    e.integers += part;
  }
  e.id = section.GetID();
  list.push_back(e);
  return static_cast<int>(list.size()) - 1;
}

void ReadBaseColumnsAndBraces(UpperMemberSet& set, UpperNodeTable& nodes, int& count) {
  if (g_JcPara.nRead3D == 0) return;
  CQelDataProject* project = getProjEx();
  if (project == nullptr || project->GetModel() == nullptr) return;
  qelRedlyr(-1);
  int running = 0;
  for (unsigned id : project->GetModel()->GetObjects(-1)) {
    if (id == kNoId) continue;
    const auto* node = dynamic_cast<const CQelDataNode*>(project->GetObject(id));
    if (node == nullptr || !node->IsBaseNode()) continue;
    if (static_cast<int>(nodes.size()) <= count) nodes.resize(static_cast<std::size_t>(count) + 1);
    UpperNodeRecord& r = nodes[static_cast<std::size_t>(count)];
    r = UpperNodeRecord();
    r.x = node->x, r.y = node->y, r.z = node->z;
    r.number = running;
    r.zf = static_cast<float>(node->z);
    r.id = static_cast<int>(node->GetID());
    if (const CQelDataColumn* column = FindColumnAboveNode(*project, *node)) {
      // Without a section the entry stays unfinished; the next base node takes its place.
      if (column->GetSection() == nullptr) continue;
      auto rec = std::make_unique<UpperColumnRecord>();
      rec->sectionIndex = AddUpperSection(set, *column->GetSection(), set.columnSections);
      rec->ang = column->ang;
      rec->ex = column->ex, rec->ey = column->ey, rec->ez = column->ez;
      rec->hgh = 0;
      rec->idUp = static_cast<std::int32_t>(column->GetID());
      rec->value = column->m_value;
      rec->nodeIndex = count;
      set.columnsByNode[count] = rec.get();
      set.columns.push_back(std::move(rec));
    } else {
      for (unsigned braceId : node->GetObjects(13)) {
        const auto* brace = dynamic_cast<const CQelDataBrace*>(project->GetObject(braceId));
        if (brace == nullptr || brace->GetSection() == nullptr) continue;
        const int section = AddUpperSection(set, *brace->GetSection(), set.braceSections);
        auto rec = std::make_unique<UpperBraceRecord>();
        rec->ex1 = brace->ex1, rec->ey1 = brace->ey1, rec->ez1 = brace->ez1;
        rec->ex2 = brace->ex2, rec->ey2 = brace->ey2, rec->ez2 = brace->ez2;
        rec->ex = brace->ex, rec->ey = brace->ey;
        rec->idUp = static_cast<std::int32_t>(brace->GetID());
        rec->nodeId = static_cast<std::int32_t>(node->GetID());
        double x = 0, y = 0, z = 0, dx = 0, dy = 0, dz = 0, angle = 0;
        if (!qelGetFoundationBrace(node->GetID(), brace->GetID(), x, y, z, dx, dy, dz, angle)) continue;
        rec->pt = zorZiv::zorPoint3D(x, y, z);
        rec->dir = zorZiv::zorVector3D(dx, dy, dz);
        rec->ang = angle;
        rec->sectionIndex = section;
        rec->nodeIndex = count;
        set.bracesByNode[count] = rec.get();
        set.braces.push_back(std::move(rec));
      }
    }
    ++running;
    ++count;
  }
}

namespace {

// A section definition from its entry: the ten values, the integer list as its size text.
void FillSection(V_ClsData_Def_Column& d, const UpperSectionEntry& e) {
  std::int32_t* fields[10] = {&d.k, &d.b, &d.h, &d.u, &d.t, &d.d, &d.f, &d.l, &d.m, &d.p};
  for (int i = 0; i < 10; ++i) *fields[i] = static_cast<std::int32_t>(e.values[i]);
  d.poly = e.integers;
}

w3nUniqueID At(const w3nDbGroup* group, int index) {
  return group == nullptr || index < 0 ? w3nUniqueID::ERR : (*group)[index];
}

}  // namespace

void BuildColumnAndBraceEntities(const UpperMemberSet& set) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  w3nDbGroup* braceDefs = GetDefinitionGroup(kKindBrace, true);
  for (const UpperSectionEntry& e : set.braceSections) {
    auto* d = new V_ClsData_Def_Brace;
    FillSection(*d, e);
    braceDefs->Append(db->AddBlock(d));
  }
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  for (const auto& r : set.braces) {
    auto* brace = new V_qelAppBrace;
    brace->rec = *r;
    brace->rec.idDef = At(braceDefs, r->sectionIndex);
    brace->rec.idNode = At(nodes, r->nodeIndex);
    w3nUniqueID id;
    AddEntityByKind(kKindBrace, brace, id, 0);
    if (auto* node = BlockAs<V_qelAppNode>(brace->rec.idNode)) node->AddLinkedId(id);
  }
  w3nDbGroup* columnDefs = GetDefinitionGroup(kKindColumn, true);
  for (const UpperSectionEntry& e : set.columnSections) {
    auto* d = new V_ClsData_Def_Column;
    FillSection(*d, e);
    columnDefs->Append(db->AddBlock(d));
  }
  for (const auto& r : set.columns) {
    auto* column = new V_qelAppColumn;
    column->rec = *r;
    column->rec.idDef = At(columnDefs, r->sectionIndex);
    column->rec.idNode = At(nodes, r->nodeIndex);
    // Kind 4 has no entity group: the column stands on the column layer alone, not linked.
    w3nUniqueID id;
    AddEntityByKind(kKindColumn, column, id, 0);
  }
}

UpperBraceRecord* FindBraceRecordByNode(UpperMemberSet& set, int nodeIndex) {
  const auto it = set.bracesByNode.find(nodeIndex);
  return it == set.bracesByNode.end() ? nullptr : it->second;
}

int GetUpperProjectValue(int which) {
  if (which != 1 && which != 2) return 0;
  const CQelDataProject* project = GetProjPtr();
  return project == nullptr ? 0 : project->GetValue(which);
}

void ReadRaftHaunches(UpperFoundationSet& set, int storey) {
  CQelDataProject* project = getProjEx();
  if (project == nullptr) return;
  const qelND::CQelDataStorey* s = project->GetStorey(storey);
  if (s == nullptr) return;
  for (unsigned id : s->GetObjects(-2)) {
    if (id == kNoId) continue;
    const auto* grid = dynamic_cast<const CQelDataGrid*>(project->GetObject(id));
    if (grid == nullptr) continue;
    int pairs[2][2] = {{0, 0}, {0, 0}};
    bool any = false;
    const wchar_t* names[2] = {L"RaftjyL", L"RaftjyR"};
    for (int side = 0; side < 2; ++side) {
      int type = 0;
      std::vector<double> values;
      if (!grid->GetProperty(names[side], type, values) || type != 27 || values.size() < 3) continue;
      pairs[side][0] = static_cast<int>(values[1]);
      pairs[side][1] = static_cast<int>(values[2]);
      any = true;
    }
    if (!any) continue;
    UpperHaunchEntry& e = set.haunches[grid->GetNumber()];
    e.grid = grid->GetNumber();
    e.left[0] = pairs[0][0], e.left[1] = pairs[0][1];
    e.right[0] = pairs[1][0], e.right[1] = pairs[1][1];
  }
}

namespace {

w3nUniqueID FindRaftHaunchDef(int width, int height) {
  const w3nDbGroup* defs = GetDefinitionGroup(kKindRaftY);
  if (defs != nullptr)
    for (const w3nUniqueID& id : defs->Members())
      if (const auto* d = BlockAs<V_ClsData_Def_RaftY>(id); d != nullptr && d->B == width && d->H == height) return id;
  return w3nUniqueID::ERR;
}

void ApplyHaunchToGridLine(const UpperHaunchEntry& entry, V_qelAppNet& grid) {
  const int* pairs[2] = {entry.left, entry.right};
  w3nUniqueID* targets[2] = {&grid.idDefLeft, &grid.idDefRight};
  for (int side = 0; side < 2; ++side) {
    const int* pair = pairs[side];
    if (pair[0] == 0 && pair[1] == 0) continue;
    w3nUniqueID id = FindRaftHaunchDef(pair[0], pair[1]);
    if (id == w3nUniqueID::ERR)
      if (V_ClsData_Def_RaftY* d = NewDefRaftY(pair[0], pair[1])) id = d->Getid();
    if (id != w3nUniqueID::ERR) *targets[side] = id;
  }
}

}  // namespace

void BuildFoundationEntities(UpperFoundationSet& set) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  for (const V_ClsData_RaftSlab& r : set.rafts) {
    auto* raft = new V_qelAppRaft;
    raft->rec = r;
    raft->rec.lID = GetFreeRaftNo();
    w3nUniqueID id;
    AddEntityByKind(kKindRaft, raft, id, 0);
    raft->CalcuZRange();
  }
  if (!set.beams.empty()) {
    w3nDbGroup* defs = GetDefinitionGroup(kKindFBeam, true);
    std::vector<w3nUniqueID> ids;
    for (const UpperFBeamDef& c : set.beamDefs) {
      w3nUniqueID id = w3nUniqueID::ERR;
      for (const w3nUniqueID& existing : defs->Members())
        if (const auto* d = BlockAs<V_ClsData_Def_FBeam>(existing); d != nullptr && d->b == c.b && d->h == c.h &&
                                                                  d->bb == c.bb && d->h1 == c.h1 && d->h2 == c.h2 &&
                                                                  d->ec == c.ec) {
          id = existing;
          break;
        }
      if (id == w3nUniqueID::ERR) {
        auto* d = new V_ClsData_Def_FBeam;
        d->b = c.b, d->h = c.h, d->bb = c.bb, d->h1 = c.h1, d->h2 = c.h2, d->ec = c.ec, d->idUp = c.key;
        id = defs->Append(db->AddBlock(d));
      }
      ids.push_back(id);
    }
    const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
    for (const UpperFBeam& beam : set.beams) {
      w3nUniqueID def = w3nUniqueID::ERR;
      for (std::size_t i = 0; i < set.beamDefs.size() && def == w3nUniqueID::ERR; ++i)
        if (set.beamDefs[i].key == beam.defKey) def = ids[i];
      if (def == w3nUniqueID::ERR || grids == nullptr) continue;
      V_qelAppNet* last = nullptr;
      w3nUniqueID lastId;
      bool lastHasBeam = false;
      for (const w3nUniqueID& id : grids->Members()) {
        auto* grid = BlockAs<V_qelAppNet>(id);
        if (grid == nullptr || grid->id_old != beam.grid) continue;
        auto* carried = dynamic_cast<V_qelAppFBeam*>(FindLinkedMember(grid->links, kKindFBeam));
        if (carried != nullptr) carried->rec.idDef = def;
        last = grid, lastId = id, lastHasBeam = carried != nullptr;
      }
      if (last == nullptr || lastHasBeam) continue;
      auto* fbeam = new V_qelAppFBeam;
      V_ClsData_App_FBeam& r = fbeam->rec;
      r.isBGAbs = 1;
      r.dBotElevat = beam.dBotElevat;
      r.ec = beam.ec;
      r.idStart = last->rec.idStart;
      r.idEnd = last->rec.idEnd;
      r.idGrid = lastId;
      r.padd = r.fk = r.amb = r.amd = r.fk_dd = r.hsoil_dd = 99999.0;
      r.idUp = beam.idUp;
      r.idDef = def;
      w3nUniqueID id;
      AddEntityByKind(kKindFBeam, fbeam, id, 0);
      last->AddLinkedId(id);
    }
  }
  if (!set.piers.empty()) {
    w3nDbGroup* defs = GetDefinitionGroup(kKindPier, true);
    std::vector<w3nUniqueID> ids;
    for (const UpperPierDef& c : set.pierDefs) {
      w3nUniqueID id = w3nUniqueID::ERR;
      for (const w3nUniqueID& existing : defs->Members())
        if (const auto* d = BlockAs<V_ClsData_Def_ZD>(existing);
            d != nullptr && d->kind == c.kind && d->x == c.x && d->y == c.y && d->h == c.h && d->h1 == c.h1) {
          id = existing;
          break;
        }
      if (id == w3nUniqueID::ERR) {
        auto* d = new V_ClsData_Def_ZD;
        d->kind = c.kind, d->x = c.x, d->y = c.y, d->h = c.h, d->h1 = c.h1, d->idUp = c.key;
        id = defs->Append(db->AddBlock(d));
      }
      ids.push_back(id);
    }
    const w3nDbGroup* columns = GetMemberGroup(kKindPier);
    for (const UpperPier& pier : set.piers) {
      w3nUniqueID def = w3nUniqueID::ERR;
      for (std::size_t i = 0; i < set.pierDefs.size() && def == w3nUniqueID::ERR; ++i)
        if (set.pierDefs[i].key == pier.defKey) def = ids[i];
      if (def == w3nUniqueID::ERR || columns == nullptr) continue;
      for (const w3nUniqueID& id : columns->Members()) {
        auto* column = BlockAs<V_qelAppColumn>(id);
        const auto* node = column == nullptr ? nullptr : BlockAs<V_qelAppNode>(column->rec.idNode);
        if (node != nullptr && node->rec.id_old == pier.node) {
          column->rec.idPierDef = def;
          break;
        }
      }
    }
  }
  if (!set.haunches.empty())
    if (const w3nDbGroup* grids = GetMemberGroup(kKindGrid))
      for (const w3nUniqueID& id : grids->Members()) {
        auto* grid = BlockAs<V_qelAppNet>(id);
        if (grid == nullptr || grid->id_old == 0) continue;
        if (FindLinkedMember(grid->links, kKindWall) == nullptr && FindLinkedMember(grid->links, kKindFBeam) == nullptr)
          continue;
        const auto it = set.haunches.find(grid->id_old);
        if (it != set.haunches.end()) ApplyHaunchToGridLine(it->second, *grid);
      }
  set.rafts.clear();
  set.beamDefs.clear();
  set.beams.clear();
  set.piers.clear();
  set.pierDefs.clear();
  set.haunches.clear();
}
