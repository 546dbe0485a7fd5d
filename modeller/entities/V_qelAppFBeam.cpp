/*
 * Models a foundation beam that runs along a grid line between two nodes, and derives its
 * elevations, plan outline, solid and label from them. The record holds ids, so definition, grid
 * line and nodes are looked up again on use, and code that finds one missing has to cope with
 * null. A grid line with a centre node gives an arc beam; otherwise the beam is straight.
 * CalcuZRange and ReDraw set the bottom and top that the label, the haunches and the linked walls
 * read, while IsPointInside depends on an earlier RecalcPlanOutline. Haunches are tied to an end
 * node by its handle and drawn only on straight beams of rectangular section.
 */
#include "entities/V_qelAppFBeam.h"

#include "classlib/CException.h"
#include "common/CommonGeom.h"
#include "entities/FoundationEntities.h"
#include "data/MemberGroups.h"
#include "data/MemberLabels.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "entities/DefinitionServices.h"
#include "entities/V_qelAppDJ.h"
#include "entities/MemberEntities.h"
#include "entities/V_qelAppColumn.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nSerializeFilter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cwchar>
#include <numbers>
#include <vector>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Reports through found whether the id names a node; callers that need a real position must test
// it, since a point is returned in either case.
zorPoint3D NodePoint(const w3nUniqueID& id, bool& found) {
  double x = 0, y = 0, z = 0;
  found = BlockAs<V_qelAppNode>(id) != nullptr;
  GetNodePosition(id, x, y, z, 1);
  return {x, y, z};
}

// Falls back to 36 degrees (a tenth of a turn) when the global step is zero or negative, because
// ReDraw divides by this value.
double ArcStep() { return g_dArcStepAngle > 0.0 ? g_dArcStepAngle : kTwoPi / 10.0; }

// The centre node of an arc grid line; null for a straight one.
const V_qelAppNode* ArcCentre(const V_qelAppNet* grid) {
  // Null also results when the grid line names a centre node that cannot be found, and the beam is
  // then treated as straight.
  return grid != nullptr && grid->rec.HasGridNode() ? BlockAs<V_qelAppNode>(grid->rec.idGridNode) : nullptr;
}

}  // namespace

// Reading must follow the order of writing exactly: base, record, haunch count, then node,
// direction and sizes per haunch.
void V_qelAppFBeam::Serialize(w3nSerializeFilter* f) {
  v_AppEntityBase::Serialize(f);
  rec.Serialize(f);
  if (f->IsStoring()) {
    *f << static_cast<std::uint32_t>(haunches.size());
    for (const BeamHaunch& h : haunches) {
      *f << static_cast<std::int32_t>(h.node) << static_cast<std::int32_t>(h.dir);
      for (int v : h.sizes) *f << static_cast<std::int32_t>(v);
    }
    return;
  }
  // Cleared before the version test, so data older than 10020, which is read without haunches,
  // does not leave earlier ones on the beam.
  haunches.clear();
  if (g_nDataVersion < 10020) return;
  std::uint32_t count = 0;
  *f >> count;
  // A beam holds at most two haunches: a larger count is a damaged file.
  if (count > 2) AfxThrowArchiveException(CArchiveException::badIndex);
  haunches.assign(count, BeamHaunch());
  for (BeamHaunch& h : haunches) {
    // Values pass through 32-bit temporaries, matching the casts made on writing, so the stored
    // width does not depend on the types of the fields.
    std::int32_t node = 0, dir = 0;
    *f >> node >> dir;
    h.node = node;
    h.dir = dir;
    for (int& v : h.sizes) {
      std::int32_t s = 0;
      *f >> s;
      v = s;
    }
  }
}

V_ClsData_Def_Base* V_qelAppFBeam::GetDef() const { return LookUpDefinition(rec.idDef); }

// Null both when the id finds no definition and when it finds one of another type, so callers test
// a single pointer.
const V_ClsData_Def_FBeam* V_qelAppFBeam::GetDefFBeam() const { return dynamic_cast<const V_ClsData_Def_FBeam*>(GetDef()); }

