/*
 * Does the arithmetic behind member geometry and its text input: folding angles, splitting and
 * parsing number lists, putting polygons in a standard order, cutting arcs into points, and
 * intersecting, rotating and projecting points. The code keeps no state of its own; results come
 * back through reference parameters, and the return value is usually a count or a status code.
 * Larger routines build on smaller ones: splitting takes its field count from the counter, arc
 * division takes its angles from the range helper, and segment intersection checks its result with
 * the point-on-segment test. Polygon clipping and Boolean work is handed to zorMath in plan, with
 * the results repacked into flat point lists plus counts.
 */
#include "entities/EntityUtilities.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <limits>
#include <numbers>

#include "common/CommonGeom.h"

namespace {

constexpr double kPiEntity = std::numbers::pi;

// Reads the leading digits and ignores what follows, so "12a" gives 12 and text without a leading
// number gives 0.
int ToInt(const std::wstring& s) { return static_cast<int>(std::wcstol(s.c_str(), nullptr, 10)); }

// Shoelace sum over x and y: positive for counterclockwise order, negative for clockwise. The
// modulo closes the ring, so the first point must not be repeated at the end. The square 0,0 2,0
// 2,2 0,2 sums to 8 and returns 4.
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

// Gives equal polygons the same point order whatever vertex they were entered from: the ring is
// first made counterclockwise, then rotated so that the lowest vertex leads. The reversal has to
// come first because it changes the index of the lowest vertex.
template <class P>
void StartAtLowest(std::vector<P>& pts) {
  if (pts.empty()) return;
  if (PlanArea(pts) < 0) std::reverse(pts.begin(), pts.end());
  std::size_t best = 0;
  for (std::size_t i = 1; i < pts.size(); ++i) {
    const double dy = pts[i].y - pts[best].y;
    // Heights within 0.001 count as level, and then the leftmost point wins. Without the
    // tolerance, rounding noise on a horizontal bottom edge would decide the start.
    if (dy < -0.001 || (std::abs(dy) <= 0.001 && pts[i].x < pts[best].x)) best = i;
  }
  std::rotate(pts.begin(), pts.begin() + static_cast<std::ptrdiff_t>(best), pts.end());
}

// Only searches and leaves the order alone, so the index refers to the caller's list. On a level
// bottom edge it takes the rightmost point, the opposite of StartAtLowest. An empty list returns
// false with both outputs unchanged.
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

double RadToDeg(double x) { return x * 180.0 / kPiEntity; }
double DegToRad(double x) { return x * kPiEntity / 180.0; }

// Folds a direction into -89 to 90 degrees by half turns, so a line keeps its slope but may swap
// its sense. The angle is rewritten only when a half turn is applied: 135 degrees returns -45 and
// sets the angle to that, while 370 returns 10 and leaves the angle at 370.
int NormalizeAngleDeg(double& angle) {
  // Whole degrees toward zero, less whole turns (the remainder keeps the sign and the truncation).
  const double degrees = RadToDeg(angle);
  // The remainder is taken before the cast because converting a double outside the int range is
  // undefined. An infinite or NaN angle counts as 0.
  int d = std::isfinite(degrees) ? static_cast<int>(std::fmod(degrees, 360.0)) : 0;
  if (d >= -89 && d <= 90) return d;
  while (d < -179 || d > 180) d += d < 1 ? 360 : -360;
  if (d >= -89 && d <= 90) return d;
  // Here d is either -179 to -90 or 91 to 180. Since -90 goes to 90, the two vertical directions
  // end up as the same value.
  d = d < -89 ? d + 180 : d - 180;
  angle = DegToRad(d);
  return d;
}

// Values within 0.001 of 0 or of 360 both become exactly 0, so a full turn and no turn compare
// equal afterwards. This is tested first, so noise such as -0.0005 is not carried round to nearly
// 360.
void NormalizeDeg0To360(double& degrees) {
  if (std::abs(degrees) < 0.001 || std::abs(degrees - 360.0) < 0.001) {
    degrees = 0.0;
    return;
  }
  if (degrees > 360.0) degrees = AngleUpTo(degrees, 360.0, 360.0);
  else if (degrees < 0.0) degrees = AngleFrom(degrees, 0.0, 360.0);
}

void SplitString(const std::wstring& text, wchar_t separator, std::vector<std::wstring>& out) {
  out.clear();
  std::wstring rest = text;
  // A closing separator lets the last field be cut by the same search as the others. It also makes
  // an empty text yield one empty field.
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

// Separators at either end are ignored and a run of them counts once, so ",a,,b," gives 2. The
// result is never below 1, even for an empty text or one made of separators alone.
int CountSubStrings(const std::wstring& text, wchar_t separator) {
  const std::size_t first = text.find_first_not_of(separator);
  if (first == std::wstring::npos) return 1;
  const std::wstring t = text.substr(first, text.find_last_not_of(separator) - first + 1);
  int count = 1;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i] == separator && (i == 0 || t[i - 1] != separator)) ++count;
  return count;
}

