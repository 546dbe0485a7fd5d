/*
 * Places individual piles, draws their solids and plan outlines, and supplies their labels, tips
 * and property rows. The record rec holds position in mm and length in metres, while section data
 * comes through GetDef, which can return null and is tested before use. ReDraw is the main path:
 * it may first move rec.z onto the raft or beam found by FindRaftBottom, then CalcuZRange
 * refreshes m_top and m_bottom, and the solid and label follow. Code that changes rec.z or
 * rec.dLength must run CalcuZRange before those two are read. Draw serves only while the mesh has
 * no parts.
 */
#include "entities/V_qelAppPile.h"

#include "w3n/w3nDragFilterView.h"

#include "data/GlobalParameters.h"

#include "entities/FoundationEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "data/MemberLabels.h"
#include "data/V_ClsData_Def_Pile.h"
#include "entities/DefinitionServices.h"
#include "entities/FoundationServices.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppFBeam.h"
#include "session/ModellerGlobals.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Applies to the raft test alone; the beam test in FindRaftBottom takes no tolerance from here.
constexpr double kInsideTolerance = 0.001;
constexpr int kSolidColour = 30;
constexpr std::uint32_t kAnchorColour = 0xC0C0C0;
constexpr int kPileLabelSwitch = 4;  // piles outside caps
constexpr double kArcStep = 0.5235;
constexpr int kDoubleType = 5;

w3nPoint3d P(double x, double y, double z) { return w3nPoint3d{x, y, z}; }

// Half disc of radius r about the origin from angle a0 counter-clockwise to a1, as a section.
std::vector<w3nPoint3d> HalfDisc(double r, double a0, double a1) {
  // The section stays about the origin because the sweep path supplies the plan position. The
  // points follow the arc only, so the closing edge from last to first is the diameter.
  std::vector<zorPoint3D> arc;
  zorMathEx::ArcToPoints(zorPoint3D(0, 0, 0), r, a0, a1, arc, kArcStep, 1);
  std::vector<w3nPoint3d> out;
  for (const zorPoint3D& p : arc) out.push_back(P(p.x, p.y, 0));
  return out;
}

// The rectangle of the double-circle pile's web, turned by a about the origin.
std::vector<w3nPoint3d> Web(const double corners[4][2], double a) {
  // Plain rotation about the origin: with a = 90 degrees the corner (0, r) goes to (-r, 0).
  std::vector<w3nPoint3d> out;
  const double c = std::cos(a), s = std::sin(a);
  for (int i = 0; i < 4; ++i) out.push_back(P(corners[i][0] * c - corners[i][1] * s, corners[i][0] * s + corners[i][1] * c, 0));
  return out;
}

// The arguments are passed on unconverted, so each must match its format code exactly; %ld needs a
// long, which is why ShowTip casts its numbers.
std::wstring Format(const wchar_t* format, auto... values) {
  wchar_t buffer[512];
  std::swprintf(buffer, 512, format, values...);
  return buffer;
}

}  // namespace

// The cast also gives null when the id leads to a definition that is not a pile's, so a null
// result does not prove that the id is empty.
V_ClsData_Def_Pile* V_qelAppPile::GetDef() const { return dynamic_cast<V_ClsData_Def_Pile*>(LookUpDefinition(rec.idDef)); }

void V_qelAppPile::CalcuZRange() {
  // rec.z is in mm and the length in metres: z = -2000 with a length of 15 gives a bottom of
  // -17000.
  m_top = rec.z;
  m_bottom = rec.z - 1000.0 * rec.dLength;
}

double V_qelAppPile::GetDefArea() const {
  const V_ClsData_Def_Pile* def = GetDef();
  return def != nullptr ? def->GetSectionArea() * rec.dLength : 0.0;
}

