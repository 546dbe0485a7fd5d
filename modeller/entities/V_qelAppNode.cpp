#include "entities/V_qelAppNode.h"

#include "data/FoundationEntities.h"
#include "data/MemberEntities.h"
#include "data/MemberGroups.h"
#include "shell/ModellerGlobals.h"
#include "w3n/w3nSerializeFilter.h"

#include <algorithm>
#include <cmath>

namespace {

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

// The tip a linked member shows over a node or grid line; members without a tip add nothing.
void AppendMemberTip(const w3nDbBlock* block, CString& tip) {
  (void)block;
  (void)tip;
}

}  // namespace

LoadDisplayState& GetLoadDisplayState() {
  static LoadDisplayState state;
  return state;
}

void RecordUndoOf(const w3nDbBlock& block) {
  w3nDataBase* db = Db();
  if (!block.Getid().IsErr() && db->IsRecordingUndo() && db->GetBlock(block.Getid()) == &block)
    db->OpenForWrite(block.Getid());
}

bool LinkedMembers::RemoveLinkedId(const w3nUniqueID& id) {
  const auto it = std::find(m_ids.begin(), m_ids.end(), id);
  if (it == m_ids.end()) return false;
  m_ids.erase(it);
  return true;
}

w3nDbBlock* LinkedMembers::FindFirstOfKind(int kind) const {
  for (const w3nUniqueID& id : m_ids)
    if (w3nDbBlock* b = Db()->GetBlock(id); b != nullptr && b->GetMemberKind() == kind) return b;
  return nullptr;
}

void LinkedMembers::Serialize(w3nSerializeFilter* f) {
  if (f->IsStoring()) {
    *f << static_cast<std::uint32_t>(m_ids.size());
    for (const w3nUniqueID& id : m_ids) *f << id;
    return;
  }
  std::uint32_t count = 0;
  *f >> count;
  m_ids.clear();
  // A count beyond the stream ends at its end with the archive exception.
  for (std::uint32_t i = 0; i < count; ++i) {
    w3nUniqueID id;
    *f >> id;
    m_ids.push_back(id);
  }
}

void SerializeDoubles(w3nSerializeFilter* f, std::vector<double>& values) {
  if (f->IsStoring()) {
    *f << static_cast<std::int32_t>(values.size());
    for (double v : values) *f << v;
    return;
  }
  std::int32_t count = 0;
  *f >> count;
  values.clear();
  for (std::int32_t i = 0; i < count; ++i) {
    double v = 0;
    *f >> v;
    values.push_back(v);
  }
}

void V_qelAppNode::Serialize(w3nSerializeFilter* f) {
  v_AppEntityBase::Serialize(f);
  if (f->IsStoring()) {
    *f << rec.x << rec.y << rec.z;
    links.Serialize(f);
    SerializeDoubles(f, addLoads);
    loads.Serialize(f);
    *f << rec.jcAdd << rec.id_old;
    return;
  }
  *f >> rec.x >> rec.y >> rec.z;
  links.Serialize(f);
  SerializeDoubles(f, addLoads);
  if (g_nDataVersion > 10011) loads.Serialize(f);
  if (g_nDataVersion > 10014) *f >> rec.jcAdd;
  if (g_nDataVersion > 10016) *f >> rec.id_old;
}

void V_qelAppNode::Draw(w3nDrawContext& dc) const { dc.Point(rec.x, rec.y); }

void V_qelAppNode::AddLinkedId(const w3nUniqueID& id, int undo) {
  if (undo != 0) RecordUndoOf(*this);
  links.AddLinkedId(id);
}

int V_qelAppNode::RemoveLinkedId(const w3nUniqueID& id) {
  const auto& ids = links.GetLinkedIds();
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) return 0;
  RecordUndoOf(*this);
  links.RemoveLinkedId(id);
  return 1;
}

w3nDbBlock* V_qelAppNode::FindLinkedMember(int kind) const {
  if (kind != 4 && kind != 0x40000 && kind != 32) return nullptr;
  return links.FindFirstOfKind(kind);
}

V_qelAppDJ* V_qelAppNode::FindLinkedFooting(int kind, int& other, int mode) {
  other = 0;
  if (kind != 8) return nullptr;
  auto* footing = dynamic_cast<V_qelAppDJ*>(links.FindFirstOfKind(8));
  if (footing == nullptr) return nullptr;
  other = footing->rec.idNode != Getid() ? 1 : 0;
  if (mode == 1 || (mode == 2 && other == 1)) links.RemoveLinkedId(footing->Getid());
  return footing;
}