// The index starts at 0 and empty fields keep their place, unlike in CountSubStrings: in "a,,b"
// index 1 is empty and index 2 is "b". An index that is negative or past the end returns an empty
// string. The caller's text is changed, as it gains a closing separator when it lacks one.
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

// Repeats are expanded up to this many entries in all: no caller uses more, and a text such as
// "1000000000*1000000000" must not take the memory.
constexpr std::size_t kMaxRepeatEntries = 100000;

// Appends to the list without clearing it, so entries already there count in both the result and
// the limit. An empty item, or a repeat with one side missing, ends the parsing and keeps what was
// read so far.
int ParseSpacingList(const std::wstring& text, std::vector<int>& values, int limit) {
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
      // The smaller number is the repeat count and the larger the spacing, so "3*200" and "200*3"
      // both add 200 three times. A smaller number of zero or less adds nothing.
      for (int i = 0; i < std::min(a, b) && values.size() < kMaxRepeatEntries; ++i) values.push_back(std::max(a, b));
    }
    at = end + 1;
  }
  // With a positive limit the result is how many leading values fit within it, while the list
  // itself stays whole. For "3*200" and a limit of 500 the sums are 200, 400 and 600, so it
  // returns 2.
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

// Missing coordinates become 0, so "5,7" gives 5, 7, 0. Each number ends at the first character
// that cannot belong to it, which also drops anything after a third comma.
void ParseXYZ(const std::wstring& text, zorPoint3D& out) {
  const std::size_t c1 = text.find(L',');
  const std::size_t c2 = c1 == std::wstring::npos ? std::wstring::npos : text.find(L',', c1 + 1);
  out.x = std::wcstod(text.substr(0, c1).c_str(), nullptr);
  out.y = c1 == std::wstring::npos ? 0.0 : std::wcstod(text.substr(c1 + 1, c2 == std::wstring::npos ? std::wstring::npos : c2 - c1 - 1).c_str(), nullptr);
  out.z = c2 == std::wstring::npos ? 0.0 : std::wcstod(text.substr(c2 + 1).c_str(), nullptr);
}

int IsWithinRange(double value, double min, double max, double tolerance) {
  return value < min - tolerance || value > max + tolerance ? 0 : 1;
}

// Tests each vertex against its current neighbours in the closed ring and drops it when it nearly
// coincides with one of them or barely turns. Removal stops at two points, so a degenerate ring
// can end up as a mere segment.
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
      // Dividing by both lengths leaves the sine of the turn, which makes the test independent of
      // size; the length check above keeps the divisor from being zero. A sine below 0.01 is about
      // 0.57 degrees, so that bound takes effect before the 5 degree one. A vertex where the
      // outline doubles straight back also has a sine near 0 and is dropped.
      const double cross = ((cur.x - prev.x) * (next.y - cur.y) - (cur.y - prev.y) * (next.x - cur.x)) / (l1 * l2);
      drop = std::abs(cross) < 0.01 && std::abs(std::asin(cross)) < DegToRad(5.0);
    }
    if (drop) {
      pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
      removed = true;
      // After an erase the same index holds the following vertex, so it is not advanced. Only when
      // the last vertex went does the scan start again at the front, whose predecessor has just
      // changed.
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

// Modes 0 and 1 take the elevation as the bottom, 2 and 3 as the top, from which the height is
// subtracted; 0 and 2 are relative to the node. With elevation -2, node 1 and height 0.5, modes 0
// to 3 give -1, -2, -1.5 and -2.5. Any other mode gives 0.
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
  // Keeps the range counterclockwise from start to end. An arc from 270 to 90 degrees gets its end
  // raised to 450, a sweep of 180.
  if (end < start) end += 2 * kPiEntity;
  if (std::abs(end - 2 * kPiEntity) < 0.001) end -= 0.001;
}

