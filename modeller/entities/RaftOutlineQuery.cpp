/*
 * Turns a raft outline into a chain of 3-D points at one elevation and finds the arc edge through
 * a point. Both queries read the slab pointer, and without one they yield no points or -1. Each
 * corner's radius and centre describe the edge that leaves it.
 */
#include "entities/RaftOutlineQuery.h"

#include "data/V_ClsData_RaftSlab.h"

#include <cmath>

void SampleArcPoints3D(const RaftOutlineQuery&, const zorPoint3D& start, const zorPoint3D& end, const zorPoint3D& centre,
                       double radius, int& count, std::vector<zorPoint3D>& out, double step) {
  std::vector<zorPoint3D> chord;
  int n = 0;
  DiscretiseArc(start, end, centre, radius, n, chord, step);
  chord.pop_back();  // the end point belongs to the next edge
  // The whole arc takes the centre's elevation, whatever z the sampling gave.
  for (zorPoint3D& p : chord) p.z = centre.z;
  count = static_cast<int>(chord.size());
  out = std::move(chord);
}

void RaftOutlineQuery::GetOutlinePoints3D(double z, std::vector<zorPoint3D>& out, int& count, double step) const {
  // Only count is reset; points already in out stay in front of the new ones.
  count = 0;
  if (slab == nullptr) return;
  const auto& c = slab->corners;
  for (std::size_t i = 0; i < c.size(); ++i) {
    const V_ClsData_CornerPoint& a = c[i];
    const V_ClsData_CornerPoint& b = c[(i + 1) % c.size()];
    if (std::fabs(a.rad) > 0.001) {
      std::vector<zorPoint3D> arc;
      int n = 0;
      SampleArcPoints3D(*this, {a.ptx, a.pty, z}, {b.ptx, b.pty, z}, {a.cx, a.cy, z}, a.rad, n, arc, step);
      out.insert(out.end(), arc.begin(), arc.end());
      count += n;
    } else {
      out.push_back({a.ptx, a.pty, z});
      ++count;
    }
  }
}

int RaftOutlineQuery::FindArcEdgeAtPoint(const zorPoint3D& point) const {
  if (slab == nullptr) return -1;
  const auto& c = slab->corners;
  for (std::size_t i = 0; i < c.size(); ++i) {
    const V_ClsData_CornerPoint& a = c[i];
    // Unlike the sampling above, this has no fabs: a radius of -500 is sampled there but skipped
    // here.
    if (a.rad <= 0.001) continue;
    const V_ClsData_CornerPoint& b = c[(i + 1) % c.size()];
    double start = 0, end = 0;
    ArcAngleRange({a.ptx, a.pty, 0}, {b.ptx, b.pty, 0}, {a.cx, a.cy, 0}, start, end);
    if (PointOnArc(point, {a.cx, a.cy, 0}, a.rad, start, end, 0.001)) return static_cast<int>(i);
  }
  return -1;
}
