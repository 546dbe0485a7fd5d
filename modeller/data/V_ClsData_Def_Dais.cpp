/*
 * Keeps a pile cap's geometry and piles, and derives its texts, volume, extents and ordering from
 * them. The sign and value of ns steer nearly everything: 0 is a circle sized by D, 2 a rectangle,
 * other positive values a regular polygon, negative values a polygon of -ns sides, and all but the
 * circle are measured from outline. Lengths are in mm and are converted where a text or volume
 * needs metres. SameExceptPiles carries the common part of both comparisons, which differ only in
 * how they match piles. UnifyStepOutlines gives the rings a fixed direction and starting point.
 */
#include "data/V_ClsData_Def_Dais.h"

#include "classlib/CException.h"
#include "w3n/w3nSerializeFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double PlanDistance(const zorZiv::zorPoint3D& a, const zorZiv::zorPoint3D& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Shoelace sum; the modulo joins the last point to the first, so the ring needs no repeated end
// point. The absolute value makes the direction irrelevant, and an empty ring gives 0.
double AbsArea(const std::vector<zorZiv::zorPoint3D>& pts) {
  double s = 0.0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const auto& p = pts[i];
    const auto& q = pts[(i + 1) % pts.size()];
    s += p.x * q.y - q.x * p.y;
  }
  return std::fabs(s) / 2.0;
}

void Rotate(double& x, double& y, double angle) {
  // Radius and angle are both taken before x is overwritten, as y still needs the old x.
  const double r = std::hypot(x, y);
  const double a = std::atan2(y, x) + angle;
  x = r * std::cos(a);
  y = r * std::sin(a);
}

}  // namespace

// The order is scalar fields and texts, step count, heights, diameters, piles, then outlines.
// Storing always writes three steps, whatever nstep is, so unused slots survive too. Reading also
// accepts fewer, and slots past the stored count keep their former content.
void V_ClsData_Def_Dais::Serialize(w3nSerializeFilter* f) {
  V_ClsData_Def_Base::Serialize(f);
  if (f->IsStoring()) {
    *f << ns << means << nstep << npile << ecx << ecy << strRebar1 << strRebar2 << std::int32_t{3};
    for (std::int32_t h : H) *f << h;
    for (double d : D) *f << d;
    *f << static_cast<std::int32_t>(piles.size());
    for (V_ClsData_App_Pile& p : piles) p.Serialize(f);
    for (auto& o : outline) {
      *f << static_cast<std::int32_t>(o.size());
      for (const auto& p : o) *f << p.x << p.y << p.z;
    }
    return;
  }
  std::int32_t n = 0;
  *f >> ns >> means >> nstep >> npile >> ecx >> ecy >> strRebar1 >> strRebar2 >> n;
  // A cap has at most three steps; a larger count is a damaged file.
  if (n < 0 || n > 3) AfxThrowArchiveException(CArchiveException::badIndex);
  for (int i = 0; i < n; ++i) *f >> H[static_cast<std::size_t>(i)];
  for (int i = 0; i < n; ++i) *f >> D[static_cast<std::size_t>(i)];
  long count = 0;
  *f >> count;
  if (count < 0) AfxThrowArchiveException(CArchiveException::badIndex);
  // The list is emptied first, so reading into a filled object replaces its piles. They are
  // appended directly, without AddPile's distance test, and the stored count and order are kept.
  piles.clear();
  for (long i = 0; i < count; ++i) {
    V_ClsData_App_Pile p;
    p.Serialize(f);
    piles.push_back(p);
  }
  for (int i = 0; i < n; ++i) {
    long points = 0;
    *f >> points;
    if (points < 0) AfxThrowArchiveException(CArchiveException::badIndex);
    auto& o = outline[static_cast<std::size_t>(i)];
    o.clear();
    for (long k = 0; k < points; ++k) {
      zorZiv::zorPoint3D p;
      *f >> p.x >> p.y >> p.z;
      o.push_back(p);
    }
  }
}

// The limit is strict: beside a pile at (0, 0), one at (6, 8) is exactly 10 mm away and is added,
// while one at (6, 7) is dropped silently.
void V_ClsData_Def_Dais::AddPile(const V_ClsData_App_Pile& pile) {
  for (const V_ClsData_App_Pile& p : piles)
    if (std::hypot(p.x - pile.x, p.y - pile.y) < 10.0) return;
  piles.push_back(pile);
}

