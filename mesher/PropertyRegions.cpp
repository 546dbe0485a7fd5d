// Property regions by overlay: elementary faces of all outline edges, each with the bottom elevation
// and thickness of the outlines over it, merged into regions of equal values.
#include <algorithm>
#include <cmath>
#include <vector>

#include "MeshGeneration.h"
#include "MeshJob.h"
#include "MeshStages.h"
#include "RingList.h"
#include "geometry/Ziv.h"

using quorvel::GridMesher;
using quorvel::PolyList;

namespace {

// Replaces a set of possibly overlapping outlines by separate regions, in the caller's own arrays.
// OverlayRegions splits the outline edges at their crossings, builds faces from them, removes
// faces that match an opening, and reads bottom and thickness for each remaining face from the
// outlines that cover an interior point. Faces with nearly equal values are then united and
// written back. Rings lie one after another in 1-based arrays, so ring k occupies offset + 1 to
// offset + size, and offsets must be rebuilt whenever rings are removed.
struct Box {
  double xmin, ymin, xmax, ymax;
};

// Reads points off + 1 to off + n. With n = 0 the box stays inverted, its minimum above its
// maximum.
Box RingBoxOf(const double* x, const double* y, int off, int n) {
  Box b{1e300, 1e300, -1e300, -1e300};
  for (int i = 1; i <= n; ++i) {
    b.xmin = std::min(b.xmin, x[off + i]);
    b.xmax = std::max(b.xmax, x[off + i]);
    b.ymin = std::min(b.ymin, y[off + i]);
    b.ymax = std::max(b.ymax, y[off + i]);
  }
  return b;
}

bool SameBox(const Box& a, const Box& b, double tol) {
  return std::fabs(a.xmin - b.xmin) < tol && std::fabs(a.ymin - b.ymin) < tol && std::fabs(a.xmax - b.xmax) < tol &&
         std::fabs(a.ymax - b.ymax) < tol;
}

}  // namespace

