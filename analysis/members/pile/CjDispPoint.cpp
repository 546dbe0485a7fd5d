// Settlement at a point by layer-wise summation (GB 50007-2011 5.3.5 to 5.3.8, 5.3.10, 5.3.11;
// JGJ 94-2008 5.5.8 and 5.5.14).
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <vector>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>

#include "codes/MindlinStress.h"
#include "geometry/gePoint2d.h"
#include "model/CCalPara.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjModel.h"
#include "model/CBaseModel.h"
#include "hostapi/VezaHost.h"
#include "winapi/Threads.h"
#include "model/PlanQueries.h"

int SettleThreadCount() { return ProcessThreadCount(); }

namespace {
const cjLoadPack* g_pLoadPack = nullptr;
}  // namespace

const cjLoadPack* CurrentLoadPack(const cjModel* model) {
  return g_pLoadPack != nullptr && model != nullptr && g_pLoadPack->Model() == model ? g_pLoadPack : nullptr;
}

void RunSettlePoints(const cjModel* model, const CSoilModel* soil, int count,
                     const std::function<void(int, cjDispPoint&)>& work) {
  // One pack of the model's loads for every point of the run (an outer run's when this one is inside it).
  std::unique_ptr<cjLoadPack> pack;
  const cjLoadPack* const outerPack = g_pLoadPack;
  if (CurrentLoadPack(model) == nullptr && model != nullptr && count >= 16) {
    pack = std::make_unique<cjLoadPack>(*model);
    g_pLoadPack = pack.get();
  }
  struct PutBack {
    const cjLoadPack* outer;
    bool own;
    ~PutBack() {
      if (own) g_pLoadPack = outer;
    }
  } putBack{outerPack, pack != nullptr};
  if (count <= 0) return;
  const bool shared = soil != nullptr && soil->m_nMode == 2;
  const int threads = count < 64 || shared ? 1 : std::min(SettleThreadCount(), count / 16);
  // Each thread takes the points eight at a time from a run of neighbouring points of its own (the
  // loads a point reads are mostly its neighbour's), then from the other runs, on a point of its own
  // made at its first.
  constexpr int kGrain = 8;
  struct alignas(64) Run {
    std::atomic<int> next{0};
    int end = 0;
  };
  std::vector<Run> runs(static_cast<std::size_t>(threads));
  for (int t = 0; t < threads; ++t) {
    runs[static_cast<std::size_t>(t)].next = static_cast<int>(static_cast<long long>(count) * t / threads);
    runs[static_cast<std::size_t>(t)].end = static_cast<int>(static_cast<long long>(count) * (t + 1) / threads);
  }
  std::atomic<bool> stop{false};
  RunParallel(threads, 1, [&](int own) {
    std::optional<cjDispPoint> point;
    try {
      for (int k = 0; k < threads && !stop; ++k) {
        Run& run = runs[static_cast<std::size_t>((own + k) % threads)];
        for (int i0; !stop && (i0 = run.next.fetch_add(kGrain)) < run.end;) {
          if (!point) point.emplace();
          for (int i = i0; i < std::min(i0 + kGrain, run.end); ++i) work(i, *point);
        }
      }
    } catch (...) {
      stop = true;
      throw;
    }
  }, threads);
}

CjScope::CjScope(CjBuilder builder, const RunContext* run, bool bar, bool ownModel) : m_bBar(bar) {
  if (ownModel) {
    m_pModel = std::make_unique<cjModel>();
    if (builder != nullptr && run != nullptr) {
      cjReader reader;
      builder(*m_pModel, *run);
    }
  }
  m_pPoint = std::make_unique<cjDispPoint>();
  if (bar) QProcessUI_SetProcessBar(0, 10000, 1);
}

CjScope::~CjScope() {
  m_pPoint.reset();
  m_pModel.reset();
  if (m_bBar) QProcessUI_SetProcessBar(0, 100, 3);
}

cjLoad::~cjLoad() = default;
cjLoad* cjLoad::clone() const { return new cjLoad(*this); }
cjPile::~cjPile() = default;
cjPile* cjPile::clone() const { return new cjPile(*this); }
cjStressPoint::~cjStressPoint() = default;
cjStressPoint* cjStressPoint::NewObject() const { return new cjStressPoint; }
cjReader::~cjReader() = default;

cjModel::cjModel() {
  m_aPile.SetSize(0, 500);
  m_aLoad.SetSize(0, 200);
}

cjModel::~cjModel() {
  m_aPile.DeepRemoveAll();
  if (m_aLoadBlock.empty()) {
    m_aLoad.DeepRemoveAll();
    return;
  }
  // The blocks go with the model; a load from none of them was added by hand.
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> blocks;
  blocks.reserve(m_aLoadBlock.size());
  for (const LoadBlock& b : m_aLoadBlock) {
    const auto a = reinterpret_cast<std::uintptr_t>(b.loads.get());
    blocks.emplace_back(a, a + static_cast<std::uintptr_t>(b.size) * sizeof(cjLoad));
  }
  std::sort(blocks.begin(), blocks.end());
  for (INT_PTR i = m_aLoad.GetSize() - 1; i >= 0; --i) {
    cjLoad* l = m_aLoad[i];
    if (l == nullptr) continue;
    const auto a = reinterpret_cast<std::uintptr_t>(l);
    const auto it = std::upper_bound(blocks.begin(), blocks.end(), std::make_pair(a, UINTPTR_MAX));
    const bool pooled = it != blocks.begin() && a < (it - 1)->second;
    if (!pooled) delete l;
  }
  m_aLoad.RemoveAll();
}

void cjModel::FreeLoads::operator()(cjLoad* loads) const {
  std::destroy_n(loads, size);
  ::operator delete(loads);
}