V_qelAppNet* V_qelAppFBeam::GetGridLine() const { return BlockAs<V_qelAppNet>(rec.idGrid); }

// Copies the end nodes as well as the grid id, since the geometry reads the ends from the beam's
// own record. The beam is not entered in the grid line's links here, and its outline is not
// rebuilt.
void V_qelAppFBeam::SetGridLine(const V_qelAppNet& grid) {
  rec.idGrid = grid.Getid();
  rec.idStart = grid.rec.idStart;
  rec.idEnd = grid.rec.idEnd;
}

// The higher of the two end nodes is the reference level, and the stored elevation is turned from
// metres into millimetres. Without a definition the height is 0, so top and bottom coincide.
void V_qelAppFBeam::CalcuZRange() {
  bool a = false, b = false;
  const double z = std::max(NodePoint(rec.idStart, a).z, NodePoint(rec.idEnd, b).z);
  const V_ClsData_Def_FBeam* def = GetDefFBeam();
  const double height = def != nullptr ? def->h : 0.0;
  m_bottom = BottomElevationByMode(rec.isBGAbs, rec.dBotElevat * 1000.0, z, height);
  m_top = m_bottom + height;
}

// Uses the start node alone, unlike CalcuZRange, which takes the higher end; the two differ when
// the nodes lie at different levels.
double V_qelAppFBeam::GetBaseElevation() const {
  bool found = false;
  return NodePoint(rec.idStart, found).z;
}

// Shifts the segment sideways by the axis offset, then lengthens it along its own direction. With
// no offset, ends at x 0 and 6000, fl_njl 200 and fl_njr 300 give -200 and 6300. Negative values
// shorten the beam.
void V_qelAppFBeam::AdjustEnds(zorPoint2D& p1, zorPoint2D& p2) const {
  OffsetSegment(rec.ec, p1, p2);
  const double length = p1.DistanceTo(p2);
  // A segment without length has no direction, so the extensions are skipped rather than dividing
  // by zero.
  if (length <= 0.0) return;
  const double ux = (p2.x - p1.x) / length, uy = (p2.y - p1.y) / length;
  if (rec.fl_njl != 0.0) p1 = {p1.x - ux * rec.fl_njl, p1.y - uy * rec.fl_njl};
  if (rec.fl_njr != 0.0) p2 = {p2.x + ux * rec.fl_njr, p2.y + uy * rec.fl_njr};
}

// Leaves axis untouched and returns false when either node is missing. The result is the straight
// line between the ends, even on an arc grid line.
bool V_qelAppFBeam::GetAxisEnds(zorLine2D& axis) const {
  const auto* a = BlockAs<V_qelAppNode>(rec.idStart);
  const auto* b = BlockAs<V_qelAppNode>(rec.idEnd);
  if (a == nullptr || b == nullptr) return false;
  axis = zorLine2D({a->rec.x, a->rec.y}, {b->rec.x, b->rec.y});
  AdjustEnds(axis.start, axis.end);
  return true;
}

// Section points with y up from the beam bottom and x measured from the middle of the base. A base
// no wider than the web gives a plain rectangle; otherwise the base is h2 thick at its edges and
// rises to h1 at the web, which goes on up to h.
std::vector<zorPoint2D> V_qelAppFBeam::GetSectionOutline(const V_ClsData_Def_FBeam& d) {
  if (d.b >= d.bb) return {{-d.b / 2.0, 0.0}, {d.b / 2.0, 0.0}, {d.b / 2.0, double(d.h)}, {-d.b / 2.0, double(d.h)}};
  // Left face of the web, held so that the web stays over the base. With b 400 and bb 1000, ec 0
  // gives -200, while ec 400 would give -600 and is held at -500. The early return above
  // guarantees b < bb, which keeps the lower limit of the clamp below the upper one.
  const double xw = std::clamp(-d.ec - d.b / 2.0, -d.bb / 2.0, d.bb / 2.0 - d.b);
  return {{-d.bb / 2.0, 0.0},        {-d.bb / 2.0, double(d.h2)}, {xw, double(d.h1)},         {xw, double(d.h)},
          {xw + d.b, double(d.h)},   {xw + d.b, double(d.h1)},    {d.bb / 2.0, double(d.h2)}, {d.bb / 2.0, 0.0}};
}

