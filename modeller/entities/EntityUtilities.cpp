#include "entities/EntityUtilities.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <limits>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

int ToInt(const std::wstring& s) { return static_cast<int>(std::wcstol(s.c_str(), nullptr, 10)); }

template <class P>
double PlanArea(const std::vector<P>& pts) {
  double a = 0.0;
  for (std::size_t i = 0, n = pts.size(); i < n; ++i) {
    const P& p = pts[i];
    const P& q = pts[(i + 1) % n];
    a += p.x * q.y - q.x * p.y;
  }
  return a / 2.0;
}

template <class P>
void StartAtLowest(std::vector<P>& pts) {
  if (pts.empty()) return;
  if (PlanArea(pts) < 0) std::reverse(pts.begin(), pts.end());
  std::size_t best = 0;
  for (std::size_t i = 1; i < pts.size(); ++i) {
    const double dy = pts[i].y - pts[best].y;
    if (dy < -0.001 || (std::abs(dy) <= 0.001 && pts[i].x < pts[best].x)) best = i;
  }
  std::rotate(pts.begin(), pts.begin() + static_cast<std::ptrdiff_t>(best), pts.end());
}

template <class P>
bool Lowest(const std::vector<P>& pts, P& out, int& index) {
  if (pts.empty()) return false;
  std::size_t best = 0;
  for (std::size_t i = 1; i < pts.size(); ++i) {
    const double dy = pts[i].y - pts[best].y;
    if (dy < -0.001 || (std::abs(dy) <= 0.001 && pts[i].x > pts[best].x)) best = i;
  }
  out = pts[best];
  index = static_cast<int>(best);
  return true;
}

}  // namespace

double RadToDeg(double x) { return x * 180.0 / kPi; }
double DegToRad(double x) { return x * kPi / 180.0; }

int NormalizeAngleDeg(double& angle) {
  int d = static_cast<int>(RadToDeg(angle));
  if (d >= -89 && d <= 90) return d;
  while (d < -179 || d > 180) d += d < 1 ? 360 : -360;
  if (d >= -89 && d <= 90) return d;
  d = d < -89 ? d + 180 : d - 180;
  angle = DegToRad(d);
  return d;
}

void NormalizeDeg0To360(double& degrees) {
  if (std::abs(degrees) < 0.001 || std::abs(degrees - 360.0) < 0.001) {
    degrees = 0.0;
    return;
  }
  while (degrees > 360.0) degrees -= 360.0;
  while (degrees < 0.0) degrees += 360.0;
}

void SplitString(const std::wstring& text, wchar_t separator, std::vector<std::wstring>& out) {
  out.clear();
  std::wstring rest = text;
  if (rest.empty() || rest.back() != separator) rest.push_back(separator);
  const int fields = CountSubStrings(text, separator);
  for (int i = 0; i < fields; ++i) {
    const std::size_t at = rest.find(separator);
    if (at == std::wstring::npos) break;
    std::wstring field = rest.substr(0, at);
    field.erase(0, field.find_first_not_of(separator) == std::wstring::npos ? field.size() : field.find_first_not_of(separator));
    out.push_back(field);
    rest.erase(0, at + 1);
  }
}

int CountSubStrings(const std::wstring& text, wchar_t separator) {
  const std::size_t first = text.find_first_not_of(separator);
  if (first == std::wstring::npos) return 1;
  const std::wstring t = text.substr(first, text.find_last_not_of(separator) - first + 1);
  int count = 1;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i] == separator && (i == 0 || t[i - 1] != separator)) ++count;
  return count;
}

std::wstring GetSubStringByIndex(std::wstring& text, int index, wchar_t separator) {
  if (text.empty()) return L"";
  if (text.back() != separator) text.push_back(separator);
  std::size_t from = 0;
  for (int i = 0;; ++i) {
    const std::size_t at = text.find(separator, from);
    if (at == std::wstring::npos) return L"";
    if (i == index) return text.substr(from, at - from);
    from = at + 1;
  }
}

