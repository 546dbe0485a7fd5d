/*
 * Draws a wall as plain meshes and derives its volume, label, tip and properties from the same
 * record. The grid line supplies the end nodes and, for a curved wall, the centre; the definition
 * supplies the thickness. Straight walls also need corner points, which are searched for on demand
 * and kept in the object, so drawing and volume share them. Drawing stores the bottom and top
 * elevations before calling the opening routines, which read them back, and the label is placed at
 * the stored top. Seating the wall on a footing changes the depth below the nodes, on which both
 * the mesh bottom and the volume depend.
 */
#include "entities/V_qelAppWall.h"

#include "common/CommonGeom.h"
#include "data/GlobalParameters.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Wall.h"
#include "entities/EntityUtilities.h"
#include "entities/FoundationServices.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppNode.h"
#include "entities/WallJoints.h"
#include "graphics/huxColor.h"
#include "w3n/w3nSerializeFilter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Colour and member kind passed with the solid that fills an opening; the kind selects the layer
// that solid is put on.
constexpr int kOpeningColour = 30;
constexpr int kOpeningKind = 992;

// ArcAngleRange results go straight into cos and sin as radians, while the arc mesh calls are
// given degrees.
double RadToDegrees(double a) { return a * 180.0 / std::numbers::pi; }

zorPoint2D Plan(const w3nPoint3d& p) { return {p.x, p.y}; }

}  // namespace

// The kind sits between the base part and the record as a 32-bit integer, so reading and writing
// must keep this order. It is normalised in both directions: anything but 512 becomes 256.
void V_qelAppWall::Serialize(w3nSerializeFilter* f) {
  v_AppEntityBase::Serialize(f);
  std::int32_t kind = m_kind;
  if (f->IsStoring())
    *f << kind;
  else
    *f >> kind;
  m_kind = kind == 512 ? 512 : 256;
  rec.Serialize(f);
}

V_ClsData_Def_Base* V_qelAppWall::GetDef() const { return LookUpDefinition(rec.idDef); }

// Prefers the cached definition and looks it up only when none is cached. A definition of another
// type fails the cast and gives null, so callers must test the result.
const V_ClsData_Def_Wall* V_qelAppWall::GetWallDef() const {
  return dynamic_cast<const V_ClsData_Def_Wall*>(m_pDef != nullptr ? m_pDef : GetDef());
}

double V_qelAppWall::GetWallThickness(const V_qelAppWall& wall) {
  const V_ClsData_Def_Wall* def = wall.GetWallDef();
  return def != nullptr ? def->lW : 0.0;
}

const V_qelAppNet* V_qelAppWall::GetGrid() const { return rec.idGrid.IsErr() ? nullptr : BlockAs<V_qelAppNet>(rec.idGrid); }

// The centre is written only when curved comes back true. A grid line whose centre node does not
// resolve is treated as straight.
bool V_qelAppWall::GetAxisPoints(w3nPoint3d& p1, w3nPoint3d& p2, w3nPoint3d& centre, bool& curved) const {
  const V_qelAppNet* grid = GetGrid();
  if (grid == nullptr) return false;
  GetNodePosition(grid->rec.idStart, p1.x, p1.y, p1.z, 1);
  GetNodePosition(grid->rec.idEnd, p2.x, p2.y, p2.z, 1);
  // Both ends take the higher elevation, so the wall's top and bottom stay level: nodes at 0 and
  // -300 both give 0.
  const double zn = std::max(p1.z, p2.z);
  p1.z = p2.z = zn;
  curved = false;
  if (const auto* c = grid->rec.HasGridNode() ? BlockAs<V_qelAppNode>(grid->rec.idGridNode) : nullptr) {
    centre = c->GetPosition();
    curved = true;
  }
  return true;
}

// Definitions with m from 1 to 3 get a fixed colour; other values, or no definition at all, fall
// back to the configured one.
std::uint32_t V_qelAppWall::WallColour() const {
  const V_ClsData_Def_Wall* def = GetWallDef();
  if (def != nullptr && def->m >= 1 && def->m <= 3) return huxColor(255, 121, 191).GetCOLORREF();
  return huxColor::ColorCFG[2].GetCOLORREF();
}

