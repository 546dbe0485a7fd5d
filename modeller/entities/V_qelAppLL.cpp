#include "entities/V_qelAppLL.h"

#include "data/FoundationEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Beam.h"
#include "entities/V_qelAppDJ.h"
#include "w3n/w3nSerializeFilter.h"

#include <cmath>

void V_qelAppLL::Serialize(w3nSerializeFilter* f) {
  v_AppEntityBase::Serialize(f);
  rec.Serialize(f);
}

const V_ClsData_Def_Beam* V_qelAppLL::GetDefBeam() const { return BlockAs<V_ClsData_Def_Beam>(rec.idDef); }

void V_qelAppLL::SetGridLine(const V_qelAppNet& grid) {
  rec.idGrid = grid.Getid();
  rec.idStart = grid.rec.idStart;
  rec.idEnd = grid.rec.idEnd;
}

void V_qelAppLL::AssignBySerialize(const V_qelAppLL& source) {
  w3nSerializeMemory stream(true);
  const_cast<V_qelAppLL&>(source).Serialize(&stream);
  stream.SetToRead();
  Serialize(&stream);
}

void V_qelAppLL::CalcuZRange() {
  const V_ClsData_Def_Beam* def = GetDefBeam();
  const double height = def != nullptr ? def->H : 0.0;
  // The start node's z as the node stores it.
  const auto* grid = BlockAs<V_qelAppNet>(rec.idGrid);
  const auto* start = BlockAs<V_qelAppNode>(grid != nullptr ? grid->rec.idStart : rec.idStart);
  const double z = start != nullptr ? start->rec.z : 0.0;
  m_bottom = BottomElevationByMode(rec.isBGAbs, rec.dBotElevat * 1000.0, z, height);
  m_top = m_bottom + height;
}

double V_qelAppLL::GetVolume() const {
  const V_ClsData_Def_Beam* def = GetDefBeam();
  if (def == nullptr || BlockAs<V_qelAppNode>(rec.idStart) == nullptr || BlockAs<V_qelAppNode>(rec.idEnd) == nullptr)
    return 0.0;
  double z = 0;
  zorPoint2D a, b;
  GetNodePosition(rec.idStart, a.x, a.y, z, 1);
  GetNodePosition(rec.idEnd, b.x, b.y, z, 1);
  OffsetSegment(rec.ec, a, b);
  return a.DistanceTo(b) / 1000.0 * def->B / 1000.0 * def->H / 1000.0;
}

void V_qelAppLL::Erase() {
  if (auto* grid = BlockAs<V_qelAppNet>(rec.idGrid)) grid->links.RemoveLinkedId(Getid());
  if (auto* node = BlockAs<V_qelAppNode>(rec.idStart)) node->links.RemoveLinkedId(Getid());
  if (auto* node = BlockAs<V_qelAppNode>(rec.idEnd)) node->links.RemoveLinkedId(Getid());
}

void V_qelAppLL::GetLabelText(CString& text) const {
  if (const V_ClsData_Def_Beam* def = GetDefBeam()) text = def->GetTitle();
}

void V_qelAppLL::GetLabelPosition(w3nPoint3d& point, double& angle, int recalculate) const {
  const V_ClsData_Def_Beam* def = GetDefBeam();
  if (BlockAs<V_qelAppNode>(rec.idStart) == nullptr || BlockAs<V_qelAppNode>(rec.idEnd) == nullptr) return;
  double z = 0;
  zorPoint2D a, b;
  GetNodePosition(rec.idStart, a.x, a.y, z, 1);
  GetNodePosition(rec.idEnd, b.x, b.y, z, 1);
  OffsetSegment(rec.ec - (def != nullptr ? def->B / 2.0 : 0.0), a, b);
  if (recalculate != 0) const_cast<V_qelAppLL*>(this)->CalcuZRange();
  point = {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, m_bottom};
  angle = std::atan2(b.y - a.y, b.x - a.x);
}

void V_qelAppLL::ShowTip(CString& text) const {
  const V_ClsData_Def_Beam* def = GetDefBeam();
  if (def == nullptr) return;
  text.Format(L"拉梁 类型:%ld 编号:%ld \n宽:%ld 高:%ld  \n偏轴距:%ld 底标高%s:%.2f",
              GroupNumber(kKindLL, rec.idDef, true), GroupNumber(kKindLL, Getid(), false), static_cast<long>(def->B),
              static_cast<long>(def->H), static_cast<long>(rec.ec), ElevationModeSuffix(rec.isBGAbs == 0 ? 0 : 1).c_str(),
              rec.dBotElevat);
}

void V_qelAppLL::Draw(w3nDrawContext& dc) const {
  const V_ClsData_Def_Beam* def = GetDefBeam();
  const auto* grid = BlockAs<V_qelAppNet>(rec.idGrid);
  const auto* s = BlockAs<V_qelAppNode>(grid != nullptr ? grid->rec.idStart : rec.idStart);
  const auto* e = BlockAs<V_qelAppNode>(grid != nullptr ? grid->rec.idEnd : rec.idEnd);
  if (def == nullptr || s == nullptr || e == nullptr) return;
  zorPoint2D a(s->rec.x, s->rec.y), b(e->rec.x, e->rec.y);
  OffsetSegment(rec.ec, a, b);
  zorPoint2D l1 = a, l2 = b, r1 = a, r2 = b;
  OffsetSegment(def->B / 2.0, l1, l2);
  OffsetSegment(-def->B / 2.0, r1, r2);
  dc.Polyline({l1.x, l1.y, l2.x, l2.y, r2.x, r2.y, r1.x, r1.y}, true);
}
