/*
 * Lays out pile caps for picked nodes or for the members in a polygon and appends them to the
 * model database. AutoLayoutPileCaps loads the model into global lists, turns the input into
 * targets and runs each through CapLayoutRun::Layout. There the loads of each standard combination
 * drive a search that raises the pile count until an arrangement passes the reaction check or the
 * limit is reached; the layout found becomes a cap definition, gets its heights and is stored with
 * a cap. Pile coordinates are millimetres about the cap centre. List positions count from 0, while
 * the node and pile definition numbers written to records count from 1.
 */
#include "precalc/AutoLayoutPileCaps.h"

#include <algorithm>
#include <cmath>

#include "dao/zorDAODatabase.h"
#include "entities/CapPolygonGeometry.h"
#include "precalc/CalcSupport.h"
#include "precalc/FoundationParams.h"
#include "precalc/PreCalLoadComb.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kProjectMarker = 99999.0;

// Grows the list so that position i exists. Growth can move the elements, so a reference from here
// holds only until the same list grows again.
template <class T>
T& SlotAt(std::vector<T>& v, int i) {
  if (static_cast<int>(v.size()) <= i) v.resize(static_cast<std::size_t>(i) + 1);
  return v[static_cast<std::size_t>(i)];
}

double Sum(const std::vector<double>& v) {
  double s = 0;
  for (double x : v) s += x;
  return s;
}

int CombKind(int row) {
  int out = 0;
  g_PreCalComb.GetPreCalCombKind(row, 2, out);
  return out;
}

// nx and ny count gaps, the two edge distances included, so there are nx − 1 pile columns and ny −
// 1 rows: {5, 4} gives 4 × 3 = 12 piles, a full grid for count 12. A pattern with more grid points
// than piles is laid out staggered.
bool IsFullGrid(int count, const PileArrangement& a) { return count == (a.nx - 1) * (a.ny - 1); }

// The variant tried first: by the member's proportions for some counts, the third for ten piles.
int FirstVariant(int count, const LayoutTarget& target) {
  switch (count) {
    case 6: case 7: case 8: case 11: case 12: case 15:
      // A square member gets the first variant, the 0.001 keeping rounding noise from choosing the
      // other. Count 11 has a single variant, so TryCount has to limit the index returned here.
      return target.sizeX >= target.sizeY - 0.001 ? 0 : 1;
    case 10:
      return 2;
    default:
      return 0;
  }
}

// Inner gaps (1 .. n − 2) set to g; the outer ones to the edge distance.
void SetGaps(std::vector<double>& gaps, int n, double edge, double g) {
  gaps.assign(static_cast<std::size_t>(std::max(n, 0)), g);
  if (n >= 1) gaps.front() = edge;
  if (n >= 2) gaps.back() = edge;
}

double InnerSum(const std::vector<double>& gaps) {
  double s = 0;
  for (std::size_t i = 1; i + 1 < gaps.size(); ++i) s += gaps[i];
  return s;
}

// One widening pass over X (alongX) or Y: the inner gaps F + 50 k for k = 0 .. 10 (one try
// without widening), never beyond 4 s; a try whose inner gaps do not cover the member less 100 mm
// is skipped while there are three grid lines or more. True with the first passing try kept.
bool WidenGaps(PileLayoutTrial& t, bool alongX, double F, double s, double edge, double middle,
               const LayoutLoads& loads, const CapLayoutSettings& settings, const LayoutTarget& target, bool widen) {
  const int n = alongX ? t.nx : t.ny;
  const double size = alongX ? target.sizeX : target.sizeY;
  std::vector<double>& gaps = alongX ? t.gapX : t.gapY;
  const int tries = widen ? 11 : 1;
  for (int k = 0; k < tries; ++k) {
    const double g = F + 50.0 * k;
    // The limit matters for small spacings: with F = s = 150 the tries 150 to 600 are made and 650
    // ends the loop, while F = s = 1000 runs all eleven tries up to 1500.
    if (g > 4.0 * s + 1e-9) break;
    SetGaps(gaps, n, edge, g);
    // In a staggered pattern mirrored about its middle, the two columns beside the middle gap have
    // piles in the same rows, so this gap keeps the full spacing instead of the diagonal one and
    // does not widen.
    if (alongX && middle > 0.0 && n > 3) gaps[static_cast<std::size_t>(n / 2)] = middle;
    // A member of 2000 needs inner gaps of at least 1900 in all: two gaps of 900 are skipped, two
    // of 950 are tried.
    if (widen && n >= 3 && size - 100.0 > InnerSum(gaps)) continue;
    GenerateLayoutPiles(t);
    if (t.npile == t.count && CheckLayoutReactions(t, loads, settings)) return true;
  }
  return false;
}

// The arrangements of one pile count; true with the layout left in t.
bool TryCount(PileLayoutTrial& t, int count, const LayoutLoads& loads, const CapLayoutSettings& s,
              const LayoutTarget& target, bool widen) {
  t.count = count;
  // Three piles form an equilateral triangle given by its side alone, so the gap lists are emptied
  // and only the side is widened.
  if (count == 3) {
    t.nx = t.ny = 1;
    t.gapX.clear();
    t.gapY.clear();
    const int tries = widen ? 11 : 1;
    for (int k = 0; k < tries; ++k) {
      t.side = s.spacing + 50.0 * k;
      if (t.side > 4.0 * s.spacing + 1e-9) break;
      GenerateLayoutPiles(t);
      if (CheckLayoutReactions(t, loads, s)) return true;
    }
    return false;
  }
  const std::vector<PileArrangement>& variants = PileArrangementTable(count);
  const int nv = static_cast<int>(variants.size());
  if (nv == 0) return false;
  const int first = std::min(FirstVariant(count, target), nv - 1);
  for (int v = 0; v < nv; ++v) {
    const PileArrangement& a = variants[static_cast<std::size_t>((first + v) % nv)];
    const bool full = IsFullGrid(count, a);
    // In a staggered pattern the nearest neighbour lies diagonally, one gap across and one up, so
    // gaps of 0.707 of the spacing keep piles about one spacing apart: 1500 gives 1060.5 and a
    // diagonal of 1499.8. With a module of 50 the gap becomes 1100.
    double sp = s.spacing, edge = s.edge, F = full ? s.spacing : 0.707 * s.spacing;
    if (s.module > 0.001) {
      sp = RoundUpToModule(sp, s.module);
      edge = RoundUpToModule(edge, s.module);
      F = RoundUpToModule(F, s.module);
    }
    const double middle = !full && count % 2 == 0 && a.nx % 2 == 1 && a.nx > 3 ? sp : 0.0;
    t.nx = a.nx;
    t.ny = a.ny;
    t.side = 0;
    SetGaps(t.gapY, t.ny, edge, F);
    // The X gaps are widened first with the Y gaps at their start value, then Y with the X gaps
    // that passed. An arrangement with no passing X try is given up before Y is widened.
    if (!WidenGaps(t, true, F, sp, edge, middle, loads, s, target, widen)) continue;
    if (WidenGaps(t, false, F, sp, edge, 0.0, loads, s, target, widen)) return true;
  }
  return false;
}

