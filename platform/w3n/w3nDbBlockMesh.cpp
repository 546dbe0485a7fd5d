/*
 * Builds the solids, faces, lines, points and texts that a block shows, each as one mesh part
 * holding its 3-D faces and edges together with a ready-made plan drawing. Each append method
 * checks its input, lays out points in a frame or along an arc, fills a part and hands it to Add,
 * whose index it returns, or returns -1 for input it refuses. BuildPlan derives the plan outline
 * and inner lines from the faces, edges and circles the part holds when it is called, so the order
 * of filling and calling matters. DrawPlan later only replays that stored result and computes no
 * geometry again. Points and texts skip BuildPlan and are drawn from their own position.
 */
#include "w3n/w3nDbBlockMesh.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// One side spans 360 / 72 = 5 degrees. Both rings of a cylinder use this count, so points with the
// same index face each other.
constexpr int kCylinderSides = 72;
// Plan outlines are united in integer units of 0.001 mm.
constexpr double kClipScale = 1000.0;
// Plan length below which an edge counts as a mere point and a cylinder's axis counts as vertical.
constexpr double kPlanTol = 0.001;

using P3 = w3nPoint3d;

P3 VecAdd(const P3& a, const P3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P3 Sub(const P3& a, const P3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P3 Scale(const P3& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(const P3& a, const P3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
P3 Cross(const P3& a, const P3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Norm(const P3& a) { return std::sqrt(Dot(a, a)); }
// A vector of no length gives the upward direction instead of a division by zero, so SectionFrame
// treats a sweep whose ends coincide as a vertical one.
P3 Unit(const P3& a) {
  const double n = Norm(a);
  return n > 0 ? Scale(a, 1.0 / n) : P3{0, 0, 1};
}

// Frame across a sweep direction: x to the left of it in plan, y upward; a vertical sweep keeps
// the plan's x and y.
void SectionFrame(const P3& dir, P3& ex, P3& ey) {
  const P3 d = Unit(dir);
  if (std::hypot(d.x, d.y) < 1e-9) {
    ex = {1, 0, 0};
    ey = {0, 1, 0};
    return;
  }
  // For a sweep along (1, 0, 0) this gives ex = (0, 1, 0) and ey = (0, 0, 1). The cross product
  // with the vertical vanishes for an upright sweep, which is why that case returns earlier.
  ex = Unit(Cross({0, 0, 1}, d));
  ey = Cross(d, ex);
}

// Rotation of v about the unit axis k by the angle (Rodrigues).
P3 Rotate(const P3& v, const P3& k, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return VecAdd(VecAdd(Scale(v, c), Scale(Cross(k, v), s)), Scale(k, Dot(k, v) * (1 - c)));
}

// The modulo adds the closing edge from the last point back to the first, so a ring must not
// repeat its first point at the end.
void AddRingEdges(w3nDbMeshPart& part, const std::vector<P3>& ring) {
  for (std::size_t i = 0; i < ring.size(); ++i) part.edges.push_back({ring[i], ring[(i + 1) % ring.size()]});
}

// Faces and edges of the solid between two rings of equal count: both rings as end faces, a
// quadrilateral between each pair of neighbours.
void RingSolid(w3nDbMeshPart& part, const std::vector<P3>& a, const std::vector<P3>& b) {
  // The count is taken from the first ring alone and used to index the second, so b must have at
  // least as many points, in matching order.
  const std::size_t n = a.size();
  part.faces.push_back(a);
  part.faces.push_back(b);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    part.faces.push_back({a[i], a[j], b[j], b[i]});
    part.edges.push_back({a[i], b[i]});
  }
  AddRingEdges(part, a);
  AddRingEdges(part, b);
}

// Drops z and rounds to whole clip units: x = 1234.5678 becomes 1234568 and comes back as
// 1234.568. Corners that differ by less than the rounding step can thus meet exactly in the union.
ClipperLib::Path ToPath(const std::vector<P3>& face) {
  ClipperLib::Path path;
  for (const P3& p : face)
    path.push_back({static_cast<ClipperLib::cInt>(std::llround(p.x * kClipScale)),
                    static_cast<ClipperLib::cInt>(std::llround(p.y * kClipScale))});
  return path;
}

double SegmentDistance(double px, double py, const P3& a, const P3& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

bool OnOutline(const w3nDbMeshPart& part, double x, double y) {
  for (const auto& ring : part.planRings)
    for (std::size_t i = 0; i < ring.size(); ++i)
      if (SegmentDistance(x, y, ring[i], ring[(i + 1) % ring.size()]) < 0.01) return true;
  for (const auto& c : part.planCircles)
    if (std::abs(std::hypot(x - c[0], y - c[1]) - c[2]) < 0.01 * std::max(1.0, c[2] / 100.0)) return true;
  return false;
}

// The plan outline as the union of the faces projected on the plan (each face counted with a
// positive turn, so that faces facing down do not cancel those facing up); then the projected
// edges that do not lie on that outline.
void BuildPlan(w3nDbMeshPart& part) {
  ClipperLib::Paths faces;
  for (const auto& f : part.faces) {
    ClipperLib::Path path = ToPath(f);
    // The area is in squared clip units, so 1.0 stands for 0.000001 in squared drawing units. This
    // drops faces seen edge-on, such as the sides of an upright prism, which add nothing to the
    // outline.
    if (path.size() < 3 || std::abs(ClipperLib::Area(path)) < 1.0) continue;
    if (!ClipperLib::Orientation(path)) ClipperLib::ReversePath(path);
    faces.push_back(std::move(path));
  }
  // A part that already has circles keeps them as its outline; a union of its faces would add a
  // many-sided polygon almost on top of the exact circle.
  if (part.planCircles.empty() && !faces.empty()) {
    ClipperLib::Clipper c;
    c.AddPaths(faces, ClipperLib::ptSubject, true);
    ClipperLib::Paths out;
    c.Execute(ClipperLib::ctUnion, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    // Rounded corners can leave vertices that nearly coincide or lie nearly on a line. Cleaning
    // removes them and can leave a path with too few points, hence the size test in the loop.
    ClipperLib::CleanPolygons(out);
    for (const ClipperLib::Path& path : out) {
      if (path.size() < 3) continue;
      std::vector<P3> ring;
      for (const ClipperLib::IntPoint& q : path)
        ring.push_back({static_cast<double>(q.X) / kClipScale, static_cast<double>(q.Y) / kClipScale, 0.0});
      // An opening through the part comes out of the union as a path of its own, so one part can
      // have several rings, and DrawPlan draws each of them closed.
      part.planRings.push_back(std::move(ring));
    }
  }
  for (const auto& e : part.edges) {
    // An upright edge projects to a point and has no line in plan.
    if (std::hypot(e[1].x - e[0].x, e[1].y - e[0].y) < kPlanTol) continue;
    const double mx = (e[0].x + e[1].x) / 2, my = (e[0].y + e[1].y) / 2;
    // Both ends on the outline are not enough: the diagonal of a square has its ends on the
    // outline but crosses the inside. The middle point tells such an edge from one that runs along
    // the outline.
    if (OnOutline(part, e[0].x, e[0].y) && OnOutline(part, e[1].x, e[1].y) && OnOutline(part, mx, my)) continue;
    part.planLines.push_back({{e[0].x, e[0].y, 0.0}, {e[1].x, e[1].y, 0.0}});
  }
}

w3nDbMeshPart NewPart(w3nDbMeshPart::Kind kind, const w3nUniqueID& layer, int colour) {
  w3nDbMeshPart part;
  part.kind = kind;
  part.layer = layer;
  part.colourCode = colour;
  return part;
}

// A solid between two rings with its plan outline.
w3nDbMeshPart RingSolidPart(const std::vector<P3>& a, const std::vector<P3>& b, const w3nUniqueID& layer, int colour) {
  w3nDbMeshPart part = NewPart(w3nDbMeshPart::Kind::Solid, layer, colour);
  RingSolid(part, a, b);
  BuildPlan(part);
  return part;
}

std::vector<P3> CirclePoints(const P3& centre, const P3& ex, const P3& ey, double radius) {
  std::vector<P3> ring;
  for (int i = 0; i < kCylinderSides; ++i) {
    const double a = 2 * std::numbers::pi * i / kCylinderSides;
    ring.push_back(VecAdd(centre, VecAdd(Scale(ex, radius * std::cos(a)), Scale(ey, radius * std::sin(a)))));
  }
  return ring;
}

}  // namespace

// Mode 1 stores a direct colour beside the colour code and leaves the code as it was; any other
// mode replaces the code and leaves an earlier direct colour in force. DrawPlan uses the direct
// colour for texts only.
void w3nDbMeshPart::SetColor(std::uint32_t colour, int mode) {
  if (mode == 1) {
    m_hasRgb = true;
    m_rgb = colour;
  } else {
    colourCode = static_cast<int>(colour);
  }
}

// The first point taken sets the box and later ones widen it, so the caller need not initialise
// it. Without any point the result is false and the box is untouched; this is so for a part made
// by AppendText, whose position is not taken.
bool w3nDbMeshPart::GetBoundBox(w3nDbBoundBox& box) const {
  bool any = false;
  auto take = [&](const P3& p) {
    if (!any) {
      box = {p.x, p.y, p.z, p.x, p.y, p.z};
      any = true;
      return;
    }
    box.minX = std::min(box.minX, p.x), box.minY = std::min(box.minY, p.y), box.minZ = std::min(box.minZ, p.z);
    box.maxX = std::max(box.maxX, p.x), box.maxY = std::max(box.maxY, p.y), box.maxZ = std::max(box.maxZ, p.z);
  };
  for (const auto& f : faces)
    for (const P3& p : f) take(p);
  for (const auto& e : edges) take(e[0]), take(e[1]);
  if (kind == Kind::Point) take(at);
  return any;
}

void w3nDbMeshPart::DrawPlan(w3nDrawContext& dc) const {
  auto flat = [](const std::vector<P3>& pts) {
    std::vector<double> xy;
    for (const P3& p : pts) xy.push_back(p.x), xy.push_back(p.y);
    return xy;
  };
  switch (kind) {
    case Kind::Point:
      dc.Point(at.x, at.y);
      return;
    case Kind::Text:
      // The stored angle is in degrees while the context expects radians. A text without a direct
      // colour is drawn white, whatever its colour code.
      dc.TextAt(at.x, at.y, height, angleDeg * std::numbers::pi / 180.0, align, text, m_hasRgb ? m_rgb : 0xffffff);
      return;
    default:
      break;
  }
  for (const auto& c : planCircles) dc.Circle(c[0], c[1], c[2]);
  for (const auto& ring : planRings) dc.Polyline(flat(ring), true);
  for (const auto& line : planLines) dc.Polyline(flat(line), false);
}

// Gives null for an index out of range, which includes the -1 of a refused append. The part stays
// owned by the mesh; don't keep the pointer across an Add, which appends to the same container.
w3nDbMeshPart* w3nDbBlockMesh::GetPart(int index) {
  return index >= 0 && index < GetPartCount() ? &m_parts[static_cast<std::size_t>(index)] : nullptr;
}

const w3nDbMeshPart* w3nDbBlockMesh::GetPart(int index) const {
  return index >= 0 && index < GetPartCount() ? &m_parts[static_cast<std::size_t>(index)] : nullptr;
}

// The returned index is the part's position, 0 for the first one, and can be passed to GetPart.
int w3nDbBlockMesh::Add(w3nDbMeshPart part) {
  m_parts.push_back(std::move(part));
  return GetPartCount() - 1;
}

// Sweeps a section in a straight line between two points. The section's x runs to the left of the
// direction and its y upward, while its z is ignored. From (0, 0, 0) to (1000, 0, 0), the section
// point (50, 20) becomes (0, 50, 20) and (1000, 50, 20).
int w3nDbBlockMesh::AppendStrecthMesh(int count, const w3nPoint3d* section, const w3nPoint3d& from,
                                      const w3nPoint3d& to, int colour, const w3nUniqueID& layer) {
  if (count < 3 || section == nullptr) return -1;
  P3 ex, ey;
  SectionFrame(Sub(to, from), ex, ey);
  const P3 along = Sub(to, from);
  std::vector<P3> a, b;
  for (int i = 0; i < count; ++i) {
    const P3 p = VecAdd(from, VecAdd(Scale(ex, section[i].x), Scale(ey, section[i].y)));
    a.push_back(p);
    // The far ring is the near one moved by the whole sweep, so both ends are parallel and have
    // the same count, as RingSolid needs.
    b.push_back(VecAdd(p, along));
  }
  return Add(RingSolidPart(a, b, layer, colour));
}

// Takes the section as separate lists of x and y. Surplus values in the longer list are ignored,
// and fewer than three pairs are refused by the overload it calls.
int w3nDbBlockMesh::AppendStrecthMesh(const std::vector<double>& xs, const std::vector<double>& ys,
                                      const w3nPoint3d& from, const w3nPoint3d& to, int colour,
                                      const w3nUniqueID& layer) {
  std::vector<P3> section;
  for (std::size_t i = 0; i < std::min(xs.size(), ys.size()); ++i) section.push_back({xs[i], ys[i], 0.0});
  return AppendStrecthMesh(static_cast<int>(section.size()), section.data(), from, to, colour, layer);
}

// Turns a profile about the axis through origin. The angles are in radians, and the direction's
// length does not matter because it is made a unit vector. The profile is treated as closed: its
// last point is joined to its first.
int w3nDbBlockMesh::AppendRotateMesh(int count, const w3nPoint3d* profile, const w3nPoint3d& origin,
                                     const w3nPoint3d& direction, double startAngle, double sweepAngle, int segments,
                                     int colour, const w3nUniqueID& layer) {
  if (count < 2 || profile == nullptr || segments < 1 || Norm(direction) <= 0) return -1;
  const P3 k = Unit(direction);
  const bool full = std::abs(std::abs(sweepAngle) - 2 * std::numbers::pi) < 1e-9;
  std::vector<std::vector<P3>> rings;
  // One ring more than there are segments: a sweep of pi in 4 segments gives 5 rings, 45 degrees
  // apart. The start angle already turns the first ring away from the given profile.
  for (int s = 0; s <= segments; ++s) {
    const double angle = startAngle + sweepAngle * s / segments;
    std::vector<P3> ring;
    for (int i = 0; i < count; ++i) ring.push_back(VecAdd(origin, Rotate(Sub(profile[i], origin), k, angle)));
    rings.push_back(std::move(ring));
  }
  w3nDbMeshPart part = NewPart(w3nDbMeshPart::Kind::Solid, layer, colour);
  const std::size_t n = static_cast<std::size_t>(count);
  for (std::size_t s = 0; s + 1 < rings.size(); ++s)
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t j = (i + 1) % n;
      part.faces.push_back({rings[s][i], rings[s][j], rings[s + 1][j], rings[s + 1][i]});
      part.edges.push_back({rings[s][i], rings[s + 1][i]});
    }
  // After a full turn the last ring lies on the first and the solid closes on itself; end faces
  // would then be walls inside it.
  if (!full) {
    part.faces.push_back(rings.front());
    part.faces.push_back(rings.back());
    AddRingEdges(part, rings.front());
    AddRingEdges(part, rings.back());
  }
  BuildPlan(part);
  return Add(std::move(part));
}

// The two unnamed numbers have no effect; the side count is fixed by kCylinderSides. Only the end
// rings become edges, so the lines between neighbouring sides are not stored as edges.
int w3nDbBlockMesh::AppendCylinder(const w3nPoint3d& bottom, const w3nPoint3d& top, double radius, short, short,
                                   int colour, const w3nUniqueID& layer) {
  if (radius <= 0) return -1;
  P3 ex, ey;
  SectionFrame(Sub(top, bottom), ex, ey);
  const std::vector<P3> a = CirclePoints(bottom, ex, ey, radius), b = CirclePoints(top, ex, ey, radius);
  w3nDbMeshPart part = NewPart(w3nDbMeshPart::Kind::Solid, layer, colour);
  part.faces.push_back(a);
  part.faces.push_back(b);
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::size_t j = (i + 1) % a.size();
    part.faces.push_back({a[i], a[j], b[j], b[i]});
  }
  // A vertical cylinder shows its circle exactly; its rings are edges in 3-D only.
  const bool vertical = std::hypot(top.x - bottom.x, top.y - bottom.y) < kPlanTol;
  // BuildPlan must run here before the ring edges are added. With radius 500 the middle of a
  // 5-degree chord lies about 0.48 inside the circle, beyond the 0.05 that OnOutline allows, so
  // the chords would be drawn as extra lines beside the circle.
  if (vertical) part.planCircles.push_back({bottom.x, bottom.y, radius}), BuildPlan(part);
  AddRingEdges(part, a);
  AddRingEdges(part, b);
  // A leaning cylinder needs its ring edges in place first, so that the parts of the end rings
  // inside the outline become plan lines.
  if (!vertical) BuildPlan(part);
  return Add(std::move(part));
}

// Makes a tube. An inner radius of 0 is accepted, but one equal to or above the outer radius is
// refused with -1.
int w3nDbBlockMesh::AppendRingCylinder(const w3nPoint3d& bottom, const w3nPoint3d& top, double outerRadius,
                                       double innerRadius, int colour, const w3nUniqueID& layer) {
  if (outerRadius <= 0 || innerRadius < 0 || innerRadius >= outerRadius) return -1;
  P3 ex, ey;
  SectionFrame(Sub(top, bottom), ex, ey);
  const std::vector<P3> oa = CirclePoints(bottom, ex, ey, outerRadius), ob = CirclePoints(top, ex, ey, outerRadius);
  const std::vector<P3> ia = CirclePoints(bottom, ex, ey, innerRadius), ib = CirclePoints(top, ex, ey, innerRadius);
  w3nDbMeshPart part = NewPart(w3nDbMeshPart::Kind::Solid, layer, colour);
  const std::size_t n = oa.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    part.faces.push_back({oa[i], oa[j], ob[j], ob[i]});
    part.faces.push_back({ia[i], ia[j], ib[j], ib[i]});
    // A face is a single ring of points and cannot hold an opening, so each annular end is made of
    // one quadrilateral per side.
    part.faces.push_back({oa[i], oa[j], ia[j], ia[i]});
    part.faces.push_back({ob[i], ob[j], ib[j], ib[i]});
  }
  const bool vertical = std::hypot(top.x - bottom.x, top.y - bottom.y) < kPlanTol;
  if (vertical) {
    part.planCircles.push_back({bottom.x, bottom.y, outerRadius});
    // An inner radius of 0 leaves no opening to show, so no circle is stored for it.
    if (innerRadius > 0) part.planCircles.push_back({bottom.x, bottom.y, innerRadius});
    BuildPlan(part);
  }
  for (const auto* ring : {&oa, &ob, &ia, &ib}) AddRingEdges(part, *ring);
  if (!vertical) BuildPlan(part);
  return Add(std::move(part));
}

// Joins two rings that may differ in size and position. The array must hold 2 * n points, the
// first ring and then the second in matching order: for n = 4, points 0 to 3 and 4 to 7, with
// point 0 joined to point 4.
int w3nDbBlockMesh::AppendPyramid(int n, const w3nPoint3d* points, int colour, const w3nUniqueID& layer) {
  if (n < 3 || points == nullptr) return -1;
  const std::vector<P3> a(points, points + n), b(points + n, points + 2 * n);
  return Add(RingSolidPart(a, b, layer, colour));
}

// Each of the three arrays must hold 2 * n values, ordered like the points of the other overload.
int w3nDbBlockMesh::AppendPyramid(int n, const double* xs, const double* ys, const double* zs, int colour,
                                  const w3nUniqueID& layer) {
  if (n < 3 || xs == nullptr || ys == nullptr || zs == nullptr) return -1;
  std::vector<P3> pts;
  for (int i = 0; i < 2 * n; ++i) pts.push_back({xs[i], ys[i], zs[i]});
  return AppendPyramid(n, pts.data(), colour, layer);
}

int w3nDbBlockMesh::AppendPlane(int count, const w3nPoint3d* points, int colour, const w3nUniqueID& layer) {
  if (count < 3 || points == nullptr) return -1;
  w3nDbMeshPart part = NewPart(w3nDbMeshPart::Kind::Plane, layer, colour);
  part.faces.emplace_back(points, points + count);
  // The face is passed by reference from the part itself. This works because AddRingEdges grows
  // only the edges and leaves the faces in place.
  AddRingEdges(part, part.faces.back());
  BuildPlan(part);
  return Add(std::move(part));
}

int w3nDbBlockMesh::AppendPolyLine(int count, const w3nPoint3d* points, bool closed, int colour,
                                   const w3nUniqueID& layer) {
  if (count < 2 || points == nullptr) return -1;
  w3nDbMeshPart part = NewPart(w3nDbMeshPart::Kind::Line, layer, colour);
  for (int i = 0; i + 1 < count; ++i) part.edges.push_back({points[i], points[i + 1]});
  // With two points a closing edge would only repeat the single segment backwards.
  if (closed && count > 2) part.edges.push_back({points[count - 1], points[0]});
  // Without faces there is no outline, so each segment that has a length in plan becomes a plan
  // line.
  BuildPlan(part);
  return Add(std::move(part));
}

int w3nDbBlockMesh::AppendPoint(const w3nPoint3d& point, int colour, const w3nUniqueID& layer) {
  w3nDbMeshPart part = NewPart(w3nDbMeshPart::Kind::Point, layer, colour);
  part.at = point;
  return Add(std::move(part));
}

// The unnamed arguments are not stored. The rotation stays in degrees until DrawPlan converts it,
// a null text becomes an empty one and the colour code is set to 0.
int w3nDbBlockMesh::AppendText(const wchar_t* text, const w3nPoint3d& point, double height, double, double rotationDeg,
                               int align, const w3nPoint3d&, const w3nPoint3d&, int, const w3nUniqueID&,
                               const w3nPoint3d&, const w3nUniqueID& layer) {
  w3nDbMeshPart part = NewPart(w3nDbMeshPart::Kind::Text, layer, 0);
  part.text = text ? text : L"";
  part.at = point;
  part.height = height;
  part.angleDeg = rotationDeg;
  part.align = align;
  return Add(std::move(part));
}

namespace {

// Rectangles (u0, u1) × (v0, v1) of a face in its own axes: the face minus the holes, each hole
// cut to the face; the pieces left and right of a hole over the whole height, those below and
// above it between its ends.
std::vector<std::array<double, 4>> FacePieces(double width, double height, const std::vector<std::array<double, 4>>& holes) {
  // Each hole cuts the pieces left by the holes before it, so overlapping holes need no special
  // care. A face of 100 by 50 with a hole from 20 to 40 and 10 to 30 gives (0, 20, 0, 50), (40,
  // 100, 0, 50), (20, 40, 0, 10) and (20, 40, 30, 50). A hole over the whole face leaves no piece.
  std::vector<std::array<double, 4>> pieces{{0.0, width, 0.0, height}};
  for (const auto& h : holes) {
    const double u0 = std::clamp(h[0], 0.0, width), u1 = std::clamp(h[1], 0.0, width);
    const double v0 = std::clamp(h[2], 0.0, height), v1 = std::clamp(h[3], 0.0, height);
    // A hole outside the face shrinks to nothing when clamped and is skipped.
    if (u1 - u0 <= 1e-9 || v1 - v0 <= 1e-9) continue;
    std::vector<std::array<double, 4>> next;
    for (const auto& p : pieces) {
      const double a0 = std::max(p[0], u0), a1 = std::min(p[1], u1), b0 = std::max(p[2], v0), b1 = std::min(p[3], v1);
      // A piece that the hole misses or merely touches is kept whole.
      if (a1 - a0 <= 1e-9 || b1 - b0 <= 1e-9) {
        next.push_back(p);
        continue;
      }
      if (a0 - p[0] > 1e-9) next.push_back({p[0], a0, p[2], p[3]});
      if (p[1] - a1 > 1e-9) next.push_back({a1, p[1], p[2], p[3]});
      if (b0 - p[2] > 1e-9) next.push_back({a0, a1, p[2], b0});
      if (p[3] - b1 > 1e-9) next.push_back({a0, a1, b1, p[3]});
    }
    pieces = std::move(next);
  }
  return pieces;
}

}  // namespace

// Note the order of the hole's values: its height comes before its width. Start and width are
// measured from the first point towards the second, bottom and height from the first point towards
// the fourth.
int w3nDbBlockMesh::AppendPlaneWithHole(int count, const double* xs, const double* ys, const double* zs,
                                        double holeStart, double holeBottom, double holeHeight, double holeWidth,
                                        const w3nUniqueID& layer) {
  if (count != 4 || xs == nullptr || ys == nullptr || zs == nullptr) return -1;
  // The third point is not read: the face is the parallelogram spanned from the first point, and
  // the corner opposite it is computed as at(width, height).
  const P3 p0{xs[0], ys[0], zs[0]}, p1{xs[1], ys[1], zs[1]}, p3{xs[3], ys[3], zs[3]};
  const P3 eu = Sub(p1, p0), ev = Sub(p3, p0);
  const double width = Norm(eu), height = Norm(ev);
  if (width <= 0 || height <= 0) return -1;
  const P3 ku = Scale(eu, 1.0 / width), kv = Scale(ev, 1.0 / height);
  w3nDbMeshPart part;
  part.kind = w3nDbMeshPart::Kind::Plane;
  part.layer = layer;
  const auto at = [&](double u, double v) { return VecAdd(p0, VecAdd(Scale(ku, u), Scale(kv, v))); };
  for (const auto& q : FacePieces(width, height, {{holeStart, holeStart + holeWidth, holeBottom, holeBottom + holeHeight}}))
    part.faces.push_back({at(q[0], q[2]), at(q[1], q[2]), at(q[1], q[3]), at(q[0], q[3])});
  // Edges follow the face and the hole, not the pieces, so the cuts between pieces don't show as
  // lines.
  AddRingEdges(part, {p0, p1, at(width, height), p3});
  const double u0 = std::clamp(holeStart, 0.0, width), u1 = std::clamp(holeStart + holeWidth, 0.0, width);
  const double v0 = std::clamp(holeBottom, 0.0, height), v1 = std::clamp(holeBottom + holeHeight, 0.0, height);
  // A hole that lies wholly outside the face has no size after clamping and gets no edges.
  if (u1 > u0 && v1 > v0) AddRingEdges(part, {at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)});
  BuildPlan(part);
  return Add(std::move(part));
}

int w3nDbBlockMesh::AppendArcMesh(double cx, double cy, double bottom, double radius, double startDeg, double endDeg,
                                  double heightStart, double heightEnd, int colour, const w3nUniqueID& layer) {
  return AppendArcMeshWithHole(cx, cy, bottom, radius, startDeg, endDeg, heightStart, heightEnd, 0, nullptr, nullptr,
                               nullptr, nullptr, colour, layer);
}

// Builds an upright curved face by unrolling it: u is the length along the arc, v the height above
// bottom. Angles are in degrees and must increase, so an arc across 0 is given as 350 to 370. The
// hole arrays come as height, length, bottom, start, and if one of them is null no hole is cut.
int w3nDbBlockMesh::AppendArcMeshWithHole(double cx, double cy, double bottom, double radius, double startDeg,
                                          double endDeg, double heightStart, double heightEnd, int holes,
                                          const double* holeHeight, const double* holeLength,
                                          const double* holeBottom, const double* holeStart, int colour,
                                          const w3nUniqueID& layer) {
  const double sweep = (endDeg - startDeg) * std::numbers::pi / 180.0;
  if (radius <= 0 || sweep <= 0) return -1;
  const double length = radius * sweep;
  std::vector<std::array<double, 4>> cut;
  for (int i = 0; i < holes; ++i)
    if (holeHeight && holeLength && holeBottom && holeStart)
      cut.push_back({holeStart[i], holeStart[i] + holeLength[i], holeBottom[i], holeBottom[i] + holeHeight[i]});
  const double a0 = startDeg * std::numbers::pi / 180.0;
  const auto at = [&](double u, double v) {
    // An arc length divided by the radius is an angle in radians: with radius 1000, u = 500 lies
    // 0.5 radians, about 28.6 degrees, past the start.
    const double a = a0 + u / radius;
    return P3{cx + radius * std::cos(a), cy + radius * std::sin(a), bottom + v};
  };
  // The top edge slopes evenly along the arc: from 3000 to 2000 it is 2500 halfway.
  const auto heightAt = [&](double u) { return heightStart + (heightEnd - heightStart) * u / length; };
  w3nDbMeshPart part = NewPart(w3nDbMeshPart::Kind::Plane, layer, colour);
  // Pieces of the unrolled face, each split into chords of at most 5 degrees.
  const double full = std::max(heightStart, heightEnd);
  // The face is cut as a rectangle up to the greater of the two heights; the sloping top is
  // applied afterwards, chord by chord.
  for (const auto& q : FacePieces(length, full, cut)) {
    // A piece spanning 92 degrees gets 19 chords, since 92 / 5 = 18.4 is rounded up. The minimum
    // of 1 keeps very narrow pieces.
    const int n = std::max(1, static_cast<int>(std::ceil((q[1] - q[0]) / radius / (5.0 * std::numbers::pi / 180.0))));
    for (int k = 0; k < n; ++k) {
      const double u0 = q[0] + (q[1] - q[0]) * k / n, u1 = q[0] + (q[1] - q[0]) * (k + 1) / n;
      const double t0 = std::min(q[3], heightAt(u0)), t1 = std::min(q[3], heightAt(u1));
      // A chord is dropped when the sloping top is at or below the piece's lower side at both
      // ends, as can happen above a hole near the low end.
      if (t0 <= q[2] && t1 <= q[2]) continue;
      part.faces.push_back({at(u0, q[2]), at(u1, q[2]), at(u1, t1), at(u0, t0)});
      part.edges.push_back({at(u0, q[2]), at(u1, q[2])});
      part.edges.push_back({at(u0, t0), at(u1, t1)});
    }
  }
  // The upright edges at both ends use their own heights. They exist for the 3-D view only, as
  // BuildPlan skips edges without length in plan.
  part.edges.push_back({at(0, 0), at(0, heightStart)});
  part.edges.push_back({at(length, 0), at(length, heightEnd)});
  BuildPlan(part);
  return Add(std::move(part));
}