// An x below 1e-9 marks a corner as not found yet. If either corner of an end is so marked, both
// are searched again together with the state; otherwise the stored ones are kept. The search is
// made for kind 256 even when this wall is of kind 512.
void V_qelAppWall::ComputeEndCorners() {
  if (m_startA.x < 1e-9 || m_startB.x < 1e-9) m_startState = GetEndCorners(256, rec.idStart, Getid(), m_startA, m_startB);
  if (m_endA.x < 1e-9 || m_endB.x < 1e-9) m_endState = GetEndCorners(256, rec.idEnd, Getid(), m_endA, m_endB);
}

void V_qelAppWall::ReDraw() {
  const double thick = GetWallThickness(*this);
  const std::uint32_t colour = WallColour();
  w3nPoint3d p1, p2, c;
  bool curved = false;
  if (!GetAxisPoints(p1, p2, c, curved)) return;
  const double bottom = p1.z - rec.hgh;
  const double top = p1.z + g_dDrawingHeight;
  const double height = top - bottom;
  const w3nUniqueID& layer = GetLayerId();

  if (curved) {
    // The off-axis distance of a curved wall is added to the radius, so a positive ec moves it
    // away from the centre.
    const double radius = std::hypot(p1.x - c.x, p1.y - c.y) + rec.ec;
    zorPoint3D q1(p1.x, p1.y, p1.z), q2(p2.x, p2.y, p2.z);
    const zorPoint3D centre(c.x, c.y, c.z);
    SetRayLengths(centre, radius, q1, q2);
    double a1 = 0, a2 = 0;
    ArcAngleRange(q1, q2, centre, a1, a2);
    a1 = RadToDegrees(a1), a2 = RadToDegrees(a2);
    // Must be set before the opening routine is called, because that takes its height from m_top -
    // m_bottom.
    m_bottom = bottom, m_top = top;
    if (HasOpening()) {
      DrawArcWallWithOpening(c, bottom, radius, a1, a2, true, colour);
      return;
    }
    // Half the thickness is cut to whole millimetres: 245 gives 122, so the two faces then stand
    // 244 apart.
    const double half = static_cast<int>(thick / 2);
    for (double r : {radius + half, radius - half}) {
      const int part = AppendArcMesh(c.x, c.y, bottom, r, a1, a2, height, height, -1, layer);
      if (w3nDbMeshPart* p = GetPart(part)) p->SetColor(colour, 1);
    }
    return;
  }

  ComputeEndCorners();
  zorPoint2D a(p1.x, p1.y), b(p2.x, p2.y);
  if (rec.ec != 0) OffsetSegment(rec.ec, a, b);
  const zorLine2D axis(a, b);
  if (m_startState == 2 || m_endState == 2) {
    // A mitre more than five wall thicknesses from the axis end falls back to a square end.
    const double h = thick * 0.5;
    const auto tooFar = [h](const w3nPoint3d& corner, const zorPoint2D& end) {
      const double dx = corner.x - end.x, dy = corner.y - end.y;
      // Compares squares to avoid a root. With a thickness of 240, h is 120 and the limit is 100 ×
      // 120² = 1,440,000, that is 1200 mm.
      return dx * dx + dy * dy > 100 * h * h;
    };
    if (m_startState == 2 && (tooFar(m_startA, a) || tooFar(m_startB, a))) {
      const zorPoint2D pa = SideLinePoint(axis, h, 0, 1), pb = SideLinePoint(axis, h, 0, 0);
      m_startA = {pa.x, pa.y, 0.0}, m_startB = {pb.x, pb.y, 0.0};
      // State 1 makes the cap further down close this end. The square corners overwrite the stored
      // ones, so later volume calculations use them as well.
      m_startState = 1;
    }
    if (m_endState == 2 && (tooFar(m_endA, b) || tooFar(m_endB, b))) {
      const zorPoint2D pa = SideLinePoint(axis, h, 1, 1), pb = SideLinePoint(axis, h, 1, 0);
      m_endA = {pa.x, pa.y, 0.0}, m_endB = {pb.x, pb.y, 0.0};
      m_endState = 1;
    }
  }
  // One missing end is enough to draw nothing, and the stored elevations then keep their previous
  // values.
  if (m_startState == 0 || m_endState == 0) return;
  m_bottom = bottom, m_top = top;
  // Corner order is bottom start, bottom end, top end, top start. DrawFaceWithOpening relies on
  // the first two being the bottom edge.
  const auto face = [&](const w3nPoint3d& s, const w3nPoint3d& e) {
    return std::array<w3nPoint3d, 4>{w3nPoint3d{s.x, s.y, bottom}, w3nPoint3d{e.x, e.y, bottom}, w3nPoint3d{e.x, e.y, top},
                                     w3nPoint3d{s.x, s.y, top}};
  };
  const auto faceA = face(m_startA, m_endA), faceB = face(m_startB, m_endB);
  const w3nPoint3d axisStart{a.x, a.y, bottom}, axisEnd{b.x, b.y, bottom};
  for (int i = 0; i < 2; ++i) {
    const auto& f = i == 0 ? faceA : faceB;
    if (HasOpening()) {
      // The solid in the opening spans the full thickness, so it is requested with the first face
      // only and not drawn twice.
      DrawFaceWithOpening(axisStart, axisEnd, f.data(), i == 0, colour);
      continue;
    }
    const int part = AppendPlane(4, f.data(), 0, layer);
    if (w3nDbMeshPart* p = GetPart(part)) p->SetColor(colour, 1);
  }
  const auto cap = [&](const w3nPoint3d& ca, const w3nPoint3d& cb) {
    const std::array<w3nPoint3d, 4> q{w3nPoint3d{ca.x, ca.y, top}, w3nPoint3d{cb.x, cb.y, top}, w3nPoint3d{cb.x, cb.y, bottom},
                                      w3nPoint3d{ca.x, ca.y, bottom}};
    const int part = AppendPlane(4, q.data(), 0, layer);
    if (w3nDbMeshPart* p = GetPart(part)) p->SetColor(colour, 1);
  };
  // Only square ends are capped; a mitred end meets its neighbour and stays open.
  if (m_startState == 1) cap(m_startA, m_startB);
  if (m_endState == 1) cap(m_endA, m_endB);
}

