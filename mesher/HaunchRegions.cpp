// Raft haunches into stepped regions.
#include "HaunchRegions.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "MeshJob.h"
#include "ModelReader.h"
#include "RegionTable.h"
#include "RingList.h"
#include "geometry/Ziv.h"

namespace {

// Turns haunch pieces from the database into stepped mesh regions. ReadHaunchRegions reads the
// rows, has JoinHaunchPieces bring nearby ends together, numbers the ends as nodes and links
// pieces of equal width and height into open or closed chains. Each chain is then offset step by
// step across the haunch width, and every step is appended to the job's region table with the
// height at its middle. Joining must come before the node numbering, because chains are linked
// purely by shared node numbers. Pieces, nodes and chain points count from 1, with slot 0 as
// filler.
constexpr double kJoin = 500.0;

// Cheap filter before the intersection call. Both boxes grow by kJoin, so pieces up to 1000 apart
// pass; a point within reach of an end of each cannot lie between ends farther apart than that.
bool BoxesMeet(const HaunchPiece& a, const HaunchPiece& b) {
  const double ax0 = std::min(a.x1, a.x2) - kJoin, ax1 = std::max(a.x1, a.x2) + kJoin;
  const double ay0 = std::min(a.y1, a.y2) - kJoin, ay1 = std::max(a.y1, a.y2) + kJoin;
  const double bx0 = std::min(b.x1, b.x2) - kJoin, bx1 = std::max(b.x1, b.x2) + kJoin;
  const double by0 = std::min(b.y1, b.y2) - kJoin, by1 = std::max(b.y1, b.y2) + kJoin;
  return ax0 <= bx1 && bx0 <= ax1 && ay0 <= by1 && by0 <= ay1;
}

bool Near(double px, double py, double x, double y) { return std::fabs(px - x) < kJoin && std::fabs(py - y) < kJoin; }

// Moves the start or else the end of a piece onto X; returns 1 for the start, 2 for the end, 0 for none.
int MoveEnd(HaunchPiece& p, double x, double y) {
  // The start is tested first, so when both ends of a short piece are within reach only the start
  // moves.
  if (Near(p.x1, p.y1, x, y)) {
    p.x1 = x;
    p.y1 = y;
    return 1;
  }
  if (Near(p.x2, p.y2, x, y)) {
    p.x2 = x;
    p.y2 = y;
    return 2;
  }
  return 0;
}

// Nodes (tolerance tol) of the pieces and the number of pieces per node.
void NodePieces(int n, const HaunchPiece* p, double tol, std::vector<int>& start, std::vector<int>& end,
                std::vector<int>& degree, std::vector<double>& nx, std::vector<double>& ny, int& nodeCount) {
  std::vector<double> x1(n + 1), y1(n + 1), x2(n + 1), y2(n + 1);
  for (int i = 1; i <= n; ++i) {
    x1[i] = p[i].x1;
    y1[i] = p[i].y1;
    x2[i] = p[i].x2;
    y2[i] = p[i].y2;
  }
  // n pieces have at most 2n distinct ends, so this capacity covers the case where none of them
  // touch.
  const int cap = 2 * n + 2;
  start.assign(n + 1, 0);
  end.assign(n + 1, 0);
  degree.assign(cap + 1, 0);
  nx.assign(cap + 1, 0);
  ny.assign(cap + 1, 0);
  std::vector<int> rows((cap + 1) * 10, 0);
  nodeCount = 0;
  ZivSegmentNodes(tol, n, x1.data(), y1.data(), x2.data(), y2.data(), nodeCount, nx.data(), ny.data(), start.data(),
                  end.data(), degree.data(), rows.data(), cap);
}

}  // namespace

