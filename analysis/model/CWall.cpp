// Wall records: axis from the grid, definition and thickness in the model, outlines and text places.
#include "model/CWall.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <new>

#include "common/CommonGeom.h"
#include "geometry/gePolyCurve.h"
#include "model/CBaseModel.h"
#include "model/CShearWallDef.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"

// Turns wall records, which refer to grid line, nodes and definition by index, into plan geometry.
// CalcuWallPos must run first, once the nodes are placed: it stores the axis moved by ec in
// m_line, the arc if there is one in m_arc, and the choice between them in m_bArc. End points,
// alignment test, outlines and labels then read that stored axis. Positive offsets lie to the left
// of the direction from start to end. Thickness is read from the definition at m_nDef, so
// outlines, labels and chains need that index set.
CWall::~CWall() = default;
CShearWall::~CShearWall() = default;
CFillWall::~CFillWall() = default;

// The derived classes override this too, so a clone made through a CWall pointer keeps its real
// type. Its indexes still refer to the same model entries.
CWall* CWall::clone() const { return new (std::nothrow) CWall(*this); }
CShearWall* CShearWall::clone() const { return new (std::nothrow) CShearWall(*this); }
CFillWall* CFillWall::clone() const { return new (std::nothrow) CFillWall(*this); }

void CWall::CalcuWallPos(const CBaseModel& model) {
  m_bLine = 1;
  const CZivLine* line = model.m_aZivLine[ngrid];
  const gePoint2d s = GetBgZivPtr(model)->GetPos().To2d(), e = GetEdZivPtr(model)->GetPos().To2d();
  // Built for arc walls too, as the chord moved by ec, because the label methods take their
  // direction class from it.
  m_line = geLine2d(s, e);
  m_line.OffsetBy(ec);
  if (line == nullptr || line->GetArcCenter() == -1) {
    m_bArc = 0;
    m_pt = m_line.PointAt(0.5);
    return;
  }
  m_bArc = 1;
  const gePoint2d c = model.m_aZivNode[line->GetArcCenter()]->GetPos().To2d();
  m_arc.SetC2P(c, s, e, 0);
  m_arc.OffsetBy(ec);
  m_pt = m_arc.PointAt(0.5);
}

CZivNode* CWall::GetBgZivPtr(const CBaseModel& model) const { return model.m_aZivNode[nbg]; }
CZivNode* CWall::GetEdZivPtr(const CBaseModel& model) const { return model.m_aZivNode[ned]; }

void CWall::GetBgPoint(gePoint2d& point) const { point = m_bArc != 0 ? m_arc.StartPoint() : m_line.Point1(); }
void CWall::GetEdPoint(gePoint2d& point) const { point = m_bArc != 0 ? m_arc.EndPoint() : m_line.Point2(); }

int CWall::IsOnSameLine(const CWall& o) const {
  if (m_bArc == 0 && o.m_bArc == 0) return m_line.OnSameLine(o.m_line, xTol::kTolApprox) != 0 ? 1 : 0;
  if (m_bArc != 0 && o.m_bArc != 0) return m_arc.OnSameCircle(o.m_arc, xTol::kTolApprox) != 0 ? 1 : 0;
  return 0;
}

CShearWallDef* CShearWall::GetDefPtr(const CBaseModel& model) const { return model.m_aShearWallDef[m_nDef]; }

double CShearWall::GetDefThick(const CBaseModel& model) const { return GetDefPtr(model)->lW; }

int CShearWall::IsMaterialCode1To3(const CBaseModel& model) const {
  const int code = GetDefPtr(model)->m;
  return code >= 1 && code <= 3 ? 1 : 0;
}

CWallSlab* CShearWall::GetWallSlabPtr(const CBaseModel& model) const {
  if (m_nWallSlab < 0 || m_nWallSlab >= model.m_aWallSlab.GetSize()) return nullptr;
  return model.m_aWallSlab[m_nWallSlab];
}

void CShearWall::GetOutline(const CBaseModel& model, gePolyCurve& curve, double offset, double trim) const {
  curve.RemoveAll();
  const double h = GetDefThick(model) / 2.0 + offset;
  if (m_bArc == 0) {
    geLine2d axis = m_line;
    const double len = axis.Length();
    if (std::fabs(trim) > 0.001 && len > 0.0) {
      // The quarter cap keeps the two ends from meeting: length 6000 with trim 2000 gives 1500 /
      // 6000 = 0.25 and leaves the middle half. A negative trim makes c negative and lengthens the
      // axis.
      const double c = std::min(trim, len / 4.0) / len;
      axis.SetToPartOf(c, 1.0 - c);
    }
    geLine2d right = axis, left = axis;
    right.OffsetBy(-h);
    left.OffsetBy(h);
    curve.Add(right.Point1());
    curve.Add(right.Point2());
    curve.Add(left.Point2());
    curve.Add(left.Point1());
    return;
  }
  geArc2d axis = m_arc;
  const double len = axis.Length();
  if (std::fabs(trim) > 0.001 && len > 0.0) {
    const double c = std::min(trim, len / 4.0) / len;
    axis.SetToPartOf(c, 1.0 - c);
  }
  geArc2d right = axis, left = axis;
  right.OffsetBy(-h);
  left.OffsetBy(h);
  // The second argument bends the segment leaving that vertex. The end caps get 0.0 to stay
  // straight, and the left face is walked backwards, so its arc height changes sign.
  curve.Add(right.StartPoint(), right.ArcH());
  curve.Add(right.EndPoint(), 0.0);
  curve.Add(left.EndPoint(), -left.ArcH());
  curve.Add(left.StartPoint(), 0.0);
}