void V_qelAppFBeam::RecalcPlanOutline() {
  const V_ClsData_Def_FBeam* def = GetDefFBeam();
  const double e = def != nullptr ? std::max(def->b, def->bb) / 2.0 : 0.0;
  bool a = false, b = false;
  zorPoint3D p1 = NodePoint(rec.idStart, a), p2 = NodePoint(rec.idEnd, b);
  // Emptied before the first exit, so a missing node or an arc without points leaves no old
  // outline behind, and IsPointInside then reports no hit.
  m_outline.clear();
  m_outlineCount = 0;
  if (!a || !b) return;
  if (const V_qelAppNode* c = ArcCentre(GetGridLine())) {
    const zorPoint3D centre(c->rec.x, c->rec.y, 0.0);
    const double radius = std::hypot(p1.x - centre.x, p1.y - centre.y) + rec.ec;
    SetRayLengths(centre, radius, p1, p2);
    double start = 0, end = 0;
    ArcAngleRange(p1, p2, centre, start, end);
    std::vector<zorPoint2D> inner, outer;
    const zorPoint2D cp(centre.x, centre.y);
    const int l = zorArc(cp, radius - e, start, end).GetAcme(ArcStep(), inner);
    if (l <= 0) return;
    zorArc(cp, radius + e, start, end).GetAcme(ArcStep(), outer);
    // The inner arc runs forwards and the outer one backwards, so that the points form one closed
    // ring; appending both in the same direction would make the outline cross itself.
    m_outline = inner;
    m_outline.insert(m_outline.end(), outer.rbegin(), outer.rend());
  } else {
    zorPoint2D s(p1.x, p1.y), t(p2.x, p2.y);
    zorPoint2D l1 = s, l2 = t, r1 = s, r2 = t;
    OffsetSegment(e, l1, l2);
    OffsetSegment(-e, r1, r2);
    // Goes along one side and back along the other, for the same ring order as the arc.
    m_outline = {l1, l2, r2, r1};
  }
  m_outlineCount = static_cast<int>(m_outline.size());
  GetPlanBox2D(m_outline.data(), m_outlineCount, m_box1, m_box2);
}

// The box is a cheap first test and the only one that uses the caller's tolerance. The polygon
// test works with the global precision, so a point within tolerance but clearly outside the
// outline is still rejected.
int V_qelAppFBeam::IsPointInside(const zorPoint2D& point, double tolerance) const {
  if (m_outlineCount < 3) return 0;
  if (!zorRect2D({m_box1.x, m_box2.y}, {m_box2.x, m_box1.y}).PtIn(point, tolerance)) return 0;
  return zorMath::PolygonPtIn(point, m_outline.data(), m_outlineCount, zorUtil::GetPrecision()) != 0 ? 1 : 0;
}

// Returns a volume despite the name: length in metres times the section area, or 0 when the
// definition or a node is missing. The end extensions count for a straight beam only.
double V_qelAppFBeam::GetDefArea() const {
  const V_ClsData_Def_FBeam* def = GetDefFBeam();
  bool a = false, b = false;
  const zorPoint3D p1 = NodePoint(rec.idStart, a), p2 = NodePoint(rec.idEnd, b);
  if (def == nullptr || !a || !b) return 0.0;
  const double area = def->GetSectionArea();
  if (const V_qelAppNode* c = ArcCentre(GetGridLine())) {
    const zorPoint3D centre(c->rec.x, c->rec.y, 0.0);
    double start = 0, end = 0;
    ArcAngleRange(p1, p2, centre, start, end);
    double sweep = end - start;
    if (sweep > kTwoPi) sweep = AngleUpTo(sweep, kTwoPi, kTwoPi);
    // Arc length along the offset axis: a quarter turn at node radius 10000 with no offset gives
    // 1.5708 × 10000 / 1000 = 15.708 m.
    return sweep * (std::hypot(p1.x - centre.x, p1.y - centre.y) + rec.ec) / 1000.0 * area;
  }
  zorPoint2D s(p1.x, p1.y), t(p2.x, p2.y);
  AdjustEnds(s, t);
  return s.DistanceTo(t) / 1000.0 * area;
}