cjLoad* cjModel::NewLoad() { return NewLoads(1); }

cjLoad* cjModel::NewLoads(int n) {
  if (n <= 0) return nullptr;
  if (m_aLoadBlock.empty() || m_aLoadBlock.back().size - m_nBlockUsed < n) {
    const int size = std::max(n, kLoadBlock);
    const std::size_t bytes = sizeof(cjLoad) * static_cast<std::size_t>(size);
    cjLoad* loads = static_cast<cjLoad*>(::operator new(bytes));
    // A whole raft's loads: the pages present before the loads are made, each fault not in turn.
    if (bytes >= (std::size_t{1} << 20)) PopulateBlocksSideBySide({{loads, bytes}});
    std::uninitialized_value_construct_n(loads, size);
    m_aLoadBlock.push_back({std::unique_ptr<cjLoad, FreeLoads>(loads, FreeLoads{size}), size});
    m_nBlockUsed = 0;
  }
  cjLoad* first = m_aLoadBlock.back().loads.get() + m_nBlockUsed;
  m_nBlockUsed += n;
  const INT_PTR base = m_aLoad.GetSize();
  m_aLoad.SetSize(base + n);
  for (int i = 0; i < n; ++i) m_aLoad[base + i] = first + i;
  return first;
}

cjDispPoint::cjDispPoint() : m_pSoil(new CSoilData) { m_pSoil->InitLayerSlots(); }

cjDispPoint::~cjDispPoint() {
  delete m_pSoil;
  m_aPile.RemoveAll();
  m_aLoad.RemoveAll();
}

cjDispPoint* cjDispPoint::NewObject() const { return new cjDispPoint; }

namespace {
double Dist2(const gePoint3d& a, const gePoint3d& b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}
}  // namespace

void cjDispPoint::SelectNearMembers(const cjModel* model, double radius, bool fromPack) {
  m_aPile.RemoveAll();
  m_aLoad.RemoveAll();
  m_pLoadsOf = m_pPilesOf = nullptr;
  m_dReach2 = 0.0;
  if (model != nullptr) {
    const double r2 = radius * radius + 1e-6;
    if (radius < 0.0) {
      m_pLoadsOf = m_pPilesOf = model;
      m_dReach2 = std::numeric_limits<double>::infinity();
    } else {
      for (cjPile* p : model->m_aPile)
        if (p != nullptr && Dist2(p->m_pos, m_pos) < r2) m_aPile.Add(p);
      if (fromPack && CurrentLoadPack(model) != nullptr) {
        m_pLoadsOf = model;
        m_dReach2 = r2;
      } else {
        for (cjLoad* l : model->m_aLoad)
          if (l != nullptr && Dist2(l->m_pos, m_pos) < r2) m_aLoad.Add(l);
      }
    }
  }
  FindNearestMember();
}

const cjLoadArray& cjDispPoint::Loads() const { return m_pLoadsOf != nullptr ? m_pLoadsOf->m_aLoad : m_aLoad; }

const cjPileArray& cjDispPoint::Piles() const { return m_pPilesOf != nullptr ? m_pPilesOf->m_aPile : m_aPile; }

void cjDispPoint::FindNearestMember() {
  m_nNearest = -1;
  auto search = [&](const auto& list, bool reach) {
    double best = 1000000.0;
    int candidate = -1;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
      const auto* e = list[i];
      if (e == nullptr || (reach && !(Dist2(e->m_pos, m_pos) < m_dReach2))) continue;
      const double d = std::fabs(e->m_pos.x - m_pos.x) + std::fabs(e->m_pos.y - m_pos.y);
      if (d < best) {
        candidate = static_cast<int>(i);
        if (d < 0.005) break;
        best = d;
      }
    }
    m_nNearest = candidate;
  };
  if (m_bShallow != 0) {
    const cjLoadPack* pack = CurrentLoadPack(m_pLoadsOf);
    if (pack != nullptr && m_pLoadsOf == pack->Model())
      m_nNearest = pack->Nearest(m_pos.x, m_pos.y, m_dReach2);
    else
      search(Loads(), m_pLoadsOf != nullptr);
  } else {
    search(Piles(), false);
  }
}

// Corner coefficient of GB 50007-2011 Appendix K.0.1 for a uniformly loaded rectangle a × b at depth z,
// odd in a and in b: the corner-point superposition adds and takes away rectangles by their signs.
static double CornerCoefficient(double a, double b, double z) {
  if (std::fabs(a) < 1e-12 || std::fabs(b) < 1e-12) return 0.0;
  const double a2 = a * a, b2 = b * b, z2 = z * z, r = std::sqrt(a2 + b2 + z2);
  return (a * b * z * (a2 + b2 + 2.0 * z2) / ((a2 + z2) * (b2 + z2) * r) + std::atan(a * b / (z * r))) /
         (2.0 * std::numbers::pi);
}

// Stress (kPa) at depth z below the plan point (dx, dy) (m, from the load's centre) of a load with its own
// shape: its rectangle by the corner points of GB 50007-2011 5.3.5, Appendix K.0.1.
static double OwnShapeStress(const cjLoad& l, double pressure, double dx, double dy, double z) {
  const double c = std::cos(l.m_dAngle), s = std::sin(l.m_dAngle);
  const double u = dx * c + dy * s, v = -dx * s + dy * c, L = l.m_dLength / 2.0, B = l.m_dWidth / 2.0;
  return pressure * (CornerCoefficient(L + u, B + v, z) + CornerCoefficient(L - u, B + v, z) +
                     CornerCoefficient(L + u, B - v, z) + CornerCoefficient(L - u, B - v, z));
}

