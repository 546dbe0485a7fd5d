// Section of an automatically sized isolated footing: steps and upper sizes by the detailing rules
// of GB 50007-2011 8.2.1 (slope, least height) and 8.2.5 (socket walls and bottoms), then the
// height raised until punching (8.2.8) and one-way shear (8.2.9) pass.
#include <algorithm>
#include <cmath>

#include "precalc/CalcModel.h"
#include "precalc/CalcSupport.h"
#include "precalc/FootingCheck.h"
#include "precalc/FoundationParams.h"

namespace {

using Point = ClassGeometory::Point;

constexpr double kPi = 3.14159265358979323846;

// Kinds 2, 3 and 6 upward are built of vertical steps, while kinds such as 0, 1, 4 and 5 can take
// the slab and frustum. Kinds 8 and 9 count as stepped but have no socket.
bool IsStepped(int kind) { return kind == 2 || kind == 3 || kind >= 6; }
bool IsSocket(int kind) { return kind == 1 || kind == 3 || kind == 5 || kind == 7; }

// A tie goes down: 650 gives 6.99 and truncates to 600, while 660 gives 7.09 and so 700.
int RoundDown100(double x) { return static_cast<int>(x / 100 + 0.49) * 100; }  // to the nearest 100
// An excess below 1 mm does not cost another 100: 1200.5 gives 12.995 and stays 1200, 1202 gives
// 13.01 and becomes 1300.
int RoundUp100(double x) { return static_cast<int>(x / 100 + 0.99) * 100; }

// Socket wall thickness t and bottom thickness a1 (GB 50007-2011 Table 8.2.5-1, 8.2.5-2) by the
// larger plan size l of the member.
void SocketSizes(int kind, double l, double& t, double& a1) {
  // Kinds without a socket keep both at 0, so the maxima taken with a1 later change nothing for
  // them.
  t = a1 = 0;
  if (kind == 1 || kind == 3) {
    struct Row {
      double below, t, a1;
    };
    // The bounds are strict, so l = 800 falls to the third row (t = 300, a1 = 200). The pair set
    // after the table stays for l of 2000 and more, where no row matches.
    static const Row rows[] = {{500, 150, 200}, {800, 200, 200}, {1000, 300, 200}, {1500, 350, 250}, {2000, 400, 300}};
    t = 450, a1 = 350;
    for (const Row& r : rows)
      if (l < r.below) {
        t = r.t, a1 = r.a1;
        break;
      }
  } else if (kind == 5 || kind == 7) {
    // Here the bounds are inclusive: l = 800 still gives 250. Only the wall is set, a1 stays 0.
    t = l <= 800 ? 250 : l <= 1000 ? 300 : l <= 1400 ? 350 : l <= 1600 ? 400 : 500;
  }
}

// The least upper-step size over the member: the socket walls with 250 of clearance, or 100.
double SocketSpace(int kind, double member, double t) { return IsSocket(kind) ? member + 2 * t + 250 : member + 100; }

// To the nearest 100, but not below the least size (rounded up to 100 then).
int RoundKeeping(double x, double least) {
  // With x = 1340 and least = 1330 the nearest 100 is 1300, which is too small, so the result is
  // 1400 from the least size.
  const int r = RoundDown100(x);
  return r + 0.001 < least ? RoundUp100(least) : r;
}

double TotalHeight(const CalFootingDef& def) {
  double H = 0;
  for (int k = 0; k < def.n && k < 5; ++k) H += def.h[k];
  return H;
}

// Steps at or beyond n are empty.
void ClearUnusedSteps(CalFootingDef& def) {
  // The lower bound of 0 keeps a negative n from indexing before the arrays.
  for (int k = std::max(def.n, 0); k < 5; ++k) def.s[k] = def.b[k] = def.h[k] = 0;
}

// Removes the steps whose height fell to 0 or below.
void DropEmptySteps(CalFootingDef& def) {
  // Compacts in place: the write index n never passes the read index k, so no step is overwritten
  // before it has been read.
  int n = 0;
  for (int k = 0; k < def.n && k < 5; ++k) {
    if (def.h[k] <= 0) continue;
    def.s[n] = def.s[k], def.b[n] = def.b[k], def.h[n] = def.h[k];
    ++n;
  }
  // At least one step always remains, since the sizing code reads step 0 as the base.
  def.n = std::max(n, 1);
  ClearUnusedSteps(def);
}

}  // namespace