// Removes the beam from its grid line's links only; nothing is unlinked at the end nodes.
void V_qelAppFBeam::Erase() {
  if (V_qelAppNet* grid = GetGridLine()) grid->RemoveLinkedId(Getid());
}

void V_qelAppFBeam::GetLabelText(CString& text) const {
  if (const V_ClsData_Def_FBeam* def = GetDefFBeam()) text = def->GetTitle();
}

// Puts the label at the middle of one side of the beam, at the top elevation. When a node is
// missing, point and angle keep the values the caller passed in.
void V_qelAppFBeam::GetLabelPosition(w3nPoint3d& point, double& angle, int recalculate) const {
  // Without recalculation the label takes m_top as last computed, which may predate a change of
  // node level or definition.
  if (recalculate != 0) const_cast<V_qelAppFBeam*>(this)->CalcuZRange();
  const V_ClsData_Def_FBeam* def = GetDefFBeam();
  const double e = def != nullptr ? std::max(def->b, def->bb) / 2.0 : 0.0;
  bool a = false, b = false;
  zorPoint3D p1 = NodePoint(rec.idStart, a), p2 = NodePoint(rec.idEnd, b);
  if (!a || !b) return;
  if (const V_qelAppNode* c = ArcCentre(GetGridLine())) {
    const zorPoint3D centre(c->rec.x, c->rec.y, 0.0);
    const double radius = std::hypot(p1.x - centre.x, p1.y - centre.y) + rec.ec - e;
    SetRayLengths(centre, radius, p1, p2);
    double start = 0, end = 0;
    ArcAngleRange(p1, p2, centre, start, end);
    const double mid = start + (end - start) / 2.0;
    point = {centre.x + radius * std::cos(mid), centre.y + radius * std::sin(mid), m_top};
    // The text follows the chord between the ends, not a tangent of the arc.
    angle = std::atan2(p2.y - p1.y, p2.x - p1.x);
    return;
  }
  zorPoint2D s(p1.x, p1.y), t(p2.x, p2.y);
  OffsetSegment(rec.ec - e, s, t);
  point = {(s.x + t.x) / 2.0, (s.y + t.y) / 2.0, m_top};
  angle = std::atan2(t.y - s.y, t.x - s.x);
}

void V_qelAppFBeam::ShowTip(CString& text) const {
  const V_ClsData_Def_FBeam* def = GetDefFBeam();
  if (def == nullptr) return;
  // Type is the number of the definition and the second number that of the beam itself. Any
  // non-zero elevation mode gets the suffix of mode 1, and the elevation is shown in metres as
  // stored.
  text.Format(L"地基梁 类型:%ld 编号:%ld \n梁宽:%ld 梁高:%ld \n偏轴距:%ld 底标高%s:%.2f ",
              GroupNumber(kKindFBeam, rec.idDef, true), GroupNumber(kKindFBeam, Getid(), false), static_cast<long>(def->b),
              static_cast<long>(def->h), static_cast<long>(rec.ec), ElevationModeSuffix(rec.isBGAbs == 0 ? 0 : 1).c_str(),
              rec.dBotElevat);
}

