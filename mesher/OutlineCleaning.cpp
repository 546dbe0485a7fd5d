// Outline cleaning and noding: simple rings, constraint lines snapped, every crossing and near touch of
// outline edges and constraint lines a shared node, points closer than the control tolerance merged.
#include <algorithm>
#include <cmath>
#include <vector>

#include "MeshGeneration.h"
#include "MeshGenUtil.h"
#include "MeshJob.h"
#include "MeshStages.h"
#include "RingList.h"
#include "geometry/Ziv.h"

using quorvel::GridMesher;
using quorvel::PolyList;

namespace {

using quorvel::util::Dist;

// Ring simplification; false when the ring falls below three points.
bool SimplifyRing(std::vector<double>& x, std::vector<double>& y, double A, double T, double C) {
  // Angle at vertex i between its two neighbours, with indices wrapping round the ring; the tests
  // below take 180 as straight on.
  auto q = [&](int i) {
    const int n = static_cast<int>(x.size());
    const int p = (i + n - 1) % n, r = (i + 1) % n;
    return TurnAngleDeg(x[p], y[p], x[i], y[i], x[r], y[r]);
  };
  auto erase = [&](int i) {
    x.erase(x.begin() + i);
    y.erase(y.begin() + i);
  };
  // Merging short edges or cutting sharp vertices can leave new nearly straight vertices, so
  // rounds repeat until neither acts. Removing a straight vertex sets no flag, because that loop
  // has already run dry before the other two start.
  for (int round = 0; round < 10000; ++round) {
    for (;;) {
      const int n = static_cast<int>(x.size());
      if (n < 3) return false;
      int best = -1;
      double bestQ = 1e9;
      for (int i = 0; i < n; ++i) {
        const double a = q(i);
        // A vertex goes only if it is both nearly straight (within A degrees of 180) and closer
        // than T to the line through its neighbours. On long edges a small bend can still mean a
        // large offset, which the second test keeps. One vertex goes per scan, since each removal
        // changes the angles of its neighbours.
        if (!(std::fabs(a - 180) < A)) continue;
        const int p = (i + n - 1) % n, r = (i + 1) % n;
        double fx, fy;
        ZivPerpendicularFoot(1.0, x[i], y[i], x[p], y[p], x[r], y[r], fx, fy);
        if (!(Dist(x[i], y[i], fx, fy) < T)) continue;
        if (a < bestQ) {
          bestQ = a;
          best = i;
        }
      }
      if (best < 0) break;
      erase(best);
    }
    bool changed = false;
    {
      int n = static_cast<int>(x.size());
      if (n < 3) return false;
      // ZivMakeClockwise counts points from 1, so a dummy entry goes in front and is stripped
      // again afterwards.
      std::vector<double> px{0.0}, py{0.0};
      px.insert(px.end(), x.begin(), x.end());
      py.insert(py.end(), y.begin(), y.end());
      ZivMakeClockwise(n, px.data(), py.data());
      x.assign(px.begin() + 1, px.end());
      y.assign(py.begin() + 1, py.end());
    }
    for (;;) {
      const int n = static_cast<int>(x.size());
      if (n < 3) return false;
      int best = -1;
      // The shortest edge below T is merged first, into its midpoint. With T = 100, points at x =
      // 0 and x = 60 become one at x = 30, and the lengths are then measured afresh.
      double bestL = T;
      for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const double l = Dist(x[i], y[i], x[j], y[j]);
        if (l < bestL) {
          bestL = l;
          best = i;
        }
      }
      if (best < 0) break;
      const int j = (best + 1) % n;
      x[best] = 0.5 * (x[best] + x[j]);
      y[best] = 0.5 * (y[best] + y[j]);
      // The midpoint must be stored before this. When best is the last vertex, j is 0 and the
      // erase shifts every index down by one.
      erase(j);
      changed = true;
    }
    for (;;) {
      const int n = static_cast<int>(x.size());
      if (n < 3) return false;
      int best = -1;
      // Vertices with an angle below C are spikes; the sharpest goes first, and the angles are
      // taken again after each removal.
      double bestQ = C;
      for (int i = 0; i < n; ++i) {
        const double a = q(i);
        if (a < bestQ) {
          bestQ = a;
          best = i;
        }
      }
      if (best < 0) break;
      erase(best);
      changed = true;
    }
    if (!changed) break;
  }
  return x.size() >= 3;
}

