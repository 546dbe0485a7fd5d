/*
 * Classifies raft regions, turns their corner lists into plain point outlines, and streams the
 * polylines drawn on a raft. The type follows from nMainRaftId, nCeng and thick, and the kind and
 * its name build on it. Vertex count and area both go through GetOutlineVertices, so they see the
 * same division of arcs.
 */
#include "data/V_ClsData_RaftSlab.h"

#include "w3n/w3nSerializeFilter.h"

#include <algorithm>
#include <cmath>

int V_ClsData_RaftSlab::GetRegionType() const {
  // The two main-slab marks are tested first and win over whatever nCeng holds.
  if (nMainRaftId == -1) return 0;
  if (nMainRaftId == -2) return 1;
  if (nCeng < 1) return -1;
  if (nCeng == 3) return 4;
  if (nCeng == 2) return 2;
  // With nCeng 1, a thickness of 0 is an opening and 300 a thickened zone.
  return thick == 0 ? 3 : 2;
}

int V_ClsData_RaftSlab::GetRegionKind() const {
  const int type = GetRegionType();
  if (type != 4) return type;
  // The sign of thick splits type 4: 300 is kind 4, 0 is kind 5 and -200 is kind 6.
  return thick > 0 ? 4 : thick == 0 ? 5 : 6;
}

const wchar_t* V_ClsData_RaftSlab::GetRegionKindName() const {
  // Only the last name carries a tab.
  static const wchar_t* const kNames[] = {L"主板", L"防水板", L"加厚区", L"洞口", L"电梯井", L"减薄区-底平", L"减薄区-顶平\t"};
  const int kind = GetRegionKind();
  return kind >= 0 && kind <= 6 ? kNames[kind] : L"";
}

bool V_ClsData_RaftSlab::IsSameKind(const V_ClsData_RaftSlab& o) const {
  return nCeng == o.nCeng && nMainRaftId == o.nMainRaftId && thick == o.thick;
}

// Takes calculation values only; the outline, thickness, elevations and ids of this region stay.
void V_ClsData_RaftSlab::CopyParameters(const V_ClsData_RaftSlab& o) {
  fk = o.fk;
  amb = o.amb;
  amd = o.amd;
  padd = o.padd;
  padd_os = o.padd_os;
  FLD = o.FLD;
  FLL = o.FLL;
  RfGrade = o.RfGrade;
  RfLoad = o.RfLoad;
  bRfPara = o.bRfPara;
  RebarAngle = o.RebarAngle;
}

// An edge is an arc when |rad| > 0.001: its start point and inner points, the end point being the
// next corner. A positive value turns counter-clockwise.
// The platform's arc division takes its own chord and angle limits; tol is not needed by it.
void V_ClsData_RaftSlab::GetOutlineVertices(std::vector<zorPoint2D>& points, int& count, double) const {
  points.clear();
  const std::size_t n = corners.size();
  for (std::size_t i = 0; i < n; ++i) {
    const V_ClsData_CornerPoint& a = corners[i];
    // The index wraps, so the edge from the last corner closes the outline to the first.
    const V_ClsData_CornerPoint& b = corners[(i + 1) % n];
    if (std::fabs(a.rad) <= 0.001) {
      points.push_back({a.ptx, a.pty});
      continue;
    }
    // The size of rad and its sign go in separately: the absolute value first, the direction as
    // the last argument.
    zorMath::ArcVertexEx({a.ptx, a.pty}, {b.ptx, b.pty}, {a.cx, a.cy}, std::fabs(a.rad), points, 2, 1000.0,
                         a.rad > 0 ? 1 : 0);
  }
  count = static_cast<int>(points.size());
}

int V_ClsData_RaftSlab::CountOutlineVertices(double tol) const {
  std::vector<zorPoint2D> points;
  int count = 0;
  GetOutlineVertices(points, count, tol);
  return count;
}

double V_ClsData_RaftSlab::GetOutlineArea(double tol) const {
  std::vector<zorPoint2D> points;
  int count = 0;
  GetOutlineVertices(points, count, tol);
  // An outline without points has area 0 and is not handed to PolygonArea.
  return count > 0 ? zorMath::PolygonArea(points.data(), count) : 0.0;
}

int V_ClsData_RaftSlab::FindLowestCorner(double& x, double& y) const {
  int best = -1;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const V_ClsData_CornerPoint& c = corners[i];
    if (best < 0) {
      best = static_cast<int>(i);
      continue;
    }
    const V_ClsData_CornerPoint& b = corners[static_cast<std::size_t>(best)];
    // Within 0.001 in pty the smaller ptx wins: (5, 2.0005) is taken over (7, 2.0) although it
    // lies slightly higher.
    if (std::fabs(c.pty - b.pty) < 0.001 ? c.ptx < b.ptx : c.pty < b.pty) best = static_cast<int>(i);
  }
  // Without corners the result is -1, and x and y keep the caller's values.
  if (best >= 0) {
    x = corners[static_cast<std::size_t>(best)].ptx;
    y = corners[static_cast<std::size_t>(best)].pty;
  }
  return best;
}

void V_ClsData_RaftSlab::ReverseCorners() { std::reverse(corners.begin(), corners.end()); }

void V_ClsData_RaftSlab::RotateCorners(int start) {
  // Start 2 turns A B C D into C D A B; 0, a negative or a too large start changes nothing.
  if (start <= 0 || start >= static_cast<int>(corners.size())) return;
  std::rotate(corners.begin(), corners.begin() + start, corners.end());
}

void V_ClsData_AssistLine::Serialize(w3nSerializeFilter* f) {
  if (f->IsStoring()) {
    *f << static_cast<std::int32_t>(points.size());
    for (const zorPoint3D& p : points) *f << p.x << p.y << p.z;
    *f << idRaft << static_cast<long>(ww);
    return;
  }
  // Reading replaces the points already held instead of adding to them.
  points.clear();
  std::int32_t n = 0;
  *f >> n;
  // A count beyond the stream ends at its end with the archive exception.
  for (std::int32_t i = 0; i < n; ++i) {
    zorPoint3D p;
    *f >> p.x >> p.y >> p.z;
    points.push_back(p);
  }
  // The width is stored as a long, so it must be read through a long as well.
  long w = 0;
  *f >> idRaft >> w;
  ww = static_cast<std::int32_t>(w);
}