// Call after a change of elevation or height. The range is renewed first because both the walls
// and the columns are fitted to m_top. Without a grid line or start node it returns before the
// columns are reached.
void V_qelAppFBeam::UpdateLinkedWalls() {
  CalcuZRange();
  bool found = false;
  const zorPoint3D s = NodePoint(rec.idStart, found);
  const V_qelAppNet* grid = GetGridLine();
  if (!found || grid == nullptr) return;
  for (int kind : {kKindWall, kKindFillWall})
    if (auto* wall = dynamic_cast<V_qelAppWall*>(FindLinkedMember(grid->links, kind))) {
      wall->OpenforWrite(true, true);
      // The wall reaches from the beam top to the start node's level, shifted by its own ez: node
      // at 0, top at -500 and ez 0 give 500.
      wall->rec.hgh = s.z - m_top + wall->rec.ez;
      wall->Close();
    }
  // Columns standing on another member keep their height.
  for (const w3nUniqueID& id : {rec.idStart, rec.idEnd})
    if (auto* node = BlockAs<V_qelAppNode>(id)) node->UpdateLinkedColumnHeight(m_top, 1);
}

// The ids must stay in step with GetPropertyValue and ChangePropertyValue. The elevation row
// appears for modes 0 and 1 only, with a label that tells which level it is measured from.
void V_qelAppFBeam::GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const {
  rows.push_back(VexPropertyItemInfo::Heading(L"布置信息"));
  if (rec.isBGAbs == 1) rows.push_back(VexPropertyItemInfo::Row(L"底标高(m)", 10007, 4));
  if (rec.isBGAbs == 0) rows.push_back(VexPropertyItemInfo::Row(L"底标高(相对柱底)(m)", 10007, 4));
  rows.push_back(VexPropertyItemInfo::Row(L"偏轴距(mm)", 10005, 4));
  rows.push_back(VexPropertyItemInfo::Heading(L"计算信息"));
  AppendSoilRows(rows);
  rows.push_back(VexPropertyItemInfo::Heading(L"定义信息"));
  rows.push_back(VexPropertyItemInfo::Row(L"更改截面", 10200, 7));
}

// Returns 0 and leaves value unchanged for an id that is neither the offset, the elevation nor a
// soil value. The offset returns early because it is the one value typed as an integer.
int V_qelAppFBeam::GetPropertyValue(long id, VexPropertyItemData& value) const {
  double v = 0.0;
  if (id == 10005) {
    value.type = 3;  // an integer
    value.value = rec.ec;
    return 1;
  }
  if (id == 10007)
    v = rec.dBotElevat;
  else if (!SoilPropertyValue(id, rec.amb, rec.amd, rec.fk, rec.padd, rec.fk_dd, rec.hsoil_dd, v))
    return 0;
  value.type = 5;
  value.value = v;
  return 1;
}

int V_qelAppFBeam::ChangePropertyValue(long id, const VexPropertyItemData& value) {
  const double v = value.value;
  switch (id) {
    // Rounded to whole millimetres, halves away from zero. The offset is only stored here, so
    // outline and solid keep their shape until they are rebuilt.
    case 10005: rec.ec = static_cast<std::int32_t>(std::lround(v)); return 1;
    case 10007:
      rec.dBotElevat = v;
      // Walls come first, since that call also renews the beam's elevation range before the piles
      // are updated.
      UpdateLinkedWalls();
      UpdateLinkedPiles(this);
      return 1;
    case 10200: Refresh(); return 1;
    default: return ChangeSoilProperty(id, v, rec.amb, rec.amd, rec.fk, rec.padd, rec.fk_dd, rec.hsoil_dd) ? 1 : 0;
  }
}

