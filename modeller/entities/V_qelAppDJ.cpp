/*
 * Places an isolated or combined footing from its node, its record and a shared definition found
 * by rec.idDef, and derives its solids, hit test, labels and property values from them. Plan
 * geometry comes from the node through GetCentre and GetStepRect2D; heights come from CalcuZRange,
 * which stores m_bottom and m_top. Methods that read those two members see the last stored values,
 * so the range has to be computed before them. A section edit leaves the shared definition alone
 * and points the footing at an equal or a new one. The soil helpers work on plain values and need
 * no footing.
 */
#include "entities/V_qelAppDJ.h"

#include "data/CalParaRecords.h"
#include "entities/FoundationEntities.h"
#include "data/GlobalParameters.h"
#include "data/MemberGroups.h"
#include "data/MemberLabels.h"
#include "data/V_ClsData_Def_DJ.h"
#include "entities/DefinitionServices.h"
#include "entities/MemberKinds.h"
#include "w3n/w3nSerializeFilter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

bool Small(double v, double tol) { return std::fabs(v) < tol; }

// Rectangle s × b about the centre, s along ang: lower left, lower right, upper right, upper left.
void Rect(double cx, double cy, double s, double b, double ang, zorPoint2D out[4]) {
  // The corner order matters to callers: GetBeamBearing takes corner 0 to corner 1 as the length
  // direction, and the searches for the lowest corner step to its neighbours by index.
  zorPoint3D corners[4];
  zorMathNormal::GetRectPt(zorPoint3D(cx, cy, 0.0), s, b, corners, ang);
  for (int k = 0; k < 4; ++k) out[k] = zorPoint2D(corners[k].x, corners[k].y);
}

}  // namespace

// Ids 18200 and 18201 are cohesion and friction angle under basis 1 or 3 but width and depth
// factors in the last case, while both keep using amb and amd. A stored number is therefore read
// in another sense once the basis changes.
void AppendSoilRows(std::vector<VexPropertyItemInfo>& rows) {
  const int basis = g_JcPara.istander;
  if (basis == 2) {
    rows.push_back(VexPropertyItemInfo::Row(L"地基承载力设计值(kPa)", 18206, 4));
    return;
  }
  if (basis == 1 || basis == 3) {
    rows.push_back(VexPropertyItemInfo::Row(L"粘聚力标准值ck(kPa)", 18200, 4));
    rows.push_back(VexPropertyItemInfo::Row(L"内摩擦角标准值φk(°)", 18201, 4));
  } else {
    rows.push_back(VexPropertyItemInfo::Row(L"地基承载力特征值fak (kPa)", 18202, 4));
    rows.push_back(VexPropertyItemInfo::Row(L"宽度修正系数ηb", 18200, 4));
    rows.push_back(VexPropertyItemInfo::Row(L"深度修正系数ηd", 18201, 4));
  }
  rows.push_back(VexPropertyItemInfo::Row(L"基础埋置深度(m)", 18204, 4));
  rows.push_back(VexPropertyItemInfo::Row(L"覆土厚度(m)", 18205, 4));
}

bool SoilPropertyValue(long id, double amb, double amd, double fk, double padd, double fk_dd, double hsoil_dd,
                       double& value) {
  const JcParaRec& g = g_JcPara;
  // The comparison is strict: an own value of 99998 is still used as it is, while 99999 gives way
  // to the global one.
  auto pick = [](double own, double global) { return own > 99998.0 ? global : own; };
  switch (id) {
    case 18200: value = pick(amb, g.amb); return true;
    case 18201: value = pick(amd, g.amd); return true;
    case 18202:
    case 18206: value = pick(fk, g.fk); return true;
    case 18203: value = pick(padd, g.padd); return true;
    case 18204: value = pick(fk_dd, g.fk_dd); return true;
    case 18205: value = pick(hsoil_dd, g.Elev_InRoom); return true;
    default: return false;
  }
}

// Values are stored as typed, without a range check. A number above 99998 makes SoilPropertyValue
// answer with the global value again.
bool ChangeSoilProperty(long id, double value, double& amb, double& amd, double& fk, double& padd, double& fk_dd,
                        double& hsoil_dd) {
  switch (id) {
    case 18200: amb = value; return true;
    case 18201: amd = value; return true;
    case 18202:
    case 18206: fk = value; return true;
    case 18203: padd = value; return true;
    case 18204: fk_dd = value; return true;
    case 18205: hsoil_dd = value; return true;
    default: return false;
  }
}

