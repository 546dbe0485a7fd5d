#include "entities/PolylineWidening.h"

#include "entities/EntityUtilities.h"

#include <numbers>

V_Cls_GetSteel::V_Cls_GetSteel() {
  m_nSetting = 32;
  m_arrPoints1.SetSize(0, 150);
  m_arrPoints2.SetSize(0, 150);
}

void OffsetSegmentEnd(const zorPoint3D& start, const zorPoint3D& end, double w, zorPoint3D out[2], int atStart) {
  const double a = zorMathEx::GetPoint3dAngle(start, end);
  const zorPoint3D& base = atStart ? start : end;
  out[0] = zorMathEx::PolarPoint3D(base, w, a - std::numbers::pi / 2);
  out[1] = zorMathEx::PolarPoint3D(base, w, a + std::numbers::pi / 2);
}

void MitreOffsetPoint(const zorPoint3D& prev, const zorPoint3D& vertex, const zorPoint3D& next, double w, zorPoint3D out[2]) {
  zorPoint3D inA[2], inP[2], outP[2], outB[2];
  OffsetSegmentEnd(prev, vertex, w, inA, 1);
  OffsetSegmentEnd(prev, vertex, w, inP, 0);
  OffsetSegmentEnd(vertex, next, w, outP, 1);
  OffsetSegmentEnd(vertex, next, w, outB, 0);
  for (int side = 0; side < 2; ++side) {
    zorPoint3D x;
    out[side] = zorMathEx::IntersectSegments(inA[side], inP[side], outP[side], outB[side], x) == 0 ? inP[side] : x;
  }
}

int WidenPolyline(const std::vector<zorPoint3D>& p, double w, std::vector<zorPoint3D>& out) {
  const std::size_t n = p.size();
  if (n < 2) return 0;
  std::vector<zorPoint3D> right(n), left(n);
  for (std::size_t i = 0; i < n; ++i) {
    zorPoint3D pair[2];
    if (i == 0)
      OffsetSegmentEnd(p[0], p[1], w, pair, 1);
    else if (i == n - 1)
      OffsetSegmentEnd(p[n - 2], p[n - 1], w, pair, 0);
    else
      MitreOffsetPoint(p[i - 1], p[i], p[i + 1], w, pair);
    right[i] = pair[0];
    left[i] = pair[1];
  }
  out.assign(right.begin(), right.end());
  out.insert(out.end(), left.rbegin(), left.rend());
  return 1;
}