// Divides the arc from p1 to p2 into equal parts no longer than the step, which must be positive.
// A negative radius means the arc runs clockwise: its angles are taken with the ends swapped and
// then walked backwards, so the points still go from p1 to p2.
void DiscretiseArc(const zorPoint3D& p1, const zorPoint3D& p2, const zorPoint3D& centre, double radius, int& count,
                   std::vector<zorPoint3D>& points, double step) {
  double start = 0, end = 0;
  if (radius < 0)
    ArcAngleRange(p2, p1, centre, start, end);
  else
    ArcAngleRange(p1, p2, centre, start, end);
  const int n = static_cast<int>((end - start) / step);
  // Spreading the sweep over n + 1 parts avoids a short leftover piece. A quarter circle with step
  // 0.5 gives n = 3, four parts of about 0.393 and five points.
  const double r = std::abs(radius), d = (end - start) / (n + 1);
  points.clear();
  for (int i = 0; i <= n; ++i) {
    const double a = radius < 0 ? end - i * d : start + i * d;
    points.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a), p1.z});
  }
  // The last point is p2 itself rather than a computed one, so the chain ends exactly on it and
  // with its z; the points before it carry the z of p1.
  points.push_back(p2);
  count = n + 2;
}

// Each point keeps its plan direction from the origin and is moved to the given distance along it,
// whatever its distance was before.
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
  // A quarter turn to the left of the direction from a to b, so a positive distance lifts a
  // segment from 0,0 to 10,0. It is computed before a is overwritten, and both ends shift by the
  // same amount.
  const double t = a.RadianTo(b) + kPiEntity / 2;
  a = {a.x + distance * std::cos(t), a.y + distance * std::sin(t)};
  b = {b.x + distance * std::cos(t), b.y + distance * std::sin(t)};
}

double zorMathEx::SignedArea(const std::vector<zorPoint3D>& points) { return points.empty() ? 0.0 : PlanArea(points); }

int zorMathEx::ArcToPoints(const zorPoint3D& centre, double radius, double start, double end, std::vector<zorPoint3D>& out,
                           double step, int bWrite) {
  double sweep = end - start;
  // Equal start and end angles mean a full circle, not an empty arc.
  if (sweep < 0 || std::abs(sweep) < 0.001) sweep += 2 * kPiEntity;
  // The small addition keeps a whole number of steps from being cut to one less when the division
  // lands just under it.
  const int n = static_cast<int>(sweep / step + 1e-9);
  std::vector<zorPoint3D> pts;
  auto at = [&](double a) { return zorPoint3D(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), centre.z); };
  for (int i = 0; i < std::max(n, 1); ++i) pts.push_back(at(start + i * step));
  if (sweep - n * step > 0.001 * step) pts.push_back(at(start + sweep));
  // The count is returned in either case, so a caller can ask for the number of points alone and
  // leave its list untouched.
  if (bWrite == 1) out = pts;
  return static_cast<int>(pts.size());
}

bool zorMathEx::RegularPolygonPoints(const zorPoint3D& centre, double radius, int count, std::vector<zorPoint3D>& out,
                                     double start, bool circumscribed, bool clockwise) {
  if (count < 3) return false;
  // For a circumscribed polygon the given radius reaches the middle of the sides, so the corners
  // lie further out: a square with radius 100 has its corners at about 141.4.
  const double r = circumscribed ? radius / std::cos(kPiEntity / count) : radius;
  out.clear();
  for (int i = 0; i < count; ++i) {
    const double a = start + (clockwise ? -1 : 1) * i * 2 * kPiEntity / count;
    out.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a), centre.z});
  }
  return true;
}