// Returns the handle in the same long form in which haunches hold their node, so the two compare
// directly. On equal distances the end node wins; if only one node exists, its handle is returned
// whatever the distance.
long V_qelAppFBeam::NearestEndNode(const zorPoint2D& point) const {
  const auto* a = BlockAs<V_qelAppNode>(rec.idStart);
  const auto* b = BlockAs<V_qelAppNode>(rec.idEnd);
  if (a == nullptr || b == nullptr) return a != nullptr ? static_cast<long>(rec.idStart.GetHandle()) : static_cast<long>(rec.idEnd.GetHandle());
  const double da = std::hypot(point.x - a->rec.x, point.y - a->rec.y);
  const double db = std::hypot(point.x - b->rec.x, point.y - b->rec.y);
  return static_cast<long>(db <= da ? rec.idEnd.GetHandle() : rec.idStart.GetHandle());
}

// Ignored for a beam whose base is wider than its web, matching ReDraw, which draws no haunches on
// such a section. The caller's first value is replaced by the nearest end node.
void V_qelAppFBeam::SetHaunchAtPoint(const zorPoint2D& point, const std::array<int, 8>& values) {
  const V_ClsData_Def_FBeam* def = GetDefFBeam();
  if (def == nullptr || def->b < def->bb) return;
  std::array<int, 8> v = values;
  v[0] = static_cast<int>(NearestEndNode(point));
  SetHaunch(v);
}

// The values are node handle, direction and six sizes, in that order. A node carries one haunch,
// so a second one for the same node overwrites the first in place.
void V_qelAppFBeam::SetHaunch(const std::array<int, 8>& values) {
  BeamHaunch h;
  h.node = values[0];
  h.dir = values[1];
  std::copy(values.begin() + 2, values.end(), h.sizes.begin());
  for (BeamHaunch& held : haunches)
    if (held.node == h.node) {
      held = h;
      return;
    }
  if (haunches.size() > 2)
    haunches.front() = h;
  else
    haunches.push_back(h);
}

// Does nothing when the nearest end carries no haunch; the haunch at the other end is not
// considered.
void V_qelAppFBeam::RemoveHaunchAtPoint(const zorPoint2D& point) {
  const long node = NearestEndNode(point);
  const auto it = std::find_if(haunches.begin(), haunches.end(), [node](const BeamHaunch& h) { return h.node == node; });
  if (it != haunches.end()) haunches.erase(it);
}

// Writes eight numbers per haunch, each followed by a comma, in the order SetHaunchesFromText
// expects. A beam without haunches gives an empty text.
CString V_qelAppFBeam::GetHaunchText() const {
  CString text;
  for (const BeamHaunch& h : haunches) {
    CString part;
    part.Format(L"%ld,%d,", h.node, h.dir);
    text += part;
    for (int v : h.sizes) {
      part.Format(L"%d,", v);
      text += part;
    }
  }
  return text;
}

// Replaces all haunches, so an empty text removes them.
void V_qelAppFBeam::SetHaunchesFromText(const CString& text) {
  haunches.clear();
  if (text.IsEmpty()) return;
  std::vector<long> values;
  const wchar_t* p = text;
  while (*p != 0) {
    wchar_t* end = nullptr;
    // Text without digits yields 0 and leaves end at p; the skip to the next comma still moves on,
    // so the loop terminates. A trailing comma adds no extra value.
    values.push_back(std::wcstol(p, &end, 10));
    p = end;
    while (*p != 0 && *p != L',') ++p;
    if (*p == L',') ++p;
  }
  // Up to 8 values make one haunch, more make two. The list is then brought to 16, so 10 values
  // give a second haunch with node and direction set and six sizes of 0, and values beyond the
  // 16th are dropped.
  const int count = values.size() <= 8 ? 1 : 2;
  values.resize(16, 0);
  for (int i = 0; i < count; ++i) {
    BeamHaunch h;
    h.node = values[static_cast<std::size_t>(8 * i)];
    h.dir = static_cast<int>(values[static_cast<std::size_t>(8 * i + 1)]);
    for (int k = 0; k < 6; ++k) h.sizes[static_cast<std::size_t>(k)] = static_cast<int>(values[static_cast<std::size_t>(8 * i + 2 + k)]);
    haunches.push_back(h);
  }
}