int ParseRepeatList(const std::wstring& text, std::vector<int>& values, int limit) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(L',', at);
    if (end == std::wstring::npos) end = text.find(L'+', at);
    if (end == std::wstring::npos) end = text.size();
    const std::wstring item = text.substr(at, end - at);
    if (item.empty()) break;
    const std::size_t star = item.find(L'*');
    if (star == std::wstring::npos) {
      values.push_back(ToInt(item));
    } else {
      const std::wstring left = item.substr(0, star), right = item.substr(star + 1);
      if (left.empty() || right.empty()) break;
      const int a = ToInt(left), b = ToInt(right);
      for (int i = 0; i < std::min(a, b); ++i) values.push_back(std::max(a, b));
    }
    at = end + 1;
  }
  if (limit <= 0) return static_cast<int>(values.size());
  int count = 0;
  long long sum = 0;
  for (int v : values) {
    sum += v;
    if (sum > limit) break;
    ++count;
  }
  return count;
}

void ParseXYZ(const std::wstring& text, zorPoint3D& out) {
  const std::size_t c1 = text.find(L',');
  const std::size_t c2 = c1 == std::wstring::npos ? std::wstring::npos : text.find(L',', c1 + 1);
  out.x = std::wcstod(text.substr(0, c1).c_str(), nullptr);
  out.y = c1 == std::wstring::npos ? 0.0 : std::wcstod(text.substr(c1 + 1, c2 == std::wstring::npos ? std::wstring::npos : c2 - c1 - 1).c_str(), nullptr);
  out.z = c2 == std::wstring::npos ? 0.0 : std::wcstod(text.substr(c2 + 1).c_str(), nullptr);
}

bool IsValueInRange(double value, double min, double max, double tolerance) {
  return !(value < min - tolerance || value > max + tolerance);
}

bool RemoveCollinearVertices(std::vector<zorPoint2D>& pts) {
  bool removed = false;
  std::size_t i = 0;
  while (pts.size() > 2 && i < pts.size()) {
    const std::size_t n = pts.size();
    const zorPoint2D& prev = pts[(i + n - 1) % n];
    const zorPoint2D& cur = pts[i];
    const zorPoint2D& next = pts[(i + 1) % n];
    const double l1 = std::hypot(cur.x - prev.x, cur.y - prev.y), l2 = std::hypot(next.x - cur.x, next.y - cur.y);
    bool drop = l1 <= zorUtil::GetPrecision() || l2 <= zorUtil::GetPrecision();
    if (!drop) {
      const double cross = ((cur.x - prev.x) * (next.y - cur.y) - (cur.y - prev.y) * (next.x - cur.x)) / (l1 * l2);
      drop = std::abs(cross) < 0.01 && std::abs(std::asin(cross)) < DegToRad(5.0);
    }
    if (drop) {
      pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
      removed = true;
      if (i >= pts.size()) i = 0;
      continue;
    }
    ++i;
  }
  return removed;
}

void NormalisePolygonStart(std::vector<zorPoint2D>& points) { StartAtLowest(points); }
void NormalisePolygonStart(std::vector<zorPoint3D>& points) { StartAtLowest(points); }
bool LowestPoint2D(const std::vector<zorPoint2D>& p, zorPoint2D& out, int& index) { return Lowest(p, out, index); }
bool LowestPoint3D(const std::vector<zorPoint3D>& p, zorPoint3D& out, int& index) { return Lowest(p, out, index); }

double BottomElevationByMode(int mode, double elevation, double nodeZ, double height) {
  switch (mode) {
    case 0: return elevation + nodeZ;
    case 1: return elevation;
    case 2: return elevation + nodeZ - height;
    case 3: return elevation - height;
    default: return 0.0;
  }
}

std::wstring ElevationModeSuffix(int absolute) { return absolute ? L"" : L"（相）"; }

void ArcAngleRange(const zorPoint3D& p1, const zorPoint3D& p2, const zorPoint3D& centre, double& start, double& end) {
  start = centre.RadianTo(p1);
  end = centre.RadianTo(p2);
  if (end < start) end += 2 * kPi;
  if (std::abs(end - 2 * kPi) < 0.001) end -= 0.001;
}

void DiscretiseArc(const zorPoint3D& p1, const zorPoint3D& p2, const zorPoint3D& centre, double radius, int& count,
                   std::vector<zorPoint3D>& points, double step) {
  double start = 0, end = 0;
  if (radius < 0)
    ArcAngleRange(p2, p1, centre, start, end);
  else
    ArcAngleRange(p1, p2, centre, start, end);
  const int n = static_cast<int>((end - start) / step);
  const double r = std::abs(radius), d = (end - start) / (n + 1);
  points.clear();
  for (int i = 0; i <= n; ++i) {
    const double a = radius < 0 ? end - i * d : start + i * d;
    points.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a), p1.z});
  }
  points.push_back(p2);
  count = n + 2;
}

