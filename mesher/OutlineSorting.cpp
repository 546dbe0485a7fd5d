// Outline sorting by kind and the flat copies of the outline lists.
#include <algorithm>
#include <vector>

#include "MeshJob.h"
#include "MeshStages.h"
#include "RingList.h"

void SplitOutlinesByKind(MeshJob& job) {
  job.levelOpeningCount = 0;
  job.levelStripCount = 0;
  job.pitCount = 0;
  int openingPoints = 0, stripPoints = 0, pitPoints = 0, kept = 0, keptPoints = 0;
  for (int k = 1, off = 0; k <= job.outlineCount; off += job.outlines[k].pointCount, ++k) {
    const MeshRegion r = job.outlines[k];
    const int n = r.pointCount;
    if (r.code == 999999) {
      if (job.levelOpeningCount + 1 < MeshJob::kLevelRings && openingPoints + n < MeshJob::kLevelRingPoints) {
        job.levelOpeningPointCounts[++job.levelOpeningCount] = n;
        for (int p = 1; p <= n; ++p) {
          ++openingPoints;
          job.levelOpeningX[openingPoints] = job.outlineX[off + p];
          job.levelOpeningY[openingPoints] = job.outlineY[off + p];
        }
      }
      continue;
    }
    if (r.code > 800000 && r.code < 900000) {
      if (job.levelStripCount + 1 < MeshJob::kLevelRings && stripPoints + n < MeshJob::kLevelRingPoints) {
        const int i = ++job.levelStripCount;
        job.levelStripPointCounts[i] = n;
        job.levelStripTags[i] = r.code - 800000;
        for (int p = 1; p <= n; ++p) {
          ++stripPoints;
          job.levelStripX[stripPoints] = job.outlineX[off + p];
          job.levelStripY[stripPoints] = job.outlineY[off + p];
        }
      }
      continue;
    }
    if (r.code >= 3000 && r.code <= 3998 && job.pitCount + 1 < MeshJob::kPits &&
        pitPoints + n < MeshJob::kPitPoints) {
      MeshRegion pit;
      pit.pointCount = n;
      pit.bottomElevation = r.bottomElevation;
      pit.lowerSlab = r.lowerSlab;
      pit.thickness = r.lowerSlab;  // a pit is meshed with the thickness of its bottom slab
      job.pits[++job.pitCount] = pit;
      for (int p = 1; p <= n; ++p) {
        ++pitPoints;
        job.pitX[pitPoints] = job.outlineX[off + p];
        job.pitY[pitPoints] = job.outlineY[off + p];
      }
    }
    // Everything that is neither an opening nor a strip outline stays (800,000 and 900,000 too).
    {
      job.outlines[++kept] = r;
      for (int p = 1; p <= n; ++p) {
        ++keptPoints;
        job.outlineX[keptPoints] = job.outlineX[off + p];
        job.outlineY[keptPoints] = job.outlineY[off + p];
      }
    }
  }
  job.outlineCount = kept;
}

int FlattenOutlines(MeshJob& job) {
  int slabs = 0, points = 0;
  job.flatCount = 0;
  for (int k = 1, off = 0; k <= job.outlineCount && k < MeshJob::kFlat; off += job.outlines[k].pointCount, ++k) {
    MeshRegion& r = job.outlines[k];
    const int n = r.pointCount;
    if (points + n >= MeshJob::kFlatPoints) break;
    double xmin, ymin, xmax, ymax;
    CopyRingWithBox(n, job.outlineX.data(), job.outlineY.data(), off, job.flatX.data(), job.flatY.data(), points,
                    xmin, ymin, xmax, ymax);
    if (r.code < 1000) ++slabs;
    job.flatPierFlags[k] = 0;
    if (r.thickness > 999999) {
      job.flatPierFlags[k] = 1;
      r.thickness -= 1000000.0;
    }
    job.flatPointCounts[k] = n;
    job.flatCodes[k] = r.code;
    job.flatBottom[k] = r.bottomElevation;
    job.flatThickness[k] = r.thickness;
    job.flatSurfaceLoad[k] = r.surfaceLoad;
    job.flatDeadLoad[k] = r.deadLoad;
    job.flatLiveLoad[k] = r.liveLoad;
    job.flatXMin[k] = xmin;
    job.flatYMin[k] = ymin;
    job.flatXMax[k] = xmax;
    job.flatYMax[k] = ymax;
    job.flatCount = k;
  }
  return slabs;
}

int FlattenPropertyRegions(MeshJob& job) {
  int points = 0;
  job.propertyCount = 0;
  for (int k = 1, off = 0; k <= job.outlineCount && k < MeshJob::kProperty; off += job.outlines[k].pointCount, ++k) {
    const int n = job.outlines[k].pointCount;
    if (points + n >= MeshJob::kPropertyPoints) break;
    double xmin, ymin, xmax, ymax;
    CopyRingWithBox(n, job.outlineX.data(), job.outlineY.data(), off, job.propertyX.data(), job.propertyY.data(),
                    points, xmin, ymin, xmax, ymax);
    job.propertyPointCounts[k] = n;
    job.propertyXMin[k] = xmin;
    job.propertyYMin[k] = ymin;
    job.propertyXMax[k] = xmax;
    job.propertyYMax[k] = ymax;
    job.propertyCount = k;
  }
  return job.propertyCount;
}
