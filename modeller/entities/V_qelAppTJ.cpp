/*
 * Builds strip footings along grid lines: their cross-sections, solids, heights, volume, labels
 * and property rows. ComputeSection turns the definition into outline pieces with a bottom and
 * height, and PathOf gives the straight or arc line they follow; BuildSection joins the two,
 * stores m_bottom and m_top and can draw the solid. GetDefHeight and GetDefArea use the same
 * section without storing heights or drawing. After a change of bottom elevation,
 * UpdateLinkedWalls recomputes m_top first and then refits the walls and columns on the linked
 * grid lines.
 */
#include "entities/V_qelAppTJ.h"

#include "common/CommonGeom.h"
#include "data/CalParaRecords.h"
#include "entities/FoundationEntities.h"
#include "data/MemberGroups.h"
#include "data/MemberLabels.h"
#include "data/StepOutlines.h"
#include "data/V_ClsData_Def_TJ.h"
#include "entities/DefinitionServices.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppDJ.h"
#include "session/ModellerGlobals.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// Concrete goes on the body layer. GetDefArea selects pieces by this number, so a piece moved to
// another layer drops out of the volume.
constexpr int kBodyLayer = 4099, kBrickLayer = 4097, kRubbleLayer = 4098;
constexpr int kColour = 30;
// Index of the strip footings' section-label switch.
constexpr int kStripLabelSwitch = 7;

// Position of a node (mm), its elevation lowered to the lowest column or wall base there; false
// for an id that names no node.
bool NodePoint(const w3nUniqueID& id, w3nPoint3d& p) {
  // On false p is left as it was, so a caller that needs the point must test the result.
  if (BlockAs<V_qelAppNode>(id) == nullptr) return false;
  GetNodePosition(id, p.x, p.y, p.z, 1);
  return true;
}

// The path of a strip along its grid line: the end points moved sideways by D (straight) or onto
// the radius |C P1| + D (arc, with the angles of the ends about the centre C).
struct StripPath {
  bool arc = false;
  w3nPoint3d p1, p2, centre;
  double z = 0.0;  // the higher node elevation before the move
  // The radius already includes the sideways offset; start and end are the angles of the ends as
  // seen from the centre.
  double radius = 0.0, start = 0.0, end = 0.0;
};

bool PathOf(const V_qelAppTJ& strip, double d, StripPath& path) {
  const auto* grid = BlockAs<V_qelAppNet>(strip.rec.idGrid);
  // The nodes of the grid line take precedence; the strip's own nodes serve only when the grid id
  // leads to no grid line.
  const w3nUniqueID& a = grid != nullptr ? grid->rec.idStart : strip.rec.idStart;
  const w3nUniqueID& b = grid != nullptr ? grid->rec.idEnd : strip.rec.idEnd;
  if (!NodePoint(a, path.p1) || !NodePoint(b, path.p2)) return false;
  path.z = std::max(path.p1.z, path.p2.z);
  // An arc needs a grid line whose centre node can be found; otherwise the strip is treated as
  // straight between its ends.
  path.arc = grid != nullptr && grid->rec.HasGridNode() && NodePoint(grid->rec.idGridNode, path.centre);
  if (path.arc) {
    // Heights are set to 0 here so that the distance and angles are measured in plan, even where
    // the centre lies at another elevation.
    const zorPoint3D c(path.centre.x, path.centre.y, 0.0);
    zorPoint3D p1(path.p1.x, path.p1.y, 0.0), p2(path.p2.x, path.p2.y, 0.0);
    // The radius comes from the first end, and both ends are then set on it: a distance of 6000
    // with d = 100 puts them at 6100.
    path.radius = c.DistanceTo(p1) + d;
    SetRayLengths(c, path.radius, p1, p2);
    ArcAngleRange(p1, p2, c, path.start, path.end);
    path.p1.x = p1.x, path.p1.y = p1.y, path.p2.x = p2.x, path.p2.y = p2.y;
    return true;
  }
  if (d != 0.0) {
    // Only x and y go through the offset and back, so the ends keep their node elevations.
    zorPoint2D p1(path.p1.x, path.p1.y), p2(path.p2.x, path.p2.y);
    OffsetSegment(d, p1, p2);
    path.p1.x = p1.x, path.p1.y = p1.y, path.p2.x = p2.x, path.p2.y = p2.y;
  }
  return true;
}