int V_qelAppNode::GetLinkedKinds() const {
  int kinds = 0;
  for (const w3nUniqueID& id : links.GetLinkedIds()) {
    const w3nDbBlock* b = Db()->GetBlock(id);
    if (b == nullptr) continue;
    switch (b->GetMemberKind()) {
      case 8: kinds |= 8; break;
      case 32: kinds |= 0x20; break;
      case 4: kinds |= 4; break;
      case 0x40000: kinds |= 0x40000; break;
      case 2:
        kinds |= 2;
        for (const w3nUniqueID& m : static_cast<const V_qelAppNet*>(b)->links.GetLinkedIds())
          if (const w3nDbBlock* on = Db()->GetBlock(m)) {
            const int k = on->GetMemberKind();
            if (k == 128) kinds |= 0x80;
            if (k == 4096) kinds |= 0x1000;
            if (k == 256) kinds |= 0x100;
          }
        break;
      default: break;
    }
  }
  return kinds;
}

int V_qelAppNode::CollectLinkedMembers(int kind, std::vector<w3nDbBlock*>& list) const {
  list.clear();
  for (const w3nUniqueID& id : links.GetLinkedIds()) {
    w3nDbBlock* b = Db()->GetBlock(id);
    if (b == nullptr) continue;
    if (kind == 1024 || kind == 2) {
      if (b->GetMemberKind() == kind) list.push_back(b);
    } else if (auto* grid = dynamic_cast<V_qelAppNet*>(b)) {
      if (w3nDbBlock* m = grid->FindLinkedMember(kind)) list.push_back(m);
    }
  }
  return list.empty() ? 0 : 1;
}

V_qelAppNet* V_qelAppNode::FindGridLineTo(const w3nUniqueID& other) const {
  for (const w3nUniqueID& id : links.GetLinkedIds()) {
    auto* grid = BlockAs<V_qelAppNet>(id);
    if (grid == nullptr) continue;
    const w3nUniqueID& a = grid->rec.idStart;
    const w3nUniqueID& b = grid->rec.idEnd;
    if ((a == Getid() && b == other) || (a == other && b == Getid())) return grid;
  }
  return nullptr;
}

int V_qelAppNode::UpdateLinkedColumnHeight(double elevation, int keepReferenced) {
  auto* column = dynamic_cast<V_qelAppColumn*>(links.FindFirstOfKind(4));
  if (column == nullptr) return 0;
  // Columns refer to no other entity yet: keepReferenced changes nothing.
  (void)keepReferenced;
  RecordUndoOf(*column);
  column->rec.hgh = rec.z - elevation + column->rec.ez;
  return 1;
}

int V_qelAppNode::UpdateLinkedWallsHeight(double elevation) {
  int changed = 0;
  for (const w3nUniqueID& id : links.GetLinkedIds()) {
    const auto* grid = BlockAs<V_qelAppNet>(id);
    auto* wall = grid ? dynamic_cast<V_qelAppWall*>(grid->FindLinkedMember(256)) : nullptr;
    if (wall == nullptr) continue;
    RecordUndoOf(*wall);
    wall->rec.hgh = rec.z - elevation + wall->rec.ez;
    changed = 1;
  }
  return changed;
}

void V_qelAppNode::GetCoordinates(double& x, double& y, double& z) const {
  x = rec.x;
  y = rec.y;
  z = rec.z;
}

void V_qelAppNode::GetNodeData(double& x, double& y, double& z, int& jcAdd) const {
  GetCoordinates(x, y, z);
  jcAdd = rec.jcAdd;
}

void V_qelAppNode::SetPosition(double x, double y, double z, int jcAdd) {
  rec.x = x;
  rec.y = y;
  rec.z = z;
  rec.jcAdd = jcAdd;
}

void V_qelAppNode::ShowTip(CString& tip) const {
  tip.Empty();
  for (const w3nUniqueID& id : links.GetLinkedIds()) {
    const w3nDbBlock* b = Db()->GetBlock(id);
    if (b == nullptr) continue;
    const int kind = b->GetMemberKind();
    if (kind == 8 || kind == 32 || kind == 4) {
      AppendMemberTip(b, tip);
    } else if (const auto* grid = dynamic_cast<const V_qelAppNet*>(b)) {
      for (const w3nUniqueID& m : grid->links.GetLinkedIds())
        if (const w3nDbBlock* on = Db()->GetBlock(m)) {
          const int k = on->GetMemberKind();
          if (k == 128 || k == 4096 || k == 256) AppendMemberTip(on, tip);
        }
    }
  }
}

void V_qelAppNode::Erase() {
  const std::vector<w3nUniqueID> linked = links.GetLinkedIds();
  for (const w3nUniqueID& id : linked)
    if (auto* e = dynamic_cast<v_AppEntityBase*>(Db()->GetBlock(id))) e->Erase();
  RecordUndoOf(*this);
  links.clear();
  const w3nUniqueID self = Getid();
  Db()->EraseBlock(self);
}
