// Column record: its node, section and pier in the model, its outlines and text places.
#include "model/CColumn.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "common/CommonGeom.h"
#include "geometry/gePolyCurve.h"
#include "geometry/gePolygon2d.h"
#include "geometry/xAngle.h"
#include "model/CBaseModel.h"
#include "model/CBrace.h"
#include "model/CColumnDef.h"
#include "model/CColumnPierDef.h"
#include "model/CWall.h"
#include "model/CZivNode.h"
#include "model/PolygonKernel.h"

// ConvertFromBrace adds this count to a brace's definition index, so it must hold its final value
// before any brace is converted.
int g_nColumnDefCountBeforeBraces = 0;

namespace {
constexpr double kPi = 3.14159265358979323846;

// v turned by a.
gePoint2d Turn(double x, double y, double a) {
  // Counter-clockwise for positive a: (100, 0) turned by 90° gives (0, 100). A negative angle
  // takes plan axes back to local ones.
  const double c = std::cos(a), s = std::sin(a);
  return gePoint2d(x * c - y * s, x * s + y * c);
}

gePoint2d Plus(const gePoint2d& o, const gePoint2d& v) { return gePoint2d(o.x + v.x, o.y + v.y); }

// Curve turned by a about the origin (skipped when |a| <= 1e-6) and moved to origin o; arc heights kept.
void PlaceCurve(gePolyCurve& curve, double a, const gePoint2d& o) {
  // A zero angle makes the cosine exactly 1 and the sine 0, so coordinates of an unturned section
  // pass through without rounding noise.
  if (std::fabs(a) <= 1e-6) a = 0.0;
  // A circle is held as one entry, its centre with a size in the arc height, so it is set again as
  // a circle instead of being rebuilt vertex by vertex.
  if (curve.IsCircle()) {
    const gePoint2d c = curve.PointAt(0);
    curve.SetCircle(Plus(o, Turn(c.x, c.y, a)), curve.ArcHAt(0));
    return;
  }
  gePolyCurve placed;
  for (int i = 0; i < curve.NumVerts(); ++i) {
    const gePoint2d p = curve.PointAt(i);
    placed.Add(Plus(o, Turn(p.x, p.y, a)), curve.ArcHAt(i));
  }
  curve = placed;
}

// Rectangle w × h grown by m, corners from the upper right counter-clockwise.
void RectCurve(gePolyCurve& curve, double w, double h, double m) {
  curve.RemoveAll();
  curve.Add(gePoint2d(w / 2 + m, h / 2 + m));
  curve.Add(gePoint2d(-w / 2 - m, h / 2 + m));
  curve.Add(gePoint2d(-w / 2 - m, -h / 2 - m));
  curve.Add(gePoint2d(w / 2 + m, -h / 2 - m));
}

// Spread of a lower pier's base beyond its top: 2·h / tan(h1); 0 for an upper pier or a slope outside (0°, 90°).
double PierSpread(const CColumnPierDef& pier) {
  // At 90° the sides are vertical and spread nothing, and at 0° the tangent would be a zero
  // divisor. With h = 600 and h1 = 45 the result is 1200, that is 600 on each side.
  if (pier.kind != CColumnPierDef::kLower || pier.h1 <= 0 || pier.h1 >= 90) return 0.0;
  return 2.0 * pier.h / std::tan(pier.h1 * kPi / 180.0);
}

}  // namespace

CColumn::~CColumn() = default;

// The caller owns the copy and gets null, not an exception, when the allocation of the object
// fails.
CColumn* CColumn::clone() const { return new (std::nothrow) CColumn(*this); }

CZivNode* CColumn::GetZivNodePtr(const CBaseModel& model) const { return model.m_aZivNode.GetAt(m_nZivNode); }

CColumnDef* CColumn::GetColumnDef(const CBaseModel& model) const { return model.m_aColumnDef.GetAt(m_nDef); }

CColumnPierDef* CColumn::GetPierDefPtr(const CBaseModel& model) const {
  // The negative index is caught here because GetAt raises on it; callers can therefore test for
  // null to learn whether there is a pier.
  return m_nPier < 0 ? nullptr : model.m_aColumnPierDef.GetAt(m_nPier);
}

CRaft* CColumn::GetSubRaftPtr(const CBaseModel& model) const { return model.m_aRaft.GetAt(m_nSubRaft); }

