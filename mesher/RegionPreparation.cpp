// Per-region preparation: ring and mesh size, the region's segments and points, the region graph.
#include <algorithm>
#include <cmath>
#include <vector>

#include "MeshJob.h"
#include "MeshStages.h"
#include "RingList.h"
#include "geometry/Ziv.h"

// Loads the region's outline into job.ringX and job.ringY (1-based) and derives the mesh size from
// s, the magnitude of what RingDoubleArea returns. On entry offset is the number of points of the
// regions before this one, so regions have to be visited in table order. The size shrinks when s /
// (h * h) is below 1000: with s = 2e8 and meshSize 1000 the quotient is 200, so h becomes
// sqrt(200000), about 447. SelectRegionConstraints tests against the ring left here, so this runs
// first for the same region.
double RegionMeshSize(MeshJob& job, int region, int& offset, double meshSize) {
  const int n = std::min(job.meshRegionPointCounts[region], MeshJob::kRingPoints - 1);
  job.ringPointCount = n;
  for (int i = 1; i <= n; ++i) {
    job.ringX[i] = job.meshRegionX[offset + i];
    job.ringY[i] = job.meshRegionY[offset + i];
  }
  // Advances by the full count even if the ring was cut to kRingPoints - 1; otherwise the next
  // region would start among this one's points.
  offset += job.meshRegionPointCounts[region];
  const double s = std::fabs(RingDoubleArea(n, job.ringX.data(), job.ringY.data(), 0));
  double h = meshSize;
  if (h > 0 && s / (h * h) < 1000.0) h = std::sqrt(s / 1000.0);
  // The floor comes last, so it also covers a zero or negative meshSize and small regions: s = 5e7
  // with meshSize 1000 gives 223.6 and ends at 300.
  if (h < 300.0) h = 300.0;
  job.regionMeshSize = h;
  return h;
}

// Moves the region's segments and points out of the level lists into job.segments and the
// regionPoint arrays. What one region takes is gone for the next, so a segment that two regions
// could claim goes to the one handled first.
void SelectRegionConstraints(MeshJob& job, int region) {
  double xmin, ymin, xmax, ymax;
  RingBox(region, job.meshRegionPointCounts.data(), job.meshRegionX.data(), job.meshRegionY.data(), xmin, ymin, xmax,
          ymax);
  // Widened by the 1.0 tolerance of the segment tests below, so the cheap box test does not throw
  // out a midpoint that they could still accept.
  xmin -= 1;
  ymin -= 1;
  xmax += 1;
  ymax += 1;
  const bool openings = job.levelOpeningCount > 0;
  // Further boundary rings (10022) of the working outlines, kept apart.
  int coverCount = 0;
  std::vector<int> coverSizes{0};
  std::vector<double> coverX{0.0}, coverY{0.0};
  if (openings) {
    int count = job.outlineCount, total = 0;
    std::vector<int> sizes(count + 2), kinds(count + 2), ids(count + 2);
    for (int k = 1; k <= count; ++k) {
      sizes[k] = job.outlines[k].pointCount;
      ids[k] = job.outlines[k].code;
      total += sizes[k];
    }
    // Copies, with the unused slot 0 included, so that the tidying does not touch the outlines
    // held by the job.
    std::vector<double> tx(job.outlineX.begin(), job.outlineX.begin() + total + 1);
    std::vector<double> ty(job.outlineY.begin(), job.outlineY.begin() + total + 1);
    ZivTidyRings2(count, sizes.data(), kinds.data(), ids.data(), tx.data(), ty.data());
    for (int k = 1, off = 0; k <= count; off += sizes[k], ++k) {
      if (kinds[k] != 10022) continue;
      ++coverCount;
      coverSizes.push_back(sizes[k]);
      coverX.insert(coverX.end(), tx.begin() + off + 1, tx.begin() + off + 1 + sizes[k]);
      coverY.insert(coverY.end(), ty.begin() + off + 1, ty.begin() + off + 1 + sizes[k]);
    }
  }
  SegmentList& level = job.arrangedSegments;
  SegmentList& mine = job.segments;
  mine.count = 0;
  int kept = 0;
  // Splits the level list in place: kept never passes i, so no write lands on a segment still to
  // be read. A wanted segment that finds job.segments full stays in the level list.
  for (int i = 1; i <= level.count; ++i) {
    const double mx = 0.5 * (level.x1[i] + level.x2[i]), my = 0.5 * (level.y1[i] + level.y2[i]);
    bool take = false;
    if (mx >= xmin && mx <= xmax && my >= ymin && my <= ymax) {
      const int inRegion = PointInRing(mx, my, job.ringPointCount, job.ringX.data(), job.ringY.data(), 0, 1.0);
      if (openings) {
        const int inOpening = ZivPointInRegion(mx, my, job.levelOpeningCount, job.levelOpeningPointCounts.data(),
                                               job.levelOpeningX.data(), job.levelOpeningY.data(), 1.0);
        const int inCover = coverCount > 0 ? ZivPointInRegion(mx, my, coverCount, coverSizes.data(), coverX.data(),
                                                              coverY.data(), 1.0)
                                           : 0;
        take = (inRegion != 0 && (inOpening == 0 || inOpening == 30 || inOpening == 100)) || inCover >= 1;
      } else {
        take = inRegion != 0;
      }
    }
    if (take && mine.count + 1 < MeshJob::kSegments) {
      const int k = ++mine.count;
      mine.x1[k] = level.x1[i];
      mine.y1[k] = level.y1[i];
      mine.x2[k] = level.x2[i];
      mine.y2[k] = level.y2[i];
      mine.kind[k] = level.kind[i];
    } else {
      ++kept;
      level.x1[kept] = level.x1[i];
      level.y1[kept] = level.y1[i];
      level.x2[kept] = level.x2[i];
      level.y2[kept] = level.y2[i];
      level.kind[kept] = level.kind[i];
    }
  }
  level.count = kept;
  ZivRemoveCoincidentSegments(1, 1.0, mine.count, mine.x1.data(), mine.y1.data(), mine.x2.data(), mine.y2.data(),
                              mine.kind.data());

  job.regionPointCount = 0;
  int left = 0;
  for (int p = 1; p <= job.constraintPointCount; ++p) {
    const double x = job.constraintPointX[p], y = job.constraintPointY[p];
    const bool inside = x >= xmin && x <= xmax && y >= ymin && y <= ymax &&
                        PointInRing(x, y, job.ringPointCount, job.ringX.data(), job.ringY.data(), 0, 0.01) != 0;
    if (inside) {
      bool near = false;
      // A point less than 100 from an accepted one in both x and y is dropped: after (1000, 1000),
      // the point (1080, 1050) goes but (1080, 1120) stays.
      for (int q = 1; q <= job.regionPointCount && !near; ++q)
        near = std::fabs(job.regionPointX[q] - x) < 100.0 && std::fabs(job.regionPointY[q] - y) < 100.0;
      if (!near && job.regionPointCount + 1 < MeshJob::kConstraintPoints) {
        ++job.regionPointCount;
        job.regionPointX[job.regionPointCount] = x;
        job.regionPointY[job.regionPointCount] = y;
      }
    } else {
      ++left;
      job.constraintPointX[left] = x;
      job.constraintPointY[left] = y;
    }
  }
  job.constraintPointCount = left;

  // Taken after the coincident segments are removed, so both lists match. The ranges run to count
  // + 1 because slot 0 is copied too.
  SegmentList& copy = job.regionConstraints;
  copy.count = mine.count;
  std::copy(mine.x1.begin(), mine.x1.begin() + mine.count + 1, copy.x1.begin());
  std::copy(mine.y1.begin(), mine.y1.begin() + mine.count + 1, copy.y1.begin());
  std::copy(mine.x2.begin(), mine.x2.begin() + mine.count + 1, copy.x2.begin());
  std::copy(mine.y2.begin(), mine.y2.begin() + mine.count + 1, copy.y2.begin());
  std::copy(mine.kind.begin(), mine.kind.begin() + mine.count + 1, copy.kind.begin());
}