void JoinHaunchPieces(int n, HaunchPiece* p) {
  // Crossing ends: pieces that overshoot each other are trimmed to their crossing.
  for (int a = 1; a <= n; ++a) {
    // Collects the bits from MoveEnd: 1 for the start, 2 for the end. At 3 both ends of a have
    // been placed and the search for partners stops.
    int movedA = 0;
    for (int b = a + 1; b <= n && movedA != 3; ++b) {
      if (!BoxesMeet(p[a], p[b])) continue;
      double x, y;
      if (ZivLineIntersection(0.1, p[a].x1, p[a].y1, p[a].x2, p[a].y2, p[b].x1, p[b].y1, p[b].x2, p[b].y2, x, y) != 4)
        continue;
      movedA |= MoveEnd(p[a], x, y);
      MoveEnd(p[b], x, y);
    }
  }
  // Free ends reaching another free end's line.
  std::vector<int> start, end, degree, dummy;
  std::vector<double> nx, ny;
  int nodes = 0;
  // Numbered after the trimming, so ends just set onto a common crossing share a node and do not
  // count as free. The degrees are not refreshed while the loop below moves ends.
  NodePieces(n, p, 0.001, start, end, degree, nx, ny, nodes);
  auto freeEnd = [&](int i) { return degree[start[i]] == 1 || degree[end[i]] == 1; };
  for (int a = 1; a <= n; ++a) {
    if (!freeEnd(a)) continue;
    for (int b = 1; b <= n; ++b) {
      if (b == a || !freeEnd(b) || !BoxesMeet(p[a], p[b])) continue;
      double x, y;
      if (ZivLineIntersection(-0.1, p[a].x1, p[a].y1, p[a].x2, p[a].y2, p[b].x1, p[b].y1, p[b].x2, p[b].y2, x, y) !=
          3)
        continue;
      MoveEnd(p[a], x, y);
      MoveEnd(p[b], x, y);
    }
  }
}

