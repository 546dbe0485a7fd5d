// Boundary layer of a face: the inner boundary of a strip one offset wide along every ring.
#include <algorithm>
#include <cmath>
#include <vector>

#include "FaceMeshing.h"
#include "RingList.h"
#include "geometry/Ziv.h"

using quorvel::GridMesher;
using quorvel::PolyList;

namespace {

struct Ring {
  std::vector<double> x, y;  // 0-based
  bool hole = false;         // a ring after the first: the face lies outside it
};

struct Seg {
  double x1, y1, x2, y2;
  int flag;
};

}  // namespace

void BuildBoundaryLayer(double tol, double b, const PolyList& input, PolyList& out) {
  std::vector<Ring> rings;
  for (int r = 1; r <= input.count; ++r) {
    Ring ring;
    ring.hole = r > 1;
    const int off = input.Offset(r);
    for (int p = 1; p <= input.sizes[r]; ++p) {
      ring.x.push_back(input.xs[off + p]);
      ring.y.push_back(input.ys[off + p]);
    }
    rings.push_back(ring);
  }
  // Straight points dropped, neighbours of a dropped point in the next sweep.
  for (bool marked = true; marked;) {
    marked = false;
    std::vector<Ring> next;
    for (Ring& ring : rings) {
      const int n = static_cast<int>(ring.x.size());
      std::vector<char> mark(n, 0);
      for (int i = 0; i < n; ++i) {
        const int p = (i + n - 1) % n, q = (i + 1) % n;
        if (mark[i] || mark[p] || mark[q]) continue;
        if (std::fabs(TurnAngleDeg(ring.x[p], ring.y[p], ring.x[i], ring.y[i], ring.x[q], ring.y[q]) - 180) < 1) {
          mark[i] = 1;
          marked = true;
        }
      }
      Ring kept;
      kept.hole = ring.hole;
      for (int i = 0; i < n; ++i)
        if (!mark[i]) {
          kept.x.push_back(ring.x[i]);
          kept.y.push_back(ring.y[i]);
        }
      if (kept.x.size() > 2) next.push_back(kept);
    }
    rings.swap(next);
  }
  std::vector<int> sizes{0};
  std::vector<double> cx{0.0}, cy{0.0};
  for (Ring& ring : rings) {
    std::vector<double> px{0.0}, py{0.0};
    px.insert(px.end(), ring.x.begin(), ring.x.end());
    py.insert(py.end(), ring.y.begin(), ring.y.end());
    int n = static_cast<int>(ring.x.size());
    // The face on the right of every side: the outline clockwise, holes counter-clockwise.
    if (ring.hole)
      ZivMakeCounterClockwise(n, px.data(), py.data());
    else
      ZivMakeClockwise(n, px.data(), py.data());
    if (n > 1 && std::fabs(px[n] - px[1]) < 1 && std::fabs(py[n] - py[1]) < 1) --n;
    ring.x.assign(px.begin() + 1, px.begin() + 1 + n);
    ring.y.assign(py.begin() + 1, py.begin() + 1 + n);
    sizes.push_back(n);
    cx.insert(cx.end(), ring.x.begin(), ring.x.end());
    cy.insert(cy.end(), ring.y.begin(), ring.y.end());
  }
  std::vector<Seg> segs;
  std::vector<std::vector<double>> quads;  // 8 values per strip quadrilateral
  for (const Ring& ring : rings) {
    const int n = static_cast<int>(ring.x.size());
    std::vector<Seg> offs(n), trimmed(n);
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      const double theta = geobaaf(ring.x[i], ring.y[i], ring.x[j], ring.y[j]);
      const double ox = -b * std::sin(theta), oy = b * std::cos(theta);
      offs[i] = {ring.x[i] + ox, ring.y[i] + oy, ring.x[j] + ox, ring.y[j] + oy, 0};
      trimmed[i] = offs[i];
    }
    for (int i = 0; i < n; ++i) {
      const int p = (i + n - 1) % n;
      const Seg& a = offs[p];
      const Seg& c = offs[i];
      double X, Y;
      const int r = ZivLineIntersection(-0.1, a.x1, a.y1, a.x2, a.y2, c.x1, c.y1, c.x2, c.y2, X, Y);
      if (r == 111) {
        segs.push_back({c.x1, c.y1, a.x2, a.y2, 1});
      } else if (r == 222) {
        trimmed[p].x2 = c.x1;
        trimmed[p].y2 = c.y1;
        trimmed[i].x1 = c.x1;
        trimmed[i].y1 = c.y1;
      } else {
        const double la = std::hypot(a.x2 - a.x1, a.y2 - a.y1), lc = std::hypot(c.x2 - c.x1, c.y2 - c.y1);
        if (la <= 0 || lc <= 0) continue;
        const double ta = ((X - a.x1) * (a.x2 - a.x1) + (Y - a.y1) * (a.y2 - a.y1)) / la;
        const double tc = ((X - c.x2) * (c.x1 - c.x2) + (Y - c.y2) * (c.y1 - c.y2)) / lc;
        // Trimmed where the offsets cross; at a reflex corner, where the offset lines meet beyond both
        // segments, both are drawn out to the meeting point (not for a needle, whose point lies far off).
        const bool cross = ta < la - 0.01 && tc < lc - 0.01;
        const bool reflex = ta > la + 0.01 && tc > lc + 0.01 &&
                            std::hypot(X - ring.x[i], Y - ring.y[i]) <= 4 * std::fabs(b);
        if (cross || reflex) {
          trimmed[p].x2 = X;
          trimmed[p].y2 = Y;
          trimmed[i].x1 = X;
          trimmed[i].y1 = Y;
        }
      }
    }
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      const Seg& t = trimmed[i];
      quads.push_back({ring.x[i], ring.y[i], ring.x[j], ring.y[j], t.x2, t.y2, t.x1, t.y1});
      segs.push_back({ring.x[i], ring.y[i], ring.x[j], ring.y[j], 0});
      segs.push_back({ring.x[j], ring.y[j], t.x2, t.y2, 0});
      segs.push_back({t.x2, t.y2, t.x1, t.y1, 1});
      segs.push_back({t.x1, t.y1, ring.x[i], ring.y[i], 0});
    }
  }
  int m = static_cast<int>(segs.size());
  const int capacity = std::max(4 * m + 64, 1024);
  std::vector<double> x1(capacity + 1), y1(capacity + 1), x2(capacity + 1), y2(capacity + 1);
  std::vector<int> flags(capacity + 1);
  for (int i = 1; i <= m; ++i) {
    x1[i] = segs[i - 1].x1;
    y1[i] = segs[i - 1].y1;
    x2[i] = segs[i - 1].x2;
    y2[i] = segs[i - 1].y2;
    flags[i] = segs[i - 1].flag;
  }
  ZivSplitAtCrossings(0.1, m, x1.data(), y1.data(), x2.data(), y2.data(), flags.data(), capacity);
  int kept = 0;
  const int ringCount = static_cast<int>(rings.size());
  for (int i = 1; i <= m; ++i) {
    if (flags[i] != 1) continue;
    bool onRing = false;
    for (int r = 1, off = 0; r <= ringCount && !onRing; off += sizes[r], ++r)
      for (int p = 1; p <= sizes[r] && !onRing; ++p) {
        const int q = p == sizes[r] ? 1 : p + 1;
        onRing = ZivPointOnSegment(0.1, x1[i], y1[i], cx[off + p], cy[off + p], cx[off + q], cy[off + q]) != 0 ||
                 ZivPointOnSegment(0.1, x2[i], y2[i], cx[off + p], cy[off + p], cx[off + q], cy[off + q]) != 0;
      }
    if (onRing) continue;
    const double mx = 0.5 * (x1[i] + x2[i]), my = 0.5 * (y1[i] + y2[i]);
    bool inStrip = false;
    for (const auto& q : quads) {
      const int qs[2] = {0, 4};
      const double qx[5] = {0, q[0], q[2], q[4], q[6]}, qy[5] = {0, q[1], q[3], q[5], q[7]};
      if (ZivPointInRegion(mx, my, 1, qs, qx, qy, 0.1) == 1) {
        inStrip = true;
        break;
      }
    }
    if (inStrip) continue;
    if (ringCount == 0 || ZivPointInRegion(mx, my, ringCount, sizes.data(), cx.data(), cy.data(), 0.1) == 0) continue;
    ++kept;
    x1[kept] = x1[i];
    y1[kept] = y1[i];
    x2[kept] = x2[i];
    y2[kept] = y2[i];
    flags[kept] = flags[i];
  }
  ZivRemoveCoincidentSegments(1, tol, kept, x1.data(), y1.data(), x2.data(), y2.data(), flags.data());
  PolyList inner;
  inner.Clear();
  GridMesher::ChainSegmentsToRings(b, tol, kept, x1.data(), y1.data(), x2.data(), y2.data(), inner);
  out.Clear();
  for (int r = 1; r <= input.count; ++r)
    out.Append(input.sizes[r], input.xs.data() + input.Offset(r), input.ys.data() + input.Offset(r), input.kinds[r],
               0);
  for (int r = 1; r <= inner.count; ++r)
    out.Append(inner.sizes[r], inner.xs.data() + inner.Offset(r), inner.ys.data() + inner.Offset(r), inner.kinds[r],
               1);
}