static bool HasOwnShape(const cjLoad& l) { return l.m_bOwnShape && l.m_dLength > 0.0 && l.m_dWidth > 0.0; }

// Stress z below the centre of the near loads: a uniform rectangle centred under the point, four
// times the corner coefficient of GB 50007-2011 Appendix K.0.1. A lone load with its own shape keeps
// its l/b (5.3.5); a group is a square of its area.
static double NearLoadStress(double pm, double area, const cjLoad* lone, double z) {
  const double z2 = z * z;
  if (lone != nullptr && lone->m_bOwnShape && lone->m_dLength > 0.0 && lone->m_dWidth > 0.0) {
    const double L = lone->m_dLength / 2.0, B = lone->m_dWidth / 2.0;
    const double r = std::sqrt(L * L + B * B + z2);
    return 2.0 * pm / std::numbers::pi *
           (L * B * z * (L * L + B * B + 2.0 * z2) / ((L * L + z2) * (B * B + z2) * r) + std::atan(L * B / (z * r)));
  }
  const double a = std::sqrt(area) / 2.0, a2 = a * a;
  return 2.0 * pm / std::numbers::pi *
         (a2 * z * (2.0 * a2 + 2.0 * z2) / ((a2 + z2) * (a2 + z2) * std::sqrt(2.0 * a2 + z2)) +
          std::asin(a2 / (a2 + z2)));
}

double CalcuLoadStress(const cjStressPoint& sp, const cjDispPoint& point, int rebound) {
  const double zm = sp.m_pos.z;
  double sigma = 0.0, area = 0.0, force = 0.0, levels = 0.0;
  int nearCount = 0;
  const cjLoad* lone = nullptr;
  const bool reach = point.LoadsOf() != nullptr;
  for (const cjLoad* l : point.Loads()) {
    if (l == nullptr || (reach && !(Dist2(l->m_pos, point.m_pos) < point.Reach2()))) continue;
    if (std::isnan(Dist2(l->m_pos, point.m_pos)) || std::isnan(l->m_pos.z)) continue;
    const double z = l->m_pos.z - zm;
    if (z < 0.001) continue;
    const double pressure = rebound != 0 ? std::max(0.0, l->m_dP - l->m_dP0) : l->m_dP0;
    const double dx = l->m_pos.x - sp.m_pos.x, dy = l->m_pos.y - sp.m_pos.y;
    const double a = l->m_dLength * l->m_dWidth;
    if (dx * dx + dy * dy <= 4.0 && std::fabs(point.m_pos.z - l->m_pos.z) <= 0.5) {
      area += a;
      force += a * pressure;
      levels += l->m_pos.z;
      ++nearCount;
      lone = l;
      continue;
    }
    // A footing, cap or strip by its own rectangle; any other load as a Boussinesq point force.
    if (HasOwnShape(*l)) {
      sigma += OwnShapeStress(*l, pressure, sp.m_pos.x - l->m_pos.x, sp.m_pos.y - l->m_pos.y, z);
      continue;
    }
    const double r2 = dx * dx + dy * dy + z * z;
    sigma += 3.0 * pressure * a * z * z * z / (2.0 * std::numbers::pi * r2 * r2 * std::sqrt(r2));
  }
  if (nearCount > 0 && area > 1e-6) {
    const double z = levels / nearCount - zm;
    if (z > 0.001) {
      sigma += NearLoadStress(force / area, area, nearCount == 1 ? lone : nullptr, z);
    }
  }
  return sigma;
}

namespace {

// Bins of the squared plan distance t (m²): bin j holds [2^(j/4), 2^((j+1)/4)).
constexpr double kQuarter[3] = {1.1892071150027210667, 1.4142135623730950488, 1.6817928305074290861};
constexpr double kRatio = 1.1892071150027210667;  // 2^(1/4)
constexpr double kEta = (kRatio - 1.0) / (kRatio + 1.0);
// Binomial coefficients of (1 + x)^(−5/2).
constexpr double BinomialOf(int k) {
  double c = 1.0;
  for (int j = 0; j < k; ++j) c *= -(2.5 + j) / (j + 1.0);
  return c;
}
constexpr double Abs(double v) { return v < 0.0 ? -v : v; }
constexpr double PowOf(double v, int n) {
  double r = 1.0;
  for (int i = 0; i < n; ++i) r *= v;
  return r;
}
// (1 + η)^(5/2) Σ_{n ≥ kTerms} |c_n| η^n; the ratio |c_{n+1}/c_n| = (n + 2.5)/(n + 1) falls with n,
// so the tail is below a geometric series. (1 + η)^(5/2) < (1 + η)^3.
constexpr double SeriesBound() {
  const int q = cjLoadField::kTerms;
  const double ratio = (q + 2.5) / (q + 1.0) * kEta;
  return PowOf(1.0 + kEta, 3) * Abs(BinomialOf(q)) * PowOf(kEta, q) / (1.0 - ratio);
}
static_assert(SeriesBound() < cjLoadField::kTolerance);
constexpr auto kBinomial = [] {
  std::array<double, cjLoadField::kTerms> c{};
  for (int k = 0; k < cjLoadField::kTerms; ++k) c[k] = BinomialOf(k);
  return c;
}();
constexpr int kMaxGroups = 32;
constexpr double kBinnedFrom = 1.0;  // m²: nearer forces are summed one by one

constexpr int kMaxBinExponent = 64;  // t from 2^64 m² on is summed force by force
constexpr int kPassBins = 4;  // bins a box's loads or node forces may span to be taken in passes

// Bin of t (1 ≤ t < 2^64 m²) from its bits: 4 × the binary exponent plus the quarter of the octave.
int BinOf(double t) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(t);
  const int e = static_cast<int>(bits >> 52) - 1023;
  const double m = std::bit_cast<double>((bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1023} << 52));
  const int q = (m >= kQuarter[0]) + (m >= kQuarter[1]) + (m >= kQuarter[2]);
  return 4 * e + q;
}