// Splits a height into one to three steps and spaces their plan sizes between the base and the
// member. The height is the larger of the present first three steps and the argument, so passing 0
// splits again what is there. For T = 700, hminJS = 600, a base of 2400 and a member of 500: count
// = 2, heights 300 and 400, ds = 900, and the upper step is 1400 long.
void ClsCal_DJ_JXW_GuiFan::SplitFootingHeight(CalFootingDef& def, double memberLength, double memberWidth,
                                              double height) {
  const double T = std::max<double>(def.h[0] + def.h[1] + def.h[2], height);
  // A setting above 9999.999 lets the height itself decide the number of steps. Otherwise the
  // setting decides alone: 500 gives one step, 600 two, 900 three, whatever T is.
  const double by = g_CalPara.dj.hminJS > 9999.999 ? T : g_CalPara.dj.hminJS;
  const int count = by < 500.001 ? 1 : by > 899.999 ? 3 : 2;
  int g = static_cast<int>(T / 100 / count) * 100;
  // Lower steps above 500 fall back to 300 and the top step takes all that is left: T = 1800 in
  // three steps gives 300, 300 and 1200.
  if (g > 500.001) g = 300;
  for (int k = 0; k < 5; ++k) def.h[k] = k < count - 1 ? g : 0;
  def.h[count - 1] = static_cast<int>(T - (count - 1) * g);
  // Each step's share is cut down to a full 100, and the 0.01 absorbs floating-point error just
  // below a whole number. What the cut leaves over widens the projection of the bottom step.
  const int ds = static_cast<int>((def.s[0] - memberLength) / 100 / count + 0.01) * 100;
  const int db = static_cast<int>((def.b[0] - memberWidth) / 100 / count + 0.01) * 100;
  // Step i from the bottom is the (count - i)th from the top.
  for (int i = 1; i < count; ++i) {
    def.s[i] = static_cast<int>(memberLength) + (count - i) * ds;
    def.b[i] = static_cast<int>(memberWidth) + (count - i) * db;
  }
  for (int i = count; i < 5; ++i) def.s[i] = def.b[i] = 0;
  def.n = count;
}