// Gives the corner radius. In mode 1 the size is the side length, so a hexagon of side 100 gives
// 50 / sin 30° = 100. Otherwise it is the diameter of the inscribed circle, and a hexagon of 200
// gives 100 / cos 30°, about 115.5. Fewer than three sides return false and leave the radius
// unchanged.
bool zorMathEx::RegularPolygonRadius(double size, int count, double& radius, int mode) {
  if (count < 3) return false;
  radius = mode == 1 ? size / 2 / std::sin(kPiEntity / count) : size / 2 / std::cos(kPiEntity / count);
  return true;
}

int zorMathEx::PointOnSegment(const zorPoint3D& p, const zorPoint3D& a, const zorPoint3D& b, double tolerance) {
  const double da = std::hypot(p.x - a.x, p.y - a.y), db = std::hypot(p.x - b.x, p.y - b.y);
  if (da <= tolerance) return 2;
  if (db <= tolerance) return 3;
  return std::abs(da + db - std::hypot(b.x - a.x, b.y - a.y)) <= tolerance ? 1 : 0;
}

// Intersects the two lines in plan, then checks the segments: 1 when the point lies on both, -1
// when only the extended lines meet there, 0 for parallel lines. The point is also written for -1
// but left unchanged for 0, and its z is that of a2.
int zorMathEx::IntersectSegments(const zorPoint3D& a1, const zorPoint3D& a2, const zorPoint3D& b1, const zorPoint3D& b2,
                                 zorPoint3D& out) {
  const bool va = std::abs(a1.x - a2.x) <= 0.001, vb = std::abs(b1.x - b2.x) <= 0.001;
  if (va && vb) return 0;
  double x = 0, y = 0;
  // A vertical line has no finite slope, so its x is put into the equation of the other line. That
  // one is not vertical here, which keeps the divisor from being zero.
  if (va || vb) {
    const zorPoint3D& p = va ? b1 : a1;
    const zorPoint3D& q = va ? b2 : a2;
    x = va ? a1.x : b1.x;
    y = p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x);
  } else {
    const double ka = (a2.y - a1.y) / (a2.x - a1.x), kb = (b2.y - b1.y) / (b2.x - b1.x);
    if (std::abs(ka - kb) <= 0.001) return 0;
    // Equates y = a1.y + ka(x - a1.x) with the same form for b. The diagonals 0,0 to 10,10 and
    // 0,10 to 10,0 have slopes 1 and -1, giving x = 10 / 2 = 5 and then y = 5.
    x = (b1.y - a1.y + ka * a1.x - kb * b1.x) / (ka - kb);
    y = a1.y + ka * (x - a1.x);
  }
  out = {x, y, a2.z};
  return PointOnSegment(out, a1, a2, 0.001) != 0 && PointOnSegment(out, b1, b2, 0.001) != 0 ? 1 : -1;
}

// Moves the point in axes turned by the angle, with across positive to the left of along. At 90
// degrees, along 3 and across 1 change x by -1 and y by 3.
void OffsetPointPolar(double along, double across, double angle, double& x, double& y) {
  x += along * std::cos(angle) - across * std::sin(angle);
  y += along * std::sin(angle) + across * std::cos(angle);
}

// The reverse of OffsetPointPolar for an axis through the origin: at 90 degrees the point -1,3
// gives along 3 and across 1. Angles within 0.001 of zero or a full turn return x and y as they
// are, free of rounding from the sine and cosine.
void ProjectToAxis(double x, double y, double angle, double& along, double& across) {
  if (angle > 2 * kPiEntity) angle = AngleUpTo(angle, 2 * kPiEntity, 2 * kPiEntity);
  if (std::abs(angle - 2 * kPiEntity) < 0.001) angle -= 2 * kPiEntity;
  if (std::abs(angle) < 0.001) {
    along = x, across = y;
    return;
  }
  // The foot on the axis and the signed distances to it, in closed form.
  along = x * std::cos(angle) + y * std::sin(angle);
  across = -x * std::sin(angle) + y * std::cos(angle);
}

w3nPoint3d ToHostPoint3d(const zorPoint3D& p) { return {p.x, p.y, p.z}; }

