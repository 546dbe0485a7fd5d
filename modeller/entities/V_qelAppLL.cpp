/*
 * Places a rectangular beam on a grid line from a record of ids (section definition, line, two
 * nodes) plus offset, elevation and line loads. SetGridLine fills in the line and node ids,
 * CalcuZRange turns section height and elevation mode into bottom and top, and ReDraw calls it
 * before sweeping the section along the line or around its centre. Volume, label and tip look the
 * definition up on each call and hold no copy of its sizes. Erase takes the beam out of the link
 * lists of the line and nodes.
 */
#include "entities/V_qelAppLL.h"

#include "entities/FoundationEntities.h"
#include "data/MemberGroups.h"
#include "data/MemberLabels.h"
#include "data/V_ClsData_Def_Beam.h"
#include "entities/DefinitionServices.h"
#include "entities/V_qelAppDJ.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nSerializeFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

void V_qelAppLL::Serialize(w3nSerializeFilter* f) {
  v_AppEntityBase::Serialize(f);
  rec.Serialize(f);
}

V_ClsData_Def_Base* V_qelAppLL::GetDef() const { return LookUpDefinition(rec.idDef); }

// Null when the id resolves to nothing or to a definition of another type; callers test for it
// before using B or H.
const V_ClsData_Def_Beam* V_qelAppLL::GetDefBeam() const { return dynamic_cast<const V_ClsData_Def_Beam*>(GetDef()); }

// Copies ids only and does not add the beam to the line's link list. GetDefArea, GetLabelPosition
// and Erase use these stored node ids, so they must be taken again when the line gets other end
// nodes.
void V_qelAppLL::SetGridLine(const V_qelAppNet& grid) {
  rec.idGrid = grid.Getid();
  rec.idStart = grid.rec.idStart;
  rec.idEnd = grid.rec.idEnd;
}

// Writes the source into memory and reads the same bytes back here, so the base part is copied
// along with the record. The const_cast is needed because one non-const Serialize serves both
// directions.
void V_qelAppLL::AssignBySerialize(const V_qelAppLL& source) {
  w3nSerializeMemory stream(true);
  const_cast<V_qelAppLL&>(source).Serialize(&stream);
  stream.SetToRead();
  Serialize(&stream);
}

// Without a definition the height is 0 and top equals bottom. The record's elevation is in metres
// and is scaled to mm here: -1.5 becomes -1500.
void V_qelAppLL::CalcuZRange() {
  const V_ClsData_Def_Beam* def = GetDefBeam();
  const double height = def != nullptr ? def->H : 0.0;
  // The start node's z as the node stores it.
  const auto* grid = BlockAs<V_qelAppNet>(rec.idGrid);
  // The line's present start node takes precedence; the stored id serves only when the line cannot
  // be found.
  const auto* start = BlockAs<V_qelAppNode>(grid != nullptr ? grid->rec.idStart : rec.idStart);
  const double z = start != nullptr ? start->rec.z : 0.0;
  m_bottom = BottomElevationByMode(rec.isBGAbs, rec.dBotElevat * 1000.0, z, height);
  m_top = m_bottom + height;
}