w3nPoint3d At(double x, double y) { return {x, y, 0.0}; }

// The last point of an outline is taken as its top; an empty outline gives 0.
double LastY(const StepProfile& outline) { return outline.empty() ? 0.0 : outline.back().y; }

// Joined left and right outlines as one piece.
TJSectionPiece Joined(int layerKind, const StepProfile& left, const StepProfile& right) {
  StepProfile polygon;
  JoinPolylines3D(left, right, polygon);
  TJSectionPiece piece{layerKind, {}};
  for (const zorPoint3D& p : polygon) piece.points.push_back(At(p.x, p.y));
  return piece;
}

// Area (mm²) enclosed by a piece's points.
double PieceArea(const TJSectionPiece& piece) {
  // Sums cross products round the closed outline, the last point linking back to the first. A
  // rectangle of 1000 by 300 sums to 600000, hence 300000 mm². The sign depends on the direction
  // of travel, so the magnitude is taken.
  double twice = 0.0;
  const std::size_t n = piece.points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const w3nPoint3d& u = piece.points[i];
    const w3nPoint3d& v = piece.points[(i + 1) % n];
    twice += u.x * v.y - v.x * u.y;
  }
  return std::fabs(twice) / 2.0;
}

}  // namespace

void V_qelAppTJ::Serialize(w3nSerializeFilter* f) {
  // The base part, the record and the further grid ids pass through the filter in this order, and
  // stored data depends on it.
  v_AppEntityBase::Serialize(f);
  rec.Serialize(f);
  SerializeIds(f, furtherGrids);
}

// May return a definition of another type, so the methods that need strip data cast the result and
// test it for null.
V_ClsData_Def_Base* V_qelAppTJ::GetDef() const { return LookUpDefinition(rec.idDef); }

