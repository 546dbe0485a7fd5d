#include "precalc/PileHelpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "precalc/ClsCal_Pile_CZL.h"

namespace {

struct GridFrame {
  double g = 0, f = 0, e = 0, d = 0;  // along in [g, f], across in [e, d]
  int rows = 2, cols = 2;
};

GridFrame MakeFrame(const double origin[2], double spacing, double angleDeg, int n, const zorZiv::zorPoint3D* outline) {
  GridFrame fr;
  const double t = angleDeg * std::numbers::pi / 180.0;
  const double c = std::cos(t), s = std::sin(t);
  for (int i = 0; i < n; ++i) {
    const double dx = outline[i].x - origin[0], dy = outline[i].y - origin[1];
    const double along = dx * c + dy * s, across = -dx * s + dy * c;
    fr.f = std::max(fr.f, along);
    fr.g = std::min(fr.g, along);
    fr.d = std::max(fr.d, across);
    fr.e = std::min(fr.e, across);
  }
  if (spacing > 0.0) {
    fr.rows = std::max(2, static_cast<int>((fr.f - fr.g) / spacing + 1));
    fr.cols = std::max(2, static_cast<int>((fr.d - fr.e) / spacing + 1));
  }
  return fr;
}

}  // namespace

void GetPointsCentroid(int n, const zorZiv::zorPoint3D* points, zorZiv::zorPoint3D& centre) {
  double sx = 0.0, sy = 0.0;
  for (int i = 0; i < n; ++i) {
    sx += points[i].x;
    sy += points[i].y;
  }
  centre = {n > 0 ? sx / n : 0.0, n > 0 ? sy / n : 0.0, 0.0};
}

int PileGridSize(const double origin[2], double spacing, double angleDeg, int n, const zorZiv::zorPoint3D* outline) {
  const GridFrame fr = MakeFrame(origin, spacing, angleDeg, n, outline);
  return fr.rows * fr.cols;
}

void LayoutPilesInPolygon(ClsCal_Pile_CZL& calc, const double origin[2], int& count, zorZiv::zorPoint3D* out,
                          double spacing, double angleDeg, int n, const zorZiv::zorPoint3D* outline,
                          const zorZiv::zorPoint3D* testPolygon) {
  (void)calc;
  count = 0;
  const zorZiv::zorPoint3D o{origin[0], origin[1], 0.0};
  if (n < 3 || ClassGeometory::IsPointInPolygon(n, outline, o) == 0) return;
  const GridFrame fr = MakeFrame(origin, spacing, angleDeg, n, outline);
  const double t = angleDeg * std::numbers::pi / 180.0;
  const double c = std::cos(t), s = std::sin(t);
  const double stepAlong = (fr.f - fr.g) / (fr.rows - 1), stepAcross = (fr.d - fr.e) / (fr.cols - 1);
  for (int i = 0; i < fr.rows; ++i)
    for (int j = 0; j < fr.cols; ++j) {
      const double a = fr.g + i * stepAlong, b = fr.e + j * stepAcross;
      const zorZiv::zorPoint3D p{origin[0] + a * c - b * s, origin[1] + a * s + b * c, 0.0};
      if (ClassGeometory::IsPointInPolygon(n, testPolygon, p) != 0) out[count++] = p;
    }
}

CString ConcatStringW(const CString& text, const wchar_t* tail) {
  CString result = text;
  result += tail;
  return result;
}