long GroupNumber(int kind, const w3nUniqueID& id, bool definition) {
  // The number is worked out from the group on each call and not stored in the member: index 2
  // gives number 3.
  const w3nDbGroup* group = definition ? GetDefinitionGroup(kind) : GetMemberGroup(kind);
  const int at = group != nullptr ? group->IndexOf(id) : -1;
  return 1 + (at >= 0 ? at : id.GetSave());
}

void V_qelAppDJ::Serialize(w3nSerializeFilter* f) {
  // These three calls fix the order of the data in the stream, so reading has to follow the same
  // order.
  v_AppEntityBase::Serialize(f);
  rec.Serialize(f);
  SerializeIds(f, furtherNodes);
}

V_ClsData_Def_Base* V_qelAppDJ::GetDef() const { return LookUpDefinition(rec.idDef); }

const V_ClsData_Def_DJ* V_qelAppDJ::GetDefDJ() const { return dynamic_cast<const V_ClsData_Def_DJ*>(GetDef()); }

double V_qelAppDJ::GetTotalHeight() const {
  const V_ClsData_Def_DJ* def = GetDefDJ();
  return def != nullptr ? def->GetTotalHeight() : 0.0;
}

void V_qelAppDJ::GetCentre(double& x, double& y, double& z) const {
  double nz = 0.0;
  x = y = 0.0;
  GetNodePosition(rec.idNode, x, y, nz, 1);
  OffsetPointPolar(rec.ex, rec.ey, rec.ang, x, y);
  // m_bottom is whatever CalcuZRange stored last; this const method does not renew it. A caller
  // that needs a current z runs CalcuZRange first.
  z = m_bottom;
}

void V_qelAppDJ::CalcuZRange() {
  double x = 0, y = 0, z = 0;
  GetNodePosition(rec.idNode, x, y, z, 1);
  const double height = GetTotalHeight();
  // dBotElevat is in metres, the rest in millimetres: -1.5 goes in as -1500. If the mode gives
  // that back as the bottom, a height of 600 puts the top at -900.
  m_bottom = BottomElevationByMode(rec.isBGAbs, rec.dBotElevat * 1000.0, z, height);
  m_top = m_bottom + height;
}

int V_qelAppDJ::GetStepRect2D(zorPoint2D* out, int& count, int step) const {
  count = 4;
  // A null out only asks for the point count. It is answered with 1 before the definition and the
  // step are looked at, so this 1 does not promise that corners can be had.
  if (out == nullptr) return 1;
  const V_ClsData_Def_DJ* def = GetDefDJ();
  // The range checked is 0 to 4 whatever nSteps says; a caller interested in used steps only
  // limits the step itself, as IsPointInside does.
  if (def == nullptr || step < 0 || step >= 5) return 0;
  double x = 0, y = 0, z = 0;
  GetCentre(x, y, z);
  Rect(x, y, def->s[step], def->b[step], rec.ang, out);
  return 1;
}

bool V_qelAppDJ::GetBaseRect2D(zorPoint2D corners[4]) const {
  int count = 0;
  return GetStepRect2D(corners, count, 0) == 1;
}

bool V_qelAppDJ::GetBaseRect3D(w3nPoint3d corners[4], double z) const {
  zorPoint2D plan[4];
  if (!GetBaseRect2D(plan)) return false;
  for (int k = 0; k < 4; ++k) corners[k] = {plan[k].x, plan[k].y, z};
  return true;
}

void V_qelAppDJ::RefreshBoxAndLevels() {
  zorPoint2D base[4];
  // Without a definition the box keeps its previous values, but the levels and linked members
  // below are still updated, with a height of 0.
  if (GetBaseRect2D(base)) GetPlanBox2D(base, 4, m_box1, m_box2);
  UpdateLinkedWalls();
}

void V_qelAppDJ::UpdateLinkedWalls() {
  // Must come first, because the loop hands m_top to the nodes. The level is derived from
  // rec.idNode alone, so the further nodes get the same top whatever their own elevation; ids that
  // name no node are passed over.
  CalcuZRange();
  std::vector<w3nUniqueID> nodes{rec.idNode};
  nodes.insert(nodes.end(), furtherNodes.begin(), furtherNodes.end());
  for (const w3nUniqueID& id : nodes)
    if (auto* node = BlockAs<V_qelAppNode>(id)) {
      node->UpdateLinkedColumnHeight(m_top, 0);
      node->UpdateLinkedWallsHeight(m_top);
    }
}

