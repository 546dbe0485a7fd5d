// Level selection: copies the entries of one level into the level lists and marks them taken.
#include <algorithm>
#include <cmath>
#include <vector>

#include "MeshGeneration.h"
#include "MeshJob.h"
#include "MeshStages.h"
#include "RingList.h"

namespace {

// Picks the entries of one elevation out of the job's packed, 1-based lists and copies them into
// the level lists that the later stages change freely. Each source list has its own row of taken
// flags, indexed by this enum, so an entry is not copied twice until the caller zeroes the flags.
// Outlines, openings, strips, line loads and beams are appended after what the level list already
// holds, so the caller resets those counts first. Support lines, beam outlines, columns and piles
// restart from zero, and columns and piles are copied with neither flag nor level test.
enum TakenList { kTakenRegions, kTakenOpenings, kTakenStrips, kTakenLineLoads, kTakenSupportLines, kTakenBeams };

// The band is open on both sides: at level 0 a value of 99.9 or -99.9 belongs to it, 100 does not.
bool InBand(double value, double level) { return std::fabs(value - level) < 100.0; }

}  // namespace

int SelectRaftOutlinesOfLevel(MeshJob& job, double level) {
  auto& taken = job.takenFlags[kTakenRegions];
  int copied = 0, offset = 0, points = 0;
  // Rings are stored end to end without a start index, so the write position is the sum of the
  // point counts already held.
  for (int k = 1; k <= job.outlineCount; ++k) points += job.outlines[k].pointCount;
  // The offset moves on in the loop header so that a skipped region still has its points stepped
  // over: after regions of 4 and 5 points the third ring starts at index 10.
  for (int k = 1; k <= job.regionCount; offset += job.regions[k].pointCount, ++k) {
    const MeshRegion& r = job.regions[k];
    if (taken[k] || !InBand(r.baseZ, level)) continue;
    // Tested before the flag is set, so a region that finds no room stays free. The break ends the
    // selection, even if a later, smaller ring would fit.
    if (job.outlineCount + 1 >= MeshJob::kOutlines || points + r.pointCount >= MeshJob::kOutlinePoints) break;
    taken[k] = 1;
    // A copy is needed because the outline's elevation is set to zero while the region keeps its
    // own.
    MeshRegion w = r;
    w.baseZ = 0;
    job.outlines[++job.outlineCount] = w;
    for (int p = 1; p <= r.pointCount; ++p) {
      ++points;
      job.outlineX[points] = job.regionX[offset + p];
      job.outlineY[points] = job.regionY[offset + p];
    }
    ++copied;
  }
  return copied;
}

namespace {

// Copies the free rings of a packed list into a level list (no level test).
int SelectRings(MeshStore<std::uint8_t>& taken, int count, const MeshStore<int>& counts, const int* tags,
                const MeshStore<double>& x, const MeshStore<double>& y, int& outCount, MeshStore<int>& outCounts,
                MeshStore<int>* outTags, MeshStore<double>& ox, MeshStore<double>& oy) {
  int copied = 0, offset = 0, points = 0;
  // Sums the points of the rings already in the target, so that new ones go behind them.
  for (int k = 1; k < outCount + 1; ++k) points += outCounts[k];
  for (int k = 1; k <= count; offset += counts[k], ++k) {
    if (taken[k]) continue;
    // The room comes from the sizes of the target stores; as slot 0 is unused, a store of 10
    // counts takes 9 rings.
    if (outCount + 1 >= static_cast<int>(outCounts.size()) || points + counts[k] >= static_cast<int>(ox.size())) break;
    taken[k] = 1;
    ++outCount;
    outCounts[outCount] = counts[k];
    // Tags travel only when both sides have them: strips pass them, openings pass null for both.
    if (outTags != nullptr && tags != nullptr) (*outTags)[outCount] = tags[k];
    for (int p = 1; p <= counts[k]; ++p) {
      ++points;
      ox[points] = x[offset + p];
      oy[points] = y[offset + p];
    }
    ++copied;
  }
  return copied;
}

}  // namespace

int SelectOpeningsOfLevel(MeshJob& job) {
  return SelectRings(job.takenFlags[kTakenOpenings], job.openingCount, job.openingPointCounts, nullptr, job.openingX,
                     job.openingY, job.levelOpeningCount, job.levelOpeningPointCounts, nullptr, job.levelOpeningX,
                     job.levelOpeningY);
}

int SelectStripsOfLevel(MeshJob& job) {
  return SelectRings(job.takenFlags[kTakenStrips], job.stripCount, job.stripPointCounts, job.stripTags.data(),
                     job.stripX, job.stripY, job.levelStripCount, job.levelStripPointCounts, &job.levelStripTags,
                     job.levelStripX, job.levelStripY);
}