TJSection V_qelAppTJ::ComputeSection(const w3nPoint3d& o, V_ClsData_Def_TJ* def) const {
  TJSection s;
  // An empty result has neither hasBottom nor hasTop set; kind 7 is treated like a missing
  // definition.
  if (def == nullptr || def->kind == 7) return s;
  // The section's eccentricity never exceeds half the width; the limit stays in the definition.
  const int half = def->b / 2;
  // With b = 1200 an ec of -700 becomes -600. Since the definition itself is altered, offsets
  // worked out after this call use the limited value too.
  if (std::abs(def->ec) > half) def->ec = def->ec < 0 ? -half : half;
  StripPath path;
  // The offset is the sum of the strip's own eccentricity and that of the definition. Without both
  // end nodes there is no reference height, so not even a bottom is reported.
  if (!PathOf(*this, rec.ec + def->ec, path)) return s;
  s.hasBottom = true;
  // The stored elevation is in metres and is turned into mm; path.z, the higher of the two node
  // elevations, is the reference for the relative mode.
  s.bottom = BottomElevationByMode(rec.isBGAbs, rec.dBotElevat * 1000.0, path.z, def->HAll);

  const double x0 = o.x, y0 = o.y;
  // Section x = 0 lies on the shifted path, so the wall axis lies back by the definition's ec: ec
  // = 100 puts it at -100.
  const double axis = x0 - def->ec;  // the wall axis
  const int wall = def->bw1 + def->wSpace + def->bw2;
  // Half the wall thickness. Leaves of 120 and 120 with a gap of 60 give 150; with no second leaf
  // the gap is ignored, and a leaf of 240 gives 120.
  const int foot = def->bw2 != 0 ? wall / 2 : def->bw1 / 2;
  const double left = x0 - half, right = x0 + half;
  // Shared by the helpers below: steps fills both outlines and stepTop reads them, so stepTop must
  // follow the call that built them.
  StepProfile l, r;
  auto rectangle = [&](int layerKind, double xa, double xb, double ya, double yb) {
    s.pieces.push_back({layerKind, {At(xa, ya), At(xb, ya), At(xb, yb), At(xa, yb)}});
  };
  auto steps = [&](double bottomLeft, double bottomRight, double baseY) {
    MakeTJStepOutline(axis - foot, axis + foot, bottomLeft, bottomRight, baseY, *def, l, r);
    s.pieces.push_back(Joined(kBrickLayer, l, r));
  };
  // Height above the section's base, taken from the higher of the two outlines; 0 when either is
  // empty.
  auto stepTop = [&] { return l.empty() || r.empty() ? 0.0 : std::max(LastY(l), LastY(r)) - y0; };

  switch (def->kind) {
    case 0:
    case 1:
      // Uses left + b and not right, since halving an odd width loses 1 mm: b = 1001 runs from
      // -500 to 501.
      rectangle(kBodyLayer, left, left + def->b, y0, y0 + def->h);
      steps(left + def->lArea_b, right - def->lArea_b, y0 + def->h);
      s.height = stepTop();
      break;
    case 2: {
      double footWidth = 0.0;
      def->GetBrickFootWidth(wall, footWidth);
      // Half the width of the brick foot, with footWidth projecting on each side: a wall of 240
      // and a projection of 120 give 240.
      const double spread = (2 * footWidth + wall) / 2;
      steps(axis - spread, axis + spread, y0 + def->h);
      // The flat top of the slab reaches 50 mm beyond the first points of the step outlines, so
      // the steps have to be built before the slab.
      const double xr = r.front().x, xl = l.front().x;
      s.pieces.push_back({kBodyLayer,
                          {At(left, y0), At(right, y0), At(right, y0 + def->HEndR), At(xr + 50, y0 + def->h),
                           At(xl - 50, y0 + def->h), At(left, y0 + def->HEndL)}});
      s.height = stepTop();
      break;
    }
    case 3: {
      const double xa = left;
      // The ring beam is as wide as WLb but at least 50 mm beyond each wall face: WLb = 300 with
      // foot = 120 gives 170 to the right of the axis, not 150.
      const double xr = std::max(axis + def->WLb / 2, axis + foot + 50);
      const double xl = std::min(axis - def->WLb / 2, axis - foot - 50);
      TJSectionPiece slab{kBodyLayer,
                          {At(xa, y0), At(xa + def->b, y0), At(xa + def->b, y0 + def->HEndR), At(xr, y0 + def->h),
                           At(xr, y0 + def->WLh), At(xl, y0 + def->WLh), At(xl, y0 + def->h),
                           At(xa, y0 + def->HEndL)}};
      // The ring beam's top or the slab's, whichever is higher.
      double top = y0;
      // With h = 300 and WLh = 500 the ring beam decides and the height is 500.
      for (const w3nPoint3d& p : slab.points) top = std::max(top, p.y);
      s.height = top - y0;
      s.pieces.push_back(std::move(slab));
      break;
    }
    case 4: {
      // The base must be at least b1 wide and hold the wall. If not, the result has a bottom but
      // no top, so BuildSection returns false and m_top keeps its value.
      if (def->b < def->b1 || wall > def->b) return s;
      const int topHalf = std::max(wall, def->BTop4) / 2;
      // Step sizes have lower limits of 100 mm in width and 150 mm in height, so a zero in the
      // definition still gives usable steps. The outline function returns the top it reached,
      // measured from the same origin as y0.
      const double top = MakeStepOutline(axis - topHalf, axis + topHalf, left, right, y0, std::max(def->b1, 100),
                                         std::max(def->h1, 150), y0 + def->h, l, r);
      s.pieces.push_back(Joined(kRubbleLayer, l, r));
      s.height = top - y0;
      break;
    }
    case 5:
      // The steps start h above the base and no body piece is added, so h counts in the height but
      // not in the concrete volume.
      steps(left, right, y0 + def->h);
      s.height = stepTop();
      break;
    case 6: {
      if (def->b < def->b1 || wall > def->b) return s;
      const int wt = std::max(wall, def->BTop6);
      const int rise = std::max(def->h1, 150), run = std::max(def->b1, 100);
      // One step is used when the height is below h1 + h, when one rise fills what is left above
      // h, or when two runs do not fit beside the wall. HAll = 900, h = 300, h1 = 300, b = 1200,
      // b1 = 200 and wt = 400 pass all three tests and give two.
      const int n = def->HAll < def->h1 + def->h || std::abs(def->HAll - def->h - rise) < 1 || 2 * run > def->b - wt ? 1 : 2;
      // The first step ends at HAll at the latest, so a rise raised to its 150 mm minimum cannot
      // pass the total height.
      const double ya = y0 + def->h, yb = std::min(ya + rise, y0 + def->HAll), yc = y0 + def->HAll;
      const double lx0 = std::max(axis - wt / 2, left), rx0 = axis + wt / 2;
      l.clear(), r.clear();
      if (n == 2) {
        // Continuing that example with the axis at 0, the lower step spans -400 to 400 from 300 to
        // 600 and the upper one -200 to 200 up to 900. The run is cut at the edges of the base.
        const double lx1 = std::max(lx0 - run, left), rx1 = std::min(rx0 + run, right);
        l = {{lx1, ya}, {lx1, yb}, {lx0, yb}, {lx0, yc}};
        r = {{rx1, ya}, {rx1, yb}, {rx0, yb}, {rx0, yc}};
      } else {
        l = {{lx0, ya}, {lx0, yb}};
        r = {{rx0, ya}, {rx0, yb}};
      }
      s.pieces.push_back(Joined(kRubbleLayer, l, r));
      rectangle(kBodyLayer, left, right, y0, y0 + def->HEndR);
      s.height = stepTop();
      break;
    }
    default:
      return s;
  }
  // Reached only by kinds that completed their outline, so hasTop also tells that height is valid.
  s.hasTop = true;
  return s;
}

