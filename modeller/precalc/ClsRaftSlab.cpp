#include "precalc/ClsRaftSlab.h"

#include <cmath>
#include <stdexcept>

namespace {

// Intersection of the lines p1-p2 and q1-q2; false when parallel.
bool LineIntersection(double p1x, double p1y, double p2x, double p2y, double q1x, double q1y, double q2x, double q2y,
                      double& x, double& y) {
  const double ax = p2x - p1x, ay = p2y - p1y, bx = q2x - q1x, by = q2y - q1y;
  const double den = ax * by - ay * bx;
  const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
  if (la <= 0.0 || lb <= 0.0 || std::fabs(den) < 0.001 * la * lb) return false;
  const double t = ((q1x - p1x) * by - (q1y - p1y) * bx) / den;
  x = p1x + t * ax;
  y = p1y + t * ay;
  return true;
}

int Wrap(int i, int n) { return ((i % n) + n) % n; }

}  // namespace

void ClsRaftSlab::LoadOutline(const ClsData_RaftSlab& record) {
  m_inserted.clear();
  m_source = record.outline;
  m_working.clear();
  m_working.reserve(m_source.size() + 1010);
}

void ClsRaftSlab::FreeBuffers() {
  m_source.clear();
  m_inserted.clear();
  m_working.clear();
}

double ClsRaftSlab::GetOutlineArea() const {
  const int n = static_cast<int>(m_working.size());
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const ClsData_CornerPoint& a = m_working[i];
    const ClsData_CornerPoint& b = m_working[(i + 1) % n];
    sum += (b.pty + a.pty) * (b.ptx - a.ptx) / 2.0;
  }
  return std::fabs(sum);
}

void ClsRaftSlab::BuildChain(int last, int first, bool keepEnds) {
  const int n = static_cast<int>(m_source.size());
  m_working.clear();
  if (n == 0) return;
  if (last < 0 || last >= n || first < 0 || first >= n) throw std::invalid_argument("corner index outside the outline");
  if (last < first) {
    // Stored from corner 0: 0 .. last, the inserted corners, first .. n-1.
    for (int i = 0; i <= last; ++i)
      if (keepEnds || i != last) m_working.push_back(m_source[i]);
    for (const ClsData_CornerPoint& c : m_inserted) m_working.push_back(c);
    for (int i = first; i < n; ++i)
      if (keepEnds || i != first) m_working.push_back(m_source[i]);
  } else {
    for (int i = first; i <= last; ++i)
      if (keepEnds || (i != first && i != last)) m_working.push_back(m_source[i]);
    for (const ClsData_CornerPoint& c : m_inserted) m_working.push_back(c);
  }
}

void ClsRaftSlab::InsertCorner(int position, const ClsData_CornerPoint& corner) {
  if (position < 0 || position > static_cast<int>(m_working.size()))
    throw std::invalid_argument("corner index outside the outline");
  m_working.insert(m_working.begin() + position, corner);
}

void ClsRaftSlab::DeleteCorner(int corner) {
  if (corner < 0 || corner >= static_cast<int>(m_source.size()))
    throw std::invalid_argument("corner index outside the outline");
  m_source.erase(m_source.begin() + corner);
  m_working = m_source;
}

int ClsRaftSlab::CutRaftOutline(int corner1, int corner2, int& index) {
  if (index < 0 || index >= static_cast<int>(g_CalRaftSlabArray.size()))
    throw std::invalid_argument("raft region index outside the list");
  ClsData_RaftSlab& record = *g_CalRaftSlabArray[index];
  LoadOutline(record);
  BuildChain(corner1, corner2, true);
  const double a1 = GetOutlineArea();
  BuildChain(corner2, corner1, true);
  const double a2 = GetOutlineArea();
  if (a1 > a2) BuildChain(corner1, corner2, true);
  record.SetOutline(m_working.data(), static_cast<int>(m_working.size()));
  FreeBuffers();
  return 1;
}

int ClsRaftSlab::JoinRaftEdges(int, int, int&) { return 0; }

int ClsRaftSlab::MoveRaftEdge(double, double, double, double, int, const std::vector<zorZiv::zorPoint3D>& points, int,
                              double* xs, double* ys, int& outCount) {
  outCount = static_cast<int>(points.size());
  for (int i = 0; i < outCount; ++i) {
    xs[i] = static_cast<float>(points[i].x);
    ys[i] = static_cast<float>(points[i].y);
  }
  return 0;
}

void ClsRaftSlab::OffsetOutline(int direction, int sign) {
  const double amount = direction == 0 ? -sign : sign;
  const int n = static_cast<int>(m_working.size());
  m_second = m_working;
  if (n < 2) return;
  // Edge i moved by amount × ec1 of corner i towards its left (direction + 90°).
  auto moved = [&](int i, double& sx, double& sy, double& ex, double& ey) {
    const ClsData_CornerPoint& a = m_working[i];
    const ClsData_CornerPoint& b = m_working[Wrap(i + 1, n)];
    const double len = std::hypot(b.ptx - a.ptx, b.pty - a.pty);
    const double d = amount * a.ec1;
    const double nx = len > 0.0 ? -(b.pty - a.pty) / len : 0.0, ny = len > 0.0 ? (b.ptx - a.ptx) / len : 0.0;
    sx = a.ptx + d * nx;
    sy = a.pty + d * ny;
    ex = b.ptx + d * nx;
    ey = b.pty + d * ny;
  };
  for (int k = 0; k < n; ++k) {
    double ps, pys, pe, pye, ns, nys, ne, nye;
    moved(Wrap(k - 1, n), ps, pys, pe, pye);
    moved(k, ns, nys, ne, nye);
    double x = ns, y = nys;
    LineIntersection(ps, pys, pe, pye, ns, nys, ne, nye, x, y);
    m_second[k].ptx = x;
    m_second[k].pty = y;
  }
}

int CreateRaftFromGridLines(int, int, const float*, const float*, int) { return -1; }

int FindGridRegion(int, int, const float*, const float*, const V_ClsData_RaftSlab&, int) { return -1; }
