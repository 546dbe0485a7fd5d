/*
 * Edits the raft outlines held in g_CalRaftSlabArray and makes new ones from grid lines. A cut or
 * join copies the record's corners into m_source, BuildChain assembles a run of them plus
 * m_inserted in m_working, and SetOutline writes the result back, so LoadOutline has to come
 * first. Moving an edge works on the caller's points and touches no record. Raft creation collects
 * grid segments, has ClassJCCom find the enclosed region, offsets its boundary from m_working into
 * m_second and appends a record. Throughout, edge i runs from corner i to corner i + 1, and the
 * last edge closes to corner 0.
 */
#include "precalc/ClsRaftSlab.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "hostapi/VezaHost.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_RaftSlab.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppNode.h"
#include "winapi/WinUser.h"

namespace {

using Point = ClassGeometory::Point;
constexpr double kPiRaftSlab = std::numbers::pi;

// Cyclic corner index that also accepts negative i: Wrap(-1, 5) is 4 and Wrap(5, 5) is 0. n must
// not be 0.
int Wrap(int i, int n) { return ((i % n) + n) % n; }

Point At(const ClsData_CornerPoint& c) { return {c.ptx, c.pty, 0.0}; }

// Only the position changes; ec1, ec2 and the arc data of c carry over, so the edge starting at
// the new corner keeps the offset and shape of c's edge.
ClsData_CornerPoint CopyAt(const ClsData_CornerPoint& c, const Point& p) {
  ClsData_CornerPoint k = c;
  k.ptx = p.x;
  k.pty = p.y;
  return k;
}

// The reference points into a record the list owns, so writing through it changes the model
// directly.
ClsData_RaftSlab& RecordAt(int index) {
  if (index < 0 || index >= static_cast<int>(g_CalRaftSlabArray.size()))
    throw std::invalid_argument("raft region index outside the list");
  return *g_CalRaftSlabArray[static_cast<std::size_t>(index)];
}

void Message(const wchar_t* text) { AfxMessageBox(text); }

// Drops to float precision: near 100000 mm neighbouring values are about 0.008 mm apart, so a
// rounded corner can differ slightly from its double original.
float Single(double v) { return static_cast<float>(v); }

}  // namespace

// Takes a copy, so the record keeps its outline until a caller stores the result. Clearing
// m_inserted matters for a plain cut, where BuildChain would otherwise append corners left from an
// earlier join.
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

// Sums the signed trapezoids under the edges and drops the sign, so either orientation works. Arc
// edges count as their chords. The square (0,0), (10,0), (10,10), (0,10) gets -100 from its third
// edge and 0 from the others, giving 100; fewer than three corners give 0.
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

// Builds the cyclic run from corner first forward to corner last, closed through m_inserted. With
// keepEnds false the corners first and last are themselves left out. With six corners, last 1 and
// first 4 give 0, 1, inserted, 4, 5; last 4 and first 1 give 1, 2, 3, 4, inserted.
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

// Works on m_working, unlike DeleteCorner; a position equal to the size appends.
void ClsRaftSlab::InsertCorner(int position, const ClsData_CornerPoint& corner) {
  if (position < 0 || position > static_cast<int>(m_working.size()))
    throw std::invalid_argument("corner index outside the outline");
  m_working.insert(m_working.begin() + position, corner);
}

// Erases from m_source and then overwrites m_working with it, so a chain built before is lost.
void ClsRaftSlab::DeleteCorner(int corner) {
  if (corner < 0 || corner >= static_cast<int>(m_source.size()))
    throw std::invalid_argument("corner index outside the outline");
  m_source.erase(m_source.begin() + corner);
  m_working = m_source;
}