void Search(PileLayoutTrial& t, const LayoutLoads& loads, const CapLayoutSettings& s, const LayoutTarget& target,
            bool widen) {
  const double load = loads.N + s.weightPressure;
  const double C = load >= 0.0 ? s.R : s.Ru;
  // The start count divides the load by the capacity of one pile, R in compression or Ru under
  // uplift: 3200 on piles of 1000 gives 3 + 1 = 4. A capacity of zero would break the division, so
  // one of about 1 or less starts the search at a single pile.
  const int estimate = C <= 1.001 ? 1 : static_cast<int>(std::fabs(load) / C) + 1;
  // A count left in the trial by the previous combination is kept as a lower bound, so a lighter
  // combination does not reduce the piles.
  int n = std::max(t.count, estimate);
  if (!target.singleColumn && n == 3) n = 4;
  for (; n <= kLayoutMaxPiles; ++n)
    if (TryCount(t, n, loads, s, target, widen)) return;
  t.count = -1;
  t.npile = 0;
}

}  // namespace

// The row number is the pile count, so the rows must stay in order and reach kLayoutMaxPiles. The
// order within a row matters as well, because FirstVariant returns positions in it. Row 29 is
// empty, and the search passes over that count.
const std::vector<PileArrangement>& PileArrangementTable(int count) {
  static const std::vector<std::vector<PileArrangement>> table = {
      {},
      {{2, 2}},
      {{3, 2}, {2, 3}},
      {{4, 2}, {3, 4}},
      {{3, 3}},
      {{4, 4}, {3, 6}},
      {{4, 3}, {3, 4}, {5, 4}},
      {{6, 4}, {4, 6}},
      {{6, 4}, {4, 6}, {5, 3}, {3, 5}},
      {{4, 4}, {7, 4}},
      {{5, 6}, {6, 3}, {3, 6}},
      {{8, 4}},
      {{5, 4}, {4, 5}},
      {{6, 6}},
      {{5, 8}},
      {{6, 4}, {4, 6}},
      {{5, 5}},
      {{12, 4}, {4, 12}},
      {{7, 4}, {4, 7}, {8, 6}, {6, 8}},
      {{14, 4}, {4, 14}},
      {{6, 5}, {5, 6}, {11, 3}, {3, 11}},
      {{8, 4}, {4, 8}},
      {{12, 3}, {3, 12}},
      {{10, 6}, {6, 10}},
      {{9, 4}, {4, 9}, {7, 5}, {5, 7}},
      {{6, 6}},
      {{14, 3}},
      {{10, 4}},
      {{8, 5}},
      {},
      {{7, 6}},
  };
  static const std::vector<PileArrangement> none;
  return count >= 1 && count <= kLayoutMaxPiles ? table[static_cast<std::size_t>(count)] : none;
}

double RoundUpToModule(double v, double m) {
  if (m <= 0.001) return v;
  // Adding m − 1 before the division rounds whole millimetres up: 707 with module 50 gives 756 /
  // 50, cut to 15, so 750; 751 gives 800 / 50 = 16, so 800. An excess of less than 1 mm is
  // dropped, which keeps 750.4 at 750.
  return static_cast<int>((m + v - 1.0) / m) * m;
}

