#include "readers/SharedHelpers.h"

#include <cmath>

#include "geometry/JCBaseEle.h"
#include "geometry/JCZivLine.h"
#include "memberdesign/RK_C.h"

int IsLinePositive(const geLine2d& line, double tol) {
  const gePoint2d& p1 = line.Point1();
  const gePoint2d& p2 = line.Point2();
  if (std::fabs(p1.x - p2.x) > tol) return p2.x > p1.x ? 1 : 0;
  return p2.y > p1.y ? 1 : 0;
}

int IsGridLineInRoom(JCZivLine& line, JCBaseEle& ele) {
  gePoint2dArray& pts = line.GetPosArray();
  if (pts.GetCount() < 2) return 0;
  const gePolygon2d& poly = ele.GetPoly();
  return poly.PtIn(pts.GetAt(0), xTol::kTolApprox) && poly.PtIn(pts.GetAt(1), xTol::kTolApprox) ? 1 : 0;
}

void RotatePolygon(gePolygon2d& target, const gePoint2dArray& source, const geVector2d& dir) {
  for (int i = 0; i < source.GetCount(); ++i) {
    const gePoint2d& p = source.GetAt(i);
    target.AddVertex(gePoint2d(dir.x * p.x + dir.y * p.y, dir.x * p.y - dir.y * p.x));
  }
}

namespace {
struct SteelGrade {
  int code;    // member-library steel code
  float fyk;   // characteristic strength, N/mm²
};
constexpr SteelGrade kGrades[14] = {{1, 235},  {12, 300}, {2, 335},  {3, 400},  {13, 500}, {4, 400},  {14, 600},
                                    {15, 630}, {31, 400}, {32, 500}, {33, 600}, {41, 280}, {42, 420}, {43, 520}};
const SteelGrade& Grade(int grade) { return kGrades[(grade >= 1 && grade <= 14) ? grade - 1 : 0]; }
}  // namespace

float GetRebarFyDesign(int grade) {
  const int code = Grade(grade).code;
  float fy = 0, fyc = 0, es = 0;
  steel_strength(&code, &fy, &fyc, &es);
  return fy;
}

void GetRebarFykDefault(int grade, float& fyk1, float& fyk2) { fyk1 = fyk2 = Grade(grade).fyk; }
