/*
 * Places superstructure columns on the foundation, with their optional piers: geometry, drawing,
 * concrete quantities, label, tip and property rows. The node gives the position and upper level,
 * and rec.hgh is the distance from there down to the foundation. SeatOnMember sets rec.hgh from
 * the raft or member below; ReDraw turns it into the foot level m_top, on which the pier and label
 * are then placed, so a column has to be seated before it is redrawn. Pier definitions are shared
 * between columns, so a changed pier goes through a copy and AdoptPierDefinition. The section and
 * pier helpers at the top serve these methods, and some are used by other entities too.
 */
#include "entities/V_qelAppColumn.h"

#include "entities/FoundationEntities.h"
#include "data/MemberGroups.h"
#include "data/MemberLabels.h"
#include "entities/RaftEntities.h"
#include "data/V_ClsData_Def_Column.h"
#include "data/V_ClsData_Def_ZD.h"
#include "entities/DefinitionServices.h"
#include "entities/FoundationServices.h"
#include "entities/V_qelAppDJ.h"
#include "geometry/geShape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace {

constexpr int kPierLabelSwitch = 5;  // column piers among the label switches
constexpr int kPierColour = 30;

// Frustum between two rectangles a1 × b1 and a2 × b2 whose sides vary linearly over the height
// (prismoid, exact): V = H/6 (A1 + A2 + 4 Am), Am the mid-height rectangle.
double RectFrustumVolume(double a1, double b1, double a2, double b2, double height) {
  // The mid-height rectangle has the mean of the side lengths, not of the areas. For 2 × 2
  // narrowing to 1 × 1 over a height of 3, am is 2.25 and the volume 3/6 · (4 + 1 + 9) = 7.
  const double am = (a1 + a2) / 2 * (b1 + b2) / 2;
  return height / 6 * (a1 * b1 + a2 * b2 + 4 * am);
}

// Enlargement of a lower pier at its top: 2 h / tan(slope).
double LowerPierWidening(const V_ClsData_Def_ZD& pier) {
  // For a lower pier h1 holds the slope in degrees, while for an upper pier it is a height. With h
  // = 500 and h1 = 45 the top is 1000 longer and wider than the bottom; a slope of 0 would divide
  // by zero and counts as no widening.
  const double t = std::tan(pier.h1 * std::numbers::pi / 180.0);
  return std::fabs(t) < 1e-9 ? 0.0 : 2.0 * pier.h / t;
}

// Width and height of a section outline's bounding box.
void OutlineBox(const gePolygon2d& poly, double& width, double& height, double& cx, double& cy) {
  width = height = cx = cy = 0.0;
  // An empty outline leaves all four results at zero, and poly[0] is not touched.
  if (poly.GetCount() == 0) return;
  double x0 = poly[0].x, x1 = x0, y0 = poly[0].y, y1 = y0;
  for (int i = 1; i < poly.GetCount(); ++i) {
    x0 = std::min(x0, poly[i].x), x1 = std::max(x1, poly[i].x);
    y0 = std::min(y0, poly[i].y), y1 = std::max(y1, poly[i].y);
  }
  width = x1 - x0, height = y1 - y0;
  cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
}

}  // namespace

