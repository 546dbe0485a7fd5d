/*
 * Holds what placed entities share: pool memory, saving and copying, layer, elevation range, plan
 * boxes, label, definition cache and zoom. Seating goes through the member groups:
 * UpdateLinkedWalls and UpdateLinkedPiles walk a group and call the virtual SeatOnMember on its
 * entities, which changes nothing in this base. m_top and m_bottom are a cache that CalcuZRange
 * fills from the mesh parts, so it has to run after the parts change and before the range is read.
 * m_layerId is passed to the label and ring solids and is saved with the entity.
 */
#include "entities/v_AppEntityBase.h"

#include "data/MemberGroups.h"
#include "data/MemberLabels.h"
#include "data/V_ClsData_Def_Base.h"
#include "entities/MemberKinds.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/huxSelection.h"
#include "w3n/w3nInterfaceMgr.h"
#include "w3n/w3nMempool.h"
#include "w3n/w3nSerializeFilter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

void* v_AppEntityBase::operator new(std::size_t size) {
  // The chunk setting is a static of the pool class, so it is raised for this one request and put
  // back to 32 straight after.
  w3nMempool::m_stObjs = 128;
  void* block = w3nMempool::GetInstance(nullptr)->allocate(size);
  w3nMempool::m_stObjs = 32;
  // A throwing operator new must not return null, as the constructor would then run on it.
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

// The size must match the one allocated, so an entity deleted through a base pointer needs a
// virtual destructor.
void v_AppEntityBase::operator delete(void* block, std::size_t size) {
  if (block == nullptr) return;
  std::memset(block, 0, size);
  w3nMempool::GetInstance(nullptr)->deallocate(block, size);
}

long v_AppEntityBase::GetClassType() const { return w3nDbBlockClassID::GetClassId(GetClassNameW()); }

const wchar_t* v_AppEntityBase::GetLayerName() const {
  if (!m_layerId.IsErr())
    if (const drawing::Layer* layer = drawing::Current().FindLayer(static_cast<std::uint64_t>(m_layerId.GetHandle())))
      return layer->rec.GetName().c_str();
  return MemberKindLayerName(m_layerId.IsErr() ? GetMemberKind() : m_layerId.GetSave());
}

// Loading must read in the order of storing: base part, layer id, index. The index goes through a
// 32-bit integer to fix its width in the stream. The elevations and the definition pointer are not
// written here and have to be worked out again after a load.
void v_AppEntityBase::Serialize(w3nSerializeFilter* f) {
  w3nDbBlock::Serialize(f);
  if (f->IsStoring())
    *f << m_layerId << static_cast<std::int32_t>(m_showIndex);
  else {
    std::int32_t index = 0;
    *f >> m_layerId >> index;
    m_showIndex = index;
  }
}

v_AppEntityBase* v_AppEntityBase::Clone() const {
  w3nDbBlock* copy = w3nDbBlock::Clone();
  if (v_AppEntityBase* entity = AsAppEntityBase(copy)) return entity;
  // A copy that is not an entity is deleted here; otherwise it passes to the caller.
  delete copy;
  return nullptr;
}

v_AppEntityBase* v_AppEntityBase::AsAppEntityBase(w3nDbBlock* block) { return dynamic_cast<v_AppEntityBase*>(block); }

const v_AppEntityBase* v_AppEntityBase::AsAppEntityBase(const w3nDbBlock* block) {
  return dynamic_cast<const v_AppEntityBase*>(block);
}

void v_AppEntityBase::Update() {
  OpenforWrite(true, true);
  Close();
}

namespace {

template <class F>
void ForEachInGroup(int kind, F f) {
  w3nDbGroup* group = GetMemberGroup(kind);
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  if (group == nullptr) return;
  // Works on a copy of the member list, so the callback may change the group during the walk. Ids
  // without an entity block are skipped.
  const std::vector<w3nUniqueID> members = group->Members();
  for (const w3nUniqueID& id : members)
    if (v_AppEntityBase* e = v_AppEntityBase::AsAppEntityBase(db->GetBlock(id))) f(e);
}

}  // namespace

unsigned v_AppEntityBase::GetNumber() const {
  const int save = Getid().GetSave();
  // Numbers start at 1: save index 0 gives 1.
  if (save >= 0) return static_cast<unsigned>(1 + save);
  // An id given out by the block table alone: the entity's place in its kind's group.
  const int kind = GetMemberKind() == kKindColumn ? kKindPier : GetMemberKind();
  const w3nDbGroup* group = GetMemberGroup(kind);
  const int at = group != nullptr ? group->IndexOf(Getid()) : -1;
  // Third in the group means index 2 and number 3; without a group, -1 gives 0.
  return static_cast<unsigned>(at + 1);
}

// The groups are offered this member whole, so each SeatOnMember override must decide for itself
// whether the member concerns it. Groups 256 and 512 are finished before the columns start.
void v_AppEntityBase::UpdateLinkedWalls() {
  for (int kind : {256, 512}) ForEachInGroup(kind, [this](v_AppEntityBase* wall) { wall->SeatOnMember(this); });
  ForEachInGroup(8192, [this](v_AppEntityBase* column) { column->SeatOnMember(this); });
}

void v_AppEntityBase::UpdateLinkedPiles(v_AppEntityBase* member) {
  if (member == nullptr) return;
  ForEachInGroup(16, [member](v_AppEntityBase* pile) { pile->SeatOnMember(member); });
}

bool v_AppEntityBase::SeatOnMember(v_AppEntityBase*) { return false; }

void v_AppEntityBase::CalcuZRange() {
  bool first = true;
  for (const w3nDbMeshPart& part : Parts()) {
    // A hidden part ends the search, so the order of the parts matters; a part without a box is
    // only passed over.
    if (part.GetShowInfo() == nullptr) break;
    w3nDbBoundBox box;
    if (!part.GetBoundBox(box)) continue;
    // The first box replaces the old values, which lets the range shrink: a cached 3000 to 0
    // becomes 1000 to 500 for a box of that height, where comparing with the old values would have
    // kept 3000 and 0.
    if (first) {
      m_top = box.maxZ, m_bottom = box.minZ;
      first = false;
    } else {
      m_top = std::max(m_top, box.maxZ), m_bottom = std::min(m_bottom, box.minZ);
    }
  }
}

namespace {

// Corner 1 (least x, greatest y) and corner 2 (greatest x, least y) of the points, at z.
template <class P>
void PlanBox(const P* points, int count, double z, w3nPoint3d& c1, w3nPoint3d& c2) {
  if (points == nullptr || count <= 0) return;
  double minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
  for (int i = 1; i < count; ++i) {
    minX = std::min(minX, points[i].x), maxX = std::max(maxX, points[i].x);
    minY = std::min(minY, points[i].y), maxY = std::max(maxY, points[i].y);
  }
  // Points (1, 5), (4, 2) and (3, 7) give corner 1 (1, 7) and corner 2 (4, 2).
  c1 = {minX, maxY, z};
  c2 = {maxX, minY, z};
}

}  // namespace

void v_AppEntityBase::GetPlanBox2D(const zorPoint2D* points, int count, w3nPoint3d& c1, w3nPoint3d& c2) const {
  PlanBox(points, count, 0.0, c1, c2);
}

void v_AppEntityBase::GetPlanBox3D(const w3nPoint3d* points, int count, w3nPoint3d& c1, w3nPoint3d& c2) const {
  // The first point's z is read before PlanBox makes its own check, so null and empty input must
  // be caught here as well.
  PlanBox(points, count, points != nullptr && count > 0 ? points[0].z : 0.0, c1, c2);
}

void v_AppEntityBase::GetShowBox(w3nPoint3d& c1, w3nPoint3d& c2) const {
  const w3nDbMeshPart* part = GetPart(m_showIndex);
  w3nDbBoundBox box;
  if (part == nullptr || part->GetShowInfo() == nullptr || !part->GetBoundBox(box)) return;
  // Corner 1 has the least x and y and corner 2 the greatest, unlike the corners from PlanBox.
  c1 = {box.minX, box.minY, 0.0};
  c2 = {box.maxX, box.maxY, 0.0};
}

double v_AppEntityBase::GetDefHeight() const {
  // A cached definition is used without asking GetDef, so a changed definition id shows here only
  // after LookUpDefinition has run again. GetDefArea works the same way.
  const V_ClsData_Def_Base* def = m_pDef ? m_pDef : GetDef();
  return def ? def->GetTotalHeight() : 0.0;
}

double v_AppEntityBase::GetDefArea() const {
  const V_ClsData_Def_Base* def = m_pDef ? m_pDef : GetDef();
  return def ? def->GetArea() : 0.0;
}

void v_AppEntityBase::CreateLabel() {
  if (g_MemberLabelsShown == 0 || w3nDbBlock::m_bTempDraw != 0) return;
  w3nPoint3d at;
  double angle = 0.0;
  CString text;
  GetLabelPosition(at, angle, 0);
  GetLabelText(text);
  // GetLabelPosition answers in radians, while the text is placed in degrees.
  const double degrees = NormalizeAngleDeg(angle);
  const int part = AppendText(text.GetString(), at, g_LabelTextHeight, 0.0, degrees, 6, {0, 0, 1}, {1, 0, 0}, 0,
                              w3nUniqueID::ERR, {0, 0, 0}, m_layerId);
  if (w3nDbMeshPart* p = GetPart(part)) p->SetColor(g_LabelColour, 1);
}

V_ClsData_Def_Base* v_AppEntityBase::LookUpDefinition(const w3nUniqueID& defId) const {
  // The cache is overwritten even when nothing is found, so no earlier definition stays behind.
  // dynamic_cast turns a block of another type into null.
  m_pDef = defId.IsErr()
               ? nullptr
               : dynamic_cast<V_ClsData_Def_Base*>(w3nDbAdministrator::GetWorkingDataBase()->GetBlock(defId));
  return m_pDef;
}

// The view goes to the drawn primitives first, then to the window round the shown parts if there
// is one. Hidden parts are skipped and the search goes on, unlike in CalcuZRange.
void v_AppEntityBase::ZoomTo() const {
  huxSelection selection;
  for (std::uint64_t e : w3nInterfaceMgr::EntitiesOfObject(Getid())) selection.Add(e);
  CommandFunc::ZoomEntities(selection);
  bool any = false;
  w3nDbBoundBox all;
  for (const w3nDbMeshPart& part : Parts()) {
    w3nDbBoundBox box;
    if (part.GetShowInfo() == nullptr || !part.GetBoundBox(box)) continue;
    // The first box seeds the total, so default values of all never enter the window.
    if (!any) all = box;
    all.minX = std::min(all.minX, box.minX), all.minY = std::min(all.minY, box.minY);
    all.maxX = std::max(all.maxX, box.maxX), all.maxY = std::max(all.maxY, box.maxY);
    any = true;
  }
  if (any) CommandFunc::ZoomWindow(all.minX, all.minY, all.maxX, all.maxY);
}

void v_AppEntityBase::SetLayerId(const w3nUniqueID& id) {
  for (int i = 0; i < GetPartCount(); ++i)
    if (w3nDbMeshPart* part = GetPart(i); part != nullptr && !m_layerId.IsErr() && part->layer == m_layerId)
      part->layer = id;
  // Set last, because the loop above finds the parts to move by comparing them with the old id. If
  // the old id was ERR, no part moves.
  m_layerId = id;
}

int v_AppEntityBase::AppendRingSolid(const w3nPoint3d* ringA, const w3nPoint3d* ringB, int n) {
  if (ringA == nullptr || ringB == nullptr || n < 3) return -1;
  // The points are ring A followed by ring B, so n = 4 hands over 8 points; the rings should match
  // point for point.
  std::vector<w3nPoint3d> points(ringA, ringA + n);
  points.insert(points.end(), ringB, ringB + n);
  return AppendPyramid(n, points.data(), 30, m_layerId);
}