// Right-handed rotation about the x, y or z axis through the origin for axis 0, 1 or 2; any other
// number leaves the output unchanged.
void zorMathEx::RotateAboutAxis(const zorPoint3D& p, zorPoint3D& out, double angle, int axis) {
  const double c = std::cos(angle), s = std::sin(angle);
  switch (axis) {
    case 0:
      out = {p.x, p.y * c - p.z * s, p.y * s + p.z * c};
      break;
    case 1:
      out = {p.z * s + p.x * c, p.y, p.z * c - p.x * s};
      break;
    case 2:
      out = {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
      break;
    default:
      break;
  }
}

// Turns p in place about an axis through the centre. The axis may have any length because it is
// normalised first, and a zero axis leaves p where it was.
void zorMathEx::RotatePointAbout(const zorPoint3D& centre, const zorVector3D& axis, double angle, zorPoint3D& p) {
  const double n = axis.Length();
  if (n <= 0) return;
  const double kx = axis.x / n, ky = axis.y / n, kz = axis.z / n;
  // The offset from the centre is copied before p is written, since each new coordinate needs the
  // old values of the others.
  const double vx = p.x - centre.x, vy = p.y - centre.y, vz = p.z - centre.z;
  const double c = std::cos(angle), s = std::sin(angle), dot = kx * vx + ky * vy + kz * vz;
  // Rodrigues: v cos + (k x v) sin + k (k.v)(1 - cos).
  p.x = centre.x + vx * c + (ky * vz - kz * vy) * s + kx * dot * (1 - c);
  p.y = centre.y + vy * c + (kz * vx - kx * vz) * s + ky * dot * (1 - c);
  p.z = centre.z + vz * c + (kx * vy - ky * vx) * s + kz * dot * (1 - c);
}

// Measures to the endless line through a and b, so the foot may lie beyond either end: for a line
// from 0,0,0 to 10,0,0 and the point 15,4,0, t is 1.5, the foot 15,0,0 and the distance 4. When a
// and b coincide the foot is a.
double zorMathEx::DistanceToLine(const zorPoint3D& p, const zorPoint3D& a, const zorPoint3D& b, zorPoint3D& foot) {
  const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z, len2 = dx * dx + dy * dy + dz * dz;
  const double t = len2 < 1e-12 ? 0.0 : ((p.x - a.x) * dx + (p.y - a.y) * dy + (p.z - a.z) * dz) / len2;
  foot = {a.x + t * dx, a.y + t * dy, a.z + t * dz};
  return p.DistanceTo(foot);
}

// Cuts the polyline where it passes between inside and outside. The points of the pieces follow
// one another in one list, while counts and flags hold one entry per piece: its length, and 1 for
// inside or 0 for outside. A line from -5,5 to 15,5 across a square from 0,0 to 10,10 gives three
// pieces of two points with flags 0, 1, 0.
int zorMathEx::PolygonPolylineIntersect(const std::vector<zorPoint3D>& polygon, const std::vector<zorPoint3D>& polyline,
                                        std::vector<zorPoint3D>& points, std::vector<int>& counts,
                                        std::vector<int>& flags, double tolerance) {
  constexpr std::size_t kMaxPoints = 200;
  points.clear(), counts.clear(), flags.clear();
  if (polygon.size() < 3 || polyline.size() < 2) return 0;
  std::vector<zorPoint2D> ring;
  for (const zorPoint3D& q : polygon) ring.push_back({q.x, q.y});
  // Every vertex and boundary crossing of the polyline in order.
  std::vector<zorPoint3D> path{polyline.front()};
  for (std::size_t i = 0; i + 1 < polyline.size(); ++i) {
    const zorLine2D seg({polyline[i].x, polyline[i].y}, {polyline[i + 1].x, polyline[i + 1].y});
    std::vector<zorPoint2D> cuts;
    zorMath::PolygonLineIns(ring.data(), static_cast<int>(ring.size()), seg, cuts, tolerance);
    for (const zorPoint2D& c : cuts)
      if (!path.back().QEqual({c.x, c.y, path.back().z}, tolerance)) path.push_back({c.x, c.y, 0.0});
    if (!path.back().QEqual(polyline[i + 1], tolerance)) path.push_back(polyline[i + 1]);
  }
  // Pieces between crossings, each inside or outside by its first segment's mid point.
  auto inside = [&](const zorPoint3D& a, const zorPoint3D& b) {
    const zorPoint2D m{(a.x + b.x) / 2, (a.y + b.y) / 2};
    return zorMath::PolygonPtIn(m, ring.data(), static_cast<int>(ring.size()), tolerance) != 0 ? 1 : 0;
  };
  auto onBoundary = [&](const zorPoint3D& p) {
    return zorMath::PolygonPtIn({p.x, p.y}, ring.data(), static_cast<int>(ring.size()), tolerance) == 2;
  };
  std::vector<zorPoint3D> piece{path[0]};
  int flag = path.size() > 1 ? inside(path[0], path[1]) : 0;
  auto flush = [&] {
    // A piece that would take the total past 200 points is left out whole, so the counts always
    // match the stored points; a later, shorter piece may still fit.
    if (piece.size() < 2 || points.size() + piece.size() > kMaxPoints) return;
    for (const zorPoint3D& q : piece) points.push_back(q);
    counts.push_back(static_cast<int>(piece.size()));
    flags.push_back(flag);
  };
  for (std::size_t i = 1; i < path.size(); ++i) {
    piece.push_back(path[i]);
    if (i + 1 < path.size() && onBoundary(path[i])) {
      const int next = inside(path[i], path[i + 1]);
      // Touching the boundary is not enough to split: the piece goes on when the next segment lies
      // on the same side. At a real change the crossing point ends one piece and begins the next.
      if (next != flag) {
        flush();
        piece = {path[i]};
        flag = next;
      }
    }
  }
  flush();
  return static_cast<int>(counts.size());
}

int zorMathEx::PolygonBoolean(const std::vector<zorPoint3D>& a, const std::vector<zorPoint3D>& b,
                              std::vector<zorPoint3D>& points, std::vector<int>& counts, int operation,
                              double tolerance) {
  constexpr std::size_t kMaxPoints = 1000;
  points.clear(), counts.clear();
  std::vector<zorPoint2D> pa, pb;
  for (const zorPoint3D& q : a) pa.push_back({q.x, q.y});
  for (const zorPoint3D& q : b) pb.push_back({q.x, q.y});
  for (const auto& region : zorMath::PolygonOp(pa, pb, operation, tolerance)) {
    // Stops at the first region that would pass 1000 points, so regions are stored whole and later
    // ones are not tried.
    if (points.size() + region.size() > kMaxPoints) break;
    for (const zorPoint2D& q : region) points.push_back({q.x, q.y, 0.0});
    counts.push_back(static_cast<int>(region.size()));
  }
  return static_cast<int>(counts.size());
}

bool zorMathEx::PointOnArc(const zorPoint3D& p, const zorPoint3D& centre, double radius, double start, double end,
                           double tolerance) {
  return zorMath::PtOnArc({p.x, p.y}, {centre.x, centre.y}, radius, start, end, tolerance);
}

// Blends p toward q in place with a separate weight for each axis: 1 keeps p and 0 gives q. With
// p.x = 10, q.x = 2 and tx = 0.25 the result is 1.5 + 2.5 = 4.
void zorMathEx::Interpolate(zorPoint3D& p, const zorPoint3D& q, double tx, double ty, double tz) {
  p.x = (1 - tx) * q.x + tx * p.x;
  p.y = (1 - ty) * q.y + ty * p.y;
  p.z = (1 - tz) * q.z + tz * p.z;
}

// Compares directions after scaling to unit length, so lengths do not matter and opposite vectors
// count as different. It returns 3 when u, v and w agree, 2 when only u and v do, and 0 otherwise.
// A w of nearly zero length gives 3 before u and v are looked at; a nearly zero u or v then gives
// 0.
int zorMathEx::VectorsRelation(const zorVector3D& u, const zorVector3D& v, const zorVector3D& w) {
  const double tol = zorUtil::GetPrecision();
  auto unit = [tol](const zorVector3D& a, zorVector3D& out) {
    const double n = a.Length();
    if (n < tol) return false;
    out = {a.x / n, a.y / n, a.z / n};
    return true;
  };
  auto same = [tol](const zorVector3D& a, const zorVector3D& b) {
    return std::abs(a.x - b.x) < tol && std::abs(a.y - b.y) < tol && std::abs(a.z - b.z) < tol;
  };
  zorVector3D nu, nv, nw;
  if (!unit(w, nw)) return 3;
  if (!unit(u, nu) || !unit(v, nv)) return 0;
  if (same(nu, nv)) return same(nu, nw) ? 3 : 2;
  return 0;
}