void V_qelAppWall::DrawArcWallWithOpening(const w3nPoint3d& c, double bottom, double ra, double a1, double a2,
                                          bool block, std::uint32_t colour) {
  const double thick = GetWallThickness(*this);
  const double height = m_top - m_bottom;
  // Opening start and length are measured along the axis arc and turned into angles, so that the
  // hole's sides line up on both faces. With ra 5000, start 1000 and length 1500 the angles are
  // 0.2 and 0.3 rad; at thickness 200 the outer face (5100) gets 1020 and 1530, the inner (4900)
  // 980 and 1470.
  const double phiS = rec.ndist_bg / ra, phiL = rec.nlen_hole / ra;
  const double ro = thick / 2 + ra;
  for (double r : {ro, ro - thick}) {
    const double hh = height, hl = phiL * r, hb = 0.0, hs = phiS * r;
    const int part = AppendArcMeshWithHole(c.x, c.y, bottom, r, a1, a2, height, height, 1, &hh, &hl, &hb, &hs, -1,
                                           GetLayerId());
    if (w3nDbMeshPart* p = GetPart(part)) p->SetColor(colour, 1);
  }
  if (!block) return;
  const double from = a1 + RadToDegrees(phiS);
  // An opening running past the arc's end is cut there; one that starts at or beyond the end gets
  // no solid.
  const double to = std::min(a2, from + RadToDegrees(phiL));
  if (to <= from) return;
  // The opening's section at the axis radius, revolved about the centre.
  const double start = from * std::numbers::pi / 180.0;
  const double cs = std::cos(start), sn = std::sin(start);
  const double local[4][2] = {{-thick / 2, 0}, {thick / 2, 0}, {thick / 2, height}, {-thick / 2, height}};
  std::array<w3nPoint3d, 4> profile;
  for (std::size_t i = 0; i < 4; ++i) {
    const double r = ra + local[i][0];
    profile[i] = {c.x + r * cs, c.y + r * sn, bottom + local[i][1]};
  }
  const std::uint64_t layer = SetCurrentLayerByKind(kOpeningKind);
  const w3nUniqueID openingLayer = w3nUniqueID(static_cast<std::int64_t>(layer), kOpeningKind);
  const double sweep = (to - from) * std::numbers::pi / 180.0;
  // One segment for each started 5 degrees, at least one: 0.3 rad is about 17.2 degrees and gives
  // 4.
  const int segments = std::max(1, static_cast<int>(std::ceil((to - from) / 5.0)));
  const int part = AppendRotateMesh(4, profile.data(), {c.x, c.y, bottom}, {0, 0, 1}, 0.0, sweep, segments,
                                    kOpeningColour, openingLayer);
  if (w3nDbMeshPart* p = GetPart(part)) p->SetColor(colour, 1);
}