// Builds both pieces and compares their areas. With six corners and a cut from 1 to 4, the first
// chain is 0, 1, 4, 5 and the second 1, 2, 3, 4. Both keep the two cut corners.
int ClsRaftSlab::CutRaftOutline(int corner1, int corner2, int& index) {
  ClsData_RaftSlab& record = RecordAt(index);
  LoadOutline(record);
  BuildChain(corner1, corner2, true);
  const double a1 = GetOutlineArea();
  BuildChain(corner2, corner1, true);
  const double a2 = GetOutlineArea();
  // m_working holds the second piece at this point, so the first is rebuilt only when it is
  // strictly larger.
  if (a1 > a2) BuildChain(corner1, corner2, true);
  record.SetOutline(m_working.data(), static_cast<int>(m_working.size()));
  FreeBuffers();
  return 1;
}

// ---- joining two edges ---------------------------------------------------------------------------

int ClsRaftSlab::JoinEdges(const ClsData_RaftSlab& record, int e1, int e2, int& result) {
  // Stays 0 on each path that finds no join; JoinRaftEdges then leaves the record alone. The edge
  // geometry comes from record and the corners from m_source, so both must describe the same
  // outline.
  result = 0;
  const int n = static_cast<int>(m_source.size());
  if (n < 3) return 0;
  if (e1 == e2) {
    Message(L"请不要选择相同边!");
    return 0;
  }
  int next1 = Wrap(e1 + 1, n), next2 = Wrap(e2 + 1, n);
  // Neighbouring edges already share a corner, so there is nothing to extend or trim.
  if (e2 == next1 || e1 == next2) {
    Message(L"两边有相同交点!");
    return 0;
  }
  int kind1 = 0, kind2 = 0;
  RaftEdgeLine l1, l2;
  RaftEdgeArc a1, a2;
  record.GetEdgeCurve(e1, kind1, l1, a1);
  record.GetEdgeCurve(e2, kind2, l2, a2);
  // The straight geometry first.
  if (kind1 == 2 && kind2 == 1) {
    std::swap(kind1, kind2);
    std::swap(l1, l2);
    std::swap(a1, a2);
  }
  // Replaces the corners last and first, and those skipped between them, by the single corner K,
  // which takes its edge data from `corner`. With six corners, e1 = 0 and e2 = 3, finish(e2, K,
  // next1, e2) yields 0, K, 4, 5, and finish(e1, K, next2, e1) yields 1, 2, 3, K.
  auto finish = [&](int corner, const Point& K, int last, int first) {
    m_inserted.assign(1, CopyAt(m_source[static_cast<std::size_t>(corner)], K));
    BuildChain(last, first, false);
    result = 1;
  };
  if (kind1 == 1 && kind2 == 1) {
    Point K;
    if (IntersectLines(l1.start, l1.end, l2.start, l2.end, 0, K) != kGeomSuccess) {
      // Without an intersection only collinear edges can be joined. One corner goes: next1 if the
      // gap from the first edge's end to the second's start is the smaller, otherwise next2, also
      // on a tie.
      if (AreCollinear(l1.start, l1.end, l2.start, l2.end) == 0) return 0;
      const double endToStart = GetDistance3D(l1.end, l2.start), startToEnd = GetDistance3D(l1.start, l2.end);
      DeleteCorner(endToStart < startToEnd ? next1 : next2);
      result = 1;
      return 1;
    }
    // When K falls within the first edge, the roles are exchanged so that the tests below look at
    // the other edge and find which of its ends K lies beyond. Indices and geometry must be
    // swapped together.
    if (IsInBox(K, l1.start, l1.end)) {
      std::swap(e1, e2);
      std::swap(next1, next2);
      std::swap(l1, l2);
    }
    if (IsInBox(l1.end, K, l1.start)) finish(e2, K, next1, e2);        // K ahead of e1
    else if (IsInBox(l1.start, K, l1.end)) finish(e1, K, next2, e1);   // K behind e1
    // If neither test held, result is still 0 and the outline stays as it was.
    return result;
  }
  if (kind1 == 1 && kind2 == 2) {
    // The line M-N against the arc's circle: the intersection nearer to M.
    const Point M = l1.start, N = l1.end;
    // Any point on the circle would do; with the centre it gives the intersection routine the
    // radius.
    const Point onArc = PolarPoint(a2.centre, a2.startAngle, a2.radius);
    Point cuts[2];
    const int found = IntersectLineCircle(M, N, a2.centre, onArc, cuts);
    if (found <= 0) return 0;
    Point K = cuts[0];
    // On equal distances the second intersection is taken.
    if (found == 2 && GetDistance3D(cuts[1], M) <= GetDistance3D(cuts[0], M)) K = cuts[1];
    // K already lies on the circle, so its angle alone decides whether it is on the arc.
    const double alpha = GetLineAngle(a2.centre, K);
    const bool onTheArc = IsInRangeTol(alpha, a2.startAngle, a2.endAngle, 0.0) != 0;
    if (IsInBox(K, M, N) || onTheArc) {
      if (onTheArc) {
        std::swap(e1, e2);
        std::swap(next1, next2);
      }
      m_inserted.assign(1, CopyAt(m_source[static_cast<std::size_t>(e1)], K));
      BuildChain(e1, next2, true);
      result = 1;
    } else if (IsInBox(N, K, M)) {
      finish(e2, K, next1, e2);
    } else {
      finish(e1, K, next2, e1);
    }
    return result;
  }
  // Two arcs: the circles' intersection nearer to the first arc's start.
  const Point s1 = PolarPoint(a1.centre, a1.startAngle, a1.radius), t1 = PolarPoint(a1.centre, a1.endAngle, a1.radius);
  const Point s2 = PolarPoint(a2.centre, a2.startAngle, a2.radius), t2 = PolarPoint(a2.centre, a2.endAngle, a2.radius);
  Point cuts[2];
  const int found = IntersectCircles(a1.centre, s1, t1, a2.centre, s2, t2, cuts);
  if (found <= 0) return 0;
  Point K = cuts[0];
  if (found == 2 && GetDistance3D(cuts[1], s1) <= GetDistance3D(cuts[0], s1)) K = cuts[1];
  const double alpha = GetLineAngle(a1.centre, K);
  // Measured to the outline's corners rather than to s1 and t1: arcs are given counter-clockwise,
  // so for a clockwise edge s1 is at next1 and not at e1.
  const double toE1 = GetDistance3D(K, At(m_source[static_cast<std::size_t>(e1)]));
  const double toNext1 = GetDistance3D(K, At(m_source[static_cast<std::size_t>(next1)]));
  const bool inRange = IsInRangeTol(alpha, a1.startAngle, a1.endAngle, 0.0) != 0;
  // K is off the first arc and nearer its far corner, so the outline continues past next1 to K;
  // the next branch is the mirror case at e1.
  if (!inRange && toE1 > toNext1) {
    finish(e2, K, next1, e2);
  } else if (!inRange && toE1 < toNext1) {
    finish(e1, K, next2, e1);
  } else {
    // K on the arc, or equally far from both corners, does not settle which side to keep, so both
    // chains are built and the larger area wins; a tie keeps the second.
    m_inserted.assign(1, CopyAt(m_source[static_cast<std::size_t>(e2)], K));
    BuildChain(next1, e2, false);
    // A copy is needed because the next BuildChain overwrites m_working.
    const std::vector<ClsData_CornerPoint> A = m_working;
    const double areaA = GetOutlineArea();
    m_inserted.assign(1, CopyAt(m_source[static_cast<std::size_t>(next2)], K));
    BuildChain(next2, e1, false);
    if (areaA > GetOutlineArea()) m_working = A;
    result = 1;
  }
  return result;
}