bool V_qelAppPile::FindRaftBottom(double& elevation) const {
  const zorPoint2D p(rec.x, rec.y);
  if (const w3nDbGroup* rafts = GetMemberGroup(kKindRaft)) {
    // Downward thickened zones first, then every other region: a pile under such a zone stands at
    // the zone's bottom, not at its slab's.
    for (int pass = 0; pass < 2; ++pass)
      for (const w3nUniqueID& id : rafts->Members()) {
        if (id.IsErr()) continue;
        const auto* r = BlockAs<V_qelAppRaft>(id);
        if (r == nullptr) continue;
        // Region type 2 with nDire 1 is what counts as a downward thickened zone here. The first
        // pass accepts only these and the second only the rest, so no region is tested for
        // position twice.
        const bool first = r->rec.GetRegionType() == 2 && r->rec.nDire == 1;
        if (first != (pass == 0)) continue;
        if (r->IsPointInside(p, kInsideTolerance) == 0) continue;
        elevation = r->GetRegionLevel(0, 0);
        // The first region that holds the point wins, so where regions of the same pass overlap,
        // their order in the group decides.
        return true;
      }
  }
  // Beams are reached only when no raft region holds the point, so a raft takes precedence over a
  // beam at the same place.
  if (const w3nDbGroup* beams = GetMemberGroup(kKindFBeam))
    for (const w3nUniqueID& id : beams->Members()) {
      if (id.IsErr()) continue;
      auto* beam = dynamic_cast<V_qelAppFBeam*>(w3nDbAdministrator::GetWorkingDataBase()->GetBlock(id));
      if (beam == nullptr) continue;
      // The beam's outline and heights are rebuilt before the test, so that the answer rests on
      // its present data and not on values left from an earlier redraw.
      beam->RecalcPlanOutline();
      beam->CalcuZRange();
      double top = 0.0, bottom = 0.0;
      if (!GetZRangeIfInside(*beam, p, top, bottom)) continue;
      elevation = bottom;
      return true;
    }
  return false;
}

bool V_qelAppPile::FollowMemberBottom(const v_AppEntityBase* member) {
  double top = 0.0, bottom = 0.0;
  if (member == nullptr || !GetZRangeIfInside(*member, zorPoint2D(rec.x, rec.y), top, bottom)) return false;
  // Both refusals come before this point, so the write is opened only when a change follows and is
  // closed on the one path that remains. CalcuZRange runs inside it to keep m_top and m_bottom in
  // step with the new z.
  OpenforWrite(true, true);
  rec.z = bottom;
  CalcuZRange();
  Close();
  return true;
}

bool V_qelAppPile::IsInPolygon(const zorPoint2D* points, int count) const {
  // Fewer than three points enclose no area, so the answer is false without calling the polygon
  // test.
  if (points == nullptr || count < 3) return false;
  return zorMath::PolygonPtIn(zorPoint2D(rec.x, rec.y), points, count, zorZiv::zorUtil::GetPrecision()) != 0;
}

void V_qelAppPile::GetLabelText(CString& text) const {
  const V_ClsData_Def_Pile* def = GetDef();
  // Without a definition the text is set to empty, which clears whatever the caller passed in.
  text = def != nullptr ? def->GetTitle() : CString();
}

void V_qelAppPile::GetLabelPosition(w3nPoint3d& point, double& angle, int bRecalc) const {
  const V_ClsData_Def_Pile* def = GetDef();
  const double b = def != nullptr ? def->B : 0.0;
  // With bRecalc set the height comes from the record and not from m_top, which may date from
  // before a change of z. A pile of B = 600 gets its label 300 mm below its centre in plan.
  point = P(rec.x, rec.y - b / 2.0, bRecalc != 0 ? rec.z : m_top);
  angle = 0.0;
}