// Turns the base size into a full profile: least height, then steps or slab with frustum, then
// rounding, nesting and joining of steps. The base is rounded up first because the overhang D, and
// every height derived from it, depends on it.
void ClsCal_DJ_JXW_GuiFan::ShapeFootingProfile(int type, CalFootingDef& def, double memberLength, double memberWidth) {
  const FoundationDJAutoPara& dj = g_CalPara.dj;
  def.s[0] = RoundUp100(def.s[0]);
  def.b[0] = RoundUp100(def.b[0]);
  def.ak = 0;
  // The slope is never taken steeper than 1 : 3, even if gbxs asks for less.
  const double m = std::max<double>(dj.gbxs, 3.0), hmin = dj.hmindj;
  const double D = std::max(def.b[0] - memberWidth, def.s[0] - memberLength);
  const double l = std::max(memberLength, memberWidth);
  double t = 0, a1 = 0;
  SocketSizes(def.kind, l, t, a1);
  const bool stepped = IsStepped(def.kind), socket = IsSocket(def.kind), plainType = type >= 1 && type <= 3;
  double H = hmin;
  // Half of D is the overhang on one side, so D / (2m) is the height a 1 : m slope needs: D = 4200
  // with m = 3 gives 700, which governs over an hmin of 600.
  if (!stepped && plainType)
    H = std::max(hmin, D / (2 * m));
  else if (stepped && type == 1)
    H = std::max(0.2 * D, hmin);
  if (socket) H = std::max(H, a1);

  if (stepped || type >= 4) {
    def.n = 1;
    def.h[0] = static_cast<int>(H / 100 + 0.499) * 100;
    for (int k = 1; k < 5; ++k) def.h[k] = 0;
    // Types from 4 up keep the single block, whatever their kind.
    if (plainType) SplitFootingHeight(def, memberLength, memberWidth, H);
  } else {
    // Bottom slab and frustum, the slope no steeper than 1 : m.
    double h0 = std::max(l > 1000 ? 400.0 : 300.0, a1);
    auto top = [](double member) {
      int s = RoundUp100(member) + 100;
      if (s - member < 60) s += 100;
      return s;
    };
    def.s[1] = top(memberLength);
    def.b[1] = top(memberWidth);
    // G is the steepest angle, in degrees, that the frustum would have if slab and frustum
    // together were hmin high. A slab already at hmin or above gives no positive angle and leaves
    // G at 0.
    double G = 0;
    for (double overhang : {(def.s[0] - def.s[1]) / 2.0, (def.b[0] - def.b[1]) / 2.0})
      if (overhang > 0) G = std::max(G, std::atan((hmin - h0) / overhang) * 180 / kPi);
    if (G < 0.001) G = 0;
    double h1 = 0;
    // Too steep a frustum is cut to what 1 : m allows over the shorter overhang. With hmin = 600,
    // a slab of 300 and overhangs of 750 the slope is 300/750, above 1/3, so h1 = floor(2.5) * 100
    // = 200.
    if (G > std::atan(1 / m) * 180 / kPi)
      h1 = std::min(std::floor((def.s[0] - def.s[1]) / 2.0 / m / 100),
                    std::floor((def.b[0] - def.b[1]) / 2.0 / m / 100)) *
           100;
    else
      h1 = std::max(H - h0, 0.0);
    // Lifts the frustum where slab and frustum would stay well below 0.2 D; the shortfall is
    // rounded to the nearest 100.
    h1 = std::max(h1, static_cast<double>(static_cast<int>((0.2 * D - h0) / 100 + 0.49) * 100));
    // Height still missing goes into the slab and not the frustum, so the slope does not get
    // steeper. In the case above 600 - 200 - 300 leaves 100, and the profile ends as a slab of 400
    // under a frustum of 200.
    double rest = std::max(0, static_cast<int>((H - h1 - h0) / 100 + 0.99) * 100);
    if (socket) rest = std::max(rest, a1 - h1 - h0);
    h0 += rest;
    def.h[0] = static_cast<int>(h0);
    def.h[1] = static_cast<int>(h1);
    def.h[2] = 0;
    def.n = 2;
    def.s[2] = def.b[2] = 0;
  }
  const double leastS = SocketSpace(def.kind, memberLength, t), leastB = SocketSpace(def.kind, memberWidth, t);
  if (def.n >= 2) {
    def.s[1] = static_cast<int>(std::max<double>(def.s[1], leastS));
    def.b[1] = static_cast<int>(std::max<double>(def.b[1], leastB));
  }
  // Rounded to 100; the upper steps keep their socket space (rounded up to it).
  def.s[0] = RoundDown100(def.s[0]);
  def.b[0] = RoundDown100(def.b[0]);
  for (int k = 0; k < 3; ++k) def.h[k] = RoundDown100(def.h[k]);
  if (def.n >= 2) {
    def.s[1] = RoundKeeping(def.s[1], leastS);
    def.b[1] = RoundKeeping(def.b[1], leastB);
  }
  if (def.n >= 3) {
    def.s[2] = RoundKeeping(std::max<double>(def.s[2], leastS), leastS);
    def.b[2] = RoundKeeping(std::max<double>(def.b[2], leastB), leastB);
    // Rounding can leave an upper step larger than the one below it. Working from the top down,
    // each lower size is widened to the one above, so the steps stay nested.
    def.s[1] = std::max(def.s[1], def.s[2]);
    def.b[1] = std::max(def.b[1], def.b[2]);
  }
  if (def.n >= 2) {
    def.s[0] = std::max(def.s[0], def.s[1]);
    def.b[0] = std::max(def.b[0], def.b[1]);
  }
  // Steps of one size join.
  if (def.n == 3) {
    // A top step with the plan of the middle one, or without height, gives its height to the
    // bottom step. The total height is unchanged.
    if ((def.s[2] == def.s[1] && def.b[2] == def.b[1]) || def.h[2] == 0) {
      def.h[0] += def.h[2];
      def.n = 2;
    } else if ((def.s[1] == def.s[0] && def.b[1] == def.b[0]) || def.h[1] == 0) {
      def.h[0] += def.h[1];
      // The top step moves down into the place of the removed middle one.
      def.s[1] = def.s[2], def.b[1] = def.b[2], def.h[1] = def.h[2];
      def.n = 2;
    }
  } else if (def.n == 2 && ((def.s[1] == def.s[0] && def.b[1] == def.b[0]) || def.h[1] == 0)) {
    def.h[0] += def.h[1];
    def.n = 1;
  }
  // Must follow the joins, since they lower n and leave old sizes behind in the upper places.
  ClearUnusedSteps(def);
  for (int k = 0; k < def.n; ++k) {
    def.h[k] = RoundDown100(def.h[k]);
    if (k == 0) {
      def.s[0] = RoundDown100(def.s[0]);
      def.b[0] = RoundDown100(def.b[0]);
    } else {
      def.s[k] = RoundKeeping(def.s[k], leastS);
      def.b[k] = RoundKeeping(def.b[k], leastB);
    }
  }
}