// Turns the trial's gaps into pile coordinates about the origin. npile is cleared first and is 0
// at the end when the gap lists do not match the grid or the stagger cannot give the wanted count,
// so callers read a failure from it.
void GenerateLayoutPiles(PileLayoutTrial& t) {
  t.npile = 0;
  if (t.IsTriangle()) {
    const double r = t.side / std::sqrt(3.0);
    for (int k = 1; k <= 3; ++k) {
      // The angles come to 90°, 210° and 330°, one pile above and two level below; the radius side
      // / √3 puts the centroid at the origin.
      const double a = (4 * k - 1) * kPi / 6.0;
      t.x[t.npile] = r * std::cos(a);
      t.y[t.npile] = r * std::sin(a);
      ++t.npile;
    }
    return;
  }
  if (t.nx < 2 || t.ny < 2 || static_cast<int>(t.gapX.size()) != t.nx || static_cast<int>(t.gapY.size()) != t.ny)
    return;
  std::vector<double> xs, ys;
  // Half the total, edge distances included, is subtracted: gaps 500, 1500, 500 have the half sum
  // 1250 and give piles at 500 − 1250 = −750 and 2000 − 1250 = 750. The last gap only reaches the
  // cap's edge and makes no pile.
  const double hx = Sum(t.gapX) / 2.0, hy = Sum(t.gapY) / 2.0;
  double acc = 0;
  for (int k = 1; k <= t.nx - 1; ++k) {
    acc += t.gapX[static_cast<std::size_t>(k - 1)];
    xs.push_back(acc - hx);
  }
  acc = 0;
  for (int l = 0; l <= t.ny - 2; ++l) {
    acc += t.gapY[static_cast<std::size_t>(l)];
    ys.push_back(acc - hy);
  }
  auto add = [&](double x, double y) {
    if (t.npile >= kLayoutMaxPiles) return;
    t.x[t.npile] = x;
    t.y[t.npile] = y;
    ++t.npile;
  };
  const PileArrangement a{t.nx, t.ny};
  if (IsFullGrid(t.count, a)) {
    for (double x : xs)
      for (double y : ys) add(x, y);
    return;
  }
  // Staggered: every second row, starting by the column's parity.
  const int q = t.ny * (t.nx - 1) / 2 - t.nx / 2;
  int evenStart = 0, oddStart = 0;
  // The two counts q and q + 1 are the two ways to fill the grid like a chessboard. On {4, 4} q is
  // 6 − 2 = 4, so five piles start odd columns at row 0 and even ones at row 1, which gives 2 + 1
  // + 2.
  if (t.count == q + 1) {
    evenStart = 1;
    oddStart = 0;
  } else if (t.count == q) {
    evenStart = 0;
    oddStart = 1;
  } else {
    return;
  }
  for (int k = 1; k <= t.nx - 1; ++k) {
    int start = k % 2 == 0 ? evenStart : oddStart;
    // Past the middle the parity turns over, which makes the pattern symmetric: ten piles on {5,
    // 6} stand in columns of 2, 3, 3 and 2 instead of 2, 3, 2 and 3.
    if (t.nx > 3 && t.count % 2 == 0 && t.nx % 2 == 1 && k > t.nx / 2) start = 1 - start;
    for (int l = start; l <= t.ny - 2; l += 2) add(xs[static_cast<std::size_t>(k - 1)], ys[static_cast<std::size_t>(l)]);
  }
  if (t.npile != t.count) t.npile = 0;
}

namespace {

// Centroid of the layout's piles and their second moments about it (mm, mm²).
void LayoutPileMoments(const PileLayoutTrial& t, double& xm, double& ym, double& Sxx, double& Syy) {
  const int n = t.npile;
  xm = ym = Sxx = Syy = 0;
  for (int i = 0; i < n; ++i) {
    xm += t.x[i];
    ym += t.y[i];
  }
  xm /= n;
  ym /= n;
  for (int i = 0; i < n; ++i) {
    Sxx += (t.x[i] - xm) * (t.x[i] - xm);
    Syy += (t.y[i] - ym) * (t.y[i] - ym);
  }
}

}  // namespace

void LayoutPileReactions(const PileLayoutTrial& t, const LayoutLoads& loads, double G, double* reaction) {
  const int n = t.npile;
  if (n <= 0) return;
  double xm = 0, ym = 0, Sxx = 0, Syy = 0;
  LayoutPileMoments(t, xm, ym, Sxx, Syy);
  // JGJ 94-2008 5.1.1-2, mm and kN·mm.
  for (int i = 0; i < n; ++i) {
    double q = (loads.N + G) / n;
    // Two piles at x = ±750 under N + G = 2000 and m1 = 150 have Sxx = 1125000; the moment part is
    // 150000 · 750 / 1125000 = 100, so they carry 1100 and 900. When the piles share one x, Sxx is
    // about zero and the term is left out, which also avoids the division.
    if (Sxx > 0.001) q += (loads.m1 * 1000.0 - xm * loads.N) * (t.x[i] - xm) / Sxx;
    if (Syy > 0.001) q += (loads.m2 * 1000.0 - ym * loads.N) * (t.y[i] - ym) / Syy;
    reaction[i] = q;
  }
}

bool CheckLayoutReactions(const PileLayoutTrial& t, const LayoutLoads& loads, const CapLayoutSettings& s) {
  const int n = t.npile;
  if (n <= 0) return false;
  const double c = loads.seismic == 1 ? 1.25 : 1.0;  // JGJ 94-2008 5.2.1-3
  double area = 0;
  if (t.IsTriangle()) {
    // Moving each side of the pile triangle out by the edge distance lengthens it by 2√3 times
    // that distance; 0.433 is √3 / 4, the area factor of an equilateral triangle.
    const double a = t.side + 2.0 * std::sqrt(3.0) * s.edge;
    area = a * a * 0.433012701;
  } else {
    area = Sum(t.gapX) * Sum(t.gapY);
  }
  const double G = area * s.weightPressure * 1.0e-6;
  const double mean = (loads.N + G) / n;
  if (loads.N > 0.001 && mean > c * s.R) return false;
  if (loads.N < -0.001 && std::fabs(mean) > c * s.Ru) return false;
  double xm = 0, ym = 0, Sxx = 0, Syy = 0;
  LayoutPileMoments(t, xm, ym, Sxx, Syy);
  // Piles in one line carry no moment about that line: along X no m2, along Y no m1.
  const double m1 = std::fabs(loads.m1), m2 = std::fabs(loads.m2);
  if (Sxx > 0.001 && Syy <= 0.001 && m2 > m1 + 1.0) return false;
  if (Sxx <= 0.001 && Syy > 0.001 && m1 > m2 + 1.0) return false;
  double reaction[kLayoutMaxPiles];
  LayoutPileReactions(t, loads, G, reaction);
  for (int i = 0; i < n; ++i) {
    // One pile may carry 1.2 times the limit of the mean, tested only with moments of at least 1
    // in all. With R = 1000 and seismic loads the limits are 1250 on average and 1500 on one pile.
    // The uplift test on the next line has no such condition.
    if (reaction[i] > 1.2 * c * s.R && m1 + m2 >= 1.0) return false;
    if (reaction[i] < 0.001 && std::fabs(reaction[i]) > 1.2 * c * s.Ru) return false;
  }
  return true;
}