bool V_qelAppTJ::BuildSection(const w3nPoint3d& origin, V_ClsData_Def_TJ* def, int draw) {
  if (def == nullptr || def->kind == 7) return false;
  // Must come before PathOf below, because it limits def->ec and the path has to use the same
  // offset as the section.
  const TJSection s = ComputeSection(origin, def);
  const w3nUniqueID bodyLayer(static_cast<std::int64_t>(SetCurrentLayerByKind(kBodyLayer)), kBodyLayer);
  // The bottom is stored even when the section has no top; m_top then keeps its earlier value and
  // the result is false.
  if (s.hasBottom) m_bottom = s.bottom;
  StripPath path;
  if (draw && s.hasTop && PathOf(*this, rec.ec + def->ec, path)) {
    // Records the part count before anything is added, which is the index of the first part drawn
    // by this call.
    m_showIndex = GetPartCount();
    for (const TJSectionPiece& piece : s.pieces) {
      // Steps that close on themselves (bottom edges at the wall faces) hold no solid.
      if (PieceArea(piece) < 1.0) continue;
      // The body layer is set up once above, while a brick or rubble piece sets its layer when its
      // turn comes.
      const w3nUniqueID layer = piece.layerKind == kBodyLayer
                                    ? bodyLayer
                                    : w3nUniqueID(static_cast<std::int64_t>(SetCurrentLayerByKind(piece.layerKind)),
                                                  piece.layerKind);
      if (!path.arc) {
        // Both ends get the same bottom, so the strip is level even where its nodes differ in
        // height.
        const w3nPoint3d from{path.p1.x, path.p1.y, s.bottom}, to{path.p2.x, path.p2.y, s.bottom};
        AppendStrecthMesh(static_cast<int>(piece.points.size()), piece.points.data(), from, to, kColour, layer);
        continue;
      }
      // Revolved about the centre: section x outward from the radius, y up from the bottom.
      std::vector<w3nPoint3d> profile;
      // The profile is placed on the +x side of the centre at the path's radius; the rotation
      // starting at path.start brings it to the first end.
      for (const w3nPoint3d& p : piece.points)
        profile.push_back({path.centre.x + path.radius + p.x, path.centre.y, s.bottom + p.y});
      const double sweep = path.end - path.start;
      // Without a positive global step the arc is divided by 5 degrees, a 72nd of a full turn.
      const double step = g_dArcStepAngle > 0 ? g_dArcStepAngle : 2 * std::numbers::pi / 72;
      // Rounded up so that no segment exceeds the step: 90 degrees by 5 gives 18. The small
      // deduction keeps rounding noise from adding a nineteenth, and at least one segment remains
      // for a tiny sweep.
      const int segments = std::max(1, static_cast<int>(std::ceil(sweep / step - 1e-9)));
      AppendRotateMesh(static_cast<int>(profile.size()), profile.data(), {path.centre.x, path.centre.y, s.bottom},
                       {0, 0, 1}, path.start, sweep, segments, kColour, layer);
    }
  }
  if (!s.hasTop) return false;
  m_top = s.bottom + s.height;
  return true;
}