// Run this once per loaded record: it replaces the local eccentricity in m_dOffX and m_dOffY by
// its plan value and appends to m_poly, so a second run would turn the offset again and add four
// more corners. Example: offset (100, 0), angle 90° and node (1000, 2000) give offset (0, 100) and
// m_pt (1000, 2100).
void CColumn::CalcuColumnCenterPos(const CBaseModel& model) {
  const gePoint3d& node = GetZivNodePtr(model)->GetPos();
  const double ex = m_dOffX, ey = m_dOffY;
  const gePoint2d off = Turn(ex, ey, m_dAng);
  m_dOffX = off.x;
  m_dOffY = off.y;
  m_pt = gePoint2d(node.x + off.x, node.y + off.y);
  const geRect2d box = GetColumnDef(model)->sect.GetBoundBox();
  // Uses ex and ey, saved before the members were overwritten, since the box centre is in local
  // axes and both must be turned together. A box from -200 to 400 in x adds 100 to ex.
  m_ptCenter = Plus(node.To2d(), Turn(ex + (box.left + box.right) / 2, ey + (box.bottom + box.top) / 2, m_dAng));
  const double corners[4][2] = {{box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}, {box.left, box.top}};
  for (const auto& q : corners) m_poly.Add(Plus(m_pt, Turn(q[0], q[1], m_dAng)));
}

void CColumn::ConvertFromBrace(const CBaseModel& model, const CBrace& brace) {
  CBaseEle::operator=(brace);
  m_nZivNode = brace.m_nZivNode;
  m_nPier = -1;
  m_nPierPunch = 0;
  // Brace definitions stand behind the column definitions in the model's list, so with 10 column
  // definitions brace definition 3 becomes 13 and GetColumnDef finds it.
  m_nDef = brace.m_nDef + g_nColumnDefCountBeforeBraces;
  m_nColumnSlab = -1;
  m_dOffX = brace.ptX;
  m_dOffY = brace.ptY;
  const gePoint3d& node = model.m_aZivNode.GetAt(brace.m_nZivNode)->GetPos();
  // Turning back by the brace angle gives the eccentricity along the local axes: at 90° a plan
  // difference of (0, 100) becomes (100, 0).
  const gePoint2d e = Turn(brace.ptX - node.x, brace.ptY - node.y, -brace.m_dAng);
  m_dEx = e.x;
  m_dEy = e.y;
  m_dAng = brace.m_dAng;
  m_ptCenter = brace.m_ptCenter;
  m_nRaft = -1;
  m_nSubRaft = -1;
  hgh = 0.0;
  m_nBrace = brace.m_nIndex;
  // As for a column: the centroid offset and axis angle of a special section, else nothing.
  m_dShapeX = m_dShapeY = m_dShapeAng = 0.0;
  // The brace's own list takes the index without the shift applied to m_nDef.
  if (brace.m_nDef >= 0) model.m_aBraceDef.GetAt(brace.m_nDef)->GetShapeCenter(m_dShapeX, m_dShapeY, m_dShapeAng);
}

void CColumn::BuildOutline(const CBaseModel& model, gePolyCurve& outline, double margin, int usePier, double circleFactor,
                           double angle) const {
  const CColumnDef* def = GetColumnDef(model);
  const CColumnPierDef* pier = GetPierDefPtr(model);
  // The order of the tests decides the shape: a pier, when asked for, wins over a round column,
  // and that over a plain rectangle. The pier rectangle is never smaller than the column in either
  // direction.
  if (pier && usePier) {
    RectCurve(outline, std::max(def->B, static_cast<double>(pier->GetB())),
              std::max(def->H, static_cast<double>(pier->GetH())), margin);
  } else if (m_bArc) {
    // Only the diameter is scaled, not the margin: B = 500, factor 0.8 and margin 50 give a square
    // of side 400 + 100 = 500.
    RectCurve(outline, def->B * circleFactor, def->H * circleFactor, margin);
  } else if (def->sect.IsRect()) {
    RectCurve(outline, def->B, def->H, margin);
  } else {
    def->GetPolyConVex(outline);
    gePolygon2d polygon;
    outline.AsPolygon(polygon);
    // Outward: edges move to their left for a negative distance on a counter-clockwise curve.
    outline.OffsetBy(polygon.SignedArea() >= 0.0 ? -margin : margin, xTol::kTolDefault);
    // The section's outline is in coordinates about the reference point, so it is placed at m_pt;
    // the rectangles above are symmetric about their own middle and go to m_ptCenter.
    PlaceCurve(outline, angle, m_pt);
    return;
  }
  PlaceCurve(outline, angle, m_ptCenter);
}

void CColumn::GetRange(const CBaseModel& model, gePolyCurve& outline, double margin, int usePier) const {
  BuildOutline(model, outline, margin, usePier, 1.0, m_dAng);
}

void CColumn::GetPunchOutline(const CBaseModel& model, gePolyCurve& outline, double margin, int usePier) const {
  if (model.m_nCodeType == 2) {
    GetPunchOutlineUS(model, outline, margin, usePier);
    return;
  }
  BuildOutline(model, outline, margin, usePier, 0.8, GetPunchAngle(model));
}