// Middle of bin j: 2^(j/4) (1 + 2^(1/4))/2.
const std::array<double, 4 * kMaxBinExponent> kMiddle = [] {
  std::array<double, 4 * kMaxBinExponent> m{};
  const double lower[4] = {1.0, kQuarter[0], kQuarter[1], kQuarter[2]};
  for (int j = 0; j < 4 * kMaxBinExponent; ++j) m[j] = std::ldexp(lower[j % 4], j / 4) * (1.0 + kRatio) / 2.0;
  return m;
}();

double PointForceStress(double force, double t, double z) {
  const double r2 = t + z * z;
  return 3.0 * force * z * z * z / (2.0 * std::numbers::pi * r2 * r2 * std::sqrt(r2));
}

// Adds a force at squared plan distance t (1 ≤ t < 2^64 m²) to the moments of its bin about the bin's
// middle, the bins grown to hold it.
void AddToBin(std::vector<double>& m, double t, double force) {
  const int j = BinOf(t);
  if (m.size() < static_cast<std::size_t>(j + 1) * cjLoadField::kTerms)
    m.resize(static_cast<std::size_t>(j + 1) * cjLoadField::kTerms, 0.0);
  double* b = &m[static_cast<std::size_t>(j) * cjLoadField::kTerms];
  const double d = t - kMiddle[j];
  double v = force;
#pragma GCC unroll 8
  for (int k = 0; k < cjLoadField::kTerms; ++k, v *= d) b[k] += v;
}

// Lower end of bin j (j ≥ 0), the value BinOf compares with.
const std::array<double, 4 * kMaxBinExponent + 1> kLower = [] {
  std::array<double, 4 * kMaxBinExponent + 1> l{};
  const double lower[4] = {1.0, kQuarter[0], kQuarter[1], kQuarter[2]};
  for (int j = 0; j <= 4 * kMaxBinExponent; ++j) l[j] = std::ldexp(lower[j % 4], j / 4);
  return l;
}();

// Four lanes of doubles; the compiler maps them onto the processor's vectors. A box's moments go to
// the lanes of its bin and the lanes are summed once the field is built: the same operations in the
// same order on every processor.
using Lanes = double __attribute__((vector_size(4 * sizeof(double))));
using LaneMask = long long __attribute__((vector_size(4 * sizeof(double))));
constexpr int kLanes = cjLoadPack::kPadding + 1;
static_assert(kLanes == 4);

// Adds to the lanes of bins j..top (kTerms × kLanes a bin, term by term) the moments Σ f_i (t_i − m)^k
// of the loads i in [begin, end) whose squared plan distance t_i from (x, y) lies in the bin and below
// cap, m the bin's middle. The level's arrays run kLanes − 1 entries past their last load (no place, no
// force). The first bin's pass keeps the t of a part of the loads for the passes of the other bins.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VEZA_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VEZA_VECTOR_CLONES
#endif
VEZA_VECTOR_CLONES void AddBinMoments(
    const double* lx, const double* ly, const double* f, int begin, int end, double x, double y, int j, int top,
    double cap, double* lanes) {
  constexpr int K = cjLoadField::kTerms, kPart = 256;
  static_assert(K == 8 && kPart % kLanes == 0);
  const LaneMask lane = {0, 1, 2, 3};
  alignas(32) double kept[kPart];
  for (int part = begin; part < end; part += kPart) {
    const int stop = std::min(end, part + kPart);
    const int full = part + (stop - part) / kLanes * kLanes;  // steps of four loads before the last one
    for (int bin = j; bin <= top; ++bin) {
      const double lower = kLower[bin], upper = std::min(kLower[bin + 1], cap), middle = kMiddle[bin];
      double* out = lanes + static_cast<std::ptrdiff_t>(bin) * K * kLanes;
      Lanes a0, a1, a2, a3, a4, a5, a6, a7;  // the bin's sums, each its own: they stay in registers
      std::memcpy(&a0, out, sizeof a0);
      std::memcpy(&a1, out + kLanes, sizeof a1);
      std::memcpy(&a2, out + 2 * kLanes, sizeof a2);
      std::memcpy(&a3, out + 3 * kLanes, sizeof a3);
      std::memcpy(&a4, out + 4 * kLanes, sizeof a4);
      std::memcpy(&a5, out + 5 * kLanes, sizeof a5);
      std::memcpy(&a6, out + 6 * kLanes, sizeof a6);
      std::memcpy(&a7, out + 7 * kLanes, sizeof a7);
      // The loads of step i whose t lies in the bin (and whose lane is below `valid`), masked.
      const auto step = [&](int i, const LaneMask& valid, const Lanes& t) {
        Lanes F;
        std::memcpy(&F, f + i, sizeof F);
        const LaneMask in = (t >= lower) & (t < upper) & valid;
        const Lanes v = reinterpret_cast<Lanes>(reinterpret_cast<LaneMask>(F) & in);
        const Lanes d = reinterpret_cast<Lanes>(reinterpret_cast<LaneMask>(t - middle) & in);  // 0 outside
        // f d^k in a tree of products: d², d⁴ first.
        const Lanes d2 = d * d, d4 = d2 * d2, v1 = v * d, v2 = v * d2, v3 = v1 * d2, v4 = v * d4;
        a0 += v;
        a1 += v1;
        a2 += v2;
        a3 += v3;
        a4 += v4;
        a5 += v1 * d4;
        a6 += v2 * d4;
        a7 += v3 * d4;
      };
      // Vectors by reference: the default clone has no 32-byte vector registers to pass them in.
      const auto distance = [&](int i, Lanes& t) {
        Lanes X, Y;
        std::memcpy(&X, lx + i, sizeof X);
        std::memcpy(&Y, ly + i, sizeof Y);
        const Lanes dx = X - x, dy = Y - y;
        t = dx * dx + dy * dy;
      };
      const LaneMask all = {-1, -1, -1, -1};
      const LaneMask last = lane < static_cast<long long>(stop - full);
      if (top == j) {
        Lanes t;
        for (int i = part; i < full; i += kLanes) {
          distance(i, t);
          step(i, all, t);
        }
        if (full < stop) {
          distance(full, t);
          step(full, last, t);
        }
      } else if (bin == j) {
        for (int i = part; i < stop; i += kLanes) {
          Lanes t;
          distance(i, t);
          std::memcpy(kept + (i - part), &t, sizeof t);
          step(i, i < full ? all : last, t);
        }
      } else {
        Lanes t;
        for (int i = part; i < full; i += kLanes) {
          std::memcpy(&t, kept + (i - part), sizeof t);
          step(i, all, t);
        }
        if (full < stop) {
          std::memcpy(&t, kept + (full - part), sizeof t);
          step(full, last, t);
        }
      }
      std::memcpy(out, &a0, sizeof a0);
      std::memcpy(out + kLanes, &a1, sizeof a1);
      std::memcpy(out + 2 * kLanes, &a2, sizeof a2);
      std::memcpy(out + 3 * kLanes, &a3, sizeof a3);
      std::memcpy(out + 4 * kLanes, &a4, sizeof a4);
      std::memcpy(out + 5 * kLanes, &a5, sizeof a5);
      std::memcpy(out + 6 * kLanes, &a6, sizeof a6);
      std::memcpy(out + 7 * kLanes, &a7, sizeof a7);
    }
  }
}

}  // namespace