void V_qelAppTJ::ReDraw() {
  auto* def = dynamic_cast<V_ClsData_Def_TJ*>(GetDef());
  // A null definition is passed on as it is, since BuildSection tests for it and then changes
  // nothing.
  BuildSection({0, 0, 0}, def, 1);
  if (def != nullptr && g_MemberLabelSwitches[kStripLabelSwitch] != 0) CreateLabel();
}

double V_qelAppTJ::GetDefHeight() const {
  // The stored heights are only the fallback. Values from the fresh section replace them where
  // present, and neither member is written.
  double top = m_top, bottom = m_bottom;
  const TJSection s = ComputeSection({0, 0, 0}, dynamic_cast<V_ClsData_Def_TJ*>(GetDef()));
  if (s.hasBottom) bottom = s.bottom;
  if (s.hasTop) top = s.bottom + s.height;
  return top - bottom;
}

void V_qelAppTJ::GetTopAndBottom(double& top, double& bottom) {
  // Draw is 0, so m_top and m_bottom are brought up to date without adding parts to the mesh.
  BuildSection({0, 0, 0}, dynamic_cast<V_ClsData_Def_TJ*>(GetDef()), 0);
  top = m_top;
  bottom = m_bottom;
}

void V_qelAppTJ::UpdateLinkedWalls() {
  double top = 0.0, bottom = 0.0;
  // Called for its effect on m_top, which RefitOnGridLine reads; the two local values are not used
  // further. It must stay ahead of the refits, or walls and columns would be fitted to the old
  // top.
  GetTopAndBottom(top, bottom);
  RefitOnGridLine(rec.idGrid);
  for (const w3nUniqueID& grid : furtherGrids) RefitOnGridLine(grid);
}

void V_qelAppTJ::RefitOnGridLine(const w3nUniqueID& gridId) {
  auto* grid = BlockAs<V_qelAppNet>(gridId);
  auto* start = grid != nullptr ? BlockAs<V_qelAppNode>(grid->rec.idStart) : nullptr;
  auto* end = grid != nullptr ? BlockAs<V_qelAppNode>(grid->rec.idEnd) : nullptr;
  // The start node alone sets the reference height for walls, and 0 stands in when it is missing.
  const double z1 = start != nullptr ? start->rec.z : 0.0;
  // The first wall and the first fill wall of the grid line.
  for (int kind : {kKindWall, kKindFillWall})
    if (auto* wall = grid != nullptr ? dynamic_cast<V_qelAppWall*>(FindLinkedMember(grid->links, kind)) : nullptr) {
      // A wall already open for writing is left open for whoever opened it; only an opening made
      // here is closed here.
      const bool opened = wall->IsOpenForWrite() == 0;
      if (opened) wall->OpenforWrite(true, true);
      // The wall is extended down to the footing's top: a node at 0, a top at -1200 and ez = 3000
      // give a height of 4200.
      wall->rec.hgh = z1 - m_top + wall->rec.ez;
      if (opened) wall->Close();
    }
  // Either node may be null, when the grid line or the node itself was not found.
  for (V_qelAppNode* node : {start, end})
    if (node != nullptr) node->UpdateLinkedColumnHeight(m_top, 0);
}

void V_qelAppTJ::GetFootprint(zorPoint2D corners[4]) const {
  w3nPoint3d a, b;
  NodePoint(rec.idStart, a);
  NodePoint(rec.idEnd, b);
  // The cached definition is preferred and looked up only when absent. Without one the half width
  // is 0 and the four corners collapse onto the node line.
  const auto* def = dynamic_cast<const V_ClsData_Def_TJ*>(m_pDef != nullptr ? m_pDef : GetDef());
  const double half = def != nullptr ? def->b * 0.5 : 0.0;
  const double t = zorPoint2D(a.x, a.y).RadianTo(zorPoint2D(b.x, b.y));
  const zorPoint3D s(a.x, a.y), e(b.x, b.y);
  const double up = t + std::numbers::pi / 2, down = t - std::numbers::pi / 2;
  // Corners go round the strip: for one along +x with b = 1000 they are start +500, end +500, end
  // -500 and start -500 in y.
  const zorPoint3D c[4] = {s.Polar(up, half), e.Polar(up, half), e.Polar(down, half), s.Polar(down, half)};
  for (int i = 0; i < 4; ++i) corners[i] = {c[i].x, c[i].y};
}