void ReadHaunchRegions(zorDAODatabase* db, MeshJob& job, int meshSize) {
  std::vector<HaunchPiece> pieces(1);
  double lastZ = 0, lastX = 0, lastY = 0;
  // The ID order matters: the first unused piece seeds each chain, and the last row supplies the
  // elevation and the test point used further down. The filler in slot 0 limits the list to 1999
  // pieces.
  for (ModelTableQuery q(db, L"select * from %s order by ID", L"RaftYInfo"); !q.AtEnd() && pieces.size() < 2000;
       q.Next()) {
    HaunchPiece h;
    h.x1 = q.Double(L"x1");
    h.y1 = q.Double(L"y1");
    h.x2 = q.Double(L"x2");
    h.y2 = q.Double(L"y2");
    h.width = static_cast<int>(q.Double(L"B"));
    h.height = static_cast<int>(q.Double(L"H"));
    h.side = q.Int(L"lDir");
    lastZ = 0.5 * (q.Double(L"z1") + q.Double(L"z2"));
    lastX = h.x1;
    lastY = h.y1;
    pieces.push_back(h);
  }
  const int n = static_cast<int>(pieces.size()) - 1;
  if (n < 1) return;
  JoinHaunchPieces(n, pieces.data());
  std::vector<int> start, end, degree;
  std::vector<double> nx, ny;
  int nodes = 0;
  // The tolerance of 1.0 is coarser than in the joining step, so ends that nearly touch still link
  // into one chain.
  NodePieces(n, pieces.data(), 1.0, start, end, degree, nx, ny, nodes);

  int m = 0;
  for (int k = 1; k <= job.regionCount; ++k)
    if (job.regions[k].code >= 1000 && job.regions[k].code <= 1998) m = std::max(m, job.regions[k].code - 1000);
  // Continues after the highest code from 1000 to 1998: with 1000 and 1004 present m is 4 and the
  // next code is 1005; with none it is 1001.
  int nextCode = 1001 + m;
  // Fixed before anything is appended, so the host search never looks at the new haunch steps.
  const int existing = job.regionCount;

  std::vector<char> used(n + 1, 0);
  for (int o = 1; o <= n; ++o) {
    if (used[o]) continue;
    used[o] = 1;
    const HaunchPiece& po = pieces[o];
    std::deque<int> chain{start[o], end[o]};
    int side = po.side;
    bool closed = false;
    double hostThickness = -1;
    int host = 0;
    for (int h = o + 1; h <= n; ++h) {
      if (used[h] || pieces[h].width != po.width || pieces[h].height != po.height) continue;
      const int t = chain.front(), u = chain.back();
      const int hs = start[h], he = end[h];
      // Must precede the attach tests: a closing piece also touches one chain end and would
      // otherwise add a node the chain already has.
      if ((hs == t && he == u) || (hs == u && he == t)) {
        used[h] = 1;
        closed = true;
        // Host regions of the closed chain (the test point is the last piece read).
        hostThickness = -1;
        // The offset advances in the loop header, so it stays right on continue too. A region of
        // zero thickness ends the search and rules out the fill; otherwise host is the last match,
        // while hostThickness is the largest.
        for (int k = 1, off = 0; k <= existing; off += job.regions[k].pointCount, ++k) {
          if (PointInRing(lastX, lastY, job.regions[k].pointCount, job.regionX.data(), job.regionY.data(), off, 1.0) ==
              0)
            continue;
          host = k;
          if (job.regions[k].thickness == 0) {
            hostThickness = 0;
            break;
          }
          hostThickness = std::max(hostThickness, job.regions[k].thickness);
        }
        break;
      }
      bool attached = true;
      // The side is relative to the direction of travel, so a piece running against the chain must
      // carry the opposite sign. For a chain 1-2 with side 1, pieces 2-3 with side 1 and 3-2 with
      // side -1 both append node 3.
      if (he == t && pieces[h].side == side) chain.push_front(hs);
      else if (hs == u && pieces[h].side == side) chain.push_back(he);
      else if (he == u && pieces[h].side == -side) chain.push_back(hs);
      else if (hs == t && pieces[h].side == -side) chain.push_front(he);
      else attached = false;
      if (attached) {
        used[h] = 1;
        // The loop increment resumes at o + 1, since pieces passed over earlier may fit the new
        // chain end. Every restart uses up a piece, so the scan ends.
        h = o;  // scan again after o
      }
    }
    // Rounds to the nearest number of steps, at least one: width 1000 with mesh size 300 gives 3
    // steps of 333.3.
    int w = static_cast<int>(po.width / static_cast<double>(meshSize > 0 ? meshSize : 1) + 0.5);
    if (w < 1) w = 1;
    const double s = static_cast<double>(po.width) / w;
    std::vector<double> px(1), py(1);
    for (int node : chain) {
      px.push_back(nx[node]);
      py.push_back(ny[node]);
    }
    int count = static_cast<int>(px.size()) - 1;
    if (closed) {
      int flag = 1;
      ZivMakeClockwise(count, px.data(), py.data(), &flag);
      if (flag != 1) side = -side;  // reversed: the haunch side turns with it
      px.resize(1001);
      py.resize(1001);
      ZivRemoveCollinear(1.0, count, px.data(), py.data(), 1001);
    }
    if (count < 2) continue;
    // Built after the possible side change above, as the sign decides which way the line is
    // offset.
    std::vector<double> dist(count + 1, -s * side);
    std::vector<double> cx(px.begin(), px.begin() + count + 1), cy(py.begin(), py.begin() + count + 1);
    std::vector<double> ox(count + 1), oy(count + 1);
    auto append = [&](const std::vector<double>& x, const std::vector<double>& y, int npts, double thickness,
                      double bottom, double baseZ, const std::vector<double>* bx, const std::vector<double>* by) {
      MeshRegion r;
      r.code = nextCode++;
      r.thickness = thickness;
      r.bottomElevation = bottom;
      r.baseZ = baseZ;
      std::vector<double> rx, ry;
      for (int i = 1; i <= npts; ++i) {
        rx.push_back(x[i]);
        ry.push_back(y[i]);
      }
      // With a second line the ring runs forward along the first and back along the second, for
      // three points c1 c2 c3 o3 o2 o1, so it closes without crossing itself.
      if (bx != nullptr)
        for (int i = npts; i >= 1; --i) {
          rx.push_back((*bx)[i]);
          ry.push_back((*by)[i]);
        }
      r.pointCount = static_cast<int>(rx.size());
      AppendRegion(job, r, rx.data(), ry.data());
    };
    for (int step = 1; step <= w; ++step) {
      Xdpy(count, cx.data(), cy.data(), dist.data(), closed ? 1 : 0, ox.data(), oy.data());
      // Height at the middle of the step, falling from the chain line outward over the width: 600
      // in 3 steps gives 500, 300 and 100.
      const double value = (w - step + 0.5) / w * po.height;
      if (!closed) {
        append(cx, cy, count, value, value, lastZ, &ox, &oy);
      } else {
        // A closed chain appends whole rings instead of strips. Side -1 takes the offset line and
        // leaves the chain line for the fill after step 1; side 1 takes the starting line and
        // leaves the last offset for the fill after step w.
        append(side == -1 ? ox : cx, side == -1 ? oy : cy, count, value, value, lastZ, nullptr, nullptr);
        const bool fillAfter = hostThickness > 0 && ((side == 1 && step == w) || (side == -1 && step == 1));
        if (fillAfter && host > 0) {
          const MeshRegion& hr = job.regions[host];
          const std::vector<double>& fx = side == 1 ? ox : cx;
          const std::vector<double>& fy = side == 1 ? oy : cy;
          // The host's two elevations are copied into the parameters before AppendRegion changes
          // the job, so the reference hr is not needed after that.
          append(fx, fy, count, 0.0, hr.bottomElevation, hr.baseZ, nullptr, nullptr);
        }
      }
      // The next step starts on this step's far line, so neighbouring steps share an edge.
      cx = ox;
      cy = oy;
    }
  }
}