double V_qelAppDJ::GetBaseElevation() const {
  double x = 0, y = 0, z = 0;
  GetNodePosition(rec.idNode, x, y, z, 1);
  return z;
}

double V_qelAppDJ::GetDefArea() const {
  const V_ClsData_Def_DJ* def = GetDefDJ();
  return def != nullptr ? def->GetArea() : 0.0;
}

int V_qelAppDJ::IsPointInside(const zorPoint2D& point, double tolerance) const {
  const V_ClsData_Def_DJ* def = GetDefDJ();
  if (def == nullptr) return 0;
  zorPoint2D r[4];
  int count = 0;
  // One step gives index 0, two or more give index 1, and a count of 0 is lifted from -1 to 0.
  if (GetStepRect2D(r, count, std::clamp(def->nSteps - 1, 0, 1)) == 0) return 0;
  zorPoint2D lo = r[0], hi = r[0];
  for (const zorPoint2D& p : r) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // The caller's tolerance counts in this quick box test only. A point that passes still has to
  // lie in the turned rectangle, which is tested with the library's own precision.
  if (!zorRect2D(lo, hi).PtIn(point, tolerance)) return 0;
  return zorMath::PolygonPtIn(point, r, 4, zorUtil::GetPrecision()) != 0 ? 1 : 0;
}

void V_qelAppDJ::Erase() {
  // Only the links held by the nodes are removed; rec.idNode and furtherNodes stay as they are.
  for (const w3nUniqueID& id : furtherNodes)
    if (auto* node = BlockAs<V_qelAppNode>(id)) node->RemoveLinkedId(Getid());
  if (auto* node = BlockAs<V_qelAppNode>(rec.idNode)) node->RemoveLinkedId(Getid());
}

void V_qelAppDJ::GetLabelText(CString& text) const {
  if (const V_ClsData_Def_DJ* def = GetDefDJ()) text = def->GetTitle();
}

void V_qelAppDJ::GetLabelPosition(w3nPoint3d& point, double& angle, int recalculate) const {
  // A nonzero argument renews m_bottom and m_top even though the method is const; with 0 the label
  // goes to the level stored last.
  if (recalculate != 0) const_cast<V_qelAppDJ*>(this)->CalcuZRange();
  zorPoint2D r[4];
  if (!GetBaseRect2D(r)) return;
  // The lowest corner (ties within 0.001 to the larger x), then its lower neighbour.
  int low = 0;
  for (int k = 1; k < 4; ++k)
    if (r[k].y < r[low].y - 0.001 || (std::fabs(r[k].y - r[low].y) <= 0.001 && r[k].x > r[low].x)) low = k;
  // Adding 3 modulo 4 steps one corner back without a negative index: for corner 0 the neighbours
  // are 3 and 1.
  const zorPoint2D& prev = r[(low + 3) % 4];
  const zorPoint2D& next = r[(low + 1) % 4];
  const zorPoint2D& q = next.y <= prev.y ? next : prev;
  // The angle runs from the neighbour to the lowest corner. In an unturned base corners 0 and 1
  // tie, the larger x picks corner 1, its lower neighbour is corner 0, and the angle is 0.
  angle = std::atan2(r[low].y - q.y, r[low].x - q.x);
  point = {(q.x + r[low].x) / 2.0, (q.y + r[low].y) / 2.0, m_bottom};
}

void V_qelAppDJ::ShowTip(CString& text) const {
  const V_ClsData_Def_DJ* def = GetDefDJ();
  if (def == nullptr) return;
  // The type is the place in the definition group and the number the place in the member group.
  // Every mode but 0 takes the suffix of mode 1.
  text.Format(L"独基 类型:%ld 编号:%ld \n长:%ld 宽:%ld \n总高:%.0f 底标高%s:%.2f",
              GroupNumber(kKindDJ, rec.idDef, true), GroupNumber(kKindDJ, Getid(), false),
              static_cast<long>(def->s[0]), static_cast<long>(def->b[0]), def->GetTotalHeight(),
              ElevationModeSuffix(rec.isBGAbs == 0 ? 0 : 1).c_str(), rec.dBotElevat);
}