void SetRayLengths(const zorPoint3D& origin, double length, zorPoint3D& p1, zorPoint3D& p2) {
  p1 = origin.Polar(origin.RadianTo(p1), length);
  p2 = origin.Polar(origin.RadianTo(p2), length);
}

void OffsetSegment(double distance, zorPoint2D& a, zorPoint2D& b) {
  if (std::abs(a.x - b.x) <= 0.001) {
    a.x -= distance;
    b.x -= distance;
    return;
  }
  const double t = a.RadianTo(b) + kPi / 2;
  a = {a.x + distance * std::cos(t), a.y + distance * std::sin(t)};
  b = {b.x + distance * std::cos(t), b.y + distance * std::sin(t)};
}

double zorMathEx::SignedArea(const std::vector<zorPoint3D>& points) { return points.empty() ? 0.0 : PlanArea(points); }

int zorMathEx::ArcToPoints(const zorPoint3D& centre, double radius, double start, double end, std::vector<zorPoint3D>& out,
                           double step, int bWrite) {
  double sweep = end - start;
  if (sweep < 0 || std::abs(sweep) < 0.001) sweep += 2 * kPi;
  const int n = static_cast<int>(sweep / step + 1e-9);
  std::vector<zorPoint3D> pts;
  auto at = [&](double a) { return zorPoint3D(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), centre.z); };
  for (int i = 0; i < std::max(n, 1); ++i) pts.push_back(at(start + i * step));
  if (sweep - n * step > 0.001 * step) pts.push_back(at(start + sweep));
  if (bWrite == 1) out = pts;
  return static_cast<int>(pts.size());
}

bool zorMathEx::RegularPolygonPoints(const zorPoint3D& centre, double radius, int count, std::vector<zorPoint3D>& out,
                                     double start, bool circumscribed, bool clockwise) {
  if (count < 3) return false;
  const double r = circumscribed ? radius / std::cos(kPi / count) : radius;
  out.clear();
  for (int i = 0; i < count; ++i) {
    const double a = start + (clockwise ? -1 : 1) * i * 2 * kPi / count;
    out.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a), centre.z});
  }
  return true;
}

bool zorMathEx::RegularPolygonRadius(double size, int count, double& radius, int mode) {
  if (count < 3) return false;
  radius = mode == 1 ? size / 2 / std::sin(kPi / count) : size / 2 / std::cos(kPi / count);
  return true;
}

int zorMathEx::PointOnSegment(const zorPoint3D& p, const zorPoint3D& a, const zorPoint3D& b, double tolerance) {
  const double da = std::hypot(p.x - a.x, p.y - a.y), db = std::hypot(p.x - b.x, p.y - b.y);
  if (da <= tolerance) return 2;
  if (db <= tolerance) return 3;
  return std::abs(da + db - std::hypot(b.x - a.x, b.y - a.y)) <= tolerance ? 1 : 0;
}

int zorMathEx::IntersectSegments(const zorPoint3D& a1, const zorPoint3D& a2, const zorPoint3D& b1, const zorPoint3D& b2,
                                 zorPoint3D& out) {
  const bool va = std::abs(a1.x - a2.x) <= 0.001, vb = std::abs(b1.x - b2.x) <= 0.001;
  if (va && vb) return 0;
  double x = 0, y = 0;
  if (va || vb) {
    const zorPoint3D& p = va ? b1 : a1;
    const zorPoint3D& q = va ? b2 : a2;
    x = va ? a1.x : b1.x;
    y = p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x);
  } else {
    const double ka = (a2.y - a1.y) / (a2.x - a1.x), kb = (b2.y - b1.y) / (b2.x - b1.x);
    if (std::abs(ka - kb) <= 0.001) return 0;
    x = (b1.y - a1.y + ka * a1.x - kb * b1.x) / (ka - kb);
    y = a1.y + ka * (x - a1.x);
  }
  out = {x, y, a2.z};
  return PointOnSegment(out, a1, a2, 0.001) != 0 && PointOnSegment(out, b1, b2, 0.001) != 0 ? 1 : -1;
}