// count is both input and output, and records, x and y are overwritten with the result. A count of
// zero or less returns with nothing changed.
void OverlayRegions(int& count, MeshRegion* records, double* x, double* y, int recordCapacity, int pointCapacity) {
  const int n = count;
  if (n <= 0) return;
  std::vector<int> offs(n + 2, 0);
  // offs[k] is the number of points before ring k: counts 4, 3, 5 give 0, 4, 7 and a total of 12
  // in offs[n + 1].
  for (int k = 1; k <= n; ++k) offs[k + 1] = offs[k] + records[k].pointCount;
  std::vector<Box> openingBoxes;
  for (int k = 1; k <= n; ++k)
    if (records[k].thickness == 0 && openingBoxes.size() < 99)
      openingBoxes.push_back(RingBoxOf(x, y, offs[k], records[k].pointCount));

  // Edges split at their crossings, repeats dropped.
  int m = 0;
  for (int k = 1; k <= n; ++k) m += records[k].pointCount;
  // Splitting adds edges to the same arrays, so they need spare room: 12 edges get the minimum of
  // 4096, 1000 edges get 8064.
  const int capacity = std::max(8 * m + 64, 4096);
  std::vector<double> x1(capacity + 1), y1(capacity + 1), x2(capacity + 1), y2(capacity + 1);
  std::vector<int> tags(capacity + 1, 0);
  m = 0;
  for (int k = 1; k <= n; ++k) {
    const int c = records[k].pointCount;
    for (int i = 1; i <= c; ++i) {
      const int j = i == c ? 1 : i + 1;
      ++m;
      x1[m] = x[offs[k] + i];
      y1[m] = y[offs[k] + i];
      x2[m] = x[offs[k] + j];
      y2[m] = y[offs[k] + j];
      tags[m] = k;
    }
  }
  ZivSplitAtCrossings(1.0, m, x1.data(), y1.data(), x2.data(), y2.data(), tags.data(), capacity);
  std::vector<char> dropped(m + 1, 0);
  auto near = [](double a, double b) { return std::fabs(a - b) < 1.0; };
  for (int i = 1; i <= m; ++i) {
    if (dropped[i]) continue;
    for (int j = i + 1; j <= m; ++j) {
      if (dropped[j]) continue;
      // Outlines that share a border both contribute it, often in opposite directions, so the ends
      // are compared both ways round. An edge from (0,0) to (100,0) thus matches one from
      // (100,0.4) to (0,0).
      if ((near(x1[i], x1[j]) && near(y1[i], y1[j]) && near(x2[i], x2[j]) && near(y2[i], y2[j])) ||
          (near(x1[i], x2[j]) && near(y1[i], y2[j]) && near(x2[i], x1[j]) && near(y2[i], y1[j])))
        dropped[j] = 1;
    }
  }
  int kept = 0;
  for (int i = 1; i <= m; ++i) {
    if (dropped[i]) continue;
    ++kept;
    // kept never passes i, so compacting in place overwrites entries that have already been read.
    x1[kept] = x1[i];
    y1[kept] = y1[i];
    x2[kept] = x2[i];
    y2[kept] = y2[i];
  }
  const int faceCap = std::max(4 * kept + 16, 64), faceCapPts = std::max(8 * kept + 64, 256);
  std::vector<int> sizes(faceCap + 2, 0), kinds(faceCap + 2, 0);
  std::vector<double> fx(faceCapPts + 2), fy(faceCapPts + 2);
  int faces = 0;
  ZivBuildFaces(1.0, kept, x1.data(), y1.data(), x2.data(), y2.data(), faces, sizes.data(), fx.data(), fy.data(),
                faceCap, faceCapPts);
  ZivTidyRings(faces, sizes.data(), kinds.data(), fx.data(), fy.data());

  // Faces that repeat an opening are removed with their holes; a further boundary ring (10022) stays.
  // The face that fills an opening exactly is a plain ring (10001) in the ring tidying used here.
  {
    std::vector<char> gone(faces + 1, 0);
    // off grows by the size of ring k before k moves on; the other order would add the wrong
    // ring's size.
    for (int k = 1, off = 0; k <= faces; off += sizes[k], ++k) {
      if (kinds[k] != 12333 && kinds[k] != 10001) continue;
      const Box b = RingBoxOf(fx.data(), fy.data(), off, sizes[k]);
      bool opening = false;
      for (const Box& o : openingBoxes) opening = opening || SameBox(b, o, 1.0);
      if (!opening) continue;
      gone[k] = 1;
      // The 12332 rings directly behind a face are its holes and must go with it, or they would
      // end up behind an unrelated face.
      for (int h = k + 1; h <= faces && kinds[h] == 12332 && h - k <= 99; ++h) gone[h] = 1;
    }
    int w = 0, wp = 0;
    for (int k = 1, off = 0; k <= faces; off += sizes[k], ++k) {
      if (gone[k]) continue;
      ++w;
      const int s = sizes[k];
      for (int p = 1; p <= s; ++p) {
        fx[wp + p] = fx[off + p];
        fy[wp + p] = fy[off + p];
      }
      sizes[w] = s;
      kinds[w] = kinds[k];
      wp += s;
    }
    faces = w;
  }
  // Built after the removal, because the compaction has shifted the points.
  std::vector<int> foff(faces + 2, 0);
  for (int k = 1; k <= faces; ++k) foff[k + 1] = foff[k] + sizes[k];
  auto faceRings = [&](int k) {
    int r = 1;
    while (k + r <= faces && kinds[k + r] == 12332) ++r;
    return kinds[k] == 12333 ? r : 1;
  };

  // Covering outlines of every face's interior point.
  std::vector<int> osizes(n + 2), okinds(n + 2), oids(n + 2);
  for (int k = 1; k <= n; ++k) {
    osizes[k] = records[k].pointCount;
    // Tidying may rearrange the rings, so oids carries each ring's record number along. It works
    // on copies, leaving the caller's points alone.
    oids[k] = k;
  }
  std::vector<double> ox(x, x + offs[n + 1] + 1), oy(y, y + offs[n + 1] + 1);
  int ocount = n;
  ZivTidyRings2(ocount, osizes.data(), okinds.data(), oids.data(), ox.data(), oy.data());
  std::vector<int> ooff(ocount + 2, 0);
  for (int k = 1; k <= ocount; ++k) ooff[k + 1] = ooff[k] + osizes[k];
  std::vector<Box> oboxes(ocount + 1);
  for (int k = 1; k <= ocount; ++k) oboxes[k] = RingBoxOf(ox.data(), oy.data(), ooff[k], osizes[k]);

  std::vector<double> bottom(faces + 1, 0), thick(faces + 1, 0);
  for (int k = 1; k <= faces; ++k) {
    if (kinds[k] == 12332) continue;
    double px = 0, py = 0;
    // The shifted pointers make face k ring 1 of the call, with its holes following. If no
    // interior point is found, the thickness stays 0 and the merging below skips the face.
    if (!ZivInteriorPoint(1.0, faceRings(k), sizes.data() + k - 1, fx.data() + foff[k], fy.data() + foff[k], px, py))
      continue;
    double B = 0, U = 0, Tmax = 0;
    bool any = false;
    for (int q = 1; q <= ocount; ++q) {
      if (okinds[q] == 12332) continue;
      const Box& b = oboxes[q];
      if (px < b.xmin || px > b.xmax || py < b.ymin || py > b.ymax) continue;
      if (PointInRing(px, py, osizes[q], ox.data(), oy.data(), ooff[q], 0.01) == 0) continue;
      const MeshRegion& r = records[oids[q]];
      // An opening lying within a slab does not lower the result: a slab from 0 to 200 and an
      // opening at 0 with thickness 0 still give 200. That is why faces matching openings were
      // removed beforehand.
      const double top = r.bottomElevation + r.thickness;
      if (!any) {
        B = r.bottomElevation;
        U = top;
        Tmax = r.thickness;
        any = true;
      } else {
        B = std::min(B, r.bottomElevation);
        U = std::max(U, top);
        Tmax = std::max(Tmax, r.thickness);
      }
    }
    if (any) {
      bottom[k] = B;
      // Outlines far apart in height are not filled in between. With 0 to 200 and 2800 to 3000 the
      // span of 3000 exceeds 200 + 100, so the thickness is 200; with 0 to 200 and 50 to 250 it is
      // the full 250.
      thick[k] = (U - B > Tmax + 100) ? Tmax : U - B;
    } else {
      bottom[k] = 0;
      // A face under no outline gets a nonzero thickness, as zero would make the merging drop it.
      thick[k] = 1;
    }
  }

  // Faces of equal values merged.
  std::vector<char> merged(faces + 1, 0);
  std::vector<MeshRegion> outRecords;
  std::vector<double> outX, outY;
  for (int k = 1; k <= faces; ++k) {
    if (kinds[k] == 12332 || merged[k] || thick[k] == 0) continue;
    PolyList group;
    group.Clear();
    auto addFace = [&](int f) {
      const int rings = faceRings(f);
      for (int r = 0; r < rings; ++r)
        group.Append(sizes[f + r], fx.data() + foff[f + r], fy.data() + foff[f + r], kinds[f + r]);
    };
    addFace(k);
    merged[k] = 1;
    for (int j = k + 1; j <= faces; ++j) {
      if (kinds[j] == 12332 || merged[j]) continue;
      // Compared with face k and not with the last face added, so values cannot drift: of bottoms
      // 0, 0.6 and 1.2 the third starts its own group.
      if (std::fabs(bottom[j] - bottom[k]) < 1.0 && std::fabs(thick[j] - thick[k]) < 1.0) {
        addFace(j);
        merged[j] = 1;
      }
    }
    PolyList united;
    GridMesher::UniteRegions(0.001, group, united);
    for (int r = 1; r <= united.count; ++r) {
      MeshRegion rec;
      rec.pointCount = united.sizes[r];
      rec.code = united.kinds[r];
      // The whole group takes the values of its first face, k.
      rec.bottomElevation = bottom[k];
      rec.thickness = thick[k];
      outRecords.push_back(rec);
      const int off = united.Offset(r);
      outX.insert(outX.end(), united.xs.begin() + off + 1, united.xs.begin() + off + 1 + united.sizes[r]);
      outY.insert(outY.end(), united.ys.begin() + off + 1, united.ys.begin() + off + 1 + united.sizes[r]);
    }
  }
  int written = 0, points = 0;
  for (size_t r = 0, at = 0; r < outRecords.size(); at += outRecords[r].pointCount, ++r) {
    const int c = outRecords[r].pointCount;
    // Stops before the first ring that would exceed either capacity, so a ring is never written in
    // part; the rings after it are left out as well.
    if (written + 1 > recordCapacity || points + c > pointCapacity) break;
    records[++written] = outRecords[r];
    for (int p = 0; p < c; ++p) {
      ++points;
      x[points] = outX[at + p];
      y[points] = outY[at + p];
    }
  }
  count = written;
}
