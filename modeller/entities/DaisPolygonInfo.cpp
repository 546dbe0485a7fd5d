// The export of the cap outline classification, and the outline offset and corner cut services.
#include "entities/DaisPolygonInfo.h"

#include <algorithm>
#include <vector>

#include "geometry/zorZiv.h"

bool OffsetCurvePoints(const zorPolyCurve2D& curve, double d, std::vector<zorPoint2D>& pts) {
  zorPolyCurve2D grown;
  pts.clear();
  if (!curve.Offset(d, grown)) return false;
  int n = 0;
  grown.GetPt(pts, n, 0, 0.5235, 0.00872670164);
  // GetPt reports the number of valid points in n; the vector is cut to it so that callers can
  // rely on size().
  pts.resize(static_cast<std::size_t>(n));
  return n > 0;
}

bool OffsetLineListOutline(const std::vector<zorZiv::zorLine3D>& segments, double d, zorPoint2D* out, int& count) {
  count = 0;
  if (segments.empty()) return false;
  const double precision = zorZiv::zorUtil::GetPrecision();
  std::vector<zorPolyCurve2D> curves;
  // Elevations are dropped here. Each segment starts as a curve of its own, and the merge below
  // replaces them by joined ones.
  for (const zorZiv::zorLine3D& s : segments) {
    zorPolyCurve2D c;
    c.Add(zorPoint2D(s.start.x, s.start.y));
    c.Add(zorPoint2D(s.end.x, s.end.y));
    curves.push_back(c);
  }
  zorZiv::zorMergeCurve::MergerPlCurve(curves, precision);
  std::vector<zorPoint2D> outline;
  for (const zorPolyCurve2D& curve : curves) {
    std::vector<zorPoint2D> pts;
    if (!OffsetCurvePoints(curve, d, pts)) continue;
    if (outline.empty()) {
      outline = pts;
      continue;
    }
    // When the union falls into separate parts only the largest goes on to the next curve; when it
    // yields nothing, the outline so far is kept.
    const auto united = zorMath::PolygonOp(outline, pts, 3, precision);
    const int largest = zorMath::PolygonMaxArea(united);
    if (largest >= 0) outline = united[static_cast<std::size_t>(largest)];
  }
  // The array behind out carries no size, so this limit is what bounds the copy. count is still 0
  // on this return.
  if (outline.empty() || outline.size() > 100) return false;
  std::copy(outline.begin(), outline.end(), out);
  count = static_cast<int>(outline.size());
  return true;
}

bool CutCornerParallel(const zorPoint2D& p, const zorPoint2D& o, const zorPoint2D& r, const zorPoint2D& u,
                       zorPoint2D out[2]) {
  // For r (0,0), u (300,0) and p (50,80) the second point is (350,80), a line through p parallel
  // to r → u.
  const zorLine2D cut(p, zorPoint2D(p.x + (u.x - r.x), p.y + (u.y - r.y)));
  const double precision = zorZiv::zorUtil::GetPrecision();
  return zorMath::LineLineIns(cut, zorLine2D(o, r), out[0], precision, 0.08748866352) &&
         zorMath::LineLineIns(cut, zorLine2D(o, u), out[1], precision, 0.08748866352);
}

extern "C" __attribute__((visibility("default"))) double GetDaisPolygonInfo(double* xs, double* ys, int64_t* count,
                                                                            int64_t* shape) {
  *shape = 0;
  // Only the low 32 bits count: 0x100000006 is read as 6, and a set bit 31 gives a negative n,
  // which is rejected.
  const int n = static_cast<int>(static_cast<uint32_t>(*count & 0xffffffff));
  if (n <= 0 || xs == nullptr || ys == nullptr) return 0.0;
  std::vector<zorPoint2D> pts(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) pts[i] = zorPoint2D(xs[i], ys[i]);
  const double angle = ClassifyDaisPolygon(pts.data(), n, shape);
  for (int i = 0; i < n; ++i) {
    xs[i] = pts[i].x;
    ys[i] = pts[i].y;
  }
  return angle;
}