const double cjLoadField::kBound = SeriesBound();

std::vector<double>* cjLoadField::GroupOf(double level, int& last) {
  if (last < 0 || m_aGroup[last].level != level) {
    last = -1;
    for (int g = 0; g < static_cast<int>(m_aGroup.size()); ++g)
      if (m_aGroup[g].level == level) last = g;
    if (last < 0 && m_aGroup.size() < kMaxGroups) {
      m_aGroup.push_back({level, {}});
      last = static_cast<int>(m_aGroup.size()) - 1;
    }
    if (last < 0) return nullptr;
  }
  return &m_aGroup[last].moments;
}

void cjLoadField::AddNear(const cjLoad* l, double level, double area, double force, double levels, int count) {
  if (m_aNear.empty() || m_aNear.back().level != level) m_aNear.push_back({level, 0.0, 0.0, 0.0, 0, nullptr});
  Near& n = m_aNear.back();
  n.area += area;
  n.force += force;
  n.levels += levels;
  n.count += count;
  n.load = l;
}

void cjLoadField::Add(const cjLoad* l, double nearLevel, double level, double t, double area, double force,
                      int& last) {
  if (std::isnan(t) || std::isnan(level)) return;  // a load at no place adds nothing
  if (t <= 4.0 && std::fabs(nearLevel - level) <= 0.5) {
    AddNear(l, level, area, force, level, 1);
    return;
  }
  if (t < kBinnedFrom || t >= 0x1p64) {
    m_aDirect.push_back({level, t, force});
    return;
  }
  std::vector<double>* m = GroupOf(level, last);
  if (m == nullptr) {
    m_aDirect.push_back({level, t, force});
    return;
  }
  AddToBin(*m, t, force);
}

cjLoadField::cjLoadField(const cjDispPoint& point, int rebound) : m_dPointLevel(point.m_pos.z) {
  const cjLoadPack* pack = CurrentLoadPack(point.LoadsOf());
  if (pack != nullptr && point.LoadsOf() == pack->Model()) {
    *this = cjLoadField(point, *pack, rebound);
    return;
  }
  const double x = point.m_pos.x, y = point.m_pos.y;
  const bool reach = point.LoadsOf() != nullptr;
  int last = -1;
  for (const cjLoad* l : point.Loads()) {
    if (l == nullptr) continue;
    const double dx = l->m_pos.x - x, dy = l->m_pos.y - y, t = dx * dx + dy * dy;
    if (reach && !(t < point.Reach2())) continue;
    const double pressure = rebound != 0 ? std::max(0.0, l->m_dP - l->m_dP0) : l->m_dP0;
    const double a = l->m_dLength * l->m_dWidth;
    // A far load with its own shape: its rectangle in place of its point force (as from a pack).
    if (HasOwnShape(*l) && !std::isnan(t) && !std::isnan(l->m_pos.z) &&
        !(t <= 4.0 && std::fabs(point.m_pos.z - l->m_pos.z) <= 0.5))
      m_aShaped.push_back({l, l->m_pos.z, -dx, -dy, pressure, t, pressure * a});
    Add(l, point.m_pos.z, l->m_pos.z, t, a, pressure * a, last);
  }
}

