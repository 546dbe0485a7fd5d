// The settlement model's loads packed by level in trees of plan boxes.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <numeric>
#include <utility>
#include <vector>

#include "members/pile/CjModel.h"
#include "winapi/Threads.h"

double cjLoadPack::s_dFarTolerance = cjLoadField::kTolerance;

namespace {

constexpr int kQ = cjLoadPack::kFarNodes;

// Chebyshev nodes (first kind) of [c − h, c + h] and their barycentric weights; one node when h is 0.
struct Axis {
  int count = 1;
  double node[kQ] = {};
  double weight[kQ] = {};
  Axis(double lo, double hi) {
    const double c = (lo + hi) / 2.0, h = (hi - lo) / 2.0;
    node[0] = c;
    weight[0] = 1.0;
    if (!(h > 0.0)) return;
    count = kQ;
    for (int a = 0; a < kQ; ++a) {
      const double angle = (2 * a + 1) * std::numbers::pi / (2 * kQ);
      node[a] = c + h * std::cos(angle);
      weight[a] = (a % 2 == 0 ? 1.0 : -1.0) * std::sin(angle);
    }
  }
  // Lagrange polynomials of the nodes at v (the divisions of all nodes side by side, the sum in order).
  [[gnu::always_inline]] void Basis(double v, double* l) const {
    if (count == 1) {
      l[0] = 1.0;
      return;
    }
    double d[kQ];
    bool onNode = false;
    for (int a = 0; a < kQ; ++a) {
      d[a] = v - node[a];
      onNode |= d[a] == 0.0;
    }
    if (onNode) {
      const int a = static_cast<int>(std::find(d, d + kQ, 0.0) - d);
      std::fill(l, l + kQ, 0.0);
      l[a] = 1.0;
      return;
    }
    for (int a = 0; a < kQ; ++a) l[a] = weight[a] / d[a];
    double sum = 0.0;
    for (int a = 0; a < kQ; ++a) sum += l[a];
    for (int a = 0; a < kQ; ++a) l[a] /= sum;
  }
};

// 2 C(q + 4, 4) and the Lebesgue constant's bound 1 + (2/π) ln q of q Chebyshev nodes.
const double kTaylor = 2.0 * (kQ + 1.0) * (kQ + 2.0) * (kQ + 3.0) * (kQ + 4.0) / 24.0;
const double kLebesgue = 1.0 + 2.0 / std::numbers::pi * std::log(static_cast<double>(kQ));

// Room for the node forces of a box of more than kQ² loads, at their nodes.
void PlaceFarForces(cjLoadPack::Level& lv, cjLoadPack::Node& node) {
  if (node.end - node.begin <= kQ * kQ) return;
  const Axis ax(node.x0, node.x1), ay(node.y0, node.y1);
  node.far = static_cast<int>(lv.farX.size());
  node.farCount = ax.count * ay.count;
  for (int b = 0; b < ay.count; ++b)
    for (int a = 0; a < ax.count; ++a) {
      lv.farX.push_back(ax.node[a]);
      lv.farY.push_back(ay.node[b]);
    }
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VEZA_PACK_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VEZA_PACK_CLONES
#endif

// Adds f0 ly[b] lx[a], f1 ly[b] lx[a] to the node forces of row b, column a.
template <int NX, int NY>
[[gnu::always_inline]] inline void AddNodeForces(double* __restrict w0, double* __restrict w1, double f0, double f1,
                                                const double* __restrict lx, const double* __restrict ly) {
  for (int b = 0; b < NY; ++b) {
    const double v0 = f0 * ly[b], v1 = f1 * ly[b];
    double* __restrict r0 = w0 + b * NX;
    double* __restrict r1 = w1 + b * NX;
    for (int a = 0; a < NX; ++a) {
      r0[a] += v0 * lx[a];
      r1[a] += v1 * lx[a];
    }
  }
}

// The node forces of a placed box, Σ|W| / Σ|P| and the bound's coefficient.
VEZA_PACK_CLONES void FillFarForces(cjLoadPack::Level& lv, cjLoadPack::Node& node) {
  const Axis ax(node.x0, node.x1), ay(node.y0, node.y1);
  const int nx = ax.count, ny = ay.count;
  double* w0 = &lv.farForce[static_cast<std::size_t>(node.far)];
  double* w1 = &lv.farRebound[static_cast<std::size_t>(node.far)];
  double lx[kQ], ly[kQ], abs0 = 0.0, abs1 = 0.0;
  for (int i = node.begin; i < node.end; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const double f0 = lv.force[k], f1 = lv.reboundForce[k];
    abs0 += std::fabs(f0);
    abs1 += std::fabs(f1);
    if (f0 == 0.0 && f1 == 0.0) continue;
    ax.Basis(lv.x[k], lx);
    ay.Basis(lv.y[k], ly);
    if (nx == kQ && ny == kQ)
      AddNodeForces<kQ, kQ>(w0, w1, f0, f1, lx, ly);
    else if (nx == kQ)
      AddNodeForces<kQ, 1>(w0, w1, f0, f1, lx, ly);
    else if (ny == kQ)
      AddNodeForces<1, kQ>(w0, w1, f0, f1, lx, ly);
    else
      AddNodeForces<1, 1>(w0, w1, f0, f1, lx, ly);
  }
  double sum0 = 0.0, sum1 = 0.0;
  for (int j = 0; j < node.farCount; ++j) {
    sum0 += std::fabs(w0[j]);
    sum1 += std::fabs(w1[j]);
  }
  node.farOmega[0] = abs0 > 0.0 ? sum0 / abs0 : 0.0;
  node.farOmega[1] = abs1 > 0.0 ? sum1 / abs1 : 0.0;
  const double hx = nx > 1 ? (node.x1 - node.x0) / 2.0 : 0.0, hy = ny > 1 ? (node.y1 - node.y0) / 2.0 : 0.0;
  const double lebesgue = nx > 1 ? kLebesgue : 1.0;
  node.farCoef = kTaylor * (std::pow(hx / 2.0, kQ) + lebesgue * std::pow(hy / 2.0, kQ));
}

// Box of loads [begin, end) of `order`.
cjLoadPack::Node BoxNode(const std::vector<int>& order, const std::vector<double>& x, const std::vector<double>& y,
                         int begin, int end) {
  cjLoadPack::Node node{x[order[begin]], y[order[begin]], x[order[begin]], y[order[begin]], begin, end, 0};
  for (int i = begin + 1; i < end; ++i) {
    node.x0 = std::min(node.x0, x[order[i]]);
    node.x1 = std::max(node.x1, x[order[i]]);
    node.y0 = std::min(node.y0, y[order[i]]);
    node.y1 = std::max(node.y1, y[order[i]]);
  }
  return node;
}

// Orders the box's loads about the median of its longer side and gives the median's place; -1 when the
// box stays a leaf.
int SplitBox(const cjLoadPack::Node& node, std::vector<int>& order, const std::vector<double>& x,
             const std::vector<double>& y) {
  const int begin = node.begin, end = node.end;
  if (end - begin <= cjLoadPack::kLeaf || !(node.x1 > node.x0 || node.y1 > node.y0)) return -1;
  const std::vector<double>& c = node.x1 - node.x0 >= node.y1 - node.y0 ? x : y;
  const int mid = begin + (end - begin) / 2;
  std::nth_element(order.begin() + begin, order.begin() + mid, order.begin() + end,
                   [&](int a, int b) { return c[a] < c[b] || (c[a] == c[b] && a < b); });
  return mid;
}

// Splits loads [begin, end) of the level (their order in `order`) at the median of the box's longer
// side until at most kLeaf remain; nodes depth first.
void Build(std::vector<cjLoadPack::Node>& nodes, std::vector<int>& order, const std::vector<double>& x,
           const std::vector<double>& y, int begin, int end) {
  const std::size_t self = nodes.size();
  nodes.push_back(BoxNode(order, x, y, begin, end));
  const int mid = SplitBox(nodes.back(), order, x, y);
  if (mid >= 0) {
    Build(nodes, order, x, y, begin, mid);
    Build(nodes, order, x, y, mid, end);
  }
  nodes[self].next = static_cast<int>(nodes.size());
}

// Build's boxes of the top `depth` levels split here; the subtrees below them are built side by side,
// each on its own loads, and then laid out in Build's order.
struct TopBox {
  cjLoadPack::Node node{};
  int child[2] = {-1, -1};  // top boxes split from it
  int subtree = -1;         // else the subtree built for its loads
};

// The boxes of the top `depth` levels as Build splits them, a level at a time: the boxes of a level side
// by side, each ordering its own loads.
void SplitTop(std::vector<TopBox>& top, std::vector<std::pair<int, int>>& ranges, std::vector<int>& order,
              const std::vector<double>& x, const std::vector<double>& y, int n, int depth) {
  struct Open {
    int box, begin, end;
  };
  top.emplace_back();
  std::vector<Open> level{{0, 0, n}};
  for (int left = depth; !level.empty(); --left) {
    std::vector<int> mid(level.size(), -1);
    if (left > 0)
      RunParallel(static_cast<int>(level.size()), 1, [&](int k) {
        const Open& o = level[static_cast<std::size_t>(k)];
        cjLoadPack::Node& node = top[static_cast<std::size_t>(o.box)].node;
        node = BoxNode(order, x, y, o.begin, o.end);
        mid[static_cast<std::size_t>(k)] = SplitBox(node, order, x, y);
      });
    std::vector<Open> next;
    for (std::size_t k = 0; k < level.size(); ++k) {
      const Open o = level[k];
      if (mid[k] < 0) {
        top[static_cast<std::size_t>(o.box)].subtree = static_cast<int>(ranges.size());
        ranges.emplace_back(o.begin, o.end);
        continue;
      }
      const int first = static_cast<int>(top.size());
      top.resize(top.size() + 2);
      top[static_cast<std::size_t>(o.box)].child[0] = first;
      top[static_cast<std::size_t>(o.box)].child[1] = first + 1;
      next.push_back({first, o.begin, mid[k]});
      next.push_back({first + 1, mid[k], o.end});
    }
    level = std::move(next);
  }
}

void LayOut(std::vector<cjLoadPack::Node>& nodes, const std::vector<TopBox>& top,
            const std::vector<std::vector<cjLoadPack::Node>>& subtrees, int box) {
  const TopBox& t = top[static_cast<std::size_t>(box)];
  if (t.subtree >= 0) {
    const int base = static_cast<int>(nodes.size());
    for (cjLoadPack::Node n : subtrees[static_cast<std::size_t>(t.subtree)]) {
      n.next += base;
      nodes.push_back(n);
    }
    return;
  }
  const std::size_t self = nodes.size();
  nodes.push_back(t.node);
  LayOut(nodes, top, subtrees, t.child[0]);
  LayOut(nodes, top, subtrees, t.child[1]);
  nodes[self].next = static_cast<int>(nodes.size());
}

// Build of all n loads, the subtrees below the top levels side by side; the same nodes as Build.
void BuildAll(std::vector<cjLoadPack::Node>& nodes, std::vector<int>& order, const std::vector<double>& x,
              const std::vector<double>& y, int n) {
  constexpr int kTopDepth = 5, kSideBySide = 4096;
  if (n < kSideBySide) {
    Build(nodes, order, x, y, 0, n);
    return;
  }
  std::vector<TopBox> top;
  std::vector<std::pair<int, int>> ranges;
  SplitTop(top, ranges, order, x, y, n, kTopDepth);
  std::vector<std::vector<cjLoadPack::Node>> subtrees(ranges.size());
  RunParallel(static_cast<int>(ranges.size()), 1, [&](int i) {
    const std::pair<int, int> r = ranges[static_cast<std::size_t>(i)];
    Build(subtrees[static_cast<std::size_t>(i)], order, x, y, r.first, r.second);
  });
  LayOut(nodes, top, subtrees, 0);
}

}  // namespace

cjLoadPack::cjLoadPack(const cjModel& model) : m_pModel(&model) {
  std::map<double, int> levelOf;
  std::vector<std::vector<int>> members;
  for (INT_PTR i = 0; i < model.m_aLoad.GetSize(); ++i) {
    const cjLoad* l = model.m_aLoad[i];
    // A load at no finite place adds nothing to a point's stress and is nobody's nearest.
    if (l == nullptr || !std::isfinite(l->m_pos.x) || !std::isfinite(l->m_pos.y) || !std::isfinite(l->m_pos.z)) continue;
    const auto [it, added] = levelOf.emplace(l->m_pos.z, static_cast<int>(members.size()));
    if (added) members.emplace_back();
    members[static_cast<std::size_t>(it->second)].push_back(static_cast<int>(i));
  }
  m_aLevel.resize(members.size());
  for (std::size_t g = 0; g < members.size(); ++g) {
    Level& lv = m_aLevel[g];
    const std::vector<int>& in = members[g];
    const int n = static_cast<int>(in.size());
    std::vector<double> x(in.size()), y(in.size());
    for (int k = 0; k < n; ++k) {
      x[static_cast<std::size_t>(k)] = model.m_aLoad[in[static_cast<std::size_t>(k)]]->m_pos.x;
      y[static_cast<std::size_t>(k)] = model.m_aLoad[in[static_cast<std::size_t>(k)]]->m_pos.y;
    }
    std::vector<int> order(in.size());
    std::iota(order.begin(), order.end(), 0);
    BuildAll(lv.nodes, order, x, y, n);
    lv.z = model.m_aLoad[in.front()]->m_pos.z;
    for (std::vector<double>* v : {&lv.x, &lv.y, &lv.area, &lv.force, &lv.reboundForce}) v->resize(in.size());
    lv.index.resize(in.size());
    // Each load's entries its own: side by side.
    RunParallel(n, 2048, [&](int k) {
      const std::size_t at = static_cast<std::size_t>(k);
      const int i = in[static_cast<std::size_t>(order[at])];
      const cjLoad& l = *model.m_aLoad[i];
      const double a = l.m_dLength * l.m_dWidth;
      lv.x[at] = l.m_pos.x;
      lv.y[at] = l.m_pos.y;
      lv.area[at] = a;
      lv.force[at] = l.m_dP0 * a;
      lv.reboundForce[at] = std::max(0.0, l.m_dP - l.m_dP0) * a;
      lv.index[at] = i;
    });
    // Each box's sums its own, in the loads' order.
    RunParallel(static_cast<int>(lv.nodes.size()), 256, [&](int b) {
      Node& node = lv.nodes[static_cast<std::size_t>(b)];
      for (int i = node.begin; i < node.end; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        node.area += lv.area[k];
        node.force += lv.force[k];
        node.reboundForce += lv.reboundForce[k];
      }
    });
    // Room for a last step of kPadding + 1 loads: no place, no force.
    lv.x.insert(lv.x.end(), kPadding, std::numeric_limits<double>::quiet_NaN());
    lv.y.insert(lv.y.end(), kPadding, std::numeric_limits<double>::quiet_NaN());
    lv.force.insert(lv.force.end(), kPadding, 0.0);
    lv.reboundForce.insert(lv.reboundForce.end(), kPadding, 0.0);
    std::vector<int> far;
    for (std::size_t k = 0; k < lv.nodes.size(); ++k) {
      PlaceFarForces(lv, lv.nodes[k]);
      if (lv.nodes[k].far >= 0) far.push_back(static_cast<int>(k));
    }
    lv.farForce.assign(lv.farX.size() + kPadding, 0.0);
    lv.farRebound.assign(lv.farX.size() + kPadding, 0.0);
    lv.farX.insert(lv.farX.end(), kPadding, std::numeric_limits<double>::quiet_NaN());
    lv.farY.insert(lv.farY.end(), kPadding, std::numeric_limits<double>::quiet_NaN());
    // Each box's forces are its own: one box at a time, the largest first.
    std::stable_sort(far.begin(), far.end(), [&](int a, int b) {
      const Node& p = lv.nodes[static_cast<std::size_t>(a)];
      const Node& q = lv.nodes[static_cast<std::size_t>(b)];
      return p.end - p.begin > q.end - q.begin;
    });
    RunParallel(static_cast<int>(far.size()), 1,
                [&](int i) { FillFarForces(lv, lv.nodes[static_cast<std::size_t>(far[static_cast<std::size_t>(i)])]); });
  }
}

double cjLoadPack::FarBound(const Node& node, int rebound, double lo, double hi) {
  // (coef / ρmin^q + kBound ω) (ρmax/ρmin)^5.
  static_assert(kQ == 12);
  const double r = hi / lo, lo3 = lo * lo * lo;
  return (node.farCoef / (lo3 * lo3) + cjLoadField::kBound * node.farOmega[rebound != 0 ? 1 : 0]) * r * r *
         std::sqrt(r);
}

int cjLoadPack::Nearest(double x, double y, double reach2) const {
  // The list's search in order of position: the first below 5 mm ends it; else a smaller distance, or
  // an equal one earlier in the list, takes the place. Neither depends on the order the boxes are
  // opened in: the nearer child first, to cut the others sooner.
  constexpr double kClose = 0.005;
  bool close = false;
  double best = 1000000.0;
  int found = -1;
  const auto low = [&](const Node& node, double& ax, double& ay) {
    ax = std::max({node.x0 - x, x - node.x1, 0.0});
    ay = std::max({node.y0 - y, y - node.y1, 0.0});
    return ax + ay;
  };
  for (const Level& lv : m_aLevel) {
    if (lv.nodes.empty()) continue;
    std::vector<int> open{0};  // boxes to open, the last first
    while (!open.empty()) {
      const int n = open.back();
      open.pop_back();
      const Node& node = lv.nodes[static_cast<std::size_t>(n)];
      double ax = 0.0, ay = 0.0;
      const double l = low(node, ax, ay);
      if ((close ? l >= kClose : l > best) || (ax * ax + ay * ay) * (1.0 - 1e-12) >= reach2) continue;
      if (node.next != n + 1) {
        // Children at n + 1 and after the first's subtree.
        const int first = n + 1, second = lv.nodes[static_cast<std::size_t>(first)].next;
        double bx = 0.0, by = 0.0;
        const bool firstNearer = low(lv.nodes[static_cast<std::size_t>(first)], ax, ay) <=
                                 low(lv.nodes[static_cast<std::size_t>(second)], bx, by);
        open.push_back(firstNearer ? second : first);
        open.push_back(firstNearer ? first : second);
        continue;
      }
      for (int i = node.begin; i < node.end; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const double dx = lv.x[k] - x, dy = lv.y[k] - y;
        if (!(dx * dx + dy * dy < reach2)) continue;
        const double d = std::fabs(dx) + std::fabs(dy);
        const int at = lv.index[k];
        if (d < kClose) {
          if (!close || at < found) found = at;
          close = true;
        } else if (!close && (d < best || (d == best && at < found))) {
          best = d;
          found = at;
        }
      }
    }
  }
  return found;
}