// A straight segment during noding. Each part of a split segment inherits the tag, which is how
// Rebuild finds the parts of one outline or constraint line again. Lines and outlines count from
// 1, so the sign alone tells them apart.
struct Piece {
  double x1, y1, x2, y2;
  int tag;  // -k constraint line k, +j edge of outline j
};

// Shared end nodes of a piece list. Nodes and segments count from 1, so piece i has its nodes at
// start[i + 1] and end[i + 1], and node 0 means none. It describes the list only as it stood at
// Build: after pieces are added, removed or reordered it must be built again.
struct NodeIndex {
  int count = 0;
  std::vector<double> x, y;
  std::vector<int> start, end, degree, rows;
  void Build(const std::vector<Piece>& p, double tol) {
    const int n = static_cast<int>(p.size());
    std::vector<double> x1(n + 1), y1(n + 1), x2(n + 1), y2(n + 1);
    for (int i = 1; i <= n; ++i) {
      x1[i] = p[i - 1].x1;
      y1[i] = p[i - 1].y1;
      x2[i] = p[i - 1].x2;
      y2[i] = p[i - 1].y2;
    }
    // n segments have at most 2n ends, so there can be no more nodes than this holds.
    const int cap = 2 * n + 2;
    x.assign(cap + 1, 0);
    y.assign(cap + 1, 0);
    start.assign(n + 1, 0);
    end.assign(n + 1, 0);
    degree.assign(cap + 1, 0);
    rows.assign((cap + 1) * 10, 0);
    count = 0;
    ZivSegmentNodes(tol, n, x1.data(), y1.data(), x2.data(), y2.data(), count, x.data(), y.data(), start.data(),
                    end.data(), degree.data(), rows.data(), cap);
  }
  // Segment numbers (1-based) at a node.
  std::vector<int> At(int node) const {
    // Each node owns ten entries of rows, node 3 for instance rows[30] to rows[39]. The limit of
    // ten keeps a busier node from reading into the next node's entries.
    std::vector<int> r;
    for (int k = 0; k < std::min(degree[node], 10); ++k) r.push_back(rows[node * 10 + k]);
    return r;
  }
};

// Writes moved node positions back to the piece ends. idx must have been built from this same list
// in this same order; an end without a node keeps its position.
void RebuildFromNodes(std::vector<Piece>& pieces, const NodeIndex& idx) {
  for (size_t i = 0; i < pieces.size(); ++i) {
    const int a = idx.start[i + 1], b = idx.end[i + 1];
    if (a > 0) {
      pieces[i].x1 = idx.x[a];
      pieces[i].y1 = idx.y[a];
    }
    if (b > 0) {
      pieces[i].x2 = idx.x[b];
      pieces[i].y2 = idx.y[b];
    }
  }
}

// Removes pieces shorter than 0.001. Positions in the list shift, so callers rebuild the node
// index afterwards.
void DropTiny(std::vector<Piece>& pieces) {
  pieces.erase(std::remove_if(pieces.begin(), pieces.end(),
                              [](const Piece& p) { return Dist(p.x1, p.y1, p.x2, p.y2) < 0.001; }),
               pieces.end());
}

struct LoopResult {
  bool changedPieces = false;  // splitting changed the count or a dangling piece was removed
  int iterations = 0;
};