// Raises the heights in def until every basic combination passes punching at the member face and
// at each step change. Each combination starts from the heights the previous one left, so the
// total only grows. Expects a shaped profile, with n, the plan sizes and the heights set.
void ClsCal_DJ_JXW_GuiFan::SizeFootingForPunching(int type, int, const Point& centre, double theta,
                                                  double baseElevation, double memberLength, double memberWidth,
                                                  int nColumns, const int* columns, int nWalls, const int* walls,
                                                  int cornerCount, const Point* corners, CalFootingDef& def) {
  const FoundationMaterialGroup& mat = g_CalPara.material[0];
  const double c = mat.nBHC[0], S = g_CalPara.jc.Safety, ft = FootingConcreteFt(mat.nBetonLevel);
  const bool beams = def.kind == 8 || def.kind == 9, stepped = IsStepped(def.kind);
  for (int j = 0; j < m_nCombs; ++j) {
    FootingCombinationLoad pl;
    if (!FootingBasicLoad(m_com, j, nColumns, columns, nWalls, walls, centre, theta, cornerCount, corners,
                          m_countNetLoad, baseElevation, mat.nBetonLevel, pl))
      continue;
    // Only type 1 is sized with moments and horizontal forces; the others are sized for the axial
    // load alone.
    if (type != 1) pl.load.Mx = pl.load.My = pl.load.Vx = pl.load.Vy = 0;
    const double N = pl.load.N;
    if (std::fabs(N) < 0.01) continue;
    const double ftEff = ft * pl.material;
    // The four sides of one row in design mode: the least height that passes each.
    auto required = [&](double Hrow, double L, double B, double d, double e, double f, double g, const double p[2]) {
      double need = 0;
      // The second side is the first one mirrored: offsets change sign and the edge pressures
      // swap. The height found can be less than Hrow, so callers take the maximum with the present
      // height.
      for (int k = 0; k < 2; ++k) {
        int ab = 0;
        double p0 = 0, Fl = 0, Fa = 0, Hout = Hrow, factor = 50;
        PunchingOneSide(pl.load.isSeismic, 1, L, B, Hrow, d, e, k == 0 ? f : -f, k == 0 ? g : -g, p[k], p[1 - k], ftEff,
                        c, S, ab, p0, Fl, Fa, Hout, factor);
        need = std::max(need, Hout);
      }
      return need;
    };
    // Another pass is needed only after the steps were split anew; the limit makes sure the loop
    // ends.
    for (int pass = 0; pass < 20; ++pass) {
      const double s0 = def.s[0], b0 = def.b[0];
      if (s0 < 1 || b0 < 1) return;
      const double A = s0 * b0 * 1.0e-6, wy = b0 * s0 * s0 * 1.0e-9 / 6.0, wx = s0 * b0 * b0 * 1.0e-9 / 6.0;
      // First the larger, then the smaller edge pressure: N = 900 and My = 90 on 3000 x 3000 give
      // A = 9, wy = 4.5 and so 120 and 80.
      const double pX[2] = {N / A + std::fabs(pl.load.My) / wy, N / A - std::fabs(pl.load.My) / wy};
      const double pY[2] = {N / A + std::fabs(pl.load.Mx) / wx, N / A - std::fabs(pl.load.Mx) / wx};
      const double before = TotalHeight(def);
      const double d = memberLength, e = memberWidth < 1 ? memberLength : memberWidth;
      double need = before;
      if (!(beams && def.lBeamBearing == 0))
        need = std::max(need, required(before, s0, b0, d, beams ? b0 : e, def.ecx, def.ecy, pX));
      if (!(beams && def.lBeamBearing == 1))
        need = std::max(need, required(before, b0, s0, e, beams ? s0 : d, def.ecy, def.ecx, pY));
      const int F = need > before + 0.001 ? ClassGeometory::RoundUpToMultiple(need - before, 100) : 0;
      // Stepped footings grow at the top step, which leaves the heights below the step changes as
      // they were for the loop that follows. Sloped ones grow in the slab.
      if (F > 0) def.h[stepped ? def.n - 1 : 0] += F;
      if (!stepped || def.n < 2) break;
      // Step changes from the top down: the height below the change carries its punching.
      for (int s = def.n - 1; s >= 1; --s) {
        double Hs = 0;
        for (int k = 0; k < s; ++k) Hs += def.h[k];
        // The offset shrinks towards the base: with n = 3 and ecx = 300, step 2 has 300 and step 1
        // has 200.
        const int fx = (s + 1) * def.ecx / def.n, fy = (s + 1) * def.ecy / def.n;
        const double needStep = std::max({Hs, required(Hs, s0, b0, def.s[s], def.b[s], fx, fy, pX),
                                          required(Hs, b0, s0, def.b[s], def.s[s], fy, fx, pY)});
        if (needStep <= Hs + 0.001) continue;
        const int add = ClassGeometory::RoundUpToMultiple(needStep - Hs, 100);
        // Height moves from step s to the one below, so the total stays. Going from the top down
        // lets a lower change draw on what its upper neighbour has just received. A step drained
        // to 0 or less is removed afterwards.
        def.h[s - 1] += add;
        def.h[s] -= add;
      }
      DropEmptySteps(def);
      if (def.n <= 2 && std::fabs(TotalHeight(def) - before) > 0.1) {
        // The new split changes the step heights just verified, so the next pass checks them
        // again.
        SplitFootingHeight(def, memberLength, memberWidth, 0);
        continue;
      }
      break;
    }
  }
}