// The two searches differ in the gap tries alone: this one goes through up to eleven widths and
// wants the member covered, the simple one takes the starting gaps or rejects the arrangement.
void SearchPileLayout(PileLayoutTrial& t, const LayoutLoads& loads, const CapLayoutSettings& s,
                      const LayoutTarget& target) {
  Search(t, loads, s, target, true);
}

void SearchPileLayoutSimple(PileLayoutTrial& t, const LayoutLoads& loads, const CapLayoutSettings& s,
                            const LayoutTarget& target) {
  Search(t, loads, s, target, false);
}

void BuildLayoutCapDefinition(const PileLayoutTrial& t, const CapLayoutSettings& s, const LayoutTarget& target,
                              CalCapDef& def) {
  def = CalCapDef{};
  def.npile = std::clamp(t.npile, 0, kCalCapPiles);
  def.means = s.stepKind;
  def.nstep = t.IsTriangle() ? 1 : std::clamp(s.steps, 1, kCalCapSteps);
  for (int i = 0; i < def.npile; ++i) {
    CalCapPile& p = def.pile[i];
    p = CalCapPile{};
    p.kind = s.pileDef;
    p.x = static_cast<float>(t.x[i]);
    p.y = static_cast<float>(t.y[i]);
    p.NIK = 1;
  }
  for (int k = 0; k < kCalCapSteps; ++k) def.H[k] = k < def.nstep ? s.stepHeight : 0;
  if (t.IsTriangle()) {
    double xs[3], ys[3], xo[6], yo[6];
    for (int i = 0; i < 3; ++i) {
      xs[i] = t.x[i];
      ys[i] = t.y[i];
    }
    if (ThreePileCapOutline(xs, ys, s.edge, xo, yo)) {
      def.ns = -6;
      for (int k = 0; k < 6; ++k) {
        def.x[0][k] = static_cast<float>(xo[k]);
        def.y[0][k] = static_cast<float>(yo[k]);
      }
      return;
    }
  }
  // The piles' box widened by the edge distance (a single pile's first by D − e when e < D).
  const double edge = t.gapX.empty() ? s.edge : t.gapX.front();
  // Starts from pile 0, so the trial must hold a layout; Layout returns earlier when the search
  // found none. The edge distance comes from the gaps, because rounding to the module may have
  // enlarged it there.
  double x0 = t.x[0], x1 = t.x[0], y0 = t.y[0], y1 = t.y[0];
  for (int i = 1; i < def.npile; ++i) {
    x0 = std::min(x0, t.x[i]);
    x1 = std::max(x1, t.x[i]);
    y0 = std::min(y0, t.y[i]);
    y1 = std::max(y1, t.y[i]);
  }
  double grow = edge;
  if (def.npile == 1) {
    // The half width of a single pile's cap thus becomes the larger of edge and D: edge 400 and D
    // 500 give 400 + 100 = 500.
    if (edge < s.D) grow += s.D - edge;
    def.nstep = 1;
    def.means -= def.means % 10;
    for (int k = 1; k < kCalCapSteps; ++k) def.H[k] = 0;
  }
  x0 -= grow;
  x1 += grow;
  y0 -= grow;
  y1 += grow;
  def.ns = 2;
  const double bx[4] = {x0, x1, x1, x0}, by[4] = {y0, y0, y1, y1};
  for (int k = 0; k < 4; ++k) {
    def.x[0][k] = static_cast<float>(bx[k]);
    def.y[0][k] = static_cast<float>(by[k]);
  }
  const bool sloped = def.means != 0 && def.means != 10;
  if (sloped) def.nstep = std::min(def.nstep, 2);
  const double hx = target.sizeX / 2.0, hy = target.sizeY / 2.0;
  for (int st = 1; st < def.nstep; ++st) {
    for (int k = 0; k < 4; ++k) {
      const double lx = def.x[st - 1][k], ly = def.y[st - 1][k];
      // The signs keep each corner in its own quadrant. A stepped corner lies halfway between the
      // step below and the member: 1500 over a member half of 300 gives 900, then 600. A sloped
      // cap has its top 50 outside the member instead.
      const double sx = lx < 0 ? -1.0 : 1.0, sy = ly < 0 ? -1.0 : 1.0;
      if (sloped) {
        def.x[st][k] = static_cast<float>(sx * (hx + 50.0));
        def.y[st][k] = static_cast<float>(sy * (hy + 50.0));
      } else {
        def.x[st][k] = static_cast<float>((lx + sx * hx) / 2.0);
        def.y[st][k] = static_cast<float>((ly + sy * hy) / 2.0);
      }
    }
    if (sloped) {
      // The height follows the smaller overhang: a cap side of 2600 and a member of 600 leave
      // 2000, times 0.182 is 364, and 7.28 + 0.499 cut to 7 gives 350.
      const double d = std::min((y1 - y0) - target.sizeY, (x1 - x0) - target.sizeX);
      def.H[st] = static_cast<int>(d * 0.182 / 50.0 + 0.499) * 50;
    }
  }
}

namespace {

// A cap under several members stands under all of them: its bottom step a rectangle round its piles'
// outline and the members' plan size about the cap centre.
void CoverMembers(CalCapDef& def, const LayoutTarget& members) {
  const int n = def.ns == 2 ? 4 : def.OutlinePoints();
  if (n <= 0) return;
  double x0 = def.x[0][0], x1 = x0, y0 = def.y[0][0], y1 = y0;
  for (int k = 1; k < n && k < kCalCapVertices; ++k) {
    x0 = std::min<double>(x0, def.x[0][k]);
    x1 = std::max<double>(x1, def.x[0][k]);
    y0 = std::min<double>(y0, def.y[0][k]);
    y1 = std::max<double>(y1, def.y[0][k]);
  }
  const double hx = members.sizeX / 2.0, hy = members.sizeY / 2.0;
  // A rectangle that already encloses the members is left as it is; another outline, the
  // three-pile one included, becomes the rectangle round both. Only the bottom step changes.
  if (def.ns == 2 && x0 <= -hx && x1 >= hx && y0 <= -hy && y1 >= hy) return;
  x0 = std::min(x0, -hx);
  x1 = std::max(x1, hx);
  y0 = std::min(y0, -hy);
  y1 = std::max(y1, hy);
  def.ns = 2;
  for (int k = 0; k < kCalCapVertices; ++k) def.x[0][k] = def.y[0][k] = 0.0f;
  const double bx[4] = {x0, x1, x1, x0}, by[4] = {y0, y0, y1, y1};
  for (int k = 0; k < 4; ++k) {
    def.x[0][k] = static_cast<float>(bx[k]);
    def.y[0][k] = static_cast<float>(by[k]);
  }
}

}  // namespace

