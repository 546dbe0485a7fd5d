// Owner codes, loads and strip flags of nodes, edges and plates; owners of piles.
#include <algorithm>
#include <vector>

#include "MeshJob.h"
#include "MeshStages.h"
#include "RingList.h"
#include "geometry/Ziv.h"
#include "winapi/Threads.h"

namespace {

// Items 1 .. count coded side by side: each writes its own entries alone.
constexpr int kCodeGrain = 512;

// Where the corners of each plate start in the corner list, 1-based.
std::vector<int> PlateFirsts(const MeshJob& job) {
  std::vector<int> first(static_cast<std::size_t>(job.plateCount) + 1, 0);
  for (int p = 1, at = 0; p <= job.plateCount; at += job.plateCornerCounts[p], ++p) first[p] = at;
  return first;
}

// Offsets of every flat outline, 1-based.
std::vector<int> FlatOffsets(const MeshJob& job) {
  std::vector<int> off(job.flatCount + 2, 0);
  for (int k = 1; k <= job.flatCount; ++k) off[k + 1] = off[k] + job.flatPointCounts[k];
  return off;
}

bool InBox(const MeshJob& job, int k, double x, double y, double widen) {
  return x >= job.flatXMin[k] - widen && x <= job.flatXMax[k] + widen && y >= job.flatYMin[k] - widen &&
         y <= job.flatYMax[k] + widen;
}

// 0 outside, 1 inside, another value on the ring.
int Inside(const MeshJob& job, const std::vector<int>& off, int k, double x, double y) {
  if (!InBox(job, k, x, y, 1.0)) return 0;
  return PointInRing(x, y, job.flatPointCounts[k], job.flatX.data(), job.flatY.data(), off[k], 0.01);
}

int ReducedCode(int code) {
  if (code >= 1000 && code <= 1998) return code - 1000;
  if (code >= 2000 && code <= 2998) return code - 2000;
  if (code >= 3000 && code <= 3998) return code - 3000;
  return code;
}

// Sub-region code of a point: reduced code, 10000 on a ring, or -1 when in no sub-region.
int SubRegionCode(const MeshJob& job, const std::vector<int>& off, double x, double y, bool ringCounts) {
  for (int k = 1; k <= job.flatCount; ++k) {
    if (job.flatCodes[k] < 999) continue;
    const int in = Inside(job, off, k, x, y);
    if (in == 0) continue;
    if (!ringCounts) return ReducedCode(job.flatCodes[k]);
    return in == 1 ? ReducedCode(job.flatCodes[k]) : 10000;
  }
  return -1;
}

int SlabCode(const MeshJob& job, const std::vector<int>& off, double x, double y) {
  for (int k = 1; k <= job.flatCount; ++k)
    if (job.flatCodes[k] <= 999 && Inside(job, off, k, x, y) != 0) return job.flatCodes[k];
  return -1;
}

void PlateReference(const MeshJob& job, int p, int first, double& x, double& y) {
  const int n = job.plateCornerCounts[p];
  const double* px = job.graph.x.data();
  const double* py = job.graph.y.data();
  const int* c = job.plateCorners.data() + first;
  if (n == 3) {
    x = 0.5 * (px[c[1]] + 0.5 * (px[c[2]] + px[c[3]]));
    y = 0.5 * (py[c[1]] + 0.5 * (py[c[2]] + py[c[3]]));
  } else {
    x = 0.5 * (px[c[1]] + px[c[3]]);
    y = 0.5 * (py[c[1]] + py[c[3]]);
  }
}

void SetPlateNodes(MeshJob& job, int p, int first, int nodeBase) {
  const int* c = job.plateCorners.data() + first;
  job.plateNode1[p] = c[1] + nodeBase;
  job.plateNode2[p] = c[2] + nodeBase;
  job.plateNode3[p] = c[3] + nodeBase;
  job.plateNode4[p] = job.plateCornerCounts[p] == 4 ? c[4] + nodeBase : -1;
}

void SetPlateLoads(MeshJob& job, int p, int k) {
  job.attrSurfaceLoad[p] = job.flatSurfaceLoad[k];
  job.attrDeadLoad[p] = job.flatDeadLoad[k];
  job.attrLiveLoad[p] = job.flatLiveLoad[k];
}

}  // namespace