// The corners run counter-clockwise from local (-length/2, -width/2). Callers rely on this fixed
// order: DrawPier joins corner i of one rectangle to corner i of another, and GetLabelPosition
// takes neighbours by index. A 400 × 200 rectangle turned by 90° has its first corner at (cx +
// 100, cy - 200).
std::array<w3nPoint3d, 4> TurnedRectangle(double cx, double cy, double z, double length, double width, double ang) {
  const double c = std::cos(ang), s = std::sin(ang);
  const double hx = length / 2, hy = width / 2;
  const double local[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
  std::array<w3nPoint3d, 4> out;
  for (int i = 0; i < 4; ++i)
    out[static_cast<std::size_t>(i)] = {cx + local[i][0] * c - local[i][1] * s, cy + local[i][0] * s + local[i][1] * c, z};
  return out;
}

namespace {

// One outline about the section's reference point, turned by its cosine and sine, swept from a to b.
void SweepOutline(v_AppEntityBase& entity, const gePolygon2d& poly, double c, double s, const w3nPoint3d& a,
                  const w3nPoint3d& b) {
  // Fewer than three points enclose no area, so an encased section without an inner boundary
  // simply adds nothing here.
  if (poly.GetCount() < 3) return;
  std::vector<w3nPoint3d> section;
  for (int i = 0; i < poly.GetCount(); ++i) section.push_back({poly[i].x * c - poly[i].y * s, poly[i].x * s + poly[i].y * c, 0.0});
  entity.AppendStrecthMesh(static_cast<int>(section.size()), section.data(), a, b, 0, entity.GetLayerId());
}

}  // namespace

bool SweepSection(v_AppEntityBase& entity, const V_ClsData_Def_Column& def, double ang, const w3nPoint3d& a,
                  const w3nPoint3d& b) {
  geEncasedSteel steel;
  std::unique_ptr<geShape> shape;
  def.CreateShape(shape, steel);
  // This test comes before the circular case, so a round shape also needs an outline of at least
  // three points to be drawn. False means that nothing was added to the entity.
  if (!shape || shape->Outline().GetCount() < 3) return false;
  const double c = std::cos(ang), s = std::sin(ang);
  // Curved outlines as exact solids about the axis through the turned centre: a circle as a
  // cylinder, a ring as a tube.
  double w = 0, h = 0, cx = 0, cy = 0;
  OutlineBox(shape->Outline(), w, h, cx, cy);
  // The outline's centre may lie away from the reference point, so its offset is turned with the
  // section before it moves the axis. Polygon outlines need no such shift, as their points already
  // carry the offset.
  const double ox = cx * c - cy * s, oy = cx * s + cy * c;
  const w3nPoint3d ca{a.x + ox, a.y + oy, a.z}, cb{b.x + ox, b.y + oy, b.z};
  if (shape->IsCircular()) {
    if (shape->InnerDiameter() > 0.0)
      entity.AppendRingCylinder(ca, cb, shape->Diameter() / 2, shape->InnerDiameter() / 2, 0, entity.GetLayerId());
    else
      entity.AppendCylinder(ca, cb, shape->Diameter() / 2, -1, 0, 0, entity.GetLayerId());
  } else {
    SweepOutline(entity, shape->Outline(), c, s, a, b);
  }
  // The encased steel: its outer boundary, then its inner one, each swept the same way.
  if (steel.HasSteel()) {
    if (steel.IsRound()) {
      entity.AppendCylinder(ca, cb, steel.outerRadius, -1, 0, 0, entity.GetLayerId());
      if (steel.innerRadius > 0.0) entity.AppendCylinder(ca, cb, steel.innerRadius, -1, 0, 0, entity.GetLayerId());
    } else {
      SweepOutline(entity, steel.outer, c, s, a, b);
      SweepOutline(entity, steel.inner, c, s, a, b);
    }
  }
  return true;
}

// A null definition gives a rectangle of zero size, all four corners at the given point.
// Non-circular shapes use the bounding box of their outline and move the centre to that of the
// box; circular ones, and definitions that yield no shape, take b and h as they stand.
std::array<w3nPoint3d, 4> SectionRectangle(const V_ClsData_Def_Column* def, double x, double y, double z, double ang) {
  double w = 0, h = 0;
  if (def != nullptr) {
    geEncasedSteel steel;
    std::unique_ptr<geShape> shape;
    def->CreateShape(shape, steel);
    if (shape && !shape->IsCircular()) {
      double cx = 0, cy = 0;
      OutlineBox(shape->Outline(), w, h, cx, cy);
      OffsetPointPolar(cx, cy, ang, x, y);
    } else {
      w = def->b, h = def->h;
    }
  }
  return TurnedRectangle(x, y, z, w, h, ang);
}

// An upper pier (kind 0) stands on the highest raft top at the point, any other hangs from the
// lowest region level. Regions at -2000 with height 500 and at -2300 with height 900 give -1400
// for the upper pier and -2300 for the lower. The result is 0.0 when no region counts.
double RaftLevelAtPier(int pierKind, const zorPoint2D& point) {
  const w3nDbGroup* group = GetMemberGroup(kKindRaft);
  if (group == nullptr) return 0.0;
  bool found = false;
  double level = 0.0;
  for (const w3nUniqueID& id : group->Members()) {
    const auto* region = BlockAs<V_qelAppRaft>(id);
    if (region == nullptr) continue;
    const int type = region->rec.GetRegionType();
    if (type == 3 || type == 4) continue;
    // Regions of type 2 act on one side only, depending on nDire: those with 1 are left out for
    // upper piers, those with 2 for the others.
    if (type == 2 && ((pierKind == 0 && region->rec.nDire == 1) || (pierKind != 0 && region->rec.nDire == 2))) continue;
    if (region->IsPointInside(point, 0.001) == 0) continue;
    double e = region->GetRegionLevel(1, 0);
    if (pierKind == 0) e += region->GetDefHeight();
    // The first hit is taken as it is. Comparing it with the initial 0.0 would make every negative
    // level lose in the maximum.
    if (!found)
      level = e;
    else
      level = pierKind == 0 ? std::max(level, e) : std::min(level, e);
    found = true;
  }
  return level;
}

void V_qelAppColumn::Serialize(w3nSerializeFilter* f) {
  v_AppEntityBase::Serialize(f);
  rec.Serialize(f);
}

V_ClsData_Def_Base* V_qelAppColumn::GetDef() const { return LookUpDefinition(rec.idDef); }

const V_ClsData_Def_Column* V_qelAppColumn::GetColumnDef() const {
  // A definition already held in m_pDef goes before the lookup by id. The cast gives null for a
  // definition that is no column section, so callers must test the result.
  return dynamic_cast<const V_ClsData_Def_Column*>(m_pDef != nullptr ? m_pDef : GetDef());
}

V_ClsData_Def_ZD* V_qelAppColumn::GetRefEntity() const {
  return rec.idPierDef.IsErr() ? nullptr : BlockAs<V_ClsData_Def_ZD>(rec.idPierDef);
}

// Only the link to the pier definition is cleared; the column and the definition itself stay. As
// in the other writing methods, the object is opened only if the caller has not done so, and only
// then closed again.
void V_qelAppColumn::Erase() {
  const bool open = IsOpenForWrite() == 0;
  if (open) OpenforWrite(true, true);
  rec.idPierDef = w3nUniqueID::ERR;
  if (open) Close();
}

void V_qelAppColumn::GetColumnPoint(double& x, double& y, double& z) const {
  x = y = z = 0.0;
  GetNodePosition(rec.idNode, x, y, z, 1);
  OffsetPointPolar(rec.ex, rec.ey, rec.ang, x, y);
}

// This is the node's own position, without the eccentricity that GetColumnPoint adds. IsInPolygon
// therefore judges a column by its node and not by the centre of its section.
zorPoint2D V_qelAppColumn::GetPlanPoint() const {
  double x = 0, y = 0, z = 0;
  GetNodePosition(rec.idNode, x, y, z, 1);
  return {x, y};
}

bool V_qelAppColumn::IsInPolygon(const zorPoint2D* points, int count) const {
  if (points == nullptr || count < 3) return false;
  const zorPoint2D p = GetPlanPoint();
  // Crossing rule over the polygon's edges.
  bool inside = false;
  for (int i = 0, j = count - 1; i < count; j = i++) {
    const zorPoint2D& a = points[i];
    const zorPoint2D& b = points[j];
    // The y test counts an end point on the ray for one side only, so a shared vertex is not
    // counted twice. It also drops horizontal edges before the division by b.y - a.y.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

double V_qelAppColumn::GetBaseElevation() const {
  double x = 0, y = 0, z = 0;
  GetNodePosition(rec.idNode, x, y, z, 1);
  return z;
}

void V_qelAppColumn::GetOffsets(double& x, double& y) const {
  x = y = 0.0;
  OffsetPointPolar(rec.ex, rec.ey, rec.ang, x, y);
}

void V_qelAppColumn::GetSectionSize(double& b, double& h) const {
  b = h = 0.0;
  if (const V_ClsData_Def_Column* def = GetColumnDef()) b = def->b, h = def->h;
}

void V_qelAppColumn::GetSectionOutline(std::array<w3nPoint3d, 4>& out) const {
  double x = 0, y = 0, z = 0;
  GetColumnPoint(x, y, z);
  out = SectionRectangle(GetColumnDef(), x, y, z, rec.ang);
}

int V_qelAppColumn::GetPierOutline(w3nPoint3d* points, int& count) const {
  // The count is set before any return, so a caller can pass null points to learn whether there is
  // a pier and how much room its outline needs. The rectangle is x by y at the node's level,
  // without a lower pier's widening.
  count = 4;
  const V_ClsData_Def_ZD* pier = GetRefEntity();
  if (pier == nullptr) return 0;
  if (points == nullptr) return 1;
  double x = 0, y = 0, z = 0;
  GetColumnPoint(x, y, z);
  const auto r = TurnedRectangle(x, y, z, pier->x, pier->y, rec.ang);
  std::copy(r.begin(), r.end(), points);
  return 1;
}

void V_qelAppColumn::DrawPier(const V_ClsData_Def_ZD& pier, const w3nPoint3d& p) {
  const w3nUniqueID& layer = GetLayerId();
  if (pier.kind == 0) {
    auto r0 = TurnedRectangle(p.x, p.y, p.z, pier.x, pier.y, rec.ang);
    // An upper pier is a straight block up to h1, then a frustum from h1 to h that narrows to the
    // column's box. With h1 = 400 and h = 600 the block takes 400 and the frustum 200; h1 = 0
    // leaves only the frustum, h1 = h only the block.
    if (pier.h1 != 0) {
      std::array<w3nPoint3d, 4> section;
      for (std::size_t i = 0; i < 4; ++i) section[i] = {r0[i].x - p.x, r0[i].y - p.y, 0.0};
      AppendStrecthMesh(4, section.data(), p, {p.x, p.y, p.z + pier.h1}, kPierColour, layer);
    }
    if (pier.h1 != pier.h) {
      double w = 0, h = 0;
      if (const V_ClsData_Def_Column* def = GetColumnDef()) {
        geEncasedSteel steel;
        std::unique_ptr<geShape> shape;
        def->CreateShape(shape, steel);
        double cx = 0, cy = 0;
        if (shape) OutlineBox(shape->Outline(), w, h, cx, cy);
      }
      const auto r1 = TurnedRectangle(p.x, p.y, p.z + pier.h, w, h, rec.ang);
      std::array<w3nPoint3d, 8> ring;
      for (std::size_t i = 0; i < 4; ++i) ring[i] = {r0[i].x, r0[i].y, p.z + pier.h1}, ring[i + 4] = r1[i];
      AppendPyramid(4, ring.data(), kPierColour, layer);
    }
  } else if (pier.kind == 1) {
    // A lower pier hangs below p: x by y is its bottom at p.z - h, and the widened rectangle lies
    // at p.z.
    const double d = LowerPierWidening(pier);
    const auto r0 = TurnedRectangle(p.x, p.y, p.z - pier.h, pier.x, pier.y, rec.ang);
    const auto r1 = TurnedRectangle(p.x, p.y, p.z, pier.x + d, pier.y + d, rec.ang);
    std::array<w3nPoint3d, 8> ring;
    for (std::size_t i = 0; i < 4; ++i) ring[i] = r0[i], ring[i + 4] = r1[i];
    AppendPyramid(4, ring.data(), kPierColour, layer);
  }
}

void V_qelAppColumn::ReDraw() {
  const V_ClsData_Def_ZD* pier = GetRefEntity();
  double x = 0, y = 0, z = 0;
  GetColumnPoint(x, y, z);
  const V_ClsData_Def_Column* def = GetColumnDef();
  // The piece runs from the foundation up to 1000 mm above the node. With z = -1000 and hgh = 400
  // it spans -1400 to 0.
  w3nPoint3d a{x, y, z - rec.hgh}, b{x, y, z + 1000.0};
  // m_top holds the lower end of the drawn piece, the level where the column meets the foundation.
  // It is stored before the next adjustment, which only keeps the swept solid from having no
  // length, so pier and label stay at the true level.
  m_top = a.z;
  m_bottom = b.z;
  if (std::fabs(a.z - b.z) < 1) a.z += 1;
  if (def != nullptr) SweepSection(*this, *def, rec.ang, a, b);
  if (pier == nullptr) return;
  DrawPier(*pier, {x, y, m_top});
  if (g_MemberLabelSwitches[kPierLabelSwitch] != 0) CreateLabel();
}

bool V_qelAppColumn::SeatOnMember(v_AppEntityBase* member) {
  double x = 0, y = 0, z = 0;
  GetColumnPoint(x, y, z);
  const zorPoint2D point{x, y};
  const bool open = IsOpenForWrite() == 0;
  if (const V_ClsData_Def_ZD* pier = GetRefEntity()) {
    // With a pier the raft level decides and the member passed in is ignored, because an upper and
    // a lower pier refer to different faces of the raft.
    const double c = RaftLevelAtPier(pier->kind, point);
    if (open) OpenforWrite(true, true);
    rec.hgh = z - c;
    if (open) Close();
    return true;
  }
  // Without a pier a null member means the raft region under the column. If none is found, or the
  // member does not cover the point, the result is false and the record stays as it was.
  if (member == nullptr) {
    V_qelAppRaft* region = nullptr;
    if (!FindRaftRegionAtPoint(point, region, 0) || region == nullptr) return false;
    member = region;
  }
  double top = 0, bottom = 0;
  if (!GetZRangeIfInside(*member, point, top, bottom)) return false;
  if (open) OpenforWrite(true, true);
  rec.hgh = z - top;
  if (const auto* raft = dynamic_cast<const V_qelAppRaft*>(member)) m_raftThick = raft->rec.thick;
  if (open) Close();
  return true;
}

void V_qelAppColumn::AdoptPierDefinition(const V_ClsData_Def_ZD& copy) {
  // The shared definition is not edited in place, since that would change the pier of other
  // columns that refer to it. An equal definition is reused, otherwise the copy is appended, and
  // only this column's link moves.
  const w3nUniqueID id = FindOrAppendDefinition(kKindPier, copy);
  const bool open = IsOpenForWrite() == 0;
  if (open) OpenforWrite(true, true);
  rec.idPierDef = id;
  if (open) Close();
}

void V_qelAppColumn::SetPierHeight(int value) {
  const V_ClsData_Def_ZD* pier = GetRefEntity();
  if (pier == nullptr) return;
  V_ClsData_Def_ZD copy;
  copy.CopyValues(*pier);
  if (copy.kind == 1) {
    copy.h = value;
  } else if (copy.kind == 0) {
    if (copy.h1 != 0) {
      // The given value is the height of the straight block, and the total moves by the same
      // amount, so the frustum keeps its height: h = 600, h1 = 400 and a value of 500 give h =
      // 700, h1 = 500. The total must be updated first, while h1 still holds the old block height.
      copy.h += value - copy.h1;
      copy.h1 = value;
    } else {
      copy.h = value;
    }
  }
  AdoptPierDefinition(copy);
}

// Despite the name this is a concrete volume: the height between foundation and node in metres
// times the section's concrete area. Heights under 1 mm count as none.
double V_qelAppColumn::GetDefArea() const {
  if (rec.hgh < 1) return 0.0;
  const V_ClsData_Def_Column* def = GetColumnDef();
  if (def == nullptr || def->k == 26) return 0.0;
  double h = rec.hgh;
  // The part inside an upper pier is counted by PierVolume, so it is taken off here to avoid
  // counting it twice. A lower pier lies below the column's foot and takes nothing away.
  if (const V_ClsData_Def_ZD* pier = GetRefEntity(); pier != nullptr && pier->kind == 0) h -= pier->h;
  return h / 1000.0 * def->GetConcreteArea();
}

double V_qelAppColumn::PierVolume(const V_ClsData_Def_ZD& pier) const {
  const double l = pier.x / 1000.0, w = pier.y / 1000.0, h = pier.h / 1000.0;
  if (pier.kind == 0) {
    // Lengths are in metres from here on, so the result is in cubic metres. A 1000 × 1000 pier
    // with h1 = 400 and h = 600 under a 500 × 500 column has 0.4 in the block and 0.2/6 · (1 +
    // 0.25 + 2.25), about 0.117, in the frustum.
    const double block = pier.h1 / 1000.0;
    double v = l * w * block;
    if (h > block) {
      double b = 0, hh = 0;
      GetSectionSize(b, hh);
      v += RectFrustumVolume(l, w, b / 1000.0, hh / 1000.0, h - block);
    }
    return v;
  }
  if (pier.kind == 1) {
    const double d = LowerPierWidening(pier) / 1000.0;
    return RectFrustumVolume(l, w, l + d, w + d, h);
  }
  return 0.0;
}

void V_qelAppColumn::GetLabelText(CString& text) const {
  // The pier's title goes before the column's. With neither definition the caller's text is left
  // unchanged.
  if (const V_ClsData_Def_ZD* pier = GetRefEntity())
    text = pier->GetTitle();
  else if (const V_ClsData_Def_Base* def = GetDef())
    text = def->GetTitle();
}

void V_qelAppColumn::GetLabelPosition(w3nPoint3d& point, double& angle, int flag) const {
  double x = 0, y = 0, z = 0;
  GetColumnPoint(x, y, z);
  // The level range is brought up to date before m_top is read; with flag 0 the value of the last
  // calculation is used.
  if (flag != 0) const_cast<V_qelAppColumn*>(this)->CalcuZRange();
  z = m_top;
  std::array<w3nPoint3d, 4> c;
  if (const V_ClsData_Def_ZD* pier = GetRefEntity()) {
    // A lower pier is widest at its top, so the label keeps clear of that rectangle and not of the
    // bottom one.
    const double d = pier->kind == 1 ? LowerPierWidening(*pier) : 0.0;
    c = TurnedRectangle(x, y, z, pier->x + d, pier->y + d, rec.ang);
  } else {
    double b = 0, h = 0;
    GetSectionSize(b, h);
    c = TurnedRectangle(x, y, z, b, h, rec.ang);
  }
  // The label goes on the edge from the lowest corner to the lower of its two neighbours. Corners
  // within 0.001 of the same height count as level, and the right one wins. An unturned 400 × 200
  // rectangle about the origin gives corner (200, -100), neighbour (-200, -100), label point (0,
  // -100) and angle 0.
  std::size_t low = 0;
  for (std::size_t i = 1; i < 4; ++i)
    if (c[i].y < c[low].y - 0.001 || (std::fabs(c[i].y - c[low].y) <= 0.001 && c[i].x > c[low].x)) low = i;
  const w3nPoint3d& prev = c[(low + 3) % 4];
  const w3nPoint3d& next = c[(low + 1) % 4];
  const w3nPoint3d& n = prev.y < next.y ? prev : next;
  point = {(c[low].x + n.x) / 2, (c[low].y + n.y) / 2, z};
  angle = std::atan2(c[low].y - n.y, c[low].x - n.x);
}

void V_qelAppColumn::ShowTip(CString& tip) const {
  const auto* def = GetColumnDef();
  tip.Format(L"柱 编号:%d %s", static_cast<int>(GetNumber()), def != nullptr ? def->GetSizeText().GetString() : L"");
  if (const V_ClsData_Def_ZD* pier = GetRefEntity()) {
    CString more;
    more.Format(L"\n柱墩 类型:%ld %s 长:%ld 宽:%ld 高:%ld", static_cast<long>(1 + rec.idPierDef.GetSave()),
                pier->kind == 0 ? L"上" : L"下", static_cast<long>(pier->x), static_cast<long>(pier->y),
                static_cast<long>(pier->h));
    tip += more;
  }
}

// The row ids must match those in GetPropertyValue and ChangePropertyValue. The row for changing
// the section appears only with a pier.
void V_qelAppColumn::GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const {
  rows.push_back(VexPropertyItemInfo::Heading(L"布置信息"));
  rows.push_back(VexPropertyItemInfo::Row(L"X方向偏心", 10004, 4));
  rows.push_back(VexPropertyItemInfo::Row(L"Y方向偏心", 10005, 4));
  rows.push_back(VexPropertyItemInfo::Row(L"角度(°)", 10003, 4));
  if (GetRefEntity() == nullptr) return;
  rows.push_back(VexPropertyItemInfo::Heading(L"定义信息"));
  rows.push_back(VexPropertyItemInfo::Row(L"更改截面", 10200, 7));
}

int V_qelAppColumn::GetPropertyValue(long id, VexPropertyItemData& value) const {
  value.type = 5;
  switch (id) {
    // The record keeps radians, the property row shows degrees: π/2 appears as 90.
    case 10003: value.value = rec.ang * 180.0 / std::numbers::pi; return 1;
    case 10004: value.value = rec.ex; return 1;
    case 10005: value.value = rec.ey; return 1;
    default: return 0;
  }
}

int V_qelAppColumn::ChangePropertyValue(long id, const VexPropertyItemData&) {
  // The placement comes from the superstructure: only the pier's section can change here.
  if (id != 10200) return 0;
  Refresh();
  return 1;
}
