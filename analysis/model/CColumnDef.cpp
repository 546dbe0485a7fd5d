/*
 * Holds a column section definition and derives its geometry from Poly, a comma-separated list of
 * integers. The list is parsed into values that feed either sect, the section used for outlines,
 * or a temporary geShape, used for the centroid and principal axis. GetPolyConVex reads sect, so a
 * changed Poly reaches it only after SetGeColSect, while GetShapeCenter parses the text afresh on
 * each call.
 */
#include "model/CColumnDef.h"

#include <cmath>
#include <cwchar>
#include <new>
#include <stdexcept>
#include <vector>

#include "common/ComFunc.h"
#include "geometry/Ziv.h"
#include "geometry/gePolyCurve.h"
#include "geometry/gePolygon2d.h"
#include "geometry/geShape.h"
#include "winapi/WinCrt.h"

CColumnDef::CColumnDef(const CColumnDef& src) { copy(src); }

CColumnDef& CColumnDef::operator=(const CColumnDef& src) {
  if (this != &src) copy(src);
  return *this;
}

CColumnDef::~CColumnDef() = default;

CColumnDef* CColumnDef::clone() const { return new (std::nothrow) CColumnDef(*this); }

// The copy constructor and the assignment both come here, so a new field is carried over only once
// it is listed below.
void CColumnDef::copy(const CColumnDef& src) {
  if (this == &src) return;
  m_nID = src.m_nID;
  B = src.B;
  H = src.H;
  k = src.k;
  b = src.b;
  h = src.h;
  u = src.u;
  t = src.t;
  d = src.d;
  f = src.f;
  l = src.l;
  m = src.m;
  p = src.p;
  igzz = src.igzz;
  b1 = src.b1;
  name = src.name;
  Poly = src.Poly;
  sect.Copy(src.sect);
}

void CColumnDef::AnalysisPoly(int& count, int* values, int capacity) const {
  count = ComFunc::GetSubNum(Poly, L',');
  // A list too long for the buffer is refused whole: count becomes 0 and values stays untouched.
  if (count > capacity) {
    count = 0;
    return;
  }
  const wchar_t* rest = Poly.GetString();
  for (int i = 0; i < count; ++i) {
    // _wtoi stops at the comma, so each item is read in place without splitting the text; an item
    // that is empty or not a number gives 0.
    values[i] = rest ? _wtoi(rest) : 0;
    const wchar_t* comma = rest ? std::wcschr(rest, L',') : nullptr;
    rest = comma ? comma + 1 : nullptr;
  }
}

namespace {
// Poly parsed into a buffer large enough for every item.
std::vector<int> ParsePoly(const CColumnDef& def) {
  const int items = ComFunc::GetSubNum(def.Poly, L',');
  // At least one element is kept so that data() points to real storage even for an empty list; the
  // resize below then drops it.
  std::vector<int> values(static_cast<std::size_t>(items > 0 ? items : 1), 0);
  int count = 0;
  def.AnalysisPoly(count, values.data(), items);
  values.resize(static_cast<std::size_t>(count));
  return values;
}

bool IsPolygonListKind(int kind) { return kind == 26 || (kind >= 301 && kind <= 304); }
}  // namespace

void CColumnDef::SetGeColSect() {
  const std::vector<int> values = ParsePoly(*this);
  sect.SetSectValue(static_cast<int>(values.size()), values.data());
}

void CColumnDef::GetPolyConVex(gePolyCurve& outline) const {
  sect.GetPolyCurve(outline);
  // Circular sections and those marked to be kept as they are return before the hull is taken,
  // which would turn them into plain polygons.
  if (sect.IsCircle() || sect.IsCircular() || sect.IsOutlineAsIs()) return;
  gePolygon2d polygon;
  outline.AsPolygon(polygon, xTol::kTolApprox);
  const int n = polygon.NumVerts();
  if (n < 3) return;
  // The hull routine counts from 1, so element 0 stays unused. The hull bridges recesses: an L
  // section with 6 corners comes back with 5.
  std::vector<double> xs(static_cast<std::size_t>(n) + 1), ys(xs.size());
  for (int i = 0; i < n; ++i) {
    xs[static_cast<std::size_t>(i) + 1] = polygon.VertexAt(i).x;
    ys[static_cast<std::size_t>(i) + 1] = polygon.VertexAt(i).y;
  }
  std::vector<double> hx(1000), hy(1000);
  int m = 0;
  ZivConvexHull(n, xs.data(), ys.data(), m, hx.data(), hy.data());
  outline.RemoveAll();
  for (int i = 1; i <= m; ++i) outline.Add(gePoint2d(hx[static_cast<std::size_t>(i)], hy[static_cast<std::size_t>(i)]));
}

// The caller must delete shape, which can be null when count is below 1. The result tells the
// route taken, 0 for polygon lists and 1 otherwise, not success.
int CColumnDef::GeShape(int count, const int* values, geShape*& shape, geEncasedSteel& steel) {
  shape = nullptr;
  float area = 0.0f;
  if (count < 1 || !IsPolygonListKind(values[0])) {
    if (count >= 1) shape = geShape::CreateByValue(steel, area, count, values);
    return 1;
  }
  try {
    shape = geShape::CreateBy26Sect(count, values, nullptr);
  } catch (const std::exception&) {
    shape = nullptr;
  }
  int width = 123, height = 123;
  // An outline of two vertices or fewer is replaced by a kind 1 shape of the same size in whole
  // units. A side under 2 falls back to 123, so 300 × 1 becomes 300 × 123.
  if (shape && shape->Outline().NumVerts() <= 2) {
    width = static_cast<int>(shape->Width());
    height = static_cast<int>(shape->Height());
    if (width < 2) width = 123;
    if (height < 2) height = 123;
    delete shape;
    shape = nullptr;
  }
  if (!shape) shape = geShape::CreateByValue(steel, area, 1, width, height, 0, 0, 0, 0, 0, 0, 0, 0);
  return 0;
}

int CColumnDef::GetShapeCenter() const {
  double x = 0.0, y = 0.0, a = 0.0;
  return GetShapeCenter(x, y, a);
}

int CColumnDef::GetShapeCenter(double& offX, double& offY, double& angle) const {
  offX = offY = angle = 0.0;
  if (Poly.IsEmpty()) return 0;
  const std::vector<int> values = ParsePoly(*this);
  if (values.empty()) return 0;
  geShape* shape = nullptr;
  geEncasedSteel steel;
  GeShape(static_cast<int>(values.size()), values.data(), shape, steel);
  if (!shape) return 0;
  const gePoint2d c = shape->Center();
  offX = c.x;
  offY = c.y;
  // Principal axis: tan 2θ = −2·Ixy / (Ix − Iy) about the centroid.
  double para[6] = {0, 0, 0, 0, 0, 0};
  shape->Outline().GetZivPara(para);
  // The limit scales with the moments, so rounding noise in a symmetric section leaves the angle
  // at 0 instead of letting atan2 jump to 90°. With Ix = 3, Iy = 1 and Ixy = -1 the angle is
  // 0.5·atan2(2, 2) = 22.5°.
  if (std::fabs(para[5]) > 1e-9 * (std::fabs(para[3]) + std::fabs(para[4]) + 1.0))
    angle = 0.5 * std::atan2(-2.0 * para[5], para[3] - para[4]);
  delete shape;
  return 1;
}