void CColumn::GetPunchOutlineUS(const CBaseModel& model, gePolyCurve& outline, double margin, int usePier) const {
  // The factor acts on round columns alone. 0.89 is close to the side of the square of equal area,
  // √π / 2 ≈ 0.886 of the diameter.
  BuildOutline(model, outline, margin, usePier, 0.89, GetPunchAngle(model));
}

void CColumn::GetCircleOutline(const CBaseModel& model, gePolyCurve& outline, double margin) const {
  const double r = std::fabs(GetColumnDef(model)->B) / 2 + margin;
  outline.RemoveAll();
  // Points stand every 10° from 0° to 350°, and the first is not repeated at the end. The sides
  // are chords, so their middles lie slightly inside the circle, at r·cos 5° ≈ 0.996·r.
  for (int i = 0; i < 36; ++i) {
    const double a = i * 10.0 * kPi / 180.0;
    outline.Add(Plus(m_ptCenter, Turn(r * std::cos(a), r * std::sin(a), m_dAng)));
  }
}

int CColumn::GetPierPunchTopPoly(const CBaseModel& model, gePolygon2d& polygon) const {
  const CColumnPierDef* pier = GetPierDefPtr(model);
  const double s = PierSpread(*pier);
  // Half sizes at the foot of the slope: x = 800 with a spread of 600 gives 700. An upper pier has
  // no spread and keeps x / 2.
  const double hx = (pier->x + s) / 2, hy = (pier->y + s) / 2;
  const double corners[4][2] = {{hx, hy}, {-hx, hy}, {-hx, -hy}, {hx, -hy}};
  for (const auto& q : corners) polygon.Add(Plus(m_pt, Turn(q[0], q[1], m_dAng)));
  return 1;
}

int CColumn::GetPierPoly(const CBaseModel& model, gePolygon2d& first, gePolygon2d& second) const {
  // Both polygons receive the same base outline, appended to whatever they already hold.
  GetPierPunchTopPoly(model, first);
  GetPierPunchTopPoly(model, second);
  return 1;
}

void CColumn::GetTextPara(const CBaseModel& model, double fx, double fy, double& angle, gePoint2d& point) const {
  const CColumnDef* def = GetColumnDef(model);
  angle = m_dAng;
  AngleTo14(angle);
  // Factors of ±1 reach the section's edges and 0 its middle. The offset turns with the readable
  // angle, not m_dAng, so it follows the text's own directions.
  point = Plus(m_ptCenter, Turn(def->B / 2 * fx, def->H / 2 * fy, angle));
}

void CColumn::GetSideTextPara(const CBaseModel& model, double f, double& angle, gePoint2d& point) const {
  const CColumnDef* def = GetColumnDef(model);
  double readable = m_dAng;
  AngleTo14(readable);
  point = Plus(m_ptCenter, Turn(0.0, def->H / 2 * f, readable));
  const double across = readable + kPi / 2;
  double acrossReadable = across;
  AngleTo14(acrossReadable);
  // AngleTo14 may turn the text by half a circle to keep it readable. A difference above 90°
  // between the normalised angles shows that, and the point then moves to the opposite side of the
  // column.
  if (std::fabs(xAngle::UniAngle(across) - xAngle::UniAngle(acrossReadable)) > kPi / 2)
    point = Plus(m_ptCenter, Turn(0.0, -def->H / 2 * f, readable));
  angle = acrossReadable;
}

int CColumn::GetWallsInPier(const CBaseModel& model, const double* xs, const double* ys, int n, CIntArray& walls) const {
  walls.RemoveAll();
  if (m_nZivNode < 0) return 0;
  const CElemOnNode* onNode = GetZivNodePtr(model)->GetElemOnNode();
  // A node without element lists has no walls, which counts as success with an empty result.
  if (!onNode) return 1;
  for (INT_PTR i = 0; i < onNode->m_aWall.GetSize(); ++i) {
    const int index = onNode->m_aWall.GetAt(i);
    const CShearWall* wall = model.m_aShearWall.GetAt(index);
    // The wall's other end: whichever of its two nodes is not the column's.
    const int far = wall->nbg == m_nZivNode ? wall->ned : wall->nbg;
    if (far >= 0) {
      const CElemOnNode* farNode = model.m_aZivNode.GetAt(far)->GetElemOnNode();
      // Walls found before this one stay in the list, so callers must check the result before
      // using it.
      if (farNode && farNode->m_aWall.GetSize() > 1) return 0;  // the wall continues beyond the pier
    }
    const gePoint2d p1 = wall->m_line.Point1(), p2 = wall->m_line.Point2();
    // Both ends must lie inside; a wall with one end outside is left out without changing the
    // result of 1.
    if (IsPointInPoly(p1.x, p1.y, xs, ys, n) && IsPointInPoly(p2.x, p2.y, xs, ys, n)) walls.Add(index);
  }
  return 1;
}