void CodeNodesBySubRegion(MeshJob& job) {
  const auto off = FlatOffsets(job);
  RunParallel(job.graph.pointCount, kCodeGrain, [&](int n) {
    const int i = n + 1;
    job.pointMarks[i] = 0;
    const int code = SubRegionCode(job, off, job.graph.x[i], job.graph.y[i], true);
    if (code == -1) return;
    job.attrOwner[i] = code;
    job.pointMarks[i] = 1;
  });
}

void CodeNodesBySlab(MeshJob& job) {
  const auto off = FlatOffsets(job);
  RunParallel(job.graph.pointCount, kCodeGrain, [&](int n) {
    const int i = n + 1;
    if (job.pointMarks[i]) return;
    const int code = SlabCode(job, off, job.graph.x[i], job.graph.y[i]);
    if (code != -1) job.attrOwner[i] = code;
  });
}

void CodeEdgesBySubRegion(MeshJob& job) {
  const auto off = FlatOffsets(job);
  const RegionGraph& g = job.graph;
  RunParallel(g.edgeCount, kCodeGrain, [&](int n) {
    const int e = n + 1;
    const double x = 0.5 * (g.x[g.edgeStart[e]] + g.x[g.edgeEnd[e]]);
    const double y = 0.5 * (g.y[g.edgeStart[e]] + g.y[g.edgeEnd[e]]);
    const int code = SubRegionCode(job, off, x, y, true);
    if (code == -1) return;
    job.attrOwner[e] = code;
    job.pointMarks[e] = 1;
  });
}

void CodeEdgesBySlab(MeshJob& job) {
  const auto off = FlatOffsets(job);
  const RegionGraph& g = job.graph;
  RunParallel(g.edgeCount, kCodeGrain, [&](int n) {
    const int e = n + 1;
    if (job.pointMarks[e]) return;
    const double x = 0.5 * (g.x[g.edgeStart[e]] + g.x[g.edgeEnd[e]]);
    const double y = 0.5 * (g.y[g.edgeStart[e]] + g.y[g.edgeEnd[e]]);
    const int code = SlabCode(job, off, x, y);
    if (code != -1) job.attrOwner[e] = code;
  });
}

void CodePlatesBySubRegion(MeshJob& job, int nodeBase) {
  const auto off = FlatOffsets(job);
  const auto firsts = PlateFirsts(job);
  RunParallel(job.plateCount, kCodeGrain, [&](int n) {
    const int p = n + 1, first = firsts[p];
    SetPlateNodes(job, p, first, nodeBase);
    double x, y;
    PlateReference(job, p, first, x, y);
    for (int k = 1; k <= job.flatCount; ++k) {
      if (job.flatCodes[k] < 999 || Inside(job, off, k, x, y) == 0) continue;
      job.attrOwner[p] = ReducedCode(job.flatCodes[k]);
      SetPlateLoads(job, p, k);
      job.pointMarks[p] = 1;
      break;
    }
  });
}

void FlagPlatesInStrips(MeshJob& job, int nodeBase) {
  // Strip outlines tidied into faces with their holes.
  int count = job.levelStripCount;
  std::vector<int> sizes(count + 2), kinds(count + 2);
  int total = 0;
  for (int k = 1; k <= count; ++k) total += (sizes[k] = job.levelStripPointCounts[k]);
  std::vector<double> sx(job.levelStripX.begin(), job.levelStripX.begin() + total + 1);
  std::vector<double> sy(job.levelStripY.begin(), job.levelStripY.begin() + total + 1);
  if (count > 0) ZivTidyRings(count, sizes.data(), kinds.data(), sx.data(), sy.data());
  const auto firsts = PlateFirsts(job);
  RunParallel(job.plateCount, kCodeGrain, [&](int n) {
    const int p = n + 1, first = firsts[p];
    SetPlateNodes(job, p, first, nodeBase);
    double x, y;
    PlateReference(job, p, first, x, y);
    for (int k = 1, off = 0; k <= count; off += sizes[k], ++k) {
      if (kinds[k] == 12332) continue;
      int rings = 1, points = sizes[k];
      while (k + rings <= count && kinds[k + rings] == 12332) points += sizes[k + rings++];
      if (ZivPointInRegion(x, y, rings, sizes.data() + k - 1, sx.data() + off, sy.data() + off, 0.01) == 1) {
        job.attrStrip[p] = 1;
        break;
      }
      (void)points;
    }
  });
}