// Stores xmin, ymin, xmax, ymax of edge e at 4 * e onwards. The boxes are derived from the node
// coordinates, so they go stale when a node moves or an edge changes its ends.
void RecomputeEdgeBoxes(RegionGraph& g) {
  for (int e = 1; e <= g.edgeCount; ++e) {
    const int a = g.edgeStart[e], b = g.edgeEnd[e];
    g.edgeBox[4 * e] = std::min(g.x[a], g.x[b]);
    g.edgeBox[4 * e + 1] = std::min(g.y[a], g.y[b]);
    g.edgeBox[4 * e + 2] = std::max(g.x[a], g.x[b]);
    g.edgeBox[4 * e + 3] = std::max(g.y[a], g.y[b]);
  }
}

// Turns job.segments into nodes and edges. Edge e is segment e, which is why the edge count is
// simply the segment count.
void BuildRegionGraph(MeshJob& job) {
  RegionGraph& g = job.graph;
  SegmentList& s = job.segments;
  g.degree.Zero();
  g.pointCount = 0;
  ZivSegmentNodes2(1.0, s.count, s.x1.data(), s.y1.data(), s.x2.data(), s.y2.data(), g.pointCount, g.x.data(),
                   g.y.data(), g.edgeStart.data(), g.edgeEnd.data(), g.degree.data(), g.pointEdges.data(),
                   g.pointNeighbours.data(), MeshJob::kGraphPoints - 1);
  g.edgeCount = s.count;
  // The index fills slots 0..9; the graph keeps slot 0 unused.
  constexpr int S = RegionGraph::kSlots;
  for (int i = 1; i <= g.pointCount; ++i) {
    // A row has no room for more than S - 1 links once slot 0 is given up. Without the cap, the
    // last link of a full row would be shifted into slot 0 of the next node's row.
    const int d = std::min(g.degree[i], S - 1);
    // Runs downwards so that each entry is read before it is overwritten: with three links, slots
    // 2, 1, 0 go to 3, 2, 1.
    for (int k = d; k >= 1; --k) {
      g.pointEdges[i * S + k] = g.pointEdges[i * S + k - 1];
      g.pointNeighbours[i * S + k] = g.pointNeighbours[i * S + k - 1];
    }
    g.degree[i] = d;
  }
  RecomputeEdgeBoxes(g);
}

// Adds the region's points to the graph as nodes of degree 0. BuildRegionGraph has to come first,
// because it resets the node count and the degrees.
void AddPointsToRegionNodes(MeshJob& job) {
  RegionGraph& g = job.graph;
  for (int p = 1; p <= job.regionPointCount; ++p) {
    const double x = job.regionPointX[p], y = job.regionPointY[p];
    int found = 0;
    for (int i = 1; i <= g.pointCount && found == 0; ++i)
      if (std::fabs(g.x[i] - x) < 1.0 && std::fabs(g.y[i] - y) < 1.0) found = i;
    if (found != 0) {
      // The point coincides with an existing node, so no second node is made. Its degree is
      // cleared as for a new node, while the edge arrays still refer to it.
      g.degree[found] = 0;
    } else if (g.pointCount + 1 < MeshJob::kGraphPoints) {
      const int i = ++g.pointCount;
      g.x[i] = x;
      g.y[i] = y;
      g.degree[i] = 0;
    }
  }
}