int V_qelAppTJ::IsPointInside(const zorPoint2D& point, double tolerance) const {
  zorPoint2D corners[4];
  GetFootprint(corners);
  w3nPoint3d c1, c2;
  GetPlanBox2D(corners, 4, c1, c2);
  const zorRect2D box(zorPoint2D(c1.x, c2.y), zorPoint2D(c2.x, c1.y));
  // The box rejects distant points before the polygon test. The tolerance widens only the box; the
  // polygon test itself runs with 0.
  if (!box.PtIn(point, tolerance)) return 0;
  return zorMath::PolygonPtIn(point, corners, 4, 0.0) != 0 ? 1 : 0;
}

void V_qelAppTJ::GetLabelText(CString& text) const {
  // Without a definition the caller's text stays as it was.
  if (const V_ClsData_Def_Base* def = m_pDef != nullptr ? m_pDef : GetDef()) text = def->GetTitle();
}

void V_qelAppTJ::GetLabelPosition(w3nPoint3d& point, double& angle, int recalculate) const {
  w3nPoint3d a, b;
  if (!NodePoint(rec.idStart, a) || !NodePoint(rec.idEnd, b)) return;
  const auto* def = dynamic_cast<const V_ClsData_Def_TJ*>(m_pDef != nullptr ? m_pDef : GetDef());
  zorPoint2D p1(a.x, a.y), p2(b.x, b.y);
  // Moves the line from the axis towards one edge of the strip: b = 1000 with ec = 100 gives an
  // offset of -400.
  OffsetSegment(rec.ec - (def != nullptr ? def->b : 0) * 0.5, p1, p2);
  // Refreshes the heights before m_bottom is read on the next step; the cast is needed because the
  // method is const while CalcuZRange is not.
  if (recalculate) const_cast<V_qelAppTJ*>(this)->CalcuZRange();
  point = {(p1.x + p2.x) / 2, (p1.y + p2.y) / 2, m_bottom};
  angle = p1.RadianTo(p2);
}

double V_qelAppTJ::GetDefArea() const {
  auto* def = dynamic_cast<V_ClsData_Def_TJ*>(m_pDef != nullptr ? m_pDef : GetDef());
  if (def == nullptr) return 0.0;
  // The concrete of the section is its body on layer 4099 (the brick steps and rubble are not):
  // b × h for kinds 0 and 1, the sloped slab (with the ring beam of kind 3), the base of kind 6.
  double area = 0.0;  // m²
  for (const TJSectionPiece& piece : ComputeSection({0, 0, 0}, def).pieces)
    if (piece.layerKind == kBodyLayer) area += PieceArea(piece) / 1e6;
  // Kinds 4 and 5 have no body piece and end here with 0, as does kind 7 with its empty section.
  if (area <= 0.0) return 0.0;
  StripPath path;
  // Follows ComputeSection, so def->ec is already limited and the length is that of the line the
  // solid follows.
  if (!PathOf(*this, rec.ec + def->ec, path)) return 0.0;
  double length = 0.0;  // m
  if (path.arc) {
    double sweep = path.end - path.start;
    // A sweep beyond a full turn is brought back into range, so that the ring is not counted more
    // than once.
    if (sweep > 2 * std::numbers::pi) sweep = AngleUpTo(sweep, 2 * std::numbers::pi, 2 * std::numbers::pi);
    // Arc length at the shifted radius: 6000 mm over 90 degrees gives about 9.42 m.
    length = path.radius * sweep / 1000.0;
  } else {
    length = std::hypot(path.p2.x - path.p1.x, path.p2.y - path.p1.y) / 1000.0;
  }
  return area * length;
}

void V_qelAppTJ::Erase() {
  // Takes this strip's id out of the grid lines that link to it, so that their link lists do not
  // keep the id of an erased member. Grid lines that no longer exist are passed over.
  for (const w3nUniqueID& id : furtherGrids)
    if (auto* grid = BlockAs<V_qelAppNet>(id)) grid->RemoveLinkedId(Getid());
  if (auto* grid = BlockAs<V_qelAppNet>(rec.idGrid)) grid->RemoveLinkedId(Getid());
}