void V_qelAppDJ::GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const {
  rows.push_back(VexPropertyItemInfo::Heading(L"布置信息"));
  if (rec.isBGAbs == 1) rows.push_back(VexPropertyItemInfo::Row(L"底标高(m)", 10007, 4));
  if (rec.isBGAbs == 0) rows.push_back(VexPropertyItemInfo::Row(L"底标高(相对柱底)(m)", 10007, 4));
  rows.push_back(VexPropertyItemInfo::Row(L"沿轴偏心", 10004, 4));
  rows.push_back(VexPropertyItemInfo::Row(L"偏轴偏心", 10005, 4));
  rows.push_back(VexPropertyItemInfo::Row(L"角度(°)", 10003, 4));
  rows.push_back(VexPropertyItemInfo::Heading(L"计算信息"));
  AppendSoilRows(rows);
  rows.push_back(VexPropertyItemInfo::Heading(L"定义信息"));
  rows.push_back(VexPropertyItemInfo::Row(L"一阶高(mm)", 18207, 4));
  // This row carries no value: GetPropertyValue answers 0 for its id, and ChangePropertyValue
  // turns it into a call of Refresh.
  rows.push_back(VexPropertyItemInfo::Row(L"更改截面", 10200, 7));
}

int V_qelAppDJ::GetPropertyValue(long id, VexPropertyItemData& value) const {
  double v = 0.0;
  switch (id) {
    case 10003: v = RadToDeg(rec.ang); break;
    case 10004: v = rec.ex; break;
    case 10005: v = rec.ey; break;
    case 10007: v = rec.dBotElevat; break;
    case 18207:
      value.type = 3;  // an integer
      value.value = GetFirstStepHeight();
      return 1;
    default:
      // Soil ids are left to the shared lookup; when that does not know the id either, value stays
      // untouched.
      if (!SoilPropertyValue(id, rec.amb, rec.amd, rec.fk, rec.padd, rec.fk_dd, rec.hsoil_dd, v)) return 0;
  }
  value.type = 5;
  value.value = v;
  return 1;
}

int V_qelAppDJ::ChangePropertyValue(long id, const VexPropertyItemData& value) {
  const double v = value.value;
  switch (id) {
    case 10003: rec.ang = DegToRad(v); return 1;
    case 10004: rec.ex = v; return 1;
    case 10005: rec.ey = v; return 1;
    case 10007:
      // A new bottom also moves the top, on which the linked columns and walls are placed, so the
      // refresh has to follow the store.
      rec.dBotElevat = v;
      RefreshBoxAndLevels();
      return 1;
    case 18207: SetFirstStepHeight(static_cast<int>(std::lround(v))); return 1;
    case 10200: Refresh(); return 1;
    default: return ChangeSoilProperty(id, v, rec.amb, rec.amd, rec.fk, rec.padd, rec.fk_dd, rec.hsoil_dd) ? 1 : 0;
  }
}

int V_qelAppDJ::GetFirstStepHeight() const {
  const V_ClsData_Def_DJ* def = GetDefDJ();
  return def != nullptr ? def->h[0] : 0;
}

void V_qelAppDJ::SetDefinition(const V_ClsData_Def_DJ& edited) {
  w3nUniqueID same;
  // Other footings may hold the same definition id, so the present definition is not edited.
  // Reusing an equal one also keeps duplicates out of the group.
  if (FindSameDefinition(kKindDJ, &edited, same, 0) == 1) {
    rec.idDef = same;
    return;
  }
  w3nDbGroup* defs = GetDefinitionGroup(kKindDJ, true);
  // The new block gets a copy of the values, so the caller may pass a local object, as
  // SetFirstStepHeight does.
  auto* made = new V_ClsData_Def_DJ;
  made->CopyValues(edited);
  rec.idDef = defs->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(made));
  made->UpdateDefNo();
}

void V_qelAppDJ::SetFirstStepHeight(int height) {
  const V_ClsData_Def_DJ* def = GetDefDJ();
  if (def == nullptr) return;
  V_ClsData_Def_DJ copy;
  copy.CopyValues(*def);
  copy.h[0] = height;
  SetDefinition(copy);
  GetDef();
}