void V_qelAppWall::DrawFaceWithOpening(const w3nPoint3d& p1, const w3nPoint3d& p2, const w3nPoint3d* face, bool block,
                                       std::uint32_t colour) {
  const double thick = GetWallThickness(*this);
  const double height = m_top - m_bottom;
  const double theta = std::atan2(p2.y - p1.y, p2.x - p1.x);
  // Start of the opening on the shifted axis, ndist_bg from the axis start.
  const zorPoint2D q(p1.x + rec.ndist_bg * std::cos(theta), p1.y + rec.ndist_bg * std::sin(theta));
  const zorLine2D edge(Plan(face[0]), Plan(face[1]));
  const zorPoint2D foot = edge.FootOfPerpendicular(q);
  const int on = edge.PtOn(foot);
  // A mitred face starts elsewhere than the axis, so the distance is measured again from the
  // face's own first corner. When PtOn returns neither 1 nor 3, the hole begins at the start of
  // the face.
  const double u = on == 1 || on == 3 ? Plan(face[0]).DistanceTo(foot) : 0.0;
  double xs[4], ys[4], zs[4];
  for (int i = 0; i < 4; ++i) xs[i] = face[i].x, ys[i] = face[i].y, zs[i] = face[i].z;
  const int part = AppendPlaneWithHole(4, xs, ys, zs, u, 0.0, std::fabs(height), rec.nlen_hole, GetLayerId());
  if (w3nDbMeshPart* p = GetPart(part)) p->SetColor(colour, 1);
  if (!block) return;
  zorPoint2D e(q.x + rec.nlen_hole * std::cos(theta), q.y + rec.nlen_hole * std::sin(theta));
  // An opening running past the wall's end stops at the axis end.
  if (Plan(m_startA).DistanceTo(e) > Plan(p1).DistanceTo(Plan(p2))) e = Plan(p2);
  zorPoint2D s0 = q, s1 = e;
  OffsetSegment(thick * 0.5, s0, s1);
  // The second side is offset in the same direction as the first, from s3 to s2, so -thick lands
  // half a thickness beyond the axis. The order s0, s1, s2, s3 then runs round the rectangle
  // without crossing.
  zorPoint2D s2 = s1, s3 = s0;
  OffsetSegment(-thick, s3, s2);
  const std::array<w3nPoint3d, 4> base{w3nPoint3d{s0.x, s0.y, m_bottom}, w3nPoint3d{s1.x, s1.y, m_bottom},
                                       w3nPoint3d{s2.x, s2.y, m_bottom}, w3nPoint3d{s3.x, s3.y, m_bottom}};
  std::array<w3nPoint3d, 4> section;
  // The section is given relative to its first corner, which is also where the vertical sweep path
  // starts.
  for (std::size_t i = 0; i < 4; ++i) section[i] = {base[i].x - base[0].x, base[i].y - base[0].y, 0.0};
  const std::uint64_t layer = SetCurrentLayerByKind(kOpeningKind);
  const w3nUniqueID openingLayer = w3nUniqueID(static_cast<std::int64_t>(layer), kOpeningKind);
  AppendStrecthMesh(4, section.data(), base[0], {base[0].x, base[0].y, m_bottom + height}, kOpeningColour, openingLayer);
}