// The noding loop; clean = the cleaning variant, otherwise the noding variant.
LoopResult NodingLoop(std::vector<Piece>& pieces, double T, bool clean) {
  // An iteration splits pieces where they cross or nearly touch, drops short dangling ones, snaps
  // free ends, then draws close nodes together. Moving nodes can create new crossings, so it
  // repeats while a step asks for it, up to 1000 times.
  LoopResult result;
  for (int iteration = 0; iteration < 1000; ++iteration) {
    ++result.iterations;
    NodeIndex idx;
    idx.Build(pieces, 0.1);
    const int n = static_cast<int>(pieces.size());
    // Split points per segment: (x, y, splits).
    std::vector<std::vector<std::pair<double, double>>> splits(n);
    auto nearEnd = [T](const Piece& s, double x, double y) {
      return Dist(x, y, s.x1, s.y1) < T || Dist(x, y, s.x2, s.y2) < T;
    };
    // Cleaning accepts a split only more than T from both ends, so that it makes no piece shorter
    // than that; noding accepts it anywhere.
    auto wellInside = [T, clean](const Piece& s, double x, double y) {
      return !clean || (Dist(x, y, s.x1, s.y1) > T && Dist(x, y, s.x2, s.y2) > T);
    };
    // Splits onto at the foot of each end of from that lies closer than T. The end itself stays
    // put: the split only creates a node beside it, and the snapping and clustering steps below
    // close the gap.
    auto footSplit = [&](int from, int onto) {
      const Piece& a = pieces[from];
      const Piece& b = pieces[onto];
      for (int e = 0; e < 2; ++e) {
        const double px = e == 0 ? a.x1 : a.x2, py = e == 0 ? a.y1 : a.y2;
        double fx, fy;
        if (ZivPerpendicularFoot(0.1, px, py, b.x1, b.y1, b.x2, b.y2, fx, fy) != 1) continue;
        if (Dist(px, py, fx, fy) < T && wellInside(b, fx, fy)) splits[onto].push_back({fx, fy});
      }
    };
    for (int i = 0; i < n; ++i) {
      const Piece& P = pieces[i];
      // The box of P is widened by T because near touches count as well as crossings; pieces whose
      // boxes lie further apart cannot touch within T.
      const double pxmin = std::min(P.x1, P.x2) - T, pxmax = std::max(P.x1, P.x2) + T;
      const double pymin = std::min(P.y1, P.y2) - T, pymax = std::max(P.y1, P.y2) + T;
      for (int j = i + 1; j < n; ++j) {
        const Piece& Q = pieces[j];
        if (std::max(Q.x1, Q.x2) < pxmin || std::min(Q.x1, Q.x2) > pxmax || std::max(Q.y1, Q.y2) < pymin ||
            std::min(Q.y1, Q.y2) > pymax)
          continue;
        const int a1 = idx.start[i + 1], a2 = idx.end[i + 1], b1 = idx.start[j + 1], b2 = idx.end[j + 1];
        // Pieces joining the same two nodes already coincide, so splitting them would gain
        // nothing.
        if ((a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1)) continue;
        const bool share = a1 == b1 || a1 == b2 || a2 == b1 || a2 == b2;
        double X = 0, Y = 0;
        const int r = ZivLineIntersection(0.1, P.x1, P.y1, P.x2, P.y2, Q.x1, Q.y1, Q.x2, Q.y2, X, Y);
        // There is no single crossing point to use here, so each piece is split at the ends of the
        // other that lie on it. With P from 0 to 1000 and Q from 400 to 1600 on one line, P is cut
        // at 400 and Q at 1000, and both then hold the part 400 to 1000.
        if (r == 222) {
          for (int e = 0; e < 2; ++e) {
            const double qx = e == 0 ? Q.x1 : Q.x2, qy = e == 0 ? Q.y1 : Q.y2;
            if (ZivPointOnSegment(0.1, qx, qy, P.x1, P.y1, P.x2, P.y2) == 1 && wellInside(P, qx, qy))
              splits[i].push_back({qx, qy});
            const double px = e == 0 ? P.x1 : P.x2, py = e == 0 ? P.y1 : P.y2;
            if (ZivPointOnSegment(0.1, px, py, Q.x1, Q.y1, Q.x2, Q.y2) == 1 && wellInside(Q, px, py))
              splits[j].push_back({px, py});
          }
          continue;
        }
        bool handled = false;
        // Pieces that share a node already meet there, so only the foot test applies: the far end
        // of one may still lie close to the other.
        if (!share) {
          if (r == 111) {
            footSplit(i, j);
            footSplit(j, i);
            handled = true;
          } else if (r == 4) {
            splits[i].push_back({X, Y});
            splits[j].push_back({X, Y});
            handled = true;
          } else if (r == 1) {
            // The point lies near an end of both pieces, so nothing is split; the clustering step
            // joins the ends if they are closer than T.
            handled = nearEnd(P, X, Y) && nearEnd(Q, X, Y);
          } else if (r == 2) {
            // The point is near an end of Q, so only P is split there. The case of 3 below is the
            // same with P and Q exchanged.
            if (nearEnd(Q, X, Y) && (clean ? wellInside(P, X, Y) : true)) {
              if (!nearEnd(P, X, Y) || !clean) splits[i].push_back({X, Y});
              handled = true;
            }
          } else if (r == 3) {
            if (nearEnd(P, X, Y) && (clean ? wellInside(Q, X, Y) : true)) {
              if (!nearEnd(Q, X, Y) || !clean) splits[j].push_back({X, Y});
              handled = true;
            }
          }
        }
        // What the cases above did not settle, such as a cleaning split too near an end, still
        // gets the foot test, with its own distance limits.
        if (!handled) {
          footSplit(i, j);
          footSplit(j, i);
        }
      }
    }
    std::vector<Piece> next;
    for (int i = 0; i < n; ++i) {
      const Piece& s = pieces[i];
      // Entry 0 is a dummy for the sort, which counts from 1; entry 1 is the start of the piece,
      // with key 0.
      std::vector<double> keys{0.0, 0.0}, px{0.0, s.x1}, py{0.0, s.y1};
      for (const auto& sp : splits[i]) {
        // A split within 0.1 of an end would fall on the node already there and give a piece
        // without length.
        if (Dist(sp.first, sp.second, s.x1, s.y1) < 0.1 || Dist(sp.first, sp.second, s.x2, s.y2) < 0.1) continue;
        keys.push_back(Dist(s.x1, s.y1, sp.first, sp.second));
        px.push_back(sp.first);
        py.push_back(sp.second);
      }
      keys.push_back(Dist(s.x1, s.y1, s.x2, s.y2));
      px.push_back(s.x2);
      py.push_back(s.y2);
      int m = static_cast<int>(keys.size()) - 1;
      // Splits come in the order the pairs were met, so they are sorted by distance from the
      // start. A piece of length 1000 split at 700 and 300 becomes 0 to 300, 300 to 700 and 700 to
      // 1000.
      if (m > 2) ZivSortByKey(1.0, m, keys.data(), px.data(), py.data());
      for (int k = 1; k < m; ++k) next.push_back({px[k], py[k], px[k + 1], py[k + 1], s.tag});
    }
    // Each piece yields at least one, so an equal count means that no split was kept.
    if (static_cast<int>(next.size()) != n) result.changedPieces = true;
    pieces.swap(next);
    idx.Build(pieces, 0.1);
    {
      std::vector<Piece> kept;
      for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        // A piece shorter than T with a free end is a leftover stub. Stubs must go before the
        // snapping below, otherwise the nearest node to a free end could be the other end of its
        // own piece.
        const bool dangling = idx.degree[idx.start[i + 1]] == 1 || idx.degree[idx.end[i + 1]] == 1;
        if (dangling && Dist(p.x1, p.y1, p.x2, p.y2) < T) continue;
        kept.push_back(p);
      }
      if (kept.size() != pieces.size()) {
        result.changedPieces = true;
        pieces.swap(kept);
        idx.Build(pieces, 0.1);
      }
    }
    bool changed = false;
    {
      bool moved = false;
      for (int v = 1; v <= idx.count; ++v) {
        // A free end moves onto the nearest node closer than T. Positions change in place, so
        // later ends already see the moved ones.
        if (idx.degree[v] != 1) continue;
        int best = 0;
        double bestD = T;
        for (int u = 1; u <= idx.count; ++u) {
          if (u == v || std::fabs(idx.x[u] - idx.x[v]) >= T || std::fabs(idx.y[u] - idx.y[v]) >= T) continue;
          const double d = Dist(idx.x[u], idx.y[u], idx.x[v], idx.y[v]);
          if (d < bestD) {
            bestD = d;
            best = u;
          }
        }
        if (best != 0) {
          idx.x[v] = idx.x[best];
          idx.y[v] = idx.y[best];
          moved = true;
        }
      }
      if (moved) {
        changed = true;
        RebuildFromNodes(pieces, idx);
        if (clean) DropTiny(pieces);
        idx.Build(pieces, 0.1);
      }
    }
    if (clean) {
      bool moved = false;
      auto constraintTags = [&](int node) {
        std::vector<int> tags;
        for (int s : idx.At(node))
          if (pieces[s - 1].tag < 0) tags.push_back(pieces[s - 1].tag);
        return tags;
      };
      for (size_t i = 0; i < pieces.size(); ++i) {
        const int a = idx.start[i + 1], b = idx.end[i + 1];
        if (a == 0 || b == 0 || a == b) continue;
        if (Dist(idx.x[a], idx.y[a], idx.x[b], idx.y[b]) > T) continue;
        const auto ta = constraintTags(a), tb = constraintTags(b);
        // True for a node where exactly two constraint pieces meet and both come from the same
        // line, that is, a point where that line was split.
        auto pairOne = [](const std::vector<int>& t) { return t.size() == 2 && t[0] == t[1]; };
        // The split point gives way to the node with a single constraint piece. With T = 100, a
        // line from 0 to 1000 split at 60 has its point at 60 moved to 0; the part between loses
        // its length and DropTiny removes it. Two split points meet halfway instead.
        if (ta.size() == 1 && pairOne(tb)) {
          idx.x[b] = idx.x[a];
          idx.y[b] = idx.y[a];
          moved = true;
        } else if (tb.size() == 1 && pairOne(ta)) {
          idx.x[a] = idx.x[b];
          idx.y[a] = idx.y[b];
          moved = true;
        } else if (pairOne(ta) && pairOne(tb)) {
          const double mx = 0.5 * (idx.x[a] + idx.x[b]), my = 0.5 * (idx.y[a] + idx.y[b]);
          idx.x[a] = idx.x[b] = mx;
          idx.y[a] = idx.y[b] = my;
          moved = true;
        }
      }
      if (moved) {
        changed = true;
        RebuildFromNodes(pieces, idx);
        DropTiny(pieces);
        idx.Build(pieces, 0.1);
      }
    }
    {
      bool clustered = false;
      // New positions go into copies, so distances are measured between unmoved nodes whatever the
      // order. A node that belongs to several clusters ends where the last of them puts it.
      std::vector<double> nx(idx.x), ny(idx.y);
      for (int u = 1; u <= idx.count; ++u) {
        std::vector<int> members{u};
        for (int v = 1; v <= idx.count && members.size() < 99; ++v)
          if (v != u && Dist(idx.x[u], idx.y[u], idx.x[v], idx.y[v]) < T) members.push_back(v);
        // Noding also takes in nodes within 2T of u that are closer than T to a member. With T =
        // 100 and nodes at 0, 80 and 160, the cluster of the first takes all three and their mean
        // is 80; cleaning would give that cluster only the first two.
        if (!clean) {
          for (int v = 1; v <= idx.count && members.size() < 99; ++v) {
            if (std::find(members.begin(), members.end(), v) != members.end()) continue;
            if (!(Dist(idx.x[u], idx.y[u], idx.x[v], idx.y[v]) < 2 * T)) continue;
            for (size_t m = 0; m < members.size(); ++m)
              if (Dist(idx.x[members[m]], idx.y[members[m]], idx.x[v], idx.y[v]) < T) {
                members.push_back(v);
                break;
              }
          }
        }
        if (members.size() < 2) continue;
        // The nodes with the highest share of constraint pieces set the meeting point, so outlines
        // move to constraint lines and not the reverse. An outline corner at (500, 40) beside a
        // split at (500, 0) of a constraint line has share 0 against 1, and both end at (500, 0).
        // Without constraint pieces all members are averaged.
        double best = 0;
        std::vector<double> share(members.size(), 0);
        for (size_t m = 0; m < members.size(); ++m) {
          const auto segs = idx.At(members[m]);
          int constraint = 0;
          for (int s : segs) constraint += pieces[s - 1].tag < 0;
          share[m] = segs.empty() ? 0 : static_cast<double>(constraint) / segs.size();
          best = std::max(best, share[m]);
        }
        double sx = 0, sy = 0;
        int c = 0;
        for (size_t m = 0; m < members.size(); ++m)
          if (best <= 0 || share[m] == best) {
            sx += idx.x[members[m]];
            sy += idx.y[members[m]];
            ++c;
          }
        // c is at least 1 here, because the member that supplied best equals it exactly.
        for (int m : members) {
          nx[m] = sx / c;
          ny[m] = sy / c;
        }
        // Only noding repeats because of a cluster, until no two nodes lie closer than T or the
        // bound is reached. Cleaning repeats only for snapped ends and merged split points.
        if (!clean) clustered = true;
      }
      idx.x = nx;
      idx.y = ny;
      RebuildFromNodes(pieces, idx);
      if (clustered) changed = true;
    }
    if (!changed) break;
  }
  return result;
}