int V_qelAppDJ::GetBeamBearing() const {
  zorPoint2D r[4];
  // Without a second node there is no line to compare, and without a definition no base; both
  // count as not parallel.
  if (furtherNodes.empty() || !GetBaseRect2D(r)) return 1;
  double ax = 0, ay = 0, az = 0, bx = 0, by = 0, bz = 0;
  GetNodePosition(rec.idNode, ax, ay, az, 1);
  GetNodePosition(furtherNodes.front(), bx, by, bz, 1);
  // Parallel (or on one line) within 0.01 rad: the beam runs along the length.
  const double a = std::atan2(r[1].y - r[0].y, r[1].x - r[0].x);
  const double b = std::atan2(by - ay, bx - ax);
  // The remainder by pi makes opposite directions equal: a difference of 3.14 becomes about
  // -0.0016 and counts as parallel, while a right angle stays near 1.57 in size and does not.
  const double turn = std::remainder(b - a, std::numbers::pi);
  return std::fabs(turn) <= 0.01 ? 0 : 1;
}

void V_qelAppDJ::DrawCheckLabel(w3nDrawContext* view) {
  zorPoint2D r[4];
  if (view == nullptr || !GetBaseRect2D(r)) return;
  CalcuZRange();
  int low = 0;
  for (int k = 1; k < 4; ++k)
    if (r[k].y < r[low].y - 0.001 || (std::fabs(r[k].y - r[low].y) <= 0.001 && r[k].x > r[low].x)) low = k;
  // With the base turned by 90 degrees, corner 0 is the lowest with the larger x and corner 3
  // comes before it, so the number still reads level.
  const zorPoint2D& prev = r[(low + 3) % 4];
  CString text;
  text.Format(L"DJ－%u", static_cast<unsigned>(GroupNumber(kKindDJ, Getid(), false)));
  const std::uint32_t colour = rec.nReserved != 0 ? 0x0000FFu : 0x99FF00u;  // 0x00BBGGRR
  view->TextAt(r[low].x, r[low].y, 0.6 * g_dDrawingHeight, std::atan2(r[low].y - prev.y, r[low].x - prev.x), 6,
               text.GetString(), colour);
}

void V_qelAppDJ::ToColumnRelative(const V_ClsData_App_Column& c, double& ang, double& ex, double& ey) const {
  if (Small(c.ex, 0.001) && Small(c.ey, 0.001) && Small(c.ang, 0.001)) {
    ang = rec.ang;
    ex = rec.ex;
    ey = rec.ey;
    return;
  }
  // Both offsets are resolved from the same origin, the node, so their difference is the way from
  // the column centre to the footing centre.
  double cx = 0, cy = 0, fx = 0, fy = 0;
  OffsetPointPolar(c.ex, c.ey, c.ang, cx, cy);
  OffsetPointPolar(rec.ex, rec.ey, rec.ang, fx, fy);
  // The result lies along the footing's own axes, not the column's. With both unturned, a column
  // ex of 100 and a footing ex of 300 leave 200.
  ProjectToAxis(fx - cx, fy - cy, rec.ang, ex, ey);
  ang = rec.ang - c.ang;
}

void V_qelAppDJ::GetColumnRelativeOffsets(double& ang, double& ex, double& ey) const {
  const auto* node = BlockAs<V_qelAppNode>(rec.idNode);
  // Kind 4 is what V_qelAppColumn reports. A missing node and a node without a column both end in
  // the footing's own values.
  const auto* column = node ? dynamic_cast<const V_qelAppColumn*>(FindLinkedMember(node->links, 4)) : nullptr;
  if (column != nullptr) {
    ToColumnRelative(column->rec, ang, ex, ey);
    return;
  }
  ang = rec.ang;
  ex = rec.ex;
  ey = rec.ey;
}

void V_qelAppDJ::CombineOffset(const V_ClsData_App_Column& c) {
  // A footing with no offset or turn relative to the column takes the column's values directly.
  if (Small(rec.ex, 0.01) && Small(rec.ey, 0.01) && Small(rec.ang, 0.01)) {
    rec.ex = c.ex;
    rec.ey = c.ey;
    rec.ang = c.ang;
    return;
  }
  if (Small(c.ex, 0.01) && Small(c.ey, 0.01) && Small(c.ang, 0.01)) return;
  // The angle is added before the offsets are resolved, because ToColumnRelative measured ex and
  // ey along the footing's full angle. The two moves then add up from the node: column 100 and
  // relative 200, both unturned, give 300 again.
  rec.ang += c.ang;
  double x = 0, y = 0;
  OffsetPointPolar(c.ex, c.ey, c.ang, x, y);
  OffsetPointPolar(rec.ex, rec.ey, rec.ang, x, y);
  ProjectToAxis(x, y, rec.ang, rec.ex, rec.ey);
}