// Tests both end nodes against the member and seats the wall on the highest top found. With nodes
// at 0 and tops at -1500 and -1200, hgh becomes 1200. When neither node lies inside the member,
// the record is left alone.
bool V_qelAppWall::SeatOnMember(v_AppEntityBase* member) {
  if (member == nullptr) return false;
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
  GetNodePosition(rec.idStart, x1, y1, z1, 1);
  GetNodePosition(rec.idEnd, x2, y2, z2, 1);
  bool found = false;
  double best = 0.0;
  for (const zorPoint2D& p : {zorPoint2D(x1, y1), zorPoint2D(x2, y2)}) {
    double top = 0, bottom = 0;
    if (!GetZRangeIfInside(*member, p, top, bottom)) continue;
    // The found flag decides the first value, since tops can be negative and a comparison with the
    // initial 0 would win wrongly.
    best = found ? std::max(best, top) : top;
    found = true;
  }
  if (!found) return false;
  // True when the wall is not yet open for writing; only then is it opened and closed here, so a
  // caller's own open state survives.
  const bool open = IsOpenForWrite() == 0;
  if (open) OpenforWrite(true, true);
  rec.hgh = std::max(z1, z2) - best;
  if (open) Close();
  return true;
}

double V_qelAppWall::GetDefArea() const {
  // A wall whose seat lies at or above its nodes has no concrete below them and counts as zero.
  if (rec.hgh < 1) return 0.0;
  const double thick = GetWallThickness(*this);
  w3nPoint3d p1, p2, c;
  bool curved = false;
  if (!GetAxisPoints(p1, p2, c, curved)) return 0.0;
  if (curved) {
    zorPoint3D q1(p1.x, p1.y, p1.z), q2(p2.x, p2.y, p2.z);
    const zorPoint3D centre(c.x, c.y, c.z);
    double a1 = 0, a2 = 0;
    ArcAngleRange(q1, q2, centre, a1, a2);
    double delta = a2 - a1;
    if (delta > 2 * std::numbers::pi) delta = AngleUpTo(delta, 2 * std::numbers::pi, 2 * std::numbers::pi);
    double length = std::fabs(delta) * (std::hypot(p1.x - c.x, p1.y - c.y) + rec.ec);
    // Keeps a nearly zero angle from giving an empty length; the value is in mm.
    if (std::fabs(delta) < 0.01) length = 0.01;
    if (HasOpening()) length -= rec.nlen_hole;
    // Each factor is turned into metres: 200 thick, 1500 deep and 5000 long give 0.2 × 1.5 × 5 =
    // 1.5 m³.
    return thick / 1000.0 * rec.hgh / 1000.0 * length / 1000.0;
  }
  auto* self = const_cast<V_qelAppWall*>(this);
  // The corners are a cache, filled here even in a const call, so the volume can be asked for
  // before the wall has been drawn.
  self->ComputeEndCorners();
  if (m_startState == 0 || m_endState == 0) return 0.0;
  // The corners must follow the outline for the cross-product sum to give the area; listing both A
  // corners at opposite places of the ring would make it cross itself. The sign depends on the
  // direction, hence the fabs below.
  const std::array<w3nPoint3d, 4> ring{m_startA, m_startB, m_endB, m_endA};
  double area = 0.0;
  for (std::size_t i = 0; i < 4; ++i) {
    const w3nPoint3d& u = ring[i];
    const w3nPoint3d& v = ring[(i + 1) % 4];
    area += (u.x / 1000.0) * (v.y / 1000.0) - (v.x / 1000.0) * (u.y / 1000.0);
  }
  area = std::fabs(area) / 2;
  if (HasOpening()) area -= thick / 1000.0 * rec.nlen_hole / 1000.0;
  return area * rec.hgh / 1000.0;
}