std::vector<Piece> SegmentsOf(const MeshJob& job) {
  std::vector<Piece> pieces;
  for (int k = 1; k <= job.constraintLineCount; ++k) {
    const ConstraintLine& l = job.constraintLines[k];
    pieces.push_back({l.x1, l.y1, l.x2, l.y2, -k});
  }
  // Rings lie one after another in outlineX and outlineY, counted from 1, and off is the number of
  // points before ring j. After a ring of 4 points, a ring of 3 fills entries 5 to 7, and its
  // closing edge runs from 7 back to 5.
  for (int j = 1, off = 0; j <= job.outlineCount; off += job.outlines[j].pointCount, ++j) {
    const int n = job.outlines[j].pointCount;
    for (int i = 1; i <= n; ++i) {
      const int k = i == n ? 1 : i + 1;
      pieces.push_back({job.outlineX[off + i], job.outlineY[off + i], job.outlineX[off + k], job.outlineY[off + k], j});
    }
  }
  return pieces;
}

void Rebuild(MeshJob& job, const std::vector<Piece>& pieces, bool tidy) {
  // Results are gathered here first: one outline can yield several rings, and writing them at once
  // would overwrite records still to be read.
  std::vector<MeshRegion> records;
  std::vector<double> xs, ys;
  for (int j = 1; j <= job.outlineCount; ++j) {
    std::vector<double> x1{0.0}, y1{0.0}, x2{0.0}, y2{0.0};
    for (const Piece& p : pieces)
      if (p.tag == j) {
        x1.push_back(p.x1);
        y1.push_back(p.y1);
        x2.push_back(p.x2);
        y2.push_back(p.y2);
      }
    int m = static_cast<int>(x1.size()) - 1;
    // Fewer than three pieces cannot close a ring, so the outline disappears.
    if (m < 3) continue;
    PolyList rings;
    rings.Clear();
    GridMesher::ChainSegmentsToRings(1000.0, 0.1, m, x1.data(), y1.data(), x2.data(), y2.data(), rings);
    int count = rings.count;
    std::vector<int> sizes(rings.sizes), kinds(count + 2, 10001);
    std::vector<double> rx(rings.xs), ry(rings.ys);
    sizes.resize(count + 2);
    if (tidy && count > 0) ZivTidyRings(count, sizes.data(), kinds.data(), rx.data(), ry.data());
    for (int r = 1, off = 0; r <= count; off += sizes[r], ++r) {
      // Rings that ZivTidyRings marked with this kind are left out; without tidy none carries it.
      // The loop still advances off by their size, which keeps the later rings aligned.
      if (kinds[r] == 12332) continue;
      // A further boundary ring keeps the fields of its own outline.
      MeshRegion rec = job.outlines[j];
      rec.pointCount = sizes[r];
      records.push_back(rec);
      xs.insert(xs.end(), rx.begin() + off + 1, rx.begin() + off + 1 + sizes[r]);
      ys.insert(ys.end(), ry.begin() + off + 1, ry.begin() + off + 1 + sizes[r]);
    }
  }
  int written = 0, points = 0;
  for (size_t r = 0, at = 0; r < records.size(); at += records[r].pointCount, ++r) {
    const int c = records[r].pointCount;
    // Entry 0 is unused, so the last usable index is one below the capacity. The first ring that
    // does not fit ends the copy, and the rest are dropped with it.
    if (written + 1 >= MeshJob::kOutlines || points + c >= MeshJob::kOutlinePoints) break;
    job.outlines[++written] = records[r];
    for (int p = 0; p < c; ++p) {
      ++points;
      job.outlineX[points] = xs[at + p];
      job.outlineY[points] = ys[at + p];
    }
  }
  job.outlineCount = written;
  std::vector<ConstraintLine> lines;
  for (int k = 1; k <= job.constraintLineCount; ++k)
    for (const Piece& p : pieces)
      if (p.tag == -k) lines.push_back({p.x1, p.y1, p.x2, p.y2, job.constraintLines[k].tagA, job.constraintLines[k].tagB});
  job.constraintLineCount = 0;
  for (const ConstraintLine& l : lines) {
    if (job.constraintLineCount + 1 >= MeshJob::kConstraintLines) break;
    job.constraintLines[++job.constraintLineCount] = l;
  }
}

}  // namespace