void V_qelAppFBeam::ReDraw() {
  bool a = false, b = false;
  zorPoint3D p1 = NodePoint(rec.idStart, a), p2 = NodePoint(rec.idEnd, b);
  const V_ClsData_Def_FBeam* def = GetDefFBeam();
  if (def == nullptr || !a || !b) return;
  const double height = def->h;
  m_bottom = BottomElevationByMode(rec.isBGAbs, rec.dBotElevat * 1000.0, std::max(p1.z, p2.z), height);
  m_top = m_bottom + height;
  // Both ends take the common bottom level, so the beam is horizontal even between nodes of
  // different height.
  p1.z = p2.z = m_bottom;
  const std::vector<zorPoint2D> section = GetSectionOutline(*def);
  std::vector<w3nPoint3d> profile;
  w3nPoint3d from{}, to{};
  const V_qelAppNode* c = ArcCentre(GetGridLine());
  if (c != nullptr) {
    const zorPoint3D centre(c->rec.x, c->rec.y, m_bottom);
    const double radius = std::hypot(p1.x - centre.x, p1.y - centre.y) + rec.ec;
    SetRayLengths(centre, radius, p1, p2);
    double start = 0, end = 0;
    ArcAngleRange(p1, p2, centre, start, end);
    // The section at angle 0, its x towards the centre (the left of a counter-clockwise sweep).
    for (const zorPoint2D& q : section) profile.push_back({centre.x + radius - q.x, centre.y, m_bottom + q.y});
    // The small deduction keeps rounding from adding a segment: half a turn in steps of 36 degrees
    // stays at 5 even if the quotient comes out slightly above. A quarter turn gives 2.5 and so 3
    // segments.
    const int segments = std::max(1, static_cast<int>(std::ceil((end - start) / ArcStep() - 1e-9)));
    // Taken before the mesh is appended, so that it is the part count without the beam's own
    // solid.
    m_showIndex = GetPartCount();
    AppendRotateMesh(static_cast<int>(profile.size()), profile.data(), {centre.x, centre.y, m_bottom}, {0, 0, 1}, start,
                     end - start, segments, 30, m_layerId);
  } else {
    zorPoint2D s(p1.x, p1.y), t(p2.x, p2.y);
    AdjustEnds(s, t);
    from = {s.x, s.y, m_bottom};
    to = {t.x, t.y, m_bottom};
    for (const zorPoint2D& q : section) profile.push_back({q.x, q.y, 0.0});
    m_showIndex = GetPartCount();
    AppendStrecthMesh(static_cast<int>(profile.size()), profile.data(), from, to, 30, m_layerId);
  }
  // In millimetres, unlike dBotElevat, which is held in metres.
  rec.dTopElevat = m_bottom + height;
  // The from and to points are filled in the straight branch only, so an arc beam must not reach
  // DrawHaunch.
  if (c == nullptr && def->b >= def->bb)
    for (const BeamHaunch& h : haunches) DrawHaunch(h, from, to, def->b / 2.0);
  if (g_MemberLabelSwitches[1] != 0) CreateLabel();
}