void V_qelAppPile::ShowTip(CString& tip) const {
  // Cleared first, so that a missing definition or a kind without a text below, such as 0, leaves
  // an empty tip and not the previous one.
  tip.Empty();
  std::wstring text;
  const V_ClsData_Def_Pile* def = GetDef();
  if (def == nullptr) return;
  const w3nDbGroup* defs = GetDefinitionGroup(kKindPile);
  // The number shown is the definition's index in its group plus one; 0 appears when there is no
  // such group.
  const long defNo = defs != nullptr ? defs->IndexOf(def->Getid()) + 1 : 0;
  const long number = static_cast<long>(GetNumber());
  const int kind = std::abs(def->kind);
  if (kind >= 1 && kind <= 6)
    text = Format(L"桩 类型:%ld 编号:%ld \n桩径:%ld 承载力（竖）:%.2f", defNo, number,
                  static_cast<long>(def->GetTotalLength()), def->F1);
  else if (kind == 7)
    text = Format(L"桩 类型:%ld 编号:%ld \n桩右半径:%ld 左圆半径:%ld 承载力（竖）:%.2f", defNo, number,
                  static_cast<long>(def->B), static_cast<long>(def->H), def->F1);
  else if (kind == 8)
    text = Format(L"锚杆 类型:%ld 编号:%ld \n直径:%ld 拔承载力:%.2f", defNo, number,
                  static_cast<long>(def->GetTotalLength()), def->F2);
  tip = text.c_str();
}

bool V_qelAppPile::HasAngleRow() const {
  const V_ClsData_Def_Pile* def = GetDef();
  return def != nullptr && def->kind == 1;
}

double V_qelAppPile::GetPropertyValue(long id) const {
  // The panel works in degrees and metres where the record holds radians and mm: z = -3500 is
  // shown as -3.5. Length is kept in metres and passes through unchanged. The cases must mirror
  // those of ChangePropertyValue.
  switch (id) {
    case 10003: return RadToDeg(rec.ang);
    case 10004: return rec.x;
    case 10005: return rec.y;
    case 10006: return rec.z / 1000.0;
    case 18001: return rec.dLength;
    default: return 0.0;
  }
}

int V_qelAppPile::ChangePropertyValue(long id, double value) {
  // Only the record changes here; m_top, m_bottom and the solid follow at the next CalcuZRange or
  // ReDraw.
  switch (id) {
    case 10003: rec.ang = DegToRad(value); return 1;
    case 10004: rec.x = value; return 1;
    case 10005: rec.y = value; return 1;
    case 10006: rec.z = value * 1000.0; return 1;
    case 18001: rec.dLength = value; return 1;
    default: return 0;
  }
}