void CleanOutlines(MeshJob& job, double A, double T, double C) {
  // Ring simplification.
  {
    std::vector<MeshRegion> records;
    std::vector<double> xs, ys;
    for (int j = 1, off = 0; j <= job.outlineCount; off += job.outlines[j].pointCount, ++j) {
      // At most the first 1999 points of a ring are used, while off still moves on by its full
      // count. That needs the old records, so job.outlines is rewritten only after the loop.
      // Simplifying never adds points, so the result fits where the input was.
      const int n = std::min(job.outlines[j].pointCount, 1999);
      std::vector<double> x(job.outlineX.begin() + off + 1, job.outlineX.begin() + off + 1 + n);
      std::vector<double> y(job.outlineY.begin() + off + 1, job.outlineY.begin() + off + 1 + n);
      if (!SimplifyRing(x, y, A, T, C)) continue;
      MeshRegion r = job.outlines[j];
      r.pointCount = static_cast<int>(x.size());
      records.push_back(r);
      xs.insert(xs.end(), x.begin(), x.end());
      ys.insert(ys.end(), y.begin(), y.end());
    }
    job.outlineCount = static_cast<int>(records.size());
    for (int j = 1; j <= job.outlineCount; ++j) job.outlines[j] = records[j - 1];
    for (size_t i = 0; i < xs.size(); ++i) {
      job.outlineX[i + 1] = xs[i];
      job.outlineY[i + 1] = ys[i];
    }
  }
  // Short constraint lines at fold-back points snapped away.
  {
    const int n = job.constraintLineCount;
    std::vector<double> x1(n + 1), y1(n + 1), x2(n + 1), y2(n + 1);
    for (int k = 1; k <= n; ++k) {
      x1[k] = job.constraintLines[k].x1;
      y1[k] = job.constraintLines[k].y1;
      x2[k] = job.constraintLines[k].x2;
      y2[k] = job.constraintLines[k].y2;
    }
    const int cap = 2 * n + 2;
    int nodes = 0;
    std::vector<double> nx(cap + 1), ny(cap + 1);
    std::vector<int> s(n + 1), e(n + 1), deg(cap + 1), rows((cap + 1) * 10), far((cap + 1) * 10);
    ZivSegmentNodes2(0.1, n, x1.data(), y1.data(), x2.data(), y2.data(), nodes, nx.data(), ny.data(), s.data(),
                     e.data(), deg.data(), rows.data(), far.data(), cap);
    std::vector<char> dropped(n + 1, 0);
    // Handles a constraint line shorter than T that doubles back on its neighbour. With T = 100, a
    // line from (0, 0) to (1000, 0) followed by one back to (940, 0) has a fold of angle 0 at
    // 1000: that node moves to 940, the short line is dropped and the long one ends at 940.
    for (int k = 1; k <= n; ++k) {
      const int H = s[k], I = e[k];
      if (H == 0 || I == 0 || !(Dist(nx[H], ny[H], nx[I], ny[I]) < T)) continue;
      auto folded = [&](int v) {
        if (deg[v] != 2) return false;
        const int J = far[v * 10], K = far[v * 10 + 1];
        return geojiajiao(nx[v], ny[v], nx[J], ny[J], nx[v], ny[v], nx[K], ny[K]) < A;
      };
      if (deg[H] == 2) {
        if (folded(H)) {
          nx[H] = nx[I];
          ny[H] = ny[I];
          dropped[k] = 1;
        }
      } else if (deg[I] == 2 && folded(I)) {
        nx[I] = nx[H];
        ny[I] = ny[H];
        dropped[k] = 1;
      }
    }
    int m = 0;
    for (int k = 1; k <= n; ++k) {
      // Lines without a node at either end are dropped too. m never passes k, so packing the list
      // in place overwrites no line still to be read.
      if (dropped[k] || s[k] == 0 || e[k] == 0) continue;
      ConstraintLine l = job.constraintLines[k];
      l.x1 = nx[s[k]];
      l.y1 = ny[s[k]];
      l.x2 = nx[e[k]];
      l.y2 = ny[e[k]];
      job.constraintLines[++m] = l;
    }
    job.constraintLineCount = m;
  }
  // The pieces are taken from the simplified rings and snapped lines just stored in the job, so
  // both steps must come first.
  std::vector<Piece> pieces = SegmentsOf(job);
  NodingLoop(pieces, T, true);
  Rebuild(job, pieces, true);
}

void NodeOutlines(MeshJob& job, double A, double T, double C) {
  // Passes repeat until one changes nothing; a bound keeps a pathological input from running for ever.
  for (int pass = 0; pass < 100; ++pass) {
    // Each pass starts from what Rebuild stored, since chaining the pieces into rings can change
    // the outlines.
    std::vector<Piece> pieces = SegmentsOf(job);
    const LoopResult r = NodingLoop(pieces, T, false);
    Rebuild(job, pieces, false);
    // One iteration without a split or a removed piece means that no node had to move either, so
    // the outlines and lines are fully noded.
    if (!r.changedPieces && r.iterations <= 1) break;
  }
  (void)A;
  (void)C;
}
