// Segment de-duplication and splitting of the level segments at the constraint points.
#include <cmath>
#include <vector>

#include "MeshJob.h"
#include "MeshStages.h"
#include "geometry/Ziv.h"

namespace {

// Matches segments drawn the same way or reversed. The comparison is strict, so a tol of 0 matches
// nothing.
bool Repeats(double tol, int i, int j, const double* x1, const double* y1, const double* x2, const double* y2) {
  auto near = [tol](double a, double b) { return std::fabs(a - b) < tol; };
  if (near(x1[i], x1[j]) && near(y1[i], y1[j]) && near(x2[i], x2[j]) && near(y2[i], y2[j])) return true;
  return near(x1[i], x2[j]) && near(y1[i], y2[j]) && near(x2[i], x1[j]) && near(y2[i], y1[j]);
}

}  // namespace

// Works in two passes. Segments with c of zero or more first remove their repeats anywhere in the
// list, then the survivors are compared in pairs. With keepFirst 0 the first pass also drops those
// segments themselves, with or without a repeat, and the second drops both partners.
void RemoveDuplicateSegments(int keepFirst, double tol, int& n, double* x1, double* y1, double* x2, double* y2,
                             int* a, int* b, int* c) {
  std::vector<char> removed(n + 1, 0);
  for (int i = 1; i <= n; ++i) {
    if (c[i] < 0 || removed[i]) continue;
    // Starts at 1, not i + 1, because a repeat with a negative c may stand earlier in the list and
    // must still give way.
    for (int j = 1; j <= n; ++j)
      if (j != i && Repeats(tol, i, j, x1, y1, x2, y2)) removed[j] = 1;
    if (keepFirst == 0) removed[i] = 1;
  }
  for (int i = 1; i <= n; ++i) {
    if (removed[i]) continue;
    for (int j = i + 1; j <= n; ++j)
      if (!removed[j] && Repeats(tol, i, j, x1, y1, x2, y2)) {
        removed[j] = 1;
        // The inner loop runs on after i is marked, so a third copy is found too.
        if (keepFirst == 0) removed[i] = 1;
      }
  }
  int m = 0;
  for (int i = 1; i <= n; ++i) {
    if (removed[i]) continue;
    // m never passes i, so packing in place overwrites only entries already read.
    ++m;
    x1[m] = x1[i];
    y1[m] = y1[i];
    x2[m] = x2[i];
    y2[m] = y2[i];
    a[m] = a[i];
    if (b != nullptr) b[m] = b[i];
    c[m] = c[i];
  }
  n = m;
}

// A constraint point is used up by the first segment that holds it, so it splits at most one. Only
// the segments present on entry are examined; appended pieces are not split again.
void SplitConstraintsAtPoints(MeshJob& job) {
  SegmentList& s = job.arrangedSegments;
  const int entry = s.count;
  const int capacity = static_cast<int>(s.x1.size()) - 1;
  std::vector<char> consumed(job.constraintPointCount + 1, 0);
  std::vector<char> replaced(capacity + 1, 0);
  for (int j = 1; j <= entry; ++j) {
    const double theta = geobaaf(s.x2[j] - s.x1[j], s.y2[j] - s.y1[j]);
    std::vector<double> keys{0.0, 0.0}, px{0.0, s.x1[j]}, py{0.0, s.y1[j]};
    for (int p = 1; p <= job.constraintPointCount; ++p) {
      if (consumed[p]) continue;
      const double cx = job.constraintPointX[p], cy = job.constraintPointY[p];
      const int on = ZivPointOnSegment(100.0, cx, cy, s.x1[j], s.y1[j], s.x2[j], s.y2[j]);
      if (on == 2) {
        consumed[p] = 1;
      } else if (on == 1) {
        double sx, sy, qx, qy;
        // In axes turned by theta, the point keeps its coordinate along the segment and takes the
        // start's coordinate across it. Turning back gives a point on the segment's line, so the
        // pieces stay straight.
        RotateCoordAxis(s.x1[j], s.y1[j], theta, sx, sy);
        RotateCoordAxis(cx, cy, theta, qx, qy);
        double fx, fy;
        RotateCoordAxis(qx, sy, -theta, fx, fy);
        px.push_back(fx);
        py.push_back(fy);
        keys.push_back(std::hypot(fx - s.x1[j], fy - s.y1[j]));
        consumed[p] = 1;
      }
    }
    if (keys.size() <= 2) continue;
    px.push_back(s.x2[j]);
    py.push_back(s.y2[j]);
    keys.push_back(std::hypot(s.x2[j] - s.x1[j], s.y2[j] - s.y1[j]));
    int m = static_cast<int>(keys.size()) - 1;
    // Points are found in list order, so they are sorted by distance from the start. A segment of
    // length 10 with points at 7 and 3 has keys 0, 7, 3, 10, sorted to 0, 3, 7, 10, which makes
    // three pieces.
    ZivSortByKey(100.0, m, keys.data(), px.data(), py.data());
    replaced[j] = 1;
    for (int k = 1; k < m && s.count + 1 <= capacity; ++k) {
      const int i = ++s.count;
      s.x1[i] = px[k];
      s.y1[i] = py[k];
      s.x2[i] = px[k + 1];
      s.y2[i] = py[k + 1];
      s.kind[i] = s.kind[j];
    }
  }
  int m = 0;
  for (int i = 1; i <= s.count; ++i) {
    // Pieces lie above entry, where replaced has no meaning for this test.
    if (i <= entry && replaced[i]) continue;
    ++m;
    s.x1[m] = s.x1[i];
    s.y1[m] = s.y1[i];
    s.x2[m] = s.x2[i];
    s.y2[m] = s.y2[i];
    s.kind[m] = s.kind[i];
  }
  s.count = m;
  int kept = 0;
  for (int p = 1; p <= job.constraintPointCount; ++p) {
    if (consumed[p]) continue;
    ++kept;
    job.constraintPointX[kept] = job.constraintPointX[p];
    job.constraintPointY[kept] = job.constraintPointY[p];
  }
  job.constraintPointCount = kept;
}