void CodePlatesBySlab(MeshJob& job, int nodeBase) {
  const auto off = FlatOffsets(job);
  const auto firsts = PlateFirsts(job);
  RunParallel(job.plateCount, kCodeGrain, [&](int n) {
    const int p = n + 1, first = firsts[p];
    if (job.pointMarks[p]) return;
    SetPlateNodes(job, p, first, nodeBase);
    job.attrOwner[p] = 0;
    job.attrSurfaceLoad[p] = job.attrDeadLoad[p] = job.attrLiveLoad[p] = 0;
    double x, y;
    PlateReference(job, p, first, x, y);
    int best = 0;
    for (int k = 1; k <= job.flatCount; ++k) {
      if (job.flatCodes[k] > 999 || Inside(job, off, k, x, y) == 0) continue;
      if (!(job.flatThickness[k] > -10)) continue;
      if (best == 0 || job.flatThickness[k] > job.flatThickness[best]) best = k;
    }
    if (best != 0) {
      job.attrOwner[p] = job.flatCodes[best];
      SetPlateLoads(job, p, best);
    }
  });
}

void FindPileCaps(MeshJob& job, int* owners) {
  const auto off = FlatOffsets(job);
  for (int i = 1; i <= job.levelPileCount; ++i) {
    for (int k = 1; k <= job.flatCount; ++k) {
      if (!(job.flatCodes[k] > 9999 && job.flatCodes[k] < 20000)) continue;
      if (Inside(job, off, k, job.levelPileX[i], job.levelPileY[i]) != 0) {
        owners[i] = job.flatCodes[k];
        break;
      }
    }
  }
}

void FindSetApartCaps(MeshJob& job, int* owners) {
  for (int i = 1; i <= job.levelPileCount; ++i) {
    if (owners[i] != -1) continue;
    for (int k = 1, off = 0; k <= job.setApartCount; off += job.setApartPointCounts[k], ++k) {
      if (PointInRing(job.levelPileX[i], job.levelPileY[i], job.setApartPointCounts[k], job.setApartX.data(),
                      job.setApartY.data(), off, 0.01) != 0) {
        owners[i] = job.setApartCodes[k];
        break;
      }
    }
  }
}

void FindPileSlabs(MeshJob& job, int* owners) {
  const auto off = FlatOffsets(job);
  for (int i = 1; i <= job.levelPileCount; ++i) {
    if (owners[i] != -1) continue;
    int best = 0;
    for (int k = 1; k <= job.flatCount; ++k) {
      if (job.flatCodes[k] > 999 || job.flatPierFlags[k]) continue;
      if (Inside(job, off, k, job.levelPileX[i], job.levelPileY[i]) == 0) continue;
      if (!(job.flatThickness[k] > -10)) continue;
      if (best == 0 || job.flatThickness[k] > job.flatThickness[best]) best = k;
    }
    if (best != 0) owners[i] = job.flatCodes[best];
  }
}

void FindPileBeams(MeshJob& job, int* owners) {
  for (int i = 1; i <= job.levelPileCount; ++i) {
    if (owners[i] != -1) continue;
    const double x = job.levelPileX[i], y = job.levelPileY[i];
    for (int j = 1, off = 0; j <= job.beamOutlineCount; off += job.beamOutlinePointCounts[j], ++j) {
      if (x < job.beamOutlineXMin[j] - 50 || x > job.beamOutlineXMax[j] + 50 || y < job.beamOutlineYMin[j] - 50 ||
          y > job.beamOutlineYMax[j] + 50)
        continue;
      if (PointInRing(x, y, job.beamOutlinePointCounts[j], job.beamOutlineX.data(), job.beamOutlineY.data(), off,
                      50.0) != 0) {
        owners[i] = 19999 + j;
        break;
      }
    }
  }
}