void V_qelAppPile::AppendPileSolid(w3nDbBlockMesh& mesh, const V_ClsData_Def_Pile& def, const w3nPoint3d& top,
                                   double length, double squareAngle, double ownAngle, bool drawAnchor,
                                   const w3nUniqueID& layer) {
  // Length is in mm here, unlike rec.dLength, so a caller must multiply the record's value by
  // 1000, as ReDraw does.
  const w3nPoint3d bottom = P(top.x, top.y, top.z - length);
  const double b = def.B;
  switch (std::abs(def.kind)) {
    case 1: {
      zorPoint3D corners[4];
      // The square is built about the origin, since the sweep from bottom to top carries it to the
      // pile's plan position.
      zorMathNormal::GetRectPt(zorPoint3D(0, 0, 0), b, b, corners, squareAngle);
      std::vector<w3nPoint3d> section;
      for (const zorPoint3D& c : corners) section.push_back(P(c.x, c.y, 0));
      mesh.AppendStrecthMesh(4, section.data(), bottom, top, kSolidColour, layer);
      break;
    }
    case 0:  // as the fixtures and older files store the default bored pile
    case 2:
    case 3:
    case 4:  // the enlarged base is not drawn
      mesh.AppendCylinder(bottom, top, b / 2.0, 1, 1, kSolidColour, layer);
      break;
    case 5:
    case 6:
      // The inner radius is the outer one less the wall topd: B = 500 and topd = 100 give radii of
      // 250 and 150.
      mesh.AppendRingCylinder(bottom, top, b / 2.0, (b - 2.0 * def.topd) / 2.0, kSolidColour, layer);
      break;
    case 7: {
      // B and H act as the radii of the right and left halves, not as diameters, and topd as the
      // width of the web.
      const double a = ownAngle, r = def.B, l = def.H, d = def.topd, pi = std::numbers::pi;
      auto extrude = [&](const std::vector<w3nPoint3d>& section) {
        // A section needs three points to enclose an area; shorter ones are dropped.
        if (section.size() >= 3) mesh.AppendStrecthMesh(static_cast<int>(section.size()), section.data(), bottom, top,
                                                        kSolidColour, layer);
      };
      if (r != 0) {
        // At ownAngle 0 this arc runs from 270 to 450 degrees, the half facing +x; the left half
        // below covers 90 to 270 degrees.
        extrude(HalfDisc(r, a + 1.5 * pi, a + 2.5 * pi));
        // The web is added only when the other half has no radius. It then reaches topd away from
        // the flat side of the present half, over its full height of twice the radius.
        if (d != 0 && l == 0) {
          const double web[4][2] = {{0, r}, {-d, r}, {-d, -r}, {0, -r}};
          extrude(Web(web, a));
        }
      }
      if (l != 0) {
        extrude(HalfDisc(l, a + 0.5 * pi, a + 1.5 * pi));
        if (d != 0 && r == 0) {
          const double web[4][2] = {{0, l}, {d, l}, {d, -l}, {0, -l}};
          extrude(Web(web, a));
        }
      }
      // With both radii zero there is no area to sweep, so a line from top to bottom stands for
      // the pile.
      if (r == 0 && l == 0) {
        const w3nPoint3d line[2] = {top, bottom};
        mesh.AppendPolyLine(2, line, false, kSolidColour, layer);
      }
      break;
    }
    case 8:
      if (!drawAnchor) break;
      // The cylinder is appended in the common colour, and the index returned is used to fetch the
      // part and recolour it.
      if (w3nDbMeshPart* part = mesh.GetPart(mesh.AppendCylinder(bottom, top, b / 2.0, 1, 1, kSolidColour, layer)))
        part->SetColor(kAnchorColour, 1);
      break;
    default:
      break;
  }
}

void V_qelAppPile::ReDraw() {
  const V_ClsData_Def_Pile* def = GetDef();
  // While the model comes straight from the superstructure import, piles follow the raft below.
  if (g_ProjectFlag == 1) {
    // FindRaftBottom leaves z alone when nothing holds the pile, and the record is written only on
    // success. This has to come before the length text, CalcuZRange and the solid, which all use
    // rec.z.
    double z = rec.z;
    if (FindRaftBottom(z)) rec.z = z;
  }
  // The length text needs no definition: b then falls to 0 and the text starts at the pile's
  // centre instead of B above it in plan.
  if (g_nShowPileLength == 1) {
    const double b = def != nullptr ? def->B : 0.0;
    const w3nPoint3d at = P(rec.x, rec.y + b, rec.z);
    CString text;
    text.Format(L"%.2f", rec.dLength);
    const w3nUniqueID layer(static_cast<std::int64_t>(SetCurrentLayerByKind(1000)), 1000);
    AppendText(text.GetString(), at, 300.0, 0.0, 0.0, 0, {0, 0, 1}, {1, 0, 0}, 0, w3nUniqueID::ERR, at, layer);
  }
  // Runs after the possible move of rec.z and before CreateLabel, because the label position can
  // be read from m_top.
  CalcuZRange();
  const w3nPoint3d top = P(rec.x, rec.y, rec.z);
  // Without a definition there is no solid: the plan drawing shows the pile.
  if (def == nullptr) return;
  if (std::abs(def->kind) == 1) AppendPoint(top, kSolidColour, m_layerId);
  // The record's length is turned into mm, and the one angle of the pile serves both the square
  // and the double circle.
  AppendPileSolid(*this, *def, top, 1000.0 * rec.dLength, rec.ang, rec.ang, true, m_layerId);
  if (g_MemberLabelSwitches[kPileLabelSwitch] != 0) CreateLabel();
}