void V_qelAppWall::GetLabelText(CString& text) const {
  if (const V_ClsData_Def_Base* def = GetDef()) text = def->GetTitle();
}

void V_qelAppWall::GetLabelPosition(w3nPoint3d& point, double& angle, int flag) const {
  // A nonzero flag refreshes the elevation range first; otherwise the label uses the top stored
  // earlier.
  if (flag != 0) const_cast<V_qelAppWall*>(this)->CalcuZRange();
  w3nPoint3d p1, p2, c;
  bool curved = false;
  if (!GetAxisPoints(p1, p2, c, curved)) return;
  const double thick = GetWallThickness(*this);
  const double z = m_top;
  if (curved) {
    // Half a thickness less than the axis radius puts the label on the inner face; the straight
    // case uses the same offset from the axis.
    const double r = std::hypot(p1.x - c.x, p1.y - c.y) + rec.ec - thick * 0.5;
    zorPoint3D q1(p1.x, p1.y, z), q2(p2.x, p2.y, z);
    const zorPoint3D centre(c.x, c.y, z);
    SetRayLengths(centre, r, q1, q2);
    double a1 = 0, a2 = 0;
    ArcAngleRange(q1, q2, centre, a1, a2);
    const double mid = (a1 + a2) / 2;
    point = {c.x + r * std::cos(mid), c.y + r * std::sin(mid), z};
    // The chord between the ends has the direction of the arc's tangent at its middle, so the text
    // runs along the wall there.
    angle = std::atan2(q2.y - q1.y, q2.x - q1.x);
    return;
  }
  zorPoint2D a(p1.x, p1.y), b(p2.x, p2.y);
  OffsetSegment(rec.ec - thick * 0.5, a, b);
  point = {(a.x + b.x) / 2, (a.y + b.y) / 2, z};
  angle = std::atan2(b.y - a.y, b.x - a.x);
}

void V_qelAppWall::ShowTip(CString& tip) const {
  if (rec.nStyle != 0 && rec.nStyle != 1) return;
  // The casts match the %ld fields and drop any fraction of the thickness.
  tip.Format(L"墙宽%ld,偏轴距%ld", static_cast<long>(GetWallThickness(*this)), static_cast<long>(rec.ec));
}

void V_qelAppWall::GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const {
  rows.push_back(VexPropertyItemInfo::Heading(L"布置信息"));
  // The ids 10004 and 10005 tie these rows to the read and change functions below and must stay
  // the same in all three.
  rows.push_back(VexPropertyItemInfo::Row(L"墙宽(mm)", 10004, 4));
  rows.push_back(VexPropertyItemInfo::Row(L"偏轴距(mm)", 10005, 4));
}

int V_qelAppWall::GetPropertyValue(long id, VexPropertyItemData& value) const {
  value.type = 3;
  if (id == 10004) {
    value.value = static_cast<int>(GetWallThickness(*this));
    return 1;
  }
  if (id == 10005) {
    value.value = rec.ec;
    return 1;
  }
  return 0;
}

int V_qelAppWall::ChangePropertyValue(long id, const VexPropertyItemData& value) {
  if (id == 10004) {
    // The definition's width: every wall of the definition changes.
    auto* def = dynamic_cast<V_ClsData_Def_Wall*>(GetDef());
    if (def == nullptr) return 0;
    def->lW = static_cast<std::int32_t>(value.value);
    return 1;
  }
  if (id == 10005) {
    // Only this wall's record changes, unlike the width above.
    rec.ec = static_cast<std::int32_t>(value.value);
    return 1;
  }
  return 0;
}