// Nodes 6000 mm apart with a 300 × 500 section give 6.0 × 0.3 × 0.5 = 0.9 m³. A missing definition
// or node gives 0.
double V_qelAppLL::GetDefArea() const {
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

// Only the link lists change here; the block itself is not deleted by this method.
void V_qelAppLL::Erase() {
  if (auto* grid = BlockAs<V_qelAppNet>(rec.idGrid)) grid->RemoveLinkedId(Getid());
  if (auto* node = BlockAs<V_qelAppNode>(rec.idStart)) node->RemoveLinkedId(Getid());
  if (auto* node = BlockAs<V_qelAppNode>(rec.idEnd)) node->RemoveLinkedId(Getid());
}

void V_qelAppLL::GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const {
  rows.push_back(VexPropertyItemInfo::Heading(L"布置信息"));
  if (rec.isBGAbs == 1) rows.push_back(VexPropertyItemInfo::Row(L"底标高(m)", 10007, 4));
  if (rec.isBGAbs == 0) rows.push_back(VexPropertyItemInfo::Row(L"底标高(相对柱底)(m)", 10007, 4));
  rows.push_back(VexPropertyItemInfo::Row(L"偏轴距(mm)", 10005, 4));
  rows.push_back(VexPropertyItemInfo::Row(L"附加恒载(kN/m)", 18501, 4));
  rows.push_back(VexPropertyItemInfo::Row(L"附加活载(kN/m)", 18502, 4));
  rows.push_back(VexPropertyItemInfo::Heading(L"定义信息"));
  rows.push_back(VexPropertyItemInfo::Row(L"更改截面", 10200, 7));
}

int V_qelAppLL::GetPropertyValue(long id, VexPropertyItemData& value) const {
  switch (id) {
    case 10005:
      value.type = 3;  // an integer
      value.value = rec.ec;
      return 1;
    case 10007: value.value = rec.dBotElevat; break;
    case 18501: value.value = rec.fMD; break;
    case 18502: value.value = rec.fML; break;
    default: return 0;
  }
  value.type = 5;
  return 1;
}

int V_qelAppLL::ChangePropertyValue(long id, const VexPropertyItemData& value) {
  const double v = value.value;
  switch (id) {
    // The offset is held in whole millimetres, so 12.6 is stored as 13.
    case 10005: rec.ec = static_cast<std::int32_t>(std::lround(v)); return 1;
    case 10007: rec.dBotElevat = v; return 1;
    case 18501: rec.fMD = v; return 1;
    case 18502: rec.fML = v; return 1;
    // Returns 1 even if the dialog is cancelled.
    case 10200: Refresh(); return 1;
    default: return 0;
  }
}

void V_qelAppLL::GetLabelText(CString& text) const {
  if (const V_ClsData_Def_Beam* def = GetDefBeam()) text = def->GetTitle();
}

// Leaves point and angle as passed in when a node is missing. With recalculate 0 the height is the
// bottom from the last CalcuZRange.
void V_qelAppLL::GetLabelPosition(w3nPoint3d& point, double& angle, int recalculate) const {
  const V_ClsData_Def_Beam* def = GetDefBeam();
  if (BlockAs<V_qelAppNode>(rec.idStart) == nullptr || BlockAs<V_qelAppNode>(rec.idEnd) == nullptr) return;
  double z = 0;
  zorPoint2D a, b;
  GetNodePosition(rec.idStart, a.x, a.y, z, 1);
  GetNodePosition(rec.idEnd, b.x, b.y, z, 1);
  // Puts the label on one edge of the beam instead of its axis: offset 0 and width 300 shift the
  // line by -150.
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

void V_qelAppLL::ReDraw() {
  const V_ClsData_Def_Beam* def = GetDefBeam();
  const auto* grid = BlockAs<V_qelAppNet>(rec.idGrid);
  const auto* s = BlockAs<V_qelAppNode>(grid != nullptr ? grid->rec.idStart : rec.idStart);
  const auto* e = BlockAs<V_qelAppNode>(grid != nullptr ? grid->rec.idEnd : rec.idEnd);
  if (def == nullptr || s == nullptr || e == nullptr) return;
  const double b = def->B, h = def->H;
  CalcuZRange();
  const std::vector<zorPoint2D> section = {{-b / 2, 0}, {b / 2, 0}, {b / 2, h}, {-b / 2, h}};
  // A resolved centre node selects the revolved body; without one the beam is drawn straight.
  const auto* c = grid != nullptr && grid->rec.HasGridNode() ? BlockAs<V_qelAppNode>(grid->rec.idGridNode) : nullptr;
  if (c != nullptr) {
    zorPoint3D p1, p2;
    GetNodePosition(s->Getid(), p1.x, p1.y, p1.z, 1);
    GetNodePosition(e->Getid(), p2.x, p2.y, p2.z, 1);
    const zorPoint3D centre(c->rec.x, c->rec.y, m_bottom);
    const double radius = std::hypot(p1.x - centre.x, p1.y - centre.y) + rec.ec;
    SetRayLengths(centre, radius, p1, p2);
    double start = 0, end = 0;
    ArcAngleRange(p1, p2, centre, start, end);
    std::vector<w3nPoint3d> profile;
    for (const zorPoint2D& q : section) profile.push_back({centre.x + radius - q.x, centre.y, m_bottom + q.y});
    // Falls back to 36° steps when no arc step is set.
    const double step = g_dArcStepAngle > 0.0 ? g_dArcStepAngle : 2.0 * std::numbers::pi / 10.0;
    m_showIndex = GetPartCount();
    // A 90° arc at 36° steps gives 2.5, rounded up to 3 segments. The 1e-9 keeps rounding noise in
    // an exact multiple from adding a segment, and at least one is made.
    AppendRotateMesh(4, profile.data(), {centre.x, centre.y, m_bottom}, {0, 0, 1}, start, end - start,
                     std::max(1, static_cast<int>(std::ceil((end - start) / step - 1e-9))), 30, m_layerId);
  } else {
    zorPoint2D a(s->rec.x, s->rec.y), t(e->rec.x, e->rec.y);
    OffsetSegment(rec.ec, a, t);
    std::vector<w3nPoint3d> profile;
    for (const zorPoint2D& q : section) profile.push_back({q.x, q.y, 0.0});
    AppendStrecthMesh(4, profile.data(), {a.x, a.y, m_bottom}, {t.x, t.y, m_bottom}, 30, m_layerId);
  }
  if (g_MemberLabelSwitches[6] != 0) CreateLabel();
}