void V_qelAppPile::GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const {
  rows.push_back(VexPropertyItemInfo::Heading(L"布置信息"));
  rows.push_back(VexPropertyItemInfo::Row(L"X", 10004, 4));
  rows.push_back(VexPropertyItemInfo::Row(L"Y", 10005, 4));
  rows.push_back(VexPropertyItemInfo::Row(L"顶标高(m)", 10006, 4));
  rows.push_back(VexPropertyItemInfo::Row(L"桩长(m)", 18001, 4));
  if (HasAngleRow()) rows.push_back(VexPropertyItemInfo::Row(L"角度(°)", 10003, 4));
  rows.push_back(VexPropertyItemInfo::Heading(L"定义信息"));
  rows.push_back(VexPropertyItemInfo::Row(L"更改截面", 10200, 7));
}

int V_qelAppPile::GetPropertyValue(long id, VexPropertyItemData& value) const {
  // Each id reports success with a number, and an id the numeric overload does not know reads as
  // 0.
  value.type = kDoubleType;
  value.value = GetPropertyValue(id);
  return 1;
}

int V_qelAppPile::ChangePropertyValue(long id, const VexPropertyItemData& value) {
  // This row is a button, so its value is ignored and Refresh runs; other ids go to the numeric
  // overload, which answers 0 for those it does not store.
  if (id == 10200) {
    Refresh();
    return 1;
  }
  return ChangePropertyValue(id, value.value);
}

// Until its first ReDraw (a pile read straight from the tables) the pile shows its section in plan.
void V_qelAppPile::Draw(w3nDrawContext& dc) const {
  // The test is on parts, not on whether ReDraw has run: a pile for which ReDraw appended nothing
  // is still drawn in plan.
  if (GetPartCount() > 0) return;
  const V_ClsData_Def_Pile* def = GetDef();
  // A pile whose definition is missing keeps a 400 mm circle, so that it can be picked.
  if (def == nullptr) {
    dc.Circle(rec.x, rec.y, 200.0);
    return;
  }
  const int kind = std::abs(def->kind);
  if (kind == 1) {
    zorPoint3D corners[4];
    // Unlike in AppendPileSolid, the square is built at the pile's own position, as no sweep moves
    // it afterwards.
    zorMathNormal::GetRectPt(zorPoint3D(rec.x, rec.y, rec.z), def->B, def->B, corners, rec.ang);
    std::vector<double> xy;
    for (const zorPoint3D& c : corners) xy.push_back(c.x), xy.push_back(c.y);
    dc.Polyline(xy, true);
  } else {
    // Definitions of kind 0 (as the fixtures and older files store them) are drawn round too.
    dc.Circle(rec.x, rec.y, def->B > 0 ? def->B / 2.0 : 200.0);
  }
}

void V_qelAppPile::DrawPileOutline(w3nDragFilterView& view, const V_ClsData_App_Pile& pile) {
  // Works from a bare record, so no pile entity has to exist; the definition is therefore fetched
  // from the database by the record's id.
  const auto* def = dynamic_cast<const V_ClsData_Def_Pile*>(w3nDbAdministrator::GetWorkingDataBase()->GetBlock(pile.idDef));
  if (def == nullptr) return;
  if (std::abs(def->kind) != 1) {
    view.Circle(pile.x, pile.y, def->GetTotalLength() / 2.0);
    return;
  }
  const double h = def->B / 2.0, c = std::cos(pile.ang), s = std::sin(pile.ang);
  std::vector<double> xy;
  // Corners run round the square before turning, so the polyline does not cross itself. With B =
  // 400 and 90 degrees the corner (-200, -200) lands at (200, -200) from the centre.
  for (const auto& [u, v] : {std::pair{-h, -h}, {h, -h}, {h, h}, {-h, h}}) {
    xy.push_back(pile.x + u * c - v * s);
    xy.push_back(pile.y + u * s + v * c);
  }
  view.Polyline(xy, true);
}