// A single step is raised to the larger of step height and minimum height and loses its slope.
// With several steps the bottom one takes the shortfall: 300 + 300 against 700 adds 100 to H[0].
// The 0.0005 keeps a value such as 699.9999 from being cut to 699.
void ApplyMinimumCapHeight(CalCapDef& def, const CapLayoutSettings& s) {
  if (def.nstep <= 1) {
    def.H[0] = std::max<int>(def.H[0], static_cast<int>(std::max<double>(s.stepHeight, s.minHeight) + 0.0005));
    if (def.means == 1 || def.means == 11) def.means -= 1;
    return;
  }
  double sum = 0;
  for (int k = 0; k < std::min(def.nstep, kCalCapSteps); ++k) sum += def.H[k];
  if (sum < s.minHeight) def.H[0] += static_cast<int>(s.minHeight - sum + 0.0005);
}

// Adding can move the list, so def must not be an element of g_CalCapDefs. Piles are compared pair
// by pair in list order, and rectangles by the side lengths between opposite corners of the bottom
// step.
int FindOrAddCapDefinition(const CalCapDef& def, int& lid) {
  int largest = 0;
  for (int i = 0; i < g_nCalCapDefs && i < static_cast<int>(g_CalCapDefs.size()); ++i) {
    const CalCapDef& d = g_CalCapDefs[static_cast<std::size_t>(i)];
    // Taken before the mismatch skips the entry, so that a full pass has seen each lid in the list
    // and the new one does not repeat a number.
    largest = std::max(largest, d.lid);
    if (d.ns != def.ns || d.means != def.means || d.nstep != def.nstep || d.npile != def.npile || d.ecx != def.ecx ||
        d.ecy != def.ecy)
      continue;
    bool same = true;
    for (int k = 0; k < std::min(def.nstep, kCalCapSteps) && same; ++k) {
      same = d.H[k] == def.H[k];
      if (def.ns == 0) same = same && std::fabs(d.D[k] - def.D[k]) < 0.5f;
    }
    for (int p = 0; p < std::min(def.npile, kCalCapPiles) && same; ++p)
      same = d.pile[p].kind == def.pile[p].kind && std::fabs(d.pile[p].x - def.pile[p].x) <= 1.0f &&
             std::fabs(d.pile[p].y - def.pile[p].y) <= 1.0f;
    if (same && def.ns == 2)
      same = std::fabs(std::fabs(d.x[0][0] - d.x[0][2]) - std::fabs(def.x[0][0] - def.x[0][2])) <= 10.0f &&
             std::fabs(std::fabs(d.y[0][0] - d.y[0][2]) - std::fabs(def.y[0][0] - def.y[0][2])) <= 10.0f;
    if (same) {
      lid = d.lid;
      return i;
    }
  }
  const int at = g_nCalCapDefs++;
  CalCapDef& added = SlotAt(g_CalCapDefs, at);
  added = def;
  added.lid = lid = g_nCalCapDefs > 1 ? largest + 1 : 1;
  return at;
}

// ---- the run

namespace {

// Holds the outcome of the latest run: cleared at its start, set by a target that fails, and
// cleared again when the run added a cap.
CapLayoutFailure g_lastFailure = CapLayoutFailure::None;

// One run of the layout on the loaded model.
class CapLayoutRun {
 public:
  explicit CapLayoutRun(const CapLayoutSettings& s) : s_(s) {
    check_.m_nCombs = std::min(g_nPreCalLoadCombs, kCapCombRows);
  }

  // A target: the node, the cap centre (mm), the members, their plan size; moments used at a
  // picked node with one column alone; the simple search for regions and groups.
  struct Target {
    int node = -1;
    double xc = 0, yc = 0;
    std::vector<int> columns, walls;
    std::vector<ClassGeometory::Point> outline;
    LayoutTarget members;
    bool moments = false, simple = false, design = true, oneStep = false;
  };