void V_qelAppTJ::GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const {
  rows.push_back(VexPropertyItemInfo::Heading(L"布置信息"));
  rows.push_back(VexPropertyItemInfo::Row(L"基础材料", 18301, 4));
  // The same id appears under one of two titles, for an absolute bottom or one relative to the
  // column base; another mode value gives no row.
  if (rec.isBGAbs == 1) rows.push_back(VexPropertyItemInfo::Row(L"底标高(m)", 10007, 4));
  if (rec.isBGAbs == 0) rows.push_back(VexPropertyItemInfo::Row(L"底标高(相对柱底)(m)", 10007, 4));
  rows.push_back(VexPropertyItemInfo::Row(L"偏轴距(mm)", 10005, 4));
  rows.push_back(VexPropertyItemInfo::Heading(L"计算信息"));
  // The members' soil rows by the bearing basis; with cohesion and friction angle (1, 3) a strip
  // shows the characteristic value too, first.
  const int basis = g_JcPara.istander;
  if (basis == 1 || basis == 3) rows.push_back(VexPropertyItemInfo::Row(L"地基承载力特征值fak (kPa)", 18202, 4));
  AppendSoilRows(rows);
  rows.push_back(VexPropertyItemInfo::Heading(L"定义信息"));
  rows.push_back(VexPropertyItemInfo::Row(L"更改截面", 10200, 7));
}

int V_qelAppTJ::GetPropertyValue(long id, VexPropertyItemData& value) const {
  double v = 0.0;
  switch (id) {
    case 18301: {
      const auto* def = dynamic_cast<const V_ClsData_Def_TJ*>(m_pDef != nullptr ? m_pDef : GetDef());
      // The material is text, so this case returns before the numeric type and value are set
      // below.
      value.SetText(def != nullptr ? V_ClsData_Def_TJ::GetKindName(def->kind).GetString() : L"");
      return 1;
    }
    case 10007: v = rec.dBotElevat; break;
    case 10005: v = rec.ec; break;
    case 18203: return 0;  // strips carry no added pressure row
    default:
      // Own soil values; above 99998 the global parameter of the same role.
      if (!SoilPropertyValue(id, rec.amb, rec.amd, rec.fk, rec.padd, rec.fk_dd, rec.hsoil_dd, v)) return 0;
  }
  value.type = 5;
  value.value = v;
  return 1;
}

int V_qelAppTJ::ChangePropertyValue(long id, const VexPropertyItemData& value) {
  const double v = value.value;
  switch (id) {
    // The eccentricity is stored as a whole number of mm and the fraction is cut off: 120.7
    // becomes 120.
    case 10005: rec.ec = static_cast<std::int32_t>(v); return 1;
    case 10007:
      // The new elevation must be stored first, because UpdateLinkedWalls works out the footing's
      // top from it.
      rec.dBotElevat = v;
      UpdateLinkedWalls();
      return 1;
    case 10200: Refresh(); return 1;
    case 18203: return 0;
    default: return ChangeSoilProperty(id, v, rec.amb, rec.amd, rec.fk, rec.padd, rec.fk_dd, rec.hsoil_dd) ? 1 : 0;
  }
}

void V_qelAppTJ::ShowTip(CString& text) const {
  const auto* def = dynamic_cast<const V_ClsData_Def_TJ*>(m_pDef != nullptr ? m_pDef : GetDef());
  if (def == nullptr) return;
  const std::wstring suffix = ElevationModeSuffix(rec.isBGAbs);
  // The first number is that of the definition and the second that of the strip itself.
  // GetDefHeight works from a fresh section, so the height shown does not depend on an earlier
  // redraw.
  text.Format(L"条基 类型:%ld %s 编号:%d \n宽:%ld 高:%ld 底标高%s%.2f", GroupNumber(4096, rec.idDef, true),
              V_ClsData_Def_TJ::GetKindName(def->kind).GetString(), static_cast<int>(GroupNumber(4096, Getid(), false)),
              static_cast<long>(def->b), static_cast<long>(GetDefHeight()), suffix.c_str(), rec.dBotElevat);
}