cjLoadField::cjLoadField(const cjDispPoint& point, const cjLoadPack& pack, int rebound)
    : m_dPointLevel(point.m_pos.z) {
  const double x = point.m_pos.x, y = point.m_pos.y;
  const double reach2 = point.LoadsOf() == pack.Model() ? point.Reach2() : std::numeric_limits<double>::infinity();
  const cjLoadArray& loads = pack.Model()->m_aLoad;
  // The far loads with their own shape come in the pack's sums as point forces: each takes its rectangle
  // in their stead, as without a pack.
  for (const cjLoad* l : loads) {
    if (l == nullptr || !HasOwnShape(*l)) continue;
    const double dx = l->m_pos.x - x, dy = l->m_pos.y - y, t = dx * dx + dy * dy;
    if (!(t < reach2) || std::isnan(l->m_pos.z) || (t <= 4.0 && std::fabs(point.m_pos.z - l->m_pos.z) <= 0.5)) continue;
    const double pressure = rebound != 0 ? std::max(0.0, l->m_dP - l->m_dP0) : l->m_dP0;
    m_aShaped.push_back({l, l->m_pos.z, -dx, -dy, pressure, t, pressure * l->m_dLength * l->m_dWidth});
  }
  std::vector<std::vector<double>> laneMoments(kMaxGroups);  // per group, the lanes of its bins
  for (const cjLoadPack::Level& lv : pack.Levels()) {
    const bool nearLevel = std::fabs(point.m_pos.z - lv.z) <= 0.5;
    const double* force = rebound != 0 ? lv.reboundForce.data() : lv.force.data();
    const double* lx = lv.x.data();
    const double* ly = lv.y.data();
    int last = -1;
    // The forces i in [begin, end) at (fx, fy) below cap to the moments m of group `last`, their squared
    // distances in bins j..top: in passes when they span at most kPassBins bins, else each to its bin.
    auto addForces = [&](const double* fx, const double* fy, const double* f, int begin, int end, int j, int top,
                         double cap, std::vector<double>& m) {
      if (top - j >= kPassBins) {
        for (int i = begin; i < end; ++i) {
          const double dx = fx[i] - x, dy = fy[i] - y, t = dx * dx + dy * dy;
          if (t < cap) AddToBin(m, t, f[i]);
        }
        return;
      }
      if (m.size() < static_cast<std::size_t>(top + 1) * kTerms)
        m.resize(static_cast<std::size_t>(top + 1) * kTerms, 0.0);
      std::vector<double>& lanes = laneMoments[static_cast<std::size_t>(last)];
      if (lanes.size() < static_cast<std::size_t>(top + 1) * kTerms * kLanes)
        lanes.resize(static_cast<std::size_t>(top + 1) * kTerms * kLanes, 0.0);
      AddBinMoments(fx, fy, f, begin, end, x, y, j, top, cap, lanes.data());
    };
    const int nodes = static_cast<int>(lv.nodes.size());
    for (int n = 0; n < nodes;) {
      const cjLoadPack::Node& node = lv.nodes[static_cast<std::size_t>(n)];
      const double ax = std::max({node.x0 - x, x - node.x1, 0.0}), ay = std::max({node.y0 - y, y - node.y1, 0.0});
      const double bx = std::max(std::fabs(node.x0 - x), std::fabs(node.x1 - x));
      const double by = std::max(std::fabs(node.y0 - y), std::fabs(node.y1 - y));
      // A margin over the rounding of each load's own dx² + dy².
      const double lo = (ax * ax + ay * ay) * (1.0 - 1e-12), hi = (bx * bx + by * by) * (1.0 + 1e-12);
      if (lo >= reach2) {
        n = node.next;  // beyond the radius
        continue;
      }
      const bool whole = hi < reach2;
      if (whole && nearLevel && hi <= 4.0 && node.end - node.begin > 1) {
        // Every load of the box is near: its sums.
        AddNear(nullptr, lv.z, node.area, rebound != 0 ? node.reboundForce : node.force,
                lv.z * (node.end - node.begin), node.end - node.begin);
        n = node.next;
        continue;
      }
      const bool leaf = node.next == n + 1;
      const double span = whole ? hi : reach2;  // above every t the box gives
      const bool binnable = !(nearLevel && lo <= 4.0) && lo >= kBinnedFrom && span < 0x1p64;
      const bool binned = whole && binnable;
      if (binned && node.far >= 0 && node.end - node.begin >= 2 * node.farCount &&
          cjLoadPack::FarBound(node, rebound, lo, hi) < cjLoadPack::s_dFarTolerance) {
        if (node.farOmega[rebound != 0 ? 1 : 0] == 0.0) {
          n = node.next;  // no force
          continue;
        }
        if (std::vector<double>* m = GroupOf(lv.z, last)) {
          // The box's node forces as a box's loads; the nodes lie in the box.
          addForces(lv.farX.data(), lv.farY.data(), (rebound != 0 ? lv.farRebound : lv.farForce).data(), node.far,
                    node.far + node.farCount, BinOf(lo), BinOf(hi), std::numeric_limits<double>::infinity(), *m);
          ++m_nFarBoxes;
          m_nNodeForces += node.farCount;
          n = node.next;
          continue;
        }
      }
      if (binned || (binnable && leaf)) {
        const int j = BinOf(lo), top = BinOf(span);
        // A box across at most kPassBins bins in one pass of its loads a bin; a leaf across more bins
        // each load to its own. A leaf across the radius gives the loads inside it.
        if (leaf || top - j < kPassBins) {
          if (std::vector<double>* m = GroupOf(lv.z, last)) {
            addForces(lx, ly, force, node.begin, node.end, j, top,
                      whole ? std::numeric_limits<double>::infinity() : reach2, *m);
            CountRead(node, whole);
            n = node.next;
            continue;
          }
        }
      }
      if (!leaf) {
        ++n;  // into the first child
        continue;
      }
      for (int i = node.begin; i < node.end; ++i) {
        const double dx = lx[i] - x, dy = ly[i] - y, t = dx * dx + dy * dy;
        if (whole || t < reach2)
          Add(loads[lv.index[static_cast<std::size_t>(i)]], point.m_pos.z, lv.z, t,
              lv.area[static_cast<std::size_t>(i)], force[i], last);
      }
      CountRead(node, whole);
      n = node.next;
    }
  }
  for (std::size_t g = 0; g < m_aGroup.size(); ++g) {
    const std::vector<double>& lanes = laneMoments[g];
    std::vector<double>& m = m_aGroup[g].moments;
    for (std::size_t e = 0; e < lanes.size() / kLanes; ++e) {
      double s = 0.0;
      for (int l = 0; l < kLanes; ++l) s += lanes[e * kLanes + static_cast<std::size_t>(l)];
      m[e] += s;
    }
  }
}