  bool Layout(const Target& target) {
    ClassJCCom& com = check_.m_com;
    double bottom = 0;
    com.GetBaseElevation(g_CalPara.dais.isBGAbs, g_CalPara.dais.bgdais, target.node, bottom);
    int alongX = 0, alongY = 0;
    com.FindTieBeamAlignment(0.0, alongX, alongY);
    const bool single = target.columns.size() == 1 && target.walls.empty();
    PileLayoutTrial trial;
    bool loaded = false, any = false;
    for (int j = 0; j < check_.m_nCombs; ++j) {
      if (CombKind(j) != 1) continue;
      MemberLoadResult lr;
      com.SumMemberLoads(static_cast<int>(target.columns.size()), target.columns.data(),
                         static_cast<int>(target.walls.size()), target.walls.data(), j,
                         ClassGeometory::Point(target.xc, target.yc, 0), 0.0, static_cast<int>(target.outline.size()),
                         target.outline.data(), g_CalPara.dais.bDJCountNetLoad, bottom, lr, 0);
      LayoutLoads loads;
      loads.N = lr.N;
      loads.seismic = lr.isSeismic;
      // A node without members gives SumMemberLoads nothing to add up, so the axial force is read
      // from the node itself; its moments are not used.
      if (target.columns.empty() && target.walls.empty()) {
        float N, Mx, My, Qx, Qy;
        com.GetNodeLoad(target.node, j, N, Mx, My, Qx, Qy);
        loads.N = N;
      }
      loads.N *= g_CalPara.dais.Auto_Blp;
      if (target.moments && single) {
        CapLoadSet L;
        check_.SingleColumnCapMoments(target.columns[0], j, target.xc, target.yc, 0.0, bottom, alongX != 0,
                                      alongY != 0, L);
        loads.m1 = L.m1;
        loads.m2 = L.m2;
      }
      any = true;
      loaded = loaded || std::fabs(loads.N) >= 0.01;
      if (target.simple) SearchPileLayoutSimple(trial, loads, s_, target.members);
      else SearchPileLayout(trial, loads, s_, target.members);
    }
    // No standard combination, no load at all, or no layout under the last combination.
    if (!any || !loaded || trial.count < 0) {
      g_lastFailure = !any || !loaded ? CapLayoutFailure::NoLoad : CapLayoutFailure::NoLayout;
      return false;
    }

    CalCapDef def;
    BuildLayoutCapDefinition(trial, s_, target.members, def);
    if (target.oneStep) {
      // A group's cap: one stepped step on the rectangle around its piles, three piles too.
      def.nstep = 1;
      def.means = 10;
      for (int k = 1; k < kCalCapSteps; ++k) def.H[k] = 0;
      if (def.ns != 2) {
        double x0 = def.pile[0].x, x1 = x0, y0 = def.pile[0].y, y1 = y0;
        for (int i = 1; i < def.npile; ++i) {
          x0 = std::min<double>(x0, def.pile[i].x);
          x1 = std::max<double>(x1, def.pile[i].x);
          y0 = std::min<double>(y0, def.pile[i].y);
          y1 = std::max<double>(y1, def.pile[i].y);
        }
        const double bx[4] = {x0 - s_.edge, x1 + s_.edge, x1 + s_.edge, x0 - s_.edge};
        const double by[4] = {y0 - s_.edge, y0 - s_.edge, y1 + s_.edge, y1 + s_.edge};
        def.ns = 2;
        for (int k = 0; k < kCalCapVertices; ++k) def.x[0][k] = def.y[0][k] = 0.0f;
        for (int k = 0; k < 4; ++k) {
          def.x[0][k] = static_cast<float>(bx[k]);
          def.y[0][k] = static_cast<float>(by[k]);
        }
      }
    }
    if (!target.members.singleColumn && (!target.columns.empty() || !target.walls.empty()))
      CoverMembers(def, target.members);
    const float ex = static_cast<float>(target.xc - g_CalNodeXY[static_cast<std::size_t>(target.node)].x);
    const float ey = static_cast<float>(target.yc - g_CalNodeXY[static_cast<std::size_t>(target.node)].y);
    // The order counts: first the heights from the checks, then the minimum height, then the
    // lookup, which compares heights.
    if (target.design) Design(def, target.node, ex, ey);
    ApplyMinimumCapHeight(def, s_);

    int lid = 0;
    FindOrAddCapDefinition(def, lid);
    const int at = g_nCalCaps++;
    CalCap& cap = SlotAt(g_CalCaps, at);
    cap = CalCap{};
    cap.kind = lid;
    cap.node = target.node + 1;
    cap.ex = ex;
    cap.ey = ey;
    cap.ang = 0;
    cap.isBGAbs = g_CalPara.dais.isBGAbs;
    cap.dBotElevat = g_CalPara.dais.bgdais;
    cap.padd = 0;
    cap.fk = cap.amb = cap.amd = cap.fk_dd = cap.HSoil_dd = static_cast<float>(kProjectMarker);
    SlotAt(g_CalCapPileLengths, at) = static_cast<float>(s_.pileLength);
    return true;
  }

 private:
  // The heights by the punching and shear checks in design mode: the definition and a cap on it
  // stand at the ends of the model's lists for the check, then leave them.
  void Design(CalCapDef& def, int node, float ex, float ey) {
    // Both counts are raised for the check and lowered again, so the two entries end up behind the
    // lists' ends and are overwritten by the next addition. Only the heights are taken back into
    // def. The kind is the list position plus one here, whereas the cap stored by Layout carries
    // the lid.
    const int d = g_nCalCapDefs, c = g_nCalCaps;
    SlotAt(g_CalCapDefs, d) = def;
    CalCap& cap = SlotAt(g_CalCaps, c);
    cap = CalCap{};
    cap.kind = d + 1;
    cap.node = node + 1;
    cap.ex = ex;
    cap.ey = ey;
    cap.isBGAbs = g_CalPara.dais.isBGAbs;
    cap.dBotElevat = g_CalPara.dais.bgdais;
    cap.fk = g_CalPara.jc.fk;
    cap.amb = g_CalPara.jc.amb;
    cap.amd = g_CalPara.jc.amd;
    cap.fk_dd = g_CalPara.jc.fk_dd;
    cap.HSoil_dd = g_CalPara.jc.Elev_InRoom;
    SlotAt(g_CalCapPileLengths, c) = static_cast<float>(s_.pileLength);
    ++g_nCalCapDefs;
    ++g_nCalCaps;
    CapCheckResult r;
    check_.ComputeCapResults(c, r, 1);
    --g_nCalCaps;
    --g_nCalCapDefs;
    for (int k = 0; k < kCalCapSteps; ++k) def.H[k] = g_CalCapDefs[static_cast<std::size_t>(d)].H[k];
  }