int ClsRaftSlab::JoinRaftEdges(int edge1, int edge2, int& index) {
  ClsData_RaftSlab& record = RecordAt(index);
  LoadOutline(record);
  int result = 0;
  JoinEdges(record, edge1, edge2, result);
  // Stored only after a successful join; the buffers are released either way.
  if (result == 1) record.SetOutline(m_working.data(), static_cast<int>(m_working.size()));
  FreeBuffers();
  return result;
}

// ---- moving an edge onto a line ------------------------------------------------------------------

int ClsRaftSlab::ShiftSegmentToLine(int edge, const Point& R, const Point& S, int distance, Point& start, Point& end) {
  const int n = static_cast<int>(m_working.size());
  const Point a = At(m_working[static_cast<std::size_t>(edge)]), b = At(m_working[static_cast<std::size_t>(Wrap(edge + 1, n))]);
  const double theta = GetLineAngle(R, S), edgeAngle = GetLineAngle(a, b);
  // The sine makes the test independent of direction and of full turns: an edge at 170° against a
  // line at 0° gives 0.17 and passes, while one at 60° gives 0.87 and is refused.
  if (std::fabs(std::sin(edgeAngle - theta)) >= std::sin(kPiRaftSlab / 4)) {
    Message(L"两条线角度差太大，不适合此编辑功能!");
    return 0;
  }
  Point M;
  MidPoint(a, b, M);
  // Shifted towards the side of the line the edge lies on.
  const Point probe = PolarPoint(R, theta + kPiRaftSlab / 2, distance);
  // The probe lies on the +90° side of R-S. If the edge's midpoint is on that same side the shift
  // goes there, otherwise to the opposite side.
  const double dir = SideOfLine(S, R, probe) == SideOfLine(S, R, M) ? theta + kPiRaftSlab / 2 : theta - kPiRaftSlab / 2;
  const Point r = PolarPoint(R, dir, distance), s = PolarPoint(S, dir, distance);
  // After the 45° test the cosine is beyond ±0.7, so this only reads its sign. The ends are
  // exchanged for an edge running against R-S, which keeps the outline's direction.
  if (std::cos(edgeAngle - theta) > 0.001) {
    start = r;
    end = s;
  } else {
    start = s;
    end = r;
  }
  return 1;
}