double cjLoadField::Stress(double zm) const {
  double sigma = 0.0;
  for (const Force& f : m_aDirect) {
    const double z = f.level - zm;
    if (z >= 0.001) sigma += PointForceStress(f.force, f.t, z);
  }
  for (const Shaped& f : m_aShaped) {
    const double z = f.level - zm;
    if (z < 0.001) continue;
    sigma += OwnShapeStress(*f.load, f.pressure, f.dx, f.dy, z);
    if (f.pointForce != 0.0) sigma -= PointForceStress(f.pointForce, f.t, z);
  }
  for (const Group& g : m_aGroup) {
    const double z = g.level - zm;
    if (z < 0.001) continue;
    const double z2 = z * z;
    const int bins = static_cast<int>(g.moments.size()) / kTerms;
    double s = 0.0;
    for (int j = 0; j < bins; ++j) {
      const double* b = &g.moments[static_cast<std::size_t>(j) * kTerms];
      if (b[0] == 0.0 && b[1] == 0.0) continue;
      // (T + Δ)^(−5/2) = Σ c_k T^(−5/2−k) Δ^k.
      const double T = kMiddle[j] + z2, inv = 1.0 / T;
      double h = inv * inv / std::sqrt(T), part = 0.0;
      for (int k = 0; k < kTerms; ++k, h *= inv) part += kBinomial[k] * h * b[k];
      s += part;
    }
    sigma += 3.0 * z2 * z / (2.0 * std::numbers::pi) * s;
  }
  double area = 0.0, force = 0.0, levels = 0.0;
  int nearCount = 0;
  const cjLoad* lone = nullptr;
  for (const Near& n : m_aNear) {
    if (n.level - zm < 0.001) continue;
    area += n.area;
    force += n.force;
    levels += n.levels;
    nearCount += n.count;
    lone = n.load;
  }
  if (nearCount > 0 && area > 1e-6) {
    const double z = levels / nearCount - zm;
    if (z > 0.001) sigma += NearLoadStress(force / area, area, nearCount == 1 ? lone : nullptr, z);
  }
  return sigma;
}

double CalcuPileStress(const cjStressPoint& sp, const cjPileArray& piles, bool exact) {
  double sigma = 0.0;
  for (const cjPile* p : piles) {
    if (p == nullptr) continue;
    // The Mindlin solution holds below the pile top; a point above it (a shallower footing's soil) takes
    // nothing from the pile, as a load below a point adds nothing to it.
    const double z = p->m_pos.z - sp.m_pos.z;
    if (z < 0.0) continue;
    const double r = std::sqrt(Dist2(p->m_pos, sp.m_pos));
    sigma += CalcuMindlinStress(p->m_dQ, p->m_dAlpha, p->m_dBeta, 0.35, p->m_dLength, p->m_dDiameter / 2.0,
                                p->m_dEndDiameter / 2.0, z, r, exact);
  }
  return sigma;
}

void cjDispPoint::CalcuSettle(const CCalPara& para) { Summation(para, false); }

double cjDispPoint::CalcuSettle2(const CCalPara& para, const SoilState& soil) {
  if (m_bShallow == 0) return 0.0;
  Summation(para, true);
  double record[42] = {};
  record[0] = m_dSettle;
  CalcuRecompression(para, soil, record);
  return record[6];
}

