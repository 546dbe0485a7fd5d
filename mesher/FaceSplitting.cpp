// Faces split along new lines between their rings before they are meshed.
#include <vector>

#include "MeshGeneration.h"
#include "MeshJob.h"
#include "MeshStages.h"

using quorvel::GridMesher;
using quorvel::PolyList;

// Cuts faces into pieces with GridMesher::SplitRegionsAtReflexCorners, and cuts the pieces again
// while that yields two or more. It works on copies of the job's face lists: a split face is
// marked, its pieces go to the end, and the same loop reaches them later. Finally the unmarked
// entries are packed back into the job.
void SplitFaces(MeshJob& job, double h) {
  std::vector<char> marks(static_cast<size_t>(job.faceCount) + 1, 0);
  std::vector<int> counts(job.facePointCounts.begin(), job.facePointCounts.begin() + job.faceCount + 1);
  std::vector<int> kinds(job.faceKinds.begin(), job.faceKinds.begin() + job.faceCount + 1);
  int total = 0;
  for (int k = 1; k <= job.faceCount; ++k) total += counts[k];
  std::vector<double> fx(job.faceX.begin(), job.faceX.begin() + total + 1);
  std::vector<double> fy(job.faceY.begin(), job.faceY.begin() + total + 1);
  auto extract = [&](int k, PolyList& face) {
    face.Clear();
    if (kinds[k] == 12332) return false;
    // Marked entries count here too, because their points stay in the copies.
    int off = 0;
    for (int i = 1; i < k; ++i) off += counts[i];
    face.Append(counts[k], fx.data() + off, fy.data() + off, kinds[k]);
    off += counts[k];
    for (int i = k + 1; i < static_cast<int>(counts.size()) && kinds[i] == 12332; ++i) {
      face.Append(counts[i], fx.data() + off, fy.data() + off, 12332);
      off += counts[i];
    }
    return true;
  };
  // The list grows while it is walked, so its size is read anew each time; 50000 bounds the
  // repeated splitting.
  for (int j = 1; j < static_cast<int>(counts.size()) && j < 50000; ++j) {
    if (kinds[j] == 12332 || marks[j]) continue;
    PolyList face, pieces;
    if (!extract(j, face)) continue;
    const int n = GridMesher::SplitRegionsAtReflexCorners(face, h, job.ringPointCount, job.ringX.data(),
                                                          job.ringY.data(), pieces);
    if (n < 2 || pieces.count < 2) continue;
    marks[j] = 1;
    // Holes are marked with their face; left unmarked, they would end up behind an earlier face
    // and be taken for its holes.
    for (int i = j + 1; i < static_cast<int>(counts.size()) && kinds[i] == 12332; ++i) marks[i] = 1;
    for (int p = 1; p <= pieces.count; ++p) {
      counts.push_back(pieces.sizes[p]);
      kinds.push_back(pieces.kinds[p]);
      marks.push_back(0);
      const int off = pieces.Offset(p);
      fx.insert(fx.end(), pieces.xs.begin() + off + 1, pieces.xs.begin() + off + 1 + pieces.sizes[p]);
      fy.insert(fy.end(), pieces.ys.begin() + off + 1, pieces.ys.begin() + off + 1 + pieces.sizes[p]);
    }
  }
  int faces = 0, points = 0;
  for (int k = 1, off = 0; k < static_cast<int>(counts.size()); off += counts[k], ++k) {
    if (marks[k]) continue;
    // Slot 0 takes part of the room, so the last usable index is one below each limit. The first
    // entry that does not fit ends the copying.
    if (faces + 1 >= MeshJob::kFaces || points + counts[k] >= MeshJob::kFacePoints) break;
    job.facePointCounts[++faces] = counts[k];
    job.faceKinds[faces] = kinds[k];
    for (int p = 1; p <= counts[k]; ++p) {
      ++points;
      job.faceX[points] = fx[off + p];
      job.faceY[points] = fy[off + p];
    }
  }
  job.faceCount = faces;
}