int SelectLineLoadsOfLevel(MeshJob& job, double level) {
  auto& taken = job.takenFlags[kTakenLineLoads];
  int copied = 0;
  for (int k = 1; k <= job.lineLoadCount; ++k) {
    if (taken[k] || !InBand(job.lineLoadZ[k], level)) continue;
    if (job.levelLineLoadCount + 1 >= MeshJob::kLineLoads) break;
    taken[k] = 1;
    ++job.levelLineLoadCount;
    // Only the two node numbers go over; the elevation served just for the band test.
    job.levelLineLoadStart[job.levelLineLoadCount] = job.lineLoadStart[k];
    job.levelLineLoadEnd[job.levelLineLoadCount] = job.lineLoadEnd[k];
    ++copied;
  }
  return copied;
}

int SelectSupportLinesOfLevel(MeshJob& job, double level) {
  auto& taken = job.takenFlags[kTakenSupportLines];
  int copied = 0;
  // The list is rebuilt here, but the taken flags still hold: a second call without zeroing them
  // gives an empty list.
  job.levelSupportLineCount = 0;
  for (int k = 1; k <= job.supportLineCount; ++k) {
    const SupportLine& s = job.supportLines[k];
    if (taken[k] || !InBand(s.baseZ, level)) continue;
    taken[k] = 1;
    SupportLine l = s;
    l.baseZ = 0;
    job.levelSupportLines[++job.levelSupportLineCount] = l;
    ++copied;
  }
  return copied;
}

// Works in two parts: new beams are appended to the level list, then the outlines are rebuilt from
// the whole of that list. The return value counts the newly taken beams, not the outlines.
int SelectBeamsOfLevel(MeshJob& job, double level, double meshSize) {
  auto& taken = job.takenFlags[kTakenBeams];
  int copied = 0;
  for (int k = 1; k <= job.beamCount; ++k) {
    const BeamLine& b = job.beams[k];
    if (taken[k] || !InBand(b.baseZ, level)) continue;
    taken[k] = 1;
    // Copied field by field, so the elevation and the end extensions of the source beam do not
    // reach the level beam.
    BeamLine l;
    l.startNode = b.startNode;
    l.endNode = b.endNode;
    l.gridValue = b.gridValue;
    l.gridLine = b.gridLine;
    l.offset = b.offset;
    l.width = b.width;
    job.levelBeams[++job.levelBeamCount] = l;
    ++copied;
  }
  const int n = job.levelBeamCount;
  // The outline builder takes parallel arrays; slot 0 is left unused to keep the 1-based
  // numbering.
  std::vector<int> start(n + 1), end(n + 1), centre(n + 1), offset(n + 1), width(n + 1);
  for (int k = 1; k <= n; ++k) {
    start[k] = job.levelBeams[k].startNode;
    end[k] = job.levelBeams[k].endNode;
    centre[k] = job.levelBeams[k].gridValue;
    offset[k] = job.levelBeams[k].offset;
    width[k] = job.levelBeams[k].width;
  }
  quorvel::PolyList outlines;
  quorvel::GridMesher::BuildBeamOutlines(meshSize, job.nodeX.data(), job.nodeY.data(), n, start.data(), end.data(),
                                         centre.data(), offset.data(), width.data(), outlines);
  job.beamOutlineCount = 0;
  int points = 0;
  for (int o = 1; o <= outlines.count; ++o) {
    const int m = outlines.sizes[o];
    if (job.beamOutlineCount + 1 >= MeshJob::kBeamOutlines || points + m >= MeshJob::kBeamOutlinePoints) break;
    const int i = ++job.beamOutlineCount;
    job.beamOutlinePointCounts[i] = m;
    double xmin, ymin, xmax, ymax;
    CopyRingWithBox(m, outlines.xs.data(), outlines.ys.data(), outlines.Offset(o), job.beamOutlineX.data(),
                    job.beamOutlineY.data(), points, xmin, ymin, xmax, ymax);
    job.beamOutlineXMin[i] = xmin;
    job.beamOutlineYMin[i] = ymin;
    job.beamOutlineXMax[i] = xmax;
    job.beamOutlineYMax[i] = ymax;
  }
  return copied;
}

int CopyColumnList(MeshJob& job) {
  job.levelColumnCount = 0;
  // Columns beyond the room of the level store are left out, and the returned count tells how many
  // went over.
  for (int k = 1; k <= job.columnCount && k < MeshJob::kCentres; ++k) {
    job.levelColumnNode[k] = job.columnNode[k];
    job.levelColumnAngle[k] = job.columnAngle[k];
    job.levelColumnX[k] = job.columnX[k];
    job.levelColumnY[k] = job.columnY[k];
    job.levelColumnOnLine[k] = job.columnOnLine[k];
    job.levelColumnCount = k;
  }
  return job.levelColumnCount;
}

int CopyPileList(MeshJob& job) {
  job.levelPileCount = 0;
  for (int k = 1; k <= job.pileCount && k < MeshJob::kPiles; ++k) {
    job.levelPileX[k] = job.pileX[k];
    job.levelPileY[k] = job.pileY[k];
    job.levelPileAngle[k] = job.pileAngle[k];
    job.levelPileKind[k] = job.pileKind[k];
    job.levelPileLength[k] = job.pileLength[k];
    job.levelPileCount = k;
  }
  return job.levelPileCount;
}