  CapLayoutSettings s_;
  ClsCal_CT_JXW_Guifan check_;
};

bool ReadSettings(CapLayoutSettings& s) {
  FoundationParams& p = g_CalPara;
  // Written back into the global parameters, because Layout multiplies the axial force by this
  // value; one outside 0.1 to 2, zero included, becomes 1.
  if (p.dais.Auto_Blp < 0.1f || p.dais.Auto_Blp > 2.0f) p.dais.Auto_Blp = 1.0f;
  const int pile = p.pile.nSect_Pile;
  if (pile < 0 || pile >= g_nCalPileDefs) return false;
  const CalPileDef& def = g_CalPileDefs[static_cast<std::size_t>(pile)];
  s.pileDef = pile + 1;
  s.D = def.B;
  s.R = def.F1;
  s.Ru = def.F2;
  // A positive spacing is a length, a negative one a multiple of D: −3.5 with D = 500 gives 1750.
  // A spacing of zero makes the function return false, and no cap is laid out.
  s.spacing = p.dais.pilezj > 0 ? p.dais.pilezj : std::fabs(p.dais.pilezj) * s.D;
  s.edge = p.dais.pilebj > 0 ? p.dais.pilebj : std::fabs(p.dais.pilebj) * s.D;
  s.module = p.dais.moddais;
  s.stepKind = p.dais.daisshape + 10 * p.dais.daismeans;
  s.steps = std::clamp(p.dais.daisstep, 1, kCalCapSteps);
  s.stepHeight = p.dais.daish;
  s.minHeight = p.dais.hminCT;
  s.pileLength = p.dais.pilelen;
  s.weightPressure = std::max<double>(p.jc.fSoil_GG * p.jc.Elev_InRoom, p.dais.hminCT * p.raft.dBetonVolumeWeight / 1000.0);
  return s.spacing > 0.0;
}

// A picked node: the column standing there (none: a 360 × 360 member), the cap on the node.
CapLayoutRun::Target NodeTarget(ClassJCCom& com, int node) {
  CapLayoutRun::Target t;
  t.node = node;
  t.xc = g_CalNodeXY[static_cast<std::size_t>(node)].x;
  t.yc = g_CalNodeXY[static_cast<std::size_t>(node)].y;
  for (const auto& d : std::vector<std::pair<double, double>>{{-100, -100}, {100, -100}, {100, 100}, {-100, 100}})
    t.outline.emplace_back(t.xc + d.first, t.yc + d.second, 0);
  int column = -1;
  com.FindColumnAtNode(node, column);
  t.members.sizeX = t.members.sizeY = 360;
  t.members.singleColumn = column >= 0;
  if (column >= 0) {
    t.columns.push_back(column);
    double cx = 0, cy = 0, sx = 0, sy = 0, angle = 0;
    com.GetMemberFootprint(1, &column, 0, nullptr, 1, cx, cy, sx, sy, angle, 1, t.xc, t.yc);
    if (sx > 0.001 && sy > 0.001) {
      t.members.sizeX = sx;
      t.members.sizeY = sy;
    }
  }
  t.moments = true;
  return t;
}

// The members of a polygon under one cap at the node of the first member: centred on their load
// centre (option 1) or on their enclosure.
bool MembersTarget(ClassJCCom& com, const std::vector<int>& columns, const std::vector<int>& walls, int node,
                   int option, CapLayoutRun::Target& t) {
  if (columns.empty() && walls.empty()) return false;
  t.node = node;
  t.columns = columns;
  t.walls = walls;
  const int nc = static_cast<int>(columns.size()), nw = static_cast<int>(walls.size());
  double cx = 0, cy = 0, sx = 0, sy = 0, angle = 0;
  // This call finds the centre of the members' enclosure, the later one their size about the
  // centre finally chosen, which can lie elsewhere when option 1 takes the load centre.
  com.GetMemberFootprint(nc, columns.data(), nw, walls.data(), 1, cx, cy, sx, sy, angle, 0, 0, 0);
  if (option == 1) {
    if (nw > 0) com.GetCentroidOfWalls(nw, 1, walls.data(), nc, columns.data(), cx, cy);
    else com.GetLoadCentroidOfColumns(nc, columns.data(), cx, cy);
  }
  ClassGeometory::TruncateWithTolerance(cx);
  ClassGeometory::TruncateWithTolerance(cy);
  t.xc = cx;
  t.yc = cy;
  com.GetMemberFootprint(nc, columns.data(), nw, walls.data(), 1, cx, cy, sx, sy, angle, 1, t.xc, t.yc);
  t.members.sizeX = std::max(sx, 1.0);
  t.members.sizeY = std::max(sy, 1.0);
  t.members.singleColumn = nc == 1 && nw == 0;
  t.simple = true;
  return true;
}

// Columns of a region in groups: two columns share a cap when their plan sizes come closer than
// one pile spacing in both directions (and so on through the group); at most 1000 groups.
std::vector<std::vector<int>> GroupColumnsForCaps(ClassJCCom& com, const std::vector<int>& columns, double spacing) {
  const std::size_t n = columns.size();
  std::vector<double> x(n), y(n), sx(n), sy(n);
  for (std::size_t i = 0; i < n; ++i) {
    double angle = 0;
    int c = columns[i];
    com.GetColumnCentre(c, x[i], y[i]);
    com.GetMemberFootprint(1, &c, 0, nullptr, 1, x[i], y[i], sx[i], sy[i], angle, 0, 0, 0);
  }
  std::vector<std::size_t> root(n);
  for (std::size_t i = 0; i < n; ++i) root[i] = i;
  auto find = [&](std::size_t i) {
    while (root[i] != i) i = root[i] = root[root[i]];
    return i;
  };
  // Two columns 600 wide with a spacing of 1500 join when their centres are less than 300 + 300 +
  // 1500 = 2100 apart in both X and Y. Joining the roots chains the pairs: A with B and B with C
  // put all three into one group.
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (std::fabs(x[i] - x[j]) < (sx[i] + sx[j]) / 2.0 + spacing && std::fabs(y[i] - y[j]) < (sy[i] + sy[j]) / 2.0 + spacing)
        root[find(i)] = find(j);
  std::vector<std::vector<int>> groups;
  std::vector<int> slot(n, -1);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t r = find(i);
    if (slot[r] < 0) {
      // Once 1000 groups exist, the columns of a further group are left out, while columns of
      // existing groups are still added.
      if (groups.size() >= 1000) continue;
      slot[r] = static_cast<int>(groups.size());
      groups.emplace_back();
    }
    groups[static_cast<std::size_t>(slot[r])].push_back(columns[i]);
  }
  return groups;
}