namespace {

// One solid between two rings of four points.
void RingSolid(w3nDbBlockMesh& mesh, const zorPoint2D lower[4], double z0, const zorPoint2D upper[4], double z1,
               const w3nUniqueID& layer) {
  // Points 0 to 3 form the lower ring and 4 to 7 the upper, with corner k below k + 4. Both rings
  // must start at the same corner and run the same way, or the sides twist.
  w3nPoint3d ring[8];
  for (int k = 0; k < 4; ++k) {
    ring[k] = {lower[k].x, lower[k].y, z0};
    ring[k + 4] = {upper[k].x, upper[k].y, z1};
  }
  mesh.AppendPyramid(4, ring, 30, layer);
}

bool IsCone(int kind) { return kind == 0 || kind == 1 || kind == 4 || kind == 5; }

}  // namespace

void V_qelAppDJ::ReDraw() {
  const V_ClsData_Def_DJ* def = GetDefDJ();
  if (def == nullptr) return;
  CalcuZRange();
  const double bottom = m_bottom;
  const int n = std::min<int>(def->nSteps, 5);
  if (n <= 0) return;
  double cx = 0, cy = 0, cz = 0;
  GetCentre(cx, cy, cz);
  if (def->kind == 8 || def->kind == 9) {
    zorPoint2D base[4];
    Rect(cx, cy, def->s[0], def->b[0], rec.ang, base);
    // The part count before an append is the index of the solid about to be added.
    m_showIndex = GetPartCount();
    RingSolid(*this, base, bottom, base, bottom + def->h[0], m_layerId);
    // The ground beams lie on the foundation-beam layer.
    const w3nUniqueID beamLayer(static_cast<std::int64_t>(SetCurrentLayerByKind(kKindFBeam)), kKindFBeam);
    const bool alongLength = def->beamDir == 0;
    const double length = alongLength ? def->s[0] : def->b[0];
    const double dir = alongLength ? rec.ang : rec.ang + std::numbers::pi / 2;
    const int beams = def->kind == 8 ? 1 : 2;
    for (int i = 0; i < beams; ++i) {
      double x = cx, y = cy;
      if (beams == 2) {
        // beamDist is measured inwards from the slab edge: a width of 2000 and a distance of 500
        // put the beam 500 from the centre. The two beams go to opposite sides.
        const double away = (alongLength ? def->b[0] : def->s[0]) / 2.0 - def->beamDist[i];
        const double side = alongLength ? (i == 0 ? rec.ang + std::numbers::pi / 2 : rec.ang - std::numbers::pi / 2)
                                        : (i == 0 ? rec.ang + std::numbers::pi : rec.ang);
        x += away * std::cos(side);
        y += away * std::sin(side);
      }
      zorPoint2D r[4];
      Rect(x, y, length, def->beamB[i], dir, r);
      // Beams start at the footing bottom like the slab, so beamH includes the slab thickness.
      RingSolid(*this, r, bottom, r, bottom + def->beamH[i], beamLayer);
    }
  } else {
    double ox = cx, oy = cy, z = bottom;
    zorPoint2D top0[4];
    for (int i = 0; i < n; ++i) {
      // The eccentricity is added once and carried on by ox and oy, so step 1 and the steps above
      // it share it. It is added in plan directions, without rec.ang.
      if (i == 1) {
        ox += def->ecx;
        oy += def->ecy;
      }
      // A cone's pedestal (its last step of three or more) keeps the step below's plan size.
      const bool pedestal = IsCone(def->kind) && n >= 3 && i == n - 1;
      const double s = pedestal ? def->s[i - 1] : def->s[i], b = pedestal ? def->b[i - 1] : def->b[i];
      zorPoint2D ring[4];
      Rect(ox, oy, s, b, rec.ang, ring);
      // With three steps the index is set for steps 0 and 1 and so ends on step 1; a single step
      // takes its own.
      if (i != n - 1 || n == 1) m_showIndex = GetPartCount();
      if (IsCone(def->kind) && i == 1)
        RingSolid(*this, top0, z, ring, z + def->h[i], m_layerId);
      else
        RingSolid(*this, ring, z, ring, z + def->h[i], m_layerId);
      // Kept as the foot of a cone's sloped second step, which starts on the full outline of the
      // first.
      if (i == 0) std::copy(ring, ring + 4, top0);
      z += def->h[i];
    }
  }
  m_top = bottom + GetTotalHeight();
  if (g_MemberLabelSwitches[0] != 0) CreateLabel();
}