// Changes m_working only on success; a refused angle returns 0 with the outline as it was. An edge
// index out of range or fewer than three corners throws.
int ClsRaftSlab::MoveEdgeToLine(int edge, const Point& R, const Point& S, int distance) {
  const int n = static_cast<int>(m_working.size());
  if (n < 3 || edge < 0 || edge >= n) throw std::invalid_argument("corner index outside the outline");
  Point start, end;
  if (ShiftSegmentToLine(edge, R, S, distance, start, end) == 0) return 0;
  const int e = edge, e1 = Wrap(edge + 1, n);
  const Point prevA = At(m_working[static_cast<std::size_t>(Wrap(e - 1, n))]), prevB = At(m_working[static_cast<std::size_t>(e)]);
  const Point nextA = At(m_working[static_cast<std::size_t>(e1)]), nextB = At(m_working[static_cast<std::size_t>(Wrap(e + 2, n))]);
  const double lineAngle = GetLineAngle(start, end);
  // Neighbours within 30° of the new line, in either direction, would meet it far away or not at
  // all, so they are not extended to it.
  auto nearlyParallel = [&](const Point& a, const Point& b) {
    return std::fabs(std::sin(GetLineAngle(a, b) - lineAngle)) < 0.5;
  };
  // The foot keeps the corner's ec1 and ec2 but starts a straight edge, hence rad 0.
  auto footOf = [&](const ClsData_CornerPoint& c) {
    Point f;
    FootOfPerpendicular(start, end, At(c), f);
    ClsData_CornerPoint k = c;
    k.ptx = Single(f.x);
    k.pty = Single(f.y);
    k.rad = 0.0;
    return k;
  };
  // The previous edge: the shared corner e moves to the meeting point, or stays with a new corner at its foot.
  std::vector<ClsData_CornerPoint> out;
  const bool prevParallel = nearlyParallel(prevA, prevB), nextParallel = nearlyParallel(nextA, nextB);
  for (int i = 0; i < n; ++i) {
    const ClsData_CornerPoint& c = m_working[static_cast<std::size_t>(i)];
    if (i == e) {
      Point K;
      if (prevParallel || IntersectLines(prevA, prevB, start, end, 0, K) != kGeomSuccess) {
        // The old corner comes first and its foot second, so the previous edge stays in place and
        // a short perpendicular edge leads to the new line.
        out.push_back(c);
        out.push_back(footOf(c));
      } else {
        out.push_back(CopyAt(c, K));
      }
    } else if (i == e1) {
      Point K;
      if (nextParallel || IntersectLines(nextA, nextB, start, end, 0, K) != kGeomSuccess) {
        // Reverse order to the start corner: the outline leaves the new line at the foot and
        // returns to the old corner, where the next edge begins unchanged.
        out.push_back(footOf(c));
        out.push_back(c);
      } else {
        out.push_back(CopyAt(c, K));
      }
    } else {
      out.push_back(c);
    }
  }
  // When the moved edge is the last one, corner 0 (e + 1) comes first: the order is the same cyclically.
  // Corners closer than 0.001 merged (the earlier one removed; the last against the first).
  for (std::size_t i = 0; out.size() > 1 && i < out.size();) {
    const std::size_t j = (i + 1) % out.size();
    if (std::fabs(out[i].ptx - out[j].ptx) + std::fabs(out[i].pty - out[j].pty) < 0.001) {
      out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
  }
  m_working = out;
  return 1;
}

// The caller's xs and ys need room for points.size() + 2 values, because each end of the moved
// edge can gain a corner. When the move is refused, the input corners are still returned, rounded
// to single precision, and the result is 0.
int ClsRaftSlab::MoveRaftEdge(double startX, double startY, double endX, double endY, int edge,
                              const std::vector<zorZiv::zorPoint3D>& points, int distance, double* xs, double* ys,
                              int& outCount) {
  m_working.clear();
  m_inserted.clear();
  for (const auto& p : points) {
    ClsData_CornerPoint c;
    c.ptx = p.x;
    c.pty = p.y;
    m_working.push_back(c);
  }
  const int moved = MoveEdgeToLine(edge, {startX, startY, 0.0}, {endX, endY, 0.0}, distance);
  outCount = static_cast<int>(m_working.size());
  for (int i = 0; i < outCount; ++i) {
    xs[i] = Single(m_working[static_cast<std::size_t>(i)].ptx);
    ys[i] = Single(m_working[static_cast<std::size_t>(i)].pty);
  }
  m_working.clear();
  return moved;
}

// ---- offset and rafts from grid lines ------------------------------------------------------------

void ClsRaftSlab::OffsetOutline(int direction, int sign) {
  // A positive amount moves an edge to the left of its direction, which is outwards on a clockwise
  // outline and inwards on a counter-clockwise one.
  const double amount = direction == 0 ? -sign : sign;
  const int n = static_cast<int>(m_working.size());
  // Starting from a copy keeps ec1 and the arc data. Positions are read from m_working and written
  // to m_second, so a corner already moved does not disturb the edges still to come.
  m_second = m_working;
  if (n < 2) return;
  // Edge i moved by amount × ec1 of corner i towards its left (direction + 90°).
  auto moved = [&](int i, Point& s, Point& e) {
    const ClsData_CornerPoint& a = m_working[static_cast<std::size_t>(i)];
    const ClsData_CornerPoint& b = m_working[static_cast<std::size_t>(Wrap(i + 1, n))];
    const double angle = GetLineAngle(At(a), At(b)) + kPiRaftSlab / 2;
    s = PolarPoint(At(a), angle, amount * a.ec1);
    e = PolarPoint(At(b), angle, amount * a.ec1);
  };
  for (int k = 0; k < n; ++k) {
    Point ps, pe, ns, ne, K;
    moved(Wrap(k - 1, n), ps, pe);
    moved(k, ns, ne);
    // Where neighbouring edges run in line their shifted lines have no single intersection, so the
    // shifted start of edge k is used.
    if (IntersectLines(ps, pe, ns, ne, 0, K) != kGeomSuccess) K = ns;
    m_second[static_cast<std::size_t>(k)].ptx = K.x;
    m_second[static_cast<std::size_t>(k)].pty = K.y;
  }
}

namespace {

struct GridSegment {
  Point a, b;
};

// The grid lines of the drawing with both ends strictly inside the polygon: straight lines whole,
// arcs as chords of at most π/10 counter-clockwise about their centre node; false (with the message)
// for a repeated line.
bool CollectGridSegments(const std::vector<Point>& polygon, std::vector<GridSegment>& out) {
  out.clear();
  const w3nDbGroup* group = GetMemberGroup(kKindGrid);
  if (group == nullptr) return true;
  std::vector<std::pair<Point, Point>> taken;
  for (const w3nUniqueID& id : group->Members()) {
    const auto* line = BlockAs<V_qelAppNet>(id);
    if (line == nullptr) continue;
    double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    if (!line->GetEndCoordinates(x1, y1, z1, x2, y2, z2)) continue;
    const Point P{x1, y1, 0.0}, A{x2, y2, 0.0};
    bool repeated = false;
    for (const auto& t : taken) {
      const double same = ClassGeometory::GetManhattanDistance(t.first, P) + ClassGeometory::GetManhattanDistance(t.second, A);
      const double swapped = ClassGeometory::GetManhattanDistance(t.first, A) + ClassGeometory::GetManhattanDistance(t.second, P);
      // The distances at both ends are summed, and the line may run either way. Such a repeat of
      // an accepted line is skipped without a message.
      if (same < 20 || swapped < 20) {
        repeated = true;
        break;
      }
    }
    if (repeated) continue;
    const int n = static_cast<int>(polygon.size());
    // A line with one end outside is left out whole, not clipped at the polygon.
    if (ClassGeometory::IsPointInPolygon(n, polygon.data(), P) != 1 || ClassGeometory::IsPointInPolygon(n, polygon.data(), A) != 1)
      continue;
    taken.emplace_back(P, A);
    const auto* centre = line->HasLinkedId() ? BlockAs<V_qelAppNode>(line->rec.idGridNode) : nullptr;
    if (centre == nullptr) {
      out.push_back({P, A});
      continue;
    }
    const Point C{centre->rec.x, centre->rec.y, 0.0};
    const double r = ClassGeometory::GetDistance3D(C, P);
    const double s = ClassGeometory::GetLineAngle(C, P);
    double e = ClassGeometory::GetLineAngle(C, A);
    // Brings the end angle ahead of the start so that the sweep runs counter-clockwise: from 350°
    // to 10° becomes 350° to 370°, a sweep of 20°.
    if (e < s) e += 2 * kPiRaftSlab;
    // Rounds down after adding 1, so there is at least one chord: a 100° sweep gives 5.56 + 1,
    // hence 6 chords of about 16.7°.
    const int chords = static_cast<int>((e - s) / (kPiRaftSlab / 10) + 1);
    Point from = P;
    for (int k = 1; k <= chords; ++k) {
      // The last chord ends exactly on A and not on a computed point, so the arc still meets the
      // lines that join it there.
      const Point to = k == chords ? A : ClassGeometory::PolarPoint(C, s + (e - s) * k / chords, r);
      out.push_back({from, to});
      from = to;
    }
  }
  // Two lines joining the same two points.
  for (std::size_t i = 0; i < out.size(); ++i)
    for (std::size_t j = i + 1; j < out.size(); ++j) {
      const bool same = ClassGeometory::GetManhattanDistance(out[i].a, out[j].a) < 1.0 &&
                        ClassGeometory::GetManhattanDistance(out[i].b, out[j].b) < 1.0;
      const bool swapped = ClassGeometory::GetManhattanDistance(out[i].a, out[j].b) < 1.0 &&
                           ClassGeometory::GetManhattanDistance(out[i].b, out[j].a) < 1.0;
      // Whole lines this close were already skipped above, so a hit here involves a chord of a
      // divided arc, for example one lying on a straight grid line.
      if (same || swapped) {
        CString text;
        text.Format(
            QGetLanguageCode() == 1 ? L"A grid line is there twice!%f %f-->%f %f" : L"网格线有重复线!%f %f-->%f %f",
            out[i].a.x, out[i].a.y, out[i].b.x, out[i].b.y);
        AfxMessageBox(text);
        return false;
      }
    }
  return true;
}

}  // namespace

// Returns -1 and adds nothing to the list when the polygon, the collected segments or the region
// found have fewer than three members, when a segment is repeated, or when the workspace cannot be
// allocated.
int CreateRaftFromGridLines(int kind, int nPoints, const float* xs, const float* ys, int offset) {
  if (nPoints < 3 || xs == nullptr || ys == nullptr) return -1;
  std::vector<Point> polygon;
  for (int i = 0; i < nPoints; ++i) polygon.push_back({xs[i], ys[i], 0.0});
  std::vector<GridSegment> segments;
  if (!CollectGridSegments(polygon, segments) || segments.size() < 3) return -1;
  // The largest closed region of the lines.
  ClassJCCom region;
  region.ClearRegionWorkspace();
  const int room = static_cast<int>(segments.size()) * 2 + 10;
  if (region.AllocRegionWorkspace(room, 0, room, 0, 0) != ClassJCCom::kRegionAllocated) return -1;
  for (const GridSegment& s : segments) region.AddRegionSegment(s.a, s.b, 0);
  region.BuildGridRegions();
  std::vector<Point> boundary;
  // The boundary is copied out before the workspace is released on the next line.
  if (region.HasOutline()) boundary = region.Outline();
  region.FreeRegionWorkspace(1, 0, 1, 0, 0);
  if (boundary.size() < 3) return -1;

  ClsRaftSlab tool;
  for (const Point& p : boundary) {
    ClsData_CornerPoint c;
    c.ptx = Single(p.x);
    c.pty = Single(p.y);
    // One offset for every edge; OffsetOutline reads it as the distance, and it stays in the
    // record's corners as ec1.
    c.ec1 = offset;
    tool.m_working.push_back(c);
  }
  tool.m_second = tool.m_working;
  // Outwards by each edge's ec1: clockwise outlines have a positive trapezoid sum.
  const int sign = ClassGeometory::TrapezoidSum(static_cast<int>(boundary.size()), boundary.data()) > 0 ? 1 : -1;
  // For the clockwise square (0,0), (0,100), (100,100), (100,0) with offset 10, sign is 1; the
  // first edge moves to x = -10, the last to y = -10, and corner 0 becomes (-10,-10).
  tool.OffsetOutline(1, sign);
  ClsData_RaftSlab record;
  for (ClsData_CornerPoint c : tool.m_second) {
    c.ptx = Single(c.ptx);
    c.pty = Single(c.pty);
    record.outline.push_back(c);
  }
  record.nFirst = record.nCeng = record.nDire = record.isBGAbs = record.lOutB = record.lBotH = record.idUp = 0;
  record.thick = record.RfGrade = 0;
  // Replaces the member defaults, among them the 99999.0 of fk, amb, amd and padd_os, by 0.
  record.b_h = record.BotElevat = record.fk = record.amb = record.amd = record.padd = record.padd_os = 0.0;
  record.EndH = record.FLD = record.FLL = record.RfLoad = record.RebarAngle = 0.0;
  // Taken before the record is appended, so the number is free among the regions already listed.
  record.lID = GetFreeRaftId();
  record.nMainRaftId = kind == 1 ? -1 : 0;
  record.bRfPara = true;
  AddCalRaftSlabCopy(record);
  // The copy was appended, so it is the last entry of the list.
  return static_cast<int>(g_CalRaftSlabArray.size()) - 1;
}

int FindGridRegion(int kind, int nPoints, const float* xs, const float* ys, const V_ClsData_RaftSlab& record,
                   int overhang) {
  const int index = CreateRaftFromGridLines(kind, nPoints, xs, ys, overhang);
  if (index < 0) return -1;
  ClsData_RaftSlab& made = *g_CalRaftSlabArray[static_cast<std::size_t>(index)];
  // AssignFromRecord also brings in the editing record's corners, so the outline just built and
  // its region number are saved first and put back afterwards.
  const std::vector<ClsData_CornerPoint> outline = made.outline;
  const int id = made.lID;
  made.AssignFromRecord(record);
  made.outline = outline;
  made.lID = id;
  // Set again because the assignment may have replaced the main-slab mark; for other kinds the
  // value left by AssignFromRecord stands.
  if (kind == 1) made.nMainRaftId = -1;
  return index;
}