void CShearWall::GetOutlinePolygon(const CBaseModel& model, gePolygon2d& polygon, double offset, double trim) const {
  gePolyCurve curve;
  GetOutline(model, curve, offset, trim);
  polygon.RemoveAll();
  curve.AsPolygon(polygon, xTol::kTolEngineer);
}

void CShearWall::GetCollinearChain(const CBaseModel& m, int& startNode, int& endNode, double& thickness,
                                   std::vector<int>& walls, gePoint2d& startPoint, gePoint2d& endPoint) const {
  startNode = nbg;
  endNode = ned;
  thickness = GetDefThick(m);
  walls.clear();
  GetBgPoint(startPoint);
  GetEdPoint(endPoint);
  // Walks from a node while exactly two equal, aligned walls meet there and no column stands on it.
  auto walk = [&](int& node, std::vector<int>& found) {
    const CShearWall* current = this;
    // The count bounds the walk by the number of walls, so inconsistent node lists cannot keep it
    // running.
    for (int guard = 0; guard <= m.m_aShearWall.GetSize(); ++guard) {
      const CElemOnNode* on = m.m_aZivNode[node]->GetElemOnNode();
      if (on == nullptr || on->m_aWall.GetSize() != 2 || on->m_nColumn >= 0) return;
      const CShearWall* a = m.m_aShearWall[on->m_aWall[0]];
      const CShearWall* b = m.m_aShearWall[on->m_aWall[1]];
      if (std::fabs(a->GetDefThick(m) - b->GetDefThick(m)) >= 1e-6 || a->IsOnSameLine(*b) == 0) return;
      const CShearWall* next = current == a ? b : (current == b ? a : nullptr);
      if (next == nullptr || next == this) return;  // a closed ring ends where it began
      // Takes the far node of next, whichever way that wall was drawn. With walls 3 (nodes 4-5), 4
      // (5-6) and 5 (7-6), the forward walk from wall 3 moves node from 5 to 6 to 7 and finds 4,
      // 5.
      node = next->nbg == node ? next->ned : next->nbg;
      found.push_back(next->m_nIndex);
      current = next;
    }
  };
  std::vector<int> back, fwd;
  walk(startNode, back);
  walk(endNode, fwd);
  // The back walk collects walls outward from this one, so its list is reversed to read from start
  // to end.
  walls.assign(back.rbegin(), back.rend());
  walls.push_back(m_nIndex);
  walls.insert(walls.end(), fwd.begin(), fwd.end());
  auto endOf = [&m](int wall, int node, bool startSide, gePoint2d& p) {
    const CShearWall* w = m.m_aShearWall[wall];
    if (startSide) {
      if (w->nbg == node) w->GetBgPoint(p);
      else w->GetEdPoint(p);
    } else {
      // A wall drawn against the run ends it with its own start: wall 5 (7-6) at end node 7 gives
      // its start point.
      if (w->ned == node) w->GetEdPoint(p);
      else w->GetBgPoint(p);
    }
  };
  if (!back.empty()) endOf(back.back(), startNode, true, startPoint);
  if (!fwd.empty()) endOf(fwd.back(), endNode, false, endPoint);
}

namespace {

/// Middle of the wall's reference axis (the arc on an arc grid line) moved by d, and its direction there.
void AxisMiddle(const CBaseModel& model, const CShearWall& wall, double d, gePoint2d& point, double& direction) {
  const CZivLine* grid = wall.ngrid >= 0 ? model.m_aZivLine.GetAt(wall.ngrid) : nullptr;
  if (grid != nullptr && grid->IsArcGrid()) {
    geArc2d arc = wall.m_arc;
    arc.OffsetBy(d);
    point = arc.PointAt(0.5);
    const geVector2d radial = point - arc.Center();
    // The tangent is the radius turned a quarter, left for a counter-clockwise arc and right for a
    // clockwise one. A counter-clockwise arc with its middle at radial angle 0 runs there at pi/2.
    direction = radial.Direction() + (arc.IsClockwise() ? -std::numbers::pi / 2 : std::numbers::pi / 2);
    return;
  }
  geLine2d line = wall.m_line;
  line.OffsetBy(d);
  point = line.PointAt(0.5);
  direction = line.Direction1();
}

}  // namespace

void CShearWall::GetTextPos_Parallel(const CBaseModel& model, gePoint2d& point, double& angle) const {
  const gePoint2d& a = m_line.Point1();
  const gePoint2d& b = m_line.Point2();
  const int kind = GetDirectionType(a.x, a.y, b.x, b.y, 10.0);
  const double side = kind == 1 || kind == 3 ? 1.0 : -1.0;
  // The factor 0.55 lands just outside the face: 110 mm from the axis for a 200 mm wall, whose
  // face is at 100.
  AxisMiddle(model, *this, 0.55 * GetDefThick(model) * side, point, angle);
  AngleTo14(angle);
}

void CShearWall::GetTextPos_Perpendicular(const CBaseModel& model, gePoint2d& point, double& angle) const {
  const gePoint2d& a = m_line.Point1();
  const gePoint2d& b = m_line.Point2();
  const int kind = GetDirectionType(a.x, a.y, b.x, b.y, 10.0);
  // When down is set the label goes to the right of the axis. A class 1 wall must rise by at least
  // 1e-6 for that, so a level one keeps the left side.
  const bool down = (kind == 1 && std::fabs(a.y - b.y) >= 1e-6 && b.y > a.y) || (kind == 2 && a.y > b.y) || kind == 3;
  const double side = down ? -1.0 : 1.0;
  AxisMiddle(model, *this, 0.55 * GetDefThick(model) * side, point, angle);
  // The turn has the same sign as the offset, so the text direction points from the axis towards
  // the label.
  angle += side * std::numbers::pi / 2;
}
