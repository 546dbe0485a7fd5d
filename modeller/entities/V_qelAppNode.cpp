/*
 * Stores, draws and edits a node of the plan network and keeps the links between it and its
 * members. A node holds ids only: each use looks the entity up in the working database and skips
 * an id that no longer resolves. Footings, caps, columns and grid lines are one step away, while
 * beams, strips and walls are reached through the links of a grid line. A recorded link change
 * must save the node first and alter the list afterwards, or undo would bring back the altered
 * list. Drawing also depends on the shared load display state, which decides whether load texts
 * accompany the point.
 */
#include "entities/V_qelAppNode.h"

#include "entities/FoundationEntities.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/V_qelAppWall.h"
#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppColumn.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nSerializeFilter.h"

#include <algorithm>
#include <cmath>

namespace {

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

// The tip a linked member shows over a node or grid line, ended by "\r\n".
void AppendMemberTip(const w3nDbBlock* block, CString& tip) {
  // ShowTip may empty the string it is given, as the node's own does, so each member writes into a
  // separate string that is then appended.
  CString own;
  block->ShowTip(own);
  tip += own;
  tip += L"\r\n";
}

}  // namespace

LoadDisplayState& GetLoadDisplayState() {
  // One instance serves all callers; a change to it shows in a node only once that node's ReDraw
  // runs again.
  static LoadDisplayState state;
  return state;
}

void RecordUndoOf(const w3nDbBlock& block) {
  w3nDataBase* db = Db();
  // Call this before the change, since the state at this moment is what undo restores. The pointer
  // comparison leaves out a copy that carries the same id but is not the block in the drawing.
  if (!block.Getid().IsErr() && db->IsRecordingUndo() && db->GetBlock(block.Getid()) == &block)
    db->OpenForWrite(block.Getid());
}

void EraseLinkedMember(const w3nUniqueID& id) {
  auto* member = dynamic_cast<v_AppEntityBase*>(Db()->GetBlock(id));
  if (member == nullptr) return;
  // The kind is read first because Erase may remove the member, after which the pointer must not
  // be used.
  const int kind = member->GetMemberKind();
  member->Erase();
  // The id is looked up again because the member's own Erase may already have taken it out of the
  // drawing; the second removal then falls away.
  if ((kind == 8 || kind == 32 || kind == 128 || kind == 1024 || kind == 4096) && Db()->GetBlock(id) != nullptr)
    Db()->EraseBlock(id);
}

bool LinkedMembers::RemoveLinkedId(const w3nUniqueID& id) {
  const auto it = std::find(m_ids.begin(), m_ids.end(), id);
  if (it == m_ids.end()) return false;
  // The remaining ids keep their order, on which FindFirstOfKind relies. Removing 5 from 5, 7, 5
  // leaves 7, 5.
  m_ids.erase(it);
  return true;
}

int LinkedMembers::RemoveRecorded(const w3nDbBlock& owner, const w3nUniqueID& id) {
  // Searching before recording keeps an absent id from leaving an empty change in the undo step.
  if (std::find(m_ids.begin(), m_ids.end(), id) == m_ids.end()) return 0;
  RecordUndoOf(owner);
  RemoveLinkedId(id);
  return 1;
}

w3nDbBlock* LinkedMembers::FindFirstOfKind(int kind) const {
  // Kinds are compared for equality, not as bit masks, so a combination of kinds cannot be asked
  // for here.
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
    // The list grows with the ids really read; nothing is reserved from the count, so a damaged
    // count causes no huge allocation up front.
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
  // The count is signed: zero or a negative number runs no pass and leaves the list empty.
  for (std::int32_t i = 0; i < count; ++i) {
    double v = 0;
    *f >> v;
    values.push_back(v);
  }
}

void V_qelAppNode::Serialize(w3nSerializeFilter* f) {
  v_AppEntityBase::Serialize(f);
  // The layout is positional, so reading must follow exactly this order. Storing ignores the data
  // version and writes every field.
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
  // The comparisons are strict: version 10011 itself has no load record. A file of version 10015
  // yields loads and jcAdd but not id_old, and a skipped field keeps the value it had.
  if (g_nDataVersion > 10011) loads.Serialize(f);
  if (g_nDataVersion > 10014) *f >> rec.jcAdd;
  if (g_nDataVersion > 10016) *f >> rec.id_old;
}