// Direction 1 widens the beam sideways and direction 0 raises it above its top; others draw
// nothing. The elevation range must be current, and d is half the beam width. A haunch whose node
// is not the start node is drawn at the end.
void V_qelAppFBeam::DrawHaunch(const BeamHaunch& h, const w3nPoint3d& p1, const w3nPoint3d& p2, double d) {
  if (h.dir != 0 && h.dir != 1) return;
  const bool atStart = h.node == static_cast<long>(rec.idStart.GetHandle());
  const w3nPoint3d& f = atStart ? p1 : p2;
  const w3nPoint3d& other = atStart ? p2 : p1;
  const double length = std::hypot(other.x - f.x, other.y - f.y);
  if (length <= 0.0) return;
  // m into the beam; side 1 the left of p1 → p2, side 2 the right.
  const double mx = (other.x - f.x) / length, my = (other.y - f.y) / length;
  // The inward direction is reversed at the end node, and the sign undoes this, so side 1 stays on
  // the same side of the beam at both ends. For a beam along +x it is +y in either case.
  const double sign = atStart ? 1.0 : -1.0;
  const double s1x = -my * sign, s1y = mx * sign;
  const double bottom = m_bottom, top = m_top;
  auto at = [](double x, double y, double z) { return w3nPoint3d{x, y, z}; };
  // The haunch starts at the face of the column on its node: o from F to where the beam's line
  // leaves the column's plan outline (F inside the outline counts as the first point).
  double o = 0.0;
  if (const auto* node = BlockAs<V_qelAppNode>(atStart ? rec.idStart : rec.idEnd))
    if (const auto* column = dynamic_cast<const V_qelAppColumn*>(node->FindLinkedMember(4))) {
      std::array<w3nPoint3d, 4> corners;
      column->GetSectionOutline(corners);
      zorPoint2D outline[4];
      for (int k = 0; k < 4; ++k) outline[k] = {corners[static_cast<std::size_t>(k)].x, corners[static_cast<std::size_t>(k)].y};
      std::vector<zorPoint2D> crossings;
      const zorPoint2D from(f.x, f.y);
      // With any other number of crossings, as with no column on the node, o stays 0 and the
      // haunch begins at the beam's end point.
      if (zorMath::PolygonLineIns(outline, 4, zorLine2D(from, {other.x, other.y}), crossings) == 2) {
        if (zorMath::PolygonPtIn(from, outline, 4, 1e-3) != 0) crossings.insert(crossings.begin(), from);
        if (crossings.size() > 1) o = crossings[0].DistanceTo(crossings[1]);
      }
    }
  const double ex = f.x + o * mx, ey = f.y + o * my;
  const auto& v = h.sizes;
  if (h.dir == 1) {
    for (int side = 0; side < 2; ++side) {
      const double sx = side == 0 ? s1x : -s1x, sy = side == 0 ? s1y : -s1y;
      // Three sizes per side: length along the beam, projection at the column and projection at
      // the far end. With d 200, the sizes 500, 150, 0 begin 350 from the axis and taper back to
      // the beam's side 500 further in.
      const double len = v[static_cast<std::size_t>(3 * side)], start = v[static_cast<std::size_t>(3 * side + 1)],
                   end = v[static_cast<std::size_t>(3 * side + 2)];
      const double ax = ex + d * sx, ay = ey + d * sy;
      const double qx = ex + len * mx + d * sx, qy = ey + len * my + d * sy;
      const double xs[4] = {ax, qx, qx + end * sx, ax + start * sx}, ys[4] = {ay, qy, qy + end * sy, ay + start * sy};
      w3nPoint3d ring[8];
      for (int k = 0; k < 4; ++k) {
        // Bottom corners fill the first four places and top corners the last four in the same
        // order, so corner k + 4 lies directly above corner k.
        ring[k] = at(xs[k], ys[k], bottom);
        ring[k + 4] = at(xs[k], ys[k], top);
      }
      AppendPyramid(4, ring, 30, m_layerId);
    }
    return;
  }
  // Only the first three sizes count here: length, height at the column and height at the far end.
  // Sizes 600, 300, 0 give a wedge 300 above the beam top that runs out after 600.
  const double qx = ex + v[0] * mx, qy = ey + v[0] * my;
  const w3nPoint3d ring[8] = {at(ex + d * s1x, ey + d * s1y, top),        at(ex - d * s1x, ey - d * s1y, top),
                              at(ex - d * s1x, ey - d * s1y, top + v[1]), at(ex + d * s1x, ey + d * s1y, top + v[1]),
                              at(qx + d * s1x, qy + d * s1y, top),        at(qx - d * s1x, qy - d * s1y, top),
                              at(qx - d * s1x, qy - d * s1y, top + v[2]), at(qx + d * s1x, qy + d * s1y, top + v[2])};
  AppendPyramid(4, ring, 30, m_layerId);
}