bool V_ClsData_Def_Dais::HasPileDef(const w3nUniqueID& id) const {
  return std::any_of(piles.begin(), piles.end(), [&](const V_ClsData_App_Pile& p) { return p.idDef == id; });
}

CString V_ClsData_Def_Dais::GetPlanShapeName() const {
  if (ns == 0) return L"圆形";
  if (ns == 2) return L"矩形";
  return ns > 0 ? L"正多边形" : L"多边形";
}

CString V_ClsData_Def_Dais::GetSectionName() const {
  switch (means) {
    case 0: return L"阶形预制";
    case 1: return L"锥形预制";
    case 10: return L"阶形现浇";
    case 11: return L"锥形现浇";
    default: return CString();
  }
}

// Any other text, or null, leaves means as it was.
void V_ClsData_Def_Dais::SetSectionByName(const wchar_t* text) {
  const std::wstring t = text ? text : L"";
  if (t == L"阶形预制") means = 0;
  else if (t == L"锥形预制") means = 1;
  else if (t == L"阶形现浇") means = 10;
  else if (t == L"锥形现浇") means = 11;
}

void V_ClsData_Def_Dais::SetRebarText(int second, long grade, long diameter, long spacing) {
  CString s;
  s.Format(L"%ld,%ld,%ld", grade, diameter, spacing);
  (second ? strRebar2 : strRebar1) = s;
}

// Sizes in metres with two decimals, taken from step 0. A rectangle shows the edge from point 1 to
// 2 first, then the edge from 0 to 1. With too few outline points the text stays empty.
CString V_ClsData_Def_Dais::GetSizeText() const {
  CString s;
  const auto& o = outline[0];
  if (ns == 0) {
    s.Format(L"直径 %.2f", D[0] / 1000.0);
  } else if (ns == 2) {
    if (o.size() >= 3) s.Format(L"%.2f×%.2f", PlanDistance(o[1], o[2]) / 1000.0, PlanDistance(o[0], o[1]) / 1000.0);
  } else if (ns > 0) {
    if (o.size() >= 2) s.Format(L"%d边，B:%.2f", ns, PlanDistance(o[0], o[1]) / 1000.0);
  } else {
    s.Format(L"%d边", -ns);
  }
  return s;
}

CString V_ClsData_Def_Dais::GetLabel() const {
  CString s;
  s.Format(L"%d桩; %s一阶高:%d", GetPileCount(), GetSizeText().GetString(), H[0]);
  return s;
}

double V_ClsData_Def_Dais::GetTotalHeight() const {
  double sum = 0.0;
  for (int i = 0; i < nstep && i < 3; ++i) sum += H[static_cast<std::size_t>(i)];
  return sum;
}

// Replaces whatever rows held, so a caller cannot collect several definitions in one list.
void V_ClsData_Def_Dais::GetPropertyRows(PropertyRows& rows) const {
  rows.clear();
  auto num = [](long v) {
    CString s;
    s.Format(L"%ld", v);
    return s;
  };
  rows.emplace_back(CString(L"剖面形状"), GetSectionName());
  rows.emplace_back(CString(L"平面形状"), GetPlanShapeName());
  rows.emplace_back(CString(L"偏心X(mm)"), num(ecx));
  rows.emplace_back(CString(L"偏心Y(mm)"), num(ecy));
  rows.emplace_back(CString(L"阶数"), num(nstep));
  for (int i = 0; i < nstep && i < 3; ++i)
    rows.emplace_back(CString(i == 0 ? L"下阶高(mm)" : L"上阶高(mm)"), num(H[static_cast<std::size_t>(i)]));
  rows.emplace_back(CString(L"其它"), GetSizeText());
}

// D is a diameter in mm, so dividing by 2000 gives the radius in metres: 3000 gives π × 1.5² =
// 7.07 m². The step must be 0-2; callers bound it.
double V_ClsData_Def_Dais::StepPlanArea(int step) const {
  const auto i = static_cast<std::size_t>(step);
  if (ns == 0) return std::numbers::pi * std::pow(D[i] / 2000.0, 2);
  return AbsArea(outline[i]) / 1.0e6;
}