void V_qelAppNode::Draw(w3nDrawContext& dc) const {
  if (GetPartCount() == 0) dc.Point(rec.x, rec.y);
}

namespace {

constexpr std::uint32_t kPlacedIn3DColour = 0xFFFFB4;

// A multi-line load text at the point: height 300, lines in order.
void AppendLoadText(w3nDbBlockMesh& mesh, const std::vector<CString>& lines, const w3nPoint3d& at, int align,
                    double angleDeg, std::uint32_t colour, const w3nUniqueID& layer) {
  CString text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += L"\n";
    text += lines[i];
  }
  // All lines form a single text part, so one SetColor call colours the whole block.
  const int part = mesh.AppendText(text.GetString(), at, 300.0, 0.0, angleDeg, align, {0, 0, 1}, {1, 0, 0}, 0,
                                   w3nUniqueID::ERR, at, layer);
  if (w3nDbMeshPart* p = mesh.GetPart(part)) p->SetColor(colour, 1);
}

CString Line(const wchar_t* format, double value) {
  CString s;
  s.Format(format, value);
  return s;
}

}  // namespace

void V_qelAppNode3D::ReDraw() {
  const int part = AppendPoint(GetPosition(), 0, GetLayerId());
  if (w3nDbMeshPart* p = GetPart(part)) p->SetColor(kPlacedIn3DColour, 1);
}

void V_qelAppNode::ReDraw() {
  const w3nPoint3d at = GetPosition();
  const int part = AppendPoint(at, 0, GetLayerId());
  if (rec.jcAdd == 2)
    if (w3nDbMeshPart* p = GetPart(part)) p->SetColor(kPlacedIn3DColour, 1);
  const LoadDisplayState& show = GetLoadDisplayState();
  // Past this point two independent texts may follow, the additional loads and the chosen case,
  // both at the node's position.
  if (show.editing == 0 && show.chosenCase < 0) return;
  if (show.editing != 0 && !addLoads.empty()) {
    // Dead plus live of each component; a damaged list shows its missing values as 0.
    auto sum = [this](std::size_t i) {
      // With ten values sum(3) adds entries 3 and 8, dead and live Vx. With only seven, entry 8
      // counts as 0.
      return (i < addLoads.size() ? addLoads[i] : 0.0) + (i + 5 < addLoads.size() ? addLoads[i + 5] : 0.0);
    };
    AppendLoadText(*this,
                   {Line(L"Vx = %.0f", sum(3)), Line(L"Vy = %.0f", sum(4)), Line(L"N = %.0f", sum(0)),
                    Line(L"Mx = %.0f", sum(1)), Line(L"My = %.0f", sum(2))},
                   at, 4, 0.0, 0xFFFF, GetLayerId());
  }
  const int c = show.chosenCase;
  // This range check must precede the indexing below; m_showLoads additionally switches the case
  // text for this node alone.
  if (c < 0 || c >= LoadCaseValues::kCases || m_showLoads == 0) return;
  const auto& v = loads.dValues;
  const std::size_t i = static_cast<std::size_t>(c);
  // A case at or below this threshold draws nothing, not even the node number.
  if (loads.AbsSum(c) <= 1.0) return;
  std::vector<CString> lines;
  if (show.showNumber != 0) {
    CString number;
    number.Format(L"编号：%d", static_cast<int>(GetNumber()));
    lines.push_back(number);
  }
  // The first index of dValues is the component (N, Mx, My, Vx, Vy), the second the case; the text
  // lists the shears first, hence 3, 4, 0, 1, 2.
  for (const CString& l : {Line(L"Vx = %.0f", v[3][i]), Line(L"Vy = %.0f", v[4][i]), Line(L"N =  %.0f", v[0][i]),
                           Line(L"Mx = %.0f", v[1][i]), Line(L"My = %.0f", v[2][i])})
    lines.push_back(l);
  AppendLoadText(*this, lines, at, 4, 0.0, loads.lCustom != 0 ? 0xFFFF : 0xCDEAF8, GetLayerId());
}

