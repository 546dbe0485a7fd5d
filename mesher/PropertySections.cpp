// Section table and nesting order of the property regions.
#include <cmath>
#include <vector>

#include "MeshJob.h"
#include "MeshStages.h"
#include "RingList.h"
#include "geometry/Ziv.h"

// Assigns outlines to sections of equal bottom and thickness, and orders property regions so that
// nested ones come before those around them. BuildSectionTable writes a section number per outline
// into propertySections; SortRegionsByDepth later moves those numbers with their regions, so both
// must use the same numbering by then. Arrays are 1-based throughout.
int BuildSectionTable(MeshJob& job) {
  const int n = job.outlineCount;
  std::vector<char> flagged(n + 1, 0);
  job.sectionCount = 0;
  for (int i = 1; i <= n; ++i) {
    if (flagged[i]) continue;
    // The highest section number is kSections - 1. Once it is reached, the remaining outlines get
    // no new entry in propertySections.
    if (job.sectionCount + 1 >= MeshJob::kSections) break;
    const int s = ++job.sectionCount;
    const MeshRegion& r = job.outlines[i];
    // The table holds the elevation divided by 1000, so 3000 becomes 3.0, while the comparison
    // below uses the undivided values.
    job.sectionElevation[s] = r.bottomElevation / 1000.0;
    job.sectionThickness[s] = r.thickness;
    job.propertySections[i] = s;
    flagged[i] = 1;
    for (int j = i + 1; j <= n; ++j) {
      const MeshRegion& q = job.outlines[j];
      // Compared with the section's first outline: bottoms 3000 and 3000.6 share a section, 3000
      // and 3001 do not.
      if (!flagged[j] && std::fabs(q.bottomElevation - r.bottomElevation) < 1.0 &&
          std::fabs(q.thickness - r.thickness) < 1.0) {
        flagged[j] = 1;
        job.propertySections[j] = s;
      }
    }
  }
  return job.sectionCount;
}

// Depth is the number of other regions that contain a test point just inside the region.
void SortRegionsByDepth(MeshJob& job) {
  const int n = job.propertyCount;
  std::vector<int> offsets(n + 2, 0);
  for (int k = 1; k <= n; ++k) offsets[k + 1] = offsets[k] + job.propertyPointCounts[k];
  std::vector<double> tx(n + 1), ty(n + 1);
  for (int p = 1; p <= n; ++p) {
    const int m = job.propertyPointCounts[p];
    // A copy is turned clockwise, so the rings stored in job keep their direction.
    std::vector<double> rx(m + 1), ry(m + 1);
    for (int i = 1; i <= m; ++i) {
      rx[i] = job.propertyX[offsets[p] + i];
      ry[i] = job.propertyY[offsets[p] + i];
    }
    if (m >= 2) ZivMakeClockwise(m, rx.data(), ry.data());
    int best = 1;
    double bestLength = -1;
    for (int i = 1; i <= m; ++i) {
      const int j = i == m ? 1 : i + 1;
      const double l = std::hypot(rx[j] - rx[i], ry[j] - ry[i]);
      if (l > bestLength) {
        bestLength = l;
        best = i;
      }
    }
    const int j = best == m ? 1 : best + 1;
    const double theta = geobaaf(rx[best], ry[best], rx[j], ry[j]);
    // Moves one unit to the right of the longest edge, which is inward on a clockwise ring. For an
    // edge along positive x, theta is 0 and the shift is (0, -1).
    tx[p] = 0.5 * (rx[best] + rx[j]) + std::sin(theta);
    ty[p] = 0.5 * (ry[best] + ry[j]) - std::cos(theta);
  }
  std::vector<int> depth(n + 1, 0);
  for (int p = 1; p <= n; ++p) {
    for (int q = 1; q <= n; ++q) {
      if (q == p) continue;
      if (job.propertyXMin[q] > job.propertyXMax[p] || job.propertyXMax[q] < job.propertyXMin[p] ||
          job.propertyYMin[q] > job.propertyYMax[p] || job.propertyYMax[q] < job.propertyYMin[p])
        continue;
      if (PointInRing(tx[p], ty[p], job.propertyPointCounts[q], job.propertyX.data(), job.propertyY.data(),
                      offsets[q], 0.01) == 1)
        ++depth[p];
    }
  }
  std::vector<int> order(n + 1);
  for (int k = 1; k <= n; ++k) order[k] = k;
  for (bool swapped = true; swapped;) {
    swapped = false;
    // Deepest first: depths 0, 1, 2 give the order 3, 2, 1. The strict comparison keeps equal
    // regions in their order and lets the loop end.
    for (int k = 1; k < n; ++k)
      if (depth[order[k]] < depth[order[k + 1]]) {
        std::swap(order[k], order[k + 1]);
        swapped = true;
      }
  }
  std::vector<int> counts(n + 1), sections(n + 1);
  std::vector<double> xmin(n + 1), ymin(n + 1), xmax(n + 1), ymax(n + 1), px, py;
  px.push_back(0);
  py.push_back(0);
  // Everything is gathered before job is written, because offsets still refers to the old
  // arrangement.
  for (int k = 1; k <= n; ++k) {
    const int o = order[k];
    counts[k] = job.propertyPointCounts[o];
    sections[k] = job.propertySections[o];
    xmin[k] = job.propertyXMin[o];
    ymin[k] = job.propertyYMin[o];
    xmax[k] = job.propertyXMax[o];
    ymax[k] = job.propertyYMax[o];
    for (int i = 1; i <= counts[k]; ++i) {
      px.push_back(job.propertyX[offsets[o] + i]);
      py.push_back(job.propertyY[offsets[o] + i]);
    }
  }
  for (int k = 1; k <= n; ++k) {
    job.propertyPointCounts[k] = counts[k];
    job.propertySections[k] = sections[k];
    job.propertyXMin[k] = xmin[k];
    job.propertyYMin[k] = ymin[k];
    job.propertyXMax[k] = xmax[k];
    job.propertyYMax[k] = ymax[k];
  }
  for (size_t i = 1; i < px.size(); ++i) {
    job.propertyX[i] = px[i];
    job.propertyY[i] = py[i];
  }
}