// For a circle with D 3000 and 2000, two steps of 300 and means 11, step 0 gives 7.069 × 0.3 =
// 2.121 and step 1 gives (7.069 + 3.142 + 4.712) × 0.3 / 3 = 1.492, in all 3.613 m³. A third step
// is a prism in every section type.
double V_ClsData_Def_Dais::GetArea() const {
  const bool tapered = means == 1 || means == 11;
  double v = 0.0;
  for (int i = 0; i < nstep && i < 3; ++i) {
    const double h = H[static_cast<std::size_t>(i)] / 1000.0;
    if (i == 1 && tapered) {
      // Frustum between the plan areas of steps 0 and 1.
      const double a0 = StepPlanArea(0), a1 = StepPlanArea(1);
      v += (a0 + a1 + std::sqrt(a0 * a1)) * h / 3.0;
    } else {
      v += StepPlanArea(i) * h;
    }
  }
  return v;
}

bool V_ClsData_Def_Dais::SameExceptPiles(const V_ClsData_Def_Dais& o) const {
  if (ns != o.ns || means != o.means || nstep != o.nstep || npile != o.npile) return false;
  for (int i = 0; i < nstep && i < 3; ++i)
    if (H[static_cast<std::size_t>(i)] != o.H[static_cast<std::size_t>(i)]) return false;
  if (ecx != o.ecx || ecy != o.ecy || strRebar1 != o.strRebar1 || strRebar2 != o.strRebar2) return false;
  // Both callers rely on this: IsSameAs walks the two lists with one end iterator, and IsEqual
  // needs equal counts for its one-sided search.
  if (piles.size() != o.piles.size()) return false;
  // A circular cap keeps no outline: its steps differ by their diameters.
  if (ns == 0)
    for (int i = 0; i < nstep && i < 3; ++i)
      if (std::fabs(D[static_cast<std::size_t>(i)] - o.D[static_cast<std::size_t>(i)]) > 0.001) return false;
  // Points are compared exactly and by index, so the same ring begun at another corner counts as
  // different.
  for (int i = 0; i < nstep && i < 3; ++i) {
    const auto& a = outline[static_cast<std::size_t>(i)];
    const auto& b = o.outline[static_cast<std::size_t>(i)];
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
      if (a[k].x != b[k].x || a[k].y != b[k].y || a[k].z != b[k].z) return false;
  }
  return true;
}

// Piles may stand in any order. Each pile of the other cap claims one unclaimed match here, so
// duplicates count: A, A, B against A, B, B fails at the second B.
bool V_ClsData_Def_Dais::IsEqual(const V_ClsData_Def_Base& other) const {
  const auto* o = dynamic_cast<const V_ClsData_Def_Dais*>(&other);
  if (o == nullptr || !SameExceptPiles(*o)) return false;
  std::vector<bool> used(piles.size(), false);
  for (const V_ClsData_App_Pile& q : o->piles) {
    bool found = false;
    std::size_t k = 0;
    // The list has no index, so k advances with the iterator to find the pile's flag.
    for (auto it = piles.begin(); it != piles.end(); ++it, ++k)
      if (!used[k] && it->IsSameKind(q)) {
        used[k] = found = true;
        break;
      }
    if (!found) return false;
  }
  return true;
}

bool V_ClsData_Def_Dais::IsSameAs(const V_ClsData_Def_Dais& o) const {
  if (!SameExceptPiles(o)) return false;
  return std::equal(piles.begin(), piles.end(), o.piles.begin(),
                    [](const V_ClsData_App_Pile& a, const V_ClsData_App_Pile& b) { return a.IsSame(b); });
}

void V_ClsData_Def_Dais::CopyValues(const V_ClsData_Def_Dais& o) {
  lID = o.lID;
  ns = o.ns;
  means = o.means;
  nstep = o.nstep;
  npile = o.npile;
  ecx = o.ecx;
  ecy = o.ecy;
  strRebar1 = o.strRebar1;
  strRebar2 = o.strRebar2;
  H = o.H;
  piles = o.piles;
  outline = o.outline;
  D = o.D;
}