void cjDispPoint::Summation(const CCalPara& para, bool reboundRun) {
  m_nLayer = 0;
  m_dEsEq = m_dDepth = m_dMeanStress = m_dSettle = 0.0;
  for (double* t : {m_aEs, m_aH, m_aSigmaZ, m_aSigmaC, m_aDs}) std::fill(t, t + kMaxLayers, 0.0);

  const double z0 = m_pos.z;
  const bool hasMin = para.bMinCalDepth != 0 && para.dMinCalDepth > 0.0;
  const double zmin = z0 - para.dMinCalDepth;
  const bool shallow = m_bShallow != 0;
  const bool znRule = shallow && para.iMultiLayerMethod == 1;
  const double b = m_dWidth > 0.0 ? m_dWidth : 0.0;
  // GB 50007-2011 5.3.8: zn = b (2.5 − 0.4 ln b).
  const double zlim = z0 - (b > 0.0 ? b * (2.5 - 0.4 * std::log(b)) : 0.0);
  const bool reboundModulus = reboundRun || m_bRebound != 0;

  double sum = 0.0, top = z0;
  int softer = 0;
  cjStressPoint sp;
  std::optional<cjLoadField> loads;
  if (!m_bFullSum) loads.emplace(*this, reboundRun ? 1 : 0);
  while (m_pSoil != nullptr) {
    double bottom = top - m_dDz;
    if (top - bottom < 0.01) break;
    const CSoilLayer* layer = m_pSoil->GetSettleLayerAt(top, bottom, softer);
    if (layer == nullptr) break;
    const double h = top - bottom, mid = (top + bottom) / 2.0;
    sp.m_pos = gePoint3d(m_pos.x, m_pos.y, mid);
    sp.m_pLayer = layer;
    sp.m_dTop = top;
    sp.m_dBottom = bottom;
    const double sz =
        (loads ? loads->Stress(mid) : CalcuLoadStress(sp, *this, reboundRun ? 1 : 0)) + CalcuPileStress(sp, Piles(), para.IsMindlinExactIntegral());
    const double sc = m_pSoil->CalcuSelfWeightStress(mid, para.dWaterVolumeWeight);
    const bool curve = (layer->m_nFlags & kSoilUseCurve) != 0;
    double es = 0.0, ds = 0.0;
    if (!reboundModulus) {
      es = std::max(curve ? layer->GetEs(sc, sc + sz) : layer->m_dEs, 1.0);
      ds = sz / es * h;
    } else {
      // GB 50007-2011 5.3.10: rebound modulus = CEHUIT times the compression modulus.
      const double pR = std::min(sz, sc - 10.0);
      es = std::max(curve ? layer->GetEs(pR, sc) : layer->m_dEs, 1.0);
      ds = sz / (es * para.CEHUIT) * h;
    }
    const int n = m_nLayer;
    m_aEs[n] = es;
    m_aH[n] = h;
    m_aSigmaZ[n] = sz;
    m_aSigmaC[n] = sc;
    m_aDs[n] = ds;
    sum += ds;
    m_nLayer = n + 1;

    // Only a sub-layer really thinner than 0.1 m (not a 0.1 m step that lost a bit to rounding) goes on
    // untested.
    if (h < 0.1 - 1e-9 && m_nLayer < kMaxLayers) {
      top = bottom;
      continue;
    }
    // The compression of a cut sub-layer is judged as if it were dz thick.
    const double scaled = ds * m_dDz / std::max(std::fabs(h), 1e-6);
    bool goOn = false;
    if (shallow && !znRule) goOn = scaled > para.dDeformRatio * sum;  // GB 50007-2011 5.3.7
    if (znRule) goOn = goOn || bottom > zlim;
    if (!shallow) goOn = goOn || sz > para.dStressRatio * sc;  // JGJ 94-2008 5.5.8
    if (hasMin) goOn = goOn || bottom > zmin;
    if (softer != 0) goOn = goOn || (shallow ? scaled > 1e-4 : sz > 0.1);
    if (!goOn || m_nLayer >= kMaxLayers) break;
    top = bottom;
  }

  double sumA = 0.0, sumAE = 0.0, largest = 0.0, mean = 0.0;
  for (int i = 0; i < m_nLayer; ++i) {
    largest = std::max(largest, m_aEs[i]);
    mean += m_aEs[i];
    if (m_aEs[i] < 0.01) continue;
    const double a = m_aH[i] * (reboundRun ? m_aSigmaZ[i] : std::max(m_aSigmaZ[i], 0.001));
    m_dDepth += m_aH[i];
    m_dSettle += m_aDs[i];
    sumA += a;
    sumAE += a / m_aEs[i];
  }
  if (sumAE > (reboundRun ? 0.001 : 1e-6)) {
    m_dEsEq = sumA / sumAE;
    if (m_dDepth > 0.0) m_dMeanStress = sumA / m_dDepth;
  }
  if (std::fabs(m_dEsEq) < 1e-6) {
    m_dSettle = 0.0;
    m_dEsEq = reboundRun ? largest : (m_nLayer > 0 ? mean / m_nLayer : 0.0);
  }
}

void FillRecompression(const CCalPara& para, double* record, double p, double pc, int codes[10]) {
  const double sc = record[0], R0 = para.dRR0, r0 = para.dr0, rR = para.dr_R, g = R0 * pc;
  // R'0 = 1 leaves no reloading branch: r'0 up to pc, r'R above.
  const bool noReloading = std::fabs(1.0 - R0) < 1e-9;
  const double k = noReloading ? 0.0 : (rR - r0) / (1.0 - R0);
  // GB 50007-2011 5.3.11.
  auto recompress = [&](double pj, int& code) {
    if (noReloading) {
      code = pj <= pc ? 0 : 1;
      return pj <= pc ? r0 * sc * pj / pc : rR * sc;
    }
    if (pj < g) {
      code = 0;
      return r0 * sc * pj / g;
    }
    code = 1;
    const double t = pj <= pc ? pj / pc : 1.0;
    return (k * (t - R0) + r0) * sc;
  };
  int code = 0;
  record[1] = p;
  record[2] = pc;
  record[3] = R0;
  record[4] = r0;
  record[5] = rR;
  record[6] = recompress(p, code);
  const double pm = std::min(p, pc);
  for (int j = 1; j <= 10; ++j) {
    const double pj = 0.1 * j * pm;
    record[6 + j] = pj;
    record[16 + j] = pm > 0.0 ? pj / pm : 0.0;
    record[26 + j] = recompress(pj, code);
    codes[j - 1] = code;
  }
}

void cjDispPoint::CalcuRecompression(const CCalPara& para, const SoilState& soil, double* record) const {
  std::fill(record + 1, record + 42, 0.0);
  const cjLoadArray& loads = Loads();
  if (m_nNearest < 0 || m_nNearest >= loads.GetSize() || loads[m_nNearest] == nullptr) return;
  const gePoint2d plan(m_pos.x * 1000.0, m_pos.y * 1000.0);
  // At the water level of the point's soil column, the one its settlement's layers take.
  const double pc = m_pSoil != nullptr ? CalcuSoilOverburdenAtWater(&para, soil, m_pos.z, &plan, m_pSoil->m_dWater)
                                       : CalcuSoilOverburden(&para, soil, m_pos.z, &plan);
  if (pc < 1e-6) return;
  std::int32_t codes[10] = {};
  FillRecompression(para, record, loads[m_nNearest]->m_dP, pc, codes);
  std::memcpy(&record[37], codes, sizeof codes);
}