void V_qelAppNode::GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const {
  rows.push_back(VexPropertyItemInfo::Heading(L"节点坐标"));
  rows.push_back(VexPropertyItemInfo::Row(L"X", 10004, 4));
  rows.push_back(VexPropertyItemInfo::Row(L"Y", 10005, 4));
  rows.push_back(VexPropertyItemInfo::Row(L"Z", 10006, 4));
  rows.push_back(VexPropertyItemInfo::Heading(L"其它信息"));
  rows.push_back(VexPropertyItemInfo::Row(L"节点号", 18000, 4));
}

int V_qelAppNode::GetPropertyValue(long id, VexPropertyItemData& value) const {
  value.type = 5;
  switch (id) {
    case 10004: value.value = rec.x; return 1;
    case 10005: value.value = rec.y; return 1;
    case 10006: value.value = rec.z; return 1;
    case 18000: {
      const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
      // The index counts from 0, so the first node shows 1; without a node group, -1 + 1 gives 0.
      value.value = (nodes != nullptr ? nodes->IndexOf(Getid()) : -1) + 1;
      return 1;
    }
    default: return v_AppEntityBase::GetPropertyValue(id, value);
  }
}

int V_qelAppNode::ChangePropertyValue(long id, const VexPropertyItemData& value) {
  switch (id) {
    case 10004: rec.x = value.value; return 1;
    case 10005: rec.y = value.value; return 1;
    case 10006: rec.z = value.value; return 1;
    default: return v_AppEntityBase::ChangePropertyValue(id, value);
  }
}

void V_qelAppNode::AddLinkedId(const w3nUniqueID& id, int undo) {
  // Recording comes before the append so that undo returns to a list without the new id.
  if (undo != 0) RecordUndoOf(*this);
  links.AddLinkedId(id);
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
  // A combined footing is linked to several nodes but names one in idNode; at the others this
  // yields 1.
  other = footing->rec.idNode != Getid() ? 1 : 0;
  // Only this node's link goes; the footing stays in the drawing and the returned pointer remains
  // usable.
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
        // The cast is unchecked and rests on V_qelAppNet being the class that reports kind 2. A
        // node with a column and one line carrying a beam and a wall gives 4 + 2 + 0x80 + 0x100 =
        // 0x186.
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
    // Tie beams and grid lines are linked to the node itself and compared directly. Any other kind
    // is sought one step further, on the grid lines, so a column or footing standing on the node
    // is not found this way.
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
  column->OpenforWrite(true, true);
  // With z 0, an elevation of -1500 and ez -200 the height becomes 0 + 1500 - 200 = 1300. The
  // change lies between OpenforWrite and Close so that the column is drawn again.
  column->rec.hgh = rec.z - elevation + column->rec.ez;
  column->Close();
  return 1;
}

int V_qelAppNode::UpdateLinkedWallsHeight(double elevation) {
  int changed = 0;
  for (const w3nUniqueID& id : links.GetLinkedIds()) {
    const auto* grid = BlockAs<V_qelAppNet>(id);
    auto* wall = grid ? dynamic_cast<V_qelAppWall*>(grid->FindLinkedMember(256)) : nullptr;
    if (wall == nullptr) continue;
    wall->OpenforWrite(true, true);
    // The height follows this node's z alone. A wall can be reached from both end nodes of its
    // line, so after a call on each the later one decides.
    wall->rec.hgh = rec.z - elevation + wall->rec.ez;
    wall->Close();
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
          // Tie beams on a line are left out of the tip, as are those linked to the node directly.
          if (k == 128 || k == 4096 || k == 256) AppendMemberTip(on, tip);
        }
    }
  }
}

void V_qelAppNode::Erase() {
  // The loop needs a copy: an erased grid line removes itself from its nodes, which changes this
  // node's list during the walk. An id standing twice is harmless, as a lookup that finds nothing
  // returns at once.
  const std::vector<w3nUniqueID> linked = links.GetLinkedIds();
  for (const w3nUniqueID& id : linked) EraseLinkedMember(id);
  RecordUndoOf(*this);
  links.clear();
  // The id is copied out first so that the erasing call does not depend on a value inside the
  // block being removed.
  const w3nUniqueID self = Getid();
  Db()->EraseBlock(self);
}