// The node of a group's columns nearest (|dx| + |dy|) to their load centre.
int NearestGroupNode(const std::vector<int>& group, ClassJCCom& com) {
  double cx = 0, cy = 0;
  com.GetLoadCentroidOfColumns(static_cast<int>(group.size()), group.data(), cx, cy);
  int best = -1;
  double bestD = 0;
  for (int c : group) {
    const int node = g_CalColumns[static_cast<std::size_t>(c)].node - 1;
    const double d = std::fabs(g_CalNodeXY[static_cast<std::size_t>(node)].x - cx) +
                     std::fabs(g_CalNodeXY[static_cast<std::size_t>(node)].y - cy);
    if (best < 0 || d < bestD) {
      best = node;
      bestD = d;
    }
  }
  return best;
}

std::vector<ClassGeometory::Point> RectangleAround(double xc, double yc, double sx, double sy) {
  return {{xc - sx / 2, yc - sy / 2, 0}, {xc + sx / 2, yc - sy / 2, 0}, {xc + sx / 2, yc + sy / 2, 0},
          {xc - sx / 2, yc + sy / 2, 0}};
}

// The definitions and caps beyond the remembered counts appended to the model database, flagged
// new; the number of caps added.
int SaveLayoutCaps(ClassCalData& data, zorDAODatabase& db, int defsBefore, int capsBefore) {
  data.WriteCalDefDais(db, defsBefore, g_nCalCapDefs);
  data.WriteCalAppDais(db, capsBefore, g_nCalCaps);
  return g_nCalCaps - capsBefore;
}

}  // namespace

CapLayoutFailure LastCapLayoutFailure() { return g_lastFailure; }

// Mode 1 lays out a cap for each stored node, mode 2 for the members inside a stored polygon. Once
// the model is loaded, the code runs down to ReleaseCapCheckModel on its normal paths, so an early
// return added in between would leave the model loaded.
int AutoLayoutPileCaps(int mode, int option, int byGroups) {
  g_lastFailure = CapLayoutFailure::None;
  if (mode != 1 && mode != 2) return 0;
  static const int kSizes[6] = {5000, 500, 19500, 2500, 19500, 2500};
  ClassCalData data;
  zorDAODatabase db;
  if (!LoadCapCheckModel(data, db, kSizes)) return 0;
  int added = 0;
  CapLayoutSettings settings;
  if (ReadSettings(settings)) {
    const int defsBefore = g_nCalCapDefs, capsBefore = g_nCalCaps;
    // slab is true only when the switch is 1 and the support data was read, so that FreeFsbSupport
    // runs only after a successful read.
    const bool slab = g_CalPara.jc.nWaterSlab == 1 && ReadFsbSupport();
    CapLayoutRun run(settings);
    ClassJCCom com;
    const int nodes = std::min(g_nCalNodes, static_cast<int>(g_CalNodeXY.size()));
    if (mode == 1) {
      std::vector<int> ids(10000);
      int count = 0;
      data.ReadCalTmpDataIds(&count, ids.data(), db, static_cast<int>(ids.size()));
      for (int i = 0; i < count; ++i) {
        const int node = ids[static_cast<std::size_t>(i)] - 1;
        if (node >= 0 && node < nodes) run.Layout(NodeTarget(com, node));
      }
    } else {
      std::vector<float> xs(201), ys(201);
      int id = 0, count = 0;
      float value = 0;
      data.ReadCalTmpData('-', &id, &count, xs.data(), ys.data(), &value, db, static_cast<int>(xs.size()));
      std::vector<double> px, py;
      for (int i = 0; i < count; ++i) {
        px.push_back(xs[static_cast<std::size_t>(i)]);
        py.push_back(ys[static_cast<std::size_t>(i)]);
      }
      if (px.size() >= 3) {
        std::vector<int> columns(1000), walls(1000);
        int found = 0, first = -1, nc = 0, nw = 0;
        com.CollectMembersInPolygon(found, first, static_cast<int>(px.size()), px.data(), py.data(), nc, columns.data(),
                                    nw, walls.data());
        columns.resize(static_cast<std::size_t>(nc));
        walls.resize(static_cast<std::size_t>(nw));
        // By groups only columns count, so a polygon with walls alone fails there, while a single
        // cap for the polygon accepts walls alone.
        if (found != 1 || first < 0 || first >= nodes || (columns.empty() && (byGroups == 1 || walls.empty())))
          g_lastFailure = CapLayoutFailure::NoMembers;
        else {
          if (byGroups == 1) {
            for (const std::vector<int>& group : GroupColumnsForCaps(com, columns, settings.spacing)) {
              CapLayoutRun::Target t;
              if (!MembersTarget(com, group, {}, NearestGroupNode(group, com), 1, t)) continue;
              t.outline = RectangleAround(t.xc, t.yc, t.members.sizeX, t.members.sizeY);
              // Without the design step the height is the step height or the minimum height,
              // whichever is larger.
              t.design = false;
              t.oneStep = true;
              run.Layout(t);
            }
          } else {
            CapLayoutRun::Target t;
            if (MembersTarget(com, columns, walls, first, option, t)) {
              for (std::size_t i = 0; i < px.size(); ++i) t.outline.emplace_back(px[i], py[i], 0);
              run.Layout(t);
            }
          }
        }
      }
    }
    if (slab) FreeFsbSupport();
    added = SaveLayoutCaps(data, db, defsBefore, capsBefore);
  }
  ReleaseCapCheckModel(data, db);
  // One stored cap clears a failure left by another node or group.
  if (added > 0) g_lastFailure = CapLayoutFailure::None;
  return added;
}

int ClsCal_CT_JXW_Guifan::AutoLayout(int mode, int centreOption, int severalCaps) {
  return AutoLayoutPileCaps(mode, centreOption, severalCaps);
}