// Finds the height at which one-way shear passes in every basic combination, in steps of 100.
// Until the last line def is left alone: H and raised carry the trial state, and the whole rise
// then goes into the bottom step.
void ClsCal_DJ_JXW_GuiFan::SizeFootingForShear(int type, int, const Point& centre, double theta, double baseElevation,
                                               double memberLength, double memberWidth, int nColumns,
                                               const int* columns, int nWalls, const int* walls, int cornerCount,
                                               const Point* corners, CalFootingDef& def) {
  const FoundationJcPara& jc = g_CalPara.jc;
  const FoundationMaterialGroup& mat = g_CalPara.material[0];
  const double c = mat.nBHC[0], S = jc.Safety, ft = FootingConcreteFt(mat.nBetonLevel);
  const double fJQXS = std::max<double>(g_CalPara.dj.fJQXS, 0.7);
  const double s0 = def.s[0], b0 = def.b[0], cx = memberLength, cy = memberWidth;
  if (s0 < 1 || b0 < 1) return;
  const bool stepped = IsStepped(def.kind);
  const double start = TotalHeight(def);
  double H = start;
  int raised = 0;  // times the bottom step was raised by 100
  for (int j = 0; j < m_nCombs; ++j) {
    FootingCombinationLoad pl;
    if (!FootingBasicLoad(m_com, j, nColumns, columns, nWalls, walls, centre, theta, cornerCount, corners,
                          m_countNetLoad, baseElevation, mat.nBetonLevel, pl))
      continue;
    if (type != 1) pl.load.Mx = pl.load.My = pl.load.Vx = pl.load.Vy = 0;
    const double N = pl.load.N;
    if (std::fabs(N) < 0.01) continue;
    // The pressure depends on the base size and load only, so raising the height does not change
    // it.
    const double pn = FootingShearPressure(N, pl.load.Mx, pl.load.My, s0, b0);
    for (int trial = 0; trial < 200; ++trial) {
      const double h0 = H - (c + 10), hBottom = def.h[0] + 100.0 * raised - c - 10;
      const double betaHs = FootingShearHeightFactor(h0);
      bool checkX = false, checkY = false;
      // Has to be asked again in each trial: a larger h0 can bring a direction into the check that
      // was outside it before.
      FootingShearDirections(def, s0, b0, h0, cx, cy, nWalls, checkX, checkY);
      const double V = fJQXS * betaHs * ft * pl.material / pl.gammaRE;
      // Shear-span reduction (8 - 2λ)/3 of the regional method, λ = overhang/h0 within 1 to 2.5.
      auto span = [&](double overhang) {
        // An overhang of 1200 with h0 = 600 gives λ = 2 and a factor of 4/3. The limits of λ keep
        // the factor between 1 and 2.
        if (jc.istander != 5) return 1.0;
        const double lambda = std::clamp(overhang / h0, 1.0, 2.5);
        return (8 - 2 * lambda) / 3;
      };
      auto factor = [&](double loadArea, double effArea, double reduction) {
        const double Vs = loadArea * pn * S;
        return Vs < 0.001 ? 50.0 : std::min(50.0, V * effArea * reduction / Vs);
      };
      const double loadX = (s0 - cx) / 2 * b0 * 1.0e-6, loadY = (b0 - cy) / 2 * s0 * 1.0e-6;
      double fX = 50, fY = 50;
      if (stepped) {
        double effX = b0 * hBottom, effY = s0 * hBottom;
        if (def.n > 1) {
          const double h1 = def.h[1];
          // Mean width of the two lowest steps, weighted by their heights, times h0. With b = 1400
          // over 300 and 2400 over 350, and h0 = 650, this is 1 260 000 mm².
          effX = (def.b[1] * h1 + b0 * hBottom) / (h1 + hBottom) * h0;
          effY = (def.s[1] * h1 + s0 * hBottom) / (h1 + hBottom) * h0;
        }
        fX = factor(loadX, effX * 1.0e-6, span((s0 - cx) / 2));
        fY = factor(loadY, effY * 1.0e-6, span((b0 - cy) / 2));
        // A second section at the edge of step 1, where only the bottom step resists the shear.
        if (def.n >= 2 && def.h[1] >= 11) {
          const double ox = std::floor((s0 - def.s[1]) / 2), oy = std::floor((b0 - def.b[1]) / 2);
          fX = std::min(fX, factor(b0 * ox * 1.0e-6, hBottom * b0 * 1.0e-6, span(ox)));
          fY = std::min(fY, factor(s0 * oy * 1.0e-6, hBottom * s0 * 1.0e-6, span(oy)));
        }
      } else {
        // Replaces the trapezoid by a mean width: h1 = 200, hBottom = 350, b1 = 600 and b0 = 2100
        // give k = 0.182 and a width of about 1827.
        const double k = def.h[1] / 2.0 / (def.h[1] + hBottom);
        fX = factor(loadX, (1 - (1 - def.b[1] / b0) * k) * b0 * h0 * 1.0e-6, span((s0 - cx) / 2));
        fY = factor(loadY, (1 - (1 - def.s[1] / s0) * k) * s0 * h0 * 1.0e-6, span((b0 - cy) / 2));
      }
      if ((checkX && fX < 1.01) || (checkY && fY < 1.01)) {
        H += 100;
        ++raised;
        continue;
      }
      break;
    }
  }
  def.h[0] += static_cast<int>(H - start);
}