void V_ClsData_Def_Dais::RotateBy(double angle) {
  for (V_ClsData_App_Pile& p : piles) Rotate(p.x, p.y, angle);
  for (int i = 0; i < nstep && i < 3; ++i)
    for (auto& p : outline[static_cast<std::size_t>(i)]) Rotate(p.x, p.y, angle);
}

// Covers step 0 only. A circle is centred on the origin; an empty outline gives four zeros.
void V_ClsData_Def_Dais::GetPlanExtents(double& xmin, double& ymin, double& xmax, double& ymax) const {
  if (ns == 0) {
    xmax = ymax = D[0] / 2.0;
    xmin = ymin = -D[0] / 2.0;
    return;
  }
  const auto& o = outline[0];
  if (o.empty()) {
    xmin = ymin = xmax = ymax = 0.0;
    return;
  }
  // Starting from the first point rather than 0 keeps the origin out of the box when the outline
  // lies away from it.
  xmin = xmax = o[0].x;
  ymin = ymax = o[0].y;
  for (const auto& p : o) {
    xmin = std::min(xmin, p.x);
    xmax = std::max(xmax, p.x);
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
  }
}

// The output is emptied first, so a circle or a step outside 0-2 yields no points instead of old
// ones.
void V_ClsData_Def_Dais::GetOutlinePoints2D(std::vector<zorZiv::zorPoint2D>& out, int step) const {
  out.clear();
  if (ns == 0 || step < 0 || step > 2) return;
  for (const auto& p : outline[static_cast<std::size_t>(step)]) out.emplace_back(p.x, p.y);
}

void V_ClsData_Def_Dais::CheckRegularPolygon() {
  if (!(ns == 1 || ns >= 3)) return;
  const auto& o = outline[0];
  if (o.size() < 3) return;
  const double first = PlanDistance(o[0], o[1]);
  for (std::size_t i = 1; i + 1 < o.size(); ++i)
    if (std::fabs(PlanDistance(o[i], o[i + 1]) - first) > 1.0) {
      // Only the sign changes, so the side count survives: 6 becomes -6, which GetSizeText still
      // shows as 6 sides.
      ns = -ns;
      return;
    }
}

// The clockwise ring (0,0), (0,2), (3,2), (3,0) has the sum -12, is reversed, and then starts at
// the leftmost of its lowest points: (0,0), (3,0), (3,2), (0,2). Rings of fewer than three points
// are passed on unchanged.
void V_ClsData_Def_Dais::UnifyStepOutlines() {
  if (ns == 0) return;
  std::vector<zorZiv::zorPoint3D> ring = outline[0];
  if (ring.size() >= 3) {
    double s = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const auto& p = ring[i];
      const auto& q = ring[(i + 1) % ring.size()];
      s += p.x * q.y - q.x * p.y;
    }
    if (s < 0) std::reverse(ring.begin(), ring.end());
    auto lowest = std::min_element(ring.begin(), ring.end(), [](const auto& a, const auto& b) {
      return a.y < b.y || (a.y == b.y && a.x < b.x);
    });
    std::rotate(ring.begin(), lowest, ring.end());
  }
  for (int i = 0; i < nstep && i < 3; ++i) outline[static_cast<std::size_t>(i)] = ring;
}

bool V_ClsData_Def_Dais::IsLess(const V_ClsData_Def_Dais& o) const {
  if (npile != o.npile) return piles.size() < o.piles.size();
  if (ns == 0) return D[0] < o.D[0];
  if (ns == 2) {
    const auto& a = outline[0];
    const auto& b = o.outline[0];
    if (a.size() < 3 || b.size() < 3) return a.size() < b.size();
    const double a1 = PlanDistance(a[0], a[1]), b1 = PlanDistance(b[0], b[1]);
    // The second edge decides only when the first edges are exactly equal.
    if (a1 != b1) return a1 < b1;
    return PlanDistance(a[1], a[2]) < PlanDistance(b[1], b[2]);
  }
  if (ns > 0) return ns < o.ns;
  // Negated to compare side counts: -4 sorts before -5, because 4 < 5.
  return -ns < -o.ns;
}
